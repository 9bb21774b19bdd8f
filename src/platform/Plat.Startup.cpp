/*
 * Keeps a process-wide list of named units, each with init and finalize procedures. RunStartup
 * initializes the units not yet initialized, in registration order. RunShutdown finalizes them in
 * reverse order of initialization. FInitOrder holds indices into FUnits, so units registered after
 * a RunStartup are picked up by the next one and are finalized before the earlier ones.
 */
#include "Plat.Startup.h"

#include <exception>

#include "Plat.Exceptions.h"

namespace plat {

void TStartupRegistry::Register(const std::string& name, TUnitProc init, TUnitProc finalize)
{
    // Names are unique; a duplicate raises before anything is stored.
    if (IsRegistered(name)) throw EInvalidOperation("Unité déjà enregistrée : " + name);
    FUnits.push_back(Unit{name, std::move(init), std::move(finalize), false});
}

bool TStartupRegistry::IsRegistered(const std::string& name) const
{
    for (const auto& u : FUnits)
        if (u.Name == name) return true;
    return false;
}

bool TStartupRegistry::IsInitialized(const std::string& name) const
{
    for (const auto& u : FUnits)
        if (u.Name == name) return u.Initialized;
    return false;
}

std::vector<std::string> TStartupRegistry::Units() const
{
    std::vector<std::string> r;
    for (const auto& u : FUnits) r.push_back(u.Name);
    return r;
}

// If an Init throws, that unit stays unrecorded and later units are skipped; a later call retries
// from it, while units already initialized stay recorded for shutdown.
void TStartupRegistry::RunStartup()
{
    for (std::size_t i = 0; i < FUnits.size(); ++i) {
        Unit& u = FUnits[i];
        if (u.Initialized) continue;
        if (u.Init) u.Init();
        u.Initialized = true;
        FInitOrder.push_back(i);
    }
}

void TStartupRegistry::RunShutdown()
{
    std::exception_ptr first;
    // Each unit is popped and marked uninitialized before its Finalize runs, so a throwing
    // finalizer is not retried. Every finalizer still runs; only the first exception is rethrown.
    while (!FInitOrder.empty()) {
        Unit& u = FUnits[FInitOrder.back()];
        FInitOrder.pop_back();
        u.Initialized = false;
        try {
            if (u.Finalize) u.Finalize();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

// Drops the units and their order without calling any finalizer.
void TStartupRegistry::Reset()
{
    FUnits.clear();
    FInitOrder.clear();
}

TStartupRegistry& StartupRegistry()
{
    static TStartupRegistry r;
    return r;
}

void RegisterUnit(const std::string& name, TUnitProc init, TUnitProc finalize)
{
    StartupRegistry().Register(name, std::move(init), std::move(finalize));
}

void RunStartup() { StartupRegistry().RunStartup(); }

void RunShutdown() { StartupRegistry().RunShutdown(); }

void ResetStartup() { StartupRegistry().Reset(); }

}   // namespace plat
