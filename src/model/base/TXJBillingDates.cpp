/*
 * Keeps, for each billed energy, the dates that close its billing periods, and derives from them a
 * first date, a split last date, a split first date and a last date. TXJBillingDates owns one
 * entry per energy, and each entry reaches its list for the default dates. An entry with fewer
 * than two dates counts as disabled and answers the list's defaults. UpdatePeriod merges the
 * enabled entries into the overall period, so it must run again after any entry's dates change for
 * the overall values to follow.
 */
#include "TXJBillingDates.h"

#include <algorithm>
#include <cmath>

#include "Plat.DateTime.h"
#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"

namespace {

// A missing date (-1) still decodes to a year, so the year helpers never fail on an absent date.
int YearOfDate(double date) { return plat::YearOf(date); }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJBillingDate

TXJBillingDate::TXJBillingDate(TXJBillingDates* cBillingDates, TXJEnergyType cTypeOf)
    : TXJObjectOfList(cBillingDates), FTypeOf(cTypeOf), FBillingDates(cBillingDates)
{
    SetObjectTitle(std::string(EnergyCaptions(FTypeOf)));
}

// Bounds come from FNbDates, not from the vector's size.
double TXJBillingDate::GetDate(int i) const
{
    if (i < 0 || i >= FNbDates) return -1;
    return FDates[static_cast<std::size_t>(i)];
}

void TXJBillingDate::AddDate(double Date)
{
    // An equal date already stored is ignored, so adding the same closing date twice leaves the
    // count unchanged. Only the first FNbDates entries are searched, and the resize keeps the
    // vector exactly as long as the count before the new date is appended.
    if (std::find(FDates.begin(), FDates.begin() + FNbDates, Date) != FDates.begin() + FNbDates) return;
    FDates.resize(static_cast<std::size_t>(FNbDates));
    FDates.push_back(Date);
    ++FNbDates;
}

void TXJBillingDate::AddDate(int Year, int Month, int Day) { AddDate(plat::EncodeDate(Year, Month, Day)); }

// For example "2009,3,31" adds 2009-03-31, while "2009,3" (two items) or "2009,x,31" (a
// non-integer) adds nothing.
void TXJBillingDate::AddDate(const std::string& Text)
{
    plat::TStringList items;
    items.SetCommaText(Text);
    if (items.Count() != 3) return;
    int ymd[3];
    for (int i = 0; i < 3; ++i)
        if (!plat::TryStrToInt(items.Get(i), ymd[i])) return;
    AddDate(ymd[0], ymd[1], ymd[2]);
}

void TXJBillingDate::ClearDates()
{
    FNbDates = 0;
    FDates.clear();
}

// With dates 2009-03-31 through 2010-02-28, kind 0 gives 2009-03-31, kind 1 gives 2009-12-31, kind
// 2 gives 2010-01-01 and kind 3 gives 2010-02-28. Without a split year, kinds 1 and 2 fall back to
// the last and first dates, and a disabled entry answers the list's defaults.
double TXJBillingDate::GetIndexedDate(int Kind) const
{
    const bool enabled = GetEnabled();
    switch (Kind) {
    case 0: return enabled ? GetDate(0) : FBillingDates->DefaultFirstDate();
    case 3: return enabled ? GetDate(FNbDates - 1) : FBillingDates->DefaultLastDate();
    case 1:
        if (HaveSplitYear()) return plat::EncodeDate(YearOfDate(GetIndexedDate(0)), 12, 31);
        return GetIndexedDate(3);
    case 2:
        if (HaveSplitYear()) return plat::EncodeDate(YearOfDate(GetIndexedDate(3)), 1, 1);
        return GetIndexedDate(0);
    default: return -1;
    }
}

int TXJBillingDate::YearFirstDate() const { return YearOfDate(GetDate(0)); }

int TXJBillingDate::YearLastDate() const { return YearOfDate(GetDate(FNbDates - 1)); }

// A disabled entry never has a split year, so its split dates are the defaults and not dates built
// from -1.
bool TXJBillingDate::HaveSplitYear() const { return GetEnabled() && YearFirstDate() != YearLastDate(); }

// Both ends count: with the 2007 defaults, 364 days apart plus one gives 365.
int TXJBillingDate::NbDaysTotal() const { return static_cast<int>(std::trunc(LastDate() - FirstDate())) + 1; }

std::string TXJBillingDate::DateString(int i) const
{
    int y = 0, m = 0, d = 0;
    plat::DecodeDate(GetDate(i), y, m, d);
    return plat::IntToStr(y) + "," + plat::IntToStr(m) + "," + plat::IntToStr(d);
}

std::string TXJBillingDate::DateInputHR(int i) const
{
    int y = 0, m = 0, d = 0;
    plat::DecodeDate(GetDate(i), y, m, d);
    return "D\t" + plat::IntToStr(y) + "\t" + plat::IntToStr(m) + "\t" + plat::IntToStr(d);
}

std::string TXJBillingDate::FmtDatesInfo(int no, const std::string& fmt) const
{
    return plat::FormatDateTime(fmt, GetDate(no), UserFormatSettings);
}

bool TXJBillingDate::GetEnabled() const { return FNbDates >= 2; }

void TXJBillingDate::Vlist(TXJvarList& sl)
{
    TXJObjectOfList::Vlist(sl);
    const plat::TFormatSettings& fs = UserFormatSettings;
    for (int i = 0; i < FNbDates; ++i) {
        const std::string n = plat::IntToStr(i);
        sl.addFmt("Dates - " + n, plat::DateToStr(GetDate(i), fs));
        sl.addFmt("DatesString - " + n, DateString(i));
        sl.addFmt("DatesInputHR - " + n, DateInputHR(i));
    }
    sl.addFmt("TypeOf", std::string(EnergyCaptions(FTypeOf)));
    sl.addFmt("NbDates", FNbDates);
    sl.addFmt("NbDaysTotal", NbDaysTotal());
    sl.addFmt("HaveSplitYear", std::string(YesNoTexts(HaveSplitYear() ? 1 : 0)));
    sl.addFmt("FirstDate", plat::DateToStr(FirstDate(), fs));
    sl.addFmt("SplitLastDate", plat::DateToStr(SplitLastDate(), fs));
    sl.addFmt("SplitFirstDate", plat::DateToStr(SplitFirstDate(), fs));
    sl.addFmt("LastDate", plat::DateToStr(LastDate(), fs));
    sl.addFmt("YearFirstDate", YearFirstDate());
    sl.addFmt("YearLastDate", YearLastDate());
    sl.SetGoSort(false);
}

// ---------------------------------------------------------------------------------------------------------
// TXJBillingDates

TXJBillingDates::TXJBillingDates(TXJProject* cProject)
    : FProject(cProject), FDefaultFirstDate(plat::EncodeDate(2007, 1, 1)),
      FDefaultLastDate(plat::EncodeDate(2007, 12, 31)), FDates{FDefaultFirstDate, FDefaultLastDate, FDefaultFirstDate,
                                                               FDefaultLastDate},
      FLastDate(FDefaultLastDate)
{
    // The entries are created in this order, one for each energy.
    for (TXJEnergyType e : {etElectricity, etNaturalGas, etPropane, etMazoutOil})
        Add(std::make_unique<TXJBillingDate>(this, e));
}

TXJBillingDate* TXJBillingDates::DatesOfEnergy(TXJEnergyType Energy) const
{
    return FirstThat([Energy](const TXJBillingDate& d) { return d.TypeOf() == Energy; });
}

// Besides answering, this updates the list's own enabled flag: the list is enabled as soon as any
// entry is enabled.
bool TXJBillingDates::GetEnabled()
{
    bool any = false;
    for (TXJObject0* item : *this)
        if (item->Enabled()) any = true;
    SetEnabled(any);
    return any;
}

// When no entry is enabled, the previous overall dates stay as they were. Otherwise the sentinels
// (year 3000 for the minimums, 0 for the maximums) are overwritten by the first enabled entry, and
// FLastDate keeps the latest value seen across all four kinds.
void TXJBillingDates::UpdatePeriod()
{
    if (!GetEnabled()) return;
    const double far = plat::EncodeDate(3000, 1, 1);
    FDates = {far, 0, far, 0};
    FLastDate = 0;
    for (int kind = 0; kind < 4; ++kind)
        for (int i = 0; i < Count(); ++i) {
            const TXJBillingDate* d = Items(i);
            if (!d->GetEnabled()) continue;
            const double v = d->GetIndexedDate(kind);
            double& overall = FDates[static_cast<std::size_t>(kind)];
            // first and split-first keep the earliest, split-last and last the latest
            if (kind == 0 || kind == 2)
                overall = std::min(overall, v);
            else
                overall = std::max(overall, v);
            FLastDate = std::max(FLastDate, v);
        }
}
