#include "TXMLZone.h"

#include "TXMLEC_Building.h"
#include "TXMLEC_CVC.h"
#include "TXMLPlantContainer.h"
#include "TXMLZonesChilledCounters.h"
#include "TXMLZonesWalkInCoolers.h"
#include "XJ.EE.Sim.IDConverters.h"

using plat::IntfCast;
using plat::Supports;

void TXMLZone::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_ZONE_TAGS(XJ_TAG_REG) }

std::string TXMLZone::Get_Id() { return ElementId(*this); }
void TXMLZone::Set_Id(const std::string& Value) { SetChildValue("Id", Value); }

IXMLEC_NewAirPerOccupantPtr TXMLZone::Get_ZonesNewAirPerOccupant() {
    const bool had = HasChild("ZonesNewAirPerOccupant");
    auto cell = ChildAs<IXMLEC_NewAirPerOccupant>("ZonesNewAirPerOccupant");
    if (!had) cell->Set_ValueDouble(CellNumberOf(*this, "ZonesNewAir", 0));
    return cell;
}

IXMLElementCoquillePtr TXMLZone::Get_ZonesSchedulesGroup() {
    const bool had = HasChild("ZonesSchedulesGroup");
    auto cell = ChildAs<IXMLElementCoquille>("ZonesSchedulesGroup");
    if (!had) {
        auto idx = FindChildNode("ZonesScheduleIdx");
        const std::string code = idx ? IntfCast<IXMLElementCoquille>(idx)->ValueAsString("") : std::string();
        cell->Set_ValueDouble(GetScheduleGroupFromDovCode(code));
    }
    return cell;
}

IXMLElementCoquillePtr TXMLZone::Get_ZonesNbPlace() {
    const bool had = HasChild("ZonesNbPlace");
    auto cell = ChildAs<IXMLElementCoquille>("ZonesNbPlace");
    if (!had) cell->Set_ValueDouble(0);
    return cell;
}

int TXMLZone::GetCounterCount() {
    auto counters = std::dynamic_pointer_cast<IXMLZonesChilledCounters>(FindChildNode("ZonesChilledCounters"));
    return counters ? counters->GetCounterCount() : 0;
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
