#pragma once
// One XML document bound to a root class, moved between memory and an (enciphered) file or stream.
//
// While a document is open under a file name, the file is held locked (advisory flock: see
// XJ.EE.kallib.LockedFiles.h). Saving writes a temporary file in the same folder renamed over the target, so a
// failed save leaves the file on disk, the name and the lock of the open document as they were; a save keeps
// its file locked from start to end (no moment in which another instance could take it). A failed open
// leaves the wrapper (its document, name and lock) as it was and keeps no lock. A read-only file opens (held
// through a read-only handle); saving over it is refused with a message that says so, saving as works. Keys are the installation's:
// UseApplicationKey stands for the application's own key.
// While a calculation holds the document (plat::TXmlCalculationGuard), closing it or replacing it (CreateNew,
// the opens, Close) raises plat::EInvalidOperation and changes nothing. The guard must not outlive the wrapper.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Plat.XmlBinding.h"
#include "XJ.EE.kallib.DocumentFile.h"

namespace plat {
class XmlDocument;
}   // namespace plat

// What the wrapper tells the project-services object and asks of it. The project-services object registers
// itself at start-up (non-owning; nullptr detaches); without one, nothing is told and streams of an older
// version need the caller's consent.
class IXMLFileWrapperServices {
public:
    virtual void SetProjectUpdatedDuringOpen(bool Value) = 0;
    virtual void ClearUpdateFlags() = 0;
    // The flavour that takes streams of an older version without asking.
    virtual bool AcceptsStreamUpgrades() const = 0;
    virtual ~IXMLFileWrapperServices() = default;
};
void SetFileWrapperServices(IXMLFileWrapperServices* Services);
IXMLFileWrapperServices* GetFileWrapperServices();

// The verdict on the version of a document read from a stream (checked only when an update is allowed).
enum TXMLStreamVersionCheck : std::uint8_t {
    svcAccepted,   // same version: opened as is
    svcOlderVersion,   // written by an older version: may be opened for an upgrade
    svcOtherVersion,   // written by a version that this one cannot read
    svcRefused   // cannot be opened by this program at all
};
using TXMLStreamVersionCheckEvent = std::function<TXMLStreamVersionCheck(plat::TXMLNode& Root)>;
// The check used when the owner sets none: the major and minor numbers of "FileInfo"/"AppVersionCourante"
// against the program's; a document without that header or version is accepted.
TXMLStreamVersionCheck DefaultStreamVersionCheck(plat::TXMLNode& Root);

// Labels of the earlier versions whose keys an unreadable file is tried with (application versions 0 to 3).
inline constexpr int EarlierKeyCount = 4;
extern const char* const EarlierKeyVersionLabels[EarlierKeyCount];

class TXMLFileWrapper {
public:
    // Empty: a new empty document, no root, no file name. Set ClassXMLRoot and RootNodeName next.
    TXMLFileWrapper();
    // Opened from a file or a stream (the outcome is not reported; see XMLRoot). The root class and element
    // name come first because they are needed by the open.
    TXMLFileWrapper(plat::TXMLNodeClass ClassRoot, const std::string& RootNodeName, const std::string& FileName,
                    bool Update, const std::string& EncrypKey, bool ConfirmUpdate);
    TXMLFileWrapper(plat::TXMLNodeClass ClassRoot, const std::string& RootNodeName, std::string_view Stream,
                    bool Update, const std::string& EncrypKey, bool ConfirmUpdate);
    ~TXMLFileWrapper();   // releases the lock of the open file
    TXMLFileWrapper(const TXMLFileWrapper&) = delete;
    TXMLFileWrapper& operator=(const TXMLFileWrapper&) = delete;

    // A new document holding only its root element; no file name, no lock. Always True.
    bool CreateNew();
    // True when the document was opened and its file locked. The file is locked first and read once, through
    // the lock. Refused (with a French message unless Silent): a file held by this or another program, a
    // missing file, one larger than any document or whose first bytes start none (not read further), a file
    // that no key reads or whose document element is not RootNodeName, a file written with the key of an
    // earlier version, a read the system refuses, memory that runs out while the file is read, deciphered or
    // parsed. A text that does not parse is logged to the debug output with the parser's position; any other
    // exception (a binding constructor's) passes on, the lock released. Update and ConfirmUpdate are not used:
    // files are never upgraded here.
    bool OpenFromFile(const std::string& afilename, bool Update, const std::string& EncrypKey, bool ConfirmUpdate,
                      bool Silent);
    // A stream that cannot be read raises the reader's error and changes nothing. With Update, the version
    // check decides (OnCheckStreamVersion, else DefaultStreamVersionCheck).
    bool OpenFromStream(std::string_view Stream, bool Update, const std::string& EncrypKey, bool ConfirmUpdate);
    // No check and no message; a stream that cannot be read raises the reader's error. Always True.
    bool QuickLoadFromStream(std::string_view Stream, const std::string& EncrypKey);
    // afilename empty: save under FileName. IsExport: write a copy under afilename; name and lock stay.
    // Otherwise save as afilename, which becomes the file name. False when there is no name at all (silently)
    // or the write failed (with a French message that gives the cause; see LastSaveError).
    bool SaveToFile(const std::string& afilename, bool IsExport, const std::string& EncrypKey);
    // Why the last SaveToFile failed: an EXJSaveError holding its cause; none when it did not fail.
    const std::exception_ptr& LastSaveError() const { return FLastSaveError; }
    bool SaveToSteam(std::string& Stream, const std::string& EncrypKey);   // the stream is replaced; always True
    // Releases the lock, the document and the name. Always True.
    bool Close();

    const std::shared_ptr<plat::XmlDocument>& XMLDoc() const { return FXMLDoc; }
    const std::shared_ptr<plat::TXMLNode>& XMLRoot() const { return FXMLRoot; }
    const std::string& FileName() const { return FFile.FileName(); }
    void SetFileName(const std::string& Value) { FFile.SetFileName(Value); }   // the lock does not follow
    // The file name with the extension ".~WQA"; without a name, "Nouveaux.~WQA" in the program's folder.
    std::string TempFileName() const { return FFile.TempFileName(); }
    plat::TXMLNodeClass ClassXMLRoot() const { return FClassRoot; }
    void SetClassXMLRoot(plat::TXMLNodeClass Value) { FClassRoot = Value; }
    const std::string& RootNodeName() const { return FRootNodeName; }
    void SetRootNodeName(const std::string& Value) { FRootNodeName = Value; }

    TXMLStreamVersionCheckEvent OnCheckStreamVersion;

private:
    std::shared_ptr<plat::XmlDocument> FXMLDoc;
    std::shared_ptr<plat::TXMLNode> FXMLRoot;
    TXJDocumentFile FFile;
    std::exception_ptr FLastSaveError;
    plat::TXMLNodeClass FClassRoot = nullptr;
    std::string FRootNodeName;

    bool TryRead(const std::string& FileName, std::string_view Bytes, const std::string& Key,
                 const TXJStartedForms& Forms, const char* KeyLabel, bool Bind, std::shared_ptr<plat::XmlDocument>& Doc,
                 std::shared_ptr<plat::TXMLNode>& Root) const;
    void TakeOver(std::shared_ptr<plat::XmlDocument> Doc, std::shared_ptr<plat::TXMLNode> Root);
};
