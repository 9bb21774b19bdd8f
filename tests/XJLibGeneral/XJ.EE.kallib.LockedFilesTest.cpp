#include <gtest/gtest.h>

#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "Plat.Files.h"
#include "XJ.EE.kallib.LockedFiles.h"

namespace {

class LockedFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = plat::CreateUniqueTempFolder("locks");
        file = dir + "projet.xjicc";
        plat::AtomicWriteFile(file, "<Vocation/>");
        InitializeLockedFiles();
    }
    void TearDown() override {
        FinalizeLockedFiles();
        plat::DeleteTree(dir);
    }
    // What another instance of the application sees: runs in a child process, answers its exit code.
    static int InChild(bool (*probe)(const std::string&), const std::string& name) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            _exit(probe(name) ? 1 : 0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static bool ChildLocks(const std::string& n) { TXJLockedFiles l; return l.LockFile(n); }
    static bool ChildSeesLocked(const std::string& n) { TXJLockedFiles l; return l.IsFileLocked(n); }

    std::string dir, file;
};

TEST_F(LockedFilesTest, LockTwiceUnlockOnce) {
    EXPECT_TRUE(LockFile(file));
    EXPECT_FALSE(LockFile(file));
    EXPECT_EQ(LockedFiles().Count(), 1);
    EXPECT_TRUE(IsFileLocked(file));
    EXPECT_TRUE(UnlockFile(file));
    EXPECT_FALSE(UnlockFile(file));
    EXPECT_EQ(LockedFiles().Count(), 0);
    EXPECT_FALSE(IsFileLocked(file));
}

TEST_F(LockedFilesTest, AnotherInstanceSeesTheLockAndCannotTakeIt) {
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

TEST_F(LockedFilesTest, ProbeAnswersForMissingHeldAndOtherNames) {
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

TEST_F(LockedFilesTest, NamesCompareExactly) {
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

TEST_F(LockedFilesTest, EndOfTheListReleasesEveryFile) {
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

} // namespace
