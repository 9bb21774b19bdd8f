/*
 * Tests the plat date-time routines: day serials counted from 1899-12-30 with the time of day as a
 * fraction, calendar checks, month arithmetic, pattern formatting under per-locale settings,
 * parsing of dates, times and date-times, and Unix seconds. Each test builds a table of cases and
 * loops over it, streaming the inputs into the failure message so that a failing case names
 * itself. The helper's file settings serve both to write and to read, so a text formatted with
 * them parses back to the same value.
 */
#include <gtest/gtest.h>

#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "TestSupport.h"

using namespace plat;

namespace {

// The file settings with their dates "yyyy-mm-dd", times "hh:mm:ss", "-" between date parts.
TFormatSettings FileDateSettings()
{
    // Only the separator and the four formats are overridden; every other field stays as
    // FileSettings gives it.
    TFormatSettings fs = FileSettings();
    fs.DateSeparator = "-";
    fs.ShortDateFormat = fs.LongDateFormat = "yyyy-mm-dd";
    fs.ShortTimeFormat = fs.LongTimeFormat = "hh:mm:ss";
    return fs;
}

}   // namespace

TEST(PlatDateTime, EncodeAndDecodeDays)
{
    struct Case {
        int y, m, d;
        double serial;
        int dow;
    };
    // Serial 0 is 1899-12-30, and 1900-03-01 is 61 (Jan 1 is 2, Feb 28 is 60), so 1900 counts no
    // Feb 29. The weekday column runs from 1 for Sunday to 7 for Saturday: 1899-12-30, a Saturday,
    // is 7, and 2013-04-30, a Tuesday, is 3.
    const std::vector<Case> cases = {
        {1899, 12, 30, 0, 7},  {1899, 12, 31, 1, 1},    {1900, 1, 1, 2, 2},
        {1900, 3, 1, 61, 5},   {2000, 2, 29, 36585, 3}, {2013, 4, 30, 41394, 3},
        {1899, 12, 29, -1, 6}, {1, 1, 1, -693593, 2},   {9999, 12, 31, 2958465, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
        int y = 0, m = 0, d = 0;
        DecodeDate(c.serial, y, m, d);
        // Packing the date as yyyymmdd (2013-04-30 gives 20130430) lets one check report the whole
        // decoded date.
        EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d) << c.serial;
        EXPECT_EQ(DayOfWeek(c.serial), c.dow) << c.serial;
    }
    TDateTime out = 0;
    EXPECT_FALSE(TryEncodeDate(2013, 2, 29, out));
    EXPECT_FALSE(TryEncodeDate(2013, 13, 1, out));
    // Year 0 is refused; the table's lowest year, 1, gives -693593.
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, out));
    EXPECT_THROW(EncodeDate(2013, 4, 31), EConvertError);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
}

TEST(PlatDateTime, TimesAndNegativeDatesKeepTheTimeAsAbsoluteFraction)
{
    // 0.25 is 6 hours out of 24.
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    // Hour 24 is accepted only as exact midnight, giving a whole day; one millisecond more throws.
    EXPECT_EQ(EncodeTime(24, 0, 0, 0), 1.0);
    EXPECT_THROW(EncodeTime(24, 0, 0, 1), EConvertError);
    EXPECT_THROW(EncodeTime(1, 60, 0, 0), EConvertError);
    // Before serial 0, the fraction is taken in absolute value: 1899-12-29 is day -1, and 06:00
    // makes it -1.25, not -2 + 0.75.
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    EXPECT_EQ(EncodeDateTime(1899, 12, 30, 18, 0, 0, 0), 0.75);

    int y, m, d, h, mi, s, ms;
    DecodeDateTime(-1.25, y, m, d, h, mi, s, ms);
    EXPECT_EQ(std::vector<int>({y, m, d, h, mi, s, ms}), std::vector<int>({1899, 12, 29, 6, 0, 0, 0}));
    const TDateTime dt = EncodeDateTime(2013, 4, 30, 14, 5, 9, 123);
    DecodeDateTime(dt, y, m, d, h, mi, s, ms);
    EXPECT_EQ(std::vector<int>({y, m, d, h, mi, s, ms}), std::vector<int>({2013, 4, 30, 14, 5, 9, 123}));
    // A time a hair below midnight rounds to the next day, not to hour 24.
    DecodeDateTime(41394.9999999999, y, m, d, h, mi, s, ms);
    EXPECT_EQ(std::vector<int>({y, m, d, h, mi, s, ms}), std::vector<int>({2013, 5, 1, 0, 0, 0, 0}));

    EXPECT_EQ(YearOf(dt), 2013);
    EXPECT_EQ(MonthOf(dt), 4);
    EXPECT_EQ(DayOf(dt), 30);
    // DateOf drops the fraction, leaving the day serial 41394.
    EXPECT_EQ(DateOf(dt), 41394);
    // The fraction left after the day is taken off may differ in its last bits from EncodeTime's,
    // hence the tolerance.
    EXPECT_NEAR(TimeOf(dt), EncodeTime(14, 5, 9, 123), 1e-9);
}

// Adding months keeps the time and clamps the day to the target month's length.
TEST(PlatDateTime, IncMonthClampsTheDayAndKeepsTheTime)
{
    struct Case {
        TDateTime from;
        int months;
        TDateTime to;
    };
    // Jan 31 plus one month gives Feb 28 in 2013 and Feb 29 in 2012; minus 3 from March 2013 lands
    // in December 2012.
    const std::vector<Case> cases = {
        {EncodeDate(2013, 1, 31), 1, EncodeDate(2013, 2, 28)},
        {EncodeDate(2012, 1, 31), 1, EncodeDate(2012, 2, 29)},
        {EncodeDate(2013, 3, 15), -3, EncodeDate(2012, 12, 15)},
        {EncodeDate(2013, 3, 15), 12, EncodeDate(2014, 3, 15)},
        {EncodeDate(2013, 3, 15) + 0.5, 1, EncodeDate(2013, 4, 15) + 0.5},
    };
    for (const Case& c : cases) EXPECT_EQ(IncMonth(c.from, c.months), c.to) << c.from << " " << c.months;
}

TEST(PlatDateTime, FormatPatterns)
{
    const TDateTime dt = EncodeDateTime(2013, 4, 30, 14, 5, 9, 123);
    // Under fr_CA, the "/" in a pattern is written as "-" and names come in French, as the cases
    // below show.
    const TFormatSettings fr = TFormatSettings::ForLocale("fr_CA");
    struct Case {
        const char* pattern;
        const TFormatSettings* fs;
        const char* text;
    };
    const TFormatSettings file = FileDateSettings();
    // Tokens are case-insensitive, and "mm" right after an hour means minutes ("HH:mm" gives
    // 14:05), otherwise months. "nn" is always minutes, any am/pm marker switches to a 12-hour
    // clock, and quoted text is copied as it stands.
    const std::vector<Case> cases = {
        {"yyyy-mm-dd", &file, "2013-04-30"},
        {"hh:mm:ss", &file, "14:05:09"},
        {"yyyy-MM-dd HH:mm:ss.zzz", &Inv(), "2013-04-30 14:05:09.123"},
        {"d/m/yy", &Inv(), "30/4/13"},
        {"d/m/yy", &fr, "30-4-13"},
        {"ddd dddd mmm mmmm", &Inv(), "Tue Tuesday Apr April"},
        {"dddd d mmmm yyyy", &fr, "mardi 30 avril 2013"},
        {"ddd mmm", &fr, "mar. avr."},
        {"h 'h' mm", &Inv(), "14 h 05"},   // a quoted text between keeps "mm" as minutes
        {"hh\"h\"nn", &fr, "14h05"},
        {"h:n:s z", &Inv(), "14:5:9 123"},
        {"h:nn am/pm", &Inv(), "2:05 pm"},
        {"h:nn AM/PM", &Inv(), "2:05 PM"},
        {"h:nn a/p", &Inv(), "2:05 p"},
        {"hh:nn ampm", &Inv(), "02:05 PM"},
        {"ddddd", &Inv(), "04/30/2013"},
        {"dddddd", &Inv(), "Tuesday, April 30, 2013"},
        {"t|tt", &Inv(), "14:05|14:05:09"},
        {"c", &fr, "2013-04-30 14:05:09"},
        {"'yyyy' yyyy", &Inv(), "yyyy 2013"},
        {"", &Inv(), "04/30/2013 14:05:09"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.pattern, dt, *c.fs), c.text) << c.pattern;

    EXPECT_EQ(DateToStr(EncodeDate(2013, 4, 30), file), "2013-04-30");
    EXPECT_EQ(TimeToStr(EncodeTime(9, 3, 0, 0), file), "09:03:00");
    // A date-time at midnight is written as its date alone.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2013, 4, 30), Inv()), "04/30/2013");   // midnight: date alone
    // The absolute-fraction rule also holds when formatting: -1.25 comes out as 06:00 on
    // 1899-12-29.
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", -1.25, Inv()), "1899-12-29 06:00");
    // Without am/pm, "hh" is on a 24-hour clock, so noon shows 12:00; with "ampm", hour 0 shows as
    // 12 AM.
    EXPECT_EQ(FormatDateTime("hh:nn", 0.5, TFormatSettings::ForLocale("en_US")), "12:00");
    EXPECT_EQ(FormatDateTime("h:nn ampm", 0.0, TFormatSettings::ForLocale("en_US")), "12:00 AM");
}

TEST(PlatDateTime, ParsingFollowsTheShortDateOrder)
{
    const TFormatSettings file = FileDateSettings();
    const TFormatSettings frFR = TFormatSettings::ForLocale("fr_FR");
    struct Case {
        const char* text;
        const TFormatSettings* fs;
        bool ok;
        TDateTime v;
    };
    const TDateTime apr30 = EncodeDate(2013, 4, 30);
    // The short date format decides the order of day and month; separators and surrounding spaces
    // are accepted loosely. "04/30/2013" fails under fr_FR because 30 is no month, and trailing
    // text fails the whole parse.
    const std::vector<Case> cases = {
        {"2013-04-30", &file, true, apr30},
        {" 2013 - 4 - 30 ", &file, true, apr30},
        {"30/04/2013", &frFR, true, apr30},
        {"30.04.2013", &frFR, true, apr30},
        {"04/30/2013", &Inv(), true, apr30},
        {"2013-04-30", &frFR, true, apr30},   // four leading digits: an ISO date under any order
        {"30/04/13", &frFR, true, apr30},   // 2013 lies within 50 years of any plausible now
        {"31/04/2013", &frFR, false, 0},
        {"04/30/2013", &frFR, false, 0},
        {"30/04/2013 x", &frFR, false, 0},
        {"", &frFR, false, 0},
    };
    for (const Case& c : cases) {
        // -99 is a value no case expects; it is compared only when parsing succeeds.
        TDateTime v = -99;
        EXPECT_EQ(TryStrToDate(c.text, v, *c.fs), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.v) << c.text;
        }
    }
    TDateTime v = 0;   // two numbers: day and month of the current year
    ASSERT_TRUE(TryStrToDate("30/04", v, frFR));
    EXPECT_EQ(MonthOf(v), 4);
    EXPECT_EQ(DayOf(v), 30);
    // StrToDate throws where TryStrToDate returns false.
    EXPECT_THROW(StrToDate("abc", frFR), EConvertError);
}

TEST(PlatDateTime, ParsingTimesAndDateTimes)
{
    const TFormatSettings file = FileDateSettings();
    struct Case {
        const char* text;
        bool ok;
        TDateTime v;
    };
    // A single number is no time. With PM, the hour must be 12 or below, so "13:00 PM" fails.
    // "12:00 am" is midnight, and ".5" after the seconds is 500 ms.
    const std::vector<Case> times = {
        {"14:05:09", true, EncodeTime(14, 5, 9, 0)},
        {"14:05", true, EncodeTime(14, 5, 0, 0)},
        {"2:05 PM", true, EncodeTime(14, 5, 0, 0)},
        {"12:00 am", true, 0},
        {"14:05:09.5", true, EncodeTime(14, 5, 9, 500)},
        {"14", false, 0},
        {"25:00", false, 0},
        {"13:00 PM", false, 0},
    };
    for (const Case& c : times) {
        TDateTime v = -99;
        EXPECT_EQ(TryStrToTime(c.text, v, file), c.ok) << c.text;
        if (c.ok) {
            // Parsing may add the parts in another order than EncodeTime does, so a few units in
            // the last place are allowed.
            EXPECT_DOUBLE_EQ(v, c.v) << c.text;
        }
    }
    // A date alone gives a whole serial, a time alone gives day 0, and a negative date keeps the
    // absolute-fraction rule.
    const std::vector<Case> dateTimes = {
        {"2013-04-30 14:05:09", true, EncodeDateTime(2013, 4, 30, 14, 5, 9, 0)},
        {"2013-04-30", true, EncodeDate(2013, 4, 30)},
        {"14:05", true, EncodeTime(14, 5, 0, 0)},
        {"1899-12-29 06:00:00", true, -1.25},
        {"2013-04-30 25:00", false, 0},
    };
    for (const Case& c : dateTimes) {
        TDateTime v = -99;
        EXPECT_EQ(TryStrToDateTime(c.text, v, file), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.v) << c.text;
        }
    }
    EXPECT_THROW(StrToDateTime("demain", file), EConvertError);
    // What is written reads back.
    const TDateTime dt = EncodeDateTime(2013, 4, 30, 14, 5, 9, 0);
    // DateTimeToStr output under the file settings parses back to the same value.
    EXPECT_DOUBLE_EQ(StrToDateTime(DateTimeToStr(dt, file), file), dt);
}

TEST(PlatDateTime, UnixTime)
{
    // 25569 is the serial of 1970-01-01, the Unix epoch.
    EXPECT_EQ(UnixToDateTime(0), 25569);
    EXPECT_EQ(DateTimeToUnix(25569.5), 43200);
    // 41394 - 25569 = 15825 days, times 86400, is 1367280000; adding 14:05:09 (50709 s) gives
    // 1367330709, with no zone applied.
    EXPECT_EQ(DateTimeToUnix(EncodeDateTime(2013, 4, 30, 14, 5, 9, 0)), 1367330709);
    EXPECT_EQ(UnixToDateTime(1367330709), EncodeDateTime(2013, 4, 30, 14, 5, 9, 0));
    // Before 1899-12-30 the time stays a positive fraction of the day.
    const std::int64_t t = DateTimeToUnix(-1.25);
    // Day -1 counts back from the epoch, and the positive 0.25 adds 6 hours.
    EXPECT_EQ(t, (-1 - 25569) * 86400LL + 6 * 3600);
    EXPECT_EQ(UnixToDateTime(t), -1.25);
}
