#pragma once
// The variant's zones into building spaces; each new space also gets its pool, refrigeration and zone system.
#include "Plat.Exceptions.h"

struct TXJXmlBuildingContext;

// A zone order that the drawn geometry cannot follow: no zone continues the geometry's sequence of indexes.
class EXJZoneOrderError : public plat::Exception {
public:
    using plat::Exception::Exception;
};

// Zones are taken category by category from position 1; in geometry mode in passes, each converting in
// document order the zones whose "ZonesGeometryIndex" continues the sequence 0, 1, 2 ..., so that the n-th
// space is the geometry's n-th. A pass that places no zone raises EXJZoneOrderError. Under DOE-2.1E a
// plenum zone of the geometry gets no space (warning 100202, once).
void LoadZonesFromXML(TXJXmlBuildingContext& Ctx);
