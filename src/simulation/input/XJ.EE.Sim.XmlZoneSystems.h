#pragma once
// A zone's new space attached to the system that conditions it: directly to a central system, to the first
// system a central system supplies with outside air, or to a zone system made for the zone's terminal units
// (named after the space: " PAC", " Aero", " Unit", " VC", " Plinthes"). The zone's terminal heating and
// cooling then set that system's heating items and coils.
//
// The central index of a zone is the position, counted from 1, of the last model system made from the
// document system its "CVC" names (-1 when none was made, 0 without such a system). A zone served
// indirectly ("IsIndirectCVC" 1) by a document system that made no model system raises the system list's
// plat::EListError.
class IXMLZone;
class IXMLZoneContainer;
class TXJCustomBuildingSpace;
class TXJHvacCustomSystem;
struct TXJXmlBuildingContext;

// Answers the central system the space was linked to directly, none otherwise.
TXJHvacCustomSystem* LoadZoneSystemsFromXML(TXJXmlBuildingContext& Ctx, IXMLZoneContainer& Category, IXMLZone& Zone,
                                            TXJCustomBuildingSpace& Space);
// Error 100044 for a space partly below ground linked directly to a packaged single-zone central system (kinds
// 4 and 5). Checked once the space's basement is known, after its envelope.
void CheckBasementOfDirectSystem(TXJXmlBuildingContext& Ctx, TXJCustomBuildingSpace& Space,
                                 const TXJHvacCustomSystem& System);
