// The federal section: lists that grow when read past their end, naming and deleting groups through the
// frame's dialogs, and the hours of the exploitation schedules.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.UIServices.h"
#include "RecordsTestSupport.h"
#include "TXMLIIEProject.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.Localization.h"

using records_test::TDoc;

namespace {

// Records the caption and the pre-filled answer of every input besides what the scripted services keep.
class TRecordingUI : public plat::ScriptedUI {
public:
    // Records before delegating, so Prefilled holds the text the caller put into answer rather
    // than the answer the scripted dialog gives back.
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& answer,
                    const std::string& okCaption, const std::string& cancelCaption, int maxLength) override
    {
        Captions.push_back(caption);
        Prefilled.push_back(answer);
        return ScriptedUI::InputQuery(caption, prompt, answer, okCaption, cancelCaption, maxLength);
    }
    // Captions and Prefilled gain one entry for each InputQuery in call order, so their indices
    // line up with the base class's InputPrompts.
    std::vector<std::string> Captions;
    std::vector<std::string> Prefilled;
};

class FederalSection : public ::testing::Test {
protected:
    // Finalizes localization before loading the captions so that each test starts from the same
    // state, then installs UI so that the dialogs reach the recording services.
    void SetUp() override
    {
        FinalizeLocalization();
        InitCaptionsRes();
        plat::SetUI(&UI);
    }
    void TearDown() override
    {
        // Unhooks UI before the fixture, and the member with it, is destroyed, so later tests
        // never reach a dead object.
        plat::SetUI(nullptr);
        FinalizeLocalization();
    }
    IXMLIIEBuildingGroupListPtr Groups(TDoc& d) { return d.Root->Get_Project()->Get_IIE()->Get_BuildingGroups(); }
    TRecordingUI UI;
};

const char* const TwoGroups = "<Root><Project><IIE><IIEEnabled/>"
                              "<BuildingGroup><DisplayName>Nord</DisplayName></BuildingGroup>"
                              "<BuildingGroup><DisplayName>Sud</DisplayName></BuildingGroup>"
                              "</IIE></Project></Root>";

}   // namespace

TEST_F(FederalSection, GetItemGrowsTheList)
{
    // One group "A" followed by a Warning sibling, used to show that growing the group list does
    // not disturb other children.
    TDoc d("<Root><Project><IIE><BuildingGroup><DisplayName>A</DisplayName></BuildingGroup><Warning>1</Warning>"
           "</IIE></Project></Root>");
    auto groups = Groups(d);
    // Reading index 3 from a list of one appends empty groups up to that index, so Count becomes
    // 4, and a later read returns the same node. A negative index throws instead, and the count
    // stays the same.
    auto fourth = groups->Get_Item(3);
    EXPECT_EQ(groups->Count(), 4);
    EXPECT_TRUE(plat::SameNode(groups->Get_Item(3).get(), fourth.get()));
    EXPECT_EQ(fourth->Get_DisplayName(), "");
    EXPECT_EQ(groups->Get_Item(0)->Get_DisplayName(), "A");
    EXPECT_THROW(groups->Get_Item(-1), plat::EListError);
    EXPECT_EQ(groups->Count(), 4);

    // Nested lists grow the same way: reading schedule 1 gives two schedules, and writing through
    // chiller 0 creates exactly one chiller.
    auto schedules = fourth->Get_ExploitationSchedules();
    schedules->Get_Item(1);
    EXPECT_EQ(schedules->Count(), 2);
    fourth->Get_Chillers()->Get_Item(0)->Get_NominalLoad()->Set_ValueDouble(12);
    EXPECT_EQ(fourth->Get_Chillers()->Count(), 1);
    EXPECT_TRUE(d.Root->Get_Project()->Get_IIE()->Get_Warning());
}

TEST_F(FederalSection, RenameGroup)
{
    TDoc d(TwoGroups);
    auto group = Groups(d)->Get_Item(0);
    // A name that is given is trimmed of spaces and tabs and stored without opening a dialog.
    EXPECT_TRUE(group->RenameGroup("  Nord-Est \t"));
    EXPECT_EQ(group->Get_DisplayName(), "Nord-Est");
    EXPECT_TRUE(UI.Captions.empty());   // no dialog for a given name

    // An empty name opens a dialog captioned with the current name and pre-filled with it. An
    // emptied answer keeps that name and still returns true.
    UI.QueueInput(std::string(""));   // OK on an emptied field keeps the current name
    EXPECT_TRUE(group->RenameGroup(""));
    EXPECT_EQ(group->Get_DisplayName(), "Nord-Est");
    ASSERT_EQ(UI.Captions.size(), 1u);
    EXPECT_EQ(UI.Captions[0], "Renommer le groupe de bâtiment : Nord-Est");
    EXPECT_EQ(UI.InputPrompts[0], "Entrez le nouveau nom du groupe de bâtiment :");
    EXPECT_EQ(UI.Prefilled[0], "Nord-Est");

    // The answer is trimmed too, so " Centre " is stored as "Centre".
    UI.QueueInput(std::string(" Centre "));
    EXPECT_TRUE(group->RenameGroup(""));
    EXPECT_EQ(group->Get_DisplayName(), "Centre");

    // A null queued input stands for Cancel: RenameGroup returns false and leaves the name as it
    // was.
    UI.QueueInput(std::nullopt);
    EXPECT_FALSE(group->RenameGroup(""));
    EXPECT_EQ(group->Get_DisplayName(), "Centre");
}

TEST_F(FederalSection, NewBuildingGroupAlwaysAsks)
{
    TDoc d(TwoGroups);
    auto groups = Groups(d);
    // NewBuildingGroup always asks. With no name given, "Sans titre" is pre-filled, and an empty
    // answer also becomes "Sans titre".
    UI.QueueInput(std::string(""));
    auto untitled = groups->NewBuildingGroup("");
    ASSERT_TRUE(untitled);
    EXPECT_EQ(untitled->Get_DisplayName(), "Sans titre");
    EXPECT_EQ(UI.Captions[0], "Création d'un nouveau groupe de bâtiment");
    EXPECT_EQ(UI.InputPrompts[0], "Entrez le nom du groupe de bâtiment :");
    EXPECT_EQ(UI.Prefilled[0], "Sans titre");

    UI.QueueInput(std::string(" Annexe "));
    auto annex = groups->NewBuildingGroup("Garage");
    ASSERT_TRUE(annex);
    EXPECT_EQ(UI.Prefilled[1], "Garage");
    // Unlike RenameGroup, the answer is not trimmed.
    EXPECT_EQ(annex->Get_DisplayName(), " Annexe ");   // stored as answered
    // The two groups from the document plus the two new ones make four, and the latest group is
    // appended at the end.
    EXPECT_EQ(groups->Count(), 4);
    EXPECT_TRUE(plat::SameNode(groups->Get_Item(3).get(), annex.get()));

    // Cancel returns nullptr and appends nothing.
    UI.QueueInput(std::nullopt);
    EXPECT_EQ(groups->NewBuildingGroup("Garage"), nullptr);
    EXPECT_EQ(groups->Count(), 4);
}

TEST_F(FederalSection, DeleteGroupAndDeleteBuildingGroup)
{
    TDoc d(TwoGroups);
    auto groups = Groups(d);
    auto north = groups->Get_Item(0);

    // With true, DeleteGroup asks for confirmation. The instruction quotes the display name in
    // guillemets, and No leaves the list untouched.
    UI.QueueButton(plat::mbNo);
    EXPECT_FALSE(north->DeleteGroup(true));
    EXPECT_EQ(groups->Count(), 2);
    ASSERT_EQ(UI.Dialogs.size(), 1u);
    EXPECT_EQ(UI.Dialogs[0].Instruction, "Confirmez la suppression de « Nord » s'il vous plaît.");
    EXPECT_EQ(UI.Dialogs[0].DlgType, plat::mtConfirmation);

    UI.QueueButton(plat::mbYes);
    // Yes removes the group, and the node it was held through is unbound afterwards.
    EXPECT_TRUE(north->DeleteGroup(true));
    ASSERT_EQ(groups->Count(), 1);
    EXPECT_EQ(groups->Get_Item(0)->Get_DisplayName(), "Sud");
    EXPECT_FALSE(north->IsBound());

    // Outside the list: false and nothing appended or removed, without asking.
    for (int index : {5, 1, -1}) {
        // Indexes 5, 1 and -1 all lie outside a list of one. DeleteBuildingGroup returns false
        // without growing the list, unlike Get_Item, and without opening a dialog.
        EXPECT_FALSE(groups->DeleteBuildingGroup(index, true)) << index;
        EXPECT_EQ(groups->Count(), 1) << index;
    }
    // Still two dialogs: the No and the Yes above.
    EXPECT_EQ(UI.Dialogs.size(), 2u);
    // With false, DeleteBuildingGroup removes the group without asking, so no dialog is added.
    EXPECT_TRUE(groups->DeleteBuildingGroup(0, false));   // unasked
    EXPECT_EQ(groups->Count(), 0);
    EXPECT_EQ(UI.Dialogs.size(), 2u);
}

TEST_F(FederalSection, DeleteBuildingGroupPastTheEndOfTwo)
{
    TDoc d(TwoGroups);
    auto groups = Groups(d);
    // An index past the end of two returns false, and the list is not grown up to index 5.
    EXPECT_FALSE(groups->DeleteBuildingGroup(5, false));
    EXPECT_EQ(groups->Count(), 2);
}

TEST_F(FederalSection, HoursAndAreas)
{
    // Each case holds the Active text, the start and end hours as text, and the expected count.
    struct Case {
        const char* active;
        const char* from;
        const char* to;
        int hours;
    };
    // Starts from an IIE with no groups, so Get_Item(0) creates the group and each schedule read
    // with i appends a new schedule.
    TDoc d("<Root><Project><IIE/></Project></Root>");
    auto group = Groups(d)->Get_Item(0);
    auto schedules = group->Get_ExploitationSchedules();
    int expectedTotal = 0;
    int i = 0;
    // Both end hours count: 8 to 17 gives 17-8+1 = 10, and 9 to 9 gives 1. A span past midnight
    // wraps, so 22 to 6 gives 6-22+24+1 = 9, and 0 to 23 gives 24. An inactive schedule, a
    // non-numeric or empty hour, and the int extremes all give 0.
    for (const Case& c : std::vector<Case>{{"1", "8", "17", 10},
                                           {"0", "8", "17", 0},
                                           {"1", "8", "1 7h", 0},
                                           {"1", "22", "6", 9},
                                           {"1", "0", "23", 24},
                                           {"1", "9", "9", 1},
                                           {"1", "", "17", 0},
                                           {"1", "-2147483648", "2147483647", 0}}) {
        auto schedule = schedules->Get_Item(i++);
        schedule->Get_Active()->Set_Value(c.active);
        schedule->Get_FromTime()->Set_Value(c.from);
        schedule->Get_ToTime()->Set_Value(c.to);
        // The day is set to show that GetHourCount depends on the hours only.
        schedule->Get_FromDay()->Set_Value("lundi");   // days take no part
        EXPECT_EQ(schedule->GetHourCount(), c.hours) << c.from << "-" << c.to;
        expectedTotal += c.hours;
    }
    // The total is the sum over all eight schedules, including the ones that give 0.
    EXPECT_EQ(schedules->GetTotalHourCount(), expectedTotal);

    TDoc areas("<Root><Project><IIE>"
               "<BuildingGroup><TotalArea><ValueDouble>1200</ValueDouble></TotalArea></BuildingGroup>"
               "<BuildingGroup><TotalArea/></BuildingGroup>"
               "<BuildingGroup><TotalArea><ValueDouble>300.5</ValueDouble></TotalArea></BuildingGroup>"
               "</IIE></Project></Root>");
    // 1200 plus 0 for the empty TotalArea plus 300.5 gives 1500.5.
    EXPECT_EQ(Groups(areas)->GetTotalArea(), 1500.5);
    TDoc none("<Root><Project><IIE/></Project></Root>");
    // With no groups the total is 0, and GetTotalArea does not grow the list.
    EXPECT_EQ(Groups(none)->GetTotalArea(), 0);
    EXPECT_EQ(Groups(none)->Count(), 0);
}
