#pragma once
// The files that this process holds open so that no other program writes them while a project is open.
//
// On Linux these locks are advisory: a held file carries an exclusive flock(2) lock, which other instances of
// the application (and any program that asks flock) see and respect, but a program that ignores flock can
// still write the file. Readers that do not ask for a lock read a held file freely.
//
// Files are saved by writing a new file renamed over the old one. A held file is saved through this list
// (WriteHeldFile, WriteAndHoldFile): the new file is written under a lock of its own and renamed over the old
// one, and the list then holds it, so the name is never left unlocked during a save.
//
// A read-only file (no write permission, or a read-only file system) is held through a read-only handle; it
// can be opened and read, and the list refuses to write over it.
//
// Names are compared exactly as given (paths are case-sensitive here); the same file reached through two
// spellings of its path counts as two names.
//
// This unit sits below the enciphered-file routines: it knows files and bytes only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"

// Writing refused because the file is read-only / because another holder has it locked.
class EXJFileReadOnlyError : public plat::EFCreateError {
public:
    using EFCreateError::EFCreateError;
};
class EXJFileLockedError : public plat::EFCreateError {
public:
    using EFCreateError::EFCreateError;
};

// Why a lock took effect or not.
enum TXJLockOutcome : std::uint8_t {
    loLocked,   // the lock took effect
    loHeldHere,   // this list already holds the name
    loHeldElsewhere,   // another holder (another process, or another open file) has the file locked
    loMissing,   // no such file, or a part of its path is no folder
    loNotReadable,   // the system refuses to let this user read it (permissions)
    loNotRegularFile,   // a folder, a named pipe, a device: nothing a document is read from
    loSystemError,   // any other refusal of the system
};

// The outcome of a lock, with the system's error number behind a refusal of the system (0 otherwise).
struct TXJLockResult {
    TXJLockOutcome Outcome = loLocked;
    int Error = 0;
    bool Locked() const { return Outcome == loLocked; }
    // Somebody holds the name: this list or another holder.
    bool InUse() const { return Outcome == loHeldHere || Outcome == loHeldElsewhere; }
};

class TXJLockedFiles final {
public:
    TXJLockedFiles() = default;
    ~TXJLockedFiles();   // releases every file still held
    TXJLockedFiles(const TXJLockedFiles&) = delete;
    TXJLockedFiles& operator=(const TXJLockedFiles&) = delete;

    // Locks the file and holds it; otherwise says why not (nothing is then recorded; the reason goes to the
    // debug output too). Never blocks, not even on a named pipe.
    TXJLockResult TryLockFile(const std::string& fileName);
    // True when the lock took effect (TryLockFile's loLocked).
    bool LockFile(const std::string& fileName) { return TryLockFile(fileName).Locked(); }
    // False when the name is not held; otherwise releases the file and forgets the name.
    bool UnlockFile(const std::string& fileName);
    // True when this list holds the name (without touching the disk), or the file cannot be opened for reading,
    // or another holder has it locked; false when nobody holds it.
    bool IsFileLocked(const std::string& fileName) const;
    bool IsHeld(const std::string& fileName) const;   // only this list
    // Held through a read-only handle: the file can be read but is not written over.
    bool IsHeldReadOnly(const std::string& fileName) const;
    // True only when the file exists and a lock of another holder (process or open file) is on it.
    static bool IsLockedOnDisk(const std::string& fileName);
    int Count() const { return int(FItems.size()); }
    void Clear();   // releases every file

    // The held file's size in bytes as the handle that holds it sees it; -1 when the name is not held or the
    // system cannot tell.
    std::int64_t HeldFileSize(const std::string& fileName) const;
    // The held file from its start, its first maxBytes at most, read through the handle that holds it (by the
    // reader). EFOpenError when the name is not held; what the reader raises passes on.
    std::string ReadHeldFile(const std::string& fileName, std::size_t maxBytes = SIZE_MAX) const;
    // What reads held files: plat::ReadAllFrom, unless a test puts a failing disk in its place (nullptr puts
    // plat::ReadAllFrom back).
    using TReader = std::string (*)(int fd, const std::string& fileName, std::size_t maxBytes);
    void SetReader(TReader reader) { FReader = reader ? reader : plat::ReadAllFrom; }
    // Replaces the held file by the bytes, the name staying locked throughout. EXJFileReadOnlyError when it is
    // held read-only, EFCreateError when the write fails: the file on disk and the hold are then unchanged.
    void WriteHeldFile(const std::string& fileName, std::string_view bytes);
    void WriteHeldFile(const std::string& fileName, const plat::TFileContent& content);
    // Writes the file and holds it: a held name goes through WriteHeldFile; an existing file is locked before
    // it is replaced (EXJFileLockedError when another holder has it, EXJFileReadOnlyError when it is
    // read-only); a new one is created already locked.
    void WriteAndHoldFile(const std::string& fileName, std::string_view bytes);
    // The same with a content made as it is written (see plat::TFileContent).
    void WriteAndHoldFile(const std::string& fileName, const plat::TFileContent& content);

private:
    struct Item {
        std::string name;
        plat::TFileHandle handle;
        bool readOnly = false;
    };
    std::vector<Item> FItems;
    TReader FReader = plat::ReadAllFrom;
    int IndexOf(const std::string& fileName) const;
};

// The message of a refused write over a read-only file (French).
std::string ReadOnlyFileMessage(const std::string& fileName);

// The one list of the process: created at start-up, freed at shut-down (which releases every held file).
TXJLockedFiles& LockedFiles();
void InitializeLockedFiles();
void FinalizeLockedFiles();

bool LockFile(const std::string& fileName);
bool UnlockFile(const std::string& fileName);
bool IsFileLocked(const std::string& fileName);
