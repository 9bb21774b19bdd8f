// The walk-in coolers of the fixture's grocery zone: the repair's bounds and defaults in the reference
// building, the companion's values in the proposed building, and the classes the zone's system serves.
#include <gtest/gtest.h>

#include "BuildingServicesTestSupport.h"
#include "Plat.UIServices.h"
#include "TXMLElementCoquille.h"
#include "TXMLZonesWalkInCoolers.h"

namespace {

// Cold-room constants by temperature level (ventilation, lighting) and the recovery efficiency.
const std::vector<std::string> ColdRoomLibrary = {"[== V.BUILDING ==]", "COLD1=0|5.5|6.5|7.5", "COLD2=0|1.25|2.25|3.25",
                                                  "[== V.SYS ==]", "EFF_REFR=0|12|14|16"};

// Fixture over the shared building-services test document; ref and prop come from the base
// fixture, and both helpers reach the coolers of zone z-epicerie in either of them.
class CoolerTest : public TBuildingServicesTest {
protected:
    // Looks the zone up by id on every call instead of keeping a pointer, so after a test renames
    // the reference zone this helper no longer finds it.
    IXMLZonePtr Zone(const IXMLVocationPtr& v)
    {
        return v->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-epicerie");
    }
    IXMLZonesWalkInCoolersPtr Coolers(const IXMLVocationPtr& v) { return Zone(v)->Get_ZonesWalkInCoolers(); }
};

}   // namespace

// Each case sets the zone's area and the low-temperature class's area, then repairs: 800 in a 500
// zone is cut to 500, -5 is raised to 0, 120 fits and stays, and a zone area of -50 leaves no
// room, so 10 becomes 0.
TEST_F(CoolerTest, TheAreaStaysWithinTheZonesAreaAndNeverBelowZero)
{
    struct Case {
        double ZoneArea, CoolerArea, Expected;
    };
    auto low = Coolers(ref)->Get_LowTempWalkInCooler();
    for (const Case& c : {Case{500, 800, 500}, Case{500, -5, 0}, Case{500, 120, 120}, Case{-50, 10, 0}}) {
        Zone(ref)->Get_ZonesArea()->Set_ValueDouble(c.ZoneArea);
        low->Get_CoolerArea()->Set_ValueDouble(c.CoolerArea);
        low->Repair();
        // The streamed areas label whichever case fails.
        EXPECT_DOUBLE_EQ(low->Get_CoolerArea()->Get_ValueDouble(), c.Expected) << c.ZoneArea << " " << c.CoolerArea;
    }
}

// Each temperature level reads its own position in the library lists: the mid class takes the
// third entries, so lighting 2.25 comes from COLD2, air flow 6.5 from COLD1 and efficiency 14 from
// EFF_REFR, while the low class's 12 is the second EFF_REFR entry.
TEST_F(CoolerTest, ReferenceLightingAndAirFlowTakeTheColdRoomConstants)
{
    UseModel(ColdRoomLibrary);
    auto mid = Coolers(ref)->Get_MidTempWalkInCooler();
    mid->Repair();
    EXPECT_DOUBLE_EQ(mid->Get_CoolerLighting()->Get_ValueDouble(), 2.25);
    EXPECT_DOUBLE_EQ(mid->Get_CoolerLighting()->Get_DefaultValueDouble(), 2.25);
    EXPECT_DOUBLE_EQ(mid->Get_CoolerAirFlow()->Get_ValueDouble(), 6.5);
    EXPECT_DOUBLE_EQ(mid->Get_CoolerAirFlow()->Get_DefaultValueDouble(), 6.5);
    // The repair writes the model value as both value and default without marking the cell
    // modified.
    EXPECT_FALSE(mid->Get_CoolerAirFlow()->Get_Modified());
    EXPECT_DOUBLE_EQ(mid->Get_Efficiency()->Get_ValueDouble(), 14);
    mid->Get_CoolerLighting()->Set_ValueDouble(12);
    mid->Get_CoolerAirFlow()->Set_ValueDouble(25);
    // The repair caps out-of-range user values, lighting 12 down to 10 and air flow 25 down to 20,
    // while the air flow's default stays the model's 6.5.
    mid->Repair();
    EXPECT_DOUBLE_EQ(mid->Get_CoolerLighting()->Get_ValueDouble(), 10);
    EXPECT_DOUBLE_EQ(mid->Get_CoolerAirFlow()->Get_ValueDouble(), 20);
    EXPECT_DOUBLE_EQ(mid->Get_CoolerAirFlow()->Get_DefaultValueDouble(), 6.5);
    // ApplyDefaultEfficiency reports true for this class under the loaded model.
    EXPECT_TRUE(mid->ApplyDefaultEfficiency());
    EXPECT_DOUBLE_EQ(Coolers(ref)->Get_LowTempWalkInCooler()->GetDefaultEfficiency(), 12);
}

// Repairing a proposed class copies its reference companion's area, lighting and air flow over
// whatever the proposed cells held: 999 becomes the reference area 12.5, 9 becomes 3, and the air
// flow takes 4.
TEST_F(CoolerTest, TheProposedClassEqualsItsCompanionAfterRepair)
{
    auto source = Coolers(ref)->Get_LowTempWalkInCooler();
    source->Get_CoolerLighting()->Set_ValueDouble(3);
    source->Get_CoolerAirFlow()->Set_ValueDouble(4);
    auto target = Coolers(prop)->Get_LowTempWalkInCooler();
    target->Get_CoolerArea()->Set_ValueDouble(999);
    target->Get_CoolerLighting()->Set_ValueDouble(9);
    target->Repair();
    EXPECT_DOUBLE_EQ(target->Get_CoolerArea()->Get_ValueDouble(), 12.5);
    EXPECT_DOUBLE_EQ(target->Get_CoolerLighting()->Get_ValueDouble(), 3);
    EXPECT_DOUBLE_EQ(target->Get_CoolerAirFlow()->Get_ValueDouble(), 4);
    // Without a companion zone the values stay.
    Zone(ref)->Set_Id("ailleurs");
    // After the rename no reference zone has the proposed zone's id, so the repair leaves 999 as
    // written.
    target->Get_CoolerArea()->Set_ValueDouble(999);
    target->Repair();
    EXPECT_DOUBLE_EQ(target->Get_CoolerArea()->Get_ValueDouble(), 999);
}

TEST_F(CoolerTest, TheZoneAndClassHeatRecoveryDefaultsDiffer)
{
    // In a new construction the zone falls back to 0, the class to its list's default (2501).
    CellOf(*ref->Get_Etude(), tags::etude::New)->Set_ValueBoolean(true);
    auto coolers = Coolers(ref);
    // 4444 goes into both the zone's and the class's recovery cells so that the repair has to
    // replace each with its own fallback.
    coolers->Get_CoolingRecoveryType()->Set_ValueDouble(4444);
    coolers->Get_LowTempWalkInCooler()->Get_CoolingRecoveryType()->Set_ValueDouble(4444);
    coolers->Repair();
    EXPECT_EQ(coolers->Get_CoolingRecoveryType()->ValueAsInteger(-1), 0);
    EXPECT_EQ(coolers->Get_LowTempWalkInCooler()->Get_CoolingRecoveryType()->ValueAsInteger(-1), 2501);
    // The same zone repair also gives the mid class's defrosting control its default, 2400.
    EXPECT_EQ(coolers->Get_MidTempWalkInCooler()->Get_DefrostingControlType()->ValueAsInteger(-1), 2400);
    // Replacing the values raised no dialog.
    EXPECT_TRUE(inst.UI.Dialogs.empty());
    // For an existing building the zone's fallback is 2501 instead of 0.
    CellOf(*ref->Get_Etude(), tags::etude::New)->Set_ValueBoolean(false);
    coolers->Get_CoolingRecoveryType()->Set_ValueDouble(4444);
    coolers->Repair();
    EXPECT_EQ(coolers->Get_CoolingRecoveryType()->ValueAsInteger(-1), 2501);
}

// GetUsedClass(i) counts only classes with a non-zero area: with both in use, index 0 is low and 1
// is mid; once the low area is 0, mid moves to index 0 and index 1 has none.
TEST_F(CoolerTest, UsedClassesAndTheClassesTheSystemServes)
{
    auto coolers = Coolers(ref);
    EXPECT_EQ(coolers->GetUsedClass(0), coolers->Get_LowTempWalkInCooler());
    EXPECT_EQ(coolers->GetUsedClass(1), coolers->Get_MidTempWalkInCooler());
    coolers->Get_LowTempWalkInCooler()->Get_CoolerArea()->Set_ValueDouble(0);
    EXPECT_EQ(coolers->GetUsedClass(0), coolers->Get_MidTempWalkInCooler());
    EXPECT_EQ(coolers->GetUsedClass(1), nullptr);
    // Restores 12.5 so that both classes count again in the served cases.
    coolers->Get_LowTempWalkInCooler()->Get_CoolerArea()->Set_ValueDouble(12.5);

    struct Case {
        int SystemType;
        const char* Cvc;
        int Served;
        bool ServedBySystem;
    };
    // Only system type 1213 both counts the two classes and serves them; 1214 counts them without
    // serving; 1218 and 1223 count none; a zone pointing at a system id that does not exist counts
    // none.
    const Case cases[] = {
        {1213, "s-2", 2, true},  {1214, "s-2", 2, false},    {1218, "s-2", 0, false},
        {1223, "s-2", 0, false}, {1213, "absent", 0, false},
    };
    auto system = ref->Get_CVC()->Get_Data()->FindSystemById("s-2");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.SystemType) + c.Cvc);
        // Each case changes the type of system s-2 and the zone's system link before reading both
        // answers.
        system->Get_SystemType()->Set_ValueDouble(c.SystemType);
        Zone(ref)->Set_CVC(c.Cvc);
        EXPECT_EQ(coolers->CountServedClasses(), c.Served);
        EXPECT_EQ(coolers->CoolersServedBySystem(), c.ServedBySystem);
    }
    Zone(ref)->Set_CVC("s-2");
    // With the zone category's walk-in-cooler flag off, even the serving type 1213 left by the
    // last case counts no class.
    Zone(ref)->GetZoneCategory()->Set_WALK_IN_COOLER(false);
    EXPECT_EQ(coolers->CountServedClasses(), 0);
}
