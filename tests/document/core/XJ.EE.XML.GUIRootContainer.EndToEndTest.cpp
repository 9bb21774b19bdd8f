// Opening older family documents from encrypted files and streams, the whole way: inspected, confirmed, moved to
// the current vocations, upgraded to the template tests/fixtures/document/upgrade/e2e-template.xml and committed,
// with the user's answers scripted. Each document is one version step (e2e-*.xml beside the template).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ContainerTestSupport.h"
#include "Plat.Files.h"
#include "Plat.XmlDocument.h"
#include "RootHostTestSupport.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.GUIRootContainer.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"

namespace {

// Prefix ending in a slash, so fixture names such as "e2e-template.xml" are appended to it
// directly.
const std::string Fixtures = std::string(MOR_TEST_FIXTURES) + "/document/upgrade/";

// The project services over the end-to-end template.
class TEndToEndOpenHost : public TScriptedUpgradeHost {
public:
    // The host is built over the end-to-end template rather than the installed one. The version
    // "4.2" and the vocations every case is upgraded into therefore come from e2e-template.xml.
    TEndToEndOpenHost() : TScriptedUpgradeHost(Fixtures + "e2e-template.xml") {}
};

class TEndToEndOpenTest : public TUpgradeOpenTestBase<TEndToEndOpenHost> {
protected:
    TEndToEndOpenTest() : TUpgradeOpenTestBase("majbout") {}
    void SetUp() override
    {
        // The base set-up runs first. The function-local static that follows is initialized only
        // once per process, so InitCaptionsRes runs for the first test alone; the comma expression
        // exists only to call it and yield true.
        TUpgradeOpenTestBase::SetUp();
        // The notices of the vocation mapping read their texts from the captions, loaded once at start-up.
        static const bool captions = (InitCaptionsRes(), true);
        (void)captions;
    }
    // Puts the scripted host and UI back into a known state before each open that shares this
    // object: no recorded question, Yes to the upgrade, questions asked, no flags and no dialogs.
    // The later counts, such as Cleared being 1 and the single recorded question, then belong to
    // that open only.
    void Reset()
    {
        host.Questions.clear();
        // Yes is the scripted answer to the upgrade question unless a case sets Confirm to false.
        host.Confirm = true;
        // When Silent is false the question is asked. The silent case sets it to true and gets the
        // first candidate vocation without any dialog.
        host.Silent = false;
        // Updated and Cleared start at false and 0, so a successful open must set Updated and
        // clear the flags exactly once.
        host.Updated = false;
        host.Cleared = 0;
        // Flags are emptied so that Contains(ufVocationChange) in the silent case reflects that
        // open alone.
        host.Flags = {};
        inst.UI.Dialogs.clear();
    }

    // The fixture, changed by Edit, as the bytes of an encrypted project.
    static std::string Project(const std::string& Fixture, const std::function<void(IXMLVocationContainer&)>& Edit = {})
    {
        // The fixture is read from the upgrade folder, and Edit, which may be empty, is handed on
        // to EncryptedProject. The tests use it to alter the document before it is encrypted, for
        // example by deleting a building or setting vocation indexes.
        return EncryptedProject(Fixtures + Fixture, Edit);
    }
    // Deciphers Bytes with the application key into Doc and returns the vocation root of that
    // document. Doc is handed back so that the caller, as with `written`, keeps the document while
    // it uses the root.
    static IXMLVocationContainerPtr Read(const std::string& Bytes, std::shared_ptr<plat::XmlDocument>& Doc)
    {
        LoadEncryptedXMLStream(Bytes, ResolveEncryptionKey(UseApplicationKey), Doc);
        return GetVocationRoot(*Doc, plat::XmlClass<TXMLVocationContainer>());
    }
    // Asks the instance whether a dialog with Text was displayed; used to find the owner notice.
    bool Shown(const std::string& Text) const { return inst.Shown(Text); }
    // Both buildings in the template's vocation Number, at the template's version.
    static void ExpectUpgradedInto(IXMLVocationContainer& Root, int Number)
    {
        // Every upgrade here must end at the template's "4.2", with no "Validation" child left and
        // the IIE option read as "0".
        EXPECT_EQ(Root.Get_Version(), "4.2");
        EXPECT_FALSE(Root.HasChild("Validation"));
        EXPECT_EQ(Root.Get_Project()->Get_IIE()->Get_IIEEnabled()->ValueAsString(""), "0");
        auto vocations = Root.Get_VocationItem();
        // Exactly two vocations, the reference and the proposed building. A count of one or three
        // stops the check before Get_Item(1) is reached.
        ASSERT_EQ(vocations->Count(), 2);
        // The expected display name is read from the template entry with the same index, so the
        // check follows the template if that entry is renamed. The ASSERT stops here when the
        // index is absent from the template.
        auto templ = GetRootContainerHost()->TemplateRoot()->Get_VocationItem()->FindByIndex(Number);
        ASSERT_TRUE(templ);
        for (int b = 0; b < 2; ++b) {
            auto v = vocations->Get_Item(b);
            // The `<< b` labels a failure with the building's position, 0 or 1.
            EXPECT_EQ(v->Get_Index(), Number) << b;
            EXPECT_EQ(v->Get_DisplayName(), templ->Get_DisplayName()) << b;
            // Every category is one of the vocation's own, none taken for one moved in from another.
            auto categories = v->Get_Zones()->Get_ZoneCategoryData();
            // Position 0 is skipped because it holds the model category, as other tests rely on. A
            // name containing " [", such as "Bureaux [Bureaux et commerces]", is what
            // ImportZoneCategory gives a category brought in from another vocation.
            for (int k = 1; k < categories->Count(); ++k)
                EXPECT_EQ(categories->Get_Item(k)->Get_DisplayName().find(" ["), std::string::npos)
                    << categories->Get_Item(k)->Get_DisplayName();
        }
    }
};

}   // namespace

// Each case writes one version step to its own encrypted file, opens it with the upgrade asked,
// and checks the upgraded document in memory. It then checks that the file is still locked and
// byte for byte unchanged, and that the lock goes once the container is destroyed.
TEST_F(TEndToEndOpenTest, EveryOlderStepConfirmedIsUpgradedOpenedAndLockedWithItsFileUntouched)
{
    // Radio is queued as the user's choice only when it is 0 or more. Vocation is the index both
    // buildings must have after the upgrade, and Check is optional and is skipped when empty.
    struct Case {
        const char* Fixture;
        int Radio;   // the scripted choice of vocation, -1 for none
        int Vocation;
        std::function<void(IXMLVocationContainer&)> Check;
    };
    // Finds the zone with the given Id among building b's zone categories. Callers ASSERT the
    // result before following it, as with "z-8002-a".
    const auto zone = [](IXMLVocationContainer& r, int b, const char* Id) {
        return r.Get_VocationItem()->Get_Item(b)->Get_Zones()->Get_ZoneCategoryData()->FindZoneById(Id);
    };
    const Case cases[] = {
        {"e2e-1.9-no-ids.xml", -1, 5,
         [](IXMLVocationContainer& r) {
             // Both buildings are checked against the "Toit" system of building 0. The upgraded
             // 1.9 document therefore gives the proposed building's zone the same system Id as the
             // reference's, and the zone itself receives a non-empty Id.
             for (int b = 0; b < 2; ++b) {
                 auto offices =
                     r.Get_VocationItem()->Get_Item(b)->Get_Zones()->Get_ZoneCategoryData()->FindCategoryByIndex(5001);
                 ASSERT_TRUE(offices);
                 auto z = offices->Get_Data()->Get_Item(1);
                 EXPECT_FALSE(z->Get_Id().empty());
                 EXPECT_EQ(
                     z->Get_CVC(),
                     r.Get_VocationItem()->Get_Item(0)->Get_CVC()->Get_Data()->FindSystemByName("Toit")->Get_Id());
             }
         }},
        {"e2e-2.0-import.xml", -1, 5,
         [&](IXMLVocationContainer& r) {
             // In the 2.0 import step, building 1's zone "z-5-a" must point by Id at the renamed
             // "Nouveau Toit" system, while system "s-2" is still present.
             auto systems = r.Get_VocationItem()->Get_Item(1)->Get_CVC()->Get_Data();
             auto renamed = systems->FindSystemByName("Nouveau Toit");
             ASSERT_TRUE(renamed);
             EXPECT_EQ(zone(r, 1, "z-5-a")->Get_CVC(), renamed->Get_Id());
             EXPECT_TRUE(systems->FindSystemById("s-2"));
         }},
        {"e2e-2.6-voc1.xml", -1, 1, {}},
        {"e2e-2.6-voc8.xml", -1, 28,
         [&](IXMLVocationContainer& r) {
             // The zone's grandparent is its category; its "Index" is read in the invariant
             // format, so the text "28009" does not depend on the locale's number settings.
             for (int b = 0; b < 2; ++b) {
                 ASSERT_TRUE(zone(r, b, "z-8002-a"));
                 EXPECT_EQ(zone(r, b, "z-8002-a")
                               ->ParentNode()
                               ->ParentNode()
                               ->FindChildValue("Index")
                               .ToString(plat::TFormatSettings::Invariant()),
                           "28009");
             }
         }},
        {"e2e-2.6-voc22.xml", 1, 25, {}},
        {"e2e-2.7.3-cat3500.xml", -1, 5, {}},
        {"e2e-2.9-validation.xml", -1, 5,
         [](IXMLVocationContainer& r) {
             // The 2.9 validation step deletes the generated measure "M-GENEREE" from category 1
             // of the reference, leaving two measures.
             auto measures =
                 r.Get_VocationItem()->Get_Item(0)->Get_Mesures()->Get_MesureCategoryData()->Get_Item(1)->Get_Data();
             ASSERT_EQ(measures->Count(), 2);   // the generated one deleted
             for (int m = 0; m < 2; ++m) EXPECT_NE(measures->Get_Item(m)->Get_UniqueID(), "M-GENEREE");
         }},
        {"e2e-3.0-new.xml", -1, 5,
         [](IXMLVocationContainer& r) {
             // The 3.0 step must give both studies an electricity consumption of 360 for the
             // wizard.
             for (int b = 0; b < 2; ++b)
                 EXPECT_DOUBLE_EQ(CellAsDouble(*r.Get_VocationItem()->Get_Item(b)->Get_Etude(),
                                               tags::etude::WizElectricityConsumption),
                                  360);
         }},
        {"e2e-4.0-refrigeration.xml", -1, 100,
         [&](IXMLVocationContainer& r) {
             // The 4.0 refrigeration document moves to vocation 100, and its grocery zone in the
             // reference keeps cooling recovery type 2505.
             EXPECT_EQ(
                 zone(r, 0, "z-epicerie")->Get_ZonesChilledCounters()->Get_CoolingRecoveryType()->ValueAsInteger(0),
                 2505);
         }},
    };
    for (const Case& k : cases) {
        // Labels every failure in the loop with the fixture's name.
        SCOPED_TRACE(k.Fixture);
        // The script is reset before each case, so nothing queued or recorded by the previous
        // fixture carries over.
        Reset();
        // The bytes are kept so that the file on disk can be compared with them after the open.
        const std::string bytes = Project(k.Fixture);
        const std::string file = File(std::string(k.Fixture) + ".wqa", bytes);
        // Only "e2e-2.6-voc22.xml" queues a choice. Radio 1 moves it to vocation 25, whereas the
        // silent open in the next test takes the first candidate, 24.
        if (k.Radio >= 0) inst.UI.QueueRadio(k.Radio);
        {
            // The braces bound the container's life, so its destructor has run before the lock is
            // checked again after the block.
            TGUIRootContainer c(file, true, UseApplicationKey, true);
            ASSERT_TRUE(c.Active()) << LastMessage();
            // A single question was asked, and it was recorded with false because the document is
            // not validated. A validated stream records true instead.
            EXPECT_EQ(host.Questions, std::vector<bool>{false});
            // The open cleared the update flags exactly once.
            EXPECT_EQ(host.Cleared, 1);
            EXPECT_TRUE(host.Updated);
            ExpectUpgradedInto(*c.XMLRoot(), k.Vocation);
            if (k.Check) k.Check(*c.XMLRoot());
            EXPECT_EQ(c.FileName(), file);
            EXPECT_TRUE(LockedFiles().IsHeld(file));
            // The file's bytes are still those written before the open.
            EXPECT_EQ(plat::ReadFileBytes(file), bytes);   // the upgrade lives in memory until saved
        }
        // Destroying the container released the file's lock.
        EXPECT_FALSE(LockedFiles().IsHeld(file));
        // Called inside the loop, so anything CheckTemplate reports is tied by SCOPED_TRACE to the
        // fixture just opened.
        CheckTemplate();
    }
}

// The same file is opened twice, first refused and then silent, followed by a different document
// that shows a notice. The first file must still hold its original bytes at the end.
TEST_F(TEndToEndOpenTest, TheAnswersOfTheUserDecideWhetherAndWhereTheDocumentIsMoved)
{
    // No to the upgrade: nothing shown, nothing moved, nothing locked.
    const std::string bytes = Project("e2e-2.6-voc22.xml");
    const std::string file = File("commerce.wqa", bytes);
    Reset();
    // The user answers No; ExpectUpgradeRefused checks what a refused open leaves for this file.
    host.Confirm = false;
    {
        TGUIRootContainer c(file, true, UseApplicationKey, true);
        ExpectUpgradeRefused(c, file);
    }
    // Silent: the first candidate, the change noted in the flags the open cleared.
    Reset();
    // A silent open asks nothing and takes the first candidate vocation: 24 here, against 25 when
    // choice 1 is scripted.
    host.Silent = true;
    {
        TGUIRootContainer c(file, true, UseApplicationKey, true);
        ASSERT_TRUE(c.Active()) << LastMessage();
        ExpectUpgradedInto(*c.XMLRoot(), 24);
        // The vocation change is recorded in the flags rather than shown to the user.
        EXPECT_TRUE(host.Flags.Contains(ufVocationChange));
        EXPECT_TRUE(inst.UI.Dialogs.empty());
    }
    // A 2.7.3 document shows the owner notice once, during the upgrade.
    Reset();
    {
        // "proprio.wqa" is a separate file, so the check on `file` after the block concerns only
        // the first two opens.
        TGUIRootContainer c(File("proprio.wqa", Project("e2e-2.7.3-cat3500.xml")), true, UseApplicationKey, true);
        ASSERT_TRUE(c.Active()) << LastMessage();
        // Exactly one dialog: the owner notice for a 2.7.3 document, shown a single time during
        // the upgrade.
        EXPECT_EQ(inst.UI.Dialogs.size(), 1u);
        EXPECT_TRUE(Shown("La notion de Propriétaire foncier"));
    }
    EXPECT_EQ(plat::ReadFileBytes(file), bytes);
}

TEST_F(TEndToEndOpenTest, EachRefusalKeepsThePreviousDocumentAndLeavesNothingLocked)
{
    // A 4.2 document opens without any question or upgrade, so c holds a current document for the
    // refusals that follow.
    const std::string good = File("courant.wqa", Project("e2e-4.2-derogations.xml"));
    Reset();
    TGUIRootContainer c(good, true, UseApplicationKey, true);
    ASSERT_TRUE(c.Active()) << LastMessage();
    // Kept so that each refusal can be checked to leave the very same root object in place, not an
    // equal copy.
    const IXMLVocationContainerPtr previous = c.XMLRoot();
    // Returns an Edit that sets the reference building's index (item 0) to Reference and the
    // proposed one's (item 1) to Proposed.
    const auto vocation = [](int Reference, int Proposed) {
        return [=](IXMLVocationContainer& r) {
            r.Get_VocationItem()->Get_Item(0)->Set_Index(Reference);
            r.Get_VocationItem()->Get_Item(1)->Set_Index(Proposed);
        };
    };
    // Message is a prefix of the text shown to the user. Asked tells whether the upgrade question
    // was put before the refusal.
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Message;   // the start of the message shown
        bool Asked;
    };
    // An unknown vocation, or 30 in both buildings, is refused before any question. With reference
    // 5 and proposed 77, the question comes first and the refusal follows. The "2.x" version and a
    // 4.1 document that still holds a derogation are refused without asking.
    const Case cases[] = {
        {"inconnue.wqa", Project("e2e-unknown-vocation.xml"), VocationRefused, false},
        {"figee.wqa", Project("e2e-unknown-vocation.xml", vocation(30, 30)), VocationRefused, false},
        // Only the proposed building's vocation is missing: found by the driver, after the question.
        {"proposee.wqa", Project("e2e-unknown-vocation.xml", vocation(5, 77)), VocationRefused, true},
        // A zone naming its system by a text that is no position: an error in the middle of the upgrade.
        {"sansid.wqa",
         Project("e2e-1.9-no-ids.xml",
                 [](IXMLVocationContainer& r) {
                     // Writes the text "abc" into the "CVC" of the zone at position 1 of category
                     // 1 in building 0, where the 1.9 upgrade expects a system position.
                     r.Get_VocationItem()
                         ->Get_Item(0)
                         ->Get_Zones()
                         ->Get_ZoneCategoryData()
                         ->Get_Item(1)
                         ->Get_Data()
                         ->Get_Item(1)
                         ->SetChildValue("CVC", std::string("abc"));
                 }),
         "La mise à jour du fichier projet a échoué.\n\n", true},
        {"illisible.wqa", Project("e2e-version-2.x.xml"),
         "Le numéro de version du fichier projet (« 2.x ») est illisible", false},
        // Older with a granted derogation left.
        {"derogation.wqa", Project("e2e-4.2-derogations.xml", [](IXMLVocationContainer& r) { r.Set_Version("4.1"); }),
         VocationRefused, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        const std::string file = File(k.Name, k.Bytes);
        Reset();
        // Set to true beforehand, so the later expectation proves that the failed open cleared it
        // rather than leaving it alone.
        host.Updated = true;
        // The open goes through the existing container, which must return false and keep its
        // current document.
        EXPECT_FALSE(c.OpenVocationFromFile(file, true, UseApplicationKey, true));
        // rfind from position 0 can only match at the start, so the comparison with 0 checks that
        // the message begins with k.Message.
        EXPECT_EQ(LastMessage().rfind(k.Message, 0), 0u) << LastMessage();
        // Only the cases refused after the question record exactly one question; the others record
        // none.
        EXPECT_EQ(host.Questions.size(), k.Asked ? 1u : 0u);
        EXPECT_FALSE(host.Updated);
        EXPECT_FALSE(LockedFiles().IsHeld(file));
        // A refused file is never rewritten.
        EXPECT_EQ(plat::ReadFileBytes(file), k.Bytes);
        // The previous root, its file name and its lock all survive the failed attempt.
        EXPECT_EQ(c.XMLRoot(), previous);
        EXPECT_EQ(c.FileName(), good);
        EXPECT_TRUE(LockedFiles().IsHeld(good));
        CheckTemplate();
    }
}

// Documents at the template's version, or newer, open as they are, with their version, derogations
// and names unchanged.
TEST_F(TEndToEndOpenTest, DocumentsOfTheTemplatesVersionOrNewerOpenWithoutQuestionOrVersionStep)
{
    struct Case {
        const char* Fixture;
        const char* Version;
        int Derogations;
    };
    // Each case gives a document with the number of derogations it must keep: one for 4.2, none
    // for 10.0.
    for (const Case& k : {Case{"e2e-4.2-derogations.xml", "4.2", 1}, Case{"e2e-version-10.0.xml", "10.0", 0}}) {
        SCOPED_TRACE(k.Fixture);
        Reset();
        TGUIRootContainer c(File(std::string(k.Fixture) + ".wqa", Project(k.Fixture)), true, UseApplicationKey, true);
        ASSERT_TRUE(c.Active()) << LastMessage();
        // No question and no update for these documents.
        EXPECT_TRUE(host.Questions.empty());
        EXPECT_FALSE(host.Updated);
        // "10.0" is kept as written rather than brought down to the template's "4.2".
        EXPECT_EQ(c.XMLRoot()->Get_Version(), k.Version);
        EXPECT_EQ(c.XMLRoot()->Get_Project()->Get_Derogations()->Count(), k.Derogations);
        // No vocation step: the user's names stay.
        EXPECT_EQ(c.XMLRoot()->Get_VocationItem()->Get_Item(0)->Get_DisplayName(), "Vocation 5 de l'usager");
    }
}

TEST_F(TEndToEndOpenTest, AValidatedOlderDocumentIsUpgradedIntoACopyAndAStreamIntoNoFile)
{
    // Sets the reference's project phase to state 1, which IsProjectValidated counts as validated.
    // The older document must therefore be upgraded only into a copy.
    const std::string bytes = Project("e2e-2.6-voc8.xml", [](IXMLVocationContainer& r) {
        CellOf(*r.Get_VocationItem()->Get_Item(0)->Get_Etude(), tags::etude::AdmProjectPhase)->Set_Validated(1);
    });
    const std::string file = File("hotel.wqv", bytes);
    // The copy's path in the test folder; File does not create it, so only the open can write it.
    const std::string copy = dir + "hotel-maj.wqa";
    Reset();
    // Answers Yes to the warning that a validated file cannot be updated in place.
    inst.UI.QueueButton(plat::mbYes);
    // The name the scripted host returns when the open asks where to save the upgraded copy.
    host.SaveAs = copy;
    {
        TGUIRootContainer c(file, true, UseApplicationKey, true);
        // Stops the test if the helper failed fatally, since c's root is read right after.
        ASSERT_NO_FATAL_FAILURE(ExpectOpenedIntoCopy(c, file, copy));
        ExpectUpgradedInto(*c.XMLRoot(), 28);
    }
    // The validated original keeps its bytes.
    EXPECT_EQ(plat::ReadFileBytes(file), bytes);
    std::shared_ptr<plat::XmlDocument> written;
    // Reading the copy back from disk shows that it was written already upgraded into vocation 28.
    ExpectUpgradedInto(*Read(plat::ReadFileBytes(copy), written), 28);

    // The same document as a stream: asked in its validated form, moved by the scripted choice, no file.
    Reset();
    // Cleared so that the copy name from the file case is not carried into the stream case.
    host.SaveAs.clear();
    // Choice 1 moves the 2.6 voc22 document to vocation 25, as in the per-step test.
    inst.UI.QueueRadio(1);
    const std::string stream = Project("e2e-2.6-voc22.xml", [](IXMLVocationContainer& r) {
        CellOf(*r.Get_VocationItem()->Get_Item(0)->Get_Etude(), tags::etude::AdmProjectPhase)->Set_Validated(1);
    });
    TGUIRootContainer s(std::string_view(stream), true, UseApplicationKey, true);
    ASSERT_TRUE(s.Active()) << LastMessage();
    // The question is recorded with true because this stream is validated; no copy is asked for,
    // since there is no file.
    EXPECT_EQ(host.Questions, std::vector<bool>{true});
    EXPECT_TRUE(host.Updated);
    ExpectUpgradedInto(*s.XMLRoot(), 25);
    EXPECT_EQ(s.FileName(), "");
    // A stream has no file name, so nothing is locked.
    EXPECT_EQ(LockedFiles().Count(), 0);
}

TEST_F(TEndToEndOpenTest, AnOlderDocumentWithOnlyItsReferenceBuildingGetsItsProposedOneBeforeTheUpgrade)
{
    // Deleting vocation item 1 before encryption leaves only the reference building in the file.
    const std::string file = File(
        "seul.wqa", Project("e2e-1.9-no-ids.xml", [](IXMLVocationContainer& r) { r.Get_VocationItem()->Delete(1); }));
    Reset();
    TGUIRootContainer c(file, true, UseApplicationKey, true);
    ASSERT_TRUE(c.Active()) << LastMessage();
    // The open still yields two buildings in vocation 5, because the proposed one is made from the
    // reference before the upgrade.
    ExpectUpgradedInto(*c.XMLRoot(), 5);
    // The copy was identified with the reference building: the same identifiers, pair by pair.
    std::string ids[2];
    for (int b = 0; b < 2; ++b) {
        auto v = c.XMLRoot()->Get_VocationItem()->Get_Item(b);
        auto zone = v->Get_Zones()->Get_ZoneCategoryData()->FindCategoryByIndex(5001)->Get_Data()->Get_Item(1);
        ids[b] = v->Get_CVC()->Get_Data()->FindSystemByName("Toit")->Get_Id() + "/" + zone->Get_Id();
        EXPECT_EQ(zone->Get_CVC(), v->Get_CVC()->Get_Data()->FindSystemByName("Toit")->Get_Id());
    }
    // "/" would mean that both Ids were empty, so the upgrade must have assigned them.
    EXPECT_NE(ids[0], "/");
    // The proposed building carries exactly the reference's pair of Ids.
    EXPECT_EQ(ids[1], ids[0]);
}

TEST_F(TEndToEndOpenTest, AnUpgradedDocumentSavedAndOpenedAgainIsUpToDate)
{
    Reset();
    // The first open moves the document to vocation 25 through choice 1.
    inst.UI.QueueRadio(1);
    TGUIRootContainer first(File("commerce.wqa", Project("e2e-2.6-voc22.xml")), true, UseApplicationKey, true);
    ASSERT_TRUE(first.Active()) << LastMessage();
    std::string saved;
    // The upgraded document is written to an encrypted stream in memory; nothing on disk changes.
    ASSERT_TRUE(first.SaveVocationtoSteam(saved, UseApplicationKey));

    Reset();
    // Reopened from that stream, the document is already at the template's version and in its
    // vocation.
    TGUIRootContainer again(std::string_view(saved), true, UseApplicationKey, true);
    ASSERT_TRUE(again.Active()) << LastMessage();
    EXPECT_TRUE(host.Questions.empty());
    EXPECT_TRUE(inst.UI.Dialogs.empty());   // no second notice: the document is in its vocation already
    // Nothing was upgraded, so Updated stays false.
    EXPECT_FALSE(host.Updated);
    ExpectUpgradedInto(*again.XMLRoot(), 25);
    for (int b = 0; b < 2; ++b) {
        auto zones = again.XMLRoot()->Get_VocationItem()->Get_Item(b)->Get_Zones()->Get_ZoneCategoryData();
        // The zones of both categories survive the save and the second open in each building.
        EXPECT_TRUE(zones->FindZoneById("z-22001-a")) << b;
        EXPECT_TRUE(zones->FindZoneById("z-22002-a")) << b;
    }
}
