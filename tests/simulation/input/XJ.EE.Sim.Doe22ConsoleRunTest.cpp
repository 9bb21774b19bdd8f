// The console calculation of a project file on DOE-2.2, as a user runs it: the fake DOE-2.2 programs of the
// engine's own folder run, and since the document takes no DOE-2.2 result, the console says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Doe22RunTestSupport.h"
#include "FileContainerTestSupport.h"
#include "KALApplicationTestSupport.h"
#include "Plat.Files.h"
#include "Plat.XmlDocument.h"
#include "RunPathTestSupport.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJKALApplication.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.KAL.Calculation.h"
#include "XJ.EE.Sim.Geom.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.SimulationProject.h"
#include "XJ.EE.XML.Project.h"

namespace {

class TDoe22ConsoleRunTest : public consolerun::TConsoleRunTestBase {
protected:
    TDoe22ConsoleRunTest() : TConsoleRunTestBase(ctDOE22, "d22consolerun", "d22consolefiles") {}
    void SetUp() override
    {
        TConsoleRunTestBase::SetUp();
        if (HasFatalFailure()) return;
        doe22run::UseLibrary();
        runpath::WriteArchive(Files / "meteo.twdf");
        Root = doe22run::DrawnDocument("meteo.twdf");
        SaveProject();
        // The engine folder of the default parameters, beside the program; nothing in the DOE-2.1E one.
        Engine = std::make_unique<fakedoe2::TFakeDoe2Engine>(Inst.Folder() + "DOE22/");
        doe22run::Listing(*Engine, Files / "listing.txt");
        TemplateLibrary();
    }
    void TearDown() override
    {
        TConsoleRunTestBase::TearDown();
        FreeFootprintTables();
    }

    // The schedule sections of a run, from a project built the same way beforehand.
    void TemplateLibrary()
    {
        minidoc::TMiniDocument doc(Root);
        TXJSimulationBuild how;
        how.Engine = ctDOE22;
        how.ProgramFolder = Inst.Folder();
        how.Doe22Path = Inst.Folder() + "DOE22/";
        how.Torva = true;
        how.ProjectFileName = File();
        auto project = BuildSimulationProject(how, nullptr, *doc.Root(), nullptr, TXJRuleTypes{rtDov});
        doe22run::AddScheduleSections(*project->Calculations().CalculationOfType(ctDOE22)->Rules().DOV()->Bproposed());
        SetCurrentBuilding(nullptr);
    }

    std::unique_ptr<fakedoe2::TFakeDoe2Engine> Engine;
};

TEST_F(TDoe22ConsoleRunTest, SuccessSaysTheDocumentReceivedNoResults)
{
    TXJKALCalculation tool(KALApplication(), Console, {});
    EXPECT_EQ(tool.ConsoleCalculate(File()), 0) << Console.str();
    EXPECT_FALSE(Engine->Calls().empty());
    EXPECT_NE(Console.str().find("Simulation déroulée avec succès ; les résultats n'ont pas été écrits dans le "
                                 "document (moteur DOE-2.2).\n"),
              std::string::npos)
        << Console.str();

    // Nothing of the run in the saved file.
    plat::XmlDocument doc;
    doc.LoadFromBytes(plat::ReadFileBytes(File()));
    auto root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
    EXPECT_FALSE(root->Get_VocationItem()->Get_Item(0)->Get_SimOk());
}

}   // namespace
