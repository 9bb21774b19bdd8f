#pragma once
// The life cycle of one document file of the family, shared by every kind of document: the file is locked
// first and read once through the lock, then deciphered and parsed; it is saved through a temporary file
// renamed over the target while the name stays locked, and held afterwards; an export writes a copy that
// nobody holds. What a kind checks of a document it reads (its root, its version, an upgrade) stays with that
// kind, between the opening's parse and its Keep.
//
// A failed save raises EXJSaveError holding the error that stopped it (Cause()); the file on disk, the held
// name and its lock are then as they were.
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"

namespace plat {
class XmlDocument;
}   // namespace plat

// The file a document is held under. Keys are the installation's: UseApplicationKey stands for the
// application's own key.
class TXJDocumentFile final {
public:
    TXJDocumentFile() = default;
    ~TXJDocumentFile();   // releases the held file
    TXJDocumentFile(const TXJDocumentFile&) = delete;
    TXJDocumentFile& operator=(const TXJDocumentFile&) = delete;

    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& Value) { FFileName = Value; }   // the lock does not follow
    // The file name with the extension ".~WQA"; without a name, "Nouveaux.~WQA" in the program's folder.
    std::string TempFileName() const;
    // Releases the lock and forgets the name.
    void Release();
    // Name (already held by this process, or none) becomes the file; the one held before, if another, is
    // released.
    void Adopt(const std::string& Name);

    // Name empty: saves under FileName. IsExport with a Name: writes a copy under Name; name and lock stay.
    // Otherwise saves as Name (SaveAs), and removes the temporary copy of the name saved before. False, with
    // nothing written, when there is no name at all.
    bool Save(const plat::XmlDocument& Doc, const std::string& Name, bool IsExport, const std::string& Key);
    // Writes Doc as Name, which is held from start to end and afterwards and becomes the file; the one held
    // before, if another, is released.
    void SaveAs(const plat::XmlDocument& Doc, const std::string& Name, const std::string& Key);

private:
    std::string FFileName;
};

// The largest file an open reads. The family's largest documents (5,000 zones in each building) take about
// 205 MB enciphered: a file of more than twice that is none of them, and reading, deciphering and parsing it,
// which takes some four and a half times its size in memory, would only run the memory out.
inline constexpr std::int64_t MaxDocumentFileSize = std::int64_t(512) << 20;

// What a file that holds no document of the family is told.
extern const char* const UnknownFormatMessage;

// The refusal of a file that the system could not read, in French, its cause in words where a read meets it
// (a failing disk, a network share gone, the memory) and its number always:
// "Le fichier « F » ne peut pas être lu : <cause> (erreur du système n° N)."; for any other error
// "Le fichier « F » ne peut pas être lu (erreur du système n° N).".
std::string SystemErrorMessage(const std::string& FileName, int Error);

// Why an opening refused a file once it was locked; the lock is then released.
enum TXJOpeningRefusal : std::uint8_t {
    orNone,
    orTooLarge,   // larger than MaxDocumentFileSize: not read
    orUnknownFormat,   // its first bytes start no document of the keys (IsDocumentStart): nothing more read
    orNoMemory,   // memory ran out while it was read, deciphered or parsed
    orNotRegularFile,   // the system said the name is no file (a folder put in its place meanwhile)
    orSystemError,   // the system refused the read (a failing disk, a share gone)
};

// One open of a file. The file is locked first (a name this process already holds is refused too). A file
// larger than any document is refused without being read, one whose first bytes start no document of Keys
// (UseApplicationKey stands for the application's key) once they are read; any other is read once, through
// the lock, and is then read with each key in the forms its first bytes started only (StartedForms). A read
// that fails, or a step of the open that runs the memory out, refuses the file too (Refuse). Unless Keep is
// called, the lock is released when the opening ends, also when an exception passes on.
class TXJFileOpening final {
public:
    TXJFileOpening(std::string FileName, std::span<const std::string> Keys);
    ~TXJFileOpening();
    TXJFileOpening(const TXJFileOpening&) = delete;
    TXJFileOpening& operator=(const TXJFileOpening&) = delete;

    // True while the open goes on: the file is locked and its bytes are read. False when it is missing, cannot
    // be opened, is held here or by another program (LockResult), or was refused once locked (Refusal).
    bool Opened() const { return FLocked; }
    // Why the lock took effect or not.
    const TXJLockResult& LockResult() const { return FLockResult; }
    TXJOpeningRefusal Refusal() const { return FRefusal; }
    // The refusal in French, naming the file: InUseMessage when a holder (this process or another) has it,
    // UnknownFormatMessage for a file that holds no document, else the file's own cause (missing, unreadable,
    // not a regular file, too large, the memory, a system error). Empty while the open goes on.
    std::string RefusalMessage(const std::string& InUseMessage) const;
    // A step of the open (a decipherment, a parse, a binding) raised E. True when E is a failure of the file
    // rather than of the program: memory running out for it (std::bad_alloc, std::length_error) or a refusal of
    // the system (plat::EFReadError, std::system_error). The file is then refused (Refusal, RefusalMessage),
    // its bytes given back and its lock released. False for any other exception, which the caller passes on.
    bool Refuse(const std::exception_ptr& E);
    const std::string& FileName() const { return FFileName; }
    // The file's bytes, as read when it was locked.
    const std::string& Bytes() const { return FBytes; }
    // Gives the bytes' memory back once the document is parsed: a large file is not held twice.
    void ReleaseBytes() { std::string().swap(FBytes); }
    // For each of the Keys given, in order, the forms in which the file's first bytes start a document (see
    // DocumentStartForms): a read of the bytes with that key deciphers them in those forms only, and a key
    // with none reads nothing of the file. Empty when the file was refused before they were read.
    const std::vector<TXJStartedForms>& StartedForms() const { return FStarted; }
    // The bytes deciphered with the KeyIndex-th of the Keys given, in the forms it started, in their own
    // memory, and parsed: EXmlError when that gives no document. The bytes are used up either way (Bytes() is
    // then empty).
    std::shared_ptr<plat::XmlDocument> Parse(std::size_t KeyIndex);
    // The file stays locked and becomes File's (see TXJDocumentFile::Adopt).
    void Keep(TXJDocumentFile& File);

private:
    std::string FFileName;
    std::vector<std::string> FKeys;
    std::vector<TXJStartedForms> FStarted;
    std::string FBytes;
    bool FLocked = false;
    TXJLockResult FLockResult;
    TXJOpeningRefusal FRefusal = orNone;
    std::int64_t FSize = 0;   // as the held file gave it
    int FError = 0;   // the system's error number behind orSystemError

    void RefuseFor(TXJOpeningRefusal Why, const std::string& Detail);
};
