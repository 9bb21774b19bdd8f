#pragma once
// Files and paths. The path delimiter is "/"; names that come from Windows documents may carry "\", so the
// routines that split a name (ExtractFilePath, ExtractFileName, ExtractFileExt, ChangeFileExt and the trailing
// delimiter pair) take both characters as delimiters. Routines that touch the disk use the name as given.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Plat.DateTime.h"

namespace plat {

constexpr char PathDelim = '/';

// The program file and its folder (with trailing "/").
std::string GetAppFileName();
std::string GetAppFolder();

// Path texts
bool IsPathDelimiter(char c);   // "/" or "\"
std::string IncludeTrailingPathDelimiter(std::string_view path);   // adds "/" unless the text ends with a delimiter
std::string ExcludeTrailingPathDelimiter(std::string_view path);   // removes one trailing delimiter ("/" alone stays)
std::string ExtractFilePath(std::string_view fileName);   // up to and including the last delimiter
std::string ExtractFileDir(std::string_view fileName);   // the same without the last delimiter
std::string ExtractFileName(std::string_view fileName);   // after the last delimiter
std::string ExtractFileExt(std::string_view fileName);   // from the last "." of the name, "." included
std::string ChangeFileExt(std::string_view fileName, std::string_view extension);
std::string ToNativePath(std::string_view path);   // every "\" becomes "/"
std::string CombinePath(std::string_view folder, std::string_view name);

// Windows-style masks: "*" any run, "?" one character, case-insensitive (ASCII); "*.*" matches every name.
bool MatchesMask(std::string_view name, std::string_view mask);

enum TFindKind : std::uint8_t { fkFiles, fkFolders, fkAll };
// Names (without folder) of the entries of a folder that match the mask, "." and ".." excluded, sorted by
// bytes. Symbolic links are listed by what they point to; a dangling link counts as a file.
std::vector<std::string> FindFiles(const std::string& folder, std::string_view mask, TFindKind kind = fkFiles);
// The real path of folder + name whatever the letter case of each part of name ("Data/Foo.TXT" finds
// "data/foo.txt"); "" when nothing matches. An exact match wins over a case-insensitive one. The name stays
// inside the folder: a ".." part gives "", a leading "/" is ignored.
std::string FindFileNoCase(const std::string& folder, std::string_view name);

// Entries
bool FileExists(const std::string& fileName);   // a file (or a link to one), not a folder
bool DirectoryExists(const std::string& folder);
bool ForceDirectories(const std::string& folder);   // creates every missing parent; true when it exists after
bool DeleteFile(const std::string& fileName);   // a file or a link; never a folder
bool RemoveDir(const std::string& folder);   // an empty folder
bool RenameFile(const std::string& oldName, const std::string& newName);
// Copies through a temporary file renamed over the target; false when the target exists and failIfExists.
bool CopyFile(const std::string& source, const std::string& target, bool failIfExists = false);
// The same over any target, written as AtomicWriteFileNoSync writes (a working file made again at every use).
bool CopyFileNoSync(const std::string& source, const std::string& target);
// Deletes a file, a link or a folder with all its content. Links are deleted themselves, never followed, so
// nothing outside the tree is touched. True when nothing is left.
bool DeleteTree(const std::string& path);
std::int64_t FileSize(const std::string& fileName);   // -1 when missing
// The same entry on disk (same device and inode: links and relative names resolved), not merely the same
// text; false when either is missing.
bool SameFile(const std::string& a, const std::string& b);

// Temporary files: the system's folder is TMPDIR when it names a folder, else "/tmp"; with trailing "/".
std::string TempFolder();
// Creates a new empty file with a unique name in the folder (TempFolder() when empty) and returns its path.
std::string CreateUniqueTempFile(std::string_view prefix, std::string_view extension = ".tmp",
                                 const std::string& folder = std::string());
// Creates a new folder with a unique name and returns its path with trailing "/".
std::string CreateUniqueTempFolder(std::string_view prefix, const std::string& folder = std::string());

// An open file descriptor, closed when the handle goes. Move-only.
class TFileHandle final {
public:
    TFileHandle() = default;
    explicit TFileHandle(int fd) noexcept : FFd(fd) {}
    ~TFileHandle() { Reset(); }
    TFileHandle(TFileHandle&& other) noexcept : FFd(other.Release()) {}
    TFileHandle& operator=(TFileHandle&& other) noexcept
    {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;

    int Get() const noexcept { return FFd; }
    bool Valid() const noexcept { return FFd >= 0; }
    int Release() noexcept
    {
        const int fd = FFd;
        FFd = -1;
        return fd;
    }
    void Reset(int fd = -1) noexcept;   // closes the one held

private:
    int FFd = -1;
};

// Reading and writing
std::string ReadFileBytes(const std::string& fileName);   // EFOpenError
// The content of an open file from its start, its first maxBytes at most (the file position is neither used
// nor moved); fileName only names the file in the message. A read the system refuses raises EFReadError.
std::string ReadAllFrom(int fd, const std::string& fileName, std::size_t maxBytes = SIZE_MAX);
// The bytes of folder + name when the file really lies inside the folder: the opened file's real path is
// checked, so a symbolic link that leads out of the folder is refused (EFOpenError), and the bytes are read
// from that same open file.
std::string ReadFileBytesInside(const std::string& folder, const std::string& fileName);
// The bytes of a regular file of at most maxBytes. A folder, a device, a pipe or a larger file is refused
// (EFOpenError) without waiting on it or reading past the limit, also when the file grows while it is read.
std::string ReadRegularFileBytes(const std::string& fileName, std::size_t maxBytes);
// Text of a file: UTF-8 (with or without byte-order mark), UTF-16 with byte-order mark, else Windows-1252.
std::string ReadTextFile(const std::string& fileName);   // EFOpenError
std::string DecodeFileText(std::string_view bytes);
// Writes through a temporary file in the same folder (written, flushed, renamed over the target). On failure
// the previous file stays as it was and EFCreateError is raised. A target that is a link is written through.
// The temporary file is held under an exclusive flock(2) from its creation to the rename: temporary files of
// the same target left by a write that was killed (".name.XXXXXX" beside it) are held by nobody and are
// removed at the next write of that target; those of a write still running are left alone.
void AtomicWriteFile(const std::string& fileName, std::string_view bytes);
// The same replacement (whole, through a temporary file renamed over the target, the previous file kept on
// failure) without waiting for the disk: neither the file nor the rename is synced. For working files that
// every use makes again and that never hold the user's data (an engine's input, a run's side files): after a
// crash of the system one may be missing, old or empty, never a mix of two.
void AtomicWriteFileNoSync(const std::string& fileName, std::string_view bytes);
// How many file and folder syncs the writes of this process have asked for (for tests and benchmarks).
std::uint64_t FileSyncCount();
// The same, handing back the new file open for reading and writing and still under its exclusive flock, so
// that it is never unlocked between the write and the caller's hold. With replace false, an existing target
// is not replaced and an empty handle is returned (nothing written).
TFileHandle AtomicWriteFileHeld(const std::string& fileName, std::string_view bytes, bool replace = true);
// A content made as it is written, so that a large one is never held whole: it hands its parts, in order, to
// the writer it is given. What it raises stops the write as a refusal of the disk would (the temporary file
// is removed, the previous file stays as it was) and goes on to the caller.
using TFileWriter = std::function<void(std::string_view part)>;
using TFileContent = std::function<void(const TFileWriter& write)>;
TFileHandle AtomicWriteFileHeld(const std::string& fileName, const TFileContent& content, bool replace = true);

// File times as 100-nanosecond ticks since 1601-01-01 UTC (the Windows file time), as the file system gives
// them. The creation time is the birth time where the file system keeps one, else the last modification.
struct TFileTimes {
    std::int64_t Creation = 0;
    std::int64_t LastAccess = 0;
    std::int64_t LastWrite = 0;
};
bool GetFileTimes(const std::string& fileName, TFileTimes& out);   // false when the file is missing
// Linux cannot set a creation time: only the access and modification times are set.
bool SetFileTimes(const std::string& fileName, std::int64_t lastAccess, std::int64_t lastWrite);
// AtomicWriteFile whose new file carries these access and modification times before it replaces the target.
void AtomicWriteFileWithTimes(const std::string& fileName, std::string_view bytes, std::int64_t lastAccess,
                              std::int64_t lastWrite);

// Last modification, as local date-time; false (or 0) when the file is missing.
bool FileAge(const std::string& fileName, TDateTime& out);
TDateTime FileDate(const std::string& fileName);
bool FileSetDate(const std::string& fileName, TDateTime localTime);

// The user's logon name and the computer's name; "" when the system does not tell.
std::string GetCurrentUserName();
std::string GetHostName();

}   // namespace plat
