#include "TXMLEtudeContainer.h"

#include "TXMLWaterTower.h"

void TXMLEtudeContainer::AfterConstruction() {
    RegisterChildNode("HeatPumpWaterTower", plat::XmlClass<TXMLWaterTower>());
    RegisterChildNode("ChillerWaterTower", plat::XmlClass<TXMLWaterTower>());
}
