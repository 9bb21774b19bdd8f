#include "TXMLZonesWalkInCoolers.h"

#include "TXMLElementCoquille.h"

void TXMLZonesWalkInCoolers::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    XJ_ZONES_WALK_IN_COOLERS_TAGS(XJ_TAG_REG)
}

double TXMLZonesWalkInCoolers::GetTotalCoolerArea() {
    double total = 0;
    for (const char* tag : {"LowTempWalkInCooler", "MidTempWalkInCooler"})
        if (auto cls = FindChildNode(tag)) total += CellNumberOf(*cls, "CoolerArea", 0);
    return total;
}

void TXMLWalkInCoolerType::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    XJ_WALK_IN_COOLER_TYPE_TAGS(XJ_TAG_REG)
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
