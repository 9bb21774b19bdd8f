// The DOE-2.1E building: the loads run's limit, the hourly report blocks, the engine messages, the hourly
// result files, the result queries over listings and the reading of an earlier run.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "Doe2TestSupport.h"
#include "FakeDoe2Engine.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomRule.h"
#include "TXJHourlyReports.h"
#include "TXJInputFile.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.DOE2.Basics.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// Fixture paths are rooted at the MOR_TEST_FIXTURES build setting, under simulation/doe2.
std::string Fixture(const std::string& Name) { return std::string(MOR_TEST_FIXTURES) + "/simulation/doe2/" + Name; }

// Loads a fixture listing whole into a string list.
plat::TStringList Lines(const std::string& File)
{
    plat::TStringList sl;
    sl.LoadFromFile(Fixture(File));
    return sl;
}

class TDoe2BuildingTest : public TDoe2BuildingFixture<TXJDoe2Building, ctDOE2> {
protected:
    void SetUp() override
    {
        TDoe2BuildingFixture::SetUp();
        // The REPORT.1 to REPORT.3 templates are reduced to short recognisable lines, so the
        // request and block lines can be counted in ListInput.
        Input().loadLib(
            List({"[==REPORT.1==]", "R1 <#HRSEC>", "[==REPORT.2==]", "R2 <#IDEX>", "[==REPORT.3==]", "R3"}));
        MakeProject(rtNaru2);
    }
};

TEST_F(TDoe2BuildingTest, MoreThan1024ThermalSpacesStopBeforeTheLoadsRun)
{
    // 1024 thermal spaces still run. At 1025 nothing runs, the run fails and the single finding
    // names the limit.
    for (int count : {1024, 1025}) {
        // A fresh project each round, so spaces from the first round do not add to the second.
        MakeProject(rtNaru2);
        int runs = 0;
        // The hook stands in for the engine run and only counts calls.
        BuildingLinks().CalculationRun = [&runs](TXJCustomCalculation*, int) { ++runs; };
        for (int i = 0; i < count; ++i) Proposed->ThermalSpaces().Add(XJCreate<TXJDoe2ThermalSpace>());
        Findings.clear();
        Proposed->ExecuteRun();
        if (count == 1024) {
            EXPECT_EQ(runs, 1);
            continue;
        }
        EXPECT_EQ(runs, 0);
        EXPECT_FALSE(Calc->RunOK());
        ASSERT_EQ(Findings.size(), 1u);
        EXPECT_EQ(Findings[0], "100045 MaxThermalSpace=1024");
    }
}

TEST_F(TDoe2BuildingTest, HourlyReportBlocksAreThirtyAtMostFiveToALine)
{
    TXJHourlyReports& hr = Proposed->HourlyReports();
    // Definitions read "section letter, object, variable", separated by tabs: 31 for SYSTEMS ("S")
    // and one for LOADS ("L"), which is not written for SYSTEMS.
    for (int i = 0; i < 31; ++i) hr.Add("S\tZONE\t" + std::to_string(i + 1));
    hr.Add("L\tBUILDING\t7");
    Input().clear();
    Input().ListInput.Clear();
    Proposed->ExecuteHourlyReports(dstSYSTEMS);
    // HRSEC is "HR" plus the section number, 1 for SYSTEMS.
    EXPECT_EQ(Input().ListVal.Values("HRSEC"), "HR1");
    const std::string blocks = Input().ListVal.Values("BLOCKS");
    plat::TStringList lines;
    lines.SetText(blocks);
    ASSERT_EQ(lines.Count(), 6) << blocks;
    for (int l = 0; l < 6; ++l) {
        std::string expected = l == 0 ? " " : std::string(20, ' ');
        for (int k = 0; k < 5; ++k) expected += (k ? " RB1" : "RB1") + std::to_string(5 * l + k);
        if (l == 5) expected += " ";
        EXPECT_EQ(lines.Get(l), expected);
    }
    // One request per block written, the 31st left out.
    int requests = 0;
    // Each block writes one "R2 <#IDEX>" line, so the R2 lines count the blocks written.
    for (int i = 0; i < Input().ListInput.Count(); ++i) requests += Input().ListInput.Get(i).starts_with("R2 ");
    EXPECT_EQ(requests, 30);
}

TEST_F(TDoe2BuildingTest, ReportObjectNamesCannotBreakTheInputBlocks)
{
    // The object name holds a quote, ".." and "$", which would end or comment out a BDL block. The
    // variable list is "3, 4".
    Proposed->HourlyReports().Add("S\tZ\"ONE..$A\t3, 4");
    Input().clear();
    Proposed->ExecuteHourlyReports(dstSYSTEMS);
    const std::string type = Input().ListVal.Values("TYPE");
    EXPECT_FALSE(type.empty());
    for (const char* bad : {"\"", "..", "$"}) EXPECT_EQ(type.find(bad), std::string::npos) << type;
    // The blanks inside the variable list are dropped.
    EXPECT_EQ(Input().ListVal.Values("VAR"), "3,4");
    // A section without definitions writes nothing.
    Input().clear();
    Proposed->ExecuteHourlyReports(dstPLANT);
    // With no PLANT definition, BLOCKS is never set.
    EXPECT_EQ(Input().ListVal.IndexOfName("BLOCKS"), -1);
}

TEST_F(TDoe2BuildingTest, EngineErrorsDecideTheRun)
{
    struct TCase {
        const char* Message;
        bool Reference;
        bool Erase;
        bool Valid;
        const char* Finding;
    };
    // The refrigeration discharge message is accepted on the reference building and refused on the
    // proposed one, with the same finding both times. A "CURINV:" curve message is accepted
    // silently. Any other error is refused with the message in the finding, and the text is left
    // out when files are erased.
    const TCase cases[] = {
        {"ZONE T1 is less than refrig case discharge temp of 40", true, false, true, "300003"},
        {"ZONE T1 is less than refrig case discharge temp of 40", false, false, false, "300003"},
        {"CURINV: COURBE C1 HORS LIMITES", false, false, true, nullptr},
        {"E1 manque", false, false, false, "300000 ErrorCode=E1 manque"},
        {"E1 manque", false, true, false, "300000 ErrorCode="},
    };
    for (const TCase& c : cases) {
        Findings.clear();
        Project->SetEraseFiles(c.Erase);
        // The same message is checked against the reference or the proposed building, as the case
        // says.
        TXJDoe2Building* b = c.Reference ? Reference : Proposed;
        EXPECT_EQ(b->CheckRunMessage(c.Message), c.Valid) << c.Message;
        if (c.Finding) {
            ASSERT_EQ(Findings.size(), 1u) << c.Message;
            EXPECT_EQ(Findings[0], c.Finding);
        } else {
            EXPECT_TRUE(Findings.empty());
        }
    }
}

TEST_F(TDoe2BuildingTest, EngineWarningsNameTheSystemAndDependOnTheRule)
{
    // Under rtDov the known warnings are accepted with 2003xx findings. Under rtNaru2 they are
    // refused with 3000xx findings. An unknown warning is accepted with no finding under both
    // rules.
    for (TXJRuleType rule : {rtNaru2, rtDov}) {
        MakeProject(rule);
        const bool dov = rule == rtDov;
        TXJHvacCustomSystem* first = Proposed->NewHvac(sys4, sysNil, false);
        TXJHvacCustomSystem* second = Proposed->NewHvac(sys4, sysNil, false);
        ASSERT_TRUE(first && second);
        second->SetName("Toiture");
        const std::string supply = "SUPPLY-CFM smaller than the total specified outside air for SYSTEM ";
        struct TCase {
            std::string Message;
            std::string Finding;
        };
        const std::vector<TCase> cases = {
            {supply + "S-" + std::to_string(second->RefNo()) + " now",
             dov ? "200308 HvacSystemName=Toiture" : "300002 HvacSystemName=Toiture"},
            {supply + "S-99 now", dov ? "200308 HvacSystemName=" : "300002 HvacSystemName="},
            {"LOOP is smaller than peak loop load of 12", dov ? "200304" : "300004"},
            {"another warning", ""},
        };
        for (const TCase& c : cases) {
            Findings.clear();
            EXPECT_EQ(Proposed->CheckRunWarning(c.Message), dov || c.Finding.empty()) << c.Message;
            if (c.Finding.empty())
                EXPECT_TRUE(Findings.empty());
            else
                EXPECT_EQ(Findings, std::vector<std::string>{c.Finding}) << c.Message;
        }
        // Text after "S-" that is not a number throws the conversion error.
        EXPECT_THROW(Proposed->CheckRunWarning(supply + "S-Q1 now"), plat::EConvertError);
    }
}

TEST_F(TDoe2BuildingTest, EveryMessageOfTheRunIsChecked)
{
    // The listing holds 25 warnings (20 shown), one error and one curve message: the error fails the run.
    Proposed->Ex2()->Extract(Lines("systems-messages21.txt"), 5, "", true);
    // The listing's messages are read before the check, or there would be nothing to check.
    ASSERT_TRUE(Proposed->Ex2()->MessOK());
    Findings.clear();
    EXPECT_FALSE(Proposed->CheckRunMessages());
    // Only the error adds a finding, so the run fails on it alone.
    EXPECT_EQ(Findings, std::vector<std::string>{"300000 ErrorCode=E1 manque"});
}

// ---- Hourly result files

class TDoe2HourlyFileTest : public TDoe2BuildingTest {
protected:
    // Result rows with unit titles, as the hourly report titles give them.
    void Rows(int Count, const std::string& Unit = "[KW]")
    {
        // One row per count, each with the unit in the last title slot, where the unit conversion
        // reads it.
        std::vector<rHourlyReportResults> rows(static_cast<std::size_t>(Count));
        const int titles = Proposed->HourlyReports().NbTitles();
        for (auto& r : rows) r.title[static_cast<std::size_t>(titles - 1)] = Unit;
        Proposed->HourlyReports().SetResults(std::move(rows), {});
    }
    // A block: design days (heating then cooling), then the hours of the run; the value of column c is
    // c + 1 + hour / 1000 (design days: 100 + day).
    static void WriteBlock(std::ofstream& f, int Columns, int DesignDays, int Hours)
    {
        for (int d = 0; d < DesignDays; ++d)
            for (int h = 0; h < 24; ++h) {
                // The first half of the design days are February heating days and the rest August
                // cooling days, all on day 12. Their lines end in CRLF, while the hour lines end
                // in LF.
                f << (d < DesignDays / 2 ? 2 : 8) << " 12 " << h + 1;
                for (int c = 0; c < Columns; ++c) f << " " << 100 + d;
                f << "\r\n";
            }
        for (int h = 0; h < Hours; ++h) {
            // The month steps every 744 hours, 31 days of 24. The value holds the hour, so the
            // first and last hours differ: column 0 at hour 8759 is 1 + 8.759.
            f << 1 + h / 744 << " 1 " << h % 24 + 1;
            for (int c = 0; c < Columns; ++c) f << " " << c + 1 + h / 1000.0;
            f << "\n";
        }
    }
    // The name follows the "CEC<n>_<nn>.dat" pattern that ReadHourlyFiles reads below.
    std::string File() const { return Dir.Path() + "/CEC1_01.dat"; }
};

TEST_F(TDoe2HourlyFileTest, DesignDaysPrecedeTheHoursOfEachBlock)
{
    // The block sizes below assume a run of 8760 hours.
    ASSERT_EQ(Calc->GetNbOfHours(), 8760);
    Rows(3);
    {
        std::ofstream f(File(), std::ios::binary);
        WriteBlock(f, 2, 6, 8760);
        WriteBlock(f, 1, 6, 8760);
    }
    plat::TStringList check;
    check.LoadFromFile(File());
    // Each block is 6 × 24 + 8760 = 8904 lines.
    ASSERT_EQ(check.Count(), 2 * 8904);
    Proposed->ReadHourlyFile(File(), 0, 999);
    const TXJHourlyReports& hr = Proposed->HourlyReports();
    EXPECT_TRUE(hr.HaveDesignDays());
    EXPECT_EQ(hr.NbValues(), 8760);
    // The design days are dated in 2007: February 12 for the first heating day and August 12 for
    // the first cooling day.
    EXPECT_EQ(hr.DDdate(0), plat::EncodeDate(2007, 2, 12));
    EXPECT_EQ(hr.DDdate(1), plat::EncodeDate(2007, 8, 12));
    ASSERT_EQ(hr.Results.size(), 3u);
    // Columns fill the rows in turn across blocks. Block 1's two columns go to rows 0 and 1, and
    // block 2's one column to row 2. Each row's last value is column + 1 + 8.759.
    const double expected[3][2] = {{1, 1 + 8.759}, {2, 2 + 8.759}, {1, 1 + 8.759}};
    for (int r = 0; r < 3; ++r) {
        const rHourlyReportResults& row = hr.Results[static_cast<std::size_t>(r)];
        ASSERT_EQ(row.values.size(), 8760u) << r;
        EXPECT_DOUBLE_EQ(row.values.front(), expected[r][0]) << r;
        EXPECT_DOUBLE_EQ(row.values.back(), expected[r][1]) << r;
        ASSERT_EQ(row.DDvalues.size(), 6u);
        EXPECT_DOUBLE_EQ(row.DDvalues[0][0], 100);
        // Row 5 is the sixth design day, 100 + 5, at its 24th hour.
        EXPECT_DOUBLE_EQ(row.DDvalues[5][23], 105);
    }
    EXPECT_EQ(hr.GetMonth(0), 0);
    // Months are zero-based: hour 8759 is in month 11.
    EXPECT_EQ(hr.GetMonth(8759), 11);
}

TEST_F(TDoe2HourlyFileTest, ShortFilesAndExtraColumnsAreHarmless)
{
    struct TCase {
        int Rows;
        int Columns;
        int Hours;
        int Limit;
        int Filled;
    };
    const TCase cases[] = {
        {2, 4, 8760, 999, 2},   // more columns than rows: only the rows that exist
        {3, 3, 8760, 1, 1},   // the limit
        {2, 2, 100, 999, 0},   // fewer lines than hours: no block
    };
    for (const TCase& c : cases) {
        Rows(c.Rows);
        {
            std::ofstream f(File(), std::ios::binary);
            WriteBlock(f, c.Columns, 0, c.Hours);
        }
        Proposed->ReadHourlyFile(File(), 0, c.Limit);
        const TXJHourlyReports& hr = Proposed->HourlyReports();
        int filled = 0;
        // A row counts as filled only with all 8760 values.
        for (const auto& r : hr.Results) filled += r.values.size() == 8760u;
        EXPECT_EQ(filled, c.Filled) << c.Rows << " " << c.Columns;
        EXPECT_EQ(static_cast<int>(hr.Results.size()), c.Rows);
    }
    // A building without calculation has no hour to read, and divides by none.
    TXJDoe2Building lone(nullptr, nullptr, nullptr);
    // Without a calculation there are 0 hours: the read ends without dividing by zero and stores
    // nothing.
    EXPECT_NO_THROW(lone.ReadHourlyFile(File(), 0, 999));
    EXPECT_EQ(lone.HourlyReports().NbValues(), 0);
}

TEST_F(TDoe2HourlyFileTest, UnitsAreConvertedOnceAndOnlyTitledOnTheStoredPath)
{
    for (bool stored : {false, true}) {
        Rows(2, "[BTU/HR]");
        // The file is emptied first, then the block is written.
        std::ofstream(File(), std::ios::binary).close();
        {
            std::ofstream f(File(), std::ios::binary);
            WriteBlock(f, 2, 0, 8760);
        }
        Proposed->ReadHourlyFile(File(), 0, 999);
        // Both paths retitle the BTU/HR rows as [kW]. The stored path leaves the value at 1.0,
        // while the other converts it with ConvertReportValue.
        Proposed->ConvertHourlyReports(stored);
        const TXJHourlyReports& hr = Proposed->HourlyReports();
        const int titles = hr.NbTitles();
        for (const auto& r : hr.Results) EXPECT_EQ(r.title[static_cast<std::size_t>(titles - 1)], "[kW]");
        const double first = hr.Results[0].values[0];
        EXPECT_DOUBLE_EQ(first, stored ? 1.0 : TXJHourlyReports::ConvertReportValue(6, 0, 1)) << stored;
    }
}

// ---- Result queries over listings

TEST_F(TDoe2BuildingTest, TheSystemsSectionEndsWithTheSystemsFunctions)
{
    // The SYSTEMS end writes FIN1, then one POOL line per system whose outside air serves a pool,
    // then FIN2. <#IDX_DSYS> is the system's RefNo.
    Input().loadLib(List({"[==FIN.1==]", "FIN1", "[==POOL.2==]", "POOL <#IDX_DSYS>", "[==FIN.2==]", "FIN2"}));
    // A pool dehumidified by the outside air of the system that serves its space asks for its function.
    TXJHvacCustomSystem* sys = Proposed->NewHvac(sys4, sysNil, false);
    TXJCustomBuildingSpace* space = Proposed->NewSpace(false);
    space->SetHvacSystem(sys);
    sys->CoolingSystem()->DehumidificationSystem().SetTypeOf(dhtOutsideAir);
    TXJPool* pool = Proposed->NewPool(space);
    pool->SetArea(100);
    pool->SetTypeOfDehum(dhtOutsideAir);
    ASSERT_TRUE(sys->HasPoolOA());
    // Joining the lines with '|' lets one find check their order.
    const auto written = [&](TXJDoe2SectionType Section) {
        Input().clear();
        Input().ListInput.Clear();
        Proposed->ExecuteSectionEnd(Section);
        std::string text;
        for (int i = 0; i < Input().ListInput.Count(); ++i) text += Input().ListInput.Get(i) + "|";
        return text;
    };
    const std::string systems = written(dstSYSTEMS);
    EXPECT_NE(systems.find("FIN1|POOL " + std::to_string(sys->RefNo()) + "|FIN2|"), std::string::npos) << systems;
    // The LOADS end writes no pool line.
    EXPECT_EQ(written(dstLOADS).find("POOL"), std::string::npos);
}

TEST_F(TDoe2BuildingTest, QueriesWithoutReportsGiveTheirNeutralValue)
{
    // Peak, envelope and component queries give -1 with no report; areas, consumptions, ratios and
    // charges give 0.
    EXPECT_EQ(Proposed->GetSimulatedPeakLoad(etmCooling), -1);
    EXPECT_EQ(Proposed->GetSimulatedEnvelopeValue(estRoof), -1);
    EXPECT_EQ(Proposed->GetSimulatedPeakComponent(2, 0, 0), -1);
    EXPECT_EQ(Proposed->GetComputedArea(), 0);
    EXPECT_EQ(Proposed->GetMonthlyConsumption(etElectricity, 0), 0);
    EXPECT_EQ(Proposed->GetTotalOutsideAirRatio(), 0);
    EXPECT_EQ(Proposed->GetMonthlyCharge(etElectricity, 0), 0);
    // There are 5 hourly report titles even with no results.
    EXPECT_EQ(Proposed->GetNbOfTitlesHourlyReports(), 5);
    EXPECT_EQ(Proposed->GetEnergyYearUsage(etNaturalGas, ueSpaceHeat), 0);
    for (TXJCustomBuildingSpace* s : {Proposed->NewSpace(true)}) EXPECT_EQ(s->GetUnderSizingHours(etmHeating), 0);
}

// A thermal space under the engine name of a zone of the systems listing.
class TNamedThermalSpace : public TXJDoe2ThermalSpace {
public:
    explicit TNamedThermalSpace(std::string Tag) : FTag(std::move(Tag)) {}
    std::string GetTagSystems() const override { return FTag; }

private:
    std::string FTag;
};

TEST_F(TDoe2BuildingTest, UnmetHoursAreTheLargestOfTheSpaceZones)
{
    TXJCustomBuildingSpace* space = Proposed->NewSpace(true);
    TXJHvacCustomSystem* sys = Proposed->NewHvac(sys4, sysNil, false);
    ASSERT_TRUE(space && sys);
    space->SetHVAC(sys);
    // A central system, so the space's under-sizing is taken over its thermal zones.
    sys->SetsysZonal(false);   // a central system
    ASSERT_TRUE(sys->IsTrueHVAC());
    std::vector<std::unique_ptr<TNamedThermalSpace>> zones;
    for (const char* tag : {"ZC-1", "ZC-2"}) {
        zones.push_back(std::make_unique<TNamedThermalSpace>(tag));
        zones.back()->SetBuildingSpace(space);
        space->ThermalSpaces().AddRef(zones.back().get());
    }
    // The result is 0 until the SS-F report has been read.
    EXPECT_EQ(space->GetUnderSizingHours(etmHeating), 0);   // no SS-F report yet
    Proposed->Ex2()->Extract(Lines("systems-systems21.txt"), 2, "", true);
    ASSERT_NE(Proposed->Ex2()->SSF(), nullptr);
    // 8 heating hours, the larger of the two zones' values in the listing.
    EXPECT_DOUBLE_EQ(space->GetUnderSizingHours(etmHeating), 8);
    TXJHvacCustomCoolingSystem* coil = sys->CoolingSystem();
    ASSERT_NE(coil, nullptr);
    coil->SetEnabled(false);
    // With the cooling coil disabled, cooling under-sizing is 0.
    EXPECT_EQ(space->GetUnderSizingHours(etmCooling), 0);   // nothing to cool with
    coil->SetEnabled(true);
    EXPECT_DOUBLE_EQ(space->GetUnderSizingHours(etmCooling), 10);
    while (space->ThermalSpaces().Count() > 0) space->ThermalSpaces().Delete(0);
}

TEST_F(TDoe2BuildingTest, ConsumptionsAndDemandsComeFromTheUtilityReport)
{
    Proposed->Ex2()->Extract(Lines("energy-psb-21.txt"), 2, "", true);
    ASSERT_NE(Proposed->Ex2()->PSB(), nullptr);
    Calc->SetMinKwh(0.5);
    // January electricity is 1000 kWh, and February demand is 11.
    EXPECT_DOUBLE_EQ(Proposed->GetMonthlyConsumption(etElectricity, mJan), 1000);
    EXPECT_DOUBLE_EQ(Proposed->GetMonthlyDemand(etElectricity, mFeb), 11);
    const double gas = Proposed->Ex2()->PSB()->GetEnergyConsumption(etNaturalGas, mJan);
    ASSERT_GT(gas, 0);
    // Gas is the report's own January figure times 35290, divided by 3412.969.
    EXPECT_NEAR(Proposed->GetMonthlyConsumption(etNaturalGas, mJan), gas * 35290 / 3412.969, 1e-9);
    // An energy the report does not list.
    EXPECT_EQ(Proposed->GetMonthlyConsumption(etPropane, mJan), 0);
    EXPECT_EQ(Proposed->GetMonthlyDemand(etPropane, mJan), 0);
}

TEST_F(TDoe2BuildingTest, LoadsPeaksAndSystemFlowsComeFromTheirReports)
{
    Proposed->Ex1()->Extract(Lines("loads-lsa.txt"), 1, "", true);
    ASSERT_NE(Proposed->Ex1()->LSA(), nullptr);
    // The building peak is the LS-A peak's absolute value divided by 1000.
    EXPECT_NEAR(Proposed->GetSimulatedPeakLoad(etmCooling),
                std::fabs(Proposed->Ex1()->LSA()->GetPeakLoad(etmCooling)) / 1000, 1e-12);
    EXPECT_GT(Proposed->GetSimulatedPeakLoad(etmHeating), 0);

    Proposed->Ex2()->Extract(Lines("systems-systems21.txt"), 2, "", true);
    const TXJDOE2rapportSVA* sva = Proposed->Ex2()->SVA();
    ASSERT_NE(sva, nullptr);
    ASSERT_GT(sva->NbOfSystems(), 0);
    // Exhaust air and the outside-air ratio are passed through from SV-A unchanged.
    EXPECT_DOUBLE_EQ(Proposed->GetTotalExhaustAir(), sva->TotalExhaustAir());
    EXPECT_DOUBLE_EQ(Proposed->GetTotalOutsideAirRatio(), sva->TotalOutsideAirRatio());
    Proposed->ExecuteSimulatedSystems();
    // One simulated system is made for each system that SV-A lists.
    EXPECT_EQ(Proposed->SimulatedHvacSystems().NumberOf(), sva->NbOfSystems());
}

TEST_F(TDoe2BuildingTest, EndUsesComeFromTheEndUseAndPerformanceReports)
{
    plat::TStringList listing = Lines("energy-bep-21.txt");
    listing.AddStrings(Lines("energy-pse-21.txt"));
    Proposed->Ex2()->Extract(listing, 2, "", true);
    ASSERT_TRUE(Proposed->Ex2()->PSE() && Proposed->Ex2()->BEPS() && Proposed->Ex2()->BEPU());
    // 10^6 / 3412.969, about 293 kWh for each MBtu of fuel.
    const double kwhPerMBtu = 1000000 / 3412.969;
    struct TCase {
        TXJElectricalOrFuel Group;
        TXJUsageID EndUse;
        double Expected;
    };
    const TCase monthly[] = {
        {uElectrical, ueAreaLights, 10},         {uElectrical, ueSpaceHeat, 5}, {uFuel, ueSpaceHeat, 100 * kwhPerMBtu},
        {uFuel, ueDomHotWater, 10 * kwhPerMBtu}, {uFuel, ueAreaLights, 0},      {uElectrical, ueCooking, 0},
    };
    for (const TCase& c : monthly)
        EXPECT_NEAR(Proposed->GetUsageConsumption(c.Group, c.EndUse, mJan), c.Expected, 1e-6)
            << c.Group << " " << c.EndUse;
    // The year's area lighting electricity is 29300.
    EXPECT_DOUBLE_EQ(Proposed->GetEnergyYearUsage(etElectricity, ueAreaLights), 29300);
    // Electricity comes from the utility report only, which lists no space heat.
    EXPECT_EQ(Proposed->GetEnergyYearUsage(etElectricity, ueSpaceHeat), 0);
    EXPECT_NEAR(Proposed->GetEnergyYearUsage(etNaturalGas, ueSpaceHeat), 80 * kwhPerMBtu, 1e-6);
    EXPECT_EQ(Proposed->GetEnergyYearUsage(etPropane, ueSpaceHeat), 0);
    // No cooking and no process: no cooking use and nothing moved between energies.
    EXPECT_EQ(Proposed->GetEnergyYearUsage(etNaturalGas, ueCooking), 0);
    EXPECT_EQ(Proposed->GetCookingCorrection(etPropane), 0);
    EXPECT_EQ(Proposed->GetProcessCorrection(etPropane), 0);
    EXPECT_EQ(Proposed->GetCookingTransfertConsumption(etElectricity, 12), 0);
}

// ---- Results of an earlier run

TEST_F(TDoe2BuildingTest, LoadReportsBrokenListings)
{
    std::string name, message;
    const std::string base = Dir.Path() + "/Ancien";
    // With no .sim file, Load returns -5, names the missing listing followed by '?', and disables
    // the building.
    EXPECT_EQ(Proposed->Load("", base + ".inp", false, name, message), -5);
    EXPECT_EQ(message, base + ".sim?");
    EXPECT_FALSE(Proposed->Enabled());

    WriteFile(base + ".sim", {"test data, hand-written for this project", "no report here"});
    // A listing without reports returns -2 with a message, and the building stays disabled.
    EXPECT_EQ(Proposed->Load("", base + ".inp", false, name, message), -2);
    EXPECT_FALSE(message.empty());
    EXPECT_FALSE(Proposed->Enabled());

    // No run information beside the listing.
    EXPECT_EQ(Proposed->Load("", base + ".inp", true, name, message), -1);

    // A building whose extractors are not those of the engine reads no header.
    ModelFactories().SetExtractor(ctDOE2, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomExtractor>(b); });
    // The project is made again so the new extractor factory is used; the building then lacks the
    // engine's Ex1 header and returns -4.
    MakeProject(rtNaru2);
    EXPECT_EQ(Proposed->Load("", base + ".inp", false, name, message), -4);
    EXPECT_EQ(message, "Ex1.info?");
}

TEST_F(TDoe2BuildingTest, AnEarlierRunReadsBackWithTheSameAnswers)
{
    // The first project: its run-information file, its listing and its hourly files.
    TXJDoe2Building* first = Proposed;
    first->NewSpace(true)->SetName("Salle 1");
    const std::string base = first->FileName();
    ASSERT_EQ(base.rfind(Dir.Path(), 0), 0u) << base;
    plat::TStringList listing = Lines("run-loads21.txt");
    // The listing is saved as <base>.sim, where ExecuteInfo's run information and the later Load
    // expect it.
    listing.SaveToFile(base + ".sim");
    first->ExecuteInfo();
    first->Ex1()->Extract(base + ".sim", 7, true);
    ASSERT_TRUE(first->Ex1()->RunOK()) << first->Ex1()->ErrMsg();
    TXJHourlyReports& hr = first->HourlyReports();
    std::vector<rHourlyReportResults> rows(2);
    for (int k = 0; k < 2; ++k) {
        rows[k].title[0] = k ? "GAS" : "ELEC";
        rows[k].title[static_cast<std::size_t>(hr.NbTitles() - 1)] = "[kW]";
        // 48 values per row: k × 100 + h / 4.
        for (int h = 0; h < 48; ++h) rows[k].values.push_back(k * 100 + h / 4.0);
        rows[k].nbValues = 48;
    }
    hr.SetResults(std::move(rows), std::vector<std::int32_t>(48, 0));
    hr.Execute();
    const double area = first->GetComputedArea();
    const double cooling = first->GetSimulatedPeakLoad(etmCooling);
    const double roof = first->GetSimulatedEnvelopeValue(estRoof);
    ASSERT_GT(area, 0);
    ASSERT_GT(cooling, 0);

    // A second project reads them.
    std::unique_ptr<TXJProject> keep = std::move(Project);
    MakeProject(rtNaru2);
    TXJDoe2Building* second = Proposed;
    // The same file name, so the second building reads the first one's files.
    ASSERT_EQ(second->FileName(), base);
    std::string name, message;
    // Empty names make Load use the building's own file name; 0 means success.
    EXPECT_EQ(second->Load("", "", true, name, message), 0) << message;
    EXPECT_EQ(name, base);
    EXPECT_TRUE(second->Enabled());
    EXPECT_EQ(Project->VersionString(), first->Ex1()->Info()->Version());
    EXPECT_EQ(second->NbOfThermalSpaces(), first->Ex1()->LSB()->NbOfSpaces());
    EXPECT_DOUBLE_EQ(second->GetComputedArea(), area);
    EXPECT_DOUBLE_EQ(second->GetSimulatedPeakLoad(etmCooling), cooling);
    EXPECT_DOUBLE_EQ(second->GetSimulatedEnvelopeValue(estRoof), roof);
    ASSERT_EQ(second->NbOfBuildingSpaces(), 1);
    EXPECT_EQ(second->BuildingSpaces().Items(0)->Name(), "Salle 1");
    const TXJHourlyReports& read = second->HourlyReports();
    ASSERT_EQ(read.Results.size(), 2u);
    EXPECT_EQ(read.Results[1].values, hr.Results[1].values);
    EXPECT_EQ(read.Results[1].title[0], "GAS");
}

// ---- Runs, with an engine that leaves a listing

class TDoe2BuildingRunTest : public TDoe2BuildingTest {
protected:
    // The engine's run: the listing of a file becomes the calculation's output.
    void Engine(const std::string& Listing)
    {
        // The hook stands in for the engine: it records each mode and puts the fixture into the
        // calculation's output.
        BuildingLinks().CalculationRun = [this, Listing](TXJCustomCalculation* c, int Mode) {
            Modes.push_back(Mode);
            c->slOutput().Assign(Lines(Listing));
        };
    }
    std::vector<int> Modes;
};

TEST_F(TDoe2BuildingRunTest, LoadsRunReadsItsListing)
{
    Engine("run-loads21.txt");
    Proposed->ExecuteRun();
    // The loads run calls the engine once, in mode 0.
    EXPECT_EQ(Modes, std::vector<int>{0});
    EXPECT_TRUE(Calc->RunOK());
    EXPECT_TRUE(Proposed->Ex1()->RunOK()) << Proposed->Ex1()->ErrMsg();
    EXPECT_GT(Proposed->GetComputedArea(), 0);
    EXPECT_GT(Proposed->GetSimulatedPeakLoad(etmHeating), 0);

    // A listing without its reports stops the calculation with the extractor's error.
    MakeProject(rtNaru2);
    Engine("energy-psb-21.txt");
    Findings.clear();
    Proposed->ExecuteRun();
    EXPECT_FALSE(Calc->RunOK());
    ASSERT_EQ(Findings.size(), 1u);
    // A listing without the loads reports fails with the extractor's 100060 run error.
    EXPECT_TRUE(Findings[0].starts_with("100060 ErrorCode=")) << Findings[0];
}

TEST_F(TDoe2BuildingRunTest, ResultsAreReadOnlyFromARunThatWent)
{
    Engine("energy-psb-21.txt");
    Project->SetNoSimulation(true);
    Proposed->ExecuteSimulation();
    // With no simulation asked, nothing is read and RunOK stays true.
    EXPECT_EQ(Proposed->Ex2()->SimReport()->slFile.Count(), 0);
    EXPECT_TRUE(Calc->RunOK());

    Project->SetNoSimulation(false);
    Calc->SetRunOK(false);
    Proposed->ExecuteSimulation();
    // A run already marked failed is not read either.
    EXPECT_EQ(Proposed->Ex2()->SimReport()->slFile.Count(), 0);

    // A listing without the plant reports fails the run: its consumptions would read as zeros.
    Calc->SetRunOK(true);
    Calc->slOutput().Assign(Lines("systems-systems21.txt"));
    Findings.clear();
    Proposed->ExecuteSimulation();
    EXPECT_GT(Proposed->Ex2()->SimReport()->slFile.Count(), 0);
    EXPECT_FALSE(Proposed->Ex2()->RunOK());
    EXPECT_FALSE(Calc->RunOK());
    ASSERT_EQ(Findings.size(), 1u);
    EXPECT_TRUE(Findings[0].starts_with("100060 ErrorCode=")) << Findings[0];
    // The missing reports are named in this order in the run error.
    EXPECT_TRUE(Findings[0].ends_with(" : Listage de simulation incomplet : rapports PS-B, PS-E, BEPS, BEPU, PS-D, "
                                      "PS-F absents"))
        << Findings[0];

    // An engine error fails the run: its message, then the extractor's run error.
    Calc->SetRunOK(true);
    Findings.clear();
    Calc->slOutput().Assign(Lines("systems-messages21.txt"));
    Proposed->ExecuteSimulation();
    EXPECT_FALSE(Calc->RunOK());
    ASSERT_EQ(Findings.size(), 2u);
    EXPECT_EQ(Findings[0], "300000 ErrorCode=E1 manque");
    // An engine error gives two findings: the error itself, then the run error.
    EXPECT_TRUE(Findings[1].starts_with("100060 ErrorCode=")) << Findings[1];
}

// The listing of a final run: the systems reports, then the plant's, each followed by the blank lines the engine
// leaves; Cut gives it without the lines from the first one of report Code that starts with Text, Without
// without report Code.
plat::TStringList FinalListing()
{
    plat::TStringList sl;
    for (const char* part : {"systems-systems21.txt", "energy-bep-21.txt", "energy-psd-21.txt", "energy-pse-21.txt",
                             "energy-psf-21.txt", "energy-psb-21.txt"}) {
        const plat::TStringList lines = Lines(part);
        for (int i = 1; i < lines.Count(); ++i) sl.Add(lines.Get(i));   // without the test-data marker
        for (int i = 0; i < 3; ++i) sl.Add(std::string());   // the blank lines before the next report
    }
    return sl;
}

plat::TStringList Cut(const plat::TStringList& Listing, const std::string& Code, const std::string& Text)
{
    plat::TStringList sl;
    bool inside = false;
    for (int i = 0; i < Listing.Count(); ++i) {
        const std::string& l = Listing.Get(i);
        // A "REPORT- " header starts a new report, and inside is set only for report Code. The cut
        // drops the matching line and everything after it.
        if (l.starts_with("REPORT- ")) inside = l.starts_with("REPORT- " + Code + " ");
        if (inside && plat::Trim(l).starts_with(Text)) break;
        sl.Add(l);
    }
    return sl;
}

plat::TStringList Without(const plat::TStringList& Listing, const std::string& Code)
{
    plat::TStringList sl;
    bool skip = false;
    for (int i = 0; i < Listing.Count(); ++i) {
        const std::string& l = Listing.Get(i);
        // Lines are skipped from Code's header up to the next report header.
        if (l.starts_with("REPORT- ")) skip = l.starts_with("REPORT- " + Code + " ");
        if (!skip) sl.Add(l);
    }
    return sl;
}

// A final listing that lacks a report the reading needs, or ends inside one, is a failed run whose one run
// error names what is missing.
TEST_F(TDoe2BuildingRunTest, AFinalListingThatLacksAReportOrEndsInsideOneFailsTheRun)
{
    const plat::TStringList full = FinalListing();
    struct TCase {
        const char* What;
        plat::TStringList Listing;
        const char* Missing;   // the run error's text; none: the run holds
    };
    // The whole listing with an engine error among its messages.
    plat::TStringList withError = full;
    // An engine message block with one error is added after the full listing.
    for (const char* l : {"  MESSAGE LIST FROM PLANT", "  **ERROR** E1 manque", "", "", ""}) withError.Add(l);
    const TCase cases[] = {
        {"complete", full, nullptr},
        // The reading lacks nothing: the run error says the run was refused, never the extractor's bit set.
        {"an engine error", withError, "résultats écartés par les erreurs signalées"},
        {"cut inside the monthly utility report", Cut(full, "PS-B", "MAR"),
         "Listage de simulation incomplet : rapport PS-B interrompu"},
        {"without the utility performance summary", Without(full, "BEPU"),
         "Listage de simulation incomplet : rapport BEPU absent"},
        {"cut inside the end uses, the utility report lost", Cut(full, "PS-E", "DOMHOT"),
         "Listage de simulation incomplet : rapport PS-E interrompu ; rapports PS-B, PS-F absents"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        MakeProject(rtNaru2);
        Calc->slOutput().Assign(c.Listing);
        Findings.clear();
        Proposed->ExecuteSimulation();
        std::vector<std::string> runErrors;
        for (const std::string& f : Findings)
            if (f.starts_with("100060 ")) runErrors.push_back(f);
        if (!c.Missing) {
            EXPECT_TRUE(Calc->RunOK()) << ::testing::PrintToString(Findings);
            // The listing asks nothing of PS-H, whose DOE-2.1E layout gives nothing to read: the reading holds
            // and the building's consumption is stored.
            EXPECT_TRUE(Proposed->Ex2()->RunOK()) << Proposed->Ex2()->ErrMsg();
            EXPECT_GT(Proposed->TotalKwhConsumption(), 0);
            EXPECT_TRUE(runErrors.empty()) << ::testing::PrintToString(runErrors);
            continue;
        }
        EXPECT_FALSE(Calc->RunOK());
        ASSERT_EQ(runErrors.size(), 1u) << ::testing::PrintToString(Findings);
        EXPECT_TRUE(runErrors[0].ends_with(std::string(" : ") + c.Missing)) << runErrors[0];
    }
}

TEST_F(TDoe2HourlyFileTest, TheDataFilesFillTheRowsInTurn)
{
    Rows(3, "[BTU/HR]");
    for (const char* name : {"/CEC1_01.dat", "/CEC2_02.dat"}) {
        std::ofstream f(Dir.Path() + name, std::ios::binary);
        // name[4] is the digit after "/CEC": file 1 gets 2 columns and file 2 gets 1.
        WriteBlock(f, name[4] == '1' ? 2 : 1, 0, 8760);
    }
    // With data files erased, both files must be gone after reading.
    Project->SetEraseDataFiles(true);
    Proposed->ReadHourlyFiles();
    const TXJHourlyReports& hr = Proposed->HourlyReports();
    ASSERT_EQ(hr.Results.size(), 3u);
    // The BTU/HR rows are converted, so each expected value is scaled the same way.
    const double kw = TXJHourlyReports::ConvertReportValue(6, 0, 1);
    EXPECT_NEAR(hr.Results[0].values[0], 1 * kw, 1e-12);
    EXPECT_NEAR(hr.Results[1].values[0], 2 * kw, 1e-12);
    // The second file continues at the third row.
    EXPECT_NEAR(hr.Results[2].values[0], 1 * kw, 1e-12);
    EXPECT_FALSE(plat::FileExists(Dir.Path() + "/CEC1_01.dat"));
    EXPECT_FALSE(plat::FileExists(Dir.Path() + "/CEC2_02.dat"));
}

// ---- The loads run through the fake engine

class TDoe2BuildingEngineTest : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        RegisterEngineFactories();
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
        Project->SetPathDATA(Dir / "donnees/");
        Project->SetPathEXE(Dir / "prog/");
        Project->SetEraseFiles(false);
        Calc = dynamic_cast<TXJDOE2Calculation*>(Project->Calculations().GetCalculation(0));
        ASSERT_NE(Calc, nullptr);
        TXJCustomRule* rule = Calc->Rules().Items(0);
        rule->MakeCurrent();
        Building = dynamic_cast<TXJDoe2Building*>(rule->Bproposed());
        ASSERT_NE(Building, nullptr);
        Calc->SetBuilding(Building);
        rule->SetBuilding(Building);
        plat::ForceDirectories(Calc->GetPathExecute());
        plat::ForceDirectories(Calc->GetPathResults());
        const std::string weather = rule->WeatherFile();
        // The rule's weather file and its folder must exist before the run.
        plat::ForceDirectories(plat::ExtractFilePath(weather));
        WriteFile(weather, {"météo"});
        Engine = std::make_unique<fakedoe2::TFakeDoe2Engine>(Calc->GetPathExecute());
        // Both fake programs write the loads listing whatever output name they are given.
        for (auto* program : {&Engine->Options().Bdl, &Engine->Options().Sim})
            program->Outputs = {{"", Fixture("run-loads21.txt")}};
        Engine->Write();
        Calc->CopyFiles();
        // The building's input file, written where the run reads it.
        WriteFile(Building->FileName() + ".inp", {"INPUT LOADS ..", "END .."});
        Calc->SetRunOK(true);
    }

    std::unique_ptr<TXJProject> Project;
    TXJDOE2Calculation* Calc = nullptr;
    TXJDoe2Building* Building = nullptr;
    std::unique_ptr<fakedoe2::TFakeDoe2Engine> Engine;
};

TEST_F(TDoe2BuildingEngineTest, LoadsRunReadsTheEngineListing)
{
    Building->ExecuteRun();
    // The run starts doebdl, then doesim.
    EXPECT_EQ(Engine->Programs(), (std::vector<std::string>{"doebdl", "doesim"}));
    EXPECT_TRUE(Calc->RunOK());
    EXPECT_TRUE(Building->Ex1()->RunOK()) << Building->Ex1()->ErrMsg();
    EXPECT_GT(Building->GetComputedArea(), 0);
    EXPECT_GT(Building->GetSimulatedPeakLoad(etmCooling), 0);
    // The building keeps the listings of the run.
    EXPECT_EQ(Building->slOutput().ToVector(), Calc->slOutput().ToVector());
}

TEST_F(TDoe2BuildingEngineTest, TooManyThermalSpacesStartNoProgram)
{
    for (int i = 0; i < 1025; ++i) Building->ThermalSpaces().Add(XJCreate<TXJDoe2ThermalSpace>());
    Building->ExecuteRun();
    // With 1025 thermal spaces the run stops before starting any program.
    EXPECT_TRUE(Engine->Calls().empty());
    EXPECT_FALSE(Calc->RunOK());
}

}   // namespace
