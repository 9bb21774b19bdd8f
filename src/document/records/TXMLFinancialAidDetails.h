#pragma once
// The study's "FinancialAidDetails": groups of aid tranches ("FinancialAidDetail" / "FinancialAidSlices" /
// "FinancialAidSlice"). The conversion of results writes the values; Repair gives the fixed shape of at least
// 2 groups of at least 3 tranches, keeping any beyond.
#include "XJ.EE.XML.Interfaces.h"

class TXMLFinancialAidSlice : public virtual IXMLFinancialAidSlice {
public:
    IXMLElementCoquillePtr Get_LowPct() override;
    IXMLElementCoquillePtr Get_HighPct() override;
    IXMLElementCoquillePtr Get_Savings() override;
    IXMLElementCoquillePtr Get_Rate() override;
    IXMLElementCoquillePtr Get_FinancialAid() override;
    void Repair() override {}

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLFinancialAidSlices : public virtual IXMLFinancialAidSlices {
public:
    std::shared_ptr<IXMLFinancialAidSlice> Get_Item(int Index) override;
    std::shared_ptr<IXMLFinancialAidSlice> Add() override;
    std::shared_ptr<IXMLFinancialAidSlice> Insert(int Index) override;
    void Repair() override;

protected:
    void AfterConstruction() override;
};

class TXMLFinancialAidDetail : public virtual IXMLFinancialAidDetail {
public:
    std::shared_ptr<IXMLFinancialAidSlices> Get_FinancialAidSlices() override;
    double GetTotalFinancialAid() override;   // "FinancialAid" of the tranches, empty ones 0
    double GetTotalSavings() override;
    void Repair() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLFinancialAidDetails : public virtual IXMLFinancialAidDetails {
public:
    std::shared_ptr<IXMLFinancialAidDetail> Get_Item(int Index) override;
    std::shared_ptr<IXMLFinancialAidDetail> Add() override;
    std::shared_ptr<IXMLFinancialAidDetail> Insert(int Index) override;
    void Repair() override;

protected:
    void AfterConstruction() override;
};
