#pragma once
// The process's heap, tuned for a program that opens, recomputes and closes large documents again and again.

namespace plat {

// The C library's default gives the memory of a closed document back to the system at once and maps every
// large block afresh, so that the next document of that size faults all its pages in again: a large
// document's open and first recompute then cost more per element than a small one's. After this call blocks
// up to 32 MB come from the heap, and up to 256 MB of freed heap are kept for the next document (larger
// blocks, and freed memory beyond that, still go back to the system). The heap also grows by 64 MB at a time
// (address space until used), and what a document's parser makes it grow into is asked for huge pages: one
// page fault per 2 MB instead of one per 4 KB, which made building or opening a large document cost more per
// element than a small one (the system may refuse: the pages are then of 4 KB, as before). Call once at
// start-up, before any document is opened. False when the C library has no such settings or refused them (a
// sanitizer's allocator, another C library): the program works as before.
bool KeepHeapForDocuments();

}   // namespace plat
