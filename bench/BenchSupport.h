#pragma once
// Timing a routine beside its floor in the same run: the routine runs in the benchmark loop (its warm-up),
// then the floor and the routine take turns as many times, each run timed on the steady clock. Taking turns
// puts both under the same state of the machine (other load, the memory the process holds); the figures are
// the medians of the runs, so that a run slowed by something outside counts for neither.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

struct TFloorTimes {
    double workSec;   // the routine, seconds per iteration
    double floorSec;   // the floor, seconds per iteration
};

// The processor time of this thread and its minor page faults so far: on a loaded machine the processor
// time of a turn varies less than its wall time, and the faults show what fresh memory costs.
struct TThreadUse {
    double cpuSec;
    long faults;
};
inline TThreadUse ThreadUse()
{
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    rusage ru{};
    ::getrusage(RUSAGE_THREAD, &ru);
    return {double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9, ru.ru_minflt};
}

inline double Median(std::vector<double> v)
{
    if (v.empty()) return 0;
    const auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    if (v.size() % 2) return *mid;
    return (*mid + *std::max_element(v.begin(), mid)) / 2;
}

template <class Work, class Floor>
TFloorTimes MeasureBesideFloor(benchmark::State& state, Work work, Floor floor)
{
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) work();
    // At least five turns, so that the median of a slow routine is not one run's time.
    const auto n = std::max<benchmark::IterationCount>(state.iterations(), 5);
    std::vector<double> floors, works;
    floors.reserve(std::size_t(n));
    works.reserve(std::size_t(n));
    const auto timed = [](auto& f) {
        const auto t0 = Clock::now();
        f();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    for (benchmark::IterationCount i = 0; i < n; ++i) {
        floors.push_back(timed(floor));
        works.push_back(timed(work));
    }
    return {Median(std::move(works)), Median(std::move(floors))};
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

}   // namespace bench
