// The engines' classes in the model's factory roles.
#include "XJ.EE.Sim.Registration.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEPlusThermalSpace.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusBuildingGeometry.h"
#include "TXJEplusBuildingSpace.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusDomesticHotWater.h"
#include "TXJEplusExpandFile.h"
#include "TXJEplusExtractor.h"
#include "TXJEplusHvacSystem.h"
#include "TXJEplusPlant.h"
#include "TXJEplusSimulatedHvacSystem.h"
#include "TXJKalBuildingGeometry.h"
#include "TXJProject.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.DOE22.Basics.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Results.h"

namespace {

// Fills the building and calculation slots of one engine type. Each call of a stored lambda
// creates a new object whose ownership passes to the caller through a unique_ptr.
template <class B, class C>
void Engine(TXJModelFactories& f, TXJCalculationType engine)
{
    // The project, calculation and rule are forwarded in that order to B's constructor.
    f.SetBuilding(engine, [](TXJProject* p, TXJCustomCalculation* c, TXJCustomRule* r) {
        return std::unique_ptr<TXJCustomBuilding>(XJCreate<B>(p, c, r));
    });
    f.SetCalculation(engine, [] { return std::unique_ptr<TXJCustomCalculation>(XJCreate<C>()); });
}

template <class G>
void Geometry(TXJModelFactories& f, TXJBuildingGeometryType type)
{
    // One geometry class per geometry type; each call creates a fresh, caller-owned object.
    f.SetGeometry(type, [] { return std::unique_ptr<TXJCustomBuildingGeometry>(XJCreate<G>()); });
}

}   // namespace

// Fills the model factories' per-engine slots. DOE-2 and DOE-2.2 share the extractor, simulated
// system, expand file, spaces and heating specification. Each engine gets its own listing index,
// building, calculation, thermal space, system and cooling specification.
void RegisterEngineFactories()
{
    TXJModelFactories& f = ModelFactories();
    Engine<TXJDoe2Building, TXJDOE2Calculation>(f, ctDOE2);
    Engine<TXJEplusBuilding, TXJEplusCalculation>(f, ctEPlus);
    Engine<TXJDoe22Building, TXJDOE22Calculation>(f, ctDOE22);
    // Both DOE-2 versions read results through the same extractor class.
    for (TXJCalculationType engine : {ctDOE2, ctDOE22})
        f.SetExtractor(engine, [](TXJCustomBuilding* b) { return XJCreate<TXJDoe2Extractor>(b); });
    f.SetExtractor(ctEPlus, [](TXJCustomBuilding* b) { return XJCreate<TXJEplusExtractor>(b); });
    // The index of each engine's listing, the simulated systems of its reports, the block file of its input.
    f.SetSimulationReport(ctDOE2, [](TXJCustomExtractor* e) {
        return std::unique_ptr<TXJCustomSimulationReport>(XJCreate<TXJDoe2SimulationReport>(e));
    });
    // Unlike the extractor, the listing index differs between DOE-2 and DOE-2.2.
    f.SetSimulationReport(ctDOE22, [](TXJCustomExtractor* e) {
        return std::unique_ptr<TXJCustomSimulationReport>(XJCreate<TXJDoe22SimulationReport>(e));
    });
    f.SetSimulationReport(ctEPlus, [](TXJCustomExtractor* e) {
        return std::unique_ptr<TXJCustomSimulationReport>(XJCreate<TXJEplusSimulationReport>(e));
    });
    for (TXJCalculationType engine : {ctDOE2, ctDOE22}) {
        f.SetSimulatedSystem(engine, [](TXJSimulatedHvacSystems* s, TXJCustomBuilding* b) {
            return std::unique_ptr<TXJSimulatedHvacSystem>(XJCreate<TXJDoe2SimulatedHvacSystem>(s, b));
        });
        // Each call yields a new expand file bound to the calculation passed in, held through its
        // TXJInputExpandFile base.
        f.SetExpandFile(engine, [](TXJCustomCalculation* c) {
            return std::unique_ptr<TXJInputExpandFile>(XJCreate<TXJDoe2ExpandFile>(c));
        });
    }
    f.SetSimulatedSystem(ctEPlus, [](TXJSimulatedHvacSystems* s, TXJCustomBuilding* b) {
        return std::unique_ptr<TXJSimulatedHvacSystem>(XJCreate<TXJEplusSimulatedHvacSystem>(s, b));
    });
    f.SetExpandFile(ctEPlus, [](TXJCustomCalculation* c) {
        return std::unique_ptr<TXJInputExpandFile>(XJCreate<TXJEplusExpandFile>(c));
    });
    // The project's own footprint, kept in the EnergyPlus unit, and the geometries read from an engine's input.
    Geometry<TXJKalBuildingGeometry>(f, bgtUndefined);
    Geometry<TXJEplusBuildingGeometry>(f, bgtEplus);
    Geometry<TXJDoe22BuildingGeometry>(f, bgtDoe22);
    // Plants are registered here only for EnergyPlus and DOE-2.2; DOE-2 gets none.
    f.SetPlant(ctEPlus, [](TXJCustomBuilding* b) { return XJCreate<TXJEplusPlant>(b); });
    // The DOE-2 spaces; the DOE-2.2 building keeps its own thermal spaces.
    for (TXJCalculationType engine : {ctDOE2, ctDOE22}) {
        f.SetSpace(engine, [](TXJCustomBuilding* b) { return XJCreate<TXJDoe2BuildingSpace>(b); });
        // Plenum spaces use the same space class as ordinary spaces for both DOE-2 versions.
        f.SetPlenumSpace(engine, [](TXJCustomBuilding* b) { return XJCreate<TXJDoe2BuildingSpace>(b); });
    }
    f.SetThermalSpace(ctDOE2, [] { return XJCreate<TXJDoe2ThermalSpace>(); });
    // The DOE-2.1E system and coils; DOE-2.2 shares the heating specification.
    f.SetSystem(ctDOE2, [](TXJCustomBuilding* b, TXJHvacSystemType TypeOfHvac, TXJHvacSystemType SubType) {
        // The constructor takes SubType before TypeOfHvac, the reverse of the factory's parameter
        // order. The same holds for the DOE-2.2 and EnergyPlus systems.
        return std::unique_ptr<TXJHvacCustomSystem>(XJCreate<TXJDoe2HvacSystem>(b, SubType, TypeOfHvac));
    });
    f.SetCoolingSpec(ctDOE2, [](TXJHvacCustomSystem* s) {
        return std::unique_ptr<TXJHvacCustomCoolingSystem>(XJCreate<TXJDoe2HvacCoolingSystem>(s));
    });
    for (TXJCalculationType engine : {ctDOE2, ctDOE22})
        f.SetHeatingSpec(engine, [](TXJHvacCustomSystem* s) {
            return std::unique_ptr<TXJHvacCustomHeatingSystem>(XJCreate<TXJDoe2HvacHeatingSystem>(s));
        });
    // The DOE-2.2 thermal space, system, cooling coil and plant.
    f.SetThermalSpace(ctDOE22, [] { return XJCreate<TXJDoe22ThermalSpace>(); });
    f.SetSystem(ctDOE22, [](TXJCustomBuilding* b, TXJHvacSystemType TypeOfHvac, TXJHvacSystemType SubType) {
        return std::unique_ptr<TXJHvacCustomSystem>(XJCreate<TXJDoe22HvacSystem>(b, SubType, TypeOfHvac));
    });
    f.SetCoolingSpec(ctDOE22, [](TXJHvacCustomSystem* s) {
        return std::unique_ptr<TXJHvacCustomCoolingSystem>(XJCreate<TXJDoe22HvacCoolingSystem>(s));
    });
    f.SetPlant(ctDOE22,
               [](TXJCustomBuilding* b) { return std::unique_ptr<TXJCustomPlant>(XJCreate<TXJDoe22Plant>(b)); });
    // The EnergyPlus spaces, plenums and thermal spaces.
    f.SetSpace(ctEPlus, [](TXJCustomBuilding* b) { return XJCreate<TXJEplusBuildingSpace>(b); });
    f.SetPlenumSpace(ctEPlus, [](TXJCustomBuilding* b) { return XJCreate<TXJEplusBuildingSpace>(b); });
    f.SetThermalSpace(ctEPlus, [] { return XJCreate<TXJEPlusThermalSpace>(); });
    // The EnergyPlus zoning zones and domestic hot water.
    f.SetThermalZone(ctEPlus, [](TXJCustomBuildingSpace* s, TXJOrientation o) {
        return std::unique_ptr<TXJCustomThermalZone>(XJCreate<TXJEplusThermalZone>(s, o));
    });
    // Domestic hot water is created from a plant assignment and is registered only for EnergyPlus.
    f.SetDomesticHotWater(ctEPlus, [](TXJPlantAssignment* p) {
        return std::unique_ptr<TXJCustomDomesticHotWater>(XJCreate<TXJEplusDomesticHotWater>(p));
    });
    // The EnergyPlus system and coils.
    f.SetSystem(ctEPlus, [](TXJCustomBuilding* b, TXJHvacSystemType TypeOfHvac, TXJHvacSystemType SubType) {
        return std::unique_ptr<TXJHvacCustomSystem>(XJCreate<TXJEplusHvacSystem>(b, SubType, TypeOfHvac));
    });
    f.SetCoolingSpec(ctEPlus, [](TXJHvacCustomSystem* s) {
        return std::unique_ptr<TXJHvacCustomCoolingSystem>(XJCreate<TXJEplusHvacCoolingSystem>(s));
    });
    f.SetHeatingSpec(ctEPlus, [](TXJHvacCustomSystem* s) {
        return std::unique_ptr<TXJHvacCustomHeatingSystem>(XJCreate<TXJEplusHvacHeatingSystem>(s));
    });
}

// Runs every registration in a fixed sequence. The engine factories come after the model, building
// and calculation registrations and before the building, project and library links.
void RegisterSimulationModel()
{
    RegisterModelFactories();
    RegisterBuildingFactories();
    RegisterCalculationFactories();
    RegisterEngineFactories();
    RegisterBuildingModelLinks();
    RegisterProjectLinks();
    RegisterSpaceLibraryVariables();
}
