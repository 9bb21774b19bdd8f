/*
 * Builds the requests for the main window's open and save dialogs from the two file extensions and
 * shows them through the user-interface services. Each request is first given the folder found by
 * StartFolder. The chosen file's folder is then kept through the parameters callback so that the
 * next dialog starts there. Save dialogs loop until a name passes CanOverwrite or the user
 * cancels.
 */
#include "XJ.EE.TIV.KAL.DataMod.h"

#include <utility>

#include "Brel.SystemUtils.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "TXJParameters.h"
#include "XJ.Application.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.h"
#include "XJ.Localization.h"

namespace {

// ".xjicc" gives "xjicc" for DefaultExt; a value without a leading dot is returned unchanged.
std::string WithoutDot(const std::string& Ext) { return !Ext.empty() && Ext[0] == '.' ? Ext.substr(1) : Ext; }

}   // namespace

TDM::TDM() : FProjectExt(".xjicc"), FValidatedExt(".xjvcc")
{
    if (TVeltaApplication* app = GetVeltaApplication()) {
        // An empty extension from the application object keeps the built-in default.
        if (!app->FileExtensionProject().empty()) FProjectExt = app->FileExtensionProject();
        if (!app->FileExtensionValidated().empty()) FValidatedExt = app->FileExtensionValidated();
    }
}

TDM::TDM(std::string ProjectExtension, std::string ValidatedExtension)
    : FProjectExt(std::move(ProjectExtension)), FValidatedExt(std::move(ValidatedExtension))
{}

plat::TFileDialogRequest TDM::SaveDialog3(const std::string& FileName) const
{
    plat::TFileDialogRequest r;
    r.Save = true;
    r.Title = "Enregistrer sous";
    // The description shows the extension lowercased, while the pattern uses it as stored.
    r.Filter = "Fichiers projet (*" + plat::LowerCase(FProjectExt) + ")|*" + FProjectExt;
    r.DefaultExt = WithoutDot(FProjectExt);
    r.FileName = FileName;
    r.FilterIndex = 1;
    return r;
}

plat::TFileDialogRequest TDM::SaveDialog1(const std::string& FileName) const
{
    plat::TFileDialogRequest r;
    r.Save = true;
    r.Title = "Enregistrer sous";
    r.Filter = "Fichier soumission (*" + plat::LowerCase(FValidatedExt) + ")|*" + FValidatedExt;
    r.DefaultExt = WithoutDot(FValidatedExt);
    r.FileName = FileName;
    r.FilterIndex = 1;
    return r;
}

plat::TFileDialogRequest TDM::OpenDlgWQA() const
{
    plat::TFileDialogRequest r;
    r.Title = "Ouvrir";
    r.Filter = "Fichiers projet  (*" + plat::LowerCase(FProjectExt) + ")|*" + FProjectExt;
    // In educational mode the submission filter is left out, so project files are the only choice.
    if (!Educational) r.Filter += "|Fichiers soumission (*" + plat::LowerCase(FValidatedExt) + ")|*" + FValidatedExt;
    r.DefaultExt = WithoutDot(FProjectExt);
    r.FilterIndex = 1;
    return r;
}

plat::TFileDialogRequest TDM::OpenDlgWQV() const
{
    plat::TFileDialogRequest r;
    r.Title = "Ouvrir";
    r.Filter = "Fichier soumission (*" + plat::LowerCase(FValidatedExt) + ")|*" + FValidatedExt;
    r.DefaultExt = WithoutDot(FValidatedExt);
    r.FilterIndex = 1;
    return r;
}

std::string TDM::StartFolder() const
{
    auto usable = [](const std::string& Folder) {
        // Only an absolute path to an existing folder counts, so a relative or stale folder is
        // skipped rather than resolved against the program's current folder.
        return !Folder.empty() && Folder[0] == '/' && plat::DirectoryExists(Folder);
    };
    if (OnCurrentFile) {
        const std::string file = OnCurrentFile();
        const std::string folder =
            file.empty() ? std::string() : plat::ExcludeTrailingPathDelimiter(plat::ExtractFilePath(file));
        if (usable(folder)) return folder;
    }
    // Reached when no project is open or its folder is unusable. The user's documents folder is
    // the last resort.
    if (TXJParameters* p = OnParameters ? OnParameters() : nullptr) {
        const std::string last = plat::ExcludeTrailingPathDelimiter(p->LastFolder());
        if (usable(last)) return last;
    }
    return TBrelOS::GetSpecialFolderPath(sfPersonal);
}

void TDM::RememberFolder(const std::string& FileName) const
{
    const std::string folder = plat::ExcludeTrailingPathDelimiter(plat::ExtractFilePath(FileName));
    TXJParameters* p = OnParameters ? OnParameters() : nullptr;
    // A relative or empty folder is not stored, so it never becomes the remembered one.
    if (p && !folder.empty() && folder[0] == '/') p->SetLastFolder(folder);
}

namespace {

plat::TFileDialogRequest InFolder(plat::TFileDialogRequest Request, const std::string& Folder)
{
    // A folder named by the caller's request wins over StartFolder.
    if (Request.InitialFolder.empty()) Request.InitialFolder = Folder;
    return Request;
}

}   // namespace

bool TDM::CanOverwrite(const std::string& FileName)
{
    if (!plat::FileExists(FileName)) return true;
    // An existing file is refused if this instance holds it or if it is locked on disk.
    return !LockedFiles().IsHeld(FileName) && !TXJLockedFiles::IsLockedOnDisk(FileName);
}

bool TDM::ExecuteSave(const plat::TFileDialogRequest& Request, std::string& FileName) const
{
    plat::TFileDialogRequest r = InFolder(Request, StartFolder());
    for (;;) {
        const plat::TFileDialogResult res = plat::UI().ShowFileDialog(r);
        if (!res.Accepted || res.FileName.empty()) return false;
        std::string name = res.FileName;
        // The default extension is added only when the file name part has none: "projet" becomes
        // "projet.xjicc", while "projet.old" stays as typed. The overwrite check then runs on the
        // completed name.
        if (plat::ExtractFileExt(plat::ExtractFileName(name)).empty() && !r.DefaultExt.empty())
            name += "." + r.DefaultExt;
        if (CanOverwrite(name)) {
            FileName = name;
            RememberFolder(name);
            return true;
        }
        FrameMessageDlg(GetLocalizer().GetRessString(&STRImpossibleCraserLeFichier), plat::mtError, {plat::mbOK}, 0);
        // The refused name is offered again as the default, so the user can edit it in the
        // reopened dialog.
        r.FileName = name;
    }
}

bool TDM::ExecuteOpen(const plat::TFileDialogRequest& Request, std::string& FileName) const
{
    const plat::TFileDialogResult res = plat::UI().ShowFileDialog(InFolder(Request, StartFolder()));
    // Unlike saving, the name is taken as chosen: no extension is added and no lock is checked.
    if (!res.Accepted || res.FileName.empty()) return false;
    FileName = res.FileName;
    RememberFolder(FileName);
    return true;
}
