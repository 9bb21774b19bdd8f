#include "TXMLZonesWalkInCoolers.h"

using plat::XmlClass;

void TXMLZonesWalkInCoolers::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    r.Add("LowTempWalkInCooler", XmlClass<TXMLWalkInCoolerType>());
    r.Add("MidTempWalkInCooler", XmlClass<TXMLWalkInCoolerType>());
}

IXMLWalkInCoolerTypePtr TXMLZonesWalkInCoolers::Get_LowTempWalkInCooler() {
    return ChildAs<IXMLWalkInCoolerType>("LowTempWalkInCooler");
}
IXMLWalkInCoolerTypePtr TXMLZonesWalkInCoolers::Get_MidTempWalkInCooler() {
    return ChildAs<IXMLWalkInCoolerType>("MidTempWalkInCooler");
}

int TXMLWalkInCoolerType::GetLevel() {
    const std::string tag = LocalName();
    if (tag == "LowTempWalkInCooler") return 0;
    if (tag == "MidTempWalkInCooler") return 1;
    return -1;
}

std::string TXMLWalkInCoolerType::GetCaption() {
    switch (GetLevel()) {
    case 0: return "Chambre froide basse température";
    case 1: return "Chambre froide moyenne température";
    default: return "";
    }
}
