#pragma once
// A check run as a user without privileges, whoever runs the tests: in a child process that gives up the
// super-user's privileges when it has them (the super-user reads a file nobody may read). The child prints its
// own GoogleTest failures; here they count as one failure of the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace unprivileged {

inline int FailedParts()
{
    const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i)
        if (result->GetTestPartResult(i).failed()) ++failed;
    return failed;
}

}   // namespace unprivileged

// False when the privileges could not be given up (the check did not run); the check's failures are reported.
inline bool RunUnprivileged(const std::function<void()>& Check)
{
    constexpr int NoPrivilegeDrop = 2;
    const int before = unprivileged::FailedParts();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork";
        return true;
    }
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(NoPrivilegeDrop);
        Check();
        std::fflush(nullptr);
        ::_exit(unprivileged::FailedParts() > before ? 1 : 0);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        ADD_FAILURE() << "the unprivileged check did not end normally";
        return true;
    }
    if (WEXITSTATUS(status) == NoPrivilegeDrop) return false;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged check failed (see its output above)";
    return true;
}

// Check as it is, or unprivileged when asked: false when the privileges could not be given up (the check did
// not run).
inline bool RunPrivilegedOrNot(bool Unprivileged, const std::function<void()>& Check)
{
    if (!Unprivileged) {
        Check();
        return true;
    }
    return RunUnprivileged(Check);
}

// What a test that could not try its unprivileged case says when it skips.
inline constexpr const char* UnprivilegedSkipped = "cannot give up privileges: the unreadable file was not tried";
