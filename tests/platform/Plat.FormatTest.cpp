/*
 * Tests the number conversions of Plat.Format against fixed tables: FloatToStr and FloatToStrF
 * forms, FormatFloat patterns, printf-like Format specifiers and their errors, parsing of floats,
 * integers and booleans, and the rounding helpers. Most tests loop over a Case table and stream
 * the input as the failure message. Most cases use the settings from Inv(), which in these
 * expectations give a point decimal, comma grouping and "$" currency. The decimal reader is
 * checked bit for bit against std::from_chars on texts made by a fixed-seed generator, so every
 * run reads the same texts.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "TestSupport.h"

using namespace plat;

namespace {

// Keeps the locale's decimal separator but clears grouping, so ffNumber prints "1234,50" for fr_CA
// instead of a grouped number.
TFormatSettings Plain(const char* locale)
{
    TFormatSettings fs = TFormatSettings::ForLocale(locale);
    fs.ThousandSeparator.clear();
    return fs;
}

}   // namespace

// The general form keeps 15 significant digits. It switches to exponent form when the integer
// digits pass 15 (1e14 is plain, 1e15 is "1E15") or the value is below 1e-4 (0.0001 is plain, 1e-5
// is not). The exponent has no plus sign and no padding, and negative zero prints as "0".
TEST(PlatFormat, FloatToStrGeneralFifteenDigits)
{
    struct Case {
        double v;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {1234.5, "1234.5"},
        {-1.5, "-1.5"},
        {100, "100"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},   // more integer digits than the precision
        {123456789012345678.0, "1.23456789012346E17"},
        {1e20, "1E20"},
        {0.0001, "0.0001"},
        {1e-5, "1E-5"},
        {-1.5e-10, "-1.5E-10"},
        {999999999999999.9, "1E15"},
        // Few decimals, the short path: up to the fifteenth digit and the sixth decimal.
        {999999999999999.0, "999999999999999"},
        {123456.789012, "123456.789012"},
        {-1.2345678, "-1.2345678"},
        {1234.5e-6, "0.0012345"},
        // Sixteen digits and more: rounded on the exact value, a tie away from zero (not to even).
        {1234567890123445.0, "1.23456789012345E15"},
        {0.1 + 0.7, "0.8"},
        {5e-324, "4.94065645841247E-324"},
        // Seventeen digits decide the rounding unless they hold exactly a half at the fifteenth digit.
        {1.0 / 3, "0.333333333333333"},
        {1e-5 / 3, "3.33333333333333E-6"},
        {123456.78901234567, "123456.789012346"},
        {-1234567890123455.0, "-1.23456789012346E15"},   // an exact tie: away from zero
        {1234567890123455.5, "1.23456789012346E15"},   // a half written by the seventeen digits, above
        {0.30000000000000004, "0.3"},
        {1.7e308, "1.7E308"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::nan(""), "NAN"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.v, Inv()), c.text) << c.text;
    // In the general form fr_CA only changes the decimal separator and adds no grouping.
    EXPECT_EQ(FloatToStr(1234.5, TFormatSettings::ForLocale("fr_CA")), "1234,5");
}

// precision counts significant digits. digits is the minimum exponent width for ffExponent and
// ffGeneral, and the number of decimals otherwise. Example: 2.5e9 with precision 5 gives "2.5000",
// and digits 3 pads the exponent to "+009". ffFixed with 1234.5678 and precision 4 first rounds to
// 1235 and then adds "00". 123456789 needs 9 integer digits, more than precision 5, so the result
// falls back to "1.2346E8". Negative currency is shown in parentheses.
TEST(PlatFormat, FloatToStrFForms)
{
    struct Case {
        double v;
        TFloatFormat f;
        int precision, digits;
        const char* text;
    };
    const std::vector<Case> cases = {
        {2.5e9, ffExponent, 5, 1, "2.5000E+9"},
        {2.5e9, ffExponent, 5, 3, "2.5000E+009"},
        {-0.00012345, ffExponent, 3, 2, "-1.23E-04"},
        {0, ffExponent, 4, 1, "0.000E+0"},
        {1234.5, ffFixed, 15, 2, "1234.50"},
        {0, ffFixed, 15, 2, "0.00"},
        {-0.001, ffFixed, 15, 2, "0.00"},   // rounded to zero: no sign
        {0.5, ffFixed, 15, 0, "1"},
        {1234.5678, ffFixed, 4, 2, "1235.00"},   // the precision rounds first
        {123456789, ffFixed, 5, 2, "1.2346E8"},   // too many integer digits: general form
        {1234567.891, ffNumber, 15, 2, "1,234,567.89"},
        {-999.995, ffNumber, 15, 2, "-1,000.00"},
        {0.05, ffNumber, 15, 1, "0.1"},
        {1234.5, ffCurrency, 15, 2, "$1,234.50"},
        {-1234.5, ffCurrency, 15, 2, "($1,234.50)"},
        {0.1, ffGeneral, 17, 0, "0.10000000000000001"},
        {1e20, ffGeneral, 15, 3, "1E020"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStrF(c.v, c.f, c.precision, c.digits, Inv()), c.text) << c.text;
}

// Rounding works on the stored binary value: 0.145 and 2.675 are stored just below the half and
// round down. Only exact ties such as 0.125 and 2.5 go away from zero.
TEST(PlatFormat, TiesRoundHalfAwayOnTheExactBinaryValue)
{
    struct Case {
        double v;
        int digits;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0.125, 2, "0.13"},   // exactly representable: a true tie, away from zero
        {-0.125, 2, "-0.13"}, {0.145, 2, "0.14"},   // stored just below 0.145
        {0.155, 2, "0.15"},   // stored just below
        {0.135, 2, "0.14"},   // stored just above
        {2.675, 2, "2.67"},   {1.005, 2, "1.00"}, {2.5, 0, "3"}, {-2.5, 0, "-3"}, {1e-320, 2, "0.00"},   // subnormal
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStrF(c.v, ffFixed, 15, c.digits, Inv()), c.text) << c.text;
}

// Compares FileSettings, which groups nothing and uses a point, with Plain (a locale without
// grouping) and with full locales. The fr_CA grouping bytes match kNbsp in the settings test.
// fr_CA currency puts the minus sign first and " $" after the number.
TEST(PlatFormat, TheThreeSettingsOfTheApplication)
{
    const TFormatSettings file = FileSettings();
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 2, file), "1234.50");
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 2, Plain("fr_CA.UTF-8")), "1234,50");
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 2, TFormatSettings::ForLocale("fr_CA.UTF-8")),
              "1\xC2\xA0"
              "234,50");
    EXPECT_EQ(FloatToStrF(1234567.5, ffNumber, 15, 1, TFormatSettings::ForLocale("fr_FR")),
              "1\xE2\x80\xAF"
              "234\xE2\x80\xAF"
              "567,5");
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 2, TFormatSettings::ForLocale("en_CA")), "1,234.50");
    EXPECT_EQ(FloatToStrF(-1234.5, ffCurrency, 15, 2, TFormatSettings::ForLocale("fr_CA")),
              "-1\xC2\xA0"
              "234,50 $");
    EXPECT_EQ(FloatToStrF(0, ffNumber, 15, 2, file), "0.00");
    EXPECT_EQ(FloatToStrF(0.1, ffGeneral, 15, 0, file), "0.1");
}

TEST(PlatFormat, FormatFloatPatterns)
{
    struct Case {
        const char* pattern;
        double v;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"#,##0.00;(#,##0.00);zero", 1234567.891, "1,234,567.89"},
        {"#,##0.00;(#,##0.00);zero", -1234567.891, "(1,234,567.89)"},
        {"#,##0.00;(#,##0.00);zero", 0, "zero"},
        {"#,##0.00;(#,##0.00);zero", 0.001, "zero"},   // rounds to zero
        {"#,##0.00;(#,##0.00)", -0.001, "0.00"},
        {"#,##0.00", -1234.5, "-1,234.50"},
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.00E+00", 0.00012345, "1.23E-04"},
        {"0.0e-0", 12345, "1.2e4"},
        {"0.0e-0", 0.5, "5.0e-1"},
        {"000", 5, "005"},
        {"#", 123456, "123456"},
        {"0", 0.5, "1"},
        {"#", 0, ""},
        {"#.##", 0.5, ".5"},
        {"0.##", 1, "1"},
        {"0.0#", 1.5, "1.5"},
        {"0.0#", 1.256, "1.26"},
        {"0.00", 0.145, "0.14"},
        {"0.00", 0.125, "0.13"},
        {"'Total: '0.0' kWh'", 5.25, "Total: 5.3 kWh"},
        {"\"x=\"0;\"neg \"0", -3, "neg 3"},
        {"0.00;;zéro", -2, "-2.00"},   // empty negative section: the positive one with a sign
        {"", 0.1, "0.1"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.pattern, c.v, Inv()), c.text) << c.pattern << " " << c.v;
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, TFormatSettings::ForLocale("fr_CA")),
              "1\xC2\xA0"
              "234,50");
}

// Each Format call runs while the table is built, so an exception fails the whole test rather than
// one row. %x prints a negative int as 32 bits. %s width and precision count characters, not
// bytes: "é" gets four pad spaces for width 5, and %.2s of "élan" keeps "él". %e defaults to 15
// significant digits with a three-digit exponent. For * the width comes from the arguments: 4 and
// 9 give "   9", and 2 and 1.005 give "1.00". After "%0:s" a plain %s takes index 1.
TEST(PlatFormat, FormatSpecifiers)
{
    struct Case {
        const char* fmt;
        std::string text;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"%d|%5d|%-5d|%.3d", Format("%d|%5d|%-5d|%.3d", {42, 7, 7, -5}), "42|    7|7    |-005"},
        {"%u %x %.4x", Format("%u %x %.4x", {42u, 255, 255}), "42 FF 00FF"},
        {"%x", Format("%x", {-1}), "FFFFFFFF"},
        {"%s|%5s|%-5s|%.2s", Format("%s|%5s|%-5s|%.2s", {"abc", "é", "é", "élan"}), "abc|    é|é    |él"},
        {"%s char", Format("%s", {'c'}), "c"},
        {"%.2f|%f|%.0f", Format("%.2f|%f|%.0f", {3.14159, 2.5, 2.5}), "3.14|2.50|3"},
        {"%e", Format("%e", {1234.5}), "1.23450000000000E+003"},
        {"%.3e", Format("%.3e", {-0.000123}), "-1.23E-004"},
        {"%g|%g", Format("%g|%g", {0.1, 1234.5}), "0.1|1234.5"},
        {"%n|%.0n", Format("%n|%.0n", {1234567.891, 1234.5}), "1,234,567.89|1,235"},
        {"%m", Format("%m", {-12.5}), "($12.50)"},
        {"%*d|%-*d|%.*f", Format("%*d|%-*d|%.*f", {4, 9, 3, 1, 2, 1.005}), "   9|1  |1.00"},
        {"%1:s %0:s %s", Format("%1:s %0:s %s", {"a", "b"}), "b a b"},
        {"100%%", Format("100%%", {}), "100%"},
        {"%s string", Format("%s", {std::string("x")}), "x"},
        {"%.2f fr", Format("%.2f", {1234.5}, TFormatSettings::ForLocale("fr_CA")), "1234,50"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.fmt;
}

// Each throw covers one case: a type mismatch (%d with a double, %f with an int, %s with an int),
// too few arguments, an unknown specifier and a lone trailing '%'.
TEST(PlatFormat, FormatRaisesOnMismatchOrMissingArgument)
{
    EXPECT_THROW(Format("%d", {1.5}), EConvertError);
    EXPECT_THROW(Format("%f", {1}), EConvertError);
    EXPECT_THROW(Format("%s", {1}), EConvertError);
    EXPECT_THROW(Format("%d %d", {1}), EConvertError);
    EXPECT_THROW(Format("%q", {1}), EConvertError);
    EXPECT_THROW(Format("50%", {}), EConvertError);
}

// The reader accepts surrounding whitespace, a sign, a point at either end and an exponent. The
// decimal separator must be exactly the record's, so "1.5" fails under fr_CA and "1,5" fails under
// Inv(). Grouping separators are refused. Overflow fails, while underflow gives 0. The long rows
// check that a text longer than the reader's buffer is still parsed, and still rejected when it
// ends in a bad character.
TEST(PlatFormat, StrToFloatIsStrictOnTheRecordsSeparator)
{
    const TFormatSettings fr = TFormatSettings::ForLocale("fr_CA");
    struct Case {
        const char* text;
        const TFormatSettings* fs;
        bool ok;
        double v;
    };
    const std::vector<Case> cases = {
        {" 12.75 ", &Inv(), true, 12.75},
        {"\t-1.5e3", &Inv(), true, -1500},
        {"+.5", &Inv(), true, 0.5},
        {"5.", &Inv(), true, 5},
        {"1E+2", &Inv(), true, 100},
        {"1,5", &fr, true, 1.5},
        {"1.5", &fr, false, 0},
        {"1,5", &Inv(), false, 0},
        {"1,000", &Inv(), false, 0},   // thousand separators do not read
        {"", &Inv(), false, 0},
        {".", &Inv(), false, 0},
        {"1e", &Inv(), false, 0},
        {"abc", &Inv(), false, 0},
        {"12abc", &Inv(), false, 0},
        {"1e400", &Inv(), false, 0},
        {"1e-400", &Inv(), true, 0},
        {"0.1", &Inv(), true, 0.1},
        {"-2,5e-2", &fr, true, -0.025},
        {"+1,5E+3", &fr, true, 1500},
        {"1,5,3", &fr, false, 0},
        {"1e+400", &Inv(), false, 0},
        {"--1", &Inv(), false, 0},
        // Longer than the reader's buffer, under a separator that is not a point.
        {"000000000000000000000000000000000000000000000000000000000000000000001,25", &fr, true, 1.25},
        {"000000000000000000000000000000000000000000000000000000000000000000001,2x", &fr, false, 0},
    };
    for (const Case& c : cases) {
        // The preset -99 makes a success that never writes v show up as a mismatch.
        double v = -99;
        EXPECT_EQ(TryStrToFloat(c.text, v, *c.fs), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.v) << c.text;
        }
    }
    EXPECT_THROW(StrToFloat("x", Inv()), EConvertError);
    EXPECT_EQ(StrToFloatDef("x", 7.5, Inv()), 7.5);
    // FloatToStr keeps only 15 digits, so the round trip yields 0.666666666666667 and not 2.0/3.
    EXPECT_EQ(StrToFloat(FloatToStr(2.0 / 3, fr), fr), 0.666666666666667);
}

// Every decimal reads as the correctly rounded double from_chars gives, bit for bit: plain ones near the limits of
// exact mantissas and powers of ten, and random ones of every length.
TEST(PlatFormat, DecimalsReadCorrectlyRounded)
{
    // Besides the plain texts, "-0" and "-0.0" must keep their sign, which only the bitwise
    // comparison below can detect.
    std::vector<std::string> texts = {"9007199254740992",
                                      "9007199254740993",
                                      "0.9007199254740993",
                                      "1.0000000000000000001",
                                      "0.0000000000000000000001",
                                      "0.00000000000000000000001",
                                      "-0",
                                      "-0.0",
                                      "12345678901234567890",
                                      "1234567890123456789",
                                      "0.1",
                                      "3.14159265358979323846",
                                      "000000000000000000000000001.5"};
    // An xorshift generator with shifts 13, 7 and 17 and a fixed seed, so the 20000 texts are the
    // same on each run.
    std::uint64_t seed = 88172645463325252ull;
    const auto next = [&] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    // About a quarter of the texts are negative, with 0 to 11 integer digits and 0 to 25 fraction
    // digits. A point is written when there are fraction digits or no integer digits. With no
    // integer digits at least one fraction digit is forced, so no text is empty or just ".".
    for (int k = 0; k < 20000; ++k) {
        std::string t = next() % 4 == 0 ? "-" : "";
        const int intDigits = int(next() % 12), fracDigits = int(next() % 26);
        for (int d = 0; d < intDigits; ++d) t += char('0' + next() % 10);
        if (fracDigits > 0 || intDigits == 0) t += '.';
        for (int d = 0; d < fracDigits || (intDigits == 0 && d == 0); ++d) t += char('0' + next() % 10);
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        double expected = 0, v = 0;
        // The sign is stripped before from_chars and applied afterwards, so the expected value for
        // "-0" is negative zero.
        const std::string_view body = std::string_view(t).substr(t[0] == '-' ? 1 : 0);
        ASSERT_EQ(std::from_chars(body.data(), body.data() + body.size(), expected).ec, std::errc()) << t;
        if (t[0] == '-') expected = -expected;
        ASSERT_TRUE(TryStrToFloat(t, v, Inv())) << t;
        // Bits are compared instead of using ==, which would treat 0 and -0 as equal and hide a
        // result that is off by one unit.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(expected)) << t;
    }
}

// Integers accept leading spaces, a sign, and a "$" or "0x" hex prefix after the sign. Trailing
// spaces, decimals, empty text and a bare "$" are rejected. The range is 32 bits, so 2147483648
// fails, yet "$FFFFFFFF" is accepted as the bit pattern -1.
TEST(PlatFormat, IntegerParsing)
{
    struct Case {
        const char* text;
        bool ok;
        std::int64_t v;
    };
    const std::vector<Case> cases = {
        {"42", true, 42},
        {" -17", true, -17},
        {"+5", true, 5},
        {"$FF", true, 255},
        {"0x1a", true, 26},
        {"-$10", true, -16},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483648LL},
        {"2147483648", false, 0},
        {"12 ", false, 0},
        {"1.5", false, 0},
        {"", false, 0},
        {"$", false, 0},
        {"$FFFFFFFF", true, -1},
    };
    for (const Case& c : cases) {
        int v = -99;
        EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.v) << c.text;
        }
    }
    std::int64_t big = 0;
    // The 64-bit reader accepts INT64_MAX and fails one past it.
    EXPECT_TRUE(TryStrToInt64("9223372036854775807", big));
    EXPECT_EQ(big, INT64_MAX);
    EXPECT_FALSE(TryStrToInt64("9223372036854775808", big));
    EXPECT_EQ(StrToIntDef("x", 7), 7);
    EXPECT_EQ(StrToInt64Def("-5", 7), -5);
    EXPECT_THROW(StrToInt("x"), EConvertError);
    EXPECT_EQ(IntToStr(-12), "-12");
    EXPECT_EQ(UIntToStr(18446744073709551615ULL), "18446744073709551615");
    EXPECT_EQ(IntToHex(255, 4), "00FF");
}

// "True" and "false" are read without regard to case. Any number is read as true unless it is
// zero, so "2.5" is true, while other words fail. BoolToStr writes "-1" and "0" unless its second
// argument asks for words.
TEST(PlatFormat, Booleans)
{
    struct Case {
        const char* text;
        bool ok;
        bool v;
    };
    const std::vector<Case> cases = {
        {"True", true, true}, {"false", true, false}, {"-1", true, true}, {"0", true, false},
        {"2.5", true, true},  {"yes", false, false},  {"", false, false},
    };
    for (const Case& c : cases) {
        bool b = false;
        EXPECT_EQ(TryStrToBool(c.text, b), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(b, c.v) << c.text;
        }
    }
    EXPECT_THROW(StrToBool("maybe"), EConvertError);
    EXPECT_EQ(BoolToStr(true), "-1");
    EXPECT_EQ(BoolToStr(false), "0");
    EXPECT_EQ(BoolToStr(true, true), "True");
}

// Round sends ties to the even integer: 2.5 gives 2, 3.5 gives 4, 0.5 gives 0. 1e15 + 0.5 is an
// exact tie and also goes to even. NaN and values outside the 64-bit range throw ERangeError, and
// Trunc cuts toward zero.
TEST(PlatFormat, Rounding)
{
    struct Case {
        double v;
        std::int64_t r;
    };
    const std::vector<Case> cases = {
        {2.5, 2},       {3.5, 4},   {-2.5, -2},
        {-3.5, -4},     {0.5, 0},   {1.5, 2},
        {2.4999999, 2}, {-0.6, -1}, {1e15 + 0.5, 1000000000000000},
    };
    for (const Case& c : cases) EXPECT_EQ(Round(c.v), c.r) << c.v;
    EXPECT_THROW(Round(1e19), ERangeError);
    EXPECT_THROW(Round(std::nan("")), ERangeError);
    EXPECT_EQ(Trunc(-2.7), -2);
    EXPECT_THROW(Trunc(-1e19), ERangeError);

    // RoundHalfEven and RoundHalfAway count positive digits as decimals, so 1250 with -2 is a tie
    // at hundreds that goes to the even 1200. RoundTo and SimpleRoundTo use the opposite sign, so
    // -2 means two decimals. RoundTo sends the exact tie 0.625 to even (0.62), while SimpleRoundTo
    // sends it away (0.63), and SimpleRoundTo(1250, 2) gives 1300.
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(RoundHalfEven(0.375, 2), 0.38);
    EXPECT_EQ(RoundHalfEven(0.145, 2), 0.14);
    EXPECT_EQ(RoundHalfEven(-2.5, 0), -2);
    EXPECT_EQ(RoundHalfEven(1250, -2), 1200);
    EXPECT_EQ(RoundHalfAway(0.125, 2), 0.13);
    EXPECT_EQ(RoundHalfAway(-0.125, 2), -0.13);
    EXPECT_EQ(RoundHalfAway(2.675, 2), 2.67);
    EXPECT_EQ(RoundTo(1234.565, -2), 1234.57);   // stored above the half
    EXPECT_EQ(RoundTo(1.115, -2), 1.11);   // stored below the half
    EXPECT_EQ(SimpleRoundTo(1.005), 1.0);
    EXPECT_EQ(RoundTo(0.625, -2), 0.62);
    EXPECT_EQ(SimpleRoundTo(0.625), 0.63);
    EXPECT_EQ(SimpleRoundTo(1250, 2), 1300);
    EXPECT_EQ(RoundTo(12.3456, -3), 12.346);

    // The default tolerance absorbs the error of 0.1 + 0.2 but not a difference of 0.001; the
    // third argument widens it.
    EXPECT_TRUE(SameValue(0.1 + 0.2, 0.3));
    EXPECT_FALSE(SameValue(1.0, 1.001));
    EXPECT_TRUE(SameValue(1.0, 1.001, 0.01));
}

// Widths, precisions and argument indexes past MaxFormatWidth are refused, not run into a signed overflow or
// a string of gigabytes.
TEST(PlatFormat, FormatRefusesWidthsBeyondTheBound)
{
    const std::string bound = std::to_string(plat::MaxFormatWidth);
    const std::string over = std::to_string(plat::MaxFormatWidth + 1);
    // Each row pairs a format with its integer arguments. INT32_MIN is listed because negating it
    // for left alignment overflows a 32-bit int, and the "%2147483648d" and 1 << 40 rows go past
    // 32 bits.
    const std::vector<std::pair<std::string, std::vector<std::int64_t>>> refused = {
        {"%" + over + "d", {1}},
        {"%." + over + "d", {1}},
        {"%-" + over + "s", {}},
        {"%2147483648d", {1}},   // past the 32-bit range
        {"%99999999999999999999d", {1}},
        {"%*d", {std::int64_t(plat::MaxFormatWidth) + 1, 1}},
        {"%*d", {-std::int64_t(plat::MaxFormatWidth) - 1, 1}},
        {"%*d", {std::int64_t(INT32_MIN), 1}},   // its negation overflowed
        {"%*d", {std::int64_t(1) << 40, 1}},
        {"%.*f", {std::int64_t(1) << 33, 1}},
        {"%" + over + ":d", {1}},
    };
    for (const auto& [fmt, ints] : refused) {
        SCOPED_TRACE(fmt);
        // The loop builds the argument list from the format: "%-" rows get a string, ".*f" rows
        // get the precision followed by a double, rows with two ints pass both, and the rest pass
        // one int.
        if (fmt.find("%-") == 0) {
            EXPECT_THROW(plat::Format(fmt, {"texte"}), plat::EConvertError);
        } else if (fmt.find(".*f") != std::string::npos) {
            EXPECT_THROW(plat::Format(fmt, {plat::FmtArg(ints[0]), 1.5}), plat::EConvertError);
        } else if (ints.size() == 2) {
            EXPECT_THROW(plat::Format(fmt, {plat::FmtArg(ints[0]), plat::FmtArg(ints[1])}), plat::EConvertError);
        } else {
            EXPECT_THROW(plat::Format(fmt, {plat::FmtArg(ints[0])}), plat::EConvertError);
        }
    }
    // The bound itself still formats.
    EXPECT_EQ(plat::Format("%" + bound + "d", {7}).size(), std::size_t(plat::MaxFormatWidth));
    EXPECT_EQ(plat::Format("%*d", {-plat::MaxFormatWidth, 7}).size(), std::size_t(plat::MaxFormatWidth));
    EXPECT_EQ(plat::Format("%." + bound + "d", {7}).size(), std::size_t(plat::MaxFormatWidth));
}
