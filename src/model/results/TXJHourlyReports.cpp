/*
 * Reads back, summarizes and writes the hourly series a building's simulation reports. Add turns
 * definition lines into ListRep entries, counted per section in FnbVar; IsNeeded, NbBlocks and
 * HasSectionReports then decide which of them apply to the building. Results holds one series per
 * column, with its title lines, hourly values and statistics, and Months gives the month slot of
 * each hour. Load reads the hourly file (text form first, then spreadsheet form) and computes the
 * statistics. Execute writes both hourly forms, computes the statistics, writes the monthly file,
 * and runs and saves the period-date objects in FStatsDates. FindItem matches a series by its
 * title lines, and GetStat and GetPeriodicStat read a series' statistics.
 */
#include "TXJHourlyReports.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBillingDates.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// The dates and filter objects are made through XJCreate with this object passed in, before any
// Load or Execute uses them.
TXJHourlyReports::TXJHourlyReports(TXJCustomBuilding* cBuilding)
    : TXJObject("hr"), FBuilding(cBuilding), FStatsDates(XJCreate<TXJHourlyReportsDates>(this)),
      FFilterValues(XJCreate<TXJHourlyReportsFilterStats>(this))
{}

TXJHourlyReports::~TXJHourlyReports() = default;

// The building's count of title lines, capped at rHourlyReportResults::NbTitleLines so that every
// title[i] read below stays within a series' title lines.
int TXJHourlyReports::NbTitles() const
{
    return std::min(XJBuildingNbOfTitlesHourlyReports(FBuilding), rHourlyReportResults::NbTitleLines);
}

std::string TXJHourlyReports::GetTag() const { return "hr"; }

// The building's file name, then the tag "hr", then the extension: a base of "B1" gives "B1hr.txt"
// for the text form and "B1hr.xls" otherwise.
std::string TXJHourlyReports::GetHourlyFilename(bool TextForm) const
{
    return XJBuildingFileName(FBuilding) + GetTag() + (TextForm ? ".txt" : ".xls");
}

// Both vectors are moved in, and the two counts are taken from their sizes: FNbValues is then the
// number of hours in Months.
void TXJHourlyReports::SetResults(std::vector<rHourlyReportResults> cResults, std::vector<std::int32_t> cMonths)
{
    Results = std::move(cResults);
    Months = std::move(cMonths);
    FNbResults = static_cast<std::int32_t>(Results.size());
    FNbValues = static_cast<std::int32_t>(Months.size());
}

namespace {

// The minimum, maximum and sum of each month of Count series over their first Hours hours, into their
// statistics 0, 1 and 3. The series are taken side by side, each one's sum still adding its values in the
// order of the hours: the sums of the series run together instead of one after the other.
template <int Count>
void MonthlyStats(rHourlyReportResults* const* Series, const std::int32_t* Months, int Hours)
{
    // Only the sums start at zero. Minima and maxima start at the StatMinStart and StatMaxStart
    // sentinels, which any value replaces, so that a month without hours keeps them.
    std::array<std::array<double, 13>, Count> low, high, sum{};
    std::array<const double*, Count> values;
    for (int c = 0; c < Count; ++c) {
        low[c].fill(TXJHourlyReports::StatMinStart);
        high[c].fill(TXJHourlyReports::StatMaxStart);
        values[c] = Series[c]->values.data();
    }
    // Each pass takes one run of consecutive hours with the same month, so the accumulators of
    // that month are loaded into locals once per run instead of once per hour.
    for (int h = 0; h < Hours;) {
        // The hours of one month in a row.
        const int m = Months[h];
        int next = h + 1;
        while (next < Hours && Months[next] == m) ++next;
        // An hour whose month is outside 0 to 12 is passed over and counts in no slot.
        if (m >= 0 && m <= 12) {
            const auto p = static_cast<std::size_t>(m);
            std::array<double, Count> lo, hi, su;
            for (int c = 0; c < Count; ++c) {
                lo[c] = low[c][p];
                hi[c] = high[c][p];
                su[c] = sum[c][p];
            }
            // The series are visited inside the hour loop, so the Count sums are independent
            // chains the processor can add at the same time.
            for (int i = h; i < next; ++i)
                for (int c = 0; c < Count; ++c) {
                    const double v = values[c][i];
                    lo[c] = std::min(lo[c], v);
                    hi[c] = std::max(hi[c], v);
                    su[c] += v;
                }
            for (int c = 0; c < Count; ++c) {
                low[c][p] = lo[c];
                high[c][p] = hi[c];
                sum[c][p] = su[c];
            }
        }
        h = next;
    }
    // Only statistics 0, 1 and 3 are written here: the caller derives the average (statistic 2)
    // and the year column from them.
    for (int c = 0; c < Count; ++c) {
        Series[c]->vStats[0] = low[c];
        Series[c]->vStats[1] = high[c];
        Series[c]->vStats[3] = sum[c];
    }
}

}   // namespace

void TXJHourlyReports::ExecuteStats()
{
    // Hours per month slot across the whole Months table; these are the divisors of the averages,
    // shared by every series.
    std::array<int, 13> hours{};
    int allHours = 0;
    // Hours beyond either FNbValues or Months are never read.
    const int nbHours = std::min<int>(FNbValues, static_cast<int>(Months.size()));
    for (int h = 0; h < nbHours; ++h) {
        const int m = Months[static_cast<std::size_t>(h)];
        if (m < 0 || m > 12) continue;
        ++hours[static_cast<std::size_t>(m)];
        ++allHours;
    }
    // The hours each series has (its values may be fewer): four series of as many hours at a time.
    const auto hoursOf = [nbHours](const rHourlyReportResults& r) {
        return std::min(nbHours, static_cast<int>(r.values.size()));
    };
    // Consecutive series with the same hour count are grouped by up to four. For example, five
    // series of 8760 hours run as one group of four and then one single series; a lone series, or
    // one whose count differs from its neighbours, runs alone.
    for (std::size_t k = 0; k < Results.size();) {
        const int n = hoursOf(Results[k]);
        std::array<rHourlyReportResults*, 4> group{};
        std::size_t count = 0;
        while (count < group.size() && k + count < Results.size() && hoursOf(Results[k + count]) == n) {
            group[count] = &Results[k + count];
            ++count;
        }
        if (count == 4)
            MonthlyStats<4>(group.data(), Months.data(), n);
        else
            for (std::size_t c = 0; c < count; ++c) MonthlyStats<1>(&group[c], Months.data(), n);
        k += count;
    }
    // Year column: the sum of the monthly sums, the least monthly minimum and the greatest monthly
    // maximum. A monthly average stays 0 when its month has no hours.
    for (auto& r : Results) {
        r.vStats[2].fill(0);
        for (int m = 0; m < 12; ++m) {
            if (hours[static_cast<std::size_t>(m)] > 0)
                r.vStats[2][m] = r.vStats[3][m] / hours[static_cast<std::size_t>(m)];
            r.vStats[3][12] += r.vStats[3][m];
            r.vStats[0][12] = std::min(r.vStats[0][12], r.vStats[0][m]);
            r.vStats[1][12] = std::max(r.vStats[1][12], r.vStats[1][m]);
        }
        if (allHours > 0) r.vStats[2][12] = r.vStats[3][12] / allHours;
        // A minimum or maximum whose magnitude is still StatMinStart, meaning no hour reached it,
        // is shown as 0 instead of the sentinel.
        for (int p = 0; p < 13; ++p)
            for (int k = 0; k < 2; ++k)
                if (std::abs(r.vStats[k][p]) == StatMinStart) r.vStats[k][p] = 0;
    }
}

// Statistics of each listed series over hours First to Last into Stats, with Accum collecting
// minimum, maximum and sum across successive periods. Accum is reset only when FirstPeriod is set,
// and its average is never set here.
void TXJHourlyReports::ExecuteStats(bool FirstPeriod, int First, int Last, const std::vector<std::int32_t>& Series,
                                    std::vector<TXJStatsValue>& Stats, std::vector<TXJStatsValue>& Accum) const
{
    // Last is clipped to the final hour read, and both outputs grow to hold at least one entry per
    // series.
    Last = std::min(Last, FNbValues - 1);
    Stats.resize(std::max(Stats.size(), Series.size()));
    Accum.resize(std::max(Accum.size(), Series.size()));
    if (FirstPeriod)
        for (auto& a : Accum) a = {StatMinStart, StatMaxStart, 0, 0};
    // The divisor of the average counts every hour of the period, including hours beyond a series'
    // values. With First 0 and Last 23, nbRead is 24 and Avg is Sum / 24.
    const int nbRead = Last >= First ? Last - First + 1 : 0;
    for (std::size_t k = 0; k < Series.size(); ++k) {
        TXJStatsValue s{StatMinStart, StatMaxStart, 0, 0};
        const int idx = Series[k];
        const bool known = idx >= 0 && idx < static_cast<int>(Results.size());
        for (int h = std::max(First, 0); known && h <= Last; ++h) {
            const auto& values = Results[static_cast<std::size_t>(idx)].values;
            if (h >= static_cast<int>(values.size())) break;
            const double v = values[static_cast<std::size_t>(h)];
            s.Min = std::min(s.Min, v);
            s.Max = std::max(s.Max, v);
            s.Sum += v;
        }
        // A series index outside Results is treated like an empty period.
        if (nbRead == 0 || !known) {
            // an empty period has statistics of 0 and leaves the totals alone
            Stats[k] = {};
            continue;
        }
        s.Avg = s.Sum / nbRead;
        Stats[k] = s;
        Accum[k].Min = std::min(Accum[k].Min, s.Min);
        Accum[k].Max = std::max(Accum[k].Max, s.Max);
        Accum[k].Sum += s.Sum;
    }
}

namespace {

// Column 0 holds the French names, column 1 the English ones, chosen by Language(). The rows
// follow the statistic kinds 0 to 3.
constexpr std::array<std::array<const char*, 2>, 4> StatNames{
    {{"Min", "Min"}, {"Max", "Max"}, {"Moy", "Avg"}, {"Som", "Sum"}}};
// Twelve months and then the year, matching the 13 slots of vStats.
constexpr std::array<std::array<const char*, 2>, 13> PeriodNames{{{"Janvier", "January"},
                                                                  {"Février", "February"},
                                                                  {"Mars", "March"},
                                                                  {"Avril", "April"},
                                                                  {"Mai", "May"},
                                                                  {"Juin", "June"},
                                                                  {"Juillet", "July"},
                                                                  {"Août", "August"},
                                                                  {"Septembre", "September"},
                                                                  {"Octobre", "October"},
                                                                  {"Novembre", "November"},
                                                                  {"Décembre", "December"},
                                                                  {"Total", "Total"}}};

// Each tab ends a field, so "a\tb\t" gives "a", "b" and a final empty field, and an empty line
// gives one empty field.
std::vector<std::string> SplitTabs(const std::string& Line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = Line.find('\t', start);
        fields.push_back(Line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// General format with up to 10 significant digits, in the given settings.
std::string Number10(double v, const plat::TFormatSettings& fs)
{
    return plat::FloatToStrF(v, plat::ffGeneral, 10, 0, fs);
}

// The column of the name tables: 1 when the current language is English, else 0.
int Language() { return CurrentLanguage == lgEnglish ? 1 : 0; }

}   // namespace

// A definition line holds tab-separated fields: a kind, an object and a comma-separated list of
// variable numbers. Lines with fewer than three fields, or whose kind does not start with L, S, P
// or "-", are dropped.
void TXJHourlyReports::Add(const std::string& Line)
{
    const std::vector<std::string> fields = SplitTabs(Line);
    if (fields.size() < 3) return;
    const std::string kindText = plat::UpperCase(plat::Trim(fields[0]));
    static constexpr std::string_view kinds = "LSP-";
    const std::size_t kind = kindText.empty() ? std::string_view::npos : kinds.find(kindText[0]);
    if (kind == std::string_view::npos) return;
    std::string object = plat::UpperCase(plat::Trim(fields[1]));
    // A space or a system must be one of this building's.
    if (object.starts_with("SP") || object.starts_with("ZC")) {
        if (!FBuilding || !FBuilding->ThermalSpaces().FindSpaceFromTag(object)) return;
    } else if (object.starts_with("SYST")) {
        if (!FBuilding || !FBuilding->HvacSystems().FindHvacFromTag(object)) return;
    }
    rHourlyReport r;
    // L gives loads, P gives plant, and S or "-" give systems; "-" also sets CheckPlant, which
    // IsNeeded reads.
    r.TypeOf = kind == 0 ? dstLOADS : kind == 2 ? dstPLANT : dstSYSTEMS;
    r.CheckPlant = kind == 3;
    r.CheckMeter = 0;
    // "METER-0" to "METER-3" are replaced by the calculation's meter keyword for electricity,
    // natural gas, propane or mazout oil; any other last character keeps the name.
    if (object.starts_with("METER-") && !object.empty()) {
        const char last = object.back();
        if (last >= '0' && last <= '3') {
            static constexpr std::array<TXJHeatingSource, 4> meters{hsElectricity, hsNaturalGas, hsPropane,
                                                                    hsMazoutOil};
            TXJCustomCalculation* calc = FBuilding ? FBuilding->Calculation() : nullptr;
            const auto& keyword = BuildingLinks().CalculationMeterKeyword;
            if (calc && keyword) object = keyword(calc, meters[static_cast<std::size_t>(last - '0')]);
        }
    }
    r.VarType = object;
    for (const std::string& item : plat::SplitText(fields[2], ",")) {
        int no = 0;
        // Zero and non-integer items are skipped. Only earlier definitions are searched, so a
        // number repeated within this line is kept twice.
        if (!plat::TryStrToInt(plat::Trim(item), no) || no == 0) continue;
        // A number an earlier definition of the same section and object already asks for.
        const bool known = std::any_of(ListRep.begin(), ListRep.end(), [&](const rHourlyReport& e) {
            return e.TypeOf == r.TypeOf && e.VarType == r.VarType &&
                std::find(e.VarNo.begin(), e.VarNo.end(), no) != e.VarNo.end();
        });
        if (known) continue;
        r.VarNo.push_back(no);
        // VarNo keeps the sign and VarList the magnitude. For example, "S\tSYST-1\t5,-7,x,0" gives
        // VarNo {5, -7} and VarList "5,7".
        r.VarList += (r.VarList.empty() ? "" : ",") + std::to_string(std::abs(no));
    }
    r.VarNb = static_cast<std::int32_t>(r.VarNo.size());
    // The definition is added and counted even when none of its numbers survived; VarNb 0 then
    // keeps it out of NbBlocks and HasSectionReports.
    ++FnbVar[r.TypeOf];
    ListRep.push_back(std::move(r));
}

// Loads are always needed, and plant definitions only when the building needs a plant. A "-"
// systems definition is dropped when the plant is needed; otherwise a systems definition stays
// unless its meter's energy type (CheckMeter + 1, capped at 4) is disabled. Add sets CheckMeter to
// 0, so that type is 1.
bool TXJHourlyReports::IsNeeded(const rHourlyReport& Report) const
{
    switch (Report.TypeOf) {
    case dstLOADS: return true;
    case dstSYSTEMS:
        if (!FBuilding) return true;
        if (Report.CheckPlant && FBuilding->NeedPlant()) return false;
        return Report.CheckMeter < 0 ||
            !FBuilding->GetDisableMeter(static_cast<TXJEnergyType>(std::min(Report.CheckMeter + 1, 4)));
    case dstPLANT: return FBuilding && FBuilding->NeedPlant();
    default: return false;
    }
}

// Economics never has hourly reports; any other section has them when one needed definition asks
// for at least one variable.
bool TXJHourlyReports::HasSectionReports(TXJDoe2SectionType Section) const
{
    if (Section == dstECONOMICS) return false;
    return std::any_of(ListRep.begin(), ListRep.end(),
                       [&](const rHourlyReport& r) { return r.TypeOf == Section && r.VarNb > 0 && IsNeeded(r); });
}

// Sections beyond FnbVar's range count 0.
int TXJHourlyReports::NbVar(TXJDoe2SectionType Section) const { return Section < FnbVar.size() ? FnbVar[Section] : 0; }

// A header with the result count, then one line per series with its title lines joined by blanks,
// then an empty line.
void TXJHourlyReports::WriteTable(plat::TStringList& Lines) const
{
    Lines.Add("Hourly Reports\t" + std::to_string(FNbResults));
    const int titles = NbTitles();
    for (int k = 0; k < FNbResults && k < static_cast<int>(Results.size()); ++k) {
        std::string line;
        for (int i = 0; i < titles; ++i)
            line += Results[static_cast<std::size_t>(k)].title[static_cast<std::size_t>(i)] + " ";
        Lines.Add(line);
    }
    Lines.Add("");
}

// The series themselves are kept: each one's values shrink to a single -1 and its design days to
// one day of zeros, and its titles are cleared only with ResetTitle.
void TXJHourlyReports::ResetResults(bool ResetTitle)
{
    FNbValues = 0;
    FHaveDesignDays = false;
    FDDdate = {};
    for (auto& r : Results) {
        r.nbValues = 0;
        if (ResetTitle) {
            r.title = {};
            r.titles.clear();
        }
        r.values.assign(1, -1.0);
        r.nbDDvalues = 0;
        r.DDvalues.assign(1, std::array<double, 24>{});
    }
}

// Same base as the hourly file, with "m.xls": for example "B1hrm.xls".
std::string TXJHourlyReports::MonthlyStatsFilename() const
{
    return XJBuildingFileName(FBuilding) + GetTag() + "m.xls";
}

void TXJHourlyReports::SaveHourlyFile(bool TextForm) const
{
    // The text form is written with the file settings and the spreadsheet form with the user's
    // settings; LoadHourlyFile reads each form back with the same settings.
    const plat::TFormatSettings& fs = TextForm ? FileFormatSettings : UserPlainFormatSettings;
    plat::TStringList sl;
    const int titles = NbTitles();
    for (int i = 0; i < titles; ++i) {
        // The title rows start with "Date" and then "x". Every field is followed by a tab, so the
        // first row ends in an empty field that LoadHourlyFile drops.
        std::string line = i == 0 ? "Date\t" : "x\t";
        for (int k = 0; k < FNbResults; ++k)
            line += Results[static_cast<std::size_t>(k)].title[static_cast<std::size_t>(i)] + "\t";
        sl.Add(line);
    }
    const TXJBillingDates* billing = XJBuildingBillingDates(FBuilding);
    // Each hour is placed at FirstDate plus h / 24 days; without billing dates the first hour is
    // at date 0.
    const double first = billing ? billing->FirstDate() : 0;
    for (int h = 0; h < FNbValues; ++h) {
        const double when = first + h / 24.0;
        std::string line = plat::DateToStr(when, fs) + " " + plat::TimeToStr(when, fs) + "\t";
        for (int k = 0; k < FNbResults; ++k) {
            const auto& values = Results[static_cast<std::size_t>(k)].values;
            // A series with fewer values than hours is written as -1 for the remaining hours.
            line +=
                Number10(h < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(h)] : -1.0, fs) + "\t";
        }
        sl.Add(line);
    }
    sl.SaveToFile(GetHourlyFilename(TextForm));
}

void TXJHourlyReports::SaveMonthlyFile() const
{
    const plat::TFormatSettings& fs = UserPlainFormatSettings;
    plat::TStringList sl;
    const int titles = NbTitles();
    for (int i = 0; i < titles; ++i) {
        std::string line = i == 0 ? "Mois\t" : "\t";
        for (int k = 0; k < FNbResults; ++k)
            line += Results[static_cast<std::size_t>(k)].title[static_cast<std::size_t>(i)] + "\t\t\t\t";
        sl.Add(line);
    }
    std::string names = "\t";
    for (int k = 0; k < FNbResults; ++k)
        for (const auto& n : StatNames) names += std::string(n[static_cast<std::size_t>(Language())]) + "\t";
    sl.Add(names);
    for (std::size_t p = 0; p < 13; ++p) {
        std::string line = std::string(PeriodNames[p][static_cast<std::size_t>(Language())]) + "\t";
        for (int k = 0; k < FNbResults; ++k)
            for (std::size_t kind = 0; kind < 4; ++kind)
                line += Number10(Results[static_cast<std::size_t>(k)].vStats[kind][p], fs) + "\t";
        sl.Add(line);
    }
    sl.SaveToFile(MonthlyStatsFilename());
}

bool TXJHourlyReports::LoadHourlyFile(bool TextForm)
{
    const std::string name = GetHourlyFilename(TextForm);
    if (!plat::FileExists(name)) return false;
    // The file in one buffer: a line per hour of the year, not a string each.
    TXJListingLines sl;
    sl.LoadFromFile(name);
    const int titles = NbTitles();
    // The first title row decides the number of series; a file without that many lines, or with no
    // title lines configured, is not read.
    if (titles <= 0 || sl.Count() < titles) return false;
    const plat::TFormatSettings& fs = TextForm ? FileFormatSettings : UserPlainFormatSettings;
    std::vector<std::string> head = SplitTabs(std::string(sl.View(0)));
    int series = static_cast<int>(head.size()) - 1;
    // The date column is left out, and so is the trailing empty field SaveHourlyFile writes:
    // "Date\tA\tB\t" gives four fields and thus two series.
    if (!head.empty() && plat::Trim(head.back()).empty()) --series;
    series = std::max(series, 0);
    FNbValues = sl.Count() - titles;
    // Results is replaced wholesale, so earlier series, their titles and their statistics are
    // dropped.
    Results.assign(static_cast<std::size_t>(series), rHourlyReportResults());
    for (int k = 0; k < series; ++k) Results[static_cast<std::size_t>(k)].index = k;
    for (int i = 0; i < titles; ++i) {
        const std::vector<std::string> fields = SplitTabs(std::string(sl.View(i)));
        for (int k = 0; k < series; ++k) {
            auto& r = Results[static_cast<std::size_t>(k)];
            const std::size_t f = static_cast<std::size_t>(k) + 1;
            r.title[static_cast<std::size_t>(i)] = f < fields.size() ? fields[f] : std::string();
            r.titles += (i == 0 ? "" : " ") + r.title[static_cast<std::size_t>(i)];
        }
    }
    Months.assign(static_cast<std::size_t>(FNbValues), 12);
    std::vector<double*> values;
    for (auto& r : Results) {
        r.nbValues = FNbValues;
        r.values.assign(static_cast<std::size_t>(FNbValues), -1.0);
        values.push_back(r.values.data());
    }
    // Values go through a fast plain-decimal reader first; any field it rejects falls back to the
    // full float reader, and a field neither reads stays -1.
    const char decimal = PlainDecimalSeparator(fs);
    for (int h = 0; h < FNbValues; ++h) {
        // The fields of the line are walked in place: the hourly lines are not copied field by field.
        const std::string_view line = sl.View(titles + h);
        const char* const end = line.data() + line.size();
        const auto fieldEnd = [end](const char* From) {
            const void* tab = std::memchr(From, '\t', static_cast<std::size_t>(end - From));
            return tab ? static_cast<const char*>(tab) : end;
        };
        // at points at the tab that ends the date field.
        const char* at = fieldEnd(line.data());
        // The month of the date, else the number before "/" less one, else 12.
        int month =
            MonthIndexOfFixedDateTime(std::string_view(line.data(), static_cast<std::size_t>(at - line.data())), fs);
        if (month < 0) {
            month = 12;
            plat::TDateTime when = 0;
            const std::string date =
                plat::Trim(std::string_view(line.data(), static_cast<std::size_t>(at - line.data())));
            // When the whole text does not parse as a date and time, only the part before the
            // first blank is tried as a date.
            if (plat::TryStrToDateTime(date, when, fs) ||
                plat::TryStrToDate(date.substr(0, date.find(' ')), when, fs)) {
                int y = 0, m = 0, d = 0;
                plat::DecodeDate(when, y, m, d);
                month = m - 1;
            } else if (int n = 0; plat::TryStrToInt(plat::Trim(date.substr(0, date.find('/'))), n) && n >= 1 && n <= 12)
                month = n - 1;
        }
        Months[static_cast<std::size_t>(h)] = month;
        // A line with fewer fields than series leaves its last series at -1 for that hour.
        for (int k = 0; k < series && at != end; ++k) {
            ++at;   // past the tab before the field
            double v = -1.0;
            const char* stop = ReadPlainDecimalField(at, end, '\t', decimal, v);
            if (!stop) {
                // Any other form: the full reader, which reads past the blanks around the number.
                stop = fieldEnd(at);
                if (!plat::TryStrToFloat(std::string_view(at, static_cast<std::size_t>(stop - at)), v, fs)) v = -1.0;
            }
            values[static_cast<std::size_t>(k)][h] = v;
            at = stop;
        }
    }
    FNbResults = series;
    return true;
}

void TXJHourlyReports::Load()
{
    // If neither form can be read, the series are left reset with no results and no hours, and no
    // statistics or dates are computed.
    ResetResults(false);
    FNbResults = 0;
    if (!LoadHourlyFile(true) && !LoadHourlyFile(false)) {
        FNbValues = 0;
        return;
    }
    // The statistics must exist before the period-date objects run.
    ExecuteStats();
    FStatsDates->AddDates();
    for (int i = 0; i < FStatsDates->Count(); ++i) FStatsDates->Items(i)->Execute();
}

void TXJHourlyReports::Execute()
{
    // Without series nothing is written, and the files from an earlier run stay as they are.
    if (FNbResults <= 0) return;
    SaveHourlyFile(false);
    SaveHourlyFile(true);
    // Computed after the hourly files, which hold only values, and before the monthly file, which
    // writes the statistics.
    ExecuteStats();
    SaveMonthlyFile();
    for (int i = 0; i < FStatsDates->Count(); ++i) FStatsDates->Items(i)->Execute();
    FStatsDates->SaveFiles();
}

std::string TXJHourlyReports::DesignDaysFilename() const { return XJBuildingFileName(FBuilding) + GetTag() + "DD.xls"; }

namespace {

// Days of each month in a 365-day year, then the year; ConvertValues passes days times 24 as the
// hours of a period, for example 744 for January.
constexpr std::array<int, 13> DaysOfPeriod{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 365};
constexpr double BtuPerKWh = 3412.14163312794;

// Rounded to hundredths: 33 °F gives 0.5556 × 100 = 55.56, rounded to 56, so 0.56 °C.
double FahrenheitToCelsius(double v) { return std::nearbyint((v - 32) / 1.8 * 100) / 100; }

// Inlined into the loop over a series' values.
[[gnu::always_inline]] inline double ConvertOne(int Code, double Hours, double Value)
{
    // Codes 11 to 18 are the sum forms of codes 1 to 8, used by ConvertValues for statistic 3.
    // Codes 2 to 4, 12 to 14, 22 to 24 and 32 to 34 divide by the heat content of energy type Code
    // % 10. Any other code returns the value unchanged.
    switch (Code) {
    case 1: return FahrenheitToCelsius(Value);
    case 2:
    case 3:
    case 4:
    case 12:
    case 13:
    case 14: return Value / EnergyHeatContents[static_cast<TXJEnergyType>(Code % 10)];
    case 6:
    case 16: return std::fabs(Value) / BtuPerKWh;
    case 7:
    case 17: return Value / 1000000 / 3.6;
    case 8:
    case 18: return Value / 1000;
    // A sum of temperatures: converted as the mean of its hours (without hours, as one temperature).
    case 11: return Hours > 0 ? Hours * FahrenheitToCelsius(Value / Hours) : FahrenheitToCelsius(Value);
    case 22:
    case 23:
    case 24:
    case 32:
    case 33:
    case 34:
        return Value / 1000000 / 3.6 * 1000 * 3.41214163312794 /
            EnergyHeatContents[static_cast<TXJEnergyType>(Code % 10)];
    default: return Value;
    }
}

}   // namespace

// The conversion made public, with Hours passed through unchanged.
double TXJHourlyReports::ConvertReportValue(int Code, double Hours, double Value)
{
    return ConvertOne(Code, Hours, Value);
}

void TXJHourlyReports::ConvertValues(int idx, int no, bool StatsOnly, const std::string& untg)
{
    // An index outside Results is ignored.
    if (idx < 0 || idx >= static_cast<int>(Results.size())) return;
    rHourlyReportResults& r = Results[static_cast<std::size_t>(idx)];
    if (!StatsOnly) {
        // Without StatsOnly the last title line becomes the unit in brackets, and code 0 returns
        // before any value or statistic is converted.
        if (const int titles = NbTitles(); titles > 0) r.title[static_cast<std::size_t>(titles - 1)] = "[" + untg + "]";
        if (no == 0) return;
        // Hourly and design-day values are single readings, so they are converted with 0 hours.
        for (double& v : r.values) v = ConvertOne(no, 0, v);
        if (FHaveDesignDays)
            for (auto& day : r.DDvalues)
                for (double& v : day) v = ConvertReportValue(no, 0, v);
    }
    // Statistics are converted in every case that gets this far; the sum (kind 3) uses code no +
    // 10, with the hours of its period, so a sum of temperatures becomes the sum of a converted
    // mean.
    for (std::size_t p = 0; p < 13; ++p)
        for (std::size_t k = 0; k < 4; ++k)
            r.vStats[k][p] = ConvertReportValue(k == 3 ? no + 10 : no, DaysOfPeriod[p] * 24.0, r.vStats[k][p]);
}

int TXJHourlyReports::FindItem(const std::string& info1, const std::string& info2, const std::string& info3,
                               const std::string& info4) const
{
    const std::array<const std::string*, 4> infos{&info1, &info2, &info3, &info4};
    const int count = std::min<int>(FNbResults, static_cast<int>(Results.size()));
    for (int k = 0; k < count; ++k) {
        const auto& title = Results[static_cast<std::size_t>(k)].title;
        bool same = true;
        // Only the four first title lines are compared, whatever the texts given.
        for (std::size_t i = 0; i < infos.size() && same; ++i)
            same = infos[i]->empty() || plat::SameText(title[i], *infos[i]);
        if (same) return k;
    }
    return -1;
}

int TXJHourlyReports::FindItem(const plat::TStringList& sl) const
{
    const int n = sl.Count();
    // Group size: 4 when the count divides by 4, else 3 when it divides by 3, else the whole list.
    // Only sizes 2 to 4 are tried, so 8 lines make two groups of four, 6 lines make two groups of
    // three, and 5 lines give -1.
    const int size = n % 4 == 0 ? 4 : n % 3 == 0 ? 3 : n;
    if (size < 2 || size > 4) return -1;
    // Groups are alternatives tried in order: the first that finds a series wins, and a group
    // smaller than four leaves the remaining title lines unchecked.
    for (int g = 0; g + size <= n; g += size) {
        std::array<std::string, 4> t;
        for (int i = 0; i < size; ++i) t[static_cast<std::size_t>(i)] = sl.Get(g + i);
        if (const int k = FindItem(t[0], t[1], t[2], t[3]); k >= 0) return k;
    }
    return -1;
}

int TXJHourlyReports::FindItem(const std::string& slist) const
{
    plat::TStringList sl;
    // The keyword text holds its title lines separated by "|".
    for (const std::string& t : plat::SplitText(slist, "|")) sl.Add(t);
    return FindItem(sl);
}

// The calculation's keyword of the end use; -1 without a building or a calculation. The two
// overloads that follow work the same way.
int TXJHourlyReports::FindItem(TXJUsageID EndUse) const
{
    const TXJCustomCalculation* calc = FBuilding ? FBuilding->Calculation() : nullptr;
    return calc ? FindItem(calc->GetUsageItemKeyword(EndUse)) : -1;
}

int TXJHourlyReports::FindItem(TXJEnergyType Energy) const
{
    const TXJCustomCalculation* calc = FBuilding ? FBuilding->Calculation() : nullptr;
    return calc ? FindItem(calc->GetTotalItemKeyword(Energy)) : -1;
}

int TXJHourlyReports::FindItem(TXJHourlyReportsItem Item) const
{
    const TXJCustomCalculation* calc = FBuilding ? FBuilding->Calculation() : nullptr;
    return calc ? FindItem(calc->GetHourlyItemKeyword(Item)) : -1;
}

// One line per title row, each series' title in it followed by a tab.
std::unique_ptr<plat::TStringList> TXJHourlyReports::GetTitleLines() const
{
    auto sl = std::make_unique<plat::TStringList>();
    const int count = std::min<int>(FNbResults, static_cast<int>(Results.size()));
    for (int i = 0; i < NbTitles(); ++i) {
        std::string line;
        for (int k = 0; k < count; ++k)
            line += Results[static_cast<std::size_t>(k)].title[static_cast<std::size_t>(i)] + "\t";
        sl->Add(line);
    }
    return sl;
}

const rHourlyReportResults* TXJHourlyReports::Series(int idx) const
{
    return idx >= 0 && idx < static_cast<int>(Results.size()) ? &Results[static_cast<std::size_t>(idx)] : nullptr;
}

// Kind 0 to 3 is minimum, maximum, average or sum; Period 0 to 11 is a month and 12 the year.
// Anything outside these ranges, or an unknown series, gives -1.
double TXJHourlyReports::GetStat(int idx, int Period, int Kind) const
{
    const rHourlyReportResults* r = Series(idx);
    if (!r || Period < 0 || Period > 12 || Kind < 0 || Kind > 3) return -1.0;
    return r->vStats[static_cast<std::size_t>(Kind)][static_cast<std::size_t>(Period)];
}

double TXJHourlyReports::GetEndUseStat(TXJUsageID EndUse, int Period, int Kind) const
{
    return GetStat(FindItem(EndUse), Period, Kind);
}

// Only the first dates object of the given energy type is consulted: if that object does not hold
// the series, or has no such period, the answer is -1 without trying the others.
double TXJHourlyReports::GetPeriodicStat(int idx, TXJEnergyType Energy, int Period, int Kind) const
{
    if (!Series(idx) || Kind < 0 || Kind > 3) return -1.0;
    for (int i = 0; i < FStatsDates->Count(); ++i) {
        const TXJHourlyReportsDate* d = FStatsDates->Items(i);
        if (d->TypeOf() != Energy) continue;
        const int no = d->FindNoValr(idx);
        if (no < 0 || Period < 0 || Period >= static_cast<int>(d->Values.size())) return -1.0;
        const auto& row = d->Values[static_cast<std::size_t>(Period)];
        if (no >= static_cast<int>(row.size())) return -1.0;
        const TXJStatsValue& v = row[static_cast<std::size_t>(no)];
        return std::array<double, 4>{v.Min, v.Max, v.Avg, v.Sum}[static_cast<std::size_t>(Kind)];
    }
    return -1.0;
}

double TXJHourlyReports::GetPeriodicEndUseStat(TXJUsageID EndUse, TXJEnergyType Energy, int Period, int Kind) const
{
    return GetPeriodicStat(FindItem(EndUse), Energy, Period, Kind);
}

// The average (kind 2) of the series found for the outdoor temperature item.
double TXJHourlyReports::GetMonthlyExtTemp(int Period) const { return GetStat(FindItem(hriExtTemp), Period, 2); }

double TXJHourlyReports::GetPeriodicExtTemp(TXJEnergyType Energy, int Period) const
{
    return GetPeriodicStat(FindItem(hriExtTemp), Energy, Period, 2);
}

// Three sections, 0 to 2, are kept; other sections read 0 and their setters do nothing, here and
// in nbPts.
std::uint8_t TXJHourlyReports::Frequency(int Section) const
{
    return Section >= 0 && Section < 3 ? FFrequency[static_cast<std::size_t>(Section)] : 0;
}

void TXJHourlyReports::SetFrequency(int Section, std::uint8_t Value)
{
    if (Section >= 0 && Section < 3) FFrequency[static_cast<std::size_t>(Section)] = Value;
}

std::int32_t TXJHourlyReports::nbPts(int Section) const
{
    return Section >= 0 && Section < 3 ? FnbPts[static_cast<std::size_t>(Section)] : 0;
}

void TXJHourlyReports::SetnbPts(int Section, std::int32_t Value)
{
    if (Section >= 0 && Section < 3) FnbPts[static_cast<std::size_t>(Section)] = Value;
}

// The same test as HasSectionReports, but counting the definitions instead of stopping at the
// first.
int TXJHourlyReports::NbBlocks(TXJDoe2SectionType Section) const
{
    if (Section == dstECONOMICS) return 0;
    return static_cast<int>(std::count_if(ListRep.begin(), ListRep.end(), [&](const rHourlyReport& r) {
        return r.TypeOf == Section && r.VarNb > 0 && IsNeeded(r);
    }));
}

int TXJHourlyReports::TotalBlocks() const { return NbBlocks(dstLOADS) + NbBlocks(dstSYSTEMS) + NbBlocks(dstPLANT); }

// Two design-day dates; other indexes are ignored.
void TXJHourlyReports::SetDDdate(int i, double v)
{
    if (i >= 0 && i < 2) FDDdate[static_cast<std::size_t>(i)] = v;
}

// Hours outside the table fall in slot 12, the year.
std::int32_t TXJHourlyReports::GetMonth(int Hour) const
{
    return Hour >= 0 && Hour < static_cast<int>(Months.size()) ? Months[static_cast<std::size_t>(Hour)] : 12;
}

// Whole days of the longest series: 8759 values give 364.
int TXJHourlyReports::NbOfDays() const
{
    std::int32_t most = 0;
    for (const auto& r : Results) most = std::max(most, r.nbValues);
    return most / 24;
}

bool TXJHourlyReports::HaveDates() const
{
    for (int i = 0; i < FStatsDates->Count(); ++i)
        if (FStatsDates->Items(i)->HaveDates()) return true;
    return false;
}

// Writes the object's state as named values: counts, file names, per-section settings, found
// items, then periodic and monthly figures.
void TXJHourlyReports::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    auto yesNo = [](bool b) { return std::string(YesNoTexts(b ? 1 : 0)); };
    sl.addFmt("TotalVar", static_cast<int>(TotalVar()));
    sl.addFmt("TotalBlocks", TotalBlocks());
    sl.addFmt("NbTitles", NbTitles());
    sl.addFmt("NbResults", static_cast<int>(FNbResults));
    sl.addFmt("NbValues", static_cast<int>(FNbValues));
    sl.addFmt("HaveDesignDays", yesNo(FHaveDesignDays));
    sl.addFmt("NbOfDays", NbOfDays());
    sl.addFmt("HaveDates", yesNo(HaveDates()));
    sl.addFmt("MonthlyStatsFilename", MonthlyStatsFilename());
    sl.addFmt("DesignDaysFilename", DesignDaysFilename());
    sl.addFmt("ResultsFilename.0", GetHourlyFilename(false));
    sl.addFmt("ResultsFilename.1", GetHourlyFilename(true));
    for (int s = 0; s < 3; ++s) {
        const auto section = static_cast<TXJDoe2SectionType>(s);
        // Each section is tagged by the first letter of its keyword in brackets.
        const std::string tag = "[" + std::string(Doe2SectionKeywords[section]).substr(0, 1) + "]";
        sl.addFmt("nbPts" + tag, static_cast<int>(nbPts(s)));
        sl.addFmt("Frequency" + tag, static_cast<int>(Frequency(s)));
        sl.addFmt("DoReport" + tag, yesNo(HasSectionReports(section)));
        sl.addFmt("NbBlocks" + tag, NbBlocks(section));
        sl.addFmt("nbVar" + tag, NbVar(section));
    }
    // Only items that find a series are listed.
    auto item = [&](const std::string& label, int k) {
        if (k >= 0) sl.addFmt("FindItem[" + label + "]", k);
    };
    for (TXJUsageID u : ReportedEndUses) item(std::string(EndUseCaptions(u)), FindItem(u));
    for (int e = etElectricity; e <= etMazoutOil; ++e)
        item(std::string(EnergyTypeCodes[static_cast<std::size_t>(e)]), FindItem(static_cast<TXJEnergyType>(e)));
    for (int i = hriYear; i <= hriExtTemp; ++i)
        item(std::string(HourlyReportsItemNames(static_cast<std::size_t>(i))),
             FindItem(static_cast<TXJHourlyReportsItem>(i)));
    for (int i = 0; i < FStatsDates->Count(); ++i) {
        const TXJHourlyReportsDate* d = FStatsDates->Items(i);
        // Dates objects whose type is not a listed energy are passed over; the others give one row
        // of each figure per date.
        if (d->TypeOf() < etElectricity || d->TypeOf() > etMazoutOil) continue;
        const std::string code(EnergyTypeCodes[d->TypeOf()]);
        for (int j = 0; j < d->NbDates(); ++j) {
            const std::string key = "[" + std::to_string(j) + "." + code + "]";
            sl.addFmt("PeriodicDemand" + key, GetPeriodicDemand(d->TypeOf(), j), 4, 15);
            sl.addFmt("PeriodicConsumption" + key, GetPeriodicConsumption(d->TypeOf(), j), 4, 15);
            sl.addFmt("PeriodicExtTemp" + key, GetPeriodicExtTemp(d->TypeOf(), j), 4, 15);
        }
    }
    for (std::size_t p = 0; p < 13; ++p) {
        // The period names follow the current language, so these keys change with it.
        const std::string key = "[" + std::string(PeriodNames[p][static_cast<std::size_t>(Language())]) + "]";
        sl.addFmt("MonthlyElectricDemand" + key, GetMonthlyElectricDemand(static_cast<int>(p)), 4, 15);
        sl.addFmt("MonthlyElectricConsumption" + key, GetMonthlyElectricConsumption(static_cast<int>(p)), 4, 15);
        sl.addFmt("MonthlyExtTemp" + key, GetMonthlyExtTemp(static_cast<int>(p)), 4, 15);
    }
    sl.SetGoSort(false);
    sl.DecLevel(1);
}
