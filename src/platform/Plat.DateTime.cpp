/*
 * Converts between the date-time number and calendar fields, strings and Unix seconds. Encoding
 * and decoding go through a day count from 0001-01-01, with DateDelta linking it to day 0.
 * SplitDateTime turns any number into a day and milliseconds of the day, and every decoder builds
 * on it. TFormatter walks a pattern and appends pieces to its output, expanding record formats one
 * level deep. TScanner feeds ScanDate and ScanTime, which the Try/StrTo functions run and then
 * require the rest of the input to be blank.
 */
#include "Plat.DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.Text.h"

namespace plat {

namespace {

constexpr std::int64_t kMSecsPerDay = 86400000;
constexpr TDateTime kUnixDateDelta = 25569;   // 1970-01-01

// Days since 0001-01-01 (day 0) of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int y, int m, int d)
{
    static const int kCumul[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::int64_t days = kCumul[m - 1] + d - 1;
    if (m > 2 && IsLeapYear(y)) ++days;
    const std::int64_t p = y - 1;
    // Leap days before year y come from p/4 - p/100 + p/400. For 1899-12-31: 1898*365 + 474 - 18 +
    // 4 + 364 = 693594, which equals DateDelta.
    return p * 365 + p / 4 - p / 100 + p / 400 + days;
}

// Inverse of DaysFromCivil for days >= 0.
void CivilFromDays(std::int64_t n, int& y, int& m, int& d)
{
    std::int64_t year = 1;
    const std::int64_t d400 = 146097, d100 = 36524, d4 = 1461;
    year += (n / d400) * 400;
    n %= d400;
    std::int64_t c = n / d100;
    // The last day of a 400-year cycle would give c = 4; capping it at 3 keeps that day in the
    // cycle's final century.
    if (c == 4) c = 3;
    year += c * 100;
    n -= c * d100;
    year += (n / d4) * 4;
    n %= d4;
    std::int64_t k = n / 365;
    // The same cap for the last day of a leap year. n = 1460 gives k = 3 and leaves n = 365, which
    // is 31 December.
    if (k == 4) k = 3;
    year += k;
    n -= k * 365;
    y = int(year);
    m = 1;
    while (n >= DaysInMonth(y, m)) {
        n -= DaysInMonth(y, m);
        ++m;
    }
    d = int(n) + 1;
}

// The day number (days since 1899-12-30) and the milliseconds of the day. Negative values keep the day in the
// integer part and the time as the absolute fraction (-1.25 is 29 Dec 1899, 6:00).
void SplitDateTime(TDateTime dt, std::int64_t& day, std::int64_t& ms)
{
    // The returned day gives DecodeDate n = -2, so out-of-range input decodes as year, month and
    // day 0.
    if (!std::isfinite(dt) || std::fabs(dt) > 1e9) {   // far outside the calendar
        day = 0 - std::int64_t(DateDelta) - 1;
        ms = 0;
        return;
    }
    const double whole = std::trunc(dt);
    day = std::int64_t(whole);
    ms = std::int64_t(std::llround(std::fabs(dt - whole) * double(kMSecsPerDay)));
    // Rounding can reach a whole day (0.9999999999 gives 86400000 ms); the carry moves the day
    // away from zero.
    if (ms >= kMSecsPerDay) {
        ms -= kMSecsPerDay;
        day += dt < 0 ? -1 : 1;
    }
}

// A negative date takes its time as a subtracted fraction: -1 combined with 0.25 gives -1.25.
TDateTime Combine(TDateTime date, TDateTime time) { return date >= 0 ? date + time : date - time; }

int CurrentYear()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_year + 1900;
}

// ---- formatting ----

struct TFormatter {
    const TFormatSettings& fs;
    int Year, Month, Day, Hour, Min, Sec, MSec, Dow;
    bool HasTime;
    std::string Out;

    static char Up(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

    static bool Starts(std::string_view s, std::size_t i, std::string_view what)
    {
        return s.size() - i >= what.size() && SameText(s.substr(i, what.size()), what);
    }

    // Whether an am/pm marker follows in the rest of the pattern (quoted texts skipped).
    static bool Uses12Hour(std::string_view p, std::size_t i)
    {
        while (i < p.size()) {
            const char c = p[i];
            if (c == '\'' || c == '"') {
                const std::size_t end = p.find(c, i + 1);
                if (end == std::string_view::npos) return false;
                i = end + 1;
                continue;
            }
            if (Starts(p, i, "am/pm") || Starts(p, i, "a/p") || Starts(p, i, "ampm")) return true;
            ++i;
        }
        return false;
    }

    void Number(int v, int minDigits)
    {
        std::string s = std::to_string(v);
        if (int(s.size()) < minDigits) s.insert(0, std::size_t(minDigits - int(s.size())), '0');
        Out += s;
    }

    void Append(std::string_view p, int level)
    {
        // Patterns named by the record (c, t, ddddd) expand one level only, so a record format
        // that names itself cannot recurse forever.
        if (level >= 2) return;
        char last = 0;   // the last letter token, so that "m" after "h" means minutes
        std::size_t i = 0;
        while (i < p.size()) {
            const char c = p[i];
            char token = Up(c);
            if (token >= 'A' && token <= 'Z') {
                // An m run right after an h run is read as minutes; last remembers only letters,
                // so the separator in "h:mm" does not break the link.
                if (token == 'M' && last == 'H') token = 'N';
                last = token;
            }
            std::size_t count = 1;
            auto countRun = [&](char ch) {
                while (i + count < p.size() && Up(p[i + count]) == ch) ++count;
            };
            switch (token) {
            case 'Y':
                countRun('Y');
                if (count <= 2)
                    Number(Year % 100, 2);
                else
                    Number(Year, 4);
                break;
            case 'M':
                countRun('M');
                switch (count) {
                case 1: Number(Month, 0); break;
                case 2: Number(Month, 2); break;
                case 3: Out += fs.ShortMonthNames[std::size_t(Month - 1)]; break;
                default: Out += fs.LongMonthNames[std::size_t(Month - 1)]; break;
                }
                break;
            case 'D':
                countRun('D');
                switch (count) {
                case 1: Number(Day, 0); break;
                case 2: Number(Day, 2); break;
                case 3: Out += fs.ShortDayNames[std::size_t(Dow - 1)]; break;
                case 4: Out += fs.LongDayNames[std::size_t(Dow - 1)]; break;
                case 5: Append(fs.ShortDateFormat, level + 1); break;
                default: Append(fs.LongDateFormat, level + 1); break;
                }
                break;
            case 'H': {
                countRun('H');
                int h = Hour;
                // The 12-hour clock applies only when an am/pm marker appears later in the
                // pattern. Hour 0 then shows as 12 and 13 as 1.
                if (Uses12Hour(p, i + count)) {
                    h %= 12;
                    if (h == 0) h = 12;
                }
                Number(h, count >= 2 ? 2 : 0);
                break;
            }
            case 'N':
                // c is 'm' when the run came from "mm" after h, and 'n' otherwise, so the run is
                // counted on that letter.
                countRun(Up(c));   // "mm" after "h" or "nn"
                Number(Min, count >= 2 ? 2 : 0);
                break;
            case 'S':
                countRun('S');
                Number(Sec, count >= 2 ? 2 : 0);
                break;
            case 'Z':
                countRun('Z');
                Number(MSec, count >= 3 ? 3 : 0);
                break;
            case 'T':
                countRun('T');
                Append(count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, level + 1);
                break;
            case 'C':
                countRun('C');
                Append(fs.ShortDateFormat, level + 1);
                if (HasTime) {
                    Out += ' ';
                    Append(fs.LongTimeFormat, level + 1);
                }
                break;
            case 'A':
                if (Starts(p, i, "am/pm")) {
                    // The marker is copied as it is written in the pattern: "am" or "pm" here, the
                    // single letter for a/p.
                    Out += std::string(p.substr(Hour >= 12 ? i + 3 : i, 2));
                    count = 5;
                } else if (Starts(p, i, "a/p")) {
                    Out += p[Hour >= 12 ? i + 2 : i];
                    count = 3;
                } else if (Starts(p, i, "ampm")) {
                    Out += Hour >= 12 ? fs.TimePMString : fs.TimeAMString;
                    count = 4;
                } else {
                    // A lone 'a' that starts no marker is copied as text.
                    Out += c;
                }
                break;
            case '/': Out += fs.DateSeparator; break;
            case ':': Out += fs.TimeSeparator; break;
            case '\'':
            case '"': {
                const std::size_t end = p.find(c, i + 1);
                const std::size_t stop = end == std::string_view::npos ? p.size() : end;
                Out.append(p.substr(i + 1, stop - i - 1));
                // An unterminated quote copies the rest of the pattern. Otherwise count also
                // covers the closing quote.
                count = stop - i + (end == std::string_view::npos ? 0 : 1);
                break;
            }
            default: Out += c; break;
            }
            i += count;
        }
    }
};

// ---- parsing ----

struct TScanner {
    std::string_view S;
    std::size_t Pos = 0;

    void SkipBlanks()
    {
        while (Pos < S.size() && (S[Pos] == ' ' || S[Pos] == '\t')) ++Pos;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return Pos >= S.size();
    }
    // Reads digits; `digits` receives their count.
    bool Number(int& v, int& digits)
    {
        SkipBlanks();
        v = 0;
        digits = 0;
        // At most nine digits are read, so v cannot overflow an int; any further digits stay
        // unread and the parse fails later.
        while (Pos < S.size() && S[Pos] >= '0' && S[Pos] <= '9' && digits < 9) {
            v = v * 10 + (S[Pos++] - '0');
            ++digits;
        }
        return digits > 0;
    }
    bool Text(std::string_view t)
    {
        SkipBlanks();
        // An empty separator in the record never matches, so the fallback separators are tried
        // instead.
        if (t.empty() || S.size() - Pos < t.size() || !SameText(S.substr(Pos, t.size()), t)) return false;
        Pos += t.size();
        return true;
    }
    bool DateSeparator(const TFormatSettings& fs)
    {
        if (Text(fs.DateSeparator)) return true;
        for (const char* sep : {"/", "-", "."})
            if (Text(sep)) return true;
        return false;
    }
};

enum TDateOrder : std::uint8_t { doMDY, doDMY, doYMD };

TDateOrder DateOrderOf(const std::string& shortDateFormat)
{
    // The first y, m or d letter of the short date format decides the order; a format with none of
    // them counts as month first.
    for (char c : shortDateFormat) {
        switch (c) {
        case 'y':
        case 'Y': return doYMD;
        case 'm':
        case 'M': return doMDY;
        case 'd':
        case 'D': return doDMY;
        default: break;
        }
    }
    return doMDY;
}

int ExpandYear(int y, int digits)
{
    if (digits > 2 || y > 99) return y;
    const int base = CurrentYear() - 50;   // two-digit years: 50 years before now, 50 after
    y += base / 100 * 100;
    // Two-digit years fall into the hundred years starting 50 before now. With base 1975, 30
    // becomes 2030 and 80 becomes 1980.
    if (y < base) y += 100;
    return y;
}

bool ScanDate(TScanner& sc, const TFormatSettings& fs, TDateTime& out)
{
    int n1, n2, n3 = 0, l1, l2, l3 = 0;
    if (!sc.Number(n1, l1) || !sc.DateSeparator(fs) || !sc.Number(n2, l2)) return false;
    bool three = false;
    const std::size_t save = sc.Pos;
    if (sc.DateSeparator(fs)) {
        if (sc.Number(n3, l3))
            three = true;
        else
            sc.Pos = save;
    }
    int y, m, d;
    TDateOrder order = DateOrderOf(fs.ShortDateFormat);
    // A first number of three or more digits is read as a year, so "2024-03-05" parses whatever
    // the record's order.
    if (three && l1 > 2) order = doYMD;   // an ISO date reads under any record
    // Two numbers mean month and day (day first only for a DMY record) in the current year; a YMD
    // record reads them as month, day.
    if (!three) {
        y = CurrentYear();
        if (order == doDMY) {
            d = n1;
            m = n2;
        } else {
            m = n1;
            d = n2;
        }
    } else {
        switch (order) {
        case doMDY:
            m = n1;
            d = n2;
            y = ExpandYear(n3, l3);
            break;
        case doDMY:
            d = n1;
            m = n2;
            y = ExpandYear(n3, l3);
            break;
        default:
            y = ExpandYear(n1, l1);
            m = n2;
            d = n3;
            break;
        }
    }
    return TryEncodeDate(y, m, d, out);
}

bool ScanTime(TScanner& sc, const TFormatSettings& fs, TDateTime& out)
{
    int h, mi = 0, s = 0, ms = 0, digits;
    if (!sc.Number(h, digits)) return false;
    bool hasSep = false;
    if (sc.Text(fs.TimeSeparator) || sc.Text(":")) {
        hasSep = true;
        if (!sc.Number(mi, digits)) return false;
        if (sc.Text(fs.TimeSeparator) || sc.Text(":")) {
            if (!sc.Number(s, digits)) return false;
            if (sc.Text(".") || sc.Text(fs.DecimalSeparator)) {
                if (!sc.Number(ms, digits)) return false;
                while (digits < 3) {
                    ms *= 10;
                    ++digits;
                }
                // Fractional seconds are scaled to three digits: ".5" gives 500, ".1234" gives
                // 123.
                while (digits > 3) {
                    ms /= 10;
                    --digits;
                }
            }
        }
    }
    int ampm = -1;   // -1 none, 0 am, 1 pm
    if (sc.Text(fs.TimeAMString) || sc.Text("AM") || sc.Text("A"))
        ampm = 0;
    else if (sc.Text(fs.TimePMString) || sc.Text("PM") || sc.Text("P"))
        ampm = 1;
    // A bare number is a time only with an am or pm marker after it, as in "3 PM"; "15" alone
    // fails.
    if (!hasSep && ampm < 0) return false;
    if (ampm >= 0) {
        if (h < 1 || h > 12) return false;
        // 12 AM becomes hour 0 and 12 PM stays 12.
        h = (h % 12) + (ampm == 1 ? 12 : 0);
    }
    return TryEncodeTime(h, mi, s, ms, out);
}

[[noreturn]] void RaiseDate(std::string_view s)
{
    throw EConvertError("'" + std::string(s) + "' n'est pas une date correcte");
}

}   // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kDays[month - 1] + ((month == 2 && IsLeapYear(year)) ? 1 : 0);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    // +1 - DateDelta maps 1899-12-30 to 0 and 1899-12-31 to 1.
    out = TDateTime(DaysFromCivil(year, month, day) + 1 - std::int64_t(DateDelta));
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime r = 0;
    if (!TryEncodeDate(year, month, day, r)) throw EConvertError("Argument de date incorrect");
    return r;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out)
{
    // 24:00:00.000 is accepted and encodes as 1.0, a whole day.
    const bool midnight24 = hour == 24 && min == 0 && sec == 0 && msec == 0;
    if (!midnight24 && (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999))
        return false;
    out = double(((hour * 60 + min) * 60 + sec) * 1000 + msec) / double(kMSecsPerDay);
    return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    TDateTime r = 0;
    if (!TryEncodeTime(hour, min, sec, msec, r)) throw EConvertError("Argument d'heure incorrect");
    return r;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec)
{
    return Combine(EncodeDate(year, month, day), EncodeTime(hour, min, sec, msec));
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day)
{
    std::int64_t d, ms;
    SplitDateTime(dt, d, ms);
    const std::int64_t n = d + std::int64_t(DateDelta) - 1;   // days since 0001-01-01
    // Dates before 0001-01-01, and non-finite values, decode as 0/0/0.
    if (n < 0 || !std::isfinite(dt)) {
        year = month = day = 0;
        return;
    }
    CivilFromDays(n, year, month, day);
}

void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec)
{
    std::int64_t d, ms;
    SplitDateTime(dt, d, ms);
    // For negative numbers ms is the absolute fraction, so -1.25 decodes as 6:00.
    hour = int(ms / 3600000);
    min = int(ms / 60000 % 60);
    sec = int(ms / 1000 % 60);
    msec = int(ms % 1000);
}

void DecodeDateTime(TDateTime dt, int& year, int& month, int& day, int& hour, int& min, int& sec, int& msec)
{
    DecodeDate(dt, year, month, day);
    DecodeTime(dt, hour, min, sec, msec);
}

int DayOfWeek(TDateTime dt)
{
    std::int64_t d, ms;
    SplitDateTime(dt, d, ms);
    const std::int64_t n = d + std::int64_t(DateDelta);
    // The offset maps day 0 (1899-12-30) to 7, Saturday; the double modulo keeps days before
    // 0001-01-01 in range.
    return int(((n % 7) + 7) % 7) + 1;
}

int YearOf(TDateTime dt)
{
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return y;
}

int MonthOf(TDateTime dt)
{
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return m;
}

int DayOf(TDateTime dt)
{
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return d;
}

TDateTime DateOf(TDateTime dt) { return std::trunc(dt); }
TDateTime TimeOf(TDateTime dt) { return dt - std::trunc(dt); }

TDateTime IncMonth(TDateTime dt, int months)
{
    int y, m, d;
    DecodeDate(dt, y, m, d);
    // Months are counted from year 0 so the year wraps by division. The day is clamped to the new
    // month, so 31 January plus one month lands on the last day of February.
    int total = y * 12 + (m - 1) + months;
    y = total / 12;
    m = total % 12 + 1;
    if (d > DaysInMonth(y, m)) d = DaysInMonth(y, m);
    // The time carries over unchanged; EncodeDate throws EConvertError if the result leaves years
    // 1..9999.
    return Combine(EncodeDate(y, m, d), std::fabs(dt - std::trunc(dt)));
}

std::string FormatDateTime(std::string_view pattern, TDateTime dt, const TFormatSettings& fs)
{
    // Dow starts at 1 and is replaced below.
    TFormatter f{fs, 0, 0, 0, 0, 0, 0, 0, 1, false, {}};
    DecodeDateTime(dt, f.Year, f.Month, f.Day, f.Hour, f.Min, f.Sec, f.MSec);
    // Out-of-range input decodes to month and day 0, which would index before the name tables.
    if (f.Month < 1) f.Month = 1;   // outside the calendar: keep the name tables in range
    if (f.Day < 1) f.Day = 1;
    f.Dow = DayOfWeek(dt);
    // HasTime lets the c pattern skip the time at midnight.
    f.HasTime = f.Hour != 0 || f.Min != 0 || f.Sec != 0 || f.MSec != 0;
    f.Append(pattern.empty() ? std::string_view("c") : pattern, 0);
    return f.Out;
}

std::string DateToStr(TDateTime dt, const TFormatSettings& fs) { return FormatDateTime("ddddd", dt, fs); }
std::string TimeToStr(TDateTime dt, const TFormatSettings& fs) { return FormatDateTime("tt", dt, fs); }
std::string DateTimeToStr(TDateTime dt, const TFormatSettings& fs) { return FormatDateTime("c", dt, fs); }

bool TryStrToDate(std::string_view s, TDateTime& out, const TFormatSettings& fs)
{
    TScanner sc{s};
    TDateTime d = 0;
    if (!ScanDate(sc, fs, d) || !sc.AtEnd()) return false;
    out = d;
    return true;
}

bool TryStrToTime(std::string_view s, TDateTime& out, const TFormatSettings& fs)
{
    TScanner sc{s};
    TDateTime t = 0;
    if (!ScanTime(sc, fs, t) || !sc.AtEnd()) return false;
    out = t;
    return true;
}

bool TryStrToDateTime(std::string_view s, TDateTime& out, const TFormatSettings& fs)
{
    TScanner sc{s};
    TDateTime d = 0, t = 0;
    if (ScanDate(sc, fs, d)) {
        if (sc.AtEnd()) {
            out = d;
            return true;
        }
        if (ScanTime(sc, fs, t) && sc.AtEnd()) {
            out = Combine(d, t);
            return true;
        }
    }
    // When the text is not a date, or a date followed by a time, it is tried as a time alone.
    return TryStrToTime(s, out, fs);
}

TDateTime StrToDate(std::string_view s, const TFormatSettings& fs)
{
    TDateTime r = 0;
    if (!TryStrToDate(s, r, fs)) RaiseDate(s);
    return r;
}

TDateTime StrToDateTime(std::string_view s, const TFormatSettings& fs)
{
    TDateTime r = 0;
    if (!TryStrToDateTime(s, r, fs))
        throw EConvertError("'" + std::string(s) + "' n'est pas une date et heure correcte");
    return r;
}

TDateTime UnixToDateTime(std::int64_t seconds)
{
    // Whole days and the time of day, combined so that a date before 1899-12-30 keeps its time as the absolute
    // fraction.
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Floor division keeps rest in 0..86399, so -1 second gives day 25568 with time 86399/86400.
    const TDateTime day = TDateTime(days) + kUnixDateDelta;
    return Combine(day, double(rest) / 86400.0);
}

std::int64_t DateTimeToUnix(TDateTime dt)
{
    const double whole = std::trunc(dt);
    // Undoes Combine's sign rule: -1.25 becomes -0.75, so instants before day 0 stay in order.
    const double linear = whole + std::fabs(dt - whole);   // days on a straight line
    return Round((linear - kUnixDateDelta) * 86400.0);
}

}   // namespace plat
