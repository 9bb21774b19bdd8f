// The TORVA member's console calculation of a project file, as a user runs it: the installed conversion builds
// the project on the file's custom weather, the fake DOE-2.1E programs of the engine folder run, and the saved
// file holds the listing's figures.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "FileContainerTestSupport.h"
#include "IXJProjectContainer.h"
#include "KALApplicationTestSupport.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.XmlDocument.h"
#include "RunPathTestSupport.h"
#include "ScopedEnv.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJKALApplication.h"
#include "TXJSimulationGlobals.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.KAL.Calculation.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.SimulationInput.h"
#include "XJ.EE.Sim.SimulationProject.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Usage.h"

namespace {

class TConsoleRunTest : public consolerun::TConsoleRunTestBase {
protected:
    TConsoleRunTest() : TConsoleRunTestBase(ctDOE2, "consolerun", "consolefiles") {}
    void SetUp() override
    {
        TConsoleRunTestBase::SetUp();
        if (HasFatalFailure()) return;
        runpath::WriteArchive(Files / "meteo.twdf");
        WriteProject();
        // The engine folder of the default parameters, beside the program.
        Engine = std::make_unique<fakedoe2::TFakeDoe2Engine>(Inst.Folder() + "DOE2/");
        runpath::CleanListing(*Engine, Files / "listing.txt");
    }

    std::unique_ptr<fakedoe2::TFakeDoe2Engine> Engine;
};

TEST_F(TConsoleRunTest, ProjectFileRunsThroughTheInstalledConversion)
{
    TemplateLibrary();
    TXJKALCalculation tool(KALApplication(), Console, {});
    EXPECT_EQ(tool.ConsoleCalculate(File()), 0) << Console.str();
    EXPECT_EQ(Engine->Programs(),
              (std::vector<std::string>{"doebdl", "doesim", "doebdl", "doesim", "doebdl", "doesim"}));
    std::string input;
    for (const auto& c : Engine->Calls()) input += c.Input;
    for (const char* text : {"SPACE AREA 500", "SPACE AREA 300", "SYSTEM Unizone", "REPORTS SYSTEMS"})
        EXPECT_NE(input.find(text), std::string::npos) << text;
    // The custom weather of the file's archive, prepared in the engine's weather folder for the run.
    EXPECT_EQ(plat::ReadFileBytes(Inst.Folder() + "DOE2/meteo/WCUSTOM.BIN"), runpath::WeatherBytes);

    // The saved file holds the results.
    plat::XmlDocument doc;
    doc.LoadFromBytes(plat::ReadFileBytes(File()));
    auto root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
    auto dov = plat::IntfCast<IXMLProject>(root->ChildNode("Project"))->Get_DOV();
    EXPECT_EQ(dov->Get_ReturnCode(), 0);
    EXPECT_TRUE(root->Get_VocationItem()->Get_Item(0)->Get_SimOk());
    EXPECT_GT(dov->Get_MonthlyData()->Get_MonthUsage(1)->Get_ElectricityUsage()->Get_kWhConsumption()->ValueAsDouble(0),
              0);
    EXPECT_GT(dov->Get_EnergyEndUsage()->Get_Electricity()->Get_CatAreaLights()->ValueAsDouble(0), 0);
    EXPECT_GT(root->Get_VocationItem()->Get_Item(0)->Get_VocationSummary()->Get_FloorPerZone()->Count(), 0);
}

// The engine programs installed in lower case, as the installation puts them: the console calculation of a mask
// finds them and runs.
TEST_F(TConsoleRunTest, MaskRunsOnEngineProgramsInstalledInLowerCase)
{
    TemplateLibrary();
    ASSERT_TRUE(plat::FileExists(Inst.Folder() + "DOE2/doebdl.exe"));
    TXJKALCalculation tool(KALApplication(), Console, {File()});
    EXPECT_EQ(tool.ConsoleCalculate(), 0) << Console.str();
    EXPECT_EQ(Console.str().find("Le moteur n'est pas présent!"), std::string::npos) << Console.str();
    EXPECT_FALSE(Engine->Calls().empty());
}

// Without an electricity billing history the conversion refuses the project: the engine does not run, the
// saved file holds no result and the console words the error from the installed hints.
TEST_F(TConsoleRunTest, ConversionErrorStopsTheRunAndIsWorded)
{
    WriteProject(false);
    TemplateLibrary();
    TXJKALCalculation tool(KALApplication(), Console, {});
    EXPECT_EQ(tool.ConsoleCalculate(File()), 1) << Console.str();
    EXPECT_TRUE(Engine->Calls().empty());
    const std::string out = Console.str();
    EXPECT_NE(out.find("1 erreur lors de la simulation!\n"
                       "  Erreur 100097 : Historique de facturation. L'historique de facturation d'électricité "
                       "est vide : la période de simulation ne peut être établie.\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("Simulation déroulée avec succès"), std::string::npos) << out;

    plat::XmlDocument doc;
    doc.LoadFromBytes(plat::ReadFileBytes(File()));
    auto root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
    EXPECT_FALSE(root->Get_VocationItem()->Get_Item(0)->Get_SimOk());
    auto dov = plat::IntfCast<IXMLProject>(root->ChildNode("Project"))->Get_DOV();
    EXPECT_EQ(dov->Get_MonthlyData()->Get_MonthUsage(1)->Get_ElectricityUsage()->Get_kWhConsumption()->ValueAsDouble(0),
              0);
}

// A run whose listing falls short of what its reading needs is a failed run: the console says so, the file
// keeps the results of the run before, and the run error that names what is missing goes to the file's messages.
class TConsoleShortListingTest : public TConsoleRunTest {
protected:
    void Install() override { InstallRunErrorHint(); }
};

TEST_F(TConsoleShortListingTest, AListingThatFallsShortFailsTheRunAndKeepsThePreviousResults)
{
    TemplateLibrary();
    {
        TXJKALCalculation tool(KALApplication(), Console, {});
        ASSERT_EQ(tool.ConsoleCalculate(File()), 0) << Console.str();
    }
    const TStoredResults before = StoredResults();
    ASSERT_TRUE(before.SimOk);
    ASSERT_GT(before.Figures[12], 0);

    // The plant reports with the utility report last, as the engine writes them; Cut ends that report before
    // its third month.
    const auto listing = [](bool WithSummaries, bool Cut) {
        std::string text;
        for (const std::string& part : runpath::CleanListingParts())
            if (part != "energy-psb-21.txt" && (WithSummaries || part != "energy-bep-21.txt"))
                text += runpath::ListingPart(part);
        const std::string psb = runpath::ListingPart("energy-psb-21.txt");
        return text + (Cut ? psb.substr(0, psb.find(" MAR\n")) : psb);
    };
    struct TCase {
        const char* What;
        std::string Listing;
        const char* Missing;   // the run error names it
    };
    const TCase cases[] = {
        {"the engine stopped inside the monthly utility report", listing(true, true),
         "Listage de simulation incomplet : rapport PS-B interrompu"},
        {"the listing lacks the building performance summaries", listing(false, false),
         "Listage de simulation incomplet : rapports BEPS, BEPU absents"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        runpath::WriteListing(Files / "listing.txt", c.Listing);
        EXPECT_NE(ExpectFailedRunKeeps(before).find(c.Missing), std::string::npos) << c.Missing;
    }
}

}   // namespace
