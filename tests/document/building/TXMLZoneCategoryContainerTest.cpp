// The zone lookups and building totals of a variant's categories over the building fixture (test data), and the
// two walks that act on every zone of one HVAC system.
#include <gtest/gtest.h>

#include <cmath>

#include "SystemsTestSupport.h"
#include "TXMLCVCContainer.h"
#include "TXMLElementCoquille.h"
#include "TXMLZoneCategoryContainer.h"

namespace {

class ZoneTotalsTest : public TSystemsTest {
protected:
    static IXMLZoneCategoryDataContainerPtr Categories(const IXMLVocationPtr& v)
    {
        return v->Get_Zones()->Get_ZoneCategoryData();
    }
    // Looks a zone up by Id across all categories of the given building.
    static IXMLZonePtr Zone(const IXMLVocationPtr& v, const std::string& id) { return Categories(v)->FindZoneById(id); }
    static void SetCell(plat::TXMLNode& element, const char* tag, double number)
    {
        // Sets the number of a zone cell found by its tag, through Set_ValueDoubleNoMod. The
        // totals and tests below read back numbers written this way.
        element.ChildAs<IXMLElementCoquille>(tag)->Set_ValueDoubleNoMod(number);
    }
    // Every category left with its model zone only.
    void EmptyCategories()
    {
        // Deletes from the end until Count is 1, so index 0 of each list stays.
        auto categories = Categories(ref);
        for (int c = 1; c < categories->Count(); ++c) {
            auto zones = categories->Get_Item(c)->Get_Data();
            while (zones->Count() > 1) zones->Delete(zones->Count() - 1);
        }
    }
};

}   // namespace

TEST_F(ZoneTotalsTest, ABuildingOfModelZonesOnly)
{
    // With no zones, every listed total and ratio must be exactly 0, not NaN or infinity. The
    // outputs are preset to 1 to show the functions overwrite them. Comparing the saved bytes
    // shows that no query added a node.
    EmptyCategories();
    auto c = Categories(ref);
    const std::string before = doc.SaveToBytes();
    EXPECT_EQ(c->GetZoneCount(), 0);
    for (double v : {c->GetTotalArea(), c->GetTotalZonesArea(), c->GetTotalExhaustDevicesFlow(),
                     c->GetTotalGroundContactFloorArea(), c->GetTotalRoofArea(), c->GetRoofToFloorRatio(),
                     c->GetAreaToRoofRatio(), c->GetAreaToFloorRatio(), c->GetNorthToSouthWallRatio(),
                     c->GetEastToWestWallRatio(), c->GetWallToAreaShapeFactor()})
        EXPECT_EQ(v, 0);
    double n = 1, e = 1, s = 1, w = 1;
    EXPECT_TRUE(c->GetWindowToWallRatios(n, e, s, w));
    EXPECT_EQ(n + e + s + w, 0);
    n = e = s = w = 1;
    EXPECT_TRUE(c->GetWallAreas(n, e, s, w));
    EXPECT_EQ(n + e + s + w, 0);
    EXPECT_FALSE(c->HasCooking() || c->HasUnassignedTerminalZone() || c->HasUnassignedPerimeterHeatingZone() ||
                 c->HasChilledCounters() || c->HasWalkInCoolers() || c->HasPools());
    EXPECT_TRUE(c->AllZonesElectricOrHotWater());
    EXPECT_EQ(c->GetZone(0), nullptr);
    EXPECT_EQ(c->FindLargestZoneOfCVC("s-1"), nullptr);
    EXPECT_EQ(c->GetZoneOfCVC("s-1", 0), nullptr);
    int direct = 5, indirect = 5;
    EXPECT_EQ(c->CountZonesOfCVC("s-1", direct, indirect), 0);
    EXPECT_EQ(direct + indirect, 0);
    EXPECT_EQ(doc.SaveToBytes(), before);   // nothing was added
}

TEST_F(ZoneTotalsTest, ZonesByPositionSkipEmptyCategories)
{
    auto c = Categories(ref);
    // GetZone counts zones across categories in order, skipping index 0 of each list. That gives
    // six positions, 0 to 5, and null outside them, negatives included.
    const int count = c->GetZoneCount();
    ASSERT_EQ(count, 6);
    EXPECT_EQ(c->GetZone(0), Zone(ref, "z-bureau"));
    EXPECT_EQ(c->GetZone(1), Zone(ref, "z-cuisine"));
    EXPECT_EQ(c->GetZone(2), Zone(ref, "z-piscine"));   // after the two zones of the first category
    EXPECT_EQ(c->GetZone(5), Zone(ref, "z-ecole"));
    EXPECT_EQ(c->GetZone(6), nullptr);
    EXPECT_EQ(c->GetZone(-1), nullptr);
    // 100001 selects the category holding z-bureau and z-cuisine, as the shift of z-piscine to
    // position 0 after emptying it shows.
    auto first = c->FindCategoryByIndex(100001)->Get_Data();
    while (first->Count() > 1) first->Delete(1);
    EXPECT_EQ(c->GetZone(0), Zone(ref, "z-piscine"));
}

TEST_F(ZoneTotalsTest, ZonesOfOneSystem)
{
    auto c = Categories(ref);
    // s-1 already serves z-bureau in the fixture. Three more zones join, z-piscine indirectly,
    // which gives 4 zones: 3 direct and 1 indirect.
    for (const char* id : {"z-cuisine", "z-piscine", "z-ecole"}) Zone(ref, id)->Set_CVC("s-1");
    Zone(ref, "z-piscine")->Set_IsIndirectCVC(2);
    // Areas of 300, 300, 900 and 100 make z-piscine the largest. Once it drops to 300, the tie
    // goes to z-bureau.
    SetCell(*Zone(ref, "z-bureau"), "ZonesArea", 300);
    SetCell(*Zone(ref, "z-cuisine"), "ZonesArea", 300);
    SetCell(*Zone(ref, "z-piscine"), "ZonesArea", 900);
    SetCell(*Zone(ref, "z-ecole"), "ZonesArea", 100);
    int direct = 0, indirect = 0;
    EXPECT_EQ(c->CountZonesOfCVC("s-1", direct, indirect), 4);
    EXPECT_EQ(direct, 3);
    EXPECT_EQ(indirect, 1);
    EXPECT_EQ(c->CountZonesOfCVC("S-1", direct, indirect), 0);   // Ids compare exactly
    EXPECT_EQ(c->FindLargestZoneOfCVC("s-1"), Zone(ref, "z-piscine"));
    SetCell(*Zone(ref, "z-piscine"), "ZonesArea", 300);
    EXPECT_EQ(c->FindLargestZoneOfCVC("s-1"), Zone(ref, "z-bureau"));   // of equal areas the first met
    // The order over s-1 is z-bureau, z-cuisine, z-piscine, z-ecole. Among direct zones only it is
    // z-bureau, z-cuisine, z-ecole, so direct index 2 is z-ecole. z-piscine is the only indirect
    // zone, so indirect index 1 is null.
    EXPECT_EQ(c->GetZoneOfCVC("s-1", 2), Zone(ref, "z-piscine"));
    EXPECT_EQ(c->GetDirectZoneOfCVC("s-1", 2), Zone(ref, "z-ecole"));
    EXPECT_EQ(c->GetIndirectZoneOfCVC("s-1", 0), Zone(ref, "z-piscine"));
    EXPECT_EQ(c->GetIndirectZoneOfCVC("s-1", 1), nullptr);
    // Returns the first zone of the system other than the one named. An empty Id excludes nothing,
    // and s-2 has no zone besides z-epicerie, so that call gives null.
    EXPECT_EQ(c->FindOtherZoneOfCVC("s-1", "z-bureau"), Zone(ref, "z-cuisine"));
    EXPECT_EQ(c->FindOtherZoneOfCVC("s-1", ""), Zone(ref, "z-bureau"));
    EXPECT_EQ(c->FindOtherZoneOfCVC("s-2", "z-epicerie"), nullptr);
}

TEST_F(ZoneTotalsTest, SumsRatiosAndTests)
{
    auto c = Categories(ref);
    auto bureau = Zone(ref, "z-bureau");
    auto cuisine = Zone(ref, "z-cuisine");
    // North walls total 30 + 10 = 40 with no south wall, so the north-to-south ratio is 0. East 20
    // over west 40, the latter written as ZonesWallAreW, gives 0.5. The north window ratio is 10 /
    // 40 = 0.25.
    SetCell(*bureau, "ZonesWallAreaN", 30);
    SetCell(*cuisine, "ZonesWallAreaN", 10);
    SetCell(*bureau, "ZonesWindowAreaN", 10);
    SetCell(*bureau, "ZonesWallAreaE", 20);
    SetCell(*bureau, "ZonesWallAreW", 40);
    SetCell(*bureau, "ZonesRoofArea", 50);
    bureau->ChildAs<IXMLElementCoquille>("ZonesSoilContactSlab")->Set_ValueInteger(1);
    SetCell(*bureau, "ZonesSlabOnGradeArea", 200);
    EXPECT_EQ(c->GetNorthToSouthWallRatio(), 0);   // no south wall: 0, not infinity
    EXPECT_DOUBLE_EQ(c->GetEastToWestWallRatio(), 0.5);
    double n, e, s, w;
    c->GetWindowToWallRatios(n, e, s, w);
    EXPECT_DOUBLE_EQ(n, 0.25);
    EXPECT_EQ(e, 0);
    c->GetWallAreas(n, e, s, w);
    EXPECT_EQ(n, 40);
    EXPECT_EQ(w, 40);
    // With ZonesSoilContactSlab at 1, the floor in contact is the slab of 200 and the roof is 50,
    // so roof to floor is 0.25. The shape factor uses the wall total 40 + 20 + 40 = 100.
    const double area = c->GetTotalArea();
    EXPECT_EQ(area, c->GetTotalZonesArea());
    EXPECT_DOUBLE_EQ(c->GetAreaToFloorRatio(), area / 200);
    EXPECT_DOUBLE_EQ(c->GetRoofToFloorRatio(), 0.25);
    EXPECT_DOUBLE_EQ(c->GetAreaToRoofRatio(), area / 50);
    EXPECT_DOUBLE_EQ(c->GetWallToAreaShapeFactor(), std::sqrt(100 / area));

    // The terminal test passes with heating type 1444 and fails once it is 0. Perimeter type 1470
    // then makes the perimeter test pass.
    SetCell(*cuisine, "ZonesCVCTerminalHeatingType", 1444);
    EXPECT_TRUE(c->HasUnassignedTerminalZone());
    SetCell(*cuisine, "ZonesCVCTerminalHeatingType", 0);
    SetCell(*cuisine, "ZonesCVCTerminalPerimHeatingType", 1470);
    EXPECT_FALSE(c->HasUnassignedTerminalZone());
    EXPECT_TRUE(c->HasUnassignedPerimeterHeatingZone());

    // Options decide which categories count: a pool area outside a "POOL" category does not.
    SetCell(*cuisine, "ZonesPoolArea", 30);
    EXPECT_FALSE(c->HasPools());
    SetCell(*Zone(ref, "z-piscine"), "ZonesPoolArea", 30);
    EXPECT_TRUE(c->HasPools());
    // The fixture already yields chilled counters and walk-in coolers. Turning the option off on
    // category 100003 makes the chilled-counter test false and the count for an empty Id 0.
    EXPECT_TRUE(c->HasChilledCounters());
    EXPECT_TRUE(c->HasWalkInCoolers());
    c->FindCategoryByIndex(100003)->Set_CHILLED_COUNTER(false);
    EXPECT_FALSE(c->HasChilledCounters());
    EXPECT_EQ(c->GetChilledCounterCount(""), 0);

    // Every zone gets terminal type 1443 with energy 1415, and the check passes. z-epicerie's
    // dehumidification of 3200 does not change that, while energy 1412 in z-ecole makes it fail.
    for (int i = 0; i < c->GetZoneCount(); ++i) {
        SetCell(*c->GetZone(i), "ZonesCVCTerminalHeatingType", 1443);
        SetCell(*c->GetZone(i), "ZonesCVCTerminalHeatingEnergy", 1415);
    }
    Zone(ref, "z-epicerie")
        ->Get_ZonesChilledCounters()
        ->Get_ChilledCountersDehumidification()
        ->Set_ValueDoubleNoMod(3200);
    EXPECT_TRUE(c->AllZonesElectricOrHotWater());
    SetCell(*Zone(ref, "z-ecole"), "ZonesCVCTerminalHeatingEnergy", 1412);
    EXPECT_FALSE(c->AllZonesElectricOrHotWater());
}

TEST_F(ZoneTotalsTest, TerminalSettingsReachTheOtherZonesOfAPolyzoneSystem)
{
    auto c = Categories(ref);
    auto system = ref->Get_CVC()->Get_Data()->FindSystemById("s-2");   // 1218: polyzone, not make-up air
    for (const char* id : {"z-cuisine", "z-ecole"}) Zone(ref, id)->Set_CVC("s-2");
    auto source = Zone(ref, "z-epicerie");
    // The source zone gets distinct values in each terminal cell, texts and numbers, plus a second
    // efficiency value. This way each copied field can be checked on its own.
    source->Get_ZonesCVCTerminalHeatingType()->SetValues("Aérotherme", 1443);
    source->Get_ZonesCVCTerminalHeatingEnergy()->SetValues("Propane", 1413);
    source->Get_ZonesCVCTerminalHeatingEnabled()->Set_Value("1");
    source->Get_ZonesCVCTerminalHeatingEfficiency()->Set_ValueDouble(78);
    source->Get_ZonesCVCTerminalHeatingEfficiency()->Set_PEBCValueDouble(77);
    source->Get_ZonesCVCTerminalCoolingEnabled()->Set_Value("0");
    source->Get_ZonesCVCTerminalCoolingEfficiency()->Set_ValueDouble(3.2);
    source->Get_ZonesCVCTerminalPerimHeatingType()->SetValues("Plinthes électriques", 1471);
    const double bureauType = Zone(ref, "z-bureau")->Get_ZonesCVCTerminalHeatingType()->Get_ValueDouble();

    // z-cuisine and z-ecole receive every cell. The source, z-bureau on another system, and the
    // proposed building's zones are left as they were.
    c->CopyTerminalSettingsToCVCZones("s-2", source);
    for (const char* id : {"z-cuisine", "z-ecole"}) {
        auto z = Zone(ref, id);
        EXPECT_EQ(z->Get_ZonesCVCTerminalHeatingType()->Get_Value(), "Aérotherme");
        EXPECT_EQ(z->Get_ZonesCVCTerminalHeatingType()->Get_ValueDouble(), 1443);
        EXPECT_EQ(z->Get_ZonesCVCTerminalHeatingEnergy()->Get_ValueDouble(), 1413);
        EXPECT_EQ(z->Get_ZonesCVCTerminalHeatingEnabled()->Get_Value(), "1");
        EXPECT_EQ(z->Get_ZonesCVCTerminalHeatingEfficiency()->Get_ValueDouble(), 78);
        EXPECT_EQ(z->Get_ZonesCVCTerminalHeatingEfficiency()->Get_PEBCValueDouble(), 77);
        EXPECT_EQ(z->Get_ZonesCVCTerminalCoolingEfficiency()->Get_ValueDouble(), 3.2);
        EXPECT_EQ(z->Get_ZonesCVCTerminalPerimHeatingType()->Get_ValueDouble(), 1471);
    }
    EXPECT_EQ(source->Get_ZonesCVCTerminalHeatingEfficiency()->Get_ValueDouble(), 78);
    EXPECT_EQ(Zone(ref, "z-bureau")->Get_ZonesCVCTerminalHeatingType()->Get_ValueDouble(), bureauType);
    EXPECT_EQ(Zone(prop, "z-cuisine")->Get_ZonesCVCTerminalHeatingEnergy()->ValueAsInteger(0), 0);

    // A monozone or make-up air system, or an Id naming none, copies nothing.
    Zone(ref, "z-cuisine")->Get_ZonesCVCTerminalHeatingEnergy()->Set_ValueDoubleNoMod(1411);
    system->Get_SystemType()->Set_ValueDoubleNoMod(2001);
    c->CopyTerminalSettingsToCVCZones("s-2", source);
    c->CopyTerminalSettingsToCVCZones("nulle part", source);
    Zone(ref, "z-bureau")->Set_CVC("s-1");   // 1211: make-up air
    c->CopyTerminalSettingsToCVCZones("s-1", source);
    EXPECT_EQ(Zone(ref, "z-cuisine")->Get_ZonesCVCTerminalHeatingEnergy()->Get_ValueDouble(), 1411);
    EXPECT_EQ(Zone(ref, "z-bureau")->Get_ZonesCVCTerminalHeatingType()->Get_ValueDouble(), bureauType);
}

TEST_F(ZoneTotalsTest, UnassigningTakesEveryZoneOffTheSystem)
{
    auto c = Categories(ref);
    auto system = ref->Get_CVC()->Get_Data()->FindSystemById("s-1");
    // Two unassign calls, one with an Id serving no zone and one with an empty Id, leave the saved
    // bytes unchanged. Unassigning s-1 then clears both zones' system and indirect flag and the
    // system's two assignment values, in the reference building only.
    Zone(ref, "z-cuisine")->AssignCVC("s-1", true);
    const std::string before = doc.SaveToBytes();
    c->UnassignCVC("s-9");   // serves no zone
    c->UnassignCVC("");
    EXPECT_EQ(doc.SaveToBytes(), before);
    c->UnassignCVC("s-1");
    EXPECT_EQ(Zone(ref, "z-bureau")->Get_CVC(), "");
    EXPECT_EQ(Zone(ref, "z-cuisine")->Get_CVC(), "");
    EXPECT_EQ(Zone(ref, "z-cuisine")->Get_IsIndirectCVC(), 0);
    EXPECT_EQ(system->Get_IsAssigned(), 0);
    EXPECT_EQ(system->Get_IsIndirectAssigned(), 0);
    EXPECT_EQ(Zone(prop, "z-bureau")->Get_CVC(), "s-1");
}

namespace {

class ZoneListTest : public TSystemsTest {
protected:
    // The list of the category holding "z-bureau" in a building.
    TXMLDataContainer& List(const IXMLVocationPtr& V)
    {
        auto zone = V->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-bureau");
        return dynamic_cast<TXMLDataContainer&>(*zone->ParentNode());
    }
    IXMLZoneContainerPtr Category(const IXMLVocationPtr& V)
    {
        return std::dynamic_pointer_cast<IXMLZoneContainer>(List(V).ParentNode());
    }
};

}   // namespace

TEST_F(ZoneListTest, AddingStopsAtTheMaximumAndInTheProposedBuilding)
{
    auto& list = List(ref);
    // MaxOccurs is set one above the current zone count, so exactly one AddZone succeeds. The next
    // one shows the limit message and leaves the count as it was.
    Category(ref)->Set_MaxOccurs(list.GetZoneCount() + 1);
    ASSERT_TRUE(list.CanAddZone());
    ASSERT_TRUE(list.AddZone("Troisième", false, false));
    EXPECT_FALSE(list.CanAddZone());
    const int count = list.Count();
    inst.UI.QueueButton(plat::mbOK);
    EXPECT_EQ(list.AddZone("Encore", false, false), nullptr);
    EXPECT_EQ(LastMessage(), "Vous ne pouvez pas ajouter de zones car vous avez dépassé le nombre maximum.");
    EXPECT_EQ(list.Count(), count);

    // The proposed building refuses an addition with the same message, and its count stays the
    // same.
    auto& proposed = List(prop);
    const int before = proposed.Count();
    inst.UI.QueueButton(plat::mbOK);
    EXPECT_EQ(proposed.AddZone("Proposée", false, false), nullptr);
    EXPECT_EQ(LastMessage(), "Vous ne pouvez pas ajouter de zones car vous avez dépassé le nombre maximum.");
    EXPECT_EQ(proposed.Count(), before);
}

TEST_F(ZoneListTest, AMirroredZoneHasTheSameIdentityAndRepairedValues)
{
    auto& list = List(ref);
    auto& companion = List(prop);
    const int before = companion.Count();
    // The model zone carries an out-of-bounds area: the new zone and its companion copy get the repaired one.
    list.Get_Item(0)->Get_ZonesArea()->ChildNode("ValueDouble")->SetText("-5");
    // The new zone and the companion appended to the proposed list both read area 0 and share a
    // non-empty Id and the given name. The new zone takes the read-only value of the zone at index
    // 0, all without a dialog.
    auto zone = list.AddZone("Nouvelle", false, true);
    ASSERT_TRUE(zone);
    EXPECT_TRUE(inst.UI.Dialogs.empty());
    ASSERT_EQ(companion.Count(), before + 1);
    auto copy = companion.Get_Item(companion.Count() - 1);
    EXPECT_FALSE(zone->Get_Id().empty());
    EXPECT_EQ(copy->Get_Id(), zone->Get_Id());
    EXPECT_EQ(copy->Get_DisplayName(), "Nouvelle");
    EXPECT_DOUBLE_EQ(zone->Get_ZonesArea()->Get_ValueDouble(), 0);
    EXPECT_DOUBLE_EQ(copy->Get_ZonesArea()->Get_ValueDouble(), 0);
    EXPECT_EQ(zone->Get_ReadOnly(), list.Get_Item(0)->Get_ReadOnly());
}

TEST_F(ZoneListTest, AnEmptyNameIsAskedAndCancelAddsNothing)
{
    auto& list = List(ref);
    const int before = list.Count();
    // A cancelled prompt (nullopt) adds nothing. An empty answer adds a zone named "Sans titre",
    // read-only since true is passed second.
    inst.UI.QueueInput(std::nullopt);
    EXPECT_EQ(list.AddZone("", false, false), nullptr);
    EXPECT_EQ(list.Count(), before);
    inst.UI.QueueInput(std::string());
    auto zone = list.AddZone("", true, false);
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->Get_DisplayName(), "Sans titre");
    EXPECT_EQ(zone->Get_ReadOnly(), 1);
}

namespace {

// Performs the same cast as ZoneListTest::List, starting from any zone.
TXMLDataContainer& ListOf(const IXMLZonePtr& Zone) { return dynamic_cast<TXMLDataContainer&>(*Zone->ParentNode()); }

}   // namespace

TEST_F(ZoneListTest, ImportingGivesAZoneOfNoSystemAndNeverADuplicateId)
{
    auto zones = ref->Get_Zones()->Get_ZoneCategoryData();
    auto source = zones->FindZoneById("z-bureau");
    ASSERT_EQ(source->Get_CVC(), "s-1");
    auto& target = ListOf(zones->FindZoneById("z-piscine"));
    // Importing null fails. Importing z-bureau appends a copy with no system and a new non-empty
    // Id, since the building already holds z-bureau. The source keeps its place and its system.
    EXPECT_FALSE(target.ImportZone(nullptr, false, false));

    const int before = target.Count();
    ASSERT_TRUE(target.ImportZone(source, false, false));
    ASSERT_EQ(target.Count(), before + 1);
    auto copy = target.Get_Item(target.Count() - 1);
    EXPECT_EQ(copy->Get_CVC(), "");
    EXPECT_NE(copy->Get_Id(), "z-bureau");   // the building already holds it
    EXPECT_FALSE(copy->Get_Id().empty());
    EXPECT_EQ(zones->FindZoneById("z-bureau"), source);
    EXPECT_EQ(source->Get_CVC(), "s-1");   // the source keeps its system

    // Moved within the building it keeps its identity.
    ASSERT_TRUE(target.ImportZone(zones->FindZoneById("z-cuisine"), true, false));
    EXPECT_EQ(target.Get_Item(target.Count() - 1)->Get_Id(), "z-cuisine");
    EXPECT_EQ(zones->FindZoneById("z-cuisine")->ParentNode().get(), static_cast<plat::TXMLNode*>(&target));
}

TEST_F(ZoneListTest, AnUpdatedImportOfAReferenceZoneBringsItsCompanionUnderTheSameId)
{
    auto zones = ref->Get_Zones()->Get_ZoneCategoryData();
    auto& target = ListOf(zones->FindZoneById("z-piscine"));
    auto& companion = ListOf(prop->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-piscine"));
    const int before = companion.Count();
    // With true as third argument, the proposed building's matching list gains a copy under the
    // same new Id.
    ASSERT_TRUE(target.ImportZone(zones->FindZoneById("z-bureau"), false, true));
    ASSERT_EQ(companion.Count(), before + 1);
    auto copy = target.Get_Item(target.Count() - 1);
    EXPECT_EQ(companion.Get_Item(companion.Count() - 1)->Get_Id(), copy->Get_Id());
    EXPECT_NE(copy->Get_Id(), "z-bureau");
}

TEST_F(ZoneListTest, AZoneOfAnotherDocumentIsBoundInThisOne)
{
    plat::XmlDocument other;
    other.LoadFromBytes(Fixture());
    auto otherRoot = GetVocationRoot(other, plat::XmlClass<TXMLVocationContainer>());
    auto source =
        otherRoot->Get_VocationItem()->Get_Item(0)->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-ecole");
    ASSERT_TRUE(source);
    // The local z-ecole is renamed first, so the copy from the other document can keep the Id
    // z-ecole. The copy belongs to this document and is the one found by that Id.
    ref->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-ecole")->Set_Id("ailleurs");
    auto& target = List(ref);
    ASSERT_TRUE(target.ImportZone(source, false, false));
    auto copy = target.Get_Item(target.Count() - 1);
    EXPECT_EQ(copy->Get_Id(), "z-ecole");   // not held here any more: kept
    EXPECT_EQ(&copy->OwnerDocument(), &doc);
    EXPECT_EQ(ref->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-ecole"), copy);
}
