#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"

namespace {

struct TempDir {
    std::string path = plat::CreateUniqueTempFolder("filestest");
    ~TempDir() { plat::DeleteTree(path); }
};

}   // namespace

TEST(PlatFiles, PathTexts)
{
    struct Case {
        std::string name, path, file, ext, changed;
    };
    // changed = ChangeFileExt(name, ".bak")
    const std::vector<Case> cases = {
        {"/home/u/doc.xjicc", "/home/u/", "doc.xjicc", ".xjicc", "/home/u/doc.bak"},
        {"C:\\dir\\name.txt", "C:\\dir\\", "name.txt", ".txt", "C:\\dir\\name.bak"},
        {"a.b.c", "", "a.b.c", ".c", "a.b.bak"},
        {"/x.d/noext", "/x.d/", "noext", "", "/x.d/noext.bak"},
        {"/folder/", "/folder/", "", "", "/folder/.bak"},
        {"", "", "", "", ".bak"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::ExtractFilePath(c.name), c.path) << c.name;
        EXPECT_EQ(plat::ExtractFileName(c.name), c.file) << c.name;
        EXPECT_EQ(plat::ExtractFileExt(c.name), c.ext) << c.name;
        EXPECT_EQ(plat::ChangeFileExt(c.name, ".bak"), c.changed) << c.name;
    }
    EXPECT_EQ(plat::IncludeTrailingPathDelimiter("/a"), "/a/");
    EXPECT_EQ(plat::IncludeTrailingPathDelimiter("/a/"), "/a/");
    EXPECT_EQ(plat::IncludeTrailingPathDelimiter(""), "/");
    EXPECT_EQ(plat::ExcludeTrailingPathDelimiter("/a/"), "/a");
    EXPECT_EQ(plat::ExcludeTrailingPathDelimiter("/"), "/");
    EXPECT_EQ(plat::ExtractFileDir("/a/b.txt"), "/a");
    EXPECT_EQ(plat::ToNativePath("a\\b\\c.txt"), "a/b/c.txt");
}

TEST(PlatFiles, MatchesMask)
{
    struct Case {
        std::string name, mask;
        bool match;
    };
    const std::vector<Case> cases = {
        {"anything", "*.*", true},
        {"noext", "*.*", true},
        {"file.XML", "*.xml", true},
        {"file.xml.bak", "*.xml", false},
        {"a.txt", "?.txt", true},
        {"ab.txt", "?.txt", false},
        {"é.txt", "?.txt", true},   // "?" is one character, not one byte
        {"\xE9.txt", "?.txt", true},   // a byte that starts no character is one of its own
        {"varPROJ.txt", "VAR*.TXT", true},
        {"data", "d*a", true},
        {"dta", "d*ta", true},
        {"abcabd", "*abd", true},
        {"abc", "*abd", false},
        {"", "*", true},
        {"", "?", false},
        {"x", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::MatchesMask(c.name, c.mask), c.match) << c.name << " / " << c.mask;
}

TEST(PlatFiles, FindFilesAndCaseInsensitiveLookup)
{
    TempDir t;
    ASSERT_TRUE(plat::ForceDirectories(t.path + "Sub/Deep"));
    plat::AtomicWriteFile(t.path + "Sub/Deep/Vocation.XML", "x");
    plat::AtomicWriteFile(t.path + "b.txt", "1");
    plat::AtomicWriteFile(t.path + "A.TXT", "2");
    plat::AtomicWriteFile(t.path + "c.dat", "3");

    EXPECT_EQ(plat::FindFiles(t.path, "*.txt"), (std::vector<std::string>{"A.TXT", "b.txt"}));
    EXPECT_EQ(plat::FindFiles(t.path, "*", plat::fkFolders), (std::vector<std::string>{"Sub"}));
    EXPECT_EQ(plat::FindFiles(t.path, "*.*", plat::fkAll).size(), 4u);

    EXPECT_EQ(plat::FindFileNoCase(t.path, "sub/deep/vocation.xml"), t.path + "Sub/Deep/Vocation.XML");
    EXPECT_EQ(plat::FindFileNoCase(t.path, "SUB\\DEEP\\VOCATION.XML"), t.path + "Sub/Deep/Vocation.XML");
    EXPECT_EQ(plat::FindFileNoCase(t.path, "a.txt"), t.path + "A.TXT");
    EXPECT_EQ(plat::FindFileNoCase(t.path, "missing.txt"), "");
    EXPECT_EQ(plat::FindFileNoCase(t.path, "c.dat/x"), "");
    EXPECT_EQ(plat::FindFileNoCase(t.path + "Sub", "../a.txt"), "");
    EXPECT_EQ(plat::FindFileNoCase(t.path, "/./b.TXT"), t.path + "b.txt");
}

TEST(PlatFiles, EntriesCopyRenameDelete)
{
    TempDir t;
    const std::string a = t.path + "a.txt";
    plat::AtomicWriteFile(a, "hello");
    EXPECT_TRUE(plat::FileExists(a));
    EXPECT_FALSE(plat::DirectoryExists(a));
    EXPECT_FALSE(plat::FileExists(t.path));
    EXPECT_EQ(plat::FileSize(a), 5);
    EXPECT_TRUE(plat::CopyFile(a, t.path + "b.txt"));
    EXPECT_FALSE(plat::CopyFile(a, t.path + "b.txt", true));
    EXPECT_EQ(plat::ReadFileBytes(t.path + "b.txt"), "hello");
    EXPECT_TRUE(plat::RenameFile(t.path + "b.txt", t.path + "c.txt"));
    EXPECT_FALSE(plat::FileExists(t.path + "b.txt"));
    EXPECT_TRUE(plat::DeleteFile(t.path + "c.txt"));
    EXPECT_FALSE(plat::DeleteFile(t.path + "c.txt"));
    EXPECT_FALSE(plat::DeleteFile(t.path));   // never a folder
    EXPECT_FALSE(plat::CopyFile(t.path + "none", t.path + "d.txt"));
    EXPECT_THROW(plat::ReadFileBytes(t.path + "none"), plat::EFOpenError);
    EXPECT_THROW(plat::ReadFileBytes(t.path), plat::EFOpenError);
}

TEST(PlatFiles, ReadRegularFileBytesWithinALimit)
{
    TempDir t;
    const std::string a = t.path + "a.txt";
    plat::AtomicWriteFile(a, "hello");
    EXPECT_EQ(plat::ReadRegularFileBytes(a, 5), "hello") << "exactly at the limit";
    EXPECT_EQ(plat::ReadRegularFileBytes(a, 1000), "hello");
    const std::string pipe = t.path + "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Each refused at once: none of them waits on a writer or reads without end.
    for (const std::string& refused : {t.path, t.path + "none", pipe, std::string("/dev/zero")})
        EXPECT_THROW(plat::ReadRegularFileBytes(refused, 1000), plat::EFOpenError) << refused;
    try {
        plat::ReadRegularFileBytes(a, 4);
        ADD_FAILURE() << "a file past the limit is refused";
    } catch (const plat::EFOpenError& e) {
        EXPECT_NE(std::string(e.what()).find("taille admise"), std::string::npos) << e.what();
    }
}

TEST(PlatFiles, SameFileByDeviceAndInode)
{
    TempDir t;
    const std::string a = t.path + "a.txt";
    plat::AtomicWriteFile(a, "same");
    plat::AtomicWriteFile(t.path + "b.txt", "same");   // equal content, another file
    ASSERT_EQ(::symlink(a.c_str(), (t.path + "link").c_str()), 0);
    ASSERT_EQ(::link(a.c_str(), (t.path + "hard").c_str()), 0);
    ASSERT_TRUE(plat::ForceDirectories(t.path + "sub"));
    struct Case {
        std::string other;
        bool same;
    };
    const std::vector<Case> cases = {
        {a, true},
        {t.path + "sub/../a.txt", true},
        {t.path + "./a.txt", true},
        {t.path + "link", true},
        {t.path + "hard", true},
        {t.path + "b.txt", false},
        {t.path + "missing", false},
        {t.path + "sub", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::SameFile(a, c.other), c.same) << c.other;
        EXPECT_EQ(plat::SameFile(c.other, a), c.same) << c.other;
    }
    EXPECT_FALSE(plat::SameFile(t.path + "missing", t.path + "missing"));
    EXPECT_TRUE(plat::SameFile(t.path + "sub", t.path + "sub/"));   // folders too
}

TEST(PlatFiles, AtomicWriteKeepsOldFileOnFailure)
{
    TempDir t;
    const std::string target = t.path + "doc.xml";
    plat::AtomicWriteFile(target, "old");
    ::chmod(target.c_str(), 0640);
    plat::AtomicWriteFile(target, "new content");
    EXPECT_EQ(plat::ReadFileBytes(target), "new content");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);   // mode of the replaced file kept

    // A folder standing where the file should go, and a missing folder: both fail, nothing else changes.
    ASSERT_TRUE(plat::ForceDirectories(t.path + "dir.xml"));
    plat::AtomicWriteFile(t.path + "dir.xml/inner", "keep");
    try {
        plat::AtomicWriteFile(t.path + "dir.xml", "x");
        ADD_FAILURE() << "no error";
    } catch (const plat::EFCreateError& e) {
        EXPECT_NE(std::string(e.what()).find("Impossible de créer le fichier \"" + t.path + "dir.xml\""),
                  std::string::npos);
    }
    EXPECT_EQ(plat::ReadFileBytes(t.path + "dir.xml/inner"), "keep");
    EXPECT_THROW(plat::AtomicWriteFile(t.path + "missing/doc.xml", "x"), plat::EFCreateError);
    // No temporary file left behind.
    EXPECT_EQ(plat::FindFiles(t.path, "*", plat::fkAll), (std::vector<std::string>{"dir.xml", "doc.xml"}));
    EXPECT_EQ(plat::ReadFileBytes(target), "new content");

    // Writing through a link keeps the link.
    ASSERT_EQ(::symlink(target.c_str(), (t.path + "link.xml").c_str()), 0);
    plat::AtomicWriteFile(t.path + "link.xml", "via link");
    struct stat lst;
    ASSERT_EQ(::lstat((t.path + "link.xml").c_str(), &lst), 0);
    EXPECT_TRUE(S_ISLNK(lst.st_mode));
    EXPECT_EQ(plat::ReadFileBytes(target), "via link");
}

// A working file is replaced as a durable write replaces a file (whole, the mode of the replaced file kept, the
// old file kept on failure, no temporary file left, a link written through), without any sync; the durable
// write syncs the file and then its folder.
TEST(PlatFiles, WorkingFilesReplacedWithoutSync)
{
    struct Form {
        const char* name;
        void (*write)(const std::string&, std::string_view);
        std::uint64_t syncs;   // per write
    };
    const Form forms[] = {{"durable", plat::AtomicWriteFile, 2}, {"working", plat::AtomicWriteFileNoSync, 0}};
    for (const Form& f : forms) {
        TempDir t;
        const std::string target = t.path + "Moteur.inp";
        const std::uint64_t before = plat::FileSyncCount();
        f.write(target, "ancien");
        ::chmod(target.c_str(), 0640);
        f.write(target, "nouveau texte");
        EXPECT_EQ(plat::FileSyncCount() - before, 2 * f.syncs) << f.name;
        EXPECT_EQ(plat::ReadFileBytes(target), "nouveau texte") << f.name;
        struct stat st;
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u) << f.name;
        ASSERT_TRUE(plat::ForceDirectories(t.path + "dossier.inp"));
        EXPECT_THROW(f.write(t.path + "dossier.inp", "x"), plat::EFCreateError) << f.name;
        EXPECT_THROW(f.write(t.path + "absent/Moteur.inp", "x"), plat::EFCreateError) << f.name;
        ASSERT_EQ(::symlink(target.c_str(), (t.path + "lien.inp").c_str()), 0);
        f.write(t.path + "lien.inp", "par le lien");
        EXPECT_EQ(plat::ReadFileBytes(target), "par le lien") << f.name;
        EXPECT_EQ(plat::FindFiles(t.path, "*", plat::fkAll),
                  (std::vector<std::string>{"Moteur.inp", "dossier.inp", "lien.inp"}))
            << f.name;
    }

    // A working copy keeps the source's mode (a program stays executable) and replaces any target, unsynced.
    TempDir t;
    const std::string program = t.path + "doesim";
    plat::AtomicWriteFile(program, "#!/bin/sh\n");
    ::chmod(program.c_str(), 0755);
    plat::AtomicWriteFile(t.path + "copie", "ancienne");
    const std::uint64_t before = plat::FileSyncCount();
    EXPECT_TRUE(plat::CopyFileNoSync(program, t.path + "copie"));
    EXPECT_EQ(plat::FileSyncCount(), before);
    EXPECT_EQ(plat::ReadFileBytes(t.path + "copie"), "#!/bin/sh\n");
    struct stat st;
    ASSERT_EQ(::stat((t.path + "copie").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_FALSE(plat::CopyFileNoSync(t.path + "absent", t.path + "autre"));
    EXPECT_FALSE(plat::FileExists(t.path + "autre"));
}

// A content made in parts lands whole, in order; one that raises part-way leaves the old file as it was and
// no temporary file, and its error reaches the caller unchanged.
TEST(PlatFiles, AtomicWriteOfContentInParts)
{
    TempDir t;
    const std::string target = t.path + "doc.xml";
    plat::AtomicWriteFile(target, "old");
    const plat::TFileContent parts = [](const plat::TFileWriter& write) {
        for (const char* part : {"<a>", "", "texte é", "</a>"}) write(part);
    };
    EXPECT_TRUE(plat::AtomicWriteFileHeld(target, parts).Valid());
    EXPECT_EQ(plat::ReadFileBytes(target), "<a>texte é</a>");
    const plat::TFileContent failing = [](const plat::TFileWriter& write) {
        write("<b>");
        throw plat::EArgumentError("contenu refusé");
    };
    EXPECT_THROW(plat::AtomicWriteFileHeld(target, failing), plat::EArgumentError);
    EXPECT_EQ(plat::ReadFileBytes(target), "<a>texte é</a>");
    EXPECT_EQ(plat::FindFiles(t.path, "*", plat::fkAll), (std::vector<std::string>{"doc.xml"}));
    // Not over an existing file when told so: nothing written, no handle.
    EXPECT_FALSE(plat::AtomicWriteFileHeld(target, parts, false).Valid());
}

namespace {

// Whether another open file (as another process would have) could take the file's exclusive lock now.
bool FreeToLock(const std::string& name)
{
    const plat::TFileHandle fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    return fd.Valid() && ::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0;
}

}   // namespace

// A save that was killed leaves its temporary file beside the target; the next write of that target removes
// the ones that nobody holds and leaves a write still running (it holds its file) and other names alone.
TEST(PlatFiles, AtomicWriteRemovesTemporaryFilesOfKilledWrites)
{
    TempDir t;
    const std::string target = t.path + "Projet.xjicc";
    plat::AtomicWriteFile(target, "v1");
    const std::vector<std::string> stale = {".Projet.xjicc.a1B2c3", ".Projet.xjicc.ZZZZZZ"};
    for (const std::string& n : stale) plat::AtomicWriteFile(t.path + n, "à moitié écrit");
    const std::string running = ".Projet.xjicc.Run123";
    plat::AtomicWriteFile(t.path + running, "en cours");
    plat::TFileHandle writer(::open((t.path + running).c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(writer.Get(), LOCK_EX | LOCK_NB), 0);
    const std::vector<std::string> others = {".Projet.xjicc.abc", ".Autre.xjicc.a1B2c3", ".Projet.xjicc.a1B2c3d",
                                             "Projet.xjicc.a1B2c3"};
    for (const std::string& n : others) plat::AtomicWriteFile(t.path + n, "autre");
    ASSERT_EQ(::symlink(target.c_str(), (t.path + ".Projet.xjicc.Lien00").c_str()), 0);   // not a file: kept

    plat::AtomicWriteFile(target, "v2");
    EXPECT_EQ(plat::ReadFileBytes(target), "v2");
    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {".Projet.xjicc.Lien00", running, "Projet.xjicc"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(plat::FindFiles(t.path, "*", plat::fkAll), expected);
    // Once the running write is gone, its leftover goes at the next write; none accumulate.
    writer.Reset();
    for (int i = 0; i < 3; ++i) plat::AtomicWriteFile(target, "v" + std::to_string(3 + i));
    expected.erase(std::find(expected.begin(), expected.end(), running));
    EXPECT_EQ(plat::FindFiles(t.path, "*", plat::fkAll), expected);
}

TEST(PlatFiles, AtomicWriteHeldHandsBackTheNewFileLocked)
{
    TempDir t;
    const std::string target = t.path + "tenu.xml";
    {
        plat::TFileHandle held = plat::AtomicWriteFileHeld(target, "premier");
        ASSERT_TRUE(held.Valid());
        EXPECT_FALSE(FreeToLock(target));
        EXPECT_EQ(plat::ReadAllFrom(held.Get(), target), "premier");
        // Written anew: the new file comes locked as well.
        plat::TFileHandle next = plat::AtomicWriteFileHeld(target, "second");
        held = std::move(next);
        EXPECT_FALSE(FreeToLock(target));
        EXPECT_EQ(plat::ReadAllFrom(held.Get(), target), "second");
    }
    EXPECT_TRUE(FreeToLock(target));
    // Without replacing, an existing target stays as it was and nothing is held.
    EXPECT_FALSE(plat::AtomicWriteFileHeld(target, "troisième", false).Valid());
    EXPECT_EQ(plat::ReadFileBytes(target), "second");
    EXPECT_TRUE(plat::AtomicWriteFileHeld(t.path + "neuf.xml", "neuf", false).Valid());
    EXPECT_EQ(plat::ReadFileBytes(t.path + "neuf.xml"), "neuf");
    EXPECT_EQ(plat::FindFiles(t.path, "*", plat::fkAll), (std::vector<std::string>{"neuf.xml", "tenu.xml"}));
}

// A large file's buffer takes another way (asked for huge pages before it is filled): every byte comes back,
// at every size about the page boundaries and the read's chunks, from every reader.
TEST(PlatFiles, LargeFilesReadWhole)
{
    TempDir t;
    for (const std::size_t size : {std::size_t(4) << 20, (std::size_t(9) << 20) + 4097, (std::size_t(6) << 20) - 1}) {
        std::string bytes(size, '\0');
        std::uint32_t x = 2463534242u + std::uint32_t(size);
        for (char& c : bytes) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = char(x);
        }
        const std::string f = t.path + "grand" + std::to_string(size) + ".bin";
        plat::AtomicWriteFile(f, bytes);
        EXPECT_TRUE(plat::ReadFileBytes(f) == bytes) << size;
        EXPECT_TRUE(plat::ReadFileBytesInside(t.path, f) == bytes) << size;
        EXPECT_TRUE(plat::ReadRegularFileBytes(f, size) == bytes) << size;
        plat::TFileHandle fd(::open(f.c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(fd.Valid());
        ASSERT_EQ(::lseek(fd.Get(), 1000, SEEK_SET), 1000);   // read from the start whatever the position
        EXPECT_TRUE(plat::ReadAllFrom(fd.Get(), f) == bytes) << size;
    }
}

// An open file read from its start up to a limit: its first bytes, or all of it when it is shorter.
TEST(PlatFiles, ReadFromAnOpenFileStopsAtItsLimit)
{
    TempDir t;
    const std::string bytes = std::string(70000, 'a') + "fin";   // past one chunk of the read
    const std::string f = t.path + "borne.bin";
    plat::AtomicWriteFile(f, bytes);
    plat::TFileHandle fd(::open(f.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(fd.Valid());
    for (const std::size_t limit : {std::size_t(0), std::size_t(17), std::size_t(65536), std::size_t(65537),
                                    bytes.size() - 1, bytes.size(), bytes.size() + 1}) {
        EXPECT_TRUE(plat::ReadAllFrom(fd.Get(), f, limit) == bytes.substr(0, limit)) << limit;
    }
}

// A read the system refuses once the file is open (here the process's own memory at address 0, which is not
// mapped: EIO, as from a failing disk) is a file error that says the system's error number.
TEST(PlatFiles, AReadTheSystemRefusesSaysItsErrorNumber)
{
    plat::TFileHandle fd(::open("/proc/self/mem", O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(fd.Valid());
    for (const std::size_t limit : {std::size_t(17), SIZE_MAX}) {
        try {
            plat::ReadAllFrom(fd.Get(), "mémoire", limit);
            ADD_FAILURE() << "read " << limit;
        } catch (const plat::EFReadError& e) {
            EXPECT_EQ(e.Error(), EIO);
            EXPECT_NE(std::string(e.what()).find("Impossible de lire le fichier \"mémoire\"."), std::string::npos)
                << e.what();
        }
    }
}

TEST(PlatFiles, ReadInsideAFolderRefusesLinksThatLeaveIt)
{
    TempDir outside, t;
    plat::AtomicWriteFile(outside.path + "secret.txt", "secret");
    ASSERT_TRUE(plat::ForceDirectories(t.path + "res/sous"));
    plat::AtomicWriteFile(t.path + "res/sous/a.txt", "a");
    const std::string res = t.path + "res/";
    ASSERT_EQ(::symlink((outside.path + "secret.txt").c_str(), (res + "fuite.txt").c_str()), 0);
    ASSERT_EQ(::symlink(outside.path.c_str(), (res + "dehors").c_str()), 0);
    ASSERT_EQ(::symlink("sous/a.txt", (res + "alias.txt").c_str()), 0);
    ASSERT_EQ(::mkfifo((res + "tube").c_str(), 0600), 0);

    EXPECT_EQ(plat::ReadFileBytesInside(res, res + "sous/a.txt"), "a");
    EXPECT_EQ(plat::ReadFileBytesInside(res, res + "alias.txt"), "a");
    EXPECT_EQ(plat::ReadFileBytesInside(t.path + "./res", res + "../res/sous/a.txt"), "a");
    for (const char* name : {"fuite.txt", "dehors/secret.txt", "../res/../../", "tube", "absent.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(plat::ReadFileBytesInside(res, res + name), plat::EFOpenError);   // and never blocks
    }
}

TEST(PlatFiles, DeleteTreeNeverFollowsLinks)
{
    TempDir outside;
    TempDir t;
    plat::AtomicWriteFile(outside.path + "precious.txt", "keep");
    ASSERT_TRUE(plat::ForceDirectories(t.path + "tree/sub"));
    plat::AtomicWriteFile(t.path + "tree/sub/f.txt", "x");
    plat::AtomicWriteFile(t.path + "tree/.hidden", "x");
    ASSERT_EQ(::symlink(plat::ExcludeTrailingPathDelimiter(outside.path).c_str(), (t.path + "tree/sub/link").c_str()),
              0);
    ASSERT_EQ(::symlink((outside.path + "precious.txt").c_str(), (t.path + "tree/filelink").c_str()), 0);

    EXPECT_TRUE(plat::DeleteTree(t.path + "tree/"));
    EXPECT_FALSE(plat::DirectoryExists(t.path + "tree"));
    EXPECT_EQ(plat::ReadFileBytes(outside.path + "precious.txt"), "keep");

    // A link given as the root is removed itself.
    ASSERT_EQ(::symlink(plat::ExcludeTrailingPathDelimiter(outside.path).c_str(), (t.path + "root").c_str()), 0);
    EXPECT_TRUE(plat::DeleteTree(t.path + "root"));
    EXPECT_TRUE(plat::FileExists(outside.path + "precious.txt"));
    EXPECT_TRUE(plat::DeleteTree(t.path + "never-there"));
}

TEST(PlatFiles, TempNamesAreUnique)
{
    TempDir t;
    std::string a = plat::CreateUniqueTempFile("x", ".tmp", t.path);
    std::string b = plat::CreateUniqueTempFile("x", ".tmp", t.path);
    EXPECT_NE(a, b);
    EXPECT_TRUE(plat::FileExists(a));
    EXPECT_EQ(plat::ExtractFileExt(a), ".tmp");
    EXPECT_EQ(plat::ExtractFilePath(a), t.path);
    std::string d = plat::CreateUniqueTempFolder("y", t.path);
    EXPECT_TRUE(plat::DirectoryExists(d));
    EXPECT_EQ(d.back(), '/');
    EXPECT_EQ(plat::TempFolder().back(), '/');
}

TEST(PlatFiles, FileAgeRoundTripsLocalTime)
{
    TempDir t;
    const std::string f = t.path + "dated.txt";
    plat::AtomicWriteFile(f, "x");
    const char* oldTz = std::getenv("TZ");
    std::string saved = oldTz ? oldTz : "";
    ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    ::tzset();
    // 2013-04-30 14:05:09.123 local
    const plat::TDateTime dt = 41394.0 + (14 * 3600 + 5 * 60 + 9.123) / 86400.0;
    ASSERT_TRUE(plat::FileSetDate(f, dt));
    plat::TDateTime back = 0;
    ASSERT_TRUE(plat::FileAge(f, back));
    EXPECT_NEAR(back, dt, 1e-8);
    struct stat st;
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1367345109);   // 18:05:09 UTC (daylight time, UTC-4)
    EXPECT_FALSE(plat::FileAge(t.path + "none", back));
    EXPECT_EQ(plat::FileDate(t.path + "none"), 0.0);
    if (oldTz)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(PlatFiles, ProgramAndSystemNames)
{
    EXPECT_EQ(plat::ExtractFileName(plat::GetAppFileName()), "test_platform");
    EXPECT_EQ(plat::GetAppFolder(), plat::ExtractFilePath(plat::GetAppFileName()));
    EXPECT_FALSE(plat::GetCurrentUserName().empty());
    EXPECT_FALSE(plat::GetHostName().empty());
}

TEST(PlatFiles, FileTimesReadAndSetAccessAndModification)
{
    constexpr std::int64_t Second = 10000000;
    // 2024-03-05 12:00:00 UTC and 2023-11-14 08:30:00 UTC as file times.
    constexpr std::int64_t Access = (1709640000LL + 11644473600LL) * Second;
    constexpr std::int64_t Write = (1699950600LL + 11644473600LL) * Second + 1234567;
    TempDir dir;
    const std::string f = dir.path + "a.bin";
    plat::AtomicWriteFile(f, "abc");
    ASSERT_TRUE(plat::SetFileTimes(f, Access, Write));
    plat::TFileTimes t;
    ASSERT_TRUE(plat::GetFileTimes(f, t));
    EXPECT_EQ(t.LastAccess, Access);
    EXPECT_EQ(t.LastWrite, Write);
    EXPECT_GT(t.Creation, 0);
    EXPECT_FALSE(plat::GetFileTimes(dir.path + "absent", t));
    EXPECT_FALSE(plat::SetFileTimes(dir.path + "absent", Access, Write));

    // The replacing write carries its times before it takes the target's place.
    plat::AtomicWriteFileWithTimes(f, "xyz", Write, Access);
    ASSERT_TRUE(plat::GetFileTimes(f, t));
    EXPECT_EQ(t.LastAccess, Write);
    EXPECT_EQ(t.LastWrite, Access);
    EXPECT_EQ(plat::ReadFileBytes(f), "xyz");
    // Before 1970 too.
    constexpr std::int64_t Old = (11644473600LL - 86400) * Second + 5;
    ASSERT_TRUE(plat::SetFileTimes(f, Old, Old));
    ASSERT_TRUE(plat::GetFileTimes(f, t));
    EXPECT_EQ(t.LastWrite, Old);
    EXPECT_THROW(plat::AtomicWriteFileWithTimes(dir.path + "absent/x", "x", Access, Write), plat::EFCreateError);
}
