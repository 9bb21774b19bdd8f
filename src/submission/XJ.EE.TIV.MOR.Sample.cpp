/*
 * Writes the sample request by driving a project life cycle the way the window does. Every field
 * write is followed by the project-changed event, and each energy entry by its building's total.
 * The aid is then recomputed and the file saved under a name queued in a scripted UI. The UI
 * services are swapped for the duration and put back even when an exception leaves.
 */
#include "XJ.EE.TIV.MOR.Sample.h"

#include "Plat.Exceptions.h"
#include "Plat.UIServices.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.TIV.MOR.LifeCycle.h"
#include "XJ.EE.TIV.MOR.Project.h"
#include "XJ.EE.XML.TIV.MOR.h"

const std::vector<TMORSampleSite>& MORSampleSites()
{
    // The list is built on the first call and shared afterward. A zero in an energy array stands
    // for a field left empty.
    static const std::vector<TMORSampleSite> sites{
        {"Siège social",
         "1200, rue Sainte-Catherine Ouest",
         "Montréal",
         "H3B 1K9",
         4200,
         {850000, 420000, 0, 0},
         {610000, 300000, 0, 0}},
        {"Entrepôt",
         "455, boulevard Industriel",
         "Laval",
         "H7L 3W9",
         2800,
         {400000, 0, 120000, 60000},
         {310000, 0, 90000, 0}},
    };
    return sites;
}

namespace {

// A text field of the window: the entry's text, then the project-changed event.
void EnterText(TMORProjectLifeCycle& LifeCycle, const IXMLElementCoquillePtr& Cell, const std::string& Text)
{
    Cell->Set_Value(Text);
    LifeCycle.ProjectDataChanged();
}

// A number field: its number, then the project-changed event.
void EnterNumber(TMORProjectLifeCycle& LifeCycle, const IXMLElementCoquillePtr& Cell, double Value)
{
    Cell->Set_ValueDouble(Value);
    LifeCycle.ProjectDataChanged();
}

void EnterBuilding(TMORProjectLifeCycle& LifeCycle, IXMLMORBatimentBilanEnergie& Building,
                   const std::array<double, 4>& Energies)
{
    const IXMLElementCoquillePtr cells[4] = {Building.Get_Electricite(), Building.Get_GazNaturel(),
                                             Building.Get_Propane(), Building.Get_Mazout()};
    for (int i = 0; i < 4; ++i) {
        // The total is rewritten after each entry, one field at a time. For the first site's
        // reference building it goes to 850000, then to 1270000.
        if (Energies[std::size_t(i)] == 0) continue;   // a field left empty
        EnterNumber(LifeCycle, cells[i], Energies[std::size_t(i)]);
        LifeCycle.Project()->UpdateSiteTotal(Building);
    }
}

}   // namespace

void WriteMORSampleProject(TMORProjectLifeCycle& LifeCycle, const std::string& FileName)
{
    // No one to ask: the save dialog is answered with FileName, and what a refusal says becomes the error.
    plat::ScriptedUI ui;
    // The queued name answers the save dialog, and any other dialog gets OK.
    ui.QueueFile(FileName);
    ui.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
    plat::IUIServices& previous = plat::UI();
    plat::SetUI(&ui);
    // Restore's destructor puts the previous services back on every way out of this function,
    // whether by return or by exception.
    struct Restore {
        plat::IUIServices& UI;
        ~Restore() { plat::SetUI(&UI); }
    } restore{previous};
    // The text of the last dialog shown, if any, is appended to the error, so a refused step says
    // why.
    const auto said = [&ui] {
        return ui.Dialogs.empty() ? std::string()
                                  : " " + ui.Dialogs.back().Instruction + " " + ui.Dialogs.back().Content;
    };

    if (!LifeCycle.NewProject(true)) throw plat::Exception("Le projet exemple n'a pas pu être créé." + said());
    TXJMORProject& project = *LifeCycle.Project();
    const IXMLMORProjetPtr& projet = LifeCycle.Projet();
    EnterText(LifeCycle, projet->Get_SiteMain()->Get_NoDossier(), MORSampleFileNumber);
    EnterText(LifeCycle, projet->Get_Titre(), MORSampleTitle);
    const auto& sites = MORSampleSites();
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const TMORSampleSite& s = sites[i];
        // The new project holds its first site; "Ajouter un site" makes the others.
        const int index = i == 0 ? 0 : project.AddSite();
        // AddSite has already raised the project's revision itself. The life cycle's
        // project-changed event is sent as well, as for every other entry.
        if (i > 0) LifeCycle.ProjectDataChanged();
        const IXMLMORSitePtr site = project.Site(index);
        EnterText(LifeCycle, site->Get_Nom(), s.Nom);
        EnterText(LifeCycle, site->Get_Lieu()->Get_Adresse1(), s.Adresse1);
        EnterText(LifeCycle, site->Get_Lieu()->Get_Ville(), s.Ville);
        EnterText(LifeCycle, site->Get_Lieu()->Get_CodePostal(), s.CodePostal);
        EnterNumber(LifeCycle, site->Get_Superficie(), s.Superficie);
        const auto c = site->Get_Consommation();
        EnterBuilding(LifeCycle, *c->Get_BatimentAvant(), s.Avant);
        EnterBuilding(LifeCycle, *c->Get_BatimentApres(), s.Apres);
    }
    // The data rule of the next idle moment.
    project.RecalculateAid();
    // The save runs under the scripted UI, so any message it shows is what said() appends to the
    // error.
    if (!LifeCycle.SaveProjectFile(true))
        throw plat::Exception("Le projet exemple n'a pas pu être enregistré sous " + FileName + "." + said());
}
