// The cooking powers and the estimated demand of a building: their ratios, their lines of the
// run-information file and of the monthly table.
#include <gtest/gtest.h>

#include <array>

#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Results.h"
#include "XJ.typesunit.h"

namespace {

class TResultsTest : public ::testing::Test {
protected:
    // Every test runs under this setup, so each check on written lines sees the comma locale.
    void SetUp() override
    {
        // A user's format with a decimal comma: the run information must not follow it.
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        // Done in SetUp and again in TearDown, so Strings and BuildingView, which tests replace,
        // never carry over between tests.
        InitSimulationGlobals();
    }
    void TearDown() override { InitSimulationGlobals(); }

    // Builds the run-information lines in the given order, one "key=value" entry each.
    static plat::TStringList Info(std::initializer_list<const char*> lines)
    {
        plat::TStringList sl;
        for (const char* l : lines) sl.Add(l);
        return sl;
    }
};

// With P1=100 as the total and P3=30, P4=20, the first power is the remainder 100 − 30 − 20 = 50.
// P22 does not change power (1,1), which stays 30.
TEST_F(TResultsTest, CookingInformationInTheEarlierForm)
{
    TXJCookingSimulation c(nullptr);
    c.LoadInfo(Info({"P1=100", "P3=30", "P4=20", "P22=999"}));
    EXPECT_EQ(c.GetPower(1, 0), 50);
    EXPECT_EQ(c.GetPower(1, 1), 30);
    EXPECT_EQ(c.GetPower(1, 2), 20);
    EXPECT_EQ(c.GetTotalPower(1), 100);
    EXPECT_EQ(c.GetTotalPower(0), 0);
    EXPECT_EQ(c.CookingPower(), 100);
}

TEST_F(TResultsTest, CookingInformationRoundTripKeepsTheIntegralPowers)
{
    TXJCookingSimulation c(nullptr);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c.SetPower(i, j, 10 * i + j + 0.9);
    plat::TStringList sl;
    // Writes the nine powers in row-major order with 1-based keys, truncated: 0.9 gives "P11=0",
    // and entry 5, power (1,2) = 12.9, gives "P23=12".
    c.ExecuteInfo(sl);
    ASSERT_EQ(sl.Count(), 9);
    EXPECT_EQ(sl.Get(0), "P11=0");
    EXPECT_EQ(sl.Get(5), "P23=12");
    TXJCookingSimulation d(nullptr);
    d.SetPower(0, 0, 77);   // replaced by what is read
    // Reading replaces the 77 set just before: power (0,0) comes back as 0.
    d.LoadInfo(sl);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(d.GetPower(i, j), 10 * i + j) << i << j;
    // Row 2 is 20 + 21 + 22 = 63.
    EXPECT_EQ(d.GetTotalPower(2), 63);

    // Unreadable or absent values read as 0; either separator reads.
    TXJCookingSimulation e(nullptr);
    // "abc" reads 0, "2,5" reads 2.5 and "1.5" reads 1.5, so the total is 0 + 2.5 + 1.5 = 4.
    e.LoadInfo(Info({"P1=mot", "P11=abc", "P12=2,5", "P13=1.5"}));
    EXPECT_EQ(e.GetPower(0, 0), 0);
    EXPECT_EQ(e.GetPower(0, 1), 2.5);
    EXPECT_EQ(e.GetTotalPower(0), 4);
}

TEST_F(TResultsTest, CookingRatios)
{
    TXJCookingSimulation c(nullptr);
    // With no power set, each ratio is 0.
    EXPECT_EQ(c.GetRatio(1, 0), 0) << "no power";
    EXPECT_EQ(c.GetEnergyRatio(1, 1), 0);
    c.SetPower(0, 0, 60);
    c.SetPower(0, 1, 40);
    c.SetPower(1, 0, 20);
    c.SetPower(1, 1, 60);
    c.SetPower(2, 2, 20);
    // Natural gas and propane share one total; electricity stands alone.
    EXPECT_DOUBLE_EQ(c.GetRatio(1, 0), 20.0 / 100);
    EXPECT_DOUBLE_EQ(c.GetRatio(2, 2), 20.0 / 100);
    EXPECT_DOUBLE_EQ(c.GetRatio(0, 1), 40.0 / 100);
    EXPECT_DOUBLE_EQ(c.GetEnergyRatio(1, 1), 80.0 / 100);
    EXPECT_DOUBLE_EQ(c.GetEnergyRatio(1, 0), 20.0 / 100);
    EXPECT_DOUBLE_EQ(c.GetEnergyRatio(0, 1), 40.0 / 100);
    EXPECT_TRUE(c.HasPower());
}

TEST_F(TResultsTest, CookingTableLines)
{
    // Sixty numbered strings make the lines show which string indices each table line uses.
    SimulationGlobals().Strings = std::make_unique<plat::TStringList>();
    for (int i = 0; i < 60; ++i) SimulationGlobals().Strings->Add("S" + std::to_string(i));
    TXJCookingSimulation c(nullptr);
    c.SetPower(1, 1, 1234.5);
    plat::TStringList sl;
    // The table uses the user's format: 1234.5 is written "1234,50", unlike the run-information
    // lines.
    c.WriteTable(sl);
    ASSERT_EQ(sl.Count(), 4);
    EXPECT_EQ(sl.Get(0), "S47 -S54- Electricité [BTU/H]\t\t\t\t");
    EXPECT_EQ(sl.Get(1), "S47 -S54- GazNaturel [BTU/H]\t\t1234,50\t\t");
    EXPECT_EQ(sl.Get(3), "");
}

TEST_F(TResultsTest, EstimatedDemandInformation)
{
    TXJEstimatedDemand d(nullptr);
    EXPECT_FALSE(d.Enabled());
    // Keys are BPP, the marker's percentile (25, 50, 75) and the two-digit 0-based month: BPP503
    // is marker 1, month 3. Both separators read, and "x" reads 0.
    d.LoadInfo(Info({"BPPOK=1", "BPP503=12,345", "BPP2511=7.5", "BPP750=x"}));
    EXPECT_TRUE(d.HaveResults());
    EXPECT_TRUE(d.Enabled());
    EXPECT_DOUBLE_EQ(d.GetStatisticalMarker(1, 3), 12.345);
    EXPECT_DOUBLE_EQ(d.GetStatisticalMarker(0, 11), 7.5);
    EXPECT_EQ(d.GetStatisticalMarker(2, 0), 0);
    EXPECT_EQ(d.GetStatisticalMarker(3, 0), 0) << "no fourth marker";
    EXPECT_EQ(d.GetStatisticalMarker(0, 12), 0) << "no thirteenth month";

    plat::TStringList sl;
    d.ExecuteInfo(sl);
    // One flag line and 3 markers × 12 months, written with a point and two decimals: 12.345
    // becomes "12.35".
    ASSERT_EQ(sl.Count(), 1 + 36);
    EXPECT_EQ(sl.Get(0), "BPPOK=1");
    EXPECT_EQ(sl.Values("BPP503"), "12.35");
    EXPECT_EQ(sl.Values("BPP2511"), "7.50");
    EXPECT_EQ(sl.Values("BPP750"), "0.00");

    // Only the value 1 turns the results on.
    for (const char* ok : {"BPPOK=0", "BPPOK=oui", "BPPOK=2"}) {
        TXJEstimatedDemand e(nullptr);
        e.LoadInfo(Info({ok}));
        EXPECT_FALSE(e.HaveResults()) << ok;
    }
}

// A building whose electricity results the test sets.
class TDemandBuilding : public TXJCustomBuilding {
public:
    using TXJCustomBuilding::TXJCustomBuilding;
    std::array<double, 12> Consumption{}, Demand{};
    double GetMonthlyConsumption(TXJEnergyType e, int m) const override
    {
        // The month guard keeps out-of-range months from indexing past the array; other energies
        // read 0.
        return e == etElectricity && m < 12 ? Consumption[static_cast<std::size_t>(m)] : 0;
    }
    double GetMonthlyDemand(TXJEnergyType e, int m) const override
    {
        return e == etElectricity && m < 12 ? Demand[static_cast<std::size_t>(m)] : 0;
    }
};

class TEstimatedDemandTest : public TResultsTest {
protected:
    void SetUp() override
    {
        TResultsTest::SetUp();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        // Every project answers the same vocation, whatever pointer is passed.
        BuildingLinks().ProjectBuildingVocation = [](const TXJProject*) { return static_cast<TXJBuildingVocation>(1); };
    }
    // Curve rows: P0 = 10 + 0.4 p, the others 0, so that f(p) = (10 + 0.4 p) x the mean demand.
    static void FillView(const std::string& IndexLine, const std::string& Rows)
    {
        plat::TStringList sl;
        sl.SetText("[V.BUILDING]\n" + IndexLine + "\nBPP_NBC=" + Rows +
                   "|2\nBPP_b13=10|0.4\nBPP_b23=0|0\nBPP_b33=0|0\nBPP_b43=0|0\n");
        // Reset before Fill, so each call replaces the previous view.
        SimulationGlobals().BuildingView.Reset();
        SimulationGlobals().BuildingView.Fill(std::make_unique<TXJvarFile>(sl, std::string("V.BUILDING")));
    }
    // An address used only as the building's project identity.
    TXJProject* Project() { return reinterpret_cast<TXJProject*>(&FProject); }

    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;

private:
    int FProject = 0;
};

TEST_F(TEstimatedDemandTest, PercentileByBisectionAndMarkers)
{
    // The index line and row count here make the coefficients readable; each case in
    // NoResultWithoutCoefficients changes one of them and gets no results.
    FillView("BPP_IDXV=-1|3", "4");
    TDemandBuilding b(Project(), nullptr, nullptr);
    // 744 kWh over January's 744 hours gives a mean of 1 kW, so f(p) = 10 + 0.4p, and 25 = f(p)
    // gives p = 37.5.
    b.Consumption[0] = 744;   // a mean demand of 1 kW in January
    b.Demand[0] = 25;   // reached at the percentile 37.5
    b.Consumption[1] = 672;
    // February's mean is 672 / 672 = 1 kW, so the curve starts at f(0) = 10 and a demand of 5
    // falls below it.
    b.Demand[1] = 5;   // below the curve's start: 0
    b.Consumption[2] = 744;
    // f(100) = 50 for a 1 kW mean, so a demand of 60 is beyond the curve's end.
    b.Demand[2] = 60;   // above its end: 100
    b.Demand[3] = 5;   // no consumption at all
    TXJEstimatedDemand& d = b.EstimatedDemand();
    d.Execute();
    ASSERT_TRUE(d.HaveResults());
    EXPECT_DOUBLE_EQ(d.GetPercentile(0), 37.5);
    // The markers are the curve at 25, 50 and 75: 10 + 10 = 20, 10 + 20 = 30, 10 + 30 = 40.
    EXPECT_DOUBLE_EQ(d.GetStatisticalMarker(0, 0), 20);
    EXPECT_DOUBLE_EQ(d.GetStatisticalMarker(1, 0), 30);
    EXPECT_DOUBLE_EQ(d.GetStatisticalMarker(2, 0), 40);
    EXPECT_EQ(d.GetPercentile(1), 0);
    EXPECT_EQ(d.GetPercentile(2), 100);
    EXPECT_EQ(d.GetPercentile(3), 0);
    // April has no consumption, so its percentile and markers stay 0.
    EXPECT_EQ(d.GetStatisticalMarker(1, 3), 0);
}

TEST_F(TEstimatedDemandTest, NoResultWithoutCoefficients)
{
    struct TCase {
        const char* Index;
        const char* Rows;
    };
    // Each case changes only the index line or the row count, and either change leaves the demand
    // without results.
    for (const TCase& c : {TCase{"BPP_IDXV=3|-1", "4"}, TCase{"BPP_IDXV=-1|3", "3"}}) {
        FillView(c.Index, c.Rows);
        TDemandBuilding b(Project(), nullptr, nullptr);
        b.Consumption[0] = 744;
        b.EstimatedDemand().Execute();
        EXPECT_FALSE(b.EstimatedDemand().HaveResults()) << c.Index << " " << c.Rows;
    }
}

}   // namespace
