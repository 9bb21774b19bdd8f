// The automatic zoning of a building space without a drawn footprint: its fourteen zones by orientation, the
// merges of small zones, the vertical split of each zone into thermal spaces, their order in the building's
// list and the wall constructions the zones ask for.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SpaceWritersTestSupport.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomThermalSpace.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"

namespace {

// A limit larger than any area or depth in these tests. Forcing a single zone is expected to set
// the space's two minimum areas and its maximum depth to exactly this value, and passing it as the
// thermal-space minimum keeps each zone in one piece.
constexpr double Whole = 999999999.0;

// A thermal space that shows the roof side the zoning gave it.
class TRoofSideThermalSpace : public TXJCustomThermalSpace {
public:
    // Exposes the protected roof dimension the split stored, so tests can read it. In the expected
    // data it is the square root of the roof area that falls on the part, or 0 for a part without
    // roof.
    double GivenRoofDim() const { return FRoofDim; }
};

// The envelope of a space: above-ground area, storey height, wall areas north to west at one height, roof,
// soil floor and underground part.
struct TEnvelope {
    double ZoneArea = 0;
    // Order is north, east, south, west, the same order NewSpace walks. Zone wall lengths come out
    // as area over WallHeight, so 1000 ft² at 10 ft is a 100 ft wall.
    double WallArea[4] = {0, 0, 0, 0};
    double WallHeight = 10;
    double Roof = 0;
    double Floor = 0;
    double UnderGround = 0;
    // Kept apart from WallHeight; the underground zone takes this value as both its height and its
    // wall height.
    double UnderGroundWallHeight = 8;
};

class TThermalZoningTest : public TSpaceWritersTest {
protected:
    // Runs before every test, so spaces and zones built in a test see these factories and links.
    void SetUp() override
    {
        TSpaceWritersTest::SetUp();
        // Each engine's thermal-space factory makes a TRoofSideThermalSpace, which makes the
        // static_casts in the tests valid whichever engine a test selects.
        for (TXJCalculationType engine : {ctDOE2, ctEPlus, ctDOE22})
            ModelFactories().SetThermalSpace(
                engine, [] { return std::unique_ptr<TXJCustomThermalSpace>(XJCreate<TRoofSideThermalSpace>()); });
        // Captures the fixture, so the mode is read when the rule is queried; changing Mode before
        // building a building changes the answer.
        BuildingLinks().RuleMode = [this](const TXJCustomRule*) { return Mode; };
    }

    // A space of the building, numbered after the ones before it, with its envelope and zoning parameters.
    static TXJCustomBuildingSpace* NewSpace(TXJCustomBuilding& b, const TEnvelope& e, double MinZone = 100,
                                            double MinSpace = 100, double MaxDepth = 15, double NormDepth = 15)
    {
        // The building's list takes ownership on the next line; the raw pointer stays usable as
        // long as the building lives.
        auto owned = XJCreate<TXJCustomBuildingSpace>(&b);
        TXJCustomBuildingSpace* s = owned.get();
        b.BuildingSpaces().Add(std::move(owned));
        // Numbered after the add, so the first space of a building gets 1.
        s->SetRefNo(b.BuildingSpaces().Count());
        s->SetZoneArea(e.ZoneArea);
        s->SetHeight(e.WallHeight);
        s->OutsideWalls().SetHeight(e.WallHeight);
        const TXJOrientation dirs[] = {oNorth, oEast, oSouth, oWest};
        // Each wall gets its area from the matching WallArea slot; the zoning derives wall lengths
        // from these areas and the height set just above.
        for (int i = 0; i < 4; ++i) s->OutsideWalls().WallOfOrientation(dirs[i])->SetArea(e.WallArea[i]);
        s->Roof().SetArea(e.Roof);
        s->Floor().SetArea(e.Floor);
        s->UnderGround().SetArea(e.UnderGround);
        s->UnderGround().SetWallHeight(e.UnderGroundWallHeight);
        // MinZone is the threshold for merging zones and MinSpace the threshold for splitting a
        // zone into thermal spaces; the depth values bound how deep a perimeter zone may reach.
        s->SetTHZ1MinArea(MinZone);
        s->SetTHZ2MinArea(MinSpace);
        s->SetTHZMaxDepth(MaxDepth);
        s->SetTHZNormDepth(NormDepth);
        return s;
    }
    TXJCustomBuildingSpace* NewSpace(const TEnvelope& e, double MinZone = 100)
    {
        return NewSpace(*Building, e, MinZone);
    }
    static TXJCustomThermalZone& Zone(const TXJCustomBuildingSpace* s, TXJOrientation o)
    {
        // Indexing by orientation works because each zone sits at the index of its orientation, as
        // ZonedOnce checks.
        return *s->ThermalZones().Items(o);
    }
    // The orientations of the enabled zones, in zone order.
    static std::vector<TXJOrientation> EnabledZones(const TXJCustomBuildingSpace* s)
    {
        std::vector<TXJOrientation> v;
        // The list holds zones for every orientation, merged ones included, so the result follows
        // orientation order: a merged north-east zone comes after west.
        for (int i = 0; i < s->ThermalZones().Count(); ++i)
            if (s->ThermalZones().Items(i)->Enabled()) v.push_back(s->ThermalZones().Items(i)->TypeOf());
        return v;
    }
    // A multi-zone or single-zone system of a building.
    static TXJHvacCustomSystem* System(TXJCustomBuilding& b, bool SingleZone)
    {
        TXJHvacCustomSystem* sys = b.NewHvac(sys4, sysNil, false);
        sys->SetsysCentral(true);
        // A single-zone system is a central system with the multi-zone flag off.
        sys->SetsysMultiZone(!SingleZone);
        return sys;
    }
    // A rule handle the mode link answers for; never dereferenced.
    TXJCustomRule* Rule() { return reinterpret_cast<TXJCustomRule*>(&FRule); }

    // What RuleMode answers for any rule; pUndefined unless a test sets it.
    TXJProjectBuildingType Mode = pUndefined;

private:
    int FRule = 0;
};

TEST_F(TThermalZoningTest, VerticalSplitOfAZoneByCase)
{
    // Number is the expected RefNo, Code the expected TypeZ and RoofDim the expected roof
    // dimension.
    struct TPart {
        int Number;
        double Area;
        int Code;
        double RoofDim;
    };
    struct TCase {
        TXJOrientation Zone;
        // A is the zone's area, F its floor area, R its roof area and M the minimum thermal-space
        // area.
        double A, F, R, M;
        int CaseNo;
        std::vector<TPart> Parts;
    };
    // In this data a floor part is numbered 1, a roof part 2 and a middle part 3. Case 2: floor
    // 200 ≥ 100 becomes space 1 (code 1), the other 300 space 3 (code 0). Case 6: the floor part
    // takes 800; the 200 left gets roof 200, the remaining 700 of roof goes to the floor part.
    const TCase cases[] = {
        {oNorth, 500, 0, 0, 100, 0, {{3, 500, 0, 0}}},
        {oUG, 500, 500, 0, 100, 0, {{3, 500, 4, 0}}},   // an underground zone without both
        {oHUG, 500, 0, 200, 100, 0, {{3, 500, 5, std::sqrt(200)}}},
        {oNorth, 500, 50, 0, 100, 1, {{1, 500, 1, 0}}},
        {oNorth, 500, 200, 0, 100, 2, {{1, 200, 1, 0}, {3, 300, 0, 0}}},
        {oNorth, 500, 0, 50, 100, 3, {{2, 500, 2, std::sqrt(50)}}},
        {oNorth, 500, 0, 200, 100, 4, {{2, 200, 2, std::sqrt(200)}, {3, 300, 0, 0}}},
        // One storey, floor and roof the whole area, a large minimum.
        {oInternal, 1000, 1000, 1000, Whole, 5, {{1, 1000, 3, std::sqrt(1000)}}},
        {oInternal, 1000, 800, 900, 100, 6, {{1, 800, 3, std::sqrt(700)}, {2, 200, 2, std::sqrt(200)}}},
        // A negative minimum lets the floor exceed the zone: no square root of a negative rest.
        {oInternal, 1000, 1200, 500, -500, 6, {{1, 1200, 3, std::sqrt(700)}, {2, -200, 2, 0}}},
        {oInternal, 3000, 50, 50, 100, 7, {{1, 3000, 3, std::sqrt(50)}}},
        {oInternal, 3000, 50, 1000, 100, 8, {{1, 2000, 1, 0}, {2, 1000, 2, std::sqrt(1000)}}},
        {oInternal, 3000, 1000, 50, 100, 9, {{1, 1000, 1, 0}, {2, 2000, 2, std::sqrt(50)}}},
        {oInternal, 3000, 1000, 1000, 100, 10, {{1, 1000, 1, 0}, {2, 1000, 2, std::sqrt(1000)}, {3, 1000, 0, 0}}},
        {oInternal, 2000, 1950, 50, 100, 11, {{1, 2000, 3, std::sqrt(50)}}},
        {oInternal, 2000, 1000, 1000, 100, 12, {{1, 1000, 1, 0}, {2, 1000, 2, std::sqrt(1000)}}},
    };
    for (const TCase& c : cases) {
        const std::string label = "case " + std::to_string(c.CaseNo) + " A " + std::to_string(c.A);
        // An empty envelope: only the minimum set on the next line and the zone's own values
        // matter for the split.
        TXJCustomBuildingSpace* s = NewSpace({});
        s->SetTHZ2MinArea(c.M);
        TXJCustomThermalZone* z = s->NewThermalZone(c.Zone);
        ASSERT_NE(z, nullptr);
        z->SetArea(c.A);
        z->SetFloorArea(c.F);
        z->SetRoofArea(c.R);
        // Unequal lengths on two sides let the checks below see that each part gets its area share
        // per orientation; a side left unset stays 0.
        z->SetWallLengthDir(oNorth, 30);
        z->SetWallLengthDir(oWest, 60);
        // The new thermal spaces also join the building's list, so its growth is counted against
        // this.
        const int before = Building->ThermalSpaces().Count();
        z->CreateThermalSpaces();
        ASSERT_EQ(z->ThermalSpaces().Count(), static_cast<int>(c.Parts.size())) << label;
        EXPECT_EQ(Building->ThermalSpaces().Count() - before, static_cast<int>(c.Parts.size())) << label;
        for (std::size_t i = 0; i < c.Parts.size(); ++i) {
            const TPart& p = c.Parts[i];
            auto* ts = static_cast<TRoofSideThermalSpace*>(z->ThermalSpaces().Items(static_cast<int>(i)));
            const std::string at = label + " space " + std::to_string(p.Number);
            // RefNo is the part number, not the position: case 3 yields a single space numbered 2.
            EXPECT_EQ(ts->RefNo(), p.Number) << at;
            EXPECT_EQ(ts->CaseNo(), c.CaseNo) << at;
            EXPECT_EQ(ts->TypeZ(), p.Code) << at;
            EXPECT_EQ(ts->TypeOf(), c.Zone) << at;
            EXPECT_EQ(ts->ThermalZone(), z) << at;
            EXPECT_EQ(ts->BuildingSpace(), s) << at;
            EXPECT_NEAR(ts->GetArea(), p.Area, 1e-9) << at;
            EXPECT_NEAR(ts->GivenRoofDim(), p.RoofDim, 1e-9) << at;
            // Each space takes the zone's wall lengths in the share of its area.
            EXPECT_NEAR(ts->GetWallLengthDir(oNorth), 30 * p.Area / c.A, 1e-9) << at;
            EXPECT_NEAR(ts->GetWallLengthDir(oWest), 60 * p.Area / c.A, 1e-9) << at;
            EXPECT_DOUBLE_EQ(ts->GetWallLengthDir(oEast), 0) << at;
        }
    }
    // A zone without area makes no thermal space.
    TXJCustomThermalZone* empty = NewSpace({})->NewThermalZone(oSouth);
    empty->CreateThermalSpaces();
    // Area 0 yields no thermal space, even though floor and roof are also 0.
    EXPECT_EQ(empty->ThermalSpaces().Count(), 0);
}

TEST_F(TThermalZoningTest, ValuesOfAZone)
{
    TXJCustomBuildingSpace* s = NewSpace({.ZoneArea = 2000});
    TXJCustomThermalZone* z = s->NewThermalZone(oNESWI);
    z->SetArea(500);
    z->SetFloorArea(200);
    z->SetRoofArea(150);
    z->SetHeight(12);
    z->SetWallLengthDir(oNorth, 10);
    z->SetWallLengthDir(oSouth, 5);
    EXPECT_EQ(z->GetTag(), "A");
    EXPECT_EQ(z->Name(), "NORD/EST/SUD/OUEST/INTERNE");
    EXPECT_EQ(z->ObjectTitle(), z->Name());
    // 500 of the space's 2000 above-ground area.
    EXPECT_DOUBLE_EQ(z->AreaRatio(), 0.25);
    // Area less floor: 500 − 200.
    EXPECT_DOUBLE_EQ(z->GetRst1(), 300);
    // What is left after the roof is also taken off: 300 − 150.
    EXPECT_DOUBLE_EQ(z->GetRst2(), 150);
    // Area times the zone's height: 500 · 12.
    EXPECT_DOUBLE_EQ(z->GetVolume(), 6000);
    // Sum of the per-orientation lengths: 10 + 5.
    EXPECT_DOUBLE_EQ(z->WallLength(), 15);
    EXPECT_FALSE(z->IsUnderGround());
    EXPECT_TRUE(s->NewThermalZone(oHUG)->IsUnderGround());
    EXPECT_EQ(s->NewThermalZone(oUG)->GetTag(), "UG");
    s->SetZoneArea(0);
    // A space with no above-ground area gives a ratio of 0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(z->AreaRatio(), 0) << "no above-ground area";
    // A zone with no building space still answers, but cannot add a thermal space.
    TXJCustomThermalZone alone(nullptr, oInternal);
    alone.SetArea(10);
    EXPECT_DOUBLE_EQ(alone.AreaRatio(), 0) << "no space";
    EXPECT_EQ(alone.AddThermalSpace(1), nullptr);
}

TEST_F(TThermalZoningTest, SingleZoneForcedBySizeOrSystem)
{
    // A space of 10 ft² is one zone even with a multi-zone system.
    TXJCustomBuildingSpace* tiny = NewSpace({.ZoneArea = 10, .WallArea = {100, 50, 0, 0}});
    // The multi-zone system does not stop the forcing; the area of 10 alone decides.
    tiny->SetHVAC(System(*Building, false));
    tiny->SplitThermalZones();
    EXPECT_TRUE(tiny->ForceSingleZone());
    EXPECT_DOUBLE_EQ(tiny->THZ1MinArea(), Whole);
    EXPECT_DOUBLE_EQ(tiny->THZ2MinArea(), Whole);
    EXPECT_DOUBLE_EQ(tiny->THZMaxDepth(), Whole);
    // Forcing raises the minimums and the maximum depth but leaves the normal depth at the value
    // passed in.
    EXPECT_DOUBLE_EQ(tiny->THZNormDepth(), 15) << "kept";
    EXPECT_EQ(EnabledZones(tiny), std::vector<TXJOrientation>{oNESWI});
    EXPECT_DOUBLE_EQ(Zone(tiny, oNESWI).Area(), 10);
    // A space already forced stays so.
    TXJCustomBuildingSpace* forced = NewSpace({.ZoneArea = 5000, .WallArea = {1000, 0, 1000, 0}});
    forced->SetForceSingleZone(true);
    forced->SplitThermalZones();
    EXPECT_EQ(EnabledZones(forced), std::vector<TXJOrientation>{oNESWI});

    // A single-zone system forces one zone, except for a space from the project in the reference building
    // of a new construction.
    struct TCase {
        int Identity;
        TXJProjectBuildingType Mode;
        bool Forced;
    };
    // Only identity 7 under pNCref escapes the forcing; identity 0 in the same mode, and identity
    // 7 in the other modes, are forced.
    const TCase cases[] = {{0, pNCref, true}, {7, pNCref, false}, {7, pNCpro, true}, {7, pBEref, true}};
    for (const TCase& c : cases) {
        Mode = c.Mode;
        // A fresh building per case, linked through Rule(), so it sees the Mode set just above.
        TXJCustomBuilding b(Project.get(), Calc.get(), Rule());
        // MinZone 1 keeps the small north and south zones apart, so an unforced space shows two
        // zones where a forced one shows one.
        TXJCustomBuildingSpace* s = NewSpace(b, {.ZoneArea = 11, .WallArea = {100, 0, 100, 0}}, 1, 100, 15, 15);
        s->SetIdentity(c.Identity);
        s->SetHVAC(System(b, true));
        s->SplitThermalZones();
        EXPECT_EQ(s->ForceSingleZone(), c.Forced) << c.Identity << " " << c.Mode;
        EXPECT_EQ(EnabledZones(s).size(), c.Forced ? 1U : 2U) << c.Identity << " " << c.Mode;
    }
}

TEST_F(TThermalZoningTest, DeepPerimeterZoneKeepsTheNormalDepth)
{
    // North wall 100 ft long; 4000 ft² would make the north zone 40 ft deep.
    struct TCase {
        double MaxDepth;
        double North, Core;
    };
    // The north wall is 1000/10 = 100 ft. At a maximum depth of 15 the north zone is 100·15 = 1500
    // and the core takes 2500; at 50 the 40 ft the whole area needs is allowed, so north takes all
    // 4000 and the core none.
    for (const TCase& c : {TCase{15, 1500, 2500}, TCase{50, 4000, 0}}) {
        TXJCustomBuildingSpace* s =
            NewSpace(*Building, {.ZoneArea = 4000, .WallArea = {1000, 0, 0, 0}, .Roof = 4000, .Floor = 4000}, 100, 100,
                     c.MaxDepth, 15);
        s->SplitThermalZones();
        EXPECT_DOUBLE_EQ(Zone(s, oNorth).Area(), c.North) << c.MaxDepth;
        EXPECT_DOUBLE_EQ(Zone(s, oNorth).GetWallLengthDir(oNorth), 100);
        // Roof and floor follow each zone's share of the area.
        EXPECT_DOUBLE_EQ(Zone(s, oNorth).roofArea(), c.North) << "its share of the roof";
        EXPECT_DOUBLE_EQ(Zone(s, oInternal).Area(), c.Core) << c.MaxDepth;
        EXPECT_DOUBLE_EQ(Zone(s, oInternal).roofArea(), c.Core);
        EXPECT_DOUBLE_EQ(Zone(s, oInternal).GetFloorArea(), c.Core);
    }
}

TEST_F(TThermalZoningTest, SmallCoreDroppedOrGivenBack)
{
    // North and south walls 100 ft long, the perimeter zones held at 15 ft deep.
    struct TCase {
        double ZoneArea;
        double Perimeter;
    };
    // Both perimeter zones are 100·15 = 1500. A core of 0.5 ft² ends with area 0 while each
    // perimeter stays 1500; a core of 50 ft² is shared out, 25 to each, giving 1525.
    for (const TCase& c : {TCase{3000.5, 1500}, TCase{3050, 1525}}) {
        TXJCustomBuildingSpace* s = NewSpace({.ZoneArea = c.ZoneArea, .WallArea = {1000, 0, 1000, 0}, .Roof = 1000});
        s->SplitThermalZones();
        EXPECT_DOUBLE_EQ(Zone(s, oNorth).Area(), c.Perimeter) << c.ZoneArea;
        EXPECT_DOUBLE_EQ(Zone(s, oSouth).Area(), c.Perimeter) << c.ZoneArea;
        EXPECT_DOUBLE_EQ(Zone(s, oInternal).Area(), 0) << c.ZoneArea;
        EXPECT_DOUBLE_EQ(Zone(s, oInternal).roofArea(), 0) << "a core without area has no roof";
        EXPECT_EQ(EnabledZones(s), (std::vector<TXJOrientation>{oNorth, oSouth}));
    }
}

TEST_F(TThermalZoningTest, SmallZonesMerge)
{
    // North 80 ft² and east 300 ft² merge (north is small); west 200 ft² stays: a zone of 0 is not small.
    TXJCustomBuildingSpace* s = NewSpace({.ZoneArea = 580, .WallArea = {80, 300, 0, 200}});
    s->SplitThermalZones();
    EXPECT_EQ(EnabledZones(s), (std::vector<TXJOrientation>{oWest, oNE}));
    const TXJCustomThermalZone& ne = Zone(s, oNE);
    // North 80 and east 300 summed; the lengths below are those of both walls.
    EXPECT_DOUBLE_EQ(ne.Area(), 380);
    EXPECT_DOUBLE_EQ(ne.GetWallLengthDir(oNorth), 8);
    EXPECT_DOUBLE_EQ(ne.GetWallLengthDir(oEast), 30);
    EXPECT_DOUBLE_EQ(ne.Height(), 10);
    EXPECT_DOUBLE_EQ(ne.WallHeight(), 10);
    EXPECT_DOUBLE_EQ(Zone(s, oNorth).GetWallLengthDir(oNorth), 8) << "a merged zone keeps its other values";
    EXPECT_DOUBLE_EQ(Zone(s, oWest).Area(), 200);
    // West at 200 meets the minimum of 100, so the north-west zone stays empty.
    EXPECT_DOUBLE_EQ(Zone(s, oNW).Area(), 0);
}

TEST_F(TThermalZoningTest, UnderGroundJoinsOnlyASmallAboveGroundZone)
{
    struct TCase {
        const char* Name;
        TEnvelope Envelope;
        std::vector<TXJOrientation> Zones;
        double Merged;
    };
    // In the second case the whole above-ground part becomes one zone of 980, above the minimum,
    // so the underground zone stays apart as oUG and the half-underground zone gets 0.
    const TCase cases[] = {
        {"small zone 10", {.ZoneArea = 50, .UnderGround = 400}, {oHUG}, 450},
        // North 75 ft² (5 ft of wall, 15 ft deep) merges into a core of 905 ft²: zone 10 is large.
        {"large zone 10", {.ZoneArea = 980, .WallArea = {50, 0, 0, 0}, .UnderGround = 400}, {oNESWI, oUG}, 0},
        {"no underground", {.ZoneArea = 50}, {oNESWI}, 0},
    };
    for (const TCase& c : cases) {
        TXJCustomBuildingSpace* s = NewSpace(c.Envelope);
        s->SplitThermalZones();
        EXPECT_EQ(EnabledZones(s), c.Zones) << c.Name;
        EXPECT_DOUBLE_EQ(Zone(s, oHUG).Area(), c.Merged) << c.Name;
    }
    // The large case again, to look at the values of the zones it kept.
    TXJCustomBuildingSpace* s = NewSpace(cases[1].Envelope);
    s->SplitThermalZones();
    EXPECT_DOUBLE_EQ(Zone(s, oNESWI).Area(), 980);
    EXPECT_DOUBLE_EQ(Zone(s, oUG).Area(), 400);
    EXPECT_DOUBLE_EQ(Zone(s, oUG).Height(), 8);
    EXPECT_DOUBLE_EQ(Zone(s, oUG).WallHeight(), 8);
}

TEST_F(TThermalZoningTest, SpaceWhollyUnderGround)
{
    struct TCase {
        const char* Name;
        TEnvelope Envelope;
        TXJOrientation Zone;
        int Code;
        double RoofDim;
    };
    // With a roof of 400 the roof dimension is √400 = 20; with walls but no roof it is 0. Only
    // when there is neither does the zone stay oUG, with code 4 instead of 5.
    const TCase cases[] = {
        {"roof", {.Roof = 400, .UnderGround = 400}, oHUG, 5, 20},
        {"walls", {.WallArea = {80, 0, 0, 0}, .UnderGround = 400}, oHUG, 5, 0},
        {"neither", {.UnderGround = 400}, oUG, 4, 0},
    };
    for (const TCase& c : cases) {
        TXJCustomBuildingSpace* s = NewSpace(c.Envelope);
        // AddThermalSpaces runs the zoning itself; the forcing checked next comes from the space
        // having no above-ground area.
        s->AddThermalSpaces();
        EXPECT_TRUE(s->ForceSingleZone()) << c.Name;
        EXPECT_EQ(EnabledZones(s), std::vector<TXJOrientation>{c.Zone}) << c.Name;
        ASSERT_EQ(s->ThermalSpaces().Count(), 1) << c.Name;
        auto* ts = static_cast<TRoofSideThermalSpace*>(s->ThermalSpaces().Items(0));
        EXPECT_EQ(ts->TypeOf(), c.Zone) << c.Name;
        EXPECT_EQ(ts->TypeZ(), c.Code) << c.Name;
        EXPECT_EQ(ts->CaseNo(), 0) << c.Name;
        EXPECT_DOUBLE_EQ(ts->GetArea(), 400) << c.Name;
        EXPECT_DOUBLE_EQ(ts->GivenRoofDim(), c.RoofDim) << c.Name;
    }
    // The walls' lengths go with the space into its zone.
    TXJCustomBuildingSpace* s = NewSpace(cases[1].Envelope);
    s->SplitThermalZones();
    // The 80 ft² north wall at 10 ft gives 8 ft on the half-underground zone.
    EXPECT_DOUBLE_EQ(Zone(s, oHUG).GetWallLengthDir(oNorth), 8);
}

TEST_F(TThermalZoningTest, ThermalSpacesInTheEnginesOrder)
{
    // Four perimeter zones, a core and an underground zone, none small: one thermal space each.
    struct TCase {
        TXJCalculationType Engine;
        std::vector<TXJOrientation> Order;
    };
    // DOE2 puts the underground space first; the other two engines put it after the perimeter
    // spaces and before the core.
    const TCase cases[] = {
        {ctDOE2, {oUG, oNorth, oEast, oSouth, oWest, oInternal}},
        {ctEPlus, {oNorth, oEast, oSouth, oWest, oUG, oInternal}},
        {ctDOE22, {oNorth, oEast, oSouth, oWest, oUG, oInternal}},
    };
    for (const TCase& c : cases) {
        // Set before the building is made, so its spaces and zones come from this engine's
        // factories.
        Calc->SetTypeOf(c.Engine);
        TXJCustomBuilding b(Project.get(), Calc.get(), nullptr);
        TXJCustomBuildingSpace* s =
            NewSpace(b, {.ZoneArea = 10000, .WallArea = {1000, 1000, 1000, 1000}, .UnderGround = 2000}, 100, Whole);
        s->AddThermalSpaces();
        std::vector<TXJOrientation> order;
        for (int i = 0; i < b.ThermalSpaces().Count(); ++i) order.push_back(b.ThermalSpaces().Items(i)->TypeOf());
        EXPECT_EQ(order, c.Order) << c.Engine;
        EXPECT_EQ(s->ThermalSpaces().Count(), 6);
        // The list's order is the engine input's zone number ("IDEX" = position + 1).
        TXJCustomThermalSpace* underground = b.ThermalSpaces().Items(c.Engine == ctDOE2 ? 0 : 4);
        ASSERT_EQ(underground->TypeOf(), oUG);
        EXPECT_EQ(underground->GlobalIdex(), c.Engine == ctDOE2 ? 0 : 4);
        // Cleared so the only IDEX value read is the one this load writes.
        Input().ListVal.Clear();
        underground->ExecuteLoad();
        EXPECT_EQ(Input().ListVal.Values("IDEX"), c.Engine == ctDOE2 ? "1" : "5") << c.Engine;
    }
}

TEST_F(TThermalZoningTest, ZonedOnce)
{
    TXJCustomBuildingSpace* s = NewSpace({.ZoneArea = 3000, .WallArea = {1000, 0, 1000, 0}, .Roof = 3000});
    s->AddThermalSpaces();
    const int zones = s->ThermalZones().Count();
    const int spaces = Building->ThermalSpaces().Count();
    // Zones exist for all fourteen orientations, enabled or not.
    EXPECT_EQ(zones, 14);
    EXPECT_GT(spaces, 0);
    EXPECT_EQ(s->ThermalSpaces().Count(), spaces);
    // Neither a second AddThermalSpaces nor a later SplitThermalZones adds zones or thermal
    // spaces.
    s->AddThermalSpaces();
    s->SplitThermalZones();
    EXPECT_EQ(s->ThermalZones().Count(), zones);
    EXPECT_EQ(Building->ThermalSpaces().Count(), spaces);
    for (int i = 0; i < zones; ++i)
        EXPECT_EQ(static_cast<int>(s->ThermalZones().Items(i)->TypeOf()), i) << "a zone at its orientation";
}

TEST_F(TThermalZoningTest, ZoneFactoryOfTheEngine)
{
    for (TXJCalculationType engine : {ctDOE2, ctEPlus, ctDOE22}) {
        // Each engine's factory builds a zone with the orientation and space passed in.
        std::unique_ptr<TXJCustomThermalZone> z = ModelFactories().NewThermalZone(engine, Space.get(), oSW);
        ASSERT_NE(z, nullptr) << engine;
        EXPECT_EQ(z->TypeOf(), oSW);
        EXPECT_EQ(z->BuildingSpace(), Space.get());
    }
    // No factory for an undefined engine, so the call yields null.
    EXPECT_EQ(ModelFactories().NewThermalZone(ctUndefined, Space.get(), oSW), nullptr);

    // Without a zone class the space is left without zones and thermal spaces.
    Calc->SetTypeOf(ctUndefined);
    TXJCustomBuildingSpace* s = NewSpace({.ZoneArea = 3000, .WallArea = {1000, 0, 0, 0}});
    s->AddThermalSpaces();
    EXPECT_EQ(s->ThermalZones().Count(), 0);
    EXPECT_EQ(Building->ThermalSpaces().Count(), 0);
}

TEST_F(TThermalZoningTest, WallConstructionsBehindTheZones)
{
    // Walls north, east and west; the east zone merges into the north-east zone, its wall still counts.
    TXJCustomBuildingSpace* s = NewSpace({.ZoneArea = 5000, .WallArea = {1000, 50, 0, 1000}});
    s->SplitThermalZones();
    // Drops what earlier writes recorded, so Sections() holds only this call's output.
    ClearRecord();
    s->ThermalZones().ExecuteWalls();
    EXPECT_EQ(Sections(), (std::vector<std::string>{"CONST1", "CONST1", "CONST1"}));
    EXPECT_EQ(Field("CONST_1"), "CST-EW-W.3");

    // Wholly underground with walls: the half-underground zone carries the wall lengths.
    TXJCustomBuildingSpace* ug = NewSpace({.WallArea = {0, 0, 80, 0}, .UnderGround = 400});
    ug->SplitThermalZones();
    ClearRecord();
    ug->ThermalZones().ExecuteWalls();
    EXPECT_EQ(Sections(), std::vector<std::string>{"CONST1"});
    EXPECT_EQ(Field("CONST_1"), "CST-EW-S.3");

    // No wall area at all: no construction section is written.
    TXJCustomBuildingSpace* none = NewSpace({.ZoneArea = 500});
    none->SplitThermalZones();
    ClearRecord();
    none->ThermalZones().ExecuteWalls();
    EXPECT_TRUE(Sections().empty());
}

TEST_F(TThermalZoningTest, ZoneDumpChangesNothing)
{
    TXJCustomBuildingSpace* s = NewSpace({.ZoneArea = 4000, .WallArea = {1000, 0, 0, 0}, .Roof = 4000});
    s->SetName("Bureaux");
    s->SplitThermalZones();
    TXJvarList first;
    // The dump is only read; the checks below show the zone areas unchanged and no thermal space
    // created.
    s->ThermalZones().Vlist(first);
    for (const char* k :
         {"Id", "Tag", "Rst2", "WallLength", "IsUnderGround", "wallLengthDir N", "wallLengthDir W", "BuildingSpace"})
        EXPECT_GE(first.IndexOfKey(k), 0) << k;
    TXJvarList second;
    s->ThermalZones().Vlist(second);
    // A second dump gives as many entries as the first.
    EXPECT_EQ(second.Count(), first.Count());
    EXPECT_DOUBLE_EQ(Zone(s, oNorth).Area(), 1500);
    EXPECT_DOUBLE_EQ(Zone(s, oInternal).Area(), 2500);
    EXPECT_EQ(s->ThermalSpaces().Count(), 0);
}

TEST_F(TThermalZoningTest, DrawnFootprintGivesOneThermalSpacePerGeometricSpace)
{
    // A plain rectangle geometry factory, so the building can be given a drawn plan.
    ModelFactories().SetGeometry(
        bgtRectangle, [] { return std::unique_ptr<TXJCustomBuildingGeometry>(XJCreate<TXJCustomBuildingGeometry>()); });
    TXJCustomBuildingGeometry* geometry = Building->NewGeometry(bgtRectangle);
    // A 10 by 10 square, 100 in the geometry's units.
    const aTXJxyzValues square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    geometry->CreateGeometricSpace(0, 0, 4, false, false, {}, 0, square, {});
    // The sums must be computed before the spaces read the plan's areas.
    geometry->GeometricSpaces().ExecuteSum();
    TXJCustomBuildingSpace* s = NewSpace({.ZoneArea = 3000, .WallArea = {1000, 0, 0, 0}});
    s->AddThermalSpaces();
    // With a drawn plan, AddThermalSpaces builds no zones.
    EXPECT_EQ(s->ThermalZones().Count(), 0);
    ASSERT_EQ(s->ThermalSpaces().Count(), 1);
    // 100 m² converted to square feet, the factor being the square feet in one square metre.
    EXPECT_NEAR(s->ThermalSpaces().Items(0)->GetArea(), 100 * 10.763910416708912862, 1e-6);
    // A second call adds no second thermal space.
    s->AddThermalSpaces();
    EXPECT_EQ(s->ThermalSpaces().Count(), 1);

    // A geometry without a drawable plan leaves the spaces to the zoning.
    geometry->SetIsNonGeometric(true);
    TXJCustomBuildingSpace* boxed = NewSpace({.ZoneArea = 3000, .WallArea = {1000, 0, 0, 0}});
    boxed->AddThermalSpaces();
    EXPECT_EQ(boxed->ThermalZones().Count(), 14);
}

}   // namespace
