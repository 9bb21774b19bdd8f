// The simplified model generator over the building fixture (test data): areas, slab and roof, shared or
// per-zone systems mirrored into the proposed building, and the runs without categories or without room for
// a system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SystemsTestSupport.h"
#include "TXMLCVCContainer.h"
#include "TXMLElementCoquille.h"
#include "TXMLZoneCategoryContainer.h"

namespace {

class GeneratorTest : public TSystemsTest {
protected:
    static IXMLZoneCategoryDataContainerPtr Categories(const IXMLVocationPtr& v)
    {
        return v->Get_Zones()->Get_ZoneCategoryData();
    }
    static IXMLCVCDataContainerPtr Systems(const IXMLVocationPtr& v) { return v->Get_CVC()->Get_Data(); }
    // Reads a numeric cell of a zone or a system, found by its tag.
    static double Number(plat::TXMLNode& element, const char* tag)
    {
        return element.ChildAs<IXMLElementCoquille>(tag)->Get_ValueDouble();
    }
    // Both buildings keep their first Kept categories.
    void KeepCategories(int Kept)
    {
        // Count includes the entry at index 0, hence Kept + 1. Deleting from the end keeps the
        // first categories, in both buildings alike.
        for (const auto& v : {ref, prop}) {
            auto c = Categories(v);
            while (c->Count() > Kept + 1) c->Delete(c->Count() - 1);
        }
    }
    // Every zone of the reference building, categories and zones in order.
    std::vector<IXMLZonePtr> Zones()
    {
        std::vector<IXMLZonePtr> zones;
        // The callback returns false for each zone, and the walk still reaches all six fixture
        // zones, as the stacked test asserts.
        WalkZones(*Categories(ref), [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
            zones.push_back(z);
            return false;
        });
        return zones;
    }
    // A fresh fixture document, the services kept.
    void Reload()
    {
        // The looped tests edit the document in place. Each case therefore reloads the fixture and
        // fetches the root, both buildings and the item lists again from the new document.
        doc.LoadFromBytes(Fixture());
        root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
        ref = root->Get_VocationItem()->Get_Item(0);
        prop = root->Get_VocationItem()->Get_Item(1);
        host.Lists = ReadItemLists(*root);
    }
    // Passes 20 as the fourth argument and false, true as the last two. AutoFill in the last test
    // receives the same values.
    void Generate(bool DivideArea, bool Stacked, double Area, int SystemMode)
    {
        Categories(ref)->GenerateSimplifiedModel(DivideArea, Stacked, Area, 20, SystemMode, false, true);
    }
};

}   // namespace

TEST_F(GeneratorTest, DividedAreaGoesToTheNearestEvenInteger)
{
    struct Case {
        int categories;
        double area;
        double expected;
    };
    // Per-zone area is the given area divided by the number of kept categories, rounded to the
    // nearest integer with halves going to the even one: 1000/4 = 250, 1000/3 ≈ 333.3 gives 333,
    // 10/4 = 2.5 gives 2, 14/4 = 3.5 gives 4, 1000/5 = 200.
    for (const Case& t : {Case{4, 1000, 250}, Case{3, 1000, 333}, Case{4, 10, 2}, Case{4, 14, 4}, Case{5, 1000, 200}}) {
        SCOPED_TRACE(std::to_string(t.categories) + " / " + std::to_string(t.area));
        KeepCategories(t.categories);
        Generate(true, false, t.area, 0);
        const auto zones = Zones();
        ASSERT_FALSE(zones.empty());
        for (const auto& z : zones) {
            EXPECT_EQ(Number(*z, "ZonesArea"), t.expected) << z->Get_Id();
            // Each zone's companion in the proposed building gets the same area.
            auto companion = FindCompanionZone(z);
            ASSERT_TRUE(companion);
            EXPECT_EQ(Number(*companion, "ZonesArea"), t.expected) << z->Get_Id();
            // Not stacked: every zone has both its slab and its roof.
            EXPECT_EQ(Number(*z, "ZonesRoofArea"), t.expected);
            EXPECT_EQ(Number(*z, "ZonesSlabOnGradeArea"), t.expected);
        }
        Reload();
    }
}

TEST_F(GeneratorTest, StackedPutsTheSlabFirstAndTheRoofLast)
{
    // Stacked, only the first zone walked gets the slab area and only the last gets the roof. The
    // roof also reaches the companion of that last zone.
    Generate(false, true, 150, 0);
    const auto zones = Zones();
    ASSERT_EQ(zones.size(), 6u);
    for (size_t i = 0; i < zones.size(); ++i) {
        EXPECT_EQ(Number(*zones[i], "ZonesSlabOnGradeArea"), i == 0 ? 150 : 0) << i;
        EXPECT_EQ(Number(*zones[i], "ZonesRoofArea"), i + 1 == zones.size() ? 150 : 0) << i;
        EXPECT_EQ(Number(*FindCompanionZone(zones[i]), "ZonesRoofArea"), i + 1 == zones.size() ? 150 : 0) << i;
    }

    // A single zone in the whole building takes both.
    Reload();
    KeepCategories(1);
    // Deleting index 2 of the one kept category leaves it with a single zone.
    Categories(ref)->Get_Item(1)->Get_Data()->Delete(2);
    Generate(false, true, 150, 0);
    const auto single = Zones();
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(Number(*single[0], "ZonesSlabOnGradeArea"), 150);
    EXPECT_EQ(Number(*single[0], "ZonesRoofArea"), 150);
}

TEST_F(GeneratorTest, AnEmptyCategoryGetsAZoneNamedAfterIt)
{
    KeepCategories(2);
    // The second category is emptied in both buildings, down to its entry at index 0. Generation
    // then adds a zone named after the category with the full area of 120 and mirrors it.
    for (const auto& v : {ref, prop}) {
        auto data = Categories(v)->Get_Item(2)->Get_Data();
        while (data->Count() > 1) data->Delete(1);
    }
    Generate(false, false, 120, 0);
    auto data = Categories(ref)->Get_Item(2)->Get_Data();
    ASSERT_EQ(data->Count(), 2);
    auto added = data->Get_Item(1);
    EXPECT_EQ(added->Get_DisplayName(), "Piscine");
    EXPECT_EQ(Number(*added, "ZonesArea"), 120);
    auto companion = FindCompanionZone(added);
    ASSERT_TRUE(companion);   // mirrored, and given the same geometry
    EXPECT_EQ(Number(*companion, "ZonesArea"), 120);
}

TEST_F(GeneratorTest, SharedSystemLeavesPoolZonesAlone)
{
    auto pool = Categories(ref)->FindZoneById("z-piscine");
    // Mode 1 adds one shared system to each building, whose type is 1217 in its low 16 bits. Every
    // zone moves to it except the pool zone, which keeps s-2 while its companion has no system.
    pool->Set_CVC("s-2");
    const int before = Systems(ref)->Count();
    const int companionsBefore = Systems(prop)->Count();
    Generate(false, false, 100, 1);
    ASSERT_EQ(Systems(ref)->Count(), before + 1);
    ASSERT_EQ(Systems(prop)->Count(), companionsBefore + 1);
    auto shared = Systems(ref)->Get_Item(before);
    EXPECT_EQ(shared->Get_SystemType()->ValueAsInteger(0) & 0xFFFF, 1217);
    EXPECT_NE(shared->Get_DisplayName(), "temp");   // named by its code
    auto companion = FindCompanionCVC(shared);
    ASSERT_TRUE(companion);
    EXPECT_EQ(companion->Get_DisplayName(), shared->Get_DisplayName());
    EXPECT_EQ(companion->Get_SystemType()->ValueAsInteger(0) & 0xFFFF, 1217);
    for (const auto& z : Zones()) {
        const std::string expected = z == pool ? "s-2" : shared->Get_Id();
        EXPECT_EQ(z->Get_CVC(), expected) << z->Get_Id();
        EXPECT_EQ(FindCompanionZone(z)->Get_CVC(), z == pool ? "" : shared->Get_Id()) << z->Get_Id();
    }
}

TEST_F(GeneratorTest, PerZoneSystemsAreNamedAfterTheirZones)
{
    const int before = Systems(ref)->Count();
    // Mode 2 adds one system per zone, after the existing ones and in zone order, named after the
    // zone and of type 1213. Each companion system carries the same name and air flow and serves
    // the companion zone.
    Generate(false, false, 100, 2);
    const auto zones = Zones();
    ASSERT_EQ(Systems(ref)->Count(), before + static_cast<int>(zones.size()));
    for (size_t i = 0; i < zones.size(); ++i) {
        auto system = Systems(ref)->Get_Item(before + static_cast<int>(i));
        EXPECT_EQ(system->Get_DisplayName(), zones[i]->Get_DisplayName());
        EXPECT_EQ(system->Get_SystemType()->ValueAsInteger(0) & 0xFFFF, 1213);
        EXPECT_EQ(zones[i]->Get_CVC(), system->Get_Id());   // the pool zone too
        auto companion = FindCompanionCVC(system);
        ASSERT_TRUE(companion);
        EXPECT_EQ(companion->Get_DisplayName(), zones[i]->Get_DisplayName());
        EXPECT_EQ(FindCompanionZone(zones[i])->Get_CVC(), system->Get_Id());
        EXPECT_EQ(Number(*system, "CVCCentralAirFlowRate"), Number(*companion, "CVCCentralAirFlowRate"));
    }
}

TEST_F(GeneratorTest, AssignedZonesRaiseTheSharedAirFlow)
{
    // Without the office category: the pool category is skipped, three zones of 200 are assigned.
    for (const auto& v : {ref, prop}) Categories(v)->Delete(1);
    const double modelRate = Number(*Systems(ref)->Get_Item(0), "CVCCentralAirFlowRate");
    const int before = Systems(ref)->Count();
    Generate(false, false, 200, 1);
    auto shared = Systems(ref)->Get_Item(before);
    ASSERT_TRUE(shared);
    EXPECT_EQ(Number(*shared, "CVCCentralAirFlowRate"), modelRate + 600);
    EXPECT_EQ(Number(*FindCompanionCVC(shared), "CVCCentralAirFlowRate"), modelRate + 600);
}

TEST_F(GeneratorTest, NoCategoriesEndsWithoutError)
{
    // With only the entry at index 0 left, neither mode throws, adds a system or adds a category.
    KeepCategories(0);
    const int before = Systems(ref)->Count();
    EXPECT_NO_THROW(Generate(true, true, 1000, 0));
    EXPECT_NO_THROW(Generate(true, true, 1000, 2));
    EXPECT_EQ(Systems(ref)->Count(), before);
    EXPECT_EQ(Categories(ref)->Count(), 1);
}

TEST_F(GeneratorTest, RefusedSystemWarnsOnceAndStillShapesEveryZone)
{
    // For both system modes the list is filled to 10000 entries. Exactly one warning follows and
    // no system is added. Every zone still gets the area of 90 and keeps the system it had.
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        auto systems = Systems(ref);
        while (systems->Count() < 10000) systems->AddItem(-1);   // the list is full
        std::vector<std::string> former;
        for (const auto& z : Zones()) former.push_back(z->Get_CVC());
        const size_t shown = inst.UI.Dialogs.size();
        inst.UI.QueueButton(plat::mbOK);
        EXPECT_NO_THROW(Generate(false, false, 90, mode));
        ASSERT_EQ(inst.UI.Dialogs.size(), shown + 1);
        EXPECT_EQ(LastMessage(), "Vous ne pouvez pas ajouter de système CVCA car vous avez dépassé le nombre maximum.");
        EXPECT_EQ(systems->Count(), 10000);
        const auto zones = Zones();
        for (size_t i = 0; i < zones.size(); ++i) {
            EXPECT_EQ(Number(*zones[i], "ZonesArea"), 90) << i;
            EXPECT_EQ(zones[i]->Get_CVC(), former[i]) << i;
        }
        Reload();
    }
}

TEST_F(GeneratorTest, TheRootsAutoFillRunsTheGenerator)
{
    // AutoFill with the same values as Generate(true, false, 1000, 1) gives 200 per zone, like the
    // five-category case above. It assigns z-ecole to the last system in the list, the shared one
    // just added.
    root->AutoFill(1, 0, 1000, 20, 1, 0, 1);
    for (const auto& z : Zones()) EXPECT_EQ(Number(*z, "ZonesArea"), 200) << z->Get_Id();
    EXPECT_EQ(Categories(ref)->FindZoneById("z-ecole")->Get_CVC(),
              Systems(ref)->Get_Item(Systems(ref)->Count() - 1)->Get_Id());
}
