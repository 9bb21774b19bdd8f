#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FailingReads.h"
#include "FileSizeLimit.h"
#include "FrameTestInstall.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "RefusalTexts.h"
#include "TestApplication.h"
#include "Unprivileged.h"
#include "XJ.Application.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.XML.FileWrapper.h"
#include "XJ.EE.kallib.DocumentFile.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"

namespace {

std::string Str(const plat::Variant& v) { return VarToStringDef(v, std::string()); }

// Test data: a small root of its own, "Essai", with the header and one text child.
class TTestRoot : public plat::TXMLNode {
public:
    std::shared_ptr<IXMLFileInfo> Get_FileInfo() { return ChildAs<IXMLFileInfo>("FileInfo"); }

protected:
    void AfterConstruction() override { RegisterChildNode("FileInfo", plat::XmlClass<TXMLFileInfo>()); }
};
constexpr plat::TXMLNodeClass TestRootClass = plat::XmlClass<TTestRoot>();

// A root that notes, when it is bound, whether the file being opened is already locked against others.
std::string gWatchedFile;
bool gLockedWhenBound = false;
class TWatchingRoot : public plat::TXMLNode {
protected:
    void AfterConstruction() override { gLockedWhenBound = TXJLockedFiles::IsLockedOnDisk(gWatchedFile); }
};

// A root whose construction fails, as a binding constructor may.
class TFailingRoot : public plat::TXMLNode {
protected:
    void AfterConstruction() override { throw std::runtime_error("constructeur en échec"); }
};

// A root whose construction runs the memory out, as a large document's binding may.
class TStarvedRoot : public plat::TXMLNode {
protected:
    void AfterConstruction() override { throw std::bad_alloc(); }
};

// The key source as the writer sees it: the application's answers, noting whether the file was locked
// against others each time the writer asks which form to write.
class TLockSpy : public IXJEncryptionKeySource {
public:
    explicit TLockSpy(const IXJEncryptionKeySource& App) : FApp(App) {}
    std::string EncryptionKey() const override { return FApp.EncryptionKey(); }
    TVeltaApplicationClient Client() const override
    {
        Seen.push_back(TXJLockedFiles::IsLockedOnDisk(Watched));
        return FApp.Client();
    }
    bool IsClientSupported(TVeltaApplicationClient c) const override { return FApp.IsClientSupported(c); }
    std::string GetEncryptionKey(TVeltaApplicationClient c) const override { return FApp.GetEncryptionKey(c); }
    std::string Watched;
    mutable std::vector<bool> Seen;

private:
    const IXJEncryptionKeySource& FApp;
};

// Bytes this process has read so far (all read calls), from /proc/self/io.
long long BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
        if (name == "rchar:") return value;
    return -1;
}

class TFakeServices : public IXMLFileWrapperServices {
public:
    void SetProjectUpdatedDuringOpen(bool Value) override { UpdatedDuringOpen = Value; }
    void ClearUpdateFlags() override { ++FlagsCleared; }
    bool AcceptsStreamUpgrades() const override { return Torva; }
    bool UpdatedDuringOpen = true;
    int FlagsCleared = 0;
    bool Torva = false;
};

class FileWrapperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        inst.WriteFile("XJKeys.ini", plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/XJKeys.test.ini"));
        ASSERT_TRUE(CreateApplicationObject<TTestApp>());
        app = GetVeltaApplication();
        ASSERT_NE(app, nullptr);
        SetFileWrapperServices(&services);
        dir = plat::CreateUniqueTempFolder("wrapper");
        w.SetClassXMLRoot(TestRootClass);
        w.SetRootNodeName("Essai");
    }
    void TearDown() override
    {
        SetFileWrapperServices(nullptr);
        w.Close();
        FinalizeLockedFiles();
        FreeApplicationObject();
        plat::DeleteTree(dir);
    }
    // A new document with a value, saved as name.
    std::string SavedProject(const std::string& name, const std::string& value = "un")
    {
        EXPECT_TRUE(w.CreateNew());
        w.XMLRoot()->SetChildValue("Nom", value);
        EXPECT_TRUE(w.SaveToFile(dir + name, false, UseApplicationKey));
        return dir + name;
    }
    std::string Nom() { return Str(w.XMLRoot()->ChildValue("Nom")); }
    std::string LastMessage() const
    {
        return inst.UI.Dialogs.empty() ? std::string()
                                       : inst.UI.Dialogs.back().Instruction + inst.UI.Dialogs.back().Content;
    }
    std::string Key(int entry) const { return app->KeyTable().Entry(entry); }
    void WriteDocument(const std::string& file, const std::string& xml, TVeltaEncryptType type, const std::string& key)
    {
        plat::XmlDocument doc;
        doc.LoadFromBytes(xml);
        SaveXMLFileAs(file, doc, type, key);
    }

    TFrameTestInstall inst;
    TVeltaApplication* app = nullptr;
    TFakeServices services;
    std::string dir;
    TXMLFileWrapper w;
};

}   // namespace

TEST_F(FileWrapperTest, HeaderFields)
{
    ASSERT_TRUE(w.CreateNew());
    auto info = static_cast<TTestRoot&>(*w.XMLRoot()).Get_FileInfo();
    // A header without "Valide" reads as not validated and gains the empty element.
    EXPECT_FALSE(info->HasChild("Valide"));
    EXPECT_FALSE(info->Get_Valide());
    ASSERT_TRUE(info->HasChild("Valide"));
    EXPECT_TRUE(info->FindChildNode("Valide")->NodeValue().IsNull());

    info->InitAppVersions();
    EXPECT_EQ(info->Get_AppVersionCreation(), ProgramVersion);
    EXPECT_EQ(info->Get_AppVersionCourante(), ProgramVersion);
    info->Set_AppVersionCourante("0.9");
    info->UpdateAppVersion();
    EXPECT_EQ(info->Get_AppVersionCourante(), ProgramVersion);
    EXPECT_EQ(info->Get_XMLVersion(), "");   // nothing of the program writes it

    struct Step {
        bool valide;
        const char* text;
        std::string validee;
    };
    for (const Step& s : {Step{true, "1", ProgramVersion}, Step{false, "0", ""}, Step{true, "1", ProgramVersion}}) {
        info->Set_Valide(s.valide);
        EXPECT_EQ(info->Get_Valide(), s.valide);
        EXPECT_EQ(Str(info->ChildValue("Valide")), s.text);
        EXPECT_EQ(info->Get_AppVersionValidee(), s.validee);
    }
    // "Valide" reads as an integer above 0.
    for (auto [text, expected] : std::vector<std::pair<const char*, bool>>{{"2", true}, {"-1", false}, {"x", false}}) {
        info->SetChildValue("Valide", text);
        EXPECT_EQ(info->Get_Valide(), expected) << text;
    }
    // The header survives a save and an open.
    info->Set_XMLVersion("3.1");
    const std::string file = dir + "Entete.xjicc";
    ASSERT_TRUE(w.SaveToFile(file, false, UseApplicationKey));
    ASSERT_TRUE(w.Close());
    ASSERT_TRUE(w.OpenFromFile(file, false, UseApplicationKey, false, false));
    auto again = static_cast<TTestRoot&>(*w.XMLRoot()).Get_FileInfo();
    EXPECT_EQ(again->Get_XMLVersion(), "3.1");
    EXPECT_EQ(again->Get_AppVersionCreation(), ProgramVersion);
}

TEST_F(FileWrapperTest, CreateSaveExportSaveAsCloseWithLocksAndTempCopy)
{
    ASSERT_TRUE(w.CreateNew());
    EXPECT_EQ(w.XMLDoc()->DocumentElementName(), "Essai");
    EXPECT_TRUE(plat::Supports<TTestRoot>(w.XMLRoot()));
    EXPECT_EQ(w.TempFileName(), inst.Folder() + "Nouveaux.~WQA");
    // No name at all: refused without a word.
    EXPECT_FALSE(w.SaveToFile("", false, UseApplicationKey));
    EXPECT_TRUE(inst.UI.Dialogs.empty());

    const std::string first = dir + "Essai.xjicc";
    inst.WriteFile("Nouveaux.~WQA", "copie");   // the temporary copy of the unnamed project
    w.XMLRoot()->SetChildValue("Nom", "un");
    ASSERT_TRUE(w.SaveToFile(first, false, UseApplicationKey));
    EXPECT_EQ(w.FileName(), first);
    EXPECT_EQ(w.TempFileName(), dir + "Essai.~WQA");
    EXPECT_TRUE(LockedFiles().IsHeld(first));
    EXPECT_TRUE(IsFileEncrypted(first));
    EXPECT_FALSE(plat::FileExists(inst.Folder() + "Nouveaux.~WQA"));   // named from the state before the save

    // Save under the current name: written with the application's key, still held, temporary copy deleted.
    plat::AtomicWriteFile(dir + "Essai.~WQA", "copie");
    w.XMLRoot()->SetChildValue("Nom", "deux");
    ASSERT_TRUE(w.SaveToFile("", false, UseApplicationKey));
    EXPECT_FALSE(plat::FileExists(dir + "Essai.~WQA"));
    EXPECT_TRUE(LockedFiles().IsHeld(first));
    std::string text;
    DecryptFileToString(first, Key(2), text);
    EXPECT_NE(text.find("<Nom>deux</Nom>"), std::string::npos);

    // Export: a copy, the project stays named and held; the project's temporary copy goes as well.
    const std::string exported = dir + "Essai.xjvcc";
    plat::AtomicWriteFile(dir + "Essai.~WQA", "copie");
    ASSERT_TRUE(w.SaveToFile(exported, true, UseApplicationKey));
    EXPECT_EQ(w.FileName(), first);
    EXPECT_TRUE(LockedFiles().IsHeld(first));
    EXPECT_FALSE(LockedFiles().IsHeld(exported));
    EXPECT_FALSE(plat::FileExists(dir + "Essai.~WQA"));
    EXPECT_EQ(plat::ReadFileBytes(exported), plat::ReadFileBytes(first));   // Blowfish: no random vector

    // Save as: the old file is released, the new one held; Close releases it.
    const std::string second = dir + "Autre.xjicc";
    ASSERT_TRUE(w.SaveToFile(second, false, UseApplicationKey));
    EXPECT_EQ(w.FileName(), second);
    EXPECT_FALSE(LockedFiles().IsHeld(first));
    EXPECT_TRUE(LockedFiles().IsHeld(second));
    EXPECT_TRUE(w.Close());
    EXPECT_FALSE(LockedFiles().IsHeld(second));
    EXPECT_EQ(w.XMLDoc(), nullptr);
    EXPECT_EQ(w.XMLRoot(), nullptr);
    EXPECT_EQ(w.FileName(), "");
    EXPECT_EQ(LockedFiles().Count(), 0);
    EXPECT_TRUE(inst.UI.Dialogs.empty());
}

TEST_F(FileWrapperTest, OpenKeepsOneBindingAndTheLockUntilClose)
{
    const std::string file = SavedProject("Ouvrir.xjicc", "é");
    ASSERT_TRUE(w.Close());
    services.UpdatedDuringOpen = true;
    ASSERT_TRUE(w.OpenFromFile(file, true, UseApplicationKey, true, false));
    EXPECT_FALSE(services.UpdatedDuringOpen);
    EXPECT_EQ(services.FlagsCleared, 1);
    EXPECT_EQ(w.FileName(), file);
    EXPECT_TRUE(LockedFiles().IsHeld(file));
    EXPECT_TRUE(plat::Supports<TTestRoot>(w.XMLRoot()));
    EXPECT_EQ(w.XMLRoot().get(), plat::DocumentElement(*w.XMLDoc()).get());
    EXPECT_EQ(Nom(), "é");

    // Opening another file while one is open: the first one is released, not left locked.
    TXMLFileWrapper other;
    other.SetClassXMLRoot(TestRootClass);
    other.SetRootNodeName("Essai");
    other.CreateNew();
    ASSERT_TRUE(other.SaveToFile(dir + "Deuxieme.xjicc", false, UseApplicationKey));
    ASSERT_TRUE(other.Close());
    ASSERT_TRUE(w.OpenFromFile(dir + "Deuxieme.xjicc", false, UseApplicationKey, false, false));
    EXPECT_FALSE(LockedFiles().IsHeld(file));
    EXPECT_EQ(LockedFiles().Count(), 1);
}

// A calculation holds pointers into the open document: closing it or putting another in its place is
// refused with a French message, and the document, its binding, its name and its lock stay; once the
// calculation is over the same operations work.
TEST_F(FileWrapperTest, CloseAndReplaceAreRefusedDuringACalculation)
{
    const std::string other = SavedProject("Autre.xjicc", "autre");
    ASSERT_TRUE(w.Close());
    const std::string file = SavedProject("Calcul.xjicc", "calcul");
    std::string stream;
    ASSERT_TRUE(w.SaveToSteam(stream, UseApplicationKey));

    const struct {
        const char* name;
        std::function<bool()> run;
    } cases[] = {
        {"Close", [&] { return w.Close(); }},
        {"CreateNew", [&] { return w.CreateNew(); }},
        {"OpenFromFile", [&] { return w.OpenFromFile(other, false, UseApplicationKey, false, true); }},
        {"OpenFromStream", [&] { return w.OpenFromStream(stream, false, UseApplicationKey, false); }},
        {"QuickLoadFromStream", [&] { return w.QuickLoadFromStream(stream, UseApplicationKey); }},
    };
    const plat::XmlDocument* doc = w.XMLDoc().get();
    const plat::TXMLNode* root = w.XMLRoot().get();
    {
        plat::TXmlCalculationGuard guard(*w.XMLDoc());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            try {
                c.run();
                ADD_FAILURE() << "accepted during a calculation";
            } catch (const plat::EInvalidOperation& e) {
                EXPECT_EQ(e.Message(), "Le document ne peut pas être fermé ni remplacé pendant un calcul.");
            }
            EXPECT_EQ(w.XMLDoc().get(), doc);
            EXPECT_EQ(w.XMLRoot().get(), root);
            EXPECT_TRUE(root->IsBound());
            EXPECT_EQ(Nom(), "calcul");
            EXPECT_EQ(w.FileName(), file);
            EXPECT_TRUE(LockedFiles().IsHeld(file));
            EXPECT_FALSE(LockedFiles().IsHeld(other));
        }
        // Saving is no replacement: it stays allowed.
        EXPECT_TRUE(w.SaveToFile("", false, UseApplicationKey));
    }
    EXPECT_TRUE(w.OpenFromFile(other, false, UseApplicationKey, false, true));
    EXPECT_EQ(Nom(), "autre");
    EXPECT_FALSE(LockedFiles().IsHeld(file));
    EXPECT_TRUE(w.Close());
    EXPECT_EQ(LockedFiles().Count(), 0);
}

// Every refused open: the right French message (none when Silent), no lock taken, the open document kept.
// Only a holder's lock is called a use by another program. The unreadable file is tried as a user without
// privileges, for whom its permissions count.
TEST_F(FileWrapperTest, FailedOpensReportAndLeaveNoLock)
{
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    const std::string held = SavedProject("Tenu.xjicc");
    ASSERT_TRUE(w.Close());
    TXJLockedFiles otherInstance;   // a second holder: to flock, another open file is another instance
    ASSERT_TRUE(otherInstance.LockFile(held));

    const std::string plain = dir + "Clair.xml";
    WriteDocument(plain, "<?xml version=\"1.0\"?><Essai><Nom>clair</Nom></Essai>", etNone, "");
    const std::string wrongRoot = dir + "Racine.xjicc";
    WriteDocument(wrongRoot, "<Autre/>", etKAL4, UseApplicationKey);
    const std::string garbage = dir + "Dechet.xjicc";
    plat::AtomicWriteFile(garbage, std::string(40, '\x7f'));
    const std::string v10 = dir + "V10.xjicc";
    WriteDocument(v10, "<Essai/>", etKAL4, Key(1));
    const std::string v12 = dir + "V12.xjicc";
    WriteDocument(v12, "<Essai/>", etKAL4, Key(4));
    const std::string v20 = dir + "V20.xjicc";
    WriteDocument(v20, "<Essai/>", etKAL1, Key(5));
    const std::string unreadable = SavedProject("Secret.xjicc");
    ASSERT_TRUE(w.Close());
    const std::string unreadableBytes = plat::ReadFileBytes(unreadable);
    ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
    const std::string pipe = dir + "Tube.xjicc";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const std::string folder = dir + "Dossier.xjicc";
    ASSERT_TRUE(plat::ForceDirectories(folder));
    const std::string loop = dir + "Boucle.xjicc";
    ASSERT_EQ(::symlink(loop.c_str(), loop.c_str()), 0);
    const std::string zeros = dir + "Zeros.xjicc";
    plat::AtomicWriteFile(zeros, std::string(std::size_t(3) << 20, '\0'));
    const std::string large = dir + "Grand.xjicc";
    plat::AtomicWriteFile(large, "<?xml version=\"1.0\"?><Essai>");
    ASSERT_EQ(::truncate(large.c_str(), off_t(MaxDocumentFileSize + 1)), 0);
    const std::string failing = dir + "X.xjicc";   // the process's memory read at address 0: EIO
    ASSERT_EQ(::symlink("/proc/self/mem", failing.c_str()), 0);
    const std::string starved = SavedProject("Affame.xjicc");
    ASSERT_TRUE(w.Close());
    const std::string current = SavedProject("Courant.xjicc", "courant");

    const std::string inUse = "Ce fichier est présentement utilisé par une autre application ou une autre instance du "
                              "progiciel, il ne peut donc pas être ouvert.";
    const std::string v12Message =
        "Ce fichier projet a été créé avec une version antérieur du progiciel, soit la version MOR 1.2, il ne peut "
        "donc être ouvert avec cette version du MOR.\n\nUtilisez la version 1.2 du MOR avec laquelle vous avez créé "
        "ce fichier projet.";
    struct Case {
        std::string file;
        std::string message;
        bool unprivileged = false;
        TXJLockedFiles::TReader reader = nullptr;
    };
    const std::vector<Case> cases = {
        {held, inUse},
        {current, inUse},   // already open here
        {dir + "Absent.xjicc", "Le fichier « " + dir + "Absent.xjicc » est introuvable."},
        {unreadable, ReadRefusedText(unreadable), true},
        {pipe, NotRegularFileText(pipe)},
        {folder, NotRegularFileText(folder)},
        {loop, "Le fichier « " + loop + " » ne peut pas être lu (erreur du système n° " + std::to_string(ELOOP) + ")."},
        {wrongRoot, "Le format de ce fichier est inconnu !"},
        {garbage, "Le format de ce fichier est inconnu !"},
        {v12, v12Message},
        {v10, "version MOR 1.0,"},
        {v20, "version MOR 2.0,"},
        {zeros, "Le format de ce fichier est inconnu !"},
        {large, TooLargeText(large, "513 Mo")},
        {failing, DiskFailsText(failing)},
        {starved, NoMemoryText(starved), false, MemoryRunsOut},
    };

    bool skipped = false;
    for (bool silent : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file + (silent ? " silent" : ""));
            const auto check = [&] {
                inst.UI.Dialogs.clear();
                inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
                LockedFiles().SetReader(c.reader);
                EXPECT_FALSE(w.OpenFromFile(c.file, false, UseApplicationKey, false, silent));
                LockedFiles().SetReader(nullptr);
                if (silent) {
                    EXPECT_TRUE(inst.UI.Dialogs.empty());
                } else {
                    ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
                    EXPECT_EQ(inst.UI.Dialogs[0].DlgType, plat::mtError);
                    EXPECT_NE(LastMessage().find(c.message), std::string::npos) << LastMessage();
                }
                EXPECT_EQ(LockedFiles().IsHeld(c.file), c.file == current);
                EXPECT_EQ(LockedFiles().Count(), 1);
                EXPECT_EQ(w.FileName(), current);
                EXPECT_EQ(Nom(), "courant");
            };
            skipped = !RunPrivilegedOrNot(c.unprivileged, check) || skipped;
        }
    }
    ASSERT_EQ(::chmod(unreadable.c_str(), 0644), 0);
    EXPECT_EQ(plat::ReadFileBytes(unreadable), unreadableBytes);
    // A plain file opens with the application's key, and so does its CAST-128 form; the other holder's file
    // opens once it lets go.
    ASSERT_TRUE(w.OpenFromFile(plain, false, UseApplicationKey, false, false));
    EXPECT_EQ(Nom(), "clair");
    const std::string cast = dir + "Cast.xjicc";
    WriteDocument(cast, "<Essai><Nom>cast</Nom></Essai>", etKAL1, UseApplicationKey);
    ASSERT_TRUE(w.OpenFromFile(cast, false, UseApplicationKey, false, false));
    EXPECT_EQ(Nom(), "cast");
    otherInstance.UnlockFile(held);
    EXPECT_TRUE(w.OpenFromFile(held, false, UseApplicationKey, false, false));
    if (skipped) GTEST_SKIP() << UnprivilegedSkipped;
}

// A failed save leaves the file on disk as it was, keeps the name and keeps the open file locked.
TEST_F(FileWrapperTest, FailedSaveKeepsFileNameAndLock)
{
    struct Case {
        const char* what;
        bool removeFolder;   // the open file's folder disappears
        const char* target;   // save as (relative to dir), "" to save under the current name
        bool targetIsFolder;
        bool targetHeldElsewhere;
    };
    const std::vector<Case> cases = {
        {"target is a folder", false, "Dossier.xjicc", true, false},
        {"target held by another instance", false, "Autre.xjicc", false, true},
        {"target folder missing", false, "Absent/Nouveau.xjicc", false, false},
        {"current folder removed", true, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string sub = dir + "cas/";
        plat::ForceDirectories(sub);
        ASSERT_TRUE(w.CreateNew());
        w.XMLRoot()->SetChildValue("Nom", "avant");
        const std::string file = sub + "Projet.xjicc";
        ASSERT_TRUE(w.SaveToFile(file, false, UseApplicationKey));
        const std::string before = plat::ReadFileBytes(file);
        const std::string target = *c.target ? dir + c.target : std::string();
        if (c.targetIsFolder) plat::ForceDirectories(target);
        TXJLockedFiles other;
        if (c.targetHeldElsewhere) {
            plat::AtomicWriteFile(target, "à l'autre");
            ASSERT_TRUE(other.LockFile(target));
        }
        if (c.removeFolder) {
            ASSERT_TRUE(plat::DeleteTree(sub));
        }

        inst.UI.Dialogs.clear();
        inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
        w.XMLRoot()->SetChildValue("Nom", "après");
        EXPECT_FALSE(w.SaveToFile(target, false, UseApplicationKey));
        ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
        // The heading, the cause (with the file's name), and the advice where the disk refused.
        const std::string shown = target.empty() ? file : target;
        EXPECT_EQ(LastMessage().rfind(
                      "Impossible d'enregister le fichier.\n\nImpossible de créer le fichier \"" + shown + "\". ", 0),
                  0u)
            << LastMessage();
        const std::string advice = "Veuillez vérifier l'espace disque disponible ainsi que vos droits d'accès.";
        EXPECT_EQ(LastMessage().find(advice) != std::string::npos, !c.targetHeldElsewhere) << LastMessage();
        if (c.targetHeldElsewhere) {
            EXPECT_NE(LastMessage().find("utilisé par une autre application"), std::string::npos);
        }
        EXPECT_EQ(w.FileName(), file);
        if (!c.removeFolder) {   // a file that is gone cannot be held
            EXPECT_TRUE(LockedFiles().IsHeld(file));
            EXPECT_EQ(plat::ReadFileBytes(file), before);
            EXPECT_TRUE(TXJLockedFiles::IsLockedOnDisk(file));   // held again on disk, not only in the list
        }
        if (c.targetHeldElsewhere) {
            EXPECT_EQ(plat::ReadFileBytes(target), "à l'autre");
        }
        if (c.targetIsFolder) {
            EXPECT_TRUE(plat::DirectoryExists(target));
        }
        // Exporting fails the same way without touching name or lock.
        if (!c.removeFolder && *c.target) {
            inst.UI.Dialogs.clear();
            EXPECT_FALSE(w.SaveToFile(target, true, UseApplicationKey));
            EXPECT_EQ(w.FileName(), file);
            EXPECT_TRUE(LockedFiles().IsHeld(file));
        }
        ASSERT_TRUE(w.Close());
        EXPECT_EQ(LockedFiles().Count(), 0);
        plat::DeleteTree(sub);
        if (c.targetIsFolder) plat::DeleteTree(target);
    }
}

// The file is locked before anything of it is read, and read once: key attempts, cipher probe and the earlier
// keys all work on those bytes.
TEST_F(FileWrapperTest, OpenLocksFirstAndReadsTheFileOnce)
{
    gWatchedFile = SavedProject("Surveille.xjicc");
    ASSERT_TRUE(w.Close());
    gLockedWhenBound = false;
    w.SetClassXMLRoot(plat::XmlClass<TWatchingRoot>());
    ASSERT_TRUE(w.OpenFromFile(gWatchedFile, false, UseApplicationKey, false, true));
    EXPECT_TRUE(gLockedWhenBound);
    ASSERT_TRUE(w.Close());

    // A large enciphered file that no key reads: every key is tried, the file is still read only once.
    const std::string big = dir + "Gros.xjicc";
    std::string bytes(4 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 131 + 7) % 251);
    plat::AtomicWriteFile(big, bytes);
    const long long before = BytesReadSoFar();
    ASSERT_GE(before, 0);
    EXPECT_FALSE(w.OpenFromFile(big, false, UseApplicationKey, false, true));
    EXPECT_LT(BytesReadSoFar() - before, (long long)bytes.size() * 3 / 2);
    EXPECT_EQ(LockedFiles().Count(), 0);
    EXPECT_FALSE(TXJLockedFiles::IsLockedOnDisk(big));
}

namespace {
// The forms that reads decipher files whole in, as they start.
std::vector<TVeltaEncryptType> gDeciphered;
void NoteDeciphered(TVeltaEncryptType Form) { gDeciphered.push_back(Form); }
}   // namespace

// A damaged project, its first blocks a document's and the rest zeros, passes the look at its first bytes;
// it is then read with the key and the form that started it only, and is not even deciphered whole (its
// padding does not check): no earlier key is tried, and it is refused as of an unknown format, not as a file of
// an earlier version.
TEST_F(FileWrapperTest, ADamagedFileIsReadOnlyWithTheKeyThatStartedIt)
{
    const std::string damaged = SavedProject("Abime.xjicc");
    ASSERT_TRUE(w.Close());
    plat::AtomicWriteFile(damaged, plat::ReadFileBytes(damaged) + std::string(std::size_t(1) << 20, '\0'));
    std::vector<std::string> log;
    const plat::TDebugSink previous = plat::SetDebugSink([&](const std::string& t) { log.push_back(t); });
    inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
    gDeciphered.clear();
    SetDecipherWatch(NoteDeciphered);
    EXPECT_FALSE(w.OpenFromFile(damaged, false, UseApplicationKey, false, false));
    SetDecipherWatch(nullptr);
    plat::SetDebugSink(previous);
    EXPECT_EQ(LastMessage(), UnknownFormatMessage);
    EXPECT_EQ(gDeciphered, std::vector<TVeltaEncryptType>{});
    std::vector<std::string> tried;
    for (const std::string& line : log)
        if (line.starts_with("Ouverture de « " + damaged + " » avec ")) tried.push_back(line);
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_TRUE(tried[0].starts_with("Ouverture de « " + damaged + " » avec la clé de l'application : ")) << tried[0];
    EXPECT_EQ(LockedFiles().Count(), 0);
    EXPECT_FALSE(TXJLockedFiles::IsLockedOnDisk(damaged));
}

// Only a text that does not parse reads as an unknown format (its position logged); anything else passes on,
// and the file is not left locked.
TEST_F(FileWrapperTest, OnlyParseFailuresAreUnknownFormat)
{
    std::vector<std::string> log;
    const plat::TDebugSink previous = plat::SetDebugSink([&](const std::string& t) { log.push_back(t); });
    const std::string truncated = dir + "Tronque.xml";
    plat::AtomicWriteFile(truncated, "<?xml version=\"1.0\"?><Essai><Nom>coupé");
    inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
    EXPECT_FALSE(w.OpenFromFile(truncated, false, UseApplicationKey, false, false));
    EXPECT_EQ(LastMessage(), "Le format de ce fichier est inconnu !");
    bool positionLogged = false;
    for (const std::string& line : log)
        positionLogged = positionLogged ||
            (line.find("Tronque.xml") != std::string::npos && line.find("position") != std::string::npos);
    EXPECT_TRUE(positionLogged);
    for (const std::string& line : log) EXPECT_EQ(line.find(Key(2)), std::string::npos);   // never a key

    const std::string file = SavedProject("Constructeur.xjicc");
    ASSERT_TRUE(w.Close());
    inst.UI.Dialogs.clear();
    w.SetClassXMLRoot(plat::XmlClass<TFailingRoot>());
    EXPECT_THROW(w.OpenFromFile(file, false, UseApplicationKey, false, false), std::runtime_error);
    EXPECT_TRUE(inst.UI.Dialogs.empty());
    EXPECT_EQ(LockedFiles().Count(), 0);
    EXPECT_FALSE(TXJLockedFiles::IsLockedOnDisk(file));
    plat::SetDebugSink(previous);
}

// Memory that runs out while the document is made is the file's refusal, in French; the file is not left
// locked and the open document stays.
TEST_F(FileWrapperTest, MemoryThatRunsOutWhileTheDocumentIsMadeRefusesTheFile)
{
    const std::string file = SavedProject("Gourmand.xjicc");
    ASSERT_TRUE(w.Close());
    const std::string current = SavedProject("Courant.xjicc", "courant");
    inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
    inst.UI.Dialogs.clear();
    w.SetClassXMLRoot(plat::XmlClass<TStarvedRoot>());
    EXPECT_FALSE(w.OpenFromFile(file, false, UseApplicationKey, false, false));
    EXPECT_EQ(LastMessage(), NoMemoryText(file));
    EXPECT_FALSE(LockedFiles().IsHeld(file));
    EXPECT_FALSE(TXJLockedFiles::IsLockedOnDisk(file));
    w.SetClassXMLRoot(TestRootClass);
    EXPECT_EQ(w.FileName(), current);
    EXPECT_EQ(Nom(), "courant");
}

// A save never lets the file go: the form is chosen while it is held, another instance that keeps trying
// to take it during saves never gets it, and afterwards it is held again.
TEST_F(FileWrapperTest, SaveKeepsTheFileLockedThroughout)
{
    const std::string file = SavedProject("Tenu.xjicc");
    TLockSpy spy(*app);
    spy.Watched = file;
    SetEncryptionKeySource(&spy);
    ASSERT_TRUE(w.SaveToFile("", false, UseApplicationKey));
    const std::string other = dir + "Nouveau.xjicc";
    plat::AtomicWriteFile(other, "ancien");
    spy.Watched = other;
    ASSERT_TRUE(w.SaveToFile(other, false, UseApplicationKey));   // save as over a free file
    SetEncryptionKeySource(app);
    ASSERT_EQ(spy.Seen.size(), 2u);
    EXPECT_TRUE(spy.Seen[0]);
    EXPECT_FALSE(spy.Seen[1]);   // not ours yet: it is taken at the write
    EXPECT_TRUE(TXJLockedFiles::IsLockedOnDisk(other));
    EXPECT_FALSE(TXJLockedFiles::IsLockedOnDisk(file));

    const std::string stop = dir + "stop";
    const pid_t pid = ::fork();
    if (pid == 0) {
        plat::SetDebugSink([](const std::string&) {});   // every refusal is expected here
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!plat::FileExists(stop) && std::chrono::steady_clock::now() < end) {
            TXJLockedFiles otherInstance;
            if (otherInstance.LockFile(other)) _exit(1);
        }
        _exit(0);
    }
    for (int i = 0; i < 60; ++i) {
        w.XMLRoot()->SetChildValue("Nom", std::to_string(i));
        ASSERT_TRUE(w.SaveToFile("", false, UseApplicationKey));
    }
    plat::AtomicWriteFile(stop, "");
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another instance took the file during a save";
    EXPECT_TRUE(TXJLockedFiles::IsLockedOnDisk(other));
    EXPECT_TRUE(inst.UI.Dialogs.empty());
}

// A read-only project opens; saving over it is refused with a message that says why; saving as works.
TEST_F(FileWrapperTest, ReadOnlyProjectOpensAndSavesUnderAnotherName)
{
    const std::string file = SavedProject("Lecture.xjicc", "protégé");
    ASSERT_TRUE(w.Close());
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    const std::string before = plat::ReadFileBytes(file);
    ASSERT_TRUE(w.OpenFromFile(file, false, UseApplicationKey, false, false));
    EXPECT_TRUE(inst.UI.Dialogs.empty());
    EXPECT_EQ(Nom(), "protégé");
    EXPECT_TRUE(LockedFiles().IsHeldReadOnly(file));
    EXPECT_TRUE(TXJLockedFiles::IsLockedOnDisk(file));

    inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
    w.XMLRoot()->SetChildValue("Nom", "modifié");
    EXPECT_FALSE(w.SaveToFile("", false, UseApplicationKey));
    ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
    EXPECT_EQ(LastMessage(), "Impossible d'enregister le fichier.\n\n" + ReadOnlyFileMessage(file));
    EXPECT_EQ(plat::ReadFileBytes(file), before);
    EXPECT_EQ(w.FileName(), file);
    EXPECT_TRUE(LockedFiles().IsHeld(file));

    const std::string copy = dir + "Copie.xjicc";
    ASSERT_TRUE(w.SaveToFile(copy, false, UseApplicationKey));
    EXPECT_EQ(w.FileName(), copy);
    EXPECT_FALSE(LockedFiles().IsHeld(file));
    EXPECT_TRUE(LockedFiles().IsHeld(copy));
    std::string text;
    DecryptFileToString(copy, Key(2), text);
    EXPECT_NE(text.find("<Nom>modifié</Nom>"), std::string::npos);
}

TEST_F(FileWrapperTest, StreamsAndVersionChecks)
{
    ASSERT_TRUE(w.CreateNew());
    auto info = static_cast<TTestRoot&>(*w.XMLRoot()).Get_FileInfo();
    info->InitAppVersions();
    std::string stream = "ancien contenu";
    ASSERT_TRUE(w.SaveToSteam(stream, UseApplicationKey));
    EXPECT_TRUE(IsStreamEncrypted(stream));
    EXPECT_EQ(stream.size() % 8, 0u);

    // A quick load drops the file name and its lock.
    const std::string file = SavedProject("Flux.xjicc", "fichier");
    ASSERT_TRUE(w.QuickLoadFromStream(stream, UseApplicationKey));
    EXPECT_EQ(w.FileName(), "");
    EXPECT_FALSE(LockedFiles().IsHeld(file));
    EXPECT_TRUE(plat::Supports<TTestRoot>(w.XMLRoot()));
    EXPECT_THROW(w.QuickLoadFromStream("pas du xml", UseApplicationKey), plat::Exception);
    EXPECT_TRUE(plat::Supports<TTestRoot>(w.XMLRoot()));

    const std::string vocation =
        "Cette vocation ne peut pas être ouverte avec cette version du KAL. \n\nUtilisez la version du KAL avec "
        "laquelle vous avez créé ce fichier projet.";
    const std::string other = "Le fichier a été crée avec une version différente du progiciel. Vous devez l'ouvrir "
                              "avec la version appropriée";
    struct Case {
        TXMLStreamVersionCheck check;
        bool update, confirm, torva;
        bool opened, updated;
        std::string message;
    };
    const std::vector<Case> cases = {
        {svcRefused, false, true, false, true, false, ""},   // no update: no check
        {svcAccepted, true, true, false, true, false, ""},
        {svcRefused, true, false, true, false, false, vocation},
        {svcOlderVersion, true, true, false, false, false, ""},
        {svcOlderVersion, true, false, false, true, true, ""},
        {svcOlderVersion, true, true, true, true, true, ""},
        {svcOtherVersion, true, false, true, false, false, other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.check) * 100 + c.update * 10 + c.confirm);
        ASSERT_TRUE(w.CreateNew());
        inst.UI.Dialogs.clear();
        inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
        services.Torva = c.torva;
        services.UpdatedDuringOpen = true;
        w.OnCheckStreamVersion = [&](plat::TXMLNode&) { return c.check; };
        EXPECT_EQ(w.OpenFromStream(stream, c.update, UseApplicationKey, c.confirm), c.opened);
        EXPECT_EQ(services.UpdatedDuringOpen, c.updated);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(w.XMLRoot()->HasChild("FileInfo"), c.opened);   // a refused stream leaves the new document
    }

    // The default check compares major and minor numbers of the saved version with the program's.
    w.OnCheckStreamVersion = nullptr;
    const std::string major = std::to_string(MOR_VERSION_MAJOR), minor = std::to_string(MOR_VERSION_MINOR);
    const std::string olderMajor = std::to_string(MOR_VERSION_MAJOR - 1);
    const std::string newerMinor = std::to_string(MOR_VERSION_MINOR + 1);
    const std::vector<std::pair<std::string, TXMLStreamVersionCheck>> versions = {
        {major + "." + minor + ".9.99", svcAccepted},
        {olderMajor + ".99.0.0", svcOlderVersion},
        {major + "." + newerMinor, svcOtherVersion},
        {std::to_string(MOR_VERSION_MAJOR + 1) + ".0", svcOtherVersion},
        {"", svcAccepted},
        {"?", svcAccepted},
    };
    for (const auto& [version, expected] : versions) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(w.CreateNew());
        EXPECT_EQ(DefaultStreamVersionCheck(*w.XMLRoot()), svcAccepted);   // no header
        static_cast<TTestRoot&>(*w.XMLRoot()).Get_FileInfo()->Set_AppVersionCourante(version);
        EXPECT_EQ(DefaultStreamVersionCheck(*w.XMLRoot()), expected);
    }
}

// Each way a save fails reaches the caller with its real cause (LastSaveError) and the message shows it; the
// file on disk, the name and the lock stay. Only the disk's refusals get the advice on space and rights.
TEST_F(FileWrapperTest, FailedSavesReportTheirRealCause)
{
    enum TCause { ReadOnlyFile, ReadOnlyExport, RemovedFolder, FullDisk, NoKey };
    struct Case {
        const char* what;
        TCause cause;
        std::string rootText;   // the error at the bottom of the chain ("" for a read-only file's message)
        bool diskAdvice;
    };
    const std::vector<Case> cases = {
        {"read-only target", ReadOnlyFile, "", false},
        {"export over a read-only file", ReadOnlyExport, "", false},
        {"removed folder", RemovedFolder, std::strerror(ENOENT), true},
        {"full disk", FullDisk, std::strerror(EFBIG), true},
        {"no key", NoKey, "Enregistrement refusé : aucune clé de chiffrement n'est définie pour ce fichier.", false},
    };
    const std::string advice = "Veuillez vérifier l'espace disque disponible ainsi que vos droits d'accès.";
    const std::string appKey = app->EncryptionKey();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string sub = dir + "cas/";
        ASSERT_TRUE(plat::ForceDirectories(sub));
        const std::string file = SavedProject("cas/Projet.xjicc", std::string(2000, 'x'));
        if (c.cause == ReadOnlyFile) {
            ASSERT_TRUE(w.Close());
            ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
            ASSERT_TRUE(w.OpenFromFile(file, false, UseApplicationKey, false, true));
        }
        const std::string before = plat::ReadFileBytes(file);
        std::string target;
        if (c.cause == RemovedFolder) {
            ASSERT_TRUE(plat::ForceDirectories(dir + "parti"));
            ASSERT_TRUE(plat::DeleteTree(dir + "parti"));
            target = dir + "parti/Copie.xjicc";
        }
        if (c.cause == ReadOnlyExport) {
            target = sub + "Lecture.xjicc";
            plat::AtomicWriteFile(target, "lecture seule");
            ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
        }
        if (c.cause == NoKey) app->SetEncryptionKey("");
        w.XMLRoot()->SetChildValue("Nom", std::string(3000, 'y'));
        inst.UI.Dialogs.clear();
        inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
        bool saved;
        {
            std::optional<TFileSizeLimit> limit;
            if (c.cause == FullDisk) limit.emplace(512);
            saved = w.SaveToFile(target, c.cause == ReadOnlyExport, UseApplicationKey);
        }
        app->SetEncryptionKey(appKey);
        EXPECT_FALSE(saved);

        ASSERT_TRUE(w.LastSaveError());
        try {
            std::rethrow_exception(w.LastSaveError());
        } catch (const EXJSaveError& e) {
            ASSERT_TRUE(e.Cause());
            const std::string rootText = plat::ExceptionText(plat::RootCause(e.Cause()));
            const std::string expected = c.cause == ReadOnlyFile ? ReadOnlyFileMessage(file)
                : c.cause == ReadOnlyExport                      ? ReadOnlyFileMessage(target)
                                                                 : c.rootText;
            EXPECT_NE(rootText.find(expected), std::string::npos) << rootText;
            EXPECT_NE(e.FullMessage().find(rootText), std::string::npos) << e.FullMessage();
            ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
            EXPECT_EQ(LastMessage(), SaveFailedMessage(e));
            EXPECT_EQ(LastMessage().rfind("Impossible d'enregister le fichier.\n\n" + rootText, 0), 0u)
                << LastMessage();
            EXPECT_EQ(LastMessage().find(advice) != std::string::npos, c.diskAdvice) << LastMessage();
        } catch (...) {
            ADD_FAILURE() << "not a save error: " << plat::ExceptionText(w.LastSaveError());
        }
        EXPECT_EQ(plat::ReadFileBytes(file), before);
        EXPECT_EQ(w.FileName(), file);
        EXPECT_TRUE(LockedFiles().IsHeld(file));
        EXPECT_TRUE(TXJLockedFiles::IsLockedOnDisk(file));
        if (c.cause == ReadOnlyExport) {
            EXPECT_EQ(plat::ReadFileBytes(target), "lecture seule");
        }
        EXPECT_FALSE(plat::DirectoryExists(dir + "parti"));

        // A save that works again clears the error.
        if (c.cause != ReadOnlyFile) {
            EXPECT_TRUE(w.SaveToFile("", false, UseApplicationKey));
            EXPECT_FALSE(w.LastSaveError());
        }
        ASSERT_TRUE(w.Close());
        ::chmod(file.c_str(), 0644);
        ASSERT_TRUE(plat::DeleteTree(sub));
    }
}

TEST_F(FileWrapperTest, TempFileNameAndDestructorRelease)
{
    w.SetFileName("/projets/Essai.xjicc");
    EXPECT_EQ(w.TempFileName(), "/projets/Essai.~WQA");
    w.SetFileName("");
    const std::string file = dir + "Detruit.xjicc";
    {
        TXMLFileWrapper scoped;
        scoped.SetClassXMLRoot(TestRootClass);
        scoped.SetRootNodeName("Essai");
        scoped.CreateNew();
        ASSERT_TRUE(scoped.SaveToFile(file, false, UseApplicationKey));
        EXPECT_TRUE(LockedFiles().IsHeld(file));
    }
    EXPECT_FALSE(LockedFiles().IsHeld(file));
    // The opening constructor.
    TXMLFileWrapper opened(TestRootClass, "Essai", file, false, UseApplicationKey, false);
    EXPECT_EQ(opened.FileName(), file);
    EXPECT_TRUE(plat::Supports<TTestRoot>(opened.XMLRoot()));
}
