// A whole EnergyPlus building on files: two spaces laid out by the box geometry, the sizing pre-run and the final run through the two fake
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
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomRule.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusBuildingSpace.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExpandFile.h"
#include "TXJEplusPlant.h"
#include "TXJInputFile.h"
#include "TXJKalBuildingGeometry.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.typesunit.h"

namespace {

const std::string Fixtures = std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/";

// The plant's writers are not this test's.
class TSilentPlant : public TXJEplusPlant {
public:
    using TXJEplusPlant::TXJEplusPlant;
    void Execute() override {}
    void ExecuteExpanded() override {}
};

// A thermal space that answers in SI units, as the EnergyPlus one does.
class TSiThermalSpace : public TXJCustomThermalSpace {
public:
    double AreaM2 = 0;
    double GetArea() const override { return AreaM2; }
    double GetRoofDim() const override { return 10; }
    double GetWallLengthDir(TXJOrientation) const override { return 10; }
};

// A space of one thermal space (100 m² for the first space, 50 m² for the next), laid out by the building's
// box, and written as one zone object per box.
class TZoneSpace : public TXJEplusBuildingSpace {
public:
    using TXJEplusBuildingSpace::TXJEplusBuildingSpace;
    void InitVar() override {}
    // In use without a system of its own.
    bool GetEnabled() const override { return true; }
    void AddThermalSpaces() override
    {
        OutsideWalls().SetHeight(10);
        auto* ts = dynamic_cast<TSiThermalSpace*>(NewThermalSpace());
        ts->SetTypeOfZone(tstWithFloorRoof);
        ts->AreaM2 = RefNo() <= 1 ? 100 : 50;
        ts->SetThermalZone(NewThermalZone(oNorth));
        if (auto* box = dynamic_cast<TXJKalBuildingGeometry*>(Building()->Geometry())) {
            box->SetBuildingSpace(this);
            box->Execute();
        }
    }
    void Execute() override
    {
        TXJInputFile& input = *SimulationGlobals().TemplateLibrary.Get();
        for (int k = 0; k < GeometricSpaces().Count(); ++k) {
            input.ListInput.Add("Zone,");
            input.ListInput.Add("  Z" + std::to_string(RefNo()) + "-" + std::to_string(k) + ",  !- Name");
            input.ListInput.Add("  " + plat::FloatToStr(GeometricSpaces().Items(k)->Area(), FileFormatSettings) +
                                ";  !- Floor Area");
        }
    }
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
        ModelFactories().SetThermalSpace(
            ctEPlus, [] { return std::unique_ptr<TXJCustomThermalSpace>(XJCreate<TSiThermalSpace>()); });
        std::string lib = "[==EP.HEAD.1==]\nVersion,\n  9.4;  !- Version Identifier\n";
        for (const char* empty : {"HEAD.2", "HEAD.3", "OUTPUT.0", "OUTPUT.VAR", "OUTPUT.MTR", "Plant_Assignment",
                                  "PLANT.0", "PUMP", "LOOP", "SY-ON", "SY-OFF"})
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
    // The run period is a whole year: the meters and the hours of a year.
    fakeeplus::WriteYearMeterFile(Fixtures + "MoteurMeter.csv", Dir / "AnneeMeter.csv");
    fakeeplus::WriteYearHourlyFile(Fixtures + "Moteur.csv", Dir / "Annee.csv");
    engine.Options().Run2.Outputs = {{".eio", Fixtures + "Moteur.eio"},
                                     {"Meter.csv", Dir / "AnneeMeter.csv"},
                                     {".csv", Dir / "Annee.csv"},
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
        // The boxes of the two spaces reached the input, one zone each with its area.
        ASSERT_TRUE(simulated->FindAndGetBlock(1)) << run;
        EXPECT_DOUBLE_EQ(simulated->GetFloat(1, 0), 100) << run;
        ASSERT_TRUE(simulated->FindAndGetBlock(2)) << run;
        EXPECT_DOUBLE_EQ(simulated->GetFloat(1, 0), 50) << run;
        EXPECT_FALSE(plat::FileExists(F + "run.idf")) << run;
    }
    // The results come back from the files of the final run.
    EXPECT_NEAR(building->GetComputedArea(), 1234.5 * 10.763910416708912862, 1e-9);
    EXPECT_NEAR(building->GetMonthlyConsumption(etNaturalGas, 0), 12, 1e-9);
    EXPECT_NEAR(building->GetUnderSizingHours(etmHeating), 11, 1e-9);
}

}   // namespace
