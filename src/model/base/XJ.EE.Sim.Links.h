#pragma once
// What the model objects ask of their project, building and calculation. Those classes sit above the
// objects that ask (a building owns its hourly reports, a project its design days), so the questions go
// through these links, which the project, building and calculation units fill at start-up. A link that is
// not filled raises the abstract-call error: a question nobody can answer yet is a fault, never a silent
// default. Tests fill the links they need for the time of one test (TXJScopedModelLinks).
#include <functional>
#include <string>

#include "XJ.EE.Sim.Types.h"

class TXJProject;
class TXJCustomBuilding;
class TXJCustomCalculation;
class TXJBillingDates;
class TXJCustomWaterLoop;
class TXJCustomPlant;
class TXJPlantAssignment;

struct TXJModelLinks {
    // The building's run file name: results folder and base name (its FileName).
    std::function<std::string(const TXJCustomBuilding*)> BuildingFileName;
    // The engine of the building's calculation.
    std::function<TXJCalculationType(const TXJCustomBuilding*)> BuildingCalculationType;
    // The building's water loop of a type (its WaterLoops' LoopOfType).
    std::function<TXJCustomWaterLoop*(const TXJCustomBuilding*, TXJWaterLoopType)> BuildingWaterLoop;
    // Whether the building's systems or spaces use a loop type (its GetNeedWaterLoop).
    std::function<bool(const TXJCustomBuilding*, TXJWaterLoopType)> BuildingIsLoopUsed;
    // The building's plant (none under an engine without one) and plant assignment.
    std::function<TXJCustomPlant*(const TXJCustomBuilding*)> BuildingPlant;
    std::function<TXJPlantAssignment*(const TXJCustomBuilding*)> BuildingPlantAssignment;
    // The project's default supply (Return false) or return static pressure of a system type and index.
    std::function<double(const TXJCustomBuilding*, TXJHvacSystemType, int, bool)> BuildingDefaultStaticPressure;
    // The project's default pump-motor efficiency (for the building's water loops).
    std::function<double(const TXJCustomBuilding*)> BuildingDefaultMotorEfficiency;
    // The number of title lines of the building's hourly reports (GetNbOfTitlesHourlyReports).
    std::function<int(const TXJCustomBuilding*)> BuildingNbOfTitlesHourlyReports;
    // The billing dates of the building's project (its BillingDates).
    std::function<TXJBillingDates*(const TXJCustomBuilding*)> BuildingBillingDates;
    // The project's reference weather city.
    std::function<TXJReferenceCity(const TXJProject*)> ProjectReferenceCity;
    // The year of the first run-period date of the project's current calculation (RunPeriodYear).
    std::function<int(const TXJProject*)> ProjectRunPeriodYear;
    // The calculation's engine.
    std::function<TXJCalculationType(const TXJCustomCalculation*)> CalculationType;
    // The input file of the calculation's current building: its FileName and the input extension.
    std::function<std::string(const TXJCustomCalculation*)> CalculationInputFileName;
    // The calculation writes a schedule, or a curve, in its engine's syntax.
    std::function<void(TXJCustomCalculation*, const std::string& Field, const std::string& SchName,
                       const std::string& Section, const std::string& Title)>
        TransformSchedule;
    std::function<void(TXJCustomCalculation*, const std::string& Name)> TransformCurve;
};

// The links of the process.
TXJModelLinks& ModelLinks();

// Calls through the links; an empty link raises the abstract-call error naming it.
std::string XJBuildingFileName(const TXJCustomBuilding* Building);
// ctUndefined without a building.
TXJCalculationType XJBuildingCalculationType(const TXJCustomBuilding* Building);
// None without a building.
TXJCustomWaterLoop* XJBuildingWaterLoop(const TXJCustomBuilding* Building, TXJWaterLoopType LoopType);
// False, or none, without a building.
bool XJBuildingIsLoopUsed(const TXJCustomBuilding* Building, TXJWaterLoopType LoopType);
TXJCustomPlant* XJBuildingPlant(const TXJCustomBuilding* Building);
TXJPlantAssignment* XJBuildingPlantAssignment(const TXJCustomBuilding* Building);
// 0 without a building.
double XJBuildingDefaultStaticPressure(const TXJCustomBuilding* Building, TXJHvacSystemType TypeOfSys, int Index,
                                       bool Return);
double XJBuildingDefaultMotorEfficiency(const TXJCustomBuilding* Building);
int XJBuildingNbOfTitlesHourlyReports(const TXJCustomBuilding* Building);
TXJBillingDates* XJBuildingBillingDates(const TXJCustomBuilding* Building);
TXJReferenceCity XJProjectReferenceCity(const TXJProject* Project);
int XJProjectRunPeriodYear(const TXJProject* Project);
TXJCalculationType XJCalculationType(const TXJCustomCalculation* Calculation);
std::string XJCalculationInputFileName(const TXJCustomCalculation* Calculation);
void XJTransformSchedule(TXJCustomCalculation* Calculation, const std::string& Field, const std::string& SchName,
                         const std::string& Section, const std::string& Title);
void XJTransformCurve(TXJCustomCalculation* Calculation, const std::string& Name);

// Keeps the links as they were and puts them back at the end of its scope.
class TXJScopedModelLinks {
public:
    TXJScopedModelLinks() : FSaved(ModelLinks()) {}
    ~TXJScopedModelLinks() { ModelLinks() = FSaved; }
    TXJScopedModelLinks(const TXJScopedModelLinks&) = delete;
    TXJScopedModelLinks& operator=(const TXJScopedModelLinks&) = delete;

private:
    TXJModelLinks FSaved;
};

// The current year for the texts of an engine input (the copyright line of its title), from the
// application's clock, so that tests fix it.
int XJCurrentYear();
