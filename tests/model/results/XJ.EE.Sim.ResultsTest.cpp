// The cooking powers and the estimated demand of a building: their ratios, their lines of the
// run-information file and of the monthly table.
#include <gtest/gtest.h>

#include <array>

#include "LanguageGuard.h"
#include "Plat.DateTime.h"
#include "Plat.Debug.h"
#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Results.h"
#include "XJ.typesunit.h"

namespace {

class TResultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A user's format with a decimal comma: the run information must not follow it.
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        // Each test starts and ends with fresh simulation globals, so views and strings set by one
        // test do not reach the next.
        InitSimulationGlobals();
    }
    void TearDown() override { InitSimulationGlobals(); }

    static plat::TStringList Info(std::initializer_list<const char*> lines)
    {
        plat::TStringList sl;
        for (const char* l : lines) sl.Add(l);
        return sl;
    }
};

TEST_F(TResultsTest, CookingInformationInTheEarlierForm)
{
    TXJCookingSimulation c(nullptr);
    // In this form P1 is row 1's total and P3 and P4 are two of its parts, so the first part is
    // 100 − 30 − 20 = 50. P22's 999 is not read, so (1,1) stays 30. Row 0 gets no power.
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
    c.ExecuteInfo(sl);
    // Nine lines, P11 to P33, numbered row then part from 1, in row order: the line at index 5 is
    // P23.
    ASSERT_EQ(sl.Count(), 9);
    EXPECT_EQ(sl.Get(0), "P11=0");
    EXPECT_EQ(sl.Get(5), "P23=12");
    TXJCookingSimulation d(nullptr);
    d.SetPower(0, 0, 77);   // replaced by what is read
    d.LoadInfo(sl);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(d.GetPower(i, j), 10 * i + j) << i << j;
    // Row 2 totals 20 + 21 + 22 = 63.
    EXPECT_EQ(d.GetTotalPower(2), 63);

    // Unreadable or absent values read as 0; either separator reads.
    TXJCookingSimulation e(nullptr);
    // P11's abc reads as 0, while P12's 2,5 and P13's 1.5 both read. Row 0 totals 0 + 2.5 + 1.5 =
    // 4.
    e.LoadInfo(Info({"P1=mot", "P11=abc", "P12=2,5", "P13=1.5"}));
    EXPECT_EQ(e.GetPower(0, 0), 0);
    EXPECT_EQ(e.GetPower(0, 1), 2.5);
    EXPECT_EQ(e.GetTotalPower(0), 4);
}

TEST_F(TResultsTest, CookingRatios)
{
    TXJCookingSimulation c(nullptr);
    // With no power at all, every ratio is 0.
    EXPECT_EQ(c.GetRatio(1, 0), 0) << "no power";
    EXPECT_EQ(c.GetEnergyRatio(1, 1), 0);
    // Row 0 holds 60 and 40, row 1 holds 20 and 60, and row 2 holds only 20, in its third part.
    c.SetPower(0, 0, 60);
    c.SetPower(0, 1, 40);
    c.SetPower(1, 0, 20);
    c.SetPower(1, 1, 60);
    c.SetPower(2, 2, 20);
    // Natural gas and propane share one total; electricity stands alone.
    EXPECT_DOUBLE_EQ(c.GetRatio(1, 0), 20.0 / 100);
    // Rows 1 and 2 together total 20 + 60 + 20 = 100, so row 1's part 0 and row 2's part 2 are
    // both 0.2. Row 0 alone totals 60 + 40 = 100, so its part 1 is 0.4.
    EXPECT_DOUBLE_EQ(c.GetRatio(2, 2), 20.0 / 100);
    EXPECT_DOUBLE_EQ(c.GetRatio(0, 1), 40.0 / 100);
    EXPECT_DOUBLE_EQ(c.GetEnergyRatio(1, 1), 80.0 / 100);
    EXPECT_DOUBLE_EQ(c.GetEnergyRatio(1, 0), 20.0 / 100);
    EXPECT_DOUBLE_EQ(c.GetEnergyRatio(0, 1), 40.0 / 100);
    EXPECT_TRUE(c.HasPower());
}

TEST_F(TResultsTest, CookingTableLines)
{
    SimulationGlobals().Strings = std::make_unique<plat::TStringList>();
    // Sixty strings, S0 to S59, fill the caption list. The table lines then show which entries
    // they read: 47 and 54.
    for (int i = 0; i < 60; ++i) SimulationGlobals().Strings->Add("S" + std::to_string(i));
    TXJCookingSimulation c(nullptr);
    c.SetPower(1, 1, 1234.5);
    plat::TStringList sl;
    c.WriteTable(sl);
    // One line per energy row, then an empty line. Zero powers show as empty cells, and values
    // follow the user's comma format, so 1234.5 shows as 1234,50.
    ASSERT_EQ(sl.Count(), 4);
    EXPECT_EQ(sl.Get(0), "S47 -S54- Electricité [BTU/H]\t\t\t\t");
    EXPECT_EQ(sl.Get(1), "S47 -S54- GazNaturel [BTU/H]\t\t1234,50\t\t");
    EXPECT_EQ(sl.Get(3), "");
}

TEST_F(TResultsTest, EstimatedDemandInformation)
{
    TXJEstimatedDemand d(nullptr);
    EXPECT_FALSE(d.Enabled());
    // A key is BPP, then the percentile 25, 50 or 75, then the month from 0. BPP503 is marker 1 in
    // month 3 and BPP2511 is marker 0 in month 11. 12,345 reads despite its comma, and x reads as
    // 0.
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
    // One OK line plus 3 markers × 12 months, each with two decimals and a point. 12.345 is
    // written as 12.35 and the unreadable x as 0.00.
    ASSERT_EQ(sl.Count(), 1 + 36);
    EXPECT_EQ(sl.Get(0), "BPPOK=1");
    EXPECT_EQ(sl.Values("BPP503"), "12.35");
    EXPECT_EQ(sl.Values("BPP2511"), "7.50");
    EXPECT_EQ(sl.Values("BPP750"), "0.00");

    // Only BPPOK=1 turns the results on.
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
        // Only electricity answers, and only for months 0 to 11. All other months stay 0 from the
        // arrays' zero start.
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
        // Every project reads as vocation 1. The index cases below rely on it selecting the second
        // field of BPP_IDXV.
        BuildingLinks().ProjectBuildingVocation = [](const TXJProject*) { return static_cast<TXJBuildingVocation>(1); };
    }
    // Curve rows: P0 = 10 + 0.4 p, the others 0, so that f(p) = (10 + 0.4 p) x the mean demand.
    static void FillView(const std::string& IndexLine, const std::string& Rows)
    {
        plat::TStringList sl;
        sl.SetText("[V.BUILDING]\n" + IndexLine + "\nBPP_NBC=" + Rows +
                   "|2\nBPP_b13=10|0.4\nBPP_b23=0|0\nBPP_b33=0|0\nBPP_b43=0|0\n");
        SimulationGlobals().BuildingView.Reset();
        SimulationGlobals().BuildingView.Fill(std::make_unique<TXJvarFile>(sl, std::string("V.BUILDING")));
    }
    TXJProject* Project() { return reinterpret_cast<TXJProject*>(&FProject); }

    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;

private:
    int FProject = 0;
};

TEST_F(TEstimatedDemandTest, PercentileByBisectionAndMarkers)
{
    FillView("BPP_IDXV=-1|3", "4");
    TDemandBuilding b(Project(), nullptr, nullptr);
    b.Consumption[0] = 744;   // a mean demand of 1 kW in January
    b.Demand[0] = 25;   // reached at the percentile 37.5
    b.Consumption[1] = 672;
    b.Demand[1] = 5;   // below the curve's start: 0
    b.Consumption[2] = 744;
    b.Demand[2] = 60;   // above its end: 100
    b.Demand[3] = 5;   // no consumption at all
    TXJEstimatedDemand& d = b.EstimatedDemand();
    d.Execute();
    ASSERT_TRUE(d.HaveResults());
    // Solving 10 + 0.4 p = 25 gives p = 37.5. The markers are the curve at 25, 50 and 75: 20, 30
    // and 40, times the mean demand of 1.
    EXPECT_DOUBLE_EQ(d.GetPercentile(0), 37.5);
    EXPECT_DOUBLE_EQ(d.GetStatisticalMarker(0, 0), 20);
    EXPECT_DOUBLE_EQ(d.GetStatisticalMarker(1, 0), 30);
    EXPECT_DOUBLE_EQ(d.GetStatisticalMarker(2, 0), 40);
    // February's 5 is under f(0) = 10 and March's 60 is over f(100) = 50, so their percentiles are
    // held at 0 and 100. April has no consumption, so it gets 0 and no markers.
    EXPECT_EQ(d.GetPercentile(1), 0);
    EXPECT_EQ(d.GetPercentile(2), 100);
    EXPECT_EQ(d.GetPercentile(3), 0);
    EXPECT_EQ(d.GetStatisticalMarker(1, 3), 0);
}

TEST_F(TEstimatedDemandTest, NoResultWithoutCoefficients)
{
    struct TCase {
        const char* Index;
        const char* Rows;
    };
    // In the first case the second index field is −1. In the second case it is 3 while only three
    // rows exist. Neither case may give results.
    for (const TCase& c : {TCase{"BPP_IDXV=3|-1", "4"}, TCase{"BPP_IDXV=-1|3", "3"}}) {
        FillView(c.Index, c.Rows);
        TDemandBuilding b(Project(), nullptr, nullptr);
        b.Consumption[0] = 744;
        b.EstimatedDemand().Execute();
        EXPECT_FALSE(b.EstimatedDemand().HaveResults()) << c.Index << " " << c.Rows;
    }
}

// A building whose load components, peak dates, system loads and load shares the test sets; each answers
// only for the peak month and the end use of its mode, so a wrong key shows in the result.
class TInfluenceBuilding : public TXJCustomBuilding {
public:
    using TXJCustomBuilding::TXJCustomBuilding;
    std::string Base;
    double Component[7][2][2] = {};   // [row][mode][part]
    double SystemLoad[2] = {200, 0};   // heating in February, cooling in July
    double Share[5][2] = {};   // [energy][mode]

    std::string GetFileName() const override { return Base; }
    double GetSimulatedPeakComponent(int Index, int a, int b) const override { return Component[Index][a][b]; }
    double GetSimulatedPeakModeDate(TXJEnergyTransfertMode Mode) const override
    {
        // The peak dates fall on 10 February and 10 July, whose month indexes, 1 and 6, are the
        // months PeakMonth gives.
        return plat::EncodeDate(2020, Mode == etmHeating ? 2 : 7, 10);
    }
    double GetSimulatedModeMonthlyLoad(TXJEnergyTransfertMode Mode, int Month) const override
    {
        return Month == PeakMonth(Mode) ? SystemLoad[Mode] : 1e6;
    }
    double GetPeakBreakDownPourcentage(TXJEnergyType Energy, TXJUsageID EndUse, int Month) const override
    {
        const auto mode = EndUse == ueSpaceCool ? etmCooling : etmHeating;
        if (Month != PeakMonth(mode) || (EndUse != ueSpaceCool && EndUse != ueSpaceHeat)) return 1e6;
        return Share[Energy][mode];
    }
    static int PeakMonth(TXJEnergyTransfertMode Mode) { return Mode == etmHeating ? 1 : 6; }
};

class TInfluenceTest : public TEstimatedDemandTest {
protected:
    void SetUp() override
    {
        TEstimatedDemandTest::SetUp();
        B = std::make_unique<TInfluenceBuilding>(Project(), nullptr, nullptr);
        B->Base = Dir / "bat";
        B->Component[0][etmHeating][0] = 100;   // roof: S = 120
        B->Component[0][etmHeating][1] = 20;
        B->Component[1][etmHeating][0] = 1.6;   // walls: electricity 0.004, gas 0.002
        B->Component[0][etmCooling][0] = 10;   // roof: S = 15 with no system load
        B->Component[0][etmCooling][1] = 5;
        B->Share[etElectricity][etmHeating] = 0.5;
        B->Share[etNaturalGas][etmHeating] = 0.25;
        B->Share[etPropane][etmHeating] = 0.1;
        B->Share[etMazoutOil][etmHeating] = 0.2;
        B->Share[etElectricity][etmCooling] = 0.3;
    }
    void View(const std::string& Lines)
    {
        plat::TStringList sl;
        sl.SetText("[V.BUILDING]\n" + Lines);
        SimulationGlobals().BuildingView.Reset();
        SimulationGlobals().BuildingView.Fill(std::make_unique<TXJvarFile>(sl, std::string("V.BUILDING")));
    }
    // Reads the bytes written to the building base bat plus the suffix.
    std::string Written(const std::string& Suffix) { return plat::ReadFileBytes(Dir / ("bat" + Suffix)); }

    TempDir Dir{"influ"};
    std::unique_ptr<TInfluenceBuilding> B;
};

TEST_F(TInfluenceTest, InfluenceOfAComponent)
{
    TXJInfluenceResults& r = B->InfluenceResults();
    // Roof, heating: electricity gives 0.5 × (100 + 20) / 200 = 0.3 and natural gas gives 0.25 ×
    // 120 / 200 = 0.15.
    EXPECT_DOUBLE_EQ(r.GetInfluence(etElectricity, etmHeating, 0), 0.3);   // G x S / F
    EXPECT_DOUBLE_EQ(r.GetInfluence(etNaturalGas, etmHeating, 0), 0.15);
    // Cooling has a system load of 0, so the share multiplies the sum alone: 0.3 × (10 + 5) = 4.5.
    EXPECT_DOUBLE_EQ(r.GetInfluence(etElectricity, etmCooling, 0), 4.5);   // F = 0: G x S
    EXPECT_EQ(r.GetInfluence(etElectricity, etmHeating, 1), 0);   // 0.004
    // Walls give 0.5 × 1.6 / 200 = 0.004, or −0.004 for −1.6, and both come back as 0. −8 gives
    // 0.5 × −8 / 200 = −0.02.
    B->Component[1][etmHeating][0] = -1.6;
    EXPECT_EQ(r.GetInfluence(etElectricity, etmHeating, 1), 0);
    B->Component[1][etmHeating][0] = -8;
    EXPECT_DOUBLE_EQ(r.GetInfluence(etElectricity, etmHeating, 1), -0.02);

    EXPECT_EQ(TXJInfluenceResults::GetEndUseOfMode(etmHeating), ueSpaceHeat);
    EXPECT_EQ(TXJInfluenceResults::GetEndUseOfMode(etmCooling), ueSpaceCool);
    // Electricity gets heating and cooling columns, and the other energies heating only. That
    // makes five columns in the tables below.
    EXPECT_TRUE(TXJInfluenceResults::IncludeColumn(etElectricity, etmCooling));
    EXPECT_TRUE(TXJInfluenceResults::IncludeColumn(etPropane, etmHeating));
    EXPECT_FALSE(TXJInfluenceResults::IncludeColumn(etNaturalGas, etmCooling));
}

TEST_F(TInfluenceTest, TableInFrenchWithTabsWhenTheSeparatorIsAbsentOrZero)
{
    LanguageGuard french(lgFrench);
    // An absent separator and INFLUSEP=0 must both give tabs. The file name is the base plus the
    // .inf suffix.
    for (const char* sep : {"", "INFLUSEP=0\n"}) {
        View(std::string("INFLUFIC=.inf\n") + sep);
        EXPECT_EQ(B->InfluenceResults().FileName(), Dir / "bat.inf");
        B->InfluenceResults().Execute();
        // The last two roof shares give 0.1 × 120 / 200 = 0.06 and 0.2 × 120 / 200 = 0.12. Values
        // have two decimals in the user's comma format, and lines end with CR LF.
        EXPECT_EQ(plat::Cp1252ToUtf8(Written(".inf")),
                  "Influence\tElectricité Chauffage\tElectricité Climatisation\tGazNaturel Chauffage\t"
                  "Propane Chauffage\tMazout Chauffage\r\n"
                  "Toît\t0,30\t4,50\t0,15\t0,06\t0,12\r\n"
                  "Murs\t0,00\t0,00\t0,00\t0,00\t0,00\r\n"
                  "Fenêtres\t0,00\t0,00\t0,00\t0,00\t0,00\r\n"
                  "Dalle\t0,00\t0,00\t0,00\t0,00\t0,00\r\n"
                  "Occupation\t0,00\t0,00\t0,00\t0,00\t0,00\r\n"
                  "Gains Internes\t0,00\t0,00\t0,00\t0,00\t0,00\r\n"
                  "Infiltration\t0,00\t0,00\t0,00\t0,00\t0,00\r\n")
            << sep;
        EXPECT_NE(Written(".inf").find("\xE9"), std::string::npos);   // Windows-1252, not UTF-8
    }
}

TEST_F(TInfluenceTest, TableInEnglishWithTheChosenSeparator)
{
    LanguageGuard english(lgEnglish);
    // Code 59 gives the ; separator, but the values keep the user's decimal comma. Expect eight
    // lines: the header and seven component rows.
    View("INFLUFIC=_influ.txt\nINFLUSEP=59\n");
    B->InfluenceResults().Execute();
    plat::TStringList lines;
    lines.SetText(Written("_influ.txt"));
    ASSERT_EQ(lines.Count(), 8);
    EXPECT_EQ(lines.Get(0),
              "Influence;Electricity Heating;Electricity Cooling;NaturalGas Heating;"
              "Propane Heating;MazoutOil Heating");
    EXPECT_EQ(lines.Get(1), "Roof;0,30;4,50;0,15;0,06;0,12");
    EXPECT_EQ(lines.Get(7), "Infiltration;0,00;0,00;0,00;0,00;0,00");
}

TEST_F(TInfluenceTest, SuffixThatIsNotAPlainNameWritesNothing)
{
    std::vector<std::string> debug;
    const plat::TDebugSink saved = plat::SetDebugSink([&](const std::string& t) { debug.push_back(t); });
    // The suffixes are one climbing out of the folder, one with a backslash and an empty one. Each
    // run must report once to the debug sink and write nothing.
    for (const char* suffix : {"/../x.inf", "\\x.inf", ""}) {
        View(std::string("INFLUFIC=") + suffix + "\n");
        debug.clear();
        B->InfluenceResults().Execute();
        EXPECT_EQ(debug.size(), 1u) << suffix;
    }
    plat::SetDebugSink(saved);
    EXPECT_TRUE(plat::FindFiles(Dir.Path(), "*").empty());
    EXPECT_FALSE(plat::FileExists(Dir.Path() + "x.inf"));
}

}   // namespace
