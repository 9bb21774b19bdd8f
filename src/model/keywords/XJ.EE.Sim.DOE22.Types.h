#pragma once
// DOE-2.2 keyword tables read by the model's writers, and the names of the engine's programs, libraries and
// work files. Where a concept has no table here, the DOE-2.1E table serves.
#include <array>
#include <cstdint>
#include <string_view>

#include "XJ.EE.Sim.Types.h"

// The counts are the highest index of their array, as the run loops read them.
struct TXJDoe22FileSet {
    std::int32_t nt;
    std::int32_t nb;
    std::int32_t nu;
    std::int32_t nf;
    std::int32_t np;
    std::string_view I;   // the input the programs look for
    std::string_view W;   // the weather file
    std::array<std::string_view, 3> P;   // programs: the run starts the first two; all three are copied
    std::array<std::string_view, 7> B;   // libraries
    std::array<std::string_view, 2> A;   // kept per building between runs (name + ".tmp")
    std::array<std::string_view, 19> T;   // deleted after the calculation
    std::array<std::string_view, 5> U;   // report files, deleted after the calculation
    std::array<std::string_view, 3> F;   // data files, deleted with the data files
};
extern const TXJDoe22FileSet rDOE22FIC;

extern const TXJTextTable<6> DOE22ScheduleValueTypes;   // schedule value kind 0..5
extern const TXJEnumTextTable<TXJHvacRecoveryModeType> DOE22RecoveryModeNames;
extern const TXJEnumTextTable<TXJCurveFitType> DOE22CurveTypeNames;
extern const TXJEnumTextTable<TXJHeatingSource> DOE22HeatSourceNames;
extern const TXJTextTable<3> DOE22LoopResetNames;   // 1 without temperature reset, 2 with
extern const TXJEnumTextTable<TXJStartStopPumpControlType> DOE22PumpStartStopNames;
extern const TXJEnumTextTable<TXJWaterPumpControlType> DOE22LoopFlowNames;
extern const TXJEnumTextTable<TXJCoolingSystemCompressorType> DOE22ChillerTypeNames;
extern const TXJEnumTextTable<TXJCoolingSystemCondensationType> DOE22ChillerCondenserNames;
extern const TXJEnumTextTable<TXJCondenserType> DOE22RefrigCondenserNames;
extern const TXJEnumTextTable<TXJCoolingTowerType> DOE22TowerTypeNames;
extern const TXJEnumTextTable<TXJHvacSystemType> DOE22SystemTypeNames;
extern const TXJEnumTextTable<TXJOutsideAirControlType> DOE22EconomizerNames;
extern const TXJEnumTextTable<TXJUsageID> DOE22EndUseNames;
