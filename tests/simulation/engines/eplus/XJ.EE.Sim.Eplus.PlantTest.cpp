// The EnergyPlus plant: its sizing answers, the dummy chiller and the tower standing for the ground before the
// input is written, and its patches of the expanded input (mixed heat-pump loops, ground-source equipment,
// curves), each checked on a small expanded input read back as objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../model/hvac/PlantTestSupport.h"
#include "Plat.Debug.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExpandFile.h"
#include "TXJEplusExtractor.h"
#include "TXJEplusPlant.h"
#include "TXJProject.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

using Items = std::vector<std::string>;

// Library sections of the plant patches: each echo section says its name and the values it takes; the
// condenser demand objects and the ground exchanger are objects.
const char* const PlantSections = R"([==EP.GEO.EXP.1==]
Comment, GEO.EXP.1 <#GEO1> <#GEO2> <#GEO3> <#GEO5> <#GEO7> <#GEO8> <#GEO9>;
[==EP.HP.EXP.0==]
Comment, HP.EXP.0 <#HP1> <#HP2> <#HP13>;
[==EP.GEO.EXP.3==]
BranchList,
  <#GEO3> CndW Demand Side Branches,  !- Name
  <#GEO3> CndW Demand Inlet Branch,   !- Branch 1 Name
  <#GEO3> CndW Demand Bypass Branch,  !- Branch 2 Name
  <#GEO3> CndW Demand Outlet Branch;  !- Branch 3 Name
[==EP.GEO.EXP.4==]
Connector:Splitter,
  <#GEO3> CndW Demand Splitter,       !- Name
  <#GEO3> CndW Demand Inlet Branch,   !- Inlet Branch Name
  <#GEO3> CndW Demand Bypass Branch;  !- Outlet Branch 1 Name
[==EP.GEO.EXP.6==]
Comment, GEO.EXP.6 <#GEO2>;
[==EP.GEO.EXP.7==]
Comment, GEO.EXP.7 <#GEO2>;
[==EP.GEO.EXP.8==]
Comment, GEO.EXP.8 <#GEO7> <#GEO9>;
[==EP.GEO.EXP.9==]
Comment, GEO.EXP.9 <#GEO2>;
[==EP.GEO.EXP.10==]
Comment, GEO.EXP.10 <#GEO2>;
[==EP.HP.EXP.3.0==]
GroundHeatExchanger:System,
  <#HP3>,                             !- Name
[==EP.HP.EXP.3.1==]
  <#HP5>;                             !- Design Flow Rate
)";

// The fixture sends debug lines into Log and loads the library sections into the input. It fills
// the plant view with its ground and chiller values, wires the building links to the calculation,
// and builds an EnergyPlus building without a project on a fresh calculation.
class TEplusPlantTest : public planttest::TPlantFixture {
protected:
    void SetUp() override
    {
        TPlantFixture::SetUp();
        // Every debug line lands in Log for Logged. The sink that was set before is kept and put
        // back in TearDown.
        FPrevious = plat::SetDebugSink([this](const std::string& line) { Log.push_back(line); });
        RegisterEngineFactories();
        Engine = ctEPlus;
        plat::TStringList lib;
        lib.SetText(PlantSections);
        // The sections echo their placeholders as "Comment," lines, so Echo can read which values
        // a patch passed.
        Input().AddLib(lib, "");
        plat::TStringList view;
        // The echoes below show GEO_TPUI giving 5.50 to the heating equipment and 30.25 to the
        // cooling equipment. The first GEO_MFLO value, 0.01, appears as the flow of the boiler
        // ground exchanger.
        for (const char* l : {"[V.PLANT]", "GEO_TPUI=5.5|30.25", "GEO_LONG=1000000000|1000000000|1000000000|1000000000",
                              "GEO_MFLO=0.01|0.02|0.03|0.04", "CHILLER_EIR=0.2|0.25|0.3|0.35|0.4"})
            view.Add(l);
        // The plant view is reset first, then filled from this view alone.
        SimulationGlobals().PlantView.Reset();
        SimulationGlobals().PlantView.Fill(std::make_unique<TXJvarFile>(view, "V.PLANT"));

        // The building links answer from the calculation. The results folder is always the
        // temporary folder, and file names and the input extension are delegated to the
        // calculation.
        BuildingLinks().CalculationType = [](const TXJCustomCalculation* c) { return c ? c->TypeOf() : ctUndefined; };
        BuildingLinks().CalculationResultsFolder = [this](const TXJCustomCalculation*) { return Dir.Path(); };
        BuildingLinks().CalculationModifiedFileName = [](const TXJCustomCalculation* c, int mode,
                                                         const std::string& tag) {
            return c->GetModifyFileName(mode, tag);
        };
        BuildingLinks().CalculationInputExtension = [](const TXJCustomCalculation* c) { return c->InputFileExt(); };
        Calculation = XJCreate<TXJEplusCalculation>();
        Calculation->SetTypeOf(ctEPlus);
        // The building is made without a project, on this calculation and the fixture's rule.
        Building = XJCreate<TXJEplusBuilding>(nullptr, Calculation.get(), Rule());
        Building->SetPathRES(Dir.Path());
        // The water-to-water heat pumps: models of 10, 20 .. 50 kW in each mode.
        for (TXJEnergyTransfertMode m : {etmHeating, etmCooling}) {
            TXJHeatPumps& hp = Building->GetHeatPumpsOf(hptWaterToWater, m);
            // Model i is rated 10000 × (i + 1) W. The ground-source boiler test picks the 20 kW
            // and 10 kW models from these.
            for (int i = 0; i < hp.Count(); ++i) hp.Items(i)->SetRatedCapacity(10000.0 * (i + 1));
        }
    }
    // The building is reset before the calculation, because it was made with a pointer to it.
    void TearDown() override
    {
        Building.reset();
        Calculation.reset();
        plat::SetDebugSink(FPrevious);
        TPlantFixture::TearDown();
    }

    // A reference dynamic_cast throws std::bad_cast if the building's plant is not the EnergyPlus
    // one.
    TXJEplusPlant& EPlant() { return dynamic_cast<TXJEplusPlant&>(Building->Plant()); }
    TXJBoiler* EBoiler(int i) { return EPlant().Boilers().Items(i); }
    TXJChiller* EChiller(int i) { return EPlant().Chillers().Items(i); }
    TXJCustomWaterLoop* Loop(TXJWaterLoopType t) { return XJBuildingWaterLoop(Building.get(), t); }

    // A chiller cooled as asked, one unit of 0.1 million BTU/h.
    TXJChiller* CooledChiller(int i, TXJCoolingSystemCondensationType Cooling)
    {
        TXJChiller* c = EChiller(i);
        Enable(c, 1, 0.1);
        c->SetCondensationType(Cooling);
        return c;
    }
    // One unit of 0.1 million BTU/h, turned into a ground-source heat pump.
    TXJBoiler* GroundBoiler(int i)
    {
        TXJBoiler* b = EBoiler(i);
        Enable(b, 1, 0.1);
        b->SetKindOf(bkGroundSourceHeatPump);
        return b;
    }

    // The plant's patches of an expanded input, read back as objects.
    std::unique_ptr<TXJEplusExpandFile> Patch(const std::string& Fixture)
    {
        plat::TStringList sl;
        // An empty fixture name patches an empty input.
        if (!Fixture.empty()) sl.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/plant/" + Fixture);
        TXJEplusExpandFile& e = Calculation->Expand();
        // The cast reaches the extract of TXJCustomExpandFile, which fills the calculation's
        // expanded file before the plant patches it.
        static_cast<TXJCustomExpandFile&>(e).extract(sl);
        EPlant().ExecuteExpanded();
        // The patched text is kept for Echo and for the searches on "!XXX" and section names.
        Text = e.slFile.Text();
        // The patched lines are parsed again into a new file so that blocks are found on the
        // patched result.
        return XJCreate<TXJEplusExpandFile>(Calculation.get(), e.slFile);
    }
    // The values of an object; none when the input lacks it.
    static Items Object(TXJEplusExpandFile& f, const std::string& Name, const std::string& Title = std::string())
    {
        Items v;
        if (!f.FindAndGetBlock(Name, Title)) return v;
        for (int i = 0; i < f.NbLinesBlok(); ++i) v.push_back(f.GetValue(i));
        return v;
    }
    static bool Has(TXJEplusExpandFile& f, const std::string& Name, const std::string& Title = std::string())
    {
        return f.FindBlock(Name, Title) >= 0;
    }
    // The echo lines of a library section, in order.
    Items Echo(const std::string& Section) const
    {
        plat::TStringList sl;
        sl.SetText(Text);
        Items v;
        for (int i = 0; i < sl.Count(); ++i)
            if (sl.Get(i).rfind("Comment, " + Section + " ", 0) == 0) v.push_back(sl.Get(i));
        return v;
    }
    // Substring search over every logged line.
    bool Logged(const std::string& Part) const
    {
        for (const std::string& l : Log)
            if (l.find(Part) != std::string::npos) return true;
        return false;
    }

    TempDir Dir;
    std::unique_ptr<TXJEplusCalculation> Calculation;
    std::unique_ptr<TXJEplusBuilding> Building;
    std::vector<std::string> Log;
    std::string Text;

private:
    plat::TDebugSink FPrevious;
};

TEST_F(TEplusPlantTest, EnergyPlusRoleMakesTheEnergyPlusPlant)
{
    EXPECT_NE(dynamic_cast<TXJEplusPlant*>(&Building->Plant()), nullptr);
    EXPECT_EQ(EBoiler(0)->NameCode(), "EQU-EC-1");
    EXPECT_EQ(EChiller(0)->NameCode(), "EQU-EF-1");
    EXPECT_EQ(Building->PlantAssign().BoilerHP().NameCode(), "EQU-EM-0");
    EXPECT_EQ(EPlant().GetCoolingTower()->Name(), "TWR-ER");
    EXPECT_EQ(Loop(wltHeatPump)->CoolingTower()->Name(), "TWR-EM");
}

// Geothermal condensing counts as a tower, an undefined type counts as geothermic, an air
// condenser counts as neither, and a disabled chiller counts as nothing. Chiller 1 is reset in
// each case.
TEST_F(TEplusPlantTest, HeatRejectionNeedsCountTheGroundAsATower)
{
    struct TCase {
        TXJCoolingSystemCondensationType Cooling;
        bool Enabled;
        bool Tower;
        bool Other;
    };
    for (const TCase& c : std::vector<TCase>{{csctCoolingTower, true, true, false},
                                             {csctGeothermal, true, true, false},
                                             {csctAirCondenser, true, false, false},
                                             {csctUndefined, true, false, true},
                                             {csctGeothermal, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.Cooling));
        TXJChiller* ch = CooledChiller(1, c.Cooling);
        ch->SetEnabled(c.Enabled);
        EXPECT_EQ(EPlant().GetNeedHeatRejection(hwltCoolingTower), c.Tower);
        EXPECT_EQ(EPlant().GetNeedCoolingTower(), c.Tower);
        EXPECT_EQ(EPlant().GetNeedHeatRejection(hwltGeothermic), c.Other);
        EXPECT_EQ(EPlant().GetNeedGeoThermalExchange(), c.Other);
    }
}

// The dummy chiller is needed only when the dummy chilled loop is used without the chilled-water
// loop. Execute0 then turns chiller 2 into it.
TEST_F(TEplusPlantTest, DummyChillerOnlyWithoutTheChilledWaterLoop)
{
    EXPECT_FALSE(EPlant().GetNeedDummyChiller());
    UsedLoops = {wltChilledDummy, wltChilled};
    EXPECT_FALSE(EPlant().GetNeedDummyChiller()) << "the chilled-water loop is enabled";
    EPlant().Execute0();
    EXPECT_FALSE(EChiller(2)->Enabled());
    EXPECT_FALSE(EChiller(2)->IsDummy());

    UsedLoops = {wltChilledDummy};
    ASSERT_TRUE(EPlant().GetNeedDummyChiller());
    EPlant().Execute0();
    const TXJChiller& c = *EChiller(2);
    EXPECT_TRUE(c.Enabled());
    EXPECT_TRUE(c.IsDummy());
    // The dummy is known by XMLID "Dummy666", one autosized piston unit of priority 2, air-cooled,
    // on the dummy loop.
    EXPECT_EQ(c.XMLID(), "Dummy666");
    EXPECT_EQ(c.EnteredQuantity(), 1);
    EXPECT_EQ(c.TypeOf(), ctOpenCent);
    EXPECT_TRUE(c.Autosize());
    EXPECT_EQ(c.Priority(), 2);
    EXPECT_DOUBLE_EQ(c.Source().NominalPower(), 1.0);
    EXPECT_FALSE(c.VariableSpeedDrive());
    EXPECT_EQ(c.HotWaterLoopType(), wltHot);
    EXPECT_EQ(c.WaterLoop(), Loop(wltChilledDummy));
    EXPECT_EQ(c.CompressorType(), cscPiston);
    EXPECT_EQ(c.CondensationType(), csctAirCondenser);
    EXPECT_EQ(EChiller(0)->Enabled(), false) << "the other chillers stay as they were";
    EXPECT_TRUE(Log.empty()) << Log.front();
}

// A chiller from the document in slot 2 is overwritten by the dummy, and its XMLID is written to
// the log.
TEST_F(TEplusPlantTest, DummyChillerOverADocumentChillerIsLogged)
{
    UsedLoops = {wltChilledDummy};
    CooledChiller(2, csctCoolingTower)->SetXMLID("CH3");
    EPlant().Execute0();
    EXPECT_TRUE(EChiller(2)->IsDummy());
    EXPECT_EQ(EChiller(2)->CondensationType(), csctAirCondenser);
    EXPECT_TRUE(Logged("CH3"));
}

// With a project, the dummy's efficiency is the project's piston, air-cooled value, which must be
// positive.
TEST_F(TEplusPlantTest, DummyChillerTakesTheProjectsPistonEfficiency)
{
    auto project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{}, TXJRuleTypes{});
    auto building = XJCreate<TXJEplusBuilding>(project.get(), Calculation.get(), Rule());
    UsedLoops = {wltChilledDummy};
    building->Plant().Execute0();
    const TXJChiller& c = *building->Plant().Chillers().Items(2);
    EXPECT_DOUBLE_EQ(c.ElectricEfficiency(), project->GetChillerEfficiency(cscPiston, csctAirCondenser));
    EXPECT_GT(c.ElectricEfficiency(), 0);
}

// A ground-cooled chiller enables the plant tower and forces it to an opened type with fixed
// temperature, no variable speed on it or its loop, one story and no free cooling, whatever was
// set before.
TEST_F(TEplusPlantTest, TowerStandsForAGroundCooledCondenser)
{
    TXJCoolingTower& tower = *EPlant().GetCoolingTower();
    tower.SetRegulationMode(wtrWetBulbReset);
    tower.SetVariableSpeedDrive(true);
    tower.WaterLoop()->SetVariableSpeedDrive(true);
    tower.SetStories(3);
    tower.FreeCooling().SetEnabled(true);
    CooledChiller(0, csctGeothermal);
    ASSERT_FALSE(tower.Enabled()) << "no tower type entered";
    EPlant().Execute0();
    EXPECT_TRUE(tower.Enabled());
    EXPECT_EQ(tower.TypeOf(), cttOpened);
    EXPECT_EQ(tower.RegulationMode(), wtrFixedTemperature);
    EXPECT_FALSE(tower.VariableSpeedDrive());
    EXPECT_FALSE(tower.WaterLoop()->VariableSpeedDrive());
    EXPECT_EQ(tower.Stories(), 1);
    EXPECT_FALSE(tower.FreeCooling().Enabled());
}

// When a chiller also uses the tower, the entered type and stories are kept.
TEST_F(TEplusPlantTest, EnteredTowerStaysWhenAChillerUsesIt)
{
    TXJCoolingTower& tower = *EPlant().GetCoolingTower();
    tower.SetTypeOf(cttClosed);
    tower.SetStories(3);
    CooledChiller(0, csctGeothermal);
    CooledChiller(1, csctCoolingTower);
    EPlant().Execute0();
    EXPECT_EQ(tower.TypeOf(), cttClosed);
    EXPECT_EQ(tower.Stories(), 3);
}

// The flow is 0 until the sizing file is extracted. The fixture's .eio, minus its first line, is
// saved beside the building's file name and read through Ex1.
TEST_F(TEplusPlantTest, LoopPumpFlowComesFromTheSizingFile)
{
    EXPECT_EQ(EPlant().GetSimulatedLoopPumpRatedFlowRate(wltHot), 0) << "before the sizing file is read";
    plat::TStringList eio;
    eio.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/Moteur.eio");
    eio.Delete(0);
    eio.SaveToFile(Building->FileName() + ".eio");
    Building->Ex1()->Extract(0);
    ASSERT_NE(Building->Ex1()->Eio(), nullptr);
    // The extracted flows are 0.0025 for hot water and 0.004 for chilled water, and the chilled
    // loop takes the same 0.004.
    EXPECT_DOUBLE_EQ(EPlant().GetSimulatedLoopPumpRatedFlowRate(wltHot), 0.0025);
    EXPECT_DOUBLE_EQ(EPlant().GetSimulatedLoopPumpRatedFlowRate(wltChilled), 0.004);
    EXPECT_DOUBLE_EQ(Loop(wltChilled)->SimulatedPumpFlowRate(), 0.004);
}

// The heat-pump loop on the assignment's tower, the plant's tower for the chillers.
class TEplusMixedLoopsTest : public TEplusPlantTest {
protected:
    void SetUp() override
    {
        TEplusPlantTest::SetUp();
        UsedLoops = {wltHeatPump, wltHot, wltChilled, wltCooled};
        dynamic_cast<TXJHpWaterLoop&>(*Loop(wltHeatPump)).SetCoolingLoopType(hwltCoolingTower);
        EPlant().GetCoolingTower()->SetTypeOf(cttOpened);
    }
};

// Two boilers and a tower-cooled chiller feed the separate loops, while a water-to-air heat-pump
// system on one north zone sits on the mixed loop's demand side.
TEST_F(TEplusMixedLoopsTest, BranchesAndEquipmentOfTheOtherLoopsLeaveTheMixedLoop)
{
    Enable(EBoiler(0), 1, 0.1);
    Enable(EBoiler(1), 1, 0.1);
    CooledChiller(0, csctCoolingTower);
    ASSERT_TRUE(EPlant().GetCoolingTower()->Enabled());
    // A water-to-air heat pump serving one zone.
    BuildingLinks().CalculationTagZone = [](const TXJCustomCalculation*) { return std::string("ZN"); };
    TXJHvacCustomSystem* sys = Building->NewHvac(sys3, sys3, false);
    auto zone = XJCreate<TXJCustomThermalSpace>();
    zone->SetTypeOf(oNorth);
    sys->ThermalSpaces().AddRef(zone.get());
    Building->ThermalSpaces().Add(std::move(zone));
    ASSERT_EQ(sys->ThermalSpaces().Items(0)->GetTagSystems(), "ZN-0-N0");
    auto f = Patch("mixed-loops.idf");

    // The mixed supply keeps only its own boiler EQU-EM-0 and tower TWR-EM. The chiller's
    // condenser supply keeps TWR-ER, and the hot-water supply keeps EQU-EC-1.
    EXPECT_EQ(Object(*f, "EM-LOOP Mixed Supply Side Branches"),
              (Items{"EM-LOOP Mixed Supply Side Branches", "EM-LOOP Mixed Supply Inlet Branch", "EQU-EM-0 HW Branch",
                     "TWR-EM CndW Branch", "EM-LOOP Mixed Supply Outlet Branch"}));
    EXPECT_EQ(Object(*f, "EF-LOOP CndW Supply Side Branches"),
              (Items{"EF-LOOP CndW Supply Side Branches", "EF-LOOP CndW Supply Inlet Branch", "TWR-ER CndW Branch",
                     "EF-LOOP CndW Supply Outlet Branch"}));
    EXPECT_EQ(Object(*f, "EC-LOOP HW Supply Side Branches"),
              (Items{"EC-LOOP HW Supply Side Branches", "EC-LOOP HW Supply Inlet Branch", "EQU-EC-1 HW Branch",
                     "EC-LOOP HW Supply Outlet Branch"}));
    EXPECT_EQ(Object(*f, "EM-LOOP Mixed Demand Side Branches"),
              (Items{"EM-LOOP Mixed Demand Side Branches", "EM-LOOP Mixed Demand Inlet Branch",
                     "SYST-1 Heat Pump Branch", "EM-LOOP Mixed Demand Outlet Branch"}));
    EXPECT_EQ(Object(*f, "EF-LOOP CndW Demand Splitter"),
              (Items{"EF-LOOP CndW Demand Splitter", "EF-LOOP CndW Demand Inlet Branch", "EQU-EF-1 CndW Branch",
                     "EF-LOOP CndW Demand Bypass Branch"}));
    EXPECT_EQ(Object(*f, "EM-LOOP All Heating Equipment"),
              (Items{"EM-LOOP All Heating Equipment", "Boiler:HotWater", "EQU-EM-0"}));
    EXPECT_EQ(Object(*f, "EM-LOOP All Cooling Equipment"),
              (Items{"EM-LOOP All Cooling Equipment", "CoolingTower:SingleSpeed", "TWR-EM"}));
    EXPECT_EQ(Object(*f, "EC-LOOP All Equipment"), (Items{"EC-LOOP All Equipment", "Boiler:HotWater", "EQU-EC-1"}));
    // Each object once: the old one is commented out.
    EXPECT_EQ(f->FindBlocks("PlantEquipmentList", "")->Count(), 3);
    EXPECT_EQ(f->FindBlocks("BranchList", "")->Count(), 4);
    EXPECT_NE(Text.find("!XXX@ BranchList,"), std::string::npos);
    // The objects the library did not write are said.
    EXPECT_TRUE(Logged("EM-LOOP Mixed Supply Splitter"));
}

// The "!XXX" prefix marks a patch. Each case disables boiler 0 and chiller 0 first, so only the
// case's equipment is on.
TEST_F(TEplusMixedLoopsTest, OnlyWithBoilersOrChillers)
{
    struct TCase {
        bool Boilers;
        bool Chillers;
        bool Patched;
    };
    for (const TCase& c : std::vector<TCase>{{false, false, false}, {true, false, true}, {false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.Boilers) + std::to_string(c.Chillers));
        EBoiler(0)->SetEnabled(false);
        EChiller(0)->SetEnabled(false);
        if (c.Boilers) Enable(EBoiler(0), 1, 0.1);
        if (c.Chillers) CooledChiller(0, csctAirCondenser);
        auto f = Patch("mixed-loops.idf");
        EXPECT_EQ(Text.find("!XXX") != std::string::npos, c.Patched);
    }
    // Without the tower on the heat-pump loop, nothing either.
    dynamic_cast<TXJHpWaterLoop&>(*Loop(wltHeatPump)).SetCoolingLoopType(hwltGeothermic);
    auto f = Patch("mixed-loops.idf");
    EXPECT_EQ(Text.find("!XXX"), std::string::npos);
}

TEST_F(TEplusPlantTest, GroundSourceBoilerBecomesHeatPumps)
{
    UsedLoops = {wltHot};
    // Boiler 0 (EQU-EC-1) becomes heat pumps, while boiler 1 (EQU-EC-2) stays a hot-water boiler.
    GroundBoiler(0);
    Enable(EBoiler(1), 1, 0.1);
    auto f = Patch("geothermal-boiler.idf");

    // 0.1 million BTU/h (29.3 kW) takes a 20 kW and a 10 kW heat pump.
    const TXJHeatPumps& P = Building->GetHeatPumpsOf(hptWaterToWater, etmHeating);
    ASSERT_EQ(P.NumberOf(0), 2);
    EXPECT_FALSE(Has(*f, "EQU-EC-1", "Boiler:HotWater"));
    EXPECT_FALSE(Has(*f, "EQU-EC-1 HW Branch"));
    EXPECT_FALSE(Has(*f, "EQU-EC-1 Efficiency Curve"));
    // The two heat pumps take EQU-EC-1's place in the list, ahead of EQU-EC-2.
    EXPECT_EQ(Object(*f, "EC-LOOP All Equipment"),
              (Items{"EC-LOOP All Equipment", "HeatPump:WaterToWater:EquationFit:heating", "EQU-EC-1A-HP",
                     "HeatPump:WaterToWater:EquationFit:heating", "EQU-EC-1B-HP", "Boiler:HotWater", "EQU-EC-2"}));
    ASSERT_TRUE(f->FindAndGetBlock("EC-LOOP All Equipment", ""));
    EXPECT_EQ(f->GetName(3), "Equipment 1 Object Type");
    EXPECT_EQ(f->GetName(4), "Equipment 1 Name");
    EXPECT_EQ(Object(*f, "EC-LOOP HW Supply Side Branches"),
              (Items{"EC-LOOP HW Supply Side Branches", "EC-LOOP HW Supply Inlet Branch", "EQU-EC-1A-HP Load Branch",
                     "EQU-EC-1B-HP Load Branch", "EQU-EC-2 HW Branch", "EC-LOOP HW Supply Outlet Branch"}));
    EXPECT_EQ(Object(*f, "EC-LOOP HW Supply Splitter"),
              (Items{"EC-LOOP HW Supply Splitter", "EC-LOOP HW Supply Inlet Branch", "EQU-EC-1A-HP Load Branch",
                     "EQU-EC-1B-HP Load Branch", "EQU-EC-2 HW Branch"}));
    // Index 3 of the mixer is its second inlet, the load branch of the second heat pump.
    EXPECT_EQ(Object(*f, "EC-LOOP HW Supply Mixer")[3], "EQU-EC-1B-HP Load Branch");
    // Only EQU-EC-2's outlet stays a setpoint node; the heat pumps add none.
    EXPECT_EQ(Object(*f, "EC-LOOP HW Supply Setpoint Nodes"),
              (Items{"EC-LOOP HW Supply Setpoint Nodes", "EQU-EC-2 Outlet Node"}));

    // The heat-pump objects, and the condenser loop's demand side gathering their source branches.
    EXPECT_EQ(Echo("GEO.EXP.1"),
              (Items{"Comment, GEO.EXP.1 EQU-EC-1A-HP heating BOILER-CWL BOILER-GHX 5.50 EC-LOOP BOILER-CWL-SCH;",
                     "Comment, GEO.EXP.1 EQU-EC-1B-HP heating BOILER-CWL BOILER-GHX 5.50 EC-LOOP BOILER-CWL-SCH;"}));
    // The ratings come from the two models chosen, 20000 and 10000 W.
    EXPECT_EQ(Echo("HP.EXP.0"),
              (Items{"Comment, HP.EXP.0 EQU-EC-1A-HP heating 20000.00;",
                     "Comment, HP.EXP.0 EQU-EC-1B-HP heating 10000.00;"}));
    // The GEO.EXP.3 branch list gets the two source branches inserted before its bypass branch,
    // and the splitter gets the same treatment.
    EXPECT_EQ(Object(*f, "BOILER-CWL CndW Demand Side Branches", "BranchList"),
              (Items{"BOILER-CWL CndW Demand Side Branches", "BOILER-CWL CndW Demand Inlet Branch",
                     "EQU-EC-1A-HP Source Branch", "EQU-EC-1B-HP Source Branch", "BOILER-CWL CndW Demand Bypass Branch",
                     "BOILER-CWL CndW Demand Outlet Branch"}));
    ASSERT_TRUE(f->FindAndGetBlock("BOILER-CWL CndW Demand Side Branches", ""));
    EXPECT_EQ(f->GetName(2), "Branch Name");
    EXPECT_EQ(
        Object(*f, "BOILER-CWL CndW Demand Splitter"),
        (Items{"BOILER-CWL CndW Demand Splitter", "BOILER-CWL CndW Demand Inlet Branch", "EQU-EC-1A-HP Source Branch",
               "EQU-EC-1B-HP Source Branch", "BOILER-CWL CndW Demand Bypass Branch"}));
    EXPECT_TRUE(Logged("GEO.EXP.5")) << "the mixer has neither object nor section";
    // The ground exchanger of the heating equipment.
    EXPECT_EQ(Echo("GEO.EXP.6"), (Items{"Comment, GEO.EXP.6 heating;"}));
    EXPECT_EQ(Echo("GEO.EXP.7").size(), 1U);
    EXPECT_EQ(Echo("GEO.EXP.8"), (Items{"Comment, GEO.EXP.8 5.50 BOILER-CWL-SCH;"}));
    EXPECT_EQ(Echo("GEO.EXP.10").size(), 1U);
    // The exchanger's flow is the first GEO_MFLO value, 0.01, written with six decimals.
    EXPECT_EQ(Object(*f, "BOILER-GHX", "GroundHeatExchanger:System"), (Items{"BOILER-GHX", "0.010000"}));
    // The exchanger object falls between sections 9 and 10.
    EXPECT_LT(Text.find("GEO.EXP.9"), Text.find("GroundHeatExchanger:System"));
    EXPECT_LT(Text.find("GroundHeatExchanger:System"), Text.find("GEO.EXP.10"));
}

TEST_F(TEplusPlantTest, GroundCooledChillerBecomesHeatPumpsOnTheGround)
{
    UsedLoops = {wltChilled, wltCooled};
    TXJChiller* c = CooledChiller(0, csctGeothermal);
    c->SetAutosize(true);
    EPlant().Chillers().SetAutoSizedCapacity(0.03);
    EPlant().Execute0();   // the tower stands for the ground
    auto f = Patch("geothermal-chiller.idf");

    // Auto-sized: the list's capacity, 8.8 kW, takes one 10 kW heat pump.
    ASSERT_EQ(Building->GetHeatPumpsOf(hptWaterToWater, etmCooling).NumberOf(0), 1);
    // The chiller, its curves and branches, the tower and the old condenser operation objects are
    // all gone.
    for (const char* gone :
         {"EQU-EF-1", "EQU-EF-1 CapFT", "EQU-EF-1 EIRFT", "EQU-EF-1 EIRFPLR", "EQU-EF-1 ChW Branch",
          "EQU-EF-1 CndW Branch", "TWR-ER", "TWR-ER Cooling Tower Outdoor Air Inlet Node", "TWR-ER CndW Branch",
          "EF-LOOP Condenser Operation", "EF-LOOP All Condensers", "EF-LOOP Condenser Operation All Hours"})
        EXPECT_FALSE(Has(*f, gone)) << gone;
    EXPECT_FALSE(Has(*f, "EF-LOOP Condenser Water Loop", "Sizing:Plant"));
    EXPECT_FALSE(Has(*f, "EF-LOOP Condenser Water Loop", "CondenserLoop"));
    // A new condenser loop, CHILLER-CWL, takes the place of the old one and reuses its operation
    // scheme name.
    EXPECT_EQ(Object(*f, "CHILLER-CWL", "CondenserLoop"),
              (Items{"CHILLER-CWL", "Water", "", "EF-LOOP Condenser Operation"}));
    // The temperature manager's third value becomes the condenser schedule.
    EXPECT_EQ(Object(*f, "EF-LOOP CndW Temp Manager")[2], "EF-LOOP-CndW-SCH");
    EXPECT_EQ(Object(*f, "EF-LOOP CndW Supply Setpoint Nodes"),
              (Items{"EF-LOOP CndW Supply Setpoint Nodes", "EF-LOOP CndW Supply Outlet Node"}));
    EXPECT_EQ(Object(*f, "EF-LOOP ChW Supply Setpoint Nodes"),
              (Items{"EF-LOOP ChW Supply Setpoint Nodes", "EF-LOOP ChW Supply Outlet Node"}));
    EXPECT_EQ(Object(*f, "EF-LOOP CndW Supply Side Branches"),
              (Items{"EF-LOOP CndW Supply Side Branches", "EF-LOOP CndW Supply Inlet Branch", "CHILLER-GHX Branch",
                     "EF-LOOP CndW Supply Outlet Branch"}));
    // The ground exchanger branch replaces the tower branch on the supply mixer and branch list.
    // The missing supply splitter is logged.
    EXPECT_EQ(Object(*f, "EF-LOOP CndW Supply Mixer")[2], "CHILLER-GHX Branch");
    EXPECT_TRUE(Logged("EF-LOOP CndW Supply Splitter"));
    EXPECT_EQ(Object(*f, "EF-LOOP All Chillers"),
              (Items{"EF-LOOP All Chillers", "HeatPump:WaterToWater:EquationFit:cooling", "EQU-EF-1-HP"}));
    EXPECT_EQ(Object(*f, "EF-LOOP ChW Supply Side Branches"),
              (Items{"EF-LOOP ChW Supply Side Branches", "EF-LOOP ChW Supply Inlet Branch", "EQU-EF-1-HP Load Branch",
                     "EF-LOOP ChW Supply Outlet Branch"}));
    EXPECT_EQ(Object(*f, "EF-LOOP CndW Demand Side Branches"),
              (Items{"EF-LOOP CndW Demand Side Branches", "EF-LOOP CndW Demand Inlet Branch",
                     "EQU-EF-1-HP Source Branch", "EF-LOOP CndW Demand Outlet Branch"}));
    // A loop object without the chiller stays in the input as it was.
    EXPECT_EQ(
        Object(*f, "EF-LOOP ChW Supply Splitter"),
        (Items{"EF-LOOP ChW Supply Splitter", "EF-LOOP ChW Supply Inlet Branch", "EF-LOOP ChW Supply Bypass Branch"}));
    // The condenser loop's schedule, the cooling heat pump and the ground exchanger of the chillers.
    EXPECT_EQ(Echo("GEO.EXP.8"), (Items{"Comment, GEO.EXP.8 30.25 EF-LOOP-CndW-SCH;"}));
    // The cooling echo takes 30.25, the second GEO_TPUI value.
    EXPECT_EQ(Echo("GEO.EXP.1"),
              (Items{"Comment, GEO.EXP.1 EQU-EF-1-HP cooling CHILLER-CWL CHILLER-GHX 30.25 EF-LOOP CHILLER-CWL-SCH;"}));
    EXPECT_EQ(Echo("HP.EXP.0"), (Items{"Comment, HP.EXP.0 EQU-EF-1-HP cooling 10000.00;"}));
    EXPECT_TRUE(Has(*f, "CHILLER-GHX", "GroundHeatExchanger:System"));
    EXPECT_EQ(Echo("GEO.EXP.7").size(), 0U) << "the cooling exchanger has no heating sections";
    EXPECT_FALSE(Has(*f, "CHILLER-CWL CndW Demand Side Branches"));
}

// Auto-size mode 2 (a sizing run) leaves the ground boiler unpatched, while mode -1 replaces it.
TEST_F(TEplusPlantTest, GroundSourcePlantOnlyInTheFinalRun)
{
    UsedLoops = {wltHot};
    GroundBoiler(0);
    Building->SetAutoSizeMode(2);
    ASSERT_TRUE(Building->IsAutoSize());
    auto f = Patch("geothermal-boiler.idf");
    EXPECT_EQ(Text.find("!XXX"), std::string::npos);
    EXPECT_TRUE(Has(*f, "EQU-EC-1", "Boiler:HotWater"));
    EXPECT_TRUE(Echo("GEO.EXP.1").empty());

    Building->SetAutoSizeMode(-1);
    f = Patch("geothermal-boiler.idf");
    EXPECT_FALSE(Has(*f, "EQU-EC-1", "Boiler:HotWater"));
}

TEST_F(TEplusPlantTest, OrdinaryEquipmentTakesItsCurves)
{
    UsedLoops = {wltHot, wltChilled};
    GroundBoiler(0);
    Enable(EBoiler(1), 1, 0.1);
    // Boiler 1 is EQU-EC-2. Curve 4 fills its fifth item, and the object's own efficiency curve is
    // dropped.
    EBoiler(1)->Curves().SetCurve(4, "SDL-HIR-FPLR");
    for (int i : {1, 2}) {
        // Chillers 1 and 2 are EQU-EF-2 and EQU-EF-3. Curves 1 to 3 fill items 7 to 9.
        TXJChiller* c = CooledChiller(i, csctAirCondenser);
        c->Curves().SetCurve(1, "SDL-CAP-FT");
        c->Curves().SetCurve(2, "SDL-EIR-FT");
        c->Curves().SetCurve(3, "SDL-EIR-FPLR");
    }
    auto f = Patch("curves.idf");

    const Items boiler = Object(*f, "EQU-EC-2", "Boiler:HotWater");
    ASSERT_EQ(boiler.size(), 5U);
    EXPECT_EQ(boiler[4], "SDL-HIR-FPLR");
    EXPECT_FALSE(Has(*f, "EQU-EC-2 Efficiency Curve"));
    const Items chiller = Object(*f, "EQU-EF-2", "Chiller:Electric:EIR");
    ASSERT_EQ(chiller.size(), 10U);
    EXPECT_EQ((Items{chiller[7], chiller[8], chiller[9]}), (Items{"SDL-CAP-FT", "SDL-EIR-FT", "SDL-EIR-FPLR"}));
    for (const char* gone : {"EQU-EF-2 CapFT", "EQU-EF-2 EIRFT", "EQU-EF-2 EIRFPLR"}) EXPECT_FALSE(Has(*f, gone));
    // The chiller written short keeps its items; what it lacks is said.
    const Items shortOne = Object(*f, "EQU-EF-3", "Chiller:Electric:EIR");
    // The short chiller has only 8 items: curve 1 fills item 7, and fields 8 and 9 are logged as
    // absent rather than added.
    ASSERT_EQ(shortOne.size(), 8U);
    EXPECT_EQ(shortOne[7], "SDL-CAP-FT");
    EXPECT_EQ(shortOne[6], "autosize");
    EXPECT_FALSE(Has(*f, "EQU-EF-3 CapFT"));
    EXPECT_TRUE(Logged("champ 8 absent de « EQU-EF-3 »"));
    EXPECT_TRUE(Logged("champ 9 absent de « EQU-EF-3 »"));
    EXPECT_EQ(Text.find("???"), std::string::npos);
}

// A short temperature manager keeps its two items, and its absent field 2 is logged.
TEST_F(TEplusPlantTest, ShortObjectsKeepTheirItemsWhenPatched)
{
    UsedLoops = {wltChilled, wltCooled};
    CooledChiller(0, csctGeothermal);
    EPlant().Execute0();
    auto f = Patch("short-objects.idf");
    EXPECT_EQ(Object(*f, "EF-LOOP CndW Temp Manager"), (Items{"EF-LOOP CndW Temp Manager", "Temperature"}));
    EXPECT_TRUE(Logged("champ 2 absent de « EF-LOOP CndW Temp Manager »"));
    // The pair of the chiller would start before the list's name: the list stays.
    EXPECT_EQ(Object(*f, "EF-LOOP All Chillers"), (Items{"EF-LOOP All Chillers", "EQU-EF-1"}));
    EXPECT_TRUE(Logged("« EQU-EF-1 » : champs absents de « EF-LOOP All Chillers »"));
    EXPECT_TRUE(Logged("courbe absente de « EQU-EF-1 »"));
}

// Items are indexed from 0 with the name at 0. A negative count runs backwards: (2, -2) removes
// items 2 and 1. A range that touches the name, starts past the end or runs past the end fails and
// leaves the block unchanged.
TEST(TEplusExpandFileItemsTest, EditsNeverReachPastTheItems)
{
    struct TCase {
        int No;
        int Nb;
        bool Done;
        Items Left;
    };
    for (const TCase& c : std::vector<TCase>{{1, 1, true, {"n", "b", "c"}},
                                             {1, 3, true, {"n"}},
                                             {2, 3, false, {"n", "a", "b", "c"}},
                                             {2, -2, true, {"n", "c"}},
                                             {0, -2, false, {"n", "a", "b", "c"}},
                                             {4, 1, false, {"n", "a", "b", "c"}},
                                             {-1, 1, false, {"n", "a", "b", "c"}}}) {
        SCOPED_TRACE(std::to_string(c.No) + "/" + std::to_string(c.Nb));
        plat::TStringList sl;
        for (const char* l : {"BranchList,", "  n,  !- Name", "  a,  !- A", "  b,  !- B", "  c;  !- C"}) sl.Add(l);
        auto f = XJCreate<TXJEplusExpandFile>(nullptr, sl);
        ASSERT_TRUE(f->FindAndGetBlock("n", ""));
        EXPECT_EQ(f->RemoveItemsInRange(c.No, c.Nb), c.Done);
        Items left;
        for (int i = 0; i < f->NbLinesBlok(); ++i) left.push_back(f->GetValue(i));
        EXPECT_EQ(left, c.Left);
    }
    plat::TStringList sl;
    for (const char* l : {"BranchList,", "  n,  !- Name", "  a;  !- A"}) sl.Add(l);
    auto f = XJCreate<TXJEplusExpandFile>(nullptr, sl);
    ASSERT_TRUE(f->FindAndGetBlock("n", ""));
    // On the two items n, a, an insert is allowed from 0 to 2. Inserting at 2 appends b, and
    // inserting at 0 puts z before the name, giving z, n, a, b.
    EXPECT_FALSE(f->InsertItemInRange(3, "B", "x"));
    EXPECT_FALSE(f->InsertItemInRange(-1, "B", "x"));
    EXPECT_TRUE(f->InsertItemInRange(2, "B", "b"));
    EXPECT_TRUE(f->InsertItemInRange(0, "Z", "z"));
    EXPECT_EQ(f->NbLinesBlok(), 4);
    EXPECT_EQ(f->GetName(3), "B");
    EXPECT_EQ(f->GetValue(3), "b");
    EXPECT_EQ(f->GetValue(0), "z");
}

}   // namespace
