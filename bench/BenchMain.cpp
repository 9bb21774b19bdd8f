// The benchmarks' program: the heap set up as the application's start sets it (unless MOR_BENCH_SYSTEM_HEAP
// asks for the C library's own, as a program using the libraries without that start has it), then Google
// Benchmark's own main.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Plat.Memory.h"

int main(int argc, char** argv)
{
    if (!std::getenv("MOR_BENCH_SYSTEM_HEAP")) plat::KeepHeapForDocuments();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
