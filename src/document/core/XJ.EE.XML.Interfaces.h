#pragma once
// The interfaces of the family's project document, the root binding, and the navigation between the two
// building variants of a project: which variant an element belongs to, and its "companion", the element at
// the same place in the other variant (the first variant is the reference building, the second the proposed
// building). Each family adds its operations to its interfaces here; every interface derives virtually from
// the platform's node, so a binding class implements it and inherits the node once.
// References to elements are shared_ptr (see Plat.XmlBinding.h); none is an empty pointer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Plat.XmlBinding.h"
#include "XJ.EE.StaticDeclaration.h"
#include "XJ.EE.XML.Basics.interfaces.h"
#include "XJ.EE.XML.Building.Tags.h"

namespace plat {
class XmlDocument;
}

#define XJ_XML_INTERFACE(Name) \
    class Name;                      \
    using Name##Ptr = std::shared_ptr<Name>;
XJ_XML_INTERFACE(IXMLVocationContainer)
XJ_XML_INTERFACE(IXMLVocation)
XJ_XML_INTERFACE(IXMLVocationList)
XJ_XML_INTERFACE(IXMLEtudeContainer)
XJ_XML_INTERFACE(IXMLZoneCategoryContainer)
XJ_XML_INTERFACE(IXMLZoneCategoryDataContainer)
XJ_XML_INTERFACE(IXMLZoneContainer)
XJ_XML_INTERFACE(IXMLDataContainer)
XJ_XML_INTERFACE(IXMLZone)
XJ_XML_INTERFACE(IXMLCVCContainer)
XJ_XML_INTERFACE(IXMLCVCDataContainer)
XJ_XML_INTERFACE(IXMLCVC)
XJ_XML_INTERFACE(IXMLChaudiereContainer)
XJ_XML_INTERFACE(IXMLChaudiereDataContainer)
XJ_XML_INTERFACE(IXMLChaudiere)
XJ_XML_INTERFACE(IXMLRefroidisseurContainer)
XJ_XML_INTERFACE(IXMLRefroidisseurDataContainer)
XJ_XML_INTERFACE(IXMLRefroidisseur)
XJ_XML_INTERFACE(IXMLZonesChilledCounters)
XJ_XML_INTERFACE(IXMLChilledCounterType)
XJ_XML_INTERFACE(IXMLChilledCounterContainer)
XJ_XML_INTERFACE(IXMLChilledCounterContainerData)
XJ_XML_INTERFACE(IXMLChilledCounter)
XJ_XML_INTERFACE(IXMLZonesWalkInCoolers)
XJ_XML_INTERFACE(IXMLWalkInCoolerType)
XJ_XML_INTERFACE(IXMLWaterTower)
XJ_XML_INTERFACE(IXMLMesureItem)
XJ_XML_INTERFACE(IXMLPlenumContainer)
XJ_XML_INTERFACE(IXMLMoteurContainer)
XJ_XML_INTERFACE(IXMLRessources)
XJ_XML_INTERFACE(IXMLListsContainer)
XJ_XML_INTERFACE(IXMLLists)
XJ_XML_INTERFACE(IXMLItemList)
XJ_XML_INTERFACE(IXMLListDataList)
XJ_XML_INTERFACE(IXMLListData)
XJ_XML_INTERFACE(IXMLMesuresContainer)
XJ_XML_INTERFACE(IXMLMesureCategoryContainer)
XJ_XML_INTERFACE(IXMLHistoryContainer)
XJ_XML_INTERFACE(IXMLValidationContainer)
XJ_XML_INTERFACE(IXMLProject)
XJ_XML_INTERFACE(IXMLFileContainer)
XJ_XML_INTERFACE(IXMLPrevalidationTemplates)
XJ_XML_INTERFACE(IXMLPrevalidationItems)
XJ_XML_INTERFACE(IXMLRequiredDocumentTemplates)
XJ_XML_INTERFACE(IXMLRequiredDocuments)
XJ_XML_INTERFACE(IXMLListeAppuiUnitaire)
XJ_XML_INTERFACE(IXMLWarningContainer)
XJ_XML_INTERFACE(IXMLMonthlyUsageContainer)
XJ_XML_INTERFACE(IXMLEnergyEndUsageContainer)
XJ_XML_INTERFACE(IXMLVocationSummary)
XJ_XML_INTERFACE(IXMLDOVSimulations)
XJ_XML_INTERFACE(IXMLDOVHotWaterLoop)
XJ_XML_INTERFACE(IXMLDOVChilledWaterLoop)
XJ_XML_INTERFACE(IXMLDOVHPWaterLoop)
XJ_XML_INTERFACE(IXMLPlenum)
XJ_XML_INTERFACE(IXMLCVCDuct)
XJ_XML_INTERFACE(IXMLFinancialAidDetails)
XJ_XML_INTERFACE(IXMLChilledCounterLowTemperature)
XJ_XML_INTERFACE(IXMLChilledCounterMidTemperature)
XJ_XML_INTERFACE(IXMLChilledCounterHighTemperature)
XJ_XML_INTERFACE(IXMLEC_Plant_Regulation)
XJ_XML_INTERFACE(IXMLEC_CVC_Regulation)
XJ_XML_INTERFACE(IXMLEC_CVCA_TERMINAL)
XJ_XML_INTERFACE(IXMLEC_CVCA_PERIPHERAL)
XJ_XML_INTERFACE(IXMLEC_CVCA_TERMINAL_ENERGY)
XJ_XML_INTERFACE(IXMLEC_CVC_ENERGY)
XJ_XML_INTERFACE(IXMLEC_CVC_HEATING_ENERGY)
XJ_XML_INTERFACE(IXMLEC_CVC_PREHEATING_ENERGY)
XJ_XML_INTERFACE(IXMLEC_CVC_HUMIDIFIER_ENERGY)
XJ_XML_INTERFACE(IXMLEC_CVC_HEATING_EFFICIENCY)
XJ_XML_INTERFACE(IXMLEC_CVC_PREHEATING_EFFICIENCY)
XJ_XML_INTERFACE(IXMLEC_CVC_HUMIDIFIER_EFFICIENCY)
XJ_XML_INTERFACE(IXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE)
XJ_XML_INTERFACE(IXMLEC_CVC_COOLING_SYSTEM)
XJ_XML_INTERFACE(IXMLEC_Boiler_Energy)
XJ_XML_INTERFACE(IXMLEC_Boiler_Type)
XJ_XML_INTERFACE(IXMLEC_Boiler_Number)
XJ_XML_INTERFACE(IXMLEC_DHW_Energy)
XJ_XML_INTERFACE(IXMLEC_BldgAzimuth)
XJ_XML_INTERFACE(IXMLEC_BldgOrientation)
XJ_XML_INTERFACE(IXMLEC_OccupationDensity)
XJ_XML_INTERFACE(IXMLEC_NewAirPerOccupant)
XJ_XML_INTERFACE(IXMLEC_NewAirPerSurface)
XJ_XML_INTERFACE(IXMLEC_DistributionNetwork)
XJ_XML_INTERFACE(IXMLEC_Chiller_Number)
XJ_XML_INTERFACE(IXMLEC_Chiller_CondenserType)
XJ_XML_INTERFACE(IXMLEC_Chiller_VariableSpeedCompressor)
#undef XJ_XML_INTERFACE

// The accessors an interface declares from its tag table (XJ.EE.XML.Building.Tags.h).
#define XJ_TAG_DECL(Kind, Tag, Class, Intf, Default) XJ_TAG_DECL_##Kind(Tag, Intf)
#define XJ_TAG_DECL_Cell(Tag, Intf) virtual Intf##Ptr Get_##Tag() = 0;
#define XJ_TAG_DECL_Fill(Tag, Intf) virtual Intf##Ptr Get_##Tag() = 0;
#define XJ_TAG_DECL_Known(Tag, Intf)
#define XJ_TAG_DECL_Reg(Tag, Intf)
#define XJ_TAG_DECL_Int(Tag, Intf) \
    virtual int Get_##Tag() = 0;   \
    virtual void Set_##Tag(int Value) = 0;
#define XJ_TAG_DECL_Text(Tag, Intf)          \
    virtual std::string Get_##Tag() = 0; \
    virtual void Set_##Tag(const std::string& Value) = 0;
#define XJ_TAG_DECL_Bool(Tag, Intf) \
    virtual bool Get_##Tag() = 0;   \
    virtual void Set_##Tag(bool Value) = 0;
// A category's option keys: X(Kind, Key).
#define XJ_OPTION_DECL(Kind, Key) XJ_OPTION_DECL_##Kind(Key)
#define XJ_OPTION_DECL_Bool(Key)    \
    virtual bool Get_##Key() = 0;   \
    virtual void Set_##Key(bool Value) = 0;
#define XJ_OPTION_DECL_Int(Key)    \
    virtual int Get_##Key() = 0;   \
    virtual void Set_##Key(int Value) = 0;

// ---- Core -------------------------------------------------------------------------------------------------

// "Root": the building variants and the document-wide sections. Operations in declaration order.
class IXMLVocationContainer : public virtual plat::TXMLNode {
public:
    virtual IXMLVocationListPtr Get_VocationItem() = 0;
    virtual IXMLHistoryContainerPtr Get_EnergyHistory() = 0;
    virtual IXMLValidationContainerPtr Get_Validations() = 0;
    virtual std::string Get_Version() = 0;
    virtual std::string Get_GSUSVersion() = 0;
    virtual std::string Get_SubmittedVersion() = 0;
    virtual std::string Get_CurrentVersion() = 0;
    virtual int Get_AcceptedTechnical() = 0;
    virtual int Get_AcceptedAdm() = 0;
    virtual int Get_Revision() = 0;
    virtual IXMLMesuresContainerPtr Get_Mesures() = 0;
    virtual IXMLMoteurContainerPtr Get_Moteur() = 0;
    virtual double Get_AideFinanciere() = 0;
    virtual IXMLRessourcesPtr Get_Ressources() = 0;
    virtual IXMLProjectPtr Get_Project() = 0;
    virtual IXMLFileContainerPtr Get_Files() = 0;
    virtual IXMLPrevalidationTemplatesPtr Get_PrevalidationTemplates() = 0;
    virtual IXMLPrevalidationItemsPtr Get_PrevalidationItems() = 0;
    virtual IXMLRequiredDocumentTemplatesPtr Get_RequiredDocumentTemplates() = 0;
    virtual IXMLRequiredDocumentsPtr Get_RequiredDocuments() = 0;
    virtual void Set_Version(const std::string& Value) = 0;
    virtual void Set_GSUSVersion(const std::string& Value) = 0;
    virtual void Set_SubmittedVersion(const std::string& Value) = 0;
    virtual void Set_CurrentVersion(const std::string& Value) = 0;
    virtual void Set_AcceptedTechnical(int Value) = 0;
    virtual void Set_AcceptedAdm(int Value) = 0;
    virtual void Set_Revision(int Value) = 0;
    virtual void Set_AideFinanciere(double Value) = 0;
    virtual std::uint8_t GetProjectClass() = 0;
    virtual std::uint8_t GetSavingsRatioClass() = 0;
    virtual std::uint8_t GetCompletedWorkClass() = 0;
    virtual bool HasNonStandardValues() = 0;
    virtual IXMLListeAppuiUnitairePtr Get_AppuisUnitaire() = 0;
    virtual void Repair() = 0;
    virtual void AutoFill(std::uint8_t A, std::uint8_t B, double Value, int N1, int N2, std::uint8_t C,
                          std::uint8_t D) = 0;
};

// "VocationItem": one building variant; "Index" is its vocation number. The measure-effect applicators that
// come between UpdateHotWaterSetPointDefault and ResetToDefaults in the original's order belong to the
// measures family and are added with it.
class IXMLVocation : public virtual plat::TXMLNode {
public:
    virtual int Get_Index() = 0;
    virtual int Get_NoSim() = 0;
    virtual bool Get_NoSimPEBC() = 0;
    virtual bool Get_SimOk() = 0;
    virtual bool Get_CanGenerateMeasures() = 0;
    virtual std::string Get_DisplayName() = 0;
    virtual std::string Get_DisplayNameEn() = 0;
    virtual std::string Get_ProjectTitle() = 0;
    virtual IXMLEtudeContainerPtr Get_Etude() = 0;
    virtual IXMLZoneCategoryContainerPtr Get_Zones() = 0;
    virtual IXMLPlenumContainerPtr Get_Plenums() = 0;
    virtual IXMLCVCContainerPtr Get_CVC() = 0;
    virtual IXMLChaudiereContainerPtr Get_Chaudiere() = 0;
    virtual IXMLRefroidisseurContainerPtr Get_Refroidisseur() = 0;
    virtual IXMLMesureCategoryContainerPtr Get_Mesures() = 0;
    virtual bool IsProposed() = 0;
    virtual int Get_AcceptedAdm() = 0;
    virtual int Get_AcceptedSuperAdm() = 0;
    virtual IXMLWarningContainerPtr Get_Warnings() = 0;
    virtual IXMLMonthlyUsageContainerPtr Get_MonthlyUsage() = 0;
    virtual IXMLEnergyEndUsageContainerPtr Get_EnergyEndUsage() = 0;
    virtual bool Get_NoBuilding() = 0;
    virtual bool Get_Hide() = 0;
    virtual IXMLVocationSummaryPtr Get_VocationSummary() = 0;
    virtual bool Get_DerogOnly() = 0;
    virtual bool Get_Obsolete() = 0;
    virtual bool Get_NoUpdate() = 0;
    virtual int Get_ProjectKinds() = 0;
    virtual bool Get_HousingUnits() = 0;
    virtual bool Get_EEWizard() = 0;
    virtual bool Get_EE4() = 0;
    virtual IXMLElementCoquillePtr Get_FromTulvo() = 0;
    virtual IXMLElementCoquillePtr Get_TulvoDifferenceComment() = 0;
    virtual IXMLDOVHotWaterLoopPtr Get_HotWaterLoop() = 0;
    virtual IXMLDOVChilledWaterLoopPtr Get_ChilledWaterLoop() = 0;
    virtual IXMLDOVHPWaterLoopPtr Get_HPWaterLoop() = 0;
    virtual IXMLDOVSimulationsPtr Get_Simulations() = 0;
    virtual void Set_Index(int Value) = 0;
    virtual void Set_NoSim(int Value) = 0;
    virtual void Set_NoSimPEBC(bool Value) = 0;
    virtual void Set_SimOk(bool Value) = 0;
    virtual void Set_CanGenerateMeasures(bool Value) = 0;
    virtual void Set_DisplayName(const std::string& Value) = 0;
    virtual void Set_DisplayNameEn(const std::string& Value) = 0;
    virtual void Set_ProjectTitle(const std::string& Value) = 0;
    virtual void Set_AcceptedAdm(int Value) = 0;
    virtual void Set_AcceptedSuperAdm(int Value) = 0;
    virtual void Set_NoBuilding(bool Value) = 0;
    virtual void Set_Hide(bool Value) = 0;
    virtual void Set_DerogOnly(bool Value) = 0;
    virtual void Set_Obsolete(bool Value) = 0;
    virtual void Set_NoUpdate(bool Value) = 0;
    virtual void Set_ProjectKinds(int Value) = 0;
    virtual void Set_HousingUnits(bool Value) = 0;
    virtual void Set_EEWizard(bool Value) = 0;
    virtual void Set_EE4(bool Value) = 0;
    virtual bool HasHeatPumpType1630Loop() = 0;
    virtual bool UsesHotWater() = 0;
    virtual bool UsesChilledWater() = 0;
    virtual bool HasHeatPumpZones() = 0;
    virtual bool NeedsCoolingTower() = 0;
    virtual TXJSimEngine GetSimEngine() = 0;
    virtual bool IsAllElectric() = 0;
    virtual double GetEnergyForecastTotal() = 0;
    virtual double GetTotalNetSaving() = 0;
    virtual bool HasExploitationCategory() = 0;
    virtual void ConvertToCustomValues(bool Windows, bool Slab, bool Basement, bool NewAirPerOccupant) = 0;
    virtual void RepairWaterLoops() = 0;
    virtual void UpdateHotWaterSetPointDefault() = 0;
    virtual void ResetToDefaults() = 0;
    virtual void UpdateMeasureTotals() = 0;
};

// The "VocationItem" children of the root. The position of a variant: IndexOf.
class IXMLVocationList : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLVocationPtr Get_Item(int Index) = 0;   // none outside 0 .. Count - 1
    virtual IXMLVocationPtr Add() = 0;
    virtual IXMLVocationPtr Insert(int Index) = 0;
    virtual IXMLVocationPtr FindByIndex(int VocationNumber) = 0;   // the first in list order; none
};

// "Moteur": the engine library texts of the template. Getters, then setters ("REFGLIB" before "VARLIB").
class IXMLMoteurContainer : public virtual plat::TXMLNode {
public:
    virtual std::string Get_DOELIB() = 0;
    virtual std::string Get_DOE22LIB() = 0;
    virtual std::string Get_EPLUSLIB() = 0;
    virtual std::string Get_VARLIB() = 0;
    virtual std::string Get_REFGLIB() = 0;
    virtual std::string Get_RATELIB() = 0;
    virtual std::string Get_SCHEDULES() = 0;
    virtual void Set_DOELIB(const std::string& Value) = 0;
    virtual void Set_DOE22LIB(const std::string& Value) = 0;
    virtual void Set_EPLUSLIB(const std::string& Value) = 0;
    virtual void Set_REFGLIB(const std::string& Value) = 0;
    virtual void Set_VARLIB(const std::string& Value) = 0;
    virtual void Set_RATELIB(const std::string& Value) = 0;
    virtual void Set_SCHEDULES(const std::string& Value) = 0;
};

// The choice lists "Ressources" / "Lists" / "ItemList" / "ListData".
class IXMLRessources : public virtual plat::TXMLNode {
public:
    virtual IXMLListsContainerPtr Get_Lists() = 0;
};
class IXMLListsContainer : public virtual plat::TXMLNode {
public:
    virtual IXMLListsPtr Get_ItemList() = 0;
};
class IXMLLists : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLItemListPtr Get_Item(int Index) = 0;   // EListError out of range
    virtual IXMLItemListPtr Add() = 0;
    virtual IXMLItemListPtr Insert(int Index) = 0;
};
class IXMLItemList : public virtual plat::TXMLNode {
public:
    virtual std::string Get_Name() = 0;
    virtual IXMLListDataListPtr Get_ListData() = 0;
    virtual int Get_DefaultID() = 0;   // 0 when absent
    virtual void Set_Name(const std::string& Value) = 0;
    virtual void Set_DefaultID(int Value) = 0;
};
class IXMLListDataList : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLListDataPtr Get_Item(int Index) = 0;
    virtual IXMLListDataPtr Add() = 0;
    virtual IXMLListDataPtr Insert(int Index) = 0;
};
class IXMLListData : public virtual plat::TXMLNode {
public:
    virtual int Get_ID() = 0;                      // 0 when absent or not a number
    virtual std::string Get_Description() = 0;
    virtual std::string Get_DescriptionEn() = 0;
    virtual int Get_ReplacedByID() = 0;            // -1 when absent or not a number
    virtual std::string Get_ExtendedDescription() = 0;
    virtual void Set_ID(int Value) = 0;
    virtual void Set_Description(const std::string& Value) = 0;
    virtual void Set_DescriptionEn(const std::string& Value) = 0;
    virtual void Set_ReplacedByID(int Value) = 0;
    virtual void Set_ExtendedDescription(const std::string& Value) = 0;
};
// IXMLFileInfo is declared with its class in XJ.EE.XML.FileInfo.h.

// ---- Typed value cells ------------------------------------------------------------------------------------

class IXMLEC_Plant_Regulation : public virtual IXMLElementCoquille {};
class IXMLEC_CVC_Regulation : public virtual IXMLElementCoquille {};
class IXMLEC_CVCA_TERMINAL : public virtual IXMLElementCoquille {};
class IXMLEC_CVCA_PERIPHERAL : public virtual IXMLElementCoquille {};
class IXMLEC_CVCA_TERMINAL_ENERGY : public virtual IXMLElementCoquille {};
class IXMLEC_CVC_ENERGY : public virtual IXMLElementCoquille {};
class IXMLEC_CVC_HEATING_ENERGY : public virtual IXMLEC_CVC_ENERGY {};
class IXMLEC_CVC_PREHEATING_ENERGY : public virtual IXMLEC_CVC_ENERGY {};
class IXMLEC_CVC_HUMIDIFIER_ENERGY : public virtual IXMLEC_CVC_ENERGY {};
class IXMLEC_CVC_HEATING_EFFICIENCY : public virtual IXMLElementCoquille {};
class IXMLEC_CVC_PREHEATING_EFFICIENCY : public virtual IXMLElementCoquille {};
class IXMLEC_CVC_HUMIDIFIER_EFFICIENCY : public virtual IXMLElementCoquille {};
class IXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE : public virtual IXMLElementCoquille {};
class IXMLEC_Boiler_Energy : public virtual IXMLElementCoquille {};
class IXMLEC_Boiler_Type : public virtual IXMLElementCoquille {};
class IXMLEC_Boiler_Number : public virtual IXMLElementCoquille {};
class IXMLEC_DHW_Energy : public virtual IXMLElementCoquille {};
class IXMLEC_BldgAzimuth : public virtual IXMLElementCoquille {};
class IXMLEC_BldgOrientation : public virtual IXMLElementCoquille {};
class IXMLEC_OccupationDensity : public virtual IXMLElementCoquille {};
class IXMLEC_NewAirPerOccupant : public virtual IXMLElementCoquille {};
class IXMLEC_NewAirPerSurface : public virtual IXMLElementCoquille {};
class IXMLEC_DistributionNetwork : public virtual IXMLElementCoquille {};
class IXMLEC_Chiller_Number : public virtual IXMLElementCoquille {};
class IXMLEC_Chiller_CondenserType : public virtual IXMLElementCoquille {};
class IXMLEC_CVC_COOLING_SYSTEM : public virtual IXMLElementCoquille {};
class IXMLEC_Chiller_VariableSpeedCompressor : public virtual IXMLElementCoquille {};

// ---- Building document ------------------------------------------------------------------------------------

// "Etude": the study of a building variant; its cooling towers are children bound as IXMLWaterTower.
class IXMLEtudeContainer : public virtual plat::TXMLNode {
public:
    XJ_ETUDE_TAGS(XJ_TAG_DECL)
    // The cell "RegulationChaudiereAjustementTempExt" again.
    virtual IXMLEC_Plant_RegulationPtr Get_PlantRegulation() = 0;
    // The study's repair pass, run by the root's Repair; the study's own step fills it.
    virtual void Repair() {}
};

// "Zones".
class IXMLZoneCategoryContainer : public virtual plat::TXMLNode {
public:
    virtual IXMLZoneCategoryDataContainerPtr Get_ZoneCategoryData() = 0;
    XJ_ZONES_TAGS(XJ_TAG_DECL)
};

// "ZoneCategoryData": the categories ("ZoneCategoryDataItem"), position 0 the model category.
class IXMLZoneCategoryDataContainer : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLZoneContainerPtr Get_Item(int Index) = 0;
    virtual IXMLZoneContainerPtr Add() = 0;
    virtual IXMLZoneContainerPtr Insert(int Index) = 0;
    virtual IXMLZonePtr FindZoneById(const std::string& Id) = 0;
    virtual IXMLZoneContainerPtr FindCategoryByIndex(int Index) = 0;
    // The first zone, categories and zones from position 1, whose "DisplayName" equals Name ignoring every
    // "§ " and ASCII case; none for an empty Name.
    virtual IXMLZonePtr FindZoneByName(const std::string& Name) = 0;
    virtual int GetZoneCount() = 0;
    // The counters of the zones of the categories with CHILLED_COUNTER, zones whose "Id" is ExceptZoneId apart.
    virtual int GetChilledCounterCount(const std::string& ExceptZoneId) = 0;
    // The zones' repair pass, run by the root's Repair; the zone family's step fills it.
    virtual void RepairZones() {}
    // The zones and systems made from a wizard's answers (the root's AutoFill); the zone family's step fills it.
    virtual void AutoFill(std::uint8_t /*A*/, std::uint8_t /*B*/, double /*Value*/, int /*N1*/, int /*N2*/,
                          std::uint8_t /*C*/, std::uint8_t /*D*/) {}
};

// One zone category, with its "Index" and its zones "Data".
class IXMLZoneContainer : public virtual plat::TXMLNode {
public:
    virtual int Get_Index() = 0;
    virtual void Set_Index(int Value) = 0;
    virtual IXMLDataContainerPtr Get_Data() = 0;
    XJ_ZONE_CATEGORY_TAGS(XJ_TAG_DECL)
    XJ_ZONE_CATEGORY_OPTIONS(XJ_OPTION_DECL)
    // Removes the category, after its companion when the category belongs to the reference building.
    virtual void DeleteCategory() = 0;
};

// The zones "Data" of a category ("DataItem"), position 0 the model zone.
class IXMLDataContainer : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLZonePtr Get_Item(int Index) = 0;
    virtual IXMLZonePtr Add() = 0;
    virtual IXMLZonePtr Insert(int Index) = 0;
    virtual int GetZoneCount() = 0;   // the items less the model zone
    virtual int GetChilledCounterCount(const std::string& ExceptZoneId) = 0;
};

// One zone "DataItem".
class IXMLZone : public virtual plat::TXMLNode {
public:
    virtual std::string Get_Id() = 0;
    virtual void Set_Id(const std::string& Value) = 0;
    virtual IXMLZonesChilledCountersPtr Get_ZonesChilledCounters() = 0;
    virtual IXMLZonesWalkInCoolersPtr Get_ZonesWalkInCoolers() = 0;
    virtual IXMLZoneContainerPtr GetZoneCategory() = 0;   // none when the zone is not in a category
    virtual IXMLVocationPtr GetVocation() = 0;            // none when the chain up breaks
    XJ_ZONE_TAGS(XJ_TAG_DECL)
};

class IXMLCVCContainer : public virtual plat::TXMLNode {
public:
    virtual IXMLCVCDataContainerPtr Get_Data() = 0;
    XJ_CVC_CONTAINER_TAGS(XJ_TAG_DECL)
};

class IXMLCVCDataContainer : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLCVCPtr Get_Item(int Index) = 0;
    virtual IXMLCVCPtr Add() = 0;
    virtual IXMLCVCPtr Insert(int Index) = 0;
    virtual IXMLCVCPtr FindSystemById(const std::string& Id) = 0;
    virtual IXMLCVCPtr FindSystemByName(const std::string& Name) = 0;   // "§ " and ASCII case ignored
    // The systems' repair pass, run by the root's Repair; the HVAC family's step fills it.
    virtual void RepairSystems() {}
};

class IXMLCVC : public virtual plat::TXMLNode {
public:
    virtual std::string Get_Id() = 0;
    virtual void Set_Id(const std::string& Value) = 0;
    virtual IXMLVocationPtr GetVocation() = 0;
    XJ_CVC_TAGS(XJ_TAG_DECL)
    virtual bool IsProposedChanged() = 0;
    virtual void SetProposedChangedFlag(bool Value) = 0;
    virtual bool AlwaysFalse() { return false; }
};

class IXMLChaudiereContainer : public virtual plat::TXMLNode {
public:
    virtual IXMLChaudiereDataContainerPtr Get_Data() = 0;
    XJ_PLANT_CONTAINER_TAGS(XJ_TAG_DECL)
};

class IXMLChaudiereDataContainer : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLChaudierePtr Get_Item(int Index) = 0;
    virtual IXMLChaudierePtr Add() = 0;
    virtual IXMLChaudierePtr Insert(int Index) = 0;
    virtual IXMLChaudierePtr FindGroupById(const std::string& Id) = 0;
    virtual IXMLChaudierePtr FindGroupByName(const std::string& Name) = 0;   // "§ " and ASCII case ignored
    virtual bool IsAllElectric() = 0;
    virtual bool HasReadOnlyGroup() = 0;
    virtual IXMLChaudierePtr GetReadOnlyGroup() = 0;
    virtual bool HasGroundSourceHeatPump() = 0;
    virtual double GetFuelBoilerCapacity() = 0;
    virtual double GetElectricBoilerCapacity() = 0;
    virtual int CountUsedGroups() = 0;
    // The groups' repair pass, run by the root's Repair; the boiler family's step fills it.
    virtual void RepairGroups() {}
};

class IXMLChaudiere : public virtual plat::TXMLNode {
public:
    virtual std::string Get_Id() = 0;
    virtual void Set_Id(const std::string& Value) = 0;
    virtual IXMLVocationPtr GetVocation() = 0;
    XJ_CHAUDIERE_TAGS(XJ_TAG_DECL)
    virtual void SetReadOnlyFlag(bool Value) = 0;
    virtual bool IsReadOnly() = 0;
    virtual bool IsProposedChanged() = 0;
    virtual bool IsElectric() = 0;
    virtual bool IsInUse() = 0;
    virtual void SetProposedChangedFlag(bool Value) = 0;
};

class IXMLRefroidisseurContainer : public virtual plat::TXMLNode {
public:
    virtual IXMLRefroidisseurDataContainerPtr Get_Data() = 0;
    XJ_PLANT_CONTAINER_TAGS(XJ_TAG_DECL)
};

class IXMLRefroidisseurDataContainer : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLRefroidisseurPtr Get_Item(int Index) = 0;
    virtual IXMLRefroidisseurPtr Add() = 0;
    virtual IXMLRefroidisseurPtr Insert(int Index) = 0;
    virtual IXMLRefroidisseurPtr FindGroupById(const std::string& Id) = 0;
    virtual bool HasNonAirCooledChiller() = 0;
    virtual IXMLRefroidisseurPtr FindGroupByName(const std::string& Name) = 0;   // "§ " and ASCII case ignored
    virtual int CountUsedGroups() = 0;                                          // from position 0
    virtual double GetTotalCapacity() = 0;
    virtual int CountGroupsWithCondenser(int CondenserType, const IXMLRefroidisseurPtr& Except) = 0;
    virtual bool HasTowerCondenserChiller() = 0;
    // The groups' repair pass, run by the root's Repair; the chiller family's step fills it.
    virtual void RepairGroups() {}
};

class IXMLRefroidisseur : public virtual plat::TXMLNode {
public:
    virtual std::string Get_Id() = 0;
    virtual void Set_Id(const std::string& Value) = 0;
    virtual IXMLVocationPtr GetVocation() = 0;
    XJ_REFROIDISSEUR_TAGS(XJ_TAG_DECL)
    virtual bool IsProposedChanged() = 0;
    virtual bool IsInUse() = 0;
    virtual void SetProposedChangedFlag(bool Value) = 0;
};

// "ZonesChilledCounters" of a zone: three temperature classes.
class IXMLZonesChilledCounters : public virtual plat::TXMLNode {
public:
    virtual IXMLChilledCounterTypePtr Get_LowTempChilledCounter() = 0;
    virtual IXMLChilledCounterTypePtr Get_MidTempChilledCounter() = 0;
    virtual IXMLChilledCounterTypePtr Get_HighTempChilledCounter() = 0;
    XJ_ZONES_CHILLED_COUNTERS_TAGS(XJ_TAG_DECL)
    virtual double GetTotalCounterLength() = 0;
    virtual int GetCounterCount() = 0;   // each list from position 1
    virtual IXMLChilledCounterTypePtr GetUsedClass(int Index) = 0;
    virtual IXMLChilledCounterPtr FindCounterById(const std::string& Id) = 0;   // each list from position 1
};

// A temperature class of refrigerated counters: level 0 low, 1 mid, 2 high.
class IXMLChilledCounterType : public virtual plat::TXMLNode {
public:
    virtual IXMLChilledCounterContainerPtr Get_ChilledCounter() = 0;
    virtual std::string GetCaption() = 0;
    virtual int GetLevel() = 0;
    XJ_CHILLED_COUNTER_TYPE_TAGS(XJ_TAG_DECL)
    virtual double GetTotalLength() = 0;
};

// The own readers of the three classes: the counter of that cabinet class, none when absent.
class IXMLChilledCounterLowTemperature : public virtual IXMLChilledCounterType {
public:
    virtual IXMLChilledCounterPtr Get_Class1() = 0;
    virtual IXMLChilledCounterPtr Get_Class4a() = 0;
    virtual IXMLChilledCounterPtr Get_Class5() = 0;
    virtual IXMLChilledCounterPtr Get_Class8a() = 0;
};
class IXMLChilledCounterMidTemperature : public virtual IXMLChilledCounterType {
public:
    virtual IXMLChilledCounterPtr Get_Class2() = 0;
    virtual IXMLChilledCounterPtr Get_Class3() = 0;
    virtual IXMLChilledCounterPtr Get_Class4b() = 0;
    virtual IXMLChilledCounterPtr Get_Class6() = 0;
    virtual IXMLChilledCounterPtr Get_Class8b() = 0;
};
class IXMLChilledCounterHighTemperature : public virtual IXMLChilledCounterType {
public:
    virtual IXMLChilledCounterPtr Get_Class7a() = 0;
    virtual IXMLChilledCounterPtr Get_Class7b() = 0;
    virtual IXMLChilledCounterPtr Get_Class7c() = 0;
    virtual IXMLChilledCounterPtr Get_Class8c() = 0;
};

class IXMLChilledCounterContainer : public virtual plat::TXMLNode {
public:
    virtual IXMLChilledCounterContainerDataPtr Get_Data() = 0;
    XJ_CHILLED_COUNTER_CONTAINER_TAGS(XJ_TAG_DECL)
};

class IXMLChilledCounterContainerData : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLChilledCounterPtr Get_Item(int Index) = 0;
    virtual IXMLChilledCounterPtr Add() = 0;
    virtual IXMLChilledCounterPtr Insert(int Index) = 0;
    virtual IXMLChilledCounterPtr FindCounterByClass(int ClassId) = 0;
    virtual double GetTotalLength() = 0;   // every counter, from position 0
    virtual int CountUsedCounters() = 0;   // length above 0
    virtual IXMLChilledCounterPtr GetUsedCounter(int Index) = 0;
};

class IXMLChilledCounter : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_ChilledCounterClass() = 0;
    virtual std::string Get_Id() = 0;
    virtual void Set_Id(const std::string& Value) = 0;
    XJ_CHILLED_COUNTER_TAGS(XJ_TAG_DECL)
    virtual IXMLZonePtr GetZone() = 0;   // none when the chain up breaks
    virtual bool AlwaysTrue() { return true; }
};

// "ZonesWalkInCoolers" of a zone: two temperature classes.
class IXMLZonesWalkInCoolers : public virtual plat::TXMLNode {
public:
    virtual IXMLWalkInCoolerTypePtr Get_LowTempWalkInCooler() = 0;
    virtual IXMLWalkInCoolerTypePtr Get_MidTempWalkInCooler() = 0;
    XJ_ZONES_WALK_IN_COOLERS_TAGS(XJ_TAG_DECL)
    virtual double GetTotalCoolerArea() = 0;
};

// A class of walk-in coolers, told by its own tag: level 0 low, 1 mid, -1 any other tag.
class IXMLWalkInCoolerType : public virtual plat::TXMLNode {
public:
    virtual int GetLevel() = 0;
    virtual std::string GetCaption() = 0;
    XJ_WALK_IN_COOLER_TYPE_TAGS(XJ_TAG_DECL)
};

// "CVCCentralDuct1" / "CVCCentralDuct2" of an HVAC system.
class IXMLCVCDuct : public virtual plat::TXMLNode {
public:
    XJ_CVC_DUCT_TAGS(XJ_TAG_DECL)
    virtual void Repair() = 0;
    virtual void ApplyDefaultTemperatures() = 0;
};

// A cooling tower of the study.
class IXMLWaterTower : public virtual plat::TXMLNode {
public:
    XJ_WATER_TOWER_TAGS(XJ_TAG_DECL)
    virtual void Repair() = 0;
    virtual bool IsRequired() = 0;   // whether the building needs the tower
};

// "Plenums" of a building variant, items "Plenum".
class IXMLPlenumContainer : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLPlenumPtr Get_Item(int Index) = 0;   // EListError out of range
    virtual IXMLPlenumPtr Add() = 0;
    virtual IXMLPlenumPtr Insert(int Index) = 0;
};
class IXMLPlenum : public virtual plat::TXMLNode {
public:
    XJ_PLENUM_TAGS(XJ_TAG_DECL)
};
class IXMLIIEBuildingGroupList : public virtual plat::TXMLNodeCollection {};
class IXMLIIEChillerList : public virtual plat::TXMLNodeCollection {};
class IXMLIIEExploitationScheduleList : public virtual plat::TXMLNodeCollection {};
class IXMLPMEProjets : public virtual plat::TXMLNode {};

// ---- Measures document ------------------------------------------------------------------------------------

class IXMLMesureContainer : public virtual plat::TXMLNode {};
class IXMLMesureDataContainer : public virtual plat::TXMLNodeCollection {};
class IXMLMesure : public virtual plat::TXMLNode {};
class IXMLAddInfoContentList : public virtual plat::TXMLNodeCollection {};
class IXMLAddInfoContent : public virtual plat::TXMLNode {};
class IXMLMesureList : public virtual plat::TXMLNodeCollection {};
class IXMLMesureItem : public virtual plat::TXMLNode {};
class IXMLFieldList : public virtual plat::TXMLNodeCollection {};
class IXMLConditionList : public virtual plat::TXMLNodeCollection {};
class IXMLAdditionalInformationContainer : public virtual plat::TXMLNode {};

// ---- Programme, validation and energy records -------------------------------------------------------------

class IXMLHistoryDataContainer : public virtual plat::TXMLNodeCollection {};
class IXMLWarningList : public virtual plat::TXMLNodeCollection {};
class IXMLWarning : public virtual plat::TXMLNode {};
class IXMLFileList : public virtual plat::TXMLNodeCollection {};
class IXMLFileIDList : public virtual plat::TXMLNodeCollection {};
class IXMLPrevalidationTemplateList : public virtual plat::TXMLNodeCollection {};
class IXMLPrevalidationTemplate : public virtual plat::TXMLNode {};
class IXMLPrevalidationItemList : public virtual plat::TXMLNodeCollection {};
class IXMLPrevalidationItem : public virtual plat::TXMLNode {};
class IXMLRequiredDocumentTemplateList : public virtual plat::TXMLNodeCollection {};
class IXMLRequiredDocumentList : public virtual plat::TXMLNodeCollection {};
class IXMLRequiredDocument : public virtual plat::TXMLNode {};
// The study's "FinancialAidDetails" (items "FinancialAidDetail").
class IXMLFinancialAidDetails : public virtual plat::TXMLNodeCollection {
public:
    virtual void Repair() = 0;
};
class IXMLDerogation;
// The derogations of "Project" (item tag "Derogation"), beside the sections.
class IXMLDerogationList : public virtual plat::TXMLNodeCollection {
public:
    virtual std::shared_ptr<IXMLDerogation> Get_Item(int Index) = 0;   // EListError out of range
    virtual std::shared_ptr<IXMLDerogation> FindByID(const std::string& ID) = 0;
    virtual std::shared_ptr<IXMLDerogation> Add() = 0;
    virtual std::shared_ptr<IXMLDerogation> Insert(int Index) = 0;
    virtual void RemoveZeroDerogations() = 0;   // last to first, every "Value" reading 0
    virtual int GetUsedCount() = 0;             // "Value" above 0
};

// ---- Catalogue measures -----------------------------------------------------------------------------------

// The kinds of catalogue conditions; the condition engine gives them their meaning.
enum TMeasureCompare : std::uint8_t {
    mcValue, mcInvValue, mcEffect, mcNotNull, mcBit, mcBitNotInExisting, mcExact, mcIs, mcDiff, mcPropTrue,
    mcNotExTrue, mcDiffSystem, mcIsUniqueCVC, mcIsUniqueChiller, mcIsUniqueBoiler, mcBetter, mcSameDouble,
    mcNotMesure, mcIsElectric, mc3lamps, mcLowFactBallast, mcBasementWallIsolation, mcHeatPumpsType,
    mcChillerChanged, mcRezoning, mcEfficiencyValue, mcExtWallExist, mcWalkInCoolerLow, mcWalkInCoolerMid,
    mcChilledCounterLow, mcChilledCounterMid, mcChilledCounterHigh, mcIsInProp, mcIsNotInProp,
    mcBoilersPresent, mcIntLightingRegulation, mcHVACRecoverySystem, mcChillersPresent, mcNotPoolPresent,
    mcNotDessiccantSystemPresent, mcCVCIsUsed, mcNotZoneNoCo2, mcNotZoneNoCentralCommand,
    mcChilledCounterPresent, mcZoneHasOption, mcNotZoneHasOption, mcNewBoilerHeatPump, mcWalkInCoolerPresent,
    mcOilOnAutonomousNetworkOnly, mcChillerIsActive, mcBoilerIsActive, mcDiffCVCAPeripheral, mcDummy
};

// A list of catalogue measures holding a reference on each item it contains.
class TMesureItemList {
public:
    // A measure whose element was removed, or whose document was closed, is no longer an item: every
    // operation first lets such entries go.
    int Count() const;
    const IXMLMesureItemPtr& Items(int Index) const;   // EListError out of range
    int Add(IXMLMesureItemPtr Item);                    // its index
    void Insert(int Index, IXMLMesureItemPtr Item);     // EListError outside 0 .. Count
    // Takes the item out of the list and hands its reference to the caller; none when it was not there.
    IXMLMesureItemPtr Extract(const IXMLMesureItemPtr& Item);
    int Remove(const IXMLMesureItemPtr& Item);   // its former index, -1 when it was not there
    int IndexOf(const IXMLMesureItemPtr& Item) const;
    const IXMLMesureItemPtr& First() const;      // EListError when empty
    const IXMLMesureItemPtr& Last() const;
    void Clear() { FItems.clear(); }

private:
    mutable std::vector<IXMLMesureItemPtr> FItems;   // pruned of detached items on every use
    void Prune() const;
};

// ---- Root binding and variants ----------------------------------------------------------------------------

// The document element "Root" bound as RootClass (created when the document has none).
IXMLVocationContainerPtr GetVocationRoot(plat::XmlDocument& Document, plat::TXMLNodeClass RootClass);

// A value cell holding text only, or any element written as an empty tag (attributes do not count).
bool IsEmptyElement(const plat::TXMLNode& Node);

// Reference tests: the element's variant is the first item of its root's "VocationItem" list. An element
// placed elsewhere than its kind's fixed place raises EIntfCastError; one outside any document tree is not
// a reference element.
bool IsChildOfReferenceVocation(const plat::TXMLNode& Element);
bool IsReferenceZone(IXMLZone& Zone);
bool IsReferenceCVC(IXMLCVC& System);
bool IsReferenceChaudiere(IXMLChaudiere& Group);
bool IsReferenceRefroidisseur(IXMLRefroidisseur& Group);

// The companion variant: item 1 for the variant at position 0, item 0 for any other; none without variant.
IXMLVocationPtr CompanionVocation(const IXMLVocationPtr& Vocation);

// Companion lookups: the element at the same place in the given variant, or in the companion variant when
// none is given. None for no element and whenever a step finds nothing.
IXMLEtudeContainerPtr FindCompanionEtude(const IXMLEtudeContainerPtr& Etude, const IXMLVocationPtr& Vocation = {});
IXMLZoneContainerPtr FindCompanionZoneCategory(const IXMLZoneContainerPtr& Category,
                                               const IXMLVocationPtr& Vocation = {});
IXMLZonePtr FindCompanionZone(const IXMLZonePtr& Zone, const IXMLVocationPtr& Vocation = {});
IXMLDataContainerPtr FindCompanionZoneList(const IXMLDataContainerPtr& ZoneList, const IXMLVocationPtr& Vocation = {});
IXMLCVCPtr FindCompanionCVC(const IXMLCVCPtr& System, const IXMLVocationPtr& Vocation = {});
IXMLCVCDataContainerPtr FindCompanionCVCList(const IXMLCVCDataContainerPtr& SystemList,
                                             const IXMLVocationPtr& Vocation = {});
IXMLCVCDataContainerPtr FindCompanionCVCListOfCVC(const IXMLCVCPtr& System, const IXMLVocationPtr& Vocation = {});
IXMLChaudierePtr FindCompanionChaudiere(const IXMLChaudierePtr& Group, const IXMLVocationPtr& Vocation = {});
IXMLChaudiereDataContainerPtr FindCompanionChaudiereList(const IXMLChaudiereDataContainerPtr& GroupList,
                                                         const IXMLVocationPtr& Vocation = {});
IXMLRefroidisseurPtr FindCompanionRefroidisseur(const IXMLRefroidisseurPtr& Group,
                                                const IXMLVocationPtr& Vocation = {});
IXMLRefroidisseurDataContainerPtr FindCompanionRefroidisseurList(const IXMLRefroidisseurDataContainerPtr& GroupList,
                                                                 const IXMLVocationPtr& Vocation = {});
IXMLZonesChilledCountersPtr FindCompanionZonesChilledCounters(const IXMLZonesChilledCountersPtr& Counters,
                                                              const IXMLVocationPtr& Vocation = {});
IXMLChilledCounterTypePtr FindCompanionChilledCounterType(const IXMLChilledCounterTypePtr& CounterClass,
                                                          const IXMLVocationPtr& Vocation = {});
IXMLChilledCounterPtr FindCompanionChilledCounter(const IXMLChilledCounterPtr& Counter,
                                                  const IXMLVocationPtr& Vocation = {});
IXMLZonesWalkInCoolersPtr FindCompanionZonesWalkInCoolers(const IXMLZonesWalkInCoolersPtr& Coolers,
                                                          const IXMLVocationPtr& Vocation = {});
IXMLWalkInCoolerTypePtr FindCompanionWalkInCoolerType(const IXMLWalkInCoolerTypePtr& CoolerClass,
                                                      const IXMLVocationPtr& Vocation = {});
IXMLWaterTowerPtr FindCompanionWaterTower(const IXMLWaterTowerPtr& Tower, const IXMLVocationPtr& Vocation = {});

// The same-named cell of the companion of the cell's element (created empty when that element lacks it);
// none for a cell of a measure or when the element has no companion. An element of another kind raises
// plat::Exception "FindCompanion(Node: IXMLNode):IXMLNode ->>" followed by its local name.
std::shared_ptr<plat::TXMLNode> FindCompanion(const std::shared_ptr<plat::TXMLNode>& Cell,
                                              const IXMLVocationPtr& Vocation = {});
