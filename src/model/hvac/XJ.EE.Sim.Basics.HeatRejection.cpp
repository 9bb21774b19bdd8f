#include "XJ.EE.Sim.Basics.HeatRejection.h"

#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.Views.h"
#include "XJ.EE.Sim.Links.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCustomHeatRejection

TXJCustomHeatRejection::TXJCustomHeatRejection(TXJHeatRejectionType cTypeOfHR, TXJHeatRejections* cList,
                                               TXJCustomWaterLoop* cWaterLoop)
    : TXJObjectOfList(nullptr), FWaterLoop(cWaterLoop), FTypeOfHR(cTypeOfHR), FRejectionList(cList)
{
    static constexpr const char* tags[] = {"x", "TWR", "GEO"};
    static constexpr const char* logic[] = {"x", "tower", "geothermal"};
    InitTags(tags[cTypeOfHR]);
    SetTagLogic(logic[cTypeOfHR]);
}

void TXJCustomHeatRejection::SetVariableSpeedDrive(bool v) { FVariableSpeedDrive = v; }

double TXJCustomHeatRejection::GetHeadPressure() const { return 0; }

double TXJCustomHeatRejection::GetHeadPressureHP() const { return 0; }

bool TXJCustomHeatRejection::GetVariableSpeedDrive() const { return FVariableSpeedDrive; }

void TXJCustomHeatRejection::AddLogic() { XJ_ABSTRACT(TXJCustomHeatRejection, AddLogic); }

void TXJCustomHeatRejection::InitVar()
{
    const TXJvarFile* v = XJPlantView();
    FDeltaP = XJViewF(v, GetTag() + "DELTA_P");
    FMaxHead = XJViewF(v, GetTag() + "MAXH");
    for (int i = 0; i < 6; ++i) FAjustmentFactor[static_cast<std::size_t>(i)] = XJViewF(v, GetTag() + "FAC_AJUST", i);
}

bool TXJCustomHeatRejection::GetEnabled() const
{
    // Never stored: the owner of the list needs this kind of rejection.
    if (!FRejectionList) return false;
    if (const TXJPlantAssignment* assign = FRejectionList->PlantAssign())
        return FTypeOfHR == hwltCoolingTower ? assign->NeedCoolingTower()
            : FTypeOfHR == hwltGeothermic    ? assign->NeedGeoThermalExchange()
                                             : false;
    const TXJCustomPlant* plant = FRejectionList->Plant();
    return plant && plant->GetNeedHeatRejection(FTypeOfHR);
}

void TXJCustomHeatRejection::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomHeatRejection, Vlist); }

void TXJCustomHeatRejection::Execute() { XJ_ABSTRACT(TXJCustomHeatRejection, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJGeothermalExchange

TXJGeothermalExchange::TXJGeothermalExchange(TXJHeatRejections* cList, TXJCustomWaterLoop* cWaterLoop)
    : TXJCustomHeatRejection(hwltGeothermic, cList, cWaterLoop)
{}

double TXJGeothermalExchange::GetHeadPressure() const { XJ_ABSTRACT(TXJGeothermalExchange, GetHeadPressure); }

double TXJGeothermalExchange::GetHeadPressureHP() const { XJ_ABSTRACT(TXJGeothermalExchange, GetHeadPressureHP); }

bool TXJGeothermalExchange::GetVariableSpeedDrive() const { XJ_ABSTRACT(TXJGeothermalExchange, GetVariableSpeedDrive); }

void TXJGeothermalExchange::InitVar()
{
    TXJCustomHeatRejection::InitVar();
    FDimFactor = XJViewF(XJPlantView(), GetTag() + "DIM");
}

bool TXJGeothermalExchange::GetEnabled() const
{
    return FTypeOf != gltUndefined && TXJCustomHeatRejection::GetEnabled();
}

void TXJGeothermalExchange::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJGeothermalExchange, Vlist); }

void TXJGeothermalExchange::Execute() { XJ_ABSTRACT(TXJGeothermalExchange, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJFreeCooling

TXJFreeCooling::TXJFreeCooling(TXJCoolingTower* cTower) : TXJObject("FRC"), FTower(cTower) { SetEnabled(false); }

// ---------------------------------------------------------------------------------------------------------
// TXJCoolingTower

TXJCoolingTower::TXJCoolingTower(TXJHeatRejections* cList, TXJCustomWaterLoop* cWaterLoop)
    : TXJCustomHeatRejection(hwltCoolingTower, cList, cWaterLoop), FCurves(XJCreate<TXJCurveFit>(GetTag())),
      FFreeCooling(XJCreate<TXJFreeCooling>(this))
{}

TXJCoolingTower::~TXJCoolingTower() = default;

double TXJCoolingTower::GetHeadPressure() const { XJ_ABSTRACT(TXJCoolingTower, GetHeadPressure); }

double TXJCoolingTower::GetHeadPressureHP() const { XJ_ABSTRACT(TXJCoolingTower, GetHeadPressureHP); }

void TXJCoolingTower::AddLogic() { XJ_ABSTRACT(TXJCoolingTower, AddLogic); }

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
    FFreeCooling->InitVar();
    FMotorEfficiency = XJBuildingDefaultMotorEfficiency(FRejectionList ? FRejectionList->Building() : nullptr);
}

bool TXJCoolingTower::GetEnabled() const { return FTypeOf != cttUndefined && TXJCustomHeatRejection::GetEnabled(); }

void TXJCoolingTower::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCoolingTower, Vlist); }

void TXJCoolingTower::Execute() { XJ_ABSTRACT(TXJCoolingTower, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJHeatRejections

TXJHeatRejections::TXJHeatRejections(TXJCustomPlant* cPlant, TXJPlantAssignment* cPlantAssign)
    : FPlant(cPlant), FPlantAssign(cPlantAssign)
{}

TXJCustomHeatRejection* TXJHeatRejections::Items(int i) const { return static_cast<TXJCustomHeatRejection*>(Get(i)); }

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
    for (int i = 0; i < Count(); ++i) Items(i)->AddLogic();
}

void TXJHeatRejections::InitVar()
{
    for (int i = 0; i < Count(); ++i) Items(i)->InitVar();
}

TXJCustomHeatRejection* XJNewHeatRejection(TXJHeatRejectionType TypeOf, TXJCustomWaterLoop* WaterLoop,
                                           TXJHeatRejections& List)
{
    std::unique_ptr<TXJCustomHeatRejection> r;
    if (TypeOf == hwltCoolingTower)
        r = XJCreate<TXJCoolingTower>(&List, WaterLoop);
    else if (TypeOf == hwltGeothermic)
        r = XJCreate<TXJGeothermalExchange>(&List, WaterLoop);
    if (!r) return nullptr;
    TXJCustomHeatRejection* p = r.get();
    List.Add(std::move(r));
    return p;
}

void TXJFreeCooling::InitVar()
{
    const TXJvarFile* v = XJPlantView();
    const std::string t = GetTag();
    FCoolingMode = XJViewS(v, t + "EF");
    FChillerMaxExitTemp = XJViewF(v, t + "T_MAX_EF");
    FMaxExteriorTemp = XJViewF(v, t + "T_MAX_EXT");
    FConvFactor = XJViewF(v, t + "FAC_CONV_KW_TON");
    FEfficiency = XJViewF(v, t + "EFF");
}

TXJCustomBuilding* TXJHeatRejections::Building() const
{
    if (FPlant) return FPlant->Building();
    return FPlantAssign ? FPlantAssign->Building() : nullptr;
}
