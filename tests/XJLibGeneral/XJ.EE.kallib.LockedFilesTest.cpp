#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "XJ.EE.kallib.LockedFiles.h"

namespace {

class LockedFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = plat::CreateUniqueTempFolder("locks");
        file = dir + "projet.xjicc";
        plat::AtomicWriteFile(file, "<Vocation/>");
        InitializeLockedFiles();
    }
    void TearDown() override
    {
        FinalizeLockedFiles();
        plat::DeleteTree(dir);
    }
    // What another instance of the application sees: runs in a child process, answers its exit code.
    static int InChild(bool (*probe)(const std::string&), const std::string& name)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            _exit(probe(name) ? 1 : 0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static bool ChildLocks(const std::string& n)
    {
        TXJLockedFiles l;
        return l.LockFile(n);
    }
    static bool ChildSeesLocked(const std::string& n)
    {
        TXJLockedFiles l;
        return l.IsFileLocked(n);
    }

    std::string dir, file;
};

TEST_F(LockedFilesTest, LockTwiceUnlockOnce)
{
    EXPECT_TRUE(LockFile(file));
    EXPECT_FALSE(LockFile(file));
    EXPECT_EQ(LockedFiles().Count(), 1);
    EXPECT_TRUE(IsFileLocked(file));
    EXPECT_TRUE(UnlockFile(file));
    EXPECT_FALSE(UnlockFile(file));
    EXPECT_EQ(LockedFiles().Count(), 0);
    EXPECT_FALSE(IsFileLocked(file));
}

TEST_F(LockedFilesTest, AnotherInstanceSeesTheLockAndCannotTakeIt)
{
    EXPECT_EQ(InChild(ChildSeesLocked, file), 0);
    ASSERT_TRUE(LockFile(file));
    EXPECT_EQ(InChild(ChildSeesLocked, file), 1);
    EXPECT_EQ(InChild(ChildLocks, file), 0);
    // A second list in this process opens its own file description: the same conflict.
    TXJLockedFiles second;
    EXPECT_FALSE(second.LockFile(file));
    EXPECT_EQ(second.Count(), 0);   // a lock that did not take effect is not recorded
    EXPECT_TRUE(second.IsFileLocked(file));
    ASSERT_TRUE(UnlockFile(file));
    EXPECT_EQ(InChild(ChildLocks, file), 1);
    EXPECT_TRUE(second.LockFile(file));
    EXPECT_TRUE(IsFileLocked(file));
    EXPECT_FALSE(LockFile(file));
}

TEST_F(LockedFilesTest, ProbeAnswersForMissingHeldAndOtherNames)
{
    EXPECT_TRUE(IsFileLocked(dir + "absent.xjicc"));
    EXPECT_TRUE(IsFileLocked(dir));   // a folder is no file
    EXPECT_FALSE(LockFile(dir + "absent.xjicc"));
    EXPECT_EQ(LockedFiles().Count(), 0);
    // A held name answers from the list, without the disk: even once the file is gone.
    ASSERT_TRUE(LockFile(file));
    ASSERT_TRUE(plat::DeleteFile(file));
    EXPECT_TRUE(IsFileLocked(file));
    EXPECT_TRUE(UnlockFile(file));
}

TEST_F(LockedFilesTest, NamesCompareExactly)
{
    ASSERT_TRUE(LockFile(file));
    const std::string otherSpelling = dir + "./projet.xjicc";
    EXPECT_FALSE(LockedFiles().IsHeld(otherSpelling));
    EXPECT_FALSE(LockedFiles().IsHeld(dir + "PROJET.XJICC"));
    // Another spelling is another name, but the file itself is still held.
    EXPECT_FALSE(LockFile(otherSpelling));
    EXPECT_TRUE(IsFileLocked(otherSpelling));
    EXPECT_FALSE(UnlockFile(otherSpelling));
    EXPECT_TRUE(LockedFiles().IsHeld(file));
}

TEST_F(LockedFilesTest, EndOfTheListReleasesEveryFile)
{
    const std::string second = dir + "second.xjicc";
    plat::AtomicWriteFile(second, "<Vocation/>");
    {
        TXJLockedFiles list;
        ASSERT_TRUE(list.LockFile(file));
        ASSERT_TRUE(list.LockFile(second));
        EXPECT_EQ(InChild(ChildSeesLocked, second), 1);
    }
    EXPECT_EQ(InChild(ChildSeesLocked, file), 0);
    EXPECT_EQ(InChild(ChildSeesLocked, second), 0);
    // The process-wide list at shut-down.
    ASSERT_TRUE(LockFile(file));
    FinalizeLockedFiles();
    EXPECT_EQ(InChild(ChildLocks, file), 1);
}

// A file that nobody may write (its permissions; the same path serves a read-only file system) is held
// through a read-only handle: it opens and reads, another instance sees it held, and it is not written over.
TEST_F(LockedFilesTest, ReadOnlyFilesAreHeldButNotWritten)
{
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    ASSERT_TRUE(LockFile(file));
    EXPECT_TRUE(LockedFiles().IsHeldReadOnly(file));
    EXPECT_EQ(InChild(ChildSeesLocked, file), 1);
    EXPECT_EQ(InChild(ChildLocks, file), 0);
    EXPECT_EQ(LockedFiles().ReadHeldFile(file), "<Vocation/>");
    try {
        LockedFiles().WriteHeldFile(file, "<Autre/>");
        ADD_FAILURE() << "written over a read-only file";
    } catch (const EXJFileReadOnlyError& e) {
        EXPECT_NE(std::string(e.what()).find("est en lecture seule"), std::string::npos) << e.what();
    }
    EXPECT_EQ(plat::ReadFileBytes(file), "<Vocation/>");
    EXPECT_TRUE(TXJLockedFiles::IsLockedOnDisk(file));
    // Another name of a read-only file is refused the same way.
    ASSERT_TRUE(UnlockFile(file));
    EXPECT_THROW(LockedFiles().WriteAndHoldFile(file, "<Autre/>"), EXJFileReadOnlyError);
    EXPECT_EQ(plat::ReadFileBytes(file), "<Vocation/>");
    EXPECT_EQ(LockedFiles().Count(), 0);
}

// A held file written anew stays locked the whole time: another instance that tries again and again to take
// it while it is saved over and over never gets it.
TEST_F(LockedFilesTest, WritingAHeldFileNeverLetsItGo)
{
    ASSERT_TRUE(LockFile(file));
    const std::string stop = dir + "stop";
    const pid_t pid = ::fork();
    if (pid == 0) {
        plat::SetDebugSink([](const std::string&) {});   // every refusal is expected here
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!plat::FileExists(stop) && std::chrono::steady_clock::now() < end) {
            TXJLockedFiles other;
            if (other.LockFile(file)) _exit(1);
        }
        _exit(0);
    }
    for (int i = 0; i < 200; ++i) LockedFiles().WriteHeldFile(file, "<Vocation n=\"" + std::to_string(i) + "\"/>");
    plat::AtomicWriteFile(stop, "");
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another instance took the file during a save";
    EXPECT_EQ(LockedFiles().ReadHeldFile(file), "<Vocation n=\"199\"/>");
    EXPECT_EQ(InChild(ChildSeesLocked, file), 1);
    EXPECT_EQ(LockedFiles().Count(), 1);
}

TEST_F(LockedFilesTest, WriteAndHoldCreatesOrTakesOverOnlyAFreeFile)
{
    // A new file comes held; an existing free one is replaced and held.
    const std::string fresh = dir + "neuf.xjicc";
    LockedFiles().WriteAndHoldFile(fresh, "neuf");
    EXPECT_TRUE(LockedFiles().IsHeld(fresh));
    EXPECT_EQ(InChild(ChildSeesLocked, fresh), 1);
    LockedFiles().WriteAndHoldFile(file, "remplacé");
    EXPECT_EQ(LockedFiles().ReadHeldFile(file), "remplacé");
    EXPECT_EQ(InChild(ChildSeesLocked, file), 1);
    // Held by another instance: refused, the file unchanged; a folder or a missing folder: a write error.
    const std::string others = dir + "autre.xjicc";
    plat::AtomicWriteFile(others, "à l'autre");
    TXJLockedFiles otherInstance;
    ASSERT_TRUE(otherInstance.LockFile(others));
    EXPECT_THROW(LockedFiles().WriteAndHoldFile(others, "à moi"), EXJFileLockedError);
    EXPECT_EQ(plat::ReadFileBytes(others), "à l'autre");
    ASSERT_TRUE(plat::ForceDirectories(dir + "dossier"));
    EXPECT_THROW(LockedFiles().WriteAndHoldFile(dir + "dossier", "x"), plat::EFCreateError);
    EXPECT_THROW(LockedFiles().WriteAndHoldFile(dir + "absent/x.xjicc", "x"), plat::EFCreateError);
    EXPECT_EQ(LockedFiles().Count(), 2);
    // Only held names are read through the list.
    EXPECT_THROW(LockedFiles().ReadHeldFile(others), plat::EFOpenError);
    EXPECT_THROW(LockedFiles().WriteHeldFile(others, "x"), plat::EFCreateError);
}

}   // namespace
