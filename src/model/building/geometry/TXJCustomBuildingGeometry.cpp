#include "TXJCustomBuildingGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <unordered_map>

#include "Plat.Chart.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomThermalSpace.h"
#include "TXJInputExpandFile.h"
#include "TXJProject.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Doe2.Types.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

namespace {

constexpr double BigValue = 3.4e38;

// Equal at the resolution of a double of that size.
bool SameDouble(double a, double b)
{
    return std::fabs(a - b) <= std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
}

std::string DirKey(const char* key, int o)
{
    return std::string(key) + "[" + std::string(OrientationCodes[static_cast<std::size_t>(o)]) + "]";
}

void WriteNumber(TXJvarList& sl, const std::string& key, double v) { sl.addFmt(key, v, 4, 15); }

void WritePoint(TXJvarList& sl, const std::string& key, const rTXJxyzValues& p) { sl.addFmt(key, p, 2, " | "); }

// The extent of a list: its corners, their difference and the three sizes.
void WriteExtent(TXJvarList& sl, const rTXJxyzValues& vmin, const rTXJxyzValues& vmax, const rTXJxyzValues& delta)
{
    WritePoint(sl, "VminAbs", vmin);
    WritePoint(sl, "VmaxAbs", vmax);
    WritePoint(sl, "Delta", delta);
    WriteNumber(sl, "Length", delta.x);
    WriteNumber(sl, "Width", delta.y);
    WriteNumber(sl, "Height", delta.z);
}

// The objects of the first count lines whose class is a material, construction or glass one; comments and
// blank lines between them. The text comes from outside (a document's variables or a read input): any other
// object would run in the engine as if the user had written it, so it is dropped.
std::vector<std::string> ImportedMaterialLines(const plat::TStringList& text, int count, bool bdl)
{
    auto kept = [bdl](std::string head) {
        head = plat::UpperCase(plat::Trim(head));
        if (bdl) return head == "MATERIAL" || head == "LAYERS" || head == "CONSTRUCTION" || head == "GLASS-TYPE";
        for (const char* prefix : {"WINDOWMATERIAL", "MATERIAL", "CONSTRUCTION"})
            if (head.starts_with(prefix)) return true;
        return false;
    };
    const char comment = bdl ? '$' : '!';
    std::vector<std::string> result;
    std::vector<std::string> object;
    std::string head;
    for (int i = 0; i < count; ++i) {
        const std::string& line = text.Get(i);
        const std::string code = plat::Trim(line.substr(0, std::min(line.find(comment), line.size())));
        if (object.empty() && code.empty()) {
            result.push_back(line);
            continue;
        }
        if (object.empty()) {
            // BDL: "name = KEYWORD ...", EnergyPlus: "Class, field...".
            const std::size_t eq = code.find('=');
            const std::string rest = bdl && eq != std::string::npos ? plat::Trim(code.substr(eq + 1)) : code;
            head = rest.substr(0, rest.find_first_of(bdl ? " \t" : ",;"));
        }
        object.push_back(line);
        const bool closed = bdl ? code.find("..") != std::string::npos : code.find(';') != std::string::npos;
        if (!closed) continue;
        if (kept(head))
            result.insert(result.end(), object.begin(), object.end());
        else
            plat::DebugOutput("Objet importé non repris (ni matériau ni construction) : " + head);
        object.clear();
    }
    if (!object.empty()) plat::DebugOutput("Objet importé incomplet, non repris : " + head);
    return result;
}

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
    if (FLinkedThermalSpace) FLinkedThermalSpace->SetGeometricSpace(nullptr);
    if (!FGeometry) return;
    TXJBuildingSurfaces& all = FGeometry->Surfaces();
    for (int i = 0; i < FSurfaces->Count() && all.Count() > 0; ++i) all.Remove(FSurfaces->Items(i));
}

TXJCustomBuilding* TXJGeometricSpace::Building() const
{
    if (FBuilding) return FBuilding;
    return FGeometry ? FGeometry->Building() : nullptr;
}

std::string TXJGeometricSpace::GetSuffix() const
{
    return "-" + std::to_string(FLevelNo) + "-" + std::to_string(FSectionNo);
}

std::string TXJGeometricSpace::GetAltName() const { return FAltName.empty() ? GetTag() : FAltName; }

std::string TXJGeometricSpace::GetTag() const
{
    if (IsNonGeometric()) {
        const TXJCustomThermalSpace* ts = ThermalSpace();
        return ts ? ts->GetTagLoads() : FName;
    }
    const TXJCustomBuilding* b = Building();
    const TXJCustomCalculation* calc = b ? b->Calculation() : nullptr;
    return (calc ? calc->TagSpace() : std::string("ZC")) + GetSuffix();
}

TXJCustomThermalSpace* TXJGeometricSpace::ThermalSpace() const
{
    if (FLinkedThermalSpace) return FLinkedThermalSpace;
    const TXJCustomBuilding* b = Building();
    if (!b || !FSpaces) return nullptr;
    // Asked for each surface: the place found last time is checked before the list is searched.
    int i = FPlaceHint;
    if (i < 0 || i >= FSpaces->Count() || FSpaces->Items(i) != this) i = FPlaceHint = FSpaces->IndexOf(this);
    TXJThermalSpaces& ts = b->ThermalSpaces();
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
        return v.Origin.z + (v.Count() > 0 ? v.Items(0)->Pt.Start.z : 0);
    }
    return 0;
}

double TXJGeometricSpace::GetFloorHeight() const
{
    if (!FGeometry || FLevelNo < 0 || FLevelNo >= static_cast<int>(FGeometry->FloorsDim.size())) return 0;
    const rFloorDimValues& f = FGeometry->FloorsDim[static_cast<std::size_t>(FLevelNo)];
    return FIsPlenum ? f.PlenumHeight : f.Height;
}

int TXJGeometricSpace::GetNbOfWalls() const { return FSurfaces->NbOfWalls(); }

double TXJGeometricSpace::GetArea() const
{
    if (!FGeometry || FGeometry->GetIsDefined()) return Farea;
    const TXJCustomThermalSpace* ts = ThermalSpace();
    return ts ? ts->GetArea() : Farea;
}

double TXJGeometricSpace::WindowToWallRatio(int o) const
{
    const double walls = OutsideWallsArea(o);
    return walls != 0 ? OutsideWindowsArea(o) / walls : 0;
}

bool TXJGeometricSpace::HaveRoof() const
{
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
    return FSurfaces->NbOfItems(estExtWall) == 0 && FSurfaces->NbOfItems(estUgWall) == 0 &&
        FSurfaces->NbOfItems(estIntWall) > 0;
}

double TXJGeometricSpace::Length() const
{
    if (IsNonGeometric()) return std::max(FWallLengthDir[oNorth], FWallLengthDir[oSouth]) * MetresPerFoot;
    return FVertices->Delta.x;
}

double TXJGeometricSpace::Width() const
{
    if (IsNonGeometric()) return std::max(FWallLengthDir[oEast], FWallLengthDir[oWest]) * MetresPerFoot;
    return FVertices->Delta.y;
}

double TXJGeometricSpace::Direction() const { return FVertices->Count() > 0 ? FVertices->Items(0)->Azimuth() : 0; }

double TXJGeometricSpace::SpaceHeight() const
{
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
    if (!FIsPlenum) return FSectionNo - 1;
    const bool known = FGeometry && FLevelNo >= 0 && FLevelNo < static_cast<int>(FGeometry->NbOfSections.size());
    const int occupied = known ? FGeometry->NbOfSections[static_cast<std::size_t>(FLevelNo)] : 0;
    return std::max(0, FSectionNo - occupied - 1);
}

void TXJGeometricSpace::SetHeight()
{
    if (FHeight == 0) FHeight = SpaceHeight();
}

TXJCustomBuildingSurface* TXJGeometricSpace::NewSurface(TXJSpaceSurfaceType cTypeOf, TXJEnveloppeSurfaceType cTypeOfS)
{
    std::unique_ptr<TXJCustomBuildingSurface> s;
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
    FSurfaces->Add(std::move(s));
    FSurfaces->IncNbOfItems(cTypeOfS);
    if (FGeometry) {
        FGeometry->Surfaces().AddRef(result);
        FGeometry->Surfaces().IncNbOfItems(cTypeOfS);
    }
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
    s->SetRefNo(GetNbOfWalls());
    return s;
}

TXJCustomBuildingSurface* TXJGeometricSpace::NewFloorOrCeiling(TXJEnveloppeSurfaceType TypeOf, double cHeight,
                                                               int cNbWalls, const aTXJxyzValues& cPoints)
{
    TXJCustomBuildingSurface* s = NewBuildingSurface(TypeOf);
    // Never past the points given, whatever count the caller says.
    const int n = std::clamp(cNbWalls, 0, static_cast<int>(cPoints.size()));
    const bool inOrder = TypeOf == estRoof || TypeOf == estCeiling;
    for (int k = 0; k < n; ++k) {
        const rTXJxyzValues& p = cPoints[static_cast<std::size_t>(inOrder ? k : n - 1 - k)];
        s->Vertices().AddNew(p.x, p.y, cHeight);
    }
    s->ExecuteSum();
    return s;
}

namespace {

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
    const double hei = FIsPlenum ? FGeometry->PlenumHeight()
                                 : (FIsUnderGround ? FGeometry->UnderGroundHeight() : FGeometry->WallsHeight());
    for (int i = 0; i < FVertices->Count(); ++i) {
        if (FVertices->Items(i)->Module() <= 0) continue;
        // A keyhole bridge: another edge of the polygon runs back along it.
        if (RunsBack(*FVertices, i)) continue;
        // An edge without a code is an exterior edge without window.
        const int code = i < static_cast<int>(Boundary.size()) ? Boundary[static_cast<std::size_t>(i)] : 0;
        const TXJEnveloppeSurfaceType type = code > 0 ? estIntWall : (FIsUnderGround ? estUgWall : estExtWall);
        TXJCustomBuildingSurface* wall = NewWall(type);
        wall->SetOutsideBoundaryIndex(code);
        wall->AddVertices(i + 1, hei);
        wall->ExecuteSum();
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
    for (int mode = 0; mode <= 3 && FVertices->Count() == 0; ++mode) {
        std::vector<const TXJCustomBuildingSurface*> whole;   // every edge of these surfaces
        TXJVerticesPolygon edges;
        edges.Origin = FVertices->Origin;
        edges.SetRotation(FVertices->Rotation());
        if (mode == 0) {
            for (int i = 0; i < FSurfaces->Count(); ++i) {
                const TXJCustomBuildingSurface* s = FSurfaces->Items(i);
                if (!s->IsWall() && !(s->TypeOfSurface() == estRoof && s->IsSlopingRoof())) continue;
                const TXJGeometricVertices& v = s->Vertices();
                for (int k = 0; k < v.Count(); ++k) {
                    const TXJGeometricVertice* a = v.Items(k);
                    const TXJGeometricVertice* b = v.Items((k + 1) % v.Count());
                    if (std::fabs(a->PtAbs.Start.z - floorLevel) <= 0.1 &&
                        std::fabs(b->PtAbs.Start.z - floorLevel) <= 0.1) {
                        edges.AddNew(a->Pt.Start, b->Pt.Start);
                        break;
                    }
                }
            }
        } else if (mode == 1) {
            if (count(estFloor) == 1 || count(estSoilFloor) == 1) {
                const TXJCustomBuildingSurface* s = first(estFloor);
                if (!s) s = first(estSoilFloor);
                if (s) whole.push_back(s);
            }
        } else if (mode == 2) {
            if (count(estCeiling) == 1 || count(estRoof) == 1) {
                const TXJCustomBuildingSurface* s = first(estCeiling);
                if (!s) s = first(estRoof);
                if (s) whole.push_back(s);
            }
        } else {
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
        if (edges.NbPoints() < 3) edges.FindPoints(false, FIsPlenum, IsInternal(), 0.2);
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
            FSurfaces->Items(i)->SetExternalPerimeter(0);
        }
    for (int i = 0; i < FSurfaces->Count(); ++i) {
        const TXJCustomBuildingSurface* wall = FSurfaces->Items(i);
        if (wall->TypeOfSurface() != estExtWall || wall->Vertices().Count() <= corner) continue;
        const TXJGeometricVertice& edge = *wall->Vertices().Items(corner);
        // A wall along several floors counts on each, once per floor.
        for (TXJCustomBuildingSurface* t : targets) {
            const TXJGeometricVertices& v = t->Vertices();
            for (int k = 0; k < v.Count(); ++k)
                if (TXJCustomBuildingGeometry::EdgeOnEdge(edge, *v.Items(k))) {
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
            v.SetAzimuth22(NormalizeAngle(s->Azimuth() + 90));
            const auto k = static_cast<std::size_t>(s->VertexNoOrigin());
            if (k < v.PerimeterPt.size()) {
                v.Origin22 = v.PerimeterPt[k];
                v.Origin22.z -= z0;
            }
        } else if (s->IsTop() || s->IsBottom()) {
            aTXJxyzValues& pts = v.Points22;
            if (pts.size() < 2) continue;
            double rad, normalized, a;
            SegmentAngles(pts[0], pts[1], rad, normalized, a);
            const rTXJxyzValues p0 = pts[0];
            v.Origin22 = p0;
            v.Origin22.z = s->Height() == 0 ? p0.z - z0 : 0;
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
    if (FVertices->Count() == 0 && FVertices->NbPoints() == 0 && !IsNonGeometric()) RebuildFloorPolygon();
    FVertices->ExecuteSum();
    FSurfaces->ExecuteSum();
    SetHeight();
    FIsConvex = IsConvexPolygon(FVertices->PerimeterPt);

    for (int i = 0; i < FSurfaces->Count(); ++i) {
        TXJCustomBuildingSurface* wall = FSurfaces->Items(i);
        if (!wall->IsWall()) continue;
        const TXJGeometricVertices& v = wall->Vertices();
        for (int k = 0; k < v.Count(); ++k) {
            const int no = FVertices->FindVerticeNo(v.Items(k)->PtAbs.Start, v.Items(k)->PtAbs.Zend);
            if (no >= 0) {
                wall->SetVertexNo(no + 1);
                break;
            }
        }
    }

    const bool onTable = FGeometry && FLevelNo >= 0 && FLevelNo < static_cast<int>(FGeometry->FloorsDim.size());
    const rFloorDimValues dims = onTable ? FGeometry->FloorsDim[static_cast<std::size_t>(FLevelNo)] : rFloorDimValues{};
    if (FVertices->Count() > 0) {
        if (!FVertices->Points22.empty()) FVertices->Origin22.z = FVertices->Points22[0].z - dims.Level;
        FVertices->SetAzimuth22(0);
    }
    ExecuteSum22(FIsPlenum ? dims.PlenumLevel : dims.Level);

    if (GetArea() == 0) Farea = FVertices->Area();
    if (GetArea() == 0) {
        for (int i = 0; i < FSurfaces->Count(); ++i)
            if (FSurfaces->Items(i)->IsBottom()) Farea += FSurfaces->Items(i)->Area();
    }

    FOutsideWallsArea = {};
    FOutsideWindowsArea = {};
    FWallLengthDir = {};
    FUnderGroundWallArea = 0;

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
        if (s->TypeOfSurface() == estSoilFloor && nS++ == 0) soil = s;
        if (s->TypeOfSurface() == estRoof && nR++ == 0) roof = s;
    }
    if (nS == 1) soil->SetExternalPerimeter(0);
    if (nR == 1) roof->SetExternalPerimeter(0);

    if (FLevelNo == 0)
        FTypeOfZone = FGeometry && FGeometry->NbOfFloors() == 0 ? tstSplitUnderGround : tstUnderGround;
    else if (nS > 0)
        FTypeOfZone = nR > 0 ? tstWithFloorRoof : tstWithFloor;
    else
        FTypeOfZone = nR > 0 ? tstWithRoof : tstNoFloorRoof;

    for (int i = 0; i < FSurfaces->Count(); ++i) {
        const TXJCustomBuildingSurface* s = FSurfaces->Items(i);
        const TXJOrientation nesw = s->DirectionNESW();
        const auto o = static_cast<std::size_t>(nesw <= oWest ? nesw : oUndefined);
        const TXJEnveloppeSurfaceType t = s->TypeOfSurface();
        if (t == estExtWall) {
            FOutsideWallsArea[o] += s->Area();
            if (!s->IsAdiabatic()) {
                if (nS == 1) soil->SetExternalPerimeter(soil->ExternalPerimeter() + s->Length());
                if (nR == 1) roof->SetExternalPerimeter(roof->ExternalPerimeter() + s->Length());
            }
        }
        if (t == estExtWall || t == estUgWall) {
            FWallLengthDir[o] += s->Length();
            if (FIsUnderGround) FUnderGroundWallArea += s->Area();
        }
        if (s->IsWindow()) FOutsideWindowsArea[o] += s->Area();
    }
    if (nS > 1) ExternalPerimeterFromWalls(estSoilFloor);

    FOrientation = oInternal;
    FOrientationNESW = oInternal;
    int cardinal = 0;
    for (int i = 0; i < FSurfaces->Count(); ++i) {
        const TXJCustomBuildingSurface* s = FSurfaces->Items(i);
        if (s->TypeOfSurface() != estExtWall || s->IsAdiabatic()) continue;
        FOrientation = s->Direction();
        FOrientationNESW = s->DirectionNESW();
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
    sl.SetGoSort(false);
    FVertices->Vlist(sl);
    FSurfaces->Vlist(sl);
}

// ---------------------------------------------------------------------------------------------------------
// TXJGeometricSpaces

TXJGeometricSpaces::TXJGeometricSpaces(TXJCustomBuildingGeometry* cGeometry) : FGeometry(cGeometry) {}

TXJGeometricSpace* TXJGeometricSpaces::Items(int i) const { return static_cast<TXJGeometricSpace*>(Get(i)); }

TXJGeometricSpace* TXJGeometricSpaces::FindSpaceFromName(const std::string& cName) const
{
    for (int i = 0; i < Count(); ++i) {
        TXJGeometricSpace* g = Items(i);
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
    const int level = std::abs(cLevelNo);
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->SectionNo() == cSectionNo && Items(i)->LevelNo() == level) return Items(i);
    return nullptr;
}

TXJGeometricSpace* TXJGeometricSpaces::FindSpaceFromNos(int cLevelNo, bool cPlenum, int cPolygonNo) const
{
    if (!cPlenum) return FindSpaceFromNos(cLevelNo, cPolygonNo + 1);
    const auto level = static_cast<std::size_t>(std::abs(cLevelNo));
    int section = cPolygonNo;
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
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->LevelNo() == cLevelNo && Items(i)->Vertices().PointIsInsidePerimeter(Pt)) return Items(i);
    return nullptr;
}

void TXJGeometricSpaces::ExecuteSum() { ExecuteSumFrom(0); }

void TXJGeometricSpaces::ExecuteSumFrom(int First)
{
    Farea = 0;
    FVolume = 0;
    for (int i = 0; i < Count(); ++i) {
        TXJGeometricSpace* g = Items(i);
        if (i >= First) g->ExecuteSum();
        Farea += g->Area();
        FVolume += g->Volume();
    }
    VminAbs = {};
    VmaxAbs = {};
    Delta = {};
    if (Count() == 0) return;
    VminAbs = {BigValue, BigValue, BigValue};
    VmaxAbs = {-BigValue, -BigValue, -BigValue};
    for (int i = 0; i < Count(); ++i) {
        const TXJGeometricVertices& v = Items(i)->Vertices();
        VminAbs = {std::min(VminAbs.x, v.VminAbs.x), std::min(VminAbs.y, v.VminAbs.y),
                   std::min(VminAbs.z, v.VminAbs.z)};
        VmaxAbs = {std::max(VmaxAbs.x, v.VmaxAbs.x), std::max(VmaxAbs.y, v.VmaxAbs.y),
                   std::max(VmaxAbs.z, v.VmaxAbs.z)};
    }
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
    return FGeometricSpace ? FGeometricSpace->Geometry() : FVertices->Geometry();
}

TXJCustomBuilding* TXJCustomBuildingSurface::Building() const
{
    return FGeometricSpace ? FGeometricSpace->Building() : nullptr;
}

std::string TXJCustomBuildingSurface::AltName() const { return FAltName.empty() ? Name() : FAltName; }

std::string TXJCustomBuildingSurface::OutsideBoundaryObjectAltName() const
{
    if (!FOutsideBoundaryObjectAltName.empty() || !FOutsideBoundaryObject) return FOutsideBoundaryObjectAltName;
    return FOutsideBoundaryObject->AltName();
}

TXJBoundaryConditionType TXJCustomBuildingSurface::OutsideBoundaryCondition() const
{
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
    return FTypeOfSurface == estRoof || FTypeOfSurface == estSoilFloor || FTypeOfSurface == estFloor ||
        FTypeOfSurface == estCeiling;
}

bool TXJCustomBuildingSurface::GetIsVertical() const { return IsWall(); }

TXJOrientation TXJCustomBuildingSurface::DirectionNESW() const
{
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
    if (!AzimuthIs45()) s += " @ " + FormatFloatUser(15, 2, false, FAzimuth) + "\u00BA";
    return s;
}

void TXJCustomBuildingSurface::AddVertices(int VertexNo, double hei)
{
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
    if (!wd || FVertices->Count() == 0) return;
    const int origin = std::clamp(FVertexNoOrigin, 0, FVertices->Count() - 1);
    const rTXJxyzValues o = FVertices->Items(origin)->Pt.Start;
    if (GetIsVertical()) {
        for (int i = 0; i < 4; ++i) {
            const double s = Orig.x + (i >= 2 ? wid : 0);
            const double v = Orig.y + (i == 0 || i == 3 ? hei : 0);
            wd->Vertices().AddNew(o.x + s * Ratio.x, o.y + s * Ratio.y, o.z + v);
        }
        return;
    }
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
    const rTXJxyzValues corners[4] = {{Orig.x, Orig.y, Orig.z},
                                      {Orig.x + wid, Orig.y, Orig.z},
                                      {Orig.x + wid, Orig.y + hei, Orig.z},
                                      {Orig.x, Orig.y + hei, Orig.z}};
    for (const rTXJxyzValues& c : corners) {
        rTXJxyzValues p = c;
        if (tlt > 0 && tlt <= 90) RotatePointXOrigin(c, p, true, -tlt);
        FVertices->AddNew(p);
    }
}

void TXJCustomBuildingSurface::ModifVertices(const rTXJxyzValues& Orig, double azm, double tlt)
{
    aTXJxyzValues pts;
    for (int i = 0; i < FVertices->Count(); ++i) pts.push_back(FVertices->Items(i)->Pt.Start);
    if (IsBottom()) MirrorPolygonX(pts, 0);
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
            FLength =
                SurfaceOrientation(e.Start, e.Zend, Delta, FRatioDir, code, FAzimuth360, FAzimuth, FAzimuthRad, Ratio);
            FDirection = static_cast<TXJOrientation>(code);
        }
        if (IsOutdoors()) {
            FOutsideBoundaryIndex = -static_cast<int>(FDirection);
            for (int o = oNorth; o <= oWest; ++o) FLengthDir[o] = FRatioDir[o] * FLength;
        }
        FHeight = FVertices->Delta.z;
        FTilt = 90;
        return;
    }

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
    FTilt = IsTop() || IsWindow() ? 0 : 180;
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
    if (!FGeometricSpace) return nullptr;
    auto* w = static_cast<TXJFenestrationSurface*>(FGeometricSpace->NewSurface(sstFenestration, cTypeOf));
    w->SetWall(this);
    FWindows->AddRef(w);
    return w;
}

TXJFenestrationSurface* TXJCustomBuildingSurface::NewWindow(double WindowArea)
{
    if (FLength == 0 || WindowArea == 0 || FVertices->Count() < 2) return nullptr;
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
    AddVertices(wd, rTXJxyzValues{m, (z0 - z1 - h) / 2, 0}, w, h);
    wd->ExecuteSum();
    return wd;
}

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
    if (FTypeOfSurface == estFloor) {
        other = estCeiling;
        k = HP && HBP != P ? 0 : -1;
    } else if (FTypeOfSurface == estCeiling) {
        other = estFloor;
        k = HP && HBP == P ? 0 : 1;
    } else {
        return;
    }
    const int section1 = HP ? (P ? R : 0) : S;
    const int number1 = HP ? (P ? 1 : S) : R;
    const int section2 = HP ? (P ? 1 : 0) : S;
    const int number2 = HP ? (P ? R : S) : R;
    FOutsideBoundaryObject = all.FindItem(other, L + k, TXJSectionNo(section1), number1);
    if (!FOutsideBoundaryObject) FOutsideBoundaryObject = all.FindItem(other, L + k, TXJSectionNo(section2), number2);
}

namespace {

bool IsDoe21Of(const TXJCustomBuilding* b) { return b && b->Calculation() && b->Calculation()->GetIsDoe21(); }

}   // namespace

std::string TXJCustomBuildingSurface::GetTag() const
{
    std::string t = (FGeometricSpace ? FGeometricSpace->GetTag() : std::string()) + "-" +
        std::string(SurfaceTypeShortCodes[FTypeOfSurface]) + (IsDoe21Of(Building()) ? "" : "-") +
        std::to_string(GetRefNo());
    return FIsAdiabatic ? t + ".0" : t;
}

std::string TXJCustomBuildingSurface::GetConstructionName() const
{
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
        if (!FIsAdiabatic) n += "-" + std::string(OrientationCodes[DirectionNESW()]);
        break;
    case estWindow:
    case estDoor:
    case estGlassDoor: n.clear(); break;
    case estSoilFloor:
        if (!FIsAdiabatic && calc && calc->GetIsEplus()) {
            const TXJCustomThermalSpace* ts = ThermalSpace();
            n += "-" + (nonGeometric ? (ts ? ts->GetTag2() : std::string()) : std::to_string(GetRefNo()));
        }
        break;
    case estFloor: n += plenum ? ".2" : ".1"; break;
    case estCeiling: {
        const int level = FGeometricSpace ? FGeometricSpace->LevelNo() : -1;
        const bool plenumAbove = g && level >= 0 && level < static_cast<int>(g->HavePlenumOnLevel.size()) &&
            g->HavePlenumOnLevel[static_cast<std::size_t>(level)];
        n += !plenum && plenumAbove ? ".2" : ".1";
        break;
    }
    case estIntWall: n += ".0"; break;
    default: break;
    }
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

bool TXJCustomBuildingSurface::GetSunExposure() const { return OutsideBoundaryCondition() == bctOutDoors; }

bool TXJCustomBuildingSurface::GetWindExposure() const { return OutsideBoundaryCondition() == bctOutDoors; }

void TXJCustomBuildingSurface::ExecuteOutsideBoundary() { FindOutsideBoundary(); }

std::int32_t TXJCustomBuildingSurface::GetRefNo() const { return StoredRefNo(); }

void TXJCustomBuildingSurface::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, GetTag());
    VlistValues(sl);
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
// TXJFenestrationSurface

TXJFenestrationSurface::TXJFenestrationSurface(TXJBuildingSurfaces* cSurfaces) : TXJCustomBuildingSurface(cSurfaces) {}

void TXJFenestrationSurface::ExecuteSum22()
{
    if (!FWall || FWall->Vertices().Count() == 0) return;
    const TXJGeometricVertices& host = FWall->Vertices();
    const TXJGeometricVertice* ref = host.Items(std::clamp(FWall->VertexNoOrigin(), 0, host.Count() - 1));
    aTXJxyzValues pts;
    for (int i = 0; i < FVertices->Count(); ++i) {
        const rTXJxyzValues& a = FVertices->Items(i)->PtAbs.Start;
        const rTXJxyzValues rel{a.x - ref->PtAbs.Start.x, a.y - ref->PtAbs.Start.y, a.z - ref->PtAbs.Start.z};
        rTXJxyzValues turned, laid;
        RotatePointZOrigin(rel, turned, false, std::numbers::pi / 2 - ref->AzimuthRad());
        RotatePointXOrigin(turned, laid, true, FWall->Tilt());
        pts.push_back(laid);
    }
    FVertices->Points22 = pts;
    FVertices->Origin22 = pts.empty() ? rTXJxyzValues{} : pts[static_cast<std::size_t>(NearestVertex(pts, {}))];
}

std::int32_t TXJFenestrationSurface::GetRefNo() const
{
    return FWall ? FWall->Windows().IndexOf(this) + 1 : StoredRefNo();
}

std::string TXJFenestrationSurface::GetTag() const
{
    const std::string two(SurfaceTypeShortCodes[FTypeOfSurface]);
    const std::string host = FWall ? FWall->GetTag() : std::string();
    if (IsDoe21Of(Building())) return host + two + std::to_string(GetRefNo());
    return host + "-" + two + "-" + std::to_string(GetRefNo());
}

bool TXJFenestrationSurface::GetIsHorizontal() const { return FWall && FWall->GetIsHorizontal(); }

bool TXJFenestrationSurface::GetIsVertical() const { return FWall && FWall->GetIsVertical(); }

void TXJFenestrationSurface::VlistValues(TXJvarList& sl)
{
    TXJCustomBuildingSurface::VlistValues(sl);
    sl.addFmt("Wall", FWall ? FWall->Name() : std::string());
}

// ---------------------------------------------------------------------------------------------------------
// TXJBuildingSurfaces

TXJBuildingSurfaces::TXJBuildingSurfaces(TXJCustomBuildingGeometry* cGeometry, bool cOwnsObjects) : FGeometry(cGeometry)
{
    SetOwnsObjects(cOwnsObjects);
}

TXJBuildingSurfaces::TXJBuildingSurfaces(TXJCustomBuildingGeometry* cGeometry, TXJGeometricSpace* cGeometricSpace,
                                         TXJCustomBuildingSurface* cBuildingSurface, bool cOwnsObjects)
    : FGeometricSpace(cGeometricSpace), FGeometry(cGeometry), FBuildingSurface(cBuildingSurface)
{
    SetOwnsObjects(cOwnsObjects);
}

TXJCustomBuildingSurface* TXJBuildingSurfaces::Items(int i) const
{
    return static_cast<TXJCustomBuildingSurface*>(Get(i));
}

int TXJBuildingSurfaces::NbOfWalls() const
{
    return FNbOfItems[estExtWall] + FNbOfItems[estUgWall] + FNbOfItems[estIntWall];
}

int TXJBuildingSurfaces::NbOfWindows() const
{
    return FNbOfItems[estWindow] + FNbOfItems[estDoor] + FNbOfItems[estGlassDoor];
}

std::unique_ptr<TXJBuildingSurfaces> TXJBuildingSurfaces::GetItemsList(TXJEnveloppeSurfaceType cTypeOfSurface) const
{
    auto list = XJCreate<TXJBuildingSurfaces>(FGeometry, FGeometricSpace, FBuildingSurface, false);
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOfSurface() == cTypeOfSurface) list->AddRef(Items(i));
    return list;
}

TXJCustomBuildingSurface* TXJBuildingSurfaces::FindItem(TXJEnveloppeSurfaceType cTypeOfSurface, std::int32_t cLevelNo,
                                                        TXJSectionNo cSectionNo, std::int32_t cRefNo) const
{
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
// TXJGeometricLevels

TXJGeometricLevels::TXJGeometricLevels(TXJCustomBuildingGeometry* cGeometry, const std::string& cSuffix)
    : TXJObjectListList("Levels" + cSuffix), FGeometry(cGeometry), FSuffix(cSuffix)
{}

TXJGeometricLevel* TXJGeometricLevels::Items(int i) const { return static_cast<TXJGeometricLevel*>(Get(i)); }

void TXJGeometricLevels::ClearAll()
{
    for (int i = 0; i < Count(); ++i) Items(i)->ClearAll();
    Clear();
}

void TXJGeometricLevels::ExecuteSum()
{
    // A level given only raw points has no vertex to be enabled by yet: it is summed too.
    for (int i = 0; i < Count(); ++i) {
        TXJGeometricLevel* level = Items(i);
        if (level->GetEnabled() || (level->Count() == 0 && level->NbPoints() > 0)) level->ExecuteSum();
    }
}

void TXJGeometricLevels::Vlist(TXJvarList& sl) { TXJObjectListList::Vlist(sl); }

// ---------------------------------------------------------------------------------------------------------
// TXJCustomBuildingGeometry

TXJCustomBuildingGeometry::TXJCustomBuildingGeometry()
    : TXJObject("GEOM"), FGeometricSpaces(XJCreate<TXJGeometricSpaces>(this)),
      Fsurfaces(XJCreate<TXJBuildingSurfaces>(this, false)), FLevels(XJCreate<TXJGeometricLevels>(this, std::string())),
      FLevels2(XJCreate<TXJGeometricLevels>(this, "2"))
{}

// The spaces go while the list of all surfaces, which only refers to theirs, still exists.
TXJCustomBuildingGeometry::~TXJCustomBuildingGeometry()
{
    // The chart may outlive the geometry: its series and events that call back here go first.
    SetGraf(nullptr);
    Fsurfaces->Clear();
    FGeometricSpaces->Clear();
}

bool TXJCustomBuildingGeometry::GetIsDefined() const { return FTypeOf != bgtUndefined; }

bool TXJCustomBuildingGeometry::HavePlenum() const
{
    if (IsFromFile()) {
        for (std::size_t n = 0; n < FloorsDim.size() && static_cast<int>(n) < FNbOfFloors; ++n)
            if (FloorsDim[n].PlenumHeight > 0) return true;
        return false;
    }
    if (!(FPlenumHeight > 0)) return false;
    if (!FBuilding) return true;
    const TXJCustomCalculation* calc = FBuilding->Calculation();
    return calc && calc->PlenumEnabled();
}

bool TXJCustomBuildingGeometry::HaveBottomPlenum() const
{
    if (IsFromFile()) {
        for (const rFloorDimValues& f : FloorsDim)
            if (f.PlenumHeight > 0) return f.PlenumLevel < f.Level;
        return false;
    }
    return FHaveBottomPlenum && HavePlenum();
}

double TXJCustomBuildingGeometry::GetWindowToWallRatio(int Entry) const
{
    return FWindowToWallRatio.at(static_cast<std::size_t>(Entry));
}

void TXJCustomBuildingGeometry::SetWindowToWallRatio(int Entry, double Value)
{
    FWindowToWallRatio.at(static_cast<std::size_t>(Entry)) = Value;
}

double TXJCustomBuildingGeometry::GetTotals(int Index) const
{
    switch (Index) {
    case 0: return TotalWallsArea();
    case 1: return TotalWindowsArea();
    case 2: return TotalWallsLength();
    case 3: return TotalWindowToWallRatio();
    default: return 0;
    }
}

double TXJCustomBuildingGeometry::TotalWallsArea() const
{
    double t = 0;
    for (int o = 0; o <= 4; ++o) t += GetWallsArea(o);
    return t;
}

double TXJCustomBuildingGeometry::TotalWindowsArea() const
{
    double t = 0;
    for (int o = 0; o <= 4; ++o) t += GetWindowsArea(o);
    return t;
}

double TXJCustomBuildingGeometry::TotalWallsLength() const
{
    double t = 0;
    for (int o = 0; o <= 4; ++o) t += GetWallsLength(o);
    return t;
}

double TXJCustomBuildingGeometry::TotalWindowToWallRatio() const
{
    const double walls = TotalWallsArea();
    return walls != 0 ? TotalWindowsArea() / walls : 0;
}

double TXJCustomBuildingGeometry::GetWallsLength(int o) const
{
    if (o == oNorth || o == oSouth) return GetLength1();
    if (o == oEast || o == oWest) return GetWidth1();
    return 0;
}

bool TXJCustomBuildingGeometry::HaveUnderGround() const
{
    if (IsFromFile()) return !FloorsDim.empty() && FloorsDim[0].Height > 0;
    return FUnderGroundHeight > 0;
}

namespace {

bool OnLevel(const std::vector<int>& a, int level) { return level >= 0 && level < static_cast<int>(a.size()); }

}   // namespace

int TXJCustomBuildingGeometry::GetNbOfTotalSections(int level) const
{
    int n = OnLevel(NbOfSections, level) ? NbOfSections[static_cast<std::size_t>(level)] : 0;
    if (OnLevel(NbOfPlenumSections, level)) n += NbOfPlenumSections[static_cast<std::size_t>(level)];
    return n;
}

bool TXJCustomBuildingGeometry::HavePlenumSections(int level) const
{
    return OnLevel(NbOfPlenumSections, level) && NbOfPlenumSections[static_cast<std::size_t>(level)] >= 2;
}

int TXJCustomBuildingGeometry::GetPlenumSectionNo(int level) const
{
    if (HavePlenumSections(level)) return NbOfSections[static_cast<std::size_t>(level)] + 1;
    const bool plenum = level >= 0 && level < static_cast<int>(HavePlenumOnLevel.size()) &&
        HavePlenumOnLevel[static_cast<std::size_t>(level)];
    return plenum ? 0 : -1;
}

int TXJCustomBuildingGeometry::GetSectionBeginNo(int level) const
{
    if (HavePlenumSections(level)) return 1;
    if (level < 0 || level >= static_cast<int>(HavePlenumOnLevel.size())) return 0;
    return HavePlenumOnLevel[static_cast<std::size_t>(level)] ? 0 : 1;
}

double TXJCustomBuildingGeometry::FindFloorLevel(int level, int section, bool top) const
{
    const double PH = FPlenumHeight, WH = FWallsHeight, UGH = FUnderGroundHeight, LH = LevelHeight();
    const bool BP = HaveBottomPlenum(), UG = HaveUnderGround();
    double z;
    if (section == 0 && HavePlenum())
        z = level == 0 ? (UG ? -PH - (BP ? UGH : 0) : 0) : LH * (level - 1) + (BP ? 0 : WH);
    else
        z = level == 0 ? -UGH - (UG && !BP ? PH : 0) : LH * (level - 1) + (BP ? PH : 0);
    if (top) z += section == 0 ? PH : (level == 0 ? UGH : WH);
    return z;
}

double TXJCustomBuildingGeometry::FindFloorHeight(int level, int section) const
{
    const double part = level == 0 ? FUnderGroundHeight : FWallsHeight;
    if (section == -1) return FPlenumHeight + part;
    if (section == 0) return FPlenumHeight;
    return part;
}

TXJGeometricLevel* TXJCustomBuildingGeometry::NewLevel(int n)
{
    const std::string name = "Level " + std::to_string(n);
    auto first = XJCreate<TXJGeometricLevel>(this, name);
    first->SetLevelNo(n);
    TXJGeometricLevel* result = first.get();
    FLevels->Add(std::move(first));
    auto second = XJCreate<TXJGeometricLevel>(this, name);
    second->SetLevelNo(n);
    FLevels2->Add(std::move(second));
    return result;
}

TXJGeometricSpace* TXJCustomBuildingGeometry::CreateGeometricSpace(int level, int section, int pointCount,
                                                                   bool isPlenum, bool isUnderGround,
                                                                   const rTXJxyzValues& origin, double rotation,
                                                                   const aTXJxyzValues& points,
                                                                   const std::vector<int>& boundary)
{
    auto g = XJCreate<TXJGeometricSpace>(FGeometricSpaces.get());
    g->SetLevelNo(level + 1);
    g->SetSectionNo(section + 1);
    g->SetIsPlenum(isPlenum);
    g->SetIsUnderGround(isUnderGround);
    g->Vertices().Origin = origin;
    g->Vertices().SetRotation(rotation);
    // Never past the points or codes given.
    const int n = std::clamp(pointCount, 0, static_cast<int>(points.size()));
    const aTXJxyzValues used(points.begin(), points.begin() + n);
    for (int i = 0; i < n; ++i) {
        g->Vertices().AddNew(used[static_cast<std::size_t>(i)]);
        g->Boundary.push_back(i < static_cast<int>(boundary.size()) ? boundary[static_cast<std::size_t>(i)] : 0);
    }
    g->Vertices().ExecuteSum();
    g->SetArea(g->Vertices().Area());
    g->SetIsConvex(IsConvexPolygon(used));
    TXJGeometricSpace* result = g.get();
    FGeometricSpaces->Add(std::move(g));
    result->SetRefNo(FGeometricSpaces->Count());
    return result;
}

TXJGeometricSpace* TXJCustomBuildingGeometry::NewGeometricSpace()
{
    return CreateGeometricSpace(0, 0, 1, false, false, rTXJxyzValues{}, 0, aTXJxyzValues(1), std::vector<int>(1, 0));
}

bool TXJCustomBuildingGeometry::SameEdgeDirection(const TXJGeometricVertice& a, const TXJGeometricVertice& b,
                                                  bool allowOpposite)
{
    if (std::fabs(a.Azimuth360() - b.Azimuth360()) <= 0.1) return true;
    return allowOpposite && std::fabs(NormalizeAngle(a.Azimuth360() + 180) - b.Azimuth360()) <= 0.1;
}

bool TXJCustomBuildingGeometry::EdgeOnEdge(const TXJGeometricVertice& a, const TXJGeometricVertice& b)
{
    if (!SameEdgeDirection(a, b, true)) return false;
    auto on = [](const rTXJverticesValues& p, const rTXJverticesValues& e) {
        return PointOnSegment(p.Start, e.Start, e.Zend, 0.01) >= 0 &&
            PointOnSegment(p.Zend, e.Start, e.Zend, 0.01) >= 0;
    };
    return on(b.PtAbs, a.PtAbs) || on(a.PtAbs, b.PtAbs);
}

int TXJCustomBuildingGeometry::CompareGeometricSpaces(const TXJGeometricSpace& a, const TXJGeometricSpace& b)
{
    if (a.SortNumber() < b.SortNumber()) return -1;
    return a.SortNumber() > b.SortNumber() ? 1 : 0;
}

void TXJCustomBuildingGeometry::ExecuteMaterials()
{
    if (!ImportMaterials()) return;
    int end = -1;
    for (int i = 0; i < slOutIdf.Count() && end < 0; ++i)
        if (slOutIdf.Get(i) == "!***EOF MAT") end = i;
    if (end < 0) return;
    plat::TStringList& input = TXJCustomBuilding::InputFile().ListInput;
    for (const std::string& line : ImportedMaterialLines(slOutIdf, end, FTypeOf == bgtDoe22)) input.Add(line);
}

void TXJCustomBuildingGeometry::ClearAll()
{
    // The list of all surfaces only refers to the spaces' surfaces: it lets go of them first.
    Fsurfaces->Clear();
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) FGeometricSpaces->Items(i)->Surfaces().Clear();
    FGeometricSpaces->Clear();
    FLevels->ClearAll();
    FLevels2->ClearAll();
    DrawInit();
    if (FBuilding) FBuilding->ThermalSpaces().Clear();
}

void TXJCustomBuildingGeometry::LoadVar(const plat::TStringList& sl)
{
    auto text = [&](const char* name) { return plat::Trim(sl.Values(name)); };
    auto number = [&](const char* name) { return plat::StrToFloatDef(text(name), 0, FileFormatSettings); };
    FDimensionsIP = text("GIP") == "1";
    const double f = FDimensionsIP ? MetresPerFoot : 1.0;
    FTypeOf = static_cast<TXJBuildingGeometryType>(
        IndexOfText(std::span<const std::string_view>(BuildingGeometryCodes), text("GTYP"), 0));
    FZoneLayout = static_cast<TXJBuildingZoneLayoutType>(
        IndexOfText(std::span<const std::string_view>(ZoneLayoutCodes), text("GLAY"), 0));
    FMode22 = plat::StrToIntDef(text("GMODE"), -1);
    FWorldCoordinates = text("GOFF") == "1";
    FLength1 = number("GLEN1") * f;
    FWidth1 = number("GWID1") * f;
    FLength2 = number("GLEN2") * f;
    FWidth2 = number("GWID2") * f;
    FEnd1 = number("GEND1") * f;
    FEnd2 = number("GEND2") * f;
    FOffSet1 = number("GOFS1") * f;
    FOffSet2 = number("GOFS2") * f;
    FOffSet3 = number("GOFS3") * f;
    // A negative count reads as unreadable; a count beyond any building is cut; 0 stays (file geometries).
    FNbOfFloors = std::min(plat::StrToIntDef(text("GNBFL"), 1), 200);
    if (FNbOfFloors < 0) FNbOfFloors = 1;
    FWallsHeight = number("GWALH") * f;
    FPlenumHeight = number("GPLEH") * f;
    FUnderGroundHeight = number("GUDGH") * f;
    FHaveBottomPlenum = text("GPLEB") == "1";
    const char* ratios[] = {"GWTWN", "GWTWE", "GWTWS", "GWTWW"};
    // A window never outgrows its wall.
    for (int o = 1; o <= 4; ++o)
        FWindowToWallRatio[static_cast<std::size_t>(o)] = std::clamp(number(ratios[o - 1]), 0.0, 100.0) / 100;
    // A plain file name: a folder part, "." or ".." would reach outside the folder the caller reads from.
    const std::string file = text("GFIC");
    const bool plain = plat::ExtractFileName(file) == file && file != "." && file != "..";
    FFileName = plain ? file : std::string();
    FImportMaterials = text("GMAT") == "1";
    const int idf = sl.IndexOfName("GIDF");
    if (idf >= 0 && plat::StrToIntDef(text("GIDF"), 0) > 0) {
        slOutIdf.Clear();
        for (int i = idf + 1; i < sl.Count(); ++i) slOutIdf.Add(sl.Get(i));
    }
    if (sl.IndexOfName("GAZIM") >= 0)
        if (FProject) FProject->SetAzimuth(number("GAZIM"));
}

void TXJCustomBuildingGeometry::ExecuteGeom()
{
    FMinDepth = 3.0;
    // A whole number of feet (10 ft) when the dimensions were given in feet.
    if (FDimensionsIP) {
        const long double feet =
            std::nearbyint(static_cast<long double>(FMinDepth) * static_cast<long double>(FeetPerMetre));
        FMinDepth = static_cast<double>(feet * static_cast<long double>(MetresPerFoot));
    }
    FAzimuth = FProject ? FProject->Azimuth() : 0;
    FWorldCoordinates = false;
}

void TXJCustomBuildingGeometry::AfterExecuteGeom() {}

void TXJCustomBuildingGeometry::Execute0() {}

void TXJCustomBuildingGeometry::GetVertexFromCoefs(const TXJCoefRow& /*row*/, rTXJxyzValues& pt) const { pt = {}; }

rTXJxyzValues TXJCustomBuildingGeometry::GetVertexFromCoefsAt(const TXJCoefRow& row, const rTXJxyzValues& origin) const
{
    rTXJxyzValues p;
    GetVertexFromCoefs(row, p);
    return {p.x + origin.x, p.y + origin.y, p.z + origin.z};
}

void TXJCustomBuildingGeometry::ExecuteSum0()
{
    const std::size_t levels = static_cast<std::size_t>(std::max(0, FNbOfFloors) + 1);
    NbOfSections.assign(levels, 0);
    NbOfPlenumSections.assign(levels, 0);
    HavePlenumOnLevel.assign(levels, false);
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        const TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        const int level = g->LevelNo();
        if (level < 0 || level >= static_cast<int>(levels)) continue;
        const auto l = static_cast<std::size_t>(level);
        if (!g->IsPlenum())
            ++NbOfSections[l];
        else if (!HavePlenumOnLevel[l])
            HavePlenumOnLevel[l] = true;
        else
            NbOfPlenumSections[l] += NbOfPlenumSections[l] == 0 ? 2 : 1;
    }
    if (!IsTemplate()) return;
    FloorsDim.assign(levels, rFloorDimValues{});
    for (std::size_t n = 0; n < levels; ++n) {
        const int level = static_cast<int>(n);
        FloorsDim[n] = {FindFloorLevel(level, 0, false), FindFloorLevel(level, 1, false), FindFloorHeight(level, 0),
                        FindFloorHeight(level, 1)};
    }
}

void TXJCustomBuildingGeometry::ExecuteSum()
{
    for (int i = 0; i < FLevels->Count(); ++i) {
        TXJGeometricLevel* level = FLevels->Items(i);
        level->ExecuteSum();
        if (i >= FLevels2->Count()) continue;
        // Rebuilt, not added to, when the geometry is summed again.
        TXJGeometricLevel* corners = FLevels2->Items(i);
        corners->Clear();
        for (int k = 0; k < level->Count(); ++k)
            if (k < static_cast<int>(level->PerimPtIn.size()) && level->PerimPtIn[static_cast<std::size_t>(k)] == -1)
                corners->AddNew(level->Items(k)->Pt.Start);
        corners->Origin = level->Origin;
        corners->SetRotation(level->Rotation());
        corners->ExecuteSum();
    }
    Fsurfaces->ExecuteSum();
    LinkSpacesToLevels();
}

void TXJCustomBuildingGeometry::LinkSpacesToLevels()
{
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        if (g->Level()) continue;
        for (int k = 0; k < FLevels->Count(); ++k)
            if (FLevels->Items(k)->LevelNo() == g->LevelNo()) {
                g->SetLevel(FLevels->Items(k));
                break;
            }
    }
}

void TXJCustomBuildingGeometry::ExecuteInput()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addValue(GetTag0(), static_cast<int>(FMode22));
    input.addText(GetTag() + "TAG", GetTag0());
    input.addValue(GetTag() + "LVNO", 0);
}

double TXJCustomBuildingGeometry::GetArea() const { return 0; }

double TXJCustomBuildingGeometry::GetFloorsArea() const { return GetArea() * FNbOfFloors; }

double TXJCustomBuildingGeometry::GetVolume() const { return GetFloorsArea() * FWallsHeight; }

double TXJCustomBuildingGeometry::GetUnderGroundArea() const { return HaveUnderGround() ? GetArea() : 0; }

// Only a geometry read from a file can fail to load.
bool TXJCustomBuildingGeometry::GetOKLoad() const { return true; }

void TXJCustomBuildingGeometry::Load() { FOKLoad = false; }

void TXJCustomBuildingGeometry::Load(const std::string& fileName)
{
    FFileName = fileName;
    Load();
}

TXJCalculationType TXJCustomBuildingGeometry::TypeOfCalc() const
{
    if (FBuilding) return XJBuildingCalculationType(FBuilding);
    return IsFromFile() ? FTypeOfCalc : ctEPlus;
}

bool TXJCustomBuildingGeometry::GetDimensionEnabled(int index) const
{
    // Length1, Width1, Length2, Width2, End1, End2, OffSet1, OffSet2, OffSet3 by footprint type.
    static constexpr std::array<std::array<bool, 9>, plat::EnumCount<TXJBuildingGeometryType>> Used{{
        {1, 1, 0, 0, 0, 0, 0, 0, 0},   // undefined
        {1, 1, 0, 0, 0, 0, 0, 0, 0},   // rectangle
        {1, 1, 1, 1, 0, 0, 0, 0, 0},   // court yard
        {1, 1, 0, 1, 1, 1, 1, 1, 1},   // H
        {1, 1, 0, 0, 1, 1, 0, 0, 0},   // L
        {1, 1, 0, 0, 1, 1, 1, 1, 0},   // S
        {1, 1, 0, 0, 1, 1, 1, 0, 0},   // T
        {1, 1, 0, 1, 1, 1, 1, 0, 0},   // U
        {1, 1, 0, 0, 1, 1, 1, 1, 0},   // W
        {1, 1, 1, 1, 1, 1, 1, 1, 1},   // Y
        {1, 1, 0, 0, 1, 1, 0, 0, 0},   // plus
        {1, 1, 0, 0, 1, 1, 0, 0, 0},   // cut rectangle
        {1, 1, 0, 1, 0, 0, 0, 0, 0},   // trapeze
        {0, 0, 0, 0, 0, 0, 0, 0, 0},   // EnergyPlus input
        {0, 0, 0, 0, 0, 0, 0, 0, 0},   // DOE-2.2 input
    }};
    if (index < 0 || index >= 9) return false;
    return Used[FTypeOf][static_cast<std::size_t>(index)];
}

double TXJCustomBuildingGeometry::BaseValue(int index, double field) const
{
    if (!GetDimensionEnabled(index)) return 0;
    // The ends are never shallower than a zone (three zones in the perimeter-and-core layout).
    if (index == 4 || index == 5) return std::max(field, IsMax() ? 3 * FMinDepth : FMinDepth);
    return field;
}

double TXJCustomBuildingGeometry::GetLength1() const { return BaseValue(0, FLength1); }

double TXJCustomBuildingGeometry::GetWidth1() const { return BaseValue(1, FWidth1); }

double TXJCustomBuildingGeometry::GetLength2() const { return BaseValue(2, FLength2); }

double TXJCustomBuildingGeometry::GetWidth2() const { return BaseValue(3, FWidth2); }

double TXJCustomBuildingGeometry::GetEnd1() const { return BaseValue(4, FEnd1); }

double TXJCustomBuildingGeometry::GetEnd2() const { return BaseValue(5, FEnd2); }

double TXJCustomBuildingGeometry::GetOffSet1() const { return BaseValue(6, FOffSet1); }

double TXJCustomBuildingGeometry::GetOffSet2() const { return BaseValue(7, FOffSet2); }

double TXJCustomBuildingGeometry::GetOffSet3() const { return BaseValue(8, FOffSet3); }

double TXJCustomBuildingGeometry::GetAxisBound(int index) const
{
    auto bound = [index](const rTXJxyzValues& vmin, const rTXJxyzValues& vmax, const rTXJxyzValues& delta) {
        switch (index) {
        case 0: return vmin.x - delta.x / 10;
        case 1: return vmax.x + delta.x / 10;
        case 2: return vmin.y - delta.y / 10;
        case 3: return vmax.y + delta.y / 10;
        default: return 0.0;
        }
    };
    const double v = bound(Fsurfaces->VminAbs, Fsurfaces->VmaxAbs, Fsurfaces->Delta);
    if (v != 0) return v;
    return bound(FGeometricSpaces->VminAbs, FGeometricSpaces->VmaxAbs, FGeometricSpaces->Delta);
}

// ---- Plan drawing ------------------------------------------------------------------------------------------

namespace {

plat::TChartPoint PlanPoint(const rTXJxyzValues& p) { return {p.x, p.y}; }

std::vector<plat::TChartPoint> PlanPoints(const aTXJxyzValues& pts)
{
    std::vector<plat::TChartPoint> r;
    r.reserve(pts.size());
    for (const auto& p : pts) r.push_back(PlanPoint(p));
    return r;
}

plat::TChartPoint PixelOf(const plat::IChart& c, double x, double y)
{
    return {c.ToPixel(plat::caBottom, x), c.ToPixel(plat::caLeft, y)};
}

bool FacesViewer(TXJOrientation d, TXJOrientation o)
{
    if (d == o) return true;
    switch (o) {
    case oNorth: return d == oNE || d == oNW;
    case oEast: return d == oNE || d == oSE;
    case oSouth: return d == oSE || d == oSW;
    case oWest: return d == oSW || d == oNW;
    default: return false;
    }
}

constexpr double ClipEps = 0.01;

bool Within(double v, double lo, double hi)
{
    return (v >= lo && v <= hi) || std::fabs(v - lo) <= ClipEps || std::fabs(v - hi) <= ClipEps;
}

}   // namespace

void TXJGeometricSpace::Draw(plat::IChart* cGraf, bool cDrawAltName)
{
    if (!cGraf || !FGeometry) return;
    cGraf->FreeSeriesFrom(0);
    const int s = FGeometry->NewPlanSeries(cGraf, false);
    cGraf->SetSeriesActive(s, true);
    const std::string text = cDrawAltName ? GetAltName() : std::to_string(FSectionNo);
    cGraf->AddPolygon(s, PlanPoints(FVertices->PerimeterPt), text, FGeometry->FDrawSpaceClr);
    const rTXJxyzValues& lo = FVertices->VminAbs;
    const rTXJxyzValues& hi = FVertices->VmaxAbs;
    const rTXJxyzValues& d = FVertices->Delta;
    cGraf->SetAxis(plat::caLeft, lo.y - d.y / 10, hi.y + d.y / 10);
    cGraf->SetAxis(plat::caBottom, lo.x - d.x / 10, hi.x + d.x / 10);
}

void TXJGeometricSpace::Draw(plat::TColor cColor, bool cUnDraw)
{
    if (!FGeometry) return;
    TXJCustomBuildingGeometry& g = *FGeometry;
    plat::IChart* c = g.FGraf;
    if (TXJGeometricSpace* before = g.FSpaceDrawn; before && c) {
        const int s = g.DrawGetSerie(before->FLevelNo, before->FIsPlenum);
        const int p = before->DrawPolygonNo();
        if (s >= 0 && p >= 0 && p < c->PolygonCount(s)) {
            c->SetPolygonColor(s, p, g.FDrawSpaceClr);
            c->SetPolygonMarkColor(s, p, g.FDrawMarksClr);
        }
    }
    if (cColor != plat::clUnset) g.FDrawClickedClr = cColor;
    if (cUnDraw) {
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
    const int s = cSeries >= 0 && cSeries < cGraf->SeriesCount() ? cSeries : 0;
    if (cShapeNo >= 0 && cShapeNo < cGraf->PolygonCount(s)) {
        plat::TChartPoint at = cGraf->MarkPixel(s, cShapeNo);
        at.y += 2;
        cGraf->TextAt(at, FormatFloatUser(10, 1, false, GetArea()));
    }
    for (int i = 0; i < FVertices->Count(); ++i) {
        const TXJGeometricVertice& v = *FVertices->Items(i);
        cGraf->TextAt(PixelOf(*cGraf, (v.PtAbs.Start.x + v.PtAbs.Zend.x) / 2, (v.PtAbs.Start.y + v.PtAbs.Zend.y) / 2),
                      v.ModuleFmt());
    }
}

void TXJCustomBuildingGeometry::SetGraf(plat::IChart* v)
{
    if (v == FGraf) return;
    if (FGraf) {
        if (FDrawBeginSeries >= 0) FGraf->FreeSeriesFrom(FDrawBeginSeries);
        FGraf->SetOnResize(nullptr);
    }
    FSpaceClicked = nullptr;
    FSpaceDrawn = nullptr;
    FGraf = v;
}

bool TXJCustomBuildingGeometry::SerieExists(int index) const
{
    return FGraf && FDrawBeginSeries >= 0 && index >= 0 && index < FGraf->SeriesCount();
}

int TXJCustomBuildingGeometry::DrawGetSerie() const { return SerieExists(FDrawBeginSeries) ? FDrawBeginSeries : -1; }

int TXJCustomBuildingGeometry::DrawGetSerie(int cLevel, bool cPlenum) const
{
    if (cLevel < 0 || cLevel > FNbOfFloors) return -1;
    const int i = FDrawBeginSeries + 1 + (cPlenum ? FNbOfFloors + 1 : 0) + cLevel;
    return SerieExists(i) ? i : -1;
}

int TXJCustomBuildingGeometry::DrawGetSerie(int cLevel, TXJOrientation cOrientation) const
{
    if (cLevel < 0 || cLevel > FNbOfFloors || cOrientation < oNorth || cOrientation > oWest) return -1;
    const int i = FDrawBeginSeries + 2 * FNbOfFloors + 2 + 4 * cLevel + cOrientation;
    return SerieExists(i) ? i : -1;
}

bool TXJCustomBuildingGeometry::DrawExistSerie() const { return DrawGetSerie() >= 0; }

bool TXJCustomBuildingGeometry::DrawExistSerie(int cLevel, bool cPlenum) const
{
    return DrawGetSerie(cLevel, cPlenum) >= 0;
}

bool TXJCustomBuildingGeometry::DrawExistSerie(int cLevel, TXJOrientation cOrientation) const
{
    return DrawGetSerie(cLevel, cOrientation) >= 0;
}

void TXJCustomBuildingGeometry::DrawInit()
{
    // The spaces go with every rebuild: the pointers are dropped with or without a chart.
    FSpaceClicked = nullptr;
    FSpaceDrawn = nullptr;
    if (FGraf && FDrawBeginSeries >= 0) FGraf->FreeSeriesFrom(FDrawBeginSeries);
    FDrawBeginSeries = 1;
    FDrawEndSeries = 0;
}

int TXJCustomBuildingGeometry::NewPlanSeries(plat::IChart* cGraf, bool cCounted)
{
    if (cCounted) ++FDrawEndSeries;
    const int s = cGraf->AddMapSeries();
    cGraf->SetSeriesActive(s, false);
    cGraf->SetMarksColor(s, FDrawMarksClr);
    cGraf->SetSeriesCursor(s, plat::ccCross);
    return s;
}

void TXJCustomBuildingGeometry::AddSpacePolygon(int cSeries, TXJGeometricSpace* cSpace)
{
    if (!cSpace) return;
    const int p = FGraf->AddPolygon(cSeries, PlanPoints(cSpace->Vertices().PerimeterPt),
                                    std::to_string(cSpace->SectionNo()), FDrawSpaceClr);
    FGraf->SetPolygonMarkColor(cSeries, p, FGraf->MarksColor(cSeries));
}

TXJGeometricSpace* TXJCustomBuildingGeometry::PlanSpace(int cLevel, bool cPlenum, int cPolygon) const
{
    return FGeometricSpaces->FindSpaceFromNos(cLevel, cPlenum, cPolygon);
}

void TXJCustomBuildingGeometry::ExecuteGraph()
{
    if (!FGraf) return;
    FSpaceClicked = nullptr;
    FSpaceDrawn = nullptr;
    if (FDrawBeginSeries < 0) FDrawBeginSeries = 1;
    FGraf->FreeSeriesFrom(FDrawBeginSeries);
    if (FIsNonGeometric) return;
    // The series below the plan's belong to the window; an empty chart gets idle ones so that the plan's
    // indices stay where they are laid out.
    while (FGraf->SeriesCount() < FDrawBeginSeries) NewPlanSeries(FGraf, false);
    FGraf->SetOnResize([this] { OnChartResize(); });
    FGraf->SetTitle("");
    FDrawEndSeries = FDrawBeginSeries;
    const auto click = [this](int s, int p) { return OnPlanPolygonClick(s, p); };
    const bool haveLevel = FLevels->Count() > 0;
    if (haveLevel) {
        const int s = NewPlanSeries(FGraf, true);
        TXJGeometricLevel* level = FLevels->Items(0);
        const int p = FGraf->AddPolygon(s, PlanPoints(level->PerimeterPt), "", plat::clGray);
        FGraf->SetPolygonMarkVisible(s, p, false);
        FGraf->SetPolygonBrush(s, p, plat::cbsFDiagonal, plat::clSilver);
    }
    const auto count = [](const std::vector<int>& v, int n) {
        return n < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(n)] : 0;
    };
    for (int n = 0; n <= FNbOfFloors; ++n) {
        const int s = NewPlanSeries(FGraf, true);
        FGraf->SetPolygonClick(s, click);
        for (int k = 1; k <= count(NbOfSections, n); ++k) AddSpacePolygon(s, FGeometricSpaces->FindSpaceFromNos(n, k));
    }
    for (int n = 0; n <= FNbOfFloors; ++n) {
        const int s = NewPlanSeries(FGraf, true);
        FGraf->SetPolygonClick(s, click);
        if (HavePlenumSections(n)) {
            const int first = GetPlenumSectionNo(n);
            for (int k = 0; k < count(NbOfPlenumSections, n); ++k)
                AddSpacePolygon(s, FGeometricSpaces->FindSpaceFromNos(n, first + k));
        } else if (n < static_cast<int>(HavePlenumOnLevel.size()) && HavePlenumOnLevel[static_cast<std::size_t>(n)]) {
            AddSpacePolygon(s, FGeometricSpaces->FindSpaceFromNos(n, 0));
        }
    }
    for (int n = 0; n <= FNbOfFloors; ++n)
        for (int o = 0; o < 4; ++o) {
            const int s = NewPlanSeries(FGraf, true);
            FGraf->SetMarkText(s, [](int, int, std::string& text) { OnElevationMarkText(text); });
        }
    if (haveLevel) DrawElevations();
    --FDrawEndSeries;
    for (int i = 0; i < 2; ++i) {
        const int s = FGraf->AddLineSeries(plat::clRed);
        FGraf->SetSeriesActive(s, true);
    }
}

void TXJCustomBuildingGeometry::DrawSeriesOff()
{
    if (!FGraf || FDrawBeginSeries < 0) return;
    for (int i = FDrawBeginSeries; i <= FDrawEndSeries && i < FGraf->SeriesCount(); ++i)
        FGraf->SetSeriesActive(i, false);
}

void TXJCustomBuildingGeometry::DrawSetCursor(plat::TChartCursor cCursor)
{
    if (!FGraf || FDrawBeginSeries < 0) return;
    for (int i = FDrawBeginSeries; i <= FDrawEndSeries && i < FGraf->SeriesCount(); ++i)
        FGraf->SetSeriesCursor(i, cCursor);
}

void TXJCustomBuildingGeometry::Draw(int cLevel, plat::TColor cColor, bool cAutoScale, bool cPlenum)
{
    DrawSeriesOff();
    if (!FGraf || !GetOKLoad()) return;
    if (cLevel == -1) cLevel = HaveUnderGround() ? 0 : 1;
    if (cLevel < 0 || cLevel > FNbOfFloors) return;
    if (cAutoScale || FDrawOrtho) FitChartToGeometry(FGraf, this, nullptr, FDrawOrtho, 0);
    if (cColor != plat::clUnset && cColor != FDrawSpaceClr) {
        for (int n = 0; n <= FNbOfFloors; ++n)
            for (bool plenum : {false, true})
                if (const int s = DrawGetSerie(n, plenum); s >= 0)
                    for (int p = 0; p < FGraf->PolygonCount(s); ++p) FGraf->SetPolygonColor(s, p, cColor);
        FDrawSpaceClr = cColor;
    }
    if (const int s = DrawGetSerie(); s >= 0) FGraf->SetSeriesActive(s, FDrawPerim);
    if (const int s = DrawGetSerie(cLevel, cPlenum); s >= 0) FGraf->SetSeriesActive(s, true);
    FDrawLevel = cLevel;
    FDrawPlenum = cPlenum;
    FGraf->SetTitle(std::to_string(cLevel) + (cPlenum ? "-PL" : ""));
}

void TXJCustomBuildingGeometry::DrawSection(int cSection, plat::TColor cColor)
{
    DrawSection(nullptr, cSection, cColor);
}

void TXJCustomBuildingGeometry::DrawSection(plat::IChart* cGraf, int cSection, plat::TColor cColor)
{
    TXJGeometricSpace* g = FGeometricSpaces->FindSpaceFromNos(FDrawLevel, cSection);
    if (!g) return;
    if (g->IsPlenum() != FDrawPlenum) Draw(FDrawLevel, plat::clUnset, true, g->IsPlenum());
    if (cGraf)
        g->Draw(cGraf, false);
    else
        g->Draw(cColor, false);
    FSpaceClicked = g;
}

void TXJCustomBuildingGeometry::UnDrawSpace()
{
    if (FSpaceDrawn) FSpaceDrawn->Draw(plat::clUnset, true);
    FSpaceClicked = nullptr;
}

void TXJCustomBuildingGeometry::DrawSetMarks(bool cAltNames)
{
    if (!FGraf) return;
    for (int n = 0; n <= FNbOfFloors; ++n)
        for (bool plenum : {false, true}) {
            const int s = DrawGetSerie(n, plenum);
            if (s < 0) continue;
            for (int p = 0; p < FGraf->PolygonCount(s); ++p)
                if (TXJGeometricSpace* g = PlanSpace(n, plenum, p))
                    FGraf->SetPolygonText(s, p, cAltNames ? g->GetAltName() : std::to_string(g->SectionNo()));
        }
}

void TXJCustomBuildingGeometry::DrawInfo()
{
    if (!FGraf || !GetOKLoad() || FLevels2->Count() == 0) return;
    const TXJGeometricLevel& level = *FLevels2->Items(0);
    for (int i = 0; i < level.Count(); ++i) {
        const TXJGeometricVertice& v = *level.Items(i);
        FGraf->TextAt(PixelOf(*FGraf, (v.PtAbs.Start.x + v.PtAbs.Zend.x) / 2, (v.PtAbs.Start.y + v.PtAbs.Zend.y) / 2),
                      v.ModuleFmt());
    }
}

bool TXJCustomBuildingGeometry::OnPlanPolygonClick(int /*cSeries*/, int cPolygon)
{
    if (cPolygon < 0) {
        FSpaceClicked = nullptr;
        return false;
    }
    TXJGeometricSpace* g = PlanSpace(FDrawLevel, FDrawPlenum, cPolygon);
    FSpaceClicked = g;
    if (!g) return false;
    g->Draw(plat::clUnset, false);
    return true;
}

void TXJCustomBuildingGeometry::OnChartResize()
{
    if (GetIsDefined() && FGraf) FitChartToGeometry(FGraf, this, nullptr, FDrawOrtho, FDrawMode);
}

void TXJCustomBuildingGeometry::OnElevationMarkText(std::string& text)
{
    if (text.find("WD") != std::string::npos) text.clear();
}

bool TXJCustomBuildingGeometry::FitChartToGeometry(plat::IChart* cGraf, const TXJCustomBuildingGeometry* cGeometry,
                                                   const TXJGeometricSpace* cSpace, bool cKeepAspect, int cMode)
{
    if (!cGraf) return false;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (cMode == 0 || cMode == 2) {
        if (!cGeometry) return false;
        xmin = cGeometry->GetAxisBound(0);
        xmax = cGeometry->GetAxisBound(1);
        ymin = cGeometry->GetAxisBound(2);
        ymax = cGeometry->GetAxisBound(3);
    } else if (cMode == 4) {
        if (!cSpace) return false;
        const TXJBuildingSurfaces& su = cSpace->Surfaces();
        xmin = std::floor(su.VminAbs.x) - 2;
        xmax = std::ceil(su.VmaxAbs.x) + 2;
        ymin = std::floor(su.VminAbs.y) - 2;
        ymax = std::ceil(su.VmaxAbs.y) + 2;
    } else {
        return false;
    }
    bool emptySpan = false;
    if (cKeepAspect) {
        const double px = cGraf->AxisPixelLength(plat::caBottom);
        const double py = cGraf->AxisPixelLength(plat::caLeft);
        emptySpan = cGraf->AxisMax(plat::caBottom) == cGraf->AxisMin(plat::caBottom) ||
            cGraf->AxisMax(plat::caLeft) == cGraf->AxisMin(plat::caLeft);
        const double dx = xmax - xmin;
        const double dy = ymax - ymin;
        if (px != 0 && py != 0 && dx != 0 && dy != 0) {
            const double rx = dx / px;
            const double ry = dy / py;
            if (rx < ry)
                xmax = xmin + ry * px;
            else if (ry < rx)
                ymax = ymin + rx * py;
        }
    }
    if (xmin != xmax) cGraf->SetAxis(plat::caBottom, xmin, xmax);
    if (ymin != ymax) cGraf->SetAxis(plat::caLeft, ymin, ymax);
    return cKeepAspect && emptySpan;
}

void TXJCustomBuildingGeometry::DrawElevation(TXJOrientation cOrientation, int cLevel)
{
    DrawSeriesOff();
    if (!FGraf || cLevel > FNbOfFloors || !GetOKLoad()) return;
    if (cOrientation < oNorth || cOrientation > oWest) return;
    FDrawLevel = cLevel;
    const int first = cLevel == -1 ? (HaveUnderGround() ? 0 : 1) : cLevel;
    const int last = cLevel == -1 ? FNbOfFloors : cLevel;
    const bool ns = cOrientation == oNorth || cOrientation == oSouth;
    FGraf->SetAxis(plat::caBottom, GetAxisBound(ns ? 0 : 2), GetAxisBound(ns ? 1 : 3));
    FGraf->SetAxis(plat::caLeft, Fsurfaces->VminAbs.z - 1, Fsurfaces->VmaxAbs.z + 1);
    for (int n = first; n <= last; ++n)
        if (const int s = DrawGetSerie(n, cOrientation); s >= 0) FGraf->SetSeriesActive(s, true);
    static const char* const letters[] = {"", "N", "E", "S", "W"};
    FGraf->SetTitle(letters[cOrientation]);
}

void TXJCustomBuildingGeometry::CollectFacingSurfaces(TXJGeometricSpace* cSpace, TXJOrientation cOrientation,
                                                      std::vector<rSurf>& list)
{
    if (!cSpace) return;
    const bool ns = cOrientation == oNorth || cOrientation == oSouth;
    const bool decreasing = cOrientation == oNorth || cOrientation == oEast;
    for (int i = 0; i < cSpace->Surfaces().Count(); ++i) {
        TXJCustomBuildingSurface* su = cSpace->Surfaces().Items(i);
        if (!su->IsPerimeterWall() || !FacesViewer(su->Direction(), cOrientation)) continue;
        const TXJGeometricVertices& v = su->Vertices();
        rSurf e;
        e.su = su;
        e.vmin = ns ? v.VminAbs.x : v.VminAbs.y;
        e.vmax = ns ? v.VmaxAbs.x : v.VmaxAbs.y;
        e.depth = ns ? v.VmaxAbs.y : v.VmaxAbs.x;
        e.ok = true;
        // After the entries of equal depth, nearest to the viewer first.
        auto at = std::find_if(list.begin(), list.end(),
                               [&](const rSurf& r) { return decreasing ? r.depth < e.depth : r.depth > e.depth; });
        list.insert(at, e);
    }
}

void TXJCustomBuildingGeometry::ClipHiddenParts(std::vector<rSurf>& list)
{
    std::vector<rSide> sides;
    for (rSurf& e : list) {
        for (const rSide& c : sides)
            if (c.ok && Within(e.vmin, c.vmin, c.vmax)) {
                e.vmin = c.vmax;
                break;
            }
        for (const rSide& c : sides)
            if (c.ok && Within(e.vmax, c.vmin, c.vmax)) {
                e.vmax = c.vmin;
                break;
            }
        e.ok = e.vmax - e.vmin > ClipEps;
        if (!e.ok) continue;
        rSide* extended = nullptr;
        for (rSide& c : sides)
            if (c.ok && std::fabs(c.vmin - e.vmax) <= ClipEps) {
                c.vmin = e.vmin;
                extended = &c;
                break;
            }
        for (rSide& c : sides)
            if (c.ok && &c != extended && std::fabs(c.vmax - e.vmin) <= ClipEps) {
                if (!extended) {
                    c.vmax = e.vmax;
                    extended = &c;
                } else {
                    extended->vmin = c.vmin;
                    c.ok = false;
                }
                break;
            }
        if (!extended) sides.push_back({e.vmin, e.vmax, true});
    }
}

void TXJCustomBuildingGeometry::AddElevationPolygon(int cLevel, TXJOrientation cOrientation, const rSurf& cEntry,
                                                    TXJCustomBuildingSurface* cSurface)
{
    const int s = DrawGetSerie(cLevel, cOrientation);
    if (s < 0 || !cSurface) return;
    const bool ns = cOrientation == oNorth || cOrientation == oSouth;
    const double lo = GetAxisBound(ns ? 0 : 2);
    const double hi = GetAxisBound(ns ? 1 : 3);
    std::vector<plat::TChartPoint> pts;
    for (const rTXJxyzValues& p : cSurface->Vertices().PerimeterPt) {
        double h = std::clamp(ns ? p.x : p.y, cEntry.vmin, cEntry.vmax);
        // Each view reads as seen from outside.
        if (cOrientation == oNorth || cOrientation == oWest) h = hi - h + lo;
        pts.push_back({h, p.z});
    }
    const bool window = cSurface->IsWindow();
    std::string text;
    if (window)
        text = cSurface->GetTag();
    else if (TXJGeometricSpace* g = cSurface->GeometricSpace())
        text = g->GetSuffix().substr(std::min<std::size_t>(1, g->GetSuffix().size()));
    FGraf->AddPolygon(s, pts, text, window ? FDrawWindowClr : FDrawSpaceClr);
}

void TXJCustomBuildingGeometry::DrawElevations()
{
    const auto count = [](const std::vector<int>& v, int n) {
        return n < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(n)] : 0;
    };
    for (int n = 0; n <= FNbOfFloors; ++n)
        for (int oi = oNorth; oi <= oWest; ++oi) {
            const auto o = static_cast<TXJOrientation>(oi);
            std::vector<rSurf> list;
            for (int k = 1; k <= count(NbOfSections, n); ++k)
                CollectFacingSurfaces(FGeometricSpaces->FindSpaceFromNos(n, k), o, list);
            ClipHiddenParts(list);
            for (const rSurf& e : list) {
                if (!e.ok) continue;
                AddElevationPolygon(n, o, e, e.su);
                for (int w = 0; w < e.su->Windows().Count(); ++w)
                    AddElevationPolygon(n, o, e, e.su->Windows().Items(w));
            }
            std::vector<rSurf> plenum;
            CollectFacingSurfaces(FGeometricSpaces->FindSpaceFromNos(n, 0), o, plenum);
            ClipHiddenParts(plenum);
            for (const rSurf& e : plenum)
                if (e.ok) AddElevationPolygon(n, o, e, e.su);
        }
}

// ---- End of plan drawing ------------------------------------------------------------------------------------

void TXJCustomBuildingGeometry::Execute()
{
    if (!GetIsDefined())
        FMode22 = 0;
    else if (FMode22 == -1)
        FMode22 = IsFromFile() ? 1 : 2;
    ClearAll();
    ExecuteGeom();
    if (!GetOKLoad()) return;
    AfterExecuteGeom();
    ExecuteSum0();
    FGeometricSpaces->ExecuteSum();
    ExecuteSum();
    ExecuteGraph();
}

void TXJCustomBuildingGeometry::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, GetTag0());
    sl.addFmt("TypeOf", std::string(BuildingGeometryNames(FTypeOf)));
    WriteNumber(sl, "Area", GetArea());
    sl.addFmt("IsValid", GetIsValid(), "", "");
    WriteNumber(sl, "NormDepth", NormDepth());
    WriteNumber(sl, "WallsHeight", FWallsHeight);
    WriteNumber(sl, "PlenumHeight", FPlenumHeight);
    WriteNumber(sl, "LevelHeight", LevelHeight());
    WriteNumber(sl, "UnderGroundHeight", FUnderGroundHeight);
    sl.addFmt("ZoneLayout", std::string(ZoneLayoutCodes[FZoneLayout]));
    sl.addFmt("NbOfFloors", static_cast<int>(FNbOfFloors));
    WriteNumber(sl, "Length1", GetLength1());
    WriteNumber(sl, "Length2", GetLength2());
    WriteNumber(sl, "Width1", GetWidth1());
    WriteNumber(sl, "Width2", GetWidth2());
    WriteNumber(sl, "End1", GetEnd1());
    WriteNumber(sl, "End2", GetEnd2());
    WriteNumber(sl, "OffSet1", GetOffSet1());
    WriteNumber(sl, "OffSet2", GetOffSet2());
    WriteNumber(sl, "OffSet3", GetOffSet3());
    WriteNumber(sl, "Length", Fsurfaces->Length());
    WriteNumber(sl, "Width", Fsurfaces->Width());
    WriteNumber(sl, "Height", Fsurfaces->Height());
    sl.addFmt("Ismax", IsMax(), "", "");
    sl.addFmt("HavePlenum", HavePlenum(), "", "");
    sl.addFmt("HaveBottomPlenum", HaveBottomPlenum(), "", "");
    sl.addFmt("HaveUnderGround", HaveUnderGround(), "", "");
    sl.addFmt("TypeOfCalc", std::string(CalculationTypeCodes[TypeOfCalc()]));
    sl.addFmt("FileName", FFileName);
    WriteNumber(sl, "FloorsArea", GetFloorsArea());
    WriteNumber(sl, "Volume", GetVolume());
    sl.addFmt("IsNonGeometric", FIsNonGeometric, "", "");
    sl.addFmt("ImportMaterials", ImportMaterials(), "", "");
    sl.addFmt("IsFromFile", IsFromFile(), "", "");
    sl.addFmt("IsTemplate", IsTemplate(), "", "");
    const char* axes[] = {"BottomAxisMin", "BottomAxisMax", "LeftAxisMin", "LeftAxisMax"};
    for (int i = 0; i < 4; ++i) WriteNumber(sl, axes[i], GetAxisBound(i));
    WriteNumber(sl, "TotalWallsArea", TotalWallsArea());
    WriteNumber(sl, "TotalWindowsArea", TotalWindowsArea());
    WriteNumber(sl, "TotalWallsLength", TotalWallsLength());
    WriteNumber(sl, "TotalWindowToWallRatio", TotalWindowToWallRatio());
    sl.addFmt("GraphLevel", static_cast<int>(FDrawLevel));
    sl.addFmt("DimensionsIP", FDimensionsIP, "", "");
    WriteNumber(sl, "MinDepth", FMinDepth);
    sl.addFmt("Mode22", static_cast<int>(FMode22));
    sl.addFmt("DrawBeginSeries", static_cast<int>(FDrawBeginSeries));
    sl.addFmt("DrawEndSeries", static_cast<int>(FDrawEndSeries));
    WriteNumber(sl, "UnderGroundArea", GetUnderGroundArea());
    WriteNumber(sl, "TotalArea", TotalArea());
    WriteNumber(sl, "Azimuth", FAzimuth);
    sl.addFmt("WorldCoordinates", FWorldCoordinates, "", "");
    WritePoint(sl, "VerticesTranslation", VerticesTranslation);
    WritePoint(sl, "VerticesScale", VerticesScale);
    WriteNumber(sl, "VerticesRotationXY", FVerticesRotationXY);
    sl.addFmt("GoPelkor", FGoPelkor, "", "");
    sl.addFmt("DrawOrtho", FDrawOrtho, "", "");
    sl.addFmt("DrawPerim", FDrawPerim, "", "");
    if (FSpaceClicked) sl.addFmt("SpaceClicked", FSpaceClicked->GetTag());
    if (FSpaceDrawn) sl.addFmt("SpaceDrawn", FSpaceDrawn->GetTag());
    for (int o = oNorth; o <= oWest; ++o) WriteNumber(sl, DirKey("WallsLength", o), GetWallsLength(o));
    for (int o = oUndefined; o <= oWest; ++o) {
        WriteNumber(sl, DirKey("WindowToWallRatio", o), GetWindowToWallRatio(o));
        WriteNumber(sl, DirKey("WallsArea", o), GetWallsArea(o));
        WriteNumber(sl, DirKey("WindowsArea", o), GetWindowsArea(o));
    }
    if (GetIsDefined()) {
        const int first = HaveUnderGround() ? 0 : 1;
        for (int n = first; n < first + FNbOfFloors; ++n) {
            const std::string at = "[" + std::to_string(n) + "]";
            const bool known = n < static_cast<int>(NbOfSections.size());
            const auto k = static_cast<std::size_t>(n);
            sl.addFmt("NbOfSections" + at, known ? NbOfSections[k] : 0);
            sl.addFmt("NbOfPlenumSections" + at, known ? NbOfPlenumSections[k] : 0);
            sl.addFmt("NbOfTotalSections" + at, GetNbOfTotalSections(n));
            sl.addFmt("HavePlenumOnLevel" + at, known && HavePlenumOnLevel[k], "", "");
            sl.addFmt("HavePlenumSections" + at, HavePlenumSections(n), "", "");
            sl.addFmt("PlenumSectionNo" + at, GetPlenumSectionNo(n));
            sl.addFmt("SectionBeginNo" + at, GetSectionBeginNo(n));
            const rFloorDimValues f = n < static_cast<int>(FloorsDim.size()) ? FloorsDim[k] : rFloorDimValues{};
            const std::string dim = "FloorsDim[" + std::to_string(n);
            WriteNumber(sl, dim + "].Level", f.Level);
            WriteNumber(sl, dim + "].PlenumLevel", f.PlenumLevel);
            WriteNumber(sl, dim + "].Height", f.Height);
            WriteNumber(sl, dim + "].PlenumHeight", f.PlenumHeight);
        }
    }
    sl.SetGoSort(false);
    FLevels->Vlist(sl);
    FLevels2->Vlist(sl);
    FGeometricSpaces->Vlist(sl);
    Fsurfaces->Vlist(sl);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------------------------------------
// Engine fields of the surfaces

namespace {

TXJCustomInputFile& Input() { return TXJCustomBuilding::InputFile(); }

bool ImportsMaterials(const TXJCustomBuildingGeometry* g) { return g && g->ImportMaterials(); }

}   // namespace

std::string TXJFenestrationSurface::GetConstructionName() const
{
    std::string n = TXJCustomBuildingSurface::GetConstructionName();
    const TXJCustomBuildingSpace* bs = BuildingSpace();
    if (!n.empty() || ImportsMaterials(Geometry()) || !bs) return n;
    const TXJCustomBuilding* b = Building();
    const TXJCustomCalculation* calc = b ? b->Calculation() : nullptr;
    const std::string no = std::to_string(bs->RefNo());
    const TXJOrientation o = DirectionNESW();
    if (calc && calc->GetIsDoe())
        return std::string(SurfaceTypeCodes[FTypeOfSurface]) + "-" + std::string(OrientationCodes[o]) + "." + no;
    if (!calc || !calc->GetIsEplus()) return n;
    TXJGlassType glass = gt2003;
    if (o != oUndefined)
        if (const TXJOutsideWindow* w = bs->OutsideWindows().WindowOfOrientation(o)) glass = w->GlassType();
    if (glass != gtUndefined) return std::string(EplusWindowConstructionNames[glass]);
    return (b ? b->TagConst() : std::string()) + "-" + std::string(SurfaceTypeShortCodes[FTypeOfSurface]) + "-" +
        std::string(OrientationCodes[o]) + "." + no;
}

void TXJCustomBuildingSurface::ExecuteEnvelop()
{
    TXJCustomInputFile& input = Input();
    const std::string t(SurfaceTypeShortCodes[FTypeOfSurface]);
    const TXJCustomBuildingGeometry* g = Geometry();
    TXJCustomBuilding* b = Building();
    const TXJCustomCalculation* calc = b ? b->Calculation() : nullptr;
    int mode = -1;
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
    if (FOutsideBoundaryObject && FOutsideBoundaryObject->GeometricSpace())
        input.addText("NEXT_" + t, CleanEngineText(FOutsideBoundaryObject->GeometricSpace()->GetTag()));
    else if (FNextToSpace)
        input.addText("NEXT_" + t, CleanEngineText(FNextToSpace->GetTag()));
    input.addValue("VX_" + t, static_cast<int>(FVertexNo));
    input.addValue("A_" + t, FVertices->Azimuth22());
    input.addValue("T_" + t, FTilt, 2);
    input.addValue("HOR_" + t, GetIsHorizontal());
    if (!(FTypeOfSurface == estRoof && calc && calc->GetIsDoe21())) {
        input.addValue("H_" + t, (GetIsVertical() ? FHeight : FWidth) * FeetPerMetre, 2);
        input.addValue("W_" + t, FLength * FeetPerMetre, 2);
    }
    input.addValue("X_" + t, FVertices->Origin22.x * FeetPerMetre, 2);
    input.addValue("Y_" + t, FVertices->Origin22.y * FeetPerMetre, 2);
    input.addValue("Z_" + t, FVertices->Origin22.z * FeetPerMetre, 2);
    input.addText("LOC_" + t, IsWall() ? "SPACE-V" + std::to_string(FVertexNo) : (IsTop() ? "TOP" : "BOTTOM"));
    input.AddSection(t + "1");
}

void TXJCustomBuildingSurface::ExecuteLayers()
{
    TXJCustomInputFile& input = Input();
    const std::string t(SurfaceTypeShortCodes[FTypeOfSurface]);
    const std::string cons = CleanEngineText(GetConstructionName());
    if (FTypeOfSurface == estFloor || FTypeOfSurface == estCeiling || FTypeOfSurface == estIntWall) {
        input.addText("LAY_2", cons);
        input.addSectionOnce("LAY2" + t + (cons.empty() ? std::string() : cons.substr(cons.size() - 1)));
        return;
    }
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
    input.addText("SUNEX", bc == bctOutDoors ? "SunExposed" : "NoSun");
    input.addText("WINDEX", bc == bctOutDoors ? "WindExposed" : "NoWind");
}

void TXJFenestrationSurface::ExecuteLoad()
{
    TXJCustomBuildingSurface::ExecuteLoad();
    TXJCustomInputFile& input = Input();
    input.addText("SNAME", CleanEngineText(FWall ? FWall->GetTag() : std::string()));
    if (ImportsMaterials(Geometry())) return;
    const TXJCustomBuildingSpace* bs = BuildingSpace();
    TXJGlassType glass = gt2003;
    if (FDirection != oUndefined) {
        const TXJOutsideWindow* w = bs ? bs->OutsideWindows().WindowOfOrientation(DirectionNESW()) : nullptr;
        glass = w ? w->GlassType() : gtUndefined;
    }
    if (glass == gtUndefined) return;
    const std::string prefix = bs ? bs->OutsideWindows().SurfaceTag() : std::string(SurfaceTypeCodes[estWindow]);
    const std::string section = prefix + "." + std::string(GlassTypeCodes[glass]);
    if (input.SectionExists(input.PrefixSection() + section)) input.addSectionOnce(section);
}

void TXJBuildingSurfaces::ExecuteLoad()
{
    TXJCustomInputFile& input = Input();
    const bool layers =
        !ImportsMaterials(FGeometry ? FGeometry : (FGeometricSpace ? FGeometricSpace->Geometry() : nullptr));
    for (int i = 0; i < Count(); ++i) {
        TXJCustomBuildingSurface* s = Items(i);
        if (layers) s->ExecuteLayers();
        s->ExecuteLoad();
        input.AddSection(std::string(SpaceSurfaceCodes[s->TypeOf()]));
        const TXJGeometricVertices& v = s->Vertices();
        const int n = std::min(v.NbPointsEP(), static_cast<int>(v.PointsEP.size()));
        input.addText("SEP", ",");
        for (int k = 0; k < n; ++k) {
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

void TXJGeometricSpace::SetBuildingSpace(int no)
{
    TXJCustomBuilding* b = Building();
    if (!b || no < 0 || no >= b->BuildingSpaces().Count()) return;
    TXJCustomBuildingSpace* bs = b->BuildingSpaces().Items(no);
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
    const int no = FSpaces ? FSpaces->IndexOf(this) : -1;
    if (!b || no < 0 || no >= b->BuildingSpaces().Count()) return;
    SetBuildingSpace(no);
    TXJCustomThermalSpace* ts = b->BuildingSpaces().Items(no)->NewThermalSpace();
    SetThermalSpace(ts);
    // Linked both ways: a building space the zoning skipped must not shift the pairs by position.
    if (!ts) return;
    if (FLinkedThermalSpace) FLinkedThermalSpace->SetGeometricSpace(nullptr);
    FLinkedThermalSpace = ts;
    ts->SetGeometricSpace(this);
}

void TXJGeometricSpace::ForgetThermalSpace(const TXJCustomThermalSpace* ts)
{
    if (FLinkedThermalSpace == ts) FLinkedThermalSpace = nullptr;
}

void TXJGeometricSpace::Execute()
{
    TXJCustomInputFile& input = Input();
    input.addValue("plenum", FIsPlenum);
    input.addValue("underground", FIsUnderGround);
    input.addValue("addarea", !FIsPlenum && !FIsUnderGround);
    // A space not bound to its level is placed by its own polygon alone.
    const rTXJxyzValues level = FLevel ? FLevel->Origin : rTXJxyzValues{};
    input.addValue("XORIG", FVertices->Origin.x + level.x, 3);
    input.addValue("YORIG", FVertices->Origin.y + level.y, 3);
    input.addValue("ZORIG", FVertices->Origin.z + level.z, 3);
    input.addValue("MULTI", 1);
    input.addValue("DIREC", FAzimuth);
    input.addValue("AREA", GetArea());
    if (!HaveWalls() || FSurfaces->HaveSlopingRoof()) {
        input.addValue("HEIGHT", 0.0);
        input.addValue("VOLUME", 0.0);
    }
    input.AddSection("ZONE");
    ExecuteMat();
    FSurfaces->ExecuteLoad();
}

void TXJGeometricSpace::ExecuteMat()
{
    if (ImportsMaterials(FGeometry)) return;
    const TXJCustomBuildingSurface* wall = nullptr;
    for (int i = 0; i < FSurfaces->Count() && !wall; ++i)
        if (FSurfaces->Items(i)->TypeOfSurface() == estUgWall) wall = FSurfaces->Items(i);
    if (!wall || wall->IsAdiabatic()) return;
    TXJCustomInputFile& input = Input();
    TXJCustomBuildingSpace* bs = BuildingSpace();
    input.addText("LAY_3", CleanEngineText(wall->GetConstructionName()));
    input.addValue("TTU", bs ? bs->UnderGround().GetThermTransFac() : 0.0);
    input.AddSection("LAY3" + std::string(SurfaceTypeShortCodes[estUgWall]) + ".2");
}

// ---------------------------------------------------------------------------------------------------------
// TXJFileBuildingGeometry

namespace {

// Ends the imported materials in the kept output text.
const std::string EndOfMaterials = "!***EOF MAT";

// Look-ups by name, case ignored, the first of equal names winning as in a scan of the list.
template <class T>
class TFirstByName {
public:
    void Add(const std::string& name, T* item) { FItems.emplace(plat::UpperCase(name), item); }
    T* Find(const std::string& name) const
    {
        const auto it = FItems.find(plat::UpperCase(name));
        return it == FItems.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::string, T*> FItems;
};

bool HasFloorOrSoilFloor(const TXJGeometricSpace& g)
{
    for (int i = 0; i < g.Surfaces().Count(); ++i)
        if (g.Surfaces().Items(i)->IsBottom()) return true;
    return false;
}

}   // namespace

TXJFileBuildingGeometry::TXJFileBuildingGeometry() {}

TXJFileBuildingGeometry::~TXJFileBuildingGeometry() = default;

void TXJFileBuildingGeometry::SetExp(std::unique_ptr<TXJInputExpandFile> cExp) { Exp = std::move(cExp); }

void TXJFileBuildingGeometry::ExecuteGeom() { Load(); }

void TXJFileBuildingGeometry::Load()
{
    TXJCustomBuildingGeometry::Load();
    FLoadError.clear();
    plat::TStringList text;
    if (slOutIdf.Count() > 0) {
        text.Assign(slOutIdf);
        // The adapter writes the mark again after the materials it keeps.
        for (int i = 0; i < text.Count(); ++i)
            if (text.Get(i) == EndOfMaterials) {
                text.Put(i, std::string());
                break;
            }
    } else {
        // The name comes from the user's data: a folder, a device or a pipe under it is not read, nor a file
        // too large to be an engine input.
        try {
            text.SetText(plat::DecodeTextBytes(plat::ReadRegularFileBytes(FFileName, MaxInputBytes)));
        } catch (const plat::EFOpenError& e) {
            FLoadError = e.Message();
            return;
        }
    }
    Load(text);
}

void TXJFileBuildingGeometry::Load(const plat::TStringList& sl)
{
    // The text may be the kept output, which is emptied below: then it is split from a copy.
    plat::TStringList copy;
    if (&sl == &slOutIdf) copy.Assign(sl);
    const plat::TStringList& text = &sl == &slOutIdf ? copy : sl;
    TXJCustomBuildingGeometry::Load();
    // A second load replaces the spaces of the first instead of adding to them.
    ClearAll();
    FPlenumHeight = 0;
    FWallsHeight = 0;
    FUnderGroundHeight = 0;
    FNbOfFloors = 0;
    FWindowToWallRatio = {};
    slOutIdf.Clear();
    if (Exp) Exp->extract(text);
}

void TXJFileBuildingGeometry::AddBlocks()
{
    if (Exp && Exp->NoBlok() >= 0)
        for (const std::string& line : Exp->GetBlockLines(false)) slOutIdf.Add(line);
    slOutIdf.Add(std::string());
}

void TXJFileBuildingGeometry::AddBlocks(const plat::TStringList& sl, int no)
{
    if (Exp) {
        const std::string value = no >= 0 && no < sl.Count() ? sl.ValueFromIndex(no) : std::string();
        Exp->GetBlock(plat::StrToIntDef(plat::Trim(value), -1));
    }
    AddBlocks();
}

void TXJFileBuildingGeometry::AddBlocks(const plat::TStringList& sl)
{
    for (int i = 0; i < sl.Count(); ++i) AddBlocks(sl, i);
}

int TXJFileBuildingGeometry::FindPerimeter(int cLevelNo, aTXJxyzValues& Points) const
{
    Points.clear();
    std::vector<const TXJGeometricSpace*> spaces;
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        const TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        if (g->LevelNo() == cLevelNo && !g->IsPlenum()) spaces.push_back(g);
    }
    auto edges = XJCreate<TXJVerticesPolygon>();
    // The bottom edge of every perimeter wall standing on its space's floor.
    for (const TXJGeometricSpace* g : spaces) {
        const double z0 = g->FloorLevel();
        for (int i = 0; i < g->Surfaces().Count(); ++i) {
            const TXJCustomBuildingSurface* s = g->Surfaces().Items(i);
            if (!s->IsPerimeterWall()) continue;
            const TXJGeometricVertices& v = s->Vertices();
            for (int k = 0; k < v.Count(); ++k) {
                const TXJGeometricVertice* a = v.Items(k);
                const TXJGeometricVertice* b = v.Items((k + 1) % v.Count());
                if (std::fabs(a->PtAbs.Start.z - z0) <= 0.01 && std::fabs(b->PtAbs.Start.z - z0) <= 0.01) {
                    edges->AddNew(a->PtAbs.Start, a->PtAbs.Zend);
                    break;
                }
            }
        }
    }
    // Spaces without perimeter walls (a level inside others): the edges of their floors.
    if (edges->Count() < 3) {
        edges->Clear();
        for (const TXJGeometricSpace* g : spaces)
            for (int i = 0; i < g->Surfaces().Count(); ++i) {
                const TXJCustomBuildingSurface* s = g->Surfaces().Items(i);
                if (!s->IsBottom()) continue;
                const TXJGeometricVertices& v = s->Vertices();
                for (int k = 0; k < v.Count(); ++k) edges->AddNew(v.Items(k)->PtAbs.Start, v.Items(k)->PtAbs.Zend);
            }
    }
    edges->FindPoints(true, true, true, 0.075);
    if (edges->NbPoints() < 3) edges->FindPoints(true, true, true, 0.1);
    const int n = std::min(edges->NbPoints(), static_cast<int>(edges->PerimeterXY.size()));
    Points.assign(edges->PerimeterXY.begin(), edges->PerimeterXY.begin() + n);
    return n;
}

void TXJFileBuildingGeometry::AddMirrorSurface(TXJCustomBuildingSurface& s, TXJGeometricSpace& own,
                                               TXJGeometricSpace& other)
{
    TXJCustomBuildingSurface* m = nullptr;
    if (s.TypeOfSurface() == estFloor)
        m = other.NewBuildingSurface(estCeiling);
    else if (s.TypeOfSurface() == estCeiling)
        m = other.NewBuildingSurface(estFloor);
    else
        m = other.NewWall(estIntWall);
    m->SetNextToSpace(&own);
    m->SetNextToSpaceName(own.GetTag());
    s.SetOutsideBoundaryObject(m);
    m->SetOutsideBoundaryObject(&s);
    const TXJGeometricVertices& v = s.Vertices();
    for (int k = v.Count() - 1; k >= 0; --k) {
        rTXJxyzValues p = v.Items(k)->Pt.Start;
        if (m->TypeOfSurface() == estFloor)
            p.z = 0;
        else if (m->TypeOfSurface() == estCeiling)
            p.z = other.FloorHeight();
        m->Vertices().AddNew(p);
    }
    m->ExecuteSum();
}

void TXJFileBuildingGeometry::ExecuteSum0()
{
    TXJCustomBuildingGeometry::ExecuteSum0();
    // Look-ups go through indexes: an imported input may hold thousands of surfaces.
    TFirstByName<TXJCustomBuildingSurface> surfaces;
    for (int i = 0; i < Fsurfaces->Count(); ++i) surfaces.Add(Fsurfaces->Items(i)->AltName(), Fsurfaces->Items(i));
    TFirstByName<TXJGeometricSpace> spaces;
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        spaces.Add(g->Name().empty() ? g->GetTag() : g->Name(), g);
    }
    auto boundary = [&](TXJCustomBuildingSurface& s) { return surfaces.Find(s.OutsideBoundaryObjectAltName()); };
    // Every indoor surface of every space, in list order; the list may grow while it is walked.
    auto forIndoor = [&](TXJGeometricSpace& g, auto&& f) {
        for (int k = 0; k < g.Surfaces().Count(); ++k)
            if (TXJCustomBuildingSurface* s = g.Surfaces().Items(k); s->IsIndoors()) f(*s);
    };

    for (int i = 0; i < FGeometricSpaces->Count(); ++i)
        forIndoor(*FGeometricSpaces->Items(i),
                  [&](TXJCustomBuildingSurface& s) { s.SetOutsideBoundaryObject(boundary(s)); });

    auto linkFound = [&](TXJCustomBuildingSurface& s) {
        if (TXJCustomBuildingSurface* found = boundary(s)) s.SetOutsideBoundaryObject(found);
        if (!s.NextToSpaceName().empty() && !s.NextToSpace()) s.SetNextToSpace(spaces.Find(s.NextToSpaceName()));
    };
    if (ImportMaterials()) {
        for (int i = 0; i < FGeometricSpaces->Count(); ++i) forIndoor(*FGeometricSpaces->Items(i), linkFound);
        return;
    }
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        TXJGeometricSpace& g = *FGeometricSpaces->Items(i);
        forIndoor(g, [&](TXJCustomBuildingSurface& s) {
            // A surface already linked (a mirror among them) is not mirrored again.
            const bool linked = s.NextToSpace() != nullptr;
            linkFound(s);
            if (linked || !s.NextToSpace()) return;
            AddMirrorSurface(s, g, *s.NextToSpace());
            TXJCustomBuildingSurface* mirror = s.OutsideBoundaryObject();
            surfaces.Add(mirror->AltName(), mirror);
        });
        if (HasFloorOrSoilFloor(g)) continue;
        TXJCustomBuildingSurface* soil = g.NewBuildingSurface(estSoilFloor);
        soil->AddVertices();
        soil->SetIsAdiabatic(true);
        soil->ExecuteSum();
    }
}

void TXJFileBuildingGeometry::SortGeometricSpaces()
{
    TXJGeometricSpaces& list = *FGeometricSpaces;
    auto before = [](const TXJObject0* a, const TXJObject0* b) {
        return CompareGeometricSpaces(static_cast<const TXJGeometricSpace&>(*a),
                                      static_cast<const TXJGeometricSpace&>(*b)) < 0;
    };
    if (std::is_sorted(list.begin(), list.end(), before)) return;
    std::vector<std::unique_ptr<TXJObject0>> items(static_cast<std::size_t>(list.Count()));
    for (int i = list.Count() - 1; i >= 0; --i) items[static_cast<std::size_t>(i)] = list.Extract(i);
    // Stable: spaces of the same level and section keep the order they were read in.
    std::stable_sort(items.begin(), items.end(),
                     [&](const auto& a, const auto& b) { return before(a.get(), b.get()); });
    for (std::unique_ptr<TXJObject0>& g : items) list.Add(std::move(g));
}

void TXJFileBuildingGeometry::ExecuteSum()
{
    SortGeometricSpaces();
    TXJCustomBuildingGeometry::ExecuteSum();

    const TXJGeometricSpace* plenum = nullptr;
    const TXJGeometricSpace* underGround = nullptr;
    const TXJGeometricSpace* zone = nullptr;
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        const TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        const TXJGeometricSpace*& first = g->IsPlenum() ? plenum : (g->IsUnderGround() ? underGround : zone);
        if (!first) first = g;
    }
    if (plenum) FPlenumHeight = plenum->Height();
    if (underGround) FUnderGroundHeight = underGround->Height();
    if (zone) FWallsHeight = zone->Height();

    // The windows of plenums count, their walls do not.
    TXJDirValues walls = {};
    TXJDirValues glass = {};
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        const TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        for (int k = 0; k < g->Surfaces().Count(); ++k) {
            const TXJCustomBuildingSurface* s = g->Surfaces().Items(k);
            const TXJOrientation o = s->DirectionNESW();
            if (o < oNorth || o > oWest) continue;
            if (s->TypeOfSurface() == estExtWall && !g->IsPlenum()) walls[o] += s->Area();
            if (s->IsWindow()) glass[o] += s->Area();
        }
    }
    for (int o = oNorth; o <= oWest; ++o)
        FWindowToWallRatio[static_cast<std::size_t>(o)] = walls[static_cast<std::size_t>(o)] != 0
            ? glass[static_cast<std::size_t>(o)] / walls[static_cast<std::size_t>(o)]
            : 0;
}

double TXJFileBuildingGeometry::GetArea() const
{
    for (int i = 0; i < FLevels->Count(); ++i)
        if (!FLevels->Items(i)->IsUnderGround()) return FLevels->Items(i)->Area();
    return 0;
}

double TXJFileBuildingGeometry::GetFloorsArea() const
{
    double area = 0;
    for (int i = 0; i < FLevels->Count(); ++i)
        if (!FLevels->Items(i)->IsUnderGround()) area += FLevels->Items(i)->Area();
    return area;
}

double TXJFileBuildingGeometry::GetVolume() const { return FGeometricSpaces->Volume(); }

double TXJFileBuildingGeometry::GetLength1() const { return Fsurfaces->Length(); }

double TXJFileBuildingGeometry::GetWidth1() const { return Fsurfaces->Width(); }

double TXJFileBuildingGeometry::GetUnderGroundArea() const
{
    for (int i = 0; i < FLevels->Count(); ++i)
        if (FLevels->Items(i)->IsUnderGround()) return FLevels->Items(i)->Area();
    return 0;
}

bool TXJFileBuildingGeometry::GetOKLoad() const { return FOKLoad; }
