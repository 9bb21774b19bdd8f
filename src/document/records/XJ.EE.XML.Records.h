#pragma once
// The record sections of the family's project document that the root and the building variants register:
// energy history, validations, attached files, prevalidation and required-document records, unit supports,
// warnings, simulated usage and summary, simulation runs and water loops. Each is bound under its element
// name with its interface; what each family adds to its section comes with its own step. The energy
// history gives its five period lists (read by the container's queries); its ComputeAverages is filled by
// its own step.
#include "XJ.EE.XML.Interfaces.h"

using IXMLHistoryDataContainerPtr = std::shared_ptr<IXMLHistoryDataContainer>;

// ---- Root sections -----------------------------------------------------------------------------------------

class IXMLHistoryContainer : public virtual plat::TXMLNode {
public:
    virtual IXMLHistoryDataContainerPtr Get_ElectricityHistory() = 0;
    virtual IXMLHistoryDataContainerPtr Get_PropaneHistory() = 0;
    virtual IXMLHistoryDataContainerPtr Get_GazHistory() = 0;
    virtual IXMLHistoryDataContainerPtr Get_Mazout2History() = 0;
    virtual IXMLHistoryDataContainerPtr Get_Mazout6History() = 0;
    // The averages pass, run by the root's Repair; the energy-history step fills it.
    virtual void ComputeAverages() {}
};
class IXMLValidationContainer : public virtual plat::TXMLNode {};
class IXMLFileContainer : public virtual plat::TXMLNode {};
class IXMLPrevalidationTemplates : public virtual plat::TXMLNode {};
class IXMLPrevalidationItems : public virtual plat::TXMLNode {};
class IXMLRequiredDocumentTemplates : public virtual plat::TXMLNode {};
class IXMLRequiredDocuments : public virtual plat::TXMLNode {};
class IXMLListeAppuiUnitaire : public virtual plat::TXMLNode {};

// A list of billing periods ("DataItem"), each with its value cells "DayCount", "Quantity" and "Power".
class TXMLHistoryDataContainer : public virtual IXMLHistoryDataContainer {
protected:
    void AfterConstruction() override;
};
class TXMLHistory : public plat::TXMLNode {
protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLHistoryContainer : public virtual IXMLHistoryContainer {
public:
    IXMLHistoryDataContainerPtr Get_ElectricityHistory() override;
    IXMLHistoryDataContainerPtr Get_PropaneHistory() override;
    IXMLHistoryDataContainerPtr Get_GazHistory() override;
    IXMLHistoryDataContainerPtr Get_Mazout2History() override;
    IXMLHistoryDataContainerPtr Get_Mazout6History() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLValidationContainer : public virtual IXMLValidationContainer {};
class TXMLFileContainer : public virtual IXMLFileContainer {};
class TXMLPrevalidationTemplates : public virtual IXMLPrevalidationTemplates {};
class TXMLPrevalidationItems : public virtual IXMLPrevalidationItems {};
class TXMLRequiredDocumentTemplates : public virtual IXMLRequiredDocumentTemplates {};
class TXMLRequiredDocuments : public virtual IXMLRequiredDocuments {};
class TXMLListeAppuiUnitaire : public virtual IXMLListeAppuiUnitaire {};

// ---- Building-variant sections -----------------------------------------------------------------------------

class IXMLWarningContainer : public virtual plat::TXMLNode {};
class IXMLMonthlyUsageContainer : public virtual plat::TXMLNode {};
class IXMLEnergyEndUsageContainer : public virtual plat::TXMLNode {};
class IXMLDOVSimulations : public virtual plat::TXMLNode {};
// The water loops: their set point is a value cell.
class IXMLDOVWaterLoop : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_SetPoint() = 0;
};
class IXMLDOVHotWaterLoop : public virtual IXMLDOVWaterLoop {};
class IXMLDOVChilledWaterLoop : public virtual IXMLDOVWaterLoop {};
class IXMLDOVHPWaterLoop : public virtual IXMLDOVWaterLoop {};

class TXMLWarningContainer : public virtual IXMLWarningContainer {};
class TXMLMonthlyUsageContainer : public virtual IXMLMonthlyUsageContainer {};
class TXMLEnergyEndUsageContainer : public virtual IXMLEnergyEndUsageContainer {};
class TXMLVocationSummary : public virtual IXMLVocationSummary {};
class TXMLDOVSimulations : public virtual IXMLDOVSimulations {};

template <class I>
class TXMLDOVWaterLoop : public virtual I {
public:
    IXMLElementCoquillePtr Get_SetPoint() override { return this->template ChildAs<IXMLElementCoquille>("SetPoint"); }

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
class TXMLDOVHotWaterLoop : public TXMLDOVWaterLoop<IXMLDOVHotWaterLoop> {};
class TXMLDOVChilledWaterLoop : public TXMLDOVWaterLoop<IXMLDOVChilledWaterLoop> {};
class TXMLDOVHPWaterLoop : public TXMLDOVWaterLoop<IXMLDOVHPWaterLoop> {};
