#include "XJ.EE.Sim.XmlBuildingSteps.h"

#include "TXJCustomBuilding.h"
#include "TXJProcessEquipment.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.XmlCells.h"

namespace {

TXJRuleType CurrentRuleType = rtUndefined;

// Btu per watt-hour.
constexpr double BtuPerWh = 3.41214163312794;

}   // namespace

TXJRuleType GetCurrentRuleType() { return CurrentRuleType; }
void SetCurrentRuleType(TXJRuleType RuleType) { CurrentRuleType = RuleType; }

TXJXmlBuildingContext MakeBuildingContext(IXMLVocation& Vocation, TXJCustomBuilding& Building, TXJRuleType RuleType,
                                          TXJCalculationType Engine)
{
    TXJXmlBuildingContext ctx;
    ctx.Vocation = &Vocation;
    ctx.Building = &Building;
    ctx.RuleType = RuleType;
    ctx.Engine = Engine;
    auto study = Vocation.FindChildNode("Etude");
    ctx.GeometryMode = CellInteger(study.get(), "BldgZoneGeoMode") >= 1;
    return ctx;
}

void LoadGeneralValuesFromXML(TXJXmlBuildingContext& Ctx)
{
    TXJCustomBuilding& building = *Ctx.Building;
    auto studyNode = Ctx.Vocation->FindChildNode("Etude");
    const plat::TXMLNode* study = studyNode.get();
    building.SetFloorWeight(
        GetFloorWeightFromID(static_cast<std::uint16_t>(CellInteger(study, "BldgConstructionType"))));

    if (TXJCustomDomesticHotWater* dhw = building.PlantAssign().DomesticHotWater()) {
        TXJCustomSource& source = dhw->Source();
        source.SetTypeOf(GetHeatingSourceFromFuelID(static_cast<std::uint16_t>(CellInteger(study, "DHWEnergy"))));
        source.SetNominalPower(CellDouble(study, "DHWPower"));
        double ratio = 0;
        if (PercentToRatio(CellDouble(study, "DHWEfficiency"), ratio)) source.SetFuelEfficiency(ratio);
        dhw->SetScheduleIdx(IntToBase36Pad2(CellId(study, "DHWSchedule")));
        dhw->SetConsumption(CellDouble(study, "DHWConsumption") / BtuPerWh);
    }

    TXJExteriorLighting& lighting = building.PlantAssign().ExteriorLighting();
    // The programme's own rules keep the type the lighting was created with.
    if (Ctx.RuleType != rtDov && Ctx.RuleType != rtDovAS)
        lighting.SetTypeOf(
            GetExteriorLightingTypeFromID(static_cast<std::uint16_t>(CellInteger(study, "ExtLightingType"))));
    lighting.SetNominalPower(CellDouble(study, "ExtLightingPower"));
    lighting.SetCentralizedControl(CellBoolean(study, "ExtLightingRegulationCentralized"));
    lighting.SetRegulationPourcentage(CellDouble(study, "ExtLightingRegulationCentralizedPct"));
    lighting.SetReplacementPourcentage(CellDouble(study, "ExtLightingPct"));
}

void CloseBuildingFromXML(TXJXmlBuildingContext& Ctx)
{
    TXJCustomBuilding& building = *Ctx.Building;
    if (!Ctx.HeatPumpLoopUsed)
        if (auto* loop = dynamic_cast<TXJHpWaterLoop*>(building.PlantAssign().HpWaterLoop()))
            loop->SetCoolingLoopType(hwltUndefined);
    if (Ctx.NoHotWaterHeating && Ctx.Engine == ctDOE22) {
        for (TXJHvacCustomSystem* system : Ctx.HotWaterHumidifiers) {
            if (TXJHumidifyingSystem* humidifier = system->VentilationSystem().HumidifyingSystem())
                humidifier->Source().SetTypeOf(hsElectricity);
            AddBuildingWarning(building, 402001, {"HvacSystemName=" + system->Name(), "XMLID=" + system->XMLID()});
        }
    }
    Ctx.HotWaterHumidifiers.clear();
}
