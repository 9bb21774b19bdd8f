#include "TXMLRefroidisseurContainer.h"

#include "TXMLEC_Plant.h"

namespace {

int Number(const plat::TXMLNode& Group) { return CellIntOf(Group, "ChillersNumber", 0); }
int Condenser(const plat::TXMLNode& Group) { return CellIntOf(Group, "ChillersCondenserType", 0); }

} // namespace

void TXMLRefroidisseur::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_REFROIDISSEUR_TAGS(XJ_TAG_REG) }

bool TXMLRefroidisseur::IsInUse() { return Number(*this) > 0; }

IXMLRefroidisseurPtr TXMLRefroidisseurDataContainer::FindGroupById(const std::string& Id) { return FindItemById(Id); }
IXMLRefroidisseurPtr TXMLRefroidisseurDataContainer::FindGroupByName(const std::string& Name) {
    return FindItemByName(Name);
}

bool TXMLRefroidisseurDataContainer::HasNonAirCooledChiller() {
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        if (Condenser(*g) != 1620 && Number(*g) > 0) return true;
    }
    return false;
}

int TXMLRefroidisseurDataContainer::CountUsedGroups() {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Number(*Get_Item(i)) > 0) ++n;
    return n;
}

double TXMLRefroidisseurDataContainer::GetTotalCapacity() {
    double total = 0;
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        total += Number(*g) * CellNumberOf(*g, "ChillerCapacity", 0);
    }
    return total;
}

int TXMLRefroidisseurDataContainer::CountGroupsWithCondenser(int CondenserType, const IXMLRefroidisseurPtr& Except) {
    auto counts = [CondenserType](const plat::TXMLNode& g) { return Condenser(g) == CondenserType && Number(g) > 0; };
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (counts(*Get_Item(i))) ++n;
    if (Except && counts(*Except)) --n;
    return n;
}

bool TXMLRefroidisseurDataContainer::HasTowerCondenserChiller() {
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        const int condenser = Condenser(*g);
        if (Number(*g) > 0 && (condenser == 1621 || condenser == 1622)) return true;
    }
    return false;
}
