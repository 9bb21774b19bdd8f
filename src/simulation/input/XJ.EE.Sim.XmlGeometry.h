#pragma once
// The drawn geometry of a building variant into the model building (geometry mode only).
struct TXJXmlBuildingContext;

void LoadGeometryFromXML(TXJXmlBuildingContext& Ctx);
