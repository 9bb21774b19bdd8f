/*
 * Binds the simulated-result elements declared in the matching header, stamping registrations and
 * getters out of the same X-macro lists. One helper registers the thirteen end-use cells for both
 * the per-energy end uses and the per-source usages. One mapping turns a usage identifier into a
 * cell tag for both. Setting a month's adjusted demand also writes that source usage's kVA demand.
 * Month numbers map to month tags by position in the month list. The vocation summary binds its
 * per-zone lists as collection views once, after construction.
 */
#include "XJ.EE.XML.Usage.h"

#include "Plat.Exceptions.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

// The end-use cell a usage identifier maps to; the texts are the ones callers have always matched on.
std::string_view EndUseTag(TXJUsageID Usage)
{
    // Each of the thirteen listed identifiers returns its cell name, e.g. ueSpaceHeat gives
    // "CatSpaceHeat". The six identifiers named below raise the "unsupported" text, and any other
    // value leaves the switch and raises the "unknown" one. The returned view points at a string
    // literal, so it stays valid after return.
    switch (Usage) {
#define XJ_END_USE_CASE(Name, Id) \
    case Id: return #Name;
        XJ_END_USE_CELLS(XJ_END_USE_CASE)
#undef XJ_END_USE_CASE
    case ueUnknown:
    case ueTaskLights:
    case ueSourceUses:
    case ueSupplmtHeat:
    case ueExtMisc:
    case ueCogeneration: throw plat::Exception("unsupported Option : Get_cat(x)");
    }
    throw plat::Exception("unknown Option : Get_cat()");
}

void RegisterEndUseCells(plat::TXMLRegistrations& r)
{
// Shared by end uses and source usages, so both hold the thirteen cells in list order.
#define XJ_END_USE_REG(Name, Id) r.Add(#Name, XmlClass<TXMLElementCoquille>());
    XJ_END_USE_CELLS(XJ_END_USE_REG)
#undef XJ_END_USE_REG
}

}   // namespace

// ---- Summary element and history summary -------------------------------------------------------------------

std::string TXMLSummaryElement::Get_ZoneID() { return VarToStringDef(FindChildValue("ZoneID"), std::string()); }
std::string TXMLSummaryElement::Get_Name() { return VarToStringDef(FindChildValue("Name"), std::string()); }
double TXMLSummaryElement::Get_Value1() { return VarToDoubleDef(FindChildValue("Value1"), 0); }
double TXMLSummaryElement::Get_Value2() { return VarToDoubleDef(FindChildValue("Value2"), 0); }
void TXMLSummaryElement::Set_ZoneID(const std::string& Value) { SetChildValue("ZoneID", Value); }
void TXMLSummaryElement::Set_Name(const std::string& Value) { SetChildValue("Name", Value); }
// Written with the point-decimal formatter, so the text does not depend on the locale.
void TXMLSummaryElement::Set_Value1(double Value) { SetChildValue("Value1", DoubleToPointStr(Value)); }
void TXMLSummaryElement::Set_Value2(double Value) { SetChildValue("Value2", DoubleToPointStr(Value)); }

void TXMLHistorySummary::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // Both history-summary children bind as summary elements, like the members of the vocation
    // summary.
    r.Add("TotalConsumption", XmlClass<TXMLSummaryElement>());
    r.Add("SpecificConsumption", XmlClass<TXMLSummaryElement>());
}
std::shared_ptr<IXMLSummaryElement> TXMLHistorySummary::Get_TotalConsumption()
{
    return ChildAs<IXMLSummaryElement>("TotalConsumption");
}
std::shared_ptr<IXMLSummaryElement> TXMLHistorySummary::Get_SpecificConsumption()
{
    return ChildAs<IXMLSummaryElement>("SpecificConsumption");
}

// ---- End uses ----------------------------------------------------------------------------------------------

void TXMLEnergyEndUsage::RegisterChildClasses(plat::TXMLRegistrations& r) const { RegisterEndUseCells(r); }
#define XJ_END_USE_DEF(Name, Id) \
    IXMLElementCoquillePtr TXMLEnergyEndUsage::Get_##Name() { return ChildAs<IXMLElementCoquille>(#Name); }
XJ_END_USE_CELLS(XJ_END_USE_DEF)
#undef XJ_END_USE_DEF
IXMLElementCoquillePtr TXMLEnergyEndUsage::Get_Cat(TXJUsageID Usage)
{
    return ChildAs<IXMLElementCoquille>(EndUseTag(Usage));
}

void TXMLEnergyEndUsageContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
#define XJ_ENERGY_REG(Name) r.Add(#Name, XmlClass<TXMLEnergyEndUsage>());
    XJ_END_USE_ENERGIES(XJ_ENERGY_REG)
#undef XJ_ENERGY_REG
}
#define XJ_ENERGY_DEF(Name) \
    IXMLEnergyEndUsagePtr TXMLEnergyEndUsageContainer::Get_##Name() { return ChildAs<IXMLEnergyEndUsage>(#Name); }
XJ_END_USE_ENERGIES(XJ_ENERGY_DEF)
#undef XJ_ENERGY_DEF

// ---- Monthly usage -----------------------------------------------------------------------------------------

void TXMLEC_MonthlyAjustedDemand::SetValueAsDouble(double X)
{
    // The cell's own value is stored first. The sibling write follows only when the parent is a
    // source usage.
    TXMLElementCoquille::SetValueAsDouble(X);
    // The cast answers null when there is no parent or the parent is of another type, and then the
    // copy is skipped.
    if (auto usage = std::dynamic_pointer_cast<IXMLSourceUsage>(ParentNode()))
        usage->Get_kVADemand()->Set_ValueDoubleNoMod(X / 1.0);
}

void TXMLSourceUsage::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
#define XJ_SOURCE_REG(Name) r.Add(#Name, XmlClass<TXMLElementCoquille>());
    XJ_SOURCE_CELLS_HEAD(XJ_SOURCE_REG)
    r.Add("AjustedDemand", XmlClass<TXMLEC_MonthlyAjustedDemand>());
    XJ_SOURCE_CELLS_TAIL(XJ_SOURCE_REG)
#undef XJ_SOURCE_REG
    RegisterEndUseCells(r);
}
// The variadic parameter lets one macro take both the one-argument source lists and the
// two-argument end-use list, ignoring the usage identifier.
#define XJ_SOURCE_DEF(Name, ...) \
    IXMLElementCoquillePtr TXMLSourceUsage::Get_##Name() { return ChildAs<IXMLElementCoquille>(#Name); }
XJ_SOURCE_CELLS_HEAD(XJ_SOURCE_DEF)
XJ_SOURCE_CELLS_TAIL(XJ_SOURCE_DEF)
XJ_END_USE_CELLS(XJ_SOURCE_DEF)
#undef XJ_SOURCE_DEF
IXMLEC_MonthlyAjustedDemandPtr TXMLSourceUsage::Get_AjustedDemand()
{
    return ChildAs<IXMLEC_MonthlyAjustedDemand>("AjustedDemand");
}
IXMLElementCoquillePtr TXMLSourceUsage::Get_Cat(TXJUsageID Usage)
{
    return ChildAs<IXMLElementCoquille>(EndUseTag(Usage));
}

void TXMLMonthlyUsage::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
#define XJ_MONTH_SOURCE_REG(Name) r.Add(#Name, XmlClass<TXMLSourceUsage>());
    XJ_SOURCE_USAGES(XJ_MONTH_SOURCE_REG)
#undef XJ_MONTH_SOURCE_REG
}
#define XJ_MONTH_SOURCE_DEF(Name) \
    IXMLSourceUsagePtr TXMLMonthlyUsage::Get_##Name() { return ChildAs<IXMLSourceUsage>(#Name); }
XJ_SOURCE_USAGES(XJ_MONTH_SOURCE_DEF)
#undef XJ_MONTH_SOURCE_DEF
IXMLSourceUsagePtr TXMLMonthlyUsage::Get_ElectricalOrFuel(TXJElectricalOrFuel Kind)
{
    switch (Kind) {
    case uElectrical: return Get_ElectricityUsage();
    case uFuel: return Get_FuelUsage();
    // uBoth raises here. Values outside the three enumerators leave the switch and raise the
    // second text.
    case uBoth: throw plat::Exception("Not yet supported : Get_ElectricalOrFul(uBoth)");
    }
    throw plat::Exception("unknown option : Get_ElectricalOrFul()");
}

void TXMLMonthlyUsageContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
#define XJ_MONTH_REG(Name) r.Add(#Name, XmlClass<TXMLMonthlyUsage>());
    XJ_MONTH_USAGES(XJ_MONTH_REG)
#undef XJ_MONTH_REG
}
#define XJ_MONTH_DEF(Name) \
    IXMLMonthlyUsagePtr TXMLMonthlyUsageContainer::Get_##Name() { return ChildAs<IXMLMonthlyUsage>(#Name); }
XJ_MONTH_USAGES(XJ_MONTH_DEF)
#undef XJ_MONTH_DEF
IXMLMonthlyUsagePtr TXMLMonthlyUsageContainer::Get_MonthUsage(int Month)
{
#define XJ_MONTH_TAG(Name) #Name,
    // One tag per list entry in list order: Tags[0] is "JanuaryUsage" and Tags[12] is
    // "TotalUsage".
    static constexpr const char* Tags[] = {XJ_MONTH_USAGES(XJ_MONTH_TAG)};
#undef XJ_MONTH_TAG
    // Checked before indexing. Month 13 reads Tags[12], while 0 or 14 raises instead of reading
    // outside the array.
    if (Month < 1 || Month > 13) throw plat::Exception("Idx out of bound pour Get_MonthUsage");
    return ChildAs<IXMLMonthlyUsage>(Tags[Month - 1]);
}

// ---- Summaries ---------------------------------------------------------------------------------------------

IXMLSummaryElementPtr TXMLZoneSummaryList::Get_Item(int Index) { return IntfCast<IXMLSummaryElement>(Nodes(Index)); }
IXMLSummaryElementPtr TXMLZoneSummaryList::Add() { return IntfCast<IXMLSummaryElement>(AddItem(-1)); }
IXMLSummaryElementPtr TXMLZoneSummaryList::Insert(int Index) { return IntfCast<IXMLSummaryElement>(AddItem(Index)); }

void TXMLVocationSummary::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
#define XJ_SUMMARY_REG(Kind, Name) r.Add(#Name, XmlClass<TXMLSummaryElement>());
    // All 28 names, lists included, register the summary element class, so the items of each
    // per-zone list bind as summary elements.
    XJ_VOCATION_SUMMARY(XJ_SUMMARY_REG)
#undef XJ_SUMMARY_REG
}

void TXMLVocationSummary::AfterConstruction()
{
#define XJ_SUMMARY_VIEW(Kind, Name) XJ_SUMMARY_VIEW_##Kind(Name)
#define XJ_SUMMARY_VIEW_S(Name)
// Each L entry assigns its field a collection view over the children of its tag, e.g.
// FRoofAreaPerZone over "RoofAreaPerZone". S entries expand to nothing.
#define XJ_SUMMARY_VIEW_L(Name) F##Name = CreateCollection<TXMLZoneSummaryList>(#Name, XmlClass<TXMLSummaryElement>());
    XJ_VOCATION_SUMMARY(XJ_SUMMARY_VIEW)
#undef XJ_SUMMARY_VIEW_L
#undef XJ_SUMMARY_VIEW_S
#undef XJ_SUMMARY_VIEW
}

#define XJ_SUMMARY_DEF(Kind, Name) XJ_SUMMARY_DEF_##Kind(Name)
// Getters are generated for S entries only; the L getters are inline in the header and return the
// fields set in AfterConstruction.
#define XJ_SUMMARY_DEF_S(Name) \
    IXMLSummaryElementPtr TXMLVocationSummary::Get_##Name() { return ChildAs<IXMLSummaryElement>(#Name); }
#define XJ_SUMMARY_DEF_L(Name)
XJ_VOCATION_SUMMARY(XJ_SUMMARY_DEF)
#undef XJ_SUMMARY_DEF_L
#undef XJ_SUMMARY_DEF_S
#undef XJ_SUMMARY_DEF
