#pragma once
// The refrigerated counters of a zone: "ZonesChilledCounters", its three temperature classes, each class's
// counter list "ChilledCounter"/"Data" and the counters.
#include "XJ.EE.XML.Interfaces.h"

class TXMLZonesChilledCounters : public virtual IXMLZonesChilledCounters {
public:
    IXMLChilledCounterTypePtr Get_LowTempChilledCounter() override;
    IXMLChilledCounterTypePtr Get_MidTempChilledCounter() override;
    IXMLChilledCounterTypePtr Get_HighTempChilledCounter() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

// The base of the three classes: GetCaption and GetLevel belong to each class.
class TXMLChilledCounterType : public virtual IXMLChilledCounterType {
public:
    IXMLChilledCounterContainerPtr Get_ChilledCounter() override;
    std::string GetCaption() override;   // abstract here
    int GetLevel() override;             // abstract here

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLChilledCounterLowTemperature : public TXMLChilledCounterType {
public:
    std::string GetCaption() override;
    int GetLevel() override { return 0; }
};

class TXMLChilledCounterMidTemperature : public TXMLChilledCounterType {
public:
    std::string GetCaption() override;
    int GetLevel() override { return 1; }
};

class TXMLChilledCounterHighTemperature : public TXMLChilledCounterType {
public:
    std::string GetCaption() override;
    int GetLevel() override { return 2; }
};

class TXMLChilledCounterContainer : public virtual IXMLChilledCounterContainer {
public:
    IXMLChilledCounterContainerDataPtr Get_Data() override;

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

protected:
    void AfterConstruction() override;
};

class TXMLChilledCounter : public virtual IXMLChilledCounter {
public:
    IXMLElementCoquillePtr Get_ChilledCounterClass() override;
    std::string Get_Id() override;
    void Set_Id(const std::string& Value) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
