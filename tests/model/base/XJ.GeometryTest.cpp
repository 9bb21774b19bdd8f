#include "XJ.Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kEps = 1e-9;

aTXJxyzValues Poly(std::initializer_list<rTXJxyzValues> pts) { return aTXJxyzValues(pts); }

aTXJxyzValues Reversed(aTXJxyzValues p)
{
    ReverseVertices(p);
    return p;
}

// An L six wide and four high, with the reflex corner at (2, 2); counter-clockwise.
const aTXJxyzValues kL = Poly({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 4}, {0, 4}});

struct PolygonCase {
    std::string name;
    aTXJxyzValues corners;
    double signedArea;
    rTXJxyzValues centroid;
    bool convex;
};

const std::vector<PolygonCase> kPolygons = {
    {"unit square ccw", Poly({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 1, {0.5, 0.5}, true},
    {"unit square cw", Poly({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), -1, {0.5, 0.5}, true},
    {"triangle ccw", Poly({{0, 0}, {4, 0}, {0, 3}}), 6, {4.0 / 3, 1}, true},
    {"triangle cw", Poly({{0, 0}, {0, 3}, {4, 0}}), -6, {4.0 / 3, 1}, true},
    // Areas 12 (bottom bar 6x2) + 4 (upright 2x2): centroid ((3*12 + 1*4)/16, (1*12 + 3*4)/16).
    {"concave L ccw", kL, 16, {2.5, 1.5}, false},
    {"concave L cw", Reversed(kL), -16, {2.5, 1.5}, false},
    {"offset rectangle", Poly({{10, 20}, {14, 20}, {14, 21}, {10, 21}}), 4, {12, 20.5}, true},
    {"collinear (degenerate)", Poly({{0, 0}, {1, 0}, {2, 0}}), 0, {0, 0}, true},
    {"two points", Poly({{0, 0}, {3, 3}}), 0, {0, 0}, true},
    {"empty", {}, 0, {0, 0}, true},
};

}   // namespace

TEST(XJGeometry, PolygonAreaCentroidOrientationAndConvexity)
{
    for (const PolygonCase& c : kPolygons) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(PolygonArea(c.corners, false), c.signedArea, kEps);
        EXPECT_NEAR(PolygonArea(c.corners, true), std::fabs(c.signedArea), kEps);
        EXPECT_EQ(IsClockwise(c.corners), c.signedArea < 0);
        const rTXJxyzValues g = PolygonCentroid(c.corners, false, c.signedArea);
        EXPECT_NEAR(g.x, c.centroid.x, kEps);
        EXPECT_NEAR(g.y, c.centroid.y, kEps);
        EXPECT_EQ(g.z, 0);
        // Walking backwards with the area of the reversed walk finds the same centroid.
        const rTXJxyzValues b = PolygonCentroid(c.corners, true, -c.signedArea);
        EXPECT_NEAR(b.x, c.centroid.x, kEps);
        EXPECT_NEAR(b.y, c.centroid.y, kEps);
        EXPECT_EQ(IsConvexPolygon(c.corners), c.convex);

        aTXJxyzValues ccw = c.corners;
        MakeCounterClockwise(ccw);
        EXPECT_NEAR(PolygonArea(ccw, false), std::fabs(c.signedArea), kEps);
        if (!ccw.empty()) {
            EXPECT_EQ(ccw[0].x, c.corners[0].x);   // the first corner stays first
        }
    }
}

TEST(XJGeometry, ConvexityIgnoresReflexFirstCorner)
{
    // The reflex corner first: corner 0 itself is not tested, so the L passes as convex.
    aTXJxyzValues l = kL;
    ShiftVertices(3, l);
    ASSERT_EQ(l[0].x, 2);
    ASSERT_EQ(l[0].y, 2);
    EXPECT_TRUE(IsConvexPolygon(l));
}

TEST(XJGeometry, ReorderingCorners)
{
    const aTXJxyzValues abcd = Poly({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    aTXJxyzValues p = abcd;
    ReverseVertices(p);
    EXPECT_EQ((std::vector<double>{p[0].x, p[1].x, p[2].x, p[3].x}), (std::vector<double>{1, 4, 3, 2}));

    struct ShiftCase {
        int n;
        std::vector<double> xs;
    };
    for (const ShiftCase& s :
         std::vector<ShiftCase>{{0, {1, 2, 3}}, {1, {2, 3, 1}}, {2, {3, 1, 2}}, {4, {2, 3, 1}}, {-1, {3, 1, 2}}}) {
        SCOPED_TRACE(s.n);
        aTXJxyzValues q = Poly({{1, 0}, {2, 0}, {3, 0}});
        ShiftVertices(s.n, q);
        EXPECT_EQ((std::vector<double>{q[0].x, q[1].x, q[2].x}), s.xs);
    }

    // Mirroring about x = 5 turns the orientation; the result is made counter-clockwise again.
    aTXJxyzValues m = kL;
    MirrorPolygonX(m, 5);
    EXPECT_NEAR(PolygonArea(m, false), 16, kEps);
    EXPECT_EQ(m[0].x, 10);
    EXPECT_EQ(m[0].y, 0);
    EXPECT_EQ(m[1].x, 10);   // former last corner (0, 4) mirrored comes second
    EXPECT_EQ(m[1].y, 4);
}

TEST(XJGeometry, OrderPolygonOutline)
{
    aTXJxyzValues out;
    const aTXJxyzValues square = Poly({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(OrderPolygonOutline(square, out), 4);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[2].x, 1);
    EXPECT_EQ(out[2].y, 1);

    // Each next edge starts where the previous one ends, so the chain keeps the list's order, a closing
    // point repeated within 0.1 included.
    const aTXJxyzValues pts = Poly({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0.05, 0}});
    EXPECT_EQ(OrderPolygonOutline(pts, out), 5);
    for (std::size_t i = 0; i < pts.size(); ++i) EXPECT_EQ(out[i].x, pts[i].x);

    EXPECT_EQ(OrderPolygonOutline({}, out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(OrderPolygonOutline(Poly({{3, 4}}), out), 1);
}

TEST(XJGeometry, SegmentDirections)
{
    struct Case {
        rTXJxyzValues b;
        double rad, deg, norm, length;
    };
    const double pi = std::numbers::pi;
    const std::vector<Case> cases = {
        {{0, 1}, 0, 0, 0, 1},   // north
        {{1, 1}, pi / 4, 45, 45, std::sqrt(2.0)},
        {{1, 0}, pi / 2, 90, 90, 1},   // east
        {{0, -2}, pi, 180, 180, 2},   // south
        {{-1, 0}, -pi / 2, -90, 270, 1},   // west
        {{-1, 1}, -pi / 4, -45, 315, std::sqrt(2.0)},
        {{0, 0, 5}, 0, 0, 0, 0},   // same plan point, height ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deg);
        double rad = 9, norm = 9, deg = 9;
        EXPECT_NEAR(SegmentAngles({0, 0, 0}, c.b, rad, norm, deg), c.length, kEps);
        EXPECT_NEAR(rad, c.rad, kEps);
        EXPECT_NEAR(deg, c.deg, kEps);
        EXPECT_NEAR(norm, c.norm, kEps);
    }
    rTXJxyzValues v, u;
    double n, d, r;
    EXPECT_NEAR(SegmentDirection({1, 1}, {4, 5}, v, n, d, r, u), 5, kEps);
    EXPECT_NEAR(u.x, 0.6, kEps);
    EXPECT_NEAR(u.y, 0.8, kEps);
    EXPECT_EQ(v.x, 3);
    EXPECT_EQ(SegmentDirection({1, 1, 0}, {1, 1, 7}, v, n, d, r, u), 0);
    EXPECT_EQ(u.x, 0);
    EXPECT_EQ(u.y, 0);

    EXPECT_NEAR(PointsVector({0, 0, 0}, {2, 3, 6}, v), 7, kEps);
    EXPECT_EQ(v.z, 6);
    EXPECT_NEAR(PlanVector({0, 0, 0}, {3, 4, 6}, v), 5, kEps);
    EXPECT_EQ(v.z, 0);
}

TEST(XJGeometry, AnglesAndTolerances)
{
    struct Norm {
        double in, out;
    };
    for (const Norm& c : std::vector<Norm>{
             {-30, 330}, {400, 40}, {-400, 320}, {-360, 360}, {720, 360}, {360, 0}, {0, 0}, {359.5, 359.5}}) {
        SCOPED_TRACE(c.in);
        EXPECT_DOUBLE_EQ(NormalizeAngle(c.in), c.out);
    }
    struct M45 {
        double a;
        bool yes;
    };
    for (const M45& c : std::vector<M45>{
             {0, true}, {45.009, true}, {-90, true}, {44.98, false}, {360, true}, {405, false}, {22.5, false}}) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(IsMultipleOf45(c.a), c.yes);
    }
    EXPECT_TRUE(SamePoint({1, 2, 3}, {1.1, 1.9, 3.1}, 0.1 + 1e-12));
    EXPECT_FALSE(SamePoint({1, 2, 3}, {1, 2, 3.2}, 0.1));
    EXPECT_TRUE(SamePlanPoint({1, 2, 3}, {1, 2, 9}, 0));

    const aTXJxyzValues sq = Poly({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(NearestVertex(sq, {0.9, 0.8}), 2);
    EXPECT_EQ(NearestVertex(sq, {0.5, 0}), 0);   // first of equal distances
    EXPECT_EQ(NearestVertex({}, {1, 1}), 0);

    // Right of a->b is positive; within the tolerance the distance is 0.
    EXPECT_NEAR(DistanceToLine({0, 0}, {2, 0}, {1, -3}, 0.01), 3, kEps);
    EXPECT_NEAR(DistanceToLine({0, 0}, {2, 0}, {1, 3}, 0.01), -3, kEps);
    EXPECT_EQ(DistanceToLine({0, 0}, {2, 0}, {1, 0.009}, 0.01), 0);
    EXPECT_EQ(DistanceToLine({0, 0}, {0.005, 0}, {1, 5}, 0.01), 0);   // a too-short line
}

TEST(XJGeometry, PointOnSegmentAndInPolygon)
{
    struct Seg {
        rTXJxyzValues p;
        int expected;
    };
    for (const Seg& c :
         std::vector<Seg>{{{0.5, 0}, 1}, {{1, 0}, 0}, {{0, 0.005}, 0}, {{2, 0}, -1}, {{0.5, 1}, -1}, {{-0.5, 0}, -1}}) {
        SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        EXPECT_EQ(PointOnSegment(c.p, {0, 0}, {1, 0}, 0.01), c.expected);
    }

    const aTXJxyzValues closedSquare = Poly({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    const aTXJxyzValues closedL = Poly({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 4}, {0, 4}, {0, 0}});
    struct In {
        const aTXJxyzValues* poly;
        rTXJxyzValues p;
        bool inside;
    };
    const std::vector<In> cases = {
        {&closedSquare, {0.5, 0.5}, true},   {&closedSquare, {1, 0.5}, true},   // on an edge
        {&closedSquare, {-0.04, 0.5}, true},   // within 0.05 of an edge
        {&closedSquare, {1.03, 1.04}, true},   // within 0.05 of a corner
        {&closedSquare, {2, 0.5}, false},    {&closedSquare, {0, 0}, true},   // a corner
        {&closedSquare, {0.5, 1}, true},   // on the top edge
        {&closedSquare, {0.5, -0.5}, false}, {&closedL, {1, 3}, true},        {&closedL, {4, 1}, true},
        {&closedL, {4, 3}, false},   // in the notch
        {&closedL, {7, 1}, false},
    };
    for (const In& c : cases) {
        SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        EXPECT_EQ(PointInPolygon(c.p, *c.poly), c.inside);
    }
    // Only consecutive pairs are edges: without the repeated first point the left side is missing and a
    // point left of the square counts one crossing.
    EXPECT_FALSE(PointInPolygon({-0.5, 0.5}, closedSquare));
    EXPECT_TRUE(PointInPolygon({-0.5, 0.5}, Poly({{0, 0}, {1, 0}, {1, 1}, {0, 1}})));
}

TEST(XJGeometry, Rotations)
{
    rTXJxyzValues r;
    RotatePointZOrigin({1, 0, 0}, r, true, 90);
    EXPECT_NEAR(r.x, 0, kEps);
    EXPECT_NEAR(r.y, -1, kEps);
    EXPECT_NEAR(r.z, 0, kEps);

    RotatePointZ({1, 0, 0}, {10, 0, 0}, r, true, true, 90);
    EXPECT_NEAR(r.x, 10, kEps);
    EXPECT_NEAR(r.y, -1, kEps);

    // Without the flag the point is taken about the centre first: R(p - c).
    RotatePointZ({11, 0, 0}, {10, 0, 0}, r, false, true, 90);
    EXPECT_NEAR(r.x, 0, kEps);
    EXPECT_NEAR(r.y, -1, kEps);
    // ... and the flagged call with the opposite angle undoes it.
    rTXJxyzValues back;
    RotatePointZ(r, {10, 0, 0}, back, true, true, -90);
    EXPECT_NEAR(back.x, 11, kEps);
    EXPECT_NEAR(back.y, 0, kEps);

    RotatePointXOrigin({5, 0, 1}, r, false, std::numbers::pi / 2);   // radians
    EXPECT_NEAR(r.x, 5, kEps);
    EXPECT_NEAR(r.y, 1, kEps);
    EXPECT_NEAR(r.z, 0, kEps);

    TransformPoint(2, {1, 7, 0}, {}, r, false, true, 90);
    EXPECT_NEAR(r.x, 0, kEps);
    EXPECT_NEAR(r.y, 7, kEps);
    EXPECT_NEAR(r.z, -1, kEps);

    // Below 0.001 nothing turns; an unknown axis only translates.
    RotatePointZOrigin({1, 2, 3}, r, true, 0.0005);
    EXPECT_EQ(r.x, 1);
    EXPECT_EQ(r.y, 2);
    TransformPoint(5, {1, 2, 3}, {1, 1, 1}, r, false, true, 90);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 1);
    EXPECT_EQ(r.z, 2);
}
