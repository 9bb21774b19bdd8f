// The request's life cycle without a window: new, save, reopen, the save question and its answers, the
// refusals (locked, unreadable or special file, unknown extension), a failed save as, and the recovery copy.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>
#include <string>
#include <vector>

#include "FailingReads.h"
#include "FrameTestInstall.h"
#include "Plat.Files.h"
#include "RefusalTexts.h"
#include "ScopedEnv.h"
#include "TXMLElementCoquille.h"
#include "Unprivileged.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.MOR.App.h"
#include "XJ.EE.TIV.KAL.DataMod.h"
#include "XJ.EE.TIV.MOR.LifeCycle.h"
#include "XJ.EE.TIV.MOR.Project.h"
#include "XJ.EE.TIV.MOR.ProjectServices.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.kallib.DocumentFile.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"

namespace {

// What the window would be told, in order.
struct RecordingView : IMORLifeCycleView {
    // Each status message, in the order received; the counters count the other calls.
    std::vector<std::string> Status;
    int Displays = 0;
    int StartPages = 0;
    int Unbinds = 0;
    int Commits = 0;
    void CommitPendingEntry() override { ++Commits; }
    void DisplayProject() override { ++Displays; }
    void UnbindProjectControls() override { ++Unbinds; }
    void ShowStartPage() override { ++StartPages; }
    void UpdateStatusBar(const std::string& m) override { Status.push_back(m); }
};

class LifeCycleTest : public ::testing::Test {
protected:
    TFrameTestInstall inst;
    std::string dir;
    TMORProjectServices services;
    RecordingView view;
    std::unique_ptr<TMORProjectLifeCycle> lc;

    void SetUp() override
    {
        // The static runs InitCaptionsRes once per process, however many tests set up.
        static const bool captions = (InitCaptionsRes(), true);
        (void)captions;
        // The keys file is copied from the fixtures into the install before the application object
        // is created.
        inst.WriteFile("XJKeys.ini", plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/XJKeys.test.ini"));
        ASSERT_TRUE(CreateApplicationObject<TXJAppMOR>());
        GetMORApplication()->SetAppVersion(2);
        // Names are appended to dir directly (dir + "projet"), so the folder path must end with a
        // separator.
        dir = plat::CreateUniqueTempFolder("lifecycle");
        // Any dialog with nothing queued for it answers OK.
        inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
        services.Install();
        // The lifecycle is bound to these services and to view, which records what a window would
        // be told.
        lc = std::make_unique<TMORProjectLifeCycle>(services, &view);
    }
    void TearDown() override
    {
        // Teardown runs in the reverse of SetUp: the lifecycle goes first, then the lock table,
        // the application object and the folder.
        lc.reset();
        FinalizeLockedFiles();
        FreeApplicationObject();
        plat::DeleteTree(dir);
    }

    // A new project of two sites with a few values, saved under name.
    std::string MakeSavedProject(const std::string& name)
    {
        // NewProject(true) gives a project with a first site; the first test reads it back as
        // pkNewConstruction after reopening.
        EXPECT_TRUE(lc->NewProject(true));
        auto site = lc->Project()->Site(0);
        site->Get_Nom()->Set_Value("Siège");
        site->Get_Superficie()->Set_ValueDouble(1000);
        lc->Project()->AddSite();
        lc->Project()->Site(1)->Get_Lieu()->Get_Ville()->Set_Value("Laval");
        const std::string file = dir + name;
        // The project has no name yet, so the save asks for one and takes this queued path.
        inst.UI.QueueFile(file);
        EXPECT_TRUE(lc->SaveProjectFile(false));
        return file;
    }
    std::string LastDialog() const
    {
        return inst.UI.Dialogs.empty() ? std::string() : inst.UI.Dialogs.back().Instruction;
    }
};

TEST_F(LifeCycleTest, NewProjectIsModifiedThenSavedUnderTheChosenNameAndReopenedWithItsValues)
{
    ASSERT_TRUE(lc->NewProject(true));
    EXPECT_TRUE(lc->ProjectOpen());
    // A new project starts modified, so closing it would ask the save question.
    EXPECT_TRUE(lc->ProjectModified());
    EXPECT_EQ(view.Status.back(), MORStatusNewProject);
    EXPECT_TRUE(services.HasProject());
    EXPECT_EQ(services.FileType(), ftProject);
    EXPECT_EQ(services.ProjectLoadingCount(), 0);
    EXPECT_EQ(lc->Caption(), "XJ-MOR :: Sans titre");

    lc->Projet()->Get_SiteMain()->Get_NoDossier()->Set_Value("ABC1-01234");
    lc->Project()->Site(0)->Get_Superficie()->Set_ValueDouble(1000);
    // The caption follows the file number as soon as that number is set.
    EXPECT_EQ(lc->Caption(), "XJ-MOR :: ABC1-01234");

    // "Enregistrer" without a name asks for one like "Enregistrer sous...".
    inst.UI.QueueFile(dir + "projet");
    // The queued name has no extension, and the save adds .xjicc.
    ASSERT_TRUE(lc->SaveProjectFile(false));
    ASSERT_EQ(inst.UI.FileDialogs.size(), 1u);
    EXPECT_EQ(inst.UI.FileDialogs[0].Filter, "Fichiers projet (*.xjicc)|*.xjicc");
    EXPECT_EQ(lc->FileName(), dir + "projet.xjicc");
    EXPECT_FALSE(lc->ProjectModified());
    // The pending entry is committed once, before writing.
    EXPECT_EQ(view.Commits, 1);
    // The saved file stays locked while it is open, and closing releases it.
    EXPECT_TRUE(LockedFiles().IsHeld(dir + "projet.xjicc"));

    ASSERT_TRUE(lc->CloseFile(true, false));
    EXPECT_FALSE(lc->ProjectOpen());
    EXPECT_FALSE(LockedFiles().IsHeld(dir + "projet.xjicc"));
    EXPECT_EQ(lc->Caption(), "XJ-MOR");

    ASSERT_TRUE(lc->OpenProjectFileByName(dir + "projet.xjicc"));
    EXPECT_FALSE(lc->ProjectModified());
    EXPECT_EQ(lc->Project()->Site(0)->Get_Superficie()->ValueAsDouble(0), 1000);
    EXPECT_EQ(lc->Caption(), "XJ-MOR :: ABC1-01234");
    EXPECT_EQ(lc->Project()->ProjectKind(), pkNewConstruction);
}

TEST_F(LifeCycleTest, SaveQuestionAnswers)
{
    struct Case {
        const char* name;
        plat::TMsgDlgBtn answer;
        bool closes;
        bool savedAfter;
    };
    // closes is whether CloseFile returns true; savedAfter is whether the changed name reached the
    // file.
    const std::vector<Case> cases{
        {"Oui enregistre puis ferme", plat::mbYes, true, true},
        {"Non ferme sans enregistrer", plat::mbNo, true, false},
        {"Annuler garde le projet", plat::mbCancel, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file name uses the case's index in the vector: q0, q1, q2.
        const std::string file = MakeSavedProject(std::string("q") + std::to_string(&c - cases.data()) + ".xjicc");
        lc->Project()->Site(0)->Get_Nom()->Set_Value("Changé");
        lc->ProjectDataChanged();
        ASSERT_TRUE(lc->ProjectModified());
        // The queued button answers the save question that CloseFile asks.
        inst.UI.QueueButton(c.answer);
        const std::size_t asked = inst.UI.Dialogs.size();
        EXPECT_EQ(lc->CloseFile(true, false), c.closes);
        ASSERT_EQ(inst.UI.Dialogs.size(), asked + 1);
        EXPECT_EQ(inst.UI.Dialogs.back().Instruction, MORSaveQuestion);
        EXPECT_EQ(lc->ProjectOpen(), !c.closes);
        EXPECT_EQ(lc->ProjectModified(), !c.closes);
        // Closes what Cancel left open, without the question, so the next pass starts with no
        // project.
        lc->CloseFile(false, false);
        TMORProjectServices s2;
        // A second lifecycle, over its own services and with no view, reads the file to see what
        // was written.
        TMORProjectLifeCycle other(s2);
        ASSERT_TRUE(other.OpenProjectFile(file));
        EXPECT_EQ(other.Project()->Site(0)->Get_Nom()->ValueAsString(""), c.savedAfter ? "Changé" : "Siège");
        other.CloseFile(false, true);
    }
}

TEST_F(LifeCycleTest, YesThenCancelledSaveDialogKeepsTheNewProjectOpenAndModified)
{
    // NewProject(false) gives a modified, never-saved project of the existing-building kind.
    ASSERT_TRUE(lc->NewProject(false));
    inst.UI.QueueButton(plat::mbYes);
    // An empty optional stands for the save dialog being cancelled.
    inst.UI.QueueFile(std::nullopt);
    EXPECT_FALSE(lc->CloseFile(true, false));
    EXPECT_TRUE(lc->ProjectOpen());
    EXPECT_TRUE(lc->ProjectModified());
    // The new project, open and new do not go on either.
    inst.UI.QueueButton(plat::mbYes);
    inst.UI.QueueFile(std::nullopt);
    // The second NewProject asks the same question, gets Yes and a cancelled dialog, so it returns
    // false and the first project stays.
    EXPECT_FALSE(lc->NewProject(true));
    EXPECT_EQ(lc->Project()->ProjectKind(), pkExistingBuilding);
    EXPECT_EQ(services.ProjectLoadingCount(), 0);
}

TEST_F(LifeCycleTest, CalculateAndQuitSavesWithoutAsking)
{
    const std::string file = MakeSavedProject("caq.xjicc");
    // The arguments name the file and the /caq switch.
    services.ReadArguments({file, "/caq"});
    EXPECT_TRUE(services.CalculateAndQuit());
    EXPECT_EQ(services.ProjectAutoLoaded(), file);
    lc->Project()->Site(0)->Get_Nom()->Set_Value("Sans question");
    lc->ProjectDataChanged();
    const std::size_t asked = inst.UI.Dialogs.size();
    ASSERT_TRUE(lc->CloseFile(true, false));
    // No dialog was added: under calculate-and-quit, closing saves directly.
    EXPECT_EQ(inst.UI.Dialogs.size(), asked);
    ASSERT_TRUE(lc->OpenProjectFileByName(file));
    EXPECT_EQ(lc->Project()->Site(0)->Get_Nom()->ValueAsString(""), "Sans question");

    // New arguments replace the old ones, so both the auto-loaded file and the switch are gone.
    services.ReadArguments({"/VersionEducationnelle"});
    EXPECT_EQ(services.ProjectAutoLoaded(), "");
    EXPECT_FALSE(services.CalculateAndQuit());
}

TEST_F(LifeCycleTest, ChangesMarkTheProjectOnlyOutsideDisplayAndLoading)
{
    ASSERT_TRUE(lc->NewProject(false));
    // Clears the mark NewProject set, so that only the changes below can set it again.
    lc->ClearModified();
    {
        // While a display or loading guard lives, changes are not counted as modifications; each
        // guard ends at its closing brace.
        TMORDisplayGuard display(services);
        lc->ProjectDataChanged();
    }
    {
        TMORLoadingGuard loading(services);
        lc->ProjectDataChanged();
    }
    EXPECT_FALSE(lc->ProjectModified());
    lc->ProjectDataChanged();
    EXPECT_TRUE(lc->ProjectModified());
    EXPECT_EQ(view.Status.back(), MORStatusDataChanged);
    // A change made outside the guards also makes validation required again.
    EXPECT_TRUE(lc->Project()->ValidationRequired());
}

// Each refusal names its own cause: only a file another instance holds is said to be in use. The unreadable
// file is tried as a user without privileges.
TEST_F(LifeCycleTest, FilesThatCannotBeOpenedAreRefusedInFrenchWithTheirCause)
{
    // The folder is opened to everyone, so a user without privileges can reach the files inside.
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    const std::string file = MakeSavedProject("verrou.xjicc");
    ASSERT_TRUE(lc->CloseFile(false, false));
    const std::string unreadable = dir + "secret.xjicc";
    ASSERT_TRUE(plat::CopyFile(file, unreadable));
    ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
    const std::string pipe = dir + "tube.xjicc";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const std::string folder = dir + "dossier.xjicc";
    ASSERT_TRUE(plat::ForceDirectories(folder));
    const std::string zeros = dir + "zeros.xjicc";
    // 3 << 20 is 3,145,728 zero bytes: the size passes, but the content has no known format.
    plat::AtomicWriteFile(zeros, std::string(std::size_t(3) << 20, '\0'));
    const std::string large = dir + "grand.xjicc";
    ASSERT_TRUE(plat::CopyFile(file, large));
    // One byte over MaxDocumentFileSize, so this file is refused for its size alone.
    ASSERT_EQ(::truncate(large.c_str(), off_t(MaxDocumentFileSize + 1)), 0);
    const std::string failing = dir + "x.xjicc";   // the process's memory read at address 0: EIO
    ASSERT_EQ(::symlink("/proc/self/mem", failing.c_str()), 0);
    const std::string hungry = dir + "gourmand.xjicc";
    // A plain copy; its refusal comes from the MemoryRunsOut reader set for it in the table.
    ASSERT_TRUE(plat::CopyFile(file, hungry));
    // Another instance holds the file the way this program does.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

    struct Case {
        std::string file;
        std::string message;
        bool unprivileged = false;
        // reader replaces how LockedFiles reads the file; nullptr keeps the normal reading.
        TXJLockedFiles::TReader reader = nullptr;
    };
    const std::vector<Case> cases = {
        {file,
         "Ce fichier est présentement utilisé par une autre application ou une autre instance du progiciel, il ne "
         "peut donc pas être ouvert."},
        {unreadable, ReadRefusedText(unreadable), true},
        {pipe, NotRegularFileText(pipe)},
        {folder, NotRegularFileText(folder)},
        {zeros, "Le format de ce fichier est inconnu !"},
        {large, TooLargeText(large, "513 Mo")},
        {failing, DiskFailsText(failing)},
        {hungry, NoMemoryText(hungry), false, MemoryRunsOut},
    };
    bool skipped = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto check = [&] {
            inst.UI.Dialogs.clear();
            // The reader is set just around the open and reset before the checks, so it never
            // carries over to the next case.
            LockedFiles().SetReader(c.reader);
            EXPECT_FALSE(lc->OpenProjectFileByName(c.file));
            LockedFiles().SetReader(nullptr);
            EXPECT_FALSE(lc->ProjectOpen());
            EXPECT_EQ(LastDialog(), c.message);
            EXPECT_EQ(services.ProjectLoadingCount(), 0);
            // After each refusal, no file stays locked and no loading is left running.
            EXPECT_EQ(LockedFiles().Count(), 0);
        };
        // RunPrivilegedOrNot returns false when the case could not run. It comes first so it
        // always runs; with skipped first, || would stop calling it after the first skip.
        skipped = !RunPrivilegedOrNot(c.unprivileged, check) || skipped;
    }
    ::close(fd);
    // Once the other instance lets go, the file opens.
    EXPECT_TRUE(lc->OpenProjectFileByName(file));
    // The skip is reported only after every case and the final open have run.
    if (skipped) GTEST_SKIP() << UnprivilegedSkipped;
}

TEST_F(LifeCycleTest, UnknownExtensionAndMissingFileAreRefused)
{
    // The extension is refused before the file is looked for.
    EXPECT_FALSE(lc->OpenProjectFileByName(dir + "notes.txt"));
    EXPECT_EQ(LastDialog(), MORInvalidExtensionMessage);
    EXPECT_FALSE(lc->OpenProjectFileByName(dir + "absent.xjicc"));
    EXPECT_FALSE(lc->ProjectOpen());
    EXPECT_EQ(services.ProjectLoadingCount(), 0);
}

TEST_F(LifeCycleTest, FailedSaveAsKeepsNameLockMarkAndSubmissionFlag)
{
    const std::string file = MakeSavedProject("garde.xjicc");
    const std::string before = plat::ReadFileBytes(file);
    // Make it a submission file as it would be opened.
    lc->Root()->Get_FileInfo()->Set_Valide(true);
    const std::string validee = lc->Root()->Get_FileInfo()->Get_AppVersionValidee();
    services.SetFileType(ftValidated);
    lc->ProjectDataChanged();

    // These folders do not exist, so the write fails.
    inst.UI.QueueFile(dir + "absent/dossier/copie.xjicc");
    EXPECT_FALSE(lc->SaveProjectFile(true));
    EXPECT_NE(LastDialog().find("Impossible d'enregister le fichier."), std::string::npos) << LastDialog();
    EXPECT_EQ(lc->FileName(), file);
    EXPECT_TRUE(LockedFiles().IsHeld(file));
    EXPECT_TRUE(lc->ProjectModified());
    EXPECT_TRUE(lc->Root()->Get_FileInfo()->Get_Valide());
    EXPECT_EQ(lc->Root()->Get_FileInfo()->Get_AppVersionValidee(), validee);
    EXPECT_EQ(services.FileType(), ftValidated);
    // The failed save as leaves the file on disk byte for byte as it was.
    EXPECT_EQ(plat::ReadFileBytes(file), before);
    EXPECT_EQ(services.ProjectLoadingCount(), 0);

    // A save as that works makes it a project file under the new name, the old one let go.
    inst.UI.QueueFile(dir + "copie.xjicc");
    ASSERT_TRUE(lc->SaveProjectFile(true));
    EXPECT_EQ(lc->FileName(), dir + "copie.xjicc");
    // A save as that works clears Valide and switches the file type back to a project.
    EXPECT_FALSE(lc->Root()->Get_FileInfo()->Get_Valide());
    EXPECT_EQ(services.FileType(), ftProject);
    EXPECT_FALSE(LockedFiles().IsHeld(file));
}

TEST_F(LifeCycleTest, SaveDialogRefusesTheOpenFileAndAcceptsANewName)
{
    const std::string file = MakeSavedProject("ouvert.xjicc");
    inst.UI.QueueFile(file);   // refused: it is open here
    inst.UI.QueueButton(plat::mbOK);   // the close check's message
    inst.UI.QueueFile(dir + "nouveau.xjicc");   // accepted
    ASSERT_TRUE(lc->SaveProjectFile(true));
    EXPECT_EQ(lc->FileName(), dir + "nouveau.xjicc");
    bool refused = false;
    // The refusal is searched among all recorded dialogs, because the close-check message comes
    // after it.
    for (const auto& d : inst.UI.Dialogs) refused |= d.Instruction == STRImpossibleCraserLeFichier.Text;
    EXPECT_TRUE(refused);
}

TEST_F(LifeCycleTest, DialogFiltersFollowTheExtensionsAndTheEducationalSwitch)
{
    TDM dm;
    // This project filter has two spaces before the parenthesis, unlike the lifecycle's save
    // filter, so each string must match exactly.
    EXPECT_EQ(dm.OpenDlgWQA().Filter, "Fichiers projet  (*.xjicc)|*.xjicc|Fichiers soumission (*.xjvcc)|*.xjvcc");
    // With Educational set, this open dialog offers only project files; the other dialogs are
    // checked with it still set.
    dm.Educational = true;
    EXPECT_EQ(dm.OpenDlgWQA().Filter, "Fichiers projet  (*.xjicc)|*.xjicc");
    EXPECT_EQ(dm.OpenDlgWQV().Filter, "Fichier soumission (*.xjvcc)|*.xjvcc");
    EXPECT_EQ(dm.SaveDialog1("x").Filter, "Fichier soumission (*.xjvcc)|*.xjvcc");
    EXPECT_EQ(dm.SaveDialog1("x").DefaultExt, "xjvcc");
    // A file that does not exist may be overwritten.
    EXPECT_TRUE(TDM::CanOverwrite(dir + "jamais-vu.xjicc"));
}

TEST_F(LifeCycleTest, RecoveryCopyGoesBesideTheProjectUnderAFreeNameAndNeverTouchesTheOriginal)
{
    const std::string file = MakeSavedProject("chantier.xjicc");
    // The change is made after the save and never saved, so only the copy can hold it.
    lc->Project()->Site(0)->Get_Nom()->Set_Value("Non enregistré");
    const std::string original = plat::ReadFileBytes(file);
    // The plain recovery name is already taken by an unrelated file.
    plat::AtomicWriteFile(dir + "Recup - chantier.xjicc", "déjà là");

    const std::string copy = lc->SaveRecoveryCopy();
    // The first free name gets " (2)"; the next call finds (2) taken and uses (3).
    EXPECT_EQ(copy, dir + "Recup - chantier (2).xjicc");
    EXPECT_EQ(plat::ReadFileBytes(dir + "Recup - chantier.xjicc"), "déjà là");
    EXPECT_EQ(plat::ReadFileBytes(file), original);
    EXPECT_EQ(lc->SaveRecoveryCopy(), dir + "Recup - chantier (3).xjicc");

    // The copy holds the unsaved work and opens as a project.
    TMORProjectServices s2;
    TMORProjectLifeCycle other(s2);
    ASSERT_TRUE(other.OpenProjectFile(copy));
    EXPECT_EQ(other.Project()->Site(0)->Get_Nom()->ValueAsString(""), "Non enregistré");
    other.CloseFile(false, true);
}

TEST_F(LifeCycleTest, RecoveryCopyOfAProjectNeverSavedGoesToTheUsersDataFolder)
{
    // For its scope, XDG_DATA_HOME points into dir, so the copy lands under dir + "data/mor".
    ScopedEnv data("XDG_DATA_HOME", dir + "data");
    ASSERT_TRUE(lc->NewProject(false));
    const std::string copy = lc->SaveRecoveryCopy();
    // A project with no file puts "Sans titre" in the copy's name.
    EXPECT_EQ(copy, dir + "data/mor/Recup - Sans titre.xjicc");
    EXPECT_TRUE(plat::FileExists(copy));

    lc->CloseFile(false, false);
    // With no project open there is nothing to copy, and the result is empty.
    EXPECT_EQ(lc->SaveRecoveryCopy(), "");
}

TEST_F(LifeCycleTest, ApplicationObjectSelectsTheExtensionsAndReadsDevFeatures)
{
    TXJAppMOR* app = GetMORApplication();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->FileExtensionProject(), ".xjicc");
    EXPECT_EQ(app->FileExtensionValidated(), ".xjvcc");
    EXPECT_TRUE(app->BuildingAutoSave());
    EXPECT_FALSE(app->DevFeatures());
    EXPECT_FALSE(app->ShowHelp(3));
    // The application object is freed and created again so that the new config is read; TearDown
    // frees the second one.
    FreeApplicationObject();
    // The switch is written into the install's config file before the object is created again.
    inst.WriteFile("Brel.Application.Config", "[Switches]\nAPP_CONFIG DevFeatures=1\n");
    ASSERT_TRUE(CreateApplicationObject<TXJAppMOR>());
    EXPECT_TRUE(GetMORApplication()->DevFeatures());
}

}   // namespace
