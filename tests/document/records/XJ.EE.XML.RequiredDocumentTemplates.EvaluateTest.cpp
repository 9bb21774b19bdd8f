// Evaluating the required-document templates of a template document against a project: the conditions, the
// rules of the documents with a rule of their own, the measure documents and re-evaluation.
#include <gtest/gtest.h>

#include "Plat.Files.h"
#include "Plat.XmlBinding.h"
#include "RecordsTestSupport.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.XML.Prevalidation.h"
#include "XJ.EE.XML.RequiredDocumentTemplates.h"

namespace {

using records_test::TDoc;

// The project to evaluate: a reference and a proposed building with two zones of one category each.
struct TProject {
    // The defaults describe a project that template 10 shows: an existing building (New 0) with
    // WorkIsComplete 1, vocation 12 and service level 2. Each test copies a default TProject and
    // changes only the fields its case needs.
    bool IsNew = false;
    // Written as the WorkIsComplete value. The cases use 0, 1 and 2, and only 2 hides template 10
    // for an existing building.
    int WorkState = 1;
    // Written as the Index of both VocationItems, so the reference and the proposed building
    // always share one vocation number.
    int VocationNo = 12;
    int ServiceLevel = 2;
    // Written into the study's TotalArea cell. The area cases show it is read only from vocation
    // 50 up.
    double TotalArea = 0;
    double ElecSavings = 0;
    double Aid = 0;
    // Written as "1" or "0" into the first VocationItem only.
    bool FromTulvo = false;
    // With the defaults the two zones add up to 600 + 400 = 1000, which is exactly template 12's
    // minimum, so one unit less in either zone drops below it.
    double ZoneArea1 = 600;
    double ZoneArea2 = 400;
    bool Operated = false;   // the zone category has EXPLOITATION=1
    double NewAirPerOccupant = 7.5;   // equal to the zones' "ZonesNewAir"
    double RefPressure = 0;   // the reference system S1's static pressure (its type's default: 0)
    bool ProposedHasS1 = true;   // S1's companion in the proposed building
    // At the default -1 the proposed building has no S2 and its zones stay on S1. Any value above
    // -1, 0 included, adds S2 and moves the proposed zones onto it.
    double ProposedNewPressure = -1;   // above -1: a new system S2 of the proposed building
    // Appended inside MesureCategoryData after the model category with ID 0, so the first real
    // category is item 1 of that list.
    std::string Measures;   // the reference building's measure categories after the model one

    // Writes the number twice, as Value and ValueDouble, both through std::to_string. For example,
    // 600 becomes "600.000000" in both children.
    static std::string Cell(const char* Tag, double Number)
    {
        return std::string("<") + Tag + "><Value>" + std::to_string(Number) + "</Value><ValueDouble>" +
            std::to_string(Number) + "</ValueDouble></" + Tag + ">";
    }
    // Both zones get the same CVC id, IsIndirectCVC 0, ZonesNewAir 7.5 and density 20. Only
    // ZonesNewAirPerOccupant follows the field, so moving NewAirPerOccupant away from 7.5 is what
    // makes the two fresh-air cells disagree.
    std::string Zones(const std::string& SystemId) const
    {
        // Captures this and SystemId by reference. The lambda is only called inside the return
        // expression, while both are still alive.
        auto zone = [&](const char* Id, double Area) {
            return std::string("<DataItem><Id>") + Id + "</Id><CVC>" + SystemId +
                "</CVC><IsIndirectCVC>0</IsIndirectCVC>" + Cell("ZonesArea", Area) + Cell("ZonesNewAir", 7.5) +
                Cell("ZonesNewAirPerOccupant", NewAirPerOccupant) + Cell("ZonesOccupationDensity", 20) + "</DataItem>";
        };
        // The model category and the model zone carry areas that must be left out.
        return "<Zones><ZoneCategoryData><ZoneCategoryDataItem><Data><DataItem>" + Cell("ZonesArea", 9999) +
            "</DataItem></Data></ZoneCategoryDataItem><ZoneCategoryDataItem><Options>" +
            (Operated ? "EXPLOITATION=1" : "") + "</Options><Data><DataItem><Id/>" + Cell("ZonesArea", 8888) +
            "</DataItem>" + zone("Z1", ZoneArea1) + zone("Z2", ZoneArea2) +
            "</Data></ZoneCategoryDataItem></ZoneCategoryData></Zones>";
    }
    // One system entry of a CVC list, holding its id and a CVCCentralStaticPressure cell.
    static std::string System(const char* Id, double Pressure)
    {
        return std::string("<DataItem><Id>") + Id + "</Id>" + Cell("CVCCentralStaticPressure", Pressure) +
            "</DataItem>";
    }
    // Builds two VocationItems with the same Index. The first is the reference building, with the
    // study, zones on S1, a CVC list of the model entry and S1, and the measures. The second is
    // the proposed building, with zones on S2 when a new system exists and on S1 otherwise, plus
    // its own CVC list. Last come the service level and an empty RequiredDocuments element that
    // evaluation fills.
    std::string Xml() const
    {
        // The companion S1 copies the reference pressure. When ProposedHasS1 is false the proposed
        // CVC list holds only the model entry, plus S2 if one is asked for.
        std::string proposedSystems = ProposedHasS1 ? System("S1", RefPressure) : "";
        // 0 passes the test "> -1", so the case "new system at its default pressure" still adds an
        // S2, with pressure 0.
        if (ProposedNewPressure > -1) proposedSystems += System("S2", ProposedNewPressure);
        // The study (Etude) and FromTulvo exist only in the first VocationItem, so the flags and
        // amounts are read from the reference building.
        return "<Root><VocationItem><Index>" + std::to_string(VocationNo) + "</Index>" + "<FromTulvo><Value>" +
            (FromTulvo ? "1" : "0") + "</Value></FromTulvo><Etude>" + "<New><Value>" + (IsNew ? "1" : "0") +
            "</Value></New>" + "<WorkIsComplete><Value>" + std::to_string(WorkState) + "</Value></WorkIsComplete>" +
            Cell("TotalArea", TotalArea) + Cell("TotalNetElectricSaving", ElecSavings) +
            Cell("TotalFinancialAid", Aid) + "</Etude>" + Zones("S1") +
            "<CVC><Data><DataItem><Id>model</Id></DataItem>" + System("S1", RefPressure) + "</Data></CVC>" +
            "<Mesures><MesureCategoryData><MesureCategoryDataItem><ID><Value>0</Value></ID><Data><DataItem/></Data>"
            "</MesureCategoryDataItem>" +
            Measures + "</MesureCategoryData></Mesures></VocationItem>" + "<VocationItem><Index>" +
            std::to_string(VocationNo) + "</Index>" + Zones(ProposedNewPressure > -1 ? "S2" : "S1") +
            "<CVC><Data><DataItem><Id>model</Id></DataItem>" + proposedSystems + "</Data></CVC></VocationItem>" +
            "<Project><Velta><NiveauService><Value>" + std::to_string(ServiceLevel) +
            "</Value></NiveauService></Velta></Project><RequiredDocuments/></Root>";
    }
};

// A measure category of the project holding measures made from catalogue measure ID.
std::string Category(int ID, const std::string& Name, const std::string& Measures)
{
    // The leading empty DataItem is the model measure, so real measures start at Data index 1.
    return "<MesureCategoryDataItem><ID><Value>" + std::to_string(ID) + "</Value><NameDisplay>" + Name +
        "</NameDisplay></ID><Data><DataItem/>" + Measures + "</Data></MesureCategoryDataItem>";
}
// FindByUID later matches the UniqueID attribute. With AddCategoryName "1", the measure's document
// name gets " - " and the category's NameDisplay appended.
std::string Measure(const std::string& UID, int ID, const std::string& Name, bool AddCategoryName = false)
{
    return "<DataItem UniqueID=\"" + UID + "\"><ID><Value>" + std::to_string(ID) + "</Value></ID><DisplayName><Value>" +
        Name + "</Value></DisplayName><AddCategoryName><Value>" + (AddCategoryName ? "1" : "0") +
        "</Value></AddCategoryName></DataItem>";
}

// Scans only the direct RequiredDocument list, without descending into nested lists, and returns
// the first match or nullptr. Nested documents are found by passing the nested container instead.
std::shared_ptr<IXMLRequiredDocument> FindDoc(const IXMLRequiredDocumentsPtr& Docs, int ID)
{
    auto list = Docs->Get_RequiredDocument();
    for (int i = 0; i < list->Count(); ++i)
        if (list->Get_Item(i)->Get_ID() == ID) return list->Get_Item(i);
    return nullptr;
}

class RequiredDocumentEvaluationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sets up the types unit with the fr_CA format settings before any document is read.
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        templateDoc = std::make_shared<TDoc>(
            plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/records/required-document-templates.xml"));
        // Every evaluation in a test reuses these same templates, so re-evaluations run against
        // unchanged templates.
        templates = templateDoc->Root->Get_RequiredDocumentTemplates();
    }

    // Evaluates the templates against a project made from P and keeps the project.
    IXMLRequiredDocumentsPtr Evaluate(const TProject& P)
    {
        // Replaces the previous project on each call, so project always holds the last evaluated
        // one. That is why the tests read project right after calling Visible.
        project = std::make_shared<TDoc>(P.Xml());
        auto docs = project->Root->Get_RequiredDocuments();
        // Fills docs in place. The tests below keep this pointer and evaluate it again after
        // changing the project.
        templates->Evaluate(docs);
        return docs;
    }
    // A missing document adds a test failure and reads as hidden.
    bool Visible(const TProject& P, int ID)
    {
        auto doc = FindDoc(Evaluate(P), ID);
        EXPECT_NE(doc, nullptr) << ID;
        return doc && doc->Get_Visible();
    }

    // Held for the fixture's lifetime next to templates, which is read from its root.
    std::shared_ptr<TDoc> templateDoc;
    std::shared_ptr<TDoc> project;
    IXMLRequiredDocumentTemplatesPtr templates;
};

TEST_F(RequiredDocumentEvaluationTest, ProjectKindAndWorkStateFlags)
{
    struct Case {
        bool IsNew;
        int WorkState;
        bool Expected;
    };
    // Template 10 asks only for existing buildings with works not completed.
    for (const Case c : {Case{false, 1, true}, Case{false, 0, true}, Case{false, 2, false}, Case{true, 1, false}}) {
        TProject p;
        p.IsNew = c.IsNew;
        p.WorkState = c.WorkState;
        EXPECT_EQ(Visible(p, 10), c.Expected) << c.IsNew << " " << c.WorkState;
    }
    // The last project evaluated is a new building, where document 10 is hidden, yet it still
    // carries the template's name and description.
    auto doc = FindDoc(project->Root->Get_RequiredDocuments(), 10);
    EXPECT_EQ(doc->Get_Name(), "Existant, travaux en cours");
    EXPECT_EQ(doc->Get_Description(), "Seulement deux drapeaux");
    // One document per template of the top list, in the templates' order.
    auto list = project->Root->Get_RequiredDocuments()->Get_RequiredDocument();
    // Ten top-level documents, in the templates' order from 10 to 20. Nested templates add no
    // top-level entries.
    ASSERT_EQ(list->Count(), 10);
    EXPECT_EQ(list->Get_Item(0)->Get_ID(), 10);
    EXPECT_EQ(list->Get_Item(9)->Get_ID(), 20);
}

TEST_F(RequiredDocumentEvaluationTest, VocationRangesAndEmptyLists)
{
    for (int vocation : {1, 2, 3, 4, 5, 6, 7, 8, 9, 50}) {
        TProject p;
        p.VocationNo = vocation;
        // Follows the expected list: 1, 3, and 5 through 8 with both ends included. Vocations 2,
        // 4, 9 and 50 fall outside it.
        const bool listed = vocation == 1 || vocation == 3 || (vocation >= 5 && vocation <= 8);
        EXPECT_EQ(Visible(p, 11), listed) << vocation;
        // Document 400's template has no vocation list, so it stays visible for every vocation
        // tried.
        EXPECT_TRUE(FindDoc(project->Root->Get_RequiredDocuments(), 400)->Get_Visible()) << vocation;   // no list
    }
}

TEST_F(RequiredDocumentEvaluationTest, MinimumAreaFromZonesOrFromStudy)
{
    struct Case {
        int Vocation;
        double Zone1;
        double TotalArea;
        bool Expected;
    };
    // Template 12 asks for 1000; the zones' area is Zone1 + 400, the model category and zones left out.
    const Case cases[] = {
        {12, 600, 0, true},   // equal keeps it
        {12, 599, 5000, false},   // below 50 the study's area is not read
        {12, 700, 0, true},     {50, 600, 999, false},   // from 50 up the study's area decides
        {50, 5000, 1000, true}, {50, 5000, 999.5, false},
    };
    // For example, zones of 599 + 400 = 999 fail at vocation 12 even with TotalArea 5000. At
    // vocation 50, TotalArea alone decides, so 999.5 fails and 1000 passes even though the zones
    // hold 5400.
    for (const Case& c : cases) {
        TProject p;
        p.VocationNo = c.Vocation;
        p.ZoneArea1 = c.Zone1;
        p.TotalArea = c.TotalArea;
        EXPECT_EQ(Visible(p, 12), c.Expected) << c.Vocation << " " << c.Zone1 << " " << c.TotalArea;
    }
}

TEST_F(RequiredDocumentEvaluationTest, EveryConditionOfOneTemplate)
{
    // The base project meets every condition of template 13. Each failing case then moves exactly
    // one field just outside it: vocation 21, service level 1, zones 99 + 400 = 499, savings
    // 19999.9 instead of 20000, aid 5000 where the base has 5000.5, and not from Tulvo.
    TProject base;
    base.VocationNo = 12;
    base.ServiceLevel = 3;
    base.ElecSavings = 20000;
    base.Aid = 5000.5;
    base.FromTulvo = true;
    EXPECT_TRUE(Visible(base, 13));
    EXPECT_EQ(FindDoc(project->Root->Get_RequiredDocuments(), 13)->Get_Description(), "Plans et devis");

    struct Case {
        const char* What;
        // A plain function pointer, which the captureless lambdas below convert to.
        void (*Change)(TProject&);
    };
    const Case failing[] = {
        {"vocation", [](TProject& p) { p.VocationNo = 21; }},
        {"service level", [](TProject& p) { p.ServiceLevel = 1; }},
        {"area", [](TProject& p) { p.ZoneArea1 = 99; }},
        {"savings", [](TProject& p) { p.ElecSavings = 19999.9; }},
        {"aid", [](TProject& p) { p.Aid = 5000; }},
        {"Tulvo", [](TProject& p) { p.FromTulvo = false; }},
    };
    for (const Case& c : failing) {
        // Copied from the base so that each case breaks a single condition.
        TProject p = base;
        c.Change(p);
        EXPECT_FALSE(Visible(p, 13)) << c.What;
    }
}

TEST_F(RequiredDocumentEvaluationTest, OriginRuleOfDocuments200To500)
{
    struct Case {
        bool IsNew;
        bool FromTulvo;
        bool Expected;
    };
    // Documents 200, 400 and 500 are hidden only for an existing building that came from Tulvo. A
    // new building from Tulvo and an existing one not from Tulvo both show them.
    for (const Case c : {Case{false, true, false}, Case{false, false, true}, Case{true, true, true}}) {
        TProject p;
        p.IsNew = c.IsNew;
        p.FromTulvo = c.FromTulvo;
        auto docs = Evaluate(p);
        for (int id : {200, 400, 500})
            EXPECT_EQ(FindDoc(docs, id)->Get_Visible(), c.Expected) << id << " " << c.IsNew << " " << c.FromTulvo;
        EXPECT_TRUE(FindDoc(docs, 20)->Get_Visible());   // no rule of its own
    }
}

TEST_F(RequiredDocumentEvaluationTest, OperatedSystemChangesOfDocument1700)
{
    struct Case {
        const char* What;
        bool IsNew;
        bool Operated;
        double RefPressure;
        bool ProposedHasS1;
        double ProposedNewPressure;
        double NewAirPerOccupant;
        bool Expected;
    };
    // The cases show three things. An existing building needs operated zones and either a
    // reference S1 pressure away from 0 with an S1 companion in the proposed building, a proposed
    // S2 with a pressure other than 0, or a per-occupant fresh air (9) that differs from 7.5. A
    // new construction needs no companion. Zones that are not operated hide the document.
    const Case cases[] = {
        {"existing, changed pressure, companion operated", false, true, 5, true, -1, 7.5, true},
        {"existing, changed pressure, no companion", false, true, 5, false, -1, 7.5, false},
        {"existing, default pressure", false, true, 0, true, -1, 7.5, false},
        {"new system of the proposed building", false, true, 0, true, 4, 7.5, true},
        {"new system at its default pressure", false, true, 0, true, 0, 7.5, false},
        {"new construction, no companion needed", true, true, 5, false, -1, 7.5, true},
        {"zones not operated", false, false, 5, true, -1, 7.5, false},
        {"operated zone's fresh air changed", false, true, 0, true, -1, 9, true},
    };
    for (const Case& c : cases) {
        TProject p;
        p.IsNew = c.IsNew;
        p.Operated = c.Operated;
        p.RefPressure = c.RefPressure;
        p.ProposedHasS1 = c.ProposedHasS1;
        p.ProposedNewPressure = c.ProposedNewPressure;
        p.NewAirPerOccupant = c.NewAirPerOccupant;
        EXPECT_EQ(Visible(p, 1700), c.Expected) << c.What;
    }
}

TEST_F(RequiredDocumentEvaluationTest, MeasureDocumentsFromTheCatalogue)
{
    TProject p;
    // The default project has only the model category, so document 5000 is hidden and holds no
    // documents.
    EXPECT_FALSE(Visible(p, 5000));   // no measures
    EXPECT_EQ(
        FindDoc(project->Root->Get_RequiredDocuments(), 5000)->Get_RequiredDocuments()->Get_RequiredDocument()->Count(),
        0);

    // Three catalogue measures, where measure 9 has no templates, so only u1, u2 and u3 get a
    // document each.
    p.Measures =
        Category(7, "Fenestration", Measure("u1", 7, "Fenêtres nord", true) + Measure("u2", 7, "Fenêtres sud")) +
        Category(8, "Éclairage", Measure("u3", 8, "DEL")) + Category(9, "Autre", Measure("u4", 9, "Sans"));
    auto docs = Evaluate(p);
    auto doc = FindDoc(docs, 5000);
    EXPECT_TRUE(doc->Get_Visible());
    auto perMeasure = doc->Get_RequiredDocuments();
    ASSERT_EQ(perMeasure->Get_RequiredDocument()->Count(), 3);   // measure 9 has no templates
    auto north = perMeasure->FindByUID("u1", false);
    ASSERT_NE(north, nullptr);
    // u1 sets AddCategoryName, so the category's name is appended. u2 does not, and keeps its bare
    // name.
    EXPECT_EQ(north->Get_Name(), "Fenêtres nord - Fenestration");
    EXPECT_TRUE(north->Get_Visible());
    auto northDocs = north->Get_RequiredDocuments()->Get_RequiredDocument();
    ASSERT_EQ(northDocs->Count(), 2);
    // The catalogue templates' own conditions are not applied.
    EXPECT_EQ(northDocs->Get_Item(0)->Get_ID(), 701);
    EXPECT_EQ(northDocs->Get_Item(0)->Get_Name(), "Facture");
    EXPECT_EQ(northDocs->Get_Item(0)->Get_Description(), "Facture des fenêtres");
    // The measure's UniqueID is copied down to its child documents too.
    EXPECT_EQ(northDocs->Get_Item(0)->Get_UID(), "u1");
    EXPECT_TRUE(northDocs->Get_Item(0)->Get_Visible());
    EXPECT_EQ(northDocs->Get_Item(1)->Get_ID(), 702);
    EXPECT_EQ(perMeasure->FindByUID("u2", false)->Get_Name(), "Fenêtres sud");
    auto light = perMeasure->FindByUID("u3", false);
    ASSERT_EQ(light->Get_RequiredDocuments()->Get_RequiredDocument()->Count(), 1);
    EXPECT_EQ(light->Get_RequiredDocuments()->Get_RequiredDocument()->Get_Item(0)->Get_Name(), "Plan d'éclairage");

    // The measure u2 removed: its document stays in place, hidden; the others are shown again.
    auto category =
        project->Root->Get_VocationItem()->Get_Item(0)->Get_Mesures()->Get_MesureCategoryData()->Get_Item(1);
    category->Get_Data()->Delete(2);
    templates->Evaluate(docs);
    // Evaluating the same docs again updates them in place: the count stays 3 and u2 and its child
    // are only hidden.
    ASSERT_EQ(perMeasure->Get_RequiredDocument()->Count(), 3);
    EXPECT_FALSE(perMeasure->FindByUID("u2", false)->Get_Visible());
    EXPECT_FALSE(perMeasure->FindByUID("u2", false)
                     ->Get_RequiredDocuments()
                     ->Get_RequiredDocument()
                     ->Get_Item(0)
                     ->Get_Visible());
    EXPECT_TRUE(perMeasure->FindByUID("u1", false)->Get_Visible());
    EXPECT_TRUE(doc->Get_Visible());
}

TEST_F(RequiredDocumentEvaluationTest, NestedTemplatesGiveNestedDocuments)
{
    TProject p;
    p.Measures = Category(7, "Fenestration", Measure("u1", 7, "Fenêtres nord"));
    auto docs = Evaluate(p);
    auto folder = FindDoc(docs, 20);
    ASSERT_NE(folder, nullptr);
    auto nested = folder->Get_RequiredDocuments();
    // Folder 20 holds three nested documents from its nested templates: 21 visible, 22 hidden, and
    // a nested 5000.
    ASSERT_EQ(nested->Get_RequiredDocument()->Count(), 3);
    EXPECT_TRUE(FindDoc(nested, 21)->Get_Visible());
    EXPECT_EQ(FindDoc(nested, 21)->Get_Name(), "Pièce du dossier");
    EXPECT_FALSE(FindDoc(nested, 22)->Get_Visible());
    // A nested 5000 has no catalogue to read: it keeps the conditions' visibility and gets no documents.
    auto nestedMeasures = FindDoc(nested, 5000);
    EXPECT_TRUE(nestedMeasures->Get_Visible());
    EXPECT_EQ(nestedMeasures->Get_RequiredDocuments()->Get_RequiredDocument()->Count(), 0);
}

TEST_F(RequiredDocumentEvaluationTest, ReevaluationKeepsConfirmationAndComments)
{
    // Evaluating again updates each existing document in place. The name is restored from the
    // template while Confirmed and Comments keep the user's entries, and the count stays 10.
    TProject p;
    auto docs = Evaluate(p);
    auto doc = FindDoc(docs, 10);
    ASSERT_TRUE(doc->Get_Visible());
    doc->Get_Confirmed()->Set_Value("1");
    doc->Get_Comments()->Set_Value("Reçu le 3 mai");
    doc->Set_Name("Renommé");
    // Works now completed: the document is hidden, its name restored, the user's entries kept.
    auto study = project->Root->Get_VocationItem()->Get_Item(0)->FindChildNode("Etude");
    // Written straight into the node, the same state 2 that hides document 10 in the flag cases.
    study->FindChildNode("WorkIsComplete")->SetChildValue("Value", "2");
    templates->Evaluate(docs);
    EXPECT_FALSE(doc->Get_Visible());
    EXPECT_EQ(doc->Get_Name(), "Existant, travaux en cours");
    EXPECT_EQ(doc->Get_Confirmed()->Get_Value(), "1");
    EXPECT_EQ(doc->Get_Comments()->Get_Value(), "Reçu le 3 mai");
    EXPECT_EQ(docs->Get_RequiredDocument()->Count(), 10);
}

TEST_F(RequiredDocumentEvaluationTest, DocumentsOutsideAProjectRaise)
{
    // A RequiredDocuments element bound in a document with no project around it, so Evaluate
    // raises eKALException.
    plat::XmlDocument loose;
    loose.LoadFromBytes("<RequiredDocuments/>");
    auto docs = plat::IntfCast<IXMLRequiredDocuments>(
        plat::GetDocBinding(loose, "RequiredDocuments", plat::XmlClass<TXMLRequiredDocuments>()));
    ASSERT_NE(docs, nullptr);
    EXPECT_THROW(templates->Evaluate(docs), eKALException);
    // None given and no open project.
    EXPECT_THROW(templates->Evaluate(nullptr), eKALException);
}

TEST(RequiredDocumentEvaluationServicesTest, NoneGivenWritesIntoTheOpenProject)
{
    // Opening the project through the services makes it the open project that Evaluate(nullptr)
    // writes into.
    records_test::TProjectServices services;
    auto templateDoc = std::make_shared<TDoc>(
        plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/records/required-document-templates.xml"));
    TProject p;
    auto project = std::make_shared<TDoc>(p.Xml());
    services.Open(project);
    templateDoc->Root->Get_RequiredDocumentTemplates()->Evaluate(nullptr);
    auto doc = FindDoc(project->Root->Get_RequiredDocuments(), 10);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->Get_Visible());
    // The template document received nothing.
    EXPECT_FALSE(templateDoc->Root->HasChild("RequiredDocuments"));
}

}   // namespace
