/*
 * Maps a model value to its word for the calculation's engine. Each public selector passes its
 * three per-engine tables to Select, which picks one with TableOf and reads it with a bounds
 * check. Several selectors hand over the DOE-2.1E table in the DOE-2.2 slot. An empty table in an
 * engine's slot means that engine has no word, so the call gives an empty view.
 */
#include "XJ.EE.Sim.Keywords.h"

#include "XJ.EE.Sim.DOE22.Types.h"
#include "XJ.EE.Sim.Doe2.Types.h"
#include "XJ.EE.Sim.Eplus.Types.h"

namespace {

using TTable = std::span<const std::string_view>;
// An empty span: Select on it returns "" for any index.
constexpr TTable NoTable{};

TTable TableOf(TXJCalculationType Calc, TTable Doe2, TTable Doe22, TTable Eplus)
{
    switch (Calc) {
    case ctDOE2: return Doe2;
    case ctDOE22: return Doe22;
    case ctEPlus: return Eplus;
    // An undefined calculation reads no table, so every selector gives "" and the reverse look-up
    // gives its default.
    default: return NoTable;
    }
}

std::string_view Select(TXJCalculationType Calc, int Index, TTable Doe2, TTable Doe22, TTable Eplus)
{
    const TTable t = TableOf(Calc, Doe2, Doe22, Eplus);
    // A negative or past-the-end index gives an empty view rather than a read outside the table:
    // the EnergyPlus tower capacity control table has five entries, so Control 5 gives "".
    return Index >= 0 && static_cast<std::size_t>(Index) < t.size() ? t[static_cast<std::size_t>(Index)]
                                                                    : std::string_view();
}

}   // namespace

std::string_view FuelKeyword(TXJCalculationType Calc, int Source)
{
    // Unlike FuelTypeKeyword below, DOE-2.2 reads the DOE-2.1E words here.
    return Select(Calc, Source, DOE2HeatSourceNames, DOE2HeatSourceNames, EplusHeatSourceNames);
}

std::string_view FuelTypeKeyword(TXJCalculationType Calc, int Source)
{
    return Select(Calc, Source, DOE2HeatSourceNames, DOE22HeatSourceNames, EplusHeatSourceNames);
}

std::string_view HeatSourceKeyword(TXJCalculationType Calc, int Source, bool Humidifier)
{
    // The Humidifier flag changes only the EnergyPlus table; both DOE engines read the same
    // heating-type words either way.
    return Select(Calc, Source, DOE2HeatingTypeNames, DOE2HeatingTypeNames,
                  Humidifier ? EplusHumidifierNames : EplusHeatingCoilNames);
}

std::string_view PumpTypeKeyword(TXJCalculationType Calc, int Control)
{
    // There is no EnergyPlus table, so ctEPlus always gives "".
    return Select(Calc, Control, DOE2PumpTypeNames, DOE2PumpTypeNames, NoTable);
}

std::string_view LoopFlowKeyword(TXJCalculationType Calc, TXJWaterLoopType LoopType, int Control)
{
    // The loop type is checked against the row count before its row is taken. A loop type outside
    // that count leaves EnergyPlus without a table, while the DOE tables, which ignore the loop
    // type, still answer.
    const TTable eplus = LoopType < EplusLoopFlowNames.size() ? TTable(EplusLoopFlowNames[LoopType]) : NoTable;
    return Select(Calc, Control, DOE2LoopFlowNames, DOE22LoopFlowNames, eplus);
}

std::string_view LoopResetKeyword(TXJCalculationType Calc, int Reset)
{
    return Select(Calc, Reset, DOE2LoopResetNames, DOE22LoopResetNames, EplusLoopResetNames);
}

std::string_view PumpStartStopKeyword(TXJCalculationType Calc, int Control)
{
    return Select(Calc, Control, DOE2PumpStartStopNames, DOE22PumpStartStopNames, EplusPumpStartStopNames);
}

std::string_view TowerSetPointKeyword(TXJCalculationType Calc, int Regulation)
{
    return Select(Calc, Regulation, DOE2TowerSetPointNames, DOE2TowerSetPointNames, EplusTowerSetPointNames);
}

std::string_view TowerTypeKeyword(TXJCalculationType Calc, int TowerType)
{
    return Select(Calc, TowerType, DOE2TowerTypeNames, DOE22TowerTypeNames, EplusTowerTypeNames);
}

std::string_view TowerCapacityControlKeyword(TXJCalculationType Calc, int Control)
{
    return Select(Calc, Control, DOE2TowerCapacityControlNames, DOE2TowerCapacityControlNames,
                  EplusTowerCapacityControlNames);
}

std::string_view EconomizerKeyword(TXJCalculationType Calc, int Control)
{
    return Select(Calc, Control, DOE2EconomizerNames, DOE22EconomizerNames, EplusEconomizerNames);
}

std::string_view NightCycleKeyword(TXJCalculationType Calc, int Cycle)
{
    return Select(Calc, Cycle, DOE2NightCycleNames, DOE2NightCycleNames, EplusNightCycleNames);
}

std::string_view RecoveryModeKeyword(TXJCalculationType Calc, int Mode)
{
    return Select(Calc, Mode, DOE2RecoveryModeNames, DOE22RecoveryModeNames, EplusRecoveryModeNames);
}

std::string_view FanControlKeyword(TXJCalculationType Calc, int Curve)
{
    return Select(Calc, Curve, DOE2FanControlNames, DOE2FanControlNames, EplusFanControlNames);
}

std::string_view SupplyTempControlKeyword(TXJCalculationType Calc, int Control)
{
    return Select(Calc, Control, DOE2SupplyTempControlNames, DOE2SupplyTempControlNames, EplusSupplyTempControlNames);
}

std::string_view DehumidificationKeyword(TXJCalculationType Calc, int Dehumidifier)
{
    return Select(Calc, Dehumidifier, NoTable, NoTable, EplusDehumidificationNames);
}

std::string_view ChillerTypeKeyword(TXJCalculationType Calc, int Compressor)
{
    return Select(Calc, Compressor, DOE2ChillerTypeNames, DOE22ChillerTypeNames, EplusChillerTypeNames);
}

std::string_view ChillerCondenserKeyword(TXJCalculationType Calc, int Condensation)
{
    return Select(Calc, Condensation, DOE2ChillerCondenserNames, DOE22ChillerCondenserNames,
                  EplusChillerCondenserNames);
}

std::string_view DefrostTypeKeyword(TXJCalculationType Calc, int Defrost)
{
    return Select(Calc, Defrost, DOE2DefrostTypeNames, DOE2DefrostTypeNames, EplusDefrostTypeNames);
}

std::string_view DefrostControlKeyword(TXJCalculationType Calc, int Control)
{
    return Select(Calc, Control, DOE2DefrostControlNames, DOE2DefrostControlNames, EplusDefrostControlNames);
}

std::string_view RefrigCondenserKeyword(TXJCalculationType Calc, int Condenser)
{
    return Select(Calc, Condenser, DOE2RefrigCondenserNames, DOE22RefrigCondenserNames, EplusRefrigCondenserNames);
}

std::string_view SurfaceTypeKeyword(TXJCalculationType Calc, int Surface)
{
    return Select(Calc, Surface, DOE2SurfaceTypeNames, DOE2SurfaceTypeNames, EplusSurfaceTypeNames);
}

std::string_view CurveTypeKeyword(TXJCalculationType Calc, int FitType)
{
    return Select(Calc, FitType, DOE2CurveTypeNames, DOE22CurveTypeNames, EplusCurveTypeNames);
}

TXJCurveFitType CurveTypeOfKeyword(TXJCalculationType Calc, std::string_view Word)
{
    const TTable t = TableOf(Calc, DOE2CurveTypeNames, DOE22CurveTypeNames, EplusCurveTypeNames);
    // This uses TableOf and not Select because the whole table is searched and the first matching
    // index wins. EnergyPlus "cubic" (entries 4 and 5) gives 4. An unknown word or an undefined
    // calculation gives cftUndefined.
    return static_cast<TXJCurveFitType>(KeywordIndex(t, Word, cftUndefined));
}

std::string_view EndUseHourlyKeyword(TXJCalculationType Calc, int EndUse)
{
    return Select(Calc, EndUse, DOE2EndUseHourlyVariables, DOE22EndUseNames, EplusEndUseNames);
}

std::string_view PlantHourlyKeyword(TXJCalculationType Calc, int Index)
{
    // The one-based plant variable is shifted to the table's zero base: Index 1 reads entry 0,
    // while Index 0 or 5 falls outside the table and gives "".
    return Select(Calc, Index - 1, DOE2PlantHourlyVariables, NoTable, NoTable);
}

TXJCurveFitType CurveFitTypeOfKeyword(TXJCalculationType Calc, std::string_view Word)
{
    // Every calculation other than ctDOE2 is read with the DOE-2.2 words, EnergyPlus and undefined
    // included.
    return CurveTypeOfKeyword(Calc == ctDOE2 ? ctDOE2 : ctDOE22, Word);
}

std::string_view ChillerInputCondenserKeyword(TXJCalculationType Calc, int Condensation)
{
    // Only a DOE-2.1E calculation substitutes the air-cooled condenser; the other engines look up
    // the geothermal value as given.
    const bool asAir = Calc == ctDOE2 && Condensation == csctGeothermal;
    return ChillerCondenserKeyword(Calc, asAir ? csctAirCondenser : Condensation);
}

// Fixed to ctDOE2 whatever the calculation.
std::string_view PlantPumpStartStopKeyword(int Control) { return PumpStartStopKeyword(ctDOE2, Control); }

std::string_view TemplateSectionPrefix(TXJCalculationType Calc)
{
    switch (Calc) {
    case ctDOE2: return "";
    case ctDOE22: return "22.";
    case ctEPlus: return "EP.";
    // Not "", which is the DOE-2.1E prefix, so an undefined calculation is kept apart from it.
    default: return "?";
    }
}

char TemplateCommentMark(TXJCalculationType Calc)
{
    switch (Calc) {
    case ctDOE2:
    case ctDOE22: return '\0';
    case ctEPlus: return '!';
    // 'x' differs from both engines' marks, so an undefined calculation is told apart from the DOE
    // engines' '\0'.
    default: return 'x';
    }
}
