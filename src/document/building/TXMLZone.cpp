#include "TXMLZone.h"

#include "TXMLPlantContainer.h"
#include "TXMLZonesChilledCounters.h"
#include "TXMLZonesWalkInCoolers.h"
#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::Supports;
using plat::XmlClass;

void TXMLZone::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    r.Add("ZonesChilledCounters", XmlClass<TXMLZonesChilledCounters>());
    r.Add("ZonesWalkInCoolers", XmlClass<TXMLZonesWalkInCoolers>());
}

std::string TXMLZone::Get_Id() { return ElementId(*this); }
void TXMLZone::Set_Id(const std::string& Value) { SetChildValue("Id", Value); }

IXMLZonesChilledCountersPtr TXMLZone::Get_ZonesChilledCounters() {
    return ChildAs<IXMLZonesChilledCounters>("ZonesChilledCounters");
}

IXMLZonesWalkInCoolersPtr TXMLZone::Get_ZonesWalkInCoolers() {
    return ChildAs<IXMLZonesWalkInCoolers>("ZonesWalkInCoolers");
}

IXMLZoneContainerPtr TXMLZone::GetZoneCategory() {
    auto list = ParentNode();
    auto category = list ? list->ParentNode() : nullptr;
    return std::dynamic_pointer_cast<IXMLZoneContainer>(category);
}

IXMLVocationPtr TXMLZone::GetVocation() {
    auto list = ParentNode();
    if (!Supports<IXMLDataContainer>(list)) return nullptr;
    auto category = list->ParentNode();
    if (!Supports<IXMLZoneContainer>(category)) return nullptr;
    auto categories = category->ParentNode();
    if (!Supports<IXMLZoneCategoryDataContainer>(categories)) return nullptr;
    auto zones = categories->ParentNode();
    if (!Supports<IXMLZoneCategoryContainer>(zones)) return nullptr;
    return std::dynamic_pointer_cast<IXMLVocation>(zones->ParentNode());
}
