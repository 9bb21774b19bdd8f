/*
 * Builds and draws the building's geometry from a footprint template or an imported file. LoadVar
 * reads the dimensions, in feet or metres, from named variables. Execute then runs a fixed order:
 * ClearAll, ExecuteGeom, a stop if loading failed, AfterExecuteGeom, ExecuteSum0 (the section
 * counts per level), the spaces' sums, ExecuteSum (levels, corner lists, surfaces, links) and last
 * ExecuteGraph. ExecuteGraph lays out plan and elevation series on the chart from
 * FDrawBeginSeries, and DrawGetSerie computes the same indices back. Draw, the click handlers and
 * UnDrawSpace share the chart pointer, the drawn level and plenum flag, and the clicked and drawn
 * space pointers; every rebuild or chart change drops those pointers.
 */
#include "TXJCustomBuildingGeometry.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "Plat.Chart.h"
#include "Plat.Debug.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomThermalSpace.h"
#include "TXJFenestrationSurface.h"
#include "TXJProject.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.ValueListing.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

namespace {

// The objects of the first count lines whose class is a material, construction or glass one; comments and
// blank lines between them. The text comes from outside (a document's variables or a read input): any other
// object would run in the engine as if the user had written it, so it is dropped.
std::vector<std::string> ImportedMaterialLines(const plat::TStringList& text, int count, bool bdl)
{
    // BDL objects must match a whole keyword; EnergyPlus classes only need the prefix, so
    // "WindowMaterial:Glazing" or "Construction:FfactorGroundFloor" are kept.
    auto kept = [bdl](std::string head) {
        head = plat::UpperCase(plat::Trim(head));
        if (bdl) return head == "MATERIAL" || head == "LAYERS" || head == "CONSTRUCTION" || head == "GLASS-TYPE";
        for (const char* prefix : {"WINDOWMATERIAL", "MATERIAL", "CONSTRUCTION"})
            if (head.starts_with(prefix)) return true;
        return false;
    };
    // Text after this character is ignored when looking for the keyword and the terminator, but
    // the line is copied whole.
    const char comment = bdl ? '$' : '!';
    std::vector<std::string> result;
    std::vector<std::string> object;
    std::string head;
    for (int i = 0; i < count; ++i) {
        const std::string& line = text.Get(i);
        // When the comment character is absent, find gives npos and std::min keeps the whole line.
        const std::string code = plat::Trim(line.substr(0, std::min(line.find(comment), line.size())));
        // Blank or comment-only lines between objects are copied at once. Inside an open object
        // they go with that object and share its fate.
        if (object.empty() && code.empty()) {
            result.push_back(line);
            continue;
        }
        // The keyword comes from the first code line only. For example, "WALL1 = CONSTRUCTION TYPE
        // = LAYERS" gives "CONSTRUCTION", and "Material,Brick," gives "Material".
        if (object.empty()) {
            // BDL: "name = KEYWORD ...", EnergyPlus: "Class, field...".
            const std::size_t eq = code.find('=');
            const std::string rest = bdl && eq != std::string::npos ? plat::Trim(code.substr(eq + 1)) : code;
            head = rest.substr(0, rest.find_first_of(bdl ? " \t" : ",;"));
        }
        object.push_back(line);
        // An object ends at ".." in BDL or at ";" in EnergyPlus. It may span many lines, and it is
        // kept or dropped as a whole.
        const bool closed = bdl ? code.find("..") != std::string::npos : code.find(';') != std::string::npos;
        if (!closed) continue;
        if (kept(head))
            result.insert(result.end(), object.begin(), object.end());
        else
            plat::DebugOutput("Objet importé non repris (ni matériau ni construction) : " + head);
        object.clear();
    }
    // An object still open when the count runs out is dropped, so a cut-off object never reaches
    // the engine input.
    if (!object.empty()) plat::DebugOutput("Objet importé incomplet, non repris : " + head);
    return result;
}

}   // namespace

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

// A geometry stays undefined until a footprint type other than bgtUndefined is loaded.
bool TXJCustomBuildingGeometry::GetIsDefined() const { return FTypeOf != bgtUndefined; }

// A file geometry has a plenum when any of its first FNbOfFloors floors has a positive plenum
// height. A template needs a positive plenum height and, when attached to a building, a
// calculation that enables plenums; a building without a calculation gives false.
bool TXJCustomBuildingGeometry::HavePlenum() const
{
    if (IsFromFile()) {
        for (std::size_t n = 0; n < FloorsDim.size() && static_cast<int>(n) < FNbOfFloors; ++n)
            if (FloorsDim[n].PlenumHeight > 0) return true;
        return false;
    }
    // Written as !(x > 0) so that a NaN height also reads as having no plenum.
    if (!(FPlenumHeight > 0)) return false;
    if (!FBuilding) return true;
    const TXJCustomCalculation* calc = FBuilding->Calculation();
    return calc && calc->PlenumEnabled();
}

// For a file geometry, the first floor that has a plenum decides: the plenum is at the bottom when
// its level lies below that floor's level.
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
    // Entry is an orientation index: Vlist reads 0 (undefined) through the four compass entries.
    // An index past the array throws std::out_of_range.
    return FWindowToWallRatio.at(static_cast<std::size_t>(Entry));
}

void TXJCustomBuildingGeometry::SetWindowToWallRatio(int Entry, double Value)
{
    FWindowToWallRatio.at(static_cast<std::size_t>(Entry)) = Value;
}

// Index 0 gives the walls area, 1 the windows area, 2 the walls length and 3 the overall ratio.
// Any other index gives 0.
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
    // Sums every orientation index, 0 (undefined) included, so areas not tied to a compass
    // direction also count.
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
    // For example, 50 m² of windows on 200 m² of walls gives 0.25. With no wall area the ratio is
    // 0, not a division by zero.
    const double walls = TotalWallsArea();
    return walls != 0 ? TotalWindowsArea() / walls : 0;
}

double TXJCustomBuildingGeometry::GetWallsLength(int o) const
{
    // North and south walls run along Length1, east and west walls along Width1. With Length1 30
    // and Width1 20, TotalWallsLength is 30+20+30+20 = 100.
    if (o == oNorth || o == oSouth) return GetLength1();
    if (o == oEast || o == oWest) return GetWidth1();
    return 0;
}

bool TXJCustomBuildingGeometry::HaveUnderGround() const
{
    // A file geometry has an underground level when its first floor has a height. A template has
    // one when the underground height is positive.
    if (IsFromFile()) return !FloorsDim.empty() && FloorsDim[0].Height > 0;
    return FUnderGroundHeight > 0;
}

namespace {

// True only when level is a valid index into a. The section counters are sized in ExecuteSum0 and
// are empty before it runs.
bool OnLevel(const std::vector<int>& a, int level) { return level >= 0 && level < static_cast<int>(a.size()); }

}   // namespace

int TXJCustomBuildingGeometry::GetNbOfTotalSections(int level) const
{
    // Ordinary sections plus plenum sections. A level out of range counts 0.
    int n = OnLevel(NbOfSections, level) ? NbOfSections[static_cast<std::size_t>(level)] : 0;
    if (OnLevel(NbOfPlenumSections, level)) n += NbOfPlenumSections[static_cast<std::size_t>(level)];
    return n;
}

bool TXJCustomBuildingGeometry::HavePlenumSections(int level) const
{
    // The plenum section count is only set from the second plenum on (see ExecuteSum0), so a level
    // with one plenum reads false here.
    return OnLevel(NbOfPlenumSections, level) && NbOfPlenumSections[static_cast<std::size_t>(level)] >= 2;
}

// With several plenums, numbering continues after the ordinary sections: 4 sections give plenum
// numbers 5, 6 and so on. A single plenum is number 0, and a level without a plenum gives -1.
int TXJCustomBuildingGeometry::GetPlenumSectionNo(int level) const
{
    if (HavePlenumSections(level)) return NbOfSections[static_cast<std::size_t>(level)] + 1;
    const bool plenum = level >= 0 && level < static_cast<int>(HavePlenumOnLevel.size()) &&
        HavePlenumOnLevel[static_cast<std::size_t>(level)];
    return plenum ? 0 : -1;
}

// Ordinary sections start at 1, except that a level whose single plenum is numbered 0 starts its
// range at 0.
int TXJCustomBuildingGeometry::GetSectionBeginNo(int level) const
{
    if (HavePlenumSections(level)) return 1;
    if (level < 0 || level >= static_cast<int>(HavePlenumOnLevel.size())) return 0;
    return HavePlenumOnLevel[static_cast<std::size_t>(level)] ? 0 : 1;
}

// Heights of the lowest level: the plenum formula applies only to section 0 when plenums exist.
// For example, with PH 0.6, WH 3, UGH 2.5, LevelHeight 3.6 and no bottom plenum, level 2's space
// is at 3.6 and its plenum at 6.6. With an underground level, level 0's space is at -3.1 and its
// plenum at -0.6.
double TXJCustomBuildingGeometry::FindFloorLevel(int level, int section, bool top) const
{
    const double PH = FPlenumHeight, WH = FWallsHeight, UGH = FUnderGroundHeight, LH = LevelHeight();
    const bool BP = HaveBottomPlenum(), UG = HaveUnderGround();
    double z;
    if (section == 0 && HavePlenum())
        z = level == 0 ? (UG ? -PH - (BP ? UGH : 0) : 0) : LH * (level - 1) + (BP ? 0 : WH);
    else
        z = level == 0 ? -UGH - (UG && !BP ? PH : 0) : LH * (level - 1) + (BP ? PH : 0);
    // The top adds the part's own height: the plenum height for section 0, the underground height
    // for level 0's space, the walls height otherwise.
    if (top) z += section == 0 ? PH : (level == 0 ? UGH : WH);
    return z;
}

double TXJCustomBuildingGeometry::FindFloorHeight(int level, int section) const
{
    // Section -1 is space plus plenum, section 0 the plenum alone, any other the space. Level 0's
    // space part is the underground height.
    const double part = level == 0 ? FUnderGroundHeight : FWallsHeight;
    if (section == -1) return FPlenumHeight + part;
    if (section == 0) return FPlenumHeight;
    return part;
}

// Each level is added twice under the same name and number. The copy in FLevels2 is emptied and
// refilled with corner vertices by ExecuteSum, and the copy in FLevels is returned.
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
    // The level and section given count from 0, but the space stores them from 1, so (0, 0)
    // becomes level 1, section 1.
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
        // Missing boundary codes read as 0.
        g->Boundary.push_back(i < static_cast<int>(boundary.size()) ? boundary[static_cast<std::size_t>(i)] : 0);
    }
    // The sums run before the area is read, since Area comes from them.
    g->Vertices().ExecuteSum();
    g->SetArea(g->Vertices().Area());
    g->SetIsConvex(IsConvexPolygon(used));
    TXJGeometricSpace* result = g.get();
    FGeometricSpaces->Add(std::move(g));
    // The reference number written is the list count after the add, so the first space gets 1.
    result->SetRefNo(FGeometricSpaces->Count());
    return result;
}

TXJGeometricSpace* TXJCustomBuildingGeometry::NewGeometricSpace()
{
    // A placeholder space with a single point at the origin, on level 1, section 1.
    return CreateGeometricSpace(0, 0, 1, false, false, rTXJxyzValues{}, 0, aTXJxyzValues(1), std::vector<int>(1, 0));
}

bool TXJCustomBuildingGeometry::SameEdgeDirection(const TXJGeometricVertice& a, const TXJGeometricVertice& b,
                                                  bool allowOpposite)
{
    // Directions match within 0.1 degree of azimuth.
    if (std::fabs(a.Azimuth360() - b.Azimuth360()) <= 0.1) return true;
    return allowOpposite && std::fabs(NormalizeAngle(a.Azimuth360() + 180) - b.Azimuth360()) <= 0.1;
}

bool TXJCustomBuildingGeometry::EdgeOnEdge(const TXJGeometricVertice& a, const TXJGeometricVertice& b)
{
    // Two edges overlap when they are parallel or opposite and both ends of one lie on the other,
    // within 0.01. Either edge may be the longer one.
    if (!SameEdgeDirection(a, b, true)) return false;
    auto on = [](const rTXJverticesValues& p, const rTXJverticesValues& e) {
        return PointOnSegment(p.Start, e.Start, e.Zend, 0.01) >= 0 &&
            PointOnSegment(p.Zend, e.Start, e.Zend, 0.01) >= 0;
    };
    return on(b.PtAbs, a.PtAbs) || on(a.PtAbs, b.PtAbs);
}

// Three-way result (-1, 0, 1) on SortNumber, for sorting the spaces.
int TXJCustomBuildingGeometry::CompareGeometricSpaces(const TXJGeometricSpace& a, const TXJGeometricSpace& b)
{
    if (a.SortNumber() < b.SortNumber()) return -1;
    return a.SortNumber() > b.SortNumber() ? 1 : 0;
}

void TXJCustomBuildingGeometry::ExecuteMaterials()
{
    // Only the lines before the "!***EOF MAT" marker are scanned. Without the marker, nothing is
    // added to the input.
    if (!ImportMaterials()) return;
    int end = -1;
    for (int i = 0; i < slOutIdf.Count() && end < 0; ++i)
        if (slOutIdf.Get(i) == "!***EOF MAT") end = i;
    if (end < 0) return;
    plat::TStringList& input = TXJCustomBuilding::InputFile().ListInput;
    // BDL rules apply when the type is DOE-2.2 input; EnergyPlus rules apply otherwise.
    for (const std::string& line : ImportedMaterialLines(slOutIdf, end, FTypeOf == bgtDoe22)) input.Add(line);
}

void TXJCustomBuildingGeometry::ClearAll()
{
    // The list of all surfaces only refers to the spaces' surfaces: it lets go of them first.
    Fsurfaces->Clear();
    // Each space's own surfaces are emptied before the spaces themselves are freed.
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) FGeometricSpaces->Items(i)->Surfaces().Clear();
    FGeometricSpaces->Clear();
    FLevels->ClearAll();
    FLevels2->ClearAll();
    // The plan series show polygons of the spaces just freed, so they go too.
    DrawInit();
    // The building's thermal spaces are cleared too.
    if (FBuilding) FBuilding->ThermalSpaces().Clear();
}

void TXJCustomBuildingGeometry::LoadVar(const plat::TStringList& sl)
{
    // Values are read by name and trimmed. A missing or unreadable number reads as 0.
    auto text = [&](const char* name) { return plat::Trim(sl.Values(name)); };
    auto number = [&](const char* name) { return plat::StrToFloatDef(text(name), 0, FileFormatSettings); };
    FDimensionsIP = text("GIP") == "1";
    // With GIP = 1 every length is read in feet and stored in metres: a GLEN1 of 100 becomes
    // 100·MetresPerFoot.
    const double f = FDimensionsIP ? MetresPerFoot : 1.0;
    FTypeOf = static_cast<TXJBuildingGeometryType>(
        IndexOfText(std::span<const std::string_view>(BuildingGeometryCodes), text("GTYP"), 0));
    FZoneLayout = static_cast<TXJBuildingZoneLayoutType>(
        IndexOfText(std::span<const std::string_view>(ZoneLayoutCodes), text("GLAY"), 0));
    // A missing GMODE gives -1, which Execute replaces with 1 for a file geometry or 2 for a
    // template.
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
    // For example, "plans/a.idf" gives back "a.idf" from ExtractFileName, which differs from the
    // input, so the name is cleared.
    const bool plain = plat::ExtractFileName(file) == file && file != "." && file != "..";
    FFileName = plain ? file : std::string();
    FImportMaterials = text("GMAT") == "1";
    // GIDF only has to be positive. Every line after it, to the end of sl, replaces the imported
    // text that ExecuteMaterials later filters.
    const int idf = sl.IndexOfName("GIDF");
    if (idf >= 0 && plat::StrToIntDef(text("GIDF"), 0) > 0) {
        slOutIdf.Clear();
        for (int i = idf + 1; i < sl.Count(); ++i) slOutIdf.Add(sl.Get(i));
    }
    // The azimuth reaches the project only when GAZIM is present and a project is attached.
    if (sl.IndexOfName("GAZIM") >= 0)
        if (FProject) FProject->SetAzimuth(number("GAZIM"));
}

void TXJCustomBuildingGeometry::ExecuteGeom()
{
    // The smallest zone depth, 3 m, is used by BaseValue for the ends.
    FMinDepth = 3.0;
    // A whole number of feet (10 ft) when the dimensions were given in feet.
    if (FDimensionsIP) {
        // In feet, 3 m is about 9.84 ft, which rounds to 10 ft before converting back. long double
        // keeps the product from drifting off the whole foot.
        const long double feet =
            std::nearbyint(static_cast<long double>(FMinDepth) * static_cast<long double>(FeetPerMetre));
        FMinDepth = static_cast<double>(feet * static_cast<long double>(MetresPerFoot));
    }
    // The azimuth is taken from the project on every run, or 0 without one.
    FAzimuth = FProject ? FProject->Azimuth() : 0;
    FWorldCoordinates = false;
}

// An empty hook between the geometry build and the sums, for derived geometries.
void TXJCustomBuildingGeometry::AfterExecuteGeom() {}

void TXJCustomBuildingGeometry::Execute0() {}

// The base gives the origin point whatever the row. Derived geometries compute the point from the
// coefficients.
void TXJCustomBuildingGeometry::GetVertexFromCoefs(const TXJCoefRow& /*row*/, rTXJxyzValues& pt) const { pt = {}; }

rTXJxyzValues TXJCustomBuildingGeometry::GetVertexFromCoefsAt(const TXJCoefRow& row, const rTXJxyzValues& origin) const
{
    rTXJxyzValues p;
    GetVertexFromCoefs(row, p);
    // Translates the computed point by origin.
    return {p.x + origin.x, p.y + origin.y, p.z + origin.z};
}

void TXJCustomBuildingGeometry::ExecuteSum0()
{
    // Levels 0 to FNbOfFloors, with 0 being the underground level, so 3 floors give 4 entries.
    const std::size_t levels = static_cast<std::size_t>(std::max(0, FNbOfFloors) + 1);
    NbOfSections.assign(levels, 0);
    NbOfPlenumSections.assign(levels, 0);
    HavePlenumOnLevel.assign(levels, false);
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        const TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        const int level = g->LevelNo();
        // A space whose level number is outside the range is left out of all counts.
        if (level < 0 || level >= static_cast<int>(levels)) continue;
        const auto l = static_cast<std::size_t>(level);
        // The first plenum on a level only sets the flag. The second counts both, giving 2, and
        // each later one adds 1, so three plenums count 3.
        if (!g->IsPlenum())
            ++NbOfSections[l];
        else if (!HavePlenumOnLevel[l])
            HavePlenumOnLevel[l] = true;
        else
            NbOfPlenumSections[l] += NbOfPlenumSections[l] == 0 ? 2 : 1;
    }
    // Floor dimensions are computed only for templates. A file geometry keeps the values it was
    // read with.
    if (!IsTemplate()) return;
    FloorsDim.assign(levels, rFloorDimValues{});
    for (std::size_t n = 0; n < levels; ++n) {
        const int level = static_cast<int>(n);
        // Filled from FindFloorLevel and FindFloorHeight for the plenum part (section 0) and the
        // space part (section 1) of the level.
        FloorsDim[n] = {FindFloorLevel(level, 0, false), FindFloorLevel(level, 1, false), FindFloorHeight(level, 0),
                        FindFloorHeight(level, 1)};
    }
}

void TXJCustomBuildingGeometry::ExecuteSum()
{
    for (int i = 0; i < FLevels->Count(); ++i) {
        TXJGeometricLevel* level = FLevels->Items(i);
        level->ExecuteSum();
        // A level without a twin in FLevels2 keeps only its own sums.
        if (i >= FLevels2->Count()) continue;
        // Rebuilt, not added to, when the geometry is summed again.
        TXJGeometricLevel* corners = FLevels2->Items(i);
        corners->Clear();
        // Keeps the vertices whose PerimPtIn entry is -1, using their start points.
        for (int k = 0; k < level->Count(); ++k)
            if (k < static_cast<int>(level->PerimPtIn.size()) && level->PerimPtIn[static_cast<std::size_t>(k)] == -1)
                corners->AddNew(level->Items(k)->Pt.Start);
        // The copy takes its level's origin and rotation, so both list the same points in the same
        // frame.
        corners->Origin = level->Origin;
        corners->SetRotation(level->Rotation());
        corners->ExecuteSum();
    }
    // The surfaces are summed after the levels, and the spaces are linked last.
    Fsurfaces->ExecuteSum();
    LinkSpacesToLevels();
}

void TXJCustomBuildingGeometry::LinkSpacesToLevels()
{
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        // A space already linked keeps its level. The others take the first level with the same
        // number, and stay unlinked when none has it.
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
    // Writes the mode under the bare Tag0, the tag text, and a level number of 0 under the tag
    // with "_".
    input.addValue(GetTag0(), static_cast<int>(FMode22));
    input.addText(GetTag() + "TAG", GetTag0());
    input.addValue(GetTag() + "LVNO", 0);
}

// The base footprint has no area, so floors area, volume and underground area also read 0 until a
// derived geometry supplies one.
double TXJCustomBuildingGeometry::GetArea() const { return 0; }

// For example, 500 m² on 3 floors gives 1500 m². With the 3 m walls height, the volume is 4500 m³;
// the plenum height is not counted.
double TXJCustomBuildingGeometry::GetFloorsArea() const { return GetArea() * FNbOfFloors; }

double TXJCustomBuildingGeometry::GetVolume() const { return GetFloorsArea() * FWallsHeight; }

// Only one level lies underground, so its area is the footprint area.
double TXJCustomBuildingGeometry::GetUnderGroundArea() const { return HaveUnderGround() ? GetArea() : 0; }

// Only a geometry read from a file can fail to load.
bool TXJCustomBuildingGeometry::GetOKLoad() const { return true; }

void TXJCustomBuildingGeometry::Load() { FOKLoad = false; }

// Stores the name, then runs the virtual Load of the actual class.
void TXJCustomBuildingGeometry::Load(const std::string& fileName)
{
    FFileName = fileName;
    Load();
}

TXJCalculationType TXJCustomBuildingGeometry::TypeOfCalc() const
{
    // A geometry attached to a building follows the building's calculation. A detached one uses
    // the stored type when read from a file, and EnergyPlus otherwise.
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
    // For example, an L footprint uses Length1, Width1, End1 and End2. File inputs use none, so
    // all their dimension getters read 0.
    if (index < 0 || index >= 9) return false;
    return Used[FTypeOf][static_cast<std::size_t>(index)];
}

double TXJCustomBuildingGeometry::BaseValue(int index, double field) const
{
    // A dimension the footprint does not use reads 0 whatever was loaded.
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
    // Indices 0 to 3 give min x, max x, min y and max y, each widened by a tenth of the span. With
    // x from 0 to 50, the bounds are -5 and 55.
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
    // A bound of exactly 0 from the surfaces, as before any surface exists, falls back to the
    // spaces' box.
    if (v != 0) return v;
    return bound(FGeometricSpaces->VminAbs, FGeometricSpaces->VmaxAbs, FGeometricSpaces->Delta);
}

// ---- Plan drawing ------------------------------------------------------------------------------------------

namespace {
// A wall faces a viewer looking from o when its direction is o or one of the two diagonals beside
// it: a north view takes N, NE and NW.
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

// Tolerance, in metres, for spans that touch or overlap in the elevation clipping.
constexpr double ClipEps = 0.01;

bool Within(double v, double lo, double hi)
{
    // Inclusive, with ClipEps of slack at both ends.
    return (v >= lo && v <= hi) || std::fabs(v - lo) <= ClipEps || std::fabs(v - hi) <= ClipEps;
}

}   // namespace

void TXJCustomBuildingGeometry::SetGraf(plat::IChart* v)
{
    // Setting the same chart again leaves the series in place.
    if (v == FGraf) return;
    if (FGraf) {
        // Only the series from FDrawBeginSeries on belong to the geometry. Lower ones stay on the
        // old chart, and the resize callback that calls back into this object is removed.
        if (FDrawBeginSeries >= 0) FGraf->FreeSeriesFrom(FDrawBeginSeries);
        FGraf->SetOnResize(nullptr);
    }
    // The pointers are dropped even when no chart was set.
    FSpaceClicked = nullptr;
    FSpaceDrawn = nullptr;
    FGraf = v;
}

bool TXJCustomBuildingGeometry::SerieExists(int index) const
{
    // Index checks against the chart's current series count, so a chart emptied elsewhere reports
    // no series.
    return FGraf && FDrawBeginSeries >= 0 && index >= 0 && index < FGraf->SeriesCount();
}

// The perimeter series sits at FDrawBeginSeries itself.
int TXJCustomBuildingGeometry::DrawGetSerie() const { return SerieExists(FDrawBeginSeries) ? FDrawBeginSeries : -1; }

int TXJCustomBuildingGeometry::DrawGetSerie(int cLevel, bool cPlenum) const
{
    if (cLevel < 0 || cLevel > FNbOfFloors) return -1;
    // After the perimeter come one space series per level, then one plenum series per level. With
    // a start of 1 and 2 floors, spaces occupy 2 to 4 and plenums 5 to 7.
    const int i = FDrawBeginSeries + 1 + (cPlenum ? FNbOfFloors + 1 : 0) + cLevel;
    return SerieExists(i) ? i : -1;
}

int TXJCustomBuildingGeometry::DrawGetSerie(int cLevel, TXJOrientation cOrientation) const
{
    if (cLevel < 0 || cLevel > FNbOfFloors || cOrientation < oNorth || cOrientation > oWest) return -1;
    // Four series per level follow the plenums, with oNorth = 1 as the letters table of
    // DrawElevation has it. With a start of 1 and 2 floors, level 0 north is 8 and level 2 west is
    // 19.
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
    // The next plan starts at series 1, leaving series 0 below it. An end of 0 means no plan
    // series are drawn.
    FDrawBeginSeries = 1;
    FDrawEndSeries = 0;
}

int TXJCustomBuildingGeometry::NewPlanSeries(plat::IChart* cGraf, bool cCounted)
{
    // Uncounted series only pad the chart and do not move FDrawEndSeries.
    if (cCounted) ++FDrawEndSeries;
    const int s = cGraf->AddMapSeries();
    // Each series starts hidden; Draw and DrawElevation switch on the ones to show.
    cGraf->SetSeriesActive(s, false);
    cGraf->SetMarksColor(s, FDrawMarksClr);
    cGraf->SetSeriesCursor(s, plat::ccCross);
    return s;
}

void TXJCustomBuildingGeometry::AddSpacePolygon(int cSeries, TXJGeometricSpace* cSpace)
{
    if (!cSpace) return;
    // The polygon is labelled with the section number and marked in its series' mark colour.
    const int p = FGraf->AddPolygon(cSeries, PlanPoints(cSpace->Vertices().PerimeterPt),
                                    std::to_string(cSpace->SectionNo()), FDrawSpaceClr);
    FGraf->SetPolygonMarkColor(cSeries, p, FGraf->MarksColor(cSeries));
}

TXJGeometricSpace* TXJCustomBuildingGeometry::PlanSpace(int cLevel, bool cPlenum, int cPolygon) const
{
    // The polygon index within the series stands in for the section number of the given level and
    // plenum state.
    return FGeometricSpaces->FindSpaceFromNos(cLevel, cPlenum, cPolygon);
}

void TXJCustomBuildingGeometry::ExecuteGraph()
{
    if (!FGraf) return;
    FSpaceClicked = nullptr;
    FSpaceDrawn = nullptr;
    // A negative start, set nowhere in this class, is put back to 1 before use.
    if (FDrawBeginSeries < 0) FDrawBeginSeries = 1;
    FGraf->FreeSeriesFrom(FDrawBeginSeries);
    // A non-geometric building leaves the chart emptied of its series, with no plan.
    if (FIsNonGeometric) return;
    // The series below the plan's belong to the window; an empty chart gets idle ones so that the plan's
    // indices stay where they are laid out.
    while (FGraf->SeriesCount() < FDrawBeginSeries) NewPlanSeries(FGraf, false);
    // The callback holds this object. SetGraf(nullptr) in the destructor removes it.
    FGraf->SetOnResize([this] { OnChartResize(); });
    FGraf->SetTitle("");
    // Counting from the start makes FDrawEndSeries one past the last plan series until the
    // decrement below.
    FDrawEndSeries = FDrawBeginSeries;
    const auto click = [this](int s, int p) { return OnPlanPolygonClick(s, p); };
    const bool haveLevel = FLevels->Count() > 0;
    // The first level's perimeter is drawn hatched in gray, with its mark hidden, under the
    // spaces.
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
        // Ordinary sections are numbered from 1 up to the level's count.
        for (int k = 1; k <= count(NbOfSections, n); ++k) AddSpacePolygon(s, FGeometricSpaces->FindSpaceFromNos(n, k));
    }
    for (int n = 0; n <= FNbOfFloors; ++n) {
        const int s = NewPlanSeries(FGraf, true);
        FGraf->SetPolygonClick(s, click);
        // Several plenums are taken from their first number on: with 4 sections and 3 plenums,
        // these are 5, 6 and 7. A single plenum is section 0.
        if (HavePlenumSections(n)) {
            const int first = GetPlenumSectionNo(n);
            for (int k = 0; k < count(NbOfPlenumSections, n); ++k)
                AddSpacePolygon(s, FGeometricSpaces->FindSpaceFromNos(n, first + k));
        } else if (n < static_cast<int>(HavePlenumOnLevel.size()) && HavePlenumOnLevel[static_cast<std::size_t>(n)]) {
            AddSpacePolygon(s, FGeometricSpaces->FindSpaceFromNos(n, 0));
        }
    }
    // The elevation series are created empty for every level. Their mark handler blanks labels
    // containing "WD".
    for (int n = 0; n <= FNbOfFloors; ++n)
        for (int o = 0; o < 4; ++o) {
            const int s = NewPlanSeries(FGraf, true);
            FGraf->SetMarkText(s, [](int, int, std::string& text) { OnElevationMarkText(text); });
        }
    // Elevations are filled only when a level exists.
    if (haveLevel) DrawElevations();
    // FDrawEndSeries now holds the last plan series, inclusive. With 2 floors and a start of 1 it
    // is 19.
    --FDrawEndSeries;
    // Two red line series follow the plan range, outside what DrawSeriesOff and DrawSetCursor
    // reach.
    for (int i = 0; i < 2; ++i) {
        const int s = FGraf->AddLineSeries(plat::clRed);
        FGraf->SetSeriesActive(s, true);
    }
}

void TXJCustomBuildingGeometry::DrawSeriesOff()
{
    if (!FGraf || FDrawBeginSeries < 0) return;
    // Only the plan range is hidden; the window's series and the line series keep their state.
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
    // -1 means the lowest level that exists: 0 with an underground level, 1 otherwise.
    if (cLevel == -1) cLevel = HaveUnderGround() ? 0 : 1;
    if (cLevel < 0 || cLevel > FNbOfFloors) return;
    if (cAutoScale || FDrawOrtho) FitChartToGeometry(FGraf, this, nullptr, FDrawOrtho, 0);
    // All space and plenum polygons are recoloured only when a real colour differs from the
    // current one; clUnset keeps the colours.
    if (cColor != plat::clUnset && cColor != FDrawSpaceClr) {
        for (int n = 0; n <= FNbOfFloors; ++n)
            for (bool plenum : {false, true})
                if (const int s = DrawGetSerie(n, plenum); s >= 0)
                    for (int p = 0; p < FGraf->PolygonCount(s); ++p) FGraf->SetPolygonColor(s, p, cColor);
        FDrawSpaceClr = cColor;
    }
    // The perimeter shows only when FDrawPerim is set. Then the level's space or plenum series is
    // shown.
    if (const int s = DrawGetSerie(); s >= 0) FGraf->SetSeriesActive(s, FDrawPerim);
    if (const int s = DrawGetSerie(cLevel, cPlenum); s >= 0) FGraf->SetSeriesActive(s, true);
    FDrawLevel = cLevel;
    FDrawPlenum = cPlenum;
    // The title names the level, and a plenum view adds "-PL": for example "2-PL".
    FGraf->SetTitle(std::to_string(cLevel) + (cPlenum ? "-PL" : ""));
}

void TXJCustomBuildingGeometry::DrawSection(int cSection, plat::TColor cColor)
{
    DrawSection(nullptr, cSection, cColor);
}

void TXJCustomBuildingGeometry::DrawSection(plat::IChart* cGraf, int cSection, plat::TColor cColor)
{
    // The section is looked up on the level last drawn.
    TXJGeometricSpace* g = FGeometricSpaces->FindSpaceFromNos(FDrawLevel, cSection);
    if (!g) return;
    // Moving between a space and a plenum first redraws the level in the other mode, autoscaled,
    // so the section's series is visible.
    if (g->IsPlenum() != FDrawPlenum) Draw(FDrawLevel, plat::clUnset, true, g->IsPlenum());
    if (cGraf)
        g->Draw(cGraf, false);
    else
        g->Draw(cColor, false);
    FSpaceClicked = g;
}

void TXJCustomBuildingGeometry::UnDrawSpace()
{
    // Only the space pointer used by clicks is dropped; FSpaceDrawn is kept.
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
    // Labels only the first level's corner list, which ExecuteSum fills.
    if (!FGraf || !GetOKLoad() || FLevels2->Count() == 0) return;
    const TXJGeometricLevel& level = *FLevels2->Items(0);
    for (int i = 0; i < level.Count(); ++i) {
        const TXJGeometricVertice& v = *level.Items(i);
        // Each text sits at the midpoint of its edge, converted to chart pixels.
        FGraf->TextAt(PixelOf(*FGraf, (v.PtAbs.Start.x + v.PtAbs.Zend.x) / 2, (v.PtAbs.Start.y + v.PtAbs.Zend.y) / 2),
                      v.ModuleFmt());
    }
}

bool TXJCustomBuildingGeometry::OnPlanPolygonClick(int /*cSeries*/, int cPolygon)
{
    // A negative polygon means a click off every polygon; nothing is handled.
    if (cPolygon < 0) {
        FSpaceClicked = nullptr;
        return false;
    }
    // The space is found from the level and plenum state last drawn, not from the series clicked.
    TXJGeometricSpace* g = PlanSpace(FDrawLevel, FDrawPlenum, cPolygon);
    FSpaceClicked = g;
    if (!g) return false;
    g->Draw(plat::clUnset, false);
    return true;
}

void TXJCustomBuildingGeometry::OnChartResize()
{
    // Refits to the geometry with the mode last used, so a resized chart keeps its aspect.
    if (GetIsDefined() && FGraf) FitChartToGeometry(FGraf, this, nullptr, FDrawOrtho, FDrawMode);
}

void TXJCustomBuildingGeometry::OnElevationMarkText(std::string& text)
{
    // Any mark whose text contains "WD" is shown blank.
    if (text.find("WD") != std::string::npos) text.clear();
}

bool TXJCustomBuildingGeometry::FitChartToGeometry(plat::IChart* cGraf, const TXJCustomBuildingGeometry* cGeometry,
                                                   const TXJGeometricSpace* cSpace, bool cKeepAspect, int cMode)
{
    if (!cGraf) return false;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // Modes 0 and 2 fit the whole geometry, and mode 4 one space's surfaces widened to whole
    // metres plus 2. Any other mode, or a missing object, leaves the axes and returns false.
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
    // The axis with fewer units per pixel is stretched to match the other. For example, 100 m over
    // 500 px (0.2) against 40 m over 400 px (0.1) makes the vertical span 80 m.
    if (cKeepAspect) {
        const double px = cGraf->AxisPixelLength(plat::caBottom);
        const double py = cGraf->AxisPixelLength(plat::caLeft);
        // Read before the axes are set: true when either axis had no span at all.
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
    // An axis whose bounds came out equal keeps its previous range.
    if (xmin != xmax) cGraf->SetAxis(plat::caBottom, xmin, xmax);
    if (ymin != ymax) cGraf->SetAxis(plat::caLeft, ymin, ymax);
    // True only when keeping the aspect while an axis had no span, since the pixel ratios were
    // then taken from an empty axis.
    return cKeepAspect && emptySpan;
}

void TXJCustomBuildingGeometry::DrawElevation(TXJOrientation cOrientation, int cLevel)
{
    DrawSeriesOff();
    if (!FGraf || cLevel > FNbOfFloors || !GetOKLoad()) return;
    if (cOrientation < oNorth || cOrientation > oWest) return;
    FDrawLevel = cLevel;
    // -1 shows every level from the lowest that exists up to the top one.
    const int first = cLevel == -1 ? (HaveUnderGround() ? 0 : 1) : cLevel;
    const int last = cLevel == -1 ? FNbOfFloors : cLevel;
    const bool ns = cOrientation == oNorth || cOrientation == oSouth;
    // North and south views run along x, east and west views along y. The vertical axis covers the
    // surfaces' heights with 1 m to spare.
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
    // The depth is a wall's far edge towards the viewer's axis: largest y for north or south
    // views, largest x for the others.
    const bool ns = cOrientation == oNorth || cOrientation == oSouth;
    // North and east viewers see the largest coordinate as nearest, so their list is kept in
    // decreasing depth.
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
    // Each side is a span already covered by nearer walls; spans that touch are merged.
    std::vector<rSide> sides;
    for (rSurf& e : list) {
        // A start inside a covered span moves to its end, and an end inside moves to its start.
        // With [0,10] covered, a wall on [5,15] keeps [10,15].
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
        // A wall cut to ClipEps or less is hidden. A wall inside a covered span ends with vmax
        // below vmin and is hidden too.
        e.ok = e.vmax - e.vmin > ClipEps;
        if (!e.ok) continue;
        rSide* extended = nullptr;
        // A span starting where this wall ends grows down to the wall's start.
        for (rSide& c : sides)
            if (c.ok && std::fabs(c.vmin - e.vmax) <= ClipEps) {
                c.vmin = e.vmin;
                extended = &c;
                break;
            }
        // A span ending where the wall starts grows up to the wall's end. When both touch, the
        // spans join: [0,10] and [15,20] with a wall on [10,15] give [0,20], and the second span
        // is switched off.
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
        // Points are clipped to the visible span of the wall entry, so windows share the wall's
        // clipping.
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
    // Every level and orientation is built, whatever the current view. Draw and DrawElevation only
    // choose what to show.
    for (int n = 0; n <= FNbOfFloors; ++n)
        for (int oi = oNorth; oi <= oWest; ++oi) {
            const auto o = static_cast<TXJOrientation>(oi);
            std::vector<rSurf> list;
            for (int k = 1; k <= count(NbOfSections, n); ++k)
                CollectFacingSurfaces(FGeometricSpaces->FindSpaceFromNos(n, k), o, list);
            // Ordinary sections hide one another. Windows are drawn only on walls left visible.
            ClipHiddenParts(list);
            for (const rSurf& e : list) {
                if (!e.ok) continue;
                AddElevationPolygon(n, o, e, e.su);
                for (int w = 0; w < e.su->Windows().Count(); ++w)
                    AddElevationPolygon(n, o, e, e.su->Windows().Items(w));
            }
            std::vector<rSurf> plenum;
            // The plenum, section 0, is clipped apart from the ordinary sections and drawn without
            // windows.
            CollectFacingSurfaces(FGeometricSpaces->FindSpaceFromNos(n, 0), o, plenum);
            ClipHiddenParts(plenum);
            for (const rSurf& e : plenum)
                if (e.ok) AddElevationPolygon(n, o, e, e.su);
        }
}

// ---- End of plan drawing ------------------------------------------------------------------------------------

void TXJCustomBuildingGeometry::Execute()
{
    // An undefined geometry always writes mode 0. A mode still -1 after loading becomes 1 for a
    // file geometry and 2 for a template, and a mode read from GMODE stays.
    if (!GetIsDefined())
        FMode22 = 0;
    else if (FMode22 == -1)
        FMode22 = IsFromFile() ? 1 : 2;
    // Everything from the last run goes first, chart series included.
    ClearAll();
    ExecuteGeom();
    // A failed load stops here, leaving the geometry cleared and the chart untouched.
    if (!GetOKLoad()) return;
    AfterExecuteGeom();
    ExecuteSum0();
    FGeometricSpaces->ExecuteSum();
    ExecuteSum();
    ExecuteGraph();
}

void TXJCustomBuildingGeometry::Vlist(TXJvarList& sl)
{
    // Opens this object's level in the dump, which DecLevel closes at the end.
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
    // The calculation type as its code, taken from the building when one is attached.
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
    // Starts at the undefined orientation, index 0, unlike the walls lengths above.
    for (int o = oUndefined; o <= oWest; ++o) {
        WriteNumber(sl, DirKey("WindowToWallRatio", o), GetWindowToWallRatio(o));
        WriteNumber(sl, DirKey("WallsArea", o), GetWallsArea(o));
        WriteNumber(sl, DirKey("WindowsArea", o), GetWindowsArea(o));
    }
    // One group of rows per level for FNbOfFloors levels from the lowest that exists. Counts not
    // yet summed read 0.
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
    // Sorting is turned off so the child lists follow in this order.
    sl.SetGoSort(false);
    FLevels->Vlist(sl);
    FLevels2->Vlist(sl);
    FGeometricSpaces->Vlist(sl);
    Fsurfaces->Vlist(sl);
    // Closes the level opened by the head.
    sl.DecLevel(1);
}
