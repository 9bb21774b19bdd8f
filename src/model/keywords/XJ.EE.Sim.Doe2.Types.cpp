/*
 * Defines the DOE-2.1E file names and keyword tables, one keyword per index position. Several
 * tables have as many positions as the DOE-2.2 table of the same concept, so the same index reads
 * either one.
 */
#include "XJ.EE.Sim.Doe2.Types.h"

// The counts 16, 3 and 1 are one less than the 17 work files, 4 libraries and 2 programs listed.
// The data files are given as the single wildcard pattern "CEC*.dat", and no report-file list
// appears.
constinit const TXJDoe2FileSet rDOE2FIC{16,
                                        3,
                                        1,
                                        "input2.tmp",
                                        "weather.bin",
                                        "CEC*.dat",
                                        {"doebdl", "doesim"},
                                        {"hdrfil.bin", "bdllib.bin", "bdlkey.bin", "w4lib.dat"},
                                        {"dsnfil", "ldsout"},
                                        {"ctrl.tmp", "stdfil.tmp", "usrlib.tmp", "hrrep.tmp", "sysout.tmp",
                                         "pltout.tmp", "replds01.tmp", "repsys01.tmp", "repplt01.tmp", "repeco01.tmp",
                                         "repsim01.tmp", "for022", "for080", "for008", "hrplds01.bin", "hrpsys01.bin",
                                         "hrpplt01.bin"}};

// Has the same nine positions as DOE22HeatSourceNames. Position 2 writes HOT-WATER here where that
// table has x, and position 6 writes x here where it has HEAT-PUMP.
XJ_TEXT_TABLE(DOE2HeatSourceNames, "x", "ELECTRIC", "HOT-WATER", "GAS", "GAS", "GAS", "x", "PROCESS", "HOT-WATER");
XJ_TEXT_TABLE(DOE2HeatingTypeNames, "NONE", "ELECTRIC", "HOT-WATER", "FURNACE", "FURNACE", "FURNACE", "HEAT-PUMP",
              "PROCESS", "HOT-WATER");
XJ_TEXT_TABLE(DOE2PumpTypeNames, "x", "ONE-SPEED-PUMP", "VAR-SPEED-PUMP");
XJ_TEXT_TABLE(DOE2LoopFlowNames, "x", "FIXED-FLOW", "VARIABLE-FLOW");
XJ_TEXT_TABLE(DOE2LoopResetNames, "x", "NO-RESET", "LOAD-RESET");
XJ_TEXT_TABLE(DOE2PumpStartStopNames, "x", "STANDBY", "DEMAND-ONLY");
XJ_TEXT_TABLE(DOE2TowerSetPointNames, "x", "FIXED", "WETBULB-RESET");
XJ_TEXT_TABLE(DOE2EconomizerNames, "x", "FIXED", "TEMP", "ENTHALPY");
XJ_TEXT_TABLE(DOE2NightCycleNames, "x", "CYCLE-ON-ANY", "STAY-OFF");
// Both recovery modes write SENSIBLE, while DOE22RecoveryModeNames tells SENSIBLE-HX from
// ENTHALPY-HX.
XJ_TEXT_TABLE(DOE2RecoveryModeNames, "x", "SENSIBLE", "SENSIBLE");
XJ_TEXT_TABLE(DOE2ChillerTypeNames, "x", "RECIP", "SCROL", "SCREW", "CENT");
XJ_TEXT_TABLE(DOE2ChillerCondenserNames, "x", "AIR", "TOWER", "GEO");
XJ_TEXT_TABLE(DOE2TowerCapacityControlNames, "x", "FLUID-BYPASS", "ONE-SPEED-FAN", "TWO-SPEED-FAN",
              "VARIABLE-SPEED-FAN");
XJ_TEXT_TABLE(DOE2FanControlNames, "x", "ANY-FAN-W-DISCHARGE", "FC-FAN-W-VANES", "ANY-FAN-W-INLET", "ANY-FAN-W-VSD",
              "BYPASS-VAV");
XJ_TEXT_TABLE(DOE2SupplyTempControlNames, "x", "CONSTANT", "COLDEST", "WARMEST", "RESET", "SCHEDULED");
// Position 0 writes NO-DEFROST rather than x, and positions 1 and 3 both write RESISTANCE.
XJ_TEXT_TABLE(DOE2DefrostTypeNames, "NO-DEFROST", "RESISTANCE", "TIME-OFF", "RESISTANCE");
XJ_TEXT_TABLE(DOE2DefrostControlNames, "x", "TIMER", "THERMOSTATIC");
XJ_TEXT_TABLE(DOE2RefrigCondenserNames, "x", "AIR", "WATER", "WATER", "WATER");
// Each -T, DT&T and RATIO&DT curve of DOE22CurveTypeNames falls onto its base keyword at the same
// position. For example, position 3 (BI-LINEAR-T there) writes BI-LINEAR, and positions 8 to 11
// all write BI-QUADRATIC.
XJ_TEXT_TABLE(DOE2CurveTypeNames, "x", "LINEAR", "BI-LINEAR", "BI-LINEAR", "CUBIC", "CUBIC", "QUADRATIC", "QUADRATIC",
              "BI-QUADRATIC", "BI-QUADRATIC", "BI-QUADRATIC", "BI-QUADRATIC");
XJ_TEXT_TABLE(DOE2TowerTypeNames, "x", "OPEN", "CLOSE");
XJ_TEXT_TABLE(DOE2SurfaceTypeNames, "x", "EXTERIOR-WALL", "WINDOW", "ROOF", "UNDERGROUND-FLOOR", "UNDERGROUND-WALL",
              "INTERIOR-WALL", "INTERIOR-WALL", "INTERIOR-WALL", "DOOR", "DOOR");
// Holds the same 19 positions as DOE22EndUseNames. Position 1 is area lighting, 13 domestic
// hot-water heating and 18 the plant's total electric load, with x where no hourly variable is
// named.
XJ_TEXT_TABLE(DOE2EndUseHourlyVariables, "x", "END-USE|AREA|LITE|END-USE|AREA|LITE PA1", "x",
              "END-USE|EXTERIOR|LITE|END-USE|EXTERIOR|LITE PA1", "END-USE|EQUIP|ELEC|END-USE|EQUIP|ELEC PA1",
              "END-USE|SOURCE|ELEC|END-USE|SOURCE|ELEC PA1", "END-USE|HEATING|ELEC|END-USE|HEATING|ELEC PA1",
              "END-USE|COOLING|ELEC|END-USE|COOLING|ELEC PA1", "END-USE|HEAT REJ|ELEC|END-USE|HEAT REJ|ELEC PA1",
              "END-USE|AUXIL|ELEC|END-USE|AUXIL|ELEC PA1", "END-USE|VENTILAT|ELEC|END-USE|VENTILAT|ELEC PA1",
              "END-USE|REFRIG|ELEC|END-USE|REFRIG|ELEC PA1", "END-USE|SUPPLEMT|ELEC|END-USE|SUPPLEMT|ELEC PA1",
              "END-USE|DHW HEAT|ELEC|END-USE|DHW HEAT|ELEC PA1", "x", "x", "x", "x",
              "PLANT|TOTAL|ELECTRIC|PLANT-1|ELECTRIC|LOAD");
// Position 0 repeats the plant electric total found at position 18 of DOE2EndUseHourlyVariables,
// and positions 1 to 3 name meters M1 to M3.
XJ_TEXT_TABLE(DOE2PlantHourlyVariables, "PLANT|TOTAL|ELECTRIC|PLANT-1|ELECTRIC|LOAD",
              "END-USE|METER M1|FUEL|END-USE|METER M1|FUEL PA1", "END-USE|METER M2|FUEL|END-USE|METER M2|FUEL PA1",
              "END-USE|METER M3|FUEL|END-USE|METER M3|FUEL PA1");
