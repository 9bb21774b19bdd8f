/*
 * Tests the helpers that turn variants and texts into numbers, booleans and strings, each
 * returning a default when the input is null or unreadable, under separator records built by
 * SeparatorSettings. TextToDoubleDef is checked against VarToDoubleDef on the same inputs, and
 * DoubleToPointStr's text is checked both for record-independence and for reading back.
 */
#include <gtest/gtest.h>

#include <string>

#include "Plat.FormatSettings.h"
#include "Plat.Variant.h"
#include "TestSupport.h"
#include "XJ.EE.VarConvert.h"

namespace {

// The first argument is the decimal separator and the second the thousand separator; the kEnglish
// case where "1,5" reads as 15 bears this out.
const plat::TFormatSettings kEnglish = SeparatorSettings(".", ",");
// The French thousand separator is a two-byte sequence, which the case "1…234,5" uses between the
// digits.
const plat::TFormatSettings kFrench = SeparatorSettings(",", "\xC2\xA0");
const plat::TFormatSettings kGerman = SeparatorSettings(",", ".");

}   // namespace

// Null and Empty both give the default. Surrounding spaces are ignored, and a point reads as the
// decimal separator even under kFrench. Thousand separators are dropped, so "1,5" is 15 in
// English. Unreadable or empty text gives the default, and numeric variants pass through
// unchanged.
TEST(VarConvert, DoubleDef)
{
    struct Case {
        plat::Variant v;
        const plat::TFormatSettings* fs;
        double def;
        double expected;
    };
    const Case cases[] = {
        {plat::Variant::Null(), &kEnglish, 4.5, 4.5},
        {plat::Variant(), &kEnglish, 4.5, 4.5},   // Empty reads as nothing
        {plat::Variant(" 12.75 "), &kEnglish, 0, 12.75},
        {plat::Variant(" 12.75 "), &kFrench, 0, 12.75},
        {plat::Variant("1.5"), &kFrench, 0, 1.5},
        {plat::Variant("1,5"), &kFrench, 0, 1.5},
        {plat::Variant("1,5"), &kEnglish, 0, 15},   // "," is the thousand separator there
        {plat::Variant("1\xC2\xA0"
                       "234,5"),
         &kFrench, 0, 1234.5},
        {plat::Variant("abc"), &kEnglish, 7, 7},
        {plat::Variant(""), &kFrench, -999, -999},
        {plat::Variant(2.25), &kFrench, 0, 2.25},
        {plat::Variant(42), &kFrench, 0, 42},
    };
    // The variant is printed with kEnglish so every failure message uses the same format.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(VarToDoubleDef(c.v, c.def, *c.fs), c.expected) << c.v.ToString(kEnglish);
}

TEST(VarConvert, TextReadsAsItsVariant)
{
    // The text reader used on the cells' hot paths gives what the Variant reader gives, an empty text
    // being no value.
    const std::string longPoint = std::string(70, '0') + "12.5";
    // Each text is tried under all three records, so the two readers must agree for every
    // separator combination.
    for (const auto* fs : {&kEnglish, &kFrench, &kGerman})
        for (const std::string t : {"", " ", " 12.75 ", "1.5", "1,5", "1.234,5", "1,234.5",
                                    "1\xC2\xA0"
                                    "234,5",
                                    "-3.5e2", "abc", "1.5.3", longPoint.c_str()}) {
            // An empty text is compared with a Null variant, which gives the default, matching the
            // text reader's rule.
            const double viaVariant = VarToDoubleDef(t.empty() ? plat::Variant::Null() : plat::Variant(t), -999, *fs);
            EXPECT_EQ(TextToDoubleDef(t, -999, *fs), viaVariant) << t;
            // The text is also wrapped as is, so Variant("") must give the default as well, as the
            // kFrench "" row of DoubleDef shows.
            EXPECT_EQ(TextToDoubleDef(t, -999, *fs), VarToDoubleDef(plat::Variant(t), -999, *fs)) << t;
        }
    EXPECT_EQ(TextToDoubleDef("1.5", 0, kFrench), 1.5);
    EXPECT_EQ(TextToDoubleDef("1.5", 0, kGerman), 1.5);   // a point is read as the decimal one
    // Seventy leading zeros check that a long text is read whole and not cut short.
    EXPECT_EQ(TextToDoubleDef(longPoint, 0, kFrench), 12.5);
    EXPECT_EQ(TextToDoubleDef("", 4, kFrench), 4);
}

// Fractions round half to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, and 2.6 gives 3. Values
// outside the int range give the default.
TEST(VarConvert, IntegerDef)
{
    struct Case {
        plat::Variant v;
        int def;
        int expected;
    };
    const Case cases[] = {
        {plat::Variant::Null(), 7, 7},
        {plat::Variant("2.5"), 7, 2},
        {plat::Variant("3.5"), 7, 4},
        {plat::Variant("-2.5"), 7, -2},
        {plat::Variant("2.6"), 7, 3},
        {plat::Variant("abc"), 7, 7},
        {plat::Variant("2147483647"), 7, 2147483647},
        {plat::Variant("-2147483648"), 7, -2147483647 - 1},
        {plat::Variant("2147483648"), 7, 7},   // out of range: the default, not a wrap
        {plat::Variant("-3e9"), 7, 7},
        {plat::Variant(1e300), 7, 7},
        {plat::Variant(std::int64_t(5000000000)), -1, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(VarToIntegerDef(c.v, c.def, kEnglish), c.expected) << c.v.ToString(kEnglish);
    // Under kFrench the comma is the decimal separator, so "3,5" is 3.5, which rounds half to even
    // to 4.
    EXPECT_EQ(VarToIntegerDef(plat::Variant("3,5"), 0, kFrench), 4);
}

// A number is true when it rounds to 1 ("1", "0.6") and false at 0 ("0", "0.4") or at -1. Null and
// unreadable text give the default.
TEST(VarConvert, BooleanDef)
{
    struct Case {
        plat::Variant v;
        bool def;
        bool expected;
    };
    const Case cases[] = {
        {plat::Variant("0"), true, false},   {plat::Variant("1"), false, true},     {plat::Variant("-1"), true, false},
        {plat::Variant::Null(), true, true}, {plat::Variant::Null(), false, false}, {plat::Variant("x"), true, true},
        {plat::Variant("x"), false, false},  {plat::Variant("0.4"), true, false},   {plat::Variant("0.6"), false, true},
    };
    for (const auto& c : cases) EXPECT_EQ(VarToBooleanDef(c.v, c.def, kEnglish), c.expected) << c.v.ToString(kEnglish);
}

TEST(VarConvert, StringDef)
{
    EXPECT_EQ(VarToStringDef(plat::Variant::Null(), "def", kEnglish), "def");
    // Unlike the number readers, an Empty variant gives an empty string, not the default; only
    // Null gives the default.
    EXPECT_EQ(VarToStringDef(plat::Variant(), "def", kEnglish), "");
    EXPECT_EQ(VarToStringDef(plat::Variant("abc"), "def", kEnglish), "abc");
    EXPECT_EQ(VarToStringDef(plat::Variant(12), "def", kEnglish), "12");
    // A number is formatted with the record's decimal separator, so 1.5 becomes "1,5" under
    // kFrench.
    EXPECT_EQ(VarToStringDef(plat::Variant(1.5), "def", kFrench), "1,5");
}

// The output ignores the record: 15 significant digits (2/3 gives 0.666666666666667), a point as
// decimal, no grouping, and an uppercase E for exponents.
TEST(VarConvert, DoubleToPointStr)
{
    // A "#" decimal separator and no thousand separator show that even an unusual record does not
    // change the output.
    const plat::TFormatSettings other = SeparatorSettings("#", "");
    for (const auto* fs : {&kEnglish, &kFrench, &kGerman, &other}) {
        EXPECT_EQ(DoubleToPointStr(2.0 / 3, *fs), "0.666666666666667");
        EXPECT_EQ(DoubleToPointStr(-1.5e-10, *fs), "-1.5E-10");
        EXPECT_EQ(DoubleToPointStr(0.1, *fs), "0.1");
        EXPECT_EQ(DoubleToPointStr(-1234567.25, *fs), "-1234567.25");
        EXPECT_EQ(DoubleToPointStr(3, *fs), "3");
    }
}

// EXPECT_DOUBLE_EQ allows for the last-digit rounding of the 15-digit text when it is read back.
TEST(VarConvert, PointTextRoundTrips)
{
    // What DoubleToPointStr writes, VarToDoubleDef reads back under any of the records.
    for (const auto* fs : {&kEnglish, &kFrench})
        for (double x : {0.1, -2.75, 1e-7, 123456.5})
            EXPECT_DOUBLE_EQ(VarToDoubleDef(plat::Variant(DoubleToPointStr(x, *fs)), 0, *fs), x);
}
