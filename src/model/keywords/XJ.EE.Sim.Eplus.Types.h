#pragma once
// EnergyPlus keyword tables read by the model's writers, and the names of a run's environment entries, batch
// files and output files.
#include <array>
#include <cstdint>
#include <string_view>

#include "XJ.EE.Sim.Types.h"

// The counts are the number of names.
struct TXJEplusFileSet {
    std::string_view I;   // environment name of the input file
    std::string_view O;   // of the output file
    std::string_view P;   // of the engine folder
    std::string_view W;   // of the weather file
    std::array<std::string_view, 2> R;   // batch files of the first and second run of a step
    std::int32_t nt;
    std::int32_t nb;
    std::int32_t nr;
    std::array<std::string_view, 6> T;   // fixed environment entries of every run
    std::array<std::string_view, 3> B;   // base names of the output files
};
extern const TXJEplusFileSet rEplusFic;

// Empty for gt3601 .. gt3623: no construction of the engine's library matches them.
extern const TXJEnumTextTable<TXJGlassType> EplusWindowConstructionNames;
extern const TXJEnumTextTable<TXJEnergyType> EplusEnergyNames;
extern const TXJEnumTextTable<TXJHeatingSource> EplusHeatSourceNames;
extern const TXJEnumTextTable<TXJHeatingSource> EplusHeatingCoilNames;
extern const TXJEnumTextTable<TXJHeatingSource> EplusEquipmentFuelNames;
extern const TXJEnumTextTable<TXJHeatingSource> EplusHumidifierNames;
extern const TXJTextTable<etMazoutOil + 1> EplusFuelNames;   // etOther .. etMazoutOil
// [loop type][pump control]
extern const std::array<TXJEnumTextTable<TXJWaterPumpControlType>, plat::EnumCount<TXJWaterLoopType>>
    EplusLoopFlowNames;
extern const TXJTextTable<3> EplusLoopResetNames;   // 1 without temperature reset, 2 with
extern const TXJEnumTextTable<TXJWaterTowerRegulation> EplusTowerSetPointNames;
extern const TXJEnumTextTable<TXJOutsideAirControlType> EplusEconomizerNames;
extern const TXJTextTable<3> EplusNightCycleNames;   // 1 or 2 as the ventilation chooses
extern const TXJEnumTextTable<TXJHvacRecoveryModeType> EplusRecoveryModeNames;
extern const TXJTextTable<5> EplusCoolingCoilNames;   // the system's cooling-coil code 0..4
extern const TXJEnumTextTable<TXJCoolingSystemCompressorType> EplusChillerTypeNames;
extern const TXJEnumTextTable<TXJCoolingSystemCondensationType> EplusChillerCondenserNames;
extern const TXJTextTable<5> EplusTowerCapacityControlNames;   // 2 without variable-speed drive, 4 with
extern const TXJEnumTextTable<TXJVentilatorCurveType> EplusFanControlNames;
extern const TXJTextTable<6> EplusSupplyTempControlNames;   // the coil's temperature-control code 0..5
extern const TXJEnumTextTable<TXJDehumificatorType> EplusDehumidificationNames;
extern const TXJEnumTextTable<TXJDefrostingType> EplusDefrostTypeNames;
extern const TXJEnumTextTable<TXJDefrostingControlType> EplusDefrostControlNames;
extern const TXJEnumTextTable<TXJCondenserType> EplusRefrigCondenserNames;
extern const TXJEnumTextTable<TXJEnveloppeSurfaceType> EplusSurfaceTypeNames;
extern const TXJEnumTextTable<TXJCurveFitType> EplusCurveTypeNames;
extern const TXJEnumTextTable<TXJStartStopPumpControlType> EplusPumpStartStopNames;
extern const TXJEnumTextTable<TXJCoolingTowerType> EplusTowerTypeNames;
extern const TXJEnumTextTable<TXJUsageID> EplusEndUseNames;
