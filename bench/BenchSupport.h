#pragma once
// Timing a routine beside its floor in the same run: the routine runs in the benchmark loop, then the floor
// as many times, then the routine again as many times, each of the last two timed on the steady clock.
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

struct TFloorTimes {
    double workSec;    // the routine, seconds per iteration
    double floorSec;   // the floor, seconds per iteration
};

template <class Work, class Floor>
TFloorTimes MeasureBesideFloor(benchmark::State& state, Work work, Floor floor)
{
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) work();
    const auto n = state.iterations();
    const auto t0 = Clock::now();
    for (benchmark::IterationCount i = 0; i < n; ++i) floor();
    const double floorSec = std::chrono::duration<double>(Clock::now() - t0).count() / double(n);
    const auto t1 = Clock::now();
    for (benchmark::IterationCount i = 0; i < n; ++i) work();
    const double workSec = std::chrono::duration<double>(Clock::now() - t1).count() / double(n);
    return {workSec, floorSec};
}

// As above, with the counters "work_ms", "floor_ms" and "ratio" (the routine's time over the floor's).
template <class Work, class Floor>
TFloorTimes WithFloor(benchmark::State& state, Work work, Floor floor)
{
    const TFloorTimes t = MeasureBesideFloor(state, work, floor);
    state.counters["work_ms"] = t.workSec * 1e3;
    state.counters["floor_ms"] = t.floorSec * 1e3;
    state.counters["ratio"] = t.workSec / t.floorSec;
    return t;
}

} // namespace bench
