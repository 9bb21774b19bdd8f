// Evaluating prevalidation templates against a project: copied texts, the engine gate, ratio bands and
// descriptions, billing-history rules, the history gap and the completeness checks of hand-entered measures.
#include <gtest/gtest.h>

#include "Plat.Files.h"
#include "RecordsTestSupport.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.XML.Prevalidation.h"
#include "XJ.EE.XML.PrevalidationTemplates.h"

namespace {

using records_test::TDoc;

// Puts the number, as std::to_string gives it, into both Value and ValueDouble, so 100 becomes
// "100.000000" in each.
std::string Cell(const char* Tag, double Number)
{
    return std::string("<") + Tag + "><Value>" + std::to_string(Number) + "</Value><ValueDouble>" +
        std::to_string(Number) + "</ValueDouble></" + Tag + ">";
}

// A project with one zone (left out: the model category and zone) and its billing history.
struct TProject {
    // The defaults give an existing building with one 100 m² zone, a total area of 100 and no
    // walls, roof or slab.
    bool IsNew = false;
    bool WithZone = true;
    double ZoneArea = 100, TotalArea = 100;
    double WallN = 0, WallE = 0, WallS = 0, WallW = 0, Roof = 0, Slab = 0;
    std::string Study;   // further study cells
    std::string History;   // the children of "EnergyHistory"
    std::string Measures;   // measure categories after the model one

    // Builds the project with VocationItem Index 12. The fixed 500 and 700 walls sit in earlier
    // DataItems. The ratio test below expects 100/50 to show as 2,00, so those walls do not enter
    // the ratios. The first measure category has ID 0 and an empty DataItem, and Measures follows
    // it. PrevalidationItems starts empty for Evaluate to fill.
    std::string Xml() const
    {
        std::string zone = WithZone
            ? "<DataItem><Id>Z1</Id>" + Cell("ZonesArea", ZoneArea) + Cell("ZonesWallAreaN", WallN) +
                Cell("ZonesWallAreaE", WallE) + Cell("ZonesWallAreaS", WallS) + Cell("ZonesWallAreW", WallW) +
                Cell("ZonesRoofArea", Roof) + "<ZonesSoilContactSlab><Value>1</Value></ZonesSoilContactSlab>" +
                Cell("ZonesSlabOnGradeArea", Slab) + "</DataItem>"
            : "";
        return "<Root><VocationItem><Index>12</Index><Etude><New><Value>" + std::string(IsNew ? "1" : "0") +
            "</Value></New>" + Cell("TotalArea", TotalArea) + Study + "</Etude>" +
            "<Zones><ZoneCategoryData><ZoneCategoryDataItem><Data><DataItem>" + Cell("ZonesWallAreaN", 500) +
            "</DataItem></Data></ZoneCategoryDataItem><ZoneCategoryDataItem><Data><DataItem>" +
            Cell("ZonesWallAreaS", 700) + "</DataItem>" + zone +
            "</Data></ZoneCategoryDataItem></ZoneCategoryData></Zones>" +
            "<Mesures><MesureCategoryData><MesureCategoryDataItem><ID><Value>0</Value></ID><Data><DataItem/></Data>"
            "</MesureCategoryDataItem>" +
            Measures + "</MesureCategoryData></Mesures></VocationItem>" + "<EnergyHistory>" + History +
            "</EnergyHistory><PrevalidationItems/></Root>";
    }
};

// Builds a history list with one DataItem for each pair, so {200, 5} gives DayCount "200" and
// Quantity "5.000000".
std::string Records(const char* List, std::initializer_list<std::pair<int, double>> DaysAndQuantities)
{
    std::string s = std::string("<") + List + ">";
    for (auto [days, quantity] : DaysAndQuantities)
        s += "<DataItem><DayCount><Value>" + std::to_string(days) + "</Value></DayCount><Quantity><Value>" +
            std::to_string(quantity) + "</Value></Quantity></DataItem>";
    return s + "</" + List + ">";
}

// Returns the first item with the given ID, or nullptr when there is none.
std::shared_ptr<IXMLPrevalidationItem> FindItem(const IXMLPrevalidationItemsPtr& Items, int ID)
{
    auto list = Items->Get_PrevalidationItem();
    for (int i = 0; i < list->Count(); ++i)
        if (list->Get_Item(i)->Get_ID() == ID) return list->Get_Item(i);
    return nullptr;
}

class PrevalidationTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test reloads the template file, so changes such as Set_NoSim or Set_Value do not
        // carry over to the next test.
        templateDoc = std::make_shared<TDoc>(
            plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/records/prevalidation-templates.xml"));
        templates = templateDoc->Root->Get_PrevalidationTemplates();
    }
    // Keeps the new project document in a member, so the items returned still belong to a live
    // document. Each call replaces the previous project.
    IXMLPrevalidationItemsPtr Evaluate(const TProject& P)
    {
        project = std::make_shared<TDoc>(P.Xml());
        auto items = project->Root->Get_PrevalidationItems();
        templates->Evaluate(items);
        return items;
    }
    std::shared_ptr<IXMLPrevalidationItem> Item(const TProject& P, int ID)
    {
        auto item = FindItem(Evaluate(P), ID);
        EXPECT_NE(item, nullptr) << ID;
        return item;
    }

    // Declared first, so the locale is set before the documents are built and ends after they are
    // destroyed.
    records_test::TUserLocale locale{"fr_CA"};
    std::shared_ptr<TDoc> templateDoc;
    std::shared_ptr<TDoc> project;
    IXMLPrevalidationTemplatesPtr templates;
};

TEST_F(PrevalidationTemplatesTest, TreeAndDepthFirstSearch)
{
    auto list = templates->Get_PrevalidationTemplate();
    // There are thirteen top-level templates. FindTemplateByID also searches nested ones, and each
    // nested template links back to its parent.
    ASSERT_EQ(list->Count(), 13);
    auto nested =
        templates->FindTemplateByID(60)->Get_PrevalidationTemplates()->Get_PrevalidationTemplate()->Get_Item(0);
    EXPECT_EQ(nested->Get_ParentTemplate().get(), templates->FindTemplateByID(60).get());
    EXPECT_EQ(list->Get_Item(0)->Get_ParentTemplate(), nullptr);
    EXPECT_EQ(templates->FindTemplateByID(100)->Get_Name(), "Toiture");   // the top one comes first
    EXPECT_EQ(templates->FindTemplateByID(999), nullptr);
    auto t = templates->FindTemplateByID(101);
    EXPECT_DOUBLE_EQ(t->Get_Difference(), 0.15);   // the user's separator read
    t->Set_Difference(0.25);
    t->Set_Value(1.5);
    // The setters write point decimals under fr_CA.
    EXPECT_NE(t->XML().find("<Difference>0.25</Difference>"), std::string::npos) << t->XML();
    EXPECT_NE(t->XML().find("<Value>1.5</Value>"), std::string::npos);
}

TEST_F(PrevalidationTemplatesTest, CopiedTextsAndTheEngineGate)
{
    TProject p;
    p.WallN = 100;   // 101 and 102 out of their bands
    // Template 7 is not computed: its texts and message type are copied as they are, and it stays
    // valid.
    auto items = Evaluate(p);
    auto seven = FindItem(items, 7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->Get_Name(), "Sans calcul");
    EXPECT_EQ(seven->Get_Description(), "Texte sept");
    EXPECT_EQ(seven->Get_Solution(), "Corriger");
    EXPECT_EQ(seven->Get_Location(), "Enveloppe");
    EXPECT_EQ(seven->Get_MessageType(), 2);
    EXPECT_TRUE(seven->Get_Valid());
    // No project open: the engine is not the family's own. 60 ("NoSim" 0) is copied, its nested template skipped.
    auto group = FindItem(items, 60);
    EXPECT_TRUE(group->Get_Valid());
    EXPECT_EQ(group->Get_PrevalidationItems()->Get_PrevalidationItem()->Count(), 0);
    // 61 evaluates its nested template first.
    auto nested = FindItem(items, 61)->Get_PrevalidationItems();
    ASSERT_EQ(nested->Get_PrevalidationItem()->Count(), 1);
    EXPECT_EQ(nested->Get_PrevalidationItem()->Get_Item(0)->Get_Name(), "Est ouest imbriqué");

    // "NoSim" 0 on a ratio criterion: copied, valid, its description untouched.
    templates->FindTemplateByID(101)->Set_NoSim(false);
    auto ratio = Item(p, 101);
    EXPECT_TRUE(ratio->Get_Valid());
    EXPECT_EQ(ratio->Get_Description(), "Murs");
}

TEST_F(PrevalidationTemplatesTest, RatioDescriptionUnderTheUsersFormat)
{
    TProject p;
    p.WallN = 100;
    p.WallS = 50;
    auto item = Item(p, 101);
    // The ratio 100/50 = 2 is written with the user's comma, the Difference 0.15 as "15%", and
    // then the template's own description.
    EXPECT_EQ(item->Get_Description(), "Ratio murs nord / sud : 2,00\nCritère de validation : 15%\nMurs");
    EXPECT_TRUE(item->Get_Valid());
}

TEST_F(PrevalidationTemplatesTest, WallRatioBands)
{
    struct Case {
        double N, S, Value, Difference;
        bool Expected;
    };
    // Taken from the cases, the band is Value times 1 plus or minus Difference, bounds excluded.
    // Value 1 with 1 gives 0 to 2, so ratio 2 fails. Value 4 with 0.5 gives 2 to 6, where 2 is the
    // lower bound. A ratio of 0 from a missing south wall fails 0.5 to 1.5 but passes -3 to 1.
    // With no wall on either side, the check passes even with a zero Difference.
    const Case cases[] = {
        {100, 50, 2, 0.15, true}, {100, 50, 1, 1, false},   // on the upper bound
        {100, 50, 4, 0.5, false},   // on the lower bound
        {100, 50, 2, 0, false},   // no tolerance
        {0, 0, 2, 0, true},   // no walls either way
        {50, 0, 1, 0.5, false},   // ratio 0 outside
        {50, 0, -1, 2, true},   // ratio 0 tested against the band
    };
    for (const Case& c : cases) {
        // Both Value and Difference are set in every pass, so no case inherits the previous one's
        // band, and Item builds a fresh project.
        auto t = templates->FindTemplateByID(101);
        t->Set_Value(c.Value);
        t->Set_Difference(c.Difference);
        TProject p;
        p.WallN = c.N;
        p.WallS = c.S;
        EXPECT_EQ(Item(p, 101)->Get_Valid(), c.Expected) << c.N << "/" << c.S << " " << c.Value << " " << c.Difference;
    }
    // 102 with "Difference" 0: every ratio fails but the exemption; the description is rewritten anyway.
    TProject p;
    // East and west of 10 give ratio 1. A Difference of 0 leaves no band, so it fails.
    p.WallE = 10;
    p.WallW = 10;
    EXPECT_FALSE(Item(p, 102)->Get_Valid());
    TProject none;
    auto exempt = Item(none, 102);
    EXPECT_TRUE(exempt->Get_Valid());
    EXPECT_EQ(exempt->Get_Description(), "Ratio murs est / ouest : 0,00\nCritère de validation : 0%\nMurs EO");
}

TEST_F(PrevalidationTemplatesTest, RoofAndAreaRatios)
{
    TProject p;
    p.Roof = 300;
    p.Slab = 200;   // 1.5 inside 0.5 .. 1.5? no: on the bound
    // A roof of 300 over a slab of 200 gives 1.5, the upper bound of 0.5 to 1.5, so the check
    // fails.
    EXPECT_FALSE(Item(p, 100)->Get_Valid());
    p.Roof = 250;   // 1.25
    auto roof = Item(p, 100);
    EXPECT_TRUE(roof->Get_Valid());
    EXPECT_EQ(roof->Get_Description(), "Ratio toiture / contact avec le sol : 1,25\nCritère de validation : 50%\nToit");

    TProject area;
    // 110/100 = 1.1 lies inside 1 plus or minus 20%. Unlike the wall ratios, the description has
    // no ratio line.
    area.TotalArea = 110;   // 1.1 inside 0.8 .. 1.2
    auto item = Item(area, 103);
    EXPECT_TRUE(item->Get_Valid());
    EXPECT_EQ(item->Get_Description(), "Critère de validation : 20%\nAires");
    area.TotalArea = 130;
    // 1.3 is above 1.2. Without a zone there is no zone area, and the check fails.
    EXPECT_FALSE(Item(area, 103)->Get_Valid());
    area.WithZone = false;
    area.TotalArea = 100;
    EXPECT_FALSE(Item(area, 103)->Get_Valid());
}

TEST_F(PrevalidationTemplatesTest, BillingHistoryRules)
{
    struct Case {
        int ID;
        bool IsNew;
        std::string History;
        const char* Forecast;
        double ForecastValue;
        bool Expected;
    };
    // Electricity with no consumption and forecast 0 passes. 340 days of 10 with forecast 0 fails,
    // while 339 days passes. 200 plus 165 days with forecast 1 passes. A new building passes. Gas
    // without history passes with forecast 0.5 but not 1. The two oil lists, 350 days together,
    // pass with forecast 5 but not 0. A propane forecast of 2 passes against propane history but
    // fails against electricity history.
    const Case cases[] = {
        {20000, false, Records("ElectricityHistory", {{365, 0}}), "EnergyForecastElectricity", 0, true},
        {20000, false, Records("ElectricityHistory", {{340, 10}}), "EnergyForecastElectricity", 0, false},
        {20000, false, Records("ElectricityHistory", {{339, 10}}), "EnergyForecastElectricity", 0, true},
        {20000, false, Records("ElectricityHistory", {{200, 5}, {165, 5}}), "EnergyForecastElectricity", 1, true},
        {20000, true, Records("ElectricityHistory", {{340, 10}}), "EnergyForecastElectricity", 0, true},
        {20001, false, "", "EnergyForecastNaturalGas", 0.5, true},
        {20001, false, "", "EnergyForecastNaturalGas", 1, false},
        {20002, false, Records("Mazout2History", {{200, 5}}) + Records("Mazout6History", {{150, 5}}),
         "EnergyForecastMazout", 5, true},
        {20002, false, Records("Mazout2History", {{200, 5}}) + Records("Mazout6History", {{150, 5}}),
         "EnergyForecastMazout", 0, false},
        {20003, false, Records("PropaneHistory", {{365, 3}}), "EnergyForecastPropane", 2, true},
        {20003, false, Records("ElectricityHistory", {{365, 3}}), "EnergyForecastPropane", 2, false},
    };
    for (const Case& c : cases) {
        TProject p;
        p.IsNew = c.IsNew;
        p.History = c.History;
        p.Study = Cell(c.Forecast, c.ForecastValue);
        auto item = Item(p, c.ID);
        EXPECT_EQ(item->Get_Valid(), c.Expected) << c.ID << " " << c.History << " " << c.ForecastValue;
        // These rules never write a description.
        EXPECT_EQ(item->Get_Description(), "");
    }
}

TEST_F(PrevalidationTemplatesTest, HandEnteredMeasuresChecks)
{
    TProject p;
    // With only the model category, criterion 4 passes and has no sub-items.
    auto criterion = Item(p, 4);
    EXPECT_TRUE(criterion->Get_Valid());
    EXPECT_EQ(criterion->Get_PrevalidationItems()->Get_PrevalidationItem()->Count(), 0);

    // Adds category 7: an empty DataItem and the measure "Fenêtres", whose four savings are 0 and
    // whose comment is only spaces.
    p.Measures = "<MesureCategoryDataItem><ID><Value>7</Value></ID><Data><DataItem/>"
                 "<DataItem><ID><Value>7</Value></ID><DisplayName><Value>Fenêtres</Value></DisplayName>" +
        Cell("ElectricityR", 0) + Cell("NaturalGasR", 0) + Cell("PropaneR", 0) + Cell("MazoutR", 0) +
        "<EnergyComment><Value>  </Value></EnergyComment></DataItem></Data></MesureCategoryDataItem>";
    criterion = Item(p, 4);
    auto subs = criterion->Get_PrevalidationItems()->Get_PrevalidationItem();
    ASSERT_EQ(subs->Count(), 1);   // an empty "UniqueID" shares one sub-item
    auto sub = subs->Get_Item(0);
    EXPECT_EQ(sub->Get_Name(), "Fenêtres");
    EXPECT_EQ(sub->Get_Location(), "Mesure");
    EXPECT_EQ(sub->Get_MessageType(), 3);
    auto checks = sub->Get_PrevalidationItems();
    auto missing = checks->FindByName("Économies d'énergie manquantes", false);
    auto negative = checks->FindByName("Économies d'énergie négatives", false);
    auto comments = checks->FindByName("Commentaires sur les calculs manquants", false);
    ASSERT_TRUE(missing && negative && comments);
    // All-zero savings count as missing, so that check fails. None is negative, so that one
    // passes. A blank comment counts as missing.
    EXPECT_FALSE(missing->Get_Valid());
    EXPECT_TRUE(negative->Get_Valid());
    EXPECT_FALSE(comments->Get_Valid());
    EXPECT_EQ(negative->Get_Location(), "MesurePV");
    EXPECT_EQ(negative->Get_MessageType(), 2);
    const std::string solution = negative->Get_Solution();
    // The solution's sentences are joined without a space after each full stop.
    EXPECT_NE(solution.find("II-2.Cochez la case \"Ne s'applique pas à mon projet\" si"), std::string::npos);
    EXPECT_NE(solution.find("négatives.Lorsque"), std::string::npos);
    EXPECT_EQ(solution.substr(solution.size() - 10), "effectuée");   // no final full stop
    EXPECT_FALSE(sub->IsAccepted());   // its checks fail

    // Negative savings with a comment.
    TProject q = p;
    // q copies p. The propane saving becomes -5 and the comment gets text, so the missing-savings
    // and comment checks pass while the negative check fails. 17 is the length of "<Value>
    // </Value>".
    q.Measures.replace(q.Measures.find(Cell("PropaneR", 0)), Cell("PropaneR", 0).size(), Cell("PropaneR", -5));
    q.Measures.replace(q.Measures.find("<Value>  </Value>"), 17, "<Value>Calcul joint</Value>");
    auto checks2 = FindItem(Evaluate(q), 4)
                       ->Get_PrevalidationItems()
                       ->Get_PrevalidationItem()
                       ->Get_Item(0)
                       ->Get_PrevalidationItems();
    EXPECT_TRUE(checks2->FindByName("Économies d'énergie manquantes", false)->Get_Valid());
    EXPECT_FALSE(checks2->FindByName("Économies d'énergie négatives", false)->Get_Valid());
    EXPECT_TRUE(checks2->FindByName("Commentaires sur les calculs manquants", false)->Get_Valid());
}

TEST_F(PrevalidationTemplatesTest, SecondEvaluationResetsValidityButKeepsTheUsersAnswers)
{
    TProject p;
    p.WallN = 100;
    // WallN 100 with no south wall gives ratio 0, so 101 fails.
    auto items = Evaluate(p);
    auto item = FindItem(items, 101);
    ASSERT_FALSE(item->Get_Valid());
    item->Get_Approved()->Set_Value("1");
    item->Get_Comments()->Set_Value("Vu");
    templates->FindTemplateByID(101)->Set_NoSim(false);   // not computed this time: reset to valid
    // Evaluating the same items again resets Valid but keeps Approved and Comments.
    templates->Evaluate(items);
    EXPECT_TRUE(item->Get_Valid());
    EXPECT_EQ(item->Get_Approved()->Get_Value(), "1");
    EXPECT_EQ(item->Get_Comments()->Get_Value(), "Vu");
}

TEST_F(PrevalidationTemplatesTest, ItemsOutsideAProjectRaise)
{
    // Null items with no open project raise eKALException.
    EXPECT_THROW(templates->Evaluate(nullptr), eKALException);
}

TEST(PrevalidationHistoryGapTest, NoHistoryFallsBackOnTheIntensityTest)
{
    // Opening the project through the services lets Evaluate(nullptr) fill the open project's
    // items.
    records_test::TProjectServices services;
    auto templateDoc = std::make_shared<TDoc>(
        plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/records/prevalidation-templates.xml"));
    // The open project's engine is not the family's own: criterion 3 is asked for regardless.
    templateDoc->Root->Get_PrevalidationTemplates()->FindTemplateByID(3)->Set_NoSim(true);
    struct Case {
        bool IsNew;
        double Average;
        bool Expected;
    };
    // Forecast 1000 over 100 m²: intensity 10, the average 10 with a 10 % margin admits it.
    for (const Case c : {Case{false, 10, true}, Case{false, 20, false}, Case{true, 20, true}}) {
        TProject p;
        p.IsNew = c.IsNew;
        p.Study = Cell("EnergyForecastElectricity", 1000) + Cell("AverageAllElectricConsumption", c.Average) +
            Cell("AverageAllElectricMargin", 0.1);
        auto project = std::make_shared<TDoc>(p.Xml());
        // Each pass opens its own project, whose items FindItem then reads.
        services.Open(project);
        templateDoc->Root->Get_PrevalidationTemplates()->Evaluate(nullptr);
        auto item = FindItem(project->Root->Get_PrevalidationItems(), 3);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Get_Valid(), c.Expected) << c.IsNew << " " << c.Average;
        // New buildings get only the template text. Existing ones get a 0,00% gap, since there is
        // no history.
        EXPECT_EQ(item->Get_Description(),
                  c.IsNew ? "Historique" : "Écart historique vs KAL : 0,00%\nCritère de validation : 15%\nHistorique");
    }
}

// The family's own engine: every template is evaluated, "NoSim" or not.
class TOwnEngineContainer : public records_test::TDocContainer {
public:
    using TDocContainer::TDocContainer;
    // Reports the family's own engine, so templates marked NoSim are evaluated too.
    TXJSimEngine SimEngine() const override { return seKAL; }
};
class TOwnEngineFactory : public records_test::TDocFactory {
public:
    // Returns a container over Next, which must be set before CreateProject.
    std::unique_ptr<IXJProjectContainer> CreateFromTemplate(int, TXJProjectKind) override
    {
        return std::make_unique<TOwnEngineContainer>(Next);
    }
};

TEST(PrevalidationOwnEngineTest, EveryTemplateIsEvaluated)
{
    records_test::TProjectServices services;
    TOwnEngineFactory factory;
    // The factory is local, so it is unregistered at the end of the test.
    SetProjectContainerFactory(&factory);
    auto templateDoc = std::make_shared<TDoc>(
        plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/records/prevalidation-templates.xml"));
    auto templates = templateDoc->Root->Get_PrevalidationTemplates();
    templates->FindTemplateByID(101)->Set_NoSim(false);
    TProject p;
    p.WallN = 100;
    auto project = std::make_shared<TDoc>(p.Xml());
    factory.Next = project;
    KALApplication().CreateProject(0, pkNewConstruction);
    templates->Evaluate(project->Root->Get_PrevalidationItems());
    auto items = project->Root->Get_PrevalidationItems();
    // With NoSim false and the own engine, 101 is computed, and ratio 0 fails.
    EXPECT_FALSE(FindItem(items, 101)->Get_Valid());
    // 60's nested template ("Difference" 0, no roof) is evaluated now, and fails.
    auto nested = FindItem(items, 60)->Get_PrevalidationItems()->Get_PrevalidationItem();
    ASSERT_EQ(nested->Count(), 1);
    EXPECT_FALSE(nested->Get_Item(0)->Get_Valid());
    EXPECT_EQ(nested->Get_Item(0)->Get_Name(), "Toiture imbriquée");
    // Criterion 3 without history nor forecast: the intensity test against an empty average fails too.
    EXPECT_FALSE(FindItem(items, 3)->Get_Valid());
    SetProjectContainerFactory(nullptr);
}

}   // namespace
