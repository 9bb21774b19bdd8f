/*
 * Adapts the generic thermal space to EnergyPlus. The base class keeps inch-pound values: the SI
 * getters convert them to m, m², m²·K/W and W, and the IP getters pass them through. Geometric
 * spaces read areas from their geometric space or from the building space's walls. Non-geometric
 * spaces read them from the base class's directional wall lengths and FRoofDim. ExecuteLoad writes
 * the zone, then one load section per process, then cooking and process equipment scaled by the
 * area ratio. ExecuteSystem writes pool, exhaust and system sections unless the space is a
 * return-air plenum, and peak loads are read back from the extractor's design zone loads after a
 * run.
 */
#include "TXJEPlusThermalSpace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomBuildingSurface.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusBuildingSpace.h"
#include "TXJEplusExtractor.h"
#include "TXJGeometricSpace.h"
#include "TXJProcessEquipment.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Eplus.Types.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEPlusThermalSpace
namespace {

// Returns null when the building is not an EnergyPlus building or has no EnergyPlus first
// extractor, so callers treat such a building as having no results.
TXJEplusExtractor* EplusExtractorOf(const TXJCustomBuilding* Building)
{
    const auto* eplus = dynamic_cast<const TXJEplusBuilding*>(Building);
    return eplus ? eplus->Ex1() : nullptr;
}

// By heating type: none, electric, fuel.
constexpr std::array<std::string_view, 3> CookingSourceNames = {"x", "ELEC", "GAS"};

// Copies the source code into a std::string so it can be concatenated with other tags and passed
// to addText.
std::string SourceTag(TXJHeatingSource Source) { return std::string(HeatingSourceCodes[Source]); }

}   // namespace

TXJEPlusThermalSpace::TXJEPlusThermalSpace() {}

// A space that is itself a plenum always counts. For an EnergyPlus building space, that space's
// own plenum test decides, even if its generic type or flag says otherwise. Any other building
// space counts by type bstPlenum or by its plenum flag.
bool TXJEPlusThermalSpace::InPlenum() const
{
    if (IsPlenum()) return true;
    const auto* bs = dynamic_cast<const TXJEplusBuildingSpace*>(FBuildingSpace);
    if (bs) return bs->IsEplusPlenum();
    return FBuildingSpace && (FBuildingSpace->TypeOf() == bstPlenum || FBuildingSpace->IsPlenum());
}

// The base area is in square feet; only this getter converts it, and GetAreaIP returns the same
// base value unconverted.
double TXJEPlusThermalSpace::GetArea() const { return TXJCustomThermalSpace::GetArea() * M2PerSquareFoot; }

double TXJEPlusThermalSpace::GetAreaIP() const { return TXJCustomThermalSpace::GetArea(); }

// Underground spaces only convert the base R to RSI. Otherwise the floor material gets what is
// left of the perimeter resistance once the inside film and the building space's 4-inch concrete
// and 12-inch soil layers are taken off. The films are summed in R and converted once, because
// GetPerimeterResistance is already RSI. If the films exceed the perimeter resistance, the result
// is held at 0.01.
double TXJEPlusThermalSpace::GetfloorMaterialRes() const
{
    if (IsUnderGround()) return TXJCustomThermalSpace::GetfloorMaterialRes() * RsiPerR;
    double films = GetInsideFilmRes();
    if (FBuildingSpace) films += FBuildingSpace->MatRes().Floor4inCon() + FBuildingSpace->MatRes().Soil12in();
    return std::max(0.01, GetPerimeterResistance() - films * RsiPerR);
}

double TXJEPlusThermalSpace::GetHeight() const { return TXJCustomThermalSpace::GetHeight() * MetresPerFoot; }

// Returns 0 when the space has no geometric space; GetWidthIP follows the same rule.
double TXJEPlusThermalSpace::GetLengthIP() const
{
    const TXJGeometricSpace* gs = GetGeometricSpace();
    return gs ? gs->Surfaces().Length() : 0;
}

double TXJEPlusThermalSpace::GetWidthIP() const
{
    const TXJGeometricSpace* gs = GetGeometricSpace();
    return gs ? gs->Surfaces().Width() : 0;
}

double TXJEPlusThermalSpace::GetOutsideWallsArea(TXJOrientation Orientation) const
{
    // From the inch-pound height and length: the SI getters would convert the area twice.
    if (IsNonGeometric() || !FBuildingSpace)
        return TXJCustomThermalSpace::GetWallHeight() * TXJCustomThermalSpace::GetWallLengthDir(Orientation) *
            M2PerSquareFoot;
    // A geometric space takes the area of the building space's wall facing this orientation,
    // converted to m², and 0 when no wall faces it.
    const TXJOutsideWall* wall = FBuildingSpace->OutsideWalls().WallOfOrientation(Orientation);
    return wall ? wall->Area() * M2PerSquareFoot : 0;
}

double TXJEPlusThermalSpace::GetOutsideWindowsArea(TXJOrientation Orientation) const
{
    if (IsNonGeometric() || !FBuildingSpace)
        return TXJCustomThermalSpace::GetOutsideWindowsArea(Orientation) * M2PerSquareFoot;
    // Multiplies the SI wall area by the building space's window-to-wall ratio, e.g. 20 m² at 0.3
    // gives 6 m².
    return GetOutsideWallsArea(Orientation) * FBuildingSpace->GetWindowToWallRatio(Orientation);
}

double TXJEPlusThermalSpace::GetPerimeterResistance() const
{
    // Underground spaces convert the base value from R to RSI. Otherwise the result is the area
    // divided by the F-factor times the exposed wall length: if f times the conversion factor is
    // 0.5 and the walls total 40, 100 m² gives 100 / 20 = 5.
    if (IsUnderGround()) return TXJCustomThermalSpace::GetPerimeterResistance() * RsiPerR;
    // The inch-pound wall length: the F-factor is per foot.
    double length = 0;
    // Only the four cardinal orientations count toward the exposed length.
    for (TXJOrientation o : {oNorth, oEast, oSouth, oWest}) length += TXJCustomThermalSpace::GetWallLengthDir(o);
    const double f = FBuildingSpace ? FBuildingSpace->Floor().PeekThermTransFac() : 0;
    // A space with no outside wall length or no F-factor gets NoPerimeterRsi, which also keeps the
    // division from seeing a zero.
    if (length == 0 || f == 0) return NoPerimeterRsi;
    return GetArea() / (f * WPerMKPerBtuhFtF * length);
}

// The inherited roof area and side call each other through the SI getters: read in inch-pound here.
double TXJEPlusThermalSpace::RoofAreaIP() const
{
    // When DrawnSpace returns one, its roof area is taken in m² and converted to ft². A geometric
    // building space that is not drawn has no roof. Otherwise the roof is a square of side
    // FRoofDim, e.g. 30 ft gives 900 ft².
    if (const TXJGeometricSpace* gs = DrawnSpace()) return gs->RoofArea() * SquareFeetPerM2;
    if (FBuildingSpace && !FBuildingSpace->IsNonGeometric()) return 0;
    return FRoofDim * FRoofDim;
}

double TXJEPlusThermalSpace::GetRoofArea() const { return RoofAreaIP() * M2PerSquareFoot; }

double TXJEPlusThermalSpace::GetRoofDim() const
{
    // Geometric building spaces report the side of a square with the roof's area, with a negative
    // area clamped before the root: 900 ft² gives 30 ft, about 9.14 m.
    if (FBuildingSpace && !FBuildingSpace->IsNonGeometric())
        return std::sqrt(std::max(0.0, RoofAreaIP())) * MetresPerFoot;
    return FRoofDim * MetresPerFoot;
}

double TXJEPlusThermalSpace::GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const
{
    // Uses the building space's building when there is one, otherwise the space's own building.
    const TXJCustomBuilding* building = FBuildingSpace ? FBuildingSpace->Building() : FBuilding;
    const TXJEplusExtractor* ex = EplusExtractorOf(building);
    const TXJEplusExEioReport* eio = ex ? ex->Eio() : nullptr;
    if (!eio) return 0;
    // The .eio zone row is the space's own index for non-geometric spaces, and the building
    // space's 1-based RefNo minus one otherwise. A row outside the .eio zone names gives 0, as
    // does a missing extractor or .eio; the design load in W is converted to BTU/h.
    const int zone = IsNonGeometric() ? Idex() : (FBuildingSpace ? FBuildingSpace->RefNo() - 1 : -1);
    if (zone < 0 || zone >= eio->slZoneNames.Count()) return 0;
    return eio->GetDesignZoneLoad(zone, Mode) * BtuhPerW;
}

std::string TXJEPlusThermalSpace::GetTag2() const
{
    // Non-geometric spaces are tagged by the orientation code of FTypeOf plus their suffix;
    // geometric ones by their section number, or empty without a geometric space.
    if (IsNonGeometric()) return std::string(OrientationCodes[FTypeOf]) + GetSuf();
    const TXJGeometricSpace* gs = GetGeometricSpace();
    return gs ? std::to_string(gs->SectionNo()) : std::string();
}

std::string TXJEPlusThermalSpace::GetTagSystems() const
{
    const bool bis = FBuildingSpace && FBuildingSpace->TypeOf() == bstBis;
    // Building spaces of type bstBis get "-BIS" after the loads tag, so their system tag differs
    // from their load tag.
    return GetTagLoads() + (bis ? "-BIS" : "");
}

double TXJEPlusThermalSpace::GetUnderGroundArea() const
{
    return TXJCustomThermalSpace::GetUnderGroundArea() * M2PerSquareFoot;
}

double TXJEPlusThermalSpace::GetWallHeight() const
{
    // A geometric space uses its full SI height as wall height.
    if (IsNonGeometric()) return TXJCustomThermalSpace::GetWallHeight() * MetresPerFoot;
    return GetHeight();
}

double TXJEPlusThermalSpace::GetWallLengthDir(TXJOrientation Orientation) const
{
    return TXJCustomThermalSpace::GetWallLengthDir(Orientation) * MetresPerFoot;
}

double TXJEPlusThermalSpace::GetSoilFloorArea() const
{
    // Geometric spaces return their geometric space's soil floor area as it stands. Non-geometric
    // ones return the thermal zone's floor area in m², but only when the zone exists and the space
    // has a soil floor.
    if (!IsNonGeometric()) {
        const TXJGeometricSpace* gs = GetGeometricSpace();
        return gs ? gs->SoilFloorArea() : 0;
    }
    return FThermalZone && HaveSoilFloor() ? FThermalZone->GetFloorArea() * M2PerSquareFoot : 0;
}

void TXJEPlusThermalSpace::ExecuteLoad()
{
    // Order of writing: base load sections, then the geometric space, or a bare ZONE section
    // without one, then the process loads, then cooking and process equipment. Without a building
    // space only the zone is written.
    TXJCustomThermalSpace::ExecuteLoad();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    if (TXJGeometricSpace* gs = GetGeometricSpace())
        gs->Execute();
    else
        input.AddSection("ZONE");
    if (!FBuildingSpace) return;
    const bool plenum = InPlenum();
    // Internal spaces skip infiltration, and plenums skip the other three processes. A plenum that
    // is not internal therefore writes only infiltration, with its SY_ field set to SY-ON.
    for (TXJProcessID id : {pidLighting, pidOutlets, pidOccupancy, pidInfiltration}) {
        const bool infiltration = id == pidInfiltration;
        if (infiltration ? IsInternal() : plenum) continue;
        const std::string tag(ProcessIDCodes[id]);
        input.addText("TAG0", tag);
        if (id == pidOccupancy) {
            const TXJProcessEquipment& occupancy = FBuildingSpace->Occupancy();
            // Occupancy also writes the sensible heat fraction of its heat gain and the activity
            // schedule name built from the process tag.
            input.addValue(occupancy.HeatGain().GetTag() + "SHF_" + tag, occupancy.HeatGain().SensibleHeatFraction());
            input.addValue("SY_ACT_" + tag, "SY-ACT-" + tag);
        }
        if (infiltration && plenum) input.addText("SY_" + tag, "SY-ON");
        // Under ground the infiltration keeps its fields but writes no object.
        if (infiltration && IsUnderGround()) continue;
        input.AddSection("LOAD." + tag);
    }
    // Plenums stop here, so cooking and process equipment are written only for non-plenum spaces.
    if (plenum) return;
    // Both equipment writers multiply their power by this area ratio.
    const double ratio = GetAreaRatio();
    ExecuteCooking(ratio);
    ExecuteProcess(ratio);
}

void TXJEPlusThermalSpace::ExecuteCooking(double Ratio)
{
    // Writes one cooking load section for each appliance index 0 to 2 that has positive power.
    // Every field is rewritten before each section is added. Only index 2 gets an IDS of "|" plus
    // its source; the others get an empty IDS. The power is written with 2 decimals after scaling
    // by Ratio.
    TXJCookingSpec& cooking = FBuildingSpace->CookingSpec();
    if (!cooking.Enabled()) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const std::string process(ProcessIDCodes[pidCooking]);
    const std::string t = cooking.GetTag();
    for (int i = 0; i < 3; ++i) {
        const double power = cooking.GetPowerW(i);
        if (power <= 0) continue;
        const TXJHeatingType type = TXJCookingSpec::GetHeatingTypeSource(i);
        const std::string source = SourceTag(TXJCookingSpec::GetHeatingSource(i));
        input.addText("TAG0", process);
        input.addText("TYPE" + t, std::string(HeatingTypeFuelNames[type]));
        // The SRC keyword is picked by heating type from the local none/electric/fuel table, so
        // the type must index within its three entries.
        input.addText("SRC" + t, std::string(CookingSourceNames[type]));
        input.addText("TAG" + t, source);
        input.addText("IDS" + t, i == 2 ? "|" + source : std::string());
        input.addValue("PUIS" + t, power * Ratio, 2);
        input.AddSectionTrim("LOAD." + process);
    }
}

void TXJEPlusThermalSpace::ExecuteProcess(double Ratio)
{
    // Writes one load section named by the equipment's own TAG0. Propane and mazout oil add ":"
    // plus their fuel name in IDS. An hsProcess source uses ";" as separator, any other ",". The
    // power is nominal power × 1000 × Ratio, e.g. 5 × 1000 × 0.5 = 2500.
    TXJProcessEquipment& process = FBuildingSpace->Process();
    if (!process.Enabled()) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const std::string t = process.GetTag();
    const TXJHeatingSource s = process.EnergySource();
    input.addText("TAG0", process.GetTag0());
    input.addText("TYPE" + t, std::string(EplusHeatingCoilNames[s]));
    input.addText("TAG" + t, SourceTag(s));
    input.addText("IDS" + t,
                  s == hsPropane || s == hsMazoutOil ? ":" + std::string(EplusEquipmentFuelNames[s]) : std::string());
    input.addText("ESEP", s == hsProcess ? ";" : ",");
    input.addValue("PUIS" + t, Ratio * process.NominalPower() * 1000, 2);
    input.AddSection("LOAD." + process.GetTag0());
}

void TXJEPlusThermalSpace::ExecuteSystem()
{
    // A return-air plenum of an EnergyPlus building space returns before the base class, so it
    // writes no system sections at all.
    const auto* bs = dynamic_cast<const TXJEplusBuildingSpace*>(FBuildingSpace);
    if (bs && bs->IsReturnAirPlenum()) return;
    TXJCustomThermalSpace::ExecuteSystem();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const TXJHvacCustomSystem* sys = FBuildingSpace ? FBuildingSpace->HvacSystem() : nullptr;
    const TXJCustomBuilding* building = FBuildingSpace ? FBuildingSpace->Building() : FBuilding;
    // A pool section is written only when the serving system has a pool and the building has a
    // pool for that system.
    if (sys && sys->HasPool() && building)
        if (const TXJPool* pool = building->Pools().PoolOfSystem(sys)) {
            input.addText("TAG0", pool->GetTag());
            input.AddSection(pool->GetTag() + ".0");
        }
    if (HaveExhaustFlow()) {
        input.addText("TAG0", "EVAC");
        input.AddSection("EVAC.0");
    }
    // A space that no system serves has no system section to write.
    if (sys) input.AddSectionTrim("Z" + sys->GetNameSection());
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusThermalZone

TXJEplusThermalZone::TXJEplusThermalZone(TXJCustomBuildingSpace* cBuildingSpace, TXJOrientation cTypeOf)
    : TXJCustomThermalZone(cBuildingSpace, cTypeOf)
{}
