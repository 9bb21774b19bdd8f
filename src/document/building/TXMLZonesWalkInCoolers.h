#pragma once
// The walk-in coolers of a zone: "ZonesWalkInCoolers" and its two temperature classes.
#include "XJ.EE.XML.Building.TagImpl.h"

class TXMLZonesWalkInCoolers : public virtual IXMLZonesWalkInCoolers {
public:
    XJ_ZONES_WALK_IN_COOLERS_TAGS(XJ_TAG_IMPL)
    double GetTotalCoolerArea() override;   // "CoolerArea" of both classes; adds nothing

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

// One class serves both temperatures; an element tells its class by its own tag.
class TXMLWalkInCoolerType : public virtual IXMLWalkInCoolerType {
public:
    int GetLevel() override;   // "LowTempWalkInCooler" 0, "MidTempWalkInCooler" 1, any other tag -1
    std::string GetCaption() override;
    XJ_WALK_IN_COOLER_TYPE_TAGS(XJ_TAG_IMPL)

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
