/*
 * Tests how user folders are resolved. HOME is used without its trailing delimiter, and the
 * account's passwd entry is used when HOME is unset. XDG_CONFIG_HOME counts only if absolute;
 * otherwise HOME/.config is used. Desktop-style folders come from user-dirs.dirs under the config
 * home. The common data folder is the first usable entry of XDG_DATA_DIRS, or /var/tmp. TempHome
 * gives each test a fresh folder, and ScopedEnv sets or unsets a variable for one scope.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "Plat.Files.h"
#include "Plat.UserFolders.h"
#include "ScopedEnv.h"

namespace {

// home is initialised after path because it is declared later; it is path without its trailing
// delimiter, matching the form the folder functions return.
struct TempHome {
    std::string path = plat::CreateUniqueTempFolder("userfolders");
    std::string home = plat::ExcludeTrailingPathDelimiter(path);
    ~TempHome() { plat::DeleteTree(path); }
};

}   // namespace

TEST(PlatUserFolders, HomeAndConfigHome)
{
    TempHome t;
    {
        ScopedEnv h("HOME", t.home + "/");   // the trailing delimiter goes
        ScopedEnv c("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(plat::HomeFolder(), t.home);
        EXPECT_EQ(plat::ConfigHomeFolder(), t.home + "/.config");
        // A later ScopedEnv in the same scope overrides the earlier one, and the variables are
        // restored in reverse order when the scope ends.
        ScopedEnv c2("XDG_CONFIG_HOME", "/srv/cfg/");
        EXPECT_EQ(plat::ConfigHomeFolder(), "/srv/cfg");
        ScopedEnv c3("XDG_CONFIG_HOME", "cfg");   // relative: ignored
        EXPECT_EQ(plat::ConfigHomeFolder(), t.home + "/.config");
    }
    {
        // Without HOME, the account's home folder.
        ScopedEnv h("HOME", std::nullopt);
        const passwd* pw = ::getpwuid(::getuid());
        ASSERT_NE(pw, nullptr);
        EXPECT_EQ(plat::HomeFolder(), plat::ExcludeTrailingPathDelimiter(pw->pw_dir));
    }
}

TEST(PlatUserFolders, UserFolderFromUserDirs)
{
    TempHome t;
    ScopedEnv h("HOME", t.home);
    ScopedEnv c("XDG_CONFIG_HOME", t.home + "/cfg");
    ASSERT_TRUE(plat::ForceDirectories(t.home + "/cfg"));
    ASSERT_TRUE(plat::ForceDirectories(t.home + "/Desktop"));

    struct Case {
        const char* dirs;
        const char* expected;
    };   // expected: "~" stands for the home folder
    // The first absolute value of the exact key wins. Comment lines, relative values, empty values
    // and keys that only share a prefix fall through to the fallback, and $HOME is expanded.
    const std::vector<Case> cases = {
        {nullptr, "~/Desktop"},   // no file: the fallback folder
        {"XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n", "~/Bureau"},
        {"  XDG_DESKTOP_DIR = \"/srv/bureau/\"  \r\n", "/srv/bureau"},   // blanks, CRLF, trailing "/"
        {"XDG_DESKTOP_DIR=$HOME\n", "~"},   // unquoted
        {"# XDG_DESKTOP_DIR=\"/commented\"\nXDG_DOCUMENTS_DIR=\"/docs\"\n", "~/Desktop"},
        {"XDG_DESKTOP_DIR=\"relative/path\"\nXDG_DESKTOP_DIR=\"/second\"\n", "/second"},   // relative: skipped
        {"XDG_DESKTOP_DIRX=\"/other\"\nXDG_DESKTOP_DIR=\"\"\n", "~/Desktop"},
    };
    for (const Case& k : cases) {
        const std::string dirsFile = t.home + "/cfg/user-dirs.dirs";
        // Each case rewrites or deletes the file, so no case depends on the one before; the
        // results show the file is read again on each call.
        if (k.dirs)
            plat::AtomicWriteFile(dirsFile, k.dirs);
        else
            plat::DeleteFile(dirsFile);
        std::string expected = k.expected;
        // "~" in an expected value is replaced by the temp home, so "~/Bureau" becomes home +
        // "/Bureau".
        if (expected[0] == '~') expected = t.home + expected.substr(1);
        EXPECT_EQ(plat::UserFolder("XDG_DESKTOP_DIR", "Desktop"), expected) << (k.dirs ? k.dirs : "(none)");
    }
    // A fallback folder that does not exist gives the home folder.
    EXPECT_EQ(plat::UserFolder("XDG_MUSIC_DIR", "Music"), t.home);
}

TEST(PlatUserFolders, CommonDataFolder)
{
    TempHome t;
    const std::string shared = t.home + "/shared";
    const std::string readOnly = t.home + "/readonly";
    ASSERT_TRUE(plat::ForceDirectories(shared));
    ASSERT_TRUE(plat::ForceDirectories(readOnly));
    // The mode 0555 makes the folder unwritable for ordinary users, which is why the expected
    // answer depends on root.
    ASSERT_EQ(::chmod(readOnly.c_str(), 0555), 0);
    const bool root = ::geteuid() == 0;   // root writes everywhere

    struct Case {
        std::string dirs;
        std::string expected;
    };
    // Relative, missing and empty entries are skipped, as are unwritable ones unless running as
    // root. A trailing "/" is dropped, and /var/tmp is used when no entry qualifies.
    const std::vector<Case> cases = {
        {"relative:" + t.home + "/missing:" + shared + "/", shared},
        {t.home + "/missing", "/var/tmp"},
        {readOnly + ":" + shared, root ? readOnly : shared},
        {"::" + shared, shared},
    };
    for (const Case& k : cases) {
        ScopedEnv d("XDG_DATA_DIRS", k.dirs);
        EXPECT_EQ(plat::CommonDataFolder(), k.expected) << k.dirs;
    }
    ::chmod(readOnly.c_str(), 0755);
}
