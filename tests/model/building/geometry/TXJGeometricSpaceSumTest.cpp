/*
 * Checks how drawn geometric spaces are built and summed. The tests cover walls and windows made
 * from a footprint's edge codes, perimeters, areas, zone type and orientation, the floor polygon
 * rebuilt from surfaces, list totals summed from a given space on, and a whole geometry run
 * through Execute. Each test makes spaces in a fresh fixture geometry, usually through the Space
 * helper, which calls AddWallsAndWindows. Floors or roofs are added next, and results are read
 * only after ExecuteSum. THandMadeGeometry stands in for a footprint generator by laying one zone
 * per storey itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "TempDir.h"

namespace {

// Listed counter-clockwise from the origin, so edge 1 runs along y = 0 (south), then east, north
// and west; area 200 m², perimeter 60 m.
const aTXJxyzValues Rect20x10 = {{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {0, 10, 0}};

// A footprint of hand-made spaces: one 20 x 10 zone per storey, with a soil floor on the lowest and a roof
// on the highest.
class THandMadeGeometry : public TXJCustomBuildingGeometry {
public:
    // Counts ExecuteGeom runs, so a test can tell that a second Execute builds the spaces again.
    int Built = 0;

    void ExecuteGeom() override
    {
        TXJCustomBuildingGeometry::ExecuteGeom();
        ++Built;
        // Only a level numbered 1 is made: the tests expect the first storey's space to find it
        // and the second storey's space to find none.
        NewLevel(1);
        for (int i = 0; i < NbOfFloors(); ++i) {
            // The storey index i is passed as the level argument, and all four edge codes are
            // negative, so every edge gets an exterior wall.
            TXJGeometricSpace* g = CreateGeometricSpace(i, 0, 4, false, false, {}, 0, Rect20x10, {-3, -2, -1, -4});
            g->AddWallsAndWindows();
            // With two storeys the soil floor and the roof land on different spaces, which gives
            // tstWithFloor and tstWithRoof; with one storey both land on the same space.
            if (i == 0) g->NewFloorOrCeiling(estSoilFloor, 0, 4, Rect20x10);
            if (i == NbOfFloors() - 1) g->NewFloorOrCeiling(estRoof, WallsHeight(), 4, Rect20x10);
        }
    }
};

class TGeometricSpaceSumTest : public ::testing::Test {
protected:
    // Globals are reset on both sides so that state such as the template library loaded in
    // InputFieldsAndDump cannot reach the next test.
    void SetUp() override { InitSimulationGlobals(); }
    void TearDown() override { InitSimulationGlobals(); }

    // A 20 x 10 space on level 1 with walls 3 m high: south, east, north, west edges in that order.
    TXJGeometricSpace* Space(std::vector<int> boundary, bool plenum = false, bool underGround = false, int level = 0)
    {
        // All three heights are set on every call, so the plenum and underground flags alone pick
        // which height the walls take: 3, 1 or 2.5.
        Geometry->SetWallsHeight(3);
        Geometry->SetPlenumHeight(1);
        Geometry->SetUnderGroundHeight(2.5);
        TXJGeometricSpace* g =
            Geometry->CreateGeometricSpace(level, 0, 4, plenum, underGround, {}, 0, Rect20x10, boundary);
        g->AddWallsAndWindows();
        return g;
    }

    // Keeps surface order within one type, so [0], [1], [2] index walls by their rank among that
    // type, not among all surfaces.
    static std::vector<TXJCustomBuildingSurface*> OfType(const TXJGeometricSpace& g, TXJEnveloppeSurfaceType t)
    {
        std::vector<TXJCustomBuildingSurface*> r;
        for (int i = 0; i < g.Surfaces().Count(); ++i)
            if (g.Surfaces().Items(i)->TypeOfSurface() == t) r.push_back(g.Surfaces().Items(i));
        return r;
    }

    // A fresh geometry per test; the spaces the helpers create go into its GeometricSpaces list.
    std::unique_ptr<TXJCustomBuildingGeometry> Geometry = XJCreate<TXJCustomBuildingGeometry>();
};

TEST_F(TGeometricSpaceSumTest, WallsAndWindowsOnTheEdges)
{
    Geometry->SetWindowToWallRatio(oSouth, 0.4);
    Geometry->SetWindowToWallRatio(oEast, 0.25);
    // South exterior with window, east exterior without window (code 0), north shared, west: no code given.
    TXJGeometricSpace* g = Space({-3, 0, 12});
    // Four walls from three codes: the west edge, given no code, still gets an exterior wall.
    ASSERT_EQ(g->NbOfWalls(), 4);
    const std::vector<TXJEnveloppeSurfaceType> types = {estExtWall, estExtWall, estIntWall, estExtWall};
    for (int i = 0; i < 4; ++i) {
        // The south wall's window sits at surface 1, so from i = 1 on the index shifts by one: i =
        // 0, 1, 2, 3 reads surfaces 0, 2, 3, 4.
        const TXJCustomBuildingSurface* w = g->Surfaces().Items(i + (i >= 1 ? 1 : 0));
        EXPECT_EQ(w->TypeOfSurface(), types[static_cast<std::size_t>(i)]) << i;
    }
    const auto windows = OfType(*g, estWindow);
    // Code 0 gives the east edge no window despite its 0.25 ratio, and the uncoded west edge gets
    // none either.
    ASSERT_EQ(windows.size(), 1u) << "only the edge with a negative code";
    // The south wall is 20 m × 3 m = 60 m², so a ratio of 0.4 gives 24 m².
    EXPECT_NEAR(windows[0]->Area(), 0.4 * 60, 1e-9);
    // The shared wall keeps the positive code 12 as the index of what lies beyond it, and stands
    // the full 3 m.
    EXPECT_EQ(OfType(*g, estIntWall)[0]->OutsideBoundaryIndex(), 12);
    EXPECT_DOUBLE_EQ(OfType(*g, estIntWall)[0]->Height(), 3);

    // A plenum gets no window even with negative codes, and its walls take the 1 m plenum height.
    TXJGeometricSpace* plenum = Space({-3, -2, -1, -4}, true);
    EXPECT_TRUE(OfType(*plenum, estWindow).empty());
    EXPECT_DOUBLE_EQ(plenum->Surfaces().Items(0)->Height(), 1);
    // An underground space turns all four exterior walls into underground walls, without windows,
    // 2.5 m high.
    TXJGeometricSpace* cellar = Space({-3, -2, -1, -4}, false, true);
    EXPECT_TRUE(OfType(*cellar, estWindow).empty());
    EXPECT_EQ(OfType(*cellar, estUgWall).size(), 4u);
    EXPECT_DOUBLE_EQ(cellar->Surfaces().Items(0)->Height(), 2.5);
}

TEST_F(TGeometricSpaceSumTest, SumsPerimetersZoneTypeAndOrientation)
{
    Geometry->SetNbOfFloors(1);
    Geometry->SetWindowToWallRatio(oSouth, 0.5);
    // South and east are exterior, north is shared with index 11, west is exterior.
    TXJGeometricSpace* g = Space({-3, -2, 11, -4}, false, false, 0);
    TXJCustomBuildingSurface* soil = g->NewFloorOrCeiling(estSoilFloor, 0, 4, Rect20x10);
    TXJCustomBuildingSurface* roof = g->NewFloorOrCeiling(estRoof, 3, 4, Rect20x10);
    // The exterior walls in order are south, east and west, since north is interior, so [2] is the
    // west wall.
    OfType(*g, estExtWall)[2]->SetIsAdiabatic(true);   // the west wall
    g->ExecuteSum();

    // 20 m south plus 10 m east; the north edge is interior and the adiabatic west is dropped from
    // the perimeter.
    EXPECT_DOUBLE_EQ(soil->ExternalPerimeter(), 30) << "south and east, not the adiabatic west";
    EXPECT_DOUBLE_EQ(roof->ExternalPerimeter(), 30);
    EXPECT_EQ(g->TypeOfZone(), tstWithFloorRoof);
    // Several exterior walls facing cardinal directions give oNESW rather than one direction.
    EXPECT_EQ(g->Orientation(), oNESW) << "two cardinal walls";
    EXPECT_DOUBLE_EQ(g->Area(), 200);
    EXPECT_DOUBLE_EQ(g->Height(), 3);
    // 20 m × 3 m; the west is 10 m × 3 m = 30 m² even though it is adiabatic.
    EXPECT_DOUBLE_EQ(g->OutsideWallsArea(oSouth), 60);
    EXPECT_DOUBLE_EQ(g->OutsideWallsArea(oWest), 30) << "adiabatic walls still count as walls";
    EXPECT_DOUBLE_EQ(g->OutsideWallsArea(oNorth), 0) << "the shared wall is interior";
    EXPECT_DOUBLE_EQ(g->WallLengthDir(oEast), 10);
    // Half of the 60 m² south wall.
    EXPECT_NEAR(g->OutsideWindowsArea(oSouth), 30, 1e-9);
    EXPECT_TRUE(g->IsConvex());
    // Edges are numbered from 1, so the south wall is on edge 1 and the east wall on edge 2.
    EXPECT_EQ(OfType(*g, estExtWall)[1]->VertexNo(), 2) << "the east wall stands on edge 2";

    // A second sum must give the same totals, so ExecuteSum starts its accumulators afresh rather
    // than adding to the last result.
    const double walls = g->OutsideWallsArea(oSouth), windows = g->OutsideWindowsArea(oSouth);
    g->ExecuteSum();
    EXPECT_DOUBLE_EQ(g->OutsideWallsArea(oSouth), walls) << "summed from zero";
    EXPECT_DOUBLE_EQ(g->OutsideWindowsArea(oSouth), windows);
    EXPECT_DOUBLE_EQ(soil->ExternalPerimeter(), 30);
}

TEST_F(TGeometricSpaceSumTest, OrientationFromTheExteriorWalls)
{
    struct TCase {
        std::vector<int> Boundary;
        TXJOrientation Expected;
    };
    // Edges: south, east, north, west; a positive code is a shared wall.
    for (const TCase& c : {TCase{{1, 1, -1, 1}, oNorth}, {{1, -2, -1, 1}, oNESW}, {{1, 1, 1, 1}, oInternal}}) {
        TXJGeometricSpace* g = Space(c.Boundary);
        g->ExecuteSum();
        EXPECT_EQ(static_cast<int>(g->Orientation()), static_cast<int>(c.Expected)) << c.Boundary[1];
    }
    // A diagonal wall first: its own orientation, the scan stops there.
    const aTXJxyzValues diamond = {{0, 0, 0}, {10, 10, 0}, {0, 20, 0}, {-10, 10, 0}};
    Geometry->SetWallsHeight(3);
    TXJGeometricSpace* d = Geometry->CreateGeometricSpace(0, 1, 4, false, false, {}, 0, diamond, {-1, -1, -1, -1});
    d->AddWallsAndWindows();
    d->ExecuteSum();
    EXPECT_EQ(d->Orientation(), d->Surfaces().Items(0)->Direction());
    // The diagonal orientations lie between oNE and oNW in the enumeration.
    EXPECT_GE(d->Orientation(), oNE);
    EXPECT_LE(d->Orientation(), oNW);
}

TEST_F(TGeometricSpaceSumTest, UndergroundSpacesAndLevelZero)
{
    // The expected zone type depends on whether any storeys stand above: zero floors gives
    // tstSplitUnderGround, two give tstUnderGround.
    for (int floors : {0, 2}) {
        Geometry->SetNbOfFloors(floors);
        // An empty boundary makes no walls, so they are added one edge at a time below.
        TXJGeometricSpace* g = Geometry->CreateGeometricSpace(-1, 0, 4, false, true, {}, 0, Rect20x10, {});
        // Walls made as exterior walls become underground walls, and the counts follow.
        for (int edge = 1; edge <= 4; ++edge) {
            // Asked for as exterior, each wall is counted as an underground wall because the space
            // is underground.
            TXJCustomBuildingSurface* w = g->NewWall(estExtWall);
            w->AddVertices(edge, 2);
            w->ExecuteSum();
        }
        g->ExecuteSum();
        EXPECT_EQ(g->TypeOfZone(), floors == 0 ? tstSplitUnderGround : tstUnderGround);
        EXPECT_EQ(g->Surfaces().NbOfItems(estUgWall), 4);
        EXPECT_EQ(g->Surfaces().NbOfItems(estExtWall), 0);
        // 120 m² of underground wall along the 60 m perimeter.
        EXPECT_DOUBLE_EQ(g->UnderGroundWallArea(), 120);
        // The north wall still counts toward the length by direction, but not toward outside wall
        // area.
        EXPECT_DOUBLE_EQ(g->WallLengthDir(oNorth), 20);
        EXPECT_DOUBLE_EQ(g->OutsideWallsArea(oNorth), 0);
    }
}

TEST_F(TGeometricSpaceSumTest, SoilFloorsShareTheWallsBottomEdges)
{
    TXJGeometricSpace* g = Space({-3, -2, -1, -4});
    // Two 10 × 10 halves. Each half's exterior perimeter is 30 m: three of its edges lie under
    // walls, while the shared edge at x = 10 does not.
    const aTXJxyzValues west = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const aTXJxyzValues east = {{10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}};
    TXJCustomBuildingSurface* a = g->NewFloorOrCeiling(estSoilFloor, 0, 4, west);
    TXJCustomBuildingSurface* b = g->NewFloorOrCeiling(estSoilFloor, 0, 4, east);
    g->ExecuteSum();
    EXPECT_DOUBLE_EQ(a->ExternalPerimeter(), 30);
    EXPECT_DOUBLE_EQ(b->ExternalPerimeter(), 30);
}

TEST_F(TGeometricSpaceSumTest, FloorPolygonRebuiltFromTheSurfaces)
{
    // Mode 1: a single floor gives its edges.
    TXJGeometricSpace* g = Geometry->CreateGeometricSpace(0, 0, 0, false, false, {}, 0, {}, {});
    // With no footprint given, the single floor's four points become the space's polygon and area.
    g->NewFloorOrCeiling(estFloor, 0, 4, Rect20x10);
    g->ExecuteSum();
    EXPECT_EQ(g->Vertices().Count(), 4);
    EXPECT_DOUBLE_EQ(g->Vertices().Area(), 200);
    EXPECT_DOUBLE_EQ(g->Area(), 200);

    // Mode 0: the bottom edges of the walls at floor level.
    TXJGeometricSpace* w = Geometry->CreateGeometricSpace(0, 1, 0, false, false, {}, 0, {}, {});
    for (std::size_t i = 0; i < Rect20x10.size(); ++i) {
        const rTXJxyzValues p = Rect20x10[i], q = Rect20x10[(i + 1) % Rect20x10.size()];
        TXJCustomBuildingSurface* wall = w->NewWall(estExtWall);
        // Each wall runs top start, p, q, top end at z = 3, so its bottom edge p → q lies at floor
        // level; the four bottom edges are expected to close into the 200 m² polygon.
        for (const rTXJxyzValues& v : {rTXJxyzValues{p.x, p.y, 3}, p, q, rTXJxyzValues{q.x, q.y, 3}})
            wall->Vertices().AddNew(v);
        wall->ExecuteSum();
    }
    w->ExecuteSum();
    EXPECT_EQ(w->Vertices().Count(), 4);
    EXPECT_DOUBLE_EQ(w->Vertices().Area(), 200);
    // The space height follows from the walls' vertical extent of 3 m.
    EXPECT_DOUBLE_EQ(w->Height(), 3);

    // Nothing to rebuild from: an empty polygon and no area.
    TXJGeometricSpace* empty = Geometry->CreateGeometricSpace(0, 2, 0, false, false, {}, 0, {}, {});
    // With no surfaces at all, the sum leaves an empty polygon and zero area.
    empty->ExecuteSum();
    EXPECT_EQ(empty->Vertices().Count(), 0);
    EXPECT_DOUBLE_EQ(empty->Area(), 0);
}

TEST_F(TGeometricSpaceSumTest, ListTotalsAndDumps)
{
    TXJGeometricSpace* g = Space({-3, -2, -1, -4});
    // The same rectangle stacked at z = 3 on level 1.
    Geometry->CreateGeometricSpace(1, 0, 4, false, false, {0, 0, 3}, 0, Rect20x10, {-3, -2, -1, -4})
        ->AddWallsAndWindows();
    TXJGeometricSpaces& list = Geometry->GeometricSpaces();
    list.ExecuteSum();
    // 2 × 200 m²; volume 2 × 200 × 3 = 1200 m³; length and width stay 20 and 10 because the
    // footprints coincide.
    EXPECT_DOUBLE_EQ(list.Area(), 400);
    EXPECT_DOUBLE_EQ(list.Volume(), 1200);
    EXPECT_DOUBLE_EQ(list.Length(), 20);
    EXPECT_DOUBLE_EQ(list.Width(), 10);

    TXJvarList one;
    g->Vlist(one);
    // The space's polygon keys start at "Vmin", and every space-level key checked below must be
    // dumped before it.
    const int polygon = one.IndexOfKey("Vmin");
    ASSERT_GT(polygon, 0);
    for (const char* k : {"IsNonGeometric", "TypeOfZone", "Suffix", "AreaIP", "OrientationNESW", "SpaceHeight",
                          "DrawPolygonNo", "OutsideWallsArea[N]", "WindowToWallRatio[W]", "OutsideWindowsArea[x]"}) {
        EXPECT_GE(one.IndexOfKey(k), 0) << k;
        EXPECT_LT(one.IndexOfKey(k), polygon) << k;
    }
    // The space has no level attached, so it dumps no level keys.
    EXPECT_EQ(one.IndexOfKey("Level.LevelNo"), -1) << "only with a level";
    EXPECT_EQ(one.GetVarS("Suffix", ""), "-1-1");

    TXJvarList all;
    list.Vlist(all);
    for (const char* k : {"VminAbs", "VmaxAbs", "Delta", "Volume"}) EXPECT_GE(all.IndexOfKey(k), 0) << k;
    TXJvarList again;
    list.Vlist(again);
    EXPECT_EQ(again.Count(), all.Count()) << "dumping changes nothing";
}

// Summing from a space on: the spaces before it keep what their own sum gave, the later ones are summed and
// the totals cover every space, as a sum of the whole list gives them.
TEST_F(TGeometricSpaceSumTest, SumFromASpaceOnCoversTheWholeList)
{
    TXJGeometricSpaces& list = Geometry->GeometricSpaces();
    Space({-3, -2, -1, -4});
    list.ExecuteSum();
    // Taken before more spaces are added, to show that summing from index 1 leaves space 0
    // untouched.
    const double firstArea = list.Items(0)->Area();
    Geometry->CreateGeometricSpace(1, 0, 4, false, false, {0, 0, 3}, 0, Rect20x10, {-3, -2, -1, -4})
        ->AddWallsAndWindows();
    // The third rectangle is offset to y = 12, so the footprints cover y 0 to 22 and the list's
    // width becomes 22.
    Geometry->CreateGeometricSpace(1, 0, 4, false, false, {0, 12, 3}, 0, Rect20x10, {-3, -2, -1, -4})
        ->AddWallsAndWindows();
    // Sums spaces 1 and 2 only, yet the totals must cover all three spaces.
    list.ExecuteSumFrom(1);
    EXPECT_DOUBLE_EQ(list.Items(0)->Area(), firstArea);
    EXPECT_DOUBLE_EQ(list.Items(2)->Area(), 200);
    const double area = list.Area(), volume = list.Volume(), length = list.Length(), width = list.Width();
    // 3 × 200 m².
    EXPECT_DOUBLE_EQ(area, 600);
    list.ExecuteSum();
    EXPECT_DOUBLE_EQ(list.Area(), area);
    EXPECT_DOUBLE_EQ(list.Volume(), volume);
    EXPECT_DOUBLE_EQ(list.Length(), length);
    EXPECT_DOUBLE_EQ(list.Width(), width);
    EXPECT_DOUBLE_EQ(width, 22);
    // Past the end nothing is summed again, yet the totals stand.
    list.ExecuteSumFrom(list.Count());
    EXPECT_DOUBLE_EQ(list.Area(), area);
}

// A building of boxes sums from each new box: the totals are those of a sum of the whole list, bit for bit,
// also after the list lost or reordered spaces between two sums.
TEST_F(TGeometricSpaceSumTest, SumsFromEachNewSpaceEqualASumOfTheWhole)
{
    TXJGeometricSpaces& list = Geometry->GeometricSpaces();
    Geometry->SetWallsHeight(3);
    const auto addBox = [&](int k) {
        // Box k is (7.3 + k) × 4.1 m, shifted by (1.7k, −0.9k, 0.1k). These uneven values make
        // rounding depend on summing order, so totals are compared exactly.
        const aTXJxyzValues box = {{0, 0, 0}, {7.3 + k, 0, 0}, {7.3 + k, 4.1, 0}, {0, 4.1, 0}};
        Geometry->CreateGeometricSpace(0, k, 4, false, false, {1.7 * k, -0.9 * k, 0.1 * k}, 0, box, {-3, -2, -1, -4})
            ->AddWallsAndWindows();
    };
    // Keeps the totals left by partial sums, sums the whole list, and requires bit-for-bit
    // equality of area, volume and the checked bound coordinates.
    const auto expectWhole = [&](const char* when) {
        const double area = list.Area(), volume = list.Volume();
        const rTXJxyzValues lo = list.VminAbs, hi = list.VmaxAbs;
        list.ExecuteSum();
        EXPECT_EQ(list.Area(), area) << when;
        EXPECT_EQ(list.Volume(), volume) << when;
        EXPECT_EQ(list.VminAbs.x, lo.x) << when;
        EXPECT_EQ(list.VminAbs.y, lo.y) << when;
        EXPECT_EQ(list.VmaxAbs.x, hi.x) << when;
        EXPECT_EQ(list.VmaxAbs.z, hi.z) << when;
    };
    for (int k = 0; k < 12; ++k) {
        // The count before adding is the new box's index, so the following sum covers only that
        // box.
        const int laid = list.Count();
        addBox(k);
        list.ExecuteSumFrom(laid);
    }
    expectWhole("boxes added one by one");
    const double twelve = list.Area();

    // The last box deleted: a sum from the end covers what is left, not the totals kept from before.
    list.Delete(list.Count() - 1);
    list.ExecuteSumFrom(list.Count());
    EXPECT_LT(list.Area(), twelve);
    expectWhole("after a delete");
    // The first box deleted and a larger one laid and summed by itself: as many spaces as the last sum
    // covered, yet not the same ones.
    list.ExecuteSumFrom(list.Count());
    list.Delete(0);
    addBox(30);
    list.Items(list.Count() - 1)->ExecuteSum();
    list.ExecuteSumFrom(list.Count());
    expectWhole("after a delete and an append");
    // Exchanged, then one more box summed from itself.
    list.ExecuteSumFrom(list.Count());
    // Swapping spaces 0 and 5 keeps the count but changes the order before the next box is added.
    list.Exchange(0, 5);
    const int laid = list.Count();
    addBox(20);
    list.ExecuteSumFrom(laid);
    expectWhole("after an exchange");
}

TEST_F(TGeometricSpaceSumTest, LocalFramesOfTheSurfaces)
{
    Geometry->SetNbOfFloors(2);
    Geometry->SetWallsHeight(3);
    Geometry->FloorsDim = std::vector<rFloorDimValues>(3, rFloorDimValues{0, 3, 0, 3});
    TXJGeometricSpace* g =
        Geometry->CreateGeometricSpace(1, 0, 4, false, false, {0, 0, 3}, 0, Rect20x10, {-3, -2, -1, -4});
    g->AddWallsAndWindows();
    TXJCustomBuildingSurface* floor = g->NewFloorOrCeiling(estFloor, 0, 4, Rect20x10);
    g->ExecuteSum();
    EXPECT_DOUBLE_EQ(g->Vertices().Origin22.z, 0) << "the floor polygon on its level";

    // Walls face outward: the south wall's frame turns to the south.
    const TXJCustomBuildingSurface* south = g->Surfaces().Items(0);
    // The south wall's local frame faces outward, at azimuth 180°.
    EXPECT_NEAR(south->Vertices().Azimuth22(), 180, 1e-9);
    EXPECT_NEAR(south->Vertices().Origin22.z, 0, 1e-9) << "measured from the level's floor";

    // A floor: laid from its first point, seen from below (mirrored, counter-clockwise).
    const aTXJxyzValues& pts = floor->Vertices().Points22;
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_NEAR(pts[0].x, 0, 1e-9);
    EXPECT_NEAR(pts[0].y, 0, 1e-9);
    // With false, PolygonArea gives the area of a counter-clockwise polygon as positive.
    EXPECT_NEAR(PolygonArea(pts, false), 200, 1e-9) << "counter-clockwise";
    EXPECT_NEAR(floor->Vertices().Origin22.z, 0, 1e-9);
}

// Keeps the base fixture's geometry and adds a hand-made one for the Execute tests.
class TGeometryExecuteTest : public TGeometricSpaceSumTest {
protected:
    std::unique_ptr<THandMadeGeometry> Hand = XJCreate<THandMadeGeometry>();
};

TEST_F(TGeometryExecuteTest, BuildsSumsAndWritesItsFields)
{
    Hand->SetTypeOf(bgtRectangle);
    Hand->SetNbOfFloors(2);
    Hand->SetWallsHeight(3);
    Hand->Execute();
    // Mode22 is 2 when the input gives no mode.
    EXPECT_EQ(Hand->Mode22(), 2) << "a footprint without a given mode";
    EXPECT_DOUBLE_EQ(Hand->MinDepth(), 3);
    ASSERT_EQ(Hand->GeometricSpaces().Count(), 2);
    // The single section is counted under index 1.
    EXPECT_EQ(Hand->NbOfSections[1], 1);
    EXPECT_EQ(Hand->GeometricSpaces().Items(0)->TypeOfZone(), tstWithFloor);
    EXPECT_EQ(Hand->GeometricSpaces().Items(1)->TypeOfZone(), tstWithRoof);
    EXPECT_EQ(Hand->GeometricSpaces().Items(0)->Level(), Hand->Levels().Items(0));
    EXPECT_EQ(Hand->GeometricSpaces().Items(1)->Level(), nullptr) << "no outline numbered 2";
    EXPECT_DOUBLE_EQ(Hand->GeometricSpaces().Area(), 400);

    // A second Execute rebuilds: still two spaces, and ExecuteGeom has now run twice.
    Hand->Execute();
    EXPECT_EQ(Hand->GeometricSpaces().Count(), 2) << "rebuilt, not added to";
    EXPECT_EQ(Hand->Built, 2);

    // The bounds of the plan: the surfaces' extent widened by a tenth.
    EXPECT_DOUBLE_EQ(Hand->GetAxisBound(0), -2);
    EXPECT_DOUBLE_EQ(Hand->GetAxisBound(1), 22);
    EXPECT_DOUBLE_EQ(Hand->GetAxisBound(2), -1);
    EXPECT_DOUBLE_EQ(Hand->GetAxisBound(3), 11);
    EXPECT_DOUBLE_EQ(Hand->GetAxisBound(4), 0);

    // GIP=1 selects inch-pound values, which turns the minimum depth into 3.048 m, and GMODE=5
    // gives an explicit mode.
    Hand->LoadVar([] {
        plat::TStringList sl;
        sl.Add("GIP=1");
        sl.Add("GTYP=RECT");
        sl.Add("GMODE=5");
        return sl;
    }());
    Hand->Execute();
    EXPECT_EQ(Hand->Mode22(), 5) << "a given mode stays";
    EXPECT_NEAR(Hand->MinDepth(), 3.048, 1e-12) << "ten feet";
    // An undefined footprint type gives mode 0.
    Hand->SetTypeOf(bgtUndefined);
    Hand->Execute();
    EXPECT_EQ(Hand->Mode22(), 0);
}

TEST_F(TGeometryExecuteTest, AxisBoundsFallBackOnTheSpaces)
{
    // With no walls added there are no surfaces, so the bounds come from the space's 20 × 10
    // extent widened by the same tenths.
    Hand->CreateGeometricSpace(0, 0, 4, false, false, {}, 0, Rect20x10, {});
    Hand->GeometricSpaces().ExecuteSum();
    EXPECT_DOUBLE_EQ(Hand->GetAxisBound(1), 22) << "no surface yet";
    EXPECT_DOUBLE_EQ(Hand->GetAxisBound(3), 11);
}

TEST_F(TGeometryExecuteTest, DimensionsByFootprintType)
{
    Hand->LoadVar([] {
        plat::TStringList sl;
        // End1=1 and End2=7 are both read back as 9 for the types that use them; the types that do
        // not use a dimension read 0.
        for (const char* l : {"GLEN1=30", "GWID1=20", "GLEN2=9", "GWID2=8", "GEND1=1", "GEND2=7", "GOFS1=2", "GOFS2=3",
                              "GOFS3=4", "GLAY=MAX"})
            sl.Add(l);
        return sl;
    }());
    Hand->ExecuteGeom();
    struct TCase {
        TXJBuildingGeometryType Type;
        double Length2, Width2, End1, End2, OffSet3;
    };
    for (const TCase& c : {TCase{bgtRectangle, 0, 0, 0, 0, 0},
                           {bgtHshape, 0, 8, 9, 9, 4},
                           {bgtYshape, 9, 8, 9, 9, 4},
                           {bgtLshape, 0, 0, 9, 9, 0},
                           {bgtTrapeze, 0, 8, 0, 0, 0},
                           {bgtEplus, 0, 0, 0, 0, 0}}) {
        Hand->SetTypeOf(c.Type);
        EXPECT_DOUBLE_EQ(Hand->GetLength2(), c.Length2) << c.Type;
        EXPECT_DOUBLE_EQ(Hand->GetWidth2(), c.Width2) << c.Type;
        EXPECT_DOUBLE_EQ(Hand->GetEnd1(), c.End1) << c.Type << " never shallower than three zones";
        EXPECT_DOUBLE_EQ(Hand->GetEnd2(), c.End2) << c.Type;
        EXPECT_DOUBLE_EQ(Hand->GetOffSet3(), c.OffSet3) << c.Type;
    }
    Hand->SetTypeOf(bgtEplus);
    // For bgtEplus both dimension 0 and dimension 9 are reported disabled.
    EXPECT_FALSE(Hand->GetDimensionEnabled(0));
    EXPECT_FALSE(Hand->GetDimensionEnabled(9));
}

TEST_F(TGeometryExecuteTest, InputFieldsAndDump)
{
    const TempDir dir{"geom-input"};
    // A minimal template library file, so that ExecuteInput has an input file to write its fields
    // into.
    std::ofstream(dir / "lib.txt") << "[==HEAD.3==]\nEND\n";
    TXJInputFile& input = SimulationGlobals().LoadTemplateLibrary(dir / "lib.txt");
    Hand->SetTypeOf(bgtRectangle);
    Hand->SetWallsHeight(3);
    Hand->Execute();
    Hand->ExecuteInput();
    // Written after Execute: GEOM gives "2" and the level number "0".
    EXPECT_EQ(input.ListVal.Values("GEOM"), "2");
    EXPECT_EQ(input.ListVal.Values("GEOM_TAG"), "GEOM");
    EXPECT_EQ(input.ListVal.Values("GEOM_LVNO"), "0");

    TXJvarList sl;
    Hand->Vlist(sl);
    for (const char* k : {"TypeOf", "NormDepth", "ZoneLayout", "OffSet3", "TypeOfCalc", "BottomAxisMin", "LeftAxisMax",
                          "TotalWindowToWallRatio", "GraphLevel", "VerticesScale", "WallsLength[N]", "WindowsArea[x]",
                          "NbOfSections[1]", "FloorsDim[1].PlenumHeight", "SectionBeginNo[1]"})
        EXPECT_GE(sl.IndexOfKey(k), 0) << k;
    // Index 0 of NbOfSections is dumped only when there is an underground level.
    EXPECT_EQ(sl.IndexOfKey("NbOfSections[0]"), -1) << "no underground level";
    // With no building attached, the calculation type is dumped as "EPLUS".
    EXPECT_EQ(sl.GetVarS("TypeOfCalc", ""), "EPLUS") << "without a building";
    EXPECT_EQ(sl.IndexOfKey("SpaceClicked"), -1);
}

}   // namespace
