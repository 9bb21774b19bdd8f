// A project made the way the application makes one: the installed template's family project, a category, a
// system and two zones added as the user adds them, and only the cells the user types. Its console calculation
// converts and runs on each engine's fake programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Doe22RunTestSupport.h"
#include "EplusRunTestSupport.h"
#include "FileContainerTestSupport.h"
#include "KALApplicationTestSupport.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.XmlDocument.h"
#include "RunPathTestSupport.h"
#include "TXJCustomRule.h"
#include "TXJKALApplication.h"
#include "TXJSimulationGlobals.h"
#include "TXMLDOVBillingHistory.h"
#include "TXMLDOVProject.h"
#include "TXMLVocationContainer.h"
#include "TXMLZoneCategoryContainer.h"
#include "XJ.EE.KAL.Calculation.h"
#include "XJ.EE.Sim.Geom.h"
#include "XJ.EE.Sim.SimulationProject.h"
#include "XJ.EE.XML.GUIRootContainer.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.RootServices.h"

namespace {

// What the user gives a zone and its companion: the area, the schedules picked (the DOV code and its eight
// schedules, base-36 item IDs) and the system that serves it.
void Furnish(IXMLZone& Zone, double Area, const IXMLCVCPtr& System)
{
    CellOf(Zone, tags::zone::ZonesArea)->Set_ValueDouble(Area);
    CellOf(Zone, tags::zone::ZonesScheduleIdx)->Set_Value("A1");
    for (TXmlTag t : {tags::zone::ZonesScheduleOccupation, tags::zone::ZonesScheduleLighting,
                      tags::zone::ZonesSchedulePlugsLoad, tags::zone::ZonesScheduleProcess,
                      tags::zone::ZonesScheduleVentilation, tags::zone::ZonesScheduleCoolingSetPoint,
                      tags::zone::ZonesScheduleHeatingSetPoint, tags::zone::ZonesScheduleNewAir})
        CellOf(Zone, t)->Set_ValueDouble(361);
    Zone.AssignCVC(System->Get_Id(), false);
}

// The console calculation of a project the application made on the fake programs of Calculation's engine.
class TOwnDocumentRunTestBase : public consolerun::TConsoleRunTestBase {
protected:
    TOwnDocumentRunTestBase(TXJCalculationType Calculation, const std::string& RuntimeName,
                            const std::string& FilesName)
        : TConsoleRunTestBase(Calculation, RuntimeName, FilesName)
    {}

    // The family project of the installed template, furnished as a user furnishes it: a category of offices,
    // one system and two zones added through the document, in both buildings; the schedules the user picks,
    // the weather archive, the simulated period and the electricity bill the user enters; the zones drawn on
    // two storeys (Drawn) or entered without a drawing. No plant, loop or tower cell is written.
    void MakeProject(bool Drawn)
    {
        TGUIRootContainer c(888, pkExistingBuilding);
        IXMLVocationPtr reference = c.GetVocation(0);
        auto categories = reference->Get_Zones()->Get_ZoneCategoryData();
        auto category = plat::IntfCast<IXMLZoneContainer>(categories->Get_Item(0)->CloneNode(true));
        category->Set_Index(5001);
        category->Set_DisplayName("Bureaux");
        category->Set_MaxOccurs(9999);
        category->RemoveChildNamed("IsTemplate");
        c.ImportZoneCategory(category);
        auto system = reference->Get_CVC()->Get_Data()->AddSystem("Unizone", false);
        ASSERT_TRUE(system);
        CellOf(*system, tags::cvc::SystemType)->Set_ValueDouble(2001);
        if (!Drawn) CellOf(*reference->Get_Etude(), tags::etude::BldgZoneGeoMode)->Set_Value("0");
        c.CopyDataToProposedBuilding();
        auto proposedSystem = c.GetVocation(1)->Get_CVC()->Get_Data()->Get_Item(1);
        ASSERT_TRUE(proposedSystem);
        auto list = std::dynamic_pointer_cast<TXMLDataContainer>(categories->Get_Item(1)->Get_Data());
        ASSERT_TRUE(list);
        const struct {
            const char* Name;
            double Area;
        } zones[] = {{"Bureaux nord", 500}, {"Bureaux sud", 300}};
        int storey = 0;
        for (const auto& z : zones) {
            auto zone = list->AddZone(z.Name, false, true);
            ASSERT_TRUE(zone);
            auto companion = FindCompanionZone(zone);
            ASSERT_TRUE(companion);
            Furnish(*zone, z.Area, system);
            Furnish(*companion, z.Area, proposedSystem);
            if (Drawn)
                for (const auto& drawn : {zone, companion}) drawn->Set_ZonesGeometryIndex(storey);
            ++storey;
        }
        for (int b = 0; b < 2; ++b)
            CellOf(*c.GetVocation(b)->Get_Etude(), tags::etude::DHWSchedule)->Set_ValueDouble(361);
        auto dov = c.XMLRoot()->Get_Project()->Get_DOV();
        dov->Get_CustomWeatherData()->Set_Value("meteo.twdf");
        dov->Get_SimPeriodeStart()->Set_ValueDouble(runpath::Start());
        dov->Get_SimPeriodeEnd()->Set_ValueDouble(runpath::End());
        if (Drawn)
            dov->Set_EPlusGeoInfo("<Root><Info><Forme>1</Forme><TypeZonage>3</TypeZonage><NbEtage>2</NbEtage>"
                                  "<HauteurMurs>3</HauteurMurs><Longueur1>25</Longueur1><Largeur1>20</Largeur1>"
                                  "<W2WRatioNorth>0.2</W2WRatioNorth><W2WRatioSouth>0.3</W2WRatioSouth></Info></Root>");
        auto bill = dov->Get_BillingHistory()->Get_Electricity()->Add();
        bill->Get_FirstDate()->Set_ValueDouble(runpath::Start());
        bill->Get_LastDate()->Set_ValueDouble(runpath::End());
        const std::string text = c.XMLRoot()->OwnerDocument().SaveToBytes();
        ASSERT_EQ(text.find("<CoolingTower>"), std::string::npos);   // the loops hold no tower
        plat::AtomicWriteFile(File(), text);
    }

    // The model's building of the project file, built as the run builds it, for the template sections.
    TXJCustomBuilding& BuiltBuilding()
    {
        plat::XmlDocument doc;
        doc.LoadFromBytes(plat::ReadFileBytes(File()));
        auto root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
        TXJSimulationBuild how;
        how.Engine = Calculation;
        how.ProgramFolder = Inst.Folder();
        how.Doe22Path = Inst.Folder() + "DOE22/";
        how.Torva = true;
        how.ProjectFileName = File();
        Built = BuildSimulationProject(how, nullptr, *root, nullptr, TXJRuleTypes{rtDov});
        SetCurrentBuilding(nullptr);
        return *Built->Calculations().CalculationOfType(Calculation)->Rules().DOV()->Bproposed();
    }

    // The calculation succeeds, and the file keeps no error of the conversion or the run.
    void ExpectCalculated()
    {
        TXJKALCalculation tool(KALApplication(), Console, {});
        EXPECT_EQ(tool.ConsoleCalculate(File()), 0) << Console.str();
        EXPECT_EQ(Console.str().find("100024"), std::string::npos) << Console.str();
        EXPECT_NE(Console.str().find("Simulation déroulée avec succès"), std::string::npos) << Console.str();
        EXPECT_EQ(plat::ReadFileBytes(File()).find("<ID>100024</ID>"), std::string::npos);
    }

    std::unique_ptr<TXJProject> Built;
};

class TOwnDocumentDoe2RunTest : public TOwnDocumentRunTestBase {
protected:
    TOwnDocumentDoe2RunTest() : TOwnDocumentRunTestBase(ctDOE2, "owndoe2run", "owndoe2files") {}
    void SetUp() override
    {
        TOwnDocumentRunTestBase::SetUp();
        if (HasFatalFailure()) return;
        runpath::WriteArchive(Files / "meteo.twdf");
        MakeProject(false);
        if (HasFatalFailure()) return;
        Engine = std::make_unique<fakedoe2::TFakeDoe2Engine>(Inst.Folder() + "DOE2/");
        runpath::CleanListing(*Engine, Files / "listing.txt");
        runpath::AddRunSections(BuiltBuilding());
    }
    std::unique_ptr<fakedoe2::TFakeDoe2Engine> Engine;
};

TEST_F(TOwnDocumentDoe2RunTest, TheApplicationsOwnProjectCalculates)
{
    ExpectCalculated();
    EXPECT_FALSE(Engine->Calls().empty());
}

class TOwnDocumentDoe22RunTest : public TOwnDocumentRunTestBase {
protected:
    TOwnDocumentDoe22RunTest() : TOwnDocumentRunTestBase(ctDOE22, "owndoe22run", "owndoe22files") {}
    void SetUp() override
    {
        TOwnDocumentRunTestBase::SetUp();
        if (HasFatalFailure()) return;
        doe22run::UseLibrary();
        runpath::WriteArchive(Files / "meteo.twdf");
        MakeProject(true);
        if (HasFatalFailure()) return;
        Engine = std::make_unique<fakedoe2::TFakeDoe2Engine>(Inst.Folder() + "DOE22/");
        doe22run::Listing(*Engine, Files / "listing.txt");
        doe22run::AddScheduleSections(BuiltBuilding());
    }
    void TearDown() override
    {
        TOwnDocumentRunTestBase::TearDown();
        FreeFootprintTables();
    }
    std::unique_ptr<fakedoe2::TFakeDoe2Engine> Engine;
};

TEST_F(TOwnDocumentDoe22RunTest, TheApplicationsOwnProjectCalculates)
{
    ExpectCalculated();
    EXPECT_FALSE(Engine->Calls().empty());
}

class TOwnDocumentEplusRunTest : public TOwnDocumentRunTestBase {
protected:
    TOwnDocumentEplusRunTest() : TOwnDocumentRunTestBase(ctEPlus, "owneplusrun", "owneplusfiles") {}
    void SetUp() override
    {
        TOwnDocumentRunTestBase::SetUp();
        if (HasFatalFailure()) return;
        epluscrun::WriteEplusArchive(Files / "meteo.twdf");
        MakeProject(false);
        if (HasFatalFailure()) return;
        Engine = epluscrun::CompleteRunEngine(Inst.Folder() + "EPLUS/", Files.Path());
        runpath::AddRunSections(BuiltBuilding());
        epluscrun::AddRunSections();
    }
    std::unique_ptr<fakeeplus::TFakeEplusEngine> Engine;
};

TEST_F(TOwnDocumentEplusRunTest, TheApplicationsOwnProjectCalculates)
{
    ExpectCalculated();
    ASSERT_FALSE(Engine->Programs().empty());
    EXPECT_EQ(Engine->Programs().back(), "Epl-run2.bat");
}

}   // namespace
