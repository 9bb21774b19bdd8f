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

TXJCustomThermalZone::TXJCustomThermalZone(TXJCustomBuildingSpace* cBuildingSpace, TXJOrientation cTypeOf)
    : TXJObjectOfList(nullptr), FTypeOf(cTypeOf), FBuildingSpace(cBuildingSpace),
      FThermalSpaces(XJCreate<TXJThermalSpaces>(this))
{}

TXJCustomThermalZone::~TXJCustomThermalZone() = default;

double TXJCustomThermalZone::WallLength() const
{
    return FwallLengthDir[1] + FwallLengthDir[2] + FwallLengthDir[3] + FwallLengthDir[4];
}

bool TXJCustomThermalZone::GetEnabled() const { return Farea > 0; }

std::string TXJCustomThermalZone::GetTag() const { XJ_ABSTRACT(TXJCustomThermalZone, GetTag); }

double TXJCustomThermalZone::GetFloorArea() const { return FfloorArea; }

void TXJCustomThermalZone::ExecuteLoad()
{
    // the engine zones write their own fields
}

void TXJCustomThermalZone::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomThermalZone, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJThermalZones

TXJThermalZones::TXJThermalZones(TXJCustomBuildingSpace* cBuildingSpace) : FBuildingSpace(cBuildingSpace) {}

TXJCustomThermalZone* TXJThermalZones::Items(int i) const { return static_cast<TXJCustomThermalZone*>(Get(i)); }
