#pragma once
// The zone tree of a building variant: "Zones", its categories "ZoneCategoryData" and each category's zones.
// Walks over categories and zones start at position 1 (position 0 holds the model items) and add nothing.
#include "Plat.XmlKeys.h"
#include "XJ.EE.XML.Building.TagImpl.h"

// Visits the zones of a variant's categories, categories and zones from position 1, without adding any
// element; Visit(Category, Zone) answers true to stop. Answers the zone that stopped the walk, or none.
template <class F>
IXMLZonePtr WalkZones(IXMLZoneCategoryDataContainer& Categories, F Visit)
{
    for (int c = 1; c < Categories.Count(); ++c) {
        auto category = Categories.Get_Item(c);
        auto data = std::dynamic_pointer_cast<IXMLDataContainer>(category->FindChildNode("Data"));
        if (!data) continue;
        for (int z = 1; z < data->Count(); ++z) {
            auto zone = data->Get_Item(z);
            if (Visit(*category, zone)) return zone;
        }
    }
    return nullptr;
}
// The zone list of a variant, without adding it; none when the variant has none.
IXMLZoneCategoryDataContainerPtr ZoneCategoriesOf(const plat::TXMLNode* Vocation);
// The zone's "CVC" and whether it is served indirectly ("IsIndirectCVC" above 0), read without adding.
std::string ZoneSystemId(const plat::TXMLNode& Zone);
bool IsIndirectlyServed(const plat::TXMLNode& Zone);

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

    // Walks and totals: none of them adds an element.
    bool AllZonesElectricOrHotWater() override;
    IXMLZonePtr GetZone(int Position) override;
    IXMLZonePtr FindOtherZoneOfCVC(const std::string& CVCId, const std::string& ExceptZoneId) override;
    IXMLZonePtr FindLargestZoneOfCVC(const std::string& CVCId) override;
    IXMLZonePtr GetZoneOfCVC(const std::string& CVCId, int Position) override;
    IXMLZonePtr GetDirectZoneOfCVC(const std::string& CVCId, int Position) override;
    IXMLZonePtr GetIndirectZoneOfCVC(const std::string& CVCId, int Position) override;
    int CountZonesOfCVC(const std::string& CVCId, int& Direct, int& Indirect) override;
    double GetTotalArea() override;
    bool HasCooking() override;
    double GetTotalExhaustDevicesFlow() override;
    bool HasUnassignedTerminalZone() override;
    bool HasUnassignedPerimeterHeatingZone() override;
    bool HasChilledCounters() override;
    bool HasWalkInCoolers() override;
    bool HasPools() override;
    double GetTotalZonesArea() override;
    double GetTotalGroundContactFloorArea() override;
    double GetTotalRoofArea() override;
    double GetRoofToFloorRatio() override;
    double GetAreaToRoofRatio() override;
    double GetAreaToFloorRatio() override;
    double GetNorthToSouthWallRatio() override;
    double GetEastToWestWallRatio() override;
    bool GetWindowToWallRatios(double& North, double& East, double& South, double& West) override;
    bool GetWallAreas(double& North, double& East, double& South, double& West) override;
    double GetWallToAreaShapeFactor() override;
    // Nothing for a CVCId naming no system of the variant, or a system that is not polyzone or is make-up air.
    void CopyTerminalSettingsToCVCZones(const std::string& CVCId, const IXMLZonePtr& SourceZone) override;
    // Nothing for an empty CVCId (it names no system).
    void UnassignCVC(const std::string& CVCId) override;
    // The heat-pump terminals (type 1442) take the model's efficiencies: as defaults in a new building or the
    // proposed one, as values in the reference building of an existing one.
    void ApplyDefaultTerminalEfficiencies();
    // Every zone's repair pass, categories and zones from position 1.
    void RepairZones() override;
    // No categories: DivideArea leaves Area as it is. A refused system ends every system step of the run
    // (no assignment either); the zones still get their geometry.
    void GenerateSimplifiedModel(bool DivideArea, bool Stacked, double Area, int WindowRatio, int SystemMode,
                                 bool PerimeterHeating, bool CoolingEnabled) override;
    // The wizard's answers in order: DivideArea, Stacked, Area, WindowRatio, SystemMode, PerimeterHeating,
    // CoolingEnabled.
    void AutoFill(std::uint8_t A, std::uint8_t B, double Value, int N1, int N2, std::uint8_t C,
                  std::uint8_t D) override;

protected:
    void AfterConstruction() override;
    void Detached() override;

private:
    double SumOver(TXmlTag Tag);   // a cell's number over all zones
    // The zones by "Id" and the categories by "Index", as the finders' scans answer them.
    plat::TXMLKeyIndex<std::string, IXMLZone> FZonesById;
    plat::TXMLKeyIndex<int, IXMLZoneContainer> FCategoriesByIndex;
    // A system named Name of the variant's list with the "SystemType" item of low 16 bits TypeId, repaired and
    // copied into the companion list; none when refused.
    IXMLCVCPtr CreateSimplifiedSystem(const IXMLCVCDataContainerPtr& Systems, int TypeId, bool CoolingEnabled,
                                      const std::string* Name);
};

class TXMLZoneContainer : public virtual IXMLZoneContainer {
public:
    int Get_Index() override;   // 0 when absent; the read adds nothing
    void Set_Index(int Value) override;
    XJ_ZONE_CATEGORY_TAGS(XJ_TAG_IMPL)
    // One reader and one writer per option key of "Options"; writing one key keeps the other pairs.
#define XJ_OPTION_IMPL(Kind, Key) XJ_OPTION_IMPL_##Kind(Key)
#define XJ_OPTION_IMPL_Bool(Key) \
    bool Get_##Key() override { return GetOptionBool(#Key); } \
    void Set_##Key(bool Value) override { SetOptionBool(#Key, Value); }
#define XJ_OPTION_IMPL_Int(Key) \
    int Get_##Key() override { return GetOptionInt(#Key); } \
    void Set_##Key(int Value) override { SetOptionInt(#Key, Value); }
    XJ_ZONE_CATEGORY_OPTIONS(XJ_OPTION_IMPL)
#undef XJ_OPTION_IMPL_Int
#undef XJ_OPTION_IMPL_Bool
#undef XJ_OPTION_IMPL
    // Mirrors the deletion when the category's variant is the reference building (position 0 of the root's
    // "VocationItem" list), whatever comes before the variants under the root. Its zones leave their
    // systems first.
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
    // Room under the category's "MaxOccurs" (and 9999), in the reference building only.
    bool CanAddZone();
    // A repaired copy of the model zone named Name (asked when empty; none when cancelled or refused with
    // a warning). Mirror also appends a copy of it to the companion list, with the same "Id"; a document
    // without a companion list adds to this building only.
    IXMLZonePtr AddZone(const std::string& Name, bool ReadOnly, bool Mirror);
    // A copy of Source (any list, any document) served by no system; with Update it is refreshed from this
    // category's model zone, repaired, and a reference zone's companion is imported into the companion
    // category (when there is one). A copy whose "Id" this building already holds gets a fresh one, and its
    // companion copy the same. Move removes Source from its list. False only without Source.
    bool ImportZone(const IXMLZonePtr& Source, bool Move, bool Update);

protected:
    void AfterConstruction() override;

private:
    bool ImportZoneAs(const IXMLZonePtr& Source, bool Move, bool Update, const std::string& Id);
};
