// The vocation-change notice of the document layer: the texts of its three presentations, the choice it
// gives back, silent mode, the services' task dialog when no view is registered, and its layout rule.
// Test data: the mapping template (tests/fixtures/document/upgrade/mapping-template.xml).
#include <gtest/gtest.h>

#include "Brel.Debug.h"
#include "Brel.Localisation.h"
#include "BuildingServicesTestSupport.h"
#include "TFrmMergeDlg.h"
#include "XJ.Localization.h"

namespace {

// This is the "from" text for vocation 8 as the template names it. The notice test through the
// view and the task-dialog test both expect it.
const std::string ChangedFrom =
    "Ce projet a été créé dans une version antérieure du KAL en utilisant la vocation de référence "
    "Ancienne vocation hôtelière.";
const std::string ChoiceLabel =
    "En l'important dans cette version du KAL, il peut être transformé dans l'une des vocations de référence "
    "suivantes (indiquez votre choix) :";

// A view answering from the test and noting what it was shown.
class TScriptedMergeView : public IMergeDlgView {
public:
    // Execute keeps a copy of every set of texts shown and returns Answer: the index of the chosen
    // button, or -1 when none was chosen.
    int Execute(const TMergeDlgTexts& Texts) override
    {
        Shown.push_back(Texts);
        return Answer;
    }
    int Answer = -1;
    std::vector<TMergeDlgTexts> Shown;
};

class MergeDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool captions = (InitCaptionsRes(), true);   // once: the localizer keeps them
        (void)captions;
        // The document classes are registered before the template is loaded, and the host is
        // installed before InitializeMergeDlg. TearDown undoes the dialog setup and then the host,
        // so the next test starts with no host installed.
        RegisterBuildingDocumentClasses();
        host.LoadTemplate(std::string(MOR_TEST_FIXTURES) + "/document/upgrade/mapping-template.xml");
        SetRootContainerHost(&host);
        InitializeMergeDlg();
    }
    void TearDown() override
    {
        FinalizeMergeDlg();
        SetRootContainerHost(nullptr);
    }
    // inst.UI collects the task dialogs the services show and answers them from queued buttons or
    // radio choices.
    TFrameTestInstall inst;
    TBuildingServicesHost host;
    TScriptedMergeView view;
};

}   // namespace

TEST_F(MergeDlgTest, ThePresentationsFillTheirTextsFromTheTemplatesNames)
{
    // With a view registered, all three presentations go through it and none reaches the task
    // dialog.
    SetMergeDlgView(&view);
    // ShowVocationChange takes the old vocation and the new one, here 8 and 28, and names both
    // from the template.
    FrmMergeDlg().ShowVocationChange(8, 28);
    int chosen = 0;
    // ChooseVocation takes the old vocation and two candidates, here 22 with 24 and 25, and writes
    // the pick into chosen.
    FrmMergeDlg().ChooseVocation(chosen, 22, 24, 25);
    // ShowZoneCategoryMerge names only the vocation whose zone categories were merged, here 1.
    FrmMergeDlg().ShowZoneCategoryMerge(1);
    ASSERT_EQ(view.Shown.size(), 3u);

    const TMergeDlgTexts& change = view.Shown[0];
    EXPECT_EQ(change.Caption, "Avis");
    EXPECT_EQ(change.FromVoc, ChangedFrom);
    EXPECT_EQ(change.ToVoc,
              "En l'important dans cette version du KAL, il sera maintenant classé dans la vocation de "
              "référence Hébergement.");
    // Only the choice presentation shows the panel of candidates.
    EXPECT_FALSE(change.ChoiceVisible);
    EXPECT_EQ(change.OkCaption, "OK");
    EXPECT_EQ(change.HelpCaption, "Plus de détails");

    const TMergeDlgTexts& choice = view.Shown[1];
    EXPECT_EQ(choice.FromVoc,
              "Ce projet a été créé dans une version antérieure du KAL en utilisant la vocation de "
              "référence Ancien commerce.");
    EXPECT_TRUE(choice.ChoiceVisible);
    EXPECT_EQ(choice.ChoiceLabel, ChoiceLabel);
    EXPECT_EQ(choice.Choice1, "Commerce de détail");
    EXPECT_EQ(choice.Choice2, "Centre commercial");

    const TMergeDlgTexts& merge = view.Shown[2];
    EXPECT_EQ(merge.FromVoc,
              "Ce projet a été créé dans une version antérieure du KAL en utilisant la vocation de "
              "référence Bureaux.");
    EXPECT_EQ(merge.ToVoc,
              "Celle-ci fut sujette à une révision des zones fonctionnelles. Certaines catégories de "
              "zones ont été fusionées");
    EXPECT_FALSE(merge.ChoiceVisible);

    // Shown to the user: nothing goes into the update flags, no task dialog.
    EXPECT_FALSE(host.Flags.Contains(ufVocationChange));
    EXPECT_TRUE(inst.UI.Dialogs.empty());
}

TEST_F(MergeDlgTest, ThePlaceholderIsReplacedEverywhereWhateverItsCase)
{
    SetMergeDlgView(&view);
    // The resource string is overridden with the placeholder in three cases to show that every
    // case is replaced. It is restored right after the call so later tests see the original text.
    GetLocalizer().SetRessString(blFR, &STRCeProjetCrDansUne, "De %VOC vers ailleurs (%Voc, %voc).");
    FrmMergeDlg().ShowVocationChange(5, 28);
    GetLocalizer().SetRessString(blFR, &STRCeProjetCrDansUne, STRCeProjetCrDansUne.Text);
    ASSERT_EQ(view.Shown.size(), 1u);
    EXPECT_EQ(view.Shown[0].FromVoc, "De Entrepôt vers ailleurs (Entrepôt, Entrepôt).");
}

TEST_F(MergeDlgTest, AVocationTheTemplateLacksIsNamedByItsNumber)
{
    SetMergeDlgView(&view);
    // Neither 6 nor 27 is in the template, so both are named by their number.
    FrmMergeDlg().ShowVocationChange(6, 27);
    ASSERT_EQ(view.Shown.size(), 1u);
    EXPECT_EQ(view.Shown[0].FromVoc,
              "Ce projet a été créé dans une version antérieure du KAL en utilisant la "
              "vocation de référence 6.");
    EXPECT_EQ(MergeDlgVocationName(27), "27");
    EXPECT_EQ(MergeDlgVocationName(28), "Hébergement");
}

TEST_F(MergeDlgTest, TheChoiceFollowsTheSelectedButtonAndNoneGivesTheSecond)
{
    SetMergeDlgView(&view);
    const struct {
        int Answer;
        int Chosen;
    } cases[] = {{0, 24}, {1, 25}, {-1, 25}};
    for (const auto& c : cases) {
        view.Answer = c.Answer;
        int chosen = 0;
        FrmMergeDlg().ChooseVocation(chosen, 22, 24, 25);
        EXPECT_EQ(chosen, c.Chosen) << "answer " << c.Answer;
        EXPECT_EQ(FrmMergeDlg().Selected(), c.Answer);
    }
    EXPECT_FALSE(host.Flags.Contains(ufVocationChange));
}

TEST_F(MergeDlgTest, SilentModeShowsNothingChoosesTheFirstAndNotesTheChange)
{
    SetMergeDlgView(&view);
    // In silent mode the view is never called, the first candidate is taken, and ufVocationChange
    // is added to the host's flags.
    host.Silent = true;
    view.Answer = 1;   // never asked
    int chosen = 0;
    FrmMergeDlg().ChooseVocation(chosen, 4, 24, 25);
    EXPECT_EQ(chosen, 24);
    EXPECT_TRUE(host.Flags.Contains(ufVocationChange));
    // The other two presentations note it as well.
    for (int presentation = 0; presentation < 2; ++presentation) {
        // The flags are cleared before each presentation so that each one is seen to add the flag
        // itself.
        host.Flags = {};
        if (presentation == 0)
            FrmMergeDlg().ShowVocationChange(8, 28);
        else
            FrmMergeDlg().ShowZoneCategoryMerge(1);
        EXPECT_TRUE(host.Flags.Contains(ufVocationChange)) << presentation;
    }
    EXPECT_TRUE(view.Shown.empty());
    EXPECT_TRUE(inst.UI.Dialogs.empty());
}

TEST_F(MergeDlgTest, WithoutAViewTheServicesShowTheNoticeAndTheChoice)
{
    // This test registers no view, so the notice goes to the services' task dialog and is answered
    // by the queued OK.
    inst.UI.QueueButton(plat::mbOK);
    FrmMergeDlg().ShowVocationChange(8, 28);
    ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
    const plat::TDialogRequest& notice = inst.UI.Dialogs[0];
    EXPECT_EQ(notice.Title, "Avis");
    EXPECT_EQ(notice.DlgType, plat::mtInformation);
    EXPECT_EQ(notice.Instruction, ChangedFrom);
    EXPECT_TRUE(notice.RadioButtons.empty());
    ASSERT_EQ(notice.Buttons.size(), 1u);
    EXPECT_EQ(notice.Buttons[0], plat::mbOK);

    // Radio 1 selects the second candidate, 25.
    inst.UI.QueueRadio(1);
    int chosen = 0;
    FrmMergeDlg().ChooseVocation(chosen, 22, 24, 25);
    EXPECT_EQ(chosen, 25);
    ASSERT_EQ(inst.UI.Dialogs.size(), 2u);
    const plat::TDialogRequest& choice = inst.UI.Dialogs[1];
    EXPECT_EQ(choice.Content, ChoiceLabel);
    EXPECT_EQ(choice.RadioButtons, (std::vector<std::string>{"Commerce de détail", "Centre commercial"}));
    EXPECT_EQ(choice.DefaultRadio, -1);   // nothing chosen in advance

    inst.UI.QueueRadio(0);
    FrmMergeDlg().ChooseVocation(chosen, 22, 24, 25);
    EXPECT_EQ(chosen, 24);
    inst.UI.QueueButton(plat::mbOK);   // closed without a selection
    FrmMergeDlg().ChooseVocation(chosen, 22, 24, 25);
    EXPECT_EQ(chosen, 25);
    EXPECT_FALSE(host.Flags.Contains(ufVocationChange));
}

TEST(MergeDlgLayout, TheLabelsStackAndThePanelTakesTheSecondLabelsPlace)
{
    // The left margin and the first label's top are both 8. The second label sits 16 below the
    // first, so From 30 gives 54 and From 45 gives 69. The choice panel takes that same top. The
    // client height is that top plus the Choice height when the panel is visible, or the To height
    // when it is not, plus 45.
    const struct {
        int From, To, Choice;
        bool Visible;
        int ToTop, ClientHeight;
    } cases[] = {
        {30, 20, 60, false, 54, 54 + 20 + 45},
        {30, 20, 60, true, 54, 54 + 60 + 45},
        {45, 0, 75, true, 69, 69 + 75 + 45},
    };
    for (const auto& c : cases) {
        const TMergeDlgLayout l = TFrmMergeDlg::ArrangeControls(c.From, c.To, c.Choice, c.Visible);
        EXPECT_EQ(l.Left, 8);
        EXPECT_EQ(l.FromVocTop, 8);
        EXPECT_EQ(l.ToVocTop, c.ToTop);
        EXPECT_EQ(l.ChoiceTop, c.ToTop);
        EXPECT_EQ(l.ClientHeight, c.ClientHeight);
    }
}

TEST_F(MergeDlgTest, StartUpLogsTheVersionLine)
{
    const plat::TStringList& units = GetDebugInfo().UnitList();
    bool logged = false;
    for (int i = 0; i < units.Count(); ++i)
        logged = logged || units.Get(i).find("TFrmMergeDlg.cpp") != std::string::npos;
    EXPECT_TRUE(logged);
}
