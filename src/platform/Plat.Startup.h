#pragma once
// The ordered start-up and shut-down of the program in place of unit initialisation and finalisation:
// units register (name, init, finalize) by explicit calls, in dependency order, from main or a test fixture.
// RunStartup runs the inits not yet run in registration order; RunShutdown runs the finalizers of the units
// initialised, in reverse order. Nothing here runs from a static initialiser.
#include <functional>
#include <string>
#include <vector>

namespace plat {

using TUnitProc = std::function<void()>;

class TStartupRegistry {
public:
    // EInvalidOperation when the name is already registered. Either procedure may be empty.
    void Register(const std::string& name, TUnitProc init, TUnitProc finalize);
    bool IsRegistered(const std::string& name) const;
    bool IsInitialized(const std::string& name) const;
    std::vector<std::string> Units() const;   // in registration order

    // An init that raises stops the start-up: the units initialised before it stay so (RunShutdown
    // finalises them) and the exception goes to the caller.
    void RunStartup();
    // Every finalizer runs even when one raises; the first exception is raised again at the end.
    void RunShutdown();
    // Forgets every unit without running anything (tests).
    void Reset();

private:
    struct Unit {
        std::string Name;
        TUnitProc Init;
        TUnitProc Finalize;
        bool Initialized = false;
    };
    std::vector<Unit> FUnits;
    std::vector<std::size_t> FInitOrder;   // indexes of the units initialised, in order
};

TStartupRegistry& StartupRegistry();
void RegisterUnit(const std::string& name, TUnitProc init, TUnitProc finalize);
void RunStartup();
void RunShutdown();
void ResetStartup();

}   // namespace plat
