#pragma once
// A full disk without a mount: while this lives, the process may not write a file past Bytes, and the write
// that would fails with EFBIG (SIGXFSZ ignored) as on a full disk. The limit is the whole process's: take it
// only where no other thread writes files.
#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t Bytes)
    {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &FOld), 0);
        FOldSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = FOld;
        limited.rlim_cur = Bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldSignal);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    struct rlimit FOld {};
    void (*FOldSignal)(int) = SIG_DFL;
};
