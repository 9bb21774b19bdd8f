/*
 * Holds the process-wide registry of creation functions and creates model objects through it. Each
 * New method looks up the role's map by engine, footprint type or the fixed key 0, calls the
 * stored function with its own arguments, and returns an empty pointer when nothing is registered.
 * Has answers the same look-up for any role without creating anything. RegisterModelFactories
 * resets the registry and fills in the model's base classes, and later registrations, such as the
 * engine adapters' or a test's, replace entries key by key.
 */
#include "XJ.EE.Sim.Factory.h"

#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "TXJInputExpandFile.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Geom.h"
#include "XJ.EE.Sim.Results.h"

// One instance per process, built on the first call. TXJScopedFactory copies it and assigns the
// copy back, so the object itself stays the same and references to it remain valid.
TXJModelFactories& ModelFactories()
{
    static TXJModelFactories factories;
    return factories;
}

// Returns from the enclosing method on both paths. The do/while(false) wrapper turns the macro
// into one statement that needs its semicolon. Put never stores an empty std::function, so a found
// entry can be called without std::bad_function_call. The nullptr becomes an empty unique_ptr of
// the method's return type.
#define XJ_FACTORY_CALL(map, key, ...) \
    do { \
        if (const auto* f = Find(map, key)) return (*f)(__VA_ARGS__); \
        return nullptr; \
    } while (false)

std::unique_ptr<TXJCustomBuildingSpace> TXJModelFactories::NewSpace(TXJCalculationType Engine,
                                                                    TXJCustomBuilding* Building) const
{
    XJ_FACTORY_CALL(FSpace, Engine, Building);
}

std::unique_ptr<TXJCustomBuildingSpace> TXJModelFactories::NewPlenumSpace(TXJCalculationType Engine,
                                                                          TXJCustomBuilding* Building) const
{
    XJ_FACTORY_CALL(FPlenumSpace, Engine, Building);
}

std::unique_ptr<TXJCustomThermalSpace> TXJModelFactories::NewThermalSpace(TXJCalculationType Engine) const
{
    XJ_FACTORY_CALL(FThermalSpace, Engine);
}

std::unique_ptr<TXJCustomThermalZone>
TXJModelFactories::NewThermalZone(TXJCalculationType Engine, TXJCustomBuildingSpace* Space, TXJOrientation Dir) const
{
    XJ_FACTORY_CALL(FThermalZone, Engine, Space, Dir);
}

std::unique_ptr<TXJHvacCustomSystem> TXJModelFactories::NewHvac(TXJCalculationType Engine, TXJCustomBuilding* Building,
                                                                TXJHvacSystemType TypeOfHvac,
                                                                TXJHvacSystemType SubType) const
{
    // The arguments are passed in NewHvac's order (type, sub-type). The registered function
    // decides how they map onto the system's constructor.
    XJ_FACTORY_CALL(FSystem, Engine, Building, TypeOfHvac, SubType);
}

std::unique_ptr<TXJHvacCustomCoolingSystem> TXJModelFactories::NewCoolingSpec(TXJCalculationType Engine,
                                                                              TXJHvacCustomSystem* System) const
{
    XJ_FACTORY_CALL(FCoolingSpec, Engine, System);
}

std::unique_ptr<TXJHvacCustomHeatingSystem> TXJModelFactories::NewHeatingSpec(TXJCalculationType Engine,
                                                                              TXJHvacCustomSystem* System) const
{
    XJ_FACTORY_CALL(FHeatingSpec, Engine, System);
}

std::unique_ptr<TXJCustomPlant> TXJModelFactories::NewPlant(TXJCalculationType Engine,
                                                            TXJCustomBuilding* Building) const
{
    XJ_FACTORY_CALL(FPlant, Engine, Building);
}

std::unique_ptr<TXJCustomDomesticHotWater> TXJModelFactories::NewDomesticHotWater(TXJCalculationType Engine,
                                                                                  TXJPlantAssignment* PlantAssign) const
{
    XJ_FACTORY_CALL(FDomesticHotWater, Engine, PlantAssign);
}

std::unique_ptr<TXJCustomExtractor> TXJModelFactories::NewExtractor(TXJCalculationType Engine,
                                                                    TXJCustomBuilding* Building) const
{
    XJ_FACTORY_CALL(FExtractor, Engine, Building);
}

std::unique_ptr<TXJCustomBuildingGeometry> TXJModelFactories::NewGeometry(TXJBuildingGeometryType Type) const
{
    // Keyed by footprint type rather than engine. A type with no registered class, for example
    // after Clear, yields an empty pointer.
    XJ_FACTORY_CALL(FGeometry, Type);
}

std::unique_ptr<TXJCustomSimulationReport> TXJModelFactories::NewSimulationReport(TXJCalculationType Engine,
                                                                                  TXJCustomExtractor* Extractor) const
{
    XJ_FACTORY_CALL(FSimulationReport, Engine, Extractor);
}

std::unique_ptr<TXJSimulatedHvacSystem> TXJModelFactories::NewSimulatedSystem(TXJCalculationType Engine,
                                                                              TXJSimulatedHvacSystems* Systems,
                                                                              TXJCustomBuilding* Building) const
{
    XJ_FACTORY_CALL(FSimulatedSystem, Engine, Systems, Building);
}

std::unique_ptr<TXJInputExpandFile> TXJModelFactories::NewExpandFile(TXJCalculationType Engine,
                                                                     TXJCustomCalculation* Calculation) const
{
    XJ_FACTORY_CALL(FExpandFile, Engine, Calculation);
}

std::unique_ptr<TXJPool> TXJModelFactories::NewPool(TXJCustomBuildingSpace* Space) const
{
    // The space-equipment roles are not tied to an engine. SetPool stores the single entry under
    // key 0, so the look-up must use 0 as well.
    XJ_FACTORY_CALL(FPool, 0, Space);
}

std::unique_ptr<TXJRefrigeratedCounter> TXJModelFactories::NewRefrigeratedCounter(TXJCustomBuildingSpace* Space) const
{
    XJ_FACTORY_CALL(FRefrigeratedCounter, 0, Space);
}

std::unique_ptr<TXJColdRoom> TXJModelFactories::NewColdRoom(TXJCustomBuildingSpace* Space) const
{
    XJ_FACTORY_CALL(FColdRoom, 0, Space);
}

// Key is read the same way as in the matching New method: an engine for most roles, a footprint
// type for frGeometry, and 0 for the three equipment roles. The pointer returned by Find converts
// to bool, so true means an entry exists.
bool TXJModelFactories::Has(TXJFactoryRole Role, int Key) const
{
    switch (Role) {
    case frSpace: return Find(FSpace, Key);
    case frPlenumSpace: return Find(FPlenumSpace, Key);
    case frThermalSpace: return Find(FThermalSpace, Key);
    case frThermalZone: return Find(FThermalZone, Key);
    case frSystem: return Find(FSystem, Key);
    case frCoolingSpec: return Find(FCoolingSpec, Key);
    case frHeatingSpec: return Find(FHeatingSpec, Key);
    case frPlant: return Find(FPlant, Key);
    case frDomesticHotWater: return Find(FDomesticHotWater, Key);
    case frExtractor: return Find(FExtractor, Key);
    case frGeometry: return Find(FGeometry, Key);
    case frCalculation: return Find(FCalculation, Key);
    case frPool: return Find(FPool, Key);
    case frRefrigeratedCounter: return Find(FRefrigeratedCounter, Key);
    case frColdRoom: return Find(FColdRoom, Key);
    case frBuilding: return Find(FBuilding, Key);
    case frSimulationReport: return Find(FSimulationReport, Key);
    case frSimulatedSystem: return Find(FSimulatedSystem, Key);
    case frExpandFile: return Find(FExpandFile, Key);
    }
    // Reached only for a Role value outside the enumerators, because every enumerator has its own
    // case.
    return false;
}

// Assigning a default-constructed registry empties all nineteen maps at once, so no role keeps an
// entry.
void TXJModelFactories::Clear() { *this = TXJModelFactories(); }

namespace {

// Registers a function that builds a G with no arguments and returns it as the base geometry
// class. G must therefore be creatable by XJCreate without arguments.
template <class G>
void Geometry(TXJModelFactories& f, TXJBuildingGeometryType type)
{
    f.SetGeometry(type, [] { return std::unique_ptr<TXJCustomBuildingGeometry>(XJCreate<G>()); });
}

}   // namespace

void RegisterModelFactories()
{
    TXJModelFactories& f = ModelFactories();
    // Clearing first makes a repeated call, such as one from a test fixture, start again from the
    // defaults. It drops entries left by engines or tests, including those in roles this function
    // does not fill.
    f.Clear();
    // The engine adapters replace these base classes with their own when they register (RegisterEngineFactories,
    // called by the start-up after this one).
    for (TXJCalculationType engine : {ctDOE2, ctEPlus, ctDOE22}) {
        // All three engines get the same base classes. ctUndefined gets none, so a New call for it
        // returns an empty pointer. Plenum spaces use the same class as ordinary spaces.
        f.SetSpace(engine, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomBuildingSpace>(b); });
        f.SetPlenumSpace(engine, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomBuildingSpace>(b); });
        // A thermal space is created without an owner, because its creator takes no arguments.
        f.SetThermalSpace(engine, [] { return XJCreate<TXJCustomThermalSpace>(); });
        f.SetThermalZone(
            engine, [](TXJCustomBuildingSpace* s, TXJOrientation o) { return XJCreate<TXJCustomThermalZone>(s, o); });
        // NewHvac's order (type, sub-type) becomes the system's (sub-type, type).
        f.SetSystem(engine, [](TXJCustomBuilding* b, TXJHvacSystemType TypeOfHvac, TXJHvacSystemType SubType) {
            return XJCreate<TXJHvacCustomSystem>(b, SubType, TypeOfHvac);
        });
        f.SetCoolingSpec(engine, [](TXJHvacCustomSystem* s) { return XJCreate<TXJHvacCustomCoolingSystem>(s); });
        f.SetHeatingSpec(engine, [](TXJHvacCustomSystem* s) { return XJCreate<TXJHvacCustomHeatingSystem>(s); });
        f.SetPlant(engine, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomPlant>(b); });
        f.SetDomesticHotWater(engine, [](TXJPlantAssignment* p) { return XJCreate<TXJCustomDomesticHotWater>(p); });
        f.SetExtractor(engine, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomExtractor>(b); });
    }
    // Each of these roles has one entry, under key 0, shared by every engine.
    f.SetPool([](TXJCustomBuildingSpace* s) { return XJCreate<TXJPool>(s); });
    f.SetRefrigeratedCounter([](TXJCustomBuildingSpace* s) { return XJCreate<TXJRefrigeratedCounter>(s); });
    f.SetColdRoom([](TXJCustomBuildingSpace* s) { return XJCreate<TXJColdRoom>(s); });
    // Twelve footprint types are registered, each with its own class. Any other
    // TXJBuildingGeometryType value stays without an entry unless an engine registers one.
    Geometry<TXJRectangleBuildingGeometry>(f, bgtRectangle);
    Geometry<TXJCourtYardBuildingGeometry>(f, bgtCourtYard);
    Geometry<TXJHshapeBuildingGeometry>(f, bgtHshape);
    Geometry<TXJLshapeBuildingGeometry>(f, bgtLshape);
    Geometry<TXJSshapeBuildingGeometry>(f, bgtSshape);
    Geometry<TXJTshapeBuildingGeometry>(f, bgtTshape);
    Geometry<TXJUshapeBuildingGeometry>(f, bgtUshape);
    Geometry<TXJWshapeBuildingGeometry>(f, bgtWshape);
    Geometry<TXJYshapeBuildingGeometry>(f, bgtYshape);
    Geometry<TXJPlusShapeBuildingGeometry>(f, bgtPlusShape);
    Geometry<TXJCutRectangleBuildingGeometry>(f, bgtCutRect);
    Geometry<TXJTrapezeBuildingGeometry>(f, bgtTrapeze);
}
