#pragma once
// The files that this process holds open so that no other program writes them while a project is open.
//
// On Linux these locks are advisory: a held file carries an exclusive flock(2) lock, which other instances of
// the application (and any program that asks flock) see and respect, but a program that ignores flock can
// still write the file. Readers that do not ask for a lock (the XML loader among them) read a held file freely.
// Files are saved by writing a new file renamed over the old one, which would leave the lock on the old file:
// callers unlock before saving and lock again after, and the XML writer refuses to replace a held file.
//
// Names are compared exactly as given (paths are case-sensitive here); the same file reached through two
// spellings of its path counts as two names.
#include <string>
#include <vector>

class TXJLockedFiles {
public:
    TXJLockedFiles() = default;
    ~TXJLockedFiles();   // releases every file still held
    TXJLockedFiles(const TXJLockedFiles&) = delete;
    TXJLockedFiles& operator=(const TXJLockedFiles&) = delete;

    // True when the lock took effect: false when the name is already held here, or the file cannot be opened
    // for reading and writing, or another holder has it locked (nothing is then recorded).
    bool LockFile(const std::string& fileName);
    // False when the name is not held; otherwise releases the file and forgets the name.
    bool UnlockFile(const std::string& fileName);
    // True when this list holds the name (without touching the disk), or the file cannot be opened for reading,
    // or another holder has it locked; false when nobody holds it.
    bool IsFileLocked(const std::string& fileName) const;
    bool IsHeld(const std::string& fileName) const;   // only this list
    // True only when the file exists and a lock of another holder (process or open file) is on it.
    static bool IsLockedOnDisk(const std::string& fileName);
    int Count() const { return int(FItems.size()); }
    void Clear();   // releases every file

private:
    struct Item {
        std::string name;
        int handle = -1;
    };
    std::vector<Item> FItems;
    int IndexOf(const std::string& fileName) const;
};

// The one list of the process: created at start-up, freed at shut-down (which releases every held file).
TXJLockedFiles& LockedFiles();
void InitializeLockedFiles();
void FinalizeLockedFiles();

bool LockFile(const std::string& fileName);
bool UnlockFile(const std::string& fileName);
bool IsFileLocked(const std::string& fileName);
