#pragma once
// The request's life cycle without a window: new project, open, save, save as, close with the save question,
// the modified mark, the caption, and the recovery copy made when the program must end. The main window and
// the tests drive it through the same entry; dialogs go through the user-interface services.
//
// The window takes part through IMORLifeCycleView (all optional: without a view the life cycle works alone).
//
// Sound forms kept here:
// - A failed save (or save as) keeps the modified mark, the previous file name, its lock, and the open
//   document as it was: a submission file stays one (its "Valide" flag comes back).
// - The recovery copy goes to a name that did not exist (reserved exclusively before writing), in the
//   project's folder or, for a project never saved or a folder that refuses it, in the user's data folder;
//   the open project file is never written.
#include <memory>
#include <string>

#include "XJ.EE.StaticDeclaration.h"
#include "XJ.EE.TIV.KAL.DataMod.h"
#include "XJ.EE.XML.FileWrapper.h"
#include "XJ.EE.XML.TIV.MOR.h"

class IMORProjectServices;
class TXJMORProject;

inline constexpr const char* MORSaveQuestion = "Voulez-vous enregistrer vos modifications?";
inline constexpr const char* MORStatusNewProject = "Nouveau projet";
inline constexpr const char* MORStatusDataChanged = "Données modifiées";
inline constexpr const char* MORInvalidExtensionMessage = "Invalide File Extension";
inline constexpr const char* MORCaptionNoProject = "XJ-MOR";
inline constexpr const char* MORCaptionUntitled = "Sans titre";

class IMORLifeCycleView {
public:
    virtual ~IMORLifeCycleView() = default;
    // The entry still being typed is written to the document (the focus leaves the active control).
    virtual void CommitPendingEntry() {}
    // A document was created or opened: bind the fields, show the information page, settle the rules.
    virtual void DisplayProject() {}
    // The fields let go of the document before it is closed.
    virtual void UnbindProjectControls() {}
    // No project any more: the start page (not when the program is closing).
    virtual void ShowStartPage() {}
    virtual void UpdateCaption() {}
    virtual void UpdateStatusBar(const std::string& /*Message*/) {}
    virtual void ApplyUnitMode() {}
    virtual void UpdateReadOnlyState() {}
    // Savings and aid to be recomputed at the next idle.
    virtual void InvalidateSavings() {}
    // True while the window's rules evaluate (their changes are not user edits).
    virtual bool RulesEvaluating() const { return false; }
};

class TMORProjectLifeCycle {
public:
    // Services and view are not owned; the view may be null and set later.
    explicit TMORProjectLifeCycle(IMORProjectServices& Services, IMORLifeCycleView* View = nullptr);
    ~TMORProjectLifeCycle();
    TMORProjectLifeCycle(const TMORProjectLifeCycle&) = delete;
    TMORProjectLifeCycle& operator=(const TMORProjectLifeCycle&) = delete;

    void SetView(IMORLifeCycleView* View) { FView = View; }
    IMORProjectServices& Services() { return FServices; }
    TXMLFileWrapper& File() { return FXMLFile; }
    TDM& Dialogs() { return FDM; }

    // A project is open exactly when the document's "Projet" is held.
    bool ProjectOpen() const { return static_cast<bool>(FXMLProjet); }
    const IXMLMORPtr& Root() const { return FXMLRootNode; }
    const IXMLMORProjetPtr& Projet() const { return FXMLProjet; }
    TXJMORProject* Project() const { return FProject.get(); }
    const std::string& FileName() const { return FXMLFile.FileName(); }

    bool ProjectModified() const { return FModified; }
    void SetProjectModified(bool Value) { FModified = Value; }

    // ---- commands ----
    // "Bâtiment existant" / "Nouveau bâtiment": after the save question, the open project is closed and a
    // new one started. False when the user cancelled or the document could not be made.
    bool NewProject(bool NewConstruction);
    bool StartNewProject(bool NewConstruction);
    // The open dialog ("Ouvrir..."; the submission-file dialog with SubmissionFile) then OpenProjectFile.
    bool SelectAndOpenProject(bool SubmissionFile);
    // By extension: the project's or the submission file's; any other is refused with a message.
    bool OpenProjectFileByName(const std::string& FileName);
    bool OpenProjectFile(const std::string& FileName);
    // "Enregistrer" (False, "") and "Enregistrer sous..." (True, ""); False when cancelled or not written.
    bool SaveProjectFile(bool SaveAs, const std::string& FileName = std::string());
    // True when the caller may go on.
    bool AskSaveChanges();
    // False when the save question was cancelled (the project stays open).
    bool CloseFile(bool Ask, bool AppClosing);

    // A bound control wrote the document (the project-changed event).
    void ProjectDataChanged();
    void ClearModified();
    // "XJ-MOR", "XJ-MOR :: " and the file number, or "XJ-MOR :: Sans titre".
    std::string Caption() const;

    // The open document saved under a new name beside the project, else in the user's data folder; the
    // full name, or "" when there is nothing to save or no copy could be written. Never raises.
    std::string SaveRecoveryCopy() noexcept;
    // The folder where recovery copies of projects never saved go ($XDG_DATA_HOME/mor, ~/.local/share/mor).
    static std::string RecoveryDataFolder();

private:
    IMORProjectServices& FServices;
    IMORLifeCycleView* FView;
    TXMLFileWrapper FXMLFile;
    TDM FDM;
    IXMLMORPtr FXMLRootNode;
    IXMLMORProjetPtr FXMLProjet;
    std::unique_ptr<TXJMORProject> FProject;
    bool FModified = false;

    void TakeDocument();
    // The hidden family project (its result is not needed by the request).
    void PrepareFamilyProject(TXJProjectKind Kind);
    void DisplayProject();
    void Status(const std::string& Message);
    void RefreshCaption();
};

// Writes Bytes into a file of Folder named Stem, then Stem " (2)", " (3)" ... with Extension, the first name
// that did not exist (reserved exclusively, so nothing is ever overwritten); "" when none could be written.
std::string WriteToFreeName(const std::string& Folder, const std::string& Stem, const std::string& Extension,
                            const std::string& Bytes);
