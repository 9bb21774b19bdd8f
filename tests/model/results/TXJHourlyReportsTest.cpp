#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <unistd.h>

#include "Plat.Exceptions.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJHourlyReports.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.typesunit.h"

namespace {

constexpr std::array<int, 12> DaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::vector<std::int32_t> YearMonths()
{
    std::vector<std::int32_t> months;
    for (int m = 0; m < 12; ++m) months.insert(months.end(), static_cast<std::size_t>(DaysInMonth[m] * 24), m);
    return months;
}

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
    // No file: no result, nothing raised.
    reports.Load();
    EXPECT_EQ(reports.NbResults(), 0);
    EXPECT_EQ(reports.NbValues(), 0);
}

// A building of its own, its run files in a folder of the test.
class THourlyReportsBuildingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        FDir = std::filesystem::temp_directory_path() / ("hr-" + std::to_string(::getpid()));
        std::filesystem::create_directories(FDir);
        const std::string base = (FDir / "B1").string();
        ModelLinks().BuildingFileName = [base](const TXJCustomBuilding*) { return base; };
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        Building.reset();
        std::error_code ec;
        std::filesystem::remove_all(FDir, ec);
        InitSimulationGlobals();
    }

    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    std::filesystem::path FDir;
    std::unique_ptr<TXJCustomBuilding> Building;
};

TEST_F(THourlyReportsBuildingTest, DefinitionLines)
{
    TXJHourlyReports& r = Building->HourlyReports();
    auto sys = XJCreate<TXJHvacCustomSystem>(Building.get(), sysNil, sys4);
    sys->SetRefNo(1);
    Building->HvacSystems().Add(std::move(sys));

    r.Add("S\tSYST-1\t1,0,-2");
    r.Add("S\tsyst-2\t5");   // no such system
    r.Add("S\tSYST-1\t1,3,3");   // 1 already asked for; 3 repeated on one line is kept twice
    r.Add("L\tglobal\t7");
    r.Add("X\tGLOBAL\t7");   // no such section
    r.Add("L\tGLOBAL");   // too few fields
    r.Add("-\tPLANT-1\t4");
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
    EXPECT_TRUE(r.HasSectionReports(dstSYSTEMS));
    EXPECT_FALSE(r.HasSectionReports(dstPLANT)) << "no plant needed";
    Building->SetNeedPlant(true);
    EXPECT_FALSE(r.HasSectionReports(dstSYSTEMS)) << "the plant check drops it";
    EXPECT_TRUE(r.HasSectionReports(dstPLANT));
    EXPECT_FALSE(r.HasSectionReports(dstECONOMICS));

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
    std::vector<rHourlyReportResults> series(2);
    for (int k = 0; k < 2; ++k) {
        series[static_cast<std::size_t>(k)].title[0] = k == 0 ? "ELEC" : "TEMP";
        series[static_cast<std::size_t>(k)].title[4] = k == 0 ? "[kW]" : "[C]";
        series[static_cast<std::size_t>(k)].values = {1.5 + k, 2.25, -3};
    }
    r.SetResults(series, {0, 0, 1});
    r.Execute();
    EXPECT_TRUE(std::filesystem::exists(r.GetHourlyFilename(false)));
    EXPECT_TRUE(std::filesystem::exists(r.GetHourlyFilename(true)));
    EXPECT_TRUE(std::filesystem::exists(r.MonthlyStatsFilename()));

    // The text form is read first, with its point: the user's comma format does not matter.
    TXJHourlyReports back(Building.get());
    back.Load();
    ASSERT_EQ(back.NbResults(), 2);
    ASSERT_EQ(back.NbValues(), 3);
    EXPECT_EQ(back.Results[1].title[0], "TEMP");
    EXPECT_EQ(back.Results[1].title[4], "[C]");
    EXPECT_EQ(back.Results[0].values, (std::vector<double>{1.5, 2.25, -3}));
    EXPECT_EQ(back.Results[1].values[0], 2.5);
    EXPECT_EQ(back.Months[0], 11) << "hour 0 is the default first date, a December";
    EXPECT_DOUBLE_EQ(back.Results[0].vStats[3][12], 0.75);

    plat::TStringList table;
    back.WriteTable(table);
    ASSERT_EQ(table.Count(), 4);
    EXPECT_EQ(table.Get(0), "Hourly Reports\t2");
    EXPECT_EQ(table.Get(1), "ELEC    [kW] ");
    EXPECT_EQ(table.Get(3), "");

    // Without the text form the spreadsheet form, in the user's format, is read.
    std::filesystem::remove(r.GetHourlyFilename(true));
    TXJHourlyReports sheet(Building.get());
    sheet.Load();
    ASSERT_EQ(sheet.NbResults(), 2);
    EXPECT_EQ(sheet.Results[0].values[1], 2.25);

    // A damaged value reads as -1.
    plat::TStringList text;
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

}   // namespace
