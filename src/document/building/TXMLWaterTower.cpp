#include "TXMLWaterTower.h"

#include "TXMLElementCoquille.h"

void TXMLWaterTower::AfterConstruction() {
    RegisterChildNode("CoolingTowerType", plat::XmlClass<TXMLElementCoquille>());
    RegisterChildNode("CoolingTowerHeight", plat::XmlClass<TXMLElementCoquille>());
}
