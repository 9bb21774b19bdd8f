// The upgrade driver over the building test document: the template is the fixture at version 4.2, the user's
// document the same fixture at the version a case needs, changed in code where a case needs more.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UpgradeDriverTestSupport.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.AutoUpdate.h"

namespace {

// Each case loads the building fixture twice: once as the template, forced to version 4.2, and
// once as the user's document, whose version the case sets. ref and prop are the document's
// vocation items 0 and 1; the tests expect them to be named "Référence" and "Proposé".
class TDriverTest : public TUpgradeDriverTestBase {
protected:
    void SetUp() override
    {
        TUpgradeDriverTestBase::SetUp();
        // Tests that run a table call Reset again for each row.
        Reset();
    }
    // A fresh template and user document for the next case of a table.
    void Reset()
    {
        // Checks the previous template before it is replaced; without this, TearDown would only
        // check the last row's template. templ is null on the first call from SetUp.
        if (templ) CheckTemplate();
        host.LoadTemplate(Fixture());
        templ = host.Template;
        templ->Set_Version("4.2");
        auto model = templ->Get_VocationItem()->Get_Item(0);
        // A name and a Hide flag the user's document lacks, so a test can see whether a vocation
        // was refreshed from the template.
        model->Set_DisplayName("Épicerie du modèle");
        model->Set_Hide(true);
        AddRecoveryChoices();
        // Taken after the edits above, so CheckTemplate compares with the edited template and not
        // with the fixture file.
        templateBefore = host.TemplateDocPtr->SaveToBytes();
        doc.LoadFromBytes(plat::ReadFileBytes(Fixture()));
        root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
        ref = root->Get_VocationItem()->Get_Item(0);
        prop = root->Get_VocationItem()->Get_Item(1);
        FreshAnswers();
    }
    // The fixture's list of recovery choices lacks the shares and the kept value: a repair would undo them.
    void AddRecoveryChoices()
    {
        // Only the list whose Name attribute is CoolingRecoveryType gains the four items. If no
        // such list exists, nothing is added.
        auto lists = templ->ChildNode("Ressources")->ChildNode("Lists");
        for (int i = 0; i < lists->ChildNodeCount(); ++i) {
            auto list = lists->ChildNodeAt(i);
            if (VarToStringDef(list->GetAttribute("Name"), "") != "CoolingRecoveryType") continue;
            for (int id : {2502, 2503, 2504, 2505}) {
                auto item = list->AddChild("ListData");
                item->SetChildValue("ID", std::to_string(id));
                item->SetChildValue("Description", "Récupération " + std::to_string(id));
                item->SetChildValue("ReplacedByID", std::string("-1"));
            }
        }
        // Read again after the additions, so the host's lists include the new identifiers.
        host.Lists = ReadItemLists(*templ);
    }
    static std::string Fixture() { return std::string(MOR_TEST_FIXTURES) + "/document/building.xml"; }

    // Returns 0 when the upgrade completes and -1 when a vocation stops it, as the tests below
    // expect.
    int Run(bool Force = false) { return UpdateVocationDocument(*templ, *root, Force); }

    void SetNew(bool Value)
    {
        // Both buildings get the same value. The tests use true for new construction, which also
        // keeps the proposed building from being synchronised again.
        for (auto v : {ref, prop}) CellOf(*v->Get_Etude(), tags::etude::New)->Set_ValueBoolean(Value);
    }
    IXMLZonePtr Grocery(const IXMLVocationPtr& Vocation)
    {
        auto categories = Vocation->Get_Zones()->Get_ZoneCategoryData();
        // Looks for the category with index 100003 and returns item 1 of its data. The result is
        // null when no such category exists; callers dereference it directly.
        for (int c = 0; c < categories->Count(); ++c)
            if (categories->Get_Item(c)->Get_Index() == 100003) return categories->Get_Item(c)->Get_Data()->Get_Item(1);
        return nullptr;
    }
    // The grocery's system made a packaged single-zone one: its counters and cold rooms may feed recovery.
    void ServeGroceryByPackagedSystem()
    {
        for (auto v : {ref, prop}) {
            v->Get_CVC()->Get_Data()->FindSystemById("s-2")->Get_SystemType()->Set_ValueDouble(1213);
            Grocery(v)->Set_CVC("s-2");   // the change of type took the zone off its system
        }
    }

    TempDir dir{"majdoc"};
    IXMLVocationContainerPtr templ;
    IXMLVocationPtr ref, prop;
};

}   // namespace

// ---- Up to date, forced ------------------------------------------------------------------------------------------

TEST_F(TDriverTest, AnUpToDateDocumentOnlyLosesItsRefusedDerogationsAndIsRepairedWhenNoneIsLeft)
{
    struct Case {
        const char* Version;
        std::vector<int> Derogations;
        int Left;
        bool Repaired;
    };
    // Versions 4.2, 4.2.0, 10.0 and 4.2.7 all count as up to date. Derogations of value 0 are
    // removed and those of value 3 are kept, and the root is repaired only when none is left: {0,
    // 3} leaves one, not repaired; {0, 0} leaves none, repaired.
    const Case cases[] = {
        {"4.2", {0, 3}, 1, false}, {"4.2.0", {0, 0}, 0, true}, {"10.0", {}, 0, true}, {"4.2.7", {3}, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Version);
        Reset();
        root->Set_Version(c.Version);
        for (int v : c.Derogations) root->Get_Project()->Get_Derogations()->Add()->Set_Value(v);
        // Set so that any vocation step, which would clear it, would show.
        ref->Set_SimOk(true);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(root->Get_Project()->Get_Derogations()->Count(), c.Left);
        EXPECT_EQ(Repaired(), c.Repaired);
        EXPECT_EQ(root->Get_Version(), c.Version);   // not rewritten
        EXPECT_TRUE(ref->Get_SimOk());   // no vocation step
        EXPECT_EQ(ref->Get_DisplayName(), "Référence");
        EXPECT_EQ(IIEEnabled(), "");
    }
}

TEST_F(TDriverTest, ForcedTheTemplatesOwnVersionGoesThroughTheRefreshAndTheLastStepsOnly)
{
    // The template's own version, written as "4.2.0". Only Force sends it through the refresh.
    root->Set_Version("4.2.0");
    root->Get_Project()->Get_IIE()->Get_IIEEnabled()->Set_ValueBoolean(true);
    // Removed by a step that runs below 3.0, so its survival shows that this step did not run.
    root->AddChild("Validation");
    SetNew(true);
    // A step that runs below 4.0 would turn this 100 into 360.
    CellOf(*ref->Get_Etude(), tags::etude::WizElectricityConsumption)->Set_ValueDouble(100);
    for (auto v : {ref, prop}) {
        v->Set_SimOk(true);
        v->Set_CanGenerateMeasures(true);
        CellOf(*v->Get_Etude(), tags::etude::AdmProjectPhase)->Set_Validated(1);
        CellOf(*v->Get_Etude(), tags::etude::MesuresGenerated)->Set_ValueBoolean(true);
    }
    // One automatic measure and one of the user's in the reference building.
    auto category = ref->Get_Mesures()->Get_MesureCategoryData();
    category->Add()->Get_Data()->Add();
    auto measures = category->Add()->Get_Data();
    measures->Add();
    // The second category holds three measures: one without the flag, one marked Auto = 1 and one
    // marked Auto = 0. The run leaves two of them.
    measures->Add()->SetChildValue("Auto", std::string("1"));
    measures->Add()->SetChildValue("Auto", std::string("0"));

    EXPECT_EQ(Run(true), 0);

    for (auto v : {ref, prop}) {
        EXPECT_FALSE(v->Get_SimOk());
        EXPECT_EQ(v->Get_DisplayName(), "Épicerie du modèle");
        EXPECT_TRUE(v->Get_Hide());
        EXPECT_EQ(CellAsString(*v->Get_Etude(), tags::etude::Vocation), "Épicerie du modèle");
        EXPECT_FALSE(v->Get_CanGenerateMeasures());
        EXPECT_EQ(CellOf(*v->Get_Etude(), tags::etude::AdmProjectPhase)->Get_Validated(), 0);
        EXPECT_FALSE(CellAsBoolean(*v->Get_Etude(), tags::etude::MesuresGenerated));
    }
    EXPECT_EQ(measures->Count(), 2);   // the model and the user's own measure
    // The forced run rewrites the version to the template's "4.2", unlike the unforced runs on
    // up-to-date documents above.
    EXPECT_EQ(root->Get_Version(), "4.2");
    // Written as "0" even though the case set the flag to true.
    EXPECT_EQ(IIEEnabled(), "0");
    EXPECT_FALSE(Repaired());
    // No step that tests for an older version ran.
    EXPECT_TRUE(root->HasChild("Validation"));
    EXPECT_DOUBLE_EQ(CellAsDouble(*ref->Get_Etude(), tags::etude::WizElectricityConsumption), 100);
    EXPECT_TRUE(debug.empty());
}

// ---- Root-level steps --------------------------------------------------------------------------------------------

TEST_F(TDriverTest, TheOwnerNoticeIsShownForEvery27DocumentButCategory3501)
{
    struct Case {
        const char* Version;
        int Category;
        bool Silent;
        bool Shown;
    };
    // The notice appears only for a 2.7 version whose category is not 3501 and when the host is
    // not silent. A silent host hides it, and 2.6 and 2.8 are outside the range.
    const Case cases[] = {{"2.7.3", 3500, false, true},
                          {"2.7.3", 3501, false, false},
                          {"2.7", 3500, true, false},
                          {"2.6", 3500, false, false},
                          {"2.8", 3500, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Version) + " " + std::to_string(c.Category));
        Reset();
        root->Set_Version(c.Version);
        host.Silent = c.Silent;
        root->Get_Project()->Get_Velta()->Get_BuildingCategory()->Set_ValueDouble(c.Category);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(Shown("La notion de Propriétaire foncier qui module la grille d'appui financier n'existe plus "
                        "dorénavant. Les modalités de la grille de calcul pour l'appui financier ont été ajustées en "
                        "conséquence."),
                  c.Shown);
        // Any upgrade that runs to the end rewrites the version to the template's.
        EXPECT_EQ(root->Get_Version(), "4.2");
    }
}

TEST_F(TDriverTest, TheValidationSectionGoesBelow30)
{
    for (const char* version : {"2.9", "3.0", "4.1"}) {
        SCOPED_TRACE(version);
        Reset();
        root->Set_Version(version);
        root->AddChild("Validation");
        EXPECT_EQ(Run(), 0);
        // Only 2.9 loses the section. Every version still ends with the IIE flag at "0" and the
        // root repaired.
        EXPECT_EQ(root->HasChild("Validation"), std::string(version) != "2.9");
        EXPECT_EQ(root->Get_Version(), "4.2");
        EXPECT_EQ(IIEEnabled(), "0");
        EXPECT_TRUE(Repaired());
    }
}

TEST_F(TDriverTest, AVocationTheTemplateLacksStopsEverythingAfterIt)
{
    root->Set_Version("4.0");
    // An index the template does not have. The proposed building comes after the reference, so the
    // reference has already been refreshed when the run returns -1.
    prop->Set_Index(77);
    EXPECT_EQ(Run(), -1);
    // The reference building was refreshed before the proposed one stopped the upgrade.
    EXPECT_EQ(ref->Get_DisplayName(), "Épicerie du modèle");
    EXPECT_EQ(prop->Get_DisplayName(), "Proposé");
    // The version is not rewritten and the root steps after the vocations do not run.
    EXPECT_EQ(root->Get_Version(), "4.0");
    EXPECT_EQ(IIEEnabled(), "");
    EXPECT_FALSE(Repaired());
    EXPECT_TRUE(debug.empty());   // no refrigeration step
}

TEST_F(TDriverTest, WizardConsumptionsAreMultipliedOnceOnlyBelow40InNewConstruction)
{
    struct Case {
        const char* Version;
        bool New;
        double Expected;
    };
    // Only version 3.0 in new construction multiplies, by 3.6: 100 becomes 360 and the fuel oil's
    // 10 becomes 36. An existing building at 3.0, and new construction at 4.0, keep 100.
    const Case cases[] = {{"3.0", true, 360}, {"3.0", false, 100}, {"4.0", true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Version) + (c.New ? " neuf" : " existant"));
        Reset();
        root->Set_Version(c.Version);
        SetNew(c.New);
        auto study = ref->Get_Etude();
        CellOf(*study, tags::etude::WizElectricityConsumption)->Set_ValueDouble(100);
        CellOf(*study, tags::etude::WizMazoutConsumption)->Set_ValueDouble(10);
        EXPECT_EQ(Run(), 0);
        EXPECT_DOUBLE_EQ(CellAsDouble(*study, tags::etude::WizElectricityConsumption), c.Expected);
        if (c.Expected != 100) {
            // The normalised value takes 360, the multiplied value, not 3.6 × 360, so the
            // multiplication is applied once.
            EXPECT_DOUBLE_EQ(CellAsDouble(*study, tags::etude::WizElectricityNormalizedConsumption), 360);
            EXPECT_DOUBLE_EQ(CellAsDouble(*study, tags::etude::WizMazoutConsumption), 36);
            EXPECT_DOUBLE_EQ(CellAsDouble(*study, tags::etude::WizMazoutNormalizedConsumption), 36);
            // The proposed building takes the same eight numbers.
            auto other = prop->Get_Etude();
            EXPECT_DOUBLE_EQ(CellAsDouble(*other, tags::etude::WizElectricityConsumption), 360);
            EXPECT_DOUBLE_EQ(CellAsDouble(*other, tags::etude::WizElectricityNormalizedConsumption), 360);
            EXPECT_DOUBLE_EQ(CellAsDouble(*other, tags::etude::WizPropaneConsumption), 0);
        }
    }
}

// ---- Refrigerated equipment below 4.1 ----------------------------------------------------------------------------

TEST_F(TDriverTest, ThePreparationProductOnlyFlagsTheRecoveryOfServedCountersAndColdRooms)
{
    struct Case {
        bool Served;
        bool Silent;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.Served) + std::to_string(c.Silent));
        Reset();
        root->Set_Version("4.0");
        // Under this product, recovery is only flagged and reset; it is not computed.
        host.Product = flKAL;
        host.Silent = c.Silent;
        if (c.Served) ServeGroceryByPackagedSystem();
        auto counters = Grocery(ref)->Get_ZonesChilledCounters();
        counters->Get_CoolingRecoveryValue()->Set_ValueDouble(1234);
        EXPECT_EQ(Run(), 0);
        // The flag depends only on service, and the message also needs a host that is not silent.
        EXPECT_EQ(host.Flags.Contains(ufCF_CR_Option), c.Served);
        EXPECT_EQ(Shown("Les options de récupération de chaleur ont été ré-initialisées pour les comptoirs "
                        "réfrigérés et les chambres froides."),
                  c.Served && !c.Silent);
        // The value 1234 survives because no computation ran, which the empty log also shows.
        EXPECT_DOUBLE_EQ(counters->Get_CoolingRecoveryValue()->ValueAsDouble(0), 1234);
        EXPECT_TRUE(debug.empty());
    }
}

TEST_F(TDriverTest, CountersRecoverTheirWeightedHeatByClassAnd2505KeepsTheLargerValue)
{
    // Low: 10 of class 1 with 1 + 2 + 0.5 of loads, 4 of class 5; mid: 3 of class 2, 2 of class 4b, 5 of class
    // 8b; high: 1 of class 7c. Every efficiency is 10.
    const double low = 2087 * 10 + 365 * 4 + Btu * 10 * 3.5;
    const double mid = 1002 * 3 + 174 * 2 + 200 * 5;
    const double high = 200 * 1;
    // 1 plus the Btu factor over the efficiency of 10, about 1.341.
    const double cop = Btu / 10 + 1;
    struct Case {
        double MidKept;
        double Expected;
    };
    // The low class (2501) adds a quarter of its heat and the high class (2504) all of it. The mid
    // class (2505) keeps the larger of its kept value and its quarter share. Mid heat is 3006 +
    // 348 + 1000 = 4354, whose quarter share is about 1460. So 100000 is kept, while 10 is
    // replaced by the share.
    const Case cases[] = {{100000, 0.25 * low * cop + 100000 + high * cop},
                          {10, 0.25 * low * cop + 0.25 * mid * cop + high * cop}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.MidKept);
        Reset();
        root->Set_Version("4.0");
        SetNew(true);   // the proposed building is not synchronised again
        ServeGroceryByPackagedSystem();
        auto zone = Grocery(ref);
        auto counters = zone->Get_ZonesChilledCounters();
        auto first = counters->Get_LowTempChilledCounter()->Get_ChilledCounter()->Get_Data()->FindCounterByClass(3100);
        first->Get_ChilledCounterAirFlow()->Set_ValueDouble(1);
        first->Get_ChilledCounterLightingDensity()->Set_ValueDouble(2);
        first->Get_ChilledCounterAntiCondensation()->Set_ValueDouble(0.5);
        counters->Get_LowTempChilledCounter()->Get_CoolingRecoveryType()->Set_ValueDouble(2501);
        counters->Get_MidTempChilledCounter()->Get_CoolingRecoveryType()->Set_ValueDouble(2505);
        counters->Get_MidTempChilledCounter()->Get_CoolingRecoveryValue()->Set_ValueDouble(c.MidKept);
        counters->Get_HighTempChilledCounter()->Get_CoolingRecoveryType()->Set_ValueDouble(2504);
        // Both cold rooms are given no area, so only the counters contribute.
        zone->Get_ZonesWalkInCoolers()->Get_LowTempWalkInCooler()->Get_CoolerArea()->Set_ValueDouble(0);
        zone->Get_ZonesWalkInCoolers()->Get_MidTempWalkInCooler()->Get_CoolerArea()->Set_ValueDouble(0);

        EXPECT_EQ(Run(), 0);
        // The zone's counters take type 2505, with the value summed over the three classes.
        EXPECT_EQ(counters->Get_CoolingRecoveryType()->ValueAsInteger(0), 2505);
        EXPECT_NEAR(counters->Get_CoolingRecoveryValue()->ValueAsDouble(0), c.Expected, 1e-6 * c.Expected);
        ASSERT_EQ(debug.size(), 1u);
        EXPECT_EQ(debug[0].rfind("Comptoir : ", 0), 0u) << debug[0];
        // The product is flUnknown here, as FreshAnswers sets it, so no flag is raised.
        EXPECT_FALSE(host.Flags.Contains(ufCF_CR_Option));
    }
}

TEST_F(TDriverTest, ColdRoomClassesEachStartFromZeroAndTheMidKeptShareUsesTheShortFactor)
{
    root->Set_Version("4.0");
    SetNew(true);
    ServeGroceryByPackagedSystem();
    auto zone = Grocery(ref);
    // No counter feeds recovery here.
    auto counterClasses = zone->Get_ZonesChilledCounters();
    for (auto cls : {counterClasses->Get_LowTempChilledCounter(), counterClasses->Get_MidTempChilledCounter(),
                     counterClasses->Get_HighTempChilledCounter()}) {
        auto list = cls->Get_ChilledCounter()->Get_Data();
        // Starts at index 0, so every counter in every class gets no length.
        for (int i = 0; i < list->Count(); ++i) list->Get_Item(i)->Get_ChilledCounterLength()->Set_ValueDouble(0);
    }
    auto coolers = zone->Get_ZonesWalkInCoolers();
    auto lowRoom = coolers->Get_LowTempWalkInCooler();
    auto midRoom = coolers->Get_MidTempWalkInCooler();
    lowRoom->Get_CoolerArea()->Set_ValueDouble(16);
    lowRoom->Get_CoolerLighting()->Set_ValueDouble(1);
    lowRoom->Get_CoolerAirFlow()->Set_ValueDouble(2);
    lowRoom->Get_Efficiency()->Set_ValueDouble(8);
    lowRoom->Get_CoolingRecoveryType()->Set_ValueDouble(2502);
    midRoom->Get_CoolerArea()->Set_ValueDouble(25);
    midRoom->Get_CoolerLighting()->Set_ValueDouble(0.5);
    midRoom->Get_CoolerAirFlow()->Set_ValueDouble(0.5);
    midRoom->Get_Efficiency()->Set_ValueDouble(5);
    midRoom->Get_CoolingRecoveryType()->Set_ValueDouble(2505);
    midRoom->Get_CoolingRecoveryValue()->Set_ValueDouble(1);

    EXPECT_EQ(Run(), 0);
    // The low room's loads are 1 + 2 = 3 per unit of area; the mid room's are 0.5 + 0.5 = 1.
    const double low = 1.949184 * 16 + 129.6 * 4 + Btu * 3 * 16;
    const double mid = 0.877133 * 25 + 58.32 * 5 + Btu * 1 * 25;   // without the low class's loads
    // The low room (2502) adds half its heat. The mid room's quarter share, about 167.7, is larger
    // than its kept value of 1, so the share is used. That share's factor uses 3.41214 and not
    // Btu.
    const double expected = 0.5 * low * (Btu / 8 + 1) + 0.25 * mid * (3.41214 / 5 + 1);
    EXPECT_EQ(coolers->Get_CoolingRecoveryType()->ValueAsInteger(0), 2505);
    EXPECT_NEAR(coolers->Get_CoolingRecoveryValue()->ValueAsDouble(0), expected, 1e-9 * expected);
    // Shows that the mid share is computed with 3.41214: with the full Btu value the result
    // differs.
    EXPECT_NE(coolers->Get_CoolingRecoveryValue()->ValueAsDouble(0),
              0.5 * low * (Btu / 8 + 1) + 0.25 * mid * (Btu / 5 + 1));
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_EQ(debug[0].rfind("Chambre froide : ", 0), 0u) << debug[0];
}

TEST_F(TDriverTest, AnExistingBuildingsProposedZonesTakeTheirCountersFromTheirCompanionsAgain)
{
    // New is left unset, so this is an existing building, whose proposed zones are synchronised
    // again.
    root->Set_Version("4.0");
    ServeGroceryByPackagedSystem();
    auto refCounter = Grocery(ref)
                          ->Get_ZonesChilledCounters()
                          ->Get_LowTempChilledCounter()
                          ->Get_ChilledCounter()
                          ->Get_Data()
                          ->FindCounterByClass(3100);
    auto propCounter = Grocery(prop)
                           ->Get_ZonesChilledCounters()
                           ->Get_LowTempChilledCounter()
                           ->Get_ChilledCounter()
                           ->Get_Data()
                           ->FindCounterByClass(3100);
    ASSERT_TRUE(refCounter && propCounter);
    // The proposed counter gets a length that differs from the reference's, so the copy back can
    // be seen.
    propCounter->Get_ChilledCounterLength()->Set_ValueDouble(99);
    EXPECT_EQ(Run(), 0);
    EXPECT_DOUBLE_EQ(propCounter->Get_ChilledCounterLength()->ValueAsDouble(0),
                     refCounter->Get_ChilledCounterLength()->ValueAsDouble(0));
    // Both buildings' zones were recomputed.
    EXPECT_EQ(debug.size(), 4u);
}

// ---- With the steps of the document parts -----------------------------------------------------------------------

TEST_F(TDriverTest, Below20TheTwoBuildingsSystemsOfTheSameNameGetOneIdentifier)
{
    root->Set_Version("1.9");
    // Both buildings' "Toit" systems lose their identifier. The run gives them one non-empty
    // identifier, shared by both.
    for (auto v : {ref, prop}) v->Get_CVC()->Get_Data()->FindSystemById("s-1")->Set_Id("");
    EXPECT_EQ(Run(), 0);
    auto refSystem = ref->Get_CVC()->Get_Data()->FindSystemByName("Toit");
    auto propSystem = prop->Get_CVC()->Get_Data()->FindSystemByName("Toit");
    ASSERT_TRUE(refSystem && propSystem);
    EXPECT_FALSE(refSystem->Get_Id().empty());
    EXPECT_EQ(propSystem->Get_Id(), refSystem->Get_Id());
}

TEST_F(TDriverTest, Below21TheReferenceSystemsReachTheProposedBuilding)
{
    struct Case {
        const char* Version;
        bool Carried;
    };
    // At 2.0 the reference system s-1, removed from the proposed building, is copied back; at 2.1
    // it stays absent.
    for (const Case c : {Case{"2.0", true}, Case{"2.1", false}}) {
        SCOPED_TRACE(c.Version);
        Reset();
        root->Set_Version(c.Version);
        auto proposedSystems = prop->Get_CVC()->Get_Data();
        proposedSystems->Remove(*proposedSystems->FindSystemById("s-1"));
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(proposedSystems->FindSystemById("s-1") != nullptr, c.Carried);
    }
}
