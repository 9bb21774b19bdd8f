// The checks for submission: the field patterns, the tree of findings, the counts and the status texts, and
// the status going back to "Validation requise." after any change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.UIServices.h"
#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.TIV.MOR.Project.h"
#include "XJ.EE.TIV.MOR.Validation.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.XML.TIV.MOR.h"

namespace {

// ---------------------------------------------------------------------------------------------------------
// Test data: a request of one or more sites, complete unless a test spoils it.

struct SiteData {
    // The defaults form a site that passes every check.
    std::string Nom = "Site 1";
    std::string Adresse = "12 rue Principale";
    std::string Ville = "Montréal";
    std::string CodePostal = "H2X 1Y4";
    double Superficie = 5000;
    double ElecAvant = 100000;   // kWh; the same fuels before and after
    // 100000 − 60000 = 40000 kWh saved, above the 25000 kWh minimum.
    double ElecApres = 60000;
};

// The project is built on an XmlDocument in memory; nothing is written to disk.
class ValidationTest : public ::testing::Test {
protected:
    plat::XmlDocument doc;
    // Members are initialized in declaration order, so doc exists before GetMOR(doc) runs.
    TXJMORProject project{GetMOR(doc)};
    TXJValidationTree tree;

    // Starts from a document with no sites and appends one site per entry, so site indices follow
    // the order of the vector; the aid is recalculated once, after all sites are set.
    void Build(const std::vector<SiteData>& sites, const std::string& noDossier = "ABC1-12345")
    {
        project.Projet()->Get_SiteMain()->Get_NoDossier()->Set_Value(noDossier);
        for (const auto& s : sites) {
            const auto site = project.Site(project.AddSite());
            site->Get_Nom()->Set_Value(s.Nom);
            site->Get_Lieu()->Get_Adresse1()->Set_Value(s.Adresse);
            site->Get_Lieu()->Get_Ville()->Set_Value(s.Ville);
            site->Get_Lieu()->Get_CodePostal()->Set_Value(s.CodePostal);
            site->Get_Superficie()->Set_ValueDouble(s.Superficie);
            const auto c = site->Get_Consommation();
            c->Get_BatimentAvant()->Get_Electricite()->Set_ValueDouble(s.ElecAvant);
            c->Get_BatimentApres()->Get_Electricite()->Set_ValueDouble(s.ElecApres);
        }
        project.RecalculateAid();
    }
    // Each call rebuilds the tree; ARunStartsFromAnEmptyTree shows that repeated runs do not add
    // up.
    void Validate() { BuildValidationTree(project, tree); }
    TXJValidationStatus Status() { return ValidationStatusOf(project); }

    // The tree as indented lines "caption [image]", in flat order.
    std::vector<std::string> Shape() const
    {
        // Two spaces per level; for example, a level-2 node "Site 2" with image 3 gives "    Site
        // 2 [3]".
        std::vector<std::string> out;
        for (auto* n : tree.FlatNodes())
            out.push_back(std::string(std::size_t(2 * n->Level()), ' ') + n->Caption() + " [" +
                          std::to_string(n->ImageIndex) + "]");
        return out;
    }
};

// ---------------------------------------------------------------------------------------------------------

TEST(FieldMatchesPattern, PatternsLengthsAndTypes)
{
    struct Case {
        std::string text;
        int type;
        bool expected;
    };
    // Type 0 accepts any text, even an empty one.
    const std::vector<Case> cases = {
        {"", 0, true},
        {"n'importe quoi", 0, true},
        // Postal code: letter digit letter, a blank, digit letter digit; case counts; the match may lie inside.
        {"H2X 1Y4", 1, true},
        {"  H2X 1Y4  ", 1, true},
        {"H2X1Y4", 1, false},
        {"h2x 1y4", 1, false},
        {"H2X 1Y", 1, false},
        {"zH2X 1Y4z", 1, true},
        {"H2X\t1Y4", 1, true},
        {"H2X\u00A01Y4", 1, false},   // a no-break space is not a blank for the check
        // File number: three letters, a letter, digit or comma, "-", five digits.
        {"ABC1-12345", 9, true},
        {"ABCD-12345", 9, true},
        {"ABC,-12345", 9, true},
        {"abc1-12345", 9, false},
        {"ABC1-1234", 9, false},
        {"ABC1-1234_", 9, false},
        {"XABC1-12345Y", 9, true},
        {" ABC1-12345 ", 9, true},
        // Exact lengths in characters, after trimming.
        {"1234567890123", 2, true},
        {"123456789012", 2, false},
        {"éééééééééé", 3, true},
        {" 0123456789 ", 3, true},
        {"012345678", 3, false},
        {"1234567", 5, true},
        {"12345678", 5, false},
        {"12345678", 6, true},
        {"1234567", 6, false},
        // E-mail.
        {"nom@domaine.ca", 8, true},
        {"@domaine.ca", 8, false},
        {"nom@domaine", 8, false},
    };
    // The failure message shows the text and the type of the case that failed.
    for (const auto& c : cases)
        EXPECT_EQ(FieldMatchesPattern(c.text, c.type), c.expected) << "\"" << c.text << "\" type " << c.type;

    // Types not handled by the check throw plat::Exception; if the call returns instead,
    // ADD_FAILURE records the type.
    for (int type : {4, 7, 10, -1}) {
        try {
            FieldMatchesPattern("ABC1-12345", type);
            ADD_FAILURE() << "type " << type;
        } catch (const plat::Exception& e) {
            EXPECT_EQ(e.Message(), "Type de validation champ spéciaux invalide.");
        }
    }
}

TEST(ValidationStatusFor, TextsImagesAndTheSubmissionAction)
{
    struct Case {
        bool submission;
        int errors, warnings;
        std::string text;
        int image;
        bool enabled;
    };
    // A count of -1 means not yet validated; any warning disables the submission even with no
    // errors; "Projet valide. " keeps its trailing blank when there are no warnings; a submission
    // file ignores the counts.
    const std::vector<Case> cases = {
        {false, -1, -1, "Validation requise.", 2, false},
        {false, 0, 0, "Projet valide. ", 0, true},
        {false, 0, 1, "Projet valide. 1 avertissement", 0, false},
        {false, 0, 3, "Projet valide. 3 avertissements", 0, false},
        {false, 1, 0, "Projet non valide. 1 erreur", 3, false},
        {false, 3, 0, "Projet non valide. 3 erreurs", 3, false},
        {false, 2, 1, "Projet non valide. 2 erreurs et 1 avertissement", 3, false},
        {false, 1, 2, "Projet non valide. 1 erreur et 2 avertissements", 3, false},
        {true, 0, 0, "Fichier soumission.", 0, false},
        {true, -1, -1, "Fichier soumission.", 0, false},
        {true, 2, 0, "Fichier soumission.", 0, false},
    };
    for (const auto& c : cases) {
        const auto st = ValidationStatusFor(c.submission, c.errors, c.warnings);
        EXPECT_EQ(st.Text, c.text) << c.errors << "/" << c.warnings;
        EXPECT_EQ(st.ImageIndex, c.image) << c.text;
        EXPECT_EQ(st.CanPrepareSubmission, c.enabled) << c.text;
    }
}

TEST(ValidationObjectPointer, ImageOfEachLevelByNodeType)
{
    struct Case {
        TXJValidationObjectPointerType type;
        TXJValidationGroup group;
        std::vector<int> images;   // for vslOk .. vslError
    };
    // The loop indexes images by the level's value, so the six entries line up with the levels
    // from vslOk to vslError.
    const std::vector<Case> cases = {
        {voptControl, vgUndefined, {0, 1, 3, 3, 3, 3}},        {voptGroup, vgRequiredField, {0, 1, 1, 1, 2, 3}},
        {voptGroup, vgRequiredDoc, {5, 5, 5, 5, 4, 4}},        {voptMesure, vgUndefined, {0, 1, 1, 3, 2, 3}},
        {voptDocumentRequis, vgUndefined, {4, 4, 5, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        TXJValidationTree t;
        auto obj = std::make_unique<TXJValidationObjectPointer>();
        obj->TypeOf = c.type;
        obj->SetGroupType(c.group);
        // The tree takes ownership of the object; the returned node is used to watch its image
        // follow the level.
        auto* node = t.Add(nullptr, "Noeud", std::move(obj));
        for (int level = vslOk; level <= vslError; ++level) {
            // Setting the level on the object updates the image of the node that holds it.
            node->Data()->SetStateLevel(TXJValidationStateLevel(level));
            EXPECT_EQ(node->ImageIndex, c.images[std::size_t(level)]) << int(c.type) << " level " << level;
            // The selected image always follows the normal image.
            EXPECT_EQ(node->SelectedIndex, node->ImageIndex);
            EXPECT_EQ(node->Data()->StateLevel(), level);
        }
    }

    // A prevalidation node captioned "Mesures" is a measure node; another shows its item's own status.
    TXJValidationTree t;
    auto mesures = std::make_unique<TXJValidationObjectPointer>();
    mesures->TypeOf = voptPreValidation;
    auto* m = t.Add(nullptr, "Mesures", std::move(mesures));
    // For a "Mesures" node, vslErrorOverride gives image 3.
    m->Data()->SetStateLevel(vslErrorOverride);
    EXPECT_EQ(m->ImageIndex, 3);
    auto item = std::make_unique<TXJValidationObjectPointer>();
    item->TypeOf = voptPreValidation;
    // For any other prevalidation node, its PrevalItemImage (2) is used whatever the level.
    item->PrevalItemImage = 2;
    auto* p = t.Add(m, "Critère", std::move(item));
    p->Data()->SetStateLevel(vslError);
    EXPECT_EQ(p->ImageIndex, 2);

    // A default-constructed object has type voptUndefined, and SetStateLevel on it throws "Type
    // inconnu !".
    TXJValidationObjectPointer undefined;
    try {
        undefined.SetStateLevel(vslError);
        ADD_FAILURE();
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "Type inconnu !");
    }
    // Create's defaults.
    EXPECT_EQ(undefined.StateLevel(), vslOk);
    EXPECT_EQ(undefined.GroupType(), vgUndefined);
    EXPECT_EQ(undefined.Building, bkReference);
    EXPECT_EQ(undefined.ItemIdx, -1);
    EXPECT_EQ(undefined.Display(), voptUndefined);
}

// Two complete sites: before Validate the status asks for validation and the submission is
// disabled.
TEST_F(ValidationTest, CompleteProjectLeavesAnEmptyTreeAndEnablesTheSubmission)
{
    Build({SiteData{}, SiteData{"Site 2"}});
    EXPECT_TRUE(project.ValidationRequired());
    EXPECT_EQ(Status().Text, "Validation requise.");
    EXPECT_FALSE(Status().CanPrepareSubmission);

    Validate();
    // With no findings, not even the group nodes are created.
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(project.ValidationErrors(), 0);
    EXPECT_EQ(project.ValidationWarnings(), 0);
    EXPECT_EQ(Status().Text, "Projet valide. ");
    EXPECT_EQ(Status().ImageIndex, 0);
    EXPECT_TRUE(Status().CanPrepareSubmission);
}

TEST_F(ValidationTest, IncompleteProjectListsOnlyItsFindings)
{
    // The second site has an empty address, a postal code without the blank and a surface of 0;
    // the lowercase file number fails type 9, while "Québec" passes.
    SiteData second{"Site 2", "", "Québec", "H2X1Y4", 0};
    Build({SiteData{}, second}, "abc1-12345");
    Validate();

    const std::vector<std::string> expected = {
        "Données obligatoires [3]", "  Numéro de dossier [3]",     "  Sites [3]", "    Site 2 [3]", "      Adresse [3]",
        "      Code postal [3]",    "      Superficie totale [3]",
    };
    EXPECT_EQ(Shape(), expected);
    // The error count covers only the four control nodes; the group and site nodes are not
    // counted, and Site 1 gets no node.
    EXPECT_EQ(project.ValidationErrors(), 4);
    EXPECT_EQ(project.ValidationWarnings(), 0);
    EXPECT_EQ(Status().Text, "Projet non valide. 4 erreurs");
    EXPECT_EQ(Status().ImageIndex, 3);
    EXPECT_FALSE(Status().CanPrepareSubmission);

    // The raised levels, the fields and the site of each finding.
    auto* groupe = tree.FindPath({"Données obligatoires"});
    ASSERT_NE(groupe, nullptr);
    EXPECT_EQ(groupe->Data()->TypeOf, voptGroup);
    EXPECT_EQ(groupe->Data()->GroupType(), vgRequiredField);
    EXPECT_EQ(groupe->Data()->StateLevel(), vslError);
    struct Finding {
        std::vector<std::string> path;
        std::string ctrl;
        int site;
    };
    // ItemIdx is -1 for the project-level file number and the zero-based site index (1 for Site 2)
    // for site fields; Ctrl names the window control to focus.
    const std::vector<Finding> findings = {
        {{"Données obligatoires", "Numéro de dossier"}, "edMultiSiteNumeroDossier", -1},
        {{"Données obligatoires", "Sites", "Site 2", "Adresse"}, "edMultiSiteLieuxAdresse1", 1},
        {{"Données obligatoires", "Sites", "Site 2", "Code postal"}, "meMultiSiteLieuxCodePostal", 1},
        {{"Données obligatoires", "Sites", "Site 2", "Superficie totale"}, "edMultiSiteTotalArea", 1},
    };
    for (const auto& f : findings) {
        auto* n = tree.FindPath(f.path);
        ASSERT_NE(n, nullptr) << f.ctrl;
        EXPECT_EQ(n->Data()->TypeOf, voptControl);
        EXPECT_EQ(n->Data()->StateLevel(), vslError);
        EXPECT_EQ(n->Data()->Ctrl, f.ctrl);
        EXPECT_EQ(n->Data()->ItemIdx, f.site);
    }

    // A double-click on a finding leads to its field and asks for a new validation; on a site node, to no field.
    EXPECT_EQ(ValidationNodeActivated(tree.FindPath({"Données obligatoires", "Sites", "Site 2"}), project), "");
    // Activating a node that is not a finding leaves the status as it was.
    EXPECT_EQ(Status().Text, "Projet non valide. 4 erreurs");
    EXPECT_EQ(
        ValidationNodeActivated(tree.FindPath({"Données obligatoires", "Sites", "Site 2", "Code postal"}), project),
        "meMultiSiteLieuxCodePostal");
    EXPECT_EQ(Status().Text, "Validation requise.");
    EXPECT_EQ(Status().ImageIndex, 2);
}

TEST_F(ValidationTest, EmptyNamesAndCellsAreFindings)
{
    // A site without any data: its node has no caption and every check of it fails.
    Build({SiteData{}});
    // The added site gets only a blank name, so its name counts as empty for the check while the
    // caption keeps the three blanks.
    project.AddSite();
    project.Site(1)->Get_Nom()->Set_Value("   ");
    Validate();
    const std::vector<std::string> expected = {
        "Données obligatoires [3]",
        "  Sites [3]",
        std::string(4, ' ') + "   " + " [3]",   // the node is captioned with the name as it is
        "      Titre du projet [3]",
        "      Adresse [3]",
        "      Ville [3]",
        "      Code postal [3]",
        "      Superficie totale [3]",
    };
    EXPECT_EQ(Shape(), expected);
    // Five findings: the name, address, city, postal code and surface of the second site.
    EXPECT_EQ(Status().Text, "Projet non valide. 5 erreurs");
}

TEST_F(ValidationTest, BelowTheMinimumIsARequiredCondition)
{
    // 100000 − 75001 = 24999 kWh, one below the minimum.
    Build({SiteData{"Site 1", "1 rue A", "Laval", "H7N 1A1", 1000, 100000, 75001}});   // 24,999 kWh
    ASSERT_EQ(project.Projet()->Get_EconomiesAdmissibleTotal()->ValueAsDouble(0), 24999);
    Validate();
    const std::vector<std::string> expected = {
        "Conditions obligatoires [3]",
        "  Le projet n'atteint pas le seuil minimum d'économie d'énergie. [3]",
    };
    EXPECT_EQ(Shape(), expected);
    // The single finding points to control "lcIncentive", under a group of type
    // vgRequiredConditions.
    auto* finding = tree.Item(0)->Item(0);
    EXPECT_EQ(finding->Data()->Ctrl, "lcIncentive");
    EXPECT_EQ(tree.Item(0)->Data()->GroupType(), vgRequiredConditions);
    EXPECT_EQ(Status().Text, "Projet non valide. 1 erreur");
    EXPECT_EQ(Status().ImageIndex, 3);

    // 25,000 kWh reach the minimum: the group is gone.
    project.Site(0)->Get_Consommation()->Get_BatimentApres()->Get_Electricite()->Set_ValueDouble(75000);
    project.RecalculateAid();
    Validate();
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(Status().Text, "Projet valide. ");
}

TEST_F(ValidationTest, HeldKeysSkipNothing)
{
    plat::ScriptedUI ui;
    // Shift and Ctrl are reported as held during the run, yet the empty address is still found.
    ui.ShiftDown = true;
    ui.CtrlDown = true;
    plat::SetUI(&ui);
    Build({SiteData{"Site 1", "", "Laval", "H7N 1A1", 1000}});
    Validate();
    // Reset before the checks because ui is local and would leave a dangling pointer after the
    // test.
    plat::SetUI(nullptr);
    EXPECT_EQ(project.ValidationErrors(), 1);
    EXPECT_EQ(Status().Text, "Projet non valide. 1 erreur");
    EXPECT_FALSE(Status().CanPrepareSubmission);
    EXPECT_NE(tree.FindPath({"Données obligatoires", "Sites", "Site 1", "Adresse"}), nullptr);
}

TEST_F(ValidationTest, AnyChangeAfterAValidationAsksForANewOne)
{
    Build({SiteData{}, SiteData{"Site 2"}});
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up over the loop, and each must leave the project valid for the next
    // Validate: deleting Site 2 leaves one complete site, and adding the empty site comes last
    // because a validation after it would fail.
    const std::vector<Change> changes = {
        {"a field the window reports",
         [&] {
             project.Site(0)->Get_Lieu()->Get_Ville()->Set_Value("Laval");
             project.DataChanged();
         }},
        {"a consumption",
         [&] {
             auto b = project.Site(0)->Get_Consommation()->Get_BatimentApres();
             // 100000 − 50000 still saves 50000 kWh, so only the "changed" state matters here, not
             // a new finding.
             b->Get_Electricite()->Set_ValueDouble(50000);
             project.UpdateSiteTotal(*b);
         }},
        {"the data rule", [&] { project.RecalculateAid(); }},
        {"a site deleted", [&] { project.DeleteSite(project.SiteCount() - 1); }},
        {"a site added", [&] { project.AddSite(); }},
    };
    for (const auto& c : changes) {
        Validate();
        ASSERT_TRUE(Status().CanPrepareSubmission) << c.what;
        c.apply();
        EXPECT_EQ(Status().Text, "Validation requise.") << c.what;
        EXPECT_EQ(Status().ImageIndex, 2) << c.what;
        EXPECT_FALSE(Status().CanPrepareSubmission) << c.what;
    }
}

TEST_F(ValidationTest, AnOpenSubmissionFileReadsAsSuch)
{
    Build({SiteData{}});
    Validate();
    // Flagging the header is enough: the status reads as a submission file whatever the tree
    // holds.
    project.Root()->Get_FileInfo()->Set_Valide(true);
    EXPECT_EQ(Status().Text, "Fichier soumission.");
    EXPECT_EQ(Status().ImageIndex, 0);
    EXPECT_FALSE(Status().CanPrepareSubmission);
}

TEST_F(ValidationTest, ARunStartsFromAnEmptyTree)
{
    Build({SiteData{"Site 1", ""}});
    Validate();
    Validate();
    // Two runs give the same four lines (group, "Sites", "Site 1", "Adresse") and one error, not
    // double that.
    EXPECT_EQ(Shape().size(), 4u);
    EXPECT_EQ(project.ValidationErrors(), 1);
    // Clear empties the tree at every depth, so both counts are 0.
    tree.Clear();
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.AbsoluteCount(), 0);
}

}   // namespace
