/*
 * Builds and checks the building spaces of a model, then splits each into thermal zones or thermal
 * spaces. A space owns its envelope parts, loads, schedule lists and zone list, and reads its
 * building, geometry and HVAC system through pointers that may be null; most methods fall back to
 * 0, false or nullptr when one is missing. LoadVarList, loadVar and InitVar fill a space from
 * variable lists and the variable library, Execute and ExecuteSystem write it to the building's
 * shared input file, and CheckValidity and the under-sizing checks report messages to the
 * building. TXJBuildingSpaces lists spaces and caches totals that every change to the list clears.
 */
#include "TXJCustomBuildingSpace.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomRule.h"
#include "TXJCustomThermalSpace.h"
#include "TXJInputFile.h"
#include "TXJMsgValidationList.h"
#include "TXJProcessEquipment.h"
#include "TXJScheduleEdit.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.LibraryCheck.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.utils.h"

// Declares the variable names the spaces read, each under its library section: V.BUILDING or
// V.LOAD.
void RegisterSpaceLibraryVariables()
{
    RegisterLibraryVariables("V.BUILDING", {"GLA_MAX"});
    // Refrigerated counters and cold rooms.
    RegisterLibraryVariables("V.BUILDING",
                             {"REFR_CFPR", "REFR_DPR", "COLD_CFPR", "COLD_DPR", "TL_T", "REFR_SUBC", "TL_NLR",
                              "TL_EVAP", "TL_COND", "REFR_PREC", "REFR_TCON", "REFR_ASW", "REFR_DESH", "COLD0",
                              "REFR_HUMD", "REFR_CTRL", "REFR_HUM0"});
    // These V.LOAD names include the ones InitVar reads by their full name through the load view
    // (MAT_CO, MAT_DE, MAT_SH, RES_FILM_H, RES_FILM_V, RES_W_12, RES_FL_4, RES_SO_12); the others
    // are read under names built from the tags of surfaces and loads.
    RegisterLibraryVariables("V.LOAD", {"RES_EWALL",  "MAT_CO",     "MAT_DE",    "MAT_SH",     "EWALL_INF",
                                        "GLA_RSIAIR", "GLA_CARSF",  "RES_ROF",   "RES_FILM_H", "RES_FILM_V",
                                        "RES_W_12",   "RES_FL_4",   "RES_SO_12", "CH_LAT_OC",  "CH_SENS_OC",
                                        "CH_LAT_SR",  "CH_SENS_SR", "CH_LAT_EQ", "CH_SENS_EQ", "FRAC_EC"});
    // Pools.
    RegisterLibraryVariables("V.BUILDING", {"POOL_MULT", "POOL_RECVRY", "POOL_DT", "POOL_DESIGN"});
    RegisterLibraryVariables("V.LOAD", {"CH_LAT_POOL", "CH_SENS_POOL"});
}

// ---------------------------------------------------------------------------------------------------------
// TXJRair

TXJRair::TXJRair() {}

// InitVar passes RES_FILM_H and RES_FILM_V here; the values are only stored and dumped by Vlist.
void TXJRair::SetValues(double cHorizontal, double cVertical)
{
    FHorizontal = cHorizontal;
    FVertical = cVertical;
}

// Leaves the node it opens open; the space's Vlist closes it with DecLevel(1) after the call.
void TXJRair::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(ClassName());
    sl.addFmt("Horizontal", FHorizontal, 4, 15);
    sl.addFmt("Vertical", FVertical, 4, 15);
}

// ---------------------------------------------------------------------------------------------------------
// TXJRMaterial

TXJRMaterial::TXJRMaterial() {}

// InitVar passes RES_W_12, RES_FL_4 and RES_SO_12, in that order, as wall, floor and soil.
void TXJRMaterial::SetValues(double cWall12inCon, double cFloor4inCon, double cSoil12in)
{
    FWall12inCon = cWall12inCon;
    FFloor4inCon = cFloor4inCon;
    FSoil12in = cSoil12in;
}

void TXJRMaterial::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(ClassName());
    // The entries are written in name order, not in argument order.
    sl.addFmt("Floor4inCon", FFloor4inCon, 4, 15);
    sl.addFmt("Soil12in", FSoil12in, 4, 15);
    sl.addFmt("Wall12inCon", FWall12inCon, 4, 15);
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomBuildingSpace

TXJCustomBuildingSpace::TXJCustomBuildingSpace(TXJCustomBuilding* cBuilding, TXJHvacCustomSystem* cSystem)
    : TXJObjectOfList(nullptr), FAirFilmRes(XJCreate<TXJRair>()), FBuilding(cBuilding),
      FCookingSpec(XJCreate<TXJCookingSpec>(this)), FElectricalLoad(XJCreate<TXJElectricalLoad>(this)),
      FFloor(XJCreate<TXJFloor>(this)), FHvacSystem(cSystem), FMatRes(XJCreate<TXJRMaterial>()),
      Foccupancy(XJCreate<TXJProcessEquipment>(this, pidOccupancy)),
      FInfiltration(XJCreate<TXJProcessEquipment>(this, pidInfiltration)),
      FOutsideWalls(XJCreate<TXJOutsideWalls>(this)), FOutsideWindows(XJCreate<TXJOutsideWindows>(this)),
      FRoof(XJCreate<TXJRoof>(this)), FUnderGround(XJCreate<TXJUnderGround>(this)),
      FHeatingSchedule(XJCreate<TXJScheduleListSpaceHT>(this)),
      FCoolingSchedule(XJCreate<TXJScheduleListSpaceCL>(this)), FExhaustSpec(XJCreate<TXJExhaustSpec>(this)),
      FThermalSpaces(XJCreate<TXJThermalSpaces>(this)), FThermalZones(XJCreate<TXJThermalZones>(this)),
      FProcess(XJCreate<TXJProcessEquipment>(this, pidProcess))
{
    // The system is stored directly rather than through SetHVAC, so constructing a space does not
    // add it to that system's BuildingSpaces list.
    NumberOwnWay(0);
}

// A space with a building but no system: CheckValidity fails it with error 100006 until SetHVAC
// gives it one.
TXJCustomBuildingSpace::TXJCustomBuildingSpace(TXJCustomBuilding* cBuilding)
    : TXJCustomBuildingSpace(cBuilding, nullptr)
{}

// Without a building, GeometricSpace returns nullptr, NewThermalSpace creates nothing and every
// message is dropped.
TXJCustomBuildingSpace::TXJCustomBuildingSpace() : TXJCustomBuildingSpace(nullptr, nullptr) {}

// The parts are freed in this order, the envelope first; the thermal spaces themselves belong to the building's
// list.
TXJCustomBuildingSpace::~TXJCustomBuildingSpace()
{
    FRoof.reset();
    FFloor.reset();
    FOutsideWalls.reset();
    FOutsideWindows.reset();
    FUnderGround.reset();
    FElectricalLoad.reset();
    FAirFilmRes.reset();
    FMatRes.reset();
    Foccupancy.reset();
    FInfiltration.reset();
    // The list only references the thermal spaces, so resetting it leaves them alive in the
    // building's list.
    FThermalSpaces.reset();
    FThermalZones.reset();
    FCookingSpec.reset();
    FHeatingSchedule.reset();
    FCoolingSchedule.reset();
    FExhaustSpec.reset();
    FProcess.reset();
}

// The name goes through CleanObjectName before it is stored; the dump, the messages and
// FindSpaceFromName all see the cleaned form.
void TXJCustomBuildingSpace::SetName(const std::string& Value) { FName = CleanObjectName(Value); }

// Passing nullptr only detaches the space. Setting the same system again removes the space and
// lists it again. Thermal spaces created earlier keep the system list they were registered in:
// this method does not move them.
void TXJCustomBuildingSpace::SetHVAC(TXJHvacCustomSystem* HvacSys)
{
    // A space is listed by one system only, and once.
    if (FHvacSystem) FHvacSystem->BuildingSpaces().Remove(this);
    FHvacSystem = HvacSys;
    if (HvacSys && HvacSys->BuildingSpaces().IndexOf(this) < 0) HvacSys->BuildingSpaces().AddRef(this);
}

// For example, RefNo 3 gives ".3".
std::string TXJCustomBuildingSpace::Suffix() const { return "." + std::to_string(RefNo()); }

// True for any nonzero FIdentity; SplitThermalZones uses the same test to decide whether the rule
// mode is consulted.
bool TXJCustomBuildingSpace::GetKindOf() const { return FIdentity != 0; }

// A real space with an area of exactly 0 (no zone area and no underground area) is not OK.
bool TXJCustomBuildingSpace::IsOk() const { return GetIsReal() && GetArea() > 0; }

// RefNo is 1-based and the geometry's list is 0-based: RefNo 1 reads item 0. RefNo 0, or a RefNo
// beyond the count, gives nullptr rather than an out-of-range read.
TXJGeometricSpace* TXJCustomBuildingSpace::GeometricSpace() const
{
    const TXJCustomBuildingGeometry* geometry = FBuilding ? FBuilding->Geometry() : nullptr;
    if (!geometry) return nullptr;
    const TXJGeometricSpaces& gs = geometry->GeometricSpaces();
    const int index = RefNo() - 1;
    return index >= 0 && index < gs.Count() ? gs.Items(index) : nullptr;
}

// A space that is not real, or that has no building, is never a plenum; the answer then comes from
// its geometric space, and with no geometric space it is false.
bool TXJCustomBuildingSpace::IsPlenum() const
{
    if (!FBuilding || !GetIsReal()) return false;
    // Only a drawn geometry has plenums.
    const TXJCustomBuildingGeometry* geometry = FBuilding->Geometry();
    if (!geometry || !geometry->GetIsDefined()) return false;
    const TXJGeometricSpace* gs = GeometricSpace();
    return gs && gs->IsPlenum();
}

bool TXJCustomBuildingSpace::HasCooking() const { return FCookingSpec->Enabled(); }

bool TXJCustomBuildingSpace::HasProcess() const { return FProcess->Enabled(); }

// Window area over wall area of one orientation, e.g. a 30 window on a 120 wall gives 0.25. A
// missing wall or window, or a wall of area 0, gives 0 rather than a division by zero.
double TXJCustomBuildingSpace::GetWindowToWallRatio(TXJOrientation Orientation) const
{
    const TXJOutsideWall* wall = FOutsideWalls->WallOfOrientation(Orientation);
    const TXJOutsideWindow* window = FOutsideWindows->WindowOfOrientation(Orientation);
    if (!wall || !window || wall->Area() == 0) return 0;
    return window->Area() / wall->Area();
}

// Uses at(), so a schedule type beyond the array throws std::out_of_range instead of reading past
// it.
std::string TXJCustomBuildingSpace::GetOverrideScheduleIdx(TXJScheduleType TypeOf) const
{
    return FOverrideScheduleIdx.at(TypeOf);
}

void TXJCustomBuildingSpace::SetScheduleIdx(const std::string& v) { FScheduleIdx = CleanEngineText(v); }

void TXJCustomBuildingSpace::SetOverrideScheduleIdx(TXJScheduleType TypeOf, const std::string& Index)
{
    FOverrideScheduleIdx.at(TypeOf) = CleanEngineText(Index);
}

bool TXJCustomBuildingSpace::GetHaveOverrideSchedule(TXJScheduleType TypeOf) const
{
    return !FOverrideScheduleIdx.at(TypeOf).empty();
}

// A nonempty override for the type wins; otherwise the space's shared index applies to every type.
std::string TXJCustomBuildingSpace::GetIndScheduleIdx(TXJScheduleType TypeOf) const
{
    return GetHaveOverrideSchedule(TypeOf) ? GetOverrideScheduleIdx(TypeOf) : FScheduleIdx;
}

// Combines the index in force for the type with the type's code through SystemScheduleName; an
// empty result means the space has no schedule of that type.
std::string TXJCustomBuildingSpace::GetScheduleSectionName(TXJScheduleType TypeOf) const
{
    return SystemScheduleName(GetIndScheduleIdx(TypeOf), std::string(ScheduleTypeCodes[TypeOf]));
}

// When no template library is loaded, every nonempty section name counts as custom.
bool TXJCustomBuildingSpace::GetHaveCustomSchedule(TXJScheduleType TypeOf) const
{
    // A schedule the engine templates lack was drawn in the project's schedule editor.
    const std::string name = GetScheduleSectionName(TypeOf);
    if (name.empty()) return false;
    const TXJInputFile* library = SimulationGlobals().TemplateLibrary.Get();
    return !library || !library->SectionExists(name);
}

// Without a loaded schedule editor this is false, so CheckValidity then reports every custom
// schedule as missing.
bool TXJCustomBuildingSpace::GetCustomScheduleExists(TXJScheduleType TypeOf) const
{
    const TXJScheduleEdit* editor = SimulationGlobals().ScheduleEdit.Get();
    return editor && editor->SectionExists(GetScheduleSectionName(TypeOf));
}

// The factory picks the zone class by the building's calculation type; it may return nothing, and
// then no zone is added. The returned pointer belongs to FThermalZones and lives as long as the
// list keeps the zone.
TXJCustomThermalZone* TXJCustomBuildingSpace::NewThermalZone(TXJOrientation Dir)
{
    std::unique_ptr<TXJCustomThermalZone> z =
        ModelFactories().NewThermalZone(XJBuildingCalculationType(FBuilding), this, Dir);
    if (!z) return nullptr;
    TXJCustomThermalZone* raw = z.get();
    FThermalZones->Add(std::move(z));
    return raw;
}

// The new thermal space takes this space's RefNo and goes into up to three lists: this space's and
// the system's only reference it, while the building's list owns it.
TXJCustomThermalSpace* TXJCustomBuildingSpace::NewThermalSpace()
{
    // Only the building's list owns thermal spaces: without a building there is nothing to keep it.
    if (!FBuilding) return nullptr;
    // The project's factory: a thermal space of the building's engine class.
    std::unique_ptr<TXJCustomThermalSpace> t = ModelFactories().NewThermalSpace(XJBuildingCalculationType(FBuilding));
    if (!t) return nullptr;
    TXJCustomThermalSpace* raw = t.get();
    raw->SetRefNo(RefNo());
    raw->SetBuildingSpace(this);
    raw->SetBuilding(FBuilding);
    FThermalSpaces->AddRef(raw);
    FBuilding->ThermalSpaces().Add(std::move(t));
    // Points the thermal space at the building's list; when the space has a system, the call below
    // replaces it.
    raw->SetSpaces(&FBuilding->ThermalSpaces());
    if (FHvacSystem) {
        FHvacSystem->ThermalSpaces().AddRef(raw);
        // This call comes last, so a thermal space of a space served by a system ends up pointing
        // at the system's list, not the building's.
        raw->SetSpaces(&FHvacSystem->ThermalSpaces());
    }
    return raw;
}

namespace {

// A number of a variable list in the file format; 0 when empty or not a number.
double VarNumber(const plat::TStringList& sl, const std::string& Name)
{
    // The text is trimmed before parsing, e.g. " 12.5 " gives 12.5, while an empty value or "abc"
    // gives 0; FileFormatSettings fixes the decimal separator whatever the machine's locale.
    return plat::StrToFloatDef(plat::Trim(sl.Values(Name)), 0, FileFormatSettings);
}

// Only the exact text "1" is true: "true", "yes" or " 1" are false, since unlike VarNumber this
// does not trim.
bool VarFlag(const plat::TStringList& sl, const std::string& Name) { return sl.Values(Name) == "1"; }

// A pick-list choice as a value of E: a configured list longer than the enumeration gives E's first value
// (the custom or undefined one) rather than a value E does not have.
template <class E>
E VarPick(const plat::TStringList& sl, const std::string& Name, int Offset)
{
    // A negative index or one above E's highest value falls back on E{}, the enumeration's zero
    // value; e.g. index 7 for an enumeration whose highest value is 5 gives E{}.
    const int v = PickListValueIndex(sl, Name, Offset);
    return v >= 0 && v <= static_cast<int>(plat::High<E>()) ? static_cast<E>(v) : E{};
}

// The order north, east, south, west fixes the order of keys in the dumps and of the checks in
// CheckValidity.
constexpr std::array<TXJOrientation, 4> Orientations{oNorth, oEast, oSouth, oWest};

// Unmet hours from which a space counts as under-sized, heating and cooling alike.
constexpr double UnderSizingHoursLimit = 100.0;

}   // namespace

// Reads a space's geometry from a variable list whose keys are built from each part's surface tag
// plus a suffix, e.g. the roof's tag followed by "_AREA". A missing key reads as 0 through
// VarNumber.
void TXJCustomBuildingSpace::LoadVarList(const plat::TStringList& sl)
{
    SetName(sl.Values("NAME"));
    SetXMLID(sl.Values("XMLID"));
    FZoneArea = VarNumber(sl, "ZONE_AREA");
    FHeight = VarNumber(sl, "ZONE_HEIGHT");

    const std::string fl = FFloor->SurfaceTag();
    FFloor->SetArea(VarNumber(sl, fl + "_AREA"));
    // Falls back on FLOR_AREA when the tagged floor area is missing or 0.
    if (FFloor->Area() == 0) FFloor->SetArea(VarNumber(sl, "FLOR_AREA"));
    // The picked index is stored minus one: index 0 gives isolation type -1 and an explicit
    // transmission factor read from the _TF key, while index 3 gives type 2 and leaves the factor
    // untouched.
    int v = PickListValueIndex(sl, fl + "_ISO", 0);
    FFloor->SetIsolationType(v - 1);
    if (v == 0) FFloor->SetThermTransFac(VarNumber(sl, fl + "_TF"));

    const std::string rf = FRoof->SurfaceTag();
    FRoof->SetArea(VarNumber(sl, rf + "_AREA"));
    FRoof->SetIsolation(VarNumber(sl, rf + "_RES"));
    // The roof type, the window frame type and the glass types are read through VarPick, so an
    // index outside the enumeration falls back on the enumeration's zero value.
    FRoof->SetTypeOf(VarPick<TXJRoofType>(sl, rf + "_TYP", 1));

    const std::string gl = FOutsideWindows->SurfaceTag();
    const std::string wl = FOutsideWalls->SurfaceTag();
    // The frame type is read once and applied to the window of every orientation.
    const TXJWindowType frame = VarPick<TXJWindowType>(sl, gl + "_FR", 1);
    FOutsideWalls->SetHeight(VarNumber(sl, wl + "_HEIGHT"));
    // An orientation without a wall or a window object skips that part's keys; its values stay as
    // they were.
    for (TXJOrientation o : Orientations) {
        const std::string x(OrientationCodes[o]);
        if (TXJOutsideWall* wall = FOutsideWalls->WallOfOrientation(o)) {
            wall->SetArea(VarNumber(sl, wl + "_AREA_" + x));
            wall->SetIsolation(VarNumber(sl, wl + "_RES_" + x));
        }
        if (TXJOutsideWindow* window = FOutsideWindows->WindowOfOrientation(o)) {
            window->SetArea(VarNumber(sl, gl + "_AREA_" + x));
            const TXJGlassType g = VarPick<TXJGlassType>(sl, gl + "_TYP_" + x, 0);
            window->SetGlassType(g);
            // Only an undefined glass type reads its U and shading-coefficient keys; a listed type
            // leaves those values untouched.
            if (g == gtUndefined) {
                window->SetGlassConductance(VarNumber(sl, gl + "_U_" + x));
                window->SetCarsCoeff(VarNumber(sl, gl + "_SC_" + x));
            }
            window->SetTypeOf(frame);
        }
    }

    const std::string ug = FUnderGround->SurfaceTag();
    FUnderGround->SetWallArea(VarNumber(sl, ug + "_WALL_AREA"));
    FUnderGround->SetArea(VarNumber(sl, ug + "_AREA"));
    FUnderGround->SetWallHeight(VarNumber(sl, ug + "_WALL_HEIGHT"));
    // Same rule as the floor: index 0 means type -1 with an explicit factor from the _TF key.
    v = PickListValueIndex(sl, ug + "_ISO", 0);
    FUnderGround->SetIsolationType(v - 1);
    if (v == 0) FUnderGround->SetThermTransFac(VarNumber(sl, ug + "_TF"));
}

// Area times FMinOutsideAir divided by the occupancy density, e.g. area 1000, FMinOutsideAir 20
// and density 100 give 200. A density of 0 gives 0 rather than a division by zero.
double TXJCustomBuildingSpace::OAflow() const
{
    const double density = Foccupancy->Density();
    return density == 0 ? 0 : GetArea() * (FMinOutsideAir / density);
}

// E.g. an exhaust of 300 against an OAflow of 200 is an under-flow.
bool TXJCustomBuildingSpace::IsUnderFlow() const { return ExhaustFlow() > OAflow(); }

// A space with no building or no geometry counts as non-geometric.
bool TXJCustomBuildingSpace::IsNonGeometric() const
{
    const TXJCustomBuildingGeometry* geometry = FBuilding ? FBuilding->Geometry() : nullptr;
    return !geometry || geometry->IsNonGeometric();
}

// With a defined geometry the geometric space decides, and a missing one means not underground;
// otherwise the underground part's own enabled flag decides.
bool TXJCustomBuildingSpace::IsUnderGround() const
{
    const TXJCustomBuildingGeometry* geometry = FBuilding ? FBuilding->Geometry() : nullptr;
    if (geometry && geometry->GetIsDefined()) {
        const TXJGeometricSpace* gs = GeometricSpace();
        return gs && gs->IsUnderGround();
    }
    return FUnderGround->Enabled();
}

// Heating set point minus the cooling system's set temperature, e.g. 21 - 13 = 8; without a
// cooling system the heating set point is returned whole.
double TXJCustomBuildingSpace::GetDeltaT1() const
{
    const TXJHvacCustomCoolingSystem* cooling = FHvacSystem ? FHvacSystem->CoolingSystem() : nullptr;
    return FHeatingSetPoint - (cooling ? cooling->GetSetTemp() : 0);
}

// DeltaT1 plus the baseboard's adjustment factor. Without a baseboard it is 0, not DeltaT1.
double TXJCustomBuildingSpace::GetDeltaT2() const
{
    const TXJHvacCustomHeatingSystem* heating = FHvacSystem ? FHvacSystem->HeatingSystem() : nullptr;
    if (!heating || !heating->BaseBoard()) return 0;
    return GetDeltaT1() + heating->BaseBoard()->AjustmentFactor();
}

// The same, but with the heating terminal's adjustment factor; 0 without a terminal.
double TXJCustomBuildingSpace::GetDeltaT3() const
{
    const TXJHvacCustomHeatingSystem* heating = FHvacSystem ? FHvacSystem->HeatingSystem() : nullptr;
    if (!heating || !heating->Terminal()) return 0;
    return GetDeltaT1() + heating->Terminal()->AjustmentFactor();
}

// False without a system; otherwise 100 unmet hours or more. The base GetUnderSizingHours returns
// 0, so only a class that overrides it can ever reach the limit.
bool TXJCustomBuildingSpace::GetIsUnderSizing(TXJEnergyTransfertMode Mode) const
{
    return FHvacSystem && GetUnderSizingHours(Mode) >= UnderSizingHoursLimit;
}

// A plenum is enabled whatever its area or system; any other space needs both a positive area and
// a system.
bool TXJCustomBuildingSpace::GetEnabled() const { return IsPlenum() || (GetArea() > 0 && FHvacSystem); }

// Dumps the space as a node titled by its name, with booleans written as yes/no texts.
void TXJCustomBuildingSpace::Vlist(TXJvarList& sl)
{
    auto num = [&sl](const std::string& key, double v) { sl.addFmt(key, v, 4, 15); };
    auto flag = [&sl](const std::string& key, bool v) { sl.addFmt(key, std::string(YesNoTexts(v ? 1 : 0))); };
    sl.AddNodeAndTitle(FName);
    // Passing false means the dump computes validity without adding a single error or warning to
    // the building.
    flag("IsValid", CheckValidity(false));
    flag("KindOf", GetKindOf());
    num("DeltaT1", GetDeltaT1());
    num("DeltaT2", GetDeltaT2());
    num("DeltaT3", GetDeltaT3());
    for (TXJOrientation o : Orientations)
        num("WindowToWallRatio " + std::string(OrientationCodes[o]), GetWindowToWallRatio(o));
    num("Area", GetArea());
    num("CoolingSetPoint", GetCoolingSetPoint());
    flag("ElectronicThermostats", FElectronicThermostats);
    num("ExhaustFlow", ExhaustFlow());
    flag("ForceSingleZone", FForceSinglezone);
    flag("IsNonGeometric", IsNonGeometric());
    flag("HasCooking", HasCooking());
    flag("HasProcess", HasProcess());
    num("HeatingSetPoint", FHeatingSetPoint);
    num("Height", FHeight);
    sl.addFmt("Identity", static_cast<int>(FIdentity));
    flag("IsDummy", IsDummy());
    flag("IsOk", IsOk());
    flag("IsPlenum", IsPlenum());
    flag("IsReal", GetIsReal());
    flag("IsUnderFlow", IsUnderFlow());
    flag("IsUnderGround", IsUnderGround());
    num("MinOutsideAir", FMinOutsideAir);
    flag("MinOutsideAirByArea", FMinOutsideAirByArea);
    sl.addFmt("Name", FName);
    flag("NightSetBack", FNightSetBack);
    num("OAflow", OAflow());
    num("OutsideAirFlow", OutsideAirFlow());
    num("OutsideAirFlowRec", OutsideAirFlowRec());
    flag("RadiantFloor", FRadiantFloor);
    sl.addFmt("RefNo", static_cast<int>(RefNo()));
    sl.addFmt("ScheduleIdx", FScheduleIdx);
    flag("SCRRegulators", FSCRRegulators);
    num("THZ1MinArea", FTHZ1MinArea);
    num("THZ2MinArea", FTHZ2MinArea);
    num("THZMaxDepth", FTHZMaxDepth);
    num("THZNormDepth", FTHZNormDepth);
    sl.addFmt("XMLID", FXMLID);
    num("ZoneArea", FZoneArea);
    for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling}) {
        const std::string code = "[" + std::string(EnergyTransferModeCodes[mode]) + "]";
        flag("IsUnderSizing" + code, GetIsUnderSizing(mode));
        num("UnderSizingHours" + code, GetUnderSizingHours(mode));
    }
    // Each schedule type gets a child node that DecLevel(1) closes; the last DecLevel below closes
    // the Schedules node itself.
    sl.AddNodeAndTitle("Schedules");
    for (int t = 0; t < static_cast<int>(FOverrideScheduleIdx.size()); ++t) {
        const auto type = static_cast<TXJScheduleType>(t);
        sl.AddNodeAndTitle(GetScheduleSectionName(type));
        sl.addFmt("IndScheduleIdx", GetIndScheduleIdx(type));
        flag("HaveOverrideSchedule", GetHaveOverrideSchedule(type));
        sl.addFmt("OverrideScheduleIdx", GetOverrideScheduleIdx(type));
        flag("HaveCustomSchedule", GetHaveCustomSchedule(type));
        flag("CustomScheduleExists", GetCustomScheduleExists(type));
        sl.DecLevel(1);
    }
    sl.DecLevel(1);
    // These parts leave their node open after Vlist, so each call is followed by DecLevel(1).
    for (TXJObject* o : std::initializer_list<TXJObject*>{FMatRes.get(), FCookingSpec.get(), FProcess.get(),
                                                          FExhaustSpec.get(), FElectricalLoad.get(), Foccupancy.get(),
                                                          FInfiltration.get(), FAirFilmRes.get()}) {
        o->Vlist(sl);
        sl.DecLevel(1);
    }
    // A schedule's dump closes its own level.
    FHeatingSchedule->Vlist(sl);
    FCoolingSchedule->Vlist(sl);
    // Roof, floor and underground parts that are not enabled are left out of the dump entirely.
    for (TXJObject* o : std::initializer_list<TXJObject*>{FRoof.get(), FFloor.get(), FUnderGround.get()})
        if (o->Enabled()) {
            o->Vlist(sl);
            sl.DecLevel(1);
        }
    FOutsideWalls->Vlist(sl);
    FOutsideWindows->Vlist(sl);
    // Before the zoning both lists are empty and have nothing to show.
    if (FThermalZones->Count() > 0)
        FThermalZones->Vlist(sl);
    else if (FThermalSpaces->Count() > 0)
        FThermalSpaces->Vlist(sl);
}

// Writes the space's values to the building's shared input file.
void TXJCustomBuildingSpace::Execute()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    FElectricalLoad->LightingSpec().ResetRepartition(true);
    input.Setsuf(RefNo());
    input.addText("BZNAME", CleanEngineText(FName));
    input.addValue("REFNO", static_cast<int>(RefNo()));
    input.addValue("PC_T_H", FHeatingSetPoint);
    input.addValue("PC_T_C", GetCoolingSetPoint());
    input.addText("MAIN_SRC", std::string(MnecbHeatingSourceNames(FMainSource)));
    input.addText("ZONE_TYPE", std::string(BuildingSpaceKeywords[FTypeOf]));
    input.addValue("outsideAirArea", FMinOutsideAirByArea);
    // Without a building the floor weight is written as 0.
    input.addValue("FLOOR_W", FBuilding ? FBuilding->FloorWeightValue() : 0.0);
    const TXJCustomBuildingGeometry* geometry = FBuilding ? FBuilding->Geometry() : nullptr;
    // ExecuteMat repeats the same test, so a direct call also writes nothing when the geometry
    // imports its materials.
    if (!geometry || !geometry->ImportMaterials()) ExecuteMat();
    // The loads are written in this order: infiltration, occupancy, electrical load, pools (apart
    // from EnergyPlus), then process.
    FInfiltration->Execute();
    Foccupancy->Execute();
    FElectricalLoad->Execute();
    // EnergyPlus writes a pool with the system that serves it.
    if (FBuilding && !(FBuilding->Calculation() && FBuilding->Calculation()->TypeOf() == ctEPlus))
        FBuilding->Pools().ExecuteLoad(this);
    FProcess->Execute();
}

// Writes the system values: the set points under CH_T and RF_T, the heating then the cooling
// schedules, the engine hook, then each of the space's thermal spaces.
void TXJCustomBuildingSpace::ExecuteSystem()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addValue("CH_T", FHeatingSetPoint);
    input.addValue("RF_T", GetCoolingSetPoint());
    FHeatingSchedule->Execute();
    FCoolingSchedule->Execute();
    // The hook runs after the schedules and before the thermal spaces.
    ExecuteSystem2();
    for (int i = 0; i < FThermalSpaces->Count(); ++i) FThermalSpaces->Items(i)->ExecuteSystem();
}

// A space that is not real always passes. Heating is checked first and && stops there, so when
// heating fails the cooling check, and its warning, never runs.
bool TXJCustomBuildingSpace::CheckUnderSizing()
{
    return !GetIsReal() || (CheckHeatingUnderSizing() && CheckCoolingUnderSizing());
}

bool TXJCustomBuildingSpace::CheckCoolingUnderSizing()
{
    // GetIsUnderSizing is false without a system, so FHvacSystem is only dereferenced once it is
    // set. A cooling shortfall gives warning 200005 and never fails the check; air-supplier
    // systems are not warned.
    if (GetIsUnderSizing(etmCooling) && !FHvacSystem->IsAirSupplier() && FBuilding)
        FBuilding->Warnings().AddError(
            200005,
            {"SpaceName=" + FName, "NbHours=" + std::to_string(static_cast<long long>(GetUnderSizingHours(etmCooling))),
             "XMLID=" + FXMLID},
            FXMLID);
    return true;
}

bool TXJCustomBuildingSpace::CheckHeatingUnderSizing()
{
    // Returning here when heating is not under-sized also means FHvacSystem is set in everything
    // below.
    if (!GetIsUnderSizing(etmHeating)) return true;
    const bool reset = FHvacSystem->VentilationSystem().SetPointReset();
    int code = 0;
    // The message code depends on the system type, the set-point reset, mono-zone, refrigeration
    // and zone heat; 0 means no message. E.g. sys4 with reset, not mono-zone and without
    // refrigeration gives 51, which becomes error 100051 or warning 200051.
    switch (FHvacSystem->TypeOf()) {
    case sys4:
    case sys5:
        if (reset && !FHvacSystem->IsSysAmMonoZone())
            code = FHvacSystem->HasRefrigeration() ? 0 : 51;
        else
            code = FHvacSystem->HasRefrigeration() ? 78 : 52;
        break;
    case sys6:
    case sys7:
    case sys8:
    case sys9: code = FHvacSystem->HasZoneHeat() ? (reset ? 55 : 56) : (reset ? 53 : 54); break;
    case sys10:
    case sys11: code = reset ? 57 : 58; break;
    default: break;
    }
    // System types outside the table, and spaces without a building, pass silently.
    if (code == 0 || !FBuilding) return true;
    const bool dov = FBuilding->Rule() && FBuilding->Rule()->IsDov();
    const std::vector<std::string> values{
        "SpaceName=" + FName, "NbHours=" + std::to_string(static_cast<long long>(GetUnderSizingHours(etmHeating))),
        "XMLID=" + FXMLID};
    // Under a rule whose IsDov is true the shortfall is only a warning (200000 + code) and the
    // check passes; otherwise it is an error (100000 + code) and fails.
    if (dov) {
        FBuilding->Warnings().AddError(200000 + code, values, FXMLID);
        return true;
    }
    FBuilding->Errors().AddError(100000 + code, values, FXMLID);
    return false;
}

// Unlike the dump, this adds the messages to the building's lists.
bool TXJCustomBuildingSpace::GetIsValid() { return CheckValidity(true); }

// The add lambda drops a message when AddMessages is false or there is no building, but the result
// is computed the same way either way.
bool TXJCustomBuildingSpace::CheckValidity(bool AddMessages)
{
    auto add = [this, AddMessages](bool error, int code, const std::vector<std::string>& values) {
        if (!AddMessages || !FBuilding) return;
        if (error)
            FBuilding->Errors().AddError(code, values, FXMLID);
        else
            FBuilding->Warnings().AddError(code, values, FXMLID);
    };
    // A plenum is valid before any other test, even without a system.
    if (IsPlenum()) return true;
    const std::string name = "SpaceName=" + FName;
    const std::string id = "XMLID=" + FXMLID;
    // Without a system the space fails at once and no other check runs.
    if (!FHvacSystem) {
        add(true, 100006, {name, id});
        return false;
    }
    bool result = true;
    // A space that is not real needs only a system to be valid.
    if (!GetIsReal()) return result;
    // Fails only when both the zone area and the underground area are 0 or less.
    if (FZoneArea <= 0 && FUnderGround->Area() <= 0) {
        add(true, 100005, {name, id});
        result = false;
    }
    const TXJvarFile* view = SimulationGlobals().BuildingView.Get();
    const std::string limitName = FOutsideWindows->SurfaceTag() + "_MAX";
    // Without the building view the limit is -1.
    const double limit = view ? view->GetVarF(limitName, 0) : -1.0;
    // Without the limit the windows cannot be checked: the space fails once, in words, rather than on every
    // orientation against a limit of -1.
    const bool haveLimit = limit >= 0;
    if (!haveLimit) {
        if (AddMessages && FBuilding)
            FBuilding->Errors().AddMessage(100012,
                                           "Espace « " + FName + " » : la limite du rapport fenêtres-murs (variable " +
                                               limitName +
                                               " de la section V.BUILDING) manque dans la bibliothèque des "
                                               "variables ; la fenestration ne peut être vérifiée.",
                                           FXMLID);
        result = false;
    }
    // E.g. a limit of 0.4 and a ratio of 0.45 on the east side give error 100012 with
    // WindowLimitPct=40.
    for (TXJOrientation o : Orientations) {
        const std::vector<std::string> values{name, "Orientation=" + std::string(OrientationNames(o)),
                                              "WindowLimitPct=" + plat::FloatToStr(limit * 100, FileFormatSettings),
                                              id};
        if (haveLimit && GetWindowToWallRatio(o) > limit) {
            add(true, 100012, values);
            result = false;
        }
        const TXJOutsideWall* wall = FOutsideWalls->WallOfOrientation(o);
        const TXJOutsideWindow* window = FOutsideWindows->WindowOfOrientation(o);
        // A window with a stored area on an orientation that has no wall area gives a warning with
        // the same code 100012, and the space stays valid.
        if (window && window->StoredArea() != 0 && (!wall || wall->Area() == 0)) add(false, 100012, values);
    }
    // Checks the types from stOC up to, but not including, stES.
    for (int t = stOC; t < stES; ++t) {
        const auto type = static_cast<TXJScheduleType>(t);
        if (GetHaveCustomSchedule(type) && !GetCustomScheduleExists(type)) {
            add(true, 100092,
                {name, "ScheduleName=" + std::string(ScheduleTypeNames(type)),
                 "ScheduleID=" + GetOverrideScheduleIdx(type), id});
            result = false;
        }
    }
    return result;
}

// The base space is always real; classes that override this change what IsOk, IsPlenum, the area
// totals and the checks see.
bool TXJCustomBuildingSpace::GetIsReal() const { return true; }

// Zone area plus underground area, e.g. 800 + 200 = 1000.
double TXJCustomBuildingSpace::GetArea() const { return FZoneArea + FUnderGround->Area(); }

double TXJCustomBuildingSpace::GetUnderSizingHours(TXJEnergyTransfertMode Mode) const { return 0; }

// Only the hot and the low-temperature hot loops can be used, and only by an enabled process whose
// energy source is that loop's water.
bool TXJCustomBuildingSpace::ProcessUsesLoop(TXJWaterLoopType LoopType) const
{
    switch (LoopType) {
    case wltHot: return FProcess->Enabled() && FProcess->EnergySource() == hsHotWater;
    case wltHotLT: return FProcess->Enabled() && FProcess->EnergySource() == hsHotLtWater;
    default: return false;
    }
}

// 0 without a geometric space, as in GetWidth.
double TXJCustomBuildingSpace::GetLength() const
{
    const TXJGeometricSpace* g = GeometricSpace();
    return g ? g->Length() : 0;
}

double TXJCustomBuildingSpace::GetWidth() const
{
    const TXJGeometricSpace* g = GeometricSpace();
    return g ? g->Width() : 0;
}

double TXJCustomBuildingSpace::GetCoolingSetPoint() const { return FCoolingSetPoint; }

// The larger of the two, e.g. an exhaust of 300 against an OAflow of 200 gives 300.
double TXJCustomBuildingSpace::OutsideAirFlow() const { return std::max(ExhaustFlow(), OAflow()); }

// Without a make-up air system this is 0. The share above the exhaust is reduced by the recovery
// efficiency, e.g. 500 outside air, 300 exhaust and efficiency 0.6 give (500 - 300) × 0.4 + 300 =
// 380; when the exhaust is the larger flow the result is the exhaust itself.
double TXJCustomBuildingSpace::OutsideAirFlowRec() const
{
    const TXJHvacCustomSystem* makeUp = FHvacSystem ? FHvacSystem->sysAirMakeUp() : nullptr;
    if (!makeUp) return 0;
    const double exhaust = ExhaustFlow();
    const double efficiency = makeUp->VentilationSystem().RecoverySystem().Efficiency();
    return (OutsideAirFlow() - exhaust) * (1 - efficiency) + exhaust;
}

// Range-hood flow plus the space's other exhaust; both count whether or not cooking is enabled.
double TXJCustomBuildingSpace::ExhaustFlow() const { return FCookingSpec->RangeHoods().Flow() + FExhaustSpec->Flow(); }

// Called by ExecuteSystem after the schedules and before the thermal spaces.
void TXJCustomBuildingSpace::ExecuteSystem2()
{
    // a hook for the engine spaces
}

// Writes the MATB section header once per input file, then every wall's materials. The roof's
// materials follow only without a drawn geometry, or when the geometric space has a roof; a drawn
// geometry with no geometric space writes no roof.
void TXJCustomBuildingSpace::ExecuteMat()
{
    const TXJCustomBuildingGeometry* geometry = FBuilding ? FBuilding->Geometry() : nullptr;
    if (geometry && geometry->ImportMaterials()) return;
    TXJCustomBuilding::InputFile().addSectionOnce("MATB");
    FOutsideWalls->ExecuteMat();
    const bool drawn = geometry && geometry->GetIsDefined();
    const TXJGeometricSpace* gs = GeometricSpace();
    if (!drawn || (gs && gs->HaveRoof())) FRoof->ExecuteMat(false, false);
}

// Sets the materials and the default heat gains of the space from the load view of the variable
// library.
void TXJCustomBuildingSpace::InitVar()
{
    // Every value from the load view of the variable library; a variable it lacks (or a library not
    // loaded) reads as -1.
    const TXJvarFile* view = SimulationGlobals().LoadView.Get();
    auto var = [view](const std::string& name) { return view ? view->GetVarF(name, 0) : -1.0; };
    const double a = var("RES_" + FOutsideWalls->SurfaceTag());
    const double b = var("MAT_CO");
    const double c = var("MAT_DE");
    const double d = var("MAT_SH");
    FOutsideWalls->SetInfiltrationFactor(var(FOutsideWalls->SurfaceTag() + "_INF"));
    // The variable holds an RSI value: the factor gives the inch-pound resistance.
    FOutsideWindows->SetAirFilmRes(var(FOutsideWindows->SurfaceTag() + "_RSIAIR") * RPerRsi);
    FOutsideWindows->SetShadingCoefFactor(var(FOutsideWindows->SurfaceTag() + "_CARSF"));
    // Every wall gets the same conductivity, density and specific heat; only the resistance comes
    // from the wall tag's own variable.
    for (int i = 0; i < FOutsideWalls->Count(); ++i) FOutsideWalls->Items(i)->SetMaterial(a, b, c, d);
    FRoof->SetMaterial(var("RES_" + FRoof->SurfaceTag()), b, c, d);
    // Forces roof type III; LoadVarList also sets the roof type, so whichever of the two runs last
    // decides it.
    FRoof->SetTypeOf(rTypeIII);
    FAirFilmRes->SetValues(var("RES_FILM_H"), var("RES_FILM_V"));
    FMatRes->SetValues(var("RES_W_12"), var("RES_FL_4"), var("RES_SO_12"));
    // Occupancy, cooking and outlets read CH_LAT and CH_SENS followed by their own tag; the
    // process load is left to loadVar.
    for (TXJProcessEquipment* load :
         {Foccupancy.get(), static_cast<TXJProcessEquipment*>(FCookingSpec.get()), &FElectricalLoad->OutletsSpec()}) {
        load->HeatGain().Setlatent(var("CH_LAT" + load->GetTag()));
        load->HeatGain().Setsensible(var("CH_SENS" + load->GetTag()));
    }
    TXJLightingSpec& lighting = FElectricalLoad->LightingSpec();
    lighting.SetPowerFraction(var("FRAC" + lighting.GetTag()));
}

// Reads the zoning parameters, loads, schedules, set points and option flags from a variable list.
// The occupancy and outlet heat gains and the lighting fraction are the same fields InitVar sets,
// so the last of the two calls wins.
void TXJCustomBuildingSpace::loadVar(const plat::TStringList& sl)
{
    FForceSinglezone = VarFlag(sl, "SINGLE");
    FTHZMaxDepth = VarNumber(sl, "MAX_AREA");
    FTHZNormDepth = VarNumber(sl, "NORM_AREA");
    FTHZ1MinArea = VarNumber(sl, "MIN_AREA_1");
    FTHZ2MinArea = VarNumber(sl, "MIN_AREA_2");

    const std::string oc = Foccupancy->GetTag();
    Foccupancy->SetDensity(VarNumber(sl, "DENS" + oc));
    Foccupancy->HeatGain().Setlatent(VarNumber(sl, "CH_LAT" + oc));
    Foccupancy->HeatGain().Setsensible(VarNumber(sl, "CH_SENS" + oc));

    const std::string sr = FProcess->GetTag();
    // Text not among the heating source codes falls back on hsNone, the third argument.
    const int source = IndexOfText(HeatingSourceCodes, plat::Trim(sl.Values("TYPE" + sr)), hsNone);
    FProcess->SetEnergySource(static_cast<TXJHeatingSource>(source));
    FProcess->SetPowerBTUH(VarNumber(sl, "PUIS" + sr));
    FProcess->HeatGain().Setlatent(VarNumber(sl, "CH_LAT" + sr));
    FProcess->HeatGain().Setsensible(VarNumber(sl, "CH_SENS" + sr));

    FExhaustSpec->SetFlow(VarNumber(sl, "EVAC_CFM_Z_TOT"));

    TXJLightingSpec& lighting = FElectricalLoad->LightingSpec();
    const std::string ec = lighting.GetTag();
    lighting.SetDensity(VarNumber(sl, "DENS" + ec));
    lighting.SetPowerFraction(VarNumber(sl, "FRAC" + ec));
    lighting.SetTypeOf(VarPick<TXJInteriorLightingType>(sl, "TYPE" + ec, 0));
    lighting.SetRegulationType(VarPick<TXJInteriorLightingRegulationType>(sl, "REGT" + ec, 0));
    lighting.SetPctControled(VarNumber(sl, "REGP" + ec));

    TXJProcessEquipment& outlets = FElectricalLoad->OutletsSpec();
    const std::string eq = outlets.GetTag();
    outlets.SetDensity(VarNumber(sl, "DENS" + eq));
    outlets.HeatGain().Setlatent(VarNumber(sl, "CH_LAT" + eq));
    outlets.HeatGain().Setsensible(VarNumber(sl, "CH_SENS" + eq));

    // A pool is created only for a positive area and a building, and is set up only if NewPool
    // returns one.
    const double poolArea = VarNumber(sl, "POOL_AREA");
    if (poolArea > 0 && FBuilding)
        if (TXJPool* pool = FBuilding->NewPool(this)) {
            pool->SetArea(poolArea);
            pool->SetTypeOfDehum(VarPick<TXJDehumificatorType>(sl, "POOL_TYPE", 1));
        }
    if (FBuilding && VarFlag(sl, "COUNTERS")) FBuilding->NewRefrigeratedCounter(this);
    if (FBuilding && VarFlag(sl, "COLDROOMS")) FBuilding->NewColdRoom(this);

    // The shared index comes from the system-tagged SY key, and each type's override from SY_
    // followed by its code; an empty override means the shared index applies.
    SetScheduleIdx(sl.Values(SystemTag("SY")));
    for (int t = 0; t < static_cast<int>(FOverrideScheduleIdx.size()); ++t)
        SetOverrideScheduleIdx(static_cast<TXJScheduleType>(t), sl.Values("SY_" + std::string(ScheduleTypeCodes[t])));

    FHeatingSetPoint = VarNumber(sl, "PC_T_H");
    FCoolingSetPoint = VarNumber(sl, "PC_T_C");
    // Q_CFM_AN feeds OAflow; a density of 0 still makes OAflow 0 whatever this value is.
    FMinOutsideAir = VarNumber(sl, "Q_CFM_AN");
    FMinOutsideAirByArea = VarFlag(sl, "U_CFM_AN");
    FSCRRegulators = VarFlag(sl, "REG_SCR");
    FRadiantFloor = VarFlag(sl, "RAD_FLR");
    FElectronicThermostats = VarFlag(sl, "ELEC_THERM");
    FNightSetBack = VarFlag(sl, "REC_NOC");
}

// Writes a schedule of one type. A custom schedule is handed to the calculation's
// TransformSchedule with the editor's text, which is empty without an editor; any other schedule
// is written as an index under the system-tagged type code.
void TXJCustomBuildingSpace::AddSchedule(TXJScheduleType TypeOf)
{
    if (GetHaveCustomSchedule(TypeOf)) {
        // The editor's schedule, written in the engine's form by the calculation.
        const std::string name = GetScheduleSectionName(TypeOf);
        const TXJScheduleEdit* editor = SimulationGlobals().ScheduleEdit.Get();
        TXJCustomCalculation* calculation = FBuilding ? FBuilding->Calculation() : nullptr;
        // Without a building calculation, the template library's calculation is used; with
        // neither, nothing is written for a custom schedule.
        if (!calculation)
            if (TXJInputFile* library = SimulationGlobals().TemplateLibrary.Get()) calculation = library->Calculation();
        if (calculation) calculation->TransformSchedule(name, editor ? editor->GetSection(name) : std::string());
        return;
    }
    TXJCustomBuilding::InputFile().AddScheduleIdx(SystemTag(std::string(ScheduleTypeCodes[TypeOf])),
                                                  GetIndScheduleIdx(TypeOf), true);
}

// ---------------------------------------------------------------------------------------------------------
// TXJBuildingSpaces

TXJBuildingSpaces::TXJBuildingSpaces(TXJCustomBuilding* cBuilding) { FBuilding = cBuilding; }

// The lists of a system and of a thermal space only reference spaces; the building's list is built
// without this call.
TXJBuildingSpaces::TXJBuildingSpaces(TXJHvacCustomSystem* cHvacSystem)
{
    FHvacSystem = cHvacSystem;
    SetOwnsObjects(false);
}

TXJBuildingSpaces::TXJBuildingSpaces(TXJCustomThermalSpace* cThermalSpace)
{
    FThermalSpace = cThermalSpace;
    SetOwnsObjects(false);
}

// 0 means "not computed" in every cached total, so resetting to 0 makes the next read recompute
// them.
void TXJBuildingSpaces::ResetValues()
{
    FWallsArea = {};
    FWindowsArea = {};
    FFloorArea = FRoofArea = FArea = FUgFloorArea = FUgWallsArea = FPlenumsArea = 0;
    FCookingPower = {};
    FProcessPower = {};
}

// Because 0 marks "not computed", a list whose real total is 0 recomputes it on every call.
double TXJBuildingSpaces::Area()
{
    if (FArea == 0) FArea = PeekArea();
    return FArea;
}

// Computes without storing, which lets const code read the area. Spaces that are not real and
// plenums are left out, e.g. spaces of 100 and 50 plus a plenum of 20 give 150.
double TXJBuildingSpaces::PeekArea() const
{
    if (FArea != 0) return FArea;
    double a = 0;
    for (int i = 0; i < Count(); ++i) {
        const TXJCustomBuildingSpace* s = Items(i);
        if (s->GetIsReal() && !s->IsPlenum()) a += s->GetArea();
    }
    return a;
}

// Unlike Area, this sums the roofs of every space, plenums included; the other totals below do the
// same.
double TXJBuildingSpaces::RoofArea()
{
    if (FRoofArea == 0)
        for (int i = 0; i < Count(); ++i) FRoofArea += Items(i)->Roof().Area();
    return FRoofArea;
}

double TXJBuildingSpaces::FloorArea()
{
    if (FFloorArea == 0)
        for (int i = 0; i < Count(); ++i) FFloorArea += Items(i)->Floor().Area();
    return FFloorArea;
}

double TXJBuildingSpaces::UGFloorArea()
{
    if (FUgFloorArea == 0)
        for (int i = 0; i < Count(); ++i) FUgFloorArea += Items(i)->UnderGround().Area();
    return FUgFloorArea;
}

double TXJBuildingSpaces::UGWallsArea()
{
    if (FUgWallsArea == 0)
        for (int i = 0; i < Count(); ++i) FUgWallsArea += Items(i)->UnderGround().WallArea();
    return FUgWallsArea;
}

// Uses the full GetArea of each plenum, underground part included.
double TXJBuildingSpaces::PlenumsArea()
{
    if (FPlenumsArea == 0)
        for (int i = 0; i < Count(); ++i)
            if (Items(i)->IsPlenum()) FPlenumsArea += Items(i)->GetArea();
    return FPlenumsArea;
}

double TXJBuildingSpaces::TotalFloorArea() { return FloorArea() + UGFloorArea(); }

// An orientation outside oNorth..oWest gives 0; each orientation's total is cached on its own.
double TXJBuildingSpaces::GetDirWallsArea(int Orientation)
{
    if (Orientation < oNorth || Orientation > oWest) return 0;
    double& v = FWallsArea[static_cast<std::size_t>(Orientation)];
    if (v == 0)
        for (int i = 0; i < Count(); ++i)
            if (const auto* w = Items(i)->OutsideWalls().WallOfOrientation(static_cast<TXJOrientation>(Orientation)))
                v += w->Area();
    return v;
}

double TXJBuildingSpaces::GetDirWindowsArea(int Orientation)
{
    if (Orientation < oNorth || Orientation > oWest) return 0;
    double& v = FWindowsArea[static_cast<std::size_t>(Orientation)];
    if (v == 0)
        for (int i = 0; i < Count(); ++i)
            if (const auto* w =
                    Items(i)->OutsideWindows().WindowOfOrientation(static_cast<TXJOrientation>(Orientation)))
                v += w->Area();
    return v;
}

// Sums the totals for orientation values 1 to 4 through GetDirWallsArea, whose range check makes
// any other value count 0.
double TXJBuildingSpaces::WallsArea()
{
    double a = 0;
    for (int o = 1; o <= 4; ++o) a += GetDirWallsArea(o);
    return a;
}

double TXJBuildingSpaces::WindowsArea()
{
    double a = 0;
    for (int o = 1; o <= 4; ++o) a += GetDirWindowsArea(o);
    return a;
}

// E.g. 400 of windows over 1600 of walls gives 0.25; no walls gives 0.
double TXJBuildingSpaces::WindowToWallRatio()
{
    const double walls = WallsArea();
    return walls == 0 ? 0 : WindowsArea() / walls;
}

double TXJBuildingSpaces::GetDirWindowToWallRatio(int Orientation)
{
    const double walls = GetDirWallsArea(Orientation);
    return walls == 0 ? 0 : GetDirWindowsArea(Orientation) / walls;
}

// Area over floor plus underground floor; 0 when there is no floor at all.
double TXJBuildingSpaces::AreaToFloorRatio()
{
    const double floor = TotalFloorArea();
    return floor > 0 ? Area() / floor : 0;
}

double TXJBuildingSpaces::RoofToFloorRatio()
{
    const double floor = TotalFloorArea();
    return floor > 0 ? RoofArea() / floor : 0;
}

// Sums only enabled cooking, per source 0 to 2; any other source gives 0.
double TXJBuildingSpaces::GetCookingPower(int Source)
{
    if (Source < 0 || Source > 2) return 0;
    double& v = FCookingPower[static_cast<std::size_t>(Source)];
    if (v == 0)
        for (int i = 0; i < Count(); ++i) {
            const TXJCookingSpec& cooking = Items(i)->CookingSpec();
            if (cooking.Enabled()) v += cooking.GetPower(Source);
        }
    return v;
}

// Sums the power of enabled processes whose energy source is exactly this one.
double TXJBuildingSpaces::GetProcessPower(int Source)
{
    if (Source < hsElectricity || Source > hsMazoutOil) return 0;
    double& v = FProcessPower[static_cast<std::size_t>(Source)];
    if (v == 0)
        for (int i = 0; i < Count(); ++i) {
            const TXJProcessEquipment& process = Items(i)->Process();
            if (process.Enabled() && process.EnergySource() == Source) v += process.PowerBTUH();
        }
    return v;
}

// A value set here is returned by later reads until the list changes; a value of 0 is recomputed
// on the next read.
void TXJBuildingSpaces::SetCookingPower(int Source, double Value)
{
    if (Source >= 0 && Source <= 2) FCookingPower[static_cast<std::size_t>(Source)] = Value;
}

void TXJBuildingSpaces::SetProcessPower(int Source, double Value)
{
    if (Source >= hsElectricity && Source <= hsMazoutOil) FProcessPower[static_cast<std::size_t>(Source)] = Value;
}

void TXJBuildingSpaces::SetDirWallsArea(int Orientation, double Value)
{
    if (Orientation >= oNorth && Orientation <= oWest) FWallsArea[static_cast<std::size_t>(Orientation)] = Value;
}

void TXJBuildingSpaces::SetDirWindowsArea(int Orientation, double Value)
{
    if (Orientation >= oNorth && Orientation <= oWest) FWindowsArea[static_cast<std::size_t>(Orientation)] = Value;
}

// Sums the process power of source values 1 to 5.
double TXJBuildingSpaces::TotalProcessPower()
{
    double p = 0;
    for (int s = 1; s <= 5; ++s) p += GetProcessPower(s);
    return p;
}

// Returns the first space with this XMLID, or nullptr when none has it.
TXJCustomBuildingSpace* TXJBuildingSpaces::ItemByXMLID(const std::string& XMLID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->XMLID() == XMLID) return Items(i);
    return nullptr;
}

bool TXJBuildingSpaces::ProcessUsesLoop(TXJWaterLoopType LoopType) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->ProcessUsesLoop(LoopType)) return true;
    return false;
}

// Spaces that are not enabled get no thermal zones or thermal spaces.
void TXJBuildingSpaces::AddThermalSpaces()
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) Items(i)->AddThermalSpaces();
}

// Shares among natural gas, propane and oil. Natural gas gets the negated share of the other two,
// e.g. 60, 30 and 10 give -0.4 for gas, 0.3 for propane and 0.1 for oil. Other sources, or a total
// of 0, give 0.
double TXJBuildingSpaces::ProcessFuelRatio(int Source)
{
    if (Source < hsNaturalGas || Source > hsMazoutOil) return 0;
    const double p4 = GetProcessPower(hsPropane), p5 = GetProcessPower(hsMazoutOil);
    const double t = GetProcessPower(hsNaturalGas) + p4 + p5;
    if (t <= 0) return 0;
    if (Source == hsNaturalGas) return -(p4 + p5) / t;
    return (Source == hsPropane ? p4 : p5) / t;
}

// The inverse ratios stay 0 when the ratio they invert is 0.
double TXJBuildingSpaces::FloorToAreaRatio()
{
    const double r = AreaToFloorRatio();
    return r > 0 ? 1 / r : 0;
}

double TXJBuildingSpaces::AreaToRoofRatio()
{
    const double roof = RoofArea();
    return roof > 0 ? Area() / roof : 0;
}

double TXJBuildingSpaces::RoofToAreaRatio()
{
    const double r = AreaToRoofRatio();
    return r > 0 ? 1 / r : 0;
}

double TXJBuildingSpaces::FloorToRoofRatio()
{
    const double r = RoofToFloorRatio();
    return r > 0 ? 1 / r : 0;
}

// Every listed space counts, plenums and spaces that are not real included.
double TXJBuildingSpaces::ExhaustFlow() const
{
    double f = 0;
    for (int i = 0; i < Count(); ++i) f += Items(i)->ExhaustFlow();
    return f;
}

double TXJBuildingSpaces::ExhaustFlowToAreaRatio()
{
    const double area = Area();
    return area > 0 ? ExhaustFlow() / area : 0;
}

// Sums the full area of each space whose process uses the loop.
double TXJBuildingSpaces::GetAreaWaterLoop(TXJWaterLoopType LoopType) const
{
    double a = 0;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->ProcessUsesLoop(LoopType)) a += Items(i)->GetArea();
    return a;
}

// Each change to the list clears the cached totals before it happens.
int TXJBuildingSpaces::Add(std::unique_ptr<TXJCustomBuildingSpace> Item)
{
    ResetValues();
    return TXJObjectList::Add(std::move(Item));
}

int TXJBuildingSpaces::AddRef(TXJCustomBuildingSpace* Item)
{
    ResetValues();
    return TXJObjectList::AddRef(Item);
}

int TXJBuildingSpaces::Remove(const TXJCustomBuildingSpace* Item)
{
    ResetValues();
    return TXJObjectList::Remove(Item);
}

void TXJBuildingSpaces::Delete(int Index)
{
    ResetValues();
    TXJObjectList::Delete(Index);
}

// Returns the first space whose name matches under plat::SameText, or nullptr.
TXJCustomBuildingSpace* TXJBuildingSpaces::FindSpaceFromName(const std::string& cName) const
{
    for (int i = 0; i < Count(); ++i)
        if (plat::SameText(Items(i)->Name(), cName)) return Items(i);
    return nullptr;
}

void TXJBuildingSpaces::ExecuteSystem()
{
    for (int i = 0; i < Count(); ++i) Items(i)->ExecuteSystem();
}

// Null items are skipped.
bool TXJBuildingSpaces::NeedCoolingFunction() const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i) && Items(i)->CoolingSchedule().GetNeedFunction()) return true;
    return false;
}

// Every getter below fills its cache as a side effect; the saved values are put back at the end.
void TXJBuildingSpaces::Vlist(TXJvarList& sl)
{
    // A dump leaves the kept totals as it found them.
    const TXJDirValues walls = FWallsArea, windows = FWindowsArea;
    const std::array<double, 6> totals{FFloorArea, FRoofArea, FArea, FUgFloorArea, FUgWallsArea, FPlenumsArea};
    const auto cooking = FCookingPower;
    const auto process = FProcessPower;
    TXJObjectList::Vlist(sl);
    auto num = [&sl](const std::string& key, double v) { sl.addFmt(key, v, 4, 15); };
    sl.IncLevel(1);
    sl.AddNodeAndTitle("*Total*");
    // Sorting is on only while the total entries are written.
    sl.SetGoSort(true);
    num("Area", Area());
    num("RoofArea", RoofArea());
    num("WallsArea", WallsArea());
    num("FloorArea", FloorArea());
    num("TotalFloorArea", TotalFloorArea());
    num("UGFloorArea", UGFloorArea());
    num("UGWallsArea", UGWallsArea());
    num("PlenumsArea", PlenumsArea());
    num("WindowsArea", WindowsArea());
    for (TXJOrientation o : Orientations) {
        const std::string x = " " + std::string(OrientationCodes[o]);
        num("DirWallsArea" + x, GetDirWallsArea(o));
        num("DirWindowsArea" + x, GetDirWindowsArea(o));
        num("DirWindowToWallRatio" + x, GetDirWindowToWallRatio(o));
    }
    num("WindowToWallRatio", WindowToWallRatio());
    num("RoofToAreaRatio", RoofToAreaRatio());
    num("AreaToRoofRatio", AreaToRoofRatio());
    num("FloorToAreaRatio", FloorToAreaRatio());
    num("AreaToFloorRatio", AreaToFloorRatio());
    num("RoofToFloorRatio", RoofToFloorRatio());
    num("FloorToRoofRatio", FloorToRoofRatio());
    num("ExhaustFlow", ExhaustFlow());
    num("ExhaustFlowToAreaRatio", ExhaustFlowToAreaRatio());
    for (int c = 0; c <= 2; ++c)
        num("CookingPower[" + std::string(CookingEnergyNames(static_cast<std::size_t>(c))) + "]", GetCookingPower(c));
    for (int src = hsElectricity; src <= hsMazoutOil; ++src) {
        const std::string key = "[" + std::string(HeatingSourceCodes[src]) + "]";
        num("ProcessPower" + key, GetProcessPower(src));
        num("ProcessEnergyTransfertRatio" + key, ProcessFuelRatio(src));
    }
    // Water loop types 1 to 8, each with the area of the spaces whose process uses it.
    for (int l = 1; l <= 8; ++l)
        num("AreaWaterLoop[" + std::string(WaterLoopTypeShortCodes[l]) + "]",
            GetAreaWaterLoop(static_cast<TXJWaterLoopType>(l)));
    num("TotalProcessPower", TotalProcessPower());
    sl.SetGoSort(false);
    sl.DecLevel(2);
    FWallsArea = walls;
    FWindowsArea = windows;
    FFloorArea = totals[0];
    FRoofArea = totals[1];
    FArea = totals[2];
    FUgFloorArea = totals[3];
    FUgWallsArea = totals[4];
    FPlenumsArea = totals[5];
    FCookingPower = cooking;
    FProcessPower = process;
}

// ---------------------------------------------------------------------------------------------------------
// Thermal zones and thermal spaces of a building space

#include "TXJBuildingLinks.h"

namespace {

// A value of the zoning parameters that no area reaches: every zone merges and stays whole.
constexpr double SingleZoneLimit = 999999999.0;

}   // namespace

// Without a drawn, geometric layout the space is split into orientation zones, and the zones then
// make the thermal spaces. A drawn layout hands the work to the geometric space; with no geometric
// space nothing is created.
void TXJCustomBuildingSpace::AddThermalSpaces()
{
    // Zoned once: a second run would add fourteen more zones and a second set of thermal spaces.
    if (FThermalZones->Count() > 0 || FThermalSpaces->Count() > 0) return;
    const TXJCustomBuildingGeometry* geometry = FBuilding ? FBuilding->Geometry() : nullptr;
    const bool drawn = geometry && geometry->GetIsDefined() && !geometry->IsNonGeometric();
    if (!drawn) {
        SplitThermalZones();
        FThermalZones->AddSpaces();
    } else if (TXJGeometricSpace* gs = GeometricSpace()) {
        gs->AddThermalSpace();
    }
}

// Splits the space into one zone per orientation, sizes the perimeter and core zones from the wall
// shares, then merges the small ones.
void TXJCustomBuildingSpace::SplitThermalZones()
{
    if (FThermalZones->Count() > 0) return;
    // A single-zone system serves one zone, except the reference of a new construction for a space that
    // came from the project (it keeps the zoning of the proposed building); a tiny space is one zone.
    if (FHvacSystem && FHvacSystem->IsSingleZone()) {
        const TXJCustomRule* rule = FBuilding ? FBuilding->Rule() : nullptr;
        bool ncReference = false;
        if (rule && FIdentity != 0) {
            // The rule-mode hook must be set by the time a single-zone system serves a space with
            // an identity; otherwise this raises.
            if (!BuildingLinks().RuleMode) plat::RaiseAbstractError("TXJBuildingLinks", "RuleMode");
            ncReference = BuildingLinks().RuleMode(rule) == pNCref;
        }
        if (!ncReference) FForceSinglezone = true;
    }
    // E.g. a zone area of 10.5 forces a single zone.
    if (FZoneArea < 11.0) FForceSinglezone = true;
    // With these limits every zone with any area counts as small and merges, and no perimeter zone
    // is ever deeper than the maximum.
    if (FForceSinglezone) {
        FTHZ1MinArea = SingleZoneLimit;
        FTHZ2MinArea = SingleZoneLimit;
        FTHZMaxDepth = SingleZoneLimit;
    }
    // Zones are appended in orientation order, and zone(o) reads Items(o), so the list index
    // stands for the orientation.
    for (int o = oUndefined; o <= oInternal; ++o) NewThermalZone(static_cast<TXJOrientation>(o));
    // No zone class for the building's engine: nothing to zone.
    if (FThermalZones->Count() <= oInternal) return;
    auto zone = [this](TXJOrientation o) { return FThermalZones->Items(o); };

    // An area under 1 counts as 0, e.g. 0.6 gives no perimeter split at all.
    const double zoneArea = FZoneArea < 1.0 ? 0 : FZoneArea;
    const double wallsArea = FOutsideWalls->Area();
    const double roofArea = FRoof->Area();
    const double floorArea = FFloor->Area();
    // The core starts with the whole area, floor and roof, and each perimeter zone takes its part
    // from it.
    TXJCustomThermalZone* core = zone(oInternal);
    core->SetArea(zoneArea);
    core->SetFloorArea(floorArea);
    core->SetRoofArea(roofArea);
    if (wallsArea > 0 && zoneArea > 0)
        for (TXJOrientation o : {oNorth, oEast, oSouth, oWest}) {
            const TXJOutsideWall* wall = FOutsideWalls->WallOfOrientation(o);
            if (!wall) continue;
            TXJCustomThermalZone* z = zone(o);
            const double length = wall->Length();
            // E.g. an area ratio of 0.25 on a zone area of 1000 gives 250; on a wall 20 long that
            // is a depth of 12.5. With a maximum depth of 10 and a normal depth of 4.5 the zone
            // shrinks to 90, and the core keeps 910.
            z->SetArea(wall->AreaRatio() * zoneArea);
            z->SetHeight(FHeight);
            z->SetWallHeight(wall->Height());
            z->SetWallLengthDir(o, length);
            // Too deep a perimeter zone keeps the normal depth; the core takes the rest.
            if (length > 0 && z->Area() / length > FTHZMaxDepth) z->SetArea(length * FTHZNormDepth);
            z->SetRoofArea(roofArea * z->AreaRatio());
            z->SetFloorArea(floorArea * z->AreaRatio());
            core->SetArea(core->Area() - z->Area());
            core->SetRoofArea(core->roofArea() - z->roofArea());
            core->SetFloorArea(core->GetFloorArea() - z->GetFloorArea());
        }
    // A leftover core under 1 is dropped.
    if (core->Area() < 1.0) core->SetArea(0);
    // A small core goes back to the perimeter zones.
    if (core->Area() > 0 && core->Area() < FTHZ1MinArea && wallsArea > 0) {
        // The perimeter zones take back their unclamped share of the area; their roof and floor
        // areas stay as computed above.
        for (TXJOrientation o : {oNorth, oEast, oSouth, oWest})
            if (const TXJOutsideWall* wall = FOutsideWalls->WallOfOrientation(o))
                zone(o)->SetArea(wall->AreaRatio() * zoneArea);
        core->SetArea(0);
    }
    if (core->Area() > 0) {
        core->SetWallHeight(FOutsideWalls->Height());
        core->SetHeight(FHeight);
    } else {
        // A core without area also loses the roof and floor it had kept.
        core->SetRoofArea(0);
        core->SetFloorArea(0);
    }
    // The underground zone uses the underground wall height for both of its heights.
    if (FUnderGround->Area() > 0) {
        TXJCustomThermalZone* ug = zone(oUG);
        ug->SetArea(FUnderGround->Area());
        ug->SetWallHeight(FUnderGround->WallHeight());
        ug->SetHeight(FUnderGround->WallHeight());
    }
    // Merges go from corners to opposite pairs, then with the core, then with the underground
    // zone, which merges only under the stricter rule.
    MergeThermalZones(oNorth, oEast, oNE, true);
    MergeThermalZones(oSouth, oWest, oSW, true);
    MergeThermalZones(oNorth, oWest, oNW, true);
    MergeThermalZones(oSouth, oEast, oSE, true);
    MergeThermalZones(oNE, oSW, oNESW, true);
    MergeThermalZones(oNorth, oSouth, oNESW, true);
    MergeThermalZones(oEast, oWest, oNESW, true);
    MergeThermalZones(oNESW, oInternal, oNESWI, true);
    MergeThermalZones(oNESWI, oUG, oHUG, false);
    // A space wholly underground with a roof or walls is one half-underground zone.
    if (zoneArea == 0 && FUnderGround->Area() > 0 && (roofArea > 0 || wallsArea > 0)) {
        TXJCustomThermalZone* ug = zone(oUG);
        ug->SetRoofArea(roofArea);
        for (TXJOrientation o : {oNorth, oEast, oSouth, oWest}) {
            const TXJOutsideWall* wall = FOutsideWalls->WallOfOrientation(o);
            ug->SetWallLengthDir(o, wall ? wall->Length() : 0);
        }
        // The underground zone and the merged zone come together in oHUG, with the roof and wall
        // lengths set just above.
        MergeThermalZones(oUG, oHUG, oHUG, true);
    }
}

// Merges two zones into a target, which may be one of them. Any index beyond the list, or two
// empty zones, leaves the zones as they are. With Condition true a merge needs either zone to be
// small or a forced single zone; with false the first must be small and the second nonempty. E.g.
// north 40 and east 30 with a minimum of 50 give NE 70.
void TXJCustomBuildingSpace::MergeThermalZones(TXJOrientation First, TXJOrientation Second, TXJOrientation Target,
                                               bool Condition)
{
    const int count = FThermalZones->Count();
    if (First >= count || Second >= count || Target >= count) return;
    TXJCustomThermalZone* a = FThermalZones->Items(First);
    TXJCustomThermalZone* b = FThermalZones->Items(Second);
    TXJCustomThermalZone* t = FThermalZones->Items(Target);
    if (a->Area() == 0 && b->Area() == 0) return;
    auto small = [this](const TXJCustomThermalZone* z) { return z->Area() > 0 && z->Area() <= FTHZ1MinArea; };
    const bool merge = Condition ? small(a) || small(b) || FForceSinglezone : small(a) && b->Area() > 0;
    if (!merge) return;
    // Read both before writing: the target may be one of them.
    const double area = a->Area() + b->Area();
    const double floorArea = a->GetFloorArea() + b->GetFloorArea();
    const double roofArea = a->roofArea() + b->roofArea();
    // Areas and wall lengths add up, while the heights take the larger of the two.
    const double wallHeight = std::max(a->WallHeight(), b->WallHeight());
    const double height = std::max(a->Height(), b->Height());
    TXJDirValues lengths = {};
    for (TXJOrientation o : {oNorth, oEast, oSouth, oWest})
        lengths.at(o) = a->GetWallLengthDir(o) + b->GetWallLengthDir(o);
    t->SetArea(area);
    t->SetFloorArea(floorArea);
    t->SetRoofArea(roofArea);
    t->SetWallHeight(wallHeight);
    t->SetHeight(height);
    for (TXJOrientation o : {oNorth, oEast, oSouth, oWest}) t->SetWallLengthDir(o, lengths.at(o));
    // Only the source zones' area is cleared; their floor, roof and wall lengths keep their
    // values.
    if (a != t) a->SetArea(0);
    if (b != t) b->SetArea(0);
}
