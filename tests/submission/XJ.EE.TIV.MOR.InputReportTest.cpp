// The input report page: the whole page of a small project against a page written by hand from the report's
// description, and the cases around it (no site, existing building, separators, what reading creates).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.TIV.MOR.InputReport.h"
#include "XJ.EE.TIV.MOR.Project.h"
#include "XJ.EE.XML.TIV.MOR.h"

namespace {

// Consumption of one building. AddSite writes each field to its own element: e to Electricite, g
// to GazNaturel, p to Propane and m to Mazout.
struct Building {
    double e, g, p, m;
};

// Starts from the invariant settings and sets only the thousands separator; the decimal separator
// is always a comma.
plat::TFormatSettings Settings(const std::string& thousands)
{
    auto fs = plat::TFormatSettings::Invariant();
    fs.ThousandSeparator = thousands;
    fs.DecimalSeparator = ",";
    return fs;
}

class InputReportTest : public ::testing::Test {
protected:
    plat::XmlDocument doc;
    // project is built over doc, and members are initialised in declaration order, so doc must
    // stay declared before it.
    TXJMORProject project{GetMOR(doc)};
    plat::TStringList lines;

    // Sets both the text and the number of the Nature element (1 new, 2 existing), so the report
    // may take its label from either.
    void SetKind(bool newConstruction)
    {
        auto nature = project.Projet()->Get_Nature();
        nature->Set_Value(newConstruction ? "Nouveau bâtiment" : "Bâtiment existant");
        nature->Set_ValueDouble(newConstruction ? 1 : 2);
    }
    void AddSite(const std::string& nom, const std::string& adresse, const std::string& ville, const std::string& cp,
                 double area, Building avant, Building apres)
    {
        const auto site = project.Site(project.AddSite());
        site->Get_Nom()->Set_Value(nom);
        site->Get_Lieu()->Get_Adresse1()->Set_Value(adresse);
        // Adresse2 gets a value so that the page is produced with a second address line present.
        site->Get_Lieu()->Get_Adresse2()->Set_Value("jamais montrée");
        site->Get_Lieu()->Get_Ville()->Set_Value(ville);
        site->Get_Lieu()->Get_CodePostal()->Set_Value(cp);
        site->Get_Superficie()->Set_ValueDouble(area);
        const auto c = site->Get_Consommation();
        // Each pair sends one Building to its element: avant to the building before, apres to the
        // building after.
        for (auto [b, v] : {std::pair{c->Get_BatimentAvant(), avant}, std::pair{c->Get_BatimentApres(), apres}}) {
            b->Get_Electricite()->Set_ValueDouble(v.e);
            b->Get_GazNaturel()->Set_ValueDouble(v.g);
            b->Get_Propane()->Set_ValueDouble(v.p);
            b->Get_Mazout()->Set_ValueDouble(v.m);
        }
    }
    // The fixture project of the golden page.
    void SmallProject()
    {
        SetKind(true);
        // The title and the first site hold &, quotes and angle brackets, so the golden page fixes
        // how such text is written into the HTML.
        project.Projet()->Get_Titre()->Set_Value("Essai & \"démo\"");
        project.Projet()->Get_SiteMain()->Get_NoDossier()->Set_Value("ABC1-12345");
        project.Projet()->Get_DateDebutTravauxPrevue()->Set_Value("2024.05.01");
        project.Projet()->Get_DateDebutTravauxReelle()->Set_Value("2024.06.03");
        project.Projet()->Get_DateFinTravauxPrevue()->Set_Value("2025.01.31");
        AddSite("Tour <A&B>", "1 rue \"Nord\"", "Laval", "H7N 1A1", 500, {100000, 2000, 300, 40},
                {60000, 1500, 300, 40});
        AddSite("Entrepôt", "5 boul. Est", "Québec", "G1K 3A9", 12000.4, {50000, 10000, 0, 0}, {55000, 0, 0, 0});
        // Called after both sites are in, so the aid figures cover both.
        project.RecalculateAid();
    }
    std::vector<std::string> Lines() const { return lines.ToVector(); }
    // Returns the first index at or after from whose line equals line exactly, or -1 when there is
    // none.
    int IndexOf(const std::string& line, int from = 0) const
    {
        for (int i = from; i < lines.Count(); ++i)
            if (lines[i] == line) return i;
        return -1;
    }
};

TEST_F(InputReportTest, SmallProjectMatchesTheGoldenPage)
{
    SmallProject();
    BuildInputReport(*project.Projet(), lines, Settings(" "));

    plat::TStringList golden;
    golden.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/submission/InputReport.golden.test.html");
    const auto got = Lines();
    const auto want = golden.ToVector();
    // Lines are compared one by one first, so a failure names the first differing line (1-based).
    // The counts come next, so extra or missing lines at the end still fail.
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) ASSERT_EQ(got[i], want[i]) << "line " << i + 1;
    ASSERT_EQ(got.size(), want.size());
    // The viewer joins the lines with CR LF.
    EXPECT_EQ(lines.Text(), golden.Text());
    // Text() ends with CR LF after the last line, which Lines() does not show.
    EXPECT_TRUE(plat::EndsStr("</html>\r\n", lines.Text()));
}

TEST_F(InputReportTest, StyleSheetIsNinetyFiveLines)
{
    AddReportStyleSheet(lines);
    // The first two lines open the style element and an HTML comment, and the last two close them.
    ASSERT_EQ(lines.Count(), 95);
    EXPECT_EQ(lines[0], "<style id=\"MOR_styles\">");
    EXPECT_EQ(lines[1], "<!--");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[93], "-->");
    EXPECT_EQ(lines[94], "</style>");
}

TEST_F(InputReportTest, ProjectWithoutSites)
{
    SetKind(false);
    BuildInputReport(*project.Projet(), lines, Settings(","));

    // Table 2 keeps only its heading row.
    const int heading = IndexOf("  <td colspan=\"6\" >Liste des sites</td>");
    ASSERT_GT(heading, 0);
    EXPECT_EQ(lines[heading + 1], "</tr>");
    EXPECT_EQ(lines[heading + 2], "</table>");
    EXPECT_EQ(IndexOf("<tr class=\"GrilleEnteteSousTitre\">"), -1);
    // Table 3: headings, a TOTAL row of zeros and the summary.
    const int total = IndexOf("  <td class=\"GrilleDetailCaption\">TOTAL</td>");
    ASSERT_GT(total, heading);
    EXPECT_EQ(lines[total - 2], "</tr>");
    // The cell three lines before TOTAL is the last heading of the header row.
    EXPECT_EQ(lines[total - 3],
              "  <td class=\"GrilleDetailCaptionCentre\">Économies<br/>d'énergie<br/>admissibles<br/>(kWh)</td>");
    // The three cells right after TOTAL each hold 0.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(lines[total + k], "  <td class=\"GrilleDetailCaptionDroite\">0</td>");
    EXPECT_GT(IndexOf("  <td colspan=\"4\" class=\"GrilleEnteteSousTitre\">Sommaire de la demande d'appui</td>"),
              total);
    EXPECT_EQ(lines[lines.Count() - 1], "</html>");
    // The head, with the empty title.
    EXPECT_EQ(lines[2], "<title>Rapport de saisie : </title>");
    EXPECT_EQ(lines[3], "<style id=\"MOR_styles\">");
    EXPECT_EQ(lines[97], "</style>");
    EXPECT_EQ(lines[98], "</head>");
    EXPECT_EQ(lines[99], "<body>");
}

TEST_F(InputReportTest, BeforeRowLabelFollowsTheKindOfProject)
{
    for (bool newConstruction : {true, false}) {
        lines.Clear();
        SetKind(newConstruction);
        // The site is added on the first pass and kept for the second; only lines is cleared
        // between passes.
        if (project.SiteCount() == 0) AddSite("S", "a", "v", "H2X 1Y4", 1, {1, 0, 0, 0}, {0, 0, 0, 0});
        BuildInputReport(*project.Projet(), lines, Settings(","));
        const std::string label = newConstruction ? "Bâtiment de référence" : "Bâtiment existant";
        EXPECT_GT(IndexOf("  <td colspan=\"1\"  class=\"GrilleDetailCaption\">" + label + "</td>"), 0) << label;
        EXPECT_GT(IndexOf("  <td colspan=\"1\">" +
                          std::string(newConstruction ? "Nouveau bâtiment" : "Bâtiment existant") + "</td>"),
                  0);
    }
}

TEST_F(InputReportTest, NumbersFollowTheGivenRecord)
{
    SetKind(true);
    AddSite("S", "a", "v", "H2X 1Y4", 1234567.5, {1234.5, 0, 0, 0}, {-2500.5, 0, 0, 0});
    project.RecalculateAid();
    struct Case {
        std::string thousands;
        std::string area, before, after;
    };
    // 1234.5 rounds to 1235 and -2500.5 to -2501, away from zero, and with an empty separator the
    // digits run together. The escaped literals are split because a \x escape takes every hex
    // digit that follows it, so "\xA0234" would read as one escape.
    const std::vector<Case> cases = {
        {",", "1,234,568pi² / 114,695m²", "1,235", "-2,501"},
        {"\xC2\xA0",
         "1\xC2\xA0"
         "234\xC2\xA0"
         "568pi² / 114\xC2\xA0"
         "695m²",
         "1\xC2\xA0"
         "235",
         "-2\xC2\xA0"
         "501"},
        {"", "1234568pi² / 114695m²", "1235", "-2501"},
    };
    for (const auto& c : cases) {
        lines.Clear();
        BuildInputReport(*project.Projet(), lines, Settings(c.thousands));
        EXPECT_GT(IndexOf("  <td colspan=\"5\">" + c.area + "</td>"), 0) << c.area;
        EXPECT_GT(IndexOf("  <td colspan=\"1\"  class=\"GrilleDetail\">" + c.before + "</td>"), 0) << c.before;
        // The after row's cell has two spaces before colspan, while the before row's has two after
        // it, so each search must match that spacing exactly.
        EXPECT_GT(IndexOf("  <td  colspan=\"1\" class=\"GrilleDetail\">" + c.after + "</td>"), 0) << c.after;
    }
}

TEST_F(InputReportTest, ReadingCreatesMissingElementsEmptyAndChangesNothingElse)
{
    SmallProject();
    // Titre is removed before the bytes are taken, so the saved copy lacks it.
    project.Projet()->RemoveChildNamed("Titre");
    const auto before = doc.SaveToBytes();
    BuildInputReport(*project.Projet(), lines, Settings(","));
    EXPECT_EQ(lines[2], "<title>Rapport de saisie : </title>");
    // Building the report created Titre again, and removing it once more must give back the exact
    // bytes.
    EXPECT_TRUE(project.Projet()->HasChild("Titre"));
    // Nothing else moved: the only difference is the new empty "Titre".
    project.Projet()->RemoveChildNamed("Titre");
    EXPECT_EQ(doc.SaveToBytes(), before);
}

}   // namespace
