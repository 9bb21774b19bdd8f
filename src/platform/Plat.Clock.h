#pragma once
// Injectable clock and random source, so that tests never depend on the machine's time or on chance.
// The global accessors hand out the current objects; the setters take a non-owning pointer (nullptr puts
// back the system's clock or the default random source).
#include <cstdint>

#include "Plat.DateTime.h"

namespace plat {

class IClock {
public:
    virtual ~IClock() = default;
    virtual TDateTime Now() const = 0;   // local date and time
};

class SystemClock : public IClock {
public:
    TDateTime Now() const override;   // the system's local time, to the millisecond
};

class FixedClock : public IClock {
public:
    explicit FixedClock(TDateTime now = 0) : FNow(now) {}
    TDateTime Now() const override { return FNow; }
    void Set(TDateTime now) { FNow = now; }
    void Advance(TDateTime days) { FNow += days; }

private:
    TDateTime FNow;
};

IClock& Clock();
void SetClock(IClock* clock);

class IRandom {
public:
    virtual ~IRandom() = default;
    virtual int NextInt(int n) = 0;   // uniform in 0 .. n-1; 0 when n <= 0
    virtual double NextDouble() = 0;   // uniform in [0, 1)
};

// A small deterministic generator (SplitMix64): the same seed gives the same draws on every machine.
class SeededRandom : public IRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : FState(seed) {}
    int NextInt(int n) override;
    double NextDouble() override;
    std::uint64_t Next64();

private:
    std::uint64_t FState;
};

// The process's own source, seeded once from the system's entropy.
class DefaultRandom : public SeededRandom {
public:
    DefaultRandom();
};

IRandom& Random();
void SetRandom(IRandom* random);

}   // namespace plat
