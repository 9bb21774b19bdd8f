#pragma once
// Free routines of the model and the engine adapters: look-ups, splitting of delimited texts and of
// name/value pairs, clean-up of engine-input lines, fixed-width and unique codes, number and date formatting
// on the three shared format settings, file and folder routines, process termination and an index sort.
// Indexes are zero-based; positions inside a text one-based. None keeps state between calls.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Plat.Format.h"

namespace plat {
class TChildProcess;
class TStringList;
struct TFormatSettings;
}   // namespace plat

// Look-ups

// Index of the first item equal to S (ASCII case ignored); Default when none is.
int IndexOfText(std::span<const std::string_view> Items, std::string_view S, int Default);
int IndexOfText(std::span<const std::string> Items, std::string_view S, int Default);
// The list's own index of S (its own comparison); Default when List is null or S is not in it.
int IndexOfStringDef(const plat::TStringList* List, const std::string& S, int Default);
// 0..11 for a code of MonthCodes (case ignored), 12 otherwise.
int MonthIndexOfCode(std::string_view S);
// 0..11 for the month of a date text (or the number before its first "/"), 12 when none is found.
int MonthIndexOfDateText(std::string_view S, const plat::TFormatSettings& fs);
// 0..11 for the month of a date and time of the fixed forms of result files and hourly tables, blanks before
// and between: "MM/DD HH:MM:SS", "MM/DD/YYYY HH:MM:SS" (the day first when the settings put it first) or
// "YYYY-MM-DD HH:MM:SS", from 1899-12-30 on. The month the date and time reader gives, hour 24 of a month's
// last day being the next month. -1 when the text is of another form or its date or time is not valid: the
// caller then reads it the full way.
int MonthIndexOfFixedDateTime(std::string_view S, const plat::TFormatSettings& fs);
// Kind 0: the compass point of a sector index 0..15 of 22.5 degrees; "" for any other kind or index.
std::string CodedValueName(int Kind, int Index);
// Bit 31 always reads as clear (the masked value is taken as a signed 32-bit number).
bool IsBitSet(std::uint32_t Value, int Bit);

// Texts and names

// Items of a delimited text (no quoting); blanks are the characters 1..8 and 10..32, so a tab can delimit.
std::unique_ptr<plat::TStringList> SplitString(const std::string& S, const std::string& Delimiter);
// Writes the integer of every non-empty item (Default for one that is not an integer) into Values from the
// start, growing it when it is too short (what lies beyond the items stored is kept); the number stored.
int SplitIntegers(const std::string& S, const std::string& Delimiter, int Default, std::vector<int>& Values);
// Name and value around the first Separator; a separator inside a leading quoted name is not taken.
void SplitNameValue(const std::string& S, char Separator, bool TrimParts, bool Unquote, std::string& Name,
                    std::string& Value);
std::string GetNameOfPair(const std::string& S, char Separator, bool TrimParts, bool Unquote);
std::string GetValueOfPair(const std::string& S, char Separator, bool TrimParts);
// Replaces the value of the first line named Name, or appends "Name=Value".
void SetListValue(plat::TStringList& List, const std::string& Name, const std::string& Value);
// A text from outside the model made safe for an engine field: each of $ , ; ! " ' = < > { }, every control
// character and a "." that follows a "." becomes "_"; everything else (accents, blanks, "-", "#") is kept.
// Cleaning a clean text changes nothing.
std::string CleanEngineText(std::string_view s);
// The engine text cut to 70 characters: a name for engine input.
std::string CleanObjectName(const std::string& S);
// The code before the "!" of an engine-input line, or with Comment the comment after it.
std::string SplitLineComment(const std::string& Line, bool Comment);
// The code of a line with "," and ";" as blanks, trimmed.
std::string CleanLineValue(const std::string& Line);
// A code of Width characters: decimal with leading zeros while it fits, then base-36 codes that follow
// ("99", "A0" .. "ZZ" for width 2); with Base36, base 36 for every value.
std::string IntToCodeStr(std::int64_t Value, int Width, bool Base36);
// A 10-character code from the clock and the random source of the platform, not present in List.
std::string NewUniqueCode(const plat::TStringList* List);
// The same; with FreeList the caller's list is freed and its pointer cleared.
std::string NewUniqueCode(std::unique_ptr<plat::TStringList>& List, bool FreeList);

// Numbers and dates

// Reads the field that starts at First and ends at the next Separator (or at Last) when it is a plain decimal
// number: spaces, a sign, a number plat::ReadPlainDecimal reads, spaces. Its value is then bit for bit the one
// the settings' number reader gives. Returns the end of the field (its separator or Last), or nullptr for a
// field of any other form, left to the full reader.
// Decimal 0 (or the separator itself): no decimal part.
[[gnu::always_inline]] inline const char* ReadPlainDecimalField(const char* First, const char* Last, char Separator,
                                                                char Decimal, double& Value)
{
    if (Decimal == Separator) Decimal = 0;
    const char* p = First;
    while (p < Last && *p == ' ') ++p;
    bool negative = false;
    if (p < Last && (*p == '-' || *p == '+')) negative = *p++ == '-';
    double v = 0;
    p = plat::ReadPlainDecimal(p, Last, Decimal, v);
    if (!p) return nullptr;
    while (p < Last && *p == ' ') ++p;
    if (p < Last && *p != Separator) return nullptr;
    Value = negative ? -v : v;
    return p;
}
// The decimal separator of the settings as one character; 0 when it is longer.
char PlainDecimalSeparator(const plat::TFormatSettings& fs);

// Ratio x 100 clamped to -999.99 .. 999.99.
double RatioToPercentClamped(double Ratio);
// "" for an exact 0 with BlankZero; exponent form (precision 5) from 1e9 in absolute value; else the number
// form with thousand separators, Digits decimals and Precision significant digits.
std::string FormatFloatWith(const plat::TFormatSettings& fs, int Precision, int Digits, bool BlankZero, double Value);
std::string FormatFloatUser(int Precision, int Digits, bool BlankZero, double Value);
std::string FormatFloatFile(int Precision, int Digits, bool BlankZero, double Value);
std::string FormatFloatUserPlain(int Precision, int Digits, bool BlankZero, double Value);
std::string FormatFloatBy(int Precision, int Digits, bool BlankZero, bool FileFormat, bool PlainFormat, double Value);
// One cell of a tab-separated sheet: the number on UserPlainFormatSettings and a tab; a lone tab for 0.
std::string FormatFloatTab(int Digits, int Precision, double Value);
// The date text and the time text of the settings joined by one blank.
std::string DateTimeToTextWith(const plat::TFormatSettings& fs, double DateTime);
// Sorts Values[0..HighIndex] in place (stable) and fills Indexes with each element's index before the sort;
// descending when not Ascending. Elements beyond either array are not touched.
void SortDoublesWithIndex(std::span<double> Values, int HighIndex, std::span<int> Indexes, bool Ascending);

// Files and processes

std::string GetExeFileName();
// The program version "a.b.c.d"; "?" when unknown.
std::string GetExeFileVersion();
// The name without its extension; the folder part is kept as it is.
std::string RemoveFileExtension(const std::string& FileName);
// Copies over the target (through a temporary file renamed over it); false when it fails.
bool CopyFileTo(const std::string& Source, const std::string& Target);
// Copies, then deletes the source; the source stays whenever the copy fails. True when moved.
bool MoveFileTo(const std::string& Source, const std::string& Target);
// Appends the source's lines to the target's; deletes the source (with DeleteSource) only when the target
// was written. False when the target could not be written.
bool AppendTextFile(const std::string& Target, const std::string& Source, bool DeleteSource);
// Deletes the entries of Folder that match Mask, hidden ones included; sub-folders go with their content.
// Links are deleted themselves, never followed. An empty folder or mask deletes nothing.
void DeleteFolderFiles(const std::string& Folder, const std::string& Mask);
// Terminates the process; nothing when it cannot be reached.
void KillProcess(int ProcessID);
// Terminates the process's children, then the process. A process that leads its own group (as every child
// the platform starts does) is stopped with its whole group.
void KillProcessTree(int ProcessID);
// The same for a child the platform started: its group is killed and the child reaped.
void KillProcessTree(plat::TChildProcess& Process);
