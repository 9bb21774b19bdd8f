/*
 * Tests the platform helpers behind TBrelGUID, TBrelOS and TBrelTempFolder: GUID creation, text
 * parsing and formatting, temp and special folder lookup from environment variables, process
 * priority, error text, and temp folders that delete themselves. Environment changes go through
 * ScopedEnv, which restores the variable when its scope ends, and fixtures live in a TempDir.
 * Tests that change process-wide state, such as priority or user id, run in a forked child and
 * report back through its exit status.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "Brel.SystemUtils.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "ScopedEnv.h"
#include "TempDir.h"

TEST(BrelGUID, EmptyAndNew)
{
    const plat::TGUID empty = TBrelGUID::EmptyGuid();
    EXPECT_TRUE(TBrelGUID::IsEmptyGuid(empty));
    EXPECT_EQ(TBrelGUID::ToString(empty), "{00000000-0000-0000-0000-000000000000}");
    EXPECT_EQ(TBrelGUID::ToQuotedString(empty), "'{00000000-0000-0000-0000-000000000000}'");
    // Parsing the all-zero text must give the same value EmptyGuid returns, so formatting and
    // parsing agree on the empty case.
    EXPECT_TRUE(TBrelGUID::EqualGuids(empty, TBrelGUID::FromString("{00000000-0000-0000-0000-000000000000}")));

    const plat::TGUID a = TBrelGUID::NewGuid();
    const plat::TGUID b = TBrelGUID::NewGuid();
    EXPECT_FALSE(TBrelGUID::IsEmptyGuid(a));
    // Two successive NewGuid calls must differ, while a GUID still compares equal to itself.
    EXPECT_FALSE(TBrelGUID::EqualGuids(a, b));
    EXPECT_TRUE(TBrelGUID::EqualGuids(a, a));
}

TEST(BrelGUID, TextForm)
{
    const std::string text = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
    const plat::TGUID g = TBrelGUID::FromString(text);
    EXPECT_EQ(TBrelGUID::ToString(g), text);
    // Lowercase hex digits are accepted on input, and ToString gives them back in capitals.
    EXPECT_EQ(TBrelGUID::ToString(TBrelGUID::FromString("{6f9619ff-8b86-d011-b42d-00c04fc964ff}")), text);
    const std::string s = TBrelGUID::ToString(TBrelGUID::NewGuid());
    // 38 characters: 32 hex digits, 4 hyphens and the two braces.
    EXPECT_EQ(s.size(), 38u);
    EXPECT_EQ(TBrelGUID::ToString(TBrelGUID::FromString(s)), s);
    // Rejected in turn: empty text, no braces, one digit short, and a non-hex 'G'. Each must raise
    // EConvertError.
    for (const char* bad : {"", "6F9619FF-8B86-D011-B42D-00C04FC964FF", "{6F9619FF-8B86-D011-B42D-00C04FC964F}",
                            "{6F9619FF-8B86-D011-B42D-00C04FC964FG}"})
        EXPECT_THROW(TBrelGUID::FromString(bad), plat::EConvertError) << bad;
}

TEST(BrelOS, TempFolder)
{
    TempDir dir;
    {
        // TMPDIR is returned as given, trailing delimiter included. When it is unset, the fallback
        // is "/tmp/".
        ScopedEnv tmp("TMPDIR", dir.Path());
        EXPECT_EQ(TBrelOS::TempFolder(), dir.Path());
    }
    {
        ScopedEnv tmp("TMPDIR", std::nullopt);
        EXPECT_EQ(TBrelOS::TempFolder(), "/tmp/");
    }
}

TEST(BrelOS, NamesAndErrors)
{
    EXPECT_FALSE(TBrelOS::GetCurrentComputerName().empty());
    EXPECT_FALSE(TBrelOS::GetCurrentUserName().empty());
    // PrintLastError reads errno, and the EXPECT macros between calls may change it, so errno is
    // set again just before each call.
    errno = ENOENT;
    EXPECT_FALSE(TBrelOS::PrintLastError().empty());
    errno = ENOENT;
    const std::string a = TBrelOS::PrintLastError();
    errno = EACCES;
    EXPECT_NE(TBrelOS::PrintLastError(), a);
    EXPECT_FALSE(TBrelOS::IsWindows64());
}

TEST(BrelOS, SetProcessPriority)
{
    // In a child, so the test process keeps its own priority.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Runs in the child only. errno is cleared because getpriority can legitimately return -1,
        // and the idle class is expected to give nice value 19. _exit skips the test framework's
        // exit handlers in the child.
        const bool ok = TBrelOS::SetProcessPriority(PPIdle);
        errno = 0;
        const int nice = ::getpriority(PRIO_PROCESS, 0);
        ::_exit(ok && nice == 19 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(BrelOS, SpecialFolders)
{
    TempDir dir;
    // HOME has no trailing delimiter, so the expected paths are built as home + "/name".
    const std::string home = plat::ExcludeTrailingPathDelimiter(dir.Path());
    ScopedEnv h("HOME", home);
    ScopedEnv c("XDG_CONFIG_HOME", std::nullopt);

    // Nothing set up: the XDG defaults, falling back on the home folder for missing user folders.
    EXPECT_EQ(TBrelOS::GetSpecialFolderPath(sfAppData), home + "/.config");
    // With no Documents folder, sfPersonal falls back to the home folder. Once the folder exists,
    // it is returned.
    EXPECT_EQ(TBrelOS::GetSpecialFolderPath(sfPersonal), home);
    EXPECT_EQ(TBrelOS::GetSpecialFolderPath(sfDesktop), home);
    ASSERT_TRUE(plat::ForceDirectories(home + "/Documents"));
    EXPECT_EQ(TBrelOS::GetSpecialFolderPath(sfPersonal), home + "/Documents");

    // user-dirs.dirs names the user folders.
    ASSERT_TRUE(plat::ForceDirectories(home + "/.config"));
    // The comment line is skipped, $HOME is expanded, and the trailing slash of the absolute entry
    // is dropped. The Bureau folder is expected back even though it is never created.
    plat::AtomicWriteFile(home + "/.config/user-dirs.dirs",
                          "# written by hand\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\nXDG_DOCUMENTS_DIR=\"/srv/docs/\"\n");
    EXPECT_EQ(TBrelOS::GetSpecialFolderPath(sfDesktop), home + "/Bureau");
    EXPECT_EQ(TBrelOS::GetSpecialFolderPath(sfPersonal), "/srv/docs");

    // The application-data folder is created, with a trailing delimiter.
    ScopedEnv c2("XDG_CONFIG_HOME", home + "/cfg/");
    // The special-folder form strips the trailing delimiter. GetAppDataPath adds it back and
    // creates the folder.
    EXPECT_EQ(TBrelOS::GetSpecialFolderPath(sfAppData), home + "/cfg");
    EXPECT_EQ(TBrelOS::GetAppDataPath(), home + "/cfg/");
    EXPECT_TRUE(plat::DirectoryExists(home + "/cfg"));
    ScopedEnv c3("XDG_CONFIG_HOME", "relative/path");   // ignored, as the XDG rules say
    EXPECT_EQ(TBrelOS::GetSpecialFolderPath(sfAppData), home + "/.config");
}

TEST(BrelOS, CommonAppData)
{
    TempDir dir;
    const std::string shared = dir.Path() + "shared";
    ASSERT_TRUE(plat::ForceDirectories(shared));
    {
        // Colon-separated list: the relative entry and the missing folder are passed over, and the
        // first existing absolute folder wins with its trailing "/" stripped.
        ScopedEnv d("XDG_DATA_DIRS", "relative:" + dir.Path() + "missing:" + shared + "/");
        EXPECT_EQ(TBrelOS::GetSpecialFolderPath(sfCommonAppData), shared);
        EXPECT_EQ(TBrelOS::GetCommonAppDataPath(), shared + "/");
    }
    {
        ScopedEnv d("XDG_DATA_DIRS", dir.Path() + "missing");
        // No usable entry in XDG_DATA_DIRS gives "/var/tmp".
        EXPECT_EQ(TBrelOS::GetSpecialFolderPath(sfCommonAppData), "/var/tmp");
    }
}

TEST(BrelTempFolder, TwoObjectsTwoFoldersBothGone)
{
    TempDir base;
    std::string p1, p2;
    {
        // One base with a trailing delimiter and one without must both give folders directly under
        // the base.
        auto a = std::make_shared<TBrelTempFolder>(base.Path());
        std::shared_ptr<IBrelTempFolder> b =
            std::make_shared<TBrelTempFolder>(plat::ExcludeTrailingPathDelimiter(base.Path()));
        p1 = a->Path();
        p2 = b->Path();
        EXPECT_NE(p1, p2);
        for (const auto& p : {p1, p2}) {
            EXPECT_EQ(p.rfind(base.Path(), 0), 0u) << p;
            // The extra 39 characters are the 38-character braced GUID plus the closing "/".
            EXPECT_EQ(p.size(), base.Path().size() + 39) << p;   // GUID in braces and "/"
            EXPECT_EQ(p.back(), '/');
            EXPECT_TRUE(plat::DirectoryExists(p));
        }
        ASSERT_TRUE(plat::ForceDirectories(p1 + "sub/deeper"));
        plat::AtomicWriteFile(p1 + "sub/deeper/f.txt", "x");
        plat::AtomicWriteFile(p2 + "g.txt", "y");
        // The folder goes only when its last shared owner does, so resetting a alone must leave it
        // in place.
        std::shared_ptr<IBrelTempFolder> holder = a;   // a second holder keeps the folder
        a.reset();
        EXPECT_TRUE(plat::DirectoryExists(p1));
    }
    // Removal is recursive, taking nested folders and files, while the base folder itself stays.
    EXPECT_FALSE(plat::DirectoryExists(p1));
    EXPECT_FALSE(plat::DirectoryExists(p2));
    EXPECT_TRUE(plat::DirectoryExists(base.Path()));
}

TEST(BrelTempFolder, KeepWhenNotDeleteOnFree)
{
    std::string path;
    {
        TBrelTempFolder f;
        // By default the folder is deleted on destruction and is made under TBrelOS::TempFolder.
        EXPECT_TRUE(f.DeleteOnFree());
        EXPECT_EQ(f.Path().rfind(TBrelOS::TempFolder(), 0), 0u);
        f.SetDeleteOnFree(false);
        path = f.Path();
    }
    EXPECT_TRUE(plat::DirectoryExists(path));
    EXPECT_TRUE(plat::DeleteTree(path));
}

TEST(BrelTempFolder, DeleteExplicitly)
{
    TempDir base;
    TempDir outside;
    plat::AtomicWriteFile(outside.Path() + "keep.txt", "k");
    TBrelTempFolder f(base.Path());
    // A symlink inside the folder points at a folder outside it. Delete must remove the link, not
    // the target's contents.
    ASSERT_EQ(::symlink(outside.Path().c_str(), (f.Path() + "link").c_str()), 0);
    EXPECT_TRUE(f.Delete());
    EXPECT_FALSE(plat::DirectoryExists(f.Path()));
    EXPECT_TRUE(plat::FileExists(outside.Path() + "keep.txt"));   // links are not followed
    // Deleting a folder that is already gone still reports success.
    EXPECT_TRUE(f.Delete());   // already gone
}

TEST(BrelTempFolder, FailedDeleteRaisesButDestructorDoesNot)
{
    // A folder that cannot be emptied: read-only for a user without privileges. Run in a child, which gives
    // up root's privileges when it has them.
    TempDir base;
    // The base is opened to every user so the child can still create the temp folder after
    // dropping privileges.
    ASSERT_EQ(::chmod(base.Path().c_str(), 0777), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Exit code 2 tells the parent that privileges could not be dropped, and the parent then
        // skips the test.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        int code = 0;
        auto f = std::make_unique<TBrelTempFolder>(base.Path());
        plat::AtomicWriteFile(f->Path() + "x.txt", "x");
        // With mode 0500 the folder has no write bit, so x.txt cannot be unlinked and Delete must
        // fail.
        if (::chmod(f->Path().c_str(), 0500) != 0) ::_exit(3);
        try {
            f->Delete();
            // Exit codes: 4 means Delete raised nothing, 5 means the wrong message, 6 means the
            // destructor threw. 0 means all went as expected.
            code = 4;   // no error
        } catch (const plat::EOSError& e) {
            if (e.Message() != "Erreur de suppression de dossier (TBrelTempFolder.Delete : " + f->Path() + " )")
                code = 5;
        }
        try {
            f.reset();
        } catch (...) {
            code = 6;
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot give up privileges";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Restores write access on the leftover folder so TempDir can remove the tree.
    for (const auto& name : plat::FindFiles(base.Path(), "*", plat::fkFolders))
        ::chmod((base.Path() + name).c_str(), 0700);
}
