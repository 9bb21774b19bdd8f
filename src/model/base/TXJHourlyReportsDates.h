#pragma once
// The hourly result series of a simulated building summed per billing period of each billed energy (one
// tab-separated sheet per energy), and the split of one series into the hours below and above a threshold
// placed between its yearly minimum and maximum.
#include <cstdint>
#include <string>
#include <vector>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJHourlyReports;
class TXJHourlyReportsDates;
class TXJHourlyReportsFilterStats;
class TXJBillingDate;

// Minimum, maximum, average, sum.
struct TXJStatsValue {
    double Min = 0;
    double Max = 0;
    double Avg = 0;
    double Sum = 0;
};

// The billing-period statistics of one energy.
class TXJHourlyReportsDate : public TXJObjectOfList {
public:
    TXJHourlyReportsDate(TXJHourlyReportsDates* cDates, TXJEnergyType cTypeOf, TXJBillingDate* cBillingDate);

    TXJEnergyType TypeOf() const { return FTypeOf; }
    TXJBillingDate* BillingDate() const { return FBillingDate; }
    bool HaveDates() const;
    // Number of periods: billing dates - 1.
    int NbDates() const;
    std::int32_t NbValr() const { return FNbValr; }
    int TotalHours() const;
    std::string FileName() const;

    // First (Last false) or last hour of period p, counted from the project's overall first billing date;
    // -1 for a period outside 0 .. NbDates - 1 or above 255.
    int PeriodHour(int p, bool Last) const;
    int PeriodHours(int p) const;
    // The date that starts (End false) or closes period p.
    double PeriodDate(int p, bool End) const;
    int FindNoValr(int cIdxValr) const;

    // Enabled exactly when the energy has billing dates.
    bool GetEnabled() const override;
    void Execute() override;
    void SaveFile() const;

    std::vector<std::vector<TXJStatsValue>> Values;   // [period][series]
    std::vector<TXJStatsValue> Total;   // [series]
    std::vector<std::int32_t> IdxValr;   // [series]: the index in the reports' results

private:
    int HourOf(double date) const;
    TXJHourlyReports* Reports() const;

    TXJEnergyType FTypeOf;
    TXJHourlyReportsDates* FDates;
    TXJBillingDate* FBillingDate;
    std::int32_t FNbValr = 0;
};

class TXJHourlyReportsDates : public TXJTypedList<TXJHourlyReportsDate> {
public:
    explicit TXJHourlyReportsDates(TXJHourlyReports* cReports);

    TXJHourlyReports* Reports() const { return FReports; }
    // One entry per billed energy, bound to that energy's dates of the project's billing periods.
    void AddDates();
    TXJHourlyReportsDate* DatesOfEnergy(TXJEnergyType Energy) const;
    void SaveFiles();

private:
    TXJHourlyReports* FReports;
};

class TXJHourlyReportsFilterStat : public TXJObjectOfList {
public:
    TXJHourlyReportsFilterStat(TXJHourlyReportsFilterStats* cFilterStats, TXJHourlyReportsFilterStatType cTypeOf);

    TXJHourlyReportsFilterStatType TypeOf() const { return FTypeOf; }
    const TXJStatsValue& StatValues() const { return FValues; }
    double NbHours() const { return FNbHours; }
    double NbHoursPourCent() const;
    double SumPourCent() const;

    void Reset();
    void AddValue(double x);

private:
    TXJHourlyReportsFilterStatType FTypeOf;
    TXJHourlyReportsFilterStats* FFilterStats;
    TXJStatsValue FValues;
    double FNbHours = 0;
};

class TXJHourlyReportsFilterStats : public TXJTypedList<TXJHourlyReportsFilterStat> {
public:
    explicit TXJHourlyReportsFilterStats(TXJHourlyReports* cHourlyReports);

    TXJHourlyReports* HourlyReports() const { return FHourlyReports; }
    double FilterValue() const { return FFilterValue; }
    std::int32_t NoPoint() const { return FNoPoint; }

    void Execute(int cNoPoint, double cFilterValue);
    TXJHourlyReportsFilterStat* StatOfType(TXJHourlyReportsFilterStatType Type) const;
    void ResetAll();

    using TXJTypedList::Execute;

private:
    TXJHourlyReports* FHourlyReports;
    double FFilterValue = 50;
    std::int32_t FNoPoint = -1;
};
