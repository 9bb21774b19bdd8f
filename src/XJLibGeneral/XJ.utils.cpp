/*
 * Shared helpers of the XJ library: text look-ups, month recognition in date texts, splitting of
 * delimited and name=value texts, cleaning of names for engine inputs, short codes, number
 * formatting, sorting that keeps original positions, and POSIX file and process handling. The
 * functions keep no state of their own. The formatters read the three format settings of
 * XJ.typesunit, so InitTypesUnit must have run for them to give the intended separators.
 */
#include "XJ.utils.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Brel.FileUtils.h"
#include "Plat.Clock.h"
#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.Process.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "XJ.typesunit.h"

namespace {

// Bytes 1 to 32 except tab count as blanks, so a tab delimiter splits at each tab and keeps empty
// fields, while a blank delimiter swallows a whole run.
bool IsSplitBlank(unsigned char c) { return (c >= 1 && c <= 8) || (c >= 10 && c <= 32); }

template <class T>
int IndexOfTextIn(std::span<const T> Items, std::string_view S, int Default)
{
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (plat::SameText(Items[i], S)) return int(i);
    return Default;
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// Look-ups

int IndexOfText(std::span<const std::string_view> Items, std::string_view S, int Default)
{
    return IndexOfTextIn(Items, S, Default);
}

int IndexOfText(std::span<const std::string> Items, std::string_view S, int Default)
{
    return IndexOfTextIn(Items, S, Default);
}

int IndexOfStringDef(const plat::TStringList* List, const std::string& S, int Default)
{
    if (!List) return Default;
    const int i = List->IndexOf(S);
    return i >= 0 ? i : Default;
}

// No match gives 12, one past the twelve month codes, the same number as mTot.
int MonthIndexOfCode(std::string_view S) { return IndexOfText(std::span<const std::string_view>(MonthCodes), S, 12); }

namespace {

// The number of Count digits at S[At]; -1 when one of them is not a digit.
int FixedNumber(std::string_view S, std::size_t At, std::size_t Count)
{
    // A field running past the end fails: At 8 and Count 2 in a text of 9 characters give -1.
    if (At + Count > S.size()) return -1;
    int n = 0;
    for (std::size_t i = At; i < At + Count; ++i) {
        // The subtraction is unsigned, so a byte below '0' wraps to a large number and the single
        // test against 9 rejects both sides of the digit range.
        const unsigned digit = static_cast<unsigned char>(S[i]) - unsigned('0');
        if (digit > 9) return -1;
        n = n * 10 + static_cast<int>(digit);
    }
    return n;
}

bool IsScanBlank(char c) { return c == ' ' || c == '\t'; }

int DaysOfMonth(int Year, int Month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Only February asks the platform, for leap years; Month must lie in 1..12, which the caller
    // checks before asking.
    return Month == 2 ? plat::DaysInMonth(Year, Month) : Days[Month - 1];
}

}   // namespace

// Reads a date and time of fixed layout by hand and gives the month index 0..11, or -1 whenever
// the text leaves that layout or the platform reader might take it another way, in which case
// MonthIndexOfDateText asks that reader.
int MonthIndexOfFixedDateTime(std::string_view S, const plat::TFormatSettings& fs)
{
    // Settings under which the reader could take these texts another way (a separator of several characters,
    // or one the digits could start) are left to it.
    const auto plainSeparator = [](const std::string& Sep) {
        return Sep.empty() || (Sep.size() == 1 && !(Sep[0] >= '0' && Sep[0] <= '9') && !IsScanBlank(Sep[0]));
    };
    if (!plainSeparator(fs.DateSeparator) || !plainSeparator(fs.TimeSeparator)) return -1;
    const auto dateSeparator = [&S](std::size_t At) {
        return At < S.size() && (S[At] == '/' || S[At] == '-' || S[At] == '.');
    };
    // The order of the settings' date: its first letter of year, month or day.
    char order = 'm';
    for (const char c : fs.ShortDateFormat)
        if (c == 'y' || c == 'Y' || c == 'm' || c == 'M' || c == 'd' || c == 'D') {
            // Folded to lower case; a format with none of these letters keeps the month-first
            // default.
            order = static_cast<char>(c | 0x20);
            break;
        }
    std::size_t at = 0;
    while (at < S.size() && IsScanBlank(S[at])) ++at;
    int year = 0, month = 0, day = 0;
    // A separator four characters in means a year-first text: separators at offsets 4 and 7,
    // two-digit month and day at 5 and 8, ten characters in all. A non-digit field comes back as
    // -1 and fails the range checks below.
    if (dateSeparator(at + 4)) {
        // YYYY-MM-DD: year, month, day whatever the settings' order.
        year = FixedNumber(S, at, 4);
        if (!dateSeparator(at + 7)) return -1;
        month = FixedNumber(S, at + 5, 2);
        day = FixedNumber(S, at + 8, 2);
        at += 10;
    } else {
        // MM/DD or DD/MM, then the year in four digits or none (the current year).
        if (!dateSeparator(at + 2)) return -1;
        const int first = FixedNumber(S, at, 2), second = FixedNumber(S, at + 3, 2);
        month = order == 'd' ? second : first;
        day = order == 'd' ? first : second;
        if (dateSeparator(at + 5)) {
            // A first number of two digits is a year of two under the year-first order: left to the reader.
            if (order == 'y') return -1;
            year = FixedNumber(S, at + 6, 4);
            at += 10;
        } else {
            // The current year: its February is left to the reader.
            if (month == 2 && day >= 28) return -1;
            // The current year is unknown here, which is why February's 28th and 29th were turned
            // away: 24:00:00 on the 28th lands in a different month in a leap year and in a common
            // one. For other days any year gives the same limits, and 2001, a common year past the
            // 1899 floor, serves.
            year = 2001;
            at += 5;
        }
    }
    // From 1899-12-30 on: the reader adds the time to a date of 0 or more.
    if (year < 1899 || (year == 1899 && (month < 12 || day < 30))) return -1;
    if (month < 1 || month > 12 || day < 1 || day > DaysOfMonth(year, month)) return -1;
    const std::size_t blanks = at;
    while (at < S.size() && IsScanBlank(S[at])) ++at;
    // At least one blank must separate date and time, and the time must be exactly hh:mm:ss
    // reaching the end of the text; trailing text or a short time goes to the reader.
    if (at == blanks || at + 8 != S.size() || S[at + 2] != ':' || S[at + 5] != ':') return -1;
    const int hour = FixedNumber(S, at, 2), minute = FixedNumber(S, at + 3, 2), second = FixedNumber(S, at + 6, 2);
    if (hour < 0 || minute < 0 || second < 0) return -1;
    // 24:00:00 starts the next day: on a month's last day it moves the month on, month % 12
    // turning December (12) into 0, January, and the last day of March (3) into 3, April; on other
    // days the index stays month - 1.
    if (hour == 24 && minute == 0 && second == 0) return day == DaysOfMonth(year, month) ? month % 12 : month - 1;
    if (hour > 23 || minute > 59 || second > 59) return -1;
    return month - 1;
}

int MonthIndexOfDateText(std::string_view S, const plat::TFormatSettings& fs)
{
    // Fast path first, then the platform's date-time and date-only readers; last, a number before
    // a slash is taken as the month, "7/..." giving 6.
    if (const int month = MonthIndexOfFixedDateTime(S, fs); month >= 0) return month;
    plat::TDateTime dt = 0;
    if (plat::TryStrToDateTime(S, dt, fs) || plat::TryStrToDate(S, dt, fs)) return plat::MonthOf(dt) - 1;
    const std::size_t slash = S.find('/');
    if (slash == std::string::npos) return 12;
    const int month = plat::StrToIntDef(S.substr(0, slash), 13);
    // A number that is not a month must not become an index past the month tables.
    if (month < 1 || month > 12) return 12;
    return month - 1;
}

std::string CodedValueName(int Kind, int Index)
{
    if (Kind == 0 && Index >= 0 && Index < int(CompassPoints.size()))
        return std::string(CompassPoints[std::size_t(Index)]);
    return std::string();
}

bool IsBitSet(std::uint32_t Value, int Bit)
{
    const std::uint32_t masked = Value & (std::uint32_t(1) << (unsigned(Bit) & 31u));
    return static_cast<std::int32_t>(masked) > 0;
}

// ---------------------------------------------------------------------------------------------------------
// Texts and names

std::unique_ptr<plat::TStringList> SplitString(const std::string& S, const std::string& Delimiter)
{
    // Splits at the first UTF-8 character of Delimiter only, after skipping leading blanks; an
    // empty Delimiter gives the rest of S as one item, and an empty or all-blank S no item. When a
    // delimiter ends S the skipped tail is added: "a,b," with "," gives "a", "b" and "", the last
    // because the tail equals Delimiter.
    auto list = std::make_unique<plat::TStringList>();
    const std::string_view delim = Delimiter.empty()
        ? std::string_view()
        : std::string_view(Delimiter).substr(0, plat::Utf8CharBytes(Delimiter, 0));
    const bool blankDelim = delim.size() == 1 && IsSplitBlank((unsigned char)delim[0]);
    const std::size_t n = S.size();
    std::size_t i = 0;
    while (i < n && IsSplitBlank((unsigned char)S[i])) ++i;
    while (i < n) {
        const std::size_t at = delim.empty() ? std::string::npos : S.find(delim, i);
        const std::size_t end = at == std::string::npos ? n : at;
        list->Add(S.substr(i, end - i));
        if (end >= n) break;
        const std::size_t skipFrom = end;
        if (blankDelim) {
            i = end;
            while (i < n && IsSplitBlank((unsigned char)S[i])) ++i;
        } else {
            i = end + delim.size();
        }
        if (i >= n) {
            const std::string skipped = S.substr(skipFrom);
            list->Add(skipped == Delimiter ? std::string() : skipped);
        }
    }
    return list;
}

// Empty items are skipped and a non-number becomes Default. Entries already in Values are
// overwritten from the start and further ones appended; entries past the returned count keep their
// old contents, so callers read only that many.
int SplitIntegers(const std::string& S, const std::string& Delimiter, int Default, std::vector<int>& Values)
{
    const auto items = SplitString(S, Delimiter);
    std::size_t stored = 0;
    for (int i = 0; i < items->Count(); ++i) {
        const std::string& item = items->Get(i);
        if (item.empty()) continue;
        const int v = plat::StrToIntDef(item, Default);
        if (stored < Values.size())
            Values[stored] = v;
        else
            Values.push_back(v);
        ++stored;
    }
    return int(stored);
}

// The split is at the first Separator, except that a text starting with a quote splits at the
// first Separator after the closing quote, or at that quote when none follows, so a quoted name
// may hold the separator. With '=', the text "a=b"=c (quotes included) gives a name keeping its
// quotes, a=b once unquoted, and the value c. A blank S gives two empty parts.
void SplitNameValue(const std::string& S, char Separator, bool TrimParts, bool Unquote, std::string& Name,
                    std::string& Value)
{
    Name.clear();
    Value.clear();
    const std::string trimmed = plat::Trim(S);
    if (trimmed.empty()) return;
    std::size_t split = S.find(Separator);   // byte offset, npos when none
    if (trimmed[0] == '"' && split != std::string::npos) {
        // Positions in the trimmed text, carried back to S past its leading blanks.
        const std::size_t lead = S.size() - plat::TrimLeft(S).size();
        const std::size_t close = trimmed.find('"', 1);
        if (close != std::string::npos) {
            const std::size_t after = trimmed.find(Separator, close + 1);
            split = lead + (after == std::string::npos ? close : after);
        }
    }
    if (split == std::string::npos) {
        Name = S;
    } else {
        Name = S.substr(0, split);
        Value = S.substr(split + 1);
    }
    // Unquote trims the name as well, so its quotes sit at the ends; at most one quote is removed
    // from each end.
    if (TrimParts || Unquote) Name = plat::Trim(Name);
    if (TrimParts) Value = plat::Trim(Value);
    if (Unquote) {
        if (!Name.empty() && Name.front() == '"') Name.erase(0, 1);
        if (!Name.empty() && Name.back() == '"') Name.pop_back();
    }
}

std::string GetNameOfPair(const std::string& S, char Separator, bool TrimParts, bool Unquote)
{
    std::string name, value;
    SplitNameValue(S, Separator, TrimParts, Unquote, name, value);
    return name;
}

std::string GetValueOfPair(const std::string& S, char Separator, bool TrimParts)
{
    std::string name, value;
    SplitNameValue(S, Separator, TrimParts, true, name, value);
    return value;
}

void SetListValue(plat::TStringList& List, const std::string& Name, const std::string& Value)
{
    // An existing entry keeps its name as the list stores it and only takes the new value; an
    // unknown name is appended.
    const int i = List.IndexOfName(Name);
    if (i < 0)
        List.Add(Name + "=" + Value);
    else
        List.Put(i, List.Names(i) + "=" + Value);
}

// Turns each control byte, each separator in the set below and each dot that follows a dot into
// '_', keeping the length. The dot test reads the unchanged input, so "a...b" becomes "a.__b".
std::string CleanEngineText(std::string_view s)
{
    // Byte-wise: every byte replaced is ASCII, so the UTF-8 sequences of accented letters pass untouched.
    static constexpr std::string_view separators = "$,;!\"'=<>{}";
    std::string r(s);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        const bool control = c < 0x20 || c == 0x7F;
        const bool secondDot = c == '.' && i > 0 && s[i - 1] == '.';
        if (control || secondDot || separators.find(s[i]) != std::string_view::npos) r[i] = '_';
    }
    return r;
}

std::string CleanObjectName(const std::string& S) { return plat::LeftStr(CleanEngineText(S), 70); }

// Splits a trimmed line at its first '!': without Comment, the trimmed part before it, or the
// whole line when there is none; with Comment, the trimmed part after it, empty when there is
// none. Copy from p + 2 drops the character right after '!' as well, so "a !! b" gives "a" and
// "b".
std::string SplitLineComment(const std::string& Line, bool Comment)
{
    const std::string t = plat::Trim(Line);
    const std::size_t p = plat::Pos("!", t);   // one-based character position
    if (!Comment) {
        if (p == 0) return t;
        if (p == 1) return std::string();
        return plat::Trim(plat::Copy(t, 1, std::ptrdiff_t(p) - 1));
    }
    if (p == 0) return std::string();
    return plat::Trim(plat::Copy(t, std::ptrdiff_t(p) + 2));
}

std::string CleanLineValue(const std::string& Line)
{
    std::string s = SplitLineComment(Line, false);
    std::replace(s.begin(), s.end(), ',', ' ');
    std::replace(s.begin(), s.end(), ';', ' ');
    return plat::Trim(s);
}

namespace {

// base^exp, saturated instead of overflowing (widths beyond what callers use).
std::int64_t SatPow(std::int64_t base, int exp)
{
    std::int64_t r = 1;
    for (int i = 0; i < exp; ++i) {
        // Checked before multiplying, so r never passes INT64_MAX; base must be positive, as the
        // 10 and 36 used here are, and exp of 0 or less gives 1.
        if (r > INT64_MAX / base) return INT64_MAX;
        r *= base;
    }
    return r;
}

}   // namespace

// With Base36 false, values below 10^Width are zero-padded decimal and larger ones go on in base
// 36 with a letter as first digit. For Width 2, 99 gives "99", while 100 is raised by 36 * 10 -
// 100 = 260 to 360, written "A0", and 101 gives "A1". Values above 36^Width are held at it before
// the shift. With Base36 true, Value is written straight in Width base-36 digits.
std::string IntToCodeStr(std::int64_t Value, int Width, bool Base36)
{
    const int w = std::max(Width, 0);
    if (!Base36) {
        const std::int64_t limit = SatPow(10, w);
        if (Value < limit) {
            std::string digits = plat::IntToStr(Value);
            if (int(digits.size()) < w) digits.insert(0, std::size_t(w) - digits.size(), '0');
            return digits;
        }
        const std::int64_t top = SatPow(36, w);
        if (Value > top) Value = top;
        if (w >= 2) Value += 36 * SatPow(10, w - 1) - SatPow(10, w);
    }
    std::string code;
    code.reserve(std::size_t(w));
    for (int i = w - 1; i >= 0; --i) {
        const std::int64_t weight = SatPow(36, i);
        const std::int64_t d = Value / weight;
        Value %= weight;
        // The leading digit may exceed 35 outside the callers' range; keep the text valid all the same.
        char c = '?';
        if (d >= 0 && d < 10)
            c = char('0' + d);
        else if (d >= 10 && d <= 126 - 55)
            c = char(55 + d);
        code.push_back(c);
    }
    return code;
}

namespace {

constexpr std::string_view kCodeAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Negative values fold into 0..61 as well: -1 gives 61, 'z'.
char CodeDigit(int v) { return kCodeAlphabet[std::size_t(((v % 62) + 62) % 62)]; }

}   // namespace

// Ten characters: eight from the clock fields, each taken modulo 62 with years counted from 2000,
// then two random ones redrawn until the code is not in List. msec / 62 and msec modulo 62
// together keep every millisecond 0..999 distinct.
std::string NewUniqueCode(const plat::TStringList* List)
{
    int year, month, day, hour, minute, second, msec;
    plat::DecodeDateTime(plat::Clock().Now(), year, month, day, hour, minute, second, msec);
    std::string code;
    code.reserve(10);
    for (int v : {year - 2000, month, day, hour, minute, second, msec / 62, msec}) code.push_back(CodeDigit(v));
    plat::IRandom& random = plat::Random();
    code.append(2, '0');
    do {
        code[8] = kCodeAlphabet[std::size_t(random.NextInt(62))];
        code[9] = kCodeAlphabet[std::size_t(random.NextInt(62))];
    } while (List && List->IndexOf(code) >= 0);
    return code;
}

std::string NewUniqueCode(std::unique_ptr<plat::TStringList>& List, bool FreeList)
{
    std::string code = NewUniqueCode(List.get());
    if (FreeList) List.reset();
    return code;
}

// ---------------------------------------------------------------------------------------------------------
// Numbers and dates

char PlainDecimalSeparator(const plat::TFormatSettings& fs)
{
    // '.' when unset, the character itself when there is one, and 0 when the separator has several
    // characters and so no single-character form.
    return fs.DecimalSeparator.empty() ? '.' : fs.DecimalSeparator.size() == 1 ? fs.DecimalSeparator[0] : 0;
}

double RatioToPercentClamped(double Ratio) { return std::clamp(Ratio * 100, -999.99, 999.99); }

std::string FormatFloatWith(const plat::TFormatSettings& fs, int Precision, int Digits, bool BlankZero, double Value)
{
    if (BlankZero && Value == 0) return std::string();
    // Magnitudes from one billion use the exponent form with precision 5 and digits 1, whatever
    // Precision and Digits ask.
    if (std::fabs(Value) >= 1000000000.0) return plat::FloatToStrF(Value, plat::ffExponent, 5, 1, fs);
    return plat::FloatToStrF(Value, plat::ffNumber, Precision, Digits, fs);
}

std::string FormatFloatUser(int Precision, int Digits, bool BlankZero, double Value)
{
    return FormatFloatWith(UserFormatSettings, Precision, Digits, BlankZero, Value);
}

std::string FormatFloatFile(int Precision, int Digits, bool BlankZero, double Value)
{
    return FormatFloatWith(FileFormatSettings, Precision, Digits, BlankZero, Value);
}

std::string FormatFloatUserPlain(int Precision, int Digits, bool BlankZero, double Value)
{
    return FormatFloatWith(UserPlainFormatSettings, Precision, Digits, BlankZero, Value);
}

std::string FormatFloatBy(int Precision, int Digits, bool BlankZero, bool FileFormat, bool PlainFormat, double Value)
{
    if (PlainFormat) return FormatFloatUserPlain(Precision, Digits, BlankZero, Value);
    if (FileFormat) return FormatFloatFile(Precision, Digits, BlankZero, Value);
    return FormatFloatUser(Precision, Digits, BlankZero, Value);
}

// Digits comes before Precision here, unlike the other formatters. Zero gives a lone tab, an empty
// cell that keeps the columns in step; other values use the plain user settings.
std::string FormatFloatTab(int Digits, int Precision, double Value)
{
    if (Value == 0) return "\t";
    return plat::FloatToStrF(Value, plat::ffNumber, Precision, Digits, UserPlainFormatSettings) + "\t";
}

std::string DateTimeToTextWith(const plat::TFormatSettings& fs, double DateTime)
{
    return plat::DateToStr(DateTime, fs) + " " + plat::TimeToStr(DateTime, fs);
}

// Sorts the first n values, n being HighIndex + 1 bounded by both spans, and writes into Indexes
// the original position of each sorted value; entries past n are untouched. Insertion keeps equal
// values in input order, and Ascending false reverses the whole result, equal values included.
// Values {3, 1, 2} become {1, 2, 3} with Indexes {1, 2, 0}.
void SortDoublesWithIndex(std::span<double> Values, int HighIndex, std::span<int> Indexes, bool Ascending)
{
    const std::size_t n =
        std::min<std::size_t>({HighIndex < 0 ? 0 : std::size_t(HighIndex) + 1, Values.size(), Indexes.size()});
    if (n == 0) return;
    // Insertion into the filled part only: no sentinel value, so every value keeps its place.
    std::vector<double> work;
    std::vector<int> origin;
    work.reserve(n);
    origin.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double v = Values[i];
        std::size_t slot = 0;
        while (slot < work.size() && !(work[slot] > v)) ++slot;
        work.insert(work.begin() + std::ptrdiff_t(slot), v);
        origin.insert(origin.begin() + std::ptrdiff_t(slot), int(i));
    }
    if (!Ascending) {
        std::reverse(work.begin(), work.end());
        std::reverse(origin.begin(), origin.end());
    }
    std::copy(work.begin(), work.end(), Values.begin());
    std::copy(origin.begin(), origin.end(), Indexes.begin());
}

// ---------------------------------------------------------------------------------------------------------
// Files and processes

std::string GetExeFileName() { return plat::GetAppFileName(); }

std::string GetExeFileVersion()
{
    const std::string v = GetFileVersionText(GetExeFileName());
    return v.empty() ? "?" : v;
}

std::string RemoveFileExtension(const std::string& FileName)
{
    // The folder is split off first so a dot in a folder name is never taken for the extension.
    const std::string folder = plat::ExtractFilePath(FileName);
    std::string name = plat::ExtractFileName(FileName);
    const std::string ext = plat::ExtractFileExt(name);
    if (!ext.empty()) name.erase(name.find(ext));
    return folder + name;
}

bool CopyFileTo(const std::string& Source, const std::string& Target) { return plat::CopyFile(Source, Target, false); }

// The source is deleted only after a copy that succeeded; false after that step leaves both the
// target and the source in place.
bool MoveFileTo(const std::string& Source, const std::string& Target)
{
    if (!CopyFileTo(Source, Target)) return false;
    return plat::DeleteFile(Source);
}

// A missing target starts empty and a missing source adds nothing; either way the whole target is
// read and rewritten.
bool AppendTextFile(const std::string& Target, const std::string& Source, bool DeleteSource)
{
    plat::TStringList lines;
    try {
        if (plat::FileExists(Target)) lines.LoadFromFile(Target);
        if (plat::FileExists(Source)) {
            plat::TStringList added;
            added.LoadFromFile(Source);
            lines.AddStrings(added);
        }
        lines.SaveToFile(Target);
    } catch (const plat::Exception&) {
        return false;   // the source is kept: its lines are not in the target
    }
    if (DeleteSource) plat::DeleteFile(Source);
    return true;
}

void DeleteFolderFiles(const std::string& Folder, const std::string& Mask)
{
    if (Folder.empty() || Mask.empty()) return;
    const std::string base = plat::IncludeTrailingPathDelimiter(Folder);
    DIR* d = ::opendir(base.c_str());
    if (!d) return;
    // Names are gathered and the directory closed before any deletion, so removing entries does
    // not disturb readdir.
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (plat::MatchesMask(e->d_name, Mask)) names.emplace_back(e->d_name);
    }
    ::closedir(d);
    for (const auto& name : names) {
        const std::string path = base + name;
        struct stat st;
        // lstat does not follow links, so a link to a folder is not taken for a folder and goes to
        // plat::DeleteFile; an entry that vanished meanwhile is skipped.
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode))
            plat::DeleteTree(path);   // content first, links inside deleted themselves
        else
            plat::DeleteFile(path);
    }
}

void KillProcess(int ProcessID)
{
    // 0 and negative numbers would address process groups, 1 is init.
    if (ProcessID <= 1) return;
    plat::TPinnedProcess(ProcessID).Kill();
}

void KillProcessTree(int ProcessID)
{
    if (ProcessID <= 1) return;
    plat::TPinnedProcess target(ProcessID);
    // A target reported gone is left alone. Below, the caller's own process group is never
    // signalled, so the call cannot stop its own process.
    if (target.Gone()) return;
    // Children that the platform started lead a group of their own: stopping the group takes the whole
    // tree, and the group number cannot be reused while its leader is unreaped.
    if (::getpgid(ProcessID) == ProcessID && ProcessID != ::getpgrp()) {
        ::kill(-ProcessID, SIGKILL);
        return;
    }
    // Otherwise only those listed children whose parent is still ProcessID are stopped, then the
    // target itself.
    for (int child : plat::ChildProcessIds(ProcessID)) {
        plat::TPinnedProcess pinned(child);
        // Still the same process once pinned: its parent is still the one asked.
        if (!pinned.Gone() && plat::ParentProcessId(child) == ProcessID) pinned.Kill();
    }
    target.Kill();
}

void KillProcessTree(plat::TChildProcess& Process) { Process.Kill(); }
