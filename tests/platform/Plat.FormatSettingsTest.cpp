/*
 * Checks how TFormatSettings records are built: the invariant record, records looked up by locale
 * name or by numeric locale id, and the locale name read from the environment. The name test
 * compares fields against a table of expected text. The id test reuses that table indirectly by
 * comparing each id's record with the record for a matching name. ScopedEnv lets the environment
 * test set variables and restore them afterwards, so its cases run in separate nested scopes, one
 * after another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "Plat.FormatSettings.h"

using namespace plat;

namespace {

// These are multi-byte strings compared directly against ThousandSeparator, so a separator is held
// as a string of bytes, not as a single char.
const char* const kNbsp = "\xC2\xA0";
const char* const kNarrowNbsp = "\xE2\x80\xAF";

// Sets environment variables for one test and puts the previous values back.
class ScopedEnv {
public:
    // Each pair is a name and a value. A null value unsets the variable, while an empty string
    // sets it to empty, and the environment test relies on that difference.
    ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> vars)
    {
        for (const auto& [name, value] : vars) {
            // The old value is read before the change so the destructor can put it back; a
            // variable that was absent is saved as nullopt and is unset again on exit.
            const char* old = std::getenv(name);
            FSaved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
    }
    // Puts back every saved variable, unsetting those that did not exist before the constructor
    // ran.
    ~ScopedEnv()
    {
        for (const auto& [name, value] : FSaved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    // Names and old values are copied into std::string because the pointer getenv returns may not
    // stay valid after setenv or unsetenv.
    std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};

}   // namespace

// The name arrays are zero-based: index 1 is February, 11 is December, 0 is Sunday and 6 is
// Saturday.
TEST(PlatFormatSettings, InvariantRecord)
{
    const TFormatSettings fs = TFormatSettings::Invariant();
    EXPECT_EQ(fs.DecimalSeparator, ".");
    EXPECT_EQ(fs.ThousandSeparator, ",");
    EXPECT_EQ(fs.ShortDateFormat, "MM/dd/yyyy");
    EXPECT_EQ(fs.LongMonthNames[1], "February");
    EXPECT_EQ(fs.ShortMonthNames[11], "Dec");
    EXPECT_EQ(fs.LongDayNames[0], "Sunday");
    EXPECT_EQ(fs.ShortDayNames[6], "Sat");
}

TEST(PlatFormatSettings, LocalesByName)
{
    struct Case {
        const char* name;
        const char* decimal;
        const char* thousand;
        const char* shortDate;
        const char* longTime;
        const char* february;
    };
    // The rows show that "C", "POSIX" and an empty name all give the invariant record. Encoding
    // suffixes such as ".UTF-8" or ".utf8", an "@euro" modifier and a hyphen in place of the
    // underscore do not change the result. A bare "fr" gives the same values as fr_FR, and an
    // unknown locale falls back to the invariant record.
    const std::vector<Case> cases = {
        {"C", ".", ",", "MM/dd/yyyy", "hh:nn:ss", "February"},
        {"POSIX", ".", ",", "MM/dd/yyyy", "hh:nn:ss", "February"},
        {"", ".", ",", "MM/dd/yyyy", "hh:nn:ss", "February"},
        {"en_US.UTF-8", ".", ",", "M/d/yyyy", "h:mm:ss AMPM", "February"},
        {"en_CA", ".", ",", "yyyy-MM-dd", "h:mm:ss AMPM", "February"},
        {"en_GB.utf8", ".", ",", "dd/MM/yyyy", "HH:mm:ss", "February"},
        {"fr_CA.UTF-8", ",", kNbsp, "yyyy-MM-dd", "HH:mm:ss", "février"},
        {"fr-CA", ",", kNbsp, "yyyy-MM-dd", "HH:mm:ss", "février"},
        {"fr_FR@euro", ",", kNarrowNbsp, "dd/MM/yyyy", "HH:mm:ss", "février"},
        {"fr_BE", ",", kNarrowNbsp, "dd-MM-yy", "HH:mm:ss", "février"},
        {"fr_CH", ".", "\xE2\x80\x99", "dd.MM.yyyy", "HH:mm:ss", "février"},
        {"fr", ",", kNarrowNbsp, "dd/MM/yyyy", "HH:mm:ss", "février"},   // language fallback
        {"fr_LU", ",", kNarrowNbsp, "dd-MM-yy", "HH:mm:ss", "février"},
        {"en_AU", ".", ",", "M/d/yyyy", "h:mm:ss AMPM", "February"},
        {"de_DE.UTF-8", ".", ",", "MM/dd/yyyy", "hh:nn:ss", "February"},   // unknown: invariant
    };
    for (const Case& c : cases) {
        // Each expectation streams the locale name, so a failure names its row.
        const TFormatSettings fs = TFormatSettings::ForLocale(c.name);
        EXPECT_EQ(fs.DecimalSeparator, c.decimal) << c.name;
        EXPECT_EQ(fs.ThousandSeparator, c.thousand) << c.name;
        EXPECT_EQ(fs.ShortDateFormat, c.shortDate) << c.name;
        EXPECT_EQ(fs.LongTimeFormat, c.longTime) << c.name;
        EXPECT_EQ(fs.LongMonthNames[1], c.february) << c.name;
    }
    // Checks fields the table leaves out; fr_FR's "€" against fr_CA's "$" shows that the currency
    // follows the country, not only the language.
    const TFormatSettings frCA = TFormatSettings::ForLocale("fr_CA");
    EXPECT_EQ(frCA.DateSeparator, "-");
    EXPECT_EQ(frCA.ListSeparator, ";");
    EXPECT_EQ(frCA.LongDayNames[1], "lundi");
    EXPECT_EQ(frCA.ShortMonthNames[7], "août");
    EXPECT_EQ(frCA.CurrencyString, "$");
    EXPECT_EQ(frCA.CurrencyFormat, 3);
    EXPECT_EQ(TFormatSettings::ForLocale("fr_FR").CurrencyString, "€");
}

TEST(PlatFormatSettings, LocalesByWindowsNumber)
{
    struct Case {
        unsigned id;
        const char* name;
    };
    // 127 and an unknown id such as 9999 both give the same record as "C".
    const std::vector<Case> cases = {{4105, "en_CA"}, {3084, "fr_CA"}, {1033, "en_US"},
                                     {1036, "fr_FR"}, {2057, "en_GB"}, {2060, "fr_BE"},
                                     {4108, "fr_CH"}, {127, "C"},      {9999, "C"}};
    // Only four fields are compared, so a difference in any other field would pass unnoticed.
    for (const Case& c : cases) {
        const TFormatSettings a = TFormatSettings::ForLocaleId(c.id);
        const TFormatSettings b = TFormatSettings::ForLocale(c.name);
        EXPECT_EQ(a.DecimalSeparator, b.DecimalSeparator) << c.id;
        EXPECT_EQ(a.ThousandSeparator, b.ThousandSeparator) << c.id;
        EXPECT_EQ(a.ShortDateFormat, b.ShortDateFormat) << c.id;
        EXPECT_EQ(a.LongMonthNames, b.LongMonthNames) << c.id;
    }
}

// The lookup order is LC_ALL, then LC_NUMERIC, then LANG, then "C". The second case shows that an
// empty LC_ALL counts as unset.
TEST(PlatFormatSettings, EnvironmentLocaleNameOrder)
{
    {
        ScopedEnv env({{"LC_ALL", "fr_CA.UTF-8"}, {"LC_NUMERIC", "en_GB"}, {"LANG", "en_US"}});
        EXPECT_EQ(TFormatSettings::EnvironmentLocaleName(), "fr_CA.UTF-8");
    }
    {
        ScopedEnv env({{"LC_ALL", ""}, {"LC_NUMERIC", "en_GB"}, {"LANG", "en_US"}});
        EXPECT_EQ(TFormatSettings::EnvironmentLocaleName(), "en_GB");
    }
    {
        ScopedEnv env({{"LC_ALL", nullptr}, {"LC_NUMERIC", nullptr}, {"LANG", "fr_FR.UTF-8"}});
        EXPECT_EQ(TFormatSettings::EnvironmentLocaleName(), "fr_FR.UTF-8");
    }
    {
        // With nothing set, the result is "C", which ForLocale maps to the invariant record.
        ScopedEnv env({{"LC_ALL", nullptr}, {"LC_NUMERIC", nullptr}, {"LANG", nullptr}});
        EXPECT_EQ(TFormatSettings::EnvironmentLocaleName(), "C");
    }
}
