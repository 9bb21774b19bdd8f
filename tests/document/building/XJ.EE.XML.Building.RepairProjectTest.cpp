// The repair passes through the project services on the installed template: a new project of either kind
// is repaired without a dialog, a template lacking a list refuses to create the project, and every list the
// building passes read is in the template with sound IDs.
#include <gtest/gtest.h>

#include <string>

#include "BuildingServicesTestSupport.h"
#include "IXJProjectContainer.h"
#include "Plat.Files.h"
#include "ScopedEnv.h"
#include "TXJKALApplication.h"
#include "TestApplication.h"
#include "XJ.EE.XML.GUIRootContainer.h"
#include "XJ.EE.kallib.LockedFiles.h"

namespace {

// Reads the installed template as bytes. Tests either use it as it is or edit its text before
// Start writes it into the install.
std::string Template() { return plat::ReadFileBytes(std::string(MOR_INSTALL_DIR) + "/Vocation.xml"); }

// Each test runs a full application over a test install. SetUp writes the support files, Start
// writes the template and starts the application, and TearDown undoes these steps in reverse.
class RepairProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitBuildingServices();
        // The hint file and the INI are copied from the real install and the key file from the
        // test fixtures, before any application starts.
        for (const char* f : {"Hints.xml", "mor.INI"})
            Inst.WriteFile(f, plat::ReadFileBytes(std::string(MOR_INSTALL_DIR) + "/" + f));
        Inst.WriteFile("XJKeys.ini", plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/XJKeys.test.ini"));
    }
    void Start(const std::string& Vocation)
    {
        Inst.WriteFile("Vocation.xml", Vocation);
        // A fatal assertion in a void helper returns only from Start, so a failed start shows here
        // and is followed by failures in the calling test.
        ASSERT_TRUE(CreateApplicationObject<TTestApp>());
        ASSERT_TRUE(StartKALApplication(plat::XmlClass<TXMLVocationContainer>()));
        SetProjectContainerFactory(&Factory);
    }
    void TearDown() override
    {
        // The factory is cleared before the application is freed, the reverse of Start. The
        // simulation globals are then reset so that the next test starts from scratch.
        SetProjectContainerFactory(nullptr);
        FreeKALApplication();
        FinalizeLockedFiles();
        FreeApplicationObject();
        InitSimulationGlobals();
    }
    IXMLElementCoquillePtr StudyCell(int Variant, const char* Tag)
    {
        // Variant picks a vocation item of the current project; the tests read items 0 and 1.
        auto study = KALApplication().Project()->XMLRoot()->Get_VocationItem()->Get_Item(Variant)->Get_Etude();
        return plat::IntfCast<IXMLElementCoquille>(study->ChildNode(Tag));
    }

    // Config is declared before Xdg, so the temp directory exists when XDG_CONFIG_HOME is pointed
    // at it. Members are destroyed in reverse order, so the variable is restored before Config
    // goes.
    TempDir Config{"repaircfg"};
    ScopedEnv Xdg{"XDG_CONFIG_HOME", Config.Path()};
    TFrameTestInstall Inst;
    TXJScopedFactory Factories;
    TXJScopedModelLinks ModelLinks;
    TXJScopedBuildingLinks BuildingLinks;
    TGUIRootContainerFactory Factory;
};

}   // namespace

TEST_F(RepairProjectTest, ANewProjectOfEitherKindComesBackRepairedWithoutADialog)
{
    Start(Template());
    struct Case {
        TXJProjectKind Kind;
        double ExtLightingPct, ExitLightType;
    };
    // The two kinds differ only in the expected exterior lighting percent and exit light type; the
    // other study cells must match for both.
    for (Case c : {Case{pkNewConstruction, 100, 2}, Case{pkExistingBuilding, 0, 1}}) {
        SCOPED_TRACE(int(c.Kind));
        // No dialog may be shown while the new project is created and repaired.
        ASSERT_TRUE(KALApplication().CreateProject(888, c.Kind));
        EXPECT_TRUE(Inst.UI.Dialogs.empty());
        // Both vocation items of the project are checked.
        for (int variant : {0, 1}) {
            EXPECT_DOUBLE_EQ(StudyCell(variant, "ExtLightingPct")->Get_ValueDouble(), c.ExtLightingPct);
            EXPECT_EQ(StudyCell(variant, "ExitLightType")->ValueAsInteger(0), c.ExitLightType);
            EXPECT_EQ(StudyCell(variant, "ProjectProvince")->Get_Value(), "Ostral");
            EXPECT_EQ(StudyCell(variant, "RegulationChaudiereAjustementTempExt")->ValueAsInteger(0), 2048);
            EXPECT_DOUBLE_EQ(StudyCell(variant, "EnergyHistoryElectricityFrom")->Get_ValueDouble(), 40909);
        }
    }
}

TEST_F(RepairProjectTest, ATemplateLackingAListRefusesTheProject)
{
    std::string vocation = Template();
    // Only the list's opening tag is renamed, so the template keeps its items but no list answers
    // to ZonesRoofType any more.
    const std::string list = "<ItemList Name=\"ZonesRoofType\"";
    const auto at = vocation.find(list);
    ASSERT_NE(at, std::string::npos);
    vocation.replace(at, list.size(), "<ItemList Name=\"AutreListe\"");
    Start(vocation);
    Inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};   // the services tell of the unknown list
    // Creation must throw. Reaching FAIL means it returned, and the exception's text names the
    // list it could not find.
    try {
        KALApplication().CreateProject(888, pkNewConstruction);
        FAIL() << "the project must not be created";
    } catch (const plat::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Liste ZonesRoofType non existante");
    }
    // After the refusal no project is left on the application.
    EXPECT_EQ(KALApplication().Project(), nullptr);
}

TEST(RepairTemplateLists, EveryListOfThePassesIsInstalledWithSoundIds)
{
    const char* names[] = {"DistributionNetwork",
                           "WeatherData",
                           "DHWEnergy",
                           "ExtLightingType",
                           "ZonesBasementWallIsolation",
                           "ZonesSlabOnGradeIsolation",
                           "ZonesWindowType",
                           "ZonesRoofType",
                           "ZonesWindowsMountType",
                           "HeatPumpsType",
                           "CoolingTowerType",
                           "GeoType",
                           "ProjectPhase",
                           "SimToolUsed",
                           "ProjectClass",
                           "PEBCProjectType",
                           "ZonesPoolDeshumidification",
                           "WeatherRegions",
                           "BldgOrientation",
                           "BoilersEnergySource",
                           "ChillersType",
                           "SystemType",
                           "ZonesCVCTerminalHeatingEnergy"};
    const std::string xml = Template();
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // The name is matched with its closing quote, so a list whose name merely starts with this
        // one is not taken.
        const std::string head = std::string("<ItemList Name=\"") + name + "\"";
        const auto start = xml.find(head);
        ASSERT_NE(start, std::string::npos);
        const auto end = xml.find("</ItemList>", start);
        // The list's text runs from its opening tag to the first closing tag after it.
        const std::string list = xml.substr(start, end - start);
        const auto d = list.find("DefaultID=\"");
        ASSERT_NE(d, std::string::npos);
        // Skipping 11 characters passes DefaultID and its opening quote. stoi then reads the
        // digits and stops at the closing quote, e.g. DefaultID="5" gives 5.
        const int def = std::stoi(list.substr(d + 11));
        bool defaultFound = false;
        // Each ID is read after its 4-character tag. None may be -1, and one of them must equal
        // the default.
        for (auto p = list.find("<ID>"); p != std::string::npos; p = list.find("<ID>", p + 1)) {
            const int id = std::stoi(list.substr(p + 4));
            EXPECT_NE(id, -1);
            defaultFound = defaultFound || id == def;
        }
        EXPECT_TRUE(defaultFound) << "DefaultID " << def;
        // A positive ReplacedByID must name an ID of the same list; 0 or less is not checked.
        for (auto p = list.find("<ReplacedByID>"); p != std::string::npos; p = list.find("<ReplacedByID>", p + 1)) {
            const int by = std::stoi(list.substr(p + 14));
            if (by > 0) {
                EXPECT_NE(list.find("<ID>" + std::to_string(by) + "</ID>"), std::string::npos) << by;
            }
        }
    }
}
