/*
 * Tests the hourly result tables. Each series keeps its statistics as vStats[statistic][month]:
 * rows 0 to 3 hold the minimum, maximum, mean and sum, and column 12 holds the year. Further tests
 * cover period statistics with running totals, the file names and adapters, the parsing of report
 * definition lines and the sections they make active. The last tests write results and read them
 * back from the text form or, without it, from the spreadsheet form. Tests without a building
 * build the tables with a null owner. THourlyReportsBuildingTest gives them a building whose files
 * go to a temporary folder under the base B1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>

#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJHourlyReports.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.typesunit.h"

namespace {

// The months of a 365-day year. YearMonths turns them into the month index, 0 to 11, of each of
// the 8760 hours in order: 744 zeros, then 672 ones, and so on.
constexpr std::array<int, 12> DaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::vector<std::int32_t> YearMonths()
{
    std::vector<std::int32_t> months;
    for (int m = 0; m < 12; ++m) months.insert(months.end(), static_cast<std::size_t>(DaysInMonth[m] * 24), m);
    return months;
}

// A constant 1 in every hour gives 1 as the minimum, maximum and mean everywhere. The sums count
// hours: 31 × 24 = 744 in January, 28 × 24 = 672 in February, 8760 for the year.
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

TEST(TXJHourlyReports, MonthsWithoutHoursGiveZeroNotTheStartValues)
{
    TXJHourlyReports reports(nullptr);
    rHourlyReportResults r;
    // Two hours are in January and one in February. June has none, so its minimum and maximum must
    // read 0. For the year: minimum −2, maximum 7, sum 10, mean 10 / 3.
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

TEST(TXJHourlyReports, PeriodStatisticsCutTheLastHourAndKeepRunningTotals)
{
    TXJHourlyReports reports(nullptr);
    rHourlyReportResults a, b;
    a.values = {1, 2, 3, 4, 5};
    b.values = {10, 20, 30, 40, 50};
    reports.SetResults({a, b}, {0, 0, 0, 0, 0});
    std::vector<TXJStatsValue> stats, totals;
    // The arguments are a reset flag, the first and last hour, and the series indexes. Hours 0 and
    // 1 of series 1 give 10 + 20 = 30, with mean 15.
    reports.ExecuteStats(true, 0, 1, {0, 1}, stats, totals);
    EXPECT_EQ(stats[1].Sum, 30);
    EXPECT_EQ(stats[1].Avg, 15);
    // Hour 99 is cut to the last hour, 4, so series 0's hours 2 to 4 give 3 + 4 + 5 = 12. With no
    // reset, the totals add this to the first call: 1 to 5 gives 15 and 10 to 50 gives 150.
    reports.ExecuteStats(false, 2, 99, {0, 1}, stats, totals);   // cut to hour 4
    EXPECT_EQ(stats[0].Min, 3);
    EXPECT_EQ(stats[0].Max, 5);
    EXPECT_EQ(stats[0].Sum, 12);
    EXPECT_EQ(stats[0].Avg, 4);
    EXPECT_EQ(totals[0].Min, 1);
    EXPECT_EQ(totals[0].Max, 5);
    EXPECT_EQ(totals[0].Sum, 15);
    EXPECT_EQ(totals[1].Sum, 150);
    // The reset starts the totals over. Their index follows the position in the series list, not
    // the series number, so totals[0] is series 1's hour 4, which is 50.
    reports.ExecuteStats(true, 4, 4, {1}, stats, totals);   // reset
    EXPECT_EQ(totals[0].Sum, 50);
    EXPECT_EQ(totals[0].Min, 50);
}

TEST(TXJHourlyReports, FileNamesFromTheBuildingAndOperationsOfTheAdapters)
{
    TXJScopedModelLinks links;
    ModelLinks().BuildingFileName = [](const TXJCustomBuilding*) { return std::string("/res/B0"); };
    TXJHourlyReports reports(nullptr);
    EXPECT_EQ(reports.GetTag(), "hr");
    // The names are the base from ModelLinks plus the tag hr, with .xls for the spreadsheet form
    // and .txt for the text form. The lambda ignores the building, so a null owner still gets the
    // base.
    EXPECT_EQ(reports.GetHourlyFilename(false), "/res/B0hr.xls");
    EXPECT_EQ(reports.GetHourlyFilename(true), "/res/B0hr.txt");
    EXPECT_EQ(reports.StatsDates().Reports(), &reports);
    EXPECT_EQ(reports.FilterValues().Count(), 2);
    EXPECT_EQ(reports.FilterValues().FilterValue(), 50);
    // No file: no result, nothing raised.
    reports.Load();
    EXPECT_EQ(reports.NbResults(), 0);
    EXPECT_EQ(reports.NbValues(), 0);
}

// A building of its own, its run files in a folder of the test.
class THourlyReportsBuildingTest : public ::testing::Test {
protected:
    // Same global setup as the tables' tests, but the building has no calculation and its files
    // use the base B1 in FDir.
    void SetUp() override
    {
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        const std::string base = FDir / "B1";
        ModelLinks().BuildingFileName = [base](const TXJCustomBuilding*) { return base; };
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        // The building is destroyed before the globals are reset. The scoped links, declared
        // first, are restored after all other members.
        Building.reset();
        InitSimulationGlobals();
    }

    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    TempDir FDir{"hr"};
    std::unique_ptr<TXJCustomBuilding> Building;
};

TEST_F(THourlyReportsBuildingTest, DefinitionLines)
{
    TXJHourlyReports& r = Building->HourlyReports();
    // One system with reference number 1 makes SYST-1 a known name. The syst-2 line finds no
    // system and is dropped.
    auto sys = XJCreate<TXJHvacCustomSystem>(Building.get(), sysNil, sys4);
    sys->SetRefNo(1);
    Building->HvacSystems().Add(std::move(sys));

    // From 1, 0 and −2 the zero is dropped. VarNo keeps 1 and −2, VarList lists 1,2 without the
    // sign, and VarNb counts two.
    r.Add("S\tSYST-1\t1,0,-2");
    r.Add("S\tsyst-2\t5");   // no such system
    r.Add("S\tSYST-1\t1,3,3");   // 1 already asked for; 3 repeated on one line is kept twice
    // The name is stored upper-case, and the letter L maps to dstLOADS.
    r.Add("L\tglobal\t7");
    r.Add("X\tGLOBAL\t7");   // no such section
    r.Add("L\tGLOBAL");   // too few fields
    r.Add("-\tPLANT-1\t4");
    // Four of the seven lines are kept. The unknown system, the unknown letter X and the line with
    // only two fields are dropped, leaving the - line as the fourth entry.
    ASSERT_EQ(r.ListRep.size(), 4u);
    const rHourlyReport& first = r.ListRep[0];
    EXPECT_EQ(first.TypeOf, dstSYSTEMS);
    EXPECT_EQ(first.VarType, "SYST-1");
    EXPECT_EQ(first.VarNo, (std::vector<std::int32_t>{1, -2}));
    EXPECT_EQ(first.VarList, "1,2");
    EXPECT_EQ(first.VarNb, 2);
    EXPECT_EQ(r.ListRep[1].VarNo, (std::vector<std::int32_t>{3, 3}));
    EXPECT_EQ(r.ListRep[2].VarType, "GLOBAL");
    EXPECT_EQ(r.ListRep[2].TypeOf, dstLOADS);
    EXPECT_TRUE(r.ListRep[3].CheckPlant);
    EXPECT_EQ(r.NbVar(dstSYSTEMS), 3);
    EXPECT_EQ(r.NbVar(dstLOADS), 1);
}

TEST_F(THourlyReportsBuildingTest, SectionsWithReportsFollowThePlantAndTheMeters)
{
    TXJHourlyReports& r = Building->HourlyReports();
    EXPECT_FALSE(r.HasSectionReports(dstLOADS));
    r.Add("-\tPLANT-1\t4");
    r.Add("P\tPLANT-1\t9");
    // Before the plant is needed, the two PLANT-1 lines make only the systems section active.
    // SetNeedPlant(true) turns that around: systems off, plant on.
    EXPECT_TRUE(r.HasSectionReports(dstSYSTEMS));
    EXPECT_FALSE(r.HasSectionReports(dstPLANT)) << "no plant needed";
    Building->SetNeedPlant(true);
    EXPECT_FALSE(r.HasSectionReports(dstSYSTEMS)) << "the plant check drops it";
    EXPECT_TRUE(r.HasSectionReports(dstPLANT));
    EXPECT_FALSE(r.HasSectionReports(dstECONOMICS));

    // A systems line on GLOBAL makes the section active again, until the electricity meter is
    // disabled. Adding OTHER with number 0 does not bring it back.
    r.Add("S\tGLOBAL\t2");
    EXPECT_TRUE(r.HasSectionReports(dstSYSTEMS));
    Building->SetDisableMeter(etElectricity, true);   // the meter of CheckMeter 0
    EXPECT_FALSE(r.HasSectionReports(dstSYSTEMS));
    r.Add("S\tOTHER\t0");   // no number: not active
    EXPECT_FALSE(r.HasSectionReports(dstSYSTEMS));
}

TEST_F(THourlyReportsBuildingTest, ResultsWrittenAndReadBack)
{
    TXJHourlyReports& r = Building->HourlyReports();
    // Two series, ELEC in kW and TEMP in C. They hold 1.5 or 2.5, then 2.25, then −3, over hours
    // in months 0, 0 and 1.
    std::vector<rHourlyReportResults> series(2);
    for (int k = 0; k < 2; ++k) {
        series[static_cast<std::size_t>(k)].title[0] = k == 0 ? "ELEC" : "TEMP";
        series[static_cast<std::size_t>(k)].title[4] = k == 0 ? "[kW]" : "[C]";
        series[static_cast<std::size_t>(k)].values = {1.5 + k, 2.25, -3};
    }
    r.SetResults(series, {0, 0, 1});
    // Execute writes three files: the spreadsheet form, the text form and the monthly statistics
    // file.
    r.Execute();
    EXPECT_TRUE(std::filesystem::exists(r.GetHourlyFilename(false)));
    EXPECT_TRUE(std::filesystem::exists(r.GetHourlyFilename(true)));
    EXPECT_TRUE(std::filesystem::exists(r.MonthlyStatsFilename()));

    // The text form is read first, with its point: the user's comma format does not matter.
    TXJHourlyReports back(Building.get());
    // Load rebuilds titles, values, months and statistics from the text form. The months come from
    // the written dates, not from the months given to SetResults.
    back.Load();
    ASSERT_EQ(back.NbResults(), 2);
    ASSERT_EQ(back.NbValues(), 3);
    EXPECT_EQ(back.Results[1].title[0], "TEMP");
    EXPECT_EQ(back.Results[1].title[4], "[C]");
    EXPECT_EQ(back.Results[0].values, (std::vector<double>{1.5, 2.25, -3}));
    EXPECT_EQ(back.Results[1].values[0], 2.5);
    EXPECT_EQ(back.Months[0], 11) << "hour 0 is the default first date, a December";
    // ELEC's yearly sum is 1.5 + 2.25 − 3 = 0.75.
    EXPECT_DOUBLE_EQ(back.Results[0].vStats[3][12], 0.75);

    plat::TStringList table;
    back.WriteTable(table);
    // Four lines: a header with the series count 2, ELEC's padded title row, one more line and an
    // empty last line.
    ASSERT_EQ(table.Count(), 4);
    EXPECT_EQ(table.Get(0), "Hourly Reports\t2");
    EXPECT_EQ(table.Get(1), "ELEC    [kW] ");
    EXPECT_EQ(table.Get(3), "");

    // Without the text form the spreadsheet form, in the user's format, is read.
    std::filesystem::remove(r.GetHourlyFilename(true));
    // With the .txt file removed, Load falls back to the .xls file and gets the same values.
    TXJHourlyReports sheet(Building.get());
    sheet.Load();
    ASSERT_EQ(sheet.NbResults(), 2);
    EXPECT_EQ(sheet.Results[0].values[1], 2.25);

    // A damaged value reads as -1.
    plat::TStringList text;
    // The last data line is replaced by one whose first value is abc. That value reads as −1,
    // while the 4 of the second series on the same line is kept.
    text.LoadFromFile(r.GetHourlyFilename(false));
    text.Delete(text.Count() - 1);
    text.Add("01/02/2024 00:00:00\tabc\t4");
    text.SaveToFile(r.GetHourlyFilename(false));
    TXJHourlyReports damaged(Building.get());
    damaged.Load();
    ASSERT_EQ(damaged.NbValues(), 3);
    EXPECT_EQ(damaged.Results[0].values[2], -1);
    EXPECT_EQ(damaged.Results[1].values[2], 4);
}

// The text form read back: each value as the file's number format reads it (blanks around it passed), -1 for
// anything else or a missing field; the month of each hour from its date and time, else from its date, else
// from the number before "/", else 12. Bit for bit: the tables keep the file's values as they are.
TEST_F(THourlyReportsBuildingTest, TextFormValuesAndMonthsReadBack)
{
    TXJHourlyReports& r = Building->HourlyReports();
    struct TValue {
        const char* Text;
        double Expected;
    };
    const TValue values[] = {
        {"12.5", 12.5},
        {" 7 ", 7},
        {"-0", -0.0},
        {"+3.25", 3.25},
        {"-1234.5678", -1234.5678},
        {"0.1", 0.1},
        {"1000.277778", 1000.277778},
        {"0.30000000000000004", 0.30000000000000004},
        {"9007199254740993", 9007199254740992.0},
        {"12345678901234567890", 12345678901234567890.0},
        {"0.1234567890123456789012", 0.1234567890123456789012},
        {"1.234567891E15", 1.234567891e15},
        {"2.5E-7", 2.5e-7},
        {"1e-400", 0},
        {"1e400", -1},
        {"", -1},
        {"abc", -1},
        {"1,5", -1},
        {"1 2", -1},
        {"5.", 5},
        {".5", 0.5},
    };
    struct TDate {
        const char* Text;
        int Month;
    };
    const TDate dates[] = {
        {"2024-01-31 23:00:00", 0},
        {"2024-01-31 24:00:00", 1},   // hour 24 of the last day: the next day
        {"2023-12-31 24:00:00", 0},
        {"2024-02-29 12:00:00", 1},
        {"2023-02-29 12:00:00", 12},   // no such date
        {"2024-13-01 00:00:00", 12},
        {"2024-06-15 25:00:00", 5},   // the date alone
        {"2024-06-15", 5},
        {" 2024-06-15 12:00:00 ", 5},
        {"2024-06-15T12:00:00", 12},
        {"1899-12-29 12:00:00", 11},
        {"3/xx", 2},   // the number before "/"
        {"14/xx", 12},
        {"", 12},
    };
    // The text form starts with NbTitles title lines before one line per hour. The first title
    // line names the date column and two series, A and B.
    const int titles = r.NbTitles();
    ASSERT_GT(titles, 0);
    plat::TStringList text;
    text.Add("Date\tA\tB\t");
    for (int i = 1; i < titles; ++i) text.Add("x\t\t\t");
    // There are 21 values and 14 dates, so n is 21, and the hours after the dates get a July date.
    const std::size_t n = std::max(std::size(values), std::size(dates));
    for (std::size_t h = 0; h < n; ++h) {
        const std::string date = h < std::size(dates) ? dates[h].Text : "2024-07-01 01:00:00";
        const std::string value = h < std::size(values) ? values[h].Text : "1";
        text.Add(date + "\t" + value + (h % 2 == 0 ? "\t8\t" : ""));   // the second series missing on odd hours
    }
    text.SaveToFile(r.GetHourlyFilename(true));
    r.Load();
    ASSERT_EQ(r.NbResults(), 2);
    ASSERT_EQ(r.NbValues(), static_cast<int>(n));
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    // Compared as bits, −0 must stay −0, and 9007199254740993, one past 2 to the 53rd, must read
    // as the nearest double, 9007199254740992. 1e-400 underflows to 0, but 1e400 is out of range
    // and reads as −1.
    for (std::size_t h = 0; h < std::size(values); ++h) {
        double v = 0;
        if (!plat::TryStrToFloat(values[h].Text, v, FileFormatSettings)) v = -1;
        EXPECT_EQ(bits(v), bits(values[h].Expected)) << "the file format's reading of \"" << values[h].Text << "\"";
        EXPECT_EQ(bits(r.Results[0].values[h]), bits(values[h].Expected)) << "\"" << values[h].Text << "\"";
        EXPECT_EQ(r.Results[1].values[h], h % 2 == 0 ? 8 : -1) << h;
    }
    // Months count from 0. Hour 24 of 31 January is 1 February, and hour 24 of 31 December 2023
    // lands in January. A date with a T separator fails both date forms and has no /, so it gets
    // 12.
    for (std::size_t h = 0; h < std::size(dates); ++h) EXPECT_EQ(r.Months[h], dates[h].Month) << dates[h].Text;

    // Every hour of a year as the tables write it, back in its month.
    text.Clear();
    text.Add("Date\tA\t");
    for (int i = 1; i < titles; ++i) text.Add("x\t\t");
    // All 8760 hours of 2023, each date and time written in the file's format, must land in month
    // MonthOf − 1. For example, hour 744, 1 February at 00:00, lands in month 1.
    const plat::TDateTime first = plat::EncodeDate(2023, 1, 1);
    for (int h = 0; h < 8760; ++h) {
        const plat::TDateTime when = first + h / 24.0;
        text.Add(plat::DateToStr(when, FileFormatSettings) + " " + plat::TimeToStr(when, FileFormatSettings) + "\t" +
                 std::to_string(h) + "\t");
    }
    text.SaveToFile(r.GetHourlyFilename(true));
    r.Load();
    ASSERT_EQ(r.NbValues(), 8760);
    for (int h = 0; h < 8760; ++h) {
        ASSERT_EQ(r.Months[static_cast<std::size_t>(h)], plat::MonthOf(first + h / 24.0) - 1) << h;
        ASSERT_EQ(r.Results[0].values[static_cast<std::size_t>(h)], h);
    }
}

}   // namespace
