// The submission file: written enciphered with "Valide" 1 and the program version while the project file
// and the open document keep "Valide" 0; refused for a project with findings.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrameTestInstall.h"
#include "Plat.Files.h"
#include "TXMLElementCoquille.h"
#include "TestApplication.h"
#include "XJ.Application.h"
#include "XJ.EE.TIV.MOR.Project.h"
#include "XJ.EE.TIV.MOR.SubmissionFile.h"
#include "XJ.EE.TIV.MOR.Validation.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.XML.FileWrapper.h"
#include "XJ.EE.XML.TIV.MOR.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"

namespace {

// The three header values the tests compare after reopening a file: the "Valide" flag, the
// validated program version and the current program version.
struct Header {
    bool valide;
    std::string validee;
    std::string courante;
};

// Each test starts from an installed frame, its own temporary folder and a new MOR document
// holding one complete site with its aid recalculated, so validation passes unless a test spoils
// something.
class SubmissionFileTest : public ::testing::Test {
protected:
    TFrameTestInstall inst;
    std::string dir;
    TXMLFileWrapper w;
    std::unique_ptr<TXJMORProject> project;
    TXJValidationTree tree;

    void SetUp() override
    {
        // The test keys file is copied into the install before the application object is created.
        inst.WriteFile("XJKeys.ini", plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/XJKeys.test.ini"));
        ASSERT_TRUE(CreateApplicationObject<TTestApp>());
        // A unique folder per test, removed in TearDown; every path in the tests is this folder
        // plus a file name.
        dir = plat::CreateUniqueTempFolder("submission");
        w.SetClassXMLRoot(MORRootClass());
        w.SetRootNodeName(MORRootNodeName);
        // The ASSERTs in SetUp stop the test if the application or the new document cannot be
        // created, so no test body runs against a null root.
        ASSERT_TRUE(w.CreateNew());
        project = std::make_unique<TXJMORProject>(std::dynamic_pointer_cast<IXMLMOR>(w.XMLRoot()));
        project->InitNewProject(false);
        // This file number has the form that pattern type 9 accepts, and it becomes the proposed
        // submission name once the project is saved as "ABC1-12345.xjicc".
        project->Projet()->Get_SiteMain()->Get_NoDossier()->Set_Value("ABC1-12345");
        const auto site = project->Site(0);
        site->Get_Lieu()->Get_Adresse1()->Set_Value("1 rue A");
        site->Get_Lieu()->Get_Ville()->Set_Value("Laval");
        // The blank between the two halves is required; ProjectWithFindingsIsRefused removes it to
        // create a finding.
        site->Get_Lieu()->Get_CodePostal()->Set_Value("H7N 1A1");
        site->Get_Superficie()->Set_ValueDouble(1000);
        const auto c = site->Get_Consommation();
        // 100000 kWh before and 50000 after saves 50000 kWh, above the 25000 kWh minimum that
        // ValidationTest establishes.
        c->Get_BatimentAvant()->Get_Electricite()->Set_ValueDouble(100000);
        c->Get_BatimentApres()->Get_Electricite()->Set_ValueDouble(50000);
        // Recalculated after the consumptions are set, so the aid totals the validation reads
        // match the data.
        project->RecalculateAid();
    }
    // The project is released before its document is closed, and the folder is deleted only after
    // the document is closed, the locks are finalized and the application is freed.
    void TearDown() override
    {
        project.reset();
        w.Close();
        FinalizeLockedFiles();
        FreeApplicationObject();
        plat::DeleteTree(dir);
    }

    // Header of the document the fixture holds open, reached through the project's root; after
    // project.reset() it is usable only once the project is rebuilt.
    IXMLFileInfo& Info() { return *project->Root()->Get_FileInfo(); }
    // The header of a file as another wrapper opens it.
    Header Read(const std::string& file)
    {
        // A second wrapper with the same root class and node name, so the file is read from disk
        // rather than from the fixture's document in memory.
        TXMLFileWrapper other;
        other.SetClassXMLRoot(MORRootClass());
        other.SetRootNodeName(MORRootNodeName);
        // EXPECT rather than ASSERT because the function returns a value; a failed open is
        // reported with the file name, and the "?" defaults then make the caller's comparisons
        // fail visibly.
        EXPECT_TRUE(other.OpenFromFile(file, false, UseApplicationKey, false, true)) << file;
        Header h{false, "?", "?"};
        // Also falls back to the defaults when the opened root is not an IXMLMOR.
        if (auto root = std::dynamic_pointer_cast<IXMLMOR>(other.XMLRoot())) {
            auto info = root->Get_FileInfo();
            h = {info->Get_Valide(), info->Get_AppVersionValidee(), info->Get_AppVersionCourante()};
        }
        // The second wrapper is closed before returning, so it does not keep the file open.
        other.Close();
        return h;
    }
};

TEST_F(SubmissionFileTest, SubmissionFileIsFlaggedWhileTheProjectFileIsNot)
{
    ASSERT_FALSE(ProgramVersion.empty());
    // The project file is written first so that the document has a file name;
    // SubmissionFileProposedName returns that name without its extension.
    ASSERT_TRUE(WriteProjectFile(w, dir + "ABC1-12345.xjicc"));
    EXPECT_EQ(SubmissionFileProposedName(w), "ABC1-12345");

    // The tree must be built before the export; with the complete data from SetUp the status
    // allows preparing the submission.
    BuildValidationTree(*project, tree);
    ASSERT_TRUE(ValidationStatusOf(*project).CanPrepareSubmission);
    ASSERT_TRUE(SaveSubmissionFile(w, *project, tree, dir + "ABC1-12345.xjvcc"));
    // A successful export shows no dialog at all.
    EXPECT_TRUE(inst.UI.Dialogs.empty());

    // The submission file is enciphered and flagged with the program version.
    EXPECT_TRUE(IsFileEncrypted(dir + "ABC1-12345.xjvcc"));
    // Reopening the written file shows that the flag and the version are stored in the file
    // itself, not only in memory.
    const Header sub = Read(dir + "ABC1-12345.xjvcc");
    EXPECT_TRUE(sub.valide);
    EXPECT_EQ(sub.validee, ProgramVersion);

    // The open document is a project again, keeps its name and lock, and the project file was not touched.
    EXPECT_FALSE(Info().Get_Valide());
    EXPECT_EQ(Info().Get_AppVersionValidee(), "");
    EXPECT_EQ(w.FileName(), dir + "ABC1-12345.xjicc");
    // The lock stays on the project file, and the submission file is not left locked.
    EXPECT_TRUE(IsFileLocked(dir + "ABC1-12345.xjicc"));
    EXPECT_FALSE(IsFileLocked(dir + "ABC1-12345.xjvcc"));
    // Saving the project after the export writes "Valide" 0 and no validated version.
    ASSERT_TRUE(WriteProjectFile(w, std::string()));
    w.Close();
    const Header proj = Read(dir + "ABC1-12345.xjicc");
    EXPECT_FALSE(proj.valide);
    EXPECT_EQ(proj.validee, "");
    // The current version is still written even though the validated version is empty.
    EXPECT_EQ(proj.courante, ProgramVersion);
}

TEST_F(SubmissionFileTest, SubmissionFileSavedAsAProjectBecomesAProjectFile)
{
    BuildValidationTree(*project, tree);
    ASSERT_TRUE(SaveSubmissionFile(w, *project, tree, dir + "envoi.xjvcc"));
    EXPECT_EQ(SubmissionFileProposedName(w), "");   // never saved

    // Open the submission file as the window does, then "Enregistrer sous..." a project name.
    w.Close();
    // The project holds the old root, so it is dropped before the reopen and rebuilt afterwards on
    // the new root.
    project.reset();
    ASSERT_TRUE(w.OpenFromFile(dir + "envoi.xjvcc", false, UseApplicationKey, false, true));
    project = std::make_unique<TXJMORProject>(std::dynamic_pointer_cast<IXMLMOR>(w.XMLRoot()));
    EXPECT_TRUE(Info().Get_Valide());
    // An opened submission file reports the submission text whatever the earlier counts were.
    EXPECT_EQ(ValidationStatusOf(*project).Text, "Fichier soumission.");
    // An open submission file is not exported again.
    EXPECT_FALSE(SaveSubmissionFile(w, *project, tree, dir + "encore.xjvcc"));
    EXPECT_FALSE(plat::FileExists(dir + "encore.xjvcc"));

    ASSERT_TRUE(WriteProjectFile(w, dir + "projet.xjicc"));
    EXPECT_EQ(w.FileName(), dir + "projet.xjicc");
    w.Close();
    const Header h = Read(dir + "projet.xjicc");
    EXPECT_FALSE(h.valide);
    EXPECT_EQ(h.validee, "");
    EXPECT_TRUE(Read(dir + "envoi.xjvcc").valide);
}

TEST_F(SubmissionFileTest, ProjectWithFindingsIsRefused)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string status;
    };
    // Each spoil happens after a successful validation, so the refusal shows that
    // SaveSubmissionFile runs the checks again instead of trusting the earlier result.
    const std::vector<Case> cases = {
        // A change after a successful validation: the checks run again and find it.
        {"postal code", [&] { project->Site(0)->Get_Lieu()->Get_CodePostal()->Set_Value("H7N1A1"); },
         "Projet non valide. 1 erreur"},
        {"below the minimum",
         [&] {
             // 100000 before and 80000 after saves 20000 kWh, below the 25000 kWh minimum.
             project->Site(0)->Get_Consommation()->Get_BatimentApres()->Get_Electricite()->Set_ValueDouble(80000);
             // Without this recalculation the aid totals would still reflect the 50000 kWh value.
             project->RecalculateAid();
         },
         "Projet non valide. 1 erreur"},
    };
    for (const auto& c : cases) {
        // Restores the valid postal code and consumption, because the previous case left its spoil
        // in place.
        project->Site(0)->Get_Lieu()->Get_CodePostal()->Set_Value("H7N 1A1");
        project->Site(0)->Get_Consommation()->Get_BatimentApres()->Get_Electricite()->Set_ValueDouble(50000);
        project->RecalculateAid();
        BuildValidationTree(*project, tree);
        // Precondition: the project validates before it is spoiled.
        ASSERT_TRUE(ValidationStatusOf(*project).CanPrepareSubmission) << c.what;
        c.spoil();
        // Clears the dialogs recorded by the previous case and queues the OK that closes the
        // expected error dialog.
        inst.UI.Reset();
        inst.UI.QueueButton(plat::mbOK);
        EXPECT_FALSE(SaveSubmissionFile(w, *project, tree, dir + "refus.xjvcc")) << c.what;
        EXPECT_FALSE(plat::FileExists(dir + "refus.xjvcc")) << c.what;
        // Exactly one dialog is shown: the error, whose text includes both the refusal message and
        // the status found by the new run.
        ASSERT_EQ(inst.UI.Dialogs.size(), 1u) << c.what;
        const auto& d = inst.UI.Dialogs[0];
        EXPECT_EQ(d.DlgType, plat::mtError);
        EXPECT_NE((d.Instruction + d.Content).find("Le fichier soumission n'a pas été préparé"), std::string::npos);
        EXPECT_NE((d.Instruction + d.Content).find(c.status), std::string::npos) << c.what;
        // The tree shows what was found.
        EXPECT_GT(tree.Count(), 0) << c.what;
        // After the refusal, the status shows the counts from the new run rather than the earlier
        // valid result.
        EXPECT_EQ(ValidationStatusOf(*project).Text, c.status) << c.what;
        EXPECT_FALSE(Info().Get_Valide());
    }
}

// The target lies in folders that do not exist, so the write fails after the header would have
// been flagged; the header must end up as a project again.
TEST_F(SubmissionFileTest, FailedWriteLeavesTheHeaderAsAProject)
{
    BuildValidationTree(*project, tree);
    // The write failure shows one message, which the queued OK closes.
    inst.UI.QueueButton(plat::mbOK);   // the wrapper's message
    EXPECT_FALSE(SaveSubmissionFile(w, *project, tree, dir + "absent/dossier/envoi.xjvcc"));
    EXPECT_FALSE(Info().Get_Valide());
    EXPECT_EQ(Info().Get_AppVersionValidee(), "");
    ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
    const auto& d = inst.UI.Dialogs[0];
    // The wrapper's message is matched word for word.
    EXPECT_NE((d.Instruction + d.Content).find("Impossible d'enregister le fichier."), std::string::npos);
}

// Exporting onto the path of the open, locked project file fails and leaves that file, its name
// and its lock unchanged.
TEST_F(SubmissionFileTest, ExportOntoTheOpenProjectFileLeavesItAProject)
{
    ASSERT_TRUE(WriteProjectFile(w, dir + "projet.xjicc"));
    // A byte snapshot taken before the export, to prove that the refused export did not rewrite
    // the file.
    const std::string before = plat::ReadFileBytes(dir + "projet.xjicc");
    BuildValidationTree(*project, tree);
    inst.UI.QueueButton(plat::mbOK);   // the wrapper's message
    EXPECT_FALSE(SaveSubmissionFile(w, *project, tree, dir + "projet.xjicc"));
    EXPECT_EQ(plat::ReadFileBytes(dir + "projet.xjicc"), before);
    EXPECT_FALSE(Info().Get_Valide());
    EXPECT_EQ(w.FileName(), dir + "projet.xjicc");
    EXPECT_TRUE(IsFileLocked(dir + "projet.xjicc"));
    w.Close();
    // Reopened from disk after closing, the file is still unflagged.
    EXPECT_FALSE(Read(dir + "projet.xjicc").valide);
}

}   // namespace
