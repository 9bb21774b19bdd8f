// The whole upgrade on real files: each older document of tests/fixtures/document/upgrade/e2e-*.xml, one version
// step each, taken by the driver up to e2e-template.xml (version 4.2), with the answers of the user scripted.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "TFrmMergeDlg.h"
#include "UpgradeDriverTestSupport.h"
#include "XJ.EE.XML.AutoUpdate.h"

namespace {

std::string UpgradeFixture(const std::string& Name)
{
    return std::string(MOR_TEST_FIXTURES) + "/document/upgrade/" + Name;
}

class TEndToEndUpgradeTest : public TUpgradeDriverTestBase {
protected:
    void SetUp() override
    {
        TUpgradeDriverTestBase::SetUp();
        host.LoadTemplate(UpgradeFixture("e2e-template.xml"));
        templateBefore = host.TemplateDocPtr->SaveToBytes();
        InitializeMergeDlg();
    }
    void TearDown() override
    {
        FinalizeMergeDlg();
        TUpgradeDriverTestBase::TearDown();
    }

    // A fresh document from its fixture, with fresh answers and flags.
    void Load(const std::string& Name)
    {
        doc.LoadFromBytes(plat::ReadFileBytes(UpgradeFixture(Name)));
        root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
        FreshAnswers();
    }
    int Run(bool Force = false)
    {
        const int result = UpdateVocationDocument(*host.Template, *root, Force);
        CheckTemplate();
        return result;
    }
    IXMLVocationPtr Building(int Position) { return root->Get_VocationItem()->Get_Item(Position); }
    std::string ZonesOf(int Position, int Category) { return ZonesText(Building(Position), Category); }
    // Both buildings upgraded into the template's vocation Number.
    void ExpectUpgradedInto(int Number, const std::string& Name)
    {
        EXPECT_EQ(root->Get_Version(), "4.2");
        EXPECT_EQ(IIEEnabled(), "0");
        EXPECT_TRUE(Repaired());
        ASSERT_EQ(root->Get_VocationItem()->Count(), 2);
        for (int b = 0; b < 2; ++b) {
            SCOPED_TRACE(b);
            auto v = Building(b);
            EXPECT_EQ(v->Get_Index(), Number);
            EXPECT_EQ(v->Get_DisplayName(), Name);
            EXPECT_EQ(CellAsString(*v->Get_Etude(), tags::etude::Vocation), Name);
            EXPECT_FALSE(v->Get_SimOk());
            EXPECT_FALSE(v->Get_CanGenerateMeasures());
            EXPECT_EQ(CellOf(*v->Get_Etude(), tags::etude::AdmProjectPhase)->Get_Validated(), 0);
            // The template's model categories are numbered 0: the user's categories are still the vocation's
            // own, refreshed under their names, not taken for categories moved in from another vocation.
            auto categories = v->Get_Zones()->Get_ZoneCategoryData();
            for (int k = 1; k < categories->Count(); ++k)
                EXPECT_EQ(categories->Get_Item(k)->Get_DisplayName().find(" ["), std::string::npos)
                    << categories->Get_Item(k)->Get_DisplayName();
            // The user's own study came through.
            auto origin = v->Get_Etude()->FindChildNode("Origine");
            ASSERT_TRUE(origin);
            EXPECT_EQ(origin->FindChildValue("Value").ToString(plat::TFormatSettings::Invariant()),
                      b ? "usager proposé" : "usager référence");
        }
    }
};

}   // namespace

// ---- One document per version step -------------------------------------------------------------------------------

TEST_F(TEndToEndUpgradeTest, A19DocumentGetsItsIdentifiersCategoryNumbersAndLosesItsValidation)
{
    Load("e2e-1.9-no-ids.xml");
    ASSERT_EQ(Run(), 0);
    ExpectUpgradedInto(5, "Entrepôt");
    EXPECT_FALSE(root->HasChild("Validation"));
    auto refSystems = Building(0)->Get_CVC()->Get_Data();
    auto propSystems = Building(1)->Get_CVC()->Get_Data();
    auto refRoof = refSystems->FindSystemByName("Toit");
    auto propRoof = propSystems->FindSystemByName("Toit");
    auto annex = propSystems->FindSystemByName("Annexe");
    ASSERT_TRUE(refRoof && propRoof && annex);
    EXPECT_FALSE(refRoof->Get_Id().empty());
    EXPECT_EQ(propRoof->Get_Id(), refRoof->Get_Id());   // paired by name
    EXPECT_FALSE(annex->Get_Id().empty());
    EXPECT_NE(annex->Get_Id(), refRoof->Get_Id());
    std::string zoneIds[2];
    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        auto categories = Building(b)->Get_Zones()->Get_ZoneCategoryData();
        // The category numbers are the template's, found by name with the case ignored.
        auto offices = categories->FindCategoryByIndex(5001);
        ASSERT_TRUE(offices);
        EXPECT_TRUE(categories->FindCategoryByIndex(5002));
        EXPECT_FALSE(categories->FindCategoryByIndex(1));
        auto zone = offices->Get_Data()->Get_Item(1);
        zoneIds[b] = zone->Get_Id();
        EXPECT_FALSE(zoneIds[b].empty());
        // The position "1" became the identifier of the system there.
        EXPECT_EQ(zone->Get_CVC(), refRoof->Get_Id());
    }
    EXPECT_EQ(zoneIds[1], zoneIds[0]);
}

TEST_F(TEndToEndUpgradeTest, A20ProposedSystemOfAnotherTypeMakesRoomForTheReferenceSystem)
{
    Load("e2e-2.0-import.xml");
    ASSERT_EQ(Run(), 0);
    ExpectUpgradedInto(5, "Entrepôt");
    auto systems = Building(1)->Get_CVC()->Get_Data();
    auto carried = systems->FindSystemById("s-1");
    auto renamed = systems->FindSystemByName("Nouveau Toit");
    ASSERT_TRUE(carried && renamed);
    EXPECT_EQ(carried->Get_DisplayName(), "Toit");
    EXPECT_EQ(carried->Get_SystemType()->ValueAsInteger(0),
              Building(0)->Get_CVC()->Get_Data()->FindSystemById("s-1")->Get_SystemType()->ValueAsInteger(0));
    EXPECT_NE(renamed->Get_Id(), "s-1");
    EXPECT_NE(renamed->Get_Id(), "s-2");
    EXPECT_LT(systems->IndexOf(*carried), systems->IndexOf(*renamed));   // in front of the one it displaced
    EXPECT_TRUE(systems->FindSystemById("s-2"));   // the one the proposed building lacked
    // The proposed zone follows its own system to its new identifier; the reference zone keeps s-1.
    auto propZone = Building(1)->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-5-a");
    auto refZone = Building(0)->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-5-a");
    ASSERT_TRUE(propZone && refZone);
    EXPECT_EQ(propZone->Get_CVC(), renamed->Get_Id());
    EXPECT_EQ(refZone->Get_CVC(), "s-1");
}

TEST_F(TEndToEndUpgradeTest, A26DocumentIsMovedIntoTheCurrentVocationsWithBothBuildings)
{
    struct Case {
        const char* File;
        bool Silent;
        int Radio;   // the choice scripted for the rows with two candidates, -1 for none
        int Vocation;
        const char* Name;
        // Category, its zones in both buildings. The category refresh after the move has the last word on the
        // read-only flags: the first zone of a category whose template holds a read-only zone is read-only, the
        // zones of the others are not.
        std::vector<std::pair<int, std::string>> Zones;
        bool Notice;
        bool Flagged;
    };
    const Case cases[] = {
        {"e2e-2.6-voc1.xml",
         false,
         -1,
         1,
         "Bureaux",
         {{1001, "z-1001-a:1 z-1001-b:0 z-1004-a:1 z-1005-a:1"}, {1002, "z-1002-a:0"}, {1004, "(none)"}},
         true,
         false},
        {"e2e-2.6-voc5.xml", false, -1, 5, "Entrepôt", {{5001, "z-5001-a:1 z-5001-b:0"}}, false, false},
        {"e2e-2.6-voc8.xml",
         false,
         -1,
         28,
         "Hébergement",
         {{28004, "z-8001-a:1 z-8001-b:0"}, {28009, "z-8002-a:0"}, {28006, "z-8003-a:0"}, {8001, "(none)"}},
         true,
         false},
        {"e2e-2.6-voc22.xml",
         false,
         1,
         25,
         "Centre commercial",
         {{25001, "z-22001-a:1 z-22001-b:0"}, {25002, "z-22002-a:0"}},
         true,
         false},
        {"e2e-2.6-voc22.xml",
         true,
         -1,
         24,
         "Commerce de détail",
         {{24001, "z-22001-a:1 z-22001-b:0"}, {24002, "z-22002-a:0"}},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.File) + (c.Silent ? " silencieux" : ""));
        Load(c.File);
        host.Silent = c.Silent;
        if (c.Radio >= 0) inst.UI.QueueRadio(c.Radio);
        ASSERT_EQ(Run(), 0);
        ExpectUpgradedInto(c.Vocation, c.Name);
        EXPECT_EQ(!inst.UI.Dialogs.empty(), c.Notice);
        EXPECT_EQ(host.Flags.Contains(ufVocationChange), c.Flagged);
        for (const auto& [category, zones] : c.Zones) {
            EXPECT_EQ(ZonesOf(0, category), zones) << category;
            EXPECT_EQ(ZonesOf(1, category), zones) << category;   // the same pairs in the proposed building
        }
        // Every category of the two buildings holds the same zones, those the refresh added included.
        auto categories = Building(0)->Get_Zones()->Get_ZoneCategoryData();
        for (int k = 1; k < categories->Count(); ++k) {
            const int index = categories->Get_Item(k)->Get_Index();
            EXPECT_EQ(ZonesOf(1, index), ZonesOf(0, index)) << index;
            // A category of the vocation itself, not one moved in from another (the model category is 0).
            EXPECT_EQ(categories->Get_Item(k)->Get_DisplayName(), "Catégorie " + std::to_string(index)) << index;
        }
        // A read-only category the move left empty got its zone in the reference building, mirrored.
        if (c.Vocation == 28) {
            auto added = categories->FindCategoryByIndex(28001)->Get_Data();
            ASSERT_EQ(added->Count(), 2);
            EXPECT_EQ(added->Get_Item(1)->Get_ReadOnly(), 1);
            EXPECT_EQ(added->Get_Item(1)->Get_DisplayName(), categories->FindCategoryByIndex(28001)->Get_DisplayName());
        }
        // The user's title came along.
        for (int b = 0; b < 2; ++b)
            EXPECT_EQ(Building(b)->Get_ProjectTitle(),
                      std::string("Projet de l'usager (") + (b ? "proposé" : "référence") + ")");
    }
}

TEST_F(TEndToEndUpgradeTest, A273DocumentTellsOfTheOwnerNoticeUnlessItsCategoryIs3501)
{
    const std::string notice = "La notion de Propriétaire foncier qui module la grille d'appui financier n'existe plus "
                               "dorénavant. Les modalités de la grille de calcul pour l'appui financier ont été "
                               "ajustées en conséquence.";
    struct Case {
        const char* File;
        bool Silent;
        bool Shown;
    };
    for (const Case& c : {Case{"e2e-2.7.3-cat3500.xml", false, true}, Case{"e2e-2.7.3-cat3500.xml", true, false},
                          Case{"e2e-2.7.3-cat3501.xml", false, false}}) {
        SCOPED_TRACE(std::string(c.File) + (c.Silent ? " silencieux" : ""));
        Load(c.File);
        host.Silent = c.Silent;
        ASSERT_EQ(Run(), 0);
        ExpectUpgradedInto(5, "Entrepôt");
        EXPECT_EQ(Shown(notice), c.Shown);
    }
}

TEST_F(TEndToEndUpgradeTest, A29DocumentLosesItsValidationSectionAndItsGeneratedMeasures)
{
    Load("e2e-2.9-validation.xml");
    ASSERT_TRUE(root->HasChild("Validation"));
    ASSERT_EQ(Run(), 0);
    ExpectUpgradedInto(5, "Entrepôt");
    EXPECT_FALSE(root->HasChild("Validation"));
    auto categories = Building(0)->Get_Mesures()->Get_MesureCategoryData();
    ASSERT_EQ(categories->Count(), 3);
    // The measure that carried an identifier was a generated one: marked so at 4.0, then deleted with the
    // other automatic measures. The others got identifiers of their own.
    auto catalogue = categories->Get_Item(1)->Get_Data();
    ASSERT_EQ(catalogue->Count(), 2);
    std::set<std::string> ids;
    for (int m = 0; m < 2; ++m) {
        EXPECT_FALSE(catalogue->Get_Item(m)->Get_Auto()) << m;
        EXPECT_NE(catalogue->Get_Item(m)->Get_UniqueID(), "M-GENEREE") << m;
        EXPECT_FALSE(catalogue->Get_Item(m)->Get_UniqueID().empty()) << m;
        ids.insert(catalogue->Get_Item(m)->Get_UniqueID());
    }
    EXPECT_EQ(ids.size(), 2u);
    // A measure of chosen type written before the types existed is of type A.
    auto chosen = categories->Get_Item(2)->Get_Data();
    ASSERT_EQ(chosen->Count(), 2);
    EXPECT_EQ(chosen->Get_Item(1)->Get_MesureType()->ValueAsInteger(0), 4301);
}

TEST_F(TEndToEndUpgradeTest, A30NewConstructionTakesTheWizardsConsumptionsInTheNewUnitOnce)
{
    Load("e2e-3.0-new.xml");
    ASSERT_EQ(Run(), 0);
    ExpectUpgradedInto(5, "Entrepôt");
    const std::pair<TXmlTag, double> expected[] = {
        {tags::etude::WizElectricityConsumption, 360},    {tags::etude::WizElectricityNormalizedConsumption, 360},
        {tags::etude::WizNaturalGasConsumption, 180},     {tags::etude::WizNaturalGasNormalizedConsumption, 180},
        {tags::etude::WizPropaneConsumption, 0},          {tags::etude::WizMazoutConsumption, 36},
        {tags::etude::WizMazoutNormalizedConsumption, 36}};
    for (int b = 0; b < 2; ++b)
        for (const auto& [cell, value] : expected)
            EXPECT_DOUBLE_EQ(CellAsDouble(*Building(b)->Get_Etude(), cell), value) << b << " " << cell.Name();
    // Upgraded again as a document of the template's version: no second conversion.
    EXPECT_EQ(Run(true), 0);
    EXPECT_DOUBLE_EQ(CellAsDouble(*Building(0)->Get_Etude(), tags::etude::WizElectricityConsumption), 360);
}

TEST_F(TEndToEndUpgradeTest, A40DocumentRecomputesTheHeatRecoveryOfItsCountersAndColdRooms)
{
    Load("e2e-4.0-refrigeration.xml");
    ASSERT_EQ(Run(), 0);
    ExpectUpgradedInto(100, "Commerce d'alimentation");
    const double cop = Btu / 10 + 1;
    const double low = 2087 * 10 + 365 * 4 + Btu * 10 * 3.5;
    const double mid = 1002 * 3 + 174 * 2;
    const double high = 200 * 1;
    const double counters = 0.25 * low * cop + 0.25 * mid * cop + high * cop;   // 10 kept is below the share
    const double lowRoom = 1.949184 * 16 + 129.6 * 4 + Btu * 3 * 16;
    const double midRoom = 0.877133 * 25 + 58.32 * 5 + Btu * 1 * 25;
    const double rooms = 0.5 * lowRoom * (Btu / 8 + 1) + 0.25 * midRoom * (3.41214 / 5 + 1);

    auto zone = Building(0)->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-epicerie");
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->Get_ZonesChilledCounters()->Get_CoolingRecoveryType()->ValueAsInteger(0), 2505);
    EXPECT_NEAR(zone->Get_ZonesChilledCounters()->Get_CoolingRecoveryValue()->ValueAsDouble(0), counters,
                1e-9 * counters);
    EXPECT_EQ(zone->Get_ZonesWalkInCoolers()->Get_CoolingRecoveryType()->ValueAsInteger(0), 2505);
    EXPECT_NEAR(zone->Get_ZonesWalkInCoolers()->Get_CoolingRecoveryValue()->ValueAsDouble(0), rooms, 1e-9 * rooms);
    // Both buildings' zones were recomputed, then the proposed zone took its companion's equipment again.
    ASSERT_EQ(debug.size(), 4u);
    EXPECT_EQ(debug[0].rfind("Comptoir : ", 0), 0u) << debug[0];
    EXPECT_EQ(debug[1].rfind("Chambre froide : ", 0), 0u) << debug[1];
    auto proposed = Building(1)->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-epicerie");
    ASSERT_TRUE(proposed);
    auto first = proposed->Get_ZonesChilledCounters()
                     ->Get_LowTempChilledCounter()
                     ->Get_ChilledCounter()
                     ->Get_Data()
                     ->FindCounterByClass(3100);
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->Get_ChilledCounterLength()->ValueAsDouble(0), 10);
    EXPECT_FALSE(host.Flags.Contains(ufCF_CR_Option));
}

TEST_F(TEndToEndUpgradeTest, A40DocumentInThePreparationProductOnlyFlagsTheRecovery)
{
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent);
        Load("e2e-4.0-refrigeration.xml");
        host.Product = flKAL;
        host.Silent = silent;
        ASSERT_EQ(Run(), 0);
        EXPECT_EQ(root->Get_Version(), "4.2");
        EXPECT_TRUE(host.Flags.Contains(ufCF_CR_Option));
        EXPECT_EQ(Shown("Les options de récupération de chaleur ont été ré-initialisées pour les comptoirs "
                        "réfrigérés et les chambres froides."),
                  !silent);
        auto zone = Building(0)->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-epicerie");
        ASSERT_TRUE(zone);
        EXPECT_EQ(zone->Get_ZonesChilledCounters()->Get_CoolingRecoveryType()->ValueAsInteger(0), 2501);
        EXPECT_DOUBLE_EQ(zone->Get_ZonesChilledCounters()->Get_CoolingRecoveryValue()->ValueAsDouble(0), 0);
        EXPECT_TRUE(debug.empty());
    }
}

// ---- Documents the driver leaves alone or refuses -----------------------------------------------------------------

TEST_F(TEndToEndUpgradeTest, ADocumentOfTheTemplatesVersionOnlyLosesItsRefusedDerogation)
{
    Load("e2e-4.2-derogations.xml");
    ASSERT_EQ(Run(), 0);
    auto derogations = root->Get_Project()->Get_Derogations();
    ASSERT_EQ(derogations->Count(), 1);
    EXPECT_TRUE(derogations->FindByID("D-3"));
    EXPECT_FALSE(Repaired());   // a granted derogation is left: no repair
    EXPECT_EQ(root->Get_Version(), "4.2");
    EXPECT_EQ(IIEEnabled(), "");
    EXPECT_EQ(Building(0)->Get_DisplayName(), "Vocation 5 de l'usager");   // no vocation step
}

TEST_F(TEndToEndUpgradeTest, ANewerDocumentIsOnlyRepairedAndAMalformedVersionIsAnError)
{
    Load("e2e-version-10.0.xml");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(root->Get_Version(), "10.0");
    EXPECT_TRUE(Repaired());
    EXPECT_EQ(Building(0)->Get_DisplayName(), "Vocation 5 de l'usager");
    EXPECT_EQ(IIEEnabled(), "");

    Load("e2e-version-2.x.xml");
    EXPECT_THROW(Run(), plat::EConvertError);
    EXPECT_EQ(root->Get_Version(), "2.x");
    EXPECT_EQ(Building(0)->Get_DisplayName(), "Vocation 5 de l'usager");
}

TEST_F(TEndToEndUpgradeTest, AVocationTheTemplateLacksStopsTheDriverWithNothingAfterIt)
{
    Load("e2e-unknown-vocation.xml");
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(root->Get_Version(), "4.0");
    EXPECT_EQ(IIEEnabled(), "");
    EXPECT_FALSE(Repaired());
    for (int b = 0; b < 2; ++b) EXPECT_EQ(Building(b)->Get_Index(), 77);
    EXPECT_TRUE(debug.empty());
}

TEST_F(TEndToEndUpgradeTest, A19DocumentInAnOldVocationIsIdentifiedNumberedThenMoved)
{
    // The 1.9 document put in old vocation 8: its categories are found by name in that vocation first.
    Load("e2e-1.9-no-ids.xml");
    for (int b = 0; b < 2; ++b) {
        auto v = Building(b);
        v->Set_Index(8);
        auto categories = v->Get_Zones()->Get_ZoneCategoryData();
        categories->Get_Item(1)->Set_DisplayName("catégorie 8001");
        categories->Get_Item(2)->Set_DisplayName("Catégorie 8002");
    }
    ASSERT_EQ(Run(), 0);
    ExpectUpgradedInto(28, "Hébergement");
    std::string ids[2];
    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        auto category = Building(b)->Get_Zones()->Get_ZoneCategoryData()->FindCategoryByIndex(28004);
        ASSERT_TRUE(category);
        ASSERT_EQ(category->Get_Data()->Count(), 2);
        auto zone = category->Get_Data()->Get_Item(1);
        EXPECT_EQ(zone->Get_DisplayName(), "Bureau");
        EXPECT_EQ(zone->Get_CVC(), "");   // moved zones belong to no system
        ids[b] = zone->Get_Id();
        // The systems came along with their identifiers.
        EXPECT_FALSE(Building(b)->Get_CVC()->Get_Data()->FindSystemByName("Toit")->Get_Id().empty());
    }
    EXPECT_FALSE(ids[0].empty());
    EXPECT_EQ(ids[1], ids[0]);   // still a pair
}

TEST_F(TEndToEndUpgradeTest, ACategoryItsVocationNoLongerHasGoesInBothBuildings)
{
    Load("e2e-2.9-validation.xml");
    for (int b = 0; b < 2; ++b) {
        auto categories = Building(b)->Get_Zones()->Get_ZoneCategoryData();
        auto old = categories->Get_Item(1)->CloneNode(true);
        categories->AppendNode(old);
        categories->Get_Item(categories->Count() - 1)->Set_Index(5009);
        ASSERT_TRUE(categories->FindCategoryByIndex(5009));
    }
    ASSERT_EQ(Run(), 0);
    ExpectUpgradedInto(5, "Entrepôt");
    for (int b = 0; b < 2; ++b) {
        auto categories = Building(b)->Get_Zones()->Get_ZoneCategoryData();
        EXPECT_FALSE(categories->FindCategoryByIndex(5009)) << b;
        EXPECT_TRUE(categories->FindCategoryByIndex(5001)) << b;
    }
}
