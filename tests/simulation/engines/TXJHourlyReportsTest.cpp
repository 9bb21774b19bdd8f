/*
 * Tests the hourly report statistics. A test hands SetResults one or more series of hourly values
 * together with a month number for each hour. ExecuteStats then fills each series' vStats table,
 * indexed first by kind and then by month, with the whole year at month index 12. The expected
 * values show kind 0 is the minimum, 1 the maximum, 2 the average and 3 the sum. A second
 * ExecuteStats form works on an hour range and chosen columns, and keeps running totals between
 * calls.
 */
#include <gtest/gtest.h>

#include <array>

#include "Plat.Exceptions.h"
#include "TXJHourlyReports.h"
#include "XJ.EE.Sim.Links.h"

namespace {

constexpr std::array<int, 12> DaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// One month number per hour of a 365-day year, 8760 entries in all: 31 * 24 = 744 zeros for
// January, then 28 * 24 = 672 ones, and so on up to 11.
std::vector<std::int32_t> YearMonths()
{
    std::vector<std::int32_t> months;
    for (int m = 0; m < 12; ++m)
        months.insert(months.end(), static_cast<std::size_t>(DaysInMonth[m] * 24), m);
    return months;
}

// A constant series of 1.0 gives min, max and average 1 in every month, and a sum equal to the
// month's hours (744, 672) or the year's 8760.
TEST(TXJHourlyReports, YearlyStatisticsOfConstantSeries)
{
    TXJHourlyReports reports(nullptr);
    rHourlyReportResults r;
    r.values.assign(8760, 1.0);
    r.nbValues = 8760;
    reports.SetResults({r}, YearMonths());
    reports.ExecuteStats();
    const auto& s = reports.Results[0].vStats;
    EXPECT_EQ(s[0][0], 1);
    EXPECT_EQ(s[1][0], 1);
    EXPECT_EQ(s[2][0], 1);
    EXPECT_EQ(s[3][0], 744);
    EXPECT_EQ(s[3][1], 672);
    EXPECT_EQ(s[3][12], 8760);
    EXPECT_EQ(s[2][12], 1);
}

// Hours 0 and 1 fall in month 0 and hour 2 in month 1, so months 2 to 11 get no hours. Month 5
// must then read 0 for min and max rather than whatever start values the min and max searches
// begin from. The year takes all three hours: min -2, max 7, sum 10, average 10 / 3.
TEST(TXJHourlyReports, MonthsWithoutHoursGiveZeroNotTheStartValues)
{
    TXJHourlyReports reports(nullptr);
    rHourlyReportResults r;
    r.values = {-2, 5, 7};
    r.nbValues = 3;
    reports.SetResults({r}, {0, 0, 1});
    reports.ExecuteStats();
    const auto& s = reports.Results[0].vStats;
    EXPECT_EQ(s[0][0], -2);
    EXPECT_EQ(s[1][0], 5);
    EXPECT_EQ(s[2][0], 1.5);
    EXPECT_EQ(s[0][5], 0);
    EXPECT_EQ(s[1][5], 0);
    EXPECT_EQ(s[0][12], -2);
    EXPECT_EQ(s[1][12], 7);
    EXPECT_EQ(s[3][12], 10);
    EXPECT_DOUBLE_EQ(s[2][12], 10.0 / 3);
}

// The stats and totals vectors follow the position in the column list, not the column number. The
// first call resets and covers hours 0 and 1, so column 1 gives 10 + 20 = 30 with average 15. The
// second call does not reset, and its end hour 99 is cut to the last hour, 4. Column 0 therefore
// gets 3 + 4 + 5 = 12 for this period, while its totals span hours 0 to 4 (1 to 5, sum 15). The
// third call resets with only column 1 and hour 4, so totals[0] now holds that column's single
// value 50.
TEST(TXJHourlyReports, PeriodStatisticsCutTheLastHourAndKeepRunningTotals)
{
    TXJHourlyReports reports(nullptr);
    rHourlyReportResults a, b;
    a.values = {1, 2, 3, 4, 5};
    b.values = {10, 20, 30, 40, 50};
    reports.SetResults({a, b}, {0, 0, 0, 0, 0});
    std::vector<TXJStatsValue> stats, totals;
    reports.ExecuteStats(true, 0, 1, {0, 1}, stats, totals);
    EXPECT_EQ(stats[1].Sum, 30);
    EXPECT_EQ(stats[1].Avg, 15);
    reports.ExecuteStats(false, 2, 99, {0, 1}, stats, totals);   // cut to hour 4
    EXPECT_EQ(stats[0].Min, 3);
    EXPECT_EQ(stats[0].Max, 5);
    EXPECT_EQ(stats[0].Sum, 12);
    EXPECT_EQ(stats[0].Avg, 4);
    EXPECT_EQ(totals[0].Min, 1);
    EXPECT_EQ(totals[0].Max, 5);
    EXPECT_EQ(totals[0].Sum, 15);
    EXPECT_EQ(totals[1].Sum, 150);
    reports.ExecuteStats(true, 4, 4, {1}, stats, totals);   // reset
    EXPECT_EQ(totals[0].Sum, 50);
    EXPECT_EQ(totals[0].Min, 50);
}

// The building file name link is replaced so that the report file name reads as that name plus the
// tag "hr" plus ".xls", or ".txt" when the argument is true. Load is expected to throw
// plat::EAbstractError.
TEST(TXJHourlyReports, FileNamesFromTheBuildingAndOperationsOfTheAdapters)
{
    TXJScopedModelLinks links;
    ModelLinks().BuildingFileName = [](const TXJCustomBuilding*) { return std::string("/res/B0"); };
    TXJHourlyReports reports(nullptr);
    EXPECT_EQ(reports.GetTag(), "hr");
    EXPECT_EQ(reports.GetHourlyFilename(false), "/res/B0hr.xls");
    EXPECT_EQ(reports.GetHourlyFilename(true), "/res/B0hr.txt");
    EXPECT_EQ(reports.StatsDates().Reports(), &reports);
    EXPECT_EQ(reports.FilterValues().Count(), 2);
    EXPECT_EQ(reports.FilterValues().FilterValue(), 50);
    EXPECT_THROW(reports.Load(), plat::EAbstractError);
}

}   // namespace
