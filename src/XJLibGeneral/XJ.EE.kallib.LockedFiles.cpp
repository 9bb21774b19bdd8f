#include "XJ.EE.kallib.LockedFiles.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Plat.Debug.h"

namespace {

std::unique_ptr<TXJLockedFiles> GLockedFiles;

int OpenNoInterrupt(const char* name, int flags)
{
    int fd;
    do fd = ::open(name, flags | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool FlockNoInterrupt(int fd, int op)
{
    int r;
    do r = ::flock(fd, op);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

void LogFailure(const std::string& what, const std::string& fileName, int err)
{
    plat::DebugOutput(what + " « " + fileName + " » : " + std::strerror(err));
}

// An existing regular file opened for holding: for reading and writing, or for reading only when the file is
// read-only (no write permission bit, no write access, or a read-only file system).
struct TOpened {
    plat::TFileHandle fd;
    bool readOnly = false;
    bool notRegular = false;   // a folder, a named pipe, a device...
    int err = 0;   // why fd is empty
};

void RefuseNotRegular(TOpened& r, mode_t mode)
{
    r.fd.Reset();
    r.notRegular = true;
    r.err = S_ISDIR(mode) ? EISDIR : EINVAL;
}

TOpened OpenForHold(const std::string& fileName)
{
    TOpened r;
    // A special file is not even opened: opening a named pipe would wake a program waiting at its other end.
    struct stat named {};
    if (::stat(fileName.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
        RefuseNotRegular(r, named.st_mode);
        return r;
    }
    r.fd = plat::TFileHandle(OpenNoInterrupt(fileName.c_str(), O_RDWR | O_NONBLOCK));
    if (!r.fd.Valid()) {
        r.err = errno;
        if (r.err != EACCES && r.err != EPERM && r.err != EROFS && r.err != ETXTBSY) return r;
        r.fd = plat::TFileHandle(OpenNoInterrupt(fileName.c_str(), O_RDONLY | O_NONBLOCK));
        if (!r.fd.Valid()) {
            r.err = errno;
            return r;
        }
        r.readOnly = true;
    }
    struct stat st {};
    if (::fstat(r.fd.Get(), &st) != 0) {
        r.err = errno;
        r.fd.Reset();
        return r;
    }
    if (!S_ISREG(st.st_mode)) {   // swapped in after the check above
        RefuseNotRegular(r, st.st_mode);
        return r;
    }
    // A file that nobody may write counts as read-only, for the super-user as well.
    if ((st.st_mode & 0222) == 0) r.readOnly = true;
    r.err = 0;
    return r;
}

// Why an existing name could not be opened for holding.
TXJLockResult OpenRefusal(const TOpened& opened)
{
    if (opened.notRegular) return {loNotRegularFile, opened.err};
    switch (opened.err) {
    case ENOENT:
    case ENOTDIR: return {loMissing, opened.err};
    case EACCES:
    case EPERM: return {loNotReadable, opened.err};
    case EISDIR:   // a folder swapped in after the check that the name is a file
    case ENXIO: return {loNotRegularFile, opened.err};   // a socket, or a device without its unit
    default: return {loSystemError, opened.err};
    }
}

// The name still leads to the open file: another instance's save did not rename a new file over it between
// our open and our lock.
bool StillNamed(int fd, const std::string& fileName)
{
    struct stat held, now;
    return ::fstat(fd, &held) == 0 && ::stat(fileName.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
        held.st_ino == now.st_ino;
}

[[noreturn]] void RaiseLocked(const std::string& fileName)
{
    throw EXJFileLockedError("Impossible de créer le fichier \"" + fileName +
                             "\". Le fichier est utilisé par une autre application ou une autre instance du "
                             "progiciel.");
}

}   // namespace

std::string ReadOnlyFileMessage(const std::string& fileName)
{
    return "Le fichier « " + fileName +
        " » est en lecture seule : il ne peut pas être remplacé. Enregistrez le projet sous un autre nom.";
}

TXJLockedFiles::~TXJLockedFiles() { Clear(); }

int TXJLockedFiles::IndexOf(const std::string& fileName) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].name == fileName) return int(i);
    return -1;
}

bool TXJLockedFiles::IsHeld(const std::string& fileName) const { return IndexOf(fileName) >= 0; }

bool TXJLockedFiles::IsHeldReadOnly(const std::string& fileName) const
{
    const int i = IndexOf(fileName);
    return i >= 0 && FItems[std::size_t(i)].readOnly;
}

TXJLockResult TXJLockedFiles::TryLockFile(const std::string& fileName)
{
    if (IsHeld(fileName)) return {loHeldHere, 0};
    for (int attempt = 0; attempt < 3; ++attempt) {
        TOpened opened = OpenForHold(fileName);
        if (!opened.fd.Valid()) {
            LogFailure("Verrouillage impossible de", fileName, opened.err);
            return OpenRefusal(opened);
        }
        if (!FlockNoInterrupt(opened.fd.Get(), LOCK_EX | LOCK_NB)) {
            const int err = errno;
            LogFailure("Verrouillage impossible de", fileName, err);
            return {err == EWOULDBLOCK ? loHeldElsewhere : loSystemError, err};
        }
        if (StillNamed(opened.fd.Get(), fileName)) {
            FItems.push_back({fileName, std::move(opened.fd), opened.readOnly});
            return {loLocked, 0};
        }
    }
    // Another instance keeps saving new files over the name: it has the file in use.
    LogFailure("Verrouillage impossible de", fileName, EAGAIN);
    return {loHeldElsewhere, EAGAIN};
}

bool TXJLockedFiles::UnlockFile(const std::string& fileName)
{
    const int i = IndexOf(fileName);
    if (i < 0) return false;
    FItems.erase(FItems.begin() + i);   // closing the handle drops the lock
    return true;
}

namespace {

// -1 when the file cannot be opened (or is a folder), 1 when another holder has it locked, 0 when it is free.
int ProbeLock(const std::string& fileName)
{
    const plat::TFileHandle fd(OpenNoInterrupt(fileName.c_str(), O_RDONLY | O_NONBLOCK));
    if (!fd.Valid()) return -1;
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;   // a folder is no file to open
    return FlockNoInterrupt(fd.Get(), LOCK_SH | LOCK_NB) ? 0 : 1;   // refused only while an exclusive lock is held
}

}   // namespace

bool TXJLockedFiles::IsFileLocked(const std::string& fileName) const
{
    return IsHeld(fileName) || ProbeLock(fileName) != 0;
}

bool TXJLockedFiles::IsLockedOnDisk(const std::string& fileName) { return ProbeLock(fileName) == 1; }

void TXJLockedFiles::Clear() { FItems.clear(); }

std::int64_t TXJLockedFiles::HeldFileSize(const std::string& fileName) const
{
    const int i = IndexOf(fileName);
    struct stat st;
    if (i < 0 || ::fstat(FItems[std::size_t(i)].handle.Get(), &st) != 0) return -1;
    return st.st_size;
}

std::string TXJLockedFiles::ReadHeldFile(const std::string& fileName, std::size_t maxBytes) const
{
    const int i = IndexOf(fileName);
    if (i < 0) throw plat::EFOpenError("Impossible de lire le fichier \"" + fileName + "\". Il n'est pas ouvert.");
    return FReader(FItems[std::size_t(i)].handle.Get(), fileName, maxBytes);
}

void TXJLockedFiles::WriteHeldFile(const std::string& fileName, std::string_view bytes)
{
    WriteHeldFile(fileName, [bytes](const plat::TFileWriter& write) { write(bytes); });
}

void TXJLockedFiles::WriteHeldFile(const std::string& fileName, const plat::TFileContent& content)
{
    const int i = IndexOf(fileName);
    if (i < 0) throw plat::EFCreateError("Impossible de créer le fichier \"" + fileName + "\". Il n'est pas ouvert.");
    if (FItems[std::size_t(i)].readOnly) throw EXJFileReadOnlyError(ReadOnlyFileMessage(fileName));
    // The new file comes back locked; the old handle (and its lock on the replaced file) goes after the rename.
    plat::TFileHandle fresh = plat::AtomicWriteFileHeld(fileName, content, true);
    FItems[std::size_t(i)].handle = std::move(fresh);
}

void TXJLockedFiles::WriteAndHoldFile(const std::string& fileName, std::string_view bytes)
{
    WriteAndHoldFile(fileName, [bytes](const plat::TFileWriter& write) { write(bytes); });
}

void TXJLockedFiles::WriteAndHoldFile(const std::string& fileName, const plat::TFileContent& content)
{
    if (IsHeld(fileName)) {
        WriteHeldFile(fileName, content);
        return;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        const TOpened existing = OpenForHold(fileName);
        if (existing.fd.Valid()) {
            if (existing.readOnly) throw EXJFileReadOnlyError(ReadOnlyFileMessage(fileName));
            if (!FlockNoInterrupt(existing.fd.Get(), LOCK_EX | LOCK_NB)) RaiseLocked(fileName);
            if (!StillNamed(existing.fd.Get(), fileName)) continue;
            plat::TFileHandle fresh = plat::AtomicWriteFileHeld(fileName, content, true);
            FItems.push_back({fileName, std::move(fresh), false});
            return;
        }
        if (existing.err != ENOENT)
            throw plat::EFCreateError("Impossible de créer le fichier \"" + fileName + "\". " +
                                      std::strerror(existing.err));
        // A new file: created locked, and never over a file that appeared meanwhile.
        plat::TFileHandle fresh = plat::AtomicWriteFileHeld(fileName, content, false);
        if (fresh.Valid()) {
            FItems.push_back({fileName, std::move(fresh), false});
            return;
        }
    }
    RaiseLocked(fileName);
}

TXJLockedFiles& LockedFiles()
{
    if (!GLockedFiles) InitializeLockedFiles();
    return *GLockedFiles;
}

void InitializeLockedFiles()
{
    if (!GLockedFiles) GLockedFiles = std::make_unique<TXJLockedFiles>();
}

void FinalizeLockedFiles() { GLockedFiles.reset(); }

bool LockFile(const std::string& fileName) { return LockedFiles().LockFile(fileName); }
bool UnlockFile(const std::string& fileName) { return LockedFiles().UnlockFile(fileName); }
bool IsFileLocked(const std::string& fileName) { return LockedFiles().IsFileLocked(fileName); }
