/*
 * Defines the EnergyPlus keyword tables declared in the header. The first three give one keyword
 * per heating source, and the last gives each water loop type a row of keywords indexed by pump
 * control type.
 */
#include "XJ.EE.Sim.Eplus.Types.h"

XJ_TEXT_TABLE(EplusHeatSourceNames, "None", "Electricity", "HotWater", "NaturalGas", "PropaneGas", "FuelOil#2", "x",
              "Process", "HotWater");
// Three sources share the "Gas" coil keyword, so a keyword does not lead back to a single source.
XJ_TEXT_TABLE(EplusHeatingCoilNames, "None", "Electric", "HotWater", "Gas", "Gas", "Gas", "SingleSpeedDXHeatPump",
              "Other", "HotWater");
XJ_TEXT_TABLE(EplusHumidifierNames, "None", "ElectricSteam", "x", "?", "?", "?", "?", "x", "x");

namespace {
using TFlowRow = TXJEnumTextTable<TXJWaterPumpControlType>;
// One row object can fill several loop-type slots: NoFlow fills five of them, and HotFlow and
// ChilledFlow fill two each.
constexpr TFlowRow NoFlow{"x", "x", "x"};
constexpr TFlowRow HotFlow{"None", "ConstantFlow", "VariableFlow"};
constexpr TFlowRow ChilledFlow{"None", "ConstantPrimaryNoSecondary", "VariablePrimaryNoSecondary"};
constexpr TFlowRow HotLTFlow{"x", "?", "?"};
}   // namespace

// wltUndefined, wltHot, wltChilled, wltHeatPump, wltHotLT, wltDHW, wltCooled, wltChilledDummy, wltCooledGeo
constinit const std::array<TFlowRow, plat::EnumCount<TXJWaterLoopType>> EplusLoopFlowNames{
    NoFlow, HotFlow, ChilledFlow, HotFlow, HotLTFlow, NoFlow, NoFlow, ChilledFlow, NoFlow};
