/*
 * Builds the typed view over the "BillingInfo" part of the document. Each item class registers its
 * value cells as TXMLElementCoquille children. Its getters are generated from the header's X-macro
 * cell lists, so each getter asks for the tag spelled like its own suffix. The list template
 * registers its own "RateDate" cell, and it reads and creates items through the collection base.
 * It is explicitly instantiated here for the four energies. TXMLDOVBillingInfo registers "Mode"
 * and the four containers, pairing each tag with the class its getter casts to.
 */
#include "TXMLDOVBillingInfo.h"

#include "TXMLElementCoquille.h"

using plat::XmlClass;

namespace {

// Pairs every name in Cells with the TXMLElementCoquille class, so each child with that tag is
// built as a cell.
void RegisterCells(plat::TXMLRegistrations& r, std::initializer_list<const char*> Cells)
{
    for (const char* cell : Cells) r.Add(cell, XmlClass<TXMLElementCoquille>());
}

}   // namespace

// Registration in the order the document has always listed them (alphabetical).
void TXMLDOVBillingInfoElectricityData::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // The registration order here differs from the getter order of
    // XJ_BILLING_INFO_ELECTRICITY_CELLS, which starts with "LastDate"; both lists must still hold
    // the same nine names.
    RegisterCells(r,
                  {"Consumption", "DayCount", "FirstDate", "LastDate", "MinimumPower", "Power", "Rate", "TotalCost",
                   "WinterPenality"});
}
// Propane and mazout register the same seven names, matching XJ_BILLING_INFO_FUEL_CELLS.
void TXMLDOVBillingInfoPropaneData::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    RegisterCells(r,
                  {"AverageCost", "Consumption", "DayCount", "FirstDate", "FournitureCost", "LastDate", "TotalCost"});
}
void TXMLDOVBillingInfoMazoutData::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    RegisterCells(r,
                  {"AverageCost", "Consumption", "DayCount", "FirstDate", "FournitureCost", "LastDate", "TotalCost"});
}

// The stringized #Name makes the tag equal to the getter's suffix:
// XJ_INFO_DEF(TXMLDOVBillingInfoPropaneData, DayCount) defines Get_DayCount asking for "DayCount".
#define XJ_INFO_DEF(Class, Name) \
    IXMLElementCoquillePtr Class::Get_##Name() { return ChildAs<IXMLElementCoquille>(#Name); }
#define XJ_INFO_ELECTRICITY_DEF(Name) XJ_INFO_DEF(TXMLDOVBillingInfoElectricityData, Name)
#define XJ_INFO_PROPANE_DEF(Name) XJ_INFO_DEF(TXMLDOVBillingInfoPropaneData, Name)
#define XJ_INFO_MAZOUT_DEF(Name) XJ_INFO_DEF(TXMLDOVBillingInfoMazoutData, Name)
// Expands to nine electricity getters and seven for each fuel. A cell listed here but not declared
// in the class fails to compile, and a declared getter missing from the list fails to link.
XJ_BILLING_INFO_ELECTRICITY_CELLS(XJ_INFO_ELECTRICITY_DEF)
XJ_BILLING_INFO_FUEL_CELLS(XJ_INFO_PROPANE_DEF)
XJ_BILLING_INFO_FUEL_CELLS(XJ_INFO_MAZOUT_DEF)
#undef XJ_INFO_ELECTRICITY_DEF
#undef XJ_INFO_PROPANE_DEF
#undef XJ_INFO_MAZOUT_DEF
#undef XJ_INFO_DEF

template <class IList, class IItem, class TItem>
IXMLElementCoquillePtr TXMLDOVBillingInfoDataListOf<IList, IItem, TItem>::Get_RateDate()
{
    // The base IList depends on the template parameters, so ChildAs needs both this-> and the
    // template keyword to be found.
    return this->template ChildAs<IXMLElementCoquille>("RateDate");
}
template <class IList, class IItem, class TItem>
void TXMLDOVBillingInfoDataListOf<IList, IItem, TItem>::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // Only the shared "RateDate" cell is registered; the "DataItem" children are bound by
    // AfterConstruction through SetItemTag instead.
    r.Add("RateDate", XmlClass<TXMLElementCoquille>());
}
// The template's member definitions exist only in this file, so each container used elsewhere must
// be instantiated here or its RateDate members fail to link.
template class TXMLDOVBillingInfoDataListOf<IXMLDOVBillingInfoElectricityDataContainer,
                                            IXMLDOVBillingInfoElectricityData, TXMLDOVBillingInfoElectricityData>;
// Natural gas reuses the electricity item interface and class; only its container interface
// differs.
template class TXMLDOVBillingInfoDataListOf<IXMLDOVBillingInfoNaturalGasDataContainer,
                                            IXMLDOVBillingInfoElectricityData, TXMLDOVBillingInfoElectricityData>;
template class TXMLDOVBillingInfoDataListOf<IXMLDOVBillingInfoPropaneDataContainer, IXMLDOVBillingInfoPropaneData,
                                            TXMLDOVBillingInfoPropaneData>;
template class TXMLDOVBillingInfoDataListOf<IXMLDOVBillingInfoMazoutDataContainer, IXMLDOVBillingInfoMazoutData,
                                            TXMLDOVBillingInfoMazoutData>;

void TXMLDOVBillingInfo::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // "Mode" is a plain cell, while the four energies below are lists bound to their own container
    // classes.
    r.Add("Mode", XmlClass<TXMLElementCoquille>());
    r.Add("Electricity", XmlClass<TXMLDOVBillingInfoElectricityDataContainer>());
    r.Add("NaturalGas", XmlClass<TXMLDOVBillingInfoNaturalGasDataContainer>());
    r.Add("Propane", XmlClass<TXMLDOVBillingInfoPropaneDataContainer>());
    r.Add("Mazout", XmlClass<TXMLDOVBillingInfoMazoutDataContainer>());
}
IXMLElementCoquillePtr TXMLDOVBillingInfo::Get_Mode() { return ChildAs<IXMLElementCoquille>("Mode"); }
std::shared_ptr<IXMLDOVBillingInfoElectricityDataContainer> TXMLDOVBillingInfo::Get_Electricity()
{
    return ChildAs<IXMLDOVBillingInfoElectricityDataContainer>("Electricity");
}
std::shared_ptr<IXMLDOVBillingInfoNaturalGasDataContainer> TXMLDOVBillingInfo::Get_NaturalGas()
{
    return ChildAs<IXMLDOVBillingInfoNaturalGasDataContainer>("NaturalGas");
}
std::shared_ptr<IXMLDOVBillingInfoPropaneDataContainer> TXMLDOVBillingInfo::Get_Propane()
{
    return ChildAs<IXMLDOVBillingInfoPropaneDataContainer>("Propane");
}
std::shared_ptr<IXMLDOVBillingInfoMazoutDataContainer> TXMLDOVBillingInfo::Get_Mazout()
{
    return ChildAs<IXMLDOVBillingInfoMazoutDataContainer>("Mazout");
}
