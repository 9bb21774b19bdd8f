#include "Plat.Memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <pugixml.hpp>

#include <atomic>
#include <cstdlib>
#define MOR_TUNED_HEAP 1
#endif

namespace plat {

#if defined(MOR_TUNED_HEAP)
namespace {

// The heap's end (the program break) up to which huge pages were asked for.
std::atomic<std::uintptr_t> gAdvisedEnd{0};
// Set once the heap grows by the pad below: before that a growth is advised by no one.
std::atomic<bool> gTuned{false};

// Asks huge pages for the heap grown since the last call. The heap grows by the pad set below, so most of
// a growth is still untouched when the next parser allocation passes here: its pages then come 2 MB at a
// time, with one fault and one translation entry each instead of 512. Reading the break is no system call.
void AdviseGrowth() noexcept
{
#if defined(MADV_HUGEPAGE)
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    std::uintptr_t advised = gAdvisedEnd.load(std::memory_order_relaxed);
    if (end == advised || end == std::uintptr_t(-1)) return;
    if (!gAdvisedEnd.compare_exchange_strong(advised, end, std::memory_order_relaxed)) return;
    if (end < advised || advised == 0) return;   // given back to the system, or the first call: a new mark
    const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = advised & ~(page - 1);
    ::madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);   // a wish: the system may say no
#endif
}

// The parser takes a document's memory in pages of its own (most of a document's memory): each is the
// moment to look at the heap's growth.
void* AllocateForParser(std::size_t size)
{
    void* p = std::malloc(size);
    AdviseGrowth();
    return p;
}

void FreeForParser(void* p) { std::free(p); }

}   // namespace
#endif

void AdviseHeapGrowth() noexcept
{
#if defined(MOR_TUNED_HEAP)
    if (gTuned.load(std::memory_order_relaxed)) AdviseGrowth();
#endif
}

void AdviseLargeBlock(void* data, std::size_t size) noexcept
{
#if defined(MADV_HUGEPAGE)
    constexpr std::size_t kLarge = std::size_t(4) << 20;
    if (size < kLarge) return;
    const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t from = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t to = (begin + size) & ~(page - 1);
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

bool KeepHeapForDocuments()
{
#if defined(MOR_TUNED_HEAP)
    // 32 MB is the C library's own ceiling for the threshold it raises by itself as large blocks are freed;
    // setting it fixes it there from the first document on.
    constexpr int kHeapBlockMax = 32 << 20;
    constexpr int kKeptFreeHeap = 256 << 20;
    // The heap grows by at least this much at a time (address space only until used), so that a growth is
    // mostly untouched when its huge pages are asked for.
    constexpr int kHeapGrowth = 64 << 20;
    const bool set = ::mallopt(M_MMAP_THRESHOLD, kHeapBlockMax) == 1 &&
        ::mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap) == 1 && ::mallopt(M_TOP_PAD, kHeapGrowth) == 1;
    if (set) {
        AdviseGrowth();   // the heap so far is left as it is
        gTuned = true;
        pugi::set_memory_management_functions(AllocateForParser, FreeForParser);
    }
    return set;
#else
    return false;
#endif
}

}   // namespace plat
