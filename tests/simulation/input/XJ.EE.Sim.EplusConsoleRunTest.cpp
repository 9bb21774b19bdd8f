// The TORVA member's console calculation of a project file on EnergyPlus, as a user runs it: the installed
// conversion builds the project on the file's custom weather, the fake EnergyPlus wrappers of the engine folder
// run, and the saved file holds the results of the engine's files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../engines/eplus/FakeEplusEngine.h"
#include "Brel.Base64.h"
#include "EplusRunTestSupport.h"
#include "FileContainerTestSupport.h"
#include "IXJProjectContainer.h"
#include "KALApplicationTestSupport.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.XmlDocument.h"
#include "RunPathTestSupport.h"
#include "ScopedEnv.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomRule.h"
#include "TXJEplusExpandFile.h"
#include "TXJKALApplication.h"
#include "TXJSimulationGlobals.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.KAL.Calculation.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.SimulationInput.h"
#include "XJ.EE.Sim.SimulationProject.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Usage.h"
#include "ZipTestSupport.h"

namespace {

class TEplusConsoleRunTest : public consolerun::TConsoleRunTestBase {
protected:
    TEplusConsoleRunTest() : TConsoleRunTestBase(ctEPlus, "eplusconsolerun", "eplusconsolefiles") {}
    void SetUp() override
    {
        TConsoleRunTestBase::SetUp();
        if (HasFatalFailure()) return;
        epluscrun::WriteEplusArchive(Files / "meteo.twdf");
        WriteProject();
        // The engine folder of the default parameters, beside the program.
        // The run is over 2009: the meters and the hours of that whole year.
        Engine = epluscrun::CompleteRunEngine(Inst.Folder() + "EPLUS/", Files.Path());
        TemplateLibrary();
    }

    // The template sections of a run, from a project built the same way beforehand: the schedules its
    // spaces and hot water name, and the EnergyPlus objects of this test.
    void TemplateLibrary()
    {
        TConsoleRunTestBase::TemplateLibrary();
        epluscrun::AddRunSections();
    }
    std::string Results() const { return Inst.Folder() + "EPLUS/"; }

    std::unique_ptr<fakeeplus::TFakeEplusEngine> Engine;
};

TEST_F(TEplusConsoleRunTest, ProjectFileRunsOnEnergyPlusIntoTheSavedFile)
{
    TXJKALCalculation tool(KALApplication(), Console, {});
    EXPECT_EQ(tool.ConsoleCalculate(File()), 0) << Console.str();
    const auto programs = Engine->Programs();
    ASSERT_FALSE(programs.empty());
    EXPECT_EQ(programs.back(), "Epl-run2.bat");
    // The custom weather of the file's archive, in the engine's EnergyPlus form.
    EXPECT_EQ(plat::ReadFileBytes(Inst.Folder() + "EPLUS/meteo/WCUSTOM.EPW"), runpath::WeatherBytes);

    // The input of the final run holds the two offices as zones, with their people.
    // The DOV building's file: the run name and its tag.
    const auto calls = Engine->Calls();
    const std::string F = calls.back().Value("epout");
    EXPECT_EQ(F.rfind(Results() + "Moteur", 0), 0u) << F;
    // The run's files go with the project; the expanded input the engine simulated stays in its folder.
    EXPECT_FALSE(plat::FileExists(F + ".idf"));
    plat::TStringList sl;
    sl.LoadFromFile(Results() + "in.idf");
    auto idf = XJCreate<TXJEplusExpandFile>(nullptr, sl);
    EXPECT_EQ(idf->FindBlocks("Zone", std::string())->Count(), 2) << sl.Text();
    EXPECT_EQ(idf->FindBlocks("People", std::string())->Count(), 2) << sl.Text();
    EXPECT_EQ(idf->FindBlocks("AirLoopHVAC", std::string())->Count(), 1) << sl.Text();
    EXPECT_EQ(idf->FindBlocks("PlantLoop", std::string())->Count(), 1) << sl.Text();

    // The saved file holds the results.
    plat::XmlDocument doc;
    doc.LoadFromBytes(plat::ReadFileBytes(File()));
    auto root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
    auto dov = plat::IntfCast<IXMLProject>(root->ChildNode("Project"))->Get_DOV();
    EXPECT_GT(dov->Get_MonthlyData()->Get_MonthUsage(1)->Get_ElectricityUsage()->Get_kWhConsumption()->ValueAsDouble(0),
              0);
    EXPECT_GT(dov->Get_EnergyEndUsage()->Get_Electricity()->Get_CatTotal()->ValueAsDouble(0), 0);
}

// The engine check of an EnergyPlus calculation looks for the EnergyPlus wrappers in their own folder: with them
// installed there and no DOE-2 program anywhere, the console calculation of a mask runs, and the DOV results go
// into the document.
TEST_F(TEplusConsoleRunTest, MaskRunsWithTheEnergyPlusWrappersInTheirFolder)
{
    ASSERT_FALSE(plat::FileExists(Inst.Folder() + "DOE2/doebdl.exe"));
    TXJKALCalculation tool(KALApplication(), Console, {File()});
    EXPECT_EQ(tool.ConsoleCalculate(), 0) << Console.str();
    EXPECT_NE(Console.str().find("Simulation déroulée avec succès\n"), std::string::npos) << Console.str();
    ASSERT_FALSE(Engine->Programs().empty());
    EXPECT_EQ(Engine->Programs().back(), "Epl-run2.bat");
}

// A run whose result files lack one its reading needs is a failed run: the file keeps the results of the run
// before, and the run error that names the missing file goes to the file's messages.
class TEplusShortResultsTest : public TEplusConsoleRunTest {
protected:
    void Install() override { InstallRunErrorHint(); }
};

TEST_F(TEplusShortResultsTest, ARunMissingAResultFileFailsAndKeepsThePreviousResults)
{
    const auto outputs = Engine->Options().Run2.Outputs;
    {
        TXJKALCalculation tool(KALApplication(), Console, {});
        ASSERT_EQ(tool.ConsoleCalculate(File()), 0) << Console.str();
    }
    const TStoredResults before = StoredResults();
    ASSERT_GT(before.Figures[12], 0);

    struct TCase {
        const char* Left;   // the result the engine does not write
        const char* Missing;   // the run error names it
    };
    const TCase cases[] = {
        {"Meter.csv", "Meter.csv absent ou vide"},
        {"table.tab", "table.tab absent ou vide"},
        {".eio", ".eio absent ou vide"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Left);
        Engine->Options().Run2.Outputs.clear();
        for (const auto& o : outputs)
            if (o.first != c.Left) Engine->Options().Run2.Outputs.push_back(o);
        Engine->Write();
        Console.str("");
        TXJKALCalculation tool(KALApplication(), Console, {});
        EXPECT_NE(tool.ConsoleCalculate(File()), 0) << Console.str();
        const TStoredResults after = StoredResults();
        EXPECT_FALSE(after.SimOk);
        EXPECT_EQ(after.Figures, before.Figures);
        const std::string saved = plat::ReadFileBytes(File());
        EXPECT_NE(saved.find("Résultats de simulation incomplets : fichier "), std::string::npos);
        EXPECT_NE(saved.find(c.Missing), std::string::npos) << c.Missing;
    }
}

// A run cut short leaves files that read as a shorter year: the run fails as one missing a file does, and the
// run error says which file lacks what of the period.
TEST_F(TEplusShortResultsTest, ARunCutShortFailsAndKeepsThePreviousResults)
{
    {
        TXJKALCalculation tool(KALApplication(), Console, {});
        ASSERT_EQ(tool.ConsoleCalculate(File()), 0) << Console.str();
    }
    const TStoredResults before = StoredResults();
    ASSERT_GT(before.Figures[12], 0);
    const auto files = Engine->Options().Run2.Files;
    const std::string fatal = Files / "fatal.end";
    std::ofstream(fatal) << "EnergyPlus Terminated--Fatal Error Detected. 0 Warning; 1 Severe Errors\n";

    struct TCase {
        const char* What;
        std::vector<fakeeplus::TFakeEplusCut> Cuts;
        const char* End;   // the completion file the engine leaves: "" none, "ok" the fixture's, "fatal"
        std::vector<const char*> Said;   // the run error holds these
    };
    const TCase cases[] = {
        {"the meter file stops inside April, its last line cut in half",
         {{"Meter.csv", 4, 10}},
         "ok",
         {"Meter.csv coupé : sa dernière ligne (ligne 5) n'a que 3 colonnes sur les 8 de l'en-tête"}},
        {"the meter file ends after March",
         {{"Meter.csv", 4, 0}},
         "ok",
         {"Meter.csv incomplet : 3 mois relevés pour 12 attendus sur la période de simulation du 01/01 au 31/12"}},
        {"the hourly file stops after 100 hours",
         {{".csv", 101, 0}},
         "ok",
         {".csv incomplet : 100 heures relevées pour 8760 attendues sur la période de simulation du 01/01 au 31/12"}},
        {"the last hour has no line break", {{".csv", 8760, 24}}, "ok", {"n'est pas terminée par un saut de ligne"}},
        {"no completion line",
         {},
         "",
         {"le moteur n'a pas signalé la fin de la simulation : fichier eplusout.end absent"}},
        {"the engine ended on a fatal error",
         {},
         "fatal",
         {"eplusout.end indique « EnergyPlus Terminated--Fatal Error Detected. 0 Warning; 1 Severe Errors »"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Engine->Options().Run2.Cuts = c.Cuts;
        Engine->Options().Run2.Files.clear();
        if (std::string(c.End) == "ok") Engine->Options().Run2.Files = files;
        if (std::string(c.End) == "fatal") Engine->Options().Run2.Files = {{"eplusout.end", fatal}};
        Engine->Write();
        const std::string saved = ExpectFailedRunKeeps(before);
        EXPECT_NE(saved.find("Résultats de simulation incomplets : "), std::string::npos);
        for (const char* said : c.Said) EXPECT_NE(saved.find(said), std::string::npos) << said;
    }
}

}   // namespace
