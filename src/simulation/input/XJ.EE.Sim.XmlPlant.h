#pragma once
// Plant, water loops, heat rejection and boilers of a building variant into the model building.
struct TXJXmlBuildingContext;

void LoadPlantFromXML(TXJXmlBuildingContext& Ctx);
