#pragma once
// The refrigerated counters of a zone: "ZonesChilledCounters", its three temperature classes, each class's
// counter list "ChilledCounter"/"Data" and the counters. Counter lists have no model item; the zone-level
// count and search skip position 0 of each list all the same. Queries add nothing.
#include "XJ.EE.XML.Building.TagImpl.h"

class TXMLZonesChilledCounters : public virtual IXMLZonesChilledCounters {
public:
    XJ_ZONES_CHILLED_COUNTERS_TAGS(XJ_TAG_IMPL)
    double GetTotalCounterLength() override;
    int GetCounterCount() override;
    // The Index-th (from 0) class, low to high, whose counters have a total length above 0; none otherwise.
    IXMLChilledCounterTypePtr GetUsedClass(int Index) override;
    IXMLChilledCounterPtr FindCounterById(const std::string& Id) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

// The base of the three classes: GetCaption and GetLevel belong to each class.
class TXMLChilledCounterType : public virtual IXMLChilledCounterType {
public:
    XJ_CHILLED_COUNTER_TYPE_TAGS(XJ_TAG_IMPL)
    std::string GetCaption() override;   // abstract here
    int GetLevel() override;             // abstract here
    double GetTotalLength() override;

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

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
