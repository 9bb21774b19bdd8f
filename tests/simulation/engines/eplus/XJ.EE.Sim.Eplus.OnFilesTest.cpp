// A whole EnergyPlus building on files: two spaces, the sizing pre-run and the final run through the two fake
// wrappers of the engine folder, the generated and the simulated inputs read back as objects, and the results
// read from the files the fake engine leaves.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../../model/base/ModelProjectTestSupport.h"
#include "FakeEplusEngine.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomRule.h"
#include "TXJEplusExpandFile.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Eplus.Basics.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

const std::string Fixtures = std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/";

// The plant's writers are not this test's.
class TSilentPlant : public TXJEplusPlant {
public:
    using TXJEplusPlant::TXJEplusPlant;
    void Execute() override {}
    void ExecuteExpanded() override {}
};

// A space that writes itself as one zone object.
class TZoneSpace : public TXJEplusBuildingSpace {
public:
    using TXJEplusBuildingSpace::TXJEplusBuildingSpace;
    void Execute() override
    {
        TXJCustomBuilding::InputFile().ListInput.Add("Zone,");
        TXJCustomBuilding::InputFile().ListInput.Add("  Z" + std::to_string(RefNo()) + ";  !- Name");
    }
};

class TQuietBox : public TXJKalBuildingGeometry {
public:
    void ExecuteSum() override {}
};

class TEplusOnFilesTest : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        RegisterEngineFactories();
        ModelFactories().SetPlant(
            ctEPlus, [](TXJCustomBuilding* b) -> std::unique_ptr<TXJCustomPlant> { return XJCreate<TSilentPlant>(b); });
        ModelFactories().SetSpace(ctEPlus, [](TXJCustomBuilding* b) -> std::unique_ptr<TXJCustomBuildingSpace> {
            return XJCreate<TZoneSpace>(b);
        });
        ModelFactories().SetGeometry(bgtUndefined, [] { return XJCreate<TQuietBox>(); });
        std::string lib = "[==EP.HEAD.1==]\nVersion,\n  9.4;  !- Version Identifier\n";
        for (const char* empty : {"HEAD.2", "HEAD.3", "OUTPUT.0", "OUTPUT.VAR", "OUTPUT.MTR", "Plant_Assignment",
                                  "PLANT.0", "PUMP", "LOOP"})
            lib += "[==EP." + std::string(empty) + "==]\n\n";
        std::ofstream(Dir / "lib.txt") << lib;
        SimulationGlobals().LoadTemplateLibrary(Dir / "lib.txt");
    }
    void TearDown() override
    {
        Project.reset();
        InitSimulationGlobals();
    }

    std::unique_ptr<TXJProject> Project;
};

std::unique_ptr<TXJEplusExpandFile> Parse(const std::string& FileName)
{
    plat::TStringList sl;
    sl.LoadFromFile(FileName);
    return XJCreate<TXJEplusExpandFile>(nullptr, sl);
}

TEST_F(TEplusOnFilesTest, TwoSpacesRunTheirPreRunAndTheirFinalRun)
{
    Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctEPlus}, TXJRuleTypes{rtNaru2});
    Project->SetPathDATA(Dir.Path());
    Project->SetPathEXE(Dir / "prog/");
    Project->SetPathCAL(ctEPlus, Dir / "eplus/");
    Project->SetPathRES(ctEPlus, Dir / "res/");
    Project->SetEraseFiles(false);
    auto* calc = dynamic_cast<TXJEplusCalculation*>(Project->Calculations().CalculationOfType(ctEPlus));
    ASSERT_NE(calc, nullptr);
    TXJCustomRule* rule = calc->Rules().Items(0);
    rule->MakeCurrent();
    calc->SetRule(rule);
    plat::ForceDirectories(calc->GetPathResults());
    plat::ForceDirectories(plat::ExtractFilePath(rule->WeatherFile()));
    std::ofstream(rule->WeatherFile()) << "météo";
    fakeeplus::TFakeEplusEngine engine(calc->GetPathExecute());
    engine.Options().Run2.Outputs = {{".eio", Fixtures + "Moteur.eio"},
                                     {"Meter.csv", Fixtures + "MoteurMeter.csv"},
                                     {".csv", Fixtures + "Moteur.csv"},
                                     {"table.tab", Fixtures + "Moteurtable.tab"}};
    engine.Options().Run2.Files = {{"eplusout.end", Fixtures + "eplusout.end"}};
    engine.Options().Run2.Lines = {"Starting Simulation at 01/01 for RUN PERIOD 1"};
    engine.Write();

    auto* building = dynamic_cast<TXJEplusBuilding*>(rule->Bproposed());
    ASSERT_NE(building, nullptr);
    building->NewSpace(true);
    building->NewSpace(true);
    // Geothermal equipment asks for the sizing pre-run.
    TXJChiller* chiller = building->Plant().Chillers().Items(0);
    chiller->SetEnabled(true);
    chiller->SetCondensationType(csctGeothermal);
    calc->SetBuilding(building);
    calc->SetRunOK(true);
    building->Execute();

    EXPECT_TRUE(calc->RunOK()) << calc->RunError();
    const std::string tag = building->GetTag();
    const std::string res = calc->GetPathResults();
    const auto calls = engine.Calls();
    ASSERT_EQ(calls.size(), 4u);
    const std::vector<std::string> runs = {"AutoSize", "AutoSize", "Moteur", "Moteur"};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].Program, i % 2 == 0 ? "Epl-run1.bat" : "Epl-run2.bat");
        EXPECT_EQ(calls[i].Value("epout"), res + runs[i] + tag) << i;
    }
    // The simulated input became the input; the generated one stays beside it.
    for (const std::string& run : {std::string("AutoSize"), std::string("Moteur")}) {
        const std::string F = res + run + tag;
        const auto simulated = Parse(F + ".idf");
        EXPECT_EQ(simulated->slList.ToVector(), Parse(F + "tem.idf")->slList.ToVector()) << run;
        EXPECT_EQ(simulated->NbBlocks(), 3) << run << plat::ReadFileBytes(F + ".idf");
        EXPECT_EQ(simulated->FindBlocks("Version", std::string())->Count(), 1) << run;
        EXPECT_EQ(simulated->FindBlocks("Zone", std::string())->Count(), 2) << run;
        EXPECT_FALSE(plat::FileExists(F + "run.idf")) << run;
    }
    // The results come back from the files of the final run.
    EXPECT_NEAR(building->GetComputedArea(), 1234.5 * 10.763910416708912862, 1e-9);
    EXPECT_NEAR(building->GetMonthlyConsumption(etNaturalGas, 0), 12, 1e-9);
    EXPECT_NEAR(building->GetUnderSizingHours(etmHeating), 11, 1e-9);
}

}   // namespace
