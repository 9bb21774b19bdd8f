// The refrigerated counters of the fixture's grocery zone: the counter per cabinet class that the repair
// keeps, pairing with the proposed building by cabinet class, defaults from a small model, the classes the
// zone's system serves, and renaming and deleting with scripted dialogs.
#include <gtest/gtest.h>

#include <algorithm>

#include "BuildingServicesTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.UIServices.h"
#include "TXMLElementCoquille.h"
#include "TXMLZonesChilledCounters.h"

using plat::IntfCast;

namespace {

// Display-cabinet constants by cabinet type (index 1 is class 1): ventilation, lighting, anti-fogging; the
// refrigeration recovery efficiency by temperature level.
const std::vector<std::string> RefrigerationLibrary = {"[== V.BUILDING ==]",
                                                       "REFR1=0|11|12|13|14|15|16|17|18|19|20|21|22|23",
                                                       "REFR2=0|31|32|33|34|35|36|37|38|39|40|41|42|43",
                                                       "REFR3=0|51|52|53|54|55|56|57|58|59|60|61|62|63",
                                                       "COLD1=0|5.5|6.5|7.5",
                                                       "COLD2=0|1.25|2.25|3.25",
                                                       "[== V.SYS ==]",
                                                       "EFF_REFR=0|12.346|14|16"};

// Fixture on TBuildingServicesTest. Every helper points at the grocery zone z-epicerie of one
// building: its counter classes, its low-temperature counter list, and system s-2. The same call
// therefore reads either ref or prop.
class CounterTest : public TBuildingServicesTest {
protected:
    IXMLZonePtr Zone(const IXMLVocationPtr& v)
    {
        return v->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-epicerie");
    }
    IXMLZonesChilledCountersPtr Counters(const IXMLVocationPtr& v) { return Zone(v)->Get_ZonesChilledCounters(); }
    IXMLChilledCounterContainerDataPtr LowList(const IXMLVocationPtr& v)
    {
        return Counters(v)->Get_LowTempChilledCounter()->Get_ChilledCounter()->Get_Data();
    }
    IXMLCVCPtr System(const IXMLVocationPtr& v) { return v->Get_CVC()->Get_Data()->FindSystemById("s-2"); }
    // Collects the class code of each counter in list order; a counter without a class reads as 0.
    static std::vector<int> Classes(const IXMLChilledCounterContainerDataPtr& list)
    {
        std::vector<int> ids;
        for (int i = 0; i < list->Count(); ++i)
            ids.push_back(list->Get_Item(i)->Get_ChilledCounterClass()->ValueAsInteger(0));
        return ids;
    }
};

}   // namespace

TEST_F(CounterTest, AnEmptyClassGainsACounterPerCabinetClassAndKeepsThem)
{
    auto list = LowList(ref);
    // Both lists are emptied, so the repair below starts from nothing in ref and its mirroring
    // into prop can be seen.
    list->Clear();
    LowList(prop)->Clear();
    list->RepairCounters();
    ASSERT_EQ(list->Count(), 4);
    // The repair creates one counter per cabinet class, in this order. Each is named by the text
    // of its class and given an Id, without any dialog.
    EXPECT_EQ(Classes(list), (std::vector<int>{3100, 3103, 3105, 3109}));
    EXPECT_EQ(list->Get_Item(0)->Get_DisplayName(), "Classe 1 - Îlot de produits surgelés");
    EXPECT_EQ(list->Get_Item(0)->Get_ChilledCounterClass()->Get_Value(), "Classe 1 - Îlot de produits surgelés");
    EXPECT_FALSE(list->Get_Item(0)->Get_Id().empty());
    EXPECT_TRUE(inst.UI.Dialogs.empty());

    // The mirrored copies were made before their class was written: the companion's repair replaces them.
    auto other = LowList(prop);
    ASSERT_EQ(other->Count(), 4);
    EXPECT_EQ(Classes(other), (std::vector<int>{0, 0, 0, 0}));
    // The repair in prop drops the classless copies and builds its own counters, with Ids that
    // differ from ref's.
    other->RepairCounters();
    EXPECT_EQ(Classes(other), (std::vector<int>{3100, 3103, 3105, 3109}));
    EXPECT_NE(other->Get_Item(0)->Get_Id(), list->Get_Item(0)->Get_Id());
    EXPECT_EQ(FindCompanionChilledCounter(list->Get_Item(2)), other->Get_Item(2));   // paired by cabinet class

    // A second repair adds nothing.
    list->RepairCounters();
    EXPECT_EQ(list->Count(), 4);
}

TEST_F(CounterTest, ACounterWithoutClassIsDeletedWhereverItStands)
{
    auto list = LowList(ref);
    // Counters without a class are placed first, in the middle and last.
    list->Insert(0)->Set_DisplayName("sans classe");
    list->Insert(3);
    list->Add();
    list->RepairCounters();
    // All three are deleted, and the counter that was first keeps its Id lt1, so existing counters
    // are kept rather than rebuilt.
    EXPECT_EQ(Classes(list), (std::vector<int>{3100, 3103, 3105, 3109}));
    EXPECT_EQ(list->Get_Item(0)->Get_Id(), "lt1");
}

TEST_F(CounterTest, AMissingClassListRaisesItsFrenchError)
{
    // Removes the mid-temperature class list from the host; the mid list's repair reads this list.
    host.Lists.erase(std::remove_if(host.Lists.begin(), host.Lists.end(),
                                    [](const auto& l) { return l->Name() == "ChilledCounterClassMidTemp"; }),
                     host.Lists.end());
    auto list = Counters(ref)->Get_MidTempChilledCounter()->Get_ChilledCounter()->Get_Data();
    const int before = list->Count();
    try {
        list->RepairCounters();
        // Reached only if the repair did not throw.
        FAIL();
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "Liste ChilledCounterClassMidTemp non existante");
    }
    // The failed repair adds nothing and removes nothing.
    EXPECT_EQ(list->Count(), before);
}

TEST_F(CounterTest, ReferenceCountersTakeTheModelsConstantsAsRecordedDefaults)
{
    // With the model loaded, class 1 takes entry 1 of REFR1, REFR2 and REFR3: 11, 31 and 51.
    UseModel(RefrigerationLibrary);
    auto counter = LowList(ref)->Get_Item(0);   // class 1
    counter->Repair();
    struct Case {
        IXMLElementCoquillePtr Cell;
        double Expected;
    };
    for (const Case& c :
         {Case{counter->Get_ChilledCounterAirFlow(), 11}, Case{counter->Get_ChilledCounterLightingDensity(), 31},
          Case{counter->Get_ChilledCounterAntiCondensation(), 51}}) {
        // Each value equals its recorded default and is not marked as modified.
        EXPECT_DOUBLE_EQ(c.Cell->Get_ValueDouble(), c.Expected);
        EXPECT_DOUBLE_EQ(c.Cell->Get_DefaultValueDouble(), c.Expected);
        EXPECT_FALSE(c.Cell->Get_Modified());
    }
    // A number that has a recorded default is only kept within 0 to 100; the length within 0 to 10,000.
    counter->Get_ChilledCounterAirFlow()->Set_ValueDouble(150);
    counter->Get_ChilledCounterLightingDensity()->Set_ValueDouble(-3);
    counter->Get_ChilledCounterLength()->Set_ValueDouble(20000);
    // The repair cuts 150 to 100 while the default stays 11, raises -3 to 0, and cuts a length of
    // 20000 to 10000.
    counter->Repair();
    EXPECT_DOUBLE_EQ(counter->Get_ChilledCounterAirFlow()->Get_ValueDouble(), 100);
    EXPECT_DOUBLE_EQ(counter->Get_ChilledCounterAirFlow()->Get_DefaultValueDouble(), 11);
    EXPECT_DOUBLE_EQ(counter->Get_ChilledCounterLightingDensity()->Get_ValueDouble(), 0);
    EXPECT_DOUBLE_EQ(counter->Get_ChilledCounterLength()->Get_ValueDouble(), 10000);
}

TEST_F(CounterTest, WithoutAModelNoDefaultIsRecorded)
{
    // With no model loaded, the repair records no default, and the air flow stays at 0.
    auto counter = LowList(ref)->Get_Item(1);
    counter->Repair();
    EXPECT_FALSE(counter->Get_ChilledCounterAirFlow()->HasDefaultValueDouble());
    EXPECT_DOUBLE_EQ(counter->Get_ChilledCounterAirFlow()->Get_ValueDouble(), 0);
}

TEST_F(CounterTest, ProposedCountersCopyTheirCompanionOrKeepTheirValues)
{
    auto source = LowList(ref)->Get_Item(0);
    // Three kinds of source value are set: a number, a text and a PEBC number.
    source->Get_ChilledCounterAirFlow()->Set_ValueDouble(33);
    source->Get_ChilledCounterLightingDensity()->Set_Value("texte");
    source->Get_ChilledCounterAntiCondensation()->Set_PEBCValueDouble(4);
    auto target = LowList(prop)->Get_Item(0);
    target->Get_ChilledCounterLength()->Set_ValueDouble(99);
    // The proposed counter takes its companion's values: its own length of 99 becomes 10, and the
    // number, the text and the PEBC value come over unchanged.
    target->Repair();
    EXPECT_DOUBLE_EQ(target->Get_ChilledCounterLength()->Get_ValueDouble(), 10);
    EXPECT_DOUBLE_EQ(target->Get_ChilledCounterAirFlow()->Get_ValueDouble(), 33);
    EXPECT_EQ(target->Get_ChilledCounterLightingDensity()->Get_Value(), "texte");
    EXPECT_DOUBLE_EQ(target->Get_ChilledCounterAntiCondensation()->Get_PEBCValueDouble(), 4);

    auto alone = LowList(prop)->Add();
    // No ref counter has this class, so this counter has no companion and keeps 77 and 250. The
    // 250 stays above 100 because no default was recorded.
    alone->Get_ChilledCounterClass()->Set_ValueDouble(3199);
    alone->Get_ChilledCounterLength()->Set_ValueDouble(77);
    alone->Get_ChilledCounterAirFlow()->Set_ValueDouble(250);
    alone->Repair();
    EXPECT_DOUBLE_EQ(alone->Get_ChilledCounterLength()->Get_ValueDouble(), 77);
    EXPECT_DOUBLE_EQ(alone->Get_ChilledCounterAirFlow()->Get_ValueDouble(), 250);
}

TEST_F(CounterTest, TheZoneRepairShowsOneMessageForAReplacedItem)
{
    UseModel(RefrigerationLibrary);
    // With the model loaded and nothing to replace, the repair shows nothing.
    Counters(ref)->Repair();
    EXPECT_TRUE(inst.UI.Dialogs.empty());   // nothing replaced, nothing shown

    // 2402 is no longer an item. The repair replaces it with 2401 and shows one information
    // message, which the queued OK answers.
    Counters(ref)->Get_MidTempChilledCounter()->Get_DefrostingControlType()->Set_ValueDouble(2402);
    inst.UI.QueueButton(plat::mbOK);
    Counters(ref)->Repair();
    ASSERT_EQ(inst.UI.Dialogs.size(), 1u);
    EXPECT_EQ(LastMessage(),
              "Le choix pour \"Par horloge\" comme  n'existe plus, il a été remplacé par \"Sur demande\"");
    EXPECT_EQ(inst.UI.Dialogs[0].DlgType, plat::mtInformation);
    EXPECT_EQ(Counters(ref)->Get_MidTempChilledCounter()->Get_DefrostingControlType()->ValueAsInteger(0), 2401);
    // A class's efficiency without a value takes the model's, recorded as its default; one with a value keeps
    // it as its default.
    EXPECT_DOUBLE_EQ(Counters(ref)->Get_LowTempChilledCounter()->Get_Efficiency()->Get_DefaultValueDouble(), 10);
    // The low class keeps its value of 10 as the recorded default, while GetDefaultEfficiency
    // gives the model's 12.346 to two decimals, 12.35.
    EXPECT_DOUBLE_EQ(Counters(ref)->Get_LowTempChilledCounter()->GetDefaultEfficiency(), 12.35);
    auto high = Counters(ref)->Get_HighTempChilledCounter();
    // With its Efficiency cell removed, the high class has no value, so the repair creates the
    // cell from EFF_REFR entry 3 and records 16 as both value and default.
    high->RemoveChildNamed("Efficiency");
    high->Repair();
    EXPECT_DOUBLE_EQ(high->Get_Efficiency()->Get_ValueDouble(), 16);
    EXPECT_DOUBLE_EQ(high->Get_Efficiency()->Get_DefaultValueDouble(), 16);
}

TEST_F(CounterTest, HeatRecoveryFallsBackByProjectKind)
{
    struct Case {
        bool New;
        int Expected;
    };
    // An existing-building project falls back to 2501, a new one to 0.
    for (const Case& c : {Case{false, 2501}, Case{true, 0}}) {
        // The study's New flag is set before the repair, which reads it to choose the fallback.
        CellOf(*ref->Get_Etude(), tags::etude::New)->Set_ValueBoolean(c.New);
        auto counters = Counters(ref);
        for (auto cell :
             {counters->Get_CoolingRecoveryType(), counters->Get_LowTempChilledCounter()->Get_CoolingRecoveryType()})
            cell->Set_ValueDouble(4444);   // not an item: the fallback
        counters->Repair();
        // The zone-level cell and the low class's cell get the same fallback.
        EXPECT_EQ(counters->Get_CoolingRecoveryType()->ValueAsInteger(-1), c.Expected) << c.New;
        EXPECT_EQ(counters->Get_LowTempChilledCounter()->Get_CoolingRecoveryType()->ValueAsInteger(-1), c.Expected)
            << c.New;
    }
}

TEST_F(CounterTest, UsedClassesAndTheClassesTheSystemServes)
{
    auto counters = Counters(ref);
    // The low class's counters made by the repair; medium 10 and high 1 in length from the fixture.
    LowList(ref)->Clear();
    LowList(ref)->RepairCounters();
    // With the low counters at no length, used class 0 is the medium class and position 2 is
    // empty, so only medium and high are counted.
    EXPECT_EQ(counters->GetUsedClass(0), counters->Get_MidTempChilledCounter());
    EXPECT_EQ(counters->GetUsedClass(2), nullptr);
    // Giving one low counter a length of 6 puts the low class first and moves high to position 2,
    // with none at position 3.
    LowList(ref)->FindCounterByClass(3105)->Get_ChilledCounterLength()->Set_ValueDouble(6);
    EXPECT_EQ(counters->GetUsedClass(0), counters->Get_LowTempChilledCounter());
    EXPECT_EQ(counters->GetUsedClass(2), counters->Get_HighTempChilledCounter());
    EXPECT_EQ(counters->GetUsedClass(3), nullptr);

    struct Case {
        int SystemType;
        const char* Cvc;
        int Served;
        bool ServedBySystem;
    };
    // Each row sets s-2's type and the zone's CVC. Type 1214 still serves all 3 classes but counts
    // as not served by the system, while an unknown or empty Id serves none.
    const Case cases[] = {
        {1213, "s-2", 3, true},   // packaged monozone
        {1214, "s-2", 3, false},   // packaged monozone, indirect
        {1218, "s-2", 0, false},   // packaged polyzone
        {1223, "s-2", 0, false},   // make-up air
        {1213, "absent", 0, false}, {1213, "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.SystemType) + c.Cvc);
        System(ref)->Get_SystemType()->Set_ValueDouble(c.SystemType);
        Zone(ref)->Set_CVC(c.Cvc);
        EXPECT_EQ(counters->CountServedClasses(), c.Served);
        EXPECT_EQ(counters->CountersServedBySystem(), c.ServedBySystem);
    }
    // A category without the option serves nothing.
    Zone(ref)->Set_CVC("s-2");
    // With the category's CHILLED_COUNTER option off, even the 1213 left by the last row serves
    // nothing.
    Zone(ref)->GetZoneCategory()->Set_CHILLED_COUNTER(false);
    EXPECT_EQ(counters->CountServedClasses(), 0);
}

TEST_F(CounterTest, RenamingAndDeletingWithTheirQuestions)
{
    auto counter = LowList(ref)->Get_Item(0);
    auto companion = LowList(prop)->Get_Item(0);
    // The companion refuses rename and delete without showing any dialog.
    EXPECT_FALSE(companion->RenameCounter("X"));
    EXPECT_FALSE(companion->DeleteCounter(true, true));
    EXPECT_TRUE(inst.UI.Dialogs.empty());

    inst.UI.QueueInput(std::string("  Îlot  "));
    // Passing an empty name prompts for one; the answer is trimmed and copied to the companion.
    EXPECT_TRUE(counter->RenameCounter(""));
    EXPECT_EQ(inst.UI.InputPrompts.back(), "Entrez le nouveau nom du comptoir :");
    EXPECT_EQ(counter->Get_DisplayName(), "Îlot");
    EXPECT_EQ(companion->Get_DisplayName(), "Îlot");

    // Marking the companion as changed makes the deletion ask a second question about it.
    companion->Set_ProposedChanged(true);
    EXPECT_TRUE(companion->Get_ProposedChanged());
    inst.UI.QueueButton(plat::mbYes);
    inst.UI.QueueButton(plat::mbNo);
    // Yes confirms the deletion and No keeps the changed companion, so only ref's counter of class
    // 3100 goes.
    EXPECT_TRUE(counter->DeleteCounter(false, true));
    ASSERT_EQ(inst.UI.Dialogs.size(), 2u);
    EXPECT_EQ(inst.UI.Dialogs[0].Instruction + inst.UI.Dialogs[0].Content,
              "Confirmez la suppression de « Îlot » s'il vous plaît.");
    EXPECT_EQ(LastMessage(), "Voulez-vous supprimer le comptoir correspondant dans le bâtiment proposé?");
    EXPECT_EQ(LowList(ref)->FindCounterByClass(3100), nullptr);
    EXPECT_EQ(LowList(prop)->FindCounterByClass(3100), companion);

    // Left alone by the user, the companion goes with it; No keeps both.
    auto next = LowList(ref)->FindCounterByClass(3103);
    inst.UI.QueueButton(plat::mbNo);
    // No at the confirmation returns false and keeps the counter.
    EXPECT_FALSE(next->DeleteCounter(true, true));
    inst.UI.QueueButton(plat::mbYes);
    EXPECT_TRUE(next->DeleteCounter(false, true));
    EXPECT_EQ(LowList(prop)->FindCounterByClass(3103), nullptr);
}

TEST_F(CounterTest, AddingWithoutANameAsksForOneAndMirrors)
{
    inst.UI.QueueInput(std::nullopt);
    const int before = LowList(ref)->Count();
    // A cancelled name prompt returns null and adds nothing.
    EXPECT_EQ(LowList(ref)->AddCounter("", false, true), nullptr);
    EXPECT_EQ(LowList(ref)->Count(), before);
    inst.UI.QueueInput(std::string("Nouveau"));
    auto counter = LowList(ref)->AddCounter("", true, true);
    ASSERT_TRUE(counter);
    EXPECT_EQ(inst.UI.InputPrompts.back(), "Entrez le nom du comptoir :");
    EXPECT_EQ(counter->Get_DisplayName(), "Nouveau");
    // The new counter is mirrored as the last counter of prop's list, with the same Id.
    auto copy = LowList(prop)->Get_Item(LowList(prop)->Count() - 1);
    EXPECT_EQ(copy->Get_Id(), counter->Get_Id());
    // The proposed building's own additions are not mirrored.
    const int refCount = LowList(ref)->Count();
    LowList(prop)->AddCounter("Seul", false, true);
    EXPECT_EQ(LowList(ref)->Count(), refCount);
}
