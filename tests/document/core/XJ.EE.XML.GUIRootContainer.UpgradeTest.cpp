// Opening an older family document: confirmed, upgraded before it becomes the container's, then committed; and
// every way it can fail leaves the container, the lock and the file on disk as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ContainerTestSupport.h"
#include "FrameTestInstall.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "Plat.XmlDocument.h"
#include "RootHostTestSupport.h"
#include "TXMLRessources.h"
#include "TXMLVocationContainer.h"
#include "TestApplication.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.GUIRootContainer.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"

namespace {

// Prefix ending in a slash for the upgrade fixtures, to which names such as "driver-open-4.0.xml"
// are appended.
const std::string UpgradeFixtures = std::string(MOR_TEST_FIXTURES) + "/document/upgrade/";

// The project services over the installed template.
class TUpgradeHost : public TScriptedUpgradeHost {
public:
    // The host is built over the installed Vocation.xml, so these fixtures are upgraded to the
    // installed template's version, "4.2" in the expectations below.
    TUpgradeHost() : TScriptedUpgradeHost(std::string(MOR_INSTALL_DIR) + "/Vocation.xml") {}
};

class TOpenUpgradeTest : public TUpgradeOpenTestBase<TUpgradeHost> {
protected:
    TOpenUpgradeTest() : TUpgradeOpenTestBase("majfamille") {}
    void SetUp() override
    {
        TUpgradeOpenTestBase::SetUp();
        // This fixture has no Reset, so the test bodies clear the questions, dialogs and Updated
        // by hand between attempts.
        host.Updated = true;   // set beforehand: an open that fails must clear it, not merely leave it
    }

    // The fixture, changed by Edit, as the bytes of an encrypted project.
    static std::string Project(const std::string& Fixture, const std::function<void(IXMLVocationContainer&)>& Edit = {})
    {
        // The fixture path is prefixed with the upgrade folder; Edit, if given, changes the
        // document before it is encrypted.
        return EncryptedProject(UpgradeFixtures + Fixture, Edit);
    }
    // Sets the validated state of the reference's project phase. State 1 makes the project count
    // as validated and 0 does not, as the states table in the queries test shows.
    static void Validate(IXMLVocationContainer& Root, int State)
    {
        CellOf(*Root.Get_VocationItem()->Get_Item(0)->Get_Etude(), tags::etude::AdmProjectPhase)->Set_Validated(State);
    }
    // Returns an Edit that writes V as the document's version, for example "2.x" for a version
    // that cannot be read or "10.0" for a newer one.
    static std::function<void(IXMLVocationContainer&)> Version(const std::string& V)
    {
        return [V](IXMLVocationContainer& r) { r.Set_Version(V); };
    }
    // The version written in a project file.
    static std::string VersionOnDisk(const std::string& File)
    {
        std::shared_ptr<plat::XmlDocument> doc;
        // Deciphers the file with the application key, so the version read is the one actually
        // saved, not the one in memory.
        LoadEncryptedXMLStream(plat::ReadFileBytes(File), ResolveEncryptionKey(UseApplicationKey), doc);
        return GetVocationRoot(*doc, plat::XmlClass<TXMLVocationContainer>())->Get_Version();
    }
};

}   // namespace

TEST_F(TOpenUpgradeTest, AnOlderFileConfirmedIsUpgradedOpenedAndLockedButNotWrittenBack)
{
    const std::string file = File("ancien.wqa", Project("driver-open-4.0.xml"));
    const std::string before = plat::ReadFileBytes(file);
    TGUIRootContainer c(file, true, UseApplicationKey, true);
    ASSERT_TRUE(c.Active()) << LastMessage();
    // One question, recorded with false because this file is not validated.
    EXPECT_EQ(host.Questions, std::vector<bool>{false});
    EXPECT_EQ(host.Cleared, 1);
    EXPECT_TRUE(host.Updated);
    EXPECT_EQ(c.XMLRoot()->Get_Version(), "4.2");
    // The 4.0 document ends the upgrade with no derogation.
    EXPECT_EQ(c.XMLRoot()->Get_Project()->Get_Derogations()->Count(), 0);
    // The title comes from the fixture and is read through the container's own query.
    EXPECT_EQ(c.GetProjectTitle(), "Tour B");
    EXPECT_EQ(c.FileName(), file);
    EXPECT_TRUE(LockedFiles().IsHeld(file));
    // Open, upgraded and locked, yet the file on disk still matches the bytes read before the
    // open.
    EXPECT_EQ(plat::ReadFileBytes(file), before);
}

TEST_F(TOpenUpgradeTest, AnOlderFileRefusedByTheUserIsNotOpened)
{
    const std::string file = File("ancien.wqa", Project("driver-open-4.0.xml"));
    host.Confirm = false;
    TGUIRootContainer c(file, true, UseApplicationKey, true);
    // The user refused, so ExpectUpgradeRefused checks what a refused open leaves behind.
    ExpectUpgradeRefused(c, file);
}

TEST_F(TOpenUpgradeTest, AFailedUpgradeLeavesThePreviousDocumentItsLockAndBothFilesAsTheyWere)
{
    // The same fixture stamped "4.2" opens without upgrading and gives c a current document to
    // keep through every failure.
    const std::string good = File("courant.wqa", Project("driver-open-4.0.xml", Version("4.2")));
    TGUIRootContainer c(good, true, UseApplicationKey, true);
    ASSERT_TRUE(c.Active()) << LastMessage();
    // Later compared by pointer, to show the held root object itself is unchanged.
    const IXMLVocationContainerPtr previous = c.XMLRoot();

    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Message;   // the start of the message shown
        bool Asked;
    };
    const Case cases[] = {
        // The proposed building's vocation is not in the template: the driver stops with -1.
        {"inconnue.wqa",
         Project("driver-open-4.0.xml",
                 [](IXMLVocationContainer& r) { r.Get_VocationItem()->Get_Item(1)->Set_Index(889); }),
         VocationRefused, true},
        // A zone naming its system by a text that is not a position: an exception in the middle of the upgrade.
        {"sansid.wqa", Project("driver-1.9-without-ids.xml"), "La mise à jour du fichier projet a échoué.\n\n", true},
        // A version that does not read is refused before any question.
        {"illisible.wqa", Project("driver-open-4.0.xml", Version("2.x")),
         "Le numéro de version du fichier projet (« 2.x ») est illisible", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        // Each failing file gets its own name, so its lock and bytes can be checked separately
        // from `good`.
        const std::string file = File(k.Name, k.Bytes);
        host.Questions.clear();
        host.Updated = true;
        inst.UI.Dialogs.clear();
        // Opening through the existing container must return false and keep its document.
        EXPECT_FALSE(c.OpenVocationFromFile(file, true, UseApplicationKey, true));
        // rfind from 0 matches only a prefix, so the shown message must begin with k.Message.
        EXPECT_EQ(LastMessage().rfind(k.Message, 0), 0u) << LastMessage();
        // Index 889 and "abc" in place of a system are found after the question; "2.x" is refused
        // before it.
        EXPECT_EQ(host.Questions.size(), k.Asked ? 1u : 0u);
        EXPECT_FALSE(host.Updated);
        EXPECT_FALSE(LockedFiles().IsHeld(file));
        EXPECT_EQ(plat::ReadFileBytes(file), k.Bytes);
        EXPECT_EQ(c.XMLRoot(), previous);
        // The held document is still at "4.2"; a failed upgrade never reached it.
        EXPECT_EQ(c.XMLRoot()->Get_Version(), "4.2");
        EXPECT_EQ(c.FileName(), good);
        EXPECT_TRUE(LockedFiles().IsHeld(good));
    }
    // After every failure only `good` is locked.
    EXPECT_EQ(LockedFiles().Count(), 1);
}

TEST_F(TOpenUpgradeTest, AnEqualOrNewerVersionOpensWithoutQuestionAndKeepsItsVersion)
{
    // "4.2.3" only adds a third part to the template's version, and "10.0" would sort before "4.2"
    // as text. Opening both unchanged shows the parts are compared as numbers.
    for (const char* v : {"4.2", "4.2.3", "10.0"}) {
        SCOPED_TRACE(v);
        const std::string file = File(std::string("v") + v + ".wqa", Project("driver-open-4.0.xml", Version(v)));
        host.Questions.clear();
        TGUIRootContainer c(file, true, UseApplicationKey, true);
        ASSERT_TRUE(c.Active()) << LastMessage();
        EXPECT_TRUE(host.Questions.empty());
        // SetUp set Updated to true, so a plain open must have reset it.
        EXPECT_FALSE(host.Updated);
        EXPECT_EQ(c.XMLRoot()->Get_Version(), v);
        EXPECT_TRUE(LockedFiles().IsHeld(file));
    }
}

TEST_F(TOpenUpgradeTest, AValidatedOlderFileIsUpgradedOnlyAsACopyUnderAnotherName)
{
    const std::string bytes = Project("driver-open-4.0.xml", [](IXMLVocationContainer& r) { Validate(r, 1); });
    // The ".wqv" name marks the file as a validated project.
    const std::string file = File("valide.wqv", bytes);
    const std::string copy = dir + "copie.wqa";

    // No to the warning, then Yes and a cancelled name, then Yes and the validated file's own name.
    struct Case {
        const char* Name;
        plat::TMsgDlgBtn Answer;
        std::string SaveAs;
        std::string Message;
    };
    // Refusals: No to the warning; Yes and then an empty name, which is a cancelled choice; Yes
    // and then the validated file's own name, which gets its own message.
    const Case refusals[] = {{"non", plat::mbNo, copy, ""},
                             {"annulé", plat::mbYes, "", ""},
                             {"même nom", plat::mbYes, file,
                              "Le fichier projet validé ne peut pas être remplacé : choisissez un autre nom pour la "
                              "copie mise à jour."}};
    for (const Case& k : refusals) {
        SCOPED_TRACE(k.Name);
        inst.UI.Dialogs.clear();
        inst.UI.QueueButton(k.Answer);
        host.SaveAs = k.SaveAs;
        // Each attempt builds a fresh container, and none may become active.
        TGUIRootContainer c(file, true, UseApplicationKey, true);
        EXPECT_FALSE(c.Active());
        ASSERT_FALSE(inst.UI.Dialogs.empty());
        // The first dialog is the warning, with its instruction and content joined.
        EXPECT_EQ(inst.UI.Dialogs.front().Instruction + inst.UI.Dialogs.front().Content,
                  "Vous ne pouvez pas mettre à jour un fichier validé.\n\nDésirez-vous enregistrer sous un autre nom "
                  "avant de continuer?");
        if (!k.Message.empty()) {
            EXPECT_EQ(LastMessage(), k.Message);
        }
        // No refusal locks anything, creates the copy or touches the original.
        EXPECT_EQ(LockedFiles().Count(), 0);
        EXPECT_FALSE(plat::FileExists(copy));
        EXPECT_EQ(plat::ReadFileBytes(file), bytes);
    }
    // Only the two Yes answers asked for a name, each proposing the file's own name with the
    // extension ".WQA". The No answer asked nothing, hence two entries.
    EXPECT_EQ(host.Proposals, std::vector<std::string>(2, plat::ChangeFileExt(file, ".WQA")));

    inst.UI.QueueButton(plat::mbYes);
    host.SaveAs = copy;
    TGUIRootContainer c(file, true, UseApplicationKey, true);
    // Stops the test if the helper failed fatally, since c is checked further on.
    ASSERT_NO_FATAL_FAILURE(ExpectOpenedIntoCopy(c, file, copy));
    EXPECT_EQ(plat::ReadFileBytes(file), bytes);
    // The copy on disk holds the upgraded version.
    EXPECT_EQ(VersionOnDisk(copy), "4.2");
    // The upgraded copy is no longer marked as validated.
    EXPECT_FALSE(c.IsProjectValidated());
}

TEST_F(TOpenUpgradeTest, OlderStreamsAskOnlyWhenTheProductAndTheCallerWantTheQuestion)
{
    struct Case {
        // StreamUpgrades is the host's setting and ConfirmUpdate the caller's last constructor
        // argument; Questions is the list the host must record.
        bool StreamUpgrades;
        bool ConfirmUpdate;
        int State;
        bool Confirm;
        std::vector<bool> Questions;
        bool Opened;
    };
    // A question is asked only when the host does not upgrade streams by itself and the caller
    // passes ConfirmUpdate. Its argument is then the stream's validated state, and No leaves the
    // stream unopened.
    const Case cases[] = {
        {true, true, 0, false, {}, true},   // the simulation product takes them as they come
        {false, false, 0, false, {}, true},   // the caller does not want the question
        {false, true, 0, true, {false}, true},   // asked, Yes
        {false, true, 1, true, {true}, true},   // a validated stream is asked in its own form
        {false, true, 0, false, {false}, false},   // asked, No
    };
    for (const Case& k : cases) {
        // The trace joins the four fields, so the first case shows "1100".
        SCOPED_TRACE(std::to_string(k.StreamUpgrades) + std::to_string(k.ConfirmUpdate) + std::to_string(k.State) +
                     std::to_string(k.Confirm));
        host.StreamUpgrades = k.StreamUpgrades;
        host.Confirm = k.Confirm;
        host.Questions.clear();
        const std::string stream =
            Project("driver-open-4.0.xml", [&](IXMLVocationContainer& r) { Validate(r, k.State); });
        // The string_view constructor opens bytes in memory, so no file name or lock is involved.
        TGUIRootContainer c(std::string_view(stream), true, UseApplicationKey, k.ConfirmUpdate);
        EXPECT_EQ(c.Active(), k.Opened) << LastMessage();
        EXPECT_EQ(host.Questions, k.Questions);
        // Updated tracks the outcome, set when the stream was upgraded and cleared when it was
        // refused.
        EXPECT_EQ(host.Updated, k.Opened);
        if (k.Opened) {
            EXPECT_EQ(c.XMLRoot()->Get_Version(), "4.2");
            EXPECT_EQ(c.FileName(), "");
        }
        // A stream never takes a lock, whatever the answer.
        EXPECT_EQ(LockedFiles().Count(), 0);
    }
}
