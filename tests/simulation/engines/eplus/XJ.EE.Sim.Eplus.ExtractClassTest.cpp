// The EnergyPlus extractor and its readers, over hand-written output files of a run installed in a scratch
// folder as the building's files.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EplusTestSupport.h"
#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExtractor.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// Each fixture text must start with this line. InstallText checks it and drops it, so only marked
// test data are installed.
const std::string Marker = "test data, hand-written for this project";

// An EnergyPlus building whose files are those of a scratch folder ("Moteur" + suffix).
class TEplusExtractTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registration comes first, and UseFolder makes the building's files resolve to "Moteur" +
        // suffix inside Dir.
        eplustest::RegisterEngineAndLinks();
        eplustest::UseFolder(Dir);
        Calculation = XJCreate<TXJEplusCalculation>();
        Calculation->SetTypeOf(ctEPlus);
        Building = XJCreate<TXJEplusBuilding>(nullptr, Calculation.get(), nullptr);
        // Every test reads through Ex1, so a missing extractor stops the test here.
        ASSERT_NE(Building->Ex1(), nullptr);
    }
    void TearDown() override
    {
        // The building is released before the calculation because it was built with a raw pointer
        // to it.
        Building.reset();
        Calculation.reset();
        InitSimulationGlobals();
    }

    // A file of the run from a text whose first line is the marker of the test data (not part of the file).
    void InstallText(const std::string& Suffix, const std::string& Text)
    {
        plat::TStringList sl;
        sl.SetText(Text);
        // The text must have at least the marker line; otherwise the fixture is not test data and
        // installs nothing.
        ASSERT_GT(sl.Count(), 0);
        ASSERT_EQ(sl.Get(0), Marker);
        sl.Delete(0);
        sl.SaveToFile(Dir / ("Moteur" + Suffix));
    }
    void Install(const std::string& Suffix)
    {
        plat::TStringList sl;
        // Fixtures also go through InstallText, so their marker is checked and removed like an
        // inline text's.
        sl.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/Moteur" + Suffix);
        InstallText(Suffix, sl.Text());
    }
    void InstallAll()
    {
        // These are the four run files the extractor reads: sizing, meter, results and tabular.
        for (const char* s : {".eio", "Meter.csv", ".csv", "table.tab"}) Install(s);
    }
    TXJEplusExtractor& Ex() { return *Building->Ex1(); }

    TXJScopedFactory Factory;
    TXJScopedModelLinks ModelLinksScope;
    TXJScopedBuildingLinks BuildingLinksScope;
    TempDir Dir;
    std::unique_ptr<TXJEplusCalculation> Calculation;
    std::unique_ptr<TXJEplusBuilding> Building;
};

TEST_F(TEplusExtractTest, EachModeCreatesItsReaders)
{
    using TField = std::function<const void*(const TXJEplusExtractor&)>;
    // Per reader, the modes 0 to 3 that create it.
    const std::vector<std::pair<TField, std::string>> fields = {
        {[](const TXJEplusExtractor& x) { return x.Eio(); }, "1100"},
        {[](const TXJEplusExtractor& x) { return x.Meter(); }, "0110"},
        {[](const TXJEplusExtractor& x) { return x.Res(); }, "0100"},
        {[](const TXJEplusExtractor& x) { return x.ResM(); }, "0100"},
        {[](const TXJEplusExtractor& x) { return x.Abup(); }, "0110"},
        {[](const TXJEplusExtractor& x) { return x.SysSum(); }, "0110"},
        {[](const TXJEplusExtractor& x) { return x.EquSum(); }, "0110"},
    };
    InstallAll();
    for (int mode = 0; mode <= 3; ++mode) {
        Ex().Extract(mode);
        for (std::size_t f = 0; f < fields.size(); ++f)
            EXPECT_EQ(fields[f].first(Ex()) != nullptr, fields[f].second[static_cast<std::size_t>(mode)] == '1')
                << "mode " << mode << " reader " << f;
    }
    // Mode 3 creates no reader and leaves SimFile empty.
    EXPECT_EQ(Ex().SimFile(), "");   // mode 3 reads nothing
    Ex().Extract(2);
    // Mode 2 reads the tabular file into the report index, which becomes defined.
    EXPECT_EQ(Ex().SimFile(), Dir / "Moteurtable.tab");
    EXPECT_TRUE(Ex().SimReport()->Defined());
}

TEST_F(TEplusExtractTest, WithoutTabularFileOnlyTheFileReadersExist)
{
    Install("Meter.csv");
    Ex().Extract(2);
    ASSERT_NE(Ex().Meter(), nullptr);
    EXPECT_TRUE(Ex().Meter()->Defined());
    // Without Moteurtable.tab, the three tabular readers are not created while the meter reader
    // still is.
    EXPECT_EQ(Ex().Abup(), nullptr);
    EXPECT_EQ(Ex().SysSum(), nullptr);
    EXPECT_EQ(Ex().EquSum(), nullptr);
    // A missing file gives false and leaves the index with no reports.
    EXPECT_FALSE(Ex().ExtractFile(Dir / "absent.tab"));
    EXPECT_EQ(Ex().SimReport()->ReportsList.Count(), 0);
    // A missing sizing file leaves its reader undefined and empty.
    Ex().Extract(0);
    ASSERT_NE(Ex().Eio(), nullptr);
    EXPECT_FALSE(Ex().Eio()->Defined());
    EXPECT_EQ(Ex().Eio()->GetFanValue("SYST-1", 0), 0);
}

TEST_F(TEplusExtractTest, TabularIndexKeysReportsByTheirTitle)
{
    Install("table.tab");
    ASSERT_TRUE(Ex().ExtractFile(Dir / "Moteurtable.tab"));
    const TXJCustomSimulationReport& index = *Ex().SimReport();
    EXPECT_TRUE(index.Defined());
    // Each report title is paired with a number from the tabular file. The "info" entry comes
    // first, and each report has "REPORT:" as its name.
    EXPECT_EQ(index.ReportsList.ToVector(),
              (std::vector<std::string>{"info=0", "Annual Building Utility Performance Summary=1", "System Summary=13",
                                        "Equipment Summary=22"}));
    EXPECT_EQ(index.NamesList.ToVector(), (std::vector<std::string>{"info", "REPORT:", "REPORT:", "REPORT:"}));
}

TEST_F(TEplusExtractTest, TabularReportsReadTheirSections)
{
    InstallAll();
    Ex().Extract(2);
    ASSERT_TRUE(Ex().Abup() && Ex().SysSum() && Ex().EquSum());
    EXPECT_TRUE(Ex().Abup()->Defined());
    EXPECT_DOUBLE_EQ(Ex().Abup()->BuildingArea(), 1234.5);

    const TXJEplusSysSumReport& sys = *Ex().SysSum();
    EXPECT_TRUE(sys.Defined());
    // The system summary keeps only the names whose rows it accepts, here ZC-1 and Facility. A
    // name that is not kept gives 0 hours.
    EXPECT_EQ(sys.slNames.ToVector(), (std::vector<std::string>{"ZC-1", "Facility"}));   // ZC-2 has 3 numbers
    EXPECT_DOUBLE_EQ(sys.GetHoursNotMet(etmHeating, "Facility"), 11);
    EXPECT_DOUBLE_EQ(sys.GetHoursNotMet(etmCooling, "ZC-1"), 1.5);
    EXPECT_DOUBLE_EQ(sys.GetHoursNotMet(etmHeating, "ZC-2"), 0);

    const TXJEplusEquipSumReport& equ = *Ex().EquSum();
    EXPECT_TRUE(equ.Defined());
    // Names are kept in the order the file gives them, so SYST-3 comes before SYST-2.
    EXPECT_EQ(equ.slNames.ToVector(), (std::vector<std::string>{"SYST-1", "SYST-3", "SYST-2"}));
    struct TCase {
        const char* What;
        double Got, Expected;
    };
    const TCase cases[] = {
        {"hot-water plant", equ.GetAutosizedPower(etmHeating), 50000},
        {"chilled-water plant", equ.GetAutosizedPower(etmCooling), 45000},
        {"boiler of the mixed loop", equ.AutoSizedBoilerPower(), 12000},
        {"supply flow", equ.GetFlowValue("SYST-1"), 2.4},
        {"no return fan", equ.GetReturnFlowValue("SYST-1"), 0},
        {"return flow", equ.GetReturnFlowValue("SYST-3"), 0.55},
        {"exhaust fan passed", equ.GetFlowValue("SYST-4"), 0},
        {"cooling coil", equ.GetCoilValue("SYST-1", etmCooling), 26000},
        {"heating coil", equ.GetCoilValue("SYST-1", etmHeating), 16000},
        {"heat pump coil", equ.GetCoilValue("SYST-3", etmCooling), 9500},
        {"supplementary coil of a heat pump", equ.GetCoilValue("SYST-3", etmHeating), 3000},
        {"coil of another section", equ.GetCoilValue("SYST-2", etmHeating), 6000},
        {"unknown system", equ.GetCoilValue("SYST-9", etmHeating), 0},
    };
    for (const TCase& c : cases) EXPECT_DOUBLE_EQ(c.Got, c.Expected) << c.What;
}

TEST_F(TEplusExtractTest, SizingFileReadsPumpsPlantFansCoilsAndZones)
{
    Install(".eio");
    Ex().Extract(0);
    ASSERT_NE(Ex().Eio(), nullptr);
    const TXJEplusExEioReport& eio = *Ex().Eio();
    EXPECT_TRUE(eio.Defined());
    EXPECT_EQ(eio.slSystNames.ToVector(), (std::vector<std::string>{"SYST-1", "SYST-2", "SYST-3"}));
    EXPECT_EQ(eio.slZoneNames.ToVector(), (std::vector<std::string>{"ZC-1", "ZC-2"}));
    struct TCase {
        const char* What;
        double Got, Expected;
    };
    const TCase cases[] = {
        {"hot-water pump", eio.GetPumpRatedFlowRate(wltHot), 0.0025},   // the first one only
        {"chilled-water pump", eio.GetPumpRatedFlowRate(wltChilled), 0.004},
        {"no pump", eio.GetPumpRatedFlowRate(wltHeatPump), 0},
        {"hot-water plant", eio.GetPlantEquipmentValue(0), 50000},
        {"chilled-water plant", eio.GetPlantEquipmentValue(1), 45000},
        {"plant index 2", eio.GetPlantEquipmentValue(2), 0},
        {"boiler of the mixed loop", eio.EmBoilerValue(), 12000},
        // the return fan first: the supply flow until the supply fan
        {"supply fan after the return fan", eio.GetFanValue("SYST-1", 0), 2.2},
        {"return fan", eio.GetFanValue("SYST-1", 1), 1.8},
        {"return fan alone fills the supply flow", eio.GetFanValue("SYST-2", 0), 0.9},
        {"fan kind 2", eio.GetFanValue("SYST-1", 2), 0},
        {"heating coil, not the supplementary one", eio.GetCoilValue("SYST-1", etmHeating), 15000},
        {"cooling coil", eio.GetCoilValue("SYST-1", etmCooling), 25000},
        {"capacity not a number", eio.GetCoilValue("SYST-2", etmHeating), 0},
        {"coil capacity line", eio.GetCoilValue("SYST-2", etmCooling), 8000},   // the short line is passed
        {"heat pump's total cooling", eio.GetCoilValue("SYST-3", etmCooling), 9000},
        {"heat pump air flow", eio.GetWAHPValue(2, etmHeating, 1), 0.5},
        {"heat pump water flow", eio.GetWAHPValue(2, etmHeating, 0), 0.001},
        {"heat pump sensible cooling", eio.GetWAHPValue(2, etmCooling, 2), 7000},
        {"heat pump other value", eio.GetWAHPValue(2, etmCooling, 3), 9000},
        {"negative system index", eio.GetWAHPValue(-1, etmCooling, 3), 0},
        {"zone heating", eio.GetDesignZoneLoad(0, etmHeating), 5000.5},
        {"zone cooling", eio.GetDesignZoneLoad(0, etmCooling), 4000},
        {"load type in lower case", eio.GetDesignZoneLoad(1, etmHeating), 300},
        {"negative zone index", eio.GetDesignZoneLoad(-1, etmHeating), 0},
        {"unknown system", eio.GetCoilValue("SYST-9", etmHeating), 0},
    };
    for (const TCase& c : cases) EXPECT_DOUBLE_EQ(c.Got, c.Expected) << c.What;
}

TEST_F(TEplusExtractTest, MeterFileSumsKilowattHoursByEndUseAndEnergy)
{
    Install("Meter.csv");
    Ex().Extract(2);
    ASSERT_NE(Ex().Meter(), nullptr);
    const TXJEplusMeterReport& m = *Ex().Meter();
    EXPECT_TRUE(m.Defined());
    // Six monthly meter columns are counted, and the hourly one is left out.
    EXPECT_EQ(m.NbValues(), 6);   // the hourly column is no meter
    EXPECT_TRUE(m.ItemEnabled(ueAreaLights, etElectricity));
    EXPECT_EQ(m.GetItemIndex(ueAreaLights, etElectricity), 1);
    EXPECT_TRUE(m.ItemEnabled(ueSpaceHeat, etNaturalGas));
    EXPECT_FALSE(m.ItemEnabled(ueSpaceHeat, etOther));
    EXPECT_EQ(m.GetItemIndex(ueSpaceCool, etElectricity), -1);
    // Column 0, Facility, carries no energy or end use.
    EXPECT_EQ(m.ColumnEnergy(0), etOther);   // "Facility" is no energy
    EXPECT_EQ(m.ColumnEndUse(0), ueUnknown);
    EXPECT_EQ(m.ColumnEnergy(4), etOther);   // "PROC" is no energy
    struct TCase {
        const char* What;
        double Got, Expected;
    };
    const TCase cases[] = {
        {"3 600 000 J in January", m.GetMeterValue(etElectricity, ueAreaLights, mJan), 1},
        {"and in the year", m.GetMeterValue(etElectricity, ueAreaLights, mTot), 1},   // "x" is 0; March passed
        {"a date gives the month", m.GetMeterValue(etOther, ueOther, mFeb), 1},
        {"the code gives the energy", m.GetMeterValue(etNaturalGas, ueSpaceHeat, mJan), 10},
        {"electricity without the facility", m.GetMeterValue(etElectricity, ueTotal, mJan), 1.5},
        {"gas of no end use", m.GetMeterValue(etNaturalGas, ueOther, mJan), 2},
        {"all gas", m.GetMeterValue(etNaturalGas, ueTotal, mJan), 12},
        {"facility among the others", m.GetMeterValue(etOther, ueOther, mJan), 2},
        {"others in total", m.GetMeterValue(etOther, ueTotal, mTot), 4},   // facility 2 + 1, PROC 1
        {"fuel", m.GetUsageValue(uFuel, ueSpaceHeat, mJan), 10},
        {"both", m.GetUsageValue(uBoth, ueTotal, mJan), 13.5},
        {"an end use without meter", m.GetMeterValue(etElectricity, ueSpaceCool, mJan), 0},
        {"month beyond the year", m.GetMeterValue(etElectricity, ueAreaLights, 13), 0},
        {"every column in January", m.TotalValue(mJan), 16.5},
        {"every column in the year", m.TotalValue(mTot), 17.5},
    };
    for (const TCase& c : cases) EXPECT_NEAR(c.Got, c.Expected, 1e-12) << c.What;
}

TEST_F(TEplusExtractTest, MeterCodesFileTheirEnergyByMeaning)
{
    // The code after "|" sets the energy, not the label after ":", so NGAS is natural gas though
    // labelled Electricity. Column k holds k × 3 600 000 J, which is k kWh.
    InstallText("Meter.csv",
                Marker +
                    "\nDate/Time,Heating|ELEC:Electricity [J](Monthly),Heating|NGAS:Electricity [J](Monthly),"
                    "Heating|PROP:Gas [J](Monthly),Heating|MAZO:Gas [J](Monthly),Heating|HOTW:Gas [J](Monthly)\n"
                    "January,3600000,7200000,10800000,14400000,18000000\n");
    Ex().Extract(2);
    const TXJEplusMeterReport& m = *Ex().Meter();
    const std::pair<TXJEnergyType, double> cases[] = {
        {etElectricity, 1}, {etNaturalGas, 2}, {etPropane, 3}, {etMazoutOil, 4}, {etOther, 5}};
    for (const auto& [energy, kwh] : cases) {
        EXPECT_DOUBLE_EQ(m.GetMeterValue(energy, ueTotal, mJan), kwh) << int(energy);
        // HOTW files under other energy, for which ItemEnabled is false.
        EXPECT_EQ(m.ItemEnabled(ueSpaceHeat, energy), energy != etOther) << int(energy);
    }
}

TEST_F(TEplusExtractTest, MeterFileWithoutMonthlyColumnSumsNothing)
{
    // A file with no monthly column is still defined but sums nothing.
    InstallText("Meter.csv", Marker + "\nDate/Time,Zone Temp [C](Hourly)\nJanuary,3600000\n");
    Ex().Extract(2);
    const TXJEplusMeterReport& m = *Ex().Meter();
    EXPECT_TRUE(m.Defined());
    EXPECT_EQ(m.NbValues(), 0);
    EXPECT_EQ(m.TotalValue(mTot), 0);
    // A file holding only the marker installs an empty file, and the meter reader becomes
    // undefined.
    InstallText("Meter.csv", Marker + "\n");
    Ex().Extract(2);
    EXPECT_FALSE(Ex().Meter()->Defined());
}

TEST_F(TEplusExtractTest, ResultsFilesTakeTheirCaptionsAndBeginDate)
{
    Install(".csv");
    Install("Meter.csv");
    Ex().Extract(1);
    ASSERT_TRUE(Ex().Res() && Ex().ResM());
    const TXJEplusResultsReport& r = *Ex().Res();
    EXPECT_TRUE(r.Defined());
    EXPECT_EQ(r.FileName(), Dir / "Moteur.csv");
    EXPECT_EQ(r.Title().substr(0, 10), "Date/Time,");
    // Hourly captions are read as "name=[unit]" with their file columns in ColIndex. Monthly
    // captions go to slTitleM and ColIndexM.
    EXPECT_EQ(r.slTitle.ToVector(), (std::vector<std::string>{"Electricity:Facility=[J]", "Zone Temp=[-]"}));
    EXPECT_EQ(r.ColIndex, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(r.slTitleM.ToVector(), (std::vector<std::string>{"Gas:Facility=[J]"}));
    EXPECT_EQ(r.ColIndexM, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(r.NbValues(), 2);
    EXPECT_EQ(r.NbValuesM(), 1);
    EXPECT_EQ(r.slValues.Count(), 3);
    // The start date is taken from the second data line, here 1 April.
    EXPECT_EQ(r.BeginMonthNo(), 4);   // the second data line
    EXPECT_EQ(r.BeginDay(), 1);
    EXPECT_EQ(Ex().ResM()->FileName(), Dir / "MoteurMeter.csv");
    EXPECT_EQ(Ex().ResM()->NbValuesM(), 6);
}

TEST_F(TEplusExtractTest, ResultsFileEdgeCases)
{
    struct TCase {
        const char* What;
        const char* Body;
        int Titles, TitlesM, Month, Day;
    };
    // When there are no data lines, or a date is not a number, the start month and day read 0.
    const TCase cases[] = {
        {"no hourly or monthly column", "Date/Time,Outdoor [C](TimeStep)\n 01/02  01:00:00,1\n 01/03  01:00:00,1\n", 0,
         0, 1, 3},
        {"one data line", "Date/Time,A [J](Hourly)\n 07/14  01:00:00,1\n", 1, 0, 7, 14},
        {"no data line", "Date/Time,A [J](Hourly),B [J](Monthly)\n", 1, 1, 0, 0},
        {"a date that is no number", "Date/Time,A [J](Hourly)\nx\n ab/cd  01:00,1\n", 1, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        InstallText(".csv", Marker + "\n" + c.Body);
        Ex().Extract(1);
        const TXJEplusResultsReport& r = *Ex().Res();
        EXPECT_TRUE(r.Defined()) << c.What;
        EXPECT_EQ(r.slTitle.Count(), c.Titles) << c.What;
        EXPECT_EQ(r.slTitleM.Count(), c.TitlesM) << c.What;
        EXPECT_EQ(r.BeginMonthNo(), c.Month) << c.What;
        EXPECT_EQ(r.BeginDay(), c.Day) << c.What;
    }
}

TEST_F(TEplusExtractTest, RunPeriodCountsTheMonthsAndHoursTheEngineReports)
{
    struct TCase {
        const char* What;
        TXJEplusRunPeriod Period;
        int Months, Days;
        const char* Text;
    };
    const TCase cases[] = {
        {"a year", {1, 1, 12, 31}, 12, 365, "du 01/01 au 31/12"},
        {"to 29 February, a day the engine's year has not", {1, 1, 2, 29}, 2, 59, "du 01/01 au 29/02"},
        {"within three months", {3, 15, 5, 10}, 3, 57, "du 15/03 au 10/05"},
        {"over the new year", {10, 1, 3, 31}, 6, 182, "du 01/10 au 31/03"},
        {"a year less five days, from mid-June", {6, 15, 6, 10}, 13, 361, "du 15/06 au 10/06"},
        {"one day", {7, 4, 7, 4}, 1, 1, "du 04/07 au 04/07"},
        {"no month", {0, 1, 12, 31}, 0, 0, "du 01/00 au 31/12"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(c.Period.Months(), c.Months) << c.What;
        EXPECT_EQ(c.Period.Days(), c.Days) << c.What;
        EXPECT_EQ(c.Period.Hours(), 24 * c.Days) << c.What;
        EXPECT_EQ(c.Period.Text(), c.Text) << c.What;
    }
}

// The final run's files against a run period of one day in January: one month, 24 hours.
TEST_F(TEplusExtractTest, FinalRunFilesMustCoverThePeriodAndEndWhole)
{
    const std::string header = "Date/Time,Electricity:Facility [J](Monthly),Zone Temp [C](Hourly)";
    std::string day;
    // Builds 24 hourly lines for 1 January, each ending with its own line break.
    for (int h = 1; h <= 24; ++h)
        day += " 01/01  " + std::string(h < 10 ? "0" : "") + std::to_string(h) + ":00:00,20,\n";
    const std::string hourly = "Date/Time,Electricity:Facility [J](Hourly),Gas:Facility [J](Monthly)\n";
    struct TCase {
        const char* What;
        std::string Meter, Results;
        bool Ended;   // the engine wrote its completion line
        const char* Lacks;   // "" for none
    };
    const TCase cases[] = {
        {"whole files", header + "\n January,3600000,\n", hourly + day, true, ""},
        {"a header ended by a separator", header + ",\n January,3600000,\n", hourly + day, true, ""},
        {"line breaks of two characters, blank lines after the last", header + "\r\n January,3600000,\r\n\r\n",
         hourly + day + "\n", true, ""},
        {"monthly lines among the hours are no hours", header + "\n January,3600000,\n",
         hourly + day.substr(day.find('\n') + 1) + " January,,7\n", true,
         "fichier Moteur.csv incomplet : 23 heures relevées pour 24"},
        {"only the year's line", header + "\n Total,3600000,\n", hourly + day, true,
         "fichier MoteurMeter.csv incomplet : 0 mois relevé pour 1 attendu sur la période de simulation du 01/01 au "
         "01/01"},
        {"the last meter line cut", header + "\n January,36", hourly + day, true,
         "fichier MoteurMeter.csv coupé : sa dernière ligne (ligne 2) n'a que 2 colonnes sur les 3 de l'en-tête"},
        {"the last hour without its line break", header + "\n January,3600000,\n",
         hourly + day.substr(0, day.size() - 1), true,
         "fichier Moteur.csv coupé : sa dernière ligne (ligne 25) n'est pas terminée par un saut de ligne"},
        {"23 hours", header + "\n January,3600000,\n", hourly + day.substr(day.find('\n') + 1), true,
         "fichier Moteur.csv incomplet : 23 heures relevées pour 24 attendues sur la période de simulation"},
        {"no completion line", header + "\n January,3600000,\n", hourly + day, false,
         "le moteur n'a pas signalé la fin de la simulation : fichier eplusout.end absent"},
    };
    InstallAll();
    for (const TCase& c : cases) {
        // Binary mode keeps "\r\n" and the missing last line breaks exactly as written.
        std::ofstream(Dir / "MoteurMeter.csv", std::ios::binary | std::ios::trunc) << c.Meter;
        std::ofstream(Dir / "Moteur.csv", std::ios::binary | std::ios::trunc) << c.Results;
        // The completion file is removed before each case and written back only when the case says
        // the engine ended.
        std::remove((Dir / "eplusout.end").c_str());
        if (c.Ended) std::ofstream(Dir / "eplusout.end") << "EnergyPlus Completed Successfully-- 0 Warning\n";
        Ex().Extract(1);
        // The period {1, 1, 1, 1} is 1 January alone: one month and 24 hours expected.
        const std::string lacks = Ex().IncompleteFiles({1, 1, 1, 1}, Dir / "eplusout.end");
        if (std::string(c.Lacks).empty())
            EXPECT_EQ(lacks, "") << c.What;
        else
            EXPECT_NE(lacks.find(std::string("Résultats de simulation incomplets : ") + c.Lacks), std::string::npos)
                << c.What << "\n"
                << lacks;
    }
}

TEST_F(TEplusExtractTest, ExtractorRoleHoldsTheEnergyPlusExtractor)
{
    // The factory role for ctEPlus builds the EnergyPlus extractor with its EnergyPlus simulation
    // report.
    auto ex = ModelFactories().NewExtractor(ctEPlus, Building.get());
    ASSERT_NE(ex, nullptr);
    EXPECT_NE(dynamic_cast<TXJEplusExtractor*>(ex.get()), nullptr);
    EXPECT_NE(dynamic_cast<TXJEplusSimulationReport*>(ex->SimReport()), nullptr);
}

}   // namespace
