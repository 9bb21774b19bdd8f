/*
 * Checks the startup and teardown of the vocation constants and the zone option names.
 * InitializeXMLVocationConsts adds seven French captions to the localizer once, however often it
 * runs, and switches FrenchCanadaFormatSettings to the decimal comma and the short date format of
 * locale 3084; FinalizeXMLVocationConsts puts the default settings back. The option names must be
 * distinct flags that a flag string holds one at a time.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Plat.FormatSettings.h"
#include "XJ.EE.XML.Vocation.Consts.h"
#include "XJ.EE.kallib.h"
#include "XJ.Localization.h"

TEST(XMLVocationConsts, StartUpRegistersCaptionsOnceAndReadsFrenchCanada)
{
    // Starts from a finalized localizer, so the count read next is the baseline for the seven
    // added captions.
    FinalizeLocalization();
    const int before = GetLocalizer().Captions(blFR).Count();
    // Before the startup call the French-Canada settings are still the defaults.
    EXPECT_EQ(FrenchCanadaFormatSettings().DecimalSeparator, plat::TFormatSettings().DecimalSeparator);

    InitializeXMLVocationConsts();
    InitializeXMLVocationConsts();   // once, however often it is called
    EXPECT_EQ(GetLocalizer().Captions(blFR).Count(), before + 7);
    const std::vector<std::pair<const TXJCaption*, const char*>> captions = {
        {&STRCreationZone, "Création d'une zone"},
        {&STRIndiquelenomDelaZone, "Indiquez le nom de la zone"},
        {&STRRenommerLaZone, "Renommer la zone"},
        {&STRIndiqueleNouvNomDelaZone, "Entrez le nouveau nom de la zone"},
        {&STRRenommerLeCVCA, "Renommer le système CVCA"},
        {&STRIndiqueleNouvNomDuCVCA, "Entrez le nouveau nom du système"},
        {&STRConfirmezSuppression, "Confirmez la suppression de « %s » s'il vous plaît."},
    };
    for (const auto& [caption, text] : captions) EXPECT_EQ(GetLocalizer().GetRessString(caption), text);

    const plat::TFormatSettings& frCa = FrenchCanadaFormatSettings();
    EXPECT_EQ(frCa.DecimalSeparator, ",");
    EXPECT_EQ(frCa.ShortDateFormat, plat::TFormatSettings::ForLocaleId(3084).ShortDateFormat);

    FinalizeXMLVocationConsts();
    EXPECT_EQ(FrenchCanadaFormatSettings().DecimalSeparator, plat::TFormatSettings().DecimalSeparator);
    FinalizeLocalization();
}

// The names are the flags of a zone category's options: each one reads back alone, whatever its neighbours.
TEST(XMLVocationConsts, ZoneOptionNamesAreDistinctFlagsInTheirOrder)
{
    EXPECT_STREQ(ZoneOptionNames[0], "POOL");
    EXPECT_STREQ(ZoneOptionNames[10], "NO_NIGHT_SET_BACK");
    EXPECT_STREQ(ZoneOptionNames[15], "NB_PLACE");
    EXPECT_STREQ(ZoneOptionNames[17], "NO_LIGHTING_CENTRAL_COMMAND");
    EXPECT_STREQ(ZoneOptionNames[19], "CUSTOM");
    // A set drops duplicates, so equal sizes mean every name is different.
    std::set<std::string> seen(ZoneOptionNames.begin(), ZoneOptionNames.end());
    EXPECT_EQ(seen.size(), std::size_t(ZoneOptionCount));
    for (int on = 0; on < ZoneOptionCount; ++on) {
        std::string flags;
        // Writes every flag with only one true, then reads all back; each must read true only for
        // its own name.
        for (int i = 0; i < ZoneOptionCount; ++i) SetFlagBool(flags, ZoneOptionNames[i], i == on);
        for (int i = 0; i < ZoneOptionCount; ++i) EXPECT_EQ(GetFlagBool(flags, ZoneOptionNames[i]), i == on) << i;
    }
}
