#pragma once
// The arithmetic of a number field: the stored (imperial) value against what the field shows (metric through
// the field's own factor and offset: imperial = metric × factor + offset), bounds, rounding half away from
// zero at the shown number of decimals, the text shown, the tolerant reading of a typed or pasted text, and
// the filter of typed keys. Texts follow an explicit format record (the user's), never the process locale.
#include <cstdint>
#include <string>

namespace plat {
struct TFormatSettings;
}   // namespace plat

enum TXJEditNumberState : std::uint8_t {
    ensNumberEdition,
    ensNotANumber,
    ensNotAvailable,
    ensMissingInfoToCalculate,
    ensWillBeCalculateLater,
    ensNotUsed
};

// Keys the field's filter knows besides characters.
inline constexpr char KeyBackspace = '\b';
inline constexpr char KeyCtrlC = '\x03';
inline constexpr char KeyCtrlV = '\x16';

class TXJNumberFieldModel {
public:
    static constexpr double NoMax = 1.7e308;
    static constexpr double NoMin = -1.7e308;

    TXJNumberFieldModel();   // the user's format settings

    // The record numbers are shown and read with (not owned; it must outlive the model).
    const plat::TFormatSettings& FormatSettings() const { return *FFormatSettings; }
    void SetFormatSettings(const plat::TFormatSettings& Value) { FFormatSettings = &Value; }

    // Decimals: SetDecimals sets both; each unit system may have its own.
    int Decimals() const { return FDecimals; }
    void SetDecimals(int Value);
    int DecimalsIP = 0;
    int DecimalsSI = 0;
    int CurrentDecimals() const { return DisplaySIUnit ? DecimalsSI : DecimalsIP; }

    // Bounds. MinValue reads max(0, the stored minimum) when PositiveOnly.
    double MinValue() const;
    double MaxValue() const { return FMaxValue; }
    void SetMinValue(double Value);
    void SetMaxValue(double Value) { FMaxValue = Value; }
    bool PositiveOnly() const { return FPositiveOnly; }
    void SetPositiveOnly(bool Value);
    // The lowest value the keyboard may produce: "-" is accepted only below 0.
    double Minimum() const { return FMinimum; }
    double Clamp(double V) const;

    bool DisplaySIUnit = false;
    double UnitSIConversion = 1.0;
    double UnitOffsetSIConversion = 0.0;
    bool FormatValue = true;

    double RoundTo(double V, int Decimals) const;
    double RoundCurrent(double V) const { return RoundTo(V, CurrentDecimals()); }
    // Stored (imperial) value to the shown units and back.
    double ToDisplay(double Stored) const;
    double FromDisplay(double Shown) const;

    // The shown text of a number already in shown units: rounded to the current decimals, grouped thousands
    // and exactly that many decimals with FormatValue, else a plain integer.
    std::string FormatNumber(double Shown) const;
    // The text of a state: "NAN", "N/D", "-??-", "(auto)", "--"; empty for ensNumberEdition.
    static std::string StateText(TXJEditNumberState State);

    // Reads a typed or pasted text: blanks and the thousand separator ignored, a leading decimal separator
    // accepted, and a text written with the other decimal separator ("1.5" for a French user, "1,5" where
    // "," is no thousand separator) still read. False, Out untouched, when the text is no number.
    bool TryReadText(const std::string& Text, double& Out) const;
    // The same, 0 for an empty or unreadable text.
    double ReadText(const std::string& Text) const;

    // The key filter. Key is one character (UTF-8) or one of the control keys above; a "." is first turned
    // into the user's decimal separator (Key is changed).
    bool AcceptKey(std::string& Key, bool ReadOnly) const;
    // Given the text, the caret (characters from 0) and the selection length.
    bool AcceptKeyAt(const std::string& Key, const std::string& Text, int Caret, int SelLength) const;

private:
    const plat::TFormatSettings* FFormatSettings;
    int FDecimals = 0;
    double FMinValue = NoMin;
    double FMaxValue = NoMax;
    double FMinimum = NoMin;
    bool FPositiveOnly = false;
};
