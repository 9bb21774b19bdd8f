/*
 * Carries a building through EnergyPlus. Its spaces, zones, systems and plant write template
 * sections into the input, and the calculation runs the engine's expansion and then its
 * simulation. ExecuteBuilding sets rules, geometry and the plant's dummy chiller and tower, may
 * run a sizing pass whose results feed the rules, and then runs the final pass. Between expansion
 * and simulation, RunCalculation lets each enabled system, then the geothermal heat pumps, then
 * the plant patch the shared expand file, whose current block and template values carry from call
 * to call. The file is saved once. The extractor's readers then give every simulated result.
 */
#include "XJ.EE.Sim.Eplus.Basics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "Plat.Clock.h"
#include "Plat.DateTime.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBillingDates.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomRule.h"
#include "TXJCustomThermalSpace.h"
#include "TXJDesignDays.h"
#include "TXJEplusExpandFile.h"
#include "TXJHourlyReports.h"
#include "TXJInputFile.h"
#include "TXJProcessEquipment.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HeatPumps.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.Views.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.UnitConversion.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEplusBuildingSpace

namespace {

// The first extractor of an EnergyPlus building. It is null for a null building or any other kind,
// so callers read 0.
TXJEplusExtractor* EplusExtractorOf(const TXJCustomBuilding* Building)
{
    const auto* eplus = dynamic_cast<const TXJEplusBuilding*>(Building);
    return eplus ? eplus->Ex1() : nullptr;
}

// By heating type: none, electric, fuel.
constexpr std::array<std::string_view, 3> CookingSourceNames = {"x", "ELEC", "GAS"};

// The source's code from HeatingSourceCodes, used as the suffix of cooking and process tags.
std::string SourceTag(TXJHeatingSource Source) { return std::string(HeatingSourceCodes[Source]); }

}   // namespace

// The list is tied to no geometry: the building may replace its geometry while the space lives.
TXJEplusBuildingSpace::TXJEplusBuildingSpace(TXJCustomBuilding* cBuilding)
    : TXJCustomBuildingSpace(cBuilding), FGeometricSpaces(XJCreate<TXJGeometricSpaces>(nullptr))
{
    // The list only refers to the boxes. The geometry makes them and this list gets them by
    // AddRef, so clearing it frees none.
    FGeometricSpaces->SetOwnsObjects(false);
}

TXJEplusBuildingSpace::~TXJEplusBuildingSpace()
{
    // A box geometry still bound to this space is unbound, so that a later layout never reaches a
    // destroyed space.
    auto* box = dynamic_cast<TXJKalBuildingGeometry*>(FBuilding ? FBuilding->Geometry() : nullptr);
    if (box && box->BuildingSpace() == this) box->SetBuildingSpace(nullptr);
}

// A plenum by its type, or by the inherited test.
bool TXJEplusBuildingSpace::IsEplusPlenum() const { return FTypeOf == bstPlenum || IsPlenum(); }

// A plenum on a system with return air. Such a space writes neither its system section nor its
// thermal spaces' systems.
bool TXJEplusBuildingSpace::IsReturnAirPlenum() const
{
    return IsEplusPlenum() && FHvacSystem && FHvacSystem->HasReturnAir();
}

void TXJEplusBuildingSpace::Vlist(TXJvarList& sl)
{
    TXJCustomBuildingSpace::Vlist(sl);
    // The box list goes under a node of its own, which DecLevel(1) closes.
    sl.AddNodeAndTitle("TXJEplusBuildingSpace");
    FGeometricSpaces->Vlist(sl);
    sl.DecLevel(1);
}

void TXJEplusBuildingSpace::Execute()
{
    TXJCustomBuildingSpace::Execute();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addList();
    // Plenums write no activity schedule.
    if (!IsEplusPlenum()) {
        input.addValue("SCHNAME", "SY-ACT-" + Foccupancy->GetTag0());
        // The occupancy's total heat gain is in Btu/h; dividing by BtuhPerW writes it in watts.
        input.addValue("SCHVAL", Foccupancy->HeatGain().Total() / BtuhPerW);
        input.AddSection("SCH.COMP");
    }
    // The thermal spaces' loads follow, each writing its own sections.
    FThermalSpaces->ExecuteLoad();
}

void TXJEplusBuildingSpace::AddThermalSpaces()
{
    // The base makes the thermal spaces first, because the box layout reads them.
    TXJCustomBuildingSpace::AddThermalSpaces();
    auto* box = dynamic_cast<TXJKalBuildingGeometry*>(FBuilding ? FBuilding->Geometry() : nullptr);
    // Only a non-geometric space on a box geometry is laid out here. Drawn spaces keep the
    // geometry they have.
    if (!box || !IsNonGeometric()) return;
    box->SetBuildingSpace(this);
    box->Execute();
}

// Sums the hours not met that the system summary gives for each thermal space's system tag. The
// result is 0 before the summary is read.
double TXJEplusBuildingSpace::GetUnderSizingHours(TXJEnergyTransfertMode Mode) const
{
    const TXJEplusExtractor* ex = EplusExtractorOf(FBuilding);
    const TXJEplusSysSumReport* report = ex ? ex->SysSum() : nullptr;
    if (!report) return 0;
    double hours = 0;
    for (int i = 0; i < FThermalSpaces->Count(); ++i)
        hours += report->GetHoursNotMet(Mode, FThermalSpaces->Items(i)->GetTagSystems());
    return hours;
}

// The span along x (Axis 0) or along y (any other value) over the boxes that have surfaces; no
// such box gives 0. Example: boxes spanning y 0 to 10 and 15 to 27 give 27, the gap included.
double TXJEplusBuildingSpace::BoxesExtent(int Axis) const
{
    bool any = false;
    double low = 0, high = 0;
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        const TXJBuildingSurfaces& s = FGeometricSpaces->Items(i)->Surfaces();
        if (s.Count() == 0) continue;
        const double a = Axis == 0 ? s.VminAbs.x : s.VminAbs.y;
        const double b = Axis == 0 ? s.VmaxAbs.x : s.VmaxAbs.y;
        low = any ? std::min(low, a) : a;
        high = any ? std::max(high, b) : b;
        any = true;
    }
    return high - low;
}

double TXJEplusBuildingSpace::GetLength() const
{
    // A non-geometric space measures its column of boxes, which stack along y.
    return IsNonGeometric() ? BoxesExtent(0) : TXJCustomBuildingSpace::GetLength();
}

double TXJEplusBuildingSpace::GetWidth() const
{
    return IsNonGeometric() ? BoxesExtent(1) : TXJCustomBuildingSpace::GetWidth();
}

void TXJEplusBuildingSpace::ExecuteSystem2()
{
    TXJCustomBuildingSpace::ExecuteSystem2();
    // Return-air plenums and the "-BIS" copies of spaces write no TH section.
    if (IsReturnAirPlenum() || FTypeOf == bstBis) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addValue("TAG_TH", "TH-ZONE");
    input.AddSection("SYS.TH");
}

void TXJEplusBuildingSpace::ExecuteMat()
{
    TXJCustomBuildingSpace::ExecuteMat();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const std::string layer = FBuilding ? FBuilding->TagLayer() : std::string();
    // A window of a named glass type takes the library's construction; the others their own layer.
    for (int i = 0; i < FOutsideWindows->Count(); ++i) {
        TXJOutsideWindow* w = FOutsideWindows->Items(i);
        // Disabled windows and those of a named glass type are skipped, so only undefined glass
        // gets a layer of its own.
        if (!w->Enabled() || w->GlassType() != gtUndefined) continue;
        w->ExecuteMat(false, false);
        const std::string second = w->SurfaceTag2();
        // The layer is named after the building's layer tag, the window's second surface tag and
        // its own tag; it takes the window's material name.
        input.addValue("LAY_1", layer + "-" + second + "-" + w->GetTag());
        input.addValue("LAY_1_MAT", w->SurfaceTag() + "-" + w->GetTag());
        // The section follows the second surface tag, one section kind per tag.
        input.AddSection("LAY1" + second);
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJEPlusThermalSpace

TXJEPlusThermalSpace::TXJEPlusThermalSpace() {}

// Checks its own plenum flag first. Then it takes the EnergyPlus building space's test, or else
// the generic type or flag of another kind of space. Without a building space the answer is false.
bool TXJEPlusThermalSpace::InPlenum() const
{
    if (IsPlenum()) return true;
    const auto* bs = dynamic_cast<const TXJEplusBuildingSpace*>(FBuildingSpace);
    if (bs) return bs->IsEplusPlenum();
    return FBuildingSpace && (FBuildingSpace->TypeOf() == bstPlenum || FBuildingSpace->IsPlenum());
}

// The inherited area is in ft²; GetAreaIP keeps the inch-pound value.
double TXJEPlusThermalSpace::GetArea() const { return TXJCustomThermalSpace::GetArea() * M2PerSquareFoot; }

double TXJEPlusThermalSpace::GetAreaIP() const { return TXJCustomThermalSpace::GetArea(); }

double TXJEPlusThermalSpace::GetfloorMaterialRes() const
{
    // Under ground, the inherited resistance is only converted to RSI.
    if (IsUnderGround()) return TXJCustomThermalSpace::GetfloorMaterialRes() * RsiPerR;
    double films = GetInsideFilmRes();
    if (FBuildingSpace) films += FBuildingSpace->MatRes().Floor4inCon() + FBuildingSpace->MatRes().Soil12in();
    // The perimeter RSI less the inside film, four-inch concrete and twelve-inch soil resistances,
    // converted from R. The 0.01 floor keeps the material positive: a perimeter of 0.5 against
    // films of 0.6 RSI gives 0.01.
    return std::max(0.01, GetPerimeterResistance() - films * RsiPerR);
}

double TXJEPlusThermalSpace::GetHeight() const { return TXJCustomThermalSpace::GetHeight() * MetresPerFoot; }

double TXJEPlusThermalSpace::GetLengthIP() const
{
    // The box's surface length; 0 without a box.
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
    // A drawn space takes the area of its building space's wall of that orientation, converted to
    // m². The area is 0 without such a wall.
    const TXJOutsideWall* wall = FBuildingSpace->OutsideWalls().WallOfOrientation(Orientation);
    return wall ? wall->Area() * M2PerSquareFoot : 0;
}

double TXJEPlusThermalSpace::GetOutsideWindowsArea(TXJOrientation Orientation) const
{
    if (IsNonGeometric() || !FBuildingSpace)
        return TXJCustomThermalSpace::GetOutsideWindowsArea(Orientation) * M2PerSquareFoot;
    // The wall area is already in m² and per orientation, as is the ratio.
    return GetOutsideWallsArea(Orientation) * FBuildingSpace->GetWindowToWallRatio(Orientation);
}

double TXJEPlusThermalSpace::GetPerimeterResistance() const
{
    if (IsUnderGround()) return TXJCustomThermalSpace::GetPerimeterResistance() * RsiPerR;
    // The inch-pound wall length: the F-factor is per foot.
    double length = 0;
    for (TXJOrientation o : {oNorth, oEast, oSouth, oWest}) length += TXJCustomThermalSpace::GetWallLengthDir(o);
    // The F-factor of the building space's floor. It is 0 without a building space, which gives
    // NoPerimeterRsi rather than a division by zero.
    const double f = FBuildingSpace ? FBuildingSpace->Floor().PeekThermTransFac() : 0;
    if (length == 0 || f == 0) return NoPerimeterRsi;
    // RSI is the area over the F-factor, converted by WPerMKPerBtuhFtF, times the perimeter. A
    // longer perimeter or a larger F-factor gives less resistance.
    return GetArea() / (f * WPerMKPerBtuhFtF * length);
}

// The inherited roof area and side call each other through the SI getters: read in inch-pound here.
double TXJEPlusThermalSpace::RoofAreaIP() const
{
    // A box's roof is in m² and is brought back to ft². A drawn building space without a box has
    // no roof here; otherwise the roof is a square of side FRoofDim.
    if (const TXJGeometricSpace* gs = DrawnSpace()) return gs->RoofArea() * SquareFeetPerM2;
    if (FBuildingSpace && !FBuildingSpace->IsNonGeometric()) return 0;
    return FRoofDim * FRoofDim;
}

double TXJEPlusThermalSpace::GetRoofArea() const { return RoofAreaIP() * M2PerSquareFoot; }

double TXJEPlusThermalSpace::GetRoofDim() const
{
    // A drawn space's side is that of a square of its roof area: 400 ft² gives 20 ft, then metres.
    if (FBuildingSpace && !FBuildingSpace->IsNonGeometric())
        return std::sqrt(std::max(0.0, RoofAreaIP())) * MetresPerFoot;
    return FRoofDim * MetresPerFoot;
}

double TXJEPlusThermalSpace::GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const
{
    const TXJCustomBuilding* building = FBuildingSpace ? FBuildingSpace->Building() : FBuilding;
    const TXJEplusExtractor* ex = EplusExtractorOf(building);
    const TXJEplusExEioReport* eio = ex ? ex->Eio() : nullptr;
    if (!eio) return 0;
    // A non-geometric space uses its own index as the zone row, and a drawn one its building
    // space's RefNo less one. A row outside the sizing file's zone names gives 0.
    const int zone = IsNonGeometric() ? Idex() : (FBuildingSpace ? FBuildingSpace->RefNo() - 1 : -1);
    if (zone < 0 || zone >= eio->slZoneNames.Count()) return 0;
    // The sizing file's design load is in watts; BtuhPerW turns it into Btu/h.
    return eio->GetDesignZoneLoad(zone, Mode) * BtuhPerW;
}

std::string TXJEPlusThermalSpace::GetTag2() const
{
    // A non-geometric space is named by its orientation code and suffix. A drawn one is named by
    // its box's section number, and is empty without a box.
    if (IsNonGeometric()) return std::string(OrientationCodes[FTypeOf]) + GetSuf();
    const TXJGeometricSpace* gs = GetGeometricSpace();
    return gs ? std::to_string(gs->SectionNo()) : std::string();
}

std::string TXJEPlusThermalSpace::GetTagSystems() const
{
    // "-BIS" marks the copy of a space that a system fed by multizone make-up air writes under its
    // own name (see TXJEplusHvacSystem::Execute). PatchPtacOnMakeUpAir cuts it off to find the
    // original zone.
    const bool bis = FBuildingSpace && FBuildingSpace->TypeOf() == bstBis;
    return GetTagLoads() + (bis ? "-BIS" : "");
}

double TXJEPlusThermalSpace::GetUnderGroundArea() const
{
    return TXJCustomThermalSpace::GetUnderGroundArea() * M2PerSquareFoot;
}

double TXJEPlusThermalSpace::GetWallHeight() const
{
    // A non-geometric space converts the inherited height; a drawn one takes the space height,
    // already in metres.
    if (IsNonGeometric()) return TXJCustomThermalSpace::GetWallHeight() * MetresPerFoot;
    return GetHeight();
}

double TXJEPlusThermalSpace::GetWallLengthDir(TXJOrientation Orientation) const
{
    // Always the inherited length in metres. GetOutsideWallsArea and GetPerimeterResistance read
    // the inch-pound length directly.
    return TXJCustomThermalSpace::GetWallLengthDir(Orientation) * MetresPerFoot;
}

double TXJEPlusThermalSpace::GetSoilFloorArea() const
{
    // A drawn space takes its box's soil floor. A non-geometric one takes its zone's floor area in
    // m², or 0 without a zone or soil floor.
    if (!IsNonGeometric()) {
        const TXJGeometricSpace* gs = GetGeometricSpace();
        return gs ? gs->SoilFloorArea() : 0;
    }
    return FThermalZone && HaveSoilFloor() ? FThermalZone->GetFloorArea() * M2PerSquareFoot : 0;
}

void TXJEPlusThermalSpace::ExecuteLoad()
{
    TXJCustomThermalSpace::ExecuteLoad();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    // A box writes its own zone; a space without one writes the plain ZONE section.
    if (TXJGeometricSpace* gs = GetGeometricSpace())
        gs->Execute();
    else
        input.AddSection("ZONE");
    // Without a building space no load is written.
    if (!FBuildingSpace) return;
    const bool plenum = InPlenum();
    for (TXJProcessID id : {pidLighting, pidOutlets, pidOccupancy, pidInfiltration}) {
        const bool infiltration = id == pidInfiltration;
        // Infiltration is skipped for internal spaces, and the three other loads are skipped in
        // plenums.
        if (infiltration ? IsInternal() : plenum) continue;
        const std::string tag(ProcessIDCodes[id]);
        input.addText("TAG0", tag);
        if (id == pidOccupancy) {
            const TXJProcessEquipment& occupancy = FBuildingSpace->Occupancy();
            // The occupancy's sensible heat fraction goes into a field named after its heat gain
            // tag. The activity schedule goes into a field named after the process code.
            input.addValue(occupancy.HeatGain().GetTag() + "SHF_" + tag, occupancy.HeatGain().SensibleHeatFraction());
            input.addValue("SY_ACT_" + tag, "SY-ACT-" + tag);
        }
        // A plenum's infiltration runs on the SY-ON schedule.
        if (infiltration && plenum) input.addText("SY_" + tag, "SY-ON");
        // Under ground the infiltration keeps its fields but writes no object.
        if (infiltration && IsUnderGround()) continue;
        input.AddSection("LOAD." + tag);
    }
    // Plenums get no cooking or process loads. The others take them scaled by their share of the
    // area.
    if (plenum) return;
    const double ratio = GetAreaRatio();
    ExecuteCooking(ratio);
    ExecuteProcess(ratio);
}

void TXJEPlusThermalSpace::ExecuteCooking(double Ratio)
{
    TXJCookingSpec& cooking = FBuildingSpace->CookingSpec();
    // Disabled cooking writes nothing. Each of the three appliances writes its section only when
    // its power is positive.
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
        input.addText("SRC" + t, std::string(CookingSourceNames[type]));
        input.addText("TAG" + t, source);
        // Only the third appliance adds its source after a "|".
        input.addText("IDS" + t, i == 2 ? "|" + source : std::string());
        // The appliance's power in watts times the space's share of the area, with two decimals.
        input.addValue("PUIS" + t, power * Ratio, 2);
        input.AddSectionTrim("LOAD." + process);
    }
}

void TXJEPlusThermalSpace::ExecuteProcess(double Ratio)
{
    TXJProcessEquipment& process = FBuildingSpace->Process();
    if (!process.Enabled()) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const std::string t = process.GetTag();
    const TXJHeatingSource s = process.EnergySource();
    input.addText("TAG0", process.GetTag0());
    // The coil class name and the source tag both follow the process's energy source.
    input.addText("TYPE" + t, std::string(EplusHeatingCoilNames[s]));
    input.addText("TAG" + t, SourceTag(s));
    // Only propane and oil add their fuel name after a ":".
    input.addText("IDS" + t,
                  s == hsPropane || s == hsMazoutOil ? ":" + std::string(EplusEquipmentFuelNames[s]) : std::string());
    // A purely process source ends the object one field earlier, with ";".
    input.addText("ESEP", s == hsProcess ? ";" : ",");
    // NominalPower times 1000, scaled by the area ratio, with two decimals.
    input.addValue("PUIS" + t, Ratio * process.NominalPower() * 1000, 2);
    input.AddSection("LOAD." + process.GetTag0());
}

void TXJEPlusThermalSpace::ExecuteSystem()
{
    const auto* bs = dynamic_cast<const TXJEplusBuildingSpace*>(FBuildingSpace);
    // A return-air plenum's thermal space writes no system sections at all.
    if (bs && bs->IsReturnAirPlenum()) return;
    TXJCustomThermalSpace::ExecuteSystem();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const TXJHvacCustomSystem* sys = FBuildingSpace ? FBuildingSpace->HvacSystem() : nullptr;
    const TXJCustomBuilding* building = FBuildingSpace ? FBuildingSpace->Building() : FBuilding;
    // The pool section is written only when the space's system serves a pool of the building, and
    // is named after the pool's tag.
    if (sys && sys->HasPool() && building)
        if (const TXJPool* pool = building->Pools().PoolOfSystem(sys)) {
            input.addText("TAG0", pool->GetTag());
            input.AddSection(pool->GetTag() + ".0");
        }
    // A space with an exhaust flow adds the EVAC section.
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

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacSystem

namespace {

// The cooling coil codes of EplusCoolingCoilNames.
enum : std::uint8_t { eccNone, eccSingleSpeedDX, eccChilledWater, eccTwoSpeedDX, eccEmpty };

// Written instead of a number where the engine sizes the value itself.
constexpr const char* HvacAutosize = "autosize";

// The smallest value of a schedule that holds none.
constexpr double ScheduleWithoutValue = 999999999.0;

// The heating coil classes of a built-up system, in the order they are looked for, and the item of each
// that holds its capacity.
struct THvacHeatingCoil {
    // The class looked for under the system's heating coil name.
    const char* Class;
    // The item of the capacity in that object: 9 for a water coil, 3 for the electric and gas
    // ones.
    int CapacityItem;
};
// PatchHeatingCoilCapacity stops at the first class present, in this order.
constexpr std::array<THvacHeatingCoil, 3> HvacHeatingCoils = {
    {{"Coil:Heating:Water", 9}, {"Coil:Heating:Electric", 3}, {"Coil:Heating:Gas", 3}}};

// The single-zone set-point managers: name after the system's tag, and class.
constexpr std::array<std::pair<const char*, const char*>, 3> HvacSingleZoneManagers = {{
    {" Supply Air Temp Manager", "SetpointManager:SingleZone:Reheat"},
    {" Heating Supply Air Temp Manager", "SetpointManager:SingleZone:Heating"},
    {" Cooling Supply Air Temp Manager", "SetpointManager:SingleZone:Cooling"},
}};

// Restores a system's make-up air link when the scope ends, whatever happens in it.
class THvacMakeUpLinkRestore {
public:
    // Keeps the link to set back. The system is held by reference, so it must outlive this object.
    THvacMakeUpLinkRestore(TXJHvacCustomSystem& cSystem, TXJHvacCustomSystem* cLink) : FSystem(cSystem), FLink(cLink) {}
    // Not copyable, so the link is set back exactly once.
    THvacMakeUpLinkRestore(const THvacMakeUpLinkRestore&) = delete;
    THvacMakeUpLinkRestore& operator=(const THvacMakeUpLinkRestore&) = delete;
    // Runs on normal exit and on an exception from the spaces' writing alike.
    ~THvacMakeUpLinkRestore() { FSystem.SetsysAirMakeUp(FLink); }

private:
    TXJHvacCustomSystem& FSystem;
    TXJHvacCustomSystem* FLink;
};

}   // namespace

TXJEplusHvacSystem::TXJEplusHvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys,
                                       TXJHvacSystemType SType)
    : TXJHvacCustomSystem(cBuilding, TypeOfSys, SType)
{}

// The cooling coil class name by the system's kind. A packaged multizone system with cooling takes
// two-speed DX, and a packaged one without cooling the empty entry. A built-up one without cooling
// takes chilled water, and a PTAC without cooling single-speed DX.
std::string TXJEplusHvacSystem::CoolingCoilType() const
{
    const bool heatPumpAir = FHeatingSystem && FHeatingSystem->VentIsHeatPump();
    std::size_t code = eccNone;
    if (HasCooling()) {
        // Zonal systems and air heat pumps cool by single-speed DX before any other rule applies.
        if (sysZonal() || heatPumpAir)
            code = eccSingleSpeedDX;
        else if (sysPackaged())
            code = FsysMultiZone ? eccTwoSpeedDX : eccSingleSpeedDX;
        else
            code = eccChilledWater;
    } else if (sysPackaged()) {
        code = eccEmpty;
    } else if (FsysBuiltUp) {
        code = eccChilledWater;
    } else if (IsPTAC()) {
        code = eccSingleSpeedDX;
    }
    return std::string(EplusCoolingCoilNames[code]);
}

// A make-up air system counts even without spaces of its own, because it writes the spaces of the
// systems it feeds.
bool TXJEplusHvacSystem::GetEnabled() const { return FBuildingSpaces->Count() > 0 || IsSysAm(); }

void TXJEplusHvacSystem::Execute()
{
    // The make-up air system writes the spaces of a baseboard system it feeds.
    if (IsBaseBoard() && IsConnectedToPolyAirMakeUp()) return;
    ExecuteComponents();
    // A make-up air system writes each fed system's spaces, marked conditioned, after its own
    // components.
    if (IsSysAm()) {
        for (int i = 0; i < FsysOutsideAirTo->Count(); ++i) {
            TXJBuildingSpaces& spaces = FsysOutsideAirTo->Items(i)->BuildingSpaces();
            for (int j = 0; j < spaces.Count(); ++j) spaces.Items(j)->SetTypeOf(bstConditioned);
            spaces.ExecuteSystem();
        }
    } else if (IsConnectedToPolyAirMakeUp()) {
        // The spaces write themselves as served by this system alone, under their second name.
        const THvacMakeUpLinkRestore restore(*this, FsysAirMakeUp);
        // With the link cleared, the spaces write as served by this system alone. The restore
        // object puts the link back when the block is left.
        FsysAirMakeUp = nullptr;
        // bstBis makes their system tags end in "-BIS" and keeps them out of the TH section.
        for (int j = 0; j < FBuildingSpaces->Count(); ++j) FBuildingSpaces->Items(j)->SetTypeOf(bstBis);
        FBuildingSpaces->ExecuteSystem();
    } else {
        FBuildingSpaces->ExecuteSystem();
    }
    // A system fed by multizone make-up air writes no SYS section of its own.
    if (!IsConnectedToPolyAirMakeUp()) TXJCustomBuilding::InputFile().AddSectionTrim("SYS" + GetNameSection());
}

void TXJEplusHvacSystem::AdjustComponents()
{
    TXJHvacCustomSystem::AdjustComponents();
    FThermalSpaces->SetBaseBoardHeating(-1);
    const TXJGeometricSpace* plenum = FPlenumBuildingSpace ? FPlenumBuildingSpace->GeometricSpace() : nullptr;
    // The return air's plenum field names the plenum's box. It is empty when there is no plenum
    // space or that space has no box.
    TXJCustomBuilding::InputFile().addText(FVentilationSystem->ReturnAirSystem().GetTag() + "PL_NAME",
                                           plenum ? plenum->GetTag() : std::string());
}

void TXJEplusHvacSystem::ExecuteEnd()
{
    TXJHvacCustomSystem::ExecuteEnd();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    // The cooling coil's class goes into a field named after the cooling spec's tag.
    if (FCoolingSystem) input.addText(FCoolingSystem->GetTag() + "TYPE", CoolingCoilType());
    // The ventilation flow in cfm, converted to m³/s.
    const double flow = FVentilationSystem->Flow() * M3sPerCfm;
    const bool systemsAutoSized = FBuilding && FBuilding->GetAutoSize(dstSYSTEMS);
    // An autosized building or ventilation system lets the engine size both flows.
    if (systemsAutoSized || FVentilationSystem->Autosize()) {
        input.addText("VENT_FLOW", HvacAutosize);
        input.addText("VENT_FLOW2", HvacAutosize);
    } else if (IsBaseBoard()) {
        input.addText("VENT_FLOW", HvacAutosize);
        input.addValue("VENT_FLOW2", 0);
    } else {
        // Otherwise the flow is fixed. Multizone and built-up systems get a second flow of one
        // fifth of it (2.0 m³/s gives 0.4); the others let the engine size it.
        input.addValue("VENT_FLOW", flow);
        if (FsysMultiZone || FsysBuiltUp)
            input.addValue("VENT_FLOW2", 0.2 * flow);
        else
            input.addText("VENT_FLOW2", HvacAutosize);
    }
    // The outside air flow is fixed to the ventilation flow only with a CO2 sensor or for a
    // mono-zone make-up air system, and never when the systems are autosized.
    if (!systemsAutoSized && (FVentilationSystem->OutsideAirSystem().CO2Sensor() || IsSysAmMonoZone()))
        input.addValue("AN_VENT", flow);
    else
        input.addText("AN_VENT", HvacAutosize);
    // A system fed by a mono-zone indirect make-up air system names the supplier's first zone and
    // flow. It then writes a Z4i section for each of its own thermal spaces.
    if (IsConnectedToMonoIndirect()) {
        const TXJThermalSpaces& supplier = FsysAirMakeUp->ThermalSpaces();
        input.addText("TAG_ZNI", supplier.Count() > 0 ? supplier.Items(0)->GetTagLoads() : std::string());
        input.addValue("FLOW_ZNI", FsysAirMakeUp->VentilationSystem().Flow());
        for (int i = 0; i < FThermalSpaces->Count(); ++i) {
            input.addText("TAG_ZN", FThermalSpaces->Items(i)->GetTagLoads());
            input.AddSection("Z4i");
        }
    }
}

void TXJEplusHvacSystem::ExecuteSys1()
{
    TXJHvacCustomSystem::ExecuteSys1();
    // The heating and ventilation specs are disabled after the base's setup for this kind of
    // system.
    if (FHeatingSystem) FHeatingSystem->SetEnabled(false);
    FVentilationSystem->SetEnabled(false);
    // The supply static pressure comes from PRES_STAT_ALI of FvSyst, or -1 without it.
    FVentilationSystem->SetStaticPressure(FvSyst ? FvSyst->GetVarF("PRES_STAT_ALI", 0) : -1);
    // Hot-water ventilation heating is written as electric for this kind of system.
    if (TXJVentilationHeating* vent = FHeatingSystem ? FHeatingSystem->Ventilation() : nullptr)
        if (vent->Source().IsHotWater()) vent->Source().SetTypeOf(hsElectricity);
}

void TXJEplusHvacSystem::ExecuteSys2()
{
    TXJHvacCustomSystem::ExecuteSys2();
    const bool heatPumpAir = FHeatingSystem && FHeatingSystem->VentIsHeatPump();
    // Outside air is enabled only for sys12, and for sys2 when its ventilation heats by heat pump;
    // it is disabled otherwise.
    FVentilationSystem->OutsideAirSystem().SetEnabled(FTypeOf == sys12 || (FTypeOf == sys2 && heatPumpAir));
}

void TXJEplusHvacSystem::ExecuteSys3()
{
    TXJHvacCustomSystem::ExecuteSys3();
    // The outside air follows the temperature control.
    FVentilationSystem->OutsideAirSystem().SetControl(oacTemp);
}

void TXJEplusHvacSystem::ExecuteSingleZone()
{
    TXJHvacCustomSystem::ExecuteSingleZone();
    // Only built-up single-zone systems with a heating spec are changed. The terminal takes the
    // ventilation heating's source, with fuel turned to electricity.
    if (!FsysBuiltUp || !FHeatingSystem) return;
    TXJTerminalHeating* terminal = FHeatingSystem->Terminal();
    const TXJVentilationHeating* vent = FHeatingSystem->Ventilation();
    if (!terminal || !vent) return;
    const TXJCustomSource& source = vent->Source();
    terminal->Source().SetTypeOf(source.IsFuel() ? hsElectricity : source.TypeOf());
}

// Does nothing: the base's dual-duct writing is not done, and PatchDualDuct rebuilds the dual duct
// in the expanded input.
void TXJEplusHvacSystem::ExecuteDualDuct()
{
    // the dual duct is rebuilt in the expanded input
}

void TXJEplusHvacSystem::ExecuteAirMakeUp()
{
    TXJHvacCustomSystem::ExecuteAirMakeUp();
    TXJBaseBoardHeating* baseboard = FHeatingSystem ? FHeatingSystem->BaseBoard() : nullptr;
    // Needs a baseboard here and at least one fed system. Its source follows the first fed
    // system's baseboard, when that system has one.
    if (!baseboard || FsysOutsideAirTo->Count() == 0) return;
    const TXJHvacCustomHeatingSystem* fed = FsysOutsideAirTo->Items(0)->HeatingSystem();
    if (const TXJBaseBoardHeating* other = fed ? fed->BaseBoard() : nullptr)
        baseboard->Source().SetTypeOf(other->Source().TypeOf());
}

std::string TXJEplusHvacSystem::GetNameSection() const
{
    std::string name = TXJHvacCustomSystem::GetNameSection();
    // A sys3 heat pump takes the heat-pump loop's suffix, or "W" without such a loop. Any other
    // heat-pump system takes "hp".
    if (FHeatingSystem && FHeatingSystem->VentIsHeatPump()) {
        if (FTypeOf == sys3) {
            const auto* loop = dynamic_cast<const TXJHpWaterLoop*>(FBuilding ? FBuilding->HpWaterLoop() : nullptr);
            name += loop ? loop->Suffix() : std::string("W");
        } else {
            name += "hp";
        }
    } else if (IsSysAm()) {
        // A make-up air system adds its subtype number.
        name += std::to_string(static_cast<int>(FSubType));
    } else if (IsConnectedToPolyAirMakeUp()) {
        // A system fed by multizone make-up air takes the supplier's section. That is its type and
        // subtype numbers, then "hp" when it heats by heat pump: type 7, subtype 2 with a heat
        // pump gives "72hp".
        const TXJHvacCustomHeatingSystem* supplier = FsysAirMakeUp->HeatingSystem();
        name = std::to_string(static_cast<int>(FsysAirMakeUp->TypeOf())) +
            std::to_string(static_cast<int>(FsysAirMakeUp->SubType())) +
            (supplier && supplier->VentIsHeatPump() ? "hp" : "");
    }
    return name;
}

// Variable multizone, baseboard and heat-pump systems are sized by the engine.
bool TXJEplusHvacSystem::GetGoAutoSize() const { return (FsysMultiZone && FsysVariable) || IsBaseBoard() || IsHP(); }

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacSystem: the expanded input

TXJEplusExpandFile* TXJEplusHvacSystem::Expand() const
{
    // Null outside an EnergyPlus calculation. The patches are reached only through
    // ExecuteExpanded, which returns first in that case.
    auto* calculation = dynamic_cast<TXJEplusCalculation*>(FBuilding ? FBuilding->Calculation() : nullptr);
    return calculation ? &calculation->Expand() : nullptr;
}

double TXJEplusHvacSystem::CoolingLimitC() const
{
    // Limits are kept in °F; 0 °F is used when there is no spec.
    return FahrenheitToCelsius(FCoolingSystem ? FCoolingSystem->LimitTemp() : 0);
}

double TXJEplusHvacSystem::HeatingLimitC() const
{
    return FahrenheitToCelsius(FHeatingSystem ? FHeatingSystem->LimitTemp() : 0);
}

double TXJEplusHvacSystem::ComputeCoolMax() const
{
    // The largest of the lowest cooling set points of this system's spaces and of those of the
    // systems it feeds, in °F. The result is 0 when no schedule has a value.
    double coolMax = 0;
    const auto scan = [&coolMax](const TXJBuildingSpaces& spaces) {
        for (int i = 0; i < spaces.Count(); ++i) {
            TXJScheduleListSpaceCL& schedule = spaces.Items(i)->CoolingSchedule();
            // Loaded before its minimum is read.
            schedule.LoadSch();
            // A schedule the libraries lack holds no value, hence no smallest set point.
            const double lowest = schedule.MinV();
            if (lowest < ScheduleWithoutValue) coolMax = std::max(coolMax, lowest);
        }
    };
    scan(*FBuildingSpaces);
    for (int i = 0; i < FsysOutsideAirTo->Count(); ++i) scan(FsysOutsideAirTo->Items(i)->BuildingSpaces());
    return coolMax;
}

void TXJEplusHvacSystem::ExecuteExpanded()
{
    TXJHvacCustomSystem::ExecuteExpanded();
    TXJEplusExpandFile* E = Expand();
    if (!E) return;
    // Computed before the patches, because the multizone managers and the system sizing read it.
    FCoolMax = ComputeCoolMax();
    if (HasPool()) PatchPool();
    if (HasReturnAir()) PatchReturnFanAndRecovery();
    if (IsPTAC() && IsConnectedToPolyAirMakeUp()) PatchPtacOnMakeUpAir();
    if (FsysDualDuct) PatchDualDuct();
    if (sysSingleZone() && FsysBuiltUp) PatchBuiltUpSingleZone();
    if (HasRefrigeration()) PatchWaterCooledRefrigeration();
    if (IsPolyzone()) PatchMultiZoneSetPoints();
    PatchOutdoorAirReset();
    PatchHumidistat();
    const std::string T = GetTag();
    // The three single-zone managers take the cooling limit at item 2 and the heating limit at
    // item 3. A manager the input lacks is skipped.
    for (const auto& [suffix, cls] : HvacSingleZoneManagers) PatchLimits(T + suffix, cls, 2, 3, std::nullopt);
    // The heating supply of the system's sizing.
    std::optional<double> heating;
    if (FsysMultiZone && sysSimpleDuct()) {
        const TXJInputAirTemperatureMode mode = FVentilationSystem->InputAirTemperatureMode();
        // A constant supply temperature sizes heating at 10 °C. Supply temperature set by the
        // spaces sizes it at FCoolMax in °C.
        if (mode == iatmConstant)
            heating = 10.0;
        else if (mode == iatmSpaces)
            heating = FahrenheitToCelsius(FCoolMax);
    }
    // System sizing puts cooling at item 8 and heating at item 9; the heating limit applies when
    // no mode set a value.
    PatchLimits(T, "Sizing:System", 8, 9, heating);
    std::optional<double> zoneHeating;
    // Zone sizing heats at the default limit only in seasonal mode; otherwise items 2 and 5 take
    // the two limits.
    if (FHeatingSystem && FVentilationSystem->InputAirTemperatureMode() == iatmSeason)
        zoneHeating = FahrenheitToCelsius(FHeatingSystem->DefaultLimitTemp());
    for (int i = 0; i < FThermalSpaces->Count(); ++i)
        PatchLimits(FThermalSpaces->Items(i)->GetTagSystems(), "Sizing:Zone", 2, 5, zoneHeating);
    // Built-up systems get their fixed heating capacity last.
    if (FsysBuiltUp) PatchHeatingCoilCapacity();
}

void TXJEplusHvacSystem::PatchMultiZoneSetPoints()
{
    TXJEplusExpandFile& E = *Expand();
    const std::string T = GetTag();
    const std::string warmest = T + " Cooling Supply Air Temp Manager";
    const std::string heating = T + " Heating Supply Air Temp Manager";
    if (E.FindObject(warmest, "SetpointManager:Warmest")) {
        // The warmest manager's range runs from the cooling limit to FCoolMax, in °C with one
        // decimal.
        E.SetItemChecked(E.FindItem("Minimum set point"), CoolingLimitC(), 1);
        E.SetItemChecked(E.FindItem("Maximum set point"), FahrenheitToCelsius(FCoolMax), 1);
        E.ModifBlock();
    }
    if (!E.FindObject(heating, "SetpointManager:Scheduled")) return;
    // The heating manager's node is read before the object goes.
    const std::string node = E.GetValue(3);
    // Without the cooling manager to copy (its absence logged above), the scheduled heating manager stays.
    if (!E.ExistsBlock(warmest, "SetpointManager:Warmest")) return;
    // The scheduled heating manager is retired.
    E.DeleteBlock();
    // The warmest manager becomes the current object again, to be copied.
    E.FindObject(warmest, "SetpointManager:Warmest");
    // The copy takes the heating manager's name and node. With a dual duct it becomes a coldest
    // manager at minimum temperature, with the heating limit as its maximum.
    E.SetItemChecked(0, heating);
    E.SetItemChecked(E.FindItem("Setpoint Node"), node);
    std::string cls = "SetpointManager:Warmest";
    if (FsysDualDuct) {
        cls = "SetpointManager:Coldest";
        E.SetItemChecked(E.FindItem("Strategy"), std::string("MinimumTemperature"));
        E.SetItemChecked(E.FindItem("Maximum set point"), HeatingLimitC(), 1);
    }
    // Appended under its class; the warmest manager itself stays as it was.
    E.AddBlock(cls);
}

void TXJEplusHvacSystem::PatchOutdoorAirReset()
{
    TXJEplusExpandFile& E = *Expand();
    // The cooling spec always; the heating spec only for a dual duct, whose heating deck has a
    // manager of its own.
    for (const TXJHvacCustomSpec* spec :
         {static_cast<const TXJHvacCustomSpec*>(FCoolingSystem.get()),
          static_cast<const TXJHvacCustomSpec*>(FsysDualDuct ? FHeatingSystem.get() : nullptr)}) {
        if (!spec) continue;
        // The manager's name follows the spec's mode.
        const std::string mode = spec->TypeOf() == etmHeating ? "heating" : "cooling";
        if (!E.FindObject(GetTag() + " " + mode + " Supply Air Temp Manager", "SetpointManager:OutdoorAirReset"))
            continue;
        const TXJHvacAirMixing& mixing = spec->AirMixing();
        // Items 2 to 5 are the supply temperature at low outside temperature, the low outside
        // temperature, the supply at high outside temperature, and the high outside temperature.
        // All are in °C with one decimal.
        E.SetItemChecked(2, FahrenheitToCelsius(mixing.SupplyHiTemp()), 1);
        E.SetItemChecked(3, FahrenheitToCelsius(mixing.OutsideLoTemp()), 1);
        E.SetItemChecked(4, FahrenheitToCelsius(mixing.SupplyLoTemp()), 1);
        E.SetItemChecked(5, FahrenheitToCelsius(mixing.OutsideHiTemp()), 1);
        E.ModifBlock();
    }
}

void TXJEplusHvacSystem::PatchHumidistat()
{
    TXJEplusExpandFile& E = *Expand();
    // Without the system's humidistat nothing changes.
    if (!E.FindObject(GetTag() + " Humidistat", std::string())) return;
    // The dehumidifying schedule: the humidifying one's first word and "100".
    const std::string schedule = E.GetValue(2);
    // The dehumidifying schedule keeps the humidifying one's first word: "Z1 RH50" gives "Z1 100",
    // and a name without a blank gives "100".
    const std::size_t blank = schedule.find(' ');
    const std::string always = (blank == std::string::npos ? std::string() : schedule.substr(0, blank + 1)) + "100";
    // Item 3 of the humidistat names it.
    E.SetItemChecked(3, always);
    E.ModifBlock();
    // The new schedule is a copy of the humidifying one, renamed and with 100 at item 5. Nothing
    // is added when that schedule is missing.
    if (schedule.empty() || !E.FindObject(schedule, std::string())) return;
    E.SetItemChecked(0, always);
    E.SetItemChecked(5, 100.0, 2);
    E.AddBlock();
}

void TXJEplusHvacSystem::PatchLimits(const std::string& Name, const std::string& Class, int CoolItem, int HeatItem,
                                     std::optional<double> HeatC)
{
    TXJEplusExpandFile& E = *Expand();
    // A missing object is left alone.
    if (!E.FindObject(Name, Class)) return;
    E.SetItemChecked(CoolItem, CoolingLimitC(), 1);
    // HeatC replaces the heating limit when given.
    E.SetItemChecked(HeatItem, HeatC.value_or(HeatingLimitC()), 1);
    E.ModifBlock();
}

void TXJEplusHvacSystem::PatchHeatingCoilCapacity()
{
    // An autosized heating spec leaves the engine's capacity as it is.
    if (!FHeatingSystem || FHeatingSystem->AutoSize()) return;
    TXJEplusExpandFile& E = *Expand();
    const std::string name = GetTag() + " Heating Coil";
    for (const THvacHeatingCoil& coil : HvacHeatingCoils) {
        if (!E.ExistsBlock(name, coil.Class)) continue;
        E.FindObject(name, coil.Class);
        // The capacity in Btu/h becomes watts, without decimals.
        E.SetItemChecked(coil.CapacityItem, FHeatingSystem->CoilCapacity() / BtuhPerW, 0);
        E.ModifBlock();
        // The edit is split off before returning, so only the first class present is changed.
        E.extract();
        return;
    }
    // With none of the classes present, the skipped patch is only said on the debug output when a
    // sink is installed.
    if (plat::DebugSinkInstalled())
        plat::DebugOutput("Objet absent de l'entrée développée, modification ignorée : « " + name + " »");
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacSystem: the expanded input's configuration patches

namespace {

// Dual duct: the objects of the single duct it replaces (system tag + name, class).
constexpr std::array<const char*, 3> PatchDualDuctDeletionNames{" Zone Splitter", " Supply Path",
                                                                " Heating Coil Air Temp Manager"};
// Paired with the names above by position.
constexpr std::array<const char*, 3> PatchDualDuctDeletionClasses{"AirLoopHVAC:ZoneSplitter", "AirLoopHVAC:SupplyPath",
                                                                  "SetpointManager:MixedAir"};
// Dual duct: the decks (supply, side): heating, cooling and mixed.
constexpr std::array<std::array<const char*, 2>, 3> PatchDualDuctDecks{
    {{"Heating Supply", "Heating"}, {"Cooling Supply", "Cooling"}, {"Supply", "Mixed"}}};
// The mixed deck's fixed supply temperature in °C, the third of the deck temperatures.
constexpr double PatchMixedDeckTemperature = 15.0;
// The heating coil kinds, the class of each being "Coil:Heating:" + kind.
constexpr std::array<const char*, 3> PatchHeatingCoilKinds{"Water", "Electric", "Gas"};
// Built-up single zone: the sides of the supply.
constexpr std::array<const char*, 2> PatchSingleZoneSides{"Heating", "Cooling"};
// PTAC on make-up air: the zone objects the make-up air system's zone takes over (zone tag + name, class).
constexpr std::array<const char*, 4> PatchPtacZoneNames{" Thermostat", "", " Equipment", ""};
// Paired with PatchPtacZoneNames by position; an empty name means the zone tag itself.
constexpr std::array<const char*, 4> PatchPtacZoneClasses{"ZoneControl:Thermostat", "Sizing:Zone",
                                                          "ZoneHVAC:EquipmentList", "ZoneHVAC:EquipmentConnections"};
// The PTAC's class, and the class of the zone's equipment connections.
constexpr std::array<const char*, 2> PatchPtacClasses{"ZoneHVAC:PackagedTerminalAirConditioner",
                                                      "ZoneHVAC:EquipmentConnections"};
// Pools: the relative humidity levels of the humidity schedules, by dehumidification type 1, 2, 3.
constexpr std::array<std::array<int, 2>, 3> PatchPoolHumidityValues{{{1, 60}, {1, 60}, {1, 70}}};

// The expanded input of the system's building; none outside an EnergyPlus calculation.
TXJEplusExpandFile* PatchExpandOf(const TXJCustomBuilding* Building)
{
    auto* calculation = dynamic_cast<TXJEplusCalculation*>(Building ? Building->Calculation() : nullptr);
    return calculation ? &calculation->Expand() : nullptr;
}

// A value in the file's number format with Digits decimals, used in schedule names as well as in
// values.
std::string PatchDecimals(double Value, int Digits) { return FormatFloatFile(15, Digits, false, Value); }

// The system tag of the first thermal space; empty without one.
std::string PatchFirstZoneTag(const TXJThermalSpaces& Spaces)
{
    // Patches that need one zone take the system's first.
    return Spaces.Count() > 0 ? Spaces.Items(0)->GetTagSystems() : std::string();
}

// --- return fan and heat recovery

// The return fan: the supply fan's fields under its own name, efficiency, pressure and nodes, appended with
// the class of the supply fan's kind. Its class, or empty when it could not be made.
std::string AppendReturnFan(TXJEplusExpandFile& E, const std::string& T, const std::string& R,
                            const TXJHvacVentilationReturnAirSystem& ReturnAir)
{
    // The supply fan is the template; without it there is no return fan.
    if (!E.GetBlockChecked(T + " Supply Fan", std::string())) return std::string();
    // n counts the fan's items; its last two take the inlet and outlet nodes.
    const int n = E.NbLinesBlok();
    // The inlet and outlet nodes must be fields of their own after the pressure and the flow.
    if (n < 7) {
        E.ReportSkippedPatch("trop peu de champs pour le ventilateur de retour");
        return std::string();
    }
    if (R.empty()) {
        E.ReportSkippedPatch("entrée de la boucle d'air inconnue, pas de ventilateur de retour");
        return std::string();
    }
    // The fan's kind follows the supply fan's title: a variable-volume fan gives
    // Fan:VariableVolume, any other Fan:ConstantVolume.
    const std::string cls = std::string("Fan:") +
        (E.TitleBlok().find("Variable") != std::string::npos ? "Variable" : "Constant") + "Volume";
    E.SetItemChecked(0, T + " Return Fan");
    // Efficiency, pressure converted from inches of water to pascals, and an autosized flow.
    E.SetItemChecked(2, ReturnAir.Efficiency(), 4);
    E.SetItemChecked(3, ReturnAir.ComputedStaticPressure() * PascalsPerInchOfWater, 4);
    E.SetItemChecked(4, "autosize");
    // With 9 items, item 7 takes R and item 8 the new outlet node.
    E.SetItemChecked(n - 2, R);
    E.SetItemChecked(n - 1, T + " Return Fan Outlet Node");
    // Appended as a new object; the supply fan stays.
    E.AddBlock(cls);
    return cls;
}

// The heat recovery from its library section, between the outside air and the relief air. Its class, or
// empty without the section.
std::string AppendHeatRecovery(TXJEplusExpandFile& E, const std::string& T, const TXJHvacVentilationSystem& V)
{
    // Read before the section becomes the current block.
    std::string minimumOA, relief, outside;
    // The controller's minimum outside air node and the mixer's relief and outside nodes are read
    // first, because GetSection replaces the current block.
    if (E.GetBlockChecked(T + " OA Controller", std::string()))
        minimumOA = E.GetItemChecked(std::string("Minimum Outdoor Air"));
    if (E.GetBlockChecked(T + " OA Mixing Box", std::string())) {
        relief = E.GetItemChecked(std::string("Relief Air"));
        outside = E.GetItemChecked(std::string("Outside Air"));
    }
    // Without the library section there is no recovery, and the caller connects no recovery node.
    if (!E.GetSection(V.ReturnAirSystem().Tag0() + ".EXP.0", false)) return std::string();
    const TXJHvacVentilationRecoverySystem& recovery = V.RecoverySystem();
    const double e = recovery.Efficiency();
    // Only a caloduc also recovers when cooling, at the same effectiveness.
    const double cooling = recovery.TypeOf() == hrtCaloduc ? e : 0;
    E.SetItemChecked(0, T + " Heat Recovery");
    E.SetItemChecked(2, minimumOA);
    E.SetItemChecked(3, e, 2);
    // Items 5 and 9 run 0.05 above items 3 and 7, so 0.6 gives 0.65. A recovery that does not cool
    // keeps 0 at both.
    E.SetItemChecked(5, e + 0.05, 2);
    E.SetItemChecked(7, cooling, 2);
    E.SetItemChecked(9, cooling > 0 ? cooling + 0.05 : cooling, 2);
    E.SetItemChecked(11, relief);
    E.SetItemChecked(12, T + " Heat Recovery Relief Outlet");
    E.SetItemChecked(13, outside);
    E.SetItemChecked(14, T + " Heat Recovery Supply Outlet");
    // A thermal wheel is written as rotary, every other recovery as a plate.
    E.SetItemChecked(17, recovery.TypeOf() == hrtThermalWheel ? "Rotary" : "Plate");
    E.AddBlock();
    // The title of the block just appended is its class.
    return E.TitleBlok();
}

// The outside-air mixer and controller take the return fan's outlet (and the mixer the recovery's outlet);
// the recovery joins the outside-air equipment.
void ConnectReturnFanAndRecovery(TXJEplusExpandFile& E, const std::string& T, const std::string& RecoveryClass)
{
    const std::string fanOutlet = T + " Return Fan Outlet Node";
    if (E.GetBlockChecked(T + " OA Mixing Box", std::string())) {
        // Without a recovery no node would feed the mixer's outside air.
        if (!RecoveryClass.empty()) E.SetItemChecked(2, T + " Heat Recovery Relief Outlet");
        // Item 4 of the mixer and item 2 of the controller name the return fan's outlet.
        E.SetItemChecked(4, fanOutlet);
        E.ModifBlock();
    }
    if (E.GetBlockChecked(T + " OA Controller", std::string())) {
        E.SetItemChecked(2, fanOutlet);
        E.ModifBlock();
    }
    if (RecoveryClass.empty() || !E.GetBlockChecked(T + " OA System Equipment", std::string())) return;
    // An equipment list without a first pair leaves no field names to copy.
    if (E.NbLinesBlok() < 3) {
        E.ReportSkippedPatch("pas de premier équipement");
        return;
    }
    // The new pair takes the first pair's field names.
    const std::string typeName = E.GetName(1), nameName = E.GetName(2);
    E.AddValue(typeName, RecoveryClass);
    E.AddValue(nameName, T + " Heat Recovery");
    E.ReplaceBlock();
}

// The return fan becomes the main branch's first component, before the component it feeds.
void InsertReturnFanInBranch(TXJEplusExpandFile& E, const std::string& T, const std::string& R,
                             const std::string& FanClass)
{
    // Without the main branch nothing is inserted and nothing is said.
    if (!E.GetBlockChecked(T + " Main Branch", std::string())) return;
    if (FanClass.empty()) {
        E.ReportSkippedPatch("pas de ventilateur de retour à placer");
        return;
    }
    const std::string fanOutlet = T + " Return Fan Outlet Node";
    // Item 5, the first component's inlet, takes the fan outlet. A shorter branch is left as it
    // was.
    if (!E.SetItemChecked(5, fanOutlet)) return;
    // The fan's five items go in at item 3, before the first component, with the air loop's supply
    // inlet as the fan's inlet.
    if (E.InsertItemsChecked(3, {FanClass, T + " Return Fan", R, fanOutlet, "Passive"})) E.ReplaceBlock();
}

// --- dual duct

// The coils feed the decks from the mixed air; the heating coil's kind ("" when none of the kinds).
std::string ConnectDualDuctCoils(TXJEplusExpandFile& E, const std::string& T, double hLim)
{
    if (E.GetBlockChecked(T + " Cooling Coil", "Coil:Cooling:Water")) {
        // The cooling coil's item 11 becomes its inlet node.
        E.SetItemChecked(11, T + " Cooling Coil Inlet");
        E.ModifBlock();
    }
    for (const char* kind : PatchHeatingCoilKinds) {
        const std::string cls = std::string("Coil:Heating:") + kind;
        // Only the first heating coil kind present is changed.
        if (!E.ExistsBlock(T + " Heating Coil", cls)) continue;
        E.GetBlockChecked(T + " Heating Coil", cls);
        // A water coil has its inlet at item 6 and takes the heating limit at item 13. Electric
        // and gas coils have their inlet at item 4.
        if (cls == "Coil:Heating:Water") {
            E.SetItemChecked(6, T + " Heating Coil Inlet");
            E.SetItemChecked(13, hLim, 2);
        } else {
            E.SetItemChecked(4, T + " Heating Coil Inlet");
        }
        E.ModifBlock();
        // The kind names the heating deck's coil class in the appended sections.
        return kind;
    }
    E.NewBlock();
    E.ReportSkippedPatch("pas de batterie de chauffage « " + T + " Heating Coil » à eau, électrique ou au gaz");
    return std::string();
}

// The main branch loses its coils (they move to the decks' branches); the fan takes the mixed or humidified
// air. The node the fan now draws from.
std::string RebuildDualDuctMainBranch(TXJEplusExpandFile& E, const std::string& T, bool Humidifies)
{
    // The fan draws from the humidifier's outlet when the system humidifies, else from the mixed
    // air outlet.
    const std::string fanInlet = T + (Humidifies ? " Humidifier Outlet" : " Mixed Air Outlet");
    if (!E.GetBlockChecked(T + " Main Branch", "Branch")) return fanInlet;
    for (const char* cls : {"Coil:Cooling:Water", "Coil:Heating:Water", "Coil:Heating:Electric", "Coil:Heating:Gas"}) {
        // Each coil class found takes its five items out with it.
        const int at = E.FindValue(cls);
        if (at >= 0) E.DeleteItemsChecked(at, 5);
    }
    const int fan = E.FindValue(T + " Supply Fan");
    if (fan < 0) {
        E.ReportSkippedPatch("pas de ventilateur « " + T + " Supply Fan »");
        return fanInlet;
    }
    // The item after the fan's name becomes its inlet.
    if (E.SetItemChecked(fan + 1, fanInlet)) E.ReplaceBlock();
    return fanInlet;
}

// The set-point managers of the heating and cooling decks, renamed after their decks; whether each is
// scheduled.
std::array<bool, 2> RenameDualDuctDeckManagers(TXJEplusExpandFile& E, const std::string& T,
                                               const std::array<double, 3>& Temperatures)
{
    std::array<bool, 2> scheduled{false, false};
    for (std::size_t j = 0; j < 2; ++j) {
        const std::string supply = PatchDualDuctDecks[j][0], side = PatchDualDuctDecks[j][1];
        if (!E.GetBlockChecked(T + " " + side + " Supply Air Temp Manager", std::string())) continue;
        // Whether each deck's manager is scheduled is read from its title.
        scheduled[j] = E.TitleBlok().find("Scheduled") != std::string::npos;
        E.SetItemChecked(0, T + " " + supply + " Air Temp Manager");
        // A scheduled manager takes a schedule named after the tag, the deck and its temperature
        // to one decimal.
        if (scheduled[j]) E.SetItemChecked(2, T + "-" + supply + "-" + PatchDecimals(Temperatures[j], 1));
        // The node the manager sets, item 3 when scheduled and item 6 otherwise, becomes the
        // deck's coil outlet.
        E.SetItemChecked(scheduled[j] ? 3 : 6, T + " " + side + " Coil Outlet");
        E.ModifBlock();
    }
    return scheduled;
}

// The decks' objects from the library sections: terminals, splitters, branches, managers and schedules.
void AppendDualDuctSections(TXJEplusExpandFile& E, const std::string& T, const TXJThermalSpaces& Spaces,
                            const std::string& FanSchedule, const std::string& HeatingKind,
                            const std::array<double, 3>& Temperatures, const std::array<bool, 2>& Scheduled)
{
    // The template values start anew for the decks' sections.
    E.ClearList();
    E.AddListValOrEmpty("SY_VN", FanSchedule);
    E.AddListValOrEmpty("TAG", T);
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 2; ++j)
            E.AddListValOrEmpty("V4" + std::to_string(i) + std::to_string(j), PatchDualDuctDecks[i][j]);
    for (int i = 0; i < Spaces.Count(); ++i) {
        // One terminal per zone, with its VAV box ratio to four decimals.
        E.AddListVal("V0", Spaces.Items(i)->VavBoxRatio(), 4);
        E.AddListValOrEmpty("TAG_ZN", Spaces.Items(i)->GetTagSystems());
        if (E.GetSection("SYS11.EXP.0", false)) E.AddBlockPP(true, true);
    }
    // One object per supply deck, a piece per zone, the last piece closing it.
    for (std::size_t j = 0; j < 2 && Spaces.Count() > 0; ++j) {
        E.AddListValOrEmpty("V0", PatchDualDuctDecks[j][0]);
        if (!E.GetSection("SYS11.EXP.1", false)) continue;
        E.AddBlockPP(true, false);
        for (int i = 0; i < Spaces.Count(); ++i) {
            E.AddListValOrEmpty("TAG_ZN", Spaces.Items(i)->GetTagSystems());
            E.AddListVal("NO", i + 1);
            if (E.GetSection("SYS11.EXP.11", true)) E.AddBlockPP(false, i == Spaces.Count() - 1);
        }
    }
    for (std::size_t j = 0; j < 2; ++j) {
        E.AddListValOrEmpty("V0", PatchDualDuctDecks[j][0]);
        E.AddListValOrEmpty("V1", PatchDualDuctDecks[j][1]);
        // The heating deck's coil takes the kind found; the cooling deck's coil is a water coil.
        E.AddListValOrEmpty("V2", j == 0 ? HeatingKind : std::string("Water"));
        E.AddStringsPP("SYS11.EXP.2", false);
    }
    // Four sections common to the system, EXP.30 to EXP.33.
    for (int s = 0; s < 4; ++s) E.AddStringsPP("SYS11.EXP.3" + std::to_string(s), false);
    for (std::size_t j = 0; j < 2; ++j) {
        E.AddListValOrEmpty("V0", PatchDualDuctDecks[j][0]);
        E.AddStringsPP("SYS11.EXP.4", false);
    }
    for (std::size_t j = 0; j < 3; ++j) {
        // A deck manager that is not scheduled needs no schedule. The mixed deck always gets one,
        // followed by EXP.6.
        if (j < 2 && !Scheduled[j]) continue;
        const std::string temp = PatchDecimals(Temperatures[j], 1);
        E.AddListValOrEmpty("TEMP", temp);
        E.AddListValOrEmpty("SCH", T + "-" + PatchDualDuctDecks[j][0] + "-" + temp);
        E.AddStringsPP("SYS11.EXP.5", false);
        if (j == 2) E.AddStringsPP("SYS11.EXP.6", false);
    }
}

// --- built-up single zone

// The object's fields as template values ("V" + number), the object retired and its section appended;
// false when the object is missing.
bool RebuildFromSection(TXJEplusExpandFile& E, const std::string& Name,
                        const std::vector<std::pair<std::string, int>>& Values, const std::string& Section)
{
    // A missing object retires nothing and appends nothing, and gives false.
    if (!E.GetBlockChecked(Name, std::string())) return false;
    // Each item's value goes under its tag: {"V1", 1} puts item 1 into V1.
    for (const auto& [tag, item] : Values) E.AddListValOrEmpty(tag, E.GetItemChecked(item));
    E.DeleteBlock();
    // The library section, appended with those values, takes the retired object's place.
    E.AddStringsPP(Section, false);
    return true;
}

// A fan of variable volume rebuilt at constant volume, in the main branch too.
void RebuildConstantVolumeFan(TXJEplusExpandFile& E, const std::string& T, const std::string& Which)
{
    E.AddListValOrEmpty("V0", Which);
    // The fan's items 1, 2, 3, 8 and 15 carry into the constant-volume section.
    if (!RebuildFromSection(E, T + " " + Which + " Fan", {{"V1", 1}, {"V2", 2}, {"V3", 3}, {"V4", 8}, {"V5", 15}},
                            "SYS5.EXP.2"))
        return;
    if (!E.GetBlockChecked(T + " Main Branch", std::string())) return;
    // The class named just before this fan's name, so that each fan changes its own.
    const std::string fan = T + " " + Which + " Fan";
    // Starts at item 1, so the class before the name always exists.
    for (int i = 1; i < E.NbLinesBlok(); ++i)
        if (E.GetValue(i) == fan && E.GetValue(i - 1) == "Fan:VariableVolume") {
            E.SetValue(i - 1, "Fan:ConstantVolume");
            E.ModifBlock();
            return;
        }
    E.ReportSkippedPatch("pas de « Fan:VariableVolume » « " + fan + " »");
}

// The return fan's outlet loses its " Node" everywhere it is named.
void RenameReturnFanOutlet(TXJEplusExpandFile& E, const std::string& T)
{
    const std::string R2 = T + " Return Fan Outlet";
    if (E.GetBlockChecked(T + " OA Mixing Box", std::string())) {
        E.SetItemChecked(4, R2);
        E.ModifBlock();
    }
    if (E.GetBlockChecked(T + " OA Controller", std::string())) {
        E.SetItemChecked(2, R2);
        E.ModifBlock();
    }
    if (!E.GetBlockChecked(T + " Main Branch", std::string())) return;
    bool changed = false;
    // Tried twice, as the branch may name the node twice; each miss is said.
    for (int i = 0; i < 2; ++i)
        if (E.ChangeValue(R2 + " Node", R2))
            changed = true;
        else
            E.ReportSkippedPatch("pas de valeur « " + R2 + " Node »");
    if (changed) E.ModifBlock();
}

}   // namespace

void TXJEplusHvacSystem::PatchPool()
{
    TXJEplusExpandFile* E = PatchExpandOf(FBuilding);
    // The pool this system serves decides: another system's pool says nothing of this one's air.
    const TXJPool* pool = E && FBuilding ? FBuilding->Pools().PoolOfSystem(this) : nullptr;
    // Without a pool of this system, or outside EnergyPlus, nothing changes.
    if (!pool) return;
    const std::string T = GetTag();
    const std::string Z = PatchFirstZoneTag(*FThermalSpaces);
    const std::string poolTag = pool->Tag0();
    // The pool's sections take the system tag and its first zone's tag.
    E->ClearList();
    E->AddListValOrEmpty("TAG", T);
    E->AddListValOrEmpty("TAG_ZN", Z);
    const TXJDehumificatorType type = pool->TypeOfDehum();
    if (type == dhtDx || type == dhtDryotron) {
        // The heating coil after the cooling coil, which dehumidifies the fan's air.
        if (E->GetBlockChecked(T + " Heating Coil", std::string())) {
            // Item 4: the heating coil's inlet becomes the cooling coil's outlet.
            E->SetItemChecked(4, T + " Cooling Coil Outlet");
            // The heating coil's item 1 fills SCH for the pool's sections.
            E->AddListValOrEmpty("SCH", E->GetValue(1));
            E->ModifBlock();
        }
        if (E->GetBlockChecked(T + " Cooling Coil", std::string())) {
            // The cooling coil takes the fan's outlet at item 7 and gives its own outlet at item
            // 8.
            E->SetItemChecked(7, T + " Supply Fan Outlet");
            E->SetItemChecked(8, T + " Cooling Coil Outlet");
            E->ModifBlock();
        }
    } else if (type == dhtOutsideAir) {
        // Outside air dries the hall: the economizer follows the dry bulb, the humidity its schedules.
        if (E->GetBlockChecked(T + " OA Controller", std::string())) {
            // The controller's number is kept, because GetSection makes the library section the
            // current block.
            const int controller = E->NoBlok();
            E->SetItemChecked(7, "DifferentialDryBulb");
            if (E->GetSection(poolTag + ".3", false)) {
                // With the pool's ".3" section, the controller is retired and that section is
                // appended in its place. Without it, the controller is only modified.
                E->DeleteBlock(controller);
                E->AddBlockPP(true, true);
            } else {
                E->ModifBlock();
            }
        }
        // Outside-air drying uses the third row, giving schedules named Z + "-RH-1" and Z +
        // "-RH-70".
        const std::array<int, 2>& values = PatchPoolHumidityValues[2];
        for (std::size_t k = 0; k < values.size(); ++k) {
            const std::string value = std::to_string(values[k]);
            const std::string schedule = Z + "-RH-" + value;
            E->AddListValOrEmpty("SCH", schedule);
            E->AddListValOrEmpty("SCH" + std::to_string(k), schedule);
            E->AddListValOrEmpty("VALUE", value);
            if (E->GetSection(poolTag + ".5", false)) E->AddBlockPP(true, true);
        }
        // The ".4" section follows both humidity schedules.
        E->AddStringsPP(poolTag + ".4", false);
    }
    E->extract();
}

void TXJEplusHvacSystem::PatchReturnFanAndRecovery()
{
    TXJEplusExpandFile* E = PatchExpandOf(FBuilding);
    if (!E) return;
    const std::string T = GetTag();
    // The return fan draws from the air loop's supply-side inlet.
    std::string R;
    // R stays empty without the air loop, and then no return fan is made.
    if (E->GetBlockChecked(T, "AirLoopHVAC")) R = E->GetItemChecked(std::string("Supply Side Inlet"));
    // The fan comes first because its class goes into the branch; the recovery's class decides the
    // connections.
    const std::string fanClass = AppendReturnFan(*E, T, R, FVentilationSystem->ReturnAirSystem());
    const std::string recoveryClass = AppendHeatRecovery(*E, T, *FVentilationSystem);
    ConnectReturnFanAndRecovery(*E, T, recoveryClass);
    InsertReturnFanInBranch(*E, T, R, fanClass);
    E->extract();
}

void TXJEplusHvacSystem::PatchPtacOnMakeUpAir()
{
    TXJEplusExpandFile* E = PatchExpandOf(FBuilding);
    if (!E) return;
    // The PTAC's own zone objects give way to those of the make-up air system's zone.
    for (int i = 0; i < FThermalSpaces->Count(); ++i) {
        // The "-BIS" copy's thermostat, sizing, equipment list and connections are retired.
        const std::string Z = FThermalSpaces->Items(i)->GetTagSystems();
        for (std::size_t k = 0; k < PatchPtacZoneNames.size(); ++k)
            if (E->GetBlockChecked(Z + PatchPtacZoneNames[k], PatchPtacZoneClasses[k])) E->DeleteBlock();
    }
    // Split before the original zones are read, so the retired objects no longer count.
    E->extract();
    for (int i = 0; i < FThermalSpaces->Count(); ++i) {
        const std::string Z = FThermalSpaces->Items(i)->GetTagSystems();
        // B is the zone without "-BIS": "ZN1-BIS" gives "ZN1", and a tag without it stays whole.
        const std::string B = Z.substr(0, Z.find("-BIS"));
        const std::string ptac = Z + " PTAC";
        // The PTAC joins the zone's equipment, first to heat.
        if (E->GetBlockChecked(B + " Equipment", "ZoneHVAC:EquipmentList")) {
            // k is the next equipment number, one per four items after the name: a list of nine
            // items gives 3.
            const std::string k = std::to_string(E->NbLinesBlok() / 4 + 1);
            // Item 4 takes k. The new pair's field names copy the first equipment's names with "1"
            // made k, so a field "Equipment 1 Name" becomes "Equipment 3 Name".
            if (E->SetItemChecked(4, k)) {
                std::array<std::string, 4> names;
                for (std::size_t n = 0; n < names.size(); ++n)
                    names[n] = plat::StringReplace(E->GetName(static_cast<int>(n) + 1), "1", k);
                // The PTAC's class and name, then k and 1.
                const std::array<std::string, 4> values{PatchPtacClasses[0], ptac, k, "1"};
                for (std::size_t n = 0; n < names.size(); ++n) E->AddValue(names[n], values[n]);
                E->ReplaceBlock();
            }
        }
        // Its outside air comes from the make-up air system.
        if (E->GetBlockChecked(ptac, PatchPtacClasses[0])) {
            // The PTAC's items 8 to 10 are set to 0.
            for (int n = 8; n <= 10; ++n) E->SetItemChecked(n, "0");
            E->ModifBlock();
        }
        if (E->GetBlockChecked(B, PatchPtacClasses[1])) {
            // The zone's inlets become a node list, and its return node becomes the PTAC's return.
            E->SetItemChecked(2, B + " Inlets");
            E->SetItemChecked(3, ptac + " Return");
            E->ModifBlock();
        }
        E->NewBlock();
        // The list's two inlets are the zone's supply inlet and the PTAC's.
        E->AddValue("Name", B + " Inlets");
        E->AddValue("Node 1 Name", B + " Supply Inlet");
        E->AddValue("Node 2 Name", ptac + " Supply Inlet");
        E->AddBlock("NodeList");
        // Split at once: another zone of the same make-up air zone finds the list as it now stands.
        E->extract();
    }
}

void TXJEplusHvacSystem::PatchDualDuct()
{
    TXJEplusExpandFile* E = PatchExpandOf(FBuilding);
    if (!E) return;
    const std::string T = GetTag();
    // Limits in °C; a missing spec gives 0 °F, converted.
    const double hLim = FHeatingSystem ? FahrenheitToCelsius(FHeatingSystem->LimitTemp()) : 0;
    const double cLim = FCoolingSystem ? FahrenheitToCelsius(FCoolingSystem->LimitTemp()) : 0;
    const std::array<double, 3> temperatures{hLim, cLim, PatchMixedDeckTemperature};

    // 1. The single duct's terminals, splitter, supply path and heating manager go.
    for (int i = 0; i < FThermalSpaces->Count(); ++i)
        if (E->GetBlockChecked(FThermalSpaces->Items(i)->GetTagSystems() + " VAV",
                               "AirTerminal:SingleDuct:VAV:NoReheat"))
            E->DeleteBlock();
    for (std::size_t k = 0; k < PatchDualDuctDeletionNames.size(); ++k)
        if (E->GetBlockChecked(T + PatchDualDuctDeletionNames[k], PatchDualDuctDeletionClasses[k])) E->DeleteBlock();
    E->extract();

    // 2. Each zone's air distribution unit takes a dual-duct mixing damper.
    for (int i = 0; i < FThermalSpaces->Count(); ++i) {
        const std::string Z = FThermalSpaces->Items(i)->GetTagSystems();
        if (!E->GetBlockChecked(Z + " ATU", "ZoneHVAC:AirDistributionUnit")) continue;
        E->SetItemChecked(2, "AirTerminal:DualDuct:VAV");
        E->SetItemChecked(3, Z + " MixDamp");
        E->ModifBlock();
    }

    // 3. Coils, air loop and main branch.
    const std::string heatingKind = ConnectDualDuctCoils(*E, T, hLim);
    if (E->GetBlockChecked(T, "AirLoopHVAC")) {
        // The air loop takes its connectors, zone inlet node list and outlet node list at items 5,
        // 8 and 9.
        E->SetItemChecked(5, T + " Connectors");
        E->SetItemChecked(8, T + " Zone Equipment Inlet Node List");
        E->SetItemChecked(9, T + " Air Loop Outlet Node List");
        E->ModifBlock();
    }
    const std::string fanInlet = RebuildDualDuctMainBranch(*E, T, HasHumidification());
    std::string fanSchedule;
    if (E->GetBlockChecked(T + " Supply Fan", "Fan:VariableVolume")) {
        // The fan's item 1 schedule is read for the decks' sections; it is empty without the fan.
        fanSchedule = E->GetValue(1);
        // The fan's inlet is found by field name.
        E->SetItemChecked("Air Inlet Node", fanInlet);
        E->ModifBlock();
    }
    if (E->GetBlockChecked(T + " Branches", "BranchList")) {
        // The branch list gains branches 2 and 3: the heating, then the cooling coil branch.
        for (int k = 2; k <= 3; ++k)
            E->AddValue("Branch " + std::to_string(k) + " Name",
                        T + " " + PatchSingleZoneSides[static_cast<std::size_t>(k - 2)] + " Coil AirSys Branch");
        E->ReplaceBlock();
    }

    // 4. Set-point managers of the mixed air and of the decks.
    if (E->GetBlockChecked(T + " Cooling Coil Air Temp Manager", "SetpointManager:MixedAir")) {
        // The mixed air manager watches the mixed air outlet at items 2 and 3 and the fan outlet
        // at item 5.
        E->SetItemChecked(2, T + " Mixed Air Outlet");
        E->SetItemChecked(3, T + " Mixed Air Outlet");
        E->SetItemChecked(5, T + " Supply Fan Outlet");
        E->ModifBlock();
    }
    const std::array<bool, 2> scheduled = RenameDualDuctDeckManagers(*E, T, temperatures);

    // 5. The decks' own objects.
    AppendDualDuctSections(*E, T, *FThermalSpaces, fanSchedule, heatingKind, temperatures, scheduled);
    E->extract();
}

void TXJEplusHvacSystem::PatchBuiltUpSingleZone()
{
    TXJEplusExpandFile* E = PatchExpandOf(FBuilding);
    if (!E) return;
    const std::string T = GetTag();
    const std::string Z = PatchFirstZoneTag(*FThermalSpaces);
    const double hLim = FHeatingSystem ? FahrenheitToCelsius(FHeatingSystem->LimitTemp()) : 0;
    const double cLim = FCoolingSystem ? FahrenheitToCelsius(FCoolingSystem->LimitTemp()) : 0;
    E->ClearList();
    E->AddListValOrEmpty("TAG", T);
    E->AddListValOrEmpty("TAG_ZN", Z);

    // 1. The variable-volume terminal becomes a constant-volume one, fed where it was.
    std::string reheatInlet;
    if (E->GetBlockChecked(Z + " VAV Reheat", std::string())) {
        // The VAV terminal's items 1, 13, 3, 9 and 10 fill V1, V2, V3, V5 and V6 of the
        // constant-volume section. Its inlet is kept for the reheat coil.
        reheatInlet = E->GetItemChecked(3);
        E->AddListValOrEmpty("V1", E->GetItemChecked(1));
        E->AddListValOrEmpty("V2", E->GetItemChecked(13));
        E->AddListValOrEmpty("V3", reheatInlet);
        E->AddListValOrEmpty("V5", E->GetItemChecked(9));
        E->AddListValOrEmpty("V6", E->GetItemChecked(10));
        E->DeleteBlock();
        E->AddStringsPP("SYS5.EXP.0", false);
    }

    // 2. The supply managers of each side.
    for (const char* side : PatchSingleZoneSides) {
        // Each side's supply manager is replaced by the section, with V0 set to the side.
        if (!E->GetBlockChecked(T + " " + side + " Supply Air Temp Manager", std::string())) continue;
        E->AddListValOrEmpty("V0", side);
        E->DeleteBlock();
        E->AddStringsPP("SYS5.EXP.1", false);
    }

    // 3. The fans at constant volume.
    RebuildConstantVolumeFan(*E, T, "Supply");
    // A return fan only with an enabled return air system.
    if (FVentilationSystem->ReturnAirSystem().Enabled()) {
        RebuildConstantVolumeFan(*E, T, "Return");
        RenameReturnFanOutlet(*E, T);
    }

    // 4. The reheat coil and the terminal unit.
    if (E->GetBlockChecked(Z + " Reheat Coil", std::string())) {
        // Fed from the old terminal's inlet; empty when there was no terminal.
        E->SetItemChecked("Air Inlet Node Name", reheatInlet);
        E->ModifBlock();
    }
    if (E->GetBlockChecked(Z + " ATU", std::string())) {
        E->SetItemChecked(2, "AirTerminal:SingleDuct:ConstantVolume:Reheat");
        E->ModifBlock();
    }

    // 5. The sides' schedules at their limit temperatures, then the coils' managers replaced.
    const std::array<double, 2> temperatures{hLim, cLim};
    for (std::size_t k = 0; k < PatchSingleZoneSides.size(); ++k) {
        // Each side's schedule is named after the tag, the side and its limit to one decimal. It
        // is given under SCH and SCH0 (heating) or SCH1 (cooling).
        const std::string temp = PatchDecimals(temperatures[k], 1);
        const std::string schedule = T + "-" + PatchSingleZoneSides[k] + "-" + temp;
        E->AddListValOrEmpty("SCH", schedule);
        E->AddListValOrEmpty("SCH" + std::to_string(k), schedule);
        E->AddListValOrEmpty("TEMP", temp);
        E->AddStringsPP("SYS5.EXP.5", false);
    }
    // The coils' managers are retired before sections 3 and 4 are appended.
    for (const char* side : PatchSingleZoneSides)
        if (E->GetBlockChecked(T + " " + side + " Coil Air Temp Manager", std::string())) E->DeleteBlock();
    E->AddStringsPP("SYS5.EXP.3", false);
    E->AddStringsPP("SYS5.EXP.4", false);
    E->extract();
}

void TXJEplusHvacSystem::PatchWaterCooledRefrigeration()
{
    TXJEplusExpandFile* E = PatchExpandOf(FBuilding);
    const auto* equipment = static_cast<const TXJCustomRefrigerationEquipment*>(RefrigerationEquipment());
    // Nothing changes without expanded input or refrigeration equipment.
    if (!E || !equipment) return;
    // One condenser per temperature level in use.
    const TXJTemperatureLevels& levels = equipment->TemperatureLevels();
    for (int i = 0; i < levels.Count(); ++i) {
        const TXJCustomTemperatureLevel* level = levels.Items(i);
        if (!level->Enabled()) continue;
        // Names are cleaned before they go into the input; each condenser is named after its
        // level, with "-CR".
        const std::string name = CleanEngineText(level->Name());
        E->AddListValOrEmpty("COND", name);
        E->AddListValOrEmpty("NAME", name + "-CR");
        E->AddStringsPP(equipment->Tag0() + ".EXP.1", false);
    }
    E->extract();
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacCoolingSystem

TXJEplusHvacCoolingSystem::TXJEplusHvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomCoolingSystem(cHvacSystem)
{}

int TXJEplusHvacCoolingSystem::GetTemperatureControl() const
{
    // The control code is 4 in seasonal mode, 3 when the spaces set the supply temperature, and 1
    // otherwise or without a system.
    switch (FHvacSystem ? FHvacSystem->VentilationSystem().InputAirTemperatureMode() : iatmUndefined) {
    case iatmSeason: return 4;
    case iatmSpaces: return 3;
    default: break;
    }
    return 1;
}

bool TXJEplusHvacCoolingSystem::UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const
{
    if (!FHvacSystem || !FHvacSystem->MatchesLoopUtilization(Utilization)) return false;
    // Both require the utilization to match. The chilled loop is used only by a system that cools,
    // and any other loop only by one that does not.
    return LoopType == wltChilled ? FHvacSystem->HasCooling() : !FHvacSystem->HasCooling();
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacHeatingSystem

TXJEplusHvacHeatingSystem::TXJEplusHvacHeatingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomHeatingSystem(cHvacSystem)
{}

bool TXJEplusHvacHeatingSystem::GetEnabled() const
{
    // A baseboard system's heating spec is off, whatever the base says.
    return !(FHvacSystem && FHvacSystem->IsBaseBoard()) && TXJHvacCustomHeatingSystem::GetEnabled();
}

int TXJEplusHvacHeatingSystem::GetTemperatureControl() const
{
    // 4 in seasonal mode, otherwise 1.
    const bool season = FHvacSystem && FHvacSystem->VentilationSystem().InputAirTemperatureMode() == iatmSeason;
    return season ? 4 : 1;
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusPlant

namespace {

// The rows of the hot-water loop objects: name, and the suffix of the heat pumps' branches in them.
constexpr std::array<std::array<const char*, 2>, 4> PlantHotWaterLoopObjects{{
    {"HW Supply Side Branches", "Load Branch"},
    {"HW Supply Splitter", "Load Branch"},
    {"HW Supply Mixer", "Load Branch"},
    {"HW Supply Setpoint Nodes", "LoadSide Outlet"},
}};
// The condenser loop's operation objects, retired after the loop name.
constexpr std::array<const char*, 3> PlantCondenserObjectsRetired{"Condenser Operation", "All Condensers",
                                                                  "Condenser Operation All Hours"};
// Objects whose chiller items become heat-pump branches: Load branches on the chilled side, Source
// branches on the condenser demand side.
constexpr std::array<const char*, 6> PlantChilledWaterLoopObjects{
    "ChW Supply Side Branches", "CndW Demand Side Branches", "ChW Supply Splitter",
    "CndW Demand Splitter",     "ChW Supply Mixer",          "CndW Demand Mixer"};
// The condenser supply objects, whose tower branch becomes the ground exchanger's branch.
constexpr std::array<const char*, 3> PlantCondenserSupplyObjects{"CndW Supply Side Branches", "CndW Supply Mixer",
                                                                 "CndW Supply Splitter"};
// Name, and the name of the items that list the heat pumps' source branches.
constexpr std::array<std::array<const char*, 2>, 3> PlantCondenserDemandObjects{{
    {"CndW Demand Side Branches", "Branch"},
    {"CndW Demand Splitter", "Outlet Branch"},
    {"CndW Demand Mixer", "Inlet Branch"},
}};
// By mode, lowered for class and field names.
constexpr std::array<const char*, 2> PlantModeNames{"HEATING", "COOLING"};
// The three objects of a mixed side.
constexpr std::array<const char*, 3> PlantMixedObjects{"Side Branches", "Splitter", "Mixer"};
// Completed by the lowered mode: "HeatPump:WaterToWater:EquationFit:heating".
constexpr const char* PlantHeatPumpClass = "HeatPump:WaterToWater:EquationFit:";

// A patch the expanded input cannot take (an object or an item it lacks) is left out and said here.
void PlantSkip(const std::string& What) { plat::DebugOutput("Plant EnergyPlus, correction ignorée : " + What); }

// at() throws for a mode outside the table.
std::string PlantModeName(TXJEnergyTransfertMode Mode) { return plat::LowerCase(PlantModeNames.at(Mode)); }

std::string PlantTypeName(TXJPlantEquipmentType Type) { return std::string(PlantEquipmentKeywords.at(Type)); }

// The loop temperature of the ground exchanger for the mode, from the plant view.
double PlantGeoTemperature(TXJEnergyTransfertMode Mode) { return XJViewF(XJPlantView(), "GEO_TPUI", Mode); }

// Makes the object current; false, said, when the input lacks it.
bool PlantLoad(TXJEplusExpandFile& E, const std::string& Name, const std::string& Title = std::string())
{
    // Found and made current; otherwise said, and false.
    if (E.FindAndGetBlock(Name, Title)) return true;
    PlantSkip("objet « " + Name + " » absent");
    return false;
}

// Comments the object out; said when the input lacks it.
void PlantRetire(TXJEplusExpandFile& E, const std::string& Name, const std::string& Title = std::string())
{
    // The object by name and optional title.
    const int n = E.FindBlock(Name, Title);
    if (n < 0) {
        PlantSkip("objet « " + Name + " » absent, rien à retirer");
        return;
    }
    E.DeleteBlock(n);
}

// The first item of the current object after its name whose value holds Text; -1 when none (or no text).
// Patches look past the name: an object named after what they look for keeps its name.
int PlantFind(const TXJEplusExpandFile& E, const std::string& Text)
{
    // Starts at item 1 so the name is never matched. The text matches as a substring, so "B1" also
    // matches "B10 HW Branch".
    if (Text.empty()) return -1;
    for (int i = 1; i < E.NbLinesBlok(); ++i)
        if (E.GetValue(i).find(Text) != std::string::npos) return i;
    return -1;
}

std::string PlantObjectName(const TXJEplusExpandFile& E) { return E.GetValue(0); }

void PlantSkipItem(const TXJEplusExpandFile& E, const std::string& Text)
{
    PlantSkip("« " + Text + " » : champs absents de « " + PlantObjectName(E) + " »");
}

// Removes nb items from the one holding Text on (-2: that item and the one before, never the name); said
// when they are not all there.
bool PlantRemove(TXJEplusExpandFile& E, const std::string& Text, int nb)
{
    // The item must be at 1 or more (2 or more for -2, so the item before is never the name), and
    // all removed items must exist.
    const int k = PlantFind(E, Text);
    if (k >= (nb == -2 ? 2 : 1) && E.RemoveItemsInRange(k, nb)) return true;
    PlantSkipItem(E, Text);
    return false;
}

// The value holding Old becomes New; said when none holds it.
void PlantChange(TXJEplusExpandFile& E, const std::string& Old, const std::string& New)
{
    // Only the first item holding the text changes.
    const int k = PlantFind(E, Old);
    if (k < 0 || !E.SetValue(k, New)) PlantSkipItem(E, Old);
}

// Item No becomes Value; said when the object is shorter.
bool PlantSet(TXJEplusExpandFile& E, int No, const std::string& Value)
{
    // Said and false when the object has no item No.
    if (E.SetValue(No, Value)) return true;
    PlantSkip("champ " + std::to_string(No) + " absent de « " + PlantObjectName(E) + " »");
    return false;
}

bool PlantInsert(TXJEplusExpandFile& E, int No, const std::string& Name, const std::string& Value)
{
    // Said and false when No is outside the object.
    if (E.InsertItemInRange(No, Name, Value)) return true;
    PlantSkip("position " + std::to_string(No) + " hors de « " + PlantObjectName(E) + " »");
    return false;
}

std::string PlantTowerName(const TXJCustomWaterLoop* Loop)
{
    // Empty without a loop or a tower.
    const TXJCoolingTower* tower = Loop ? Loop->CoolingTower() : nullptr;
    return tower ? tower->Name() : std::string();
}

std::string PlantLoopName(const TXJCustomWaterLoop* Loop) { return Loop ? Loop->Name() : std::string(); }

std::string PlantEnabledNameCode(const TXJBoilers& Boilers, int i)
{
    // Empty for an index beyond the list or a disabled boiler; callers skip empty names.
    return i < Boilers.Count() && Boilers.Items(i)->Enabled() ? Boilers.Items(i)->NameCode() : std::string();
}

// The heat-pump loop shares its cooling tower with the boilers' and chillers' loops: the branches and
// equipment the library wrote for the mixed loop that belong to the other loops are taken out.
void PlantMixedLoops(const TXJEplusPlant& Plant, TXJEplusExpandFile& E)
{
    TXJCustomBuilding& b = *Plant.Building();
    const TXJCustomWaterLoop* hpLoop = b.HpWaterLoop();
    const TXJCustomWaterLoop* chLoop = b.ChilledWaterLoop();
    const std::string HP = PlantLoopName(hpLoop);
    const std::string CH = PlantLoopName(chLoop);
    const std::string HW = PlantLoopName(b.HotWaterLoop());
    // B is the boiler assigned to the heat-pump loop.
    const std::string B = b.PlantAssign().BoilerHP().NameCode();
    const std::string TH = PlantTowerName(hpLoop);
    const std::string TC = PlantTowerName(chLoop);
    const std::string B0 = PlantEnabledNameCode(Plant.Boilers(), 0);
    const std::string B1 = PlantEnabledNameCode(Plant.Boilers(), 1);
    const bool boilers = Plant.Boilers().GetIsEnabled();
    const bool chillers = Plant.Chillers().GetIsEnabled();
    const TXJCoolingTower* tower = Plant.GetCoolingTower();
    const TXJGeothermalExchange* ground = Plant.GetGeoThermalExchange();
    // towers: an enabled cooling tower or ground exchanger on the plant.
    const bool towers = (tower && tower->Enabled()) || (ground && ground->Enabled());
    // Without the heat-pump loop's tower, its branches cannot be told apart: left as they are.
    if (TH.empty()) PlantSkip("la boucle « " + HP + " » n'a pas de tour d'eau");

    for (const char* S : PlantMixedObjects) {
        // On the mixed supply side, the assigned boiler's branch and the heat-pump tower's branch
        // take the names of their own loops. The other boilers' branches and the chiller tower's
        // branch are removed.
        if (PlantLoad(E, HP + " Mixed Supply " + S)) {
            if (boilers) PlantChange(E, B + " Mixed Branch", B + " HW Branch");
            if (chillers && !TH.empty()) PlantChange(E, TH + " Mixed Branch", TH + " CndW Branch");
            if (boilers)
                for (const std::string& Bi : {B0, B1})
                    if (!Bi.empty()) PlantRemove(E, Bi + " Mixed Branch", 1);
            if (towers && !TC.empty()) PlantRemove(E, TC + " Mixed Branch", 1);
            E.ReplaceBlock();
        }
        // The chillers' condenser supply loses the heat-pump loop's tower branch.
        if (towers && !TH.empty() && PlantLoad(E, CH + " CndW Supply " + S)) {
            PlantRemove(E, TH + " CndW Branch", 1);
            E.ReplaceBlock();
        }
        // The hot-water supply loses the assigned boiler's branch.
        if (boilers && PlantLoad(E, HW + " HW Supply " + S)) {
            PlantRemove(E, B + " HW Branch", 1);
            E.ReplaceBlock();
        }
    }
    if (chillers) {
        for (const char* S : PlantMixedObjects)
            if (PlantLoad(E, HP + " Mixed Demand " + S)) {
                // The mixed demand side loses every enabled chiller's condenser branches, one per
                // unit counted by QuantityVSD.
                for (int i = 0; i < Plant.Chillers().Count(); ++i) {
                    const TXJChiller* c = Plant.Chillers().Items(i);
                    if (!c->Enabled()) continue;
                    for (int q = 0; q < c->QuantityVSD(); ++q) PlantRemove(E, c->FindNameCodeQ(q) + " CndW Branch", 1);
                }
                E.ReplaceBlock();
            }
        for (const char* S : PlantMixedObjects)
            if (PlantLoad(E, CH + " CndW Demand " + S)) {
                // The chillers' condenser demand loses each heat-pump zone's cooling condenser
                // branch, with the item before it.
                for (int i = 0; i < b.HvacSystems().Count(); ++i) {
                    const TXJHvacCustomSystem* sys = b.HvacSystems().Items(i);
                    if (!sys->IsHP()) continue;
                    for (int k = 0; k < sys->ThermalSpaces().Count(); ++k)
                        PlantRemove(E, sys->ThermalSpaces().Items(k)->GetTagSystems() + " Cooling Condenser Branch", 2);
                }
                E.ReplaceBlock();
            }
    }
    // Equipment lists lose the type and name pairs of the equipment that left each loop.
    if (boilers && PlantLoad(E, HP + " All Heating Equipment")) {
        for (const std::string& Bi : {B0, B1})
            if (!Bi.empty()) PlantRemove(E, Bi, -2);
        E.ReplaceBlock();
    }
    if (towers && PlantLoad(E, HP + " All Cooling Equipment")) {
        if (!TC.empty()) PlantRemove(E, TC, -2);
        E.ReplaceBlock();
    }
    if (boilers && PlantLoad(E, HW + " All Equipment")) {
        PlantRemove(E, B, -2);
        E.ReplaceBlock();
    }
    // All edits are split off at once.
    E.extract();
}

// The name codes of the n heat pumps that replace Equ.
std::vector<std::string> PlantHeatPumpNames(const TXJPlantEquipment& Equ, int n)
{
    std::vector<std::string> names;
    // Named by FindNameCodeQHP, one per heat pump.
    for (int q = 0; q < n; ++q) names.push_back(Equ.FindNameCodeQHP(q));
    return names;
}

// The equipment list of the loop L (current object) loses the pairs of Equ's units; a pair per heat pump
// takes their place, under the names of the first pair. Retired and appended; left as it is, said, when it
// does not list Equ's units.
bool PlantRebuildEquipmentList(TXJEplusExpandFile& E, const TXJPlantEquipment& Equ, const std::vector<std::string>& K,
                               const std::string& Mode)
{
    // k is the item naming the first unit, whose type is the item before it.
    const int k = PlantFind(E, Equ.FindNameCodeQ(0));
    const std::string typeName = E.GetName(k - 1);
    const std::string nameName = E.GetName(k);
    // Two units found at k = 4 take items 3 to 6 out, then three heat pumps add six items from
    // item 3. A missing unit or a list too short is said and left, and gives false.
    if (k < 2 || !E.RemoveItemsInRange(k - 1, 2 * Equ.Quantity())) {
        PlantSkipItem(E, Equ.FindNameCodeQ(0));
        return false;
    }
    // The old object is retired, and the rebuilt one is appended below.
    E.DeleteBlock();
    int at = k - 1;
    for (const std::string& Ki : K) {
        // Each pair takes the first unit's field names.
        E.InsertItemInRange(at++, typeName, PlantHeatPumpClass + Mode);
        E.InsertItemInRange(at++, nameName, Ki);
    }
    E.AddBlock();
    return true;
}

void PlantReplaceBoiler(TXJEplusExpandFile& E, const TXJPlantEquipment& Equ, int n)
{
    const std::string L = Equ.GetLoopName();
    const std::string mode = PlantModeName(Equ.TypeOfETM());
    const std::vector<std::string> K = PlantHeatPumpNames(Equ, n);
    // Each unit's boiler, hot-water branch and efficiency curve are retired.
    for (int q = 0; q < Equ.Quantity(); ++q) {
        const std::string Q = Equ.FindNameCodeQ(q);
        PlantRetire(E, Q, "Boiler:HotWater");
        PlantRetire(E, Q + " HW Branch");
        PlantRetire(E, Q + " Efficiency Curve");
    }
    // The loop's equipment list takes the heat pumps.
    if (PlantLoad(E, L + " All Equipment")) PlantRebuildEquipmentList(E, Equ, K, mode);
    for (const auto& [name, suffix] : PlantHotWaterLoopObjects) {
        if (!PlantLoad(E, L + " " + name)) continue;
        // Each hot-water object loses Quantity items from the first unit's item. A missing unit is
        // said and the object kept.
        const int k = PlantFind(E, Equ.FindNameCodeQ(0));
        const std::string itemName = E.GetName(k);
        if (k < 0 || !E.RemoveItemsInRange(k, Equ.Quantity())) {
            PlantSkipItem(E, Equ.FindNameCodeQ(0));
            continue;
        }
        E.DeleteBlock();
        // The set-point nodes only lose the boilers. The other objects name each heat pump's
        // branch: K0 and K1 give "K0 Load Branch" and "K1 Load Branch".
        if (std::string_view(name) != "HW Supply Setpoint Nodes") {
            int at = k;
            for (const std::string& Ki : K) E.InsertItemInRange(at++, itemName, Ki + " " + suffix);
        }
        E.AddBlock();
    }
}

void PlantReplaceChiller(const TXJEplusPlant& Plant, TXJEplusExpandFile& E, const TXJPlantEquipment& Equ, int n)
{
    const TXJCoolingTower* tower = Plant.GetCoolingTower();
    const std::string T = tower ? tower->Name() : std::string();
    const std::string L = Equ.GetLoopName();
    // S is the condenser loop's schedule: loop "CH" gives "CH-CndW-SCH".
    const std::string S = L + "-" + "CndW" + "-" + "SCH";
    // The list's code, as the heat-pump objects name the condenser loop and the ground exchanger after it.
    const std::string tag = Plant.Chillers().GetTag0();
    // C, the list's code plus "-CWL", renames the condenser loop.
    const std::string C = tag + "-" + "CWL";
    const std::string first = Equ.FindNameCodeQ(0);
    const std::vector<std::string> K = PlantHeatPumpNames(Equ, n);
    for (int q = 0; q < Equ.Quantity(); ++q) {
        const std::string Q = Equ.FindNameCodeQ(q);
        if (PlantLoad(E, Q)) {
            // The chiller's items 7 to 9 name its curves; each named curve is retired with it.
            const std::vector<std::string> curves{E.GetValue(7), E.GetValue(8), E.GetValue(9)};
            for (const std::string& curve : curves)
                if (curve.empty())
                    PlantSkip("courbe absente de « " + Q + " »");
                else
                    PlantRetire(E, curve);
        }
        PlantRetire(E, Q, "Chiller:Electric:EIR");
        PlantRetire(E, Q + " ChW Branch");
        PlantRetire(E, Q + " CndW Branch");
    }
    // The tower, its air inlet node and its branch are retired; without a tower, that is said.
    if (T.empty())
        PlantSkip("pas de tour d'eau à retirer");
    else
        for (const std::string& name : {T, T + " Cooling Tower Outdoor Air Inlet Node", T + " CndW Branch"})
            PlantRetire(E, name);
    for (const char* N : PlantCondenserObjectsRetired) PlantRetire(E, L + " " + N);
    PlantRetire(E, L + " Condenser Water Loop", "Sizing:Plant");

    // The condenser loop is renamed C, its manager takes S, and the tower leaves the condenser
    // set-point nodes.
    if (PlantLoad(E, L + " Condenser Water Loop", "CondenserLoop") && PlantSet(E, 0, C)) E.ModifBlock();
    if (PlantLoad(E, L + " CndW Temp Manager") && PlantSet(E, 2, S)) E.ModifBlock();
    if (PlantLoad(E, L + " CndW Supply Setpoint Nodes") && PlantRemove(E, T, 1)) E.ModifBlock();
    if (PlantLoad(E, L + " ChW Supply Setpoint Nodes")) {
        // The chilled set-point nodes lose every unit.
        for (int q = 0; q < Equ.Quantity(); ++q) PlantRemove(E, Equ.FindNameCodeQ(q), 1);
        E.ModifBlock();
    }
    for (const char* N : PlantCondenserSupplyObjects) {
        if (!PlantLoad(E, L + " " + N)) continue;
        const int k = PlantFind(E, T);
        if (k < 0) {
            PlantSkipItem(E, T);
            continue;
        }
        // The tower's branch becomes the list code's ground exchanger branch.
        E.SetValue(k, tag + "-" + "GHX Branch");
        E.ModifBlock();
    }
    // A list that does not name the chiller stays in the input as it was.
    if (PlantLoad(E, L + " All Chillers") && !PlantRebuildEquipmentList(E, Equ, K, PlantModeName(Equ.TypeOfETM())))
        E.ReplaceBlock();
    for (const char* N : PlantChilledWaterLoopObjects) {
        if (!PlantLoad(E, L + " " + N)) continue;
        const int k = PlantFind(E, first);
        const std::string itemName = E.GetName(k);
        if (k >= 0 && E.RemoveItemsInRange(k, Equ.Quantity())) {
            // Demand objects take the heat pumps' Source branches, and the others their Load
            // branches.
            const std::string side = std::string_view(N).find("Demand") != std::string_view::npos ? " Source" : " Load";
            int at = k;
            for (const std::string& Ki : K) E.InsertItemInRange(at++, itemName, Ki + side + " Branch");
        } else {
            PlantSkipItem(E, first);
        }
        // Written back even when unchanged, after a miss is said.
        E.ReplaceBlock();
    }
    // The schedule is added once, by the first chiller of the loop that needs it.
    if (E.FindBlock(S, std::string()) < 0) {
        E.AddListVal("GEO7", PlantGeoTemperature(Equ.TypeOfETM()), 2);
        E.AddListVal("GEO9", S);
        E.AddStringsPP("GEO.EXP.8", false);
    }
}

// The library's objects of the n heat pumps that replace Equ (number j of the list P), and for heating the
// condenser loop's demand side that gathers their source branches.
void PlantHeatPumpObjects(TXJEplusExpandFile& E, const TXJPlantEquipment& Equ, TXJHeatPumps& P, int j, int n)
{
    const TXJEnergyTransfertMode m = Equ.TypeOfETM();
    // X, the equipment type's keyword with "-", names the condenser loop and the ground exchanger:
    // a keyword "CH" gives "CH-CWL" and "CH-GHX".
    const std::string X = PlantTypeName(Equ.TypeOfEqu()) + "-";
    const std::string C = X + "CWL";
    E.AddListVal("GEO2", PlantModeName(m));
    E.AddListVal("GEO3", C);
    E.AddListVal("GEO5", X + "GHX");
    E.AddListVal("GEO7", PlantGeoTemperature(m), 2);
    E.AddListVal("GEO8", Equ.GetLoopName());
    E.AddListVal("GEO9", C + "-" + "SCH");
    const std::vector<std::string> K = PlantHeatPumpNames(Equ, n);
    // One GEO.EXP.1 section and one set of heat-pump objects per heat pump, with q numbering them
    // within equipment j.
    for (int q = 0; q < n; ++q) {
        E.AddListVal("GEO1", K[static_cast<std::size_t>(q)]);
        E.AddStringsPP("GEO.EXP.1", false);
        P.ExecuteExpandedWW(E, K[static_cast<std::size_t>(q)], j, q);
    }
    // Only heating gathers the source branches on the condenser demand side.
    if (m != etmHeating) return;
    for (std::size_t i = 0; i < PlantCondenserDemandObjects.size(); ++i) {
        const std::string N = PlantCondenserDemandObjects[i][0];
        const std::string I = PlantCondenserDemandObjects[i][1];
        const std::string section = "GEO.EXP." + std::to_string(i + 3);
        // An existing object is retired and rebuilt; otherwise library section GEO.EXP.3, 4 or 5
        // starts it. With neither, the miss is said.
        if (E.FindAndGetBlock(C + " " + N, std::string()))
            E.DeleteBlock();
        else if (!E.GetSection(section, false)) {
            PlantSkip("ni « " + C + " " + N + " » ni la section " + section);
            continue;
        }
        // The branches go in before the last item, or before the last two for the side branches.
        int at = E.NbLinesBlok() - (N == "CndW Demand Side Branches" ? 2 : 1);
        for (const std::string& Ki : K)
            if (PlantInsert(E, at, I + " Name", Ki + " Source Branch")) ++at;
        E.AddBlockPP(true, true);
    }
}

void PlantGroundExchanger(TXJEplusExpandFile& E, TXJHeatPumps& P, const std::string& G)
{
    E.AddStringsPP("GEO.EXP.6", false);
    // Heating adds sections 7 and 8 before the exchanger.
    if (P.Mode() == etmHeating) {
        E.AddStringsPP("GEO.EXP.7", false);
        E.AddStringsPP("GEO.EXP.8", false);
    }
    E.AddStringsPP("GEO.EXP.9", false);
    // The exchanger's flow is left at -1.
    P.ExecuteExpandedGHX(E, G, -1);
    E.AddStringsPP("GEO.EXP.10", false);
}

// Each unit of Equ takes Equ's curves: item n of the pairs (n, curve index); the curves they named are
// retired. A curve without name leaves its item as it is.
void PlantRenameCurves(TXJEplusExpandFile& E, const TXJPlantEquipment& Equ,
                       std::initializer_list<std::pair<int, int>> Items)
{
    for (int q = 0; q < Equ.Quantity(); ++q) {
        if (!PlantLoad(E, Equ.FindNameCodeQ(q))) continue;
        for (const auto& [item, index] : Items) {
            // For {7, 1}, the unit's item 7 takes curve 1.
            const std::string curve = Equ.Curves().Curve(index);
            const std::string old = E.GetValue(item);
            if (curve.empty()) {
                PlantSkip("pas de courbe " + std::to_string(index) + " pour « " + Equ.FindNameCodeQ(q) + " »");
                continue;
            }
            if (!PlantSet(E, item, curve)) continue;
            // The curve it names already stays.
            if (!old.empty() && !plat::SameText(old, curve)) PlantRetire(E, old);
        }
        E.ModifBlock();
    }
}

// Ground-source equipment: water-to-water heat pumps in place of boilers and chillers, on a ground exchanger.
void PlantGeothermal(const TXJEplusPlant& Plant, TXJEplusExpandFile& E)
{
    TXJCustomBuilding& b = *Plant.Building();
    for (int l = 0; l < Plant.Equipments().Count(); ++l) {
        TXJCustomPlantEquipments& list = *Plant.Equipments().Items(l);
        // The water-to-water heat-pump list of the list's mode.
        TXJHeatPumps& P = b.GetHeatPumpsOf(hptWaterToWater, list.TypeOfETM());
        std::vector<int> geo;
        for (int j = 0; j < list.Count(); ++j) {
            const TXJPlantEquipment* e = list.Items(j);
            if (!e->Enabled() || !e->IsGeothermal()) continue;
            // The heat-pump lists size two pieces of equipment of a mode.
            if (j >= 2) {
                PlantSkip("« " + e->NameCode() + " » : seuls les deux premiers équipements passent en géothermie");
                continue;
            }
            // Only positions 0 and 1 of the list can become geothermal.
            geo.push_back(j);
        }
        for (int j : geo) {
            const TXJPlantEquipment& e = *list.Items(j);
            // An autosized unit takes the list's autosized capacity. The power in millions of
            // Btu/h becomes watts.
            const double power = (e.Autosize() ? list.AutoSizedCapacity() : e.TotalPower()) * WattsPerMillionBtuh;
            // The COP, and the flow of the unit's water loop (0 without one).
            P.SetWWvalues(j, power, e.COP(), e.WaterLoop() ? e.WaterLoop()->SimulatedPumpFlowRate() : 0);
        }
        for (std::size_t g = 0; g < geo.size(); ++g) {
            const int j = geo[g];
            const TXJPlantEquipment& e = *list.Items(j);
            // The list is computed once, after every unit's values are set and before NumberOf is
            // read.
            if (g == 0) P.ExecuteWW(0);
            // n, the number of heat pumps that replace unit j.
            const int n = P.NumberOf(j);
            if (list.TypeOf() == peBoiler)
                PlantReplaceBoiler(E, e, n);
            else
                PlantReplaceChiller(Plant, E, e, n);
            PlantHeatPumpObjects(E, e, P, j, n);
            // Split after each unit, so the next unit finds the objects as they now stand.
            E.extract();
        }
        // One ground exchanger per list, named after the list's type.
        if (!geo.empty()) PlantGroundExchanger(E, P, PlantTypeName(list.TypeOf()) + "-" + "GHX");
    }
    E.extract();
    for (int i = 0; i < Plant.Boilers().Count(); ++i) {
        const TXJBoiler& boiler = *Plant.Boilers().Items(i);
        // Units that stay take their curves: item 4 of a boiler, items 7 to 9 of a chiller.
        if (!boiler.IsGeothermal()) PlantRenameCurves(E, boiler, {{4, 4}});
    }
    for (int i = 0; i < Plant.Chillers().Count(); ++i) {
        const TXJChiller& chiller = *Plant.Chillers().Items(i);
        if (!chiller.IsGeothermal()) PlantRenameCurves(E, chiller, {{7, 1}, {8, 2}, {9, 3}});
    }
}

}   // namespace

TXJEplusPlant::TXJEplusPlant(TXJCustomBuilding* cBuilding) : TXJCustomPlant(cBuilding) {}

bool TXJEplusPlant::GetNeedHeatRejection(TXJHeatRejectionType Kind) const
{
    // The first enabled chiller that matches decides; disabled ones never count.
    for (int i = 0; i < FChillers->Count(); ++i) {
        const TXJChiller* c = FChillers->Items(i);
        if (!c->Enabled()) continue;
        const TXJCoolingSystemCondensationType t = c->CondensationType();
        if (Kind == hwltCoolingTower ? t == csctCoolingTower || t == csctGeothermal : t == csctUndefined) return true;
    }
    return false;
}

bool TXJEplusPlant::GetNeedDummyChiller() const
{
    const TXJCustomWaterLoop* chilled = XJBuildingWaterLoop(FBuilding, wltChilled);
    return TXJCustomPlant::GetNeedDummyChiller() && !(chilled && chilled->Enabled());
}

double TXJEplusPlant::GetSimulatedLoopPumpRatedFlowRate(TXJWaterLoopType LoopType) const
{
    const auto* building = dynamic_cast<const TXJEplusBuilding*>(FBuilding);
    const TXJEplusExtractor* ex = building ? building->Ex1() : nullptr;
    return ex && ex->Eio() ? ex->Eio()->GetPumpRatedFlowRate(LoopType) : 0;
}

void TXJEplusPlant::Execute0()
{
    TXJCustomPlant::Execute0();
    if (GetNeedDummyChiller()) {
        // The third chiller is the dummy's slot. With fewer than three chillers, the dummy is left
        // out and said.
        if (FChillers->Count() < 3) {
            PlantSkip("pas de troisième refroidisseur pour le refroidisseur fictif");
        } else {
            TXJChiller* c = FChillers->Items(2);
            // An enabled chiller in that slot is overridden, and this is told on the debug output.
            if (c->Enabled())
                plat::DebugOutput("Plant EnergyPlus : le refroidisseur fictif remplace le refroidisseur « " +
                                  c->XMLID() + " » du document");
            c->SetEnabled(true);
            c->SetQuantity(1);
            c->SetTypeOf(ctOpenCent);
            c->SetAutosize(true);
            c->SetPriority(2);
            c->SetXMLID("Dummy666");
            c->SetIsDummy(true);
            // Autosized from a nominal power of 1, on the dummy chilled loop, air-cooled with a
            // piston compressor.
            c->Source().SetNominalPower(1.0);
            c->SetVariableSpeedDrive(false);
            c->SetHotWaterLoopType(wltHot);
            c->SetWaterLoop(XJBuildingWaterLoop(FBuilding, wltChilledDummy));
            c->SetCompressorType(cscPiston);
            c->SetCondensationType(csctAirCondenser);
            // Its efficiency is the project's value for a piston, air-cooled chiller.
            if (const TXJProject* project = FBuilding ? FBuilding->Project() : nullptr)
                c->SetElectricEfficiency(project->GetChillerEfficiency(cscPiston, csctAirCondenser));
        }
    }
    // The condensation types themselves: this plant's needs count a ground-cooled chiller as needing the
    // tower, which stands for the ground exchanger until the final run.
    if (TXJCustomPlant::GetNeedHeatRejection(hwltGeothermic) && !TXJCustomPlant::GetNeedHeatRejection(hwltCoolingTower))
        if (TXJCoolingTower* tower = GetCoolingTower()) {
            // A ground-cooled plant without a tower-cooled chiller has its tower set open, at
            // fixed temperature, single speed, one story, without free cooling.
            tower->SetTypeOf(cttOpened);
            tower->SetRegulationMode(wtrFixedTemperature);
            tower->SetVariableSpeedDrive(false);
            if (TXJCustomWaterLoop* loop = tower->WaterLoop()) loop->SetVariableSpeedDrive(false);
            tower->SetStories(1);
            tower->FreeCooling().SetEnabled(false);
        }
}

void TXJEplusPlant::ExecuteExpanded()
{
    auto* calculation = FBuilding ? dynamic_cast<TXJEplusCalculation*>(FBuilding->Calculation()) : nullptr;
    if (!calculation) return;
    TXJEplusExpandFile& E = calculation->Expand();
    // The template values start empty for the plant's patches.
    E.ClearList();
    const TXJCustomWaterLoop* hp = FBuilding->HpWaterLoop();
    // Only an enabled heat-pump loop using the tower, with enabled boilers or chillers, shares it.
    if (hp && hp->Enabled() && hp->UseCoolingTower() && (FBoilers->GetIsEnabled() || FChillers->GetIsEnabled()))
        PlantMixedLoops(*this, E);
    // Ground-source equipment is patched only outside the sizing run, and only when some equipment
    // is geothermal.
    if (!FBuilding->IsAutoSize() && FEquipments->HaveGeothermy()) PlantGeothermal(*this, E);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusDomesticHotWater

TXJEplusDomesticHotWater::TXJEplusDomesticHotWater(TXJPlantAssignment* cPlantAssign)
    : TXJCustomDomesticHotWater(cPlantAssign)
{}

// An hour of the demand fills the tank.
double TXJEplusDomesticHotWater::GetTankVolume() const { return GetDemand() * 3600; }

// The water flow that carries the capacity (W) over the temperature rise.
double TXJEplusDomesticHotWater::GetDemand() const
{
    const double dt = DeltaT();
    // A zero temperature rise gives no demand rather than a division by zero.
    if (dt == 0) return 0;
    // The flow that carries the capacity over the rise: capacity / (ΔT × WaterJPerM3K).
    return Capacity() / (dt * WaterJPerM3K);
}

double TXJEplusDomesticHotWater::GetTemperatureIn() const
{
    // The inherited temperature in °F, returned in °C.
    return FahrenheitToCelsius(TXJCustomDomesticHotWater::GetTemperatureIn());
}

double TXJEplusDomesticHotWater::GetTemperatureOut() const
{
    return FahrenheitToCelsius(TXJCustomDomesticHotWater::GetTemperatureOut());
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusScheduleList

TXJEplusScheduleList::TXJEplusScheduleList(const std::string& cId, TXJCustomCalculation* cCalculation)
    : TXJscheduleList(cId), Fcalculation(cCalculation)
{}

std::unique_ptr<plat::TStringList> TXJEplusScheduleList::BuildEplusText(const std::string& SchName)
{
    // An empty list, with nothing emitted, when no template library is loaded.
    auto result = std::make_unique<plat::TStringList>();
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (!input) return result;
    auto add = [&result](const std::unique_ptr<plat::TStringList>& lines) {
        if (lines) result->AddStrings(*lines);
    };
    // FnbDigits 3 or -3 gives the picture "0.000", and 0 gives "0".
    const std::string picture =
        FnbDigits == 0 ? std::string("0") : "0." + std::string(static_cast<std::size_t>(std::abs(FnbDigits)), '0');
    // The first hourly value decides: above 1, every value is a temperature in °F written in °C.
    const bool temperatures = nbPeriods > 0 && GetHourValue(0, 0, 0) > 1;
    // Names go into the input as they stand: what came from outside is made harmless first.
    const std::string tag = CleanEngineText(GetTag());
    auto dayTag = [this, &tag](int Day) {
        return tag +
            (Day >= 0 && Day < nbDays ? CleanEngineText(Days[static_cast<std::size_t>(Day)].Id) : std::string());
    };
    input->addText("ID", CleanEngineText(FID));

    for (int i = 0; i < nbDays; ++i) {
        const rSchDay& d = Days[static_cast<std::size_t>(i)];
        // Disabled days and days without an id write no profile.
        if (!d.Enabled || d.Id.empty()) continue;
        input->addText("TAGD", dayTag(i));
        for (int h = 0; h < 24; ++h) {
            double v = d.Values[static_cast<std::size_t>(h)];
            // In other schedules, the value -999 is written as 1.
            if (temperatures)
                v = FahrenheitToCelsius(v);
            else if (v == -999)
                v = 1;
            // With a negative FnbDigits, whole values take the picture "0", and others the full
            // picture.
            const bool whole = v == std::trunc(v);
            input->addText(
                "VLR" + std::to_string(h),
                plat::FormatFloat(FnbDigits >= 0 || !whole ? picture : std::string("0"), v, FileFormatSettings));
        }
        add(input->AddSectionSL("SCH.SD0"));
    }

    for (int w = 0; w < nbWeeks; ++w) {
        const rSchWeek& week = Weeks[static_cast<std::size_t>(w)];
        if (!week.Enabled) continue;
        input->addText("TAGW", tag + CleanEngineText(week.Id));
        // Eight day slots per week; a SameDaysIdx of 0 or more fills all of them with that day.
        for (int t = 0; t < 8; ++t)
            input->addText(
                "TAGD" + std::to_string(t),
                dayTag(week.SameDaysIdx >= 0 ? week.SameDaysIdx : week.DaysIdx[static_cast<std::size_t>(t)]));
        add(input->AddSectionSL("SCH.SW0"));
    }

    input->addText("SCHNAME", CleanEngineText(SchName));
    input->AddSection("SCH.SY0");

    // The periods that write an object; the last of them closes the yearly schedule.
    std::vector<int> written;
    for (int k = 0; k < nbPeriods; ++k) {
        const rSchPeriod& p = Periods[static_cast<std::size_t>(k)];
        // A period counts only when enabled and naming an existing week.
        if (p.Enabled && p.WeekIdx >= 0 && p.WeekIdx < nbWeeks) written.push_back(k);
    }
    const double first = Fcalculation ? Fcalculation->GetStartDate() : 0;
    // 2001 is used without a start date; only the month lengths depend on the year.
    const int year = first > 0 ? plat::YearOf(first) : 2001;
    int month = 1, day = 1;
    for (std::size_t n = 0; n < written.size(); ++n) {
        const rSchPeriod& p = Periods[static_cast<std::size_t>(written[n])];
        input->addValue("NO", static_cast<int>(n + 1));
        // The last piece closes the object with ";".
        input->addText("SEP", n + 1 == written.size() ? ";" : ",");
        input->addText("TAGW", tag + CleanEngineText(Weeks[static_cast<std::size_t>(p.WeekIdx)].Id));
        input->addValue("DAT0", month);
        input->addValue("DAT1", day);
        input->addValue("DAT2", static_cast<int>(p.month));
        input->addValue("DAT3", static_cast<int>(p.Day));
        // The next period starts the day after this one ends.
        const int endMonth = std::clamp(static_cast<int>(p.month), 1, 12);
        const int endDay = std::clamp(static_cast<int>(p.Day), 1, plat::DaysInMonth(year, endMonth));
        if (endDay < plat::DaysInMonth(year, endMonth)) {
            month = endMonth;
            day = endDay + 1;
        } else {
            month = endMonth % 12 + 1;
            day = 1;
        }
        add(input->AddSectionSL("SCH.SY1"));
    }
    return result;
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusExtractor

TXJEplusExtractor::TXJEplusExtractor(TXJCustomBuilding* cBuilding) : TXJCustomExtractor(cBuilding) {}

// The base destructor cannot reach this class's readers.
TXJEplusExtractor::~TXJEplusExtractor() { TXJEplusExtractor::FreeReports(); }

bool TXJEplusExtractor::ExtractFile(const std::string& cFileName)
{
    // The name is kept even when nothing is read, so MissingFiles can name it.
    FSimFile = cFileName;
    if (!FSimReport) return false;
    // Cleared before the test, so a missing file leaves an empty report and gives false.
    FSimReport->Clear();
    if (!plat::FileExists(cFileName)) return false;
    FSimReport->slFile.LoadFromFile(cFileName);
    FSimReport->Execute();
    return true;
}

namespace {

// A reader, read as soon as it exists.
template <class R, class... A>
void CreateEplusReader(std::unique_ptr<R>& Field, A&&... Args)
{
    // Made, then read at once.
    Field = XJCreate<R>(std::forward<A>(Args)...);
    Field->ReadReport();
}

// The tabular file of the building's run: its file name and the calculation's output extension.
std::string TabularFileName(const TXJCustomBuilding* Building)
{
    const auto& extension = BuildingLinks().CalculationListingExtension;
    // An unset link raises before any name is built.
    if (!extension) plat::RaiseAbstractError("TXJBuildingLinks", "CalculationListingExtension");
    // The building's file name plus the output extension its calculation gives.
    return XJBuildingFileName(Building) + extension(Building ? Building->Calculation() : nullptr, rlOutput);
}

}   // namespace

void TXJEplusExtractor::Execute()
{
    // Earlier readers go first, so a reader this mode skips stays null.
    FreeReports();
    TXJCustomExtractor::Execute();
    // Modes 0 and 1 read the sizing file, and 1 and 2 the meters and tabular reports. Mode 1 alone
    // also reads the hourly results and hourly meters.
    if (Fmode == 0 || Fmode == 1) CreateEplusReader(FEio, this);
    if (Fmode == 1 || Fmode == 2) {
        CreateEplusReader(FMeter, this);
        if (Fmode == 1) {
            CreateEplusReader(FRes, this, std::string());
            CreateEplusReader(FResM, this, std::string("Meter"));
        }
        // The tabular reports are read only when the tabular file exists.
        if (ExtractFile(TabularFileName(FBuilding))) {
            CreateEplusReader(FAbup, this);
            CreateEplusReader(FSysSum, this);
            CreateEplusReader(FEquSum, this);
        }
    }
}

std::string TXJEplusExtractor::MissingFiles() const
{
    std::vector<std::string> lacks;
    // A report that is missing or undefined is named by its file name, or by FileName when there
    // is no report.
    const auto file = [&lacks](const TXJEplusExtractReport* Report, const std::string& FileName) {
        if (!Report || !Report->Defined())
            lacks.push_back("fichier " + plat::ExtractFileName(Report ? Report->FileName() : FileName) +
                            " absent ou vide");
    };
    if (Fmode == 0 || Fmode == 1) file(FEio.get(), std::string());
    if (Fmode == 1) {
        file(FRes.get(), std::string());
        // A meter file without values or rows counts as lacking its monthly readings.
        if (!FMeter || !FMeter->Defined())
            file(FMeter.get(), std::string());
        else if (FMeter->NbValues() == 0 || FMeter->NbRows() == 0)
            lacks.push_back("fichier " + plat::ExtractFileName(FMeter->FileName()) + " sans relevé mensuel");
        if (!FSimReport || !FSimReport->Defined())
            lacks.push_back("fichier " + plat::ExtractFileName(FSimFile) + " absent ou vide");
    }
    // Empty when nothing lacks; otherwise one heading, then the lacks joined by " ; ".
    if (lacks.empty()) return std::string();
    std::string text = "Résultats de simulation incomplets : ";
    for (std::size_t i = 0; i < lacks.size(); ++i) text += (i > 0 ? " ; " : "") + lacks[i];
    return text;
}

void TXJEplusExtractor::FreeReports()
{
    // Each reader is freed, so its accessor then gives null.
    FMeter.reset();
    FRes.reset();
    FResM.reset();
    FAbup.reset();
    FSysSum.reset();
    FEio.reset();
    FEquSum.reset();
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusSimulatedHvacSystem

namespace {

// Dividing m³/s by this gives cfm: 0.4719474432 m³/s is 1000 cfm.
constexpr double CubicMetresPerSecondPerCfm = 0.0004719474432;

}   // namespace

TXJEplusSimulatedHvacSystem::TXJEplusSimulatedHvacSystem(TXJSimulatedHvacSystems* cSystems,
                                                         TXJCustomBuilding* cBuilding)
    : TXJSimulatedHvacSystem(cSystems, cBuilding), FEplusBuilding(dynamic_cast<TXJEplusBuilding*>(cBuilding))
{}

TXJEplusExtractor* TXJEplusSimulatedHvacSystem::Extractor() const
{
    return FEplusBuilding ? FEplusBuilding->Ex1() : nullptr;
}

double TXJEplusSimulatedHvacSystem::GetDesignHCcapacity(TXJEnergyTransfertMode Mode) const
{
    const TXJEplusExtractor* ex = Extractor();
    if (!ex) return 0;
    // The sizing file first; a zero falls back on the Equipment Summary.
    double watts = ex->Eio() ? ex->Eio()->GetCoilValue(GetTag(), Mode) : 0;
    if (watts == 0 && ex->EquSum()) watts = ex->EquSum()->GetCoilValue(GetTag(), Mode);
    return watts * BtuhPerW;
}

// Kind 0 the supply flow, 1 the return flow: the sizing file's, else the Equipment Summary's.
double TXJEplusSimulatedHvacSystem::Flow(int Kind) const
{
    const TXJEplusExtractor* ex = Extractor();
    if (!ex) return 0;
    // The summary's supply or return flow is used when the sizing file gives 0.
    double flow = ex->Eio() ? ex->Eio()->GetFanValue(GetTag(), Kind) : 0;
    if (flow == 0 && ex->EquSum())
        flow = Kind == 0 ? ex->EquSum()->GetFlowValue(GetTag()) : ex->EquSum()->GetReturnFlowValue(GetTag());
    return flow / CubicMetresPerSecondPerCfm;
}

double TXJEplusSimulatedHvacSystem::GetVentilationFlow() const { return Flow(0); }

double TXJEplusSimulatedHvacSystem::GetVentilationReturnFlow() const { return Flow(1); }

// ---------------------------------------------------------------------------------------------------------
// TXJEplusBuildingGeometry

#include <array>
#include <cmath>
#include <vector>

#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJFenestrationSurface.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

namespace {

// Written to the output after the imported materials, marking their end.
const std::string EndOfMaterialsMark = "!***EOF MAT";

// A trimmed field read in the file's number format; 0 when it is not a number.
double IdfNumber(const std::string& s) { return plat::StrToFloatDef(plat::Trim(s), 0, FileFormatSettings); }

bool IdfIsInteger(const std::string& s, int& out) { return plat::TryStrToInt(plat::Trim(s), out); }

int IdfInteger(const std::string& s, int def)
{
    int v = 0;
    // def when the trimmed text is not an integer.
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
    const std::string name = exp.GetName(0);
    const std::size_t close = name.find(']');
    // A first item named "Name] WALL 1" gives "WALL 1", trimmed; without "]" the item's value is
    // used.
    return close == std::string::npos ? exp.GetValue(0) : plat::Trim(std::string_view(name).substr(close + 1));
}

}   // namespace

TXJEplusBuildingGeometry::TXJEplusBuildingGeometry()
{
    // The geometry has an expand file of its own, which holds the IDF being read.
    SetExp(XJCreate<TXJEplusExpandFile>(nullptr));
    SetTypeOfCalc(ctEPlus);
}

int TXJEplusBuildingGeometry::ZoneNamingState(const std::string& cName)
{
    const std::vector<std::string> parts = plat::SplitText(cName, "-");
    // "ZC-2-3" gives 1 (three parts, ZC or SP, integer third), "ZC-1-N1" gives 0, and any other
    // name, such as "Office", gives 2.
    if (parts.size() != 3 || !(plat::SameText(parts[0], "ZC") || plat::SameText(parts[0], "SP"))) return 2;
    int n = 0;
    return IdfIsInteger(parts[2], n) ? 1 : 0;
}

TXJEplusBuildingGeometry::TZoneName TXJEplusBuildingGeometry::ReadZoneName(int cState, const std::string& cName)
{
    TZoneName z;
    z.State = cState;
    const std::vector<std::string> parts = plat::SplitText(cName, "-");
    auto part = [&](std::size_t i) { return i < parts.size() ? plat::Trim(parts[i]) : std::string(); };
    // State 0: "ZC-1-N1" gives RefNo 1 from the last character, the orientation whose code is "N"
    // (index 0 when none matches), level 1, and section 0 (the second part less one).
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
        // State 1: "ZC-0-2" is underground on level 0, and "SP-3-0" is a plenum, section 0 on
        // level 3. Missing numbers read 1, and state 2 keeps every default.
        z.LevelNo = IdfInteger(part(1), 1);
        z.SectionNo = IdfInteger(part(2), 1);
        if (z.LevelNo == 0)
            z.IsUnderGround = true;
        else if (z.SectionNo == 0)
            z.IsPlenum = true;
    }
    return z;
}

double TXJEplusBuildingGeometry::FindFloorHeight(int level, int section) const
{
    // Section -1 adds the plenum's height to the space's.
    if (section == -1) return FindFloorHeight(level, 0) + FindFloorHeight(level, 1);
    // A level outside FloorsDim has no height.
    if (level < 0 || level >= static_cast<int>(FloorsDim.size())) return 0;
    const rFloorDimValues& f = FloorsDim[static_cast<std::size_t>(level)];
    // Section 0 is the plenum, any other the space.
    return section != 0 ? f.Height : f.PlenumHeight;
}

double TXJEplusBuildingGeometry::FindFloorLevel(int level, int section, bool top) const
{
    double z = 0;
    if (level >= 0 && level < static_cast<int>(FloorsDim.size())) {
        const rFloorDimValues& f = FloorsDim[static_cast<std::size_t>(level)];
        z = section != 0 ? f.Level : f.PlenumLevel;
    }
    // top adds the height, giving the top of the space or plenum.
    return top ? z + FindFloorHeight(level, section) : z;
}

void TXJEplusBuildingGeometry::Load(const plat::TStringList& sl)
{
    TXJFileBuildingGeometry::Load(sl);
    // Without an expand file nothing is read beyond the base.
    if (!Exp) return;
    int naming = -1;

    // Materials and constructions are copied first, then the end mark.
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
    if (first("Version")) {
        std::string v = plat::Trim(Exp->GetValue(0));
        const std::size_t dot = v.find('.');
        // Cut at the second dot: "9.4.0" reads 9.4, then 9; "22.1" stays 22.1, then 22.
        if (dot != std::string::npos && v.find('.', dot + 1) != std::string::npos) v.resize(v.find('.', dot + 1));
        double number = 0;
        // A version beyond any integer reads as none.
        const bool ok =
            plat::TryStrToFloat(v, number, FileFormatSettings) && std::isfinite(number) && std::fabs(number) < 1e9;
        // A version that cannot be read, is not finite or is huge reads as 5.
        FVersionIdf = ok ? static_cast<std::int32_t>(std::trunc(number)) : 5;
    }
    // The building's azimuth is item 1.
    if (first("Building")) FAzimuth = IdfNumber(Exp->GetValue(1));
    // World coordinates unless item 2 says "Relative".
    if (first("GlobalGeometryRules")) FWorldCoordinates = !plat::SameText(plat::Trim(Exp->GetValue(2)), "Relative");

    // Zones come first because surfaces find their zone by name; surfaces come before windows,
    // which find their host by name.
    ReadZones(naming);
    ReadSurfaces();
    ReadWindows(naming);

    // Zones named by orientation get boxes numbered in file order on one floor. The load counts as
    // done only with FGoPelkor.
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

void TXJEplusBuildingGeometry::ReadZones(int& naming)
{
    const auto zones = Exp->FindBlocks("Zone", "");
    AddBlocks(*zones);
    for (int i = 0; i < zones->Count(); ++i) {
        Exp->GetBlock(*zones, i);
        const std::string name = Exp->GetValue(0);
        if (naming < 0) {
            // The first zone's name decides the naming for every zone, and naming 0 marks the
            // building non-geometric.
            naming = ZoneNamingState(name);
            FIsNonGeometric = naming == 0;
        }
        const TZoneName z = ReadZoneName(naming, name);
        TXJGeometricSpace* g = NewGeometricSpace();
        g->SetTypeZ(naming);
        g->SetName(name);
        const std::string info = Exp->GetInfoBlok();
        // The block's info text, or the name when there is none.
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
        const std::vector<std::string> xyz = IdfItems(Exp->GetValue(2));
        // The origin is either three fields, with the multiplier at item 6, or one comma-separated
        // item, with the multiplier at item 3. "1,2,3" gives (1, 2, 3), and "1,2" gives z 0.
        if (xyz.size() <= 1) {
            origin = {IdfNumber(Exp->GetValue(2)), IdfNumber(Exp->GetValue(3)), IdfNumber(Exp->GetValue(4))};
            g->SetMultiplier(IdfNumber(Exp->GetValue(6)));
        } else {
            origin = {IdfNumber(xyz[0]), IdfNumber(xyz[1]), xyz.size() > 2 ? IdfNumber(xyz[2]) : 0};
            g->SetMultiplier(IdfNumber(Exp->GetValue(3)));
        }
        g->Vertices().Origin = origin;
        // The rotation is the zone's azimuth plus the building's.
        g->Vertices().SetRotation(g->Azimuth() + FAzimuth);
    }
}

void TXJEplusBuildingGeometry::ReadSurfaces()
{
    const auto surfaces = Exp->FindBlocks("BuildingSurface:Detailed", "");
    AddBlocks(*surfaces);
    for (int i = 0; i < surfaces->Count(); ++i) {
        Exp->GetBlock(*surfaces, i);
        TXJGeometricSpace* g = FGeometricSpaces->FindSpaceFromName(plat::Trim(Exp->GetValue(3)));
        // Surfaces of unknown zones are skipped.
        if (!g) continue;
        const std::string boundary = plat::Trim(Exp->GetValue(4));
        auto t = static_cast<TXJEnveloppeSurfaceType>(IdfIndexIn(EplusSurfaceTypeNames, Exp->GetValue(1)));
        // A roof or floor facing another surface becomes a ceiling or an inside floor, and a
        // ceiling facing outdoors a roof.
        if (t == estRoof && plat::SameText(boundary, "Surface"))
            t = estCeiling;
        else if (t == estSoilFloor && plat::SameText(boundary, "Surface"))
            t = estFloor;
        else if (t == estCeiling && plat::SameText(boundary, "Outdoors"))
            t = estRoof;
        // An exterior wall facing another surface or zone, or adiabatic, becomes an inside wall;
        // one using the ground F-factor method becomes underground.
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
        // Only "Adiabatic" exactly, in that case, marks the surface adiabatic, while the kind
        // tests above ignore case.
        s->SetIsAdiabatic(boundary == "Adiabatic");
        s->SetOutsideBoundaryObjectAltName(plat::Trim(Exp->GetValue(5)));
        s->SetOutsideBoundaryCondition(
            static_cast<TXJBoundaryConditionType>(IdfIndexIn(BoundaryConditionKeywords, boundary)));
        FinishSurface(*s);
    }
}

void TXJEplusBuildingGeometry::ReadWindows(int naming)
{
    const auto windows = Exp->FindBlocks("FenestrationSurface:Detailed", "");
    AddBlocks(*windows);
    for (int i = 0; i < windows->Count(); ++i) {
        Exp->GetBlock(*windows, i);
        const std::string host = plat::Trim(Exp->GetValue(3));
        // Hosts are found by other name first, then by name; a window without a host is skipped.
        TXJCustomBuildingSurface* parent = Fsurfaces->FindItemByAltName(host);
        if (!parent) parent = Fsurfaces->FindItem(host);
        if (!parent) continue;
        // Naming 2 without imported materials makes every fenestration a plain window.
        const auto t = naming == 2 && !ImportMaterials()
            ? estWindow
            : static_cast<TXJEnveloppeSurfaceType>(IdfIndexIn(EplusSurfaceTypeNames, Exp->GetValue(1)));
        TXJFenestrationSurface* w = parent->NewWindow(t);
        if (!w) continue;
        w->SetAltName(IdfSurfaceAltName(*Exp));
        const std::string other = plat::Trim(Exp->GetValue(4));
        w->SetOutsideBoundaryObjectAltName(other);
        // A window naming another surface faces that surface.
        if (!other.empty()) w->SetOutsideBoundaryCondition(bctSurface);
        FinishSurface(*w);
    }
}

void TXJEplusBuildingGeometry::FinishSurface(TXJCustomBuildingSurface& s)
{
    // The construction's name is set only when materials are imported or FGoPelkor holds.
    if (ImportMaterials() || FGoPelkor) s.SetConstructionName(Exp->GetValue(2));
    // Windows of version 9 and later have lost their shading control field: their count comes one earlier.
    const int count = s.IsWindow() && FVersionIdf >= 9 ? 8 : 9;
    // The count only says when to stop: the points come from the values the block holds.
    int n = IdfInteger(Exp->GetValue(count), 0);
    // With count 2 and items "0,0,3" and "4,0,3", two points are read and any values after them
    // are left.
    std::vector<double> pending;
    for (int k = count + 1; n > 0 && k < Exp->NbLinesBlok(); ++k)
        for (const std::string& item : IdfItems(Exp->GetValue(k))) {
            pending.push_back(IdfNumber(item));
            if (pending.size() < 3) continue;
            const rTXJxyzValues p{pending[0], pending[1], pending[2]};
            pending.clear();
            // Horizontal surfaces add points through AddPoint, the others through AddNew.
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
    // Levels within 0.01 of each other are one level.
    constexpr double Same = 0.01;
    // The distinct floor levels and roof tops, ascending.
    std::vector<double> levels;
    // Inserts in ascending order, dropping a value within Same of one already present.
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
        // A roofed space also adds its top: its floor level plus its height.
        if (g->Surfaces().NbOfItems(estRoof) > 0) addLevel(g->GetFloorLevel() + g->SpaceHeight());
    }
    const int m = static_cast<int>(levels.size());
    std::vector<bool> plenum(static_cast<std::size_t>(m), false);
    // A level less than 1.52 below the next is a plenum; the highest never is.
    for (int i = 0; i + 1 < m; ++i)
        plenum[static_cast<std::size_t>(i)] =
            levels[static_cast<std::size_t>(i) + 1] - levels[static_cast<std::size_t>(i)] < 1.52;
    // The topmost level (no roof or floor above it) takes the last floor number.
    const int numbered = std::max(0, m - 2);
    // With levels 0, 3 and 3.9 (a roof top), 3 lies 0.9 below 3.9, so it is a plenum, and numbered
    // is 1. Level 0 starts floor 1, and the plenum stays on floor 1 because its kind differs from
    // the first counted level's. FNbOfFloors is 1, which the top also takes.
    std::vector<int> floorNo(static_cast<std::size_t>(m), 0);
    int current = 0;
    bool counting = false;
    bool countingKind = false;
    for (int i = 0; i <= numbered && i < m; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Levels below zero are floor 0.
        if (levels[k] < 0) {
            floorNo[k] = 0;
        } else if (!counting) {
            counting = true;
            countingKind = plenum[k];
            current = 1;
            floorNo[k] = current;
        } else {
            // The floor number rises only at levels of the first counted level's kind.
            if (plenum[k] == countingKind) ++current;
            floorNo[k] = current;
        }
    }
    FNbOfFloors = m > 0 ? std::max(0, floorNo[static_cast<std::size_t>(numbered)]) : 0;
    for (int i = numbered + 1; i < m; ++i) floorNo[static_cast<std::size_t>(i)] = FNbOfFloors;
    // One dimension record per floor, floor 0 included.
    FloorsDim.assign(static_cast<std::size_t>(FNbOfFloors) + 1, rFloorDimValues{});

    std::vector<int> sections(static_cast<std::size_t>(FNbOfFloors) + 1, 0);
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        const double z = g->GetFloorLevel();
        std::size_t level = 0;
        // The space's level index; 0 when no later level matches.
        for (int k = 1; k < m; ++k)
            if (std::fabs(levels[static_cast<std::size_t>(k)] - z) <= Same) {
                level = static_cast<std::size_t>(k);
                break;
            }
        const int floor = m > 0 ? floorNo[level] : 0;
        const bool isPlenum = m > 0 && plenum[level];
        g->SetLevelNo(floor);
        g->SetIsPlenum(isPlenum);
        rFloorDimValues& dims = FloorsDim[static_cast<std::size_t>(floor)];
        // A plenum sets its floor's plenum level and height, a space the floor's level and height.
        if (isPlenum) {
            dims.PlenumLevel = z;
            dims.PlenumHeight = g->SpaceHeight();
        } else {
            dims.Level = z;
            dims.Height = g->SpaceHeight();
        }
        // A space below zero is underground.
        if (!isPlenum && z < 0) g->SetIsUnderGround(true);
        // Spaces are numbered from 1 on each floor; plenums take section 0.
        g->SetSectionNo(isPlenum ? 0 : ++sections[static_cast<std::size_t>(floor)]);
    }

    TXJGeometricLevel* previous = nullptr;
    for (int s = 0; s <= FNbOfFloors; ++s) {
        aTXJxyzValues points;
        const int found = FindPerimeter(s, points);
        // Floor 0 gets a level only when its perimeter is found.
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

// The zone kinds with underground walls, placed on level 0.
bool BoxUnderGroundZone(TXJThermalSpaceType z) { return z == tstUnderGround || z == tstSplitUnderGround; }

}   // namespace

// The box of a building without footprint: nothing of it is drawn, the spaces are zoned from their totals.
TXJKalBuildingGeometry::TXJKalBuildingGeometry() { SetIsNonGeometric(true); }

void TXJKalBuildingGeometry::Execute()
{
    if (!FBuildingSpace) return;
    // Boxes laid out before this call keep their sums.
    const int laid = FGeometricSpaces->Count();
    ExecuteGeom();
    // The boxes of the spaces before were summed when they were laid out, and stay as they were.
    FGeometricSpaces->ExecuteSumFrom(laid);
}

void TXJKalBuildingGeometry::GetVertexFromCoefs(const TXJCoefRow& row, rTXJxyzValues& pt) const
{
    // Only the row's first and seventh coefficients are read: the start is (L·row[0], L·row[6]) at
    // z 0.
    pt = {GetLength1() * row[0], GetLength1() * row[6], 0};
}

double TXJKalBuildingGeometry::GetArea() const
{
    return FBuildingSpace ? FBuildingSpace->GetArea() * M2PerSquareFoot : 0;
}

void TXJKalBuildingGeometry::Execute0()
{
    // FNbOfFloors 2 gives three levels, each with one section and no plenum.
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
    // Only the building whose geometry this is has its spaces' box lists cleared; the boxes belong
    // to the geometry's own list.
    if (!FBuilding || FBuilding->Geometry() != this) return;
    TXJBuildingSpaces& spaces = FBuilding->BuildingSpaces();
    for (int i = 0; i < spaces.Count(); ++i)
        if (auto* bs = dynamic_cast<TXJEplusBuildingSpace*>(spaces.Items(i))) bs->GeometricSpaces().Clear();
}

TXJCustomBuildingSurface* TXJKalBuildingGeometry::AddFloorOrRoof(TXJGeometricSpace& g, TXJEnveloppeSurfaceType t,
                                                                 double x, TXJThermalSpaceType z)
{
    // FLength1 grows to the larger of the floor's and the roof's sides.
    FLength1 = std::max(FLength1, x);
    TXJCustomBuildingSurface* s = g.NewBuildingSurface(t);
    bool adiabatic;
    if (t == estSoilFloor)
        adiabatic = !(z == tstWithFloor || z == tstWithFloorRoof || BoxUnderGroundZone(z));
    else
        adiabatic = !(z == tstWithRoof || z == tstWithFloorRoof || z == tstSplitUnderGround);
    // A zero dimension makes the surface adiabatic, at the side already known.
    if (x == 0) {
        adiabatic = true;
        x = GetLength1();
    }
    s->SetIsAdiabatic(adiabatic);
    // Floors lie at z 0. Roofs lie at the walls' height plus, for underground zones, the
    // underground height; fully underground zones have no wall height.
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
        // A quarter of the underground wall length per side, or an adiabatic side of a square of
        // the underground area when there is no wall area.
        length = adiabatic ? std::sqrt(std::max(0.0, ug.Area())) * MetresPerFoot : ug.WallLength() / 4 * MetresPerFoot;
        height = FUnderGroundHeight;
        base = 0;
    } else {
        length = ts.GetWallLengthDir(static_cast<TXJOrientation>(r));
        adiabatic = length == 0;
        // A zero length gives an adiabatic wall of the box's side.
        if (adiabatic) length = GetLength1();
        height = FWallsHeight;
        base = ts.TypeOfZone() == tstSplitUnderGround ? FUnderGroundHeight : 0;
    }
    wall->SetIsAdiabatic(adiabatic);
    // The end is the start plus the row's direction times the length.
    const rTXJxyzValues end{start.x + row[1] * length, start.y + row[7] * length, start.z};
    wall->Vertices().AddNew(start.x, start.y, start.z + base + height);
    wall->Vertices().AddNew(start.x, start.y, start.z + base);
    wall->Vertices().AddNew(end.x, end.y, end.z + base);
    wall->Vertices().AddNew(end.x, end.y, end.z + base + height);
    wall->ExecuteSum();
    // Windows go only on outside walls that have a length.
    if (t == estExtWall && !adiabatic)
        wall->NewWindow(wall->Area() * FBuildingSpace->GetWindowToWallRatio(static_cast<TXJOrientation>(r)));
}

void TXJKalBuildingGeometry::ExecuteGeom()
{
    TXJEplusBuildingSpace* bs = FBuildingSpace;
    if (!bs) return;
    // Laid out once: its thermal spaces are made once too.
    if (bs->GeometricSpaces().Count() > 0) return;
    // Box coordinates are relative to each origin.
    FWorldCoordinates = false;
    TXJGeometricLevel* level = FLevels->Count() > 0 ? FLevels->Items(0) : NewLevel(0);
    FWallsHeight = bs->OutsideWalls().Height() * MetresPerFoot;
    if (bs->IsUnderGround()) FUnderGroundHeight = bs->UnderGround().WallHeight() * MetresPerFoot;
    FPlenumHeight = 0;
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
        // Level 0 for underground zones, level 1 otherwise.
        g.SetLevelNo(BoxUnderGroundZone(z) ? 0 : 1);
        // The box's floor lies at its level's floor height.
        g.Vertices().Origin = {origin.x, origin.y, FindFloorLevel(g.LevelNo(), 1, false)};
        g.SetLevel(level);
        g.SetIsConvex(true);

        FLength1 = 0;
        AddFloorOrRoof(g, estSoilFloor, std::sqrt(std::max(0.0, ts.GetArea())), z);
        AddFloorOrRoof(g, estRoof, ts.GetRoofDim(), z);
        std::vector<TXJEnveloppeSurfaceType> kinds;
        // Underground zones, and split zones without walls above ground, take underground walls
        // only. Split zones with walls take both kinds, and all other zones outside walls.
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
        // A north wall of 14 on a side of 10 reaches 4 before the origin, so dx is 4 and the box
        // moves by it.
        const double dx = std::max(origin.x - surfaces.VminAbs.x, 0.0);
        const double dy = std::max(origin.y - surfaces.VminAbs.y, 0.0);
        if (dx > 0 || dy > 0) {
            g.Vertices().Origin.x += dx;
            g.Vertices().Origin.y += dy;
            for (int k = 0; k < surfaces.Count(); ++k) surfaces.Items(k)->ExecuteSum();
            g.Surfaces().ExecuteSum();
        }
        // widest tracks the column's longest box; each next box starts beyond this one's width and
        // the gap.
        widest = std::max(widest, surfaces.Length());
        origin.y += surfaces.Width() + BoxGap;
    }

    // The next column starts past the widest box and the gap, at y 0.
    level->Vmax.x += widest + BoxGap;
    level->Vmax.y = std::max(level->Vmax.y, origin.y);
    level->Delta = level->Vmax;
    level->VmaxAbs = level->Vmax;
    origin.y = 0;
    origin.x += widest + BoxGap;
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusCalculation

TXJEplusCalculation::TXJEplusCalculation()
{
    // The base name and the extensions of the input, the expanded input and the tabular output.
    FFileName = "Moteur";
    FInputFileExt = ".idf";
    FIntermFileExt = ".expidf";
    FOutputFileExt = "table.tab";
    // Spaces and zones share one tag under EnergyPlus.
    FTagSpace = FTagZone;
    FPlenumEnabled = true;
    // The calculation's expand file, which the systems and the plant patch between expansion and
    // simulation.
    FExpand = XJCreate<TXJEplusExpandFile>(this);
}

TXJEplusCalculation::~TXJEplusCalculation() = default;

std::string TXJEplusCalculation::GetModifyFileName(int autoSizeMode, const std::string& suffix) const
{
    // The sizing run's files (autoSizeMode 0 or more) start with "AutoSize", and the final run's
    // with "Moteur".
    return (autoSizeMode >= 0 ? "AutoSize" : "Moteur") + suffix;
}

namespace {

// The words of a result name: its ":" are blanks.
std::vector<std::string> SplitWords(std::string Name)
{
    // "ZONE 1:Zone Air Temperature" gives ZONE, 1, Zone, Air and Temperature; empty words are
    // dropped.
    std::replace(Name.begin(), Name.end(), ':', ' ');
    std::vector<std::string> words;
    for (const std::string& w : plat::SplitText(Name, " "))
        if (!w.empty()) words.push_back(w);
    return words;
}

// The plain files directly in Folder whose names match one of the masks; folders and links are left alone.
void DeletePlainFiles(const std::string& Folder, const std::vector<std::string_view>& Masks)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> doomed;
    // An error ends the scan quietly. Files are gathered first and removed after, so the scan
    // never sees its own removals.
    for (fs::directory_iterator it(fs::path(Folder), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status st = it->symlink_status(ec);
        // A link is judged by itself, never by its target, so nothing outside the folder is
        // removed.
        if (ec || !fs::is_regular_file(st)) continue;
        const std::string name = it->path().filename().string();
        if (std::any_of(Masks.begin(), Masks.end(), [&](std::string_view m) { return plat::MatchesMask(name, m); }))
            doomed.push_back(it->path());
    }
    // A failed removal is ignored.
    for (const fs::path& p : doomed) fs::remove(p, ec);
}

// Two folder texts that name the same folder (a missing one names none).
bool SameFolder(const std::string& a, const std::string& b)
{
    // Equal once both end with a delimiter. Otherwise the file system decides, and an error, as
    // for a missing folder, gives false.
    if (plat::IncludeTrailingPathDelimiter(a) == plat::IncludeTrailingPathDelimiter(b)) return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

void AddEnvironmentEntry(std::string& Block, std::string_view Name, const std::string& Value)
{
    // One NAME=VALUE entry ended by a null character, appended to the block given to RunProcess.
    Block.append(Name);
    Block += '=';
    Block += Value;
    Block += '\0';
}

}   // namespace

void TXJEplusCalculation::DeleteSimFiles(bool Flag)
{
    TXJCustomCalculation::DeleteSimFiles(Flag);
    const std::string folder = GetPathResults();
    // The engine's own folder holds the wrappers and the engine: nothing of it goes.
    if (folder.empty() || SameFolder(folder, GetPathExecute())) return;
    // The wrappers are removed from the results folder only when the project erases earlier files.
    if (Project() && Project()->EraseBeforeFiles())
        for (std::string_view batch : rEplusFic.R) DeletePlainFiles(folder, {batch});
    // Then the engine's outputs matching these masks.
    DeletePlainFiles(folder, {"eplusout*", "expanded*", "in.*"});
}

void TXJEplusCalculation::BuildInput()
{
    TXJCustomCalculation::BuildInput();
    // Input mode 2 keeps the input as it is.
    if (Project() && Project()->InputFileMode() == 2) return;
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) {
        // Every template section may open with the engine's version object; the engine takes only one.
        auto text = XJCreate<TXJEplusExpandFile>(this, input->ListInput);
        const auto versions = text->FindBlocks("Version", std::string());
        // With two or more Version objects, the second one found is deleted.
        if (versions->Count() > 1) text->DeleteBlock(*versions, 1);
        // The library's input takes the cleaned text.
        input->ListInput.Assign(text->slFile);
    }
    // The switches in Mode 1: ALLON on, and "*" as the hot water's meter.
    if (Building()) Building()->ExecuteSwitches(1);
}

std::int32_t TXJEplusCalculation::GetTotalRuns() const
{
    // Days counted inclusively: 1 January to 31 December 2001 gives 365.
    return static_cast<std::int32_t>(plat::Trunc(GetEndDate() - GetStartDate())) + 1;
}

std::string TXJEplusCalculation::GetRunPeriod(int idx) const
{
    // idx 0 and 1 give the start's month and day, 2 and 3 the end's; any other gives "0".
    if (idx < 0 || idx > 3) return "0";
    int y = 0, m = 0, d = 0;
    plat::DecodeDate(idx < 2 ? GetStartDate() : GetEndDate(), y, m, d);
    return std::to_string(idx % 2 == 0 ? m : d);
}

std::string TXJEplusCalculation::GetTotalItemKeyword(int i) const
{
    // Only electricity and natural gas have a total meter; others give empty text.
    if (i == etElectricity) return "Electricity|Facility";
    if (i == etNaturalGas) return "Gas|Facility";
    return std::string();
}

std::string TXJEplusCalculation::GetUsageItemKeyword(TXJUsageID u) const
{
    std::string s(EplusEndUseNames[u]);
    // End use 4 adds InteriorEquipment; every usage is read on electricity.
    if (u == 4) s += "|InteriorEquipment";
    return s + "|" + std::string(EplusFuelNames[etElectricity]);
}

std::string TXJEplusCalculation::GetHourlyItemKeyword(int i) const
{
    // The outdoor dry bulb; the other items come from the base.
    if (i == hriExtTemp) return "Environment|Outdoor|Dry|Bulb";
    return TXJCustomCalculation::GetHourlyItemKeyword(i);
}

std::string TXJEplusCalculation::FindInternalError(const plat::TStringList& sl)
{
    for (int i = 0; i < sl.Count(); ++i) {
        const std::string& line = sl.Get(i);
        // The first line of a run-time error decides; a line without a double blank gives empty
        // text.
        if (line.find("forrtl: error") == std::string::npos) continue;
        const std::size_t gap = line.find("  ");
        if (gap == std::string::npos) return std::string();
        // The cut is measured on the whole line and applied to what follows the first ":".
        const std::string rest = line.substr(line.find(':') + 1);
        // min keeps the cut within what follows the colon.
        return rest.substr(0, std::min(gap, rest.size()));
    }
    return std::string();
}

void TXJEplusCalculation::ParseRunOutput(const std::string& S, int& RunNo, int& SecondsLeft, std::string& Msg)
{
    static constexpr std::string_view Marker = "Simulation at";
    const std::size_t at = S.find(Marker);
    // A line without the marker clears the message and changes no count.
    if (at == std::string::npos) {
        Msg.clear();
        return;
    }
    const double now = plat::Clock().Now();
    // The token follows the marker and one character and must end at a blank. "Simulation at 03/15
    // for" gives month 3 and day 15; missing parts read 1.
    const std::string rest = S.substr(std::min(S.size(), at + Marker.size() + 1));
    const std::size_t blank = rest.find(' ');
    const std::string token = blank == std::string::npos ? std::string() : plat::Trim(rest.substr(0, blank + 1));
    const std::size_t slash = token.find('/');
    const int month = plat::StrToIntDef(slash == std::string::npos ? std::string() : token.substr(0, slash), 1);
    const int day = slash == std::string::npos ? 1 : plat::StrToIntDef(token.substr(slash + 1, 2), 1);
    // A month earlier than the last one seen, except after December, starts a new pass.
    if (month < FRunUpdateMonth && FRunUpdateMonth != 12) {
        // The engine began a new pass (sizing, then the run period): the estimate starts again.
        FRunUpdateMonth = 0;
        FRunStartTime = 0;
    }
    const double first = GetStartDate();
    // After December, a January belongs to the next year.
    const int year = plat::YearOf(first) + (month < FRunUpdateMonth ? 1 : 0);
    double date = 0;
    // A date the engine cannot have meant is no progress.
    if (!plat::TryEncodeDate(year, month, day, date)) {
        Msg.clear();
        return;
    }
    Msg = plat::FormatDateTime("d mmmm yyyy", date, UserFormatSettings);
    // The first progress line only sets the start time.
    if (FRunStartTime == 0) {
        RunNo = 0;
        SecondsLeft = 0;
        FRunStartTime = now;
        FRunUpdateMonth = 0;
    } else {
        // RunNo is the days since the start date, at least 1, and the seconds left extrapolate the
        // time per day. 30 days in 60 s with 365 runs gives 335 × 2 = 670 s.
        RunNo = std::max<int>(1, static_cast<int>(plat::Round(date - first)));
        SecondsLeft =
            static_cast<int>(plat::Round((GetTotalRuns() - RunNo) * ((now - FRunStartTime) * 86400.0 / RunNo)));
    }
    // The month only grows within a pass.
    if (month > FRunUpdateMonth) FRunUpdateMonth = static_cast<std::uint16_t>(month);
    FRunUpdateTime = now;
    FRunUpdateNo = RunNo;
}

void TXJEplusCalculation::Run(std::int32_t cRunMode)
{
    // Half of cRunMode goes to BeginRun, and its parity chooses expansion (even) or the engine
    // (odd).
    BeginRun(cRunMode / 2);
    const std::string F = Building() ? Building()->FileName() : std::string();
    const bool engineRun = cRunMode % 2 == 1;
    // On an engine run that the project skips, or after an earlier failure, the current expanded
    // file is copied beside the building and nothing runs.
    if ((Project() && Project()->NoSimulation() && engineRun) || !RunOK()) {
        const std::string current = FExpand->GetFileName();
        if (!F.empty() && plat::FileExists(current)) plat::CopyFileNoSync(current, F + FIntermFileExt);
        return;
    }
    try {
        std::string environment;
        // The engine's environment: input and output base names, engine folder, weather file, then
        // the fixed entries.
        AddEnvironmentEntry(environment, rEplusFic.I, F);
        AddEnvironmentEntry(environment, rEplusFic.O, F);
        AddEnvironmentEntry(environment, rEplusFic.P, GetPathExecute());
        AddEnvironmentEntry(environment, rEplusFic.W, Rule() ? Rule()->WeatherFile() : std::string());
        for (std::string_view entry : rEplusFic.T) {
            environment.append(entry);
            environment += '\0';
        }
        // The wrapper for the run's parity.
        const std::string batch(rEplusFic.R[static_cast<std::size_t>(cRunMode % 2)]);
        const std::string folder = GetPathResults();
        // The wrapper runs from the results folder: a stale copy there must never run in its place.
        if (!SameFolder(folder, GetPathExecute()) && !plat::CopyFileNoSync(GetPathExecute() + batch, folder + batch))
            throw plat::EFOpenError("Impossible de copier « " + GetPathExecute() + batch + " » dans « " + folder +
                                    " »");
        RunProcess(folder, batch, environment);
        // A stopped run fails.
        if (RunStop()) {
            SetRunOK(false);
        } else {
            if (plat::FileExists(F + ".err")) {
                plat::TStringList err;
                err.LoadFromFile(F + ".err");
                // Searching from the last line back, the last "Fatal" line is reported and fails
                // the run.
                for (int i = err.Count() - 1; i >= 0; --i)
                    if (err.Get(i).find("Fatal") != std::string::npos) {
                        AddRunError(FatalErrorCode, err.Get(i));
                        SetRunOK(false);
                        break;
                    }
            }
            const std::string log = F + ".log";
            const std::string exeLog = F + ".exe.log";
            // The engine's own log is appended to the building's log, or becomes it when there is
            // none.
            if (plat::FileExists(exeLog)) {
                if (plat::FileExists(log))
                    AppendTextFile(log, exeLog, true);
                else
                    plat::RenameFile(exeLog, log);
            }
        }
    } catch (const std::exception&) {
        // Any std::exception fails the run under the generic code.
        AddRunError(RunFailureCode, "EplusCalculation.run");
        SetRunOK(false);
    }
    // Only after the final engine run (mode 3) is the end callback told. Its message is the first
    // line of eplusout.end, or empty without that file.
    if (cRunMode == 3 && Project() && Project()->OnCalcRunEnd) {
        std::string message;
        const std::string end = GetPathResults() + "eplusout.end";
        if (plat::FileExists(end)) {
            plat::TStringList lines;
            lines.LoadFromFile(end);
            if (lines.Count() > 0) message = EndMessageText(lines.Get(0));
        }
        Project()->OnCalcRunEnd(this, message);
    }
}

std::string TXJEplusCalculation::EndMessageText(const std::string& Line)
{
    std::string s;
    for (char c : Line) {
        // '-' becomes a line break: "A-B" gives "A", "\n\r", "B".
        if (c == '-')
            s += "\n\r";
        else
            s += c;
    }
    return s;
}

void TXJEplusCalculation::TransformSchedule(const std::string& Field, const std::string& SchName,
                                            const std::string& Section, const std::string& Title)
{
    // A schedule needing no conversion is set directly.
    if (SetScheduleWithoutConversion(Field, SchName)) return;
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    // A custom schedule ("SY-" index "-" type): compressed from its expansion and written in EnergyPlus form.
    auto schedule = XJCreate<TXJEplusScheduleList>(plat::RightStr(SchName, 2), this);
    // The schedule's id is the name's last two characters; it is loaded from its expansion, then
    // compressed.
    schedule->LoadExpand(SchName, Section);
    schedule->Compress(2);
    input->addText("TITLE", CleanEngineText(Title.empty() ? schedule->Title() : Title));
    // Its text is built before the field names the schedule, then aligned and stored with its
    // final text.
    std::unique_ptr<plat::TStringList> lines = schedule->BuildEplusText(SchName);
    input->addText(Field, CleanEngineText(SchName));
    input->ListSCH2input.Add(SchName);
    schedule->SetsTag1(schedule->GetTag());
    schedule->BuildFinal(true);
    input->Align(*lines);
    input->AddScheduleTot(SchName, schedule->stFinal().Text(), lines->Text());
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusBuilding

namespace {

// Square feet per square metre.
constexpr double SquareFeetPerSquareMetre = 10.763910416708912862;

// Watts to millions of BTU per hour.
double WattsToMBtuh(double Watts) { return Watts / 1000 * 3412.14163312794 / 1000000; }

template <class T>
T Need(const T& Link, const char* Name)
{
    // An unset link raises, naming the link; a set one is returned.
    if (!Link) plat::RaiseAbstractError("TXJBuildingLinks", Name);
    return Link;
}

}   // namespace

// Each use names the link by its own identifier in the error.
#define XJ_LINK(name) Need(BuildingLinks().name, #name)

TXJEplusBuilding::TXJEplusBuilding(TXJProject* cProject, TXJCustomCalculation* cCalculation, TXJCustomRule* cRule)
    : TXJCustomBuilding(cProject, cCalculation, cRule)
{}

// Null when the first extractor is another kind.
TXJEplusExtractor* TXJEplusBuilding::Ex1() const { return dynamic_cast<TXJEplusExtractor*>(Extractor1()); }

TXJEplusCalculation& TXJEplusBuilding::EplusCalculation() const
{
    auto* calculation = dynamic_cast<TXJEplusCalculation*>(FCalculation);
    // Throws rather than work without the EnergyPlus calculation.
    if (!calculation)
        throw plat::EInvalidOperation("Le bâtiment EnergyPlus « " + GetTag() + " » n'a pas de calcul EnergyPlus.");
    return *calculation;
}

// false without a calculation.
bool TXJEplusBuilding::CalculationRunOK() const { return FCalculation && XJ_LINK(CalculationRunOK)(FCalculation); }

// 0 without a project.
int TXJEplusBuilding::InputFileMode() const { return FProject ? XJ_LINK(ProjectInputFileMode)(FProject) : 0; }

void TXJEplusBuilding::ExecuteBuilding()
{
    TXJCustomBuilding::ExecuteBuilding();
    // The autosize flags are set before the sizing mode is chosen.
    InitAutoSize();
    // Geothermal equipment is sized from the pre-run's heat pumps, whatever the systems ask.
    if (FGoAutoSize[dstSYSTEMS] || (FPlant && FPlant->Equipments().HaveGeothermy())) SetAutoSizeMode(2);
    // The input is initialized before the rules write it.
    if (FCalculation) XJ_LINK(CalculationInitInputFile)(FCalculation, this);
    if (FRule) {
        // The rules go in a fixed order: building, system types, spaces, systems, plant
        // assignment, plant.
        FRule->SetBuildingRules(this);
        FRule->SetHvacSystemsTypeRules();
        FRule->SetBuildingSpacesRules();
        FRule->SetHvacSystemsRules();
        FRule->SetPlantAssignmentRules();
        FRule->SetPlantRules();
    }
    // Geometry precedes the plant's Execute0, which must precede any input writing.
    ExecuteGeometry();
    if (FPlant) FPlant->Execute0();
    // Sizing pass: written and run as mode 0, its sizing file read, and the simulated systems
    // built. A failed run or missing result files stop here, without a final run.
    if (IsAutoSize()) {
        WriteAndRun(0);
        if (TXJEplusExtractor* ex = Ex1()) ex->Extract(0);
        ExecuteSimulatedSystems();
        if (!CalculationRunOK() || !CheckResultFiles()) return;
        // The sizing results feed the rules, then mode -1 makes the final input.
        if (FRule) FRule->SetSystemsPlantRules();
        SetAutoSizeMode(-1);
        if (FCalculation) XJ_LINK(CalculationInitInputFile)(FCalculation, this);
    }
    WriteAndRun(1);
}

void TXJEplusBuilding::WriteAndRun(int a)
{
    // Writes the whole input in a fixed order, saves it, then runs it.
    ExecuteHead();
    ExecuteHeadDates();
    ExecuteHeadEnd();
    ExecuteInput();
    FHvacSystems->Execute();
    FPlantAssign->Execute();
    if (FPlant) FPlant->Execute();
    FindEnergies(true);
    SetHourlyReports();
    ExecuteSwitches(0);
    // The calculation's input file is saved, then the full input under the building's file name.
    EplusCalculation().SaveInputFile();
    InputFile().SaveTot(FileName());
    RunCalculation(a);
}

void TXJEplusBuilding::RunCalculation(int Mode)
{
    if (!FCalculation) return;
    // Mode 0 gives runs 0 and 1, Mode 1 runs 2 and 3: expansion, then the engine.
    XJ_LINK(CalculationRun)(FCalculation, 2 * Mode);
    // Only input mode 0 patches the expanded input between the two.
    if (InputFileMode() == 0) PatchExpandedInput();
    XJ_LINK(CalculationRun)(FCalculation, 2 * Mode + 1);
    // The expanded input that was simulated becomes the input; the generated one stays beside it.
    // Without a simulated input (a failed run) the generated one stays the input.
    const std::string F = FileName();
    // The expanded input becomes F.idf, and the generated one is kept as Ftem.idf.
    if (plat::FileExists(F + ".expidf")) {
        if (plat::FileExists(F + ".idf")) plat::RenameFile(F + ".idf", F + "tem.idf");
        plat::RenameFile(F + ".expidf", F + ".idf");
    }
    // The run's own copy of the input is removed.
    if (plat::FileExists(F + "run.idf")) plat::DeleteFile(F + "run.idf");
}

void TXJEplusBuilding::PatchExpandedInput()
{
    TXJEplusExpandFile& expand = EplusCalculation().Expand();
    // The expand file is bound to this building and read before any patch.
    expand.SetBuilding(this);
    expand.Execute();
    for (int i = 0; i < FHvacSystems->Count(); ++i)
        if (TXJHvacCustomSystem* sys = FHvacSystems->Items(i); sys->Enabled()) sys->ExecuteExpanded();
    // The geothermal heat pumps come after the systems and the plant last; the file is saved once.
    ExecuteGeothermalHeatPumps();
    if (FPlant) FPlant->ExecuteExpanded();
    expand.Save();
}

void TXJEplusBuilding::ExecuteHead()
{
    TXJCustomBuilding::ExecuteHead();
    TXJCustomInputFile& input = InputFile();
    // "Yes" when the plant is needed or a system uses the heat-pump loop.
    input.addText("plant", NeedPlant() || FHvacSystems->LoopInUse(wltHeatPump) ? "Yes" : "No");
    // The sizing run (mode 0 or more) writes "No", the final run "Yes".
    input.addText("wfile", FAutoSizeMode >= 0 ? "No" : "Yes");
    input.addValue("wcoord", FGeometry && FGeometry->WorldCoordinates());
    input.AddSection("HEAD.1");
}

void TXJEplusBuilding::ExecuteHeadEnd()
{
    TXJCustomInputFile& input = InputFile();
    TXJDesignDays* days = FProject ? XJ_LINK(ProjectDesignDays)(FProject) : nullptr;
    // Heating, then cooling, each with its design days when the project has them, each followed by
    // HEAD.3.
    for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling}) {
        if (days) days->ExecuteMode(input, mode);
        input.AddSection("HEAD.3");
    }
}

void TXJEplusBuilding::ExecuteInput()
{
    // Adiabatic surfaces of the geometry take their materials from the first space's own
    // components.
    if (FBuildingSpaces->Count() > 0 && FGeometry) {
        TXJCustomBuildingSpace* first = FBuildingSpaces->Items(0);
        if (FGeometry->Surfaces().HasAdiabatic(estRoof)) first->Roof().ExecuteMat(true, false);
        if (FGeometry->Surfaces().HasAdiabatic(estExtWall))
            if (TXJOutsideWall* north = first->OutsideWalls().WallOfOrientation(oNorth)) {
                // The north wall writes its material without orientation, then gets its
                // orientation back.
                north->SetOrientation(oUndefined);
                north->ExecuteMat(true, false);
                north->SetOrientation(oNorth);
            }
        if (FGeometry->Surfaces().HasAdiabatic(estUgWall)) {
            first->UnderGround().SetTagDir(std::string());
            first->UnderGround().ExecuteMat(true, false);
        }
        if (FGeometry->Surfaces().HasAdiabatic(estSoilFloor)) {
            // An adiabatic floor takes a resistance of 1.0 and no direction tag.
            first->Floor().SetMaterialResistance(1.0);
            first->Floor().SetTagDir(std::string());
            first->Floor().ExecuteMat(true, false);
        }
    }
    // Then the geometry's own materials, then each space.
    if (FGeometry) FGeometry->ExecuteMaterials();
    for (int i = 0; i < FBuildingSpaces->Count(); ++i) FBuildingSpaces->Items(i)->Execute();
}

void TXJEplusBuilding::ExecuteSwitches(int Mode)
{
    TXJCustomInputFile& input = InputFile();
    // ALLON only in Mode 1.
    input.addValue("ALLON", Mode == 1);
    // ZONE_ON with fewer than six spaces.
    input.addValue("ZONE_ON", NbOfBuildingSpaces() < 6);
    input.addValue("humidifier", HasElectricalHumidifier() || HasHotWaterHumidifier());
    input.addValue("refrigeration", HasRefrigeration());
    const TXJCoolingTower* plantTower = FPlant ? FPlant->GetCoolingTower() : nullptr;
    const TXJCoolingTower* loopTower = FPlantAssign->GetCoolingTower();
    // A tower on either the plant or the plant assignment turns it on.
    input.addValue("tower", (plantTower && plantTower->Enabled()) || (loopTower && loopTower->Enabled()));
    const TXJExteriorLighting& lighting = FPlantAssign->ExteriorLighting();
    input.addValue(lighting.Tag() + "ON", lighting.Enabled());
    input.addValue("pumps", HasPumps());
    input.addValue("process", HasProcess());
    input.addValue("cooling", HasCooling());
    input.addValue("ELEC", GetHasEnergy(etElectricity));
    input.addValue("NGAS", GetHasEnergy(etNaturalGas));
    input.addValue("PROP", GetHasEnergy(etPropane));
    input.addValue("MAZO", GetHasEnergy(etMazoutOil));
    if (FPlant) {
        const TXJBoilers& boilers = FPlant->Boilers();
        for (int i = 0; i < boilers.Count(); ++i) {
            const TXJBoiler* b = boilers.Items(i);
            // The second boiler counts only when the first is disabled or uses another source, so
            // two gas boilers switch only the first on.
            bool counts = i == 0;
            // A second boiler of the first one's source adds nothing to the engine's output.
            if (i == 1) {
                const TXJBoiler* b0 = boilers.Items(0);
                counts = !b0->Enabled() || b0->Source().TypeOf() != b->Source().TypeOf();
            }
            input.addValue(b->Tag() + "ON", b->Enabled() && counts);
            input.addText(b->Tag() + "E", std::string(EplusEquipmentFuelNames[b->Source().TypeOf()]));
        }
        // Without a plant, no chillers.
        input.addValue("chillers", FPlant->Chillers().Enabled());
    } else {
        input.addValue("chillers", false);
    }
    if (const TXJCustomDomesticHotWater* dhw = FPlantAssign->DomesticHotWater()) {
        const TXJHeatingSource source = dhw->Source().TypeOf();
        input.addValue(dhw->Tag() + "ON", dhw->Enabled());
        input.addText(dhw->Tag() + "E", std::string(EplusEquipmentFuelNames[source]));
        // Mode 1 writes "*" as the meter; Mode 0 writes the fuel of the source's energy.
        input.addText(dhw->Tag() + "EM",
                      Mode == 1 ? std::string("*") : std::string(EplusFuelNames[HeatingSourceToEnergyType(source)]));
    }
    // OUTPUT.0 only in Mode 0.
    if (Mode == 0) input.AddSection("OUTPUT.0");
    input.AddSection("OUTPUT.VAR");
    input.AddSection("OUTPUT.MTR");
}

void TXJEplusBuilding::ExecuteSectionHead(TXJDoe2SectionType /*Section*/) { ExecuteHead(); }

bool TXJEplusBuilding::CheckResultFiles()
{
    const TXJEplusExtractor* ex = Ex1();
    // Without simulation the engine leaves no result: nothing to ask of them.
    if (!ex || !CalculationRunOK() || (FProject && FProject->NoSimulation())) return true;
    // Missing files become a run error and give false.
    const std::string missing = ex->MissingFiles();
    if (missing.empty()) return true;
    AddRunError(missing);
    return false;
}

void TXJEplusBuilding::ExecuteSimulation()
{
    // The final results are read in mode 1.
    if (TXJEplusExtractor* ex = Ex1()) ex->Extract(1);
    // A run whose results lack a file, or a month, is a failed run: nothing of it stands for a result.
    if (!CheckResultFiles()) return;
    ExecuteSimulatedSystems();
    if (FCalculation) {
        // The run stays OK only when it ran and the post-processing is valid.
        const bool valid = ValidPostProcessing();
        XJ_LINK(CalculationSetRunOK)(FCalculation, CalculationRunOK() && valid);
    }
    SetBuildingConsumption();
    LoadHourlyResults();
    // Demand is estimated only when the rule asks for it.
    if (FRule && XJ_LINK(RuleDoEstDemand)(FRule)) FEstimatedDemand->Execute();
    if (FRule) FRule->SetSystemsPlantRules();
}

void TXJEplusBuilding::ReadHourlyFiles()
{
    TXJEplusExtractor* ex = Ex1();
    // Hourly results first; the hourly meters follow in the columns after them.
    const int n = FillHourlyResults(ex ? ex->Res() : nullptr, 0);
    FillHourlyResults(ex ? ex->ResM() : nullptr, n);
    ConvertHourlyReports(false);
}

int TXJEplusBuilding::FillHourlyResults(TXJEplusResultsReport* Report, int Start)
{
    // A missing report, an undefined one or one without columns reads nothing and returns 0.
    if (!Report || !Report->Defined() || Report->ColIndex.empty()) return 0;
    TXJHourlyReports& reports = *FHourlyReports;
    const int columns = static_cast<int>(Report->ColIndex.size());
    const int rows = Report->slValues.Count();
    const bool first = Start == 0;
    // The first reading keeps four lead columns for year, month, day and hour.
    const int lead = first ? 4 : 0;
    std::vector<rHourlyReportResults> results = reports.Results;
    std::vector<std::int32_t> months = reports.Months;
    // Columns before Start are kept; months are one per row.
    results.resize(static_cast<std::size_t>(Start + lead + columns));
    months.resize(static_cast<std::size_t>(rows));
    for (std::size_t r = static_cast<std::size_t>(Start); r < results.size(); ++r) {
        // Nothing of an earlier reading stays in a column that is read again.
        results[r] = rHourlyReportResults{};
        results[r].index = static_cast<std::int32_t>(r);
        results[r].nbValues = rows;
        results[r].values.assign(static_cast<std::size_t>(rows), 0.0);
    }
    const int T = reports.NbTitles();
    // Indexes outside the titles write into a scratch text, so a short title list never breaks the
    // writing.
    auto title = [&](rHourlyReportResults& r, int j) -> std::string& {
        static std::string none;
        none.clear();
        return j >= 0 && j < T ? r.title[static_cast<std::size_t>(j)] : none;
    };
    if (first)
        for (int g = 0; g < 4; ++g) {
            rHourlyReportResults& r = results[static_cast<std::size_t>(g)];
            const std::vector<std::string> parts =
                plat::SplitText(std::string(HourlyReportsItemKeywords[static_cast<TXJHourlyReportsItem>(g)]), "|");
            r.titles.clear();
            for (std::size_t j = 0; j < parts.size(); ++j) {
                title(r, static_cast<int>(j)) = parts[j];
                r.titles += parts[j] + " ";
            }
        }
    for (int k = 0; k < columns && k < Report->slTitle.Count(); ++k) {
        rHourlyReportResults& r = results[static_cast<std::size_t>(Start + lead + k)];
        std::string name = Report->slTitle.Names(k);
        title(r, T - 1) = Report->slTitle.ValueFromIndex(k);
        r.titles = name;
        std::vector<std::string> words = SplitWords(name);
        // A name with no more words than T − 1 takes its words straight.
        if (T - 1 >= static_cast<int>(words.size())) {
            for (std::size_t j = 0; j < words.size(); ++j) title(r, static_cast<int>(j)) = words[j];
            continue;
        }
        int c = 0;
        if (const std::size_t colon = name.find(':'); colon != std::string::npos) {
            std::string key = plat::Trim(name.substr(0, colon));
            std::string node, prefix;
            // The node is cut at INLET, or at OUTLET when INLET opens the key, is absent or comes
            // after PIPE. "VAV SYS 1 SUPPLY OUTLET NODE:System Node Temp" gives "VAV", "SYS 1
            // SUPPLY", "OUTLET NODE", then "System Node Temp" alone.
            std::size_t at = key.find("INLET");
            const std::size_t pipe = key.find("PIPE");
            if (at == 0 || at == std::string::npos || (pipe != std::string::npos && pipe < at)) at = key.find("OUTLET");
            if (at != std::string::npos && at > 0) {
                node = plat::Trim(key.substr(at));
                key = plat::Trim(key.substr(0, at));
                if (const std::size_t blank = key.find(' '); blank != std::string::npos) {
                    prefix = key.substr(0, blank);
                    key = plat::Trim(key.substr(blank + 1));
                }
            }
            if (!prefix.empty()) title(r, c++) = prefix;
            title(r, c++) = key;
            if (!node.empty()) title(r, c++) = node;
            name = plat::Trim(name.substr(colon + 1));
        }
        if (name == "System Node Temp") {
            title(r, c) = name;
            continue;
        }
        words = SplitWords(name);
        // Words from c up to title T−3 go one per title, and those from T−2 on are joined into
        // title T−2. The unit stays title T−1.
        for (int j = c; j <= T - 3; ++j)
            title(r, j) = j < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(j)] : std::string();
        std::string last;
        for (std::size_t j = static_cast<std::size_t>(std::max(T - 2, 0)); j < words.size(); ++j)
            last += words[j] + " ";
        title(r, T - 2) = plat::Trim(last);
    }
    const TXJBillingDates* billing = FProject ? XJ_LINK(ProjectBillingDates)(FProject) : nullptr;
    const double firstDate = billing ? billing->FirstDate() : 0;
    // The fields of each line as views of it: a year of hourly lines is not copied field by field.
    std::vector<std::string_view> fields;
    for (int i = 0; i < rows; ++i) {
        const std::string_view line = Report->slValues.Get(i);
        fields.clear();
        // Fields are views split at commas; an empty line has none.
        for (std::size_t start = 0; !line.empty();) {
            const std::size_t comma = line.find(',', start);
            fields.push_back(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        if (first) {
            // The month comes from the row's first field.
            months[static_cast<std::size_t>(i)] =
                fields.empty() ? 0 : MonthIndexOfDateText(std::string(fields[0]), UserPlainFormatSettings);
            // Each row is one hour after the first billing date, counted from the row's index.
            const double d = firstDate + i / 24.0;
            int y = 0, m = 0, dd = 0;
            plat::DecodeDate(d, y, m, dd);
            // Row 25 falls one day after the first date, at hour 2.
            const std::array<double, 4> lead4{double(y), double(m), double(dd), double(i % 24 + 1)};
            for (std::size_t g = 0; g < 4; ++g) results[g].values[static_cast<std::size_t>(i)] = lead4[g];
        }
        for (int k = 0; k < columns; ++k) {
            // A column's field comes from ColIndex; a field past the line's end, or not a number,
            // leaves 0.
            const std::size_t field = static_cast<std::size_t>(Report->ColIndex[static_cast<std::size_t>(k)]);
            double v = 0;
            // The number reads past the blanks around it.
            if (field < fields.size() && !plat::TryStrToFloat(fields[field], v, FileFormatSettings)) v = 0;
            results[static_cast<std::size_t>(Start + lead + k)].values[static_cast<std::size_t>(i)] = v;
        }
    }
    // The readings replace the stored results, and the report's lines are freed.
    reports.SetResults(std::move(results), std::move(months));
    Report->slValues.Clear();
    // The columns read, which is the next reading's Start.
    return lead + columns;
}

void TXJEplusBuilding::ConvertHourlyReports(bool Flag)
{
    TXJHourlyReports& reports = *FHourlyReports;
    const int T = reports.NbTitles();
    if (T <= 0) return;
    for (int i = 0; i < static_cast<int>(reports.Results.size()); ++i) {
        rHourlyReportResults& r = reports.Results[static_cast<std::size_t>(i)];
        const std::string unit = r.title[static_cast<std::size_t>(T - 1)];
        std::vector<std::pair<int, std::string>> conversions;
        // Watts go to kW with code 8. Joules use codes 22, 23 and 24 for gas, propane and oil,
        // else 7 to kW.
        if (unit == "[W]") {
            conversions.push_back({8, "kW"});
        } else if (unit == "[J]") {
            if (r.titles.find("Gas") != std::string::npos) conversions.push_back({22, "m³"});
            if (r.titles.find("Propane") != std::string::npos) conversions.push_back({23, "L"});
            if (r.titles.find("FuelOil#2") != std::string::npos) conversions.push_back({24, "L"});
            if (conversions.empty()) conversions.push_back({7, "kW"});
        }
        for (const auto& [code, untg] : conversions) {
            // The stored results were converted when they were read: only their unit titles are set again.
            if (Flag)
                r.title[static_cast<std::size_t>(T - 1)] = "[" + untg + "]";
            else
                reports.ConvertValues(i, code, false, untg);
        }
    }
}

void TXJEplusBuilding::DeleteResultFiles()
{
    // The sizing run's files, then the final run's; FAutoSizeMode ends at -1.
    FAutoSizeMode = 1;
    TXJCustomBuilding::DeleteResultFiles();
    FAutoSizeMode = -1;
    TXJCustomBuilding::DeleteResultFiles();
}

void TXJEplusBuilding::ExecuteSimulatedSystems()
{
    const TXJEplusExtractor* ex = Ex1();
    if (ex && ex->Eio()) {
        // The simulated systems are the sizing file's system names; there are none without it.
        FSimulatedHvacSystems->SetNumberOf(ex->Eio()->slSystNames.Count());
        FSimulatedHvacSystems->SetNames(ex->Eio()->slSystNames);
    } else {
        FSimulatedHvacSystems->SetNumberOf(0);
        FSimulatedHvacSystems->SetNames(plat::TStringList());
    }
    TXJCustomBuilding::ExecuteSimulatedSystems();
}

void TXJEplusBuilding::InitAutoSize()
{
    TXJCustomBuilding::InitAutoSize();
    // Plant sizing is needed by the plant or by its assignment.
    FGoAutoSize[dstPLANT] = (FPlant && FPlant->GetNeedAutoSizing()) || FPlantAssign->NeedAutoSizing();
}

void TXJEplusBuilding::LoadFileGeometry(const std::string& FileName)
{
    TXJCustomBuilding::LoadFileGeometry(FileName);
    // A new EnergyPlus geometry reads the file in FGoPelkor mode.
    if (TXJCustomBuildingGeometry* geometry = NewGeometry(bgtEplus)) {
        geometry->SetFileName(FileName);
        geometry->SetGoPelkor(true);
        geometry->Execute();
    }
}

double TXJEplusBuilding::GetSimulatedPlantEquipmentsMaxLoad(TXJEnergyTransfertMode Mode) const
{
    const TXJEplusExtractor* ex = Ex1();
    if (!ex) return 0;
    // The sizing value first, the summary's autosized power when it is zero; watts become millions
    // of Btu/h.
    double watts = ex->Eio() ? ex->Eio()->GetPlantEquipmentValue(Mode) : 0;
    if (watts == 0 && ex->EquSum()) watts = ex->EquSum()->GetAutosizedPower(Mode);
    return WattsToMBtuh(watts);
}

double TXJEplusBuilding::GetSimulatedBoilerSize() const
{
    const TXJEplusExtractor* ex = Ex1();
    if (!ex) return 0;
    double watts = ex->Eio() ? ex->Eio()->EmBoilerValue() : 0;
    if (watts == 0 && ex->EquSum()) watts = ex->EquSum()->AutoSizedBoilerPower();
    return WattsToMBtuh(watts);
}

double TXJEplusBuilding::GetComputedArea() const
{
    const TXJEplusExtractor* ex = Ex1();
    // m² becomes ft²; 0 without the building area report.
    return ex && ex->Abup() ? ex->Abup()->BuildingArea() * SquareFeetPerSquareMetre : 0;
}

double TXJEplusBuilding::GetMonthlyConsumption(TXJEnergyType Energy, int Month) const
{
    const TXJEplusExtractor* ex = Ex1();
    // The month's total over all end uses.
    return ex && ex->Meter() ? ex->Meter()->GetMeterValue(Energy, ueTotal, Month) : 0;
}

double TXJEplusBuilding::GetMonthlyDemand(TXJEnergyType Energy, int Month) const
{
    const int idx = FHourlyReports->FindItem(Energy);
    if (idx < 0) return 0;
    // Statistic 1 of the month's item, negatives clipped to 0; an absent item gives 0.
    return std::max(0.0, FHourlyReports->GetStat(idx, Month, 1));
}

double TXJEplusBuilding::GetUsageConsumption(TXJElectricalOrFuel Group, TXJUsageID EndUse, int Month) const
{
    const TXJEplusExtractor* ex = Ex1();
    if (!ex || !ex->Meter()) return 0;
    double v = ex->Meter()->GetUsageValue(Group, EndUse, Month);
    // Space heating includes supplementary heating.
    if (EndUse == ueSpaceHeat) v += ex->Meter()->GetUsageValue(Group, ueSupplmtHeat, Month);
    return v;
}

double TXJEplusBuilding::GetEnergyYearUsage(TXJEnergyType Energy, TXJUsageID EndUse) const
{
    const TXJEplusExtractor* ex = Ex1();
    if (!ex || !ex->Meter()) return 0;
    // Month 12 is the year.
    double v = ex->Meter()->GetMeterValue(Energy, EndUse, 12);
    if (EndUse == ueSpaceHeat) v += ex->Meter()->GetMeterValue(Energy, ueSupplmtHeat, 12);
    return v;
}

double TXJEplusBuilding::GetUnderSizingHours(TXJEnergyTransfertMode Mode) const
{
    const TXJEplusExtractor* ex = Ex1();
    // The facility's hours.
    return ex && ex->SysSum() ? ex->SysSum()->GetHoursNotMet(Mode, "Facility") : 0;
}

std::string TXJEplusBuilding::GetTagLayer() const
{
    // Drawn surfaces name their layers as the constructions they belong to.
    if (!FGeometry || FGeometry->IsNonGeometric()) return TXJCustomBuilding::GetTagLayer();
    return TXJCustomBuilding::GetTagConst();
}

// The constructions' tag is the layer tag.
std::string TXJEplusBuilding::GetTagConst() const { return GetTagLayer(); }

double TXJEplusBuilding::GetFlowToAreaRatio() const
{
    // Ventilation flow in cfm over the building area in ft², summed over systems that are not
    // baseboard and have a simulated system; 0 without an area.
    const double area = GetComputedArea();
    if (area == 0) return 0;
    double flow = 0;
    for (int i = 0; i < FHvacSystems->Count(); ++i) {
        const TXJHvacCustomSystem* sys = FHvacSystems->Items(i);
        if (!sys->IsBaseBoard() && sys->SimulatedSystem()) flow += sys->SimulatedSystem()->GetVentilationFlow();
    }
    return flow / area;
}

int TXJEplusBuilding::Load(const std::string& cPath, const std::string& cFileName, bool CheckIni, std::string& oName,
                           std::string& ErrMsg)
{
    oName.clear();
    ErrMsg.clear();
    // A failing base load returns its code.
    if (const int code = TXJCustomBuilding::Load(cPath, cFileName, CheckIni, oName, ErrMsg); code != 0) return code;
    // A loaded building is disabled.
    SetEnabled(false);
    // With CheckIni, a building without spaces stops here.
    if (CheckIni && FBuildingSpaces->Count() == 0) return 0;
    const std::string input = oName + ".idf";
    if (!plat::FileExists(input)) return 0;
    // Results and geometry both come from the building's IDF; without that file nothing more is
    // read.
    if (TXJEplusExtractor* ex = Ex1()) ex->Extract(input, 1, true);
    LoadFileGeometry(input);
    ExecuteResults();
    // The thermal spaces are counted from the boxes.
    if (FGeometry) FNbOfThermalSpaces = FGeometry->GeometricSpaces().Count();
    return 0;
}

void TXJEplusBuilding::ExecuteGeothermalHeatPumps()
{
    TXJCustomWaterLoop* loop = HpWaterLoop();
    // Only a valid heat-pump loop on a ground exchange is rebuilt.
    if (!loop || !loop->IsValid() || !loop->UseGeothermalExchange()) return;
    static constexpr std::array<const char*, 2> CoilPrefixes{"HP ", ""};
    static constexpr std::array<const char*, 3> LoopSides{"Heating", "Cooling", "Condenser"};
    static constexpr std::array<double, 2> WaterToWaterCop{3.0, 4.57};
    static constexpr std::array<double, 2> Geo7Exp17{100.0, 98.0};
    static constexpr std::array<double, 2> Geo8Exp17{10.0, 1.0};
    static constexpr std::array<double, 2> Geo6Exp21{55.0, 7.9};
    static constexpr std::array<double, 3> Geo7Exp22{55.0, 7.6, 29.4};
    static constexpr std::array<double, 3> Geo8Exp22{11.0, 3.67, 5.6};

    TXJEplusExpandFile& E = EplusCalculation().Expand();
    E.ClearList();
    const TXJEplusExtractor* ex = Ex1();
    const TXJEplusExEioReport* eio = ex ? ex->Eio() : nullptr;
    // Sized when the sizing file was read; otherwise the heat pumps take -1 values and their
    // nominal COP.
    const bool sized = eio != nullptr;
    std::array<double, 2> power{}, flow{};
    std::vector<TXJHvacCustomSystem*> heatPumps;
    for (int i = 0; i < FHvacSystems->Count(); ++i)
        if (FHvacSystems->Items(i)->IsHP()) heatPumps.push_back(FHvacSystems->Items(i));
    auto zoneTag = [](const TXJHvacCustomSystem* sys) {
        return sys->ThermalSpaces().Count() > 0 ? sys->ThermalSpaces().Items(0)->GetTagSystems() : std::string();
    };

    for (TXJHvacCustomSystem* sys : heatPumps) {
        // Each heat pump's coils, "T HP Heating Coil" and "T Cooling Coil", and its "T Heat Pump"
        // are retired.
        for (std::size_t k = 0; k < 2; ++k) E.DeleteBlock(sys->Tag() + " " + CoilPrefixes[k] + LoopSides[k] + " Coil");
        E.DeleteBlock(sys->Tag() + " Heat Pump");
    }
    E.extract();
    for (TXJHvacCustomSystem* sys : heatPumps) {
        const std::string name = sys->Tag();
        E.AddListVal("TAG", name);
        E.AddListVal("TAG_ZN", zoneTag(sys));
        E.AddStringsPP("SYS3.EXP.0", false);
        // The main branch's item 8 takes the water-to-air unitary class, and zone and system
        // sizing take "0.0008" at items 7 and 13.
        E.FindGetSetSaveBlock(name + " Main Branch", std::string(), 8, "AirLoopHVAC:UnitaryHeatPump:WaterToAir");
        E.FindGetSetSaveBlock(zoneTag(sys), "Sizing:Zone", 7, "0.0008");
        E.FindGetSetSaveBlock(name, "Sizing:System", 13, "0.0008");
    }
    E.AddListVal("GEO3", loop->Tag());
    for (TXJHvacCustomSystem* sys : heatPumps) {
        const std::string name = sys->Tag();
        E.AddListVal("TAG", name);
        // The system's row among the sizing file's system names.
        const int row = sized ? eio->slSystNames.IndexOf(name) : -1;
        for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling}) {
            TXJHeatPumps& wa = GetHeatPumpsOf(hptWaterToAir, mode);
            E.AddListVal("GEO2", plat::LowerCase(wa.SMode()));
            if (!sized) {
                wa.SetWAvalues(-1, -1, -1, -1, wa.NominalCOP());
            } else {
                TXJHvacCustomSpec* coil = mode == etmHeating ? static_cast<TXJHvacCustomSpec*>(sys->HeatingSystem())
                                                             : static_cast<TXJHvacCustomSpec*>(sys->CoolingSystem());
                const double cop = coil ? coil->COP() : wa.NominalCOP();
                wa.SetWAvalues(eio->GetWAHPValue(row, mode, 0), eio->GetWAHPValue(row, mode, 1),
                               eio->GetWAHPValue(row, mode, 2), eio->GetWAHPValue(row, mode, 3), cop);
            }
            wa.ExecuteWA();
            if (sized) {
                // Powers and flows are summed per mode for the water-to-water units.
                power[mode] += wa.HpPower(0);
                flow[mode] += wa.RatedWaterFlowRate();
            }
            wa.ExecuteExpandedWA(E, name);
            E.AddStringsPP("SYS3.EXP.6", false);
        }
    }
    // B is the larger summed flow, or -1 when unsized.
    const double B = sized ? std::max(flow[0], flow[1]) : -1;
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddStringsPP("SYS3.EXP.7", false);
    }
    E.AddStringsPP("SYS3.EXP.8", false);
    // An object opened from its first section, one piece per heat pump, closed by its last section.
    auto pieces = [&](const std::string& Section, int Counter, bool WithCloseNext) {
        // Three heat pumps from counter 2 give pieces 2, 3 and 4, then the closing piece with GEO6
        // 5 and GEO7 6.
        if (E.GetSection(Section + ".0", false)) E.AddBlockPP(true, false);
        for (TXJHvacCustomSystem* sys : heatPumps) {
            E.AddListVal("GEO1", sys->Tag());
            E.AddListVal("GEO6", Counter++);
            if (E.GetSection(Section + ".1", true)) E.AddBlockPP(false, false);
        }
        E.AddListVal("GEO6", Counter);
        if (WithCloseNext) E.AddListVal("GEO7", Counter + 1);
        if (E.GetSection(Section + ".2", true)) E.AddBlockPP(false, true);
    };
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        pieces("SYS3.EXP.9", 2, true);
        E.AddStringsPP("SYS3.EXP.10", false);
        pieces("SYS3.EXP.11", 1, false);
    }
    E.AddStringsPP("SYS3.EXP.12", false);
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        pieces("SYS3.EXP.13", 1, false);
        E.AddStringsPP("SYS3.EXP.14", false);
    }
    E.AddStringsPP("SYS3.EXP.15", false);
    for (std::size_t s = 0; s < 3; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        // The condenser side takes B to six decimals; the others are autosized.
        if (s == 2)
            E.AddListVal("GEO4", B, 6);
        else
            E.AddListVal("GEO4", "autosize");
        E.AddStringsPP("SYS3.EXP.16", false);
    }
    for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling}) {
        TXJHeatPumps& ww = GetHeatPumpsOf(hptWaterToWater, mode);
        // Sized: the summed power, a fixed COP per mode and flow B. Unsized: power 1, the nominal
        // COP and no flow.
        if (sized)
            ww.SetWWvalues(0, power[mode], WaterToWaterCop[mode], B);
        else
            ww.SetWWvalues(0, 1.0, ww.NominalCOP(), 0);
        ww.ExecuteWW(1);
        ww.ExecuteExpandedWW(E, loop->Tag() + " " + LoopSides[mode], 0, 0);
    }
    const std::string ghx = loop->Tag() + " GHX";
    // The ground exchanger, named after the loop, takes flow B through the cooling list.
    GetHeatPumpsOf(hptWaterToWater, etmCooling).ExecuteExpandedGHX(E, ghx, B);
    E.AddListVal("GEO5", ghx);
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddListVal("GEO7", Geo7Exp17[s], 1);
        E.AddListVal("GEO8", Geo8Exp17[s], 1);
        E.AddStringsPP("SYS3.EXP.17", false);
    }
    E.AddStringsPP("SYS3.EXP.18", false);
    for (std::size_t s = 0; s < 3; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddStringsPP("SYS3.EXP.19", false);
    }
    E.AddStringsPP("SYS3.EXP.20", false);
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddListVal("GEO6", Geo6Exp21[s], 2);
        E.AddStringsPP("SYS3.EXP.21", false);
    }
    for (std::size_t s = 0; s < 3; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddListVal("GEO7", Geo7Exp22[s], 1);
        E.AddListVal("GEO8", Geo8Exp22[s], 1);
        E.AddStringsPP("SYS3.EXP.22", false);
    }
    E.AddStringsPP("SYS3.EXP.23", false);
}

#undef XJ_LINK
