#pragma once
// Plane and space geometry of the model. Free functions without state, in the caller's length unit.
// A polygon's signed area is positive counter-clockwise (x east, y north); directions are bearings from
// north (+y) towards east (+x). Tolerances are absolute: two numbers agree when they differ by at most t.
#include <vector>

struct rTXJxyzValues {
    double x = 0;
    double y = 0;
    double z = 0;
};

struct rTXJverticesValues {
    rTXJxyzValues Start;
    rTXJxyzValues Zend;
    rTXJxyzValues Middle;
    rTXJxyzValues Delta;
};

// Corners in order; the closing edge from the last corner to the first is implied unless said otherwise.
using aTXJxyzValues = std::vector<rTXJxyzValues>;

// Areas and orientation
double PolygonArea(const aTXJxyzValues& polygon, bool absolute);
bool IsClockwise(const aTXJxyzValues& polygon);
// signedArea must match the walking direction (the area of the reversed walk when backwards).
rTXJxyzValues PolygonCentroid(const aTXJxyzValues& polygon, bool backwards, double signedArea);
void MakeCounterClockwise(aTXJxyzValues& polygon);
void ReverseVertices(aTXJxyzValues& polygon);   // p0, p(n-1), ..., p1
void MirrorPolygonX(aTXJxyzValues& polygon, double c);   // x -> 2c - x, then counter-clockwise
void ShiftVertices(int n, aTXJxyzValues& polygon);   // former corner n comes first
int OrderPolygonOutline(const aTXJxyzValues& points, aTXJxyzValues& outline);
bool IsConvexPolygon(const aTXJxyzValues& polygon);

// Points, vectors and directions
double PointsVector(const rTXJxyzValues& a, const rTXJxyzValues& b, rTXJxyzValues& vector);
double PlanVector(const rTXJxyzValues& a, const rTXJxyzValues& b, rTXJxyzValues& vector);
double PlanDistance(const rTXJxyzValues& a, const rTXJxyzValues& b);
double Hypotenuse(double a, double b);
double SegmentDirection(const rTXJxyzValues& a, const rTXJxyzValues& b, rTXJxyzValues& vector,
                        double& normalizedDegrees, double& degrees, double& radians, rTXJxyzValues& unitVector);
double SegmentAngles(const rTXJxyzValues& a, const rTXJxyzValues& b, double& radians, double& normalizedDegrees,
                     double& degrees);
double SegmentAngle(const rTXJxyzValues& a, const rTXJxyzValues& b, double& radians);
double NormalizeAngle(double degrees);
bool IsMultipleOf45(double degrees);
bool SamePoint(const rTXJxyzValues& a, const rTXJxyzValues& b, double tolerance);
bool SamePlanPoint(const rTXJxyzValues& a, const rTXJxyzValues& b, double tolerance);
int NearestVertex(const aTXJxyzValues& polygon, const rTXJxyzValues& point);
// Positive when p lies right of a->b, negative when left.
double DistanceToLine(const rTXJxyzValues& a, const rTXJxyzValues& b, const rTXJxyzValues& p, double tolerance);
// -1 off the segment, 0 at an end, 1 between the ends.
int PointOnSegment(const rTXJxyzValues& p, const rTXJxyzValues& a, const rTXJxyzValues& b, double tolerance);
// Tests the list's consecutive pairs only: a closed outline repeats its first point at its end.
bool PointInPolygon(const rTXJxyzValues& point, const aTXJxyzValues& polygon);

// Rotations and translations. Axis kind 0 turns about the vertical axis, 1 about x, 2 about y.
// Without toOutside the result is R(point - origin); with it, R(point) + origin.
void TransformPoint(int axisKind, const rTXJxyzValues& point, const rTXJxyzValues& origin, rTXJxyzValues& result,
                    bool toOutside, bool inDegrees, double angle);
void RotatePointZ(const rTXJxyzValues& point, const rTXJxyzValues& centre, rTXJxyzValues& result, bool toOutside,
                  bool inDegrees, double angle);
void RotatePointX(const rTXJxyzValues& point, const rTXJxyzValues& centre, rTXJxyzValues& result, bool toOutside,
                  bool inDegrees, double angle);
void RotatePointZOrigin(const rTXJxyzValues& point, rTXJxyzValues& result, bool inDegrees, double angle);
void RotatePointXOrigin(const rTXJxyzValues& point, rTXJxyzValues& result, bool inDegrees, double angle);
