/*
 * Specializes the HVAC system for EnergyPlus. Execute and the ExecuteSys steps set up the system's
 * components and write its sections and template values to the input file; along the way,
 * temperatures kept in °F are converted to °C and flows to m³/s. ExecuteExpanded then patches the
 * expanded input through TXJEplusExpandFile. Each patch loads an object, changes its fields and
 * writes it back: ModifBlock when only values change, and ReplaceBlock when items are added or
 * removed. Patches can also retire objects, append library sections filled from the template list,
 * and call extract so that later lookups see the text as it now stands. The cooling and heating
 * subsystems choose the engine's temperature control code and which water loops they use.
 */
#include "TXJEplusHvacSystem.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Plat.Debug.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExpandFile.h"
#include "TXJFileBuildingGeometry.h"
#include "TXJGeometricSpace.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.UnitConversion.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacSystem

namespace {

// The cooling coil codes of EplusCoolingCoilNames.
enum : std::uint8_t { eccNone, eccSingleSpeedDX, eccChilledWater, eccTwoSpeedDX, eccEmpty };

// This is the engine's keyword for a value it sizes itself.
constexpr const char* HvacAutosize = "autosize";

// The smallest value of a schedule that holds none.
constexpr double ScheduleWithoutValue = 999999999.0;

// The heating coil classes of a built-up system, in the order they are looked for, and the item of each
// that holds its capacity.
struct THvacHeatingCoil {
    // The class of the coil object, as looked up in the expanded input.
    const char* Class;
    // The item that receives the capacity in W.
    int CapacityItem;
};
// PatchHeatingCoilCapacity changes only the first of these classes that exists.
constexpr std::array<THvacHeatingCoil, 3> HvacHeatingCoils = {
    {{"Coil:Heating:Water", 9}, {"Coil:Heating:Electric", 3}, {"Coil:Heating:Gas", 3}}};

// The single-zone set-point managers: name after the system's tag, and class.
constexpr std::array<std::pair<const char*, const char*>, 3> HvacSingleZoneManagers = {{
    {" Supply Air Temp Manager", "SetpointManager:SingleZone:Reheat"},
    {" Heating Supply Air Temp Manager", "SetpointManager:SingleZone:Heating"},
    {" Cooling Supply Air Temp Manager", "SetpointManager:SingleZone:Cooling"},
}};

// Restores a system's make-up air link when the scope ends, whatever happens in it.
class THvacMakeUpLinkRestore {
public:
    // The link is saved on construction and put back by the destructor.
    THvacMakeUpLinkRestore(TXJHvacCustomSystem& cSystem, TXJHvacCustomSystem* cLink) : FSystem(cSystem), FLink(cLink) {}
    // It cannot be copied, so the link is restored exactly once.
    THvacMakeUpLinkRestore(const THvacMakeUpLinkRestore&) = delete;
    THvacMakeUpLinkRestore& operator=(const THvacMakeUpLinkRestore&) = delete;
    ~THvacMakeUpLinkRestore() { FSystem.SetsysAirMakeUp(FLink); }

private:
    TXJHvacCustomSystem& FSystem;
    TXJHvacCustomSystem* FLink;
};

}   // namespace

TXJEplusHvacSystem::TXJEplusHvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys,
                                       TXJHvacSystemType SType)
    : TXJHvacCustomSystem(cBuilding, TypeOfSys, SType)
{}

std::string TXJEplusHvacSystem::CoolingCoilType() const
{
    // A heat pump on the ventilation counts as a DX system for cooling.
    const bool heatPumpAir = FHeatingSystem && FHeatingSystem->VentIsHeatPump();
    std::size_t code = eccNone;
    // With cooling, zonal systems and heat pumps take single-speed DX. Packaged systems take
    // two-speed DX when they are multi-zone and single-speed otherwise. All other systems take
    // chilled water.
    if (HasCooling()) {
        if (sysZonal() || heatPumpAir)
            code = eccSingleSpeedDX;
        else if (sysPackaged())
            code = FsysMultiZone ? eccTwoSpeedDX : eccSingleSpeedDX;
        else
            code = eccChilledWater;
    } else if (sysPackaged()) {
        // Without cooling, a packaged system takes the empty code, a built-up one still names
        // chilled water, and a PTAC names single-speed DX.
        code = eccEmpty;
    } else if (FsysBuiltUp) {
        code = eccChilledWater;
    } else if (IsPTAC()) {
        code = eccSingleSpeedDX;
    }
    return std::string(EplusCoolingCoilNames[code]);
}

// A make-up air system is enabled even when it serves no space of its own.
bool TXJEplusHvacSystem::GetEnabled() const { return FBuildingSpaces->Count() > 0 || IsSysAm(); }

void TXJEplusHvacSystem::Execute()
{
    // The make-up air system writes the spaces of a baseboard system it feeds.
    if (IsBaseBoard() && IsConnectedToPolyAirMakeUp()) return;
    // The components run first, so the spaces write themselves against an adjusted system.
    ExecuteComponents();
    if (IsSysAm()) {
        // A make-up air system writes the spaces of each system it feeds, each made conditioned
        // first.
        for (int i = 0; i < FsysOutsideAirTo->Count(); ++i) {
            TXJBuildingSpaces& spaces = FsysOutsideAirTo->Items(i)->BuildingSpaces();
            for (int j = 0; j < spaces.Count(); ++j) spaces.Items(j)->SetTypeOf(bstConditioned);
            spaces.ExecuteSystem();
        }
    } else if (IsConnectedToPolyAirMakeUp()) {
        // The spaces write themselves as served by this system alone, under their second name.
        const THvacMakeUpLinkRestore restore(*this, FsysAirMakeUp);
        // While the spaces run, the system appears without a make-up link. The restore object puts
        // the link back when the scope ends, even if an exception is thrown.
        FsysAirMakeUp = nullptr;
        for (int j = 0; j < FBuildingSpaces->Count(); ++j) FBuildingSpaces->Items(j)->SetTypeOf(bstBis);
        FBuildingSpaces->ExecuteSystem();
    } else {
        FBuildingSpaces->ExecuteSystem();
    }
    // A system fed by multi-zone make-up air writes no SYS section of its own.
    if (!IsConnectedToPolyAirMakeUp()) TXJCustomBuilding::InputFile().AddSectionTrim("SYS" + GetNameSection());
}

void TXJEplusHvacSystem::AdjustComponents()
{
    TXJHvacCustomSystem::AdjustComponents();
    // -1 is passed as the base class takes it.
    FThermalSpaces->SetBaseBoardHeating(-1);
    const TXJGeometricSpace* plenum = FPlenumBuildingSpace ? FPlenumBuildingSpace->GeometricSpace() : nullptr;
    // Without a plenum, the return air's "PL_NAME" value is empty.
    TXJCustomBuilding::InputFile().addText(FVentilationSystem->ReturnAirSystem().GetTag() + "PL_NAME",
                                           plenum ? plenum->GetTag() : std::string());
}

void TXJEplusHvacSystem::ExecuteEnd()
{
    TXJHvacCustomSystem::ExecuteEnd();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    if (FCoolingSystem) input.addText(FCoolingSystem->GetTag() + "TYPE", CoolingCoilType());
    // The ventilation flow is kept in cfm and written in m³/s.
    const double flow = FVentilationSystem->Flow() * M3sPerCfm;
    const bool systemsAutoSized = FBuilding && FBuilding->GetAutoSize(dstSYSTEMS);
    // Autosizing of the systems or of the ventilation leaves both flows to the engine.
    if (systemsAutoSized || FVentilationSystem->Autosize()) {
        input.addText("VENT_FLOW", HvacAutosize);
        input.addText("VENT_FLOW2", HvacAutosize);
    } else if (IsBaseBoard()) {
        // A baseboard system sizes its main flow and sets the second one to 0.
        input.addText("VENT_FLOW", HvacAutosize);
        input.addValue("VENT_FLOW2", 0);
    } else {
        input.addValue("VENT_FLOW", flow);
        // For example, a fixed flow of 2.0 m³/s writes VENT_FLOW2 = 0.4 for multi-zone and
        // built-up systems. Other systems leave it to the engine.
        if (FsysMultiZone || FsysBuiltUp)
            input.addValue("VENT_FLOW2", 0.2 * flow);
        else
            input.addText("VENT_FLOW2", HvacAutosize);
    }
    // The outside-air flow is fixed only when the systems are not autosized and there is either a
    // CO2 sensor or a mono-zone make-up air system.
    if (!systemsAutoSized && (FVentilationSystem->OutsideAirSystem().CO2Sensor() || IsSysAmMonoZone()))
        input.addValue("AN_VENT", flow);
    else
        input.addText("AN_VENT", HvacAutosize);
    // The indirect supply is written once. Then one "Z4i" section is written per thermal space,
    // each with its own TAG_ZN.
    if (IsConnectedToMonoIndirect()) {
        const TXJThermalSpaces& supplier = FsysAirMakeUp->ThermalSpaces();
        // TAG_ZNI is empty when the supplying system has no thermal space.
        input.addText("TAG_ZNI", supplier.Count() > 0 ? supplier.Items(0)->GetTagLoads() : std::string());
        input.addValue("FLOW_ZNI", FsysAirMakeUp->VentilationSystem().Flow());
        for (int i = 0; i < FThermalSpaces->Count(); ++i) {
            input.addText("TAG_ZN", FThermalSpaces->Items(i)->GetTagLoads());
            input.AddSection("Z4i");
        }
    }
}

void TXJEplusHvacSystem::ExecuteSys1()
{
    TXJHvacCustomSystem::ExecuteSys1();
    if (FHeatingSystem) FHeatingSystem->SetEnabled(false);
    FVentilationSystem->SetEnabled(false);
    // The static pressure comes from the var file's "PRES_STAT_ALI" value, and is -1 without a var
    // file.
    FVentilationSystem->SetStaticPressure(FvSyst ? FvSyst->GetVarF("PRES_STAT_ALI", 0) : -1);
    // A ventilation coil on hot water is turned into an electric one.
    if (TXJVentilationHeating* vent = FHeatingSystem ? FHeatingSystem->Ventilation() : nullptr)
        if (vent->Source().IsHotWater()) vent->Source().SetTypeOf(hsElectricity);
}

void TXJEplusHvacSystem::ExecuteSys2()
{
    TXJHvacCustomSystem::ExecuteSys2();
    const bool heatPumpAir = FHeatingSystem && FHeatingSystem->VentIsHeatPump();
    // Outside air is enabled only for sys12, or for sys2 with a heat pump on the ventilation.
    FVentilationSystem->OutsideAirSystem().SetEnabled(FTypeOf == sys12 || (FTypeOf == sys2 && heatPumpAir));
}

void TXJEplusHvacSystem::ExecuteSys3()
{
    TXJHvacCustomSystem::ExecuteSys3();
    FVentilationSystem->OutsideAirSystem().SetControl(oacTemp);
}

void TXJEplusHvacSystem::ExecuteSingleZone()
{
    TXJHvacCustomSystem::ExecuteSingleZone();
    // Only a built-up system with heating, a terminal and a ventilation coil is changed.
    if (!FsysBuiltUp || !FHeatingSystem) return;
    TXJTerminalHeating* terminal = FHeatingSystem->Terminal();
    const TXJVentilationHeating* vent = FHeatingSystem->Ventilation();
    if (!terminal || !vent) return;
    const TXJCustomSource& source = vent->Source();
    // The terminal takes the ventilation coil's source, except that fuel becomes electricity.
    terminal->Source().SetTypeOf(source.IsFuel() ? hsElectricity : source.TypeOf());
}

void TXJEplusHvacSystem::ExecuteDualDuct()
{
    // the dual duct is rebuilt in the expanded input
}

void TXJEplusHvacSystem::ExecuteAirMakeUp()
{
    TXJHvacCustomSystem::ExecuteAirMakeUp();
    TXJBaseBoardHeating* baseboard = FHeatingSystem ? FHeatingSystem->BaseBoard() : nullptr;
    // The copy needs a baseboard here and at least one fed system.
    if (!baseboard || FsysOutsideAirTo->Count() == 0) return;
    const TXJHvacCustomHeatingSystem* fed = FsysOutsideAirTo->Items(0)->HeatingSystem();
    // The baseboard of the first fed system gives the source type.
    if (const TXJBaseBoardHeating* other = fed ? fed->BaseBoard() : nullptr)
        baseboard->Source().SetTypeOf(other->Source().TypeOf());
}

std::string TXJEplusHvacSystem::GetNameSection() const
{
    std::string name = TXJHvacCustomSystem::GetNameSection();
    // A heat-pump system on sys3 takes the water loop's suffix, or "W" when there is no such loop;
    // other heat-pump systems take "hp".
    if (FHeatingSystem && FHeatingSystem->VentIsHeatPump()) {
        if (FTypeOf == sys3) {
            const auto* loop = dynamic_cast<const TXJHpWaterLoop*>(FBuilding ? FBuilding->HpWaterLoop() : nullptr);
            name += loop ? loop->Suffix() : std::string("W");
        } else {
            name += "hp";
        }
    } else if (IsSysAm()) {
        // A make-up air system appends its subtype number.
        name += std::to_string(static_cast<int>(FSubType));
    } else if (IsConnectedToPolyAirMakeUp()) {
        // A system fed by multi-zone make-up air drops its own name. It takes the make-up system's
        // type and subtype numbers, plus "hp" when that system's heating is a heat pump.
        const TXJHvacCustomHeatingSystem* supplier = FsysAirMakeUp->HeatingSystem();
        name = std::to_string(static_cast<int>(FsysAirMakeUp->TypeOf())) +
            std::to_string(static_cast<int>(FsysAirMakeUp->SubType())) +
            (supplier && supplier->VentIsHeatPump() ? "hp" : "");
    }
    return name;
}

// Variable multi-zone, baseboard and heat-pump systems are autosized.
bool TXJEplusHvacSystem::GetGoAutoSize() const { return (FsysMultiZone && FsysVariable) || IsBaseBoard() || IsHP(); }

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacSystem: the expanded input

TXJEplusExpandFile* TXJEplusHvacSystem::Expand() const
{
    // The patch methods that dereference Expand() run only after ExecuteExpanded has found it
    // non-null.
    auto* calculation = dynamic_cast<TXJEplusCalculation*>(FBuilding ? FBuilding->Calculation() : nullptr);
    return calculation ? &calculation->Expand() : nullptr;
}

double TXJEplusHvacSystem::CoolingLimitC() const
{
    // Without a cooling subsystem, this is 0 °F converted.
    return FahrenheitToCelsius(FCoolingSystem ? FCoolingSystem->LimitTemp() : 0);
}

double TXJEplusHvacSystem::HeatingLimitC() const
{
    return FahrenheitToCelsius(FHeatingSystem ? FHeatingSystem->LimitTemp() : 0);
}

// The result is the largest of the spaces' lowest cooling set points, in °F. It covers both the
// system's spaces and those it feeds as make-up air. For example, minima of 75 and 78 give 78. It
// stays 0 when no schedule holds a value.
double TXJEplusHvacSystem::ComputeCoolMax() const
{
    double coolMax = 0;
    const auto scan = [&coolMax](const TXJBuildingSpaces& spaces) {
        for (int i = 0; i < spaces.Count(); ++i) {
            TXJScheduleListSpaceCL& schedule = spaces.Items(i)->CoolingSchedule();
            schedule.LoadSch();
            // A schedule the libraries lack holds no value, hence no smallest set point.
            const double lowest = schedule.MinV();
            // Schedules at or above the marker value hold nothing and are skipped.
            if (lowest < ScheduleWithoutValue) coolMax = std::max(coolMax, lowest);
        }
    };
    scan(*FBuildingSpaces);
    for (int i = 0; i < FsysOutsideAirTo->Count(); ++i) scan(FsysOutsideAirTo->Items(i)->BuildingSpaces());
    return coolMax;
}

void TXJEplusHvacSystem::ExecuteExpanded()
{
    TXJHvacCustomSystem::ExecuteExpanded();
    TXJEplusExpandFile* E = Expand();
    if (!E) return;
    // FCoolMax must be set before the multi-zone set points and the sizing supply use it.
    FCoolMax = ComputeCoolMax();
    // The structural patches come first and each ends with extract, so the limits patched below
    // find the objects they created or renamed.
    if (HasPool()) PatchPool();
    if (HasReturnAir()) PatchReturnFanAndRecovery();
    if (IsPTAC() && IsConnectedToPolyAirMakeUp()) PatchPtacOnMakeUpAir();
    if (FsysDualDuct) PatchDualDuct();
    if (sysSingleZone() && FsysBuiltUp) PatchBuiltUpSingleZone();
    if (HasRefrigeration()) PatchWaterCooledRefrigeration();
    if (IsPolyzone()) PatchMultiZoneSetPoints();
    PatchOutdoorAirReset();
    PatchHumidistat();
    const std::string T = GetTag();
    // The single-zone managers take the cooling limit in item 2 and the heating limit in item 3.
    for (const auto& [suffix, cls] : HvacSingleZoneManagers) PatchLimits(T + suffix, cls, 2, 3, std::nullopt);
    // The heating supply of the system's sizing.
    std::optional<double> heating;
    // A multi-zone simple-duct system sizes its heating supply at 10 °C under constant mode, or at
    // FCoolMax under spaces mode. Any other case uses the heating limit.
    if (FsysMultiZone && sysSimpleDuct()) {
        const TXJInputAirTemperatureMode mode = FVentilationSystem->InputAirTemperatureMode();
        if (mode == iatmConstant)
            heating = 10.0;
        else if (mode == iatmSpaces)
            heating = FahrenheitToCelsius(FCoolMax);
    }
    PatchLimits(T, "Sizing:System", 8, 9, heating);
    std::optional<double> zoneHeating;
    // In season mode, each zone sizes its heating at the default limit instead of the current one.
    if (FHeatingSystem && FVentilationSystem->InputAirTemperatureMode() == iatmSeason)
        zoneHeating = FahrenheitToCelsius(FHeatingSystem->DefaultLimitTemp());
    for (int i = 0; i < FThermalSpaces->Count(); ++i)
        PatchLimits(FThermalSpaces->Items(i)->GetTagSystems(), "Sizing:Zone", 2, 5, zoneHeating);
    // The capacity comes last; PatchHeatingCoilCapacity runs extract itself.
    if (FsysBuiltUp) PatchHeatingCoilCapacity();
}

void TXJEplusHvacSystem::PatchMultiZoneSetPoints()
{
    TXJEplusExpandFile& E = *Expand();
    const std::string T = GetTag();
    const std::string warmest = T + " Cooling Supply Air Temp Manager";
    const std::string heating = T + " Heating Supply Air Temp Manager";
    if (E.FindObject(warmest, "SetpointManager:Warmest")) {
        // The warmest manager ranges from the cooling limit up to FCoolMax.
        E.SetItemChecked(E.FindItem("Minimum set point"), CoolingLimitC(), 1);
        E.SetItemChecked(E.FindItem("Maximum set point"), FahrenheitToCelsius(FCoolMax), 1);
        E.ModifBlock();
    }
    if (!E.FindObject(heating, "SetpointManager:Scheduled")) return;
    // The node is read from item 3 before the object is deleted.
    const std::string node = E.GetValue(3);
    // Without the cooling manager to copy (its absence logged above), the scheduled heating manager stays.
    if (!E.ExistsBlock(warmest, "SetpointManager:Warmest")) return;
    // The scheduled heating manager is removed. The warmest manager is then reloaded as a template
    // for a copy; ExistsBlock has just shown that it is there.
    E.DeleteBlock();
    E.FindObject(warmest, "SetpointManager:Warmest");
    // The copy takes the heating manager's name and node.
    E.SetItemChecked(0, heating);
    E.SetItemChecked(E.FindItem("Setpoint Node"), node);
    std::string cls = "SetpointManager:Warmest";
    // In dual duct, the copy becomes a coldest manager with the minimum-temperature strategy and a
    // top limit equal to the heating limit.
    if (FsysDualDuct) {
        cls = "SetpointManager:Coldest";
        E.SetItemChecked(E.FindItem("Strategy"), std::string("MinimumTemperature"));
        E.SetItemChecked(E.FindItem("Maximum set point"), HeatingLimitC(), 1);
    }
    // The copy is appended under cls; the warmest manager itself gets no ModifBlock here.
    E.AddBlock(cls);
}

void TXJEplusHvacSystem::PatchOutdoorAirReset()
{
    TXJEplusExpandFile& E = *Expand();
    // The cooling side is always patched; the heating side only in dual duct.
    for (const TXJHvacCustomSpec* spec :
         {static_cast<const TXJHvacCustomSpec*>(FCoolingSystem.get()),
          static_cast<const TXJHvacCustomSpec*>(FsysDualDuct ? FHeatingSystem.get() : nullptr)}) {
        if (!spec) continue;
        // The mode word is lowercase, as in the object names looked up.
        const std::string mode = spec->TypeOf() == etmHeating ? "heating" : "cooling";
        if (!E.FindObject(GetTag() + " " + mode + " Supply Air Temp Manager", "SetpointManager:OutdoorAirReset"))
            continue;
        const TXJHvacAirMixing& mixing = spec->AirMixing();
        // Items 2 to 5 run: high supply temperature, low outside temperature, low supply
        // temperature, high outside temperature.
        E.SetItemChecked(2, FahrenheitToCelsius(mixing.SupplyHiTemp()), 1);
        E.SetItemChecked(3, FahrenheitToCelsius(mixing.OutsideLoTemp()), 1);
        E.SetItemChecked(4, FahrenheitToCelsius(mixing.SupplyLoTemp()), 1);
        E.SetItemChecked(5, FahrenheitToCelsius(mixing.OutsideHiTemp()), 1);
        E.ModifBlock();
    }
}

void TXJEplusHvacSystem::PatchHumidistat()
{
    TXJEplusExpandFile& E = *Expand();
    if (!E.FindObject(GetTag() + " Humidistat", std::string())) return;
    // The dehumidifying schedule: the humidifying one's first word and "100".
    const std::string schedule = E.GetValue(2);
    const std::size_t blank = schedule.find(' ');
    // For example, "HALL 40" gives "HALL 100". A schedule without a blank gives "100".
    const std::string always = (blank == std::string::npos ? std::string() : schedule.substr(0, blank + 1)) + "100";
    E.SetItemChecked(3, always);
    E.ModifBlock();
    // The dehumidifying schedule is made from the humidifying one's object.
    if (schedule.empty() || !E.FindObject(schedule, std::string())) return;
    // It is renamed, item 5 is set to 100, and it goes through AddBlock where the humidistat went
    // through ModifBlock.
    E.SetItemChecked(0, always);
    E.SetItemChecked(5, 100.0, 2);
    E.AddBlock();
}

void TXJEplusHvacSystem::PatchLimits(const std::string& Name, const std::string& Class, int CoolItem, int HeatItem,
                                     std::optional<double> HeatC)
{
    TXJEplusExpandFile& E = *Expand();
    if (!E.FindObject(Name, Class)) return;
    E.SetItemChecked(CoolItem, CoolingLimitC(), 1);
    // Without an override, the heating item takes the heating limit.
    E.SetItemChecked(HeatItem, HeatC.value_or(HeatingLimitC()), 1);
    E.ModifBlock();
}

void TXJEplusHvacSystem::PatchHeatingCoilCapacity()
{
    // An autosized heating system keeps the engine's capacity.
    if (!FHeatingSystem || FHeatingSystem->AutoSize()) return;
    TXJEplusExpandFile& E = *Expand();
    const std::string name = GetTag() + " Heating Coil";
    for (const THvacHeatingCoil& coil : HvacHeatingCoils) {
        // ExistsBlock is tried first, so that the classes that are absent are not reported.
        if (!E.ExistsBlock(name, coil.Class)) continue;
        E.FindObject(name, coil.Class);
        // The capacity is converted to W by dividing by BtuhPerW and written without decimals.
        E.SetItemChecked(coil.CapacityItem, FHeatingSystem->CoilCapacity() / BtuhPerW, 0);
        E.ModifBlock();
        E.extract();
        return;
    }
    // A missing coil is reported only when a debug sink is installed.
    if (plat::DebugSinkInstalled())
        plat::DebugOutput("Objet absent de l'entrée développée, modification ignorée : « " + name + " »");
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacSystem: the expanded input's configuration patches

namespace {

// Dual duct: the objects of the single duct it replaces (system tag + name, class).
constexpr std::array<const char*, 3> PatchDualDuctDeletionNames{" Zone Splitter", " Supply Path",
                                                                " Heating Coil Air Temp Manager"};
// These classes pair by index with the names above.
constexpr std::array<const char*, 3> PatchDualDuctDeletionClasses{"AirLoopHVAC:ZoneSplitter", "AirLoopHVAC:SupplyPath",
                                                                  "SetpointManager:MixedAir"};
// Dual duct: the decks (supply, side): heating, cooling and mixed.
constexpr std::array<std::array<const char*, 2>, 3> PatchDualDuctDecks{
    {{"Heating Supply", "Heating"}, {"Cooling Supply", "Cooling"}, {"Supply", "Mixed"}}};
// The mixed deck's schedule temperature, in °C.
constexpr double PatchMixedDeckTemperature = 15.0;
// The heating coil kinds, the class of each being "Coil:Heating:" + kind.
constexpr std::array<const char*, 3> PatchHeatingCoilKinds{"Water", "Electric", "Gas"};
// Built-up single zone: the sides of the supply.
constexpr std::array<const char*, 2> PatchSingleZoneSides{"Heating", "Cooling"};
// PTAC on make-up air: the zone objects the make-up air system's zone takes over (zone tag + name, class).
constexpr std::array<const char*, 4> PatchPtacZoneNames{" Thermostat", "", " Equipment", ""};
// These classes pair by index with the zone names; an empty name means the object is named after
// the zone's tag itself.
constexpr std::array<const char*, 4> PatchPtacZoneClasses{"ZoneControl:Thermostat", "Sizing:Zone",
                                                          "ZoneHVAC:EquipmentList", "ZoneHVAC:EquipmentConnections"};
// The PTAC's class and the zone connections' class.
constexpr std::array<const char*, 2> PatchPtacClasses{"ZoneHVAC:PackagedTerminalAirConditioner",
                                                      "ZoneHVAC:EquipmentConnections"};
// Pools: the relative humidity levels of the humidity schedules, by dehumidification type 1, 2, 3.
constexpr std::array<std::array<int, 2>, 3> PatchPoolHumidityValues{{{1, 60}, {1, 60}, {1, 70}}};

// The expanded input of the system's building; none outside an EnergyPlus calculation.
TXJEplusExpandFile* PatchExpandOf(const TXJCustomBuilding* Building)
{
    // This is the same lookup as Expand, for use by the free functions.
    auto* calculation = dynamic_cast<TXJEplusCalculation*>(Building ? Building->Calculation() : nullptr);
    return calculation ? &calculation->Expand() : nullptr;
}

// The value is written 15 wide with Digits decimals.
std::string PatchDecimals(double Value, int Digits) { return FormatFloatFile(15, Digits, false, Value); }

// The system tag of the first thermal space; empty without one.
std::string PatchFirstZoneTag(const TXJThermalSpaces& Spaces)
{
    // The pool and built-up patches use only the first zone.
    return Spaces.Count() > 0 ? Spaces.Items(0)->GetTagSystems() : std::string();
}

// --- return fan and heat recovery

// The return fan: the supply fan's fields under its own name, efficiency, pressure and nodes, appended with
// the class of the supply fan's kind. Its class, or empty when it could not be made.
std::string AppendReturnFan(TXJEplusExpandFile& E, const std::string& T, const std::string& R,
                            const TXJHvacVentilationReturnAirSystem& ReturnAir)
{
    if (!E.GetBlockChecked(T + " Supply Fan", std::string())) return std::string();
    // The supply fan's item count sets where the node items are.
    const int n = E.NbLinesBlok();
    // The inlet and outlet nodes must be fields of their own after the pressure and the flow.
    if (n < 7) {
        E.ReportSkippedPatch("trop peu de champs pour le ventilateur de retour");
        return std::string();
    }
    if (R.empty()) {
        E.ReportSkippedPatch("entrée de la boucle d'air inconnue, pas de ventilateur de retour");
        return std::string();
    }
    // The fan's kind follows the supply fan's title.
    const std::string cls = std::string("Fan:") +
        (E.TitleBlok().find("Variable") != std::string::npos ? "Variable" : "Constant") + "Volume";
    E.SetItemChecked(0, T + " Return Fan");
    E.SetItemChecked(2, ReturnAir.Efficiency(), 4);
    // The pressure is converted from inches of water to Pa.
    E.SetItemChecked(3, ReturnAir.ComputedStaticPressure() * PascalsPerInchOfWater, 4);
    E.SetItemChecked(4, "autosize");
    // The last two items are the inlet and outlet nodes.
    E.SetItemChecked(n - 2, R);
    E.SetItemChecked(n - 1, T + " Return Fan Outlet Node");
    // The edited supply fan is appended under the return fan's class; the supply fan gets no
    // ModifBlock here.
    E.AddBlock(cls);
    return cls;
}

// The heat recovery from its library section, between the outside air and the relief air. Its class, or
// empty without the section.
std::string AppendHeatRecovery(TXJEplusExpandFile& E, const std::string& T, const TXJHvacVentilationSystem& V)
{
    // Read before the section becomes the current block.
    std::string minimumOA, relief, outside;
    // These values must be read first, because GetSection makes the library section the current
    // block.
    if (E.GetBlockChecked(T + " OA Controller", std::string()))
        minimumOA = E.GetItemChecked(std::string("Minimum Outdoor Air"));
    if (E.GetBlockChecked(T + " OA Mixing Box", std::string())) {
        relief = E.GetItemChecked(std::string("Relief Air"));
        outside = E.GetItemChecked(std::string("Outside Air"));
    }
    // The section is named after the return air's tag.
    if (!E.GetSection(V.ReturnAirSystem().Tag0() + ".EXP.0", false)) return std::string();
    const TXJHvacVentilationRecoverySystem& recovery = V.RecoverySystem();
    const double e = recovery.Efficiency();
    // For example, an efficiency of 0.70 writes 0.70 and 0.75 to items 3 and 5. A caloduc also
    // writes 0.70 and 0.75 to items 7 and 9; other kinds write 0 and 0 there.
    const double cooling = recovery.TypeOf() == hrtCaloduc ? e : 0;
    E.SetItemChecked(0, T + " Heat Recovery");
    E.SetItemChecked(2, minimumOA);
    E.SetItemChecked(3, e, 2);
    E.SetItemChecked(5, e + 0.05, 2);
    E.SetItemChecked(7, cooling, 2);
    E.SetItemChecked(9, cooling > 0 ? cooling + 0.05 : cooling, 2);
    E.SetItemChecked(11, relief);
    E.SetItemChecked(12, T + " Heat Recovery Relief Outlet");
    E.SetItemChecked(13, outside);
    E.SetItemChecked(14, T + " Heat Recovery Supply Outlet");
    E.SetItemChecked(17, recovery.TypeOf() == hrtThermalWheel ? "Rotary" : "Plate");
    E.AddBlock();
    // The class is the one the library section gave.
    return E.TitleBlok();
}

// The outside-air mixer and controller take the return fan's outlet (and the mixer the recovery's outlet);
// the recovery joins the outside-air equipment.
void ConnectReturnFanAndRecovery(TXJEplusExpandFile& E, const std::string& T, const std::string& RecoveryClass)
{
    const std::string fanOutlet = T + " Return Fan Outlet Node";
    if (E.GetBlockChecked(T + " OA Mixing Box", std::string())) {
        // Without a recovery no node would feed the mixer's outside air.
        if (!RecoveryClass.empty()) E.SetItemChecked(2, T + " Heat Recovery Relief Outlet");
        E.SetItemChecked(4, fanOutlet);
        E.ModifBlock();
    }
    if (E.GetBlockChecked(T + " OA Controller", std::string())) {
        E.SetItemChecked(2, fanOutlet);
        E.ModifBlock();
    }
    if (RecoveryClass.empty() || !E.GetBlockChecked(T + " OA System Equipment", std::string())) return;
    if (E.NbLinesBlok() < 3) {
        E.ReportSkippedPatch("pas de premier équipement");
        return;
    }
    // The names of the first equipment's two fields name the appended pair. The item count grows,
    // so the block is written back with ReplaceBlock.
    const std::string typeName = E.GetName(1), nameName = E.GetName(2);
    E.AddValue(typeName, RecoveryClass);
    E.AddValue(nameName, T + " Heat Recovery");
    E.ReplaceBlock();
}

// The return fan becomes the main branch's first component, before the component it feeds.
void InsertReturnFanInBranch(TXJEplusExpandFile& E, const std::string& T, const std::string& R,
                             const std::string& FanClass)
{
    if (!E.GetBlockChecked(T + " Main Branch", std::string())) return;
    if (FanClass.empty()) {
        E.ReportSkippedPatch("pas de ventilateur de retour à placer");
        return;
    }
    const std::string fanOutlet = T + " Return Fan Outlet Node";
    // Item 5 is set before the insertion, while it is still the first component's inlet.
    if (!E.SetItemChecked(5, fanOutlet)) return;
    // The fan's five items go in at 3 under the names of the fields they displace, which moves the
    // old first component to items 8 to 12.
    if (E.InsertItemsChecked(3, {FanClass, T + " Return Fan", R, fanOutlet, "Passive"})) E.ReplaceBlock();
}

// --- dual duct

// The coils feed the decks from the mixed air; the heating coil's kind ("" when none of the kinds).
std::string ConnectDualDuctCoils(TXJEplusExpandFile& E, const std::string& T, double hLim)
{
    // The cooling coil's item 11 becomes its inlet.
    if (E.GetBlockChecked(T + " Cooling Coil", "Coil:Cooling:Water")) {
        E.SetItemChecked(11, T + " Cooling Coil Inlet");
        E.ModifBlock();
    }
    for (const char* kind : PatchHeatingCoilKinds) {
        const std::string cls = std::string("Coil:Heating:") + kind;
        // ExistsBlock is tried first, so that the kinds that are absent are not reported.
        if (!E.ExistsBlock(T + " Heating Coil", cls)) continue;
        E.GetBlockChecked(T + " Heating Coil", cls);
        // A water coil takes its inlet in item 6 and the heating limit in item 13. The electric
        // and gas coils take their inlet in item 4.
        if (cls == "Coil:Heating:Water") {
            E.SetItemChecked(6, T + " Heating Coil Inlet");
            E.SetItemChecked(13, hLim, 2);
        } else {
            E.SetItemChecked(4, T + " Heating Coil Inlet");
        }
        E.ModifBlock();
        return kind;
    }
    // No heating coil of the three kinds was found.
    E.NewBlock();
    E.ReportSkippedPatch("pas de batterie de chauffage « " + T + " Heating Coil » à eau, électrique ou au gaz");
    return std::string();
}

// The main branch loses its coils (they move to the decks' branches); the fan takes the mixed or humidified
// air. The node the fan now draws from.
std::string RebuildDualDuctMainBranch(TXJEplusExpandFile& E, const std::string& T, bool Humidifies)
{
    const std::string fanInlet = T + (Humidifies ? " Humidifier Outlet" : " Mixed Air Outlet");
    if (!E.GetBlockChecked(T + " Main Branch", "Branch")) return fanInlet;
    // Each coil found loses five items, starting at its class.
    for (const char* cls : {"Coil:Cooling:Water", "Coil:Heating:Water", "Coil:Heating:Electric", "Coil:Heating:Gas"}) {
        const int at = E.FindValue(cls);
        if (at >= 0) E.DeleteItemsChecked(at, 5);
    }
    const int fan = E.FindValue(T + " Supply Fan");
    if (fan < 0) {
        E.ReportSkippedPatch("pas de ventilateur « " + T + " Supply Fan »");
        return fanInlet;
    }
    // The item after the fan's name becomes the node the fan draws from. The inlet is returned
    // even when the branch could not be changed, because the supply fan still needs it.
    if (E.SetItemChecked(fan + 1, fanInlet)) E.ReplaceBlock();
    return fanInlet;
}

// The set-point managers of the heating and cooling decks, renamed after their decks; whether each is
// scheduled.
std::array<bool, 2> RenameDualDuctDeckManagers(TXJEplusExpandFile& E, const std::string& T,
                                               const std::array<double, 3>& Temperatures)
{
    std::array<bool, 2> scheduled{false, false};
    // Only the heating deck (0) and the cooling deck (1) have managers to rename.
    for (std::size_t j = 0; j < 2; ++j) {
        const std::string supply = PatchDualDuctDecks[j][0], side = PatchDualDuctDecks[j][1];
        if (!E.GetBlockChecked(T + " " + side + " Supply Air Temp Manager", std::string())) continue;
        scheduled[j] = E.TitleBlok().find("Scheduled") != std::string::npos;
        E.SetItemChecked(0, T + " " + supply + " Air Temp Manager");
        // A scheduled manager points to a schedule named after its deck and its temperature at one
        // decimal. AppendDualDuctSections creates that schedule under the same name.
        if (scheduled[j]) E.SetItemChecked(2, T + "-" + supply + "-" + PatchDecimals(Temperatures[j], 1));
        // The node item is 3 for a scheduled manager and 6 otherwise.
        E.SetItemChecked(scheduled[j] ? 3 : 6, T + " " + side + " Coil Outlet");
        E.ModifBlock();
    }
    return scheduled;
}

// The decks' objects from the library sections: terminals, splitters, branches, managers and schedules.
void AppendDualDuctSections(TXJEplusExpandFile& E, const std::string& T, const TXJThermalSpaces& Spaces,
                            const std::string& FanSchedule, const std::string& HeatingKind,
                            const std::array<double, 3>& Temperatures, const std::array<bool, 2>& Scheduled)
{
    // The list is emptied, so no value from an earlier patch fills these sections.
    E.ClearList();
    E.AddListValOrEmpty("SY_VN", FanSchedule);
    E.AddListValOrEmpty("TAG", T);
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 2; ++j)
            E.AddListValOrEmpty("V4" + std::to_string(i) + std::to_string(j), PatchDualDuctDecks[i][j]);
    for (int i = 0; i < Spaces.Count(); ++i) {
        // Each zone's VAV box ratio is written with four decimals.
        E.AddListVal("V0", Spaces.Items(i)->VavBoxRatio(), 4);
        E.AddListValOrEmpty("TAG_ZN", Spaces.Items(i)->GetTagSystems());
        if (E.GetSection("SYS11.EXP.0", false)) E.AddBlockPP(true, true);
    }
    // One object per supply deck, a piece per zone, the last piece closing it.
    for (std::size_t j = 0; j < 2 && Spaces.Count() > 0; ++j) {
        E.AddListValOrEmpty("V0", PatchDualDuctDecks[j][0]);
        if (!E.GetSection("SYS11.EXP.1", false)) continue;
        E.AddBlockPP(true, false);
        for (int i = 0; i < Spaces.Count(); ++i) {
            E.AddListValOrEmpty("TAG_ZN", Spaces.Items(i)->GetTagSystems());
            E.AddListVal("NO", i + 1);
            // NO numbers the zones from 1.
            if (E.GetSection("SYS11.EXP.11", true)) E.AddBlockPP(false, i == Spaces.Count() - 1);
        }
    }
    for (std::size_t j = 0; j < 2; ++j) {
        E.AddListValOrEmpty("V0", PatchDualDuctDecks[j][0]);
        E.AddListValOrEmpty("V1", PatchDualDuctDecks[j][1]);
        // The heating deck's coil takes the kind found; the cooling deck's coil is a water coil.
        E.AddListValOrEmpty("V2", j == 0 ? HeatingKind : std::string("Water"));
        E.AddStringsPP("SYS11.EXP.2", false);
    }
    // These four sections are appended once, for the system as a whole.
    for (int s = 0; s < 4; ++s) E.AddStringsPP("SYS11.EXP.3" + std::to_string(s), false);
    for (std::size_t j = 0; j < 2; ++j) {
        E.AddListValOrEmpty("V0", PatchDualDuctDecks[j][0]);
        E.AddStringsPP("SYS11.EXP.4", false);
    }
    for (std::size_t j = 0; j < 3; ++j) {
        // Unscheduled decks get no schedule. The mixed deck (2) always gets one, followed by its
        // own section.
        if (j < 2 && !Scheduled[j]) continue;
        const std::string temp = PatchDecimals(Temperatures[j], 1);
        E.AddListValOrEmpty("TEMP", temp);
        E.AddListValOrEmpty("SCH", T + "-" + PatchDualDuctDecks[j][0] + "-" + temp);
        E.AddStringsPP("SYS11.EXP.5", false);
        if (j == 2) E.AddStringsPP("SYS11.EXP.6", false);
    }
}

// --- built-up single zone

// The object's fields as template values ("V" + number), the object retired and its section appended;
// false when the object is missing.
bool RebuildFromSection(TXJEplusExpandFile& E, const std::string& Name,
                        const std::vector<std::pair<std::string, int>>& Values, const std::string& Section)
{
    if (!E.GetBlockChecked(Name, std::string())) return false;
    // The values are read before the object is deleted.
    for (const auto& [tag, item] : Values) E.AddListValOrEmpty(tag, E.GetItemChecked(item));
    E.DeleteBlock();
    E.AddStringsPP(Section, false);
    return true;
}

// A fan of variable volume rebuilt at constant volume, in the main branch too.
void RebuildConstantVolumeFan(TXJEplusExpandFile& E, const std::string& T, const std::string& Which)
{
    E.AddListValOrEmpty("V0", Which);
    // Fields 1, 2, 3, 8 and 15 of the fan fill V1 to V5.
    if (!RebuildFromSection(E, T + " " + Which + " Fan", {{"V1", 1}, {"V2", 2}, {"V3", 3}, {"V4", 8}, {"V5", 15}},
                            "SYS5.EXP.2"))
        return;
    if (!E.GetBlockChecked(T + " Main Branch", std::string())) return;
    // The class named just before this fan's name, so that each fan changes its own.
    const std::string fan = T + " " + Which + " Fan";
    // Only a "Fan:VariableVolume" class right before this fan's name is changed, so the supply and
    // return fans each change their own class.
    for (int i = 1; i < E.NbLinesBlok(); ++i)
        if (E.GetValue(i) == fan && E.GetValue(i - 1) == "Fan:VariableVolume") {
            E.SetValue(i - 1, "Fan:ConstantVolume");
            E.ModifBlock();
            return;
        }
    E.ReportSkippedPatch("pas de « Fan:VariableVolume » « " + fan + " »");
}

// The return fan's outlet loses its " Node" everywhere it is named.
void RenameReturnFanOutlet(TXJEplusExpandFile& E, const std::string& T)
{
    const std::string R2 = T + " Return Fan Outlet";
    if (E.GetBlockChecked(T + " OA Mixing Box", std::string())) {
        E.SetItemChecked(4, R2);
        E.ModifBlock();
    }
    if (E.GetBlockChecked(T + " OA Controller", std::string())) {
        E.SetItemChecked(2, R2);
        E.ModifBlock();
    }
    if (!E.GetBlockChecked(T + " Main Branch", std::string())) return;
    bool changed = false;
    // ChangeValue is tried twice. Each success marks the branch as changed, and each failure is
    // reported.
    for (int i = 0; i < 2; ++i)
        if (E.ChangeValue(R2 + " Node", R2))
            changed = true;
        else
            E.ReportSkippedPatch("pas de valeur « " + R2 + " Node »");
    if (changed) E.ModifBlock();
}

}   // namespace

void TXJEplusHvacSystem::PatchPool()
{
    TXJEplusExpandFile* E = PatchExpandOf(FBuilding);
    // The pool this system serves decides: another system's pool says nothing of this one's air.
    const TXJPool* pool = E && FBuilding ? FBuilding->Pools().PoolOfSystem(this) : nullptr;
    if (!pool) return;
    const std::string T = GetTag();
    const std::string Z = PatchFirstZoneTag(*FThermalSpaces);
    const std::string poolTag = pool->Tag0();
    E->ClearList();
    E->AddListValOrEmpty("TAG", T);
    E->AddListValOrEmpty("TAG_ZN", Z);
    const TXJDehumificatorType type = pool->TypeOfDehum();
    // For DX and dryotron units, the heating coil is moved after the cooling coil, and the heating
    // coil's schedule (item 1) fills SCH.
    if (type == dhtDx || type == dhtDryotron) {
        // The heating coil after the cooling coil, which dehumidifies the fan's air.
        if (E->GetBlockChecked(T + " Heating Coil", std::string())) {
            E->SetItemChecked(4, T + " Cooling Coil Outlet");
            E->AddListValOrEmpty("SCH", E->GetValue(1));
            E->ModifBlock();
        }
        if (E->GetBlockChecked(T + " Cooling Coil", std::string())) {
            E->SetItemChecked(7, T + " Supply Fan Outlet");
            E->SetItemChecked(8, T + " Cooling Coil Outlet");
            E->ModifBlock();
        }
    } else if (type == dhtOutsideAir) {
        // Outside air dries the hall: the economizer follows the dry bulb, the humidity its schedules.
        if (E->GetBlockChecked(T + " OA Controller", std::string())) {
            // The controller's index is saved, because GetSection replaces the current block.
            const int controller = E->NoBlok();
            E->SetItemChecked(7, "DifferentialDryBulb");
            // When the pool has a ".3" section, it replaces the controller; otherwise only item 7
            // is changed.
            if (E->GetSection(poolTag + ".3", false)) {
                E->DeleteBlock(controller);
                E->AddBlockPP(true, true);
            } else {
                E->ModifBlock();
            }
        }
        // Only the third row is used. It gives the schedules Z-RH-1 and Z-RH-70, named in SCH0 and
        // SCH1.
        const std::array<int, 2>& values = PatchPoolHumidityValues[2];
        for (std::size_t k = 0; k < values.size(); ++k) {
            const std::string value = std::to_string(values[k]);
            const std::string schedule = Z + "-RH-" + value;
            E->AddListValOrEmpty("SCH", schedule);
            E->AddListValOrEmpty("SCH" + std::to_string(k), schedule);
            E->AddListValOrEmpty("VALUE", value);
            if (E->GetSection(poolTag + ".5", false)) E->AddBlockPP(true, true);
        }
        E->AddStringsPP(poolTag + ".4", false);
    }
    // Every path ends here, so later lookups see the appended objects.
    E->extract();
}

void TXJEplusHvacSystem::PatchReturnFanAndRecovery()
{
    TXJEplusExpandFile* E = PatchExpandOf(FBuilding);
    if (!E) return;
    const std::string T = GetTag();
    // The return fan draws from the air loop's supply-side inlet.
    std::string R;
    // Without the air loop or its field, R stays empty and no return fan is made.
    if (E->GetBlockChecked(T, "AirLoopHVAC")) R = E->GetItemChecked(std::string("Supply Side Inlet"));
    // The order matters: the fan and the recovery must exist before the mixer, the controller and
    // the branch name them.
    const std::string fanClass = AppendReturnFan(*E, T, R, FVentilationSystem->ReturnAirSystem());
    const std::string recoveryClass = AppendHeatRecovery(*E, T, *FVentilationSystem);
    ConnectReturnFanAndRecovery(*E, T, recoveryClass);
    InsertReturnFanInBranch(*E, T, R, fanClass);
    E->extract();
}

void TXJEplusHvacSystem::PatchPtacOnMakeUpAir()
{
    TXJEplusExpandFile* E = PatchExpandOf(FBuilding);
    if (!E) return;
    // The PTAC's own zone objects give way to those of the make-up air system's zone.
    for (int i = 0; i < FThermalSpaces->Count(); ++i) {
        // First, each zone's thermostat, sizing, equipment list and connections are deleted.
        // extract follows before anything else is looked up.
        const std::string Z = FThermalSpaces->Items(i)->GetTagSystems();
        for (std::size_t k = 0; k < PatchPtacZoneNames.size(); ++k)
            if (E->GetBlockChecked(Z + PatchPtacZoneNames[k], PatchPtacZoneClasses[k])) E->DeleteBlock();
    }
    E->extract();
    for (int i = 0; i < FThermalSpaces->Count(); ++i) {
        const std::string Z = FThermalSpaces->Items(i)->GetTagSystems();
        // B is the zone's tag cut at "-BIS"; a tag without it is kept whole.
        const std::string B = Z.substr(0, Z.find("-BIS"));
        const std::string ptac = Z + " PTAC";
        // The PTAC joins the zone's equipment, first to heat.
        if (E->GetBlockChecked(B + " Equipment", "ZoneHVAC:EquipmentList")) {
            // Each equipment takes four fields after the list's name. For example, 5 items give k
            // = 2 and 9 items give k = 3.
            const std::string k = std::to_string(E->NbLinesBlok() / 4 + 1);
            // The existing first equipment moves to heating sequence k, and the PTAC added below
            // takes 1.
            if (E->SetItemChecked(4, k)) {
                std::array<std::string, 4> names;
                for (std::size_t n = 0; n < names.size(); ++n)
                    names[n] = plat::StringReplace(E->GetName(static_cast<int>(n) + 1), "1", k);
                const std::array<std::string, 4> values{PatchPtacClasses[0], ptac, k, "1"};
                for (std::size_t n = 0; n < names.size(); ++n) E->AddValue(names[n], values[n]);
                E->ReplaceBlock();
            }
        }
        // Its outside air comes from the make-up air system.
        if (E->GetBlockChecked(ptac, PatchPtacClasses[0])) {
            // Items 8 to 10 of the PTAC are set to 0.
            for (int n = 8; n <= 10; ++n) E->SetItemChecked(n, "0");
            E->ModifBlock();
        }
        if (E->GetBlockChecked(B, PatchPtacClasses[1])) {
            // The zone's inlet becomes the node list appended below, and item 3 becomes the PTAC's
            // return.
            E->SetItemChecked(2, B + " Inlets");
            E->SetItemChecked(3, ptac + " Return");
            E->ModifBlock();
        }
        E->NewBlock();
        E->AddValue("Name", B + " Inlets");
        E->AddValue("Node 1 Name", B + " Supply Inlet");
        E->AddValue("Node 2 Name", ptac + " Supply Inlet");
        E->AddBlock("NodeList");
        // Split at once: another zone of the same make-up air zone finds the list as it now stands.
        E->extract();
    }
}

void TXJEplusHvacSystem::PatchDualDuct()
{
    TXJEplusExpandFile* E = PatchExpandOf(FBuilding);
    if (!E) return;
    const std::string T = GetTag();
    // A missing subsystem gives 0 °F converted.
    const double hLim = FHeatingSystem ? FahrenheitToCelsius(FHeatingSystem->LimitTemp()) : 0;
    const double cLim = FCoolingSystem ? FahrenheitToCelsius(FCoolingSystem->LimitTemp()) : 0;
    const std::array<double, 3> temperatures{hLim, cLim, PatchMixedDeckTemperature};

    // 1. The single duct's terminals, splitter, supply path and heating manager go.
    for (int i = 0; i < FThermalSpaces->Count(); ++i)
        if (E->GetBlockChecked(FThermalSpaces->Items(i)->GetTagSystems() + " VAV",
                               "AirTerminal:SingleDuct:VAV:NoReheat"))
            E->DeleteBlock();
    for (std::size_t k = 0; k < PatchDualDuctDeletionNames.size(); ++k)
        if (E->GetBlockChecked(T + PatchDualDuctDeletionNames[k], PatchDualDuctDeletionClasses[k])) E->DeleteBlock();
    // The deletions are split before the air distribution units are looked up.
    E->extract();

    // 2. Each zone's air distribution unit takes a dual-duct mixing damper.
    for (int i = 0; i < FThermalSpaces->Count(); ++i) {
        const std::string Z = FThermalSpaces->Items(i)->GetTagSystems();
        if (!E->GetBlockChecked(Z + " ATU", "ZoneHVAC:AirDistributionUnit")) continue;
        E->SetItemChecked(2, "AirTerminal:DualDuct:VAV");
        E->SetItemChecked(3, Z + " MixDamp");
        E->ModifBlock();
    }

    // 3. Coils, air loop and main branch.
    const std::string heatingKind = ConnectDualDuctCoils(*E, T, hLim);
    // The air loop's items 5, 8 and 9 name the connectors and the dual node lists.
    if (E->GetBlockChecked(T, "AirLoopHVAC")) {
        E->SetItemChecked(5, T + " Connectors");
        E->SetItemChecked(8, T + " Zone Equipment Inlet Node List");
        E->SetItemChecked(9, T + " Air Loop Outlet Node List");
        E->ModifBlock();
    }
    const std::string fanInlet = RebuildDualDuctMainBranch(*E, T, HasHumidification());
    std::string fanSchedule;
    if (E->GetBlockChecked(T + " Supply Fan", "Fan:VariableVolume")) {
        // The fan's schedule (item 1) is kept, because the deck sections use it as SY_VN.
        fanSchedule = E->GetValue(1);
        E->SetItemChecked("Air Inlet Node", fanInlet);
        E->ModifBlock();
    }
    if (E->GetBlockChecked(T + " Branches", "BranchList")) {
        // Branches 2 and 3 are the heating and cooling coil branches.
        for (int k = 2; k <= 3; ++k)
            E->AddValue("Branch " + std::to_string(k) + " Name",
                        T + " " + PatchSingleZoneSides[static_cast<std::size_t>(k - 2)] + " Coil AirSys Branch");
        E->ReplaceBlock();
    }

    // 4. Set-point managers of the mixed air and of the decks.
    if (E->GetBlockChecked(T + " Cooling Coil Air Temp Manager", "SetpointManager:MixedAir")) {
        E->SetItemChecked(2, T + " Mixed Air Outlet");
        E->SetItemChecked(3, T + " Mixed Air Outlet");
        E->SetItemChecked(5, T + " Supply Fan Outlet");
        E->ModifBlock();
    }
    // The schedules of the managers found scheduled are appended with the decks' sections.
    const std::array<bool, 2> scheduled = RenameDualDuctDeckManagers(*E, T, temperatures);

    // 5. The decks' own objects.
    AppendDualDuctSections(*E, T, *FThermalSpaces, fanSchedule, heatingKind, temperatures, scheduled);
    E->extract();
}

void TXJEplusHvacSystem::PatchBuiltUpSingleZone()
{
    TXJEplusExpandFile* E = PatchExpandOf(FBuilding);
    if (!E) return;
    const std::string T = GetTag();
    const std::string Z = PatchFirstZoneTag(*FThermalSpaces);
    const double hLim = FHeatingSystem ? FahrenheitToCelsius(FHeatingSystem->LimitTemp()) : 0;
    const double cLim = FCoolingSystem ? FahrenheitToCelsius(FCoolingSystem->LimitTemp()) : 0;
    // TAG and TAG_ZN stay in the list for every section this patch appends.
    E->ClearList();
    E->AddListValOrEmpty("TAG", T);
    E->AddListValOrEmpty("TAG_ZN", Z);

    // 1. The variable-volume terminal becomes a constant-volume one, fed where it was.
    std::string reheatInlet;
    if (E->GetBlockChecked(Z + " VAV Reheat", std::string())) {
        // The terminal's inlet is kept for the reheat coil. It stays empty when the terminal is
        // missing.
        reheatInlet = E->GetItemChecked(3);
        // Items 1, 13, 3, 9 and 10 fill V1, V2, V3, V5 and V6 before the terminal is deleted.
        E->AddListValOrEmpty("V1", E->GetItemChecked(1));
        E->AddListValOrEmpty("V2", E->GetItemChecked(13));
        E->AddListValOrEmpty("V3", reheatInlet);
        E->AddListValOrEmpty("V5", E->GetItemChecked(9));
        E->AddListValOrEmpty("V6", E->GetItemChecked(10));
        E->DeleteBlock();
        E->AddStringsPP("SYS5.EXP.0", false);
    }

    // 2. The supply managers of each side.
    for (const char* side : PatchSingleZoneSides) {
        if (!E->GetBlockChecked(T + " " + side + " Supply Air Temp Manager", std::string())) continue;
        E->AddListValOrEmpty("V0", side);
        E->DeleteBlock();
        E->AddStringsPP("SYS5.EXP.1", false);
    }

    // 3. The fans at constant volume.
    RebuildConstantVolumeFan(*E, T, "Supply");
    // The return fan is rebuilt and renamed only when the return air system is enabled.
    if (FVentilationSystem->ReturnAirSystem().Enabled()) {
        RebuildConstantVolumeFan(*E, T, "Return");
        RenameReturnFanOutlet(*E, T);
    }

    // 4. The reheat coil and the terminal unit.
    if (E->GetBlockChecked(Z + " Reheat Coil", std::string())) {
        // The reheat coil takes the inlet of the deleted terminal.
        E->SetItemChecked("Air Inlet Node Name", reheatInlet);
        E->ModifBlock();
    }
    if (E->GetBlockChecked(Z + " ATU", std::string())) {
        E->SetItemChecked(2, "AirTerminal:SingleDuct:ConstantVolume:Reheat");
        E->ModifBlock();
    }

    // 5. The sides' schedules at their limit temperatures, then the coils' managers replaced.
    const std::array<double, 2> temperatures{hLim, cLim};
    // Each side's schedule is named after the side and its limit at one decimal, and each is also
    // kept as SCH0 or SCH1 for the sections that follow.
    for (std::size_t k = 0; k < PatchSingleZoneSides.size(); ++k) {
        const std::string temp = PatchDecimals(temperatures[k], 1);
        const std::string schedule = T + "-" + PatchSingleZoneSides[k] + "-" + temp;
        E->AddListValOrEmpty("SCH", schedule);
        E->AddListValOrEmpty("SCH" + std::to_string(k), schedule);
        E->AddListValOrEmpty("TEMP", temp);
        E->AddStringsPP("SYS5.EXP.5", false);
    }
    for (const char* side : PatchSingleZoneSides)
        if (E->GetBlockChecked(T + " " + side + " Coil Air Temp Manager", std::string())) E->DeleteBlock();
    E->AddStringsPP("SYS5.EXP.3", false);
    E->AddStringsPP("SYS5.EXP.4", false);
    E->extract();
}

void TXJEplusHvacSystem::PatchWaterCooledRefrigeration()
{
    TXJEplusExpandFile* E = PatchExpandOf(FBuilding);
    // The equipment is cast without a check; a null one stops the patch.
    const auto* equipment = static_cast<const TXJCustomRefrigerationEquipment*>(RefrigerationEquipment());
    if (!E || !equipment) return;
    // One condenser per temperature level in use.
    const TXJTemperatureLevels& levels = equipment->TemperatureLevels();
    for (int i = 0; i < levels.Count(); ++i) {
        const TXJCustomTemperatureLevel* level = levels.Items(i);
        // Only the temperature levels in use get a condenser.
        if (!level->Enabled()) continue;
        // The level's name is cleaned for the engine. It names the condenser, and with "-CR"
        // appended it names the section's other object.
        const std::string name = CleanEngineText(level->Name());
        E->AddListValOrEmpty("COND", name);
        E->AddListValOrEmpty("NAME", name + "-CR");
        E->AddStringsPP(equipment->Tag0() + ".EXP.1", false);
    }
    E->extract();
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacCoolingSystem

TXJEplusHvacCoolingSystem::TXJEplusHvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomCoolingSystem(cHvacSystem)
{}

int TXJEplusHvacCoolingSystem::GetTemperatureControl() const
{
    // Without a parent system, the mode counts as undefined, which gives 1.
    switch (FHvacSystem ? FHvacSystem->VentilationSystem().InputAirTemperatureMode() : iatmUndefined) {
    case iatmSeason: return 4;
    case iatmSpaces: return 3;
    default: break;
    }
    return 1;
}

bool TXJEplusHvacCoolingSystem::UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const
{
    if (!FHvacSystem || !FHvacSystem->MatchesLoopUtilization(Utilization)) return false;
    // The chilled loop is used only when the system has cooling; any other loop is used only when
    // it has none.
    return LoopType == wltChilled ? FHvacSystem->HasCooling() : !FHvacSystem->HasCooling();
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacHeatingSystem

TXJEplusHvacHeatingSystem::TXJEplusHvacHeatingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomHeatingSystem(cHvacSystem)
{}

bool TXJEplusHvacHeatingSystem::GetEnabled() const
{
    // A baseboard system's heating subsystem is never enabled.
    return !(FHvacSystem && FHvacSystem->IsBaseBoard()) && TXJHvacCustomHeatingSystem::GetEnabled();
}

int TXJEplusHvacHeatingSystem::GetTemperatureControl() const
{
    // Season mode gives 4, and every other case gives 1.
    const bool season = FHvacSystem && FHvacSystem->VentilationSystem().InputAirTemperatureMode() == iatmSeason;
    return season ? 4 : 1;
}
