/*
 * Models the outer envelope of a building space: walls, windows, roof, soil floor and underground
 * wall. For each surface it writes material, layer, construction and section entries into the
 * shared input file. A surface is enabled by its area or, for walls, its length, and a window's
 * area drops to zero when the wall of its orientation has none. Insulation thickness, glass
 * conductance, shading and perimeter resistance are computed from entered fields, from the space's
 * air-film and material resistances, and from project tables reached through the space's building.
 * Lists group surfaces of one type, sum their areas and forward material and construction writing
 * to each item. The wall list pushes its height, insulation and infiltration factor down to its
 * four walls.
 */
#include "TXJCustomOutsideSurface.h"

#include <algorithm>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomInputFile.h"
#include "TXJProject.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Doe2.Types.h"
#include "XJ.EE.Sim.ValueListing.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

namespace {

const TXJProject* ProjectOf(const TXJCustomBuildingSpace* space)
{
    // Null when either the space or its building is missing; callers then fall back to 0.
    const TXJCustomBuilding* building = space ? space->Building() : nullptr;
    return building ? building->Project() : nullptr;
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJCustomOutsideSurface

TXJCustomOutsideSurface::TXJCustomOutsideSurface(TXJEnveloppeSurfaceType cSurfaceType,
                                                 TXJCustomBuildingSpace* cBuildingSpace)
    : TXJObjectOfList(nullptr), FBuildingSpace(cBuildingSpace), FOrientation(oUndefined), FSurfaceType(cSurfaceType)
{}

// The space and surface type are taken from the owning list. Without a list they become null and
// estUndefined.
TXJCustomOutsideSurface::TXJCustomOutsideSurface(TXJCustomOutsideSurfaces* cOutsideSurfaces,
                                                 TXJOrientation cOrientation)
    : TXJObjectOfList(nullptr), FBuildingSpace(cOutsideSurfaces ? cOutsideSurfaces->BuildingSpace() : nullptr),
      FOrientation(cOrientation), FSurfaceType(cOutsideSurfaces ? cOutsideSurfaces->SurfaceType() : estUndefined),
      FSurfaces(cOutsideSurfaces)
{}

void TXJCustomOutsideSurface::SetMaterial(double Resistance, double Conductivity, double Density, double SpecificHeat)
{
    FResistance = Resistance;
    FConductivity = Conductivity;
    FDensity = Density;
    FSpecificHeat = SpecificHeat;
}

std::string TXJCustomOutsideSurface::GetSurfaceTag() const { return std::string(SurfaceTypeCodes[FSurfaceType]); }

std::string TXJCustomOutsideSurface::SurfaceTag2() const { return std::string(SurfaceTypeShortCodes[FSurfaceType]); }

double TXJCustomOutsideSurface::GetThermTransFac()
{
    // 0 means not set: the default is fetched once and kept
    if (FThermTransFac == 0) FThermTransFac = PeekThermTransFac();
    return FThermTransFac;
}

// Returns the stored factor when one is set and never stores the default itself. This lets the
// dump and the underground resistance read the value without fixing it in the field.
double TXJCustomOutsideSurface::PeekThermTransFac() const
{
    if (FThermTransFac != 0) return FThermTransFac;
    // The default comes from the project's tables (surface type, insulation type); none without project.
    const TXJProject* project = ProjectOf(FBuildingSpace);
    return project ? project->GetOutsideSurfaceThermTransFactor(FSurfaceType, FIsolationType) : 0;
}

double TXJCustomOutsideSurface::AreaRatio() const
{
    // Share of the owning list's total area when that total is positive, otherwise share of the
    // zone area, else 0. Example: 30 out of a list total of 120 gives 0.25.
    if (FSurfaces && FSurfaces->Area() > 0) return GetArea() / FSurfaces->Area();
    if (FBuildingSpace && FBuildingSpace->ZoneArea() > 0) return GetArea() / FBuildingSpace->ZoneArea();
    return 0;
}

std::string TXJCustomOutsideSurface::TagLayer() const
{
    const TXJCustomBuilding* building = FBuildingSpace ? FBuildingSpace->Building() : nullptr;
    // Without a building this falls back to the first TagPrefixes entry.
    return building ? building->TagLayer() : std::string(TagPrefixes[0]);
}

std::string TXJCustomOutsideSurface::TagConst() const
{
    const TXJCustomBuilding* building = FBuildingSpace ? FBuildingSpace->Building() : nullptr;
    // Without a building this falls back to the second TagPrefixes entry.
    return building ? building->TagConst() : std::string(TagPrefixes[1]);
}

// Thickness is the resistance still missing to reach the insulation value, times the conductivity.
// Example: insulation 20, resistance 5 and conductivity 0.25 give (20 − 5) × 0.25 = 3.75. The
// result turns negative once the resistance exceeds the insulation value.
double TXJCustomOutsideSurface::GetIsolationTickness() const { return (FIsolation - FResistance) * FConductivity; }

double TXJCustomOutsideSurface::GetArea() const { return FArea; }

std::string TXJCustomOutsideSurface::GetTagMat() const
{
    const std::string tag = GetTag();
    // An orientation tag of "x" is left out of the material tag; any other tag is appended after a
    // dash.
    return tag == "x" ? SurfaceTag2() : SurfaceTag2() + "-" + tag;
}

void TXJCustomOutsideSurface::ExecuteMat(bool OverrideEnabled, bool /*GoSecondForm*/)
{
    // OverrideEnabled writes even a disabled surface. The second-form flag has no effect on this
    // base surface.
    if (!OverrideEnabled && !Enabled()) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addValue("MAT", "MAT-" + GetTagMat());
    // A surface already past its target resistance needs no insulation, not a negative layer.
    input.addValue("EP_MAT", std::max(0.0, GetIsolationTickness()), 4);
    // A material value the library lacks reads -1 and is written as 0.
    input.addValue("CO_MAT", std::max(0.0, FConductivity));
    input.addValue("DE_MAT", std::max(0.0, FDensity));
    input.addValue("SH_MAT", std::max(0.0, FSpecificHeat));
    input.AddSection("MAT2");
}

void TXJCustomOutsideSurface::ExecuteConst()
{
    // The construction itself is written by the building from the material tag. Without a space or
    // building nothing is written.
    if (!Enabled()) return;
    if (TXJCustomBuilding* building = FBuildingSpace ? FBuildingSpace->Building() : nullptr)
        building->ExecuteConstruction(GetTagMat(), -1);
}

void TXJCustomOutsideSurface::ExecuteSection(const std::string& TagSect)
{
    const std::string tag2 = SurfaceTag2();
    // The surface of the space's drawn counterpart names the section; its name may come from a read input.
    std::string name = tag2 + TagSect;
    if (const TXJGeometricSpace* gs = FBuildingSpace ? FBuildingSpace->GeometricSpace() : nullptr)
        if (const TXJCustomBuildingSurface* surface =
                gs->Surfaces().FindItem(FSurfaceType, -1, TXJSectionNo::Any(), -1))
            name = CleanEngineText(surface->Tag());
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addText("TAGSU", tag2);
    input.addText("NAME_" + tag2, name);
    input.addText("TYPE_" + tag2, std::string(DOE2SurfaceTypeNames[FSurfaceType]));
    input.addValue("GEOM_" + tag2, 0);
    // The construction reference joins the construction prefix and the material tag with a dash.
    input.addValue("CONS_" + tag2, TagConst() + "-" + GetTagMat());
    input.AddSection(tag2 + "1");
}

// A surface is enabled when it has area. Subclasses change this through GetArea, as windows do, or
// through GetEnabled, as walls do.
bool TXJCustomOutsideSurface::GetEnabled() const { return GetArea() > 0; }

std::string TXJCustomOutsideSurface::GetTag() const { return std::string(OrientationCodes[FOrientation]); }

void TXJCustomOutsideSurface::VlistValues(TXJvarList& sl) const
{
    sl.addFmt("Enabled", std::string(YesNoTexts(Enabled() ? 1 : 0)));
    sl.SetGoSort(true);
    sl.addFmt("Tag", GetTag());
    WriteNumber(sl, "Area", GetArea());
    WriteNumber(sl, "AreaRatio", AreaRatio());
    sl.addFmt("SurfaceType", std::string(SurfaceTypeNames(FSurfaceType)));
    sl.addFmt("SurfaceTag", GetSurfaceTag());
    sl.addFmt("SurfaceTag2", SurfaceTag2());
    sl.addFmt("TagMat", GetTagMat());
    WriteNumber(sl, "Inclination", FInclination);
    WriteNumber(sl, "IsolationTickness", GetIsolationTickness());
    WriteNumber(sl, "Resistance", FResistance);
    WriteNumber(sl, "Density", FDensity);
    WriteNumber(sl, "SpecificHeat", FSpecificHeat);
    WriteNumber(sl, "Conductivity", FConductivity);
    sl.addFmt("IsolationType", static_cast<int>(FIsolationType));
    WriteNumber(sl, "Isolation", FIsolation);
    // The peek: a dump never stores the default it shows.
    WriteNumber(sl, "ThermTransFac", PeekThermTransFac());
    sl.addFmt("BuildingSpace", FBuildingSpace ? FBuildingSpace->Name() : std::string("nil"));
    sl.SetGoSort(false);
}

void TXJCustomOutsideSurface::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(ObjectTitle());
    VlistValues(sl);
}

// ---------------------------------------------------------------------------------------------------------
// Walls, windows, roof, floor, underground

TXJOutsideWall::TXJOutsideWall(TXJCustomOutsideSurfaces* cOutsideSurfaces, TXJOrientation cOrientation)
    : TXJCustomOutsideSurface(cOutsideSurfaces, cOrientation)
{}

// Length is area over height, and zero height gives 0 rather than a division by zero. Example: 30
// over 3 gives 10.
double TXJOutsideWall::Length() const { return FHeight != 0 ? FArea / FHeight : 0; }

// A wall is enabled by its length, so a wall with area but zero height is disabled.
bool TXJOutsideWall::GetEnabled() const { return Length() > 0; }

void TXJOutsideWall::ExecuteMat(bool OverrideEnabled, bool /*GoSecondForm*/)
{
    // The common material entries are written first. The wall then adds its four-layer entries
    // with the space's horizontal film resistance.
    TXJCustomOutsideSurface::ExecuteMat(OverrideEnabled, false);
    if (!OverrideEnabled && !Enabled()) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addValue("LAY_4", TagLayer() + "-" + GetTagMat());
    input.addValue("RES_FILM", FBuildingSpace ? FBuildingSpace->AirFilmRes().Horizontal() : 0.0);
    input.addValue("LAY_3_MAT", "MAT-" + GetTagMat());
    input.AddSection("LAY4" + SurfaceTag2());
}

void TXJOutsideWall::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(std::string(OrientationNames(FOrientation)));
    sl.addFmt("ClassName", ClassName());
    VlistValues(sl);
    WriteNumber(sl, "Length", Length());
    WriteNumber(sl, "Height", FHeight);
    WriteNumber(sl, "InfiltrationFactor", FInfiltrationFactor);
}

TXJOutsideWindow::TXJOutsideWindow(TXJCustomOutsideSurfaces* cOutsideSurfaces, TXJOrientation cOrientation)
    : TXJCustomOutsideSurface(cOutsideSurfaces, cOrientation)
{}

double TXJOutsideWindow::GetArea() const
{
    // A window goes with its wall: none when the wall of its orientation has no area. The window without
    // orientation has no wall.
    const auto* walls = FBuildingSpace ? &FBuildingSpace->OutsideWalls() : nullptr;
    if (const TXJOutsideWall* wall = walls ? walls->WallOfOrientation(FOrientation) : nullptr)
        if (wall->Area() == 0) return 0;
    return FArea;
}

double TXJOutsideWindow::GetComputedGlassConductance() const
{
    const TXJProject* project = ProjectOf(FBuildingSpace);
    // With no glass type the entered conductance is used; otherwise the project's table value for
    // glass type and window type, or 0 without a project.
    const double u = FGlassType == gtUndefined ? FGlassConductance
        : project                              ? project->GetGlassConductance(FGlassType, FTypeOf)
                                               : 0;
    // No conductance entered or known: nothing to take the films from.
    if (u == 0) return 0;
    const double r = 1 / u;
    // Only a windows list carries a film resistance; a window outside one has no film taken off.
    const auto* windows = dynamic_cast<const TXJOutsideWindows*>(FSurfaces);
    // Example: U 2 gives R 0.5, and a film of 0.1 leaves a glass R of 0.4, so the result is 2.5. A
    // film equal to R gives 0, and a larger film gives a negative value.
    const double rGlass = r - (windows ? windows->AirFilmRes() : 0);
    return rGlass != 0 ? 1 / rGlass : 0;
}

double TXJOutsideWindow::GetShadingCoeff() const
{
    const TXJProject* project = ProjectOf(FBuildingSpace);
    // The entered coefficient is used without a glass type, otherwise the project's value; the
    // list's factor then scales it. Example: 0.8 × 0.5 gives 0.4. A window outside a windows list
    // gets 0.
    const double c = FGlassType == gtUndefined ? FCarsCoeff : project ? project->GetGlassCars(FGlassType, FTypeOf) : 0;
    const auto* windows = dynamic_cast<const TXJOutsideWindows*>(FSurfaces);
    return (windows ? windows->ShadingCoefFactor() : 0) * c;
}

void TXJOutsideWindow::ExecuteMat(bool OverrideEnabled, bool /*GoSecondForm*/)
{
    // A window writes only its own glazing section, without the base material entries or any layer
    // entries.
    if (!OverrideEnabled && !Enabled()) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const std::string tag = GetSurfaceTag();
    input.addValue(tag + "_1", tag + "-" + GetTag());
    // Both the entered conductance and the film-corrected one are written, under separate keys.
    input.addValue(tag + "_GCON", FGlassConductance, 4);
    // Air films that outweigh the glazing leave no conductance to write, not a negative one.
    input.addValue(tag + "_COND", std::max(0.0, GetComputedGlassConductance()), 4);
    input.addValue(tag + "_SC", GetShadingCoeff(), 4);
    input.addValue(tag + "_SHGC", FCarsCoeff, 4);
    input.AddSection(tag + "1");
}

void TXJOutsideWindow::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(std::string(OrientationNames(FOrientation)));
    sl.addFmt("ClassName", ClassName());
    VlistValues(sl);
    sl.addFmt("GlassType", std::string(GlassTypeCodes[FGlassType]));
    sl.addFmt("TypeOf ", std::string(WindowTypeNames(FTypeOf)));
    WriteNumber(sl, "ShadingCoeff", GetShadingCoeff());
    WriteNumber(sl, "GlassConductance", FGlassConductance);
    WriteNumber(sl, "ComputedGlassConductance", GetComputedGlassConductance());
}

TXJRoof::TXJRoof(TXJCustomBuildingSpace* cBuildingSpace) : TXJCustomOutsideSurface(estRoof, cBuildingSpace)
{
    FInclination = 0;
}

void TXJRoof::ExecuteMat(bool OverrideEnabled, bool /*GoSecondForm*/)
{
    // As with walls, the base material entries come first, but roofs take the vertical film
    // resistance.
    TXJCustomOutsideSurface::ExecuteMat(OverrideEnabled, false);
    if (!OverrideEnabled && !Enabled()) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addValue("LAY_3", TagLayer() + "-" + GetTagMat());
    input.addValue("RES_FILM", FBuildingSpace ? FBuildingSpace->AirFilmRes().Vertical() : 0.0);
    input.addValue("LAY_2_MAT", "MAT-" + GetTagMat());
    input.AddSection("LAY3" + SurfaceTag2());
}

void TXJRoof::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(ClassName());
    VlistValues(sl);
    sl.addFmt("TypeOf", std::string(RoofTypeCodes[FTypeOf]));
}

// Defaults to a soil floor; the underground wall uses the other constructor to pass its own
// surface type.
TXJFloor::TXJFloor(TXJCustomBuildingSpace* cBuildingSpace) : TXJFloor(estSoilFloor, cBuildingSpace) {}

TXJFloor::TXJFloor(TXJEnveloppeSurfaceType cSurfaceType, TXJCustomBuildingSpace* cBuildingSpace)
    : TXJCustomOutsideSurface(cSurfaceType, cBuildingSpace)
{
    FInclination = 0;
}

// A floor uses the horizontal film; the underground wall overrides this with the vertical one.
double TXJFloor::GetInsideFilmRes() const { return FBuildingSpace ? FBuildingSpace->AirFilmRes().Horizontal() : 0; }

double TXJFloor::GetMaterialResistance() const { return FMaterialResistance; }

// FTagDir is appended after a dash only when it is set.
std::string TXJFloor::GetTagMat() const { return FTagDir.empty() ? SurfaceTag2() : SurfaceTag2() + "-" + FTagDir; }

void TXJFloor::ExecuteMat(bool OverrideEnabled, bool GoSecondForm)
{
    if (!OverrideEnabled && !Enabled()) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    // Only the first form writes the material with its resistance under section MAT1. The second
    // form writes only the layer section, whose name gets a ".2" suffix.
    if (!GoSecondForm) {
        input.addValue("MAT", "MAT-" + GetTagMat());
        input.addValue("RES_MAT", GetMaterialResistance());
        input.AddSection("MAT1");
    }
    input.addValue("LAY_3", TagLayer() + "-" + GetTagMat());
    input.addValue("RES_FILM", GetInsideFilmRes());
    input.addValue("LAY_1_MAT", "MAT-" + GetTagMat());
    input.addText("LAY_2_MAT", "MAT-B");
    input.AddSection("LAY3" + SurfaceTag2() + (GoSecondForm ? ".2" : ""));
}

void TXJFloor::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(ClassName());
    VlistValues(sl);
    WriteNumber(sl, "InsideFilmRes", GetInsideFilmRes());
    WriteNumber(sl, "MaterialResistance", GetMaterialResistance());
}

TXJUnderGround::TXJUnderGround(TXJCustomBuildingSpace* cBuildingSpace) : TXJFloor(estUgWall, cBuildingSpace)
{
    // The orientation is fixed to oUG, since this constructor gets none from a list.
    FOrientation = oUG;
}

// The wall area counts only while the floor area is non-zero.
double TXJUnderGround::GetWallArea() const { return Area() != 0 ? FWallArea : 0; }

double TXJUnderGround::GetInsideFilmRes() const { return FBuildingSpace ? FBuildingSpace->AirFilmRes().Vertical() : 0; }

double TXJUnderGround::GetMaterialResistance() const
{
    const double material =
        FBuildingSpace ? FBuildingSpace->MatRes().Wall12inCon() + FBuildingSpace->MatRes().Soil12in() : 0;
    // This is the perimeter resistance left after the inside film plus the 12-inch concrete wall
    // and soil layers, kept at least 0.01. Example: 5 − (0.7 + 1.3) = 3.0, while a perimeter
    // resistance of 1 gives −1 and is raised to 0.01.
    return std::max(0.01, PerimeterResistance() - (GetInsideFilmRes() + material));
}

// Unlike the floor, the direction tag is never appended here.
std::string TXJUnderGround::GetTagMat() const { return SurfaceTag2(); }

void TXJUnderGround::Vlist(TXJvarList& sl)
{
    TXJFloor::Vlist(sl);
    WriteNumber(sl, "WallArea", GetWallArea());
    WriteNumber(sl, "WallHeight", FWallHeight);
    WriteNumber(sl, "WallLength", WallLength());
    WriteNumber(sl, "PerimeterResistance", PerimeterResistance());
}

// ---------------------------------------------------------------------------------------------------------
// Lists

TXJCustomOutsideSurfaces::TXJCustomOutsideSurfaces(TXJCustomBuildingSpace* cBuildingSpace,
                                                   TXJEnveloppeSurfaceType cSurfaceType)
    : FBuildingSpace(cBuildingSpace), FSurfaceType(cSurfaceType), FSurfaceTag(SurfaceTypeCodes[cSurfaceType])
{}

double TXJCustomOutsideSurfaces::Area() const
{
    double a = 0;
    // An empty list sums to 0.
    for (int i = 0; i < Count(); ++i) a += Items(i)->Area();
    return a;
}

void TXJCustomOutsideSurfaces::ExecuteMat()
{
    // Each item is written with override and second form off, so disabled surfaces are skipped and
    // floors write the first form.
    for (int i = 0; i < Count(); ++i) Items(i)->ExecuteMat(false, false);
}

void TXJCustomOutsideSurfaces::ExecuteConst()
{
    for (int i = 0; i < Count(); ++i) Items(i)->ExecuteConst();
}

void TXJCustomOutsideSurfaces::VlistTotal(TXJvarList& sl)
{
    // Items are dumped first, then a *Total* node carrying the list's own values.
    VlistItems(sl);
    sl.AddNodeAndTitle("*Total*");
    sl.SetGoSort(false);
    WriteNumber(sl, "Area", Area());
    sl.addFmt("SurfaceType", std::string(SurfaceTypeNames(FSurfaceType)));
    sl.addFmt("SurfaceTag", FSurfaceTag);
}

void TXJCustomOutsideSurfaces::Vlist(TXJvarList& sl)
{
    VlistTotal(sl);
    sl.DecLevel(1);
    sl.DecLevel(1);
}

TXJOutsideWalls::TXJOutsideWalls(TXJCustomBuildingSpace* cBuildingSpace) : TXJTypedList(cBuildingSpace, estExtWall)
{
    // One wall for each compass orientation, seeded with the list's current height, insulation and
    // infiltration factor.
    for (TXJOrientation o : {oNorth, oEast, oSouth, oWest}) {
        auto wall = XJCreate<TXJOutsideWall>(this, o);
        wall->SetHeight(FHeight);
        wall->SetIsolation(FIsolation);
        wall->SetInfiltrationFactor(FInfiltrationFactor);
        Add(std::move(wall));
    }
}

void TXJOutsideWalls::SetHeight(double v)
{
    // Setting the value on the list overwrites it on every wall, including any value set on a
    // single wall.
    FHeight = v;
    for (int i = 0; i < Count(); ++i) Items(i)->SetHeight(v);
}

void TXJOutsideWalls::SetIsolation(double v)
{
    FIsolation = v;
    for (int i = 0; i < Count(); ++i) Items(i)->SetIsolation(v);
}

void TXJOutsideWalls::SetInfiltrationFactor(double v)
{
    FInfiltrationFactor = v;
    for (int i = 0; i < Count(); ++i) Items(i)->SetInfiltrationFactor(v);
}

TXJCustomOutsideSurface* TXJCustomOutsideSurfaces::SurfaceOfOrientation(TXJOrientation Orientation) const
{
    // Returns the first item with that orientation, or null when none has it.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Orientation() == Orientation) return Items(i);
    return nullptr;
}

TXJOutsideWall* TXJOutsideWalls::WallOfOrientation(TXJOrientation Orientation) const
{
    return static_cast<TXJOutsideWall*>(SurfaceOfOrientation(Orientation));
}

double TXJOutsideWalls::Length() const
{
    double l = 0;
    // Walls without height add 0 to the total.
    for (int i = 0; i < Count(); ++i) l += Items(i)->Length();
    return l;
}

void TXJOutsideWalls::Vlist(TXJvarList& sl)
{
    VlistTotal(sl);
    WriteNumber(sl, "Height", FHeight);
    WriteNumber(sl, "Isolation", FIsolation);
    WriteNumber(sl, "Infiltration", FInfiltrationFactor);
    WriteNumber(sl, "Length", Length());
    sl.DecLevel(1);
    sl.DecLevel(1);
}

TXJOutsideWindows::TXJOutsideWindows(TXJCustomBuildingSpace* cBuildingSpace) : TXJTypedList(cBuildingSpace, estWindow)
{
    // Five windows, one for each orientation, including oUndefined.
    for (TXJOrientation o : {oUndefined, oNorth, oEast, oSouth, oWest}) Add(XJCreate<TXJOutsideWindow>(this, o));
}

TXJOutsideWindow* TXJOutsideWindows::WindowOfOrientation(TXJOrientation Orientation) const
{
    return static_cast<TXJOutsideWindow*>(SurfaceOfOrientation(Orientation));
}

void TXJOutsideWindows::Vlist(TXJvarList& sl)
{
    VlistTotal(sl);
    WriteNumber(sl, "AirFilmRes", FAirFilmRes);
    WriteNumber(sl, "ShadingCoefFactor", FShadingCoefFactor);
    sl.DecLevel(1);
    sl.DecLevel(1);
}

// A wall height of zero or below gives length 0.
double TXJUnderGround::WallLength() const { return FWallHeight > 0 ? GetWallArea() / FWallHeight : 0; }

double TXJUnderGround::PerimeterResistance() const
{
    const double length = WallLength();
    // Without wall length the resistance falls back to 1000.
    if (length <= 0) return 1000;
    // The transmittance is asked only where it counts: its default comes from the project.
    const double t = PeekThermTransFac();
    // Example: a wall area of 40, length 20 and factor 0.5 give 40 / (20 × 0.5) = 4. A zero factor
    // falls back to 1000.
    return t != 0 ? GetWallArea() / (length * t) : 1000;
}
