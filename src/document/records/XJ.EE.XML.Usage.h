/*
 * Declares the simulated-result interfaces, their binding classes and the X-macro lists that the
 * matching source expands into registrations and getter bodies; the declarations themselves are
 * written out by hand and must track those lists. Data flows down from the end-use container to
 * one end-use element per energy. It also flows from the monthly container to thirteen month
 * elements, each with five source usages. Each source usage holds demand cells and the same
 * end-use cells. End-use element and source usage answer a usage identifier through one shared
 * mapping. The vocation summary keeps its per-zone lists as fields made once after construction.
 */
#pragma once
// The simulated results of a building variant: the end uses of each energy ("EnergyEndUsage"), the monthly
// usage ("MonthlyUsage": twelve months and the year, five sources each) and the summaries ("VocationSummary",
// with seven per-zone lists), and the summary element (a named pair of numbers) that the energy history's
// "HistorySummary" shares. The mapping accessors raise the platform's base exception with the English
// technical texts the calculation code has always matched on.
#include <cstdint>
#include <memory>
#include <string>

#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.Interfaces.h"

// Opaque declarations with a fixed underlying type let the signatures below name these enums
// without their definitions. The full definitions must use the same underlying type.
enum TXJUsageID : std::uint8_t;
enum TXJElectricalOrFuel : std::uint8_t;

// The thirteen end-use cells in declaration order, with the usage identifier each answers to.
#define XJ_END_USE_CELLS(X) \
    X(CatAreaLights, ueAreaLights) \
    X(CatExtLights, ueExtLights) \
    X(CatMiscEquipmt, ueMiscEquipmt) \
    X(CatHeatReject, ueHeatReject) \
    X(CatVentFans, ueVentFans) \
    X(CatSpaceHeat, ueSpaceHeat) \
    X(CatSpaceCool, ueSpaceCool) \
    X(CatPumpsMisc, uePumpsMisc) \
    X(CatRefrigeration, ueRefrigeration) \
    X(CatDomHotWater, ueDomHotWater) \
    X(CatCooking, ueCooking) \
    X(CatOther, ueOther) \
    X(CatTotal, ueTotal)

// The plain cells of a source usage before and after "AjustedDemand".
#define XJ_SOURCE_CELLS_HEAD(X) X(Consumption) X(kWhConsumption) X(Demand) X(DemandAjustment)
// Six cells after AjustedDemand, ending with kVADemand, the cell AjustedDemand's setter writes
// into.
#define XJ_SOURCE_CELLS_TAIL(X) \
    X(DemandPercentile) \
    X(DemandStaticMarker25) X(DemandStaticMarker50) X(DemandStaticMarker75) X(UseFactor) X(kVADemand)

// clang-format off
#define XJ_MONTH_USAGES(X) \
    X(JanuaryUsage) \
    X(FebruaryUsage) \
    X(MarchUsage) \
    X(AprilUsage) \
    X(MayUsage) \
    X(JuneUsage) \
    X(JulyUsage) \
    X(AugustUsage) \
    X(SeptemberUsage) \
    X(OctoberUsage) \
    X(NovemberUsage) \
    X(DecemberUsage) \
    X(TotalUsage)
// clang-format on

#define XJ_SOURCE_USAGES(X) X(ElectricityUsage) X(NaturalGasUsage) X(PropaneUsage) X(MazoutUsage) X(FuelUsage)

// The four energy children of the end-use container, each bound as an end-use element. This list
// is separate from the consumption list of the calibration header, although the names match.
#define XJ_END_USE_ENERGIES(X) X(Electricity) X(NaturalGas) X(Propane) X(MazoutOil)

// The members of "VocationSummary" in declaration order: S a summary element, L a per-zone list (its field
// is F followed by the name).
#define XJ_VOCATION_SUMMARY(X) \
    X(S, SpecificConsumption) \
    X(S, SpecificAirFlow) \
    X(S, HVACNumber) \
    X(S, TotalConsumption) \
    X(S, HeatingRepartitionElectric) \
    X(S, HeatingRepartitionFuel) \
    X(S, CoolingRepartition) \
    X(S, VentilationRepartition) \
    X(S, LightingRepartition) \
    X(S, OtherRepartitionElectric) \
    X(S, OtherRepartitionFuel) \
    X(S, RoofArea) \
    X(L, RoofAreaPerZone) \
    X(S, SoilContactArea) \
    X(L, SoilContactPerZone) \
    X(S, FloorArea) \
    X(L, FloorPerZone) \
    X(S, WallToWindowsRatio) \
    X(S, NorthWallToWindowsRatio) \
    X(L, NorthWallToWindowsPerZoneRatio) \
    X(S, SouthWallToWindowsRatio) \
    X(L, SouthWallToWindowsPerZoneRatio) \
    X(S, EastWallToWindowsRatio) \
    X(L, EastWallToWindowsPerZoneRatio) \
    X(S, WestWallToWindowsRatio) \
    X(L, WestWallToWindowsPerZoneRatio) \
    X(S, FloorToRoofRatio) \
    X(S, SoilContactToRoofRatio)

using IXMLSummaryElementPtr = std::shared_ptr<IXMLSummaryElement>;
using IXMLZoneSummaryListPtr = std::shared_ptr<IXMLZoneSummaryList>;
using IXMLEC_MonthlyAjustedDemandPtr = std::shared_ptr<IXMLEC_MonthlyAjustedDemand>;
using IXMLEnergyEndUsagePtr = std::shared_ptr<IXMLEnergyEndUsage>;
using IXMLSourceUsagePtr = std::shared_ptr<IXMLSourceUsage>;
using IXMLMonthlyUsagePtr = std::shared_ptr<IXMLMonthlyUsage>;

// ---- Interfaces --------------------------------------------------------------------------------------------

// One energy of "EnergyEndUsage".
class IXMLEnergyEndUsage : public virtual plat::TXMLNode {
public:
    // Written by hand, while the definitions come from XJ_END_USE_CELLS. A name added to that list
    // needs a declaration here and in the binding class.
    virtual IXMLElementCoquillePtr Get_CatAreaLights() = 0;
    virtual IXMLElementCoquillePtr Get_CatExtLights() = 0;
    virtual IXMLElementCoquillePtr Get_CatMiscEquipmt() = 0;
    virtual IXMLElementCoquillePtr Get_CatHeatReject() = 0;
    virtual IXMLElementCoquillePtr Get_CatVentFans() = 0;
    virtual IXMLElementCoquillePtr Get_CatSpaceHeat() = 0;
    virtual IXMLElementCoquillePtr Get_CatSpaceCool() = 0;
    virtual IXMLElementCoquillePtr Get_CatPumpsMisc() = 0;
    virtual IXMLElementCoquillePtr Get_CatRefrigeration() = 0;
    virtual IXMLElementCoquillePtr Get_CatDomHotWater() = 0;
    virtual IXMLElementCoquillePtr Get_CatCooking() = 0;
    virtual IXMLElementCoquillePtr Get_CatOther() = 0;
    virtual IXMLElementCoquillePtr Get_CatTotal() = 0;
    // ueTotal gives "CatTotal", ueTaskLights raises the unsupported text, and a value outside the
    // enumeration raises the unknown text.
    virtual IXMLElementCoquillePtr Get_Cat(TXJUsageID Usage) = 0;
};

class IXMLEnergyEndUsageContainer : public virtual plat::TXMLNode {
public:
    // Each answers the end-use element registered under that energy's tag.
    virtual IXMLEnergyEndUsagePtr Get_Electricity() = 0;
    virtual IXMLEnergyEndUsagePtr Get_NaturalGas() = 0;
    virtual IXMLEnergyEndUsagePtr Get_Propane() = 0;
    virtual IXMLEnergyEndUsagePtr Get_MazoutOil() = 0;
};

// "AjustedDemand": writing its number writes the same number into its source usage's "kVADemand".
class IXMLEC_MonthlyAjustedDemand : public virtual IXMLElementCoquille {
public:
    // Declared on this interface so that a holder of the adjusted-demand pointer reaches the
    // copying setter.
    virtual void SetValueAsDouble(double X) = 0;
};

// One source of a month.
class IXMLSourceUsage : public virtual plat::TXMLNode {
public:
    // Declaration order follows registration: head cells, AjustedDemand, tail cells, then end-use
    // cells.
    virtual IXMLElementCoquillePtr Get_Consumption() = 0;
    virtual IXMLElementCoquillePtr Get_kWhConsumption() = 0;
    virtual IXMLElementCoquillePtr Get_Demand() = 0;
    virtual IXMLElementCoquillePtr Get_DemandAjustment() = 0;
    // The one cell bound to its own class, so that setting its number also updates kVADemand.
    virtual IXMLEC_MonthlyAjustedDemandPtr Get_AjustedDemand() = 0;
    virtual IXMLElementCoquillePtr Get_DemandPercentile() = 0;
    virtual IXMLElementCoquillePtr Get_DemandStaticMarker25() = 0;
    virtual IXMLElementCoquillePtr Get_DemandStaticMarker50() = 0;
    virtual IXMLElementCoquillePtr Get_DemandStaticMarker75() = 0;
    virtual IXMLElementCoquillePtr Get_UseFactor() = 0;
    // The copy runs one way: writing this cell directly leaves AjustedDemand unchanged.
    virtual IXMLElementCoquillePtr Get_kVADemand() = 0;
    virtual IXMLElementCoquillePtr Get_CatAreaLights() = 0;
    virtual IXMLElementCoquillePtr Get_CatExtLights() = 0;
    virtual IXMLElementCoquillePtr Get_CatMiscEquipmt() = 0;
    virtual IXMLElementCoquillePtr Get_CatHeatReject() = 0;
    virtual IXMLElementCoquillePtr Get_CatVentFans() = 0;
    virtual IXMLElementCoquillePtr Get_CatSpaceHeat() = 0;
    virtual IXMLElementCoquillePtr Get_CatSpaceCool() = 0;
    virtual IXMLElementCoquillePtr Get_CatPumpsMisc() = 0;
    virtual IXMLElementCoquillePtr Get_CatRefrigeration() = 0;
    virtual IXMLElementCoquillePtr Get_CatDomHotWater() = 0;
    virtual IXMLElementCoquillePtr Get_CatCooking() = 0;
    virtual IXMLElementCoquillePtr Get_CatOther() = 0;
    virtual IXMLElementCoquillePtr Get_CatTotal() = 0;
    // Uses the same mapping as the end-use element, so both raise the same texts for the same
    // identifiers.
    virtual IXMLElementCoquillePtr Get_Cat(TXJUsageID Usage) = 0;
};

// One month (or the year) of "MonthlyUsage".
class IXMLMonthlyUsage : public virtual plat::TXMLNode {
public:
    virtual IXMLSourceUsagePtr Get_ElectricityUsage() = 0;
    virtual IXMLSourceUsagePtr Get_NaturalGasUsage() = 0;
    virtual IXMLSourceUsagePtr Get_PropaneUsage() = 0;
    virtual IXMLSourceUsagePtr Get_MazoutUsage() = 0;
    // The block that uFuel selects, separate from the natural gas, propane and fuel oil blocks
    // above it.
    virtual IXMLSourceUsagePtr Get_FuelUsage() = 0;
    // uElectrical: "ElectricityUsage", uFuel: "FuelUsage"; uBoth and beyond raise.
    virtual IXMLSourceUsagePtr Get_ElectricalOrFuel(TXJElectricalOrFuel Kind) = 0;
};

class IXMLMonthlyUsageContainer : public virtual plat::TXMLNode {
public:
    // Get_MonthUsage follows the order of XJ_MONTH_USAGES, not of these declarations: month 1 is
    // that list's first entry.
    virtual IXMLMonthlyUsagePtr Get_JanuaryUsage() = 0;
    virtual IXMLMonthlyUsagePtr Get_FebruaryUsage() = 0;
    virtual IXMLMonthlyUsagePtr Get_MarchUsage() = 0;
    virtual IXMLMonthlyUsagePtr Get_AprilUsage() = 0;
    virtual IXMLMonthlyUsagePtr Get_MayUsage() = 0;
    virtual IXMLMonthlyUsagePtr Get_JuneUsage() = 0;
    virtual IXMLMonthlyUsagePtr Get_JulyUsage() = 0;
    virtual IXMLMonthlyUsagePtr Get_AugustUsage() = 0;
    virtual IXMLMonthlyUsagePtr Get_SeptemberUsage() = 0;
    virtual IXMLMonthlyUsagePtr Get_OctoberUsage() = 0;
    virtual IXMLMonthlyUsagePtr Get_NovemberUsage() = 0;
    virtual IXMLMonthlyUsagePtr Get_DecemberUsage() = 0;
    virtual IXMLMonthlyUsagePtr Get_TotalUsage() = 0;
    // 1 .. 12 the months, 13 the year; anything else raises.
    virtual IXMLMonthlyUsagePtr Get_MonthUsage(int Month) = 0;
};

// The summary elements of one name among the other children of "VocationSummary".
class IXMLZoneSummaryList : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLSummaryElementPtr Get_Item(int Index) = 0;   // EListError out of range
    // Appends a summary element under this list's tag; Insert places one at Index.
    virtual IXMLSummaryElementPtr Add() = 0;
    virtual IXMLSummaryElementPtr Insert(int Index) = 0;
};

class IXMLVocationSummary : public virtual plat::TXMLNode {
public:
    // The S members of XJ_VOCATION_SUMMARY have generated getters; the L members below return
    // stored views.
    virtual IXMLSummaryElementPtr Get_SpecificConsumption() = 0;
    virtual IXMLSummaryElementPtr Get_SpecificAirFlow() = 0;
    virtual IXMLSummaryElementPtr Get_HVACNumber() = 0;
    virtual IXMLSummaryElementPtr Get_TotalConsumption() = 0;
    virtual IXMLSummaryElementPtr Get_HeatingRepartitionElectric() = 0;
    virtual IXMLSummaryElementPtr Get_HeatingRepartitionFuel() = 0;
    virtual IXMLSummaryElementPtr Get_CoolingRepartition() = 0;
    virtual IXMLSummaryElementPtr Get_VentilationRepartition() = 0;
    virtual IXMLSummaryElementPtr Get_LightingRepartition() = 0;
    virtual IXMLSummaryElementPtr Get_OtherRepartitionElectric() = 0;
    virtual IXMLSummaryElementPtr Get_OtherRepartitionFuel() = 0;
    virtual IXMLSummaryElementPtr Get_RoofArea() = 0;
    // Returns the view stored in AfterConstruction; the pointer is empty until that has run.
    virtual IXMLZoneSummaryListPtr Get_RoofAreaPerZone() = 0;
    virtual IXMLSummaryElementPtr Get_SoilContactArea() = 0;
    virtual IXMLZoneSummaryListPtr Get_SoilContactPerZone() = 0;
    virtual IXMLSummaryElementPtr Get_FloorArea() = 0;
    virtual IXMLZoneSummaryListPtr Get_FloorPerZone() = 0;
    virtual IXMLSummaryElementPtr Get_WallToWindowsRatio() = 0;
    virtual IXMLSummaryElementPtr Get_NorthWallToWindowsRatio() = 0;
    virtual IXMLZoneSummaryListPtr Get_NorthWallToWindowsPerZoneRatio() = 0;
    virtual IXMLSummaryElementPtr Get_SouthWallToWindowsRatio() = 0;
    virtual IXMLZoneSummaryListPtr Get_SouthWallToWindowsPerZoneRatio() = 0;
    virtual IXMLSummaryElementPtr Get_EastWallToWindowsRatio() = 0;
    virtual IXMLZoneSummaryListPtr Get_EastWallToWindowsPerZoneRatio() = 0;
    virtual IXMLSummaryElementPtr Get_WestWallToWindowsRatio() = 0;
    virtual IXMLZoneSummaryListPtr Get_WestWallToWindowsPerZoneRatio() = 0;
    virtual IXMLSummaryElementPtr Get_FloorToRoofRatio() = 0;
    virtual IXMLSummaryElementPtr Get_SoilContactToRoofRatio() = 0;
};

// ---- Bindings ----------------------------------------------------------------------------------------------

class TXMLSummaryElement : public virtual IXMLSummaryElement {
public:
    // ZoneID and Name read as empty text when their child is absent.
    std::string Get_ZoneID() override;
    std::string Get_Name() override;
    double Get_Value1() override;   // 0 when absent, empty or not a number
    double Get_Value2() override;
    void Set_ZoneID(const std::string& Value) override;
    void Set_Name(const std::string& Value) override;
    void Set_Value1(double Value) override;   // "." whatever the locale
    void Set_Value2(double Value) override;
};

class TXMLHistorySummary : public virtual IXMLHistorySummary {
public:
    // Both children are registered as summary elements under these two tags.
    std::shared_ptr<IXMLSummaryElement> Get_TotalConsumption() override;
    std::shared_ptr<IXMLSummaryElement> Get_SpecificConsumption() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLEnergyEndUsage : public virtual IXMLEnergyEndUsage {
public:
    // The bodies are generated from XJ_END_USE_CELLS, one per declaration.
    IXMLElementCoquillePtr Get_CatAreaLights() override;
    IXMLElementCoquillePtr Get_CatExtLights() override;
    IXMLElementCoquillePtr Get_CatMiscEquipmt() override;
    IXMLElementCoquillePtr Get_CatHeatReject() override;
    IXMLElementCoquillePtr Get_CatVentFans() override;
    IXMLElementCoquillePtr Get_CatSpaceHeat() override;
    IXMLElementCoquillePtr Get_CatSpaceCool() override;
    IXMLElementCoquillePtr Get_CatPumpsMisc() override;
    IXMLElementCoquillePtr Get_CatRefrigeration() override;
    IXMLElementCoquillePtr Get_CatDomHotWater() override;
    IXMLElementCoquillePtr Get_CatCooking() override;
    IXMLElementCoquillePtr Get_CatOther() override;
    IXMLElementCoquillePtr Get_CatTotal() override;
    IXMLElementCoquillePtr Get_Cat(TXJUsageID Usage) override;

protected:
    // Registers the thirteen end-use cells through the helper shared with source usages.
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLEnergyEndUsageContainer : public virtual IXMLEnergyEndUsageContainer {
public:
    IXMLEnergyEndUsagePtr Get_Electricity() override;
    IXMLEnergyEndUsagePtr Get_NaturalGas() override;
    IXMLEnergyEndUsagePtr Get_Propane() override;
    IXMLEnergyEndUsagePtr Get_MazoutOil() override;

protected:
    // Registers one end-use element per entry of XJ_END_USE_ENERGIES.
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

// Runs the cell's own number setter, then writes the number raw into the sibling "kVADemand" (no "Mod",
// the change event whenever a handler is set). Outside a source usage it is a plain cell.
class TXMLEC_MonthlyAjustedDemand : public TXMLElementCoquille, public virtual IXMLEC_MonthlyAjustedDemand {
public:
    // Calls the base cell setter first, then copies the number into kVADemand.
    void SetValueAsDouble(double X) override;
};

class TXMLSourceUsage : public virtual IXMLSourceUsage {
public:
    // The bodies come from the head, tail and end-use lists through one variadic macro; only
    // Get_AjustedDemand and Get_Cat are written out.
    IXMLElementCoquillePtr Get_Consumption() override;
    IXMLElementCoquillePtr Get_kWhConsumption() override;
    IXMLElementCoquillePtr Get_Demand() override;
    IXMLElementCoquillePtr Get_DemandAjustment() override;
    IXMLEC_MonthlyAjustedDemandPtr Get_AjustedDemand() override;
    IXMLElementCoquillePtr Get_DemandPercentile() override;
    IXMLElementCoquillePtr Get_DemandStaticMarker25() override;
    IXMLElementCoquillePtr Get_DemandStaticMarker50() override;
    IXMLElementCoquillePtr Get_DemandStaticMarker75() override;
    IXMLElementCoquillePtr Get_UseFactor() override;
    IXMLElementCoquillePtr Get_kVADemand() override;
    IXMLElementCoquillePtr Get_CatAreaLights() override;
    IXMLElementCoquillePtr Get_CatExtLights() override;
    IXMLElementCoquillePtr Get_CatMiscEquipmt() override;
    IXMLElementCoquillePtr Get_CatHeatReject() override;
    IXMLElementCoquillePtr Get_CatVentFans() override;
    IXMLElementCoquillePtr Get_CatSpaceHeat() override;
    IXMLElementCoquillePtr Get_CatSpaceCool() override;
    IXMLElementCoquillePtr Get_CatPumpsMisc() override;
    IXMLElementCoquillePtr Get_CatRefrigeration() override;
    IXMLElementCoquillePtr Get_CatDomHotWater() override;
    IXMLElementCoquillePtr Get_CatCooking() override;
    IXMLElementCoquillePtr Get_CatOther() override;
    IXMLElementCoquillePtr Get_CatTotal() override;
    IXMLElementCoquillePtr Get_Cat(TXJUsageID Usage) override;

protected:
    // Registration order is head cells, AjustedDemand, tail cells, end-use cells.
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLMonthlyUsage : public virtual IXMLMonthlyUsage {
public:
    // Each answers the source usage registered under its tag from XJ_SOURCE_USAGES.
    IXMLSourceUsagePtr Get_ElectricityUsage() override;
    IXMLSourceUsagePtr Get_NaturalGasUsage() override;
    IXMLSourceUsagePtr Get_PropaneUsage() override;
    IXMLSourceUsagePtr Get_MazoutUsage() override;
    IXMLSourceUsagePtr Get_FuelUsage() override;
    // Only uElectrical and uFuel answer; anything else raises.
    IXMLSourceUsagePtr Get_ElectricalOrFuel(TXJElectricalOrFuel Kind) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLMonthlyUsageContainer : public virtual IXMLMonthlyUsageContainer {
public:
    // The bodies are generated from XJ_MONTH_USAGES.
    IXMLMonthlyUsagePtr Get_JanuaryUsage() override;
    IXMLMonthlyUsagePtr Get_FebruaryUsage() override;
    IXMLMonthlyUsagePtr Get_MarchUsage() override;
    IXMLMonthlyUsagePtr Get_AprilUsage() override;
    IXMLMonthlyUsagePtr Get_MayUsage() override;
    IXMLMonthlyUsagePtr Get_JuneUsage() override;
    IXMLMonthlyUsagePtr Get_JulyUsage() override;
    IXMLMonthlyUsagePtr Get_AugustUsage() override;
    IXMLMonthlyUsagePtr Get_SeptemberUsage() override;
    IXMLMonthlyUsagePtr Get_OctoberUsage() override;
    IXMLMonthlyUsagePtr Get_NovemberUsage() override;
    IXMLMonthlyUsagePtr Get_DecemberUsage() override;
    IXMLMonthlyUsagePtr Get_TotalUsage() override;
    // Bounds-checked, then indexes a tag table built from the month list.
    IXMLMonthlyUsagePtr Get_MonthUsage(int Month) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLZoneSummaryList : public virtual IXMLZoneSummaryList {
public:
    // Reads Nodes(Index) over the children carrying this list's tag.
    IXMLSummaryElementPtr Get_Item(int Index) override;
    IXMLSummaryElementPtr Add() override;
    IXMLSummaryElementPtr Insert(int Index) override;
};

// The seven per-zone lists are views over this element's children of their tag, made once bound.
class TXMLVocationSummary : public virtual IXMLVocationSummary {
public:
    // The 21 S getters are generated in the source; the seven list getters are the inline ones
    // below.
    IXMLSummaryElementPtr Get_SpecificConsumption() override;
    IXMLSummaryElementPtr Get_SpecificAirFlow() override;
    IXMLSummaryElementPtr Get_HVACNumber() override;
    IXMLSummaryElementPtr Get_TotalConsumption() override;
    IXMLSummaryElementPtr Get_HeatingRepartitionElectric() override;
    IXMLSummaryElementPtr Get_HeatingRepartitionFuel() override;
    IXMLSummaryElementPtr Get_CoolingRepartition() override;
    IXMLSummaryElementPtr Get_VentilationRepartition() override;
    IXMLSummaryElementPtr Get_LightingRepartition() override;
    IXMLSummaryElementPtr Get_OtherRepartitionElectric() override;
    IXMLSummaryElementPtr Get_OtherRepartitionFuel() override;
    IXMLSummaryElementPtr Get_RoofArea() override;
    IXMLZoneSummaryListPtr Get_RoofAreaPerZone() override { return FRoofAreaPerZone; }
    IXMLSummaryElementPtr Get_SoilContactArea() override;
    IXMLZoneSummaryListPtr Get_SoilContactPerZone() override { return FSoilContactPerZone; }
    IXMLSummaryElementPtr Get_FloorArea() override;
    IXMLZoneSummaryListPtr Get_FloorPerZone() override { return FFloorPerZone; }
    IXMLSummaryElementPtr Get_WallToWindowsRatio() override;
    IXMLSummaryElementPtr Get_NorthWallToWindowsRatio() override;
    IXMLZoneSummaryListPtr Get_NorthWallToWindowsPerZoneRatio() override { return FNorthWallToWindowsPerZoneRatio; }
    IXMLSummaryElementPtr Get_SouthWallToWindowsRatio() override;
    IXMLZoneSummaryListPtr Get_SouthWallToWindowsPerZoneRatio() override { return FSouthWallToWindowsPerZoneRatio; }
    IXMLSummaryElementPtr Get_EastWallToWindowsRatio() override;
    IXMLZoneSummaryListPtr Get_EastWallToWindowsPerZoneRatio() override { return FEastWallToWindowsPerZoneRatio; }
    IXMLSummaryElementPtr Get_WestWallToWindowsRatio() override;
    IXMLZoneSummaryListPtr Get_WestWallToWindowsPerZoneRatio() override { return FWestWallToWindowsPerZoneRatio; }
    IXMLSummaryElementPtr Get_FloorToRoofRatio() override;
    IXMLSummaryElementPtr Get_SoilContactToRoofRatio() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    // Builds the seven list views. Every L getter depends on this having run.
    void AfterConstruction() override;

private:
    // Assigned by the L expansion in AfterConstruction, so each field name must be F followed by
    // the list entry's name.
    IXMLZoneSummaryListPtr FRoofAreaPerZone;
    IXMLZoneSummaryListPtr FSoilContactPerZone;
    IXMLZoneSummaryListPtr FFloorPerZone;
    IXMLZoneSummaryListPtr FNorthWallToWindowsPerZoneRatio;
    IXMLZoneSummaryListPtr FSouthWallToWindowsPerZoneRatio;
    IXMLZoneSummaryListPtr FEastWallToWindowsPerZoneRatio;
    IXMLZoneSummaryListPtr FWestWallToWindowsPerZoneRatio;
};
