/*
 * Defines the text tables declared in XJ.typesunit.h and builds the three shared format settings.
 * Each table is made at compile time by XJ_TEXT_TABLE, which refuses a count of texts that does
 * not fit its declared type. The settings live in file-local records behind the exported constant
 * references, so other code only reads them and only InitTypesUnit rewrites them, rebuilding all
 * three on each call.
 */
#include "XJ.typesunit.h"

#include <string>

#include "Plat.Exceptions.h"
#include "Plat.FormatSettings.h"

TXJLanguage CurrentLanguage = lgFrench;

void XJRaiseTableIndexError(std::size_t value, std::size_t count)
{
    // The message names the value and the table's count: an index of 13 into a table of 13 values
    // reads "Indice de table hors limites : 13 (13 valeurs)".
    throw plat::ERangeError("Indice de table hors limites : " + std::to_string(value) + " (" + std::to_string(count) +
                            " valeurs)");
}

XJ_TEXT_TABLE(TemplateBrackets, "[==", "==]", "{==", "==}");
XJ_TEXT_TABLE(MonthCodes, "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC");
XJ_TEXT_TABLE(LanguageLetters, "F", "E");
XJ_TEXT_TABLE(ProjectTypeCodes, "x", "BE", "NC");
// Thirteen entries for the thirteen TXJMonth values; the last, "TL", goes with mTot.
XJ_TEXT_TABLE(MonthNumbers, "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "TL");
XJ_TEXT_TABLE(CompassPoints, "N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSW", "SW", "WSW", "W", "WNW",
              "NW", "NNW");
XJ_TEXT_TABLE(LanguageNames, "FRANCAIS", "ENGLISH");
XJ_TEXT_TABLE(YesNoTexts, "Non", "No", "Oui", "Yes");
XJ_TEXT_TABLE(ProjectTypeNames, "Indéfini", "Undefined", "Batiment Existant", "Existing Building", "Nouveau bâtiment",
              "New Building");
// French then English for each month, 26 texts for 13 values: entry 2 * mTot + lgEnglish, 25, is
// the English "Total".
XJ_TEXT_TABLE(MonthNames, "Janvier", "January", "Février", "February", "Mars", "March", "Avril", "April", "Mai", "May",
              "Juin", "June", "Juillet", "July", "Août", "August", "Septembre", "September", "Octobre", "October",
              "Novembre", "November", "Décembre", "December", "Total", "Total");
XJ_TEXT_TABLE(MonthShortNames, "JAN", "JAN", "FÉV", "FEB", "MAR", "MAR", "AVR", "APR", "MAI", "MAY", "JUN", "JUN",
              "JUL", "JUL", "AOU", "AUG", "SEP", "SEP", "OCT", "OCT", "NOV", "NOV", "DÉC", "DEC", "TOT", "TOT");
XJ_TEXT_TABLE(DayNames, "Dimanche", "Sunday", "Lundi", "Monday", "Mardi", "Tuesday", "Mercredi", "Wednesday", "Jeudi",
              "Thursday", "Vendredi", "Friday", "Samedi", "Saturday");

namespace {

plat::TFormatSettings gFileFormatSettings;
plat::TFormatSettings gUserPlainFormatSettings;
plat::TFormatSettings gUserFormatSettings;

void UseFileDatesAndTimes(plat::TFormatSettings& fs)
{
    fs.ShortDateFormat = "yyyy-mm-dd";
    fs.LongDateFormat = "yyyy-mm-dd";
    fs.ShortTimeFormat = "hh:mm:ss";
    fs.LongTimeFormat = "hh:mm:ss";
    fs.DateSeparator = "-";
    fs.TimeSeparator = ":";
}

}   // namespace

const plat::TFormatSettings& FileFormatSettings = gFileFormatSettings;
const plat::TFormatSettings& UserPlainFormatSettings = gUserPlainFormatSettings;
const plat::TFormatSettings& UserFormatSettings = gUserFormatSettings;

void InitTypesUnit(const plat::TFormatSettings& userLocale)
{
    CurrentLanguage = lgFrench;

    // English (Canada) for whatever the changes below leave, so files never follow the user's locale.
    plat::TFormatSettings file = plat::TFormatSettings::ForLocaleId(4105);
    file.DecimalSeparator = ".";
    file.ThousandSeparator.clear();
    UseFileDatesAndTimes(file);

    // The user's record keeps its decimal separator but loses grouping, so grid numbers read back
    // without thousand marks.
    plat::TFormatSettings plain = userLocale;
    plain.ThousandSeparator.clear();
    UseFileDatesAndTimes(plain);

    gFileFormatSettings = std::move(file);
    gUserPlainFormatSettings = std::move(plain);
    gUserFormatSettings = userLocale;
}

void InitTypesUnit()
{
    InitTypesUnit(plat::TFormatSettings::ForLocale(plat::TFormatSettings::EnvironmentLocaleName()));
}
