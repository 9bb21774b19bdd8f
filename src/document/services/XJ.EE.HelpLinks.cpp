/*
 * Vets help links before passing them to the registered desktop opener. ShowHelpTopic tries the
 * topic's local page, then its external address, then its numeric context, and stops at the first
 * one that is non-empty, even when that one fails its check. Local pages go through
 * ResolveHelpPage, which resolves both the folder and the page to real paths and refuses anything
 * outside the folder. Addresses go through IsWebAddress. The opener is a non-owning file-scope
 * pointer set by the window layer.
 */
#include "XJ.EE.HelpLinks.h"

#include <filesystem>
#include <system_error>

#include "Brel.ProgramInfo.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "XJ.EE.XML.Hints.h"

namespace fs = std::filesystem;

namespace {
// Not owned; nullptr means ShowHelpTopic can only report htoNotOpened for pages and addresses that
// pass their checks.
IXJDocumentOpener* GOpener = nullptr;
}   // namespace

void SetDocumentOpener(IXJDocumentOpener* Opener) { GOpener = Opener; }

IXJDocumentOpener* GetDocumentOpener() { return GOpener; }

std::string InstallationHelpFolder() { return ProgramFolder() + HelpFolderName + "/"; }

std::string ResolveHelpPage(const std::string& HelpFolder, const std::string& LocalURL)
{
    // The anchor is cut before the path conversion: "guide/page.htm#s2" becomes "guide/page.htm".
    // Without a '#', find returns npos and the whole string is kept.
    std::string page = plat::ToNativePath(LocalURL.substr(0, LocalURL.find('#')));
    // An empty folder is refused outright instead of being resolved against the current directory.
    if (page.empty() || page.front() == '/' || HelpFolder.empty()) return std::string();
    std::error_code ec;
    // canonical needs the folder to exist. The error_code overloads report failure through ec
    // instead of throwing.
    const fs::path folder = fs::canonical(fs::path(HelpFolder), ec);
    if (ec || !fs::is_directory(folder, ec)) return std::string();
    // The real path, every link followed: what opens is what was checked.
    const fs::path target = fs::canonical(folder / fs::path(page), ec);
    if (ec || !fs::is_regular_file(target, ec)) return std::string();
    const fs::path rel = target.lexically_relative(folder);
    // Example: folder /opt/app/Aide with target /opt/app/x.htm gives the relative path "../x.htm",
    // which is refused. An empty result, which comes from paths with no common root, is refused
    // too.
    if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") return std::string();
    return target.string();
}

bool IsWebAddress(const std::string& URL)
{
    std::size_t rest;
    if (plat::StartsText("http://", URL))
        rest = 7;
    else if (plat::StartsText("https://", URL))
        rest = 8;
    else
        return false;
    if (rest >= URL.size() || URL[rest] == '/' || URL[rest] == '?' || URL[rest] == '#') return false;
    // The whole address is scanned, so a space anywhere refuses it. Bytes from 0x80 up, such as
    // UTF-8, pass because c is unsigned.
    for (unsigned char c : URL)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

THelpTopicOutcome ShowHelpTopic(const std::shared_ptr<IXMLHelpTopic>& Topic, const std::string& HelpFolder,
                                IXJDocumentOpener* Opener, int& HelpID)
{
    if (!Topic) return htoNoTopic;
    const std::string local = Topic->Get_LocalURL();
    if (!local.empty()) {
        const std::string file = ResolveHelpPage(HelpFolder, local);
        // A refused page does not fall back to ExternalURL or HelpID: the first non-empty link
        // decides the outcome.
        if (file.empty()) return htoRefused;
        return Opener && Opener->OpenLocalFile(file) ? htoLocalPage : htoNotOpened;
    }
    const std::string url = Topic->Get_ExternalURL();
    if (!url.empty()) {
        if (!IsWebAddress(url)) return htoRefused;
        return Opener && Opener->OpenURL(url) ? htoExternalURL : htoNotOpened;
    }
    const int id = Topic->Get_HelpID();
    // Zero or negative identifiers give htoNothing, and HelpID is written only on this path.
    if (id >= 1) {
        HelpID = id;
        return htoHelpContext;
    }
    return htoNothing;
}
