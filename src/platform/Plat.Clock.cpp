/*
 * Backs the global clock and random accessors. Each accessor reads an atomic pointer set by
 * SetClock or SetRandom, and falls back to a function-local static system clock or default source
 * while that pointer is null. SeededRandom's state advances by SplitMix64 steps, and NextInt and
 * NextDouble shape those 64-bit draws. DefaultRandom reseeds that state once from
 * std::random_device.
 */
#include "Plat.Clock.h"

#include <atomic>
#include <ctime>
#include <random>

namespace plat {

namespace {

std::atomic<IClock*> gClock{nullptr};
std::atomic<IRandom*> gRandom{nullptr};

SystemClock& TheSystemClock()
{
    static SystemClock c;
    return c;
}

DefaultRandom& TheDefaultRandom()
{
    static DefaultRandom r;
    return r;
}

}   // namespace

TDateTime SystemClock::Now() const
{
    struct timespec ts;
    ::clock_gettime(CLOCK_REALTIME, &ts);
    struct tm tmv;
    time_t secs = ts.tv_sec;
    ::localtime_r(&secs, &tmv);
    // Seconds are shifted by tm_gmtoff, the zone's offset for that instant, so the day count
    // follows local midnight rather than UTC.
    const std::int64_t ms = (std::int64_t(secs) + tmv.tm_gmtoff) * 1000 + ts.tv_nsec / 1000000;
    // Days and milliseconds apart, so the fraction carries whole milliseconds.
    std::int64_t days = ms / 86400000;
    std::int64_t rest = ms % 86400000;
    // Floor division, so that rest stays in 0..86399999 for instants before 1970.
    if (rest < 0) {
        rest += 86400000;
        --days;
    }
    // 25569 is the same day offset that kUnixDateDelta names in the date code.
    return double(days) + 25569.0 + double(rest) / 86400000.0;
}

IClock& Clock()
{
    IClock* c = gClock.load();
    return c ? *c : TheSystemClock();
}

void SetClock(IClock* clock) { gClock.store(clock); }

std::uint64_t SeededRandom::Next64()
{
    std::uint64_t z = (FState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int SeededRandom::NextInt(int n)
{
    if (n <= 0) return 0;
    // Rejection keeps the draw uniform for every n.
    const std::uint64_t bound = std::uint64_t(n);
    // limit is the largest multiple of n not above UINT64_MAX; draws at or past it are retried so
    // that every remainder is equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t x;
    do {
        x = Next64();
    } while (x >= limit);
    return int(x % bound);
}

// The top 53 bits scaled by 2^-53 fill [0, 1) with values a double holds exactly.
double SeededRandom::NextDouble() { return double(Next64() >> 11) * (1.0 / 9007199254740992.0); }

DefaultRandom::DefaultRandom() : SeededRandom(0)
{
    std::random_device rd;
    *static_cast<SeededRandom*>(this) = SeededRandom((std::uint64_t(rd()) << 32) ^ rd());
}

IRandom& Random()
{
    IRandom* r = gRandom.load();
    return r ? *r : TheDefaultRandom();
}

void SetRandom(IRandom* random) { gRandom.store(random); }

}   // namespace plat
