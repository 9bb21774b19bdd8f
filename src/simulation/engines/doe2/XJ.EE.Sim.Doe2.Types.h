#pragma once
// DOE-2.1E keyword tables read by the model's writers, indexed by the model's enumerations.
#include "XJ.EE.Sim.Types.h"

extern const TXJEnumTextTable<TXJHeatingSource> DOE2HeatSourceNames;
extern const TXJEnumTextTable<TXJHeatingSource> DOE2HeatingTypeNames;
extern const TXJEnumTextTable<TXJWaterPumpControlType> DOE2PumpTypeNames;
extern const TXJEnumTextTable<TXJWaterPumpControlType> DOE2LoopFlowNames;
extern const TXJEnumTextTable<TXJEnveloppeSurfaceType> DOE2SurfaceTypeNames;
extern const TXJEnumTextTable<TXJUsageID> DOE2EndUseHourlyVariables;
// Entries 1 to 4 are stored at 0 to 3: the electric plant load, then the fuel of meters M1 to M3.
extern const TXJTextTable<4> DOE2PlantHourlyVariables;
