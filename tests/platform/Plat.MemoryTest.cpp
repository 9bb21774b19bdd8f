#include "Plat.Memory.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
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

// The "VmFlags" of the mapping holding the address, as the kernel lists them; empty when none holds it.
std::string MappingFlags(const void* address)
{
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= at && at < to;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line.substr(8) + " ";
        }
    }
    return {};
}

// The heap a large document grows into is asked for huge pages: a page fault and a translation entry per
// 2 MB instead of per 4 KB, much of the cost of building or opening a large document otherwise.
TEST(PlatMemory, HeapGrownByADocumentIsAdvisedForHugePages)
{
    if (!plat::KeepHeapForDocuments()) GTEST_SKIP() << "the C library's allocator is not in use";
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "the system has no huge pages for programs";
    const auto start = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Racine");
    pugi::xml_node last;
    // Elements until the heap has grown well past where it ended (the parser's memory comes from it).
    while (reinterpret_cast<std::uintptr_t>(::sbrk(0)) < start + (std::uintptr_t(96) << 20))
        for (int i = 0; i < 1000; ++i) last = root.append_child("Zone");
    EXPECT_NE(MappingFlags(last.internal_object()).find(" hg "), std::string::npos);
}

// Work of many small blocks of its own (an engine input's lines) asks the same for the heap it grew.
TEST(PlatMemory, HeapGrownBySmallBlocksIsAdvisedWhenAsked)
{
    if (!plat::KeepHeapForDocuments()) GTEST_SKIP() << "the C library's allocator is not in use";
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "the system has no huge pages for programs";
    plat::AdviseHeapGrowth();   // what the heap holds so far is not this test's
    const auto start = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    std::vector<std::string> lines;
    while (reinterpret_cast<std::uintptr_t>(::sbrk(0)) < start + (std::uintptr_t(96) << 20))
        for (int i = 0; i < 1000; ++i) lines.emplace_back(100, 'x');
    plat::AdviseHeapGrowth();
    EXPECT_NE(MappingFlags(lines.back().data()).find(" hg "), std::string::npos);
}
#endif

}   // namespace
