#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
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

}   // namespace

TEST(PlatProcess, CapturesOutputAndExitCode)
{
    struct Case {
        std::string script;
        int code;
        std::string out, err;
    };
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
    for (int i = 0; i < 200 && plat::FileSize(pidFile) <= 0; ++i) ::usleep(10000);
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
        if (!gone) ::usleep(10000);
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

TEST(PlatProcess, StartingAChildLeavesTheCallersMemoryAlone)
{
    // A caller holding a large model starts engines: starting one must not mark the caller's pages
    // copy-on-write, or every later write to them faults once.
    constexpr std::size_t page = 4096, pages = 8192;
    void* mem = ::mmap(nullptr, page * pages, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    ::madvise(mem, page * pages, MADV_NOHUGEPAGE);
    auto* bytes = static_cast<volatile char*>(mem);
    for (std::size_t i = 0; i < pages; ++i) bytes[i * page] = 1;

    for (const char* out : {"capture", "none"}) {
        SCOPED_TRACE(out);
        TProcessOptions o;
        o.Args = {"/bin/true"};
        o.CaptureOutput = std::string(out) == "capture";
        TChildProcess p;
        p.Start(o);
        ASSERT_TRUE(p.WaitFor(10000));
        EXPECT_EQ(p.ExitCode(), 0);
        rusage before{}, after{};
        ::getrusage(RUSAGE_SELF, &before);
        for (std::size_t i = 0; i < pages; ++i) bytes[i * page] = 2;
        ::getrusage(RUSAGE_SELF, &after);
        EXPECT_LT(after.ru_minflt - before.ru_minflt, long(pages / 16));
    }
    ::munmap(mem, page * pages);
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

TEST(PlatProcess, StartDetachedOutlivesItsStarter)
{
    const std::string folder = plat::CreateUniqueTempFolder("proctest");
    const std::string out = folder + "out";
    // The program's own /proc record and its arguments, written under a temporary name then renamed, so the
    // test never reads half a file.
    const std::string script =
        "{ cat /proc/$$/stat; printf '%s|' \"$@\"; } > '" + out + ".tmp' && mv '" + out + ".tmp' '" + out + "'";
    std::string error;
    ASSERT_TRUE(plat::StartDetached({"/bin/sh", "-c", script, "sh", "a b", "$HOME", "é"}, error)) << error;
    EXPECT_EQ(error, "");
    for (int i = 0; i < 500 && !plat::FileExists(out); ++i) ::usleep(10000);
    ASSERT_TRUE(plat::FileExists(out));
    const std::string text = plat::ReadFileBytes(out);
    const std::size_t lineEnd = text.find('\n');
    ASSERT_NE(lineEnd, std::string::npos);
    EXPECT_EQ(text.substr(lineEnd + 1), "a b|$HOME|é|");   // no shell between us and the program
    // "pid (name) state ppid pgrp session ...": neither our child nor in our session.
    int pid = 0, ppid = 0, pgrp = 0, session = 0;
    char state = 0;
    const std::size_t close = text.rfind(')', lineEnd);
    ASSERT_EQ(std::sscanf(text.c_str(), "%d", &pid), 1);
    ASSERT_EQ(std::sscanf(text.c_str() + close + 1, " %c %d %d %d", &state, &ppid, &pgrp, &session), 4);
    EXPECT_NE(ppid, ::getpid());
    EXPECT_NE(session, ::getsid(0));
    EXPECT_EQ(plat::ChildProcessIds(::getpid()).size(), 0u);   // the intermediate child is reaped
    plat::DeleteTree(folder);
}

namespace {

// A descriptor of this process opened without close-on-exec, as a library might leave one, at a number of
// its own; closed again at the end.
struct TLeakyDescriptor {
    static constexpr int Number = 123;
    TLeakyDescriptor()
    {
        const int fd = ::open("/dev/null", O_RDONLY);   // no O_CLOEXEC on purpose
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::dup2(fd, Number), Number);
        ::close(fd);
    }
    ~TLeakyDescriptor() { ::close(Number); }
};

const std::string ProbeDescriptor =
    "if [ -e /proc/$$/fd/" + std::to_string(TLeakyDescriptor::Number) + " ]; then echo hérité; else echo libre; fi";

}   // namespace

// Children get standard input, output and error only: not the files, locks or sockets of this process.
TEST(PlatProcess, ChildrenInheritNoOtherDescriptor)
{
    TLeakyDescriptor leaky;
    std::string out;
    EXPECT_EQ(plat::RunProcess(Shell(ProbeDescriptor), 10000, &out), 0);
    EXPECT_EQ(out, "libre\n");

    const std::string folder = plat::CreateUniqueTempFolder("proctest");
    const std::string file = folder + "fd";
    std::string error;
    ASSERT_TRUE(plat::StartDetached(
        {"/bin/sh", "-c", "{ " + ProbeDescriptor + "; } > '" + file + ".tmp' && mv '" + file + ".tmp' '" + file + "'"},
        error))
        << error;
    for (int i = 0; i < 500 && !plat::FileExists(file); ++i) ::usleep(10000);
    EXPECT_EQ(plat::ReadFileBytes(file), "libre\n");
    plat::DeleteTree(folder);
}

TEST(PlatProcess, StartDetachedReportsWhatCannotStart)
{
    const std::string folder = plat::CreateUniqueTempFolder("proctest");
    plat::AtomicWriteFile(folder + "plain.txt", "not a program");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{folder + "missing", "x"}, "Impossible de démarrer « " + folder + "missing » : "},
        {{folder + "plain.txt"}, "Impossible de démarrer « " + folder + "plain.txt » : "},
        {{"sh", "-c", "true"}, "Impossible de démarrer « sh » : "},   // a path is needed, PATH is not searched
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(plat::StartDetached(c.args, error)) << c.message;
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
        EXPECT_GT(error.size(), c.message.size()) << error;   // with the system's reason
    }
    std::string error;
    EXPECT_FALSE(plat::StartDetached({}, error));
    EXPECT_EQ(error, "Aucun programme à démarrer");
    EXPECT_EQ(plat::ChildProcessIds(::getpid()).size(), 0u);
    plat::DeleteTree(folder);
}

TEST(PlatProcess, ParentProcessIdAndPinnedKill)
{
    EXPECT_EQ(plat::ParentProcessId(::getpid()), ::getppid());

    // A program name holding ") S 1 (" must not mislead the reading of /proc/<pid>/stat.
    const std::string folder = plat::CreateUniqueTempFolder("proctest");
    const std::string oddName = folder + "x) S 1 (y";
    ASSERT_EQ(::symlink("/bin/sleep", oddName.c_str()), 0);
    TChildProcess p;
    TProcessOptions o;
    o.Args = {oddName, "30"};
    p.Start(o);
    EXPECT_EQ(plat::ParentProcessId(p.Pid()), ::getpid());

    plat::TPinnedProcess pinned(p.Pid());
    EXPECT_FALSE(pinned.Gone());
    EXPECT_EQ(pinned.Pid(), p.Pid());
    pinned.Kill();
    ASSERT_TRUE(p.WaitFor(5000));
    EXPECT_TRUE(p.Signaled());
    EXPECT_EQ(p.ExitCode(), 128 + SIGKILL);

    // Reaped: gone, for the parent look-up and for pinning.
    const int ended = p.Pid();
    EXPECT_EQ(plat::ParentProcessId(ended), -1);
    EXPECT_TRUE(plat::TPinnedProcess(ended).Gone());
    plat::DeleteTree(folder);
}
