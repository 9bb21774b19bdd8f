#pragma once
// The open request as the window, the checks for submission and the report work on it, without any window:
// its sites, the energy totals of their buildings, the savings and aid, the rows of the support summary, and
// the validation status.
//
// Change hook and validation status (what the checks for submission rely on):
// - The status is a pair of counts (errors, warnings). (-1, -1) means "Validation requise.": the project has
//   not been validated since its data last changed. SetValidationResult records the counts of a validation
//   run; ResetValidation puts the status back to (-1, -1).
// - DataChanged() is the one hook for every change of the project's data: it counts a new data revision
//   (DataRevision) and resets the status. AddSite, DeleteSite and UpdateSiteTotal call it themselves; the
//   window calls it for every other change a bound field writes (names, address, area, work dates, file
//   number ...), that is whenever it receives the project-changed event outside a display or loading phase.
// - RecalculateAid (the data rule) recomputes everything and resets the status as well.
// - IsValidatedForSubmission(): a validation run without error or warning recorded at the current data
//   revision; any change since then answers False.
// - AddValidationListener: told after every change of the status (a reset or a recorded result), for the
//   status line and the submission action.
//
// The object holds references to bindings of a document it does not own (the document wrapper owns it):
// after the document is closed every operation raises plat::EXmlError.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "XJ.EE.StaticDeclaration.h"
#include "XJ.EE.XML.TIV.MOR.h"

// The status text while the project waits for a validation run.
inline constexpr const char* MORValidationRequiredText = "Validation requise.";
// Under the support summary while the project is below the minimum of admissible savings.
inline constexpr const char* MORBelowMinimumText =
    "Le projet n'atteint pas le seuil minimum de 25 000 kWh d'économies d'énergie admissibles.";
// The date the work-date pickers write into an empty date cell: 1 May 2013 as a day number.
inline constexpr double MORDefaultWorkDate = 41395;

// One row of the support summary.
struct TMORSupportSummaryRow {
    std::string Site;   // the site's "Nom"
    double EconomiesElectrique = 0;   // kWh
    double EconomiesBatiment = 0;   // kWh equivalent
    double EconomiesAdmissibles = 0;   // kWh
};

class TXJMORProject {
public:
    using TValidationListener = std::function<void(const TXJMORProject& Project)>;

    explicit TXJMORProject(IXMLMORPtr Root);   // raises EArgumentError without a root
    TXJMORProject(const TXJMORProject&) = delete;
    TXJMORProject& operator=(const TXJMORProject&) = delete;

    const IXMLMORPtr& Root() const { return FRoot; }
    const IXMLMORProjetPtr& Projet() const { return FProjet; }

    // A new request: header versions stamped, "Nature" ("Nouveau bâtiment" 1 or "Bâtiment existant" 2),
    // "Secteur" ("Commercial" 2), the three work dates defaulted, one site named "Site 1".
    void InitNewProject(bool NewConstruction);
    // pkNewConstruction when the item ID of "Nature" is 1, else pkExistingBuilding.
    TXJProjectKind ProjectKind() const;
    // Writes MORDefaultWorkDate (number and "yyyy.mm.dd" text) into each work-date cell that is empty, as the
    // bound date pickers do when a project is shown.
    void ApplyDefaultWorkDates();

    // Sites, in document order.
    int SiteCount() const;
    IXMLMORSitePtr Site(int Index) const;   // EListError out of range
    // Appends a site named "Site " and the site count after the addition; returns its index. The totals are
    // recomputed at once and the status reset.
    int AddSite();
    // Removes the site at Index; False (nothing changed) when that fails. The totals are recomputed at once
    // and the status reset.
    bool DeleteSite(int Index);
    // The window offers deletion only while more than one site exists.
    bool CanDeleteSite() const { return SiteCount() > 1; }
    // "Supprimer le Site %d (%s) ?" with the position from 1 and the site's name.
    std::string DeleteSiteQuestion(int Index) const;
    // The site to show after deleting the one at Index: the same position, or the last site; -1 when none is left.
    int SiteIndexAfterDelete(int Index) const;

    // One of the four energies of Building changed: its "Total" is recomputed and the data marked changed.
    // The caller invalidates the aid, which the data rule recomputes at the next idle.
    void UpdateSiteTotal(IXMLMORBatimentBilanEnergie& Building);

    // Savings and aid of every site, then the project totals.
    void ComputeProjectTotals();
    // The data rule: ComputeProjectTotals, then the status goes back to "Validation requise.".
    void RecalculateAid();
    // "EconomiesAdmissibleTotal" below the minimum of 25,000 kWh.
    bool BelowMinimum() const;
    // One row per site, in document order; empty cells read 0.
    std::vector<TMORSupportSummaryRow> SupportSummary() const;

    // ---- change hook and validation status ----
    void DataChanged();
    std::uint64_t DataRevision() const { return FDataRevision; }
    void ResetValidation();
    void SetValidationResult(int Errors, int Warnings);
    int ValidationErrors() const { return FErrors; }
    int ValidationWarnings() const { return FWarnings; }
    bool ValidationRequired() const { return FErrors < 0 && FWarnings < 0; }
    bool IsValidatedForSubmission() const;
    // Returns a handle for RemoveValidationListener.
    int AddValidationListener(TValidationListener Listener);
    void RemoveValidationListener(int Handle);

private:
    IXMLMORPtr FRoot;
    IXMLMORProjetPtr FProjet;
    std::uint64_t FDataRevision = 0;
    std::uint64_t FValidatedRevision = 0;
    int FErrors = -1;
    int FWarnings = -1;
    int FNextListener = 1;
    std::vector<std::pair<int, TValidationListener>> FListeners;

    IXMLMORLesSitesPtr Sites() const;
    void NotifyValidation();
};

// The file number as the entry field keeps it once its mask accepted it: trailing "_" removed, and a
// number shorter than 10 characters completed to five digits after the dash ("ABC1-1234" gives
// "ABC1-01234").
std::string NormalizeFileNumber(const std::string& Text);
