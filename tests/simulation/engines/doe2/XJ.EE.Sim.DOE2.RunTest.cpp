// The DOE-2.1E calculation's run through the fake engine: environment, folder and order of the programs,
// logs, run errors, stops, missing programs; its files (copy, clean-up); its run period over leap years; the
// run-period texts and the internal-error marker.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "Doe2TestSupport.h"
#include "Plat.DateTime.h"
#include "Plat.Files.h"
#include "TXJBillingDates.h"
#include "TXJCustomRule.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.DOE2.Basics.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

using fakedoe2::TFakeDoe2Engine;

// Builds the path of a fixture listing under the compile-time MOR_TEST_FIXTURES folder, e.g.
// "loads-lsa.txt" gives "<MOR_TEST_FIXTURES>/simulation/doe2/loads-lsa.txt".
std::string Fixture(const std::string& Name) { return std::string(MOR_TEST_FIXTURES) + "/simulation/doe2/" + Name; }

// A DOE-2.1E project run through the fake engine, whose programs write the fixture listings.
class TDoe2RunTest : public TDoe2RunFixture<TXJDOE2Calculation, ctDOE2> {
protected:
    // Each fake program is given a fixture listing to write, so the read-back checks below compare
    // real, non-trivial listings.
    void PrepareEngine() override
    {
        Engine->Options().Bdl.Outputs = {{"", Fixture("loads-lsa.txt")}};
        Engine->Options().Sim.Outputs = {{"", Fixture("systems-systems21.txt")}};
    }

    // Every end-of-run notification must name the calculation under test as its sender.
    void RunEnded(TXJCustomCalculation* Sender) override { EXPECT_EQ(Sender, Calc); }
};

TEST_F(TDoe2RunTest, ProgramsRunInOrderInTheResultsFolderWithTheirEnvironment)
{
    const std::string file = Building->FileName();
    // Both programs must receive this text as their input, each line ending in a newline, as
    // checked in the loop below.
    WriteFile(file + ".inp", {"INPUT LOADS ..", "END .."});
    Run();

    EXPECT_TRUE(Calc->RunOK());
    EXPECT_TRUE(RunErrors.empty());
    EXPECT_EQ(RunEnds, 1);
    const auto calls = Engine->Calls();
    // Exactly two starts are expected, doebdl and then doesim; the loop below indexes programs[]
    // by the call number.
    ASSERT_EQ(calls.size(), 2u);
    const std::string base = Calc->BaseName();
    const std::string bld = plat::ExtractFileName(Building->FileName2());
    EXPECT_EQ(base, plat::ExtractFileName(file));
    // The environment is checked as an ordered list of names, with PATH last; every name except
    // PATH also has its value checked below.
    const std::vector<std::string> names = {"input2.tmp", "doebdl.out", "doesim.out", "weather.bin", "doebdl.log",
                                            "doesim.log", "dsnfil.tmp", "ldsout.tmp", "PATH"};
    // Program files take the project's base name, the building's temporary files take the
    // building's file name as a prefix, and the weather file has a fixed name.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"input2.tmp", base + ".inp"},        {"doebdl.out", base + ".bdl"},      {"doesim.out", base + ".sim"},
        {"weather.bin", "Moteurweather.bin"}, {"doebdl.log", bld + "doebdl.log"}, {"doesim.log", bld + "doesim.log"},
        {"dsnfil.tmp", bld + "dsnfil.tmp"},   {"ldsout.tmp", bld + "ldsout.tmp"}};
    const char* programs[] = {"doebdl", "doesim"};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(programs[i]);
        EXPECT_EQ(calls[i].Program, programs[i]);
        // Each program is started from its copy in the results folder with no further arguments;
        // Folder has no trailing slash while Res has one.
        EXPECT_EQ(calls[i].Argv, std::vector<std::string>{Res + programs[i] + ".exe"});
        EXPECT_EQ(calls[i].Folder + "/", Res);
        EXPECT_EQ(calls[i].Names(), names);
        for (const auto& [name, value] : values) EXPECT_EQ(calls[i].Value(name), value) << name;
        EXPECT_TRUE(calls[i].HasInput);
        EXPECT_EQ(calls[i].Input, "INPUT LOADS ..\nEND ..\n");
    }

    // The listings read back, the program logs gathered into the building's log.
    for (const auto& [list, ext] : {std::pair{&Calc->slInterm(), ".bdl"}, std::pair{&Calc->slOutput(), ".sim"}}) {
        plat::TStringList written;
        written.LoadFromFile(file + ext);
        // More than one line shows the fixture really was written, so the equality below cannot
        // hold on two empty lists.
        EXPECT_GT(written.Count(), 1) << ext;
        EXPECT_EQ(list->ToVector(), written.ToVector()) << ext;
    }
    const std::string log = plat::ReadFileBytes(file + ".log");
    // The two program logs are gathered in run order, so doebdl's text must come before doesim's
    // in the building's log.
    EXPECT_LT(log.find("fake doebdl log"), log.find("fake doesim log")) << log;
    // Once gathered, the per-program logs are removed from the results folder.
    EXPECT_FALSE(plat::FileExists(Res + bld + "doebdl.log"));
    EXPECT_FALSE(plat::FileExists(Res + bld + "doesim.log"));
    EXPECT_TRUE(plat::FileExists(Res + base + ".Process.log"));
    // The engine's console log keeps what doesim printed while running.
    EXPECT_NE(plat::ReadFileBytes(Res + base + ".exe.log").find("doesim running"), std::string::npos);
}

TEST_F(TDoe2RunTest, EngineFailuresBecomeRunErrors)
{
    // Setup changes the fake engine before the run, Errors is the exact list of run error texts,
    // and Calls is how many programs were started.
    struct TCase {
        const char* What;
        std::function<void(TFakeDoe2Engine&)> Setup;
        std::vector<std::string> Errors;
        std::size_t Calls;
    };
    // With two no-simulation lines from doebdl and one from doesim there are three errors, all
    // with the text "BDL". A program exiting with code 4 still lets the second one start, giving
    // two calls, but a missing first program starts neither.
    const TCase cases[] = {
        {"one error per no-simulation line of each log",
         [](TFakeDoe2Engine& e) {
             e.Options().Bdl.NoSimulationLines = 2;
             e.Options().Sim.NoSimulationLines = 1;
         },
         {"BDL", "BDL", "BDL"},
         2},
        {"an internal error on the last line",
         [](TFakeDoe2Engine& e) { e.Options().Sim.LastLine = "*ERR* CALCUL IMPOSSIBLE"; },
         {"*ERR* CALCUL IMPOSSIBLE"},
         2},
        {"a missing second program", [](TFakeDoe2Engine& e) { e.Options().Sim.Installed = false; }, {"Process=2"}, 1},
        {"a missing first program: the second does not start",
         [](TFakeDoe2Engine& e) { e.Options().Bdl.Installed = false; },
         {"Process=2"},
         0},
        {"a program that fails", [](TFakeDoe2Engine& e) { e.Options().Bdl.ExitCode = 4; }, {"ExitCode=4"}, 2},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case gets a fresh project in its own subfolder, "cas1/", "cas2/" and so on, so one
        // case's files and engine settings cannot leak into the next.
        MakeProject("cas" + std::to_string(++n) + "/");
        c.Setup(*Engine);
        Run();
        EXPECT_EQ(RunErrorTexts(), c.Errors);
        EXPECT_FALSE(Calc->RunOK());
        EXPECT_EQ(Engine->Calls().size(), c.Calls);
        // One end notification is expected per case, even for runs that fail before any program
        // starts.
        EXPECT_EQ(RunEnds, 1);
    }
}

TEST_F(TDoe2RunTest, ProgramsAreFoundWhateverTheirLetterCase)
{
    // Installs the fake programs in the engine folder and then renames them with other letter
    // cases.
    Engine->Write();
    ASSERT_TRUE(plat::RenameFile(Exe + "doebdl.exe", Exe + "DOEBDL.exe"));
    ASSERT_TRUE(plat::RenameFile(Exe + "doesim.exe", Exe + "DoeSim.EXE"));
    // The copy must find the renamed programs; access with X_OK checks that the copies in the
    // results folder can still be executed.
    Calc->CopyFiles();
    // Copied under the names the run starts, exec bits kept.
    for (const char* name : {"doebdl.exe", "doesim.exe"}) EXPECT_EQ(::access((Res + name).c_str(), X_OK), 0) << name;
    // Run is called directly here, bypassing the fixture's Run helper.
    Calc->Run(1);
    EXPECT_TRUE(Calc->RunOK());
    EXPECT_EQ(Engine->Programs(), (std::vector<std::string>{"doebdl", "doesim"}));

    // In one folder for programs and results, the installed names are started as they are.
    Project->SetPathDATA(Dir / "prog/");
    ASSERT_TRUE(Project->SamePath());
    Engine->ClearCalls();
    Calc->Run(1);
    EXPECT_TRUE(Calc->RunOK()) << Calc->RunError();
    const auto calls = Engine->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Argv[0], Exe + "DOEBDL.exe");
    EXPECT_EQ(calls[1].Argv[0], Exe + "DoeSim.EXE");
}

TEST_F(TDoe2RunTest, StoppedRunReadsNothing)
{
    const std::string file = Building->FileName();
    WriteFile(file + ".sim", {"listing d'une autre fois"});
    // Keeps doebdl running long enough for the progress callback to ask for a stop before doesim
    // starts.
    Engine->Options().Bdl.SleepSeconds = 5;
    // Asks for a stop at the first progress report.
    Project->OnCalcRunCalculating = [](TXJCustomCalculation*, const std::string&, bool& Stop, int, int) {
        Stop = true;
    };
    Run();
    EXPECT_TRUE(Calc->RunStop());
    EXPECT_FALSE(Calc->RunOK());
    EXPECT_TRUE(RunErrors.empty());
    EXPECT_EQ(Engine->Programs(), std::vector<std::string>{"doebdl"});
    // The stale .sim written above must not be read into the output listing, and no building log
    // is written.
    EXPECT_EQ(Calc->slOutput().Count(), 0);
    EXPECT_FALSE(plat::FileExists(file + ".log"));
    EXPECT_EQ(RunEnds, 1);
}

TEST_F(TDoe2RunTest, FailureWhileReadingGivesItsOwnRunError)
{
    // The building's log cannot be written: a folder holds its name.
    plat::ForceDirectories(Building->FileName() + ".log/");
    Run();
    EXPECT_EQ(RunErrorTexts(), std::vector<std::string>{"DOE2calculation.run"});
    EXPECT_FALSE(Calc->RunOK());
    EXPECT_EQ(RunEnds, 1);
}

TEST_F(TDoe2RunTest, WithoutSimulationNoProgramStarts)
{
    // With no simulation asked for, the run still ends and notifies once, but nothing is copied
    // and no program starts.
    Project->SetNoSimulation(true);
    Run();
    EXPECT_TRUE(Engine->Calls().empty());
    EXPECT_FALSE(plat::FileExists(Res + "doebdl.exe"));   // nothing copied either
    EXPECT_EQ(RunEnds, 1);

    // A missing weather file stops the run before any program.
    Project->SetNoSimulation(false);
    // Deleting the weather file stops the run before any program starts; RunEnds keeps counting
    // within the test, hence 2.
    plat::DeleteFile(Rule->WeatherFile());
    Run();
    EXPECT_FALSE(Calc->RunOK());
    EXPECT_TRUE(Engine->Calls().empty());
    EXPECT_EQ(RunEnds, 2);
}

TEST_F(TDoe2RunTest, TemporaryFilesOfTheBuildingAreKeptBetweenRuns)
{
    const std::string bld = plat::ExtractFileName(Building->FileName2());
    // The first two are the building's kept loads files; the third file, with the engine's prefix,
    // is expected to be deleted in every mode.
    const std::vector<std::string> temps = {bld + "dsnfil.tmp", bld + "ldsout.tmp", "Moteurautre.tmp"};
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        for (const std::string& t : temps) WriteFile(Res + t, {"x"});
        // In mode 1 the building's temporary files are deleted; in mode 0 they are kept.
        Run(mode);
        EXPECT_EQ(plat::FileExists(Res + temps[0]), mode != 1);
        EXPECT_EQ(plat::FileExists(Res + temps[1]), mode != 1);
        EXPECT_FALSE(plat::FileExists(Res + temps[2]));
    }
}

// The loads run leaves the two kept loads files; every systems run deletes the building's temporary files, so
// the sizing steps must put them back for the step after and for the final run.
TEST_F(TDoe2RunTest, SizingStepsLeaveTheLoadsFilesForTheFinalRun)
{
    const std::string bld = plat::ExtractFileName(Building->FileName2());
    const std::vector<std::string> kept = {"dsnfil.tmp", "ldsout.tmp"};
    // WriteFile ends each line with a newline, which is why the read-back below compares against
    // the text plus "\n".
    for (const std::string& k : kept) WriteFile(Res + bld + k, {"charges " + k});
    // With sizing enabled for both systems and plant and a sizing ratio set, ExecuteAutoSizeRuns
    // performs two steps of two programs each, four calls in all.
    Building->SetGoAutoSize(dstSYSTEMS, true);
    Building->SetGoAutoSize(dstPLANT, true);
    Calc->SetHaveSizingRatio(true);
    // Marks the calculation as having run OK before the sizing steps start.
    Calc->SetRunOK(true);
    SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
    Engine->Write();
    Calc->CopyFiles();

    // ExecuteAutoSizeRuns is only available on the DOE-2 building class, hence the downcast and
    // its null check.
    auto* building = dynamic_cast<TXJDoe2Building*>(Building);
    ASSERT_NE(building, nullptr);
    building->ExecuteAutoSizeRuns();
    EXPECT_TRUE(Calc->RunOK()) << ::testing::PrintToString(RunErrors);
    const auto calls = Engine->Calls();
    // Two steps of the two programs, each started with the loads files in place.
    ASSERT_EQ(calls.size(), 4u);
    // Kept lists the loads files present when each program was started; each of the four calls
    // must have found both.
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].Kept, kept) << "appel " << i + 1;
    // The final run finds them as the loads run left them, and no copy stays behind.
    for (const std::string& k : kept) {
        EXPECT_EQ(plat::ReadFileBytes(Res + bld + k), "charges " + k + "\n") << k;
        // The .tem files used while restoring the loads files must all be gone after the final
        // step.
        EXPECT_FALSE(plat::FileExists(Res + bld + plat::ChangeFileExt(k, ".tem"))) << k;
    }
    // After the sizing steps the building's auto-size mode is back to -1.
    EXPECT_EQ(Building->AutoSizeMode(), -1);
}

// ---------------------------------------------------------------------------------------------------------
// Files of the calculation

TEST_F(TDoe2RunTest, SimulationFilesAreDeletedOnlyInTheResultsFolder)
{
    // Work files of the engine, together with the programs and weather file copied into the
    // results folder, are all expected to be deleted there.
    const std::vector<std::string> work = {
        "ctrl.tmp",   "for008",     "hrpplt01.bin",      "hdrfil.bin",           "w4lib.dat",
        "doebdl.exe", "doesim.exe", "Moteurweather.bin", "AnalyseSimHoraire.xls"};
    // Data files are matched without regard to letter case, since ".DAT" is deleted as well as
    // ".dat".
    const std::vector<std::string> data = {"CEC1_01.dat", "CEC2_02.DAT"};
    const auto fill = [&](const std::string& folder) {
        for (const auto& list : {work, data})
            for (const std::string& f : list) WriteFile(folder + f, {"x"});
        WriteFile(folder + "autre.txt", {"x"});
        // A subfolder whose name matches the data-file pattern is neither deleted nor entered.
        plat::ForceDirectories(folder + "CECsous.dat/");
        WriteFile(folder + "CECsous.dat/CEC3_01.dat", {"x"});
    };
    fill(Res);
    WriteFile(Dir / "dehors.dat", {"x"});
    // A symbolic link whose name matches the data-file pattern is kept, and so is the file it
    // points to outside the results folder.
    ASSERT_EQ(::symlink((Dir / "dehors.dat").c_str(), (Res + "CEClien.dat").c_str()), 0);
    Calc->DeleteSimFiles(true);
    for (const auto& list : {work, data})
        for (const std::string& f : list) EXPECT_FALSE(plat::FileExists(Res + f)) << f;
    EXPECT_TRUE(plat::FileExists(Res + "autre.txt"));
    EXPECT_TRUE(plat::FileExists(Res + "CECsous.dat/CEC3_01.dat"));
    EXPECT_TRUE(std::filesystem::is_symlink(Res + "CEClien.dat"));
    EXPECT_TRUE(plat::FileExists(Dir / "dehors.dat"));

    // Without the flag and without erasing the data files, the data files stay.
    fill(Res);
    // Without the flag and with the project's erase setting off, only the data files survive; work
    // files such as ctrl.tmp are still removed.
    Project->SetEraseDataFiles(false);
    Calc->DeleteSimFiles(false);
    for (const std::string& f : data) EXPECT_TRUE(plat::FileExists(Res + f)) << f;
    EXPECT_FALSE(plat::FileExists(Res + "ctrl.tmp"));

    // Results kept in the engine's folder: the programs, libraries and data files there stay.
    Project->SetPathRES(ctDOE2, Exe);
    fill(Exe);
    Calc->DeleteSimFiles(true);
    for (const char* f : {"doebdl.exe", "doesim.exe", "hdrfil.bin", "w4lib.dat", "CEC1_01.dat"})
        EXPECT_TRUE(plat::FileExists(Exe + f)) << f;
    EXPECT_FALSE(plat::FileExists(Exe + "ctrl.tmp"));
}

// ---------------------------------------------------------------------------------------------------------
// Run period

TEST_F(TDoe2RunTest, LeapYearRunPeriodsMoveOffTheTwentyNinthOfFebruary)
{
    // Expected holds four dates, indexes 0 to 3 of GetRunPeriodDate, as year, month and day.
    struct TCase {
        const char* What;
        int From[3];
        int To[3];
        int Expected[4][3];
    };
    // Example: 2008-04-01 to 2009-03-31 gives a first part from 2008-04-02 to 2008-12-31 and a
    // second part from 2003-01-01 to 2003-04-01, one day later than 31 March.
    const TCase cases[] = {
        {"March to December 2008",
         {2008, 3, 1},
         {2008, 12, 31},
         {{2008, 3, 2}, {2008, 12, 31}, {2003, 1, 1}, {2003, 1, 1}}},
        {"January of a leap year is unchanged",
         {2008, 1, 5},
         {2008, 1, 20},
         {{2008, 1, 5}, {2008, 1, 20}, {2008, 1, 5}, {2008, 1, 20}}},
        {"from January to June", {2008, 1, 1}, {2008, 6, 30}, {{2008, 1, 1}, {2008, 7, 1}, {2008, 1, 1}, {2008, 7, 1}}},
        {"the whole leap year",
         {2008, 1, 1},
         {2008, 12, 31},
         {{2008, 1, 1}, {2008, 12, 31}, {2003, 1, 1}, {2003, 1, 1}}},
        {"over two years from April",
         {2008, 4, 1},
         {2009, 3, 31},
         {{2008, 4, 2}, {2008, 12, 31}, {2003, 1, 1}, {2003, 4, 1}}},
        {"from the last day of the leap year",
         {2008, 12, 31},
         {2009, 1, 15},
         {{2003, 1, 1}, {2003, 1, 16}, {2003, 1, 1}, {2003, 1, 16}}},
        {"ending on 28 February of a later leap year: 29 February of 2003 is 1 March",
         {2008, 1, 1},
         {2012, 2, 28},
         {{2008, 1, 1}, {2008, 12, 31}, {2003, 1, 1}, {2003, 3, 1}}},
        {"a leap year only in the second part is unchanged",
         {2007, 6, 1},
         {2008, 5, 31},
         {{2007, 6, 1}, {2007, 12, 31}, {2008, 1, 1}, {2008, 5, 31}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The run period comes from the electricity billing dates, whose period must be updated
        // before InitRunPeriod reads it.
        TXJBillingDate* dates = Project->BillingDates().DatesOfEnergy(etElectricity);
        dates->ClearDates();
        dates->AddDate(c.From[0], c.From[1], c.From[2]);
        dates->AddDate(c.To[0], c.To[1], c.To[2]);
        Project->BillingDates().UpdatePeriod();
        Calc->InitRunPeriod();
        for (int i = 0; i < 4; ++i) {
            const int* e = c.Expected[i];
            EXPECT_EQ(Calc->GetRunPeriodDate(i), plat::EncodeDate(e[0], e[1], e[2])) << "date " << i;
        }
    }
    // The 2008 year substitutes 2003, whose 1 January is a Wednesday as 31 December 2008.
    EXPECT_EQ(plat::DayOfWeek(plat::EncodeDate(2008, 12, 31)), plat::DayOfWeek(plat::EncodeDate(2003, 1, 1)));
}

TEST_F(TDoe2RunTest, RunPeriodTextsAndRunCount)
{
    // The text is the upper-case three-letter month, the day without padding, a comma and the
    // year; a 29 February is written as given.
    const std::pair<std::array<int, 3>, const char*> cases[] = {
        {{2006, 1, 1}, "JAN 1,2006"}, {{2003, 12, 31}, "DEC 31,2003"}, {{2008, 2, 29}, "FEB 29,2008"}};
    for (const auto& [d, text] : cases) {
        Calc->SetRunPeriodDate(2, plat::EncodeDate(d[0], d[1], d[2]));
        EXPECT_EQ(Calc->GetRunPeriod(2), text);
    }
    // One run more than the rule asks for: 1, 3 for the proposed building, 4 for the new construction's
    // reference, 3 for the second proposed building.
    EXPECT_EQ(Calc->GetTotalRuns(), 12);
    // Disabling the second proposed building removes its 3 runs, 12 - 3 = 9.
    Rule->Bproposed()->SetEnabled(false);
    EXPECT_EQ(Calc->GetTotalRuns(), 9);
}

TEST_F(TDoe2RunTest, InternalErrorIsTheLastLineWithItsMarker)
{
    // Only the last line counts, and only if it contains "*ERR*": an empty list, a marker on an
    // earlier line, or "ERR" without asterisks all give an empty text. The line is returned with
    // its leading space.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, ""},
        {{"début", " *ERR* fin"}, " *ERR* fin"},
        {{"*ERR* début", "fin"}, ""},
        {{"ERR fin"}, ""},
    };
    for (const auto& [lines, expected] : cases) EXPECT_EQ(Calc->FindInternalError(List(lines)), expected);
}

}   // namespace
