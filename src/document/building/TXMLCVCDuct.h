#pragma once
// "CVCCentralDuct1" and "CVCCentralDuct2" of an HVAC system: the supply-air temperatures of the duct at a
// high and a low outdoor temperature. One class serves both; an element tells its duct by its own tag.
#include "XJ.EE.XML.Building.TagImpl.h"

class TXMLCVCDuct : public virtual IXMLCVCDuct {
public:
    XJ_CVC_DUCT_TAGS(XJ_TAG_IMPL)
    // Each cell within its bounds, its default recorded (first duct's defaults, or the second's).
    void Repair() override;
    // The duct's defaults written over the values, then the "PropChanged" marks cleared.
    void ApplyDefaultTemperatures() override;
    bool IsFirstDuct() const;   // the tag is "CVCCentralDuct1", ignoring case

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
