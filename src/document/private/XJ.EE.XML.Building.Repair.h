#pragma once
// The repair passes of the building document, kept as data: each pass is one table of rows run in order by
// one interpreter. A row repairs one cell of its owner element (bounds, default, choice list, zero fill, a
// sum of other cells) when its condition holds; the steps that are not a cell repair (write-backs, copies to
// the companion study, totals, upgrades of older documents) are named rows of their own between the others.
#include <cstdint>
#include <span>

#include "XJ.EE.KAL.Types.h"

class IXMLCVC;
class IXMLEtudeContainer;
class TXMLCVC;
struct TXJServedZones;
class IXMLZone;

enum TXJRepairRoutine : std::uint8_t {
    rrNumber,   // RepairNumberCell
    rrDate,   // RepairDateCell: a number that is a date
    rrInteger,   // RepairIntegerCell
    rrBoolean,   // RepairBooleanCell (Default: 0 or 1)
    rrString,   // RepairStringCell (Text: the default text)
    rrChoice,   // RepairChoiceCell (Text: the list; none: the list named after the tag)
    rrZeroFill,   // an empty number becomes 0
    rrFillEmpty,   // an empty number becomes Default
    rrSum,   // the number := the numbers of the cells in Text, "A+B-C"
    rrStep   // a named step (Step)
};

enum TXJRepairCondition : std::uint8_t {
    rcAlways,
    rcNew,
    rcExisting,
    rcDHWElectric,
    rcDHWNotElectric,
    // Systems: by the energies as repaired by the rows before.
    rcNoPreheatingEnergy,
    rcPreheatingEnergy,
    rcHeatingElectric,
    rcHeatingHeatPump,
    rcHeatingOther,
    rcNoFuelHumidifier,   // none (0) or hot water (1091)
    rcFuelHumidifier,
    // Zones: the flavour and the category's option flags.
    rcTorva,
    rcNoCooking,
    rcCooking,
    rcNoExhaust,
    rcExhaust,
    rcPool
};

// Where a row's default comes from when it is not the fixed Default.
enum TXJRepairDefault : std::uint8_t {
    rdFixed,
    rdOwnNumber,   // the cell's own number, Default when empty
    rdDHWEfficiency,   // the study's default hot-water efficiency
    rdRoofIsolation,   // the study's default roof insulation
    rdWallIsolation,   // the study's default wall insulation
    rdSourceBy115,   // the number of the cell named in Text (0 when empty) divided by 1.15
    // Systems: the efficiencies computed once by stSystemDefaults, and the model's static pressures.
    rdPreheatingEfficiency,
    rdHeatingEfficiency,
    rdCoolingEfficiency,
    rdHumidifierEfficiency,
    rdStaticPressure,
    rdReturnStaticPressure
};

enum TXJRepairStep : std::uint8_t {
    stNone,
    stAzimuthWriteBack,   // "BldgAzimuth" written back, "BldgOrientation" assigned from itself
    stWeatherToCompanion,   // existing reference building: the companion study takes this weather station
    stInsulation,   // roof and wall insulation by flavour and project kind
    stProvince,   // an empty province becomes "Ostral"
    stWaterTowers,   // Repair of both cooling towers
    stMeasureTotals,   // the vocation's measure totals
    stEmptyCreationDate,   // "AdmSoumissionCreationDate" without value gets an empty text
    stDHWScheduleUpgrade,   // "DHWSchedule" made from "DHWScheduleIdx" when absent
    stFinancialAid,   // Repair of "FinancialAidDetails"
    stExteriorLighting,   // existing building: the proposed exterior lighting power
    // Systems.
    stSystemDefaults,   // the four default efficiencies, from the state reached by then
    stZoneCounters,   // "IsAssigned" and "IsIndirectAssigned" recounted from the document
    stFuelCheck,   // natural gas and propane not left mixed
    stDucts,   // Repair of both ducts
    stZoneLists,   // the lists of zones served rebuilt
    // Zones.
    stRoofIsolation,   // "ZonesRoofIsolation" by the study's switch, flavour and project kind
    stSoilContact,   // the three ground-contact flags made exclusive
    stCookingFlags,   // the cooking flags by "NOCOOKING"; at least one exhaust type
    stPool,   // a pool has no terminal heating; elsewhere no pool area
    stZoneSystem,   // detached from a system that is gone
    stTerminal,   // the terminal unit's efficiencies and switches
    stMainEnergy,   // "ZonesCVCMainEnergyType" against the terminal energies
    stRefrigeration,   // Repair of the counters and walk-in coolers
    stNewAir,   // flTORVA: the fresh-air mode and rates
    stZoneSchedules,   // flTORVA: the eight schedule cells made from "ZonesScheduleIdx" when absent
    stProposedLoads   // existing building: the proposed cooking power and lighting density
};

struct TXJRepairRow {
    const char* Tag;
    TXJRepairRoutine Routine;
    bool RecordDefault = false;
    double Default = 0;
    double Min = 0;
    double Max = 0;
    TXJRepairCondition Condition = rcAlways;
    const char* Text = nullptr;
    TXJRepairDefault DefaultFrom = rdFixed;
    bool AllowNone = false;
    TXJRepairStep Step = stNone;
};

// The passes, in their order.
std::span<const TXJRepairRow> StudyRepairRows();
std::span<const TXJRepairRow> SystemRepairRows();
std::span<const TXJRepairRow> ZoneRepairRows();

// Runs the study's pass. Flavour is the project services' flavour. A missing choice list, a bad base-36
// schedule index or a refused weather station raise; the rows before stay done.
void RepairStudy(IXMLEtudeContainer& Study, TXJFlavour Flavour);

// Runs one HVAC system's pass; a missing choice list raises and stops it.
void RepairSystem(IXMLCVC& System);
// The same with the variant's zones gathered beforehand (a pass over every system).
void RepairSystem(TXMLCVC& System, const TXJServedZones* Served);

// Runs one zone's pass. Flavour is the project services' flavour. A missing choice list or a bad base-36
// schedule index raise and stop it; the rows before stay done.
void RepairZone(IXMLZone& Zone, TXJFlavour Flavour);

// A zone's geometry from its area alone, as a square footprint with walls 10 high: each wall gets the side
// times 10 and each window Pct % of it (both rounded half to even); the soil contact follows the slab area.
void SetSimplifiedGeometry(IXMLZone& Zone, int WindowPct, bool PerimeterHeating, double Area, double RoofArea,
                           double SlabArea);
// Moves the zone's cooking equipment into its process load: the cooking power is added to the process power,
// and the largest cooking source becomes the process energy only when the cooking outweighs the process load
// already there. A zone without cooking keeps its process load and gains.
void ConvertCookingToProcess(IXMLZone& Zone);
