/*
 * Tests the XJ.utils helpers in four groups: look-ups, texts and names, numbers and dates, and
 * files. Most tests are tables of cases, each holding an input and its expected result, checked in
 * a loop that prints the input on failure. The XJUtilsFormat fixture installs process-wide format
 * settings through InitTypesUnit for its tests and puts the defaults back afterwards. The month
 * and decimal readers are checked against the platform's own date and number readers over many
 * generated inputs, so the two must agree exactly. File tests build their inputs in a TempDir with
 * Write.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Plat.DateTime.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

namespace {

// Thousands separator handed to the user settings in XJUtilsFormat; kept as a string so expected
// outputs can be built by concatenation.
const std::string kNbsp = "\xC2\xA0";

// Copies the list into a vector so EXPECT_EQ can compare and print the whole content at once.
std::vector<std::string> Items(const plat::TStringList& l) { return l.ToVector(); }

// Every file test builds its inputs through this one helper, which writes through the platform's
// atomic file writer.
void Write(const std::string& file, const std::string& text) { plat::AtomicWriteFile(file, text); }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// Look-ups

TEST(XJUtils, IndexOfText)
{
    // "Abc" and "abc" both match "ABC"; the first match wins, so the result is 0, not 2.
    const std::vector<std::string> items{"Abc", "x", "abc"};
    EXPECT_EQ(IndexOfText(items, "ABC", -1), 0);
    EXPECT_EQ(IndexOfText(items, "X", -1), 1);
    // When nothing matches, the given default comes back unchanged, whatever its value, and an
    // empty list gives it too.
    EXPECT_EQ(IndexOfText(items, "y", -7), -7);
    EXPECT_EQ(IndexOfText(std::vector<std::string>{}, "y", 3), 3);
    // In sixteen-point order counted from 0 (N, NNE, NE, ENE, E, ESE, SE, SSE, S, SSW, SW, WSW),
    // "wsw" lands on 11, matched without regard to case.
    EXPECT_EQ(IndexOfText(CompassPoints, "wsw", -1), 11);
    // Accented letters are compared as they are: only A..Z fold.
    EXPECT_EQ(IndexOfText(std::vector<std::string>{"\xC3\xA9t\xC3\xA9"}, "\xC3\x89T\xC3\x89", -1), -1);
}

TEST(XJUtils, IndexOfStringDef)
{
    plat::TStringList list;
    list.Add("alpha");
    list.Add("Beta");
    // A null list is accepted and gives the default; the search ignores case, so "beta" finds
    // "Beta" at 1.
    EXPECT_EQ(IndexOfStringDef(nullptr, "alpha", -2), -2);
    EXPECT_EQ(IndexOfStringDef(&list, "beta", -2), 1);
    EXPECT_EQ(IndexOfStringDef(&list, "gamma", -2), -2);
}

TEST(XJUtils, MonthIndexOfCode)
{
    struct Case {
        const char* text;
        int expected;
    };
    // Known three-letter codes give 0..11 in any case; "TOT", the empty text and anything longer
    // all give 12.
    const Case cases[] = {{"JAN", 0}, {"jan", 0}, {"Dec", 11}, {"SEP", 8}, {"TOT", 12}, {"", 12}, {"JANV", 12}};
    for (const auto& c : cases) EXPECT_EQ(MonthIndexOfCode(c.text), c.expected) << c.text;
}

TEST(XJUtils, MonthIndexOfDateText)
{
    // Point decimal separator, no thousands separator, ISO short dates.
    plat::TFormatSettings iso = SeparatorSettings(".", "");
    iso.ShortDateFormat = "yyyy-mm-dd";
    iso.DateSeparator = "-";
    struct Case {
        const char* text;
        int expected;
    };
    // When the text is no date, the number before "/" is used; 13 stands for unreadable and
    // anything outside 1..12 ends as 12, so the index never exceeds 12.
    const Case cases[] = {
        {"2021-03-15", 2}, {"2021-12-01 10:30:00", 11},
        {"4/xx", 3},   // the number before "/"
        {"12/", 11},       {"abc/2", 12},   // unreadable: 13, giving 12
        {"15/3", 12},   // not a month: never an index past the tables
        {"0/3", 12},       {"March", 12},
        {"", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(MonthIndexOfDateText(c.text, iso), c.expected) << c.text;

    plat::TFormatSettings us = SeparatorSettings(".", ",");
    us.ShortDateFormat = "MM/dd/yyyy";
    us.DateSeparator = "/";
    // Month first under these settings: 05/20/2020 is in May, index 4.
    EXPECT_EQ(MonthIndexOfDateText("05/20/2020", us), 4);
}

// The date and hour of an hourly result line (" MM/DD  HH:MM:SS"): the month of the date and time as the
// date and time reader reads them under the settings, else of the number before "/". Hour 24 of a month's
// last day is the first hour of the next month; a date that is no date gives its first number.
TEST(XJUtils, MonthIndexOfHourlyLineDate)
{
    plat::TFormatSettings iso = SeparatorSettings(".", "");
    iso.ShortDateFormat = "yyyy-mm-dd";
    iso.DateSeparator = "-";
    iso.TimeSeparator = ":";
    plat::TFormatSettings us = iso;
    us.ShortDateFormat = "MM/dd/yyyy";
    us.DateSeparator = "/";
    // The day-first settings: the same " MM/DD" text is read with its numbers swapped, which is
    // why the fr column differs.
    plat::TFormatSettings fr = iso;
    fr.ShortDateFormat = "dd/MM/yyyy";
    fr.DateSeparator = "/";
    struct Case {
        const char* text;
        int iso, fr;   // us reads as iso: the month first
    };
    // Traced: " 12/31  24:00:00" under iso is hour 24 of 31 December, i.e. January, index 0; under
    // fr there is no month 31, so the number before "/" gives 12, index 11. " 06-15" reads under
    // iso, whose separator is "-", but under fr nothing reads, giving 12.
    const Case cases[] = {
        {" 01/01  01:00:00", 0, 0},    {" 01/31  23:00:00", 0, 0},
        {" 01/31  24:00:00", 1, 0},    {" 03/02  24:00:00", 2, 1},
        {" 12/31  24:00:00", 0, 11},   {" 04/30  24:00:00", 4, 3},
        {" 04/31  01:00:00", 3, 3},   // no 31 April: the number before "/"
        {" 13/01  01:00:00", 12, 0},   {" 00/05  01:00:00", 12, 12},
        {" 06/15  25:00:00", 5, 5},    {" 06/15  24:00:01", 5, 5},
        {" 06/15  23:60:00", 5, 5},    {" 06/15  23:59:59", 5, 5},
        {"06/15 00:00:00", 5, 5},      {" 06/15", 5, 5},
        {"\t06/15\t12:00:00", 5, 5},   {" 06/15  12:00", 5, 5},
        {" 06/15  12:00:00 PM", 5, 5}, {" 6/15  12:00:00", 5, 5},
        {" 06-15  12:00:00", 5, 12},   {" 06/15  12:00:00x", 5, 5},
        {" January", 12, 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MonthIndexOfDateText(c.text, iso), c.iso) << c.text;
        EXPECT_EQ(MonthIndexOfDateText(c.text, us), c.iso) << c.text;
        EXPECT_EQ(MonthIndexOfDateText(c.text, fr), c.fr) << c.text;
    }

    // Every day and hour of the year and the dates around them, against the date and time reader itself.
    const auto reference = [](const std::string& s, const plat::TFormatSettings& fs) {
        plat::TDateTime dt = 0;
        if (plat::TryStrToDateTime(s, dt, fs) || plat::TryStrToDate(s, dt, fs)) return plat::MonthOf(dt) - 1;
        // With no "/" find gives npos and substr takes the whole text, so a text such as "
        // January" falls to the default 13.
        const int month = plat::StrToIntDef(s.substr(0, s.find('/')), 13);
        return month >= 1 && month <= 12 ? month - 1 : 12;
    };
    // The longest pattern below is 19 characters, so 40 bytes leaves room for the terminator.
    char text[40];
    // Months 0..13, days 0..32 and hours 24 and 25 reach past every valid range on both sides, so
    // the rollover and the fallbacks are all met under each of the three settings.
    for (const plat::TFormatSettings* fs : {&iso, &us, &fr})
        for (int m = 0; m <= 13; ++m)
            for (int d = 0; d <= 32; ++d)
                for (int h : {0, 1, 12, 23, 24, 25}) {
                    std::snprintf(text, sizeof text, " %02d/%02d  %02d:00:00", m, d, h);
                    // ASSERT stops at the first mismatch instead of reporting thousands of
                    // follow-on failures.
                    ASSERT_EQ(MonthIndexOfDateText(text, *fs), reference(text, *fs)) << text;
                    // The dates of the hourly tables, with their year.
                    for (int y : {1899, 1900, 2023, 2024}) {
                        std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:00:00", m, d, y, h);
                        ASSERT_EQ(MonthIndexOfDateText(text, *fs), reference(text, *fs)) << text;
                        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:00:00", y, m, d, h);
                        ASSERT_EQ(MonthIndexOfDateText(text, *fs), reference(text, *fs)) << text;
                    }
                }
    plat::TFormatSettings ymd = us;
    // Two-digit year first: the short forms, a year-first text with dashes and an hourly line are
    // checked against the same reference.
    ymd.ShortDateFormat = "yy/MM/dd";
    for (const char* t : {"12/05/07 10:00:00", "99/12/31 24:00:00", "2024-05-07 10:00:00", "05/07  10:00:00"})
        EXPECT_EQ(MonthIndexOfDateText(t, ymd), reference(t, ymd)) << t;
}

// A plain decimal field read in place gives the very double the number reader gives; any other form is left
// to that reader (nullptr) and the field's end is where its separator is.
TEST(XJUtils, PlainDecimalFieldsReadAsTheNumberReader)
{
    // Settings whose decimal point matches the '.' passed to the reader below.
    const plat::TFormatSettings fs = SeparatorSettings(".", "");
    // Comparing bit patterns demands the very same double: no tolerance, and "-0" must keep its
    // sign bit.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    struct Case {
        const char* text;
        bool plain;
    };
    // The digits taken as one integer must not exceed 2^53: "9007199254740992" is exactly 2^53 and
    // reads in place, "9007199254740993" does not. Blanks around the digits are allowed; a tab, an
    // inner blank or an exponent make the field not plain.
    const Case cases[] = {
        {"12.5", true},
        {"  7  ", true},
        {"-0", true},
        {"+3.25", true},
        {"007", true},
        {"0.30000000000000004", false},   // above 2^53
        {"123456789.0123456", true},
        {"9007199254740992", true},
        {"1234567890.123456789", false},   // 19 digits, above 2^53
        {"9007199254740993", false},
        {"0.12345678901234567890123", false},
        {"12345678901234567890", false},
        {"1e3", false},
        {"5.", true},
        {".5", true},
        {"", false},
        {"-", false},
        {"\t4", false},
        {"1 2", false},
        {"x", false},
    };
    for (const auto& c : cases) {
        // The ";rest" tail checks that reading stops at the field separator.
        const std::string field = std::string(c.text) + ";rest";
        double v = -99;
        const char* end = ReadPlainDecimalField(field.data(), field.data() + field.size(), ';', '.', v);
        EXPECT_EQ(end != nullptr, c.plain) << c.text;
        if (!end) continue;
        // The returned end must point at the ';', i.e. one past the field text.
        EXPECT_EQ(end - field.data(), static_cast<std::ptrdiff_t>(std::strlen(c.text))) << c.text;
        double expected = 0;
        // The expected value comes from the platform number reader under the same settings.
        ASSERT_TRUE(plat::TryStrToFloat(c.text, expected, fs)) << c.text;
        EXPECT_EQ(bits(v), bits(expected)) << c.text;
    }
    // The field may end the text; a comma decimal separator; none at all.
    double v = 0;
    const std::string last = "3.75";
    // With no separator in the text, the end returned is the end of the text.
    EXPECT_EQ(ReadPlainDecimalField(last.data(), last.data() + last.size(), '\t', '.', v), last.data() + 4);
    EXPECT_EQ(v, 3.75);
    const std::string comma = "3,75\t";
    EXPECT_EQ(ReadPlainDecimalField(comma.data(), comma.data() + comma.size(), '\t', ',', v), comma.data() + 4);
    EXPECT_EQ(v, 3.75);
    // A decimal separator of 0 admits no decimals, so "3.75" is not plain.
    EXPECT_EQ(ReadPlainDecimalField(last.data(), last.data() + last.size(), ',', 0, v), nullptr);
    // When the field separator is also the decimal separator, the field ends at the first ',', so
    // only "3" is read.
    EXPECT_EQ(ReadPlainDecimalField(comma.data(), comma.data() + comma.size(), ',', ',', v), comma.data() + 1);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(PlainDecimalSeparator(fs), '.');
    // The thousands separator does not affect the plain decimal separator: still ','.
    EXPECT_EQ(PlainDecimalSeparator(SeparatorSettings(",", " ")), ',');

    // Many numbers of every length and number of decimals.
    std::uint64_t seed = 12345;
    // A fixed-seed linear congruential generator, so every run draws the same 200000 numbers and a
    // failure can be repeated; the upper bits are returned.
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 33;
    };
    char text[64];
    for (int i = 0; i < 200000; ++i) {
        // 1..19 digits; decimals run 0..digits-1, so at least one digit stays before the point.
        const int digits = 1 + static_cast<int>(next() % 19);
        const int decimals = static_cast<int>(next() % static_cast<std::uint64_t>(digits));
        std::string t = next() % 4 == 0 ? "-" : "";
        for (int d = 0; d < digits; ++d) {
            // The point goes before the last decimals digits: 5 digits with 2 decimals give a text
            // like "123.45".
            if (d == digits - decimals && decimals > 0) t += '.';
            t += static_cast<char>('0' + next() % 10);
        }
        std::snprintf(text, sizeof text, "%s", t.c_str());
        double expected = 0;
        ASSERT_TRUE(plat::TryStrToFloat(text, expected, fs)) << text;
        double got = 0;
        // ',' never appears in the text, so the whole text is the field; only values the reader
        // takes in place are compared, the rest belong to the number reader.
        if (ReadPlainDecimalField(text, text + t.size(), ',', '.', got)) {
            ASSERT_EQ(bits(got), bits(expected)) << text;
        }
    }
}

TEST(XJUtils, CodedValueName)
{
    struct Case {
        int kind, index;
        const char* expected;
    };
    const Case cases[] = {{0, 0, "N"}, {0, 4, "E"}, {0, 8, "S"}, {0, 12, "W"}, {0, 15, "NNW"},
                          {0, 16, ""}, {0, -1, ""}, {1, 0, ""},  {-1, 3, ""}};
    // Kind 0 names the sixteen compass points by index 0..15; an index outside that or any other
    // kind gives an empty name.
    for (const auto& c : cases) EXPECT_EQ(CodedValueName(c.kind, c.index), c.expected) << c.kind << "," << c.index;
}

TEST(XJUtils, IsBitSet)
{
    struct Case {
        std::uint32_t value;
        int bit;
        bool expected;
    };
    const Case cases[] = {
        {1, 0, true},
        {2, 0, false},
        {2, 1, true},
        {0x02000000u, 25, true},
        {0x40000000u, 30, true},
        {0x80000000u, 31, false},   // reads as a negative number
        {0xFFFFFFFFu, 31, false},
        {0xFFFFFFFFu, 25, true},
        {1, 32, true},   // bit number taken mod 32
        {4, 34, true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsBitSet(c.value, c.bit), c.expected) << c.value << " bit " << c.bit;
}

// ---------------------------------------------------------------------------------------------------------
// Texts and names

TEST(XJUtils, SplitString)
{
    struct Case {
        std::string text, delim;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"", ",", {}},
        {"   ", ",", {}},
        {" \r\n ", " ", {}},
        {",a", ",", {"", "a"}},
        {"a,,b,", ",", {"a", "", "b", ""}},
        {"a b c ", " ", {"a", "b", "c", ""}},
        {"a  b", " ", {"a", "b"}},   // a run of blanks is one delimiter
        {"a b  ", " ", {"a", "b", "  "}},   // a trailing run other than the delimiter stays as text
        {"a\tb,c", ",", {"a\tb", "c"}},   // tabs stay inside items
        {"a\tb\t", "\t", {"a", "b", ""}},
        {"\ta", "\t", {"", "a"}},   // the tab is not a leading blank
        {"  a , b", ",", {"a ", " b"}},
        {"x", ",", {"x"}},
        {"a;b;", ";;", {"a", "b", ";"}},   // only the first character delimits
        {"a,b", "", {"a,b"}},
        {"\xC3\xA9t\xC3\xA9|\xC3\xA0", "|", {"\xC3\xA9t\xC3\xA9", "\xC3\xA0"}},
    };
    for (const auto& c : cases) {
        // The result is an owned list and is never null, even when the text gives no items.
        const auto list = SplitString(c.text, c.delim);
        ASSERT_TRUE(list);
        EXPECT_EQ(Items(*list), c.expected) << "'" << c.text << "' by '" << c.delim << "'";
    }
}

TEST(XJUtils, SplitIntegers)
{
    std::vector<int> values;
    // Empty and unreadable items take the default -1; the count is the number of items, 3.
    EXPECT_EQ(SplitIntegers("1,,x,3", ",", -1, values), 3);
    EXPECT_EQ(values, (std::vector<int>{1, -1, 3}));

    // Fills from the start; what lies beyond stays.
    std::vector<int> prefilled(5, 9);
    EXPECT_EQ(SplitIntegers("4 5", " ", 0, prefilled), 2);
    EXPECT_EQ(prefilled, (std::vector<int>{4, 5, 9, 9, 9}));

    // Never writes past the target: a short target grows instead.
    std::vector<int> small(1, 0);
    // Eight values into a one-slot target: it grows to 8 and the last value is stored.
    EXPECT_EQ(SplitIntegers("1,2,3,4,5,6,7,8", ",", 0, small), 8);
    EXPECT_EQ(small.size(), 8u);
    EXPECT_EQ(small.back(), 8);

    std::vector<int> none;
    EXPECT_EQ(SplitIntegers("", ",", 0, none), 0);
    EXPECT_TRUE(none.empty());
}

TEST(XJUtils, SplitNameValue)
{
    struct Case {
        std::string text;
        char sep;
        bool trim, unquote;
        std::string name, value;
    };
    const std::vector<Case> cases = {
        {"\"a=b\"=c", '=', false, true, "a=b", "c"},
        {"\"a=b\"", '=', false, true, "a=b", ""},   // no separator after the quote: split at the quote
        {"\"abc\"", '=', false, true, "abc", ""},
        {"\"a=b\"=c", '=', false, false, "\"a=b\"", "c"},
        {"a = b", '=', true, false, "a", "b"},
        {"a = b", '=', false, false, "a ", " b"},
        {"a = b", '=', false, true, "a", " b"},   // the name is trimmed with either flag
        {"x=y=z", '=', false, false, "x", "y=z"},
        {"abc", '=', true, false, "abc", ""},
        {"   ", '=', true, true, "", ""},
        {"", '=', false, false, "", ""},
        {"k:v", ':', false, false, "k", "v"},
        {"  \"a=b\" = c", '=', true, true, "a=b", "c"},   // leading blanks before a quoted name
    };
    for (const auto& c : cases) {
        // Both outputs start as "old", so each case proves they are overwritten, even for empty
        // text.
        std::string name = "old", value = "old";
        SplitNameValue(c.text, c.sep, c.trim, c.unquote, name, value);
        EXPECT_EQ(name, c.name) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // With trim and unquote the name loses its blanks and quotes: "k=1".
    EXPECT_EQ(GetNameOfPair("\"k=1\" = v ", '=', true, true), "k=1");
    EXPECT_EQ(GetValueOfPair("\"k=1\" = v ", '=', true), "v");
    // Without trim, the blanks around the value stay.
    EXPECT_EQ(GetValueOfPair("k= v ", '=', false), " v ");
}

TEST(XJUtils, SetListValue)
{
    plat::TStringList list;
    list.Add("a=1");
    list.Add("b=2");
    list.Add("b=3");
    // Only the first "b=" line is replaced; "b=3" stays.
    SetListValue(list, "b", "9");
    // The name matches without regard to case, so "A" updates "a=1"; an empty value leaves "a=".
    SetListValue(list, "A", "");
    // A name not in the list is appended at the end.
    SetListValue(list, "c", "4");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"a=", "b=9", "b=3", "c=4"}));
}

TEST(XJUtils, CleanEngineText)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // Separators, quotes, control characters and "$=<>{}" become '_'; in a run of dots only the
    // first stays, so "a...b" gives "a.__b". Bytes above 0x7F are kept.
    const Case cases[] = {
        {"a,b", "a_b"},
        {"a;b", "a_b"},
        {"a!b", "a_b"},
        {"a\"b", "a_b"},
        {"a'b", "a_b"},
        {"a\nb", "a_b"},
        {"a\r\tb", "a__b"},
        {"a\x7F"
         "b",
         "a_b"},
        {"$=<>{}", "______"},
        {"a..b", "a._b"},
        {"a...b", "a.__b"},
        {"..", "._"},
        {"1.5 m", "1.5 m"},
        {"{{TAG}}", "__TAG__"},
        {"\xC3\x89lectricit\xC3\xA9", "\xC3\x89lectricit\xC3\xA9"},
        {"Zone A-1 #2 (sud)", "Zone A-1 #2 (sud)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::string once = CleanEngineText(c.text);
        EXPECT_EQ(once, c.expected) << c.text;
        // Cleaning twice must give the same text as cleaning once.
        EXPECT_EQ(CleanEngineText(once), once) << c.text;
    }
    // The embedded NUL counts as text and is replaced, so all three bytes of the view are read.
    EXPECT_EQ(CleanEngineText(std::string_view("a\0b", 3)), "a_b");
}

TEST(XJUtils, CleanObjectName)
{
    // ';', ',' and '$' all become '_' in object names.
    EXPECT_EQ(CleanObjectName("Zone;1,A"), "Zone_1_A");
    EXPECT_EQ(CleanObjectName("Zone$1$A"), "Zone_1_A");
    // Names are cut to 70 characters.
    EXPECT_EQ(CleanObjectName(std::string(80, 'x')), std::string(70, 'x'));
    std::string accents;
    for (int i = 0; i < 75; ++i) accents += "\xC3\xA9";
    const std::string cleaned = CleanObjectName(accents);
    EXPECT_EQ(cleaned.size(), 140u);   // 70 characters, none cut in half
}

TEST(XJUtils, SplitLineComment)
{
    struct Case {
        const char* line;
        bool comment;
        const char* expected;
    };
    // Without the flag, the text before "!" is trimmed; with it, the text after the "!" and the
    // following character, so "! note" gives "note".
    const Case cases[] = {
        {"  ABC = 1 ! note", false, "ABC = 1"},
        {"  ABC = 1 ! note", true, "note"},
        {"! only", false, ""},
        {"! only", true, "only"},
        {"ABC = 1", false, "ABC = 1"},
        {"ABC = 1", true, ""},
        {"A !x", true, ""},   // the "!" and the character behind it are dropped
        {"A !xyz", true, "yz"},
        {"A !", true, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitLineComment(c.line, c.comment), c.expected) << c.line;
    // The comment is dropped, ',' and ';' become blanks and the rest is trimmed: "1 2 3".
    EXPECT_EQ(CleanLineValue("  1,2;3  ! c,d"), "1 2 3");
    EXPECT_EQ(CleanLineValue(" ,; "), "");
}

TEST(XJUtils, IntToCodeStr)
{
    struct Case {
        std::int64_t value;
        int width;
        bool base36;
        const char* expected;
    };
    // Decimal mode writes 0..99 as digits; from 100 the first character is a letter and the second
    // a base-36 digit, value = 100 + 36*(letter-A) + digit, so 110 gives "AA" and 1035 =
    // 100+36*25+35 gives "ZZ". Base-36 mode is plain base 36: 36 gives "10".
    const Case cases[] = {
        {5, 3, false, "005"},  {0, 2, false, "00"},   {99, 2, false, "99"},   {100, 2, false, "A0"},
        {101, 2, false, "A1"}, {110, 2, false, "AA"}, {1035, 2, false, "ZZ"}, {35, 2, true, "0Z"},
        {36, 2, true, "10"},   {1295, 2, true, "ZZ"}, {7, 1, false, "7"},     {12, 4, false, "0012"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntToCodeStr(c.value, c.width, c.base36), c.expected) << c.value << "/" << c.width;
    // Outside the callers' range: any text of the asked width, still valid text.
    for (std::int64_t v : {std::int64_t(5000), std::int64_t(-5), std::numeric_limits<std::int64_t>::max()}) {
        const std::string s = IntToCodeStr(v, 2, true);
        EXPECT_EQ(s.size(), 2u) << v;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Numbers and dates

TEST(XJUtils, RatioToPercentClamped)
{
    struct Case {
        double ratio, expected;
    };
    // The ratio times 100 is clamped to ±999.99: 12.3456 gives 1234.56, then 999.99; -0.5 gives
    // -50.
    const Case cases[] = {{12.3456, 999.99}, {-0.5, -50}, {0.123, 12.3}, {-20, -999.99}, {0, 0}, {9.9999, 999.99}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RatioToPercentClamped(c.ratio), c.expected) << c.ratio;
}

// Sets comma decimal, kNbsp thousands and ISO dates as the user settings; TearDown puts the
// defaults back so later tests see the usual globals.
class XJUtilsFormat : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::TFormatSettings fr = SeparatorSettings(",", kNbsp);
        fr.ShortDateFormat = "yyyy-MM-dd";
        InitTypesUnit(fr);
    }
    void TearDown() override { InitTypesUnit(); }
};

TEST_F(XJUtilsFormat, FormatFloatWith)
{
    const plat::TFormatSettings en = SeparatorSettings(".", ",");
    struct Case {
        const plat::TFormatSettings* fs;
        int precision, digits;
        bool blank;
        double value;
        std::string expected;
    };
    // Arguments are settings, significant digits, decimals, blank-on-zero and the value; the file
    // settings show a point and no thousands separator.
    const std::vector<Case> cases = {
        {&FileFormatSettings, 15, 2, true, 0, ""},
        {&FileFormatSettings, 15, 2, false, 0, "0.00"},
        {&FileFormatSettings, 15, 2, true, 0.001, "0.00"},   // only an exact 0 is blank
        {&FileFormatSettings, 15, 2, false, 1234.567, "1234.57"},
        {&en, 15, 2, false, 1234.567, "1,234.57"},
        {&UserFormatSettings, 15, 1, false, -1234.5, "-1" + kNbsp + "234,5"},
        {&UserPlainFormatSettings, 15, 1, false, -1234.5, "-1234,5"},
        {&FileFormatSettings, 15, 2, false, 2.5e9, "2.5000E+9"},   // exponent form whatever is asked
        {&FileFormatSettings, 3, 0, false, -2.5e9, "-2.5000E+9"},
        {&FileFormatSettings, 15, 0, false, 999999999, "999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloatWith(*c.fs, c.precision, c.digits, c.blank, c.value), c.expected) << c.value;
}

TEST_F(XJUtilsFormat, FormatFloatFamilyPicksTheSettings)
{
    EXPECT_EQ(FormatFloatUser(15, 2, false, 1234.5), "1" + kNbsp + "234,50");
    EXPECT_EQ(FormatFloatFile(15, 2, false, 1234.5), "1234.50");
    EXPECT_EQ(FormatFloatUserPlain(15, 2, false, 1234.5), "1234,50");
    // FormatFloatBy takes the file and plain flags after the blank flag: neither set gives the
    // user settings.
    EXPECT_EQ(FormatFloatBy(15, 2, false, false, false, 1234.5), "1" + kNbsp + "234,50");
    EXPECT_EQ(FormatFloatBy(15, 2, false, true, false, 1234.5), "1234.50");
    EXPECT_EQ(FormatFloatBy(15, 2, false, true, true, 1234.5), "1234,50");   // plain wins over file
    EXPECT_EQ(FormatFloatBy(15, 2, true, true, false, 0), "");
    // Decimals come before precision here; the output uses the plain comma form, ends with a tab,
    // and zero leaves only the tab.
    EXPECT_EQ(FormatFloatTab(2, 15, 1234.5), "1234,50\t");
    EXPECT_EQ(FormatFloatTab(2, 15, 0), "\t");
}

TEST_F(XJUtilsFormat, DateTimeToTextWith)
{
    const double dt = plat::EncodeDateTime(2021, 3, 4, 5, 6, 7, 0);
    EXPECT_EQ(DateTimeToTextWith(FileFormatSettings, dt), "2021-03-04 05:06:07");
    // A date with no time part is written at midnight.
    EXPECT_EQ(DateTimeToTextWith(FileFormatSettings, plat::EncodeDate(2021, 3, 4)), "2021-03-04 00:00:00");
}

TEST(XJUtils, SortDoublesWithIndex)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::vector<double> values;
        int high;
        bool ascending;
        std::vector<double> sorted;
        std::vector<int> indexes;
    };
    // Values 0..high are sorted in place and each index slot gets the original position of the
    // value now there; the sort is stable.
    const std::vector<Case> cases = {
        {{3, 1, 2}, 2, true, {1, 2, 3}, {1, 2, 0}},
        {{3, 1, 2}, 2, false, {3, 2, 1}, {0, 2, 1}},
        {{2, 1, 2, 1}, 3, true, {1, 1, 2, 2}, {1, 3, 0, 2}},   // equal values keep their order
        {{5}, 0, true, {5}, {0}},
        {{9, 8, 7}, 1, true, {8, 9, 7}, {1, 0}},   // beyond the highest index: untouched
        // Values at or above the old 1.7e308 sentinel are kept.
        {{1.79e308, 1, 1.7e308, inf, -inf}, 4, true, {-inf, 1, 1.7e308, 1.79e308, inf}, {4, 1, 2, 0, 3}},
        {{1.79e308, 1.75e308}, 1, false, {1.79e308, 1.75e308}, {0, 1}},
    };
    for (const auto& c : cases) {
        std::vector<double> values = c.values;
        // Index slots start at -1 and match the expected length, so any slot not written shows up.
        std::vector<int> indexes(c.indexes.size(), -1);
        SortDoublesWithIndex(values, c.high, indexes, c.ascending);
        // Only the sorted part is compared; the tail beyond high is checked by the {9, 8, 7} case.
        const std::vector<double> head(values.begin(), values.begin() + std::ptrdiff_t(c.sorted.size()));
        EXPECT_EQ(head, c.sorted);
        EXPECT_EQ(indexes, c.indexes);
    }
    // A highest index past the arrays stops at their end; a negative one does nothing.
    std::vector<double> v{2, 1};
    std::vector<int> idx(2, -1);
    // A highest index of 10 on two values sorts just the two.
    SortDoublesWithIndex(v, 10, idx, true);
    EXPECT_EQ(v, (std::vector<double>{1, 2}));
    EXPECT_EQ(idx, (std::vector<int>{1, 0}));
    // Nothing moves with a negative highest index.
    SortDoublesWithIndex(v, -1, idx, false);
    EXPECT_EQ(v, (std::vector<double>{1, 2}));
}

// ---------------------------------------------------------------------------------------------------------
// Files

TEST(XJUtils, RemoveFileExtension)
{
    struct Case {
        const char* name;
        const char* expected;
    };
    // Dots in folder names are ignored; a name without an extension is returned as it is.
    const Case cases[] = {
        {"C:\\dir\\name.txt", "C:\\dir\\name"},
        {"name.txt", "name"},
        {"/a/b.c/name.txt", "/a/b.c/name"},
        {"a.b.b", "a"},   // cut at the first occurrence of the extension
        {"/dir/name", "/dir/name"},
        {"/dir/", "/dir/"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RemoveFileExtension(c.name), c.expected) << c.name;
}

TEST(XJUtils, ExeFileNameAndVersion)
{
    const std::string exe = GetExeFileName();
    EXPECT_FALSE(exe.empty());
    EXPECT_TRUE(plat::FileExists(exe));
    const std::string v = GetExeFileVersion();
    EXPECT_NE(v, "?");
    // The version has four dot-separated parts and is not "?".
    EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 3);
}

TEST(XJUtils, CopyAndMove)
{
    TempDir dir;
    Write(dir / "a.txt", "alpha");
    Write(dir / "b.txt", "old");
    // The copy replaces an existing target and leaves the source.
    EXPECT_TRUE(CopyFileTo(dir / "a.txt", dir / "b.txt"));
    EXPECT_EQ(plat::ReadFileBytes(dir / "b.txt"), "alpha");
    EXPECT_TRUE(plat::FileExists(dir / "a.txt"));

    EXPECT_TRUE(MoveFileTo(dir / "a.txt", dir / "c.txt"));
    EXPECT_FALSE(plat::FileExists(dir / "a.txt"));
    EXPECT_EQ(plat::ReadFileBytes(dir / "c.txt"), "alpha");

    // A copy that fails keeps the source and says so.
    EXPECT_FALSE(MoveFileTo(dir / "c.txt", dir / "missing/d.txt"));
    EXPECT_EQ(plat::ReadFileBytes(dir / "c.txt"), "alpha");
    // A missing source fails and creates no target.
    EXPECT_FALSE(MoveFileTo(dir / "nothing.txt", dir / "e.txt"));
    EXPECT_FALSE(plat::FileExists(dir / "e.txt"));
}

TEST(XJUtils, AppendTextFile)
{
    TempDir dir;
    Write(dir / "t.txt", "a\nb\n");
    Write(dir / "s.txt", "c\n");
    // The third argument deletes the source after a successful append.
    EXPECT_TRUE(AppendTextFile(dir / "t.txt", dir / "s.txt", true));
    plat::TStringList lines;
    lines.LoadFromFile(dir / "t.txt");
    EXPECT_EQ(Items(lines), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(plat::FileExists(dir / "s.txt"));

    // A missing target is created; the source stays without the flag.
    Write(dir / "s2.txt", "x\n");
    EXPECT_TRUE(AppendTextFile(dir / "new.txt", dir / "s2.txt", false));
    lines.LoadFromFile(dir / "new.txt");
    EXPECT_EQ(Items(lines), (std::vector<std::string>{"x"}));
    EXPECT_TRUE(plat::FileExists(dir / "s2.txt"));

    // A target that cannot be written keeps the source even with the flag.
    EXPECT_FALSE(AppendTextFile(dir / "no/such/t.txt", dir / "s2.txt", true));
    EXPECT_TRUE(plat::FileExists(dir / "s2.txt"));
}

TEST(XJUtils, DeleteFolderFiles)
{
    TempDir dir;
    TempDir outside;
    Write(outside / "keep.txt", "k");
    // Nested folders, a hidden file and links to a folder and a file outside, so the test can see
    // that links are removed, not followed.
    ASSERT_TRUE(plat::ForceDirectories(dir / "sub/deeper"));
    Write(dir / "a.txt", "1");
    Write(dir / ".hidden.txt", "2");
    Write(dir / "b.dat", "3");
    Write(dir / "sub/c.txt", "4");
    Write(dir / "sub/deeper/d.txt", "5");
    ASSERT_EQ(::symlink(outside.Path().c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(::symlink((outside / "keep.txt").c_str(), (dir / "sub/filelink.txt").c_str()), 0);

    // A leading dot gets no special treatment: ".hidden.txt" matches "*.txt".
    DeleteFolderFiles(dir.Path(), "*.txt");
    EXPECT_FALSE(plat::FileExists(dir / "a.txt"));
    EXPECT_FALSE(plat::FileExists(dir / ".hidden.txt"));
    EXPECT_TRUE(plat::FileExists(dir / "b.dat"));
    EXPECT_TRUE(plat::DirectoryExists(dir / "sub"));   // does not match the mask

    // "*" removes files, subfolders with their content and the links themselves.
    DeleteFolderFiles(dir.Path(), "*");
    EXPECT_FALSE(plat::FileExists(dir / "b.dat"));
    EXPECT_FALSE(plat::DirectoryExists(dir / "sub"));
    struct stat st;
    EXPECT_NE(::lstat((dir / "link").c_str(), &st), 0);   // the link itself is gone
    EXPECT_TRUE(plat::DirectoryExists(dir.Path()));   // the folder itself stays
    EXPECT_TRUE(plat::FileExists(outside / "keep.txt"));   // nothing followed through links

    // Folder without its trailing delimiter.
    Write(dir / "z.txt", "z");
    // The folder works without its trailing delimiter too.
    DeleteFolderFiles(plat::ExcludeTrailingPathDelimiter(dir.Path()), "z.*");
    EXPECT_FALSE(plat::FileExists(dir / "z.txt"));
}

TEST(XJUtils, DeleteFolderFilesRefusesAnEmptyMask)
{
    // (An empty folder is refused too; not exercised here, since a fault there would reach the root.)
    TempDir dir;
    Write(dir / "a.txt", "1");
    // An empty mask deletes nothing.
    DeleteFolderFiles(dir.Path(), "");
    EXPECT_TRUE(plat::FileExists(dir / "a.txt"));
}
