// The boiler groups over the fixture document: the list's repair pass and its limits, pairing with the
// proposed building, priorities, deletion and renaming with scripted dialogs, defaults from a small model,
// and the typed cells of a group.
#include <gtest/gtest.h>

#include "BuildingServicesTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.UIServices.h"
#include "TXMLChaudiereContainer.h"
#include "TXMLEC_PlantGroups.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.Records.h"

using plat::IntfCast;

namespace {

// Efficiencies of the test model: electricity 1 (100 %), natural gas 1.25 (80 %), oil 1.3 (76.92 %), the
// ground-source heat pump 0.25 (a coefficient of performance of 4).
const std::vector<std::string> PlantLibrary = {"[== V.BUILDING ==]", "EFF_DEFO=0|1|0.7|1.25|1.2|1.3", "[== V.PLANT ==]",
                                               "BOILER_HP_HIR=0.25", "CHILLER_EIR=0|0.2|0.3|0.25|0.15"};

// Fixture over TBuildingServicesTest, whose reference and proposed buildings (ref, prop), root,
// host and scripted inst.UI every test here uses. The helpers treat position 0 of a boiler list as
// the model item and the groups as starting at position 1.
class BoilerTest : public TBuildingServicesTest {
protected:
    // Reaches the group list through the building's Chaudiere element.
    IXMLChaudiereDataContainerPtr Boilers(const IXMLVocationPtr& v) { return v->Get_Chaudiere()->Get_Data(); }
    // The list left with its model item only.
    void KeepModelOnly(const IXMLChaudiereDataContainerPtr& list)
    {
        while (list->Count() > 1) list->Delete(list->Count() - 1);
    }
    // Display names of the groups only, in list order. The model item is skipped, so a list
    // holding just its model gives an empty vector.
    std::vector<std::string> Names(const IXMLChaudiereDataContainerPtr& list)
    {
        std::vector<std::string> names;
        // Starts at 1 so the model item at position 0 never appears in the names.
        for (int i = 1; i < list->Count(); ++i) names.push_back(list->Get_Item(i)->Get_DisplayName());
        return names;
    }
};

}   // namespace

// ---- The repair pass and the limits --------------------------------------------------------------------------

TEST_F(BoilerTest, AnEmptyReferenceListGainsTheLoopAndTwoGroupsMirroredIntoTheCompanion)
{
    auto list = Boilers(ref);
    // Clear empties the list, model item included. The repair pass must rebuild four items: the
    // model, the read-only loop group at position 1, and two ordinary groups with priorities
    // following their positions.
    list->Clear();
    auto companion = Boilers(prop);
    // Left with its model only, the companion's count of 3 below is the model plus exactly the two
    // groups mirrored by the reference pass.
    KeepModelOnly(companion);
    list->RepairGroups();

    ASSERT_EQ(list->Count(), 4);
    EXPECT_TRUE(list->Get_Item(1)->IsReadOnly());
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Boucle d'eau mitigée", "Groupe #1", "Groupe #2"}));
    // Priorities count the ordinary groups from 1, so the read-only group at position 1 does not
    // take a number here.
    EXPECT_EQ(list->Get_Item(2)->Get_BoilersPriority()->ValueAsInteger(0), 1);
    EXPECT_EQ(list->Get_Item(3)->Get_BoilersPriority()->ValueAsInteger(0), 2);
    // The two ordinary groups reach the companion with their Ids; the read-only group is never mirrored.
    ASSERT_EQ(companion->Count(), 3);
    // Pairing between buildings rests on equal Ids, so each mirrored copy must keep its source's
    // Id.
    EXPECT_EQ(companion->Get_Item(1)->Get_Id(), list->Get_Item(2)->Get_Id());
    EXPECT_EQ(companion->Get_Item(2)->Get_Id(), list->Get_Item(3)->Get_Id());
    EXPECT_FALSE(companion->HasReadOnlyGroup());
    EXPECT_NE(list->Get_Item(2)->Get_Id(), list->Get_Item(3)->Get_Id());
    // Every group was repaired against the lists.
    EXPECT_EQ(list->Get_Item(2)->Get_BoilersEnergySource()->ValueAsInteger(0), 1531);
    EXPECT_EQ(list->Get_Item(2)->Get_BoilersEnergySource()->Get_Value(), "Gaz naturel");
    EXPECT_EQ(list->Get_Item(2)->Get_BoilersType()->ValueAsInteger(0), 3801);
    // No limit was reached and nothing was asked, so no dialog was shown.
    EXPECT_TRUE(inst.UI.Dialogs.empty());

    // The companion's own pass then adds its read-only group, paired with the reference one, at position 1.
    companion->RepairGroups();
    // The companion now holds the model, the new read-only group at position 1 and the two
    // mirrored groups. The read-only group takes the reference loop's Id, which pairs the two.
    ASSERT_EQ(companion->Count(), 4);
    EXPECT_TRUE(companion->Get_Item(1)->IsReadOnly());
    EXPECT_EQ(companion->Get_Item(1)->Get_Id(), list->Get_Item(1)->Get_Id());
    EXPECT_EQ(Names(companion), Names(list));
}

// Adding a read-only group copies Id, capacity, energy (both number and text), boiler count and
// name from the proposed building's read-only group, rather than creating a new one.
TEST_F(BoilerTest, AReadOnlyGroupTakesTheCompanionsIdentityAndValues)
{
    auto list = Boilers(ref);
    KeepModelOnly(list);
    // The proposed fixture building already holds its read-only group; its values are changed
    // first so the copy can be told apart from any default.
    auto other = Boilers(prop)->GetReadOnlyGroup();
    ASSERT_TRUE(other);
    other->Get_BoilersCapacity()->Set_ValueDouble(250);
    other->Get_BoilersEnergySource()->Set_ValueDouble(1532);
    other->Get_BoilersEnergySource()->Set_Value("Propane");
    // Written as text and read back below as the integer 3, which shows the number cell parses its
    // text.
    other->Get_BoilersNumber()->Set_Value("3");
    const int before = Boilers(prop)->Count();

    // The requested name "Bem" is not kept: the checks below expect the companion's identity and
    // values instead.
    auto group = list->AddBoilerGroup("Bem", true, true);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Get_Id(), "b-ro");
    EXPECT_DOUBLE_EQ(group->Get_BoilersCapacity()->Get_ValueDouble(), 250);
    EXPECT_EQ(group->Get_BoilersEnergySource()->ValueAsInteger(0), 1532);
    EXPECT_EQ(group->Get_BoilersEnergySource()->Get_Value(), "Propane");
    EXPECT_EQ(group->Get_DisplayName(), "§ Boucle d'eau mitigée");
    EXPECT_EQ(group->Get_BoilersNumber()->ValueAsInteger(0), 3);
    EXPECT_EQ(group->Get_BoilersPriority()->ValueAsInteger(0), 1);
    EXPECT_TRUE(group->IsReadOnly());
    EXPECT_EQ(Boilers(prop)->Count(), before);   // never mirrored
    // The companion is found again through the shared Id "b-ro".
    EXPECT_EQ(FindCompanionChaudiere(group), other);
}

TEST_F(BoilerTest, AThirdOrdinaryGroupIsRefusedWithOrWithoutTheLoopGroup)
{
    auto list = Boilers(ref);
    // MaxOccurs is raised so the refusal below cannot come from the element's occurrence limit but
    // must come from the group count itself.
    ref->Get_Chaudiere()->Set_MaxOccurs(5);   // not the limit
    for (bool withLoop : {true, false}) {
        SCOPED_TRACE(withLoop);
        // On the second pass the loop group is removed, which shows the read-only group does not
        // count toward the limit of two ordinary groups.
        if (!withLoop) list->Remove(*list->GetReadOnlyGroup());
        EXPECT_FALSE(list->CanAddGroup());
        const int before = list->Count();
        // The warning dialog needs a scripted answer. Afterwards the add returns null and the list
        // keeps its count.
        inst.UI.QueueButton(plat::mbOK);
        EXPECT_EQ(list->AddBoilerGroup("Trois", false, false), nullptr);
        EXPECT_EQ(LastMessage(),
                  "Vous ne pouvez pas ajouter de groupe de chaudières car vous avez dépassé le nombre "
                  "maximum de groupes.");
        EXPECT_EQ(list->Count(), before);
    }
    // Silent mode: the flag and the exception instead of the warning.
    host.Silent = true;
    // Remembered so the check below proves silent mode showed no further dialog.
    const std::size_t dialogs = inst.UI.Dialogs.size();
    try {
        list->AddBoilerGroup("Trois", false, false);
        FAIL();
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "Erreur durant la mise a jour silentieuse");
    }
    // Silent mode records the failure in the host's flags as well as throwing.
    EXPECT_TRUE(host.Flags.Contains(ufError));
    EXPECT_EQ(inst.UI.Dialogs.size(), dialogs);
}

TEST_F(BoilerTest, TheRepairStopsAddingAtTheFirstRefusal)
{
    // The companion already holds two ordinary groups: mirroring the reference's first one is refused.
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent);
        // Each pass rebuilds the fixture by hand so the silent and interactive runs start from the
        // same document. The ordinary groups would be mirrored into a companion that still has its
        // two, so the first mirror is refused.
        SetUp();
        auto list = Boilers(ref);
        KeepModelOnly(list);
        host.Silent = silent;
        if (silent) {
            // In silent mode the refusal escapes the repair as an exception, yet the read-only
            // group added before it stays.
            EXPECT_THROW(list->RepairGroups(), plat::Exception);
            EXPECT_TRUE(host.Flags.Contains(ufError));
            EXPECT_TRUE(inst.UI.Dialogs.empty());
        } else {
            inst.UI.QueueButton(plat::mbOK);
            list->RepairGroups();
            ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
            EXPECT_EQ(LastMessage(),
                      "Vous ne pouvez pas ajouter de groupe de chaudières car vous avez dépassé le "
                      "nombre maximum de groupes dans le bâtiment proposé.");
        }
        // The repair stops after the first refusal: the second ordinary group is never attempted,
        // so the reference list ends with the model and the read-only group.
        EXPECT_EQ(list->Count(), 2);   // the model and the read-only group
        // The companion keeps its model, loop and two groups: nothing was mirrored into it.
        EXPECT_EQ(Boilers(prop)->Count(), 4);
        inst.UI.Dialogs.clear();
        TearDown();
    }
    // Leaves a set-up fixture for the TearDown that the framework runs after the test body.
    SetUp();
}

TEST_F(BoilerTest, TheVersionGateComparesNumbers)
{
    struct Case {
        const char* Version;
        int Count;
    };
    // An empty version and 4.0 give a count of 1, so the repair adds only the model item. 4.1 and
    // later give the full rebuild of 4. "4.10" and "10.0" pass as numbers, although "10.0" sorts
    // before "4.1" as text.
    for (const Case& c : {Case{"", 1}, Case{"4.0", 1}, Case{"4.1", 4}, Case{"4.10", 4}, Case{"10.0", 4}}) {
        SCOPED_TRACE(c.Version);
        root->Set_Version(c.Version);
        auto list = Boilers(ref);
        // Cleared and the companion trimmed on each pass, so every version starts from the same
        // empty list.
        list->Clear();
        KeepModelOnly(Boilers(prop));
        list->RepairGroups();
        EXPECT_EQ(list->Count(), c.Count);
    }
}

TEST_F(BoilerTest, TheProposedPassAddsOnlyItsLoopGroupAndMovesItToPositionOne)
{
    auto list = Boilers(prop);
    auto loop = list->GetReadOnlyGroup();
    list->Remove(*loop);
    // With its loop group gone, the proposed pass re-adds only that group, paired with the
    // reference loop by Id "b-ro". The two ordinary groups already present keep the count at 4.
    list->RepairGroups();
    ASSERT_EQ(list->Count(), 4);
    EXPECT_TRUE(list->Get_Item(1)->IsReadOnly());
    EXPECT_EQ(list->Get_Item(1)->Get_Id(), "b-ro");   // paired with the reference's

    // A read-only group found elsewhere is brought to position 1.
    auto moved = list->Get_Item(1);
    // Reinserted at -1, the group leaves position 1. The repair must bring this same object back
    // there and leave the ordinary groups' order as it was.
    list->InsertItem(-1, moved);
    list->RepairGroups();
    EXPECT_EQ(list->Get_Item(1), moved);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Boucle d'eau mitigée", "Groupe #1", "Groupe #2"}));
}

// ---- Priorities, deletion, renaming ---------------------------------------------------------------------------

TEST_F(BoilerTest, DeletingLimitsTheRemainingPrioritiesInBothBuildings)
{
    // Both buildings give b-2 priority 2 so the lowering after the deletion shows in each.
    for (auto& v : {ref, prop}) Boilers(v)->FindGroupById("b-2")->Get_BoilersPriority()->Set_Value("2");
    // Deleting b-1 from the reference list removes its companion too. With one ordinary group
    // left, b-2's priority drops from 2 to 1 in both buildings.
    EXPECT_TRUE(Boilers(ref)->DeleteGroupById("b-1", true, false));
    for (auto& v : {ref, prop}) {
        EXPECT_EQ(Boilers(v)->FindGroupById("b-1"), nullptr);
        EXPECT_EQ(Boilers(v)->FindGroupById("b-2")->Get_BoilersPriority()->ValueAsInteger(0), 1);
    }
    // An unknown Id deletes nothing and returns false. With these arguments no dialog appears even
    // on success.
    EXPECT_FALSE(Boilers(ref)->DeleteGroupById("absent", true, false));
    EXPECT_TRUE(inst.UI.Dialogs.empty());
}

TEST_F(BoilerTest, DeletionIsRefusedSilentlyWhereTheRulesForbidIt)
{
    // A proposed group with a companion.
    EXPECT_FALSE(Boilers(prop)->FindGroupById("b-1")->DeleteGroup(true, true));
    // The loop group while the building has the 1630 heat-pump loop.
    auto study = ref->Get_Etude();
    // Setting the heat-pump type to 1630 makes the building report the 1630 loop, which forbids
    // deleting the read-only group.
    CellOf(*study, tags::etude::HeatPumpsType)->Set_ValueDouble(1630);
    ASSERT_TRUE(ref->HasHeatPumpType1630Loop());
    auto loop = Boilers(ref)->GetReadOnlyGroup();
    // Refused without asking; the same group object is still in the list afterwards.
    EXPECT_FALSE(loop->DeleteGroup(false, true));
    EXPECT_TRUE(inst.UI.Dialogs.empty());
    EXPECT_EQ(Boilers(ref)->GetReadOnlyGroup(), loop);
    // Without the loop it goes after the confirmation, with its companion the user left alone.
    CellOf(*study, tags::etude::HeatPumpsType)->Set_ValueDouble(1631);
    // One confirmation deletes the loop group and its proposed companion, without a second
    // question about the companion.
    inst.UI.QueueButton(plat::mbYes);
    EXPECT_TRUE(loop->DeleteGroup(false, true));
    EXPECT_EQ(inst.UI.Dialogs.size(), 1u);
    EXPECT_FALSE(Boilers(ref)->HasReadOnlyGroup());
    // The companion's read-only group is also gone.
    EXPECT_FALSE(Boilers(prop)->HasReadOnlyGroup());
}

TEST_F(BoilerTest, AChangedCompanionIsAskedAbout)
{
    struct Case {
        bool Changed;
        std::vector<plat::TMsgDlgBtn> Answers;
        bool Deleted, CompanionDeleted;
        std::size_t Dialogs;
    };
    // Each case gives the companion's changed flag, the scripted answers, what is deleted and how
    // many dialogs appear. An unchanged companion goes with the first "yes". A changed one brings
    // a second question whose "no" keeps it. A first "no" deletes nothing.
    const Case cases[] = {
        {false, {plat::mbYes}, true, true, 1},
        {true, {plat::mbYes, plat::mbNo}, true, false, 2},
        {true, {plat::mbYes, plat::mbYes}, true, true, 2},
        {false, {plat::mbNo}, false, false, 1},
    };
    for (const Case& c : cases) {
        // The label is dialogs times ten plus the changed flag: 11, 21, 21 and 10 for the four
        // cases.
        SCOPED_TRACE(c.Dialogs * 10 + c.Changed);
        SetUp();
        inst.UI.Dialogs.clear();
        // The flag is set on the proposed copy. It decides whether the second question is asked
        // when the reference group is deleted.
        Boilers(prop)->FindGroupById("b-1")->SetProposedChangedFlag(c.Changed);
        for (auto b : c.Answers) inst.UI.QueueButton(b);
        EXPECT_EQ(Boilers(ref)->FindGroupById("b-1")->DeleteGroup(false, true), c.Deleted);
        EXPECT_EQ(Boilers(ref)->FindGroupById("b-1") == nullptr, c.Deleted);
        EXPECT_EQ(Boilers(prop)->FindGroupById("b-1") == nullptr, c.CompanionDeleted);
        ASSERT_EQ(inst.UI.Dialogs.size(), c.Dialogs);
        // The first dialog's text is its instruction and content joined.
        EXPECT_EQ(inst.UI.Dialogs[0].Instruction + inst.UI.Dialogs[0].Content,
                  "Confirmez la suppression de « Groupe #1 » s'il vous plaît.");
        // Only cases with a changed companion reach the second question.
        if (c.Dialogs == 2) {
            EXPECT_EQ(LastMessage(), "Voulez-vous supprimer la chaudière correspondante dans le bâtiment proposé?");
        }
        TearDown();
    }
    SetUp();
}

TEST_F(BoilerTest, RenamingReachesTheCompanionAndKeepsTheSectionMark)
{
    auto group = Boilers(ref)->FindGroupById("b-1");
    // The name is trimmed of its surrounding spaces, and the new name is copied to the proposed
    // group with the same Id.
    EXPECT_TRUE(group->RenameGroup("  Principal  "));
    EXPECT_EQ(group->Get_DisplayName(), "Principal");
    EXPECT_EQ(Boilers(prop)->FindGroupById("b-1")->Get_DisplayName(), "Principal");
    // Renaming the proposed copy directly is refused while it is paired.
    EXPECT_FALSE(Boilers(prop)->FindGroupById("b-1")->RenameGroup("Autre"));

    auto loop = Boilers(ref)->GetReadOnlyGroup();
    // An empty name opens the input prompt; the scripted answer "Boucle" becomes the read-only
    // group's name with the "§ " mark in front.
    inst.UI.QueueInput(std::string("Boucle"));
    EXPECT_TRUE(loop->RenameGroup(""));
    EXPECT_EQ(inst.UI.InputPrompts.back(), "Entrez le nouveau nom du groupe de chaudières :");
    EXPECT_EQ(loop->Get_DisplayName(), "§ Boucle");
    // A cancelled prompt returns false and leaves the name as it was.
    inst.UI.QueueInput(std::nullopt);
    EXPECT_FALSE(loop->RenameGroup(""));
    EXPECT_EQ(loop->Get_DisplayName(), "§ Boucle");
}

TEST_F(BoilerTest, AddingWithoutANameAsksForOne)
{
    auto list = Boilers(ref);
    // Deleting b-2 frees a place under the two-group limit for the adds below.
    Boilers(ref)->DeleteGroupById("b-2", true, false);
    // A cancelled name prompt aborts the add with a null result.
    inst.UI.QueueInput(std::nullopt);
    EXPECT_EQ(list->AddBoilerGroup("", false, true), nullptr);
    EXPECT_EQ(inst.UI.InputPrompts.back(), "Entrez le nom du groupe de chaudières :");
    inst.UI.QueueInput(std::string("Appoint"));
    auto group = list->AddBoilerGroup("", false, true);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Get_DisplayName(), "Appoint");
    // Priority 2 places the new group after b-1. The proposed copy, found by the same Id, has the
    // same priority.
    EXPECT_EQ(group->Get_BoilersPriority()->ValueAsInteger(0), 2);
    auto copy = Boilers(prop)->FindGroupById(group->Get_Id());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Get_BoilersPriority()->ValueAsInteger(0), 2);
}

// ---- Defaults from the model ----------------------------------------------------------------------------------

TEST_F(BoilerTest, DefaultEfficiencyFollowsEnergyAndType)
{
    UseModel(PlantLibrary);
    auto group = Boilers(ref)->FindGroupById("b-1");   // natural gas, condensing
    // Efficiency in percent is 100 divided by the model's ratio: 100 / 1.25 = 80.
    EXPECT_DOUBLE_EQ(group->GetDefaultEfficiency(), 80);
    group->Get_BoilersEnergySource()->Set_ValueDouble(1533);
    // Energy 1533 maps to the ratio 1.3: 100 / 1.3 = 76.923…, held to two decimals as 76.92.
    EXPECT_DOUBLE_EQ(group->GetDefaultEfficiency(), 76.92);
    group->Get_BoilersType()->Set_ValueDouble(3803);
    // Type 3803 switches to the heat-pump ratio and gives its inverse, 1 / 0.25 = 4, rather than a
    // percentage.
    EXPECT_DOUBLE_EQ(group->GetDefaultEfficiency(), 4);

    // The ground-source heat pump's coefficient of performance stays within 1 to 10.
    group->Get_BoilersEfficiency()->Set_ValueDouble(50);
    // Repair clamps the entered 50 down to 10, the top of the heat pump's range.
    group->Repair();
    EXPECT_DOUBLE_EQ(group->Get_BoilersEfficiency()->Get_ValueDouble(), 10);
    EXPECT_DOUBLE_EQ(group->Get_BoilersEfficiency()->Get_PEBCValueDouble(), 4);   // empty: the default

    // Back to a common boiler: unmarked, the percentage default, kept within 50 to 100 by the repair.
    group->Get_BoilersType()->Set_ValueDouble(3801);
    // Called with the previous type 3803 after the type was set to 3801. Moving back from the heat
    // pump clears the user's mark, and the value takes the percentage default of the current
    // energy.
    group->BoilerTypeChanged(3803);
    EXPECT_FALSE(group->Get_BoilersEfficiency()->Get_Modified());
    // 76.92 is the oil default set above, since the energy is still 1533.
    EXPECT_DOUBLE_EQ(group->Get_BoilersEfficiency()->Get_ValueDouble(), 76.92);
    group->Repair();
    // 76.92 lies within 50 to 100, so the repair leaves it.
    EXPECT_DOUBLE_EQ(group->Get_BoilersEfficiency()->Get_ValueDouble(), 76.92);
}

TEST_F(BoilerTest, AnElectricGroupAlwaysTakesItsDefault)
{
    UseModel(PlantLibrary);
    auto group = Boilers(ref)->FindGroupById("b-1");
    group->Get_BoilersEfficiency()->Set_DefaultValueDouble(80);
    group->Get_BoilersEfficiency()->Set_ValueDouble(70);   // the user's value
    EXPECT_TRUE(group->Get_BoilersEfficiency()->Get_Modified());
    // For a fuel group the marked user value wins over the recorded default.
    group->ApplyDefaultEfficiency();
    EXPECT_DOUBLE_EQ(group->Get_BoilersEfficiency()->Get_ValueDouble(), 70);   // a fuel group keeps it
    group->Get_BoilersEnergySource()->Set_ValueDouble(1530);   // the cell applies the default itself
    EXPECT_DOUBLE_EQ(group->Get_BoilersEfficiency()->Get_ValueDouble(), 100);
    group->Get_BoilersEfficiency()->Set_ValueDouble(90);
    // Once the group is electric, the user's 90 is replaced by the 100 default and the call
    // reports a change.
    EXPECT_TRUE(group->ApplyDefaultEfficiency());
    EXPECT_DOUBLE_EQ(group->Get_BoilersEfficiency()->Get_ValueDouble(), 100);
}

TEST_F(BoilerTest, WithoutAModelNoDefaultIsRecorded)
{
    auto group = Boilers(ref)->FindGroupById("b-1");
    EXPECT_DOUBLE_EQ(group->GetDefaultEfficiency(), -100);   // the model's "missing" answer, inverted
    // The negative answer is not recorded as a default.
    group->ApplyDefaultEfficiency();
    EXPECT_FALSE(group->Get_BoilersEfficiency()->HasDefaultValueDouble());
    group->Repair();
    // With no default, the repair lifts the value to 50, the bottom of the 50 to 100 range.
    EXPECT_DOUBLE_EQ(group->Get_BoilersEfficiency()->Get_ValueDouble(), 50);
}

// ---- The typed cells ------------------------------------------------------------------------------------------

TEST_F(BoilerTest, TheEnergyCellAppliesTheDefaultOnlyWhenItChanges)
{
    UseModel(PlantLibrary);
    auto group = Boilers(ref)->FindGroupById("b-2");   // already electric
    auto efficiency = group->Get_BoilersEfficiency();
    efficiency->Set_DefaultValueDouble(100);
    efficiency->Set_ValueDouble(95);
    ASSERT_TRUE(efficiency->Get_Modified());
    group->Get_BoilersEnergySource()->Set_ValueDouble(1530);   // the same energy: nothing follows
    // Because the energy did not change, the user's mark and value survive.
    EXPECT_TRUE(efficiency->Get_Modified());
    EXPECT_DOUBLE_EQ(efficiency->Get_ValueDouble(), 95);

    auto energy = IntfCast<IXMLEC_Boiler_Energy>(group->Get_BoilersEnergySource());
    struct Case {
        int Id;
        bool Electric, Fossil;
    };
    // 1530 counts as electric, 1531 and 1533 as fossil, and 0 as neither.
    for (const Case& c :
         {Case{1530, true, false}, Case{1531, false, true}, Case{1533, false, true}, Case{0, false, false}}) {
        energy->Set_ValueDouble(c.Id);
        EXPECT_EQ(energy->IsElectric(), c.Electric) << c.Id;
        EXPECT_EQ(energy->IsFossil(), c.Fossil) << c.Id;
        EXPECT_FALSE(energy->IsOilOnAutonomousNetwork()) << c.Id;   // no project open
    }
}

TEST_F(BoilerTest, TypeAndNumberRefreshTheHotWaterSetPointDefault)
{
    UseModel(PlantLibrary);
    auto setPoint = ref->Get_HotWaterLoop()->Get_SetPoint();
    auto group = Boilers(ref)->Get_Item(2);   // b-1, two boilers
    group->Get_BoilersType()->Set_ValueDouble(3803);
    // Changing the type refreshes both the building's hot-water set-point default and the group's
    // efficiency default.
    EXPECT_DOUBLE_EQ(setPoint->Get_DefaultValueDouble(), 105);
    EXPECT_DOUBLE_EQ(group->Get_BoilersEfficiency()->Get_DefaultValueDouble(), 4);
    // With no boilers left, the set-point default changes from 105 to 180.
    group->Get_BoilersNumber()->Set_ValueDouble(0);
    EXPECT_DOUBLE_EQ(setPoint->Get_DefaultValueDouble(), 180);
    // A changed text refreshes too: the number written behind the cell's back shows in the refresh.
    group->Get_BoilersNumber()->Set_ValueDoubleNoMod(1);
    EXPECT_DOUBLE_EQ(setPoint->Get_DefaultValueDouble(), 180);
    // Writing the text "1" triggers the refresh, which reads the number 1 and brings the default
    // back to 105.
    group->Get_BoilersNumber()->Set_Value("1");
    EXPECT_DOUBLE_EQ(setPoint->Get_DefaultValueDouble(), 105);
}

TEST_F(BoilerTest, CloningGivesAFreshIdInTheSameList)
{
    auto list = Boilers(ref);
    const int before = list->Count();
    // The clone is appended to the same list, not mirrored elsewhere by this call, under a new Id
    // but with the source's display name.
    auto copy = list->FindGroupById("b-1")->CloneGroup();
    EXPECT_EQ(list->Count(), before + 1);
    // Placed at the old count, that is, at the end of the list.
    EXPECT_EQ(list->Get_Item(before), copy);
    EXPECT_NE(copy->Get_Id(), "b-1");
    EXPECT_EQ(copy->Get_DisplayName(), "Groupe #1");
}
