/*
 * Lays out a building without a drawn footprint as boxes. For the bound building space, each
 * thermal space gets a square floor from its area, a roof from its roof dimension, and four walls
 * from its per-orientation lengths, with windows from the window-to-wall ratios. Sides the
 * description leaves at zero become adiabatic surfaces along the box's side, so each box still
 * closes. The boxes of one building space stack along y with a gap between them. The next building
 * space starts a new column along x, so origin carries the layout from one call to the next.
 */
#include "TXJKalBuildingGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEplusBuildingSpace.h"
#include "TXJGeometricSpace.h"
#include "XJ.EE.Sim.Constants.h"

// ---------------------------------------------------------------------------------------------------------
// TXJKalBuildingGeometry

namespace {

// Per orientation 1..4 (north, east, south, west): the wall's start corner on a square of side L and its
// direction, as coefficients of L (first and seventh) and of the wall's length (second and eighth).
constexpr std::array<TXJCoefRow, 4> BoxWalls = {{
    {1, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0},
}};

// The gap between two boxes, in metres.
constexpr double BoxGap = 5;

// The two zone kinds that have underground walls and sit on level 0.
bool BoxUnderGroundZone(TXJThermalSpaceType z) { return z == tstUnderGround || z == tstSplitUnderGround; }

}   // namespace

// The box of a building without footprint: nothing of it is drawn, the spaces are zoned from their totals.
TXJKalBuildingGeometry::TXJKalBuildingGeometry() { SetIsNonGeometric(true); }

void TXJKalBuildingGeometry::Execute()
{
    if (!FBuildingSpace) return;
    // laid counts the boxes made before this call, so only the new ones are summed.
    const int laid = FGeometricSpaces->Count();
    ExecuteGeom();
    // The boxes of the spaces before were summed when they were laid out, and stay as they were.
    FGeometricSpaces->ExecuteSumFrom(laid);
}

void TXJKalBuildingGeometry::GetVertexFromCoefs(const TXJCoefRow& row, rTXJxyzValues& pt) const
{
    // Only items 0 and 6 of the row are read here. With side 10: north starts at (10, 10), east at
    // (10, 0), south at (0, 0) and west at (0, 10). AddWall then runs them toward −x, +y, +x and
    // −y, going round the square anticlockwise.
    pt = {GetLength1() * row[0], GetLength1() * row[6], 0};
}

double TXJKalBuildingGeometry::GetArea() const
{
    return FBuildingSpace ? FBuildingSpace->GetArea() * M2PerSquareFoot : 0;
}

void TXJKalBuildingGeometry::Execute0()
{
    // One entry per level, at least one; every level holds one section and no plenum.
    const auto n = static_cast<std::size_t>(std::max(1, FNbOfFloors + 1));
    NbOfSections.assign(n, 1);
    NbOfPlenumSections.assign(n, 0);
    HavePlenumOnLevel.assign(n, false);
}

void TXJKalBuildingGeometry::ExecuteSum()
{
    Execute0();
    Fsurfaces->ExecuteSum();
    LinkSpacesToLevels();
}

void TXJKalBuildingGeometry::ClearAll()
{
    TXJCustomBuildingGeometry::ClearAll();
    origin = {0, 0, 0};
    // A geometry that is not its building's current one leaves the spaces' box lists alone.
    if (!FBuilding || FBuilding->Geometry() != this) return;
    TXJBuildingSpaces& spaces = FBuilding->BuildingSpaces();
    for (int i = 0; i < spaces.Count(); ++i)
        if (auto* bs = dynamic_cast<TXJEplusBuildingSpace*>(spaces.Items(i))) bs->GeometricSpaces().Clear();
}

TXJCustomBuildingSurface* TXJKalBuildingGeometry::AddFloorOrRoof(TXJGeometricSpace& g, TXJEnveloppeSurfaceType t,
                                                                 double x, TXJThermalSpaceType z)
{
    // FLength1 keeps the larger side met for the current box: the floor's side, then the roof's
    // dimension.
    FLength1 = std::max(FLength1, x);
    TXJCustomBuildingSurface* s = g.NewBuildingSurface(t);
    bool adiabatic;
    if (t == estSoilFloor)
        adiabatic = !(z == tstWithFloor || z == tstWithFloorRoof || BoxUnderGroundZone(z));
    else
        adiabatic = !(z == tstWithRoof || z == tstWithFloorRoof || z == tstSplitUnderGround);
    // A zero dimension gives an adiabatic surface along the side already known.
    if (x == 0) {
        adiabatic = true;
        x = GetLength1();
    }
    s->SetIsAdiabatic(adiabatic);
    // Roofs sit at the wall height, plus the underground height for underground zones. A fully
    // underground zone has no wall height: split with 3 m walls over 2.5 m gives 5.5, underground
    // alone gives 2.5.
    const double h = t == estSoilFloor
        ? 0
        : (z != tstUnderGround ? FWallsHeight : 0) + (BoxUnderGroundZone(z) ? FUnderGroundHeight : 0);
    // The roof runs anticlockwise seen from above, the floor clockwise.
    const rTXJxyzValues corners[4] = {{0, 0, h}, {x, 0, h}, {x, x, h}, {0, x, h}};
    for (int k = 0; k < 4; ++k) s->Vertices().AddNew(corners[t == estSoilFloor ? 3 - k : k]);
    s->ExecuteSum();
    return s;
}

void TXJKalBuildingGeometry::AddWall(TXJGeometricSpace& g, TXJEnveloppeSurfaceType t, int r,
                                     const TXJCustomThermalSpace& ts)
{
    TXJCustomBuildingSurface* wall = g.NewWall(t);
    wall->SetOutsideBoundaryIndex(-r);
    const TXJCoefRow& row = BoxWalls[static_cast<std::size_t>(r - 1)];
    rTXJxyzValues start;
    GetVertexFromCoefs(row, start);
    double length, height, base;
    bool adiabatic;
    if (t == estUgWall) {
        const TXJUnderGround& ug = FBuildingSpace->UnderGround();
        adiabatic = ug.GetWallArea() == 0;
        // With an underground wall area, each side takes a quarter of the wall length, so 160 ft
        // gives 40 ft per side. Without one, the wall is adiabatic and as long as the side of a
        // square of the underground area.
        length = adiabatic ? std::sqrt(std::max(0.0, ug.Area())) * MetresPerFoot : ug.WallLength() / 4 * MetresPerFoot;
        height = FUnderGroundHeight;
        base = 0;
    } else {
        // A zero length for the orientation gives an adiabatic wall along the box's side. A split
        // underground zone's outside wall starts above the underground height.
        length = ts.GetWallLengthDir(static_cast<TXJOrientation>(r));
        adiabatic = length == 0;
        if (adiabatic) length = GetLength1();
        height = FWallsHeight;
        base = ts.TypeOfZone() == tstSplitUnderGround ? FUnderGroundHeight : 0;
    }
    wall->SetIsAdiabatic(adiabatic);
    // The end is the start plus the direction times the length. North with side 10 and length 14
    // runs from (10, 10) to (−4, 10), past the box's corner.
    const rTXJxyzValues end{start.x + row[1] * length, start.y + row[7] * length, start.z};
    wall->Vertices().AddNew(start.x, start.y, start.z + base + height);
    wall->Vertices().AddNew(start.x, start.y, start.z + base);
    wall->Vertices().AddNew(end.x, end.y, end.z + base);
    wall->Vertices().AddNew(end.x, end.y, end.z + base + height);
    wall->ExecuteSum();
    // Only outside walls with a real length get a window, of the wall's area times the space's
    // ratio for that orientation.
    if (t == estExtWall && !adiabatic)
        wall->NewWindow(wall->Area() * FBuildingSpace->GetWindowToWallRatio(static_cast<TXJOrientation>(r)));
}

void TXJKalBuildingGeometry::ExecuteGeom()
{
    TXJEplusBuildingSpace* bs = FBuildingSpace;
    if (!bs) return;
    // Laid out once: its thermal spaces are made once too.
    if (bs->GeometricSpaces().Count() > 0) return;
    // Box vertices are relative to their origins.
    FWorldCoordinates = false;
    TXJGeometricLevel* level = FLevels->Count() > 0 ? FLevels->Items(0) : NewLevel(0);
    FWallsHeight = bs->OutsideWalls().Height() * MetresPerFoot;
    if (bs->IsUnderGround()) FUnderGroundHeight = bs->UnderGround().WallHeight() * MetresPerFoot;
    FPlenumHeight = 0;
    // The geometry's own ratios are cleared: the windows take the building space's ratios.
    for (int o = oNorth; o <= oWest; ++o) FWindowToWallRatio[static_cast<std::size_t>(o)] = 0;
    double widest = 0;

    TXJThermalSpaces& list = bs->ThermalSpaces();
    for (int i = 0; i < list.Count(); ++i) {
        const TXJCustomThermalSpace& ts = *list.Items(i);
        const TXJThermalSpaceType z = ts.TypeOfZone();
        TXJGeometricSpace& g = *NewGeometricSpace();
        bs->GeometricSpaces().AddRef(&g);
        g.SetArea(ts.GetArea());
        g.SetTypeOfZone(z);
        g.SetOrientation(ts.ThermalZone() ? ts.ThermalZone()->TypeOf() : ts.TypeOf());
        g.SetSectionNo(ts.GlobalIdex() + 1);
        // Underground zones go on level 0, the others on level 1.
        g.SetLevelNo(BoxUnderGroundZone(z) ? 0 : 1);
        g.Vertices().Origin = {origin.x, origin.y, FindFloorLevel(g.LevelNo(), 1, false)};
        g.SetLevel(level);
        g.SetIsConvex(true);

        // Each box's side starts anew, so the previous box's side never carries over.
        FLength1 = 0;
        AddFloorOrRoof(g, estSoilFloor, std::sqrt(std::max(0.0, ts.GetArea())), z);
        AddFloorOrRoof(g, estRoof, ts.GetRoofDim(), z);
        std::vector<TXJEnveloppeSurfaceType> kinds;
        if (z == tstUnderGround || (z == tstSplitUnderGround && FWallsHeight == 0))
            kinds = {estUgWall};
        else if (z == tstSplitUnderGround)
            kinds = {estExtWall, estUgWall};
        else
            kinds = {estExtWall};
        for (const TXJEnveloppeSurfaceType t : kinds)
            for (int r = oNorth; r <= oWest; ++r) AddWall(g, t, r, ts);

        g.ExecuteSum();
        // A wall longer than the box reaches below its origin: the box moves back into its column.
        const TXJBuildingSurfaces& surfaces = g.Surfaces();
        // The shift is how far the lowest point lies before the origin: 4 in the north-wall
        // example above.
        const double dx = std::max(origin.x - surfaces.VminAbs.x, 0.0);
        const double dy = std::max(origin.y - surfaces.VminAbs.y, 0.0);
        if (dx > 0 || dy > 0) {
            g.Vertices().Origin.x += dx;
            g.Vertices().Origin.y += dy;
            for (int k = 0; k < surfaces.Count(); ++k) surfaces.Items(k)->ExecuteSum();
            g.Surfaces().ExecuteSum();
        }
        widest = std::max(widest, surfaces.Length());
        // The next box starts beyond this one's width plus the gap.
        origin.y += surfaces.Width() + BoxGap;
    }

    // The level grows along x by the column's widest box and the gap, and along y to the tallest
    // column. The next building space's column starts there, at y 0.
    level->Vmax.x += widest + BoxGap;
    level->Vmax.y = std::max(level->Vmax.y, origin.y);
    level->Delta = level->Vmax;
    level->VmaxAbs = level->Vmax;
    origin.y = 0;
    origin.x += widest + BoxGap;
}
