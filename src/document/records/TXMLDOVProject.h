#pragma once
// "DOV" under "Project": the calibration section. The simulated monthly usage and end uses of the
// calibration run, the real bills and billing information of the four energies, the simulation period,
// the custom weather, the run's return code and the geometry text. No logic of its own: every getter
// answers its child, created empty as the last child when missing.
#include <memory>
#include <string>

#include "TXMLDOVBillingHistory.h"
#include "TXMLDOVBillingInfo.h"
#include "XJ.EE.XML.Interfaces.h"

#define XJ_DOV_PROJECT_CELLS(X) \
    X(SimPeriodeType) X(SimPeriodeStart) X(SimPeriodeEnd) X(CustomWeatherData) X(CustomWeatherHash)
namespace tags::dovProject {
XJ_DOV_PROJECT_CELLS(XJ_TAG_NAME1)
inline constexpr TXmlTag BillingHistory{"BillingHistory"};
inline constexpr TXmlTag EPlusGeoInfo{"EPlusGeoInfo"};
}   // namespace tags::dovProject

class IXMLDOVProject : public virtual plat::TXMLNode {
public:
    virtual IXMLMonthlyUsageContainerPtr Get_MonthlyData() = 0;
    virtual IXMLDOVBillingHistoryPtr Get_BillingHistory() = 0;
    virtual IXMLDOVBillingInfoPtr Get_BillingInfo() = 0;
    virtual IXMLEnergyEndUsageContainerPtr Get_EnergyEndUsage() = 0;
    virtual IXMLElementCoquillePtr Get_SimPeriodeType() = 0;
    virtual IXMLElementCoquillePtr Get_SimPeriodeStart() = 0;
    virtual IXMLElementCoquillePtr Get_SimPeriodeEnd() = 0;
    virtual IXMLElementCoquillePtr Get_CustomWeatherData() = 0;
    virtual IXMLElementCoquillePtr Get_CustomWeatherHash() = 0;
    virtual int Get_ReturnCode() = 0;   // 0 when empty or not a number; a fraction rounds
    virtual void Set_ReturnCode(int Value) = 0;
    virtual std::string Get_EPlusGeoInfo() = 0;
    virtual void Set_EPlusGeoInfo(const std::string& Value) = 0;
};

class TXMLDOVProject : public virtual IXMLDOVProject {
public:
    IXMLMonthlyUsageContainerPtr Get_MonthlyData() override;
    IXMLDOVBillingHistoryPtr Get_BillingHistory() override;
    IXMLDOVBillingInfoPtr Get_BillingInfo() override;
    IXMLEnergyEndUsageContainerPtr Get_EnergyEndUsage() override;
    IXMLElementCoquillePtr Get_SimPeriodeType() override;
    IXMLElementCoquillePtr Get_SimPeriodeStart() override;
    IXMLElementCoquillePtr Get_SimPeriodeEnd() override;
    IXMLElementCoquillePtr Get_CustomWeatherData() override;
    IXMLElementCoquillePtr Get_CustomWeatherHash() override;
    int Get_ReturnCode() override;
    void Set_ReturnCode(int Value) override;
    std::string Get_EPlusGeoInfo() override;
    void Set_EPlusGeoInfo(const std::string& Value) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
