// The EnergyPlus calculation: run period and keywords, the internal-error and progress readers, and its runs
// through the two fake wrappers of the engine folder (environment, working folder, failures, stop, logs,
// the closing message and the files deleted after a run).
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "../../../model/base/ModelProjectTestSupport.h"
#include "FakeEplusEngine.h"
#include "Plat.Clock.h"
#include "Plat.DateTime.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "TXJCustomRule.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExpandFile.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

const std::string Fixtures = std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/";

class TEplusCalculationTest : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        RegisterEngineFactories();
    }
    // Dropping the project first lets it go while the clock and the simulation globals it may use
    // are still set. Resetting the clock matters because tests install a stack-based FixedClock
    // that ends with the test. Resetting the globals clears any template library loaded through
    // SimulationGlobals().
    void TearDown() override
    {
        Project.reset();
        plat::SetClock(nullptr);
        InitSimulationGlobals();
    }

    // A project of the EnergyPlus engine whose proposed building is current; engine and results folders
    // apart, the weather file in place and the fake wrappers written.
    void MakeProject()
    {
        // Each call builds a new project in the same scratch folder, so a loop that calls
        // MakeProject again starts from a fresh calculation and rule.
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctEPlus}, TXJRuleTypes{rtNaru2});
        Project->SetPathDATA(Dir.Path());
        Project->SetPathEXE(Dir / "prog/");
        Project->SetPathCAL(ctEPlus, Dir / "eplus/");
        Project->SetPathRES(ctEPlus, Dir / "res/");
        // Keeping the files lets the tests read the expanded input, the merged log and the
        // wrappers after a run.
        Project->SetEraseFiles(false);
        Project->SetNoSimulation(false);
        // An ASSERT in a void helper only leaves MakeProject. The caller keeps running with a null
        // Calc unless gtest's fatal-failure check stops it.
        Calc = dynamic_cast<TXJEplusCalculation*>(Project->Calculations().CalculationOfType(ctEPlus));
        ASSERT_NE(Calc, nullptr);
        Rule = Calc->Rules().Items(0);
        // The rule is made current and linked both ways to the proposed building, so F() and the
        // wrapper variables name that building's files.
        Rule->MakeCurrent();
        Calc->SetBuilding(Rule->Bproposed());
        Calc->SetRule(Rule);
        Rule->SetBuilding(Rule->Bproposed());
        plat::ForceDirectories(Calc->GetPathResults());
        plat::ForceDirectories(Calc->GetPathExecute());
        // The weather file's folder is created and the file written, because its path is handed to
        // every wrapper as epwthr.
        plat::ForceDirectories(plat::ExtractFilePath(Rule->WeatherFile()));
        std::ofstream(Rule->WeatherFile()) << "météo";
        // The fake engine is built on the execute folder, where it writes its wrappers
        // (Epl-run1.bat, Epl-run2.bat) when Write() is called.
        Engine = std::make_unique<fakeeplus::TFakeEplusEngine>(Calc->GetPathExecute());
    }

    // Base path of the building's files without extension; tests append ".idf", ".expidf", ".log"
    // and ".exe.log" to it.
    std::string F() const { return Calc->Building()->FileName(); }
    static std::string Read(const std::string& FileName) { return plat::ReadFileBytes(FileName); }

    std::unique_ptr<TXJProject> Project;
    TXJEplusCalculation* Calc = nullptr;
    TXJCustomRule* Rule = nullptr;
    std::unique_ptr<fakeeplus::TFakeEplusEngine> Engine;
};

TEST_F(TEplusCalculationTest, RunPeriodGivesMonthsDaysAndTheNumberOfDays)
{
    TXJEplusCalculation calc;
    struct TCase {
        int Year, FirstMonth, FirstDay, LastYear, LastMonth, LastDay;
        std::vector<std::string> Fields;
        int Days;
    };
    const TCase cases[] = {
        {2023, 1, 1, 2023, 12, 31, {"1", "1", "12", "31", "0", "0"}, 365},
        {2024, 1, 1, 2024, 12, 31, {"1", "1", "12", "31", "0", "0"}, 366},
        {2023, 12, 5, 2024, 2, 3, {"12", "5", "2", "3", "0", "0"}, 61},
    };
    for (const TCase& c : cases) {
        // Only period fields 0 and 3 are set. GetRunPeriod(0..3) reads back first month, first
        // day, last month and last day, while fields 4 and -1 read "0".
        calc.SetRunPeriodDate(0, plat::EncodeDate(c.Year, c.FirstMonth, c.FirstDay));
        calc.SetRunPeriodDate(3, plat::EncodeDate(c.LastYear, c.LastMonth, c.LastDay));
        const int indexes[] = {0, 1, 2, 3, 4, -1};
        for (std::size_t i = 0; i < c.Fields.size(); ++i)
            EXPECT_EQ(calc.GetRunPeriod(indexes[i]), c.Fields[i]) << c.Year << " " << indexes[i];
        // GetTotalRuns counts the days of the period. For 5 December 2023 to 3 February 2024 that
        // is 27 + 31 + 3 = 61, and 2024 gives 366 against 365 for 2023.
        EXPECT_EQ(calc.GetTotalRuns(), c.Days) << c.Year;
    }
}

TEST_F(TEplusCalculationTest, KeywordsOfTheHourlyResults)
{
    TXJEplusCalculation calc;
    // Only total items 1 and 2 have keywords, so index 0 and 3 give an empty string.
    EXPECT_EQ(calc.GetTotalItemKeyword(1), "Electricity|Facility");
    EXPECT_EQ(calc.GetTotalItemKeyword(2), "Gas|Facility");
    EXPECT_EQ(calc.GetTotalItemKeyword(3), "");
    EXPECT_EQ(calc.GetTotalItemKeyword(0), "");
    EXPECT_EQ(calc.GetUsageItemKeyword(ueAreaLights), "InteriorLights|Electricity");
    EXPECT_EQ(calc.GetUsageItemKeyword(static_cast<TXJUsageID>(4)), "Equipments|InteriorEquipment|Electricity");
    EXPECT_EQ(calc.GetHourlyItemKeyword(hriExtTemp), "Environment|Outdoor|Dry|Bulb");
    // hriMonth has no EnergyPlus-specific keyword and is the same as the base calculation's.
    EXPECT_EQ(calc.GetHourlyItemKeyword(hriMonth), TXJCustomCalculation().GetHourlyItemKeyword(hriMonth));
    // Modify file 2 is named AutoSize and -1 is named Moteur, each followed by the given suffix.
    EXPECT_EQ(calc.GetModifyFileName(2, "1"), "AutoSize1");
    EXPECT_EQ(calc.GetModifyFileName(-1, "1"), "Moteur1");
}

TEST_F(TEplusCalculationTest, InternalErrorIsCutAtTheFirstDoubleBlankOfTheLine)
{
    TXJEplusCalculation calc;
    struct TCase {
        std::vector<std::string> Lines;
        std::string Error;
    };
    // The cut length is the index of the first double blank in the whole line, applied to the text
    // after "forrtl:". In the first case the double blank sits at index 36, so 36 characters are
    // kept: " error (65): floating invalid" plus "  at li". Only the first forrtl line is read.
    const std::vector<TCase> cases = {
        // The cut counts the characters before the ":" too, so it runs past the double blank.
        {{"début", "forrtl: error (65): floating invalid  at line 12 of the engine", "forrtl: error (2): autre  x"},
         " error (65): floating invalid  at li"},
        {{"forrtl: error (65): sans double blanc"}, ""},
        {{"rien ici"}, ""},
        // The cut is measured on the whole line: a double blank before the ":" cuts the text short.
        {{"x  forrtl: error: fin"}, " "},
        // A cut beyond the text keeps all of it.
        {{"forrtl: error:ab", "  "}, ""},
        {{"forrtl: error:abcdefghijklmnopq  "}, " error:abcdefghijklmnopq  "},
    };
    for (const TCase& c : cases) {
        plat::TStringList sl;
        for (const std::string& l : c.Lines) sl.Add(l);
        // FindInternalError returns an empty string when no forrtl line has a double blank. A
        // double blank on another line does not count.
        EXPECT_EQ(calc.FindInternalError(sl), c.Error) << c.Lines[0];
    }
}

TEST_F(TEplusCalculationTest, ProgressDatesTheRunAndEstimatesTheTimeLeft)
{
    plat::FixedClock clock(plat::EncodeDate(2026, 1, 1));
    plat::SetClock(&clock);
    TXJEplusCalculation calc;
    calc.SetRunPeriodDate(0, plat::EncodeDate(2023, 1, 1));
    calc.SetRunPeriodDate(3, plat::EncodeDate(2023, 12, 31));
    int runNo = 7, left = 9;
    std::string msg = "avant";

    // A line without "Simulation at" clears the message and leaves the run number and the seconds
    // left untouched.
    calc.ParseRunOutput("Initializing Simulation\n", runNo, left, msg);
    EXPECT_EQ(msg, "");
    EXPECT_EQ(runNo, 7);
    EXPECT_EQ(left, 9);

    // The first line of a pass starts the clock.
    calc.ParseRunOutput("Starting Simulation at 01/21 for RUN PERIOD 1\n", runNo, left, msg);
    // runNo counts days from the start of the run period, and left holds the estimated seconds.
    // Both are zero at the first line of a pass, because no time has been measured yet.
    EXPECT_EQ(runNo, 0);
    EXPECT_EQ(left, 0);
    EXPECT_NE(msg.find("2023"), std::string::npos) << msg;
    // The message starts with the day of the month ("21 ") and carries the run period's year.
    EXPECT_EQ(msg.rfind("21 ", 0), 0u) << msg;

    // 31 days in 62 seconds: 2 s a day, 334 days left.
    clock.Advance(62.0 / 86400);
    calc.ParseRunOutput("Continuing Simulation at 02/01 for RUN PERIOD 1\n", runNo, left, msg);
    EXPECT_EQ(runNo, 31);
    // 1 February is day 31 of the period. 62 s / 31 days gives 2 s per day, and 365 - 31 = 334
    // days left gives 668 s.
    EXPECT_EQ(left, 668);

    // A month that falls back (not after December) is a new pass: the clock starts again.
    clock.Advance(1.0 / 86400);
    calc.ParseRunOutput("Starting Simulation at 01/01 for RUN PERIOD 1\n", runNo, left, msg);
    EXPECT_EQ(runNo, 0);
    EXPECT_EQ(left, 0);

    // A day that is not a number is day 1; a chunk that ends with its date is 1 January.
    clock.Advance(10.0 / 86400);
    // A non-numeric day is read as 1, so 1 March is day 31 + 28 = 59 of 2023.
    calc.ParseRunOutput("Simulation at 03/xx for RUN\n", runNo, left, msg);
    EXPECT_EQ(runNo, 59);
    // With no text after the date the chunk is read as 1 January. That month falls back from
    // March, so a new pass starts and runNo returns to 0.
    calc.ParseRunOutput("Simulation at 04/05", runNo, left, msg);
    EXPECT_EQ(runNo, 0) << "1 January falls back from March: a new pass";
    EXPECT_EQ(msg.rfind("1 ", 0), 0u) << msg;
}

TEST_F(TEplusCalculationTest, ProgressAfterDecemberGoesOnInTheNextYear)
{
    plat::FixedClock clock(plat::EncodeDate(2026, 1, 1));
    plat::SetClock(&clock);
    TXJEplusCalculation calc;
    // The period spans the new year: 31 days of December plus 30 of January gives 61.
    calc.SetRunPeriodDate(0, plat::EncodeDate(2023, 12, 1));
    calc.SetRunPeriodDate(3, plat::EncodeDate(2024, 1, 30));
    int runNo = 0, left = 0;
    std::string msg;
    calc.ParseRunOutput("Simulation at 12/01 x", runNo, left, msg);
    clock.Advance(30.0 / 86400);
    calc.ParseRunOutput("Simulation at 12/31 x", runNo, left, msg);
    EXPECT_EQ(runNo, 30);
    clock.Advance(5.0 / 86400);
    // Month 1 after month 12 continues into 2024 instead of starting a new pass, so 5 January is
    // day 31 + 4 = 35.
    calc.ParseRunOutput("Simulation at 01/05 x", runNo, left, msg);
    EXPECT_EQ(runNo, 35);
    EXPECT_NE(msg.find("2024"), std::string::npos) << msg;
    // 35 s for 35 days, 26 days left.
    EXPECT_EQ(left, 26);
}

TEST_F(TEplusCalculationTest, EndMessageTurnsDashesIntoLineBreaks)
{
    // Each dash becomes "\n\r", so "--" gives two line breaks.
    EXPECT_EQ(TXJEplusCalculation::EndMessageText("EnergyPlus Completed Successfully-- 0 Warning"),
              "EnergyPlus Completed Successfully\n\r\n\r 0 Warning");
    EXPECT_EQ(TXJEplusCalculation::EndMessageText(""), "");
}

TEST_F(TEplusCalculationTest, EachStepRunsItsWrapperInTheResultsFolderWithTheEnvironment)
{
    MakeProject();
    Engine->Options().Run2.Lines = {"Starting Simulation at 01/01 for X", "fin"};
    Engine->Write();
    // The input written as F + ".idf" is expected back unchanged as F + ".expidf" after the runs.
    std::ofstream(F() + ".idf") << "Version,9.4;\n";
    std::string endMessage = "aucun";
    Project->OnCalcRunEnd = [&](TXJCustomCalculation* Sender, const std::string& Msg) {
        EXPECT_EQ(Sender, Calc);
        endMessage = Msg;
    };
    // Even modes run the first wrapper and odd modes the second. Only mode 3, the final run, fires
    // OnCalcRunEnd, which is why the message is still "aucun" after mode 1.
    for (int mode = 0; mode < 4; ++mode) {
        Calc->Run(mode);
        EXPECT_TRUE(Calc->RunOK()) << mode << " " << Calc->RunError();
        if (mode == 1) {
            EXPECT_EQ(endMessage, "aucun") << "only the final run reports its end";
        }
    }
    // Without an eplusout.end the final run reports an empty end message.
    EXPECT_EQ(endMessage, "") << "no eplusout.end";
    EXPECT_EQ(Engine->Programs(),
              (std::vector<std::string>{"Epl-run1.bat", "Epl-run2.bat", "Epl-run1.bat", "Epl-run2.bat"}));
    const std::string results = plat::ExcludeTrailingPathDelimiter(Calc->GetPathResults());
    // Every wrapper call runs from the results folder, uses the copy held there, and gets the same
    // eleven environment variables in that order. PATH comes last and is not compared.
    for (const fakedoe2::TFakeDoe2Call& call : Engine->Calls()) {
        EXPECT_EQ(call.Folder, results);
        EXPECT_EQ(call.Argv.at(0), Calc->GetPathResults() + call.Program) << "the copy in the results folder runs";
        EXPECT_EQ(call.Names(),
                  (std::vector<std::string>{"epin", "epout", "epPath", "epwthr", "eptype", "pausing", "epinext",
                                            "maxcol", "convESO", "procCSV", "PATH"}));
        EXPECT_EQ(call.Value("epin"), F());
        EXPECT_EQ(call.Value("epout"), F());
        EXPECT_EQ(call.Value("epPath"), Calc->GetPathExecute());
        EXPECT_EQ(call.Value("epwthr"), Rule->WeatherFile());
        const std::vector<std::pair<std::string, std::string>> fixed = {{"eptype", "EP"},   {"pausing", "N"},
                                                                        {"epinext", "idf"}, {"maxcol", "250"},
                                                                        {"convESO", "N"},   {"procCSV", "N"}};
        for (const auto& [name, value] : fixed) EXPECT_EQ(call.Value(name), value) << name;
    }
    // The wrappers keep their exec bits in the results folder; the expanded input reached F + ".expidf".
    EXPECT_EQ(::access((Calc->GetPathResults() + "Epl-run2.bat").c_str(), X_OK), 0);
    EXPECT_EQ(Read(F() + ".expidf"), "Version,9.4;\n");
    // The logs of the runs are merged into one.
    const std::string log = Read(F() + ".log");
    EXPECT_NE(log.find("Starting Simulation at 01/01"), std::string::npos);
    // The per-run .exe.log is merged into F + ".log" and not left behind. The merged log holds
    // four lines in all.
    EXPECT_FALSE(plat::FileExists(F() + ".exe.log"));
    plat::TStringList lines;
    lines.LoadFromFile(F() + ".log");
    EXPECT_EQ(lines.Count(), 4) << log;
}

TEST_F(TEplusCalculationTest, ClosingMessageOfTheFinalRunIsShownWithLineBreaks)
{
    MakeProject();
    // The fake's second wrapper drops the fixture's completion file as eplusout.end. Its "--" turn
    // into line breaks in the end message.
    Engine->Options().Run2.Files = {{"eplusout.end", Fixtures + "eplusout.end"}};
    Engine->Write();
    std::string endMessage;
    Project->OnCalcRunEnd = [&](TXJCustomCalculation*, const std::string& Msg) { endMessage = Msg; };
    Calc->Run(3);
    EXPECT_TRUE(Calc->RunOK());
    EXPECT_EQ(endMessage, "EnergyPlus Completed Successfully\n\r\n\r 2 Warning; 0 Severe Errors");
}

// The completion line read after the final run is that run's: one left by an earlier run goes before it.
TEST_F(TEplusCalculationTest, FinalRunStartsWithoutAnEarlierCompletionLine)
{
    MakeProject();
    Engine->Write();
    const std::string end = Calc->GetPathResults() + "eplusout.end";
    // The same stale completion file is written before each mode. After mode 1 it is still there,
    // while mode 3 removes it before the engine runs, so a message read afterwards can only come
    // from that run.
    for (int mode : {1, 3}) {
        std::ofstream(end) << "EnergyPlus Completed Successfully-- 0 Warning; 0 Severe Errors\n";
        // RunOK is set back to true so that each mode starts from a good state.
        Calc->SetRunOK(true);
        Calc->Run(mode);
        EXPECT_TRUE(Calc->RunOK()) << mode;
        EXPECT_EQ(plat::FileExists(end), mode != 3) << mode << ": only the final run goes without it";
    }
}

TEST_F(TEplusCalculationTest, FailuresOfTheEngineRunFailTheCalculation)
{
    struct TCase {
        const char* Name;
        std::vector<std::string> Err;
        std::vector<std::string> Lines;
        bool RemoveWrapper;
        std::string Error;
    };
    // The cases cover several failure sources: the last "Fatal" line of the .err file, a forrtl
    // line of the run's output cut as in FindInternalError, and a missing second wrapper. "Severe"
    // lines alone, or a forrtl line without a double blank, leave the run good.
    const std::vector<TCase> cases = {
        {"fatal",
         {"** Severe ** a", "**  Fatal  ** premier", "** Warning ** b", "**  Fatal  ** dernier", "fin"},
         {},
         false,
         "**  Fatal  ** dernier"},
        {"sévère seulement", {"** Severe ** a"}, {}, false, ""},
        {"forrtl",
         {},
         {"forrtl: error (65): floating invalid  at line 12 of the engine"},
         false,
         " error (65): floating invalid  at li"},
        {"forrtl sans double blanc", {}, {"forrtl: error (65): floating"}, false, ""},
        {"sans enveloppe", {}, {}, true, "EplusCalculation.run"},
    };
    for (const TCase& c : cases) {
        MakeProject();
        if (!c.Err.empty()) Engine->Options().Run2.Texts = {{".err", c.Err}};
        Engine->Options().Run2.Lines = c.Lines;
        Engine->Write();
        // Deleting the wrapper in the execute folder leaves the run nothing to copy or start, and
        // the error names EplusCalculation.run.
        if (c.RemoveWrapper) plat::DeleteFile(Calc->GetPathExecute() + "Epl-run2.bat");
        Calc->Run(1);
        EXPECT_EQ(Calc->RunOK(), c.Error.empty()) << c.Name;
        if (!c.Error.empty()) {
            EXPECT_NE(Calc->RunError().find(c.Error), std::string::npos) << c.Name << ": " << Calc->RunError();
        }
        // Releasing the project between cases lets MakeProject rebuild it in the same folder.
        Project.reset();
    }
}

TEST_F(TEplusCalculationTest, ErrorCodesAreKeptWhenTheProjectErasesItsFiles)
{
    MakeProject();
    // The error text must keep its code even when the project erases its files after the run.
    Project->SetEraseFiles(true);
    Engine->Options().Run2.Texts = {{".err", {"**  Fatal  ** x"}}};
    Engine->Write();
    Calc->Run(1);
    EXPECT_FALSE(Calc->RunOK());
    // After the fatal line of the second wrapper, the error text carries 777.
    EXPECT_NE(Calc->RunError().find("777"), std::string::npos) << Calc->RunError();
    plat::DeleteFile(Calc->GetPathExecute() + "Epl-run1.bat");
    // Mode 0 without its first wrapper reports 888 in the error text.
    Calc->Run(0);
    EXPECT_NE(Calc->RunError().find("888"), std::string::npos) << Calc->RunError();
}

TEST_F(TEplusCalculationTest, StopEndsTheEngineAndTheRunIsNotGood)
{
    MakeProject();
    Engine->Options().Run2.Texts = {{".err", {"**  Fatal  ** jamais lu"}}};
    Engine->Options().Run2.Lines = {"Starting Simulation at 01/01 x"};
    // The fake sleeps for 20 s, so the run only ends early if the stop set by the progress
    // callback ends the engine.
    Engine->Options().Run2.SleepSeconds = 20;
    Engine->Write();
    // The callback asks to stop at the first progress report, which comes from the "Starting
    // Simulation" line.
    Project->OnCalcRunCalculating = [](TXJCustomCalculation*, const std::string&, bool& Stop, int, int) {
        Stop = true;
    };
    Calc->Run(1);
    EXPECT_FALSE(Calc->RunOK());
    EXPECT_TRUE(Calc->RunStop());
    // Although the .err file holds a fatal line, it is not read after a stop, so RunError does not
    // mention it.
    EXPECT_EQ(Calc->RunError().find("Fatal"), std::string::npos) << "the error file is not read after a stop";
}

TEST_F(TEplusCalculationTest, WithoutSimulationOnlyTheFirstWrapperRuns)
{
    MakeProject();
    Project->SetNoSimulation(true);
    Engine->Write();
    // With no simulation, the expansion reads this in.idf from the results folder and its text
    // reaches F + ".expidf".
    std::ofstream(Calc->GetPathResults() + "in.idf") << "Version,9.4;\nZone,Z1;\n";
    Calc->Expand().SetBuilding(Calc->Building());
    Calc->Run(0);
    // Mode 0 still runs the first wrapper, while mode 1 runs nothing more.
    EXPECT_EQ(Engine->Programs(), (std::vector<std::string>{"Epl-run1.bat"}));
    Calc->Run(1);
    EXPECT_EQ(Engine->Programs(), (std::vector<std::string>{"Epl-run1.bat"}));
    EXPECT_EQ(Read(F() + ".expidf"), "Version,9.4;\nZone,Z1;\n");
}

TEST_F(TEplusCalculationTest, DeletionTakesTheEngineFilesOfTheResultsFolderOnly)
{
    MakeProject();
    Project->SetEraseBeforeFiles(true);
    const std::string res = Calc->GetPathResults();
    const std::string eng = Calc->GetPathExecute();
    Engine->Write();
    // Ten names are written: seven belong to the engine's run and must be deleted, and three
    // others must stay.
    for (const char* name : {"eplusout.end", "eplusout.err", "expanded.idf", "in.idf", "in.epw", "index.html",
                             "Epl-run1.bat", "Epl-run2.bat", "Moteur1.idf", "inside.txt"})
        std::ofstream(res + name) << "x";
    plat::ForceDirectories(res + "eplusout-dossier");
    std::ofstream(res + "eplusout-dossier/garde.txt") << "x";
    std::ofstream(eng + "eplusout.keep") << "x";
    // A link in the results folder points at a file of the engine folder. Deletion must neither
    // remove the link nor follow it to its target.
    ASSERT_EQ(::symlink((eng + "eplusout.keep").c_str(), (res + "eplusout.lien").c_str()), 0);
    Calc->DeleteSimFiles(false);
    for (const char* gone :
         {"eplusout.end", "eplusout.err", "expanded.idf", "in.idf", "in.epw", "Epl-run1.bat", "Epl-run2.bat"})
        EXPECT_FALSE(plat::FileExists(res + gone)) << gone;
    for (const char* kept : {"index.html", "Moteur1.idf", "inside.txt", "eplusout-dossier/garde.txt"})
        EXPECT_TRUE(plat::FileExists(res + kept)) << kept;
    EXPECT_TRUE(plat::FileExists(res + "eplusout.lien")) << "a link is not followed nor taken";
    EXPECT_TRUE(plat::FileExists(eng + "eplusout.keep"));

    // Results in the engine's own folder: nothing of it goes.
    Project->SetPathRES(ctEPlus, eng);
    Calc->DeleteSimFiles(false);
    EXPECT_TRUE(plat::FileExists(eng + "Epl-run1.bat"));
    EXPECT_TRUE(plat::FileExists(eng + "eplusout.keep"));
}

TEST_F(TEplusCalculationTest, DeletionKeepsTheWrappersWhenTheProjectKeepsItsFiles)
{
    MakeProject();
    Project->SetEraseBeforeFiles(false);
    const std::string res = Calc->GetPathResults();
    for (const char* name : {"Epl-run1.bat", "eplusout.end"}) std::ofstream(res + name) << "x";
    // The wrappers stay because the project keeps its files, while the completion file is still
    // removed.
    Calc->DeleteSimFiles(true);
    EXPECT_TRUE(plat::FileExists(res + "Epl-run1.bat"));
    EXPECT_FALSE(plat::FileExists(res + "eplusout.end"));
}

TEST_F(TEplusCalculationTest, LibrarySchedulesAreWrittenOncePerInput)
{
    const std::string lib = Dir / "lib.txt";
    // The library section "[==EP.SCH-BUREAU==]" holds the schedule's text.
    std::ofstream(lib) << "[==EP.SCH-BUREAU==]\nSchedule:Compact, SCH-BUREAU;\n";
    TXJInputFile& input = SimulationGlobals().LoadTemplateLibrary(lib);
    TXJEplusCalculation calc;
    input.ListSCH2input.Add("SCH-DEJA");
    // A schedule already listed in ListSCH2input is only named and never added to ListSCH.
    calc.TransformSchedule("SCHED", "SCH-DEJA", "", "");
    EXPECT_EQ(input.ListSCH.Count(), 0) << "a schedule already written is only named";
    calc.TransformSchedule("SCHED", "SCH-BUREAU", "", "");
    // A library schedule is listed once, as "name=1".
    EXPECT_EQ(input.ListSCH.ToVector(), (std::vector<std::string>{"SCH-BUREAU=1"}));
}

TEST_F(TEplusCalculationTest, GeneratedInputKeepsOneVersionAndTheFullOutputSwitches)
{
    MakeProject();
    std::ofstream(Dir / "lib.txt") << "[==EP.HEAD.1==]\nVersion,\n  9.4;  !- Version Identifier\n"
                                   << "[==EP.OUTPUT.VAR==]\nOutput:Variable,*,Zone Mean Air Temperature,<#ALLON>;\n";
    TXJInputFile& input = SimulationGlobals().LoadTemplateLibrary(Dir / "lib.txt");
    // The project's held lines hold a second version object, as an imported file would.
    Project->slInputFile().Add("Version,");
    Project->slInputFile().Add("  9.4;  !- Version Identifier");
    Calc->BuildInput();
    auto text = XJCreate<TXJEplusExpandFile>(Calc, input.ListInput);
    // The expanded text keeps a single Version block. The extra one is commented out with the
    // "!XXX@ " prefix, and <#ALLON> becomes 1.
    EXPECT_EQ(text->FindBlocks("Version", std::string())->Count(), 1) << input.ListInput.Text();
    EXPECT_NE(input.ListInput.Text().find("!XXX@ Version"), std::string::npos) << "the second one is commented out";
    EXPECT_NE(input.ListInput.Text().find("Zone Mean Air Temperature,1;"), std::string::npos) << input.ListInput.Text();
}

}   // namespace
