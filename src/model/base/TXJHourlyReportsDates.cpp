/*
 * Splits a building's hourly result series into the billing periods of each billed energy and sums
 * them per period, then writes one tab-separated sheet per energy. Each period entry is bound to
 * its energy's billing dates and turns those dates into hour indexes counted from the project's
 * first billing date. Execute fills the per-period and total statistics, and SaveFile writes them
 * out, so Execute must run first. A second list splits one series into the hours below and above a
 * threshold placed between two of its stored statistics.
 */
#include "TXJHourlyReportsDates.h"

#include <cmath>

#include "Plat.DateTime.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "TXJBillingDates.h"
#include "TXJHourlyReports.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.utils.h"

namespace {

// Periods numbered above this get -1 from PeriodHour, so Execute skips them.
constexpr int MaxPeriod = 255;

std::string FormatStat(double v) { return plat::FloatToStrF(v, plat::ffGeneral, 10, 4, UserPlainFormatSettings); }

std::string DateTimeText(double dt) { return DateTimeToTextWith(UserPlainFormatSettings, dt); }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJHourlyReportsDate

TXJHourlyReportsDate::TXJHourlyReportsDate(TXJHourlyReportsDates* cDates, TXJEnergyType cTypeOf,
                                           TXJBillingDate* cBillingDate)
    : TXJObjectOfList(cDates), FTypeOf(cTypeOf), FDates(cDates), FBillingDate(cBillingDate)
{}

TXJHourlyReports* TXJHourlyReportsDate::Reports() const { return FDates ? FDates->Reports() : nullptr; }

bool TXJHourlyReportsDate::HaveDates() const { return FBillingDate && FBillingDate->GetEnabled(); }

int TXJHourlyReportsDate::NbDates() const { return FBillingDate ? FBillingDate->NbDates() - 1 : 0; }

// Whole hours from the billing dates' first date, truncated: a date 2.5 days after it gives hour
// 60.
int TXJHourlyReportsDate::HourOf(double date) const
{
    const double first = FBillingDate->BillingDates()->FirstDate();
    return static_cast<int>(std::trunc((date - first) * 24));
}

// A period runs from the day after the previous closing date to the end of its own closing day.
// With dates at days 0, 31 and 59, period 0 covers hours 0..767 and period 1 covers hours
// 768..1439, so periods never overlap or leave gaps.
int TXJHourlyReportsDate::PeriodHour(int p, bool Last) const
{
    if (!FBillingDate || p < 0 || p > NbDates() - 1 || p > MaxPeriod) return -1;
    if (Last) return HourOf(FBillingDate->GetDate(p + 1)) + 23;
    if (p == 0) return HourOf(FBillingDate->GetDate(0));
    return HourOf(FBillingDate->GetDate(p)) + 24;
}

// Inclusive count: period 0 above gives 767 - 0 + 1 = 768.
int TXJHourlyReportsDate::PeriodHours(int p) const { return PeriodHour(p, true) - PeriodHour(p, false) + 1; }

// Matches PeriodHour: period 0 starts on date 0 and later periods start the day after date p, so
// the start and end dates bracket the same hours.
double TXJHourlyReportsDate::PeriodDate(int p, bool End) const
{
    if (!FBillingDate) return -1;
    if (End) return FBillingDate->GetDate(p + 1);
    return p == 0 ? FBillingDate->GetDate(0) : FBillingDate->GetDate(p) + 1;
}

// Spans the first hour of period 0 to the last hour of the last period, refused periods included.
int TXJHourlyReportsDate::TotalHours() const
{
    if (NbDates() <= 0) return 0;
    return PeriodHour(NbDates() - 1, true) - PeriodHour(0, false) + 1;
}

// Position of a result index in IdxValr, or -1 when it is absent.
int TXJHourlyReportsDate::FindNoValr(int cIdxValr) const
{
    for (std::size_t i = 0; i < IdxValr.size(); ++i)
        if (IdxValr[i] == cIdxValr) return static_cast<int>(i);
    return -1;
}

std::string TXJHourlyReportsDate::FileName() const
{
    const TXJHourlyReports* reports = Reports();
    return XJBuildingFileName(reports->Building()) + reports->GetTag() + std::string(EnergyTypeCodes[FTypeOf]) + ".xls";
}

bool TXJHourlyReportsDate::GetEnabled() const { return HaveDates(); }

// Does nothing unless the energy has enabled billing dates and the reports hold at least one
// result. Every result becomes a series, in the reports' order.
void TXJHourlyReportsDate::Execute()
{
    TXJHourlyReports* reports = Reports();
    if (!HaveDates() || !reports || reports->NbResults() < 1) return;
    FNbValr = reports->NbResults();
    IdxValr.resize(static_cast<std::size_t>(FNbValr));
    for (int i = 0; i < FNbValr; ++i) IdxValr[static_cast<std::size_t>(i)] = i;
    const int periods = NbDates();
    Values.assign(static_cast<std::size_t>(periods), std::vector<TXJStatsValue>(IdxValr.size()));
    Total.assign(IdxValr.size(), TXJStatsValue{});
    // A period whose hours fall outside the hourly values (a date before the overall first date, a period
    // number past 255, dates beyond the run) is refused: its statistics stay 0 and it adds nothing to the
    // totals, so that no period ever reads the hours of another.
    bool firstAccepted = true;
    for (int p = 0; p < periods; ++p) {
        const int first = PeriodHour(p, false);
        const int last = PeriodHour(p, true);
        if (first < 0 || last < first || first > reports->NbValues() - 1) continue;
        // firstAccepted is true only on the first period handed to ExecuteStats.
        reports->ExecuteStats(firstAccepted, first, last, IdxValr, Values[static_cast<std::size_t>(p)], Total);
        firstAccepted = false;
    }
    // With no accepted period, the totals are set back to zero.
    if (firstAccepted) Total.assign(IdxValr.size(), TXJStatsValue{});
    // The average divides by every hour from the first to the last period, so refused periods
    // still lower it.
    const int total = TotalHours();
    if (total != 0)
        for (auto& t : Total) t.Avg = t.Sum / total;
}

// Writes one title row per report title, then a header, one row per period and a Total row. Rows
// 0, 2 and 3 start with the energy caption, "Date Début" and the first period's start date.
void TXJHourlyReportsDate::SaveFile() const
{
    const TXJHourlyReports* reports = Reports();
    if (!HaveDates() || !reports || reports->NbResults() < 1 || FNbValr == 0) return;
    plat::TStringList lines;
    const int nbTitles = reports->NbTitles();
    for (int i = 0; i < nbTitles; ++i) {
        std::string first;
        if (i == 0)
            first = std::string(EnergyCaptions(FTypeOf));
        else if (i == 2)
            first = "Date Début";
        else if (i == 3)
            first = DateTimeText(PeriodDate(0, false));
        // Each series title is followed by four tabs so that it spans that series' Min, Max, Avg
        // and Sum columns.
        std::string line = first + "\t\t";
        for (std::int32_t idx : IdxValr) {
            const auto& r = reports->Results.at(static_cast<std::size_t>(idx));
            line += r.title[static_cast<std::size_t>(i)] + "\t\t\t\t";
        }
        lines.Add(line);
    }
    std::string head = "Date Fin\tNb Jrs\t";
    for (std::size_t k = 0; k < IdxValr.size(); ++k)
        for (int s = 0; s < 4; ++s) head += std::string(StatisticShortNames(static_cast<std::size_t>(s))) + "\t";
    lines.Add(head);
    auto statCells = [](const TXJStatsValue& v) {
        return FormatStat(v.Min) + "\t" + FormatStat(v.Max) + "\t" + FormatStat(v.Avg) + "\t" + FormatStat(v.Sum) +
            "\t";
    };
    for (int p = 0; p < NbDates(); ++p) {
        // Days are whole hours divided by 24: period 0 above gives 768 / 24 = 32, counting both
        // date 0 and closing day 31.
        std::string line = DateTimeText(PeriodDate(p, true)) + "\t" + plat::IntToStr(PeriodHours(p) / 24) + "\t";
        for (const TXJStatsValue& v : Values.at(static_cast<std::size_t>(p))) line += statCells(v);
        lines.Add(line);
    }
    std::string total = "Total\t" + plat::IntToStr(TotalHours() / 24) + "\t";
    for (const TXJStatsValue& v : Total) total += statCells(v);
    lines.Add(total);
    lines.SaveToFile(FileName());
}

// ---------------------------------------------------------------------------------------------------------
// TXJHourlyReportsDates

TXJHourlyReportsDates::TXJHourlyReportsDates(TXJHourlyReports* cReports) : FReports(cReports) {}

// Clear first, so a repeated call still leaves exactly four entries. Without billing dates each
// entry gets a null date and stays disabled.
void TXJHourlyReportsDates::AddDates()
{
    TXJBillingDates* billing = XJBuildingBillingDates(FReports->Building());
    // Once per energy, however often a building runs or loads its results.
    Clear();
    for (TXJEnergyType e : {etElectricity, etNaturalGas, etPropane, etMazoutOil})
        Add(XJCreate<TXJHourlyReportsDate>(this, e, billing ? billing->DatesOfEnergy(e) : nullptr));
}

TXJHourlyReportsDate* TXJHourlyReportsDates::DatesOfEnergy(TXJEnergyType Energy) const
{
    return FirstThat([Energy](const TXJHourlyReportsDate& d) { return d.TypeOf() == Energy; });
}

// Only energies that have billing dates get a file.
void TXJHourlyReportsDates::SaveFiles()
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->GetEnabled()) Items(i)->SaveFile();
}

// ---------------------------------------------------------------------------------------------------------
// TXJHourlyReportsFilterStat

TXJHourlyReportsFilterStat::TXJHourlyReportsFilterStat(TXJHourlyReportsFilterStats* cFilterStats,
                                                       TXJHourlyReportsFilterStatType cTypeOf)
    : TXJObjectOfList(cFilterStats), FTypeOf(cTypeOf), FFilterStats(cFilterStats)
{
    Reset();
}

// Min and max start from the reports' StatMinStart and StatMaxStart values so that the running
// comparisons in AddValue have a starting point.
void TXJHourlyReportsFilterStat::Reset()
{
    FValues = {TXJHourlyReports::StatMinStart, TXJHourlyReports::StatMaxStart, 0, 0};
    FNbHours = 0;
}

// The average is recomputed after each value, so it is always current.
void TXJHourlyReportsFilterStat::AddValue(double x)
{
    FValues.Min = std::min(FValues.Min, x);
    FValues.Max = std::max(FValues.Max, x);
    FValues.Sum += x;
    FNbHours += 1;
    FValues.Avg = FValues.Sum / FNbHours;
}

// The share of the selected series' hours counted here: 2190 of 8760 values gives 25. Returns 0
// when no valid series is selected or the series is empty.
double TXJHourlyReportsFilterStat::NbHoursPourCent() const
{
    const int no = FFilterStats->NoPoint();
    const TXJHourlyReports* reports = FFilterStats->HourlyReports();
    if (no < 0 || !reports || no >= static_cast<int>(reports->Results.size())) return 0;
    const auto n = reports->Results[static_cast<std::size_t>(no)].values.size();
    if (n == 0) return 0;
    return FNbHours / static_cast<double>(n) * 100;
}

// Divides this sum by the series' vStats[3][12], and gives 0 when that is 0 or no valid series is
// selected.
double TXJHourlyReportsFilterStat::SumPourCent() const
{
    const int no = FFilterStats->NoPoint();
    const TXJHourlyReports* reports = FFilterStats->HourlyReports();
    if (no < 0 || !reports || no >= static_cast<int>(reports->Results.size())) return 0;
    const double yearSum = reports->Results[static_cast<std::size_t>(no)].vStats[3][12];
    if (yearSum == 0) return 0;
    return FValues.Sum / yearSum * 100;
}

// ---------------------------------------------------------------------------------------------------------
// TXJHourlyReportsFilterStats

TXJHourlyReportsFilterStats::TXJHourlyReportsFilterStats(TXJHourlyReports* cHourlyReports)
    : FHourlyReports(cHourlyReports)
{
    // Exactly two entries, the below and the above statistics, which Execute looks up by type.
    Add(XJCreate<TXJHourlyReportsFilterStat>(this, hrfsBelow));
    Add(XJCreate<TXJHourlyReportsFilterStat>(this, HrfsAbove));
}

TXJHourlyReportsFilterStat* TXJHourlyReportsFilterStats::StatOfType(TXJHourlyReportsFilterStatType Type) const
{
    return FirstThat([Type](const TXJHourlyReportsFilterStat& s) { return s.TypeOf() == Type; });
}

void TXJHourlyReportsFilterStats::ResetAll()
{
    for (int i = 0; i < Count(); ++i) Items(i)->Reset();
}

// The point and filter are stored and both statistics are reset even when the call then returns
// early, so no stale counts remain.
void TXJHourlyReportsFilterStats::Execute(int cNoPoint, double cFilterValue)
{
    FNoPoint = cNoPoint;
    FFilterValue = cFilterValue;
    ResetAll();
    if (!FHourlyReports || cNoPoint < 0 || cNoPoint >= static_cast<int>(FHourlyReports->Results.size())) return;
    const rHourlyReportResults& r = FHourlyReports->Results[static_cast<std::size_t>(cNoPoint)];
    const double lo = r.vStats[0][12];
    const double hi = r.vStats[1][12];
    // FilterValue is a percentage of the way from lo to hi: lo 10, hi 50 and filter 25 give 10 +
    // 40 × 25 / 100 = 20.
    const double threshold = lo + (hi - lo) * FFilterValue / 100;
    TXJHourlyReportsFilterStat* below = StatOfType(hrfsBelow);
    TXJHourlyReportsFilterStat* above = StatOfType(HrfsAbove);
    // Values strictly below the threshold go to below; values equal to it go to above.
    for (double v : r.values) (v < threshold ? below : above)->AddValue(v);
}
