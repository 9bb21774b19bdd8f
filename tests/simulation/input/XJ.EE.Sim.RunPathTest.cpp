// The run path end to end, as the project services take it: the family document becomes a simulation
// project on a custom weather archive, the DOE-2.1E input is written and run through the fake engine, and
// the listing's figures come back into the document.
#include <gtest/gtest.h>

#include <string>

#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "RunPathTestSupport.h"
#include "ScopedEnv.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJKALApplication.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.SimulationProject.h"
#include "XJ.EE.Sim.StoreResults.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Usage.h"

namespace {

class TRunPathTest : public runpath::TRunPathTestBase {
protected:
    TRunPathTest() : TRunPathTestBase("runconfig", "runpath") {}
    void SetUp() override
    {
        RegisterSimulationModel();
        InitSimulationGlobals();
        CreateKALApplication();
        SetEngineLibraryReader(runpath::ReadRunLibrary);
        ResetEngineLibrariesLoaded();

        // The project file's folder holds its weather archive.
        runpath::WriteArchive(Dir / "meteo.twdf");
        Root = runpath::CleanDocument("meteo.twdf");
        How.ProgramFolder = Dir / "prog/";
        How.Doe2Path = Dir / "doe2/";
        How.Torva = true;
        How.ProjectFileName = Dir / "projet.wqa";
        Engine = std::make_unique<fakedoe2::TFakeDoe2Engine>(How.Doe2Path);
        runpath::CleanListing(*Engine, Dir / "listing.txt");
    }
};

TEST_F(TRunPathTest, DocumentToEngineToDocument)
{
    std::vector<std::string> errors;
    auto project = Build(errors);
    ASSERT_TRUE(project);
    TXJCustomCalculation* calc = project->Calculations().CalculationOfType(ctDOE2);
    EXPECT_TRUE(calc->CustomWeatherFile());
    EXPECT_EQ(plat::ReadFileBytes(calc->PathMET() + "WCUSTOM.BIN"), runpath::WeatherBytes);
    TXJCustomBuilding* building = calc->Rules().DOV()->Bproposed();
    ASSERT_GT(building->NbOfBuildingSpaces(), 0);
    runpath::AddRunSections(*building);
    ASSERT_TRUE(project->GetIsValid()) << ::testing::PrintToString(errors);

    EXPECT_EQ(calc->Rules().DOV()->WeatherFile(), calc->PathMET() + "WCUSTOM.BIN");
    project->Execute();
    const auto calls = Engine->Calls();
    ASSERT_FALSE(calls.empty()) << ::testing::PrintToString(errors);
    EXPECT_TRUE(calc->RunOK()) << calc->ErrorCode() << " " << calc->InternalError() << " "
                               << ::testing::PrintToString(Engine->Programs()) << ::testing::PrintToString(errors);
    // The engine was given the run's copy of the custom weather (removed with the run's files).
    EXPECT_EQ(calls.back().Value("weather.bin"), calc->FileName() + "weather.bin");
    // The input holds the document's two zones (by their areas), its system and the report requests.
    std::string input;   // loads then systems: each run gives its own input
    for (const auto& c : calls) input += c.Input;
    for (const char* text : {"SPACE AREA 500", "SPACE AREA 300", "SYSTEM Unizone", "REPORTS LOADS", "REPORTS SYSTEMS"})
        EXPECT_NE(input.find(text), std::string::npos) << text;
    // The listing comes back as consumptions, peaks and system flows.
    EXPECT_GT(building->GetMonthlyConsumption(etElectricity, 0), 0);
    EXPECT_GT(building->GetSimulatedPeakLoad(etmCooling), 0);
    EXPECT_GT(building->GetFlowToAreaRatio(), 0);

    ASSERT_TRUE(StoreSimulationResults(*project, *Doc->Root(), ctDOE2, TXJRuleTypes{rtDov}));
    auto dov = plat::IntfCast<IXMLProject>(Doc->Root()->ChildNode("Project"))->Get_DOV();
    EXPECT_EQ(dov->Get_ReturnCode(), 0);
    EXPECT_TRUE(Doc->Vocation(0)->Get_SimOk());
    const double january =
        dov->Get_MonthlyData()->Get_MonthUsage(1)->Get_ElectricityUsage()->Get_kWhConsumption()->ValueAsDouble(0);
    EXPECT_DOUBLE_EQ(january, building->GetMonthlyConsumption(etElectricity, 0));
    auto power = dov->Get_EnergyEndUsage()->Get_Electricity();
    EXPECT_DOUBLE_EQ(power->Get_CatAreaLights()->ValueAsDouble(-1),
                     building->GetEnergyYearUsage(etElectricity, ueAreaLights));
    EXPECT_GT(power->Get_CatAreaLights()->ValueAsDouble(0), 0);
    EXPECT_GT(Doc->Vocation(0)->Get_VocationSummary()->Get_FloorPerZone()->Count(), 0);
}

}   // namespace
