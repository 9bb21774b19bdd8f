#include "Plat.Memory.h"

#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plat {

bool KeepHeapForDocuments()
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // 32 MB is the C library's own ceiling for the threshold it raises by itself as large blocks are freed;
    // setting it fixes it there from the first document on.
    constexpr int kHeapBlockMax = 32 << 20;
    constexpr int kKeptFreeHeap = 256 << 20;
    return ::mallopt(M_MMAP_THRESHOLD, kHeapBlockMax) == 1 && ::mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap) == 1;
#else
    return false;
#endif
}

}   // namespace plat
