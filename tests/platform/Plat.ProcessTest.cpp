#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Process.h"

using plat::TChildProcess;
using plat::TProcessOptions;

namespace {

TProcessOptions Shell(const std::string& script)
{
    // The test drives /bin/sh as an ordinary program; the code under test never uses a shell.
    TProcessOptions o;
    o.Args = {"/bin/sh", "-c", script};
    o.CaptureOutput = true;
    o.CaptureError = true;
    return o;
}

} // namespace

TEST(PlatProcess, CapturesOutputAndExitCode)
{
    struct Case { std::string script; int code; std::string out, err; };
    const std::vector<Case> cases = {
        {"echo hello", 0, "hello\n", ""},
        {"echo oops >&2; exit 3", 3, "", "oops\n"},
        {"printf 'a b'; printf e >&2; exit 255", 255, "a b", "e"},
        {"kill -TERM $$", 128 + SIGTERM, "", ""},
    };
    for (const auto& c : cases) {
        TChildProcess p;
        p.Start(Shell(c.script));
        ASSERT_TRUE(p.WaitFor(10000)) << c.script;
        EXPECT_EQ(p.ExitCode(), c.code) << c.script;
        EXPECT_EQ(p.StdOut(), c.out) << c.script;
        EXPECT_EQ(p.StdErr(), c.err) << c.script;
        EXPECT_FALSE(p.Running());
    }
}

TEST(PlatProcess, ArgumentsReachTheProgramUnchanged)
{
    TProcessOptions o;
    o.Args = {"printf", "%s|", "a b", "$HOME", "; rm -rf x", "é"};   // found in PATH, no shell expansion
    o.CaptureOutput = true;
    std::string out;
    EXPECT_EQ(plat::RunProcess(o, 10000, &out), 0);
    EXPECT_EQ(out, "a b|$HOME|; rm -rf x|é|");
}

TEST(PlatProcess, WorkingFolderEnvironmentAndMergedOutput)
{
    const std::string folder = plat::CreateUniqueTempFolder("proctest");
    TProcessOptions o = Shell("pwd; echo \"$MOR_TEST_VAR\"; echo err >&2");
    o.WorkingFolder = folder;
    o.Environment = {"MOR_TEST_VAR=valeur"};
    o.MergeErrorIntoOutput = true;
    std::string out, err;
    EXPECT_EQ(plat::RunProcess(o, 10000, &out, &err), 0);
    EXPECT_EQ(out, plat::ExcludeTrailingPathDelimiter(folder) + "\nvaleur\nerr\n");
    EXPECT_EQ(err, "");

    TProcessOptions clean = Shell("echo \"[$HOME][$ONLY]\"");
    clean.Args[0] = "/bin/sh";
    clean.InheritEnvironment = false;
    clean.Environment = {"ONLY=1"};
    EXPECT_EQ(plat::RunProcess(clean, 10000, &out), 0);
    EXPECT_EQ(out, "[][1]\n");
    plat::DeleteTree(folder);
}

TEST(PlatProcess, StartFailuresRaise)
{
    TChildProcess p;
    TProcessOptions missing;
    missing.Args = {"/nonexistent/program"};
    EXPECT_THROW(p.Start(missing), plat::EOSError);
    missing.Args = {"no-such-program-anywhere"};
    EXPECT_THROW(p.Start(missing), plat::EOSError);
    TProcessOptions notExec;
    notExec.Args = {"/etc/hostname"};
    EXPECT_THROW(p.Start(notExec), plat::EOSError);
    TProcessOptions badDir = Shell("true");
    badDir.WorkingFolder = "/nonexistent/folder";
    EXPECT_THROW(p.Start(badDir), plat::EOSError);
    EXPECT_THROW(p.Start(TProcessOptions{}), plat::EArgumentError);
}

TEST(PlatProcess, TimeoutStepsAndGroupKill)
{
    const std::string folder = plat::CreateUniqueTempFolder("proctest");
    const std::string pidFile = folder + "grandchild.pid";
    // The child starts a grandchild in its group, records its pid, and both sleep.
    TChildProcess p;
    p.Start(Shell("sleep 30 & echo $! > '" + pidFile + "'; wait"));
    int steps = 0;
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(p.WaitFor(300, 50, [&] { ++steps; }));
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_GE(ms, 290);
    EXPECT_LT(ms, 3000);
    EXPECT_GE(steps, 3);
    EXPECT_TRUE(p.Running());
    for (int i = 0; i < 200 && plat::FileSize(pidFile) <= 0; ++i)
        ::usleep(10000);
    const int grandchild = std::stoi(plat::ReadFileBytes(pidFile));
    EXPECT_EQ(::getpgid(grandchild), p.Pid());

    p.Kill();
    EXPECT_FALSE(p.Running());
    EXPECT_TRUE(p.Signaled());
    EXPECT_EQ(p.ExitCode(), 128 + SIGKILL);
    // The grandchild went with the group (it may linger briefly as a zombie of init).
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) {
        std::string stat;
        try {
            stat = plat::ReadFileBytes("/proc/" + std::to_string(grandchild) + "/stat");
        } catch (const plat::EFOpenError&) {
            gone = true;
            break;
        }
        gone = stat.find(") Z") != std::string::npos;
        if (!gone)
            ::usleep(10000);
    }
    EXPECT_TRUE(gone);
    plat::DeleteTree(folder);
}

TEST(PlatProcess, RunProcessTimeoutGivesMinusOneAndChildIdsAreListed)
{
    EXPECT_EQ(plat::RunProcess(Shell("sleep 30"), 100), -1);

    TChildProcess p;
    p.Start(Shell("sleep 30 & sleep 30 & wait"));
    std::vector<int> kids;
    for (int i = 0; i < 200 && kids.size() < 2; ++i) {
        kids = plat::ChildProcessIds(p.Pid());
        ::usleep(10000);
    }
    EXPECT_EQ(kids.size(), 2u);
    p.Kill();
    EXPECT_TRUE(plat::ChildProcessIds(p.Pid()).empty());
}

TEST(PlatProcess, DestructorStopsARunningChild)
{
    int pid;
    {
        TChildProcess p;
        p.Start(Shell("sleep 30"));
        pid = p.Pid();
    }
    EXPECT_NE(::kill(pid, 0), 0);   // reaped: the pid is no longer ours
}

TEST(PlatProcess, LargeOutputDoesNotBlockTheChild)
{
    TChildProcess p;
    p.Start(Shell("head -c 1000000 /dev/zero | tr '\\0' x"));
    ASSERT_TRUE(p.WaitFor(20000));
    EXPECT_EQ(p.ExitCode(), 0);
    EXPECT_EQ(p.StdOut().size(), 1000000u);
}

TEST(PlatProcess, NiceLevels)
{
    // Lowering the own priority is always allowed: try it in a forked copy of the test.
    pid_t child = ::fork();
    if (child == 0) {
        bool ok = plat::SetProcessPriority(plat::PPIdle);
        errno = 0;
        int prio = ::getpriority(PRIO_PROCESS, 0);
        ::_exit(ok && prio == 19 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    TProcessOptions o = Shell("cut -d' ' -f19 /proc/self/stat");
    o.Nice = 5;
    std::string out;
    ASSERT_EQ(plat::RunProcess(o, 10000, &out), 0);
    // the child's nice is the caller's plus 5 (cut inherits it from the shell)
    std::string mine = plat::ReadFileBytes("/proc/self/stat");
    std::size_t close = mine.rfind(')');
    std::vector<std::string> fields;
    std::size_t pos = close + 2;
    while (pos < mine.size()) {
        std::size_t sp = mine.find(' ', pos);
        fields.push_back(mine.substr(pos, sp - pos));
        if (sp == std::string::npos) break;
        pos = sp + 1;
    }
    const int myNice = std::stoi(fields[16]);   // field 19 of the whole line
    EXPECT_EQ(std::stoi(out), std::min(myNice + 5, 19));
}
