#include "TXJCustomThermalSpace.h"

#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCustomThermalSpace

TXJCustomThermalSpace::TXJCustomThermalSpace() : TXJObjectOfList(nullptr) { NumberOwnWay(0); }

double TXJCustomThermalSpace::GetArea() const { return FArea; }

double TXJCustomThermalSpace::GetAreaIP() const { return FArea; }

double TXJCustomThermalSpace::GetAreaRatio() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetAreaRatio); }

double TXJCustomThermalSpace::GetExhaustFlow() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetExhaustFlow); }

double TXJCustomThermalSpace::GetfloorMaterialRes() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetfloorMaterialRes); }

double TXJCustomThermalSpace::GetHeight() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetHeight); }

double TXJCustomThermalSpace::GetInsideFilmRes() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetInsideFilmRes); }

double TXJCustomThermalSpace::GetLengthIP() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetLengthIP); }

double TXJCustomThermalSpace::GetMinOutsideAir() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetMinOutsideAir); }

double TXJCustomThermalSpace::GetMinOutsideAirArea() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetMinOutsideAirArea); }

std::string TXJCustomThermalSpace::GetName() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetName); }

double TXJCustomThermalSpace::GetOutsideAirFlowRec() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetOutsideAirFlowRec); }

double TXJCustomThermalSpace::GetOutsideWindowsArea(TXJOrientation /*Orientation*/) const
{
    XJ_ABSTRACT(TXJCustomThermalSpace, GetOutsideWindowsArea);
}

double TXJCustomThermalSpace::GetOutsideWallsArea(TXJOrientation /*Orientation*/) const
{
    XJ_ABSTRACT(TXJCustomThermalSpace, GetOutsideWallsArea);
}

double TXJCustomThermalSpace::GetPerimeterResistance() const
{
    XJ_ABSTRACT(TXJCustomThermalSpace, GetPerimeterResistance);
}

double TXJCustomThermalSpace::GetProcessPower() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetProcessPower); }

std::string TXJCustomThermalSpace::GetProcessSource() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetProcessSource); }

double TXJCustomThermalSpace::GetRoofArea() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetRoofArea); }

double TXJCustomThermalSpace::GetRoofDim() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetRoofDim); }

double TXJCustomThermalSpace::GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const { return 0; }

std::string TXJCustomThermalSpace::GetTag2() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetTag2); }

std::string TXJCustomThermalSpace::GetTagLoads() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetTagLoads); }

std::string TXJCustomThermalSpace::GetTagSystems() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetTagSystems); }

double TXJCustomThermalSpace::GetThrottlingRange() const { return 0; }

double TXJCustomThermalSpace::GetUnderGroundArea() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetUnderGroundArea); }

double TXJCustomThermalSpace::GetWallHeight() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetWallHeight); }

double TXJCustomThermalSpace::GetWallLengthDir(TXJOrientation Orientation) const
{
    return FWallLengthDir.at(Orientation);
}

double TXJCustomThermalSpace::GetWidthIP() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetWidthIP); }

std::string TXJCustomThermalSpace::GetSuf() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetSuf); }

TXJGeometricSpace* TXJCustomThermalSpace::GetGeometricSpace() const
{
    XJ_ABSTRACT(TXJCustomThermalSpace, GetGeometricSpace);
}

double TXJCustomThermalSpace::GetSoilFloorArea() const { XJ_ABSTRACT(TXJCustomThermalSpace, GetSoilFloorArea); }

void TXJCustomThermalSpace::ExecuteLoad() { XJ_ABSTRACT(TXJCustomThermalSpace, ExecuteLoad); }

void TXJCustomThermalSpace::ExecuteSystem() { XJ_ABSTRACT(TXJCustomThermalSpace, ExecuteSystem); }

bool TXJCustomThermalSpace::IsPlenum() const { XJ_ABSTRACT(TXJCustomThermalSpace, IsPlenum); }

// The space has no outside wall.
bool TXJCustomThermalSpace::IsInternal() const { XJ_ABSTRACT(TXJCustomThermalSpace, IsInternal); }

void TXJCustomThermalSpace::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomThermalSpace, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJThermalSpaces

TXJThermalSpaces::TXJThermalSpaces(TXJCustomBuilding* cBuilding) { FBuilding = cBuilding; }

TXJThermalSpaces::TXJThermalSpaces(TXJCustomBuildingSpace* cBuildingSpace)
{
    FBuildingSpace = cBuildingSpace;
    SetOwnsObjects(false);
}

TXJThermalSpaces::TXJThermalSpaces(TXJHvacCustomSystem* cHvacSystem)
{
    FHvacSystem = cHvacSystem;
    SetOwnsObjects(false);
}

TXJThermalSpaces::TXJThermalSpaces(TXJCustomThermalZone* cThermalZone)
{
    FThermalZone = cThermalZone;
    SetOwnsObjects(false);
}

TXJCustomThermalSpace* TXJThermalSpaces::Items(int i) const { return static_cast<TXJCustomThermalSpace*>(Get(i)); }

TXJCustomThermalSpace* TXJThermalSpaces::FindSpaceFromTag(const std::string& /*Tag*/) const
{
    XJ_ABSTRACT(TXJThermalSpaces, FindSpaceFromTag);
}

void TXJThermalSpaces::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJThermalSpaces, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJCustomThermalZone

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "TXJCustomBuildingSpace.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.typesunit.h"

namespace {

// What a thermal space of a zone's split takes of the zone's area.
enum TXJSplitAreaKind : std::uint8_t { sakFloor, sakRoof, sakAreaLessRoof, sakRest };

struct TXJSplitSpace {
    std::int32_t Number;
    TXJSplitAreaKind Kind;
    std::int32_t Code;   // TypeZ: the zone type's ordinal less one
};

// Thresholds below which a floor, a roof or a difference of areas counts as none.
constexpr double SplitTolerance = 0.001;

constexpr std::array<TXJOrientation, 4> Directions{oNorth, oEast, oSouth, oWest};

}   // namespace

TXJCustomThermalZone::TXJCustomThermalZone(TXJCustomBuildingSpace* cBuildingSpace, TXJOrientation cTypeOf)
    : TXJObjectOfList(nullptr), FTypeOf(cTypeOf), FBuildingSpace(cBuildingSpace),
      FThermalSpaces(XJCreate<TXJThermalSpaces>(this))
{
    SetObjectTitle(Name());
}

TXJCustomThermalZone::~TXJCustomThermalZone() = default;

std::string TXJCustomThermalZone::Name() const { return std::string(OrientationNames(FTypeOf)); }

double TXJCustomThermalZone::AreaRatio() const
{
    const double zoneArea = FBuildingSpace ? FBuildingSpace->ZoneArea() : 0;
    return zoneArea > 0 ? Farea / zoneArea : 0;
}

bool TXJCustomThermalZone::IsUnderGround() const { return FTypeOf == oHUG || FTypeOf == oUG; }

double TXJCustomThermalZone::WallLength() const
{
    double l = 0;
    for (TXJOrientation o : Directions) l += GetWallLengthDir(o);
    return l;
}

double TXJCustomThermalZone::GetRst1() const { return Farea - GetFloorArea(); }

double TXJCustomThermalZone::GetRst2() const { return Farea - GetFloorArea() - FroofArea; }

double TXJCustomThermalZone::GetVolume() const { return Farea * FHeight; }

double TXJCustomThermalZone::GetWallLengthDir(TXJOrientation Orientation) const
{
    return FwallLengthDir.at(Orientation);
}

void TXJCustomThermalZone::SetWallLengthDir(TXJOrientation Orientation, double Value)
{
    FwallLengthDir.at(Orientation) = Value;
}

TXJCustomThermalSpace* TXJCustomThermalZone::AddThermalSpace(std::int32_t Number)
{
    TXJCustomThermalSpace* ts = FBuildingSpace ? FBuildingSpace->NewThermalSpace() : nullptr;
    if (!ts) return nullptr;
    ts->SetRefNo(Number);
    ts->SetThermalZone(this);
    FThermalSpaces->AddRef(ts);
    return ts;
}

void TXJCustomThermalZone::CreateThermalSpaces()
{
    // A zone without area has nothing to share out.
    if (!GetEnabled()) return;
    const double a = Farea;
    const double f = GetFloorArea();
    const double r = FroofArea;
    const double rst1 = GetRst1();
    const double rst2 = GetRst2();
    const double m = FBuildingSpace ? FBuildingSpace->THZ2MinArea() : 0;
    const bool hasFloor = f > SplitTolerance;
    const bool hasRoof = r > SplitTolerance;

    std::int32_t caseNo = 0;
    std::vector<TXJSplitSpace> parts;
    if ((!hasFloor && !hasRoof) || (IsUnderGround() && !(hasFloor && hasRoof))) {
        caseNo = 0;
        parts = {{3, sakRest, FTypeOf == oUG ? 4 : FTypeOf == oHUG ? 5 : 0}};
    } else if (!hasRoof) {
        if (f < m || rst1 < m || rst2 < m) {
            caseNo = 1;
            parts = {{1, sakRest, 1}};
        } else {
            caseNo = 2;
            parts = {{1, sakFloor, 1}, {3, sakRest, 0}};
        }
    } else if (!hasFloor) {
        if (r < m || rst1 < m || rst2 < m) {
            caseNo = 3;
            parts = {{2, sakRest, 2}};
        } else {
            caseNo = 4;
            parts = {{2, sakRoof, 2}, {3, sakRest, 0}};
        }
    } else if (rst2 < -SplitTolerance) {
        // One storey: floor and roof overlap.
        if (f < m || rst1 < m) {
            caseNo = 5;
            parts = {{1, sakRest, 3}};
        } else {
            caseNo = 6;
            parts = {{1, sakFloor, 3}, {2, sakRest, 2}};
        }
    } else if (rst2 > SplitTolerance) {
        // Storeys between the ground floor and the top one.
        const bool smallFloor = f < m || rst2 < m;
        if (smallFloor && r < m) {
            caseNo = 7;
            parts = {{1, sakRest, 3}};
        } else if (smallFloor) {
            caseNo = 8;
            parts = {{1, sakAreaLessRoof, 1}, {2, sakRest, 2}};
        } else if (r < m) {
            caseNo = 9;
            parts = {{1, sakFloor, 1}, {2, sakRest, 2}};
        } else {
            caseNo = 10;
            parts = {{1, sakFloor, 1}, {2, sakRoof, 2}, {3, sakRest, 0}};
        }
    } else if (f < m || r < m) {
        // Two storeys.
        caseNo = 11;
        parts = {{1, sakRest, 3}};
    } else {
        caseNo = 12;
        parts = {{1, sakFloor, 1}, {2, sakRest, 2}};
    }

    std::vector<TXJCustomThermalSpace*> made;
    for (const TXJSplitSpace& p : parts) made.push_back(AddThermalSpace(p.Number));
    double restArea = a;
    TXJDirValues restLength = FwallLengthDir;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const TXJSplitSpace& p = parts[i];
        const bool last = i + 1 == parts.size();
        const bool roofed = p.Code == 2 || p.Code == 3 || (last && p.Code == 5);
        double area = restArea;
        TXJDirValues length = restLength;
        if (!last) {
            area = p.Kind == sakFloor ? f : p.Kind == sakRoof ? r : a - r;
            for (TXJOrientation o : Directions) {
                length.at(o) = FwallLengthDir.at(o) * area / a;
                restLength.at(o) -= length.at(o);
            }
            restArea -= area;
        }
        TXJCustomThermalSpace* ts = made[i];
        if (!ts) continue;
        ts->SetCaseNo(caseNo);
        ts->SetTypeZ(p.Code);
        ts->SetTypeOf(FTypeOf);
        ts->SetArea(area);
        for (TXJOrientation o : Directions) ts->SetWallLengthDir(o, length.at(o));
        if (roofed && (!last || r > 0)) ts->SetRoofDim(std::sqrt(r));
    }
    // The one-storey split shares the roof between the floor part and the rest; a difference below zero
    // (a negative minimum area lets the floor exceed the zone) gives a roof side of 0.
    if (caseNo == 6) {
        if (made[0]) made[0]->SetRoofDim(std::sqrt(std::max(0.0, r - rst1)));
        if (made[1]) made[1]->SetRoofDim(std::sqrt(std::max(0.0, rst1)));
    }
}

bool TXJCustomThermalZone::GetEnabled() const { return Farea > 0; }

std::string TXJCustomThermalZone::GetTag() const { return std::string(OrientationCodes[FTypeOf]); }

double TXJCustomThermalZone::GetFloorArea() const { return FfloorArea; }

void TXJCustomThermalZone::ExecuteLoad()
{
    // the engine zones write their own fields
}

void TXJCustomThermalZone::Vlist(TXJvarList& sl)
{
    auto num = [&sl](const std::string& key, double v) { sl.addFmt(key, v, 4, 15); };
    TXJObjectOfList::Vlist(sl);
    sl.addFmt("Id", Name());
    sl.addFmt("Tag", GetTag());
    num("Height", FHeight);
    num("Area", Farea);
    num("AreaRatio", AreaRatio());
    num("Volume", GetVolume());
    num("FloorArea", GetFloorArea());
    num("RoofArea", FroofArea);
    num("Rst1", GetRst1());
    num("Rst2", GetRst2());
    num("WallLength", WallLength());
    num("WallHeight", FwallHeight);
    sl.addFmt("IsUnderGround", std::string(YesNoTexts(IsUnderGround() ? 1 : 0)));
    for (TXJOrientation o : Directions) num("wallLengthDir " + std::string(OrientationCodes[o]), GetWallLengthDir(o));
    sl.addFmt(FBuildingSpace, "BuildingSpace", FBuildingSpace ? FBuildingSpace->Name() : std::string());
    sl.SetGoSort(false);
    // A zone gets its thermal spaces when it has an area; before, it has none to show.
    if (FThermalSpaces->Count() > 0) FThermalSpaces->Vlist(sl);
}

// ---------------------------------------------------------------------------------------------------------
// TXJThermalZones

TXJThermalZones::TXJThermalZones(TXJCustomBuildingSpace* cBuildingSpace) : FBuildingSpace(cBuildingSpace) {}

TXJCustomThermalZone* TXJThermalZones::Items(int i) const { return static_cast<TXJCustomThermalZone*>(Get(i)); }

void TXJThermalZones::AddSpaces()
{
    // The order of the thermal spaces in the building's list, so their global numbers: DOE-2.1E lists the
    // underground zone first.
    static constexpr std::array<int, 14> Doe21Order{12, 9, 5, 1, 2, 3, 4, 7, 13, 0, 6, 8, 10, 11};
    const bool doe21 = XJBuildingCalculationType(FBuildingSpace ? FBuildingSpace->Building() : nullptr) == ctDOE2;
    for (int n = 0; n < static_cast<int>(Doe21Order.size()); ++n) {
        const int i = doe21 ? Doe21Order.at(n) : n;
        if (i < Count() && Items(i)->Enabled()) Items(i)->CreateThermalSpaces();
    }
}

void TXJThermalZones::ExecuteWalls()
{
    if (!FBuildingSpace || Count() <= oHUG) return;
    const TXJCustomThermalZone* halfUnderGround = Items(oHUG);
    for (TXJOrientation o : Directions) {
        if (Items(o)->WallLength() <= 0 && halfUnderGround->GetWallLengthDir(o) <= 0) continue;
        if (TXJOutsideWall* wall = FBuildingSpace->OutsideWalls().WallOfOrientation(o)) wall->ExecuteConst();
    }
}
