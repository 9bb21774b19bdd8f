#pragma once
// Child processes started from an argument vector (never through a shell), each in a process group of its
// own so that the whole group can be stopped; optional working folder, environment and output capture.
// The child stays unreaped until it is reaped on purpose (Kill, WaitFor after exit, destruction): while it is
// unreaped its process-group number cannot be given to another process, so a kill never hits a stranger.
// Children (StartDetached's included) inherit standard input, output and error only: every other descriptor
// of this process is closed at their exec, even one opened without close-on-exec.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

enum TProcessPriority : std::uint8_t { PPIdle, PPNormal, PPHigh, PPRealTime };

// Nice level of the own process: idle 19, normal 0, high -10, real-time -20. Raising the priority needs
// privileges on Linux; false when the system refuses.
bool SetProcessPriority(TProcessPriority priority);

struct TProcessOptions {
    std::vector<std::string> Args;   // Args[0] is the program: a path, or a name searched in PATH
    std::string WorkingFolder;   // empty: the caller's
    bool InheritEnvironment = true;
    std::vector<std::string> Environment;   // "NAME=VALUE" entries added to (or replacing) the inherited ones
    bool CaptureOutput = false;   // standard output into StdOut()
    bool CaptureError = false;   // standard error into StdErr()
    bool MergeErrorIntoOutput = false;   // standard error into the same capture as standard output
    int Nice = 0;   // nice increment of the child (0..19)
    std::size_t MaxCapture = 0;   // bytes kept per capture (0: all); the rest is read and dropped
};

class TChildProcess {
public:
    TChildProcess() = default;
    ~TChildProcess();   // a child still running is killed with its group, then reaped
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    // EOSError when the program cannot be started (not found, not executable, working folder missing).
    void Start(const TProcessOptions& options);
    int Pid() const { return FPid; }
    bool Running();
    // Waits until the child ends or the timeout passes (a negative timeout waits without limit); onStep runs
    // every stepMs while waiting (to let a window process its events). True when the child has ended.
    bool WaitFor(int timeoutMs, int stepMs = 500, const std::function<void()>& onStep = {});
    // The exit code once ended; 128 + signal number for a child ended by a signal; -1 while running.
    int ExitCode() const { return FExitCode; }
    bool Signaled() const { return FSignaled; }
    // Kills every process of the child's group (SIGKILL), then reaps the child.
    void Kill();
    const std::string& StdOut() const { return FOut; }
    const std::string& StdErr() const { return FErr; }
    // Some output was dropped because a capture reached MaxCapture.
    bool OutputTruncated() const { return FTruncated; }

private:
    void Drain(int timeoutMs);
    bool CheckExited();
    void Reap();
    void ClosePipes();
    int FPid = -1;
    bool FExited = false;
    bool FReaped = true;
    bool FSignaled = false;
    int FExitCode = -1;
    int FOutFd = -1;
    int FErrFd = -1;
    std::string FOut;
    std::string FErr;
    std::size_t FMaxCapture = 0;
    bool FTruncated = false;
};

// Runs a program to its end (or the timeout, after which its group is killed); returns its exit code, -1
// after a timeout. Output captured when asked in the options.
int RunProcess(const TProcessOptions& options, int timeoutMs, std::string* out = nullptr, std::string* err = nullptr);

// Process identifiers of the direct children of a process (from /proc), for tree termination.
std::vector<int> ChildProcessIds(int pid);

// The parent of a process (from /proc/<pid>/stat); -1 when the process is gone.
int ParentProcessId(int pid);

// A process pinned by a pidfd, so a signal never reaches another process that got its number since. Where
// the system has no pidfd, the plain number is used.
class TPinnedProcess {
public:
    explicit TPinnedProcess(int pid);
    ~TPinnedProcess();
    TPinnedProcess(const TPinnedProcess&) = delete;
    TPinnedProcess& operator=(const TPinnedProcess&) = delete;

    int Pid() const { return FPid; }
    // The process had ended (and been reaped) before it could be pinned.
    bool Gone() const { return FGone; }
    void Kill() const;   // SIGKILL

private:
    int FPid;
    int FFd = -1;
    bool FGone = false;
};

// Starts a program from an argument vector, detached from this process (own session, reparented to init),
// so that it outlives it. Args[0] is the path of the program (no PATH search). False, with the reason in
// error, when the program cannot be started (a failed exec is reported through a close-on-exec pipe).
bool StartDetached(const std::vector<std::string>& args, std::string& error);

}   // namespace plat
