/*
 * Stored-to-shown conversion, bounds, rounding, formatting, text reading and key filtering all use
 * the one format record pointer and the decimals and bounds held here. DisplaySIUnit selects both
 * the conversion through factor and offset and, through CurrentDecimals, the precision, so
 * switching it changes the number shown and its decimals together. FMinimum, kept apart from the
 * minimum bound, decides whether the keyboard may type a minus sign.
 */
#include "XJ.EE.Ctrl.NumberModel.h"

#include <algorithm>
#include <vector>

#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.Text.h"
#include "XJ.typesunit.h"

namespace {

// 1-based position of the first character equal to c; 0 when none.
int PosOf(const std::vector<std::string>& chars, const std::string& c)
{
    for (std::size_t i = 0; i < chars.size(); ++i)
        if (chars[i] == c) return static_cast<int>(i) + 1;
    return 0;
}

bool IsDigitKey(const std::string& k) { return k.size() == 1 && k[0] >= '0' && k[0] <= '9'; }

}   // namespace

TXJNumberFieldModel::TXJNumberFieldModel() : FFormatSettings(&UserFormatSettings) {}

void TXJNumberFieldModel::SetDecimals(int Value)
{
    // All three counts are overwritten; setting DecimalsIP or DecimalsSI afterwards gives a unit
    // system its own.
    FDecimals = Value;
    DecimalsIP = Value;
    DecimalsSI = Value;
}

double TXJNumberFieldModel::MinValue() const { return FPositiveOnly ? std::max(0.0, FMinValue) : FMinValue; }

void TXJNumberFieldModel::SetMinValue(double Value)
{
    FMinValue = Value;
    // Minimum is raised to 0 here only while PositiveOnly; otherwise it keeps its previous value.
    if (FPositiveOnly) FMinimum = std::max(Value, 0.0);
}

void TXJNumberFieldModel::SetPositiveOnly(bool Value)
{
    FPositiveOnly = Value;
    if (Value) FMinimum = std::max(FMinValue, 0.0);
}

double TXJNumberFieldModel::Clamp(double V) const { return std::min(std::max(V, MinValue()), MaxValue()); }

double TXJNumberFieldModel::RoundTo(double V, int Decimals) const { return plat::RoundHalfAway(V, Decimals); }

double TXJNumberFieldModel::ToDisplay(double Stored) const
{
    // A zero factor leaves the value as stored instead of dividing by zero. With factor 2 and
    // offset 10, stored 30 shows (30 - 10) / 2 = 10, and FromDisplay gives 10 × 2 + 10 = 30 back.
    if (!DisplaySIUnit || UnitSIConversion == 0) return Stored;
    return (Stored - UnitOffsetSIConversion) / UnitSIConversion;
}

double TXJNumberFieldModel::FromDisplay(double Shown) const
{
    if (!DisplaySIUnit) return Shown;
    return Shown * UnitSIConversion + UnitOffsetSIConversion;
}

std::string TXJNumberFieldModel::FormatNumber(double Shown) const
{
    const double v = RoundCurrent(Shown);
    // Without FormatValue the value, already rounded to the current decimals, is written as a
    // plain integer.
    if (!FormatValue) return plat::FormatFloat("####0", v, *FFormatSettings);
    // With 2 current decimals the pattern is ",#0.00": 1234.567 is rounded to 1234.57 and shown
    // with the record's separators.
    return plat::FormatFloat(",#0." + std::string(static_cast<std::size_t>(std::max(0, CurrentDecimals())), '0'), v,
                             *FFormatSettings);
}

std::string TXJNumberFieldModel::StateText(TXJEditNumberState State)
{
    switch (State) {
    case ensNotANumber: return "NAN";
    case ensNotAvailable: return "N/D";
    case ensMissingInfoToCalculate: return "-?\?-";
    case ensWillBeCalculateLater: return "(auto)";
    case ensNotUsed: return "--";
    default: return {};
    }
}

bool TXJNumberFieldModel::TryReadText(const std::string& Text, double& Out) const
{
    const plat::TFormatSettings& fs = *FFormatSettings;
    std::string s = plat::Trim(Text);
    if (s.empty()) return false;
    // The thousand separator goes first, so for a user whose thousand separator is "," the text
    // "1,5" reads as 15.
    if (!fs.ThousandSeparator.empty()) s = plat::StringReplace(s, fs.ThousandSeparator, "");
    for (const char* blank : {" ", "\xC2\xA0", "\xE2\x80\xAF"}) s = plat::StringReplace(s, blank, "");
    const std::string& dec = fs.DecimalSeparator;
    auto leadingZero = [](std::string t, const std::string& sep) {
        const std::size_t at = (!t.empty() && t[0] == '-') ? 1 : 0;
        // A leading separator gets a zero: ",5" becomes "0,5" and "-,5" becomes "-0,5".
        if (!sep.empty() && t.compare(at, sep.size(), sep) == 0) t.insert(at, "0");
        return t;
    };
    double d = 0;
    if (plat::TryStrToFloat(leadingZero(s, dec), d, fs)) {
        Out = d;
        return true;
    }
    // Written with the other separator: one occurrence of it and none of the user's.
    const std::string other = dec == "," ? "." : ",";
    // With "," as decimal separator, "1.5" becomes "1,5" and reads 1.5, while "1.2.3" holds two
    // dots and stays unread.
    if (s.find(dec) == std::string::npos && s.find(other) != std::string::npos && s.find(other) == s.rfind(other)) {
        const std::string t = leadingZero(plat::StringReplace(s, other, dec), dec);
        if (plat::TryStrToFloat(t, d, fs)) {
            Out = d;
            return true;
        }
    }
    return false;
}

double TXJNumberFieldModel::ReadText(const std::string& Text) const
{
    double d = 0;
    return TryReadText(Text, d) ? d : 0;
}

bool TXJNumberFieldModel::AcceptKey(std::string& Key, bool ReadOnly) const
{
    // A read-only field refuses every key, the copy key included.
    if (ReadOnly) return false;
    const std::string& dec = FFormatSettings->DecimalSeparator;
    if (Key == ".") Key = dec;
    if (IsDigitKey(Key)) return true;
    if (Key.size() == 1 && (Key[0] == KeyBackspace || Key[0] == KeyCtrlC || Key[0] == KeyCtrlV)) return true;
    // The separator needs decimals in the shown system; the minus sign needs Minimum below 0.
    if (Key == dec) return CurrentDecimals() > 0;
    if (Key == "-") return FMinimum < 0;
    return false;
}

bool TXJNumberFieldModel::AcceptKeyAt(const std::string& Key, const std::string& Text, int Caret, int SelLength) const
{
    const std::string& dec = FFormatSettings->DecimalSeparator;
    const auto chars = plat::Utf8Chars(Text);
    if (Key == dec) {
        const int p = PosOf(chars, dec);
        // A second separator is accepted only when the selection covers the existing one: in
        // "12,5" (separator at 3), caret 1 with 2 selected gives 1 < 3 and 3 >= 3.
        if (p == 0) return true;
        return SelLength > 0 && Caret < p && Caret + SelLength >= p;
    }
    if (Key == "-") {
        // The minus sign goes only at the start, and only when the text has none or the selection
        // covers it.
        if (Caret != 0) return false;
        const int p = PosOf(chars, "-");
        return p == 0 || SelLength >= p;
    }
    if (IsDigitKey(Key)) {
        const int p = PosOf(chars, dec);
        // Digits before the separator or replacing a selection pass; after it, "3,14" with 2
        // decimals already holds 4 - 2 = 2 and refuses another.
        if (p == 0 || Caret < p || SelLength != 0) return true;
        const int after = static_cast<int>(chars.size()) - p;
        return after < CurrentDecimals();
    }
    // Any other key passes here, its acceptance being decided by AcceptKey.
    return true;
}
