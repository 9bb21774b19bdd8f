/*
 * Ties each piece of equipment to its building space, and through that space to the space's HVAC
 * system and its first thermal space. It writes the equipment's settings into the building's
 * shared input file. Base equipment is enabled only while its space has a system. A pool also
 * needs system type sys4, a set dehumidifier type and a positive area. The lists look up the first
 * enabled equipment of a given space or system and forward ExecuteLoad or ExecuteSystem to it, so
 * when two enabled items match, only the first is written. A pool's ExecuteLoad and ExecuteSystem
 * also change the space's process load and the system's objects in place, not just the input file.
 */
#include "TXJCustomEquipment.h"

#include <algorithm>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomThermalSpace.h"
#include "TXJProcessEquipment.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCustomEquipment

TXJCustomEquipment::TXJCustomEquipment(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJObjectOfList(nullptr), FBuildingSpace(cBuildingSpace)
{}

TXJHvacCustomSystem* TXJCustomEquipment::HvacSystem() const
{
    // Null when the equipment has no space; otherwise the space's own system, which may itself be
    // null.
    return FBuildingSpace ? FBuildingSpace->HvacSystem() : nullptr;
}

std::string TXJCustomEquipment::HvacSystemTag() const
{
    const TXJHvacCustomSystem* system = HvacSystem();
    return system ? system->GetTag() : std::string();
}

TXJCustomThermalSpace* TXJCustomEquipment::ThermalSpace() const
{
    // Only the first thermal space is used. The Count check keeps Items(0) from being read on an
    // empty list.
    if (!FBuildingSpace || FBuildingSpace->ThermalSpaces().Count() == 0) return nullptr;
    return FBuildingSpace->ThermalSpaces().Items(0);
}

std::string TXJCustomEquipment::ThermalSpaceTag() const
{
    const TXJCustomThermalSpace* space = ThermalSpace();
    return space ? space->GetTagLoads() : std::string();
}

// Without a thermal space the load tag is empty, so the name starts with the dash.
std::string TXJCustomEquipment::Name() const { return ThermalSpaceTag() + "-" + Tag0(); }

// Enabled depends only on the space having a system; subclasses add their own conditions on top of
// this one.
bool TXJCustomEquipment::GetEnabled() const { return HvacSystem() != nullptr; }

void TXJCustomEquipment::Vlist(TXJvarList& sl)
{
    sl.addFmt("Tag2", Ftag2);
    // The dehumidifier type is dumped as its integer enum value inside brackets.
    sl.addFmt("TypeOfDehum", "[" + std::to_string(static_cast<int>(FTypeOfDehum)) + "]");
    sl.addFmt("HvacSystemTag", HvacSystemTag());
    sl.addFmt("ThermalSpaceTag", ThermalSpaceTag());
    sl.addFmt("Name", Name());
    if (FBuildingSpace) sl.addFmt("BuildingSpace", FBuildingSpace->Name());
}

void TXJCustomEquipment::ExecuteLoad() { TXJCustomBuilding::InputFile().addText(TagLogic(), "1"); }

void TXJCustomEquipment::ExecuteSystem()
{
    TXJHvacCustomSystem* system = HvacSystem();
    // The system's dehumidification type is overwritten with this equipment's, but only when the
    // system has a cooling system.
    if (system && system->CoolingSystem()) system->CoolingSystem()->DehumidificationSystem().SetTypeOf(FTypeOfDehum);
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addText(TagLogic(), "1");
    // The value written is the enum value plus one, so an enum value of 0 is written as 1.
    input.addValue("deshum", static_cast<int>(FTypeOfDehum) + 1);
}

// ---------------------------------------------------------------------------------------------------------
// TXJPool

TXJPool::TXJPool(TXJCustomBuildingSpace* cBuildingSpace) : TXJCustomEquipment(cBuildingSpace)
{
    InitTags("POOL");
    SetTagLogic("pool");
    Ftag2 = "DESH";
}

bool TXJPool::GetEnabled() const
{
    if (!TXJCustomEquipment::GetEnabled()) return false;
    // Once the base check passes, HvacSystem() is non-null here, so its TypeOf can be read
    // directly.
    return HvacSystem()->TypeOf() == sys4 && FTypeOfDehum != dhtUndefined && FArea > 0;
}

double TXJPool::GetRatioOA() const
{
    const TXJHvacCustomSystem* system = HvacSystem();
    if (!FBuildingSpace || !system) return 0;
    const double oa = FBuildingSpace->OAflow();
    const double flow = system->VentilationSystem().Flow();
    // Without ventilation flow, any outside air of the space is all of the system's air.
    if (flow == 0) return oa > 0 ? 1 : 0;
    // Example: 200 of outside air over a flow of 800 gives 0.25, while 900 over 800 is capped at
    // 1.
    return std::min(1.0, oa / flow);
}

void TXJPool::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    TXJCustomEquipment::Vlist(sl);
    auto num = [&sl](const std::string& key, double v) { sl.addFmt(key, v, 4, 15); };
    num("MultFactor", FmultFactor);
    num("DeltaT", FdeltaT);
    num("Efficiency", FEfficiency);
    num("RatioOA", GetRatioOA());
    num("Area", FArea);
    num("DesignLevel", GetDesignLevel());
    num("DesignValue", FDesignValue);
    sl.SetGoSort(false);
}

// Replaces the source, power and heat gain of the space's process load, which writes and keeps them afterwards.
void TXJPool::ExecuteLoad()
{
    // The base writes the logic tag even when there is no space. The process-load changes below
    // need the space and are skipped without it.
    TXJCustomEquipment::ExecuteLoad();
    if (!FBuildingSpace) return;
    TXJProcessEquipment& process = FBuildingSpace->Process();
    process.SetEnergySource(hsProcess);
    // Power is the multiplier times the area: 10 × 50 gives 500.
    process.SetPowerBTUH(FmultFactor * FArea);
    const TXJvarFile* view = SimulationGlobals().LoadView.Get();
    // Without a load view both gains are set to -1. With a view, a variable it lacks reads as 0.
    // Both keys end with Tag0, after the prefixes CH_LAT_ and CH_SENS_.
    process.HeatGain().Setlatent(view ? view->GetVarF("CH_LAT_" + Tag0(), 0) : -1);
    process.HeatGain().Setsensible(view ? view->GetVarF("CH_SENS_" + Tag0(), 0) : -1);
}

// Changes the system for good: its dehumidifier (type and enabled state), the delta T and source of its terminal
// heating and, for a Dryotron, the control of its outside air.
void TXJPool::ExecuteSystem()
{
    // The base call has already set the dehumidifier type and written the logic tag and deshum
    // value before the pool's own changes.
    TXJCustomEquipment::ExecuteSystem();
    TXJHvacCustomSystem* system = HvacSystem();
    if (!system) return;
    if (TXJHvacCustomHeatingSystem* heating = system->HeatingSystem())
        if (TXJTerminalHeating* terminal = heating->Terminal()) {
            terminal->SetDeltaT(FdeltaT);
            const TXJVentilationHeating* ventilation = heating->Ventilation();
            const TXJHeatingSource vent = ventilation ? ventilation->Source().TypeOf() : hsNone;
            // The terminal follows the ventilation heating when that uses electricity or hot
            // water. Otherwise it takes hot water from a hot-water baseboard, and in every other
            // case electricity. Example: gas ventilation with a hot-water baseboard gives hot
            // water. Gas ventilation with no baseboard gives electricity.
            TXJHeatingSource source = hsElectricity;
            if (vent == hsElectricity || vent == hsHotWater)
                source = vent;
            else if (const TXJBaseBoardHeating* baseboard = heating->BaseBoard())
                source = baseboard->Source().TypeOf() == hsHotWater ? hsHotWater : hsElectricity;
            terminal->Source().SetTypeOf(source);
        }
    // Dehumidification is enabled for the DX and Dryotron types and disabled for any other type,
    // including undefined.
    if (TXJHvacCustomCoolingSystem* cooling = system->CoolingSystem())
        cooling->DehumidificationSystem().SetEnabled(FTypeOfDehum == dhtDx || FTypeOfDehum == dhtDryotron);
    if (FTypeOfDehum == dhtDryotron) system->VentilationSystem().OutsideAirSystem().SetControl(oacFixed);
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    // Both values are keyed by the pool's tag plus EFF or W. The design level is area times design
    // value: 50 × 20 gives 1000.
    input.addValue(GetTag() + "EFF", FEfficiency);
    input.addValue(GetTag() + "W", GetDesignLevel());
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomEquipments

TXJCustomEquipments::TXJCustomEquipments(TXJCustomBuilding* cBuilding) : FBuilding(cBuilding) {}

bool TXJCustomEquipments::GetEnabledItems() const
{
    // Returns true at the first enabled item; an empty list gives false.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) return true;
    return false;
}

void TXJCustomEquipments::ExecuteLoad(const TXJCustomBuildingSpace* Space) const
{
    if (TXJCustomEquipment* e = EquipmentOfSpace(Space)) e->ExecuteLoad();
}

void TXJCustomEquipments::ExecuteSystem(const TXJHvacCustomSystem* System) const
{
    if (TXJCustomEquipment* e = EquipmentOfSystem(System)) e->ExecuteSystem();
}

TXJCustomEquipment* TXJCustomEquipments::EquipmentOfSpace(const TXJCustomBuildingSpace* Space) const
{
    // Returns the first enabled item whose space is exactly that pointer. Matching items that are
    // disabled are skipped, and null comes back when none matches.
    for (int i = 0; i < Count(); ++i) {
        TXJCustomEquipment* e = Items(i);
        if (e->Enabled() && e->BuildingSpace() == Space) return e;
    }
    return nullptr;
}

TXJCustomEquipment* TXJCustomEquipments::EquipmentOfSystem(const TXJHvacCustomSystem* System) const
{
    // Matches through each item's space and then that space's system. An item without a space is
    // skipped instead of being dereferenced.
    for (int i = 0; i < Count(); ++i) {
        TXJCustomEquipment* e = Items(i);
        if (e->Enabled() && e->BuildingSpace() && e->BuildingSpace()->HvacSystem() == System) return e;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// TXJPools

TXJPools::TXJPools(TXJCustomBuilding* cBuilding) : TXJTypedList(cBuilding) {}

TXJPool* TXJPools::PoolOfSystem(const TXJHvacCustomSystem* System) const
{
    // The found equipment is cast down to the list's item type.
    return static_cast<TXJPool*>(EquipmentOfSystem(System));
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomRefrigerationEquipments

TXJCustomRefrigerationEquipments::TXJCustomRefrigerationEquipments(TXJCustomBuilding* cBuilding)
    : TXJTypedList(cBuilding)
{
    InitTags("REFR");
}

// ---------------------------------------------------------------------------------------------------------
// TXJRefrigeratedCounters

TXJRefrigeratedCounters::TXJRefrigeratedCounters(TXJCustomBuilding* cBuilding)
    : TXJCustomRefrigerationEquipments(cBuilding)
{}

TXJRefrigeratedCounter* TXJRefrigeratedCounters::CounterOfSpace(const TXJCustomBuildingSpace* Space) const
{
    return static_cast<TXJRefrigeratedCounter*>(EquipmentOfSpace(Space));
}

TXJRefrigeratedCounter* TXJRefrigeratedCounters::CounterOfSystem(const TXJHvacCustomSystem* System) const
{
    return static_cast<TXJRefrigeratedCounter*>(EquipmentOfSystem(System));
}

// ---------------------------------------------------------------------------------------------------------
// TXJColdRooms

TXJColdRooms::TXJColdRooms(TXJCustomBuilding* cBuilding) : TXJCustomRefrigerationEquipments(cBuilding) {}

TXJColdRoom* TXJColdRooms::ColdRoomOfSpace(const TXJCustomBuildingSpace* Space) const
{
    return static_cast<TXJColdRoom*>(EquipmentOfSpace(Space));
}

TXJColdRoom* TXJColdRooms::ColdRoomOfSystem(const TXJHvacCustomSystem* System) const
{
    return static_cast<TXJColdRoom*>(EquipmentOfSystem(System));
}

// ---------------------------------------------------------------------------------------------------------
// TXJRefrigerationEquipmentsList

TXJRefrigerationEquipmentsList::TXJRefrigerationEquipmentsList(TXJCustomBuilding* cBuilding) : FBuilding(cBuilding) {}

// Always true; no checks are made.
bool TXJRefrigerationEquipmentsList::IsValid() const { return true; }

// A refrigeration system's own Execute writes nothing: its writing runs through ExecuteSystem.
void TXJRefrigerationEquipmentsList::Execute()
{
    // Only enabled lists run their Execute; the if-initializer binds each list for that one test.
    for (int i = 0; i < Count(); ++i)
        if (TXJCustomRefrigerationEquipments* list = Items(i); list->Enabled()) list->Execute();
}
