#pragma once
// The measure-effect applicators of a building variant: one row of data per applicator (what is walked, which
// items take part, which cells, how they change, within which bounds), all run by one walker. Each call
// changes the cells through their own operations, so typed rules and "Mod" marks follow.
#include <cstdint>

class IXMLVocation;
namespace plat {
class TStringList;
}   // namespace plat

// How many value cells one call changed, and their mean relative change (new / old - 1 over the changed cells
// whose old number was above 0, divided by Count; 0 when nothing changed).
struct ApplicatorResult {
    int Count = 0;
    double MeanChange = 0;
};

// The applicators in the vocation's order. Z: takes (Pct or X); H: an HVAC applicator taking (SystemType, Pct
// or X), SystemType being a system-type item (low 16 bits compared) or 0 for every system.
#define XJ_VOCATION_APPLICATORS(Z, H) \
    Z(ApplyWallIsolationChange) \
    Z(ApplyWallAreaChange) \
    Z(ApplyRoofIsolationChange) \
    Z(ApplyRoofAreaChange) \
    Z(ApplyWindowAreaChange) \
    Z(ApplyWindowTypeChange) \
    Z(ApplyWindowUChange) \
    Z(ApplyWindowSCChange) \
    Z(ApplyWindowCARSChange) \
    Z(ApplyPeopleHeatGainSensChange) \
    Z(ApplyPeopleHeatGainLatChange) \
    Z(ApplyPlugsLoadChange) \
    Z(ApplyLightingDensityChange) \
    Z(ApplyNewAirChange) \
    H(ApplyAirFlowRateChange) \
    H(ApplyHeatingIntakeTemperatureChange) \
    H(SetHeatingIntakeTemperature) \
    H(AverageHeatingIntakeTemperature) \
    H(ApplyCoolingIntakeTemperatureChange) \
    H(SetCoolingIntakeTemperature) \
    H(AverageCoolingIntakeTemperature) \
    H(ApplyStaticPressureChange) \
    H(SetStaticPressure) \
    H(AverageStaticPressure) \
    H(SetHeatRecoveryEfficiency) \
    H(ApplyHeatRecoveryEfficiencyChange) \
    H(ApplyMinimumRelativeHumidityChange) \
    H(SetMinimumRelativeHumidity) \
    H(AverageMinimumRelativeHumidity) \
    H(ApplyCoolingEfficiencyChange) \
    H(ApplyHeatingEfficiencyChange) \
    H(ApplyPreheatingSetpointChange) \
    H(SetPreheatingSetpoint) \
    H(AveragePreheatingSetpoint) \
    Z(ApplyChillerEfficiencyChange) \
    Z(ApplyBoilerEfficiencyChange) \
    Z(ApplyExtLightingPowerChange) \
    Z(ApplyTerminalHeatingEfficiencyChange) \
    Z(ApplyTerminalCoolingEfficiencyChange) \
    Z(ApplyBasementWallAreaChange) \
    Z(ApplyBasementWallIsolationChange) \
    Z(ApplyBasementFloorAreaChange) \
    Z(ApplyBasementWallThermalFactorChange) \
    Z(ApplySlabOnGradeAreaChange) \
    Z(ApplySlabOnGradeThermalFactorChange) \
    Z(ApplySlabOnGradeIsolationChange)

// Declarations and forwarding bodies for the vocation classes.
#define XJ_APPLICATOR_DECL_Z(Name) virtual ApplicatorResult Name(double Pct) = 0;
#define XJ_APPLICATOR_DECL_H(Name) virtual ApplicatorResult Name(int SystemType, double Pct) = 0;
#define XJ_APPLICATOR_OVERRIDE_Z(Name) ApplicatorResult Name(double Pct) override;
#define XJ_APPLICATOR_OVERRIDE_H(Name) ApplicatorResult Name(int SystemType, double Pct) override;

#define XJ_APPLICATOR_ENUM(Name) ap##Name,
enum TApplicator : std::uint8_t { XJ_VOCATION_APPLICATORS(XJ_APPLICATOR_ENUM, XJ_APPLICATOR_ENUM) apCount };
#undef XJ_APPLICATOR_ENUM

// Runs one applicator on the vocation. Value is Pct for the percent and choice kinds, X for set and average.
// Raises plat::Exception "Type de fenetre inconnu" before any change when a walked window of an orientation
// with a window area has a type other than 1399 and 1310 to 1323.
ApplicatorResult RunApplicator(IXMLVocation& Vocation, TApplicator Which, double Value, int SystemType = 0);

// The number tables handed to the choice cells, as "ID=number" lines.
enum TApplicatorTable : std::uint8_t { atNone, atBasementWall, atSlabOnGrade, atWindowType, atWindowU, atWindowSC };
// Group is the U group (0..4) for atWindowU, the SC / CARS group (0..7) for atWindowSC, ignored otherwise.
const plat::TStringList& ApplicatorNumberTable(TApplicatorTable Table, int Group = 0);
// A standard window type's U group (0..4) and SC / CARS group (0..7); -1 for any other item.
int WindowTypeGroup(int TypeId);
int WindowSCGroup(int TypeId);
