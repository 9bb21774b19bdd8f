#pragma once
// The root's "EnergyHistory": one list of billing periods per energy source, a summary and the four average
// annual consumptions (kWh, and again in MJ in the cells' second value set), computed by ComputeAverages.
//
// Cleaning a period: "DayCount" keeps its digits only; "Quantity" and "Power" are numbers a user typed, so
// they keep their decimal part: blanks and the user's thousand separator go, the first decimal separator
// ("." or the user's) stays and is written as ".", anything else goes (signs included).
#include <string>
#include <string_view>

#include "XJ.EE.XML.Interfaces.h"

using IXMLHistoryDataContainerPtr = std::shared_ptr<IXMLHistoryDataContainer>;

// The summary of the root's "EnergyHistory", read by name.
namespace tags::energyHistory {
inline constexpr TXmlTag HistorySummary{"HistorySummary"};
}   // namespace tags::energyHistory

// The text's ASCII digits, joined.
std::string KeepDigits(std::string_view Text);
// A period number as cleaning writes it: digits and one "." (see above).
std::string CleanPeriodNumber(std::string_view Text);
// A period number read for the totals: "." or the user's decimal separator, thousand separators and blanks
// ignored; 0 when empty or not a number.
double ReadPeriodNumber(const std::string& Text);

class IXMLHistoryContainer : public virtual plat::TXMLNode {
public:
    virtual int Get_Index() = 0;
    virtual int Get_MinOccurs() = 0;
    virtual int Get_MaxOccurs() = 0;   // 99 when absent, empty or not a number
    virtual IXMLHistoryDataContainerPtr Get_ElectricityHistory() = 0;
    virtual IXMLHistoryDataContainerPtr Get_PropaneHistory() = 0;
    virtual IXMLHistoryDataContainerPtr Get_GazHistory() = 0;
    virtual IXMLHistoryDataContainerPtr Get_Mazout2History() = 0;
    virtual IXMLHistoryDataContainerPtr Get_Mazout6History() = 0;
    virtual std::shared_ptr<IXMLHistorySummary> Get_HistorySummary() = 0;
    virtual IXMLElementCoquillePtr Get_AverageAnnualElectricityConsumption() = 0;
    virtual IXMLElementCoquillePtr Get_AverageAnnualGasConsumption() = 0;
    virtual IXMLElementCoquillePtr Get_AverageAnnualPropaneConsumption() = 0;
    virtual IXMLElementCoquillePtr Get_AverageAnnualMazoutConsumption() = 0;
    virtual void Set_Index(int Value) = 0;
    virtual void Set_MinOccurs(int Value) = 0;
    virtual void Set_MaxOccurs(int Value) = 0;
    // Cleans the five lists, then writes the four averages; run by the root's Repair.
    virtual void ComputeAverages() = 0;
};

class TXMLHistory : public virtual IXMLHistory {
public:
    int Get_IsTemplate() override;
    int Get_Index() override;
    std::string Get_DisplayName() override;
    IXMLElementCoquillePtr Get_DayCount() override;
    IXMLElementCoquillePtr Get_Quantity() override;
    IXMLElementCoquillePtr Get_Power() override;
    void Set_IsTemplate(int Value) override;
    void Set_Index(int Value) override;
    void Set_DisplayName(const std::string& Value) override;
    void CleanValues() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLHistoryDataContainer : public virtual IXMLHistoryDataContainer {
public:
    std::shared_ptr<IXMLHistory> Get_Item(int Index) override;
    int TotalDays() override;
    double TotalQuantity() override;
    double TotalPower() override;
    double AnnualQuantity() override;
    double AnnualPower() override;
    std::shared_ptr<IXMLHistory> Add() override;
    std::shared_ptr<IXMLHistory> Insert(int Index) override;
    void CleanValues() override;

protected:
    void AfterConstruction() override;
};

class TXMLHistoryContainer : public virtual IXMLHistoryContainer {
public:
    int Get_Index() override;
    int Get_MinOccurs() override;
    int Get_MaxOccurs() override;
    IXMLHistoryDataContainerPtr Get_ElectricityHistory() override;
    IXMLHistoryDataContainerPtr Get_PropaneHistory() override;
    IXMLHistoryDataContainerPtr Get_GazHistory() override;
    IXMLHistoryDataContainerPtr Get_Mazout2History() override;
    IXMLHistoryDataContainerPtr Get_Mazout6History() override;
    std::shared_ptr<IXMLHistorySummary> Get_HistorySummary() override;
    IXMLElementCoquillePtr Get_AverageAnnualElectricityConsumption() override;
    IXMLElementCoquillePtr Get_AverageAnnualGasConsumption() override;
    IXMLElementCoquillePtr Get_AverageAnnualPropaneConsumption() override;
    IXMLElementCoquillePtr Get_AverageAnnualMazoutConsumption() override;
    void Set_Index(int Value) override;
    void Set_MinOccurs(int Value) override;
    void Set_MaxOccurs(int Value) override;
    void ComputeAverages() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
