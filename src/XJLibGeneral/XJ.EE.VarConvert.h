#pragma once
// Reads the Variants handed out by the XML binding (texts, numbers or Null) with a default, tolerant of
// either decimal separator. The overloads without a settings record use UserFormatSettings.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {
class Variant;
struct TFormatSettings;
}   // namespace plat

double VarToDoubleDef(const plat::Variant& V, double Default, const plat::TFormatSettings& fs);
double VarToDoubleDef(const plat::Variant& V, double Default);
// The same reading of a text (an empty one being no value), without making a Variant of it.
double TextToDoubleDef(std::string_view Text, double Default, const plat::TFormatSettings& fs);
double TextToDoubleDef(std::string_view Text, double Default);

// Rounded half to even; the default also for a value outside the 32-bit range.
std::int32_t VarToIntegerDef(const plat::Variant& V, std::int32_t Default, const plat::TFormatSettings& fs);
std::int32_t VarToIntegerDef(const plat::Variant& V, std::int32_t Default);

bool VarToBooleanDef(const plat::Variant& V, bool Default, const plat::TFormatSettings& fs);
bool VarToBooleanDef(const plat::Variant& V, bool Default);

std::string VarToStringDef(const plat::Variant& V, const std::string& Default, const plat::TFormatSettings& fs);
std::string VarToStringDef(const plat::Variant& V, const std::string& Default);

// The general text of X (15 significant digits) with "." as decimal separator whatever the settings.
std::string DoubleToPointStr(double X, const plat::TFormatSettings& fs);
std::string DoubleToPointStr(double X);
