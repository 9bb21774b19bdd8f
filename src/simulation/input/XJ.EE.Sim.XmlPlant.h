#pragma once
// Plant, water loops, heat rejection and boilers of a building variant into the model building.
class IXMLChaudiere;
class IXMLVocation;
class TXJBoiler;
struct TXJXmlBuildingContext;

// The boilers by their fixed positions in the boiler list (1: the heat-pump loop's, 2 and 3: the plant's), the
// loops, the chillers from position 1 (at most as many as the plant has), the towers and ground exchangers.
// A position the list does not hold leaves its model boiler as created.
void LoadPlantFromXML(TXJXmlBuildingContext& Ctx);

// One boiler group of the document into one model boiler. Always true.
bool LoadBoilerFromXML(TXJBoiler& Boiler, IXMLChaudiere& Item, IXMLVocation& Vocation);
