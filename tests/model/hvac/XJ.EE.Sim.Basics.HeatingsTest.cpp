// Heating items and their energy sources: efficiencies and powers as written, MNECB types, the rules of
// baseboard and fan-coil systems, the fields each item writes, and the list of the five items.
#include <gtest/gtest.h>

#include "HvacTestSupport.h"
#include "Plat.StringList.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"

namespace {

using namespace hvactest;

// Each test gets a fresh input file in the template library, and every item's Execute writes into
// it.
class THeatingsTest : public THvacBuildingTest {
protected:
    void SetUp() override
    {
        THvacBuildingTest::SetUp();
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
    }
    // Each call adds a new system, so two calls never share a heating system.
    TXJHvacCustomHeatingSystem& Heating(TXJHvacSystemType Type = sys8) { return *AddSystem(Type)->HeatingSystem(); }
    // The engine input that the items write into.
    TXJInputFile& Input() { return *SimulationGlobals().TemplateLibrary.Get(); }
    std::string Field(const std::string& Name) { return Input().ListVal.Values(Name); }
};

TEST_F(THeatingsTest, EfficiencyAndPowerAsTheSourceReadsThem)
{
    // The project takes natural gas at 100 %, propane at its entered efficiency.
    plat::TStringList sl;
    // Every natural-gas entry is 1 and every propane entry is 0. With the project, natural gas
    // reads 1 while propane keeps the entered 0.8.
    sl.SetText("[V.PROJECT]\nEU_NGAS=1|1|1|1|1|1|1|1\nEU_PROP=0|0|0|0|0|0|0|0");
    SimulationGlobals().ProjectView.Fill(std::make_unique<TXJvarFile>(sl, std::string("V.PROJECT")));
    auto project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{}, TXJRuleTypes{});
    struct TCase {
        TXJHeatingSource Type;
        bool WithProject;
        double Efficiency, Power;
    };
    // Without a project, natural gas reads its entered 0.8. Electricity always reads 1, while hot
    // water and heat pump read 0. A source with no type reads 0 for both efficiency and power.
    const TCase cases[] = {{hsNone, true, 0, 0},        {hsElectricity, true, 1, 40}, {hsHotWater, true, 0, 40},
                           {hsNaturalGas, true, 1, 40}, {hsPropane, true, 0.8, 40},   {hsNaturalGas, false, 0.8, 40},
                           {hsHeatPump, false, 0, 40}};
    for (const TCase& c : cases) {
        // The building is made per case, with or without the project, so the project's presence is
        // the only thing that differs between them.
        TXJCustomBuilding b(c.WithProject ? project.get() : nullptr, nullptr, nullptr);
        TXJCustomSource source("BOIL1_", &b);
        source.SetTypeOf(c.Type);
        source.SetFuelEfficiency(0.8);
        source.SetNominalPower(40);
        EXPECT_EQ(source.FuelEfficiency(), c.Efficiency) << int(c.Type) << c.WithProject;
        EXPECT_EQ(source.NominalPower(), c.Power) << int(c.Type);
        // Peek returns the stored 40 whatever the type, unlike NominalPower.
        EXPECT_EQ(source.PeekNominalPower(), 40);
    }
}

TEST_F(THeatingsTest, MnecbTypeOfTheSources)
{
    struct TCase {
        TXJHeatingSource Type;
        TXJMnecbHeatingSource Expected;
    };
    // Both hot-water kinds and no source map to chsOther, and every other type maps to its own
    // MNECB value.
    const TCase cases[] = {{hsElectricity, chsElectricity}, {hsNaturalGas, chsNaturalGas},
                           {hsPropane, chsPropane},         {hsMazoutOil, chsMazoutOil},
                           {hsHeatPump, chsHeatPump},       {hsHotWater, chsOther},
                           {hsHotLtWater, chsOther},        {hsNone, chsOther}};
    TXJHvacCustomHeatingSystem& h = Heating();
    for (const TCase& c : cases) {
        TXJCustomSource boiler("BOIL1_", Building.get());
        boiler.SetTypeOf(c.Type);
        EXPECT_EQ(boiler.MnecbType(), c.Expected) << int(c.Type);
        // The item's own source is checked against the same table as a building-level source.
        h.Ventilation()->Source().SetTypeOf(c.Type);
        // Hot water of an item asks the rule's boiler; there is no rule here.
        EXPECT_EQ(h.Ventilation()->Source().MnecbType(), c.Expected) << int(c.Type);
    }
    EXPECT_EQ(MnecbHeatingSourceNames(chsMazoutOil, lgFrench), "Mazout");
    EXPECT_EQ(MnecbHeatingSourceNames(chsHeatPump, lgEnglish), "HeatPump");
}

TEST_F(THeatingsTest, BaseboardAndFanCoilSystemsBendTheVentilationItem)
{
    TXJHvacCustomHeatingSystem& baseboard = Heating(sys1);
    // Baseboard systems heat through the ventilation item even while its source is disabled. A new
    // system 8 leaves that item disabled.
    EXPECT_TRUE(baseboard.Ventilation()->Enabled()) << "always heats in a baseboard system";
    EXPECT_FALSE(baseboard.Ventilation()->Source().Enabled());
    EXPECT_FALSE(Heating(sys8).Ventilation()->Enabled());

    struct TCase {
        TXJHvacSystemType Type;
        TXJLoopUtilizationType Vent;
    };
    for (const TCase& c : {TCase{sys12, lutPeripheral}, TCase{sys8, lutCentral}, TCase{sys2, lutCentral}}) {
        TXJHvacCustomHeatingSystem& h = Heating(c.Type);
        EXPECT_EQ(h.Ventilation()->TypeOfLoop(), c.Vent) << int(c.Type);
        // Only system 12 reads its ventilation loop as peripheral. Peek keeps the stored central
        // in every case, and the terminal always reads peripheral.
        EXPECT_EQ(h.Ventilation()->PeekTypeOfLoop(), lutCentral);
        EXPECT_EQ(h.Terminal()->TypeOfLoop(), lutPeripheral);
    }
    // A fan-coil system heated with hot water uses the hot loop as a peripheral system.
    TXJHvacCustomHeatingSystem& fanCoil = Heating(sys12);
    fanCoil.Ventilation()->Source().SetTypeOf(hsHotWater);
    EXPECT_TRUE(fanCoil.UsesLoop(wltHot, lutPeripheral));
    EXPECT_FALSE(fanCoil.UsesLoop(wltHot, lutCentral));
    EXPECT_TRUE(fanCoil.HvacSystem()->HasHotWaterHeating());
}

TEST_F(THeatingsTest, PreheatSetPointIsKeptInItsRange)
{
    struct TCase {
        double Entered, Read;
        const char* Written;
    };
    // Entries are clamped to -50 to 70: -60 reads -50 and 80 reads 70. Values inside the range are
    // written as entered, such as 12.5.
    const TCase cases[] = {{-60, -50, "-50"}, {-50, -50, "-50"}, {12.5, 12.5, "12.5"}, {70, 70, "70"}, {80, 70, "70"}};
    TXJPreHeating& preheat = *Heating().PreHeat();
    for (const TCase& c : cases) {
        preheat.SetSetPoint(c.Entered);
        EXPECT_EQ(preheat.SetPoint(), c.Read) << c.Entered;
        preheat.Execute();
        EXPECT_EQ(Field("CHPH_T"), c.Written);
    }
}

TEST_F(THeatingsTest, ItemsWriteTheirSourceAndTheirOwnFields)
{
    TXJHvacCustomHeatingSystem& h = Heating();
    TXJCustomSource& vent = h.Ventilation()->Source();
    vent.SetTypeOf(hsNone);
    vent.SetNominalPower(2);
    h.Ventilation()->Execute();
    // A source without a type writes no power even though 2 was entered, and its efficiency still
    // reads 1.
    EXPECT_EQ(Field("CHVN_DIM"), "0") << "a source without type has no power";
    EXPECT_EQ(Field("CHVN_KW"), "0");
    EXPECT_EQ(Field("CHVN_HIR"), "0");
    EXPECT_EQ(Field("CHVN_EFF"), "1");
    EXPECT_EQ(Field("CHVN_TYPE"), "") << "no calculation";

    vent.SetTypeOf(hsElectricity);
    vent.SetFuelEfficiency(0.5);
    vent.SetNominalPower(0.0012345);   // 361.79... W
    h.Ventilation()->Execute();
    // The power is written in watts rounded to a whole number, so 361.79... becomes 362.
    EXPECT_EQ(Field("CHVN_KW"), "362");
    EXPECT_EQ(Field("CHVN_HIR"), "1") << "electricity whatever was entered";
    EXPECT_EQ(Field("CHVN_EFF"), "1");

    TXJBaseBoardHeating& bb = *h.BaseBoard();
    bb.SetControlType(bbcOutdoorReset);
    bb.SetResetSchedule("SY-RESET");
    bb.Execute();
    EXPECT_EQ(Field("CHBB_CTRL"), "OUTDOOR-RESET");
    EXPECT_EQ(Field("RY_CH"), "SY-RESET");
    // The reset schedule is listed with 0, unlike the ground loop's schedules in
    // HeatRejectionTest, which are listed with 1.
    EXPECT_EQ(Input().ListSCH.Values("SY-RESET"), "0") << "used, not counted in the totals";

    h.Terminal()->SetDeltaT(7.5);
    h.Humidifier()->SetMinSetPoint(30);
    // One Execute of the list writes the fields of all five items, the terminal's and the
    // humidifier's among them.
    h.Heatings().Execute();
    EXPECT_EQ(Field("CHZH_DT"), "7.5");
    EXPECT_EQ(Field("HUMD_MIN"), "30");
    EXPECT_EQ(Field("HUMD_DIM"), "0") << "the humidifier's power of 1 counts only with a source";
}

TEST_F(THeatingsTest, MaximumLoadFromTheSimulatedResults)
{
    TXJHvacCustomSystem* central = AddSystem(sys8);
    TXJHvacCustomSystem* zonal = AddSystem(sys12);
    for (TXJHvacCustomSystem* s : {central, zonal}) {
        // With no simulated system attached, every item's maximum load is 0.
        EXPECT_EQ(s->HeatingSystem()->Ventilation()->GetMaximumLoad(), 0);
        EXPECT_EQ(s->HeatingSystem()->Terminal()->GetMaximumLoad(), 0);
        EXPECT_EQ(s->HeatingSystem()->BaseBoard()->GetMaximumLoad(), 0);
    }
    TTestSimulated simulated(&Building->SimulatedHvacSystems(), Building.get());
    simulated.Capacity = 500;
    simulated.DesignCapacity = 700;
    simulated.Load = 90;
    // The central system's ventilation reads the design capacity, 700, and its terminal reads the
    // load, 90. The zonal terminal reads the capacity, 500, and the zonal baseboard reads the
    // load, 90.
    central->SetSimulatedSystem(&simulated);
    zonal->SetSimulatedSystem(&simulated);
    EXPECT_EQ(central->HeatingSystem()->Ventilation()->GetMaximumLoad(), 700);
    EXPECT_EQ(central->HeatingSystem()->Terminal()->GetMaximumLoad(), 90) << "the year of the item's table";
    EXPECT_EQ(zonal->HeatingSystem()->Terminal()->GetMaximumLoad(), 500) << "the system's heating capacity";
    EXPECT_EQ(zonal->HeatingSystem()->BaseBoard()->GetMaximumLoad(), 90);
    // Both systems are detached before the local simulated system goes out of scope, so neither
    // keeps a pointer to it.
    central->SetSimulatedSystem(nullptr);
    zonal->SetSimulatedSystem(nullptr);
}

TEST_F(THeatingsTest, ListHoldsOneItemOfEachTypeAndCopiesThemByType)
{
    TXJHvacCustomHeatingSystem& src = Heating();
    const TXJHeatingItemType order[] = {hitVentilation, hitZoneHeat, hitBaseBoard, hitPreHeat, hitHumidifier};
    TXJHeatings& items = src.Heatings();
    ASSERT_EQ(items.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items.Items(i)->TypeOf(), order[i]);
        EXPECT_EQ(items.ItemOfType(order[i]), items.Items(i));
    }
    EXPECT_EQ(items.ItemOfType(hitUndefined), nullptr);
    // The list and the system stay invalid and disabled until an item has a source type.
    EXPECT_FALSE(items.IsValid());
    EXPECT_FALSE(src.Enabled());
    src.Terminal()->Source().SetTypeOf(hsHotWater);
    EXPECT_TRUE(items.IsValid());
    EXPECT_TRUE(src.Enabled());

    src.Terminal()->SetDeltaT(12);
    src.Terminal()->Source().SetNominalPower(3);
    src.BaseBoard()->Source().SetNominalPower(9);   // no source: copied as read, 0
    TXJHvacCustomHeatingSystem& dst = Heating();
    dst.BaseBoard()->Source().SetNominalPower(4);
    // Assign copies the source's items into the destination's by type. This overwrites the
    // destination baseboard's 4 with the 0 read from the source.
    items.Assign(dst.Heatings());
    EXPECT_EQ(dst.Terminal()->Source().TypeOf(), hsHotWater);
    EXPECT_EQ(dst.Terminal()->Source().PeekNominalPower(), 3);
    EXPECT_EQ(dst.Terminal()->DeltaT(), 12);
    EXPECT_EQ(dst.BaseBoard()->Source().PeekNominalPower(), 0);
    // The copied source points back to the destination's own terminal, not to the one it was
    // copied from.
    EXPECT_EQ(dst.Terminal()->Source().Heating(), dst.Terminal()) << "each keeps its own source";
}

TEST(TXJCurveFitTest, NamesTakeTheirSuffixUnlessTheyNameALibraryCurve)
{
    struct TCase {
        int Index;
        const char *Stored, *Read;
    };
    // Index 1 appends -CAP-FT, 4 appends -HIR-FPLR, 7 appends -COIL-FLOW and 11 appends -CAP-FLOW.
    // An empty name stays empty. The upper-case SDL-BOIL reads unchanged as a library curve, while
    // the lower-case spelling still takes its suffix, so the match is case-sensitive.
    const TCase cases[] = {{0, "", ""},
                           {1, "SYS7-RF", "SYS7-RF-CAP-FT"},
                           {4, "SDL-BOIL", "SDL-BOIL"},
                           {4, "sdl-boil", "sdl-boil-HIR-FPLR"},
                           {7, "X", "X-COIL-FLOW"},
                           {11, "CH1", "CH1-CAP-FLOW"}};
    TXJCurveFit curves("BOIL1_");
    EXPECT_EQ(curves.GetTag(), "BOIL1_");
    for (const TCase& c : cases) {
        curves.SetCurve(c.Index, c.Stored);
        EXPECT_EQ(curves.Curve(c.Index), c.Read) << c.Stored;
        // Peek always returns the name exactly as it was stored.
        EXPECT_EQ(curves.PeekCurve(c.Index), c.Stored);
    }
    curves.SetCoilFt("SYS3-CH");
    // CoilFt appends -COIL-FT in the same way as the indexed curves.
    EXPECT_EQ(curves.CoilFt(), "SYS3-CH-COIL-FT");
}

}   // namespace
