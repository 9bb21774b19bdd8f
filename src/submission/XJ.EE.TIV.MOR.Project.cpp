/*
 * Wraps a project document's root and its cached project element so a request's sites, energy
 * totals, savings and validation status can be read and changed without a window. Data changes go
 * through DataChanged, which raises a revision counter and puts the validation counts back to -1.
 * SetValidationResult stamps its counts with the revision it saw, and IsValidatedForSubmission
 * compares that stamp with the current revision. Adding or deleting a site recomputes the project
 * totals through the savings functions before the change is marked. Listeners, registered by
 * handle, are called after every reset or recorded result.
 */
#include "XJ.EE.TIV.MOR.Project.h"

#include <algorithm>
#include <exception>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.TIV.MOR.Savings.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.kallib.h"

// The root is checked before it is used. The project element is fetched once and kept, and the
// other methods reach the document through FProjet.
TXJMORProject::TXJMORProject(IXMLMORPtr Root) : FRoot(std::move(Root))
{
    if (!FRoot) throw plat::EArgumentError("Aucun document de projet");
    FProjet = FRoot->Get_Projet();
}

IXMLMORLesSitesPtr TXJMORProject::Sites() const { return FProjet->Get_SiteMain()->Get_Site(); }

// ---------------------------------------------------------------------------------------------------------
// Project

void TXJMORProject::InitNewProject(bool NewConstruction)
{
    FRoot->Get_FileInfo()->InitAppVersions();
    const auto nature = FProjet->Get_Nature();
    if (NewConstruction) {
        nature->Set_Value("Nouveau bâtiment");
        nature->Set_ValueDouble(1);
    } else {
        nature->Set_Value("Bâtiment existant");
        nature->Set_ValueDouble(2);
    }
    const auto secteur = FProjet->Get_Secteur();
    secteur->Set_Value("Commercial");
    secteur->Set_ValueDouble(2);
    // The dates are filled before the site is added, so the DataChanged that AddSite ends with
    // comes after every write of this setup. A new project therefore starts with its revision
    // raised by one and its status reset.
    ApplyDefaultWorkDates();
    AddSite();
}

TXJProjectKind TXJMORProject::ProjectKind() const
{
    // An empty Nature reads the default 0, so it counts as an existing building.
    return FProjet->Get_Nature()->ValueAsId(0) == 1 ? pkNewConstruction : pkExistingBuilding;
}

void TXJMORProject::ApplyDefaultWorkDates()
{
    for (const auto& cell : {FProjet->Get_DateDebutTravauxPrevue(), FProjet->Get_DateDebutTravauxReelle(),
                             FProjet->Get_DateFinTravauxPrevue()}) {
        // Only empty cells are written, so a date already entered is kept.
        if (!IsEmptyElement(*cell)) continue;
        cell->Set_ValueDouble(MORDefaultWorkDate);
        cell->Set_Value(DateToDottedText(MORDefaultWorkDate));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Sites

int TXJMORProject::SiteCount() const { return Sites()->Count(); }

IXMLMORSitePtr TXJMORProject::Site(int Index) const { return Sites()->Get_Item(Index); }

int TXJMORProject::AddSite()
{
    const auto sites = Sites();
    const auto site = sites->Add();
    const int count = sites->Count();
    // The name follows the count after the append, not the names already present. With "Site 1"
    // and "Site 2", deleting the first and then adding one gives a second "Site 2".
    site->Get_Nom()->Set_Value(plat::Format("Site %d", {count}));
    ComputeProjectTotals();
    DataChanged();
    // The new site is the last one, so its index is count - 1.
    return count - 1;
}

bool TXJMORProject::DeleteSite(int Index)
{
    try {
        Sites()->Delete(Index);
    } catch (const std::exception&) {
        return false;
    }
    ComputeProjectTotals();
    DataChanged();
    return true;
}

std::string TXJMORProject::DeleteSiteQuestion(int Index) const
{
    return plat::Format("Supprimer le Site %d (%s) ?", {Index + 1, Site(Index)->Get_Nom()->ValueAsString("")});
}

// This reads the count at the moment of the call. Called after deleting index 2 of three sites,
// min(max(2, 0), 1) gives 1, the new last site.
int TXJMORProject::SiteIndexAfterDelete(int Index) const
{
    // -1 when no site is left: there is no link to select.
    return std::min(std::max(Index, 0), SiteCount() - 1);
}

void TXJMORProject::UpdateSiteTotal(IXMLMORBatimentBilanEnergie& Building)
{
    // Only the building's Total is written here. Site savings, aid and project totals stay as they
    // were until ComputeProjectTotals or RecalculateAid runs.
    UpdateBuildingTotal(Building);
    DataChanged();
}

// ---------------------------------------------------------------------------------------------------------
// Savings

void TXJMORProject::ComputeProjectTotals() { ::ComputeProjectTotals(*FProjet); }

void TXJMORProject::RecalculateAid()
{
    ComputeProjectTotals();
    ResetValidation();
}

bool TXJMORProject::BelowMinimum() const
{
    // This reads the stored total, so it reflects the last ComputeProjectTotals and not edits made
    // since.
    return FProjet->Get_EconomiesAdmissibleTotal()->ValueAsDouble(0) < double(MinimumAdmissibleSavings);
}

std::vector<TMORSupportSummaryRow> TXJMORProject::SupportSummary() const
{
    const auto sites = Sites();
    const int count = sites->Count();
    std::vector<TMORSupportSummaryRow> rows;
    rows.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const auto site = sites->Get_Item(i);
        const auto c = site->Get_Consommation();
        // The savings cells are read as last written; nothing is recomputed here.
        rows.push_back({site->Get_Nom()->ValueAsString(""), c->Get_EconomiesElectrique()->ValueAsDouble(0),
                        c->Get_EconomiesBatiment()->ValueAsDouble(0), c->Get_EconomiesAdmissibles()->ValueAsDouble(0)});
    }
    return rows;
}

// ---------------------------------------------------------------------------------------------------------
// Change hook and validation status

void TXJMORProject::DataChanged()
{
    // The revision rises before the reset, so listeners called by the reset already see the new
    // revision.
    ++FDataRevision;
    ResetValidation();
}

void TXJMORProject::ResetValidation()
{
    // FValidatedRevision is left unchanged; the -1 counts alone make IsValidatedForSubmission
    // false.
    FErrors = -1;
    FWarnings = -1;
    NotifyValidation();
}

void TXJMORProject::SetValidationResult(int Errors, int Warnings)
{
    FErrors = Errors;
    FWarnings = Warnings;
    // The counts are tied to the revision current at this call, and any later DataChanged makes
    // them stale.
    FValidatedRevision = FDataRevision;
    NotifyValidation();
}

bool TXJMORProject::IsValidatedForSubmission() const
{
    // A result (0, 0) recorded at revision 5 no longer counts once an edit raises the revision to
    // 6. The revision test fails on its own, even apart from the reset.
    return FErrors == 0 && FWarnings == 0 && FValidatedRevision == FDataRevision;
}

int TXJMORProject::AddValidationListener(TValidationListener Listener)
{
    // Handles start at 1 and only grow, so a removed handle is not handed out again.
    const int handle = FNextListener++;
    FListeners.emplace_back(handle, std::move(Listener));
    return handle;
}

void TXJMORProject::RemoveValidationListener(int Handle)
{
    // An unknown handle removes nothing.
    FListeners.erase(
        std::remove_if(FListeners.begin(), FListeners.end(), [Handle](const auto& l) { return l.first == Handle; }),
        FListeners.end());
}

void TXJMORProject::NotifyValidation()
{
    // A copy: a listener may remove itself.
    const auto listeners = FListeners;
    // Because the loop works on the copy, a listener removed by another during this pass is still
    // called. One added during the pass waits for the next notification. Empty functions are
    // skipped.
    for (const auto& l : listeners)
        if (l.second) l.second(*this);
}

// ---------------------------------------------------------------------------------------------------------

std::string NormalizeFileNumber(const std::string& Text)
{
    std::string s = Text;
    while (!s.empty() && s.back() == '_') s.pop_back();
    // Text of ten characters or more after trimming is returned without padding.
    if (plat::CharLength(s) >= 10) return s;
    // Take "ABC1-1234_": trimming gives "ABC1-1234" (9 characters). Characters 6 to 10 give
    // "1234", which is padded to "01234". The first five, "ABC1-", go back in front, giving
    // "ABC1-01234".
    std::string number = plat::Copy(s, 6, 5);
    const std::size_t length = plat::CharLength(number);
    if (length < 5) number = plat::StringOfChar('0', 5 - length) + number;
    return plat::Copy(s, 1, 5) + number;
}
