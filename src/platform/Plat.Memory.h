#pragma once
// The process's heap, tuned for a program that opens, recomputes and closes large documents again and again.

#include <cstddef>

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
// Asks huge pages for what the heap grew into since the last ask, once KeepHeapForDocuments has set it up
// (nothing otherwise). For work that fills the heap with many small blocks of its own (an engine input of
// millions of lines): each fresh page of 4 KB costs a fault. Cheap: the heap's end is read, not asked for.
void AdviseHeapGrowth() noexcept;
// Asks huge pages for a block of 4 MB and more about to be filled (a file's bytes, an engine input's text).
// Past the heap's largest block the C library maps such a block afresh each time, and filling it then faults
// once per 4 KB page; with huge pages once per 2 MB. The system may say no: the pages then stay of 4 KB.
void AdviseLargeBlock(void* data, std::size_t size) noexcept;

}   // namespace plat
