#pragma once
// The engine word of a model value: one selector per concept picks the table of the calculation's engine
// (DOE-2.2 falls back to the DOE-2.1E table where it has none of its own) and reads it at the index. An
// undefined calculation, an engine without a word for the concept or an index outside the table give "".
#include <cstddef>
#include <span>
#include <string_view>

#include "XJ.EE.Sim.Types.h"

// The first index whose entry equals Word (tables repeat words: the first wins), else Default.
inline int KeywordIndex(std::span<const std::string_view> Table, std::string_view Word, int Default)
{
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (Table[i] == Word) return static_cast<int>(i);
    return Default;
}

// Fuel of a heat source.
std::string_view FuelKeyword(TXJCalculationType Calc, int Source);
// Fuel type of a heat source (DOE-2.2 has its own words).
std::string_view FuelTypeKeyword(TXJCalculationType Calc, int Source);
// Heat source of a heating item; EnergyPlus names humidifiers apart.
std::string_view HeatSourceKeyword(TXJCalculationType Calc, int Source, bool Humidifier);
std::string_view PumpTypeKeyword(TXJCalculationType Calc, int Control);
std::string_view LoopFlowKeyword(TXJCalculationType Calc, TXJWaterLoopType LoopType, int Control);
// 1 for a loop without temperature reset, 2 with.
std::string_view LoopResetKeyword(TXJCalculationType Calc, int Reset);
std::string_view PumpStartStopKeyword(TXJCalculationType Calc, int Control);
std::string_view TowerSetPointKeyword(TXJCalculationType Calc, int Regulation);
std::string_view TowerTypeKeyword(TXJCalculationType Calc, int TowerType);
// 2 for a tower fan without variable-speed drive, 4 with.
std::string_view TowerCapacityControlKeyword(TXJCalculationType Calc, int Control);
std::string_view EconomizerKeyword(TXJCalculationType Calc, int Control);
std::string_view NightCycleKeyword(TXJCalculationType Calc, int Cycle);
std::string_view RecoveryModeKeyword(TXJCalculationType Calc, int Mode);
std::string_view FanControlKeyword(TXJCalculationType Calc, int Curve);
// The coil specification's temperature-control code 0..5.
std::string_view SupplyTempControlKeyword(TXJCalculationType Calc, int Control);
// Only EnergyPlus has words for it.
std::string_view DehumidificationKeyword(TXJCalculationType Calc, int Dehumidifier);
std::string_view ChillerTypeKeyword(TXJCalculationType Calc, int Compressor);
std::string_view ChillerCondenserKeyword(TXJCalculationType Calc, int Condensation);
std::string_view DefrostTypeKeyword(TXJCalculationType Calc, int Defrost);
std::string_view DefrostControlKeyword(TXJCalculationType Calc, int Control);
std::string_view RefrigCondenserKeyword(TXJCalculationType Calc, int Condenser);
std::string_view SurfaceTypeKeyword(TXJCalculationType Calc, int Surface);
// The curve type as a library curve of the engine names it.
std::string_view CurveTypeKeyword(TXJCalculationType Calc, int FitType);
// The reverse: the fit type of a library curve's word, cftUndefined when no entry holds it.
TXJCurveFitType CurveTypeOfKeyword(TXJCalculationType Calc, std::string_view Word);
// The hourly variable (DOE-2.1E) or end-use name of an end use.
std::string_view EndUseHourlyKeyword(TXJCalculationType Calc, int EndUse);
// Plant variable 1..4 of DOE-2.1E; the other engines build theirs.
std::string_view PlantHourlyKeyword(TXJCalculationType Calc, int Index);
// The fit type of a CURVE-FIT word of the DOE-2 libraries: the DOE-2.1E words for a DOE-2.1E calculation,
// the DOE-2.2 words for any other (both DOE-2 engines' libraries hold the same form).
TXJCurveFitType CurveFitTypeOfKeyword(TXJCalculationType Calc, std::string_view Word);
// The condenser a chiller's input writes: DOE-2.1E has no geothermal condenser and writes it air-cooled.
std::string_view ChillerInputCondenserKeyword(TXJCalculationType Calc, int Condensation);
// The start and stop of a plant equipment list's pumps: the plant templates of every engine read the DOE-2.1E
// word.
std::string_view PlantPumpStartStopKeyword(int Control);
// The prefix of the template library's sections of the engine; "?" (no section) for an undefined calculation.
std::string_view TemplateSectionPrefix(TXJCalculationType Calc);
// The comment mark of the engine's input text ('\0' for the DOE-2 engines, which the library reads without);
// 'x' for an undefined calculation.
char TemplateCommentMark(TXJCalculationType Calc);
