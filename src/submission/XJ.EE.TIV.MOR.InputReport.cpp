/*
 * Builds the "Rapport de saisie" HTML page from a project element into a string list, one entry
 * per line. TReportWriter appends to the caller's list and handles the two kinds of cell value:
 * escaped text and rounded, grouped numbers. AddReportStyleSheet writes the style block through
 * AddRule straight into the same list, so the page keeps the order of the calls. BuildInputReport
 * writes the head, the project table, one block per site, then the savings table with its TOTAL
 * row and the project-level summary.
 */
#include "XJ.EE.TIV.MOR.InputReport.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "XJ.EE.XML.Basics.interfaces.h"
#include "XJ.EE.XML.TIV.MOR.h"
#include "XJ.typesunit.h"

namespace {

// Square metres per square foot.
constexpr double SquareMetresPerSquareFoot = 0.09290304;

// Holds only references to the caller's list and format settings, so both must outlive the writer;
// every call appends at the end of that list.
class TReportWriter {
public:
    TReportWriter(plat::TStringList& lines, const plat::TFormatSettings& fs) : FLines(lines), FSettings(fs) {}

    // Each string is appended as its own line, in the order given.
    void Add(std::initializer_list<const char*> lines)
    {
        for (const char* l : lines) FLines.Add(l);
    }
    void Add(const std::string& line) { FLines.Add(line); }

    // Reads the element as a string with an empty default, then passes it through plat::HtmlEscape
    // before it is placed in markup.
    static std::string Text(IXMLElementCoquille& cell) { return plat::HtmlEscape(cell.ValueAsString(std::string())); }
    // The "#,##0" pattern writes no decimals and groups thousands with the separator of FSettings;
    // for example, 1234.6 gives "1,235" with a comma separator.
    std::string Number(double v) const { return plat::FormatFloat("#,##0", v, FSettings); }
    // The element is read with a default of 0, so a missing value prints "0".
    std::string Number(IXMLElementCoquille& cell) const { return Number(cell.ValueAsDouble(0)); }

    // The spacer spans two columns, which fits only the two-column project-information table where
    // it is used.
    void Spacer2() { Add({"<tr class=\"GrilleLigneVide\">", "  <td colspan=\"2\">&nbsp;</td>", "</tr>"}); }
    // captionCell must be a complete td line, and value must already be escaped or formatted;
    // together they fill the two columns of the project table.
    void InfoRow(const char* captionCell, const std::string& value)
    {
        Add("<tr>");
        Add(captionCell);
        Add("  <td colspan=\"1\">" + value + "</td>");
        Add("</tr>");
    }

private:
    plat::TStringList& FLines;
    const plat::TFormatSettings& FSettings;
};

// Each declaration is indented and given its trailing ";" here, so callers pass declarations
// without one; (c, ".X", {"padding: 1px"}) gives "    .X", "    {", "        padding: 1px;", "
// }".
void AddRule(plat::TStringList& c, const char* selector, std::initializer_list<const char*> declarations)
{
    c.Add(std::string("    ") + selector);
    c.Add("    {");
    for (const char* d : declarations) c.Add(std::string("        ") + d + ";");
    c.Add("    }");
}

}   // namespace

// The rules sit between "<!--" and "-->" inside the style element; the body rule is written
// inline, and every class rule is one the tables below use.
void AddReportStyleSheet(plat::TStringList& c)
{
    c.Add("<style id=\"MOR_styles\">");
    c.Add("<!--");
    c.Add("");
    c.Add("body {");
    c.Add("  font-family: Arial, Helvetica, sans-serif;");
    c.Add("}");
    AddRule(c, ".Grille",
            {"padding: 2px", "color: #000000", "font-size: 8.0pt", "font-style: normal", "text-decoration: none",
             "text-align: left", "vertical-align: middle", "border: .5pt solid windowtext", "white-space: nowrap",
             "width: 617px"});
    AddRule(c, ".GrilleEntete",
            {"background-position: #EEEEEE", "padding: 1px", "text-align: left", "font-size: 12.0pt",
             "font-weight: bold", "background: #9F9C85", "width: auto", "color: #FFFFFF"});
    AddRule(c, ".GrilleEnteteSousTitre",
            {"background-position: #EEEEEE", "padding: 1px", "text-align: left", "font-size: 10.0pt",
             "font-weight: 600", "background: #C4C6B8", "width: auto", "color: #FFFFFF"});
    AddRule(c, ".GrilleEnteteSousTitreCentre",
            {"background-position: #EEEEEE", "padding: 1px", "text-align: center", "font-size: 10.0pt",
             "font-weight: 600", "background: #C4C6B8", "width: auto", "color: #FFFFFF"});
    AddRule(c, ".GrilleDetailCaption",
            {"padding: 1px", "font-size: 8.0pt", "width: auto", "font-weight: bold", "background-color: #EDF4F7"});
    AddRule(c, ".GrilleDetailCaptionCentre",
            {"padding: 1px", "font-size: 8.0pt", "width: auto", "font-weight: bold", "background-color: #EDF4F7",
             "text-align: center"});
    AddRule(c, ".GrilleDetailCaptionDroite",
            {"padding: 1px", "font-size: 8.0pt", "width: auto", "font-weight: bold", "background-color: #EDF4F7",
             "text-align: right", "padding-right: 6px"});
    AddRule(c, ".GrilleDetail", {"font-size: 8.0pt", "width: auto", "text-align: right", "padding-right: 6px"});
    AddRule(c, ".GrilleLigneVide",
            {"background-position: #EEEEEE", "text-align: left", "font-size: 5.0pt", "width: auto"});
    c.Add("-->");
    c.Add("</style>");
}

// Uses UserFormatSettings, so the numbers follow the user's regional settings.
void BuildInputReport(IXMLMORProjet& Projet, plat::TStringList& Contenu)
{
    BuildInputReport(Projet, Contenu, UserFormatSettings);
}

void BuildInputReport(IXMLMORProjet& Projet, plat::TStringList& Contenu, const plat::TFormatSettings& Settings)
{
    // The writer and AddReportStyleSheet both append to Contenu, so the style lines fall between
    // the head lines in call order.
    TReportWriter w(Contenu, Settings);
    // A Nature id of 1 labels the "before" row as the reference building; any other id, including
    // the default 0 for a missing value, labels it as the existing building.
    const std::string beforeLabel =
        Projet.Get_Nature()->ValueAsId(0) == 1 ? "Bâtiment de référence" : "Bâtiment existant";
    const std::string savingsTitle = "Estimation des économies d'énergie";

    // Head
    w.Add({"<html>", "<head>"});
    w.Add("<title>Rapport de saisie : " + TReportWriter::Text(*Projet.Get_Titre()) + "</title>");
    // Called on Contenu directly rather than through w; because both write to the same list, the
    // style block lands inside <head>.
    AddReportStyleSheet(Contenu);
    w.Add({"</head>", "<body>"});

    // Project information
    w.Add({"<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" class=\"Grille\" width=\"880px\" >",
           "<col width=\"50%\" />", "<col width=\"50%\" />", "<tr >",
           "  <td colspan=\"2\" class=\"GrilleEntete\">Informations sur le projet</td>", "</tr>"});
    w.InfoRow("  <td colspan=\"1\" class=\"GrilleDetailCaption\" >Nature</td>",
              TReportWriter::Text(*Projet.Get_Nature()));
    w.Spacer2();
    // siteMain supplies the file number here and the site list below.
    auto siteMain = Projet.Get_SiteMain();
    w.InfoRow("  <td colspan=\"1\" class=\"GrilleDetailCaption\" >Numéro de dossier</td>",
              TReportWriter::Text(*siteMain->Get_NoDossier()));
    w.Spacer2();
    w.InfoRow("  <td colspan=\"1\" class=\"GrilleDetailCaption\" >Date prévue de début des travaux</td>",
              TReportWriter::Text(*Projet.Get_DateDebutTravauxPrevue()));
    w.InfoRow("  <td colspan=\"1\"  class=\"GrilleDetailCaption\">Date réelle de début des travaux</td>",
              TReportWriter::Text(*Projet.Get_DateDebutTravauxReelle()));
    w.InfoRow("  <td colspan=\"1\" class=\"GrilleDetailCaption\" >Date prévue de fin des travaux</td>",
              TReportWriter::Text(*Projet.Get_DateFinTravauxPrevue()));
    w.Add({"", "</table>", "<br />"});

    // Sites
    w.Add({"<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" class=\"Grille\" width=\"880px\">",
           "<col width=\"30%\" />", "<col width=\"14%\" />", "<col width=\"14%\" />", "<col width=\"14%\" />",
           "<col width=\"14%\" />", "<col width=\"*\" />", "", "<tr class=\"GrilleEntete\">",
           "  <td colspan=\"6\" >Liste des sites</td>", "</tr>"});
    // count is read once and drives both the site loop and the savings loop, so both tables list
    // the same sites in the same order.
    auto sites = siteMain->Get_Site();
    const int count = sites->Count();
    for (int i = 0; i < count; ++i) {
        auto site = sites->Get_Item(i);
        // The escaped name is reused for the sub-header row and the "Titre du projet" row.
        const std::string nom = TReportWriter::Text(*site->Get_Nom());
        auto lieu = site->Get_Lieu();
        // A missing area reads as 0.
        const double area = site->Get_Superficie()->ValueAsDouble(0);
        w.Add({"<tr class=\"GrilleEnteteSousTitre\">"});
        w.Add("  <td colspan=\"6\" >" + nom + "</td>");
        w.Add({"</tr>", "<tr>", "  <td colspan=\"1\" class=\"GrilleDetailCaption\">Titre du projet</td>"});
        w.Add("  <td colspan=\"5\">" + nom + "</td>");
        w.Add({"</tr>", "<tr>", "  <td colspan=\"1\" class=\"GrilleDetailCaption\">Lieu de consommation</td>"});
        w.Add("  <td colspan=\"5\">" + TReportWriter::Text(*lieu->Get_Adresse1()) + "<br />" +
              TReportWriter::Text(*lieu->Get_Ville()) + ", " + TReportWriter::Text(*lieu->Get_CodePostal()) + "</td>");
        w.Add({"</tr>", "<tr>", "  <td colspan=\"1\" class=\"GrilleDetailCaption\">Superficie totale</td>"});
        // The area is printed in square feet and converted to square metres, each rounded
        // separately; 10000 gives "10,000pi² / 929m²" because 10000 × 0.09290304 = 929.03.
        w.Add("  <td colspan=\"5\">" + w.Number(area) + "pi²" + " / " + w.Number(area * SquareMetresPerSquareFoot) +
              "m²" + "</td>");
        // One caption cell plus five energy columns makes the six columns declared by the table's
        // col elements.
        w.Add({"</tr>", "<tr class=\"GrilleLigneVide\">", "  <td colspan=\"6\" ></td>", "</tr>", "<tr>",
               "  <td colspan=\"1\" class=\"GrilleDetailCaption\">Bilans d'énergie utile</td>",
               "  <td colspan=\"1\" class=\"GrilleDetailCaptionCentre\">Électricité<br /><i>kWh)</i></td>",
               "  <td colspan=\"1\"  class=\"GrilleDetailCaptionCentre\">Gaz naturel<br /><i>kWh (éq.)</i></td>",
               "  <td colspan=\"1\"  class=\"GrilleDetailCaptionCentre\">Propane<br /><i>kWh (éq.)</i></td>",
               "  <td colspan=\"1\"  class=\"GrilleDetailCaptionCentre\">Mazout<br /><i>kWh (éq.)</i></td>",
               "  <td colspan=\"1\" class=\"GrilleDetailCaptionCentre\">Total<br /><i>kWh (éq.)</i></td>", "</tr>"});
        auto conso = site->Get_Consommation();
        auto avant = conso->Get_BatimentAvant();
        w.Add({"<tr>"});
        w.Add("  <td colspan=\"1\"  class=\"GrilleDetailCaption\">" + beforeLabel + "</td>");
        // The five cells follow the header order: electricity, natural gas, propane, fuel oil,
        // then the total, which is read from the document and not summed here.
        for (const auto& cell : {avant->Get_Electricite(), avant->Get_GazNaturel(), avant->Get_Propane(),
                                 avant->Get_Mazout(), avant->Get_Total()})
            w.Add("  <td colspan=\"1\"  class=\"GrilleDetail\">" + w.Number(*cell) + "</td>");
        w.Add({"</tr>", "<tr>", "  <td  colspan=\"1\" class=\"GrilleDetailCaption\" >Batiment proposé</td>"});
        auto apres = conso->Get_BatimentApres();
        // Same column order as the "before" row, so both rows line up under the same headers.
        for (const auto& cell : {apres->Get_Electricite(), apres->Get_GazNaturel(), apres->Get_Propane(),
                                 apres->Get_Mazout(), apres->Get_Total()})
            w.Add("  <td  colspan=\"1\" class=\"GrilleDetail\">" + w.Number(*cell) + "</td>");
        w.Add({"</tr>"});
    }
    w.Add({"</table>"});

    // Savings per site and summary
    w.Add({"<br />", "<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" class=\"Grille\" width=880px>",
           "<col width=\"220\" />", "<col width=\"132\" />", "<col width=\"132\" />", "<col width=\"132\" />",
           "<tr >"});
    w.Add("  <td colspan=\"4\" class=\"GrilleEntete\">" + savingsTitle + " </td>");
    w.Add({"</tr>", "<tr >", "  <td class=\"GrilleDetailCaptionCentre\">Site</td>",
           "  <td class=\"GrilleDetailCaptionCentre\">Économies<br/>d'énergie<br/>électrique<br/>(kWh)</td>",
           "  <td class=\"GrilleDetailCaptionCentre\">Économies<br/>d'énergie<br/>totales<br/>(kWh)</td>",
           "  <td class=\"GrilleDetailCaptionCentre\">Économies<br/>d'énergie<br/>admissibles<br/>(kWh)</td>",
           "</tr>"});
    // Running totals indexed like values: 0 electric, 1 building total, 2 eligible.
    double sums[3] = {0, 0, 0};
    for (int i = 0; i < count; ++i) {
        auto site = sites->Get_Item(i);
        auto conso = site->Get_Consommation();
        w.Add({"<tr>"});
        w.Add("  <td class=\"GrilleDetailCaption\" >" + TReportWriter::Text(*site->Get_Nom()) + "</td>");
        const double values[3] = {conso->Get_EconomiesElectrique()->ValueAsDouble(0),
                                  conso->Get_EconomiesBatiment()->ValueAsDouble(0),
                                  conso->Get_EconomiesAdmissibles()->ValueAsDouble(0)};
        // Each value is printed rounded but summed unrounded, so TOTAL can differ from the sum of
        // the shown figures; two sites of 0.4 show "0" and "0" but a total of "1".
        for (int k = 0; k < 3; ++k) {
            w.Add("  <td class=\"GrilleDetail\" >" + w.Number(values[k]) + "</td>");
            sums[k] += values[k];
        }
        w.Add({"</tr>"});
    }
    w.Add({"<tr >", "  <td class=\"GrilleDetailCaption\">TOTAL</td>"});
    // The totals row keeps the same three-column order as the site rows.
    for (double s : sums) w.Add("  <td class=\"GrilleDetailCaptionDroite\">" + w.Number(s) + "</td>");
    w.Add({"</tr>", "<tr class=\"GrilleLigneVide\">", "  <td colspan=\"4\">&nbsp;</td>", "</tr>",
           "<tr class=\"GrilleLigneVide\">", "  <td colspan=\"4\">&nbsp;</td>", "</tr>", "<tr >",
           "  <td colspan=\"4\" class=\"GrilleEnteteSousTitre\">Sommaire de la demande d'appui</td>", "</tr>", "<tr>",
           "  <td colspan=\"3\" class=\"GrilleDetailCaption\">Économies d'énergie électrique (kWh)</td>"});
    // The summary lines read project-level values from the document rather than the sums above, so
    // they need not match the TOTAL row.
    w.Add("  <td colspan=\"1\" class=\"GrilleDetailCaptionDroite\">" +
          w.Number(*Projet.Get_EconomiesElectriqueTotal()) + "</td>");
    w.Add({"</tr>", "<tr>",
           "  <td colspan=\"3\" class=\"GrilleDetailCaption\">Consommation totale électrique avant le projet "
           "(kWh)</td>"});
    w.Add("  <td colspan=\"1\" class=\"GrilleDetailCaptionDroite\">" +
          w.Number(*Projet.Get_ConsommationTotaleElectriqueAvant()) + "</td>");
    w.Add({"</tr>", "</table>", "</body>", "</html>"});
}
