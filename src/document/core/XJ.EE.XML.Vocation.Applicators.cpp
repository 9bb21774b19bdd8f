/*
 * Applies one of the numbered applicator changes to every matching item of a vocation and reports
 * how many cells changed and their mean relative change. RunApplicator takes the applicator's row
 * from a static table built once. It lists the walk's items (zones, systems, boiler or chiller
 * groups, or the study), leaving out position 0, and keeps those that pass the row's condition.
 * For window rows it checks every window type before any cell is touched. A TWalker then runs each
 * kept item through the row's kind, and the number tables the choices use are built lazily from
 * constant arrays as id=value string lists.
 */
#include "XJ.EE.XML.Vocation.Applicators.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "TXJProject.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.XML.Building.Defaults.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.RootServices.h"

namespace {

using TNode = plat::TXMLNode;
using TNodePtr = std::shared_ptr<TNode>;

// ---- Number tables ------------------------------------------------------------------------------------------

struct TWindowRow {
    // Id is the window type id; UType feeds the window-type list, while UGroup and SC feed the U
    // list of Group and the SC list of SCGroup.
    int Id;
    double UType, UGroup, SC;
    int Group, SCGroup;
};
// Every Group must stay below 5 and every SCGroup below 8, the sizes of the U and SC arrays in
// TTables, because Tables indexes those arrays with them unchecked.
constexpr TWindowRow kWindows[] = {
    {1310, 3.16, 3.16, 0.81, 0, 0}, {1311, 2.74, 2.74, 0.81, 0, 1}, {1312, 2.65, 2.56, 0.81, 0, 2},
    {1313, 3.16, 3.16, 0.55, 1, 0}, {1314, 2.74, 2.74, 0.54, 1, 1}, {1315, 2.56, 2.56, 0.54, 1, 2},
    {1316, 2.41, 2.36, 0.5, 2, 3},  {1317, 1.67, 1.67, 0.48, 2, 6}, {1318, 1.32, 1.32, 0.48, 2, 7},
    {1319, 1.67, 2.34, 0.35, 3, 3}, {1320, 1.67, 1.67, 0.33, 3, 6}, {1321, 1.32, 1.32, 0.32, 3, 7},
    {1322, 2.19, 2.19, 0.79, 4, 4}, {1323, 1.79, 1.79, 0.79, 4, 5},
};
// Basement numbers for ids 1570 to 1581 and slab numbers for ids 1680 to 1694, in that order; the
// loop counts in Tables must match these array lengths.
constexpr double kBasement[] = {1.94, 1.28, 0.99, 1.15, 0.75, 0.63, 0.56, 0.78, 1.3, 0.88, 0.79, 0.66};
constexpr double kSlab[] = {1.1, 0.73, 0.65, 0.75, 0.89, 0.7, 0.68, 0.78, 0.73, 0.79, 0.39, 0.65, 0.58, 0.56, 0.47};

struct TTables {
    plat::TStringList Basement, Slab, WindowType;
    std::array<plat::TStringList, 5> U;
    std::array<plat::TStringList, 8> SC;
};

void AddLine(plat::TStringList& List, int Id, double Number)
{
    // Writes one name=value line, for example 1310=3.16, with the invariant format so the decimal
    // separator does not depend on the locale.
    List.Add(plat::IntToStr(Id) + "=" + plat::FloatToStr(Number, plat::TFormatSettings::Invariant()));
}

const TTables& Tables()
{
    // A function-local static, so the lists are built once on first use, even with concurrent
    // first callers, and are only read afterwards.
    static const TTables t = [] {
        TTables r;
        for (int i = 0; i < 12; ++i) AddLine(r.Basement, 1570 + i, kBasement[i]);
        for (int i = 0; i < 15; ++i) AddLine(r.Slab, 1680 + i, kSlab[i]);
        for (const auto& w : kWindows) {
            AddLine(r.WindowType, w.Id, w.UType);
            // A type lands in the U list of its Group and the SC list of its SCGroup; for example
            // 1312 adds 1312=2.65 to WindowType, 1312=2.56 to U[0] and 1312=0.81 to SC[2].
            AddLine(r.U[static_cast<std::size_t>(w.Group)], w.Id, w.UGroup);
            AddLine(r.SC[static_cast<std::size_t>(w.SCGroup)], w.Id, w.SC);
        }
        return r;
    }();
    return t;
}

// Linear search over the fourteen rows; nullptr for any id not in the table.
const TWindowRow* WindowRow(int TypeId)
{
    for (const auto& w : kWindows)
        if (w.Id == TypeId) return &w;
    return nullptr;
}

// ---- Cells and conditions -----------------------------------------------------------------------------------

std::shared_ptr<TXMLElementCoquille> Cell(TNode& Item, TXmlTag Name)
{
    // Narrows to the concrete cell class because the walker needs its change methods; a cell of
    // another class throws EIntfCastError naming the tag.
    auto cell = std::dynamic_pointer_cast<TXMLElementCoquille>(CellOf(Item, Name));
    if (!cell) throw plat::EIntfCastError("Cellule de valeur attendue : " + std::string(Name.Name()));
    return cell;
}

// Ids are compared on their low 16 bits only, so a stored system type whose low 16 bits are 2006
// still matches 2006.
int Low16(int Id) { return Id & 0xFFFF; }
int SystemTypeOf(TNode& System) { return Low16(CellAsId(System, tags::cvc::SystemType)); }
bool IdIn(int Id, std::initializer_list<int> Ids)
{
    for (int i : Ids)
        if (i == Id) return true;
    return false;
}

// Row conditions: an item that fails one is dropped before the walk and is neither changed nor
// counted.
bool HasCooling(TNode& s) { return CellAsId(s, tags::cvc::CVCCentralCoolingSystem) != 0; }
bool NoRecoveryType1166(TNode& s) { return CellAsId(s, tags::cvc::CVCCentralAirHeatRecoveryType) != 1166; }
bool Humidified(TNode& s)
{
    return SystemTypeOf(s) != 2006 && CellAsId(s, tags::cvc::CVCCentralAirHumidifierEnergy) != 0;
}
bool CoolingIs1(TNode& s) { return CellAsId(s, tags::cvc::CVCCentralCoolingSystem) == 1; }
bool Preheated(TNode& s)
{
    return CellAsId(s, tags::cvc::CVCCentralCoolingSystem) != 1 &&
        CellAsId(s, tags::cvc::CVCCentralPreheatingEnergy) != 0;
}
// True for every system type not in the list; the listed types are kept out of the air-flow rate
// change.
bool AirFlowSystem(TNode& s) { return !IdIn(SystemTypeOf(s), {1211, 1212, 1223, 1224, 2002, 2006, 1214, 1216, 2003}); }
bool BoilerNotReadOnly(TNode& g)
{
    // Items that are not boiler groups pass; only a read-only boiler group is left out.
    auto* group = dynamic_cast<IXMLChaudiere*>(&g);
    return !group || !group->IsReadOnly();
}
bool TerminalHeating(TNode& z)
{
    // Only a terminal cell of the IXMLEC_CVCA_TERMINAL class can pass; a cell of any other class
    // gives false.
    auto t = std::dynamic_pointer_cast<IXMLEC_CVCA_TERMINAL>(CellOf(z, tags::zone::ZonesCVCTerminalHeatingType));
    return t && t->IsTerminal1442Or1444With1416();
}
bool TerminalCooling(TNode& z)
{
    auto t = std::dynamic_pointer_cast<IXMLEC_CVCA_TERMINAL>(CellOf(z, tags::zone::ZonesCVCTerminalHeatingType));
    return t && t->IsTerminal1442Or1444();
}
bool Basement(TNode& z) { return CellAsBoolean(z, tags::zone::ZonesSoilContactBasement); }
// The soil conditions build on each other: a basement wall needs the basement flag and a wall area
// above 0, and the insulated form also needs an insulation id above 0.
bool BasementWall(TNode& z) { return Basement(z) && CellNumber(z, tags::zone::ZonesBasementWallArea) > 0; }
bool BasementWallInsulated(TNode& z)
{
    return BasementWall(z) && CellNumber(z, tags::zone::ZonesBasementWallIsolation) > 0;
}
bool Slab(TNode& z) { return CellAsBoolean(z, tags::zone::ZonesSoilContactSlab); }
bool SlabInsulated(TNode& z) { return Slab(z) && CellNumber(z, tags::zone::ZonesSlabOnGradeIsolation) > 0; }

// ---- Per-item hooks -----------------------------------------------------------------------------------------

// Only the cell the zone's ventilation mode uses.
int NewAirCell(TNode& z) { return CellAsBoolean(z, tags::zone::ZonesNewAirIsPerOccupant) ? 0 : 1; }

// Index 0 is the per-occupant cell, capped at 1000000; index 1, the per-surface cell, is capped at
// 10000; Min keeps the row's 0.
void NewAirBounds(TNode&, int CellIndex, double& /*Min*/, double& Max) { Max = CellIndex == 0 ? 1000000 : 10000; }

// A window never outgrows 95 % of its wall.
void WindowAreaBounds(TNode& z, int CellIndex, double& /*Min*/, double& Max)
{
    static constexpr TXmlTag walls[] = {tags::zone::ZonesWallAreaN, tags::zone::ZonesWallAreaS,
                                        tags::zone::ZonesWallAreaE, tags::zone::ZonesWallAreW};
    // CellIndex 0 to 3 follows N, S, E, W, the order of kWindowAreasNSEW; for example a wall of 41
    // gives floor(38.95) = 38.
    Max = std::floor(0.95 * CellNumber(z, walls[CellIndex]));
}

// The fresh air cannot fall below what the served zones exhaust.
void AirFlowBounds(TNode& s, int, double& Min, double& /*Max*/)
{
    // Min restarts at 0 for each system; an item that is not an IXMLCVC keeps that 0.
    Min = 0;
    auto* system = dynamic_cast<IXMLCVC*>(&s);
    if (!system) return;
    auto add = [&](int Count, auto Get) {
        for (int i = 0; i < Count; ++i) {
            IXMLZonePtr zone;
            try {
                zone = Get(i);
            } catch (const plat::ERangeError&) {
                break;   // the lists are shorter than the document count: use what they hold
            }
            if (!zone) continue;
            // One cell after the other: reading a missing cell adds it, in the order read.
            const double exhaust = CellOf(*zone, tags::zone::ZonesEshaustDevicesFlow)->ValueAsDouble(0);
            Min += exhaust + CellOf(*zone, tags::zone::ZonesCookingExhaustDevicesFlow)->ValueAsDouble(0);
        }
    };
    // Indirect zones are added first, then direct ones; a zone listed in both adds its flows
    // twice.
    add(system->GetIndirectZoneCount(), [&](int i) { return system->GetIndirectZone(i); });
    add(system->GetDirectZoneCount(), [&](int i) { return system->GetDirectZone(i); });
}

// A standard insulation becomes custom first, its factor taken from the model, so the percent has a number
// to work on.
void MakeCustom(TNode& z, TXmlTag Insulation, int Custom, TXmlTag Factor, TXJEnveloppeSurfaceType Surface,
                int (*Index)(std::uint16_t))
{
    // Returns at once when the insulation already holds Custom, so running again keeps whatever
    // factor the cell has.
    auto insulation = Cell(z, Insulation);
    const int id = insulation->ValueAsId(0);
    if (id == Custom) return;
    TXJProject* model = DefaultsModel();
    // The index function turns the standard insulation id, narrowed to 16 bits, into the model's
    // index for the surface.
    const double factor =
        model ? model->GetOutsideSurfaceThermTransFactor(Surface, Index(static_cast<std::uint16_t>(id))) : ModelMissing;
    // With no model, or ModelMissing from it, the factor cell keeps its old number, yet the
    // insulation still becomes custom.
    if (factor != ModelMissing) Cell(z, Factor)->SetValueAsDouble(factor);
    insulation->SetValueAsDouble(Custom);
    insulation->Set_Value("");
}
void BasementCustom(TNode& z)
{
    // 1599 and 1699 are the ids this code writes as the custom insulation for the basement wall
    // and the slab.
    MakeCustom(z, tags::zone::ZonesBasementWallIsolation, 1599, tags::zone::ZonesBasementWallThermalFactor, estUgWall,
               GetBasementWallIsolationIndex);
}
void SlabCustom(TNode& z)
{
    MakeCustom(z, tags::zone::ZonesSlabOnGradeIsolation, 1699, tags::zone::ZonesSlabOnGradeThermalFactor, estSoilFloor,
               GetSlabOnGradeIsolationIndex);
}

// ---- The rows -----------------------------------------------------------------------------------------------

enum TWalk : std::uint8_t { wkZones, wkSystems, wkBoilers, wkChillers, wkStudy };
// kdSet skips a cell already at the value, while kdSetAlways writes and counts it anyway; kdWindow
// and kdHeaters run their own loops.
enum TKind : std::uint8_t { kdPercent, kdSet, kdSetAlways, kdAverage, kdChoice, kdWindow, kdHeaters };

using TCells = std::array<TXmlTag, 4>;   // unused places name nothing

// One applicator: the items to walk, up to four cells read in order until the first empty tag, the
// kind of change, its default bounds and optional hooks; unset fields keep their zero defaults.
struct TRow {
    TWalk Walk;
    TCells Cells;
    TKind Kind;
    // Only the percent kinds and the heaters read Min and Max, and a Bounds hook may replace them
    // per cell.
    double Min = 0, Max = 0;
    bool (*Condition)(TNode&) = nullptr;
    TApplicatorTable Table = atNone;
    // Per cell: the window area that must be above 0 (window kinds), the window type or the heater's energy.
    TCells Gates = {};
    TCells Types = {};
    int (*Pick)(TNode&) = nullptr;   // the one cell taking part
    void (*Bounds)(TNode&, int, double&, double&) = nullptr;   // bounds of the item's cell
    void (*Prepare)(TNode&) = nullptr;   // before the kind
};

constexpr TCells kWallAreas{tags::zone::ZonesWallAreaN, tags::zone::ZonesWallAreaS, tags::zone::ZonesWallAreaE,
                            tags::zone::ZonesWallAreW};
// The two orders differ: NSEW matches the walls in WindowAreaBounds, and NESW matches the N, E, S,
// W order of the window type and window rows' cells.
constexpr TCells kWindowAreasNSEW{tags::zone::ZonesWindowAreaN, tags::zone::ZonesWindowAreaS,
                                  tags::zone::ZonesWindowAreaE, tags::zone::ZonesWindowAreaW};
constexpr TCells kWindowAreasNESW{tags::zone::ZonesWindowAreaN, tags::zone::ZonesWindowAreaE,
                                  tags::zone::ZonesWindowAreaS, tags::zone::ZonesWindowAreaW};
constexpr TCells kWindowTypes{tags::zone::ZonesWindowTypeN, tags::zone::ZonesWindowTypeE, tags::zone::ZonesWindowTypeS,
                              tags::zone::ZonesWindowTypeW};
constexpr TCells kHeaterEnergies{tags::cvc::CVCCentralPreheatingEnergy, tags::cvc::CVCCentralHeatingEnergy,
                                 tags::cvc::CVCCentralAirHumidifierEnergy};
constexpr TXmlTag kHeatIntake = tags::cvc::CVCCentralHeatingIntakeTemperature;
constexpr TXmlTag kCoolIntake = tags::cvc::CVCCentralCoolingIntakeTemperature;
constexpr TXmlTag kPressure = tags::cvc::CVCCentralStaticPressure;
constexpr TXmlTag kRecovery = tags::cvc::CVCCentralAirHeatRecoveryEfficiency;
constexpr TXmlTag kHumidity = tags::cvc::CVCCentralAirMinimumRelativeHumidity;
constexpr TXmlTag kPreheatSet = tags::cvc::CVCCentralPreheatingSetpoint;

// A window row walks zones with one cell per side; each side is gated by its window area and
// steered by its window type.
TRow Window(TXmlTag N, TXmlTag E, TXmlTag S, TXmlTag W, double Max, TApplicatorTable Table)
{
    TRow r{wkZones, {N, E, S, W}, kdWindow, 0, Max};
    r.Table = Table;
    r.Gates = kWindowAreasNESW;
    r.Types = kWindowTypes;
    return r;
}

const std::array<TRow, apCount>& Rows()
{
    static const std::array<TRow, apCount> rows = [] {
        // Rows not assigned below stay value-initialised: zones walk, no cells, percent kind, so
        // running them changes nothing.
        std::array<TRow, apCount> r{};
        auto zone = [](TXmlTag Cell, double Min, double Max, bool (*If)(TNode&) = nullptr) {
            TRow row{wkZones, {Cell}, kdPercent, Min, Max};
            row.Condition = If;
            return row;
        };
        auto hvac = [](TXmlTag Cell, TKind Kind, double Min, double Max, bool (*If)(TNode&) = nullptr) {
            TRow row{wkSystems, {Cell}, Kind, Min, Max};
            row.Condition = If;
            return row;
        };
        r[apApplyWallIsolationChange] = zone(tags::zone::ZonesWallIsolation, 5, 70);
        // One row covers all four wall areas; each side changes and counts on its own.
        r[apApplyWallAreaChange] = TRow{wkZones, kWallAreas, kdPercent, 0, 240000};
        r[apApplyRoofIsolationChange] = zone(tags::zone::ZonesRoofIsolation, 5, 70);
        r[apApplyRoofAreaChange] = zone(tags::zone::ZonesRoofArea, 0, 500000);
        // The 0 maximum is replaced for each side by WindowAreaBounds.
        r[apApplyWindowAreaChange] = TRow{wkZones, kWindowAreasNSEW, kdPercent, 0, 0};
        r[apApplyWindowAreaChange].Bounds = WindowAreaBounds;
        r[apApplyWindowTypeChange] = TRow{wkZones, kWindowTypes, kdChoice};
        r[apApplyWindowTypeChange].Table = atWindowType;
        r[apApplyWindowTypeChange].Gates = kWindowAreasNESW;
        r[apApplyWindowUChange] = Window(tags::zone::ZonesWindowUN, tags::zone::ZonesWindowUE,
                                         tags::zone::ZonesWindowUS, tags::zone::ZonesWindowUW, 5, atWindowU);
        r[apApplyWindowSCChange] = Window(tags::zone::ZonesWindowSCN, tags::zone::ZonesWindowSCE,
                                          tags::zone::ZonesWindowSCS, tags::zone::ZonesWindowSCW, 1, atWindowSC);
        r[apApplyWindowCARSChange] = Window(tags::zone::ZonesWindowCARSN, tags::zone::ZonesWindowCARSE,
                                            tags::zone::ZonesWindowCARSS, tags::zone::ZonesWindowCARSW, 1, atWindowSC);
        r[apApplyPeopleHeatGainSensChange] = zone(tags::zone::ZonesPeopleHeatGainSens, 0, 2000);
        r[apApplyPeopleHeatGainLatChange] = zone(tags::zone::ZonesPeopleHeatGainLat, 0, 2000);
        r[apApplyPlugsLoadChange] = zone(tags::zone::ZonesPlugsLoad, 0, 99999);
        r[apApplyLightingDensityChange] = zone(tags::zone::ZonesLightingDensity, 0, 10);
        // Both new-air cells are listed, but Pick lets only the cell of the zone's current mode
        // take part.
        r[apApplyNewAirChange] =
            TRow{wkZones, {tags::zone::ZonesNewAirPerOccupant, tags::zone::ZonesNewAirPerSurface}, kdPercent, 0, 0};
        r[apApplyNewAirChange].Pick = NewAirCell;
        r[apApplyNewAirChange].Bounds = NewAirBounds;
        r[apApplyAirFlowRateChange] = hvac(tags::cvc::CVCCentralAirFlowRate, kdPercent, 0, 9999999, AirFlowSystem);
        r[apApplyAirFlowRateChange].Bounds = AirFlowBounds;
        r[apApplyHeatingIntakeTemperatureChange] = hvac(kHeatIntake, kdPercent, 50, 170);
        r[apSetHeatingIntakeTemperature] = hvac(kHeatIntake, kdSet, 0, 0);
        r[apAverageHeatingIntakeTemperature] = hvac(kHeatIntake, kdAverage, 0, 0);
        r[apApplyCoolingIntakeTemperatureChange] = hvac(kCoolIntake, kdPercent, 45, 70);
        r[apSetCoolingIntakeTemperature] = hvac(kCoolIntake, kdSet, 0, 0, HasCooling);
        r[apAverageCoolingIntakeTemperature] = hvac(kCoolIntake, kdAverage, 0, 0, HasCooling);
        r[apApplyStaticPressureChange] = hvac(kPressure, kdPercent, 0, 15);
        r[apSetStaticPressure] = hvac(kPressure, kdSetAlways, 0, 0);
        r[apAverageStaticPressure] = hvac(kPressure, kdAverage, 0, 0);
        r[apSetHeatRecoveryEfficiency] = hvac(kRecovery, kdSet, 0, 0, NoRecoveryType1166);
        r[apApplyHeatRecoveryEfficiencyChange] = hvac(kRecovery, kdPercent, 0, 100, NoRecoveryType1166);
        r[apApplyMinimumRelativeHumidityChange] = hvac(kHumidity, kdPercent, 20, 80, Humidified);
        r[apSetMinimumRelativeHumidity] = hvac(kHumidity, kdSet, 0, 0, Humidified);
        r[apAverageMinimumRelativeHumidity] = hvac(kHumidity, kdAverage, 0, 0, Humidified);
        r[apApplyCoolingEfficiencyChange] = hvac(tags::cvc::CVCCentralCoolingEfficiency, kdPercent, 4, 30, CoolingIs1);
        // Three heater cells, one per energy in kHeaterEnergies, changed together by the heaters
        // kind within 50 to 100.
        r[apApplyHeatingEfficiencyChange] =
            TRow{wkSystems,
                 {tags::cvc::CVCCentralPreheatingEfficiency, tags::cvc::CVCCentralHeatingEfficiency,
                  tags::cvc::CVCCentralAirHumidifierEfficiency},
                 kdHeaters,
                 50,
                 100};
        r[apApplyHeatingEfficiencyChange].Types = kHeaterEnergies;
        r[apApplyPreheatingSetpointChange] = hvac(kPreheatSet, kdPercent, 32, 55, Preheated);
        r[apSetPreheatingSetpoint] = hvac(kPreheatSet, kdSetAlways, 0, 0, Preheated);
        r[apAveragePreheatingSetpoint] = hvac(kPreheatSet, kdAverage, 0, 0, Preheated);
        r[apApplyChillerEfficiencyChange] = TRow{wkChillers, {tags::refroidisseur::ChillerEficiency}, kdPercent, 4, 30};
        r[apApplyBoilerEfficiencyChange] = TRow{wkBoilers, {tags::chaudiere::BoilersEfficiency}, kdPercent, 50, 100};
        r[apApplyBoilerEfficiencyChange].Condition = BoilerNotReadOnly;
        // The study is a single item rather than a list.
        r[apApplyExtLightingPowerChange] = TRow{wkStudy, {tags::etude::ExtLightingPower}, kdPercent, 0, 500};
        r[apApplyTerminalHeatingEfficiencyChange] =
            zone(tags::zone::ZonesCVCTerminalHeatingEfficiency, 1, 10, TerminalHeating);
        r[apApplyTerminalCoolingEfficiencyChange] =
            zone(tags::zone::ZonesCVCTerminalCoolingEfficiency, 4, 30, TerminalCooling);
        r[apApplyBasementWallAreaChange] = zone(tags::zone::ZonesBasementWallArea, 0, 4000000, Basement);
        r[apApplyBasementWallIsolationChange] = TRow{wkZones, {tags::zone::ZonesBasementWallIsolation}, kdChoice};
        r[apApplyBasementWallIsolationChange].Condition = BasementWallInsulated;
        r[apApplyBasementWallIsolationChange].Table = atBasementWall;
        r[apApplyBasementFloorAreaChange] = zone(tags::zone::ZonesBasementFloorArea, 0, 500000, Basement);
        // Prepare runs before the percent change, so a standard insulation first becomes custom
        // with the model's factor.
        r[apApplyBasementWallThermalFactorChange] =
            zone(tags::zone::ZonesBasementWallThermalFactor, 0.56, 1.94, BasementWall);
        r[apApplyBasementWallThermalFactorChange].Prepare = BasementCustom;
        r[apApplySlabOnGradeAreaChange] = zone(tags::zone::ZonesSlabOnGradeArea, 0, 4000000, Slab);
        r[apApplySlabOnGradeThermalFactorChange] = zone(tags::zone::ZonesSlabOnGradeThermalFactor, 0.39, 1.1, Slab);
        r[apApplySlabOnGradeThermalFactorChange].Prepare = SlabCustom;
        r[apApplySlabOnGradeIsolationChange] = TRow{wkZones, {tags::zone::ZonesSlabOnGradeIsolation}, kdChoice};
        r[apApplySlabOnGradeIsolationChange].Condition = SlabInsulated;
        r[apApplySlabOnGradeIsolationChange].Table = atSlabOnGrade;
        return r;
    }();
    return rows;
}

// ---- The walker ---------------------------------------------------------------------------------------------

// The items of a walk, template items (position 0) left out.
std::vector<TNodePtr> Items(IXMLVocation& V, TWalk Walk, int SystemType)
{
    // Position 0 is skipped at both levels: in the zone categories and in each category's zones.
    std::vector<TNodePtr> items;
    switch (Walk) {
    case wkZones: {
        auto categories = V.Get_Zones()->Get_ZoneCategoryData();
        for (int c = 1; c < categories->Count(); ++c) {
            auto zones = categories->Get_Item(c)->Get_Data();
            for (int z = 1; z < zones->Count(); ++z) items.push_back(zones->Get_Item(z));
        }
        break;
    }
    case wkSystems: {
        auto systems = V.Get_CVC()->Get_Data();
        for (int i = 1; i < systems->Count(); ++i) {
            auto s = systems->Get_Item(i);
            // SystemType 0 takes every system; otherwise only systems whose low 16 bits match.
            if (SystemType != 0 && SystemTypeOf(*s) != Low16(SystemType)) continue;
            items.push_back(s);
        }
        break;
    }
    case wkBoilers: {
        auto groups = V.Get_Chaudiere()->Get_Data();
        for (int i = 1; i < groups->Count(); ++i) items.push_back(groups->Get_Item(i));
        break;
    }
    case wkChillers: {
        auto groups = V.Get_Refroidisseur()->Get_Data();
        for (int i = 1; i < groups->Count(); ++i) items.push_back(groups->Get_Item(i));
        break;
    }
    case wkStudy: items.push_back(V.Get_Etude()); break;
    }
    return items;
}

class TWalker {
public:
    TWalker(const TRow& Row, double Value) : R(Row), V(Value) {}

    void Run(TNode& Item)
    {
        // Prepare runs before the kind dispatch, so the window and heater kinds get it too.
        if (R.Prepare) R.Prepare(Item);
        if (R.Kind == kdHeaters) return Heaters(Item);
        if (R.Kind == kdWindow) return Window(Item);
        const int only = R.Pick ? R.Pick(Item) : -1;
        // The loop stops at the first empty tag, so a row must list its cells without gaps.
        for (int i = 0; i < 4 && R.Cells[static_cast<std::size_t>(i)]; ++i) {
            if (only >= 0 && i != only) continue;
            // A gated side whose area is 0, negative or not a number is skipped.
            if (TXmlTag gate = R.Gates[static_cast<std::size_t>(i)]; gate && !(CellNumber(Item, gate) > 0)) continue;
            double min = R.Min, max = R.Max;
            // Bounds start from the row's values, and a hook may change them for this cell.
            if (R.Bounds) R.Bounds(Item, i, min, max);
            auto cell = Cell(Item, R.Cells[static_cast<std::size_t>(i)]);
            switch (R.Kind) {
            case kdPercent: Percent(*cell, min, max); break;
            case kdSet: Set(*cell, false); break;
            case kdSetAlways: Set(*cell, true); break;
            case kdAverage: Average(*cell); break;
            case kdChoice: Choice(*cell, ApplicatorNumberTable(R.Table)); break;
            default: break;
            }
        }
    }

    // Mean relative change over counted cells; for example 100→110 and 50→45 give (0.1 − 0.1) / 2
    // = 0, and 0 when nothing changed.
    ApplicatorResult Result() const { return {Count, Count ? Sum / Count : 0}; }

private:
    void Changed(double Old, double New)
    {
        ++Count;
        // A cell changed from 0 or less still counts but adds nothing to the sum, which pulls the
        // mean toward 0.
        if (Old > 0) Sum += New / Old - 1;
    }
    bool Percent(TXMLElementCoquille& Cell, double Min, double Max)
    {
        const double old = Cell.Get_ValueDouble();
        // A false return from the cell leaves it uncounted.
        if (!Cell.ApplyPercentChange(V, Min, Max)) return false;
        Changed(old, Cell.Get_ValueDouble());
        return true;
    }
    void Set(TXMLElementCoquille& Cell, bool Always)
    {
        const double old = Cell.Get_ValueDouble();
        if (!Always && old == V) return;
        Cell.SetValueAsDouble(V);
        Changed(old, Cell.Get_ValueDouble());
    }
    void Average(TXMLElementCoquille& Cell)
    {
        const double old = Cell.Get_ValueDouble();
        if (Cell.AverageWith(V)) Changed(old, Cell.Get_ValueDouble());
    }
    void Choice(TXMLElementCoquille& Cell, const plat::TStringList& Table)
    {
        // pct is passed by reference and comes back from the choice, and the sum takes that
        // returned number as it is.
        double pct = V;
        if (!Cell.ApplyPercentChangeToChoice(Table, pct)) return;
        ++Count;
        Sum += pct;
    }
    void Window(TNode& Zone)
    {
        for (std::size_t i = 0; i < 4; ++i) {
            if (!(CellNumber(Zone, R.Gates[i]) > 0)) continue;
            auto type = Cell(Zone, R.Types[i]);
            const int id = type->ValueAsId(0);
            // Type 1399 has no table row, so its own cell takes a plain percent change up to the
            // row's Max.
            if (id == 1399) {
                Percent(*Cell(Zone, R.Cells[i]), 0, R.Max);
                continue;
            }
            const TWindowRow* w = WindowRow(id);
            if (!w) throw plat::Exception("Type de fenetre inconnu");
            const bool u = R.Table == atWindowU;
            // The table holds only the types of the current type's group, so the choice stays
            // inside that group.
            const plat::TStringList& table = ApplicatorNumberTable(R.Table, u ? w->Group : w->SCGroup);
            // The old and new numbers come from the table rows, not from the side's cell; for
            // example 1317 moving to 1318 in U group 2 adds 1.32 / 1.67 − 1 ≈ −0.21.
            const double old = u ? w->UGroup : w->SC;
            double pct = V;
            if (!type->ApplyPercentChangeToChoice(table, pct)) continue;
            const TWindowRow* now = WindowRow(type->ValueAsId(0));
            // If the new id has no row, the change counts with a ratio of 1 and adds nothing.
            Changed(old, now ? (u ? now->UGroup : now->SC) : old);
        }
    }
    // Each burning heater changes; the system counts once, at the first change from a number above 0. A heater
    // of the same fuel as one already changed received its number through the cells' own copy: applying the
    // percent to it again would compound the change.
    void Heaters(TNode& System)
    {
        std::array<double, 3> before{};
        for (std::size_t i = 0; i < 3; ++i) before[i] = Cell(System, R.Cells[i])->Get_ValueDouble();
        bool counted = false;
        for (std::size_t i = 0; i < 3; ++i) {
            auto energy = CellOf(System, R.Types[i]);
            auto burns = std::dynamic_pointer_cast<IXMLEC_CVC_ENERGY>(energy);
            // An energy cell of the energy class decides through IsGasOrPropane; any other cell
            // decides by its id among these four.
            if (!(burns ? burns->IsGasOrPropane() : IdIn(energy->ValueAsId(0), {1031, 1032, 1092, 1093}))) continue;
            auto cell = Cell(System, R.Cells[i]);
            const double old = cell->Get_ValueDouble();
            if (old != before[i]) continue;
            // A heater still changes when the system is already counted or its old number is 0; it
            // just adds nothing to the count.
            if (!cell->ApplyPercentChange(V, R.Min, R.Max) || counted || !(old > 0)) continue;
            counted = true;
            ++Count;
            Sum += cell->Get_ValueDouble() / old - 1;
        }
    }

    const TRow& R;
    double V;
    int Count = 0;
    double Sum = 0;
};

// Every window type an applicator would walk is known before any cell changes, so a bad type cannot leave the
// building half-changed.
void CheckWindowTypes(const TRow& Row, const std::vector<TNodePtr>& Items)
{
    for (const auto& item : Items)
        for (std::size_t i = 0; i < 4; ++i) {
            // Uses the same gate as Window, so only the sides that Window would walk are checked.
            if (!(CellNumber(*item, Row.Gates[i]) > 0)) continue;
            const int id = Cell(*item, Row.Types[i])->ValueAsId(0);
            if (id != 1399 && !WindowRow(id)) throw plat::Exception("Type de fenetre inconnu");
        }
}

}   // namespace

ApplicatorResult RunApplicator(IXMLVocation& Vocation, TApplicator Which, double Value, int SystemType)
{
    // Which is checked only against apCount, which also sizes the rows table.
    if (Which >= apCount) throw plat::ERangeError("Applicateur inconnu (" + plat::IntToStr(Which) + ")");
    const TRow& row = Rows()[Which];
    std::vector<TNodePtr> items;
    for (auto& item : Items(Vocation, row.Walk, SystemType))
        if (!row.Condition || row.Condition(*item)) items.push_back(item);
    if (row.Kind == kdWindow) CheckWindowTypes(row, items);
    TWalker walker(row, Value);
    for (auto& item : items) walker.Run(*item);
    return walker.Result();
}

// Group matters only for the U and SC tables; an unknown table or an out-of-range group throws
// ERangeError.
const plat::TStringList& ApplicatorNumberTable(TApplicatorTable Table, int Group)
{
    const TTables& t = Tables();
    switch (Table) {
    case atBasementWall: return t.Basement;
    case atSlabOnGrade: return t.Slab;
    case atWindowType: return t.WindowType;
    case atWindowU:
        if (Group >= 0 && Group < 5) return t.U[static_cast<std::size_t>(Group)];
        break;
    case atWindowSC:
        if (Group >= 0 && Group < 8) return t.SC[static_cast<std::size_t>(Group)];
        break;
    default: break;
    }
    throw plat::ERangeError("Table de valeurs inconnue (" + plat::IntToStr(Table) + ", " + plat::IntToStr(Group) + ")");
}

int WindowTypeGroup(int TypeId)
{
    const TWindowRow* w = WindowRow(TypeId);
    // Gives -1 for any id without a row, 1399 among them.
    return w ? w->Group : -1;
}

int WindowSCGroup(int TypeId)
{
    const TWindowRow* w = WindowRow(TypeId);
    return w ? w->SCGroup : -1;
}
