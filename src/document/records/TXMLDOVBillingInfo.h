/*
 * Declares the interfaces and bindings of the "BillingInfo" tree. The tree has three item kinds, a
 * list template shared by the four energy containers, and the root holding "Mode" and the
 * containers. Callers work through the I-prefixed interfaces. The T-prefixed bindings implement
 * them by naming child tags, registering the cell classes and choosing the item class. The X-macro
 * lists declared here drive the getter definitions in the matching source file. Every interface
 * derives virtually from plat::TXMLNode or plat::TXMLNodeCollection, so a binding that reaches a
 * base through several interfaces holds one node.
 */
#pragma once
// "BillingInfo" of the calibration section: a "Mode" cell and, for each energy, a list of billing
// information under a common "RateDate" cell. Natural gas is billed like electricity: its items are
// electricity items.
#include <memory>

#include "XJ.EE.XML.Interfaces.h"

// The cells of the items in the order of their getters.
#define XJ_BILLING_INFO_ELECTRICITY_CELLS(X) \
    X(LastDate) X(FirstDate) X(DayCount) X(Consumption) X(Power) X(Rate) X(MinimumPower) X(WinterPenality) X(TotalCost)
// Shared by propane and mazout, whose item interfaces declare the same seven getters; a name added
// here needs a declaration in both the interface and the binding of each fuel.
#define XJ_BILLING_INFO_FUEL_CELLS(X) \
    X(LastDate) X(FirstDate) X(DayCount) X(Consumption) X(FournitureCost) X(AverageCost) X(TotalCost)

// Every getter returns the cell element itself, not its value, so callers read and write through
// IXMLElementCoquille.
class IXMLDOVBillingInfoElectricityData : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_LastDate() = 0;
    virtual IXMLElementCoquillePtr Get_FirstDate() = 0;
    virtual IXMLElementCoquillePtr Get_DayCount() = 0;
    virtual IXMLElementCoquillePtr Get_Consumption() = 0;
    virtual IXMLElementCoquillePtr Get_Power() = 0;
    virtual IXMLElementCoquillePtr Get_Rate() = 0;
    virtual IXMLElementCoquillePtr Get_MinimumPower() = 0;
    virtual IXMLElementCoquillePtr Get_WinterPenality() = 0;
    virtual IXMLElementCoquillePtr Get_TotalCost() = 0;
};
class IXMLDOVBillingInfoPropaneData : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_LastDate() = 0;
    virtual IXMLElementCoquillePtr Get_FirstDate() = 0;
    virtual IXMLElementCoquillePtr Get_DayCount() = 0;
    virtual IXMLElementCoquillePtr Get_Consumption() = 0;
    virtual IXMLElementCoquillePtr Get_FournitureCost() = 0;
    virtual IXMLElementCoquillePtr Get_AverageCost() = 0;
    virtual IXMLElementCoquillePtr Get_TotalCost() = 0;
};
// Same getters as the propane item, but a distinct type, so propane and mazout items are not
// interchangeable.
class IXMLDOVBillingInfoMazoutData : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_LastDate() = 0;
    virtual IXMLElementCoquillePtr Get_FirstDate() = 0;
    virtual IXMLElementCoquillePtr Get_DayCount() = 0;
    virtual IXMLElementCoquillePtr Get_Consumption() = 0;
    virtual IXMLElementCoquillePtr Get_FournitureCost() = 0;
    virtual IXMLElementCoquillePtr Get_AverageCost() = 0;
    virtual IXMLElementCoquillePtr Get_TotalCost() = 0;
};

// IItem is the item interface the list hands out; the collection base supplies counting and node
// access.
template <class IItem>
class IXMLDOVBillingInfoDataListOf : public virtual plat::TXMLNodeCollection {
public:
    virtual std::shared_ptr<IItem> GetItem(int Index) = 0;   // EListError out of range
    virtual IXMLElementCoquillePtr Get_RateDate() = 0;
    // Appends a new item at the end of the list.
    virtual std::shared_ptr<IItem> Add() = 0;
    // Creates the new item at Index rather than at the end.
    virtual std::shared_ptr<IItem> Insert(int Index) = 0;
};
// Electricity and natural gas lists hold the same item type, yet they are separate interfaces, so
// Get_Electricity and Get_NaturalGas return different types.
class IXMLDOVBillingInfoElectricityDataContainer
    : public virtual IXMLDOVBillingInfoDataListOf<IXMLDOVBillingInfoElectricityData> {};
class IXMLDOVBillingInfoNaturalGasDataContainer
    : public virtual IXMLDOVBillingInfoDataListOf<IXMLDOVBillingInfoElectricityData> {};
class IXMLDOVBillingInfoPropaneDataContainer
    : public virtual IXMLDOVBillingInfoDataListOf<IXMLDOVBillingInfoPropaneData> {};
class IXMLDOVBillingInfoMazoutDataContainer
    : public virtual IXMLDOVBillingInfoDataListOf<IXMLDOVBillingInfoMazoutData> {};

// The root of the tree: one "Mode" cell and one list per energy.
class IXMLDOVBillingInfo : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_Mode() = 0;
    virtual std::shared_ptr<IXMLDOVBillingInfoElectricityDataContainer> Get_Electricity() = 0;
    virtual std::shared_ptr<IXMLDOVBillingInfoNaturalGasDataContainer> Get_NaturalGas() = 0;
    virtual std::shared_ptr<IXMLDOVBillingInfoPropaneDataContainer> Get_Propane() = 0;
    virtual std::shared_ptr<IXMLDOVBillingInfoMazoutDataContainer> Get_Mazout() = 0;
};
using IXMLDOVBillingInfoPtr = std::shared_ptr<IXMLDOVBillingInfo>;

// ---- Bindings ----------------------------------------------------------------------------------------------

class TXMLDOVBillingInfoElectricityData : public virtual IXMLDOVBillingInfoElectricityData {
public:
    IXMLElementCoquillePtr Get_LastDate() override;
    IXMLElementCoquillePtr Get_FirstDate() override;
    IXMLElementCoquillePtr Get_DayCount() override;
    IXMLElementCoquillePtr Get_Consumption() override;
    IXMLElementCoquillePtr Get_Power() override;
    IXMLElementCoquillePtr Get_Rate() override;
    IXMLElementCoquillePtr Get_MinimumPower() override;
    IXMLElementCoquillePtr Get_WinterPenality() override;
    IXMLElementCoquillePtr Get_TotalCost() override;

protected:
    // Registers the nine cells so that each is built as a TXMLElementCoquille when read.
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
class TXMLDOVBillingInfoPropaneData : public virtual IXMLDOVBillingInfoPropaneData {
public:
    IXMLElementCoquillePtr Get_LastDate() override;
    IXMLElementCoquillePtr Get_FirstDate() override;
    IXMLElementCoquillePtr Get_DayCount() override;
    IXMLElementCoquillePtr Get_Consumption() override;
    IXMLElementCoquillePtr Get_FournitureCost() override;
    IXMLElementCoquillePtr Get_AverageCost() override;
    IXMLElementCoquillePtr Get_TotalCost() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
class TXMLDOVBillingInfoMazoutData : public virtual IXMLDOVBillingInfoMazoutData {
public:
    IXMLElementCoquillePtr Get_LastDate() override;
    IXMLElementCoquillePtr Get_FirstDate() override;
    IXMLElementCoquillePtr Get_DayCount() override;
    IXMLElementCoquillePtr Get_Consumption() override;
    IXMLElementCoquillePtr Get_FournitureCost() override;
    IXMLElementCoquillePtr Get_AverageCost() override;
    IXMLElementCoquillePtr Get_TotalCost() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

// IList is the container interface implemented, IItem the item interface returned, and TItem the
// concrete class built for each new "DataItem" child.
template <class IList, class IItem, class TItem>
class TXMLDOVBillingInfoDataListOf : public virtual IList {
public:
    // Nodes(Index) fetches the child and IntfCast converts it to the item interface.
    std::shared_ptr<IItem> GetItem(int Index) override { return plat::IntfCast<IItem>(this->Nodes(Index)); }
    IXMLElementCoquillePtr Get_RateDate() override;
    // Passing -1 to AddItem appends; Insert forwards its own index.
    std::shared_ptr<IItem> Add() override { return plat::IntfCast<IItem>(this->AddItem(-1)); }
    std::shared_ptr<IItem> Insert(int Index) override { return plat::IntfCast<IItem>(this->AddItem(Index)); }

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    // Binds "DataItem" children to TItem when the list is built, which is what lets GetItem and
    // Add return that item interface.
    void AfterConstruction() override { this->SetItemTag("DataItem", plat::XmlClass<TItem>()); }
};
// These four concrete containers are the classes registered under the energy tags by
// TXMLDOVBillingInfo.
class TXMLDOVBillingInfoElectricityDataContainer
    : public TXMLDOVBillingInfoDataListOf<IXMLDOVBillingInfoElectricityDataContainer, IXMLDOVBillingInfoElectricityData,
                                          TXMLDOVBillingInfoElectricityData> {};
class TXMLDOVBillingInfoNaturalGasDataContainer
    : public TXMLDOVBillingInfoDataListOf<IXMLDOVBillingInfoNaturalGasDataContainer, IXMLDOVBillingInfoElectricityData,
                                          TXMLDOVBillingInfoElectricityData> {};
class TXMLDOVBillingInfoPropaneDataContainer
    : public TXMLDOVBillingInfoDataListOf<IXMLDOVBillingInfoPropaneDataContainer, IXMLDOVBillingInfoPropaneData,
                                          TXMLDOVBillingInfoPropaneData> {};
class TXMLDOVBillingInfoMazoutDataContainer
    : public TXMLDOVBillingInfoDataListOf<IXMLDOVBillingInfoMazoutDataContainer, IXMLDOVBillingInfoMazoutData,
                                          TXMLDOVBillingInfoMazoutData> {};

// Its getters return the child registered under each tag, cast to the interface of that child.
class TXMLDOVBillingInfo : public virtual IXMLDOVBillingInfo {
public:
    IXMLElementCoquillePtr Get_Mode() override;
    std::shared_ptr<IXMLDOVBillingInfoElectricityDataContainer> Get_Electricity() override;
    std::shared_ptr<IXMLDOVBillingInfoNaturalGasDataContainer> Get_NaturalGas() override;
    std::shared_ptr<IXMLDOVBillingInfoPropaneDataContainer> Get_Propane() override;
    std::shared_ptr<IXMLDOVBillingInfoMazoutDataContainer> Get_Mazout() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
