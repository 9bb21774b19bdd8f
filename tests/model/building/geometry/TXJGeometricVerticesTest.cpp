/*
 * Checks how edges, polygons and levels turn points into derived geometry: bearing, slope, length,
 * area, centroid, bounds, outlines, look-ups and key=value dumps. Each case fills a
 * TXJVerticesPolygon, TXJGeometricVertices, surface or level with AddNew or AddPoint, runs
 * ExecuteSum or FindPoints, and then reads the results. Simulation globals are reset around every
 * case so that no case sees state left by another. Points are compared per coordinate within 1e-9.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "TXJCustomBuildingGeometry.h"
#include "TXJGeometricVertices.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.utils.h"

namespace {

class TVerticesTest : public ::testing::Test {
protected:
    // Resetting in both SetUp and TearDown means each case starts from fresh globals and also
    // leaves fresh globals behind.
    void SetUp() override { InitSimulationGlobals(); }
    void TearDown() override { InitSimulationGlobals(); }
};

void ExpectPoint(const rTXJxyzValues& p, double x, double y, double z, const std::string& what = std::string())
{
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
    EXPECT_NEAR(p.z, z, 1e-9) << what;
}

void ExpectOutline(const aTXJxyzValues& got, int count, const std::vector<rTXJxyzValues>& expected)
{
    // The count is asserted before any point is compared, so a wrong count stops the check instead
    // of reading past the outline.
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    // The point array may hold more entries than the count; only the first expected.size() entries
    // are compared.
    ASSERT_GE(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ExpectPoint(got[i], expected[i].x, expected[i].y, expected[i].z, "point " + std::to_string(i));
}

// The keys of the dump lines, in order.
std::vector<std::string> Keys(const TXJvarList& sl)
{
    std::vector<std::string> keys;
    for (int i = 0; i < sl.Count(); ++i) {
        const std::string line = sl.Get(i);
        // Lines without '=' are skipped, and the key is the text before the first '='.
        const auto eq = line.find('=');
        if (eq != std::string::npos) keys.push_back(line.substr(0, eq));
    }
    return keys;
}

// Each expected key appears after the previous one.
void ExpectKeysInOrder(const std::vector<std::string>& keys, const std::vector<std::string>& expected)
{
    // The search index only moves forward, so each expected key must appear after the match of the
    // one before it; other keys may sit in between.
    std::size_t at = 0;
    for (const std::string& k : expected) {
        while (at < keys.size() && keys[at] != k) ++at;
        ASSERT_LT(at, keys.size()) << "missing or out of order: " << k;
        // Stepping past the match keeps one dump line from satisfying two expected keys.
        ++at;
    }
}

// Azimuth is taken from +y towards +x, so (2, 0) gives 90 and (-2, 0) gives -90, while Azimuth360
// gives 270 for the latter. Inclinaison is the angle above the horizontal. A zero-length edge
// gives zero for every value, and (3, 0, 4) has length 5.
TEST_F(TVerticesTest, EdgeBearingSlopeAndLength)
{
    struct TCase {
        rTXJxyzValues Delta;
        double Azimuth, Azimuth360, Inclinaison, Module;
    };
    const TCase cases[] = {
        {{0, 2, 0}, 0, 0, 0, 2},      {{2, 0, 0}, 90, 90, 0, 2},
        {{0, -2, 0}, 180, 180, 0, 2}, {{-2, 0, 0}, -90, 270, 0, 2},
        {{0, 0, 3}, 0, 0, 90, 3},     {{0, 0, -3}, 0, 0, -90, 3},
        {{0, 0, 0}, 0, 0, 0, 0},      {{3, 0, 4}, 90, 90, std::atan2(4.0, 3.0) * 180 / std::numbers::pi, 5},
    };
    TXJVerticesPolygon edges;
    for (const TCase& c : cases) {
        // Every edge starts at (1, 1, 1), so Middle must include the start point and not be just
        // half the delta.
        const TXJGeometricVertice* v = edges.AddNew({1, 1, 1}, {1 + c.Delta.x, 1 + c.Delta.y, 1 + c.Delta.z});
        const std::string what =
            std::to_string(c.Delta.x) + "," + std::to_string(c.Delta.y) + "," + std::to_string(c.Delta.z);
        EXPECT_DOUBLE_EQ(v->Azimuth(), c.Azimuth) << what;
        EXPECT_DOUBLE_EQ(v->Azimuth360(), c.Azimuth360) << what;
        EXPECT_NEAR(v->Inclinaison(), c.Inclinaison, 1e-12) << what;
        EXPECT_DOUBLE_EQ(v->Module(), c.Module) << what;
        ExpectPoint(v->PtAbs.Delta, c.Delta.x, c.Delta.y, c.Delta.z, what);
        ExpectPoint(v->Pt.Middle, 1 + c.Delta.x / 2, 1 + c.Delta.y / 2, 1 + c.Delta.z / 2, what);
    }
    // Items(6) is the zero edge and Items(7) is (3, 0, 4), whose plan length is 3.
    EXPECT_DOUBLE_EQ(edges.Items(6)->ModuleXY(), 0);
    EXPECT_DOUBLE_EQ(edges.Items(7)->ModuleXY(), 3) << "the plan length leaves z out";
}

// ModuleFmt appends " @ bearing" only when the bearing is not a multiple of 45. The 30° edge, from
// (0, 0) to (2, 3.46…), has length 4 and gets the suffix; the 45° and 90° edges show their length
// alone.
TEST_F(TVerticesTest, ModuleFmtCarriesTheBearingOffTheEighths)
{
    const double r = std::numbers::pi / 180;
    TXJVerticesPolygon edges;
    const TXJGeometricVertice* e30 = edges.AddNew({0, 0, 0}, {4 * std::sin(30 * r), 4 * std::cos(30 * r), 0});
    const TXJGeometricVertice* e45 = edges.AddNew({0, 0, 0}, {3, 3, 0});
    const TXJGeometricVertice* e90 = edges.AddNew({0, 0, 0}, {2.5, 0, 0});
    EXPECT_FALSE(e30->AzimuthIs45());
    EXPECT_EQ(e30->ModuleFmt(),
              FormatFloatUser(15, 2, false, 4.0) + " @ " + FormatFloatUser(15, 2, false, 30.0) + "\u00BA");
    EXPECT_TRUE(e45->AzimuthIs45());
    EXPECT_EQ(e45->ModuleFmt(), FormatFloatUser(15, 2, false, std::sqrt(18.0)));
    EXPECT_EQ(e90->ModuleFmt(), FormatFloatUser(15, 2, false, 2.5));
    // The last two bytes are the UTF-8 encoding of U+00BA.
    EXPECT_EQ(e30->ModuleFmt().substr(e30->ModuleFmt().size() - 2), "\xC2\xBA") << "U+00BA, not the degree sign";
}

// From the expected values, Rotation (degrees) and RotationXY (radians) both turn the point
// clockwise. For example, q (4, 2) turned 90° gives (2, -4), and turned 180° in total it gives
// (-4, -2). In world coordinates only RotationXY applies, so (4, 0) becomes (0, -4).
TEST_F(TVerticesTest, ToAbsolutePlacesAPointInTheWorld)
{
    struct TCase {
        bool World;
        double Rotation, RotationXY;
        rTXJxyzValues Expected;
    };
    // p (1, 0, 0), origin (0, 1, 0), translation (1, 0, 0), scale (2, 2, 1): q = (4, 2, 0) or, in world
    // coordinates (origin and rotation ignored), (4, 0, 0).
    const TCase cases[] = {
        {false, 0, 0, {4, 2, 0}},
        {false, 90, 0, {2, -4, 0}},
        {false, 90, std::numbers::pi / 2, {-4, -2, 0}},
        {true, 90, 0, {4, 0, 0}},
        {true, 90, std::numbers::pi / 2, {0, -4, 0}},
    };
    auto geometry = XJCreate<TXJCustomBuildingGeometry>();
    geometry->VerticesScale = {2, 2, 1};
    geometry->VerticesTranslation = {1, 0, 0};
    TXJGeometricVertices polygon(geometry.get(), nullptr, nullptr, "P");
    polygon.Origin = {0, 1, 0};
    for (const TCase& c : cases) {
        geometry->SetWorldCoordinates(c.World);
        geometry->SetVerticesRotationXY(c.RotationXY);
        polygon.SetRotation(c.Rotation);
        const rTXJxyzValues q = polygon.ToAbsolute({1, 0, 0});
        ExpectPoint(q, c.Expected.x, c.Expected.y, c.Expected.z,
                    std::to_string(c.World) + " " + std::to_string(c.Rotation) + " " + std::to_string(c.RotationXY));
    }
    // Without a geometry only Origin is added: (1, 1, 1) + (1, 2, 3) = (2, 3, 4).
    TXJGeometricVertices alone(nullptr, nullptr, nullptr, "P");
    alone.Origin = {1, 2, 3};
    ExpectPoint(alone.ToAbsolute({1, 1, 1}), 2, 3, 4, "without geometry: the origin only");
}

TEST_F(TVerticesTest, RawPointsBecomeVerticesOnce)
{
    TXJGeometricVertices polygon(nullptr, nullptr, nullptr, "P");
    for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 0}, {10, 0, 0}, {10, 6, 0}, {0, 6, 0}}) polygon.AddPoint(p);
    EXPECT_EQ(polygon.NbPoints(), 4);
    // A second ExecuteSum must not turn the raw points into vertices again; the count stays at 4.
    polygon.ExecuteSum();
    polygon.ExecuteSum();
    ASSERT_EQ(polygon.Count(), 4);
    // The 10 x 6 rectangle has area 60, perimeter 2 × (10 + 6) = 32 and centroid (5, 3).
    EXPECT_DOUBLE_EQ(polygon.Area(), 60);
    EXPECT_DOUBLE_EQ(polygon.Perimeter(), 32);
    ExpectPoint(polygon.Centroid, 5, 3, 0);
    // RefNo is one-based: the third vertex has RefNo 3 and tag "3".
    EXPECT_EQ(polygon.Items(2)->RefNo(), 3);
    EXPECT_EQ(polygon.Items(2)->GetTag(), "3");

    // ClearAll empties both the vertices and the raw points. Summing the empty polygon then gives
    // zero bounds, zero area and zero perimeter.
    polygon.ClearAll();
    EXPECT_EQ(polygon.Count(), 0);
    EXPECT_EQ(polygon.NbPoints(), 0);
    polygon.ExecuteSum();
    ExpectPoint(polygon.Vmin, 0, 0, 0);
    ExpectPoint(polygon.Vmax, 0, 0, 0);
    EXPECT_EQ(polygon.Area(), 0);
    EXPECT_EQ(polygon.Perimeter(), 0);
}

// The points are given clockwise, yet the area comes out as +60. Centroid and Delta carry z = 0,
// while Vmin keeps the level's z of 1.
TEST_F(TVerticesTest, ClockwiseHorizontalPolygonKeepsItsCentroidInside)
{
    TXJGeometricVertices polygon(nullptr, nullptr, nullptr, "P");
    for (const rTXJxyzValues& p : {rTXJxyzValues{2, 3, 1}, {2, 9, 1}, {12, 9, 1}, {12, 3, 1}}) polygon.AddNew(p);
    polygon.ExecuteSum();
    EXPECT_DOUBLE_EQ(polygon.Area(), 60);
    ExpectPoint(polygon.Centroid, 7, 6, 0);
    ExpectPoint(polygon.Vmin, 2, 3, 1);
    ExpectPoint(polygon.Delta, 10, 6, 0);
    ASSERT_EQ(polygon.Points22.size(), 4u);
    // Points22 runs the other way from the input: after (2, 3) comes (12, 3) and not (2, 9).
    ExpectPoint(polygon.Points22[1], 12, 3, 1);
    EXPECT_EQ(polygon.NbPointsEP(), 4) << "no surface: every point";
}

// Floors and soil floors get PointsEP in clockwise order, the reverse of the input, while a roof
// keeps the input order. Both horizontal kinds drop the collinear point (5, 0); an exterior wall
// keeps all five points.
TEST_F(TVerticesTest, PointsEPRunClockwiseForFloorsAndDropInnerPointsOfHorizontals)
{
    // Counter-clockwise, with (5, 0) between its neighbours.
    const rTXJxyzValues corners[] = {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 6, 0}, {0, 6, 0}};
    struct TCase {
        TXJEnveloppeSurfaceType Type;
        std::vector<rTXJxyzValues> Expected;
    };
    const TCase cases[] = {
        {estFloor, {{0, 0, 0}, {0, 6, 0}, {10, 6, 0}, {10, 0, 0}}},
        {estSoilFloor, {{0, 0, 0}, {0, 6, 0}, {10, 6, 0}, {10, 0, 0}}},
        {estRoof, {{0, 0, 0}, {10, 0, 0}, {10, 6, 0}, {0, 6, 0}}},
        {estExtWall, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 6, 0}, {0, 6, 0}}},
    };
    for (const TCase& c : cases) {
        auto s = XJCreate<TXJCustomBuildingSurface>();
        s->SetTypeOfSurface(c.Type);
        for (const rTXJxyzValues& p : corners) s->Vertices().AddNew(p);
        s->Vertices().ExecuteSum();
        SCOPED_TRACE(static_cast<int>(c.Type));
        ExpectOutline(s->Vertices().PointsEP, s->Vertices().NbPointsEP(), c.Expected);
        EXPECT_EQ(s->Vertices().PerimPtIn[1], 1);
        EXPECT_EQ(s->Vertices().PerimPtIn[0], -1);
    }
}

// A vertical surface gets its area in its own plane. Rectangle: 10 × 3 = 30. Trapezoid: (10 + 6) /
// 2 × 3 = 24. Gable: 6 × 3 + 6 × 2 / 2 = 24. Diagonal plan: 5 × 2 = 10. One point or none gives 0,
// and the surface still counts as vertical.
TEST_F(TVerticesTest, VerticalPolygonTakesItsPlanarArea)
{
    struct TCase {
        std::vector<rTXJxyzValues> Points;
        double Area;
    };
    const TCase cases[] = {
        {{{0, 0, 3}, {0, 0, 0}, {10, 0, 0}, {10, 0, 3}}, 30},   // rectangle
        {{{0, 0, 0}, {10, 0, 0}, {8, 0, 3}, {2, 0, 3}}, 24},   // trapezoid
        {{{0, 0, 0}, {6, 0, 0}, {6, 0, 3}, {3, 0, 5}, {0, 0, 3}}, 24},   // gable
        {{{0, 0, 0}, {3, 4, 0}, {3, 4, 2}, {0, 0, 2}}, 10},   // diagonal plan
        {{{1, 1, 1}}, 0},
        {{}, 0},
    };
    for (const TCase& c : cases) {
        auto s = XJCreate<TXJCustomBuildingSurface>();
        s->SetTypeOfSurface(estExtWall);
        for (const rTXJxyzValues& p : c.Points) s->Vertices().AddNew(p);
        s->Vertices().ExecuteSum();
        EXPECT_TRUE(s->Vertices().IsVertical());
        EXPECT_NEAR(s->Vertices().Area(), c.Area, 1e-9) << c.Points.size() << " points";
    }
    auto wall = XJCreate<TXJCustomBuildingSurface>();
    wall->SetTypeOfSurface(estExtWall);
    for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 3}, {0, 0, 0}, {10, 0, 0}, {10, 0, 3}})
        wall->Vertices().AddNew(p);
    wall->Vertices().ExecuteSum();
    // The area centroid would lie at z = 1.5; the reported centroid is the middle of the level
    // edge (0, 0, 0)-(10, 0, 0).
    ExpectPoint(wall->Vertices().Centroid, 5, 0, 0, "the middle of the first level edge");
}

TEST_F(TVerticesTest, PlanLookUps)
{
    TXJGeometricVertices polygon(nullptr, nullptr, nullptr, "P");
    for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 0}, {10, 0, 0}, {10, 6, 0}, {0, 6, 0}}) polygon.AddNew(p);
    polygon.ExecuteSum();
    // Points on an edge, or within 0.04 of a vertex in both x and y, count as inside.
    EXPECT_TRUE(polygon.PointIsInsidePerimeter(5, 3));
    EXPECT_TRUE(polygon.PointIsInsidePerimeter(5, 0)) << "on an edge";
    EXPECT_TRUE(polygon.PointIsInsidePerimeter(10.04, 6.04)) << "near a vertex";
    EXPECT_FALSE(polygon.PointIsInsidePerimeter(11, 3));
    // FindVerticeNo returns the zero-based index of the edge whose ends match in either direction,
    // and 0.05 of play in x or y still matches. Edge 1 is (10, 0)-(10, 6).
    EXPECT_EQ(polygon.FindVerticeNo({10, 6, 0}, {10, 0, 0}), 1) << "either way";
    EXPECT_EQ(polygon.FindVerticeNo({10.05, 0, 0}, {10, 6.05, 0}), 1);
    EXPECT_EQ(polygon.FindVerticeNo({10, 0, 1}, {10, 6, 1}), -1) << "z counts";
    EXPECT_EQ(polygon.FindXYverticeNo({10, 0, 1}, {10, 6, 1}), 1) << "z does not";
    // The diagonal (0, 0)-(10, 6) is not an edge, so the look-up gives -1.
    EXPECT_EQ(polygon.FindXYverticeNo({0, 0, 0}, {10, 6, 0}), -1);
}

// The sides of the rectangle (0, 0)-(10, 6) in mixed order and direction, the east side possibly split.
TXJVerticesPolygon& Sides(TXJVerticesPolygon& p, bool split)
{
    // Splitting the east side gives two collinear pieces, which FindPoints joins only when asked
    // to shrink.
    if (split) {
        p.AddNew({10, 0, 0}, {10, 3, 0});
        p.AddNew({10, 3, 0}, {10, 6, 0});
    } else {
        p.AddNew({10, 0, 0}, {10, 6, 0});
    }
    p.AddNew({0, 6, 0}, {10, 6, 0});
    p.AddNew({0, 0, 0}, {0, 6, 0});
    p.AddNew({10, 0, 0}, {0, 0, 0});
    return p;
}

// FindPoints chains the edges from the first edge's start, (10, 0). Shrink drops the split point
// (10, 3). With FindOrigin, an Origin of (0, -6) moves the start to (0, 6). FindMinimum has an
// effect only together with FindOrigin, and an origin that matches no outline point leaves the
// plain walk.
TEST_F(TVerticesTest, FindPointsChainsLooseEdges)
{
    const std::vector<rTXJxyzValues> walk = {{10, 0, 0}, {10, 6, 0}, {0, 6, 0}, {0, 0, 0}};
    struct TCase {
        const char* Name;
        bool Split, Shrink, FindOrigin, FindMinimum;
        rTXJxyzValues Origin;
        std::vector<rTXJxyzValues> Expected;
    };
    const TCase cases[] = {
        {"plain", false, false, false, false, {}, walk},
        {"split and shrunk", true, true, false, false, {}, walk},
        {"split kept", true, false, false, false, {}, {{10, 0, 0}, {10, 3, 0}, {10, 6, 0}, {0, 6, 0}, {0, 0, 0}}},
        {"origin found", false, false, true, false, {0, -6, 0}, {{0, 6, 0}, {0, 0, 0}, {10, 0, 0}, {10, 6, 0}}},
        {"origin then minimum", false, false, true, true, {-10, -6, 0}, {{0, 0, 0}, {10, 0, 0}, {10, 6, 0}, {0, 6, 0}}},
        {"minimum without origin", false, false, false, true, {-10, -6, 0}, walk},
        {"origin off the outline", false, false, true, true, {5, 5, 0}, walk},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TXJVerticesPolygon p;
        Sides(p, c.Split);
        p.Origin = c.Origin;
        p.FindPoints(c.Shrink, c.FindOrigin, c.FindMinimum, 0.075);
        ExpectOutline(p.PerimeterXY, p.NbPoints(), c.Expected);
    }
    // With no edges, no point is found and PerimeterXY stays empty.
    TXJVerticesPolygon none;
    none.FindPoints(true, true, true, 0.075);
    EXPECT_EQ(none.NbPoints(), 0);
    EXPECT_TRUE(none.PerimeterXY.empty());
}

TEST_F(TVerticesTest, FindPointsWalksNoMoreStepsThanEdges)
{
    // Two separate squares: the walk closes the first and records no point of the second.
    TXJVerticesPolygon p;
    p.AddNew({0, 0, 0}, {1, 0, 0});
    p.AddNew({1, 0, 0}, {1, 1, 0});
    p.AddNew({1, 1, 0}, {0, 1, 0});
    p.AddNew({0, 1, 0}, {0, 0, 0});
    p.AddNew({5, 5, 0}, {6, 5, 0});
    p.AddNew({6, 5, 0}, {6, 6, 0});
    p.FindPoints(false, false, false, 0.075);
    // Six edges are given, but only the four points of the first square are recorded.
    EXPECT_EQ(p.NbPoints(), 4);
    // A dead end: an open chain is walked back once and stops.
    TXJVerticesPolygon open;
    open.AddNew({0, 0, 0}, {1, 0, 0});
    open.AddNew({1, 0, 0}, {1, 1, 0});
    open.FindPoints(false, false, false, 0.075);
    // The open chain yields only its first two points.
    EXPECT_EQ(open.NbPoints(), 2);
}

TEST_F(TVerticesTest, VertexAndPolygonDumps)
{
    TXJGeometricLevel level(nullptr, "Level 0");
    for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 0}, {10, 0, 0}, {10, 6, 0}}) level.AddNew(p);
    // A raw point added next to drawn vertices is dumped as Points[0].
    level.AddPoint({1, 2, 3});
    level.ExecuteSum();

    TXJvarList vertex;
    // Items(1) is the edge (10, 0)-(10, 6): its Start is formatted with two decimals joined by " |
    // ", its RefNo is 2 and its Module is 6.
    level.Items(1)->Vlist(vertex);
    ExpectKeysInOrder(Keys(vertex),
                      {"Start", "Middle", "Zend", "Delta", "Module", "ModuleXY", "Azimuth", "Inclinaison", "StartAbs",
                       "MiddleAbs", "ZendAbs", "Azimuth360", "ModuleFmt", "AzimuthIs45", "RefNo"});
    EXPECT_EQ(vertex.GetVarS("Start", ""), "10.00 | 0.00 | 0.00");
    EXPECT_EQ(vertex.GetVarI("RefNo", 0), 2);
    EXPECT_EQ(vertex.GetVarF("Module", 0), 6);

    TXJvarList polygon;
    level.Vlist(polygon);
    ExpectKeysInOrder(Keys(polygon),
                      {"RefNo",       "Vmin",        "Vmax",         "Delta",        "VminAbs",        "VmaxAbs",
                       "Centroid",    "CentroidAbs", "IsVertical",   "IsReverse",    "Origin",         "Origin22",
                       "Azimuth22",   "Area",        "Perimeter",    "Rotation",     "PerimeterPt[0]", "PerimeterPt[2]",
                       "Points22[0]", "Points22[2]", "PerimPtIn[0]", "PerimPtIn[2]", "NbPoints",       "Points[0]",
                       "NbPointsEP",  "PointsEP[0]", "PointsEP[2]",  "FloorNo",      "IsUnderGround"});
    // The triangle (0, 0), (10, 0), (10, 6) has area 10 × 6 / 2 = 30.
    EXPECT_EQ(polygon.GetVarF("Area", 0), 30);
    EXPECT_EQ(polygon.GetVarS("Points[0]", ""), "1.00 | 2.00 | 3.00");
    // Indexed keys stop at the last entry: three perimeter points give no PerimeterPt[3], and one
    // raw point gives no Points[1].
    EXPECT_EQ(polygon.IndexOfKey("PerimeterPt[3]"), -1);
    EXPECT_EQ(polygon.IndexOfKey("Points[1]"), -1);
}

TEST_F(TVerticesTest, LevelListSumsAndClearsItsLevels)
{
    auto levels = XJCreate<TXJGeometricLevels>(nullptr, "2");
    // The title joins "Levels" and the name passed in, "2".
    EXPECT_EQ(levels->ObjectTitle(), "Levels2");
    auto drawn = std::make_unique<TXJGeometricLevel>(nullptr, "Level 1");
    drawn->SetLevelNo(1);
    for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}) drawn->AddNew(p);
    auto raw = std::make_unique<TXJGeometricLevel>(nullptr, "Level 0");
    for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}) raw->AddPoint(p);
    levels->Add(std::move(drawn));
    levels->Add(std::move(raw));
    levels->ExecuteSum();
    // The drawn triangle (0, 0), (4, 0), (4, 4) has area 8.
    EXPECT_DOUBLE_EQ(levels->Items(0)->Area(), 8);
    EXPECT_FALSE(levels->Items(0)->IsUnderGround());
    ASSERT_EQ(levels->Items(1)->Count(), 4) << "a level of raw points is summed into vertices";
    // The level whose number was never set reports itself as underground; its 2 x 2 square has
    // area 4.
    EXPECT_TRUE(levels->Items(1)->IsUnderGround());
    EXPECT_DOUBLE_EQ(levels->Items(1)->Area(), 4);
    TXJvarList sl;
    levels->Vlist(sl);
    EXPECT_EQ(sl.GetVarI("FloorNo", -1), 1);
    // ClearAll removes every level from the list.
    levels->ClearAll();
    EXPECT_EQ(levels->Count(), 0);
}

}   // namespace
