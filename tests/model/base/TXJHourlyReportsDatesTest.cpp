/*
 * Tests the hourly report statistics grouped by billing period: each energy's billing dates become
 * periods counted in hours from the first date, the hourly series is reduced to a minimum,
 * maximum, average and sum per period and overall, and one tab-separated sheet per energy is
 * written next to the building's file. The fixture replaces the model links, so a building is only
 * a path, five title lines and the fixture's billing dates. Each test calls AddDates, then
 * Execute, then SaveFiles, in that order. The file also checks the threshold filter on a series
 * and that XJCurrentYear reads the application's clock.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "ModelBaseTestSupport.h"
#include "Plat.DateTime.h"
#include "Plat.StringList.h"
#include "TXJBillingDates.h"
#include "TXJHourlyReports.h"
#include "TXJHourlyReportsDates.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Links.h"

namespace {

// Dates are serial day numbers, so adding an integer moves by whole days, as the 300-date test
// does.
double D(int y, int m, int d) { return plat::EncodeDate(y, m, d); }

// Hourly reports of a building that is only a file name and the project's billing dates.
class TXJHourlyReportsDatesTest : public TModelBaseFixture {
protected:
    void SetUp() override
    {
        TModelBaseFixture::SetUp();
        // The lambdas capture this and read Dir and Billing each time they are called, so later
        // changes to Billing are seen.
        ModelLinks().BuildingFileName = [this](const TXJCustomBuilding*) { return Dir.Path() + "Bat1"; };
        // The five title lines are the first five lines of each sheet, before the column captions.
        ModelLinks().BuildingNbOfTitlesHourlyReports = [](const TXJCustomBuilding*) { return 5; };
        ModelLinks().BuildingBillingDates = [this](const TXJCustomBuilding*) { return &Billing; };
    }
    // One series whose value at hour h is h, over n hours.
    void OneSeries(int n)
    {
        rHourlyReportResults r;
        r.title[0] = "PLANT";
        r.title[1] = "TOTAL";
        r.values.resize(static_cast<std::size_t>(n));
        // Values are 0, 1, ..., n-1, so each period's minimum and maximum equal its first and last
        // hour.
        std::iota(r.values.begin(), r.values.end(), 0.0);
        r.nbValues = n;
        // SetResults takes the series and n zeros, one per hour.
        Reports.SetResults({r}, std::vector<std::int32_t>(static_cast<std::size_t>(n), 0));
    }
    // Elec dereferences the electricity entry without checking it, so it needs AddDates to have
    // run first.
    TXJHourlyReportsDate& Elec() { return *Reports.StatsDates().DatesOfEnergy(etElectricity); }
    std::vector<std::string> SheetLines(const std::string& file)
    {
        plat::TStringList sl;
        sl.LoadFromFile(file);
        return sl.ToVector();
    }

    TXJScopedModelLinks Links;
    TempDir Dir;
    TXJBillingDates Billing;
    TXJHourlyReports Reports{nullptr};
};

TEST_F(TXJHourlyReportsDatesTest, PeriodsCountHoursFromTheOverallFirstDate)
{
    // Three dates make two periods, January 1 to 31 and February 1 to 28, with both ends included.
    for (double d : {D(2009, 1, 1), D(2009, 1, 31), D(2009, 2, 28)}) Billing.DatesOfEnergy(etElectricity)->AddDate(d);
    Billing.UpdatePeriod();
    Reports.StatsDates().AddDates();
    ASSERT_EQ(Reports.StatsDates().Count(), 4);
    EXPECT_TRUE(Elec().GetEnabled());
    EXPECT_FALSE(Reports.StatsDates().DatesOfEnergy(etNaturalGas)->GetEnabled());
    EXPECT_EQ(Elec().NbDates(), 2);
    // January is 31 × 24 = 744 hours (0 to 743); February starts at 744 and ends at 744 + 28 × 24
    // - 1 = 1415; 59 days give 1416 hours, and a period past the last gives -1.
    EXPECT_EQ(Elec().PeriodHour(0, false), 0);
    EXPECT_EQ(Elec().PeriodHour(0, true), 743);
    EXPECT_EQ(Elec().PeriodHour(1, false), 744);
    EXPECT_EQ(Elec().PeriodHour(1, true), 1415);
    EXPECT_EQ(Elec().PeriodHours(1) / 24, 28);
    EXPECT_EQ(Elec().TotalHours(), 1416);
    EXPECT_EQ(Elec().PeriodHour(2, false), -1);
    EXPECT_EQ(Elec().PeriodDate(1, false), D(2009, 2, 1));
    EXPECT_EQ(Elec().PeriodDate(1, true), D(2009, 2, 28));
    // The sheet name is the building path, then "hr", the energy code and ".xls".
    EXPECT_EQ(Elec().FileName(), Dir.Path() + "Bat1hrELEC.xls");
}

TEST_F(TXJHourlyReportsDatesTest, PeriodStatisticsAndTotals)
{
    for (double d : {D(2009, 1, 1), D(2009, 1, 31), D(2009, 2, 28)}) Billing.DatesOfEnergy(etElectricity)->AddDate(d);
    Billing.UpdatePeriod();
    OneSeries(1416);
    Reports.StatsDates().AddDates();
    Reports.StatsDates().Execute();
    ASSERT_EQ(Elec().NbValr(), 1);
    const TXJStatsValue& p0 = Elec().Values[0][0];
    EXPECT_EQ(p0.Min, 0);
    EXPECT_EQ(p0.Max, 743);
    // 0 + 1 + ... + 743 = 743 × 744 / 2, and dividing by 744 hours gives 371.5.
    EXPECT_DOUBLE_EQ(p0.Sum, 743.0 * 744 / 2);
    EXPECT_DOUBLE_EQ(p0.Avg, 371.5);
    const TXJStatsValue& p1 = Elec().Values[1][0];
    EXPECT_EQ(p1.Min, 744);
    EXPECT_EQ(p1.Max, 1415);
    const TXJStatsValue& t = Elec().Total[0];
    EXPECT_EQ(t.Min, 0);
    EXPECT_EQ(t.Max, 1415);
    EXPECT_DOUBLE_EQ(t.Sum, 1415.0 * 1416 / 2);
    EXPECT_DOUBLE_EQ(t.Avg, t.Sum / 1416);
}

TEST_F(TXJHourlyReportsDatesTest, PeriodBeyondTheHourlyValuesIsRefusedNotWrapped)
{
    for (double d : {D(2009, 1, 1), D(2009, 1, 31), D(2009, 2, 28)}) Billing.DatesOfEnergy(etElectricity)->AddDate(d);
    Billing.UpdatePeriod();
    // The series ends at hour 743, so February's hours 744 to 1415 find no values: its statistics
    // stay 0 instead of reading January again, and the total counts January only.
    OneSeries(744);   // January only
    Reports.StatsDates().AddDates();
    Reports.StatsDates().Execute();
    const TXJStatsValue& p1 = Elec().Values[1][0];
    EXPECT_EQ(p1.Min, 0);
    EXPECT_EQ(p1.Max, 0);
    EXPECT_EQ(p1.Sum, 0);
    EXPECT_EQ(Elec().Total[0].Max, 743);
    EXPECT_DOUBLE_EQ(Elec().Total[0].Sum, 743.0 * 744 / 2);
}

TEST_F(TXJHourlyReportsDatesTest, PeriodNumbersPast255AreRefused)
{
    TXJBillingDate* elec = Billing.DatesOfEnergy(etElectricity);
    // 300 daily dates give 299 periods; the first covers two days (48 hours), so period 255 starts
    // at 48 + 254 × 24 = 6144 = 255 × 24 + 24.
    for (int i = 0; i < 300; ++i) elec->AddDate(D(2009, 1, 1) + i);
    Billing.UpdatePeriod();
    Reports.StatsDates().AddDates();
    EXPECT_EQ(Elec().PeriodHour(255, false), 255 * 24 + 24);
    // Period 256 exists in the billing dates, but indexes past 255 give -1 for both start and end.
    EXPECT_EQ(Elec().PeriodHour(256, false), -1);
    EXPECT_EQ(Elec().PeriodHour(256, true), -1);
}

TEST_F(TXJHourlyReportsDatesTest, SheetPerEnergyWithDates)
{
    for (double d : {D(2009, 1, 1), D(2009, 1, 31), D(2009, 2, 28)}) Billing.DatesOfEnergy(etElectricity)->AddDate(d);
    // Gas has one date and so no period, which is why it gets no sheet.
    Billing.DatesOfEnergy(etNaturalGas)->AddDate(D(2009, 1, 1));   // one date: no sheet
    Billing.UpdatePeriod();
    OneSeries(1416);
    Reports.StatsDates().AddDates();
    Reports.StatsDates().Execute();
    Reports.StatsDates().SaveFiles();
    EXPECT_FALSE(plat::FileExists(Dir.Path() + "Bat1hrNGAS.xls"));
    const std::vector<std::string> lines = SheetLines(Dir.Path() + "Bat1hrELEC.xls");
    // Five title lines, the caption line, two periods and the total line.
    ASSERT_EQ(lines.size(), 5u + 1 + 2 + 1);
    EXPECT_EQ(lines[0], "Electricité\t\tPLANT\t\t\t\t");
    EXPECT_EQ(lines[1], "\t\tTOTAL\t\t\t\t");
    EXPECT_EQ(lines[2], "Date Début\t\t\t\t\t\t");
    EXPECT_EQ(lines[3], "2009-01-01 00:00:00\t\t\t\t\t\t");
    EXPECT_EQ(lines[5], "Date Fin\tNb Jrs\tMin\tMax\tMoy\tSom\t");
    // Averages use a decimal comma (371,5); the day count is 31 here and 59 on the total line.
    EXPECT_EQ(lines[6].rfind("2009-01-31 00:00:00\t31\t0\t743\t371,5\t", 0), 0u) << lines[6];
    EXPECT_EQ(lines[7].rfind("2009-02-28 00:00:00\t28\t744\t1415\t", 0), 0u) << lines[7];
    EXPECT_EQ(lines[8].rfind("Total\t59\t0\t1415\t", 0), 0u) << lines[8];
}

TEST_F(TXJHourlyReportsDatesTest, EnglishColumnCaptions)
{
    // In English only the energy name and the last two captions change; "Date Fin", "Nb Jrs", Min
    // and Max stay as they are.
    CurrentLanguage = lgEnglish;
    for (double d : {D(2009, 1, 1), D(2009, 1, 31)}) Billing.DatesOfEnergy(etElectricity)->AddDate(d);
    Billing.UpdatePeriod();
    OneSeries(744);
    Reports.StatsDates().AddDates();
    Reports.StatsDates().Execute();
    Reports.StatsDates().SaveFiles();
    const std::vector<std::string> lines = SheetLines(Dir.Path() + "Bat1hrELEC.xls");
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0].substr(0, 12), "Electricity\t");
    EXPECT_EQ(lines[5], "Date Fin\tNb Jrs\tMin\tMax\tAvg\tSum\t");
}

TEST_F(TXJHourlyReportsDatesTest, NoResultsNoStatisticsNoSheet)
{
    for (double d : {D(2009, 1, 1), D(2009, 1, 31)}) Billing.DatesOfEnergy(etElectricity)->AddDate(d);
    Billing.UpdatePeriod();
    // No SetResults ran, so there are no series to reduce and no sheet is written.
    Reports.StatsDates().AddDates();
    Reports.StatsDates().Execute();
    Reports.StatsDates().SaveFiles();
    EXPECT_EQ(Elec().NbValr(), 0);
    EXPECT_FALSE(plat::FileExists(Dir.Path() + "Bat1hrELEC.xls"));
}

// The expected hours and sum below the threshold, and the hours above it, for a series of 1, 2, 3,
// 4.
struct TFilterCase {
    double Filter;
    double BelowHours, BelowSum, AboveHours;
};

class TXJHourlyReportsFilterTest : public TXJHourlyReportsDatesTest,
                                   public ::testing::WithParamInterface<TFilterCase> {};

TEST_P(TXJHourlyReportsFilterTest, SplitsAtTheThreshold)
{
    rHourlyReportResults r;
    r.values = {1, 2, 3, 4};
    r.nbValues = 4;
    Reports.SetResults({r}, {0, 0, 0, 0});
    // ExecuteStats runs before the filter is applied to series 0.
    Reports.ExecuteStats();
    const TFilterCase c = GetParam();
    Reports.FilterValues().Execute(0, c.Filter);
    const TXJHourlyReportsFilterStat* below = Reports.FilterValues().StatOfType(hrfsBelow);
    const TXJHourlyReportsFilterStat* above = Reports.FilterValues().StatOfType(HrfsAbove);
    EXPECT_EQ(below->NbHours(), c.BelowHours);
    EXPECT_EQ(below->StatValues().Sum, c.BelowSum);
    EXPECT_EQ(above->NbHours(), c.AboveHours);
    // The shares divide by the 4 hours and by the series total 1 + 2 + 3 + 4 = 10: threshold 50
    // gives 50% of hours and 30% of the sum.
    EXPECT_DOUBLE_EQ(below->NbHoursPourCent(), c.BelowHours / 4 * 100);
    EXPECT_DOUBLE_EQ(below->SumPourCent(), c.BelowSum / 10 * 100);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, TXJHourlyReportsFilterTest,
                         ::testing::Values(TFilterCase{50, 2, 3, 2}, TFilterCase{0, 0, 0, 4},
                                           TFilterCase{100, 3, 6, 1}));

TEST_F(TXJHourlyReportsDatesTest, FilterWithoutSeriesGivesZeroShares)
{
    // Series -1 selects none; NoPoint keeps -1 and both shares read 0.
    Reports.FilterValues().Execute(-1, 50);
    EXPECT_EQ(Reports.FilterValues().NoPoint(), -1);
    EXPECT_EQ(Reports.FilterValues().Items(0)->NbHoursPourCent(), 0);
    EXPECT_EQ(Reports.FilterValues().Items(1)->SumPourCent(), 0);
}

}   // namespace

#include "Plat.Clock.h"

namespace {

TEST(XJCurrentYear, ComesFromTheApplicationsClock)
{
    plat::FixedClock clock(plat::EncodeDate(2031, 6, 30));
    // The fixed clock makes the year depend only on the set date; SetClock(nullptr) at the end
    // clears it so other tests do not read it.
    plat::SetClock(&clock);
    EXPECT_EQ(XJCurrentYear(), 2031);
    // The fraction is the time of day, so 0.99 of December 31 is still 1999.
    clock.Set(plat::EncodeDate(1999, 12, 31) + 0.99);
    EXPECT_EQ(XJCurrentYear(), 1999);
    plat::SetClock(nullptr);
}

}   // namespace
