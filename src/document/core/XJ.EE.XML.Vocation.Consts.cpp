/*
 * Defines the dialog captions and zone option names declared in the header, and keeps the French
 * (Canada) format record behind an accessor. InitializeXMLVocationConsts logs the unit, loads the
 * record and registers each caption with the localizer under its own name.
 * FinalizeXMLVocationConsts puts a default record back. One flag guards the two.
 */
#include "XJ.EE.XML.Vocation.Consts.h"

#include "Brel.Debug.h"
#include "Plat.FormatSettings.h"
#include "XJ.Localization.h"

const TXJCaption STRCreationZone{"Création d'une zone"};
const TXJCaption STRIndiquelenomDelaZone{"Indiquez le nom de la zone"};
const TXJCaption STRRenommerLaZone{"Renommer la zone"};
const TXJCaption STRIndiqueleNouvNomDelaZone{"Entrez le nouveau nom de la zone"};
const TXJCaption STRRenommerLeCVCA{"Renommer le système CVCA"};
const TXJCaption STRIndiqueleNouvNomDuCVCA{"Entrez le nouveau nom du système"};
const TXJCaption STRConfirmezSuppression{"Confirmez la suppression de « %s » s'il vous plaît."};

// The order is the order of the zone option flags. More names than ZoneOptionCount fail to
// compile, and fewer would leave null entries at the end.
const std::array<const char*, ZoneOptionCount> ZoneOptionNames = {
    "POOL",
    "CORRIDOR",
    "CHAMBRE",
    "NOCOOKING",
    "COOKING",
    "NOEXHAUST",
    "CHILLED_COUNTER",
    "WALK_IN_COOLER",
    "NO_HVAC_SHARING",
    "NO_LIGHTING_REG",
    "NO_NIGHT_SET_BACK",
    "NO_CO2",
    "NO_CENTRAL_COMMAND",
    "NO_PEBC",
    "SCHEDULE_GRP",
    "NB_PLACE",
    "EXPLOITATION",
    "NO_LIGHTING_CENTRAL_COMMAND",
    "PLENUM",
    "CUSTOM",
};

namespace {

plat::TFormatSettings& FrCaRecord()
{
    // A function-local static is built on first use, so the record exists whichever unit's
    // start-up code reaches it first.
    static plat::TFormatSettings record;
    return record;
}

bool Initialized = false;

constexpr unsigned LocaleFrenchCanada = 3084;

}   // namespace

const plat::TFormatSettings& FrenchCanadaFormatSettings() { return FrCaRecord(); }

void InitializeXMLVocationConsts()
{
    // A finalize clears the flag again, so a later call reloads the record and registers the
    // captions anew.
    if (Initialized) return;
    Initialized = true;
    GetDebugInfo().LogUnitUsed(UnitVersionLine("XJ.EE.XML.Vocation.Consts.cpp"));
    FrCaRecord() = plat::TFormatSettings::ForLocaleId(LocaleFrenchCanada);
    TVeltaLocalizer& loc = GetLocalizer();
    loc.AddRessString("STRCreationZone", &STRCreationZone);
    loc.AddRessString("STRIndiquelenomDelaZone", &STRIndiquelenomDelaZone);
    loc.AddRessString("STRRenommerLaZone", &STRRenommerLaZone);
    loc.AddRessString("STRIndiqueleNouvNomDelaZone", &STRIndiqueleNouvNomDelaZone);
    loc.AddRessString("STRRenommerLeCVCA", &STRRenommerLeCVCA);
    loc.AddRessString("STRIndiqueleNouvNomDuCVCA", &STRIndiqueleNouvNomDuCVCA);
    loc.AddRessString("STRConfirmezSuppression", &STRConfirmezSuppression);
}

void FinalizeXMLVocationConsts()
{
    if (!Initialized) return;
    Initialized = false;
    FrCaRecord() = plat::TFormatSettings();
}
