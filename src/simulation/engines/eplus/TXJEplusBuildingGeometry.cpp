/*
 * Reads the geometry of an EnergyPlus input through an expand file: zones become geometric spaces,
 * detailed building surfaces are attached to their zone, and fenestration surfaces are attached to
 * their host surface. Load drives the order. It copies the material blocks if asked, then reads
 * the version, the building azimuth and the coordinate rule, then zones, surfaces and windows. The
 * order matters because surfaces find their space by zone name, windows find their host by surface
 * name, and FinishSurface needs FVersionIdf. Each reader works on the expand file's current block,
 * which GetBlock or AddBlocks selects before its values are read.
 */
#include "TXJEplusBuildingGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSurface.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomReport.h"
#include "TXJEplusExpandFile.h"
#include "TXJFenestrationSurface.h"
#include "TXJFileBuildingGeometry.h"
#include "TXJGeometricSpace.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEplusBuildingGeometry

#include <array>
#include <cmath>
#include <vector>

#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJCustomOutsideSurface.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

namespace {

// Written into the output lines right after the copied material and construction blocks, so that
// their end can be found there.
const std::string EndOfMaterialsMark = "!***EOF MAT";

// Trims the text, then reads it with FileFormatSettings; blank or unreadable text gives 0, so a
// missing field counts as zero.
double IdfNumber(const std::string& s) { return plat::StrToFloatDef(plat::Trim(s), 0, FileFormatSettings); }

bool IdfIsInteger(const std::string& s, int& out) { return plat::TryStrToInt(plat::Trim(s), out); }

// Returns def when the trimmed text is not an integer, for example IdfInteger("", 1) gives 1.
int IdfInteger(const std::string& s, int def)
{
    int v = 0;
    return IdfIsInteger(s, v) ? v : def;
}

// The first name of a table equal to the text, case ignored; 0 when none is.
template <std::size_t N>
int IdfIndexIn(const std::array<std::string_view, N>& table, const std::string& s)
{
    return IndexOfText(std::span<const std::string_view>(table), plat::Trim(s), 0);
}

// The items of a value, split at its commas.
std::vector<std::string> IdfItems(const std::string& value) { return plat::SplitText(value, ","); }

// A surface's other name: the text after the first "]" in the name of the block's first item; its value
// without one.
std::string IdfSurfaceAltName(const TXJInputExpandFile& exp)
{
    // For example, a first item named "[12] South" gives "South": close is 3, and the rest "
    // South" is trimmed.
    const std::string name = exp.GetName(0);
    const std::size_t close = name.find(']');
    return close == std::string::npos ? exp.GetValue(0) : plat::Trim(std::string_view(name).substr(close + 1));
}

}   // namespace

// Each geometry owns an EnergyPlus expand file as Exp, which Load needs; without one Load stops
// after the base read.
TXJEplusBuildingGeometry::TXJEplusBuildingGeometry()
{
    SetExp(XJCreate<TXJEplusExpandFile>(nullptr));
    SetTypeOfCalc(ctEPlus);
}

// Gives 2 unless the name has three dash-separated parts led by "ZC" or "SP", then 1 when the
// third part is an integer and 0 otherwise: "ZC-1-2" gives 1, "ZC-1-N1" gives 0, "Office" gives 2.
int TXJEplusBuildingGeometry::ZoneNamingState(const std::string& cName)
{
    const std::vector<std::string> parts = plat::SplitText(cName, "-");
    if (parts.size() != 3 || !(plat::SameText(parts[0], "ZC") || plat::SameText(parts[0], "SP"))) return 2;
    int n = 0;
    return IdfIsInteger(parts[2], n) ? 1 : 0;
}

// In state 0 the third part ends in the reference digit and starts with an orientation code.
// "ZC-2-N1" gives RefNo 1, the index of "N" in OrientationCodes (0 if absent), level 1 and section
// 1. In state 1 the parts give level and section: level 0 marks the zone underground, and
// otherwise section 0 marks a plenum. State 2 fills only State.
TXJEplusBuildingGeometry::TZoneName TXJEplusBuildingGeometry::ReadZoneName(int cState, const std::string& cName)
{
    TZoneName z;
    z.State = cState;
    const std::vector<std::string> parts = plat::SplitText(cName, "-");
    auto part = [&](std::size_t i) { return i < parts.size() ? plat::Trim(parts[i]) : std::string(); };
    if (cState == 0) {
        const std::string third = part(2);
        const std::string last = third.empty() ? std::string() : third.substr(third.size() - 1);
        z.RefNo = IdfInteger(last, 0);
        const std::string code = third.empty() ? std::string() : third.substr(0, third.size() - 1);
        z.Orientation =
            static_cast<TXJOrientation>(IndexOfText(std::span<const std::string_view>(OrientationCodes), code, 0));
        z.LevelNo = 1;
        z.SectionNo = IdfInteger(part(1), 1) - 1;
    } else if (cState == 1) {
        z.LevelNo = IdfInteger(part(1), 1);
        z.SectionNo = IdfInteger(part(2), 1);
        if (z.LevelNo == 0)
            z.IsUnderGround = true;
        else if (z.SectionNo == 0)
            z.IsPlenum = true;
    }
    return z;
}

// Section 0 is the plenum and any other section is the occupied part. Section -1 adds both parts,
// and a level outside FloorsDim gives 0.
double TXJEplusBuildingGeometry::FindFloorHeight(int level, int section) const
{
    if (section == -1) return FindFloorHeight(level, 0) + FindFloorHeight(level, 1);
    if (level < 0 || level >= static_cast<int>(FloorsDim.size())) return 0;
    const rFloorDimValues& f = FloorsDim[static_cast<std::size_t>(level)];
    return section != 0 ? f.Height : f.PlenumHeight;
}

// Gives the bottom of the plenum or of the occupied part, plus its height when top is set. Section
// -1 starts from the occupied level and adds both heights.
double TXJEplusBuildingGeometry::FindFloorLevel(int level, int section, bool top) const
{
    double z = 0;
    if (level >= 0 && level < static_cast<int>(FloorsDim.size())) {
        const rFloorDimValues& f = FloorsDim[static_cast<std::size_t>(level)];
        z = section != 0 ? f.Level : f.PlenumLevel;
    }
    return top ? z + FindFloorHeight(level, section) : z;
}

void TXJEplusBuildingGeometry::Load(const plat::TStringList& sl)
{
    TXJFileBuildingGeometry::Load(sl);
    if (!Exp) return;
    // Stays -1 until the first zone sets it; without zones neither numbering branch below runs.
    int naming = -1;

    // Window materials, materials and constructions are copied in that order, ahead of the end
    // mark.
    if (ImportMaterials()) {
        for (const char* title : {"WindowMaterial*", "Material*", "Construction*"})
            AddBlocks(*Exp->FindBlocks(title, ""));
        slOutIdf.Add(EndOfMaterialsMark);
    }

    // The first block of a class, made current and copied; false when there is none.
    auto first = [&](const std::string& title) {
        const auto found = Exp->FindBlocks(title, "");
        if (found->Count() == 0) return false;
        AddBlocks(*found, 0);
        return true;
    };
    // Only major.minor is kept, so "9.4.0" becomes "9.4" and reads as 9. Text that does not parse
    // gives 5, and without a Version block FVersionIdf is left as it was.
    if (first("Version")) {
        std::string v = plat::Trim(Exp->GetValue(0));
        const std::size_t dot = v.find('.');
        if (dot != std::string::npos && v.find('.', dot + 1) != std::string::npos) v.resize(v.find('.', dot + 1));
        double number = 0;
        // A version beyond any integer reads as none.
        const bool ok =
            plat::TryStrToFloat(v, number, FileFormatSettings) && std::isfinite(number) && std::fabs(number) < 1e9;
        FVersionIdf = ok ? static_cast<std::int32_t>(std::trunc(number)) : 5;
    }
    if (first("Building")) FAzimuth = IdfNumber(Exp->GetValue(1));
    // Coordinates count as world coordinates unless the third value is "Relative", case ignored.
    if (first("GlobalGeometryRules")) FWorldCoordinates = !plat::SameText(plat::Trim(Exp->GetValue(2)), "Relative");

    ReadZones(naming);
    ReadSurfaces();
    ReadWindows(naming);

    // When zone names carry no geometry, spaces are numbered 1, 2, ... in read order on a single
    // floor. Otherwise NumberLevels recomputes level, section, plenum and underground flags from
    // heights, replacing those read from the names.
    if (naming == 0) {
        for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
            TXJGeometricSpace* g = FGeometricSpaces->Items(i);
            g->SetSectionNo(i + 1);
            g->SetRefNo(i + 1);
            g->SetLevelNo(1);
        }
        FNbOfFloors = 1;
        FOKLoad = FGoPelkor;
    } else if (naming > 0 && FGeometricSpaces->Count() > 0) {
        NumberLevels();
        FOKLoad = true;
    }
}

// The first zone's name sets the naming state for all zones and the non-geometric flag. Level and
// section come from names only for states 0 and 1.
void TXJEplusBuildingGeometry::ReadZones(int& naming)
{
    const auto zones = Exp->FindBlocks("Zone", "");
    AddBlocks(*zones);
    for (int i = 0; i < zones->Count(); ++i) {
        Exp->GetBlock(*zones, i);
        const std::string name = Exp->GetValue(0);
        if (naming < 0) {
            naming = ZoneNamingState(name);
            FIsNonGeometric = naming == 0;
        }
        const TZoneName z = ReadZoneName(naming, name);
        TXJGeometricSpace* g = NewGeometricSpace();
        g->SetTypeZ(naming);
        g->SetName(name);
        const std::string info = Exp->GetInfoBlok();
        g->SetAltName(info.empty() ? name : info);
        if (naming == 0) {
            g->SetRefNo(z.RefNo);
            g->SetOrientation(z.Orientation);
        }
        if (naming <= 1) {
            g->SetLevelNo(z.LevelNo);
            g->SetSectionNo(z.SectionNo);
            if (z.IsUnderGround) g->SetIsUnderGround(true);
            if (z.IsPlenum) g->SetIsPlenum(true);
        }
        g->SetAzimuth(IdfNumber(Exp->GetValue(1)));
        rTXJxyzValues origin;
        // An origin given as "1,2,3" in value 2 gives (1,2,3) with the multiplier in value 3.
        // Otherwise values 2 to 4 give the origin and value 6 the multiplier.
        const std::vector<std::string> xyz = IdfItems(Exp->GetValue(2));
        if (xyz.size() <= 1) {
            origin = {IdfNumber(Exp->GetValue(2)), IdfNumber(Exp->GetValue(3)), IdfNumber(Exp->GetValue(4))};
            g->SetMultiplier(IdfNumber(Exp->GetValue(6)));
        } else {
            origin = {IdfNumber(xyz[0]), IdfNumber(xyz[1]), xyz.size() > 2 ? IdfNumber(xyz[2]) : 0};
            g->SetMultiplier(IdfNumber(Exp->GetValue(3)));
        }
        g->Vertices().Origin = origin;
        // The space's points turn by its own azimuth plus the building's.
        g->Vertices().SetRotation(g->Azimuth() + FAzimuth);
    }
}

// Surfaces whose zone (value 3) matches no space are skipped. The type read from value 1 (0 when
// unknown) is then corrected by the boundary.
void TXJEplusBuildingGeometry::ReadSurfaces()
{
    const auto surfaces = Exp->FindBlocks("BuildingSurface:Detailed", "");
    AddBlocks(*surfaces);
    for (int i = 0; i < surfaces->Count(); ++i) {
        Exp->GetBlock(*surfaces, i);
        TXJGeometricSpace* g = FGeometricSpaces->FindSpaceFromName(plat::Trim(Exp->GetValue(3)));
        if (!g) continue;
        const std::string boundary = plat::Trim(Exp->GetValue(4));
        auto t = static_cast<TXJEnveloppeSurfaceType>(IdfIndexIn(EplusSurfaceTypeNames, Exp->GetValue(1)));
        // A roof facing another surface becomes a ceiling, a soil floor facing a surface becomes a
        // floor, and a ceiling open to outdoors becomes a roof. For example, a wall with boundary
        // "Adiabatic" becomes estIntWall, and one with "GroundFCfactorMethod" becomes estUgWall.
        if (t == estRoof && plat::SameText(boundary, "Surface"))
            t = estCeiling;
        else if (t == estSoilFloor && plat::SameText(boundary, "Surface"))
            t = estFloor;
        else if (t == estCeiling && plat::SameText(boundary, "Outdoors"))
            t = estRoof;
        if (t == estExtWall) {
            if (plat::SameText(boundary, "Surface") || plat::SameText(boundary, "Zone") ||
                plat::SameText(boundary, "Adiabatic"))
                t = estIntWall;
            else if (plat::SameText(boundary, "GroundFCfactorMethod"))
                t = estUgWall;
        }
        const bool wall = t == estExtWall || t == estIntWall || t == estUgWall;
        TXJCustomBuildingSurface* s = wall ? g->NewWall(t) : g->NewBuildingSurface(t);
        s->SetAltName(IdfSurfaceAltName(*Exp));
        s->SetIsAdiabatic(boundary == "Adiabatic");
        s->SetOutsideBoundaryObjectAltName(plat::Trim(Exp->GetValue(5)));
        s->SetOutsideBoundaryCondition(
            static_cast<TXJBoundaryConditionType>(IdfIndexIn(BoundaryConditionKeywords, boundary)));
        FinishSurface(*s);
    }
}

// The host (value 3) is looked up first by alternate name, then by name. A window is skipped when
// no host is found or when the host creates none.
void TXJEplusBuildingGeometry::ReadWindows(int naming)
{
    const auto windows = Exp->FindBlocks("FenestrationSurface:Detailed", "");
    AddBlocks(*windows);
    for (int i = 0; i < windows->Count(); ++i) {
        Exp->GetBlock(*windows, i);
        const std::string host = plat::Trim(Exp->GetValue(3));
        TXJCustomBuildingSurface* parent = Fsurfaces->FindItemByAltName(host);
        if (!parent) parent = Fsurfaces->FindItem(host);
        if (!parent) continue;
        // With names that carry no geometry and no material import, every fenestration is taken as
        // a plain window.
        const auto t = naming == 2 && !ImportMaterials()
            ? estWindow
            : static_cast<TXJEnveloppeSurfaceType>(IdfIndexIn(EplusSurfaceTypeNames, Exp->GetValue(1)));
        TXJFenestrationSurface* w = parent->NewWindow(t);
        if (!w) continue;
        w->SetAltName(IdfSurfaceAltName(*Exp));
        const std::string other = plat::Trim(Exp->GetValue(4));
        w->SetOutsideBoundaryObjectAltName(other);
        // A named outside object marks the window as facing a surface; otherwise the condition
        // stays as created.
        if (!other.empty()) w->SetOutsideBoundaryCondition(bctSurface);
        FinishSurface(*w);
    }
}

// The construction name is kept only when materials are imported or FGoPelkor is set.
void TXJEplusBuildingGeometry::FinishSurface(TXJCustomBuildingSurface& s)
{
    if (ImportMaterials() || FGoPelkor) s.SetConstructionName(Exp->GetValue(2));
    // Windows of version 9 and later have lost their shading control field: their count comes one earlier.
    const int count = s.IsWindow() && FVersionIdf >= 9 ? 8 : 9;
    // The count only says when to stop: the points come from the values the block holds.
    int n = IdfInteger(Exp->GetValue(count), 0);
    std::vector<double> pending;
    // A value may hold several comma-separated numbers, so the numbers are pooled and every three
    // make a point. For example, a count of 4 followed by "0,0,0", "5,0,0", "5,0,3", "0,0,3" gives
    // four points. The loop also stops at the end of the block, and an incomplete last triple is
    // dropped.
    for (int k = count + 1; n > 0 && k < Exp->NbLinesBlok(); ++k)
        for (const std::string& item : IdfItems(Exp->GetValue(k))) {
            pending.push_back(IdfNumber(item));
            if (pending.size() < 3) continue;
            const rTXJxyzValues p{pending[0], pending[1], pending[2]};
            pending.clear();
            if (s.IsHorizontal())
                s.Vertices().AddPoint(p);
            else
                s.Vertices().AddNew(p);
            --n;
        }
    s.ExecuteSum();
}

void TXJEplusBuildingGeometry::NumberLevels()
{
    // Heights within 0.01 of each other count as one level.
    constexpr double Same = 0.01;
    // The distinct floor levels and roof tops, ascending.
    std::vector<double> levels;
    auto addLevel = [&](double z) {
        auto it = levels.begin();
        for (; it != levels.end(); ++it) {
            if (std::fabs(*it - z) <= Same) return;
            if (*it > z) break;
        }
        levels.insert(it, z);
    };
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        g->Surfaces().ExecuteSum();
        addLevel(g->GetFloorLevel());
        if (g->Surfaces().NbOfItems(estRoof) > 0) addLevel(g->GetFloorLevel() + g->SpaceHeight());
    }
    const int m = static_cast<int>(levels.size());
    std::vector<bool> plenum(static_cast<std::size_t>(m), false);
    // A gap below 1.52 to the next level marks the lower level as a plenum.
    for (int i = 0; i + 1 < m; ++i)
        plenum[static_cast<std::size_t>(i)] =
            levels[static_cast<std::size_t>(i) + 1] - levels[static_cast<std::size_t>(i)] < 1.52;
    // The topmost level (no roof or floor above it) takes the last floor number.
    const int numbered = std::max(0, m - 2);
    // Levels below zero get floor 0. The first level at or above zero starts floor 1, and a new
    // floor starts at each later level of the same kind as that first one. For example, levels 0,
    // 3.0, 3.6 and 6.6 mark 3.0 as a plenum. Floors come out as 1, 1, 2, and then 2 for the top,
    // so there are 2 floors.
    std::vector<int> floorNo(static_cast<std::size_t>(m), 0);
    int current = 0;
    bool counting = false;
    bool countingKind = false;
    for (int i = 0; i <= numbered && i < m; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (levels[k] < 0) {
            floorNo[k] = 0;
        } else if (!counting) {
            counting = true;
            countingKind = plenum[k];
            current = 1;
            floorNo[k] = current;
        } else {
            if (plenum[k] == countingKind) ++current;
            floorNo[k] = current;
        }
    }
    FNbOfFloors = m > 0 ? std::max(0, floorNo[static_cast<std::size_t>(numbered)]) : 0;
    for (int i = numbered + 1; i < m; ++i) floorNo[static_cast<std::size_t>(i)] = FNbOfFloors;
    // Index 0 holds the floor below ground, and floors 1 to FNbOfFloors follow.
    FloorsDim.assign(static_cast<std::size_t>(FNbOfFloors) + 1, rFloorDimValues{});

    std::vector<int> sections(static_cast<std::size_t>(FNbOfFloors) + 1, 0);
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        const double z = g->GetFloorLevel();
        std::size_t level = 0;
        // A space whose floor height matches none of the levels after the first falls to the
        // lowest level.
        for (int k = 1; k < m; ++k)
            if (std::fabs(levels[static_cast<std::size_t>(k)] - z) <= Same) {
                level = static_cast<std::size_t>(k);
                break;
            }
        // Each floor keeps the heights of the last space read for its plenum or occupied part.
        // Occupied spaces get sections 1, 2, ... per floor, and plenums get section 0.
        const int floor = m > 0 ? floorNo[level] : 0;
        const bool isPlenum = m > 0 && plenum[level];
        g->SetLevelNo(floor);
        g->SetIsPlenum(isPlenum);
        rFloorDimValues& dims = FloorsDim[static_cast<std::size_t>(floor)];
        if (isPlenum) {
            dims.PlenumLevel = z;
            dims.PlenumHeight = g->SpaceHeight();
        } else {
            dims.Level = z;
            dims.Height = g->SpaceHeight();
        }
        if (!isPlenum && z < 0) g->SetIsUnderGround(true);
        g->SetSectionNo(isPlenum ? 0 : ++sections[static_cast<std::size_t>(floor)]);
    }

    // Floor 0 gets a level only when it has a perimeter. A floor without one copies the start
    // points of the level below.
    TXJGeometricLevel* previous = nullptr;
    for (int s = 0; s <= FNbOfFloors; ++s) {
        aTXJxyzValues points;
        const int found = FindPerimeter(s, points);
        if (s == 0 && found == 0) continue;
        TXJGeometricLevel* level = NewLevel(s);
        if (found > 0) {
            for (const rTXJxyzValues& p : points) level->AddNew(p);
        } else if (previous) {
            for (int k = 0; k < previous->Count(); ++k) level->AddNew(previous->Items(k)->Pt.Start);
        }
        previous = level;
    }
}
