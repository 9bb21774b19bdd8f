#include "XJ.EE.Sim.Basics.PlantAssignment.h"

#include "TXJProcessEquipment.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.Views.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJPlantAssignment

TXJPlantAssignment::TXJPlantAssignment(TXJCustomBuilding* cBuilding)
    : FDomesticHotWater(ModelFactories().NewDomesticHotWater(XJBuildingCalculationType(cBuilding), this)),
      FExteriorLighting(XJCreate<TXJExteriorLighting>(this)), FBuilding(cBuilding),
      FBoilerHP(XJCreate<TXJBoilerHPloop>(cBuilding, XJBuildingWaterLoop(cBuilding, wltHeatPump))),
      FHeatRejections(XJCreate<TXJHeatRejections>(nullptr, this))
{
    XJNewHeatRejection(hwltCoolingTower, FBoilerHP->WaterLoop(), *FHeatRejections);
    XJNewHeatRejection(hwltGeothermic, FBoilerHP->WaterLoop(), *FHeatRejections);
}

TXJPlantAssignment::~TXJPlantAssignment() = default;

TXJCustomDomesticHotWater* TXJPlantAssignment::DomesticHotWater() const
{
    return FDomesticHotWater.get();
}

TXJCustomWaterLoop* TXJPlantAssignment::HotWaterLoop() const
{
    return XJBuildingWaterLoop(FBuilding, wltHot);
}

TXJCustomWaterLoop* TXJPlantAssignment::HotLtWaterLoop() const
{
    return XJBuildingWaterLoop(FBuilding, wltHotLT);
}

TXJCustomWaterLoop* TXJPlantAssignment::ChilledWaterLoop() const
{
    return XJBuildingWaterLoop(FBuilding, wltChilled);
}

TXJCustomWaterLoop* TXJPlantAssignment::HpWaterLoop() const
{
    return XJBuildingWaterLoop(FBuilding, wltHeatPump);
}

TXJCoolingTower* TXJPlantAssignment::GetCoolingTower() const
{
    return static_cast<TXJCoolingTower*>(FHeatRejections->OfType(hwltCoolingTower));
}

TXJGeothermalExchange* TXJPlantAssignment::GetGeoThermalExchange() const
{
    return static_cast<TXJGeothermalExchange*>(FHeatRejections->OfType(hwltGeothermic));
}

bool TXJPlantAssignment::NeedCoolingTower() const
{
    XJ_ABSTRACT(TXJPlantAssignment, GetNeedCoolingTower);
}

bool TXJPlantAssignment::NeedGeoThermalExchange() const
{
    XJ_ABSTRACT(TXJPlantAssignment, GetNeedGeoThermalExchange);
}

bool TXJPlantAssignment::NeedAutoSizing() const
{
    XJ_ABSTRACT(TXJPlantAssignment, GetNeedAutoSizing);
}

void TXJPlantAssignment::AddLogic()
{
    XJ_ABSTRACT(TXJPlantAssignment, AddLogic);
}

bool TXJPlantAssignment::GetIsValid()
{
    XJ_ABSTRACT(TXJPlantAssignment, GetIsValid);
}

void TXJPlantAssignment::InitVar()
{
    // Without an engine there is no domestic hot water to give defaults to.
    if (FDomesticHotWater)
        FDomesticHotWater->InitVar();
    for (int t = wltUndefined; t <= wltCooledGeo; ++t)
        if (TXJCustomWaterLoop* loop = XJBuildingWaterLoop(FBuilding, static_cast<TXJWaterLoopType>(t)))
            loop->InitVar();
    FHeatRejections->InitVar();
}

void TXJPlantAssignment::LoadVarList(const plat::TStringList& /*sl*/)
{
    XJ_ABSTRACT(TXJPlantAssignment, LoadVarList);
}

void TXJPlantAssignment::Vlist(TXJvarList& /*sl*/)
{
    XJ_ABSTRACT(TXJPlantAssignment, Vlist);
}

void TXJPlantAssignment::Execute()
{
    XJ_ABSTRACT(TXJPlantAssignment, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomDomesticHotWater

TXJCustomDomesticHotWater::TXJCustomDomesticHotWater(TXJPlantAssignment* cPlantAssign)
    : TXJObject("DHW"), FPlantAssign(cPlantAssign), FCurves(XJCreate<TXJCurveFit>(GetTag())),
      Fsource(XJCreate<TXJCustomSource>(nullptr, GetTag()))
{
    if (cPlantAssign)
        Fsource->SetBuilding(cPlantAssign->Building());
}

TXJCustomDomesticHotWater::~TXJCustomDomesticHotWater() = default;

void TXJCustomDomesticHotWater::InitVar()
{
    const TXJvarFile* v = XJPlantAssignmentView();
    FTemperatureIn = XJViewF(v, GetTag() + "TIN");
    FTemperatureOut = XJViewF(v, GetTag() + "TOUT");
    FLosses = XJViewF(v, GetTag() + "PERTE");
    FWaterTempInSchedule = XJViewS(v, GetTag() + "SY_TIN");
    FWaterTempOutSchedule = XJViewS(v, GetTag() + "SY_TOUT");
}

double TXJCustomDomesticHotWater::DeltaT() const
{
    return GetTemperatureOut() - GetTemperatureIn();
}

std::string TXJCustomDomesticHotWater::DemandScheduleName() const
{
    return SystemScheduleName(FScheduleIdx, "ES");
}

double TXJCustomDomesticHotWater::GetTankVolume() const
{
    XJ_ABSTRACT(TXJCustomDomesticHotWater, GetTankVolume);
}

double TXJCustomDomesticHotWater::GetDemand() const
{
    XJ_ABSTRACT(TXJCustomDomesticHotWater, GetDemand);
}

double TXJCustomDomesticHotWater::GetTemperatureIn() const
{
    return FTemperatureIn;
}

double TXJCustomDomesticHotWater::GetTemperatureOut() const
{
    return FTemperatureOut;
}

bool TXJCustomDomesticHotWater::GetEnabled() const
{
    return Fsource->TypeOf() != hsNone;
}

bool TXJCustomDomesticHotWater::GetIsValid()
{
    XJ_ABSTRACT(TXJCustomDomesticHotWater, GetIsValid);
}

void TXJCustomDomesticHotWater::Vlist(TXJvarList& /*sl*/)
{
    XJ_ABSTRACT(TXJCustomDomesticHotWater, Vlist);
}

void TXJCustomDomesticHotWater::Execute()
{
    XJ_ABSTRACT(TXJCustomDomesticHotWater, Execute);
}
