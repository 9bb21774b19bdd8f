#pragma once
// The project's measures under a building variant's "Mesures": categories ("MesureCategoryDataItem", one per
// catalogue measure), their measures ("DataItem") and each measure's additional information ("AddInfo").
// Position 0 of the category list and of every measure list is a model item; walks start at 1.
// The measures live in the reference building only: nothing here mirrors into the proposed building.
// Measures are made from catalogue entries (FindCategory, AddMesure, GenerateMesure); the repair pass restores
// the model items, moves old metal-halide lighting measures and bounds every measure's cells.
#include "TXMLMesuresContainer.h"
#include "XJ.EE.XML.Building.TagNames.h"
#include "XJ.EE.XML.Interfaces.h"

// The value cells of a measure "DataItem", in the order of its readers (also their registration order).
// clang-format off
#define XJ_MESURE_CELLS(X) \
    X(ID) \
    X(DisplayName) \
    X(MesureType) \
    X(AddCategoryName) \
    X(EquipmentCosts) \
    X(InstallationCosts) \
    X(CostsTotal) \
    X(EquipmentCostsEE) \
    X(InstallationCostsEE) \
    X(CostsEETotal) \
    X(EquipmentCostsDiff) \
    X(InstallationCostsDiff) \
    X(CostsDiffTotal) \
    X(CostsComment) \
    X(ElectricityR) \
    X(NaturalGasR) \
    X(PropaneR) \
    X(MazoutR) \
    X(EnergyComment) \
    X(Implementation) \
    X(CVCAssigned) \
    X(ZoneAssigned) \
    X(IsInReport)
// clang-format on
namespace tags::mesure {
XJ_MESURE_CELLS(XJ_TAG_NAME1)
}   // namespace tags::mesure
// A variant's "Mesures": its categories, and a category's measures.
namespace tags::mesureCategories {
inline constexpr TXmlTag MesureCategoryData{"MesureCategoryData"};
}   // namespace tags::mesureCategories
namespace tags::mesureCategory {
inline constexpr TXmlTag Data{"Data"};
}   // namespace tags::mesureCategory

// Reading a catalogue entry's number and a measure's revision state without creating anything.
int MesureItemID(const plat::TXMLNode& Entry);   // -1 when absent
int MesureRevisionValidate(const plat::TXMLNode& Measure);   // 0 when empty
IXMLMesureDataContainerPtr MesureCategoryData(IXMLMesureContainer& Category);

class TXMLAddInfoContent : public virtual IXMLAddInfoContent {
public:
    std::string Get_ID() override;
    IXMLElementCoquillePtr Get_Caption() override;
    IXMLElementCoquillePtr Get_Data() override;
    IXMLElementCoquillePtr Get_Comment() override;
    IXMLElementCoquillePtr Get_EquipmentCosts() override;
    IXMLElementCoquillePtr Get_InstallationCosts() override;
    void Set_ID(const std::string& Value) override;

    bool IsFilled();   // the number of "Data" is not 0

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLAddInfoContentList : public virtual IXMLAddInfoContentList {
public:
    IXMLAddInfoContentPtr Get_Item(int Index) override;
    IXMLAddInfoContentPtr FindOrAddAddInfo(const std::string& ID) override;
    IXMLAddInfoContentPtr FindOrAddNthAddInfo(const std::string& ID, int N) override;
    bool HasAddInfo(const std::string& ID) override;
    int CountAddInfo(const std::string& ID) override;
    IXMLAddInfoContentPtr Add() override;
    IXMLAddInfoContentPtr Insert(int Position) override;
    // By "ID", ASCII letter case ignored; entries of equal "ID" keep their order.
    void SortAddInfo() override;
};

class TXMLMesure : public virtual IXMLMesure {
public:
    int Get_IsTemplate() override;
    int Get_Index() override;
    IXMLElementCoquillePtr Get_ID() override;
    IXMLElementCoquillePtr Get_DisplayName() override;
    IXMLElementCoquillePtr Get_EquipmentCosts() override;
    IXMLElementCoquillePtr Get_InstallationCosts() override;
    IXMLElementCoquillePtr Get_CostsTotal() override;
    IXMLElementCoquillePtr Get_EquipmentCostsEE() override;
    IXMLElementCoquillePtr Get_InstallationCostsEE() override;
    IXMLElementCoquillePtr Get_CostsEETotal() override;
    IXMLElementCoquillePtr Get_EquipmentCostsDiff() override;
    IXMLElementCoquillePtr Get_InstallationCostsDiff() override;
    IXMLElementCoquillePtr Get_CostsComment() override;
    IXMLElementCoquillePtr Get_ElectricityR() override;
    IXMLElementCoquillePtr Get_NaturalGasR() override;
    IXMLElementCoquillePtr Get_PropaneR() override;
    IXMLElementCoquillePtr Get_MazoutR() override;
    IXMLElementCoquillePtr Get_EnergyComment() override;
    IXMLElementCoquillePtr Get_CostsDiffTotal() override;
    IXMLElementCoquillePtr Get_Implementation() override;
    IXMLElementCoquillePtr Get_CVCAssigned() override;
    IXMLElementCoquillePtr Get_ZoneAssigned() override;
    IXMLElementCoquillePtr Get_IsInReport() override;
    std::string Get_UniqueID() override;
    std::string Get_ZoneID() override;
    std::string Get_CVCID() override;
    std::string Get_ChaudiereID() override;
    std::string Get_RefroidisseurID() override;
    plat::Variant Get_SpecFieldEffect1() override;
    plat::Variant Get_SpecFieldEffect2() override;
    plat::Variant Get_EconoFieldEffect1() override;
    plat::Variant Get_EconoFieldEffect2() override;
    std::string Get_SpecFieldCaption1() override;
    std::string Get_SpecFieldCaption2() override;
    std::string Get_EconoFieldCaption1() override;
    std::string Get_EconoFieldCaption2() override;
    std::string Get_SpecSubject() override;
    std::string Get_SpecMessage() override;
    std::string Get_EconoMessage() override;
    bool Get_Obsolete() override;
    int Get_RevisionValidate() override;
    std::string Get_RevisionComment() override;
    bool Get_Hide() override;
    bool Get_Auto() override;
    IXMLAddInfoContentListPtr Get_AddInfo() override;
    IXMLValidationInformationPtr Get_SavingsValidation() override;
    IXMLValidationInformationPtr Get_CostsValidation() override;
    IXMLElementCoquillePtr Get_MesureType() override;
    IXMLElementCoquillePtr Get_AddCategoryName() override;

    void Set_IsTemplate(int Value) override;
    void Set_Index(int Value) override;
    void Set_UniqueID(const std::string& Value) override;
    void Set_ZoneID(const std::string& Value) override;
    void Set_CVCID(const std::string& Value) override;
    void Set_ChaudiereID(const std::string& Value) override;
    void Set_RefroidisseurID(const std::string& Value) override;
    void Set_SpecFieldEffect1(const plat::Variant& Value) override;
    void Set_SpecFieldEffect2(const plat::Variant& Value) override;
    void Set_EconoFieldEffect1(const plat::Variant& Value) override;
    void Set_EconoFieldEffect2(const plat::Variant& Value) override;
    void Set_SpecFieldCaption1(const std::string& Value) override;
    void Set_SpecFieldCaption2(const std::string& Value) override;
    void Set_EconoFieldCaption1(const std::string& Value) override;
    void Set_EconoFieldCaption2(const std::string& Value) override;
    void Set_SpecSubject(const std::string& Value) override;
    void Set_SpecMessage(const std::string& Value) override;
    void Set_EconoMessage(const std::string& Value) override;
    void Set_Obsolete(bool Value) override;
    void Set_RevisionValidate(int Value) override;
    void Set_RevisionComment(const std::string& Value) override;
    void Set_Hide(bool Value) override;
    void Set_Auto(bool Value) override;

    IXMLMesureItemPtr GetCatalogueItem() override;
    bool IsFirstInList() override;
    bool AlwaysTrue() override;
    std::string GetSavingsText() override;
    std::string GetEECostsText() override;
    IXMLVocationPtr GetVocation() override;
    bool IsTypeA() override;
    bool IsAutomatic() override;
    bool IsAutomaticByUniqueID() override;
    bool Delete(bool Confirm) override;
    bool HasImplementation() override;
    void RemoveEmptyDuplicateAddInfo() override;
    void ComputeEECosts() override;
    void Repair() override;
    int GetAddInfoWithDataCount() override;
    IXMLAddInfoContentPtr GetAddInfoWithData(int N) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    void AfterConstruction() override;
    void Detached() override;

private:
    std::shared_ptr<TXMLAddInfoContentList> FAddInfo;
    // The measures of this measure's list from position 1, none when it is not in a list.
    std::shared_ptr<plat::TXMLNodeCollection> OwnerList() const;
    bool HideOf(plat::TXMLNode& Measure) const;
};

class TXMLMesureDataContainer : public virtual IXMLMesureDataContainer {
public:
    IXMLMesurePtr Get_Item(int Index) override;
    IXMLMesurePtr Add() override;
    IXMLMesurePtr Insert(int Index) override;
    void Repair() override;
    IXMLMesurePtr FindMesureByIndex(int Index) override;
    IXMLMesurePtr FindMesureByName(const std::string& Name) override;

protected:
    void AfterConstruction() override;
};

class TXMLMesureContainer : public virtual IXMLMesureContainer {
public:
    int Get_Index() override;
    IXMLElementCoquillePtr Get_ID() override;
    int Get_MinOccurs() override;
    int Get_MaxOccurs() override;
    IXMLMesureDataContainerPtr Get_Data() override;
    void Set_Index(int Value) override;
    void Set_MinOccurs(int Value) override;
    void Set_MaxOccurs(int Value) override;
    void Repair() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLMesureCategoryDataContainer : public virtual IXMLMesureCategoryDataContainer {
public:
    IXMLMesureContainerPtr Get_Item(int Index) override;
    IXMLMesureContainerPtr Add() override;
    IXMLMesureContainerPtr Insert(int Index) override;
    // Every find refreshes the category from the catalogue: "ID", its path, the model measure, a repair.
    // The look-ups by category below go through it, so they refresh too.
    IXMLMesureContainerPtr FindCategory(int CategoryID, bool Create) override;
    IXMLMesurePtr AddMesure(const IXMLMesureItemPtr& CatalogueItem) override;
    bool GenerateMesure(const IXMLMesureItemPtr& CatalogueItem, const std::shared_ptr<plat::TXMLNode>& BuildingObject,
                        const std::string& Unused, const std::string& AttributeName, const std::string& ObjectID,
                        bool Hidden) override;
    bool DeleteAutomaticMesures(bool Confirm) override;
    void DeleteAllMesures() override;
    IXMLMesurePtr FindMesureByUniqueID(const std::string& UniqueID) override;
    int GetMesureCount() override;
    int GetAutomaticMesureCount() override;
    int GetLineCount() override;
    int GetLineCountByUniqueID() override;
    IXMLMesurePtr FindMesureByIndex(int Index) override;
    IXMLMesurePtr GetLine(int N) override;
    IXMLMesurePtr GetLineByUniqueID(int N) override;
    IXMLMesurePtr GetListedMesure(int N) override;
    bool HasImplementation() override;
    bool IsObjectInCategory(int CategoryID, const std::string& ObjectID) override;
    bool IsZoneInCategory(int CategoryID, const std::string& ZoneID) override;
    bool IsCVCInCategory(int CategoryID, const std::string& CVCID) override;
    bool IsChillerInCategory(int CategoryID, const std::string& RefroidisseurID) override;
    bool HasMesures(int CategoryID) override;
    bool GetCostsValidationStatus(std::string& Text) override;
    bool GetSavingsValidationStatus(std::string& Text) override;
    void Repair() override;
    int RegroupCategoryList() override;

    // The two totals of "Mesures": the savings of the measures whose class is type A (or not).
    void AddTotals(bool TypeA, double& Elec, double& GazNat, double& Propane, double& mazout);

protected:
    void AfterConstruction() override;

private:
    void MigrateMetalHalideMesures();
    // The lines of the building's measures, in order, until Visit answers false. ByUniqueID chooses the
    // automatic test.
    template <class F>
    void WalkLines(bool ByUniqueID, F&& Visit);
    bool IsNewConstruction();   // the study of the building that holds the list, read without creating
    bool AnyMesureOfCategory(int CategoryID, const char* Attribute, const std::string& ID);
};

class TXMLMesureCategoryContainer : public virtual IXMLMesureCategoryContainer {
public:
    int Get_Index() override;
    std::string Get_DisplayName() override;
    int Get_MinOccurs() override;
    int Get_MaxOccurs() override;
    IXMLMesureCategoryDataContainerPtr Get_MesureCategoryData() override;
    void Set_Index(int Value) override;
    void Set_DisplayName(const std::string& Value) override;
    void Set_MinOccurs(int Value) override;
    void Set_MaxOccurs(int Value) override;
    void Get_TotalTypeA(double& Elec, double& GazNat, double& Propane, double& mazout) override;
    void Get_TotalTypeB(double& Elec, double& GazNat, double& Propane, double& mazout) override;
    void Repair() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
