#pragma once
// The life cycle of one document file of the family, shared by every kind of document: the file is locked
// first and read once through the lock, then deciphered and parsed; it is saved through a temporary file
// renamed over the target while the name stays locked, and held afterwards; an export writes a copy that
// nobody holds. What a kind checks of a document it reads (its root, its version, an upgrade) stays with that
// kind, between the opening's parse and its Keep.
//
// A failed save raises EXJSaveError holding the error that stopped it (Cause()); the file on disk, the held
// name and its lock are then as they were.
#include <memory>
#include <string>
#include <string_view>

#include "XJ.EE.kallib.LockedFiles.h"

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

// One open of a file. The file is locked first (a name this process already holds is refused too) and read
// once, through the lock. Unless Keep is called, the lock is released when the opening ends, also when an
// exception passes on.
class TXJFileOpening final {
public:
    explicit TXJFileOpening(std::string FileName);
    ~TXJFileOpening();
    TXJFileOpening(const TXJFileOpening&) = delete;
    TXJFileOpening& operator=(const TXJFileOpening&) = delete;

    // False when the file is missing, cannot be opened, or is held here or by another program.
    bool Locked() const { return FLocked; }
    // Why the lock took effect or not.
    const TXJLockResult& LockResult() const { return FLockResult; }
    // The refusal in French, naming the file: InUseMessage when a holder (this process or another) has it,
    // else the file's own cause (missing, unreadable, not a regular file, a system error). Empty once locked.
    std::string RefusalMessage(const std::string& InUseMessage) const;
    const std::string& FileName() const { return FFileName; }
    // The file's bytes, as read when it was locked.
    const std::string& Bytes() const { return FBytes; }
    // Gives the bytes' memory back once the document is parsed: a large file is not held twice.
    void ReleaseBytes() { std::string().swap(FBytes); }
    // The bytes deciphered with Key in their own memory and parsed: EXmlError when that gives no document.
    // The bytes are used up either way (Bytes() is then empty).
    std::shared_ptr<plat::XmlDocument> Parse(const std::string& Key);
    // The file stays locked and becomes File's (see TXJDocumentFile::Adopt).
    void Keep(TXJDocumentFile& File);

private:
    std::string FFileName;
    std::string FBytes;
    bool FLocked = false;
    TXJLockResult FLockResult;
};
