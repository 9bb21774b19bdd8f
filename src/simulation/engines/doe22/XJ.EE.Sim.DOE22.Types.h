#pragma once
// DOE-2.2 keyword tables read by the model's writers.
#include "XJ.EE.Sim.Types.h"

extern const TXJEnumTextTable<TXJHeatingSource> DOE22HeatSourceNames;
extern const TXJEnumTextTable<TXJWaterPumpControlType> DOE22LoopFlowNames;
