#pragma once
// The cooling towers of the study: "HeatPumpWaterTower" (the water loop of heat-pump terminals) and
// "ChillerWaterTower" (the chiller groups), each with its height and type.
#include "XJ.EE.XML.Building.TagImpl.h"

class TXMLWaterTower : public virtual IXMLWaterTower {
public:
    XJ_WATER_TOWER_TAGS(XJ_TAG_IMPL)
    // Height within 0 to 100 (no default recorded), type within the choice list "CoolingTowerType".
    void Repair() override;
    bool IsRequired() override;   // abstract here

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    IXMLVocationPtr Vocation();   // the variant above the study; none when the chain breaks
};

// Required when a zone of the variant has heat-pump terminals (1442) and the study's "HeatPumpsType" is 1630.
class TXMLHeatPumpWaterTower : public TXMLWaterTower {
public:
    bool IsRequired() override;
};

// Required when a chiller group in use has a tower condenser (1621 or 1622).
class TXMLChillerWaterTower : public TXMLWaterTower {
public:
    bool IsRequired() override;
};
