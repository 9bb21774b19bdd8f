// Calculations and engine runs: the lock file, the rule factory, the list's execution order, run periods,
// folders and keywords; and the run of an engine program, played by a small shell script written by each
// test: success, non-zero exit, a kill from outside, a stop from the progress handler, a missing program, an
// environment too large for its block, standard input, bounded output, internal errors and progress.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "ModelProjectTestSupport.h"
#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "TXJCustomRule.h"

namespace {

// An engine as the adapters make them: run files named "essai", an internal error found in the output, and
// progress read from lines "RUN <n> LEFT <s>".
class TFakeEngineCalc : public TXJCustomCalculation {
public:
    // Sets the run file name and the three extensions that the run's files are named from;
    // FoldersNamesAndKeywords expects the ini file to come out as "essai.ini" because of this
    // name.
    TFakeEngineCalc()
    {
        FFileName = "essai";
        FInputFileExt = ".inp";
        FIntermFileExt = ".bdl";
        FOutputFileExt = ".sim";
    }
    // Returns a fixed message at the first line holding "INTERNAL" and an empty string otherwise.
    // InternalErrorFoundInTheOutputFailsTheRun expects this exact text at the end of RunError.
    std::string FindInternalError(const plat::TStringList& sl) override
    {
        for (int i = 0; i < sl.Count(); ++i)
            if (sl.Get(i).find("INTERNAL") != std::string::npos) return "Erreur interne du moteur";
        return std::string();
    }
    // For "RUN 3 LEFT 20": p = 0, RunNo = atoi("3 LEFT 20") = 3, q = 6, SecondsLeft = atoi("20") =
    // 20, Msg = "Simulation 3". A chunk without "RUN " leaves all three outputs as they came in.
    void ParseRunOutput(const std::string& S, int& RunNo, int& SecondsLeft, std::string& Msg) override
    {
        const std::size_t p = S.find("RUN ");
        if (p == std::string::npos) return;
        RunNo = std::atoi(S.c_str() + p + 4);
        // The search for "LEFT " starts at the run marker, so a "LEFT " earlier in the chunk is
        // not read. Without it, SecondsLeft keeps its incoming value.
        const std::size_t q = S.find("LEFT ", p);
        if (q != std::string::npos) SecondsLeft = std::atoi(S.c_str() + q + 5);
        Msg = "Simulation " + std::to_string(RunNo);
    }
    // Only records the field and schedule name for the tests. FoldersNamesAndKeywords expects the
    // one-argument overload to turn "SCH-07" into the field "SY_07" here.
    void TransformSchedule(const std::string& Field, const std::string& SchName, const std::string& Section,
                           const std::string& Title) override
    {
        LastField = Field;
        LastSchedule = SchName;
        (void)Section;
        (void)Title;
    }
    using TXJCustomCalculation::TransformSchedule;
    // Counts calls and reports failure when FailOnExecute is set.
    // ListExecutesWhileTheCalculationsGoOn uses this to see the list stop after the first failed
    // calculation.
    void Execute() override
    {
        ++Executed;
        SetRunOK(!FailOnExecute);
    }
    std::string LastField, LastSchedule;
    int Executed = 0;
    bool FailOnExecute = false;
};

// An engine that keeps the base's progress reading (the DOE-2 adapters have no parser of their own).
class TNoParserCalc : public TFakeEngineCalc {
public:
    // Forwards to the base reading. ProgressOfAReadChunkFollowsTheEngineParser expects that
    // reading to give run -1, 0 seconds and an empty message at every step, even for a chunk
    // holding "RUN 4 LEFT 9".
    void ParseRunOutput(const std::string& S, int& RunNo, int& SecondsLeft, std::string& Msg) override
    {
        TXJCustomCalculation::ParseRunOutput(S, RunNo, SecondsLeft, Msg);
    }
};

// A parser that empties its message before reading the chunk.
class TClearingParserCalc : public TFakeEngineCalc {
public:
    void ParseRunOutput(const std::string& S, int& RunNo, int& SecondsLeft, std::string& Msg) override
    {
        // Emptying first means a chunk without "RUN " gives an empty message instead of whatever
        // message was passed in.
        Msg.clear();
        TFakeEngineCalc::ParseRunOutput(S, RunNo, SecondsLeft, Msg);
    }
};

class TXJCustomCalculationTest : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        // Every calculation type builds the fake engine, so the static_casts to TFakeEngineCalc in
        // MakeProject and in the list test stay valid.
        for (TXJCalculationType e : {ctDOE2, ctEPlus, ctDOE22})
            ModelFactories().SetCalculation(e, [] { return XJCreate<TFakeEngineCalc>(); });
    }

    // A project of one engine and one rule whose proposed building is current; results and engine folders
    // inside the test's folder.
    void MakeProject()
    {
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
        Project->SetPathDATA(Dir.Path());
        Project->SetPathEXE(Dir / "prog/");
        Project->SetEraseFiles(false);
        // Index 0 is the single ctDOE2 calculation asked for above; the cast holds only because
        // SetUp registered the fake factory.
        Calc = static_cast<TFakeEngineCalc*>(Project->Calculations().GetCalculation(0));
        TXJCustomRule* rule = Calc->Rules().Items(0);
        rule->MakeCurrent();
        Calc->SetBuilding(rule->Bproposed());
        rule->SetBuilding(rule->Bproposed());
        // The run writes its logs into the results folder and the scripts live in the engine
        // folder, so both must exist before anything runs.
        plat::ForceDirectories(Calc->GetPathResults());
        plat::ForceDirectories(Calc->GetPathExecute());
        // With NoSimulation set, BeginRun skips the weather file check.
        // BeginRunChecksTheWeatherFileUnlessNoSimulation shows that without it the run would fail
        // before any engine starts.
        Project->SetNoSimulation(true);
        Calc->BeginRun(1);
    }

    // The fake engine: a shell script in the engine folder.
    std::string Engine(const std::string& body, const std::string& name = "moteur.sh")
    {
        // The engine folder path is joined directly to the name, so it carries its trailing
        // separator.
        const std::string file = Calc->GetPathExecute() + name;
        WriteFile(file, {"#!/bin/sh", body});
        ::chmod(file.c_str(), 0755);
        // Only the bare name is returned; Run passes the engine folder to RunProcess separately.
        return name;
    }

    // The default block holds two NUL-terminated entries, "A=un" (5 bytes) and "B=deux" (7 bytes),
    // 12 in all. The length must be given because a C string would stop at the first NUL.
    void Run(const std::string& program, const std::string& env = std::string("A=un\0B=deux\0", 12))
    {
        Calc->RunProcess(Calc->GetPathExecute(), program, env);
    }

    std::string ExeLog() { return plat::ReadFileBytes(Calc->GetPathResults() + Calc->BaseName() + ".exe.log"); }
    std::string ProcessLog() { return plat::ReadFileBytes(Calc->GetPathResults() + Calc->BaseName() + ".Process.log"); }

    std::unique_ptr<TXJProject> Project;
    TFakeEngineCalc* Calc = nullptr;
};

TEST_F(TXJCustomCalculationTest, EngineRunsToSuccessWithItsOwnEnvironment)
{
    MakeProject();
    ::setenv("MOR_ESSAI_PARENT", "secret", 1);
    Run(Engine("echo \"A=$A B=$B P=${MOR_ESSAI_PARENT:-absent}\"\ncommand -v ls >/dev/null && echo chemin\n"
               "echo erreur >&2\nexit 0"));
    ::unsetenv("MOR_ESSAI_PARENT");
    EXPECT_TRUE(Calc->RunOK());
    EXPECT_FALSE(Calc->RunStop());
    EXPECT_EQ(Calc->ErrorCode(), 0u);
    EXPECT_EQ(Calc->RunError(), "");
    EXPECT_EQ(Calc->BaseName(), plat::ExtractFileName(Calc->Building()->FileName()));
    const std::string out = ExeLog();
    EXPECT_NE(out.find("A=un B=deux P=absent"), std::string::npos) << out;
    EXPECT_NE(out.find("chemin"), std::string::npos) << "PATH manque à l'environnement";
    EXPECT_NE(out.find("erreur"), std::string::npos) << "la sortie d'erreur passe par le même tuyau";
    const std::string log = ProcessLog();
    // The process log marks each stage of the run with a tab-led line; each of these must appear
    // once a run has succeeded.
    for (const char* piece : {"\tRunning \"", "\tWaiting for ...", "\tWait for ...", "\tReadfile2 (",
                              "\tComplete.. closing files", "\tDone"})
        EXPECT_NE(log.find(piece), std::string::npos) << piece;
}

TEST_F(TXJCustomCalculationTest, EngineThatFailsOrIsKilledFailsTheRun)
{
    struct Case {
        const char* Body;
        const char* Error;
    } cases[] = {
        {"echo tout va bien\nexit 3", "ExitCode=3"},
        {"echo tout va bien\nkill -9 $$", "Signal=9"},
    };
    // A fresh project for each case, so the killed run does not start from the state left by the
    // failing one.
    for (const auto& c : cases) {
        MakeProject();
        Run(Engine(c.Body));
        EXPECT_FALSE(Calc->RunOK()) << c.Body;
        EXPECT_FALSE(Calc->RunGO()) << c.Body;
        // The error text ends with the exit code for a normal exit and with the signal number for
        // a kill.
        EXPECT_TRUE(plat::EndsStr(c.Error, Calc->RunError())) << Calc->RunError();
        EXPECT_GT(Calc->Building()->Errors().Count(), 0) << c.Body;
    }
}

TEST_F(TXJCustomCalculationTest, ErasedFilesReportTheCodeOnly)
{
    MakeProject();
    // With files erased, the error ends with " : " and the AbnormalEndError code instead of the
    // engine's exit code.
    Project->SetEraseFiles(true);
    Run(Engine("exit 4"));
    EXPECT_TRUE(plat::EndsStr(" : " + std::to_string(TXJCustomCalculation::AbnormalEndError), Calc->RunError()))
        << Calc->RunError();
}

TEST_F(TXJCustomCalculationTest, StopFromTheProgressHandlerEndsTheEngine)
{
    MakeProject();
    int calls = 0;
    Project->OnCalcRunCalculating = [&](TXJCustomCalculation*, const std::string&, bool& Stop, int, int) {
        ++calls;
        Stop = true;
    };
    const auto start = std::chrono::steady_clock::now();
    // The shell waits on a background sleep of 30 seconds. The 10-second bound below holds only if
    // a stop from the handler ends the engine instead of waiting for it.
    Run(Engine("sleep 30 & wait"));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    EXPECT_LT(seconds.count(), 10);
    EXPECT_TRUE(Calc->RunStop());
    // A stop is not a failure: RunOK stays true and RunError empty, but RunGO turns false.
    EXPECT_TRUE(Calc->RunOK());
    EXPECT_FALSE(Calc->RunGO());
    EXPECT_EQ(Calc->RunError(), "");
    EXPECT_GE(calls, 1);
    // A stopped calculation runs nothing more.
    Run(Engine("echo encore > encore.txt"));
    EXPECT_FALSE(plat::FileExists(Calc->GetPathExecute() + "encore.txt"));
}

TEST_F(TXJCustomCalculationTest, MissingProgramGivesFileNotFound)
{
    MakeProject();
    // No script of this name is written, so the program cannot be started.
    Run("absent.exe");
    EXPECT_EQ(Calc->ErrorCode(), 2u);
    EXPECT_FALSE(Calc->RunOK());
    EXPECT_TRUE(plat::EndsStr("Process=2", Calc->RunError())) << Calc->RunError();
}

TEST_F(TXJCustomCalculationTest, EnvironmentTooLargeForItsBlockIsRefused)
{
    MakeProject();
    const std::string program = Engine("echo lance > lance.txt");
    // 8,191 bytes of entries and their NUL: the block still holds the closing zero.
    const std::string fits = "W=" + std::string(8188, 'x') + std::string(1, '\0');
    ASSERT_EQ(fits.size(), TXJCustomCalculation::EnvironmentBlockSize - 1);
    Run(program, fits);
    EXPECT_TRUE(Calc->RunOK());
    EXPECT_TRUE(plat::FileExists(Calc->GetPathExecute() + "lance.txt"));
    // Removing the marker lets the refused run below show that its program never started.
    plat::DeleteFile(Calc->GetPathExecute() + "lance.txt");

    MakeProject();
    // One more byte makes 8192 bytes of entries, leaving no room for the closing zero. The run is
    // refused before the program starts, and the failure code is reported as "Process=<code>".
    const std::string tooBig = "W=" + std::string(8189, 'x') + std::string(1, '\0');
    Run(program, tooBig);
    EXPECT_FALSE(Calc->RunOK());
    EXPECT_NE(Calc->ErrorCode(), 0u);
    EXPECT_TRUE(plat::EndsStr("Process=" + std::to_string(Calc->ErrorCode()), Calc->RunError()));
    EXPECT_FALSE(plat::FileExists(Calc->GetPathExecute() + "lance.txt"));
    // The block's size counts the text in the ANSI code page: "é" is one byte there.
    MakeProject();
    std::string accents = "W=";
    // Counted with each "é" as one byte, the entry is 2 + 4000 + 1 = 4003 bytes, well inside the
    // block.
    for (int i = 0; i < 4000; ++i) accents += "é";
    accents += std::string(1, '\0');
    Run(program, accents);
    EXPECT_TRUE(Calc->RunOK()) << Calc->RunError();
}

TEST_F(TXJCustomCalculationTest, EngineReadingStandardInputDoesNotReadItsOwnOutput)
{
    MakeProject();
    // The engine's standard input is at its end, so read fails and prints "fin" instead of taking
    // back the "premiere" line the engine wrote.
    Run(Engine("echo premiere\nif read ligne; then echo \"lu:$ligne\"; else echo fin; fi"));
    EXPECT_TRUE(Calc->RunOK());
    const std::string out = ExeLog();
    EXPECT_NE(out.find("fin"), std::string::npos) << out;
    EXPECT_EQ(out.find("lu:"), std::string::npos) << out;
}

TEST_F(TXJCustomCalculationTest, CapturedOutputIsBounded)
{
    MakeProject();
    // 2000 lines of about 20 bytes go far beyond 1000 bytes. The log may run past the limit by at
    // most 100 bytes, and the process log records the truncation with the limit.
    Calc->SetMaxRunOutput(1000);
    Run(Engine("i=0\nwhile [ $i -lt 2000 ]; do echo ligne-de-sortie-$i; i=$((i+1)); done\nexit 0"));
    EXPECT_TRUE(Calc->RunOK());
    EXPECT_LE(plat::FileSize(Calc->GetPathResults() + Calc->BaseName() + ".exe.log"), 1100);
    EXPECT_NE(ProcessLog().find("\tOutput truncated (1000)"), std::string::npos);
}

TEST_F(TXJCustomCalculationTest, InternalErrorFoundInTheOutputFailsTheRun)
{
    MakeProject();
    // The script exits with 0, yet the "INTERNAL" line alone fails the run.
    Run(Engine("echo debut\necho 'INTERNAL ERROR 12'\nexit 0"));
    EXPECT_FALSE(Calc->RunOK());
    EXPECT_EQ(Calc->InternalError(), "Erreur interne du moteur");
    EXPECT_TRUE(plat::EndsStr("Erreur interne du moteur", Calc->RunError())) << Calc->RunError();
}

TEST_F(TXJCustomCalculationTest, ProgressReachesTheHandlerAndSilenceCountsAsNoRun)
{
    MakeProject();
    std::vector<std::pair<int, int>> seen;
    std::vector<std::string> messages;
    Project->OnCalcRunCalculating = [&](TXJCustomCalculation*, const std::string& Msg, bool&, int RunNo, int Left) {
        seen.emplace_back(RunNo, Left);
        messages.push_back(Msg);
    };
    // The first chunk gives (3, 20). A second of silence makes a read fail, reported as run -1
    // with an empty message and logged as "ReadFile Failed". The later plain line reaches the
    // handler with the earlier 20 seconds still in place.
    Run(Engine("echo 'RUN 3 LEFT 20'\nsleep 1\necho 'sans progression'\nsleep 1"));
    EXPECT_TRUE(Calc->RunOK());
    ASSERT_FALSE(seen.empty());
    bool sawProgress = false, sawSilence = false, keptAfterPlainLine = false;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i] == std::make_pair(3, 20) && messages[i] == "Simulation 3") sawProgress = true;
        if (seen[i].first == -1 && messages[i].empty()) sawSilence = true;
        if (messages[i].find("sans progression") != std::string::npos && seen[i].second == 20)
            keptAfterPlainLine = true;
    }
    EXPECT_TRUE(sawProgress);
    EXPECT_TRUE(sawSilence);
    EXPECT_TRUE(keptAfterPlainLine);
    EXPECT_NE(ProcessLog().find("\tReadFile Failed =("), std::string::npos);
}

// What the handler sees for an engine printing "RUN 4 LEFT 9", with the given calculation class: every step
// (everyStep) or at least one step (else) gives this run number, these seconds and this message.
struct TParserCase {
    const char* name;
    // Installed as the ctDOE2 factory before MakeProject, so the project's calculation is of the
    // case's class.
    std::function<std::unique_ptr<TXJCustomCalculation>()> make;
    bool everyStep;
    int runNo;
    int left;
    const char* msg;
};

TEST_F(TXJCustomCalculationTest, ProgressOfAReadChunkFollowsTheEngineParser)
{
    const TParserCase cases[] = {
        {"base parser: no run, no message", [] { return XJCreate<TNoParserCalc>(); }, true, -1, 0, ""},
        {"parser that empties its message first", [] { return XJCreate<TClearingParserCalc>(); }, false, 4, 9,
         "Simulation 4"},
    };
    for (const TParserCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the factory set in SetUp, which runs again before each test.
        ModelFactories().SetCalculation(ctDOE2, c.make);
        MakeProject();
        int steps = 0, matching = 0;
        Project->OnCalcRunCalculating = [&](TXJCustomCalculation*, const std::string& Msg, bool&, int RunNo, int Left) {
            ++steps;
            if (RunNo == c.runNo && Left == c.left && Msg == c.msg) ++matching;
        };
        Run(Engine("echo 'RUN 4 LEFT 9'\nsleep 1"));
        EXPECT_TRUE(Calc->RunOK());
        ASSERT_GT(steps, 0);
        // The base parser gives (-1, 0, "") on every step. The clearing parser matches only on
        // steps that read the "RUN" line, because other steps leave it an empty message.
        if (c.everyStep)
            EXPECT_EQ(matching, steps);
        else
            EXPECT_GT(matching, 0);
        // Drops the project before the next case; Calc points into it until MakeProject assigns it
        // again.
        Project.reset();
    }
}

TEST_F(TXJCustomCalculationTest, BeginRunChecksTheWeatherFileUnlessNoSimulation)
{
    MakeProject();
    int starts = 0;
    Project->OnCalcRunStart = [&](TXJCustomCalculation*, int, int) { ++starts; };
    Project->SetNoSimulation(true);
    // With NoSimulation, BeginRun succeeds without firing the start event.
    Calc->BeginRun(0);
    EXPECT_TRUE(Calc->RunOK());
    EXPECT_EQ(starts, 0);

    Project->SetNoSimulation(false);
    const int errors = Calc->Building()->Errors().Count();
    // Without NoSimulation, the start event fires first. The check then adds exactly one error,
    // coded 300006, to the building and fails the run.
    Calc->BeginRun(0);
    EXPECT_FALSE(Calc->RunOK());
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(Calc->Building()->Errors().Count(), errors + 1);
    EXPECT_EQ(Calc->Building()->Errors().Codes(errors), 300006);
    EXPECT_EQ(Calc->RunIndex(), 3);
}

TEST_F(TXJCustomCalculationTest, LockFileMarksTheCalculationInProgress)
{
    MakeProject();
    const std::string lock = Calc->GetPathResults() + "lock";
    int starts = -1;
    Project->OnCalcRunStart = [&](TXJCustomCalculation*, int RunNo, int) { starts = RunNo; };
    // BeginCalc creates the lock file in the results folder, fires the start event with run 0,
    // becomes the project's current calculation and writes its ini file. EndCalc removes the lock.
    Calc->BeginCalc();
    EXPECT_TRUE(plat::FileExists(lock));
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(Project->Calculation(), Calc);
    EXPECT_EQ(Calc->RunIndex(), 0);
    EXPECT_TRUE(plat::FileExists(Calc->GetIniFileName()));
    Calc->EndCalc();
    EXPECT_FALSE(plat::FileExists(lock));
}

TEST_F(TXJCustomCalculationTest, DeleteTempFilesKeepsTheNamedOnes)
{
    MakeProject();
    const std::string res = Calc->GetPathResults();
    for (const char* n : {"essai1.tmp", "essai2.tmp", "essai3.tmp", "autre.tmp"}) WriteFile(res + n, {"x"});
    // Names to keep compare without case, so "ESSAI1.tmp" protects essai1.tmp. The file autre.tmp,
    // not named after the run file "essai", stays untouched.
    Calc->DeleteTempFiles(false, {"ESSAI1.tmp", "essai2.tmp"});
    EXPECT_TRUE(plat::FileExists(res + "essai1.tmp"));
    EXPECT_TRUE(plat::FileExists(res + "essai2.tmp"));
    EXPECT_FALSE(plat::FileExists(res + "essai3.tmp"));
    EXPECT_TRUE(plat::FileExists(res + "autre.tmp"));
    // With the first argument true, essai1.tmp is deleted even though it is named in the keep
    // list.
    Calc->DeleteTempFiles(true, {"essai1.tmp"});
    EXPECT_FALSE(plat::FileExists(res + "essai1.tmp"));
}

TEST_F(TXJCustomCalculationTest, ListExecutesWhileTheCalculationsGoOn)
{
    auto project = XJCreate<TXJProject>(ptNewConstruction, TXJProject::DefaultCalcTypes(), TXJRuleTypes{});
    TXJCalculations& list = project->Calculations();
    // The default types give the list order DOE-2, EnergyPlus, DOE-2.2.
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetCalculation(0)->TypeOf(), ctDOE2);
    EXPECT_EQ(list.GetCalculation(1)->TypeOf(), ctEPlus);
    EXPECT_EQ(list.GetCalculation(2)->TypeOf(), ctDOE22);
    static_cast<TFakeEngineCalc*>(list.GetCalculation(0))->FailOnExecute = true;
    // The first calculation fails, so the two after it are never executed and the list reports
    // failure.
    list.Execute();
    EXPECT_EQ(static_cast<TFakeEngineCalc*>(list.GetCalculation(0))->Executed, 1);
    EXPECT_EQ(static_cast<TFakeEngineCalc*>(list.GetCalculation(1))->Executed, 0);
    EXPECT_EQ(static_cast<TFakeEngineCalc*>(list.GetCalculation(2))->Executed, 0);
    EXPECT_FALSE(list.GetRunOk());

    auto single = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, TXJRuleTypes{});
    EXPECT_EQ(single->Calculations().CalculationOfType(ctEPlus), nullptr);
    // A list without a project and without calculations is valid, not stopped and OK.
    TXJCalculations empty(nullptr);
    EXPECT_TRUE(empty.GetIsValid());
    EXPECT_FALSE(empty.GetRunStop());
    EXPECT_TRUE(empty.GetRunOk());
}

TEST_F(TXJCustomCalculationTest, RuleFactoryCreatesNoRuleForUndefinedAndDovCL)
{
    auto project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, TXJRuleTypes{});
    TXJCustomCalculation* c = project->Calculations().GetCalculation(0);
    // Neither type creates a rule, and neither failed call adds to the rule list.
    EXPECT_EQ(c->AddRule(rtUndefined), nullptr);
    EXPECT_EQ(c->AddRule(rtDovCL), nullptr);
    EXPECT_EQ(c->Rules().Count(), 0);
    TXJCustomRule* r = c->AddRule(rtXJnecb);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->TypeOf(), rtXJnecb);
    EXPECT_EQ(c->Rules().XJnecb(), r);
}

TEST_F(TXJCustomCalculationTest, RunPeriodYearsAndLeapDays)
{
    TXJCustomCalculation c;
    struct Case {
        int y0, m0, d0, y1, m1, d1;
        bool Split, Feb29;
    } cases[] = {
        {2011, 5, 1, 2012, 4, 30, true, true},    {2012, 1, 1, 2012, 12, 31, false, true},
        {2011, 1, 1, 2011, 12, 31, false, false}, {2011, 3, 1, 2012, 2, 29, true, true},   // ends on 29 February
        {2012, 2, 29, 2012, 3, 31, false, true},   // starts on it
        {2012, 3, 1, 2013, 2, 28, true, false},
    };
    for (const auto& k : cases) {
        // Indices 0 and 3 are the start and end dates; index 4 throws std::out_of_range. For
        // example, 2011-05-01 to 2012-04-30 spans two years and covers 2012-02-29, so both flags
        // are true.
        c.SetRunPeriodDate(0, plat::EncodeDate(k.y0, k.m0, k.d0));
        c.SetRunPeriodDate(3, plat::EncodeDate(k.y1, k.m1, k.d1));
        EXPECT_EQ(c.GetHaveSplitYear(), k.Split) << k.y0 << "-" << k.m0;
        EXPECT_EQ(c.GetHaveFeb29(), k.Feb29) << k.y0 << "-" << k.m0 << " " << k.y1 << "-" << k.m1;
        // In every case RunPeriodYear(1) is the end date's year.
        EXPECT_EQ(c.RunPeriodYear(1), k.y1);
    }
    c.SetRunPeriodDate(0, plat::EncodeDate(2011, 5, 1));
    EXPECT_EQ(c.GetRunPeriodDayName(0), "Sunday");
    // Part 1 of the start date 2011-05-01 is its month, "5".
    EXPECT_EQ(c.GetRunPeriodDatePart(0, 1), "5");
    EXPECT_THROW(c.SetRunPeriodDate(4, 0), std::out_of_range);
}

TEST_F(TXJCustomCalculationTest, FoldersNamesAndKeywords)
{
    MakeProject();
    // The weather folder lies under the program folder, while the ini and modification files lie
    // under the data folder.
    EXPECT_EQ(Calc->GetPathMET(), Dir.Path() + "prog/DOE2/meteo/");
    EXPECT_EQ(Calc->GetIniFileName(), Dir.Path() + "DOE2/essai.ini");
    EXPECT_EQ(Calc->GetModifFileName(), Dir.Path() + "fDOE2");
    EXPECT_EQ(Calc->GetName(), "DOE-2.1");
    EXPECT_EQ(Calc->Abrev(), "");
    EXPECT_DOUBLE_EQ(Calc->MinKwh(), 32.65322493243989);
    EXPECT_EQ(Calc->GetMeterKeyword(hsPropane), "M2");
    EXPECT_EQ(Calc->GetMeterKeyword(hsHotWater), "x");
    EXPECT_EQ(Calc->GetFlowKeyword(wltHot, 1), "FIXED-FLOW");
    EXPECT_EQ(Calc->GetFuelKeyword(hsNaturalGas), "GAS");
    EXPECT_EQ(Calc->GetHourlyItemKeyword(4), "GLOBAL|DRY BULB|TEMP");
    Calc->TransformSchedule(std::string("SCH-07"));
    EXPECT_EQ(Calc->LastField, "SY_07");

    plat::TStringList lines;
    lines.Add("Version,8.1;");
    lines.Add("Building,Essai;");
    // A project read from input lines with a "Version" line has a calculation whose weather folder
    // is its results folder.
    auto input = XJCreate<TXJProject>(lines, rcMontreal, false);
    TXJCustomCalculation* c = input->Calculation();
    ASSERT_NE(c, nullptr);
    input->SetPathDATA(Dir.Path());
    EXPECT_EQ(c->GetPathMET(), c->GetPathResults());
}

}   // namespace
