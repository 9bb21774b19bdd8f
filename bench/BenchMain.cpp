// The benchmarks' program: the heap set up as the application's start sets it, then Google Benchmark's own
// main.
#include <benchmark/benchmark.h>

#include "Plat.Memory.h"

int main(int argc, char** argv)
{
    plat::KeepHeapForDocuments();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
