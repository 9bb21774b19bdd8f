/*
 * Builds TFormatSettings records for a few English and French locales, each by copying a base
 * record and overriding only the fields that differ. ForLocale splits a locale name into language
 * and country and picks a builder. ForLocaleId maps a handful of numeric ids onto those names.
 * EnvironmentLocaleName supplies a name from the environment. An unknown language gets the
 * invariant record; an unknown country under "en" or "fr" gets the US or France record.
 */
#include "Plat.FormatSettings.h"

#include <cstdlib>

namespace plat {

namespace {

// Kept as multi-byte strings, which is why the separator fields take text rather than a char.
// FrenchBase uses kNarrowNbsp and FrenchCanada swaps in this one.
const char* const kNbsp = "\xC2\xA0";   // U+00A0 no-break space
const char* const kNarrowNbsp = "\xE2\x80\xAF";   // U+202F narrow no-break space

void SetEnglishNames(TFormatSettings& fs)
{
    fs.ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    fs.LongMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
    fs.ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    fs.LongDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
}

void SetFrenchNames(TFormatSettings& fs)
{
    fs.ShortMonthNames = {"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                          "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
    fs.LongMonthNames = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                         "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    fs.ShortDayNames = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
    fs.LongDayNames = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
}

// Values of the Windows locales of the same names (the time formats written the way FormatDateTime reads
// them: "tt" becomes "AMPM").
TFormatSettings EnglishUS()
{
    // Starting from Invariant means every field not set below, including the English day and month
    // names, keeps its invariant value.
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.ShortDateFormat = "M/d/yyyy";
    fs.LongDateFormat = "dddd, MMMM d, yyyy";
    fs.ShortTimeFormat = "h:mm AMPM";
    fs.LongTimeFormat = "h:mm:ss AMPM";
    return fs;
}

TFormatSettings EnglishCanada()
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DateSeparator = "-";
    fs.ShortDateFormat = "yyyy-MM-dd";
    fs.LongDateFormat = "MMMM d, yyyy";
    fs.ShortTimeFormat = "h:mm AMPM";
    fs.LongTimeFormat = "h:mm:ss AMPM";
    fs.TimeAMString = "a.m.";
    fs.TimePMString = "p.m.";
    fs.NegCurrFormat = 1;
    return fs;
}

TFormatSettings EnglishUK()
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.ShortDateFormat = "dd/MM/yyyy";
    fs.LongDateFormat = "dd MMMM yyyy";
    fs.ShortTimeFormat = "HH:mm";
    fs.LongTimeFormat = "HH:mm:ss";
    fs.TimeAMString = "am";
    fs.TimePMString = "pm";
    fs.CurrencyString = "£";
    fs.NegCurrFormat = 1;
    return fs;
}

// Shared by the four French builders, which change only dates, currency and, for Canada and
// Switzerland, separators.
TFormatSettings FrenchBase()
{
    TFormatSettings fs = TFormatSettings::Invariant();
    SetFrenchNames(fs);
    fs.DecimalSeparator = ",";
    fs.ThousandSeparator = kNarrowNbsp;
    fs.ListSeparator = ";";
    fs.ShortTimeFormat = "HH:mm";
    fs.LongTimeFormat = "HH:mm:ss";
    // Left empty because every French time format here uses the 24-hour "HH".
    fs.TimeAMString = "";
    fs.TimePMString = "";
    fs.CurrencyString = "€";
    fs.CurrencyFormat = 3;
    fs.NegCurrFormat = 8;
    return fs;
}

TFormatSettings FrenchCanada()
{
    // Keeps the comma decimal and French names from FrenchBase, but swaps the narrow no-break
    // space for the ordinary one.
    TFormatSettings fs = FrenchBase();
    fs.ThousandSeparator = kNbsp;
    fs.DateSeparator = "-";
    fs.ShortDateFormat = "yyyy-MM-dd";
    fs.LongDateFormat = "d MMMM yyyy";
    fs.TimeAMString = "a.m.";
    fs.TimePMString = "p.m.";
    fs.CurrencyString = "$";
    return fs;
}

TFormatSettings FrenchFrance()
{
    TFormatSettings fs = FrenchBase();
    fs.ShortDateFormat = "dd/MM/yyyy";
    fs.LongDateFormat = "dddd d MMMM yyyy";
    return fs;
}

TFormatSettings FrenchBelgium()
{
    TFormatSettings fs = FrenchBase();
    fs.DateSeparator = "-";
    fs.ShortDateFormat = "dd-MM-yy";
    fs.LongDateFormat = "dddd d MMMM yyyy";
    return fs;
}

TFormatSettings FrenchSwitzerland()
{
    TFormatSettings fs = FrenchBase();
    // Switzerland alone among the French records goes back to a "." decimal while keeping the
    // French names.
    fs.DecimalSeparator = ".";
    fs.ThousandSeparator = "\xE2\x80\x99";   // U+2019 right single quotation mark
    fs.DateSeparator = ".";
    fs.ShortDateFormat = "dd.MM.yyyy";
    fs.LongDateFormat = "dddd, d MMMM yyyy";
    fs.CurrencyString = "CHF";
    fs.CurrencyFormat = 2;
    fs.NegCurrFormat = 12;
    return fs;
}

// ASCII-only case mapping that ignores the C locale; bytes of UTF-8 sequences fall outside A to Z
// and pass unchanged.
std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return s;
}

std::string Upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return s;
}

}   // namespace

// Only the names are set here; every other field keeps what default construction gives it.
TFormatSettings TFormatSettings::Invariant()
{
    TFormatSettings fs;
    SetEnglishNames(fs);
    return fs;
}

TFormatSettings TFormatSettings::ForLocale(const std::string& localeName)
{
    // "ll_CC.codeset@modifier" or "ll-CC"
    std::string name = localeName.substr(0, localeName.find_first_of(".@"));
    // Example: "fr_CA.UTF-8@euro" is cut to "fr_CA", sep is 2, so language is "fr" and country
    // "CA". With no separator, as in "en", sep is npos, the whole name is the language and the
    // country is empty, giving EnglishUS.
    const std::size_t sep = name.find_first_of("_-");
    const std::string language = Lower(name.substr(0, sep));
    const std::string country = sep == std::string::npos ? std::string() : Upper(name.substr(sep + 1));
    // Lowering and uppering first make the match case-insensitive, so "EN_gb" reads as English UK.
    if (language == "en") {
        if (country == "CA") return EnglishCanada();
        if (country == "GB" || country == "IE") return EnglishUK();
        return EnglishUS();
    }
    if (language == "fr") {
        if (country == "CA") return FrenchCanada();
        if (country == "BE" || country == "LU") return FrenchBelgium();
        if (country == "CH") return FrenchSwitzerland();
        return FrenchFrance();
    }
    return Invariant();
}

TFormatSettings TFormatSettings::ForLocaleId(unsigned localeId)
{
    // Each known id goes through ForLocale by name, so both entry points give identical records;
    // any other id gets the invariant record.
    switch (localeId) {
    case 1033: return ForLocale("en_US");
    case 4105: return ForLocale("en_CA");
    case 2057: return ForLocale("en_GB");
    case 1036: return ForLocale("fr_FR");
    case 3084: return ForLocale("fr_CA");
    case 2060: return ForLocale("fr_BE");
    case 4108: return ForLocale("fr_CH");
    default: return Invariant();
    }
}

std::string TFormatSettings::EnvironmentLocaleName()
{
    // The order gives LC_ALL precedence over LC_NUMERIC over LANG, and an empty value counts as
    // unset. The "C" fallback reaches ForLocale as language "c", which matches nothing and yields
    // Invariant.
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* v = std::getenv(var);
        if (v != nullptr && *v != '\0') return v;
    }
    return "C";
}

}   // namespace plat
