#pragma once
// What a zone's refrigerated counters and its walk-in coolers share. At the zone: temperature classes found
// by tag, each with a size (the counters' total length, the coolers' area), the classes served by the zone's
// packaged monozone system, the plant's choices and the heat recovery. In a class: the default recovery
// efficiency of its temperature level.
#include <span>

#include "XJ.EE.XML.Building.TagImpl.h"

// The zone-level element: Intf is its interface, ClassIntf the interface of its classes.
template <class Intf, class ClassIntf>
class TXMLZoneRefrigeration : public virtual Intf {
public:
    // The Index-th (from 0) class, low temperature first, whose size is above 0; none otherwise.
    std::shared_ptr<ClassIntf> GetUsedClass(int Index) override;
    // Classes with a size, when the zone's category has the option and its system is a packaged monozone
    // one that is not make-up air; 0 otherwise (no system, or a "CVC" naming none).
    int CountServedClasses() override;
    // The plant's choices (the kind's own between), the heat recovery (default 0 in a new construction,
    // 2501 in an existing building), then each class.
    void Repair() override;
    void Repair(TXJCompanionZone& Companion) override;

protected:
    // The classes' tags, low temperature first.
    virtual std::span<const char* const> ClassTags() const = 0;
    // A class's size; 0 for none. Reads add nothing.
    virtual double ClassSize(const plat::TXMLNode* Class) = 0;
    virtual bool CategoryHasOption(IXMLZoneContainer& Category) = 0;
    // The choices of the kind's own, repaired between the pressure control and the heat recovery.
    virtual void RepairOwnChoices() {}

    IXMLZonePtr ZoneAbove();
    double TotalSize();
    // Some size, served by a packaged monozone system, neither indirect nor make-up air.
    bool ServedBySystem();
};

// A temperature class: Intf is its interface.
template <class Intf>
class TXMLRefrigerationClass : public virtual Intf {
public:
    // The model's refrigeration recovery efficiency of the class's temperature level, to two decimals (the
    // model's -1 when it has none).
    double GetDefaultEfficiency() override;
    bool ApplyDefaultEfficiency() override;   // "Efficiency" takes the model's value; always true

protected:
    // "Efficiency" within 4 to 30, the model's value recorded as its default; no mechanical under-cooling.
    void RepairEfficiency();
};

extern template class TXMLZoneRefrigeration<IXMLZonesChilledCounters, IXMLChilledCounterType>;
extern template class TXMLZoneRefrigeration<IXMLZonesWalkInCoolers, IXMLWalkInCoolerType>;
extern template class TXMLRefrigerationClass<IXMLChilledCounterType>;
extern template class TXMLRefrigerationClass<IXMLWalkInCoolerType>;
