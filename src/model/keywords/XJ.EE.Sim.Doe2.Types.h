#pragma once
// DOE-2.1E keyword tables read by the model's writers, indexed by the model's enumerations, and the names of
// the engine's programs, libraries and work files.
#include <array>
#include <cstdint>
#include <string_view>

#include "XJ.EE.Sim.Types.h"

// The counts are the highest index of their array, as the run loops read them.
struct TXJDoe2FileSet {
    std::int32_t nt;
    std::int32_t nb;
    std::int32_t np;
    std::string_view I;   // the input the programs look for
    std::string_view W;   // the weather file
    std::string_view D;   // mask of the data files in the results folder
    std::array<std::string_view, 2> P;   // programs, in the order of the run (name + ".exe")
    std::array<std::string_view, 4> B;   // libraries copied beside the programs
    std::array<std::string_view, 2> A;   // kept per building between runs (name + ".tmp")
    std::array<std::string_view, 17> T;   // deleted after the calculation
};
extern const TXJDoe2FileSet rDOE2FIC;

extern const TXJEnumTextTable<TXJHeatingSource> DOE2HeatSourceNames;
extern const TXJEnumTextTable<TXJHeatingSource> DOE2HeatingTypeNames;
extern const TXJEnumTextTable<TXJWaterPumpControlType> DOE2PumpTypeNames;
extern const TXJEnumTextTable<TXJWaterPumpControlType> DOE2LoopFlowNames;
extern const TXJTextTable<3> DOE2LoopResetNames;   // 1 without temperature reset, 2 with
extern const TXJEnumTextTable<TXJStartStopPumpControlType> DOE2PumpStartStopNames;
extern const TXJEnumTextTable<TXJWaterTowerRegulation> DOE2TowerSetPointNames;
extern const TXJEnumTextTable<TXJOutsideAirControlType> DOE2EconomizerNames;
extern const TXJTextTable<3> DOE2NightCycleNames;   // 1 or 2 as the ventilation chooses
extern const TXJEnumTextTable<TXJHvacRecoveryModeType> DOE2RecoveryModeNames;
extern const TXJEnumTextTable<TXJCoolingSystemCompressorType> DOE2ChillerTypeNames;
extern const TXJEnumTextTable<TXJCoolingSystemCondensationType> DOE2ChillerCondenserNames;
extern const TXJTextTable<5> DOE2TowerCapacityControlNames;   // 2 without variable-speed drive, 4 with
extern const TXJEnumTextTable<TXJVentilatorCurveType> DOE2FanControlNames;
extern const TXJTextTable<6> DOE2SupplyTempControlNames;   // the coil's temperature-control code 0..5
extern const TXJEnumTextTable<TXJDefrostingType> DOE2DefrostTypeNames;
extern const TXJEnumTextTable<TXJDefrostingControlType> DOE2DefrostControlNames;
extern const TXJEnumTextTable<TXJCondenserType> DOE2RefrigCondenserNames;
extern const TXJEnumTextTable<TXJCurveFitType> DOE2CurveTypeNames;
extern const TXJEnumTextTable<TXJCoolingTowerType> DOE2TowerTypeNames;
extern const TXJEnumTextTable<TXJEnveloppeSurfaceType> DOE2SurfaceTypeNames;
extern const TXJEnumTextTable<TXJUsageID> DOE2EndUseHourlyVariables;
// Entries 1 to 4 are stored at 0 to 3: the electric plant load, then the fuel of meters M1 to M3.
extern const TXJTextTable<4> DOE2PlantHourlyVariables;
