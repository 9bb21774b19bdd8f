/*
 * Binds the three-level aid tree: a details list of groups, each group holding one slices list of
 * tranche cells. The lists create items through SetItemTag and cast them with IntfCast. Repair
 * runs top-down: the details list pads itself with groups, then each group repairs its slices,
 * which pad themselves with tranches. The two totals sum one cell over the tranches of a single
 * group.
 */
#include "TXMLFinancialAidDetails.h"

#include "TXMLElementCoquille.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {
// Group minimum enforced by TXMLFinancialAidDetails::Repair.
constexpr int MinGroups = 2;
// Tranche minimum enforced by TXMLFinancialAidSlices::Repair for each group.
constexpr int MinSlices = 3;
}   // namespace

void TXMLFinancialAidSlice::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // The five tranche values are all plain cells.
    for (const char* cell : {"FinancialAid", "LowPct", "HighPct", "Rate", "Savings"})
        r.Add(cell, XmlClass<TXMLElementCoquille>());
}
IXMLElementCoquillePtr TXMLFinancialAidSlice::Get_LowPct() { return ChildAs<IXMLElementCoquille>("LowPct"); }
IXMLElementCoquillePtr TXMLFinancialAidSlice::Get_HighPct() { return ChildAs<IXMLElementCoquille>("HighPct"); }
IXMLElementCoquillePtr TXMLFinancialAidSlice::Get_Savings() { return ChildAs<IXMLElementCoquille>("Savings"); }
IXMLElementCoquillePtr TXMLFinancialAidSlice::Get_Rate() { return ChildAs<IXMLElementCoquille>("Rate"); }
IXMLElementCoquillePtr TXMLFinancialAidSlice::Get_FinancialAid()
{
    return ChildAs<IXMLElementCoquille>("FinancialAid");
}

// Binds "FinancialAidSlice" children to TXMLFinancialAidSlice so that Get_Item can cast them.
void TXMLFinancialAidSlices::AfterConstruction() { SetItemTag("FinancialAidSlice", XmlClass<TXMLFinancialAidSlice>()); }
std::shared_ptr<IXMLFinancialAidSlice> TXMLFinancialAidSlices::Get_Item(int Index)
{
    return IntfCast<IXMLFinancialAidSlice>(Nodes(Index));
}
// Insert(-1) appends at the end.
std::shared_ptr<IXMLFinancialAidSlice> TXMLFinancialAidSlices::Add() { return Insert(-1); }
std::shared_ptr<IXMLFinancialAidSlice> TXMLFinancialAidSlices::Insert(int Index)
{
    return IntfCast<IXMLFinancialAidSlice>(AddItem(Index));
}
void TXMLFinancialAidSlices::Repair()
{
    while (Count() < MinSlices) Add();
    // Runs after padding, so the added tranches are repaired too.
    for (int i = 0; i < Count(); ++i) Get_Item(i)->Repair();
}

void TXMLFinancialAidDetail::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("FinancialAidSlices", XmlClass<TXMLFinancialAidSlices>());
}
std::shared_ptr<IXMLFinancialAidSlices> TXMLFinancialAidDetail::Get_FinancialAidSlices()
{
    return ChildAs<IXMLFinancialAidSlices>("FinancialAidSlices");
}
// Sums one tranche cell over the group: aids of 1000 and 500 give 1500, and a group with no
// tranches gives 0.
double TXMLFinancialAidDetail::GetTotalFinancialAid()
{
    auto slices = Get_FinancialAidSlices();
    double total = 0;
    for (int i = 0; i < slices->Count(); ++i) total += slices->Get_Item(i)->Get_FinancialAid()->Get_ValueDouble();
    return total;
}
// Same loop as the aid total, over "Savings".
double TXMLFinancialAidDetail::GetTotalSavings()
{
    auto slices = Get_FinancialAidSlices();
    double total = 0;
    for (int i = 0; i < slices->Count(); ++i) total += slices->Get_Item(i)->Get_Savings()->Get_ValueDouble();
    return total;
}
// A group has nothing to repair but its tranche list.
void TXMLFinancialAidDetail::Repair() { Get_FinancialAidSlices()->Repair(); }

void TXMLFinancialAidDetails::AfterConstruction()
{
    SetItemTag("FinancialAidDetail", XmlClass<TXMLFinancialAidDetail>());
}
std::shared_ptr<IXMLFinancialAidDetail> TXMLFinancialAidDetails::Get_Item(int Index)
{
    return IntfCast<IXMLFinancialAidDetail>(Nodes(Index));
}
std::shared_ptr<IXMLFinancialAidDetail> TXMLFinancialAidDetails::Add() { return Insert(-1); }
std::shared_ptr<IXMLFinancialAidDetail> TXMLFinancialAidDetails::Insert(int Index)
{
    return IntfCast<IXMLFinancialAidDetail>(AddItem(Index));
}
// Padding comes first, so the groups added here also get their tranches. An empty list ends with 2
// groups of 3 tranches, 6 in all.
void TXMLFinancialAidDetails::Repair()
{
    while (Count() < MinGroups) Add();
    for (int i = 0; i < Count(); ++i) Get_Item(i)->Repair();
}
