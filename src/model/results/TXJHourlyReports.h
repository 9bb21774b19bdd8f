#pragma once
// The hourly report definitions and results of one simulated building: one series per requested report
// variable, one value per simulated hour counted from the project's overall first billing date, with up to
// ten title lines. The engine writers request the variables and the report readers fill the series; the
// billing-period statistics and the filter statistics read them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TXJHourlyReportsDates.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
namespace plat {
class TStringList;
}   // namespace plat

// One hourly result series.
struct rHourlyReportResults {
    static constexpr int NbTitleLines = 10;
    std::int32_t index = 0;
    std::int32_t nbValues = 0;
    std::int32_t nbDDvalues = 0;
    std::array<std::string, NbTitleLines> title;
    std::string titles;
    // [kind: minimum, maximum, average, sum][period: the months 0 to 11, then the year]
    std::array<std::array<double, 13>, 4> vStats{};
    std::vector<double> values;
    std::vector<std::array<double, 24>> DDvalues;
};

// One requested report variable definition.
struct rHourlyReport {
    TXJDoe2SectionType TypeOf = dstLOADS;
    std::string VarType;   // the report object or keyword, upper case
    std::string VarList;   // the variable numbers without sign, comma-separated
    std::int32_t VarNb = 0;
    std::vector<std::int32_t> VarNo;   // the variable numbers with their sign
    bool CheckPlant = false;   // dropped when the building needs a plant
    std::int32_t CheckMeter = 0;   // energy - 1 whose disabled meter drops a SYSTEMS definition; < 0: none
};

class TXJHourlyReports : public TXJObject {
public:
    static constexpr double StatMinStart = 999999999.0;
    static constexpr double StatMaxStart = -999999999.0;

    // cBuilding: the simulated building (not owned).
    explicit TXJHourlyReports(TXJCustomBuilding* cBuilding);
    ~TXJHourlyReports() override;

    TXJCustomBuilding* Building() const { return FBuilding; }
    std::int32_t NbResults() const { return FNbResults; }
    std::int32_t NbValues() const { return FNbValues; }
    // The building's number of title lines (at most 10).
    int NbTitles() const;
    TXJHourlyReportsDates& StatsDates() const { return *FStatsDates; }
    TXJHourlyReportsFilterStats& FilterValues() const { return *FFilterValues; }

    // "hr"
    std::string GetTag() const override;
    // The building's file name, the tag, then ".xls" (TextForm false) or ".txt".
    std::string GetHourlyFilename(bool TextForm) const;

    // Sets the series from outside (the report readers): count, hours per series, the month of each hour.
    void SetResults(std::vector<rHourlyReportResults> cResults, std::vector<std::int32_t> cMonths);

    // Monthly and yearly statistics of every series.
    void ExecuteStats();
    // Statistics of the listed series over the hours First to Last (Last cut to NbValues - 1). Accum is
    // reset when FirstPeriod is set; it keeps the smallest minimum and the largest maximum and adds the sums
    // (its average is left to the caller).
    void ExecuteStats(bool FirstPeriod, int First, int Last, const std::vector<std::int32_t>& Series,
                      std::vector<TXJStatsValue>& Stats, std::vector<TXJStatsValue>& Accum) const;

    // Adds the definitions of one line: section letter, object and variable numbers, tab-separated.
    virtual void Add(const std::string& Line);
    // Reads the hourly file back (its text form first), then the statistics and the billing periods'.
    virtual void Load();
    // Whether the definition is wanted by the building (plant, disabled meters).
    bool IsNeeded(const rHourlyReport& Report) const;
    // Some definition of the section has numbers and is needed; never for ECONOMICS.
    virtual bool HasSectionReports(TXJDoe2SectionType Section) const;
    int NbVar(TXJDoe2SectionType Section) const;
    // "Hourly Reports", the count, then each series' title lines, and an empty line.
    virtual void WriteTable(plat::TStringList& Lines) const;
    // Empties the series (their titles too with ResetTitle).
    void ResetResults(bool ResetTitle);
    std::string MonthlyStatsFilename() const;
    // The building's file name, the tag, "DD.xls".
    std::string DesignDaysFilename() const;
    // Writes the hourly files and the monthly statistics, then the billing periods' files.
    void Execute() override;

    // Unit conversion of one value (Hours: those of the period of a sum of temperatures).
    static double ConvertReportValue(int Code, double Hours, double Value);
    // Converts series idx with code no and puts the unit untg on its last title line; StatsOnly converts the
    // statistics alone. An index outside the series does nothing.
    void ConvertValues(int idx, int no, bool StatsOnly, const std::string& untg);

    // The first series whose title lines 0 to 3 equal (any case) the texts that are not empty; -1 when none.
    int FindItem(const std::string& info1, const std::string& info2, const std::string& info3,
                 const std::string& info4) const;
    // The texts in groups of 4, else 3, else one group (only groups of 2 to 4 are searched); the first
    // group found.
    int FindItem(const plat::TStringList& sl) const;
    // The texts of slist separated by "|".
    int FindItem(const std::string& slist) const;
    // Through the calculation's hourly search text of the end use, the energy or the item.
    int FindItem(TXJUsageID EndUse) const;
    int FindItem(TXJEnergyType Energy) const;
    int FindItem(TXJHourlyReportsItem Item) const;
    // One line per title line: the series' titles of that line, each followed by a tab.
    std::unique_ptr<plat::TStringList> GetTitleLines() const;

    // Statistic Kind (0 minimum, 1 maximum, 2 mean, 3 sum) of a series over period 0 to 12; -1 when the
    // series, the period or the kind is absent.
    double GetStat(int idx, int Period, int Kind) const;
    double GetEndUseStat(TXJUsageID EndUse, int Period, int Kind) const;
    // The same over billing period Period of an energy's billing dates; -1 when absent.
    double GetPeriodicStat(int idx, TXJEnergyType Energy, int Period, int Kind) const;
    double GetPeriodicEndUseStat(TXJUsageID EndUse, TXJEnergyType Energy, int Period, int Kind) const;
    // Maximum and sum of the total end use, mean of the outside dry-bulb temperature.
    double GetMonthlyElectricDemand(int Period) const { return GetEndUseStat(ueTotal, Period, 1); }
    double GetMonthlyElectricConsumption(int Period) const { return GetEndUseStat(ueTotal, Period, 3); }
    double GetMonthlyExtTemp(int Period) const;
    double GetPeriodicDemand(TXJEnergyType Energy, int Period) const
    {
        return GetPeriodicEndUseStat(ueTotal, Energy, Period, 1);
    }
    double GetPeriodicConsumption(TXJEnergyType Energy, int Period) const
    {
        return GetPeriodicEndUseStat(ueTotal, Energy, Period, 3);
    }
    double GetPeriodicExtTemp(TXJEnergyType Energy, int Period) const;

    // Per section: 0 hourly, 1 daily, 2 monthly, 3 yearly; the points of the engine writers.
    std::uint8_t Frequency(int Section) const;
    void SetFrequency(int Section, std::uint8_t Value);
    std::int32_t nbPts(int Section) const;
    void SetnbPts(int Section, std::int32_t Value);
    // The active definitions of a section, and of the three sections (the report blocks).
    int NbBlocks(TXJDoe2SectionType Section) const;
    int TotalBlocks() const;
    std::int32_t TotalVar() const { return static_cast<std::int32_t>(ListRep.size()); }
    bool HaveDesignDays() const { return FHaveDesignDays; }
    void SetHaveDesignDays(bool v) { FHaveDesignDays = v; }
    double DDdate(int i) const { return i >= 0 && i < 2 ? FDDdate[static_cast<std::size_t>(i)] : 0; }
    void SetDDdate(int i, double v);
    // The month of an hour; 12 outside the hours read.
    std::int32_t GetMonth(int Hour) const;
    // The largest number of values of a series, in days.
    int NbOfDays() const;
    // Some billing-period entry has dates.
    bool HaveDates() const;

    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;

    std::vector<rHourlyReport> ListRep;
    std::vector<rHourlyReportResults> Results;
    std::vector<std::int32_t> Months;   // the month 0 to 11, or 12, of every hour read

protected:
    TXJCustomBuilding* FBuilding;
    std::int32_t FNbResults = 0;
    std::int32_t FNbValues = 0;
    std::array<std::int32_t, 3> FnbVar = {};
    std::array<std::uint8_t, 3> FFrequency = {};
    std::array<std::int32_t, 3> FnbPts = {};
    bool FHaveDesignDays = false;
    std::array<double, 2> FDDdate = {};

private:
    void SaveHourlyFile(bool TextForm) const;
    bool LoadHourlyFile(bool TextForm);
    void SaveMonthlyFile() const;
    const rHourlyReportResults* Series(int idx) const;

    std::unique_ptr<TXJHourlyReportsDates> FStatsDates;
    std::unique_ptr<TXJHourlyReportsFilterStats> FFilterValues;
};
