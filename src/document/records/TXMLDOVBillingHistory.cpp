/*
 * Reads the billing periods of four per-energy lists and answers whether they cover, or chain
 * exactly over, a span of days. Date cells are read without adding a cell. Each coverage or chain
 * check first sorts the list in the document, so callers see it reordered. The per-item bindings
 * register their seven value cells from the one shared cell list, and the history registers one
 * list class per energy.
 */
#include "TXMLDOVBillingHistory.h"

#include <cmath>

#include "TXMLElementCoquille.h"

using plat::XmlClass;

namespace {

// Cuts a date number to its day, so 45000.1 and 45000.9 compare as the same day.
double Day(double Date) { return std::trunc(Date); }

// A date cell's number without creating the cell or its number.
double CellNumber(const plat::TXMLNode& Item, TXmlTag Cell)
{
    // An absent cell answers 0 instead of being created, so a read leaves the document as it was.
    auto node = Item.FindChildNode(Cell);
    if (!node) return 0;
    return plat::XmlTextToDouble(std::string(node->FindChildRef("ValueDouble").Text()), 0);
}

}   // namespace

template <class I>
void TXMLDOVBillingHistoryDataOf<I>::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
// One registration per entry of XJ_BILLING_HISTORY_CELLS, so the registered cells always match the
// generated readers.
#define XJ_BILLING_HISTORY_REG(Tag) r.Add(tags::billingHistory::Tag, XmlClass<TXMLElementCoquille>());
    XJ_BILLING_HISTORY_CELLS(XJ_BILLING_HISTORY_REG)
#undef XJ_BILLING_HISTORY_REG
}
// RegisterChildClasses is defined only in this file, so each energy's binding is instantiated
// here.
template class TXMLDOVBillingHistoryDataOf<IXMLDOVElectricBillingHistoryData>;
template class TXMLDOVBillingHistoryDataOf<IXMLDOVNaturalGasBillingHistoryData>;
template class TXMLDOVBillingHistoryDataOf<IXMLDOVPropaneBillingHistoryData>;
template class TXMLDOVBillingHistoryDataOf<IXMLDOVMazoutBillingHistoryData>;

double TXMLDOVBillingHistoryDataList::FirstDateAt(int Index) const
{
    return CellNumber(*Nodes(Index), tags::billingHistory::FirstDate);
}
double TXMLDOVBillingHistoryDataList::LastDateAt(int Index) const
{
    return CellNumber(*Nodes(Index), tags::billingHistory::LastDate);
}

void TXMLDOVBillingHistoryDataList::SortByFirstDate()
{
    const int n = Count();
    if (n < 2) return;
    // An m of 0 means no pick yet, so any later date replaces it. Trace with dates 0, 7, 4: k0
    // picks 0, k1 replaces it with 7, and k2 picks 4, which moves to the front.
    for (int i = 0; i < n - 1; ++i) {
        int pick = -1;
        double m = 0;
        for (int k = i; k < n; ++k) {
            const double date = FirstDateAt(k);
            if (m == 0 || date < m) {
                pick = k;
                m = date;
            }
        }
        // Moving keeps the element's binding object.
        if (pick > i) InsertItem(i, Nodes(pick));
    }
}

bool TXMLDOVBillingHistoryDataList::IsPeriodCovered(plat::TDateTime StartDate, plat::TDateTime EndDate)
{
    SortByFirstDate();
    const int n = Count();
    bool result = true;
    // Trace with periods 1..10 and 11..20 over days 5..15: days 5 to 10 match k 0, day 11 moves k
    // to 1. A day in a gap runs k past the end and gives false. A start after the end gives true.
    int k = 0;
    // Positions never move back: an item passed over is not looked at again for later days.
    for (double d = StartDate; result && d <= EndDate; d += 1) {
        result = false;
        while (!result && k < n) {
            if (Day(d) >= Day(FirstDateAt(k)) && Day(d) <= Day(LastDateAt(k)))
                result = true;
            else
                ++k;
        }
    }
    return result;
}

bool TXMLDOVBillingHistoryDataList::IsPeriodContiguous(plat::TDateTime StartDate, plat::TDateTime EndDate)
{
    SortByFirstDate();
    const int n = Count();
    int i = 0;
    while (i < n && Day(FirstDateAt(i)) != Day(StartDate)) ++i;
    // No period starts on StartDate's day.
    if (i == n) return false;
    int j = i;
    while (j < n && Day(LastDateAt(j)) != Day(EndDate)) ++j;
    // No period ending on EndDate's day lies at or after the starting one.
    if (j == n) return false;
    // Each next period must start the day after the previous one ends, for example 31 then 32.
    for (int k = i; k < j; ++k)
        if (Day(FirstDateAt(k + 1)) - 1 != Day(LastDateAt(k))) return false;
    return true;
}

bool TXMLDOVBillingHistoryDataList::HasPeriodStartingOn(plat::TDateTime Date)
{
    for (int i = 0; i < Count(); ++i)
        if (Day(FirstDateAt(i)) == Day(Date)) return true;
    return false;
}

bool TXMLDOVBillingHistoryDataList::HasPeriodEndingOn(plat::TDateTime Date)
{
    for (int i = 0; i < Count(); ++i)
        if (Day(LastDateAt(i)) == Day(Date)) return true;
    return false;
}

void TXMLDOVBillingHistory::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // Each tag here is the one its getter below looks up.
    r.Add("Electricity", XmlClass<TXMLDOVElectricBillingHistoryDataContainer>());
    r.Add("NaturalGas", XmlClass<TXMLDOVNaturalGasBillingHistoryDataContainer>());
    r.Add("Propane", XmlClass<TXMLDOVPropaneBillingHistoryDataContainer>());
    r.Add("Mazout", XmlClass<TXMLDOVMazoutBillingHistoryDataContainer>());
}
std::shared_ptr<IXMLDOVElectricBillingHistoryDataContainer> TXMLDOVBillingHistory::Get_Electricity()
{
    return ChildAs<IXMLDOVElectricBillingHistoryDataContainer>("Electricity");
}
std::shared_ptr<IXMLDOVNaturalGasBillingHistoryDataContainer> TXMLDOVBillingHistory::Get_NaturalGas()
{
    return ChildAs<IXMLDOVNaturalGasBillingHistoryDataContainer>("NaturalGas");
}
std::shared_ptr<IXMLDOVPropaneBillingHistoryDataContainer> TXMLDOVBillingHistory::Get_Propane()
{
    return ChildAs<IXMLDOVPropaneBillingHistoryDataContainer>("Propane");
}
std::shared_ptr<IXMLDOVMazoutBillingHistoryDataContainer> TXMLDOVBillingHistory::Get_Mazout()
{
    return ChildAs<IXMLDOVMazoutBillingHistoryDataContainer>("Mazout");
}
