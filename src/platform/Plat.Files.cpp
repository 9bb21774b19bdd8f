#include "Plat.Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Memory.h"
#include "Plat.Text.h"

namespace plat {

namespace {

std::string SysMessage(int err) { return std::strerror(err); }

// The routines that answer only true or false leave the reason here.
void LogFailure(const char* what, const std::string& name, int err)
{
    DebugOutput(std::string(what) + " « " + name + " » : " + SysMessage(err));
}

// Reads errno at once, so it must follow the failing call directly. It always returns false, which
// lets callers write "call() == 0 || Failed(...)".
bool Failed(const char* what, const std::string& name)
{
    LogFailure(what, name, errno);
    return false;
}

// Only A-Z are folded, so bytes of non-ASCII characters are compared unchanged.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool SameAscii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

std::size_t LastDelimiter(std::string_view s)
{
    for (std::size_t i = s.size(); i > 0; --i)
        if (IsPathDelimiter(s[i - 1])) return i - 1;
    return std::string_view::npos;
}

// Matches byte by byte, ignoring ASCII case, with '?' and '*' as wildcards. For example, "abbc"
// against "a*c": the star first swallows nothing, then one "b", then two, until "c" matches the
// last character.
bool MatchFrom(std::string_view n, std::string_view m)
{
    // Iterative wildcard match with one backtrack point for the last "*".
    std::size_t ni = 0, mi = 0, starM = std::string_view::npos, starN = 0;
    while (ni < n.size()) {
        if (mi < m.size() && m[mi] == '*') {
            starM = mi++;
            starN = ni;
        } else if (mi < m.size() && m[mi] == '?') {
            // ni advances by the Utf8CharBytes count at that position, so one '?' can span a
            // character of several bytes.
            ni += Utf8CharBytes(n, ni);
            ++mi;
        } else if (mi < m.size() && AsciiLower(m[mi]) == AsciiLower(n[ni])) {
            ++mi;
            ++ni;
        } else if (starM != std::string_view::npos) {
            // On a mismatch after a star, the star takes one more character of the name and the
            // mask is retried just after it.
            mi = starM + 1;
            starN += Utf8CharBytes(n, starN);
            ni = starN;
        } else {
            return false;
        }
    }
    while (mi < m.size() && m[mi] == '*') ++mi;
    return mi == m.size();
}

// Loops over partial writes and retries after EINTR. On false, errno still holds the reason of the
// write that failed.
bool WriteAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        left -= std::size_t(w);
    }
    return true;
}

[[noreturn]] void RaiseCreate(const std::string& fileName, int err)
{
    throw EFCreateError("Impossible de créer le fichier \"" + fileName + "\". " + SysMessage(err));
}

// Removes the name under parentFd depth first, and for a folder everything in it, without
// following links: a link is unlinked itself. A name already gone counts as success. A failing
// child does not stop its siblings, but it makes the result false.
bool DeleteTreeAt(int parentFd, const char* name)
{
    struct stat st;
    if (::fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return ::unlinkat(parentFd, name, 0) == 0 || errno == ENOENT;
    TFileHandle fd(::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.Valid()) return false;
    DIR* d = ::fdopendir(fd.Get());
    if (!d) return false;
    fd.Release();   // the folder stream owns it now
    // All names are gathered before any is removed, so the folder is not read while its entries
    // change.
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    bool ok = true;
    // ok is placed after the call in the &&, so each child is still attempted after an earlier
    // failure.
    for (const auto& n : names) ok = DeleteTreeAt(::dirfd(d), n.c_str()) && ok;
    ::closedir(d);
    if (::unlinkat(parentFd, name, AT_REMOVEDIR) != 0 && errno != ENOENT) ok = false;
    return ok;
}

std::string ResolveFolder(const std::string& folder)
{
    // An empty folder means the temporary folder. Any other folder gets a trailing delimiter so a
    // prefix can be appended directly.
    return folder.empty() ? TempFolder() : IncludeTrailingPathDelimiter(folder);
}

}   // namespace

std::string GetAppFileName()
{
    std::string buf(4096, '\0');
    // Reads the /proc/self/exe link. It returns "" when the link cannot be read.
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n <= 0) return std::string();
    buf.resize(std::size_t(n));
    return buf;
}

std::string GetAppFolder() { return ExtractFilePath(GetAppFileName()); }

bool IsPathDelimiter(char c) { return c == '/' || c == '\\'; }

std::string IncludeTrailingPathDelimiter(std::string_view path)
{
    std::string r(path);
    if (r.empty() || !IsPathDelimiter(r.back())) r += PathDelim;
    return r;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path)
{
    std::string r(path);
    // A lone delimiter stays, so "/" is kept as "/". Only one delimiter goes, so "a//" gives "a/".
    if (r.size() > 1 && IsPathDelimiter(r.back())) r.pop_back();
    return r;
}

std::string ExtractFilePath(std::string_view fileName)
{
    std::size_t p = LastDelimiter(fileName);
    // Keeps the trailing delimiter: "/a/b.txt" gives "/a/", and a bare name gives "".
    return p == std::string_view::npos ? std::string() : std::string(fileName.substr(0, p + 1));
}

std::string ExtractFileDir(std::string_view fileName)
{
    std::size_t p = LastDelimiter(fileName);
    if (p == std::string_view::npos) return std::string();
    // Drops the delimiter except at the root: "/a/b" gives "/a", and "/a" gives "/".
    return std::string(fileName.substr(0, p == 0 ? 1 : p));
}

std::string ExtractFileName(std::string_view fileName)
{
    std::size_t p = LastDelimiter(fileName);
    return std::string(p == std::string_view::npos ? fileName : fileName.substr(p + 1));
}

std::string ExtractFileExt(std::string_view fileName)
{
    std::size_t start = LastDelimiter(fileName);
    start = start == std::string_view::npos ? 0 : start + 1;
    std::size_t dot = fileName.rfind('.');
    // A dot before the last delimiter belongs to a folder: "d.x/name" gives "", and "a.tar.gz"
    // gives ".gz".
    if (dot == std::string_view::npos || dot < start) return std::string();
    return std::string(fileName.substr(dot));
}

std::string ChangeFileExt(std::string_view fileName, std::string_view extension)
{
    std::size_t start = LastDelimiter(fileName);
    start = start == std::string_view::npos ? 0 : start + 1;
    std::size_t dot = fileName.rfind('.');
    std::string_view stem = (dot == std::string_view::npos || dot < start) ? fileName : fileName.substr(0, dot);
    // The extension is appended as given, with its own dot: "a.txt" and ".bak" give "a.bak". A
    // name without an extension just gets the new one added.
    return std::string(stem) + std::string(extension);
}

std::string ToNativePath(std::string_view path)
{
    std::string r(path);
    std::replace(r.begin(), r.end(), '\\', '/');
    return r;
}

std::string CombinePath(std::string_view folder, std::string_view name)
{
    // An empty folder leaves the name as it is, rather than producing "/name".
    if (folder.empty()) return std::string(name);
    return IncludeTrailingPathDelimiter(folder) + std::string(name);
}

bool MatchesMask(std::string_view name, std::string_view mask)
{
    // "*.*" is a shortcut that also matches names without a dot. Every other mask goes through
    // MatchFrom.
    if (mask == "*.*" || mask == "*") return true;
    return MatchFrom(name, mask);
}

// Returns bare entry names sorted by bytes, never with the folder in front. An unreadable folder
// gives an empty list, and an empty folder means the current one.
std::vector<std::string> FindFiles(const std::string& folder, std::string_view mask, TFindKind kind)
{
    std::vector<std::string> result;
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return result;
    const std::string base = folder.empty() ? std::string() : IncludeTrailingPathDelimiter(folder);
    while (dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (!MatchesMask(e->d_name, mask)) continue;
        struct stat st;
        // stat follows links. An entry whose stat fails counts as not a folder, so it is listed
        // under fkFiles and left out of fkFolders.
        bool isDir = ::stat((base + e->d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        if ((kind == fkFiles && isDir) || (kind == fkFolders && !isDir)) continue;
        result.emplace_back(e->d_name);
    }
    ::closedir(d);
    std::sort(result.begin(), result.end());
    return result;
}

// Resolves a relative name one part at a time, ignoring ASCII case where the exact spelling is
// missing. The result keeps the folder prefix ("./" for an empty folder), and "" means not found.
std::string FindFileNoCase(const std::string& folder, std::string_view name)
{
    std::string current = folder.empty() ? std::string("./") : IncludeTrailingPathDelimiter(folder);
    std::vector<std::string> parts;
    for (auto& p : SplitText(ToNativePath(name), "/")) {
        if (p == "..") return std::string();   // the lookup stays inside the folder
        if (!p.empty() && p != ".") parts.push_back(p);
    }
    if (parts.empty()) return std::string();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        std::string exact = current + parts[i];
        struct stat st;
        std::string found;
        // The exact spelling is tried first. The listing is scanned only on a miss, and the first
        // case-insensitive match in sorted order wins.
        if (::stat(exact.c_str(), &st) == 0) {
            found = exact;
        } else {
            std::vector<std::string> names = FindFiles(current, "*", fkAll);
            for (const auto& n : names)
                if (SameAscii(n, parts[i])) {
                    found = current + n;
                    break;
                }
        }
        if (found.empty()) return std::string();
        if (!last) {
            // A middle part must be a folder, so the next lookup starts inside it.
            if (!DirectoryExists(found)) return std::string();
            current = found + "/";
        } else {
            return found;
        }
    }
    return std::string();
}

bool FileExists(const std::string& fileName)
{
    struct stat st;
    // stat follows links, so a link to a file counts and a folder never does.
    return !fileName.empty() && ::stat(fileName.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& folder)
{
    struct stat st;
    return !folder.empty() && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& folder)
{
    // Creates missing parents first, recursively, from the deepest existing folder down.
    std::string path = ExcludeTrailingPathDelimiter(folder);
    if (path.empty()) return false;
    if (DirectoryExists(path)) return true;
    std::string parent = ExtractFileDir(path);
    // The parent != path test stops the recursion at a root that ExtractFileDir gives back
    // unchanged. A relative single name has an empty parent and skips the recursion.
    if (!parent.empty() && parent != path && !ForceDirectories(parent)) return false;
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    // Another process may create the folder between the check and mkdir; that still counts as
    // success.
    if (errno == EEXIST && DirectoryExists(path)) return true;
    return Failed("Création du dossier", path);
}

bool DeleteFile(const std::string& fileName)
{
    struct stat st;
    // lstat is used, so a link is deleted itself rather than its target. A folder is refused and
    // EISDIR is logged as the reason.
    if (::lstat(fileName.c_str(), &st) != 0) return Failed("Suppression du fichier", fileName);
    if (S_ISDIR(st.st_mode)) {
        LogFailure("Suppression du fichier", fileName, EISDIR);
        return false;
    }
    return ::unlink(fileName.c_str()) == 0 || Failed("Suppression du fichier", fileName);
}

bool RemoveDir(const std::string& folder)
{
    return ::rmdir(folder.c_str()) == 0 || Failed("Suppression du dossier", folder);
}

bool RenameFile(const std::string& oldName, const std::string& newName)
{
    if (::rename(oldName.c_str(), newName.c_str()) == 0) return true;
    LogFailure("Renommage", oldName + " » vers « " + newName, errno);
    return false;
}

namespace {

// Reads the whole source into memory and writes it through AtomicWrite. Failures are logged, not
// thrown. With failIfExists, lstat makes even a dangling link at the target count as existing.
bool Copy(const std::string& source, const std::string& target, bool failIfExists, bool durable)
{
    if (failIfExists) {
        struct stat st;
        if (::lstat(target.c_str(), &st) == 0) {
            LogFailure("Copie vers", target, EEXIST);
            return false;
        }
    }
    try {
        std::string bytes = ReadFileBytes(source);
        if (durable)
            AtomicWriteFile(target, bytes);
        else
            AtomicWriteFileNoSync(target, bytes);
        struct stat st;
        // The source's permission bits are applied after the write. A failing stat or chmod leaves
        // the mode that AtomicWrite chose.
        if (::stat(source.c_str(), &st) == 0) ::chmod(target.c_str(), st.st_mode & 07777);
        return true;
    } catch (const Exception& e) {
        DebugOutput("Copie de « " + source + " » vers « " + target + " » : " + e.Message());
        return false;
    }
}

}   // namespace

bool CopyFile(const std::string& source, const std::string& target, bool failIfExists)
{
    return Copy(source, target, failIfExists, true);
}

bool CopyFileNoSync(const std::string& source, const std::string& target) { return Copy(source, target, false, false); }

bool DeleteTree(const std::string& path)
{
    std::string p = ExcludeTrailingPathDelimiter(path);
    if (p.empty()) return false;
    // Any trailing delimiter is stripped first, so "a/" removes the folder a. A name already
    // missing counts as done.
    return DeleteTreeAt(AT_FDCWD, p.c_str()) || Failed("Suppression de l'arborescence", p);
}

std::int64_t FileSize(const std::string& fileName)
{
    struct stat st;
    // -1 marks a file that cannot be stat-ed, so that case is distinct from an empty file.
    if (::stat(fileName.c_str(), &st) != 0) return -1;
    return std::int64_t(st.st_size);
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat sa, sb;
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    // Both names are compared after links are followed, by device and inode, so two hard links of
    // one file are the same file.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string TempFolder()
{
    const char* t = std::getenv("TMPDIR");
    // TMPDIR is used only when it is set, non-empty and names an existing folder.
    if (t && *t && DirectoryExists(t)) return IncludeTrailingPathDelimiter(t);
    return "/tmp/";
}

std::string CreateUniqueTempFile(std::string_view prefix, std::string_view extension, const std::string& folder)
{
    std::string templ = ResolveFolder(folder) + std::string(prefix) + "XXXXXX" + std::string(extension);
    // mkostemps keeps the extension after the six random characters: "/tmp/", "job" and ".txt"
    // give a name like "/tmp/jobXXXXXX.txt" with the X's replaced. Only the name is returned; the
    // file stays on disk, empty.
    TFileHandle fd(::mkostemps(templ.data(), int(extension.size()), O_CLOEXEC));
    if (!fd.Valid()) RaiseCreate(templ, errno);
    return templ;
}

std::string CreateUniqueTempFolder(std::string_view prefix, const std::string& folder)
{
    std::string templ = ResolveFolder(folder) + std::string(prefix) + "XXXXXX";
    if (!::mkdtemp(templ.data())) RaiseCreate(templ, errno);
    // The folder is returned with a trailing slash, ready for CombinePath or concatenation.
    return templ + "/";
}

void TFileHandle::Reset(int fd) noexcept
{
    // Taking back the descriptor already held keeps it open instead of closing the one just taken.
    if (FFd >= 0 && FFd != fd) ::close(FFd);
    FFd = fd;
}

// Reads by pread from offset 0, whatever the descriptor's position, and retries after EINTR.
// Reading stops silently at maxBytes. The size reported by fstat only sizes the reservation, so a
// file that grows or shrinks meanwhile is still read to its end.
std::string ReadAllFrom(int fd, const std::string& fileName, std::size_t maxBytes)
{
    std::string out;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        out.reserve(std::min(std::size_t(st.st_size), maxBytes));
        AdviseLargeBlock(out.data(), out.capacity());
    }
    char buf[65536];
    off_t offset = 0;
    while (out.size() < maxBytes) {
        const ssize_t n = ::pread(fd, buf, std::min(sizeof buf, maxBytes - out.size()), offset);
        if (n < 0) {
            const int err = errno;
            if (err == EINTR) continue;
            throw EFReadError("Impossible de lire le fichier \"" + fileName + "\". " + SysMessage(err), err);
        }
        if (n == 0) break;
        out.append(buf, std::size_t(n));
        offset += n;
    }
    return out;
}

std::string ReadFileBytes(const std::string& fileName)
{
    TFileHandle fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) throw EFOpenError("Impossible d'ouvrir le fichier \"" + fileName + "\". " + SysMessage(errno));
    struct stat st;
    // A folder opens read-only without error, so it is refused here with the EISDIR message.
    if (::fstat(fd.Get(), &st) == 0 && S_ISDIR(st.st_mode))
        throw EFOpenError("Impossible d'ouvrir le fichier \"" + fileName + "\". " + SysMessage(EISDIR));
    return ReadAllFrom(fd.Get(), fileName);
}

// Opens fileName as given, which is not resolved against folder, and reads it only if the opened
// file really lies under folder. Links are judged by where they led at open time, through the
// descriptor's /proc link.
std::string ReadFileBytesInside(const std::string& folder, const std::string& fileName)
{
    auto refuse = [&](const std::string& why) -> std::string {
        throw EFOpenError("Impossible d'ouvrir le fichier \"" + fileName + "\". " + why);
    };
    char* realFolder = ::realpath(folder.empty() ? "." : folder.c_str(), nullptr);
    if (!realFolder) return refuse(SysMessage(errno));
    std::string inside = realFolder;
    std::free(realFolder);
    // The trailing slash keeps "/data2/x" from passing as inside "/data". The root already ends
    // with one.
    if (inside != "/") inside += '/';
    // Non-blocking, so that a pipe planted under the name cannot hold the open up.
    TFileHandle fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.Valid()) return refuse(SysMessage(errno));
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return refuse("Ce n'est pas un fichier.");
    // Where the open file really is, whatever links led to it.
    const std::string link = "/proc/self/fd/" + std::to_string(fd.Get());
    std::string real(4096, '\0');
    const ssize_t n = ::readlink(link.c_str(), real.data(), real.size());
    // A link that fills the whole buffer may have been cut, so it is refused.
    if (n <= 0 || std::size_t(n) >= real.size()) return refuse("Emplacement du fichier inconnu.");
    real.resize(std::size_t(n));
    if (real.compare(0, inside.size(), inside) != 0)
        return refuse("Le fichier est hors du dossier « " + folder + " ».");
    return ReadAllFrom(fd.Get(), fileName);
}

// Reads a regular file of at most maxBytes. The size is checked before reading and again while
// reading, because the file can grow after fstat.
std::string ReadRegularFileBytes(const std::string& fileName, std::size_t maxBytes)
{
    auto refuse = [&](const std::string& why) -> std::string {
        throw EFOpenError("Impossible d'ouvrir le fichier \"" + fileName + "\". " + why);
    };
    auto tooLarge = [&] { return refuse("Il dépasse la taille admise (" + std::to_string(maxBytes) + " octets)."); };
    // Non-blocking, so that a pipe or a device planted under the name cannot hold the open up.
    TFileHandle fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.Valid()) return refuse(SysMessage(errno));
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return refuse("Ce n'est pas un fichier.");
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    AdviseLargeBlock(out.data(), out.capacity());
    char buf[65536];
    for (;;) {
        // One byte past the limit is enough to know the file grew beyond it.
        const std::size_t room = std::min(sizeof buf, maxBytes - std::min(maxBytes, out.size()) + 1);
        const ssize_t n = ::pread(fd.Get(), buf, room, static_cast<off_t>(out.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(SysMessage(errno));
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        if (out.size() > maxBytes) return tooLarge();
    }
    return out;
}

std::string DecodeFileText(std::string_view bytes)
{
    // Assembles 16-bit units from the bytes after the two mark bytes, in the order the mark gives.
    // An odd last byte is dropped.
    auto u16 = [&](bool bigEndian) {
        std::u16string w;
        w.reserve(bytes.size() / 2);
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            unsigned char a = (unsigned char)bytes[i], b = (unsigned char)bytes[i + 1];
            w.push_back(bigEndian ? char16_t((a << 8) | b) : char16_t((b << 8) | a));
        }
        return Utf16ToUtf8(w);
    };
    if (bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xFE) return u16(false);
    if (bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFE && (unsigned char)bytes[1] == 0xFF) return u16(true);
    // Input without a 16-bit mark goes to DecodeTextBytes.
    return DecodeTextBytes(bytes);
}

std::string ReadTextFile(const std::string& fileName)
{
    std::string bytes = ReadFileBytes(fileName);
    // UTF-8 without a mark (bytes FF and FE are never UTF-8): the bytes are the text, kept without a copy.
    if (!bytes.starts_with("\xEF\xBB\xBF") && IsValidUtf8(bytes)) return bytes;
    return DecodeFileText(bytes);
}

namespace {

constexpr std::size_t kTempSuffix = 6;   // the "XXXXXX" of mkstemp

// ".name.XXXXXX": a temporary file of a write of name.
bool IsTempNameOf(std::string_view entry, std::string_view name)
{
    // For the name "a.txt", the entry ".a.txt.Ab12Cd" matches: 5 + 2 + 6 = 13 bytes, with only
    // letters and digits after the second dot.
    if (entry.size() != name.size() + 2 + kTempSuffix || entry[0] != '.' || entry.substr(1, name.size()) != name ||
        entry[name.size() + 1] != '.')
        return false;
    for (char c : entry.substr(name.size() + 2))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Temporary files of the target left by a write that was killed: a write holds its temporary file under an
// exclusive flock until the rename, so one that nobody holds is a leftover. It is removed while this process
// holds it, and only when the name still leads to the file that was locked.
void RemoveStaleTempFiles(const std::string& dir, const std::string& name)
{
    // dirFd stays open for openat and unlinkat, so each check and removal is relative to the same
    // folder, even if its path changes.
    TFileHandle dirFd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirFd.Valid()) return;
    std::vector<std::string> candidates;
    {
        // The listing uses a duplicate, because closedir closes the descriptor that fdopendir was
        // given.
        TFileHandle listFd(::fcntl(dirFd.Get(), F_DUPFD_CLOEXEC, 0));
        DIR* d = listFd.Valid() ? ::fdopendir(listFd.Get()) : nullptr;
        if (!d) return;
        listFd.Release();
        while (dirent* e = ::readdir(d))
            if (IsTempNameOf(e->d_name, name)) candidates.emplace_back(e->d_name);
        ::closedir(d);
    }
    for (const std::string& c : candidates) {
        // O_NOFOLLOW and O_NONBLOCK keep a link, pipe or device planted under a matching name from
        // being followed or from blocking the open.
        TFileHandle fd(::openat(dirFd.Get(), c.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat held, now;
        if (!fd.Valid() || ::fstat(fd.Get(), &held) != 0 || !S_ISREG(held.st_mode)) continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;   // a write still running
        // The name is checked again after the lock. If the file was renamed away and replaced
        // meanwhile, the new file is left alone.
        if (::fstatat(dirFd.Get(), c.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != held.st_dev ||
            now.st_ino != held.st_ino)
            continue;
        if (::unlinkat(dirFd.Get(), c.c_str(), 0) == 0)
            DebugOutput("Fichier temporaire abandonné supprimé : « " + dir + c + " »");
        else
            LogFailure("Suppression du fichier temporaire abandonné", dir + c, errno);
    }
}

// A new temporary file beside the target, already under its exclusive lock. A cleaner of another process may
// take a file between its creation and its lock: it then removes it, and another name is tried.
TFileHandle CreateHeldTemp(const std::string& dir, const std::string& name, const std::string& fileName,
                           std::string& tempName)
{
    // A link count of 0 after locking means a cleaner removed the file between mkostemp and flock,
    // so a new name is tried. After 16 such losses, the write fails with EAGAIN.
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string temp = dir + "." + name + "." + std::string(kTempSuffix, 'X');
        TFileHandle fd(::mkostemp(temp.data(), O_CLOEXEC));
        if (!fd.Valid()) RaiseCreate(fileName, errno);
        struct stat st;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0 && ::fstat(fd.Get(), &st) == 0 && st.st_nlink > 0) {
            tempName = std::move(temp);
            return fd;
        }
    }
    RaiseCreate(fileName, EAGAIN);
}

// rename(2) that leaves an existing target alone; false with EEXIST then.
bool RenameNoReplace(const char* from, const char* to)
{
#if defined(SYS_renameat2)
    constexpr unsigned kNoReplace = 1;   // RENAME_NOREPLACE
    if (::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, kNoReplace) == 0) return true;
    // Only EINVAL and ENOSYS, meaning the call or the flag is not supported here, lead to the
    // fallback. Any other error, EEXIST included, is returned.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // The file system cannot do it in one step: a hard link fails on an existing name.
    if (::link(from, to) == 0) {
        ::unlink(from);
        return true;
    }
    if (errno == EEXIST) return false;
    struct stat st;
    // When hard links fail for another reason, the target is checked for existence, and only a
    // free name is then renamed onto.
    if (::lstat(to, &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from, to) == 0;
}

// 100-nanosecond ticks since 1601-01-01 (UTC) and back.
constexpr std::int64_t kTicksPerSecond = 10000000;
constexpr std::int64_t kEpochDifference = 11644473600;   // seconds from 1601-01-01 to 1970-01-01

// The Unix start is 116444736000000000 ticks. Nanoseconds below 100 are lost.
std::int64_t TicksOf(std::int64_t sec, long nsec) { return (sec + kEpochDifference) * kTicksPerSecond + nsec / 100; }

// A negative remainder is borrowed from the seconds: ticks -1 gives one second less than the
// Unix-start offset, with 999999900 nanoseconds.
struct timespec TimespecOf(std::int64_t ticks)
{
    std::int64_t sec = ticks / kTicksPerSecond - kEpochDifference;
    std::int64_t rest = ticks % kTicksPerSecond;
    if (rest < 0) {
        rest += kTicksPerSecond;
        --sec;
    }
    struct timespec ts;
    ts.tv_sec = static_cast<time_t>(sec);
    ts.tv_nsec = static_cast<long>(rest * 100);
    return ts;
}

// Declared here so the public writers above its definition can call it; durable defaults to true.
TFileHandle AtomicWrite(const std::string& fileName, const TFileContent& content, bool replace,
                        const struct timespec* times, bool durable = true);

// Counts every fsync made here, file and folder syncs alike, for FileSyncCount.
std::atomic<std::uint64_t> GSyncs{0};

// fsync(2), counted.
int Sync(int fd)
{
    GSyncs.fetch_add(1, std::memory_order_relaxed);
    return ::fsync(fd);
}

TFileContent Whole(std::string_view bytes)
{
    // Captures only the view, so the caller's bytes must outlive the content call. AtomicWrite
    // calls it before returning.
    return [bytes](const TFileWriter& write) { write(bytes); };
}

}   // namespace

TFileHandle AtomicWriteFileHeld(const std::string& fileName, std::string_view bytes, bool replace)
{
    // Returns the new file's descriptor, still under its exclusive flock. The handle is empty when
    // the target exists and replace is false.
    return AtomicWrite(fileName, Whole(bytes), replace, nullptr);
}

TFileHandle AtomicWriteFileHeld(const std::string& fileName, const TFileContent& content, bool replace)
{
    return AtomicWrite(fileName, content, replace, nullptr);
}

void AtomicWriteFileWithTimes(const std::string& fileName, std::string_view bytes, std::int64_t lastAccess,
                              std::int64_t lastWrite)
{
    const struct timespec times[2] = {TimespecOf(lastAccess), TimespecOf(lastWrite)};
    // The times are set on the temporary file before the rename, so the target never shows other
    // times.
    AtomicWrite(fileName, Whole(bytes), true, times);
}

bool GetFileTimes(const std::string& fileName, TFileTimes& out)
{
    struct statx stx;
    // Links are followed. Creation falls back to LastWrite where no birth time is kept.
    if (::statx(AT_FDCWD, fileName.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &stx) != 0) return false;
    out.LastAccess = TicksOf(stx.stx_atime.tv_sec, stx.stx_atime.tv_nsec);
    out.LastWrite = TicksOf(stx.stx_mtime.tv_sec, stx.stx_mtime.tv_nsec);
    // Not every file system keeps a birth time.
    out.Creation = (stx.stx_mask & STATX_BTIME) ? TicksOf(stx.stx_btime.tv_sec, stx.stx_btime.tv_nsec) : out.LastWrite;
    return true;
}

bool SetFileTimes(const std::string& fileName, std::int64_t lastAccess, std::int64_t lastWrite)
{
    const struct timespec times[2] = {TimespecOf(lastAccess), TimespecOf(lastWrite)};
    // Links are followed. A failure is returned without being logged.
    return ::utimensat(AT_FDCWD, fileName.c_str(), times, 0) == 0;
}

namespace {

// Writes content to a locked temporary file beside the real target, gives it the target's mode or
// the umask default, then renames it over the target (or onto a free name only, when replace is
// false). On any failure the temporary file is removed. The open, still-locked descriptor is
// returned.
TFileHandle AtomicWrite(const std::string& fileName, const TFileContent& content, bool replace,
                        const struct timespec* times, bool durable)
{
    // Write through a link to the file it names, so the link survives.
    std::string target = fileName;
    struct stat lst;
    // When realpath fails, as for a dangling link, target stays the link's own name, and the
    // rename replaces the link itself.
    if (::lstat(fileName.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        if (char* real = ::realpath(fileName.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    struct stat st;
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) RaiseCreate(fileName, EISDIR);
    if (exists && !replace) return TFileHandle();

    const std::string dir = ExtractFilePath(target);
    const std::string name = ExtractFileName(target);
    // Leftovers are swept before a new temporary file appears, so this write's own file is never
    // among them.
    RemoveStaleTempFiles(dir, name);
    std::string temp;
    TFileHandle fd = CreateHeldTemp(dir, name, fileName, temp);
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set to 0 and restored at once.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd.Get(), mode);
    int err = 0;
    // Tells a failed write, whose errno is carried out, apart from an exception thrown by the
    // content itself. The latter removes the temporary file and propagates unchanged.
    struct Refused {
        int err;
    };
    try {
        // A refused part stops the content at once.
        content([&](std::string_view part) {
            if (!WriteAll(fd.Get(), part)) throw Refused{errno};
        });
    } catch (const Refused& r) {
        err = r.err;
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    if (err == 0 && times && ::futimens(fd.Get(), times) != 0) err = errno;
    if (err == 0 && durable && Sync(fd.Get()) != 0) err = errno;
    if (err == 0) {
        // Without replace, a target created since the check makes RenameNoReplace fail with EEXIST
        // rather than be overwritten.
        if (replace ? ::rename(temp.c_str(), target.c_str()) != 0 : !RenameNoReplace(temp.c_str(), target.c_str()))
            err = errno;
    }
    if (err != 0) {
        ::unlink(temp.c_str());
        // Losing that race gives the same empty handle as a target that already existed.
        if (!replace && err == EEXIST) return TFileHandle();
        RaiseCreate(fileName, err);
    }
    if (!durable) return fd;
    // Make the rename itself durable.
    TFileHandle dfd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dfd.Valid()) Sync(dfd.Get());
    return fd;
}

}   // namespace

void AtomicWriteFile(const std::string& fileName, std::string_view bytes)
{
    AtomicWriteFileHeld(fileName, bytes, true);
}

void AtomicWriteFileNoSync(const std::string& fileName, std::string_view bytes)
{
    AtomicWrite(fileName, Whole(bytes), true, nullptr, false);
}

std::uint64_t FileSyncCount() { return GSyncs.load(std::memory_order_relaxed); }

// The local seconds are the UTC seconds plus tm_gmtoff, floored to whole milliseconds, then
// divided into days of 86400 seconds plus a fixed day offset. A folder or a missing file gives
// false.
bool FileAge(const std::string& fileName, TDateTime& out)
{
    struct stat st;
    if (::stat(fileName.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    struct tm tmv;
    time_t secs = st.st_mtim.tv_sec;
    if (!::localtime_r(&secs, &tmv)) return false;
    double local = double(secs) + double(tmv.tm_gmtoff) + double(st.st_mtim.tv_nsec) / 1e9;
    // Whole milliseconds, the finest time a date-time number decodes to.
    local = std::floor(local * 1000.0) / 1000.0;
    out = local / 86400.0 + 25569.0;
    return true;
}

TDateTime FileDate(const std::string& fileName)
{
    TDateTime dt = 0;
    // 0 is returned for a file whose age cannot be read.
    return FileAge(fileName, dt) ? dt : 0;
}

bool FileSetDate(const std::string& fileName, TDateTime localTime)
{
    double localSecs = (localTime - 25569.0) * 86400.0;
    double whole = std::floor(localSecs);
    time_t ls = time_t(whole);
    struct tm tmv;
    // The local seconds are broken down as if they were UTC. mktime then reads those fields as
    // local time, with tm_isdst -1 so it picks the summer-time rule, and gives the real instant.
    if (!::gmtime_r(&ls, &tmv)) return false;
    tmv.tm_isdst = -1;
    time_t utc = ::mktime(&tmv);
    if (utc == time_t(-1)) return false;
    struct timespec times[2];
    times[0].tv_sec = utc;
    times[0].tv_nsec = long(std::llround((localSecs - whole) * 1000.0)) * 1000000L;
    // Rounding can reach 1000 ms: a fraction of 0.9996 s rounds to 1000, which gives 1000000000
    // nanoseconds, so a second is carried. Access and write times are set alike.
    if (times[0].tv_nsec >= 1000000000L) {
        times[0].tv_sec += 1;
        times[0].tv_nsec -= 1000000000L;
    }
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, fileName.c_str(), times, 0) == 0 || Failed("Date du fichier", fileName);
}

std::string GetCurrentUserName()
{
    struct passwd pw;
    struct passwd* res = nullptr;
    std::vector<char> buf(16384);
    // The password database answers for the effective user. USER is the fallback, then "".
    if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &res) == 0 && res && res->pw_name) return res->pw_name;
    const char* u = std::getenv("USER");
    return u ? u : "";
}

std::string GetHostName()
{
    char buf[256] = {};
    // The zeroed buffer and the one byte held back keep a name that fills the buffer terminated.
    if (::gethostname(buf, sizeof buf - 1) != 0) return std::string();
    return buf;
}

}   // namespace plat
