/*
 * Adapts the building model to the DOE-2 engines, ctDOE2 for DOE-2.1E and ctDOE22. Spaces, thermal
 * spaces and HVAC systems write their sections into the shared input file. TXJDOE2Calculation
 * names, copies and cleans the run files, shifts the run period and launches the programs.
 * TXJDoe2Building::ExecuteBuilding writes and runs LOADS (read by Ex1), runs the sizing steps,
 * then the final SYSTEMS, PLANT and ECONOMICS input (read by Ex2). TXJDoe2Extractor keeps one
 * reader per report bit and turns failed bits into a French message. ExecuteSimulation checks
 * messages and that message before any result query uses Ex1 or Ex2. TXJDoe2ExpandFile splits BDL
 * text into the blocks that BuildInput edits.
 */
#include "XJ.EE.Sim.DOE2.Basics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "Plat.DateTime.h"
#include "Plat.Debug.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBillingDates.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomRule.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEnergyRates.h"
#include "TXJHourlyReports.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.EE.Sim.Doe2.Types.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2BuildingSpace

namespace {

// Azimuth of an orientation: north 0, east 90, south 180, west 270; -1 for the others.
double OrientationAzimuth(TXJOrientation o)
{
    switch (o) {
    case oNorth: return 0;
    case oEast: return 90;
    case oSouth: return 180;
    case oWest: return 270;
    // Any other orientation, oUndefined included, gives -1, and ExecuteSurface writes that value
    // as the azimuth.
    default: return -1;
    }
}

TXJCustomBuildingGeometry* GeometryOf(const TXJCustomBuilding* Building)
{
    // Null-safe: a space or thermal space without building gets no geometry and is then treated as
    // not drawn.
    return Building ? Building->Geometry() : nullptr;
}

}   // namespace

TXJDoe2BuildingSpace::TXJDoe2BuildingSpace(TXJCustomBuilding* cBuilding) : TXJCustomBuildingSpace(cBuilding) {}

// Null when the space's building is of another class; GetUnderSizingHours checks for that before
// reading a listing.
TXJDoe2Building* TXJDoe2BuildingSpace::Doe2Building() const { return dynamic_cast<TXJDoe2Building*>(FBuilding); }

bool TXJDoe2BuildingSpace::IsDoe21Plenum() const
{
    // Only DOE-2.1E plenums count. Under DOE-2.2 the same space goes through Execute and
    // CheckUnderSizing like any other.
    return (FTypeOf == bstPlenum || IsPlenum()) && XJBuildingCalculationType(FBuilding) == ctDOE2;
}

// Real means defined and not dummy; Execute and CheckUnderSizing leave every other space out.
bool TXJDoe2BuildingSpace::GetIsReal() const { return IsDefined() && !IsDummy(); }

// A dummy space adds no area, whatever the base would give.
double TXJDoe2BuildingSpace::GetArea() const { return IsDummy() ? 0 : TXJCustomBuildingSpace::GetArea(); }

void TXJDoe2BuildingSpace::loadVar(const plat::TStringList& sl)
{
    TXJCustomBuildingSpace::loadVar(sl);
    int identity = 0;
    // IDENTITY is trimmed and read as an integer: " 12 " gives 12, and an empty or non-numeric
    // value gives 0.
    FIdentity = plat::TryStrToInt(plat::Trim(sl.Values("IDENTITY")), identity) ? identity : 0;
}

bool TXJDoe2BuildingSpace::CheckUnderSizing()
{
    // A space without system has no coil to be short of.
    if (!GetIsReal() || IsDoe21Plenum() || !FHvacSystem) return true;
    // Baseboard heating counts as sized at once, without calling CheckHeatingUnderSizing. The
    // cooling check always runs, and both must pass: heating true with cooling false gives false.
    const bool heating = FHvacSystem->HasBaseboardHeating() || CheckHeatingUnderSizing();
    const bool cooling = CheckCoolingUnderSizing();
    return heating && cooling;
}

double TXJDoe2BuildingSpace::GetUnderSizingHours(TXJEnergyTransfertMode Mode) const
{
    // The hours come from the SS-F report of Ex2, the systems listing. Without system, extractor
    // or report, or for a system that is not a true HVAC, the answer is 0.
    const TXJDoe2Building* building = Doe2Building();
    const TXJDoe2Extractor* ex = building ? building->Ex2() : nullptr;
    if (!FHvacSystem || !ex || !ex->SSF() || !FHvacSystem->IsTrueHVAC()) return 0;
    // Cooling gives 0 for a system that sends its outside air to another, or that has no enabled
    // coil. Heating gives 0 for an air make-up system.
    if (Mode == etmCooling) {
        const TXJHvacCustomCoolingSystem* coil = FHvacSystem->CoolingSystem();
        if (FHvacSystem->HasOutsideAirTo() || !coil || !coil->Enabled()) return 0;
    } else if (FHvacSystem->IsSysAm()) {
        return 0;
    }
    double hours = 0;
    // The largest value over the thermal spaces, each read by its systems tag: column 0 for
    // heating, 1 for cooling. Underground spaces are left out of heating. Values 12, 40 and 7 give
    // 40.
    for (int i = 0; i < FThermalSpaces->Count(); ++i) {
        const TXJCustomThermalSpace* ts = FThermalSpaces->Items(i);
        if (Mode == etmHeating && ts->IsUnderGround()) continue;
        hours = std::max(hours, ex->SSF()->GetSpaceValue(ts->GetTagSystems(), Mode == etmHeating ? 0 : 1));
    }
    return hours;
}

void TXJDoe2BuildingSpace::Execute()
{
    // Unreal spaces and DOE-2.1E plenums write nothing to LOADS.
    if (!GetIsReal() || IsDoe21Plenum()) return;
    TXJCustomBuildingSpace::Execute();
    // The process energy source reaches every thermal space before they write their loads below.
    if (FProcess->Enabled())
        for (int i = 0; i < FThermalSpaces->Count(); ++i)
            FThermalSpaces->Items(i)->SetProcessEnergySource(FProcess->EnergySource());
    TXJCustomBuilding::InputFile().addList();
    FThermalSpaces->ExecuteLoad();
}

void TXJDoe2BuildingSpace::ExecuteMat()
{
    // Windows come first. Without drawn geometry the thermal zones write the walls; with it, the
    // outside walls write their constructions.
    TXJCustomBuildingSpace::ExecuteMat();
    FOutsideWindows->ExecuteMat();
    const TXJCustomBuildingGeometry* geometry = GeometryOf(FBuilding);
    const bool drawn = geometry && geometry->GetIsDefined();
    if (!drawn)
        FThermalZones->ExecuteWalls();
    else
        FOutsideWalls->ExecuteConst();
    const TXJGeometricSpace* gs = GeometricSpace();
    // The roof construction is written when the building is not drawn, or when the drawn space has
    // a roof; a drawn space without roof writes none.
    if (!drawn || (gs && gs->HaveRoof())) FRoof->ExecuteConst();
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2ThermalSpace

TXJDoe2ThermalSpace::TXJDoe2ThermalSpace() {}

TXJDoe2Building* TXJDoe2ThermalSpace::Doe2Building() const
{
    // The building space's building wins; FBuilding serves a thermal space without building space.
    // A building that is not DOE-2 gives null.
    return dynamic_cast<TXJDoe2Building*>(FBuildingSpace ? FBuildingSpace->Building() : FBuilding);
}

double TXJDoe2ThermalSpace::GetOutsideWindowsArea(TXJOrientation Orientation) const
{
    // Outside wall area times the space's window-to-wall ratio for that orientation: 50 with a
    // ratio of 0.3 gives 15. Without building space the area is 0.
    return FBuildingSpace ? GetOutsideWallsArea(Orientation) * FBuildingSpace->GetWindowToWallRatio(Orientation) : 0;
}

double TXJDoe2ThermalSpace::GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const
{
    const TXJDoe2Building* building = Doe2Building();
    const TXJDoe2Extractor* ex = building ? building->Ex1() : nullptr;
    if (!ex || !ex->LSB()) return 0;
    // LS-B of Ex1, the loads listing, read by loads tag in column 0. The sign is dropped and the
    // value multiplied by 1000, so -2.5 gives 2500. Without the report the answer is 0.
    return std::fabs(ex->LSB()->GetTotalLoad(GetTagLoads(), Mode, 0)) * 1000;
}

double TXJDoe2ThermalSpace::GetThrottlingRange() const
{
    const TXJvarFile* view = SimulationGlobals().LoadView.Get();
    if (!view) return 0;
    // BDE_MORTE of the load view, asked with 1 when the building space has electronic thermostats
    // and 0 otherwise. Without load view the answer is 0.
    return view->GetVarF("BDE_MORTE", FBuildingSpace && FBuildingSpace->ElectronicThermostats() ? 1 : 0);
}

// Empty for DOE-2, as is ExecuteInteriorSurfaces. ExecuteLoad still calls both in their fixed
// places.
void TXJDoe2ThermalSpace::ExecuteFloorPolygon() {}

void TXJDoe2ThermalSpace::ExecuteInteriorSurfaces() {}

bool TXJDoe2ThermalSpace::IsGeometric() const
{
    // Drawn means the building has a geometry that says it is defined. ExecuteFloors,
    // ExecuteWallsAndWindows and ExecuteRoof use this to choose between drawn and generated
    // surfaces.
    const TXJCustomBuildingGeometry* geometry = GeometryOf(FBuildingSpace ? FBuildingSpace->Building() : FBuilding);
    return geometry && geometry->GetIsDefined();
}

void TXJDoe2ThermalSpace::ExecuteGeometricSurfaces(TXJEnveloppeSurfaceType SurfaceType, bool First, bool Windows)
{
    const TXJGeometricSpace* gs = GetGeometricSpace();
    if (!gs) return;
    // Surfaces of one type of the drawn space; each writes its envelope, then its windows when
    // Windows is set. First stops after the first surface, so a DOE-2.1E floor or roof writes one
    // surface only.
    const auto surfaces = gs->Surfaces().GetItemsList(SurfaceType);
    for (int i = 0; i < surfaces->Count(); ++i) {
        TXJCustomBuildingSurface* surface = surfaces->Items(i);
        surface->ExecuteEnvelop();
        if (Windows)
            for (int w = 0; w < surface->Windows().Count(); ++w) surface->Windows().Items(w)->ExecuteEnvelop();
        if (First) break;
    }
}

void TXJDoe2ThermalSpace::ExecuteSurface(TXJEnveloppeSurfaceType SurfaceType, TXJOrientation Orientation, double Ratio)
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    // Keys carry the surface's short code t ("TYPE_" + t, "H_" + t and so on). All of them are set
    // before the section t + "1" is added.
    const std::string t(SurfaceTypeShortCodes[SurfaceType]);
    const std::string o(OrientationCodes[Orientation]);
    input.addText("TAGSU", t);
    input.addText("TYPE_" + t, std::string(DOE2SurfaceTypeNames[SurfaceType]));
    // The name is t and the thermal space's tag. The orientation code follows, unless the surface
    // faces the space's own orientation FTypeOf.
    input.addText("NAME_" + t, t + GetTag2() + (Orientation == FTypeOf ? std::string() : o));
    input.addValue("GEOM_" + t, 0);
    const TXJCustomBuilding* building = FBuildingSpace ? FBuildingSpace->Building() : FBuilding;
    // A window's construction is the window code. Other surfaces use the building's construction
    // tag, or "CST" without building, then "-" and t. The orientation code is appended to both.
    const std::string construction = SurfaceType == estWindow
        ? std::string(SurfaceTypeCodes[estWindow])
        : (building ? building->TagConst() : std::string("CST")) + "-" + t;
    input.addText("CONS_" + t, construction + "-" + o);
    // Ratio scales both sides: ExecuteWallsAndWindows passes 1 for a wall and the square root of
    // the window ratio for a window. Height 3 and length 10 with ratio 0.5 give H 1.5 and W 5, a
    // quarter of the wall.
    input.addValue("H_" + t, GetWallHeight() * Ratio, 2);
    input.addValue("W_" + t, Ratio * GetWallLengthDir(Orientation), 2);
    input.addValue("A_" + t, OrientationAzimuth(Orientation));
    input.AddSection(t + "1");
}

void TXJDoe2ThermalSpace::ExecuteFloors()
{
    // Only a thermal space with a building space writes floors.
    if (!FBuildingSpace) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const TXJCustomBuildingGeometry* geometry = GeometryOf(FBuildingSpace->Building());
    // When the geometry imports materials, the floor and below-grade materials and constructions
    // are not written here.
    const bool importMaterials = geometry && geometry->ImportMaterials();
    const bool geometric = IsGeometric();
    const bool doe21 = XJBuildingCalculationType(FBuildingSpace->Building()) == ctDOE2;
    const TXJThermalSpaceType zone = TypeOfZone();
    // Zones on soil write their floor: materials, effective conductance and soil area, then either
    // a generated section or the drawn soil-floor surfaces.
    if (zone == tstWithFloor || zone == tstWithFloorRoof) {
        TXJFloor& floor = FBuildingSpace->Floor();
        floor.SetMaterialResistance(GetfloorMaterialRes());
        // A generated floor takes the thermal space's own orientation as its direction tag; a
        // drawn floor does not.
        if (!geometric) floor.SetTagDir(std::string(OrientationCodes[FTypeOf]));
        if (!importMaterials) {
            floor.ExecuteMat(false, false);
            floor.ExecuteConst();
        }
        const std::string t = floor.SurfaceTag2();
        input.addValue("UEFF_" + t, FloorConductance());
        input.addValue("AREA_" + t, GetSoilFloorArea());
        if (!geometric)
            floor.ExecuteSection(GetTag2());
        else
            ExecuteGeometricSurfaces(estSoilFloor, doe21, false);
    }
    // Below-grade zones do the same for their underground walls, using the underground area.
    if (zone == tstUnderGround || zone == tstSplitUnderGround) {
        TXJUnderGround& under = FBuildingSpace->UnderGround();
        if (!importMaterials) {
            under.ExecuteMat(false, false);
            under.ExecuteConst();
        }
        const std::string t = under.SurfaceTag2();
        input.addValue("UEFF_" + t, FloorConductance());
        input.addValue("AREA_" + t, GetUnderGroundArea());
        if (!geometric)
            under.ExecuteSection(GetTag2());
        else
            ExecuteGeometricSurfaces(estUgWall, doe21, false);
    }
}

void TXJDoe2ThermalSpace::ExecuteWallsAndWindows()
{
    // A thermal space with no wall height or no building space writes no wall.
    if (GetWallHeight() == 0 || !FBuildingSpace) return;
    // Drawn exterior walls are written with their windows, all surfaces, whatever the engine.
    if (IsGeometric()) {
        ExecuteGeometricSurfaces(estExtWall, false, true);
        return;
    }
    for (TXJOrientation o : {oNorth, oEast, oSouth, oWest}) {
        // Generated walls go by the four orientations. An orientation with no wall length writes
        // nothing, not even its window.
        if (GetWallLengthDir(o) <= 0) continue;
        ExecuteSurface(estExtWall, o, 1);
        // The window keeps the wall's proportions: x is the square root of the ratio, held to
        // 0..1, and scales both sides, so window area is ratio times wall area. A ratio of 0.25
        // gives x = 0.5. A negative ratio gives 0 and no window; 1.44 gives 1, a full wall.
        const double x = std::min(std::sqrt(std::max(0.0, FBuildingSpace->GetWindowToWallRatio(o))), 1.0);
        if (x > 0) ExecuteSurface(estWindow, o, x);
    }
}

void TXJDoe2ThermalSpace::ExecuteRoof()
{
    const TXJThermalSpaceType zone = TypeOfZone();
    // Only zones with a roof, with floor and roof, or split below grade write a roof.
    if (!FBuildingSpace || (zone != tstWithRoof && zone != tstWithFloorRoof && zone != tstSplitUnderGround)) return;
    const double side = GetRoofDim();
    // A roof side under 1 writes nothing: 0.8 gives no roof.
    if (side < 1) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    TXJRoof& roof = FBuildingSpace->Roof();
    const std::string t = roof.SurfaceTag2();
    // The roof is written as a square of side GetRoofDim, to three decimals.
    input.addValue("H_" + t, side, 3);
    input.addValue("W_" + t, side, 3);
    if (!IsGeometric()) {
        roof.ExecuteSection(GetTag2());
        return;
    }
    // Drawn roofs: DOE-2.1E writes the first roof surface without its windows, DOE-2.2 every roof
    // surface with its windows.
    const bool doe21 = XJBuildingCalculationType(FBuildingSpace->Building()) == ctDOE2;
    ExecuteGeometricSurfaces(estRoof, doe21, !doe21);
}

void TXJDoe2ThermalSpace::ExecuteLoad()
{
    // This order is the order of the LOADS text. The zone section LOAD.Z<type> comes after the
    // base and the floor polygon, and before interior surfaces, floors, walls with windows and
    // roof. The type is the building space's; without building space it is 0.
    TXJCustomThermalSpace::ExecuteLoad();
    ExecuteFloorPolygon();
    const int type = FBuildingSpace ? static_cast<int>(FBuildingSpace->TypeOf()) : 0;
    TXJCustomBuilding::InputFile().AddSection("LOAD.Z" + std::to_string(type));
    ExecuteInteriorSurfaces();
    ExecuteFloors();
    ExecuteWallsAndWindows();
    ExecuteRoof();
}

void TXJDoe2ThermalSpace::ExecuteSystem()
{
    // Both meters go in before the system section. A space served by a system then writes "Z" +
    // the system's section name, e.g. "Z99" for a central system shared under DoCommonSys.
    TXJCustomThermalSpace::ExecuteSystem();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addText("SRC_METER", GetSourceFuelMeter());
    input.addText("SRE_METER", GetSourceElecMeter());
    // A space that no system serves has no system section to write.
    if (const TXJHvacCustomSystem* sys = FBuildingSpace ? FBuildingSpace->HvacSystem() : nullptr)
        input.AddSection("Z" + sys->GetNameSection());
}

// ---------------------------------------------------------------------------------------------------------
// TXJDummyDoe2Space

TXJDummyDoe2Space::TXJDummyDoe2Space() {}

std::string TXJDummyDoe2Space::GetTag2() const
{
    // The system's reference number as text, empty without system. RefNo 4 gives the name "Zone
    // Air-MakeUp #4" and the loads tag CalculationTagSpace() + "-4-AM".
    const TXJHvacCustomSystem* sys = FBuildingSpace ? FBuildingSpace->HvacSystem() : nullptr;
    return sys ? std::to_string(sys->RefNo()) : std::string();
}

std::string TXJDummyDoe2Space::GetSuf() const { return "-AM"; }

std::string TXJDummyDoe2Space::GetName() const { return "Zone Air-MakeUp #" + GetTag2(); }

std::string TXJDummyDoe2Space::GetTagLoads() const { return CalculationTagSpace() + "-" + GetTag2() + GetSuf(); }

std::string TXJDummyDoe2Space::GetTagSystems() const { return CalculationTagZone() + "-" + GetTag2() + GetSuf(); }

// No drawn space, so ExecuteGeometricSurfaces returns at once for a pseudo zone.
TXJGeometricSpace* TXJDummyDoe2Space::GetGeometricSpace() const { return nullptr; }

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2HvacSystem

namespace {

// By TXJHvacSystemType.
constexpr std::array<std::string_view, 15> DOE2SystemTypeNames = {"SysAM", "FPFC",  "PTAC",  "HP",   "PSZ",
                                                                  "SZRH",  "PVAVS", "PVAVS", "RHFS", "VAVS",
                                                                  "DDS",   "DDS",   "FPFC",  "PTAC", "NONE"};
// By TXJZoneThermostatType.
constexpr std::array<std::string_view, 3> DOE2ThermostatTypeNames = {"x", "PROPORTIONAL", "REVERSE-ACTION"};

std::string SystemTypeName(TXJHvacSystemType Type)
{
    const auto i = static_cast<std::size_t>(Type);
    // Index 6 gives "PVAVS". An index of 15 or more gives "NONE", the same text as the last entry.
    return i < DOE2SystemTypeNames.size() ? std::string(DOE2SystemTypeNames[i]) : std::string("NONE");
}

}   // namespace

TXJDoe2HvacSystem::TXJDoe2HvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys, TXJHvacSystemType SType)
    : TXJHvacCustomSystem(cBuilding, TypeOfSys, SType)
{}

// An air make-up system is written as its subtype, any other system as its own type.
std::string TXJDoe2HvacSystem::GetDoe2Type() const { return SystemTypeName(IsSysAm() ? SubType() : TypeOf()); }

void TXJDoe2HvacSystem::Vlist(TXJvarList& sl)
{
    TXJHvacCustomSystem::Vlist(sl);
    // The DOE-2 type is added after the base's variables.
    sl.addFmt("Doe2Type", GetDoe2Type());
}

void TXJDoe2HvacSystem::ExecuteHeader()
{
    TXJHvacCustomSystem::ExecuteHeader();
    // The DOE-2 fields come after the base header.
    ExecuteDoe2HeaderFields();
}

void TXJDoe2HvacSystem::ExecuteDoe2HeaderFields()
{
    // These fields go to the template library, not to InputFile(); nothing is written when there
    // is no library.
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (!input) return;
    input->addText("TYPE_SYS", GetDoe2Type());
    input->addText("SUB_SYS", SystemTypeName(SubType()));
    // A thermostat type past the table writes "x", as the table's first entry does. Without
    // calculation the meter is "x" too.
    const auto thermostat = static_cast<std::size_t>(GetThermostatType());
    input->addText(
        "TYPE_THERMOSTAT",
        std::string(thermostat < DOE2ThermostatTypeNames.size() ? DOE2ThermostatTypeNames[thermostat] : "x"));
    const TXJCustomCalculation* calc = FBuilding ? FBuilding->Calculation() : nullptr;
    input->addText("CH_METER", calc ? calc->GetMeterKeyword(CommonSourceTypeOf()) : std::string("x"));
}

void TXJDoe2HvacSystem::AdjustComponents()
{
    TXJHvacCustomSystem::AdjustComponents();
    // The engine sizes the baseboards from each space's simulated heating peak.
    ThermalSpaces().SetBaseBoardHeating(-1);
}

void TXJDoe2HvacSystem::ExecuteSys3()
{
    TXJHvacCustomSystem::ExecuteSys3();
    // After the base system text, the building's heat-pump water loop writes its own, when the
    // building has one.
    if (TXJCustomWaterLoop* loop = FBuilding ? FBuilding->HpWaterLoop() : nullptr) loop->Execute();
}

void TXJDoe2HvacSystem::ExecuteMultiZone()
{
    TXJHvacCustomSystem::ExecuteMultiZone();
    // The fan curve goes to the template library after the base multi-zone text.
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get())
        input->AddCurve("FAN_EIR", VentilationSystem().FanCurveTag());
}

std::string TXJDoe2HvacSystem::GetNameSection() const
{
    const auto* calc = FBuilding ? dynamic_cast<const TXJDOE2Calculation*>(FBuilding->Calculation()) : nullptr;
    // A central system shares section "99" when the DOE-2 calculation writes a common system.
    // Every other case keeps the base name.
    if (calc && calc->DoCommonSys() && sysCentral()) return "99";
    return TXJHvacCustomSystem::GetNameSection();
}

bool TXJDoe2HvacSystem::GetGoAutoSize() const
{
    const TXJCustomRule* rule = FBuilding ? FBuilding->Rule() : nullptr;
    // pNCref and pNCpro always auto-size. pBEref does so unless the system has a pool or
    // refrigeration; pBEpro also not when HasSameSpaces. No rule, or any other mode, gives false.
    switch (rule ? rule->Mode() : pUndefined) {
    case pNCref:
    case pNCpro: return true;
    case pBEref: return !HasPool() && !HasRefrigeration();
    case pBEpro: return !HasSameSpaces() && !HasPool() && !HasRefrigeration();
    default: return false;
    }
}

TXJCustomBuildingSpace* TXJDoe2HvacSystem::NewAirMakeUpSpace()
{
    // Null without building, or when the building makes no space. The new space is a dummy with
    // schedule "AM" and one thermal zone of no orientation.
    if (!FBuilding) return nullptr;
    TXJCustomBuildingSpace* space = FBuilding->NewSpace(true);
    if (!space) return nullptr;
    space->SetName("Air Make-Up - " + GetTag());
    space->SetTypeOf(bstDummy);
    space->SetScheduleIdx("AM");
    TXJCustomThermalZone* zone = space->NewThermalZone(oUndefined);
    // The building's list owns the pseudo zone; the zone, the space and the system only refer to it.
    std::unique_ptr<TXJDummyDoe2Space> owned = XJCreate<TXJDummyDoe2Space>();
    // The raw pointer is taken before the unique_ptr moves into the building's list. The object
    // itself does not move, so the pointer stays valid after ownership changes.
    TXJDummyDoe2Space* pseudo = owned.get();
    // The pseudo zone knows its zone, space and building. The zone, the space and this system's
    // thermal spaces each add a reference to it.
    pseudo->SetThermalZone(zone);
    pseudo->SetBuildingSpace(space);
    pseudo->SetBuilding(FBuilding);
    if (zone) zone->ThermalSpaces().AddRef(pseudo);
    space->ThermalSpaces().AddRef(pseudo);
    FThermalSpaces->AddRef(pseudo);
    FBuilding->ThermalSpaces().Add(std::move(owned));
    pseudo->SetSpaces(FThermalSpaces.get());
    // The space is served by this system.
    space->SetHVAC(this);
    return space;
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2HvacCoolingSystem

TXJDoe2HvacCoolingSystem::TXJDoe2HvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomCoolingSystem(cHvacSystem)
{}

int TXJDoe2HvacCoolingSystem::GetTemperatureControl() const
{
    // Cooling supply-air control follows the ventilation's input air temperature mode: constant
    // gives 1, season 4, spaces 3. Other modes, or no system, give 0.
    if (!HvacSystem()) return 0;
    switch (HvacSystem()->VentilationSystem().InputAirTemperatureMode()) {
    case iatmConstant: return 1;
    case iatmSeason: return 4;
    case iatmSpaces: return 3;
    default: return 0;
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2HvacHeatingSystem

TXJDoe2HvacHeatingSystem::TXJDoe2HvacHeatingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomHeatingSystem(cHvacSystem)
{}

int TXJDoe2HvacHeatingSystem::GetTemperatureControl() const
{
    if (!HvacSystem()) return 0;
    const TXJHvacSystemType type = HvacSystem()->TypeOf();
    // sys6 to sys9, both ends included by enum order, always give 2. Other systems: constant or
    // season give 4, spaces 2, anything else 0.
    if (type >= sys6 && type <= sys9) return 2;
    switch (HvacSystem()->VentilationSystem().InputAirTemperatureMode()) {
    case iatmConstant:
    case iatmSeason: return 4;
    case iatmSpaces: return 2;
    default: return 0;
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2Extractor

namespace {

// The bit of PS-H, the plant equipment's loads.
constexpr int PSHBit = 27;

// A reader of key Key, read as soon as it exists.
template <class R>
R* CreateReader(std::unique_ptr<R>& Field, TXJCustomExtractor* Extractor, const char* Key)
{
    // Assigning replaces, and so destroys, any reader left in Field. The new reader reads its
    // report at once; Field keeps ownership, and the raw pointer lets Execute test it.
    Field = XJCreate<R>(Extractor, Key);
    Field->ReadReport();
    return Field.get();
}

}   // namespace

TXJDoe2Extractor::TXJDoe2Extractor(TXJCustomBuilding* cBuilding) : TXJCustomExtractor(cBuilding)
{
    // Made before the engines put their indexes in the factories: the index of its own engine.
    if (!FSimReport) {
        // Only ctDOE22 and ctDOE2 get an index. For any other type FSimReport stays null, so
        // Execute makes no reader and reports only bit 0.
        if (TypeOfCalc() == ctDOE22)
            FSimReport = XJCreate<TXJDoe22SimulationReport>(this);
        else if (TypeOfCalc() == ctDOE2)
            FSimReport = XJCreate<TXJDoe2SimulationReport>(this);
    }
}

// The base destructor cannot reach this class's readers.
TXJDoe2Extractor::~TXJDoe2Extractor() { TXJDoe2Extractor::FreeReports(); }

// True when the message reader exists and read its report.
bool TXJDoe2Extractor::MessOK() const { return FMess && FMess->Defined(); }

double TXJDoe2Extractor::FacteurUtilisation(TXJEnergyType Energie, TXJMonth Mois) const
{
    // A null PS-B, or a month past mTot, gives -1.
    if (!FPSB || Mois > mTot) return -1;
    if (Mois != mTot) {
        // A month's factor is consumption over peak demand times the month's hours. 31 days give
        // 744 hours, so 37200 over 100 x 744 gives 0.5. No positive demand gives -1.
        const double hours = 24.0 * DaysOfMonth[Mois];
        const double demand = FPSB->GetPeakDemand(Energie, Mois) * hours;
        return demand > 0 ? FPSB->GetEnergyConsumption(Energie, Mois) / demand : -1;
    }
    // For mTot, the twelve monthly results are summed and divided by 12; a sum of zero or less
    // gives -1.
    double sum = 0;
    for (int m = mJan; m <= mDec; ++m) sum += FacteurUtilisation(Energie, static_cast<TXJMonth>(m));
    return sum > 0 ? sum / 12 : -1;
}

void TXJDoe2Extractor::Execute()
{
    // Readers, end cuts and missing entries of an earlier extraction are cleared before the base
    // runs, so MissingReports speaks only of this one.
    FreeReports();
    FCutByEnd = 0;
    FMissingEntries.clear();
    TXJCustomExtractor::Execute();
    // Readers are made only when the listing index is defined. An unknown mode is logged, makes no
    // reader and does not set FDefined here.
    if (FSimReport && FSimReport->Defined()) {
        if (Fmode < 0 || Fmode >= static_cast<std::int32_t>(DOE2ExtractionModes.size()))
            plat::DebugOutput("Mode d'extraction inconnu : " + std::to_string(Fmode));
        else {
            const auto& wanted = DOE2ExtractionModes[static_cast<std::size_t>(Fmode)];
            // Bits 2 to DOE2ReportBits - 1 follow the row of the mode: each bit marked 1 makes its
            // reader. Each bit then goes to AddErr with whether its reader exists and read.
            for (int bit = 2; bit < DOE2ReportBits; ++bit) {
                if (wanted[static_cast<std::size_t>(bit)] != 1) continue;
                const TXJCustomReport* r = nullptr;
                switch (bit) {
                case 2: r = CreateReader(FPSB, this, "PS-B"); break;
                case 3: r = CreateReader(FPSE, this, "PS-E"); break;
                case 4: r = CreateReader(FBEPS, this, "BEPS"); break;
                case 5: r = CreateReader(FBEPU, this, "BEPU"); break;
                case 6: r = CreateReader(FLVB, this, "LV-B"); break;
                case 7: r = CreateReader(FLSB, this, "LS-B"); break;
                case 8: r = CreateReader(FLSA, this, "LS-A"); break;
                case 9: r = CreateReader(FInfo, this, ""); break;   // the whole listing
                case 10: r = CreateReader(FMess, this, ""); break;   // the message lists
                case 11: r = CreateReader(FSSF, this, "SS-F"); break;
                case 12: r = CreateReader(FPSD, this, "PS-D"); break;
                case 13: r = CreateReader(FSVA, this, "SV-A"); break;
                case 14: r = CreateReader(FPVA, this, "PV-A"); break;
                case 15: r = CreateReader(FSSP, this, "SS-P"); break;
                case 16: r = CreateReader(FSSD, this, "SS-D"); break;
                case 17: r = CreateReader(FESE, this, "ES-E"); break;
                case 18: r = CreateReader(FESD, this, "ES-D"); break;
                case 19: r = CreateReader(FHR, this, "HR"); break;   // its sections' pages
                case 20: r = CreateReader(FLVD, this, "LV-D"); break;
                case 21: r = CreateReader(FSSB, this, "SS-B"); break;
                case 22: r = CreateReader(FPSF, this, "PS-F"); break;
                case 23: r = CreateReader(FSSA, this, "SS-A"); break;
                case 24: r = CreateReader(FLSC, this, "LS-C"); break;
                case 25: r = CreateReader(FREFG, this, "REFG"); break;
                case 26: r = CreateReader(FSSH, this, "SS-H"); break;
                case 27: r = CreateReader(FPSH, this, "PS-H"); break;
                default: break;
                }
                // The PS-H of a DOE-2.1E listing is not needed: that layout gives nothing to read.
                AddErr(bit, r && (r->Defined() || (bit == PSHBit && TypeOfCalc() == ctDOE2)));
            }
            // Set once every wanted reader has been made, whatever their errors; bit 0 then goes
            // to AddErr with it.
            FDefined = true;
        }
    }
    AddErr(0, FDefined);
}

namespace {

// The report of each bit of the error code, as the listing titles it.
constexpr std::array<std::string_view, DOE2ReportBits> DOE2ReportKeys{
    "",         "",     "PS-B", "PS-E", "BEPS", "BEPU", "LV-B", "LS-B", "LS-A", "en-tête",
    "messages", "SS-F", "PS-D", "SV-A", "PV-A", "SS-P", "SS-D", "ES-E", "ES-D", "HR",
    "LV-D",     "SS-B", "PS-F", "SS-A", "LS-C", "REFG", "SS-H", "PS-H"};

// "rapport A interrompu", "rapports A, B interrompus".
std::string ReportsPart(const std::vector<std::string>& Names, const std::string& What)
{
    // {"PS-B"} with "absent" gives "rapport PS-B absent"; {"PS-B", "BEPS"} gives "rapports PS-B,
    // BEPS absents".
    std::string text = Names.size() > 1 ? "rapports " : "rapport ";
    for (std::size_t i = 0; i < Names.size(); ++i) text += (i > 0 ? ", " : "") + Names[i];
    return text + " " + What + (Names.size() > 1 ? "s" : "");
}

}   // namespace

const TXJCustomReport* TXJDoe2Extractor::ReaderOfBit(int Bit) const
{
    // The reader field of each bit, as Execute makes them. Bits 0, 1 and any bit past 27 give
    // null, as does a reader this extraction's mode did not make.
    switch (Bit) {
    case 2: return FPSB.get();
    case 3: return FPSE.get();
    case 4: return FBEPS.get();
    case 5: return FBEPU.get();
    case 6: return FLVB.get();
    case 7: return FLSB.get();
    case 8: return FLSA.get();
    case 9: return FInfo.get();
    case 10: return FMess.get();
    case 11: return FSSF.get();
    case 12: return FPSD.get();
    case 13: return FSVA.get();
    case 14: return FPVA.get();
    case 15: return FSSP.get();
    case 16: return FSSD.get();
    case 17: return FESE.get();
    case 18: return FESD.get();
    case 19: return FHR.get();
    case 20: return FLVD.get();
    case 21: return FSSB.get();
    case 22: return FPSF.get();
    case 23: return FSSA.get();
    case 24: return FLSC.get();
    case 25: return FREFG.get();
    case 26: return FSSH.get();
    case 27: return FPSH.get();
    default: return nullptr;
    }
}

namespace {

// The error bit of a report key; -1 for a key no reader reads.
int BitOfKey(std::string_view Key)
{
    // An empty key finds index 0, which has no reader, so every caller ignores it.
    const auto* k = std::find(DOE2ReportKeys.begin(), DOE2ReportKeys.end(), Key);
    return k == DOE2ReportKeys.end() ? -1 : static_cast<int>(k - DOE2ReportKeys.begin());
}

}   // namespace

void TXJDoe2Extractor::NeedReports(std::initializer_list<std::string_view> Keys)
{
    // A key counts only when its reader was made. Its bit is marked when the listing index lists
    // no line for it.
    for (std::string_view key : Keys) {
        const int bit = BitOfKey(key);
        if (ReaderOfBit(bit) && FSimReport && FSimReport->GetListeSL(std::string(key))->Count() == 0)
            AddErr(bit, false);
    }
}

void TXJDoe2Extractor::NeedEntries(std::string_view Key, const std::vector<std::string>& Names)
{
    const int bit = BitOfKey(Key);
    const auto* report = dynamic_cast<const TXJDoe2WholeReport*>(ReaderOfBit(bit));
    // Only whole-report readers hold entries, and an empty name list asks for nothing.
    if (!report || Names.empty()) return;
    // A report the listing lacks altogether is named absent, as a whole.
    if (!FSimReport || FSimReport->GetListeSL(std::string(Key))->Count() == 0) {
        AddErr(bit, false);
        return;
    }
    // Each name the report lacks is recorded as absent, not as unprinted.
    for (const std::string& name : Names)
        if (!report->HoldsEntry(name)) AddMissingEntry(bit, name, false);
}

void TXJDoe2Extractor::NeedPrintedFigures(std::string_view Key, const std::vector<std::string>& Names)
{
    const int bit = BitOfKey(Key);
    if (!ReaderOfBit(bit)) return;
    // Every name is recorded as unprinted, with no test here; only a key whose reader exists
    // counts.
    for (const std::string& name : Names) AddMissingEntry(bit, name, true);
}

void TXJDoe2Extractor::AddMissingEntry(int Bit, const std::string& Name, bool Unprinted)
{
    // The same bit, name and kind are recorded once, but one name may be both absent and
    // unprinted. The bit is marked on every call.
    const bool named = std::any_of(FMissingEntries.begin(), FMissingEntries.end(), [&](const TMissingEntry& m) {
        return m.Bit == Bit && m.Name == Name && m.Unprinted == Unprinted;
    });
    if (!named) FMissingEntries.push_back({Bit, Name, Unprinted});
    AddErr(Bit, false);
}

void TXJDoe2Extractor::ListingEndsInsideALine()
{
    // The report listed last in the index is the one the listing's end cut; it is marked only when
    // it has a reader.
    const TXJCustomSimulationReport* index = FSimReport.get();
    if (!index || index->ReportsList.Count() == 0) return;
    const int bit = BitOfKey(index->ReportsList.Names(index->ReportsList.Count() - 1));
    if (!ReaderOfBit(bit)) return;
    // A bit mask of cut reports. Bits reach at most 27, so 1u << bit fits in 32 bits.
    FCutByEnd |= 1u << bit;
    AddErr(bit, false);
}

std::string TXJDoe2Extractor::MissingReports() const
{
    // Bit 0 or 1 means the listing itself failed, and no report is named.
    if ((FErrCode & 3u) != 0) return "Listage de simulation absent ou illisible";
    std::vector<std::string> cut, unread, absent, unnamed, engineMeters, lacking;
    for (int bit = 2; bit < DOE2ReportBits; ++bit) {
        // Each marked report falls into one class, tested in this order: no project meter, cut,
        // entries missing, present but unread, absent.
        if ((FErrCode & (1u << bit)) == 0) continue;
        const std::string key(DOE2ReportKeys[static_cast<std::size_t>(bit)]);
        const auto* whole = dynamic_cast<const TXJDoe2WholeReport*>(ReaderOfBit(bit));
        // A whole report without the project's meters; its engine meters are gathered, each once,
        // for the closing part.
        if (whole && whole->NoProjectMeter()) {
            unnamed.push_back(key);
            for (const std::string& m : whole->EngineMeters())
                if (std::find(engineMeters.begin(), engineMeters.end(), m) == engineMeters.end())
                    engineMeters.push_back(m);
        } else if ((whole && whole->Cut()) || (FCutByEnd & (1u << bit)) != 0)
            cut.push_back(key);
        else if (std::any_of(FMissingEntries.begin(), FMissingEntries.end(),
                             [bit](const TMissingEntry& m) { return m.Bit == bit; })) {
            // A report whose entries the run needs one by one, without some of them or their figures.
            for (const bool unprinted : {false, true}) {
                // One part per kind, e.g. "rapport SS-D absent pour a, b" and then "rapport SS-D
                // illisible pour c".
                std::string part = "rapport " + key + (unprinted ? " illisible pour " : " absent pour ");
                const char* sep = "";
                for (const TMissingEntry& m : FMissingEntries)
                    if (m.Bit == bit && m.Unprinted == unprinted) part += std::exchange(sep, ", ") + m.Name;
                if (*sep) lacking.push_back(std::move(part));
            }
        } else if (FSimReport && bit != 9 && bit != 10 && FSimReport->GetListeSL(key)->Count() > 0)
            unread.push_back(key);
        else
            absent.push_back(key);
    }
    std::vector<std::string> parts;
    if (!cut.empty()) parts.push_back(ReportsPart(cut, "interrompu"));
    if (!unread.empty()) parts.push_back(ReportsPart(unread, "illisible"));
    if (!absent.empty()) parts.push_back(ReportsPart(absent, "absent"));
    parts.insert(parts.end(), lacking.begin(), lacking.end());
    // A whole listing of a building the project did not write: its meters bear the engine's names.
    std::string meters;
    if (!unnamed.empty()) {
        meters = "aucun compteur aux noms du projet dans ";
        meters += unnamed.size() > 1 ? "les rapports " : "le rapport ";
        for (std::size_t i = 0; i < unnamed.size(); ++i) meters += (i > 0 ? ", " : "") + unnamed[i];
        if (!engineMeters.empty()) {
            meters += " (compteurs du listage : ";
            for (std::size_t i = 0; i < engineMeters.size(); ++i) meters += (i > 0 ? ", " : "") + engineMeters[i];
            meters += ")";
        }
    }
    // No error gives an empty text, and meters alone give "inexploitable". Otherwise, with SS-F
    // cut and PS-B absent: "Listage de simulation incomplet : rapport SS-F interrompu ; rapport
    // PS-B absent".
    if (parts.empty()) return meters.empty() ? std::string() : "Listage de simulation inexploitable : " + meters;
    std::string text = "Listage de simulation incomplet : ";
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i > 0 ? " ; " : "") + parts[i];
    if (!meters.empty()) text += " ; " + meters;
    return text;
}

void TXJDoe2Extractor::FreeReports()
{
    // Resets each of the 26 reader fields Execute can make; FSimReport, the index, is kept.
    FInfo.reset();
    FMess.reset();
    FLSA.reset();
    FLSB.reset();
    FLSC.reset();
    FLVB.reset();
    FLVD.reset();
    FPSB.reset();
    FPSD.reset();
    FPSE.reset();
    FPSF.reset();
    FPSH.reset();
    FSVA.reset();
    FPVA.reset();
    FSSA.reset();
    FSSB.reset();
    FSSD.reset();
    FSSF.reset();
    FSSH.reset();
    FSSP.reset();
    FESD.reset();
    FESE.reset();
    FHR.reset();
    FBEPS.reset();
    FBEPU.reset();
    FREFG.reset();
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2SimulatedHvacSystem

TXJDoe2SimulatedHvacSystem::TXJDoe2SimulatedHvacSystem(TXJSimulatedHvacSystems* cSystems, TXJCustomBuilding* cBuilding)
    : TXJSimulatedHvacSystem(cSystems, cBuilding), FDoe2Building(dynamic_cast<TXJDoe2Building*>(cBuilding))
{}

// Ex2, the systems listing. A building that is not a TXJDoe2Building leaves FDoe2Building null,
// and every query below then answers 0 or an empty text.
TXJDoe2Extractor* TXJDoe2SimulatedHvacSystem::Extractor() const
{
    return FDoe2Building ? FDoe2Building->Ex2() : nullptr;
}

double TXJDoe2SimulatedHvacSystem::DesignValue(int Column) const
{
    // One SV-A column, read by system tag. The getters below ask for columns 0 area served, 1
    // people, 2 outside air ratio, 5 ventilation flow, 6 return flow, 8 exhaust and 9 fan.
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->SVA() ? ex->SVA()->GetSystemValue(GetTag(), Column) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetSystemLoad(int Index, int Month) const
{
    const TXJDoe2Extractor* ex = Extractor();
    // The SS-B load, with its sign dropped.
    return ex && ex->SSB() ? std::fabs(ex->SSB()->GetSystemLoad(GetTag(), Index, Month)) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetSystemUtility(int Index, int Month) const
{
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->SSH() ? ex->SSH()->GetSystemValue(GetTag(), Index, Month) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetDeservedArea() const { return DesignValue(0); }

double TXJDoe2SimulatedHvacSystem::GetRefgDefrostEnergy(int Month) const
{
    const TXJDoe2Extractor* ex = Extractor();
    // REFG by month: column 0 is defrost, column 1 total.
    return ex && ex->REFG() ? ex->REFG()->GetSystemValue(GetTag(), Month, 0) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetRefgTotalEnergy(int Month) const
{
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->REFG() ? ex->REFG()->GetSystemValue(GetTag(), Month, 1) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetExhaustAirFlow() const { return DesignValue(8); }

double TXJDoe2SimulatedHvacSystem::GetFanValue() const { return DesignValue(9); }

double TXJDoe2SimulatedHvacSystem::GetMaxPeople() const { return DesignValue(1); }

double TXJDoe2SimulatedHvacSystem::GetOutsideAirRatio() const { return DesignValue(2); }

std::string TXJDoe2SimulatedHvacSystem::GetTypeOf() const
{
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->SVA() ? ex->SVA()->GetSystemType(GetTag()) : std::string();
}

double TXJDoe2SimulatedHvacSystem::GetUnitLoad(TXJEnergyTransfertMode Mode) const
{
    const TXJDoe2Extractor* ex = Extractor();
    // No linked system, extractor or SS-P gives 0.
    if (!FHvacSystem || !ex || !ex->SSP()) return 0;
    double sum = 0;
    const TXJThermalSpaces& spaces = FHvacSystem->ThermalSpaces();
    // The SS-P unit loads of the system's thermal spaces, each read by its systems tag, are added:
    // 3.2 and 1.8 give 5.0.
    for (int i = 0; i < spaces.Count(); ++i) sum += ex->SSP()->GetModeUnitLoad(spaces.Items(i)->GetTagSystems(), Mode);
    return sum;
}

double TXJDoe2SimulatedHvacSystem::GetHCcapacity(TXJEnergyTransfertMode Mode) const
{
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->SVA() ? ex->SVA()->GetZoneCapacity(GetTag(), Mode) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetDesignHCcapacity(TXJEnergyTransfertMode Mode) const
{
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->SVA() ? ex->SVA()->GetSystemCapacity(GetTag(), Mode) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetVentilationFlow() const { return DesignValue(5); }

double TXJDoe2SimulatedHvacSystem::GetVentilationReturnFlow() const { return DesignValue(6); }

// ---------------------------------------------------------------------------------------------------------
// TXJDOE2Calculation

TXJDOE2Calculation::TXJDOE2Calculation()
{
    FInputFileExt = ".inp";
    FIntermFileExt = ".bdl";
    FOutputFileExt = ".sim";
    FTagSpace = FTagZone;
}

void TXJDOE2Calculation::SetFileNameKind(TXJDoeFileNameType Value)
{
    FFileNameKind = Value;
    // Code names also make the project erase its files.
    if (Value == dfnCode && Project()) Project()->SetEraseFiles(true);
}

void TXJDOE2Calculation::LoadVar(plat::TStringList& sl)
{
    TXJCustomCalculation::LoadVar(sl);
    const std::string tag = GetTag();
    // Each option is a pick-list index under the calculation's tag, 0 when absent. FDOE 1 chooses
    // code names, REPSI 1 metric outputs, CSYS 1 a common system.
    SetFileNameKind(PickListValueIndex(sl, tag + ".FDOE", 0) == 1 ? dfnCode : dfnKAL);
    FEconomicsMode = PickListValueIndex(sl, tag + ".ECON", 0);
    FHrReportsMode = PickListValueIndex(sl, tag + ".HRON", 0);
    FMetricOutputs = PickListValueIndex(sl, tag + ".REPSI", 0) == 1;
    FDoCommonSys = PickListValueIndex(sl, tag + ".CSYS", 0) == 1;
}

void TXJDOE2Calculation::LoadRunOptions()
{
    TXJCustomCalculation::LoadRunOptions();
    // Defaults come first, then each marker file found switches one setting on. A marker file
    // removed since the last call thus puts its setting back to the default.
    SetFileNameKind(dfnKAL);
    FMetricOutputs = false;
    FEconomicsMode = 2;
    FIdSurfaceMode = 2;
    FHrReportsMode = 2;
    // Marker files beside the data switch the settings on.
    const std::string m = GetModifFileName();
    if (plat::FileExists(m + "CODE")) SetFileNameKind(dfnCode);
    if (plat::FileExists(m + "ECON")) FEconomicsMode = 1;
    if (plat::FileExists(m + "IDSON")) FIdSurfaceMode = 1;
    if (plat::FileExists(m + "HRREP")) FHrReportsMode = 1;
    if (plat::FileExists(m + "METRIC")) FMetricOutputs = true;
}

std::string TXJDOE2Calculation::GetFileName() const
{
    const std::string inherited = TXJCustomCalculation::GetFileName();
    // A name from the base wins over both kinds.
    if (!inherited.empty()) return inherited;
    if (FFileNameKind == dfnKAL) return "Moteur";
    // Drawn once: every run file of the calculation carries the same code.
    if (FCodeName.empty()) FCodeName = NewUniqueCode(nullptr);
    return FCodeName;
}

std::string TXJDOE2Calculation::GetModifyFileName(int autoSizeMode, const std::string& suffix) const
{
    // A code name ends with one letter: -1 gives 'M', 0 'A', 1 'B', 3 'D'. Otherwise a mode of 0
    // or more gives "AutoSize" + suffix + mode, so 2 with "X" gives "AutoSizeX2"; a negative mode
    // gives "Moteur" + suffix.
    if (FFileNameKind == dfnCode)
        return GetFileName() + std::string(1, autoSizeMode == -1 ? 'M' : static_cast<char>('A' + autoSizeMode));
    if (autoSizeMode >= 0) return "AutoSize" + suffix + std::to_string(autoSizeMode);
    return "Moteur" + suffix;
}

namespace {

// Header commands of the input: a flagged command keeps only its last block in LOADS, "INPUT LOADS" its first.
constexpr std::array<std::string_view, 5> DOE2HeaderCommands = {"TITLE", "SAVE-FILES ON", "INPUT LOADS", "ABORT ERRORS",
                                                                "DIAGNOSTIC CAUTIONS"};
// Paired by index with DOE2HeaderCommands.
constexpr std::array<bool, 5> DOE2HeaderInLoads = {true, true, false, true, true};
// In TXJDoe2SectionType order: BuildInput indexes it from dstLOADS to dstECONOMICS.
constexpr std::array<std::string_view, 4> DOE2SectionNames = {"LOADS", "SYSTEMS", "PLANT", "ECONOMICS"};

// The same folder on disk (or the same text): the engine's own folder is never cleaned as a results folder.
bool SameFolder(const std::string& a, const std::string& b)
{
    if (a == b) return true;
    // Two texts that differ, such as a folder with and without its trailing delimiter, are
    // compared on disk.
    return plat::SameFile(plat::ExcludeTrailingPathDelimiter(a), plat::ExcludeTrailingPathDelimiter(b));
}

void DeleteIfExists(const std::string& FileName)
{
    if (plat::FileExists(FileName)) plat::DeleteFile(FileName);
}

// The block's command, name and section from its entry in the block list ("name=command.SECTION", or the
// command line itself for a command without name).
struct TBdlEntry {
    std::string Name;
    std::string Command;
    std::string Section;
};

TBdlEntry SplitBdlEntry(const std::string& Entry)
{
    // "Z1=SPACE.LOADS" gives name Z1, command SPACE and section LOADS. "END.LOADS" gives command
    // END in LOADS, and "INPUT LOADS" gives that command alone. A suffix that is no section, as in
    // "X=A.B", stays in the command.
    TBdlEntry e;
    std::string rest = Entry;
    const std::size_t eq = rest.find('=');
    if (eq != std::string::npos) {
        e.Name = plat::Trim(std::string_view(rest).substr(0, eq));
        rest = plat::Trim(std::string_view(rest).substr(eq + 1));
    }
    // The section is the suffix the block list added: the text after the last ".", when it is a section.
    const std::size_t dot = rest.rfind('.');
    if (dot != std::string::npos) {
        const std::string section = rest.substr(dot + 1);
        if (std::find(DOE2SectionNames.begin(), DOE2SectionNames.end(), section) != DOE2SectionNames.end()) {
            e.Section = section;
            rest = plat::Trim(std::string_view(rest).substr(0, dot));
        }
    }
    e.Command = rest;
    return e;
}

// The command is Command itself or begins with it followed by a blank (a command line with its values).
bool IsCommand(const std::string& Text, std::string_view Command)
{
    if (!plat::StartsStr(Command, Text)) return false;
    // "SAVE-FILES ON" matches "SAVE-FILES ON" and "SAVE-FILES ON x" but not "SAVE-FILES ONX";
    // "REPORT-BLOCK" does not match "REPORT-BLOCKS".
    return Text.size() == Command.size() || Text[Command.size()] == ' ' || Text[Command.size()] == '\t';
}

// The blocks of a command, in file order; of one section unless Section is empty.
std::vector<int> BlocksOf(const TXJDoe2ExpandFile& File, std::string_view Command, const std::string& Section)
{
    std::vector<int> blocks;
    for (int i = 0; i < File.NbBlocks(); ++i) {
        const TBdlEntry e = SplitBdlEntry(File.slList.Get(i));
        if (IsCommand(e.Command, Command) && (Section.empty() || e.Section == Section)) blocks.push_back(i);
    }
    return blocks;
}

// The block of that name and command in the section; -1 when none.
int NamedBlock(const TXJDoe2ExpandFile& File, const std::string& Name, std::string_view Command,
               const std::string& Section)
{
    for (int i = 0; i < File.NbBlocks(); ++i) {
        const TBdlEntry e = SplitBdlEntry(File.slList.Get(i));
        // Name and section must match exactly. An empty Section matches only blocks read before
        // any section command.
        if (e.Name == Name && IsCommand(e.Command, Command) && e.Section == Section) return i;
    }
    return -1;
}

// "doebdl.exe" as installed, whatever its letter case; the plain name when none is there, so that the start
// fails with the system's file-not-found code.
std::string InstalledProgram(const std::string& Folder, const std::string& Name)
{
    const std::string found = plat::FindFileNoCase(Folder, Name);
    return found.empty() ? Name : plat::ExtractFileName(found);
}

// The date of the substitute year with the month and day of Date; a 29 February becomes 1 March.
double DateInYear(int Year, double Date)
{
    int y = 0, m = 0, d = 0;
    plat::DecodeDate(Date, y, m, d);
    if (m == 2 && d == 29 && !plat::IsLeapYear(Year)) return plat::EncodeDate(Year, 3, 1);
    return plat::EncodeDate(Year, m, d);
}

}   // namespace

void TXJDOE2Calculation::CopyFiles()
{
    TXJProject* p = Project();
    // Nothing is copied without project or simulation, when the project runs in one path, or when
    // a folder is missing or both folders are the same.
    if (!p || p->NoSimulation() || p->SamePath()) return;
    const std::string exe = GetPathExecute();
    const std::string res = GetPathResults();
    if (exe.empty() || res.empty() || SameFolder(exe, res)) return;
    std::vector<std::string> names;
    // nb, np and nt are last indexes, not counts, so each loop runs to them inclusive. Program
    // names get ".exe".
    for (int i = 0; i <= rDOE2FIC.nb; ++i) names.emplace_back(rDOE2FIC.B[static_cast<std::size_t>(i)]);
    for (int i = 0; i <= rDOE2FIC.np; ++i)
        names.push_back(std::string(rDOE2FIC.P[static_cast<std::size_t>(i)]) + ".exe");
    // Copied under the names the run looks for (exec bits kept); made again at every run, not synced.
    for (const std::string& name : names) {
        // Each file is found in the engine folder whatever its letter case and copied under the
        // listed name. A file not found is skipped.
        const std::string source = plat::FindFileNoCase(exe, name);
        if (!source.empty()) plat::CopyFileNoSync(source, res + name);
    }
}

void TXJDOE2Calculation::DeleteSimFiles(bool Flag)
{
    TXJCustomCalculation::DeleteSimFiles(Flag);
    const std::string res = GetPathResults();
    // Without a results folder the names would be those of the process's own folder.
    if (res.empty()) return;
    // The engine folder itself only loses the T files and the weather file. Program copies and
    // data files are deleted only from a separate results folder, and program copies only when the
    // project does not run in one path.
    const bool engineFolder = SameFolder(res, GetPathExecute());
    for (int i = 0; i <= rDOE2FIC.nt; ++i) DeleteIfExists(res + std::string(rDOE2FIC.T[static_cast<std::size_t>(i)]));
    TXJProject* p = Project();
    if (!(p && p->SamePath()) && !engineFolder) {
        for (int i = 0; i <= rDOE2FIC.nb; ++i)
            DeleteIfExists(res + std::string(rDOE2FIC.B[static_cast<std::size_t>(i)]));
        for (int i = 0; i <= rDOE2FIC.np; ++i)
            DeleteIfExists(res + std::string(rDOE2FIC.P[static_cast<std::size_t>(i)]) + ".exe");
    }
    // Data files go when Flag asks for it or the project erases data files.
    if ((Flag || (p && p->EraseDataFiles())) && !engineFolder) {
        // Plain files directly in the results folder: no sub-folder, and a link is left as it is.
        for (const std::string& name : plat::FindFiles(res, rDOE2FIC.D, plat::fkFiles)) {
            std::error_code ec;
            // symlink_status does not follow links, so only plain files pass. A missing file or an
            // error gives no deletion.
            if (std::filesystem::is_regular_file(std::filesystem::symlink_status(res + name, ec)))
                plat::DeleteFile(res + name);
        }
    }
    // The weather file named after GetFileName is deleted in every case, the engine folder
    // included.
    DeleteIfExists(res + GetFileName() + std::string(rDOE2FIC.W));
}

void TXJDOE2Calculation::InitRunPeriod()
{
    TXJCustomCalculation::InitRunPeriod();
    TXJProject* p = Project();
    // Only billing-date runs are moved, and only when date 0 or date 1 falls in a leap year. When
    // both do, date 1's year is used.
    if (!p || !p->BillingDates().GetEnabled()) return;
    int leapYear = 0;
    for (int i : {0, 1})
        if (const int y = plat::YearOf(GetRunPeriodDate(i)); plat::IsLeapYear(y)) leapYear = y;
    if (leapYear == 0) return;
    const double F = plat::EncodeDate(leapYear, 2, 29);
    // F is 29 February and D 30 December of the leap year. Dates from F to D move one day later;
    // dates after D move into the substitute year Y.
    const double D = plat::EncodeDate(leapYear, 12, 30);
    // Non-leap years whose 1 January falls on the weekday of the leap year's 31 December (1 = Sunday).
    static constexpr int Substitutes[] = {2006, 2007, 2002, 2003, 2009, 1999, 2005};
    const int Y = Substitutes[plat::DayOfWeek(plat::EncodeDate(leapYear, 12, 31)) - 1];
    const double J = plat::EncodeDate(Y, 1, 1);
    // Shift takes the next day and puts it in Y: 31 December of the leap year becomes 1 January of
    // Y.
    const auto Shift = [Y](double x) { return DateInYear(Y, x + 1); };
    // Dates 0 and 3 are the start and end; date 1 ends the first part and date 2 starts the
    // second.
    const double S = GetRunPeriodDate(0);
    const double E = GetRunPeriodDate(3);
    const bool split = GetHaveSplitYear();
    // Start before F: an end from F to D moves one day, and date 1 follows it unless the year is
    // split. An end past D cuts the run at 31 December, goes on from 1 January of Y and ends at
    // Shift(E). A whole leap year thus gives 1 January to 31 December, then 1 January of Y to 1
    // January of Y.
    if (S < F) {
        if (E >= F && E <= D) {
            SetRunPeriodDate(3, E + 1);
            if (!split) SetRunPeriodDate(1, E + 1);
        } else if (E > D) {
            SetRunPeriodDate(1, D + 1);
            SetRunPeriodDate(2, J);
            SetRunPeriodDate(3, Shift(E));
        }
    } else if (S <= D) {
        SetRunPeriodDate(0, S + 1);
        if (E > D) {
            SetRunPeriodDate(1, D + 1);
            SetRunPeriodDate(2, J);
            SetRunPeriodDate(3, Shift(E));
        } else {
            SetRunPeriodDate(3, E + 1);
            SetRunPeriodDate(1, GetRunPeriodDate(3));
            SetRunPeriodDate(2, GetRunPeriodDate(0));
        }
    } else {
        SetRunPeriodDate(0, Shift(S));
        SetRunPeriodDate(3, Shift(E));
        SetRunPeriodDate(1, GetRunPeriodDate(3));
        SetRunPeriodDate(2, GetRunPeriodDate(0));
    }
}

void TXJDOE2Calculation::BuildInput()
{
    TXJCustomCalculation::BuildInput();
    TXJProject* p = Project();
    // Not for DOE-2.2, not when the project's input mode is 2, and not without a template library.
    if (GetIsDoe22() || (p && p->InputFileMode() == 2)) return;
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (!input) return;
    // The template's text becomes a block file for this building. The edits below work on its
    // blocks, and the result replaces the template's text at the end.
    auto file = XJCreate<TXJDoe2ExpandFile>(this, input->ListInput);
    file->SetBuilding(Building());

    // The header commands written twice: the first of a flagged command in LOADS goes, the second
    // "INPUT LOADS" goes.
    for (std::size_t c = 0; c < DOE2HeaderCommands.size(); ++c) {
        if (DOE2HeaderInLoads[c]) {
            const std::vector<int> blocks = BlocksOf(*file, DOE2HeaderCommands[c], "LOADS");
            if (!blocks.empty()) file->DeleteBlock(blocks.front());
        } else {
            const std::vector<int> blocks = BlocksOf(*file, DOE2HeaderCommands[c], std::string());
            if (blocks.size() >= 2) file->DeleteBlock(blocks[1]);
        }
    }

    // Report blocks become the building's hourly report definitions.
    plat::TStringList definitions;
    for (int b : BlocksOf(*file, "REPORT-BLOCK", std::string())) {
        // The first letter of the block's section names the definition. A block in PLANT gives "P"
        // and makes the building need a plant; a block without section gives an empty letter.
        const std::string section = SplitBdlEntry(file->slList.Get(b)).Section;
        const std::string letter = section.substr(0, 1);
        file->GetBlock(b);
        const std::string type = file->GetValue(std::string("VARIABLE-TYPE"));
        std::string list = file->GetValue(std::string("VARIABLE-LIST"));
        // Parentheses become blanks: "(1,2,3)" gives " 1,2,3 ". A block without type or list makes
        // no definition but is deleted all the same.
        std::replace(list.begin(), list.end(), '(', ' ');
        std::replace(list.begin(), list.end(), ')', ' ');
        if (!type.empty() && !list.empty()) definitions.Add(letter + "\t" + type + "\t" + list);
        if (letter == "P" && Building()) Building()->SetNeedPlant(true);
        file->DeleteBlock(b);
    }
    if (Building()) Building()->SetHourlyReports(definitions);

    // The sections' own report commands and hourly reports (with their schedules) go.
    for (std::string_view sv : DOE2SectionNames) {
        const std::string section(sv);
        // A section's report command is deleted by its list entry, e.g. "LOADS-REPORT.LOADS".
        file->DeleteBlock(section + "-REPORT." + section);
        for (int b : BlocksOf(*file, "HOURLY-REPORT", section)) {
            file->GetBlock(b);
            const std::string schedule = file->GetValue(std::string("REPORT-SCHEDULE"));
            // An hourly report's schedule in the same section is deleted with it.
            if (!schedule.empty()) file->DeleteBlock(NamedBlock(*file, schedule, "SCHEDULE", section));
            file->DeleteBlock(b);
        }
    }

    // The hourly report requests of each section, before its END.
    file->AddListVal("RFRQ", "HOURLY");
    auto* doe2 = dynamic_cast<TXJDoe2Building*>(Building());
    // From ECONOMICS back to LOADS, with RFRQ set to HOURLY, each section that has an END gets an
    // empty block, then the building's hourly report text, before it. A section without END is
    // skipped.
    for (int s = dstECONOMICS; s >= dstLOADS; --s) {
        const std::string section(DOE2SectionNames[static_cast<std::size_t>(s)]);
        const int end = file->FindBlock("END." + section, std::string());
        if (end < 0) continue;
        file->InsertBlock(end, plat::TStringList());
        // ListInput is cleared before ExecuteHourlyReports and inserted only when it holds lines
        // afterwards.
        input->ListInput.Clear();
        if (doe2) doe2->ExecuteHourlyReports(static_cast<TXJDoe2SectionType>(s));
        if (input->ListInput.Count() > 0) file->InsertBlock(end, input->ListInput);
        file->AddListVal("SECTION", section);
        if (file->GetSectionPP("REPORT.0")) file->InsertBlock(end);
    }
    // The edited file replaces the template library's input.
    input->ListInput.Assign(file->slFile);
}

// One run more than the rules' DOE-2 runs.
std::int32_t TXJDOE2Calculation::GetTotalRuns() const { return Rules().TotalDOE2Runs() + 1; }

std::string TXJDOE2Calculation::GetRunPeriod(int idx) const
{
    int y = 0, m = 0, d = 0;
    plat::DecodeDate(GetRunPeriodDate(idx), y, m, d);
    // The month code, a blank, the day, a comma and the year, with no blank after the comma.
    return std::string(MonthCodes[static_cast<std::size_t>(m - 1)]) + " " + std::to_string(d) + "," + std::to_string(y);
}

std::string TXJDOE2Calculation::FindInternalError(const plat::TStringList& sl)
{
    // Only the last line is looked at: it is returned when it holds "*ERR*", else an empty text.
    // An empty list gives an empty text.
    if (sl.Count() == 0) return std::string();
    const std::string& last = sl.Get(sl.Count() - 1);
    return last.find("*ERR*") != std::string::npos ? last : std::string();
}

void TXJDOE2Calculation::Run(std::int32_t cRunMode)
{
    TRunNames names;
    // The engine's file names: every program, the input and weather names, and the two kept files
    // of A.
    for (int i = 0; i <= rDOE2FIC.np; ++i) names.Programs.emplace_back(rDOE2FIC.P[static_cast<std::size_t>(i)]);
    names.Input = rDOE2FIC.I;
    names.Weather = rDOE2FIC.W;
    names.Kept[0] = rDOE2FIC.A[0];
    names.Kept[1] = rDOE2FIC.A[1];
    names.RunName = "DOE2calculation.run";
    RunPrograms(cRunMode, names);
}

namespace {

// A file whose last character ends a line (or a page); an empty or unreadable one does not.
bool EndsWithLineEnd(const std::string& FileName)
{
    std::ifstream f(FileName, std::ios::binary | std::ios::ate);
    if (!f || f.tellg() <= 0) return false;
    f.seekg(-1, std::ios::end);
    const int c = f.get();
    return c == '\n' || c == '\r' || c == '\f';
}

}   // namespace

void TXJDOE2Calculation::RunPrograms(std::int32_t cRunMode, const TRunNames& Names)
{
    // Reset before the run, so a failed or skipped run keeps no cut mark from an earlier one.
    FOutputEndsInsideALine = false;
    BeginRun(cRunMode);
    TXJProject* p = Project();
    TXJCustomBuilding* b = Building();
    // No run when the project runs no simulation, when the run state is not good after BeginRun,
    // or without building. OnCalcRunEnd is still called at the end.
    if (!(p && p->NoSimulation()) && RunOK() && b) {
        try {
            const std::string res = GetPathResults();
            const std::string bld = plat::ExtractFileName(b->FileName2());
            const std::string base = BaseName();
            const auto& programs = Names.Programs;
            const std::string kept[2] = {Names.Kept[0] + ".tmp", Names.Kept[1] + ".tmp"};
            std::string env;
            // The environment block: each NAME=value ends with a null character, as a process
            // environment block expects.
            const auto entry = [&env](const std::string& Name, const std::string& Value) {
                env += Name + "=" + Value + '\0';
            };
            // The engine's own names point at this run's files: the input, the intermediate file
            // for the first program's output and the listing for the second's. Then come the
            // weather, each program's log and the two kept files, under the building's file name.
            entry(Names.Input, base + InputFileExt());
            // programs.at throws std::out_of_range when there are fewer than two programs; the
            // catch below turns that into error 888.
            entry(programs.at(0) + ".out", base + IntermFileExt());
            entry(programs.at(1) + ".out", base + OutputFileExt());
            entry(Names.Weather, GetFileName() + Names.Weather);
            for (const std::string& program : programs) entry(program + ".log", bld + program + ".log");
            for (const std::string& k : kept) entry(k, bld + k);
            // The programs run in order, each given the results folder and the same environment.
            for (const std::string& program : programs) RunProcess(res, InstalledProgram(res, program + ".exe"), env);

            // DeleteTempFiles gets run mode 1 as its flag, with the two kept files.
            DeleteTempFiles(RunMode() == 1, {bld + kept[0], bld + kept[1]});

            // A stopped run fails without reading any file.
            if (RunStop()) {
                SetRunOK(false);
            } else {
                const std::string file = b->FileName();
                if (plat::FileExists(file + IntermFileExt())) slInterm().LoadFromFile(file + IntermFileExt());
                if (plat::FileExists(file + OutputFileExt())) {
                    slOutput().LoadFromFile(file + OutputFileExt());
                    // A non-empty listing whose last byte is not a line end stopped inside a line.
                    // ExecuteSimulation then marks the last report as cut.
                    FOutputEndsInsideALine = slOutput().Count() > 0 && !EndsWithLineEnd(file + OutputFileExt());
                }
                plat::TStringList log;
                if (plat::FileExists(file + ".log")) log.LoadFromFile(file + ".log");
                // Each program's log is added to the building's log and then deleted.
                for (const std::string& program : programs) {
                    const std::string programLog = res + bld + program + ".log";
                    if (!plat::FileExists(programLog)) continue;
                    plat::TStringList lines;
                    lines.LoadFromFile(programLog);
                    log.AddStrings(lines);
                    plat::DeleteFile(programLog);
                }
                // Every line counts, whatever the number of them.
                for (int i = 0; i < log.Count(); ++i)
                    if (log.Get(i).find("ERRORS NO SIMULATION") != std::string::npos) {
                        // Error 777 is added once for each line that holds this text.
                        AddRunError(777, "BDL");
                        SetRunOK(false);
                    }
                // A blank line and the internal error close the log.
                log.Add(std::string());
                log.Add(InternalError());
                log.SaveToFile(file + ".log");
            }
        } catch (const std::exception&) {
            // Any standard exception fails the run with error 888 under the run's name.
            AddRunError(888, Names.RunName);
            SetRunOK(false);
        }
    }
    // Called in every case, even after a failure or when nothing ran.
    if (p && p->OnCalcRunEnd) p->OnCalcRunEnd(this, std::string());
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2Building

TXJDoe2Building::TXJDoe2Building(TXJProject* cProject, TXJCustomCalculation* cCalculation, TXJCustomRule* cRule)
    : TXJCustomBuilding(cProject, cCalculation, cRule)
{}

// Null when the extractor is of another class; every query below checks for it.
TXJDoe2Extractor* TXJDoe2Building::Ex1() const { return dynamic_cast<TXJDoe2Extractor*>(Extractor1()); }

TXJDoe2Extractor* TXJDoe2Building::Ex2() const { return dynamic_cast<TXJDoe2Extractor*>(Extractor2()); }

namespace {

// MBtu of a listing in kWh.
double MBtuToKwh(double Value) { return Value / 3412.969 * 1000000; }

// The LS-C rows of each load component (-1: none).
constexpr std::array<std::array<int, 2>, 7> DOE2LoadComponentRows{
    {{0, -1}, {1, -1}, {2, 3}, {6, -1}, {7, -1}, {8, 9}, {11, -1}}};

// The ten end uses whose sum the "other" end use completes (ReportedEndUses without ueOther).
constexpr std::size_t ReportedCount = ReportedEndUses.size() - 1;

// Months outside 0..mTot are held to the nearest end: -3 gives 0, and anything past mTot gives
// mTot.
TXJMonth MonthOf(int Month) { return static_cast<TXJMonth>(std::clamp(Month, 0, static_cast<int>(mTot))); }

bool Contains(const std::string& Text, std::string_view Part) { return Text.find(Part) != std::string::npos; }

// A field of a result-file line in the file number format; 0 when it does not read.
double FileValue(const std::vector<std::string>& Fields, std::size_t i)
{
    // A missing field, or one that is not a number, gives 0.
    if (i >= Fields.size()) return 0;
    double v = 0;
    return plat::TryStrToFloat(Fields[i], v, FileFormatSettings) ? v : 0;
}

// Fields split on runs of spaces, tabs and carriage returns: "  1  2 " gives "1" and "2", and a
// blank line gives none.
std::vector<std::string> SplitBlanks(const std::string& Line)
{
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (i < Line.size()) {
        while (i < Line.size() && (Line[i] == ' ' || Line[i] == '\t' || Line[i] == '\r')) ++i;
        const std::size_t b = i;
        while (i < Line.size() && Line[i] != ' ' && Line[i] != '\t' && Line[i] != '\r') ++i;
        if (i > b) fields.push_back(Line.substr(b, i - b));
    }
    return fields;
}

}   // namespace

// The run state lives in the building links, per calculation. Without calculation the run reads as
// failed, and SetCalcRunOK does nothing.
bool TXJDoe2Building::CalcRunOK() const { return FCalculation && BuildingLinks().CalculationRunOK(FCalculation); }

void TXJDoe2Building::SetCalcRunOK(bool Value)
{
    if (FCalculation) BuildingLinks().CalculationSetRunOK(FCalculation, Value);
}

namespace {

// A listing of the calculation's last run; an empty one without calculation or listing.
const plat::TStringList* RunListing(TXJCustomCalculation* Calculation, TXJRunListing Kind)
{
    // A static empty list is returned when there is no calculation or listing, so callers may
    // always dereference the result.
    static const plat::TStringList none;
    const plat::TStringList* listing = Calculation ? BuildingLinks().CalculationListing(Calculation, Kind) : nullptr;
    return listing ? listing : &none;
}

}   // namespace

const plat::TStringList* TXJDoe2Building::InputListing() const { return RunListing(FCalculation, rlInput); }

const plat::TStringList* TXJDoe2Building::OutputListing() const { return RunListing(FCalculation, rlOutput); }

void TXJDoe2Building::CopyLoadsFiles(const std::string& From, const std::string& To) const
{
    namespace fs = std::filesystem;
    // Each loads file of A, named FileName2() + its entry, is copied from extension From to To,
    // overwriting. A missing source is skipped and copy errors are ignored. ExecuteAutoSizeRuns
    // keeps the .tmp files as .tem and copies them back after each good sizing step.
    for (std::string_view a : rDOE2FIC.A) {
        const std::string base = FileName2() + std::string(a);
        std::error_code ec;
        if (plat::FileExists(base + From))
            fs::copy_file(base + From, base + To, fs::copy_options::overwrite_existing, ec);
    }
}

void TXJDoe2Building::DeleteLoadsFiles(const std::string& Suffix) const
{
    // Removal errors, a missing file included, are ignored.
    for (std::string_view a : rDOE2FIC.A) {
        std::error_code ec;
        std::filesystem::remove(FileName2() + std::string(a) + Suffix, ec);
    }
}

// Does nothing for DOE-2. ExecuteSimulation calls it after the final extraction and before the
// listing check.
void TXJDoe2Building::NeedFinalReports(TXJDoe2Extractor& /*Ex*/) const {}

bool TXJDoe2Building::CheckListing(const TXJDoe2Extractor& Ex)
{
    const std::string missing = Ex.MissingReports();
    // An empty text means a complete listing; otherwise the text becomes a run error and the
    // answer is false.
    if (missing.empty()) return true;
    AddRunError(missing);
    return false;
}

// ---- Input and runs

void TXJDoe2Building::ExecuteBuilding()
{
    // Order: building, weather, system-type and space rules before the geometry; then LOADS input
    // and run; then systems, plant assignment and plant rules; then the sizing runs. Last comes
    // the final systems input, with plant when FGoSysPlant and economics when the rule asks; each
    // stage waits for a good run state.
    TXJCustomBuilding::ExecuteBuilding();
    if (FRule) {
        FRule->SetBuildingRules(this);
        FRule->CopyWeatherFile();
        FRule->SetHvacSystemsTypeRules();
        FRule->SetBuildingSpacesRules();
    }
    ExecuteGeometry();
    if (CalcRunOK()) {
        SetHourlyReports();
        InitAutoSize();
        ExecuteInput();
        if (CalcRunOK()) {
            if (FRule) {
                FRule->SetHvacSystemsRules();
                FRule->SetPlantAssignmentRules();
                FRule->SetPlantRules();
            }
            ExecuteAutoSizeRuns();
            if (CalcRunOK() && FGoSysPlant) ExecuteSystemsInput(true, FRule && FRule->DoEconomics());
        }
    }
    // Run files and the whole input are saved unless the run was stopped, failed runs included.
    if (FCalculation && !FCalculation->RunStop()) {
        SaveRunFiles(false);
        InputFile().SaveTot(FileName());
    }
}

void TXJDoe2Building::ExecuteGeometryInput() {}

void TXJDoe2Building::ExecuteInput()
{
    // LOADS head, dates and head end come first, then geometry, materials and building spaces. The
    // pseudo zones of air make-up systems are made only after the building spaces have written
    // theirs.
    ExecuteSectionHead(dstLOADS);
    ExecuteHeadDates();
    ExecuteHeadEnd();
    ExecuteGeometryInput();
    if (FGeometry) FGeometry->ExecuteMaterials();
    FBuildingSpaces->Execute();
    // The pseudo zones of the multi-zone air make-up systems.
    TXJCustomInputFile& input = InputFile();
    for (int i = 0; i < FHvacSystems->Count(); ++i) {
        TXJHvacCustomSystem* sys = FHvacSystems->Items(i);
        if (!sys->IsSysAm()) continue;
        const TXJCustomBuildingSpace* created = sys->NewAirMakeUpSpace();
        if (!created) continue;
        // The tag is that of the first thermal space of the system's first building space, or of
        // the new space when the system has none; with no thermal space it is empty.
        const TXJCustomBuildingSpace* space =
            sys->BuildingSpaces().Count() > 0 ? sys->BuildingSpaces().Items(0) : created;
        const TXJThermalSpaces& spaces = space->ThermalSpaces();
        input.addText("TAG", spaces.Count() > 0 ? spaces.Items(0)->GetTagLoads() : std::string());
        input.addText("TZNAME", CleanEngineText(space->Name()));
        // Each pseudo zone writes section LOAD.Z3.
        input.AddSection("LOAD.Z3");
    }
    ExecuteSectionEnd(dstLOADS);
    // The LOADS input is saved and run at once.
    if (FCalculation) FCalculation->SaveInputFile();
    ExecuteRun();
}

void TXJDoe2Building::ExecuteRun()
{
    TXJCustomBuilding::ExecuteRun();
    // More thermal spaces than MaxThermalSpaces gives error 100045 naming the limit, no run, and a
    // failed run state.
    if (FThermalSpaces->Count() > MaxThermalSpaces) {
        FErrors->AddError(100045, {"MaxThermalSpace=" + std::to_string(MaxThermalSpaces)}, std::string());
        SetCalcRunOK(false);
    } else {
        RunCalculation(0);
        TXJDoe2Extractor* ex = Ex1();
        if (CalcRunOK() && ex) {
            // Ex1 reads the LOADS listing with mode 7 when LOADS has hourly reports, 1 otherwise.
            // The listing is checked unless the project runs no simulation.
            ex->Extract(*OutputListing(), HasHourlyReports(dstLOADS) ? 7 : 1, std::string(), true);
            if (!(FProject && FProject->NoSimulation())) CheckListing(*ex);
        }
    }
    // Run files are saved whatever happened.
    SaveRunFiles(true);
}

void TXJDoe2Building::ExecuteAutoSizeRuns()
{
    // Without systems auto-size only the systems and plant rules are set.
    if (!GetGoAutoSize(dstSYSTEMS)) {
        if (FRule) FRule->SetSystemsPlantRules();
        return;
    }
    // The LOADS files are kept as .tem for the sizing runs. The systems step uses mode 1 under
    // pNCref and 2 otherwise; a plant step with mode 3 follows when plant auto-size and a sizing
    // ratio are both present.
    CopyLoadsFiles(".tmp", ".tem");
    RunSizingStep(FRule && FRule->Mode() == pNCref ? 1 : 2);
    if (GetGoAutoSize(dstPLANT) && FCalculation && FCalculation->HaveSizingRatio()) RunSizingStep(3);
    // Back to -1, the final run's mode, and the kept copies are removed.
    SetAutoSizeMode(-1);
    DeleteLoadsFiles(".tem");
}

void TXJDoe2Building::RunSizingStep(int Mode)
{
    // The mode is set before the input is written, since ExecuteReportHead writes hourly reports
    // only for a mode below 1.
    SetAutoSizeMode(Mode);
    if (!CalcRunOK()) return;
    // Systems only, with no plant or economics; the run itself, RunCalculation(1), happens inside.
    ExecuteSystemsInput(false, false);
    if (!CalcRunOK()) return;
    SaveRunFiles(false);
    bool ok = true;
    TXJDoe2Extractor* ex = Ex2();
    if (ex && !(FProject && FProject->NoSimulation())) {
        // Ex2 reads the sizing listing with mode 5. The messages and the listing check decide ok.
        ex->Extract(*OutputListing(), 5, std::string(), true);
        ExecuteSimulatedSystems();
        if (ex->MessOK()) SetCalcRunOK(CheckRunMessages());
        if (!CalcRunOK() || !CheckListing(*ex)) ok = false;
    }
    // The info is written even after a failed step. Only a good step sets the systems and plant
    // rules and copies the kept LOADS files back over the .tmp ones.
    ExecuteInfo();
    if (!ok) return;
    if (FRule) FRule->SetSystemsPlantRules();
    CopyLoadsFiles(".tem", ".tmp");
}

void TXJDoe2Building::ExecuteSystemsInput(bool WithPlant, bool WithEconomics)
{
    if (FCalculation) FCalculation->InitInputFile(false);
    TXJCustomInputFile& input = InputFile();
    ExecuteSectionHead(dstSYSTEMS);
    FHvacSystems->Execute();
    input.clear();
    ExecuteModeAndRule();
    FPlantAssign->Execute();
    ExecuteSectionEnd(dstSYSTEMS);
    // PLANT needs Execute0 before Execute, and economics are written only after a plant section.
    if (WithPlant) {
        input.clear();
        input.clearCS();
        ExecuteSectionHead(dstPLANT);
        if (FPlant) {
            FPlant->Execute0();
            FPlant->Execute();
        }
        ExecuteSectionEnd(dstPLANT);
        if (WithEconomics) ExecuteEconomicsInput();
    }
    if (FCalculation) FCalculation->SaveInputFile();
    // The input is saved even when the run state forbids the run.
    if (CalcRunOK()) RunCalculation(1);
}

void TXJDoe2Building::ExecuteEconomicsInput()
{
    InputFile().clear();
    ExecuteSectionHead(dstECONOMICS);
    if (FRule) FRule->EnergyRates().Execute();
    ExecuteSectionEnd(dstECONOMICS);
    if (FCalculation) FCalculation->SaveInputFile();
}

void TXJDoe2Building::ExecuteSectionHead(TXJDoe2SectionType Section)
{
    ExecuteHead();
    TXJCustomInputFile& input = InputFile();
    input.addText("SECTION", std::string(Doe2SectionKeywords[Section]));
    const auto* doe2 = dynamic_cast<const TXJDOE2Calculation*>(FCalculation);
    // 0 unless the calculation is DOE-2 with metric outputs.
    input.addValue("metric", doe2 && doe2->MetricOutputs());
    input.AddSection("HEAD.1");
}

void TXJDoe2Building::ExecuteSectionEnd(TXJDoe2SectionType Section)
{
    TXJCustomInputFile& input = InputFile();
    input.addText("SECTION", std::string(Doe2SectionKeywords[Section]));
    ExecuteReportHead(Section);
    input.AddSection("FIN.1");
    // For SYSTEMS, the systems' functions go between FIN.1 and FIN.2.
    if (Section == dstSYSTEMS) HvacSystems().AddFunction();
    input.AddSection("FIN.2");
}

void TXJDoe2Building::ExecuteReportHead(TXJDoe2SectionType Section)
{
    TXJCustomInputFile& input = InputFile();
    input.addValue("hourly_reports", HasHourlyReports(Section));
    if (Section != dstECONOMICS)
        input.addText("RFRQ", std::string(ReportPeriodKeywords[std::min<int>(FHourlyReports->Frequency(Section), 3)]));
    input.AddSection("REPORT.0");
    // Hourly report blocks are written only for mode 0 or below, so sizing modes 1 to 3 write
    // none.
    if (FAutoSizeMode < 1) ExecuteHourlyReports(Section);
}

void TXJDoe2Building::ExecuteHourlyReports(TXJDoe2SectionType mode)
{
    if (!HasHourlyReports(mode)) return;
    TXJCustomInputFile& input = InputFile();
    // RSEC is the section's number and HRSEC is "HR" + that number.
    const std::string section = std::to_string(static_cast<int>(mode));
    input.addText("RSEC", section);
    input.addText("HRSEC", "HR" + section);
    input.AddSection("REPORT.1");
    std::string blocks = " ";
    int i = 0;
    for (const rHourlyReport& r : FHourlyReports->ListRep) {
        // Only this section's reports that have variables and are needed are written; i counts
        // them.
        if (r.TypeOf != mode || r.VarNb == 0 || !FHourlyReports->IsNeeded(r)) continue;
        input.addValue("IDEX", i);
        // Outside text: no quote, comment or block end of it may reach the input.
        input.addText("TYPE", CleanEngineText(r.VarType));
        // Numbers and commas only, as the definitions are read.
        input.addText("VAR", r.VarList);
        input.AddSection("REPORT.2");
        // Block names are "RB" + section + index, five to a line. Section 1 with seven reports
        // gives " RB10 RB11 RB12 RB13 RB14", a line break and 19 blanks, then " RB15 RB16 ".
        if (i > 0) {
            if (i % 5 == 0) blocks += "\r\n" + std::string(19, ' ');
            blocks += " ";
        }
        blocks += "RB" + section + std::to_string(i);
        // At most MaxReportBlocks blocks are written.
        if (++i >= MaxReportBlocks) break;
    }
    blocks += " ";
    input.addText("BLOCKS", blocks);
    input.AddSection("REPORT.3");
}

// ---- Results of a run

void TXJDoe2Building::ExecuteSimulation()
{
    // Nothing is read when no simulation ran, the run failed or Ex2 is missing.
    if ((FProject && FProject->NoSimulation()) || !CalcRunOK()) return;
    TXJDoe2Extractor* ex2 = Ex2();
    if (!ex2) return;
    const int inputFileMode = FProject ? FProject->InputFileMode() : 0;
    int mode = 8;
    // Input mode 0 or below: mode 3 without systems and plant, else 2, plus 2 for economics, plus
    // 4 for SYSTEMS or PLANT hourly reports, so 8 with both. Another input mode: Ex1 also reads
    // the listing with 7, and Ex2 uses 8.
    if (inputFileMode <= 0) {
        if (!FGoSysPlant)
            mode = 3;
        else
            mode = 2 + (FRule && FRule->DoEconomics() ? 2 : 0) +
                (HasHourlyReports(dstSYSTEMS) || HasHourlyReports(dstPLANT) ? 4 : 0);
    } else if (TXJDoe2Extractor* ex1 = Ex1()) {
        ex1->Extract(*OutputListing(), 7, std::string(), true);
    }
    ex2->Extract(*OutputListing(), mode, std::string(), true);
    NeedFinalReports(*ex2);
    // Set by RunPrograms when the listing stops inside a line.
    if (const auto* calc = dynamic_cast<const TXJDOE2Calculation*>(FCalculation); calc && calc->OutputEndsInsideALine())
        ex2->ListingEndsInsideALine();
    ExecuteSimulatedSystems();
    // Messages are checked before the listing; a failed listing check then ends the reading.
    if (ex2->MessOK()) SetCalcRunOK(CheckRunMessages());
    // A listing without a report this reading needs, or that ends inside one, is a failed run: its
    // figures would stand for a year the engine did not finish, and no check may be made on them.
    if (!CheckListing(*ex2)) return;
    // Post-processing counts only on a good run; a failure adds Ex2's error.
    SetCalcRunOK(CalcRunOK() && ValidPostProcessing());
    if (!CalcRunOK()) {
        AddRunError(*ex2);
        return;
    }
    LoadHourlyResults();
    if (FRule && FRule->DoHrSimAnalysis()) FHrSimAnalysis->Execute();
    // Consumption, estimated demand and influence wait for Ex2's own run state, after the hourly
    // results and analysis.
    if (ex2->RunOK()) {
        if (FRule) FRule->SetSystemsPlantRules();
        SetBuildingConsumption();
        if (FRule && FRule->DoEstDemand()) FEstimatedDemand->Execute();
        FInfluenceResults->Execute();
    }
}

bool TXJDoe2Building::CheckRunMessages()
{
    const TXJDoe2Extractor* ex = Ex2();
    if (!ex || !ex->Mess()) return true;
    const TXJDOE2messages& m = *ex->Mess();
    bool ok = true;
    // Every message of the run, not only those the lists show.
    for (int kind : {4, 2}) {
        const plat::TStringList& all = m.AllMessages(kind);
        for (int i = 0; i < all.Count(); ++i) ok = CheckRunMessage(all.Get(i)) && ok;
    }
    const plat::TStringList& warnings = m.AllMessages(1);
    for (int i = 0; i < warnings.Count(); ++i) ok = CheckRunWarning(warnings.Get(i)) && ok;
    return ok;
}

bool TXJDoe2Building::CheckRunMessage(const std::string& Text)
{
    // Error 300003 is always added. The run stays good only for a reference building of a
    // ptNewConstruction project.
    if (Contains(Text, "is less than refrig case discharge temp of")) {
        FErrors->AddError(300003, {}, std::string());
        return FTypeOf == buReference && FProject && FProject->TypeOf() == ptNewConstruction;
    }
    // A CURINV message is ignored.
    if (Contains(Text, "CURINV")) return true;
    const bool erase = FProject && FProject->EraseFiles();
    // Any other message adds error 300000 with its text; the text is left empty when the project
    // erases its files.
    FErrors->AddError(300000, {"ErrorCode=" + (erase ? std::string() : Text)}, std::string());
    return false;
}

bool TXJDoe2Building::CheckRunWarning(const std::string& Text)
{
    const bool dov = FRule && FRule->IsDov();
    if (Contains(Text, "SUPPLY-CFM smaller than the total specified outside air")) {
        std::string name;
        // The system name is the word after SystemWord, up to the next blank or to the end. Its
        // reference number follows the dash, so "S-12" gives 12. No system with that number leaves
        // the name empty.
        if (const std::size_t p = Text.find(SystemWord); p != std::string::npos) {
            const std::size_t b = p + SystemWord.size();
            const std::size_t e = Text.find(' ', b);
            name = Text.substr(b, e == std::string::npos ? std::string::npos : e - b);
        }
        const std::size_t dash = name.find('-');
        // Not a number after the dash: the conversion error stops the check.
        const int refNo =
            plat::StrToInt(dash == std::string::npos ? std::string_view() : std::string_view(name).substr(dash + 1));
        std::string systemName;
        for (int i = 0; i < FHvacSystems->Count(); ++i)
            if (FHvacSystems->Items(i)->RefNo() == refNo) {
                systemName = FHvacSystems->Items(i)->Name();
                break;
            }
        // Under IsDov this is a warning that keeps the run good; otherwise it is an error that
        // fails it.
        if (dov)
            FWarnings->AddError(200308, {"HvacSystemName=" + systemName}, std::string());
        else
            FErrors->AddError(300002, {"HvacSystemName=" + systemName}, std::string());
        return dov;
    }
    // The same for a loop smaller than its peak load: warning 200304 or error 300004.
    if (Contains(Text, "is smaller than peak loop load of")) {
        if (dov)
            FWarnings->AddError(200304, {}, std::string());
        else
            FErrors->AddError(300004, {}, std::string());
        return dov;
    }
    // Any other warning passes.
    return true;
}

void TXJDoe2Building::ExecuteSimulatedSystems()
{
    const TXJDoe2Extractor* ex = Ex2();
    const TXJDOE2rapportSVA* sva = ex ? ex->SVA() : nullptr;
    // The count and names come from SV-A of Ex2, or 0 and an empty list without it, before the
    // base builds the systems.
    FSimulatedHvacSystems->SetNumberOf(sva ? sva->NbOfSystems() : 0);
    FSimulatedHvacSystems->SetNames(sva ? sva->slNames : plat::TStringList());
    TXJCustomBuilding::ExecuteSimulatedSystems();
}

void TXJDoe2Building::InitAutoSize()
{
    TXJCustomBuilding::InitAutoSize();
    // pNCref auto-sizes the plant, whatever the base decided.
    if (FRule && FRule->Mode() == pNCref) FGoAutoSize[dstPLANT] = true;
}

void TXJDoe2Building::DeleteResultFiles()
{
    // The listings in memory are cleared. The base deletion then runs under modes 3, 2, 1, 0 and
    // -1 in turn, which leaves -1 set.
    FslInput->Clear();
    FslInterm->Clear();
    FslOutput->Clear();
    for (int mode : {3, 2, 1, 0, -1}) {
        SetAutoSizeMode(mode);
        TXJCustomBuilding::DeleteResultFiles();
    }
}

// ---- Hourly results

void TXJDoe2Building::ReadHourlyReports()
{
    std::vector<rHourlyReportResults> rows;
    bool loads = false;
    const TXJDoe2Extractor* ex1 = Ex1();
    // LOADS rows come from Ex1's hourly pages, cut to GetNbOfValues. Ex2 then adds SYSTEMS through
    // PLANT, starting at LOADS when Ex1 gave none. ECONOMICS is not read.
    if (const TXJDOE2rapportHR* hr = ex1 ? ex1->HR() : nullptr; hr && hr->Defined() && hr->HasValues(dstLOADS)) {
        const auto& v = hr->Values[dstLOADS];
        rows.insert(rows.end(), v.begin(),
                    v.begin() + std::min<std::ptrdiff_t>(hr->GetNbOfValues(dstLOADS), std::ssize(v)));
        loads = true;
    }
    const TXJDoe2Extractor* ex2 = Ex2();
    if (const TXJDOE2rapportHR* hr = ex2 ? ex2->HR() : nullptr; hr && hr->Defined())
        for (int s = loads ? dstSYSTEMS : dstLOADS; s <= dstPLANT; ++s) {
            if (!hr->HasValues(s)) continue;
            const auto& v = hr->Values[static_cast<std::size_t>(s)];
            rows.insert(rows.end(), v.begin(),
                        v.begin() + std::min<std::ptrdiff_t>(hr->GetNbOfValues(s), std::ssize(v)));
        }
    // No month table comes from the listing.
    FHourlyReports->SetResults(std::move(rows), {});
}

void TXJDoe2Building::ReadHourlyFiles()
{
    FHourlyRow = 0;
    // Six files, CEC1_01 to CEC3_02, are read in that order into one row counter, at most 999
    // rows.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j)
            ReadHourlyFile(PathRES() + "CEC" + std::to_string(i) + "_0" + std::to_string(j) + ".dat", FHourlyRow, 999);
    ConvertHourlyReports(false);
    MergeSourceUses();
}

void TXJDoe2Building::ReadHourlyFile(const std::string& FileName, int Counter, int Limit)
{
    // Counter is the first result row this file fills. FHourlyRow ends on the next free row, so
    // the next file goes on from there; a missing file leaves it at Counter.
    FHourlyRow = Counter;
    if (!plat::FileExists(FileName)) return;
    plat::TStringList lines;
    lines.LoadFromFile(FileName);
    const std::int64_t hoursOfRun = FCalculation ? FCalculation->GetNbOfHours() : 0;
    // No hour to read (no run period): no block, and no division by it.
    if (hoursOfRun <= 0 || hoursOfRun > 100000) return;
    const int H = static_cast<int>(hoursOfRun);
    const int L = lines.Count();
    TXJHourlyReports& hr = *FHourlyReports;
    std::vector<std::int32_t> months = hr.Months;
    // The first file starts a fresh month table of one zero per hour.
    if (Counter == 0) months.assign(static_cast<std::size_t>(H), 0);
    // Each block holds DD design-day hours, then H run hours. With H = 8760 and 17712 lines: Nb =
    // 2, and 8856 lines per block is more than H, so DD = (17712 - 17520) / 24 / 2 = 4 design
    // days.
    const int Nb = L / H;
    int DD = 0;
    if (Nb > 0 && L / Nb > H) {
        hr.SetHaveDesignDays(true);
        DD = (L - Nb * H) / 24 / Nb;
    }
    const int blockLines = DD * 24 + H;
    int index = Counter;
    const int rows = static_cast<int>(hr.Results.size());
    for (int b = 0; b < Nb; ++b) {
        const int first = b * blockLines;
        if (first + blockLines > L) break;   // a short last block holds no whole hour series
        // The columns, cut to the rows that exist and to the limit.
        int C = static_cast<int>(SplitBlanks(lines.Get(first)).size()) - 3;
        C = std::min({C, Limit - index, rows - index});
        if (C <= 0) continue;
        for (int c = 0; c < C; ++c) {
            rHourlyReportResults& r = hr.Results[static_cast<std::size_t>(index + c)];
            r.values.assign(static_cast<std::size_t>(H), 0);
            r.nbValues = H;
            r.DDvalues.assign(static_cast<std::size_t>(DD), {});
            r.nbDDvalues = DD;
        }
        int line = first;
        // Design days come first, DD/2 of each kind; with no design day this loop does nothing.
        for (int kind = 0; kind < 2 && DD > 0; ++kind)
            for (int d = 0; d < DD / 2; ++d)
                for (int h = 0; h < 24; ++h, ++line) {
                    const std::vector<std::string> f = SplitBlanks(lines.Get(line));
                    // A kind's date is read while it has none yet, from the first hour of the
                    // first block. Month and day come from fields 0 and 1; otherwise month 1 for
                    // kind 0, 7 for kind 1, and day 21. A date that does not encode is not set.
                    if (b == 0 && d == 0 && h == 0 && hr.DDdate(kind) == 0) {
                        int month = 0, day = 0;
                        if (f.empty() || !plat::TryStrToInt(f[0], month)) month = kind == 0 ? 1 : 7;
                        if (f.size() < 2 || !plat::TryStrToInt(f[1], day)) day = 21;
                        plat::TDateTime date = 0;
                        if (plat::TryEncodeDate(2007, month, day, date)) hr.SetDDdate(kind, date);
                    }
                    const std::size_t dayIndex = static_cast<std::size_t>(kind * (DD / 2) + d);
                    // Values start at field 3; a missing or unreadable field gives 0.
                    for (int c = 0; c < C; ++c)
                        hr.Results[static_cast<std::size_t>(index + c)]
                            .DDvalues[dayIndex][static_cast<std::size_t>(h)] =
                            FileValue(f, static_cast<std::size_t>(3 + c));
                }
        line = first + DD * 24;
        for (int h = 0; h < H; ++h, ++line) {
            const std::vector<std::string> f = SplitBlanks(lines.Get(line));
            for (int c = 0; c < C; ++c)
                hr.Results[static_cast<std::size_t>(index + c)].values[static_cast<std::size_t>(h)] =
                    FileValue(f, static_cast<std::size_t>(3 + c));
            // The month of each hour comes from field 0, turned into 0..11, and only from the
            // block that fills row 0.
            if (index == 0) {
                int month = 1;
                if (f.empty() || !plat::TryStrToInt(f[0], month)) month = 1;
                months[static_cast<std::size_t>(h)] = std::clamp(month - 1, 0, 11);
            }
        }
        index += C;
    }
    FHourlyRow = index;
    // The month table is cut or padded with 12 to H hours, or to the results' value count when
    // that is from 1 to H.
    if (hr.NbValues() == 0 || hr.NbValues() > H)
        months.resize(static_cast<std::size_t>(H), 12);
    else
        months.resize(static_cast<std::size_t>(hr.NbValues()), 12);
    std::vector<rHourlyReportResults> results = std::move(hr.Results);
    // The results are taken out and handed back together with the months.
    hr.SetResults(std::move(results), std::move(months));
    // The data file is removed when the project erases data files.
    if (FProject && FProject->EraseDataFiles()) {
        std::error_code ec;
        std::filesystem::remove(FileName, ec);
    }
}

void TXJDoe2Building::ConvertHourlyReports(bool Flag)
{
    TXJHourlyReports& hr = *FHourlyReports;
    const int titles = hr.NbTitles();
    // A row's unit is its last title line. With no title the unit is empty, so no row matches
    // [BTU/HR] and fuels are always converted.
    auto unit = [&](int k) {
        return titles > 0 ? hr.Results[static_cast<std::size_t>(k)].title[static_cast<std::size_t>(titles - 1)]
                          : std::string();
    };
    // On the stored-run path the values are converted already: only the unit titles are set.
    auto convert = [&](int k, int no, const std::string& u) { hr.ConvertValues(k, Flag ? 0 : no, false, u); };
    // Outside temperature gets conversion 1 and unit "C".
    if (const int k = hr.FindItem(hriExtTemp); k >= 0) convert(k, 1, "C");
    for (TXJEnergyType e : {etNaturalGas, etPropane, etMazoutOil}) {
        const int k = hr.FindItem(e);
        if (k < 0) continue;
        // A fuel row in [UNITS] is not converted; otherwise its conversion number is the energy's
        // value. Natural gas gets "m³", propane and oil get "L".
        convert(k, plat::SameText(unit(k), "[UNITS]") ? 0 : static_cast<int>(e), e == etNaturalGas ? "m³" : "L");
    }
    // Every row in [BTU/HR] gets conversion 6 and unit "kW".
    for (int k = 0; k < static_cast<int>(hr.Results.size()); ++k)
        if (plat::SameText(unit(k), "[BTU/HR]")) convert(k, 6, "kW");
}

void TXJDoe2Building::MergeSourceUses()
{
    TXJHourlyReports& hr = *FHourlyReports;
    const int source = hr.FindItem(ueSourceUses);
    const int equipment = hr.FindItem(ueMiscEquipmt);
    // Both rows must exist and differ; otherwise nothing changes.
    if (source < 0 || equipment < 0 || source == equipment) return;
    const auto& from = hr.Results[static_cast<std::size_t>(source)].values;
    auto& to = hr.Results[static_cast<std::size_t>(equipment)].values;
    // Source-use values are added, hour by hour over the common length, into misc equipment. The
    // source row is then removed and the months stay.
    for (std::size_t h = 0; h < std::min(from.size(), to.size()); ++h) to[h] += from[h];
    std::vector<rHourlyReportResults> results = std::move(hr.Results);
    results.erase(results.begin() + source);
    std::vector<std::int32_t> months = hr.Months;
    hr.SetResults(std::move(results), std::move(months));
}

int TXJDoe2Building::GetNbOfTitlesHourlyReports() const
{
    const TXJDoe2Extractor* ex = Ex2();
    const TXJDOE2rapportHR* hr = ex ? ex->HR() : nullptr;
    // A listing without hourly pages tells no title count: the files keep the default one.
    return hr && hr->NbTitles() > 0 ? hr->NbTitles() : TXJCustomBuilding::GetNbOfTitlesHourlyReports();
}

// ---- Result queries

double TXJDoe2Building::GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const
{
    const TXJDoe2Extractor* ex = Ex1();
    // The LS-A peak of Ex1, without sign, divided by 1000. -1 tells a missing report apart from a
    // zero peak.
    return ex && ex->LSA() ? std::fabs(ex->LSA()->GetPeakLoad(Mode)) / 1000 : -1;
}

double TXJDoe2Building::GetSimulatedEnvelopeValue(int Index) const
{
    const TXJDoe2Extractor* ex = Ex1();
    if (!ex || !ex->LVD()) return -1;
    // A missing LV-D gives -1, and an index outside the surface types gives 0.
    if (Index < 0 || Index >= static_cast<int>(plat::EnumCount<TXJEnveloppeSurfaceType>)) return 0;
    return ex->LVD()->GetUValue(static_cast<TXJEnveloppeSurfaceType>(Index));
}

double TXJDoe2Building::GetSimulatedPeakComponent(int Index, int a, int b) const
{
    const TXJDoe2Extractor* ex = Ex1();
    if (!ex || !ex->LSC()) return -1;
    // -1 without LS-C. An index outside the table, or a mode other than 0 or 1, gives 0. Index 2
    // adds rows 2 and 3 for mode a and column b.
    if (Index < 0 || Index >= static_cast<int>(DOE2LoadComponentRows.size()) || a < 0 || a > 1) return 0;
    double v = 0;
    for (int row : DOE2LoadComponentRows[static_cast<std::size_t>(Index)])
        if (row >= 0) v += ex->LSC()->GetMonthPeakLoad(row, static_cast<TXJEnergyTransfertMode>(a), b);
    return v;
}

double TXJDoe2Building::GetSimulatedModeMonthlyLoad(TXJEnergyTransfertMode Mode, int Month) const
{
    const TXJDoe2Extractor* ex = Ex2();
    return ex && ex->SSA() ? ex->SSA()->GetTotalLoad(Mode, Month) : 0;
}

double TXJDoe2Building::GetSimulatedPeakModeDate(TXJEnergyTransfertMode Mode) const
{
    const TXJDoe2Extractor* ex = Ex1();
    return ex && ex->LSC() ? ex->LSC()->GetPeakDate(Mode) : 0;
}

double TXJDoe2Building::GetSimulatedPlantEquipmentsMaxLoad(TXJEnergyTransfertMode Mode) const
{
    const TXJDoe2Extractor* ex = Ex2();
    return ex && ex->SSD() ? std::fabs(ex->SSD()->GetMaxLoad(Mode)) / 1000 : 0;
}

double TXJDoe2Building::GetSimulatedBoilerSize() const
{
    const TXJDoe2Extractor* ex = Ex2();
    if (!ex || !ex->SSP()) return 0;
    const double size = std::fabs(ex->SSP()->GetSizeValue("BOILER", 0));
    // An auto-sized, non-zero size gets 0.0005 added: 1.2344 gives 1.2349.
    return size != 0 && IsAutoSize() ? size + 0.0005 : size;
}

double TXJDoe2Building::GetSimulatedBoilerLoad() const
{
    const TXJDoe2Extractor* ex = Ex2();
    return ex && ex->SSP() ? ex->SSP()->GetUnitLoad("BOILER") : 0;
}

double TXJDoe2Building::GetSimulatedPlantValue(const std::string& Text, int Index) const
{
    const TXJDoe2Extractor* ex = Ex2();
    // Index 0 or 1 serves as the mode; any other index gives 0.
    if (!ex || !ex->PSD() || Index < 0 || Index > 1) return 0;
    return ex->PSD()->GetLoadValue(Text, static_cast<TXJEnergyTransfertMode>(Index));
}

double TXJDoe2Building::GetOverLoadedHours(TXJEnergyTransfertMode Mode) const
{
    const TXJDoe2Extractor* ex = Ex2();
    return ex && ex->PSD() ? ex->PSD()->GetOverLoaded(Mode) : 0;
}

double TXJDoe2Building::GetComputedArea() const
{
    const TXJDoe2Extractor* ex = Ex1();
    return ex && ex->LVB() ? ex->LVB()->TotalArea() : 0;
}

double TXJDoe2Building::GetTotalExhaustAir() const
{
    const TXJDoe2Extractor* ex = Ex2();
    return ex && ex->SVA() ? ex->SVA()->TotalExhaustAir() : 0;
}

double TXJDoe2Building::GetTotalOutsideAirRatio() const
{
    const TXJDoe2Extractor* ex = Ex2();
    return ex && ex->SVA() ? ex->SVA()->TotalOutsideAirRatio() : 0;
}

double TXJDoe2Building::GetTotalOutsideAirByPers() const
{
    const TXJDoe2Extractor* ex = Ex2();
    return ex && ex->SVA() ? ex->SVA()->TotalOutsideAirByPers() : 0;
}

double TXJDoe2Building::BepsKwh(TXJEnergyType Energy, TXJUsageID EndUse) const
{
    const TXJDoe2Extractor* ex = Ex2();
    if (!ex || !ex->BEPS()) return 0;
    const double v = ex->BEPS()->GetAnnualEnergy(Energy, EndUse);
    // -1 means the value is not in BEPS and gives 0; other values go from MBtu to kWh.
    return v == -1 ? 0 : MBtuToKwh(v);
}

double TXJDoe2Building::GetDhwCorrection(TXJEnergyType Energy) const
{
    const TXJCustomDomesticHotWater* dhw = FPlantAssign->DomesticHotWater();
    const TXJHeatingSource source = dhw ? dhw->Source().TypeOf() : hsNone;
    const TXJDoe2Extractor* ex = Ex2();
    // Only a fuel-fired domestic hot water, with BEPS read, gets a correction.
    if (!ex || !ex->BEPS() || !dhw || !dhw->Source().IsFuel()) return 0;
    // The natural-gas DHW figure of BEPS moves to the real fuel. With propane and 1000 kWh, gas
    // gets -1000 and propane +1000; a natural-gas source moves nothing.
    const double x = std::max(BepsKwh(etNaturalGas, ueDomHotWater), 0.0);
    switch (Energy) {
    case etNaturalGas: return source == hsPropane || source == hsMazoutOil ? -x : 0;
    case etPropane: return source == hsPropane ? x : 0;
    case etMazoutOil: return source == hsMazoutOil ? x : 0;
    default: return 0;
    }
}

double TXJDoe2Building::GetCookingCorrection(TXJEnergyType Energy) const
{
    // Only natural gas and propane, and only with cooking.
    if (!HasCooking() || (Energy != etNaturalGas && Energy != etPropane)) return 0;
    const double g = GetTotalCookingPower(1), p = GetTotalCookingPower(2);
    if (g + p <= 0) return 0;
    // Propane's part of the cooking power moves from gas to propane, out of the non-process share
    // of BEPS gas source uses. Gas 30 and propane 10, with ratio 0.25 and 4000 kWh, give 0.75 x
    // 4000 x 10 / 40 = 750.
    const double b = std::max((1 - GetProcessRatio(true)) * BepsKwh(etNaturalGas, ueSourceUses), 0.0) * p / (g + p);
    return Energy == etNaturalGas ? -b : b;
}

double TXJDoe2Building::GetProcessCorrection(TXJEnergyType Energy) const
{
    if (!HasProcess() || Energy < etNaturalGas || Energy > etMazoutOil) return 0;
    // The process share of BEPS gas source uses, times the process fuel ratio of this energy's
    // heating source: 0.25 x 4000 x 0.5 = 500. Only natural gas to oil, and only with process.
    return std::max(GetProcessRatio(true) * BepsKwh(etNaturalGas, ueSourceUses), 0.0) *
        FBuildingSpaces->ProcessFuelRatio(EnergyTypeToHeatingSource(Energy));
}

double TXJDoe2Building::GetCookingTransfertConsumption(TXJEnergyType Energy, int Month) const
{
    if (!HasCooking()) return 0;
    // E and F are the month's non-process electrical and fuel source uses.
    const double E = (1 - GetProcessRatio(false)) * GetUsageConsumption(uElectrical, ueSourceUses, Month);
    const double F = (1 - GetProcessRatio(true)) * GetUsageConsumption(uFuel, ueSourceUses, Month);
    const TXJCookingSimulation& cs = *FCookingSimulation;
    auto C = [&cs](int i, int j) { return cs.GetRatio(i, j); };
    // Cases 1 to 3 are Energy's underlying values; any other value gives 0.
    switch (static_cast<int>(Energy)) {
    case 1: return C(1, 0) * F + C(2, 0) * F - C(0, 1) * E - C(0, 2) * E;
    case 2: return E * C(0, 1) + F * C(2, 1) - F * C(1, 0) - F * C(1, 2);
    case 3: return E * C(0, 2) + F * C(1, 2) - F * C(2, 0) - F * C(2, 1);
    default: return 0;
    }
}

double TXJDoe2Building::GetTotalCharge(TXJEnergyType Energy) const
{
    const TXJDoe2Extractor* ex = Ex2();
    // A negative total charge reads as 0.
    return ex && ex->ESD() ? std::max(ex->ESD()->GetTotalCharge(Energy), 0.0) : 0;
}

double TXJDoe2Building::GetMonthlyCharge(TXJEnergyType Energy, int Month) const
{
    const TXJDoe2Extractor* ex = Ex2();
    return ex && ex->ESE() ? ex->ESE()->GetRateValue(Energy, Month, 12) : 0;
}

double TXJDoe2Building::GetTotalEnergyMonthlyCharge(int Month) const
{
    double sum = 0;
    for (TXJEnergyType e : {etElectricity, etNaturalGas, etPropane, etMazoutOil}) sum += GetMonthlyCharge(e, Month);
    return sum;
}

double TXJDoe2Building::GetMonthlyConsumption(TXJEnergyType Energy, int Month) const
{
    const TXJDoe2Extractor* ex = Ex2();
    if (!ex || !ex->PSB()) return 0;
    // The PS-B value, with -1 read as 0 and fuels turned into kWh, plus the added consumption. For
    // electricity that includes the space-heat correction. A result within MinKwh of zero gives 0:
    // 0.4 with MinKwh 1 gives 0.
    double v = ex->PSB()->GetEnergyConsumption(Energy, MonthOf(Month));
    if (v == -1) v = 0;
    if (Energy >= etNaturalGas && Energy <= etMazoutOil) v *= EnergyUnitToKWh(Energy);
    v += GetAddedConsumption(Energy, Month);
    const double minKwh = FCalculation ? FCalculation->MinKwh() : 0;
    return std::fabs(v) > minKwh ? v : 0;
}

double TXJDoe2Building::GetMonthlyDemand(TXJEnergyType Energy, int Month) const
{
    const TXJDoe2Extractor* ex = Ex2();
    if (!ex || !ex->PSB()) return 0;
    const double v = ex->PSB()->GetPeakDemand(Energy, MonthOf(Month));
    return v == -1 ? 0 : v;
}

double TXJDoe2Building::GetUsageConsumption(TXJElectricalOrFuel Group, TXJUsageID EndUse, int Month) const
{
    // Both groups together go to the base; cooking is never read here.
    if (Group == uBoth) return TXJCustomBuilding::GetUsageConsumption(Group, EndUse, Month);
    if (EndUse == ueCooking) return 0;
    const double minKwh = FCalculation ? FCalculation->MinKwh() : 0;
    // Other is the total less the ten reported end uses, each got through this method.
    if (EndUse == ueOther) {
        double v = GetTotalConsumption(Group, Month);
        for (std::size_t i = 0; i < ReportedCount; ++i) v -= GetUsageConsumption(Group, ReportedEndUses[i], Month);
        return std::fabs(v) > minKwh ? v : 0;
    }
    const TXJDoe2Extractor* ex = Ex2();
    if (!ex || !ex->PSE()) return 0;
    const TXJDOE2rapportPSE& pse = *ex->PSE();
    const TXJMonth m = MonthOf(Month);
    auto value = [&](TXJUsageID u) {
        const double c = pse.GetEnergyEndUse(Group, u, m);
        return c == -1 ? 0.0 : c;
    };
    // Misc equipment adds source uses when there is process, and space heat adds supplementary
    // heat when defined. Fuel returns in kWh with no correction; electricity adds the space-heat
    // and refrigeration corrections.
    double c = value(EndUse);
    if (EndUse == ueMiscEquipmt && HasProcess()) c += value(ueSourceUses);
    if (EndUse == ueSpaceHeat && pse.EndUseDefined(Group, ueSupplmtHeat)) c += value(ueSupplmtHeat);
    if (Group == uFuel) return MBtuToKwh(c);
    if (EndUse == ueSpaceHeat) c += GetCorrSpaceHeat(Month);
    if (EndUse == ueRefrigeration) c += GetCorrRefgKwh(Month);
    return c;
}

double TXJDoe2Building::GetEnergyYearUsage(TXJEnergyType Energy, TXJUsageID EndUse) const
{
    // Cooking, when there is cooking or process, is the year's source uses plus the cooking and
    // process corrections and the cooking transfer of month 12.
    if (EndUse == ueCooking) {
        if (!HasCooking() && !HasProcess()) return 0;
        return GetEnergyYearUsage(Energy, ueSourceUses) + GetCookingCorrection(Energy) +
            GetCookingTransfertConsumption(Energy, 12) + GetProcessCorrection(Energy);
    }
    if (EndUse == ueOther) {
        // Other is the year's consumption less the ten reported end uses, or 0 within MinKwh.
        double v = GetYearConsumption(Energy);
        for (std::size_t i = 0; i < ReportedCount; ++i) v -= GetEnergyYearUsage(Energy, ReportedEndUses[i]);
        const double minKwh = FCalculation ? FCalculation->MinKwh() : 0;
        return std::fabs(v) > minKwh ? v : 0;
    }
    const TXJDoe2Extractor* ex = Ex2();
    if (!ex) return 0;
    const TXJDOE2rapportBEP* beps = ex->BEPS();
    // Electricity reads BEPU, giving 0 when the end use is not defined there, and takes
    // supplementary heat from BEPS. The month-12 refrigeration and space-heat corrections go to
    // their own end use and to the total.
    if (Energy == etElectricity) {
        const TXJDOE2rapportBEP* bepu = ex->BEPU();
        if (!bepu || !bepu->EnergyDefined(etElectricity, EndUse)) return 0;
        double v = bepu->GetAnnualEnergy(etElectricity, EndUse);
        if (EndUse == ueSpaceHeat && beps && beps->EnergyDefined(etElectricity, ueSupplmtHeat))
            v += beps->GetAnnualEnergy(etElectricity, ueSupplmtHeat);
        if (EndUse == ueRefrigeration || EndUse == ueTotal) v += GetCorrRefgKwh(12);
        if (EndUse == ueSpaceHeat || EndUse == ueTotal) v += GetCorrSpaceHeat(12);
        return v;
    }
    // Fuels read BEPS, with -1 read as 0 and supplementary heat added to space heat.
    if (Energy < etNaturalGas || Energy > etMazoutOil || !beps) return 0;
    double v = beps->GetAnnualEnergy(Energy, EndUse);
    if (v == -1) v = 0;
    if (EndUse == ueSpaceHeat && beps->EnergyDefined(Energy, ueSupplmtHeat))
        v += beps->GetAnnualEnergy(Energy, ueSupplmtHeat);
    v = MBtuToKwh(v);
    // Misc equipment also takes the year's cooking usage. The DHW correction goes to DHW and
    // total, the cooking and process corrections to the total only.
    if (EndUse == ueMiscEquipmt) v += GetEnergyYearUsage(Energy, ueCooking);
    if (EndUse == ueDomHotWater || EndUse == ueTotal) v += GetDhwCorrection(Energy);
    if (EndUse == ueTotal) v += GetCookingCorrection(Energy) + GetProcessCorrection(Energy);
    return v;
}

double TXJDoe2Building::GetPeakBreakDownPourcentage(TXJEnergyType Energy, TXJUsageID EndUse, int Month) const
{
    const TXJDoe2Extractor* ex = Ex2();
    if (!ex || !ex->PSF()) return 0;
    const TXJMonth m = MonthOf(Month);
    // For a fuel's space heat, demand d is the peak demand times heat content over 1000, and the
    // share is what remains after DHW use c. d = 50 and c = 0.01 give (50 - 10) / 50 = 0.8; d = 0
    // gives 0. Other cases read PS-F column 2.
    if (Energy >= etNaturalGas && Energy <= etMazoutOil && EndUse == ueSpaceHeat && ex->PSB() && ex->PSE()) {
        const double d = std::max(ex->PSB()->GetPeakDemand(Energy, m), 0.0) * EnergyHeatContents[Energy] / 1000;
        const double c = std::max(ex->PSE()->GetPeakUsage(uFuel, ueDomHotWater, m), 0.0);
        return d == 0 ? 0 : (d - 1000 * c) / d;
    }
    return ex->PSF()->GetEndUseValue(Energy, EndUse, 2, m);
}

double TXJDoe2Building::GetAddedConsumption(TXJEnergyType Energy, int Month) const
{
    const double v = TXJCustomBuilding::GetAddedConsumption(Energy, Month);
    // Electricity adds the space-heat correction to the base's value.
    return Energy == etElectricity ? v + GetCorrSpaceHeat(Month) : v;
}

bool TXJDoe2Building::GetCoolingTowerDualUse() const
{
    // Both the plant assignment and the plant must need a cooling tower; no plant gives false.
    return FPlantAssign->NeedCoolingTower() && FPlant && FPlant->GetNeedCoolingTower();
}

double TXJDoe2Building::GetMonthlyEnergyUsage(TXJEnergyType Energy, TXJUsageID EndUse, int Month) const
{
    const TXJDoe2Extractor* ex = Ex2();
    // PS-F column 0 times the energy's kWh factor; energies outside electricity to oil give 0.
    if (!ex || !ex->PSF() || Energy < etElectricity || Energy > etMazoutOil) return 0;
    return ex->PSF()->GetEndUseValue(Energy, EndUse, 0, MonthOf(Month)) * EnergyUnitToKWh(Energy);
}

// ---- Results of an earlier run

int TXJDoe2Building::Load(const std::string& cPath, const std::string& cFileName, bool CheckIni, std::string& oName,
                          std::string& ErrMsg)
{
    const int result = TXJCustomBuilding::Load(cPath, cFileName, CheckIni, oName, ErrMsg);
    // The building is disabled whatever the load's outcome.
    SetEnabled(false);
    // Without its run information the building has nothing to read results for.
    if (result != 0) return result;
    // Returns the base's code when it is not 0. Otherwise -5 when the listing is missing, with
    // ErrMsg the file name and "?"; -4 without extractors or info; -2 when Ex1 fails.
    const std::string listing =
        oName + (FCalculation ? BuildingLinks().CalculationListingExtension(FCalculation, rlOutput) : std::string());
    if (!plat::FileExists(listing)) {
        ErrMsg = listing + "?";
        return -5;
    }
    TXJDoe2Extractor* ex1 = Ex1();
    TXJDoe2Extractor* ex2 = Ex2();
    if (!ex1 || !ex2) {
        ErrMsg = "Ex1.info?";
        return -4;
    }
    // Ex1 reads mode 7 and gives the version and the number of thermal spaces. Ex2 reads mode 5
    // with systems auto-size, 6 otherwise; the input file's geometry and the results follow.
    ex1->Extract(listing, 7, true);
    if (!ex1->RunOK()) {
        ErrMsg = ex1->ErrMsg();
        return -2;
    }
    if (!ex1->Info() || !ex1->Info()->Defined()) {
        ErrMsg = "Ex1.info?";
        return -4;
    }
    if (FProject) FProject->SetVersionString(ex1->Info()->Version());
    SetNbOfThermalSpaces(ex1->LSB() ? ex1->LSB()->NbOfSpaces() : 0);
    ex2->Extract(listing, GetAutoSize(dstSYSTEMS) ? 5 : 6, true);
    LoadFileGeometry(oName + (FCalculation ? BuildingLinks().CalculationInputExtension(FCalculation) : std::string()));
    ExecuteResults();
    return result;
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2ExpandFile

namespace {

// Callers pass trimmed text: an empty line or one starting with $ is a comment.
bool IsBdlComment(const std::string& trimmed) { return trimmed.empty() || trimmed[0] == '$'; }

// The name as written (quotes kept: BDL needs them for names with blanks) and the value of an item.
bool SplitBdlItem(const std::string& item, std::string& name, std::string& value)
{
    // Text without = is not an item.
    if (item.find('=') == std::string::npos) return false;
    SplitNameValue(item, '=', true, false, name, value);
    return true;
}

}   // namespace

TXJDoe2ExpandFile::TXJDoe2ExpandFile(TXJCustomCalculation* cCalculation) : TXJInputExpandFile(cCalculation) {}

TXJDoe2ExpandFile::TXJDoe2ExpandFile(TXJCustomCalculation* cCalculation, const plat::TStringList& cStrings)
    : TXJInputExpandFile(cCalculation, cStrings)
{}

std::string TXJDoe2ExpandFile::NormalizeLine(const std::string& line)
{
    // "A=  B " gives "A = B"; a line without = is only trimmed.
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return plat::Trim(line);
    return plat::Trim(std::string_view(line).substr(0, eq)) + " = " + plat::Trim(std::string_view(line).substr(eq + 1));
}

int TXJDoe2ExpandFile::GetNamesLengthBlok()
{
    // The block's first entry, its command, is left out. Widths count characters, not bytes.
    std::size_t longest = 0;
    std::string name, value;
    for (int i = 1; i < slBlok.Count(); ++i)
        if (SplitBdlItem(slBlok.Get(i), name, value)) longest = std::max(longest, plat::CharLength(name));
    return static_cast<int>(longest);
}

std::vector<std::string> TXJDoe2ExpandFile::GetBlockLines(bool /*withoutEnd*/)
{
    std::vector<std::string> lines;
    FTitleBlok = GetInfoBlok();
    // The title goes first, as a $ comment.
    if (!FTitleBlok.empty()) lines.push_back("$ " + FTitleBlok);
    const std::size_t width = static_cast<std::size_t>(GetNamesLengthBlok());
    std::string name, value;
    for (int i = 0; i < slBlok.Count(); ++i) {
        const std::string& item = slBlok.Get(i);
        // Items align on =: width 10 and name TYPE give TYPE, 6 blanks, then " = PSZ". Lines
        // without = are indented past the =, except the last, which stays as it is.
        if (SplitBdlItem(item, name, value)) {
            const std::size_t length = plat::CharLength(name);
            lines.push_back(name + std::string(width > length ? width - length : 0, ' ') + " = " + value);
        } else if (i < slBlok.Count() - 1) {
            lines.push_back(std::string(width + 3, ' ') + item);
        } else {
            lines.push_back(item);
        }
    }
    return lines;
}

void TXJDoe2ExpandFile::extract()
{
    TXJInputExpandFile::extract();
    BegBlk.clear();
    EndBlk.clear();
    std::string suffix;   // "." + the section of the last "INPUT" command
    bool open = false;   // inside a block that runs over several lines
    for (int j = 0; j < slFile.Count(); ++j) {
        std::string r = plat::Trim(slFile.Get(j));
        // Comment lines neither open nor close a block.
        if (IsBdlComment(r)) continue;
        if (open) {
            // Inside a block only a line equal to BlockEnd closes it, and that line becomes the
            // block's end.
            if (r == BlockEnd) {
                EndBlk.back() = j;
                open = false;
            }
            continue;
        }
        const std::size_t eq = r.find('=');
        // The name loses its quotes, and the blanks around = go: "Z 1" = SPACE gives Z 1=SPACE.
        if (eq != std::string::npos)
            r = plat::Trim(plat::StringReplace(r.substr(0, eq), "\"", "")) + "=" + plat::Trim(r.substr(eq + 1));
        const bool oneLine = plat::EndsStr(BlockEnd, r);
        // A block that closes on its own line loses BlockEnd.
        if (oneLine) r = plat::Trim(std::string_view(r).substr(0, r.size() - BlockEnd.size()));
        // The section command alone, or followed by a blank: a name such as "INPUT-ZONE" opens none.
        const bool section = plat::StartsStr(SectionCommand, r) &&
            (r.size() == SectionCommand.size() || r[SectionCommand.size()] == ' ' || r[SectionCommand.size()] == '\t');
        // A section command sets the suffix for the entries that follow and is listed without one.
        // After SectionCommand LOADS, a block Z 1=SPACE is listed as Z 1=SPACE.LOADS.
        if (section) {
            const std::size_t blank = r.find_first_of(" \t");
            suffix =
                blank == std::string::npos ? std::string() : "." + plat::Trim(std::string_view(r).substr(blank + 1));
            slList.Add(r);
        } else {
            slList.Add(r + suffix);
        }
        // Each block starts and ends at its first line until a closing line moves its end.
        BegBlk.push_back(j);
        EndBlk.push_back(j);
        open = !oneLine;
    }
    // a block left open runs to the end of the text
    if (open) EndBlk.back() = slFile.Count() - 1;
}

std::string TXJDoe2ExpandFile::GetInfoBlok()
{
    if (FNoBlok < 0 || static_cast<std::size_t>(FNoBlok) >= BegBlk.size()) return std::string();
    const int first = BegBlk[static_cast<std::size_t>(FNoBlok)];
    std::string title;
    // Looks at the two lines above the block. When both are $ comments the upper one, read last,
    // is the title; at most 80 characters after the $ are kept.
    for (int line = first - 1; line >= first - 2; --line) {
        if (line < 0 || line >= slFile.Count()) continue;
        const std::string text = plat::Trim(slFile.Get(line));
        if (!text.empty() && text[0] == '$') title = plat::Trim(plat::LeftStr(std::string_view(text).substr(1), 80));
    }
    return title;
}

int TXJDoe2ExpandFile::FindReferences(const std::string& BlockName)
{
    std::vector<TXJBlockReference> references;
    // Counts only: MaxCount 0 keeps no reference.
    return FindReferences(BlockName, references, 0);
}

int TXJDoe2ExpandFile::FindReferences(const std::string& BlockName, std::vector<TXJBlockReference>& References,
                                      int MaxCount)
{
    // A line counts when its text after the first =, once trimmed, is exactly BlockName, so a name
    // inside a list does not count. Up to MaxCount references keep block and line; the count
    // covers all of them.
    References.clear();
    int count = 0;
    const std::size_t blocks = std::min(BegBlk.size(), EndBlk.size());
    for (std::size_t b = 0; b < blocks; ++b) {
        // An end past the file is held to its last line.
        const int last = std::min(EndBlk[b], slFile.Count() - 1);
        for (int line = std::max(BegBlk[b], 0); line <= last; ++line) {
            const std::string& text = slFile.Get(line);
            const std::size_t eq = text.find('=');
            if (eq == std::string::npos || plat::Trim(std::string_view(text).substr(eq + 1)) != BlockName) continue;
            ++count;
            if (static_cast<int>(References.size()) < MaxCount) References.push_back({static_cast<int>(b), line});
        }
    }
    return count;
}
