// The family's project container from the template: creation, files and streams with keys, the root's repair,
// the queries and flags; and the document services it runs (versions, legacy values, section refresh,
// preparation, choice lists, engine library texts).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "ContainerTestSupport.h"
#include "FailingReads.h"
#include "FileSizeLimit.h"
#include "FrameTestInstall.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "Plat.XmlDocument.h"
#include "RefusalTexts.h"
#include "RootHostTestSupport.h"
#include "TXMLCVCContainer.h"
#include "TXMLChaudiereContainer.h"
#include "TXMLElementCoquille.h"
#include "TXMLEtudeContainer.h"
#include "TXMLRefroidisseurContainer.h"
#include "TXMLRessources.h"
#include "TXMLVocation.h"
#include "TXMLVocationContainer.h"
#include "TXMLZoneCategoryContainer.h"
#include "TestApplication.h"
#include "Unprivileged.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.GUIRootContainer.h"
#include "XJ.EE.XML.LegacyValues.h"
#include "XJ.EE.XML.Mesures.h"
#include "XJ.EE.XML.NewDocument.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Records.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.XML.SectionRefresh.h"
#include "XJ.EE.XML.VersionTexts.h"
#include "XJ.EE.XML.Vocation.Repair.h"
#include "XJ.EE.kallib.DocumentFile.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"

namespace {

// The installed template that creation, and every container here, starts from; the family fixtures
// are read from the second folder.
const std::string InstallTemplate = std::string(MOR_INSTALL_DIR) + "/Vocation.xml";
const std::string FamilyFixtures = std::string(MOR_TEST_FIXTURES) + "/family/";

// The project services as the container sees them, over the installed template.
class THost : public TTemplateRootHost {
public:
    // The template is loaded when the host is built, so each test sees it fresh.
    THost() { LoadTemplate(InstallTemplate); }
    // A test sets ShowAll to true to check that Get_Hide then answers false even when Hide is set.
    bool ShowAllWarnings() override { return ShowAll; }
    // Every kind the container sets is recorded, so creation can be checked to set its kind
    // exactly once.
    void SetProjectKind(TXJProjectKind Kind) override { Kinds.push_back(Kind); }
    // Loading is a counter: each true adds one and each false removes one, so the project stays
    // loading until every start is matched. A test sets it to 1 to make SetNOTSimOK refuse.
    bool IsProjectLoading() override { return Loading > 0; }
    void SetIsProjectLoading(bool Value) override { Loading += Value ? 1 : -1; }
    void SetProjectUpdatedDuringOpen(bool Value) override { Updated = Value; }
    void ClearUpdateFlags() override { ++Cleared; }
    // The upgrade is always accepted and nothing is recorded.
    bool ConfirmUpgrade(bool) override { return true; }

    std::vector<TXJProjectKind> Kinds;
    bool ShowAll = false;
    int Loading = 0;
    // Starts at true, so an open must explicitly report that it did not update the project.
    bool Updated = true;
    int Cleared = 0;
};

// The passes the root's Repair calls, noted in order by classes derived from the real ones.
std::vector<std::string> gPasses;
// Replaces the study's repair with a record of the call, so the real repair does not run. Its
// registrations add "New" and "Vocation" as TXMLElementCoquille cells after the base's own.
class TSpyEtude : public TXMLEtudeContainer {
public:
    void Repair() override { gPasses.push_back("Etude.Repair"); }

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override
    {
        TXMLEtudeContainer::RegisterChildClasses(r);
        for (const char* cell : {"New", "Vocation"}) r.Add(cell, plat::XmlClass<TXMLElementCoquille>());
    }
};
// Only the zones' repair is recorded; the rest of the real class is unchanged.
class TSpyZones : public TXMLZoneCategoryDataContainer {
public:
    void RepairZones() override { gPasses.push_back("RepairZones"); }
};
// Registers ZoneCategoryData as the spy without calling the base registrations, so the category
// data is read into TSpyZones.
class TSpyZoneRoot : public TXMLZoneCategoryContainer {
protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override
    {
        r.Add("ZoneCategoryData", plat::XmlClass<TSpyZones>());
    }
};

class TContainerTest : public TContainerTestBase<THost> {
protected:
    TContainerTest() : TContainerTestBase("famille") {}
};

// Short form of CellAsString, for comparing a cell's text.
std::string Cell(plat::TXMLNode& Parent, TXmlTag Name) { return CellAsString(Parent, Name); }

}   // namespace

// ---- Creation from the installation's template ------------------------------------------------------------------

TEST_F(TContainerTest, The888ContainerIsMadeFromTheInstalledTemplateForBothKinds)
{
    // Both kinds are created from the same template; each loop builds its own container.
    for (TXJProjectKind kind : {pkNewConstruction, pkExistingBuilding}) {
        SCOPED_TRACE(int(kind));
        host.Kinds.clear();
        TGUIRootContainer c(888, kind);
        ASSERT_TRUE(c.Active());
        auto list = c.XMLRoot()->Get_VocationItem();
        ASSERT_EQ(list->Count(), 2);
        // Both buildings take the requested vocation: item 0 is the reference and item 1 the
        // proposed one.
        EXPECT_EQ(list->Get_Item(0)->Get_Index(), 888);
        EXPECT_EQ(list->Get_Item(1)->Get_Index(), 888);
        EXPECT_FALSE(list->Get_Item(0)->IsProposed());
        EXPECT_TRUE(list->Get_Item(1)->IsProposed());
        // The New flag in the proposed study follows the kind, and IsNew answers from it.
        EXPECT_EQ(c.IsNew(), kind == pkNewConstruction);
        EXPECT_EQ(CellAsBoolean(*list->Get_Item(1)->Get_Etude(), tags::etude::New), kind == pkNewConstruction);
        EXPECT_EQ(Cell(*list->Get_Item(0)->Get_Etude(), tags::etude::Vocation), "Projet MOR");
        EXPECT_EQ(c.ProjectKind(), kind);
        // Kinds was cleared before the creation, so exactly one call with this kind is required.
        EXPECT_EQ(host.Kinds, std::vector<TXJProjectKind>{kind});
        // The template-only sections are gone, the repair's last pass ran.
        for (const char* s : {"Mesures", "Moteur", "Ressources", "PrevalidationTemplates", "RequiredDocumentTemplates"})
            EXPECT_FALSE(c.XMLRoot()->HasChild(s)) << s;
        // After creation the project's Velta option is on.
        EXPECT_TRUE(CellAsBoolean(*c.XMLRoot()->Get_Project()->Get_Velta(), tags::velta::VeltaEnabled));
        EXPECT_EQ(c.SimEngine(), seManual);   // "NoSim" 1
        EXPECT_EQ(c.FileName(), "");
        // Creation writes nothing to disk, so there is no name and no lock.
        EXPECT_EQ(LockedFiles().Count(), 0);
    }
    // The template itself is not changed by a creation.
    EXPECT_EQ(host.Template->Get_VocationItem()->Count(), 1);
    EXPECT_TRUE(host.Template->HasChild("Moteur"));
}

TEST_F(TContainerTest, TheInstalledTemplateHoldsEveryChoiceListTheRootAndSystemsName)
{
    // For each list the root and the systems name, the list exists and its default ID is one of
    // its items (IndexOfID is 0 or more).
    for (const char* name :
         {"WeatherData", "CVCCentralHeatingEnergy", "CVCCentralPreHeatingEnergy", "CVCCentralAirHumidifierEnergy"}) {
        TXJItemList* list = host.GetList(name);
        ASSERT_NE(list, nullptr) << name;
        EXPECT_GE(list->IndexOfID(list->DefaultID()), 0) << name;
    }
    // Item 1 of WeatherData is "Montréal", the value AutoFill writes in a later test.
    EXPECT_EQ(host.GetList("WeatherData")->GetItemByID(1).Description, "Montréal");
}

TEST_F(TContainerTest, AnUnknownVocationIsRefused)
{
    // The constructor throws Ex_VocationNotFound for a number the template lacks; FAIL is reached
    // only if it returns.
    try {
        TGUIRootContainer c(42, pkNewConstruction);
        FAIL();
    } catch (const Ex_VocationNotFound& e) {
        EXPECT_EQ(e.Message(), "Numéro de vocation invalide!");
    }
}

TEST_F(TContainerTest, RepairCallsEachPassUnderItsOwnersName)
{
    // These registrations apply to documents read afterwards, so the container built next uses the
    // spies for "Etude" and "Zones".
    plat::RegisterChildClass(plat::XmlClass<TXMLVocation>(), "Etude", plat::XmlClass<TSpyEtude>());
    plat::RegisterChildClass(plat::XmlClass<TXMLVocation>(), "Zones", plat::XmlClass<TSpyZoneRoot>());
    gPasses.clear();
    {
        TGUIRootContainer c(888, pkNewConstruction);   // the template holds one variant when it is prepared
        // Cleared a second time, so that passes run during creation are not counted, only those of
        // the explicit Repair.
        gPasses.clear();
        c.XMLRoot()->Repair();
    }
    // The real classes are registered again once the container is destroyed and before the
    // comparison, so the spies do not reach later tests.
    RegisterBuildingDocumentClasses();   // back to the real classes
    // For each of the two buildings in turn, the study's repair and then the zones' repair.
    EXPECT_EQ(gPasses, (std::vector<std::string>{"Etude.Repair", "RepairZones", "Etude.Repair", "RepairZones"}));
}

TEST_F(TContainerTest, RepairGivesEveryVariantTheReferencesNewFlag)
{
    TGUIRootContainer c(888, pkNewConstruction);
    auto proposed = c.GetVocation(1);
    // The proposed building's New flag is cleared by hand; the root's Repair must copy the
    // reference's true back into it.
    CellOf(*proposed->Get_Etude(), tags::etude::New)->Set_ValueBoolean(false);
    c.XMLRoot()->Repair();
    EXPECT_TRUE(CellAsBoolean(*proposed->Get_Etude(), tags::etude::New));
    EXPECT_TRUE(c.IsNew());
}

// ---- Files and streams --------------------------------------------------------------------------------------

namespace {
// The forms that reads decipher files whole in, as they start.
std::vector<TVeltaEncryptType> gDeciphered;
// Records the form of each whole-file decipher that a read starts.
void NoteDeciphered(TVeltaEncryptType Form) { gDeciphered.push_back(Form); }
}   // namespace

TEST_F(TContainerTest, AFamilyDocumentRoundTripsThroughFileAndStreamWithItsKey)
{
    const std::string file = dir + "projet.wqa";
    {
        TGUIRootContainer c(888, pkExistingBuilding);
        CellOf(*c.GetVocation(0)->Get_Etude(), tags::etude::ProjectTitle)->Set_Value("Tour A");
        // The save encrypts with the application key, sets the container's file name and keeps the
        // file locked.
        ASSERT_TRUE(c.SaveVocationtoFile(file, false, false, false, UseApplicationKey));
        EXPECT_EQ(c.FileName(), file);
        EXPECT_TRUE(LockedFiles().IsHeld(file));   // kept locked after the save
        EXPECT_TRUE(IsFileEncrypted(file));
        // A successful save stamps CurrentVersion, whereas a failed one leaves it as it was.
        EXPECT_FALSE(c.XMLRoot()->Get_CurrentVersion().empty());
    }
    EXPECT_FALSE(LockedFiles().IsHeld(file));   // released with the container
    std::string stream;
    {
        // A file written by this build opens as it is; no upgrade or question is needed.
        TGUIRootContainer opened(file, true, UseApplicationKey, true);
        ASSERT_TRUE(opened.Active()) << LastMessage();
        EXPECT_EQ(opened.GetProjectTitle(), "Tour A");
        EXPECT_FALSE(opened.IsNew());
        EXPECT_TRUE(LockedFiles().IsHeld(file));
        // Produces the encrypted stream that the next container reads.
        ASSERT_TRUE(opened.SaveVocationtoSteam(stream, UseApplicationKey));
    }
    TGUIRootContainer fromStream(std::string_view(stream), true, UseApplicationKey, true);
    ASSERT_TRUE(fromStream.Active());
    EXPECT_EQ(fromStream.GetProjectTitle(), "Tour A");
    EXPECT_EQ(fromStream.FileName(), "");

    // Damaged, its first blocks the document's and the rest zeros: tried with the key's form only, not deciphered
    // whole (its padding does not check), and the reader's error.
    const std::string damaged = dir + "abime.wqa";
    // The file's bytes followed by 1 MiB (1 << 20) of zeros, so the start reads as the document
    // and the rest does not.
    plat::AtomicWriteFile(damaged, plat::ReadFileBytes(file) + std::string(std::size_t(1) << 20, '\0'));
    gDeciphered.clear();
    // The watch is set only around this open and removed right after, so other reads are not
    // recorded.
    SetDecipherWatch(NoteDeciphered);
    EXPECT_THROW(TGUIRootContainer(damaged, true, UseApplicationKey, true), plat::EXmlError);
    SetDecipherWatch(nullptr);
    // An empty list: the damaged file was never deciphered whole.
    EXPECT_EQ(gDeciphered, std::vector<TVeltaEncryptType>{});
    EXPECT_FALSE(LockedFiles().IsHeld(damaged));

    // Another key does not read it: the reader's error, nothing locked by the attempt; nor is a file of zeros
    // read at all.
    EXPECT_THROW(TGUIRootContainer(file, true, std::string("une autre clé secrète"), true), plat::Exception);
    EXPECT_FALSE(LockedFiles().IsHeld(file));
    const std::string zeros = dir + "zeros.wqa";
    // 2 MiB (2 << 20) of zeros, refused as an unknown format before it is read as a document.
    plat::AtomicWriteFile(zeros, std::string(std::size_t(2) << 20, '\0'));
    try {
        TGUIRootContainer(zeros, true, UseApplicationKey, true);
        // Reached only if the constructor returned; the catch then checks the exact message.
        ADD_FAILURE() << "a file of zeros opened";
    } catch (const plat::EXmlError& e) {
        EXPECT_STREQ(e.what(), "Le format de ce fichier est inconnu !");
    }
    // None of the failed opens left a lock behind.
    EXPECT_EQ(LockedFiles().Count(), 0);
}

TEST_F(TContainerTest, AFailedOpenLeavesNothingLockedAndTheSavedFileIntact)
{
    const std::string file = dir + "ancien.wqa";
    plat::XmlDocument older;
    older.LoadFromBytes(plat::ReadFileBytes(FamilyFixtures + "Older.test.xml"));
    // The older family fixture is encrypted with the application key into the file that the opens
    // below read.
    SaveEncryptedXMLFile(file, older, UseApplicationKey);
    const std::string before = plat::ReadFileBytes(file);
    // Every dialog the opens show is answered with OK.
    inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};

    // A vocation the template marks "NoUpdate" is refused.
    host.Template->Get_VocationItem()->Get_Item(0)->Set_NoUpdate(true);
    // NoUpdate is set only around this open and cleared before any assertion, so the later opens
    // see the unchanged template.
    TGUIRootContainer c(file, true, UseApplicationKey, true);
    host.Template->Get_VocationItem()->Get_Item(0)->Set_NoUpdate(false);
    EXPECT_FALSE(c.Active());
    // The message must contain the refusal text for a vocation that cannot be opened with this
    // version.
    EXPECT_NE(LastMessage().find("ne peut pas être ouverte avec cette version du KAL"), std::string::npos)
        << LastMessage();
    EXPECT_FALSE(LockedFiles().IsHeld(file));
    EXPECT_EQ(plat::ReadFileBytes(file), before);

    // Without the upgrade asked, the same document opens as it is.
    TGUIRootContainer asIs(file, false, UseApplicationKey, true);
    EXPECT_TRUE(asIs.Active());

    // A ".wqv" whose study is not validated is refused as corrupt.
    const std::string wqv = dir + "projet.wqv";
    // The same non-validated content under a ".wqv" name is refused as a corrupt validated file.
    plat::CopyFile(file, wqv);
    TGUIRootContainer corrupt(wqv, false, UseApplicationKey, true);
    EXPECT_FALSE(corrupt.Active());
    EXPECT_EQ(LastMessage(), "Fichier projet validé corrompu. Veuillez fermer ce projet et en ouvrir un autre.");
    EXPECT_FALSE(LockedFiles().IsHeld(wqv));
}

// A file that cannot be locked is refused with its cause, nothing locked: only a holder's lock is called a use by
// another application. The unreadable file is tried as a user without privileges.
TEST_F(TContainerTest, AFileThatCannotBeLockedIsRefusedWithItsCause)
{
    // Gives the folder mode 0755 so that the unprivileged run can reach it; the unreadable file is
    // then refused by its own mode 0.
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    const std::string others = dir + "autre.wqa";
    const std::string mine = dir + "mien.wqa";
    {
        TGUIRootContainer c(888, pkExistingBuilding);
        ASSERT_TRUE(c.SaveVocationtoFile(others, false, false, false, UseApplicationKey));
    }
    // A second lock registry holds `others`, so this process's LockedFiles finds it locked by
    // another holder.
    TXJLockedFiles otherInstance;
    ASSERT_TRUE(otherInstance.LockFile(others));
    // kept saves `mine` and holds its lock throughout. That is why opening `mine` is refused as in
    // use, and why the lock count stays at 1.
    TGUIRootContainer kept(888, pkExistingBuilding);
    ASSERT_TRUE(kept.SaveVocationtoFile(mine, false, false, false, UseApplicationKey));
    const std::string unreadable = File("secret.wqa", plat::ReadFileBytes(mine));
    // Mode 0 makes the copy unreadable to anyone without privileges.
    ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
    const std::string pipe = dir + "tube.wqa";
    // A FIFO, refused because it is not a regular file.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const std::string folder = dir + "dossier.wqa";
    // A folder whose name ends in ".wqa", refused for the same reason.
    ASSERT_TRUE(plat::ForceDirectories(folder));
    const std::string large = File("grand.wqa", "<?xml version=\"1.0\"?><Root>");
    // truncate makes the file one byte larger than MaxDocumentFileSize without writing its
    // contents, and it is refused as too large.
    ASSERT_EQ(::truncate(large.c_str(), off_t(MaxDocumentFileSize + 1)), 0);
    const std::string failing = dir + "x.wqa";   // the process's memory read at address 0: EIO
    ASSERT_EQ(::symlink("/proc/self/mem", failing.c_str()), 0);
    // An ordinary readable copy; its case installs the MemoryRunsOut reader, so the read fails for
    // lack of memory.
    const std::string hungry = File("gourmand.wqa", plat::ReadFileBytes(mine));
    inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};

    const std::string locked =
        "Impossible d'ouvrir le fichier. Veuillez vérifier qu'il n'est pas utilisé par une autre application!";
    struct Case {
        std::string file;
        std::string message;
        bool unprivileged = false;
        TXJLockedFiles::TReader reader = nullptr;
    };
    const std::vector<Case> cases = {
        {others, locked},
        {mine, locked},   // already open here
        {dir + "absent.wqa", "Le fichier « " + dir + "absent.wqa » est introuvable."},
        {unreadable, ReadRefusedText(unreadable), true},
        {pipe, NotRegularFileText(pipe)},
        {folder, NotRegularFileText(folder)},
        {large, TooLargeText(large, "513 Mo")},
        {failing, DiskFailsText(failing)},
        {hungry, NoMemoryText(hungry), false, MemoryRunsOut},
    };
    // Becomes true once any case could not run, and is reported as a skip after all the other
    // cases have run.
    bool skipped = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto check = [&] {
            inst.UI.Dialogs.clear();
            // The case's reader, if any, is used only for this open and is removed right after, so
            // later cases read normally.
            LockedFiles().SetReader(c.reader);
            TGUIRootContainer opened(c.file, true, UseApplicationKey, true);
            LockedFiles().SetReader(nullptr);
            EXPECT_FALSE(opened.Active());
            // Each refusal shows exactly one dialog.
            EXPECT_EQ(inst.UI.Dialogs.size(), 1u);
            EXPECT_EQ(LastMessage(), c.message);
            // Only `mine` appears held, because kept holds it; the lock on `others` belongs to the
            // other registry.
            EXPECT_EQ(LockedFiles().IsHeld(c.file), c.file == mine);
            EXPECT_EQ(LockedFiles().Count(), 1);
        };
        // The call comes before the `||`, so every case runs even after an earlier one was
        // skipped.
        skipped = !RunPrivilegedOrNot(c.unprivileged, check) || skipped;
    }
    EXPECT_EQ(kept.FileName(), mine);
    if (skipped) GTEST_SKIP() << UnprivilegedSkipped;
}

TEST_F(TContainerTest, AContainerWhoseOpenFailedRefusesQueriesInsteadOfCrashing)
{
    const std::string wqv = dir + "projet.wqv";
    plat::XmlDocument older;
    older.LoadFromBytes(plat::ReadFileBytes(FamilyFixtures + "Older.test.xml"));
    SaveEncryptedXMLFile(wqv, older, UseApplicationKey);
    inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
    // The file is refused as a corrupt validated file, so the container has no document.
    TGUIRootContainer c(wqv, false, UseApplicationKey, true);   // refused as corrupt: no document
    ASSERT_EQ(c.XMLRoot(), nullptr);
    // Each query on the missing document throws EInvalidOperation instead of following a null
    // root.
    EXPECT_THROW(c.IsCustomVocation(), plat::EInvalidOperation);
    EXPECT_THROW(c.IsProjectAccepted(), plat::EInvalidOperation);
    EXPECT_THROW(c.CanGenerateMeasures(), plat::EInvalidOperation);
    EXPECT_THROW(c.IsSimOK(), plat::EInvalidOperation);
    EXPECT_THROW(c.CanSimPEBC(), plat::EInvalidOperation);
    EXPECT_THROW(c.GetNoSimFlag(), plat::EInvalidOperation);
    EXPECT_THROW(c.BuildingForm(), plat::EInvalidOperation);
    EXPECT_THROW(c.ExistsBEMBoiler(nullptr), plat::EInvalidOperation);
    EXPECT_THROW(c.IsHistoryEmpty(), plat::EInvalidOperation);
    EXPECT_THROW(c.GetMesureCount(), plat::EInvalidOperation);
    EXPECT_THROW(c.AreAllMesuresAccepted(), plat::EInvalidOperation);
    // The setters do not throw: SetNOTSimOK returns false, and the other two do nothing.
    EXPECT_FALSE(c.SetNOTSimOK());
    c.UnSetCanGenerateMeasures();   // nothing on a missing document
    c.UpdateBuildingOptions(bkReference);
}

TEST_F(TContainerTest, SavingWithoutAnyNameFailsAndStampsNothing)
{
    TGUIRootContainer c(888, pkNewConstruction);
    const std::string version = c.XMLRoot()->Get_CurrentVersion();
    // With no name given and no file behind the container, the save fails.
    EXPECT_FALSE(c.SaveVocationtoFile("", false, false, false, UseApplicationKey));
    // CurrentVersion is unchanged: a failed save stamps nothing.
    EXPECT_EQ(c.XMLRoot()->Get_CurrentVersion(), version);
}

// Each way a save fails reaches the caller with its real cause, through LastSaveError and through the
// exception of the services' save, and the message shows it; the file on disk, the name and the lock stay.
// Only the disk's refusals get the advice on space and rights.
TEST_F(TContainerTest, FailedSavesReportTheirRealCause)
{
    enum TCause { ReadOnlyFile, RemovedFolder, FullDisk, NoKey };
    struct Case {
        const char* what;
        TCause cause;
        // For ReadOnlyFile the expected text is ReadOnlyFileMessage(file), computed below.
        std::string rootText;   // the error at the bottom of the chain ("" for the read-only file's message)
        bool diskAdvice;
    };
    const std::vector<Case> cases = {
        {"read-only target", ReadOnlyFile, "", false},
        {"removed folder", RemovedFolder, std::strerror(ENOENT), true},
        {"full disk", FullDisk, std::strerror(EFBIG), true},
        {"no key", NoKey, "Enregistrement refusé : aucune clé de chiffrement n'est définie pour ce fichier.", false},
    };
    const std::string advice = "Veuillez vérifier l'espace disque disponible ainsi que vos droits d'accès.";
    // The application key is kept so that it can be restored after the no-key case empties it.
    const std::string appKey = GetVeltaApplication()->EncryptionKey();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = dir + "projet.wqa";
        // Each case starts from a new container saved to the same path, so the file exists and is
        // locked before the failing save.
        auto project = std::make_unique<TGUIRootContainer>(888, pkNewConstruction);
        ASSERT_TRUE(project->SaveVocationtoFile(file, false, false, false, UseApplicationKey));
        if (c.cause == ReadOnlyFile) {
            project.reset();
            ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
            // Reopened over the 0444 file with the last argument false, the file is held
            // read-only, and the later save must fail on it.
            project = std::make_unique<TGUIRootContainer>(file, false, UseApplicationKey, false);
            ASSERT_TRUE(project->Active());
            ASSERT_TRUE(LockedFiles().IsHeldReadOnly(file));
        }
        const std::string before = plat::ReadFileBytes(file);
        std::string target;
        // The folder is created and then deleted, so the target's parent is missing and the root
        // cause is ENOENT.
        if (c.cause == RemovedFolder) {
            ASSERT_TRUE(plat::ForceDirectories(dir + "parti"));
            ASSERT_TRUE(plat::DeleteTree(dir + "parti"));
            target = dir + "parti/copie.wqa";
        }
        // An empty key makes the save refuse with its own message rather than a disk error.
        if (c.cause == NoKey) GetVeltaApplication()->SetEncryptionKey("");
        // Changes the title so there is something to save.
        CellOf(*project->GetVocation(0)->Get_Etude(), tags::etude::ProjectTitle)->Set_Value("changé");
        inst.UI.Dialogs.clear();
        inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
        bool saved;
        std::string thrown;   // the text of the services' save's exception
        {
            std::optional<TFileSizeLimit> limit;
            // The size limit of 4096 bytes exists only inside this block, for the full-disk case,
            // and covers both saves; its error is EFBIG.
            if (c.cause == FullDisk) limit.emplace(4096);
            // The target is empty except in the removed-folder case, and the file on disk must
            // still hold its earlier bytes afterwards.
            saved = project->SaveVocationtoFile(target, false, false, false, UseApplicationKey);
            try {
                // The interface's save throws EFCreateError; its full text must include the same
                // root cause.
                static_cast<IXJProjectContainer&>(*project).SaveVocationtoFile(target);
            } catch (const plat::EFCreateError& e) {
                thrown = e.FullMessage();
            }
        }
        // The key is restored before any assertion, so a failure cannot leave it empty for later
        // cases.
        GetVeltaApplication()->SetEncryptionKey(appKey);
        EXPECT_FALSE(saved);

        ASSERT_TRUE(project->LastSaveError());
        try {
            std::rethrow_exception(project->LastSaveError());
        } catch (const EXJSaveError& e) {
            ASSERT_TRUE(e.Cause());
            // The text of the error at the bottom of the chain that LastSaveError holds.
            const std::string rootText = plat::ExceptionText(plat::RootCause(e.Cause()));
            const std::string expected = c.cause == ReadOnlyFile ? ReadOnlyFileMessage(file) : c.rootText;
            EXPECT_NE(rootText.find(expected), std::string::npos) << rootText;
            EXPECT_NE(thrown.find(rootText), std::string::npos) << thrown;
            ASSERT_EQ(inst.UI.Dialogs.size(), 2u);   // one for each save
            EXPECT_EQ(LastMessage(), SaveFailedMessage(e));
            // The message starts with its fixed first paragraph followed directly by the root
            // cause.
            EXPECT_EQ(LastMessage().rfind("Impossible d'enregister le fichier.\n\n" + rootText, 0), 0u)
                << LastMessage();
            // The advice on space and rights appears only for the removed folder and the full
            // disk.
            EXPECT_EQ(LastMessage().find(advice) != std::string::npos, c.diskAdvice) << LastMessage();
        } catch (...) {
            ADD_FAILURE() << "not a save error: " << plat::ExceptionText(project->LastSaveError());
        }
        EXPECT_EQ(plat::ReadFileBytes(file), before);
        EXPECT_EQ(project->FileName(), file);
        EXPECT_TRUE(LockedFiles().IsHeld(file));
        // The lock is checked both in the registry and on disk.
        EXPECT_TRUE(TXJLockedFiles::IsLockedOnDisk(file));
        EXPECT_FALSE(plat::DirectoryExists(dir + "parti"));
        // Destroying the container releases the file; restoring mode 0644 lets the next case write
        // to the same path again.
        project.reset();
        EXPECT_EQ(LockedFiles().Count(), 0);
        ::chmod(file.c_str(), 0644);
        plat::DeleteFile(file);
    }
}

// ---- Queries and flags --------------------------------------------------------------------------------------

TEST_F(TContainerTest, QueriesAnswerFromTheReferenceBuilding)
{
    TGUIRootContainer c(888, pkNewConstruction);
    auto study = c.GetVocation(0)->Get_Etude();
    // With neither a title nor a number, the default text is returned.
    EXPECT_EQ(c.GetProjectTitle(), "Projet sans titre");
    CellOf(*study, tags::etude::ProjectTitle)->Set_Value("Titre");
    EXPECT_EQ(c.GetProjectTitle(), "Titre");
    CellOf(*study, tags::etude::AdmProjectNo)->Set_Value("P-12");
    // Once set, the project number is returned instead of the title: "P-12", not "Titre".
    EXPECT_EQ(c.GetProjectTitle(), "P-12");

    const struct {
        int state;
        bool validated;
    } states[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}};
    for (const auto& s : states) {
        CellOf(*study, tags::etude::AdmProjectPhase)->Set_Validated(s.state);
        EXPECT_EQ(c.IsProjectValidated(), s.validated) << s.state;
    }
    c.SetProjectValidated();
    EXPECT_TRUE(c.IsProjectValidated());
    // Validation records a submitted version, and unvalidating clears it to "".
    EXPECT_FALSE(c.XMLRoot()->Get_SubmittedVersion().empty());
    c.SetProjectUnValidated();
    EXPECT_FALSE(c.IsProjectValidated());
    EXPECT_EQ(c.XMLRoot()->Get_SubmittedVersion(), "");

    EXPECT_TRUE(c.IsHistoryEmpty());
    auto gaz = c.XMLRoot()->Get_EnergyHistory()->Get_GazHistory();
    // A history entry whose quantity is empty still counts as no history; "12" ends that.
    plat::IntfCast<IXMLHistory>(gaz->AddItem())->Get_Quantity()->Set_Value("");
    EXPECT_TRUE(c.IsHistoryEmpty());
    plat::IntfCast<IXMLHistory>(gaz->AddItem())->Get_Quantity()->Set_Value("12");
    EXPECT_FALSE(c.IsHistoryEmpty());

    EXPECT_EQ(c.GetMesureCount(), 0);
    EXPECT_TRUE(c.AreAllMesuresAccepted());
    EXPECT_EQ(c.GetAutoMesureCount(nullptr), 0);
    {
        // One category of three measures (after its model), one of them generated.
        auto categories = c.GetVocation(0)->Get_Mesures()->Get_MesureCategoryData();
        // A model category is added first when none exists, so the category added next holds real
        // measures.
        if (categories->Count() == 0) categories->Add();
        auto data = categories->Add()->Get_Data();
        // Four items, the first of them the category's model, make the count 3.
        for (int i = 0; i < 4; ++i) data->Add();
        data->Get_Item(2)->Set_Auto(true);
        EXPECT_EQ(c.GetMesureCount(), 3);
        EXPECT_EQ(c.GetAutoMesureCount(nullptr), 1);
        // With nullptr the count is 1, the same as the reference that holds the added category;
        // the proposed building gives 0.
        EXPECT_EQ(c.GetAutoMesureCount(c.GetVocation(1)), 0);
        // The added category is removed so the later checks see the document as it was.
        categories->Delete(categories->Count() - 1);
    }

    // SetNOTSimOK: refused while loading; for a new construction only the reference is cleared.
    c.GetVocation(0)->Set_SimOk(true);
    c.GetVocation(1)->Set_SimOk(true);
    host.Loading = 1;
    // While loading, the change is refused and IsSimOK still answers true.
    EXPECT_FALSE(c.SetNOTSimOK());
    EXPECT_TRUE(c.IsSimOK());
    host.Loading = 0;
    EXPECT_TRUE(c.SetNOTSimOK());
    EXPECT_FALSE(c.GetVocation(0)->Get_SimOk());
    // For a new construction only the reference's SimOk is cleared; the proposed building keeps
    // it.
    EXPECT_TRUE(c.GetVocation(1)->Get_SimOk());
}

TEST_F(TContainerTest, WaterHeatingZonesSkipsTheFirstCategoryAndNeedsHotWaterFor1444)
{
    TGUIRootContainer c(888, pkNewConstruction);
    auto voc = c.GetVocation(0);
    auto categories = voc->Get_Zones()->Get_ZoneCategoryData();
    auto model = categories->Get_Item(0)->Get_Data()->Get_Item(0);
    // The model zone sits in the first category, which is skipped, so its value cannot make the
    // answer true.
    CellOf(*model, tags::zone::ZonesCVCTerminalHeatingType)->Set_ValueDouble(1441);
    EXPECT_FALSE(c.WaterHeatingZones(voc));
    auto category = categories->Add();
    auto zone = category->Get_Data()->Add();
    CellOf(*zone, tags::zone::ZonesCVCTerminalHeatingType)->Set_ValueDouble(1444);
    CellOf(*zone, tags::zone::ZonesCVCTerminalHeatingEnergy)->Set_ValueDouble(1411);
    // Heating type 1444 alone is not enough: with energy 1411 the answer is false, and with 1415
    // it is true.
    EXPECT_FALSE(c.WaterHeatingZones(voc));
    CellOf(*zone, tags::zone::ZonesCVCTerminalHeatingEnergy)->Set_ValueDouble(1415);
    EXPECT_TRUE(c.WaterHeatingZones(voc));
}

TEST_F(TContainerTest, BuildingOptionsReachEveryZoneAndOnlyTheCompanionsTheUserLeftAlone)
{
    TGUIRootContainer c(888, pkNewConstruction);
    auto category = c.GetVocation(0)->Get_Zones()->Get_ZoneCategoryData()->Add();
    // The first zone, with an empty Id, is the category's model; Z1 and Z2 are ordinary zones.
    for (const char* id : {"", "Z1", "Z2"}) category->Get_Data()->Add()->Set_Id(id);   // a model zone first
    // The copy gives the proposed building the same zones, which are then found by Id in both
    // buildings.
    c.CopyDataToProposedBuilding();
    auto refStudy = c.GetVocation(0)->Get_Etude();
    auto propStudy = c.GetVocation(1)->Get_Etude();
    auto refZones = c.GetVocation(0)->Get_Zones()->Get_ZoneCategoryData();
    auto propZones = c.GetVocation(1)->Get_Zones()->Get_ZoneCategoryData();
    auto model = refZones->Get_Item(0)->Get_Data()->Get_Item(0);
    // The model zone's wall value is kept to check that no update reaches it.
    const std::string modelWall = Cell(*model, tags::zone::ZonesWallIsolation);

    CellOf(*refStudy, tags::etude::cbxWallsIsolation)->Set_ValueBoolean(true);
    CellOf(*refStudy, tags::etude::WallsIsolation)->Set_ValueDouble(17.5);
    // The option carries both a number, 17.5, and a text, "R-17,5"; both must reach the zones.
    CellOf(*refStudy, tags::etude::WallsIsolation)->Set_Value("R-17,5");
    CellOf(*refStudy, tags::etude::cbxSlabOnGrade)->Set_ValueBoolean(true);
    CellOf(*refStudy, tags::etude::SlabOnGrade)->Set_ValueDouble(1685);
    CellOf(*propStudy, tags::etude::cbxSlabOnGrade)->Set_ValueBoolean(true);
    auto kept = CellOf(*propZones->FindZoneById("Z2"), tags::zone::ZonesWallIsolation);
    kept->Set_ValueDouble(5);
    // PropChanged marks Z2's wall in the proposed building as the user's own, so updates from the
    // reference leave it alone.
    kept->Set_PropChanged(true);

    // The reference's options go to its own zones and to the proposed zones that the user did not
    // change.
    c.UpdateBuildingOptions(bkReference);
    for (const char* id : {"Z1", "Z2"}) {
        auto zone = refZones->FindZoneById(id);
        EXPECT_DOUBLE_EQ(CellOf(*zone, tags::zone::ZonesWallIsolation)->Get_ValueDouble(), 17.5) << id;
        EXPECT_EQ(Cell(*zone, tags::zone::ZonesWallIsolation), "R-17,5") << id;
        EXPECT_DOUBLE_EQ(CellOf(*zone, tags::zone::ZonesSlabOnGradeIsolation)->Get_ValueDouble(), 1685) << id;
        // The slab is offered whatever the proposed study says.
        EXPECT_DOUBLE_EQ(CellOf(*propZones->FindZoneById(id), tags::zone::ZonesSlabOnGradeIsolation)->Get_ValueDouble(),
                         1685)
            << id;
    }
    EXPECT_DOUBLE_EQ(CellOf(*propZones->FindZoneById("Z1"), tags::zone::ZonesWallIsolation)->Get_ValueDouble(), 17.5);
    // Z2 keeps the user's 5 while Z1 receives 17.5.
    EXPECT_DOUBLE_EQ(kept->Get_ValueDouble(), 5);   // changed by the user in the proposed building
    EXPECT_EQ(Cell(*model, tags::zone::ZonesWallIsolation), modelWall);   // the first category is the template's

    // The proposed study's own option keeps the reference's walls out of its zones.
    CellOf(*propStudy, tags::etude::cbxWallsIsolation)->Set_ValueBoolean(true);
    CellOf(*refStudy, tags::etude::WallsIsolation)->Set_ValueDouble(20);
    // With the proposed study's own wall option on, the reference's new 20 does not reach the
    // proposed zones; Z1 keeps 17.5.
    c.UpdateBuildingOptions(bkReference);
    EXPECT_DOUBLE_EQ(CellOf(*propZones->FindZoneById("Z1"), tags::zone::ZonesWallIsolation)->Get_ValueDouble(), 17.5);

    // The proposed building's options never reach the reference building.
    CellOf(*propStudy, tags::etude::cbxRoofsIsolation)->Set_ValueBoolean(true);
    CellOf(*propStudy, tags::etude::RoofsIsolation)->Set_ValueDouble(30);
    // The proposed building's roof option reaches only its own zones.
    c.UpdateBuildingOptions(bkProposed);
    EXPECT_DOUBLE_EQ(CellOf(*propZones->FindZoneById("Z1"), tags::zone::ZonesRoofIsolation)->Get_ValueDouble(), 30);
    EXPECT_NE(CellOf(*refZones->FindZoneById("Z1"), tags::zone::ZonesRoofIsolation)->Get_ValueDouble(), 30);
}

TEST_F(TContainerTest, ANewProjectHasNoGeneratedMeasure)
{
    TGUIRootContainer c(888, pkNewConstruction);
    EXPECT_EQ(c.GetAutoMesureCount(nullptr), 0);
    // A new project has no heat pump water circuit.
    EXPECT_FALSE(c.HadOneHeatPumpWaterCircuit(nullptr));
}

TEST_F(TContainerTest, ImportingACategoryAddsOneCategoryWithItsModelZoneToEachBuilding)
{
    TGUIRootContainer c(888, pkNewConstruction);
    plat::XmlDocument other;
    other.LoadFromBytes(plat::ReadFileBytes(FamilyFixtures + "Vocations.test.xml"));
    auto root = GetVocationRoot(other, plat::XmlClass<TXMLVocationContainer>());
    auto source = root->Get_VocationItem()->FindByIndex(5)->Get_Zones()->Get_ZoneCategoryData()->Get_Item(1);
    // Category 1 of vocation 5 from another document is imported into both buildings.
    auto added = c.ImportZoneCategory(source);
    ASSERT_NE(added, nullptr);
    // The imported category's display name gains a bracketed suffix after its own name.
    EXPECT_EQ(VarToStringDef(added->FindChildValue("DisplayName"), ""), "Bureaux [Bureaux et commerces]");
    // The category brings only its model zone.
    EXPECT_EQ(added->Get_Data()->Count(), 1);
    EXPECT_EQ(c.GetVocation(1)->Get_Zones()->Get_ZoneCategoryData()->Count(), 2);
    // A second import of the same category returns nullptr, and each building keeps two
    // categories.
    EXPECT_EQ(c.ImportZoneCategory(source), nullptr);   // its "Index" exists now
    EXPECT_EQ(c.GetVocation(0)->Get_Zones()->Get_ZoneCategoryData()->Count(), 2);
}

// ---- Root classifications and building variant ------------------------------------------------------------

TEST_F(TContainerTest, ProjectClassFollowsAidAndSavings)
{
    TGUIRootContainer c(888, pkNewConstruction);
    auto root = c.XMLRoot();
    auto study = c.GetVocation(0)->Get_Etude();
    const struct {
        double aid, pct;
        int cls;
    } cases[] = {{15000, 50, 0}, {50000, 20, 1}, {50000.01, 10, 2}, {150000, 16, 3}, {150000.01, 0, 3}, {30000, 25, 3}};
    for (const auto& k : cases) {
        root->Set_AideFinanciere(k.aid);
        CellOf(*study, tags::etude::NetEnergySavingsPct)->Set_ValueDouble(k.pct);
        EXPECT_EQ(root->GetProjectClass(), k.cls) << k.aid << " " << k.pct;
    }
    EXPECT_EQ(root->GetCompletedWorkClass(), 0);   // 888
}

TEST_F(TContainerTest, EngineHideAndProjectKindsOfAVariant)
{
    TGUIRootContainer c(888, pkNewConstruction);
    auto v = c.GetVocation(0);
    v->Set_NoSim(0);
    // With NoSim 0 the engine is KAL, whatever the other flags.
    EXPECT_EQ(v->GetSimEngine(), seKAL);
    v->Set_EEWizard(true);
    v->Set_EE4(true);
    // With the wizard and EE4 both set, a new construction gets the wizard; once New is false it
    // gets EE4; without EE4 it is manual.
    EXPECT_EQ(v->GetSimEngine(), seWizard);   // new construction
    CellOf(*v->Get_Etude(), tags::etude::New)->Set_ValueBoolean(false);
    EXPECT_EQ(v->GetSimEngine(), seEE4);
    v->Set_EE4(false);
    EXPECT_EQ(v->GetSimEngine(), seManual);
    v->Set_EEWizard(false);
    v->Set_Index(886);
    v->Set_NoSim(1);
    // With index 886, NoSim 1 and no other flag, the engine is IIE, whereas 888 with NoSim 1 gives
    // manual at creation.
    EXPECT_EQ(v->GetSimEngine(), seIIE);

    v->Set_Hide(true);
    EXPECT_TRUE(v->Get_Hide());
    host.ShowAll = true;
    // ShowAll makes Get_Hide answer false even though Hide was set.
    EXPECT_FALSE(v->Get_Hide());

    // Without a stored value ProjectKinds reads 3. Writing 3 removes the child, so FindChildValue
    // falls back to "x" while the getter still returns 3.
    EXPECT_EQ(v->Get_ProjectKinds(), 3);
    v->Set_ProjectKinds(2);
    EXPECT_EQ(v->Get_ProjectKinds(), 2);
    v->Set_ProjectKinds(3);
    EXPECT_EQ(VarToStringDef(v->FindChildValue("ProjectKinds"), "x"), "x");
    EXPECT_EQ(v->Get_ProjectKinds(), 3);
    // A position past the two buildings returns nullptr.
    EXPECT_EQ(c.GetVocation(2), nullptr);
}

TEST_F(TContainerTest, AutoFillLeavesTheWeatherCellAsItWasWhenItsItemIsMissing)
{
    TGUIRootContainer c(888, pkNewConstruction);
    auto weather = CellOf(*c.GetVocation(0)->Get_Etude(), tags::etude::WeatherData);
    weather->Set_ValueDouble(4);
    weather->Set_Value("Québec");
    TXJItemList* list = host.GetList("WeatherData");
    // A WeatherData list without item 1 is swapped in, so AutoFill cannot find the item it writes.
    TXJItemList without("WeatherData");
    without.AddItem(3, "Sherbrooke", "Sherbrooke", -1);
    std::swap(*list, without);
    EXPECT_THROW(c.XMLRoot()->AutoFill(0, 0, 0, 0, 0, 0, 0), plat::Exception);
    // The throw leaves the weather cell's number and text as they were.
    EXPECT_EQ(weather->Get_ValueDouble(), 4);
    EXPECT_EQ(weather->Get_Value(), "Québec");
    // The real list is swapped back, and AutoFill then writes item 1 with its text "Montréal".
    std::swap(*list, without);
    c.XMLRoot()->AutoFill(0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(weather->Get_ValueDouble(), 1);
    EXPECT_EQ(weather->Get_Value(), "Montréal");
}

// ---- Document services --------------------------------------------------------------------------------------

TEST(TVersionTextsTest, ComparisonsTable)
{
    const struct {
        const char *a, *b;
        int versions, release;
    } cases[] = {{"2.7", "2.8", -1, -1}, {"4.1", "4.1.5", 0, -1}, {"3.0", "2.10", 1, 1}, {"2.10", "2.9", 1, 1},
                 {"", "2.0", -1, -1},    {"", "0", 0, 0},         {"3", "3.0", 0, 0},    {"4.1.7", "4.1", 0, 1}};
    for (const auto& k : cases) {
        EXPECT_EQ(CompareVersionStrings(k.a, k.b), k.versions) << k.a << " " << k.b;
        EXPECT_EQ(CompareReleaseVersion(k.a, k.b), k.release) << k.a << " " << k.b;
    }
    // For "2.0" and "4.2", the third argument "4.1" gives 0, while "4.2" and "4.3" give -1.
    EXPECT_EQ(CompareDocumentVersionWith("2.0", "4.2", "4.1"), 0);
    EXPECT_EQ(CompareDocumentVersionWith("2.0", "4.2", "4.2"), -1);
    EXPECT_EQ(CompareDocumentVersionWith("2.0", "4.2", "4.3"), -1);
    // A part that is not a number throws EConvertError rather than being read as some value.
    EXPECT_THROW(CompareVersionStrings("2.x", "2.1"), plat::EConvertError);
    EXPECT_EQ(CountChar("4.1.0.12", '.'), 3);
    // The result is 1-based: the second '.' of "4.1.0" sits at zero-based index 3 and is reported
    // as 4. With fewer dots the result is -1.
    EXPECT_EQ(PosOfNthChar('.', "4.1.0", 2), 4);
    EXPECT_EQ(PosOfNthChar('.', "4.1", 2), -1);
}

TEST(TLegacyValuesTest, ValuesAndConversionOnAFixture)
{
    plat::XmlDocument doc;
    doc.LoadFromBytes(plat::ReadFileBytes(FamilyFixtures + "Legacy.test.xml"));
    auto root = plat::DocumentElement(doc);
    auto el = [&](const char* name) { return root->FindChildNode(name); };
    EXPECT_EQ(VarToStringDef(GetLegacyValue(*el("Both"), false), ""), "20");
    // The same element yields "20" or "10" depending on the boolean argument.
    EXPECT_EQ(VarToStringDef(GetLegacyValue(*el("Both"), true), ""), "10");
    // An element whose value is empty yields null, not an empty string.
    EXPECT_TRUE(GetLegacyValue(*el("EmptyExist"), false).IsNull());
    EXPECT_EQ(VarToStringDef(GetLegacyValue(*el("DefOnly"), false), ""), "5");
    // After conversion, "Both" keeps "20" as its text and loses both attributes. "DefOnly" takes
    // its default as text and keeps "Def". "EmptyExist" stays empty and keeps "Exist", and
    // "WithText" keeps its text and its "New" attribute.
    ConvertLegacyValues(*root, false);
    EXPECT_EQ(el("DefOnly")->Text(), "5");
    EXPECT_EQ(VarToStringDef(el("DefOnly")->GetAttribute("Def"), ""), "5");
    EXPECT_FALSE(el("Both")->HasAttribute("New"));
    EXPECT_FALSE(el("Both")->HasAttribute("Exist"));
    EXPECT_EQ(el("Both")->Text(), "20");
    EXPECT_EQ(el("EmptyExist")->Text(), "");
    EXPECT_TRUE(el("EmptyExist")->HasAttribute("Exist"));
    EXPECT_EQ(el("WithText")->Text(), "2");
    EXPECT_TRUE(el("WithText")->HasAttribute("New"));
}

TEST_F(TContainerTest, VocationNumberIsThePositionAmongTheRootsChildren)
{
    TGUIRootContainer c(888, pkNewConstruction);
    auto root = c.XMLRoot();
    auto study = c.GetVocation(1)->Get_Etude();
    // The number is the position of the study's vocation among the root's children.
    EXPECT_EQ(GetVocationNumber(*study), root->IndexOfChild(*c.GetVocation(1)));
    try {
        // The root itself has no vocation above it, so the call throws with that message.
        GetVocationNumber(*root);
        FAIL();
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "Autoupdate - GetVocationNumber - Node = nil");
    }
}

TEST_F(TContainerTest, SectionRefreshReadsTheTemplateOnlyAndKeepsProtectedCellsByExactName)
{
    // "Light" lies within "ExitLightType": cells are protected by exact name, so a substring does not count.
    plat::RegisterChildClass(plat::XmlClass<TXMLEtudeContainer>(), "Light", plat::XmlClass<TXMLElementCoquille>());
    plat::XmlDocument templ, user;
    templ.LoadFromBytes(plat::ReadFileBytes(FamilyFixtures + "Section.template.test.xml"));
    user.LoadFromBytes(plat::ReadFileBytes(FamilyFixtures + "Section.user.test.xml"));
    // The template's bytes are kept to show the refresh never writes to it.
    const std::string templateBefore = templ.SaveToBytes();
    auto troot = GetVocationRoot(templ, plat::XmlClass<TXMLVocationContainer>());
    auto uroot = GetVocationRoot(user, plat::XmlClass<TXMLVocationContainer>());
    auto tstudy = troot->Get_VocationItem()->Get_Item(0)->Get_Etude();
    auto ustudy = uroot->Get_VocationItem()->Get_Item(1)->Get_Etude();   // not the first: all four protected

    int fired = 0;
    // The counter shows that the refresh changes "New" without firing its change handler.
    CellOf(*ustudy, tags::etude::New)->Set_OnChange([&](plat::TXMLNode*) { ++fired; });
    UpdateSection(tstudy.get(), ustudy.get(), true, true);
    EXPECT_EQ(templ.SaveToBytes(), templateBefore);   // the template is never changed
    EXPECT_EQ(fired, 0);

    auto number = [&](const char* cell) { return ustudy->FindChildNode(cell)->FindChildNode("ValueDouble"); };
    EXPECT_EQ(number("New")->Text(), "12");   // value and default from the template
    EXPECT_EQ(VarToStringDef(number("New")->GetAttribute("Def"), ""), "12");
    // The protected cell keeps the user's 15 but takes the template's default of 12.
    EXPECT_EQ(number("ExitLightType")->Text(), "15");   // protected, the user's own
    EXPECT_EQ(VarToStringDef(number("ExitLightType")->GetAttribute("Def"), ""), "12");
    EXPECT_EQ(number("Light")->Text(), "12");   // a part of a protected name is not protected
    EXPECT_EQ(VarToStringDef(ustudy->FindChildNode("New")->GetAttribute("Min"), ""), "0");
    // Attributes come from the template alone: "Light" gains no "Min" because the template has
    // none.
    EXPECT_FALSE(ustudy->FindChildNode("Light")->HasAttribute("Min"));   // the template has none
    EXPECT_TRUE(ustudy->HasChild("AideFinanciere"));   // gained from the template
    // A missing template throws.
    EXPECT_THROW(UpdateSection(nullptr, ustudy.get(), true, true), plat::Exception);
}

TEST_F(TContainerTest, PreparationGivesIdsThatNeverCollideAndConvertsPositions)
{
    plat::XmlDocument doc;
    doc.LoadFromBytes(plat::ReadFileBytes(FamilyFixtures + "Vocations.test.xml"));
    auto root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
    auto first = root->Get_VocationItem()->Get_Item(0);
    auto systems = first->Get_CVC()->Get_Data();
    const std::string existing = systems->Get_Item(1)->Get_Id();
    ASSERT_FALSE(existing.empty());
    // Prepares the document as one made from the template, which removes "Ressources".
    PrepareDocumentFromTemplate(*root, true, false);
    EXPECT_FALSE(root->HasChild("Ressources"));
    // The model item at position 0 keeps an empty Id; an existing Id stays, and an item without
    // one gets a new Id unlike the others.
    EXPECT_EQ(systems->Get_Item(0)->Get_Id(), "");   // the model item keeps an empty "Id"
    EXPECT_EQ(systems->Get_Item(1)->Get_Id(), existing);   // an existing one is kept
    const std::string third = systems->Get_Item(2)->Get_Id();
    EXPECT_FALSE(third.empty());
    EXPECT_NE(third, existing);
    auto zone = first->Get_Zones()->Get_ZoneCategoryData()->Get_Item(1)->Get_Data()->Get_Item(1);
    // The zone's "CVC" held position 2 and now holds the Id of the system at that position, item
    // 2.
    EXPECT_EQ(VarToStringDef(zone->FindChildValue("CVC"), ""), third);   // "2": the third system
    EXPECT_FALSE(zone->Get_Id().empty());
    // The zone's new Id does not collide with any system's.
    EXPECT_NE(zone->Get_Id(), third);
}

TEST(TItemListsTest, ListsAreReadInDocumentOrderWithTheirDefaults)
{
    // This plain TEST has no fixture, so it registers the document classes itself before reading.
    RegisterBuildingDocumentClasses();
    plat::XmlDocument doc;
    doc.LoadFromBytes(plat::ReadFileBytes(FamilyFixtures + "Vocations.test.xml"));
    auto root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
    auto lists = ReadItemLists(*root);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0]->Name(), "Sans");
    EXPECT_EQ(lists[0]->DefaultID(), 0);   // no "DefaultID"
    ASSERT_EQ(lists[1]->Count(), 3);
    // No "ReplacedByID" gives -1, while an explicit 0 gives 0.
    EXPECT_EQ(lists[1]->Items(0).ReplacedByID, -1);   // none
    EXPECT_EQ(lists[1]->Items(1).ReplacedByID, 0);   // the number 0
    // An item whose ID is not a number is still appended, with ID 0.
    EXPECT_EQ(lists[1]->Items(2).ID, 0);   // not a number, still appended
    auto item = root->Get_Ressources()->Get_Lists()->Get_ItemList()->Get_Item(0);
    item->Set_DefaultID(12);
    // Setting the default writes the "DefaultID" attribute, and the getter reads it back.
    EXPECT_EQ(VarToStringDef(item->GetAttribute("DefaultID"), ""), "12");
    EXPECT_EQ(item->Get_DefaultID(), 12);
    // A position past the list's end throws EListError.
    EXPECT_THROW(root->Get_Ressources()->Get_Lists()->Get_ItemList()->Get_Item(5), plat::EListError);

    plat::XmlDocument empty;
    empty.LoadFromBytes("<Root><Ressources><Lists/></Ressources></Root>");
    // A document with an empty "Lists" gives no list at all.
    EXPECT_TRUE(ReadItemLists(*GetVocationRoot(empty, plat::XmlClass<TXMLVocationContainer>())).empty());
}

TEST(TMoteurTest, LibraryTextsComeBackUnchanged)
{
    plat::XmlDocument doc;
    doc.LoadFromBytes("<Root><Moteur><DOELIB><![CDATA[a < b & c]]></DOELIB><VARLIB/></Moteur></Root>");
    auto root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
    auto moteur = root->Get_Moteur();
    // CDATA content comes back as written, "<" and "&" included.
    EXPECT_EQ(moteur->Get_DOELIB(), "a < b & c");
    EXPECT_EQ(moteur->Get_VARLIB(), "");
    EXPECT_EQ(moteur->Get_RATELIB(), "");
    // Reading a missing text returns "" without creating the child.
    EXPECT_FALSE(moteur->HasChild("RATELIB"));   // reading adds nothing
    moteur->Set_RATELIB("x > y && \"z\"");
    plat::XmlDocument again;
    again.LoadFromBytes(doc.SaveToBytes());
    auto m2 = GetVocationRoot(again, plat::XmlClass<TXMLVocationContainer>())->Get_Moteur();
    // A text with special characters survives a save and a reload unchanged.
    EXPECT_EQ(m2->Get_RATELIB(), "x > y && \"z\"");
    EXPECT_EQ(m2->Get_DOELIB(), "a < b & c");
}

TEST(TDerogationsTest, ZeroDerogationsGoAndUsedOnesCount)
{
    plat::XmlDocument doc;
    doc.LoadFromBytes("<Root><Project><Derogation><Value>0</Value></Derogation><Derogation><Value/></Derogation>"
                      "<Derogation><Value>abc</Value></Derogation><Derogation><ID>a</ID><Value>3</Value></Derogation>"
                      "<Derogation><ID>A</ID><Value>-1</Value></Derogation><Velta/></Project></Root>");
    auto list = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>())->Get_Project()->Get_Derogations();
    // Derogations whose value is 0, empty or not a number are removed, leaving the 3 and the -1.
    list->RemoveZeroDerogations();
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Get_Item(0)->Get_Value(), 3);
    // Only one of the two remaining derogations counts as used.
    EXPECT_EQ(list->GetUsedCount(), 1);
    // IDs are matched with case: "A" finds the -1 derogation rather than "a", and an absent ID
    // gives nullptr.
    EXPECT_EQ(list->FindByID("A")->Get_Value(), -1);
    EXPECT_EQ(list->FindByID("b"), nullptr);
}

TEST_F(TContainerTest, AChoiceRepairThatCannotFindItsTextLeavesTheCell)
{
    TGUIRootContainer c(888, pkNewConstruction);
    auto cell = CellOf(*c.GetVocation(0)->Get_Etude(), tags::etude::WeatherData);
    cell->Set_ValueDouble(77);
    cell->Set_Value("Inconnu");
    TXJItemList broken("Cassée");
    // A default ID that is not among the list's items makes the repair throw.
    broken.SetDefaultID(99);   // the default is not an item
    broken.AddItem(1, "Un", "One", -1);
    SetRepairListLookup([&](const std::string&) { return &broken; });
    EXPECT_THROW(RepairChoiceCell(*cell, "Cassée", false), plat::Exception);
    // The failed repair leaves the cell's number and text untouched.
    EXPECT_EQ(cell->Get_ValueDouble(), 77);
    EXPECT_EQ(cell->Get_Value(), "Inconnu");
    broken.SetDefaultID(1);
    // With a valid default the cell is reset to item 1, whose text "Un" is written as the value.
    EXPECT_EQ(RepairChoiceCell(*cell, "Cassée", false), rsResetToDefault);
    EXPECT_EQ(cell->Get_ValueDouble(), 1);
    EXPECT_EQ(cell->Get_Value(), "Un");
    // The list lookup is restored so that later repairs use the real lists.
    SetRepairListLookup(nullptr);
}
