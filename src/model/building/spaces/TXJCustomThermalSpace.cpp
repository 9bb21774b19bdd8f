/*
 * Computes the engine input fields of thermal spaces and splits each building space's thermal
 * zones into them. A thermal space reads its values from a drawn geometric space, converted from
 * metres, or else from its building space and thermal zone. ExecuteLoad and ExecuteSystem then
 * write those values into the building's shared input file. TXJThermalSpaces runs these writers
 * over its items and finds items by tag or alternative name.
 * TXJCustomThermalZone::CreateThermalSpaces splits a zone by floor, roof and minimum area into one
 * to three spaces, sharing out area and wall lengths in proportion, and TXJThermalZones calls it
 * for each enabled zone in the engine's order.
 */
#include "TXJCustomThermalSpace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Plat.Exceptions.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJProcessEquipment.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCustomThermalSpace

namespace {

// Returns the link unchanged when it is set; an empty link is first passed to
// plat::RaiseAbstractError with the link's name, so the caller's call goes through a set link or
// not at all.
template <class F>
const F& NeedLink(const F& f, const char* name)
{
    if (!f) plat::RaiseAbstractError("TXJBuildingLinks", name);
    return f;
}

// The four wall orientations that the sums and loops below cover; the underground orientations are
// not among them, so their lengths and windows never count.
constexpr std::array<TXJOrientation, 4> Cardinals{oNorth, oEast, oSouth, oWest};

// The largest baseboard rating the engine field holds.
constexpr double MaxBaseBoardRating = 99999999.0;

// A space without a building passes a null calculation on to the engine links.
const TXJCustomCalculation* CalculationOf(const TXJCustomBuilding* b) { return b ? b->Calculation() : nullptr; }

}   // namespace

TXJCustomThermalSpace::TXJCustomThermalSpace() : TXJObjectOfList(nullptr) { NumberOwnWay(0); }

// Unlinks from the geometric space, so that it keeps no pointer to this freed thermal space.
TXJCustomThermalSpace::~TXJCustomThermalSpace()
{
    if (FGeometricSpace) FGeometricSpace->ForgetThermalSpace(this);
}

// For example, a stored 120000000 is read as 99999999; smaller values pass unchanged.
double TXJCustomThermalSpace::BaseBoardRating() const { return std::min(FBaseBoardRating, MaxBaseBoardRating); }

TXJThermalSpaceType TXJCustomThermalSpace::TypeOfZone() const
{
    if (FTypeOfZone != tstUndefined) return FTypeOfZone;
    // FTypeZ holds the type's ordinal less one, so a TypeZ of 2 gives code 3. Any code outside
    // 0..tstSplitUnderGround reads as tstUndefined.
    const int code = FTypeZ + 1;
    return code >= 0 && code <= tstSplitUnderGround ? static_cast<TXJThermalSpaceType>(code) : tstUndefined;
}

std::string TXJCustomThermalSpace::AltName() const { return FAltName.empty() ? GetName() : FAltName; }

void TXJCustomThermalSpace::SetWallLengthDir(TXJOrientation o, double v)
{
    // Clearing the kept total makes the next WallLength call add up the new lengths; without it
    // the old total would stay.
    FWallLengthDir.at(o) = v;
    FWallLength = 0;
}

double TXJCustomThermalSpace::PeekWallLength() const
{
    // A kept total of 0 means "not kept", so a space with no walls adds up its lengths on every
    // call.
    if (FWallLength != 0) return FWallLength;
    double sum = 0;
    for (TXJOrientation o : Cardinals) sum += GetWallLengthDir(o);
    return sum;
}

double TXJCustomThermalSpace::WallLength() const
{
    // Fills the mutable cache from a const method, so even a read changes what later calls return
    // until a length is set again.
    FWallLength = PeekWallLength();
    return FWallLength;
}

// -1 without a building space; otherwise the result is whatever the list's IndexOf gives for this
// item.
int TXJCustomThermalSpace::Idex() const { return FBuildingSpace ? FBuildingSpace->ThermalSpaces().IndexOf(this) : -1; }

int TXJCustomThermalSpace::GlobalIdex() const { return FBuilding ? FBuilding->ThermalSpaces().IndexOf(this) : -1; }

bool TXJCustomThermalSpace::IsNonGeometric() const { return FBuildingSpace && FBuildingSpace->IsNonGeometric(); }

TXJGeometricSpace* TXJCustomThermalSpace::DrawnSpace() const
{
    // Without building space nothing is drawn for it: the zone-split forms apply.
    if (!FBuildingSpace || FBuildingSpace->IsNonGeometric()) return nullptr;
    // Only here does a geometric building space take its values from a geometric space; the
    // getters fall back to 0 when none is found.
    return GetGeometricSpace();
}

bool TXJCustomThermalSpace::IsUnderGround() const
{
    // Without drawn geometry, the zone orientation decides: only the two underground orientations
    // count.
    if (!FBuildingSpace || FBuildingSpace->IsNonGeometric()) return FTypeOf == oHUG || FTypeOf == oUG;
    const TXJGeometricSpace* gs = GetGeometricSpace();
    return gs && gs->IsUnderGround();
}

bool TXJCustomThermalSpace::IsPlenum() const
{
    const TXJGeometricSpace* gs = GetGeometricSpace();
    return gs && gs->IsPlenum();
}

bool TXJCustomThermalSpace::HaveRoof() const
{
    const TXJThermalSpaceType t = TypeOfZone();
    return t == tstWithRoof || t == tstWithFloorRoof;
}

bool TXJCustomThermalSpace::HaveSoilFloor() const
{
    const TXJThermalSpaceType t = TypeOfZone();
    return t == tstWithFloor || t == tstWithFloorRoof;
}

bool TXJCustomThermalSpace::HaveUnderGround() const
{
    const TXJThermalSpaceType t = TypeOfZone();
    return t == tstUnderGround || t == tstSplitUnderGround;
}

bool TXJCustomThermalSpace::HaveWindows() const
{
    for (TXJOrientation o : Cardinals)
        if (GetOutsideWindowsArea(o) > 0) return true;
    return false;
}

// For example, 30 of windows over 100 of walls gives 0.3; a direction with no wall area gives 0
// instead of dividing by zero.
double TXJCustomThermalSpace::GetWindowToWallRatio(TXJOrientation Orientation) const
{
    const double walls = GetOutsideWallsArea(Orientation);
    return walls == 0 ? 0 : GetOutsideWindowsArea(Orientation) / walls;
}

double TXJCustomThermalSpace::FloorConductance() const
{
    const double r = GetPerimeterResistance();
    // Clamping keeps the result within the engine's range: a resistance of 0 gives 0, raised to
    // 0.0001; the no-wall resistance of 1000 gives 0.001; a resistance of 0.02 gives 50, capped at
    // 20.
    const double c = r == 0 ? 0 : 1 / r;
    return std::clamp(c, 0.0001, 20.0);
}

double TXJCustomThermalSpace::Infiltration() const
{
    const double volume = Volume();
    // HaveInfiltration reads WallLength, so this call also fills the wall-length cache.
    if (!HaveInfiltration() || volume == 0 || !FBuildingSpace) return 0;
    double s = 0;
    for (TXJOrientation o : Cardinals)
        if (const TXJOutsideWall* wall = FBuildingSpace->OutsideWalls().WallOfOrientation(o))
            s += GetWallLengthDir(o) * wall->InfiltrationFactor();
    // Wall length times infiltration factor, summed over the walls that exist, times wall height
    // and 60, over volume. For example, 50 of north wall with factor 0.1, height 10 and volume
    // 10000 gives 5 × 10 × 60 / 10000 = 0.03.
    const double result = s * GetWallHeight() * 60 / volume;
    return result < 0.001 ? 0 : result;
}

double TXJCustomThermalSpace::OutsideAirFlow() const
{
    return FBuildingSpace ? FBuildingSpace->OutsideAirFlow() * GetAreaRatio() : 0;
}

std::string TXJCustomThermalSpace::GetSourceFuelMeter() const
{
    // The fuels and process energy take their meter from the calculation's link; electricity and
    // any other source give "x" here, and electricity gets its meter from GetSourceElecMeter.
    switch (FProcessEnergySource) {
    case hsNaturalGas:
    case hsPropane:
    case hsMazoutOil:
    case hsProcess:
        return NeedLink(BuildingLinks().CalculationMeterKeyword, "CalculationMeterKeyword")(CalculationOf(FBuilding),
                                                                                            FProcessEnergySource);
    default: return "x";
    }
}

std::string TXJCustomThermalSpace::GetSourceElecMeter() const
{
    if (FProcessEnergySource != hsElectricity) return "x";
    return NeedLink(BuildingLinks().CalculationMeterKeyword, "CalculationMeterKeyword")(CalculationOf(FBuilding),
                                                                                        FProcessEnergySource);
}

double TXJCustomThermalSpace::GetSimulatedLoadRatio(TXJEnergyTransfertMode Mode) const
{
    const double total = FSpaces ? FSpaces->GetTotalSimulatedPeakLoad(Mode) : 0;
    // Returning the total itself when it is 0 avoids dividing by zero; a space without a list also
    // gets 0.
    return total == 0 ? total : GetSimulatedPeakLoad(Mode) / total;
}

std::string TXJCustomThermalSpace::CalculationTagSpace() const
{
    return NeedLink(BuildingLinks().CalculationTagSpace, "CalculationTagSpace")(CalculationOf(FBuilding));
}

std::string TXJCustomThermalSpace::CalculationTagZone() const
{
    return NeedLink(BuildingLinks().CalculationTagZone, "CalculationTagZone")(CalculationOf(FBuilding));
}

std::string TXJCustomThermalSpace::ZoneSuffix(bool Dash) const
{
    // For example, building space 3, Dash true and suffix "2" give "-3-", then the orientation
    // code, then "2". Without Dash, "-3" is followed directly by the code.
    const int no = FBuildingSpace ? FBuildingSpace->RefNo() : 0;
    return "-" + std::to_string(no) + (Dash ? "-" : "") + std::string(OrientationCodes[FTypeOf]) + GetSuf();
}

double TXJCustomThermalSpace::GetArea() const { return FArea; }

double TXJCustomThermalSpace::GetAreaIP() const { return FArea; }

double TXJCustomThermalSpace::GetAreaRatio() const
{
    if (!FBuildingSpace) return 0;
    const double area = FBuildingSpace->GetArea();
    // This space's share of the building space's area, e.g. 250 of 1000 gives 0.25; exhaust,
    // outside air and process power are scaled by it.
    return area > 0 ? GetAreaIP() / area : area;
}

double TXJCustomThermalSpace::GetExhaustFlow() const
{
    return FBuildingSpace ? FBuildingSpace->ExhaustFlow() * GetAreaRatio() : 0;
}

double TXJCustomThermalSpace::GetfloorMaterialRes() const
{
    if (!FBuildingSpace) return 0.01;
    // Underground spaces take the underground construction's value. Other spaces take what is left
    // of the perimeter resistance after the film, the 4-inch concrete and the 12-inch soil, with a
    // floor of 0.01. For example, 5 − (0.9 + 0.5 + 1) gives 2.6.
    if (IsUnderGround()) return FBuildingSpace->UnderGround().MaterialResistance();
    const TXJRMaterial& m = FBuildingSpace->MatRes();
    return std::max(0.01, GetPerimeterResistance() - (GetInsideFilmRes() + m.Floor4inCon() + m.Soil12in()));
}

double TXJCustomThermalSpace::GetHeight() const
{
    // A drawn height is in metres and becomes feet. A geometric building space with no drawn space
    // found gives 0, and only the non-geometric case reads the zone.
    if (const TXJGeometricSpace* gs = DrawnSpace()) return gs->Height() * FeetPerMetre;
    if (FBuildingSpace && !FBuildingSpace->IsNonGeometric()) return 0;
    return FThermalZone ? FThermalZone->Height() : 0;
}

double TXJCustomThermalSpace::GetInsideFilmRes() const
{
    if (!FBuildingSpace) return 0;
    return IsUnderGround() ? FBuildingSpace->UnderGround().InsideFilmRes() : FBuildingSpace->Floor().InsideFilmRes();
}

double TXJCustomThermalSpace::GetLengthIP() const
{
    const TXJGeometricSpace* gs = DrawnSpace();
    return gs ? gs->Surfaces().Length() * FeetPerMetre : 0;
}

double TXJCustomThermalSpace::GetMinOutsideAir() const
{
    if (!FBuildingSpace) return 0;
    double value = FBuildingSpace->MinOutsideAir();
    const TXJHvacCustomSystem* sys = FBuildingSpace->HvacSystem();
    if (!sys) return value;
    // With air make-up and recovery, unless the space is under-floor, the recovered outside air
    // per area is turned into a per-occupant value using the occupancy density. A system without
    // local outside air gives 0; otherwise the building space's own value stands.
    if (sys->HasAirMakeUpAndRecovery() && !FBuildingSpace->IsUnderFlow()) {
        // The outside air after recovery per occupant; a space without area has none.
        const double area = GetArea();
        value = area == 0 ? 0 : GetOutsideAirFlowRec() * FBuildingSpace->Occupancy().Density() / area;
    } else if (sys->VentilationSystem().OutsideAirSystem().NoLocalOutsideAir())
        value = 0;
    return value;
}

double TXJCustomThermalSpace::GetMinOutsideAirArea() const
{
    const double density = FBuildingSpace ? FBuildingSpace->Occupancy().Density() : 0;
    // The per-occupant minimum divided by the occupancy density; a density of 0 gives 0.
    return density == 0 ? 0 : GetMinOutsideAir() / density;
}

std::string TXJCustomThermalSpace::GetName() const
{
    // A drawn space goes by its geometric tag. A split space goes by its orientation name plus "
    // #" and its number; underground spaces have an empty suffix, so they show the name alone.
    if (const TXJGeometricSpace* gs = DrawnSpace()) return gs->GetTag();
    const std::string suf = GetSuf();
    return std::string(OrientationNames(FTypeOf)) + (suf.empty() ? std::string() : " #" + suf);
}

double TXJCustomThermalSpace::GetOutsideAirFlowRec() const
{
    return FBuildingSpace ? FBuildingSpace->OutsideAirFlowRec() * GetAreaRatio() : 0;
}

double TXJCustomThermalSpace::GetOutsideWindowsArea(TXJOrientation Orientation) const
{
    return FOutsideWindowsArea.at(Orientation);
}

double TXJCustomThermalSpace::GetOutsideWallsArea(TXJOrientation Orientation) const
{
    return GetWallHeight() * GetWallLengthDir(Orientation);
}

double TXJCustomThermalSpace::GetPerimeterResistance() const
{
    // Underground spaces use the underground construction's resistance. Other spaces divide area
    // by wall length times the floor's transfer factor, e.g. 1000 / (100 × 0.5) = 20. With no
    // walls or no factor, 1000 stands in; this also fills the wall-length cache.
    if (FBuildingSpace && IsUnderGround()) return FBuildingSpace->UnderGround().PerimeterResistance();
    const double length = WallLength();
    const double f = FBuildingSpace ? FBuildingSpace->Floor().PeekThermTransFac() : 0;
    if (length == 0 || f == 0) return 1000.0;
    return GetArea() / (length * f);
}

double TXJCustomThermalSpace::GetProcessPower() const
{
    if (!FBuildingSpace) return 0;
    // Cooking and process power of the whole building space, scaled by this space's area share.
    return (FBuildingSpace->CookingSpec().PowerBTUH() + FBuildingSpace->Process().PowerBTUH()) * GetAreaRatio();
}

std::string TXJCustomThermalSpace::GetProcessSource() const
{
    return std::string(FuelKeyword(XJBuildingCalculationType(FBuilding), FProcessEnergySource));
}

double TXJCustomThermalSpace::GetRoofArea() const
{
    // GetRoofArea and GetRoofDim call each other, but their branches exclude each other, so they
    // never loop. A geometric building space takes the area from its drawn space, or 0, and
    // derives the side from it. A non-geometric space squares the stored side, e.g. 20 gives 400.
    if (const TXJGeometricSpace* gs = DrawnSpace()) return gs->RoofArea() * SquareFeetPerM2;
    if (FBuildingSpace && !FBuildingSpace->IsNonGeometric()) return 0;
    const double side = GetRoofDim();
    return side * side;
}

double TXJCustomThermalSpace::GetRoofDim() const
{
    if (FBuildingSpace && !FBuildingSpace->IsNonGeometric()) return std::sqrt(std::max(0.0, GetRoofArea()));
    return FRoofDim;
}

// The base class has no simulation results; the total and ratio over a list read 0 unless a
// derived class overrides this.
double TXJCustomThermalSpace::GetSimulatedPeakLoad(TXJEnergyTransfertMode /*Mode*/) const { return 0; }

std::string TXJCustomThermalSpace::GetTag2() const { return ZoneSuffix(false); }

std::string TXJCustomThermalSpace::GetTagLoads() const
{
    const TXJGeometricSpace* gs = DrawnSpace();
    // When gs is null the test stops before reading FBuildingSpace. A non-null gs implies a
    // building space, because DrawnSpace returns null without one.
    if (!gs || FBuildingSpace->IsDummy()) return CalculationTagSpace() + ZoneSuffix(true);
    return gs->GetTag();
}

std::string TXJCustomThermalSpace::GetTagSystems() const
{
    const TXJGeometricSpace* gs = DrawnSpace();
    // The zone prefix followed by the drawn space's suffix, or else the split suffix with a dash.
    return CalculationTagZone() + (gs ? gs->GetSuffix() : ZoneSuffix(true));
}

double TXJCustomThermalSpace::GetThrottlingRange() const { return 0; }

double TXJCustomThermalSpace::GetUnderGroundArea() const
{
    if (const TXJGeometricSpace* gs = DrawnSpace()) return gs->UnderGroundArea() * SquareFeetPerM2;
    // Only a non-geometric building space uses the underground construction's area, and only when
    // the zone type has an underground part.
    if (!FBuildingSpace || !FBuildingSpace->IsNonGeometric()) return 0;
    return HaveUnderGround() ? FBuildingSpace->UnderGround().Area() : 0;
}

double TXJCustomThermalSpace::GetWallHeight() const
{
    return FBuildingSpace ? FBuildingSpace->OutsideWalls().Height() : 0;
}

double TXJCustomThermalSpace::GetWallLengthDir(TXJOrientation Orientation) const
{
    return FWallLengthDir.at(Orientation);
}

double TXJCustomThermalSpace::GetWidthIP() const
{
    const TXJGeometricSpace* gs = DrawnSpace();
    return gs ? gs->Surfaces().Width() * FeetPerMetre : 0;
}

// Underground spaces get no number in their names and tags.
std::string TXJCustomThermalSpace::GetSuf() const { return IsUnderGround() ? std::string() : std::to_string(RefNo()); }

TXJGeometricSpace* TXJCustomThermalSpace::GetGeometricSpace() const
{
    // Without a linked geometric space, the one at this space's position in the building's list is
    // taken. This relies on both lists being kept in the same order; a position outside the
    // geometric list gives none.
    if (FGeometricSpace) return FGeometricSpace;
    const TXJCustomBuildingGeometry* geometry = FBuilding ? FBuilding->Geometry() : nullptr;
    if (!geometry) return nullptr;
    const int i = GlobalIdex();
    const TXJGeometricSpaces& spaces = geometry->GeometricSpaces();
    return i >= 0 && i < spaces.Count() ? spaces.Items(i) : nullptr;
}

double TXJCustomThermalSpace::GetSoilFloorArea() const
{
    if (const TXJGeometricSpace* gs = DrawnSpace()) return gs->SoilFloorArea() * SquareFeetPerM2;
    if (FBuildingSpace && !FBuildingSpace->IsNonGeometric()) return 0;
    // Only a non-geometric space whose zone type has a soil floor takes the zone's floor area.
    return FThermalZone && HaveSoilFloor() ? FThermalZone->GetFloorArea() : 0;
}

void TXJCustomThermalSpace::ExecuteLoad()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addText("TZNAME", CleanEngineText(GetName()));
    // The load tag is computed once and written both as the space tag and the zone tag.
    const std::string tag = GetTagLoads();
    input.addText("TAG", tag);
    input.addText("TAG_ZN", tag);
    // The engine numbers zones from 1, so a position of 0 is written as 1.
    input.addValue("IDEX", GlobalIdex() + 1);
    input.addValue("AREA", GetArea());
    input.addValue("VOLUME", Volume());
    input.addValue("HEIGHT", GetHeight(), 4);
    input.addValue("PUIS_SR", GetProcessPower());
    input.addText("TYPE_SR", GetProcessSource());
    input.addValue("DENS_IN", Infiltration(), 3);
    input.addValue("INFF_IN", FBuildingSpace ? FBuildingSpace->OutsideWalls().InfiltrationFactor() : 0.0, 4);
    // Drawn spaces write an empty alternative name. Split spaces write "Zone", their alternative
    // name and the case number of the split that made them.
    const bool drawn = FBuildingSpace && !FBuildingSpace->IsNonGeometric() && GetGeometricSpace();
    input.addText("ALTNAME",
                  drawn ? std::string()
                        : "Zone " + CleanEngineText(AltName()) + ", cas #" + std::to_string(static_cast<int>(FCaseNo)));
    // The zone's fields follow the space's. The base zone writes none.
    if (FThermalZone) FThermalZone->ExecuteLoad();
}

void TXJCustomThermalSpace::ExecuteSystem()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addValue("plenum", IsPlenum());
    input.addText("TAG_ZN", GetTagSystems());
    input.addText("TAG_SP", GetTagLoads());
    input.addText("ZNAME", CleanEngineText(GetName()));
    input.addText("BZNAME", CleanEngineText(FBuildingSpace ? FBuildingSpace->Name() : std::string()));
    // Without a building space, the keyword at bstUndefined is written.
    input.addText("ZONE_TYPE",
                  std::string(BuildingSpaceKeywords[FBuildingSpace ? FBuildingSpace->TypeOf() : bstUndefined]));
    input.addValue("EVAC_CFM_Z", GetExhaustFlow());
    input.addValue("PUIS_CH_Z", BaseBoardRating(), 0);
    input.addValue("PC_OUV", FVavBoxRatio);
    input.addValue("PC_OUV_Z", FAreaVavBoxRatio);
    input.addValue("Q_CFM_AN_Z", GetMinOutsideAir());
    input.addValue("Q_CFM_AN_A", GetMinOutsideAirArea(), 6);
    input.addValue("BDE_MORTE_Z", GetThrottlingRange());
}

bool TXJCustomThermalSpace::IsInternal() const { return HaveNoWalls(); }

void TXJCustomThermalSpace::Vlist(TXJvarList& sl)
{
    auto num = [&sl](const std::string& key, double v) { sl.addFmt(key, v, 4, 15); };
    auto flag = [&sl](const std::string& key, bool v) { sl.addFmt(key, std::string(YesNoTexts(v ? 1 : 0))); };
    // The derived values fill the wall-length cache: a dump leaves it as it found it.
    const double keptWallLength = FWallLength;
    sl.AddNodeAndTitle(GetName());
    sl.SetGoSort(true);
    sl.addFmt("AltName", AltName());
    num("Area", GetArea());
    num("AreaIP", GetAreaIP());
    num("AreaRatio", GetAreaRatio());
    num("AreaVavBoxRatio", FAreaVavBoxRatio);
    num("BaseBoardRating", BaseBoardRating());
    sl.addFmt("CaseNo", static_cast<int>(FCaseNo));
    num("ExhaustFlow", GetExhaustFlow());
    num("FloorConductance", FloorConductance());
    num("FloorMaterialRes", GetfloorMaterialRes());
    flag("IsNonGeometric", IsNonGeometric());
    sl.addFmt("GlobalIdex", GlobalIdex());
    flag("HaveExhaustFlow", HaveExhaustFlow());
    flag("HaveInfiltration", HaveInfiltration());
    flag("HaveNoWalls", PeekWallLength() == 0);
    flag("HaveRoof", HaveRoof());
    flag("HaveSoilFloor", HaveSoilFloor());
    flag("HaveUnderGround", HaveUnderGround());
    flag("HaveWindows", HaveWindows());
    num("Height", GetHeight());
    sl.addFmt("Idex", Idex());
    num("Infiltration", Infiltration());
    num("InsideFilmRes", GetInsideFilmRes());
    flag("IsPlenum", IsPlenum());
    flag("IsInternal", IsInternal());
    flag("IsUnderGround", IsUnderGround());
    num("MinOutsideAir", GetMinOutsideAir());
    num("MinOutsideAirArea", GetMinOutsideAirArea());
    num("OutsideAirFlow", OutsideAirFlow());
    num("OutsideAirFlowRec", GetOutsideAirFlowRec());
    num("PerimeterResistance", GetPerimeterResistance());
    num("ProcessPower", GetProcessPower());
    sl.addFmt("ProcessSource", GetProcessSource());
    sl.addFmt("RefNo", static_cast<int>(RefNo()));
    num("RoofArea", GetRoofArea());
    num("RoofDim", GetRoofDim());
    num("SoilFloorArea", GetSoilFloorArea());
    sl.addFmt("SourceElecMeter", GetSourceElecMeter());
    sl.addFmt("SourceFuelMeter", GetSourceFuelMeter());
    sl.addFmt("Tag2", GetTag2());
    sl.addFmt("TagLoads", GetTagLoads());
    sl.addFmt("TagSystems", GetTagSystems());
    num("ThrottlingRange", GetThrottlingRange());
    sl.addFmt("TypeOfZone", std::string(ThermalSpaceTypeNames(TypeOfZone())));
    sl.addFmt("TypeZ", static_cast<int>(FTypeZ));
    num("VavBoxRatio", FVavBoxRatio);
    num("Volume", Volume());
    num("WallHeight", GetWallHeight());
    num("WallLength", PeekWallLength());
    sl.addFmt("TypeOf", std::string(OrientationNames(FTypeOf)));
    sl.addFmt("Suf", GetSuf());
    // Keys get the orientation code in brackets, e.g. "WallLengthDir[" + code + "]", one set for
    // each of the four walls.
    for (TXJOrientation o : Cardinals) {
        const std::string code = "[" + std::string(OrientationCodes[o]) + "]";
        num("WallLengthDir" + code, GetWallLengthDir(o));
        num("OutsideWallsArea" + code, GetOutsideWallsArea(o));
        num("OutsideWindowsArea" + code, GetOutsideWindowsArea(o));
        num("WindowToWallRatio" + code, GetWindowToWallRatio(o));
        flag("HaveOutsideWalls" + code, GetHaveOutsideWalls(o));
    }
    for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling}) {
        const std::string code = mode == etmHeating ? "[HEATING]" : "[COOLING]";
        num("SimulatedPeakLoad" + code, GetSimulatedPeakLoad(mode));
        num("SimulatedLoadRatio" + code, GetSimulatedLoadRatio(mode));
    }
    sl.SetGoSort(false);
    sl.addFmt("BuildingSpace", FBuildingSpace ? FBuildingSpace->Name() : std::string("nil"));
    sl.addFmt("ThermalZone", FThermalZone ? std::string(OrientationNames(FThermalZone->TypeOf())) : std::string("nil"));
    FWallLength = keptWallLength;
}

// ---------------------------------------------------------------------------------------------------------
// TXJThermalSpaces

TXJThermalSpaces::TXJThermalSpaces(TXJCustomBuilding* cBuilding) { FBuilding = cBuilding; }

// Lists held by a building space, a system or a zone do not own their items. Only the building's
// list keeps the default ownership.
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

void TXJThermalSpaces::ExecuteLoad()
{
    // Writes the load fields of every item in list order, so the spaces appear in the input file
    // in that same order.
    for (int i = 0; i < Count(); ++i) Items(i)->ExecuteLoad();
}

void TXJThermalSpaces::ExecuteSystem()
{
    for (int i = 0; i < Count(); ++i) Items(i)->ExecuteSystem();
}

TXJCustomThermalSpace* TXJThermalSpaces::FindSpaceFromTag(const std::string& Tag) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->GetTagLoads() == Tag || Items(i)->GetTagSystems() == Tag) return Items(i);
    return nullptr;
}

TXJCustomThermalSpace* TXJThermalSpaces::FindSpaceFromAltNAme(const std::string& cAltNAme) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->AltName() == cAltNAme) return Items(i);
    return nullptr;
}

double TXJThermalSpaces::GetTotalSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i) total += Items(i)->GetSimulatedPeakLoad(Mode);
    return total;
}

std::string TXJThermalSpaces::ListTags() const
{
    // For example, five tags A to E give " A B C D", then "\r\n" and 14 blanks, then " E ".
    std::string r = " ";
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) {
            if (i % 4 == 0) r += "\r\n" + std::string(14, ' ');
            r += " ";
        }
        r += Items(i)->GetTagLoads();
    }
    return r + " ";
}

void TXJThermalSpaces::SetBaseBoardHeating(double OverrideValue)
{
    for (int i = 0; i < Count(); ++i) {
        TXJCustomThermalSpace* ts = Items(i);
        // A negative override means the item's own heating peak is used, so −1 resets each rating
        // to its simulated load.
        ts->SetBaseBoardRating(OverrideValue >= 0 ? OverrideValue : ts->GetSimulatedPeakLoad(etmHeating));
    }
}

void TXJThermalSpaces::Vlist(TXJvarList& sl)
{
    VlistItems(sl);
    sl.DecLevel(1);
}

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

// One planned thermal space: Number becomes its RefNo, Kind chooses the area it takes when it is
// not the last part, and Code becomes its TypeZ.
struct TXJSplitSpace {
    std::int32_t Number;
    TXJSplitAreaKind Kind;
    std::int32_t Code;   // TypeZ: the zone type's ordinal less one
};

// Thresholds below which a floor, a roof or a difference of areas counts as none.
constexpr double SplitTolerance = 0.001;

constexpr std::array<TXJOrientation, 4> Directions{oNorth, oEast, oSouth, oWest};

}   // namespace

// The zone's own list refers to its spaces without owning them, because its constructor turns
// ownership off.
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
    // The zone's area over the building space's zone area; 0 without a space or with a zone area
    // of 0 or less.
    return zoneArea > 0 ? Farea / zoneArea : 0;
}

bool TXJCustomThermalZone::IsUnderGround() const { return FTypeOf == oHUG || FTypeOf == oUG; }

double TXJCustomThermalZone::WallLength() const
{
    double l = 0;
    for (TXJOrientation o : Directions) l += GetWallLengthDir(o);
    return l;
}

// The area not over the floor part; GetRst2 also removes the roof part. For example, area 1000,
// floor 300 and roof 300 give Rst1 = 700 and Rst2 = 400.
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
    // The building space creates the thermal space, and the zone only lists it. Without a building
    // space, or when it gives none, nothing is numbered or listed.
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
    // m is the smallest area a part may have. Any part or remainder below it is merged into a
    // single space.
    const double m = FBuildingSpace ? FBuildingSpace->THZ2MinArea() : 0;
    const bool hasFloor = f > SplitTolerance;
    const bool hasRoof = r > SplitTolerance;

    std::int32_t caseNo = 0;
    std::vector<TXJSplitSpace> parts;
    // A zone with no floor and no roof, or an underground zone lacking either, stays whole: code 4
    // for oUG, 5 for oHUG, 0 otherwise.
    if ((!hasFloor && !hasRoof) || (IsUnderGround() && !(hasFloor && hasRoof))) {
        caseNo = 0;
        parts = {{3, sakRest, FTypeOf == oUG ? 4 : FTypeOf == oHUG ? 5 : 0}};
    } else if (!hasRoof) {
        // A floor with no roof: one floor-typed space when the floor or a remainder is below m,
        // otherwise a floor space and the rest.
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

    // All spaces are created before any area is assigned, so their list order follows the parts. A
    // null space still uses up its share of area and lengths.
    std::vector<TXJCustomThermalSpace*> made;
    for (const TXJSplitSpace& p : parts) made.push_back(AddThermalSpace(p.Number));
    double restArea = a;
    TXJDirValues restLength = FwallLengthDir;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const TXJSplitSpace& p = parts[i];
        const bool last = i + 1 == parts.size();
        // Codes 2 and 3 have a roof; code 5 counts only as the last part, as in case 0 for oHUG.
        const bool roofed = p.Code == 2 || p.Code == 3 || (last && p.Code == 5);
        double area = restArea;
        TXJDirValues length = restLength;
        if (!last) {
            // A part that is not last takes the floor area, the roof area, or the area less the
            // roof. Its wall lengths are in proportion to its area; a is above 0 here because
            // disabled zones returned early. The last part takes whatever area and length remain,
            // so the totals are kept exactly.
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
        // For roofed parts, the roof side is the square root of the zone's whole roof area. A last
        // part gets one only when the roof is not empty.
        if (roofed && (!last || r > 0)) ts->SetRoofDim(std::sqrt(r));
    }
    // The one-storey split shares the roof between the floor part and the rest; a difference below zero
    // (a negative minimum area lets the floor exceed the zone) gives a roof side of 0.
    if (caseNo == 6) {
        // For case 6 in the example above, the floor part gets the side of 700 − 200 = 500 and the
        // rest gets the side of 200, so the rest is fully roofed.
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

void TXJThermalZones::AddSpaces()
{
    // The order of the thermal spaces in the building's list, so their global numbers: DOE-2.1E lists the
    // underground zone first.
    static constexpr std::array<int, 14> Doe21Order{12, 9, 5, 1, 2, 3, 4, 7, 13, 0, 6, 8, 10, 11};
    // Under DOE-2 the zones are visited in the table's order of positions; otherwise in positions
    // 0 to 13. Positions at or beyond Count are skipped.
    const bool doe21 = XJBuildingCalculationType(FBuildingSpace ? FBuildingSpace->Building() : nullptr) == ctDOE2;
    for (int n = 0; n < static_cast<int>(Doe21Order.size()); ++n) {
        const int i = doe21 ? Doe21Order.at(n) : n;
        // Spaces are added to the building's list as they are created, so this order decides their
        // global numbers and, through GetGeometricSpace, which geometric space each one pairs
        // with.
        if (i < Count() && Items(i)->Enabled()) Items(i)->CreateThermalSpaces();
    }
}

void TXJThermalZones::ExecuteWalls()
{
    // Zones are read by orientation position, so the list must reach the oHUG position before any
    // wall is written.
    if (!FBuildingSpace || Count() <= oHUG) return;
    const TXJCustomThermalZone* halfUnderGround = Items(oHUG);
    for (TXJOrientation o : Directions) {
        // A wall's construction is written when the zone of that orientation, or the
        // half-underground zone, has wall length on that side; each orientation is handled at most
        // once.
        if (Items(o)->WallLength() <= 0 && halfUnderGround->GetWallLengthDir(o) <= 0) continue;
        if (TXJOutsideWall* wall = FBuildingSpace->OutsideWalls().WallOfOrientation(o)) wall->ExecuteConst();
    }
}
