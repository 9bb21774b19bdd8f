#include "XJ.EE.kallib.LockedFiles.h"

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::unique_ptr<TXJLockedFiles> GLockedFiles;

int OpenNoInterrupt(const char* name, int flags) {
    int fd;
    do fd = ::open(name, flags | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool FlockNoInterrupt(int fd, int op) {
    int r;
    do r = ::flock(fd, op);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

} // namespace

TXJLockedFiles::~TXJLockedFiles() { Clear(); }

int TXJLockedFiles::IndexOf(const std::string& fileName) const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].name == fileName) return int(i);
    return -1;
}

bool TXJLockedFiles::IsHeld(const std::string& fileName) const { return IndexOf(fileName) >= 0; }

bool TXJLockedFiles::LockFile(const std::string& fileName) {
    if (IsHeld(fileName)) return false;
    const int fd = OpenNoInterrupt(fileName.c_str(), O_RDWR);
    if (fd < 0) return false;
    if (!FlockNoInterrupt(fd, LOCK_EX | LOCK_NB)) {
        ::close(fd);
        return false;
    }
    FItems.push_back({fileName, fd});
    return true;
}

bool TXJLockedFiles::UnlockFile(const std::string& fileName) {
    const int i = IndexOf(fileName);
    if (i < 0) return false;
    if (FItems[std::size_t(i)].handle >= 0) ::close(FItems[std::size_t(i)].handle);   // closing drops the lock
    FItems.erase(FItems.begin() + i);
    return true;
}

namespace {

// -1 when the file cannot be opened (or is a folder), 1 when another holder has it locked, 0 when it is free.
int ProbeLock(const std::string& fileName) {
    const int fd = OpenNoInterrupt(fileName.c_str(), O_RDONLY);
    if (fd < 0) return -1;
    struct stat st;
    int result = -1;   // a folder is no file to open
    if (::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode))
        result = FlockNoInterrupt(fd, LOCK_SH | LOCK_NB) ? 0 : 1;   // refused only while an exclusive lock is held
    ::close(fd);
    return result;
}

} // namespace

bool TXJLockedFiles::IsFileLocked(const std::string& fileName) const {
    return IsHeld(fileName) || ProbeLock(fileName) != 0;
}

bool TXJLockedFiles::IsLockedOnDisk(const std::string& fileName) { return ProbeLock(fileName) == 1; }

void TXJLockedFiles::Clear() {
    for (const Item& it : FItems)
        if (it.handle >= 0) ::close(it.handle);
    FItems.clear();
}

TXJLockedFiles& LockedFiles() {
    if (!GLockedFiles) InitializeLockedFiles();
    return *GLockedFiles;
}

void InitializeLockedFiles() {
    if (!GLockedFiles) GLockedFiles = std::make_unique<TXJLockedFiles>();
}

void FinalizeLockedFiles() { GLockedFiles.reset(); }

bool LockFile(const std::string& fileName) { return LockedFiles().LockFile(fileName); }
bool UnlockFile(const std::string& fileName) { return LockedFiles().UnlockFile(fileName); }
bool IsFileLocked(const std::string& fileName) { return LockedFiles().IsFileLocked(fileName); }
