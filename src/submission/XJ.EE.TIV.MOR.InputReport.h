#pragma once
// The input report ("Rapport de saisie"): the HTML page built from the project, one piece of HTML per line
// (the viewer joins the lines with CR LF). Reading a missing element of the project creates it empty.
namespace plat {
class TStringList;
struct TFormatSettings;
}   // namespace plat
class IXMLMORProjet;

// Appends the page's style element (95 lines).
void AddReportStyleSheet(plat::TStringList& Contenu);
// Appends the lines of the whole page. Numbers are written "#,##0" with the thousand separator of Settings
// (the user's regional settings); the overload without a record uses UserFormatSettings.
void BuildInputReport(IXMLMORProjet& Projet, plat::TStringList& Contenu, const plat::TFormatSettings& Settings);
void BuildInputReport(IXMLMORProjet& Projet, plat::TStringList& Contenu);
