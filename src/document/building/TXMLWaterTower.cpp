#include "TXMLWaterTower.h"

#include "TXMLElementCoquille.h"

void TXMLWaterTower::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    r.Add("CoolingTowerType", plat::XmlClass<TXMLElementCoquille>());
    r.Add("CoolingTowerHeight", plat::XmlClass<TXMLElementCoquille>());
}
