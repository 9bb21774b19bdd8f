// The chiller groups over the fixture document: the list's repair pass, forced additions, pairing with the
// proposed building, deletion and renaming with scripted dialogs, defaults from a small model, and the typed
// cells of a group.
#include <gtest/gtest.h>

#include "BuildingServicesTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.UIServices.h"
#include "TXMLEC_PlantGroups.h"
#include "TXMLElementCoquille.h"
#include "TXMLRefroidisseurContainer.h"
#include "XJ.EE.XML.Records.h"

namespace {

// Chiller energy input ratios by compressor: piston 0.2, rotary 0.3, screw 0.25, centrifugal 0.15.
const std::vector<std::string> PlantLibrary = {"[== V.PLANT ==]", "CHILLER_EIR=0|0.2|0.3|0.25|0.15"};

class ChillerTest : public TBuildingServicesTest {
protected:
    // Both helpers work on a building's chiller list. Names starts at index 1, so it returns only
    // the names of the entries after index 0.
    IXMLRefroidisseurDataContainerPtr Chillers(const IXMLVocationPtr& v) { return v->Get_Refroidisseur()->Get_Data(); }
    std::vector<std::string> Names(const IXMLRefroidisseurDataContainerPtr& list)
    {
        std::vector<std::string> names;
        for (int i = 1; i < list->Count(); ++i) names.push_back(list->Get_Item(i)->Get_DisplayName());
        return names;
    }
};

}   // namespace

// Both lists are emptied, but only the reference list is repaired. It gains two groups with
// priorities 1 and 2 and an air-cooled condenser, and the proposed list gets the same two groups
// under the same Ids, all without a dialog.
TEST_F(ChillerTest, AnEmptyListGainsTwoGroupsAndTheCompanionItsModelFirst)
{
    auto list = Chillers(ref);
    auto companion = Chillers(prop);
    list->Clear();
    companion->Clear();
    list->RepairGroups();
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Groupe #1", "Groupe #2"}));
    EXPECT_EQ(list->Get_Item(1)->Get_ChillersPriority()->ValueAsInteger(0), 1);
    EXPECT_EQ(list->Get_Item(2)->Get_ChillersPriority()->ValueAsInteger(0), 2);
    ASSERT_EQ(companion->Count(), 3);
    EXPECT_EQ(companion->Get_Item(1)->Get_Id(), list->Get_Item(1)->Get_Id());
    EXPECT_EQ(companion->Get_Item(2)->Get_Id(), list->Get_Item(2)->Get_Id());
    EXPECT_EQ(list->Get_Item(1)->Get_ChillersCondenserType()->Get_Value(), "Condenseur refroidi à l'air");
    EXPECT_TRUE(inst.UI.Dialogs.empty());
    // The proposed building adds nothing of its own.
    companion->Delete(2);
    companion->RepairGroups();
    EXPECT_EQ(companion->Count(), 2);
}

TEST_F(ChillerTest, TheVersionGateAndTheStopAtTheFirstRefusal)
{
    // An empty version and 4.0 both leave the cleared list at Count 1 after repair. Version 4.10
    // lets the repair try to add a group, and the single queued OK answers its one warning.
    for (const char* version : {"", "4.0"}) {
        root->Set_Version(version);
        Chillers(ref)->Clear();
        Chillers(ref)->RepairGroups();
        EXPECT_EQ(Chillers(ref)->Count(), 1) << version;
    }
    root->Set_Version("4.10");
    // The companion is full: one warning, and the pass ends.
    inst.UI.QueueButton(plat::mbOK);
    Chillers(ref)->RepairGroups();
    EXPECT_EQ(Chillers(ref)->Count(), 1);
    ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
    EXPECT_EQ(LastMessage(),
              "Vous ne pouvez pas ajouter de groupe de refroidisseurs car vous avez dépassé le nombre "
              "maximum de groupes dans le bâtiment proposé.");
}

// The fixture's reference list is already at its limit. An add with both flags false shows the
// limit message and returns null, while one with both flags true adds the group anyway and marks
// it read-only.
TEST_F(ChillerTest, ForceAddsAThirdGroupMarkedReadOnlyInMemory)
{
    auto list = Chillers(ref);
    EXPECT_FALSE(list->CanAddGroup());
    inst.UI.QueueButton(plat::mbOK);
    EXPECT_EQ(list->AddChillerGroup("Trois", false, false), nullptr);
    EXPECT_EQ(
        LastMessage(),
        "Vous ne pouvez pas ajouter de groupe de refroidisseurs car vous avez dépassé le nombre maximum de groupes.");
    auto forced = list->AddChillerGroup("Trois", true, true);
    ASSERT_TRUE(forced);
    EXPECT_EQ(list->Count(), 4);
    EXPECT_TRUE(forced->ReadOnly());
    EXPECT_EQ(forced->Get_ChillersPriority()->ValueAsInteger(0), 2);   // 3, brought within 1 to 2 by the repair
    // The proposed copy has the same Id, is not read-only, and keeps priority 3, while the
    // reference group's priority came down to 2.
    auto copy = Chillers(prop)->FindGroupById(forced->Get_Id());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->ReadOnly());
    EXPECT_EQ(copy->Get_ChillersPriority()->ValueAsInteger(0), 3);
    EXPECT_FALSE(list->CanAddGroup());
    // The flag lives in memory only.
    EXPECT_EQ(forced->XML().find("ReadOnly"), std::string::npos);
    // Writes are not refused.
    forced->Set_DisplayName("Écrit");
    EXPECT_EQ(forced->Get_DisplayName(), "Écrit");
}

// Traced cases: with the option "1", a number of 3 becomes 1; with "0", 7 becomes 5; with an empty
// option, 4 stays 4; with "1", -2 becomes 0.
TEST_F(ChillerTest, TheRepairBoundsTheNumberByTheCompressorOption)
{
    struct Case {
        const char* VariableSpeed;
        int Number, Expected;
    };
    auto group = Chillers(ref)->FindGroupById("r-1");
    for (const Case& c : {Case{"1", 3, 1}, Case{"0", 7, 5}, Case{"", 4, 4}, Case{"1", -2, 0}}) {
        group->Get_ChillersVariableSpeedCompressor()->Set_Value(c.VariableSpeed);
        group->Get_ChillersNumber()->Set_Value(std::to_string(c.Number));
        group->Repair();
        EXPECT_EQ(group->Get_ChillersNumber()->ValueAsInteger(-1), c.Expected) << c.Number;
    }
}

// With the one-line model, each expected efficiency times one of the library's ratios comes to
// about 3.41: 22.75 × 0.15, 11.37 × 0.3, 13.65 × 0.25, 17.06 × 0.2. A code outside the table gives
// 0.
TEST_F(ChillerTest, DefaultEfficiencyFromTheModel)
{
    UseModel(PlantLibrary);
    auto group = Chillers(ref)->FindGroupById("r-1");
    struct Case {
        int Compressor;
        double Expected;
    };
    for (const Case& c : {Case{1602, 17.06}, Case{1600, 11.37}, Case{1603, 13.65}, Case{1601, 22.75}, Case{9999, 0}}) {
        group->Get_ChillersType()->Set_ValueDouble(c.Compressor);
        EXPECT_DOUBLE_EQ(group->GetDefaultEfficiency(), c.Expected) << c.Compressor;
    }
    // An empty efficiency takes the default as number and recorded default, unmarked; then it is bounded.
    group->Get_ChillersType()->Set_ValueDouble(1601);
    auto efficiency = group->Get_ChillerEficiency();
    group->Repair();
    EXPECT_DOUBLE_EQ(efficiency->Get_ValueDouble(), 22.75);
    EXPECT_DOUBLE_EQ(efficiency->Get_DefaultValueDouble(), 22.75);
    EXPECT_FALSE(efficiency->Get_Modified());
    // A value of 40 is above the bound and comes back as 30, while the recorded default is
    // untouched.
    efficiency->Set_ValueDouble(40);
    group->Repair();
    EXPECT_DOUBLE_EQ(efficiency->Get_ValueDouble(), 30);
    EXPECT_DOUBLE_EQ(efficiency->Get_DefaultValueDouble(), 22.75);
    // Applying writes the second value and the default, the user's value kept.
    group->Get_ChillersType()->Set_ValueDouble(1600);
    EXPECT_TRUE(group->ApplyDefaultEfficiency());
    EXPECT_DOUBLE_EQ(efficiency->Get_PEBCValueDouble(), 11.37);
    EXPECT_DOUBLE_EQ(efficiency->Get_DefaultValueDouble(), 11.37);
    EXPECT_DOUBLE_EQ(efficiency->Get_ValueDouble(), 30);
}

// Without UseModel there is no default. Repair leaves the fixture's efficiency of 4 in place, and
// applying records no default either.
TEST_F(ChillerTest, WithoutAModelNothingIsRecorded)
{
    auto group = Chillers(ref)->FindGroupById("r-1");
    group->Repair();
    EXPECT_FALSE(group->Get_ChillerEficiency()->HasDefaultValueDouble());
    EXPECT_DOUBLE_EQ(group->Get_ChillerEficiency()->Get_ValueDouble(), 4);
    group->ApplyDefaultEfficiency();
    EXPECT_FALSE(group->Get_ChillerEficiency()->HasDefaultValueDouble());
}

TEST_F(ChillerTest, TheCondenserCellClearsTheMarkAroundGeothermal)
{
    UseModel(PlantLibrary);
    auto group = Chillers(ref)->FindGroupById("r-1");   // condenser 1621
    auto efficiency = group->Get_ChillerEficiency();
    auto condenser = group->Get_ChillersCondenserType();
    efficiency->Set_Modified(true);
    // Going from 1621 to 1622 keeps the modified mark, but going back to 1621 and then on to 1623
    // clears it.
    condenser->Set_ValueDouble(1622);
    EXPECT_TRUE(efficiency->Get_Modified());
    condenser->Set_ValueDouble(1621);
    condenser->Set_ValueDouble(1623);
    EXPECT_FALSE(efficiency->Get_Modified());
    // The next application copies the default into the value.
    efficiency->Set_DefaultValueDouble(10);
    group->ApplyDefaultEfficiency();
    EXPECT_DOUBLE_EQ(efficiency->Get_ValueDouble(), group->GetDefaultEfficiency());
    // The same ID stores nothing and triggers nothing.
    efficiency->Set_Modified(true);
    // 1623.2 is stored as the integer 1623, which equals the current code, so the mark set just
    // before survives. 1e12 throws ERangeError and leaves 1623 in place.
    condenser->Set_ValueDouble(1623.2);
    EXPECT_EQ(std::string(condenser->FindChildRef("ValueDouble").Text()), "1623");
    EXPECT_TRUE(efficiency->Get_Modified());
    EXPECT_THROW(condenser->Set_ValueDouble(1e12), plat::ERangeError);
    EXPECT_EQ(condenser->ValueAsInteger(0), 1623);
}

// With the group's one chiller, the condenser change to 1622 makes the loop's default set point
// 105. Set_ValueDouble(0) on the number leaves it at 105. Re-setting the number's text recomputes
// it, and with the number now 0 it becomes 180.
TEST_F(ChillerTest, CondenserAndNumberRefreshTheHotWaterSetPoint)
{
    auto setPoint = ref->Get_HotWaterLoop()->Get_SetPoint();
    auto group = Chillers(ref)->Get_Item(1);   // r-1, one chiller
    group->Get_ChillersCondenserType()->Set_ValueDouble(1622);
    EXPECT_DOUBLE_EQ(setPoint->Get_DefaultValueDouble(), 105);
    // The number never refreshes; the text always does.
    group->Get_ChillersNumber()->Set_ValueDouble(0);
    EXPECT_DOUBLE_EQ(setPoint->Get_DefaultValueDouble(), 105);
    group->Get_ChillersNumber()->Set_Value(group->Get_ChillersNumber()->Get_Value());
    EXPECT_DOUBLE_EQ(setPoint->Get_DefaultValueDouble(), 180);
}

TEST_F(ChillerTest, DeletionRenamingAndTheirQuestions)
{
    // The proposed building refuses to delete or rename a group, and asks nothing while refusing.
    EXPECT_FALSE(Chillers(prop)->FindGroupById("r-1")->DeleteGroup(true, true));
    EXPECT_FALSE(Chillers(prop)->FindGroupById("r-1")->RenameGroup("X"));
    EXPECT_TRUE(inst.UI.Dialogs.empty());

    // The proposed r-1 is flagged as changed before the deletion. Two questions follow: Yes
    // confirms the deletion, and No answers the question about the proposed group, so r-1 is gone
    // from the reference building only.
    Chillers(prop)->FindGroupById("r-1")->SetProposedChangedFlag(true);
    inst.UI.QueueButton(plat::mbYes);
    inst.UI.QueueButton(plat::mbNo);
    EXPECT_TRUE(Chillers(ref)->DeleteGroupById("r-1", true, true));
    ASSERT_EQ(inst.UI.Dialogs.size(), 2u);
    EXPECT_EQ(inst.UI.Dialogs[0].Instruction + inst.UI.Dialogs[0].Content,
              "Confirmez la suppression de « Groupe #1 » s'il vous plaît.");
    EXPECT_EQ(LastMessage(), "Voulez-vous supprimer le refroidisseur correspondant dans le bâtiment proposé?");
    EXPECT_EQ(Chillers(ref)->FindGroupById("r-1"), nullptr);
    EXPECT_TRUE(Chillers(prop)->FindGroupById("r-1"));

    // Priorities above the new count come down.
    auto r2 = Chillers(ref)->FindGroupById("r-2");
    r2->Get_ChillersPriority()->Set_Value("2");
    Chillers(ref)->LimitPriorities();
    EXPECT_EQ(r2->Get_ChillersPriority()->ValueAsInteger(0), 1);

    // An empty name makes RenameGroup prompt. The answer is trimmed to "Tour", and the proposed
    // group with the same Id is renamed too.
    inst.UI.QueueInput(std::string("  Tour  "));
    EXPECT_TRUE(r2->RenameGroup(""));
    EXPECT_EQ(inst.UI.InputPrompts.back(), "Entrez le nouveau nom du groupe de refroidisseurs :");
    EXPECT_EQ(r2->Get_DisplayName(), "Tour");
    EXPECT_EQ(Chillers(prop)->FindGroupById("r-2")->Get_DisplayName(), "Tour");
}
