#pragma once
// Enumerations and the exception of the family's project services, light enough for every document class and
// bound control to include.
#include <cstdint>

#include "Plat.Exceptions.h"
#include "Plat.Set.h"

// Raised for a failure the user can act on: the application's handler shows its message and the work goes on.
class eKALException : public plat::Exception {
public:
    using plat::Exception::Exception;
};

enum TXJUnitMode : std::uint8_t { umIP, umSi };
PLAT_ENUM_HIGH(TXJUnitMode, umSi)

enum TXJFileType : std::uint8_t { ftUndefined, ftValidated, ftProject };
PLAT_ENUM_HIGH(TXJFileType, ftProject)

enum TXJApplicationEvent : std::uint8_t { aeProjectChanged, aeSimDataChanged, aeMeasureDataChanged };
PLAT_ENUM_HIGH(TXJApplicationEvent, aeMeasureDataChanged)
using TXJApplicationEvents = plat::TSet<TXJApplicationEvent>;

// Which member of the family initialised the project services.
enum TXJFlavour : std::uint8_t { flUnknown, flKAL, flTORVA };
PLAT_ENUM_HIGH(TXJFlavour, flTORVA)

// The mouse cursors of the project services' cursor stack (curDOE: busy, the application still answers).
enum TXJCursor : std::uint8_t { curNormal, curWait, curDOE };
PLAT_ENUM_HIGH(TXJCursor, curDOE)

// What the last upgrade of a project document changed.
enum TXJUpdateFlag : std::uint8_t { ufPropFoncier, ufVocationChange, ufHVACSharing, ufError, ufCF_CR_Option };
PLAT_ENUM_HIGH(TXJUpdateFlag, ufCF_CR_Option)
using TXJUpdateFlags = plat::TSet<TXJUpdateFlag>;

struct TXJKALAppSwitches {
    bool ShowCalculationTimes = false;
};
