#pragma once
// The walk-in coolers of a zone: "ZonesWalkInCoolers" and its two temperature classes.
#include "XJ.EE.XML.Building.TagImpl.h"

class TXMLZonesWalkInCoolers : public virtual IXMLZonesWalkInCoolers {
public:
    XJ_ZONES_WALK_IN_COOLERS_TAGS(XJ_TAG_IMPL)
    double GetTotalCoolerArea() override;   // "CoolerArea" of both classes; adds nothing
    // Classes with an area, when the zone's category has WALK_IN_COOLER and its system is a packaged
    // monozone one that is not make-up air; 0 otherwise (no system, or a "CVC" naming none).
    int CountServedClasses() override;
    // The Index-th (from 0) class, low then medium, whose "CoolerArea" is above 0; none otherwise.
    IXMLWalkInCoolerTypePtr GetUsedClass(int Index) override;
    // An area, served by a packaged monozone system, neither indirect nor make-up air.
    bool CoolersServedBySystem() override;
    // The plant's choices, the heat recovery (default 0 in a new construction, 2501 in an existing building),
    // then the low and the medium class.
    void Repair() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

// One class serves both temperatures; an element tells its class by its own tag.
class TXMLWalkInCoolerType : public virtual IXMLWalkInCoolerType {
public:
    int GetLevel() override;   // "LowTempWalkInCooler" 0, "MidTempWalkInCooler" 1, any other tag -1
    std::string GetCaption() override;
    XJ_WALK_IN_COOLER_TYPE_TAGS(XJ_TAG_IMPL)
    bool ApplyDefaultEfficiency() override;   // "Efficiency" takes the model's value; always true
    // The model's refrigeration recovery efficiency of the class's level, to two decimals (the model's -1
    // when it has none).
    double GetDefaultEfficiency() override;
    // The class's cells; in a reference zone the area within 0 to the zone's area (never below 0), lighting
    // and air flow from the model's cold-room constants as recorded defaults; in the proposed building the
    // companion's area, lighting and air flow (none: they stay).
    void Repair() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
