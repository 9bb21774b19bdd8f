/*
 * Builds the building's water loops and writes their fields into the engine input being assembled.
 * TXJWaterLoops creates one loop per type, in a fixed order. InitVar loads each loop's library
 * defaults from the plant-assignment view, and Execute and Vlist later read those fields back.
 * Execute writes logic flags, names, pump data and temperatures, each under a key built from the
 * loop's tag, and does nothing while no input exists. Subclasses for hot, chilled, heat-pump,
 * domestic and cooled water change the heat rejection in use, the head pressure, the enabled test
 * and which supply limit the supply temperature overwrites. Enabled state is worked out from the
 * building on each call and never stored.
 */
#include "XJ.EE.Sim.Basics.WaterLoops.h"

#include <algorithm>
#include <cmath>

#include "TXJCustomBuilding.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.Views.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Links.h"

namespace {

// The engine input being built; none outside a calculation.
TXJInputFile* Input() { return SimulationGlobals().TemplateLibrary.Get(); }

// The pump head of a loop served over an area: the larger of the peripheral and central terms, capped.
double AreaHead(double Area0, double Factor0, double Area1, double Factor1, double DeltaP, double MaxHead)
{
    // Negative areas are clamped to zero so the square root stays defined. Example: Area0=400,
    // Factor0=0.5, DeltaP=2 gives a peripheral head of 20. Area1=100, Factor1=2 gives a central
    // head of 40. The larger, 40, is then capped by MaxHead=30, so the result is 30.
    const double peripheral = std::sqrt(std::max(Area0, 0.0)) * Factor0 * DeltaP;
    const double central = std::sqrt(std::max(Area1, 0.0)) * Factor1 * DeltaP;
    return std::min(std::max(peripheral, central), MaxHead);
}

// "Key[index]".
std::string Indexed(const std::string& Key, const std::string& Index) { return Key + "[" + Index + "]"; }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJCustomWaterLoop

TXJCustomWaterLoop::TXJCustomWaterLoop(TXJWaterLoopType cTypeOf, TXJEnergyTransfertMode cMode,
                                       TXJCustomBuilding* cBuilding)
    : TXJObjectOfList(nullptr), FTypeOf(cTypeOf), FBuilding(cBuilding), Fmode(cMode)
{
    // The short code of the type seeds the tags. Names, title, tag suffix and pump tag are all
    // built from the first tag, so InitTags must run first.
    InitTags(std::string(WaterLoopTypeShortCodes[cTypeOf]), true);
    SetObjectTitle(GetTag0() + " - " + std::string(WaterLoopTypeNames(cTypeOf)));
    const std::string tag0 = GetTag0();
    FName = tag0 + "-LOOP";
    FPumpName = tag0 + "-PUMP";
    // FTag1 is the last character of the first tag. The empty check keeps substr from starting at
    // size()-1 when the tag is empty.
    FTag1 = tag0.empty() ? std::string() : tag0.substr(tag0.size() - 1);
    FPumpTag = GetTag() + "POMPE_";
}

std::string TXJCustomWaterLoop::TypeTag() const { return std::string(WaterLoopTypeCodes[FTypeOf]); }

// Pump control follows the variable-speed-drive flag alone: variable when set, constant otherwise.
TXJWaterPumpControlType TXJCustomWaterLoop::GetPumpControl() const
{
    return GetVariableSpeedDrive() ? wpcVariable : wpcConstant;
}

std::string TXJCustomWaterLoop::GetPumpTypeTag() const
{
    return std::string(PumpTypeKeyword(XJBuildingCalculationType(FBuilding), GetPumpControl()));
}

std::string TXJCustomWaterLoop::GetFlowControlTag() const
{
    return std::string(LoopFlowKeyword(XJBuildingCalculationType(FBuilding), FTypeOf, GetPumpControl()));
}

std::string TXJCustomWaterLoop::GetPumpStartingModeTag() const
{
    return std::string(PumpStartStopKeyword(XJBuildingCalculationType(FBuilding), FPumpStartingMode));
}

std::string TXJCustomWaterLoop::GetSupplyResetTag() const
{
    return std::string(LoopResetKeyword(XJBuildingCalculationType(FBuilding), GetSupplyReset()));
}

std::string TXJCustomWaterLoop::GetValveTag() const
{
    // at() throws std::out_of_range for a valve type past the end of the keyword list, instead of
    // reading beyond it.
    return std::string(LoopValveKeywords.at(static_cast<std::size_t>(GetValveType())));
}

double TXJCustomWaterLoop::GetPumpMinSpeed() const
{
    // The library holds the minimum speed by index: 1 for a variable-speed drive, 0 for a constant
    // one.
    return XJViewF(XJPlantAssignmentView(), GetTag() + "POMPE_MIN_SPEED", GetVariableSpeedDrive() ? 1 : 0);
}

double TXJCustomWaterLoop::GetSystemsArea(int i) const
{
    // With no building, or an index outside lutPeripheral..lutBoth, the area is 0. Every head
    // built on it then drops to 0 as well.
    if (!FBuilding || i < lutPeripheral || i > lutBoth) return 0;
    return FBuilding->HvacSystems().AreaServedByLoop(FTypeOf, static_cast<TXJLoopUtilizationType>(i));
}

TXJCustomHeatRejection* TXJCustomWaterLoop::GetHeatRejection() const
{
    // When both flags hold, the cooling tower wins over the ground exchange.
    if (GetUseCoolingTower()) return GetCoolingTower();
    if (GetUseGeothermalExchange()) return GetGeoThermalExchange();
    return nullptr;
}

bool TXJCustomWaterLoop::GetIsValid() const { return Enabled(); }

bool TXJCustomWaterLoop::GetVariableSpeedDrive() const { return FVariableSpeedDrive; }

bool TXJCustomWaterLoop::GetTempReset() const { return FTempReset; }

// The base loop uses neither heat rejection. The chilled, heat-pump and cooled loops override both
// flags.
bool TXJCustomWaterLoop::GetUseGeothermalExchange() const { return false; }

bool TXJCustomWaterLoop::GetUseCoolingTower() const { return false; }

double TXJCustomWaterLoop::GetAutoSizedCapacity() const
{
    return FBuilding ? FBuilding->GetSimulatedLoopRatedValue(FTypeOf, Fmode) : 0;
}

double TXJCustomWaterLoop::GetHeadPressure() const { return 0; }

TXJCoolingTower* TXJCustomWaterLoop::GetCoolingTower() const
{
    const TXJCustomPlant* plant = XJBuildingPlant(FBuilding);
    return plant ? plant->GetCoolingTower() : nullptr;
}

TXJGeothermalExchange* TXJCustomWaterLoop::GetGeoThermalExchange() const
{
    const TXJCustomPlant* plant = XJBuildingPlant(FBuilding);
    return plant ? plant->GetGeoThermalExchange() : nullptr;
}

double TXJCustomWaterLoop::GetSimulatedPumpFlowRate() const
{
    const TXJCustomPlant* plant = XJBuildingPlant(FBuilding);
    return plant ? plant->GetSimulatedLoopPumpRatedFlowRate(FTypeOf) : 0;
}

// Each flag is ANDed with Enabled, so a loop that is not in use writes false for every logic
// field.
void TXJCustomWaterLoop::AddLogic()
{
    TXJInputFile* input = Input();
    if (!input) return;
    const bool enabled = Enabled();
    const std::string logic = GetTagLogic();
    input->addValue(logic + "loop", enabled);
    input->addValue(logic + "geo", enabled && GetUseGeothermalExchange());
    input->addValue(logic + "twr", enabled && GetUseCoolingTower());
    // the heat-pump loop's boiler runs with a tower
    input->addValue(logic + "boiler", enabled && GetUseCoolingTower());
}

void TXJCustomWaterLoop::InitVar()
{
    const TXJvarFile* v = XJPlantAssignmentView();
    const std::string t = GetTag();
    FDeltaP = XJViewF(v, t + "DELTA_P");
    FDeltaTlim = XJViewF(v, t + "DELTA_TLIM");
    // Two maximum heads and six adjustment factors are read by index. Vlist lists them by the
    // sizes of their arrays.
    for (int i = 0; i < 2; ++i) FMaxHead[static_cast<std::size_t>(i)] = XJViewF(v, t + "MAXH", i);
    for (int i = 0; i < 6; ++i) FAjustmentFactor[static_cast<std::size_t>(i)] = XJViewF(v, t + "FAC_AJUST", i);
    FImpellerEfficiency = XJViewF(v, t + "POMPE_IEFF");
    FDeltaT = XJViewF(v, t + "DT");
    FPumpStartingMode = XJViewPumpControl(v, t + "POMPE_CTRL");
    // set points, design temperatures, then the minimum and the maximum
    for (int i = 0; i < 2; ++i) {
        // The library variable T packs six values. Indices 0-1 are the set points, 2-3 the design
        // temperatures and 4-5 the minimum and maximum limits. Within each pair, index m follows
        // the order of EnergyTransferModeCodes.
        FTsetPt[static_cast<std::size_t>(i)] = XJViewF(v, t + "T", i);
        FTdesign[static_cast<std::size_t>(i)] = XJViewF(v, t + "T", 2 + i);
        FTlimit[static_cast<std::size_t>(i)] = XJViewF(v, t + "T", 4 + i);
    }
    FTemperature = XJViewF(v, t + "T_ALIM");
    // The motor efficiency comes from the building's default rather than from the view.
    FMotorEfficiency = XJBuildingDefaultMotorEfficiency(FBuilding);
}

// The loops that keep this empty step (the base, heat-pump, domestic and cooled loops) write the
// library's design and set points unchanged.
void TXJCustomWaterLoop::ExecuteTalim()
{
    // nothing here
}

bool TXJCustomWaterLoop::GetEnabled() const
{
    // Never stored: the loop is in use while the building's systems or spaces use its type.
    return XJBuildingIsLoopUsed(FBuilding, FTypeOf);
}

// The listing shows derived values through their getters, such as head, validity, tags and areas,
// so it reflects the building's state at listing time.
void TXJCustomWaterLoop::Vlist(TXJvarList& sl)
{
    TXJObjectOfList::Vlist(sl);
    sl.addFmt("Tag", GetTag());
    sl.addFmt("Tag1", FTag1);
    sl.addFmt("TagLogic", GetTagLogic());
    sl.addFmt("PumpTag", FPumpTag);
    sl.addFmt("TypeOf", static_cast<int>(FTypeOf), "[]");
    sl.addFmt("DeltaP", FDeltaP, 4, 15);
    sl.addFmt("DeltaTlim", FDeltaTlim, 4, 15);
    sl.addFmt("HeadPressure", GetHeadPressure(), 4, 15);
    sl.addFmt("SupplyReset", GetSupplyReset(), "[]");
    sl.addFmt("SupplyResetTag", GetSupplyResetTag());
    sl.addFmt("PumpStartingMode", static_cast<int>(FPumpStartingMode), "[]");
    sl.addFmt("Temperature", FTemperature, 4, 15);
    sl.addFmt("ImpellerEfficiency", FImpellerEfficiency, 4, 15);
    sl.addFmt("PumpMinSpeed", GetPumpMinSpeed(), 4, 15);
    sl.addFmt("PumpFlowAutoSized", TXJBool(GetPumpFlowAutoSized()), "", "");
    sl.addFmt("PumpFlow", FPumpFlow, 4, 15);
    sl.addFmt("VariableSpeedDrive", TXJBool(GetVariableSpeedDrive()), "", "");
    sl.addFmt("TempReset", TXJBool(GetTempReset()), "", "");
    sl.addFmt("MotorEfficiency", FMotorEfficiency, 4, 15);
    sl.addFmt("Name", FName);
    sl.addFmt("ValveType", GetValveType(), "[]");
    sl.addFmt("DeltaT", FDeltaT, 4, 15);
    sl.addFmt("TypeTag", TypeTag());
    sl.addFmt("ValveTag", GetValveTag());
    sl.addFmt("IdTag", IdTag());
    sl.addFmt("PumpName", FPumpName);
    sl.addFmt("PumpVariable", TXJBool(GetPumpVariable()), "", "");
    sl.addFmt("WaterPumpControlTag", GetPumpTypeTag());
    sl.addFmt("WaterPumpFlowTag", GetFlowControlTag());
    sl.addFmt("PumpStartingModeTag", GetPumpStartingModeTag());
    sl.addFmt("IsValid", TXJBool(GetIsValid()), "", "");
    sl.addFmt("UseGeothermalExchange", TXJBool(GetUseGeothermalExchange()), "", "");
    sl.addFmt("UseCoolingTower", TXJBool(GetUseCoolingTower()), "", "");
    sl.addFmt("Mode", std::string(EnergyTransferModeCodes[Fmode]));
    sl.addFmt("AutoSizedCapacity", GetAutoSizedCapacity(), 4, 15);
    sl.addFmt("SimulatedPumpFlowRate", GetSimulatedPumpFlowRate(), 6, 15);
    for (std::size_t i = 0; i < FMaxHead.size(); ++i)
        sl.addFmt(Indexed("MaxHead", std::to_string(i)), FMaxHead[i], 4, 15);
    for (std::size_t i = 0; i < FAjustmentFactor.size(); ++i)
        sl.addFmt(Indexed("AjustmentFactor", std::to_string(i)), FAjustmentFactor[i], 4, 15);
    for (std::size_t m = 0; m < 2; ++m) {
        const std::string code(EnergyTransferModeCodes[m]);
        sl.addFmt(Indexed("Tdesign", code), FTdesign[m], 4, 15);
        sl.addFmt(Indexed("TsetPt", code), FTsetPt[m], 4, 15);
    }
    for (std::size_t i = 0; i < FTlimit.size(); ++i)
        sl.addFmt(Indexed("WaterPumpControlTag", std::string(LoopLimitCodes[i])), FTlimit[i], 4, 15);
    for (int u = lutPeripheral; u <= lutBoth; ++u)
        sl.addFmt(Indexed("SystemsArea", std::string(LoopUtilizationNames(static_cast<std::size_t>(u)))),
                  GetSystemsArea(u), 4, 15);
    // Sorting is turned off before the nested tower or ground listings are appended. Each is
    // listed only when in use and found, and is followed by one DecLevel.
    sl.SetGoSort(false);
    if (GetUseCoolingTower())
        if (TXJCoolingTower* tower = GetCoolingTower()) {
            tower->Vlist(sl);
            sl.DecLevel(1);
        }
    if (GetUseGeothermalExchange())
        if (TXJGeothermalExchange* ground = GetGeoThermalExchange()) {
            ground->Vlist(sl);
            sl.DecLevel(1);
        }
}

// AddLogic runs first, then the text fields. The unprefixed TAGP, TAL and TAG are rewritten by
// every loop, so the last loop to execute holds them. The copies prefixed by the loop tag stay
// distinct for each loop.
void TXJCustomWaterLoop::Execute()
{
    TXJInputFile* input = Input();
    if (!input) return;
    AddLogic();
    const std::string tag = GetTag();
    const std::string logic = GetTagLogic();
    input->addText("TAGP", FPumpTag);
    input->addText("TAL", logic);
    input->addText("TAG", tag);
    input->addText(tag + "TAGP", FPumpTag);
    input->addText(tag + "TAG", tag);

    input->addValue(logic + "havePump", FHavePump);
    input->addValue(logic + "pumpvar", GetPumpVariable());
    input->addValue(logic + "treset", GetTempReset());

    input->addText(tag + "NAME", FName);
    input->addText(tag + "TYPE", TypeTag());
    input->addText(tag + "ID", IdTag());

    // The pump fields are keyed by FPumpTag, the loop tag followed by POMPE_. They are written
    // even when the loop has no pump.
    input->addText(FPumpTag + "NAME", FPumpName);
    input->addValue(FPumpTag + "IEFF", FImpellerEfficiency);
    input->addValue(FPumpTag + "MEFF", FMotorEfficiency);
    input->addValue(FPumpTag + "MIN_SPEED", GetPumpMinSpeed());
    input->addValue(FPumpTag + "PRES", GetHeadPressure(), 3);
    input->addValue(FPumpTag + "GPM", FPumpFlow);
    input->addText(FPumpTag + "CAP_CTRL", GetPumpTypeTag());
    input->addText(FPumpTag + "FLO_CTRL", GetFlowControlTag());
    input->addText(FPumpTag + "CTRL", GetPumpStartingModeTag());

    input->addText(tag + "RESET", GetSupplyResetTag());
    input->addText(tag + "VALVE", GetValveTag());
    input->addValue(tag + "T_ALIM", FTemperature);
    input->addValue(tag + "DT", FDeltaT);
    for (std::size_t i = 0; i < FTlimit.size(); ++i)
        input->addValue(tag + "T" + std::string(LoopLimitCodes[i]), FTlimit[i]);
    for (std::size_t m = 0; m < 2; ++m) {
        const std::string code = tag + std::string(EnergyTransferModeCodes[m]);
        input->addValue(code + "_DESIGN", FTdesign[m]);
        input->addValue(code + "_SET", FTsetPt[m]);
    }
    // ExecuteTalim runs after the library's design and set points are written. A later value under
    // the same key holds, so an override here replaces them with the supply temperature.
    ExecuteTalim();
    // The PUMP section is added only for loops with a pump; the domestic-hot-water loop clears
    // FHavePump. The LOOP section is always added.
    if (FHavePump) input->AddSection("PUMP");
    input->AddSection("LOOP");
}

// Limit indexes LoopLimitCodes through at(), so an index out of range throws. Following InitVar's
// order, 0 is the minimum limit and 1 the maximum.
void TXJCustomWaterLoop::WriteSupplyTemperature(int Limit)
{
    TXJInputFile* input = Input();
    if (!input) return;
    // The supply temperature replaces the library's design and set points and one limit.
    const std::string tag = GetTag();
    for (std::size_t m = 0; m < 2; ++m) {
        const std::string code = tag + std::string(EnergyTransferModeCodes[m]);
        input->addValue(code + "_DESIGN", FTemperature);
        input->addValue(code + "_SET", FTemperature);
    }
    input->addValue(tag + "T" + std::string(LoopLimitCodes.at(static_cast<std::size_t>(Limit))), FTemperature);
}

// ---------------------------------------------------------------------------------------------------------
// TXJHotWaterLoop

TXJHotWaterLoop::TXJHotWaterLoop(TXJWaterLoopType cTypeOf, TXJCustomBuilding* cBuilding)
    : TXJCustomWaterLoop(cTypeOf, etmHeating, cBuilding)
{}

// Returns null when the building has no plant.
TXJBoilers* TXJHotWaterLoop::Boilers() const
{
    const TXJCustomPlant* plant = XJBuildingPlant(FBuilding);
    return plant ? &plant->Boilers() : nullptr;
}

void TXJHotWaterLoop::AddLogic()
{
    TXJCustomWaterLoop::AddLogic();
    // Both hot-water loops write this field: the one written last holds.
    if (TXJInputFile* input = Input()) input->addValue("hot_water_gpm", GetPumpFlowAutoSized());
}

double TXJHotWaterLoop::GetHeadPressure() const
{
    // Once a pump flow has been entered (positive), the stored head pressure is used. Otherwise
    // the head comes from the served areas, factors 0 and 1, and MaxHead[0].
    if (FPumpFlow > 0) return FHeadPressure;
    return AreaHead(GetSystemsArea(lutPeripheral), FAjustmentFactor[0], GetSystemsArea(lutCentral), FAjustmentFactor[1],
                    FDeltaP, FMaxHead[0]);
}

// A hot-water loop overwrites its upper limit (index 1) with the supply temperature.
void TXJHotWaterLoop::ExecuteTalim() { WriteSupplyTemperature(1); }

// ---------------------------------------------------------------------------------------------------------
// TXJChilledWaterLoop

TXJChilledWaterLoop::TXJChilledWaterLoop(TXJWaterLoopType cTypeOf, TXJCustomBuilding* cBuilding)
    : TXJCustomWaterLoop(cTypeOf, etmCooling, cBuilding)
{}

bool TXJChilledWaterLoop::GetUseGeothermalExchange() const
{
    const TXJCustomPlant* plant = XJBuildingPlant(FBuilding);
    return plant && plant->GetNeedGeoThermalExchange();
}

bool TXJChilledWaterLoop::GetUseCoolingTower() const
{
    const TXJCustomPlant* plant = XJBuildingPlant(FBuilding);
    return plant && plant->GetNeedCoolingTower();
}

TXJChillers* TXJChilledWaterLoop::Chillers() const
{
    const TXJCustomPlant* plant = XJBuildingPlant(FBuilding);
    return plant ? &plant->Chillers() : nullptr;
}

// The chilled loop always takes the area-based head, whatever pump flow was entered.
double TXJChilledWaterLoop::GetHeadPressure() const
{
    return AreaHead(GetSystemsArea(lutPeripheral), FAjustmentFactor[0], GetSystemsArea(lutCentral), FAjustmentFactor[1],
                    FDeltaP, FMaxHead[0]);
}

// A chilled loop overwrites its lower limit (index 0) with the supply temperature.
void TXJChilledWaterLoop::ExecuteTalim() { WriteSupplyTemperature(0); }

void TXJChilledWaterLoop::Execute()
{
    TXJCustomWaterLoop::Execute();
    // The tower writes its fields whether or not it is in use.
    if (TXJCoolingTower* tower = GetCoolingTower()) tower->Execute();
}

// ---------------------------------------------------------------------------------------------------------
// TXJHpWaterLoop

TXJHpWaterLoop::TXJHpWaterLoop(TXJCustomBuilding* cBuilding) : TXJCustomWaterLoop(wltHeatPump, etmHeating, cBuilding) {}

// A heat-pump loop is valid only once its cooling loop type is chosen, on top of being enabled.
bool TXJHpWaterLoop::GetIsValid() const { return Enabled() && FCoolingLoopType != hwltUndefined; }

// Both heat-rejection flags follow FCoolingLoopType alone, so at most one of them is set at a
// time.
bool TXJHpWaterLoop::GetUseGeothermalExchange() const { return FCoolingLoopType == hwltGeothermic; }

bool TXJHpWaterLoop::GetUseCoolingTower() const { return FCoolingLoopType == hwltCoolingTower; }

TXJBoilerHPloop* TXJHpWaterLoop::Boiler() const
{
    const TXJPlantAssignment* assign = XJBuildingPlantAssignment(FBuilding);
    return assign ? &assign->BoilerHP() : nullptr;
}

double TXJHpWaterLoop::GetTempMinFluid() const
{
    // The library's minimum fluid temperature is read at index 0 for a geothermal loop and at
    // index 1 otherwise.
    return XJViewF(XJPlantAssignmentView(), GetTag() + "T_MIN", GetUseGeothermalExchange() ? 0 : 1);
}

// The capacity is the building's simulated boiler size, not the loop rating the base class reads.
double TXJHpWaterLoop::GetAutoSizedCapacity() const { return FBuilding ? FBuilding->GetSimulatedBoilerSize() : 0; }

double TXJHpWaterLoop::GetHeadPressure() const
{
    // The head is 0 with no cooling loop type or no served area. Example: area 900, factor 0.1,
    // DeltaP 2 gives 30*0.1*2=6, capped by MaxHead[0]. The tower's or ground exchange's heat-pump
    // head is then added on top of that cap.
    if (FCoolingLoopType == hwltUndefined) return 0;
    const double area = GetSystemsArea(lutBoth);
    if (area <= 0) return 0;
    double head = std::min(std::sqrt(area) * FAjustmentFactor[0] * FDeltaP, FMaxHead[0]);
    if (GetUseCoolingTower())
        if (const TXJCoolingTower* tower = GetCoolingTower()) head += tower->GetHeadPressureHP();
    if (GetUseGeothermalExchange())
        if (const TXJGeothermalExchange* ground = GetGeoThermalExchange()) head += ground->GetHeadPressureHP();
    return head;
}

// The heat-pump loop takes its tower and ground exchange from the plant assignment rather than
// from the plant.
TXJCoolingTower* TXJHpWaterLoop::GetCoolingTower() const
{
    const TXJPlantAssignment* assign = XJBuildingPlantAssignment(FBuilding);
    return assign ? assign->GetCoolingTower() : nullptr;
}

TXJGeothermalExchange* TXJHpWaterLoop::GetGeoThermalExchange() const
{
    const TXJPlantAssignment* assign = XJBuildingPlantAssignment(FBuilding);
    return assign ? assign->GetGeoThermalExchange() : nullptr;
}

void TXJHpWaterLoop::InitVar()
{
    TXJCustomWaterLoop::InitVar();
    const TXJvarFile* v = XJPlantAssignmentView();
    FFluidVolume = XJViewF(v, GetTag() + "VOLUME");
    FWaterFlow = XJViewF(v, GetTag() + "DIM");
}

void TXJHpWaterLoop::Vlist(TXJvarList& sl)
{
    TXJCustomWaterLoop::Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    sl.addFmt("FluidVolume", FFluidVolume, 4, 15);
    sl.addFmt("WaterFlow", FWaterFlow, 4, 15);
    sl.addFmt("CoolingLoopType", static_cast<int>(FCoolingLoopType), "[]");
    // The isolation valve is listed from the variable-speed-drive flag.
    sl.addFmt("IsolationValve", TXJBool(GetVariableSpeedDrive()), "", "");
    sl.addFmt("IsolationValveTag", GetIsolationValveTag());
    sl.addFmt("CoolingLoopTag", GetCoolingLoopTag());
    sl.addFmt("TempMinFluid", GetTempMinFluid(), 4, 15);
    sl.addFmt("Suffix ", Suffix());
    sl.DecLevel(1);
}

void TXJHpWaterLoop::Execute()
{
    // The base Execute writes the shared loop and pump fields first. The assignment's heat-pump
    // boiler then writes its logic and fields, but only when the building has a plant assignment.
    TXJCustomWaterLoop::Execute();
    TXJInputFile* input = Input();
    if (!input) return;
    if (TXJBoilerHPloop* boiler = Boiler()) {
        boiler->AddLogic();
        boiler->Execute();
    }
    const std::string tag = GetTag();
    input->addValue(tag + "DIM", FWaterFlow);
    input->addText(tag + "CTRL", GetFlowControlTag());
    input->addValue(tag + "VOLUME", FFluidVolume);
    input->addValue(tag + "T_MIN", GetTempMinFluid());
    input->addText(tag + "VALVE", GetIsolationValveTag());
    // The same cooling-loop tag is written under two keys.
    input->addText(tag + "CH_HP", GetCoolingLoopTag());
    input->addText(tag + "RF_HP", GetCoolingLoopTag());
}

// ---------------------------------------------------------------------------------------------------------
// TXJDHWaterLoop

TXJDHWaterLoop::TXJDHWaterLoop(TXJCustomBuilding* cBuilding) : TXJCustomWaterLoop(wltDHW, etmHeating, cBuilding)
{
    // With no pump, Execute skips the PUMP section for this loop.
    FHavePump = false;
}

// ---------------------------------------------------------------------------------------------------------
// TXJCooledWaterLoop

TXJCooledWaterLoop::TXJCooledWaterLoop(TXJWaterLoopType cTypeOf, TXJCustomBuilding* cBuilding)
    : TXJCustomWaterLoop(cTypeOf, etmCooling, cBuilding)
{}

bool TXJCooledWaterLoop::GetTempReset() const
{
    // Temperature reset ignores the stored flag. It holds only for a tower that runs a wet-bulb
    // reset and has a variable-speed drive.
    const TXJCoolingTower* tower = GetCoolingTower();
    return tower && tower->RegulationMode() == wtrWetBulbReset && tower->GetVariableSpeedDrive();
}

bool TXJCooledWaterLoop::GetUseGeothermalExchange() const
{
    const TXJCustomPlant* plant = XJBuildingPlant(FBuilding);
    // Each cooled loop answers for one kind of heat rejection: wltCooledGeo for the ground
    // exchange and wltCooled for the tower.
    return FTypeOf == wltCooledGeo && plant && plant->GetNeedGeoThermalExchange();
}

bool TXJCooledWaterLoop::GetUseCoolingTower() const
{
    const TXJCustomPlant* plant = XJBuildingPlant(FBuilding);
    return FTypeOf == wltCooled && plant && plant->GetNeedCoolingTower();
}

// A cooled loop is in use exactly when the plant needs the heat rejection that matches its type.
bool TXJCooledWaterLoop::GetEnabled() const { return GetUseCoolingTower() || GetUseGeothermalExchange(); }

bool TXJDHWaterLoop::GetEnabled() const
{
    // The domestic loop follows the enabled state of the assignment's domestic hot water. It is
    // off when there is no building, assignment or domestic hot water.
    const TXJPlantAssignment* assign = XJBuildingPlantAssignment(FBuilding);
    const TXJCustomDomesticHotWater* dhw = assign ? assign->DomesticHotWater() : nullptr;
    return dhw && dhw->Enabled();
}

double TXJCooledWaterLoop::GetHeadPressure() const
{
    // A loop cooled by nothing is not in use; its listing still reads a head.
    const TXJCustomHeatRejection* rejection = GetHeatRejection();
    return rejection ? rejection->GetHeadPressure() : 0;
}

// ---------------------------------------------------------------------------------------------------------
// TXJWaterLoops

TXJWaterLoops::TXJWaterLoops(TXJCustomBuilding* cBuilding, bool GoLoops) : FBuilding(cBuilding)
{
    // With GoLoops false, the list neither owns objects nor creates any, and stays empty.
    SetOwnsObjects(GoLoops);
    if (!GoLoops) return;
    // One loop is created per type, including the undefined and dummy chilled types. LoopOfType
    // relies on each type appearing only once.
    Add(XJCreate<TXJCustomWaterLoop>(wltUndefined, etmHeating, cBuilding));
    Add(XJCreate<TXJHotWaterLoop>(wltHot, cBuilding));
    Add(XJCreate<TXJChilledWaterLoop>(wltChilled, cBuilding));
    Add(XJCreate<TXJHpWaterLoop>(cBuilding));
    Add(XJCreate<TXJHotWaterLoop>(wltHotLT, cBuilding));
    Add(XJCreate<TXJDHWaterLoop>(cBuilding));
    Add(XJCreate<TXJCooledWaterLoop>(wltCooled, cBuilding));
    Add(XJCreate<TXJChilledWaterLoop>(wltChilledDummy, cBuilding));
    Add(XJCreate<TXJCooledWaterLoop>(wltCooledGeo, cBuilding));
}

TXJCustomWaterLoop* TXJWaterLoops::LoopOfType(TXJWaterLoopType LoopType) const
{
    // Returns the first loop of the type, or null when none matches.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOf() == LoopType) return Items(i);
    return nullptr;
}

double TXJWaterLoops::GetAutoSizedCapacity() const
{
    double c = 0;
    // Every loop is summed, whether enabled or not.
    for (int i = 0; i < Count(); ++i) c += Items(i)->GetAutoSizedCapacity();
    return c;
}

void TXJWaterLoops::AddLogic()
{
    for (int i = 0; i < Count(); ++i) Items(i)->AddLogic();
}

void TXJWaterLoops::InitVar()
{
    for (int i = 0; i < Count(); ++i) Items(i)->InitVar();
}

bool TXJWaterLoops::IsValid() const
{
    // True as soon as one loop is enabled; an empty list gives false.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) return true;
    return false;
}

void TXJWaterLoops::Vlist(TXJvarList& sl)
{
    // The items are listed first, then a total node with the summed capacity. Two levels are
    // closed at the end.
    VlistItems(sl);
    sl.AddNodeAndTitle("*Total*");
    sl.SetGoSort(false);
    sl.addFmt("AutoSizedCapacity", GetAutoSizedCapacity(), 4, 15);
    sl.DecLevel(1);
    sl.DecLevel(1);
}
