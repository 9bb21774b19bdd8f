#pragma once
// The variant's central HVAC systems into the building's system list, in document order.
struct TXJXmlBuildingContext;

void LoadCentralSystemsFromXML(TXJXmlBuildingContext& Ctx);
