#pragma once
// Shared services of the project tools: item lists, the French message dialog, a one-line input dialog,
// unique identifiers, flag texts, tolerant number parsing, comparisons, dates, files and the measure catalogue.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Plat.DateTime.h"
#include "Plat.Set.h"
#include "Plat.UIServices.h"

namespace plat {
class TStringList;
struct TFormatSettings;
}   // namespace plat

// ---------------------------------------------------------------------------------------------------------
// Item lists: a choice list of the template document, by ID.

struct TXJItemOfList {
    std::int32_t ID = 0;
    std::string Description;   // French
    std::string DescriptionEn;
    std::int32_t ReplacedByID = 0;
};

class TXJItemList {
public:
    explicit TXJItemList(std::string sName) : FName(std::move(sName)) {}

    const std::string& Name() const { return FName; }
    std::int32_t DefaultID() const { return FDefaultID; }
    void SetDefaultID(std::int32_t Value) { FDefaultID = Value; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // Copies. Items(index) raises the list's index error outside 0..Count-1; the lookups raise the caption
    // "Erreur ID invalide" (and GetItemByMaskedID "NbBits invalide" for nbBits outside 1..32).
    TXJItemOfList Items(int Index) const;
    TXJItemOfList DefaultItem() const { return GetItemByID(FDefaultID); }

    void AddItem(std::int32_t ID, const std::string& Desc, const std::string& DescEn, std::int32_t NewID);
    int IndexOfID(std::int32_t ID) const;
    TXJItemOfList GetItemByID(std::int32_t ID) const;
    // The first item whose low nbBits bits equal those of ID.
    TXJItemOfList GetItemByMaskedID(std::int32_t ID, int nbBits) const;

private:
    std::string FName;
    std::int32_t FDefaultID = 0;
    std::vector<TXJItemOfList> FItems;
};

// ---------------------------------------------------------------------------------------------------------
// Dialogs

// The frame's message box in French: Yes, No, OK, Cancel and Retry are kept, every other button is dropped.
// Returns the modal result of the pressed button.
int FrameMessageDlg(const std::string& Msg, plat::TMsgDlgType DlgType, plat::TSet<plat::TMsgDlgBtn> Buttons,
                    int HelpCtx);
// A one-line question (at most 35 characters); OK with an empty entry keeps the previous answer.
bool InputQueryDlg(const std::string& ACaption, const std::string& APrompt, std::string& Answer);

// ---------------------------------------------------------------------------------------------------------
// Texts and numbers

bool IsValidEmail(const std::string& Text);

// 14 characters from the date and time (local) and three random ones; never the same twice in a process.
std::string NewUniqueID();

// Flag texts: "Tri=1|Niveau=3"; names compare without regard to case.
std::string SetFlagBool(std::string& Flags, const std::string& Name, bool Value);
std::string SetFlagInt(std::string& Flags, const std::string& Name, int Value);
bool GetFlagBool(const std::string& Flags, const std::string& Name);
int GetFlagInt(const std::string& Flags, const std::string& Name);

// Thousand separators and blanks ignored; a leading decimal separator accepted. The overloads without a
// settings record read with UserFormatSettings.
double TolerantStrToFloat(const std::string& Text, const plat::TFormatSettings& fs);
double TolerantStrToFloat(const std::string& Text);
int TolerantStrToInt(const std::string& Text, int Default, const plat::TFormatSettings& fs);
int TolerantStrToInt(const std::string& Text, int Default);

bool IntInArray(int Value, std::initializer_list<int> Arr);
bool IntInArray(int Value, const std::vector<int>& Arr);
bool StrInArray(const std::string& Text, const std::vector<std::string>& Arr, bool CaseSensitive);
bool IsStrictlyBetween(double Value, double Bound1, double Bound2);
int IfThenInt(bool Condition, int A, int B);
bool SameTextIgnoringSection(const std::string& A, const std::string& B);
bool IsSameCodeGroup(int Code, int Other);

// The most integers a range list may give: a larger list raises ERangeError.
constexpr int MaxParsedIntegers = 100000;
// "1,3,5-8" gives 1, 3, 5, 6, 7, 8; returns the count. A non-integer item raises EConvertError.
int ParseIntegerRanges(const std::string& Text, std::vector<int>& List);

// ---------------------------------------------------------------------------------------------------------
// Dates and files

std::string DateToDottedText(plat::TDateTime Date);   // "2013.04.30"
// File times: 100-nanosecond ticks since 1601-01-01.
plat::TDateTime FileTimeToDateTime(std::int64_t FileTime);
void DateTimeToFileTime(std::int64_t& FileTime, plat::TDateTime DateTime);
// The signed-in user's logon name; "" when the system does not tell.
std::string GetWindowsUserName();
// Moves a file or folder to the desktop's trash (freedesktop trash: files/ and info/*.trashinfo). On another
// file system than the home trash's: $topdir/.Trash-$uid only when it is a real folder of the user with mode
// 0700 (made so when missing), else $topdir/.Trash/$uid when ".Trash" is a real sticky folder; trash folders
// are opened without following links. Never raises; false when it could not be done (why: debug output).
bool DeleteToRecycleBin(const std::string& FileName);

// ---------------------------------------------------------------------------------------------------------
// The measure-code catalogue: "code=description" lines, sorted.

extern plat::TStringList* MeasureCodeCatalogue;
void FillMeasureCodeCatalogue();

// Start-up and shut-down of the unit (creates and frees the unit's globals).
void InitKallib();
void DoneKallib();
