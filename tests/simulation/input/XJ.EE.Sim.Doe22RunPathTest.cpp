// The DOE-2.2 run path end to end: the family document, its current calculation switched to DOE-2.2 and its
// zones drawn on a footprint, becomes one BDL text with the polygons, floors, spaces, systems and plant; the
// fake DOE-2.2 programs run the sizing and final runs and their listing comes back into the building, while
// the document receives nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Doe22RunTestSupport.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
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
#include "XJ.EE.Sim.Geom.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.SimulationProject.h"
#include "XJ.EE.Sim.StoreResults.h"

namespace {

using doe22run::AccentedZone;

class TDoe22RunPathTest : public runpath::TRunPathTestBase {
protected:
    TDoe22RunPathTest() : TRunPathTestBase("d22config", "d22runpath") {}
    void SetUp() override
    {
        RegisterSimulationModel();
        InitSimulationGlobals();
        InitFootprintTables();
        CreateKALApplication();
        SetEngineLibraryReader([](std::string& Text, const std::string& Resource, const std::string&) {
            Text = Resource == "DOE22LIB" ? doe22run::Library : Resource == "VARLIB" ? runpath::VariableLibrary : "";
        });
        ResetEngineLibrariesLoaded();

        runpath::WriteArchive(Dir / "meteo.twdf");
        Root = doe22run::DrawnDocument("meteo.twdf");

        How.Engine = ctDOE22;
        How.ProgramFolder = Dir / "prog/";
        How.Doe22Path = Dir / "doe22/";
        How.Torva = true;
        How.ProjectFileName = Dir / "projet.wqa";
        Engine = std::make_unique<fakedoe2::TFakeDoe2Engine>(How.Doe22Path);
        doe22run::Listing(*Engine, Dir / "listing.txt");
    }
    void TearDown() override
    {
        TProjectBuildTestBase::TearDown();
        FreeFootprintTables();
    }
};

TEST_F(TDoe22RunPathTest, DocumentToOneBdlTextToTheBuildingAndNothingBack)
{
    std::vector<std::string> errors;
    auto project = Build(errors);
    ASSERT_TRUE(project);
    TXJCustomCalculation* calc = project->Calculations().CalculationOfType(ctDOE22);
    ASSERT_TRUE(calc);
    TXJCustomBuilding* building = calc->Rules().DOV()->Bproposed();
    ASSERT_EQ(building->NbOfBuildingSpaces(), 2);
    ASSERT_TRUE(building->Geometry() && building->Geometry()->GetIsDefined());
    doe22run::AddScheduleSections(*building);
    ASSERT_TRUE(project->GetIsValid()) << ::testing::PrintToString(errors);
    const std::string before = Doc->Bytes();

    project->Execute();
    EXPECT_TRUE(calc->RunOK()) << calc->ErrorCode() << " " << calc->InternalError() << " "
                               << ::testing::PrintToString(errors);
    // Sizing runs, then the final run: each one BDL text through both programs.
    const auto calls = Engine->Calls();
    ASSERT_GE(calls.size(), 4u) << ::testing::PrintToString(Engine->Programs());
    ASSERT_EQ(calls.size() % 2, 0u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].Program, i % 2 == 0 ? "doebdl" : "doesim") << i;
    }
    const std::string input = calls.back().Input;
    // The loads, the systems and the plant together, in their order, in the engine's encoding.
    const std::vector<std::string> parts = {"TITLE LOADS",
                                            "\"FLR-1\" = POLYGON",
                                            "\"FLR-1\" = FLOOR POLYGON = \"FLR-1\"",
                                            "\"SP-1-1\" = POLYGON",
                                            "\"FLR-2\" = FLOOR POLYGON = \"FLR-1\"",
                                            "\"SP-2-1\" = POLYGON",
                                            "\"SP-2-1\" = SPACE",
                                            "$ PLANT",
                                            "$ SYSTEMS",
                                            "\"Unizone\" = SYSTEM",
                                            "NAME = \"" + plat::Utf8ToCp1252(AccentedZone) + "\"",
                                            "END .."};
    std::size_t at = 0;
    for (const std::string& part : parts) {
        const std::size_t found = input.find(part, at);
        EXPECT_NE(found, std::string::npos) << part << "\n" << input;
        if (found != std::string::npos) at = found;
    }
    EXPECT_EQ(input.find("POLYGON", input.find("$ SYSTEMS")), std::string::npos) << "one geometry only";

    // The listing comes back: consumptions, the plant's equipment and the loops' capacities.
    EXPECT_GT(building->GetMonthlyConsumption(etElectricity, 0), 0);
    EXPECT_NE(building->GetSimulatedPlantValue("EQU-EC-1", 0), 0);
    EXPECT_NE(building->GetSimulatedLoopRatedValue(wltChilled, etmCooling), 0);

    // The document gets nothing from a DOE-2.2 run.
    EXPECT_FALSE(StoreSimulationResults(*project, *Doc->Root(), ctDOE22, TXJRuleTypes{rtDov}));
    EXPECT_EQ(Doc->Bytes(), before);
}

}   // namespace
