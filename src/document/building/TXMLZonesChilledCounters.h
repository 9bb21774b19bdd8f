#pragma once
// The refrigerated counters of a zone: "ZonesChilledCounters", its three temperature classes, each class's
// counter list "ChilledCounter"/"Data" and the counters. Counter lists have no model item; the zone-level
// count and search skip position 0 of each list all the same. Queries add nothing.
#include "TXMLZoneRefrigeration.h"

// A class's size is its counters' total length; the zone's category option is CHILLED_COUNTER; the
// dehumidification is the zone's own choice.
class TXMLZonesChilledCounters : public TXMLZoneRefrigeration<IXMLZonesChilledCounters, IXMLChilledCounterType> {
public:
    XJ_ZONES_CHILLED_COUNTERS_TAGS(XJ_TAG_IMPL)
    double GetTotalCounterLength() override { return TotalSize(); }
    int GetCounterCount() override;
    IXMLChilledCounterPtr FindCounterById(const std::string& Id) override;
    bool CountersServedBySystem() override { return ServedBySystem(); }

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    std::span<const char* const> ClassTags() const override;
    double ClassSize(const plat::TXMLNode* Class) override;
    bool CategoryHasOption(IXMLZoneContainer& Category) override { return Category.Get_CHILLED_COUNTER(); }
    void RepairOwnChoices() override;
};

// The base of the three classes: GetCaption and GetLevel belong to each class.
class TXMLChilledCounterType : public TXMLRefrigerationClass<IXMLChilledCounterType> {
public:
    XJ_CHILLED_COUNTER_TYPE_TAGS(XJ_TAG_IMPL)
    std::string GetCaption() override;   // abstract here
    int GetLevel() override;   // abstract here
    double GetTotalLength() override;
    // The class's cells, then its counters (RepairCounters).
    void Repair() override;
    void Repair(TXJCompanionZone& Companion) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    IXMLChilledCounterPtr CounterOfClass(int ClassId);   // in the class's list, none when absent
};

class TXMLChilledCounterLowTemperature : public TXMLChilledCounterType,
                                         public virtual IXMLChilledCounterLowTemperature {
public:
    std::string GetCaption() override;
    int GetLevel() override { return 0; }
    IXMLChilledCounterPtr Get_Class1() override { return CounterOfClass(3100); }
    IXMLChilledCounterPtr Get_Class4a() override { return CounterOfClass(3103); }
    IXMLChilledCounterPtr Get_Class5() override { return CounterOfClass(3105); }
    IXMLChilledCounterPtr Get_Class8a() override { return CounterOfClass(3109); }
};

class TXMLChilledCounterMidTemperature : public TXMLChilledCounterType,
                                         public virtual IXMLChilledCounterMidTemperature {
public:
    std::string GetCaption() override;
    int GetLevel() override { return 1; }
    IXMLChilledCounterPtr Get_Class2() override { return CounterOfClass(3101); }
    IXMLChilledCounterPtr Get_Class3() override { return CounterOfClass(3102); }
    IXMLChilledCounterPtr Get_Class4b() override { return CounterOfClass(3104); }
    IXMLChilledCounterPtr Get_Class6() override { return CounterOfClass(3106); }
    IXMLChilledCounterPtr Get_Class8b() override { return CounterOfClass(3110); }
};

class TXMLChilledCounterHighTemperature : public TXMLChilledCounterType,
                                          public virtual IXMLChilledCounterHighTemperature {
public:
    std::string GetCaption() override;
    int GetLevel() override { return 2; }
    IXMLChilledCounterPtr Get_Class7a() override { return CounterOfClass(3107); }
    IXMLChilledCounterPtr Get_Class7b() override { return CounterOfClass(3108); }
    IXMLChilledCounterPtr Get_Class7c() override { return CounterOfClass(3112); }
    IXMLChilledCounterPtr Get_Class8c() override { return CounterOfClass(3111); }
};

class TXMLChilledCounterContainer : public virtual IXMLChilledCounterContainer {
public:
    XJ_CHILLED_COUNTER_CONTAINER_TAGS(XJ_TAG_IMPL)

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLChilledCounterContainerData : public virtual IXMLChilledCounterContainerData {
public:
    IXMLChilledCounterPtr Get_Item(int Index) override;
    IXMLChilledCounterPtr Add() override;
    IXMLChilledCounterPtr Insert(int Index) override;
    // The first counter from position 0 whose "ChilledCounterClass" integer (default 0) equals ClassId; the
    // counters read are left as they were.
    IXMLChilledCounterPtr FindCounterByClass(int ClassId) override;
    double GetTotalLength() override;
    int CountUsedCounters() override;
    IXMLChilledCounterPtr GetUsedCounter(int Index) override;
    // A new counter (no model item: an empty item) with a fresh "Id"; an empty Name is asked for, Cancel
    // adds nothing. In a reference zone Mirror copies it into the same class of the companion zone.
    // ReadOnly has no effect.
    IXMLChilledCounterPtr AddCounter(const std::string& Name, bool ReadOnly, bool Mirror) override;
    bool CanAddCounter() override { return true; }
    // A counter for every cabinet class of the class's choice list that has none (named after the item),
    // then from the last position down: counters without a class go, the others are repaired. A missing
    // choice list raises "Liste <name> non existante".
    void RepairCounters() override;
    void RepairCounters(TXJCompanionZone& Companion) override;

protected:
    void AfterConstruction() override;
};

class TXMLChilledCounter : public virtual IXMLChilledCounter {
public:
    XJ_CHILLED_COUNTER_TAGS(XJ_TAG_IMPL)
    std::string Get_Id() override;
    void Set_Id(const std::string& Value) override;
    // Five steps up: "Data", "ChilledCounter", the class, "ZonesChilledCounters", the zone.
    IXMLZonePtr GetZone() override;
    // A proposed counter with a companion is neither renamed nor deleted (False, nothing asked).
    bool RenameCounter(const std::string& NewName) override;
    bool DeleteCounter(bool DeleteCompanion, bool Ask) override;
    // Reference: the length bounded, air flow, lighting and anti-condensation from the model's constants of
    // the cabinet class as recorded defaults. Proposed: the companion's four cells; none, nothing changes.
    void Repair() override;
    void Repair(TXJCompanionZone& Companion) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
