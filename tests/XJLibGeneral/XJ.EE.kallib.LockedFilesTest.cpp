#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Unprivileged.h"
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

// Why a lock did or did not take effect, for every kind of name. The unreadable file is tried as a user without
// privileges, for whom its permissions count.
TEST_F(LockedFilesTest, TryLockSaysWhyTheLockDidNotTakeEffect)
{
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    const std::string mine = dir + "mien.xjicc";
    plat::AtomicWriteFile(mine, "<Vocation/>");
    ASSERT_TRUE(LockFile(mine));
    const std::string others = dir + "autre.xjicc";
    plat::AtomicWriteFile(others, "<Vocation/>");
    TXJLockedFiles otherInstance;
    ASSERT_TRUE(otherInstance.LockFile(others));
    const std::string unreadable = dir + "secret.xjicc";
    plat::AtomicWriteFile(unreadable, "<Vocation/>");
    ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
    const std::string pipe = dir + "tube.xjicc";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const std::string folder = dir + "dossier.xjicc";
    ASSERT_TRUE(plat::ForceDirectories(folder));
    const std::string loop = dir + "boucle.xjicc";
    ASSERT_EQ(::symlink(loop.c_str(), loop.c_str()), 0);

    struct Case {
        const char* what;
        std::string name;
        TXJLockOutcome outcome;
        int error;
        bool unprivileged;
    };
    const std::vector<Case> cases = {
        {"free file", file, loLocked, 0, false},
        {"held by this list", mine, loHeldHere, 0, false},
        {"held by another instance", others, loHeldElsewhere, EWOULDBLOCK, false},
        {"missing", dir + "absent.xjicc", loMissing, ENOENT, false},
        {"under a file", mine + "/projet.xjicc", loMissing, ENOTDIR, false},
        {"unreadable", unreadable, loNotReadable, EACCES, true},
        {"named pipe", pipe, loNotRegularFile, EINVAL, false},
        {"folder", folder, loNotRegularFile, EISDIR, false},
        {"device", "/dev/null", loNotRegularFile, EINVAL, false},
        {"link loop", loop, loSystemError, ELOOP, false},
    };
    bool skipped = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Through the process-wide list, so that a name this process holds is seen (a child has its copy).
        const auto check = [&c] {
            const int before = LockedFiles().Count();
            const TXJLockResult r = LockedFiles().TryLockFile(c.name);
            EXPECT_EQ(int(r.Outcome), int(c.outcome));
            EXPECT_EQ(r.Error, c.error);
            EXPECT_EQ(r.Locked(), c.outcome == loLocked);
            EXPECT_EQ(r.InUse(), c.outcome == loHeldHere || c.outcome == loHeldElsewhere);
            EXPECT_EQ(LockedFiles().Count(), before + (c.outcome == loLocked ? 1 : 0));
        };
        skipped = !RunPrivilegedOrNot(c.unprivileged, check) || skipped;
    }
    EXPECT_TRUE(LockedFiles().IsHeld(file));
    EXPECT_FALSE(LockedFiles().IsHeld(others));
    if (skipped) GTEST_SKIP() << UnprivilegedSkipped;
}

// A folder put in the file's place between the check that the name is a file and the open is no file either,
// never a failure of the system: the names are swapped over and over while the file is locked again and again.
TEST_F(LockedFilesTest, AFolderSwappedInDuringTheLockIsNoFile)
{
    const std::string folder = dir + "dossier";
    ASSERT_TRUE(plat::ForceDirectories(folder));
    const plat::TDebugSink previous = plat::SetDebugSink([](const std::string&) {});   // every refusal is expected
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop) ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE);
    });
    std::vector<TXJLockResult> odd;
    int asFolder = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < end && odd.size() < 5) {
        const TXJLockResult r = LockedFiles().TryLockFile(file);
        if (r.Outcome == loNotRegularFile) ++asFolder;
        // Another instance saving over and over is what a name replaced three times in a row looks like.
        if (r.Outcome != loLocked && r.Outcome != loNotRegularFile && r.Outcome != loHeldElsewhere) odd.push_back(r);
        if (r.Locked()) UnlockFile(file);
    }
    stop = true;
    swapper.join();
    plat::SetDebugSink(previous);
    for (const TXJLockResult& r : odd) ADD_FAILURE() << "outcome " << int(r.Outcome) << ", error " << r.Error;
    EXPECT_GT(asFolder, 0);
    EXPECT_EQ(LockedFiles().Count(), 0);
}

// A named pipe is never opened: a program waiting to write into it keeps waiting.
TEST_F(LockedFilesTest, LockingANamedPipeDoesNotWakeItsWriter)
{
    const std::string pipe = dir + "tube.xjicc";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        const int fd = ::open(pipe.c_str(), O_WRONLY);   // blocks until the pipe has a reader
        _exit(fd >= 0 ? 0 : 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(int(LockedFiles().TryLockFile(pipe).Outcome), int(loNotRegularFile));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    const bool woken = ::waitpid(writer, &status, WNOHANG) == writer;
    EXPECT_FALSE(woken) << "the writer was woken";
    if (woken) return;
    // A reader of our own lets the writer go.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(::waitpid(writer, &status, 0), writer);
    ::close(reader);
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
