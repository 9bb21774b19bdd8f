/*
 * Models the plant's heat-rejection equipment, cooling towers and ground heat exchangers, each
 * tied to a water loop and held in a TXJHeatRejections list that a plant or a plant assignment
 * owns. InitVar loads the parameters from the plant view. Execute writes tagged values to the
 * engine input, and AddLogic writes whether each item is enabled. Enabled is derived from the
 * list's owner and never stored. Head pressures come from adjustment factors, the pressure drop,
 * and the stories or well depth. A cooling tower owns a free-cooling object and a curve set, which
 * it initializes, lists and executes with itself, so InitVar must run before Execute.
 */
#include "XJ.EE.Sim.Basics.HeatRejection.h"

#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.Views.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Utils.h"

namespace {

// The engine input being built; none outside a calculation.
TXJInputFile* Input() { return SimulationGlobals().TemplateLibrary.Get(); }

// Gives labels like "AjustmentFactor[2]".
std::string Indexed(const std::string& Key, int Index) { return Key + "[" + std::to_string(Index) + "]"; }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJCustomHeatRejection

TXJCustomHeatRejection::TXJCustomHeatRejection(TXJHeatRejectionType cTypeOfHR, TXJHeatRejections* cList,
                                               TXJCustomWaterLoop* cWaterLoop)
    : TXJObjectOfList(nullptr), FWaterLoop(cWaterLoop), FTypeOfHR(cTypeOfHR), FRejectionList(cList)
{
    // The tags come from the type's code and logic name, and the name joins the tag and the loop's
    // tag with "-".
    InitTags(std::string(HeatRejectionCodes[cTypeOfHR]));
    SetTagLogic(std::string(HeatRejectionNames[cTypeOfHR]));
    FName = GetTag0() + "-" + LoopTag0(cWaterLoop);
}

TXJCustomBuilding* TXJCustomHeatRejection::Building() const
{
    // The list's building comes first, then the loop's building when the list has none.
    if (FRejectionList)
        if (TXJCustomBuilding* b = FRejectionList->Building()) return b;
    return FWaterLoop ? FWaterLoop->Building() : nullptr;
}

int TXJCustomHeatRejection::WaterPumpControl() const
{
    // The loop's variable-speed drive gives 2, otherwise 1; this is the control passed to
    // LoopFlowKeyword.
    return FWaterLoop && FWaterLoop->GetVariableSpeedDrive() ? 2 : 1;
}

std::string TXJCustomHeatRejection::WaterPumpFlowTag() const
{
    // Without a loop there is no flow keyword.
    if (!FWaterLoop) return std::string();
    return std::string(
        LoopFlowKeyword(XJBuildingCalculationType(Building()), FWaterLoop->TypeOf(), WaterPumpControl()));
}

void TXJCustomHeatRejection::SetVariableSpeedDrive(bool v) { FVariableSpeedDrive = v; }

// The base type has no head. Towers and ground exchangers override both of these.
double TXJCustomHeatRejection::GetHeadPressure() const { return 0; }

double TXJCustomHeatRejection::GetHeadPressureHP() const { return 0; }

bool TXJCustomHeatRejection::GetVariableSpeedDrive() const { return FVariableSpeedDrive; }

void TXJCustomHeatRejection::AddLogic()
{
    // Writes the enabled state under the logic tag, and nothing outside a calculation.
    if (TXJInputFile* input = Input()) input->addValue(GetTagLogic(), Enabled());
}

void TXJCustomHeatRejection::InitVar()
{
    const TXJvarFile* v = XJPlantView();
    FDeltaP = XJViewF(v, GetTag() + "DELTA_P");
    FMaxHead = XJViewF(v, GetTag() + "MAXH");
    // All six factors are read by item. Towers use factors 0, 1, 2, 3 and 5; ground exchangers use
    // factor 1.
    for (int i = 0; i < 6; ++i) FAjustmentFactor[static_cast<std::size_t>(i)] = XJViewF(v, GetTag() + "FAC_AJUST", i);
}

bool TXJCustomHeatRejection::GetEnabled() const
{
    // Never stored: the owner of the list needs this kind of rejection.
    if (!FRejectionList) return false;
    // A plant assignment overrides the plant. It enables only towers and ground exchangers, and
    // the plant is then not asked.
    if (const TXJPlantAssignment* assign = FRejectionList->PlantAssign())
        return FTypeOfHR == hwltCoolingTower ? assign->NeedCoolingTower()
            : FTypeOfHR == hwltGeothermic    ? assign->NeedGeoThermalExchange()
                                             : false;
    const TXJCustomPlant* plant = FRejectionList->Plant();
    // Without an assignment, the plant decides, and a list without a plant disables the item.
    return plant && plant->GetNeedHeatRejection(FTypeOfHR);
}

void TXJCustomHeatRejection::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(FName);
    sl.addFmt("ClassName", ClassName());
    sl.addFmt("Enabled", TXJBool(Enabled()), "", "");
    sl.SetGoSort(true);
    sl.addFmt("Name", FName);
    sl.addFmt("MaxHead", FMaxHead, 4, 15);
    sl.addFmt("HeadPressure", GetHeadPressure(), 4, 15);
    sl.addFmt("HeadPressureHP", GetHeadPressureHP(), 4, 15);
    sl.addFmt("VariableSpeedDrive", TXJBool(GetVariableSpeedDrive()), "", "");
    sl.addFmt("DeltaP", FDeltaP, 4, 15);
    sl.addFmt("WaterPumpControl", WaterPumpControl(), "[]");
    sl.addFmt("WaterPumpFlowTag", WaterPumpFlowTag());
    sl.addFmt("TypeOfHR", static_cast<int>(FTypeOfHR), "[]");
    for (int i = 0; i < static_cast<int>(FAjustmentFactor.size()); ++i)
        sl.addFmt(Indexed("AjustmentFactor", i), FAjustmentFactor[static_cast<std::size_t>(i)], 4, 15);
}

void TXJCustomHeatRejection::Execute()
{
    TXJInputFile* input = Input();
    if (!input) return;
    const std::string tag = GetTag();
    // The head pressure is virtual here, so each subclass's own value is written.
    input->addText(tag + "LOOP", FWaterLoop ? FWaterLoop->Name() : std::string());
    input->addText(tag + "NAME", FName);
    input->addText(tag + "FLO_CTRL", WaterPumpFlowTag());
    input->addValue(tag + "POMPE_PRES", GetHeadPressure(), 3);
}

// ---------------------------------------------------------------------------------------------------------
// TXJGeothermalExchange

TXJGeothermalExchange::TXJGeothermalExchange(TXJHeatRejections* cList, TXJCustomWaterLoop* cWaterLoop)
    : TXJCustomHeatRejection(hwltGeothermic, cList, cWaterLoop)
{}

std::string TXJGeothermalExchange::TempSchedule() const
{
    // FTypeOf here is the ground loop's type, and it selects the loop code in the schedule name.
    return SystemScheduleName(GetTag0(), std::string(GeothermalLoopCodes[FTypeOf]));
}

// The pump head is the exchanger head plus the DIM factor read in InitVar.
double TXJGeothermalExchange::GetHeadPressure() const { return GetHeadPressureHP() + FDimFactor; }

double TXJGeothermalExchange::GetHeadPressureHP() const
{
    switch (FTypeOf) {
    case gltClosedVertical:
    // With DeltaP 0.5 and depth 100, a closed loop gives 50. An open one with factor 1 = 0.2 gives
    // (0.2 + 0.5) * 100 = 70.
    case gltClosedHorizontal: return FDeltaP * FWellDepth;
    case gltOpened: return (FAjustmentFactor[1] + FDeltaP) * FWellDepth;
    default: return 0;
    }
}

// This follows the loop's drive and ignores the flag that SetVariableSpeedDrive stores.
bool TXJGeothermalExchange::GetVariableSpeedDrive() const { return FWaterLoop && FWaterLoop->GetVariableSpeedDrive(); }

void TXJGeothermalExchange::InitVar()
{
    TXJCustomHeatRejection::InitVar();
    // The base values come first, then DIM under the same tag.
    FDimFactor = XJViewF(XJPlantView(), GetTag() + "DIM");
}

bool TXJGeothermalExchange::GetEnabled() const
{
    // An undefined loop type disables the exchanger whatever its owner needs.
    return FTypeOf != gltUndefined && TXJCustomHeatRejection::GetEnabled();
}

void TXJGeothermalExchange::Vlist(TXJvarList& sl)
{
    TXJCustomHeatRejection::Vlist(sl);
    sl.addFmt("DimFactor", FDimFactor, 4, 15);
    sl.addFmt("TempSchedule", TempSchedule());
    sl.addFmt("WellDepth", FWellDepth, 4, 15);
    sl.addFmt("TypeOf", static_cast<int>(FTypeOf), "[]");
    sl.SetGoSort(false);
}

void TXJGeothermalExchange::Execute()
{
    TXJCustomHeatRejection::Execute();
    // counted in the schedule totals
    if (TXJInputFile* input = Input()) input->AddSchedule(GetTag() + "T_BOUCLE", TempSchedule(), true);
}

// ---------------------------------------------------------------------------------------------------------
// TXJFreeCooling

TXJFreeCooling::TXJFreeCooling(TXJCoolingTower* cTower) : TXJObject("FRC"), FTower(cTower) { SetEnabled(false); }

// Scales the tower's pump head by the conversion factor; with no tower it gives 0.
double TXJFreeCooling::PumpPowerRatio() const { return FTower ? FTower->GetHeadPressure() * FConvFactor : 0; }

double TXJFreeCooling::ChillerExitSetPoint() const
{
    // This is the set point of the chilled loop in the tower's building, or 0 when there is no
    // such loop.
    const TXJCustomWaterLoop* chilled = XJBuildingWaterLoop(FTower ? FTower->Building() : nullptr, wltChilled);
    return chilled ? chilled->Temperature() : 0;
}

void TXJFreeCooling::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    sl.addFmt("PumpPowerRatio", PumpPowerRatio(), 4, 15);
    sl.addFmt("CoolingMode", FCoolingMode);
    sl.addFmt("ChillerMaxExitTemp", FChillerMaxExitTemp, 4, 15);
    sl.addFmt("ChillerExitSetPoint", ChillerExitSetPoint(), 4, 15);
    sl.addFmt("MaxExteriorTemp", FMaxExteriorTemp, 4, 15);
    sl.addFmt("ConvFactor", FConvFactor, 4, 15);
    sl.addFmt("Efficiency", FEfficiency, 4, 15);
    sl.SetGoSort(false);
}

void TXJFreeCooling::Execute()
{
    TXJInputFile* input = Input();
    if (!input) return;
    const std::string tag = GetTag();
    // The values are written whatever the enabled state; that state goes to the input through the
    // tower's AddLogic.
    input->addValue(tag + "KW_TON", PumpPowerRatio());
    input->addText(tag + "EF", FCoolingMode);
    input->addValue(tag + "T_MAX_EF", FChillerMaxExitTemp);
    input->addValue(tag + "T_MIN_EF", ChillerExitSetPoint());
    input->addValue(tag + "T_MAX_EXT", FMaxExteriorTemp);
    input->addValue(tag + "EFF", FEfficiency);
}

// ---------------------------------------------------------------------------------------------------------
// TXJCoolingTower

TXJCoolingTower::TXJCoolingTower(TXJHeatRejections* cList, TXJCustomWaterLoop* cWaterLoop)
    : TXJCustomHeatRejection(hwltCoolingTower, cList, cWaterLoop), FCurves(XJCreate<TXJCurveFit>(GetTag())),
      FFreeCooling(XJCreate<TXJFreeCooling>(this))
{}

TXJCoolingTower::~TXJCoolingTower() = default;

double TXJCoolingTower::GetEfficiency() const
{
    // An open tower reads item 0 of EIR, and every other type reads item 1.
    return XJViewF(XJPlantView(), GetTag() + "EIR", FTypeOf == cttOpened ? 0 : 1);
}

double TXJCoolingTower::GetCOP() const
{
    const double efficiency = GetEfficiency();
    // A zero EIR counts as 1 and gives a COP of 1, with no division by zero; an EIR of 0.25 gives
    // 4.
    return 1 / (efficiency == 0 ? efficiency + 1 : efficiency);
}

double TXJCoolingTower::GetMinExitTemp() const
{
    // Only the heat-pump loop's tower has a minimum leaving temperature.
    if (!FRejectionList || !FRejectionList->IsForPlantAssignment()) return 0;
    // Item 1 of T_MIN holds the minimum.
    return XJViewF(XJPlantView(), GetTag() + "T_MIN", 1);
}

double TXJCoolingTower::GetVentMin() const
{
    // Without a variable-speed drive the minimum speed is 1; with one, it is item 0 of VENT_MIN.
    return GetVariableSpeedDrive() ? XJViewF(XJPlantView(), GetTag() + "VENT_MIN", 0) : 1;
}

std::string TXJCoolingTower::GetRegulationModeTag() const
{
    return std::string(TowerSetPointKeyword(XJBuildingCalculationType(Building()), FRegulationMode));
}

std::string TXJCoolingTower::GetTypeTag() const
{
    return std::string(TowerTypeKeyword(XJBuildingCalculationType(Building()), FTypeOf));
}

std::string TXJCoolingTower::GetCapControlModeTag() const
{
    return std::string(TowerCapacityControlKeyword(XJBuildingCalculationType(Building()), GetCapControlMode()));
}

double TXJCoolingTower::GetHeadPressure() const
{
    // With factor 0 = 1, DeltaP 2, 3 stories and factor 5 = 0.5, the storey term is 3. An open
    // tower adds it to its pump head; a closed tower's pump head already holds the same term.
    const double storeys = FAjustmentFactor[0] * FDeltaP * FStories * FAjustmentFactor[5];
    switch (FTypeOf) {
    case cttOpened: return storeys + GetHeadPressureHP();
    case cttClosed: return GetHeadPressureHP();
    default: return 0;
    }
}

double TXJCoolingTower::GetHeadPressureHP() const
{
    switch (FTypeOf) {
    // The open tower's pump head adds factors 1 and 3 to factor 5 per storey.
    case cttOpened: return FAjustmentFactor[1] + FAjustmentFactor[3] + FAjustmentFactor[5] * FStories;
    case cttClosed:
        return FAjustmentFactor[2] + FAjustmentFactor[3] +
            FAjustmentFactor[0] * FDeltaP * FStories * FAjustmentFactor[5];
    default: return 0;
    }
}

void TXJCoolingTower::AddLogic()
{
    TXJCustomHeatRejection::AddLogic();
    // The free-cooling flag follows the tower's own logic value under a fixed name.
    if (TXJInputFile* input = Input()) input->addValue("free_cooling", FFreeCooling->Enabled());
}

void TXJCoolingTower::InitVar()
{
    TXJCustomHeatRejection::InitVar();
    const TXJvarFile* v = XJPlantView();
    const std::string t = GetTag();
    FCellControl = XJViewS(v, t + "CTRL_CELL");
    FCondensorWaterFlow = XJViewF(v, t + "REF_COND_GPM_TON");
    FThrottleRange = XJViewF(v, t + "RANGE");
    FLowSpeedCFMratio = XJViewF(v, t + "RAT_CFM");
    FLowSpeedPowerRatio = XJViewF(v, t + "RAT_ELEC");
    FSetPoint = XJViewF(v, t + "SET_TET");
    FDesignWetBulbT = XJViewF(v, t + "SET_TWB");
    FDesignApprochT = XJViewF(v, t + "T_APPROCH");
    FImpellerEfficiency = XJViewF(v, t + "POMPE_IEFF");
    FVentilationRatio = XJViewF(v, t + "CFM_ARRET_VENT");
    FNumberOfCells = XJViewI(v, t + "CELL");
    // Free cooling loads with its tower, so one tower InitVar covers both.
    FFreeCooling->InitVar();
    // The motor efficiency is the default of the list's building, or of no building.
    FMotorEfficiency = XJBuildingDefaultMotorEfficiency(FRejectionList ? FRejectionList->Building() : nullptr);
}

bool TXJCoolingTower::GetEnabled() const { return FTypeOf != cttUndefined && TXJCustomHeatRejection::GetEnabled(); }

void TXJCoolingTower::Vlist(TXJvarList& sl)
{
    TXJCustomHeatRejection::Vlist(sl);
    sl.addFmt("CapControlMode", GetCapControlMode(), "[]");
    sl.addFmt("CapControlModeTag", GetCapControlModeTag());
    sl.addFmt("CellControl", FCellControl);
    sl.addFmt("ThrottleRange", FThrottleRange, 4, 15);
    sl.addFmt("LowSpeedCfmRatio", FLowSpeedCFMratio, 4, 15);
    sl.addFmt("LowSpeedPowerRatio", FLowSpeedPowerRatio, 4, 15);
    sl.addFmt("DesignWetBulbT", FDesignWetBulbT, 4, 15);
    sl.addFmt("DesignApprochT", FDesignApprochT, 4, 15);
    sl.addFmt("MinExitTemp", GetMinExitTemp(), 4, 15);
    sl.addFmt("SetPoint", FSetPoint, 4, 15);
    sl.addFmt("ImpellerEfficiency", FImpellerEfficiency, 4, 15);
    sl.addFmt("PumpMinSpeed", GetVentMin(), 4, 15);
    sl.addFmt("CondensorWaterFlow", FCondensorWaterFlow, 4, 15);
    sl.addFmt("VentilationRatio", FVentilationRatio, 4, 15);
    sl.addFmt("NumberOfCells", static_cast<int>(FNumberOfCells));
    sl.addFmt("Efficiency", GetEfficiency(), 4, 15);
    sl.addFmt("MotorEfficiency", FMotorEfficiency, 4, 15);
    sl.addFmt("Stories", static_cast<int>(FStories));
    sl.addFmt("TypeOf", static_cast<int>(FTypeOf), "[]");
    sl.addFmt("Priority", static_cast<int>(FPriority));
    sl.addFmt("RegulationMode", static_cast<int>(FRegulationMode));
    sl.addFmt("RegulationModeTag", GetRegulationModeTag());
    sl.addFmt("TagType", GetTypeTag());
    sl.addFmt("COP", GetCOP(), 4, 15);
    sl.SetGoSort(false);
    FFreeCooling->Vlist(sl);
    sl.DecLevel(1);
    FCurves->Vlist(sl);
}

void TXJCoolingTower::Execute()
{
    TXJCustomHeatRejection::Execute();
    TXJInputFile* input = Input();
    if (!input) return;
    // Free cooling is written after the base's loop and name values and before the tower's own.
    FFreeCooling->Execute();
    const std::string tag = GetTag();
    input->addText(tag + "CTRL_TWB", GetRegulationModeTag());
    input->addText(tag + "CTRL_CAP", GetCapControlModeTag());
    input->addText(tag + "CTRL_CELL", FCellControl);
    input->addText(tag + "TYPE", GetTypeTag());
    input->addValue(tag + "CELL", static_cast<int>(FNumberOfCells));
    input->addValue(tag + "RANGE", FThrottleRange);
    input->addValue(tag + "RAT_CFM", FLowSpeedCFMratio);
    input->addValue(tag + "RAT_ELEC", FLowSpeedPowerRatio);
    input->addValue(tag + "SET_TET", FSetPoint);
    input->addValue(tag + "SET_TWB", FDesignWetBulbT);
    input->addValue(tag + "T_APPROCH", FDesignApprochT);
    input->addValue(tag + "VENT_MIN", GetVentMin());
    input->addValue(tag + "POMPE_IEFF", FImpellerEfficiency);
    input->addValue(tag + "POMPE_MEFF", FMotorEfficiency);
    input->addValue(tag + "EIR", GetEfficiency());
    input->addValue(tag + "COP", GetCOP());
    input->addValue(tag + "T_MIN", GetMinExitTemp());
    input->addValue(tag + "REF_COND_GPM_TON", FCondensorWaterFlow);
    input->addValue(tag + "CFM_ARRET_VENT", FVentilationRatio);
    input->addValue(tag + "PRIO", static_cast<int>(FPriority));
    // A disabled tower still writes its values but sets and executes no curves.
    if (!Enabled()) return;
    // Only the DOE-2 libraries hold tower curves; DOE-2.2 has one set per tower type.
    const TXJCalculationType calc = XJBuildingCalculationType(Building());
    // Under other calculation types the curves keep their earlier names, and FCurves->Execute
    // still runs.
    if (calc == ctDOE2 || calc == ctDOE22) {
        std::string name = GetTag0();
        // DOE-2.2 curve names add "-" and the tower type code to the tag.
        if (calc == ctDOE22) name += "-" + std::string(CoolingTowerTypeCodes[FTypeOf]);
        FCurves->SetCapFra(name);
        FCurves->SetCapFwb(name);
        FCurves->SetCapFlow(name);
    }
    FCurves->Execute();
}

// ---------------------------------------------------------------------------------------------------------
// TXJHeatRejections

TXJHeatRejections::TXJHeatRejections(TXJCustomPlant* cPlant, TXJPlantAssignment* cPlantAssign)
    : FPlant(cPlant), FPlantAssign(cPlantAssign)
{}

// Returns the first item of the type in list order, or nullptr.
TXJCustomHeatRejection* TXJHeatRejections::OfType(TXJHeatRejectionType Type) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOfHR() == Type) return Items(i);
    return nullptr;
}

bool TXJHeatRejections::IsForPlantAssignment() const { return FPlantAssign != nullptr; }

bool TXJHeatRejections::IsValid() const { return true; }

void TXJHeatRejections::AddLogic()
{
    // Forwards to each item in list order.
    for (int i = 0; i < Count(); ++i) Items(i)->AddLogic();
}

void TXJHeatRejections::InitVar()
{
    // Forwards to each item in list order.
    for (int i = 0; i < Count(); ++i) Items(i)->InitVar();
}

TXJCustomHeatRejection* XJNewHeatRejection(TXJHeatRejectionType TypeOf, TXJCustomWaterLoop* WaterLoop,
                                           TXJHeatRejections& List)
{
    std::unique_ptr<TXJCustomHeatRejection> r;
    // Only towers and ground exchangers are created. Any other type returns nullptr and leaves the
    // list unchanged.
    if (TypeOf == hwltCoolingTower)
        r = XJCreate<TXJCoolingTower>(&List, WaterLoop);
    else if (TypeOf == hwltGeothermic)
        r = XJCreate<TXJGeothermalExchange>(&List, WaterLoop);
    if (!r) return nullptr;
    // The pointer is taken before the move empties r; the list owns the object afterwards.
    TXJCustomHeatRejection* p = r.get();
    List.Add(std::move(r));
    return p;
}

void TXJFreeCooling::InitVar()
{
    const TXJvarFile* v = XJPlantView();
    const std::string t = GetTag();
    // Reads the free-cooling values from lines prefixed with the FRC tag.
    FCoolingMode = XJViewS(v, t + "EF");
    FChillerMaxExitTemp = XJViewF(v, t + "T_MAX_EF");
    FMaxExteriorTemp = XJViewF(v, t + "T_MAX_EXT");
    FConvFactor = XJViewF(v, t + "FAC_CONV_KW_TON");
    FEfficiency = XJViewF(v, t + "EFF");
}

TXJCustomBuilding* TXJHeatRejections::Building() const
{
    // The plant's building wins. The assignment's building is the fallback, and a list with
    // neither has none.
    if (FPlant) return FPlant->Building();
    return FPlantAssign ? FPlantAssign->Building() : nullptr;
}
