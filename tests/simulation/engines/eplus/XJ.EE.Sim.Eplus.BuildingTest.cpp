// The EnergyPlus building on its own: results read back from hand-written output files, the hourly result
// columns and their units, the output switches of its input, loading a stored run, and the names of its
// layers and constructions.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EplusTestSupport.h"
#include "Plat.DateTime.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "TXJBillingDates.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExtractor.h"
#include "TXJHourlyReports.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.Results.h"
#include "XJ.typesunit.h"

namespace {

// First line of every fixture; Install checks it and strips it before the file is used.
const std::string Marker = "test data, hand-written for this project";

class TEplusBuildingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eplustest::RegisterEngineAndLinks();
        eplustest::UseFolder(Dir);
        BuildingLinks().CalculationModifiedFileName = [](const TXJCustomCalculation* c, int mode,
                                                         const std::string& tag) {
            return c->GetModifyFileName(mode, tag);
        };
        BuildingLinks().CalculationResultsFolder = [this](const TXJCustomCalculation*) { return Dir.Path(); };
        Calculation = XJCreate<TXJEplusCalculation>();
        Calculation->SetTypeOf(ctEPlus);
        Building = XJCreate<TXJEplusBuilding>(nullptr, Calculation.get(), nullptr);
        // Every test reads results through Ex1, so none can run without it.
        ASSERT_NE(Building->Ex1(), nullptr);
    }
    void TearDown() override
    {
        Building.reset();
        Calculation.reset();
        InitSimulationGlobals();
    }

    // Copies fixture "Moteur" + Suffix into Dir under the same name, minus the marker line; a
    // fixture without the marker stops the test.
    void Install(const std::string& Suffix)
    {
        plat::TStringList sl;
        sl.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/Moteur" + Suffix);
        ASSERT_EQ(sl.Get(0), Marker);
        sl.Delete(0);
        sl.SaveToFile(Dir / ("Moteur" + Suffix));
    }
    void InstallAll()
    {
        // The sizing file, the meter file, the hourly file and the table file, all that Extract
        // reads in the result tests.
        for (const char* s : {".eio", "Meter.csv", ".csv", "table.tab"}) Install(s);
    }
    // A library with the single section EP.OUTPUT.0; the "EP." prefix is set so the building can
    // address it without the prefix, and its text "Output:Table;" is what the switch test looks
    // for.
    TXJInputFile& Library()
    {
        std::ofstream(Dir / "lib.txt") << "[==EP.OUTPUT.0==]\nOutput:Table;\n";
        TXJInputFile& input = SimulationGlobals().LoadTemplateLibrary(Dir / "lib.txt");
        input.SetPrefixSection("EP.");
        return input;
    }

    TXJScopedFactory Factory;
    TXJScopedModelLinks ModelLinksScope;
    TXJScopedBuildingLinks BuildingLinksScope;
    TempDir Dir;
    std::unique_ptr<TXJEplusCalculation> Calculation;
    std::unique_ptr<TXJEplusBuilding> Building;
};

TEST_F(TEplusBuildingTest, ResultsComeFromTheReadersInTheUnitsOfTheModel)
{
    InstallAll();
    Building->Ex1()->Extract(1);
    // For example the 50000 W heating load reads as 50000 × 3.41214e-6 ≈ 0.170607 millions of BTU
    // per hour.
    const double btu = 3412.14163312794 / 1e9;   // W to millions of BTU per hour
    struct TCase {
        const char* What;
        double Got, Expected;
    };
    const TCase cases[] = {
        {"heating plant from the sizing file", Building->GetSimulatedPlantEquipmentsMaxLoad(etmHeating), 50000 * btu},
        {"cooling plant", Building->GetSimulatedPlantEquipmentsMaxLoad(etmCooling), 45000 * btu},
        {"boiler of the mixed loop", Building->GetSimulatedBoilerSize(), 12000 * btu},
        {"area in square feet", Building->GetComputedArea(), 1234.5 * 10.763910416708912862},
        {"all electricity of January", Building->GetMonthlyConsumption(etElectricity, 0), 1.5},
        {"all gas of January", Building->GetMonthlyConsumption(etNaturalGas, 0), 12},
        {"fuels of the space heating", Building->GetUsageConsumption(uFuel, ueSpaceHeat, 0), 10},
        {"lights of the year", Building->GetEnergyYearUsage(etElectricity, ueAreaLights), 1},
        {"hours not met", Building->GetUnderSizingHours(etmHeating), 11},
    };
    // One tolerance of 1e-9 holds for both the converted sizes and the plain consumptions.
    for (const TCase& c : cases) EXPECT_NEAR(c.Got, c.Expected, 1e-9) << c.What;
    EXPECT_EQ(Building->FlowToAreaRatio(), 0) << "no system";
}

// Extract(2) reads no sizing file, yet the heating plant and the boiler come out at the same 50000
// W and 12000 W, now taken from the equipment summary.
TEST_F(TEplusBuildingTest, SizingFileFirstThenTheEquipmentSummary)
{
    InstallAll();
    Building->Ex1()->Extract(2);   // no sizing file read
    const double btu = 3412.14163312794 / 1e9;
    EXPECT_NEAR(Building->GetSimulatedPlantEquipmentsMaxLoad(etmHeating), 50000 * btu, 1e-12);
    EXPECT_NEAR(Building->GetSimulatedBoilerSize(), 12000 * btu, 1e-12);
}

TEST_F(TEplusBuildingTest, WithoutReadersEveryResultIsZero)
{
    // With the readers freed each result below must read 0, even for month index 12 and for the
    // demand.
    Building->Ex1()->FreeReports();
    EXPECT_EQ(Building->GetSimulatedPlantEquipmentsMaxLoad(etmHeating), 0);
    EXPECT_EQ(Building->GetSimulatedBoilerSize(), 0);
    EXPECT_EQ(Building->GetComputedArea(), 0);
    EXPECT_EQ(Building->GetMonthlyConsumption(etElectricity, 12), 0);
    EXPECT_EQ(Building->GetMonthlyDemand(etElectricity, 0), 0);
    EXPECT_EQ(Building->GetUsageConsumption(uBoth, ueSpaceHeat, 12), 0);
    EXPECT_EQ(Building->GetEnergyYearUsage(etNaturalGas, ueSpaceHeat), 0);
    EXPECT_EQ(Building->GetUnderSizingHours(etmCooling), 0);
    EXPECT_EQ(Building->GetFlowToAreaRatio(), 0);
}

TEST_F(TEplusBuildingTest, SimulatedSystemsFollowTheSizingFile)
{
    Install(".eio");
    Building->Ex1()->Extract(0);
    Building->ExecuteSimulatedSystems();
    // The fixture's sizing file lists three systems; after FreeReports the same call leaves the
    // list empty.
    EXPECT_EQ(Building->SimulatedHvacSystems().NumberOf(), 3);
    EXPECT_EQ(Building->SimulatedHvacSystems().Names().ToVector(),
              (std::vector<std::string>{"SYST-1", "SYST-2", "SYST-3"}));
    Building->Ex1()->FreeReports();
    Building->ExecuteSimulatedSystems();
    EXPECT_EQ(Building->SimulatedHvacSystems().NumberOf(), 0);
}

TEST_F(TEplusBuildingTest, HourlyColumnsTakeTheirTitlesDatesAndUnits)
{
    plat::TStringList csv;
    csv.Add("Date/Time,Electricity:Facility [W](Hourly),EC-LOOP INLET NODE:System Node Temp [C](Hourly),"
            "EF PIPE INLET:Mass Flow Rate Of The Pipe [kg/s](Hourly),Gas:Facility [J](Hourly),"
            "Propane:Facility [J](Hourly),Chauffage:Zone [J](Hourly)");
    // 26 rows, so the last two fall in a second day: row 25 has hour 2 while row 0 has hour 1.
    for (int h = 1; h <= 26; ++h)
        csv.Add(" 01/01  " + std::to_string(h) + ":00:00," + std::to_string(1000 * h) +
                ",20.5,x,3600000,3600000,7200000");
    csv.SaveToFile(Dir / "Moteur.csv");
    Building->Ex1()->Extract(1);
    Building->ReadHourlyFiles();
    const TXJHourlyReports& hr = Building->HourlyReports();
    // 10 results: four date columns (year, month, day, hour, in Results 0 to 3) followed by the
    // six data columns of the header.
    ASSERT_EQ(hr.NbResults(), 10);
    EXPECT_EQ(hr.NbValues(), 26);
    const auto titles = [&](int r) {
        std::vector<std::string> t;
        for (int j = 0; j < hr.NbTitles(); ++j)
            t.push_back(hr.Results[static_cast<std::size_t>(r)].title[static_cast<std::size_t>(j)]);
        return t;
    };
    EXPECT_EQ(titles(1), (std::vector<std::string>{"GLOBAL", "MONTH OF", "YEAR", "", ""}));
    // Few words: one title each, the unit last and converted.
    EXPECT_EQ(titles(4), (std::vector<std::string>{"Electricity", "Facility", "", "", "[kW]"}));
    // Row 1 has h = 2, so 2000 W, read as 2 kW.
    EXPECT_DOUBLE_EQ(hr.Results[4].values[1], 2);
    // A node: the key, the node, then the name whole.
    EXPECT_EQ(titles(5), (std::vector<std::string>{"EC-LOOP", "INLET NODE", "System Node Temp", "", "[C]"}));
    // A pipe before the inlet: no node part; the words of the name by their own place, the rest on one title.
    EXPECT_EQ(titles(6), (std::vector<std::string>{"EF PIPE INLET", "Flow", "Rate", "Of The Pipe", "[kg/s]"}));
    // The pipe column holds "x" on every row, which reads as 0.
    EXPECT_EQ(hr.Results[6].values[0], 0) << "not a number";
    EXPECT_EQ(titles(7).back(), "[m³]");
    EXPECT_EQ(titles(8).back(), "[L]");
    EXPECT_EQ(titles(9).back(), "[kW]");
    // Each row one hour after the first billing date (none here: day 0 of the date numbers).
    int y = 0, m = 0, d = 0;
    // Row 25 is 25 hours after date number 0, so its year, month and day are those of 25 / 24
    // days.
    plat::DecodeDate(25.0 / 24, y, m, d);
    EXPECT_EQ(hr.Results[0].values[25], y);
    EXPECT_EQ(hr.Results[1].values[25], m);
    EXPECT_EQ(hr.Results[2].values[25], d);
    EXPECT_EQ(hr.Results[3].values[25], 2);
    EXPECT_EQ(hr.Results[3].values[0], 1);
    EXPECT_EQ(hr.Months[0], 0);

    // The stored-run path sets the unit titles again without converting a value.
    const double before = hr.Results[4].values[1];
    // The unit title is changed behind the reports' back; ConvertHourlyReports(true) must restore
    // "[kW]" and leave the value at 2, not divide it again.
    Building->HourlyReports().Results[4].title[4] = "[W]";
    Building->ConvertHourlyReports(true);
    EXPECT_EQ(titles(4).back(), "[kW]");
    EXPECT_DOUBLE_EQ(hr.Results[4].values[1], before);
}

// Each value of an hourly column as the file's number format reads it, blanks around it passed; anything else
// (a word, an empty field, a missing field, a number out of range) reads as 0. Bit for bit: the tables keep
// the file's values as they are.
TEST_F(TEplusBuildingTest, HourlyValuesReadAsTheFileNumberFormatReadsThem)
{
    struct TCase {
        const char* Text;
        double Expected;
    };
    const TCase cases[] = {
        {"12.5", 12.5},
        {"  7  ", 7},
        {"\t4\t", 4},
        {"-0", -0.0},
        {"+3.25", 3.25},
        {"-1234.5678", -1234.5678},
        {"0.1", 0.1},
        {"0.30000000000000004", 0.30000000000000004},
        {"1.0000000000000002", 1.0000000000000002},
        {"0.000001", 1e-6},
        {"007", 7},
        {"1000.277778", 1000.277778},
        {"2678400000", 2678400000.0},
        {"9007199254740993", 9007199254740992.0},
        {"4503599627370497.5", 4503599627370498.0},
        {"12345678901234567890", 12345678901234567890.0},
        {"123456789012345678901234", 1.2345678901234568e23},
        {"0.1234567890123456789012", 0.1234567890123456789012},
        {"1e3", 1000},
        {"1.5E-2", 0.015},
        {"3.6e6", 3600000},
        {"1e-400", 0},
        {"1e400", 0},
        {"", 0},
        {"x", 0},
        {"-", 0},
        {".", 0},
        {"1 2", 0},
        {"0x10", 0},
        {"1.2.3", 0},
        {"5.", 5},
        {".5", 0.5},
        {"1.5 x", 0},
    };
    plat::TStringList csv;
    csv.Add("Date/Time,Zone Temp [C](Hourly),Chauffage:Zone [J](Hourly),Gas:Facility [J](Monthly)");
    int hour = 0;
    for (const TCase& c : cases) {
        ++hour;
        // Day hour / 24 + 1 and hour hour % 24, both padded to two digits: hour 25 gives " 01/02
        // 01:00:00".
        const std::string stamp = " 01/" + std::string(hour / 24 < 9 ? "0" : "") + std::to_string(hour / 24 + 1) +
            "  " + (hour % 24 < 10 ? "0" : "") + std::to_string(hour % 24) + ":00:00";
        csv.Add(stamp + "," + c.Text + "," + c.Text + ",");
    }
    // A row of 33 cases plus these two gives n + 2 values; a missing field reads as 0 like any
    // other unreadable one.
    csv.Add(" 01/03  01:00:00,8");   // the second column missing
    csv.Add(" 01/03  02:00:00");   // both missing
    csv.SaveToFile(Dir / "Moteur.csv");
    Building->Ex1()->Extract(1);
    Building->ReadHourlyFiles();
    const TXJHourlyReports& hr = Building->HourlyReports();
    // 6 results: the four date columns and the two hourly ones; the monthly Gas column is not
    // taken.
    ASSERT_EQ(hr.NbResults(), 6);
    const std::size_t n = std::size(cases);
    ASSERT_EQ(hr.NbValues(), static_cast<int>(n + 2));
    // Compared by bits, so -0.0 is told from 0 and a value rounded one step off fails.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (std::size_t i = 0; i < n; ++i) {
        const TCase& c = cases[i];
        double v = 0;
        // Checks the table itself against TryStrToFloat with FileFormatSettings, so each expected
        // value is the file format's reading and not a guess.
        if (!plat::TryStrToFloat(c.Text, v, FileFormatSettings)) v = 0;
        EXPECT_EQ(bits(v), bits(c.Expected)) << "the file format's reading of \"" << c.Text << "\"";
        EXPECT_EQ(bits(hr.Results[4].values[i]), bits(c.Expected)) << "\"" << c.Text << "\"";
        // Joules are made kilowatt-hours after the reading.
        EXPECT_EQ(bits(hr.Results[5].values[i]), bits(c.Expected / 1000000 / 3.6)) << "\"" << c.Text << "\"";
    }
    EXPECT_EQ(hr.Results[4].values[n], 8);
    EXPECT_EQ(bits(hr.Results[5].values[n]), bits(0.0));
    EXPECT_EQ(bits(hr.Results[4].values[n + 1]), bits(0.0));
    EXPECT_EQ(bits(hr.Results[5].values[n + 1]), bits(0.0));
    // The hours of the first day, then of the second and third.
    EXPECT_EQ(hr.Months[0], 0);
    EXPECT_EQ(hr.Results[3].values[0], 1);
    EXPECT_EQ(hr.Results[3].values[25], 2);
}

// The year, month and day of each row: one hour after the project's first billing date per row, that date
// falling on an hour or not, across a month's end.
TEST_F(TEplusBuildingTest, HourlyRowsTakeTheirDatesFromTheFirstBillingDate)
{
    plat::TStringList csv;
    csv.Add("Date/Time,Zone Temp [C](Hourly)");
    const int rows = 80;
    // Every row carries the same stamp, so the dates checked below can only come from the billing
    // date and the row's place.
    for (int h = 0; h < rows; ++h) csv.Add(" 03/30  01:00:00," + std::to_string(h));
    csv.SaveToFile(Dir / "Moteur.csv");
    auto project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{}, TXJRuleTypes{});
    // A fresh building per offset, created after the link is pointed at this offset's dates; the
    // link captures dates by reference, so it is replaced before the loop body's dates go away.
    for (const double hours : {0.0, 12.0, 7.2, 23.9}) {
        TXJBillingDates dates;
        dates.DatesOfEnergy(etElectricity)->AddDate(plat::EncodeDate(2023, 3, 30) + hours / 24);
        dates.DatesOfEnergy(etElectricity)->AddDate(plat::EncodeDate(2023, 5, 1));
        dates.UpdatePeriod();
        const double first = dates.FirstDate();
        ASSERT_EQ(first, plat::EncodeDate(2023, 3, 30) + hours / 24);
        BuildingLinks().ProjectBillingDates = [&dates](TXJProject*) { return &dates; };
        auto building = XJCreate<TXJEplusBuilding>(project.get(), Calculation.get(), nullptr);
        building->Ex1()->Extract(1);
        building->ReadHourlyFiles();
        const TXJHourlyReports& hr = building->HourlyReports();
        ASSERT_EQ(hr.NbValues(), rows);
        for (int i = 0; i < rows; ++i) {
            int y = 0, m = 0, d = 0;
            plat::DecodeDate(first + i / 24.0, y, m, d);
            const auto row = static_cast<std::size_t>(i);
            EXPECT_EQ(hr.Results[0].values[row], y) << hours << " h, row " << i;
            EXPECT_EQ(hr.Results[1].values[row], m) << hours << " h, row " << i;
            EXPECT_EQ(hr.Results[2].values[row], d) << hours << " h, row " << i;
            // The hour column counts 1 to 24 by row place, whatever the offset of the first date.
            EXPECT_EQ(hr.Results[3].values[row], i % 24 + 1);
            EXPECT_EQ(hr.Results[4].values[row], i);
        }
        // Row 79 is 79 hours after the first date: from 0:00 on March 30 that is April 2, from
        // 23.9 h it is 102.9 h, April 3; the day turns to 3 only for an offset above 17 h (79 + 17
        // = 96).
        EXPECT_EQ(hr.Results[2].values[rows - 1], hours > 16 ? 3 : 2) << "into April";
    }
}

TEST_F(TEplusBuildingTest, OutputSwitchesFollowTheBuilding)
{
    TXJInputFile& input = Library();
    TXJBoilers& boilers = Building->Plant().Boilers();
    ASSERT_GE(boilers.Count(), 2);
    for (int i = 0; i < 2; ++i) boilers.Items(i)->SetEnabled(true);
    const std::string b0 = boilers.Items(0)->Tag(), b1 = boilers.Items(1)->Tag();
    struct TCase {
        TXJHeatingSource First, Second;
        bool SecondOn;
    };
    // Gas then gas keeps the second boiler off; gas then electricity turns it on, and its fuel
    // name follows its source either way.
    for (const TCase& c : {TCase{hsNaturalGas, hsNaturalGas, false}, TCase{hsNaturalGas, hsElectricity, true}}) {
        boilers.Items(0)->Source().SetTypeOf(c.First);
        boilers.Items(1)->Source().SetTypeOf(c.Second);
        input.ListVal.Clear();
        input.ListInput.Clear();
        Building->ExecuteSwitches(0);
        EXPECT_EQ(input.ListVal.Values(b0 + "ON"), "1");
        EXPECT_EQ(input.ListVal.Values(b1 + "ON"), c.SecondOn ? "1" : "0");
        EXPECT_EQ(input.ListVal.Values(b1 + "E"), std::string(EplusEquipmentFuelNames[c.Second]));
        EXPECT_EQ(input.ListVal.Values("ALLON"), "0");
        EXPECT_EQ(input.ListVal.Values("ZONE_ON"), "1");
        EXPECT_EQ(input.ListInput.IndexOf("Output:Table;"), 0) << "the run output section";
    }
    // A disabled first boiler lets the second one on, whatever its source.
    boilers.Items(0)->SetEnabled(false);
    Building->ExecuteSwitches(1);
    EXPECT_EQ(input.ListVal.Values(b0 + "ON"), "0");
    EXPECT_EQ(input.ListVal.Values(b1 + "ON"), "1");
    EXPECT_EQ(input.ListVal.Values("ALLON"), "1");

    // Six new spaces turn ZONE_ON to "0", and with ListInput cleared this mode-1 call writes no
    // Output:Table line.
    for (int i = 0; i < 6; ++i) Building->NewSpace(true);
    input.ListInput.Clear();
    Building->ExecuteSwitches(1);
    EXPECT_EQ(input.ListVal.Values("ZONE_ON"), "0");
    EXPECT_EQ(input.ListInput.IndexOf("Output:Table;"), -1) << "no run output in the full-output switches";
}

TEST_F(TEplusBuildingTest, HeadTellsThePlantTheWeatherAndTheCoordinates)
{
    std::ofstream(Dir / "lib.txt") << "[==EP.HEAD.1==]\nHEAD1 <#plant> <#wfile> <#wcoord>\n[==EP.HEAD.3==]\nHEAD3\n";
    TXJInputFile& input = SimulationGlobals().LoadTemplateLibrary(Dir / "lib.txt");
    input.SetPrefixSection("EP.");
    BuildingLinks().CalculationVersionText = [](const TXJCustomCalculation*) { return std::string("9.4"); };
    BuildingLinks().CalculationInputExtension = [](const TXJCustomCalculation* c) { return c->InputFileExt(); };
    // The first HEAD1 line comes from the loads section head with the building as created; the
    // second is written after world coordinates are switched on and auto-size mode 2 is set, and
    // only its last two values differ ("Yes 0" against "No 1").
    Building->ExecuteSectionHead(dstLOADS);
    Building->Geometry()->SetWorldCoordinates(true);
    Building->SetAutoSizeMode(2);
    Building->ExecuteHead();
    Building->ExecuteHeadEnd();
    EXPECT_EQ(input.ListInput.ToVector(),
              (std::vector<std::string>{"HEAD1 No Yes 0", "HEAD1 No No 1", "HEAD3", "HEAD3"}));
}

TEST_F(TEplusBuildingTest, LoadingARunWithoutItsInputSucceedsWithTheBuildingDisabled)
{
    std::string name, msg;
    // Dir holds no input of the run: Load still returns 0, names the file Dir / ("Moteur" + tag),
    // disables the building and leaves no message.
    EXPECT_EQ(Building->Load(Dir.Path(), std::string(), false, name, msg), 0);
    EXPECT_EQ(name, Dir / ("Moteur" + Building->GetTag()));
    EXPECT_FALSE(Building->Enabled());
    EXPECT_EQ(msg, "");
    // A run-information file that is missing is the inherited failure, unchanged.
    EXPECT_EQ(Building->Load(Dir.Path(), std::string(), true, name, msg), -1);
}

TEST_F(TEplusBuildingTest, LayersAreNamedAsConstructionsOnlyForDrawnGeometry)
{
    ASSERT_NE(Building->Geometry(), nullptr);
    // A building as created has a non-geometric geometry, which gives "LAY" for both names;
    // turning it into drawn geometry gives "CST" for both.
    EXPECT_TRUE(Building->Geometry()->IsNonGeometric());
    EXPECT_EQ(Building->TagLayer(), "LAY");
    EXPECT_EQ(Building->TagConst(), "LAY");
    Building->Geometry()->SetIsNonGeometric(false);
    EXPECT_EQ(Building->TagLayer(), "CST");
    EXPECT_EQ(Building->TagConst(), "CST");
}

TEST_F(TEplusBuildingTest, ResultFilesOfBothRunsAreDeleted)
{
    const std::string tag = Building->GetTag();
    // Files of both steps carry the building's tag; "Autre.idf" does not and must survive.
    for (const std::string& name :
         {"AutoSize" + tag + ".idf", "Moteur" + tag + ".idf", "Moteur" + tag + "table.tab", std::string("Autre.idf")})
        std::ofstream(Dir / name) << "x";
    Building->SetPathRES(Dir.Path());
    Building->DeleteResultFiles();
    EXPECT_FALSE(plat::FileExists(Dir / ("AutoSize" + tag + ".idf")));
    EXPECT_FALSE(plat::FileExists(Dir / ("Moteur" + tag + ".idf")));
    EXPECT_FALSE(plat::FileExists(Dir / ("Moteur" + tag + "table.tab")));
    EXPECT_TRUE(plat::FileExists(Dir / "Autre.idf"));
    // Deleting the result files also leaves the auto-size mode at -1.
    EXPECT_EQ(Building->AutoSizeMode(), -1);
}

}   // namespace
