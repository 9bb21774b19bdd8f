#include "XJ.EE.Sim.Basics.WaterLoops.h"

#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.Views.h"
#include "XJ.EE.Sim.Links.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCustomWaterLoop

TXJCustomWaterLoop::TXJCustomWaterLoop(TXJWaterLoopType cTypeOf, TXJEnergyTransfertMode cMode,
                                       TXJCustomBuilding* cBuilding)
    : TXJObjectOfList(nullptr), FTypeOf(cTypeOf), FBuilding(cBuilding), Fmode(cMode)
{
    InitTags(std::string(WaterLoopTypeShortCodes[cTypeOf]), true);
    SetObjectTitle(GetTag0() + " - " + std::string(WaterLoopTypeNames(cTypeOf)));
}

bool TXJCustomWaterLoop::GetIsValid() const { return Enabled(); }

bool TXJCustomWaterLoop::GetVariableSpeedDrive() const { return FVariableSpeedDrive; }

bool TXJCustomWaterLoop::GetTempReset() const { return FTempReset; }

bool TXJCustomWaterLoop::GetUseGeothermalExchange() const { return false; }

bool TXJCustomWaterLoop::GetUseCoolingTower() const { return false; }

double TXJCustomWaterLoop::GetAutoSizedCapacity() const { XJ_ABSTRACT(TXJCustomWaterLoop, GetAutoSizedCapacity); }

double TXJCustomWaterLoop::GetHeadPressure() const { return 0; }

TXJCoolingTower* TXJCustomWaterLoop::GetCoolingTower() const { XJ_ABSTRACT(TXJCustomWaterLoop, GetCoolingTower); }

TXJGeothermalExchange* TXJCustomWaterLoop::GetGeoThermalExchange() const
{
    XJ_ABSTRACT(TXJCustomWaterLoop, GetGeoThermalExchange);
}

double TXJCustomWaterLoop::GetSimulatedPumpFlowRate() const
{
    XJ_ABSTRACT(TXJCustomWaterLoop, GetSimulatedPumpFlowRate);
}

void TXJCustomWaterLoop::AddLogic() { XJ_ABSTRACT(TXJCustomWaterLoop, AddLogic); }

void TXJCustomWaterLoop::InitVar()
{
    const TXJvarFile* v = XJPlantAssignmentView();
    const std::string t = GetTag();
    FDeltaP = XJViewF(v, t + "DELTA_P");
    FDeltaTlim = XJViewF(v, t + "DELTA_TLIM");
    for (int i = 0; i < 2; ++i) FMaxHead[static_cast<std::size_t>(i)] = XJViewF(v, t + "MAXH", i);
    for (int i = 0; i < 6; ++i) FAjustmentFactor[static_cast<std::size_t>(i)] = XJViewF(v, t + "FAC_AJUST", i);
    FImpellerEfficiency = XJViewF(v, t + "POMPE_IEFF");
    FDeltaT = XJViewF(v, t + "DT");
    FPumpStartingMode = XJViewPumpControl(v, t + "POMPE_CTRL");
    // set points, design temperatures, then the minimum and the maximum
    for (int i = 0; i < 2; ++i) {
        FTsetPt[static_cast<std::size_t>(i)] = XJViewF(v, t + "T", i);
        FTdesign[static_cast<std::size_t>(i)] = XJViewF(v, t + "T", 2 + i);
        FTlimit[static_cast<std::size_t>(i)] = XJViewF(v, t + "T", 4 + i);
    }
    FTemperature = XJViewF(v, t + "T_ALIM");
    FMotorEfficiency = XJBuildingDefaultMotorEfficiency(FBuilding);
}

void TXJCustomWaterLoop::ExecuteTalim()
{
    // nothing here
}

bool TXJCustomWaterLoop::GetEnabled() const
{
    // Never stored: the loop is in use while the building's systems or spaces use its type.
    return XJBuildingIsLoopUsed(FBuilding, FTypeOf);
}

void TXJCustomWaterLoop::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomWaterLoop, Vlist); }

void TXJCustomWaterLoop::Execute() { XJ_ABSTRACT(TXJCustomWaterLoop, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJHotWaterLoop

TXJHotWaterLoop::TXJHotWaterLoop(TXJWaterLoopType cTypeOf, TXJCustomBuilding* cBuilding)
    : TXJCustomWaterLoop(cTypeOf, etmHeating, cBuilding)
{}

void TXJHotWaterLoop::AddLogic() { XJ_ABSTRACT(TXJHotWaterLoop, AddLogic); }

double TXJHotWaterLoop::GetHeadPressure() const { XJ_ABSTRACT(TXJHotWaterLoop, GetHeadPressure); }

void TXJHotWaterLoop::ExecuteTalim() { XJ_ABSTRACT(TXJHotWaterLoop, ExecuteTalim); }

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

double TXJChilledWaterLoop::GetHeadPressure() const { XJ_ABSTRACT(TXJChilledWaterLoop, GetHeadPressure); }

void TXJChilledWaterLoop::ExecuteTalim() { XJ_ABSTRACT(TXJChilledWaterLoop, ExecuteTalim); }

void TXJChilledWaterLoop::Execute() { XJ_ABSTRACT(TXJChilledWaterLoop, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJHpWaterLoop

TXJHpWaterLoop::TXJHpWaterLoop(TXJCustomBuilding* cBuilding) : TXJCustomWaterLoop(wltHeatPump, etmHeating, cBuilding) {}

bool TXJHpWaterLoop::GetIsValid() const { return Enabled() && FCoolingLoopType != hwltUndefined; }

bool TXJHpWaterLoop::GetUseGeothermalExchange() const { return FCoolingLoopType == hwltGeothermic; }

bool TXJHpWaterLoop::GetUseCoolingTower() const { return FCoolingLoopType == hwltCoolingTower; }

double TXJHpWaterLoop::GetAutoSizedCapacity() const { XJ_ABSTRACT(TXJHpWaterLoop, GetAutoSizedCapacity); }

double TXJHpWaterLoop::GetHeadPressure() const { XJ_ABSTRACT(TXJHpWaterLoop, GetHeadPressure); }

TXJCoolingTower* TXJHpWaterLoop::GetCoolingTower() const { XJ_ABSTRACT(TXJHpWaterLoop, GetCoolingTower); }

TXJGeothermalExchange* TXJHpWaterLoop::GetGeoThermalExchange() const
{
    XJ_ABSTRACT(TXJHpWaterLoop, GetGeoThermalExchange);
}

void TXJHpWaterLoop::InitVar()
{
    TXJCustomWaterLoop::InitVar();
    const TXJvarFile* v = XJPlantAssignmentView();
    FFluidVolume = XJViewF(v, GetTag() + "VOLUME");
    FWaterFlow = XJViewF(v, GetTag() + "DIM");
}

void TXJHpWaterLoop::Execute() { XJ_ABSTRACT(TXJHpWaterLoop, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJDHWaterLoop

TXJDHWaterLoop::TXJDHWaterLoop(TXJCustomBuilding* cBuilding) : TXJCustomWaterLoop(wltDHW, etmHeating, cBuilding)
{
    FHavePump = false;
}

// ---------------------------------------------------------------------------------------------------------
// TXJCooledWaterLoop

TXJCooledWaterLoop::TXJCooledWaterLoop(TXJWaterLoopType cTypeOf, TXJCustomBuilding* cBuilding)
    : TXJCustomWaterLoop(cTypeOf, etmCooling, cBuilding)
{}

bool TXJCooledWaterLoop::GetTempReset() const { XJ_ABSTRACT(TXJCooledWaterLoop, GetTempReset); }

bool TXJCooledWaterLoop::GetUseGeothermalExchange() const
{
    const TXJCustomPlant* plant = XJBuildingPlant(FBuilding);
    return FTypeOf == wltCooledGeo && plant && plant->GetNeedGeoThermalExchange();
}

bool TXJCooledWaterLoop::GetUseCoolingTower() const
{
    const TXJCustomPlant* plant = XJBuildingPlant(FBuilding);
    return FTypeOf == wltCooled && plant && plant->GetNeedCoolingTower();
}

bool TXJCooledWaterLoop::GetEnabled() const { return GetUseCoolingTower() || GetUseGeothermalExchange(); }

bool TXJDHWaterLoop::GetEnabled() const
{
    const TXJPlantAssignment* assign = XJBuildingPlantAssignment(FBuilding);
    const TXJCustomDomesticHotWater* dhw = assign ? assign->DomesticHotWater() : nullptr;
    return dhw && dhw->Enabled();
}

double TXJCooledWaterLoop::GetHeadPressure() const { XJ_ABSTRACT(TXJCooledWaterLoop, GetHeadPressure); }

// ---------------------------------------------------------------------------------------------------------
// TXJWaterLoops

TXJWaterLoops::TXJWaterLoops(TXJCustomBuilding* cBuilding, bool GoLoops) : FBuilding(cBuilding)
{
    SetOwnsObjects(GoLoops);
    if (!GoLoops) return;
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

TXJCustomWaterLoop* TXJWaterLoops::Items(int i) const { return static_cast<TXJCustomWaterLoop*>(Get(i)); }

TXJCustomWaterLoop* TXJWaterLoops::LoopOfType(TXJWaterLoopType LoopType) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOf() == LoopType) return Items(i);
    return nullptr;
}

double TXJWaterLoops::GetAutoSizedCapacity() const
{
    double c = 0;
    for (int i = 0; i < Count(); ++i) c += Items(i)->GetAutoSizedCapacity();
    return c;
}

void TXJWaterLoops::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJWaterLoops, Vlist); }
