#include "Plat.Memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
// A large block is served from the heap and, once freed, stays there for the next one instead of going back
// to the system (a 16 MB block was mapped afresh, and unmapped at its release, by default).
TEST(PlatMemory, LargeBlocksComeFromTheHeapAndStayThereOnceFreed)
{
    if (!plat::KeepHeapForDocuments()) GTEST_SKIP() << "the C library's allocator is not in use";
    constexpr std::size_t kBlock = std::size_t(16) << 20;
    const struct mallinfo2 before = ::mallinfo2();
    void* p = std::malloc(kBlock);
    ASSERT_NE(p, nullptr);
    std::memset(p, 1, kBlock);
    const struct mallinfo2 held = ::mallinfo2();
    EXPECT_EQ(held.hblkhd, before.hblkhd);   // not a mapping of its own
    EXPECT_GE(held.uordblks, before.uordblks + kBlock);
    std::free(p);
    const struct mallinfo2 after = ::mallinfo2();
    EXPECT_GE(after.fordblks, kBlock);   // kept as free heap
}
#endif

}   // namespace
