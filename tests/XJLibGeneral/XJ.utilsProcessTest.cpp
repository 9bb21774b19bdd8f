// Unique codes from the injected clock and random source, and process termination.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Plat.Clock.h"
#include "Plat.DateTime.h"
#include "Plat.Files.h"
#include "Plat.Process.h"
#include "Plat.StringList.h"
#include "XJ.utils.h"

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Puts the injected clock and random source in place for one test.
class XJUtilsUniqueCode : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::SetClock(&FClock);
        plat::SetRandom(&FRandom);
    }
    void TearDown() override
    {
        plat::SetClock(nullptr);
        plat::SetRandom(nullptr);
    }
    void Reseed() { FRandom = plat::SeededRandom(42); }
    plat::FixedClock FClock{plat::EncodeDateTime(2024, 5, 17, 13, 45, 59, 500)};
    plat::SeededRandom FRandom{42};
};

// Dead or a zombie that nobody will wait for: /proc tells.
bool ProcessGone(int pid, int timeoutMs = 5000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        std::string stat;
        try {
            stat = plat::ReadFileBytes("/proc/" + std::to_string(pid) + "/stat");
        } catch (...) {
            return true;
        }
        const std::size_t close = stat.rfind(')');
        if (close != std::string::npos && close + 2 < stat.size() && (stat[close + 2] == 'Z' || stat[close + 2] == 'X'))
            return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::vector<int> WaitForChildren(int pid, std::size_t count)
{
    for (int i = 0; i < 250; ++i) {
        auto children = plat::ChildProcessIds(pid);
        if (children.size() >= count) return children;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
}

}   // namespace

TEST_F(XJUtilsUniqueCode, CodeFromClockAndRandom)
{
    const std::string code = NewUniqueCode(nullptr);
    ASSERT_EQ(code.size(), 10u);
    // 2024-2000 = 24 "O", 5, 17 "H", 13 "D", 45 "j", 59 "x", 500 div 62 = 8, 500 mod 62 = 4.
    EXPECT_EQ(code.substr(0, 8), "O5HDjx84");
    for (char c : code) EXPECT_NE(kAlphabet.find(c), std::string_view::npos) << code;

    // The same clock and seed give the same code: nothing else goes into it.
    Reseed();
    EXPECT_EQ(NewUniqueCode(nullptr), code);

    // Year 2062 wraps to "0".
    FClock.Set(plat::EncodeDateTime(2062, 1, 1, 0, 0, 0, 0));
    EXPECT_EQ(NewUniqueCode(nullptr).substr(0, 8), "01100000");
}

TEST_F(XJUtilsUniqueCode, AvoidsCodesOfTheList)
{
    const std::string first = NewUniqueCode(nullptr);
    Reseed();
    plat::TStringList list;
    list.Add(first);
    const std::string second = NewUniqueCode(&list);
    EXPECT_NE(second, first);
    EXPECT_EQ(second.substr(0, 8), first.substr(0, 8));   // only the random part is drawn again
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(XJUtilsUniqueCode, FreeFlagFreesTheCallersList)
{
    const std::string first = NewUniqueCode(nullptr);
    Reseed();
    auto list = std::make_unique<plat::TStringList>();
    list->Add(first);
    EXPECT_NE(NewUniqueCode(list, false), first);
    ASSERT_TRUE(list);
    Reseed();
    EXPECT_NE(NewUniqueCode(list, true), first);
    EXPECT_FALSE(list);
    std::unique_ptr<plat::TStringList> none;
    EXPECT_EQ(NewUniqueCode(none, true).size(), 10u);
}

TEST(XJUtilsProcess, KillProcess)
{
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        for (;;) ::pause();
    }
    KillProcess(pid);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(XJUtilsProcess, ZeroIsNoProcess)
{
    // 0 would address the caller's own process group: checked in a child leading a group of its own.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::setpgid(0, 0);
        KillProcess(0);
        KillProcessTree(0);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(XJUtilsProcess, KillProcessTreeOfAChildTheCallerForked)
{
    // Not a group leader: the children found in /proc, then the process.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::fork() == 0)
            for (;;) ::pause();
        for (;;) ::pause();
    }
    const auto children = WaitForChildren(pid, 1);
    ASSERT_EQ(children.size(), 1u);
    KillProcessTree(pid);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_TRUE(ProcessGone(children[0]));
}

TEST(XJUtilsProcess, KillProcessTreeOfAPlatformChild)
{
    // The test drives /bin/sh as an ordinary program: a child with a child of its own.
    for (bool byId : {true, false}) {
        plat::TChildProcess p;
        plat::TProcessOptions o;
        o.Args = {"/bin/sh", "-c", "sleep 30 & sleep 30; wait"};
        p.Start(o);
        const auto children = WaitForChildren(p.Pid(), 2);
        ASSERT_EQ(children.size(), 2u);
        if (byId)
            KillProcessTree(p.Pid());
        else
            KillProcessTree(p);
        EXPECT_TRUE(p.WaitFor(5000));
        EXPECT_FALSE(p.Running());
        for (int c : children) EXPECT_TRUE(ProcessGone(c)) << c;
    }
}
