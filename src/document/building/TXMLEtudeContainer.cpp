#include "TXMLEtudeContainer.h"

#include "TXMLWaterTower.h"

void TXMLEtudeContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    r.Add("HeatPumpWaterTower", plat::XmlClass<TXMLWaterTower>());
    r.Add("ChillerWaterTower", plat::XmlClass<TXMLWaterTower>());
}
