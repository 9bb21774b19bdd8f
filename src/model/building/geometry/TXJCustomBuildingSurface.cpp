/*
 * Models one building surface (wall, floor, ceiling, roof, window or door) and lists of such
 * surfaces. From the floor polygon of its geometric space it builds vertices, derives length,
 * height, azimuth, tilt and per-direction shares, classifies itself by type, finds the adjacent
 * surface, and writes its fields into the shared engine input file. Vertices must be added before
 * ExecuteSum, whose results feed NewWindow, ExecuteRoof and the Execute* writers.
 * FindOutsideBoundary looks the neighbour up among all the geometry's surfaces, so it should run
 * once every surface exists. TXJBuildingSurfaces searches surfaces, totals extents, counts and
 * areas per type, and drives the per-surface load output.
 */
#include "TXJCustomBuildingSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomThermalSpace.h"
#include "TXJFenestrationSurface.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Doe2.Types.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.EE.Sim.ValueListing.h"
#include "XJ.utils.h"

namespace {

// Seeds the running min/max extents in TXJBuildingSurfaces::ExecuteSum, so any real coordinate
// replaces it on the first comparison.
constexpr double BigValue = 3.4e38;

// Equal at the resolution of a double of that size.
bool SameDouble(double a, double b)
{
    // The tolerance is 1e-12 of the smaller magnitude, with 1e-12 as the floor. For example, 1000
    // and 1000.0000000005 differ by 5e-10, which is within 1e-9, so they are equal; near zero, any
    // two values within 1e-12 are equal.
    return std::fabs(a - b) <= std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJCustomBuildingSurface

TXJCustomBuildingSurface::TXJCustomBuildingSurface(TXJBuildingSurfaces* cSurfaces)
    : TXJObjectOfList(nullptr), FSurfaces(cSurfaces),
      FVertices(XJCreate<TXJGeometricVertices>(nullptr, nullptr, this, "Vertices")),
      FWindows(XJCreate<TXJBuildingSurfaces>(nullptr, nullptr, this, false))
{
    NumberOwnWay(1);
}

// The windows belong to the space's list: the window list only refers to them.
TXJCustomBuildingSurface::~TXJCustomBuildingSurface() = default;

// The vertex list needs both the space and that space's geometry. Passing null clears both, so
// Geometry() then falls back to a null geometry in the vertex list.
void TXJCustomBuildingSurface::SetGeometricSpace(TXJGeometricSpace* v)
{
    FGeometricSpace = v;
    FVertices->SetGeometricSpace(v);
    FVertices->SetGeometry(v ? v->Geometry() : nullptr);
}

TXJCustomThermalSpace* TXJCustomBuildingSurface::ThermalSpace() const
{
    return FGeometricSpace ? FGeometricSpace->ThermalSpace() : nullptr;
}

TXJCustomBuildingSpace* TXJCustomBuildingSurface::BuildingSpace() const
{
    return FGeometricSpace ? FGeometricSpace->BuildingSpace() : nullptr;
}

TXJCustomBuildingGeometry* TXJCustomBuildingSurface::Geometry() const
{
    // Without a space, the geometry is whatever the vertex list holds.
    return FGeometricSpace ? FGeometricSpace->Geometry() : FVertices->Geometry();
}

TXJCustomBuilding* TXJCustomBuildingSurface::Building() const
{
    return FGeometricSpace ? FGeometricSpace->Building() : nullptr;
}

// An empty alt name falls back to the plain name.
std::string TXJCustomBuildingSurface::AltName() const { return FAltName.empty() ? Name() : FAltName; }

std::string TXJCustomBuildingSurface::OutsideBoundaryObjectAltName() const
{
    // An explicit alt name wins. Otherwise the linked object's alt name is used, and the result is
    // empty when neither exists.
    if (!FOutsideBoundaryObjectAltName.empty() || !FOutsideBoundaryObject) return FOutsideBoundaryObjectAltName;
    return FOutsideBoundaryObject->AltName();
}

TXJBoundaryConditionType TXJCustomBuildingSurface::OutsideBoundaryCondition() const
{
    // Precedence is the adiabatic flag, then an explicit condition, then a default by type. For
    // example, an exterior wall with nothing set is outdoors, a soil floor uses the F-C factor
    // method, and windows and doors fall through to undefined. bctZone only ever comes from the
    // explicit field.
    if (FIsAdiabatic) return bctAdiabatic;
    if (FOutsideBoundaryCondition != bctUndefined) return FOutsideBoundaryCondition;
    switch (FTypeOfSurface) {
    case estExtWall:
    case estRoof: return bctOutDoors;
    case estSoilFloor: return bctFCfactorMethod;
    case estUgWall: return bctOthSideCoeff;
    case estFloor:
    case estCeiling:
    case estIntWall: return bctSurface;
    default: return bctUndefined;
    }
}

double TXJCustomBuildingSurface::ViewFactor() const
{
    // Exterior and interior walls and all openings get 0.5. Underground walls, roofs, floors and
    // ceilings get 0.
    switch (FTypeOfSurface) {
    case estExtWall:
    case estWindow:
    case estIntWall:
    case estDoor:
    case estGlassDoor: return 0.5;
    default: return 0;
    }
}

bool TXJCustomBuildingSurface::IsWall() const
{
    return FTypeOfSurface == estExtWall || FTypeOfSurface == estUgWall || FTypeOfSurface == estIntWall;
}

bool TXJCustomBuildingSurface::IsPerimeterWall() const
{
    return FTypeOfSurface == estExtWall || FTypeOfSurface == estUgWall;
}

bool TXJCustomBuildingSurface::IsTop() const { return FTypeOfSurface == estRoof || FTypeOfSurface == estCeiling; }

bool TXJCustomBuildingSurface::IsBottom() const { return FTypeOfSurface == estSoilFloor || FTypeOfSurface == estFloor; }

bool TXJCustomBuildingSurface::IsWindow() const
{
    return FTypeOfSurface == estWindow || FTypeOfSurface == estDoor || FTypeOfSurface == estGlassDoor;
}

bool TXJCustomBuildingSurface::IsOutdoors() const
{
    // Soil floors and underground walls count as outdoors here even though their default boundary
    // condition is not bctOutDoors.
    switch (FTypeOfSurface) {
    case estExtWall:
    case estWindow:
    case estRoof:
    case estSoilFloor:
    case estUgWall:
    case estDoor:
    case estGlassDoor: return true;
    default: return false;
    }
}

bool TXJCustomBuildingSurface::IsIndoors() const
{
    return FTypeOfSurface == estFloor || FTypeOfSurface == estCeiling || FTypeOfSurface == estIntWall;
}

bool TXJCustomBuildingSurface::IsRoof() const { return FTypeOfSurface == estRoof; }

bool TXJCustomBuildingSurface::GetIsHorizontal() const
{
    // Openings are neither horizontal nor vertical, because vertical means a wall type only.
    return FTypeOfSurface == estRoof || FTypeOfSurface == estSoilFloor || FTypeOfSurface == estFloor ||
        FTypeOfSurface == estCeiling;
}

bool TXJCustomBuildingSurface::GetIsVertical() const { return IsWall(); }

TXJOrientation TXJCustomBuildingSurface::DirectionNESW() const
{
    // A diagonal direction resolves to the cardinal side with the larger share in FRatioDir; ties
    // go to north or south. For example, oNE with east 0.6 and north 0.4 gives east, while 0.5 and
    // 0.5 gives north.
    switch (FDirection) {
    case oNE: return FRatioDir[oEast] > FRatioDir[oNorth] ? oEast : oNorth;
    case oSE: return FRatioDir[oEast] > FRatioDir[oSouth] ? oEast : oSouth;
    case oSW: return FRatioDir[oWest] > FRatioDir[oSouth] ? oWest : oSouth;
    case oNW: return FRatioDir[oWest] > FRatioDir[oNorth] ? oWest : oNorth;
    default: return FDirection;
    }
}

double TXJCustomBuildingSurface::LengthDir(int code) const { return SumOfOrientations(FLengthDir, code); }

double TXJCustomBuildingSurface::FloorArea() const
{
    // Only soil floors report a floor area. In a non-geometric space, the thermal space's soil
    // floor area is used when it is nonzero, and the space's own area otherwise.
    if (FTypeOfSurface != estSoilFloor) return 0;
    if (FGeometricSpace && FGeometricSpace->IsNonGeometric()) {
        if (const TXJCustomThermalSpace* ts = ThermalSpace())
            if (const double a = ts->GetSoilFloorArea(); a != 0) return a;
        return FGeometricSpace->Area();
    }
    return Area();
}

std::string TXJCustomBuildingSurface::LengthFmt() const
{
    std::string s = FormatFloatUser(15, 2, false, FLength);
    // The azimuth and a degree sign are appended only when AzimuthIs45 is false.
    if (!AzimuthIs45()) s += " @ " + FormatFloatUser(15, 2, false, FAzimuth) + "\u00BA";
    return s;
}

void TXJCustomBuildingSurface::AddVertices(int VertexNo, double hei)
{
    // Builds the vertical rectangle standing on floor edge VertexNo (1-based), from that vertex to
    // the next. The modulo wraps the last edge back to vertex 0: with 4 floor vertices, VertexNo 4
    // joins item 3 to item 0. Corner order is top of p, p, q, top of q. Out-of-range numbers or a
    // missing space add nothing.
    if (!FGeometricSpace) return;
    const TXJGeometricVertices& floor = FGeometricSpace->Vertices();
    const int n = floor.Count();
    if (VertexNo < 1 || VertexNo > n) return;
    const rTXJxyzValues p = floor.Items(VertexNo - 1)->Pt.Start;
    const rTXJxyzValues q = floor.Items(VertexNo % n)->Pt.Start;
    FVertices->AddNew(p.x, p.y, p.z + hei);
    FVertices->AddNew(p);
    FVertices->AddNew(q);
    FVertices->AddNew(q.x, q.y, q.z + hei);
}

void TXJCustomBuildingSurface::AddVertices()
{
    // A top copies the floor polygon raised by the floor height. A bottom keeps floor level with
    // the order reversed, so its vertices run opposite to a top's.
    if (!FGeometricSpace) return;
    const TXJGeometricVertices& floor = FGeometricSpace->Vertices();
    const double raise = IsTop() ? FGeometricSpace->GetFloorHeight() : 0;
    aTXJxyzValues pts;
    for (int i = 0; i < floor.Count(); ++i) {
        rTXJxyzValues p = floor.Items(i)->Pt.Start;
        p.z += raise;
        pts.push_back(p);
    }
    if (IsBottom()) ReverseVertices(pts);
    for (const rTXJxyzValues& p : pts) FVertices->AddNew(p);
}

void TXJCustomBuildingSurface::AddVertices(TXJFenestrationSurface* wd, const rTXJxyzValues& Orig, double wid,
                                           double hei)
{
    // A window is placed relative to one vertex of this surface. The index is clamped because
    // FVertexNoOrigin comes from ExecuteSum and may exceed the current count.
    if (!wd || FVertices->Count() == 0) return;
    const int origin = std::clamp(FVertexNoOrigin, 0, FVertices->Count() - 1);
    const rTXJxyzValues o = FVertices->Items(origin)->Pt.Start;
    if (GetIsVertical()) {
        // On a wall, Orig.x runs along the wall through the horizontal components of Ratio, and
        // Orig.y is the height above the origin vertex. For example, Orig (0.5, 0.8), wid 2, hei
        // 1.2 and Ratio (1, 0) give x offsets 0.5, 0.5, 2.5, 2.5 and z offsets 2.0, 0.8, 0.8, 2.0,
        // in the same top-bottom-bottom-top order as wall edges.
        for (int i = 0; i < 4; ++i) {
            const double s = Orig.x + (i >= 2 ? wid : 0);
            const double v = Orig.y + (i == 0 || i == 3 ? hei : 0);
            wd->Vertices().AddNew(o.x + s * Ratio.x, o.y + s * Ratio.y, o.z + v);
        }
        return;
    }
    // On a horizontal surface, the window first lays out a flat, untilted rectangle. Each corner
    // is then turned in plan about the origin vertex by 90 minus the azimuth: an azimuth of 180
    // turns it by -90.
    wd->AddVertices(Orig, wid, hei, 0);
    for (int i = 0; i < wd->Vertices().Count(); ++i) {
        rTXJxyzValues& p = wd->Vertices().Items(i)->Pt.Start;
        rTXJxyzValues r;
        RotatePointZ(p, o, r, true, true, 90 - FAzimuth);
        p = r;
    }
}

void TXJCustomBuildingSurface::AddVertices(const rTXJxyzValues& Orig, double wid, double hei, double tlt)
{
    // The corners run from Orig along +x then +y at Orig's height.
    const rTXJxyzValues corners[4] = {{Orig.x, Orig.y, Orig.z},
                                      {Orig.x + wid, Orig.y, Orig.z},
                                      {Orig.x + wid, Orig.y + hei, Orig.z},
                                      {Orig.x, Orig.y + hei, Orig.z}};
    for (const rTXJxyzValues& c : corners) {
        rTXJxyzValues p = c;
        // Tilt is applied about the x axis only for 0 < tlt ≤ 90. Other values leave the rectangle
        // flat.
        if (tlt > 0 && tlt <= 90) RotatePointXOrigin(c, p, true, -tlt);
        FVertices->AddNew(p);
    }
}

void TXJCustomBuildingSurface::ModifVertices(const rTXJxyzValues& Orig, double azm, double tlt)
{
    // The positions are copied first, so the rotations read the original points and not ones
    // already rewritten in the loop.
    aTXJxyzValues pts;
    for (int i = 0; i < FVertices->Count(); ++i) pts.push_back(FVertices->Items(i)->Pt.Start);
    if (IsBottom()) MirrorPolygonX(pts, 0);
    // A bottom is mirrored and turned a further 180 degrees. With azm 90, a top turns by -90 and a
    // bottom by -270. Unlike AddVertices, tilt here applies only strictly between 0 and 90.
    const double turn = azm - 180 - (IsBottom() ? 180 : 0);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        rTXJxyzValues p = pts[i];
        if (tlt > 0 && tlt < 90) RotatePointXOrigin(pts[i], p, true, -tlt);
        rTXJxyzValues r;
        RotatePointZ(p, Orig, r, true, true, turn);
        FVertices->Items(static_cast<int>(i))->Pt.Start = r;
    }
}

void TXJCustomBuildingSurface::ExecuteSum()
{
    // The space's origin and rotation are copied so the surface's absolute points share the
    // space's frame. The per-direction values and flags are then cleared before they are
    // recomputed.
    if (FGeometricSpace) {
        FVertices->Origin = FGeometricSpace->Vertices().Origin;
        FVertices->SetRotation(FGeometricSpace->Vertices().Rotation());
    }
    FVertices->ExecuteSum();
    FLengthDir = {};
    FRatioDir = {};
    FIsSlopingRoof = false;
    FExternalPerimeter = 0;
    const int n = FVertices->Count();

    if (GetIsVertical()) {
        // The reference edge: the lowest level edge, the first of equals.
        int ref = -1;
        // The reference edge is the lowest edge whose ends differ in height by at most 0.1. If no
        // edge is level, the previous FVertexNoOrigin is kept.
        for (int i = 0; i < n; ++i) {
            const rTXJverticesValues& e = FVertices->Items(i)->Pt;
            if (std::fabs(e.Start.z - e.Zend.z) > 0.1) continue;
            if (ref < 0 || e.Start.z < FVertices->Items(ref)->Pt.Start.z) ref = i;
        }
        if (ref >= 0) FVertexNoOrigin = ref;
        FLength = 0;
        if (n > 0) {
            const rTXJverticesValues& e = FVertices->Items(std::clamp(FVertexNoOrigin, 0, n - 1))->Pt;
            int code = 0;
            // SurfaceOrientation returns the edge length and fills Delta, Ratio, the azimuths, the
            // direction code and the per-direction shares.
            FLength =
                SurfaceOrientation(e.Start, e.Zend, Delta, FRatioDir, code, FAzimuth360, FAzimuth, FAzimuthRad, Ratio);
            FDirection = static_cast<TXJOrientation>(code);
        }
        if (IsOutdoors()) {
            // An outdoor wall stores its direction as a negative boundary index and splits its
            // length by the direction shares. For example, a length of 10 with east 0.6 and north
            // 0.4 gives 6 and 4.
            FOutsideBoundaryIndex = -static_cast<int>(FDirection);
            for (int o = oNorth; o <= oWest; ++o) FLengthDir[o] = FRatioDir[o] * FLength;
        }
        FHeight = FVertices->Delta.z;
        FTilt = 90;
        return;
    }

    // Windows, roofs and soil floors take index 0; other horizontal surfaces take 1. A window puts
    // its whole share in slot 0.
    FOutsideBoundaryIndex = IsWindow() || FTypeOfSurface == estRoof || FTypeOfSurface == estSoilFloor ? 0 : 1;
    Delta = FVertices->Delta;
    Ratio = rTXJxyzValues{};
    if (IsWindow()) FRatioDir[0] = 1;
    FLength = Delta.x;
    FWidth = Delta.y;
    FHeight = Delta.z;
    FVertexNoOrigin = 0;
    if (n > 0)
        SegmentAngles(FVertices->Items(0)->Pt.Start, FVertices->Items(0)->Pt.Zend, FAzimuthRad, FAzimuth360, FAzimuth);
    // Tops and windows face up (tilt 0) and bottoms face down (180). ExecuteRoof may later change
    // a sloped roof's tilt.
    FTilt = IsTop() || IsWindow() ? 0 : 180;
    // A top with vertical extent is treated as sloped. Its origin becomes the first vertex at
    // floor level whose edge is parallel to the x or y axis, or stays 0 if none matches. Points22
    // is shifted to start there, so ExecuteRoof can use its first two points as the hinge edge.
    if (IsTop() && FHeight > 0) {
        const double floorLevel = FGeometricSpace ? FGeometricSpace->GetFloorLevel() : 0;
        for (int i = 0; i < n; ++i) {
            const TXJGeometricVertice* v = FVertices->Items(i);
            if (SameDouble(v->PtAbs.Start.z, floorLevel) &&
                (SameDouble(v->Pt.Delta.x, 0) || SameDouble(v->Pt.Delta.y, 0))) {
                FVertexNoOrigin = i;
                break;
            }
        }
        ShiftVertices(FVertexNoOrigin, FVertices->Points22);
        FIsSlopingRoof = true;
    }
}

TXJFenestrationSurface* TXJCustomBuildingSurface::NewWindow(TXJEnveloppeSurfaceType cTypeOf)
{
    // The window is created through the space, so the space's list holds it. This surface's window
    // list only keeps a reference, and the window is linked back to this wall. Without a space,
    // null is returned.
    if (!FGeometricSpace) return nullptr;
    auto* w = static_cast<TXJFenestrationSurface*>(FGeometricSpace->NewSurface(sstFenestration, cTypeOf));
    w->SetWall(this);
    FWindows->AddRef(w);
    return w;
}

TXJFenestrationSurface* TXJCustomBuildingSurface::NewWindow(double WindowArea)
{
    if (FLength == 0 || WindowArea == 0 || FVertices->Count() < 2) return nullptr;
    // The side margin is 0.5 when the window fits in the wall area less a strip as tall as the
    // wall and one unit wide; otherwise it is 0.01. For example, a wall of length 10 and height 3
    // (area 30): a window of 12 gives m 0.5, w 9 and h 1.333; a window of 28 (over 27) gives m
    // 0.01, w 9.98 and h 2.806.
    const double m = WindowArea <= Area() - FHeight * 1 ? 0.5 : 0.01;
    const double w = FLength - 2 * m;
    // A wall too narrow for the margins takes no window. The margins are lateral only: the height asked fits
    // the wall but for the largest areas of the narrow margin, which stop at the wall's height.
    if (w <= 0 || FHeight <= 0) return nullptr;
    const double h = std::min(WindowArea / w, FHeight);
    const double z0 = FVertices->Items(0)->Pt.Start.z;
    const double z1 = FVertices->Items(1)->Pt.Start.z;
    TXJFenestrationSurface* wd = NewWindow(estWindow);
    if (!wd) return nullptr;
    // Vertex 0 is the wall's top and vertex 1 its bottom, so z0 − z1 is the wall height and the
    // window is centred vertically. With z0 3, z1 0 and h 1.333, it spans 0.833 to 2.167 above the
    // origin.
    AddVertices(wd, rTXJxyzValues{m, (z0 - z1 - h) / 2, 0}, w, h);
    // The new window is summed at once so its own length, height and azimuth are ready.
    wd->ExecuteSum();
    return wd;
}

// Unfolds a sloped roof. Each point at plan distance d from the hinge edge pts[0]–pts[1] is moved
// by the slope length less that distance, along a direction built from the edge angle θ. For
// example, a height of 3 and d = 4 give a shift of 1 (5 − 4). Points that DistanceToLine puts on
// the line stay. The tilt comes from the farthest point: atan(3/4) gives 36.87 degrees.
void TXJCustomBuildingSurface::ExecuteRoof()
{
    aTXJxyzValues& pts = FVertices->Points22;
    if (pts.size() < 3) return;
    double theta = 0;
    SegmentAngle(pts[0], pts[1], theta);
    double dMax = 0;
    for (std::size_t i = 2; i < pts.size(); ++i) {
        const double d = DistanceToLine(pts[0], pts[1], pts[i], 0.01);
        if (d == 0) continue;
        const double s = (d > 0 ? 1 : -1) * std::sqrt(FHeight * FHeight + d * d) - d;
        pts[i].x += s * std::cos(theta);
        pts[i].y -= s * std::sin(theta);
        dMax = std::max(dMax, std::fabs(d));
    }
    if (dMax != 0) FTilt = std::atan(FHeight / dMax) * 180 / std::numbers::pi;
}

void TXJCustomBuildingSurface::FindOutsideBoundary()
{
    // A linked neighbour is never searched again. A space and its geometry are both needed.
    if (FOutsideBoundaryObject || !FGeometricSpace) return;
    const TXJCustomBuildingGeometry* g = FGeometricSpace->Geometry();
    if (!g) return;
    const TXJBuildingSurfaces& all = g->Surfaces();
    const int L = FGeometricSpace->LevelNo();
    const int S = FGeometricSpace->SectionNo();
    const bool P = FGeometricSpace->IsPlenum();
    const int R = GetRefNo();
    const bool HP = g->HavePlenum();
    const bool HBP = g->HaveBottomPlenum();

    if (FTypeOfSurface == estIntWall) {
        // The code names the neighbour's section and wall; a wall without one has no neighbour to find.
        if (FOutsideBoundaryIndex > 0)
            FOutsideBoundaryObject =
                all.FindItem(estIntWall, L, TXJSectionNo(FOutsideBoundaryIndex / 10), FOutsideBoundaryIndex % 10);
        return;
    }
    TXJEnveloppeSurfaceType other;
    int k;
    // A floor looks for a ceiling, by default one level down; a ceiling looks for a floor, by
    // default one level up. With plenums and no bottom plenum, a plenum's floor and a room's
    // ceiling search their own level instead. All other types return unlinked.
    if (FTypeOfSurface == estFloor) {
        other = estCeiling;
        k = HP && HBP != P ? 0 : -1;
    } else if (FTypeOfSurface == estCeiling) {
        other = estFloor;
        k = HP && HBP == P ? 0 : 1;
    } else {
        return;
    }
    // Without plenums, the search uses the same section and ref number: floor ref 1 of section 3
    // on level 2 finds ceiling ref 1 of section 3 on level 1. With plenums, a plenum tries section
    // R number 1 and then section 1 number R, while a room tries section 0 number S twice.
    const int section1 = HP ? (P ? R : 0) : S;
    const int number1 = HP ? (P ? 1 : S) : R;
    const int section2 = HP ? (P ? 1 : 0) : S;
    const int number2 = HP ? (P ? R : S) : R;
    FOutsideBoundaryObject = all.FindItem(other, L + k, TXJSectionNo(section1), number1);
    if (!FOutsideBoundaryObject) FOutsideBoundaryObject = all.FindItem(other, L + k, TXJSectionNo(section2), number2);
}

namespace {

// Returns false when either the building or its calculation is missing.
bool IsDoe21Of(const TXJCustomBuilding* b) { return b && b->Calculation() && b->Calculation()->GetIsDoe21(); }

}   // namespace

std::string TXJCustomBuildingSurface::GetTag() const
{
    // Builds "<space tag>-<type code>-<ref>". The second hyphen is dropped for DOE-2.1, so ref 3
    // ends "<code>3". Adiabatic surfaces get ".0" appended.
    std::string t = (FGeometricSpace ? FGeometricSpace->GetTag() : std::string()) + "-" +
        std::string(SurfaceTypeShortCodes[FTypeOfSurface]) + (IsDoe21Of(Building()) ? "" : "-") +
        std::to_string(GetRefNo());
    return FIsAdiabatic ? t + ".0" : t;
}

std::string TXJCustomBuildingSurface::GetConstructionName() const
{
    // An explicit name wins. Otherwise the name is built only for surfaces in a building space,
    // from the building's construction tag and the type code.
    if (!FConstructionName.empty()) return FConstructionName;
    const TXJCustomBuildingSpace* bs = BuildingSpace();
    if (!bs) return std::string();
    const TXJCustomBuilding* b = Building();
    const TXJCustomCalculation* calc = b ? b->Calculation() : nullptr;
    const TXJCustomBuildingGeometry* g = Geometry();
    const bool nonGeometric = g && g->IsNonGeometric();
    const bool plenum = FGeometricSpace && FGeometricSpace->IsPlenum();
    std::string n = (b ? b->TagConst() : std::string()) + "-" + std::string(SurfaceTypeShortCodes[FTypeOfSurface]);
    switch (FTypeOfSurface) {
    case estExtWall:
        // Exterior walls add the cardinal direction code unless adiabatic, so NE/SE/SW/NW walls
        // share the name of their dominant side.
        if (!FIsAdiabatic) n += "-" + std::string(OrientationCodes[DirectionNESW()]);
        break;
    case estWindow:
    case estDoor:
    // Openings get an empty name, which is returned as is below.
    case estGlassDoor: n.clear(); break;
    case estSoilFloor:
        // Soil floors get a per-floor name only for EnergyPlus: the thermal space's second tag in
        // non-geometric models, or the ref number otherwise.
        if (!FIsAdiabatic && calc && calc->GetIsEplus()) {
            const TXJCustomThermalSpace* ts = ThermalSpace();
            n += "-" + (nonGeometric ? (ts ? ts->GetTag2() : std::string()) : std::to_string(GetRefNo()));
        }
        break;
    case estFloor: n += plenum ? ".2" : ".1"; break;
    case estCeiling: {
        const int level = FGeometricSpace ? FGeometricSpace->LevelNo() : -1;
        // The level is checked against the flag list's size; without a space it is -1 and counts
        // as no plenum above.
        const bool plenumAbove = g && level >= 0 && level < static_cast<int>(g->HavePlenumOnLevel.size()) &&
            g->HavePlenumOnLevel[static_cast<std::size_t>(level)];
        n += !plenum && plenumAbove ? ".2" : ".1";
        break;
    }
    case estIntWall: n += ".0"; break;
    default: break;
    }
    // The suffix follows a fixed precedence: adiabatic ".0", then the space suffix for
    // non-geometric models, then the building space's ref number for perimeter walls, roofs and
    // soil floors.
    if (n.empty()) return n;
    if (FIsAdiabatic) return n + ".0";
    if (nonGeometric) return n + bs->Suffix();
    if (IsPerimeterWall() || FTypeOfSurface == estRoof || FTypeOfSurface == estSoilFloor)
        return n + "." + std::to_string(bs->RefNo());
    return n;
}

std::string TXJCustomBuildingSurface::GetOutsideBoundaryName() const
{
    const TXJBoundaryConditionType bc = OutsideBoundaryCondition();
    const std::string alt = OutsideBoundaryObjectAltName();
    const TXJCustomBuildingGeometry* g = Geometry();
    if (bc == bctZone && !alt.empty()) {
        const TXJGeometricSpace* sp = g ? g->GeometricSpaces().FindSpaceFromAltNAme(alt) : nullptr;
        return sp ? sp->GetTag() : "???zone";
    }
    if (bc == bctSurface && !alt.empty()) {
        const TXJCustomBuildingSurface* s = g ? g->Surfaces().FindItemByAltName(alt) : nullptr;
        return s ? s->GetTag() : "???surf";
    }
    return FOutsideBoundaryObject ? FOutsideBoundaryObject->GetTag() : std::string();
}

// Sun and wind exposure both follow the outdoors condition, the same test ExecuteLoad writes.
bool TXJCustomBuildingSurface::GetSunExposure() const { return OutsideBoundaryCondition() == bctOutDoors; }

bool TXJCustomBuildingSurface::GetWindExposure() const { return OutsideBoundaryCondition() == bctOutDoors; }

void TXJCustomBuildingSurface::ExecuteOutsideBoundary() { FindOutsideBoundary(); }

std::int32_t TXJCustomBuildingSurface::GetRefNo() const { return StoredRefNo(); }

void TXJCustomBuildingSurface::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, GetTag());
    VlistValues(sl);
    // Covers oUndefined as well as the four cardinal directions. Sorting is then turned off so
    // vertices and windows keep their list order.
    for (int o = oUndefined; o <= oWest; ++o) {
        WriteNumber(sl, DirKey("LengthDir", o), LengthDir(o));
        WriteNumber(sl, DirKey("RatioDir", o), FRatioDir[static_cast<std::size_t>(o)]);
    }
    sl.SetGoSort(false);
    FVertices->Vlist(sl);
    if (FWindows->Count() > 0) FWindows->Vlist(sl);
}

void TXJCustomBuildingSurface::VlistValues(TXJvarList& sl)
{
    // Values such as the construction and boundary names are recomputed on each call, so the
    // listing shows the current links.
    sl.addFmt("Name", Name());
    sl.addFmt("RefNo", static_cast<int>(GetRefNo()));
    sl.addFmt("TypeOf", std::string(SpaceSurfaceKeywords[FTypeOf]));
    sl.addFmt("TypeOfSurface", std::string(SurfaceTypeNames(FTypeOfSurface)));
    WriteNumber(sl, "Length", FLength);
    WriteNumber(sl, "Height", FHeight);
    WriteNumber(sl, "Area", Area());
    sl.addFmt("IsAdiabatic", FIsAdiabatic, "", "");
    sl.addFmt("Direction", std::string(OrientationNames(FDirection)));
    sl.addFmt("DirectionNESW", std::string(OrientationNames(DirectionNESW())));
    sl.addFmt("OutsideBoundaryIndex", static_cast<int>(FOutsideBoundaryIndex));
    sl.addFmt("OutsideBoundaryCondition", std::string(BoundaryConditionKeywords[OutsideBoundaryCondition()]));
    WriteNumber(sl, "ViewFactor", ViewFactor());
    sl.addFmt("ConstructionName", GetConstructionName());
    sl.addFmt("AltName", AltName());
    sl.addFmt("OutsideBoundaryObjectAltName", OutsideBoundaryObjectAltName());
    sl.addFmt("IsWall", IsWall(), "", "");
    sl.addFmt("IsPerimeterWall", IsPerimeterWall(), "", "");
    sl.addFmt("IsTop", IsTop(), "", "");
    sl.addFmt("IsBottom", IsBottom(), "", "");
    sl.addFmt("IsHorizontal", GetIsHorizontal(), "", "");
    sl.addFmt("IsVertical", GetIsVertical(), "", "");
    sl.addFmt("IsWindow", IsWindow(), "", "");
    sl.addFmt("IsIndoors", IsIndoors(), "", "");
    sl.addFmt("IsOutdoors", IsOutdoors(), "", "");
    sl.addFmt("LengthFmt", LengthFmt());
    sl.addFmt("AzimuthIs45", AzimuthIs45(), "", "");
    WritePoint(sl, "Delta", Delta);
    WritePoint(sl, "Ratio", Ratio);
    WriteNumber(sl, "Azimuth", FAzimuth);
    WriteNumber(sl, "Azimuth360", FAzimuth360);
    sl.addFmt("VertexNo", static_cast<int>(FVertexNo));
    WriteNumber(sl, "Width", FWidth);
    sl.addFmt("VertexNoOrigin", static_cast<int>(FVertexNoOrigin));
    WriteNumber(sl, "Tilt", FTilt);
    sl.addFmt("IsRoof", IsRoof(), "", "");
    sl.addFmt("OutsideBoundaryName", GetOutsideBoundaryName());
    sl.addFmt("SunExposure", GetSunExposure(), "", "");
    sl.addFmt("WindExposure", GetWindExposure(), "", "");
    sl.addFmt("NextToSpaceName", FNextToSpaceName);
    WriteNumber(sl, "ExternalPerimeter", FExternalPerimeter);
    sl.addFmt("IsSlopingRoof", FIsSlopingRoof, "", "");
    WriteNumber(sl, "FloorArea", FloorArea());
    if (FOutsideBoundaryObject) sl.addFmt("OutsideBoundaryObject", FOutsideBoundaryObject->Name());
}

// ---------------------------------------------------------------------------------------------------------
// TXJBuildingSurfaces

TXJBuildingSurfaces::TXJBuildingSurfaces(TXJCustomBuildingGeometry* cGeometry, bool cOwnsObjects) : FGeometry(cGeometry)
{
    // The ownership flag decides whether the list frees its surfaces. Window lists of a surface
    // pass false.
    SetOwnsObjects(cOwnsObjects);
}

TXJBuildingSurfaces::TXJBuildingSurfaces(TXJCustomBuildingGeometry* cGeometry, TXJGeometricSpace* cGeometricSpace,
                                         TXJCustomBuildingSurface* cBuildingSurface, bool cOwnsObjects)
    : FGeometricSpace(cGeometricSpace), FGeometry(cGeometry), FBuildingSurface(cBuildingSurface)
{
    SetOwnsObjects(cOwnsObjects);
}

int TXJBuildingSurfaces::NbOfWalls() const
{
    // Counts come from FNbOfItems and are valid only after ExecuteSum.
    return FNbOfItems[estExtWall] + FNbOfItems[estUgWall] + FNbOfItems[estIntWall];
}

int TXJBuildingSurfaces::NbOfWindows() const
{
    return FNbOfItems[estWindow] + FNbOfItems[estDoor] + FNbOfItems[estGlassDoor];
}

std::unique_ptr<TXJBuildingSurfaces> TXJBuildingSurfaces::GetItemsList(TXJEnveloppeSurfaceType cTypeOfSurface) const
{
    // The new list shares this list's context but does not own the surfaces. The caller owns only
    // the list.
    auto list = XJCreate<TXJBuildingSurfaces>(FGeometry, FGeometricSpace, FBuildingSurface, false);
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOfSurface() == cTypeOfSurface) list->AddRef(Items(i));
    return list;
}

TXJCustomBuildingSurface* TXJBuildingSurfaces::FindItem(TXJEnveloppeSurfaceType cTypeOfSurface, std::int32_t cLevelNo,
                                                        TXJSectionNo cSectionNo, std::int32_t cRefNo) const
{
    // A criterion of -1 matches anything. A surface without a space fails any level or section
    // filter. The first match in list order is returned.
    for (int i = 0; i < Count(); ++i) {
        TXJCustomBuildingSurface* s = Items(i);
        if (s->TypeOfSurface() != cTypeOfSurface) continue;
        const TXJGeometricSpace* g = s->GeometricSpace();
        if (cLevelNo != -1 && (!g || g->LevelNo() != cLevelNo)) continue;
        if (cSectionNo.No() != -1 && (!g || !cSectionNo.Matches(g->SectionNo()))) continue;
        if (cRefNo != -1 && s->RefNo() != cRefNo) continue;
        return s;
    }
    return nullptr;
}

TXJCustomBuildingSurface* TXJBuildingSurfaces::FindItem(const std::string& cName) const
{
    for (int i = 0; i < Count(); ++i)
        if (plat::SameText(Items(i)->Name(), cName)) return Items(i);
    return nullptr;
}

TXJCustomBuildingSurface* TXJBuildingSurfaces::FindItem(TXJEnveloppeSurfaceType cTypeOfSurface,
                                                        TXJOrientation cDirection) const
{
    // Direction must match exactly; a diagonal surface is not found under its cardinal side.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOfSurface() == cTypeOfSurface && Items(i)->Direction() == cDirection) return Items(i);
    return nullptr;
}

TXJCustomBuildingSurface* TXJBuildingSurfaces::FindItemByAltName(const std::string& cAltName) const
{
    for (int i = 0; i < Count(); ++i)
        if (plat::SameText(Items(i)->AltName(), cAltName)) return Items(i);
    return nullptr;
}

TXJCustomBuildingSurface* TXJBuildingSurfaces::FindItemByAltName(TXJEnveloppeSurfaceType cTypeOfSurface,
                                                                 const std::string& cAltName) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOfSurface() == cTypeOfSurface && plat::SameText(Items(i)->AltName(), cAltName))
            return Items(i);
    return nullptr;
}

bool TXJBuildingSurfaces::HasAdiabatic(TXJEnveloppeSurfaceType cTypeOfSurface) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOfSurface() == cTypeOfSurface && Items(i)->IsAdiabatic()) return true;
    return false;
}

void TXJBuildingSurfaces::ExecuteSum()
{
    // Extents merge each surface's absolute vertex bounds, so the surfaces' vertices must already
    // be summed. An empty list gives a zero extent. Two surfaces spanning x 0..5 and 3..8 give a
    // minimum of 0, a maximum of 8 and a Delta.x of 8.
    if (Count() == 0) {
        VminAbs = VmaxAbs = rTXJxyzValues{};
    } else {
        VminAbs = {BigValue, BigValue, BigValue};
        VmaxAbs = {-BigValue, -BigValue, -BigValue};
        for (int i = 0; i < Count(); ++i) {
            const TXJGeometricVertices& v = Items(i)->Vertices();
            VminAbs = {std::min(VminAbs.x, v.VminAbs.x), std::min(VminAbs.y, v.VminAbs.y),
                       std::min(VminAbs.z, v.VminAbs.z)};
            VmaxAbs = {std::max(VmaxAbs.x, v.VmaxAbs.x), std::max(VmaxAbs.y, v.VmaxAbs.y),
                       std::max(VmaxAbs.z, v.VmaxAbs.z)};
        }
    }
    Delta = {VmaxAbs.x - VminAbs.x, VmaxAbs.y - VminAbs.y, VmaxAbs.z - VminAbs.z};

    // Flags, counts and areas per type are rebuilt from scratch each time, so removed surfaces
    // drop out.
    FHaveRoofWithWindows = false;
    FHaveSlopingRoof = false;
    FNbOfItems = {};
    FAreaOfItems = {};
    for (int i = 0; i < Count(); ++i) {
        TXJCustomBuildingSurface* s = Items(i);
        if (s->IsRoof() && s->Windows().Count() > 0) FHaveRoofWithWindows = true;
        if (s->IsSlopingRoof()) FHaveSlopingRoof = true;
        ++FNbOfItems[s->TypeOfSurface()];
        FAreaOfItems[s->TypeOfSurface()] += s->Area();
    }
    // Only window lists of building-type surfaces are summed here.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOf() == sstBuilding) Items(i)->Windows().ExecuteSum();
}

void TXJBuildingSurfaces::ExecuteOutsideBoundary()
{
    for (int i = 0; i < Count(); ++i) Items(i)->ExecuteOutsideBoundary();
}

void TXJBuildingSurfaces::Vlist(TXJvarList& sl)
{
    VlistItems(sl);
    sl.AddNodeAndTitle("*Total*");
    sl.SetGoSort(true);
    WriteExtent(sl, VminAbs, VmaxAbs, Delta);
    sl.addFmt("NbOfWalls", NbOfWalls());
    sl.addFmt("NbOfWindows", NbOfWindows());
    sl.addFmt("HaveRoofWithWindows", FHaveRoofWithWindows, "", "");
    sl.addFmt("HaveSlopingRoof", FHaveSlopingRoof, "", "");
    for (TXJEnveloppeSurfaceType t : plat::EnumValues<TXJEnveloppeSurfaceType>()) {
        const std::string tag(SurfaceTypeShortCodes[t]);
        sl.addFmt("NbOfItems[" + tag + "]", FNbOfItems[t]);
        sl.addFmt("AreaOfItems[" + tag + "]", FAreaOfItems[t], 1, 15);
    }
    sl.SetGoSort(false);
    sl.DecLevel(1);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------------------------------------
// Engine fields of the surfaces

namespace {

// All surfaces write into one shared input file, so the order of calls sets the order of the
// output.
TXJCustomInputFile& Input() { return TXJCustomBuilding::InputFile(); }

bool ImportsMaterials(const TXJCustomBuildingGeometry* g) { return g && g->ImportMaterials(); }

}   // namespace

void TXJCustomBuildingSurface::ExecuteEnvelop()
{
    TXJCustomInputFile& input = Input();
    const std::string t(SurfaceTypeShortCodes[FTypeOfSurface]);
    const TXJCustomBuildingGeometry* g = Geometry();
    TXJCustomBuilding* b = Building();
    const TXJCustomCalculation* calc = b ? b->Calculation() : nullptr;
    int mode = -1;
    // When the geometry's Mode22 is 1, horizontal non-openings register their Points22 polygon
    // with the building under their tag and use mode 3, and interior walls use mode 1. Otherwise
    // the mode stays -1.
    if (g && g->Mode22() == 1) {
        if (GetIsHorizontal() && !IsWindow()) {
            if (b) b->AddPolygon(CleanEngineText(GetTag()), FVertices->Points22);
            mode = 3;
        } else if (GetIsVertical() && IsIndoors()) {
            mode = 1;
        }
    }
    input.addText("TAGSU", t);
    input.addText("NAME_" + t, CleanEngineText(GetTag()));
    input.addText("CONS_" + t, CleanEngineText(GetConstructionName()));
    input.addText("TYPE_" + t, std::string(DOE2SurfaceTypeNames[FTypeOfSurface]));
    input.addValue("GEOM_" + t, mode);
    // The linked neighbour's space takes precedence over FNextToSpace.
    if (FOutsideBoundaryObject && FOutsideBoundaryObject->GeometricSpace())
        input.addText("NEXT_" + t, CleanEngineText(FOutsideBoundaryObject->GeometricSpace()->GetTag()));
    else if (FNextToSpace)
        input.addText("NEXT_" + t, CleanEngineText(FNextToSpace->GetTag()));
    input.addValue("VX_" + t, static_cast<int>(FVertexNo));
    input.addValue("A_" + t, FVertices->Azimuth22());
    input.addValue("T_" + t, FTilt, 2);
    input.addValue("HOR_" + t, GetIsHorizontal());
    // Sizes are converted from metres to feet. DOE-2.1 roofs omit height and width. A vertical
    // surface's height is FHeight; a horizontal one's is its y extent FWidth.
    if (!(FTypeOfSurface == estRoof && calc && calc->GetIsDoe21())) {
        input.addValue("H_" + t, (GetIsVertical() ? FHeight : FWidth) * FeetPerMetre, 2);
        input.addValue("W_" + t, FLength * FeetPerMetre, 2);
    }
    input.addValue("X_" + t, FVertices->Origin22.x * FeetPerMetre, 2);
    input.addValue("Y_" + t, FVertices->Origin22.y * FeetPerMetre, 2);
    input.addValue("Z_" + t, FVertices->Origin22.z * FeetPerMetre, 2);
    // Walls locate on their vertex number, tops on TOP, and every other type on BOTTOM.
    input.addText("LOC_" + t, IsWall() ? "SPACE-V" + std::to_string(FVertexNo) : (IsTop() ? "TOP" : "BOTTOM"));
    // The section is added after all of this surface's fields.
    input.AddSection(t + "1");
}

void TXJCustomBuildingSurface::ExecuteLayers()
{
    TXJCustomInputFile& input = Input();
    const std::string t(SurfaceTypeShortCodes[FTypeOfSurface]);
    const std::string cons = CleanEngineText(GetConstructionName());
    // Interior types write one layer section per type code and final construction-name character,
    // so the ".1" and ".2" variants each get their own section. An empty name adds no character.
    if (FTypeOfSurface == estFloor || FTypeOfSurface == estCeiling || FTypeOfSurface == estIntWall) {
        input.addText("LAY_2", cons);
        input.addSectionOnce("LAY2" + t + (cons.empty() ? std::string() : cons.substr(cons.size() - 1)));
        return;
    }
    // Only non-adiabatic soil floors write the F-factor layer fields.
    if (FTypeOfSurface != estSoilFloor || FIsAdiabatic) return;
    TXJCustomBuildingSpace* bs = BuildingSpace();
    const double f = bs ? bs->Floor().GetThermTransFac() : 0;
    const double k = f * FExternalPerimeter * WPerMKPerBtuhFtF;
    double area = FloorArea();
    // A floor small against its exposed edge is written at the least area the method accepts.
    if (k != 0 && area / k <= 0.242) area = 0.242 * k;
    input.addText("LAY_3", cons);
    input.addValue("TTF", f);
    input.addValue("SAREA", area, 2);
    input.addValue("PERIM", FExternalPerimeter, 2);
    input.AddSection("LAY3" + t + ".2");
}

void TXJCustomBuildingSurface::ExecuteLoad()
{
    TXJCustomInputFile& input = Input();
    const TXJBoundaryConditionType bc = OutsideBoundaryCondition();
    input.addText("TAG", CleanEngineText(Name()));
    input.addText("ALTNAME", CleanEngineText(AltName()));
    input.addText("TYPE", std::string(EplusSurfaceTypeNames[FTypeOfSurface]));
    input.addText("CONST", CleanEngineText(GetConstructionName()));
    input.addText("ZNAME", CleanEngineText(FGeometricSpace ? FGeometricSpace->GetTag() : std::string()));
    input.addValue("REFNO", static_cast<int>(GetRefNo()));
    input.addValue("VIEWFAC", ViewFactor());
    input.addValue("NBVERT", FVertices->NbPointsEP());
    input.addText("OBCOND", std::string(BoundaryConditionKeywords[bc]));
    input.addText("OBCOBJ", CleanEngineText(GetOutsideBoundaryName()));
    // The exposure strings follow the same outdoors test as GetSunExposure and GetWindExposure.
    input.addText("SUNEX", bc == bctOutDoors ? "SunExposed" : "NoSun");
    input.addText("WINDEX", bc == bctOutDoors ? "WindExposed" : "NoWind");
}

void TXJBuildingSurfaces::ExecuteLoad()
{
    TXJCustomInputFile& input = Input();
    // Layers are written unless the geometry imports materials. The geometry is the list's own or
    // the space's, and a missing geometry counts as not importing.
    const bool layers =
        !ImportsMaterials(FGeometry ? FGeometry : (FGeometricSpace ? FGeometricSpace->Geometry() : nullptr));
    for (int i = 0; i < Count(); ++i) {
        TXJCustomBuildingSurface* s = Items(i);
        if (layers) s->ExecuteLayers();
        s->ExecuteLoad();
        input.AddSection(std::string(SpaceSurfaceCodes[s->TypeOf()]));
        const TXJGeometricVertices& v = s->Vertices();
        // The vertex count is limited by both the reported count and the stored points.
        const int n = std::min(v.NbPointsEP(), static_cast<int>(v.PointsEP.size()));
        input.addText("SEP", ",");
        for (int k = 0; k < n; ++k) {
            // The separator starts as a comma and switches to a semicolon before the last vertex,
            // which closes the list. With 4 points, vertices 0–2 use commas and vertex 3 a
            // semicolon. Vertex numbers are zero-based.
            if (k == n - 1) input.addText("SEP", ";");
            const rTXJxyzValues& p = v.PointsEP[static_cast<std::size_t>(k)];
            input.addValue("VTX", p.x, 3);
            input.addValue("VTY", p.y, 3);
            input.addValue("VTZ", p.z, 3);
            input.addValue("VNO", k);
            input.AddSection("VERTI");
        }
    }
}
