#pragma once
// One building variant "VocationItem" of the family's project document: its study, zones, HVAC systems,
// boiler and chiller groups, measures and records, its flags, and the whole-building operations.
#include "XJ.EE.XML.Interfaces.h"

class TXMLVocation : public virtual IXMLVocation {
public:
    // Plain leaves: reads add nothing; integers 0 and booleans False when absent.
    int Get_Index() override;
    int Get_NoSim() override;
    bool Get_NoSimPEBC() override;
    bool Get_SimOk() override;
    bool Get_CanGenerateMeasures() override;
    std::string Get_DisplayName() override;
    std::string Get_DisplayNameEn() override;
    std::string Get_ProjectTitle() override;
    IXMLEtudeContainerPtr Get_Etude() override;
    IXMLZoneCategoryContainerPtr Get_Zones() override;
    IXMLPlenumContainerPtr Get_Plenums() override;
    IXMLCVCContainerPtr Get_CVC() override;
    IXMLChaudiereContainerPtr Get_Chaudiere() override;
    IXMLRefroidisseurContainerPtr Get_Refroidisseur() override;
    IXMLMesureCategoryContainerPtr Get_Mesures() override;
    bool IsProposed() override;
    int Get_AcceptedAdm() override;
    int Get_AcceptedSuperAdm() override;
    IXMLWarningContainerPtr Get_Warnings() override;
    IXMLMonthlyUsageContainerPtr Get_MonthlyUsage() override;
    IXMLEnergyEndUsageContainerPtr Get_EnergyEndUsage() override;
    bool Get_NoBuilding() override;
    bool Get_Hide() override;   // False whenever the user shows all warnings
    IXMLVocationSummaryPtr Get_VocationSummary() override;
    bool Get_DerogOnly() override;
    bool Get_Obsolete() override;
    bool Get_NoUpdate() override;
    int Get_ProjectKinds() override;   // 1, 2, else 3
    bool Get_HousingUnits() override;
    bool Get_EEWizard() override;
    bool Get_EE4() override;
    IXMLElementCoquillePtr Get_FromTulvo() override;
    IXMLElementCoquillePtr Get_TulvoDifferenceComment() override;
    IXMLDOVHotWaterLoopPtr Get_HotWaterLoop() override;
    IXMLDOVChilledWaterLoopPtr Get_ChilledWaterLoop() override;
    IXMLDOVHPWaterLoopPtr Get_HPWaterLoop() override;
    IXMLDOVSimulationsPtr Get_Simulations() override;
    void Set_Index(int Value) override;
    void Set_NoSim(int Value) override;
    void Set_NoSimPEBC(bool Value) override;
    void Set_SimOk(bool Value) override;
    void Set_CanGenerateMeasures(bool Value) override;
    void Set_DisplayName(const std::string& Value) override;
    void Set_DisplayNameEn(const std::string& Value) override;
    void Set_ProjectTitle(const std::string& Value) override;
    void Set_AcceptedAdm(int Value) override;
    void Set_AcceptedSuperAdm(int Value) override;
    void Set_NoBuilding(bool Value) override;
    void Set_Hide(bool Value) override;
    void Set_DerogOnly(bool Value) override;
    void Set_Obsolete(bool Value) override;
    void Set_NoUpdate(bool Value) override;
    void Set_ProjectKinds(int Value) override;   // 1 or 2; anything else empties it
    void Set_HousingUnits(bool Value) override;
    void Set_EEWizard(bool Value) override;
    void Set_EE4(bool Value) override;
    bool HasHeatPumpType1630Loop() override;
    bool UsesHotWater() override;
    bool HasHeatPumpZones() override;
    bool NeedsCoolingTower() override;
    TXJSimEngine GetSimEngine() override;
    double GetEnergyForecastTotal() override;
    double GetTotalNetSaving() override;
    bool HasExploitationCategory() override;
    void RepairWaterLoops() override;
    void UpdateHotWaterSetPointDefault() override;
    XJ_VOCATION_APPLICATORS(XJ_APPLICATOR_OVERRIDE_Z, XJ_APPLICATOR_OVERRIDE_H)
    // Their rules rest on operations of the zone, HVAC and measure families (electric systems and zones, the
    // central-system types, defaults, measure totals) that come with those families: until then they raise
    // plat::EAbstractError rather than answer wrongly.
    bool UsesChilledWater() override;
    bool IsAllElectric() override;
    void ConvertToCustomValues(bool Windows, bool Slab, bool Basement, bool NewAirPerOccupant) override;
    void ResetToDefaults() override;
    void UpdateMeasureTotals() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
