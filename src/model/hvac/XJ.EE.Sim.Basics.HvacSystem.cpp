/*
 * Models one HVAC system of a building: it sets its kind flags from its type, answers questions
 * about its heating, cooling, ventilation and refrigeration, reads its settings, checks them, and
 * writes its section of the simulation input file. The flags set by SetSystemFlags drive most of
 * the predicates, so InitVar and IsValid refresh them first. LoadVarList and InitVar fill the
 * ventilation system and the cooling and heating specifications from an input value list and from
 * the library view of the type. Execute runs ExecuteComponents, which adjusts the specifications,
 * applies each kind's rules, and then has the equipment, specifications and ventilation write
 * their parts before the logic flags and the header. DetachLinks undoes every reference that the
 * building's other objects hold to the system.
 */
#include "XJ.EE.Sim.Basics.HvacSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "Plat.Format.h"
#include "Plat.Set.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomThermalSpace.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HeatPumps.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Results.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJHvacCustomSystem

TXJHvacCustomSystem::TXJHvacCustomSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys,
                                         TXJHvacSystemType SType)
    : TXJObjectOfList(nullptr), FBuilding(cBuilding), FTypeOf(SType), FSubType(TypeOfSys)
{
    NumberOwnWay(0);
    InitTags("SYST", true);
    // The ventilation system is created here unconditionally, and the methods below use it without
    // a null check; the cooling and heating specifications may be null and are guarded everywhere.
    FVentilationSystem = XJCreate<TXJHvacVentilationSystem>(this);
    // The coil specifications follow the building's engine; none under an undefined one.
    const TXJCalculationType engine = XJBuildingCalculationType(FBuilding);
    FCoolingSystem = ModelFactories().NewCoolingSpec(engine, this);
    FHeatingSystem = ModelFactories().NewHeatingSpec(engine, this);
    // These are the systems this one supplies outside air to. AddOutSideAirto fills the list,
    // DetachLinks empties it, and HasOutsideAirTo and the indirect-supplier flag read it.
    FsysOutsideAirTo = XJCreate<TXJHvacSystems>(FBuilding, false);
    // These are the thermal spaces and building spaces the system serves. AddBuildingSpace fills
    // the building spaces, and GetEnabled and HasNoBuildingSpaces count them.
    FThermalSpaces = XJCreate<TXJThermalSpaces>(this);
    FBuildingSpaces = XJCreate<TXJBuildingSpaces>(this);
}

// Only the owned members are released here; references that other objects of the building hold to
// the system are cleared by DetachLinks, not by the destructor.
TXJHvacCustomSystem::~TXJHvacCustomSystem() = default;

bool TXJHvacCustomSystem::HasCoolingSpec() const { return FCoolingSystem != nullptr; }

bool TXJHvacCustomSystem::HasHeatingSpec() const { return FHeatingSystem != nullptr; }

// The name is cleaned on entry and cleaned again when ExecuteHeader writes SNAME.
void TXJHvacCustomSystem::SetName(const std::string& Value) { FName = CleanObjectName(Value); }

// The numeric value of the type follows SYS, so type value 4 gives "SYS4". Execute builds the
// section name the same way through GetNameSection.
std::string TXJHvacCustomSystem::SystemTag() const { return "SYS" + std::to_string(static_cast<int>(FTypeOf)); }

bool TXJHvacCustomSystem::IsBaseBoard() const { return FTypeOf == sys1; }

bool TXJHvacCustomSystem::IsHP() const { return FTypeOf == sys3; }

bool TXJHvacCustomSystem::IsPTAC() const { return FTypeOf == sys2 || FTypeOf == sys13; }

// A true HVAC system is one whose type is central in the SetSystemFlags table.
bool TXJHvacCustomSystem::IsTrueHVAC() const { return FsysCentral; }

// Central but not multi-zone: the rows of type values 4, 5 and 14 (sysNil) in the table.
bool TXJHvacCustomSystem::IsSingleZone() const { return FsysCentral && !FsysMultiZone; }

// Only type 0 gets the make-up flag together with multi-zone from SetSystemFlags, so a type-0
// system is a multi-zone make-up system until a setter clears the flag.
bool TXJHvacCustomSystem::IsSysAm() const { return FsysMakeUpAir && FsysMultiZone; }

// For example, a type 4 or 5 system whose supply is negative, since SetSystemFlags marks those as
// make-up air.
bool TXJHvacCustomSystem::IsSysAmMonoZone() const { return IsSingleZone() && FsysMakeUpAir; }

bool TXJHvacCustomSystem::HasOutsideAirTo() const { return FsysOutsideAirTo && FsysOutsideAirTo->Count() > 0; }

// An indirect supplier is a single-zone system that sends outside air to other systems. IsValid
// rejects one that has no building spaces.
bool TXJHvacCustomSystem::IsIndirectSupplier() const { return IsSingleZone() && HasOutsideAirTo(); }

bool TXJHvacCustomSystem::IsAirSupplier() const
{
    // A multi-zone make-up system with no outside-air targets is not an air supplier, but a
    // single-zone make-up system is one even without targets.
    return ((IsSysAm() || IsSingleZone()) && HasOutsideAirTo()) || IsSysAmMonoZone();
}

// Vlist writes the result for each of the three utilizations as NeedChiller.
bool TXJHvacCustomSystem::MatchesLoopUtilization(TXJLoopUtilizationType Utilization) const
{
    switch (Utilization) {
    case lutPeripheral: return FTypeOf == sys12;
    // The central utilization is met by any built-up system, including type 0 in its water-control
    // subtype.
    case lutCentral: return FsysBuiltUp;
    case lutBoth: return FTypeOf == sys12 || FsysBuiltUp;
    }
    // Any other utilization value matches no system.
    return false;
}

// Cooling requires both an existing specification and its enabled state; ExecuteSys1 and
// ExecuteSys2 may turn the latter off during writing.
bool TXJHvacCustomSystem::HasCooling() const { return FCoolingSystem && FCoolingSystem->Enabled(); }

void TXJHvacCustomSystem::SetsysMakeUpAir(bool v)
{
    // Make-up, indirect and variable exclude one another through these setters: setting one of
    // them clears the other two.
    FsysMakeUpAir = v;
    FsysIndirect = false;
    FsysVariable = false;
}

void TXJHvacCustomSystem::SetsysIndirect(bool v)
{
    FsysIndirect = v;
    FsysMakeUpAir = false;
    FsysVariable = false;
}

void TXJHvacCustomSystem::SetsysVariable(bool v)
{
    FsysVariable = v;
    FsysIndirect = false;
    FsysMakeUpAir = false;
}

void TXJHvacCustomSystem::SetsysConstant(bool v)
{
    // The constant flag is stored as the inverse of the variable flag, so SetsysConstant(false)
    // turns variable on while still clearing make-up and indirect.
    FsysVariable = !v;
    FsysIndirect = false;
    FsysMakeUpAir = false;
}

namespace {

// This lets each item predicate treat a missing item as not enabled.
bool ItemEnabled(const TXJCustomHeating* Item) { return Item && Item->Enabled(); }

}   // namespace

// Heating means that the ventilation heating item is enabled. An enabled baseboard or terminal
// alone does not count here; those have their own predicates.
bool TXJHvacCustomSystem::HasHeating() const { return FHeatingSystem && ItemEnabled(FHeatingSystem->Ventilation()); }

bool TXJHvacCustomSystem::HasBaseboardHeating() const
{
    return FHeatingSystem && ItemEnabled(FHeatingSystem->BaseBoard());
}

bool TXJHvacCustomSystem::HasZoneHeat() const { return FHeatingSystem && ItemEnabled(FHeatingSystem->Terminal()); }

bool TXJHvacCustomSystem::HasPreheat() const { return FHeatingSystem && ItemEnabled(FHeatingSystem->PreHeat()); }

bool TXJHvacCustomSystem::HasHumidification() const
{
    return FHeatingSystem && ItemEnabled(FHeatingSystem->Humidifier());
}

bool TXJHvacCustomSystem::HasDehumidification() const
{
    return FCoolingSystem && FCoolingSystem->DehumidificationSystem().Enabled();
}

// These three ventilation parts exist whenever the ventilation system does, so only their enabled
// state decides.
bool TXJHvacCustomSystem::HasRecovery() const { return FVentilationSystem->RecoverySystem().Enabled(); }

bool TXJHvacCustomSystem::HasReturnAir() const { return FVentilationSystem->ReturnAirSystem().Enabled(); }

bool TXJHvacCustomSystem::HasExhaust() const { return FVentilationSystem->ExhaustSystem().Enabled(); }

bool TXJHvacCustomSystem::HasHotWater() const
{
    if (!FHeatingSystem) return false;
    // The heating specification chooses its water loop. A loop that exists but is disabled gives
    // false.
    const TXJCustomWaterLoop* loop = FHeatingSystem->GetWaterLoop();
    return loop && loop->Enabled();
}

bool TXJHvacCustomSystem::IsAirSupplierAndHasRecovery() const { return IsAirSupplier() && HasRecovery(); }

bool TXJHvacCustomSystem::HasPool() const { return FBuilding && FBuilding->Pools().EquipmentOfSystem(this); }

bool TXJHvacCustomSystem::HasPoolOA() const
{
    // Pool outside air requires a dehumidification of the outside-air type and a pool equipment
    // attached to this system. Execute then adds the POOL.1 section.
    return FCoolingSystem && FCoolingSystem->DehumidificationSystem().TypeOf() == dhtOutsideAir && HasPool();
}

bool TXJHvacCustomSystem::HasRefrigeratedCounter() const
{
    return FBuilding && FBuilding->RefrigeratedCounters().EquipmentOfSystem(this);
}

bool TXJHvacCustomSystem::HasColdRoom() const { return FBuilding && FBuilding->ColdRooms().EquipmentOfSystem(this); }

TXJCustomEquipment* TXJHvacCustomSystem::RefrigerationEquipment() const
{
    if (!FBuilding) return nullptr;
    // A system served by both a refrigerated counter and a cold room reports the counter.
    if (TXJCustomEquipment* e = FBuilding->RefrigeratedCounters().EquipmentOfSystem(this)) return e;
    return FBuilding->ColdRooms().EquipmentOfSystem(this);
}

bool TXJHvacCustomSystem::HasWaterCooledRefrigeration() const
{
    // The cast relies on every equipment of the counter and cold-room lists being refrigeration
    // equipment.
    const auto* e = static_cast<const TXJCustomRefrigerationEquipment*>(RefrigerationEquipment());
    return e && e->TypeOfCondenser() == rctWaterCooled;
}

bool TXJHvacCustomSystem::NeedAntiFoggingFunction() const
{
    // The levels of the counter this system serves decide, not those of whichever counter comes first in
    // the building: another system's counter says nothing of this one's.
    const TXJRefrigeratedCounter* counter =
        FBuilding ? FBuilding->RefrigeratedCounters().CounterOfSystem(this) : nullptr;
    return counter && counter->TemperatureLevels().GetNeedFunction();
}

TXJCustomSource* TXJHvacCustomSystem::CommonSource() const
{
    if (!FHeatingSystem) return nullptr;
    // The items are scanned in the order ventilation, preheat, humidifier, and the first one with
    // a fuel source wins. Electric, hot-water and heat-pump sources are passed over.
    for (TXJCustomHeating* item : {static_cast<TXJCustomHeating*>(FHeatingSystem->Ventilation()),
                                   static_cast<TXJCustomHeating*>(FHeatingSystem->PreHeat()),
                                   static_cast<TXJCustomHeating*>(FHeatingSystem->Humidifier())})
        if (item && item->Source().IsFuel()) return &item->Source();
    // No item burns fuel, so there is no common source. The two methods below then give hsNone and
    // 0.
    return nullptr;
}

TXJHeatingSource TXJHvacCustomSystem::CommonSourceTypeOf() const
{
    const TXJCustomSource* source = CommonSource();
    // Vlist writes this through HeatingSourceCodes, which receives hsNone when there is no fuel
    // source.
    return source ? source->TypeOf() : hsNone;
}

double TXJHvacCustomSystem::FuelEfficiency() const
{
    const TXJCustomSource* source = CommonSource();
    // ExecuteHeader writes this as CH_HIR and its inverse as CH_EFF.
    return source ? source->FuelEfficiency() : 0;
}

TXJWaterPumpControlType TXJHvacCustomSystem::WaterPumpControl() const
{
    // The system's own list is used when it is set, else the building's list. The loops themselves
    // are always taken from the building.
    const TXJHvacSystems* systems = FHvacSystems ? FHvacSystems : (FBuilding ? &FBuilding->HvacSystems() : nullptr);
    for (TXJWaterLoopType type : {wltHot, wltChilled}) {
        const TXJCustomWaterLoop* loop = XJBuildingWaterLoop(FBuilding, type);
        // One loop with a variable-speed drive that is also in use by the systems is enough to
        // make the pumping variable. With neither loop in that state the result is constant.
        if (loop && loop->GetVariableSpeedDrive() && systems && systems->LoopInUse(type)) return wpcVariable;
    }
    return wpcConstant;
}

int TXJHvacCustomSystem::WaterControlType() const
{
    const TXJVentilationHeating* vent = FHeatingSystem ? FHeatingSystem->Ventilation() : nullptr;
    // The result is a sum of two bits, 1 for cooling in the sys5 subtype and 2 for hot-water
    // ventilation heating, so it runs from 0 to 3. For example, a sys5 subtype with cooling and a
    // hot-water coil gives 3. ExecuteAirMakeUp writes it as pump_case.
    return (HasCooling() && FSubType == sys5 ? 1 : 0) + (vent && vent->Source().TypeOf() == hsHotWater ? 2 : 0);
}

double TXJHvacCustomSystem::SupplyCorrection() const
{
    // Only type sys2 is corrected; every other type keeps the full supply factor of 1.
    if (FTypeOf != sys2) return 1;
    const TXJVentilationHeating* vent = FHeatingSystem ? FHeatingSystem->Ventilation() : nullptr;
    const bool cooling = HasCooling();
    const bool heatPump = vent && vent->Source().TypeOf() == hsHeatPump;
    if (cooling && heatPump) return 0;
    // For sys2, cooling together with a heat-pump ventilation source gives 0, either one alone
    // gives 0.5, and neither gives 1.
    return cooling || heatPump ? 0.5 : 1;
}

double TXJHvacCustomSystem::ExhaustToSupplyRatio() const
{
    const double supply = FVentilationSystem->Supply();
    // A zero supply gives 0 rather than a division. A negative supply, which marks make-up air for
    // types 4 and 5, gives a negative ratio that never exceeds 1.
    if (supply == 0) return 0;
    double exhaust = 0;
    for (int i = 0; i < FBuildingSpaces->Count(); ++i) exhaust += FBuildingSpaces->Items(i)->ExhaustFlow();
    // For example, served spaces exhausting 300 and 200 against a supply of 400 give 1.25, which
    // makes IsUnderFlow true for a central system.
    return exhaust / supply;
}

bool TXJHvacCustomSystem::HasNoFlow() const
{
    // An air supplier is exempt, and so is an autosized fan, since its flow is not known yet. Only
    // a central system with a fixed supply of exactly 0 counts as having no flow.
    return FsysCentral && !IsAirSupplier() && FVentilationSystem->Supply() == 0 && !FVentilationSystem->Autosize();
}

bool TXJHvacCustomSystem::IsUnderFlow() const
{
    // Under-flow means that more air is exhausted from the served spaces than is supplied. It is
    // checked only for central, non-supplier systems with a fixed flow.
    return FsysCentral && !IsAirSupplier() && !FVentilationSystem->Autosize() && ExhaustToSupplyRatio() > 1;
}

bool TXJHvacCustomSystem::HasHotWaterHeating() const
{
    if (!FHeatingSystem) return false;
    const TXJHeatings& items = FHeatingSystem->Heatings();
    for (int i = 0; i < items.Count(); ++i) {
        const TXJCustomHeating* item = items.Items(i);
        // The humidifier is left out, so a hot-water humidifier alone does not count as hot-water
        // heating.
        if (item->TypeOf() != hitHumidifier && item->Source().IsHotWater()) return true;
    }
    return false;
}

bool TXJHvacCustomSystem::HasInternalZones() const
{
    for (int i = 0; i < FThermalSpaces->Count(); ++i)
        if (FThermalSpaces->Items(i)->IsInternal()) return true;
    return false;
}

TXJHvacCustomSystem* TXJHvacCustomSystem::OtherSystem() const
{
    const TXJCustomBuilding* other = FBuilding ? FBuilding->OtherBuilding() : nullptr;
    // The twin system is looked up by this system's XMLID in the building's other building.
    // Without another building the result is null.
    return other ? other->HvacSystems().ItemByXMLID(FXMLID) : nullptr;
}

bool TXJHvacCustomSystem::HasSameSpaces() const
{
    const TXJHvacCustomSystem* other = OtherSystem();
    // The twin must serve exactly as many spaces as this system does.
    if (!other || other->BuildingSpaces().Count() != FBuildingSpaces->Count()) return false;
    for (int i = 0; i < FBuildingSpaces->Count(); ++i) {
        const TXJCustomBuildingSpace* twin = FBuildingSpaces->Items(i)->OtherBuildingSpace();
        // Each served space's twin must itself be served by a system carrying the same XMLID. The
        // twin system's own list is not compared entry by entry.
        if (!twin || !twin->HvacSystem() || twin->HvacSystem()->XMLID() != FXMLID) return false;
    }
    return true;
}

TXJHeatPump* TXJHvacCustomSystem::HeatPump() const
{
    if (!FBuilding || FBuilding->HeatPumpsAA().Count() == 0) return nullptr;
    // The heat pump is the building's first air-to-air heat pump, whatever the system's type.
    // ExecuteComponents executes it for every system of a building that has one.
    return FBuilding->HeatPumpsAA().Items(0);
}

double TXJHvacCustomSystem::HeatingCapacity() const
{
    // The capacity comes from the simulated results, so it is 0 until a simulated system is
    // attached.
    return FSimulatedSystem ? FSimulatedSystem->GetHCcapacity(etmHeating) : 0;
}

double TXJHvacCustomSystem::SizingRatio() const
{
    // The stored ratio is used by central and baseboard systems and by any system with no make-up
    // supplier.
    if (FsysCentral || IsBaseBoard() || !FsysAirMakeUp) return FSizingRatio;
    // A system fed by a make-up supplier reads DIM_RAT from its own type's library view. The
    // column is 0 when the supplier is a multi-zone make-up system and 1 otherwise. Without a view
    // the result is -1.
    return FvSyst ? FvSyst->GetVarF("DIM_RAT", FsysAirMakeUp->IsSysAm() ? 0 : 1) : -1;
}

// Every object that points back at this system is unlinked before it leaves the building. The
// system's own lists are handled first, then the building's lists, which may hold references the
// own lists lack.
void TXJHvacCustomSystem::DetachLinks()
{
    for (int i = 0; i < FBuildingSpaces->Count(); ++i)
        if (FBuildingSpaces->Items(i)->HvacSystem() == this) FBuildingSpaces->Items(i)->SetHvacSystem(nullptr);
    for (int i = 0; i < FThermalSpaces->Count(); ++i)
        if (FThermalSpaces->Items(i)->Spaces() == FThermalSpaces.get()) FThermalSpaces->Items(i)->SetSpaces(nullptr);
    if (FsysAirMakeUp)
        while (FsysAirMakeUp->sysOutsideAirTo().Remove(this) >= 0) {
        }
    // The make-up supplier pointer is cleared only after this system has been removed from that
    // supplier's list, since the loop above needs it.
    FsysAirMakeUp = nullptr;
    for (int i = 0; i < FsysOutsideAirTo->Count(); ++i)
        if (FsysOutsideAirTo->Items(i)->sysAirMakeUp() == this) FsysOutsideAirTo->Items(i)->SetsysAirMakeUp(nullptr);
    // The targets have their make-up pointer cleared before the list is emptied; after Clear they
    // could no longer be reached.
    FsysOutsideAirTo->Clear();
    // The simulated results are unlinked only when they still point at this system.
    if (FSimulatedSystem && FSimulatedSystem->HvacSystem() == this) FSimulatedSystem->SetHvacSystem(nullptr);
    FSimulatedSystem = nullptr;
    // Without a building there are no further lists to scan.
    if (!FBuilding) return;
    // Whatever else of the building refers to the system or to one of its schedules.
    const TXJBuildingSpaces& spaces = FBuilding->BuildingSpaces();
    for (int i = 0; i < spaces.Count(); ++i) {
        TXJCustomBuildingSpace* space = spaces.Items(i);
        if (space->HvacSystem() == this) space->SetHvacSystem(nullptr);
        for (TXJscheduleList* sch : {static_cast<TXJscheduleList*>(&space->HeatingSchedule()),
                                     static_cast<TXJscheduleList*>(&space->CoolingSchedule())})
            if (sch->LinkedSchedule() && sch->LinkedSchedule()->HvacSystem() == this) sch->SetLinkedSchedule(nullptr);
    }
    const TXJThermalSpaces& thermal = FBuilding->ThermalSpaces();
    for (int i = 0; i < thermal.Count(); ++i)
        if (thermal.Items(i)->Spaces() == FThermalSpaces.get()) thermal.Items(i)->SetSpaces(nullptr);
    const TXJHvacSystems& systems = FBuilding->HvacSystems();
    for (int i = 0; i < systems.Count(); ++i) {
        TXJHvacCustomSystem* other = systems.Items(i);
        // The system itself is skipped because its own lists were handled above.
        if (other == this) continue;
        if (other->sysAirMakeUp() == this) other->SetsysAirMakeUp(nullptr);
        while (other->sysOutsideAirTo().Remove(this) >= 0) {
        }
        const TXJHvacVentilationSystem& vent = other->VentilationSystem();
        for (TXJscheduleList* sch : {static_cast<TXJscheduleList*>(&vent.Schedule()),
                                     static_cast<TXJscheduleList*>(&vent.OutsideAirSystem().ScheduleAN()),
                                     static_cast<TXJscheduleList*>(&vent.OutsideAirSystem().ScheduleDA())})
            if (sch->LinkedSchedule() && sch->LinkedSchedule()->HvacSystem() == this) sch->SetLinkedSchedule(nullptr);
    }
    const TXJSimulatedHvacSystems& simulated = FBuilding->SimulatedHvacSystems();
    // Every simulated system in the building that still names this system is unlinked, not only
    // the one held here.
    for (int i = 0; i < simulated.Count(); ++i)
        if (simulated.Items(i)->HvacSystem() == this) simulated.Items(i)->SetHvacSystem(nullptr);
}

void TXJHvacCustomSystem::SetSystemFlags()
{
    // Central, multi-zone, built-up, dual duct, variable by type: 0 .. 13, then sysNil.
    struct TKind {
        bool Central, MultiZone, BuiltUp, DualDuct, Variable;
    };
    // For example, type value 9 is central, multi-zone, built-up and variable but not dual duct,
    // while type values 1, 2, 3, 12 and 13 set none of the five flags.
    static constexpr std::array<TKind, 15> Kinds{{{true, true, false, false, false},
                                                  {false, false, false, false, false},
                                                  {false, false, false, false, false},
                                                  {false, false, false, false, false},
                                                  {true, false, false, false, false},
                                                  {true, false, true, false, false},
                                                  {true, true, false, false, false},
                                                  {true, true, false, false, true},
                                                  {true, true, true, false, false},
                                                  {true, true, true, false, true},
                                                  {true, true, true, true, false},
                                                  {true, true, true, true, true},
                                                  {false, false, false, false, false},
                                                  {false, false, false, false, false},
                                                  {true, false, false, false, false}}};
    // The type's numeric value indexes the table through at(), which throws std::out_of_range for
    // a value above 14.
    const TKind& k = Kinds.at(FTypeOf);
    FsysCentral = k.Central;
    FsysMultiZone = k.MultiZone;
    // Type 0 is built-up only in its water-control variant.
    FsysBuiltUp = FTypeOf == sys0 ? FSubType == sys5 : k.BuiltUp;
    FsysDualDuct = k.DualDuct;
    FsysVariable = k.Variable;
    const bool packagedOrBuiltUp = FTypeOf == sys4 || FTypeOf == sys5;
    // A negative supply marks the make-up variant of types 4 and 5; type 0 is always make-up air.
    FsysMakeUpAir = FTypeOf == sys0 || (packagedOrBuiltUp && FVentilationSystem->Supply() < 0);
    // The indirect flag depends on the outside-air list, so the flags are only right once
    // AddOutSideAirto has run for this system's targets.
    FsysIndirect = packagedOrBuiltUp && HasOutsideAirTo();
    // The library view of the type is chosen here. InitVar, SizingRatio and ExecuteKinds read it,
    // and the lookup throws for an out-of-range type just like the table.
    FvSyst = SimulationGlobals().SystemViews.at(FTypeOf).Get();
}

void TXJHvacCustomSystem::AddOutSideAirto(TXJHvacCustomSystem* Sys)
{
    // A null target is ignored. Otherwise the system records the target and the target records
    // this system as its make-up supplier.
    if (!Sys) return;
    FsysOutsideAirTo->AddRef(Sys);
    Sys->SetsysAirMakeUp(this);
}

int TXJHvacCustomSystem::ValueIndex() const
{
    // A multi-zone make-up system takes column 1 when built-up and 0 otherwise.
    if (IsSysAm()) return FsysBuiltUp ? 1 : 0;
    // The other systems add 1 for single-zone make-up and 2 for indirect supply, giving 0 to 3.
    // For example, a single-zone make-up system with outside-air targets takes column 3.
    return (IsSysAmMonoZone() ? 1 : 0) + (IsIndirectSupplier() ? 2 : 0);
}

bool TXJHvacCustomSystem::CheckSystemStaticPressure()
{
    auto check = [this](int WarningNo, double Pressure, double Max) {
        // Only a pressure strictly above the maximum is reported. The report is a warning and does
        // not fail the check.
        if (Pressure > Max && FBuilding)
            FBuilding->Warnings().AddError(WarningNo,
                                           {"HvacSystemName=" + FName, "XMLID=" + FXMLID,
                                            "Value=" + plat::FloatToStr(Pressure, FileFormatSettings),
                                            "MaxValue=" + plat::FloatToStr(Max, FileFormatSettings)},
                                           FXMLID);
    };
    const TXJHvacVentilationSystem& vent = *FVentilationSystem;
    check(200079, vent.CorrectedStaticPressure(), vent.MaxStaticPressure());
    const TXJHvacVentilationReturnAirSystem& ret = vent.ReturnAirSystem();
    check(200080, ret.CorrectedStaticPressure(), ret.MaxStaticPressure());
    // The result is true even after warnings, so the static pressure never stops a run.
    return true;
}

void RegisterHvacSystemLinks()
{
    BuildingLinks().SystemCheckStaticPressure = [](TXJHvacCustomSystem* s) {
        // A null system passes the check.
        return !s || s->CheckSystemStaticPressure();
    };
}

bool TXJHvacCustomSystem::HasNoBuildingSpaces() const
{
    // A multi-zone make-up system serves the other systems rather than spaces, so it is judged by
    // its outside-air targets.
    return IsSysAm() ? FsysOutsideAirTo->Count() == 0 : FBuildingSpaces->Count() == 0;
}

// Index is the zero-based position of a building space among the building's spaces.
void TXJHvacCustomSystem::AddBuildingSpace(int Index)
{
    if (!FBuilding) return;
    TXJBuildingSpaces& spaces = FBuilding->BuildingSpaces();
    auto serve = [this](TXJCustomBuildingSpace* space) {
        FBuildingSpaces->AddRef(space);
        space->SetHvacSystem(this);
    };
    const TXJCustomBuildingGeometry* geometry = FBuilding->Geometry();
    // Without drawn geometry, the indexed space is served directly; an index outside the list
    // follows the list's own bounds check.
    if (!geometry || !geometry->GetIsDefined()) {
        serve(spaces.Items(Index));
        return;
    }
    // Drawn geometry: the building spaces follow the geometric spaces position by position; the first
    // plenum of the level numbered like the system is its return plenum.
    const TXJGeometricSpaces& geometric = geometry->GeometricSpaces();
    for (int i = 0; i < geometric.Count(); ++i) {
        const TXJGeometricSpace* gs = geometric.Items(i);
        if (gs->IsPlenum()) {
            // Only the first plenum whose level number equals the system's RefNo becomes the
            // return plenum; later matches are ignored.
            if (!FPlenumBuildingSpace && gs->LevelNo() == RefNo()) FPlenumBuildingSpace = spaces.Items(i);
        } else if (gs->IdxSpace() == Index)
            serve(spaces.Items(i));
    }
}

void TXJHvacCustomSystem::Assign(TXJHvacCustomSystem* Ptr, bool Links) const
{
    if (!Ptr) return;
    // The XMLID is copied so that OtherSystem and HasSameSpaces can pair the copy with this
    // system.
    Ptr->SetXMLID(FXMLID);
    if (Links) {
        Ptr->SetsysAirMakeUp(FsysAirMakeUp);
        // The targets are appended to the destination's own list. They are not given the
        // destination as their make-up supplier.
        for (int i = 0; i < FsysOutsideAirTo->Count(); ++i) Ptr->sysOutsideAirTo().AddRef(FsysOutsideAirTo->Items(i));
    }
    FVentilationSystem->AssignTo(Ptr->VentilationSystem());
    // A specification is copied only when both systems have one, since either may have been
    // created without it for its engine.
    if (FCoolingSystem && Ptr->CoolingSystem()) FCoolingSystem->AssignTo(Ptr->CoolingSystem());
    if (FHeatingSystem && Ptr->HeatingSystem()) FHeatingSystem->AssignTo(Ptr->HeatingSystem());
}

bool TXJHvacCustomSystem::UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const
{
    switch (LoopType) {
    case wltHot:
    // Hot loops are asked of the heating specification and chilled loops of the cooling one. A
    // system with no such specification uses none of them.
    case wltHotLT: return FHeatingSystem && FHeatingSystem->UsesLoop(LoopType, Utilization);
    case wltChilled:
    case wltChilledDummy: return FCoolingSystem && FCoolingSystem->UsesLoop(LoopType, Utilization);
    // The heat-pump loop is used by every heat-pump type, whatever the utilization.
    case wltHeatPump: return IsHP();
    default: return false;
    }
}

namespace {

// A text's position among Texts, without regard to case; 0 when absent or not listed.
template <std::size_t N>
int PositionOfText(const std::array<std::string_view, N>& Texts, const std::string& Value)
{
    // The value is trimmed before the search. The lists below put a placeholder "x" at position 0,
    // so an absent value and an unknown value both land on the enum's first value, while for
    // example "cycling" gives 2.
    return IndexOfText(std::span<const std::string_view>(Texts), plat::Trim(Value), 0);
}

// A text's exact position among Texts; 0 when absent or not listed.
template <std::size_t N>
int PositionOfExactText(const std::array<std::string_view, N>& Texts, const std::string& Value)
{
    // Unlike PositionOfText, the value is neither trimmed nor compared without case, so " DX" or
    // "dx" gives 0.
    for (std::size_t i = 0; i < N; ++i)
        if (Texts[i] == Value) return static_cast<int>(i);
    return 0;
}

// A number of a value list, read with the decimal point; Default when absent or not a number.
double ListNumber(const plat::TStringList& sl, const std::string& Name, double Default = 0)
{
    const std::string v = plat::Trim(sl.Values(Name));
    // An empty or blank value gives Default without parsing. Text that is not a number gives
    // Default too.
    return v.empty() ? Default : plat::StrToFloatDef(v, Default, FileFormatSettings);
}

// Only the exact text "1" is true; "true", " 1" or an empty value are false.
bool ListFlag(const plat::TStringList& sl, const std::string& Name) { return sl.Values(Name) == "1"; }

// A pick-list choice as a value of E; a position beyond E gives E's first value.
template <class E>
E ListPick(const plat::TStringList& sl, const std::string& Name, int Offset)
{
    const int v = PickListValueIndex(sl, Name, Offset);
    // PickListValueIndex applies the given Offset; a negative result is also mapped to E's first
    // value.
    return v >= 0 && v <= static_cast<int>(plat::High<E>()) ? static_cast<E>(v) : E{};
}

// The meter of a fuel: the last character of the meter text; 1 for anything but a digit 1 .. 3.
int MeterNumber(const std::string& Text)
{
    const std::string t = plat::Trim(Text);
    // The last character is taken, so "METER2" gives 2, while "METER5", "METER" or an empty text
    // give 1.
    const int m = t.empty() ? 1 : plat::StrToIntDef(t.substr(t.size() - 1), 1);
    return m >= 1 && m <= 3 ? m : 1;
}

// The values of a coil specification in the value list, under the specification's tag.
void ReadSpecValues(TXJHvacCustomSpec& Spec, const plat::TStringList& sl)
{
    const std::string tag = Spec.GetTag();
    const double set = ListNumber(sl, tag + "TEMP_SET");
    // A set temperature of 0 or less, including an absent one, keeps the specification's current
    // value. The values below are overwritten with 0 when absent.
    if (set > 0) Spec.SetSetTemp(set);
    Spec.SetLimitTemp(ListNumber(sl, tag + "TEMP_LIMIT"));
    Spec.SetEfficiency(ListNumber(sl, tag + "EIR"));
    Spec.SetCoilCapacity(ListNumber(sl, tag + "COIL_CAP"));
    Spec.SetAutoSize(ListFlag(sl, tag + "COIL_AS"));
    TXJHvacAirMixing& mixing = Spec.AirMixing();
    mixing.SetSupplyHiTemp(ListNumber(sl, tag + "SHI"));
    mixing.SetSupplyLoTemp(ListNumber(sl, tag + "SLO"));
    mixing.SetOutsideHiTemp(ListNumber(sl, tag + "OHI"));
    mixing.SetOutsideLoTemp(ListNumber(sl, tag + "OLO"));
}

// x to one decimal, down or up; x·10 is first rounded to 1e-9 so that a sum such as 45 - 0.7 - 0.2 is
// not taken for the tenth below it.
double TenthDown(double x) { return std::floor(std::round(x * 10 * 1e9) / 1e9) / 10; }

// For example, 7.21 becomes 72.1, then 73, then 7.3, while an exact 7.3 stays 7.3 because the
// product is first rounded to 73.
double TenthUp(double x) { return std::ceil(std::round(x * 10 * 1e9) / 1e9) / 10; }

}   // namespace

TXJHeatingSource GetHeatSourceFromKeyword(const std::string& Keyword, int Meter)
{
    // Each keyword sits at the position of its enum value. FURNACE fills positions 3 to 5 and
    // HOT-WATER positions 2 and 8, and a search stops at the first of them.
    static constexpr std::array<std::string_view, 9> keywords{
        "NONE", "ELECTRIC", "HOT-WATER", "FURNACE", "FURNACE", "FURNACE", "HEAT-PUMP", "PROCESS", "HOT-WATER"};
    const std::string k = plat::Trim(Keyword);
    if (k.empty()) return hsNone;
    const int i = IndexOfText(std::span<const std::string_view>(keywords), k, -1);
    // A non-empty keyword that is not in the list is taken as low-temperature hot water.
    if (i < 0) return hsHotLtWater;
    // A furnace burns the fuel of its meter: natural gas, propane, oil.
    if (i == hsNaturalGas)
        return static_cast<TXJHeatingSource>(hsNaturalGas + (Meter >= 1 && Meter <= 3 ? Meter : 1) - 1);
    return static_cast<TXJHeatingSource>(i);
}

void TXJHvacCustomSystem::InitVar()
{
    // The flags are set first because they choose FvSyst, the view the library values below are
    // read from.
    SetSystemFlags();
    if (FCoolingSystem) FCoolingSystem->InitVar();
    if (FHeatingSystem) FHeatingSystem->InitVar();
    const TXJvarFile* view = FvSyst;
    // All values come from column 0 of the view. Without a view every number is -1 and every text
    // is empty.
    auto number = [view](const std::string& Name) { return view ? view->GetVarF(Name, 0) : -1.0; };
    auto text = [view](const std::string& Name) { return view ? view->GetVarS(Name, 0) : std::string(); };
    if (FHeatingSystem) {
        if (TXJBaseBoardHeating* baseBoard = FHeatingSystem->BaseBoard()) {
            static constexpr std::array<std::string_view, 3> controls{"x", "THERMOSTATIC", "OUTDOOR-RESET"};
            baseBoard->SetControlType(
                static_cast<TXJBaseBoardControlType>(PositionOfText(controls, text("TYPE_CTRL"))));
            const std::string tag = baseBoard->Tag();
            // The baseboard and terminal adjustment factors come from the DT value under each
            // item's tag.
            baseBoard->SetAjustmentFactor(number(tag + "DT"));
            baseBoard->SetResetSchedule(text(tag + "RC"));
            baseBoard->SetMultFactor(number(tag + "MULTF"));
        }
        if (TXJTerminalHeating* terminal = FHeatingSystem->Terminal())
            terminal->SetAjustmentFactor(number(terminal->Tag() + "DT"));
    }
    TXJHvacVentilationSystem& vent = *FVentilationSystem;
    // The supply and return fans both take the building's default motor efficiency. LoadVarList
    // also writes EFF_ALI_MOT and EFF_ALI_MEC, so whichever of the two runs later wins.
    const double motorEfficiency = XJBuildingDefaultMotorEfficiency(FBuilding);
    const std::string vt = vent.Tag();
    static constexpr std::array<std::string_view, 5> fanControls{"x", "CONSTANT-VOLUME", "CYCLING", "TWO-SPEED",
                                                                 "FAN-EIR-FPLR"};
    vent.SetFanControl(static_cast<TXJVentilationFanControlType>(PositionOfText(fanControls, text(vt + "CTRL"))));
    static constexpr std::array<std::string_view, 3> lowSpeedRatios{"x", "(1, 1, 1, 1)", "(0.5, 1.0, 0.5, 0.5)"};
    vent.SetLowSpeedRatios(
        static_cast<TXJVentilationLowSpeedRatiosType>(PositionOfText(lowSpeedRatios, text(vt + "CTRL_RAT"))));
    vent.SetMotorPlacement(text(vt + "EMPLACEMENT"));
    vent.SetDeltaT(number(vt + "DT"));
    // These library values are read under their own names without the ventilation tag.
    vent.SetCrankcaseHeat(number("PUIS_CH_BLOC"));
    vent.SetAreaMinFlow(number("OUV_MIN_SUP"));
    vent.SetVavBoxMinAperture(number("PCOUV_MIN_MAX"));
    vent.SetMechEfficiency(number("EFF_ALI_MEC"));
    vent.SetMaxStaticPressure(number("PRES_STAT_MAX"));
    vent.SetMotorEfficiency(motorEfficiency);

    TXJHvacVentilationReturnAirSystem& ret = vent.ReturnAirSystem();
    ret.SetMechEfficiency(number(ret.Tag() + "MEC_EFF"));
    ret.SetMaxStaticPressure(number(ret.Tag() + "STAT_MAX"));
    ret.SetMotorEfficiency(motorEfficiency);

    if (TXJHumidifyingSystem* humidifier = FHeatingSystem ? FHeatingSystem->Humidifier() : nullptr)
        humidifier->Source().SetNominalPower(number(humidifier->Tag() + "DIM"));

    vent.ExhaustSystem().SetPowerFlowRatio(number("EVAC_KW_CFM_Z"));

    TXJHvacVentilationOutsideAirSystem& oa = vent.OutsideAirSystem();
    oa.SetMaxFraction(number(oa.Tag() + "MAX"));
    oa.SetOutsideMinimumTemp(number(oa.Tag() + "TMIN"));
    oa.SetOutsideMaximumTemp(number(oa.Tag() + "TMAX"));
}

void TXJHvacCustomSystem::LoadVarList(const plat::TStringList& sl)
{
    // SYS_AM counts from 1, so the stored index counts from 0 and is -1 when the value is absent
    // or not a number.
    FIdxAirMakeUp = plat::StrToIntDef(plat::Trim(sl.Values("SYS_AM")), 0) - 1;
    SetName(sl.Values("SNAME"));
    FXMLID = sl.Values("XMLID");

    // Space numbers from 1; a number outside the building's spaces raises the list's index error.
    int numbers = 0;
    for (const std::string& item : plat::SplitText(sl.Values("ZONES"), ",")) {
        const std::string n = plat::Trim(item);
        if (n.empty()) continue;
        // At most 100 space numbers are read; any beyond are dropped.
        if (++numbers > 100) break;
        // A number that cannot be read is taken as space 1.
        AddBuildingSpace(plat::StrToIntDef(n, 1) - 1);
    }

    if (FCoolingSystem) {
        ReadSpecValues(*FCoolingSystem, sl);
        // The cooling and dehumidification switches read the lowercase flags cooling and
        // dehumidification.
        FCoolingSystem->SetEnabled(ListFlag(sl, "cooling"));
        FCoolingSystem->DehumidificationSystem().SetEnabled(ListFlag(sl, "dehumidification"));
        static constexpr std::array<std::string_view, 3> sources{"x", "DX", "HP"};
        FCoolingSystem->SetTypeOfSource(static_cast<TXJCoolingSourceType>(
            PositionOfExactText(sources, sl.Values(FCoolingSystem->GetTag() + "TYP"))));
    }

    if (FHeatingSystem) {
        ReadSpecValues(*FHeatingSystem, sl);
        // The heating specification's COMB_METER chooses the fuel of every furnace source except
        // the humidifier's, which reads its own METER value.
        const int meter = MeterNumber(sl.Values(FHeatingSystem->GetTag() + "COMB_METER"));
        auto source = [&sl, meter](const std::string& Name) {
            return GetHeatSourceFromKeyword(sl.Values(Name), meter);
        };
        // The same fuel efficiency goes to the ventilation, preheat and humidifier sources. The
        // baseboard and terminal sources keep their own.
        const double fuelEfficiency = ListNumber(sl, "CH_REND_SYS");
        if (TXJVentilationHeating* vent = FHeatingSystem->Ventilation()) {
            vent->Source().SetTypeOf(source("SRCE_CH1"));
            vent->Source().SetFuelEfficiency(fuelEfficiency);
        }
        if (TXJPreHeating* preheat = FHeatingSystem->PreHeat()) {
            preheat->Source().SetTypeOf(source("SRCE_CH2"));
            preheat->SetSetPoint(ListNumber(sl, "PRECHAUF_T"));
            preheat->Source().SetFuelEfficiency(fuelEfficiency);
        }
        if (TXJBaseBoardHeating* baseBoard = FHeatingSystem->BaseBoard())
            baseBoard->Source().SetTypeOf(source("SRCE_CH1_Z"));
        if (TXJTerminalHeating* terminal = FHeatingSystem->Terminal())
            terminal->Source().SetTypeOf(source("SRCE_CH2_Z"));
        if (TXJHumidifyingSystem* humidifier = FHeatingSystem->Humidifier()) {
            const std::string tag = humidifier->Tag();
            humidifier->Source().SetTypeOf(
                GetHeatSourceFromKeyword(sl.Values(tag + "TYPE"), MeterNumber(sl.Values(tag + "METER"))));
            humidifier->SetMinSetPoint(ListNumber(sl, tag + "MIN"));
            humidifier->Source().SetFuelEfficiency(fuelEfficiency);
        }
    }

    TXJHvacVentilationSystem& vent = *FVentilationSystem;
    vent.SetInputAirTemperatureMode(ListPick<TXJInputAirTemperatureMode>(sl, "T_ALIM", 0));
    vent.SetFanCurve(ListPick<TXJVentilatorCurveType>(sl, "FAN_EIR", 1));
    vent.SetSupply(ListNumber(sl, "DEBIT_VENT"));
    vent.SetMotorEfficiency(ListNumber(sl, "EFF_ALI_MOT"));
    vent.SetMechEfficiency(ListNumber(sl, "EFF_ALI_MEC"));
    // A missing static pressure is stored as -1, not 0.
    vent.SetStaticPressure(ListNumber(sl, "PRES_STAT_ALI", -1));
    vent.SetAutosize(ListFlag(sl, "DEBIT_AS"));
    vent.SetCentralizedControl(ListFlag(sl, "central"));
    vent.SetSetPointReset(ListFlag(sl, "reset"));

    TXJHvacVentilationReturnAirSystem& ret = vent.ReturnAirSystem();
    ret.SetEnabled(ListFlag(sl, "return_air"));
    ret.SetMechEfficiency(ListNumber(sl, ret.Tag() + "MEC_EFF"));
    ret.SetStaticPressure(ListNumber(sl, ret.Tag() + "PRES_STAT"));

    vent.ExhaustSystem().SetEnabled(ListFlag(sl, "exhaust"));

    TXJHvacVentilationRecoverySystem& recovery = vent.RecoverySystem();
    recovery.SetEnabled(ListFlag(sl, "recovery"));
    recovery.SetTypeOf(ListPick<TXJHvacRecoveryType>(sl, recovery.Tag() + "TYPE", 0));
    // Only the hrtOther recovery type reads an entered efficiency; the other types leave it as it
    // was.
    if (recovery.TypeOf() == hrtOther) recovery.Setefficiency(ListNumber(sl, recovery.Tag() + "EFF"));

    TXJHvacVentilationOutsideAirSystem& oa = vent.OutsideAirSystem();
    oa.SetControl(ListPick<TXJOutsideAirControlType>(sl, oa.Tag() + "CTRL", 1));
    oa.SetCO2Sensor(ListFlag(sl, "co2"));
    oa.SetNoLocalOutsideAir(ListFlag(sl, "noLocalOA"));
}

double TXJHvacCustomSystem::MaxHeatingLimitTemp() const
{
    // The heating limit is capped by the hot loop that the system uses: the loop temperature minus
    // its limit difference and the fan's temperature rise, rounded down to a tenth. For example,
    // 82 - 5.5 - 1.2 gives 75.3.
    if (UsesLoop(wltHot, lutBoth))
        if (const TXJCustomWaterLoop* loop = XJBuildingWaterLoop(FBuilding, wltHot))
            return TenthDown(loop->Temperature() - loop->DeltaTlim() - FVentilationSystem->ComputedDeltaT());
    // Without a used hot loop in the building, the heating specification's default applies, or 0
    // without a heating specification.
    return FHeatingSystem ? FHeatingSystem->DefaultLimitTemp() : 0;
}

double TXJHvacCustomSystem::MinCoolingLimitTemp() const
{
    const TXJCustomWaterLoop* loop = nullptr;
    // The chilled loop is tried before the placeholder chilled loop.
    if (UsesLoop(wltChilled, lutBoth))
        loop = XJBuildingWaterLoop(FBuilding, wltChilled);
    else if (UsesLoop(wltChilledDummy, lutBoth))
        loop = XJBuildingWaterLoop(FBuilding, wltChilledDummy);
    // For example, 7 + 3 + 1.25 gives 11.25, which is rounded up to 11.3.
    if (loop) return TenthUp(loop->Temperature() + loop->DeltaTlim() + FVentilationSystem->ComputedDeltaT());
    return FCoolingSystem ? FCoolingSystem->DefaultLimitTemp() : 0;
}

bool TXJHvacCustomSystem::IsValid()
{
    // The flags are refreshed because the spaces and links may have changed since InitVar.
    SetSystemFlags();
    const std::vector<std::string> values{"HvacSystemName=" + FName, "XMLID=" + FXMLID};
    // An indirect supplier without spaces is an error and the system is kept. Any other system
    // without spaces is dropped below.
    if (IsIndirectSupplier() && HasNoBuildingSpaces()) {
        if (FBuilding) FBuilding->Errors().AddError(100048, values, FXMLID);
        return false;
    }
    // For a multi-zone make-up system this means that it has no outside-air targets, since
    // HasNoBuildingSpaces counts those instead of spaces.
    if (HasNoBuildingSpaces()) {
        if (FBuilding) FBuilding->Warnings().AddError(200006, values, FXMLID);
        // The building's check takes the system out of its list.
        throw XJEx_DeleteHVAC("Système sans espace desservi : " + FName);
    }
    return IsValidComponents();
}

bool TXJHvacCustomSystem::IsValidComponents()
{
    bool result = true;
    const std::vector<std::string> values{"HvacSystemName=" + FName, "XMLID=" + FXMLID};
    // Each failed check records its error and clears the result, but the checks continue, so every
    // problem is reported in one pass.
    auto error = [this, &values, &result](int Code) {
        if (FBuilding) FBuilding->Errors().AddError(Code, values, FXMLID);
        result = false;
    };
    // The preheat, the ventilation heating and the humidifier burn one fuel: the first one met.
    if (FHeatingSystem) {
        TXJHeatingSource fuel = hsNone;
        // Here the scan runs preheat, ventilation, humidifier, while CommonSource scans
        // ventilation first. The two agree whenever this check passes, since all fuels are then
        // equal.
        for (const TXJCustomHeating* item : {static_cast<const TXJCustomHeating*>(FHeatingSystem->PreHeat()),
                                             static_cast<const TXJCustomHeating*>(FHeatingSystem->Ventilation()),
                                             static_cast<const TXJCustomHeating*>(FHeatingSystem->Humidifier())}) {
            if (!item || !item->Source().IsFuel()) continue;
            if (fuel == hsNone) {
                fuel = item->Source().TypeOf();
            } else if (item->Source().TypeOf() != fuel) {
                error(100061);
                // Only one mismatch error is raised, however many items differ.
                break;
            }
        }
    }
    // No flow and under-flow are not reported together, since no flow takes precedence.
    if (HasNoFlow())
        error(100007);
    else if (IsUnderFlow())
        error(100077);
    if (FsysCentral) {
        // The heating coil needs a positive capacity or autosizing even when heating is disabled.
        // The cooling coil is checked only when cooling is enabled; "!(x > 0)" also fails a value
        // that is not a number.
        if (FHeatingSystem && !FHeatingSystem->AutoSize() && !(FHeatingSystem->CoilCapacity() > 0)) error(100106);
        if (FCoolingSystem && FCoolingSystem->Enabled() && !FCoolingSystem->AutoSize() &&
            !(FCoolingSystem->CoilCapacity() > 0))
            error(100107);
    }
    if (FsysBuiltUp && HasCooling()) {
        const double minimum = MinCoolingLimitTemp();
        const double limit = FCoolingSystem->LimitTemp();
        // A cooling limit below the loop's minimum is only a warning and does not change the
        // result. AdjustComponents raises the limit later anyway.
        if (minimum > limit && FBuilding)
            FBuilding->Warnings().AddError(200021,
                                           {"HvacSystemName=" + FName, "XMLID=" + FXMLID,
                                            "Value=" + plat::FloatToStr(limit, FileFormatSettings),
                                            "MinValue=" + plat::FloatToStr(minimum, FileFormatSettings)},
                                           FXMLID);
    }
    // The cooling duct's mixing is looked at only when the heating duct's is right.
    if (FHeatingSystem) {
        bool mixing = FHeatingSystem->AirMixing().IsValid();
        if (mixing && FCoolingSystem) mixing = FCoolingSystem->AirMixing().IsValid();
        if (!mixing) result = false;
    }
    return result;
}

// A system is enabled only while it serves at least one building space.
bool TXJHvacCustomSystem::GetEnabled() const { return FBuildingSpaces->Count() > 0; }

double TXJHvacCustomSystem::GetRefrigerationEnergy(int Month, int Kind) const
{
    // Every kind is 0 without simulated results (the defrost adjustment scales the defrost energy) and
    // for a system that serves no refrigeration.
    if (!FSimulatedSystem) return 0;
    const auto* served = static_cast<const TXJCustomRefrigerationEquipment*>(RefrigerationEquipment());
    if (!served) return 0;
    const double defrost = FSimulatedSystem->GetRefgDefrostEnergy(Month);
    const double total = FSimulatedSystem->GetRefgTotalEnergy(Month);
    // Kinds 0 and 1 are the defrost and total energies, kind 2 is the total plus the hot-gas
    // adjustment, and kind 3 is the adjustment alone. Any other kind gives 0.
    switch (Kind) {
    case 0: return defrost;
    case 1: return total;
    case 2:
    case 3: break;
    default: return 0;
    }
    // Hot gas defrosts with the compressor's heat: each level's share of the defrost energy is taken
    // again through its efficiency ratio, the other levels' shares as they are.
    double adjustment = 0;
    const TXJTemperatureLevels& levels = served->TemperatureLevels();
    if (levels.GetHasHotGasDefrosting()) {
        for (int i = 0; i < levels.Count(); ++i) {
            const TXJCustomTemperatureLevel* level = levels.Items(i);
            double f = 1;
            if (level->Defrosting() == rdftHotGas) {
                const double eer = level->GetEnergyEfficiencyRatio();
                // A level whose efficiency ratio is 0 contributes nothing to the sum.
                f = eer == 0 ? 0 : 3.412969 / eer;
            }
            adjustment += defrost * level->GetDefrostRatio() * f;
        }
        // Without hot-gas defrosting the adjustment stays 0. For example, a defrost of 100 split
        // 0.6 to a hot-gas level with ratio 6.825938, which gives f = 0.5, and 0.4 to another
        // level gives 30 + 40 - 100 = -30.
        adjustment -= defrost;
    }
    return Kind == 2 ? total + adjustment : adjustment;
}

double TXJHvacCustomSystem::GetSpaceHeatCorrection(int Month) const
{
    // The correction applies only to PTAC types with simulated results and an electric baseboard;
    // every other case gives 0.
    if (!IsPTAC() || !FSimulatedSystem || !FHeatingSystem) return 0;
    const TXJBaseBoardHeating* baseBoard = FHeatingSystem->BaseBoard();
    if (!baseBoard || baseBoard->Source().TypeOf() != hsElectricity) return 0;
    constexpr double kWhPerKBtu = 1000 / 3.412969;
    // Load 3 is always converted with kWhPerKBtu; a load of 1 gives about 293.0.
    double c = FSimulatedSystem->GetSystemLoad(3, Month) * kWhPerKBtu;
    if (const TXJVentilationHeating* vent = FHeatingSystem->Ventilation())
        if (vent->Source().TypeOf() == hsElectricity || vent->Source().TypeOf() == hsHeatPump)
            c += FSimulatedSystem->GetSystemLoad(2, Month) * kWhPerKBtu;
    // Load 2 is added only for an electric or heat-pump ventilation source, and utility 0 is then
    // subtracted from the sum.
    return c - FSimulatedSystem->GetSystemUtility(0, Month);
}

// For example, RefNo 3 gives the base tag followed by "-3". The make-up pointer and other systems'
// dumps use this tag.
std::string TXJHvacCustomSystem::GetTag() const { return GetTag0() + "-" + std::to_string(RefNo()); }

void TXJHvacCustomSystem::Vlist(TXJvarList& sl)
{
    TXJObjectOfList::Vlist(sl);
    auto flag = [&sl](const std::string& Key, bool Value) { sl.addFmt(Key, TXJBool(Value), "", ""); };
    auto num = [&sl](const std::string& Key, double Value) { sl.addFmt(Key, Value, 4, 0); };
    sl.addFmt("Name", FName);
    sl.addFmt("XMLID", FXMLID);
    sl.addFmt("TypeOf", static_cast<int>(FTypeOf), "[]");
    sl.addFmt("SubType", static_cast<int>(FSubType), "[]");
    sl.addFmt("SystemTag", SystemTag());
    sl.addFmt("NameSection", GetNameSection());
    sl.addFmt("sysAirMakeUp", FsysAirMakeUp ? FsysAirMakeUp->GetTag() : std::string("nil"));
    sl.addFmt("IdxAirMakeUp", static_cast<int>(FIdxAirMakeUp));
    sl.addFmt("OutsideAirTo", FsysOutsideAirTo->Count());
    sl.addFmt("BuildingSpaces", FBuildingSpaces->Count());
    sl.addFmt("ThermalSpaces", FThermalSpaces->Count());
    sl.addFmt("PlenumBuildingSpace", FPlenumBuildingSpace ? FPlenumBuildingSpace->Name() : std::string("nil"));
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, bool>>{
             {"sysCentral", FsysCentral},
             {"sysMultiZone", FsysMultiZone},
             {"sysBuiltUp", FsysBuiltUp},
             {"sysDualDuct", FsysDualDuct},
             {"sysMakeUpAir", FsysMakeUpAir},
             {"sysIndirect", FsysIndirect},
             {"sysVariable", FsysVariable},
             {"sysZonal", sysZonal()},
             {"sysSingleZone", sysSingleZone()},
             {"sysPackaged", sysPackaged()},
             {"sysSimpleDuct", sysSimpleDuct()},
             {"sysConstant", sysConstant()},
             {"IsSingleZone", IsSingleZone()},
             {"IsTrueHVAC", IsTrueHVAC()},
             {"IsSysAm", IsSysAm()},
             {"IsSysAmMonoZone", IsSysAmMonoZone()},
             {"IsPolyzone", IsPolyzone()},
             {"IsIndirectSupplier", IsIndirectSupplier()},
             {"IsAirSupplier", IsAirSupplier()},
             {"IsAirSupplierAndHasRecovery", IsAirSupplierAndHasRecovery()},
             {"IsSysAmAndHasRecovery", IsSysAmAndHasRecovery()},
             {"IsBaseBoard", IsBaseBoard()},
             {"IsPTAC", IsPTAC()},
             {"IsHP", IsHP()},
             {"HasAirMakeUp", HasAirMakeUp()},
             {"HasAirMakeUpAndRecovery", HasAirMakeUpAndRecovery()},
             {"IsConnectedToPolyAirMakeUp", IsConnectedToPolyAirMakeUp()},
             {"IsConnectedToMonoAirMakeUp", IsConnectedToMonoAirMakeUp()},
             {"IsConnectedToMonoIndirect", IsConnectedToMonoIndirect()},
             {"HasOutsideAirTo", HasOutsideAirTo()},
             {"HasHeating", HasHeating()},
             {"HasBaseboardHeating", HasBaseboardHeating()},
             {"HasZoneHeat", HasZoneHeat()},
             {"HasPreheat", HasPreheat()},
             {"HasHumidification", HasHumidification()},
             {"HasCooling", HasCooling()},
             {"HasDehumidification", HasDehumidification()},
             {"HasRecovery", HasRecovery()},
             {"HasReturnAir", HasReturnAir()},
             {"HasExhaust", HasExhaust()},
             {"HasHotWater", HasHotWater()},
             {"HasNoFlow", HasNoFlow()},
             {"IsUnderFlow", IsUnderFlow()},
             {"HasNoBuildingSpaces", HasNoBuildingSpaces()},
             {"HasHotWaterHeating", HasHotWaterHeating()},
             {"HasInternalZones", HasInternalZones()},
             {"HasPool", HasPool()},
             {"HasPoolOA", HasPoolOA()},
             {"HasRefrigeratedCounter", HasRefrigeratedCounter()},
             {"HasColdRoom", HasColdRoom()},
             {"HasRefrigeration", HasRefrigeration()},
             {"HasWaterCooledRefrigeration", HasWaterCooledRefrigeration()},
             {"IsNew", IsNew()},
             {"HasSameSpaces", HasSameSpaces()},
             {"GoAutoSize", GetGoAutoSize()},
             {"Enabled", GetEnabled()}})
        flag(key, value);
    // The code table is indexed with at(), which throws for a source value outside it.
    sl.addFmt("CommonSourceTypeOf", std::string(HeatingSourceCodes.at(CommonSourceTypeOf())));
    num("FuelEfficiency", FuelEfficiency());
    sl.addFmt("ValueIndex", ValueIndex());
    sl.addFmt("WaterPumpControl", static_cast<int>(WaterPumpControl()), "[]");
    sl.addFmt("WaterControlType", WaterControlType());
    sl.addFmt("ThermostatType", static_cast<int>(GetThermostatType()), "[]");
    num("SupplyCorrection", SupplyCorrection());
    num("ExhaustToSupplyRatio", ExhaustToSupplyRatio());
    num("HeatingCapacity", HeatingCapacity());
    num("SizingRatio", SizingRatio());
    sl.addFmt("HeatPump", HeatPump() ? HeatPump()->GetTag() : std::string("nil"));
    sl.addFmt("OtherSystem", OtherSystem() ? OtherSystem()->GetTag() : std::string("nil"));
    // the year's figures
    for (int kind = 0; kind < 4; ++kind)
        num("RefrigerationEnergy[" + std::to_string(kind) + "]", GetRefrigerationEnergy(12, kind));
    num("SpaceHeatCorrection", GetSpaceHeatCorrection(12));
    for (TXJLoopUtilizationType u : {lutPeripheral, lutCentral, lutBoth})
        flag("NeedChiller[" + std::string(LoopUtilizationNames(u)) + "]", MatchesLoopUtilization(u));
    // Sorting is turned off before the parts write their entries. After each part's entries the
    // level is stepped back by one.
    sl.SetGoSort(false);
    for (TXJObject* part :
         {static_cast<TXJObject*>(FCoolingSystem.get()), static_cast<TXJObject*>(FHeatingSystem.get()),
          static_cast<TXJObject*>(FVentilationSystem.get())})
        if (part) {
            part->Vlist(sl);
            sl.DecLevel(1);
        }
    if (FSimulatedSystem) {
        FSimulatedSystem->Vlist(sl);
        sl.DecLevel(1);
    }
}

void TXJHvacCustomSystem::Execute()
{
    // The components and spaces write first, and the system's own section is added last.
    ExecuteComponents();
    FBuildingSpaces->ExecuteSystem();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    // The POOL.1 section is added only when the system's dehumidification takes outside air for a
    // pool.
    if (HasPoolOA()) input.AddSection("POOL.1");
    // ZONES lists the tags of the served thermal spaces.
    input.addText("ZONES", FThermalSpaces->ListTags());
    input.AddSection("SYS" + GetNameSection());
}

void TXJHvacCustomSystem::ExecuteComponents()
{
    // The adjustment runs first: it may drop sources and clamps the limit temperatures before the
    // kinds, equipment and specifications read them.
    AdjustComponents();
    ExecuteKinds();
    // Pool, counter, cold room, night ventilation and dehumidification are reset to 0 before the
    // equipment below writes, so each system starts from a cleared state.
    ExecuteResetLogic();
    if (TXJHeatPump* pump = HeatPump()) pump->Execute();
    if (FBuilding) {
        FBuilding->Pools().ExecuteSystem(this);
        FBuilding->RefrigeratedCounters().ExecuteSystem(this);
        FBuilding->ColdRooms().ExecuteSystem(this);
    }
    if (FCoolingSystem) FCoolingSystem->Execute();
    if (FHeatingSystem) FHeatingSystem->Execute();
    FVentilationSystem->Execute();
    // The logic flags are written after the kinds and specifications, which may change the cooling
    // state and the item sources they report.
    ExecuteLogic();
    ExecuteHeader();
    // The schedules are linked after the ventilation and cooling have written.
    LinkSchedules();
    ExecuteEnd();
}

void TXJHvacCustomSystem::ExecuteKinds()
{
    // Several branches may run for one type. For example, type value 9 runs the built-up,
    // multi-zone and multi-zone variable steps.
    if (IsSysAm()) ExecuteAirMakeUp();
    if (sysSingleZone()) ExecuteSingleZone();
    if ((IsSysAm() || sysSingleZone()) && FvSyst) {
        // the variant of the library values for the kind of supplier
        const int index = ValueIndex();
        // These library values replace the mechanical efficiencies that LoadVarList read, using
        // the column from ValueIndex.
        FVentilationSystem->SetMechEfficiency(FvSyst->GetVarF("EFF_ALI_MEC", index));
        TXJHvacVentilationReturnAirSystem& ret = FVentilationSystem->ReturnAirSystem();
        ret.SetMechEfficiency(FvSyst->GetVarF(ret.GetTag() + "MEC_EFF", index));
    }
    if (FsysBuiltUp) ExecuteBuiltUp();
    if (FsysMultiZone) ExecuteMultiZone();
    if (FsysMultiZone && sysConstant()) ExecuteMultiZoneConstant();
    if (FsysMultiZone && FsysVariable) ExecuteMultiZoneVariable();
    if (FsysDualDuct) ExecuteDualDuct();
    if (sysZonal()) {
        ExecuteZonal();
        // Types sys12 and sys13 share the sys2 step; among them only sys13 turns off cooling
        // there.
        switch (FTypeOf) {
        case sys1: ExecuteSys1(); break;
        case sys2:
        case sys12:
        case sys13: ExecuteSys2(); break;
        case sys3: ExecuteSys3(); break;
        default: break;
        }
    }
}

void TXJHvacCustomSystem::ExecuteResetLogic()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    // Each field is written as the text "0".
    for (const char* field : {"pool", "counter", "coldroom", "night_vent", "deshum"}) input.addText(field, "0");
}

void TXJHvacCustomSystem::ExecuteLogic()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, bool>>{
             {"outside_air", HasOutsideAirTo()},
             {"air_makeup", HasAirMakeUp()},
             {"heating", HasHeating()},
             {"baseboard_heating", HasBaseboardHeating()},
             {"dehumidification", HasDehumidification()},
             {"exhaust", HasExhaust()},
             {"humidification", HasHumidification()},
             {"preheat", HasPreheat()},
             {"zone_heat", HasZoneHeat()},
             {"recovery", HasRecovery()},
             {"cooling", HasCooling()},
             {"return_air", HasReturnAir()},
             {"refrigeration", HasRefrigeration()},
             {"antifogging", NeedAntiFoggingFunction()},
             {"hotwater", HasHotWater()},
             {"central", FsysCentral},
             {"zonal", sysZonal()},
             {"singlezone", sysSingleZone()},
             {"multizone", FsysMultiZone},
             {"packaged", sysPackaged()},
             {"builtup", FsysBuiltUp},
             {"simpleduct", sysSimpleDuct()},
             {"dualduct", FsysDualDuct},
             {"indirect", FsysIndirect},
             {"makeupair", FsysMakeUpAir},
             {"variable", FsysVariable},
             {"constant", sysConstant()},
             {"multizoneAM", FsysMultiZone && FsysMakeUpAir},
             {"multizoneAM0", FsysMultiZone && !FsysMakeUpAir},
             {"singlezoneAM", sysSingleZone() && FsysMakeUpAir},
             {"singlezoneAM0", sysSingleZone() && !FsysMakeUpAir && !FsysIndirect}})
        input.addValue(field, value);
    // One value is written for each type from 0 to sysNil, and only the system's own type is true.
    for (int n = 0; n <= static_cast<int>(sysNil); ++n) input.addValue("sys" + std::to_string(n), n == FTypeOf);
    if (FHeatingSystem) FHeatingSystem->HavCapLogic();
    if (FCoolingSystem) FCoolingSystem->HavCapLogic();
}

void TXJHvacCustomSystem::LinkSchedules()
{
    // Only a single-zone system with at least one served space links schedules, and only to its
    // first space.
    if (!sysSingleZone() || FBuildingSpaces->Count() == 0) return;
    TXJCustomBuildingSpace* space = FBuildingSpaces->Items(0);
    // DetachLinks finds these links through the system that owns the linked schedule.
    space->HeatingSchedule().SetLinkedSchedule(&FVentilationSystem->OutsideAirSystem().ScheduleAN());
    if (FCoolingSystem) space->CoolingSchedule().SetLinkedSchedule(&FCoolingSystem->Schedule());
}

void TXJHvacCustomSystem::ExecuteHeader()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addText("TAG_SYS", GetTag());
    input.addValue("NO_SYS", static_cast<int>(RefNo()));
    input.addValue("ID_SYS", static_cast<int>(FTypeOf));
    input.addText("TIT_SYS", std::string(HvacSystemNames(FTypeOf)));
    input.addText("SNAME", CleanObjectName(FName));
    if (FsysAirMakeUp) input.addText("SYS_AM", FsysAirMakeUp->GetTag());
    input.addValue("DIM_RATIO", SizingRatio());
    // The pump keyword depends on both the building's engine and the pump control computed from
    // the loops.
    input.addText("EC_EF_CTRL", std::string(PumpTypeKeyword(XJBuildingCalculationType(FBuilding), WaterPumpControl())));
    const double efficiency = FuelEfficiency();
    input.addValue("CH_HIR", efficiency);
    // A fuel efficiency of 0 is written as CH_EFF 1 instead of dividing by zero. For example, 0.8
    // writes CH_HIR 0.8 and CH_EFF 1.25.
    input.addValue("CH_EFF", 1 / (efficiency == 0 ? 1 : efficiency));
    // A single space is written when the system is not a single-zone make-up system.
    input.addText("MONO_AIR_MAKEUP", IsSysAmMonoZone() ? "{Air Make-up}" : " ");
}

void TXJHvacCustomSystem::AdjustComponents()
{
    if (FHeatingSystem) {
        bool dropped = false;
        // Only a source that is set is dropped and counted, so a second pass finds nothing to do
        // and keeps the loop needs as they are.
        const auto drop = [&dropped](auto* Item) {
            if (!Item || Item->Source().TypeOf() == hsNone) return;
            Item->Source().SetTypeOf(hsNone);
            dropped = true;
        };
        // A packaged system loses its preheat source and a dual-duct system its terminal source.
        if (sysPackaged()) drop(FHeatingSystem->PreHeat());
        if (FsysDualDuct) drop(FHeatingSystem->Terminal());
        // A source taken off may leave a loop unused: the building's loop needs are worked out again.
        if (dropped && FBuilding) FBuilding->ForgetLoopNeeds();
    }
    // A constant-volume system gets no fan curve.
    if (sysConstant()) FVentilationSystem->SetFanCurve(vcUndefined);
    for (TXJHvacCustomSpec* spec :
         {static_cast<TXJHvacCustomSpec*>(FCoolingSystem.get()), static_cast<TXJHvacCustomSpec*>(FHeatingSystem.get())})
        if (spec) spec->SetSupplyTemp(spec->LimitTemp());
    // The cooling limit is raised to at least the chilled-loop minimum, and the heating limit is
    // lowered to at most the hot-loop maximum. For example, a heating limit of 80 against a
    // maximum of 75.3 becomes 75.3.
    if (FCoolingSystem) FCoolingSystem->SetLimitTemp(std::max(MinCoolingLimitTemp(), FCoolingSystem->LimitTemp()));
    if (FHeatingSystem) FHeatingSystem->SetLimitTemp(std::min(MaxHeatingLimitTemp(), FHeatingSystem->LimitTemp()));
}

void TXJHvacCustomSystem::ExecuteEnd()
{
    // the last step of the component writing
}

void TXJHvacCustomSystem::ExecuteExpanded()
{
    // the EnergyPlus system writes its expand templates
}

void TXJHvacCustomSystem::ExecuteZonal()
{
    // Zonal systems always reset their set point and take a fixed outside-air control.
    FVentilationSystem->SetSetPointReset(true);
    FVentilationSystem->OutsideAirSystem().SetControl(oacFixed);
}

void TXJHvacCustomSystem::ExecuteSys1()
{
    // Type sys1 never cools.
    if (FCoolingSystem) FCoolingSystem->SetEnabled(false);
    if (!FHeatingSystem) return;
    TXJBaseBoardHeating* baseboard = FHeatingSystem->BaseBoard();
    TXJVentilationHeating* vent = FHeatingSystem->Ventilation();
    if (!baseboard || !vent) return;
    // The air is heated by the baseboards' source, at no power of its own.
    vent->Source().SetNominalPower(-1.0);
    vent->Source().SetTypeOf(baseboard->Source().TypeOf());
    // The ratings are raised only when a make-up supplier feeds the system.
    if (!FsysAirMakeUp) return;
    // The supplier's cooling limit is the reference temperature, or 0 when the supplier has no
    // cooling specification.
    const double makeUpLimit = FsysAirMakeUp->CoolingSystem() ? FsysAirMakeUp->CoolingSystem()->LimitTemp() : 0;
    for (int i = 0; i < FThermalSpaces->Count(); ++i) {
        TXJCustomThermalSpace* ts = FThermalSpaces->Items(i);
        const TXJCustomBuildingSpace* space = ts->BuildingSpace();
        const double setPoint = space ? space->HeatingSetPoint() : 0;
        // added to the rating in place: the engine systems reset the ratings before each write
        ts->SetBaseBoardRating(baseboard->MultFactor() * ts->OutsideAirFlow() *
                                   (setPoint - makeUpLimit + baseboard->AjustmentFactor()) +
                               ts->BaseBoardRating());
    }
}

void TXJHvacCustomSystem::ExecuteSys2()
{
    // Type sys13 turns off cooling; sys2 and sys12 keep theirs.
    if (FTypeOf == sys13 && FCoolingSystem) FCoolingSystem->SetEnabled(false);
}

void TXJHvacCustomSystem::ExecuteSys3()
{
    // A building heat-pump loop of another type, or none at all, gives an empty suffix to both
    // specifications' curves.
    const auto* loop = dynamic_cast<const TXJHpWaterLoop*>(FBuilding ? FBuilding->HpWaterLoop() : nullptr);
    const std::string suffix = loop ? loop->Suffix() : std::string();
    if (FCoolingSystem) FCoolingSystem->GetCurves(suffix);
    if (FHeatingSystem) FHeatingSystem->GetCurves(suffix);
}

namespace {

// The figures of one served thermal space in the multi-zone computations.
struct TZoneFigures {
    // For example, a flow of 2000 with a cooling load ratio of 0.25 gives 500, which is raised to
    // an outside-air flow of 600.
    double F;   // the air flow of the space: its share of the supply, at least its outside air
    double M;   // the baseboard multiplier
    double DeltaT2, DeltaT3;   // the baseboard's and the terminal's temperature differences
};

// Each figure falls back to 0 when the heating specification, the baseboard or the building space
// is missing.
TZoneFigures ZoneFigures(const TXJHvacCustomSystem& System, const TXJCustomThermalSpace& Space)
{
    const TXJHvacCustomHeatingSystem* heating = System.HeatingSystem();
    const TXJBaseBoardHeating* baseboard = heating ? heating->BaseBoard() : nullptr;
    const TXJCustomBuildingSpace* space = Space.BuildingSpace();
    return {
        std::max(System.VentilationSystem().Flow() * Space.GetSimulatedLoadRatio(etmCooling), Space.OutsideAirFlow()),
        baseboard ? baseboard->MultFactor() : 0, space ? space->GetDeltaT2() : 0, space ? space->GetDeltaT3() : 0};
}

// A quotient whose divisor may be 0 (no flow, or no baseboard multiplier): 0 then.
double Ratio(double Numerator, double Divisor) { return Divisor == 0 ? 0 : Numerator / Divisor; }

// The terminal's temperature difference: the largest value of the spaces, within [0, 100].
void SetTerminalDeltaT(const TXJHvacCustomSystem& System, double Largest)
{
    const TXJHvacCustomHeatingSystem* heating = System.HeatingSystem();
    // Only the upper bound is applied here, since the callers start the largest value at 0 and
    // only raise it.
    if (TXJTerminalHeating* terminal = heating ? heating->Terminal() : nullptr)
        terminal->SetDeltaT(std::min(100.0, Largest));
}

}   // namespace

void TXJHvacCustomSystem::ExecuteMultiZoneConstant()
{
    const bool baseboard = HasBaseboardHeating();
    const bool terminal = HasZoneHeat();
    double largest = 0;
    for (int i = 0; i < FThermalSpaces->Count(); ++i) {
        TXJCustomThermalSpace& ts = *FThermalSpaces->Items(i);
        const TZoneFigures z = ZoneFigures(*this, ts);
        const double R = ts.BaseBoardRating();
        // With both baseboard and terminal, only the terminal's largest difference is collected
        // and the ratings are left unchanged.
        if (baseboard && terminal) {
            largest = std::max(largest, z.DeltaT3);
        } else if (!baseboard) {
            // Without baseboard heating, the rating is rounded to the nearest whole number. For
            // example, F 600, M 1.08, DeltaT3 5 and R 0 give 3240; the ratio 3240 / 648 = 5 then
            // competes for the terminal's difference.
            ts.SetBaseBoardRating(std::nearbyint(z.F * z.M * z.DeltaT3 + R));
            largest = std::max(largest, Ratio(ts.BaseBoardRating(), z.F * z.M));
        } else if (!FsysDualDuct) {
            // A baseboard without terminal heating adds its own difference, except in dual-duct
            // systems, where nothing changes.
            ts.SetBaseBoardRating(std::nearbyint(z.F * z.M * z.DeltaT2 + R));
        }
    }
    SetTerminalDeltaT(*this, largest);
}

void TXJHvacCustomSystem::ExecuteMultiZoneVariable()
{
    const bool baseboard = HasBaseboardHeating();
    const bool terminal = HasZoneHeat();
    // Reverse action holds only with zone heat and no baseboard; see GetThermostatType.
    const bool reverse = GetThermostatType() == ztReserveAction;
    const TXJHvacVentilationSystem& vent = *FVentilationSystem;
    double largest = 0;
    for (int i = 0; i < FThermalSpaces->Count(); ++i) {
        TXJCustomThermalSpace& ts = *FThermalSpaces->Items(i);
        const TZoneFigures z = ZoneFigures(*this, ts);
        double ratio = vent.VavBoxMinAperture();
        if (z.F != 0) {
            // The box ratio is the largest of the area minimum, the outside-air share and the
            // minimum aperture, capped at 1 and rounded to four decimals. For example, F 800, an
            // area minimum of 150, outside air of 200 and an aperture of 0.3 give 0.3. With F
            // equal to 0 the aperture is used as it is.
            ratio = std::max({ts.GetAreaIP() * vent.AreaMinFlow() / z.F, ts.OutsideAirFlow() / z.F, ratio});
            ratio = std::nearbyint(std::min(ratio, 1.0) * 10000) / 10000;
        }
        ts.SetVavBoxRatio(ratio);
        const double Fmin = ratio * z.F;
        const double R = ts.BaseBoardRating();
        if (baseboard && terminal) {
            largest = std::max(largest, z.DeltaT3);
        } else if (!baseboard) {
            // A reverse-action thermostat heats at the minimum flow, any other thermostat at the
            // full flow.
            const double Fh = reverse ? Fmin : z.F;
            // Unlike the constant case, the rating is not changed here; only the terminal
            // difference it implies is collected.
            largest = std::max(largest, Ratio(R + z.M * z.DeltaT3 * Fh, z.M * Fh));
        } else if (!FsysDualDuct) {
            // The baseboard rating grows with the minimum flow, ratio × F, not the full flow.
            ts.SetBaseBoardRating(std::nearbyint(R + z.M * z.DeltaT2 * Fmin));
        }
    }
    SetTerminalDeltaT(*this, largest);
}

void TXJHvacCustomSystem::ExecuteBuiltUp()
{
    // nothing here
}

// A single-zone system always supplies air at a constant temperature, overriding the T_ALIM mode
// read by LoadVarList.
void TXJHvacCustomSystem::ExecuteSingleZone() { FVentilationSystem->SetInputAirTemperatureMode(iatmConstant); }

void TXJHvacCustomSystem::ExecuteMultiZone()
{
    // nothing here
}

void TXJHvacCustomSystem::ExecuteDualDuct()
{
    // nothing here
}

void TXJHvacCustomSystem::ExecuteAirMakeUp()
{
    FVentilationSystem->OutsideAirSystem().SetControl(oacFixed);
    // The pump case is written from WaterControlType, 0 to 3.
    TXJCustomBuilding::InputFile().addValue("pump_case", WaterControlType());
    if (FBuildingSpaces->Count() == 0) return;
    // The space of a make-up air system holds the supply temperatures of the coils.
    TXJCustomBuildingSpace* space = FBuildingSpaces->Items(0);
    // The supply temperatures were set by AdjustComponents from the limit temperatures, which runs
    // before this step in ExecuteComponents.
    if (FCoolingSystem) space->SetHeatingSetPoint(FCoolingSystem->SupplyTemp());
    if (FHeatingSystem) space->SetCoolingSetPoint(FHeatingSystem->SupplyTemp());
}

// The section name is the type's numeric value, so Execute adds "SYS" followed by that number,
// matching SystemTag.
std::string TXJHvacCustomSystem::GetNameSection() const { return std::to_string(static_cast<int>(FTypeOf)); }

bool TXJHvacCustomSystem::GetGoAutoSize() const { return true; }

TXJZoneThermostatType TXJHvacCustomSystem::GetThermostatType() const
{
    // Reverse action is chosen only when the system has zone heat and no baseboard; every other
    // combination is proportional.
    return HasBaseboardHeating() || !HasZoneHeat() ? ztProportional : ztReserveAction;
}

TXJCustomBuildingSpace* TXJHvacCustomSystem::NewAirMakeUpSpace() { return nullptr; }
