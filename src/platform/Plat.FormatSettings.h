#pragma once
// Number and date format settings: explicit records, never the process locale behind the caller's back.
#include <array>
#include <string>

namespace plat {

struct TFormatSettings {
    // Separators are texts: a French thousand separator is the two-byte no-break space.
    std::string DecimalSeparator = ".";
    std::string ThousandSeparator = ",";
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    std::string ListSeparator = ",";
    std::string ShortDateFormat = "MM/dd/yyyy";
    std::string LongDateFormat = "dddd, MMMM d, yyyy";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    std::string CurrencyString = "$";
    int CurrencyFormat = 0;   // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    int NegCurrFormat = 0;
    int CurrencyDecimals = 2;
    std::array<std::string, 12> ShortMonthNames{};
    std::array<std::string, 12> LongMonthNames{};
    std::array<std::string, 7> ShortDayNames{};   // Sunday first
    std::array<std::string, 7> LongDayNames{};

    // The invariant record: English names, "." decimals, "," thousands, "MM/dd/yyyy".
    static TFormatSettings Invariant();
    // The record of a locale named as POSIX does ("fr_CA.UTF-8", "en_CA", "fr", "C"); an unknown country takes
    // its language's main record ("fr" gives fr_FR, "en" en_US), an unknown language Invariant().
    static TFormatSettings ForLocale(const std::string& localeName);
    // The record of a Windows locale number (4105 English Canada, 3084 French Canada, 1033, 1036 ...);
    // unknown numbers give Invariant().
    static TFormatSettings ForLocaleId(unsigned localeId);
    // The locale name of the user's environment: LC_ALL, else LC_NUMERIC, else LANG; "C" when none is set.
    static std::string EnvironmentLocaleName();
};

}   // namespace plat
