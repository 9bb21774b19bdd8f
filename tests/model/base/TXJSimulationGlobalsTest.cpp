#include <memory>
#include <string>
#include <vector>

#include "ModelBaseTestSupport.h"
#include "Plat.StringList.h"
#include "TXJSimulationGlobals.h"

namespace {

class TXJSimulationGlobalsTest : public TModelBaseFixture {};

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
        slot.Reset();   // an absent object is skipped
        slot.Fill(std::make_unique<TTracked>(&freed, "a"));
        EXPECT_TRUE(slot);
        EXPECT_EQ(slot->Name, "a");
        slot.Fill(std::make_unique<TTracked>(&freed, "b"));   // the former one goes
        EXPECT_EQ(freed, (std::vector<std::string>{"a"}));
        slot.Reset();
        EXPECT_EQ(slot.Get(), nullptr);
        slot.Fill(std::make_unique<TTracked>(&freed, "c"));
    }
    EXPECT_EQ(freed, (std::vector<std::string>{"a", "b", "c"}));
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
    EXPECT_EQ(g.CurrentRuleType, rtDov);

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
    for (int bad : {-1, 2, 49}) EXPECT_EQ(g.ResultsCaption(bad), "") << bad;
}

} // namespace
