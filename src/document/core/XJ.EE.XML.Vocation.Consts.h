#pragma once
// Shared constants of the family's project document: the captions of the zone and HVAC-system dialogs,
// the zone option names stored as flags in a zone category's "Options" text, and the French (Canada)
// format record of the programme records.
#include <array>

namespace plat {
struct TFormatSettings;
}   // namespace plat
struct TXJCaption;   // XJ.Localization.h

extern const TXJCaption STRCreationZone;
extern const TXJCaption STRIndiquelenomDelaZone;
extern const TXJCaption STRRenommerLaZone;
extern const TXJCaption STRIndiqueleNouvNomDelaZone;
extern const TXJCaption STRRenommerLeCVCA;
extern const TXJCaption STRIndiqueleNouvNomDuCVCA;
extern const TXJCaption STRConfirmezSuppression;   // a format: "%s" is the name of what goes

// The flag names of a zone category's "Options" ("POOL=1|NOCOOKING=0"); the order is fixed.
inline constexpr int ZoneOptionCount = 20;
extern const std::array<const char*, ZoneOptionCount> ZoneOptionNames;

// The locale record of French (Canada), locale 3084. Read at start-up; the default record before and after.
const plat::TFormatSettings& FrenchCanadaFormatSettings();

// Start-up: the unit's version line, the French (Canada) record and the seven captions, once however often
// it is called until the shut-down, which clears the record.
void InitializeXMLVocationConsts();
void FinalizeXMLVocationConsts();
