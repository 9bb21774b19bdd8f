#include "TXMLChaudiereContainer.h"

#include "TXMLEC_Plant.h"

void TXMLChaudiere::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_CHAUDIERE_TAGS(XJ_TAG_REG) }

bool TXMLChaudiere::IsElectric() { return CellIntOf(*this, "BoilersEnergySource", 0) == 1530; }
bool TXMLChaudiere::IsInUse() { return CellIntOf(*this, "BoilersNumber", 0) > 0; }

IXMLChaudierePtr TXMLChaudiereDataContainer::FindGroupById(const std::string& Id) { return FindItemById(Id); }
IXMLChaudierePtr TXMLChaudiereDataContainer::FindGroupByName(const std::string& Name) { return FindItemByName(Name); }

bool TXMLChaudiereDataContainer::IsAllElectric() {
    for (int i = 1; i < Count(); ++i)
        if (!Get_Item(i)->IsElectric()) return false;
    return true;
}

bool TXMLChaudiereDataContainer::HasReadOnlyGroup() { return GetReadOnlyGroup() != nullptr; }

IXMLChaudierePtr TXMLChaudiereDataContainer::GetReadOnlyGroup() {
    for (int i = 1; i < Count(); ++i)
        if (auto group = Get_Item(i); group->IsReadOnly()) return group;
    return nullptr;
}

bool TXMLChaudiereDataContainer::HasGroundSourceHeatPump() {
    for (int i = 1; i < Count(); ++i)
        if (CellNumberOf(*Get_Item(i), "BoilersType", 0) == 3803) return true;
    return false;
}

namespace {

double Capacity(IXMLChaudiere& Group) {
    return CellIntOf(Group, "BoilersNumber", 0) * CellNumberOf(Group, "BoilersCapacity", 0);
}
int TypeId(IXMLChaudiere& Group) { return CellIntOf(Group, "BoilersType", 0) & 0xFFFF; }

} // namespace

double TXMLChaudiereDataContainer::GetFuelBoilerCapacity() {
    double total = 0;
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        const int type = TypeId(*g);
        if (!g->IsReadOnly() && (type == 3801 || type == 3802) && !g->IsElectric()) total += Capacity(*g);
    }
    return total;
}

double TXMLChaudiereDataContainer::GetElectricBoilerCapacity() {
    double total = 0;
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        if (!g->IsReadOnly() && TypeId(*g) == 3801 && g->IsElectric()) total += Capacity(*g);
    }
    return total;
}

int TXMLChaudiereDataContainer::CountUsedGroups() {
    int n = 0;
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        if (!g->IsReadOnly() && g->IsInUse()) ++n;
    }
    return n;
}
