#include "XJ.EE.VarConvert.h"

#include <cmath>

#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.Text.h"
#include "Plat.Variant.h"
#include "XJ.typesunit.h"

double VarToDoubleDef(const plat::Variant& V, double Default, const plat::TFormatSettings& fs)
{
    if (V.IsNull()) return Default;
    return TextToDoubleDef(V.ToString(fs), Default, fs);
}

double TextToDoubleDef(std::string_view text, double Default, const plat::TFormatSettings& fs)
{
    if (text.empty()) return Default;
    double d = 0;
    // The usual text needs neither replacement: read it as it is (the reader trims the same blanks).
    const bool swapPoint =
        !fs.DecimalSeparator.empty() && fs.DecimalSeparator != "." && text.find('.') != std::string::npos;
    const bool dropThousands = !fs.ThousandSeparator.empty() && text.find(fs.ThousandSeparator) != std::string::npos;
    if (!swapPoint && !dropThousands) return plat::TryStrToFloat(text, d, fs) ? d : Default;
    // The usual text under a decimal comma: the points swapped on the stack.
    if (!dropThousands && fs.DecimalSeparator.size() == 1 && text.size() <= 64) {
        char buf[64];
        for (std::size_t i = 0; i < text.size(); ++i) buf[i] = text[i] == '.' ? fs.DecimalSeparator[0] : text[i];
        const std::string_view swapped(buf, text.size());
        if (fs.ThousandSeparator.empty() || swapped.find(fs.ThousandSeparator) == std::string_view::npos)
            return plat::TryStrToFloat(swapped, d, fs) ? d : Default;
    }
    std::string s = plat::Trim(text);
    if (!fs.DecimalSeparator.empty() && fs.DecimalSeparator != ".")
        s = plat::StringReplace(s, ".", fs.DecimalSeparator);
    if (!fs.ThousandSeparator.empty()) s = plat::StringReplace(s, fs.ThousandSeparator, "");
    if (!plat::TryStrToFloat(s, d, fs)) return Default;
    return d;
}

double VarToDoubleDef(const plat::Variant& V, double Default) { return VarToDoubleDef(V, Default, UserFormatSettings); }

double TextToDoubleDef(std::string_view Text, double Default)
{
    return TextToDoubleDef(Text, Default, UserFormatSettings);
}

std::int32_t VarToIntegerDef(const plat::Variant& V, std::int32_t Default, const plat::TFormatSettings& fs)
{
    if (V.IsNull()) return Default;
    const double d = VarToDoubleDef(V, Default, fs);
    if (!std::isfinite(d)) return Default;
    // Half to even, computed before the range check so 2147483647.4 still fits.
    double r = std::floor(d);
    const double diff = d - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    if (r < -2147483648.0 || r > 2147483647.0) return Default;
    return static_cast<std::int32_t>(r);
}

std::int32_t VarToIntegerDef(const plat::Variant& V, std::int32_t Default)
{
    return VarToIntegerDef(V, Default, UserFormatSettings);
}

bool VarToBooleanDef(const plat::Variant& V, bool Default, const plat::TFormatSettings& fs)
{
    return VarToIntegerDef(V, Default ? 1 : 0, fs) > 0;
}

bool VarToBooleanDef(const plat::Variant& V, bool Default) { return VarToBooleanDef(V, Default, UserFormatSettings); }

std::string VarToStringDef(const plat::Variant& V, const std::string& Default, const plat::TFormatSettings& fs)
{
    if (V.IsNull()) return Default;
    return V.ToString(fs);
}

std::string VarToStringDef(const plat::Variant& V, const std::string& Default)
{
    return VarToStringDef(V, Default, UserFormatSettings);
}

std::string DoubleToPointStr(double X, const plat::TFormatSettings& fs)
{
    // The general form uses no other setting than the decimal separator: with a point or a comma (neither
    // can stand for anything else in that form), the text is the one written with a point.
    if (fs.DecimalSeparator == "." || fs.DecimalSeparator == ",") {
        static const plat::TFormatSettings point = plat::TFormatSettings::Invariant();
        return plat::FloatToStr(X, point);
    }
    std::string s = plat::FloatToStr(X, fs);
    if (!fs.DecimalSeparator.empty() && fs.DecimalSeparator != ".")
        s = plat::StringReplace(s, fs.DecimalSeparator, ".");
    return s;
}

std::string DoubleToPointStr(double X) { return DoubleToPointStr(X, UserFormatSettings); }
