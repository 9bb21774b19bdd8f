/*
 * Starts and watches child programs and looks up processes in /proc. TChildProcess::Start builds
 * the child's arguments and environment and finds the program along the child's PATH. It starts it
 * through posix_spawn, or through fork and exec when a nice level is asked for, with optional
 * pipes for its output. WaitFor then alternates CheckExited, Drain and an optional step callback
 * until the child ends or time runs out, Reap collects its status, and Kill or the destructor ends
 * a child still running. RunProcess wraps that sequence in one call, StartDetached starts a
 * program this process never waits for, and TPinnedProcess signals a process through a descriptor
 * bound to it.
 */
#include "Plat.Process.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"

extern char** environ;

namespace plat {

namespace {

// A name holding a "/" is used as given. Otherwise each PATH entry is tried in order, and the
// first regular, executable file wins. An empty entry means the current folder: "/bin:" tries
// "/bin" and then ".", since the loop runs once more past the last ":". The result is empty when
// nothing matches.
std::string FindProgram(const std::string& name, const std::string& path)
{
    if (name.find('/') != std::string::npos) return name;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        std::string dir = path.substr(start, end - start);
        if (dir.empty()) dir = ".";
        std::string full = dir + "/" + name;
        struct stat st;
        if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(full.c_str(), X_OK) == 0) return full;
        start = end + 1;
    }
    return std::string();
}

std::string EnvName(const std::string& entry)
{
    std::size_t p = entry.find('=');
    return p == std::string::npos ? entry : entry.substr(0, p);
}

[[noreturn]] void RaiseStart(const std::string& program, int err)
{
    throw EOSError("Impossible de démarrer le programme « " + program + " » : " + std::strerror(err));
}

// Between fork and exec: every descriptor above standard error is closed by the exec, whether or not whoever
// opened it asked for that, so a child never inherits files, locks or sockets of this process. Only
// async-signal-safe calls.
void SetCloseOnExecAboveStdErr()
{
#if defined(SYS_close_range)
    constexpr unsigned kCloexec = 1u << 2;   // CLOSE_RANGE_CLOEXEC
    // With CLOSE_RANGE_CLOEXEC, descriptors from 3 up are only marked to close at exec, not
    // closed, so the descriptors the child still uses before its exec stay open. When the call
    // fails, the loop below does the same one descriptor at a time.
    if (::syscall(SYS_close_range, 3u, ~0u, kCloexec) == 0) return;
#endif
    struct rlimit rl;
    rlim_t limit = 65536;
    // The loop goes up to the soft descriptor limit, or to 65536 when that limit is unlimited or
    // 2^20 or more: a limit of 1024 covers descriptors 3 to 1023.
    if (::getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY && rl.rlim_cur < (rlim_t(1) << 20))
        limit = rl.rlim_cur;
    for (int fd = 3; rlim_t(fd) < limit; ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC)) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

void CloseFd(int& fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// Starts the program in a process group of its own with an empty signal mask, standard input from /dev/null
// and the given pipes as output; every descriptor above standard error is closed in the child. The error
// number when it cannot start (program, working folder), 0 otherwise.
int SpawnChild(pid_t& pid, const std::string& program, std::vector<char*>& argv, std::vector<char*>& envp,
               const char* workDir, int devNull, int outFd, int errFd, bool merge)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    // The posix_spawn functions return an error number instead of setting errno. Each later step
    // runs only while err is 0, so the first failure is returned, and both objects are destroyed
    // once both inits have succeeded.
    if (int err = ::posix_spawn_file_actions_init(&actions)) return err;
    if (int err = ::posix_spawnattr_init(&attr)) {
        ::posix_spawn_file_actions_destroy(&actions);
        return err;
    }
    sigset_t none;
    sigemptyset(&none);
    int err = ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    if (!err) err = ::posix_spawnattr_setpgroup(&attr, 0);
    if (!err) err = ::posix_spawnattr_setsigmask(&attr, &none);
    if (!err && workDir) err = ::posix_spawn_file_actions_addchdir_np(&actions, workDir);
    if (!err && devNull >= 0) err = ::posix_spawn_file_actions_adddup2(&actions, devNull, 0);
    if (!err && outFd >= 0) err = ::posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    // When merging, Start passes no error pipe, so the dup2 onto 2 below does not undo this one.
    if (!err && merge && outFd >= 0) err = ::posix_spawn_file_actions_adddup2(&actions, outFd, 2);
    if (!err && errFd >= 0) err = ::posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    if (!err) err = ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    if (!err) err = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data());
    ::posix_spawnattr_destroy(&attr);
    ::posix_spawn_file_actions_destroy(&actions);
    return err;
}

}   // namespace

bool SetProcessPriority(TProcessPriority priority)
{
    // The priority is an index into these nice values, lowest scheduling priority first. A
    // negative value needs privileges the process may lack; setpriority then fails and the refusal
    // is logged.
    static const int levels[] = {19, 0, -10, -20};
    if (::setpriority(PRIO_PROCESS, 0, levels[priority]) == 0) return true;
    DebugOutput(std::string("Priorité du processus refusée : ") + std::strerror(errno));
    return false;
}

TChildProcess::~TChildProcess()
{
    // A child that has ended is only reaped, and one still running is killed, which also reaps it,
    // so no zombie outlives the object.
    if (!FReaped) {
        if (CheckExited())
            Reap();
        else
            Kill();
    }
    ClosePipes();
}

void TChildProcess::Start(const TProcessOptions& options)
{
    // A child started and not yet reaped refuses a new start. The output, status and truncation
    // flag of any earlier run are reset below, so nothing from that run is mixed in.
    if (!FReaped) throw EInvalidOperation("Le processus enfant est déjà démarré");
    if (options.Args.empty() || options.Args[0].empty()) throw EArgumentError("Aucun programme à démarrer");
    ClosePipes();
    FOut.clear();
    FErr.clear();
    FExited = false;
    FSignaled = false;
    FExitCode = -1;
    FMaxCapture = options.MaxCapture;
    FTruncated = false;

    // Environment of the child, prepared before fork: the child only calls async-signal-safe routines.
    std::vector<std::string> env;
    if (options.InheritEnvironment)
        for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
    // Each Environment entry replaces an inherited entry with the same name, the text before "=",
    // or is appended: "PATH=/opt/bin" replaces the inherited PATH.
    for (const auto& add : options.Environment) {
        const std::string name = EnvName(add);
        bool replaced = false;
        for (auto& e : env)
            if (EnvName(e) == name) {
                e = add;
                replaced = true;
                break;
            }
        if (!replaced) env.push_back(add);
    }
    // The search path comes from the child's environment, not this process's. substr(5) drops
    // "PATH=", and the fixed list applies only when there is no PATH entry.
    std::string pathVar = "/usr/local/bin:/usr/bin:/bin";
    for (const auto& e : env)
        if (EnvName(e) == "PATH") pathVar = e.substr(5);
    const std::string program = FindProgram(options.Args[0], pathVar);
    if (program.empty()) RaiseStart(options.Args[0], ENOENT);
    if (!options.WorkingFolder.empty()) {
        struct stat st;
        if (::stat(options.WorkingFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            throw EOSError("Dossier de travail introuvable : " + options.WorkingFolder);
    }

    // The pointers point into options.Args and env, which live until Start returns, past the spawn
    // or exec that reads them.
    std::vector<char*> argv, envp;
    for (const auto& a : options.Args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1}, failPipe[2] = {-1, -1};
    auto closeAll = [&] {
        for (int* p : {outPipe, errPipe, failPipe})
            for (int i = 0; i < 2; ++i)
                if (p[i] >= 0) ::close(p[i]);
    };
    // Merging needs the output pipe even without CaptureOutput, and it leaves no separate error
    // pipe.
    const bool wantOut = options.CaptureOutput || options.MergeErrorIntoOutput;
    const bool wantErr = options.CaptureError && !options.MergeErrorIntoOutput;
    // Every pipe is close-on-exec, so the parent's read ends never reach the child, and dup2 onto
    // 0, 1 and 2 clears the flag on the copies the child keeps. The fail pipe is made only for the
    // fork path.
    if ((wantOut && ::pipe2(outPipe, O_CLOEXEC) != 0) || (wantErr && ::pipe2(errPipe, O_CLOEXEC) != 0) ||
        (options.Nice != 0 && ::pipe2(failPipe, O_CLOEXEC) != 0)) {
        int err = errno;
        closeAll();
        RaiseStart(program, err);
    }
    // If the open fails, devNull stays at -1 and the child keeps this process's standard input.
    const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const char* workDir = options.WorkingFolder.empty() ? nullptr : options.WorkingFolder.c_str();
    const int niceIncr = options.Nice;
    const bool merge = options.MergeErrorIntoOutput;

    pid_t pid = -1;
    if (niceIncr == 0) {
        // Without a nice level the child is spawned: the C library starts it sharing this process's memory
        // until its exec, where a fork would copy the page tables of a process holding a large model and
        // make every later write to its pages fault once.
        int err = SpawnChild(pid, program, argv, envp, workDir, devNull, outPipe[1], errPipe[1], merge);
        if (err != 0) {
            closeAll();
            if (devNull >= 0) ::close(devNull);
            RaiseStart(program, err);
        }
    } else {
        // Only the fork path can apply the nice increment in the child before its exec;
        // posix_spawn has no attribute for it.
        pid = ::fork();
        if (pid < 0) {
            int err = errno;
            closeAll();
            if (devNull >= 0) ::close(devNull);
            RaiseStart(program, err);
        }
        if (pid == 0) {
            ::setpgid(0, 0);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            (void)::nice(niceIncr);
            int err = 0;
            // Once a step fails, err keeps that first error and the exec is skipped, and the
            // parent learns the error through the fail pipe.
            if (workDir && ::chdir(workDir) != 0) err = errno;
            if (!err && devNull >= 0 && ::dup2(devNull, 0) < 0) err = errno;
            if (!err && outPipe[1] >= 0 && ::dup2(outPipe[1], 1) < 0) err = errno;
            if (!err && merge && ::dup2(outPipe[1], 2) < 0) err = errno;
            if (!err && errPipe[1] >= 0 && ::dup2(errPipe[1], 2) < 0) err = errno;
            SetCloseOnExecAboveStdErr();
            if (!err) {
                ::execve(program.c_str(), argv.data(), envp.data());
                err = errno;
            }
            // A successful execve closes the fail pipe's write end through O_CLOEXEC, and the
            // parent then reads end of file. Only a failure writes these bytes, and the child then
            // ends with 127.
            ssize_t w = ::write(failPipe[1], &err, sizeof err);
            (void)w;
            ::_exit(127);
        }
    }
    ::setpgid(pid, pid);   // also from here, so the group exists before any kill
    if (devNull >= 0) ::close(devNull);
    // The parent's copies of the write ends must close, or reads from the pipes would never see
    // end of file after the child ends.
    CloseFd(outPipe[1]);
    CloseFd(errPipe[1]);
    CloseFd(failPipe[1]);
    FPid = pid;
    FReaped = false;

    int childErr = 0;
    ssize_t n = 0;
    // On the spawn path failPipe[0] is -1, so n stays 0; errors on that path have already come
    // back from SpawnChild.
    if (failPipe[0] >= 0) {
        do {
            n = ::read(failPipe[0], &childErr, sizeof childErr);
        } while (n < 0 && errno == EINTR);
        CloseFd(failPipe[0]);
    }
    FOutFd = outPipe[0];
    FErrFd = errPipe[0];
    // A full error number means the exec never happened. The child, which already exited with 127,
    // is reaped so no zombie remains, and then the error is thrown.
    if (n == sizeof childErr) {
        Reap();
        ClosePipes();
        FPid = -1;
        RaiseStart(program, childErr);
    }
    // Non-blocking reads let Drain empty a pipe until it would block, without waiting on it.
    for (int fd : {FOutFd, FErrFd})
        if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Waits up to timeoutMs for output (0 polls once, a negative value blocks), then reads each ready
// pipe until it would block. With no pipe left open, it only sleeps for timeoutMs.
void TChildProcess::Drain(int timeoutMs)
{
    struct pollfd fds[2];
    int n = 0;
    if (FOutFd >= 0) fds[n++] = {FOutFd, POLLIN, 0};
    if (FErrFd >= 0) fds[n++] = {FErrFd, POLLIN, 0};
    if (n == 0) {
        if (timeoutMs > 0) ::poll(nullptr, 0, timeoutMs);
        return;
    }
    if (::poll(fds, nfds_t(n), timeoutMs) <= 0) return;
    for (int i = 0; i < n; ++i) {
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        int& fd = fds[i].fd == FOutFd ? FOutFd : FErrFd;
        std::string& buf = fds[i].fd == FOutFd ? FOut : FErr;
        char chunk[65536];
        for (;;) {
            ssize_t r = ::read(fd, chunk, sizeof chunk);
            if (r > 0) {
                std::size_t keep = std::size_t(r);
                // Beyond FMaxCapture (0 means no limit), bytes are still read but dropped, so the
                // child never blocks on a full pipe. With a limit of 100, 90 bytes held and 20
                // read, 10 are kept and FTruncated is set.
                if (FMaxCapture > 0 && buf.size() + keep > FMaxCapture) {
                    keep = buf.size() < FMaxCapture ? FMaxCapture - buf.size() : 0;
                    FTruncated = true;
                }
                buf.append(chunk, keep);
                continue;
            }
            // EAGAIN means the pipe is empty for now, and it stays open. End of file or another
            // error closes it, which sets FOutFd or FErrFd to -1 through the reference.
            if (r == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) CloseFd(fd);   // end of output
            if (r < 0 && errno == EINTR) continue;
            break;
        }
    }
}

bool TChildProcess::CheckExited()
{
    if (FReaped || FExited) return true;
    siginfo_t info;
    std::memset(&info, 0, sizeof info);
    // WNOWAIT leaves the child waitable, so its process number, and the group number Kill signals,
    // stay reserved until Reap.
    if (::waitid(P_PID, id_t(FPid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return false;
    if (info.si_pid != FPid) return false;
    FExited = true;
    return true;
}

void TChildProcess::Reap()
{
    if (FReaped) return;
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(FPid, &status, 0);
    } while (r < 0 && errno == EINTR);
    FReaped = true;
    FExited = true;
    if (r == FPid) {
        if (WIFEXITED(status)) {
            FExitCode = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            FSignaled = true;
            // A death by signal gives 128 plus the signal number: SIGKILL, 9, gives 137. If
            // waitpid fails, FExitCode keeps the -1 that Start set.
            FExitCode = 128 + WTERMSIG(status);
        }
    }
}

void TChildProcess::ClosePipes()
{
    CloseFd(FOutFd);
    CloseFd(FErrFd);
}

bool TChildProcess::Running()
{
    if (FPid < 0 || FReaped) return false;
    return !CheckExited();
}

bool TChildProcess::WaitFor(int timeoutMs, int stepMs, const std::function<void()>& onStep)
{
    if (FPid < 0) return true;
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    auto lastStep = start;
    for (;;) {
        if (CheckExited()) {
            // What the child wrote before ending is still in the pipes; a grandchild that keeps them open
            // does not hold us up.
            for (int i = 0; i < 1000 && (FOutFd >= 0 || FErrFd >= 0); ++i) {
                std::size_t before = FOut.size() + FErr.size();
                Drain(0);
                if (FOut.size() + FErr.size() == before) break;
            }
            Reap();
            return true;
        }
        const auto now = clock::now();
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
        // A negative timeoutMs waits without limit, and onStep runs at most once per stepMs. Each
        // turn waits up to 10 ms for output, less near the deadline: with 5 ms left the slice is 5
        // ms.
        if (timeoutMs >= 0 && elapsed >= timeoutMs) return false;
        if (onStep && std::chrono::duration_cast<std::chrono::milliseconds>(now - lastStep).count() >= stepMs) {
            lastStep = now;
            onStep();
        }
        int slice = 10;
        if (timeoutMs >= 0 && timeoutMs - elapsed < slice) slice = int(timeoutMs - elapsed);
        Drain(slice < 0 ? 0 : slice);
    }
}

void TChildProcess::Kill()
{
    if (FPid < 0 || FReaped) return;
    // The child is not reaped yet, so its group number still belongs to it.
    ::kill(-FPid, SIGKILL);
    ::kill(FPid, SIGKILL);
    // Reap blocks until the killed child is gone. Output it wrote before that is then picked up by
    // one non-blocking drain before the pipes close.
    Reap();
    Drain(0);
    ClosePipes();
}

int RunProcess(const TProcessOptions& options, int timeoutMs, std::string* out, std::string* err)
{
    TChildProcess p;
    p.Start(options);
    // The 500 ms step has no callback here. On a timeout the child is killed and -1 is returned
    // along with whatever output was caught.
    const bool ended = p.WaitFor(timeoutMs, 500);
    if (!ended) p.Kill();
    if (out) *out = p.StdOut();
    if (err) *err = p.StdErr();
    return ended ? p.ExitCode() : -1;
}

std::vector<int> ChildProcessIds(int pid)
{
    std::vector<int> r;
    DIR* d = ::opendir("/proc");
    if (!d) return r;
    while (dirent* e = ::readdir(d)) {
        char* end = nullptr;
        long p = std::strtol(e->d_name, &end, 10);
        // Entries of /proc that are not wholly a positive number, such as "self", are skipped. A
        // process that ends during the scan gets -1 from ParentProcessId and is left out.
        if (!end || *end != '\0' || p <= 0) continue;
        const int parent = ParentProcessId(int(p));
        if (parent >= 0 && parent == pid) r.push_back(int(p));
    }
    ::closedir(d);
    return r;
}

int ParentProcessId(int pid)
{
    const std::string name = "/proc/" + std::to_string(pid) + "/stat";
    const TFileHandle fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) return -1;
    std::string stat;
    char chunk[1024];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
        if (n > 0) {
            stat.append(chunk, std::size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    // "pid (name) state ppid ...": the name may hold blanks and parentheses, so read after the last ")".
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    int ppid = -1;
    char state = 0;
    // After the last ")" come the state letter and the parent's number: for "12 (a) b) S 1 ..."
    // the scan reads "S" and 1.
    if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) != 2) return -1;
    return ppid;
}

TPinnedProcess::TPinnedProcess(int pid) : FPid(pid)
{
#ifdef SYS_pidfd_open
    // A pidfd refers to this exact process, so Kill cannot reach another process that later gets
    // the same number. ESRCH means the process had already ended, and Kill then sends nothing.
    FFd = int(::syscall(SYS_pidfd_open, pid, 0));
    FGone = FFd < 0 && errno == ESRCH;
#endif
}

TPinnedProcess::~TPinnedProcess()
{
    if (FFd >= 0) ::close(FFd);
}

void TPinnedProcess::Kill() const
{
#ifdef SYS_pidfd_send_signal
    if (FFd >= 0) {
        ::syscall(SYS_pidfd_send_signal, FFd, SIGKILL, nullptr, 0);
        return;
    }
#endif
    // Without a pidfd the signal goes by process number, unless the process was already known to
    // be gone when the object was made.
    if (!FGone) ::kill(FPid, SIGKILL);
}

bool StartDetached(const std::vector<std::string>& args, std::string& error)
{
    if (args.empty() || args[0].empty()) {
        error = "Aucun programme à démarrer";
        return false;
    }
    // This close-on-exec pipe carries an error number back from either fork level. A successful
    // exec closes the grandchild's write end and the exits close the rest, so the read below then
    // sees end of file.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        error = std::string("Impossible de démarrer le programme : ") + std::strerror(errno);
        return false;
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // The grandchild runs the program. Only the intermediate child, which exits at once, is waited
    // for here, so the program is never this process's child and leaves no zombie here.
    const pid_t child = ::fork();
    if (child < 0) {
        error = std::string("Impossible de démarrer le programme : ") + std::strerror(errno);
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (child == 0) {
        // The intermediate child leads a new session and ends at once: the program, its child, is taken
        // over by init and belongs to no terminal of ours.
        ::close(fds[0]);
        ::setsid();
        SetCloseOnExecAboveStdErr();
        const pid_t grandChild = ::fork();
        if (grandChild == 0) {
            ::execv(argv[0], argv.data());
            const int e = errno;
            (void)!::write(fds[1], &e, sizeof e);
            ::_exit(127);
        }
        if (grandChild < 0) {
            const int e = errno;
            (void)!::write(fds[1], &e, sizeof e);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes on a successful exec: nothing to read then.
    int e = 0;
    ssize_t n;
    while ((n = ::read(fds[0], &e, sizeof e)) < 0 && errno == EINTR) {
    }
    ::close(fds[0]);
    // n > 0 means an error number arrived, either from the grandchild's exec or from the second
    // fork.
    if (n > 0) {
        error = "Impossible de démarrer « " + args[0] + " » : " + std::strerror(e);
        return false;
    }
    return true;
}

}   // namespace plat
