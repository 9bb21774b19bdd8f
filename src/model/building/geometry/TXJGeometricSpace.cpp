/*
 * Keeps one space of a building geometry: its floor polygon, the surfaces it owns, and the totals
 * derived from them, plus a list type that finds spaces and sums them. New surfaces are created
 * here and also registered by reference in the geometry's list of all surfaces. ExecuteSum
 * rebuilds the floor polygon when empty, sums vertices and surfaces, then derives the zone type,
 * areas and lengths by orientation, exterior perimeters and the space's orientation.
 * SetBuildingSpace, SetThermalSpace and AddThermalSpace pass those results to the building's
 * spaces converted to feet, and Execute writes the engine input fields. The Draw methods share the
 * geometry's FSpaceDrawn to move the highlight from one space to another on the plan chart.
 */
#include "TXJGeometricSpace.h"

#include <algorithm>
#include <cmath>

#include "Plat.Chart.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomBuildingSurface.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomThermalSpace.h"
#include "TXJFenestrationSurface.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.ValueListing.h"
#include "XJ.utils.h"

namespace {

// Starting value for the minimum and maximum of the extent, so any real coordinate replaces it.
constexpr double BigValue = 3.4e38;

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJGeometricSpace

TXJGeometricSpace::TXJGeometricSpace(TXJGeometricSpaces* cSpaces)
    : TXJObjectOfList(nullptr), FGeometry(cSpaces ? cSpaces->Geometry() : nullptr), FSpaces(cSpaces),
      FBuilding(FGeometry ? FGeometry->Building() : nullptr),
      FSurfaces(XJCreate<TXJBuildingSurfaces>(FGeometry, this, nullptr, true)),
      FVertices(XJCreate<TXJGeometricVertices>(FGeometry, this, nullptr, "Vertices"))
{
    NumberOwnWay(-1);
}

// The geometry's list of all surfaces refers to this space's: they leave it with the space.
TXJGeometricSpace::~TXJGeometricSpace()
{
    // Unlinked so the thermal space keeps no pointer to this destroyed space.
    if (FLinkedThermalSpace) FLinkedThermalSpace->SetGeometricSpace(nullptr);
    if (!FGeometry) return;
    TXJBuildingSurfaces& all = FGeometry->Surfaces();
    // Each of this space's surfaces is removed from the geometry's list; the loop stops early once
    // that list is empty.
    for (int i = 0; i < FSurfaces->Count() && all.Count() > 0; ++i) all.Remove(FSurfaces->Items(i));
}

TXJCustomBuilding* TXJGeometricSpace::Building() const
{
    // The building found at construction, else the one the geometry gives now.
    if (FBuilding) return FBuilding;
    return FGeometry ? FGeometry->Building() : nullptr;
}

std::string TXJGeometricSpace::GetSuffix() const
{
    // For example level 2, section 3 gives "-2-3".
    return "-" + std::to_string(FLevelNo) + "-" + std::to_string(FSectionNo);
}

std::string TXJGeometricSpace::GetAltName() const { return FAltName.empty() ? GetTag() : FAltName; }

std::string TXJGeometricSpace::GetTag() const
{
    // A non-geometric space takes the loads tag of its thermal space, or FName when it has none.
    if (IsNonGeometric()) {
        const TXJCustomThermalSpace* ts = ThermalSpace();
        return ts ? ts->GetTagLoads() : FName;
    }
    const TXJCustomBuilding* b = Building();
    const TXJCustomCalculation* calc = b ? b->Calculation() : nullptr;
    // "ZC" is used when there is no building or calculation, e.g. "ZC-1-2".
    return (calc ? calc->TagSpace() : std::string("ZC")) + GetSuffix();
}

TXJCustomThermalSpace* TXJGeometricSpace::ThermalSpace() const
{
    if (FLinkedThermalSpace) return FLinkedThermalSpace;
    const TXJCustomBuilding* b = Building();
    if (!b || !FSpaces) return nullptr;
    // Asked for each surface: the place found last time is checked before the list is searched.
    int i = FPlaceHint;
    // Without a link, this space pairs with the thermal space at its own index in the spaces list.
    if (i < 0 || i >= FSpaces->Count() || FSpaces->Items(i) != this) i = FPlaceHint = FSpaces->IndexOf(this);
    TXJThermalSpaces& ts = b->ThermalSpaces();
    // Null when that index has no thermal space, e.g. when there are more geometric spaces than
    // thermal ones.
    return i >= 0 && i < ts.Count() ? ts.Items(i) : nullptr;
}

TXJCustomBuildingSpace* TXJGeometricSpace::BuildingSpace() const
{
    const TXJCustomThermalSpace* ts = ThermalSpace();
    return ts ? ts->BuildingSpace() : nullptr;
}

bool TXJGeometricSpace::IsNonGeometric() const { return FGeometry && FGeometry->IsNonGeometric(); }

double TXJGeometricSpace::GetFloorLevel() const
{
    for (int i = 0; i < FSurfaces->Count(); ++i) {
        const TXJCustomBuildingSurface* s = FSurfaces->Items(i);
        if (!s->IsBottom()) continue;
        const TXJGeometricVertices& v = s->Vertices();
        // Only the first bottom surface counts: its origin z plus its first vertex's local z; 0
        // when the space has no bottom surface.
        return v.Origin.z + (v.Count() > 0 ? v.Items(0)->Pt.Start.z : 0);
    }
    return 0;
}

double TXJGeometricSpace::GetFloorHeight() const
{
    // 0 for a level outside the FloorsDim table.
    if (!FGeometry || FLevelNo < 0 || FLevelNo >= static_cast<int>(FGeometry->FloorsDim.size())) return 0;
    const rFloorDimValues& f = FGeometry->FloorsDim[static_cast<std::size_t>(FLevelNo)];
    return FIsPlenum ? f.PlenumHeight : f.Height;
}

int TXJGeometricSpace::GetNbOfWalls() const { return FSurfaces->NbOfWalls(); }

double TXJGeometricSpace::GetArea() const
{
    // The stored area when the geometry is defined or absent; otherwise the thermal space's area
    // when one is found.
    if (!FGeometry || FGeometry->GetIsDefined()) return Farea;
    const TXJCustomThermalSpace* ts = ThermalSpace();
    return ts ? ts->GetArea() : Farea;
}

double TXJGeometricSpace::WindowToWallRatio(int o) const
{
    const double walls = OutsideWallsArea(o);
    // 0 when there is no outside wall area in that direction.
    return walls != 0 ? OutsideWindowsArea(o) / walls : 0;
}

bool TXJGeometricSpace::HaveRoof() const
{
    // Read from the zone type set by ExecuteSum, not from the surfaces, unlike HaveRoofOrCeiling;
    // a split underground zone counts as having a roof.
    return FTypeOfZone == tstWithRoof || FTypeOfZone == tstWithFloorRoof || FTypeOfZone == tstSplitUnderGround;
}

bool TXJGeometricSpace::HaveSoilFloor() const { return FTypeOfZone == tstWithFloor || FTypeOfZone == tstWithFloorRoof; }

bool TXJGeometricSpace::HaveRoofOrCeiling() const
{
    return FSurfaces->NbOfItems(estRoof) + FSurfaces->NbOfItems(estCeiling) > 0;
}

bool TXJGeometricSpace::HaveSoilFloorOrFloor() const
{
    return FSurfaces->NbOfItems(estFloor) + FSurfaces->NbOfItems(estSoilFloor) > 0;
}

bool TXJGeometricSpace::IsInternal() const
{
    // A space without any wall is not internal, since it needs at least one interior wall.
    return FSurfaces->NbOfItems(estExtWall) == 0 && FSurfaces->NbOfItems(estUgWall) == 0 &&
        FSurfaces->NbOfItems(estIntWall) > 0;
}

double TXJGeometricSpace::Length() const
{
    // The longer of the north and south wall lengths, scaled by MetresPerFoot.
    if (IsNonGeometric()) return std::max(FWallLengthDir[oNorth], FWallLengthDir[oSouth]) * MetresPerFoot;
    return FVertices->Delta.x;
}

double TXJGeometricSpace::Width() const
{
    if (IsNonGeometric()) return std::max(FWallLengthDir[oEast], FWallLengthDir[oWest]) * MetresPerFoot;
    return FVertices->Delta.y;
}

// 0 when the polygon has no vertices.
double TXJGeometricSpace::Direction() const { return FVertices->Count() > 0 ? FVertices->Items(0)->Azimuth() : 0; }

double TXJGeometricSpace::SpaceHeight() const
{
    // The surfaces' height first; then the first perimeter wall's height, but only that wall is
    // tried; then the first wall of any kind, whose height may itself be 0.
    if (const double h = FSurfaces->Height(); h != 0) return h;
    for (int i = 0; i < FSurfaces->Count(); ++i)
        if (FSurfaces->Items(i)->IsPerimeterWall()) {
            if (const double h = FSurfaces->Items(i)->Height(); h != 0) return h;
            break;
        }
    for (int i = 0; i < FSurfaces->Count(); ++i)
        if (FSurfaces->Items(i)->IsWall()) return FSurfaces->Items(i)->Height();
    return 0;
}

int TXJGeometricSpace::DrawPolygonNo() const
{
    // Occupied sections are drawn as polygon section-1; plenum sections come after the occupied
    // ones, so, e.g., plenum section 4 on a level of 3 occupied sections gives 4-3-1 = 0, never
    // below 0.
    if (!FIsPlenum) return FSectionNo - 1;
    const bool known = FGeometry && FLevelNo >= 0 && FLevelNo < static_cast<int>(FGeometry->NbOfSections.size());
    const int occupied = known ? FGeometry->NbOfSections[static_cast<std::size_t>(FLevelNo)] : 0;
    return std::max(0, FSectionNo - occupied - 1);
}

void TXJGeometricSpace::SetHeight()
{
    // Only filled when zero, so a height set earlier is kept.
    if (FHeight == 0) FHeight = SpaceHeight();
}

TXJCustomBuildingSurface* TXJGeometricSpace::NewSurface(TXJSpaceSurfaceType cTypeOf, TXJEnveloppeSurfaceType cTypeOfS)
{
    std::unique_ptr<TXJCustomBuildingSurface> s;
    // Only building and fenestration surfaces are made; any other kind returns null and creates
    // nothing.
    if (cTypeOf == sstBuilding)
        s = XJCreate<TXJCustomBuildingSurface>(FSurfaces.get());
    else if (cTypeOf == sstFenestration)
        s = XJCreate<TXJFenestrationSurface>(FSurfaces.get());
    else
        return nullptr;
    s->SetTypeOf(cTypeOf);
    s->SetTypeOfSurface(cTypeOfS);
    s->SetGeometricSpace(this);
    TXJCustomBuildingSurface* result = s.get();
    // The space's list owns the surface; the geometry's list only holds a reference to it.
    FSurfaces->Add(std::move(s));
    FSurfaces->IncNbOfItems(cTypeOfS);
    if (FGeometry) {
        FGeometry->Surfaces().AddRef(result);
        FGeometry->Surfaces().IncNbOfItems(cTypeOfS);
    }
    // The count of this type in the space after the increment, so the first floor gets 1.
    result->SetRefNo(FSurfaces->NbOfItems(cTypeOfS));
    return result;
}

TXJCustomBuildingSurface* TXJGeometricSpace::NewBuildingSurface(TXJEnveloppeSurfaceType cTypeOfS)
{
    return NewSurface(sstBuilding, cTypeOfS);
}

TXJCustomBuildingSurface* TXJGeometricSpace::NewWall(TXJEnveloppeSurfaceType cTypeOfWall)
{
    TXJCustomBuildingSurface* s = NewBuildingSurface(cTypeOfWall);
    // Walls are numbered again over all walls of the space, whatever their type.
    s->SetRefNo(GetNbOfWalls());
    return s;
}

TXJCustomBuildingSurface* TXJGeometricSpace::NewFloorOrCeiling(TXJEnveloppeSurfaceType TypeOf, double cHeight,
                                                               int cNbWalls, const aTXJxyzValues& cPoints)
{
    TXJCustomBuildingSurface* s = NewBuildingSurface(TypeOf);
    // Never past the points given, whatever count the caller says.
    const int n = std::clamp(cNbWalls, 0, static_cast<int>(cPoints.size()));
    // Roofs and ceilings keep the points' order; every other type takes them reversed, so points
    // A, B, C give a floor C, B, A.
    const bool inOrder = TypeOf == estRoof || TypeOf == estCeiling;
    for (int k = 0; k < n; ++k) {
        const rTXJxyzValues& p = cPoints[static_cast<std::size_t>(inOrder ? k : n - 1 - k)];
        s->Vertices().AddNew(p.x, p.y, cHeight);
    }
    s->ExecuteSum();
    return s;
}

namespace {

// True when another edge has the same ends swapped, within 0.01 in x and y; z is not compared.
bool RunsBack(const TXJGeometricVertices& v, int i)
{
    auto same = [](const rTXJxyzValues& a, const rTXJxyzValues& b) {
        return std::fabs(a.x - b.x) <= 0.01 && std::fabs(a.y - b.y) <= 0.01;
    };
    const rTXJverticesValues& e = v.Items(i)->Pt;
    for (int j = 0; j < v.Count(); ++j)
        if (j != i && same(v.Items(j)->Pt.Start, e.Zend) && same(v.Items(j)->Pt.Zend, e.Start)) return true;
    return false;
}

}   // namespace

void TXJGeometricSpace::AddWallsAndWindows()
{
    if (!FGeometry) return;
    // A space both plenum and underground takes the plenum height.
    const double hei = FIsPlenum ? FGeometry->PlenumHeight()
                                 : (FIsUnderGround ? FGeometry->UnderGroundHeight() : FGeometry->WallsHeight());
    for (int i = 0; i < FVertices->Count(); ++i) {
        // Edges of zero length get no wall.
        if (FVertices->Items(i)->Module() <= 0) continue;
        // A keyhole bridge: another edge of the polygon runs back along it.
        if (RunsBack(*FVertices, i)) continue;
        // An edge without a code is an exterior edge without window.
        const int code = i < static_cast<int>(Boundary.size()) ? Boundary[static_cast<std::size_t>(i)] : 0;
        // A positive code makes an interior wall; zero or negative an underground wall in an
        // underground space, else an exterior wall.
        const TXJEnveloppeSurfaceType type = code > 0 ? estIntWall : (FIsUnderGround ? estUgWall : estExtWall);
        TXJCustomBuildingSurface* wall = NewWall(type);
        wall->SetOutsideBoundaryIndex(code);
        wall->AddVertices(i + 1, hei);
        wall->ExecuteSum();
        // Only walls of negative code on occupied spaces above ground get a window.
        if (code >= 0 || FIsPlenum || FIsUnderGround) continue;
        double area = 0;
        for (int o = oNorth; o <= oWest; ++o)
            area += FGeometry->GetWindowToWallRatio(o) * wall->RatioDir()[static_cast<std::size_t>(o)] * wall->Area();
        wall->NewWindow(area);
    }
}

void TXJGeometricSpace::RebuildFloorPolygon()
{
    const double floorLevel = GetFloorLevel();
    auto count = [&](TXJEnveloppeSurfaceType t) { return FSurfaces->NbOfItems(t); };
    auto first = [&](TXJEnveloppeSurfaceType t) -> TXJCustomBuildingSurface* {
        for (int i = 0; i < FSurfaces->Count(); ++i)
            if (FSurfaces->Items(i)->TypeOfSurface() == t) return FSurfaces->Items(i);
        return nullptr;
    };
    // Up to four sources are tried in turn until one yields a polygon; nothing is done when the
    // polygon already has vertices, and it stays empty when all fail.
    for (int mode = 0; mode <= 3 && FVertices->Count() == 0; ++mode) {
        std::vector<const TXJCustomBuildingSurface*> whole;   // every edge of these surfaces
        TXJVerticesPolygon edges;
        edges.Origin = FVertices->Origin;
        edges.SetRotation(FVertices->Rotation());
        if (mode == 0) {
            for (int i = 0; i < FSurfaces->Count(); ++i) {
                const TXJCustomBuildingSurface* s = FSurfaces->Items(i);
                // Mode 0 takes, from each wall and sloping roof, its first edge lying within 0.1
                // of the floor level.
                if (!s->IsWall() && !(s->TypeOfSurface() == estRoof && s->IsSlopingRoof())) continue;
                const TXJGeometricVertices& v = s->Vertices();
                for (int k = 0; k < v.Count(); ++k) {
                    const TXJGeometricVertice* a = v.Items(k);
                    const TXJGeometricVertice* b = v.Items((k + 1) % v.Count());
                    if (std::fabs(a->PtAbs.Start.z - floorLevel) <= 0.1 &&
                        std::fabs(b->PtAbs.Start.z - floorLevel) <= 0.1) {
                        // The level test uses absolute points, but the edge kept is in local
                        // points.
                        edges.AddNew(a->Pt.Start, b->Pt.Start);
                        break;
                    }
                }
            }
        } else if (mode == 1) {
            // Mode 1: the first floor, else the first soil floor, when either type occurs exactly
            // once.
            if (count(estFloor) == 1 || count(estSoilFloor) == 1) {
                const TXJCustomBuildingSurface* s = first(estFloor);
                if (!s) s = first(estSoilFloor);
                if (s) whole.push_back(s);
            }
        } else if (mode == 2) {
            // Mode 2: the same with the first ceiling, else the first roof.
            if (count(estCeiling) == 1 || count(estRoof) == 1) {
                const TXJCustomBuildingSurface* s = first(estCeiling);
                if (!s) s = first(estRoof);
                if (s) whole.push_back(s);
            }
        } else {
            // Mode 3: every surface of the first type present, tried in the order floor, ceiling,
            // roof, soil floor.
            for (TXJEnveloppeSurfaceType t : {estFloor, estCeiling, estRoof, estSoilFloor}) {
                if (count(t) == 0) continue;
                for (int i = 0; i < FSurfaces->Count(); ++i)
                    if (FSurfaces->Items(i)->TypeOfSurface() == t) whole.push_back(FSurfaces->Items(i));
                break;
            }
        }
        for (const TXJCustomBuildingSurface* s : whole) {
            const TXJGeometricVertices& v = s->Vertices();
            for (int k = 0; k < v.Count(); ++k)
                edges.AddNew(v.Items(k)->Pt.Start, v.Items((k + 1) % v.Count())->Pt.Start);
        }
        if (edges.Count() == 0) continue;
        edges.FindPoints(false, FIsPlenum, IsInternal(), 0.075);
        // A wider tolerance of 0.2 is tried when 0.075 yields fewer than three points.
        if (edges.NbPoints() < 3) edges.FindPoints(false, FIsPlenum, IsInternal(), 0.2);
        // Two points or fewer cannot make a floor, so the next mode is tried.
        if (edges.NbPoints() <= 2) continue;
        for (int k = 0; k < edges.NbPoints(); ++k) FVertices->AddNew(edges.PerimeterXY[static_cast<std::size_t>(k)]);
    }
}

void TXJGeometricSpace::ExternalPerimeterFromWalls(TXJEnveloppeSurfaceType cTypeOf)
{
    // The bottom edge of a wall (its second corner) meets a soil floor; the top one (its fourth) a roof.
    const int corner = cTypeOf == estSoilFloor ? 1 : 3;
    std::vector<TXJCustomBuildingSurface*> targets;
    for (int i = 0; i < FSurfaces->Count(); ++i)
        if (FSurfaces->Items(i)->TypeOfSurface() == cTypeOf) {
            targets.push_back(FSurfaces->Items(i));
            // Reset so that a later sum does not add onto the perimeter of an earlier one.
            FSurfaces->Items(i)->SetExternalPerimeter(0);
        }
    for (int i = 0; i < FSurfaces->Count(); ++i) {
        const TXJCustomBuildingSurface* wall = FSurfaces->Items(i);
        // Walls with too few vertices to have that corner are skipped.
        if (wall->TypeOfSurface() != estExtWall || wall->Vertices().Count() <= corner) continue;
        const TXJGeometricVertice& edge = *wall->Vertices().Items(corner);
        // A wall along several floors counts on each, once per floor.
        for (TXJCustomBuildingSurface* t : targets) {
            const TXJGeometricVertices& v = t->Vertices();
            for (int k = 0; k < v.Count(); ++k)
                if (TXJCustomBuildingGeometry::EdgeOnEdge(edge, *v.Items(k))) {
                    // The shorter of the two edge lengths is added, and only for the first
                    // matching edge of each target.
                    t->SetExternalPerimeter(t->ExternalPerimeter() + std::min(edge.Module(), v.Items(k)->Module()));
                    break;
                }
        }
    }
}

void TXJGeometricSpace::ExecuteSum22(double z0)
{
    for (int i = 0; i < FSurfaces->Count(); ++i) {
        TXJCustomBuildingSurface* s = FSurfaces->Items(i);
        TXJGeometricVertices& v = s->Vertices();
        if (s->IsWindow()) {
            static_cast<TXJFenestrationSurface*>(s)->ExecuteSum22();
        } else if (s->IsWall()) {
            // A wall's azimuth in this plane is its azimuth turned by 90 degrees, normalized.
            v.SetAzimuth22(NormalizeAngle(s->Azimuth() + 90));
            const auto k = static_cast<std::size_t>(s->VertexNoOrigin());
            // The origin comes from the perimeter point numbered by the wall's VertexNoOrigin,
            // made relative to z0; out of range, it is left unchanged.
            if (k < v.PerimeterPt.size()) {
                v.Origin22 = v.PerimeterPt[k];
                v.Origin22.z -= z0;
            }
        } else if (s->IsTop() || s->IsBottom()) {
            aTXJxyzValues& pts = v.Points22;
            // At least two points are needed to define the first edge.
            if (pts.size() < 2) continue;
            double rad, normalized, a;
            SegmentAngles(pts[0], pts[1], rad, normalized, a);
            const rTXJxyzValues p0 = pts[0];
            v.Origin22 = p0;
            // A surface of zero height keeps its z relative to z0; any other gets 0.
            v.Origin22.z = s->Height() == 0 ? p0.z - z0 : 0;
            // Bottom surfaces are turned a further 180 degrees.
            v.SetAzimuth22(NormalizeAngle((s->IsBottom() ? 180 : 0) + a + 90));
            // The first edge laid along +x, from the first point.
            for (rTXJxyzValues& p : pts) {
                rTXJxyzValues r;
                RotatePointZ(p, p0, r, false, true, 90 - a);
                p = r;
            }
            if (s->IsBottom())
                MirrorPolygonX(pts, 0);
            else if (s->Height() > 0)
                s->ExecuteRoof();
        }
    }
}

void TXJGeometricSpace::ExecuteSum()
{
    // Rebuilt only when the polygon has neither vertices nor points and the space is geometric.
    if (FVertices->Count() == 0 && FVertices->NbPoints() == 0 && !IsNonGeometric()) RebuildFloorPolygon();
    FVertices->ExecuteSum();
    FSurfaces->ExecuteSum();
    SetHeight();
    // Judged on the perimeter points after they are summed.
    FIsConvex = IsConvexPolygon(FVertices->PerimeterPt);

    for (int i = 0; i < FSurfaces->Count(); ++i) {
        TXJCustomBuildingSurface* wall = FSurfaces->Items(i);
        if (!wall->IsWall()) continue;
        const TXJGeometricVertices& v = wall->Vertices();
        for (int k = 0; k < v.Count(); ++k) {
            // Each wall's vertex number is the 1-based number of the polygon edge matching its
            // first matching edge; a wall matching none keeps its number.
            const int no = FVertices->FindVerticeNo(v.Items(k)->PtAbs.Start, v.Items(k)->PtAbs.Zend);
            if (no >= 0) {
                wall->SetVertexNo(no + 1);
                break;
            }
        }
    }

    const bool onTable = FGeometry && FLevelNo >= 0 && FLevelNo < static_cast<int>(FGeometry->FloorsDim.size());
    // A level outside the table takes default-constructed dimensions.
    const rFloorDimValues dims = onTable ? FGeometry->FloorsDim[static_cast<std::size_t>(FLevelNo)] : rFloorDimValues{};
    if (FVertices->Count() > 0) {
        if (!FVertices->Points22.empty()) FVertices->Origin22.z = FVertices->Points22[0].z - dims.Level;
        FVertices->SetAzimuth22(0);
    }
    ExecuteSum22(FIsPlenum ? dims.PlenumLevel : dims.Level);

    // GetArea may come from the thermal space; the polygon's area is stored only when it reads 0.
    if (GetArea() == 0) Farea = FVertices->Area();
    // Still 0, e.g. with an empty polygon: the bottom surfaces' areas are added up.
    if (GetArea() == 0) {
        for (int i = 0; i < FSurfaces->Count(); ++i)
            if (FSurfaces->Items(i)->IsBottom()) Farea += FSurfaces->Items(i)->Area();
    }

    // Reset so that a second sum does not add onto the first.
    FOutsideWallsArea = {};
    FOutsideWindowsArea = {};
    FWallLengthDir = {};
    FUnderGroundWallArea = 0;

    // In an underground space every exterior wall becomes an underground wall, so the sums below
    // count it as such.
    if (FIsUnderGround) {
        bool retyped = false;
        for (int i = 0; i < FSurfaces->Count(); ++i)
            if (FSurfaces->Items(i)->TypeOfSurface() == estExtWall) {
                FSurfaces->Items(i)->SetTypeOfSurface(estUgWall);
                retyped = true;
            }
        // The counts by type follow the walls' new type.
        if (retyped) FSurfaces->ExecuteSum();
    }

    TXJCustomBuildingSurface* soil = nullptr;
    TXJCustomBuildingSurface* roof = nullptr;
    int nS = 0;
    int nR = 0;
    for (int i = 0; i < FSurfaces->Count(); ++i) {
        TXJCustomBuildingSurface* s = FSurfaces->Items(i);
        // The first soil floor and roof are kept while every one is counted.
        if (s->TypeOfSurface() == estSoilFloor && nS++ == 0) soil = s;
        if (s->TypeOfSurface() == estRoof && nR++ == 0) roof = s;
    }
    // A single soil floor or roof gets its perimeter rebuilt from the exterior walls below;
    // several soil floors are handled by ExternalPerimeterFromWalls, several roofs get none here.
    if (nS == 1) soil->SetExternalPerimeter(0);
    if (nR == 1) roof->SetExternalPerimeter(0);

    // Level 0 is always underground: split when the geometry has no floors.
    if (FLevelNo == 0)
        FTypeOfZone = FGeometry && FGeometry->NbOfFloors() == 0 ? tstSplitUnderGround : tstUnderGround;
    else if (nS > 0)
        FTypeOfZone = nR > 0 ? tstWithFloorRoof : tstWithFloor;
    else
        FTypeOfZone = nR > 0 ? tstWithRoof : tstNoFloorRoof;

    for (int i = 0; i < FSurfaces->Count(); ++i) {
        const TXJCustomBuildingSurface* s = FSurfaces->Items(i);
        const TXJOrientation nesw = s->DirectionNESW();
        // Any orientation past west is summed in the undefined slot.
        const auto o = static_cast<std::size_t>(nesw <= oWest ? nesw : oUndefined);
        const TXJEnveloppeSurfaceType t = s->TypeOfSurface();
        if (t == estExtWall) {
            FOutsideWallsArea[o] += s->Area();
            if (!s->IsAdiabatic()) {
                // Adiabatic walls add area but no exterior perimeter.
                if (nS == 1) soil->SetExternalPerimeter(soil->ExternalPerimeter() + s->Length());
                if (nR == 1) roof->SetExternalPerimeter(roof->ExternalPerimeter() + s->Length());
            }
        }
        if (t == estExtWall || t == estUgWall) {
            FWallLengthDir[o] += s->Length();
            // Underground wall area is only counted for underground spaces.
            if (FIsUnderGround) FUnderGroundWallArea += s->Area();
        }
        if (s->IsWindow()) FOutsideWindowsArea[o] += s->Area();
    }
    if (nS > 1) ExternalPerimeterFromWalls(estSoilFloor);

    // Internal stays when no exterior wall is non-adiabatic.
    FOrientation = oInternal;
    FOrientationNESW = oInternal;
    int cardinal = 0;
    for (int i = 0; i < FSurfaces->Count(); ++i) {
        const TXJCustomBuildingSurface* s = FSurfaces->Items(i);
        if (s->TypeOfSurface() != estExtWall || s->IsAdiabatic()) continue;
        FOrientation = s->Direction();
        FOrientationNESW = s->DirectionNESW();
        // The last non-adiabatic exterior wall visited sets the orientation, unless a diagonal one
        // stops the scan; walls facing north then east give two cardinals and so NESW.
        if (FOrientation >= oNE && FOrientation <= oNW) break;
        ++cardinal;
    }
    if (cardinal > 1) {
        FOrientation = oNESW;
        FOrientationNESW = oNESW;
    }
}

void TXJGeometricSpace::Vlist(TXJvarList& sl)
{
    // Headed by the reference number and tag, e.g. "3. ZC-1-2".
    TXJObject::Vlist(sl, std::to_string(GetRefNo()) + ". " + GetTag());
    sl.addFmt("IsNonGeometric", IsNonGeometric(), "", "");
    sl.addFmt("LevelNo", static_cast<int>(FLevelNo));
    sl.addFmt("SectionNo", static_cast<int>(FSectionNo));
    WriteNumber(sl, "Width", Width());
    WriteNumber(sl, "Length", Length());
    WriteNumber(sl, "Height", FHeight);
    WriteNumber(sl, "WallHeight", FWallHeight);
    sl.addFmt("IdxSpace", static_cast<int>(FidxSpace));
    sl.addFmt("IsPlenum", FIsPlenum, "", "");
    sl.addFmt("IsUnderGround", FIsUnderGround, "", "");
    sl.addFmt("IsConvex", FIsConvex, "", "");
    sl.addFmt("TypeOfZone", std::string(ThermalSpaceTypeNames(FTypeOfZone)));
    sl.addFmt("HaveRoof", HaveRoof(), "", "");
    sl.addFmt("HaveSoilFloor", HaveSoilFloor(), "", "");
    WriteNumber(sl, "SoilFloorArea", SoilFloorArea());
    WriteNumber(sl, "RoofArea", RoofArea());
    WriteNumber(sl, "UnderGroundArea", UnderGroundArea());
    WriteNumber(sl, "UnderGroundWallArea", FUnderGroundWallArea);
    sl.addFmt("Suffix", GetSuffix());
    WriteNumber(sl, "Area", GetArea());
    WriteNumber(sl, "AreaIP", AreaIP());
    sl.addFmt("Orientation", std::string(OrientationCodes[FOrientation]));
    sl.addFmt("OrientationNESW", std::string(OrientationCodes[FOrientationNESW]));
    sl.addFmt("RefNo", static_cast<int>(GetRefNo()));
    sl.addFmt("TypeZ", static_cast<int>(FTypeZ));
    sl.addFmt("AltName", GetAltName());
    sl.addFmt("Name", FName.empty() ? GetTag() : FName);
    sl.addFmt("VertexNo", static_cast<int>(FVertexNo));
    WriteNumber(sl, "Volume", Volume());
    WriteNumber(sl, "Multiplier", FMultiplier);
    WriteNumber(sl, "FloorLevel", GetFloorLevel());
    sl.addFmt("HaveWalls", HaveWalls(), "", "");
    sl.addFmt("HaveSoilFloorOrFloor", HaveSoilFloorOrFloor(), "", "");
    sl.addFmt("HaveRoofOrCeiling", HaveRoofOrCeiling(), "", "");
    sl.addFmt("NbOfWalls", GetNbOfWalls());
    WriteNumber(sl, "SpaceHeight", SpaceHeight());
    WriteNumber(sl, "Direction", Direction());
    sl.addFmt("IsInternal", IsInternal(), "", "");
    sl.addFmt("SortNumber", SortNumber());
    WriteNumber(sl, "FloorHeight", GetFloorHeight());
    sl.addFmt("DrawPolygonNo", DrawPolygonNo());
    WriteNumber(sl, "Azimuth", FAzimuth);
    if (FLevel) sl.addFmt("Level.LevelNo", static_cast<int>(FLevel->LevelNo()));
    for (int o = oNorth; o <= oWest; ++o) {
        WriteNumber(sl, DirKey("OutsideWallsArea", o), OutsideWallsArea(o));
        WriteNumber(sl, DirKey("WallLengthDir", o), WallLengthDir(o));
        WriteNumber(sl, DirKey("WindowToWallRatio", o), WindowToWallRatio(o));
    }
    for (int o = oUndefined; o <= oWest; ++o) WriteNumber(sl, DirKey("OutsideWindowsArea", o), OutsideWindowsArea(o));
    // Entries after this point are not sorted.
    sl.SetGoSort(false);
    FVertices->Vlist(sl);
    FSurfaces->Vlist(sl);
}

// ---------------------------------------------------------------------------------------------------------
// TXJGeometricSpaces

TXJGeometricSpaces::TXJGeometricSpaces(TXJCustomBuildingGeometry* cGeometry) : FGeometry(cGeometry) {}

TXJGeometricSpace* TXJGeometricSpaces::FindSpaceFromName(const std::string& cName) const
{
    for (int i = 0; i < Count(); ++i) {
        TXJGeometricSpace* g = Items(i);
        // The first match by name, or by tag when unnamed, case ignored.
        if (plat::SameText(g->Name().empty() ? g->GetTag() : g->Name(), cName)) return g;
    }
    return nullptr;
}

TXJGeometricSpace* TXJGeometricSpaces::FindSpaceFromAltNAme(const std::string& cAltName) const
{
    for (int i = 0; i < Count(); ++i)
        if (plat::SameText(Items(i)->GetAltName(), cAltName)) return Items(i);
    return nullptr;
}

TXJGeometricSpace* TXJGeometricSpaces::FindSpaceFromNos(int cLevelNo, int cSectionNo) const
{
    // The sign is dropped, so -2 finds level 2.
    const int level = std::abs(cLevelNo);
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->SectionNo() == cSectionNo && Items(i)->LevelNo() == level) return Items(i);
    return nullptr;
}

TXJGeometricSpace* TXJGeometricSpaces::FindSpaceFromNos(int cLevelNo, bool cPlenum, int cPolygonNo) const
{
    // Occupied polygon n is section n+1.
    if (!cPlenum) return FindSpaceFromNos(cLevelNo, cPolygonNo + 1);
    const auto level = static_cast<std::size_t>(std::abs(cLevelNo));
    int section = cPolygonNo;
    // With several plenum sections, plenum polygons follow the occupied sections: 3 occupied
    // sections and plenum polygon 0 give section 4, the reverse of DrawPolygonNo.
    if (FGeometry && level < FGeometry->NbOfPlenumSections.size() && FGeometry->NbOfPlenumSections[level] > 1)
        section += (level < FGeometry->NbOfSections.size() ? FGeometry->NbOfSections[level] : 0) + 1;
    return FindSpaceFromNos(cLevelNo, section);
}

TXJGeometricSpace* TXJGeometricSpaces::FindSpaceFromXY(int cLevelNo, double PosX, double PosY) const
{
    return FindSpaceFromXY(cLevelNo, rTXJxyzValues{PosX, PosY, 0});
}

TXJGeometricSpace* TXJGeometricSpaces::FindSpaceFromXY(int cLevelNo, const rTXJxyzValues& Pt) const
{
    // The first space of that level containing the point; here the level's sign is kept.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->LevelNo() == cLevelNo && Items(i)->Vertices().PointIsInsidePerimeter(Pt)) return Items(i);
    return nullptr;
}

void TXJGeometricSpaces::ExecuteSum() { ExecuteSumFrom(0); }

void TXJGeometricSpaces::ExecuteSumFrom(int First)
{
    // From the totals of the spaces before First when the last sum covered exactly those, in the same order of
    // additions as a sum from zero; from zero otherwise.
    const bool kept = First > 0 && FSummed.Count == First && FSummed.Reshapes == Reshapes() && First <= Count();
    const int from = kept ? First : 0;
    double area = kept ? FSummed.Area : 0, volume = kept ? FSummed.Volume : 0;
    rTXJxyzValues lo = kept ? FSummed.Min : rTXJxyzValues{BigValue, BigValue, BigValue};
    rTXJxyzValues hi = kept ? FSummed.Max : rTXJxyzValues{-BigValue, -BigValue, -BigValue};
    for (int i = from; i < Count(); ++i) {
        TXJGeometricSpace* g = Items(i);
        // When starting from zero with First above 0, the spaces before First add their current
        // values without being summed again.
        if (i >= First) g->ExecuteSum();
        area += g->Area();
        volume += g->Volume();
    }
    // The extent once every space is summed.
    for (int i = from; i < Count(); ++i) {
        const TXJGeometricVertices& v = Items(i)->Vertices();
        lo = {std::min(lo.x, v.VminAbs.x), std::min(lo.y, v.VminAbs.y), std::min(lo.z, v.VminAbs.z)};
        hi = {std::max(hi.x, v.VmaxAbs.x), std::max(hi.y, v.VmaxAbs.y), std::max(hi.z, v.VmaxAbs.z)};
    }
    FSummed = {Count(), Reshapes(), area, volume, lo, hi};
    Farea = area;
    FVolume = volume;
    // An empty list gets zero extents instead of the BigValue bounds.
    if (Count() == 0) {
        VminAbs = {};
        VmaxAbs = {};
        Delta = {};
        return;
    }
    VminAbs = lo;
    VmaxAbs = hi;
    Delta = {VmaxAbs.x - VminAbs.x, VmaxAbs.y - VminAbs.y, VmaxAbs.z - VminAbs.z};
}

void TXJGeometricSpaces::Vlist(TXJvarList& sl)
{
    VlistItems(sl);
    sl.AddNodeAndTitle("*Total*");
    sl.SetGoSort(true);
    WriteExtent(sl, VminAbs, VmaxAbs, Delta);
    WriteNumber(sl, "Area", Farea);
    WriteNumber(sl, "Volume", FVolume);
    sl.SetGoSort(false);
    sl.DecLevel(1);
    sl.DecLevel(1);
}

// ---- Plan drawing

void TXJGeometricSpace::Draw(plat::IChart* cGraf, bool cDrawAltName)
{
    if (!cGraf || !FGeometry) return;
    // Every series is freed so this space is drawn alone.
    cGraf->FreeSeriesFrom(0);
    const int s = FGeometry->NewPlanSeries(cGraf, false);
    cGraf->SetSeriesActive(s, true);
    const std::string text = cDrawAltName ? GetAltName() : std::to_string(FSectionNo);
    cGraf->AddPolygon(s, PlanPoints(FVertices->PerimeterPt), text, FGeometry->FDrawSpaceClr);
    const rTXJxyzValues& lo = FVertices->VminAbs;
    const rTXJxyzValues& hi = FVertices->VmaxAbs;
    const rTXJxyzValues& d = FVertices->Delta;
    // The axes extend a tenth of the extent on each side, e.g. y from 0 to 20 gives -2 to 22.
    cGraf->SetAxis(plat::caLeft, lo.y - d.y / 10, hi.y + d.y / 10);
    cGraf->SetAxis(plat::caBottom, lo.x - d.x / 10, hi.x + d.x / 10);
}

void TXJGeometricSpace::Draw(plat::TColor cColor, bool cUnDraw)
{
    if (!FGeometry) return;
    TXJCustomBuildingGeometry& g = *FGeometry;
    plat::IChart* c = g.FGraf;
    // The previously drawn space, even this one, gets its normal colours back first.
    if (TXJGeometricSpace* before = g.FSpaceDrawn; before && c) {
        const int s = g.DrawGetSerie(before->FLevelNo, before->FIsPlenum);
        const int p = before->DrawPolygonNo();
        // Skipped when the series or polygon number is outside the chart.
        if (s >= 0 && p >= 0 && p < c->PolygonCount(s)) {
            c->SetPolygonColor(s, p, g.FDrawSpaceClr);
            c->SetPolygonMarkColor(s, p, g.FDrawMarksClr);
        }
    }
    // clUnset keeps the last highlight colour.
    if (cColor != plat::clUnset) g.FDrawClickedClr = cColor;
    if (cUnDraw) {
        // Undrawing restores the previous space and leaves none highlighted.
        g.FSpaceDrawn = nullptr;
        return;
    }
    if (c) {
        const int s = g.DrawGetSerie(FLevelNo, FIsPlenum);
        const int p = DrawPolygonNo();
        if (s >= 0 && p >= 0 && p < c->PolygonCount(s)) {
            c->SetPolygonColor(s, p, g.FDrawClickedClr);
            c->SetPolygonMarkColor(s, p, g.FDrawMarkClickedClr);
        }
    }
    g.FSpaceDrawn = this;
}

void TXJGeometricSpace::DrawInfo()
{
    if (!FGeometry || !FGeometry->DrawExistSerie(FLevelNo, FIsPlenum)) return;
    DrawInfo(FGeometry->Graf(), FGeometry->DrawGetSerie(FLevelNo, FIsPlenum), DrawPolygonNo());
}

void TXJGeometricSpace::DrawInfo(plat::IChart* cGraf, int cSeries, int cShapeNo)
{
    if (!cGraf || cGraf->SeriesCount() == 0) return;
    // A series outside the chart falls back to the first.
    const int s = cSeries >= 0 && cSeries < cGraf->SeriesCount() ? cSeries : 0;
    if (cShapeNo >= 0 && cShapeNo < cGraf->PolygonCount(s)) {
        plat::TChartPoint at = cGraf->MarkPixel(s, cShapeNo);
        at.y += 2;
        cGraf->TextAt(at, FormatFloatUser(10, 1, false, GetArea()));
    }
    for (int i = 0; i < FVertices->Count(); ++i) {
        const TXJGeometricVertice& v = *FVertices->Items(i);
        // Each edge is labelled at its midpoint with its formatted length.
        cGraf->TextAt(PixelOf(*cGraf, (v.PtAbs.Start.x + v.PtAbs.Zend.x) / 2, (v.PtAbs.Start.y + v.PtAbs.Zend.y) / 2),
                      v.ModuleFmt());
    }
}

// ---- Engine fields

namespace {

TXJCustomInputFile& Input() { return TXJCustomBuilding::InputFile(); }

bool ImportsMaterials(const TXJCustomBuildingGeometry* g) { return g && g->ImportMaterials(); }

}   // namespace

void TXJGeometricSpace::SetBuildingSpace(int no)
{
    TXJCustomBuilding* b = Building();
    if (!b || no < 0 || no >= b->BuildingSpaces().Count()) return;
    TXJCustomBuildingSpace* bs = b->BuildingSpaces().Items(no);
    // Dummy building spaces are left untouched.
    if (bs->IsDummy()) return;
    bs->SetForceSingleZone(true);
    bs->SetZoneArea(GetArea() * SquareFeetPerM2);
    bs->Roof().SetArea(RoofArea() * SquareFeetPerM2);
    bs->Floor().SetArea(SoilFloorArea() * SquareFeetPerM2);
    bs->UnderGround().SetArea(UnderGroundArea() * SquareFeetPerM2);
    bs->UnderGround().SetWallArea(FUnderGroundWallArea * SquareFeetPerM2);
    bs->SetHeight(FHeight * FeetPerMetre);
    for (TXJOrientation o : {oNorth, oEast, oSouth, oWest}) {
        TXJOutsideWall* wall = bs->OutsideWalls().WallOfOrientation(o);
        TXJOutsideWindow* window = bs->OutsideWindows().WindowOfOrientation(o);
        // An underground space gives zero outside wall and window areas; its walls go through the
        // underground values above.
        if (wall) wall->SetArea(FIsUnderGround ? 0 : OutsideWallsArea(o) * SquareFeetPerM2);
        if (window) window->SetArea(FIsUnderGround ? 0 : OutsideWindowsArea(o) * SquareFeetPerM2);
    }
    if (FIsUnderGround) {
        bs->OutsideWalls().SetHeight(0);
        bs->UnderGround().SetWallHeight(bs->Height());
    } else {
        bs->UnderGround().SetWallHeight(0);
        bs->OutsideWalls().SetHeight(bs->Height());
    }
    // The skylight takes the windows without cardinal orientation, only when a roof carries
    // windows.
    if (FSurfaces->HaveRoofWithWindows())
        if (TXJOutsideWindow* skylight = bs->OutsideWindows().WindowOfOrientation(oUndefined)) {
            skylight->SetArea(OutsideWindowsArea(oUndefined) * SquareFeetPerM2);
            skylight->SetGlassType(gt2003);
        }
}

void TXJGeometricSpace::SetThermalSpace(TXJCustomThermalSpace* ts)
{
    if (!ts) return;
    for (TXJOrientation o : {oNorth, oEast, oSouth, oWest}) {
        ts->SetWallLengthDir(o, WallLengthDir(o) * FeetPerMetre);
        ts->SetOutsideWindowsArea(o, OutsideWindowsArea(o) * SquareFeetPerM2);
    }
    ts->SetArea(GetArea() * SquareFeetPerM2);
    ts->SetTypeOfZone(FTypeOfZone);
    ts->SetTypeOf(FOrientation);
}

void TXJGeometricSpace::AddThermalSpace()
{
    TXJCustomBuilding* b = Building();
    // The space's index in the list picks the building space of the same index.
    const int no = FSpaces ? FSpaces->IndexOf(this) : -1;
    if (!b || no < 0 || no >= b->BuildingSpaces().Count()) return;
    SetBuildingSpace(no);
    TXJCustomThermalSpace* ts = b->BuildingSpaces().Items(no)->NewThermalSpace();
    SetThermalSpace(ts);
    // Linked both ways: a building space the zoning skipped must not shift the pairs by position.
    if (!ts) return;
    // A previously linked thermal space is released before the new one is linked.
    if (FLinkedThermalSpace) FLinkedThermalSpace->SetGeometricSpace(nullptr);
    FLinkedThermalSpace = ts;
    ts->SetGeometricSpace(this);
}

void TXJGeometricSpace::ForgetThermalSpace(const TXJCustomThermalSpace* ts)
{
    // Cleared only when it is the linked thermal space, so an older one passed in leaves the link
    // alone.
    if (FLinkedThermalSpace == ts) FLinkedThermalSpace = nullptr;
}

void TXJGeometricSpace::Execute()
{
    TXJCustomInputFile& input = Input();
    input.addValue("plenum", FIsPlenum);
    input.addValue("underground", FIsUnderGround);
    // The area is added only for occupied spaces above ground.
    input.addValue("addarea", !FIsPlenum && !FIsUnderGround);
    // A space not bound to its level is placed by its own polygon alone.
    const rTXJxyzValues level = FLevel ? FLevel->Origin : rTXJxyzValues{};
    input.addValue("XORIG", FVertices->Origin.x + level.x, 3);
    input.addValue("YORIG", FVertices->Origin.y + level.y, 3);
    input.addValue("ZORIG", FVertices->Origin.z + level.z, 3);
    input.addValue("MULTI", 1);
    input.addValue("DIREC", FAzimuth);
    input.addValue("AREA", GetArea());
    // Height and volume are written as 0 when the space has no walls or has a sloping roof.
    if (!HaveWalls() || FSurfaces->HaveSlopingRoof()) {
        input.addValue("HEIGHT", 0.0);
        input.addValue("VOLUME", 0.0);
    }
    // The section follows its values; materials and surfaces write theirs after it.
    input.AddSection("ZONE");
    ExecuteMat();
    FSurfaces->ExecuteLoad();
}

void TXJGeometricSpace::ExecuteMat()
{
    // With imported materials nothing is written.
    if (ImportsMaterials(FGeometry)) return;
    const TXJCustomBuildingSurface* wall = nullptr;
    for (int i = 0; i < FSurfaces->Count() && !wall; ++i)
        if (FSurfaces->Items(i)->TypeOfSurface() == estUgWall) wall = FSurfaces->Items(i);
    // Only the first underground wall counts; none, or an adiabatic one, writes nothing.
    if (!wall || wall->IsAdiabatic()) return;
    TXJCustomInputFile& input = Input();
    TXJCustomBuildingSpace* bs = BuildingSpace();
    input.addText("LAY_3", CleanEngineText(wall->GetConstructionName()));
    // 0 when the space has no building space.
    input.addValue("TTU", bs ? bs->UnderGround().GetThermTransFac() : 0.0);
    input.AddSection("LAY3" + std::string(SurfaceTypeShortCodes[estUgWall]) + ".2");
}
