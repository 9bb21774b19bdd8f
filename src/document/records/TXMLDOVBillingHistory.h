#pragma once
// "BillingHistory" of the calibration section: the real billing periods of the four energies, one list of
// "DataItem" per energy. The lists sort their periods by first day and tell whether they cover, or chain
// exactly over, a period; both checks sort the list in the document first (the sort is part of what they
// do, so callers see the periods in order afterwards). Days are date numbers cut to whole days.
#include <memory>

#include "Plat.DateTime.h"
#include "XJ.EE.XML.Interfaces.h"

// The cells every billing period has, whatever its energy.
class IXMLDOVBillingHistoryData : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_LastDate() = 0;
    virtual IXMLElementCoquillePtr Get_FirstDate() = 0;
    virtual IXMLElementCoquillePtr Get_DayCount() = 0;
    virtual IXMLElementCoquillePtr Get_Consumption() = 0;
    virtual IXMLElementCoquillePtr Get_Power() = 0;
    virtual IXMLElementCoquillePtr Get_CorrectedPower() = 0;
    virtual IXMLElementCoquillePtr Get_TotalCost() = 0;
};
class IXMLDOVElectricBillingHistoryData : public virtual IXMLDOVBillingHistoryData {};
class IXMLDOVNaturalGasBillingHistoryData : public virtual IXMLDOVBillingHistoryData {};
class IXMLDOVPropaneBillingHistoryData : public virtual IXMLDOVBillingHistoryData {};
class IXMLDOVMazoutBillingHistoryData : public virtual IXMLDOVBillingHistoryData {};

// The operations every billing-history list has, whatever its energy.
class IXMLDOVBillingHistoryDataList : public virtual plat::TXMLNodeCollection {
public:
    // Selection sort on the "FirstDate" number; an empty or 0 date is taken as "no pick yet", so it ends
    // wherever the scan leaves it (kept: files sorted this way are already on disk).
    virtual void SortByFirstDate() = 0;
    virtual bool IsPeriodCovered(plat::TDateTime StartDate, plat::TDateTime EndDate) = 0;
    virtual bool IsPeriodContiguous(plat::TDateTime StartDate, plat::TDateTime EndDate) = 0;
    virtual bool HasPeriodStartingOn(plat::TDateTime Date) = 0;
    virtual bool HasPeriodEndingOn(plat::TDateTime Date) = 0;
};

template <class IItem>
class IXMLDOVBillingHistoryDataListOf : public virtual IXMLDOVBillingHistoryDataList {
public:
    virtual std::shared_ptr<IItem> GetItem(int Index) = 0;   // EListError out of range
    virtual std::shared_ptr<IItem> Add() = 0;
    virtual std::shared_ptr<IItem> Insert(int Index) = 0;
};
class IXMLDOVElectricBillingHistoryDataContainer
    : public virtual IXMLDOVBillingHistoryDataListOf<IXMLDOVElectricBillingHistoryData> {};
class IXMLDOVNaturalGasBillingHistoryDataContainer
    : public virtual IXMLDOVBillingHistoryDataListOf<IXMLDOVNaturalGasBillingHistoryData> {};
class IXMLDOVPropaneBillingHistoryDataContainer
    : public virtual IXMLDOVBillingHistoryDataListOf<IXMLDOVPropaneBillingHistoryData> {};
class IXMLDOVMazoutBillingHistoryDataContainer
    : public virtual IXMLDOVBillingHistoryDataListOf<IXMLDOVMazoutBillingHistoryData> {};

class IXMLDOVBillingHistory : public virtual plat::TXMLNode {
public:
    virtual std::shared_ptr<IXMLDOVElectricBillingHistoryDataContainer> Get_Electricity() = 0;
    virtual std::shared_ptr<IXMLDOVNaturalGasBillingHistoryDataContainer> Get_NaturalGas() = 0;
    virtual std::shared_ptr<IXMLDOVPropaneBillingHistoryDataContainer> Get_Propane() = 0;
    virtual std::shared_ptr<IXMLDOVMazoutBillingHistoryDataContainer> Get_Mazout() = 0;
};
using IXMLDOVBillingHistoryPtr = std::shared_ptr<IXMLDOVBillingHistory>;

// The value cells of a bill, in the order of their readers.
#define XJ_BILLING_HISTORY_CELLS(X) \
    X(LastDate) X(FirstDate) X(DayCount) X(Consumption) X(Power) X(CorrectedPower) X(TotalCost)
namespace tags::billingHistory {
XJ_BILLING_HISTORY_CELLS(XJ_TAG_NAME1)
}   // namespace tags::billingHistory
// The bill lists of "BillingHistory", one per energy.
namespace tags::dovBillingHistory {
inline constexpr TXmlTag Electricity{"Electricity"};
inline constexpr TXmlTag NaturalGas{"NaturalGas"};
inline constexpr TXmlTag Propane{"Propane"};
inline constexpr TXmlTag Mazout{"Mazout"};
}   // namespace tags::dovBillingHistory

// ---- Bindings ----------------------------------------------------------------------------------------------

template <class I>
class TXMLDOVBillingHistoryDataOf : public virtual I {
public:
#define XJ_BILLING_HISTORY_READER(Tag) \
    IXMLElementCoquillePtr Get_##Tag() override \
    { \
        return this->template ChildAs<IXMLElementCoquille>(tags::billingHistory::Tag); \
    }
    XJ_BILLING_HISTORY_CELLS(XJ_BILLING_HISTORY_READER)
#undef XJ_BILLING_HISTORY_READER

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
class TXMLDOVElectricBillingHistoryData : public TXMLDOVBillingHistoryDataOf<IXMLDOVElectricBillingHistoryData> {};
class TXMLDOVNaturalGasBillingHistoryData : public TXMLDOVBillingHistoryDataOf<IXMLDOVNaturalGasBillingHistoryData> {};
class TXMLDOVPropaneBillingHistoryData : public TXMLDOVBillingHistoryDataOf<IXMLDOVPropaneBillingHistoryData> {};
class TXMLDOVMazoutBillingHistoryData : public TXMLDOVBillingHistoryDataOf<IXMLDOVMazoutBillingHistoryData> {};

// The checks, shared by the four lists.
class TXMLDOVBillingHistoryDataList : public virtual IXMLDOVBillingHistoryDataList {
public:
    void SortByFirstDate() override;
    bool IsPeriodCovered(plat::TDateTime StartDate, plat::TDateTime EndDate) override;
    bool IsPeriodContiguous(plat::TDateTime StartDate, plat::TDateTime EndDate) override;
    bool HasPeriodStartingOn(plat::TDateTime Date) override;
    bool HasPeriodEndingOn(plat::TDateTime Date) override;

protected:
    double FirstDateAt(int Index) const;   // the cell's number, 0 when absent or empty
    double LastDateAt(int Index) const;
};

template <class IList, class IItem, class TItem>
class TXMLDOVBillingHistoryDataListOf : public virtual IList, public TXMLDOVBillingHistoryDataList {
public:
    std::shared_ptr<IItem> GetItem(int Index) override { return plat::IntfCast<IItem>(this->Nodes(Index)); }
    std::shared_ptr<IItem> Add() override { return plat::IntfCast<IItem>(this->AddItem(-1)); }
    std::shared_ptr<IItem> Insert(int Index) override { return plat::IntfCast<IItem>(this->AddItem(Index)); }

protected:
    void AfterConstruction() override { this->SetItemTag("DataItem", plat::XmlClass<TItem>()); }
};
class TXMLDOVElectricBillingHistoryDataContainer
    : public TXMLDOVBillingHistoryDataListOf<IXMLDOVElectricBillingHistoryDataContainer,
                                             IXMLDOVElectricBillingHistoryData, TXMLDOVElectricBillingHistoryData> {};
class TXMLDOVNaturalGasBillingHistoryDataContainer
    : public TXMLDOVBillingHistoryDataListOf<IXMLDOVNaturalGasBillingHistoryDataContainer,
                                             IXMLDOVNaturalGasBillingHistoryData, TXMLDOVNaturalGasBillingHistoryData> {
};
class TXMLDOVPropaneBillingHistoryDataContainer
    : public TXMLDOVBillingHistoryDataListOf<IXMLDOVPropaneBillingHistoryDataContainer,
                                             IXMLDOVPropaneBillingHistoryData, TXMLDOVPropaneBillingHistoryData> {};
class TXMLDOVMazoutBillingHistoryDataContainer
    : public TXMLDOVBillingHistoryDataListOf<IXMLDOVMazoutBillingHistoryDataContainer, IXMLDOVMazoutBillingHistoryData,
                                             TXMLDOVMazoutBillingHistoryData> {};

class TXMLDOVBillingHistory : public virtual IXMLDOVBillingHistory {
public:
    std::shared_ptr<IXMLDOVElectricBillingHistoryDataContainer> Get_Electricity() override;
    std::shared_ptr<IXMLDOVNaturalGasBillingHistoryDataContainer> Get_NaturalGas() override;
    std::shared_ptr<IXMLDOVPropaneBillingHistoryDataContainer> Get_Propane() override;
    std::shared_ptr<IXMLDOVMazoutBillingHistoryDataContainer> Get_Mazout() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
