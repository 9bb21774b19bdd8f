/*
 * Defines the DOE-2.2 heat-source and loop-flow keyword tables that the header declares.
 */
#include "XJ.EE.Sim.DOE22.Types.h"

XJ_TEXT_TABLE(DOE22HeatSourceNames, "x", "ELEC", "x", "GAS", "GAS", "GAS", "HEAT-PUMP", "x", "x");
XJ_TEXT_TABLE(DOE22LoopFlowNames, "x", "CONSTANT-FLOW", "VARIABLE-FLOW");
