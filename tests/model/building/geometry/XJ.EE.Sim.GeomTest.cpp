/*
 * Checks footprint geometries built from the start-up tables: a shape reads dimensions and layout
 * from a variable list, and Execute draws its levels, zones and surfaces. Shapes() gives each
 * footprint type its keyword, maker and expected zone counts; Vars and Build turn dimensions into
 * a built geometry, and Points, Outline and Zones read it back. CheckInvariants applies the
 * geometric rules to the first storey. InitFootprintTables must run before any build, and a build
 * without the tables throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomThermalSpace.h"
#include "TXJGeometricVertices.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Geom.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.Geometry.h"

namespace {

// The user's dimensions of a footprint, before any clamp.
struct TDims {
    // Lengths L1, W1, L2, W2, ends E1, E2 and offsets O1 to O3, written out as GLEN1 to GOFS3.
    double L1 = 0, W1 = 0, L2 = 0, W2 = 0, E1 = 0, E2 = 0, O1 = 0, O2 = 0, O3 = 0;
};

// One row per footprint type: its enum, its GTYP keyword, a maker for its geometry class and the
// zone counts the checks expect.
struct TShape {
    TXJBuildingGeometryType Type;
    const char* Keyword;
    std::function<std::unique_ptr<TXJCustomBuildingGeometry>()> Make;
    // Zones of the perimeter-and-core, minimum and single layouts (0: the layout is not offered).
    int Max, Minimum, Single;
    // Zones of the other layouts (second tables).
    int Second;
    // Exterior stretches of the outline: the perimeter zones.
    int Stretches;
};

template <class G>
std::function<std::unique_ptr<TXJCustomBuildingGeometry>()> Maker()
{
    // The maker returns a new geometry of class G owned by a unique pointer.
    return [] { return std::unique_ptr<TXJCustomBuildingGeometry>(XJCreate<G>()); };
}

const std::vector<TShape>& Shapes()
{
    // A Second of 0 means the shape offers only MAX, MIN and ONE; otherwise it has second tables,
    // and any layout other than MAX gives that many zones.
    static const std::vector<TShape> shapes = {
        {bgtRectangle, "RECT", Maker<TXJRectangleBuildingGeometry>(), 5, 0, 0, 1, 4},
        {bgtCourtYard, "O-SH", Maker<TXJCourtYardBuildingGeometry>(), 12, 0, 0, 4, 8},
        {bgtHshape, "H-SH", Maker<TXJHshapeBuildingGeometry>(), 15, 3, 1, 0, 12},
        {bgtLshape, "L-SH", Maker<TXJLshapeBuildingGeometry>(), 8, 3, 1, 0, 6},
        {bgtSshape, "S-SH", Maker<TXJSshapeBuildingGeometry>(), 11, 3, 1, 0, 8},
        {bgtTshape, "T-SH", Maker<TXJTshapeBuildingGeometry>(), 10, 2, 1, 0, 8},
        {bgtUshape, "U-SH", Maker<TXJUshapeBuildingGeometry>(), 11, 3, 1, 0, 8},
        {bgtWshape, "W-SH", Maker<TXJWshapeBuildingGeometry>(), 11, 3, 1, 0, 8},
        {bgtYshape, "Y-SH", Maker<TXJYshapeBuildingGeometry>(), 16, 4, 1, 0, 12},
        {bgtPlusShape, "+SH", Maker<TXJPlusShapeBuildingGeometry>(), 17, 5, 1, 0, 12},
        {bgtCutRect, "C-RECT", Maker<TXJCutRectangleBuildingGeometry>(), 6, 0, 0, 1, 5},
        {bgtTrapeze, "TRAPEZ", Maker<TXJTrapezeBuildingGeometry>(), 5, 0, 0, 1, 4},
    };
    return shapes;
}

const TShape& Shape(TXJBuildingGeometryType t)
{
    for (const TShape& s : Shapes())
        if (s.Type == t) return s;
    // Reached only for a type missing from the table.
    throw std::logic_error("shape");
}

plat::TStringList Vars(const TShape& s, const char* layout, const TDims& d, std::vector<std::string> more = {})
{
    plat::TStringList sl;
    // Values go in as NAME=value through std::to_string, so with six decimals.
    auto num = [&](const char* n, double v) { sl.Add(std::string(n) + "=" + std::to_string(v)); };
    sl.Add(std::string("GTYP=") + s.Keyword);
    sl.Add(std::string("GLAY=") + layout);
    num("GLEN1", d.L1);
    num("GWID1", d.W1);
    num("GLEN2", d.L2);
    num("GWID2", d.W2);
    num("GEND1", d.E1);
    num("GEND2", d.E2);
    num("GOFS1", d.O1);
    num("GOFS2", d.O2);
    num("GOFS3", d.O3);
    // Wall height fixed at 3 m; extra NAME=value pairs follow, such as GNBFL=2 for two floors.
    sl.Add("GWALH=3");
    for (const std::string& m : more) sl.Add(m);
    return sl;
}

std::unique_ptr<TXJCustomBuildingGeometry> Build(TXJBuildingGeometryType t, const char* layout, const TDims& d,
                                                 std::vector<std::string> more = {})
{
    // The geometry reads its variables, then Execute draws levels, spaces and surfaces from the
    // tables.
    auto g = Shape(t).Make();
    g->LoadVar(Vars(Shape(t), layout, d, std::move(more)));
    g->Execute();
    return g;
}

// A space's points in footprint coordinates (no azimuth here).
aTXJxyzValues Points(const TXJGeometricSpace& g)
{
    // Vertex starts are relative to the vertex list's origin, so the origin is added back; z is
    // set to 0.
    aTXJxyzValues p;
    for (int k = 0; k < g.Vertices().Count(); ++k) {
        const rTXJxyzValues& s = g.Vertices().Items(k)->Pt.Start;
        p.push_back({s.x + g.Vertices().Origin.x, s.y + g.Vertices().Origin.y, 0});
    }
    return p;
}

aTXJxyzValues Outline(const TXJCustomBuildingGeometry& g)
{
    aTXJxyzValues p;
    // The outline is read from the first level's points.
    const TXJGeometricLevel* l = g.Levels().Items(0);
    for (int k = 0; k < l->Count(); ++k) p.push_back(l->Items(k)->Pt.Start);
    return p;
}

std::vector<const TXJGeometricSpace*> Zones(const TXJCustomBuildingGeometry& g, int level)
{
    std::vector<const TXJGeometricSpace*> z;
    for (int i = 0; i < g.GeometricSpaces().Count(); ++i) {
        const TXJGeometricSpace* s = g.GeometricSpaces().Items(i);
        // Plenums are skipped, so only zones of that level count.
        if (!s->IsPlenum() && s->LevelNo() == level) z.push_back(s);
    }
    return z;
}

bool Near(const rTXJxyzValues& a, const rTXJxyzValues& b)
{
    // Compares x and y only, within 1e-6.
    return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6;
}

// The table invariants on the zones of the first storey: the outline encloses the footprint's area, the zones
// tile it counter-clockwise, shared edges pair up reversed, exterior edges face as labelled, and in the
// perimeter-and-core layout each perimeter zone has one exterior edge and the core none.
void CheckInvariants(const TXJCustomBuildingGeometry& g, int expectedZones, int stretches, const std::string& what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(g.Levels().Count(), 1);
    const double area = g.GetArea();
    EXPECT_NEAR(PolygonArea(Outline(g), false), area, 1e-6);
    const std::vector<const TXJGeometricSpace*> zones = Zones(g, 1);
    // Zones the shape drops count as missing; more zones than expected fails at once.
    const int missing = expectedZones - static_cast<int>(zones.size());
    ASSERT_GE(missing, 0);
    std::map<int, const TXJGeometricSpace*> bySection;
    double sum = 0;
    int perimeter = 0;
    for (const TXJGeometricSpace* z : zones) {
        bySection[z->SectionNo()] = z;
        const aTXJxyzValues p = Points(*z);
        // A positive signed area means the points run counter-clockwise.
        EXPECT_GT(PolygonArea(p, false), 0) << "zone " << z->SectionNo() << " counter-clockwise";
        sum += PolygonArea(p, false);
    }
    // A zone below 1 m² is left out.
    EXPECT_NEAR(sum, area, 1e-6 + missing * 1.0);
    for (const TXJGeometricSpace* z : zones) {
        const aTXJxyzValues p = Points(*z);
        const int n = static_cast<int>(p.size());
        ASSERT_EQ(static_cast<int>(z->Boundary.size()), n);
        int exterior = 0;
        for (int k = 0; k < n; ++k) {
            const rTXJxyzValues& a = p[static_cast<std::size_t>(k)];
            const rTXJxyzValues& b = p[static_cast<std::size_t>((k + 1) % n)];
            const double dx = b.x - a.x, dy = b.y - a.y;
            // Negative codes are exterior: -1 to -4 north, east, south and west, any other
            // negative oblique; a positive code is 10 × neighbour section + neighbour edge number,
            // so edge numbers can only go from 1 to 9.
            const int code = z->Boundary[static_cast<std::size_t>(k)];
            const std::string edge = "zone " + std::to_string(z->SectionNo()) + " edge " + std::to_string(k + 1);
            if (code < 0) {
                ++exterior;
                const double len = std::hypot(dx, dy);
                // A zero-length exterior edge counts but has no direction to check.
                if (len < 1e-9) continue;
                switch (code) {
                // Counter-clockwise, a north edge runs towards -x, east towards +y, south towards
                // +x and west towards -y.
                case -1: EXPECT_TRUE(std::fabs(dy) < 1e-6 && dx < 0) << edge << " north"; break;
                case -2: EXPECT_TRUE(std::fabs(dx) < 1e-6 && dy > 0) << edge << " east"; break;
                case -3: EXPECT_TRUE(std::fabs(dy) < 1e-6 && dx > 0) << edge << " south"; break;
                case -4: EXPECT_TRUE(std::fabs(dx) < 1e-6 && dy < 0) << edge << " west"; break;
                default: EXPECT_TRUE(std::fabs(dx) > 1e-6 && std::fabs(dy) > 1e-6) << edge << " oblique"; break;
                }
                continue;
            }
            // Code 23, for instance, names edge 3 of section 2; that edge must carry 10 × this
            // section + this edge number back and run from b to a.
            const auto other = bySection.find(code / 10);
            if (other == bySection.end()) {
                // A neighbour may be absent only when a zone was left out.
                EXPECT_GT(missing, 0) << edge << " names a zone that does not exist";
                continue;
            }
            const aTXJxyzValues q = Points(*other->second);
            const int e = code % 10 - 1;
            ASSERT_LT(e, static_cast<int>(q.size())) << edge;
            EXPECT_EQ(other->second->Boundary[static_cast<std::size_t>(e)], 10 * z->SectionNo() + k + 1) << edge;
            EXPECT_TRUE(Near(q[static_cast<std::size_t>(e)], b) &&
                        Near(q[static_cast<std::size_t>((e + 1) % q.size())], a))
                << edge << " is not covered reversed by zone " << code / 10;
        }
        // In the perimeter-and-core layout no zone has more than one exterior edge, and with no
        // zone missing their total equals the shape's stretches.
        if (g.IsMax()) {
            EXPECT_LE(exterior, 1) << "zone " << z->SectionNo();
            perimeter += exterior;
        }
    }
    if (g.IsMax() && missing == 0) {
        EXPECT_EQ(perimeter, stretches);
    }
}

class TFootprintTest : public ::testing::Test {
protected:
    // The footprint tables are set up for each test and freed after it.
    void SetUp() override
    {
        InitSimulationGlobals();
        InitFootprintTables();
    }
    void TearDown() override
    {
        FreeFootprintTables();
        InitSimulationGlobals();
    }
};

TEST_F(TFootprintTest, EveryFootprintKeepsItsTablesInvariantsInEveryLayout)
{
    const std::vector<TDims> fixed = {
        {},   // all clamped up from zero
        {60, 50, 20, 14, 12, 10, 8, 6, 4},   // ordinary
        {60, 40, 0, 0, 12, 10, 0, 0, 0},   // the L of the examples
        {60, 50, 0, 20, 12, 57, 10, 5, 10},   // the Y whose arms overlapped
        {40, 30, 50, 10, 10, 12, 0, 0, 0},   // court longer than the building
        {300, 12, 250, 4, 100, 80, 2, 2, 1},   // long and thin
        {12, 300, 4, 250, 100, 80, 50, 40, 30},   // tall and thin
        {1000, 1000, 999, 999, 999, 999, 999, 999, 999},   // every end at its bound
    };
    // A fixed seed makes the 25 random sets, each dimension between 0 and 120, the same in every
    // run.
    std::mt19937 random(4711);
    std::uniform_real_distribution<double> length(0, 120);
    std::vector<TDims> sets = fixed;
    for (int i = 0; i < 25; ++i) {
        TDims d;
        for (double* v : {&d.L1, &d.W1, &d.L2, &d.W2, &d.E1, &d.E2, &d.O1, &d.O2, &d.O3}) *v = length(random);
        sets.push_back(d);
    }
    for (const TShape& s : Shapes()) {
        struct TLayout {
            const char* Keyword;
            int Zones;
        };
        std::vector<TLayout> layouts;
        // Shapes with second tables take MAX, then MIN, ONE and an unknown keyword, all with
        // Second zones; the others take their own three counts.
        if (s.Second) {
            layouts = {{"MAX", s.Max}, {"MIN", s.Second}, {"ONE", s.Second}, {"x", s.Second}};
        } else {
            layouts = {{"MAX", s.Max}, {"MIN", s.Minimum}, {"ONE", s.Single}};
        }
        for (const TLayout& l : layouts)
            for (std::size_t i = 0; i < sets.size(); ++i) {
                auto g = Build(s.Type, l.Keyword, sets[i]);
                CheckInvariants(*g, l.Zones, s.Stretches,
                                std::string(s.Keyword) + " " + l.Keyword + " set " + std::to_string(i));
            }
    }
}

TEST_F(TFootprintTest, TheThreeLayoutFootprintsBuildNothingWithoutALayout)
{
    for (const TShape& s : Shapes()) {
        auto g = Build(s.Type, "x", {60, 50, 20, 14, 12, 10, 8, 6, 4});
        // A shape with second tables still builds its Second zones on one level from an unknown
        // layout; a three-layout shape builds no level and no space.
        EXPECT_EQ(g->Levels().Count(), s.Second ? 1 : 0) << s.Keyword;
        EXPECT_EQ(g->GeometricSpaces().Count(), s.Second ? s.Second : 0) << s.Keyword;
    }
}

TEST_F(TFootprintTest, RectangleOfThirtyByTwentyInPerimeterAndCore)
{
    // Perimeter zones are 3 m deep: south and north are (30 + 24) / 2 × 3 = 81 m², east and west
    // (20 + 14) / 2 × 3 = 51 m², the core 24 × 14 = 336 m², together 600 m² = 30 × 20.
    auto g = Build(bgtRectangle, "MAX", {30, 20});
    const std::vector<const TXJGeometricSpace*> z = Zones(*g, 1);
    ASSERT_EQ(z.size(), 5u);
    const double expected[] = {81, 51, 81, 51, 336};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(z[i]->Area(), expected[i], 1e-9) << i;
    const aTXJxyzValues core = Points(*z[4]);
    EXPECT_NEAR(core[2].x - core[0].x, 24, 1e-9);
    EXPECT_NEAR(core[2].y - core[0].y, 14, 1e-9);
    for (const int code : z[4]->Boundary) EXPECT_GT(code, 0) << "the core touches no exterior wall";
}

TEST_F(TFootprintTest, DimensionsInFeetGiveZonesTenFeetDeep)
{
    // GIP=1 reads the dimensions in feet, so the least depth is 10 ft, 3.048 m up to the rounding
    // shown.
    auto g = Build(bgtRectangle, "MAX", {100, 60}, {"GIP=1"});
    EXPECT_DOUBLE_EQ(g->MinDepth(), 3.0480000000001145);
    const aTXJxyzValues first = Points(*Zones(*g, 1)[0]);
    // The first zone's fourth point is its inner corner, one depth in from both walls.
    EXPECT_NEAR(first[3].y, 3.048, 1e-9);
    EXPECT_NEAR(first[3].x, 3.048, 1e-9);
}

TEST_F(TFootprintTest, UnderGroundLevelAndTwoFloors)
{
    // Two floors, a 2.5 m underground level and a south window ratio of 30: levels 0, 1 and 2 hold
    // five zones each.
    auto g = Build(bgtRectangle, "MAX", {30, 20}, {"GNBFL=2", "GUDGH=2.5", "GWTWS=30"});
    for (int level = 0; level <= 2; ++level) EXPECT_EQ(Zones(*g, level).size(), 5u) << level;
    for (const TXJGeometricSpace* z : Zones(*g, 0)) {
        EXPECT_TRUE(z->IsUnderGround());
        const TXJBuildingSurfaces& s = z->Surfaces();
        EXPECT_EQ(s.NbOfItems(estExtWall), 0);
        int stretches = 0;
        // Each exterior edge of an underground zone becomes one underground wall.
        for (const int code : z->Boundary) stretches += code < 0 ? 1 : 0;
        EXPECT_EQ(s.NbOfItems(estUgWall), stretches);
        EXPECT_EQ(s.NbOfWindows(), 0);
        EXPECT_EQ(s.NbOfItems(estSoilFloor), 1);
        EXPECT_EQ(s.NbOfItems(estFloor), 0);
    }
    // The first zone of level 1 has one exterior wall with its window, a floor and no roof.
    const TXJGeometricSpace* south = Zones(*g, 1)[0];
    EXPECT_EQ(south->Surfaces().NbOfItems(estExtWall), 1);
    EXPECT_EQ(south->Surfaces().NbOfWindows(), 1);
    EXPECT_EQ(south->Surfaces().NbOfItems(estFloor), 1);
    EXPECT_EQ(Zones(*g, 2)[0]->Surfaces().NbOfItems(estRoof), 1);
}

TEST_F(TFootprintTest, PlenumPiecesFollowTheZones)
{
    struct TCase {
        TXJBuildingGeometryType Type;
        TDims Dims;
        int Zones;
        int TopRoofs;   // one over a convex outline, one per zone otherwise
    };
    for (const TCase& c : {TCase{bgtRectangle, {30, 20}, 5, 1}, TCase{bgtLshape, {60, 40, 0, 0, 12, 10}, 8, 8}}) {
        // GPLEH=0.6 adds one plenum per floor, and the upper one carries the roofs.
        auto g = Build(c.Type, "MAX", c.Dims, {"GNBFL=2", "GPLEH=0.6"});
        std::vector<const TXJGeometricSpace*> plenums;
        for (int i = 0; i < g->GeometricSpaces().Count(); ++i)
            if (g->GeometricSpaces().Items(i)->IsPlenum()) plenums.push_back(g->GeometricSpaces().Items(i));
        ASSERT_EQ(plenums.size(), 2u);
        const TXJBuildingSurfaces& low = plenums[0]->Surfaces();
        EXPECT_EQ(low.NbOfItems(estFloor), c.Zones);
        EXPECT_EQ(low.NbOfItems(estCeiling), c.Zones);
        const TXJBuildingSurfaces& top = plenums[1]->Surfaces();
        EXPECT_EQ(top.NbOfItems(estFloor), c.Zones);
        EXPECT_EQ(top.NbOfItems(estRoof), c.TopRoofs);
        EXPECT_EQ(top.NbOfItems(estCeiling), 0);
        // The top plenum spans the whole footprint.
        EXPECT_NEAR(plenums[1]->Area(), g->GetArea(), 1e-6);
        EXPECT_EQ(g->GeometricSpaces().Items(0), plenums[0]) << "per level, the plenum first";
        EXPECT_EQ(plenums[0]->SectionNo(), 0);
    }
}

TEST_F(TFootprintTest, NonConvexSingleZoneIsCutIntoItsSections)
{
    struct TCase {
        TXJBuildingGeometryType Type;
        int Sections;
    };
    for (const TCase& c : {TCase{bgtLshape, 3}, {bgtHshape, 3}, {bgtPlusShape, 5}, {bgtYshape, 4}}) {
        // With ONE, these non-convex shapes make a single zone whose soil floors and roofs are
        // split into sections adding up to the footprint area.
        auto g = Build(c.Type, "ONE", {60, 50, 20, 20, 12, 10, 8, 6, 4});
        const std::vector<const TXJGeometricSpace*> z = Zones(*g, 1);
        ASSERT_EQ(z.size(), 1u);
        EXPECT_FALSE(z[0]->IsConvex());
        EXPECT_EQ(z[0]->Surfaces().NbOfItems(estSoilFloor), c.Sections);
        EXPECT_EQ(z[0]->Surfaces().NbOfItems(estRoof), c.Sections);
        double floors = 0;
        for (int i = 0; i < z[0]->Surfaces().Count(); ++i)
            if (z[0]->Surfaces().Items(i)->TypeOfSurface() == estSoilFloor) floors += z[0]->Surfaces().Items(i)->Area();
        EXPECT_NEAR(floors, g->GetArea(), 1e-6);
    }
}

TEST_F(TFootprintTest, ACollapsedZoneIsLeftOutWithoutError)
{
    auto g = Shape(bgtRectangle).Make();
    g->LoadVar(Vars(Shape(bgtRectangle), "ONE", {30, 20}));
    // The base ExecuteGeom reads the dimensions only; BuildFootprint is then given rows made by
    // hand.
    g->TXJCustomBuildingGeometry::ExecuteGeom();
    const std::vector<TXJCoefRow> origins = {TXJCoefRow{}, TXJCoefRow{}};
    // The second zone is a sliver along the south wall: no area.
    const std::vector<TXJCoefRow> points = {TXJCoefRow{},
                                            TXJCoefRow{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                            TXJCoefRow{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
                                            TXJCoefRow{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
                                            TXJCoefRow{},
                                            TXJCoefRow{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                            TXJCoefRow{}};
    // The first zone has the four corners (0,0), (L1,0), (L1,W1) and (0,W1), with x symbols in
    // columns 0 to 5 and y symbols in 6 to 11; the second takes the last three rows, all on y = 0,
    // each edge labelled south.
    const std::vector<int> counts = {4, 3}, edges = {-3, -2, -1, -4, -3, -3, -3}, outlineEdges = {-3, -2, -1, -4};
    const std::vector<TXJCoefRow> outline(points.begin(), points.begin() + 4);
    g->BuildFootprint(2, 4, 0, counts, {}, edges, outlineEdges, origins, {}, points, outline, {});
    // Only the square zone is kept.
    EXPECT_EQ(g->GeometricSpaces().Count(), 1);
}

TEST_F(TFootprintTest, ClampsKeepTheFootprintDrawable)
{
    struct TCase {
        TXJBuildingGeometryType Type;
        const char* Layout;
        TDims Dims;
        std::function<double(const TXJCustomBuildingGeometry&)> Read;
        double Expected;
        const char* What;
    };
    const auto L1 = [](const TXJCustomBuildingGeometry& g) { return g.GetLength1(); };
    const auto L2 = [](const TXJCustomBuildingGeometry& g) { return g.GetLength2(); };
    const auto W2 = [](const TXJCustomBuildingGeometry& g) { return g.GetWidth2(); };
    const auto E1 = [](const TXJCustomBuildingGeometry& g) { return g.GetEnd1(); };
    const auto E2 = [](const TXJCustomBuildingGeometry& g) { return g.GetEnd2(); };
    const auto O3 = [](const TXJCustomBuildingGeometry& g) { return g.GetOffSet3(); };
    const auto Area = [](const TXJCustomBuildingGeometry& g) { return g.GetArea(); };
    // Each case: footprint, layout, raw dimensions, the value read back after the build and the
    // clamped result.
    const std::vector<TCase> cases = {
        {bgtRectangle, "MAX", {2, 20}, L1, 9, "three depths"},
        {bgtRectangle, "ONE", {2, 20}, L1, 3, "one depth"},
        {bgtCourtYard, "MAX", {40, 30, 50, 10}, L2, 22, "court cut to L1 - 6m"},
        {bgtCourtYard, "x", {40, 30, 50, 10}, L2, 34, "court cut to L1 - 2m"},
        {bgtLshape, "MIN", {60, 40, 0, 0, 50, 10}, E1, 37, "End1 within Width1"},
        {bgtHshape, "MIN", {60, 30, 0, 40, 10, 10, 3, 3, 5}, W2, 30, "Width2 within Width1"},
        {bgtHshape, "MIN", {60, 30, 0, 40, 10, 10, 3, 3, 5}, O3, 0, "no room to lower the right wing"},
        {bgtPlusShape, "MIN", {40, 30, 0, 0, 10, 12}, Area, 660, "plus area"},
        {bgtLshape, "MAX", {60, 40, 0, 0, 12, 10}, Area, 1000, "L area"},
        {bgtYshape, "MAX", {60, 50, 0, 20, 12, 57, 10, 5, 10}, E2, 48, "End2 leaves the left arm its least length"},
        {bgtYshape, "MAX", {60, 50, 0, 20, 12, 57, 10, 5, 10}, L2, 9, "left arm at its least length"},
        {bgtTrapeze, "x", {30, 20, 0, 40}, W2, 17, "Width2 within Width1 - m"},
    };
    for (const TCase& c : cases) {
        auto g = Build(c.Type, c.Layout, c.Dims);
        EXPECT_NEAR(c.Read(*g), c.Expected, 1e-9) << c.What;
    }
}

TEST_F(TFootprintTest, CourtYardOutlineLeavesTheCourtOutAndItsBridgesWithoutWalls)
{
    for (const char* layout : {"MAX", "x"}) {
        // 60 × 50 minus the 20 × 14 court is 3000 − 280 = 2720 m², for the outline and for the
        // plenum alike.
        auto g = Build(bgtCourtYard, layout, {60, 50, 20, 14}, {"GPLEH=0.6"});
        EXPECT_NEAR(g->GetArea(), 2720, 1e-9) << layout;
        EXPECT_NEAR(PolygonArea(Outline(*g), false), 2720, 1e-9) << layout;
        const TXJGeometricSpace* plenum = g->GeometricSpaces().Items(0);
        ASSERT_TRUE(plenum->IsPlenum());
        EXPECT_NEAR(plenum->Area(), 2720, 1e-9) << layout;
        // Four outer walls (eight pieces in the second tables) and four court walls; the bridges get none.
        const int walls = std::string(layout) == "MAX" ? 8 : 12;
        EXPECT_EQ(plenum->Surfaces().NbOfItems(estExtWall), walls) << layout;
        double length = 0;
        for (int i = 0; i < plenum->Surfaces().Count(); ++i)
            if (plenum->Surfaces().Items(i)->TypeOfSurface() == estExtWall)
                length += plenum->Surfaces().Items(i)->Area() / 0.6;
        EXPECT_NEAR(length, 2 * (60 + 50) + 2 * (20 + 14), 1e-6) << layout;
    }
    auto g = Build(bgtCourtYard, "MAX", {60, 50, 20, 14});
    const std::vector<const TXJGeometricSpace*> z = Zones(*g, 1);
    ASSERT_EQ(z.size(), 12u);
    // The zones along the court face it: north, west, south and east.
    EXPECT_EQ(z[8]->Boundary[0], -1);
    EXPECT_EQ(z[9]->Boundary[0], -4);
    EXPECT_EQ(z[10]->Boundary[0], -3);
    EXPECT_EQ(z[11]->Boundary[0], -2);
}

TEST_F(TFootprintTest, CutAndSlopeCountTowardsNorthOrEastByTheirAngle)
{
    struct TCase {
        TXJBuildingGeometryType Type;
        TDims Dims;
        double North, East;
    };
    // Cut and slope lengths; a cut of 20 by 10 m, for instance, is √500 ≈ 22.36 m.
    const double cut1 = std::hypot(20.0, 10.0), cut2 = std::hypot(10.0, 20.0);
    const double slope1 = std::hypot(10.0, 30.0), slope2 = std::hypot(30.0, 10.0);
    const std::vector<TCase> cases = {
        // Angle atan2(L1 - E2, W1 - E1).
        {bgtCutRect, {30, 30, 0, 0, 20, 10}, 10 + cut1, 20},   // atan2(20, 10) ≥ 0.785: north
        {bgtCutRect, {30, 30, 0, 0, 10, 20}, 20, 10 + cut2},   // atan2(10, 20) < 0.785: east
        // Angle atan2(L1, W1 - W2).
        {bgtTrapeze, {30, 40, 0, 30}, slope1, 30},   // atan2(30, 10): north
        {bgtTrapeze, {10, 40, 0, 10}, 0, 10 + slope2},   // atan2(10, 30): east
    };
    for (const TCase& c : cases) {
        auto g = Build(c.Type, "x", c.Dims);
        // GetWallsLength(1) is checked against the north total and GetWallsLength(2) against the
        // east one.
        EXPECT_NEAR(g->GetWallsLength(1), c.North, 1e-9) << c.Type;
        EXPECT_NEAR(g->GetWallsLength(2), c.East, 1e-9) << c.Type;
    }
}

TEST_F(TFootprintTest, TwoBuildsOfATrapezeAreIdentical)
{
    // Width2 30 fits within Width1 40 and stays 30; a second Execute must leave it and the zone
    // areas unchanged.
    auto g = Build(bgtTrapeze, "MAX", {30, 40, 0, 30});
    const double width2 = g->GetWidth2();
    const double area = Zones(*g, 1)[4]->Area();
    g->Execute();
    EXPECT_DOUBLE_EQ(g->GetWidth2(), width2);
    EXPECT_DOUBLE_EQ(Zones(*g, 1)[4]->Area(), area);
    EXPECT_DOUBLE_EQ(width2, 30);
}

TEST_F(TFootprintTest, WithoutTheStartUpCallABuildRaises)
{
    // The tables are freed before the build; TearDown frees them once more.
    FreeFootprintTables();
    auto g = Shape(bgtRectangle).Make();
    g->LoadVar(Vars(Shape(bgtRectangle), "MAX", {30, 20}));
    EXPECT_THROW(g->Execute(), plat::Exception);
}

TEST(TFootprintFormulaTest, PointsBecomeCoefficientRows)
{
    // X and Y symbols by column; the empty names take no part.
    const std::array<std::string_view, 6> X = {"L1", "d", "DH", "L2", "", ""};
    const std::array<std::string_view, 6> Y = {"W1", "d", "DV", "W2", "", ""};
    struct TCase {
        const char* Point;
        TXJCoefRow Row;
    };
    // Rows put x coefficients in columns 0 to 5 and y in 6 to 11: "L1 - 2d, DV" gives 1 and -2 for
    // L1 and d and 1 in column 8 for DV, and W1 - d - W1 cancels to -1 for d.
    const std::vector<TCase> cases = {
        {"0, 0", {}},
        {"L1 - 2d, DV", {1, -2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"DH + L2, -DV", {0, 0, 1, 1, 0, 0, 0, 0, -1, 0, 0, 0}},
        {"2d + DH + L2 - L1, 2d + DV + W2", {-1, 2, 1, 1, 0, 0, 0, 2, 1, 1, 0, 0}},
        {"-d - L2, W1 - d - W1", {0, -1, 0, -1, 0, 0, 0, -1, 0, 0, 0, 0}},
    };
    for (const TCase& c : cases) EXPECT_EQ(FootprintPointRow(c.Point, X, Y), c.Row) << c.Point;
    // DH is an x symbol only; E1 belongs to no column; a length is never a constant; no operator between terms.
    for (const char* bad : {"0, DH", "E1, 0", "L1 + 3, 0", "L1 d, 0", "L1", ", 0", "L1 -, 0"})
        EXPECT_THROW(FootprintPointRow(bad, X, Y), plat::Exception) << bad;
}

TEST_F(TFootprintTest, CutTrapezeAndPlusDumpTheirOwnValues)
{
    struct TCase {
        TXJBuildingGeometryType Type;
        std::vector<const char*> Keys;
    };
    const std::vector<TCase> cases = {{bgtCutRect, {"CutAngle", "Xoffset", "Yoffset"}},
                                      {bgtTrapeze, {"CutAngle", "YoffsetLeft", "YoffsetRight"}},
                                      {bgtPlusShape, {"OffSet11", "OffSet22"}}};
    for (const TCase& c : cases) {
        // Each shape adds its own keys to the dumped list beside TypeOf.
        auto g = Build(c.Type, "MAX", {40, 30, 0, 20, 10, 12});
        TXJvarList sl;
        g->Vlist(sl);
        EXPECT_GE(sl.IndexOfKey("TypeOf"), 0);
        for (const char* k : c.Keys) EXPECT_GE(sl.IndexOfKey(k), 0) << k;
    }
    auto plus = Build(bgtPlusShape, "MAX", {40, 30, 0, 0, 10, 12});
    TXJvarList sl;
    plus->Vlist(sl);
    EXPECT_DOUBLE_EQ(sl.GetVarF("OffSet11", 0), 15);
}

// A building with a 30 × 20 footprint: levels, spaces and surfaces, handed over to its building spaces.
TEST(TFootprintBuildingTest, ABuildingBuildsItsFootprintAndHandsItOver)
{
    // A plain test, so globals and tables are set up and freed by hand around a block whose
    // registrations end before the tables are freed.
    InitSimulationGlobals();
    InitFootprintTables();
    {
        TXJScopedBuildingLinks links;
        TXJScopedModelLinks modelLinks;
        TXJScopedFactory factory;
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        auto building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
        // NewGeometry picks the geometry class from the GTYP keyword, here the rectangle class.
        TXJCustomBuildingGeometry* g = building->NewGeometry(Vars(Shape(bgtRectangle), "MAX", {30, 20}, {"GNBFL=2"}));
        ASSERT_NE(g, nullptr);
        EXPECT_NE(dynamic_cast<TXJRectangleBuildingGeometry*>(g), nullptr);
        // Ten building spaces for two floors of five zones, numbered 1 to 10.
        for (int i = 0; i < 10; ++i) {
            auto bs = XJCreate<TXJCustomBuildingSpace>(building.get());
            TXJCustomBuildingSpace* space = bs.get();
            building->BuildingSpaces().Add(std::move(bs));
            space->SetRefNo(building->BuildingSpaces().Count());
        }
        building->ExecuteGeometry();
        // The hand-over: each geometric space gives its building space its areas (ft²).
        for (int i = 0; i < g->GeometricSpaces().Count(); ++i) {
            // Each geometric space gives the building space at the same index its area in ft²,
            // 10.7639 per m².
            g->GeometricSpaces().Items(i)->SetBuildingSpace(i);
            EXPECT_NEAR(building->BuildingSpaces().Items(i)->GetArea(),
                        g->GeometricSpaces().Items(i)->Area() * 10.763910416708912862, 1e-6)
                << i;
        }
        // One level, yet sections are counted per floor: five on floors 1 and 2, in all 2 × 600 =
        // 1200 m².
        EXPECT_EQ(g->Levels().Count(), 1);
        EXPECT_EQ(g->GeometricSpaces().Count(), 10);
        EXPECT_EQ(g->NbOfSections.at(1), 5);
        EXPECT_EQ(g->NbOfSections.at(2), 5);
        EXPECT_GT(g->Surfaces().Count(), 0);
        EXPECT_NEAR(g->TotalArea(), 1200, 1e-9);
    }
    FreeFootprintTables();
    InitSimulationGlobals();
}

}   // namespace
