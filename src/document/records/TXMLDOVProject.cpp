/*
 * Binds the calibration section of a project. RegisterChildClasses pairs four structured children
 * (monthly data, bill history, billing information, end uses) and the five X-macro cells with
 * their classes. The getters cast the child behind each tag. Two plain text children, "ReturnCode"
 * and "EPlusGeoInfo", are read and written as values instead of cell objects.
 */
#include "TXMLDOVProject.h"

#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Usage.h"

using plat::XmlClass;

// The cell list is expanded from XJ_DOV_PROJECT_CELLS, the same list that generates the getters
// below, so names cannot drift apart.
void TXMLDOVProject::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("MonthlyData", XmlClass<TXMLMonthlyUsageContainer>());
    r.Add("BillingHistory", XmlClass<TXMLDOVBillingHistory>());
    r.Add("BillingInfo", XmlClass<TXMLDOVBillingInfo>());
    r.Add("EnergyEndUsage", XmlClass<TXMLEnergyEndUsageContainer>());
#define XJ_DOV_CELL_REG(Name) r.Add(#Name, XmlClass<TXMLElementCoquille>());
    XJ_DOV_PROJECT_CELLS(XJ_DOV_CELL_REG)
#undef XJ_DOV_CELL_REG
}

IXMLMonthlyUsageContainerPtr TXMLDOVProject::Get_MonthlyData()
{
    return ChildAs<IXMLMonthlyUsageContainer>("MonthlyData");
}
IXMLDOVBillingHistoryPtr TXMLDOVProject::Get_BillingHistory()
{
    return ChildAs<IXMLDOVBillingHistory>("BillingHistory");
}
IXMLDOVBillingInfoPtr TXMLDOVProject::Get_BillingInfo() { return ChildAs<IXMLDOVBillingInfo>("BillingInfo"); }
IXMLEnergyEndUsageContainerPtr TXMLDOVProject::Get_EnergyEndUsage()
{
    return ChildAs<IXMLEnergyEndUsageContainer>("EnergyEndUsage");
}
// Defines one getter per cell; for SimPeriodeEnd, Get_SimPeriodeEnd asks for "SimPeriodeEnd".
#define XJ_DOV_CELL_DEF(Name) \
    IXMLElementCoquillePtr TXMLDOVProject::Get_##Name() { return ChildAs<IXMLElementCoquille>(#Name); }
XJ_DOV_PROJECT_CELLS(XJ_DOV_CELL_DEF)
#undef XJ_DOV_CELL_DEF

// The two plain text children are created on reading too, like every child of the calibration family.
int TXMLDOVProject::Get_ReturnCode() { return VarToIntegerDef(ChildValue("ReturnCode"), 0); }
// The integer is handed to SetChildValue, which stores it under "ReturnCode".
void TXMLDOVProject::Set_ReturnCode(int Value) { SetChildValue("ReturnCode", Value); }
// An unreadable value yields the empty string rather than failing.
std::string TXMLDOVProject::Get_EPlusGeoInfo() { return VarToStringDef(ChildValue("EPlusGeoInfo"), std::string()); }
void TXMLDOVProject::Set_EPlusGeoInfo(const std::string& Value) { SetChildValue("EPlusGeoInfo", Value); }
