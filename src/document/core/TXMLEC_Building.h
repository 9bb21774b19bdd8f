#pragma once
// Typed value cells of the building and its envelope: orientation, weather, windows, ground contact and the
// zone's occupancy and fresh air. Each behaves as the plain cell until its rules come with its element's
// operations.
#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.Interfaces.h"

class TXMLEC_BldgAzimuth : public TXMLElementCoquille, public virtual IXMLEC_BldgAzimuth {};
class TXMLEC_BldgOrientation : public TXMLElementCoquille, public virtual IXMLEC_BldgOrientation {};
class TXMLEC_WeatherData : public TXMLElementCoquille {};
class TXMLEC_WindowType : public TXMLElementCoquille {};
class TXMLEC_ZonesWindowType : public TXMLElementCoquille {};
class TXMLEC_BasementWallIsolation : public TXMLElementCoquille {};
class TXMLEC_SlabOnGradeIsolation : public TXMLElementCoquille {};
class TXMLEC_ZonesBasementWallIsolation : public TXMLElementCoquille {};
class TXMLEC_ZonesSlabOnGradeIsolation : public TXMLElementCoquille {};
class TXMLEC_OccupationDensity : public TXMLElementCoquille, public virtual IXMLEC_OccupationDensity {};
class TXMLEC_NewAirPerOccupant : public TXMLElementCoquille, public virtual IXMLEC_NewAirPerOccupant {};
class TXMLEC_NewAirPerSurface : public TXMLElementCoquille, public virtual IXMLEC_NewAirPerSurface {};
