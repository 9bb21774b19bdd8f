// The command line as the user meant it: a relative name is taken from the folder the program was started in,
// even once the program has moved to its own folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Brel.App.h"
#include "Brel.Debug.h"
#include "Brel.ProgramInfo.h"
#include "FrameTestInstall.h"
#include "Plat.Files.h"
#include "TempDir.h"

namespace {

// An application object that never looks for an update.
class TQuietApp : public TBrelApplication {
public:
    void DoUpdate() override {}
};

// The program started in Start (a project, a sub-folder, a file whose name begins with "-", a log folder),
// then moved to Elsewhere, which holds files of the same names as traps.
class ProgramStartFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FWasIn = std::filesystem::current_path();
        for (const char* name : {"projet.xjicc", "sous/b.xjicc", "-tiret.xjicc", "journaux/"}) {
            plat::ForceDirectories(plat::ExtractFilePath(Start / name));
            if (!plat::IsPathDelimiter(std::string(name).back())) plat::AtomicWriteFile(Start / name, "x");
        }
        plat::AtomicWriteFile(Elsewhere / "ailleurs.xjicc", "x");
        plat::ForceDirectories(Elsewhere / "journaux");
    }
    void TearDown() override { std::filesystem::current_path(FWasIn); }

    // main's way: the arguments recorded in the start folder, then the move to the program's folder.
    void StartIn(const std::vector<std::string>& Args)
    {
        ASSERT_EQ(::chdir(Start.Path().c_str()), 0);
        StartPath = plat::IncludeTrailingPathDelimiter(std::filesystem::current_path().string());
        std::vector<const char*> argv = {"mor"};
        for (const std::string& a : Args) argv.push_back(a.c_str());
        SetProgramArguments(int(argv.size()), argv.data());
        ASSERT_EQ(::chdir(Elsewhere.Path().c_str()), 0);
    }

    TempDir Start{"depart"};
    TempDir Elsewhere{"ailleurs"};
    std::string StartPath;   // the start folder as the system names it, with trailing "/"

private:
    std::filesystem::path FWasIn;
};

TEST_F(ProgramStartFolderTest, ARelativeNameIsTakenFromTheStartFolder)
{
    TFrameTestInstall inst;
    StartIn({"projet.xjicc", "/CAQ"});
    EXPECT_EQ(StartFolder(), StartPath);
    EXPECT_EQ(ProgramArguments(), (std::vector<std::string>{"projet.xjicc", "/CAQ"}));   // kept as given
    struct Case {
        std::string Given;
        std::string Meant;
    };
    const Case cases[] = {
        {"projet.xjicc", StartPath + "projet.xjicc"},
        {"./sous/b.xjicc", StartPath + "sous/b.xjicc"},
        {"sous/../projet.xjicc", StartPath + "sous/../projet.xjicc"},
        {"ailleurs.xjicc", StartPath + "ailleurs.xjicc"},   // missing there: not the current folder's file
        {"-tiret.xjicc", StartPath + "-tiret.xjicc"},
        {Start / "projet.xjicc", Start / "projet.xjicc"},
        {"/CAQ", "/CAQ"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ArgumentPath(c.Given), c.Meant) << c.Given;
    EXPECT_TRUE(plat::FileExists(ArgumentPath("projet.xjicc")));
    EXPECT_FALSE(plat::FileExists(ArgumentPath("ailleurs.xjicc")));

    // What names a file or folder of the start folder is a path, not a switch; the current folder's are not.
    EXPECT_TRUE(IsPathArgument("-tiret.xjicc"));
    EXPECT_TRUE(IsPathArgument("sous"));
    EXPECT_FALSE(IsPathArgument("ailleurs.xjicc"));
    EXPECT_FALSE(IsPathArgument("-CAQ"));
}

TEST_F(ProgramStartFolderTest, WithoutAStartFolderNamesStayAsGiven)
{
    TFrameTestInstall inst({"projet.xjicc"});
    SetStartFolder(std::string());
    EXPECT_EQ(StartFolder(), "");
    EXPECT_EQ(ArgumentPath("projet.xjicc"), "projet.xjicc");
    SetStartFolder(Start.Path().substr(0, Start.Path().size() - 1));   // the trailing "/" is added
    EXPECT_EQ(ArgumentPath("projet.xjicc"), Start / "projet.xjicc");
}

TEST_F(ProgramStartFolderTest, SwitchesAndTheDebugFolderAreReadFromTheStartFolder)
{
    TFrameTestInstall inst;
    StartIn({"-tiret.xjicc", "/BDPATH:journaux", "-VersionEducationnelle"});
    TQuietApp app;
    app.Create();
    EXPECT_FALSE(app.ParamOptions().GetSwitchState("tiret.xjicc", false));
    EXPECT_TRUE(app.ParamOptions().GetSwitchState("VersionEducationnelle", false));
    // The log goes to the start folder's "journaux", not to the current folder's.
    TBrelDebugInfo info;
    EXPECT_TRUE(info.Active());
    EXPECT_EQ(info.Folder(), StartPath + "journaux/");
    EXPECT_TRUE(inst.UI.Dialogs.empty());
}

}   // namespace
