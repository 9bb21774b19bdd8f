#pragma once
// Opening the help of a topic of the hints document. The links come from a data file, so they are checked
// before anything opens: a local page only when it is an existing file inside the installation's help
// folder once every ".." and symbolic link is resolved, an external address only when it is http or https.
// Both go to the desktop's opener (filled by the window layer), never to a shell.
#include <cstdint>
#include <memory>
#include <string>

class IXMLHelpTopic;

class IXJDocumentOpener {
public:
    virtual ~IXJDocumentOpener() = default;
    // An existing local file, by its absolute path; True when the desktop took it.
    virtual bool OpenLocalFile(const std::string& FileName) = 0;
    // An http or https address; True when the desktop took it.
    virtual bool OpenURL(const std::string& URL) = 0;
};

// The opener of the process (non-owning; nullptr detaches). Without one nothing opens.
void SetDocumentOpener(IXJDocumentOpener* Opener);
IXJDocumentOpener* GetDocumentOpener();

// The installation's help pages: a folder of this name beside the program.
inline constexpr const char* HelpFolderName = "Aide";
std::string InstallationHelpFolder();   // with trailing "/"

// The file a topic's "LocalURL" names inside HelpFolder: "\" taken as "/", an "#anchor" dropped, then the
// real path. "" when the page is empty or absolute, leaves the folder (through ".." or a symbolic link), is
// not an existing regular file, or the folder does not exist.
std::string ResolveHelpPage(const std::string& HelpFolder, const std::string& LocalURL);

// "http://" or "https://" (any letter case) followed by a host, without blanks or control characters.
bool IsWebAddress(const std::string& URL);

// What showing a topic came to.
enum THelpTopicOutcome : std::uint8_t {
    htoNoTopic,   // no topic: the caller shows the caption STRAucuneAideAdditionnelle
    htoLocalPage,   // its page was opened
    htoExternalURL,   // its address was opened
    htoHelpContext,   // it names only a numeric context of the compiled guide (HelpID out)
    htoRefused,   // its page or address failed the checks; nothing opened
    htoNotOpened,   // the checks passed but there is no opener or the desktop refused
    htoNothing   // it names nothing to open
};

// The by-topic step of the help: a non-empty "LocalURL" first, else a non-empty "ExternalURL", else a
// "HelpID" of 1 or more. Help was shown for htoLocalPage, htoExternalURL and htoHelpContext.
THelpTopicOutcome ShowHelpTopic(const std::shared_ptr<IXMLHelpTopic>& Topic, const std::string& HelpFolder,
                                IXJDocumentOpener* Opener, int& HelpID);
