/*
 * Checks the fixed tables and bilingual lookups of the types unit, and the three format-settings
 * records that InitTypesUnit builds from a user locale record. The file record always uses a dot
 * decimal and ISO-style dates and times whatever record is given. The plain user record keeps the
 * user's decimal and list separators and month names but takes the file dates and times, with no
 * thousands separator. The full user record is the given one unchanged. Bilingual tables store two
 * entries per value, at 2 * value + language, and read the current language unless one is passed.
 */
#include "XJ.typesunit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageGuard.h"
#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.FormatSettings.h"

namespace {

// A French user record written out here, so no test depends on the machine's locale. Its date format
// differs from the file one on purpose, to show which settings take the file dates.
plat::TFormatSettings FrenchUserRecord()
{
    plat::TFormatSettings fs;
    fs.DecimalSeparator = ",";
    fs.ThousandSeparator = "\u00A0";
    fs.ListSeparator = ";";
    fs.DateSeparator = "/";
    fs.ShortDateFormat = "dd/MM/yyyy";
    fs.LongDateFormat = "d MMMM yyyy";
    // "h" differs from the file ":", showing that the plain record takes the file time separator.
    fs.TimeSeparator = "h";
    fs.ShortTimeFormat = "hh:nn";
    fs.LongTimeFormat = "hh:nn:ss";
    fs.CurrencyString = "$";
    fs.CurrencyFormat = 3;
    fs.LongMonthNames = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                         "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    return fs;
}

class TypesUnit : public ::testing::Test {
protected:
    // Each fixture test starts from the French record; this also sets the current language back to
    // French.
    void SetUp() override { InitTypesUnit(FrenchUserRecord()); }
};

TEST(TypesUnitTables, EntriesAsWritten)
{
    struct Case {
        const char* where;
        std::string_view got;
        std::string_view want;
    };
    const std::vector<Case> cases = {
        {"TemplateBrackets[0]", TemplateBrackets[0], "[=="},
        {"TemplateBrackets[3]", TemplateBrackets[3], "==}"},
        {"MonthCodes[0]", MonthCodes[0], "JAN"},
        {"MonthCodes[11]", MonthCodes[11], "DEC"},
        {"LanguageLetters[lgEnglish]", LanguageLetters[lgEnglish], "E"},
        {"ProjectTypeCodes[ptUndefined]", ProjectTypeCodes[ptUndefined], "x"},
        {"ProjectTypeCodes[ptNewConstruction]", ProjectTypeCodes[ptNewConstruction], "NC"},
        {"MonthNumbers[mSep]", MonthNumbers[mSep], "09"},
        {"MonthNumbers[mTot]", MonthNumbers[mTot], "TL"},
        {"CompassPoints[0]", CompassPoints[0], "N"},
        {"CompassPoints[5]", CompassPoints[5], "ESE"},
        {"CompassPoints[15]", CompassPoints[15], "NNW"},
        {"LanguageNames[lgFrench]", LanguageNames[lgFrench], "FRANCAIS"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.where;
    EXPECT_EQ(MonthCodes.size(), 12u);   // months only, unlike the TXJMonth tables that end with the total
    // The TXJMonth tables have one entry per enumerator, the total included.
    EXPECT_EQ(MonthNumbers.size(), plat::EnumCount<TXJMonth>);
}

TEST(TypesUnitTables, BilingualTablesReadTheCurrentLanguage)
{
    struct Case {
        const char* where;
        TXJLanguage language;
        // Captureless lambdas convert to this plain function pointer.
        std::string_view (*read)();
        std::string_view want;
    };
    const std::vector<Case> cases = {
        {"MonthNames mFeb", lgEnglish, [] { return MonthNames(mFeb); }, "February"},
        {"MonthNames mFeb", lgFrench, [] { return MonthNames(mFeb); }, "Février"},
        {"MonthShortNames mFeb", lgEnglish, [] { return MonthShortNames(mFeb); }, "FEB"},
        {"MonthShortNames mFeb", lgFrench, [] { return MonthShortNames(mFeb); }, "FÉV"},
        {"MonthNames mAug", lgFrench, [] { return MonthNames(mAug); }, "Août"},
        {"MonthNames mTot", lgEnglish, [] { return MonthNames(mTot); }, "Total"},
        {"MonthShortNames mDec", lgFrench, [] { return MonthShortNames(mDec); }, "DÉC"},
        {"YesNoTexts yes", lgFrench, [] { return YesNoTexts(true); }, "Oui"},
        {"YesNoTexts no", lgEnglish, [] { return YesNoTexts(false); }, "No"},
        {"ProjectTypeNames existing", lgFrench, [] { return ProjectTypeNames(ptExistingBuilding); },
         "Batiment Existant"},
        {"ProjectTypeNames new", lgFrench, [] { return ProjectTypeNames(ptNewConstruction); }, "Nouveau bâtiment"},
        {"ProjectTypeNames new", lgEnglish, [] { return ProjectTypeNames(ptNewConstruction); }, "New Building"},
        {"DayNames 0", lgFrench, [] { return DayNames(0); }, "Dimanche"},
        {"DayNames 6", lgEnglish, [] { return DayNames(6); }, "Saturday"},
    };
    for (const auto& c : cases) {
        // The guard sets the current language that the one-argument lookups read during this case.
        LanguageGuard guard(c.language);
        EXPECT_EQ(c.read(), c.want) << c.where << " in language " << int(c.language);
    }
}

TEST(TypesUnitTables, RawEntriesAndExplicitLanguage)
{
    LanguageGuard guard(lgFrench);
    // Raw indexing ignores the current language: March in English sits at 2 * mMar + lgEnglish
    // while French is current.
    EXPECT_EQ(MonthNames[2 * mMar + lgEnglish], "March");
    EXPECT_EQ(MonthNames(mMar, lgEnglish), "March");
    // Two entries, French and English, for each TXJMonth value.
    EXPECT_EQ(MonthNames.size(), 2 * plat::EnumCount<TXJMonth>);
    EXPECT_EQ(DayNames.Count, 7u);
}

TEST(TypesUnitTables, ValueBeyondABilingualTableRaises)
{
    EXPECT_THROW(MonthNames(13), plat::ERangeError);
    EXPECT_THROW(DayNames(7, lgFrench), plat::ERangeError);
    // Besides values past the end, a language other than the two stored ones raises.
    EXPECT_THROW(DayNames(0, static_cast<TXJLanguage>(2)), plat::ERangeError);
    EXPECT_THROW(YesNoTexts(-1), plat::ERangeError);
}

TEST_F(TypesUnit, InitialisationResetsTheLanguage)
{
    // Set to English first, so the check below shows that initialization itself puts French back.
    CurrentLanguage = lgEnglish;
    InitTypesUnit(FrenchUserRecord());
    EXPECT_EQ(CurrentLanguage, lgFrench);
}

TEST_F(TypesUnit, FileSettingsAreFixedWhateverTheUserLocale)
{
    // Copied after the French initialization and compared with the invariant one: both must give
    // the same fixed file settings.
    const plat::TFormatSettings afterFrench = FileFormatSettings;
    InitTypesUnit(plat::TFormatSettings::Invariant());
    const plat::TFormatSettings& f = FileFormatSettings;
    for (const plat::TFormatSettings* fs : {&afterFrench, &f}) {
        EXPECT_EQ(fs->DecimalSeparator, ".");
        EXPECT_EQ(fs->ThousandSeparator, "");
        EXPECT_EQ(fs->ShortDateFormat, "yyyy-mm-dd");
        EXPECT_EQ(fs->LongDateFormat, "yyyy-mm-dd");
        EXPECT_EQ(fs->ShortTimeFormat, "hh:mm:ss");
        EXPECT_EQ(fs->LongTimeFormat, "hh:mm:ss");
        EXPECT_EQ(fs->DateSeparator, "-");
        EXPECT_EQ(fs->TimeSeparator, ":");
    }
    EXPECT_EQ(plat::FloatToStrF(1234.5, plat::ffNumber, 15, 2, FileFormatSettings), "1234.50");
    // Even a grouping pattern writes no separator, because the file thousands separator is empty.
    EXPECT_EQ(plat::FormatFloat("#,##0.00", 1234.5, FileFormatSettings), "1234.50");
}

TEST_F(TypesUnit, UserSettingsFollowTheUserRecord)
{
    const plat::TFormatSettings user = FrenchUserRecord();
    // The plain record keeps the decimal separator and the rest of the locale, but takes the file dates.
    EXPECT_EQ(UserPlainFormatSettings.DecimalSeparator, ",");
    // The user's non-breaking space is dropped from the plain record.
    EXPECT_EQ(UserPlainFormatSettings.ThousandSeparator, "");
    EXPECT_EQ(UserPlainFormatSettings.ShortDateFormat, "yyyy-mm-dd");
    EXPECT_EQ(UserPlainFormatSettings.LongTimeFormat, "hh:mm:ss");
    EXPECT_EQ(UserPlainFormatSettings.DateSeparator, "-");
    EXPECT_EQ(UserPlainFormatSettings.TimeSeparator, ":");
    EXPECT_EQ(UserPlainFormatSettings.ListSeparator, ";");
    EXPECT_EQ(UserPlainFormatSettings.LongMonthNames, user.LongMonthNames);
    // The full record is the user's, unchanged.
    EXPECT_EQ(UserFormatSettings.ThousandSeparator, user.ThousandSeparator);
    EXPECT_EQ(UserFormatSettings.ShortDateFormat, user.ShortDateFormat);
    EXPECT_EQ(UserFormatSettings.TimeSeparator, user.TimeSeparator);
}

TEST_F(TypesUnit, WritingNumbersAndDatesWithTheThreeSettings)
{
    struct Case {
        const char* what;
        std::string got;
        std::string want;
    };
    const plat::TDateTime april30 = plat::EncodeDate(2013, 4, 30);
    // 13:05:09 exposes the time separator: ":" for the plain and file records.
    const plat::TDateTime afternoon = plat::EncodeTime(13, 5, 9, 0);
    const std::vector<Case> cases = {
        {"plain number", plat::FloatToStrF(1234.5, plat::ffNumber, 15, 2, UserPlainFormatSettings), "1234,50"},
        {"user number", plat::FloatToStrF(1234.5, plat::ffNumber, 15, 2, UserFormatSettings), "1\u00A0234,50"},
        {"plain date", plat::DateToStr(april30, UserPlainFormatSettings), "2013-04-30"},
        {"plain time", plat::TimeToStr(afternoon, UserPlainFormatSettings), "13:05:09"},
        {"file date", plat::DateToStr(april30, FileFormatSettings), "2013-04-30"},
        {"file time", plat::TimeToStr(afternoon, FileFormatSettings), "13:05:09"},
        {"user date", plat::DateToStr(april30, UserFormatSettings), "30/04/2013"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(TypesUnitStart, FrenchCanadaRecordOfThePlatform)
{
    // The platform's fr_CA record: the plain and full user records differ only by the grouping
    // space.
    InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
    EXPECT_EQ(plat::FloatToStrF(1234.5, plat::ffNumber, 15, 2, FileFormatSettings), "1234.50");
    EXPECT_EQ(plat::FloatToStrF(1234.5, plat::ffNumber, 15, 2, UserPlainFormatSettings), "1234,50");
    EXPECT_EQ(plat::FloatToStrF(1234.5, plat::ffNumber, 15, 2, UserFormatSettings), "1\u00A0234,50");
    // The French record is restored so later tests do not see the platform record.
    InitTypesUnit(FrenchUserRecord());
}

TEST(TypesUnitStart, EnvironmentLocaleStillGivesFixedFileSettings)
{
    // With no argument the environment's locale is used, so only values that do not depend on it
    // are checked.
    InitTypesUnit();
    EXPECT_EQ(FileFormatSettings.DecimalSeparator, ".");
    EXPECT_EQ(FileFormatSettings.ThousandSeparator, "");
    EXPECT_EQ(UserPlainFormatSettings.ShortDateFormat, "yyyy-mm-dd");
    InitTypesUnit(FrenchUserRecord());
}

}   // namespace
