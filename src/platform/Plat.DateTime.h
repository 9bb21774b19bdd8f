#pragma once
// The date-time number: days since 1899-12-30, the fraction being the time of day.
#include <cstdint>
#include <string>
#include <string_view>

#include "Plat.FormatSettings.h"

namespace plat {

using TDateTime = double;

constexpr TDateTime DateDelta = 693594;   // days from 0001-01-01 to 1899-12-31

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
TDateTime EncodeDate(int year, int month, int day);   // EConvertError
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out);
TDateTime EncodeTime(int hour, int min, int sec, int msec);   // EConvertError
TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec);
void DecodeDate(TDateTime dt, int& year, int& month, int& day);
void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec);
void DecodeDateTime(TDateTime dt, int& year, int& month, int& day, int& hour, int& min, int& sec, int& msec);
int DayOfWeek(TDateTime dt);   // 1 = Sunday .. 7 = Saturday
int YearOf(TDateTime dt);
int MonthOf(TDateTime dt);
int DayOf(TDateTime dt);
TDateTime DateOf(TDateTime dt);
TDateTime TimeOf(TDateTime dt);
TDateTime IncMonth(TDateTime dt, int months);

// Patterns: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (month, or minutes after h), M/MM as month,
// yy yyyy, h hh, n nn, s ss, z zzz, t tt, am/pm, a/p, ampm, c, "/" and ":" as the record's separators,
// quoted literals in '...' or "...".
std::string FormatDateTime(std::string_view pattern, TDateTime dt, const TFormatSettings& fs);
std::string DateToStr(TDateTime dt, const TFormatSettings& fs);   // short date format
std::string TimeToStr(TDateTime dt, const TFormatSettings& fs);   // long time format
std::string DateTimeToStr(TDateTime dt, const TFormatSettings& fs);   // date, then the time when not midnight

// Parsing follows the order of the record's short date format; the separator may be the record's or
// any of "/-." ; a two-digit year is taken in the window of 50 years around now.
bool TryStrToDate(std::string_view s, TDateTime& out, const TFormatSettings& fs);
bool TryStrToTime(std::string_view s, TDateTime& out, const TFormatSettings& fs);
bool TryStrToDateTime(std::string_view s, TDateTime& out, const TFormatSettings& fs);
TDateTime StrToDate(std::string_view s, const TFormatSettings& fs);   // EConvertError
TDateTime StrToDateTime(std::string_view s, const TFormatSettings& fs);   // EConvertError

// Conversions to and from Unix time (seconds, UTC-naive).
TDateTime UnixToDateTime(std::int64_t seconds);
std::int64_t DateTimeToUnix(TDateTime dt);

}   // namespace plat
