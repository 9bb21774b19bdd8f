#pragma once
// A zone's pool, walk-in coolers and refrigerated counters into the equipment of its new space, when the
// zone's system can carry them; otherwise a warning says the equipment is left out.
class IXMLZone;
class IXMLZoneContainer;
class TXJCustomBuildingSpace;
struct TXJXmlBuildingContext;

void LoadZoneRefrigerationFromXML(TXJXmlBuildingContext& Ctx, IXMLZoneContainer& Category, IXMLZone& Zone,
                                  TXJCustomBuildingSpace& Space);
