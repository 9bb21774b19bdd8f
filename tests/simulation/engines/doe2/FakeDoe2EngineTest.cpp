// The fake DOE-2 engine the run tests start in place of the engine programs: what it records and writes when
// the calculation's runner starts it.
#include "FakeDoe2Engine.h"

#include <gtest/gtest.h>

#include "../../../model/base/ModelProjectTestSupport.h"
#include "Plat.Files.h"
#include "TXJCustomRule.h"

namespace {

using fakedoe2::TFakeDoe2Engine;

// Fixture paths are rooted at the MOR_TEST_FIXTURES build setting, under simulation/doe2.
std::string Fixture(const std::string& Name) { return std::string(MOR_TEST_FIXTURES) + "/simulation/doe2/" + Name; }

// An environment block: each entry ended by a NUL character.
std::string Env(const std::vector<std::string>& Entries)
{
    // An empty list gives an empty block; no extra NUL is added after the last entry's own.
    std::string block;
    for (const std::string& e : Entries) block += e + '\0';
    return block;
}

class TFakeDoe2EngineTest : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        // The base fixture runs first, so Dir exists before it is used as the data path below.
        TModelProjectFixture::SetUp();
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
        Project->SetPathDATA(Dir.Path());
        Project->SetPathEXE(Dir / "prog/");
        // Files are kept so the test can read back what the fake programs wrote in the working
        // folder.
        Project->SetEraseFiles(false);
        Calc = Project->Calculations().GetCalculation(0);
        TXJCustomRule* rule = Calc->Rules().Items(0);
        rule->MakeCurrent();
        Calc->SetBuilding(rule->Bproposed());
        rule->SetBuilding(rule->Bproposed());
        plat::ForceDirectories(Calc->GetPathResults());
        plat::ForceDirectories(Calc->GetPathExecute());
        Project->SetNoSimulation(true);
        // RunProcess is only called after BeginRun, with the results and execute folders already
        // created.
        Calc->BeginRun(1);
    }

    std::unique_ptr<TXJProject> Project;
    TXJCustomCalculation* Calc = nullptr;
};

TEST_F(TFakeDoe2EngineTest, ProgramsRecordTheirCallAndWriteWhatTheirEnvironmentNames)
{
    TFakeDoe2Engine engine(Calc->GetPathExecute());
    // The first entry whose key appears in the output file name is used, and an empty key matches
    // any name. "Moteur.sim" holds no "AutoSize", so the systems fixture is chosen.
    engine.Options().Sim.Outputs = {{"AutoSize", Fixture("loads-lsa.txt")}, {"", Fixture("systems-systems21.txt")}};
    // Each extra file is written into the working folder under its key name, with the fixture's
    // content.
    engine.Options().Sim.Files = {{"CEC1_01.dat", Fixture("CEC-one-day.dat")}};
    engine.Options().Sim.NoSimulationLines = 2;
    engine.Options().Bdl.LastLine = "*ERR* arrêt";
    engine.Write();

    // Both programs get the same block, but only doesim's entries name an output and a log.
    const std::string env = Env({"input2.tmp=essai.inp", "doesim.out=Moteur.sim", "doesim.log=blddoesim.log"});
    Calc->RunProcess(Calc->GetPathExecute(), "doebdl.exe", env);
    Calc->RunProcess(Calc->GetPathExecute(), "doesim.exe", env);

    const auto calls = engine.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(engine.Programs(), (std::vector<std::string>{"doebdl", "doesim"}));
    const auto& sim = calls[1];
    // Argv holds the program's full path and no arguments.
    EXPECT_EQ(sim.Argv, std::vector<std::string>{Calc->GetPathExecute() + "doesim.exe"});
    // Folder is recorded without the trailing slash that GetPathExecute carries.
    EXPECT_EQ(sim.Folder + "/", Calc->GetPathExecute());
    // The environment block as given, the runner's PATH behind it.
    const auto names = sim.Names();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"input2.tmp", "doesim.out", "doesim.log"}));
    EXPECT_EQ(names[3], "PATH");
    EXPECT_EQ(sim.Value("doesim.out"), "Moteur.sim");
    EXPECT_FALSE(sim.HasInput);   // no "essai.inp" in the working folder

    const std::string exe = Calc->GetPathExecute();
    // The output of the first matching fixture, without the marker line.
    const std::string listing = plat::ReadFileBytes(exe + "Moteur.sim");
    // substr(41) drops the fixture's first line, the test-data marker, before the comparison.
    EXPECT_EQ(listing, plat::ReadFileBytes(Fixture("systems-systems21.txt")).substr(41));
    EXPECT_EQ(plat::ReadFileBytes(exe + "CEC1_01.dat").substr(0, 25), " 1 1  1     1.50    20.25");
    const std::string log = plat::ReadFileBytes(exe + "blddoesim.log");
    // The NoSimulationLines count of 2 appears in the log line.
    EXPECT_NE(log.find("ERRORS NO SIMULATION 2"), std::string::npos) << log;
    // No "doebdl.out" in its environment: the first program wrote no output.
    EXPECT_FALSE(plat::FileExists(exe + "doebdl.out"));

    engine.ClearCalls();
    EXPECT_TRUE(engine.Calls().empty());
}

TEST_F(TFakeDoe2EngineTest, OutputNameChoosesTheFixtureAndTheInputIsRecorded)
{
    const std::string exe = Calc->GetPathExecute();
    WriteFile(exe + "AutoSize0.inp", {"INPUT LOADS ..", "END .."});
    TFakeDoe2Engine engine(exe);
    engine.Options().Sim.Outputs = {{"AutoSize", Fixture("loads-lsa.txt")}, {"", Fixture("systems-systems21.txt")}};
    engine.Options().Sim.ExitCode = 3;
    engine.Write();
    Calc->RunProcess(exe, "doesim.exe", Env({"input2.tmp=AutoSize0.inp", "doesim.out=AutoSize0.sim"}));
    const auto calls = engine.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].HasInput);
    // The input file named by input2.tmp is read from the working folder and stored with each line
    // ended by '\n'.
    EXPECT_EQ(calls[0].Input, "INPUT LOADS ..\nEND ..\n");
    EXPECT_EQ(plat::ReadFileBytes(exe + "AutoSize0.sim"), plat::ReadFileBytes(Fixture("loads-lsa.txt")).substr(41));
    EXPECT_FALSE(Calc->RunOK());   // its exit code
}

}   // namespace
