// Zone operations over the building fixture (test data): allowed terminals, system assignment and the terminal
// settings it copies or resets, category rules, renaming, deleting, merging and duplicating with the companion,
// and the zone's tests.
#include <gtest/gtest.h>

#include <array>

#include "Plat.UIServices.h"
#include "SystemsTestSupport.h"
#include "TXMLCVCContainer.h"
#include "TXMLElementCoquille.h"
#include "TXMLZone.h"

namespace {

// Fixture over the two buildings set up by TSystemsTest. ref is where zones are edited, and prop
// is the companion that several operations repeat on. The static helpers shorten the paths to a
// building's systems, its zone categories and a zone's cells. Every cell write or read goes
// through the IXMLElementCoquille child with the given tag.
class ZoneTest : public TSystemsTest {
protected:
    static IXMLCVCDataContainerPtr Systems(const IXMLVocationPtr& v) { return v->Get_CVC()->Get_Data(); }
    static IXMLZoneCategoryDataContainerPtr Categories(const IXMLVocationPtr& v)
    {
        return v->Get_Zones()->Get_ZoneCategoryData();
    }
    // Returns nullptr for an Id that is not found; the delete and merge tests rely on this to show
    // that a zone is gone.
    static IXMLZonePtr Zone(const IXMLVocationPtr& v, const std::string& id) { return Categories(v)->FindZoneById(id); }
    static void SetCell(plat::TXMLNode& element, const char* tag, double number)
    {
        // Codes such as system types and terminal types are also written through this double
        // setter, and Int reads them back as integers.
        element.ChildAs<IXMLElementCoquille>(tag)->Set_ValueDoubleNoMod(number);
    }
    static void SetFlag(plat::TXMLNode& element, const char* tag, bool on)
    {
        element.ChildAs<IXMLElementCoquille>(tag)->Set_ValueInteger(on ? 1 : 0);
    }
    static int Int(plat::TXMLNode& element, const char* tag)
    {
        return element.ChildAs<IXMLElementCoquille>(tag)->ValueAsInteger(0);
    }
    static double Number(plat::TXMLNode& element, const char* tag)
    {
        return element.ChildAs<IXMLElementCoquille>(tag)->ValueAsDouble(0);
    }
    // A system of the given type in the reference building, without zones.
    IXMLCVCPtr NewSystem(int type, const std::string& id)
    {
        // AddItem(-1) adds the system to ref's container only. No zone points at it until a test
        // calls Set_CVC or AssignCVC with this Id.
        auto system = IntfCast<IXMLCVC>(Systems(ref)->AddItem(-1));
        system->Set_Id(id);
        SetCell(*system, "SystemType", type);
        return system;
    }
};

}   // namespace

// ---- Terminals ---------------------------------------------------------------------------------------------------

TEST_F(ZoneTest, AllowedTerminalTypeByTheSystem)
{
    // One row per check: the zone's system type (or none), its indirect flag, its terminal type,
    // and whether that terminal is expected to be allowed.
    struct TCase {
        int SystemType;   // -1: no system
        int Indirect;
        int Terminal;
        bool Allowed;
    };
    // Rows {1214, 1, 1444, true} and {1214, 0, 1444, false} differ only in the indirect flag, so
    // the verdict depends on how the zone is served as well as on the system type. 1439 and 1450
    // are refused even with no system, while 0 and 1442 are allowed without one.
    const TCase cases[] = {
        {-1, 0, 0, true},      {2001, 0, 0, true},     {-1, 0, 1440, false},   {1217, 0, 1440, true},
        {2004, 0, 1441, true}, {1211, 0, 1440, false}, {1221, 0, 1441, false}, {2001, 0, 1440, false},
        {-1, 0, 1442, true},   {1211, 0, 1443, true},  {1214, 1, 1444, true},  {1214, 0, 1444, false},
        {2003, 2, 1445, true}, {2001, 0, 1442, false}, {1217, 0, 1445, false}, {-1, 0, 1450, false},
        {-1, 0, 1439, false},
    };
    auto zone = Zone(ref, "z-cuisine");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.SystemType) + "/" + std::to_string(c.Terminal));
        std::string id;
        // Each row with a system gets a fresh one (m-1, m-2 and so on), so no row reuses another
        // row's system. A row without one leaves id empty, and Set_CVC then writes no assignment.
        if (c.SystemType >= 0) NewSystem(c.SystemType, id = "m-" + std::to_string(++n));
        // The Id is written first and the terminal after it, so the verdict is read on exactly the
        // row's values.
        zone->Set_CVC(id);
        zone->Set_IsIndirectCVC(c.Indirect);
        SetCell(*zone, "ZonesCVCTerminalHeatingType", c.Terminal);
        EXPECT_EQ(zone->IsTerminalHeatingTypeAllowed(), c.Allowed);
    }
    // A "CVC" naming no system reads as no system.
    zone->Set_CVC("nulle part");
    SetCell(*zone, "ZonesCVCTerminalHeatingType", 1442);
    EXPECT_TRUE(zone->IsTerminalHeatingTypeAllowed());
    // Get_CVC still holds the unknown Id; only the lookup through GetCVC fails.
    EXPECT_EQ(zone->GetCVC(), nullptr);
}

TEST_F(ZoneTest, AllowedTerminalEnergyAndDefaults)
{
    // This order fixes the column order of table and defaults below.
    const int types[] = {0, 1440, 1441, 1442, 1443, 1444, 1445};
    // Rows by energy, columns by type in the order above.
    const std::pair<int, std::array<bool, 7>> table[] = {
        {1411, {true, true, false, false, true, true, true}},
        {1412, {false, false, false, false, true, true, false}},
        {1414, {false, false, false, false, true, true, false}},
        {1415, {false, false, true, true, true, true, true}},
        {1416, {false, false, false, false, false, true, false}},
        {1417, {false, false, false, false, false, false, false}},
    };
    // Default energy per type: 1441 and 1442 default to 1415, the others to 1411. Each default is
    // allowed in its own column; for example, type 1442 is column 3, and row 1415 is true in
    // column 3.
    const int defaults[] = {1411, 1411, 1415, 1415, 1411, 1411, 1411};
    auto zone = Zone(ref, "z-cuisine");
    // On every pass after the first, the energy cell still holds 1417 from the last row, so the
    // defaults are shown to hold with 1417 stored.
    for (int t = 0; t < 7; ++t) {
        SetCell(*zone, "ZonesCVCTerminalHeatingType", types[t]);
        EXPECT_EQ(zone->GetDefaultTerminalHeatingEnergy(), defaults[t]) << types[t];
        for (const auto& [energy, allowed] : table) {
            SetCell(*zone, "ZonesCVCTerminalHeatingEnergy", energy);
            EXPECT_EQ(zone->IsTerminalHeatingEnergyAllowed(), allowed[t]) << energy << " " << types[t];
        }
        // The perimeter type 1470 is allowed with every main terminal except 1442.
        SetCell(*zone, "ZonesCVCTerminalPerimHeatingType", 1470);
        EXPECT_EQ(zone->IsTerminalPerimHeatingTypeAllowed(), types[t] != 1442);
    }
    // A type outside the list has no default and reads as 0.
    SetCell(*zone, "ZonesCVCTerminalHeatingType", 1460);
    EXPECT_EQ(zone->GetDefaultTerminalHeatingEnergy(), 0);
}

TEST_F(ZoneTest, SettingTheTerminalTypeWritesItsTextFlagsAndAnAllowedEnergy)
{
    auto zone = Zone(ref, "z-cuisine");
    // 1412 is not allowed with 1442 (row 1412, column 3 of the previous test's table), so setting
    // the type must replace it.
    SetCell(*zone, "ZonesCVCTerminalHeatingEnergy", 1412);
    zone->SetTerminalHeatingType(1442);
    EXPECT_EQ(Int(*zone, "ZonesCVCTerminalHeatingType"), 1442);
    EXPECT_EQ(zone->Get_ZonesCVCTerminalHeatingType()->Get_Value(), "Thermopompe sur boucle d'eau");
    EXPECT_TRUE(zone->Get_ZonesCVCTerminalHeatingEnabled()->ValueAsBoolean(false));
    EXPECT_TRUE(zone->Get_ZonesCVCTerminalCoolingEnabled()->ValueAsBoolean(false));
    EXPECT_EQ(Int(*zone, "ZonesCVCTerminalHeatingEnergy"), 1415);   // gas is not allowed with 1442
    EXPECT_EQ(zone->Get_ZonesCVCTerminalHeatingEnergy()->Get_Value(), "Eau chaude");

    // Row 1415 allows 1443, so the energy is kept, while the cooling flag follows the type and
    // turns off.
    zone->SetTerminalHeatingType(1443);   // 1415 stays allowed
    EXPECT_EQ(Int(*zone, "ZonesCVCTerminalHeatingEnergy"), 1415);
    EXPECT_FALSE(zone->Get_ZonesCVCTerminalCoolingEnabled()->ValueAsBoolean(true));
    // Row 1415 refuses type 0, so the energy falls back to type 0's default of 1411, and the
    // heating flag turns off.
    zone->SetTerminalHeatingType(0);
    EXPECT_FALSE(zone->Get_ZonesCVCTerminalHeatingEnabled()->ValueAsBoolean(true));
    EXPECT_EQ(Int(*zone, "ZonesCVCTerminalHeatingEnergy"), 1411);
    zone->SetTerminalPerimHeatingType(1471);
    // The perimeter setter writes the display text of its code, as the main setter does.
    EXPECT_EQ(zone->Get_ZonesCVCTerminalPerimHeatingType()->Get_Value(), "Plinthes électriques");
}

// ---- System assignment --------------------------------------------------------------------------------------------

TEST_F(ZoneTest, JoiningASharedPolyzoneSystemTakesItsTerminalSettings)
{
    auto system = NewSystem(1219, "poly");
    auto first = Zone(ref, "z-bureau");
    // poly serves no zone yet when the office joins, so the terminal settings written to the
    // office afterwards are what the next zone copies.
    first->AssignCVC("poly", false);
    first->SetTerminalHeatingType(1443);
    first->SetTerminalHeatingEnergy(1412);
    SetCell(*first, "ZonesCVCTerminalHeatingEfficiency", 81);
    auto second = Zone(ref, "z-cuisine");
    SetCell(*second, "ZonesCVCTerminalHeatingType", 1440);
    // The kitchen's own 1440 is overwritten: type, energy and the efficiency of 81 all come from
    // the zone already on poly, and the system's count of assigned zones reaches 2.
    second->AssignCVC("poly", false);
    EXPECT_EQ(Int(*second, "ZonesCVCTerminalHeatingType"), 1443);
    EXPECT_EQ(Int(*second, "ZonesCVCTerminalHeatingEnergy"), 1412);
    EXPECT_EQ(Number(*second, "ZonesCVCTerminalHeatingEfficiency"), 81);
    EXPECT_EQ(system->Get_IsAssigned(), 2);
    EXPECT_EQ(Zone(ref, "z-bureau")->Get_CVC(), "poly");
    // The companions keep their own systems and terminals.
    EXPECT_EQ(Zone(prop, "z-cuisine")->Get_CVC(), "");
}

TEST_F(ZoneTest, AFirstAssignmentResetsIncompatibleTerminals)
{
    NewSystem(2001, "mono");
    auto zone = Zone(ref, "z-cuisine");
    SetCell(*zone, "ZonesCVCTerminalHeatingType", 1442);
    SetCell(*zone, "ZonesCVCTerminalPerimHeatingType", 1470);
    // The first assignment to mono resets both terminals, matching the {2001, 0, 1442, false} row
    // of the first test.
    zone->AssignCVC("mono", false);
    EXPECT_EQ(Int(*zone, "ZonesCVCTerminalPerimHeatingType"), 0);
    EXPECT_EQ(Int(*zone, "ZonesCVCTerminalHeatingType"), 0);

    // Leaving a system with an empty Id still resets what is not allowed without one.
    auto other = Zone(ref, "z-ecole");
    SetCell(*other, "ZonesCVCTerminalHeatingType", 1441);
    other->AssignCVC("", false);
    EXPECT_EQ(Int(*other, "ZonesCVCTerminalHeatingType"), 0);

    // An Id naming no system changes nothing at all.
    auto bureau = Zone(ref, "z-bureau");
    // Even with the indirect flag passed as true, the failed lookup keeps the zone on s-1, served
    // directly, with s-1's count still at 1.
    bureau->AssignCVC("nulle part", true);
    EXPECT_EQ(bureau->Get_CVC(), "s-1");
    EXPECT_EQ(bureau->Get_IsIndirectCVC(), 0);
    EXPECT_EQ(Systems(ref)->FindSystemById("s-1")->Get_IsAssigned(), 1);
}

TEST_F(ZoneTest, PoolCategoryRules)
{
    auto pool = Zone(ref, "z-piscine");
    NewSystem(1217, "poly");
    // The zone is assigned before its terminal is set, so the reset of 1443 below comes from the
    // category rules.
    pool->AssignCVC("poly", false);
    SetCell(*pool, "ZonesCVCTerminalHeatingType", 1443);
    SetCell(*pool, "ZonesPoolArea", 40);
    // With poly, the rules drop both the system and the terminal but keep the pool area of 40.
    pool->ApplyCategoryRules();
    EXPECT_EQ(pool->Get_CVC(), "");
    EXPECT_EQ(Int(*pool, "ZonesCVCTerminalHeatingType"), 0);
    EXPECT_EQ(Number(*pool, "ZonesPoolArea"), 40);

    // A monozone system stays, and a zone outside a pool category loses its pool area.
    NewSystem(2001, "mono");
    pool->AssignCVC("mono", false);
    // Run again on the same pool zone, the rules now keep mono.
    pool->ApplyCategoryRules();
    EXPECT_EQ(pool->Get_CVC(), "mono");
    auto office = Zone(ref, "z-cuisine");
    SetCell(*office, "ZonesPoolArea", 12);
    // The 12 written above is still there until the rules run for this zone outside a pool
    // category.
    office->ApplyCategoryRules();
    EXPECT_EQ(Number(*office, "ZonesPoolArea"), 0);
}

TEST_F(ZoneTest, SharingRulesBetweenCategories)
{
    NewSystem(2001, "mono");
    auto office = Zone(ref, "z-bureau");
    auto school = Zone(ref, "z-ecole");
    office->AssignCVC("mono", false);
    school->AssignCVC("mono", false);
    // Sharing mono with the office is accepted while the category found by index 24001 allows it.
    // Once its NO_HVAC_SHARING flag is set, the same call removes the school zone's system.
    school->ApplyCategoryRules();
    EXPECT_EQ(school->Get_CVC(), "mono");
    Categories(ref)->FindCategoryByIndex(24001)->Set_NO_HVAC_SHARING(true);
    school->ApplyCategoryRules();
    EXPECT_EQ(school->Get_CVC(), "");
    // An indirect system serves corridors only.
    NewSystem(2003, "ind");
    office->AssignCVC("ind", false);
    // Served directly, the zone is taken off the 2003 system by the rules; the same system
    // assigned with the indirect flag set is kept.
    office->ApplyCategoryRules();
    EXPECT_EQ(office->Get_CVC(), "");
    office->AssignCVC("ind", true);
    office->ApplyCategoryRules();
    EXPECT_EQ(office->Get_CVC(), "ind");
}

// ---- Rename, delete, merge, duplicate --------------------------------------------------------------------------

TEST_F(ZoneTest, RenamingKeepsTheSectionMarkOfAReadOnlyZone)
{
    auto zone = Zone(ref, "z-cuisine");
    zone->Set_ReadOnly(1);
    zone->Set_DisplayName("§ Cuisine");
    // A name passed in is trimmed of its spaces and written without the § mark, and the companion
    // in prop takes the same name.
    EXPECT_TRUE(zone->Rename("  Cafétéria "));
    EXPECT_EQ(zone->Get_DisplayName(), "Cafétéria");   // a name given is written as it is
    EXPECT_EQ(Zone(prop, "z-cuisine")->Get_DisplayName(), "Cafétéria");

    zone->Set_DisplayName("§ Cuisine");
    // The next input dialog returns the queued answer, and InputPrompts records each prompt shown.
    inst.UI.QueueInput(std::string("Cantine"));
    EXPECT_TRUE(zone->Rename(""));
    ASSERT_EQ(inst.UI.InputPrompts.size(), 1u);
    EXPECT_EQ(inst.UI.InputPrompts[0], "Entrez le nouveau nom de la zone :");
    // A name typed at the prompt gets the "§ " mark back in both buildings.
    EXPECT_EQ(zone->Get_DisplayName(), "§ Cantine");
    EXPECT_EQ(Zone(prop, "z-cuisine")->Get_DisplayName(), "§ Cantine");
    // Cancelling the prompt returns false. A rename started on the companion also returns false
    // and leaves its name as it was.
    inst.UI.QueueInput(std::nullopt);
    EXPECT_FALSE(zone->Rename(""));
    EXPECT_FALSE(Zone(prop, "z-cuisine")->Rename("Autre"));
    EXPECT_EQ(Zone(prop, "z-cuisine")->Get_DisplayName(), "§ Cantine");
}

TEST_F(ZoneTest, DeletingStartsInTheReferenceBuilding)
{
    // Deleting from prop is refused, and so is deleting a read-only zone from ref.
    EXPECT_FALSE(Zone(prop, "z-bureau")->Delete(false));
    Zone(ref, "z-cuisine")->Set_ReadOnly(1);
    EXPECT_FALSE(Zone(ref, "z-cuisine")->Delete(false));
    // When confirmation is asked and No is answered, the zone stays, and the question quotes its
    // display name.
    inst.UI.QueueButton(plat::mbNo);
    EXPECT_FALSE(Zone(ref, "z-bureau")->Delete(true));
    EXPECT_EQ(LastMessage(), "Confirmez la suppression de « bureau » s'il vous plaît.");
    auto system = Systems(ref)->FindSystemById("s-1");
    // With no question asked, the zone goes from both buildings and s-1 has no zone left in either
    // building. Asking for its first direct zone then throws a range error.
    EXPECT_TRUE(Zone(ref, "z-bureau")->Delete(false));
    EXPECT_EQ(Zone(ref, "z-bureau"), nullptr);
    EXPECT_EQ(Zone(prop, "z-bureau"), nullptr);
    EXPECT_EQ(system->Get_IsAssigned(), 0);
    EXPECT_EQ(Systems(prop)->FindSystemById("s-1")->Get_IsAssigned(), 0);
    EXPECT_THROW(system->GetDirectZone(0), plat::ERangeError);
}

TEST_F(ZoneTest, MergingAddsTheOthersAreasAndRepeatsOnTheCompanions)
{
    auto office = Zone(ref, "z-bureau");
    auto kitchen = Zone(ref, "z-cuisine");
    EXPECT_FALSE(office->Merge(Zone(ref, "z-ecole")));   // another category
    EXPECT_FALSE(office->Merge(nullptr));
    // The 150 below, once 50 is added, requires the office's ZonesArea in ref to be 100; in prop,
    // 100 plus the companion kitchen's 60 gives 160.
    SetCell(*kitchen, "ZonesArea", 50);
    SetCell(*kitchen, "ZonesWallAreW", 7);
    SetCell(*kitchen, "ZonesCookingNaturalGasPower", 3);
    SetCell(*kitchen, "ZonesCookingExhaustDevicesFlow", 9);
    SetFlag(*kitchen, "ZonesSoilContactSlab", true);
    SetCell(*kitchen, "ZonesSlabOnGradeArea", 30);
    SetCell(*Zone(prop, "z-cuisine"), "ZonesArea", 60);
    // Putting the kitchen on s-1 indirectly gives the merge a system link to undo, and the assert
    // checks that the count starts at 1.
    kitchen->AssignCVC("s-1", true);
    auto system = Systems(ref)->FindSystemById("s-1");
    ASSERT_EQ(system->Get_IsIndirectAssigned(), 1);

    EXPECT_TRUE(office->Merge(kitchen));
    EXPECT_EQ(Number(*office, "ZonesArea"), 150);
    // After the merge, the office carries the kitchen's wall area of 7 and gas cooking power of 3.
    EXPECT_EQ(Number(*office, "ZonesWallAreW"), 7);
    EXPECT_EQ(Number(*office, "ZonesCookingNaturalGasPower"), 3);
    EXPECT_EQ(Number(*office, "ZonesCookingExhaustDevicesFlow"), 9);   // both zones' hoods are alike
    EXPECT_EQ(Number(*office, "ZonesSlabOnGradeArea"), 0);   // only one zone touches the soil
    // The merged zone is gone from both buildings, not only from ref.
    EXPECT_EQ(Zone(ref, "z-cuisine"), nullptr);
    EXPECT_EQ(Zone(prop, "z-cuisine"), nullptr);
    EXPECT_EQ(Number(*Zone(prop, "z-bureau"), "ZonesArea"), 160);
    // The merged zone left its system first: nothing counts or lists a removed zone.
    EXPECT_EQ(system->Get_IsIndirectAssigned(), 0);
    EXPECT_EQ(system->GetIndirectZoneCount(), 0);
    EXPECT_THROW(system->GetIndirectZone(0), plat::ERangeError);
}

TEST_F(ZoneTest, DuplicatesGetAFreshIdNoSystemAndAnAllowedTerminal)
{
    auto office = Zone(ref, "z-bureau");   // served by s-1, terminal 1442
    office->Set_ReadOnly(1);
    IXMLZonePtr copy;
    // Duplicate writes the new zone into copy. The original stays on s-1 and read-only, while the
    // copy is neither.
    office->Duplicate(copy);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->Get_Id(), "z-bureau");
    EXPECT_EQ(copy->Get_CVC(), "");
    EXPECT_EQ(copy->Get_IsIndirectCVC(), 0);
    EXPECT_EQ(copy->Get_ReadOnly(), 0);
    // 1442 survives because it is allowed with no system (row {-1, 0, 1442, true}). The kitchen's
    // 1440 below is refused without a system and becomes 0, while 1443 is kept.
    EXPECT_EQ(Int(*copy, "ZonesCVCTerminalHeatingType"), 1442);   // allowed without a system
    // This check alone would pass with two nulls, so the next assert makes sure the companion
    // exists in prop under the copy's Id.
    EXPECT_EQ(FindCompanionZone(copy), Zone(prop, copy->Get_Id()));
    ASSERT_TRUE(FindCompanionZone(copy));
    EXPECT_EQ(Systems(ref)->FindSystemById("s-1")->Get_IsAssigned(), 1);

    auto kitchen = Zone(ref, "z-cuisine");
    SetCell(*kitchen, "ZonesCVCTerminalHeatingType", 1440);
    // copy is reused, and each Duplicate call replaces what it held.
    kitchen->Duplicate(copy);
    EXPECT_EQ(Int(*copy, "ZonesCVCTerminalHeatingType"), 0);
    SetCell(*kitchen, "ZonesCVCTerminalHeatingType", 1443);
    kitchen->Duplicate(copy);
    EXPECT_EQ(Int(*copy, "ZonesCVCTerminalHeatingType"), 1443);
}

// ---- Tests --------------------------------------------------------------------------------------------------------

TEST_F(ZoneTest, ScheduleFloorLightingAndWindowTests)
{
    auto zone = Zone(ref, "z-cuisine");
    // Lowercase a1 counts like A1, and J1 also counts, while A2 and an empty code do not.
    const std::pair<const char*, bool> schedules[] = {{"a1", true}, {"A2", false}, {"J1", true}, {"", false}};
    for (const auto& [code, night] : schedules) {
        zone->Get_ZonesScheduleIdx()->Set_Value(code);
        EXPECT_EQ(zone->IsNightSetBackSchedule(), night) << code;
    }
    zone->Get_ZonesScheduleIdx()->Set_Value("A1");
    // Night setback needs both a night-setback schedule and a category that does not forbid it.
    EXPECT_TRUE(zone->CanHaveNightSetBack());
    zone->GetZoneCategory()->Set_NO_NIGHT_SET_BACK(true);
    EXPECT_FALSE(zone->CanHaveNightSetBack());

    SetFlag(*zone, "ZonesSoilContactSlab", true);
    SetFlag(*zone, "ZonesSoilContactBasement", true);
    SetCell(*zone, "ZonesSlabOnGradeArea", 80);
    SetCell(*zone, "ZonesBasementFloorArea", 90);
    // With both flags set, the result is the slab area of 80: neither the basement's 90 nor the
    // sum of the two.
    EXPECT_EQ(zone->GetGroundContactFloorArea(), 80);

    SetCell(*zone, "ZonesLightingDensity", 12);
    zone->Get_ZonesLightingDensity()->ChildNode("ValueDouble")->SetAttribute("Def", plat::Variant(10.0));
    EXPECT_EQ(zone->GetReducedLightingDensity(), 10);   // no shares: the density itself, capped by "Def"
    // A value of 50 sends half of the 12 to the other share: 6 stays and 6 counts at 0.3, so 6 +
    // 1.8 = 7.8, which is below the cap of 10.
    SetCell(*zone, "ZonesLightingOther", 50);
    EXPECT_DOUBLE_EQ(zone->GetReducedLightingDensity(), 7.8);   // 6 + 6 x 0.3

    for (const char* tag : {"ZonesWindowTypeN", "ZonesWindowTypeE", "ZonesWindowTypeS", "ZonesWindowTypeW"})
        SetCell(*zone, tag, 1388);   // in no table: its U reads -1
    EXPECT_EQ(zone->CountEfficientWindowOrientations(), 0);   // no window area
    for (const char* tag : {"ZonesWindowAreaN", "ZonesWindowAreaE", "ZonesWindowAreaS", "ZonesWindowAreaW"})
        SetCell(*zone, tag, 5);
    // With an area of 5 on each side, all four orientations count, each with the U of -1 read for
    // 1388.
    EXPECT_EQ(zone->CountEfficientWindowOrientations(), 4);
}

TEST_F(ZoneTest, HeatedCooledAndElectric)
{
    auto zone = Zone(ref, "z-cuisine");
    EXPECT_FALSE(zone->IsHeated());
    EXPECT_FALSE(zone->IsCooled());
    NewSystem(2002, "air");   // make-up air, monozone
    // Central cooling is set on the system, yet the zone below is heated but not cooled.
    SetCell(*Systems(ref)->FindSystemById("air"), "CVCCentralCoolingSystem", 1);
    zone->AssignCVC("air", false);
    EXPECT_TRUE(zone->IsHeated());
    EXPECT_FALSE(zone->IsCooled());   // make-up air never cools
    NewSystem(2003, "ind");
    SetCell(*Systems(ref)->FindSystemById("ind"), "CVCCentralCoolingSystem", 1);
    zone->AssignCVC("ind", true);
    // Served indirectly, the zone counts as neither heated nor cooled, even though the system has
    // central cooling.
    EXPECT_FALSE(zone->IsHeated());
    EXPECT_FALSE(zone->IsCooled());
    // The perimeter terminal alone makes the zone heated and electric. Cooling then comes only
    // from the terminal's cooling flag.
    SetCell(*zone, "ZonesCVCTerminalPerimHeatingType", 1471);
    EXPECT_TRUE(zone->IsHeated());
    EXPECT_TRUE(zone->IsElectricTerminal());
    SetFlag(*zone, "ZonesCVCTerminalCoolingEnabled", true);
    EXPECT_TRUE(zone->IsCooled());

    SetCell(*zone, "ZonesCVCTerminalHeatingType", 1443);
    SetCell(*zone, "ZonesCVCTerminalHeatingEnergy", 1415);
    // Terminal 1443 on energy 1415 qualifies. Any propane cooking power takes the zone out of the
    // group and makes it a cooking zone.
    EXPECT_TRUE(zone->IsElectricOrHotWaterZone());
    SetCell(*zone, "ZonesCookingPropanePower", 1);
    EXPECT_FALSE(zone->IsElectricOrHotWaterZone());
    EXPECT_TRUE(zone->HasCooking());

    // Counters longer than 1 need a dehumidification other than 3201.
    auto grocery = Zone(ref, "z-epicerie");
    SetCell(*grocery, "ZonesCVCTerminalHeatingType", 1443);
    SetCell(*grocery, "ZonesCVCTerminalHeatingEnergy", 1411);
    // The assert makes sure the fixture's counters are long enough for the dehumidification code
    // to matter.
    ASSERT_GT(grocery->Get_ZonesChilledCounters()->GetTotalCounterLength(), 1);
    SetCell(*grocery->Get_ZonesChilledCounters(), "ChilledCountersDehumidification", 3201);
    EXPECT_FALSE(grocery->IsElectricOrHotWaterZone());
    SetCell(*grocery->Get_ZonesChilledCounters(), "ChilledCountersDehumidification", 3202);
    EXPECT_TRUE(grocery->IsElectricOrHotWaterZone());
}

TEST_F(ZoneTest, PackagedSystemTests)
{
    NewSystem(2001, "mb");   // monozone, packaged with cooling 0 and no preheating
    auto pool = Zone(ref, "z-piscine");
    pool->AssignCVC("mb", false);
    SetCell(*pool, "ZonesArea", 200);
    SetCell(*pool, "ZonesPoolArea", 50);
    // With an area of 200, a pool area of 50 and the 2001 system, the zone is a pool zone of a
    // packaged system and the first one.
    EXPECT_TRUE(pool->IsPoolZoneOfPackagedSystem());
    EXPECT_TRUE(pool->IsFirstPoolZoneOfPackagedSystem());
    IXMLZonePtr second;
    // The duplicate joins mb after the original, and the original stays the first pool zone.
    pool->Duplicate(second);
    second->AssignCVC("mb", false);
    EXPECT_FALSE(second->IsFirstPoolZoneOfPackagedSystem());
    // The pool zone is not a counter zone, while the grocery below is both the first counter zone
    // and a walk-in cooler zone of mb.
    EXPECT_FALSE(pool->IsFirstCounterZoneOfPackagedSystem());

    auto grocery = Zone(ref, "z-epicerie");
    grocery->AssignCVC("mb", false);
    EXPECT_TRUE(grocery->IsFirstCounterZoneOfPackagedSystem());
    EXPECT_TRUE(grocery->IsWalkInCoolerZoneOfPackagedSystem());
    SetCell(*Systems(ref)->FindSystemById("mb"), "CVCCentralCoolingSystem", 2);   // no longer packaged
    EXPECT_FALSE(grocery->IsWalkInCoolerZoneOfPackagedSystem());

    auto maintenance = Zone(ref, "z-entretien");
    // NewAir of 7.5 matches 7.5 per occupant at a density of 100, so the two agree; 8 per occupant
    // makes them differ.
    SetCell(*maintenance, "ZonesNewAir", 7.5);
    SetCell(*maintenance, "ZonesOccupationDensity", 100);
    SetCell(*maintenance, "ZonesNewAirPerOccupant", 7.5);
    EXPECT_FALSE(maintenance->IsNewAirDifferentFromRate());
    SetCell(*maintenance, "ZonesNewAirPerOccupant", 8);
    EXPECT_TRUE(maintenance->IsNewAirDifferentFromRate());
    SetCell(*Zone(ref, "z-ecole"), "ZonesNewAirPerOccupant", 8);
    EXPECT_FALSE(Zone(ref, "z-ecole")->IsNewAirDifferentFromRate());   // not an exploitation category
}

TEST_F(ZoneTest, MergingCountersAndCoolersOnlyWhenBothZonesServeThem)
{
    auto grocery = Zone(ref, "z-epicerie");
    IXMLZonePtr copy;
    // copy is kept for the second half of the test and has no system until it is assigned below.
    grocery->Duplicate(copy);
    // Reads the length of counter mt5 and the low-temperature cooler area of a zone, each with 0
    // as the fallback.
    auto length = [](const IXMLZonePtr& z, const char* id) {
        return z->Get_ZonesChilledCounters()->FindCounterById(id)->Get_ChilledCounterLength()->ValueAsDouble(0);
    };
    auto lowArea = [](const IXMLZonePtr& z) {
        return z->Get_ZonesWalkInCoolers()->Get_LowTempWalkInCooler()->Get_CoolerArea()->ValueAsDouble(0);
    };
    const double mt5 = length(grocery, "mt5");
    const double area = lowArea(grocery);
    ASSERT_GT(mt5, 0);
    ASSERT_GT(area, 0);

    // The copy has no system: its counters are not served, nothing of them is added.
    IXMLZonePtr second;
    grocery->Duplicate(second);
    // The unserved duplicate is absorbed, but mt5 and the cooler area keep their values.
    EXPECT_TRUE(grocery->Merge(second));
    EXPECT_EQ(length(grocery, "mt5"), mt5);
    EXPECT_EQ(lowArea(grocery), area);

    // Both served by a packaged monozone system: lengths by class and cooler areas are added.
    NewSystem(2001, "mb");
    grocery->AssignCVC("mb", false);
    copy->AssignCVC("mb", false);
    // With both zones on mb, mt5's length and the cooler area double, and mb counts a single zone
    // again once copy is gone.
    EXPECT_TRUE(grocery->Merge(copy));
    EXPECT_EQ(length(grocery, "mt5"), 2 * mt5);
    EXPECT_EQ(lowArea(grocery), 2 * area);
    EXPECT_EQ(Systems(ref)->FindSystemById("mb")->Get_IsAssigned(), 1);
}
