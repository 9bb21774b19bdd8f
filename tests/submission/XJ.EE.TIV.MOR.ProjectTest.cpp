// The request without a window: a new project, sites added and deleted with their totals at once, the
// support summary, and the validation status that every change of the data sets back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.TIV.MOR.Project.h"
#include "XJ.EE.XML.FileInfo.h"

namespace {

// Each test gets its own document and project, and the fixture's project starts with no site:
// three additions and one deletion leave two sites in the deletion test.
struct ProjectFixture : ::testing::Test {
    plat::XmlDocument doc;
    // Members are built in declaration order, so doc already exists when GetMOR(doc) is called
    // here.
    TXJMORProject project{GetMOR(doc)};

    // Writes only the electricity of one site's before and after buildings, and calls
    // UpdateSiteTotal after each write; the aid is left to RecalculateAid or to an added or
    // deleted site.
    void Enter(int site, double avantElec, double apresElec)
    {
        const auto c = project.Site(site)->Get_Consommation();
        c->Get_BatimentAvant()->Get_Electricite()->Set_ValueDouble(avantElec);
        project.UpdateSiteTotal(*c->Get_BatimentAvant());
        c->Get_BatimentApres()->Get_Electricite()->Set_ValueDouble(apresElec);
        project.UpdateSiteTotal(*c->Get_BatimentApres());
    }
    // Reads with -999 as the default, so a cell that was never written cannot pass an expectation
    // of 0.
    double Total(const IXMLElementCoquillePtr& cell) { return cell->ValueAsDouble(-999); }
    std::string Name(int site) { return project.Site(site)->Get_Nom()->ValueAsString(""); }
};

TEST_F(ProjectFixture, NewProjectOfEitherKind)
{
    struct Case {
        bool newConstruction;
        const char* nature;
        double number;
        TXJProjectKind kind;
    };
    // New construction must give nature number 1 and pkNewConstruction, and an existing building
    // must give 2 and pkExistingBuilding.
    for (const auto& c : std::vector<Case>{{true, "Nouveau bâtiment", 1, pkNewConstruction},
                                           {false, "Bâtiment existant", 2, pkExistingBuilding}}) {
        SCOPED_TRACE(c.nature);
        // Each case builds its own document and project, so nothing from the first case carries
        // into the second.
        plat::XmlDocument d;
        TXJMORProject p(GetMOR(d));
        p.InitNewProject(c.newConstruction);
        EXPECT_EQ(p.Projet()->Get_Nature()->ValueAsString(""), c.nature);
        EXPECT_EQ(p.Projet()->Get_Nature()->ValueAsDouble(0), c.number);
        EXPECT_EQ(p.ProjectKind(), c.kind);
        EXPECT_EQ(p.Projet()->Get_Secteur()->ValueAsString(""), "Commercial");
        EXPECT_EQ(p.Projet()->Get_Secteur()->ValueAsDouble(0), 2);
        // A new project holds exactly one site, and with one site CanDeleteSite is false.
        ASSERT_EQ(p.SiteCount(), 1);
        EXPECT_EQ(p.Site(0)->Get_Nom()->ValueAsString(""), "Site 1");
        EXPECT_FALSE(p.CanDeleteSite());
        const auto info = p.Root()->Get_FileInfo();
        // The creation version and the current version are both stamped with the running program's
        // version text.
        EXPECT_EQ(info->Get_AppVersionCreation(), ProgramVersionText());
        EXPECT_EQ(info->Get_AppVersionCourante(), ProgramVersionText());
        // A new project has never been validated, so it starts as requiring validation.
        EXPECT_TRUE(p.ValidationRequired());
        // The work dates as the pickers default them: 1 May 2013.
        for (const auto& date : {p.Projet()->Get_DateDebutTravauxPrevue(), p.Projet()->Get_DateDebutTravauxReelle(),
                                 p.Projet()->Get_DateFinTravauxPrevue()}) {
            // Each of the three work dates holds both a number and a text form, and both are
            // checked.
            EXPECT_EQ(date->ValueAsDouble(0), 41395);
            EXPECT_EQ(date->ValueAsString(""), "2013.05.01");
        }
    }
}

TEST_F(ProjectFixture, DefaultWorkDatesLeaveEnteredDatesAlone)
{
    // The real start date gets both its number and its text before the defaults are applied.
    project.Projet()->Get_DateDebutTravauxReelle()->Set_ValueDouble(45000);
    project.Projet()->Get_DateDebutTravauxReelle()->Set_Value("2023.03.15");
    project.ApplyDefaultWorkDates();
    EXPECT_EQ(project.Projet()->Get_DateDebutTravauxReelle()->ValueAsDouble(0), 45000);
    // The empty planned start still receives the default, so the defaults are applied cell by
    // cell, not all or none.
    EXPECT_EQ(project.Projet()->Get_DateDebutTravauxPrevue()->ValueAsDouble(0), 41395);
}

TEST_F(ProjectFixture, SitesAreNamedByTheCountAfterTheAddition)
{
    project.InitNewProject(false);
    // AddSite returns the new site's index. With one site already present it is 1, and the name
    // uses the count after the addition, 2.
    EXPECT_EQ(project.AddSite(), 1);
    EXPECT_EQ(Name(1), "Site 2");
    EXPECT_TRUE(project.CanDeleteSite());
    // Deleting Site 1 and adding a site names the new one Site 2 again.
    EXPECT_TRUE(project.DeleteSite(0));
    // After index 0 is deleted the count is 1, so the new site brings the count to 2 again and is
    // also named Site 2.
    EXPECT_EQ(project.AddSite(), 1);
    EXPECT_EQ(Name(0), "Site 2");
    EXPECT_EQ(Name(1), "Site 2");
    // The question numbers a site by its position plus one and shows its stored name in
    // parentheses; renaming index 0 changes only the part in parentheses.
    EXPECT_EQ(project.DeleteSiteQuestion(1), "Supprimer le Site 2 (Site 2) ?");
    project.Site(0)->Get_Nom()->Set_Value("Entrepôt Est");
    EXPECT_EQ(project.DeleteSiteQuestion(0), "Supprimer le Site 1 (Entrepôt Est) ?");
}

TEST_F(ProjectFixture, DeletingKeepsOrderAndTellsWhichSiteToShow)
{
    for (int i = 0; i < 3; ++i) project.AddSite();
    // Deleting the middle site moves Site 3 down to index 1 and keeps the others in order.
    EXPECT_TRUE(project.DeleteSite(1));
    ASSERT_EQ(project.SiteCount(), 2);
    EXPECT_EQ(Name(0), "Site 1");
    EXPECT_EQ(Name(1), "Site 3");
    EXPECT_EQ(project.SiteIndexAfterDelete(1), 1);   // the site that took its place
    EXPECT_TRUE(project.DeleteSite(1));
    EXPECT_EQ(project.SiteIndexAfterDelete(1), 0);   // the last one was deleted: the new last
    // A failed deletion changes nothing.
    const auto revision = project.DataRevision();
    // Indexes past the end and negative ones are refused with false, and the count and the data
    // revision stay as they were.
    EXPECT_FALSE(project.DeleteSite(5));
    EXPECT_FALSE(project.DeleteSite(-1));
    EXPECT_EQ(project.SiteCount(), 1);
    EXPECT_EQ(project.DataRevision(), revision);
    // The last site deleted: nothing is left to show.
    EXPECT_TRUE(project.DeleteSite(0));
    EXPECT_EQ(project.SiteIndexAfterDelete(0), -1);
}

TEST_F(ProjectFixture, TotalsFollowSitesAtOnce)
{
    project.InitNewProject(true);
    project.AddSite();
    // Each site saves 100000 - 80000 = 20000 kWh of electricity, so the two sites give 40000
    // admissible.
    Enter(0, 100000, 80000);
    Enter(1, 100000, 80000);
    project.RecalculateAid();
    EXPECT_EQ(Total(project.Projet()->Get_EconomiesAdmissibleTotal()), 40000);
    EXPECT_FALSE(project.BelowMinimum());

    // Deleting a site recomputes without waiting for a consumption change.
    EXPECT_TRUE(project.DeleteSite(0));
    // With one site left, the admissible total is 20000 and now below the minimum, so the minimum
    // lies above 20000 and at most at 40000.
    EXPECT_EQ(Total(project.Projet()->Get_EconomiesAdmissibleTotal()), 20000);
    EXPECT_EQ(Total(project.Projet()->Get_ConsommationTotaleElectriqueAvant()), 100000);
    EXPECT_TRUE(project.BelowMinimum());

    // So does adding one (an empty site adds nothing but is computed).
    project.AddSite();
    EXPECT_EQ(Total(project.Projet()->Get_EconomiesAdmissibleTotal()), 20000);
    // The new site's aid reads 0 and not the -999 default, which shows it was written.
    EXPECT_EQ(Total(project.Site(1)->Get_Consommation()->Get_AppuiFinancier()), 0);
}

TEST_F(ProjectFixture, TypingTheFourEnergiesMakesTheTotal)
{
    project.InitNewProject(false);
    const auto apres = project.Site(0)->Get_Consommation()->Get_BatimentApres();
    const std::vector<std::pair<IXMLElementCoquillePtr, double>> typed = {{apres->Get_Electricite(), 1000},
                                                                          {apres->Get_GazNaturel(), 2000},
                                                                          {apres->Get_Propane(), 3000},
                                                                          {apres->Get_Mazout(), 4000}};
    // Running expectation after each energy and its UpdateSiteTotal: 1000, 3000, 6000, 10000.
    double expected = 0;
    for (const auto& [cell, v] : typed) {
        cell->Set_ValueDouble(v);
        project.UpdateSiteTotal(*apres);
        expected += v;
        EXPECT_EQ(Total(apres->Get_Total()), expected);
    }
    EXPECT_EQ(Total(apres->Get_Total()), 10000);
}

TEST_F(ProjectFixture, SupportSummaryHasOneRowPerSite)
{
    project.InitNewProject(false);
    project.AddSite();
    project.AddSite();
    project.Site(1)->Get_Nom()->Set_Value("Usine");
    // Usine saves 50000 - 20000 = 30000 kWh of electricity.
    Enter(1, 50000, 20000);
    // The gas is written without UpdateSiteTotal. The row still shows building savings of 50000 -
    // (20000 + 40000) = -10000, so RecalculateAid counts it.
    project.Site(1)->Get_Consommation()->Get_BatimentApres()->Get_GazNaturel()->Set_ValueDouble(40000);
    project.RecalculateAid();
    const auto rows = project.SupportSummary();
    // There is one row per site, in site order, each named from the site's name cell; the empty
    // Site 1 gives 0 admissible.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Site, "Site 1");
    EXPECT_EQ(rows[0].EconomiesAdmissibles, 0);
    EXPECT_EQ(rows[1].Site, "Usine");
    EXPECT_EQ(rows[1].EconomiesElectrique, 30000);
    EXPECT_EQ(rows[1].EconomiesBatiment, -10000);
    // Negative building savings leave nothing admissible, even with positive electricity savings.
    EXPECT_EQ(rows[1].EconomiesAdmissibles, 0);
    EXPECT_EQ(rows[2].Site, "Site 3");
}

TEST_F(ProjectFixture, EveryChangeSetsTheStatusBackToValidationRequired)
{
    project.InitNewProject(false);
    Enter(0, 100000, 50000);
    project.RecalculateAid();
    int told = 0;
    // The listener receives the project that changed. The returned handle is what
    // RemoveValidationListener takes at the end.
    const int handle = project.AddValidationListener([&](const TXJMORProject& p) {
        ++told;
        EXPECT_EQ(&p, &project);
    });

    struct Change {
        const char* name;
        std::function<void()> run;
    };
    // The changes run in this order on one project, so the site that is added is the one then
    // deleted, and the project ends with its single site.
    const std::vector<Change> changes = {
        {"a field written by the window", [&] { project.DataChanged(); }},
        {"a consumption", [&] { Enter(0, 100000, 40000); }},
        {"the aid recomputed", [&] { project.RecalculateAid(); }},
        {"a site added", [&] { project.AddSite(); }},
        {"a site deleted", [&] { project.DeleteSite(project.SiteCount() - 1); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        // Each change starts from a run with no errors and no warnings, which allows a submission.
        project.SetValidationResult(0, 0);
        EXPECT_TRUE(project.IsValidatedForSubmission());
        EXPECT_FALSE(project.ValidationRequired());
        const int before = told;
        change.run();
        EXPECT_TRUE(project.ValidationRequired());
        // A reset sets both counts to -1, which is distinct from a run that found 0.
        EXPECT_EQ(project.ValidationErrors(), -1);
        EXPECT_EQ(project.ValidationWarnings(), -1);
        EXPECT_FALSE(project.IsValidatedForSubmission());
        // The check compares with the count taken before the change, so a change that notifies
        // more than once still passes.
        EXPECT_GT(told, before);
    }

    // A run with findings is recorded but does not allow a submission.
    project.SetValidationResult(2, 0);
    EXPECT_FALSE(project.ValidationRequired());
    EXPECT_FALSE(project.IsValidatedForSubmission());

    // After removal, DataChanged no longer reaches the lambda, so told stays put.
    project.RemoveValidationListener(handle);
    const int before = told;
    project.DataChanged();
    EXPECT_EQ(told, before);
    EXPECT_STREQ(MORValidationRequiredText, "Validation requise.");
}

TEST_F(ProjectFixture, ClosedDocumentRaisesInsteadOfCrashing)
{
    project.InitNewProject(false);
    // Clearing the document under the project makes later reads throw plat::EXmlError, both a
    // count and a recomputation.
    doc.Clear();
    EXPECT_THROW(project.SiteCount(), plat::EXmlError);
    EXPECT_THROW(project.RecalculateAid(), plat::EXmlError);
}

TEST(NormalizeFileNumber, CompletesTheSecondGroupToFiveDigits)
{
    // Trailing underscores are dropped and the part after the dash is left-padded with zeros to
    // five digits, so 12___ becomes 00012; five or more digits stay as they are.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ABC1-1234", "ABC1-01234"},  {"ABC1-12345", "ABC1-12345"},   {"ABC1-1234_", "ABC1-01234"},
        {"ABCD-12___", "ABCD-00012"}, {"ABC1-123456", "ABC1-123456"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(NormalizeFileNumber(in), out) << in;
}

}   // namespace
