/*
 * Defines the DOE-2.2 file names and keyword tables declared with them. Each table holds one
 * keyword per index position, so several positions may share one keyword.
 */
#include "XJ.EE.Sim.DOE22.Types.h"

// Each count is one less than the size of its list. The 19 work files give 18, the 7 libraries 6,
// the 5 report files 4, and the 3 programs and the 3 data files give 2 each.
constinit const TXJDoe22FileSet rDOE22FIC{
    18,
    6,
    4,
    2,
    2,
    "input2.tmp",
    "weather.bin",
    {"doebdl", "doesim", "doewth"},
    {"hdrfil.bin", "bdlkey.bin", "tdvctz.bin", "bdllib.dat", "bdldft.dat", "bdldft_normal.dat", "usrlib.dat"},
    {"dsnfil", "ldsout"},
    {"ctrl.tmp", "stdfil.tmp", "usrlib.tmp", "hrrep.tmp", "sysout.tmp", "pltout.tmp", "replds01.tmp", "repsys01.tmp",
     "repplt01.tmp", "repeco01.tmp", "repsim01.tmp", "for022", "for080", "for008", "for003", "for004", "hrplds01.bin",
     "hrpsys01.bin", "hrpplt01.bin"},
    {"DOEHRREP.sin", "DOEREP.srp", "DOEREP.erp", "DOEHRREP.lin", "DOEREP.lrp"},
    {"CEC1_01.DAT", "CEC2_01.DAT", "CEC2_02.DAT"}};

XJ_TEXT_TABLE(DOE22ScheduleValueTypes, "x", "FRACTION", "ON/OFF", "FRAC/DESIGN", "TEMPERATURE", "RESET-TEMP");
XJ_TEXT_TABLE(DOE22RecoveryModeNames, "x", "SENSIBLE-HX", "ENTHALPY-HX");
XJ_TEXT_TABLE(DOE22CurveTypeNames, "x", "LINEAR", "BI-LINEAR", "BI-LINEAR-T", "CUBIC", "CUBIC-T", "QUADRATIC",
              "QUADRATIC-T", "BI-QUADRATIC", "BI-QUADRATIC-T", "BI-QUADRATIC-DT&T", "BI-QUADRATIC-RATIO&DT");
// Three positions write GAS, so those heating sources are not told apart in the DOE-2.2 input.
XJ_TEXT_TABLE(DOE22HeatSourceNames, "x", "ELEC", "x", "GAS", "GAS", "GAS", "HEAT-PUMP", "x", "x");
// Indexed by TXJCustomWaterLoop::GetSupplyReset, so a loop without temperature reset writes FIXED
// and one with it writes LOAD-RESET.
XJ_TEXT_TABLE(DOE22LoopResetNames, "x", "FIXED", "LOAD-RESET");
XJ_TEXT_TABLE(DOE22PumpStartStopNames, "x", "STANDBY", "DEMAND");
XJ_TEXT_TABLE(DOE22LoopFlowNames, "x", "CONSTANT-FLOW", "VARIABLE-FLOW");
XJ_TEXT_TABLE(DOE22ChillerTypeNames, "WATER-ECONOMIZER", "ELEC-OPEN-REC", "ELEC-SCREW", "ELEC-SCREW", "ELEC-OPEN-CENT");
XJ_TEXT_TABLE(DOE22ChillerCondenserNames, "x", "AIR-COOLED", "WATER-COOLED", "WATER-COOLED");
XJ_TEXT_TABLE(DOE22RefrigCondenserNames, "x", "AIR-COOLED", "EVAP-CONDENSER", "EVAP-CONDENSER", "EVAP-CONDENSER");
XJ_TEXT_TABLE(DOE22TowerTypeNames, "x", "OPEN-TWR", "FLUID-COOLER");
// PVAVS, VAVS and DDS each fill two neighbouring positions and PTAC two separate ones, so those
// system types share one keyword.
XJ_TEXT_TABLE(DOE22SystemTypeNames, "SysAM", "UVT", "PTAC", "HP", "PSZ", "SZRH", "PVAVS", "PVAVS", "VAVS", "VAVS",
              "DDS", "DDS", "FC", "PTAC", "NONE");
XJ_TEXT_TABLE(DOE22EconomizerNames, "x", "FIXED", "OA-TEMP", "OA-ENTHALPY");
XJ_TEXT_TABLE(DOE22EndUseNames, "W.T.F.", "LIGHT", "?", "EXT", "EQUIP", "x", "HEAT", "COOL", "HTREJ", "AUX", "VENT",
              "REFG", "SUPP", "DHW", "?", "?", "x", "y", "TOTAL");
