/*
 * Models the heating and cooling coil specifications of an HVAC system and moves their values
 * between the system's variable view and the template library. InitVar reads the temperatures,
 * air-mixing bounds and curve names from the view, using variable names made of the coil's tag
 * plus a suffix. Execute writes the same fields back into the library, followed by the curves, the
 * schedule and the air-mixing data. The cooling coil also writes its chilled loop and its
 * dehumidification. The heating coil derives its enabled state, water loop and part-load curve
 * from its five heating items. Nothing is written when no template library is loaded.
 */
#include "XJ.EE.Sim.Basics.CoilSpecs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Results.h"
#include "XJ.utils.h"

namespace {

// Null-safe: with no system there is no building, and callers pass that null on.
const TXJCustomBuilding* BuildingOf(const TXJHvacCustomSystem* System) { return System ? System->Building() : nullptr; }

TXJCalculationType EngineOf(const TXJHvacCustomSystem* System) { return XJBuildingCalculationType(BuildingOf(System)); }

// A variable of the system's view at an index; -1 (missing) without a view.
double SystemVarF(const TXJHvacCustomSystem* System, const std::string& Name, int Index)
{
    // -1 marks a missing value, and callers store it as it is, so fields read without a view hold
    // -1 rather than 0.
    const TXJvarFile* view = System ? System->vSyst() : nullptr;
    return view ? view->GetVarF(Name, Index) : -1;
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJHvacCustomSpec

TXJHvacCustomSpec::TXJHvacCustomSpec(TXJHvacCustomSystem* cHvacSystem, TXJEnergyTransfertMode cTypeOf)
    : TXJObject(cTypeOf == etmHeating ? "CH" : "RF"), FTypeOf(cTypeOf), FHvacSystem(cHvacSystem),
      FAirMixing(XJCreate<TXJHvacAirMixing>(this))
{
    FCurves = XJCreate<TXJCurveFit>(GetTag());
    // A schedule of the system typed by the coil's prefix.
    Fschedule = XJCreate<TXJscheduleList>(cHvacSystem, GetTag0(), 0, cTypeOf == etmCooling ? 1 : -1, 2);
    // A new coil starts disabled.
    SetEnabled(false);
}

TXJHvacCustomSpec::~TXJHvacCustomSpec() = default;

// Sets both the entered capacity and the working capacity. SetCapacity changes only the working
// one, which is what CoilPower and COIL_CAP use.
void TXJHvacCustomSpec::SetCoilCapacity(double v)
{
    FCoilCapacity = v;
    FCapacity = v;
}

void TXJHvacCustomSpec::SetEfficiency(double v) { FEfficiency = v; }

// Goes through the virtual GetEfficiency, so on a cooling coil this call may fill in the project
// default.
double TXJHvacCustomSpec::Efficiency() { return GetEfficiency(); }

// Variable names are built as this tag plus a suffix; with a base tag of RF this gives RF_, then
// RF_TEMP_SET.
std::string TXJHvacCustomSpec::GetTag() const { return GetTag0() + "_"; }

double TXJHvacCustomSpec::COP()
{
    const double efficiency = GetEfficiency();
    // An efficiency of 0.25 gives 4. A zero efficiency is treated as 1, which avoids a division by
    // zero.
    return 1 / (efficiency == 0 ? 1 : efficiency);
}

std::string TXJHvacCustomSpec::CoilPower() const
{
    // An auto-sized coil, a disabled coil or a zero capacity all give the literal autosize.
    // Otherwise the capacity is converted by BtuhPerW and written with no decimals.
    if (FAutoSize || !Enabled() || FCapacity == 0) return "autosize";
    return plat::FloatToStrF(FCapacity / BtuhPerW, plat::ffFixed, 15, 0, FileFormatSettings);
}

std::string TXJHvacCustomSpec::TemperatureControlTag() const
{
    // The keyword depends on both the building's engine and the control code; the base class
    // always passes control 0.
    return std::string(SupplyTempControlKeyword(EngineOf(FHvacSystem), GetTemperatureControl()));
}

void TXJHvacCustomSpec::GetCurves(const std::string& suf)
{
    // With no system the curve names are left as they were.
    if (!FHvacSystem) return;
    struct TCurve {
        int Index;
        const char* First;
        const char* Second;
    };
    // Only slots 0 to 3, 7 and 8 are filled here; every other slot of the curve set is left
    // untouched.
    static constexpr std::array<TCurve, 6> curves{{{0, "SH", "FT"},
                                                   {1, "CAP", "FT"},
                                                   {2, "EIR", "FT"},
                                                   {3, "EIR", "FPLR"},
                                                   {7, "COIL", "FLOW"},
                                                   {8, "COIL", "FT"}}};
    // For system tag SYS3, coil RF and suffix VAV, the base is SYS3-RF-VAV and the first section
    // looked up is SYS3-RF-VAV-SH-FT.
    std::string base = FHvacSystem->SystemTag() + "-" + GetTag0();
    if (!suf.empty()) base += "-" + suf;
    const TXJInputFile* library = SimulationGlobals().TemplateLibrary.Get();
    for (const TCurve& c : curves) {
        const std::string section = base + "-" + c.First + "-" + c.Second;
        const bool inLibrary = library && (library->SectionPfxExists(section) || library->SectionExists(section));
        if (inLibrary) {
            // When the section exists, the slot receives the base name, not the full section name.
            FCurves->SetCurve(c.Index, base);
        } else {
            const TXJvarFile* view = FHvacSystem->vSyst();
            // Falls back to a view variable such as RF_CAP_FT. With no view the slot gets an empty
            // name.
            FCurves->SetCurve(c.Index, view ? view->GetVarS(GetTag() + c.First + "_" + c.Second, 0) : std::string());
        }
    }
}

void TXJHvacCustomSpec::HavCapLogic() const
{
    // Writes a true logic value only when the working capacity is positive; zero or negative
    // capacities write false.
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get())
        input->addValue(plat::LowerCase(GetTag0()) + "_havcap", FCapacity > 0);
}

void TXJHvacCustomSpec::AssignTo(TXJHvacCustomSpec* Dest)
{
    // A null destination is ignored.
    if (!Dest) return;
    // Copies the air-mixing bounds, efficiency, enabled flag, entered capacity, auto-size flag and
    // limit temperature. Set temperature, working capacity, control temperatures and curves are
    // not copied.
    TXJHvacAirMixing& mixing = Dest->AirMixing();
    mixing.SetSupplyHiTemp(FAirMixing->SupplyHiTemp());
    mixing.SetSupplyLoTemp(FAirMixing->SupplyLoTemp());
    mixing.SetOutsideHiTemp(FAirMixing->OutsideHiTemp());
    mixing.SetOutsideLoTemp(FAirMixing->OutsideLoTemp());
    // On a cooling source, GetEfficiency may fill in the project default before the value is
    // copied.
    Dest->SetEfficiency(GetEfficiency());
    Dest->SetEnabled(Enabled());
    // Assigned directly rather than through SetCoilCapacity, so the destination's working capacity
    // keeps its own value.
    Dest->FCoilCapacity = FCoilCapacity;
    Dest->FAutoSize = FAutoSize;
    Dest->FLimitTemp = FLimitTemp;
}

// The base class has no temperature control, so TXJHvacAirMixing::GetEnabled, which needs control
// 4, is false for it.
int TXJHvacCustomSpec::GetTemperatureControl() const { return 0; }

double TXJHvacCustomSpec::GetSetTemp() const { return FSetTemp; }

bool TXJHvacCustomSpec::UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const
{
    // Only lutBoth is answered here, by asking the overrides about central and peripheral use. In
    // the base class those calls, and every other utilization, give false.
    return Utilization == lutBoth && (UsesLoop(LoopType, lutCentral) || UsesLoop(LoopType, lutPeripheral));
}

double TXJHvacCustomSpec::GetEfficiency() { return FEfficiency; }

TXJCustomWaterLoop* TXJHvacCustomSpec::GetWaterLoop() const
{
    // The base coil has no loop of its own and asks the building for the undefined type.
    return XJBuildingWaterLoop(BuildingOf(FHvacSystem), wltUndefined);
}

int TXJHvacCustomSpec::GetLimitMode() const { return 0; }

bool TXJHvacCustomSpec::GetGoAutoSize() const
{
    const TXJCustomBuilding* building = BuildingOf(FHvacSystem);
    // Needs both the building-wide system auto-size and the coil's own flag; with no building the
    // result is false.
    return building && building->GetAutoSize(dstSYSTEMS) && FAutoSize;
}

double TXJHvacCustomSpec::SimulatedCoilCapacity() const
{
    const TXJSimulatedHvacSystem* simulated = FHvacSystem ? FHvacSystem->SimulatedSystem() : nullptr;
    // The simulated design capacity for this coil's mode, rounded to the nearest whole number; for
    // example, 12345.6 gives 12346. Gives 0 with no simulated system.
    return simulated ? std::nearbyint(simulated->GetDesignHCcapacity(FTypeOf)) : 0;
}

void TXJHvacCustomSpec::InitVar()
{
    const std::string tag = GetTag();
    FSetTemp = SystemVarF(FHvacSystem, tag + "TEMP_SET", 0);
    FControlMinTemp = SystemVarF(FHvacSystem, tag + "TMIN_CTRL", 0);
    FControlMaxTemp = SystemVarF(FHvacSystem, tag + "TMAX_CTRL", 0);
    FDefaultLimitTemp = SystemVarF(FHvacSystem, tag + "TEMP_LIMIT", 0);
    // Limit mode 0 reads TEMP_LIMIT. Any other mode reads TEMP_SET, so such a coil's limit starts
    // equal to its set temperature.
    FLimitTemp = SystemVarF(FHvacSystem, tag + "TEMP_" + (GetLimitMode() == 0 ? "LIMIT" : "SET"), 0);
    FAirMixing->InitVar();
    // Curves are read with no suffix here; variants must call GetCurves again with their own
    // suffix.
    GetCurves(std::string());
}

void TXJHvacCustomSpec::Vlist(TXJvarList& sl)
{
    // The stored values: reading the efficiency or the source through their getters would change them.
    TXJObject::Vlist(sl, ClassName());
    sl.addFmt("Efficiency", FEfficiency, 4, 0);
    sl.addFmt("CoilCapacity", FCoilCapacity, 0, 0);
    sl.addFmt("Capacity", FCapacity, 0, 0);
    sl.addFmt("AutoSizedCoilCapacity", FAutoSizedCoilCapacity, 0, 0);
    sl.addFmt("AutoSize", TXJBool(FAutoSize), "", "");
    sl.addFmt("GoAutoSize", TXJBool(GetGoAutoSize()), "", "");
    // Goes through the virtual getter, so cooling reports the higher and heating the lower of set
    // and limit temperatures.
    sl.addFmt("SetTemp", GetSetTemp(), 2, 0);
    sl.addFmt("LimitTemp", FLimitTemp, 2, 0);
    sl.addFmt("DefaultLimitTemp", FDefaultLimitTemp, 2, 0);
    sl.addFmt("SupplyTemp", FSupplyTemp, 2, 0);
    sl.addFmt("ControlMinTemp", FControlMinTemp, 2, 0);
    sl.addFmt("ControlMaxTemp", FControlMaxTemp, 2, 0);
    sl.addFmt("LimitMode", GetLimitMode());
    sl.addFmt("TemperatureControl", GetTemperatureControl());
    sl.addFmt("SizingRatio", FSizingRatio, 4, 0);
    sl.addFmt("SimulatedCoilCapacity", SimulatedCoilCapacity(), 0, 0);
    sl.addFmt("CoilPower", CoilPower());
    // Lists only the curve kinds named in CurveKindNames that have a non-empty name.
    for (int i = 0; i < static_cast<int>(CurveKindNames.size()); ++i)
        if (!FCurves->PeekCurve(i).empty())
            sl.addFmt(std::string(CurveKindNames[static_cast<std::size_t>(i)]), FCurves->PeekCurve(i));
    sl.addFmt("AirMixing", TXJBool(FAirMixing->Enabled()), "", "");
    // Keeps the fields in the order they were added.
    sl.SetGoSort(false);
}

void TXJHvacCustomSpec::Execute()
{
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    // With no library, nothing is written, including curves and schedule.
    if (!input) return;
    const std::string tag = GetTag();
    // EIR is the stored efficiency and COP its inverse. GetEfficiency runs first, so a cooling
    // default is already in place when COP reads it.
    input->addValue(tag + "EIR", GetEfficiency(), 4);
    input->addValue(tag + "COP", COP(), 4);
    input->addValue(tag + "TEMP_SET", GetSetTemp());
    input->addValue(tag + "TEMP_LIMIT", FLimitTemp);
    input->addValue(tag + "TEMP_SUPPLY", FSupplyTemp);
    input->addValue(tag + "TEMP_DEFO", FDefaultLimitTemp);
    input->addValue(tag + "TMIN_CTRL", FControlMinTemp);
    input->addValue(tag + "TMAX_CTRL", FControlMaxTemp);
    // The working capacity is written with no decimals, even when CoilPower reports autosize.
    input->addValue(tag + "COIL_CAP", FCapacity, 0);
    input->addValue(tag + "LMODE", GetLimitMode());
    input->addText(tag + "COIL_W", CoilPower());
    input->addText(tag + "CTRL", TemperatureControlTag());
    // A dollar sign when auto-sizing applies, else an empty text.
    input->addText(tag + "AUTOSIZE", GetGoAutoSize() ? "$" : "");
    FCurves->Execute();
    // An enabled coil writes its schedule; a disabled one writes the OFF form.
    if (Enabled())
        Fschedule->Execute();
    else
        Fschedule->ExecuteOFF();
    // Air-mixing fields are written only while air mixing is enabled.
    if (!FAirMixing->Enabled()) return;
    // Without a system, the code is made from 0. NO_SYS is not prefixed, so both coils of one
    // system write the same field.
    const std::string code = IntToCodeStr(FHvacSystem ? FHvacSystem->RefNo() : 0, 2, false);
    // The first letter of the base tag, R for RF, names the reset fields: with code C, the tag is
    // C-RR and the schedule SY-C-RR.
    const std::string letter = GetTag0().substr(0, 1);
    input->addText("NO_SYS", code);
    input->addText(tag + "TAG", code + "-R" + letter);
    input->addValue(tag + "SHI", FAirMixing->SupplyHiTemp());
    input->addValue(tag + "SLO", FAirMixing->SupplyLoTemp());
    input->addValue(tag + "OHI", FAirMixing->OutsideHiTemp());
    input->addValue(tag + "OLO", FAirMixing->OutsideLoTemp());
    input->AddSchedulePP("RY_R" + letter, "SY-" + code + "-R" + letter, "SR-" + GetTag0().substr(0, 2));
}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacAirMixing

TXJHvacAirMixing::TXJHvacAirMixing(TXJHvacCustomSpec* cHvacSpec) : FHvacSpec(cHvacSpec) {}

bool TXJHvacAirMixing::GetEnabled() const
{
    // With no specification there is nothing to mix.
    if (!FHvacSpec) return false;
    const TXJHvacCustomSystem* sys = FHvacSpec->HvacSystem();
    // EnergyPlus's systems have no mixed-air temperature reset.
    if (EngineOf(sys) == ctEPlus) return false;
    // Needs reset control code 4 and a multi-zone system; with no system the result is false.
    return FHvacSpec->GetTemperatureControl() == 4 && sys && sys->IsPolyzone();
}

void TXJHvacAirMixing::InitVar()
{
    if (!FHvacSpec) return;
    const TXJHvacCustomSystem* sys = FHvacSpec->HvacSystem();
    const std::string tag = FHvacSpec->GetTag();
    // Uses the coil's prefix, so the cooling bounds are RF_SHI, RF_SLO, RF_OHI and RF_OLO.
    FSupplyHiTemp = SystemVarF(sys, tag + "SHI", 0);
    FSupplyLoTemp = SystemVarF(sys, tag + "SLO", 0);
    FOutsideHiTemp = SystemVarF(sys, tag + "OHI", 0);
    FOutsideLoTemp = SystemVarF(sys, tag + "OLO", 0);
}

bool TXJHvacAirMixing::IsValid() const
{
    // Both ranges must be strictly ordered, so equal values fail. Supply 18 over 13 with outside
    // 21 over 10 passes.
    if (!Enabled() || (FSupplyHiTemp > FSupplyLoTemp && FOutsideHiTemp > FOutsideLoTemp)) return true;
    const TXJHvacCustomSystem* sys = FHvacSpec->HvacSystem();
    // The error is added only when a building exists; the result is false either way.
    if (TXJCustomBuilding* building = sys ? sys->Building() : nullptr)
        building->Errors().AddError(100094, {"DuctType=" + std::string(DuctNames(FHvacSpec->TypeOf()))}, sys->XMLID());
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacDehumidificationSystem

TXJHvacDehumidificationSystem::TXJHvacDehumidificationSystem(TXJHvacCustomCoolingSystem* cCoolingSystem)
    : TXJObject("DESH"), FCoolingSystem(cCoolingSystem)
{
    // Calls the base SetEnabled directly, so constructing the dehumidification does not run the
    // override.
    TXJObject::SetEnabled(false);
}

double TXJHvacDehumidificationSystem::SetPoint() const
{
    // A non-zero stored set point wins. Otherwise the value is read from the view with the
    // dehumidifier type as its index, giving -1 without a view.
    if (FSetPoint != 0) return FSetPoint;
    return SystemVarF(FCoolingSystem ? FCoolingSystem->HvacSystem() : nullptr, GetTag() + "MAX", FTypeOf);
}

std::string TXJHvacDehumidificationSystem::TypeOfDehumTag() const
{
    return std::string(
        DehumidificationKeyword(EngineOf(FCoolingSystem ? FCoolingSystem->HvacSystem() : nullptr), FTypeOf));
}

void TXJHvacDehumidificationSystem::SetEnabled(bool Value)
{
    TXJObject::SetEnabled(Value);
    // Only enabling is passed on; disabling the dehumidification leaves the coil enabled.
    if (Value && FCoolingSystem) FCoolingSystem->SetEnabled(true);
}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacCustomCoolingSystem

TXJHvacCustomCoolingSystem::TXJHvacCustomCoolingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomSpec(cHvacSystem, etmCooling), FDehumidificationSystem(XJCreate<TXJHvacDehumidificationSystem>(this))
{}

TXJHvacCustomCoolingSystem::~TXJHvacCustomCoolingSystem() = default;

TXJCoolingSourceType TXJHvacCustomCoolingSystem::TypeOfSource() const
{
    const TXJHvacSystemType type = FHvacSystem ? FHvacSystem->TypeOf() : sysNil;
    // Types 1 and 13 force no source, and type 2 keeps whatever source was stored. Every other
    // type, including no system, forces DX. The forced value is stored, so PeekTypeOfSource shows
    // the last result.
    if (type == sys1 || type == sys13)
        FTypeOfSource = cstNone;
    else if (type != sys2)
        FTypeOfSource = cstDx;
    return FTypeOfSource;
}

void TXJHvacCustomCoolingSystem::AssignTo(TXJHvacCustomSpec* Dest)
{
    TXJHvacCustomSpec::AssignTo(Dest);
    // The dehumidification is copied only when the destination is also a cooling coil.
    if (auto* cooling = dynamic_cast<TXJHvacCustomCoolingSystem*>(Dest)) {
        // the type first: enabling the dehumidification also enables the coil, as it should
        cooling->DehumidificationSystem().SetTypeOf(FDehumidificationSystem->TypeOf());
        cooling->DehumidificationSystem().SetEnabled(FDehumidificationSystem->Enabled());
    }
}

// A cooling coil with limit 12 and set 13 gives 13; the heating coil takes the lower value
// instead.
double TXJHvacCustomCoolingSystem::GetSetTemp() const { return std::max(FLimitTemp, FSetTemp); }

bool TXJHvacCustomCoolingSystem::UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const
{
    // The base class asks this override again with central and peripheral use.
    if (Utilization == lutBoth) return TXJHvacCustomSpec::UsesLoop(LoopType, Utilization);
    // Only the chilled loop counts, and only when the system matches the utilization and has
    // cooling. The coil's own enabled state is not checked.
    return LoopType == wltChilled && FHvacSystem && FHvacSystem->MatchesLoopUtilization(Utilization) &&
        FHvacSystem->HasCooling();
}

double TXJHvacCustomCoolingSystem::GetEfficiency()
{
    // A zero efficiency is replaced by the project default for the source. Without a project it
    // stays 0, and every later call tries again.
    if (FEfficiency == 0) {
        // The project's default of the source, kept from then on.
        const TXJCustomBuilding* building = BuildingOf(FHvacSystem);
        if (const TXJProject* project = building ? building->Project() : nullptr)
            FEfficiency = project->GetCoolingSystemEfficiency(TypeOfSource());
    }
    return FEfficiency;
}

TXJCustomWaterLoop* TXJHvacCustomCoolingSystem::GetWaterLoop() const
{
    const TXJCustomBuilding* building = BuildingOf(FHvacSystem);
    // A system that does not match both utilizations gets the undefined loop. Otherwise an enabled
    // coil gets the chilled loop and a disabled one gets the chilled dummy loop.
    if (!FHvacSystem || !FHvacSystem->MatchesLoopUtilization(lutBoth))
        return XJBuildingWaterLoop(building, wltUndefined);
    return XJBuildingWaterLoop(building, Enabled() ? wltChilled : wltChilledDummy);
}

void TXJHvacCustomCoolingSystem::Execute()
{
    // The common fields come first. Loop fields are written only when a loop is found, while the
    // dehumidification fields are always written.
    TXJHvacCustomSpec::Execute();
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (!input) return;
    const std::string tag = GetTag();
    if (const TXJCustomWaterLoop* loop = GetWaterLoop()) {
        input->addText(tag + "TAGLP", loop->GetTag());
        input->addText(tag + "LOOP", loop->Name());
    }
    const std::string dehum = FDehumidificationSystem->GetTag();
    input->addValue(dehum + "MAX", FDehumidificationSystem->SetPoint());
    input->addText(dehum + "TYPE", FDehumidificationSystem->TypeOfDehumTag());
}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacCustomHeatingSystem

TXJHvacCustomHeatingSystem::TXJHvacCustomHeatingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomSpec(cHvacSystem, etmHeating), FHeatings(XJCreate<TXJHeatings>(this))
{
    // Each item is looked up by its type, not by its position in this list.
    FHeatings->Add(XJCreate<TXJVentilationHeating>(this));
    FHeatings->Add(XJCreate<TXJTerminalHeating>(this));
    FHeatings->Add(XJCreate<TXJBaseBoardHeating>(this));
    FHeatings->Add(XJCreate<TXJPreHeating>(this));
    FHeatings->Add(XJCreate<TXJHumidifyingSystem>(this));
}

TXJHvacCustomHeatingSystem::~TXJHvacCustomHeatingSystem() = default;

TXJVentilationHeating* TXJHvacCustomHeatingSystem::Ventilation() const
{
    return static_cast<TXJVentilationHeating*>(FHeatings->ItemOfType(hitVentilation));
}

TXJPreHeating* TXJHvacCustomHeatingSystem::PreHeat() const
{
    return static_cast<TXJPreHeating*>(FHeatings->ItemOfType(hitPreHeat));
}

TXJTerminalHeating* TXJHvacCustomHeatingSystem::Terminal() const
{
    return static_cast<TXJTerminalHeating*>(FHeatings->ItemOfType(hitZoneHeat));
}

TXJBaseBoardHeating* TXJHvacCustomHeatingSystem::BaseBoard() const
{
    return static_cast<TXJBaseBoardHeating*>(FHeatings->ItemOfType(hitBaseBoard));
}

TXJHumidifyingSystem* TXJHvacCustomHeatingSystem::Humidifier() const
{
    return static_cast<TXJHumidifyingSystem*>(FHeatings->ItemOfType(hitHumidifier));
}

bool TXJHvacCustomHeatingSystem::HasHotWater() const
{
    const TXJCustomWaterLoop* loop = GetWaterLoop();
    return loop && loop->TypeOf() == wltHot;
}

bool TXJHvacCustomHeatingSystem::HasHotLtWater() const
{
    const TXJCustomWaterLoop* loop = GetWaterLoop();
    return loop && loop->TypeOf() == wltHotLT;
}

bool TXJHvacCustomHeatingSystem::VentIsHeatPump() const
{
    const TXJVentilationHeating* vent = Ventilation();
    return vent && vent->Source().TypeOf() == hsHeatPump;
}

void TXJHvacCustomHeatingSystem::AssignTo(TXJHvacCustomSpec* Dest)
{
    TXJHvacCustomSpec::AssignTo(Dest);
    if (auto* heating = dynamic_cast<TXJHvacCustomHeatingSystem*>(Dest)) FHeatings->Assign(heating->Heatings());
}

// A heating coil is enabled when its items are valid, not by its stored flag.
bool TXJHvacCustomHeatingSystem::GetEnabled() const { return FHeatings->IsValid(); }

double TXJHvacCustomHeatingSystem::GetSetTemp() const { return std::min(FLimitTemp, FSetTemp); }

bool TXJHvacCustomHeatingSystem::UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const
{
    if (Utilization == lutBoth) return TXJHvacCustomSpec::UsesLoop(LoopType, Utilization);
    // The heat source that the loop carries.
    const TXJHeatingSource source = LoopType == wltHot ? hsHotWater : LoopType == wltHotLT ? hsHotLtWater : hsNone;
    if (source == hsNone) return false;
    for (int i = 0; i < FHeatings->Count(); ++i) {
        const TXJCustomHeating* h = FHeatings->Items(i);
        // One enabled item with the matching loop utilization and water source is enough.
        if (h->Enabled() && h->TypeOfLoop() == Utilization && h->Source().TypeOf() == source) return true;
    }
    return false;
}

TXJCustomWaterLoop* TXJHvacCustomHeatingSystem::GetWaterLoop() const
{
    const TXJCustomBuilding* building = BuildingOf(FHvacSystem);
    // When both are used, the hot loop takes precedence over the low-temperature one.
    if (UsesLoop(wltHot, lutBoth)) return XJBuildingWaterLoop(building, wltHot);
    if (UsesLoop(wltHotLT, lutBoth)) return XJBuildingWaterLoop(building, wltHotLT);
    return XJBuildingWaterLoop(building, wltUndefined);
}

int TXJHvacCustomHeatingSystem::GetLimitMode() const
{
    // Zonal and dual-duct systems use mode 0. All others, and a missing system, use mode 1.
    return FHvacSystem && (FHvacSystem->sysZonal() || FHvacSystem->sysDualDuct()) ? 0 : 1;
}

void TXJHvacCustomHeatingSystem::Execute()
{
    // The heat-input-ratio part-load curve follows the efficiency class of the system's fuel.
    const TXJCustomBuilding* building = BuildingOf(FHvacSystem);
    // Set before the common Execute so that FCurves->Execute writes the new curve. Gives an empty
    // code without a building or system.
    FCurves->SetHirFplr(building && FHvacSystem
                            ? building->GetSourceEfficiencyCode(FHvacSystem->CommonSource(), "CH", std::string())
                            : std::string());
    TXJHvacCustomSpec::Execute();
    FHeatings->Execute();
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (!input) return;
    const TXJCustomWaterLoop* loop = GetWaterLoop();
    // Unlike the cooling coil, the loop name is always written, and is empty when there is no
    // loop.
    input->addText(GetTag() + "LOOP", loop ? loop->Name() : std::string());
}
