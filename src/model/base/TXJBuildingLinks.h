#pragma once
// What a simulated building asks of its project, calculation and rule. Those classes include the building,
// not the reverse, so the questions go through these links, which the project, calculation and rule units
// fill at start-up. A building without a project, calculation or rule gets the neutral answer noted beside
// each question; a link left empty for an object that exists raises the abstract-call error, so a question
// nobody answers is a fault, never a silent default. Tests fill the links they need for the time of one test
// (TXJScopedBuildingLinks).
#include <cstdint>
#include <functional>
#include <string>

#include "TXJMsgValidationList.h"
#include "XJ.EE.Sim.Types.h"

namespace plat {
class TStringList;
}   // namespace plat
class TXJProject;
class TXJCustomProject;
class TXJCustomCalculation;
class TXJCustomRule;
class TXJCustomBuilding;
class TXJDesignDays;
class TXJBillingDates;
class TXJinfoKAL;
class TXJHvacCustomSystem;

// One run-period date of a calculation, as the input head writes it.
struct TXJRunPeriodDate {
    std::string Text;
    int Day = 0;
    int Month = 0;
    int Year = 0;
    std::string WeekDay;
};

// The three listings of a run.
enum TXJRunListing : std::uint8_t { rlInput, rlInterm, rlOutput };

struct TXJBuildingLinks {
    // Project (no project: no handler, 0, false, empty, nothing done).
    std::function<const TXJBuildingErrorEvent*(const TXJProject*)> ProjectBuildingErrorHandler;
    std::function<TXJCustomProject*(TXJProject*)> ProjectBase;
    std::function<int(const TXJProject*)> ProjectInitLoadKAL;
    std::function<int(const TXJProject*)> ProjectInputFileMode;
    std::function<bool(const TXJProject*)> ProjectUseEquivalentRatio;
    std::function<double(const TXJProject*, TXJEnergyType)> ProjectAnnualEfficiency;
    std::function<double(const TXJProject*, TXJEnergyType)> ProjectBillingKwhConsumption;
    std::function<void(TXJProject*, double)> ProjectSetBuildingArea;
    std::function<TXJDesignDays*(TXJProject*)> ProjectDesignDays;
    std::function<TXJBillingDates*(TXJProject*)> ProjectBillingDates;
    std::function<TXJinfoKAL*(TXJProject*)> ProjectInfo;
    std::function<double(const TXJProject*)> ProjectAzimuth;
    std::function<bool(const TXJProject*)> ProjectEraseFiles;
    std::function<void(TXJProject*, TXJCalculationType, const std::string&)> ProjectSetPathRES;
    std::function<void(TXJProject*, TXJCustomBuilding*)> ProjectSetCurrentBuilding;
    // The project's building vocation (its index in the estimated-demand tables).
    std::function<TXJBuildingVocation(const TXJProject*)> ProjectBuildingVocation;
    // The power of one exit sign of a type (kW).
    std::function<double(const TXJProject*, TXJExitSignsType)> ProjectExitSignsPower;
    // Power, plates and ranges shares, old induction plate and convection range, new ones.
    std::function<double(const TXJProject*, double, double, double, bool, bool, bool, bool)>
        ProjectComputedElectricalCookingPower;

    // Calculation (no calculation: ctUndefined, run not OK, empty texts, nothing done).
    std::function<TXJCalculationType(const TXJCustomCalculation*)> CalculationType;
    std::function<bool(const TXJCustomCalculation*)> CalculationRunOK;
    std::function<void(TXJCustomCalculation*, bool)> CalculationSetRunOK;
    std::function<void(TXJCustomCalculation*, const std::string&)> CalculationSetRunError;
    std::function<void(TXJCustomCalculation*, int)> CalculationRun;
    std::function<void(TXJCustomCalculation*, TXJCustomBuilding*)> CalculationSetCurrentBuilding;
    // Binds the input file to the building, totals cleared.
    std::function<void(TXJCustomCalculation*, TXJCustomBuilding*)> CalculationInitInputFile;
    std::function<void(TXJCustomCalculation*)> CalculationLoadInfo;
    std::function<std::string(const TXJCustomCalculation*)> CalculationResultsFolder;
    std::function<std::string(const TXJCustomCalculation*)> CalculationEngineFolder;
    // The file name of a run step without folder, for (auto-size mode, building tag).
    std::function<std::string(const TXJCustomCalculation*, int, const std::string&)> CalculationModifiedFileName;
    // The base name of the modifier files (folder included).
    std::function<std::string(const TXJCustomCalculation*)> CalculationModifierFileName;
    std::function<std::string(const TXJCustomCalculation*)> CalculationInputExtension;
    std::function<std::string(const TXJCustomCalculation*)> CalculationVersionText;
    // "DOE2", "EPLUS" or "DOE22".
    std::function<std::string(const TXJCustomCalculation*)> CalculationTag;
    // The engine's meter keyword of a heat source (hourly report objects "METER-0" .. "METER-3").
    std::function<std::string(const TXJCustomCalculation*, TXJHeatingSource)> CalculationMeterKeyword;
    // The prefixes of the engine's thermal-space and zone tags (TagSpace, TagZone).
    std::function<std::string(const TXJCustomCalculation*)> CalculationTagSpace;
    std::function<std::string(const TXJCustomCalculation*)> CalculationTagZone;
    std::function<TXJRunPeriodDate(const TXJCustomCalculation*, int)> CalculationRunPeriod;
    std::function<bool(const TXJCustomCalculation*)> CalculationRunPeriodSplit;
    std::function<plat::TStringList*(TXJCustomCalculation*, TXJRunListing)> CalculationListing;
    std::function<std::string(const TXJCustomCalculation*, TXJRunListing)> CalculationListingExtension;
    std::function<double(const TXJCustomCalculation*)> CalculationMinKwh;

    // Rule (no rule: pUndefined, rtUndefined, false, empty texts, nothing done).
    std::function<TXJProjectBuildingType(const TXJCustomRule*)> RuleMode;
    std::function<TXJRuleType(const TXJCustomRule*)> RuleType;
    std::function<std::string(const TXJCustomRule*)> RuleAbrev;
    std::function<std::string(const TXJCustomRule*)> RuleTag2;
    std::function<std::string(const TXJCustomRule*)> RuleRunInfo;
    std::function<bool(const TXJCustomRule*)> RuleDoEstDemand;
    std::function<bool(const TXJCustomRule*)> RuleDoHrReports;
    std::function<bool(const TXJCustomRule*)> RuleIsXJ;
    std::function<bool(const TXJCustomRule*)> RuleIsDov;
    std::function<void(TXJCustomRule*, TXJCustomBuilding*)> RuleSetCurrentBuilding;
    std::function<void(TXJCustomRule*, TXJCustomBuilding*)> RuleSetOtherBuilding;

    // The HVAC unit's check of a system's fan and return-air static pressure (adds its warnings).
    std::function<bool(TXJHvacCustomSystem*)> SystemCheckStaticPressure;
};

// The links of the process.
TXJBuildingLinks& BuildingLinks();

// Keeps the links as they were and puts them back at the end of its scope.
class TXJScopedBuildingLinks {
public:
    TXJScopedBuildingLinks() : FSaved(BuildingLinks()) {}
    ~TXJScopedBuildingLinks() { BuildingLinks() = FSaved; }
    TXJScopedBuildingLinks(const TXJScopedBuildingLinks&) = delete;
    TXJScopedBuildingLinks& operator=(const TXJScopedBuildingLinks&) = delete;

private:
    TXJBuildingLinks FSaved;
};

// Fills the model links that the building answers (its file name, engine, water loops, hourly-report titles
// and its project's billing dates). Called at start-up with the other registrations.
void RegisterBuildingModelLinks();
