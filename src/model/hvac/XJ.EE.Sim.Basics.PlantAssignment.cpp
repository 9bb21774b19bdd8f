#include "XJ.EE.Sim.Basics.PlantAssignment.h"

#include "TXJCustomBuilding.h"
#include "TXJInputFile.h"
#include "TXJProcessEquipment.h"
#include "TXJScheduleEdit.h"
#include "TXJSimulationGlobals.h"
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

TXJCustomDomesticHotWater* TXJPlantAssignment::DomesticHotWater() const { return FDomesticHotWater.get(); }

TXJCustomWaterLoop* TXJPlantAssignment::HotWaterLoop() const { return XJBuildingWaterLoop(FBuilding, wltHot); }

TXJCustomWaterLoop* TXJPlantAssignment::HotLtWaterLoop() const { return XJBuildingWaterLoop(FBuilding, wltHotLT); }

TXJCustomWaterLoop* TXJPlantAssignment::ChilledWaterLoop() const { return XJBuildingWaterLoop(FBuilding, wltChilled); }

TXJCustomWaterLoop* TXJPlantAssignment::HpWaterLoop() const { return XJBuildingWaterLoop(FBuilding, wltHeatPump); }

TXJCoolingTower* TXJPlantAssignment::GetCoolingTower() const
{
    return static_cast<TXJCoolingTower*>(FHeatRejections->OfType(hwltCoolingTower));
}

TXJGeothermalExchange* TXJPlantAssignment::GetGeoThermalExchange() const
{
    return static_cast<TXJGeothermalExchange*>(FHeatRejections->OfType(hwltGeothermic));
}

namespace {

// The heat-pump loop is in use and cooled by that kind of rejection.
bool HpLoopCooledBy(const TXJCustomWaterLoop* Loop, TXJHeatRejectionType Kind)
{
    const auto* hp = dynamic_cast<const TXJHpWaterLoop*>(Loop);
    return hp && hp->CoolingLoopType() == Kind && hp->Enabled();
}

}   // namespace

bool TXJPlantAssignment::NeedCoolingTower() const { return HpLoopCooledBy(HpWaterLoop(), hwltCoolingTower); }

bool TXJPlantAssignment::NeedGeoThermalExchange() const { return HpLoopCooledBy(HpWaterLoop(), hwltGeothermic); }

bool TXJPlantAssignment::NeedAutoSizing() const { XJ_ABSTRACT(TXJPlantAssignment, GetNeedAutoSizing); }

void TXJPlantAssignment::AddLogic() { XJ_ABSTRACT(TXJPlantAssignment, AddLogic); }

bool TXJPlantAssignment::GetIsValid()
{
    bool failed = false;
    auto error = [this, &failed](int ErrNo) {
        if (FBuilding) FBuilding->Errors().AddError(ErrNo, {}, std::string());
        failed = true;
    };
    const TXJCustomWaterLoop* hp = HpWaterLoop();
    if (XJBuildingIsLoopUsed(FBuilding, wltHeatPump) && !(hp && hp->GetIsValid())) error(100009);
    if (NeedCoolingTower()) {
        const TXJCoolingTower* tower = GetCoolingTower();
        if (!tower || !tower->Enabled()) error(100102);
    }
    if (NeedGeoThermalExchange()) {
        const TXJGeothermalExchange* ground = GetGeoThermalExchange();
        if (!ground || !ground->Enabled()) error(100105);
    }
    // The boiler is always checked; the hot water only when everything before it holds. A building without
    // engine has no domestic hot water to check.
    const bool boiler = FBoilerHP->GetIsValid();
    if (!boiler || failed) return false;
    return !FDomesticHotWater || FDomesticHotWater->GetIsValid();
}

void TXJPlantAssignment::InitVar()
{
    // Without an engine there is no domestic hot water to give defaults to.
    if (FDomesticHotWater) FDomesticHotWater->InitVar();
    for (int t = wltUndefined; t <= wltCooledGeo; ++t)
        if (TXJCustomWaterLoop* loop = XJBuildingWaterLoop(FBuilding, static_cast<TXJWaterLoopType>(t)))
            loop->InitVar();
    FHeatRejections->InitVar();
}

void TXJPlantAssignment::LoadVarList(const plat::TStringList& /*sl*/) { XJ_ABSTRACT(TXJPlantAssignment, LoadVarList); }

void TXJPlantAssignment::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJPlantAssignment, Vlist); }

void TXJPlantAssignment::Execute() { XJ_ABSTRACT(TXJPlantAssignment, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJCustomDomesticHotWater

TXJCustomDomesticHotWater::TXJCustomDomesticHotWater(TXJPlantAssignment* cPlantAssign)
    : TXJObject("DHW"), FPlantAssign(cPlantAssign), FCurves(XJCreate<TXJCurveFit>(GetTag())),
      Fsource(XJCreate<TXJCustomSource>(nullptr, GetTag()))
{
    if (cPlantAssign) Fsource->SetBuilding(cPlantAssign->Building());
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

double TXJCustomDomesticHotWater::DeltaT() const { return GetTemperatureOut() - GetTemperatureIn(); }

std::string TXJCustomDomesticHotWater::DemandScheduleName() const { return SystemScheduleName(FScheduleIdx, "ES"); }

double TXJCustomDomesticHotWater::GetTankVolume() const { XJ_ABSTRACT(TXJCustomDomesticHotWater, GetTankVolume); }

double TXJCustomDomesticHotWater::GetDemand() const { XJ_ABSTRACT(TXJCustomDomesticHotWater, GetDemand); }

double TXJCustomDomesticHotWater::GetTemperatureIn() const { return FTemperatureIn; }

double TXJCustomDomesticHotWater::GetTemperatureOut() const { return FTemperatureOut; }

bool TXJCustomDomesticHotWater::GetEnabled() const { return Fsource->TypeOf() != hsNone; }

bool TXJCustomDomesticHotWater::GetIsValid()
{
    const std::string name = DemandScheduleName();
    const TXJSimulationGlobals& g = SimulationGlobals();
    if (!name.empty()) {
        if (const TXJInputFile* templates = g.TemplateLibrary.Get(); templates && templates->SectionExists(name))
            return true;
        if (const TXJScheduleEdit* custom = g.ScheduleEdit.Get(); custom && custom->SectionExists(name)) return true;
    }
    if (TXJCustomBuilding* b = FPlantAssign ? FPlantAssign->Building() : nullptr)
        b->Errors().AddError(100093, {"ScheduleID=" + FScheduleIdx}, std::string());
    return false;
}

void TXJCustomDomesticHotWater::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomDomesticHotWater, Vlist); }

void TXJCustomDomesticHotWater::Execute() { XJ_ABSTRACT(TXJCustomDomesticHotWater, Execute); }
