/*
 * Models the refrigeration of a building space as a tree: each system (a refrigerated counter or a
 * cold room) owns a list of temperature levels, and each level owns a list of display cabinets.
 * LoadVarList fills the tree from key/value lists, with per-level prefixes C0_, C1_… for counters
 * and F0_, F1_… for cold rooms. Library values are read through SimulationGlobals().BuildingView,
 * which gives -1 or an empty string when no view is loaded. ExecuteSystem writes the system's
 * values to the shared building input file, then each level's values, then the sections of each
 * enabled cabinet, and finally the schedules. The Vlist methods dump the same tree into a
 * TXJvarList.
 */
#include "TXJCustomRefrigerationEquipment.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Plat.Debug.h"
#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomThermalSpace.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.EE.Sim.ValueListing.h"
#include "XJ.utils.h"

namespace {

// Reads a numeric library value by name and index from the current building view. Every library
// read in this file goes through this or the same view, so without a view each one gives -1.
double BuildingVar(const std::string& Name, int Index)
{
    const TXJvarFile* view = SimulationGlobals().BuildingView.Get();
    return view ? view->GetVarF(Name, Index) : -1.0;
}

// Enum values are dumped as their ordinal in brackets, e.g. 2 becomes "[2]".
std::string Ordinal(int v) { return "[" + std::to_string(v) + "]"; }

// A missing or blank key gives Default, and so does text that does not parse. Numbers are parsed
// with FileFormatSettings rather than a default format.
double VarNumber(const plat::TStringList& sl, const std::string& Name, double Default = 0)
{
    const std::string text = plat::Trim(sl.Values(Name));
    return text.empty() ? Default : plat::StrToFloatDef(text, Default, FileFormatSettings);
}

// A missing, blank or non-numeric value gives 0. For counts this means no levels or cabinets are
// read.
int VarInt(const plat::TStringList& sl, const std::string& Name)
{
    return plat::StrToIntDef(plat::Trim(sl.Values(Name)), 0);
}

// Only the exact text "1" is true. The value is compared as it is, without the trim the other
// readers apply.
bool VarFlag(const plat::TStringList& sl, const std::string& Name) { return sl.Values(Name) == "1"; }

// A configured pick list longer than the enumeration gives its first value rather than one it does not have.
template <class E>
E VarPick(const plat::TStringList& sl, const std::string& Name, int Offset)
{
    const int v = PickListValueIndex(sl, Name, Offset);
    // E{} is the enumeration's zero value. A negative index also falls here because of the v >= 0
    // test.
    return v >= 0 && v <= static_cast<int>(plat::High<E>()) ? static_cast<E>(v) : E{};
}

TXJDisplayCabinetType CabinetTypeOfCode(const std::string& Code)
{
    // Case-insensitive linear search over the code of every cabinet type. An unknown or blank code
    // gives rdtUndefined.
    for (int t = 0; t <= static_cast<int>(plat::High<TXJDisplayCabinetType>()); ++t)
        if (plat::SameText(std::string(DisplayCabinetCodes[static_cast<TXJDisplayCabinetType>(t)]), Code))
            return static_cast<TXJDisplayCabinetType>(t);
    return rdtUndefined;
}

// A variable list past the system's levels is cut to them rather than failing part-way.
int LevelCount(const plat::TStringList& sl, const std::string& Key, int Levels)
{
    const int n = VarInt(sl, Key);
    // Only the upper end is clamped, e.g. COUNT=5 with 3 levels logs a message and returns 3. A
    // negative count passes through unchanged, and the callers' loops then run zero times.
    if (n > Levels) {
        plat::DebugOutput(Key + "=" + std::to_string(n) + " : ramené à " + std::to_string(Levels) + " niveaux");
        return Levels;
    }
    return n;
}

// Upper bound on the cabinets read per level by the counter's LoadVarList. A larger NB value is
// logged and cut to this.
constexpr int MaxCabinetsPerLevel = 1000;

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJCustomRefrigerationEquipment

TXJCustomRefrigerationEquipment::TXJCustomRefrigerationEquipment(TXJCustomBuildingSpace* cBuildingSpace,
                                                                 const std::string& cTag2, const std::string& cTagLogic)
    : TXJCustomEquipment(cBuildingSpace), FTemperatureLevels(XJCreate<TXJTemperatureLevels>(this))
{
    // InitTags sets the base tags before Ftag2 and the logic tag are set. The two power ratios are
    // read once from the building view with keys built from Ftag2, e.g. "REFR_CFPR" for a counter,
    // so they stay -1 if no view exists at construction.
    InitTags("REFR");
    Ftag2 = cTag2;
    SetTagLogic(cTagLogic);
    FCondenserFanPowerRatio = BuildingVar(Ftag2 + "_CFPR", 0);
    FDefrostPowerRatio = BuildingVar(Ftag2 + "_DPR", 0);
}

TXJCustomRefrigerationEquipment::~TXJCustomRefrigerationEquipment() = default;

TXJCalculationType TXJCustomRefrigerationEquipment::CalculationType() const
{
    // The calculation type follows the space's building. Without a space, nullptr is passed and
    // XJBuildingCalculationType decides.
    return XJBuildingCalculationType(FBuildingSpace ? FBuildingSpace->Building() : nullptr);
}

bool TXJCustomRefrigerationEquipment::IsDoe() const
{
    // Both DOE-2 variants count here. The answer selects the extra DOE schedules and the
    // feet/metre factors used by the cold-room levels.
    const TXJCalculationType c = CalculationType();
    return c == ctDOE2 || c == ctDOE22;
}

double TXJCustomRefrigerationEquipment::Var(const std::string& Name, int Index) const
{
    // Member form of BuildingVar, so that levels and cabinets can read library values through
    // their system.
    return BuildingVar(Name, Index);
}

std::string TXJCustomRefrigerationEquipment::VarText(const std::string& Name, int Index) const
{
    const TXJvarFile* view = SimulationGlobals().BuildingView.Get();
    // Empty text without a view.
    return view ? view->GetVarS(Name, Index) : std::string();
}

std::string TXJCustomRefrigerationEquipment::VarLine(const std::string& Name) const
{
    const TXJvarFile* view = SimulationGlobals().BuildingView.Get();
    // Empty text without a view.
    return view ? view->GetLine(Name) : std::string();
}

bool TXJCustomRefrigerationEquipment::GetEnabled() const
{
    const TXJHvacCustomSystem* system = HvacSystem();
    // Requires all three: a serving HVAC system, a level list that reports itself enabled, and a
    // system of type sys4.
    return system && FTemperatureLevels->GetEnabled() && system->TypeOf() == sys4;
}

double TXJCustomRefrigerationEquipment::HeatRecPower() const
{
    // A custom value is used as entered, and None gives 0. Any other recovery type scales the
    // summed recoverable power of all levels by the library factor Tag+"PREC" at that type's
    // index. For example, a factor of 0.5 with levels of 10000 and 6000 gives 8000.
    if (FHeatRecovery == rhrtCustomValue) return FHeatRecoveryPower;
    if (FHeatRecovery == rhrtNone) return 0;
    double recup = 0;
    for (int i = 0; i < FTemperatureLevels->Count(); ++i) recup += FTemperatureLevels->Items(i)->GetTotalPowerRecup();
    return Var(Tag() + "PREC", static_cast<int>(FHeatRecovery)) * recup;
}

bool TXJCustomRefrigerationEquipment::HasWaterCooledCondenser() const
{
    // False whenever the equipment is disabled, whatever the condenser type.
    return GetEnabled() && FTypeOfCondenser == rctWaterCooled;
}

double TXJCustomRefrigerationEquipment::GetCondenserTemp() const
{
    // Without a control the index is negative: the library lookup reads position 1.
    const int index =
        (static_cast<int>(FDischargePressureControl) - 1) * 2 + (FTypeOfCondenser == rctEvaporative ? 1 : 0);
    return Var(Tag() + "TCON", index);
}

std::string TXJCustomRefrigerationEquipment::CondenserKeyword() const
{
    // Library keyword for the condenser type, chosen by calculation type and condenser ordinal.
    return std::string(RefrigCondenserKeyword(CalculationType(), static_cast<int>(FTypeOfCondenser)));
}

std::string TXJCustomRefrigerationEquipment::CondenserControlKeyword()
{
    // Side effect: whatever LoadVarList read into FCondenserControl is replaced by two-speed.
    // ExecuteSystem calls this, so after execution the member holds rcctTwoSpeed.
    FCondenserControl = rcctTwoSpeed;
    return PeekCondenserControlKeyword();
}

std::string TXJCustomRefrigerationEquipment::PeekCondenserControlKeyword() const
{
    // Returns the two-speed keyword whatever FCondenserControl holds, and leaves the member
    // unchanged.
    return std::string(RefrCondenserControlKeywords[rcctTwoSpeed]);
}

std::string TXJCustomRefrigerationEquipment::SetPointControlKeyword() const
{
    // The fixed control maps to keyword 1, either variable control to keyword 2, and any other
    // value, including no control, to keyword 0.
    switch (FDischargePressureControl) {
    case rdpcFixed105F: return std::string(DischargePressureKeywords[1]);
    case rdpcVariable90F:
    case rdpcVariable60F: return std::string(DischargePressureKeywords[2]);
    default: return std::string(DischargePressureKeywords[0]);
    }
}

double TXJCustomRefrigerationEquipment::GetAntiSweatLimit(int HiLo) const
{
    // HiLo 0 or 1 picks low or high within the pair that belongs to the anti-fogging control. For
    // example, control 2 and high read index 1+2*2 = 5.
    return Var(Tag() + "ASW", HiLo + static_cast<int>(FAntiFogging) * 2);
}

void TXJCustomRefrigerationEquipment::VlistSystem(TXJvarList& sl)
{
    // Shared by every system class's Vlist, so counters and cold rooms dump the same layout. It
    // writes the base object and equipment values, then the system's own values, then turns
    // sorting off and appends the level tree.
    TXJObject::Vlist(sl, ClassName());
    TXJCustomEquipment::Vlist(sl);
    WriteNumber(sl, "CondenserTemp", GetCondenserTemp());
    sl.addFmt("TypeOfCondenser", Ordinal(FTypeOfCondenser));
    sl.addFmt("DischargePressureControl", Ordinal(FDischargePressureControl));
    sl.addFmt("HeatRecovery", Ordinal(FHeatRecovery));
    WriteNumber(sl, "HeatRecoveryPower", FHeatRecoveryPower);
    WriteNumber(sl, "HeatRecPower", HeatRecPower());
    sl.addFmt("TypeOfCondenserTag", CondenserKeyword());
    // The dump reads through the peek: listing a system changes nothing.
    sl.addFmt("AirCondenserControlTag", PeekCondenserControlKeyword());
    sl.addFmt("DischargePressureSetPointControlTag", SetPointControlKeyword());
    WriteNumber(sl, "AntiSweatLimit.lo", GetAntiSweatLimit(0));
    WriteNumber(sl, "AntiSweatLimit.hi", GetAntiSweatLimit(1));
    sl.addFmt("AntiFogging", Ordinal(FAntiFogging));
    sl.addFmt("HasWaterCooledCondenser", std::string(HasWaterCooledCondenser() ? "True" : "False"));
    WriteNumber(sl, "DefrostPowerRatio", FDefrostPowerRatio);
    WriteNumber(sl, "CondenserFanPowerRatio", FCondenserFanPowerRatio);
    sl.SetGoSort(false);
    FTemperatureLevels->Vlist(sl);
}

void TXJCustomRefrigerationEquipment::Vlist(TXJvarList& sl) { VlistSystem(sl); }

// Changes the serving system for good: its dehumidifier type (the equipment's part), terminal heating and,
// for counters, dehumidification; the condenser control becomes two-speed.
void TXJCustomRefrigerationEquipment::ExecuteSystem()
{
    // The base runs first. ExecuteSys, which the counter overrides, then adjusts the serving HVAC
    // system before any refrigeration value is written.
    TXJCustomEquipment::ExecuteSystem();
    ExecuteSys();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const std::string tag = Tag();
    input.addValue(tag + "COND", static_cast<int>(FTypeOfCondenser));
    input.addValue(tag + "REC_PUI", HeatRecPower());
    input.addValue(tag + "COND_TEMP", GetCondenserTemp());
    input.addText(tag + "COND_TYPE", CondenserKeyword());
    // This call also sets FCondenserControl to two-speed.
    input.addText(tag + "COND_CTRL", CondenserControlKeyword());
    input.addText(tag + "SETP_CTRL", SetPointControlKeyword());
    input.addValue(tag + "FAN_KW", FTemperatureLevels->GetCondenserFanPower(), 6);
    // Pump power is four times the fan power of the level list.
    input.addValue(tag + "PUMP_KW", FTemperatureLevels->GetCondenserPumpPower(), 6);
    input.addValue(tag + "ASW_LO", GetAntiSweatLimit(0));
    input.addValue(tag + "ASW_HI", GetAntiSweatLimit(1));
    input.addValue("condwc", FTypeOfCondenser == rctWaterCooled);
    // Each level writes its values and its enabled cabinets. Schedules come last, built from the
    // levels' lighting flags.
    for (int i = 0; i < FTemperatureLevels->Count(); ++i) FTemperatureLevels->Items(i)->Execute();
    ExecuteSchedules();
}

// Returns nullptr in the base, so nothing is added. The subclass constructors call it from their
// own body, where the virtual call already reaches their override.
TXJCustomTemperatureLevel* TXJCustomRefrigerationEquipment::NewTemperatureLevel(TXJTemperatureLevelType /*Type*/)
{
    // Each kind of system has its own level class.
    return nullptr;
}

// No-op in the base, so the equipment keeps its current values.
void TXJCustomRefrigerationEquipment::LoadVarList(const plat::TStringList& /*sl*/) {}

// Does nothing without a system, a heating system or a terminal.
void TXJCustomRefrigerationEquipment::ExecuteSys()
{
    TXJHvacCustomSystem* system = HvacSystem();
    TXJHvacCustomHeatingSystem* heating = system ? system->HeatingSystem() : nullptr;
    if (!heating) return;
    TXJTerminalHeating* terminal = heating->Terminal();
    TXJBaseBoardHeating* baseboard = heating->BaseBoard();
    if (!terminal) return;
    // With a baseboard, the terminal's source follows it: any source ordered at or after
    // hsHotWater becomes hot water, and anything before becomes electricity.
    if (baseboard) {
        const TXJHeatingSource source = baseboard->Source().TypeOf();
        terminal->Source().SetTypeOf(source >= hsHotWater ? hsHotWater : hsElectricity);
    }
    const TXJvarFile* view = system->vSyst();
    // The terminal's delta T comes from the system's own view under its tag plus "DT", or -1
    // without that view.
    terminal->SetDeltaT(view ? view->GetVarF(terminal->Tag() + "DT", 0) : -1.0);
}

void TXJCustomRefrigerationEquipment::ExecuteSchedules()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const TXJHvacCustomSystem* system = HvacSystem();
    // IDS is the serving system's number coded by IntToCodeStr, or 0 without a system. It ends
    // every schedule name written here.
    const std::string ids = IntToCodeStr(system ? system->RefNo() : 0, 2, false);
    input.addText("IDS", ids);
    const bool doe = IsDoe();
    if (doe) {
        // DOE runs also tie the SEN and LAT schedules of this system to SY-ON.
        input.AddSchedulePP("SY_TAG", "SEN" + ids, "SY-ON");
        input.AddSchedulePP("SY_TAG", "LAT" + ids, "SY-ON");
    }
    // Builds and saves one expanded schedule with the given digits, third tag and low level. It is
    // merged from the space's occupancy (stOC) schedule; without a space nothing is merged, but
    // the schedule is still saved.
    auto saveEC = [&](int digits, const std::string& tag3, double low, const std::string& code) {
        auto schedule = XJCreate<TXJScheduleListSpaceEC>(FBuildingSpace);
        schedule->SetNbDigits(digits);
        schedule->SetsTag3(tag3);
        schedule->Expand().SetLim(0.05);
        schedule->Expand().SetNiv1(low);
        schedule->Expand().SetNiv2(1.0);
        if (FBuildingSpace) schedule->MergeSchedulesOfType({FBuildingSpace->GetIndScheduleIdx(stOC)}, stOC);
        schedule->Save2("SY_" + code + ids, "SY-" + code + ids, Tag0() + "_" + code);
    };
    // A level that regulates its lighting and has some gets its own expanded schedule, whose low
    // level is its no-lighting ratio. Otherwise, on DOE only, its tag plus IDS is tied to SY-ON.
    for (int i = 0; i < FTemperatureLevels->Count(); ++i) {
        const TXJCustomTemperatureLevel* level = FTemperatureLevels->Items(i);
        if (level->GetNeedLightingSchedule())
            saveEC(2, level->Tag(), level->GetNoLightingRatio(), level->Tag());
        else if (doe)
            input.AddSchedulePP("SY_TAG", level->Tag() + ids, "SY-ON");
    }
    // DOE-2.1E runs the anti-fogging heaters on a schedule of their own, following the occupancy.
    if (CalculationType() == ctDOE2 && FTemperatureLevels->GetNeedFunction()) saveEC(0, "X", 0, "X");
}

// ---------------------------------------------------------------------------------------------------------
// TXJRefrigeratedCounter

TXJRefrigeratedCounter::TXJRefrigeratedCounter(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJCustomRefrigerationEquipment(cBuildingSpace, "REFR", "counter")
{
    // Three levels in fixed order: low, medium, high. LoadVarList reads the prefixes C0_, C1_ and
    // C2_ into them by position.
    NewTemperatureLevel(rtlLow);
    NewTemperatureLevel(rtlMedium);
    NewTemperatureLevel(rtlHigh);
    // With the dehumidifier undefined, the counter's ExecuteSys disables dehumidification until a
    // DX or desiccant type is loaded.
    FTypeOfDehum = dhtUndefined;
}

void TXJRefrigeratedCounter::Vlist(TXJvarList& sl) { VlistSystem(sl); }

TXJCustomTemperatureLevel* TXJRefrigeratedCounter::NewTemperatureLevel(TXJTemperatureLevelType Type)
{
    auto level = XJCreate<TXJTemperatureLevelCounter>(FTemperatureLevels.get());
    // The raw pointer is taken before ownership moves into the list.
    TXJCustomTemperatureLevel* result = level.get();
    FTemperatureLevels->Add(std::move(level));
    result->SettypeOf(Type);
    result->SetTag(std::string(TemperatureLevelCodes[Type]));
    return result;
}

void TXJRefrigeratedCounter::LoadVarList(const plat::TStringList& sl)
{
    // Levels past COUNT keep their previous cabinets and values. A COUNT larger than the number of
    // levels is cut by LevelCount.
    const int n = LevelCount(sl, "COUNT", FTemperatureLevels->Count());
    for (int i = 0; i < n; ++i) {
        // One prefix per level: level 0 reads C0_NB, C0_T0, C0_L0 and so on.
        const std::string p = "C" + std::to_string(i) + "_";
        TXJCustomTemperatureLevel* level = FTemperatureLevels->Items(i);
        // A level read again starts afresh: a second reading does not add its cabinets twice.
        level->DisplayCabinets().Clear();
        // A negative NB makes the loop run zero times, so the level is left without cabinets.
        int m = VarInt(sl, p + "NB");
        if (m > MaxCabinetsPerLevel) {
            plat::DebugOutput(p + "NB=" + std::to_string(m) + " : ramené à " + std::to_string(MaxCabinetsPerLevel));
            m = MaxCabinetsPerLevel;
        }
        for (int j = 0; j < m; ++j) {
            const std::string k = std::to_string(j);
            // Each cabinet takes its type code, then L, V, E and A in NewCabinet's order of
            // length, ventilation, lighting and anti-fogging. The short NewCabinet form takes its
            // load from the project's constant for the type.
            level->NewCabinet(CabinetTypeOfCode(plat::Trim(sl.Values(p + "T" + k))), VarNumber(sl, p + "L" + k),
                              VarNumber(sl, p + "V" + k), VarNumber(sl, p + "E" + k), VarNumber(sl, p + "A" + k));
        }
        level->SetDefrosting(VarPick<TXJDefrostingType>(sl, p + "DEFR", 0));
        level->SetDefrostControl(VarPick<TXJDefrostingControlType>(sl, p + "DEFC", 1));
        level->SetEfficiency(VarNumber(sl, p + "EFF"));
        level->SetSubCooling(VarFlag(sl, p + "SUBC"));
        level->SetLightingRegulation(VarFlag(sl, p + "REGL"));
    }
    // The system-wide values come from the fixed C3_ keys, whatever COUNT is.
    FTypeOfCondenser = VarPick<TXJCondenserType>(sl, "C3_TCON", 1);
    FCondenserControl = VarPick<TXJRefrCondenserControlType>(sl, "C3_CCON", 1);
    FDischargePressureControl = VarPick<TXJDischargePressureControl>(sl, "C3_PREF", 1);
    FTypeOfDehum = VarPick<TXJDehumificatorType>(sl, "C3_DESH", 0);
    FHeatRecovery = VarPick<TXJHeatRecoveryType>(sl, "C3_RECU", 0);
    FAntiFogging = VarPick<TXJAntiFoggingControlType>(sl, "C3_ANTI", 0);
    // A blank recovery power gives 1.0 here, unlike the cold room's default of 0.
    FHeatRecoveryPower = VarNumber(sl, "C3_RECP", 1.0);
}

void TXJRefrigeratedCounter::ExecuteSys()
{
    // The base adjustments to the terminal heating come first.
    TXJCustomRefrigerationEquipment::ExecuteSys();
    TXJHvacCustomSystem* system = HvacSystem();
    if (!system) return;
    // A desiccant dehumidifier turns off the CO2 sensor of the outside-air system.
    if (FTypeOfDehum == dhtDesiccant) system->VentilationSystem().OutsideAirSystem().SetCO2Sensor(false);
    if (TXJHvacCustomCoolingSystem* cooling = system->CoolingSystem()) {
        // Dehumidification is on only for DX or desiccant. Its set point is then the library value
        // Tag+"DESH" at the dehumidifier's index.
        const bool enabled = FTypeOfDehum == dhtDx || FTypeOfDehum == dhtDesiccant;
        cooling->DehumidificationSystem().SetEnabled(enabled);
        if (enabled) cooling->DehumidificationSystem().SetSetPoint(Var(Tag() + "DESH", static_cast<int>(FTypeOfDehum)));
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJColdRoom

TXJColdRoom::TXJColdRoom(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJCustomRefrigerationEquipment(cBuildingSpace, "COLD", "coldroom")
{
    // Cold rooms have only low and medium levels. Each level's constructor adds its single
    // cabinet.
    NewTemperatureLevel(rtlLow);
    NewTemperatureLevel(rtlMedium);
}

void TXJColdRoom::Vlist(TXJvarList& sl) { VlistSystem(sl); }

TXJCustomTemperatureLevel* TXJColdRoom::NewTemperatureLevel(TXJTemperatureLevelType Type)
{
    auto level = XJCreate<TXJTemperatureLevelColdRoom>(FTemperatureLevels.get());
    TXJCustomTemperatureLevel* result = level.get();
    FTemperatureLevels->Add(std::move(level));
    result->SettypeOf(Type);
    result->SetTag(std::string(TemperatureLevelCodes[Type]));
    return result;
}

void TXJColdRoom::LoadVarList(const plat::TStringList& sl)
{
    // Cabinets are not cleared here: each cold-room level keeps the one cabinet its constructor
    // made, and the setters below recompute it.
    const int n = LevelCount(sl, "CROOM", FTemperatureLevels->Count());
    for (int i = 0; i < n; ++i) {
        const std::string p = "F" + std::to_string(i) + "_";
        // The static cast relies on TXJColdRoom creating only TXJTemperatureLevelColdRoom levels.
        auto* level = static_cast<TXJTemperatureLevelColdRoom*>(FTemperatureLevels->Items(i));
        // Each setter calls Recompute, so the cabinet holds values from all three inputs once the
        // third has been set.
        level->SetArea(VarNumber(sl, p + "AREA"));
        level->SetAreaLighting(VarNumber(sl, p + "LDEN"));
        level->SetAreaVentilation(VarNumber(sl, p + "VENT"));
        level->SetEfficiency(VarNumber(sl, p + "EFF"));
        level->SetDefrosting(VarPick<TXJDefrostingType>(sl, p + "DEFR", 0));
        level->SetDefrostControl(VarPick<TXJDefrostingControlType>(sl, p + "DEFC", 1));
        level->SetSubCooling(VarFlag(sl, p + "SUBC"));
        level->SetLightingRegulation(VarFlag(sl, p + "REGL"));
    }
    // Cold rooms read no condenser control, dehumidifier or anti-fogging control, so those members
    // keep their current values.
    FTypeOfCondenser = VarPick<TXJCondenserType>(sl, "F3_TCON", 1);
    FDischargePressureControl = VarPick<TXJDischargePressureControl>(sl, "F3_PREF", 1);
    FHeatRecovery = VarPick<TXJHeatRecoveryType>(sl, "F3_RECU", 0);
    FHeatRecoveryPower = VarNumber(sl, "F3_RECP", 0);
}

// ---------------------------------------------------------------------------------------------------------
// TXJTemperatureLevels

TXJTemperatureLevels::TXJTemperatureLevels(TXJCustomEquipment* cEquipment) : TXJTypedList("TL"), FEquipment(cEquipment)
{}

TXJCustomTemperatureLevel* TXJTemperatureLevels::LevelByNumber(int n) const
{
    // Numbers are 1-based. Numbers out of range, or 128 and above, give nullptr.
    return n >= 1 && n <= Count() && n < 128 ? Items(n - 1) : nullptr;
}

double TXJTemperatureLevels::GetTotalPower() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i) total += Items(i)->GetTotalPower();
    return total;
}

double TXJTemperatureLevels::GetTotalPowerCOP() const
{
    double total = 0;
    // Adds (COP+1) times the power of each level. For example, a level of 12000 with COP 2 adds
    // 36000.
    for (int i = 0; i < Count(); ++i) total += (Items(i)->GetCOP() + 1) * Items(i)->GetTotalPower();
    return total;
}

double TXJTemperatureLevels::GetCondenserFanPower() const
{
    // Converts the total power with the library constants RefrigerationBtuhPerTon and
    // CondenserKwPerTon.
    return GetTotalPower() / RefrigerationBtuhPerTon * CondenserKwPerTon;
}

double TXJTemperatureLevels::GetCondenserPumpPower() const { return 4 * GetCondenserFanPower(); }

bool TXJTemperatureLevels::GetHasHotGasDefrosting() const
{
    // True as soon as one level uses hot-gas defrost.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Defrosting() == rdftHotGas) return true;
    return false;
}

bool TXJTemperatureLevels::GetNeedFunction() const
{
    // The static cast assumes that the owner is refrigeration equipment. The result is false
    // without an owner or when anti-fogging is none.
    const auto* system = static_cast<const TXJCustomRefrigerationEquipment*>(FEquipment);
    return system && system->AntiFogging() != raftNone;
}

bool TXJTemperatureLevels::GetNeedLightingSchedule() const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->GetNeedLightingSchedule()) return true;
    return false;
}

void TXJTemperatureLevels::Execute()
{
    // The same loop that ExecuteSystem runs itself.
    for (int i = 0; i < Count(); ++i) Items(i)->Execute();
}

void TXJTemperatureLevels::Vlist(TXJvarList& sl)
{
    // The base list dump first, then a node with the list's own totals. DecLevel closes that node,
    // so the caller's nesting is restored.
    TXJObjectList::Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    sl.SetGoSort(true);
    sl.addFmt("NeedFunction", std::string(GetNeedFunction() ? "True" : "False"));
    sl.addFmt("NeedLightingSchedule", std::string(GetNeedLightingSchedule() ? "True" : "False"));
    sl.addFmt("HasHotGasDefrosting", std::string(GetHasHotGasDefrosting() ? "True" : "False"));
    WriteNumber(sl, "TotalPower", GetTotalPower());
    WriteNumber(sl, "TotalPowerCOP", GetTotalPowerCOP());
    WriteNumber(sl, "CondenserFanPower", GetCondenserFanPower());
    WriteNumber(sl, "CondenserPumpPower", GetCondenserPumpPower());
    sl.addFmt("Tag0", Tag0());
    sl.addFmt("Tag", Tag());
    sl.addFmt("Equipment", FEquipment ? FEquipment->TagLogic() : std::string());
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomTemperatureLevel

TXJCustomTemperatureLevel::TXJCustomTemperatureLevel(TXJTemperatureLevels* cTempLevels)
    : TXJObjectOfList(nullptr), FTempLevels(cTempLevels), FDisplayCabinets(XJCreate<TXJDisplayCabinets>(this))
{
    // The ambient temperature is read once at construction under the list's tag plus "T", or
    // "TL_T" without a list. It is -1 without a view.
    FAmbientTemperature = BuildingVar(cTempLevels ? cTempLevels->Tag() + "T" : std::string("TL_T"), 0);
}

TXJCustomTemperatureLevel::~TXJCustomTemperatureLevel() = default;

TXJCustomRefrigerationEquipment* TXJCustomTemperatureLevel::System() const
{
    // The static cast assumes that the list's equipment is refrigeration equipment. Without a list
    // the result is nullptr.
    return FTempLevels ? static_cast<TXJCustomRefrigerationEquipment*>(FTempLevels->Equipment()) : nullptr;
}

TXJDisplayCabinet* TXJCustomTemperatureLevel::NewCabinet(TXJDisplayCabinetType cType, double cLen, double cVen,
                                                         double cLig, double cAFo, double cLoad)
{
    // The new cabinet is owned by the list and gets a pointer back to it through SetCabinets.
    auto cabinet = XJCreate<TXJDisplayCabinet>(FDisplayCabinets.get());
    TXJDisplayCabinet* result = cabinet.get();
    FDisplayCabinets->Add(std::move(cabinet));
    result->SetCabinets(FDisplayCabinets.get());
    result->SetTypeOf(cType);
    result->SetLength(cLen);
    result->SetVentilation(cVen);
    result->SetLighting(cLig);
    result->SetAntiFogging(cAFo);
    result->SetLoad(cLoad);
    return result;
}

TXJDisplayCabinet* TXJCustomTemperatureLevel::NewCabinet(TXJDisplayCabinetType cType, double cLen, double cVen,
                                                         double cLig, double cAFo)
{
    // The short form walks system, space, building and project to take the project's zone-load
    // constant for the cabinet type. Any missing link gives a load of 0.
    const TXJCustomRefrigerationEquipment* system = System();
    const TXJCustomBuildingSpace* space = system ? system->BuildingSpace() : nullptr;
    const TXJCustomBuilding* building = space ? space->Building() : nullptr;
    const TXJProject* project = building ? building->Project() : nullptr;
    const double load = project ? project->GetDisplayCabinetConstant(cType, rktZoneLoad) : 0.0;
    return NewCabinet(cType, cLen, cVen, cLig, cAFo, load);
}

double TXJCustomTemperatureLevel::GetLoadValue() const
{
    double v = 0;
    // Sums over every cabinet, enabled or not. TXJDisplayCabinets' own sums skip disabled
    // cabinets, so what CabLoad gives for a disabled one makes the difference.
    for (int i = 0; i < FDisplayCabinets->Count(); ++i) v += FDisplayCabinets->Items(i)->CabLoad();
    return v;
}

double TXJCustomTemperatureLevel::GetLightingValue() const
{
    double v = 0;
    for (int i = 0; i < FDisplayCabinets->Count(); ++i) v += FDisplayCabinets->Items(i)->CabLighting();
    return v;
}

double TXJCustomTemperatureLevel::GetVentilationValue() const
{
    double v = 0;
    for (int i = 0; i < FDisplayCabinets->Count(); ++i) v += FDisplayCabinets->Items(i)->CabVentilation();
    return v;
}

double TXJCustomTemperatureLevel::GetAntiFoggingValue() const
{
    double v = 0;
    for (int i = 0; i < FDisplayCabinets->Count(); ++i) v += FDisplayCabinets->Items(i)->CabAntiFogging();
    return v;
}

double TXJCustomTemperatureLevel::GetAuxiliairyPower() const
{
    // Watts are summed, turned into kW and clamped to 0..100. For example, 800 W of lighting, 300
    // W of fans and 400 W of heaters give 1.5.
    const double kw = (GetLightingValue() + GetVentilationValue() + GetAntiFoggingValue()) / 1000;
    return std::max(0.0, std::min(100.0, kw));
}

double TXJCustomTemperatureLevel::GetTotalPower() const
{
    // Auxiliary kW converted with BtuhPerKwCooking, plus the cabinets' load. For example, 1.5 kW
    // adds 1.5*BtuhPerKwCooking.
    return GetAuxiliairyPower() * BtuhPerKwCooking + GetLoadValue();
}

double TXJCustomTemperatureLevel::GetTotalPowerW() const { return GetTotalPower() / RefrigerationBtuhPerW; }

double TXJCustomTemperatureLevel::GetEnergyEfficiencyRatio() const
{
    const TXJCustomRefrigerationEquipment* system = System();
    // The library factor for with or without subcooling. It is -1 without a system or view.
    const double v = system ? system->Var(system->Tag() + "SUBC", FSubCooling ? 1 : 0) : -1.0;
    const double eer = v * FEfficiency;
    // A non-positive product, such as efficiency 0 or a missing view, falls back to 1.
    return eer > 0 ? eer : 1;
}

double TXJCustomTemperatureLevel::GetCOP() const { return GetEnergyEfficiencyRatio() / EerPerCop; }

double TXJCustomTemperatureLevel::GetTotalPowerRecup() const
{
    // An efficiency of 0 gives 0 rather than dividing by zero.
    return FEfficiency == 0 ? 0 : GetTotalPower() * (EerPerCop / FEfficiency + 1);
}

double TXJCustomTemperatureLevel::GetCondenserFanPower() const
{
    const TXJCustomRefrigerationEquipment* system = System();
    // Uses only the capacity of the enabled cabinets, scaled by the system's ratio.
    return (system ? system->CondenserFanPowerRatio() : 0) * FDisplayCabinets->TotalCapacity();
}

double TXJCustomTemperatureLevel::GetDefrostRatio() const
{
    const double total = FTempLevels ? FTempLevels->GetTotalPower() : 0;
    // This level's share of the list's total power. The result is 0 when that total is 0.
    return total != 0 && GetEnergyEfficiencyRatio() != 0 ? GetTotalPower() / total : 0;
}

bool TXJCustomTemperatureLevel::DefrostWithTermination() const
{
    // Electrical and hot-gas defrost count as having a termination. This decides whether the
    // control keyword is written and whether cabinets get a defrost power.
    return FDefrosting == rdftElectrical || FDefrosting == rdftHotGas;
}

bool TXJCustomTemperatureLevel::GetHaveDefrost() const { return FDefrosting != rdftNone; }

bool TXJCustomTemperatureLevel::GetNeedLightingSchedule() const
{
    // A schedule is needed only when lighting regulation is on and some lighting exists.
    return FLightingRegulation && GetLightingValue() > 0;
}

double TXJCustomTemperatureLevel::GetNoLightingRatio() const
{
    const double aux = GetAuxiliairyPower();
    // 1 when there is no auxiliary power or no lighting schedule.
    if (!(aux > 0 && GetNeedLightingSchedule())) return 1;
    const double v = BuildingVar((FTempLevels ? FTempLevels->Tag() : std::string("TL_")) + "NLR", 0);
    // The library factor NLR times the non-lighting share of the auxiliary watts, capped at 1. For
    // example, 1.5 kW with 700 W of fans and heaters gives the factor times 0.467.
    return v * std::min(1.0, (GetVentilationValue() + GetAntiFoggingValue()) / (aux * 1000));
}

double TXJCustomTemperatureLevel::GetAntiFoggingRatio() const
{
    const double aux = GetAuxiliairyPower();
    // The anti-fogging share of the auxiliary watts, capped at 1. It is 1 without auxiliary power.
    return aux > 0 ? std::min(1.0, GetAntiFoggingValue() / (aux * 1000)) : 1;
}

double TXJCustomTemperatureLevel::GetEvapTemp() const
{
    // Indexed by RefNo, which is the level type, so each level reads its own entry of the line.
    return BuildingVar((FTempLevels ? FTempLevels->Tag() : std::string("TL_")) + "EVAP", RefNo());
}

double TXJCustomTemperatureLevel::GetDischargeTemp() const
{
    return BuildingVar((FTempLevels ? FTempLevels->Tag() : std::string("TL_")) + "COND", RefNo());
}

bool TXJCustomTemperatureLevel::GetHTrecUnit() const
{
    const TXJCustomRefrigerationEquipment* system = System();
    // False without a system or without recovery.
    if (!system || system->HeatRecovery() == rhrtNone) return false;
    // A custom recovery entered as 0 also counts as no recovery unit.
    return !(system->HeatRecovery() == rhrtCustomValue && system->HeatRecoveryPower() == 0);
}

std::string TXJCustomTemperatureLevel::Name() const
{
    const TXJCustomRefrigerationEquipment* system = System();
    // The system name, a dash and the level tag. Without a system the name starts with the dash.
    return (system ? system->Name() : std::string()) + "-" + Tag();
}

std::string TXJCustomTemperatureLevel::DefrostKeyword() const
{
    const TXJCustomRefrigerationEquipment* system = System();
    return std::string(
        DefrostTypeKeyword(system ? system->CalculationType() : ctUndefined, static_cast<int>(FDefrosting)));
}

std::string TXJCustomTemperatureLevel::DefrostControlKeyword() const
{
    const TXJCustomRefrigerationEquipment* system = System();
    // The global function is named with :: because this member hides it.
    return std::string(
        ::DefrostControlKeyword(system ? system->CalculationType() : ctUndefined, static_cast<int>(FDefrostControl)));
}

bool TXJCustomTemperatureLevel::GetEnabled() const { return FDisplayCabinets->GetEnabled(); }

void TXJCustomTemperatureLevel::VlistLevel(TXJvarList& sl)
{
    // Writes every flag as "True" or "False".
    auto flag = [&sl](const std::string& key, bool v) { sl.addFmt(key, std::string(v ? "True" : "False")); };
    flag("Enabled", GetEnabled());
    sl.addFmt("Tag", Tag());
    sl.addFmt("TypeOf", std::string(TemperatureLevelCodes[FtypeOf]));
    WriteNumber(sl, "AuxiliairyPower", GetAuxiliairyPower());
    WriteNumber(sl, "EnergyEfficiencyRatio", GetEnergyEfficiencyRatio());
    WriteNumber(sl, "NoLightingRatio", GetNoLightingRatio());
    WriteNumber(sl, "Load", GetLoadValue());
    WriteNumber(sl, "Lighting", GetLightingValue());
    WriteNumber(sl, "Ventilation", GetVentilationValue());
    WriteNumber(sl, "AntiFoggingValue", GetAntiFoggingValue());
    flag("NeedLightingSchedule", GetNeedLightingSchedule());
    WriteNumber(sl, "DefrostRatio", GetDefrostRatio());
    WriteNumber(sl, "TotalPower", GetTotalPower());
    WriteNumber(sl, "TotalPowerW", GetTotalPowerW());
    WriteNumber(sl, "TotalPowerRecup", GetTotalPowerRecup());
    sl.addFmt("Defrosting", DefrostKeyword());
    sl.addFmt("DefrostControl", DefrostControlKeyword());
    WriteNumber(sl, "Efficiency", FEfficiency);
    flag("SubCooling", FSubCooling);
    flag("LightingRegulation", FLightingRegulation);
    flag("HTrecUnit", GetHTrecUnit());
    WriteNumber(sl, "EvapTemp", GetEvapTemp());
    WriteNumber(sl, "DischargeTemp", GetDischargeTemp());
    sl.addFmt("RefNo", RefNo());
    sl.addFmt("Name", Name());
    flag("HaveDefrost", GetHaveDefrost());
    WriteNumber(sl, "AmbiantTemperature", FAmbientTemperature);
    WriteNumber(sl, "AntiFoggingRatio", GetAntiFoggingRatio());
    WriteNumber(sl, "COP", GetCOP());
    WriteNumber(sl, "CondenserFanPower", GetCondenserFanPower());
    flag("DefrostWithTermination", DefrostWithTermination());
    // Shared by both level classes. Sorting is turned off before the cabinet list is appended
    // beneath.
    sl.SetGoSort(false);
    FDisplayCabinets->Vlist(sl);
}

void TXJCustomTemperatureLevel::Vlist(TXJvarList& sl)
{
    // Opens a node titled by the level type. Nothing in this method closes it.
    sl.AddNodeAndTitle(std::string(TemperatureLevelCodes[FtypeOf]));
    sl.SetGoSort(true);
    VlistLevel(sl);
}

void TXJCustomTemperatureLevel::Execute()
{
    // Writes under plain keys, the list's tag, the suffix "_"+level tag and the cabinet list's
    // tag. The enabled cabinets come last.
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const TXJCustomRefrigerationEquipment* system = System();
    const std::string tl = FTempLevels ? FTempLevels->Tag() : std::string("TL_");
    const std::string refr = FDisplayCabinets->Tag();
    const std::string sfx = "_" + Tag();
    const std::string name = Name();
    input.addValue("defrost", GetHaveDefrost());
    // A thermostatic control counts only when defrost has a termination.
    input.addValue("ctlther", FDefrostControl == rdfcThermostatic && DefrostWithTermination());
    input.addText(tl + "NAME", CleanEngineText(name));
    input.addText(tl + "NAMECR", CleanEngineText(name + "-CR"));
    input.addText(tl + "WCIN", CleanEngineText(name + "-CR Inlet Node"));
    input.addText(tl + "WCOUT", CleanEngineText(name + "-CR Outlet Node"));
    input.addValue(tl + "COP", GetCOP());
    input.addValue(tl + "DCFP", GetCondenserFanPower());
    // The load is written negated and floored at -99999999.
    input.addValue("PUI" + sfx, std::max(-GetLoadValue(), -99999999.0));
    input.addValue("KW" + sfx, GetAuxiliairyPower());
    const std::string defrost = DefrostKeyword();
    const std::string control = DefrostControlKeyword();
    input.addText("DEF" + sfx, defrost);
    input.addText("CTL" + sfx, control);
    input.addValue("EER" + sfx, GetEnergyEfficiencyRatio());
    input.addText("REC" + sfx, GetHTrecUnit() ? "YES" : "NO");
    input.addValue("TEVAP" + sfx, GetEvapTemp(), 1);
    input.addValue("TCOND" + sfx, GetDischargeTemp(), 1);
    input.addValue("ASW" + sfx, GetAntiFoggingValue() / 1000);
    input.addValue(refr + "TEVAP", GetEvapTemp());
    input.addValue(refr + "TCOND", GetDischargeTemp());
    input.addValue(refr + "TAMB", FAmbientTemperature);
    // With a termination, the defrost and control keywords are joined with no separator. Otherwise
    // only the defrost keyword is written.
    input.addText(refr + "DEFTYP", DefrostWithTermination() ? defrost + control : defrost);
    const int anti = system ? static_cast<int>(system->AntiFogging()) : 0;
    // Three texts from the library at the index of the anti-fogging control. They are empty
    // without a system.
    for (const char* word : {"HUMD", "CTRL", "HUM0"})
        input.addText(refr + word, system ? system->VarText(refr + word, anti) : std::string());
    // A disabled level still writes its own values but no cabinet sections.
    if (GetEnabled()) FDisplayCabinets->Execute();
}

// RefNo equals the type ordinal, so library lookups follow the type and not the position in the
// list.
std::int32_t TXJCustomTemperatureLevel::GetRefNo() const { return static_cast<std::int32_t>(FtypeOf); }

// ---------------------------------------------------------------------------------------------------------
// TXJTemperatureLevelCounter

TXJTemperatureLevelCounter::TXJTemperatureLevelCounter(TXJTemperatureLevels* cTempLevels)
    : TXJCustomTemperatureLevel(cTempLevels)
{}

void TXJTemperatureLevelCounter::Vlist(TXJvarList& sl) { TXJCustomTemperatureLevel::Vlist(sl); }

// ---------------------------------------------------------------------------------------------------------
// TXJTemperatureLevelColdRoom

TXJTemperatureLevelColdRoom::TXJTemperatureLevelColdRoom(TXJTemperatureLevels* cTempLevels)
    : TXJCustomTemperatureLevel(cTempLevels)
{
    const TXJCustomRefrigerationEquipment* system = System();
    const bool doe = system && system->IsDoe();
    // Each cold-room level gets exactly one cabinet: length FeetPerMetre on DOE, 1 otherwise. A
    // positive length keeps it enabled, and Recompute fills its load, ventilation and lighting.
    NewCabinet(rdtUndefined, doe ? FeetPerMetre : 1.0, 0, 0, 0, 0);
    // An area of 0 keeps the level disabled until SetArea gives a positive value.
    Farea = 0;
    FAreaLighting = 0;
    FAreaVentilation = 0;
}

void TXJTemperatureLevelColdRoom::Recompute()
{
    const TXJCustomRefrigerationEquipment* system = System();
    // Does nothing without a system or a cabinet, e.g. during construction before the cabinet
    // exists.
    if (!system || FDisplayCabinets->Count() == 0) return;
    const TXJvarFile* view = SimulationGlobals().BuildingView.Get();
    const std::string line = system->VarLine(system->Tag2() + "0");
    const int t = static_cast<int>(FtypeOf);
    // Reads the coefficient pair at positions 2t+1 and 2t of the system's Tag2+"0" line. Both are
    // -1 without a view.
    const double a = view ? view->GetVarFL(line, t * 2 + 1) : -1.0;
    const double c = view ? view->GetVarFL(line, t * 2) : -1.0;
    const double f = system->IsDoe() ? MetresPerFoot : 1.0;
    TXJDisplayCabinet* cabinet = FDisplayCabinets->Items(0);
    // The load is (sqrt(area)*a + c*area)*f. For example, area 100, a 50, c 10 and f 1 give
    // 10*50+1000 = 1500.
    cabinet->SetLoad((std::sqrt(Farea) * a + c * Farea) * f);
    // Ventilation and lighting are densities per area, multiplied by the area and the DOE factor.
    cabinet->SetVentilation(f * FAreaVentilation * Farea);
    cabinet->SetLighting(f * FAreaLighting * Farea);
}

void TXJTemperatureLevelColdRoom::SetArea(double Value)
{
    Farea = Value;
    Recompute();
}

void TXJTemperatureLevelColdRoom::SetAreaLighting(double Value)
{
    FAreaLighting = Value;
    Recompute();
}

void TXJTemperatureLevelColdRoom::SetAreaVentilation(double Value)
{
    FAreaVentilation = Value;
    Recompute();
}

// The area enables the level, not its cabinet.
bool TXJTemperatureLevelColdRoom::GetEnabled() const { return Farea > 0; }

void TXJTemperatureLevelColdRoom::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(std::string(TemperatureLevelCodes[FtypeOf]));
    sl.SetGoSort(true);
    // The three area inputs come before the shared level values.
    WriteNumber(sl, "Area", Farea);
    WriteNumber(sl, "AreaLighting", FAreaLighting);
    WriteNumber(sl, "AreaVentilation", FAreaVentilation);
    VlistLevel(sl);
}

// ---------------------------------------------------------------------------------------------------------
// TXJDisplayCabinets

TXJDisplayCabinets::TXJDisplayCabinets(TXJCustomTemperatureLevel* cTempLevel)
    : TXJTypedList("REFR"), FTempLevel(cTempLevel)
{}

namespace {

template <class F>
double SumEnabled(const TXJDisplayCabinets& list, F value)
{
    // Sums only the enabled cabinets, i.e. those with a positive length.
    double v = 0;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Items(i)->GetEnabled()) v += value(*list.Items(i));
    return v;
}

}   // namespace

double TXJDisplayCabinets::Load() const
{
    return SumEnabled(*this, [](const TXJDisplayCabinet& c) { return c.Load(); });
}

double TXJDisplayCabinets::LoadW() const
{
    return SumEnabled(*this, [](const TXJDisplayCabinet& c) { return c.LoadW(); });
}

double TXJDisplayCabinets::Ventilation() const
{
    return SumEnabled(*this, [](const TXJDisplayCabinet& c) { return c.Ventilation(); });
}

double TXJDisplayCabinets::Lighting() const
{
    return SumEnabled(*this, [](const TXJDisplayCabinet& c) { return c.Lighting(); });
}

double TXJDisplayCabinets::AntiFogging() const
{
    return SumEnabled(*this, [](const TXJDisplayCabinet& c) { return c.AntiFogging(); });
}

double TXJDisplayCabinets::TotalCapacity() const
{
    // The level's condenser fan power uses this.
    return SumEnabled(*this, [](const TXJDisplayCabinet& c) { return c.TotalCapacity(); });
}

void TXJDisplayCabinets::Execute()
{
    // The base execution runs first. The sections below are written only when at least one cabinet
    // is enabled.
    TXJObjectList::Execute();
    std::vector<TXJDisplayCabinet*> enabled;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->GetEnabled()) enabled.push_back(Items(i));
    if (enabled.empty()) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.AddSection(Tag0() + ".1");
    const int n = static_cast<int>(enabled.size());
    // One .2 section per enabled cabinet, numbered from 1. The separator is "," except ";" after
    // the last, so three cabinets give ",", "," and ";".
    for (int i = 1; i <= n; ++i) {
        input.addValue("NO", i);
        input.addText(Tag() + "NAME", CleanEngineText(enabled[static_cast<std::size_t>(i - 1)]->Name()));
        input.addText("SEP", i < n ? "," : ";");
        input.AddSection(Tag0() + ".2");
    }
    // The closing .3 section follows the last cabinet.
    input.AddSection(Tag0() + ".3");
}

void TXJDisplayCabinets::Vlist(TXJvarList& sl)
{
    TXJObjectList::Vlist(sl);
    // Same layout as the level list's totals: items, then a node closed again by DecLevel.
    sl.AddNodeAndTitle("*Total*");
    sl.SetGoSort(true);
    sl.addFmt("Tag", Tag());
    WriteNumber(sl, "Load", Load());
    WriteNumber(sl, "LoadW", LoadW());
    WriteNumber(sl, "Ventilation", Ventilation());
    WriteNumber(sl, "Lighting", Lighting());
    WriteNumber(sl, "AntiFogging", AntiFogging());
    WriteNumber(sl, "TotalCapacity", TotalCapacity());
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------------------------------------
// TXJDisplayCabinet

TXJDisplayCabinet::TXJDisplayCabinet(TXJDisplayCabinets* cCabinets) : TXJObjectOfList(nullptr), FCabinets(cCabinets) {}

// Length is the enabled switch: 0 or negative disables the cabinet in every sum and execution.
bool TXJDisplayCabinet::GetEnabled() const { return FLength > 0; }

std::string TXJDisplayCabinet::GetTag() const { return std::string(DisplayCabinetCodes[FTypeOf]); }

double TXJDisplayCabinet::LoadW() const { return FLoad / RefrigerationBtuhPerW; }

// LoadW plus the three electrical values.
double TXJDisplayCabinet::TotalCapacity() const { return LoadW() + FVentilation + FLighting + FAntiFogging; }

double TXJDisplayCabinet::DefrostPower() const
{
    const TXJCustomTemperatureLevel* level = FCabinets ? FCabinets->TempLevel() : nullptr;
    const TXJCustomRefrigerationEquipment* system = level ? level->System() : nullptr;
    // 0 without a level, a system or a defrost with termination.
    if (!level || !system || !level->DefrostWithTermination()) return 0;
    // Anti-fogging is left out: the ratio applies to LoadW plus ventilation plus lighting.
    return (LoadW() + FVentilation + FLighting) * system->DefrostPowerRatio();
}

std::string TXJDisplayCabinet::AntiFoggingHeaterPower() const
{
    const TXJCustomTemperatureLevel* level = FCabinets ? FCabinets->TempLevel() : nullptr;
    const TXJCustomRefrigerationEquipment* system = level ? level->System() : nullptr;
    // The 50% control gives half the anti-fogging value as formatted text, proportional gives "0",
    // and any other control or no system gives empty text.
    switch (system ? system->AntiFogging() : raftNone) {
    case raft50pc: return FormatFloatFile(15, 2, false, FAntiFogging * 0.5);
    case raftProportional: return "0";
    default: return std::string();
    }
}

std::string TXJDisplayCabinet::LightingSchedule() const
{
    const TXJCustomTemperatureLevel* level = FCabinets ? FCabinets->TempLevel() : nullptr;
    // A lit cabinet on a regulated level uses "SY-"+level tag+system code, the name that
    // ExecuteSchedules saves for that level. All other cabinets use SY-ON.
    if (FLighting > 0 && level && level->LightingRegulation()) {
        const TXJCustomRefrigerationEquipment* system = level->System();
        const TXJHvacCustomSystem* hvac = system ? system->HvacSystem() : nullptr;
        return "SY-" + level->Tag() + IntToCodeStr(hvac ? hvac->RefNo() : 0, 2, false);
    }
    return "SY-ON";
}

std::string TXJDisplayCabinet::Name() const
{
    const TXJCustomTemperatureLevel* level = FCabinets ? FCabinets->TempLevel() : nullptr;
    // The level name, a dash and the cabinet type code. Without a level it starts with the dash.
    return (level ? level->Name() : std::string()) + "-" + GetTag();
}

void TXJDisplayCabinet::Vlist(TXJvarList& sl)
{
    // The node is titled by the cabinet's full name.
    TXJObject::Vlist(sl, Name());
    sl.addFmt("TypeOf", GetTag());
    WriteNumber(sl, "Length", FLength);
    WriteNumber(sl, "Ventilation", FVentilation);
    WriteNumber(sl, "Lighting", FLighting);
    WriteNumber(sl, "AntiFogging", FAntiFogging);
    sl.addFmt("AntiFoggingHeaterPower", AntiFoggingHeaterPower());
    WriteNumber(sl, "Load", FLoad);
    WriteNumber(sl, "LoadW", LoadW());
    WriteNumber(sl, "TotalCapacity", TotalCapacity());
    WriteNumber(sl, "CabLoad", CabLoad());
    WriteNumber(sl, "CabLoadW", CabLoadW());
    WriteNumber(sl, "CabVentilation", CabVentilation());
    WriteNumber(sl, "CabLighting", CabLighting());
    WriteNumber(sl, "CabAntiFogging", CabAntiFogging());
    WriteNumber(sl, "CabTotalCapacity", CabTotalCapacity());
    sl.addFmt("LigthingSchedule", LightingSchedule());
    sl.addFmt("Name", Name());
    WriteNumber(sl, "DefrostPower", DefrostPower());
    sl.SetGoSort(false);
}

void TXJDisplayCabinet::Execute()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    // Defaults to REFR_ and REFR when there is no list.
    const std::string tag = FCabinets ? FCabinets->Tag() : std::string("REFR_");
    const std::string tag0 = FCabinets ? FCabinets->Tag0() : std::string("REFR");
    input.addText(tag + "NAME", CleanEngineText(Name()));
    input.addText("SY_" + tag0, LightingSchedule());
    input.addValue(tag + "LEN", FLength);
    input.addValue(tag + "VEN", FVentilation);
    input.addValue(tag + "LIT", FLighting);
    input.addValue(tag + "LOAD", FLoad);
    input.addValue(tag + "LOADW", LoadW());
    input.addValue(tag + "ASW", FAntiFogging);
    input.addText(tag + "HEAT", AntiFoggingHeaterPower());
    input.addValue(tag + "TOTAL", TotalCapacity());
    input.addValue(tag + "CDP", DefrostPower());
    // Each cabinet's values end with the .0 section of the list's base tag.
    input.AddSection(tag0 + ".0");
}
