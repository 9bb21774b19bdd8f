/*
 * Exercises building surfaces created through hand-made spaces. It covers walls on floor edges
 * with their orientation, azimuth and boundary index, the split of diagonal walls between
 * directions, and windows sized by area within lateral margins. It also covers window frames in
 * the host plane, floors, ceilings and sloping roofs, rectangles placed by ModifVertices, floor
 * and ceiling links across levels and plenums, look-ups, default boundary conditions and
 * variable-list dumps. TSurfacesTest adds spaces to the geometry's own space list, and the
 * geometry's surface list refers to their surfaces without owning them. TStackTest builds on it a
 * two-level stack with optional plenums.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "TXJCustomBuildingGeometry.h"
#include "TXJFenestrationSurface.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"

namespace {

// Degrees-to-radians factor used by the trigonometry in the expectations.
constexpr double Rad = std::numbers::pi / 180;

// A look-up with the section and the surface number swapped does not compile.
template <class L>
concept TakesAnIntegerSection = requires(const L& l)
{
    l.FindItem(estFloor, 1, 2, 3);
};
// The build fails if FindItem ever accepts a plain integer where it takes a section, so every call
// must wrap the section in TXJSectionNo, as Item does below.
static_assert(!TakesAnIntegerSection<TXJBuildingSurfaces>);

// Compares each coordinate to within 1e-9, and tags any failure with what so that checks inside
// loops can tell their points apart.
void ExpectPoint(const rTXJxyzValues& p, double x, double y, double z, const std::string& what = std::string())
{
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
    EXPECT_NEAR(p.z, z, 1e-9) << what;
}

// A geometry of hand-made spaces.
class TSurfacesTest : public ::testing::Test {
protected:
    void SetUp() override { InitSimulationGlobals(); }
    void TearDown() override { InitSimulationGlobals(); }

    // The space is created with the geometry's list as its parent, then handed over to that list.
    // The returned pointer is valid only while the list keeps the space.
    TXJGeometricSpace* NewSpace(int level, int section, bool plenum = false)
    {
        auto g = XJCreate<TXJGeometricSpace>(&Geometry->GeometricSpaces());
        g->SetLevelNo(level);
        g->SetSectionNo(section);
        g->SetIsPlenum(plenum);
        TXJGeometricSpace* result = g.get();
        Geometry->GeometricSpaces().Add(std::move(g));
        return result;
    }

    // A space whose floor polygon is the rectangle (0, 0)-(length, width), with walls of height 3 on its edges.
    TXJGeometricSpace* Box(double length, double width)
    {
        // The floor polygon is summed first, since each wall below is raised from one of its edges
        // by AddVertices(edge, 3).
        TXJGeometricSpace* g = NewSpace(1, 1);
        for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 0}, {length, 0, 0}, {length, width, 0}, {0, width, 0}})
            g->Vertices().AddNew(p);
        g->Vertices().ExecuteSum();
        // Edges are numbered from 1, so the walls get RefNo 1 to 4 in edge order: south, east,
        // north and west for this counterclockwise rectangle.
        for (int edge = 1; edge <= 4; ++edge) {
            TXJCustomBuildingSurface* w = g->NewWall(estExtWall);
            w->AddVertices(edge, 3);
            w->ExecuteSum();
        }
        return g;
    }

    std::unique_ptr<TXJCustomBuildingGeometry> Geometry = XJCreate<TXJCustomBuildingGeometry>();
};

TEST_F(TSurfacesTest, WallsOnTheEdgesOfAFloor)
{
    struct TCase {
        TXJOrientation Direction;
        double Azimuth, Length, Area;
        int Index;
        rTXJxyzValues Top;   // first vertex: the top of the edge's start
    };
    // A wall's azimuth is the bearing along its edge: the south wall runs toward +x at 90, and the
    // west wall runs back toward -y at 180. Each wall's first vertex is the top of its edge's
    // start.
    const TCase cases[] = {
        {oSouth, 90, 10, 30, -3, {0, 0, 3}},
        {oEast, 0, 6, 18, -2, {10, 0, 3}},
        {oNorth, -90, 10, 30, -1, {10, 6, 3}},
        {oWest, 180, 6, 18, -4, {0, 6, 3}},
    };
    TXJGeometricSpace* g = Box(10, 6);
    ASSERT_EQ(g->Surfaces().Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const TCase& c = cases[i];
        const TXJCustomBuildingSurface* w = g->Surfaces().Items(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(w->RefNo(), i + 1);
        EXPECT_EQ(w->Direction(), c.Direction);
        EXPECT_EQ(w->DirectionNESW(), c.Direction);
        EXPECT_DOUBLE_EQ(w->Azimuth(), c.Azimuth);
        EXPECT_DOUBLE_EQ(w->Length(), c.Length);
        EXPECT_DOUBLE_EQ(w->Height(), 3);
        EXPECT_DOUBLE_EQ(w->Tilt(), 90);
        EXPECT_DOUBLE_EQ(w->Area(), c.Area);
        EXPECT_EQ(w->OutsideBoundaryIndex(), c.Index);
        EXPECT_EQ(w->VertexNoOrigin(), 1) << "the bottom edge";
        // The whole wall counts toward its own direction.
        EXPECT_DOUBLE_EQ(w->RatioDir()[c.Direction], 1);
        EXPECT_DOUBLE_EQ(w->LengthDir(c.Direction), c.Length);
        EXPECT_DOUBLE_EQ(w->LengthDir(9), c.Length);
        EXPECT_DOUBLE_EQ(w->LengthDir(0), 0);
        ExpectPoint(w->Vertices().Items(0)->Pt.Start, c.Top.x, c.Top.y, c.Top.z);
    }
    EXPECT_EQ(g->Surfaces().NbOfItems(estExtWall), 4);
    EXPECT_EQ(Geometry->Surfaces().Count(), 4) << "the geometry refers to every surface";
    EXPECT_FALSE(Geometry->Surfaces().OwnsObjects());
    EXPECT_EQ(g->GetNbOfWalls(), 4);

    // Edge numbers outside 1 to 4 add no vertices, yet the wall still takes its place in the
    // numbering.
    TXJCustomBuildingSurface* outOfRange = g->NewWall(estIntWall);
    outOfRange->AddVertices(5, 3);
    outOfRange->AddVertices(0, 3);
    EXPECT_EQ(outOfRange->Vertices().Count(), 0);
    EXPECT_EQ(outOfRange->RefNo(), 5) << "numbered among all walls";
    // NewWall numbers a wall among all of the space's walls, so after four exterior walls it gets
    // 5. NewBuildingSurface numbers only among surfaces of the same type.
    EXPECT_EQ(g->NewBuildingSurface(estIntWall)->RefNo(), 2) << "numbered among its type";
    // A surface kind of sstUndefined creates nothing.
    EXPECT_EQ(g->NewSurface(sstUndefined, estRoof), nullptr);

    Box(4, 4);
    // 10 = the first box's four walls and two interior walls plus the second box's four walls.
    // Deleting the first space takes its six away.
    EXPECT_EQ(Geometry->Surfaces().Count(), 10);
    Geometry->GeometricSpaces().Delete(0);
    EXPECT_EQ(Geometry->Surfaces().Count(), 4) << "a freed space's surfaces leave the geometry's list";
}

TEST_F(TSurfacesTest, DiagonalWallsShareTheirOrientations)
{
    struct TCase {
        double Bearing;
        TXJOrientation Direction, Cardinal;
    };
    // Bearings go from +y toward +x. Each wall falls in one diagonal quadrant, and DirectionNESW
    // picks the nearer cardinal direction; at an exact 45-degree tie, NE resolves to north and SW
    // to south.
    const TCase cases[] = {
        {-30, oNE, oEast},  {-60, oNE, oNorth}, {-45, oNE, oNorth}, {30, oSE, oEast},    {60, oSE, oSouth},
        {135, oSW, oSouth}, {150, oSW, oWest},  {-150, oNW, oWest}, {-120, oNW, oNorth},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bearing);
        auto w = XJCreate<TXJCustomBuildingSurface>();
        w->SetTypeOfSurface(estExtWall);
        // Ties are laid exactly: the sine and cosine of 45 degrees differ in their last bit.
        const bool tie = std::fmod(std::fabs(c.Bearing), 90) == 45;
        // At a tie both components are exactly ±5, so neither side can win on a rounding bit.
        const double dx = tie ? std::copysign(5, std::sin(c.Bearing * Rad)) : 10 * std::sin(c.Bearing * Rad);
        const double dy = tie ? std::copysign(5, std::cos(c.Bearing * Rad)) : 10 * std::cos(c.Bearing * Rad);
        for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 3}, {0, 0, 0}, {dx, dy, 0}, {dx, dy, 3}})
            w->Vertices().AddNew(p);
        w->ExecuteSum();
        EXPECT_EQ(w->Direction(), c.Direction);
        EXPECT_EQ(w->DirectionNESW(), c.Cardinal);
        const double ux = std::fabs(std::sin(c.Bearing * Rad)), uy = std::fabs(std::cos(c.Bearing * Rad));
        const int north = c.Direction == oNE || c.Direction == oNW ? oNorth : oSouth;
        const int east = c.Direction == oNE || c.Direction == oSE ? oEast : oWest;
        // The north or south share is the edge's x-extent over the sum of both extents, since an
        // edge running along x faces north or south. At -30, ux = 0.5 and uy ≈ 0.866, so 0.366
        // goes to north and 0.634 to east.
        EXPECT_NEAR(w->RatioDir()[north], ux / (ux + uy), 1e-12);
        EXPECT_NEAR(w->RatioDir()[east], uy / (ux + uy), 1e-12);
        EXPECT_NEAR(w->LengthDir(9), std::hypot(dx, dy), 1e-9);
        EXPECT_NEAR(w->Azimuth(), c.Bearing, 1e-9);
        // For these diagonal walls, the boundary index is the orientation's value negated.
        EXPECT_EQ(w->OutsideBoundaryIndex(), -static_cast<int>(c.Direction));
    }
}

TEST_F(TSurfacesTest, WindowsByArea)
{
    // Walls 3 m high; the margins are lateral, so the area asked is the area placed while it fits the wall.
    struct TCase {
        double Length, Asked, Margin, Height, Area;
    };
    // A 10 m wall with 0.5 m margins holds at most 9 × 3 = 27 m², so asking 28 switches to 0.01 m
    // margins: 9.98 wide and 28 / 9.98 high. 30 m² exceeds 9.98 × 3 = 29.94, so the window takes
    // the full 3 m height. On a 30 m wall, 29 × 3 = 87 still holds 85.5 with the wide margins.
    const TCase cases[] = {
        {10, 10, 0.5, 10.0 / 9, 10},
        {10, 24, 0.5, 24.0 / 9, 24},
        {10, 27, 0.5, 3, 27},   // the largest area of the wide margin fills the wall's height
        {10, 28, 0.01, 28 / 9.98, 28},
        {10, 30, 0.01, 3, 9.98 * 3},   // more than the wall holds: as high as the wall
        {30, 63, 0.5, 63.0 / 29, 63},   // 70 % of the wall
        {30, 72, 0.5, 72.0 / 29, 72},   // 80 %
        {30, 85.5, 0.5, 85.5 / 29, 85.5},   // 95 %
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Length << " m, " << c.Asked << " m2");
        TXJGeometricSpace* g = Box(c.Length, 6);
        TXJCustomBuildingSurface* host = g->Surfaces().Items(0);
        TXJFenestrationSurface* wd = host->NewWindow(c.Asked);
        ASSERT_NE(wd, nullptr);
        EXPECT_EQ(wd->TypeOfSurface(), estWindow);
        EXPECT_EQ(wd->TypeOf(), sstFenestration);
        EXPECT_EQ(wd->Wall(), host);
        // The first window on its host is number 1.
        EXPECT_EQ(wd->RefNo(), 1);
        EXPECT_TRUE(wd->IsVertical());
        EXPECT_NEAR(wd->Length(), c.Length - 2 * c.Margin, 1e-9);
        EXPECT_NEAR(wd->Height(), c.Height, 1e-9);
        EXPECT_NEAR(wd->Area(), c.Area, 1e-9);
        EXPECT_NEAR(wd->Vertices().Vmin.x, c.Margin, 1e-9);
        // The height is the area divided by the width between the margins, and the window is
        // centred in the 3 m wall.
        EXPECT_NEAR(wd->Vertices().Vmin.z, (3 - c.Height) / 2, 1e-9) << "centred";
        EXPECT_EQ(wd->Direction(), oSouth);
        EXPECT_EQ(host->Windows().Count(), 1);
        // The host only lists its windows; the window itself joins the space's surfaces after the
        // four walls.
        EXPECT_FALSE(host->Windows().OwnsObjects());
        EXPECT_EQ(g->Surfaces().Items(4), wd) << "the space owns the window";
        EXPECT_EQ(g->Surfaces().NbOfItems(estWindow), 1);
    }
    TXJGeometricSpace* narrow = Box(0.02, 6);
    // 0.02 m leaves no width between two 0.01 m margins. An area of 0 gives no window even on the
    // 6 m east wall.
    EXPECT_EQ(narrow->Surfaces().Items(0)->NewWindow(0.01), nullptr) << "no room for the margins";
    EXPECT_EQ(narrow->Surfaces().Items(1)->NewWindow(0), nullptr);
    EXPECT_EQ(narrow->Surfaces().NbOfItems(estWindow), 0);
    auto alone = XJCreate<TXJCustomBuildingSurface>();
    EXPECT_EQ(alone->NewWindow(estDoor), nullptr) << "no space to own it";
}

TEST_F(TSurfacesTest, WindowFrameInItsHostPlane)
{
    TXJGeometricSpace* g = Box(10, 6);
    TXJFenestrationSurface* south = g->Surfaces().Items(0)->NewWindow(10.0);
    TXJFenestrationSurface* north = g->Surfaces().Items(2)->NewWindow(10.0);
    // A 10 m² window on a 10 m wall is 9 wide and 10/9 high, centred in the wall: low ≈ 0.944 and
    // high ≈ 2.056.
    const double low = (3 - 10.0 / 9) / 2, high = low + 10.0 / 9;
    for (TXJFenestrationSurface* wd : {south, north}) {
        // ExecuteSum22 maps the window into its host's plane, with x along the wall, y upward and
        // z at 0. The corners are listed top-left, bottom-left, bottom-right, top-right, and the
        // origin is the bottom-left one.
        wd->ExecuteSum22();
        const aTXJxyzValues& p = wd->Vertices().Points22;
        ASSERT_EQ(p.size(), 4u);
        ExpectPoint(p[0], 0.5, high, 0, "top left");
        ExpectPoint(p[1], 0.5, low, 0, "bottom left");
        ExpectPoint(p[2], 9.5, low, 0, "bottom right");
        ExpectPoint(p[3], 9.5, high, 0, "top right");
        ExpectPoint(wd->Vertices().Origin22, 0.5, low, 0);
    }
    // The north wall runs from (10, 6) to (0, 6), so the left edge of the window in its own plane
    // lies at x = 9.5 in the world.
    ExpectPoint(north->Vertices().Items(0)->Pt.Start, 9.5, 6, high);
}

TEST_F(TSurfacesTest, HorizontalSurfaces)
{
    TXJGeometricSpace* g = Box(10, 6);
    const aTXJxyzValues corners = {{0, 0, 0}, {10, 0, 0}, {10, 6, 0}, {0, 6, 0}};
    TXJCustomBuildingSurface* floor = g->NewFloorOrCeiling(estFloor, 0, 4, corners);
    TXJCustomBuildingSurface* roof = g->NewFloorOrCeiling(estRoof, 3, 4, corners);
    // Asking for 9 points from a list of 4 stops at 4.
    TXJCustomBuildingSurface* few = g->NewFloorOrCeiling(estCeiling, 3, 9, corners);
    EXPECT_EQ(few->Vertices().Count(), 4) << "never past the points given";
    // The floor is laid from the last point backwards, so it faces down with a tilt of 180, while
    // the roof faces up with a tilt of 0.
    ExpectPoint(floor->Vertices().Items(0)->Pt.Start, 0, 6, 0, "a floor is laid last point first");
    ExpectPoint(roof->Vertices().Items(1)->Pt.Start, 10, 0, 3);
    EXPECT_DOUBLE_EQ(floor->Tilt(), 180);
    EXPECT_DOUBLE_EQ(roof->Tilt(), 0);
    EXPECT_FALSE(roof->IsSlopingRoof());
    EXPECT_DOUBLE_EQ(roof->Area(), 60);
    EXPECT_DOUBLE_EQ(roof->Length(), 10);
    EXPECT_DOUBLE_EQ(roof->Width(), 6);
    EXPECT_EQ(roof->OutsideBoundaryIndex(), 0);
    EXPECT_EQ(floor->OutsideBoundaryIndex(), 1);
    EXPECT_DOUBLE_EQ(g->GetFloorLevel(), 0);

    // A shed roof rising 2 m over 6 m.
    TXJCustomBuildingSurface* shed = g->NewBuildingSurface(estRoof);
    for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 3}, {10, 0, 3}, {10, 6, 5}, {0, 6, 5}})
        shed->Vertices().AddNew(p);
    // The shed's height is its z span, 5 − 3 = 2.
    shed->ExecuteSum();
    EXPECT_TRUE(shed->IsSlopingRoof());
    EXPECT_DOUBLE_EQ(shed->Height(), 2);
    // ExecuteRoof unfolds the slope into Points22. The high edge lies √(6² + 2²) = √40 ≈ 6.32 from
    // the low edge, and the tilt is atan(2/6) ≈ 18.4 degrees.
    shed->ExecuteRoof();
    EXPECT_NEAR(shed->Tilt(), std::atan(2.0 / 6) / Rad, 1e-9);
    const aTXJxyzValues& unfolded = shed->Vertices().Points22;
    ExpectPoint(unfolded[2], 10, std::sqrt(40.0), 5, "at its distance along the slope");
    ExpectPoint(unfolded[3], 0, std::sqrt(40.0), 5);
    ExpectPoint(unfolded[1], 10, 0, 3);

    // HaveSlopingRoof and HaveRoofWithWindows are set by ExecuteSum, so the window added to the
    // flat roof shows only after the next sum.
    g->Surfaces().ExecuteSum();
    EXPECT_TRUE(g->Surfaces().HaveSlopingRoof());
    EXPECT_FALSE(g->Surfaces().HaveRoofWithWindows());
    roof->NewWindow(estWindow);
    g->Surfaces().ExecuteSum();
    EXPECT_TRUE(g->Surfaces().HaveRoofWithWindows());
}

TEST_F(TSurfacesTest, FloorAndRoofFromTheSpacePolygon)
{
    TXJGeometricSpace* g = NewSpace(2, 1);
    // FloorsDim is resized so that slot 2 exists, and the heights for level 2 are read from that
    // slot.
    Geometry->FloorsDim.resize(3);
    Geometry->FloorsDim[2].Height = 2.75;
    Geometry->FloorsDim[2].PlenumHeight = 0.5;
    for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}) g->Vertices().AddNew(p);
    g->Vertices().ExecuteSum();
    TXJCustomBuildingSurface* ceiling = g->NewBuildingSurface(estCeiling);
    // AddVertices with no arguments copies the space's polygon. The ceiling is raised by the
    // level's 2.75, and the soil floor stays at 0 but is reversed after its first point, so its
    // second point is (0, 2).
    ceiling->AddVertices();
    TXJCustomBuildingSurface* floor = g->NewBuildingSurface(estSoilFloor);
    floor->AddVertices();
    ExpectPoint(ceiling->Vertices().Items(1)->Pt.Start, 4, 0, 2.75, "raised by the floor height");
    ExpectPoint(floor->Vertices().Items(1)->Pt.Start, 0, 2, 0, "reversed after the first");
    g->SetIsPlenum(true);
    EXPECT_DOUBLE_EQ(g->GetFloorHeight(), 0.5) << "a plenum takes the plenum height";
    g->SetLevelNo(7);
    EXPECT_DOUBLE_EQ(g->GetFloorHeight(), 0) << "off the table";
}

TEST_F(TSurfacesTest, RectangleAndModifVertices)
{
    struct TCase {
        TXJEnveloppeSurfaceType Type;
        double Tilt;
        std::vector<rTXJxyzValues> Expected;
    };
    const double c30 = std::cos(30 * Rad), s30 = std::sin(30 * Rad);
    const TCase cases[] = {
        {estRoof, 0, {{5, 5, 0}, {5, 3, 0}, {6, 3, 0}, {6, 5, 0}}},
        {estSoilFloor, 0, {{5, 5, 0}, {4, 5, 0}, {4, 3, 0}, {5, 3, 0}}},
        {estRoof, 30, {{5, 5, 0}, {5, 3, 0}, {5 + c30, 3, s30}, {5 + c30, 5, s30}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        auto s = XJCreate<TXJCustomBuildingSurface>();
        s->SetTypeOfSurface(c.Type);
        // AddVertices(origin, 2, 1, 0) makes a flat 2 × 1 rectangle. ModifVertices places it at
        // (5, 5, 0) with azimuth 270: the 2 m side runs toward -y to (5, 3) and the 1 m side
        // toward +x. A soil floor takes its width toward -x instead. A tilt of 30 lifts the 1 m
        // side to cos 30 across and sin 30 up.
        s->AddVertices(rTXJxyzValues{0, 0, 0}, 2, 1, 0);
        s->ModifVertices({5, 5, 0}, 270, c.Tilt);
        ASSERT_EQ(s->Vertices().Count(), 4);
        for (int i = 0; i < 4; ++i) {
            const rTXJxyzValues& e = c.Expected[static_cast<std::size_t>(i)];
            ExpectPoint(s->Vertices().Items(i)->Pt.Start, e.x, e.y, e.z, std::to_string(i));
        }
    }
    auto tilted = XJCreate<TXJCustomBuildingSurface>();
    // A tilt of 90 stands the width up, so the third corner rises 2 in z instead of moving along
    // y.
    tilted->AddVertices(rTXJxyzValues{1, 0, 0}, 2, 2, 90);
    ExpectPoint(tilted->Vertices().Items(2)->Pt.Start, 3, 0, 2, "stood up about x");
}

// Two levels of two zones each, with or without one plenum section per level. Each zone has one floor and one
// ceiling; a plenum has one floor and one ceiling per zone.
class TStackTest : public TSurfacesTest {
protected:
    // Every level uses the same heights (floors at 0, ceilings at 3, plenum from 3 to 3.6), so
    // heights alone cannot tell the levels apart. Each plenum gets as many floors and ceilings as
    // its level has zones.
    void Build(bool plenum, bool bottom)
    {
        Geometry->SetPlenumHeight(plenum ? 0.6 : 0);
        Geometry->SetHaveBottomPlenum(bottom);
        const aTXJxyzValues square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        for (int level = 1; level <= 2; ++level) {
            for (int section = 1; section <= 2; ++section) {
                TXJGeometricSpace* g = NewSpace(level, section);
                g->NewFloorOrCeiling(estFloor, 0, 4, square);
                g->NewFloorOrCeiling(estCeiling, 3, 4, square);
            }
            if (!plenum) continue;
            TXJGeometricSpace* p = NewSpace(level, 0, true);
            for (int k = 0; k < 2; ++k) p->NewFloorOrCeiling(estFloor, 3, 4, square);
            for (int k = 0; k < 2; ++k) p->NewFloorOrCeiling(estCeiling, 3.6, 4, square);
        }
    }
    // FindItem takes its section only as a TXJSectionNo, as the static_assert above enforces.
    TXJCustomBuildingSurface* Item(TXJEnveloppeSurfaceType t, int level, int section, int refNo) const
    {
        return Geometry->Surfaces().FindItem(t, level, TXJSectionNo(section), refNo);
    }
};

TEST_F(TStackTest, FloorsAndCeilingsFindTheirOtherSide)
{
    struct TLink {
        TXJEnveloppeSurfaceType Type;
        int Level, Section, RefNo;
        int OtherLevel, OtherSection, OtherRefNo;   // level 0: none
    };
    struct TCase {
        bool Plenum, Bottom;
        std::vector<TLink> Links;
    };
    // Without a plenum, zone ceilings link straight up to the next level's floors. A plenum on top
    // sits between its own level's ceilings and the next level's floors. A bottom plenum sits
    // between the previous level's ceilings and its own level's floors. In both, plenum surface k
    // pairs with zone k, and the lowest floors and highest ceilings get no link.
    const TCase cases[] = {
        {false,
         false,
         {{estFloor, 1, 1, 1, 0, 0, 0},
          {estFloor, 2, 1, 1, 1, 1, 1},
          {estCeiling, 1, 2, 1, 2, 2, 1},
          {estCeiling, 2, 2, 1, 0, 0, 0}}},
        {false, true, {{estFloor, 2, 2, 1, 1, 2, 1}, {estCeiling, 1, 1, 1, 2, 1, 1}}},
        {true,
         false,
         {{estFloor, 2, 1, 1, 1, 0, 1},
          {estFloor, 1, 0, 2, 1, 2, 1},
          {estCeiling, 1, 2, 1, 1, 0, 2},
          {estCeiling, 1, 0, 1, 2, 1, 1},
          {estCeiling, 2, 0, 2, 0, 0, 0},
          {estFloor, 1, 1, 1, 0, 0, 0}}},
        {true,
         true,
         {{estFloor, 1, 2, 1, 1, 0, 2},
          {estFloor, 2, 0, 1, 1, 1, 1},
          {estCeiling, 1, 1, 1, 2, 0, 1},
          {estCeiling, 1, 0, 2, 1, 2, 1},
          {estFloor, 1, 0, 1, 0, 0, 0},
          {estCeiling, 2, 1, 1, 0, 0, 0}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Plenum ? "plenum" : "no plenum") + (c.Bottom ? ", bottom" : ""));
        // Replacing the geometry frees the previous case's spaces and surfaces, so each case links
        // a fresh stack.
        Geometry = XJCreate<TXJCustomBuildingGeometry>();
        Build(c.Plenum, c.Bottom);
        EXPECT_EQ(Geometry->HavePlenum(), c.Plenum);
        // The bottom flag reads true only when there is a plenum, and without one the links match
        // the plain case.
        EXPECT_EQ(Geometry->HaveBottomPlenum(), c.Plenum && c.Bottom);
        // ExecuteOutsideBoundary links the whole list in one pass. A single surface can also run
        // FindOutsideBoundary on its own, as the next test does.
        Geometry->Surfaces().ExecuteOutsideBoundary();
        for (const TLink& l : c.Links) {
            SCOPED_TRACE(std::to_string(l.Level) + "-" + std::to_string(l.Section) + " " + std::to_string(l.Type) +
                         " #" + std::to_string(l.RefNo));
            const TXJCustomBuildingSurface* s = Item(l.Type, l.Level, l.Section, l.RefNo);
            ASSERT_NE(s, nullptr);
            const TXJEnveloppeSurfaceType other = l.Type == estFloor ? estCeiling : estFloor;
            const TXJCustomBuildingSurface* expected =
                l.OtherLevel == 0 ? nullptr : Item(other, l.OtherLevel, l.OtherSection, l.OtherRefNo);
            if (l.OtherLevel != 0) {
                ASSERT_NE(expected, nullptr);
            }
            EXPECT_EQ(s->OutsideBoundaryObject(), expected);
        }
    }
}

TEST_F(TStackTest, ASecondPairServesASingleZoneUnderAPlenum)
{
    // One zone with two ceilings under a plenum with two floors: the plenum's second floor finds the zone's
    // second ceiling through the second pair of section and number.
    Geometry->SetPlenumHeight(0.6);
    const aTXJxyzValues square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    TXJGeometricSpace* zone = NewSpace(1, 1);
    zone->NewFloorOrCeiling(estCeiling, 3, 4, square);
    TXJCustomBuildingSurface* second = zone->NewFloorOrCeiling(estCeiling, 3, 4, square);
    TXJGeometricSpace* plenum = NewSpace(1, 0, true);
    plenum->NewFloorOrCeiling(estFloor, 3, 4, square);
    TXJCustomBuildingSurface* floor2 = plenum->NewFloorOrCeiling(estFloor, 3, 4, square);
    floor2->FindOutsideBoundary();
    EXPECT_EQ(floor2->OutsideBoundaryObject(), second);
}

TEST_F(TStackTest, InteriorWallsAndKeptLinks)
{
    Build(false, false);
    TXJGeometricSpace* a = NewSpace(1, 1);
    TXJGeometricSpace* b = NewSpace(1, 2);
    TXJGeometricSpace* upper = NewSpace(2, 2);
    TXJCustomBuildingSurface* w = a->NewWall(estIntWall);
    // Index 23 finds b's third interior wall, on a's own level, rather than the third wall of
    // upper, which has the same section on level 2.
    w->SetOutsideBoundaryIndex(23);
    std::vector<TXJCustomBuildingSurface*> bWalls;
    for (int k = 0; k < 3; ++k) {
        // upper's walls are created alongside b's, so both spaces carry the same wall numbers.
        upper->NewWall(estIntWall);
        bWalls.push_back(b->NewWall(estIntWall));
    }
    TXJCustomBuildingSurface* zero = a->NewWall(estIntWall);
    TXJCustomBuildingSurface* kept = a->NewWall(estIntWall);
    kept->SetOutsideBoundaryIndex(21);
    kept->SetOutsideBoundaryObject(w);
    Geometry->Surfaces().ExecuteOutsideBoundary();
    EXPECT_EQ(w->OutsideBoundaryObject(), bWalls[2]);
    EXPECT_EQ(zero->OutsideBoundaryObject(), nullptr) << "no code, no neighbour";
    EXPECT_EQ(kept->OutsideBoundaryObject(), w) << "an existing link is kept";
}

TEST_F(TStackTest, LookUpsCountsAndNames)
{
    Build(true, false);
    TXJBuildingSurfaces& all = Geometry->Surfaces();
    // -1 matches any level or any number. OnlyZero matches section 0, the plenums, and AboveZero
    // matches the zones. With any section, the first ceiling in the list is zone 1's on level 1,
    // which is item 1, right after its floor.
    EXPECT_EQ(all.FindItem(estFloor, 1, TXJSectionNo::OnlyZero(), -1), Item(estFloor, 1, 0, 1));
    EXPECT_EQ(all.FindItem(estFloor, 2, TXJSectionNo::AboveZero(), -1), Item(estFloor, 2, 1, 1));
    EXPECT_EQ(all.FindItem(estCeiling, -1, TXJSectionNo::OnlyZero(), 2), Item(estCeiling, 1, 0, 2));
    EXPECT_EQ(all.FindItem(estCeiling, -1, TXJSectionNo::Any(), -1), all.Items(1));
    // Each zone has only one ceiling, so number 2 outside the plenums finds nothing.
    EXPECT_EQ(all.FindItem(estCeiling, 2, TXJSectionNo::AboveZero(), 2), nullptr);
    EXPECT_EQ(all.FindItem(estRoof, -1, TXJSectionNo::Any(), -1), nullptr);

    std::unique_ptr<TXJBuildingSurfaces> ceilings = all.GetItemsList(estCeiling);
    // 8 = four zone ceilings plus two per plenum on each level. The returned list refers to the
    // same surfaces without owning them.
    EXPECT_EQ(ceilings->Count(), 8);
    EXPECT_FALSE(ceilings->OwnsObjects());
    EXPECT_EQ(ceilings->Geometry(), Geometry.get());
    for (int i = 0; i < ceilings->Count(); ++i) EXPECT_EQ(ceilings->Items(i)->TypeOfSurface(), estCeiling);

    TXJCustomBuildingSurface* named = Item(estCeiling, 2, 1, 1);
    named->SetAltName("Plafond Est");
    // AltName look-up ignores case, and the typed form also requires the surface type to match.
    EXPECT_EQ(all.FindItemByAltName("plafond est"), named);
    EXPECT_EQ(all.FindItemByAltName(estCeiling, "PLAFOND EST"), named);
    EXPECT_EQ(all.FindItemByAltName(estFloor, "Plafond Est"), nullptr);
    EXPECT_FALSE(all.HasAdiabatic(estCeiling));
    // Marking a surface adiabatic also turns its boundary condition to bctAdiabatic.
    named->SetIsAdiabatic(true);
    EXPECT_TRUE(all.HasAdiabatic(estCeiling));
    EXPECT_FALSE(all.HasAdiabatic(estFloor));
    EXPECT_EQ(named->OutsideBoundaryCondition(), bctAdiabatic);

    // Each ExecuteSum recomputes the counts, so summing twice still gives 8 floors, and a retyped
    // floor shows only after the next sum.
    all.ExecuteSum();
    all.ExecuteSum();
    EXPECT_EQ(all.NbOfItems(estFloor), 8) << "recomputed, not added to";
    // Eight unit-square ceilings give an area of 8.
    EXPECT_DOUBLE_EQ(all.AreaOfItems(estCeiling), 8);
    Item(estFloor, 1, 1, 1)->SetTypeOfSurface(estSoilFloor);
    all.ExecuteSum();
    EXPECT_EQ(all.NbOfItems(estFloor), 7);
    EXPECT_EQ(all.NbOfItems(estSoilFloor), 1);
    // Height and VmaxAbs span the whole list, from the floors at 0 up to the plenum ceilings at
    // 3.6.
    EXPECT_DOUBLE_EQ(all.Height(), 3.6);
    ExpectPoint(all.VmaxAbs, 1, 1, 3.6);

    TXJCustomBuildingSurface* s = Item(estFloor, 2, 2, 1);
    // With no linked surface, the boundary name is built from the condition and ends in zone or
    // surf to match it.
    s->SetOutsideBoundaryObjectAltName("Nulle part");
    s->SetOutsideBoundaryCondition(bctZone);
    EXPECT_EQ(s->GetOutsideBoundaryName(), "???zone");
    s->SetOutsideBoundaryCondition(bctSurface);
    EXPECT_EQ(s->GetOutsideBoundaryName(), "???surf");
    // A surface-to-surface boundary gets no sun, while an outdoor one gets wind.
    EXPECT_FALSE(s->GetSunExposure());
    s->SetOutsideBoundaryCondition(bctOutDoors);
    EXPECT_TRUE(s->GetWindExposure());

    auto empty = XJCreate<TXJBuildingSurfaces>(nullptr, true);
    empty->ExecuteSum();
    // An empty list sums to zero extents.
    ExpectPoint(empty->VminAbs, 0, 0, 0);
    ExpectPoint(empty->Delta, 0, 0, 0);
}

TEST_F(TSurfacesTest, BoundaryConditionsAndFloorArea)
{
    // The default condition of each surface type, indexed by the enum's value in declaration
    // order; each default can then be replaced explicitly.
    const TXJBoundaryConditionType expected[] = {bctUndefined,      bctOutDoors,     bctUndefined, bctOutDoors,
                                                 bctFCfactorMethod, bctOthSideCoeff, bctSurface,   bctSurface,
                                                 bctSurface,        bctUndefined,    bctUndefined};
    for (TXJEnveloppeSurfaceType t : plat::EnumValues<TXJEnveloppeSurfaceType>()) {
        auto s = XJCreate<TXJCustomBuildingSurface>();
        s->SetTypeOfSurface(t);
        EXPECT_EQ(s->OutsideBoundaryCondition(), expected[t]) << static_cast<int>(t);
        s->SetOutsideBoundaryCondition(bctGround);
        EXPECT_EQ(s->OutsideBoundaryCondition(), bctGround);
    }
    TXJGeometricSpace* g = Box(10, 6);
    const aTXJxyzValues corners = {{0, 0, 0}, {10, 0, 0}, {10, 6, 0}, {0, 6, 0}};
    // Only a soil floor reports a floor area; an ordinary floor gives 0.
    EXPECT_DOUBLE_EQ(g->NewFloorOrCeiling(estSoilFloor, 0, 4, corners)->FloorArea(), 60);
    EXPECT_DOUBLE_EQ(g->NewFloorOrCeiling(estFloor, 0, 4, corners)->FloorArea(), 0);
}

// Lists the field it was given as its construction name.
class TNamedSurface : public TXJCustomBuildingSurface {
public:
    // Returns the stored name unchanged, so the dump's ConstructionName can be checked against
    // "Mur-1".
    std::string GetConstructionName() const override { return ConstructionName(); }
};

TEST_F(TSurfacesTest, SurfaceAndListDumps)
{
    auto list = XJCreate<TXJBuildingSurfaces>(nullptr, true);
    auto wall = XJCreate<TNamedSurface>();
    wall->SetTypeOf(sstBuilding);
    wall->SetTypeOfSurface(estExtWall);
    wall->SetConstructionName("Mur-1");
    for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 3}, {0, 0, 0}, {10, 0, 0}, {10, 0, 3}})
        wall->Vertices().AddNew(p);
    wall->ExecuteSum();
    list->Add(std::move(wall));
    // The list is summed after taking the surface, so that its own totals exist for the second
    // dump.
    list->ExecuteSum();

    TXJvarList one;
    list->Items(0)->Vlist(one);
    const std::vector<std::string> keys = {"Name",
                                           "RefNo",
                                           "TypeOf",
                                           "TypeOfSurface",
                                           "Length",
                                           "Height",
                                           "Area",
                                           "IsAdiabatic",
                                           "Direction",
                                           "DirectionNESW",
                                           "OutsideBoundaryIndex",
                                           "OutsideBoundaryCondition",
                                           "ViewFactor",
                                           "ConstructionName",
                                           "AltName",
                                           "OutsideBoundaryObjectAltName",
                                           "IsWall",
                                           "IsPerimeterWall",
                                           "IsTop",
                                           "IsBottom",
                                           "IsHorizontal",
                                           "IsVertical",
                                           "IsWindow",
                                           "IsIndoors",
                                           "IsOutdoors",
                                           "LengthFmt",
                                           "AzimuthIs45",
                                           "Delta",
                                           "Ratio",
                                           "Azimuth",
                                           "Azimuth360",
                                           "VertexNo",
                                           "Width",
                                           "VertexNoOrigin",
                                           "Tilt",
                                           "IsRoof",
                                           "OutsideBoundaryName",
                                           "SunExposure",
                                           "WindExposure",
                                           "NextToSpaceName",
                                           "ExternalPerimeter",
                                           "IsSlopingRoof",
                                           "FloorArea",
                                           "LengthDir[x]",
                                           "RatioDir[x]",
                                           "LengthDir[S]",
                                           "RatioDir[W]"};
    // Every scalar key of a surface is written before its polygon, whose data starts at Vmin.
    const int polygonAt = one.IndexOfKey("Vmin");
    ASSERT_GE(polygonAt, 0);
    for (const std::string& k : keys) {
        const int at = one.IndexOfKey(k);
        EXPECT_GE(at, 0) << k;
        EXPECT_LT(at, polygonAt) << k << " before the polygon";
    }
    EXPECT_EQ(one.IndexOfKey("OutsideBoundaryObject"), -1) << "only with a boundary surface";
    // Enum values are written as names: TypeOf as "BuildingSurface", and the exterior wall's
    // default condition as "Outdoors".
    EXPECT_EQ(one.GetVarS("TypeOf", ""), "BuildingSurface");
    EXPECT_EQ(one.GetVarS("OutsideBoundaryCondition", ""), "Outdoors");
    EXPECT_EQ(one.GetVarS("ConstructionName", ""), "Mur-1");
    EXPECT_EQ(one.GetVarF("Area", 0), 30);
    // The wall from (0, 0) to (10, 0) faces south, so its whole 10 m counts under S.
    EXPECT_EQ(one.GetVarF("LengthDir[S]", -1), 10);

    TXJvarList all;
    list->Vlist(all);
    const int total = all.IndexOfKey("VminAbs");
    ASSERT_GT(total, all.IndexOfKey("Name"));
    for (const char* k :
         {"VmaxAbs", "Delta", "Length", "Width", "Height", "NbOfWalls", "NbOfWindows", "HaveRoofWithWindows",
          "HaveSlopingRoof", "NbOfItems[EW]", "AreaOfItems[EW]", "NbOfItems[GD]", "AreaOfItems[x]"})
        EXPECT_GE(all.IndexOfKey(k), 0) << k;
    // Totals are written as text, and the exterior wall area of 30 starts with "30.0".
    EXPECT_EQ(all.GetVarS("AreaOfItems[EW]", "").find("30.0"), 0u);
    EXPECT_EQ(all.GetVarI("NbOfWalls", 0), 1);
}

}   // namespace
