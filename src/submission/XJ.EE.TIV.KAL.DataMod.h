#pragma once
// The file dialogs of the main window: saving a project ("Enregistrer sous"), saving a submission file,
// opening a project (and, unless the educational version runs, a submission file) and opening a submission
// file. The filters and default extension are rebuilt before each use from the application object's two
// extensions. Shown through the user-interface services, so tests answer them.
//
// Every dialog starts in the open project's folder, else in the last folder a dialog chose (kept in the
// user's options), else in the user's documents folder: never in the program's folder, which is the current
// folder of the running program.
//
// A save dialog cannot be confirmed on a file that is held (open here, or locked by another instance): the
// close check says so and the dialog comes back until another name is chosen or the user cancels.
#include <functional>
#include <string>

#include "Plat.UIServices.h"

class TXJParameters;

class TDM {
public:
    // The extensions of the running application object (".xjicc", ".xjvcc" without one).
    TDM();
    TDM(std::string ProjectExtension, std::string ValidatedExtension);

    const std::string& FileExtensionProject() const { return FProjectExt; }
    const std::string& FileExtensionValidated() const { return FValidatedExt; }
    // The command-line switch "VersionEducationnelle": the open dialog offers project files only.
    bool Educational = false;

    // The requests as the dialogs are prepared (filters, default extension, title, options).
    plat::TFileDialogRequest SaveDialog3(const std::string& FileName) const;   // "Enregistrer sous" of a project
    plat::TFileDialogRequest SaveDialog1(const std::string& FileName) const;   // the submission file
    plat::TFileDialogRequest OpenDlgWQA() const;   // "Ouvrir..."
    plat::TFileDialogRequest OpenDlgWQV() const;   // a submission file

    // The open project's file name ("" when none) and the user's options: both optional, not owned.
    std::function<std::string()> OnCurrentFile;
    std::function<TXJParameters*()> OnParameters;
    // The folder a dialog starts in (absolute, without trailing "/"), as said above.
    std::string StartFolder() const;
    // Keeps the folder of a file just chosen or written as the last folder used.
    void RememberFolder(const std::string& FileName) const;

    // Shows the dialog in StartFolder (unless the request names a folder) and keeps the folder of the
    // chosen file; True and the chosen name (with the extension added when the name has none).
    bool ExecuteSave(const plat::TFileDialogRequest& Request, std::string& FileName) const;
    bool ExecuteOpen(const plat::TFileDialogRequest& Request, std::string& FileName) const;

    // The close check of the save dialogs: a held file cannot be chosen; a new name always can.
    static bool CanOverwrite(const std::string& FileName);

private:
    std::string FProjectExt;
    std::string FValidatedExt;
};
