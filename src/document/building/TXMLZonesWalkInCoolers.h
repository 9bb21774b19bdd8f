#pragma once
// The walk-in coolers of a zone: "ZonesWalkInCoolers" and its two temperature classes.
#include "XJ.EE.XML.Interfaces.h"

class TXMLZonesWalkInCoolers : public virtual IXMLZonesWalkInCoolers {
public:
    IXMLWalkInCoolerTypePtr Get_LowTempWalkInCooler() override;
    IXMLWalkInCoolerTypePtr Get_MidTempWalkInCooler() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

// One class serves both temperatures; an element tells its class by its own tag.
class TXMLWalkInCoolerType : public virtual IXMLWalkInCoolerType {
public:
    int GetLevel() override;   // "LowTempWalkInCooler" 0, "MidTempWalkInCooler" 1, any other tag -1
    std::string GetCaption() override;
};
