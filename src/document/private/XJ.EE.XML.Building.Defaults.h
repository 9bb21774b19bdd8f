#pragma once
// Defaults of zones and HVAC systems taken from the simulation model's variable library, and the rule that
// keeps natural gas and propane from being mixed in one system. The model is the project services' model
// (the root container host's SimulationProject); without it, or when the library has no entry, the model's getters answer -1: a default derived
// from such an answer is absent, and the Apply/Set routines then leave the cell's default alone rather than
// store a number such as a -100 % efficiency.
#include <optional>

#include "XJ.EE.XML.Interfaces.h"

class TXJProject;
enum TXJReferenceCity : std::uint8_t;

// ---- Shared --------------------------------------------------------------------------------------------------

// The project services' model; none without a host.
TXJProject* DefaultsModel();
// The model's answer for a missing variable (or no model at all).
constexpr double ModelMissing = -1;
// Round(X) for a choice number; outside the 32-bit range a plat::ERangeError, before anything is written.
int RoundToInt32(double X);
// The reference city of a weather-station item of "WeatherData" for the envelope defaults of an existing
// building: 1 and 3 to 15 by their table, every other item (2, 16 and above) rcUndefined.
TXJReferenceCity ReferenceCityOfWeatherStation(int Station);
// True for a new construction: the "New" cell of the study of the element's variant (False without one).
bool IsNewConstructionOf(const IXMLVocationPtr& Vocation);

// ---- HVAC systems ----------------------------------------------------------------------------------------------

// Percentages (heat-pump heating and cooling as ratios); a missing model value gives -100 (or -1).
double GetDefaultPreheatingEfficiency(const IXMLCVCPtr& System);
double GetDefaultHeatingEfficiency(const IXMLCVCPtr& System);
double GetDefaultHumidifierEfficiency(const IXMLCVCPtr& System);
double GetDefaultCoolingEfficiency(const IXMLCVCPtr& System);
// 0 for an ID of neither the heating (1030..1034) nor the humidifier (1090..1093) list.
double GetDefaultEfficiencyOfEnergy(const IXMLCVCPtr& System, int EnergyId);
// The same, absent when the model has no value.
std::optional<double> TryDefaultEfficiencyOfEnergy(const IXMLCVCPtr& System, int EnergyId);
// The efficiency cell of the first of heating, preheating and humidifier that burns EnergyId's fuel; else
// False, no cell, and the default efficiency of EnergyId as both numbers.
bool FindEfficiencyOfEnergy(const IXMLCVCPtr& System, int EnergyId, double& Value, double& PEBCValue,
                            IXMLElementCoquillePtr& Cell);
// Writes each asked default as the efficiency's number and second number; an absent default is skipped.
bool ApplyDefaultEfficiencies(const IXMLCVCPtr& System, bool Preheating, bool Heating, bool Cooling, bool Humidifier);
// TypeId 0: the system's own type.
double GetDefaultStaticPressure(const IXMLCVCPtr& System, int TypeId);
double GetDefaultReturnStaticPressure(const IXMLCVCPtr& System, int TypeId);
// The defaults of the two static pressures and of the heating intake temperature (65 for type 2006, else 110).
void ApplyDefaultPressuresAndIntake(const IXMLCVCPtr& System);
// The standard regulation settings and the default heat-recovery type.
void ResetRegulation(const IXMLCVCPtr& System);
// Kind 0 preheating, 1 heating, 2 humidifier (left alone); switches the other components' propane to natural
// gas for a natural-gas EnergyId, and the other way round. The three lists are looked up first: a missing one
// raises "Liste <name> non existante" with nothing written; a Kind above 2 is a range error.
void HarmonizeFuel(const IXMLCVCPtr& System, int Kind, int EnergyId, double Efficiency, double SecondEfficiency);

// ---- Zones -------------------------------------------------------------------------------------------------------

double GetDefaultRoofIsolation(const IXMLZonePtr& Zone);
bool ApplyDefaultRoofIsolation(const IXMLZonePtr& Zone, bool Force);
double GetDefaultWallIsolation(const IXMLZonePtr& Zone);
bool ApplyDefaultWallIsolation(const IXMLZonePtr& Zone, bool Force);
bool GetDefaultTerminalEfficiencies(const IXMLZonePtr& Zone, double& Heating, double& Cooling);
bool SetTerminalEfficiencyDefaults(const IXMLZonePtr& Zone);
bool UpdateProposedCookingPower(const IXMLZonePtr& Zone);
bool UpdateProposedRangeHoodFlow(const IXMLZonePtr& Zone);
bool UpdateProposedLightingDensity(const IXMLZonePtr& Zone);
// The same with Zone's companion resolved once by the caller's pass (Companion: Zone's).
bool UpdateProposedCookingPower(const IXMLZonePtr& Zone, TXJCompanionZone& Companion);
bool UpdateProposedLightingDensity(const IXMLZonePtr& Zone, TXJCompanionZone& Companion);
double GetLightingControlReduction(const IXMLZonePtr& Zone);
double GetReferenceWindowU(const IXMLZonePtr& Zone);
double GetWindowUN(const IXMLZonePtr& Zone);
double GetWindowUE(const IXMLZonePtr& Zone);
double GetWindowUS(const IXMLZonePtr& Zone);
double GetWindowUW(const IXMLZonePtr& Zone);
void RepairNewAir(const IXMLZonePtr& Zone);
void ResetToReferenceValues(const IXMLZonePtr& Zone);
// The zone's envelope choices made custom (window types 1399, slab 1699, basement 1599, their model values
// kept in the numeric cells) and, with NewAirPerOccupant, fresh air entered per occupant.
void ConvertZoneToCustomValues(const IXMLZonePtr& Zone, bool Windows, bool Slab, bool Basement, bool NewAirPerOccupant);
