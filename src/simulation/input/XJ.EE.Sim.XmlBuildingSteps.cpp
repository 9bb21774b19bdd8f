/*
 * Builds the context shared by one building's conversion and keeps the module's current rule type.
 * It loads the study's floor weight, domestic hot water and exterior lighting into the building.
 * After the zone steps it closes the building: it clears an unused heat-pump loop's cooling type
 * and, under DOE-2.2 with no hot-water heating, makes each listed hot-water humidifier electric.
 * The closing step works from the context's flags and humidifier list as they stand after the zone
 * steps.
 */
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

// Stays rtUndefined until SetCurrentRuleType is called.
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
    auto study = Vocation.FindChildNode(tags::vocation::Etude);
    // A missing study or cell reads as 0, which leaves geometry mode off.
    ctx.GeometryMode = CellInteger(study.get(), tags::etude::BldgZoneGeoMode) >= 1;
    return ctx;
}

void LoadGeneralValuesFromXML(TXJXmlBuildingContext& Ctx)
{
    TXJCustomBuilding& building = *Ctx.Building;
    auto studyNode = Ctx.Vocation->FindChildNode(tags::vocation::Etude);
    const plat::TXMLNode* study = studyNode.get();
    // CellInteger returns an int, and the cast keeps only its low 16 bits before the ID lookup.
    building.SetFloorWeight(
        GetFloorWeightFromID(static_cast<std::uint16_t>(CellInteger(study, tags::etude::BldgConstructionType))));

    // The hot-water cells are read only when the plant has domestic hot water; otherwise they are
    // skipped.
    if (TXJCustomDomesticHotWater* dhw = building.PlantAssign().DomesticHotWater()) {
        TXJCustomSource& source = dhw->Source();
        source.SetTypeOf(
            GetHeatingSourceFromFuelID(static_cast<std::uint16_t>(CellInteger(study, tags::etude::DHWEnergy))));
        source.SetNominalPower(CellDouble(study, tags::etude::DHWPower));
        double ratio = 0;
        // Turns the entered percentage into a heat-input ratio, so 80 gives 1 / 0.8 = 1.25. An
        // entry of 0 or a missing cell leaves the source's efficiency as it was.
        if (PercentToRatio(CellDouble(study, tags::etude::DHWEfficiency), ratio)) source.SetFuelEfficiency(ratio);
        dhw->SetScheduleIdx(IntToBase36Pad2(CellId(study, tags::etude::DHWSchedule)));
        // Dividing by Btu per watt-hour turns the entered Btu figure into watt-hours, so 3412.14
        // gives about 1000.
        dhw->SetConsumption(CellDouble(study, tags::etude::DHWConsumption) / BtuPerWh);
    }

    TXJExteriorLighting& lighting = building.PlantAssign().ExteriorLighting();
    // The programme's own rules keep the type the lighting was created with.
    if (Ctx.RuleType != rtDov && Ctx.RuleType != rtDovAS)
        lighting.SetTypeOf(GetExteriorLightingTypeFromID(
            static_cast<std::uint16_t>(CellInteger(study, tags::etude::ExtLightingType))));
    // Power and regulation values are set under every rule type; only the type depends on the
    // rule.
    lighting.SetNominalPower(CellDouble(study, tags::etude::ExtLightingPower));
    lighting.SetCentralizedControl(CellBoolean(study, tags::etude::ExtLightingRegulationCentralized));
    lighting.SetRegulationPourcentage(CellDouble(study, tags::etude::ExtLightingRegulationCentralizedPct));
    lighting.SetReplacementPourcentage(CellDouble(study, tags::etude::ExtLightingPct));
}

void CloseBuildingFromXML(TXJXmlBuildingContext& Ctx)
{
    TXJCustomBuilding& building = *Ctx.Building;
    // The cast passes only a TXJHpWaterLoop, so any other loop kind, or no loop at all, is left
    // alone.
    if (!Ctx.HeatPumpLoopUsed)
        if (auto* loop = dynamic_cast<TXJHpWaterLoop*>(building.PlantAssign().HpWaterLoop()))
            loop->SetCoolingLoopType(hwltUndefined);
    // Both conditions must hold. Under any other engine, or once hot-water heating is used, the
    // humidifiers keep their source.
    if (Ctx.NoHotWaterHeating && Ctx.Engine == ctDOE22) {
        for (TXJHvacCustomSystem* system : Ctx.HotWaterHumidifiers) {
            if (TXJHumidifyingSystem* humidifier = system->VentilationSystem().HumidifyingSystem())
                humidifier->Source().SetTypeOf(hsElectricity);
            // One warning is added per converted system.
            AddBuildingWarning(building, 402001, {"HvacSystemName=" + system->Name(), "XMLID=" + system->XMLID()});
        }
    }
    // The list is emptied in every case, so its non-owning pointers do not outlive this building's
    // conversion.
    Ctx.HotWaterHumidifiers.clear();
}
