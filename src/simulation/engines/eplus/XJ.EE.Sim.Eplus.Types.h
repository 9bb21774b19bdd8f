#pragma once
// EnergyPlus keyword tables read by the model's writers.
#include "XJ.EE.Sim.Types.h"

extern const TXJEnumTextTable<TXJHeatingSource> EplusHeatSourceNames;
extern const TXJEnumTextTable<TXJHeatingSource> EplusHeatingCoilNames;
extern const TXJEnumTextTable<TXJHeatingSource> EplusHumidifierNames;
// [loop type][pump control]
extern const std::array<TXJEnumTextTable<TXJWaterPumpControlType>, plat::EnumCount<TXJWaterLoopType>>
    EplusLoopFlowNames;
