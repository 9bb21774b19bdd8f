#pragma once
// One zone "DataItem" of a zone category.
#include "XJ.EE.XML.Interfaces.h"

class TXMLZone : public virtual IXMLZone {
public:
    std::string Get_Id() override;
    void Set_Id(const std::string& Value) override;
    IXMLZonesChilledCountersPtr Get_ZonesChilledCounters() override;
    IXMLZonesWalkInCoolersPtr Get_ZonesWalkInCoolers() override;
    IXMLZoneContainerPtr GetZoneCategory() override;   // the parent's parent
    // Five steps up: "Data", "ZoneCategoryDataItem", "ZoneCategoryData", "Zones", "VocationItem".
    IXMLVocationPtr GetVocation() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
