/*
 * Checks the model-wide state returned by SimulationGlobals(), which every test here shares. It
 * covers four areas. The first is the TXJGlobalSlot holders, which own one object and refuse a
 * second Fill while full. The second is the library and schedule loaders, which reload the held
 * object in place so pointers taken earlier stay valid. The third is the static per-engine
 * input-file tables, and the fourth is a schedule library whose write fails. The last tests
 * separate FreeSimulationGlobals, which releases held objects only, from InitSimulationGlobals,
 * which also restores the start selectors and language.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ModelBaseTestSupport.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "TXJInputFile.h"
#include "TXJScheduleEdit.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"

namespace {

class TXJSimulationGlobalsTest : public TModelBaseFixture {};

// Appends its name to the log when destroyed, so a test can see which objects were freed and in
// what order; the log is not owned and must outlive every instance.
struct TTracked {
    explicit TTracked(std::vector<std::string>* log, std::string name) : Log(log), Name(std::move(name)) {}
    ~TTracked() { Log->push_back(Name); }
    std::vector<std::string>* Log;
    std::string Name;
};

TEST_F(TXJSimulationGlobalsTest, SlotOwnsWhatItIsGiven)
{
    std::vector<std::string> freed;
    {
        TXJGlobalSlot<TTracked> slot;
        EXPECT_FALSE(slot);
        // Reset on an empty slot does nothing and must not throw.
        slot.Reset();   // an absent object is skipped
        slot.Fill(std::make_unique<TTracked>(&freed, "a"));
        EXPECT_TRUE(slot);
        EXPECT_EQ(slot->Name, "a");
        // Others may point at the object held: filling again is refused and frees nothing.
        EXPECT_THROW(slot.Fill(std::make_unique<TTracked>(&freed, "b")), plat::EInvalidOperation);
        EXPECT_EQ(slot->Name, "a");
        // The refused object "b" is destroyed at the failed Fill, while "a" stays held.
        EXPECT_EQ(freed, (std::vector<std::string>{"b"}));   // only the refused one
        slot.Reset();
        EXPECT_EQ(slot.Get(), nullptr);
        // After Reset the slot is empty again, so this Fill is accepted.
        slot.Fill(std::make_unique<TTracked>(&freed, "c"));
    }
    // "b" is freed at the refused Fill, "a" at Reset and "c" when the slot leaves scope.
    EXPECT_EQ(freed, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(TXJSimulationGlobalsTest, LibrariesReloadInPlace)
{
    TXJSimulationGlobals& g = SimulationGlobals();
    const std::string dir = plat::IncludeTrailingPathDelimiter(testing::TempDir()) + "globals-reload";
    plat::ForceDirectories(dir);
    const std::string first = dir + "/lib1.txt", second = dir + "/lib2.txt";
    plat::AtomicWriteFile(first, "[== V.PROJECT ==]\r\nA=1\r\n");
    // The second file changes A to 2 and adds a V.LOAD section, so a reload is visible through
    // both values.
    plat::AtomicWriteFile(second, "[== V.PROJECT ==]\r\nA=2\r\n[== V.LOAD ==]\r\nB=3\r\n");

    // Pairs each loader with the slot it fills, so the same reload checks run for the template,
    // variable and rates libraries.
    struct TCase {
        std::string what;
        std::function<TXJInputFile&(const std::string&)> load;
        TXJGlobalSlot<TXJInputFile>* slot;
    };
    const std::vector<TCase> cases = {
        {"templates", [&](const std::string& f) -> TXJInputFile& { return g.LoadTemplateLibrary(f); },
         &g.TemplateLibrary},
        {"variables", [&](const std::string& f) -> TXJInputFile& { return g.LoadVariableLibrary(f); },
         &g.VariableLibrary},
        {"rates", [&](const std::string& f) -> TXJInputFile& { return g.LoadRatesLibrary(f); }, &g.RatesLibrary},
    };
    for (const auto& c : cases) {
        TXJInputFile& lib = c.load(first);
        EXPECT_EQ(c.slot->Get(), &lib) << c.what;
        // A view made over the library keeps its pointer across the reload.
        TXJvarFile view(&lib, std::string("V.PROJECT"));
        EXPECT_EQ(c.load(second).GetSection("V.LOAD"), "B=3") << c.what;
        EXPECT_EQ(c.slot->Get(), &lib) << c.what;   // the same object, reloaded
        EXPECT_EQ(view.VarLib(), &lib);
        // The view is refreshed from V.PROJECT before A is read, and the second file sets A to 2.
        view.GetStrings("V.PROJECT");
        EXPECT_EQ(view.GetVarS("A", 0), "2") << c.what;
        // A missing file keeps the library it holds.
        c.load(dir + "/absent.txt");
        EXPECT_TRUE(lib.SectionExists("V.LOAD")) << c.what;
        // The slot still holds the library, so a direct Fill is refused.
        EXPECT_THROW(c.slot->Fill(XJCreate<TXJInputFile>()), plat::EInvalidOperation) << c.what;
    }

    plat::TStringList text;
    // Two schedule headings, one OC and one EC, so the OC count starts at 1.
    text.SetText("[==SY-01-OC==]\r\n$ Bureaux\r\n[==SY-02-EC==]\r\n");
    TXJScheduleEdit& edit = g.LoadScheduleEdit(text);
    EXPECT_EQ(edit.GetNbOfSchedules(stOC), 1);
    text.Add("[==SY-03-OC==]");
    // The second load returns the same object with its counts rebuilt: 2 OC plus 1 EC gives 3 in
    // total.
    EXPECT_EQ(&g.LoadScheduleEdit(text), &edit);
    EXPECT_EQ(edit.GetNbOfSchedules(stOC), 2);   // counted again at the reload
    EXPECT_EQ(edit.TotalNbOfSchedules(), 3);

    FreeSimulationGlobals();
    EXPECT_FALSE(g.TemplateLibrary);
    EXPECT_FALSE(g.ScheduleEdit);
}

TEST_F(TXJSimulationGlobalsTest, InputFileEngineTablesAndUnbuiltOperations)
{
    struct TCase {
        TXJCalculationType type;
        std::string prefix;
        char delimiter;
    };
    for (const auto& c :
         std::vector<TCase>{{ctUndefined, "?", 'x'}, {ctDOE2, "", 0}, {ctEPlus, "EP.", '!'}, {ctDOE22, "22.", 0}}) {
        EXPECT_EQ(TXJInputFile::SectionPrefixOf(c.type), c.prefix) << int(c.type);
        EXPECT_EQ(TXJInputFile::DelimiterOf(c.type), c.delimiter) << int(c.type);
    }
    auto f = XJCreate<TXJInputFile>();
    plat::TStringList lib;
    lib.SetText("[==EP.SY-01-OC==]\r\nx\r\n[==SY-01-OC==]\r\n  $ Bureaux de jour\r\n[==SY-AM-OC==]\r\n"
                "[==SY-0-OC==]\r\n[==SY-02-OC==]\r\n");
    f->loadLib(lib);
    f->InitAll(nullptr, "out.inp", "EP.", '!', true);
    // With the "EP." prefix, SY-01-OC is found as EP.SY-01-OC, but SY-02-OC exists only
    // unprefixed.
    EXPECT_TRUE(f->SectionPfxExists("SY-01-OC"));
    EXPECT_FALSE(f->SectionPfxExists("SY-02-OC"));
    // The schedule list is read from the unprefixed headings. SY-01 takes its "$" line as caption,
    // SY-02 has none and gets "?", and the AM and 0 tags are not listed.
    EXPECT_EQ(Lines(*f->GetScheduleList(stOC)), (std::vector<std::string>{"01= Bureaux de jour", "02=?"}));
    // What needs a calculation is declared, not built yet.
    EXPECT_THROW(f->InitAll(), plat::EAbstractError);
    EXPECT_THROW(TXJInputFile::CreateFor(nullptr), plat::EAbstractError);
    f->AddSchedule("SCH", "SY-02-OC", true);
    EXPECT_THROW(f->addList(), plat::EAbstractError);

    auto edit = XJCreate<TXJScheduleEdit>();
    edit->LoadText(lib);
    EXPECT_EQ(edit->GetNextTag(), "00");
}

TEST_F(TXJSimulationGlobalsTest, ScheduleLibraryWriteFailureIsReportedAndLogged)
{
    std::vector<std::string> log;
    // SetDebugSink returns the sink in place; it is restored at once after the throw so later
    // tests log as before.
    const plat::TDebugSink previous = plat::SetDebugSink([&](const std::string& t) { log.push_back(t); });
    // The folder does not exist, so writing the schedule library fails.
    const std::string dir = plat::IncludeTrailingPathDelimiter(testing::TempDir()) + "no-such-dir/sub";
    auto edit = XJCreate<TXJScheduleEdit>(dir + "/schedules.txt");
    plat::TStringList lines;
    lines.Add("$ Nouveau");
    // the write fails: reported, kept in memory, the cause logged
    EXPECT_THROW(edit->SectionAdd("SY-05-OC", lines, true), plat::EFCreateError);
    plat::SetDebugSink(previous);
    // The new section stays in memory although the write failed.
    EXPECT_TRUE(edit->SectionExists("SY-05-OC"));
    EXPECT_EQ(edit->GetNbOfSchedules(stOC), 1);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("schedules.txt"), std::string::npos) << log.back();
}

TEST_F(TXJSimulationGlobalsTest, ResetReturnsToTheStartState)
{
    TXJSimulationGlobals& g = SimulationGlobals();
    g.CurrentProjectType = ptExistingBuilding;
    g.CurrentCalculationType = ctEPlus;
    g.CurrentRuleType = rtDov;
    g.SetLanguage(lgEnglish);
    EXPECT_EQ(CurrentLanguage, lgEnglish);
    g.Strings = std::make_unique<plat::TStringList>();
    g.Strings->Add("zéro");

    FreeSimulationGlobals();   // objects only
    EXPECT_EQ(g.Strings, nullptr);
    // FreeSimulationGlobals leaves the selectors as they were set.
    EXPECT_EQ(g.CurrentRuleType, rtDov);

    // Init resets the selectors to undefined and the language to French, and empties every slot
    // and view.
    InitSimulationGlobals();
    EXPECT_EQ(g.CurrentProjectType, ptUndefined);
    EXPECT_EQ(g.CurrentCalculationType, ctUndefined);
    EXPECT_EQ(g.CurrentRuleType, rtUndefined);
    EXPECT_EQ(g.Language(), lgFrench);
    EXPECT_FALSE(g.TemplateLibrary);
    EXPECT_FALSE(g.ReportAnalysisLibrary);
    for (const auto& view : g.SystemViews) EXPECT_FALSE(view);
}

TEST_F(TXJSimulationGlobalsTest, ResultsCaptionsAreCheckedBeforeUse)
{
    TXJSimulationGlobals& g = SimulationGlobals();
    EXPECT_EQ(g.ResultsCaption(0), "");   // not loaded
    g.Strings = std::make_unique<plat::TStringList>();
    g.Strings->Add("Projet");
    g.Strings->Add("Vocation");
    EXPECT_EQ(g.ResultsCaption(1), "Vocation");
    // -1 is negative, 2 equals the list's count and 49 is beyond it, so each gives an empty
    // caption.
    for (int bad : {-1, 2, 49}) EXPECT_EQ(g.ResultsCaption(bad), "") << bad;
}

}   // namespace
