// The number-field model: imperial storage shown in metric by the field's own factor and offset, bounds,
// rounding at the shown decimals, the shown text, French and English separators, and the key filter.
#include <gtest/gtest.h>

#include "Plat.FormatSettings.h"
#include "XJ.EE.Ctrl.NumberModel.h"

namespace {

// The square feet in one square metre, the factor between stored imperial and shown metric areas.
constexpr double SquareFeetPerSquareMetre = 10.763910416708914;

// Each locale is built once and returned by reference, so the test cases can hold stable pointers
// to it.
const plat::TFormatSettings& English()
{
    static const auto fs = plat::TFormatSettings::ForLocale("en_CA");
    return fs;
}
const plat::TFormatSettings& French()
{
    static const auto fs = plat::TFormatSettings::ForLocale("fr_CA");
    return fs;
}

// Builds a model for a locale and a decimal count. It shows imperial values until DisplaySIUnit is
// set.
TXJNumberFieldModel Model(const plat::TFormatSettings& fs, int decimals = 0)
{
    TXJNumberFieldModel m;
    m.SetFormatSettings(fs);
    m.SetDecimals(decimals);
    return m;
}

// Metric display divides by the factor: 1000 / 10.7639 ≈ 92.903, shown as "93" at zero decimals.
// With an offset, metric = (imperial − 32) / 1.8. So 212 gives 100, −40 stays −40, and 70 gives
// 21.11, shown as "21.1" at one decimal. FromDisplay undoes ToDisplay.
TEST(NumberModel, ImperialMetricRoundTripWithFactorAndOffset)
{
    TXJNumberFieldModel m = Model(English());
    m.UnitSIConversion = SquareFeetPerSquareMetre;
    EXPECT_EQ(m.ToDisplay(1000), 1000);   // imperial shown as stored
    m.DisplaySIUnit = true;
    EXPECT_NEAR(m.ToDisplay(1000), 92.903, 1e-3);
    EXPECT_EQ(m.FormatNumber(m.ToDisplay(1000)), "93");
    EXPECT_NEAR(m.FromDisplay(m.ToDisplay(1234.5)), 1234.5, 1e-9);

    // A temperature-like field: imperial = metric × 1.8 + 32.
    TXJNumberFieldModel t = Model(English(), 1);
    t.UnitSIConversion = 1.8;
    t.UnitOffsetSIConversion = 32;
    t.DisplaySIUnit = true;
    EXPECT_DOUBLE_EQ(t.ToDisplay(212), 100);
    EXPECT_DOUBLE_EQ(t.FromDisplay(-40), -40);
    EXPECT_EQ(t.FormatNumber(t.ToDisplay(70)), "21.1");
}

// Without PositiveOnly there is no floor, so −5 passes through Clamp. PositiveOnly sets MinValue
// to 0, and SetMinValue(10) can raise the floor further. Minimum() follows a negative MinValue
// below zero.
TEST(NumberModel, BoundsAndPositiveOnly)
{
    TXJNumberFieldModel m = Model(English());
    m.SetMaxValue(99999999);
    EXPECT_EQ(m.Clamp(123456789), 99999999);
    EXPECT_EQ(m.Clamp(-5), -5);
    m.SetPositiveOnly(true);
    EXPECT_EQ(m.MinValue(), 0);
    EXPECT_EQ(m.Clamp(-5), 0);
    EXPECT_EQ(m.Minimum(), 0);
    m.SetMinValue(10);
    EXPECT_EQ(m.Clamp(3), 10);
    TXJNumberFieldModel n = Model(English());
    n.SetMinValue(-20);
    EXPECT_EQ(n.MinValue(), -20);
    EXPECT_LT(n.Minimum(), 0);
}

// RoundTo rounds halves away from zero: 2.5 → 3, −2.5 → −3, 1.125 → 1.13. 1.005 gives 1.0 because
// its double lies just under the half. RoundCurrent uses Decimals (2) for imperial and DecimalsSI
// (1) for metric, so 1.256 becomes 1.26, then 1.3.
TEST(NumberModel, RoundsHalfAwayFromZeroAtTheShownDecimals)
{
    TXJNumberFieldModel m = Model(English(), 2);
    m.DecimalsSI = 1;
    const struct {
        double v;
        int d;
        double r;
    } cases[] = {{2.5, 0, 3}, {-2.5, 0, -3}, {1.005, 2, 1.0}, {1.125, 2, 1.13}, {-1.125, 2, -1.13}, {0.05, 1, 0.1}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(m.RoundTo(c.v, c.d), c.r) << c.v << " " << c.d;
    EXPECT_DOUBLE_EQ(m.RoundCurrent(1.256), 1.26);
    m.DisplaySIUnit = true;
    EXPECT_DOUBLE_EQ(m.RoundCurrent(1.256), 1.3);
}

TEST(NumberModel, ShownTextGroupsThousandsWithTheUsersSeparators)
{
    const struct {
        const plat::TFormatSettings* fs;
        int decimals;
        bool format;
        double v;
        const char* text;
    } cases[] = {
        {&English(), 0, true, 1234567, "1,234,567"},
        {&English(), 2, true, 1234.5, "1,234.50"},
        {&English(), 0, false, 1234567.4, "1234567"},
        {&English(), 2, true, 0.004, "0.00"},
        {&French(), 2, true, 1234.5,
         "1\xC2\xA0"
         "234,50"},
        {&French(), 0, true, 999, "999"},
    };
    for (const auto& c : cases) {
        TXJNumberFieldModel m = Model(*c.fs, c.decimals);
        m.FormatValue = c.format;
        EXPECT_EQ(m.FormatNumber(c.v), c.text) << c.v;
    }
    EXPECT_EQ(TXJNumberFieldModel::StateText(ensNotAvailable), "N/D");
    EXPECT_EQ(TXJNumberFieldModel::StateText(ensWillBeCalculateLater), "(auto)");
    EXPECT_EQ(TXJNumberFieldModel::StateText(ensNotUsed), "--");
    EXPECT_EQ(TXJNumberFieldModel::StateText(ensMissingInfoToCalculate), "-?\?-");
}

// French reads "," or "." as the decimal mark and a plain or French blank as the thousands mark.
// It rejects "." used for thousands together with a "," decimal. English reads "," as thousands,
// so "1,5" gives 15. Empty text, letters and state texts all fail.
TEST(NumberModel, ReadsFrenchAndEnglishSeparators)
{
    const struct {
        const plat::TFormatSettings* fs;
        const char* text;
        bool ok;
        double v;
    } cases[] = {
        {&French(), "1,5", true, 1.5},
        {&French(), "1.5", true, 1.5},   // pasted with the other separator
        {&French(), "1 234,5", true, 1234.5},   // typed blank as thousands
        {&French(),
         "1\xC2\xA0"
         "234,5",
         true, 1234.5},
        {&French(), ",5", true, 0.5},
        {&French(), "-,5", true, -0.5},
        {&French(), "1.234,5", false, 0},
        {&English(), "1,234.5", true, 1234.5},
        {&English(), "1.5", true, 1.5},
        {&English(), "1,5", true, 15},   // "," is the English thousand separator
        {&English(), ".25", true, 0.25},
        {&English(), "", false, 0},
        {&English(), "abc", false, 0},
        {&English(), "N/D", false, 0},
    };
    for (const auto& c : cases) {
        TXJNumberFieldModel m = Model(*c.fs, 2);
        double v = -1;
        EXPECT_EQ(m.TryReadText(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.v) << c.text;
        }
        // ReadText yields 0 wherever TryReadText fails.
        EXPECT_DOUBLE_EQ(m.ReadText(c.text), c.ok ? c.v : 0) << c.text;
    }
}

// AcceptKey may rewrite the key in place: in French "." becomes "," even when the key is refused
// for having no decimals. Digits, backspace and the listed control codes pass, while letters, "+",
// space and "e" do not. Read-only refuses every key, and PositiveOnly refuses "-".
TEST(NumberModel, KeyFilter)
{
    TXJNumberFieldModel fr = Model(French(), 0);
    std::string k = ".";
    EXPECT_FALSE(fr.AcceptKey(k, false));   // no decimals: no separator
    EXPECT_EQ(k, ",");
    fr.SetDecimals(1);
    k = ".";
    EXPECT_TRUE(fr.AcceptKey(k, false));
    EXPECT_EQ(k, ",");
    for (const char* key : {"0", "9", "\b", "\x03", "\x16"}) {
        std::string kk = key;
        EXPECT_TRUE(fr.AcceptKey(kk, false)) << int(key[0]);
    }
    for (const char* key : {"a", "+", " ", "e"}) {
        std::string kk = key;
        EXPECT_FALSE(fr.AcceptKey(kk, false)) << key;
    }
    std::string digit = "5";
    EXPECT_FALSE(fr.AcceptKey(digit, true));   // read-only
    std::string minus = "-";
    EXPECT_TRUE(fr.AcceptKey(minus, false));
    fr.SetPositiveOnly(true);
    EXPECT_FALSE(fr.AcceptKey(minus, false));

    TXJNumberFieldModel en = Model(English(), 2);
    // A second separator only over a selection that covers the first one.
    EXPECT_FALSE(en.AcceptKeyAt(".", "12.5", 4, 0));
    // The arguments are key, text, caret and selection length. In "12.5", caret 1 with length 2
    // covers "2.", so a new separator is allowed. Caret 3 with length 1 covers only "5", so it is
    // refused.
    EXPECT_TRUE(en.AcceptKeyAt(".", "12.5", 1, 2));
    EXPECT_FALSE(en.AcceptKeyAt(".", "12.5", 3, 1));
    EXPECT_TRUE(en.AcceptKeyAt(".", "125", 1, 0));
    // No third decimal typed after the separator without a selection; before it, or over a selection, yes.
    EXPECT_FALSE(en.AcceptKeyAt("7", "1.25", 4, 0));
    EXPECT_TRUE(en.AcceptKeyAt("7", "1.25", 0, 0));
    EXPECT_TRUE(en.AcceptKeyAt("7", "1.25", 3, 1));
    EXPECT_TRUE(en.AcceptKeyAt("7", "1.2", 3, 0));
    // "-" only at the start, and over an existing one only when selected.
    EXPECT_TRUE(en.AcceptKeyAt("-", "12", 0, 0));
    EXPECT_FALSE(en.AcceptKeyAt("-", "12", 1, 0));
    // In "-12", caret 0 with no selection would make a second minus, so it is refused. Selecting
    // the existing minus lets the new one replace it.
    EXPECT_FALSE(en.AcceptKeyAt("-", "-12", 0, 0));
    EXPECT_TRUE(en.AcceptKeyAt("-", "-12", 0, 1));
}

}   // namespace
