#pragma once
// One zone "DataItem" of a zone category: its children from the zone's tag table, each value cell bound to
// the class the table gives it, and the readers that fill a child they have just added.
#include "XJ.EE.XML.Building.TagImpl.h"

class TXMLZone : public virtual IXMLZone {
public:
    std::string Get_Id() override;   // empty without "Id", which the read does not add
    void Set_Id(const std::string& Value) override;
    IXMLZoneContainerPtr GetZoneCategory() override;   // the parent's parent
    // Five steps up: "Data", "ZoneCategoryDataItem", "ZoneCategoryData", "Zones", "VocationItem".
    IXMLVocationPtr GetVocation() override;

    // Fill-on-create readers: when the zone had no such child, the new cell receives
    //   "ZonesNewAirPerOccupant": the number of "ZonesNewAir" (0 without it);
    //   "ZonesSchedulesGroup": the schedule group of the code in "ZonesScheduleIdx"; an unknown code raises
    //     the converter's French error and leaves the new cell without a number;
    //   "ZonesNbPlace": 0.
    XJ_ZONE_TAGS(XJ_TAG_IMPL)

    // The counters of the zone's three classes, each list from position 1; adds nothing to the zone.
    int GetCounterCount();

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
