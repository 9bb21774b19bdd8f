// The building's own steps of a conversion: the context, the general values from the study and the closing
// steps (heat-pump loop without heat-pump zones, hot-water humidifiers without hot-water heating).
#include <gtest/gtest.h>

#include "ConversionTestSupport.h"
#include "TXJProcessEquipment.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.XmlZones.h"

using namespace convtest;

namespace {

// Study is the proposed variant's "Etude" element. HpLoop casts a reference, so a plant whose loop
// is another type throws std::bad_cast.
class BuildingStepsTest : public TConversionTest {
protected:
    minidoc::TXmlElement& Study() { return Proposed().Child("Etude"); }
    TXJCustomDomesticHotWater& Dhw() const { return *Building->PlantAssign().DomesticHotWater(); }
    TXJExteriorLighting& Lighting() const { return Building->PlantAssign().ExteriorLighting(); }
    TXJHpWaterLoop& HpLoop() const { return dynamic_cast<TXJHpWaterLoop&>(*Building->PlantAssign().HpWaterLoop()); }
};

TEST_F(BuildingStepsTest, ContextStartsWithTheFlagsAndTheGeometryMode)
{
    Bind();
    TXJXmlBuildingContext ctx = Context(ctDOE22, rtXJnecb);
    EXPECT_EQ(ctx.Building, Building.get());
    EXPECT_EQ(ctx.Vocation, Vocation.get());
    EXPECT_EQ(ctx.RuleType, rtXJnecb);
    EXPECT_EQ(ctx.Engine, ctDOE22);
    EXPECT_FALSE(ctx.GeometryMode);
    EXPECT_TRUE(ctx.NoHotWaterHeating);
    EXPECT_FALSE(ctx.HeatPumpLoopUsed);
    EXPECT_TRUE(ctx.HotWaterHumidifiers.empty());
    // A BldgZoneGeoMode of 1 or 2 turns the geometry mode on and 0 turns it off. Bind is redone
    // after each document change, before Context reads it.
    for (const auto& [mode, on] : {std::pair{1.0, true}, std::pair{2.0, true}, std::pair{0.0, false}}) {
        Study().Num("BldgZoneGeoMode", mode);
        Bind();
        EXPECT_EQ(Context(ctDOE2).GeometryMode, on) << mode;
    }
    Proposed().Remove("Etude");
    Bind();
    // With no "Etude" element at all, the geometry mode stays off.
    EXPECT_FALSE(Context(ctDOE2).GeometryMode);
}

TEST_F(BuildingStepsTest, GeneralValuesFromTheStudy)
{
    Bind();
    TXJXmlBuildingContext ctx = Context(ctEPlus, rtXJnc);
    LoadGeneralValuesFromXML(ctx);
    EXPECT_EQ(Building->FloorWeight(), fwtMedium);
    EXPECT_EQ(Dhw().Source().TypeOf(), hsNaturalGas);
    EXPECT_DOUBLE_EQ(Dhw().Source().PeekNominalPower(), 150000);
    EXPECT_DOUBLE_EQ(Dhw().Source().PeekFuelEfficiency(), 1.25);
    EXPECT_EQ(Dhw().ScheduleIdx(), "A1");
    EXPECT_NEAR(Dhw().Consumption(), 1000, 1e-9);
    EXPECT_EQ(Lighting().TypeOf(), elHighPressureSodium);
    EXPECT_DOUBLE_EQ(Lighting().NominalPower(), 1200);
    EXPECT_TRUE(Lighting().CentralizedControl());
    EXPECT_DOUBLE_EQ(Lighting().RegulationPourcentage(), 30);
    EXPECT_DOUBLE_EQ(Lighting().ReplacementPourcentage(), 10);
    EXPECT_EQ(Building->Errors().Count(), 0);
}

TEST_F(BuildingStepsTest, ProgrammeRulesKeepTheExteriorLightingType)
{
    for (TXJRuleType rule : {rtDov, rtDovAS, rtXJnc, rtNaru}) {
        Bind();
        const TXJExteriorLightingType created = Lighting().TypeOf();
        TXJXmlBuildingContext ctx = Context(ctDOE2, rule);
        LoadGeneralValuesFromXML(ctx);
        // Under rtDov and rtDovAS the type made by Bind is kept. The other rules take
        // high-pressure sodium from the document. The power is read from the document in every
        // case.
        EXPECT_EQ(Lighting().TypeOf(), rule == rtDov || rule == rtDovAS ? created : elHighPressureSodium) << int(rule);
        EXPECT_DOUBLE_EQ(Lighting().NominalPower(), 1200);
    }
}

TEST_F(BuildingStepsTest, AnEfficiencyOfZeroKeepsTheDefaultAndUnlistedItemsAreReported)
{
    // An efficiency of 0 is ignored, keeping the created default. The unlisted energy 1099 leaves
    // the hot-water source at hsNone, and the unlisted lighting type 9 is reported too.
    Study().Num("DHWEfficiency", 0).Id("DHWEnergy", 1099).Id("ExtLightingType", 9);
    Bind();
    const double created = Dhw().Source().PeekFuelEfficiency();
    TXJXmlBuildingContext ctx = Context(ctDOE2, rtXJnc);
    LoadGeneralValuesFromXML(ctx);
    EXPECT_DOUBLE_EQ(Dhw().Source().PeekFuelEfficiency(), created);
    EXPECT_EQ(Dhw().Source().TypeOf(), hsNone);
    // The two errors come in this order: 100022 for the hot-water energy, then 100023 for the
    // lighting type.
    EXPECT_EQ(Codes(Building->Errors()), (std::vector<int>{100022, 100023}));
}

TEST_F(BuildingStepsTest, HeatPumpLoopWithoutHeatPumpZonesHasNoCoolingLoopType)
{
    for (bool used : {false, true}) {
        Bind();
        HpLoop().SetCoolingLoopType(hwltCoolingTower);   // as the plant step sets it from the document
        TXJXmlBuildingContext ctx = Context(ctEPlus);
        ctx.HeatPumpLoopUsed = used;
        CloseBuildingFromXML(ctx);
        // The closing step resets the cooling loop type to hwltUndefined only when no heat-pump
        // zone has set HeatPumpLoopUsed.
        EXPECT_EQ(HpLoop().CoolingLoopType(), used ? hwltCoolingTower : hwltUndefined);
    }
    // A heat-pump zone converted sets the flag.
    Bind();
    HpLoop().SetCoolingLoopType(hwltGeothermic);
    TXJXmlBuildingContext ctx = Context(ctDOE2);
    // Converting the document's heat-pump zone sets HeatPumpLoopUsed, so the closing step keeps
    // hwltGeothermic.
    LoadZonesFromXML(ctx);
    CloseBuildingFromXML(ctx);
    EXPECT_EQ(HpLoop().CoolingLoopType(), hwltGeothermic);
}

TEST_F(BuildingStepsTest, HotWaterHumidifiersWithoutHotWaterHeatingUnderDoe22)
{
    struct TCase {
        TXJCalculationType Engine;
        bool NoHotWaterHeating;
        bool Electric;
    };
    const TCase cases[] = {
        {ctDOE22, true, true}, {ctDOE22, false, false}, {ctDOE2, true, false}, {ctEPlus, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Engine));
        Bind();
        TTestSystem* system = AddCentral("s-2001", sys4);
        system->SetName("Unizone");
        TXJHumidifyingSystem* humidifier = system->VentilationSystem().HumidifyingSystem();
        ASSERT_NE(humidifier, nullptr);
        humidifier->Source().SetTypeOf(hsHotWater);
        TXJXmlBuildingContext ctx = Context(c.Engine);
        ctx.NoHotWaterHeating = c.NoHotWaterHeating;
        ctx.HotWaterHumidifiers.push_back(system);
        CloseBuildingFromXML(ctx);
        EXPECT_EQ(humidifier->Source().TypeOf(), c.Electric ? hsElectricity : hsHotWater);
        EXPECT_EQ(MessageOf(Building->Warnings(), 402001),
                  c.Electric ? "402001:HvacSystemName=Unizone;XMLID=s-2001" : "");
        // The closing step empties the list in every case, including those that change nothing.
        EXPECT_TRUE(ctx.HotWaterHumidifiers.empty());
    }
}

}   // namespace
