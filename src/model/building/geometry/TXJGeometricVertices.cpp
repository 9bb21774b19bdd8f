/*
 * Builds polygon geometry from edges: each vertex object is one edge, with its start and end in
 * local and in absolute (scaled, shifted, rotated) coordinates, plus its length, bearing and
 * inclination. A vertices list turns raw points into an ordered outline once, then its ExecuteSum
 * closes each edge on the next edge's start and derives extents, area, centroid, perimeter, corner
 * flags and the PointsEP list. So vertices must be in outline order before a sum. A level is a
 * vertices list that also lists its level number. The polygon class chains loose edges into a
 * closed perimeter, and the levels list sums its levels.
 */
#include "TXJGeometricVertices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "TXJCustomBuildingGeometry.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.ValueListing.h"
#include "XJ.utils.h"

namespace {

// Seeds the min/max scans so that any real coordinate replaces it; FindPoints also starts its
// lowest-point search from it.
constexpr double BigValue = 3.4e38;

rTXJxyzValues Minus(const rTXJxyzValues& a, const rTXJxyzValues& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Returns 0 for 0, so a zero-length edge gets bearing 0 and a level edge gets inclination 0.
double SignOf(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// Indexed("PerimeterPt[", 2) gives "PerimeterPt[2]".
std::string Indexed(const char* key, std::size_t i) { return std::string(key) + std::to_string(i) + "]"; }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJGeometricVertice

TXJGeometricVertice::TXJGeometricVertice(TXJGeometricVertices* cVertices)
    : TXJObjectOfList(nullptr), FVertices(cVertices)
{
    // A vertex made without a list, as the polygon class makes them, keeps a null geometry and
    // space, and ExecuteSum then copies local values as absolute.
    if (FVertices) {
        FGeometry = FVertices->Geometry();
        FGeometricSpace = FVertices->GeometricSpace();
    }
}

// The end is set first because every derived value below depends on both ends.
void TXJGeometricVertice::ExecuteSum(const rTXJxyzValues& pt2)
{
    Pt.Zend = pt2;
    ExecuteSum();
}

void TXJGeometricVertice::ExecuteSum()
{
    Pt.Delta = Minus(Pt.Zend, Pt.Start);
    Pt.Middle = {Pt.Start.x + Pt.Delta.x / 2, Pt.Start.y + Pt.Delta.y / 2, Pt.Start.z + Pt.Delta.z / 2};
    if (FVertices) {
        PtAbs.Start = FVertices->ToAbsolute(Pt.Start);
        PtAbs.Zend = FVertices->ToAbsolute(Pt.Zend);
    } else {
        PtAbs = Pt;
    }
    FModule = PointsVector(PtAbs.Start, PtAbs.Zend, PtAbs.Delta);
    PtAbs.Middle = {PtAbs.Start.x + PtAbs.Delta.x / 2, PtAbs.Start.y + PtAbs.Delta.y / 2,
                    PtAbs.Start.z + PtAbs.Delta.z / 2};

    // The bearing runs from +y towards +x. dx=0, dy=1 gives 0; dx=1, dy=0 takes the dy==0 branch
    // and gives pi/2, which is 90; dx=0, dy=-1 gives 180.
    const double dx = PtAbs.Delta.x, dy = PtAbs.Delta.y, dz = PtAbs.Delta.z;
    // + 0.0 keeps a segment due south at 180 rather than -180.
    FAzimuthRad = dy != 0 ? std::atan2(dx + 0.0, dy) : SignOf(dx) * std::numbers::pi / 2;
    FAzimuth = FAzimuthRad * 180 / std::numbers::pi;
    FAzimuth360 = NormalizeAngle(FAzimuth);
    // Edges off the 45 degree grid get their bearing appended to the length text below.
    FAzimuthIs45 = IsMultipleOf45(FAzimuth);

    FModuleXY = PlanDistance(PtAbs.Start, PtAbs.Zend);
    FModuleFmt = FormatFloatUser(15, 2, false, FModuleXY);
    if (!FAzimuthIs45) FModuleFmt += " @ " + FormatFloatUser(15, 2, false, FAzimuth) + "\u00BA";

    // Rise over plan length: a vertical edge (plan length 0) gets +90 or -90 by the sign of dz,
    // and a zero-length edge gets 0.
    FInclinaisonRad = FModuleXY != 0 ? std::atan2(dz, FModuleXY) : SignOf(dz) * std::numbers::pi / 2;
    FInclinaison = FInclinaisonRad * 180 / std::numbers::pi;
}

// A 1-based position in the owning list, so it changes when earlier vertices are removed; a
// detached vertex reports its stored number.
std::int32_t TXJGeometricVertice::GetRefNo() const { return FVertices ? FVertices->IndexOf(this) + 1 : StoredRefNo(); }

std::string TXJGeometricVertice::GetTag() const { return std::to_string(GetRefNo()); }

void TXJGeometricVertice::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, GetTag());
    sl.SetGoSort(false);
    WritePoint(sl, "Start", Pt.Start);
    WritePoint(sl, "Middle", Pt.Middle);
    WritePoint(sl, "Zend", Pt.Zend);
    WritePoint(sl, "Delta", Pt.Delta);
    WriteNumber(sl, "Module", FModule);
    WriteNumber(sl, "ModuleXY", FModuleXY);
    WriteNumber(sl, "Azimuth", FAzimuth);
    WriteNumber(sl, "Inclinaison", FInclinaison);
    WritePoint(sl, "StartAbs", PtAbs.Start);
    WritePoint(sl, "MiddleAbs", PtAbs.Middle);
    WritePoint(sl, "ZendAbs", PtAbs.Zend);
    WriteNumber(sl, "Azimuth360", FAzimuth360);
    sl.addFmt("ModuleFmt", FModuleFmt);
    sl.addFmt("AzimuthIs45", FAzimuthIs45, "", "");
    sl.addFmt("RefNo", static_cast<int>(GetRefNo()));
}

// ---------------------------------------------------------------------------------------------------------
// TXJGeometricVertices

TXJGeometricVertices::TXJGeometricVertices(TXJCustomBuildingGeometry* cGeometry, TXJGeometricSpace* cGeometricSpace,
                                           TXJCustomBuildingSurface* cBuildingSurface, const std::string& cTitle)
    : TXJTypedList(cTitle, std::string()), FGeometry(cGeometry), FGeometricSpace(cGeometricSpace),
      FBuildingSurface(cBuildingSurface)
{}

// Only ever grows Points: a smaller count leaves the extra stored points, which ExecuteSum then
// ignores. A negative count becomes 0.
void TXJGeometricVertices::SetNbPoints(int v)
{
    FNbPoints = std::max(0, v);
    if (static_cast<int>(Points.size()) < FNbPoints) Points.resize(static_cast<std::size_t>(FNbPoints));
}

void TXJGeometricVertices::AddPoint(const rTXJxyzValues& cValues)
{
    // Truncates to the count first, so the point lands at index FNbPoints. After ClearAll, Points
    // holds one placeholder and the count is 0, so the first added point goes to index 0 rather
    // than 1.
    Points.resize(static_cast<std::size_t>(FNbPoints));
    Points.push_back(cValues);
    ++FNbPoints;
}

TXJGeometricVertice* TXJGeometricVertices::AddNew(const rTXJxyzValues& pt)
{
    // Only the start is set; the end comes from the next vertex's start when the list is summed.
    auto v = XJCreate<TXJGeometricVertice>(this);
    v->Pt.Start = pt;
    TXJGeometricVertice* result = v.get();
    Add(std::move(v));
    return result;
}

TXJGeometricVertice* TXJGeometricVertices::AddNew(double x, double y, double z) { return AddNew({x, y, z}); }

// Each point array keeps one zero placeholder while the count returns to 0.
void TXJGeometricVertices::ClearAll()
{
    Clear();
    FNbPoints = 0;
    PerimeterPt.assign(1, rTXJxyzValues{});
    Points22.assign(1, rTXJxyzValues{});
    Points.assign(1, rTXJxyzValues{});
}

aTXJxyzValues TXJGeometricVertices::OwnStarts() const
{
    aTXJxyzValues pts;
    pts.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i) pts.push_back(Items(i)->Pt.Start);
    return pts;
}

// The shift is added before scaling: p.x=1, shift.x=2, scale.x=2 gives q.x=6. The point is then
// turned about the z axis by the list's own rotation plus the geometry's plan rotation. With world
// coordinates, Origin and FRotation are skipped.
rTXJxyzValues TXJGeometricVertices::ToAbsolute(const rTXJxyzValues& p) const
{
    rTXJxyzValues o;
    double angle = 0;
    rTXJxyzValues scale{1, 1, 1}, shift;
    double turnXY = 0;
    if (FGeometry) {
        scale = FGeometry->VerticesScale;
        shift = FGeometry->VerticesTranslation;
        turnXY = FGeometry->VerticesRotationXY();
    }
    if (!FGeometry || !FGeometry->WorldCoordinates()) {
        o = Origin;
        angle = FRotation * std::numbers::pi / 180;
    }
    const rTXJxyzValues q{scale.x * (shift.x + p.x + o.x), scale.y * (shift.y + p.y + o.y),
                          scale.z * (shift.z + p.z + o.z)};
    rTXJxyzValues r;
    RotatePointZOrigin(q, r, false, angle + turnXY);
    return r;
}

void TXJGeometricVertices::ExecuteSum()
{
    // Raw points become vertices once: a polygon that has vertices keeps them.
    if (Count() == 0 && FNbPoints > 0) {
        // Takes at most the first FNbPoints stored points, and fewer if Points is shorter.
        const aTXJxyzValues raw(Points.begin(), Points.begin() + std::min<std::size_t>(Points.size(), FNbPoints));
        aTXJxyzValues outline;
        OrderPolygonOutline(raw, outline);
        for (const rTXJxyzValues& p : outline) AddNew(p);
    }
    const int n = Count();
    // The last edge closes on the first start; with a single vertex, (0 + 1) % 1 is 0, so that
    // edge ends on its own start and has zero length.
    for (int i = 0; i < n; ++i) Items(i)->ExecuteSum(Items((i + 1) % n)->Pt.Start);

    // Without an owning surface, both flags keep whatever values they had before.
    if (FBuildingSurface) {
        FIsVertical = FBuildingSurface->GetIsVertical();
        FIsReverse = FBuildingSurface->IsBottom();
    }

    // An empty list has all extents at zero rather than at the seeds.
    if (n == 0) {
        Vmin = Vmax = VminAbs = VmaxAbs = rTXJxyzValues{};
    } else {
        Vmin = VminAbs = {BigValue, BigValue, BigValue};
        Vmax = VmaxAbs = {-BigValue, -BigValue, -BigValue};
        for (int i = 0; i < n; ++i) {
            const rTXJxyzValues& s = Items(i)->Pt.Start;
            const rTXJxyzValues& a = Items(i)->PtAbs.Start;
            Vmin = {std::min(Vmin.x, s.x), std::min(Vmin.y, s.y), std::min(Vmin.z, s.z)};
            Vmax = {std::max(Vmax.x, s.x), std::max(Vmax.y, s.y), std::max(Vmax.z, s.z)};
            VminAbs = {std::min(VminAbs.x, a.x), std::min(VminAbs.y, a.y), std::min(VminAbs.z, a.z)};
            VmaxAbs = {std::max(VmaxAbs.x, a.x), std::max(VmaxAbs.y, a.y), std::max(VmaxAbs.z, a.z)};
        }
    }
    Delta = Minus(Vmax, Vmin);

    const aTXJxyzValues own = OwnStarts();
    if (FIsVertical) {
        // The planar (Newell) area, not the product of the first two edges: the same for a rectangle, and true
        // for gable and trapezoid walls (imported geometries), whose area the surface totals and the windows
        // placed by area read.
        FArea = 0;
        // Example wall: (0,0,0), (4,0,0), (4,0,3), (0,0,3). Only sy is nonzero, at -24 from the
        // edge at x=4, so the area is sqrt(576)/2 = 12. With two vertices, the sum is 0.
        if (n >= 2) {
            double sx = 0, sy = 0, sz = 0;
            for (int i = 0; i < n; ++i) {
                const rTXJxyzValues& p = own[static_cast<std::size_t>(i)];
                const rTXJxyzValues& q = own[static_cast<std::size_t>((i + 1) % n)];
                sx += (p.y - q.y) * (p.z + q.z);
                sy += (p.z - q.z) * (p.x + q.x);
                sz += (p.x - q.x) * (p.y + q.y);
            }
            FArea = std::sqrt(sx * sx + sy * sy + sz * sz) / 2;
            // The centroid of a vertical polygon is the middle of the first level edge among its
            // first two, not the area centroid. If neither is level, Centroid keeps its earlier
            // value.
            for (int i = 0; i < 2; ++i)
                if (std::fabs(Items(i)->Pt.Delta.z) < 0.01) {
                    Centroid = Items(i)->Pt.Middle;
                    break;
                }
        }
    } else {
        FArea = PolygonArea(own, true);
        if (n > 0) {
            Centroid = PolygonCentroid(own, FIsReverse, FArea);
            // A polygon walked the other way round gives a centroid outside its box: walk it back.
            if (Centroid.x < Vmin.x || Centroid.y < Vmin.y || Centroid.x > Vmax.x || Centroid.y > Vmax.y)
                Centroid = PolygonCentroid(own, !FIsReverse, FArea);
            // Horizontal centroids are plan points, with z dropped.
            Centroid.z = 0;
        }
        // A zero-area outline puts the centroid at the local origin.
        if (FArea == 0) Centroid = rTXJxyzValues{};
    }
    // Computed from the local centroid, so the list's origin, shift, scale and rotation all apply.
    CentroidAbs = ToAbsolute(Centroid);

    FPerimeter = 0;
    // Sums the edge lengths, taken from the absolute ends, so the perimeter includes the
    // geometry's scale.
    for (int i = 0; i < n; ++i) FPerimeter += Items(i)->Module();

    PerimeterPt.clear();
    for (int i = 0; i < n; ++i) PerimeterPt.push_back(Items(i)->PtAbs.Start);
    // Tests each absolute corner against the segment joining its neighbours with a 0.01 tolerance.
    // Corners returning -1 are real corners (as in FindPoints' shrink); others lie on a straight
    // run.
    PerimPtIn.assign(static_cast<std::size_t>(n), -1);
    for (int i = 0; i < n; ++i) {
        const auto& prev = PerimeterPt[static_cast<std::size_t>((i + n - 1) % n)];
        const auto& next = PerimeterPt[static_cast<std::size_t>((i + 1) % n)];
        PerimPtIn[static_cast<std::size_t>(i)] =
            PointOnSegment(PerimeterPt[static_cast<std::size_t>(i)], prev, next, 0.01);
    }

    // A copy put counter-clockwise, with its origin and bearing reset to zero at each sum.
    Points22 = PerimeterPt;
    MakeCounterClockwise(Points22);
    Origin22 = rTXJxyzValues{};
    FAzimuth22 = 0;

    PointsEP.clear();
    // Horizontal surfaces keep only the real corners, taken from the local starts while flagged
    // from the absolute ones. Straight-run points therefore vanish from PointsEP.
    if (FBuildingSurface && FBuildingSurface->GetIsHorizontal()) {
        for (int i = 0; i < n; ++i)
            if (PerimPtIn[static_cast<std::size_t>(i)] == -1) PointsEP.push_back(own[static_cast<std::size_t>(i)]);
        // Floors run clockwise seen from above.
        if (FBuildingSurface->IsBottom() && !IsClockwise(PointsEP)) ReverseVertices(PointsEP);
    } else {
        // Other surfaces, or a list without a surface, keep every local start.
        PointsEP = own;
    }
    FNbPointsEP = static_cast<int>(PointsEP.size());
}

bool TXJGeometricVertices::PointIsInsidePerimeter(double x, double y) const
{
    return PointIsInsidePerimeter(rTXJxyzValues{x, y, 0});
}

bool TXJGeometricVertices::PointIsInsidePerimeter(const rTXJxyzValues& pt) const
{
    // The routine tests consecutive pairs only: the outline is closed on its first point.
    aTXJxyzValues closed = PerimeterPt;
    if (!closed.empty()) closed.push_back(closed.front());
    return PointInPolygon(pt, closed);
}

// Matches an edge in either direction in absolute 3D with a 0.1 tolerance. Returns its 0-based
// index, or -1 when no edge matches.
int TXJGeometricVertices::FindVerticeNo(const rTXJxyzValues& pt1, const rTXJxyzValues& pt2) const
{
    for (int i = 0; i < Count(); ++i) {
        const rTXJverticesValues& e = Items(i)->PtAbs;
        if ((SamePoint(e.Start, pt1, 0.1) && SamePoint(e.Zend, pt2, 0.1)) ||
            (SamePoint(e.Start, pt2, 0.1) && SamePoint(e.Zend, pt1, 0.1)))
            return i;
    }
    return -1;
}

// The same search with SamePlanPoint, so edges at different heights over the same plan line match.
int TXJGeometricVertices::FindXYverticeNo(const rTXJxyzValues& pt1, const rTXJxyzValues& pt2) const
{
    for (int i = 0; i < Count(); ++i) {
        const rTXJverticesValues& e = Items(i)->PtAbs;
        if ((SamePlanPoint(e.Start, pt1, 0.1) && SamePlanPoint(e.Zend, pt2, 0.1)) ||
            (SamePlanPoint(e.Start, pt2, 0.1) && SamePlanPoint(e.Zend, pt1, 0.1)))
            return i;
    }
    return -1;
}

void TXJGeometricVertices::Vlist(TXJvarList& sl)
{
    VlistItems(sl);
    sl.AddNodeAndTitle("*Total*");
    sl.SetGoSort(false);
    VlistTotal(sl);
    sl.DecLevel(1);
    sl.DecLevel(1);
}

void TXJGeometricVertices::VlistTotal(TXJvarList& sl)
{
    WritePoint(sl, "Vmin", Vmin);
    WritePoint(sl, "Vmax", Vmax);
    WritePoint(sl, "Delta", Delta);
    WritePoint(sl, "VminAbs", VminAbs);
    WritePoint(sl, "VmaxAbs", VmaxAbs);
    WritePoint(sl, "Centroid", Centroid);
    WritePoint(sl, "CentroidAbs", CentroidAbs);
    sl.addFmt("IsVertical", FIsVertical, "", "");
    sl.addFmt("IsReverse", FIsReverse, "", "");
    WritePoint(sl, "Origin", Origin);
    WritePoint(sl, "Origin22", Origin22);
    WriteNumber(sl, "Azimuth22", FAzimuth22);
    WriteNumber(sl, "Area", FArea);
    WriteNumber(sl, "Perimeter", FPerimeter);
    WriteNumber(sl, "Rotation", FRotation);
    // Only what was derived: a polygon given vertices since its last sum lists no stale point.
    const std::size_t n = static_cast<std::size_t>(Count());
    for (std::size_t i = 0; i < n && i < PerimeterPt.size(); ++i)
        WritePoint(sl, Indexed("PerimeterPt[", i), PerimeterPt[i]);
    for (std::size_t i = 0; i < n && i < Points22.size(); ++i) WritePoint(sl, Indexed("Points22[", i), Points22[i]);
    // PerimPtIn is listed only up to the current vertex count, like the two point lists above.
    for (std::size_t i = 0; i < n && i < PerimPtIn.size(); ++i) sl.addFmt(Indexed("PerimPtIn[", i), PerimPtIn[i]);
    sl.addFmt("NbPoints", FNbPoints);
    // Stored raw points past FNbPoints are not listed.
    for (std::size_t i = 0; i < static_cast<std::size_t>(FNbPoints) && i < Points.size(); ++i)
        WritePoint(sl, Indexed("Points[", i), Points[i]);
    sl.addFmt("NbPointsEP", FNbPointsEP);
    for (std::size_t i = 0; i < PointsEP.size(); ++i) WritePoint(sl, Indexed("PointsEP[", i), PointsEP[i]);
}

// ---------------------------------------------------------------------------------------------------------
// TXJGeometricLevel

TXJGeometricLevel::TXJGeometricLevel(TXJCustomBuildingGeometry* cGeometry, const std::string& cTitle)
    : TXJGeometricVertices(cGeometry, nullptr, nullptr, cTitle)
{}

void TXJGeometricLevel::Vlist(TXJvarList& sl)
{
    TXJGeometricVertices::Vlist(sl);
    // The base listing closes its levels, so one is reopened to put the level's own fields under
    // it.
    sl.IncLevel(1);
    sl.addFmt("FloorNo", static_cast<int>(FLevelNo));
    sl.addFmt("IsUnderGround", IsUnderGround(), "", "");
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------------------------------------
// TXJVerticesPolygon

TXJVerticesPolygon::TXJVerticesPolygon() : TXJTypedList() {}

// PerimeterXY always keeps at least one slot, and the last slot is zeroed for AppendPoint to
// overwrite. n=0 gives one zero slot and a count of 0.
void TXJVerticesPolygon::SetNbPoints(int n)
{
    FNbPoints = std::max(0, n);
    PerimeterXY.resize(static_cast<std::size_t>(std::max(1, n)));
    PerimeterXY[static_cast<std::size_t>(std::max(0, n - 1))] = rTXJxyzValues{};
}

TXJGeometricVertice* TXJVerticesPolygon::AddNew(const rTXJxyzValues& ptA, const rTXJxyzValues& ptB)
{
    // Detached from any list, so the absolute values equal the local ones; the summed bearing is
    // what IsDuplicate compares.
    auto v = XJCreate<TXJGeometricVertice>(nullptr);
    v->Pt.Start = ptA;
    v->ExecuteSum(ptB);
    TXJGeometricVertice* result = v.get();
    Add(std::move(v));
    return result;
}

// End 0 is the start; any other value is the end.
const rTXJxyzValues& TXJVerticesPolygon::EndPoint(int edge, int end) const
{
    return end == 0 ? Items(edge)->Pt.Start : Items(edge)->Pt.Zend;
}

// Fills ListPts with (edge, end) pairs meeting the point in plan within Epsilon. The queried end
// always counts, and the edge's other end counts too when the edge has no plan length. Every other
// edge adds at most one end, its start tested first. At a square's corner the count is 2; at a
// dangling end it is 1.
int TXJVerticesPolygon::ConnectionCount(int edge, int end, double Epsilon)
{
    ListPts.clear();
    const rTXJxyzValues p = EndPoint(edge, end);
    for (int k = 0; k < 2; ++k)
        if (SamePlanPoint(EndPoint(edge, k), p, Epsilon)) ListPts.emplace_back(edge, k);
    for (int e = 0; e < Count(); ++e) {
        if (e == edge) continue;
        for (int k = 0; k < 2; ++k)
            if (SamePlanPoint(EndPoint(e, k), p, Epsilon)) {
                ListPts.emplace_back(e, k);
                break;
            }
    }
    return static_cast<int>(ListPts.size());
}

bool TXJVerticesPolygon::IsDuplicate(int a, int b) const
{
    const TXJGeometricVertice* ea = Items(a);
    const TXJGeometricVertice* eb = Items(b);
    const bool same = std::fabs(ea->Azimuth360() - eb->Azimuth360()) <= 0.1;
    const bool opposite = std::fabs(NormalizeAngle(ea->Azimuth360() + 180) - eb->Azimuth360()) <= 0.1;
    return (same && SamePlanPoint(ea->Pt.Start, eb->Pt.Start, 0.01)) ||
        (opposite &&
         (SamePlanPoint(ea->Pt.Start, eb->Pt.Zend, 0.01) || SamePlanPoint(ea->Pt.Zend, eb->Pt.Start, 0.01)));
}

void TXJVerticesPolygon::AppendPoint(const rTXJxyzValues& p)
{
    const int n = FNbPoints;
    SetNbPoints(n + 1);
    PerimeterXY[static_cast<std::size_t>(n)] = p;
}

// Square trace with edges e0 A to B, e1 B to C, e2 C to D, e3 D to A. A meets e0 and e3 (2 pairs),
// so A is recorded first. Each step then records the shared point and moves to the next edge's far
// end, giving B, C and D. At A the distance to the first point is 0, so the walk stops with four
// points.
void TXJVerticesPolygon::FindPoints(bool ShrinkIt, bool FindOrigin, bool FindMinimum, double Epsilon)
{
    const int nEdges = Count();
    if (nEdges == 0) return;
    FNbPoints = 0;
    PerimeterXY.clear();
    rTXJxyzValues first{0, 0, 0};
    rTXJxyzValues current{1, 1, 1};

    int cur = -1;
    for (int e = 0; e < nEdges && cur < 0; ++e)
        if (ConnectionCount(e, 0, Epsilon) == 2) cur = e;
    if (cur >= 0) {
        AppendPoint(EndPoint(cur, 0));
        first = PerimeterXY[0];
    } else {
        cur = 0;
    }
    int standAt = 1;   // the walk stands at the end of the current edge
    current = EndPoint(cur, standAt);

    // Each step takes at most one edge: never more steps than edges.
    for (int step = 0; step < nEdges; ++step) {
        const int s = ConnectionCount(cur, standAt, Epsilon);
        int taken = -1, takenEnd = 0;
        // At a dead end the current edge's own end is recorded, and the check below stops the walk
        // after it.
        if (s == 1) {
            taken = cur;
            takenEnd = standAt;
        } else if (s == 2) {
            for (const auto& [e, k] : ListPts)
                if (e != cur) {
                    taken = e;
                    takenEnd = k;
                    break;
                }
        } else if (s > 2) {
            // At a junction, the first other edge with no duplicate among the pairs is taken. If
            // none is taken, the walk falls back to the current edge only when the last pair
            // examined is that edge and unique.
            bool lastUnique = false;
            for (std::size_t g = 0; g < ListPts.size(); ++g) {
                const int e = ListPts[g].first;
                bool dup = false;
                for (std::size_t h = 0; h < ListPts.size() && !dup; ++h) {
                    const int o = ListPts[h].first;
                    if (o != e && (IsDuplicate(e, o) || IsDuplicate(o, e))) dup = true;
                }
                lastUnique = !dup;
                if (!dup && e != cur) {
                    taken = e;
                    takenEnd = ListPts[g].second;
                    break;
                }
            }
            if (taken < 0 && lastUnique && ListPts.back().first == cur) {
                taken = cur;
                takenEnd = ListPts.back().second;
            }
        }
        if (taken >= 0) {
            AppendPoint(EndPoint(taken, takenEnd));
            if (FNbPoints == 1) first = PerimeterXY[0];
            cur = taken;
            // The walk moves to the far end of the taken edge.
            standAt = 1 - takenEnd;
            current = EndPoint(cur, standAt);
        } else if (FNbPoints == 0) {
            // Nothing recorded yet: the next edge is tried.
            if (++cur >= nEdges) break;
            standAt = 1;
            current = EndPoint(cur, standAt);
            continue;
        }
        // The walk stops when nothing was taken, at a dead end, when back within 0.01 of the first
        // point, or with as many points as edges.
        if (taken < 0 || s == 1 || !(PlanDistance(current, first) > 0.01) || FNbPoints >= nEdges) break;
    }

    bool originFound = false;
    if (FindOrigin && FNbPoints > 0) {
        // Looks for the recorded point at minus Origin; when found, ShiftVertices is given its
        // index unless it is already first.
        const rTXJxyzValues target{-Origin.x, -Origin.y, -Origin.z};
        for (int k = 0; k < FNbPoints; ++k)
            if (SamePlanPoint(PerimeterXY[static_cast<std::size_t>(k)], target, 0.01)) {
                originFound = true;
                if (k > 0) ShiftVertices(k, PerimeterXY);
                break;
            }
    }
    // Runs only when the origin point was found. The candidate must be strictly lower in both x
    // and y than the last candidate: with (0,5) then (5,0), the candidate stays (0,5).
    if (FindMinimum && originFound) {
        int candidate = -1;
        double mx = BigValue, my = BigValue;
        for (int k = 0; k < FNbPoints; ++k) {
            const rTXJxyzValues& p = PerimeterXY[static_cast<std::size_t>(k)];
            if (p.x < mx && p.y < my) {
                candidate = k;
                mx = p.x;
                my = p.y;
            }
        }
        if (candidate > 0) ShiftVertices(candidate, PerimeterXY);
    }
    // Drops points on the segment between their neighbours. An empty result keeps one zero
    // placeholder with a count of 0.
    if (ShrinkIt && FNbPoints > 0) {
        aTXJxyzValues kept;
        const int n = FNbPoints;
        for (int k = 0; k < n; ++k) {
            const auto& p = PerimeterXY[static_cast<std::size_t>(k)];
            const auto& prev = PerimeterXY[static_cast<std::size_t>((k + n - 1) % n)];
            const auto& next = PerimeterXY[static_cast<std::size_t>((k + 1) % n)];
            if (PointOnSegment(p, prev, next, 0.01) == -1) kept.push_back(p);
        }
        PerimeterXY = kept;
        FNbPoints = static_cast<int>(kept.size());
        if (PerimeterXY.empty()) PerimeterXY.assign(1, rTXJxyzValues{});
    }
    // Trims spare slots before reordering; a walk that recorded nothing leaves PerimeterXY empty.
    if (FNbPoints > 0) {
        PerimeterXY.resize(static_cast<std::size_t>(FNbPoints));
        MakeCounterClockwise(PerimeterXY);
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJGeometricLevels

TXJGeometricLevels::TXJGeometricLevels(TXJCustomBuildingGeometry* cGeometry, const std::string& cSuffix)
    : TXJTypedList("Levels" + cSuffix), FGeometry(cGeometry), FSuffix(cSuffix)
{}

void TXJGeometricLevels::ClearAll()
{
    // Each level is emptied before the list drops them.
    for (int i = 0; i < Count(); ++i) Items(i)->ClearAll();
    Clear();
}

void TXJGeometricLevels::ExecuteSum()
{
    // A level given only raw points has no vertex to be enabled by yet: it is summed too.
    for (int i = 0; i < Count(); ++i) {
        TXJGeometricLevel* level = Items(i);
        // Enabled levels, and levels holding only raw points, are summed; others keep their last
        // values.
        if (level->GetEnabled() || (level->Count() == 0 && level->NbPoints() > 0)) level->ExecuteSum();
    }
}

void TXJGeometricLevels::Vlist(TXJvarList& sl) { TXJObjectListList::Vlist(sl); }
