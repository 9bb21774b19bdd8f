#pragma once
// The zone tree of a building variant: "Zones", its categories "ZoneCategoryData" and each category's zones.
#include "XJ.EE.XML.Interfaces.h"

class TXMLZoneCategoryContainer : public virtual IXMLZoneCategoryContainer {
public:
    IXMLZoneCategoryDataContainerPtr Get_ZoneCategoryData() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLZoneCategoryDataContainer : public virtual IXMLZoneCategoryDataContainer {
public:
    IXMLZoneContainerPtr Get_Item(int Index) override;
    IXMLZoneContainerPtr Add() override;
    IXMLZoneContainerPtr Insert(int Index) override;
    // The first zone, categories and zones from position 1 (model items are never found), whose "Id" equals
    // Id exactly; none for an empty Id.
    IXMLZonePtr FindZoneById(const std::string& Id) override;
    // The first category from position 0 whose "Index" equals Index; none for 0. Both finders add nothing to
    // the items they read.
    IXMLZoneContainerPtr FindCategoryByIndex(int Index) override;

protected:
    void AfterConstruction() override;
};

class TXMLZoneContainer : public virtual IXMLZoneContainer {
public:
    int Get_Index() override;   // 0 when absent; the read adds nothing
    void Set_Index(int Value) override;
    IXMLDataContainerPtr Get_Data() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLDataContainer : public virtual IXMLDataContainer {
public:
    IXMLZonePtr Get_Item(int Index) override;
    IXMLZonePtr Add() override;
    IXMLZonePtr Insert(int Index) override;

protected:
    void AfterConstruction() override;
};
