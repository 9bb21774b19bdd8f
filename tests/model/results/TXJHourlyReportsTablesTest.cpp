// The hourly result tables: unit conversions, the search of a series by its titles, the statistic
// accessors, the variable dump and the analysis export of selected series.
#include <gtest/gtest.h>

#include <filesystem>

#include "LanguageGuard.h"
#include "Plat.Debug.h"
#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJHourlyReports.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Results.h"
#include "XJ.typesunit.h"

namespace {

// Code 1 gives (F − 32) / 1.8 rounded to two decimals: 50.01 gives 18.01 / 1.8 = 10.0055…,
// expected as 10.01. Codes 0 and 99 expect the value back unchanged.
TEST(HourlyReportConversion, EachCode)
{
    struct TCase {
        int Code;
        double Hours, Value, Expected;
    };
    // Codes 6 and 16 expect one unit per btu. Code 6 also flips the sign, so −btu gives 1.
    const double btu = 3412.14163312794;
    // With 10 hours, code 11 takes the value as a sum of ten temperatures: (2120 − 10 × 32) / 1.8
    // = 1800 / 1.8 = 1000.
    const TCase cases[] = {
        {7, 0, 3600000, 1},
        {17, 0, 7200000, 2},
        {6, 0, -btu, 1},
        {16, 0, 2 * btu, 2},
        {1, 0, 212, 100},
        {1, 0, 33.8, 1},
        {1, 0, 50.01, 10.01},   // to 2 decimals
        {2, 0, 35290, 1},
        {13, 0, 48400, 2},
        {4, 0, 36975, 1},
        {8, 0, 2500, 2.5},
        {11, 10, 2120, 1000},   // a sum of 10 temperatures of 212
        {22, 0, 35290 * 3600 / 3.41214163312794, 1},
        {34, 0, 36975 * 3600 / 3.41214163312794, 1},
        {0, 0, 123.5, 123.5},
        {99, 0, -4, -4},
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(TXJHourlyReports::ConvertReportValue(c.Code, c.Hours, c.Value), c.Expected, 1e-9) << c.Code;
}

// A calculation whose hourly search texts the tests choose.
class TSearchCalc : public TXJCustomCalculation {
public:
    // Only index 1 gives a text that a test series carries. Every other index gives NONE| and a
    // number, which no series title has.
    std::string GetTotalItemKeyword(int i) const override
    {
        return i == 1 ? "ELEC|TOTAL" : "NONE|" + std::to_string(i);
    }
    std::string GetUsageItemKeyword(TXJUsageID u) const override { return "USE|" + std::to_string(u); }
    std::string GetHourlyItemKeyword(int i) const override { return "GLOBAL|ITEM" + std::to_string(i); }
};

class THourlyTablesTest : public ::testing::Test {
protected:
    // The user's format is fr_CA, with a decimal comma, so the tests show which outputs follow it
    // and which keep a point. File names are the folder's B1 plus a suffix, for example B1hr.txt,
    // and the calculation type is fixed to DOE-2.
    void SetUp() override
    {
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        const std::string base = Dir / "B1";
        ModelLinks().BuildingFileName = [base](const TXJCustomBuilding*) { return base; };
        BuildingLinks().CalculationType = [](const TXJCustomCalculation*) { return ctDOE2; };
        Calc = std::make_unique<TSearchCalc>();
        // The building gets Calc as a raw pointer. Calc is declared before Building, so as members
        // it is destroyed after it.
        Building = std::make_unique<TXJCustomBuilding>(nullptr, Calc.get(), nullptr);
        Building->SetPathRES(Dir.Path());
    }
    void TearDown() override
    {
        // The building goes before the globals are reset. The scoped factory and links, declared
        // first, are restored last, after everything built with them.
        Building.reset();
        InitSimulationGlobals();
    }
    TXJHourlyReports& Reports() { return Building->HourlyReports(); }
    // Series titled by the "|"-separated texts, with their values.
    void Series(const std::vector<std::pair<std::string, std::vector<double>>>& List)
    {
        // One series per entry. Its titles, split on |, fill the title slots from the first, and
        // its values are kept as given. Every hour is put in month 0, with as many hours as the
        // longest series.
        std::vector<rHourlyReportResults> results;
        std::size_t hours = 0;
        for (const auto& [titles, values] : List) {
            rHourlyReportResults r;
            const std::vector<std::string> t = plat::SplitText(titles, "|");
            for (std::size_t i = 0; i < t.size(); ++i) r.title[i] = t[i];
            r.values = values;
            r.nbValues = static_cast<std::int32_t>(values.size());
            hours = std::max(hours, values.size());
            results.push_back(r);
        }
        Reports().SetResults(results, std::vector<std::int32_t>(hours, 0));
    }
    void View(const std::string& Lines)
    {
        plat::TStringList sl;
        sl.SetText("[V.BUILDING]\n" + Lines);
        SimulationGlobals().BuildingView.Reset();
        // The view is emptied and then refilled, so the [V.BUILDING] section built from Lines is
        // what the view holds.
        SimulationGlobals().BuildingView.Fill(std::make_unique<TXJvarFile>(sl, std::string("V.BUILDING")));
    }

    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    TempDir Dir{"hrtables"};
    std::unique_ptr<TSearchCalc> Calc;
    std::unique_ptr<TXJCustomBuilding> Building;
};

TEST_F(THourlyTablesTest, FindItemByGroupsOfTitles)
{
    // Series 0 to 4. Series 1 has four title lines and series 3 and 4 have two, so groups of
    // different sizes can be matched line by line.
    Series({{"A|B|C", {}}, {"ELEC|TOTAL|X|Y", {}}, {"D|E|F", {}}, {"USE|6", {}}, {"GLOBAL|ITEM4", {}}});
    struct TCase {
        const char* Texts;
        int Expected;
    };
    const TCase cases[] = {
        {"ELEC|TOTAL", 1},   // one group of two
        {"elec|total", 1},   // any case
        {"X|Y|Z|D|E|F", 2},   // two groups of three: the second is found
        {"D|E|F|A|B|C", 2},   // the first group found decides
        {"A|B|C|Z", -1},   // one group of four: line 3 must be Z
        {"A|B|C|D|E", -1},   // a group of five is not searched
        {"A", -1},   // nor a group of one
        {"|B|C", 0},   // an empty text matches any title
        {"", -1},
    };
    for (const TCase& c : cases) EXPECT_EQ(Reports().FindItem(std::string(c.Texts)), c.Expected) << c.Texts;
    // The four-text form matches title lines one to four, and an empty text accepts any title. So
    // A and B alone find series 0.
    EXPECT_EQ(Reports().FindItem("A", "B", "", ""), 0);
    // Only the fourth line is asked for, and series 1 is the only one whose fourth title is Y.
    EXPECT_EQ(Reports().FindItem("", "", "", "Y"), 1);
    // Through the calculation's search texts.
    EXPECT_EQ(Reports().FindItem(etElectricity), 1);
    // Each typed search goes through a TSearchCalc text. Electricity's total gives ELEC|TOTAL
    // (series 1), ueSpaceHeat reaches USE|6 (series 3) and hriExtTemp reaches GLOBAL|ITEM4 (series
    // 4). The other three find no series and give -1.
    EXPECT_EQ(Reports().FindItem(etNaturalGas), -1);
    EXPECT_EQ(Reports().FindItem(ueSpaceHeat), 3);
    EXPECT_EQ(Reports().FindItem(ueSpaceCool), -1);
    EXPECT_EQ(Reports().FindItem(hriExtTemp), 4);
    EXPECT_EQ(Reports().FindItem(hriYear), -1);

    // One line per title row. Each series' title on that row is followed by a tab, so row 0 lists
    // the five first titles in series order.
    const std::unique_ptr<plat::TStringList> lines = Reports().GetTitleLines();
    ASSERT_EQ(lines->Count(), Reports().NbTitles());
    EXPECT_EQ(lines->Get(0), "A\tELEC\tD\tUSE\tGLOBAL\t");
}

TEST_F(THourlyTablesTest, ConvertValuesOfOneSeries)
{
    // Both series have two hours in January. The statistics are computed first, so the conversion
    // below is checked on statistics that already exist.
    Series({{"X", {212, 32}}, {"Y", {1, 2}}});
    Reports().ExecuteStats();
    Reports().ConvertValues(5, 1, false, "C");   // outside: nothing
    Reports().ConvertValues(-1, 1, false, "C");
    EXPECT_EQ(Reports().Results[0].values, (std::vector<double>{212, 32}));

    // Code 1 on series 0 turns 212 into (212 − 32) / 1.8 = 100 and 32 into 0. The unit goes, in
    // brackets, on the last title line.
    Reports().ConvertValues(0, 1, false, "C");
    const rHourlyReportResults& r = Reports().Results[0];
    EXPECT_EQ(r.values, (std::vector<double>{100, 0}));
    EXPECT_EQ(r.title[static_cast<std::size_t>(Reports().NbTitles() - 1)], "[C]");
    // The maximum is converted like a value, 212 to 100. The sum is converted as a sum of
    // January's 744 hours: (244 − 744 × 32) / 1.8 ≈ −13091, not 100 + 0. The tolerance allows 0.01
    // per hour.
    EXPECT_EQ(r.vStats[1][0], 100);   // maximum of January
    // The sum of January's 244 °F over its 744 hours.
    EXPECT_NEAR(r.vStats[3][0], 744 * ((244.0 / 744 - 32) / 1.8), 0.01 * 744);

    // Code 0 only sets the unit; the statistics alone leave the values.
    Reports().ConvertValues(1, 0, false, "kW");
    EXPECT_EQ(Reports().Results[1].values, (std::vector<double>{1, 2}));
    // With the flag set, code 8 divides only the stored statistics by 1000, so January's sum 1 + 2
    // = 3 becomes 0.003 while the values stay 1 and 2.
    Reports().ConvertValues(1, 8, true, "kW");
    EXPECT_EQ(Reports().Results[1].values, (std::vector<double>{1, 2}));
    EXPECT_EQ(Reports().Results[1].vStats[3][0], 0.003);
}

TEST_F(THourlyTablesTest, StatisticsAndTheirAccessors)
{
    // Series 0 holds 5 and 7 and series 1 holds −2 and 4, all in January. In GetStat the last
    // argument picks the statistic, where 1 is the maximum.
    Series({{"USE|18", {5, 7}}, {"GLOBAL|ITEM4", {-2, 4}}});
    Reports().ExecuteStats();
    EXPECT_EQ(Reports().GetStat(0, 0, 1), 7);
    // Month 13 lies past the yearly column 12, and series 2 does not exist, so both give -1.
    EXPECT_EQ(Reports().GetStat(0, 13, 1), -1);
    EXPECT_EQ(Reports().GetStat(2, 0, 1), -1);
    // The demand and the consumption read series 0: its January maximum 7 and its yearly sum 5 + 7
    // = 12. The outside temperature is series 1's January mean, (−2 + 4) / 2 = 1.
    EXPECT_EQ(Reports().GetMonthlyElectricDemand(0), 7);
    EXPECT_EQ(Reports().GetMonthlyElectricConsumption(12), 12);
    EXPECT_EQ(Reports().GetMonthlyExtTemp(0), 1);
    // No series carries USE|6, and the tables hold no billing periods, days or dates.
    EXPECT_EQ(Reports().GetEndUseStat(ueSpaceHeat, 0, 1), -1);
    EXPECT_EQ(Reports().GetPeriodicDemand(etElectricity, 0), -1);   // no billing period
    EXPECT_EQ(Reports().NbOfDays(), 0);
    EXPECT_FALSE(Reports().HaveDates());

    // ResetResults(false) also clears the design-day flag and the dates set just before it.
    Reports().SetHaveDesignDays(true);
    Reports().SetDDdate(1, 40000);
    Reports().ResetResults(false);
    EXPECT_FALSE(Reports().HaveDesignDays());
    EXPECT_EQ(Reports().DDdate(1), 0);
}

TEST_F(THourlyTablesTest, VariableDumpKeys)
{
    // In French the dump keys use French captions, such as Janvier for the month and TempSèc for
    // the item that finds GLOBAL|ITEM4.
    LanguageGuard french(lgFrench);
    Series({{"USE|6", {1, 2}}, {"ELEC|TOTAL", {3, 4}}, {"GLOBAL|ITEM4", {0, 1}}});
    // This adds one loads-section definition. Index 0 of SetFrequency shows as [L] and index 1 of
    // SetnbPts as [S] in the keys below.
    Reports().Add("L\tGLOBAL\t1,2");
    Reports().SetFrequency(0, 2);
    Reports().SetnbPts(1, 24);
    Reports().ExecuteStats();
    TXJvarList v;
    Reports().Vlist(v);
    struct TCase {
        const char* Key;
        std::string Value;
    };
    // Both file names are the base B1 in the folder plus the hr tag: B1hrDD.xls for the design
    // days and B1hr.txt for the text results.
    const TCase cases[] = {
        {"TotalVar", "1"},
        {"TotalBlocks", "1"},
        {"NbResults", "3"},
        {"NbValues", "2"},
        {"DesignDaysFilename", Dir / "B1hrDD.xls"},
        {"ResultsFilename.1", Dir / "B1hr.txt"},
        {"Frequency[L]", "2"},
        {"nbPts[S]", "24"},
        {"NbBlocks[L]", "1"},
        {"nbVar[P]", "0"},
        {"FindItem[ELEC]", "1"},
        {"FindItem[TempSèc]", "2"},
        {"MonthlyElectricDemand[Janvier]", "-1.0000"},
        {"MonthlyExtTemp[Total]", "0.5000"},
    };
    // Numbers are dumped with four decimals and a point, though the user's format has a comma.
    // MonthlyExtTemp[Total] is the yearly mean of GLOBAL|ITEM4's 0 and 1.
    for (const TCase& c : cases) EXPECT_EQ(v.GetVarS(c.Key, "?"), c.Value) << c.Key;
    EXPECT_EQ(v.IndexOfName("FindItem[Année]"), -1) << "no series of that item";
    // ueSpaceHeat's caption names the USE|6 series, which is series 0 here.
    EXPECT_EQ(v.GetVarS("FindItem[" + std::string(EndUseCaptions(ueSpaceHeat)) + "]", "?"), "0");
}

TEST_F(THourlyTablesTest, AnalysisExportFromTheLibrary)
{
    TXJHourlyReportAnalysisFile& file = Building->HrSimAnalysis();
    // ASH_FIC names the file in the results folder. ASH_SEP gives the separator as a character
    // code, read back as ;. ASH_TIT holds the column titles, split on | and written as the first
    // line.
    View("ASH_FIC=analyse.csv\nASH_SEP=59\nASH_TIT=An|Mois|Jour|Heure|Elec|Temp|Extra\n");
    const std::vector<std::pair<std::string, std::vector<double>>> series = {
        {"GLOBAL|ITEM0", {2009, 2009}}, {"GLOBAL|ITEM1", {1, 1}},       {"GLOBAL|ITEM2", {1, 1}},
        {"GLOBAL|ITEM3", {1, 2}},       {"GLOBAL|ITEM4", {-5.5, 0.25}},
    };
    // GLOBAL|ITEM0 to ITEM3 fill the first four columns and ITEM4 the sixth. Each row ends with CR
    // LF.
    Series(series);
    file.Execute();
    EXPECT_EQ(file.FileName(), Dir / "analyse.csv");
    EXPECT_EQ(file.Separator(), ";");
    // No electricity series: -1 in its column, and in the column beyond the sixth.
    EXPECT_EQ(plat::ReadFileBytes(Dir / "analyse.csv"),
              "An;Mois;Jour;Heure;Elec;Temp;Extra\r\n2009;1;1;1;-1;-5.5;-1\r\n2009;1;1;2;-1;0.25;-1\r\n");

    auto withElec = series;
    withElec.push_back({"ELEC|TOTAL", {1234.56789012345, 0}});
    // With ELEC|TOTAL present, the fifth column holds it with a point and at most eight decimals:
    // 1234.56789012345 becomes 1234.56789012 and 0 stays 0. Five titles give five columns.
    Series(withElec);
    View("ASH_FIC=analyse.csv\nASH_TIT=Elec|x|y|z|kWh\n");   // no separator: a tab
    file.Execute();
    EXPECT_EQ(plat::ReadFileBytes(Dir / "analyse.csv"),
              "Elec\tx\ty\tz\tkWh\r\n2009\t1\t1\t1\t1234.56789012\r\n"
              "2009\t1\t1\t2\t0\r\n");
    TXJvarList v;
    // The dumped FileName is the full path in the results folder.
    file.Vlist(v);
    EXPECT_EQ(v.GetVarS("FileName", "?"), Dir / "analyse.csv");

    // Without titles the old file is only deleted.
    View("ASH_FIC=analyse.csv\n");
    file.Execute();
    EXPECT_FALSE(plat::FileExists(Dir / "analyse.csv"));
}

TEST_F(THourlyTablesTest, AnalysisExportNameMustBeAPlainFileName)
{
    Series({{"GLOBAL|ITEM0", {2009}}});
    std::vector<std::string> debug;
    const plat::TDebugSink saved = plat::SetDebugSink([&](const std::string& t) { debug.push_back(t); });
    // Each name climbs out of the folder, names a subfolder, uses a backslash, is a dot name or is
    // empty. Each run must send exactly one debug message and create no file.
    for (const char* name : {"../x.csv", "sub/x.csv", "\\x.csv", ".", "..", ""}) {
        View(std::string("ASH_FIC=") + name + "\nASH_TIT=An\n");
        debug.clear();
        Building->HrSimAnalysis().Execute();
        EXPECT_EQ(debug.size(), 1u) << name;
    }
    // The earlier sink is restored. The folder must stay empty, and no x.csv may appear in its
    // parent.
    plat::SetDebugSink(saved);
    EXPECT_TRUE(plat::FindFiles(Dir.Path(), "*").empty());
    EXPECT_FALSE(plat::FileExists((std::filesystem::path(Dir.Path()).parent_path() / "x.csv").string()));
}

}   // namespace
