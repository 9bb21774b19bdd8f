#pragma once
// Project type, language and month; the current language of the model; the shared text tables and the
// three number and date formats with which every number is written and read.
//
// Text tables are constant arrays of texts sized by their enumeration, so a table and its enumeration
// cannot drift apart. A bilingual table holds, for each value in order, the French text then the English
// text: MonthNames(mFeb) reads it in CurrentLanguage, MonthNames(mFeb, lgEnglish) in a given language and
// MonthNames[2 * mFeb + lgEnglish] the raw entry.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "Plat.Set.h"

namespace plat {
struct TFormatSettings;
}   // namespace plat

enum TXJProjectType : std::uint8_t { ptUndefined, ptExistingBuilding, ptNewConstruction };
PLAT_ENUM_HIGH(TXJProjectType, ptNewConstruction)

enum TXJLanguage : std::uint8_t { lgFrench, lgEnglish };
PLAT_ENUM_HIGH(TXJLanguage, lgEnglish)

enum TXJMonth : std::uint8_t { mJan, mFeb, mMar, mApr, mMay, mJun, mJul, mAug, mSep, mOct, mNov, mDec, mTot };
PLAT_ENUM_HIGH(TXJMonth, mTot)

// The model's language; lgFrench until the application or the project changes it.
extern TXJLanguage CurrentLanguage;

template <std::size_t N>
using TXJTextTable = std::array<std::string_view, N>;
template <class E>
using TXJEnumTextTable = TXJTextTable<plat::EnumCount<E>>;

[[noreturn]] void XJRaiseTableIndexError(std::size_t value, std::size_t count);

template <std::size_t N>
struct TXJBilingualTable {
    static constexpr std::size_t Count = N;   // values; the table holds two texts per value
    std::array<std::string_view, 2 * N> Texts;

    std::string_view operator()(std::size_t value) const { return (*this)(value, CurrentLanguage); }
    // ERangeError for a value beyond the table (a corrupt byte must not read another table's memory).
    std::string_view operator()(std::size_t value, TXJLanguage language) const
    {
        if (value >= N || language > lgEnglish) XJRaiseTableIndexError(value, N);
        return Texts[2 * value + language];
    }
    constexpr std::string_view operator[](std::size_t entry) const { return Texts[entry]; }
    constexpr std::size_t size() const { return 2 * N; }
    constexpr auto begin() const { return Texts.begin(); }
    constexpr auto end() const { return Texts.end(); }
};
template <class E>
using TXJEnumBilingualTable = TXJBilingualTable<plat::EnumCount<E>>;

// Builds a table at compile time; a wrong number of texts fails to compile.
template <class Table, class... T>
consteval Table XJMakeTable(const T&... texts)
{
    if constexpr (requires { Table::Count; }) {
        static_assert(sizeof...(T) == 2 * Table::Count, "a bilingual table needs two texts per value");
        return Table{{std::string_view(texts)...}};
    } else {
        static_assert(sizeof...(T) == std::tuple_size_v<Table>, "the table needs one text per value");
        return Table{std::string_view(texts)...};
    }
}
// Defines a table declared in a header: XJ_TEXT_TABLE(MonthCodes, "JAN", ...);
#define XJ_TEXT_TABLE(name, ...) \
    constinit const std::remove_cv_t<decltype(name)> name = XJMakeTable<std::remove_cv_t<decltype(name)>>(__VA_ARGS__)

extern const TXJTextTable<4> TemplateBrackets;   // opening and closing marks of the two kinds
extern const TXJTextTable<12> MonthCodes;   // month 0 to 11
extern const TXJEnumTextTable<TXJLanguage> LanguageLetters;
extern const TXJEnumTextTable<TXJProjectType> ProjectTypeCodes;
extern const TXJEnumTextTable<TXJMonth> MonthNumbers;
extern const TXJTextTable<16> CompassPoints;   // clockwise from north
extern const TXJEnumTextTable<TXJLanguage> LanguageNames;
extern const TXJBilingualTable<2> YesNoTexts;   // 0 no, 1 yes
extern const TXJEnumBilingualTable<TXJProjectType> ProjectTypeNames;
extern const TXJEnumBilingualTable<TXJMonth> MonthNames;
extern const TXJEnumBilingualTable<TXJMonth> MonthShortNames;
extern const TXJBilingualTable<7> DayNames;   // day 0 to 6 from Sunday

// Files and engine inputs: ".", no thousand separator, "yyyy-mm-dd", "hh:mm:ss".
extern const plat::TFormatSettings& FileFormatSettings;
// The user's decimal separator with the file dates, times and separators, no thousand separator: grids.
extern const plat::TFormatSettings& UserPlainFormatSettings;
// The user's locale unchanged: numbers as the user reads them.
extern const plat::TFormatSettings& UserFormatSettings;

// Start-up of the unit: CurrentLanguage back to lgFrench and the three format settings built, the user's
// two from the given locale record. Called again, it starts over (tests).
void InitTypesUnit(const plat::TFormatSettings& userLocale);
// The same with the locale of the user's environment.
void InitTypesUnit();
