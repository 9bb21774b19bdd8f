#pragma once
// A cooling tower of the study ("HeatPumpWaterTower", "ChillerWaterTower").
#include "XJ.EE.XML.Interfaces.h"

class TXMLWaterTower : public virtual IXMLWaterTower {
protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
