#include "XJ.EE.Sim.Basics.Plant.h"

#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.Views.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Links.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCustomPlant

TXJCustomPlant::TXJCustomPlant(TXJCustomBuilding* cBuilding)
    : FBuilding(cBuilding), FBoilers(XJCreate<TXJBoilers>(this, std::string())), FChillers(XJCreate<TXJChillers>(this)),
      FEquipments(XJCreate<TXJPlantEquipmentsList>(this)), FHeatRejections(XJCreate<TXJHeatRejections>(this, nullptr))
{
    FEquipments->AddRef(FBoilers.get());
    FEquipments->AddRef(FChillers.get());
    const int boilers = PlantEquipmentCounts[peBoiler];
    for (int n = 1; n <= boilers; ++n) NewBoiler(*FBoilers, XJBuildingWaterLoop(FBuilding, wltHot), n);
    for (int k = 0; k < boilers; ++k) NewBoiler(*FBoilers, XJBuildingWaterLoop(FBuilding, wltHotLT), boilers + k + 1);
    for (int n = 1; n <= PlantEquipmentCounts[peChiller] + 1; ++n)
        NewChiller(*FChillers, XJBuildingWaterLoop(FBuilding, wltChilled), n);
    XJNewHeatRejection(hwltCoolingTower, XJBuildingWaterLoop(FBuilding, wltCooled), *FHeatRejections);
    XJNewHeatRejection(hwltGeothermic, XJBuildingWaterLoop(FBuilding, wltCooledGeo), *FHeatRejections);
}

TXJCustomPlant::~TXJCustomPlant() = default;

TXJBoiler* TXJCustomPlant::NewBoiler(TXJBoilers& List, TXJCustomWaterLoop* Loop, int Number)
{
    auto boiler = XJCreate<TXJBoiler>(List.Plant() ? List.Plant()->Building() : nullptr, Loop, Number, std::string(),
                                      std::to_string(Number));
    boiler->SetPlantEquipments(&List);
    boiler->SetTypeOf((Number - 1) % 2 + 1 == 1 ? btHotWater : btSteam);
    TXJBoiler* b = boiler.get();
    List.Add(std::move(boiler));
    return b;
}

TXJChiller* TXJCustomPlant::NewChiller(TXJChillers& List, TXJCustomWaterLoop* Loop, int Number)
{
    auto chiller = XJCreate<TXJChiller>(List.Plant() ? List.Plant()->Building() : nullptr, Loop, Number);
    chiller->SetPlantEquipments(&List);
    TXJChiller* c = chiller.get();
    List.Add(std::move(chiller));
    return c;
}

TXJCoolingTower* TXJCustomPlant::GetCoolingTower() const
{
    return static_cast<TXJCoolingTower*>(FHeatRejections->OfType(hwltCoolingTower));
}

TXJGeothermalExchange* TXJCustomPlant::GetGeoThermalExchange() const
{
    return static_cast<TXJGeothermalExchange*>(FHeatRejections->OfType(hwltGeothermic));
}

bool TXJCustomPlant::GetNeedFreeChiller() const { return false; }

bool TXJCustomPlant::GetNeedHeatRejection(TXJHeatRejectionType Kind) const
{
    const TXJCoolingSystemCondensationType wanted = Kind == hwltCoolingTower ? csctCoolingTower
        : Kind == hwltGeothermic                                             ? csctGeothermal
                                                                             : csctAirCondenser;
    for (int i = 0; i < FChillers->Count(); ++i) {
        const TXJChiller* c = FChillers->Items(i);
        if (c->Enabled() && c->CondensationType() == wanted) return true;
    }
    return false;
}

bool TXJCustomPlant::GetNeedDummyChiller() const { XJ_ABSTRACT(TXJCustomPlant, GetNeedDummyChiller); }

bool TXJCustomPlant::GetNeedCoolingTower() const { return GetNeedHeatRejection(hwltCoolingTower); }

bool TXJCustomPlant::GetNeedGeoThermalExchange() const { return GetNeedHeatRejection(hwltGeothermic); }

int TXJCustomPlant::GetNbOfEquipmentsVSD(TXJEnergyTransfertMode Mode) const { return 5; }

double TXJCustomPlant::GetSimulatedLoopPumpRatedFlowRate(TXJWaterLoopType LoopType) const { return 0; }

void TXJCustomPlant::ExecuteExpanded()
{
    // nothing here
}

void TXJCustomPlant::Execute0() { XJ_ABSTRACT(TXJCustomPlant, Execute0); }

bool TXJCustomPlant::GetIsAutoSize() const
{
    if (!FBuilding) return false;
    const bool plant = FBuilding->GetAutoSize(dstPLANT);
    // The new-construction reference sizes its plant only in the run that does not also size its systems.
    TXJCustomRule* rule = FBuilding->Rule();
    if (rule) {
        if (!BuildingLinks().RuleMode) plat::RaiseAbstractError("TXJBuildingLinks", "RuleMode");
        if (BuildingLinks().RuleMode(rule) == pNCref) return plant && !FBuilding->GetAutoSize(dstSYSTEMS);
    }
    return plant;
}

double TXJCustomPlant::GetSimulatedBoilersCapacityRatio(int /*Group*/) const
{
    XJ_ABSTRACT(TXJCustomPlant, GetSimulatedBoilersCapacityRatio);
}

namespace {

// Equipment on loops of a type the building does not use is switched off, with a warning each; a used
// loop type without enabled equipment is an error. Returns false for the error.
template <class L>
bool CheckLoopEquipment(TXJCustomBuilding& Building, L& List, TXJWaterLoopType LoopType, int WarningNo,
                        const char* NameKey, bool Needed, int ErrorNo)
{
    bool found = false;
    const bool used = Building.GetNeedWaterLoop(LoopType);
    for (int i = 0; i < List.Count(); ++i) {
        auto* e = List.Items(i);
        if (!e->Enabled() || !e->WaterLoop() || e->WaterLoop()->TypeOf() != LoopType) continue;
        if (!used) {
            e->SetEnabled(false);
            Building.Warnings().AddError(WarningNo, {NameKey + e->GetName(), "XMLID=" + e->XMLID()}, e->XMLID());
        } else
            found = true;
    }
    if (used && !found && Needed) {
        Building.Errors().AddError(ErrorNo, {}, std::string());
        return false;
    }
    return true;
}

}   // namespace

bool TXJCustomPlant::GetIsValid()
{
    if (!FBuilding) return FEquipments->IsValid();
    TXJCustomBuilding& b = *FBuilding;
    bool result = true;
    for (TXJWaterLoopType t : {wltHot, wltHotLT})
        result = CheckLoopEquipment(b, *FBoilers, t, 200000, "BoilerName=", true, 100043) && result;
    result = CheckLoopEquipment(b, *FChillers, wltChilled, 200001, "ChillerName=", b.NeedChiller(), 100042) && result;
    if (GetNeedCoolingTower()) {
        const TXJCoolingTower* tower = GetCoolingTower();
        if (!tower || !tower->Enabled()) {
            b.Errors().AddError(100000, {}, std::string());
            result = false;
        }
    }
    if (GetNeedGeoThermalExchange()) {
        const TXJGeothermalExchange* ground = GetGeoThermalExchange();
        if (!ground || !ground->Enabled()) {
            b.Errors().AddError(100104, {}, std::string());
            result = false;
        }
    }
    return FEquipments->IsValid() && result;
}

void TXJCustomPlant::InitVar()
{
    const TXJvarFile* v = XJPlantView();
    FBoilers->SetWaterPumpControl(XJViewPumpControl(v, FBoilers->GetTag() + "CTRL"));
    FChillers->SetWaterPumpControl(XJViewPumpControl(v, FChillers->GetTag() + "CTRL"));
    FChillers->SetThrottlingRange(XJViewF(v, FChillers->GetTag() + "BANDE_T"));
    FChillers->SetAirCondenserTemp(XJViewF(v, FChillers->GetTag() + "T_AIR"));
    for (int i = 0; i < FBoilers->Count(); ++i) {
        TXJBoiler* b = FBoilers->Items(i);
        b->SetOpeRatio(XJViewF(v, b->Tag2() + "OPE_RAT"));
    }
    for (int i = 0; i < FChillers->Count(); ++i) {
        TXJChiller* c = FChillers->Items(i);
        const std::string t = c->Tag2();
        c->SetDoubleBundle(XJViewF(v, t + "DB_COND_GPM_TON"), XJViewF(v, t + "T_ENTREE_COND"),
                           XJViewF(v, t + "T_SORTIE_COND"), XJViewF(v, t + "RATIO_RECUP_COND"),
                           XJViewF(v, t + "T_MAX_REC"));
    }
    FHeatRejections->InitVar();
}

void TXJCustomPlant::LoadVarList(const plat::TStringList& /*sl*/) { XJ_ABSTRACT(TXJCustomPlant, LoadVarList); }

void TXJCustomPlant::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomPlant, Vlist); }

void TXJCustomPlant::Execute() { XJ_ABSTRACT(TXJCustomPlant, Execute); }
