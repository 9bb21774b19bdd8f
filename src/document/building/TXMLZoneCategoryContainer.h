#pragma once
// The zone tree of a building variant: "Zones", its categories "ZoneCategoryData" and each category's zones.
// Walks over categories and zones start at position 1 (position 0 holds the model items) and add nothing.
#include "XJ.EE.XML.Building.TagImpl.h"

class TXMLZoneCategoryContainer : public virtual IXMLZoneCategoryContainer {
public:
    XJ_ZONES_TAGS(XJ_TAG_IMPL)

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
    IXMLZonePtr FindZoneByName(const std::string& Name) override;
    int GetZoneCount() override;
    int GetChilledCounterCount(const std::string& ExceptZoneId) override;

protected:
    void AfterConstruction() override;
};

class TXMLZoneContainer : public virtual IXMLZoneContainer {
public:
    int Get_Index() override;   // 0 when absent; the read adds nothing
    void Set_Index(int Value) override;
    XJ_ZONE_CATEGORY_TAGS(XJ_TAG_IMPL)
    // One reader and one writer per option key of "Options"; writing one key keeps the other pairs.
#define XJ_OPTION_IMPL(Kind, Key) XJ_OPTION_IMPL_##Kind(Key)
#define XJ_OPTION_IMPL_Bool(Key)                                                 \
    bool Get_##Key() override { return GetOptionBool(#Key); }                    \
    void Set_##Key(bool Value) override { SetOptionBool(#Key, Value); }
#define XJ_OPTION_IMPL_Int(Key)                                                  \
    int Get_##Key() override { return GetOptionInt(#Key); }                      \
    void Set_##Key(int Value) override { SetOptionInt(#Key, Value); }
    XJ_ZONE_CATEGORY_OPTIONS(XJ_OPTION_IMPL)
#undef XJ_OPTION_IMPL_Int
#undef XJ_OPTION_IMPL_Bool
#undef XJ_OPTION_IMPL
    // Mirrors the deletion when the category's variant is the reference building (position 0 of the root's
    // "VocationItem" list), whatever comes before the variants under the root.
    void DeleteCategory() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;

private:
    bool GetOptionBool(const char* Key);
    int GetOptionInt(const char* Key);
    void SetOptionBool(const char* Key, bool Value);
    void SetOptionInt(const char* Key, int Value);
};

class TXMLDataContainer : public virtual IXMLDataContainer {
public:
    IXMLZonePtr Get_Item(int Index) override;
    IXMLZonePtr Add() override;
    IXMLZonePtr Insert(int Index) override;
    int GetZoneCount() override;
    int GetChilledCounterCount(const std::string& ExceptZoneId) override;

protected:
    void AfterConstruction() override;
};
