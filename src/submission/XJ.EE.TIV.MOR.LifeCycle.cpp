/*
 * Implements TMORProjectLifeCycle around one file wrapper, FXMLFile, which holds the document.
 * TakeDocument derives the root node, the Projet element and the TXJMORProject helper from that
 * document. The new and open paths both run TakeDocument, then PrepareFamilyProject, then
 * DisplayProject; CloseFile releases the three in the reverse order. FModified is set by
 * StartNewProject and ProjectDataChanged and cleared by DisplayProject, CloseFile and every
 * successful save. The recovery copy is serialized in memory and written through WriteToFreeName.
 */
#include "XJ.EE.TIV.MOR.LifeCycle.h"

#include <cstdio>
#include <cstdlib>

#include "Plat.Files.h"
#include "Plat.Text.h"
#include "Plat.UserFolders.h"
#include "TXJParameters.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.TIV.MOR.Project.h"
#include "XJ.EE.TIV.MOR.ProjectServices.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"

// The wrapper is given the MOR root class and node name before any create or open. The dialog
// callbacks read the current file name and parameters at the moment they are called.
TMORProjectLifeCycle::TMORProjectLifeCycle(IMORProjectServices& Services, IMORLifeCycleView* View)
    : FServices(Services), FView(View)
{
    FXMLFile.SetClassXMLRoot(MORRootClass());
    FXMLFile.SetRootNodeName(MORRootNodeName);
    FDM.OnCurrentFile = [this] { return FXMLFile.FileName(); };
    FDM.OnParameters = [this] { return FServices.Parameters(); };
}

TMORProjectLifeCycle::~TMORProjectLifeCycle()
{
    // The bindings of the project go before the document that holds them.
    FProject.reset();
    // The Projet element is released before the root node that contains it.
    FXMLProjet.reset();
    FXMLRootNode.reset();
}

void TMORProjectLifeCycle::Status(const std::string& Message)
{
    if (FView) FView->UpdateStatusBar(Message);
}

void TMORProjectLifeCycle::RefreshCaption()
{
    if (FView) FView->UpdateCaption();
}

// For example, a file number "123" gives "XJ-MOR :: 123", and an empty number gives "XJ-MOR ::
// Sans titre".
std::string TMORProjectLifeCycle::Caption() const
{
    if (!FXMLProjet) return MORCaptionNoProject;
    const std::string number = FXMLProjet->Get_SiteMain()->Get_NoDossier()->ValueAsString("");
    return std::string(MORCaptionNoProject) + " :: " + (number.empty() ? std::string(MORCaptionUntitled) : number);
}

void TMORProjectLifeCycle::TakeDocument()
{
    // When the root is not an IXMLMOR, the cast leaves FXMLRootNode null and the throw follows;
    // the helper is built only after Projet is taken.
    FXMLRootNode = std::dynamic_pointer_cast<IXMLMOR>(FXMLFile.XMLRoot());
    if (!FXMLRootNode) throw plat::Exception("Le document ouvert n'est pas un projet MOR.");
    FXMLProjet = FXMLRootNode->Get_Projet();
    FProject = std::make_unique<TXJMORProject>(FXMLRootNode);
}

// ---------------------------------------------------------------------------------------------------------

bool TMORProjectLifeCycle::AskSaveChanges()
{
    if (!FModified) return true;
    int answer = plat::mrYes;
    // In calculate-and-quit mode no question is shown and the answer is taken as Yes, so the
    // changes are saved.
    if (!FServices.CalculateAndQuit())
        answer = FrameMessageDlg(MORSaveQuestion, plat::mtWarning, {plat::mbYes, plat::mbNo, plat::mbCancel}, 0);
    if (answer == plat::mrYes) {
        SaveProjectFile(false);
        // Only a successful save clears FModified, so a cancelled or failed save returns false and
        // the caller stops.
        return !FModified;
    }
    // No lets the caller go on and drops the changes; Cancel returns false.
    return answer == plat::mrNo;
}

bool TMORProjectLifeCycle::NewProject(bool NewConstruction)
{
    if (!AskSaveChanges()) return false;
    // The question was already answered above, so the close does not ask again. AppClosing is
    // false, so only the document and the view are let go and the family service is not closed.
    if (FServices.HasProject() || ProjectOpen()) CloseFile(false, false);
    FServices.SetFileType(ftProject);
    return StartNewProject(NewConstruction);
}

bool TMORProjectLifeCycle::StartNewProject(bool NewConstruction)
{
    TMORLoadingGuard loading(FServices);
    // Units are reset to SI before the view applies them.
    FServices.SetUnitMode(umSi);
    if (FView) FView->ApplyUnitMode();
    if (!FXMLFile.CreateNew()) return false;
    TakeDocument();
    // DisplayProject below clears the modified mark, so the mark for the new, unsaved project has
    // to be set after it.
    FProject->InitNewProject(NewConstruction);
    PrepareFamilyProject(NewConstruction ? pkNewConstruction : pkExistingBuilding);
    DisplayProject();
    FModified = true;
    Status(MORStatusNewProject);
    return true;
}

bool TMORProjectLifeCycle::SelectAndOpenProject(bool SubmissionFile)
{
    // Cancelling the dialog returns false before anything is closed.
    const plat::TFileDialogRequest r = SubmissionFile ? FDM.OpenDlgWQV() : FDM.OpenDlgWQA();
    std::string name;
    if (!FDM.ExecuteOpen(r, name)) return false;
    return OpenProjectFile(name);
}

bool TMORProjectLifeCycle::OpenProjectFileByName(const std::string& FileName)
{
    if (FileName.empty()) return false;
    TMORLoadingGuard loading(FServices);
    // The extension is taken from the name part only and compared case-insensitively, so "A.WQA"
    // and "a.wqa" are treated the same.
    const std::string ext = plat::ExtractFileExt(plat::ExtractFileName(FileName));
    if (plat::SameText(ext, FDM.FileExtensionProject()))
        FServices.SetFileType(ftProject);
    else if (plat::SameText(ext, FDM.FileExtensionValidated()))
        FServices.SetFileType(ftValidated);
    else {
        FrameMessageDlg(MORInvalidExtensionMessage, plat::mtError, {plat::mbOK}, 0);
        return false;
    }
    return OpenProjectFile(FileName);
}

bool TMORProjectLifeCycle::OpenProjectFile(const std::string& FileName)
{
    // The save question comes first; a cancel leaves the current project open.
    if (!CloseFile(true, false)) return false;
    bool opened = false;
    {
        TMORLoadingGuard loading(FServices);
        if (FXMLFile.OpenFromFile(FileName, false, UseApplicationKey, false, false)) {
            TakeDocument();
            // Open always asks for a new-construction family project; DisplayProject then sets the
            // project kind from the document.
            PrepareFamilyProject(pkNewConstruction);
            DisplayProject();
            RefreshCaption();
            Status("");
            opened = true;
        } else {
            // The close above already cleared FModified, and ProjectDataChanged does nothing
            // without Projet, so this close does not ask the question again.
            CloseFile(true, false);
            RefreshCaption();
            Status("");
        }
        if (opened && FServices.ProjectUpdatedDuringOpen() && FView) FView->InvalidateSavings();
    }
    return opened;
}

void TMORProjectLifeCycle::PrepareFamilyProject(TXJProjectKind Kind)
{
    try {
        // The result of CreateProject is ignored. After a throw, the document is closed and the
        // exception reaches StartNewProject or OpenProjectFile.
        FServices.CreateProject(MORVocationID, Kind);
    } catch (...) {
        // No half-made request stays open behind the error.
        CloseFile(false, false);
        throw;
    }
}

void TMORProjectLifeCycle::DisplayProject()
{
    // The file type comes from the document's Valide flag, overriding the type that
    // OpenProjectFileByName chose from the extension.
    FServices.SetFileType(FXMLRootNode->Get_FileInfo()->Get_Valide() ? ftValidated : ftProject);
    FServices.SetProjectKind(FProject->ProjectKind());
    FServices.SetBuildingKind(bkReference);
    {
        // The pickers' default dates are part of showing the project, not an edit.
        TMORDisplayGuard display(FServices);
        FProject->ApplyDefaultWorkDates();
    }
    FProject->ResetValidation();
    if (FView) FView->DisplayProject();
    // Cleared after the view has displayed the document, so any writes made while binding do not
    // leave the project marked modified.
    FModified = false;
    if (FView) FView->UpdateReadOnlyState();
    RefreshCaption();
}

bool TMORProjectLifeCycle::SaveProjectFile(bool SaveAs, const std::string& FileName)
{
    if (!ProjectOpen()) return false;
    // The pending entry is committed before the document is written, so a value still being typed
    // is saved.
    if (FView) FView->CommitPendingEntry();
    TMORLoadingGuard loading(FServices);
    // Captured before the type is forced to ftProject below, so a failed write can restore it.
    const bool wasValidated = FServices.FileType() == ftValidated;
    const IXMLFileInfoPtr info = FXMLRootNode->Get_FileInfo();
    bool written = false;
    // Save As and a document never saved both go through the dialog; the suggested name is the
    // current file's name without its extension.
    if (SaveAs || FXMLFile.FileName().empty()) {
        std::string name = FileName;
        if (name.empty() && !FXMLFile.FileName().empty())
            name = plat::ChangeFileExt(plat::ExtractFileName(FXMLFile.FileName()), "");
        if (!FDM.ExecuteSave(FDM.SaveDialog3(name), name)) return false;
        const bool wasValide = info->Get_Valide();
        const std::string validee = info->Get_AppVersionValidee();
        FServices.SetFileType(ftProject);
        // Saving under a new name always writes a plain project file: the Valide flag is cleared
        // and the type becomes ftProject.
        info->Set_Valide(false);
        info->UpdateAppVersion();
        written = FXMLFile.SaveToFile(name, false, UseApplicationKey);
        if (!written) {
            // The document stays what it was: a submission file keeps its flag and its version.
            if (wasValide) {
                info->Set_Valide(true);
                info->Set_AppVersionValidee(validee);
            }
            if (wasValidated) FServices.SetFileType(ftValidated);
        }
    } else {
        // A plain save keeps the document's Valide flag as it is and only updates the application
        // version.
        info->UpdateAppVersion();
        written = FXMLFile.SaveToFile("", false, UseApplicationKey);
    }
    if (!written) return false;
    // The file is added to the recent-files list only after a successful write.
    if (TXJParameters* p = FServices.Parameters()) p->AddToMRU(FXMLFile.FileName());
    // Read-only state is recomputed only when a validated file has just become a project file.
    if (SaveAs && wasValidated && FView) FView->UpdateReadOnlyState();
    RefreshCaption();
    ClearModified();
    return true;
}

bool TMORProjectLifeCycle::CloseFile(bool Ask, bool AppClosing)
{
    if (Ask && !AskSaveChanges()) return false;
    // The view lets go of the document first, then the helper, Projet and root are released, and
    // only then is the file closed.
    if (FView) FView->UnbindProjectControls();
    FProject.reset();
    FXMLProjet.reset();
    FXMLRootNode.reset();
    FXMLFile.Close();
    if (AppClosing)
        FServices.CloseProject();
    else if (FView)
        FView->ShowStartPage();
    FModified = false;
    RefreshCaption();
    Status("");
    return true;
}

void TMORProjectLifeCycle::ProjectDataChanged()
{
    // Edits are ignored without an open project, while data is being displayed or loaded, and
    // while the window's rules evaluate.
    if (!FServices.HasProject() || !ProjectOpen()) return;
    if (FServices.DisplayingData() || FServices.IsProjectLoading()) return;
    if (FView && FView->RulesEvaluating()) return;
    FProject->DataChanged();
    FModified = true;
    Status(MORStatusDataChanged);
}

void TMORProjectLifeCycle::ClearModified()
{
    FModified = false;
    Status("");
}

// ---------------------------------------------------------------------------------------------------------

std::string WriteToFreeName(const std::string& Folder, const std::string& Stem, const std::string& Extension,
                            const std::string& Bytes)
{
    // An empty folder, or one that cannot be created, gives "".
    if (Folder.empty() || !plat::ForceDirectories(Folder)) return std::string();
    const std::string dir = plat::IncludeTrailingPathDelimiter(Folder);
    // Tries "Stem.ext", then "Stem (2).ext", up to "Stem (999).ext"; if all of those exist, the
    // result is "".
    for (int n = 1; n < 1000; ++n) {
        const std::string name = dir + Stem + (n == 1 ? std::string() : " (" + std::to_string(n) + ")") + Extension;
        // "x": created here or not at all, so an existing file is never opened for writing.
        std::FILE* f = std::fopen(name.c_str(), "wbx");
        if (!f) {
            // A name that already exists moves on to the next number; any other failure to create
            // the file ends the search.
            if (plat::FileExists(name) || plat::DirectoryExists(name)) continue;
            return std::string();   // the folder refuses new files
        }
        // Both the write and the flush are checked, and then the close is checked separately.
        const bool ok = std::fwrite(Bytes.data(), 1, Bytes.size(), f) == Bytes.size() && std::fflush(f) == 0;
        const bool closed = std::fclose(f) == 0;
        if (ok && closed) return name;
        // A file that was not written completely is deleted, so no partial copy is left behind.
        plat::DeleteFile(name);
        return std::string();
    }
    return std::string();
}

std::string TMORProjectLifeCycle::RecoveryDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // XDG_DATA_HOME is used only when it is an absolute path; a relative or empty value falls back
    // to the home folder.
    std::string base = xdg && xdg[0] == '/' ? std::string(xdg) : std::string();
    if (base.empty()) {
        const std::string home = plat::HomeFolder();
        if (home.empty()) return std::string();
        base = home + "/.local/share";
    }
    return base + "/mor";
}

std::string TMORProjectLifeCycle::SaveRecoveryCopy() noexcept
{
    try {
        if (!FXMLFile.XMLDoc() || !FXMLRootNode) return std::string();
        std::string bytes;
        // The document is serialized into memory, so the open project file is never touched.
        FXMLFile.SaveToSteam(bytes, UseApplicationKey);
        const std::string ext = FDM.FileExtensionProject();
        std::string stem = "Recup - " + std::string(MORCaptionUntitled);
        std::string name;
        // The project's own folder is tried first; a document never saved gets the stem "Recup -
        // Sans titre".
        if (!FXMLFile.FileName().empty()) {
            stem = "Recup - " + plat::ChangeFileExt(plat::ExtractFileName(FXMLFile.FileName()), "");
            name = WriteToFreeName(plat::ExtractFileDir(FXMLFile.FileName()), stem, ext, bytes);
        }
        // The user's data folder is also used when the project's folder refuses the copy, and the
        // stem is kept.
        if (name.empty()) name = WriteToFreeName(RecoveryDataFolder(), stem, ext, bytes);
        return name;
    } catch (...) {
        return std::string();
    }
}
