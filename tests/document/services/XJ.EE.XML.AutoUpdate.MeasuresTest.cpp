// The version steps of the measures, each on a small project of the version just below it
// (tests/fixtures/document/upgrade/measures-*.xml) against a template holding a small catalogue.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FrameTestInstall.h"
#include "Plat.FormatSettings.h"
#include "Plat.XmlDocument.h"
#include "RootHostTestSupport.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.XML.AutoUpdate.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.typesunit.h"

namespace {

// Returns the whole fixture file as bytes. Both the template and the user documents come from the
// same upgrade folder under MOR_TEST_FIXTURES.
std::string ReadUpgradeFixture(const std::string& Name)
{
    return plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/document/upgrade/" + Name);
}

// kWh in one unit of each fuel: its heat content over electricity's.
constexpr double kElectricity = 3412.969;
// A saving of 10 units of gas becomes 10 * 35290 / 3412.969, about 103.4 kWh, which is what the
// 2.8 tests expect for M-AUTO.
constexpr double kGasRatio = 35290 / kElectricity;
constexpr double kPropaneRatio = 24200 / kElectricity;
constexpr double kMazoutRatio = 36975 / kElectricity;

// Numbers are written to the document as text, to 15 significant digits.
#define EXPECT_KWH(Actual, Expected) EXPECT_NEAR(Actual, Expected, 1e-12 * (Expected))

// Each test calls Load for a fixture and then Upgrade. Upgrade also checks that the template came
// through the steps byte for byte unchanged.
class UpgradeMeasuresTest : public ::testing::Test {
protected:
    // The order matters. The type settings and document classes must exist before any document is
    // parsed. The template must be on the host before the host is installed, because the upgrade
    // steps read the template through it.
    void SetUp() override
    {
        // The types unit takes its number and text settings from the fr_CA locale, and every later
        // parse and write goes through it.
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        RegisterBuildingDocumentClasses();
        templateDoc.LoadFromBytes(ReadUpgradeFixture("measures-template.xml"));
        host.Template = GetVocationRoot(templateDoc, plat::XmlClass<TXMLVocationContainer>());
        SetRootContainerHost(&host);
    }
    // Uninstalls the host, which is a fixture member destroyed with the fixture. This keeps later
    // tests from reaching a dead host.
    void TearDown() override { SetRootContainerHost(nullptr); }

    // Must be called before Load and Upgrade. Upgrade takes its template snapshot after this
    // change, so the edit is not reported as a step writing into the template.
    void SetTemplateVersion(const std::string& Version) { host.Template->SetChildValue("Version", Version); }

    // Replaces the user document on each call, so a loop that reloads always starts from the
    // unmodified fixture. The categories are those of the first vocation's measures.
    void Load(const std::string& Fixture)
    {
        userDoc.LoadFromBytes(ReadUpgradeFixture(Fixture));
        userRoot = GetVocationRoot(userDoc, plat::XmlClass<TXMLVocationContainer>());
        categories = userRoot->Get_VocationItem()->Get_Item(0)->Get_Mesures()->Get_MesureCategoryData();
    }
    // The steps for the document's own version (or the one given); the template is only read.
    void Upgrade(bool NewConstruction, std::string Version = std::string())
    {
        // An empty Version stands for the document's own version. Passing "10.0" instead makes an
        // old document look recent.
        if (Version.empty()) Version = userRoot->Get_Version();
        // The snapshot is compared after the steps run, so any step that writes into the template
        // fails the test.
        const std::string templateBefore = host.Template->XML();
        UpgradeMeasures(*categories, *host.Template, NewConstruction, Version);
        EXPECT_EQ(host.Template->XML(), templateBefore);
    }

    // Streams the identifier so that a failing lookup names the measure that was not found.
    IXMLMesurePtr Measure(const std::string& UniqueID)
    {
        auto measure = categories->FindMesureByUniqueID(UniqueID);
        EXPECT_NE(measure, nullptr) << UniqueID;
        return measure;
    }
    // Item 0 of a category's data is its model, which is why Content starts at position 1.
    IXMLMesurePtr Model(int Category) { return categories->Get_Item(Category)->Get_Data()->Get_Item(0); }
    // The category's "ID" and the identifiers of its measures from position 1.
    std::pair<int, std::vector<std::string>> Content(int Category)
    {
        auto category = categories->Get_Item(Category);
        std::vector<std::string> ids;
        auto data = category->Get_Data();
        // Position 0, the model, is skipped, so the vector lists only the category's ordinary
        // measures in their order.
        for (int m = 1; m < data->Count(); ++m) ids.push_back(data->Get_Item(m)->Get_UniqueID());
        return {category->Get_ID()->ValueAsInteger(0), ids};
    }
    // The default -1 makes an absent or unreadable cell distinguishable from a stored 0, as the
    // M-CHOICE gas check relies on.
    static double Number(const IXMLElementCoquillePtr& Cell) { return Cell->ValueAsDouble(-1); }
    using Ids = std::vector<std::string>;

    TFrameTestInstall inst;
    TTemplateRootHost host;   // the template set in SetUp, no lists
    plat::XmlDocument templateDoc;
    plat::XmlDocument userDoc;
    IXMLVocationContainerPtr userRoot;
    // Points into userDoc, so it is valid only until the next Load.
    IXMLMesureCategoryDataContainerPtr categories;
};

// ---- 2.0: obsolete flags ----------------------------------------------------------------------------------

TEST_F(UpgradeMeasuresTest, ObsoleteFlagsFollowTheCatalogueAndTheProjectKind)
{
    // The expected obsolete flag of each fixture measure for one kind of project.
    struct Case {
        bool NewConstruction;
        bool User, Generated, Offered, Gone;
    };
    // A new construction keeps the flags of the measures the catalogue still knows. A measure that 2.8 moves
    // into a category visited before is judged too, as its own kind.
    for (const Case& c : {Case{false, true, false, false, true}, Case{true, false, true, true, true}}) {
        SCOPED_TRACE(c.NewConstruction ? "new construction" : "existing building");
        // Reloaded inside the loop because the first pass upgrades the document in place.
        Load("measures-1.9.xml");
        Upgrade(c.NewConstruction);
        EXPECT_EQ(Measure("M-USER")->Get_Obsolete(), c.User);
        EXPECT_EQ(Measure("M-AUTO")->Get_Obsolete(), c.Generated);
        EXPECT_EQ(Measure("M-OFFERED")->Get_Obsolete(), c.Offered);
        EXPECT_EQ(Measure("M-GONE")->Get_Obsolete(), c.Gone);
        // M-MISFILED is expected to carry the same flag as M-USER in both project kinds.
        EXPECT_EQ(Measure("M-MISFILED")->Get_Obsolete(), c.User);
        // After the later steps, category 1 (ID 111) holds the three measures in this order.
        EXPECT_EQ(Content(1), std::make_pair(111, Ids{"M-USER", "M-AUTO", "M-MISFILED"}));
    }
}

// ---- 2.7: category totals ---------------------------------------------------------------------------------

TEST_F(UpgradeMeasuresTest, AutomaticCategoryGathersTextsCostsAndLastIdentifierOnItsModel)
{
    Load("measures-2.6.xml");
    // A 2.6 document runs the 2.7 step and every later step the template allows.
    Upgrade(false);

    // M-MODEL's ID ends as -2147483537, which is -2^31 + 111: the last measure's number 111 with
    // the sign bit set.
    auto model = Measure("M-MODEL");
    EXPECT_EQ(model->Get_DisplayName()->ValueAsString(""), "Isolation des murs");
    // Each measure's implementation goes under a "-- name --" header, and the parts are joined by
    // blank lines.
    EXPECT_EQ(model->Get_Implementation()->ValueAsString(""),
              "-- Mur nord --\n\nIsoler par l'extérieur\n\n-- Mur sud --\n\nCalfeutrer");
    // The last measure's number, sign bit included.
    EXPECT_EQ(model->Get_ID()->ValueAsInteger(0), -2147483537);
    // The model's total is the sum of the two gathered costs: 110.5 + 55.25 = 165.75.
    EXPECT_DOUBLE_EQ(Number(model->Get_EquipmentCostsEE()), 110.5);
    EXPECT_DOUBLE_EQ(Number(model->Get_InstallationCostsEE()), 55.25);
    EXPECT_DOUBLE_EQ(Number(model->Get_CostsEETotal()), 165.75);
    // A default of "none" shows that the measures' own implementation cells were emptied after
    // being gathered.
    EXPECT_EQ(Measure("M-NORTH")->Get_Implementation()->ValueAsString("none"), "none");
    EXPECT_EQ(Measure("M-SOUTH")->Get_Implementation()->ValueAsString("none"), "none");
    // The sign bit does not take the measure out of its category.
    EXPECT_EQ(Content(1), std::make_pair(111, Ids{"M-NORTH", "M-SOUTH"}));
}

// A category of entered measures keeps its model's old name and ID 112, and the measure keeps its
// own implementation.
TEST_F(UpgradeMeasuresTest, CategoryOfEnteredMeasuresIsNotMerged)
{
    Load("measures-2.6.xml");
    Upgrade(false);

    EXPECT_EQ(Measure("M-MODEL2")->Get_DisplayName()->ValueAsString(""), "Ancien nom");
    EXPECT_EQ(Measure("M-MODEL2")->Get_ID()->ValueAsInteger(0), 112);
    EXPECT_EQ(Measure("M-USER")->Get_Implementation()->ValueAsString(""), "Remplacer");
}

// ---- 2.8: regrouping, costs, fuels ------------------------------------------------------------------------

TEST_F(UpgradeMeasuresTest, MisfiledMeasuresAreRegroupedBeforeTheirCostsAndFuelsAreConverted)
{
    Load("measures-2.7.xml");
    Upgrade(false);

    // Regrouping leaves five categories, and the checks below read positions 1 to 4.
    ASSERT_EQ(categories->Count(), 5);
    EXPECT_EQ(Content(1), std::make_pair(111, Ids{"M-AUTO"}));
    EXPECT_EQ(Content(2), std::make_pair(112, Ids{"M-USER", "M-WINDOWS"}));
    EXPECT_EQ(Content(3), std::make_pair(10001, Ids{"M-CHOICE"}));
    EXPECT_EQ(Content(4), std::make_pair(113, Ids{"M-ROOF"}));

    // A moved measure is converted once, in the category it now belongs to.
    auto windows = Measure("M-WINDOWS");
    // One unit of gas gives exactly kGasRatio. A second conversion would give kGasRatio squared.
    EXPECT_KWH(Number(windows->Get_NaturalGasR()), kGasRatio);
    // The moved measure's costs land in its first additional information, as for any entered
    // measure.
    EXPECT_DOUBLE_EQ(Number(windows->Get_AddInfo()->Get_Item(0)->Get_EquipmentCosts()), 40);
    EXPECT_DOUBLE_EQ(Number(windows->Get_AddInfo()->Get_Item(0)->Get_InstallationCosts()), 4);
    EXPECT_KWH(Number(Measure("M-ROOF")->Get_PropaneR()), 3 * kPropaneRatio);
}

TEST_F(UpgradeMeasuresTest, CostsGoToTheFirstAdditionalInformationAndFuelSavingsBecomeKWh)
{
    Load("measures-2.7.xml");
    Upgrade(false);

    // Automatic category: its model carries the costs; its measures keep theirs where they were.
    auto model = Measure("M-MODEL");
    // Stops the test before Get_Item(0) if the model received no additional information.
    ASSERT_GE(model->Get_AddInfo()->Count(), 1);
    EXPECT_DOUBLE_EQ(Number(model->Get_AddInfo()->Get_Item(0)->Get_EquipmentCosts()), 200);
    EXPECT_DOUBLE_EQ(Number(model->Get_AddInfo()->Get_Item(0)->Get_InstallationCosts()), 80);
    auto automatic = Measure("M-AUTO");
    EXPECT_EQ(automatic->Get_AddInfo()->Count(), 0);
    // Electricity is already in kWh, so its saving of 5 stays 5.
    EXPECT_DOUBLE_EQ(Number(automatic->Get_ElectricityR()), 5);
    EXPECT_KWH(Number(automatic->Get_NaturalGasR()), 10 * kGasRatio);
    EXPECT_KWH(Number(automatic->Get_MazoutR()), 20 * kMazoutRatio);
    EXPECT_KWH(Number(automatic->Get_PropaneR()), 30 * kPropaneRatio);

    // Entered measures carry their own costs.
    auto user = Measure("M-USER");
    EXPECT_DOUBLE_EQ(Number(user->Get_AddInfo()->Get_Item(0)->Get_EquipmentCosts()), 7);
    EXPECT_DOUBLE_EQ(Number(user->Get_AddInfo()->Get_Item(0)->Get_InstallationCosts()), 3);
    EXPECT_KWH(Number(user->Get_MazoutR()), 4 * kMazoutRatio);
    auto choice = Measure("M-CHOICE");
    EXPECT_DOUBLE_EQ(Number(choice->Get_AddInfo()->Get_Item(0)->Get_EquipmentCosts()), 0);
    EXPECT_DOUBLE_EQ(Number(choice->Get_AddInfo()->Get_Item(0)->Get_InstallationCosts()), 3);
    EXPECT_KWH(Number(choice->Get_PropaneR()), 2 * kPropaneRatio);
    // The choice measure had no gas saving, so none is converted or created.
    EXPECT_EQ(Number(choice->Get_NaturalGasR()), -1);   // no saving made up
}

// ---- 4.0: identifiers -------------------------------------------------------------------------------------

TEST_F(UpgradeMeasuresTest, IdentifiedMeasuresBecomeAutomaticAndTheOthersGetANewIdentifier)
{
    Load("measures-3.9.xml");
    Upgrade(false);

    auto data = categories->Get_Item(1)->Get_Data();
    // Four items in category 1, with M-GENERATED at position 1 and the only automatic one.
    ASSERT_EQ(data->Count(), 4);
    EXPECT_EQ(data->Get_Item(1)->Get_UniqueID(), "M-GENERATED");
    EXPECT_TRUE(data->Get_Item(1)->Get_Auto());
    // The set is seeded with the identifiers already present, so a new identifier that repeats any
    // of them, or another new one, fails the insert.
    std::set<std::string> seen{"M-GENERATED", "CVC-1"};
    for (int m : {0, 2, 3}) {
        auto measure = data->Get_Item(m);
        SCOPED_TRACE(m);
        EXPECT_FALSE(measure->Get_UniqueID().empty());
        EXPECT_TRUE(seen.insert(measure->Get_UniqueID()).second);
        EXPECT_FALSE(measure->Get_Auto());
    }
}

// ---- 4.1: measure type ------------------------------------------------------------------------------------

TEST_F(UpgradeMeasuresTest, EnteredMeasureOfChosenTypeBecomesTypeA)
{
    Load("measures-4.0.xml");
    Upgrade(false);

    EXPECT_EQ(Measure("M-MODEL")->Get_MesureType()->ValueAsInteger(0), 4301);
    EXPECT_EQ(Measure("M-USER")->Get_MesureType()->ValueAsInteger(0), 4301);
    EXPECT_TRUE(Measure("M-USER")->IsTypeA());
    EXPECT_EQ(Measure("M-AUTO")->Get_MesureType()->ValueAsInteger(0), 4303);
    EXPECT_EQ(Measure("M-OTHER")->Get_MesureType()->ValueAsInteger(0), 4303);
}

// ---- Versions ---------------------------------------------------------------------------------------------

TEST_F(UpgradeMeasuresTest, RecentDocumentRunsNoStep)
{
    // Each fixture is upgraded as if it were at "10.0". Its XML must come out identical, since no
    // step is above that version.
    for (const char* fixture :
         {"measures-1.9.xml", "measures-2.6.xml", "measures-2.7.xml", "measures-3.9.xml", "measures-4.0.xml"}) {
        SCOPED_TRACE(fixture);
        Load(fixture);
        const std::string before = userRoot->XML();
        Upgrade(false, "10.0");
        EXPECT_EQ(userRoot->XML(), before);
    }
}

// The template's version caps the steps. A step whose version is above the template's does not
// run, even for an older document.
TEST_F(UpgradeMeasuresTest, StepNewerThanTheTemplateDoesNotRun)
{
    // Under a 2.7 template a 2.6 document is merged, but neither converted (2.8) nor identified (4.0).
    SetTemplateVersion("2.7");
    Load("measures-2.6.xml");
    Upgrade(false);
    // The 165.75 total shows the 2.7 merge ran. The empty additional information shows 2.8 did
    // not, and Auto false shows 4.0 did not.
    EXPECT_DOUBLE_EQ(Number(Measure("M-MODEL")->Get_CostsEETotal()), 165.75);
    EXPECT_EQ(Measure("M-MODEL")->Get_AddInfo()->Count(), 0);
    EXPECT_EQ(Measure("M-USER")->Get_AddInfo()->Count(), 0);
    EXPECT_FALSE(Measure("M-MODEL")->Get_Auto());

    // Under a 4.0 template the measure type of 4.1 is not set; under 4.1 it is.
    SetTemplateVersion("4.0");
    Load("measures-4.0.xml");
    Upgrade(false);
    EXPECT_EQ(Measure("M-USER")->Get_MesureType()->ValueAsInteger(0), 4303);
    // The same 4.0 fixture is reloaded, so the only difference from the previous run is the
    // template's version.
    SetTemplateVersion("4.1");
    Load("measures-4.0.xml");
    Upgrade(false);
    EXPECT_EQ(Measure("M-USER")->Get_MesureType()->ValueAsInteger(0), 4301);
}

}   // namespace
