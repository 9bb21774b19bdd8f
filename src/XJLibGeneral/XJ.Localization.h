#pragma once
// Named captions: constant French texts registered at start-up, looked up by identity in the current
// language, with use counters, an XML caption file for translation, unit labels and long dates.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Brel.Localisation.h"
#include "Plat.DateTime.h"
#include "Plat.Set.h"
#include "Plat.StringList.h"
#include "TXJCaption.h"

enum TXJMeasuringUnitsMode : std::uint8_t { xmumMetric, xmumImperial };
PLAT_ENUM_HIGH(TXJMeasuringUnitsMode, xmumImperial)

enum TXJMeasuringUnitsType : std::uint8_t {
    xmutChaleurparOccupant,
    xmutConductiviteThermique,
    xmutConductiviteThermiquePerimetrique,
    xmutConsommation,
    xmutConsommationSpecifique,
    xmutCoutauVolume,
    xmutCoutauVolumeGazNaturel,
    xmutCoutauVolumeMazout,
    xmutCoutauVolumePropane,
    xmutDebitdAir,
    xmutDebitdInfiltration,
    xmutDebitparOccupant,
    xmutDebitSpecifique,
    xmutDensitedeChargeElectrique,
    xmutDensitedeChargeThermique,
    xmutDensitedOccupation,
    xmutDistance,
    xmutPression,
    xmutPuissanceElectrique,
    xmutPuissanceElectriqueLineaire,
    xmutPuissanceThermique,
    xmutRendement,
    xmutRendementEnergetique,
    xmutResitanceThermique,
    xmutSuperficie,
    xmutTemperature,
    xmutVolume,
    xmutVolumeGazNaturel,
    xmutVolumeMazout,
    xmutVolumePropane
};
PLAT_ENUM_HIGH(TXJMeasuringUnitsType, xmutVolumePropane)

// The name of a quantity without its "xmut" prefix ("Superficie").
const char* MeasuringUnitsTypeName(TXJMeasuringUnitsType mut);

// Told after the language or the units mode changed; implementers read their captions again.
// The localizer does not own its listeners: they unregister before they are destroyed.
class IXJLocalizerListener {
public:
    virtual ~IXJLocalizerListener() = default;
    virtual void LocalizationChanged() = 0;
};

// What the localizer reads of the application object attached to it (the application object implements it).
class IXJLanguageSource {
public:
    virtual ~IXJLanguageSource() = default;
    virtual TBrelLangue LanguageID() const = 0;
};

class TVeltaLocalizer {
public:
    TVeltaLocalizer();
    ~TVeltaLocalizer();
    TVeltaLocalizer(const TVeltaLocalizer&) = delete;
    TVeltaLocalizer& operator=(const TVeltaLocalizer&) = delete;

    // Appends name=built-in text with its handle to both tables; a duplicate name only goes to the debug output.
    void AddRessString(const std::string& RessName, PXJCaption RessAddr);

    // A handle never registered raises the string list's index error.
    std::string GetRessString(PXJCaption ID);
    std::string GetRessString(PXJCaption ID, TBrelLangue Lng);
    std::string GetRessStringWithEllipsis(PXJCaption ID);
    std::string GetRessStringWithEllipsis(PXJCaption ID, TBrelLangue Lng);
    // "caption [unit]", or the unit on a second line when AddLF.
    std::string GetRessWithUnit(PXJCaption RessId, PXJCaption UnitId, bool AddLF = false);
    std::string GetRessStringProper(PXJCaption ID, bool SecondAndOnUpperOK = false);

    TBrelLangue GetCurrentLangueID() const;

    // An unregistered name or handle is ignored.
    void SetRessString(TBrelLangue Lng, const std::string& RessName, const std::string& Value);
    void SetRessString(TBrelLangue Lng, PXJCaption RessAddr, const std::string& Value);

    std::string GetMeasuringUnitString(TXJMeasuringUnitsType mut);
    std::string GetMeasuringUnitString(TXJMeasuringUnitsType mut, TXJMeasuringUnitsMode UnitMode);
    std::string GetMeasuringUnitString(TXJMeasuringUnitsType mut, TXJMeasuringUnitsMode UnitMode, TBrelLangue Lng);

    std::string GetLongDate(plat::TDateTime dt);
    std::string GetShortMonthName(int Month);
    // Not implemented: both raise.
    std::string GetLongMonthNames(int Month);
    std::string GetLongMonthNames(int Month, TBrelLangue Lng);

    void RegisterLocalizerListener(IXJLocalizerListener* Listener);
    void UnRegisterLocalizerListener(IXJLocalizerListener* Listener);
    void NotifyListener();

    TXJMeasuringUnitsMode UnitsMode() const { return FUnitsMode; }
    void SetUnitsMode(TXJMeasuringUnitsMode Value);   // notifies only on a change

    // Non-owning; its language wins over the localizer's own when set.
    IXJLanguageSource* Application() const { return FApp; }
    void SetApplication(IXJLanguageSource* Value) { FApp = Value; }

    // The caption file: "BrelLocalization"/"CaptionsRes"/"String" with "Nom", "Fr", "En", "UsedCounter".
    void SaveToXMLFile(const std::string& sFilename);
    void LoadFromXMLFile(const std::string& sFilename);
    void LoadFromXMLStream(std::string_view ms);

    // Appends every line (name=text) of the French table.
    void SaveToStringList(plat::TStringList& sl) const;

    // The number of lookups after the first; -1 when the caption was never looked up.
    int GetUsedCounter(const std::string& RessName) const;
    // The caption table of one language (name=text lines, the handle in each line's object slot).
    const plat::TStringList& Captions(TBrelLangue Lng) const { return FslRessString[Lng]; }

private:
    struct TNoCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    int IndexOfHandle(TBrelLangue Lng, PXJCaption ID) const;
    PXJCaption HandleOfName(const std::string& RessName) const;

    TBrelLangue FLangue = blFR;
    IXJLanguageSource* FApp = nullptr;
    TXJMeasuringUnitsMode FUnitsMode = xmumImperial;
    std::vector<IXJLocalizerListener*> FLstEvent;
    std::map<std::string, int, TNoCaseLess> FslRessNamesUsedCounter;
    plat::TStringList FslRessString[2];
    std::set<std::string, TNoCaseLess> FRegisteredNames;   // finds duplicate registrations at once
};

// The holder of the process-wide localizer; it creates the localizer and frees it with itself.
class TIXJLoc {
public:
    TIXJLoc() : Loc(std::make_unique<TVeltaLocalizer>()) {}
    std::unique_ptr<TVeltaLocalizer> Loc;
};

// The process-wide localizer, created on first use. Callers never free it.
TVeltaLocalizer& GetLocalizer();
// The localizer when one exists, without making one: null before the first GetLocalizer and after shut-down.
TVeltaLocalizer* ExistingLocalizer();
// Start-up of the unit: its version line in the debug log (the localizer itself comes on first use).
void InitializeLocalization();
// Shut-down: frees the localizer (tables, counters, listener list); the next GetLocalizer starts afresh.
void FinalizeLocalization();
