#pragma once
// The interfaces of the family's project document, the root binding, and the navigation between the two
// building variants of a project: which variant an element belongs to, and its "companion", the element at
// the same place in the other variant (the first variant is the reference building, the second the proposed
// building). Each family adds its operations to its interfaces here; every interface derives virtually from
// the platform's node, so a binding class implements it and inherits the node once.
// References to elements are shared_ptr (see Plat.XmlBinding.h); none is an empty pointer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Plat.XmlBinding.h"
#include "XJ.EE.StaticDeclaration.h"
#include "XJ.EE.XML.Basics.interfaces.h"
#include "XJ.EE.XML.Building.TagNames.h"
#include "XJ.EE.XML.Vocation.Applicators.h"

namespace plat {
class XmlDocument;
}   // namespace plat
enum TXJVentilatorCurveType : std::uint8_t;
enum TXJOutsideAirControlType : std::uint8_t;
enum TXJInputAirTemperatureMode : std::uint8_t;
enum TXJWaterTowerRegulation : std::uint8_t;

#define XJ_XML_INTERFACE(Name) \
    class Name; \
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
#define XJ_TAG_DECL_Again(Tag, Intf)
#define XJ_TAG_DECL_Int(Tag, Intf) \
    virtual int Get_##Tag() = 0; \
    virtual void Set_##Tag(int Value) = 0;
#define XJ_TAG_DECL_Text(Tag, Intf) \
    virtual std::string Get_##Tag() = 0; \
    virtual void Set_##Tag(const std::string& Value) = 0;
#define XJ_TAG_DECL_Bool(Tag, Intf) \
    virtual bool Get_##Tag() = 0; \
    virtual void Set_##Tag(bool Value) = 0;
// A category's option keys: X(Kind, Key).
#define XJ_OPTION_DECL(Kind, Key) XJ_OPTION_DECL_##Kind(Key)
#define XJ_OPTION_DECL_Bool(Key) \
    virtual bool Get_##Key() = 0; \
    virtual void Set_##Key(bool Value) = 0;
#define XJ_OPTION_DECL_Int(Key) \
    virtual int Get_##Key() = 0; \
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

// "VocationItem": one building variant; "Index" is its vocation number. The measure-effect applicators come
// between UpdateHotWaterSetPointDefault and ResetToDefaults (XJ.EE.XML.Vocation.Applicators.h).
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
    XJ_VOCATION_APPLICATORS(XJ_APPLICATOR_DECL_Z, XJ_APPLICATOR_DECL_H)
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
    virtual int Get_ID() = 0;   // 0 when absent or not a number
    virtual std::string Get_Description() = 0;
    virtual std::string Get_DescriptionEn() = 0;
    virtual int Get_ReplacedByID() = 0;   // -1 when absent or not a number
    virtual std::string Get_ExtendedDescription() = 0;
    virtual void Set_ID(int Value) = 0;
    virtual void Set_Description(const std::string& Value) = 0;
    virtual void Set_DescriptionEn(const std::string& Value) = 0;
    virtual void Set_ReplacedByID(int Value) = 0;
    virtual void Set_ExtendedDescription(const std::string& Value) = 0;
};
// IXMLFileInfo is declared with its class in XJ.EE.XML.FileInfo.h.

// ---- Typed value cells ------------------------------------------------------------------------------------

// The study's plant regulation word; readers use the word in the current layout (documents below "4.1" stored
// the bits from 5 up two places lower), writers change the stored integer and write it back as text.
class IXMLEC_Plant_Regulation : public virtual IXMLElementCoquille {
public:
    virtual int Get_Flags() = 0;
    virtual bool Get_Option10() = 0;
    virtual bool Get_Option3() = 0;
    virtual bool Get_Option2() = 0;
    virtual bool Get_Option7() = 0;
    virtual bool Get_Option8() = 0;
    virtual bool Get_Option6() = 0;
    virtual bool Get_Option15() = 0;
    virtual std::uint8_t Get_Mode() = 0;   // 1 for bit 13, else 2 for bit 14, else 1
    virtual void Set_Option10(bool Value) = 0;
    virtual void Set_Option3(bool Value) = 0;
    virtual void Set_Option2(bool Value) = 0;
    virtual void Set_Option7(bool Value) = 0;
    virtual void Set_Option8(bool Value) = 0;
    virtual void Set_Option6(bool Value) = 0;
    virtual void Set_Option15(bool Value) = 0;
    virtual void Set_Mode(std::uint8_t Value) = 0;   // above 2: no change
};
// "CVCCentralRegulation": the regulation flags of an HVAC system of the types 1211 to 1224.
class IXMLEC_CVC_Regulation : public virtual IXMLElementCoquille {
public:
    virtual int Get_Flags() = 0;
    virtual std::uint8_t Get_FanCurveType() = 0;
    virtual bool Get_OptionBit11() = 0;
    virtual bool Get_SetPointReset() = 0;
    virtual std::uint8_t Get_OutsideAirControl() = 0;
    virtual std::uint8_t Get_InputAirTemperatureMode() = 0;
    virtual bool Get_CO2Sensor() = 0;
    virtual void Set_FanCurveType(std::uint8_t Value) = 0;
    virtual void Set_OptionBit11(bool Value) = 0;
    virtual void Set_SetPointReset(bool Value) = 0;
    virtual void Set_OutsideAirControl(std::uint8_t Value) = 0;
    virtual void Set_InputAirTemperatureMode(std::uint8_t Value) = 0;
    virtual void Set_CO2Sensor(bool Value) = 0;
    virtual bool FanCurveAvailable() = 0;
    virtual bool OptionAvailable1() = 0;
    virtual bool OptionAvailable2() = 0;
    virtual bool OptionAvailable3() = 0;
    virtual bool OptionAvailable4() = 0;
    virtual int VariableFlowFanCurve() = 0;
};
// A zone's terminal heating type; the zone's system is the one whose "Id" is the zone's "CVC".
class IXMLEC_CVCA_TERMINAL : public virtual IXMLElementCoquille {
public:
    virtual bool TerminalAllowed() = 0;
    virtual bool HasTerminal() = 0;
    virtual bool IsTerminal1442Or1444Or1445() = 0;
    virtual bool HasTerminalType() = 0;
    virtual bool IsTerminal1445() = 0;
    virtual bool IsTerminal1442Or1444With1416() = 0;
    virtual bool IsTerminal1442Or1444() = 0;
    virtual bool IsStandaloneTerminal() = 0;
};
class IXMLEC_CVCA_PERIPHERAL : public virtual IXMLElementCoquille {
public:
    virtual bool PeripheralAllowed() = 0;
};
class IXMLEC_CVCA_TERMINAL_ENERGY : public virtual IXMLElementCoquille {
public:
    virtual bool IsEnergy1411() = 0;
    virtual bool IsEnergy1412To1414() = 0;
    virtual bool IsEnergy1414OnAutonomousNetwork() = 0;
};
class IXMLEC_CVC_ENERGY : public virtual IXMLElementCoquille {
public:
    virtual bool IsElectric() = 0;   // 1030 or 1090
    virtual bool IsGasOrPropane() = 0;   // 1031, 1032, 1092 or 1093
};
class IXMLEC_CVC_HEATING_ENERGY : public virtual IXMLEC_CVC_ENERGY {};
class IXMLEC_CVC_PREHEATING_ENERGY : public virtual IXMLEC_CVC_ENERGY {};
class IXMLEC_CVC_HUMIDIFIER_ENERGY : public virtual IXMLEC_CVC_ENERGY {};
class IXMLEC_CVC_HEATING_EFFICIENCY : public virtual IXMLElementCoquille {
public:
    virtual bool IsHeatPump() = 0;   // the system heats with 1034: the efficiency is a coefficient
};
class IXMLEC_CVC_PREHEATING_EFFICIENCY : public virtual IXMLElementCoquille {};
class IXMLEC_CVC_HUMIDIFIER_EFFICIENCY : public virtual IXMLElementCoquille {};
class IXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE : public virtual IXMLElementCoquille {};
class IXMLEC_Boiler_Energy : public virtual IXMLElementCoquille {
public:
    virtual bool IsElectric() = 0;   // 1530
    virtual bool IsFossil() = 0;   // 1531, 1532 or 1533
    virtual bool IsOilOnAutonomousNetwork() = 0;   // 1533 on the reference study's autonomous network
};
class IXMLEC_Boiler_Type : public virtual IXMLElementCoquille {};
class IXMLEC_Boiler_Number : public virtual IXMLElementCoquille {};
class IXMLEC_DHW_Energy : public virtual IXMLElementCoquille {
public:
    virtual bool IsElectric() = 0;
    virtual bool IsFossil() = 0;
    virtual bool IsOilOnAutonomousNetwork() = 0;
};
class IXMLEC_BldgAzimuth : public virtual IXMLElementCoquille {
public:
    virtual void SetValueAsDouble(double X) = 0;
};
class IXMLEC_BldgOrientation : public virtual IXMLElementCoquille {
public:
    virtual void SetValueAsDouble(double X) = 0;
};
class IXMLEC_OccupationDensity : public virtual IXMLElementCoquille {
public:
    virtual void SetValueAsDouble(double X) = 0;
};
class IXMLEC_NewAirPerOccupant : public virtual IXMLElementCoquille {
public:
    virtual void SetValueAsDouble(double X) = 0;
};
class IXMLEC_NewAirPerSurface : public virtual IXMLElementCoquille {
public:
    virtual void SetValueAsDouble(double X) = 0;
};
class IXMLEC_DistributionNetwork : public virtual IXMLElementCoquille {
public:
    virtual bool IsNetwork17To22() = 0;
    virtual bool IsAutonomousNetwork() = 0;   // 17 to 22 but 21
};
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
    // The study's rules (TXMLEtudeContainer.cpp).
    virtual bool IsDHWElectric() = 0;
    virtual bool GetTerminalRegulationFlag10() = 0;
    virtual bool GetBoilerRegulationFlag3() = 0;
    virtual bool GetBoilerRegulationFlag2() = 0;
    virtual bool GetChillerRegulationFlag7() = 0;
    virtual bool GetChillerRegulationFlag8() = 0;
    virtual bool GetChillerRegulationFlag6() = 0;
    virtual bool GetTowerRegulationFlag15() = 0;
    virtual TXJWaterTowerRegulation GetTowerRegulation() = 0;
    virtual bool IsLargeProject() = 0;
    virtual bool UpdateProposedExteriorLightingPower() = 0;
    virtual double GetDefaultDHWEfficiency() = 0;
    virtual bool ApplyDefaultDHWEfficiency() = 0;
    virtual int GetChecksum() = 0;
    virtual void ResetRegulationOptions() = 0;
    virtual double GetDefaultRoofIsolation() = 0;
    virtual bool ApplyDefaultRoofIsolation(bool Force) = 0;
    virtual double GetDefaultWallIsolation() = 0;
    virtual bool ApplyDefaultWallIsolation(bool Force) = 0;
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
    // Every walk below visits the categories from position 1 and their zones from position 1.
    virtual bool AllZonesElectricOrHotWater() = 0;   // True without zones
    virtual IXMLZonePtr GetZone(int Position) = 0;   // counted over all zones; none outside
    // A zone belongs to the system whose "Id" equals its "CVC" exactly.
    virtual IXMLZonePtr FindOtherZoneOfCVC(const std::string& CVCId, const std::string& ExceptZoneId) = 0;
    virtual IXMLZonePtr FindLargestZoneOfCVC(const std::string& CVCId) = 0;   // the first of equal areas
    virtual IXMLZonePtr GetZoneOfCVC(const std::string& CVCId, int Position) = 0;
    virtual IXMLZonePtr GetDirectZoneOfCVC(const std::string& CVCId, int Position) = 0;
    virtual IXMLZonePtr GetIndirectZoneOfCVC(const std::string& CVCId, int Position) = 0;
    virtual int CountZonesOfCVC(const std::string& CVCId, int& Direct, int& Indirect) = 0;
    virtual double GetTotalArea() = 0;
    virtual bool HasCooking() = 0;
    virtual double GetTotalExhaustDevicesFlow() = 0;
    virtual bool HasUnassignedTerminalZone() = 0;
    virtual bool HasUnassignedPerimeterHeatingZone() = 0;
    virtual bool HasChilledCounters() = 0;
    virtual bool HasWalkInCoolers() = 0;
    virtual bool HasPools() = 0;
    virtual double GetTotalZonesArea() = 0;
    virtual double GetTotalGroundContactFloorArea() = 0;
    virtual double GetTotalRoofArea() = 0;
    // Ratios of sums; 0 when the divisor sum is not above 0.
    virtual double GetRoofToFloorRatio() = 0;
    virtual double GetAreaToRoofRatio() = 0;
    virtual double GetAreaToFloorRatio() = 0;
    virtual double GetNorthToSouthWallRatio() = 0;
    virtual double GetEastToWestWallRatio() = 0;
    virtual bool GetWindowToWallRatios(double& North, double& East, double& South, double& West) = 0;
    virtual bool GetWallAreas(double& North, double& East, double& South, double& West) = 0;
    virtual double GetWallToAreaShapeFactor() = 0;
    // Gives the other zones of a polyzone (not make-up air) system the terminal settings of SourceZone.
    virtual void CopyTerminalSettingsToCVCZones(const std::string& CVCId, const IXMLZonePtr& SourceZone) = 0;
    // Takes every zone served by the system off it (AssignCVC with an empty Id).
    virtual void UnassignCVC(const std::string& CVCId) = 0;
    // The zones' repair pass, run by the root's Repair; the zone family's step fills it.
    virtual void RepairZones() {}
    // The zones and systems made from a wizard's answers (the root's AutoFill); the zone family's step fills it.
    virtual void AutoFill(std::uint8_t /*A*/, std::uint8_t /*B*/, double /*Value*/, int /*N1*/, int /*N2*/,
                          std::uint8_t /*C*/, std::uint8_t /*D*/)
    {}
    // A simplified whole building from one floor area; SystemMode 1 shares one system, 2 gives each zone its own.
    virtual void GenerateSimplifiedModel(bool /*DivideArea*/, bool /*Stacked*/, double /*Area*/, int /*WindowRatio*/,
                                         int /*SystemMode*/, bool /*PerimeterHeating*/, bool /*CoolingEnabled*/)
    {}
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
    virtual IXMLVocationPtr GetVocation() = 0;   // none when the chain up breaks
    XJ_ZONE_TAGS(XJ_TAG_DECL)
    // The system named by "CVC" in the zone's variant; none for an empty "CVC" or one naming no system.
    virtual IXMLCVCPtr GetCVC() = 0;
    virtual bool HasCompanion() = 0;
    // Terminal units.
    virtual int GetDefaultTerminalHeatingType() = 0;
    virtual int GetDefaultTerminalPerimHeatingType() = 0;
    virtual int GetDefaultTerminalHeatingEnergy() = 0;
    virtual bool IsTerminalHeatingTypeAllowed() = 0;
    virtual bool IsTerminalHeatingEnergyAllowed() = 0;
    virtual bool IsTerminalPerimHeatingTypeAllowed() = 0;
    virtual void SetTerminalHeatingType(int ID) = 0;
    virtual void SetTerminalHeatingEnergy(int ID) = 0;
    virtual void SetTerminalPerimHeatingType(int ID) = 0;
    // An empty SystemId takes the zone off its system; an Id naming no system changes nothing.
    virtual void AssignCVC(const std::string& SystemId, bool Indirect) = 0;
    virtual void ApplyCategoryRules() = 0;
    virtual bool Rename(const std::string& NewName) = 0;
    virtual bool Delete(bool Ask) = 0;
    virtual bool Merge(const IXMLZonePtr& Other) = 0;
    virtual void Duplicate(IXMLZonePtr& Copy) = 0;
    // Tests and derived values; they write nothing (a missing cell read is added).
    virtual bool DefaultNewAirIsPerOccupant() = 0;
    virtual bool IsHeatPumpTerminal() = 0;
    virtual bool IsNightSetBackSchedule() = 0;
    virtual bool CanHaveNightSetBack() = 0;
    virtual bool CanHaveLightingRegulation() = 0;
    virtual bool IsHeated() = 0;
    virtual bool IsCooled() = 0;
    virtual bool IsElectricOrHotWaterZone() = 0;
    virtual bool IsElectricTerminal() = 0;
    virtual bool IsElectricOrHeatPumpTerminal() = 0;
    virtual bool HasCooking() = 0;
    virtual double GetElectricCookingPower() = 0;
    virtual double GetFuelCookingPower() = 0;
    virtual double GetTotalWallArea() = 0;
    virtual double GetTotalWindowArea() = 0;
    virtual double GetGroundContactFloorArea() = 0;
    virtual double GetReducedLightingDensity() = 0;
    virtual bool IsNewAirDifferentFromRate() = 0;
    // A window area above 0 and a U at most 0.9 times the reference U.
    virtual bool IsWindowNEfficient() = 0;
    virtual bool IsWindowEEfficient() = 0;
    virtual bool IsWindowSEfficient() = 0;
    virtual bool IsWindowWEfficient() = 0;
    virtual int CountEfficientWindowOrientations() = 0;
    virtual bool IsPoolZoneOfPackagedSystem() = 0;
    virtual bool IsFirstPoolZoneOfPackagedSystem() = 0;
    virtual bool IsFirstCounterZoneOfPackagedSystem() = 0;
    virtual bool IsWalkInCoolerZoneOfPackagedSystem() = 0;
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
    virtual bool IsAllElectric() = 0;   // every system from position 1 IsElectric; True without any
    virtual int CountSystemsOfType(int TypeId) = 0;   // an empty type cell counts as 65535
    // Adds a copy of the model named Name (asked when empty); Mirror copies it into the companion list.
    virtual IXMLCVCPtr AddSystem(const std::string& Name, bool Mirror) = 0;
    virtual bool DeleteSystemById(const std::string& Id, bool DeleteCompanion, bool Ask) = 0;
    virtual bool CanAddSystem() = 0;   // 9999 systems in the reference building, 19998 in the proposed one
    virtual void RefreshAllZoneLists() = 0;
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
    // Classification by the "SystemType" ID and a few cells.
    virtual bool AreEnergiesCompatible() = 0;   // natural gas and propane not both in use
    virtual bool IsPackaged() = 0;
    virtual bool IsBuiltUp() = 0;
    virtual bool IsConstantVolume() = 0;
    virtual bool IsVariableVolume() = 0;
    virtual bool IsMakeUpAir() = 0;
    virtual bool IsDualDuct() = 0;
    virtual bool IsIndirect() = 0;
    virtual bool IsPolyzone() = 0;
    virtual bool IsMonozone() = 0;
    virtual bool IsUndefined() = 0;
    virtual bool IsNotDirectExpansion() = 0;
    virtual bool IsNotType2006() = 0;
    virtual bool IsCentralSystem() = 0;   // not 0, 1211, 1213, 1214, 1217, 1218 nor 1223
    virtual int GetVariableFlowFanCurve() = 0;   // the fan-curve ID of a polyzone, not make-up air type; else 0
    // Structure and zones served ("IsIndirectCVC" above 0 is indirect, anything else direct).
    virtual bool HasCompanion() = 0;
    virtual int GetDirectZoneCount() = 0;   // counted in the document
    virtual int GetIndirectZoneCount() = 0;
    virtual bool IsElectric() = 0;
    virtual IXMLZonePtr GetDirectZone(int Index) = 0;   // the in-memory list; ERangeError outside it
    virtual IXMLZonePtr GetIndirectZone(int Index) = 0;
    virtual double GetAirFlowPerArea() = 0;
    virtual bool IsMakeUpAirOrIndirect() = 0;
    virtual bool ServesOnlyExploitationZones() = 0;
    // Effective regulation, from the regulation word for the types 1211 to 1224, else from the cells.
    virtual TXJVentilatorCurveType GetFanCurve() = 0;
    virtual bool GetCentralizedControl() = 0;
    virtual bool IsSetPointResetOn() = 0;
    virtual TXJOutsideAirControlType GetOutsideAirControl() = 0;
    virtual TXJInputAirTemperatureMode GetInputAirTemperatureMode() = 0;
    virtual bool GetCO2Sensor() = 0;
    virtual bool HasModifiedStaticPressure() = 0;
    virtual bool HasPreheating() = 0;
    virtual bool HasCooling() = 0;
    virtual bool HasHumidifier() = 0;
    virtual bool HasSameConfiguration(IXMLCVC& Other) = 0;
    virtual std::string GetDescription() = 0;
    virtual bool HasHeatRecovery() = 0;
    // Life-cycle and bookkeeping.
    virtual bool IsUsedByOtherZone(const IXMLZonePtr& Zone) = 0;
    virtual bool DeleteSystem(bool DeleteCompanion, bool Ask) = 0;
    virtual bool RenameSystem(const std::string& NewName) = 0;
    virtual int IncAssigned() = 0;
    virtual int DecAssigned() = 0;   // never below 0
    virtual int IncIndirectAssigned() = 0;
    virtual int DecIndirectAssigned() = 0;
    virtual std::string UpdateSystemCode() = 0;
    virtual bool HasSameZones(IXMLCVC& Other) = 0;
    virtual bool AlwaysFalse() { return false; }
    virtual void RefreshZoneLists() = 0;
    // The system's repair pass; its own step fills it.
    virtual void Repair() {}
    virtual void AddDirectZone(const IXMLZonePtr& Zone) = 0;
    virtual void AddIndirectZone(const IXMLZonePtr& Zone) = 0;
    virtual void RemoveDirectZone(const IXMLZonePtr& Zone) = 0;
    virtual void RemoveIndirectZone(const IXMLZonePtr& Zone) = 0;
    virtual IXMLCVCPtr CloneSystem() = 0;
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
    virtual IXMLChaudierePtr AddBoilerGroup(const std::string& Name, bool ReadOnly, bool Mirror) = 0;
    virtual void LimitPriorities() = 0;
    virtual bool DeleteGroupById(const std::string& Id, bool DeleteCompanion, bool Ask) = 0;
    virtual bool CanAddGroup() = 0;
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
    virtual bool HasCompanion() = 0;
    virtual bool DeleteGroup(bool DeleteCompanion, bool Ask) = 0;
    virtual bool RenameGroup(const std::string& NewName) = 0;
    virtual double GetDefaultEfficiency() = 0;
    virtual bool ApplyDefaultEfficiency() = 0;
    virtual void BoilerTypeChanged(double PreviousType) = 0;
    virtual IXMLChaudierePtr CloneGroup() = 0;
    virtual void Repair() = 0;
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
    virtual int CountUsedGroups() = 0;   // from position 0
    virtual double GetTotalCapacity() = 0;
    virtual int CountGroupsWithCondenser(int CondenserType, const IXMLRefroidisseurPtr& Except) = 0;
    virtual bool HasTowerCondenserChiller() = 0;
    // The groups' repair pass, run by the root's Repair; the chiller family's step fills it.
    virtual void RepairGroups() {}
    virtual IXMLRefroidisseurPtr AddChillerGroup(const std::string& Name, bool Force, bool Mirror) = 0;
    virtual void LimitPriorities() = 0;
    virtual bool DeleteGroupById(const std::string& Id, bool DeleteCompanion, bool Ask) = 0;
    virtual bool CanAddGroup() = 0;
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
    virtual bool HasCompanion() = 0;
    virtual bool RenameGroup(const std::string& NewName) = 0;
    virtual bool DeleteGroup(bool DeleteCompanion, bool Ask) = 0;
    virtual bool ApplyDefaultEfficiency() = 0;
    virtual double GetDefaultEfficiency() = 0;
    virtual IXMLRefroidisseurPtr CloneGroup() = 0;
    virtual void Repair() = 0;
};

// A zone's companion (FindCompanionZone), looked up on first need and kept: one look-up for the zone's
// repair pass and the sub-passes it hands it to. Nothing is looked up for a pass that never asks.
class TXJCompanionZone {
public:
    explicit TXJCompanionZone(IXMLZonePtr Zone) : FZone(std::move(Zone)) {}
    const IXMLZonePtr& Get();

private:
    IXMLZonePtr FZone, FCompanion;
    bool FResolved = false;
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
    virtual int CountServedClasses() = 0;
    virtual bool CountersServedBySystem() = 0;
    virtual void Repair() = 0;
    // The same pass with the zone's companion resolved once for every class and counter.
    virtual void Repair(TXJCompanionZone& Companion) = 0;
};

// A temperature class of refrigerated counters: level 0 low, 1 mid, 2 high.
class IXMLChilledCounterType : public virtual plat::TXMLNode {
public:
    virtual IXMLChilledCounterContainerPtr Get_ChilledCounter() = 0;
    virtual std::string GetCaption() = 0;
    virtual int GetLevel() = 0;
    XJ_CHILLED_COUNTER_TYPE_TAGS(XJ_TAG_DECL)
    virtual double GetTotalLength() = 0;
    virtual bool ApplyDefaultEfficiency() = 0;
    virtual double GetDefaultEfficiency() = 0;
    virtual void Repair() = 0;
    virtual void Repair(TXJCompanionZone& Companion) = 0;   // Companion: the zone's, resolved once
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
    virtual IXMLChilledCounterPtr AddCounter(const std::string& Name, bool ReadOnly, bool Mirror) = 0;
    virtual bool CanAddCounter() = 0;
    virtual void RepairCounters() = 0;
    virtual void RepairCounters(TXJCompanionZone& Companion) = 0;   // Companion: the zone's, resolved once
};

class IXMLChilledCounter : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_ChilledCounterClass() = 0;
    virtual std::string Get_Id() = 0;
    virtual void Set_Id(const std::string& Value) = 0;
    XJ_CHILLED_COUNTER_TAGS(XJ_TAG_DECL)
    virtual IXMLZonePtr GetZone() = 0;   // none when the chain up breaks
    virtual bool AlwaysTrue() { return true; }
    virtual bool RenameCounter(const std::string& NewName) = 0;
    virtual bool DeleteCounter(bool DeleteCompanion, bool Ask) = 0;
    virtual void Repair() = 0;
    virtual void Repair(TXJCompanionZone& Companion) = 0;   // Companion: the zone's, resolved once
};

// "ZonesWalkInCoolers" of a zone: two temperature classes.
class IXMLZonesWalkInCoolers : public virtual plat::TXMLNode {
public:
    virtual IXMLWalkInCoolerTypePtr Get_LowTempWalkInCooler() = 0;
    virtual IXMLWalkInCoolerTypePtr Get_MidTempWalkInCooler() = 0;
    XJ_ZONES_WALK_IN_COOLERS_TAGS(XJ_TAG_DECL)
    virtual double GetTotalCoolerArea() = 0;
    virtual int CountServedClasses() = 0;
    virtual IXMLWalkInCoolerTypePtr GetUsedClass(int Index) = 0;
    virtual bool CoolersServedBySystem() = 0;
    virtual void Repair() = 0;
    // The same pass with the zone's companion resolved once for both classes.
    virtual void Repair(TXJCompanionZone& Companion) = 0;
};

// A class of walk-in coolers, told by its own tag: level 0 low, 1 mid, -1 any other tag.
class IXMLWalkInCoolerType : public virtual plat::TXMLNode {
public:
    virtual int GetLevel() = 0;
    virtual std::string GetCaption() = 0;
    XJ_WALK_IN_COOLER_TYPE_TAGS(XJ_TAG_DECL)
    virtual bool ApplyDefaultEfficiency() = 0;
    virtual double GetDefaultEfficiency() = 0;
    virtual void Repair() = 0;
    virtual void Repair(TXJCompanionZone& Companion) = 0;   // Companion: the zone's, resolved once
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
// The federal section's lists: declared with their operations in TXMLIIEProject.h.
class IXMLIIEBuildingGroupList;
class IXMLIIEChillerList;
class IXMLIIEExploitationScheduleList;
class IXMLPMEProjets : public virtual plat::TXMLNode {};

// ---- Measures document ------------------------------------------------------------------------------------

class IXMLMesureDataContainer;
class IXMLMesure;
class IXMLAddInfoContentList;
class IXMLAddInfoContent;
class IXMLMesureContainer;
class IXMLMesureCategoryDataContainer;
class IXMLMesureList;
class IXMLConditionList;
class IXMLCondition;
class IXMLFieldList;
class IXMLField;
class IXMLSpec;
class IXMLEcono;
class IXMLAdditionalInformationContainer;
class IXMLAdditionalInformation;
class TMesureItemList;
using IXMLMesureDataContainerPtr = std::shared_ptr<IXMLMesureDataContainer>;
using IXMLMesurePtr = std::shared_ptr<IXMLMesure>;
using IXMLAddInfoContentListPtr = std::shared_ptr<IXMLAddInfoContentList>;
using IXMLAddInfoContentPtr = std::shared_ptr<IXMLAddInfoContent>;
using IXMLMesureContainerPtr = std::shared_ptr<IXMLMesureContainer>;
using IXMLMesureCategoryDataContainerPtr = std::shared_ptr<IXMLMesureCategoryDataContainer>;
using IXMLMesureListPtr = std::shared_ptr<IXMLMesureList>;
using IXMLConditionListPtr = std::shared_ptr<IXMLConditionList>;
using IXMLConditionPtr = std::shared_ptr<IXMLCondition>;
using IXMLFieldListPtr = std::shared_ptr<IXMLFieldList>;
using IXMLFieldPtr = std::shared_ptr<IXMLField>;
using IXMLSpecPtr = std::shared_ptr<IXMLSpec>;
using IXMLEconoPtr = std::shared_ptr<IXMLEcono>;
using IXMLAdditionalInformationContainerPtr = std::shared_ptr<IXMLAdditionalInformationContainer>;
using IXMLAdditionalInformationPtr = std::shared_ptr<IXMLAdditionalInformation>;
using IXMLValidationInformationPtr = std::shared_ptr<class IXMLValidationInformation>;

// A building variant's "Mesures": its measure categories ("MesureCategoryData").
class IXMLMesureCategoryContainer : public virtual plat::TXMLNode {
public:
    virtual int Get_Index() = 0;
    virtual std::string Get_DisplayName() = 0;
    virtual int Get_MinOccurs() = 0;
    virtual int Get_MaxOccurs() = 0;   // 99 when empty
    virtual IXMLMesureCategoryDataContainerPtr Get_MesureCategoryData() = 0;
    virtual void Set_Index(int Value) = 0;
    virtual void Set_DisplayName(const std::string& Value) = 0;
    virtual void Set_MinOccurs(int Value) = 0;
    virtual void Set_MaxOccurs(int Value) = 0;
    // The savings of the measures of type A, and of the other types, added up by source.
    virtual void Get_TotalTypeA(double& Elec, double& GazNat, double& Propane, double& mazout) = 0;
    virtual void Get_TotalTypeB(double& Elec, double& GazNat, double& Propane, double& mazout) = 0;
    // The measures' repair pass, run by the root's Repair on the reference building.
    virtual void Repair() {}
};

// The categories ("MesureCategoryDataItem"); position 0 is the model category.
class IXMLMesureCategoryDataContainer : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLMesureContainerPtr Get_Item(int Index) = 0;   // EListError out of range
    virtual IXMLMesureContainerPtr Add() = 0;
    virtual IXMLMesureContainerPtr Insert(int Index) = 0;
    // The category of a catalogue measure, made from the model category when Create; refreshed from the
    // catalogue whenever found. None when absent and not Create.
    virtual IXMLMesureContainerPtr FindCategory(int CategoryID, bool Create) = 0;
    virtual IXMLMesurePtr AddMesure(const IXMLMesureItemPtr& CatalogueItem) = 0;
    // An automatic measure for one object of the proposed building; Unused is not read. Always true.
    virtual bool GenerateMesure(const IXMLMesureItemPtr& CatalogueItem,
                                const std::shared_ptr<plat::TXMLNode>& BuildingObject, const std::string& Unused,
                                const std::string& AttributeName, const std::string& ObjectID, bool Hidden) = 0;
    virtual bool DeleteAutomaticMesures(bool Confirm) = 0;   // false when the user refused
    virtual void DeleteAllMesures() = 0;
    virtual IXMLMesurePtr FindMesureByUniqueID(const std::string& UniqueID) = 0;
    virtual int GetMesureCount() = 0;
    virtual int GetAutomaticMesureCount() = 0;
    virtual int GetLineCount() = 0;
    virtual int GetLineCountByUniqueID() = 0;
    virtual IXMLMesurePtr FindMesureByIndex(int Index) = 0;
    virtual IXMLMesurePtr GetLine(int N) = 0;
    virtual IXMLMesurePtr GetLineByUniqueID(int N) = 0;
    virtual IXMLMesurePtr GetListedMesure(int N) = 0;
    virtual bool HasImplementation() = 0;
    virtual bool IsObjectInCategory(int CategoryID, const std::string& ObjectID) = 0;
    virtual bool IsZoneInCategory(int CategoryID, const std::string& ZoneID) = 0;
    virtual bool IsCVCInCategory(int CategoryID, const std::string& CVCID) = 0;
    virtual bool IsChillerInCategory(int CategoryID, const std::string& RefroidisseurID) = 0;
    virtual bool HasMesures(int CategoryID) = 0;
    virtual bool GetCostsValidationStatus(std::string& Text) = 0;
    virtual bool GetSavingsValidationStatus(std::string& Text) = 0;
    virtual void Repair() = 0;
    // Moves every measure (from position 1) whose "ID" without the sign bit is not its category's "ID" to
    // the end of the category of that ID (made when missing), in order; one without an "ID" stays. Answers
    // the number moved: a second run moves none.
    virtual int RegroupCategoryList() = 0;
};

// One category: the measures made from one catalogue measure ("ID").
class IXMLMesureContainer : public virtual plat::TXMLNode {
public:
    virtual int Get_Index() = 0;
    virtual IXMLElementCoquillePtr Get_ID() = 0;
    virtual int Get_MinOccurs() = 0;
    virtual int Get_MaxOccurs() = 0;   // 99 when empty
    virtual IXMLMesureDataContainerPtr Get_Data() = 0;
    virtual void Set_Index(int Value) = 0;
    virtual void Set_MinOccurs(int Value) = 0;
    virtual void Set_MaxOccurs(int Value) = 0;
    virtual void Repair() = 0;
};

// The measures of a category ("DataItem"); position 0 is the category's model measure.
class IXMLMesureDataContainer : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLMesurePtr Get_Item(int Index) = 0;   // EListError out of range
    virtual IXMLMesurePtr Add() = 0;
    virtual IXMLMesurePtr Insert(int Index) = 0;
    virtual void Repair() = 0;
    virtual IXMLMesurePtr FindMesureByIndex(int Index) = 0;   // from position 1
    virtual IXMLMesurePtr FindMesureByName(const std::string& Name) = 0;   // case and "§ " ignored
};

// One project measure.
class IXMLMesure : public virtual plat::TXMLNode {
public:
    virtual int Get_IsTemplate() = 0;
    virtual int Get_Index() = 0;
    virtual IXMLElementCoquillePtr Get_ID() = 0;
    virtual IXMLElementCoquillePtr Get_DisplayName() = 0;
    virtual IXMLElementCoquillePtr Get_EquipmentCosts() = 0;
    virtual IXMLElementCoquillePtr Get_InstallationCosts() = 0;
    virtual IXMLElementCoquillePtr Get_CostsTotal() = 0;
    virtual IXMLElementCoquillePtr Get_EquipmentCostsEE() = 0;
    virtual IXMLElementCoquillePtr Get_InstallationCostsEE() = 0;
    virtual IXMLElementCoquillePtr Get_CostsEETotal() = 0;
    virtual IXMLElementCoquillePtr Get_EquipmentCostsDiff() = 0;
    virtual IXMLElementCoquillePtr Get_InstallationCostsDiff() = 0;
    virtual IXMLElementCoquillePtr Get_CostsComment() = 0;
    virtual IXMLElementCoquillePtr Get_ElectricityR() = 0;
    virtual IXMLElementCoquillePtr Get_NaturalGasR() = 0;
    virtual IXMLElementCoquillePtr Get_PropaneR() = 0;
    virtual IXMLElementCoquillePtr Get_MazoutR() = 0;
    virtual IXMLElementCoquillePtr Get_EnergyComment() = 0;
    virtual IXMLElementCoquillePtr Get_CostsDiffTotal() = 0;
    virtual IXMLElementCoquillePtr Get_Implementation() = 0;
    virtual IXMLElementCoquillePtr Get_CVCAssigned() = 0;
    virtual IXMLElementCoquillePtr Get_ZoneAssigned() = 0;
    virtual IXMLElementCoquillePtr Get_IsInReport() = 0;
    virtual std::string Get_UniqueID() = 0;
    virtual std::string Get_ZoneID() = 0;
    virtual std::string Get_CVCID() = 0;
    virtual std::string Get_ChaudiereID() = 0;
    virtual std::string Get_RefroidisseurID() = 0;
    virtual plat::Variant Get_SpecFieldEffect1() = 0;
    virtual plat::Variant Get_SpecFieldEffect2() = 0;
    virtual plat::Variant Get_EconoFieldEffect1() = 0;
    virtual plat::Variant Get_EconoFieldEffect2() = 0;
    virtual std::string Get_SpecFieldCaption1() = 0;
    virtual std::string Get_SpecFieldCaption2() = 0;
    virtual std::string Get_EconoFieldCaption1() = 0;
    virtual std::string Get_EconoFieldCaption2() = 0;
    virtual std::string Get_SpecSubject() = 0;
    virtual std::string Get_SpecMessage() = 0;
    virtual std::string Get_EconoMessage() = 0;
    virtual bool Get_Obsolete() = 0;
    virtual int Get_RevisionValidate() = 0;
    virtual std::string Get_RevisionComment() = 0;
    // The model measure answers for its category: the "Hide" of the measure after it, true when alone.
    virtual bool Get_Hide() = 0;
    virtual bool Get_Auto() = 0;
    virtual IXMLAddInfoContentListPtr Get_AddInfo() = 0;
    virtual IXMLValidationInformationPtr Get_SavingsValidation() = 0;
    virtual IXMLValidationInformationPtr Get_CostsValidation() = 0;
    virtual IXMLElementCoquillePtr Get_MesureType() = 0;
    virtual IXMLElementCoquillePtr Get_AddCategoryName() = 0;

    virtual void Set_IsTemplate(int Value) = 0;
    virtual void Set_Index(int Value) = 0;
    virtual void Set_UniqueID(const std::string& Value) = 0;
    virtual void Set_ZoneID(const std::string& Value) = 0;
    virtual void Set_CVCID(const std::string& Value) = 0;
    virtual void Set_ChaudiereID(const std::string& Value) = 0;
    virtual void Set_RefroidisseurID(const std::string& Value) = 0;
    virtual void Set_SpecFieldEffect1(const plat::Variant& Value) = 0;
    virtual void Set_SpecFieldEffect2(const plat::Variant& Value) = 0;
    virtual void Set_EconoFieldEffect1(const plat::Variant& Value) = 0;
    virtual void Set_EconoFieldEffect2(const plat::Variant& Value) = 0;
    virtual void Set_SpecFieldCaption1(const std::string& Value) = 0;
    virtual void Set_SpecFieldCaption2(const std::string& Value) = 0;
    virtual void Set_EconoFieldCaption1(const std::string& Value) = 0;
    virtual void Set_EconoFieldCaption2(const std::string& Value) = 0;
    virtual void Set_SpecSubject(const std::string& Value) = 0;
    virtual void Set_SpecMessage(const std::string& Value) = 0;
    virtual void Set_EconoMessage(const std::string& Value) = 0;
    virtual void Set_Obsolete(bool Value) = 0;
    virtual void Set_RevisionValidate(int Value) = 0;
    virtual void Set_RevisionComment(const std::string& Value) = 0;
    virtual void Set_Hide(bool Value) = 0;
    virtual void Set_Auto(bool Value) = 0;

    virtual IXMLMesureItemPtr GetCatalogueItem() = 0;   // none without a catalogue or such an entry
    virtual bool IsFirstInList() = 0;
    virtual bool AlwaysTrue() = 0;
    virtual std::string GetSavingsText() = 0;
    virtual std::string GetEECostsText() = 0;
    virtual IXMLVocationPtr GetVocation() = 0;   // none when the chain up breaks
    virtual bool IsTypeA() = 0;
    virtual bool IsAutomatic() = 0;
    virtual bool IsAutomaticByUniqueID() = 0;
    virtual bool Delete(bool Confirm) = 0;
    virtual bool HasImplementation() = 0;
    virtual void RemoveEmptyDuplicateAddInfo() = 0;
    virtual void ComputeEECosts() = 0;
    virtual void Repair() = 0;
    virtual int GetAddInfoWithDataCount() = 0;
    virtual IXMLAddInfoContentPtr GetAddInfoWithData(int N) = 0;
};

// The "AddInfo" children of a measure, among its other children.
class IXMLAddInfoContentList : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLAddInfoContentPtr Get_Item(int Index) = 0;   // EListError out of range
    virtual IXMLAddInfoContentPtr FindOrAddAddInfo(const std::string& ID) = 0;
    virtual IXMLAddInfoContentPtr FindOrAddNthAddInfo(const std::string& ID, int N) = 0;
    virtual bool HasAddInfo(const std::string& ID) = 0;
    virtual int CountAddInfo(const std::string& ID) = 0;
    virtual IXMLAddInfoContentPtr Add() = 0;
    virtual IXMLAddInfoContentPtr Insert(int Position) = 0;
    virtual void SortAddInfo() = 0;
};

// One additional-information entry of a measure; filled when the number of "Data" is not 0.
class IXMLAddInfoContent : public virtual plat::TXMLNode {
public:
    virtual std::string Get_ID() = 0;
    virtual IXMLElementCoquillePtr Get_Caption() = 0;
    virtual IXMLElementCoquillePtr Get_Data() = 0;
    virtual IXMLElementCoquillePtr Get_Comment() = 0;
    virtual IXMLElementCoquillePtr Get_EquipmentCosts() = 0;
    virtual IXMLElementCoquillePtr Get_InstallationCosts() = 0;
    virtual void Set_ID(const std::string& Value) = 0;
};

// ---- Measure catalogue ------------------------------------------------------------------------------------

// Called once per catalogue measure while measures are generated.
using TProgressionEvent = std::function<void(plat::TXMLNode* Sender, int Current, int Max)>;

// The template's catalogue "Mesures" (entries "Mesure").
class IXMLMesuresContainer : public virtual plat::TXMLNode {
public:
    virtual IXMLMesureListPtr Get_Mesure() = 0;
    virtual const TProgressionEvent& Get_OnProgressionEvent() = 0;
    virtual void Set_OnProgressionEvent(TProgressionEvent Value) = 0;
    virtual IXMLMesureItemPtr FindMesureItem(int ID) = 0;   // none for an ID of 0 or below
    virtual IXMLMesureItemPtr FindItemByIDAndField(int ID, const std::string& FieldName) = 0;
    virtual int FindItemsByConditionValue(const std::string& FieldName, std::uint32_t Value, TMesureItemList* List) = 0;
    virtual int FindItemsByConditionField(const std::string& FieldName, TMesureItemList* List) = 0;
    // Every condition of Item holds on the pair (none: false); either object may be missing.
    virtual bool EvaluateConditions(const std::shared_ptr<plat::TXMLNode>& Reference,
                                    const std::shared_ptr<plat::TXMLNode>& Proposed, const IXMLMesureItemPtr& Item) = 0;
    // The project's automatic measures: created less deleted. Missing buildings: the open project's.
    virtual int GenerateMeasures(const IXMLVocationPtr& Reference, const IXMLVocationPtr& Proposed, bool Hide) = 0;
    virtual int GenerateHiddenMeasures() = 0;
    virtual bool IsAutomaticMeasure(int ID) = 0;
    virtual std::string GetCategoryPath(int ID) = 0;
    virtual void UpdateActiveCounts(const IXMLVocationPtr& Vocation) = 0;   // none: every count 0
};

class IXMLMesureList : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLMesureItemPtr Get_Item(int Index) = 0;   // EListError out of range
    virtual IXMLMesureItemPtr Add() = 0;
    virtual IXMLMesureItemPtr Insert(int Index) = 0;
};

// One catalogue measure.
class IXMLMesureItem : public virtual plat::TXMLNode {
public:
    virtual int Get_ID() = 0;   // -1 when empty
    virtual std::string Get_DisplayName() = 0;
    virtual std::string Get_CategoryName() = 0;
    virtual std::string Get_FieldLocation() = 0;
    virtual IXMLSpecPtr Get_Spec() = 0;
    virtual IXMLEconoPtr Get_Econo() = 0;
    virtual double Get_Effect() = 0;
    virtual IXMLConditionListPtr Get_Condition() = 0;
    virtual int Get_MesureType() = 0;   // below 0 a group, 0 generated from its conditions, 1 always offered
    virtual bool Get_AddCategoryName() = 0;
    virtual int Get_Ancestor() = 0;   // -1 when empty
    virtual bool IsShownIn(std::uint8_t ProjectKind, std::uint8_t Engine) = 0;
    virtual int Get_ShowInFlags() = 0;
    virtual IXMLAdditionalInformationContainerPtr Get_AdditionalInformations() = 0;
    virtual std::string Get_Vocations() = 0;
    virtual bool Get_CustomMeasure() = 0;
    virtual bool Get_ShowInEE4() = 0;
    virtual std::string Get_SavingsCaption() = 0;
    virtual IXMLRequiredDocumentTemplatesPtr Get_RequiredDocumentTemplates() = 0;
    virtual std::string Get_Nature() = 0;
    virtual void Set_ID(int Value) = 0;
    virtual void Set_DisplayName(const std::string& Value) = 0;
    virtual void Set_CategoryName(const std::string& Value) = 0;
    virtual void Set_FieldLocation(const std::string& Value) = 0;
    virtual void Set_Effect(double Value) = 0;
    virtual void Set_MesureType(int Value) = 0;
    virtual void Set_Ancestor(int Value) = 0;
    virtual void SetShownIn(std::uint8_t ProjectKind, std::uint8_t Engine, bool Value) = 0;
    virtual void Set_ShowInFlags(int Value) = 0;   // 0 removes the attribute
    virtual void Set_Vocations(const std::string& Value) = 0;
    virtual void Set_CustomMeasure(bool Value) = 0;
    virtual void Set_ShowInEE4(bool Value) = 0;
    virtual void Set_SavingsCaption(const std::string& Value) = 0;
    virtual void Set_Nature(const std::string& Value) = 0;
    virtual int Get_ActiveCount() = 0;
    virtual bool IsGroup() = 0;
    virtual bool IsAvailable() = 0;
    virtual void Set_ActiveCount(int Value) = 0;
    virtual IXMLMesureItemPtr GetAncestorItem() = 0;
    // The measures of this entry's category in the variant, its model measure left out.
    virtual int UpdateActiveCount(const IXMLVocationPtr& Vocation) = 0;
    virtual bool IsForVocation(int Index) = 0;
};

// A field sheet of a catalogue measure: "Spec" (specification) and "Econo" (economics) alike.
class IXMLFieldSheet : public virtual plat::TXMLNode {
public:
    virtual std::string Get_Subject() = 0;
    virtual std::string Get_Message() = 0;
    virtual IXMLFieldListPtr Get_Field() = 0;
    virtual void Set_Subject(const std::string& Value) = 0;
    virtual void Set_Message(const std::string& Value) = 0;
};
class IXMLSpec : public virtual IXMLFieldSheet {};
class IXMLEcono : public virtual IXMLFieldSheet {};

class IXMLFieldList : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLFieldPtr FindField(int Index) = 0;   // by the fields' "Index"; none
    virtual IXMLFieldPtr Add() = 0;
    virtual IXMLFieldPtr Insert(int Index) = 0;
};

class IXMLField : public virtual plat::TXMLNode {
public:
    virtual bool Get_ReadOnly() = 0;
    virtual bool Get_LabelOnly() = 0;
    virtual int Get_Index() = 0;   // -1 when empty
    virtual std::string Get_Caption() = 0;
    virtual std::string Get_Unit() = 0;
    virtual std::string Get_Value() = 0;
    virtual std::string Get_Default() = 0;
    virtual std::string Get_Type() = 0;   // "Edit" when empty
    virtual int Get_ContentType() = 0;
    virtual void Set_ReadOnly(bool Value) = 0;
    virtual void Set_LabelOnly(bool Value) = 0;
    virtual void Set_Index(int Value) = 0;
    virtual void Set_Caption(const std::string& Value) = 0;
    virtual void Set_Unit(const std::string& Value) = 0;
    virtual void Set_Value(const std::string& Value) = 0;
    virtual void Set_Default(const std::string& Value) = 0;
    virtual void Set_Type(const std::string& Value) = 0;
    virtual void Set_ContentType(int Value) = 0;
};

class IXMLAdditionalInformationContainer : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLAdditionalInformationPtr Get_Item(int Index) = 0;   // EListError out of range
    virtual IXMLAdditionalInformationPtr FindAdditionalInformation(const std::string& ID) = 0;   // exact
    virtual IXMLAdditionalInformationPtr Add() = 0;
    virtual IXMLAdditionalInformationPtr Insert(int Index) = 0;
};

class IXMLAdditionalInformation : public virtual plat::TXMLNode {
public:
    virtual std::string Get_ID() = 0;
    virtual std::string Get_Caption() = 0;
    virtual int Get_Input() = 0;
    virtual std::string Get_ListName() = 0;
    virtual bool Get_ShowDescription() = 0;
    virtual bool Get_ShowEqCosts() = 0;   // true when empty
    virtual bool Get_ShowInsCosts() = 0;   // true when empty
    virtual bool Get_Mandatory() = 0;
    virtual int Get_MandatoryGroup() = 0;
    virtual void Set_ID(const std::string& Value) = 0;
    virtual void Set_Caption(const std::string& Value) = 0;
    virtual void Set_Input(std::uint8_t Value) = 0;
    virtual void Set_ListName(const std::string& Value) = 0;
    virtual void Set_ShowDescription(bool Value) = 0;
    virtual void Set_ShowEqCosts(bool Value) = 0;
    virtual void Set_ShowInsCosts(bool Value) = 0;
    virtual void Set_Mandatory(bool Value) = 0;
    virtual void Set_MandatoryGroup(int Value) = 0;
};

class IXMLConditionList : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLConditionPtr Get_Item(int Index) = 0;   // EListError out of range
    virtual IXMLConditionPtr Add() = 0;
    virtual IXMLConditionPtr Insert(int Index) = 0;
};

// ---- Programme, validation and energy records -------------------------------------------------------------

// "HistorySummary" of the energy history.
class IXMLHistorySummary : public virtual plat::TXMLNode {
public:
    virtual std::shared_ptr<IXMLSummaryElement> Get_TotalConsumption() = 0;
    virtual std::shared_ptr<IXMLSummaryElement> Get_SpecificConsumption() = 0;
};
// One billing period ("DataItem"); its values are the cells' texts.
class IXMLHistory : public virtual plat::TXMLNode {
public:
    virtual int Get_IsTemplate() = 0;
    virtual int Get_Index() = 0;
    virtual std::string Get_DisplayName() = 0;
    virtual IXMLElementCoquillePtr Get_DayCount() = 0;
    virtual IXMLElementCoquillePtr Get_Quantity() = 0;
    virtual IXMLElementCoquillePtr Get_Power() = 0;
    virtual void Set_IsTemplate(int Value) = 0;
    virtual void Set_Index(int Value) = 0;
    virtual void Set_DisplayName(const std::string& Value) = 0;
    virtual void CleanValues() = 0;
};
// The billing periods of one energy source (item tag "DataItem").
class IXMLHistoryDataContainer : public virtual plat::TXMLNodeCollection {
public:
    virtual std::shared_ptr<IXMLHistory> Get_Item(int Index) = 0;   // EListError out of range
    virtual int TotalDays() = 0;
    virtual double TotalQuantity() = 0;
    virtual double TotalPower() = 0;
    virtual double AnnualQuantity() = 0;   // per 365 days; 0 when the days add up to 0
    virtual double AnnualPower() = 0;
    virtual std::shared_ptr<IXMLHistory> Add() = 0;
    virtual std::shared_ptr<IXMLHistory> Insert(int Index) = 0;
    virtual void CleanValues() = 0;
};
// One calculation message of a building variant ("Warning"). Building codes 1 .. 6 (others read 1), engine
// codes 1 .. 3 (others read 1); the message type is an ordinal of TMsgValidationListType.
class IXMLWarning : public virtual plat::TXMLNode {
public:
    virtual int Get_ID() = 0;
    virtual std::string Get_Message() = 0;
    virtual std::string Get_Solution() = 0;
    virtual std::uint8_t Get_MessageType() = 0;
    virtual int Get_SimBuilding() = 0;
    virtual int Get_SimCalcType() = 0;
    virtual bool Get_Hide() = 0;
    virtual void Set_ID(int Value) = 0;
    virtual void Set_Message(const std::string& Value) = 0;
    virtual void Set_Solution(const std::string& Value) = 0;
    virtual void Set_MessageType(std::uint8_t Value) = 0;
    virtual void Set_SimBuilding(int Value) = 0;
    virtual void Set_SimCalcType(int Value) = 0;
    virtual void Set_Hide(bool Value) = 0;
};
// The "Warning" children of a variant's "Warnings". Export filters: bit n of Engines / Buildings is code n.
class IXMLWarningList : public virtual plat::TXMLNodeCollection {
public:
    virtual std::shared_ptr<IXMLWarning> Get_Item(int Index) = 0;   // EListError out of range
    virtual std::shared_ptr<IXMLWarning> Add() = 0;
    virtual std::shared_ptr<IXMLWarning> Insert(int Index) = 0;
    virtual int CountOfType(std::uint8_t MessageType) = 0;   // not hidden
    virtual bool WarningExists(int ID, const std::string& Message, std::uint8_t MessageType, int SimBuilding,
                               int SimCalcType) = 0;
    virtual int VisibleCount() = 0;
    virtual void AddWarning(int ID, const std::string& Message, const std::string& Solution, std::uint8_t MessageType,
                            int SimBuilding, int SimCalcType, bool Hide) = 0;
    virtual bool ExportToFile(const std::string& FileName, std::uint8_t Engines, std::uint16_t Buildings,
                              bool IncludeHidden) = 0;
};
class IXMLFile;   // XJ.EE.XML.Files.h
// The root's attached files ("Files" / "File").
class IXMLFileList : public virtual plat::TXMLNodeCollection {
public:
    virtual std::shared_ptr<IXMLFile> Get_Item(int Index) = 0;   // EListError out of range
    virtual std::shared_ptr<IXMLFile> FindByFileName(const std::string& FileName) = 0;   // accents and case folded
    virtual std::shared_ptr<IXMLFile> FindByID(const std::string& ID) = 0;
    virtual std::shared_ptr<IXMLFile> Add() = 0;
    virtual std::shared_ptr<IXMLFile> Insert(int Index) = 0;
    virtual std::shared_ptr<IXMLFile> AddFromFile(const std::string& Path) = 0;   // none when no regular file
    virtual bool ExtractToFile(const std::string& FileName, const std::string& TargetPath) = 0;
    virtual bool DeleteByFileName(const std::string& FileName) = 0;   // exact; the last of that name
};
// The "FileID" texts of a validation record: identifiers of attached files.
class IXMLFileIDList : public virtual plat::TXMLNodeCollection {
public:
    virtual std::string Get_Item(int Index) = 0;   // EListError out of range
    virtual std::shared_ptr<plat::TXMLNode> Add(const std::string& Text) = 0;
    virtual std::shared_ptr<plat::TXMLNode> Insert(int Index, const std::string& Text) = 0;
};
class IXMLPrevalidationTemplateList;   // XJ.EE.XML.PrevalidationTemplates.h
class IXMLPrevalidationTemplate;
// One prevalidation finding; its nested findings are in its last child "PrevalidationItems". The prevalidation
// alert reads the description, solution and type and answers "Approved" and "Comments".
class IXMLPrevalidationItem : public virtual plat::TXMLNode {
public:
    virtual int Get_ID() = 0;
    virtual void Set_ID(int Value) = 0;
    virtual std::string Get_Name() = 0;
    virtual void Set_Name(const std::string& Value) = 0;
    virtual std::string Get_UID() = 0;
    virtual void Set_UID(const std::string& Value) = 0;
    virtual bool Get_Valid() = 0;   // its own "Valid" and every nested item's
    virtual void Set_Valid(bool Value) = 0;
    virtual std::string Get_Description() = 0;
    virtual void Set_Description(const std::string& Value) = 0;
    virtual std::string Get_Solution() = 0;
    virtual void Set_Solution(const std::string& Value) = 0;
    virtual std::string Get_Location() = 0;
    virtual void Set_Location(const std::string& Value) = 0;
    virtual int Get_MessageType() = 0;   // 0 when empty
    virtual void Set_MessageType(int Value) = 0;
    virtual IXMLElementCoquillePtr Get_Approved() = 0;   // "1": the user declared it does not apply
    virtual IXMLElementCoquillePtr Get_Comments() = 0;   // the user's justification
    virtual IXMLPrevalidationItemsPtr Get_PrevalidationItems() = 0;
    virtual std::shared_ptr<IXMLPrevalidationItem> Get_ParentItem() = 0;   // none at the top
    virtual bool IsAccepted() = 0;
};
class IXMLPrevalidationItemList : public virtual plat::TXMLNodeCollection {
public:
    virtual std::shared_ptr<IXMLPrevalidationItem> Get_Item(int Index) = 0;   // EListError out of range
    virtual std::shared_ptr<IXMLPrevalidationItem> Add() = 0;
    virtual std::shared_ptr<IXMLPrevalidationItem> Insert(int Index) = 0;
    virtual std::shared_ptr<IXMLPrevalidationItem> AddNamed(const std::string& Name, std::uint8_t MessageType,
                                                            int ID) = 0;
    virtual int InvalidCount() = 0;   // leaves not valid, through the nested lists
};
// One required document; its nested documents are in its last child "RequiredDocuments".
class IXMLRequiredDocument : public virtual plat::TXMLNode {
public:
    virtual int Get_ID() = 0;
    virtual void Set_ID(int Value) = 0;
    virtual std::string Get_Name() = 0;
    virtual void Set_Name(const std::string& Value) = 0;
    virtual std::string Get_UID() = 0;
    virtual void Set_UID(const std::string& Value) = 0;
    virtual bool Get_Visible() = 0;
    virtual void Set_Visible(bool Value) = 0;
    virtual std::string Get_Description() = 0;
    virtual void Set_Description(const std::string& Value) = 0;
    virtual IXMLElementCoquillePtr Get_Confirmed() = 0;
    virtual IXMLElementCoquillePtr Get_Comments() = 0;
    virtual IXMLRequiredDocumentsPtr Get_RequiredDocuments() = 0;
    virtual std::shared_ptr<IXMLRequiredDocument> Get_ParentDocument() = 0;   // none at the top
    virtual bool IsSatisfied() = 0;
};
class IXMLRequiredDocumentList : public virtual plat::TXMLNodeCollection {
public:
    virtual std::shared_ptr<IXMLRequiredDocument> Get_Item(int Index) = 0;   // EListError out of range
    virtual std::shared_ptr<IXMLRequiredDocument> Add() = 0;
    virtual std::shared_ptr<IXMLRequiredDocument> Insert(int Index) = 0;
    virtual std::shared_ptr<IXMLRequiredDocument> AddNamed(const std::string& Name, int ID) = 0;
    virtual int VisibleCount() = 0;   // visible leaves, through the nested lists
};
// A validation record: who verified a piece of the project and when ("Date" a date number; 1 January 1900
// or earlier, or empty, is not verified).
class IXMLValidationInformation : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_Title() = 0;
    virtual IXMLElementCoquillePtr Get_Territory() = 0;
    virtual IXMLElementCoquillePtr Get_Name() = 0;
    virtual IXMLElementCoquillePtr Get_Date() = 0;
    virtual IXMLElementCoquillePtr Get_Comment() = 0;
    virtual bool IsValidated() = 0;
    virtual std::string GetValidationText() = 0;   // "Non vérifié" or "Vérifié par <name> (<date>)"
    virtual void SetUnValidated() = 0;
};
// One aid tranche ("FinancialAidSlice").
class IXMLFinancialAidSlice : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_LowPct() = 0;
    virtual IXMLElementCoquillePtr Get_HighPct() = 0;
    virtual IXMLElementCoquillePtr Get_Savings() = 0;
    virtual IXMLElementCoquillePtr Get_Rate() = 0;
    virtual IXMLElementCoquillePtr Get_FinancialAid() = 0;
    virtual void Repair() = 0;
};
// The tranches of a group ("FinancialAidSlices", items "FinancialAidSlice"); Repair keeps at least 3.
class IXMLFinancialAidSlices : public virtual plat::TXMLNodeCollection {
public:
    virtual std::shared_ptr<IXMLFinancialAidSlice> Get_Item(int Index) = 0;   // EListError out of range
    virtual std::shared_ptr<IXMLFinancialAidSlice> Add() = 0;
    virtual std::shared_ptr<IXMLFinancialAidSlice> Insert(int Index) = 0;
    virtual void Repair() = 0;
};
// One group of tranches ("FinancialAidDetail").
class IXMLFinancialAidDetail : public virtual plat::TXMLNode {
public:
    virtual std::shared_ptr<IXMLFinancialAidSlices> Get_FinancialAidSlices() = 0;
    virtual double GetTotalFinancialAid() = 0;
    virtual double GetTotalSavings() = 0;
    virtual void Repair() = 0;
};
// The study's "FinancialAidDetails" (items "FinancialAidDetail"); Repair keeps at least 2 groups.
class IXMLFinancialAidDetails : public virtual plat::TXMLNodeCollection {
public:
    virtual std::shared_ptr<IXMLFinancialAidDetail> Get_Item(int Index) = 0;   // EListError out of range
    virtual std::shared_ptr<IXMLFinancialAidDetail> Add() = 0;
    virtual std::shared_ptr<IXMLFinancialAidDetail> Insert(int Index) = 0;
    virtual void Repair() = 0;
};
// One unit support ("AppuiUnitaire" item of the root's "AppuisUnitaire").
class IXMLAppuiUnitaire : public virtual plat::TXMLNode {
public:
    virtual std::string Get_Type() = 0;
    virtual double Get_AppuiUnitaire() = 0;
    virtual double Get_SuperficieMax() = 0;
    virtual int Get_NatureID() = 0;
    virtual void Set_Type(const std::string& Value) = 0;
    virtual void Set_AppuiUnitaire(double Value) = 0;
    virtual void Set_SuperficieMax(double Value) = 0;
    virtual void Set_NatureID(int Value) = 0;
};
// The root's "AppuisUnitaire" (items "AppuiUnitaire").
class IXMLListeAppuiUnitaire : public virtual plat::TXMLNodeCollection {
public:
    virtual std::shared_ptr<IXMLAppuiUnitaire> Get_Item(int Index) = 0;   // EListError out of range
    virtual std::shared_ptr<IXMLAppuiUnitaire> Add() = 0;
    virtual std::shared_ptr<IXMLAppuiUnitaire> Insert(int Index) = 0;
    virtual int SetDefaults() = 0;   // "A" 0.05 and "B" 0.15 only; the count
    // The last item of that type, letter case ignored; none.
    virtual std::shared_ptr<IXMLAppuiUnitaire> FindByType(const std::string& Type) = 0;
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
    virtual int GetUsedCount() = 0;   // "Value" above 0
};

// ---- Catalogue measures -----------------------------------------------------------------------------------

// The kinds of catalogue conditions; the condition engine gives them their meaning.
enum TMeasureCompare : std::uint8_t {
    mcValue,
    mcInvValue,
    mcEffect,
    mcNotNull,
    mcBit,
    mcBitNotInExisting,
    mcExact,
    mcIs,
    mcDiff,
    mcPropTrue,
    mcNotExTrue,
    mcDiffSystem,
    mcIsUniqueCVC,
    mcIsUniqueChiller,
    mcIsUniqueBoiler,
    mcBetter,
    mcSameDouble,
    mcNotMesure,
    mcIsElectric,
    mc3lamps,
    mcLowFactBallast,
    mcBasementWallIsolation,
    mcHeatPumpsType,
    mcChillerChanged,
    mcRezoning,
    mcEfficiencyValue,
    mcExtWallExist,
    mcWalkInCoolerLow,
    mcWalkInCoolerMid,
    mcChilledCounterLow,
    mcChilledCounterMid,
    mcChilledCounterHigh,
    mcIsInProp,
    mcIsNotInProp,
    mcBoilersPresent,
    mcIntLightingRegulation,
    mcHVACRecoverySystem,
    mcChillersPresent,
    mcNotPoolPresent,
    mcNotDessiccantSystemPresent,
    mcCVCIsUsed,
    mcNotZoneNoCo2,
    mcNotZoneNoCentralCommand,
    mcChilledCounterPresent,
    mcZoneHasOption,
    mcNotZoneHasOption,
    mcNewBoilerHeatPump,
    mcWalkInCoolerPresent,
    mcOilOnAutonomousNetworkOnly,
    mcChillerIsActive,
    mcBoilerIsActive,
    mcDiffCVCAPeripheral,
    mcDummy
};

// One condition of a catalogue measure. An unknown "Compare" text binds (kept as it is) and raises where its
// kind is needed.
class IXMLCondition : public virtual plat::TXMLNode {
public:
    virtual void Set_Compare(const std::string& Value) = 0;   // refused, nothing written, when no kind has that name
    virtual void Set_ElementIDAfter(double Value) = 0;
    virtual void Set_ElementIDBefore(double Value) = 0;
    virtual void Set_Field(const std::string& Value) = 0;
    virtual void Set_TextParam(const std::string& Value) = 0;
    virtual std::string Get_Compare() = 0;
    virtual double Get_ElementIDAfter() = 0;
    virtual double Get_ElementIDBefore() = 0;
    virtual std::string Get_Field() = 0;
    virtual std::string Get_TextParam() = 0;
    virtual std::string Get_FieldName() = 0;   // after the first "_", at most 260 characters
    virtual TMeasureCompare Get_IntegerCompare() = 0;
};

// A list of catalogue measures holding a reference on each item it contains.
class TMesureItemList {
public:
    // A measure whose element was removed, or whose document was closed, is no longer an item: every
    // operation first lets such entries go.
    int Count() const;
    const IXMLMesureItemPtr& Items(int Index) const;   // EListError out of range
    int Add(IXMLMesureItemPtr Item);   // its index
    void Insert(int Index, IXMLMesureItemPtr Item);   // EListError outside 0 .. Count
    // Takes the item out of the list and hands its reference to the caller; none when it was not there.
    IXMLMesureItemPtr Extract(const IXMLMesureItemPtr& Item);
    int Remove(const IXMLMesureItemPtr& Item);   // its former index, -1 when it was not there
    int IndexOf(const IXMLMesureItemPtr& Item) const;
    const IXMLMesureItemPtr& First() const;   // EListError when empty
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
// The same, the counter's zone's companion given (Companion.Get(): the counter's zone's).
IXMLChilledCounterPtr FindCompanionChilledCounter(const IXMLChilledCounterPtr& Counter, TXJCompanionZone& Companion);
IXMLZonesWalkInCoolersPtr FindCompanionZonesWalkInCoolers(const IXMLZonesWalkInCoolersPtr& Coolers,
                                                          const IXMLVocationPtr& Vocation = {});
IXMLWalkInCoolerTypePtr FindCompanionWalkInCoolerType(const IXMLWalkInCoolerTypePtr& CoolerClass,
                                                      const IXMLVocationPtr& Vocation = {});
IXMLWalkInCoolerTypePtr FindCompanionWalkInCoolerType(const IXMLWalkInCoolerTypePtr& CoolerClass,
                                                      TXJCompanionZone& Companion);
IXMLWaterTowerPtr FindCompanionWaterTower(const IXMLWaterTowerPtr& Tower, const IXMLVocationPtr& Vocation = {});

// The same-named cell of the companion of the cell's element (created empty when that element lacks it);
// none for a cell of a measure or when the element has no companion. An element of another kind raises
// plat::Exception "FindCompanion(Node: IXMLNode):IXMLNode ->>" followed by its local name.
std::shared_ptr<plat::TXMLNode> FindCompanion(const std::shared_ptr<plat::TXMLNode>& Cell,
                                              const IXMLVocationPtr& Vocation = {});
