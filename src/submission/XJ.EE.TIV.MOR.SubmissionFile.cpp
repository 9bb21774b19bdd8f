/*
 * Writes the open document to disk in two ways through the wrapper: as a submission file or as a
 * project file. The submission path checks that Project belongs to the wrapper's document and
 * refuses a document whose header already says "Valide". It then runs validation again and refuses
 * on any finding. Only after that does it set the header's "Valide" through a scoped guard that
 * lasts exactly as long as the SaveToFile call. The project path clears "Valide" only for a new
 * name and stamps the version before writing.
 */
#include "XJ.EE.TIV.MOR.SubmissionFile.h"

#include "Plat.Files.h"
#include "Plat.UIServices.h"
#include "XJ.EE.TIV.MOR.Project.h"
#include "XJ.EE.TIV.MOR.Validation.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.XML.FileWrapper.h"
#include "XJ.EE.XML.TIV.MOR.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"

namespace {

std::shared_ptr<IXMLMOR> RootOf(const TXMLFileWrapper& FXMLFile)
{
    // Null when the wrapper's root is not bound as the MOR class, so both callers return false
    // instead of touching a foreign document.
    return std::dynamic_pointer_cast<IXMLMOR>(FXMLFile.XMLRoot());
}

// Puts the header back to a project's whatever happens to the write.
class TValideDuringExport {
public:
    explicit TValideDuringExport(IXMLFileInfo& info) : FInfo(info) { FInfo.Set_Valide(true); }
    ~TValideDuringExport() { FInfo.Set_Valide(false); }
    TValideDuringExport(const TValideDuringExport&) = delete;
    TValideDuringExport& operator=(const TValideDuringExport&) = delete;

private:
    IXMLFileInfo& FInfo;
};

}   // namespace

std::string SubmissionFileProposedName(const TXMLFileWrapper& FXMLFile)
{
    if (FXMLFile.FileName().empty()) return std::string();
    return plat::ChangeFileExt(plat::ExtractFileName(FXMLFile.FileName()), "");
}

bool SaveSubmissionFile(TXMLFileWrapper& FXMLFile, TXJMORProject& Project, TXJValidationTree& Tree,
                        const std::string& FileName)
{
    auto root = RootOf(FXMLFile);
    if (!root || FileName.empty()) return false;
    // Both sides are cast to the common node base so that the two interface pointers compare as
    // the same object.
    if (static_cast<plat::TXMLNode*>(root.get()) != static_cast<plat::TXMLNode*>(Project.Root().get()))
        throw plat::EArgumentError("Le projet n'est pas celui du document ouvert.");
    // An open submission file is read-only: neither validated again nor exported.
    auto info = root->Get_FileInfo();
    // A header that already says "Valide" marks the open document as a submission file, so it is
    // neither validated nor exported again.
    if (info->Get_Valide()) return false;

    // The document may have changed since the validation the user saw: check it again, and never let a
    // project with findings out as a submission file.
    BuildValidationTree(Project, Tree);
    // The counts come from the run just made into Tree, not from an earlier run.
    if (Project.ValidationErrors() != 0 || Project.ValidationWarnings() != 0) {
        FrameMessageDlg("Le fichier soumission n'a pas été préparé : le projet n'est pas valide.\n\n" +
                            ValidationStatusFor(false, Project.ValidationErrors(), Project.ValidationWarnings()).Text +
                            ".\nCorrigez les éléments indiqués dans la liste de validation.",
                        plat::mtError, {plat::mbOK}, 0);
        return false;
    }

    // The header reads "Valide" only from here until the guard is destroyed after SaveToFile
    // returns or throws, so the document in memory ends with "Valide" cleared either way.
    TValideDuringExport valide(*info);
    return FXMLFile.SaveToFile(FileName, true, UseApplicationKey);
}

bool WriteProjectFile(TXMLFileWrapper& FXMLFile, const std::string& NewFileName)
{
    auto root = RootOf(FXMLFile);
    if (!root) return false;
    auto info = root->Get_FileInfo();
    // With an empty name the header's "Valide" is left as it is.
    if (!NewFileName.empty()) info->Set_Valide(false);
    // Stamped before the save so that the written file carries the version.
    info->UpdateAppVersion();
    return FXMLFile.SaveToFile(NewFileName, false, UseApplicationKey);
}
