#pragma once
// Number formatting and parsing with exact decimal rules of their own (never printf): general form with 15
// significant digits, fixed/number/exponent forms, pattern formats ("#,##0.00"), Format("%d %s %.2f") and
// tolerant parsing. Decimal ties round half away from zero; Round() on integers rounds half to even.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "Plat.FormatSettings.h"

namespace plat {

enum TFloatFormat : std::uint8_t { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

std::string IntToStr(std::int64_t v);
std::string UIntToStr(std::uint64_t v);
std::string IntToHex(std::uint64_t v, int digits);

// The general form with 15 significant digits ("0.1", "1E20", "-1.5E-10").
std::string FloatToStr(double v, const TFormatSettings& fs);
std::string FloatToStrF(double v, TFloatFormat format, int precision, int digits, const TFormatSettings& fs);
// Pattern formats: "0", "#", ".", ",", "E+00", "e-0", quoted literals, ";" sections.
std::string FormatFloat(std::string_view pattern, double v, const TFormatSettings& fs);

// One argument of Format: integer, unsigned, float, text or single character.
using FormatArg = std::variant<std::int64_t, double, std::string, char>;
struct FmtArg {
    FormatArg value;
    FmtArg(int v) : value(std::int64_t(v)) {}
    FmtArg(long v) : value(std::int64_t(v)) {}
    FmtArg(long long v) : value(std::int64_t(v)) {}
    FmtArg(unsigned v) : value(std::int64_t(v)) {}
    FmtArg(unsigned long v) : value(std::int64_t(v)) {}
    FmtArg(unsigned long long v) : value(std::int64_t(v)) {}
    FmtArg(double v) : value(v) {}
    FmtArg(const char* v) : value(std::string(v)) {}
    FmtArg(std::string v) : value(std::move(v)) {}
    FmtArg(std::string_view v) : value(std::string(v)) {}
    FmtArg(char v) : value(v) {}
};
// The largest width, precision or argument index that Format takes (larger ones raise EConvertError).
inline constexpr int MaxFormatWidth = 4096;
// Format with "%d %u %x %s %f %e %g %n %m %.2f %5d %-5s %*d %0:s": raises EConvertError on a mismatch between
// a specifier and its argument, and on a width or precision beyond MaxFormatWidth.
std::string Format(std::string_view fmt, std::initializer_list<FmtArg> args, const TFormatSettings& fs);
std::string Format(std::string_view fmt, std::initializer_list<FmtArg> args);   // invariant settings

// Parsing. Leading and trailing blanks are accepted; the decimal separator is the record's (the text
// "1.5" does not read under a "," record: callers that want tolerance use the VarConvert routines).
bool TryStrToFloat(std::string_view s, double& out, const TFormatSettings& fs);
// Reads a plain decimal at First, without sign or blanks: digits, the decimal mark (0: none) and digits, at
// least one digit in all. Returns the end of what it read, or nullptr when the text there is not such a number
// or is beyond what one correctly rounded division gives exactly (more than 19 digits, an integer above 2^53,
// more than 22 decimals): the caller then reads it the full way. Value is then bit for bit the double
// TryStrToFloat gives. Inline: it is called once per value of files of millions of values.
[[gnu::always_inline]] inline const char* ReadPlainDecimal(const char* First, const char* Last, char Decimal,
                                                           double& Value)
{
    static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = First;
    std::uint64_t digits = 0;   // wraps past 19 digits, which are refused below
    while (p < Last && static_cast<unsigned char>(*p - '0') <= 9) digits = digits * 10 + std::uint64_t(*p++ - '0');
    std::ptrdiff_t count = p - First, decimals = 0;
    if (p < Last && *p == Decimal && Decimal != 0) {
        const char* start = ++p;
        while (p < Last && static_cast<unsigned char>(*p - '0') <= 9) digits = digits * 10 + std::uint64_t(*p++ - '0');
        decimals = p - start;
        count += decimals;
    }
    if (count == 0 || count > 19 || decimals > 22 || digits > (std::uint64_t(1) << 53)) return nullptr;
    Value = decimals > 0 ? static_cast<double>(digits) / Powers[decimals] : static_cast<double>(digits);
    return p;
}
double StrToFloat(std::string_view s, const TFormatSettings& fs);   // EConvertError
double StrToFloatDef(std::string_view s, double def, const TFormatSettings& fs);
bool TryStrToInt(std::string_view s, int& out);   // decimal or "$"/"0x" hexadecimal
bool TryStrToInt64(std::string_view s, std::int64_t& out);
int StrToInt(std::string_view s);   // EConvertError
int StrToIntDef(std::string_view s, int def);
std::int64_t StrToInt64Def(std::string_view s, std::int64_t def);
bool StrToBool(std::string_view s);   // "True"/"False"/number; EConvertError
bool TryStrToBool(std::string_view s, bool& out);
std::string BoolToStr(bool b, bool useBoolStrs = false);   // "-1"/"0" or "True"/"False"

// Rounding
std::int64_t Round(double v);   // half to even; ERangeError outside the 64-bit range
std::int64_t Trunc(double v);
double RoundHalfEven(double v, int decimals);   // money: cent, half to even
double RoundHalfAway(double v, int decimals);
double SimpleRoundTo(double v, int digit = -2);   // half away from zero at 10^digit
double RoundTo(double v, int digit);   // half to even at 10^digit
bool SameValue(double a, double b, double epsilon = 0);

}   // namespace plat
