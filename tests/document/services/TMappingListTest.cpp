// The vocation mapping of older documents: the table, the notice each row shows, and the move of both
// buildings into a fresh copy of the new vocation. Test data: tests/fixtures/document/upgrade/mapping-*.xml,
// a template holding vocations 1, 5, 8, 22, 24, 25 and 28 and projects of version 2.6 in 1, 5, 8 and 22.
#include <gtest/gtest.h>

#include "BuildingServicesTestSupport.h"
#include "Plat.Exceptions.h"
#include "TFrmMergeDlg.h"
#include "TMappingList.h"

namespace {

// "FromZone>ToZone" pairs, an asterisk after a pair that loses its read-only flag.
std::string PairsText(const TZoneMergeMapping& Pairs)
{
    // Pairs are joined by single spaces; for example, {8001, 28004, true} gives "8001>28004*".
    std::string text;
    for (const TZonePair& p : Pairs) {
        if (!text.empty()) text += ' ';
        text += std::to_string(p.FromZone) + ">" + std::to_string(p.ToZone) + (p.ResetReadOnly ? "*" : "");
    }
    return text;
}

// k>k for k = 1 .. Last, between vocations From and To.
std::string Same(int From, int To, int Last)
{
    // Zone category codes are vocation * 1000 + k, so Same(3, 24, 2) gives "3001>24001
    // 3002>24002".
    std::string text;
    for (int k = 1; k <= Last; ++k)
        text += (k > 1 ? " " : "") + std::to_string(From * 1000 + k) + ">" + std::to_string(To * 1000 + k);
    return text;
}

std::string Text(const plat::TXMLNode& Node, const char* Child)
{
    // The child's value is turned into text with invariant settings, so numbers do not follow the
    // fr_CA settings that SetUp installs.
    return Node.FindChildValue(Child).ToString(plat::TFormatSettings::Invariant());
}

class MappingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The type settings use French (Canada) with its decimal comma, and the version strings
        // such as "2.8" and "2.8.3" in the tests below must still be read under these settings.
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        static const bool captions = (InitCaptionsRes(), true);   // once: the localizer keeps them
        (void)captions;
        RegisterBuildingDocumentClasses();
        host.LoadTemplate(std::string(MOR_TEST_FIXTURES) + "/document/upgrade/mapping-template.xml");
        // The template's bytes are kept here so each test can show that remapping never writes
        // into the template.
        templateBefore = host.TemplateDocPtr->SaveToBytes();
        SetRootContainerHost(&host);
        InitializeMergeDlg();
    }
    void TearDown() override
    {
        FinalizeMergeDlg();
        SetRootContainerHost(nullptr);
    }

    // The user's project of version 2.6 in that vocation.
    IXMLVocationContainerPtr Load(int Vocation)
    {
        // The file mapping-user-<Vocation>.xml is read into the shared doc, replacing whatever it
        // held.
        doc.LoadFromBytes(plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/document/upgrade/mapping-user-" +
                                              std::to_string(Vocation) + ".xml"));
        return GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
    }
    IXMLVocationPtr Building(const IXMLVocationContainerPtr& Root, int Position)
    {
        // Position 0 is the reference building and position 1 the proposed one, as the owner
        // markers in the fixtures show.
        return Root->Get_VocationItem()->Get_Item(Position);
    }

    TFrameTestInstall inst;
    TBuildingServicesHost host;
    plat::XmlDocument doc;
    std::string templateBefore;
};

}   // namespace

TEST_F(MappingTest, TheTableHoldsOneRowPerOldVocation)
{
    host.Silent = true;   // the rows with a choice take the first candidate
    // Each row gives the old vocation, the new one, and its zone pairs in order. An asterisk marks
    // a pair whose zones lose their read-only flag; where a row has one, it is on its first pair.
    // Vocation 1 keeps its number and folds 1004 and 1005 into 1001.
    const struct {
        int From;
        int To;
        std::string Pairs;
    } rows[] = {
        {1, 1, "1001>1001 1002>1002 1003>1003 1004>1001 1005>1001"},
        {3, 24, Same(3, 24, 9)},
        {4, 24, Same(4, 24, 11)},
        {6, 27, "6001>27001* 6002>27003 6003>27004 6004>27005 6005>27007 6006>27008 6007>27009"},
        {7, 27, "7001>27002* 7002>27003 7003>27004 7004>27005 7005>27006 7006>27007 7007>27008 7008>27009"},
        {8, 28, "8001>28004* 8002>28009 8003>28006 8004>28007 8005>28008"},
        {9, 28, "9001>28001* 9002>28006 9003>28007 9004>28011 9005>28008"},
        {10, 28, "10001>28002* 10002>28006 10003>28007 10004>28008"},
        {11, 28, "11001>28003* 11002>28006 11003>28010 11004>28007 11005>28008"},
        {12, 28, "12001>28005* 12002>28006 12003>28012 12004>28007 12005>28008"},
        {13, 26, "13001>26001* 13002>26006 13003>26007 13004>26008"},
        {14, 26, "14001>26002* 14002>26006 14003>26007 14004>26008"},
        {15, 26, "15001>26003* 15002>26006 15003>26007 15004>26008"},
        {16, 26, "16001>26004* 16002>26006 16003>26007 16004>26008"},
        {17, 26, "17001>26005* 17002>26006 17003>26007 17004>26008"},
        {22, 24, Same(22, 24, 19)},
        {23, 23, Same(23, 23, 14) + " 23015>23013 23016>23014"},
    };
    for (const auto& row : rows) {
        host.Flags = {};
        // A list is built for one old vocation at a time. Each row it builds shows its notice,
        // which in silent mode only adds ufVocationChange to the flags.
        TMappingList list("2.8", row.From);
        ASSERT_EQ(list.Count(), 1) << row.From;
        EXPECT_EQ(list.List()[0].FromVoc, row.From);
        EXPECT_EQ(list.List()[0].ToVoc, row.To) << row.From;
        EXPECT_EQ(PairsText(list.List()[0].ZoneMapping), row.Pairs) << row.From;
        EXPECT_TRUE(host.Flags.Contains(ufVocationChange)) << row.From;   // each row shows its notice
    }
    // These vocations have no row, so the list is empty and no notice is given.
    for (int from : {0, 2, 5, 18, 19, 20, 21, 24, 25, 28, 888}) {
        host.Flags = {};
        EXPECT_EQ(TMappingList("2.8", from).Count(), 0) << from;
        EXPECT_FALSE(host.Flags.Contains(ufVocationChange)) << from;
    }
}

TEST_F(MappingTest, TheListIsBuiltOnlyForTheStepVersionItself)
{
    host.Silent = true;
    EXPECT_EQ(TMappingList("2.8", 8).Count(), 1);
    EXPECT_EQ(TMappingList("2.8.3", 8).Count(), 1);   // the release does not count
    EXPECT_EQ(TMappingList("2.6", 8).Count(), 0);
    EXPECT_EQ(TMappingList("3.0", 8).Count(), 0);
    // A template older than the step makes every comparison 0.
    host.Template->Set_Version("2.7");
    // With the template at 2.7, even a "2.6" request compares equal to the step, so the row is
    // built.
    EXPECT_EQ(TMappingList("2.6", 8).Count(), 1);
}

TEST_F(MappingTest, AVocationWithoutARowIsLeftAsItWasWithoutANotice)
{
    // Vocation 5 has no row, so the document must come out byte for byte the same.
    auto root = Load(5);
    const std::string before = doc.SaveToBytes();
    RemapVocations(*root, *host.Template);
    EXPECT_EQ(doc.SaveToBytes(), before);
    EXPECT_TRUE(inst.UI.Dialogs.empty());
    EXPECT_FALSE(host.Flags.Contains(ufVocationChange));
}

TEST_F(MappingTest, BothBuildingsMoveIntoAFreshCopyOfTheNewVocation)
{
    auto root = Load(8);
    // One OK is queued, because the whole document shows a single notice.
    inst.UI.QueueButton(plat::mbOK);
    RemapVocations(*root, *host.Template);
    ASSERT_EQ(inst.UI.Dialogs.size(), 1u);   // one notice for the document, not one per building
    EXPECT_NE(inst.UI.Dialogs[0].Content.find("Hébergement"), std::string::npos);
    EXPECT_FALSE(host.Flags.Contains(ufVocationChange));   // shown, not silent

    ASSERT_EQ(root->Get_VocationItem()->Count(), 2);
    // Every part in the user fixtures carries an Origine value naming its owner, and the
    // template's parts carry "gabarit 28". This shows, part by part, which source a building kept.
    const char* const owners[] = {"usager référence", "usager proposé"};
    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(owners[b]);
        auto v = Building(root, b);
        // From the template: number, names, flags, summaries, plenums.
        EXPECT_EQ(v->Get_Index(), 28);
        EXPECT_EQ(v->Get_DisplayName(), "Hébergement");
        EXPECT_EQ(v->Get_DisplayNameEn(), "Hébergement (en)");
        EXPECT_EQ(v->Get_NoSim(), 1);
        EXPECT_EQ(Text(*v->FindChildNode("VocationSummary"), "Origine"), "gabarit 28");
        EXPECT_EQ(Text(*v->FindChildNode("Plenums"), "Origine"), "gabarit 28");
        // From the user: the study (its vocation cell renamed), systems, plant, measures, warnings, usage, title.
        auto study = v->Get_Etude();
        // The study is the user's, but its vocation cell now holds the new vocation's name.
        EXPECT_EQ(study->Get_Vocation()->Get_Value(), "Hébergement");
        EXPECT_EQ(Text(*study->FindChildNode("Origine"), "Value"), owners[b]);
        for (const char* part : {"CVC", "Chaudiere", "Refroidisseur", "Mesures", "Warnings", "MonthlyUsage"})
            EXPECT_EQ(Text(*v->FindChildNode(part), "Origine"), owners[b]) << part;
        EXPECT_EQ(v->Get_ProjectTitle(), std::string("Projet de l'usager (") + (b ? "proposé" : "référence") + ")");
        EXPECT_EQ(v->Get_CVC()->Get_Data()->Count(), 2);   // the user's system came along
        // The zones, by the row's pairs: 8001 into 28004 losing read-only; 8002 into 28009 keeping it. The
        // template's own zones beyond the model zone are gone.
        EXPECT_EQ(ZonesText(v, 28004), "z-8001-a:0 z-8001-b:0");
        EXPECT_EQ(ZonesText(v, 28009), "z-8002-a:1");
        EXPECT_EQ(ZonesText(v, 28006), "z-8003-a:1");
        EXPECT_EQ(ZonesText(v, 28007), "z-8004-a:1");
        EXPECT_EQ(ZonesText(v, 28008), "z-8005-a:1");
        EXPECT_EQ(ZonesText(v, 28001), "");
        EXPECT_EQ(ZonesText(v, 8001), "(none)");
        // Arrived zones belong to no system.
        auto categories = v->Get_Zones()->Get_ZoneCategoryData();
        // Category 0 and zone 0 of each category are skipped, because they are the template's
        // model category and model zones.
        for (int c = 1; c < categories->Count(); ++c) {
            auto zones = categories->Get_Item(c)->Get_Data();
            for (int z = 1; z < zones->Count(); ++z)
                EXPECT_EQ(zones->Get_Item(z)->Get_CVC(), "") << zones->Get_Item(z)->Get_Id();
        }
        // The model category keeps exactly its one zone, and each category keeps its model zone as
        // item 0.
        EXPECT_EQ(categories->Get_Item(0)->Get_Data()->Count(), 1);
        EXPECT_EQ(categories->FindCategoryByIndex(28004)->Get_Data()->Get_Item(0)->Get_DisplayName(), "Modèle 28004");
    }
    // The two buildings still pair zone by zone.
    EXPECT_TRUE(Building(root, 1)->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-8001-b"));
    // The template bytes are unchanged, so each building received its own imported copy rather
    // than the template's nodes.
    EXPECT_EQ(host.TemplateDocPtr->SaveToBytes(), templateBefore);
}

TEST_F(MappingTest, VocationOneKeepsItsNumberAndMergesTwoCategoriesIntoTheFirst)
{
    auto root = Load(1);
    inst.UI.QueueButton(plat::mbOK);
    RemapVocations(*root, *host.Template);
    ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
    // Vocation 1 keeps its number, so the notice shown is the zone-merge text rather than a
    // vocation change.
    EXPECT_EQ(inst.UI.Dialogs[0].Content,
              "Celle-ci fut sujette à une révision des zones fonctionnelles. Certaines "
              "catégories de zones ont été fusionées");
    for (int b = 0; b < 2; ++b) {
        auto v = Building(root, b);
        EXPECT_EQ(v->Get_Index(), 1);
        EXPECT_EQ(v->Get_DisplayName(), "Bureaux");   // the fresh template copy, not the user's element
        // The zones of 1004 and 1005 follow 1001's own zones in pair order, and they keep
        // read-only 1 because no pair of this row resets it.
        EXPECT_EQ(ZonesText(v, 1001), "z-1001-a:1 z-1001-b:0 z-1004-a:1 z-1005-a:1");
        EXPECT_EQ(ZonesText(v, 1002), "z-1002-a:1");
        EXPECT_EQ(ZonesText(v, 1004), "(none)");
        EXPECT_EQ(ZonesText(v, 1005), "(none)");
    }
    EXPECT_EQ(host.TemplateDocPtr->SaveToBytes(), templateBefore);
}

TEST_F(MappingTest, TheVocationWithAChoiceGoesWhereTheUserChose)
{
    // Silent: the first candidate, and the change noted.
    auto root = Load(22);
    host.Silent = true;
    RemapVocations(*root, *host.Template);
    EXPECT_TRUE(host.Flags.Contains(ufVocationChange));
    EXPECT_TRUE(inst.UI.Dialogs.empty());
    EXPECT_EQ(Building(root, 0)->Get_Index(), 24);
    EXPECT_EQ(Building(root, 1)->Get_Index(), 24);

    // Shown: the second button.
    root = Load(22);
    host.Silent = false;
    host.Flags = {};
    // Radio 1 selects the second candidate, 25.
    inst.UI.QueueRadio(1);
    RemapVocations(*root, *host.Template);
    EXPECT_FALSE(host.Flags.Contains(ufVocationChange));
    ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
    for (int b = 0; b < 2; ++b) {
        auto v = Building(root, b);
        EXPECT_EQ(v->Get_Index(), 25);
        EXPECT_EQ(v->Get_DisplayName(), "Centre commercial");
        EXPECT_EQ(v->Get_Etude()->Get_Vocation()->Get_Value(), "Centre commercial");
        EXPECT_EQ(ZonesText(v, 25001), "z-22001-a:1 z-22001-b:0");
        EXPECT_EQ(ZonesText(v, 25002), "z-22002-a:1");
        EXPECT_EQ(ZonesText(v, 25003), "");   // no user category 22003: the pair is skipped
    }
}

TEST_F(MappingTest, ARowTheTemplateCannotReceiveStopsBeforeAnythingMoves)
{
    host.Silent = true;
    // Both failures are raised before any building moves, so the document bytes stay the same and
    // the message names the vocations or the category involved.
    const struct {
        const char* Case;
        int UserVocation;
        int RemovedCategory;   // from the template's vocation 28
        const char* Message;
    } cases[] = {
        {"new vocation missing", 6, 0,
         "La vocation de référence 27, qui remplace la vocation 6 de ce projet, est absente du gabarit."},
        {"receiving category missing", 8, 28009,
         "La catégorie de zones 28009 est absente de la vocation de référence 28 du gabarit."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The template is reloaded for each case, because the second case deletes a category from
        // it.
        host.LoadTemplate(std::string(MOR_TEST_FIXTURES) + "/document/upgrade/mapping-template.xml");
        auto root = Load(8);
        // Setting both buildings to 6 sends them through row 6 to vocation 27, which the template
        // lacks.
        for (int b = 0; b < 2; ++b) Building(root, b)->Set_Index(c.UserVocation);
        if (c.RemovedCategory) {
            // Category 28009 is removed from the template's vocation 28. It is the target of pair
            // 8002>28009 in row 8.
            auto categories = host.Template->Get_VocationItem()->FindByIndex(28)->Get_Zones()->Get_ZoneCategoryData();
            categories->FindCategoryByIndex(c.RemovedCategory)
                ->ParentNode()
                ->RemoveChild(*categories->FindCategoryByIndex(c.RemovedCategory));
        }
        const std::string before = doc.SaveToBytes();
        try {
            RemapVocations(*root, *host.Template);
            // This line is reached only if no exception was thrown.
            ADD_FAILURE() << "no error";
        } catch (const plat::EInvalidOperation& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        EXPECT_EQ(doc.SaveToBytes(), before);
    }
}

TEST_F(MappingTest, OnlyDocumentsOlderThanTheStepAndItsTemplateAreMoved)
{
    host.Silent = true;
    const struct {
        const char* Document;
        const char* Template;
        bool Moved;
    } cases[] = {
        {"2.6", "4.2", true},  {"2.7.9", "4.2", true}, {"2.8", "4.2", false},
        {"3.0", "4.2", false}, {"2.6", "2.7", false},   // a step newer than the template never runs
    };
    for (const auto& c : cases) {
        auto root = Load(8);
        root->Set_Version(c.Document);
        host.Template->Set_Version(c.Template);
        RemapVocations(*root, *host.Template);
        EXPECT_EQ(Building(root, 0)->Get_Index(), c.Moved ? 28 : 8) << c.Document << " / " << c.Template;
    }
    // A malformed version is an error, the document unchanged.
    host.Template->Set_Version("4.2");
    auto root = Load(8);
    root->Set_Version("2.x");
    // A version that cannot be read raises plat::EConvertError before any building changes.
    EXPECT_THROW(RemapVocations(*root, *host.Template), plat::EConvertError);
    EXPECT_EQ(Building(root, 0)->Get_Index(), 8);
}

TEST_F(MappingTest, StrippingKeepsTheModelZoneOfEachCategoryAndTheModelCategory)
{
    plat::XmlDocument copy;
    copy.LoadFromBytes(host.TemplateDocPtr->SaveToBytes());
    auto root = GetVocationRoot(copy, plat::XmlClass<TXMLVocationContainer>());
    auto model = root->Get_VocationItem()->FindByIndex(28)->Get_Zones()->Get_ZoneCategoryData()->Get_Item(0);
    // A second zone is added to the model category, and stripping must leave both of its zones.
    model->Get_Data()->Add();   // the model category is left as it is
    StripTemplateZones(*root);
    EXPECT_EQ(model->Get_Data()->Count(), 2);
    auto vocations = root->Get_VocationItem();
    for (int v = 0; v < vocations->Count(); ++v) {
        auto categories = vocations->Get_Item(v)->Get_Zones()->Get_ZoneCategoryData();
        // From category 1 on, every category must hold exactly its model zone, named "Modèle"
        // followed by the category index.
        for (int c = 1; c < categories->Count(); ++c) {
            auto zones = categories->Get_Item(c)->Get_Data();
            ASSERT_EQ(zones->Count(), 1) << categories->Get_Item(c)->Get_Index();
            EXPECT_EQ(zones->Get_Item(0)->Get_DisplayName(),
                      "Modèle " + std::to_string(categories->Get_Item(c)->Get_Index()));
        }
    }
}

TEST_F(MappingTest, AResetPairClearsEveryZoneOfTheReceivingCategory)
{
    // Two old categories feeding one: the reset of the second pair reaches the zones the first brought.
    auto root = Load(1);
    auto old = Building(root, 0)->Get_Zones()->Get_ZoneCategoryData();
    auto fresh = plat::IntfCast<IXMLVocation>(host.Template->Get_VocationItem()->FindByIndex(1)->ImportNode(doc, true));
    auto to = fresh->Get_Zones()->Get_ZoneCategoryData()->FindCategoryByIndex(1002);
    // The pair's reset flag is false, so the copied zone keeps the read-only 1 it had in the
    // source.
    CopyZonesToCategory(old->FindCategoryByIndex(1004), to, {1004, 1002, false});
    EXPECT_EQ(ZonesText(fresh, 1002), "z-1004-a:1");
    // A reset pair clears read-only on every user zone in the receiving category, including
    // z-1004-a brought by the earlier pair.
    CopyZonesToCategory(old->FindCategoryByIndex(1005), to, {1005, 1002, true});
    EXPECT_EQ(ZonesText(fresh, 1002), "z-1004-a:0 z-1005-a:0");
    EXPECT_EQ(to->Get_Data()->Get_Item(0)->Get_ReadOnly(), 1);   // the model zone is not a zone of the user
    // Zones are copied, not moved: the old category still holds z-1005-a.
    EXPECT_EQ(ZonesText(Building(root, 0), 1005), "z-1005-a:1");   // the source keeps its zones
}

TEST_F(MappingTest, APartTheOldVocationLacksStaysTheTemplates)
{
    auto root = Load(8);
    auto old = Building(root, 0);
    // With Warnings removed from the old building, ReplaceVocation keeps the template's Warnings.
    old->RemoveChildNamed("Warnings");
    auto fresh =
        plat::IntfCast<IXMLVocation>(host.Template->Get_VocationItem()->FindByIndex(28)->ImportNode(doc, true));
    // There is no user category 8009, so its pair is skipped and 28002 receives nothing. Only the
    // building passed in is replaced, so building 1 stays in vocation 8.
    ReplaceVocation(old, fresh, {{8002, 28009, false}, {8009, 28002, false}});
    auto v = Building(root, 0);
    EXPECT_EQ(v->Get_Index(), 28);
    EXPECT_EQ(Text(*v->FindChildNode("Warnings"), "Origine"), "gabarit 28");
    EXPECT_EQ(Text(*v->FindChildNode("CVC"), "Origine"), "usager référence");
    EXPECT_EQ(ZonesText(v, 28009), "z-8002-a:1");
    EXPECT_EQ(ZonesText(v, 28002), "");
    EXPECT_EQ(Building(root, 1)->Get_Index(), 8);   // only the vocation given
}
