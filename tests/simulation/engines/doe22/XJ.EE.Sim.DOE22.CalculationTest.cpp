/*
 * Tests of the DOE-2.2 calculation in three groups. The first checks the meter and hourly-variable
 * keywords. The second checks how BuildInput reworks a written input; a building subclass feeds it
 * fixed text and a small template library holds the report sections. The third drives runs through
 * a fake engine fixture and checks the programs started, their environment, the executables
 * copied, the log order, truncated listings, temporary-file cleanup and error reporting. In the
 * rework tests, SetUp loads the library, then creates the project, rule and building, and hands
 * the building to the calculation; Rework depends on that order.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../../model/base/ModelProjectTestSupport.h"
#include "../doe2/Doe2TestSupport.h"
#include "Plat.Files.h"
#include "TXJCustomRule.h"
#include "TXJHourlyReports.h"
#include "TXJInputFile.h"
#include "XJ.EE.Sim.DOE22.Basics.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.Types.h"

namespace {

// Sources burning no fuel of their own (electricity, hot water, heat pump) read the electric
// meter, and hsNone, hsProcess and hsHotLtWater fall back to the gas meter.
TEST(TDoe22CalculationKeywords, MeterOfEachHeatSourceFallsBackToElectricOrGas)
{
    const TXJDOE22Calculation calc;
    const struct {
        TXJHeatingSource Source;
        const char* Meter;
    } cases[] = {
        {hsNone, "M-NGAS"},       {hsElectricity, "M-ELEC"}, {hsHotWater, "M-ELEC"},
        {hsNaturalGas, "M-NGAS"}, {hsPropane, "M-PROP"},     {hsMazoutOil, "M-MAZO"},
        {hsHeatPump, "M-ELEC"},   {hsProcess, "M-NGAS"},     {hsHotLtWater, "M-NGAS"},
    };
    // Streaming the source as an int names the failing case in the test output.
    for (const auto& c : cases) EXPECT_EQ(calc.GetMeterKeyword(c.Source), c.Meter) << static_cast<int>(c.Source);
}

TEST(TDoe22CalculationKeywords, HourlyVariablesNameTheMeterAndTheEndUse)
{
    const TXJDOE22Calculation calc;
    // A total keyword is built as meter, then TOTAL, then USAGE, joined by bars.
    EXPECT_EQ(calc.GetTotalItemKeyword(etElectricity), "M-ELEC|TOTAL|USAGE");
    EXPECT_EQ(calc.GetTotalItemKeyword(etNaturalGas), "M-NGAS|TOTAL|USAGE");
    EXPECT_EQ(calc.GetTotalItemKeyword(etPropane), "M-PROP|TOTAL|USAGE");
    EXPECT_EQ(calc.GetUsageItemKeyword(ueAreaLights), "M-ELEC|LIGHT|END USE");
    // ueTotal gives the same keyword as the electric meter's total.
    EXPECT_EQ(calc.GetUsageItemKeyword(ueTotal), "M-ELEC|TOTAL|USAGE");
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// The rework of the written input.

namespace {

// A DOE-2.2 building whose whole input is a given text; its own hourly report requests are written.
class TTextDoe22Building : public TXJDoe22Building {
public:
    using TXJDoe22Building::TXJDoe22Building;
    // The section is ignored, and Text is appended to the template library's ListInput, so
    // BuildInput reworks exactly the lines given.
    void ExecuteSectionHead(TXJDoe2SectionType /*Section*/) override
    {
        SimulationGlobals().TemplateLibrary.Get()->ListInput.AddStrings(Text);
    }
    // Set by Rework before each BuildInput; it is appended once per section head the calculation
    // runs.
    plat::TStringList Text;
};

class TDoe22BuildInputTest : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        // Factories are registered before the project is created, so the project can hold a
        // DOE-2.2 calculation; the assert on Calc checks that it does.
        RegisterEngineFactories();
        // Test data, hand-written for this project.
        WriteFile(Dir / "doelib.txt",
                  {"[==22.REPORT.0==]", "REPORT-FIN = HOURLY-REPORT", "   REPORT-FREQUENCY = HOURLY", "   ..",
                   "[==22.REPORT.1==]", "HR<#RSEC> = HOURLY-REPORT ..", "[==22.REPORT.2==]",
                   "RB<#RSEC><#IDEX> = REPORT-BLOCK <#TYPE> (<#VAR>) ..", "[==22.REPORT.3==]", "$ blocs<#BLOCKS>"});
        // Section 0 is the final report, 1 is the HOURLY-REPORT head of each report section, 2 is
        // one REPORT-BLOCK (with section, index, type and variables filled in) and 3 is a comment
        // listing the section's blocks. For example, section 0 and block 0 of type GLOBAL with
        // variable 9 give "RB00 = REPORT-BLOCK GLOBAL (9) ..".
        Input = &SimulationGlobals().LoadTemplateLibrary(Dir / "doelib.txt");
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE22}, TXJRuleTypes{rtNaru2});
        Project->SetPathDATA(Dir / "donnees/");
        Project->SetPathEXE(Dir / "prog/");
        // The project holds ctDOE22 alone, so calculation 0 is the DOE-2.2 one.
        Calc = dynamic_cast<TXJDOE22Calculation*>(Project->Calculations().GetCalculation(0));
        ASSERT_NE(Calc, nullptr);
        Rule = Calc->Rules().Items(0);
        // The rule is made current before the building is created against it.
        Rule->MakeCurrent();
        Building = XJCreate<TTextDoe22Building>(Project.get(), Calc, Rule);
        // Without this, BuildInput would not work on the text building.
        Calc->SetBuilding(Building.get());
    }

    // The input reworked from Lines.
    std::vector<std::string> Rework(const std::vector<std::string>& Lines)
    {
        Building->Text = List(Lines);
        Calc->BuildInput();
        // Returns the whole reworked list, the report lines BuildInput adds included.
        return Input->ListInput.ToVector();
    }

    TXJInputFile* Input = nullptr;
    std::unique_ptr<TXJProject> Project;
    TXJDOE22Calculation* Calc = nullptr;
    TXJCustomRule* Rule = nullptr;
    std::unique_ptr<TTextDoe22Building> Building;
};

// The second INPUT, LOADS-REPORT, the schedules, the hourly reports and the report blocks of the
// text are commented out: their first line gets "$@ " and each later line gets "$ ". The meters
// and KEEP-SCH stay. Before END, report section 0 holds the building's own request and section 1
// holds the text's blocks.
TEST_F(TDoe22BuildInputTest, InputIsReworkedForTheEngine)
{
    // A loads request of the building's own, written before those of the systems.
    Building->HourlyReports().Add("L\tGLOBAL\t9");
    // Test data, hand-written for this project.
    const std::vector<std::string> lines = Rework({
        "INPUT ..",
        "TITLE LINE-1 = *PREMIER* ..",
        "ABORT ERRORS ..",
        "INPUT ..",
        "\"EM1\" = ELEC-METER ..",
        "\"GAZ-M\" = FUEL-METER",
        "   TYPE = NATURAL-GAS",
        "   ..",
        "\"PROPANE-M\" = FUEL-METER",
        "   TYPE = LPG",
        "   ..",
        "\"VAPEUR-M\" = FUEL-METER",
        "   TYPE = STEAM",
        "   ..",
        "LOADS-REPORT",
        "   SUMMARY = (LS-A)",
        "   ..",
        "\"HR-DAY\" = DAY-SCHEDULE-PD",
        "   VALUES = (1)",
        "   ..",
        "\"HR-WEEK\" = WEEK-SCHEDULE-PD",
        "   DAY-SCHEDULES = ( \"HR-DAY\" )",
        "   ..",
        "\"HR-SCH\" = SCHEDULE-PD",
        "   WEEK-SCHEDULES = ( \"HR-WEEK\" )",
        "   ..",
        "\"HR1\" = HOURLY-REPORT",
        "   REPORT-SCHEDULE = \"HR-SCH\"",
        "   ..",
        "\"HR2\" = HOURLY-REPORT",
        "   REPORT-SCHEDULE = \"HR-SCH\"",
        "   ..",
        "\"RB1\" = REPORT-BLOCK",
        "   VARIABLE-TYPE = \"PROPANE-M\"",
        "   VARIABLE-LIST = (1,2)",
        "   ..",
        "\"RB2\" = REPORT-BLOCK",
        "   VARIABLE-TYPE = \"VAPEUR-M\"",
        "   VARIABLE-LIST = (4)",
        "   ..",
        "\"RB3\" = REPORT-BLOCK",
        "   VARIABLE-TYPE = \"EM1\"",
        "   ..",
        "\"KEEP-SCH\" = SCHEDULE-PD ..",
        "END ..",
        "COMPUTE ..",
        "STOP ..",
    });
    // Traced: RB1 becomes RB10, with its meter name swapped for the engine's M-PROP. RB2 becomes
    // RB11 and keeps VAPEUR-M. RB3 has no VARIABLE-LIST and gives no block. The template's
    // REPORT-FIN lines come out with their equals signs aligned and ".." unindented.
    const std::vector<std::string> expected = {
        "INPUT ..",
        "TITLE LINE-1 = *PREMIER* ..",
        "ABORT ERRORS ..",
        "$@ INPUT ..",
        "\"EM1\" = ELEC-METER ..",
        "\"GAZ-M\" = FUEL-METER",
        "   TYPE = NATURAL-GAS",
        "   ..",
        "\"PROPANE-M\" = FUEL-METER",
        "   TYPE = LPG",
        "   ..",
        "\"VAPEUR-M\" = FUEL-METER",
        "   TYPE = STEAM",
        "   ..",
        "$@ LOADS-REPORT",
        "$    SUMMARY = (LS-A)",
        "$    ..",
        "$@ \"HR-DAY\" = DAY-SCHEDULE-PD",
        "$    VALUES = (1)",
        "$    ..",
        "$@ \"HR-WEEK\" = WEEK-SCHEDULE-PD",
        "$    DAY-SCHEDULES = ( \"HR-DAY\" )",
        "$    ..",
        "$@ \"HR-SCH\" = SCHEDULE-PD",
        "$    WEEK-SCHEDULES = ( \"HR-WEEK\" )",
        "$    ..",
        "$@ \"HR1\" = HOURLY-REPORT",
        "$    REPORT-SCHEDULE = \"HR-SCH\"",
        "$    ..",
        "$@ \"HR2\" = HOURLY-REPORT",
        "$    REPORT-SCHEDULE = \"HR-SCH\"",
        "$    ..",
        "$@ \"RB1\" = REPORT-BLOCK",
        "$    VARIABLE-TYPE = \"PROPANE-M\"",
        "$    VARIABLE-LIST = (1,2)",
        "$    ..",
        "$@ \"RB2\" = REPORT-BLOCK",
        "$    VARIABLE-TYPE = \"VAPEUR-M\"",
        "$    VARIABLE-LIST = (4)",
        "$    ..",
        "$@ \"RB3\" = REPORT-BLOCK",
        "$    VARIABLE-TYPE = \"EM1\"",
        "$    ..",
        "\"KEEP-SCH\" = SCHEDULE-PD ..",
        "",
        "HR0 = HOURLY-REPORT ..",
        "RB00 = REPORT-BLOCK GLOBAL (9) ..",
        "$ blocs RB00 ",
        "HR1 = HOURLY-REPORT ..",
        "RB10 = REPORT-BLOCK M-PROP (1,2) ..",
        "RB11 = REPORT-BLOCK VAPEUR-M (4) ..",
        "$ blocs RB10 RB11 ",
        "",
        "REPORT-FIN       = HOURLY-REPORT",
        "REPORT-FREQUENCY = HOURLY",
        "..",
        "",
        "END ..",
        "COMPUTE ..",
        "STOP ..",
    };
    EXPECT_EQ(lines, expected);

    // The propane meter's block was read as meter slot 2, the steam meter is none of the engine's.
    bool propane = false;
    // The rework also records the text's blocks among the building's hourly reports, the propane
    // one as a systems report on M-PROP.
    for (const rHourlyReport& r : Building->HourlyReports().ListRep)
        if (r.TypeOf == dstSYSTEMS && r.VarType == "M-PROP") propane = true;
    EXPECT_TRUE(propane);
    // EM1, GAZ-M and PROPANE-M (type LPG) enable the electricity, gas and propane meters. No
    // FUEL-OIL meter is written, so fuel oil stays disabled.
    EXPECT_FALSE(Building->GetDisableMeter(etElectricity));
    EXPECT_FALSE(Building->GetDisableMeter(etNaturalGas));
    EXPECT_FALSE(Building->GetDisableMeter(etPropane));
    EXPECT_TRUE(Building->GetDisableMeter(etMazoutOil));
}

TEST_F(TDoe22BuildInputTest, HeaderCommandWrittenTwiceLosesItsSecondBlock)
{
    struct TCase {
        int Titles;
        std::vector<bool> Deleted;
    };
    // Only the second TITLE is commented out: with three titles, the third is kept.
    const TCase cases[] = {{1, {false}}, {2, {false, true}}, {3, {false, true, false}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Titles);
        std::vector<std::string> text = {"INPUT .."};
        for (int i = 0; i < c.Titles; ++i) text.push_back("TITLE LINE-1 = *T" + std::to_string(i) + "* ..");
        text.push_back("STOP ..");
        const std::vector<std::string> lines = Rework(text);
        // Commenting a line out keeps it, so the line count is unchanged.
        ASSERT_EQ(lines.size(), text.size());
        for (int i = 0; i < c.Titles; ++i) {
            // Offset by one to skip the leading INPUT line.
            const std::string& line = lines[static_cast<std::size_t>(i + 1)];
            // rfind from position 0 tests for the "$@ " prefix.
            EXPECT_EQ(line.rfind("$@ ", 0) == 0, c.Deleted[static_cast<std::size_t>(i)]) << line;
        }
    }
}

TEST_F(TDoe22BuildInputTest, MetersOfTheInputAloneAreEnabled)
{
    struct TCase {
        const char* What;
        std::vector<std::string> Text;
        // Indexed by energy type minus one, which assumes electricity to fuel oil are numbered 1
        // to 4 in this order.
        std::array<bool, 4> Disabled;   // electricity, natural gas, propane, fuel oil
    };
    // Test data, hand-written for this project.
    const TCase cases[] = {
        {"no meter", {"INPUT ..", "END .."}, {true, true, true, true}},
        {"electricity and fuel oil",
         {"INPUT ..", "\"E\" = ELEC-METER ..", "\"F\" = FUEL-METER", "   TYPE = FUEL-OIL", "   ..", "END .."},
         {false, true, true, false}},
        {"steam only",
         {"INPUT ..", "\"V\" = FUEL-METER", "   TYPE = STEAM", "   ..", "END .."},
         {true, true, true, true}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Every meter is re-enabled first, so a disabled flag can come only from this case's
        // rework and not from the case before.
        for (TXJEnergyType e : {etElectricity, etNaturalGas, etPropane, etMazoutOil})
            Building->SetDisableMeter(e, false);
        Rework(c.Text);
        for (TXJEnergyType e : {etElectricity, etNaturalGas, etPropane, etMazoutOil})
            EXPECT_EQ(Building->GetDisableMeter(e), c.Disabled[static_cast<std::size_t>(e - 1)]) << e;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Runs through the fake engine, and the calculation's files.

using fakedoe2::TFakeDoe2Engine;

class TDoe22RunTest : public TDoe2RunFixture<TXJDOE22Calculation, ctDOE22> {
protected:
    // The script exits with 3 so that any start of it would show. Mode 0555 leaves it without a
    // write bit, so the W_OK check below shows that the copy gains one.
    void PrepareEngine() override
    {
        // The weather converter is installed too: it is copied, never started.
        WriteFile(Exe + "doewth.exe", {"#!/bin/sh", "exit 3"});
        ::chmod((Exe + "doewth.exe").c_str(), 0555);
    }
};

TEST_F(TDoe22RunTest, TwoProgramsRunInTheResultsFolderWithTheirEnvironment)
{
    const std::string file = Building->FileName();
    WriteFile(file + ".inp", {"INPUT ..", "END .."});
    Run();

    EXPECT_TRUE(Calc->RunOK()) << Calc->RunError();
    EXPECT_TRUE(RunErrors.empty());
    EXPECT_EQ(RunEnds, 1);
    const auto calls = Engine->Calls();
    // One call for doebdl, then one for doesim.
    ASSERT_EQ(calls.size(), 2u);
    const std::string base = Calc->BaseName();
    const std::string bld = plat::ExtractFileName(Building->FileName2());
    // Environment names in the order they were set, with PATH last; PATH alone is not checked by
    // value.
    const std::vector<std::string> names = {"input2.tmp", "doebdl.out", "doesim.out", "weather.bin", "doebdl.log",
                                            "doesim.log", "dsnfil.tmp", "ldsout.tmp", "PATH"};
    const std::vector<std::pair<std::string, std::string>> values = {
        {"input2.tmp", base + ".inp"},        {"doebdl.out", base + ".bdl"},      {"doesim.out", base + ".sim"},
        {"weather.bin", "Moteurweather.bin"}, {"doebdl.log", bld + "doebdl.log"}, {"doesim.log", bld + "doesim.log"},
        {"dsnfil.tmp", bld + "dsnfil.tmp"},   {"ldsout.tmp", bld + "ldsout.tmp"}};
    const char* programs[] = {"doebdl", "doesim"};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(programs[i]);
        EXPECT_EQ(calls[i].Program, programs[i]);
        EXPECT_EQ(calls[i].Argv, std::vector<std::string>{Res + programs[i] + ".exe"});
        // Res ends with a slash and the recorded folder does not.
        EXPECT_EQ(calls[i].Folder + "/", Res);
        EXPECT_EQ(calls[i].Names(), names);
        for (const auto& [name, value] : values) EXPECT_EQ(calls[i].Value(name), value) << name;
        // Each program received the building's .inp text as its input.
        EXPECT_EQ(calls[i].Input, "INPUT ..\nEND ..\n");
    }
    // All three programs were copied, writable, with their exec bits; the program logs went into the
    // building's log.
    for (const char* name : {"doebdl.exe", "doesim.exe", "doewth.exe"}) {
        EXPECT_EQ(::access((Res + name).c_str(), X_OK), 0) << name;
        EXPECT_EQ(::access((Res + name).c_str(), W_OK), 0) << name;
    }
    const std::string log = plat::ReadFileBytes(file + ".log");
    // The program logs were appended to the building's .log, doebdl's before doesim's.
    EXPECT_LT(log.find("fake doebdl log"), log.find("fake doesim log")) << log;
    // The log was moved out of the results folder and not left there.
    EXPECT_FALSE(plat::FileExists(Res + bld + "doebdl.log"));
    // The calculation's output list holds what doesim printed, and nothing from doebdl.
    EXPECT_EQ(Calc->slOutput().ToVector(), std::vector<std::string>{"fake doesim"});
}

// The engine stopped while writing the listing's last line: the report that holds it is cut, even where the
// part written looks whole, and the run fails. The same listing with its line ended reads.
TEST_F(TDoe22RunTest, AListingEndingInsideALineCutsTheReportThatHoldsIt)
{
    std::string text = plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/simulation/doe22/final-run.txt");
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // The utility performance's note, its last line, cut after its first words.
    const std::size_t note = text.rfind("NOTE:");
    ASSERT_NE(note, std::string::npos);
    // Keeps 20 characters from the start of "NOTE:", which cuts the line.
    text.resize(note + 20);
    const std::string cut = Dir / "cut-run.txt";
    for (bool ended : {true, false}) {
        SCOPED_TRACE(ended ? "line ended" : "line never ended");
        plat::AtomicWriteFile(cut, ended ? text + "\n" : text);
        // The fake simulation program writes this file as its listing.
        Engine->Options().Sim.Outputs = {{"", cut}};
        RunErrors.clear();
        // The failing iteration leaves RunOK false, so it is reset before each run.
        Calc->SetRunOK(true);
        Run();
        // The run itself succeeds; the cut is found only when ExecuteSimulation reads the listing.
        ASSERT_TRUE(Calc->RunOK()) << Calc->RunError();
        EXPECT_EQ(Calc->OutputEndsInsideALine(), !ended);
        Building->ExecuteSimulation();
        EXPECT_EQ(Calc->RunOK(), ended);
        // A cut listing gives exactly one error.
        ASSERT_EQ(RunErrors.size(), ended ? 0u : 1u);
        if (!ended) {
            EXPECT_TRUE(RunErrors[0].ends_with(" : Listage de simulation incomplet : rapport BEPU interrompu"))
                << RunErrors[0];
        }
    }
}

TEST_F(TDoe22RunTest, TemporaryFilesOfTheBuildingAreKeptOutsideRunModeOne)
{
    const std::string bld = plat::ExtractFileName(Building->FileName2());
    const std::vector<std::string> temps = {bld + "dsnfil.tmp", bld + "ldsout.tmp", "Moteurautre.tmp"};
    // Mode 1 deletes the building's two temporary files and other modes keep them; the Moteur one
    // goes in both modes.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // The files are written again for each mode, since the mode 1 run deletes some of them.
        for (const std::string& t : temps) WriteFile(Res + t, {"x"});
        Run(mode);
        EXPECT_EQ(plat::FileExists(Res + temps[0]), mode != 1);
        EXPECT_EQ(plat::FileExists(Res + temps[1]), mode != 1);
        EXPECT_FALSE(plat::FileExists(Res + temps[2]));
    }
}

TEST_F(TDoe22RunTest, EngineFailuresBecomeRunErrors)
{
    struct TCase {
        const char* What;
        std::function<void(TFakeDoe2Engine&, TXJCustomBuilding&)> Setup;
        std::vector<std::string> Errors;
    };
    const TCase cases[] = {
        {"one error per no-simulation line",
         [](TFakeDoe2Engine& e, TXJCustomBuilding&) {
             // Both programs report one no-simulation line each, and both give the error text
             // "BDL".
             e.Options().Bdl.NoSimulationLines = 1;
             e.Options().Sim.NoSimulationLines = 1;
         },
         {"BDL", "BDL"}},
        // The building's log cannot be written: a folder holds its name.
        {"a failure while reading",
         [](TFakeDoe2Engine&, TXJCustomBuilding& b) { plat::ForceDirectories(b.FileName() + ".log/"); },
         {"DOE22calculation.run"}},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case gets its own project folder, so files from the first case cannot affect the
        // second.
        MakeProject("cas" + std::to_string(++n) + "/");
        c.Setup(*Engine, *Building);
        Run();
        EXPECT_EQ(RunErrorTexts(), c.Errors);
        EXPECT_FALSE(Calc->RunOK());
        // The run still ends once when it fails.
        EXPECT_EQ(RunEnds, 1);
    }
}

TEST_F(TDoe22RunTest, SimulationFilesAreDeletedOnlyInTheResultsFolder)
{
    const std::vector<std::string> work = {"ctrl.tmp",
                                           "for003",
                                           "hrpplt01.bin",
                                           "DOEHRREP.sin",
                                           "DOEREP.lrp",
                                           "tdvctz.bin",
                                           "bdldft_normal.dat",
                                           "doewth.exe",
                                           "doebdl.exe",
                                           "Moteurweather.bin",
                                           "AnalyseSimHoraire.xls",
                                           "w4lib.dat"};
    const std::vector<std::string> data = {"CEC1_01.DAT", "CEC2_02.DAT"};
    const auto fill = [&](const std::string& folder) {
        for (const auto& list : {work, data})
            for (const std::string& f : list) WriteFile(folder + f, {"x"});
        WriteFile(folder + "autre.txt", {"x"});
    };
    fill(Res);
    // A link and a folder under fixed names are not files of the run.
    WriteFile(Dir / "dehors.tmp", {"x"});
    // stdfil.tmp is created as a link, and for004 below as a folder; both names appear among the
    // run's file names.
    ASSERT_EQ(::symlink((Dir / "dehors.tmp").c_str(), (Res + "stdfil.tmp").c_str()), 0);
    plat::ForceDirectories(Res + "for004/");
    // With true, the data files named in the data list go too. Files under other names, such as
    // autre.txt, stay.
    Calc->DeleteSimFiles(true);
    for (const auto& list : {work, data})
        for (const std::string& f : list) EXPECT_FALSE(plat::FileExists(Res + f)) << f;
    EXPECT_TRUE(plat::FileExists(Res + "autre.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(Res + "stdfil.tmp"));
    EXPECT_TRUE(plat::FileExists(Dir / "dehors.tmp"));
    EXPECT_TRUE(plat::DirectoryExists(Res + "for004/"));

    // Without the flag and without erasing the data files, the data files stay.
    fill(Res);
    // With the flag false and data erasing off, only the working files go.
    Project->SetEraseDataFiles(false);
    Calc->DeleteSimFiles(false);
    for (const std::string& f : data) EXPECT_TRUE(plat::FileExists(Res + f)) << f;
    EXPECT_FALSE(plat::FileExists(Res + "DOEREP.srp"));

    // Results in the engine's folder, or no results folder: nothing is deleted.
    Project->SetPathRES(ctDOE22, Exe);
    fill(Exe);
    Calc->DeleteSimFiles(true);
    for (const auto& list : {work, data})
        for (const std::string& f : list) EXPECT_TRUE(plat::FileExists(Exe + f)) << f;
    // Without a results folder the names would be the working folder's.
    Project->SetPathRES(ctDOE22, "");
    const std::filesystem::path cwd = std::filesystem::current_path();
    // The working folder is moved to Exe so that relative names would reach Exe's files. It is
    // restored before the checks.
    std::filesystem::current_path(Exe);
    Calc->DeleteSimFiles(true);
    std::filesystem::current_path(cwd);
    for (const std::string& f : work) EXPECT_TRUE(plat::FileExists(Exe + f)) << f;
}

}   // namespace
