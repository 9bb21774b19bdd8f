/*
 * Plane geometry on corner lists: signed area and winding, centroid, reordering of corners,
 * chaining of loose edges into an outline, convexity, and tests of points against lines, segments
 * and polygons. It also gives bearings of plan segments and rotations of points about an axis.
 * Most tests compare coordinates through Agree with an absolute tolerance, and the plan functions
 * ignore z. The functions build on each other: the winding tests on PolygonArea, SegmentAngles and
 * SegmentAngle on SegmentDirection, PointOnSegment and IsConvexPolygon on DistanceToLine, and the
 * RotatePoint family on TransformPoint.
 */
#include "XJ.Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The test is inclusive: a difference exactly equal to the tolerance still agrees.
bool Agree(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

double SignOf(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

}   // namespace

double PolygonArea(const aTXJxyzValues& polygon, bool absolute)
{
    const std::size_t n = polygon.size();
    if (n == 0) return 0;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const rTXJxyzValues& p = polygon[i];
        const rTXJxyzValues& q = polygon[(i + 1) % n];
        // This is the shoelace sum over every edge, including the closing one from the last corner
        // back to the first. For the unit square (0,0), (1,0), (1,1), (0,1) the sum is 2, giving
        // area +1, which is counter-clockwise.
        sum += p.x * q.y - p.y * q.x;
    }
    const double area = sum / 2;
    return absolute ? std::fabs(area) : area;
}

// A zero-area polygon, whether empty or degenerate, counts as not clockwise.
bool IsClockwise(const aTXJxyzValues& polygon) { return PolygonArea(polygon, false) < 0; }

rTXJxyzValues PolygonCentroid(const aTXJxyzValues& polygon, bool backwards, double signedArea)
{
    rTXJxyzValues c;
    const std::size_t n = polygon.size();
    // Zero area returns the origin point rather than dividing by zero.
    if (signedArea == 0 || n == 0) return c;
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // When backwards is set, the edges are walked from the last corner down to the first.
        // Every f then changes sign, so signedArea must be the area of the reversed walk for the
        // result to be the same point.
        std::size_t j = i, k = (i + 1) % n;
        if (backwards) {
            j = n - 1 - i;
            k = n - 1 - ((i + 1) % n);
        }
        const rTXJxyzValues& pj = polygon[j];
        const rTXJxyzValues& pk = polygon[k];
        const double f = pj.x * pk.y - pk.x * pj.y;
        sx += (pj.x + pk.x) * f;
        sy += (pj.y + pk.y) * f;
    }
    // The unit square gives sx = 3 and area 1, so x = 3 / 6 = 0.5; y works out the same way.
    c.x = sx / (6 * signedArea);
    c.y = sy / (6 * signedArea);
    return c;
}

void MakeCounterClockwise(aTXJxyzValues& polygon)
{
    if (IsClockwise(polygon)) ReverseVertices(polygon);
}

void ReverseVertices(aTXJxyzValues& polygon)
{
    // The first corner stays in place and the rest are reversed, which flips the winding without
    // moving the starting corner.
    if (polygon.size() > 2) std::reverse(polygon.begin() + 1, polygon.end());
}

void MirrorPolygonX(aTXJxyzValues& polygon, double c)
{
    for (rTXJxyzValues& p : polygon) p.x = 2 * c - p.x;
    // Mirroring flips the winding, so the order is turned counter-clockwise again afterwards.
    MakeCounterClockwise(polygon);
}

void ShiftVertices(int n, aTXJxyzValues& polygon)
{
    const int count = static_cast<int>(polygon.size());
    if (n == 0 || count == 0) return;
    // A negative shift turns the other way round.
    const int first = ((n % count) + count) % count;
    std::rotate(polygon.begin(), polygon.begin() + first, polygon.end());
}

int OrderPolygonOutline(const aTXJxyzValues& points, aTXJxyzValues& outline)
{
    constexpr double tol = 0.1;
    outline.clear();
    const std::size_t n = points.size();
    if (n == 0) return 0;
    auto edgeStart = [&](std::size_t e) -> const rTXJxyzValues& { return points[e]; };
    auto edgeEnd = [&](std::size_t e) -> const rTXJxyzValues& { return points[(e + 1) % n]; };
    // The points are taken as edges (points[e], points[e+1]) of a closed loop. Starting from edge
    // 0, each pass takes the first unused edge whose start or end matches the current end point
    // within 0.1, and walks it in whichever direction fits.
    std::vector<bool> free(n, true);
    free[0] = false;
    outline.push_back(edgeStart(0));
    rTXJxyzValues current = edgeEnd(0);
    // There are at most n - 1 passes. A pass that finds no matching edge adds nothing, so a broken
    // chain leaves the outline shorter instead of failing.
    for (std::size_t pass = 1; pass < n; ++pass) {
        for (std::size_t e = 1; e < n; ++e) {
            if (!free[e]) continue;
            if (SamePlanPoint(edgeStart(e), current, tol)) {
                outline.push_back(edgeStart(e));
                current = edgeEnd(e);
            } else if (SamePlanPoint(edgeEnd(e), current, tol)) {
                outline.push_back(edgeEnd(e));
                current = edgeStart(e);
            } else {
                continue;
            }
            free[e] = false;
            break;
        }
    }
    // The last end point is added only when it does not land back on the first outline point. The
    // return value is the number of outline points.
    if (!SamePlanPoint(current, outline.front(), tol)) outline.push_back(current);
    return static_cast<int>(outline.size());
}

bool IsConvexPolygon(const aTXJxyzValues& polygon)
{
    const std::size_t n = polygon.size();
    if (n < 3) return true;
    aTXJxyzValues c = polygon;
    // The copy is put in clockwise order, so each convex turn places the middle corner on the
    // negative side of the line joining its neighbours. A reflex turn gives a positive distance.
    if (!IsClockwise(c)) ReverseVertices(c);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // Distances within 0.01 count as 0, so collinear corners do not make the polygon
        // non-convex.
        if (DistanceToLine(c[i], c[(i + 2) % n], c[i + 1], 0.01) > 0) return false;
    }
    return true;
}

double PointsVector(const rTXJxyzValues& a, const rTXJxyzValues& b, rTXJxyzValues& vector)
{
    vector = {b.x - a.x, b.y - a.y, b.z - a.z};
    return std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
}

double PlanVector(const rTXJxyzValues& a, const rTXJxyzValues& b, rTXJxyzValues& vector)
{
    // The z difference is dropped, so both the vector and the length are measured in plan only.
    vector = {b.x - a.x, b.y - a.y, 0};
    return Hypotenuse(vector.x, vector.y);
}

double PlanDistance(const rTXJxyzValues& a, const rTXJxyzValues& b)
{
    rTXJxyzValues v;
    return PlanVector(a, b, v);
}

double Hypotenuse(double a, double b) { return std::sqrt(a * a + b * b); }

double SegmentDirection(const rTXJxyzValues& a, const rTXJxyzValues& b, rTXJxyzValues& vector,
                        double& normalizedDegrees, double& degrees, double& radians, rTXJxyzValues& unitVector)
{
    const double length = PlanVector(a, b, vector);
    normalizedDegrees = 0;
    degrees = 0;
    radians = 0;
    unitVector = {};
    // A zero plan length, including a purely vertical segment, returns 0 with every output zeroed.
    if (length == 0) return 0;
    unitVector = {vector.x / length, vector.y / length, 0};
    // + 0.0 turns a negative zero into a positive one, so a segment due south reads 180, not -180.
    if (vector.y != 0)
        radians = std::atan2(vector.x + 0.0, vector.y);
    else
        radians = SignOf(vector.x) * std::numbers::pi / 2;
    // The bearing is measured from north: atan2(x, y) gives 0 for +y, 90 for +x and 180 for -y.
    // For example, vector (-1, 0) takes the SignOf branch and gives -90 degrees, which normalizes
    // to 270.
    degrees = radians / std::numbers::pi * 180;
    normalizedDegrees = NormalizeAngle(degrees);
    return length;
}

double SegmentAngles(const rTXJxyzValues& a, const rTXJxyzValues& b, double& radians, double& normalizedDegrees,
                     double& degrees)
{
    rTXJxyzValues v, u;
    // The vector and unit vector are discarded; only the plan length is returned.
    return SegmentDirection(a, b, v, normalizedDegrees, degrees, radians, u);
}

double SegmentAngle(const rTXJxyzValues& a, const rTXJxyzValues& b, double& radians)
{
    double nd, d;
    return SegmentAngles(a, b, radians, nd, d);
}

double NormalizeAngle(double degrees)
{
    double r = degrees;
    // For example, 370 gives 10, 360 gives 0, -30 gives 330, and -400 gives 320.
    if (std::fabs(r) >= 360) r += r > 0 ? -360 : 360;
    if (degrees < 0) r += 360;
    return r;
}

bool IsMultipleOf45(double degrees)
{
    const double a = std::fabs(degrees);
    // |degrees| is compared with 0, 45, …, 360 within 0.01. So -90 and 315.005 qualify, but 405
    // does not.
    for (int k = 0; k <= 8; ++k)
        if (Agree(a, 45.0 * k, 0.01)) return true;
    return false;
}

bool SamePoint(const rTXJxyzValues& a, const rTXJxyzValues& b, double tolerance)
{
    // The tolerance applies to each coordinate on its own, so the match region is a box, not a
    // sphere.
    return Agree(a.x, b.x, tolerance) && Agree(a.y, b.y, tolerance) && Agree(a.z, b.z, tolerance);
}

bool SamePlanPoint(const rTXJxyzValues& a, const rTXJxyzValues& b, double tolerance)
{
    return Agree(a.x, b.x, tolerance) && Agree(a.y, b.y, tolerance);
}

int NearestVertex(const aTXJxyzValues& polygon, const rTXJxyzValues& point)
{
    int best = 0;
    double bestDistance = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const double d = PlanDistance(polygon[i], point);
        // The first corner always seeds the best. Only a strictly smaller distance replaces it, so
        // ties keep the earlier corner, and an empty polygon returns 0.
        if (i == 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

double DistanceToLine(const rTXJxyzValues& a, const rTXJxyzValues& b, const rTXJxyzValues& p, double tolerance)
{
    const double length = PlanDistance(a, b);
    // A segment shorter than the tolerance has no direction, so the distance reported is 0.
    if (Agree(length, 0, tolerance)) return 0;
    // The cross product divided by the length is the signed perpendicular distance. For example,
    // with a (0,0), b (1,0) and p (0,-1): 1·(0+1) − 0 = 1, which is positive, so p lies right of
    // the line (south of an eastward one).
    const double d = ((b.x - a.x) * (a.y - p.y) - (a.x - p.x) * (b.y - a.y)) / length;
    return Agree(d, 0, tolerance) ? 0 : d;
}

int PointOnSegment(const rTXJxyzValues& p, const rTXJxyzValues& a, const rTXJxyzValues& b, double tolerance)
{
    // The line test uses its own tolerance of 0.01; the tolerance argument applies only to the
    // end-point match.
    if (DistanceToLine(a, b, p, 0.01) != 0) return -1;
    if (SamePlanPoint(p, a, tolerance) || SamePlanPoint(p, b, tolerance)) return 0;
    // For a point on the line, the distances to the two ends sum to the segment length when it
    // lies between them. A larger sum means the point lies beyond an end.
    return PlanDistance(p, a) + PlanDistance(p, b) > PlanDistance(a, b) ? -1 : 1;
}

bool PointInPolygon(const rTXJxyzValues& point, const aTXJxyzValues& polygon)
{
    // One tolerance of 0.05 serves every test. A point within it of any corner counts as inside
    // before any crossing is counted.
    constexpr double tol = 0.05;
    for (const rTXJxyzValues& q : polygon)
        if (SamePlanPoint(point, q, tol)) return true;
    int crossings = 0;
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        const rTXJxyzValues& q = polygon[i - 1];
        const rTXJxyzValues& r = polygon[i];
        const bool flat = Agree(q.y, r.y, tol);
        // A point lying on a flat edge, strictly between its ends, counts as inside.
        if (flat && Agree(point.y, q.y, tol) && std::min(q.x, r.x) < point.x && point.x < std::max(q.x, r.x))
            return true;
        // The edge must span point.y half-open: the lower end is excluded and the upper end
        // included, so a shared vertex is counted once. It must also reach point.x or beyond,
        // since the ray runs towards +x.
        if (!flat && std::min(q.y, r.y) < point.y && point.y <= std::max(q.y, r.y) && std::max(q.x, r.x) >= point.x) {
            const double x = q.x + (point.y - q.y) * (r.x - q.x) / (r.y - q.y);
            // An intersection within tolerance of the point means the point lies on the edge.
            if (Agree(x, point.x, tol)) return true;
            if (Agree(q.x, r.x, tol) || point.x < x) ++crossings;
        }
    }
    // An odd number of crossings means the point is inside.
    return crossings % 2 == 1;
}

void TransformPoint(int axisKind, const rTXJxyzValues& point, const rTXJxyzValues& origin, rTXJxyzValues& result,
                    bool toOutside, bool inDegrees, double angle)
{
    rTXJxyzValues r = point;
    // Without toOutside, the point is moved into the origin's frame before turning. With
    // toOutside, the turned point is moved back out afterwards.
    if (!toOutside) {
        r.x -= origin.x;
        r.y -= origin.y;
        r.z -= origin.z;
    }
    // Angles within 0.001 of zero skip the rotation and leave only the translation.
    if (!Agree(angle, 0, 0.001)) {
        // For example, 90 degrees gives c about 0 and s 1, so kind 0 maps (1, 0) to (0, -1). A
        // positive angle therefore turns clockwise when seen from above.
        const double rad = inDegrees ? angle / 180 * std::numbers::pi : angle;
        const double c = std::cos(rad), s = std::sin(rad);
        // The copy keeps every new coordinate computed from the old values rather than from one
        // already updated.
        const rTXJxyzValues o = r;
        switch (axisKind) {
        case 0:
            r.x = o.x * c + o.y * s;
            r.y = o.y * c - o.x * s;
            break;
        case 1:
            r.y = o.y * c + o.z * s;
            r.z = o.z * c - o.y * s;
            break;
        case 2:
            r.x = o.x * c + o.z * s;
            r.z = o.z * c - o.x * s;
            break;
        // Any other axis kind only translates.
        default: break;
        }
    }
    if (toOutside) {
        r.x += origin.x;
        r.y += origin.y;
        r.z += origin.z;
    }
    result = r;
}

void RotatePointZ(const rTXJxyzValues& point, const rTXJxyzValues& centre, rTXJxyzValues& result, bool toOutside,
                  bool inDegrees, double angle)
{
    TransformPoint(0, point, centre, result, toOutside, inDegrees, angle);
}

void RotatePointX(const rTXJxyzValues& point, const rTXJxyzValues& centre, rTXJxyzValues& result, bool toOutside,
                  bool inDegrees, double angle)
{
    TransformPoint(1, point, centre, result, toOutside, inDegrees, angle);
}

void RotatePointZOrigin(const rTXJxyzValues& point, rTXJxyzValues& result, bool inDegrees, double angle)
{
    RotatePointZ(point, rTXJxyzValues{}, result, false, inDegrees, angle);
}

void RotatePointXOrigin(const rTXJxyzValues& point, rTXJxyzValues& result, bool inDegrees, double angle)
{
    RotatePointX(point, rTXJxyzValues{}, result, false, inDegrees, angle);
}
