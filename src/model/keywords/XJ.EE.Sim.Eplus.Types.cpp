/*
 * Constant EnergyPlus keyword tables, each read at the index of a model enumeration or code, plus
 * the record of a run's file names. All of it is constant data that the keyword selectors and the
 * writers only read.
 */
#include "XJ.EE.Sim.Eplus.Types.h"

// Fields in declaration order: the four environment names, the two batch files, then the counts
// nt=6, nb=3 and nr=2, which match the six fixed entries of T, the three output base names of B
// and the two batch files of R. constinit makes it ready before any dynamic initialisation, so
// another unit's static initialiser can read it.
constinit const TXJEplusFileSet rEplusFic{
    "epin",
    "epout",
    "epPath",
    "epwthr",
    {"Epl-run1.bat", "Epl-run2.bat"},
    6,
    3,
    2,
    {"eptype=EP", "pausing=N", "epinext=idf", "maxcol=250", "convESO=N", "procCSV=N"},
    {"eplusout", "in", "expanded"}};

XJ_TEXT_TABLE(EplusWindowConstructionNames, "x", "Dbl Clr 6mm/6mm Air", "Dbl Clr 6mm/13mm Air", "Dbl Clr 6mm/13mm Arg",
              "Dbl Grey 6mm/6mm Air", "Dbl Grey 6mm/13mm Air", "Dbl Grey 6mm/13mm Arg",
              "Dbl LoE (e2=.4) Clr 3mm/6mm Air", "Dbl LoE (e2=.4) Clr 3mm/13mm Air", "Dbl LoE (e2=.4) Clr 3mm/13mm Arg",
              "Dbl LoE (e2=.1) Tint 6mm/6mm Air", "Dbl LoE (e2=.1) Tint 6mm/13mm Air",
              "Dbl LoE (e2=.1) Tint 6mm/13mm Arg", "Trp Clr 3mm/6mm Air", "Trp Clr 3mm/13mm Air", "", "", "", "", "",
              "");
XJ_TEXT_TABLE(EplusEnergyNames, "OTHR", "Electricity", "NaturalGas", "PropaneGas", "FuelOil#2", "Diesel", "COAL",
              "CHWA", "STEA", "METH", "SITE", "SOUR", "TOTL");

// The four heat-source tables share the TXJHeatingSource index but word it for different objects:
// index 3 is "NaturalGas" as a source, and "Gas" as a coil and as an equipment fuel.
XJ_TEXT_TABLE(EplusHeatSourceNames, "None", "Electricity", "HotWater", "NaturalGas", "PropaneGas", "FuelOil#2", "x",
              "Process", "HotWater");
XJ_TEXT_TABLE(EplusHeatingCoilNames, "None", "Electric", "HotWater", "Gas", "Gas", "Gas", "SingleSpeedDXHeatPump",
              "Other", "HotWater");
XJ_TEXT_TABLE(EplusEquipmentFuelNames, "None", "Electric", "HotWater", "Gas", "Propane", "FuelOil#2", "?", "?",
              "HotWater");
XJ_TEXT_TABLE(EplusHumidifierNames, "None", "ElectricSteam", "x", "?", "?", "?", "?", "x", "x");

XJ_TEXT_TABLE(EplusFuelNames, "x", "Electricity", "Gas", "Propane", "FuelOil#2");

namespace {
using TFlowRow = TXJEnumTextTable<TXJWaterPumpControlType>;
// One row per group of loop types, indexed by pump control. Several loop types share a row below:
// wltHeatPump reuses HotFlow and wltChilledDummy reuses ChilledFlow, so a chilled loop with
// control 2 yields "VariablePrimaryNoSecondary".
constexpr TFlowRow NoFlow{"x", "x", "x"};
constexpr TFlowRow HotFlow{"None", "ConstantFlow", "VariableFlow"};
constexpr TFlowRow ChilledFlow{"None", "ConstantPrimaryNoSecondary", "VariablePrimaryNoSecondary"};
constexpr TFlowRow HotLTFlow{"x", "?", "?"};
}   // namespace

// wltUndefined, wltHot, wltChilled, wltHeatPump, wltHotLT, wltDHW, wltCooled, wltChilledDummy, wltCooledGeo
constinit const std::array<TFlowRow, plat::EnumCount<TXJWaterLoopType>> EplusLoopFlowNames{
    NoFlow, HotFlow, ChilledFlow, HotFlow, HotLTFlow, NoFlow, NoFlow, ChilledFlow, NoFlow};

// Index 1 (no reset) reads "None", and 2 reads "OutdoorAirTemperatureReset".
XJ_TEXT_TABLE(EplusLoopResetNames, "None", "None", "OutdoorAirTemperatureReset");
XJ_TEXT_TABLE(EplusTowerSetPointNames, "SpecifiedSetpoint", "SpecifiedSetpoint", "OutdoorWetBulbTemperature");
XJ_TEXT_TABLE(EplusEconomizerNames, "NoEconomizer", "NoEconomizer", "DifferentialDryBulb", "DifferentialEnthalpy");
XJ_TEXT_TABLE(EplusNightCycleNames, "x", "CycleOnAny", "StayOff");
XJ_TEXT_TABLE(EplusRecoveryModeNames, "None", "Sensible", "Sensible");
XJ_TEXT_TABLE(EplusCoolingCoilNames, "None", "SingleSpeedDX", "ChilledWater", "TwoSpeedDX", "");
XJ_TEXT_TABLE(EplusChillerTypeNames, "x", "ElectricReciprocatingChiller", "ElectricReciprocatingChiller",
              "ElectricReciprocatingChiller", "ElectricCentrifugalChiller");
XJ_TEXT_TABLE(EplusChillerCondenserNames, "x", "AirCooled", "WaterCooled", "WaterCooled");
// Only the codes 2 and 4 that the declaration names have words: 2 gives "SingleSpeed" and 4 gives
// "TwoSpeed".
XJ_TEXT_TABLE(EplusTowerCapacityControlNames, "x", "?", "SingleSpeed", "?", "TwoSpeed");
XJ_TEXT_TABLE(EplusFanControlNames, "InletVaneDampers", "OutletDampers", "InletVaneDampers", "InletVaneDampers",
              "VariableSpeedMotor", "InletVaneDampers");
XJ_TEXT_TABLE(EplusSupplyTempControlNames, "x", "None", "None", "Warmest", "OutdoorAirTemperatureReset", "?");
XJ_TEXT_TABLE(EplusDehumidificationNames, "None", "CoolReheatHeatingCoil", "CoolReheatDesuperheater", "None", "?", "?");
XJ_TEXT_TABLE(EplusDefrostTypeNames, "None", "Electric", "OffCycle", "HotGas");
XJ_TEXT_TABLE(EplusDefrostControlNames, "", "", "WithTemperatureTermination");
XJ_TEXT_TABLE(EplusRefrigCondenserNames, "", "AirCooled", "WaterCooled", "EvaporativeCooled", "WaterCooled");
XJ_TEXT_TABLE(EplusSurfaceTypeNames, "x", "Wall", "Window", "Roof", "Floor", "Wall", "Floor", "Ceiling", "Wall", "Door",
              "GlassDoor");
// Fit types share words, so the reverse look-up by CurveTypeOfKeyword returns the first index:
// "bilinear" gives 2, "cubic" 4, "quadratic" 6 and "biquadratic" 8.
XJ_TEXT_TABLE(EplusCurveTypeNames, "x", "linear", "bilinear", "bilinear", "cubic", "cubic", "quadratic", "quadratic",
              "biquadratic", "biquadratic", "biquadratic", "biquadratic");
XJ_TEXT_TABLE(EplusPumpStartStopNames, "x", "Continuous", "Intermittent");
XJ_TEXT_TABLE(EplusTowerTypeNames, "x", "x", "x");
XJ_TEXT_TABLE(EplusEndUseNames, "W.T.F.", "InteriorLights", "TASK LIGHTS", "ExteriorLights", "Equipments", "X",
              "Heating", "Cooling", "HeatRejection", "Pumps", "Fans", "Refrigeration", "Humidifier", "Water Heater",
              "Miscellaneous", "COGENERATION", "Process", "z", "TOTAL");
