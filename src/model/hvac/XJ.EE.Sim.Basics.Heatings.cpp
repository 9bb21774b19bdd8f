/*
 * Writes the heating parts of an HVAC system into the engine input being built. Each heating item
 * (ventilation, terminal, baseboard, preheat, humidifier) owns one source, created in its
 * constructor with the item's tag. An item's Execute first runs its source's Execute, then adds
 * its own values under the tag plus a suffix. A source finds its building either from its own
 * pointer or through heating, system and building. From that building it reaches the hot-water
 * loop, the project's efficiency rule and the calculation's keywords. TXJHeatings finds items by
 * type, copies them into another list by matching type, and executes them in order; nothing is
 * written when no input is being built.
 */
#include "XJ.EE.Sim.Basics.Heatings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Results.h"

namespace {

// The engine input being built; none outside a calculation.
TXJInputFile* Input() { return SimulationGlobals().TemplateLibrary.Get(); }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJCustomSource

TXJCustomSource::TXJCustomSource(TXJCustomHeating* cHeating, const std::string& cTag) : FHeating(cHeating)
{
    SetTag(cTag);
}

TXJCustomSource::TXJCustomSource(const std::string& cTag, TXJCustomBuilding* cBuilding, TXJCustomHeating* cHeating)
    : FHeating(cHeating), FBuilding(cBuilding)
{
    SetTag(cTag);
}

TXJCustomBuilding* TXJCustomSource::Building() const
{
    // A building passed to the constructor takes precedence over the one reached through the
    // heating's system; a missing link anywhere along that path gives null.
    if (FBuilding) return FBuilding;
    const TXJHvacCustomSystem* sys = FHeating ? FHeating->System() : nullptr;
    return sys ? sys->Building() : nullptr;
}

double TXJCustomSource::FuelEfficiency() const
{
    // HeatType() decides first: none gives 0 before any rule applies, and electric or a 100 %
    // source gives 1; only the remaining cases use the stored value (a gas source stored at 0.8
    // with no project rule gives 0.8).
    const TXJHeatingType type = HeatType();
    if (type == htNone) return 0;
    if (type == htElectric || MustHave100pcEfficiency()) return 1;
    return FFuelEfficiency;
}

bool TXJCustomSource::IsHotWater() const { return FTypeOf == hsHotWater || FTypeOf == hsHotLtWater; }

TXJCustomWaterLoop* TXJCustomSource::Loop() const
{
    // Only the two hot-water types map to a building loop, each to its own loop kind; every other
    // type has no loop.
    switch (FTypeOf) {
    case hsHotWater: return XJBuildingWaterLoop(Building(), wltHot);
    case hsHotLtWater: return XJBuildingWaterLoop(Building(), wltHotLT);
    default: return nullptr;
    }
}

std::string TXJCustomSource::LoopName() const
{
    const TXJCustomWaterLoop* loop = IsHotWater() ? Loop() : nullptr;
    return loop ? loop->Name() : std::string();
}

TXJMnecbHeatingSource TXJCustomSource::MnecbType() const
{
    switch (FTypeOf) {
    case hsElectricity: return chsElectricity;
    case hsNaturalGas: return chsNaturalGas;
    case hsPropane: return chsPropane;
    case hsMazoutOil: return chsMazoutOil;
    case hsHeatPump: return chsHeatPump;
    case hsHotWater: {
        // Without an owning heating item the water's origin cannot be traced, so it reports other.
        if (!FHeating) return chsOther;
        // The water comes from the boilers: the rule's boiler source says what burns.
        const TXJCustomBuilding* building = Building();
        TXJCustomRule* rule = building ? building->Rule() : nullptr;
        const TXJCustomSource* boiler = rule ? rule->GetBoilerSourceRules() : nullptr;
        // Comparing against this stops a source from asking itself, which would enter this same
        // branch again endlessly; with no building, rule or boiler source the answer is other.
        return boiler && boiler != this ? boiler->MnecbType() : chsOther;
    }
    default: return chsOther;
    }
}

bool TXJCustomSource::MustHave100pcEfficiency() const
{
    // A non-fuel source is always treated as 100 %; a fuel source is only when the project demands
    // it for this source type, and lacking a building or project means it is not.
    if (!IsFuel()) return true;
    const TXJCustomBuilding* building = Building();
    const TXJProject* project = building ? building->Project() : nullptr;
    return project && project->GetMustHave100pcEfficiency(FTypeOf);
}

void TXJCustomSource::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    sl.addFmt("TypeOf", std::string(HeatingSourceCodes.at(FTypeOf)));
    sl.addFmt("NominalPower", NominalPower(), 4, 0);
    sl.addFmt("FuelEfficiency", FuelEfficiency(), 4, 0);
    sl.addFmt("IsFuel", TXJBool(IsFuel()), "", "");
    sl.addFmt("IsHotWater", TXJBool(IsHotWater()), "", "");
    sl.addFmt("MustHave100pcEfficiency", TXJBool(MustHave100pcEfficiency()), "", "");
    sl.addFmt("MnecbType", std::string(MnecbHeatingSourceNames(MnecbType())));
    sl.addFmt("LoopName", LoopName());
    sl.SetGoSort(false);
}

void TXJCustomSource::Execute()
{
    TXJInputFile* input = Input();
    // Outside a calculation there is no input, so nothing at all is written.
    if (!input) return;
    const std::string tag = GetTag();
    const TXJCustomBuilding* building = Building();
    const TXJCustomCalculation* calc = building ? building->Calculation() : nullptr;
    const TXJHeatingItemType item = FHeating ? FHeating->TypeOf() : hitUndefined;
    // Without a calculation the three keywords are written as empty text rather than skipped, so
    // the tags still appear.
    input->addText(tag + "TYPE", calc ? calc->GetHeatSourceKeyword(FTypeOf, item) : std::string());
    input->addText(tag + "SOURCE", calc ? calc->GetFuelKeyword(FTypeOf) : std::string());
    input->addText(tag + "METER", calc ? calc->GetMeterKeyword(FTypeOf) : std::string());
    const double efficiency = FuelEfficiency();
    input->addValue(tag + "HIR", efficiency);
    // HIR is the efficiency and EFF its reciprocal; 0.8 gives 1.25, while an efficiency of 0 is
    // written as 1 so the division never hits zero.
    input->addValue(tag + "EFF", 1 / (efficiency == 0 ? 1 : efficiency));
    const double power = NominalPower();
    input->addValue(tag + "DIM", power);
    // The nominal power is scaled and rounded with the current rounding mode (nearest, ties to
    // even by default), so a product of 12.5 becomes 12.
    input->addValue(tag + "KW", static_cast<std::int64_t>(std::nearbyint(power * WattsPerMillionBtuh)));
    // Only the plain hot-water type writes loop and valve; the low-temperature hot-water type does
    // not.
    if (FTypeOf == hsHotWater) {
        const TXJCustomWaterLoop* loop = Loop();
        input->addText(tag + "LOOP", loop ? loop->Name() : std::string());
        // two-way valves with a variable-speed pump, three-way ones without
        input->addText(tag + "VALVE",
                       loop ? std::string(LoopValveKeywords.at(loop->GetVariableSpeedDrive() ? 1 : 2)) : std::string());
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomHeating

TXJCustomHeating::TXJCustomHeating(TXJHvacCustomSpec* cHeatingSystem, TXJHeatingItemType cTypeOf,
                                   const std::string& cTagPrefix, TXJLoopUtilizationType cTypeOfLoop)
    : TXJObjectOfList(nullptr), FtypeOf(cTypeOf), FHeatingSystem(cHeatingSystem), FTypeOfLoop(cTypeOfLoop)
{
    // The tags must exist before the source is created, because the source takes this item's tag
    // as its own.
    InitTags(cTagPrefix, true);
    FSource = XJCreate<TXJCustomSource>(this, GetTag());
}

TXJCustomHeating::~TXJCustomHeating() = default;

TXJHvacCustomSystem* TXJCustomHeating::System() const
{
    return FHeatingSystem ? FHeatingSystem->HvacSystem() : nullptr;
}

TXJSimulatedHvacSystem* TXJCustomHeating::SimulatedSystem() const
{
    const TXJHvacCustomSystem* sys = System();
    return sys ? sys->SimulatedSystem() : nullptr;
}

void TXJCustomHeating::AssignTo(TXJCustomHeating* Dest) const
{
    if (!Dest) return;
    Dest->FtypeOf = FtypeOf;
    Dest->SetTag0(GetTag0());
    Dest->SetTag(GetTag());
    TXJCustomSource& source = Dest->Source();
    source.SetTag(FSource->GetTag());
    source.SetTypeOf(FSource->TypeOf());
    source.SetNominalPower(FSource->NominalPower());
    // The copied efficiency is the FuelEfficiency() result, not the stored field, so an electric
    // source arrives at the destination as 1 and a none source as 0.
    source.SetFuelEfficiency(FSource->FuelEfficiency());
}

double TXJCustomHeating::GetMaximumLoad() const
{
    const TXJSimulatedHvacSystem* simulated = SimulatedSystem();
    // Without a simulated system the load is 0.
    return simulated ? simulated->GetSystemLoad(FtypeOf, 12) : 0;
}

TXJLoopUtilizationType TXJCustomHeating::GetTypeOfLoop() const { return FTypeOfLoop; }

bool TXJCustomHeating::GetEnabled() const
{
    // A baseboard system heats its air whatever the ventilation item's source says.
    if (FtypeOf == hitVentilation && FHeatingSystem && FHeatingSystem->HvacSystem() &&
        FHeatingSystem->HvacSystem()->TypeOf() == sys1)
        return true;
    // Apart from the baseboard-system case above, an item is enabled exactly when its source has a
    // type other than none.
    return FSource->TypeOf() != hsNone;
}

void TXJCustomHeating::Vlist(TXJvarList& sl)
{
    TXJObjectOfList::Vlist(sl);
    sl.addFmt("AjustmentFactor", FAjustmentFactor, 2, 0);
    sl.addFmt("TypeOf", std::string(HeatingItemCodes.at(FtypeOf)));
    sl.addFmt("MaximumLoad", GetMaximumLoad(), 0, 0);
    sl.addFmt("TypeOfLoop", std::string(LoopUtilizationNames(GetTypeOfLoop())));
    sl.SetGoSort(false);
    FSource->Vlist(sl);
    sl.DecLevel(1);
}

void TXJCustomHeating::Execute() { FSource->Execute(); }

// ---------------------------------------------------------------------------------------------------------
// TXJVentilationHeating

TXJVentilationHeating::TXJVentilationHeating(TXJHvacCustomSpec* cHeatingSystem)
    : TXJCustomHeating(cHeatingSystem, hitVentilation, HeatingItemPrefix(cHeatingSystem, "VN"), lutCentral)
{}

double TXJVentilationHeating::GetMaximumLoad() const
{
    const TXJSimulatedHvacSystem* simulated = SimulatedSystem();
    // Ventilation heating reports the design heating capacity instead of the system load, and 0
    // without a simulated system.
    return simulated ? simulated->GetDesignHCcapacity(etmHeating) : 0;
}

TXJLoopUtilizationType TXJVentilationHeating::GetTypeOfLoop() const
{
    const TXJHvacCustomSystem* sys = System();
    // Systems of type sys12 count this item as peripheral; all others keep the central loop use
    // given at construction.
    return sys && sys->TypeOf() == sys12 ? lutPeripheral : FTypeOfLoop;
}

// ---------------------------------------------------------------------------------------------------------
// TXJTerminalHeating

TXJTerminalHeating::TXJTerminalHeating(TXJHvacCustomSpec* cHeatingSystem)
    : TXJCustomHeating(cHeatingSystem, hitZoneHeat, HeatingItemPrefix(cHeatingSystem, "ZH"), lutPeripheral)
{}

void TXJTerminalHeating::AssignTo(TXJCustomHeating* Dest) const
{
    TXJCustomHeating::AssignTo(Dest);
    // The delta-T is copied only when the destination is also terminal heating; any other
    // destination gets just the base copy.
    if (auto* terminal = dynamic_cast<TXJTerminalHeating*>(Dest)) terminal->FDeltaT = FDeltaT;
}

double TXJTerminalHeating::GetMaximumLoad() const
{
    const TXJHvacCustomSystem* sys = System();
    // With no system, or for a true HVAC system, the simulated load is used; otherwise the
    // system's own heating capacity is.
    if (!sys || sys->IsTrueHVAC()) return TXJCustomHeating::GetMaximumLoad();
    return sys->HeatingCapacity();
}

void TXJTerminalHeating::Execute()
{
    TXJCustomHeating::Execute();
    if (TXJInputFile* input = Input()) input->addValue(GetTag() + "DT", FDeltaT);
}

// ---------------------------------------------------------------------------------------------------------
// TXJBaseBoardHeating

TXJBaseBoardHeating::TXJBaseBoardHeating(TXJHvacCustomSpec* cHeatingSystem)
    : TXJCustomHeating(cHeatingSystem, hitBaseBoard, HeatingItemPrefix(cHeatingSystem, "BB"), lutPeripheral)
{}

void TXJBaseBoardHeating::Execute()
{
    TXJCustomHeating::Execute();
    TXJInputFile* input = Input();
    if (!input) return;
    // The control type indexes the keyword table with bounds checking, so an index outside the
    // table throws.
    input->addText(GetTag() + "CTRL", std::string(BaseBoardControlKeywords.at(FControlType)));
    // Used by the input, left out of the schedule totals.
    input->AddSchedule("RY_CH", FResetSchedule, false);
}

// ---------------------------------------------------------------------------------------------------------
// TXJPreHeating

TXJPreHeating::TXJPreHeating(TXJHvacCustomSpec* cHeatingSystem)
    : TXJCustomHeating(cHeatingSystem, hitPreHeat, HeatingItemPrefix(cHeatingSystem, "PH"), lutCentral)
{}

// The stored value is bounded to [-50, 70]; 85 reads as 70 and -60 as -50.
double TXJPreHeating::SetPoint() const { return std::clamp(FSetPoint, -50.0, 70.0); }

void TXJPreHeating::AssignTo(TXJCustomHeating* Dest) const
{
    TXJCustomHeating::AssignTo(Dest);
    // The clamped value is what gets copied, so the destination stores an in-range set point even
    // if this one's field does not.
    if (auto* preheat = dynamic_cast<TXJPreHeating*>(Dest)) preheat->FSetPoint = SetPoint();
}

void TXJPreHeating::Execute()
{
    TXJCustomHeating::Execute();
    if (TXJInputFile* input = Input()) input->addValue(GetTag() + "T", SetPoint());
}

// ---------------------------------------------------------------------------------------------------------
// TXJHumidifyingSystem

TXJHumidifyingSystem::TXJHumidifyingSystem(TXJHvacCustomSpec* cHeatingSystem)
    : TXJCustomHeating(cHeatingSystem, hitHumidifier, "HUMD", lutCentral)
{
    // The nominal power is fixed at 1.0 at construction, and the tag here is a fixed HUMD rather
    // than one built from the system's prefix.
    FSource->SetNominalPower(1.0);
}

void TXJHumidifyingSystem::Execute()
{
    TXJCustomHeating::Execute();
    if (TXJInputFile* input = Input()) input->addValue(GetTag() + "MIN", FMinSetPoint);
}

// ---------------------------------------------------------------------------------------------------------
// TXJHeatings

TXJHeatings::TXJHeatings(TXJHvacCustomSpec* cHeatingSystem) : FHeatingSystem(cHeatingSystem) {}

TXJCustomHeating* TXJHeatings::ItemOfType(TXJHeatingItemType Type) const
{
    // Returns the first item of the type, or null when none matches.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOf() == Type) return Items(i);
    return nullptr;
}

bool TXJHeatings::IsValid() const
{
    // True as soon as any one item is enabled; an empty list is not valid.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) return true;
    return false;
}

void TXJHeatings::Assign(TXJHeatings& Dest) const
{
    for (int i = 0; i < Count(); ++i) {
        const TXJCustomHeating* item = Items(i);
        // Items with no same-type counterpart in Dest are skipped, Dest items with no counterpart
        // here keep their values, and two items of one type both copy onto Dest's first match, the
        // later one winning.
        if (TXJCustomHeating* target = Dest.ItemOfType(item->TypeOf())) item->AssignTo(target);
    }
}

void TXJHeatings::Execute()
{
    for (int i = 0; i < Count(); ++i) Items(i)->Execute();
}

std::string HeatingItemPrefix(const TXJHvacCustomSpec* HeatingSystem, const std::string& Code)
{
    // Without a heating system the prefix falls back to CH, so the code PH yields CHPH.
    return (HeatingSystem ? HeatingSystem->GetTag0() : std::string("CH")) + Code;
}
