#pragma once
// The process's heap, tuned for a program that opens, recomputes and closes large documents again and again.

namespace plat {

// The C library's default gives the memory of a closed document back to the system at once and maps every
// large block afresh, so that the next document of that size faults all its pages in again: a large
// document's open and first recompute then cost more per element than a small one's. After this call blocks
// up to 32 MB come from the heap, and up to 256 MB of freed heap are kept for the next document (larger
// blocks, and freed memory beyond that, still go back to the system). Call once at start-up, before any
// document is opened. False when the C library has no such settings or refused them (a sanitizer's
// allocator, another C library): the program works as before.
bool KeepHeapForDocuments();

}   // namespace plat
