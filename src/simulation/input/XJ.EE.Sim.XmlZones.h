#pragma once
// The variant's zones into building spaces; each new space also gets its pool, refrigeration and zone system.
struct TXJXmlBuildingContext;

void LoadZonesFromXML(TXJXmlBuildingContext& Ctx);
