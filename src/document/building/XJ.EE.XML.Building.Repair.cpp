/*
 * Repairs a study, an HVAC system or a zone by running a fixed table of rows in order against the
 * element's child cells. Each row names a cell, the routine that repairs it, a default, bounds and
 * a condition; step rows instead call named code on the pass. TPass holds the shared row
 * interpreter, and TStudyPass, TSystemPass and TZonePass supply the conditions, model-derived
 * defaults and steps for their element. The order of rows matters, because later rows and steps
 * read cells that earlier ones have already repaired. Two further functions rewrite a zone's
 * geometry and fold its cooking load into its process load.
 */
#include "XJ.EE.XML.Building.Repair.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXMLCVCContainer.h"
#include "TXMLCVCDuct.h"
#include "TXMLFinancialAidDetails.h"
#include "TXMLWaterTower.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.XML.Building.Defaults.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.XML.Vocation.Repair.h"

namespace {

// In Min or Max: the row's derived default.
constexpr double D = std::numeric_limits<double>::quiet_NaN();

using R = TXJRepairRow;

// A choice row checks the cell against the list named List, or against the list named by the tag
// itself when List is null; AllowNone is passed through to RepairChoiceCell.
constexpr R Choice(const char* Tag, const char* List = nullptr, bool AllowNone = false)
{
    return R{Tag, rrChoice, false, 0, 0, 0, rcAlways, List, rdFixed, AllowNone};
}
// Record asks RepairNumberCell to store the default in the cell; From picks where the default
// comes from, and Source is the cell tag that rdSourceBy115 reads.
constexpr R Number(const char* Tag, bool Record, double Default, double Min, double Max,
                   TXJRepairCondition Condition = rcAlways, TXJRepairDefault From = rdFixed,
                   const char* Source = nullptr)
{
    return R{Tag, rrNumber, Record, Default, Min, Max, Condition, Source, From};
}
// The double fields are truncated to int when the row runs.
constexpr R Integer(const char* Tag, double Default, double Min, double Max, TXJRepairCondition Condition = rcAlways)
{
    return R{Tag, rrInteger, false, Default, Min, Max, Condition};
}
constexpr R Boolean(const char* Tag, bool Default) { return R{Tag, rrBoolean, false, Default ? 1.0 : 0.0}; }
constexpr R String(const char* Tag, const char* Default) { return R{Tag, rrString, false, 0, 0, 0, rcAlways, Default}; }
constexpr R Zero(const char* Tag) { return R{Tag, rrZeroFill}; }
constexpr R FillEmpty(const char* Tag, double Default) { return R{Tag, rrFillEmpty, false, Default}; }
constexpr R Sum(const char* Tag, const char* Terms) { return R{Tag, rrSum, false, 0, 0, 0, rcAlways, Terms}; }
constexpr R Date(const char* Tag, double Default, double Min, double Max)
{
    return R{Tag, rrDate, false, Default, Min, Max};
}
constexpr R Step(TXJRepairStep S) { return R{nullptr, rrStep, false, 0, 0, 0, rcAlways, nullptr, rdFixed, false, S}; }

// The windows of the four orientations, the same limits for the study's defaults and for each zone (whose
// tags start with "Zones"): the types first, their U, then CARS (defaulting to SC / 1.15, read before SC is
// repaired).
#define XJ_WINDOW_ROWS(Prefix) \
    Choice(Prefix "WindowTypeN", "ZonesWindowType"), Choice(Prefix "WindowTypeS", "ZonesWindowType"), \
        Choice(Prefix "WindowTypeE", "ZonesWindowType"), Choice(Prefix "WindowTypeW", "ZonesWindowType"), \
        Number(Prefix "WindowUN", false, 0.18, 0.18, 1.05), Number(Prefix "WindowUS", false, 0.18, 0.18, 1.05), \
        Number(Prefix "WindowUE", false, 0.18, 0.18, 1.05), Number(Prefix "WindowUW", false, 0.18, 0.18, 1.05), \
        Number(Prefix "WindowCARSN", false, 0, 0.05, 0.85, rcAlways, rdSourceBy115, Prefix "WindowSCN"), \
        Number(Prefix "WindowCARSS", false, 0, 0.05, 0.85, rcAlways, rdSourceBy115, Prefix "WindowSCS"), \
        Number(Prefix "WindowCARSE", false, 0, 0.05, 0.85, rcAlways, rdSourceBy115, Prefix "WindowSCE"), \
        Number(Prefix "WindowCARSW", false, 0, 0.05, 0.85, rcAlways, rdSourceBy115, Prefix "WindowSCW")

// The study's rows, run top to bottom. A row with a condition (rcNew, rcExisting, rcDHWElectric,
// rcDHWNotElectric) is skipped when the condition fails, so a tag listed twice with opposite
// conditions gets exactly one of its two repairs; for example ExtLightingPct is pinned at 100 in a
// new study and bounded 0 to 100 with default 0 in an existing one. Zero rows come before the Sum
// rows that read them, and stMeasureTotals runs between the R/X zero fills and the N sums. For
// example, R = 120 and X = 20 give N = 100, and NCorrected then copies N.
const TXJRepairRow StudyRows[] = {
    // Orientation and zoning.
    Choice("DistributionNetwork"),
    Step(stAzimuthWriteBack),
    String("BldgZoneInputMode", "1"),
    String("BldgZoneGeoMode", "1"),
    // Weather.
    Choice("WeatherData"),
    Step(stWeatherToCompanion),
    // Hot water and exterior lighting.
    Choice("DHWEnergy"),
    Number("DHWConsumption", true, 0, 0, 3171.1, rcAlways, rdOwnNumber),
    Number("ExtLightingPower", false, 0, 0, 500),
    Choice("ExtLightingType"),
    Number("ExtLightingPct", false, 100, 100, 100, rcNew),
    Number("ExtLightingPct", false, 0, 0, 100, rcExisting),
    Number("DHWEfficiency", true, 0, D, D, rcDHWElectric, rdDHWEfficiency),
    Number("DHWEfficiency", true, 0, 50, 100, rcDHWNotElectric, rdDHWEfficiency),
    Boolean("ExtLightingRegulationCentralized", false),
    Number("ExtLightingRegulationCentralizedPct", false, 75, 0, 100),
    Integer("ExitLightType", 2, 1, 2, rcNew),
    Integer("ExitLightType", 1, 1, 2, rcExisting),
    Number("ExitLightQuantity", false, 0, 0, 10000),
    // Envelope, first part: the window types before their U and CARS cells, CARS from SC before SC is repaired.
    Choice("BasementWallIsolation", "ZonesBasementWallIsolation"),
    Choice("SlabOnGrade", "ZonesSlabOnGradeIsolation"),
    XJ_WINDOW_ROWS(""),
    Boolean("cbxBasementWallsIsolation", false),
    Boolean("cbxSlabOnGrade", false),
    Boolean("WindowsType", false),
    Choice("RoofsType", "ZonesRoofType"),
    Step(stInsulation),
    // Envelope, second part.
    Boolean("cbxWallsIsolation", false),
    Boolean("cbxRoofsIsolation", false),
    Number("WindowSCN", false, 0.2, 0.2, 0.9),
    Number("WindowSCS", false, 0.2, 0.2, 0.9),
    Number("WindowSCE", false, 0.2, 0.2, 0.9),
    Number("WindowSCW", false, 0.2, 0.2, 0.9),
    Choice("WindowsMountType", "ZonesWindowsMountType"),
    Step(stProvince),
    // Energy history, first part.
    Zero("EnergyHistoryElectricity"),
    Zero("EnergyHistoryNaturalGas"),
    Zero("EnergyHistoryPropane"),
    Zero("EnergyHistoryMazout2"),
    Zero("EnergyHistoryMazout6"),
    Zero("EnergyHistoryElectricityTo"),
    Zero("EnergyHistoryNaturalGasTo"),
    Zero("EnergyHistoryPropaneTo"),
    Zero("EnergyHistoryMazout2To"),
    Zero("EnergyHistoryMazout6To"),
    // Plant.
    Number("GeoDwellPumpHead", false, 0, 0, 10000000),
    Choice("HeatPumpsType"),
    Choice("GeoType"),
    Number("CoolingTowerHeight", false, 0, 0, 100),
    Choice("CoolingTowerType"),
    Step(stWaterTowers),
    // Energy history, second part.
    Zero("EnergyHistoryElectricityCosts"),
    Zero("EnergyHistoryNaturalGasCosts"),
    Zero("EnergyHistoryPropaneCosts"),
    Zero("EnergyHistoryMazout2Costs"),
    Zero("EnergyHistoryMazout6Costs"),
    FillEmpty("EnergyHistoryElectricityFrom", 40909),
    FillEmpty("EnergyHistoryNaturalGasFrom", 40909),
    FillEmpty("EnergyHistoryPropaneFrom", 40909),
    FillEmpty("EnergyHistoryMazout2From", 40909),
    FillEmpty("EnergyHistoryMazout6From", 40909),
    // Energies: the "R" cells come back from the measure totals.
    Zero("EEnergyElectricityR"),
    Zero("EEnergyNaturalGasR"),
    Zero("EEnergyPropaneR"),
    Zero("EEnergyMazoutR"),
    Zero("EEnergyElectricityX"),
    Zero("EEnergyNaturalGasX"),
    Zero("EEnergyPropaneX"),
    Zero("EEnergyMazoutX"),
    Step(stMeasureTotals),
    Sum("EEnergyElectricityN", "EEnergyElectricityR-EEnergyElectricityX"),
    Sum("EEnergyElectricityNCorrected", "EEnergyElectricityN"),
    Sum("EEnergyNaturalGasN", "EEnergyNaturalGasR-EEnergyNaturalGasX"),
    Sum("EEnergyNaturalGasNCorrected", "EEnergyNaturalGasN"),
    Sum("EEnergyPropaneN", "EEnergyPropaneR-EEnergyPropaneX"),
    Sum("EEnergyPropaneNCorrected", "EEnergyPropaneN"),
    Sum("EEnergyMazoutN", "EEnergyMazoutR-EEnergyMazoutX"),
    Sum("EEnergyMazoutNCorrected", "EEnergyMazoutN"),
    // Savings.
    Zero("GeneratedNetElectricSaving"),
    Zero("GeneratedNetGazSaving"),
    Zero("GeneratedNetPropaneSaving"),
    Zero("GeneratedNetMazoutSaving"),
    Sum("TotalNetElectricSaving", "EEnergyElectricityNCorrected+GeneratedNetElectricSaving"),
    Sum("TotalNetGazSaving", "EEnergyNaturalGasNCorrected+GeneratedNetGazSaving"),
    Sum("TotalNetPropaneSaving", "EEnergyPropaneNCorrected+GeneratedNetPropaneSaving"),
    Sum("TotalNetMazoutSaving", "EEnergyMazoutNCorrected+GeneratedNetMazoutSaving"),
    // Forecasts and costs.
    Zero("EnergyForecastElectricity"),
    Zero("EnergyForecastNaturalGas"),
    Zero("EnergyForecastPropane"),
    Zero("EnergyForecastMazout"),
    Zero("EEMesureOtherCosts"),
    Zero("EEMesureEquipmentCosts"),
    Zero("EEMesureInstallationCosts"),
    Sum("EEMesureTotalCosts", "EEMesureEquipmentCosts+EEMesureInstallationCosts+EEMesureOtherCosts"),
    // Aid and totals.
    Zero("AidekWh"),
    Zero("AidekWhAutre"),
    Sum("AidekWhTotal", "AidekWh+AidekWhAutre"),
    Zero("NetEnergySavings"),
    Zero("NetEnergySavingsPct"),
    Zero("TotalConsumption"),
    Zero("ProjectCosts"),
    // Administration.
    String("EEMesureOtherCostsData", ""),
    String("ProjectCostsData", ""),
    String("AdmProjectNo", ""),
    Step(stEmptyCreationDate),
    Choice("AdmProjectPhase", "ProjectPhase"),
    Choice("AdmSimToolUsed", "SimToolUsed", true),
    Choice("ProjectClass"),
    Choice("ProjectType", "PEBCProjectType"),
    Date("AdmSoummisionReceptionDate", 40909, 0, 2147483647),
    Date("ProjectRun", 40909, 0, 2147483647),
    String("GenericElement1", ""),
    // Bit 11 is always set in a sound document: a smaller value loses its option bits here.
    Integer("RegulationChaudiereAjustementTempExt", 2048, 2048, 2147483647),
    // Upgrades and dependants.
    Step(stDHWScheduleUpgrade),
    Step(stFinancialAid),
    Step(stExteriorLighting),
};

// A system's rows. stSystemDefaults must follow the energy choices and precede the efficiency
// rows: until it runs, every FD slot is -1, Derived reports the default as missing, and the
// efficiency rows only bound a number already present. stZoneCounters and stFuelCheck then see the
// repaired energies and efficiencies.
const TXJRepairRow SystemRows[] = {
    Choice("SystemType"),
    Choice("CVCCentralPreheatingEnergy"),
    Number("CVCCentralPreheatingSetpoint", false, 32, 32, 55),
    Boolean("CVCCentralHeatingCapacityAutosize", true),
    Boolean("CVCCentralCoolingCapacityAutosize", true),
    Choice("CVCCentralHeatingEnergy"),
    Choice("CVCCentralAirHumidifierEnergy"),
    Step(stSystemDefaults),
    Number("CVCCentralPreheatingEfficiency", true, 0, 0, 100, rcNoPreheatingEnergy, rdPreheatingEfficiency),
    Number("CVCCentralPreheatingEfficiency", true, 0, 50, 100, rcPreheatingEnergy, rdPreheatingEfficiency),
    Number("CVCCentralHeatingEfficiency", true, 0, D, D, rcHeatingElectric, rdHeatingEfficiency),
    Number("CVCCentralHeatingEfficiency", true, 0, 1, 10, rcHeatingHeatPump, rdHeatingEfficiency),
    Number("CVCCentralHeatingEfficiency", true, 0, 50, 100, rcHeatingOther, rdHeatingEfficiency),
    Number("CVCCentralCoolingEfficiency", true, 0, 4, 30, rcAlways, rdCoolingEfficiency),
    Number("CVCCentralAirHumidifierEfficiency", true, 0, 0, 100, rcNoFuelHumidifier, rdHumidifierEfficiency),
    Number("CVCCentralAirHumidifierEfficiency", true, 0, 50, 100, rcFuelHumidifier, rdHumidifierEfficiency),
    Number("CVCCentralAirFlowRate", false, 0, 0, 9999999),
    Boolean("CVCCentralAutomaticAirFlowRate", true),
    Boolean("CVCCentralExhaustAirVentilator", false),
    Choice("CVCCentralAirHeatRecoveryType"),
    Step(stZoneCounters),
    Step(stFuelCheck),
    Number("CVCCentralHeatingIntakeTemperature", true, 110, 50, 170),
    Number("CVCCentralCoolingIntakeTemperature", true, 55, 45, 70),
    Number("CVCCentralStaticPressure", true, 0, 0, 15, rcAlways, rdStaticPressure),
    Number("CVCCentralReturnStaticPressure", true, 0, 0, 15, rcAlways, rdReturnStaticPressure),
    Number("CVCCentralAirHeatRecoveryEfficiency", true, 0, 0, 100),
    Number("CVCCentralAirMinimumRelativeHumidity", true, 30, 20, 80),
    Step(stDucts),
    Step(stZoneLists),
};

// Rows with a condition that the short forms above do not take.
constexpr R When(R Row, TXJRepairCondition Condition)
{
    // Copies the row built by a short form and replaces only its condition.
    Row.Condition = Condition;
    return Row;
}

// A zone's rows. The rcNoCooking and rcNoExhaust rows have 0 for both Min and Max, which pins
// those cells to 0; their rcCooking and rcExhaust twins bound the same tags instead. Each
// ZonesLightingTotal Sum follows the three percentages it adds, and the Boolean flags given a
// condition through When are left alone in a zone without cooking, where stCookingFlags sets them.
// stPool runs before the terminal heating type is repaired, and stNewAir runs before
// ZonesOccupationDensity is repaired.
const TXJRepairRow ZoneRows[] = {
    // Walls.
    Number("ZonesArea", false, 0, 0, 1000000),
    Number("ZonesWallAreaN", false, 0, 0, 240000),
    Number("ZonesWallAreaS", false, 0, 0, 240000),
    Number("ZonesWallAreaE", false, 0, 0, 240000),
    Number("ZonesWallAreW", false, 0, 0, 240000),
    Number("ZonesWallIsolation", true, 0, 5, 70, rcAlways, rdWallIsolation),
    Number("ZonesWallInfiltration", true, 0.049, 0, 1),
    // Windows: a type is repaired before the U and CARS of its orientation are bounded.
    Number("ZonesWindowAreaN", false, 0, 0, 120000),
    Number("ZonesWindowAreaS", false, 0, 0, 120000),
    Number("ZonesWindowAreaE", false, 0, 0, 120000),
    Number("ZonesWindowAreaW", false, 0, 0, 120000),
    XJ_WINDOW_ROWS("Zones"),
    Choice("ZonesWindowsMountType"),
    // Roof.
    Number("ZonesRoofArea", false, 0, 0, 500000),
    Choice("ZonesRoofType"),
    Step(stRoofIsolation),
    Step(stSoilContact),
    // Slab and basement: an empty thermal factor takes its minimum.
    Number("ZonesSlabOnGradeArea", false, 0, 0, 500000),
    Choice("ZonesSlabOnGradeIsolation"),
    Number("ZonesBasementWallArea", false, 0, 0, 4000000),
    Number("ZonesBasementWallThermalFactor", false, -1, 0.56, 1.94, rcTorva),
    Number("ZonesSlabOnGradeThermalFactor", false, -1, 0.39, 1.1, rcTorva),
    Number("ZonesBasementFloorArea", false, 0, 0, 500000),
    Choice("ZonesBasementWallIsolation"),
    // Lighting.
    Number("ZonesLightingDensity", true, 0, 0, 10),
    Number("ZonesLightingScrewedCompactFluorescent", false, 0, 0, 100, rcNew),
    Number("ZonesLightingHalogenPARIR", false, 0, 0, 100, rcNew),
    Number("ZonesLightingOther", false, 100, 0, 100, rcNew),
    When(Sum("ZonesLightingTotal",
             "ZonesLightingScrewedCompactFluorescent+ZonesLightingHalogenPARIR+ZonesLightingOther"),
         rcNew),
    Number("ZonesLightingIncandescent", false, 0, 0, 100, rcExisting),
    Number("ZonesLightingHighPressure", false, 0, 0, 100, rcExisting),
    Number("ZonesLightingFluorescent", false, 100, 0, 100, rcExisting),
    When(Sum("ZonesLightingTotal", "ZonesLightingIncandescent+ZonesLightingHighPressure+ZonesLightingFluorescent"),
         rcExisting),
    Number("ZonesPresentIncandescentRepartition", false, 100, 0, 100),
    Number("ZonesPresentT12Repartition", false, 100, 0, 100),
    Number("ZonesPresentT8Repartition", false, 0, 0, 100),
    Number("ZonesPresentT5Repartition", false, 0, 0, 100),
    Number("ZonesPresentMercuryVaporRepartition", false, 100, 0, 100),
    Number("ZonesPresentMetalicHalogenRepartition", false, 0, 0, 100),
    Number("ZonesPresentSodiumHighPressureRepartition", false, 0, 0, 100),
    Number("ZonesPresentT5HORepartition", false, 0, 0, 100),
    Number("ZonesReplacementIncandescentByCompactFluorescent", false, 0, 0, 100),
    Number("ZonesReplacementIncandescentByHalogenPARIR", false, 0, 0, 0),
    Number("ZonesReplacementT12ByT8", false, 0, 0, 100),
    Number("ZonesReplacementT12ByT5", false, 0, 0, 100),
    Number("ZonesReplacementT8ByT5", false, 0, 0, 0),
    Number("ZonesReplacementMercuryVaporByMetalicHalogen", false, 0, 0, 100),
    Number("ZonesReplacementMercuryVaporBySodiumHighPressure", false, 0, 0, 100),
    Number("ZonesReplacementMercuryVaporByT5HO", false, 0, 0, 100),
    Number("ZonesReplacementMetalicHalogenBySodiumHighPressure", false, 0, 0, 100),
    Number("ZonesReplacementMetalicHalogenByT5HO", false, 0, 0, 100),
    Number("ZonesReplacementSodiumHighPressureByT5HO", false, 0, 0, 100),
    Number("ZonesAddedReflectorOnT12", false, 0, 0, 100),
    Number("ZonesAddedReflectorOnT8", false, 0, 0, 100),
    Number("ZonesAddedReflectorOnT5", false, 0, 0, 100),
    Number("ZonesAddedLowFactBallastOnT8", false, 0, 0, 100),
    // Cooking, by the category's "NOCOOKING".
    Number("ZonesCookingElectricPower", false, 0, 0, 0, rcNoCooking),
    Number("ZonesCookingNaturalGasPower", false, 0, 0, 0, rcNoCooking),
    Number("ZonesCookingPropanePower", false, 0, 0, 0, rcNoCooking),
    Number("ZonesCookingElectricInductionPct", false, 0, 0, 0, rcNoCooking),
    Number("ZonesCookingElectricForcedConvPct", false, 0, 0, 0, rcNoCooking),
    Number("ZonesCookingExhaustDevicesFlow", false, 0, 0, 0, rcNoCooking),
    Number("ZonesCookingElectricPower", false, 0, 0, 300, rcCooking),
    Number("ZonesCookingNaturalGasPower", false, 0, 0, 1023600, rcCooking),
    Number("ZonesCookingPropanePower", false, 0, 0, 1023600, rcCooking),
    Number("ZonesCookingElectricInductionPct", false, 0, 0, 100, rcCooking),
    Number("ZonesCookingElectricForcedConvPct", false, 0, 0, 100, rcCooking),
    When(Boolean("ZonesCookingElectricInduction", false), rcCooking),
    When(Boolean("ZonesCookingElectricForcedConv", false), rcCooking),
    Number("ZonesCookingExhaustDevicesFlow", false, 0, 0, 500000, rcCooking),
    When(Boolean("ZonesCookingExhaustDevicesType1", true), rcCooking),
    When(Boolean("ZonesCookingExhaustDevicesType2", false), rcCooking),
    When(Boolean("ZonesCookingExhaustDevicesType3", false), rcCooking),
    Step(stCookingFlags),
    // Exhaust.
    Number("ZonesEshaustDevicesFlow", false, 0, 0, 0, rcNoExhaust),
    Number("ZonesEshaustDevicesFlow", false, 0, 0, 500000, rcExhaust),
    // Pool.
    Number("ZonesPoolArea", false, 0, 0, 100000, rcPool),
    When(Choice("ZonesPoolDeshumidificationType", "ZonesPoolDeshumidification"), rcPool),
    Step(stPool),
    Step(stZoneSystem),
    // Terminal unit, details and controls.
    Choice("ZonesCVCTerminalHeatingType"),
    Step(stTerminal),
    Boolean("ZonesCVCTerminalLocalNewAir", false),
    Choice("ZonesCVCTerminalPerimHeatingType"),
    Step(stMainEnergy),
    Boolean("ZonesCVCTerminalPerimRadiant", false),
    Boolean("ZonesHeatingSetPointSetBack", false),
    Boolean("ZonesHeatingSetPointSCR", false),
    Boolean("ZonesHeatingSetPointElectronicThermostats", false),
    Choice("ZonesLightingCtrlsType"),
    Number("ZonesLightingCtrlsFraction", false, 100, 0, 100),
    Step(stRefrigeration),
    // flTORVA only.
    Number("ZonesPlugsLoad", true, 1, 0, 99999, rcTorva),
    Step(stNewAir),
    Number("ZonesOccupationDensity", true, 0, 0, 999999, rcTorva, rdOwnNumber),
    Number("ZonesPeopleHeatGainSens", true, 256, 0, 2000, rcTorva),
    Number("ZonesPeopleHeatGainLat", true, 188, 0, 2000, rcTorva),
    Step(stZoneSchedules),
    Step(stProposedLoads),
};
#undef XJ_WINDOW_ROWS

// A cell counts as empty when it has no ValueDouble child or that child's text is only whitespace.
bool NumberIsEmpty(IXMLElementCoquille& Cell)
{
    const auto number = Cell.FindChildNode("ValueDouble");
    return !number || plat::Trim(number->Text()).empty();
}

// What a pass knows beyond its rows: the element whose cells the rows name, its conditions, the defaults
// that come from the model, and its named steps.
class TPass {
public:
    // The pass keeps a reference to the element, so the element must outlive the pass; each public
    // Repair function below builds a pass as a temporary and runs it at once.
    explicit TPass(plat::TXMLNode& Owner) : FOwner(Owner) {}
    virtual ~TPass() = default;
    plat::TXMLNode& Owner() const { return FOwner; }
    // Answers a row's condition for this element; a row whose condition fails is skipped entirely.
    virtual bool Holds(TXJRepairCondition Condition) = 0;
    // False when the default derives from a model value that is missing.
    virtual bool Derived(TXJRepairDefault From, double& Default) = 0;
    // Steps run whatever their row's condition, because RunRow dispatches them before it checks
    // Holds.
    virtual void RunStep(TXJRepairStep Step) = 0;
    // Runs the rows strictly in table order, one call to RunRow each.
    void Run(std::span<const TXJRepairRow> Rows);

protected:
    // Protected so that steps can run rows they build on the spot, as the insulation steps do.
    void RunRow(const TXJRepairRow& Row);

private:
    bool DefaultOf(const TXJRepairRow& Row, IXMLElementCoquille& Cell, double& Default);
    void RepairNumberRow(const TXJRepairRow& Row, IXMLElementCoquille& Cell);
    double SumOf(const std::string& Terms);

    plat::TXMLNode& FOwner;
};

// A row's cell: the rows are a table of their own, their tags data read at run time, so they reach the cell
// by text; code elsewhere names its cells through the tag-table constants.
IXMLElementCoquillePtr RowCell(plat::TXMLNode& Owner, std::string_view Tag)
{
    return plat::IntfCast<IXMLElementCoquille>(Owner.ChildNode(Tag));
}

// Fixed, own-number and source-based defaults are resolved here; every other kind is left to the
// subclass through Derived.
bool TPass::DefaultOf(const TXJRepairRow& Row, IXMLElementCoquille& Cell, double& Default)
{
    switch (Row.DefaultFrom) {
    case rdFixed: Default = Row.Default; return true;
    // rdOwnNumber makes a number that is present its own default, so a row with Record set stores
    // the current value; the row's Default is used only when the cell is empty.
    case rdOwnNumber: Default = NumberIsEmpty(Cell) ? Row.Default : Cell.Get_ValueDouble(); return true;
    // The source cell is read as it stands, before its own row runs, and an unreadable source
    // counts as 0, giving a default of 0. For example, an SC of 0.46 gives a CARS default of 0.4.
    case rdSourceBy115: Default = RowCell(FOwner, Row.Text)->ValueAsDouble(0) / 1.15; return true;
    default: return Derived(Row.DefaultFrom, Default);
    }
}

// A NaN bound in the row pins both ends to the default, so the cell ends up holding exactly the
// derived value.
void TPass::RepairNumberRow(const TXJRepairRow& Row, IXMLElementCoquille& Cell)
{
    double def = 0;
    if (DefaultOf(Row, Cell, def)) {
        // For example, the electric DHWEfficiency row with a model default of 98 repairs the cell
        // with 98 as default, minimum and maximum.
        RepairNumberCell(Cell, Row.RecordDefault, def, std::isnan(Row.Min) ? def : Row.Min,
                         std::isnan(Row.Max) ? def : Row.Max);
        return;
    }
    // No model value: an empty cell stays empty and without default; a number present is still recorded
    // (the recorded default is the number itself) and kept within fixed bounds.
    if (std::isnan(Row.Min) || std::isnan(Row.Max) || NumberIsEmpty(Cell)) return;
    // This point is reached only with real bounds and a number in the cell, so the cell's own
    // value serves as the default.
    RepairNumberCell(Cell, Row.RecordDefault, Cell.Get_ValueDouble(), Row.Min, Row.Max);
}

// Adds up the cells named in a "+"/"-" expression from left to right. Each operator sets the sign
// of the term after it, and the first term is always added.
double TPass::SumOf(const std::string& Terms)
{
    double sum = 0;
    double sign = 1;
    std::size_t start = 0;
    // The loop runs one index past the end so that the last term is added when i equals the size.
    // For example, "A-B" adds +A at the "-" (i = 1), sets the sign to -1, and adds -B at i = 3.
    for (std::size_t i = 0; i <= Terms.size(); ++i) {
        if (i < Terms.size() && Terms[i] != '+' && Terms[i] != '-') continue;
        sum += sign * RowCell(FOwner, std::string_view(Terms).substr(start, i - start))->Get_ValueDouble();
        if (i < Terms.size()) sign = Terms[i] == '-' ? -1 : 1;
        start = i + 1;
    }
    return sum;
}

// Routes one row to its repair routine, calling the subclass through Holds and Derived for numbers
// and through RunStep for steps.
void TPass::RunRow(const TXJRepairRow& Row)
{
    if (Row.Routine == rrStep) {
        RunStep(Row.Step);
        return;
    }
    // The cell is looked up only after the condition holds, so a skipped row never touches its
    // cell.
    if (!Holds(Row.Condition)) return;
    IXMLElementCoquillePtr cell = RowCell(FOwner, Row.Tag);
    switch (Row.Routine) {
    case rrNumber: RepairNumberRow(Row, *cell); break;
    case rrDate: RepairDateCell(*cell, Row.Default, Row.Min, Row.Max); break;
    case rrInteger:
        RepairIntegerCell(*cell, static_cast<int>(Row.Default), static_cast<int>(Row.Min), static_cast<int>(Row.Max));
        break;
    case rrBoolean: RepairBooleanCell(*cell, Row.Default != 0); break;
    case rrString: RepairStringCell(*cell, Row.Text ? Row.Text : ""); break;
    // The row's Text names the list to check against; without one, the tag itself is the list
    // name.
    case rrChoice: RepairChoiceCell(*cell, Row.Text ? Row.Text : Row.Tag, Row.AllowNone); break;
    case rrZeroFill:
        if (NumberIsEmpty(*cell)) cell->Set_ValueDouble(0);
        break;
    case rrFillEmpty:
        if (NumberIsEmpty(*cell)) cell->Set_ValueDouble(Row.Default);
        break;
    // A sum always overwrites the cell, even when the cell already holds a number.
    case rrSum: cell->Set_ValueDouble(SumOf(Row.Text)); break;
    case rrStep: break;
    }
}

// Steps and rows share one sequence, so a step sees every cell repaired by the rows above it and
// none below it.
void TPass::Run(std::span<const TXJRepairRow> Rows)
{
    for (const TXJRepairRow& row : Rows) RunRow(row);
}

// ---- The study --------------------------------------------------------------------------------------------

class TStudyPass final : public TPass {
public:
    // Newness is read once, when the pass is built, with a missing or unreadable New cell counting
    // as an existing study. The vocation is the study's parent node and may be null.
    TStudyPass(IXMLEtudeContainer& Study, TXJFlavour Flavour)
        : TPass(Study), S(Study), FFlavour(Flavour), FNew(Study.Get_New()->ValueAsBoolean(false)),
          FVocation(std::dynamic_pointer_cast<IXMLVocation>(Study.ParentNode()))
    {}
    // Conditions the study does not know, including rcTorva, hold.
    bool Holds(TXJRepairCondition Condition) override
    {
        switch (Condition) {
        case rcNew: return FNew;
        case rcExisting: return !FNew;
        case rcDHWElectric: return S.IsDHWElectric();
        case rcDHWNotElectric: return !S.IsDHWElectric();
        default: return true;
        }
    }
    bool Derived(TXJRepairDefault From, double& Default) override
    {
        switch (From) {
        case rdDHWEfficiency: Default = S.GetDefaultDHWEfficiency(); break;
        case rdRoofIsolation: Default = S.GetDefaultRoofIsolation(); break;
        case rdWallIsolation: Default = S.GetDefaultWallIsolation(); break;
        default: return false;
        }
        // Only the three isolation and DHW kinds are derived here; any other kind reports a
        // missing default.
        return Default >= 0;   // the model answers a negative "missing" value without a variable library
    }
    void RunStep(TXJRepairStep Step) override;

private:
    // Picks one of three repairs for the study's roof and wall isolation by flavour and newness.
    void RepairInsulation();

    IXMLEtudeContainer& S;
    TXJFlavour FFlavour;
    bool FNew;
    IXMLVocationPtr FVocation;
};

// TORVA records a model-derived default with bounds 5 to 70. A new study bounds the cell against
// the model default only when the user changed it, and otherwise applies the model default
// directly. An existing study uses fixed defaults (15 for roofs, 12 for walls) that are also the
// minimums.
void TStudyPass::RepairInsulation()
{
    const TXJRepairRow torvaRoofs = Number("RoofsIsolation", true, 0, 5, 70, rcAlways, rdRoofIsolation);
    const TXJRepairRow torvaWalls = Number("WallsIsolation", true, 0, 5, 70, rcAlways, rdWallIsolation);
    const TXJRepairRow newRoofs = Number("RoofsIsolation", false, 0, 5, 70, rcAlways, rdRoofIsolation);
    const TXJRepairRow newWalls = Number("WallsIsolation", false, 0, 5, 70, rcAlways, rdWallIsolation);
    if (FFlavour == flTORVA) {
        RunRow(torvaRoofs);
        RunRow(torvaWalls);
    } else if (FNew) {
        // Get_PropChanged is what separates a value the user entered from one to be replaced by
        // the model default.
        if (S.Get_RoofsIsolation()->Get_PropChanged())
            RunRow(newRoofs);
        else
            S.ApplyDefaultRoofIsolation(false);
        if (S.Get_WallsIsolation()->Get_PropChanged())
            RunRow(newWalls);
        else
            S.ApplyDefaultWallIsolation(false);
    } else {
        RepairNumberCell(*S.Get_RoofsIsolation(), false, 15, 15, 70);
        RepairNumberCell(*S.Get_WallsIsolation(), false, 12, 12, 70);
    }
}

void TStudyPass::RunStep(TXJRepairStep Step)
{
    switch (Step) {
    // Writes each cell's current value back through its own setter.
    case stAzimuthWriteBack: {
        auto azimuth = S.Get_BldgAzimuth();
        azimuth->Set_ValueDouble(azimuth->Get_ValueDouble());
        auto orientation = S.Get_BldgOrientation();
        orientation->Assign(*orientation);
        break;
    }
    case stWeatherToCompanion: {
        // Only an existing study whose vocation is not the proposed one pushes its weather to the
        // companion study found from the vocation's study, so both studies share one weather file.
        if (FNew || !FVocation || FVocation->IsProposed()) break;
        if (IXMLEtudeContainerPtr other = FindCompanionEtude(FVocation->Get_Etude()))
            other->Get_WeatherData()->Assign(*S.Get_WeatherData());
        break;
    }
    case stInsulation: RepairInsulation(); break;
    case stProvince: {
        auto province = S.Get_ProjectProvince();
        // An empty province, read with "" as the fallback, is set to "Ostral".
        if (province->ValueAsString("").empty()) province->Set_Value("Ostral");
        break;
    }
    case stWaterTowers:
        S.Get_HeatPumpWaterTower()->Repair();
        S.Get_ChillerWaterTower()->Repair();
        break;
    case stMeasureTotals:
        if (FVocation) FVocation->UpdateMeasureTotals();
        break;
    // A creation date with no Value child, or an empty one, is set explicitly to the empty string.
    case stEmptyCreationDate: {
        auto date = S.Get_AdmSoumissionCreationDate();
        const auto value = date->FindChildNode("Value");
        if (!value || value->Text().empty()) date->Set_Value("");
        break;
    }
    case stDHWScheduleUpgrade: {
        // The upgrade runs only while the study has no DHWSchedule child. It converts the trimmed
        // DHWScheduleIdx code from base 36 and records the result as the default, bounded 0 to
        // 1296.
        if (S.HasChild("DHWSchedule")) break;   // already upgraded: never redone
        std::string code;
        if (const auto idx = S.FindChildNode("DHWScheduleIdx"))
            if (const auto value = idx->FindChildNode("Value")) code = plat::Trim(value->Text());
        RepairNumberCell(*S.Get_DHWSchedule(), true, Base36ToInt(code), 0, 1296);
        break;
    }
    case stFinancialAid: S.Get_FinancialAidDetails()->Repair(); break;
    case stExteriorLighting:
        // Only existing studies update their proposed exterior lighting power, after all the
        // study's rows have run.
        if (!FNew) S.UpdateProposedExteriorLightingPower();
        break;
    default: break;
    }
}

// ---- One HVAC system ----------------------------------------------------------------------------------------

class TSystemPass final : public TPass {
public:
    // Own is the concrete system, needed only when a served-zone map is given; the IXMLCVC
    // overload passes null for both. FSelf is a shared pointer to the same system for the free
    // default functions.
    TSystemPass(IXMLCVC& System, TXMLCVC* Own, const TXJServedZones* Served)
        : TPass(System), C(System), FSelf(std::dynamic_pointer_cast<IXMLCVC>(System.shared_from_this())), FOwn(Own),
          FServed(Served)
    {}
    // Energy ids are read with 0 as the fallback, so an unreadable energy cell counts as "no
    // energy".
    bool Holds(TXJRepairCondition Condition) override
    {
        switch (Condition) {
        case rcNoPreheatingEnergy: return Id(tags::cvc::CVCCentralPreheatingEnergy) == 0;
        case rcPreheatingEnergy: return Id(tags::cvc::CVCCentralPreheatingEnergy) != 0;
        // rcHeatingHeatPump and rcHeatingOther are tested against the same cell, so exactly one of
        // the three heating efficiency rows applies.
        case rcHeatingElectric: return Id(tags::cvc::CVCCentralHeatingEnergy) == 1030;
        case rcHeatingHeatPump: return Id(tags::cvc::CVCCentralHeatingEnergy) == 1034;
        case rcHeatingOther:
            return Id(tags::cvc::CVCCentralHeatingEnergy) != 1030 && Id(tags::cvc::CVCCentralHeatingEnergy) != 1034;
        case rcNoFuelHumidifier:
            return Id(tags::cvc::CVCCentralAirHumidifierEnergy) == 0 ||
                Id(tags::cvc::CVCCentralAirHumidifierEnergy) == 1091;
        case rcFuelHumidifier:
            return Id(tags::cvc::CVCCentralAirHumidifierEnergy) != 0 &&
                Id(tags::cvc::CVCCentralAirHumidifierEnergy) != 1091;
        default: return true;
        }
    }
    // The four efficiency defaults come from FD, filled by stSystemDefaults; the two static
    // pressures are computed on each call.
    bool Derived(TXJRepairDefault From, double& Default) override
    {
        switch (From) {
        case rdPreheatingEfficiency: Default = FD[0]; break;
        case rdHeatingEfficiency: Default = FD[1]; break;
        case rdCoolingEfficiency: Default = FD[2]; break;
        case rdHumidifierEfficiency: Default = FD[3]; break;
        case rdStaticPressure: Default = GetDefaultStaticPressure(FSelf, 0); break;
        case rdReturnStaticPressure: Default = GetDefaultReturnStaticPressure(FSelf, 0); break;
        default: return false;
        }
        return Default >= 0;   // a missing model value is negative
    }
    void RunStep(TXJRepairStep Step) override;

private:
    // Reads a system cell as an integer, with 0 when the cell holds none.
    int Id(TXmlTag Tag) { return CellOf(C, Tag)->ValueAsInteger(0); }
    void FuelCheck();

    IXMLCVC& C;
    IXMLCVCPtr FSelf;
    TXMLCVC* FOwn;
    const TXJServedZones* FServed;   // none: the zones are walked for each question
    // Negative until stSystemDefaults runs, and read by Derived as "missing".
    double FD[4] = {-1, -1, -1, -1};
};

// Harmonizes fuels only when the system's energies are reported incompatible. The heating energy
// is kept only when it is 1031 or 1032. Otherwise an enabled preheating stands in (still kind 1),
// and without preheating the humidifier is used as kind 2.
void TSystemPass::FuelCheck()
{
    if (C.AreEnergiesCompatible()) return;
    int kind = 1;
    int energy = Id(tags::cvc::CVCCentralHeatingEnergy);
    double efficiency = C.Get_CVCCentralHeatingEfficiency()->Get_ValueDouble();
    if (energy != 1031 && energy != 1032) {
        if (C.Get_CVCCentralPreheatingEnabled()->ValueAsBoolean(false)) {
            energy = Id(tags::cvc::CVCCentralPreheatingEnergy);
            efficiency = C.Get_CVCCentralPreheatingEfficiency()->Get_ValueDouble();
        } else {
            kind = 2;
            energy = Id(tags::cvc::CVCCentralAirHumidifierEnergy);
            efficiency = C.Get_CVCCentralAirHumidifierEfficiency()->Get_ValueDouble();
        }
    }
    // The chosen efficiency is passed for both efficiency arguments.
    HarmonizeFuel(FSelf, kind, energy, efficiency, efficiency);
}

void TSystemPass::RunStep(TXJRepairStep Step)
{
    switch (Step) {
    // Captures the model defaults once, after the energy choices above are repaired, for the
    // efficiency rows that follow.
    case stSystemDefaults:
        FD[0] = GetDefaultPreheatingEfficiency(FSelf);
        FD[1] = GetDefaultHeatingEfficiency(FSelf);
        FD[2] = GetDefaultCoolingEfficiency(FSelf);
        FD[3] = GetDefaultHumidifierEfficiency(FSelf);
        break;
    case stZoneCounters:
        // With a served-zone map, the counts come from that map through the concrete system; FOwn
        // is never null here, because only the TXMLCVC overload passes a map. Without one, the
        // system walks the zones itself.
        if (FServed) {
            C.Set_IsAssigned(FOwn->CountServedZones(*FServed, false));
            C.Set_IsIndirectAssigned(FOwn->CountServedZones(*FServed, true));
        } else {
            C.Set_IsAssigned(C.GetDirectZoneCount());
            C.Set_IsIndirectAssigned(C.GetIndirectZoneCount());
        }
        break;
    case stFuelCheck: FuelCheck(); break;
    case stDucts:
        C.Get_CVCCentralDuct1()->Repair();
        C.Get_CVCCentralDuct2()->Repair();
        break;
    // Uses the same map-or-walk choice as the zone counters.
    case stZoneLists:
        if (FServed)
            FOwn->RefreshZoneLists(*FServed);
        else
            C.RefreshZoneLists();
        break;
    default: break;
    }
}

// ---- One zone -----------------------------------------------------------------------------------------------

class TZonePass final : public TPass {
public:
    // The companion is looked up from the zone itself when the pass is built. Without a vocation
    // or its study, FStudy stays null and the zone counts as existing.
    TZonePass(IXMLZone& Zone, TXJFlavour Flavour)
        : TPass(Zone), Z(Zone), FSelf(std::dynamic_pointer_cast<IXMLZone>(Zone.shared_from_this())), FFlavour(Flavour),
          FCategory(Zone.GetZoneCategory()), FCompanion(FSelf)
    {
        if (IXMLVocationPtr v = Zone.GetVocation()) {
            FStudy = v->Get_Etude();
            FNew = FStudy && FStudy->Get_New()->ValueAsBoolean(false);
        }
    }
    // Conditions the zone does not know hold.
    bool Holds(TXJRepairCondition Condition) override
    {
        switch (Condition) {
        case rcNew: return FNew;
        case rcExisting: return !FNew;
        case rcTorva: return FFlavour == flTORVA;
        case rcNoCooking: return NoCooking();
        case rcCooking: return !NoCooking();
        // A zone without a category counts as having exhaust, as cooking and as not a pool, so
        // only the bounded cooking and exhaust rows apply to it.
        case rcNoExhaust: return FCategory && FCategory->Get_NOEXHAUST();
        case rcExhaust: return !(FCategory && FCategory->Get_NOEXHAUST());
        case rcPool: return Pool();
        default: return true;
        }
    }
    // Only wall and roof isolation are derived from the model for a zone.
    bool Derived(TXJRepairDefault From, double& Default) override
    {
        switch (From) {
        case rdWallIsolation: Default = GetDefaultWallIsolation(FSelf); break;
        case rdRoofIsolation: Default = GetDefaultRoofIsolation(FSelf); break;
        default: return false;
        }
        return Default >= 0;   // a missing model value is negative
    }
    void RunStep(TXJRepairStep Step) override;

private:
    bool NoCooking() const { return FCategory && FCategory->Get_NOCOOKING(); }
    bool Pool() const { return FCategory && FCategory->Get_POOL(); }
    IXMLElementCoquillePtr Cell(TXmlTag Tag) { return CellOf(Z, Tag); }
    bool Flag(TXmlTag Tag) { return Cell(Tag)->ValueAsBoolean(false); }
    double NumberOr0(TXmlTag Tag) { return Cell(Tag)->ValueAsDouble(0); }
    // Bounds with a model default; without the model an empty cell stays as it is.
    void RepairModelNumber(IXMLElementCoquille& Cell, double Default, double Min, double Max, bool PEBC);
    void RoofIsolation();
    void SoilContact();
    void Terminal();
    void NewAir();
    void Schedules();

    IXMLZone& Z;
    IXMLZonePtr FSelf;
    TXJFlavour FFlavour;
    IXMLZoneContainerPtr FCategory;
    // Looked up once for the refrigeration and the proposed loads: the pass changes no zone's "Id".
    TXJCompanionZone FCompanion;
    IXMLEtudeContainerPtr FStudy;
    bool FNew = false;
};

// A NaN Min marks the bounds as pinned to the default. A negative default means the model gave
// none: a pinned or empty cell is then left untouched, and otherwise the cell's own number becomes
// the default for the fixed bounds.
void TZonePass::RepairModelNumber(IXMLElementCoquille& C, double Default, double Min, double Max, bool PEBC)
{
    const bool pinned = std::isnan(Min);
    if (Default < 0) {
        if (pinned || NumberIsEmpty(C)) return;
        Default = C.Get_ValueDouble();
    }
    const double lo = pinned ? Default : Min;
    const double hi = pinned ? Default : Max;
    RepairNumberCell(C, false, Default, lo, hi);
    // PEBC cells get a second repair with the same default and bounds.
    if (PEBC) RepairPEBCNumberCell(C, Default, lo, hi);
}

// Skips the zone's roof isolation entirely when the study's cbxRoofsIsolation is set. Otherwise it
// uses the same three-way choice as the study's insulation, except that an existing zone takes the
// cell's own stored default with bounds 15 to 70.
void TZonePass::RoofIsolation()
{
    if (FStudy) {
        const auto sw = plat::IntfCast<IXMLElementCoquille>(FStudy->FindChildNode("cbxRoofsIsolation"));
        if (sw && sw->ValueAsBoolean(false)) return;
    }
    const TXJRepairRow torva = Number("ZonesRoofIsolation", true, 0, 5, 70, rcAlways, rdRoofIsolation);
    const TXJRepairRow bounded = Number("ZonesRoofIsolation", false, 0, 5, 70, rcAlways, rdRoofIsolation);
    auto cell = Cell(tags::zone::ZonesRoofIsolation);
    if (FFlavour == flTORVA)
        RunRow(torva);
    else if (FNew) {
        if (cell->Get_PropChanged())
            RunRow(bounded);
        else
            ApplyDefaultRoofIsolation(FSelf, false);
    } else
        RepairNumberCell(*cell, false, cell->Get_DefValueDouble(), 15, 70);
}

void TZonePass::SoilContact()
{
    // Makes the three soil-contact flags exclusive, with basement winning over slab. For example,
    // basement and slab both set gives basement only, and neither set gives None.
    const bool basement = Flag(tags::zone::ZonesSoilContactBasement);
    const bool slab = !basement && Flag(tags::zone::ZonesSoilContactSlab);
    Cell(tags::zone::ZonesSoilContactBasement)->Set_ValueBoolean(basement);
    Cell(tags::zone::ZonesSoilContactSlab)->Set_ValueBoolean(slab);
    Cell(tags::zone::ZonesSoilContactNone)->Set_ValueBoolean(!basement && !slab);
}

// A zone whose terminal heating energy is not allowed gets the default energy and returns, leaving
// its efficiencies and enabled flags as they were.
void TZonePass::Terminal()
{
    if (!Z.IsTerminalHeatingEnergyAllowed()) {
        Z.SetTerminalHeatingEnergy(Z.GetDefaultTerminalHeatingEnergy());
        return;
    }
    double h = -1;
    double c = -1;
    // A failed lookup marks both defaults as missing, whatever values it may have written.
    if (!GetDefaultTerminalEfficiencies(FSelf, h, c)) h = c = -1;
    auto heating = Cell(tags::zone::ZonesCVCTerminalHeatingEfficiency);
    // Heat pumps are bounded 1 to 10, energy 1411 is pinned to the model default, and any other
    // energy is bounded 50 to 100. Only the non-heat-pump cases also get the PEBC repair.
    if (Z.IsHeatPumpTerminal())
        RepairModelNumber(*heating, h, 1, 10, false);
    else if (Cell(tags::zone::ZonesCVCTerminalHeatingEnergy)->ValueAsInteger(0) == 1411)
        RepairModelNumber(*heating, h, D, D, true);
    else
        RepairModelNumber(*heating, h, 50, 100, true);
    RepairModelNumber(*Cell(tags::zone::ZonesCVCTerminalCoolingEfficiency), c, 4, 30, false);

    // Heating is enabled for any nonzero terminal type. Cooling is forced on for 1445, kept as the
    // user set it (default off) for 1442 and 1444, and forced off for every other type.
    const int type = Cell(tags::zone::ZonesCVCTerminalHeatingType)->ValueAsInteger(0);
    Cell(tags::zone::ZonesCVCTerminalHeatingEnabled)->Set_ValueBoolean(type != 0);
    auto cooling = Cell(tags::zone::ZonesCVCTerminalCoolingEnabled);
    if (type == 1445)
        cooling->Set_ValueBoolean(true);
    else if (type == 1442 || type == 1444)
        RepairBooleanCell(*cooling, false);
    else
        cooling->Set_ValueBoolean(false);
}

// TORVA only. The zone's preferred basis supplies the defaults for the two basis flags, and the
// flag read back afterwards decides which rate is derived from ZonesNewAir. The rate on the other
// basis keeps its own value as a recorded default.
void TZonePass::NewAir()
{
    if (FFlavour != flTORVA) return;
    const bool perOccupantDefault = Z.DefaultNewAirIsPerOccupant();
    RepairBooleanCell(*Cell(tags::zone::ZonesNewAirIsPerOccupant), perOccupantDefault);
    RepairBooleanCell(*Cell(tags::zone::ZonesNewAirIsPerSurface), !perOccupantDefault);
    auto perOccupant = Cell(tags::zone::ZonesNewAirPerOccupant);
    auto perSurface = Cell(tags::zone::ZonesNewAirPerSurface);
    if (Flag(tags::zone::ZonesNewAirIsPerOccupant)) {
        RepairNumberCell(*perOccupant, true, NumberOr0(tags::zone::ZonesNewAir), 0, 1000000);
        RepairNumberCell(*perSurface, true, perSurface->ValueAsDouble(0), 0, 99999999);
    } else {
        // No occupation density gives no per-surface rate to derive: 0 rather than a division by zero.
        const double density = NumberOr0(tags::zone::ZonesOccupationDensity);
        // For example, ZonesNewAir 500 with an occupation density of 20 gives a per-surface
        // default of 25.
        RepairNumberCell(*perSurface, true, density != 0 ? NumberOr0(tags::zone::ZonesNewAir) / density : 0, 0, 10000);
        RepairNumberCell(*perOccupant, true, perOccupant->ValueAsDouble(0), 0, 99999999);
    }
}

// TORVA only. Each missing schedule gets its default from the zone's ZonesScheduleIdx code, read
// from base 36; schedules already present are left alone.
void TZonePass::Schedules()
{
    if (FFlavour != flTORVA) return;
    static constexpr TXmlTag Tags[] = {
        tags::zone::ZonesScheduleOccupation,      tags::zone::ZonesScheduleLighting,
        tags::zone::ZonesSchedulePlugsLoad,       tags::zone::ZonesScheduleHeatingSetPoint,
        tags::zone::ZonesScheduleCoolingSetPoint, tags::zone::ZonesScheduleVentilation,
        tags::zone::ZonesScheduleNewAir,          tags::zone::ZonesScheduleProcess};
    for (TXmlTag tag : Tags) {
        if (Z.FindChildNode(tag)) continue;   // an existing schedule is never redone
        std::string code;
        if (const auto idx = Z.FindChildNode(tags::zone::ZonesScheduleIdx))
            if (const auto value = idx->FindChildNode("Value")) code = plat::Trim(value->Text());
        const int number = Base36ToInt(code);
        Cell(tag)->Set_DefaultValueDouble(number);
    }
}

void TZonePass::RunStep(TXJRepairStep Step)
{
    switch (Step) {
    case stRoofIsolation: RoofIsolation(); break;
    case stSoilContact: SoilContact(); break;
    // A zone without cooking gets its flags reset to exhaust type 1 only. A cooking zone with no
    // exhaust type set gets type 1, so at least one type is always set.
    case stCookingFlags:
        if (NoCooking()) {
            Cell(tags::zone::ZonesCookingElectricInduction)->Set_ValueBoolean(false);
            Cell(tags::zone::ZonesCookingElectricForcedConv)->Set_ValueBoolean(false);
            Cell(tags::zone::ZonesCookingExhaustDevicesType1)->Set_ValueBoolean(true);
            Cell(tags::zone::ZonesCookingExhaustDevicesType2)->Set_ValueBoolean(false);
            Cell(tags::zone::ZonesCookingExhaustDevicesType3)->Set_ValueBoolean(false);
        } else if (!Flag(tags::zone::ZonesCookingExhaustDevicesType1) &&
                   !Flag(tags::zone::ZonesCookingExhaustDevicesType2) &&
                   !Flag(tags::zone::ZonesCookingExhaustDevicesType3)) {
            Cell(tags::zone::ZonesCookingExhaustDevicesType1)->Set_ValueBoolean(true);
        }
        break;
    // A non-pool zone has its pool area zeroed, and a pool zone has its terminal heating type
    // cleared.
    case stPool:
        if (!Pool())
            Cell(tags::zone::ZonesPoolArea)->Set_ValueDouble(0);
        else if (Cell(tags::zone::ZonesCVCTerminalHeatingType)->ValueAsInteger(0) != 0)
            Z.SetTerminalHeatingType(0);
        break;
    // A missing or empty CVC child is normalized to the empty string. A system name that resolves
    // to no system is then unassigned.
    case stZoneSystem: {
        const auto cvc = Z.FindChildNode("CVC");
        if (!cvc || cvc->Text().empty()) Z.Set_CVC("");
        if (!Z.Get_CVC().empty() && !Z.GetCVC()) Z.AssignCVC("", false);
        break;
    }
    case stTerminal: Terminal(); break;
    // The main energy type is checked against the ZonesCVCTerminalHeatingEnergy list, with 1411 as
    // its fallback and an empty message.
    case stMainEnergy:
        RepairChoiceCellWithMessage(*Cell(tags::zone::ZonesCVCMainEnergyType), "ZonesCVCTerminalHeatingEnergy", 1411,
                                    "");
        break;
    case stRefrigeration:
        Z.Get_ZonesChilledCounters()->Repair(FCompanion);
        Z.Get_ZonesWalkInCoolers()->Repair(FCompanion);
        break;
    case stNewAir: NewAir(); break;
    case stZoneSchedules: Schedules(); break;
    // Only existing zones update their proposed cooking power and lighting density, using the
    // companion found when the pass was built.
    case stProposedLoads:
        if (!FNew) {
            UpdateProposedCookingPower(FSelf, FCompanion);
            UpdateProposedLightingDensity(FSelf, FCompanion);
        }
        break;
    default: break;
    }
}

}   // namespace

// Expose the three row tables without copying them.
std::span<const TXJRepairRow> StudyRepairRows() { return StudyRows; }
std::span<const TXJRepairRow> SystemRepairRows() { return SystemRows; }
std::span<const TXJRepairRow> ZoneRepairRows() { return ZoneRows; }

// Builds one pass over the study and runs every study row in order.
void RepairStudy(IXMLEtudeContainer& Study, TXJFlavour Flavour) { TStudyPass(Study, Flavour).Run(StudyRows); }

// Without the concrete system, zone counts and zone lists come from walking the zones.
void RepairSystem(IXMLCVC& System) { TSystemPass(System, nullptr, nullptr).Run(SystemRows); }

// Served may be null, in which case this behaves like the IXMLCVC overload except that the
// concrete system is kept.
void RepairSystem(TXMLCVC& System, const TXJServedZones* Served)
{
    TSystemPass(System, &System, Served).Run(SystemRows);
}

// Builds one pass over the zone, reading its category, vocation and companion once, then runs
// every zone row.
void RepairZone(IXMLZone& Zone, TXJFlavour Flavour) { TZonePass(Zone, Flavour).Run(ZoneRows); }

// ---- Zones --------------------------------------------------------------------------------------------------

void SetSimplifiedGeometry(IXMLZone& Zone, int WindowPct, bool PerimeterHeating, double Area, double RoofArea,
                           double SlabArea)
{
    // The area is stored as given, and each of the four walls is set to the rounded side length.
    CellOf(Zone, tags::zone::ZonesArea)->Set_ValueDouble(Area);
    // For example, an Area of 100 gives a side of 100, so each wall gets 100; a WindowPct of 30
    // then gives each window 30.
    const double side = std::sqrt(Area) * 10;
    for (TXmlTag wall : {tags::zone::ZonesWallAreaN, tags::zone::ZonesWallAreaS, tags::zone::ZonesWallAreaE,
                         tags::zone::ZonesWallAreW})
        CellOf(Zone, wall)->Set_ValueDouble(plat::RoundHalfEven(side, 0));
    // The window area is taken from the unrounded side and rounded on its own.
    const double window = WindowPct / 100.0 * side;
    for (TXmlTag w : {tags::zone::ZonesWindowAreaN, tags::zone::ZonesWindowAreaS, tags::zone::ZonesWindowAreaE,
                      tags::zone::ZonesWindowAreaW})
        CellOf(Zone, w)->Set_ValueDouble(plat::RoundHalfEven(window, 0));
    // Perimeter heating only ever sets type 1471 here; a false flag leaves the existing type in
    // place.
    if (PerimeterHeating) Zone.SetTerminalPerimHeatingType(1471);
    CellOf(Zone, tags::zone::ZonesRoofArea)->Set_ValueDouble(RoofArea);
    CellOf(Zone, tags::zone::ZonesSlabOnGradeArea)->Set_ValueDouble(SlabArea);
    // The basement flag is not touched; a negative slab area clears both of the flags set here.
    CellOf(Zone, tags::zone::ZonesSoilContactNone)->Set_ValueBoolean(SlabArea == 0);
    CellOf(Zone, tags::zone::ZonesSoilContactSlab)->Set_ValueBoolean(SlabArea > 0);
}

// Moves the zone's cooking load into its process load and its cooking exhaust into the zone's
// exhaust flow, then clears every cooking cell.
void ConvertCookingToProcess(IXMLZone& Zone)
{
    // Gas and propane powers are divided by this factor so that all three sources are compared in
    // the same unit as the electric power.
    constexpr double BtuPerKW = 3412.14163312794;
    const double e = CellOf(Zone, tags::zone::ZonesCookingElectricPower)->ValueAsDouble(0);
    const double g = CellOf(Zone, tags::zone::ZonesCookingNaturalGasPower)->ValueAsDouble(0) / BtuPerKW;
    const double p = CellOf(Zone, tags::zone::ZonesCookingPropanePower)->ValueAsDouble(0) / BtuPerKW;
    // The largest source wins (1 electric, 2 natural gas, 3 propane), and a tie keeps the earlier
    // source. For example, 10 electric and 34121.4 gas, which is 10 after conversion, keep source
    // 1.
    int source = 1;
    double largest = e;
    if (g > largest) {
        source = 2;
        largest = g;
    }
    if (p > largest) source = 3;
    // The converted total is multiplied back by the factor. For example, 10 electric plus 10
    // converted gas gives about 68242.8.
    const double cooking = (e + g + p) * BtuPerKW;
    if (cooking > 0) {
        // Added to the process load already there; the cooking's source only when it outweighs that load.
        auto power = CellOf(Zone, tags::zone::ZonesProcessPower);
        const double existing = power->ValueAsDouble(0);
        power->Set_ValueDouble(existing + cooking);
        // The sensible and latent gains are then set to 22 and 11, replacing whatever the zone
        // had.
        if (cooking > existing) CellOf(Zone, tags::zone::ZonesProcessEnergy)->Set_ValueDouble(source);
        CellOf(Zone, tags::zone::ZonesProcessHeatGainSens)->Set_ValueDouble(22);
        CellOf(Zone, tags::zone::ZonesProcessHeatGainLat)->Set_ValueDouble(11);
    }
    // The cooking exhaust flow is added to the zone's exhaust flow before the cooking flow is
    // zeroed below.
    auto exhaust = CellOf(Zone, tags::zone::ZonesEshaustDevicesFlow);
    exhaust->Set_ValueDouble(exhaust->ValueAsDouble(0) +
                             CellOf(Zone, tags::zone::ZonesCookingExhaustDevicesFlow)->ValueAsDouble(0));
    // The exhaust type flags are left at type 1 only, the same state stCookingFlags gives a zone
    // without cooking.
    CellOf(Zone, tags::zone::ZonesCookingExhaustDevicesType1)->Set_Value("1");
    CellOf(Zone, tags::zone::ZonesCookingExhaustDevicesType2)->Set_Value("0");
    CellOf(Zone, tags::zone::ZonesCookingExhaustDevicesType3)->Set_Value("0");
    // The cooking powers and exhaust flow are cleared after they have been read, so running this a
    // second time adds nothing more.
    for (TXmlTag c : {tags::zone::ZonesCookingElectricPower, tags::zone::ZonesCookingNaturalGasPower,
                      tags::zone::ZonesCookingPropanePower, tags::zone::ZonesCookingExhaustDevicesFlow})
        CellOf(Zone, c)->Set_ValueDouble(0);
    CellOf(Zone, tags::zone::ZonesCookingElectricInduction)->Set_Value("0");
    CellOf(Zone, tags::zone::ZonesCookingElectricInductionPct)->Set_ValueDouble(0);
    CellOf(Zone, tags::zone::ZonesCookingElectricForcedConv)->Set_Value("0");
    CellOf(Zone, tags::zone::ZonesCookingElectricForcedConvPct)->Set_ValueDouble(0);
}
