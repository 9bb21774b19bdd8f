#pragma once
// The walk-in coolers of a zone: "ZonesWalkInCoolers" and its two temperature classes.
#include "TXMLZoneRefrigeration.h"

// A class's size is its "CoolerArea"; the zone's category option is WALK_IN_COOLER.
class TXMLZonesWalkInCoolers : public TXMLZoneRefrigeration<IXMLZonesWalkInCoolers, IXMLWalkInCoolerType> {
public:
    XJ_ZONES_WALK_IN_COOLERS_TAGS(XJ_TAG_IMPL)
    double GetTotalCoolerArea() override { return TotalSize(); }   // "CoolerArea" of both classes
    bool CoolersServedBySystem() override { return ServedBySystem(); }

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    std::span<const char* const> ClassTags() const override;
    double ClassSize(const plat::TXMLNode* Class) override;
    bool CategoryHasOption(IXMLZoneContainer& Category) override { return Category.Get_WALK_IN_COOLER(); }
};

// One class serves both temperatures; an element tells its class by its own tag.
class TXMLWalkInCoolerType : public TXMLRefrigerationClass<IXMLWalkInCoolerType> {
public:
    int GetLevel() override;   // "LowTempWalkInCooler" 0, "MidTempWalkInCooler" 1, any other tag -1
    std::string GetCaption() override;
    XJ_WALK_IN_COOLER_TYPE_TAGS(XJ_TAG_IMPL)
    // The class's cells; in a reference zone the area within 0 to the zone's area (never below 0), lighting
    // and air flow from the model's cold-room constants as recorded defaults; in the proposed building the
    // companion's area, lighting and air flow (none: they stay).
    void Repair() override;
    void Repair(TXJCompanionZone& Companion) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
