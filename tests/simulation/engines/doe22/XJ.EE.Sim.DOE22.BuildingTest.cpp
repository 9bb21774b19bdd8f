// The DOE-2.2 building: one input for every section, its sizing runs, the engine's messages and the reports a
// final run needs, the plant and loop queries over its listing and the hourly data files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../doe2/Doe2TestSupport.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBillingDates.h"
#include "TXJCustomRule.h"
#include "TXJHourlyReports.h"
#include "TXJInputFile.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.DOE22.Basics.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

std::string Fixture(const std::string& Name) { return std::string(MOR_TEST_FIXTURES) + "/simulation/doe22/" + Name; }

plat::TStringList Lines(const std::string& File)
{
    plat::TStringList sl;
    sl.LoadFromFile(Fixture(File));
    return sl;
}

// A listing without the report of that code: its title, its lines and the three blank lines before the next.
plat::TStringList Without(const plat::TStringList& Listing, const std::string& Code)
{
    plat::TStringList sl;
    bool skip = false;
    for (int i = 0; i < Listing.Count(); ++i) {
        const std::string& l = Listing.Get(i);
        if (l.starts_with("REPORT- ")) skip = l.starts_with("REPORT- " + Code + " ");
        if (!skip) sl.Add(l);
    }
    return sl;
}

// A listing whose meters carry the engine's own names ("EM1", "FM1"...) in place of the project's ("MTR1"...).
plat::TStringList WithEngineMeters(const plat::TStringList& Listing)
{
    plat::TStringList sl;
    for (int i = 0; i < Listing.Count(); ++i) {
        std::string l = Listing.Get(i);
        for (const auto& [ours, engine] : {std::pair{"MTR1 ", "EM1  "}, {"MTR2 ", "FM1  "}, {"MTR3 ", "FM2  "}})
            if (l.starts_with(ours)) l = engine + l.substr(5);
        sl.Add(l);
    }
    return sl;
}

// The listing up to the first line from report Code on that starts with Text (trimmed): without it, or with
// its first Keep characters when Keep is given (a line the engine never finished).
plat::TStringList CutAt(const plat::TStringList& Listing, const std::string& Code, const std::string& Text,
                        std::size_t Keep = 0)
{
    plat::TStringList sl;
    bool inside = false;
    for (int i = 0; i < Listing.Count(); ++i) {
        const std::string& l = Listing.Get(i);
        inside = inside || l.starts_with("REPORT- " + Code + " ");
        if (inside && plat::TrimLeft(l).starts_with(Text)) {
            if (Keep > 0) sl.Add(l.substr(0, Keep));
            return sl;
        }
        sl.Add(l);
    }
    ADD_FAILURE() << Code << " " << Text << " not found";
    return sl;
}

// The listing with the plant equipment pages after the yearly summaries, where the engine prints them.
plat::TStringList PlantPagesLast(const plat::TStringList& Listing)
{
    plat::TStringList sl = Without(Listing, "PS-H");
    bool inside = false;
    for (int i = 0; i < Listing.Count(); ++i) {
        const std::string& l = Listing.Get(i);
        if (l.starts_with("REPORT- ")) inside = l.starts_with("REPORT- PS-H ");
        if (inside) sl.Add(l);
    }
    return sl;
}

// The listing without the lines that start with any of Texts (trimmed).
plat::TStringList WithoutLines(const plat::TStringList& Listing, const std::vector<std::string>& Texts)
{
    plat::TStringList sl;
    for (int i = 0; i < Listing.Count(); ++i) {
        const std::string& l = Listing.Get(i);
        const std::string t = plat::TrimLeft(l);
        if (std::none_of(Texts.begin(), Texts.end(), [&](const std::string& x) { return t.starts_with(x); })) sl.Add(l);
    }
    return sl;
}

// The listing without the page of report Code whose title names Name, up to the next title.
plat::TStringList WithoutPage(const plat::TStringList& Listing, const std::string& Code, const std::string& Name)
{
    plat::TStringList sl;
    bool skip = false;
    for (int i = 0; i < Listing.Count(); ++i) {
        const std::string& l = Listing.Get(i);
        if (l.starts_with("REPORT- "))
            skip = l.starts_with("REPORT- " + Code + " ") && l.find(" " + Name + " ") != std::string::npos;
        if (!skip) sl.Add(l);
    }
    return sl;
}

// The listing with the end-use pages of the whole run's listing (PS-E, PS-F) before its yearly summaries.
plat::TStringList WithEndUses(const plat::TStringList& Listing)
{
    const plat::TStringList run = Lines("run-full22.txt");
    plat::TStringList pages;
    bool inside = false;
    for (int i = 0; i < run.Count(); ++i) {
        const std::string& l = run.Get(i);
        if (l.starts_with("REPORT- ")) inside = l.starts_with("REPORT- PS-E ") || l.starts_with("REPORT- PS-F ");
        if (inside) pages.Add(l);
    }
    plat::TStringList sl;
    for (int i = 0; i < Listing.Count(); ++i) {
        if (Listing.Get(i).starts_with("REPORT- BEPS ")) sl.AddStrings(pages);
        sl.Add(Listing.Get(i));
    }
    return sl;
}

// The charge lines of the two utility rates of the run, as the engine prints them.
const std::string ElecRate = "SCE GS-2 Elec Rate                 ELECTRICITY        EM1              211768. KWH     "
                             "       35072.       0.1656      YES";
const std::string GasRate = "SoCalGas GN-10 Gas Rate            NATURAL-GAS        FM1                3827. THERM    "
                            "       2617.       0.6837      YES";

// The same rates printed again, with other figures.
const std::string ElecAgain = "SCE GS-2 Elec Rate                 ELECTRICITY        EM1              250000. KWH     "
                              "       40000.       0.1600      YES";
const std::string GasAgain = "SoCalGas GN-10 Gas Rate            NATURAL-GAS        FM1                4000. THERM    "
                             "        3000.       0.7500      YES";
// The charges asked alone, the input defining the two rates: the charges may end the listing.
const std::vector<std::string> AsksCharges{"\"Plant Rpt\" = PLANT-REPORT SUMMARY = ( ALL-SUMMARY ) ..",
                                           "ECONOMICS-REPORT SUMMARY = ( ES-D ) ..",
                                           "\"SCE GS-2 Elec Rate\" = UTILITY-RATE TYPE = ELECTRICITY ..",
                                           "\"SoCalGas GN-10 Gas Rate\" = UTILITY-RATE TYPE = NATURAL-GAS .."};

// The head line of each page of the listing, which names the engine and the run's date.
const std::string PageHeadLine =
    "SMALL OFFICE                                    DOE-2.2-48r   12/03/2024    10:15:00  SIM RUN  1";
// The rule under a continued page's title.
const std::string ContinuedRule = std::string(40, '-') + "(CONTINUED)" + std::string(44, '-');

// How the charges report ends: on its total, without it before the next report's page, or with the listing;
// or, the listing ending there, on its total split by a page break (the rule at the page's foot, the figure
// opening the continued page under its "(CONTINUED)" rule, under the column headings printed again, or under a
// rule without "(CONTINUED)"), or stopped after that page's head line; or stopped after the report's title, or
// after its column headings, before any rate line.
enum class TChargesEnd {
    Total,
    NextReport,
    ListingEnd,
    TotalOnNextPage,
    TotalUnderHeadings,
    TotalUnderPlainRule,
    NextPageHead,
    AfterTitle,
    AfterHeadings
};

// The listing followed by the charges report of these rate lines ("" starts a continued page), in the engine's
// layout and order (test data written for this project): the cost summary, then a rate's summary page.
plat::TStringList WithCharges(const plat::TStringList& Listing,
                              const std::vector<std::string>& Rates = {ElecRate, GasRate},
                              TChargesEnd End = TChargesEnd::Total)
{
    plat::TStringList sl = Listing;
    const std::string title =
        "REPORT- ES-D Energy Cost Summary                                      WEATHER FILE- TEST CITY";
    const std::string rule(95, '-');
    const std::vector<std::string> headings{
        "                                                                           METERED             "
        "TOTAL      VIRTUAL",
        "                                                                            ENERGY            "
        "CHARGE         RATE   RATE USED",
        "UTILITY-RATE                       RESOURCE           METERS              UNITS/YR             "
        "  ($)     ($/UNIT)   ALL YEAR?",
        "--------------------------------   ----------------   -----------   -------------------   "
        "----------   ----------   ---------",
        ""};
    sl.Add(title);
    if (End == TChargesEnd::AfterTitle) return sl;
    sl.Add(rule);
    for (const std::string& l : headings) sl.Add(l);
    if (End == TChargesEnd::AfterHeadings) return sl;
    for (const std::string& r : Rates) {
        if (r.empty()) {
            for (const std::string& l :
                 {std::string(), std::string(), std::string(), title, ContinuedRule, std::string()})
                sl.Add(l);
            continue;
        }
        sl.Add(r);
        sl.Add("");
    }
    if (End == TChargesEnd::ListingEnd) return sl;
    if (End == TChargesEnd::TotalOnNextPage || End == TChargesEnd::TotalUnderHeadings ||
        End == TChargesEnd::TotalUnderPlainRule || End == TChargesEnd::NextPageHead) {
        for (const std::string& l : {std::string(90, ' ') + "==========", std::string(), PageHeadLine}) sl.Add(l);
        if (End == TChargesEnd::NextPageHead) return sl;
        for (const std::string& l :
             {std::string(), title, End == TChargesEnd::TotalUnderPlainRule ? rule : ContinuedRule})
            sl.Add(l);
        if (End == TChargesEnd::TotalUnderHeadings)
            for (const std::string& l : headings) sl.Add(l);
        for (const std::string& l : {std::string(94, ' ') + "37689.", std::string(),
                                     std::string(61, ' ') + "ENERGY COST/GROSS BLDG AREA:      1.51"})
            sl.Add(l);
        return sl;
    }
    if (End == TChargesEnd::Total)
        for (const char* l :
             {"                                                                                          ==========",
              "                                                                                              37689.",
              "", "",
              "                                                             ENERGY COST/GROSS BLDG AREA:      1.51",
              "                                                               ENERGY COST/NET BLDG AREA:      1.51"})
            sl.Add(l);
    for (const char* l :
         {"", "", "", "REPORT- ES-E Summary of Utility-Rate: SCE GS-2 Elec Rate             WEATHER FILE- TEST CITY",
          "-----------------------------------------------------------------------------------------------"})
        sl.Add(l);
    return sl;
}

// The listing with report Code going on on a continued page from its first line that starts with Text
// (trimmed): the page's head, the report's title and the "(CONTINUED)" rule, then, with Headings, the column
// headings of its first page (the five lines under its rule) printed again.
plat::TStringList WithContinuedPage(const plat::TStringList& Listing, const std::string& Code, const std::string& Text,
                                    bool Headings = false)
{
    plat::TStringList sl;
    int title = -1;
    bool done = false;
    for (int i = 0; i < Listing.Count(); ++i) {
        const std::string& l = Listing.Get(i);
        if (title < 0 && l.starts_with("REPORT- " + Code + " ")) title = i;
        if (title >= 0 && !done && plat::TrimLeft(l).starts_with(Text)) {
            done = true;
            for (const std::string& h :
                 {std::string(), std::string(), PageHeadLine, std::string(), Listing.Get(title), ContinuedRule})
                sl.Add(h);
            if (Headings)
                for (int k = title + 2; k < title + 7; ++k) sl.Add(Listing.Get(k));
        }
        sl.Add(l);
    }
    if (!done) ADD_FAILURE() << Code << " " << Text << " not found";
    return sl;
}

// The listing with each line that reads From (trimmed) read To.
plat::TStringList Replaced(const plat::TStringList& Listing, const std::string& From, const std::string& To)
{
    plat::TStringList sl;
    for (int i = 0; i < Listing.Count(); ++i) sl.Add(plat::Trim(Listing.Get(i)) == From ? To : Listing.Get(i));
    return sl;
}

std::string Joined(const plat::TStringList& sl)
{
    std::string text;
    for (int i = 0; i < sl.Count(); ++i) text += sl.Get(i) + "|";
    return text;
}

class TDoe22BuildingTest : public TDoe2BuildingFixture<TXJDoe22Building, ctDOE22> {
protected:
    void SetUp() override
    {
        TDoe2BuildingFixture::SetUp();
        Input().loadLib(List({"[==22.HEAD.1==]", "HEAD1", "[==22.HEAD.4==]", "HEAD4 <#SECTION>", "[==22.REPORT.0==]",
                              "REPORT0 <#hourly_reports>", "[==22.REPORT.1==]", "REPORT1 <#HRSEC>", "[==22.REPORT.2==]",
                              "REPORT2", "[==22.REPORT.3==]", "REPORT3", "[==22.FIN.0==]", "FIN0"}));
        MakeProject();
    }

    // The engine's run: each run leaves the next listing (the last one again when they run out).
    void Engine(std::vector<plat::TStringList> Listings)
    {
        BuildingLinks().CalculationRun = [this, Listings](TXJCustomCalculation* c, int Mode) {
            Runs.push_back({Mode, RunBuilding ? RunBuilding->AutoSizeMode() : -9,
                            RunBuilding ? RunBuilding->GetTagID() : std::string()});
            Inputs.push_back(Input().ListInput);
            const std::size_t k = std::min(Runs.size(), Listings.size()) - 1;
            c->slOutput().Assign(Listings[k]);
        };
    }

    // The plant of the final listing: a boiler and a chiller, besides the heat-pump loop's boiler.
    void ListingPlant()
    {
        for (TXJPlantEquipment* e : {static_cast<TXJPlantEquipment*>(Proposed->Plant().Boilers().Items(0)),
                                     static_cast<TXJPlantEquipment*>(Proposed->Plant().Chillers().Items(0))}) {
            e->SetEnabled(true);
            e->SetQuantity(1);
        }
        ASSERT_EQ(Proposed->PlantComponentsRead(), (std::vector<std::string>{"EQU-EC-1", "EQU-EF-1", "EQU-EM-0"}));
    }

    // The final run of the project on the first N lines of the listing, the input asking for its reports (and
    // the economics): whether the run holds.
    bool RunOnFirstLines(const plat::TStringList& Listing, int N, const std::vector<std::string>& Input,
                         bool Economics = false)
    {
        plat::TStringList cut;
        for (int i = 0; i < N; ++i) cut.Add(Listing.Get(i));
        MakeProject();
        ListingPlant();
        if (Economics) Rule->SetDoEconomics(true);
        Calc->slInput().Assign(List(Input));
        Calc->slOutput().Assign(cut);
        Proposed->ExecuteSimulation();
        return Calc->RunOK();
    }

    TXJDoe22Building* RunBuilding = nullptr;
    // Each run: its engine mode, the building's auto-size mode and tag; and the input it read.
    struct TRun {
        int Mode;
        int SizeMode;
        std::string Tag;
    };
    std::vector<TRun> Runs;
    std::vector<plat::TStringList> Inputs;
};

// ---- Input and runs

TEST_F(TDoe22BuildingTest, TheLoadsPartRunsNoEngineAndKeepsTheInput)
{
    Engine({Lines("final-run.txt")});
    Calc->slInput().Assign(List({"INPUT ..", "LOADS PART"}));
    Calc->SetRunOK(false);
    Proposed->ExecuteRun();
    EXPECT_TRUE(Runs.empty());
    EXPECT_TRUE(Calc->RunOK());
    EXPECT_EQ(Proposed->slInput().ToVector(), (std::vector<std::string>{"INPUT ..", "LOADS PART"}));
}

TEST_F(TDoe22BuildingTest, SectionHeadsAndThePlantEndWriteTheirSections)
{
    const auto written = [&](auto Write) {
        Input().clear();
        Input().ListInput.Clear();
        Write();
        return Joined(Input().ListInput);
    };
    // Only the loads part opens with the input's head.
    const std::string loads = written([&] { Proposed->ExecuteSectionHead(dstLOADS); });
    EXPECT_TRUE(loads.starts_with("HEAD1|") && loads.ends_with("HEAD4 LOADS|")) << loads;
    EXPECT_EQ(written([&] { Proposed->ExecuteSectionHead(dstPLANT); }), "HEAD4 PLANT|");
    EXPECT_EQ(written([&] { Proposed->ExecuteSectionHead(dstSYSTEMS); }), "HEAD4 SYSTEMS|");
    EXPECT_EQ(written([&] { Proposed->ExecuteSectionEnd(dstLOADS); }), "");
    EXPECT_EQ(written([&] { Proposed->ExecuteSectionEnd(dstSYSTEMS); }), "");
    EXPECT_EQ(written([&] { Proposed->ExecuteSectionEnd(dstPLANT); }), "REPORT0 0|FIN0|");
    // The hourly requests of every section close the plant part, in section order.
    Proposed->HourlyReports().Add("S\tZONE\t3");
    Proposed->HourlyReports().Add("L\tBUILDING\t1");
    EXPECT_EQ(written([&] { Proposed->ExecuteSectionEnd(dstPLANT); }),
              "REPORT0 1|REPORT1 HR0|REPORT2|REPORT3|REPORT1 HR1|REPORT2|REPORT3|FIN0|");
}

TEST_F(TDoe22BuildingTest, TheSystemsInputFollowsTheLoadsPartAndRunsOnce)
{
    RunBuilding = Proposed;
    Engine({Lines("final-run.txt")});
    Proposed->SetAutoSizeMode(-1);
    Input().ListInput.Assign(List({"LOADS PART"}));
    Proposed->ExecuteSystemsInput(true, true);
    ASSERT_EQ(Runs.size(), 1u);
    EXPECT_EQ(Runs[0].Mode, 1);
    const std::string text = Joined(Inputs[0]);
    const std::size_t plant = text.find("HEAD4 PLANT|"), systems = text.find("HEAD4 SYSTEMS|"),
                      end = text.find("FIN0|");
    EXPECT_EQ(text.find("LOADS PART|"), 0u) << text;
    ASSERT_NE(plant, std::string::npos) << text;
    ASSERT_NE(systems, std::string::npos) << text;
    EXPECT_TRUE(plant < systems && systems < end) << text;
    // A stopped calculation runs nothing.
    Calc->SetRunOK(false);
    Proposed->ExecuteSystemsInput(true, true);
    EXPECT_EQ(Runs.size(), 1u);
}

TEST_F(TDoe22BuildingTest, SizingModesRunInOrderWhileTheRunHolds)
{
    const plat::TStringList good = Lines("final-run.txt");
    const plat::TStringList bad = Lines("messages-run.txt");
    struct TCase {
        bool Reference;   // the reference building of a new construction sizes systems in mode 1
        bool Loads, Systems, Plant, SizingRatio;
        int FailingRun;   // 0: none
        std::vector<int> Modes;
    };
    const TCase cases[] = {
        {false, true, true, true, true, 0, {0, 2, 3}}, {true, true, true, true, true, 0, {0, 1, 3}},
        {false, false, true, false, true, 0, {2}},     {false, true, false, true, false, 0, {0}},
        {false, false, false, false, true, 0, {}},     {false, true, true, true, true, 1, {0}},
        {true, true, true, true, true, 2, {0, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Reference << c.Loads << c.Systems << c.Plant << c.FailingRun);
        MakeProject();
        TXJDoe22Building* b = c.Reference ? Reference : Proposed;
        RunBuilding = b;
        Rule->SetBuilding(b);
        std::vector<plat::TStringList> listings(4, good);
        if (c.FailingRun > 0) listings[static_cast<std::size_t>(c.FailingRun - 1)] = bad;
        Runs.clear();
        Inputs.clear();
        Engine(listings);
        Calc->SetHaveSizingRatio(c.SizingRatio);
        b->slInput().Assign(List({"LOADS PART", "LINE-4 = titre"}));
        b->SetGoAutoSize(dstLOADS, c.Loads);
        b->SetGoAutoSize(dstSYSTEMS, c.Systems);
        b->SetGoAutoSize(dstPLANT, c.Plant);
        b->ExecuteAutoSizeRuns();
        std::vector<int> modes;
        for (const TRun& r : Runs) {
            EXPECT_EQ(r.Mode, 1);
            modes.push_back(r.SizeMode);
        }
        EXPECT_EQ(modes, c.Modes);
        EXPECT_EQ(Calc->RunOK(), c.FailingRun == 0);
        EXPECT_EQ(b->AutoSizeMode(), -1);
        // Every run starts again from the loads part, stamped with the building's tag of that step; so does the
        // final run.
        for (std::size_t r = 0; r < Inputs.size(); ++r) {
            const plat::TStringList& in = Inputs[r];
            ASSERT_GE(in.Count(), 2);
            EXPECT_EQ(in.Get(0), "LOADS PART");
            EXPECT_EQ(in.Get(1), "LINE-4 = *" + Runs[r].Tag + "*");
            EXPECT_EQ(Joined(in).find("LOADS PART", 1), std::string::npos);
        }
        EXPECT_EQ(Input().ListInput.ToVector(),
                  (std::vector<std::string>{"LOADS PART", "LINE-4 = *" + b->GetTagID() + "*"}));
    }
}

TEST_F(TDoe22BuildingTest, LoadsAreSizedForBaseboardsOfZonalSingleZoneAndDualDuctSystems)
{
    struct TCase {
        TXJHvacSystemType Type;
        bool Baseboard;
        bool Enabled;
        bool Loads;
    };
    const TCase cases[] = {
        {sys2, true, true, true},   // zonal
        {sys4, true, true, true},   // single zone
        {sys10, true, true, true},   // dual duct
        {sys9, true, true, false},   // multi-zone variable volume
        {sys4, false, true, false},   // no baseboard
        {sys4, true, false, false},   // disabled
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        MakeProject();
        TXJHvacCustomSystem* sys = Proposed->NewHvac(c.Type, sysNil, true);
        ASSERT_NE(sys, nullptr);
        ASSERT_NE(sys->HeatingSystem()->BaseBoard(), nullptr);
        sys->HeatingSystem()->BaseBoard()->Source().SetTypeOf(c.Baseboard ? hsElectricity : hsNone);
        ASSERT_EQ(sys->HasBaseboardHeating(), c.Baseboard);
        // A system serving no space is disabled.
        if (c.Enabled) Proposed->NewSpace(true)->SetHVAC(sys);
        ASSERT_EQ(sys->Enabled(), c.Enabled);
        Proposed->InitAutoSize();
        EXPECT_EQ(Proposed->GetGoAutoSize(dstLOADS), c.Loads);
    }
}

// ---- Engine messages and final listings

TEST_F(TDoe22BuildingTest, AnyEngineErrorInvalidatesTheRun)
{
    for (bool erase : {false, true}) {
        Project->SetEraseFiles(erase);
        Proposed->Ex2()->Extract(Lines("messages-run.txt"), 10, "", true);
        ASSERT_TRUE(Proposed->Ex2()->MessOK());
        Findings.clear();
        EXPECT_FALSE(Proposed->CheckRunMessages());
        const std::string error = erase ? "100060 ErrorCode=" : "100060 ErrorCode=SPACE ZC-2 has no floor ";
        const std::string fatal =
            erase ? "100060 ErrorCode=" : "100060 ErrorCode=FATAL DESIGN ERROR in system SYST-2\nno capacity ";
        // The errors, the fatal design error, then the warning that names a system.
        EXPECT_EQ(Findings, (std::vector<std::string>{error, fatal, "300002 HvacSystemName="}));
    }
    // The sizing listing of a clean run holds a harmless warning only.
    Proposed->Ex2()->Extract(Lines("final-run.txt"), 10, "", true);
    Findings.clear();
    EXPECT_TRUE(Proposed->CheckRunMessages());
    EXPECT_TRUE(Findings.empty());
}

TEST_F(TDoe22BuildingTest, AFinalListingWithoutItsSummariesFailsTheRun)
{
    const plat::TStringList full = Lines("final-run.txt");
    // The listing cut inside the utility summary, after its first meter's consumptions.
    plat::TStringList insideUtility;
    for (int i = 0; i < full.Count() && !full.Get(i).starts_with("MAX    KW"); ++i) insideUtility.Add(full.Get(i));
    struct TCase {
        const char* Label;
        plat::TStringList Listing;
        const char* Missing;   // the run error's text; none: the run holds
        std::vector<std::string> Input{};   // the report commands and the commands of the run's input
        bool Economics = false;
        // The charges of electricity and natural gas a run that holds reads from its charges report.
        std::array<double, 2> Charges{35072, 2617};
    };
    // The engine's order when the input asks for the plant equipment: their pages after the summaries.
    const plat::TStringList plantLast = PlantPagesLast(full);
    const std::vector<std::string> asksPlant{"PLANT-REPORT", "   SUMMARY = ( PS-B, PS-H, BEPS, BEPU )", "   .."};
    // The usual report commands: every summary of each section.
    const std::vector<std::string> allSummaries{"\"Plant Rpt\" = PLANT-REPORT SUMMARY = ( ALL-SUMMARY ) ..",
                                                "ECONOMICS-REPORT SUMMARY = ( ALL-SUMMARY ) .."};
    // The same, the input defining the two utility rates of the charges.
    std::vector<std::string> withRates = allSummaries;
    withRates.insert(withRates.end(),
                     {"\"SCE GS-2 Elec Rate\" = UTILITY-RATE", "   TYPE = ELECTRICITY  ..",
                      "\"SoCalGas GN-10 Gas Rate\" = UTILITY-RATE  TYPE = NATURAL-GAS ..  $ winter rate $"});
    // And rates of other resources besides, each with a line in the charges report or none.
    const auto withRate = [&](const std::string& Name, const std::string& Resource) {
        std::vector<std::string> input = withRates;
        input.push_back("\"" + Name + "\" = UTILITY-RATE TYPE = " + Resource + " ..");
        return input;
    };
    const std::string propaneUnused =
        "Propane Rate                       LPG                FM3                   0. GAL "
        "              0.   **********       NO";
    // With every summary asked, the end uses are needed too.
    const plat::TStringList fullUses = WithEndUses(full);
    const plat::TStringList plantLastUses = PlantPagesLast(fullUses);
    // The design parameters listing two plant components the building reads, the first one's page alone.
    const plat::TStringList twoComponents = WithoutPage(
        WithoutPage(WithoutLines(plantLastUses, {"EQU-EM-0", "HW-BOILER          EM-LOOP"}), "PS-H", "EQU-EF-1"),
        "PS-H", "EQU-EM-0");
    // A water heater whose name holds the first boiler's, the run having no such boiler: its page is filed under
    // the name's last word.
    const plat::TStringList heaterNotBoiler =
        Replaced(Replaced(plantLastUses, "EQU-EC-1", "EQU-EC-1 Htr"),
                 "REPORT- PS-H Loads and Energy Usage for          EQU-EC-1       WEATHER FILE- TEST CITY",
                 "REPORT- PS-H Loads and Energy Usage for          EQU-EC-1 Htr   WEATHER FILE- TEST CITY");
    // Without design parameters, a boiler defined only in a conditional block of the input, which may not be
    // in the run; the one defined after the block is.
    const std::vector<std::string> conditionalBoiler{
        "PLANT-REPORT SUMMARY = (PS-H) ..",      "##if #[0 == 1]", "\"Oil Rate\" = UTILITY-RATE TYPE = FUEL-OIL ..",
        "EQU-EM-0 = BOILER TYPE = HW-BOILER ..", "##endif",        "EQU-EC-1 = BOILER  TYPE = HW-BOILER .."};
    // The same in a macro's body, a template the engine copies where the macro is called (nowhere here); the one
    // after its end is defined.
    const std::vector<std::string> macroBoiler{"PLANT-REPORT SUMMARY = (PS-H) ..", "##def boilers[]",
                                               "EQU-EM-0 = BOILER TYPE = HW-BOILER ..", "##enddef",
                                               "EQU-EC-1 = BOILER  TYPE = HW-BOILER .."};
    // Every summary asked, the only utility rate in a macro's body.
    std::vector<std::string> rateInMacro = allSummaries;
    rateInMacro.insert(rateInMacro.end(),
                       {"##def1 rates[]", "\"Oil Rate\" = UTILITY-RATE TYPE = FUEL-OIL ..", "##enddef"});
    const std::string gasUnprinted = "SoCalGas GN-10 Gas Rate            NATURAL-GAS        FM1                3827. "
                                     "THERM      **********       0.6837      YES";
    // The engine's page heads of the plant equipment.
    const std::string pageOf = "REPORT- PS-H Loads and Energy Usage for          ";
    // A report the run does not read after the summaries, the listing ending inside it.
    plat::TStringList unreadCut = full;
    for (const char* l : {"REPORT- PS-C Equipment Loads and Energy Use         WEATHER FILE- TEST CITY", "---------",
                          "BOILER-1     12.5   3"})
        unreadCut.Add(l);
    const TCase cases[] = {
        {"complete", full, nullptr},
        {"cut before the yearly summaries", Lines("final-truncated.txt"),
         "Listage de simulation incomplet : rapports BEPS, BEPU absents"},
        {"ends at the utility performance's page start", Without(full, "BEPU"),
         "Listage de simulation incomplet : rapport BEPU absent"},
        {"ends inside the energy performance after its meter rows", CutAt(full, "BEPS", "====="),
         "Listage de simulation incomplet : rapport BEPS interrompu ; rapport BEPU absent"},
        {"ends on an energy performance row cut in half", CutAt(full, "BEPS", "MBTU 0 0 0 40", 12),
         "Listage de simulation incomplet : rapport BEPS interrompu ; rapport BEPU absent"},
        {"ends on a utility performance row cut in half", CutAt(full, "BEPU", "KWH 2930", 9),
         "Listage de simulation incomplet : rapport BEPU interrompu"},
        {"ends inside the utility performance after its meter rows", CutAt(full, "BEPU", "TOTAL ELECTRICITY"),
         "Listage de simulation incomplet : rapport BEPU interrompu"},
        {"ends before the utility performance's note", CutAt(full, "BEPU", "NOTE:"), nullptr},
        {"ends before the utility performance's hours lines", CutAt(full, "BEPU", "HOURS ANY ZONE ABOVE"),
         "Listage de simulation incomplet : rapport BEPU interrompu"},
        {"both performances without their note", WithoutLines(full, {"NOTE:"}), nullptr},
        // Continued pages as the engine prints them: the head, the title and the "(CONTINUED)" rule, then the
        // rows or the summary, the column headings printed again or not.
        {"the energy performance going on on a continued page at its gas meter",
         WithContinuedPage(full, "BEPS", "MTR2"), nullptr},
        {"the energy performance going on on a continued page at its summary",
         WithContinuedPage(full, "BEPS", "TOTAL SITE"), nullptr},
        {"the utility performance going on on a continued page at its fuel-oil meter",
         WithContinuedPage(full, "BEPU", "MTR3"), nullptr},
        {"the utility performance going on on a continued page at its summary",
         WithContinuedPage(full, "BEPU", "TOTAL ELECTRICITY"), nullptr},
        {"the energy performance's continued page with its column headings",
         WithContinuedPage(full, "BEPS", "MTR2", true), nullptr},
        {"a meter's name at a page's foot, its row on the continued page",
         WithContinuedPage(full, "BEPS", "MBTU 0 0 0 40"), nullptr},
        {"ends on the energy performance's continued page before its summary",
         CutAt(WithContinuedPage(full, "BEPS", "TOTAL SITE"), "BEPS", "TOTAL SITE"),
         "Listage de simulation incomplet : rapport BEPS interrompu ; rapport BEPU absent"},
        {"ends on the energy performance's continued page before a meter's row",
         CutAt(WithContinuedPage(full, "BEPS", "MBTU 0 0 0 40"), "BEPS", "MBTU 0 0 0 40"),
         "Listage de simulation incomplet : rapport BEPS interrompu ; rapport BEPU absent"},
        {"ends on a summary line cut in half", CutAt(full, "BEPU", "HOURS ANY ZONE BELOW", 30),
         "Listage de simulation incomplet : rapport BEPU interrompu"},
        {"no utility summary", Without(full, "PS-B"), "Listage de simulation incomplet : rapport PS-B absent"},
        {"neither", Without(Lines("final-truncated.txt"), "PS-B"),
         "Listage de simulation incomplet : rapports PS-B, BEPS, BEPU absents"},
        {"cut inside the utility summary", insideUtility,
         "Listage de simulation incomplet : rapport PS-B interrompu ; rapports BEPS, BEPU absents"},
        {"an empty listing", plat::TStringList(), "Listage de simulation absent ou illisible"},
        {"ends inside a report the run does not read", unreadCut, nullptr},
        {"plant pages after the summaries, whole", plantLast, nullptr, asksPlant},
        {"plant pages after the summaries lost, the input asking for them", Without(plantLast, "PS-H"),
         "Listage de simulation incomplet : rapport PS-H absent", asksPlant},
        {"plant pages after the summaries lost, the input not asking for them", Without(plantLast, "PS-H"), nullptr},
        {"ends inside a plant page before its year line", CutAt(plantLast, "PS-H", "YR"),
         "Listage de simulation incomplet : rapport PS-H interrompu", asksPlant},
        {"ends on a plant page's year line cut in half", CutAt(plantLast, "PS-H", "YR", 10),
         "Listage de simulation incomplet : rapport PS-H interrompu", asksPlant},
        {"plant pages cut at the second component's page start", CutAt(plantLast, "PS-H", pageOf + "EQU-EF-1"),
         "Listage de simulation incomplet : rapport PS-H absent pour EQU-EF-1, EQU-EM-0", asksPlant},
        {"plant pages cut at the last component's page start", CutAt(plantLast, "PS-H", pageOf + "EQU-EM-0"),
         "Listage de simulation incomplet : rapport PS-H absent pour EQU-EM-0", asksPlant},
        {"two components listed, the first one's page alone", twoComponents,
         "Listage de simulation incomplet : rapport PS-H absent pour EQU-EF-1", allSummaries},
        {"a run without plant components, every summary asked", Without(Without(fullUses, "PS-H"), "PV-A"), nullptr,
         allSummaries},
        {"every summary asked, the plant pages whole", plantLastUses, nullptr, allSummaries},
        {"no design parameters: the input defines the components",
         Without(Without(plantLast, "PV-A"), "PS-H"),
         "Listage de simulation incomplet : rapport PS-H absent",
         {"PLANT-REPORT SUMMARY = (PS-H) ..", "EQU-EC-1 = BOILER  TYPE = HW-BOILER .."}},
        {"no design parameters, the input defining none of the components read",
         Without(Without(plantLast, "PV-A"), "PS-H"),
         nullptr,
         {"PLANT-REPORT SUMMARY = (PS-H) ..", "BOILER-9 = BOILER .."}},
        {"a water heater named after a component the run does not have", heaterNotBoiler, nullptr, allSummaries},
        {"no design parameters, a component defined in a conditional block only",
         WithoutPage(Without(plantLast, "PV-A"), "PS-H", "EQU-EM-0"), nullptr, conditionalBoiler},
        {"no design parameters, the component after a conditional block lost",
         WithoutPage(Without(plantLast, "PV-A"), "PS-H", "EQU-EC-1"),
         "Listage de simulation incomplet : rapport PS-H absent pour EQU-EC-1", conditionalBoiler},
        {"no design parameters, a component defined in a macro's body only",
         WithoutPage(Without(plantLast, "PV-A"), "PS-H", "EQU-EM-0"), nullptr, macroBoiler},
        {"no design parameters, the component after a macro's body lost",
         WithoutPage(Without(plantLast, "PV-A"), "PS-H", "EQU-EC-1"),
         "Listage de simulation incomplet : rapport PS-H absent pour EQU-EC-1", macroBoiler},
        {"charges of rates named in words", WithCharges(fullUses), nullptr, withRates, true},
        {"no charges, the only utility rate in a macro's body", fullUses, nullptr, rateInMacro, true},
        {"the charges twice, the second block cut after its first rate line",
         WithCharges(WithCharges(fullUses), {ElecAgain}, TChargesEnd::ListingEnd),
         "Listage de simulation incomplet : rapport ES-D interrompu", withRates, true},
        {"the charges twice, whole",
         WithCharges(WithCharges(fullUses), {ElecAgain, GasAgain}),
         nullptr,
         withRates,
         true,
         {40000, 3000}},
        // A rule at a page's foot whose figure never came, then the report printed again: its first rate line is
        // a rate, not the total.
        {"the charges twice, the first one's total rule with no figure",
         WithCharges(WithCharges(fullUses, {ElecRate, GasRate}, TChargesEnd::NextPageHead), {ElecAgain, GasAgain}),
         nullptr,
         withRates,
         true,
         {40000, 3000}},
        // A new page of the report after its total, not a continued one: the report printed again.
        {"the charges twice, the second cut after its title",
         WithCharges(WithCharges(fullUses), {}, TChargesEnd::AfterTitle),
         "Listage de simulation incomplet : rapport ES-D interrompu", withRates, true},
        {"the charges twice, the second cut after its column headings",
         WithCharges(WithCharges(fullUses), {}, TChargesEnd::AfterHeadings),
         "Listage de simulation incomplet : rapport ES-D interrompu", withRates, true},
        {"the charges twice, a charge the first block could not print",
         WithCharges(WithCharges(fullUses, {ElecRate, gasUnprinted}), {ElecAgain, GasAgain}),
         nullptr,
         withRates,
         true,
         {40000, 3000}},
        {"the total's figure on the continued page, the listing ending there",
         WithCharges(fullUses, {ElecRate, GasRate}, TChargesEnd::TotalOnNextPage), nullptr, AsksCharges, true},
        {"the total's figure under the column headings printed again, the listing ending there",
         WithCharges(fullUses, {ElecRate, GasRate}, TChargesEnd::TotalUnderHeadings), nullptr, AsksCharges, true},
        {"the total's figure on a continued page whose rule has no (CONTINUED), the listing ending there",
         WithCharges(fullUses, {ElecRate, GasRate}, TChargesEnd::TotalUnderPlainRule), nullptr, AsksCharges, true},
        {"stopped after the head line of the total's continued page",
         WithCharges(fullUses, {ElecRate, GasRate}, TChargesEnd::NextPageHead),
         "Listage de simulation incomplet : rapport ES-D interrompu", AsksCharges, true},
        {"no charges and no utility rate, every summary asked", fullUses, nullptr, allSummaries, true},
        {"no charge line of a rate the input defines: no charge",
         WithCharges(fullUses, {ElecRate}),
         nullptr,
         withRates,
         true,
         {35072, 0}},
        {"a rate the input defines without a line", WithCharges(fullUses), nullptr, withRate("Propane Rate", "LPG"),
         true},
        {"a rate of another fuel",
         WithCharges(fullUses,
                     {ElecRate, GasRate,
                      "Other Fuel Rate                    OTHER-FUEL         FM4  "
                      "               120. MBTU           1500.      12.5000      YES"}),
         nullptr, withRate("Other Fuel Rate", "OTHER-FUEL"), true},
        {"a steam rate",
         WithCharges(fullUses,
                     {ElecRate,
                      "Steam Rate                         STEAM              SM1  "
                      "               900. MLB            4500.       5.0000      YES",
                      GasRate}),
         nullptr, withRate("Steam Rate", "STEAM"), true},
        {"a rate of zero figures, its virtual rate not printed",
         WithCharges(fullUses, {ElecRate, GasRate, propaneUnused}), nullptr, withRate("Propane Rate", "LPG"), true},
        {"the rates on a continued page", WithCharges(fullUses, {ElecRate, "", GasRate}), nullptr, withRates, true},
        {"the charges without their total, the next report after them",
         WithCharges(fullUses, {ElecRate, GasRate}, TChargesEnd::NextReport), nullptr, withRates, true},
        {"ends inside the charges before their total",
         WithCharges(fullUses, {ElecRate, GasRate}, TChargesEnd::ListingEnd),
         "Listage de simulation incomplet : rapport ES-D interrompu ; rapport ES-E absent", withRates, true},
        {"a charge the engine could not print",
         WithCharges(fullUses,
                     {ElecRate,
                      "SoCalGas GN-10 Gas Rate            NATURAL-GAS        FM1                "
                      "3827. THERM      **********       0.6837      YES"}),
         "Listage de simulation incomplet : rapport ES-D illisible pour SoCalGas GN-10 Gas Rate", withRates, true},
        {"no charges of the rates the input defines", fullUses,
         "Listage de simulation incomplet : rapports ES-E, ES-D absents", withRates, true},
        {"ends on a charge line before its figures",
         WithCharges(fullUses, {ElecRate.substr(0, 80)}, TChargesEnd::ListingEnd),
         "Listage de simulation incomplet : rapport ES-D interrompu ; rapport ES-E absent", withRates, true},
        {"the engine's own meters", WithEngineMeters(full),
         "Listage de simulation inexploitable : aucun compteur aux noms du projet dans les rapports BEPS, BEPU "
         "(compteurs du listage : EM1, FM1, FM2)"},
    };
    // What the two performances give, as the complete listing gives it to every run that holds.
    const auto performance = [this] {
        std::vector<double> f;
        for (const TXJDOE2rapportBEP* r : {Proposed->Ex2()->BEPS(), Proposed->Ex2()->BEPU()}) {
            for (int e = etElectricity; e <= etMazoutOil; ++e)
                for (const TXJUsageID use : DOE22PSEEndUses)
                    f.push_back(r->GetAnnualEnergy(static_cast<TXJEnergyType>(e), use));
            for (int k = 0; k < 2; ++k) f.insert(f.end(), {r->GetPercent(k), r->GetHours(k)});
            for (int k = 0; k < r->NbOfTotalEnergy(); ++k) f.push_back(r->GetTotalEnergy(r->GetListTotalEnergy(k), 0));
        }
        return f;
    };
    std::vector<double> wholePerformance;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        MakeProject();
        ListingPlant();
        Rule->SetDoEconomics(c.Economics);
        Calc->slInput().Assign(List(c.Input));
        Calc->slOutput().Assign(c.Listing);
        Findings.clear();
        Proposed->ExecuteSimulation();
        if (!c.Missing) {
            EXPECT_TRUE(Calc->RunOK());
            EXPECT_TRUE(Proposed->Ex2()->RunOK()) << Proposed->Ex2()->ErrMsg();
            // Warnings only (the overloaded hours of the listing).
            for (const std::string& f : Findings) EXPECT_TRUE(f.starts_with("2")) << f;
            EXPECT_DOUBLE_EQ(Proposed->GetMonthlyConsumption(etElectricity, mJan), 29760);
            if (wholePerformance.empty())
                wholePerformance = performance();
            else
                EXPECT_EQ(performance(), wholePerformance);
            if (c.Economics && c.Listing.Count() > fullUses.Count()) {
                EXPECT_DOUBLE_EQ(Proposed->GetTotalCharge(etElectricity), c.Charges[0]);
                EXPECT_DOUBLE_EQ(Proposed->GetTotalCharge(etNaturalGas), c.Charges[1]);
            }
            continue;
        }
        EXPECT_FALSE(Calc->RunOK());
        // One run error, which names what the listing lacks.
        ASSERT_EQ(Findings.size(), 1u) << ::testing::PrintToString(Findings);
        EXPECT_TRUE(Findings[0].starts_with("100060 ErrorCode=")) << Findings[0];
        EXPECT_TRUE(Findings[0].ends_with(std::string(" : ") + c.Missing)) << Findings[0];
        // Nothing of a listing that did not read stands for a result.
        EXPECT_EQ(Proposed->TotalKwhConsumption(), 0);
    }
}

// The final listing in the engine's order (the plant pages after the summaries) stopped after any of its lines:
// the run fails, or it holds with every figure the building reads as the whole listing gives it.
TEST_F(TDoe22BuildingTest, AListingCutAnywhereFailsOrKeepsEveryFigure)
{
    const plat::TStringList plantLast = PlantPagesLast(Lines("final-run.txt"));
    const std::vector<std::string> asksPlant{"PLANT-REPORT SUMMARY = ( PV-A, PS-B, PS-H, BEPS, BEPU ) .."};
    const auto figures = [this] {
        std::vector<double> f{Proposed->TotalKwhConsumption(), Proposed->GetSimulatedBoilerLoad(),
                              Proposed->GetEnergyYearUsage(etNaturalGas, ueTotal)};
        for (const char* name : {"EQU-EC-1", "EQU-EF-1", "EQU-EM-0"})
            for (TXJEnergyTransfertMode m : {etmHeating, etmCooling})
                f.push_back(Proposed->GetSimulatedPlantValue(name, m));
        return f;
    };
    // The same listing with the performances going on on continued pages, at a meter's name or row and at the
    // summary, the column headings printed again or not; those layouts cut from the performances on.
    const plat::TStringList layouts[] = {
        plantLast,
        WithContinuedPage(WithContinuedPage(plantLast, "BEPS", "MBTU 0 0 0 40"), "BEPU", "TOTAL ELECTRICITY", true),
        WithContinuedPage(WithContinuedPage(plantLast, "BEPS", "TOTAL SITE", true), "BEPU", "MTR3"),
    };
    for (const plat::TStringList& full : layouts) {
        int from = 0;
        if (&full != &layouts[0])
            while (from < full.Count() && !full.Get(from).starts_with("REPORT- BEPS ")) ++from;
        std::vector<double> whole;
        int held = 0;
        for (int n = full.Count(); n >= from; --n) {
            SCOPED_TRACE("the first " + std::to_string(n) + " lines of " + std::to_string(full.Count()));
            const bool holds = RunOnFirstLines(full, n, asksPlant);
            if (n == full.Count()) {
                ASSERT_TRUE(holds) << Proposed->Ex2()->ErrMsg();
                whole = figures();
                ASSERT_NE(whole[2], 0);
                ASSERT_NE(whole[3], 0);
            }
            if (!holds) continue;
            ++held;
            EXPECT_EQ(figures(), whole);
        }
        // The whole listing and its cuts among the blank lines after the last page's year line.
        EXPECT_EQ(held, 4);
    }
}

// The charges printed two or three times with other figures, stopped after any line from the last report's
// title on: the run fails, or it holds with the last report's charges.
TEST_F(TDoe22BuildingTest, ChargesPrintedAgainCutAnywhereFailOrKeepTheLastCharges)
{
    const plat::TStringList fullUses = WithEndUses(Lines("final-run.txt"));
    const std::string gasThird = "SoCalGas GN-10 Gas Rate            NATURAL-GAS        FM1                5000. THERM "
                                 "           7777.       0.7600      YES";
    const plat::TStringList twice = WithCharges(fullUses);
    const plat::TStringList layouts[] = {
        WithCharges(twice, {ElecAgain, GasAgain}),
        WithCharges(twice, {ElecAgain, "", GasAgain}, TChargesEnd::TotalOnNextPage),
        WithCharges(twice, {ElecAgain, GasAgain}, TChargesEnd::TotalUnderHeadings),
        WithCharges(WithCharges(twice, {ElecAgain, GasAgain}), {ElecAgain, gasThird}),
        WithCharges(WithCharges(twice, {ElecAgain, GasAgain}), {ElecAgain, gasThird}, TChargesEnd::TotalUnderPlainRule),
    };
    for (const plat::TStringList& full : layouts) {
        int from = full.Count();
        while (from > 0 && !full.Get(from - 1).starts_with("REPORT- ES-D ")) --from;
        std::array<double, 2> whole{};
        int held = 0;
        for (int n = full.Count(); n >= from; --n) {
            SCOPED_TRACE("the first " + std::to_string(n) + " lines of " + std::to_string(full.Count()));
            const bool holds = RunOnFirstLines(full, n, AsksCharges, true);
            const std::array<double, 2> charges{Proposed->GetTotalCharge(etElectricity),
                                                Proposed->GetTotalCharge(etNaturalGas)};
            if (n == full.Count()) {
                ASSERT_TRUE(holds) << Proposed->Ex2()->ErrMsg();
                whole = charges;
                EXPECT_EQ(whole[0], 40000);
                EXPECT_NE(whole[1], 2617);
            }
            if (!holds) continue;
            ++held;
            EXPECT_EQ(charges, whole);
        }
        // Held only with the last total's figure.
        int figure = full.Count() - 1;
        while (figure >= 0 && plat::Trim(full.Get(figure)) != "37689.") --figure;
        EXPECT_EQ(held, full.Count() - figure);
    }
}

TEST(TDoe22ReportRequestsTest, TheReportCommandsOfTheInputSayWhatTheEngineIsAskedFor)
{
    struct TCase {
        const char* What;
        std::vector<std::string> Input;
        std::vector<std::string> Asked, NotAsked;
    };
    const TCase cases[] = {
        {"listed codes",
         {"PLANT-REPORT", "   VERIFICATION = ( PV-A )", "   SUMMARY      = ( PS-B, PS-H, BEPS, BEPU )", "   .."},
         {"PS-H", "BEPU", "PV-A", "ps-h"},
         {"PS-E", "PS-F", "ES-D"}},
        {"a command asking for all its summaries",
         {"\"Plant Rpt\" = PLANT-REPORT SUMMARY=(ALL-SUMMARY) ..", "ECONOMICS-REPORT SUMMARY = (ES-D) .."},
         {"PS-E", "PS-F", "PS-H", "ES-D"},
         {"ES-E", "SS-A"}},
        {"the end written against the last code, then another command",
         {"PLANT-REPORT SUMMARY = (PS-E)..", "SYSTEMS-REPORT SUMMARY = (ALL-REPORTS) .."},
         {"PS-E", "SS-A", "SV-A"},
         {"PS-F", "PS-H"}},
        {"codes in comments and outside report commands",
         {"$ PLANT-REPORT SUMMARY = (PS-H) ..", "PLANT-REPORT $ PS-F $ SUMMARY = (PS-E) ..", "PS-H-1 = BOILER .."},
         {"PS-E"},
         {"PS-F", "PS-H"}},
        {"no report command", {"INPUT PLANT ..", "BOILER-1 = BOILER .."}, {}, {"PS-B", "PS-H", "BEPS"}},
        {"report commands in a conditional block, or ended by a macro line",
         {"##if #[1 == 1]", "PLANT-REPORT SUMMARY = (PS-H) ..", "##endif", "SYSTEMS-REPORT SUMMARY = (SS-A)",
          "##set1 X 1", "PS-E", "ECONOMICS-REPORT SUMMARY = (ES-D) .."},
         {"SS-A", "ES-D"},
         {"PS-H", "PS-E"}},
        {"report commands in a macro's body",
         {"##def reports[]", "PLANT-REPORT SUMMARY = (PS-H) ..", "##enddef", "##def1 more[] ##enddef",
          "ECONOMICS-REPORT SUMMARY = (ES-D) .."},
         {"ES-D"},
         {"PS-H"}},
        {"a quoted name holding a command's word",
         {"\"PLANT-REPORT PS-H\" = UTILITY-RATE ..", "\"Rpt\" = ECONOMICS-REPORT SUMMARY = (ES-D)..",
          "\"PS-E\" = BOILER .."},
         {"ES-D"},
         {"PS-H", "PS-E"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        plat::TStringList input;
        for (const std::string& l : c.Input) input.Add(l);
        const TXJDoe22ReportRequests requests(input);
        for (const std::string& code : c.Asked) EXPECT_TRUE(requests.Asks(code)) << code;
        for (const std::string& code : c.NotAsked) EXPECT_FALSE(requests.Asks(code)) << code;
    }
}

TEST(TDoe22InputNamesTest, TheCommandsOfTheInputSayWhatTheRunDefines)
{
    plat::TStringList input;
    for (const char* l :
         {"INPUT ..", "TITLE LINE-1 *EQU-EF-7 = CHILLER* ..", "\"SCE  GS-2 Elec Rate\" = UTILITY-RATE",
          "   TYPE = ELECTRICITY", "   ..", "EQU-EC-1 = BOILER TYPE = HW-BOILER HW-LOOP = EC-LOOP ..",
          "$ EQU-EF-9 = CHILLER .. $", "equ-ef-1 = chiller   LIKE EQU-EF-0..",
          "Gas = UTILITY-RATE TYPE = NATURAL-GAS ..", "\"Rate=\" = UTILITY-RATE ..",
          // Macro lines: no command, and a block the engine may have left out.
          "##set1 N 2", "EQU-EF-2 = CHILLER ..", "  ##if #[N == 1]", "EQU-EC-5 = BOILER ..",
          "\"Oil Rate\" = UTILITY-RATE TYPE = FUEL-OIL ..", "##else", "EQU-EC-6 = BOILER ..", "##ifdef X",
          "EQU-EC-7 = BOILER ..", "##endif", "EQU-EC-8 = BOILER ..", "##endif", "##include \"more.inp\"",
          "EQU-EC-9 = BOILER ..",
          // A macro's body: a template the engine copies where the macro is called. Blocks of either kind nest
          // in the other; a body may end on its own line.
          "##def pumps[]", "P-1 = PUMP ..", "##if #[1 == 1]", "P-2 = PUMP ..", "##endif", "P-3 = PUMP ..",
          "\"Def Rate\" = UTILITY-RATE ..", "##enddef", "P-4 = PUMP ..", "##ifdef Y", "##def1 pump5[]", "P-5 = PUMP ..",
          "##enddef", "P-6 = PUMP ..", "##endif", "##def1 one[] P-7 = PUMP .. ##enddef", "P-8 = PUMP ..",
          // A definition of one line that no "##enddef" closes takes nothing after it.
          "##def1 width[] 12", "P-9 = PUMP ..", "##def1 depth[] 3", "##def more[]", "P-10 = PUMP ..", "##enddef",
          "P-11 = PUMP .."})
        input.Add(l);
    const TXJDoe22InputNames names(input);
    struct TCase {
        const char* Name;
        bool Defined;
    };
    const TCase cases[] = {
        {"EQU-EC-1", true},
        {"EQU-EF-1", true},
        {"SCE GS-2 Elec Rate", true},
        {"sce gs-2  elec rate", true},
        {"EQU-EF-9", false},   // a comment
        {"EQU-EF-7", false},   // a title's text
        {"TYPE", false},   // a keyword
        {"HW-LOOP", false},
        {"EC-LOOP", false},
        {"EQU-EF-0", false},
        {"EQU-EF-2", true},   // after a macro line
        {"EQU-EC-5", false},
        {"Oil Rate", false},
        {"EQU-EC-6", false},
        {"EQU-EC-7", false},
        {"EQU-EC-8", false},
        {"EQU-EC-9", true},   // after the block and an include
        {"N", false},
        {"X", false},
        {"P-1", false},
        {"P-2", false},
        {"P-3", false},   // after the inner block's end
        {"Def Rate", false},
        {"P-4", true},   // after the body's end
        {"P-5", false},
        {"P-6", false},   // after the inner body, in the conditional block
        {"P-8", true},   // after a body of one line
        {"P-9", true},   // after a definition of one line
        {"P-10", false},
        {"P-11", true},
    };
    for (const TCase& c : cases) EXPECT_EQ(names.Defines(c.Name), c.Defined) << c.Name;
    EXPECT_EQ(names.NamesOf("UTILITY-RATE"), (std::vector<std::string>{"SCE  GS-2 Elec Rate", "GAS", "Rate="}));
    EXPECT_EQ(names.NamesOf("boiler"), (std::vector<std::string>{"EQU-EC-1", "EQU-EC-9"}));
    EXPECT_TRUE(TXJDoe22InputNames(plat::TStringList()).NamesOf("UTILITY-RATE").empty());
}

TEST_F(TDoe22BuildingTest, AnEngineErrorInTheFinalListingFailsTheRun)
{
    plat::TStringList listing = Without(Lines("final-run.txt"), "ATTN");
    const plat::TStringList messages = Lines("messages-run.txt");
    for (int i = 5; i < messages.Count(); ++i) listing.Add(messages.Get(i));
    Calc->slOutput().Assign(listing);
    Proposed->ExecuteSimulation();
    EXPECT_FALSE(Calc->RunOK());
    ASSERT_FALSE(Findings.empty());
    EXPECT_EQ(Findings[0], "100060 ErrorCode=SPACE ZC-2 has no floor ");
    // The reading lacks nothing: the run's own error says so in words, never as the extractor's bit set.
    EXPECT_TRUE(Findings.back().ends_with(" : résultats écartés par les erreurs signalées")) << Findings.back();
}

// ---- Result queries over the listing

TEST_F(TDoe22BuildingTest, PlantLoopAndOverloadQueriesReadTheirReports)
{
    // Without the reports every query is neutral.
    EXPECT_EQ(Proposed->GetSimulatedBoilerLoad(), 0);
    EXPECT_EQ(Proposed->GetSimulatedBoilerSize(), 0);
    EXPECT_EQ(Proposed->GetSimulatedPlantValue("EQU-EC-1", etmHeating), 0);
    EXPECT_EQ(Proposed->GetSimulatedLoopRatedValue(wltHot, etmHeating), 0);
    EXPECT_EQ(Proposed->GetOverLoadedHours(etmCooling), 0);

    Proposed->Ex2()->Extract(Lines("final-run.txt"), 2, "", true);
    ASSERT_TRUE(Proposed->Ex2()->RunOK()) << Proposed->Ex2()->ErrMsg();
    ASSERT_EQ(Proposed->PlantAssign().BoilerHP().NameCode(), "EQU-EM-0");
    EXPECT_DOUBLE_EQ(Proposed->GetSimulatedBoilerLoad(), 21.5);
    struct TCase {
        const char* Name;
        TXJEnergyTransfertMode Mode;
        double Value;
    };
    // A chiller's heating is its heat recovery, the report's second column.
    const TCase plant[] = {
        {"EQU-EC-1", etmHeating, 140.5}, {"EQU-EC-1", etmCooling, 140.5}, {"EQU-EF-1", etmCooling, 55},
        {"EQU-EF-1", etmHeating, 11},    {"EQU-EF-9", etmHeating, 0},
    };
    for (const TCase& c : plant)
        EXPECT_DOUBLE_EQ(Proposed->GetSimulatedPlantValue(c.Name, c.Mode), c.Value) << c.Name << " " << c.Mode;
    EXPECT_DOUBLE_EQ(Proposed->GetSimulatedLoopRatedValue(wltHot, etmHeating), 150);
    EXPECT_DOUBLE_EQ(Proposed->GetSimulatedLoopRatedValue(wltChilled, etmCooling), 60);
    EXPECT_DOUBLE_EQ(Proposed->GetSimulatedBoilerSize(), 25);
    // The heat-pump loop is no heating loop of the building: its hours do not count.
    EXPECT_DOUBLE_EQ(Proposed->GetOverLoadedHours(etmHeating), 7);
    EXPECT_DOUBLE_EQ(Proposed->GetOverLoadedHours(etmCooling), 120);
    EXPECT_TRUE(Proposed->GetIsOverLoaded(etmCooling));
    EXPECT_EQ(Proposed->GetDhwCorrection(etNaturalGas), 0);
    EXPECT_FALSE(Proposed->GetCoolingTowerDualUse());
}

// ---- Hourly data files

class TDoe22HourlyFileTest : public TDoe22BuildingTest {
protected:
    void SetUp() override
    {
        TDoe22BuildingTest::SetUp();
        // A run of two days, as the data files hold.
        TXJBillingDate* dates = Project->BillingDates().DatesOfEnergy(etElectricity);
        dates->AddDate(2007, 1, 1);
        dates->AddDate(2007, 1, 2);
        Project->BillingDates().UpdatePeriod();
        ASSERT_EQ(Calc->GetNbOfHours(), 48);
    }
    // Result rows with their unit title and a meter in their first title.
    void Rows(const std::vector<std::pair<std::string, std::string>>& Titles)
    {
        std::vector<rHourlyReportResults> rows(Titles.size());
        const int titles = Proposed->HourlyReports().NbTitles();
        for (std::size_t k = 0; k < rows.size(); ++k) {
            rows[k].title[0] = Titles[k].first;
            rows[k].title[static_cast<std::size_t>(titles - 1)] = Titles[k].second;
        }
        Proposed->HourlyReports().SetResults(std::move(rows), {});
    }
    // The engine's data files, as it writes them (without the fixture's first line).
    void Files(const std::vector<std::string>& Names)
    {
        for (const std::string& name : Names) {
            plat::TStringList sl = Lines(name);
            sl.Delete(0);
            sl.SaveToFile(Dir.Path() + "/" + name);
        }
    }
    static double At(int Column, int Hour) { return Column * 10 + 1 + Hour / 10.0; }
};

TEST_F(TDoe22HourlyFileTest, TheFirstFileFillsTheLoadsRowsOnly)
{
    // Two loads variables; the first file holds a third column, which belongs to no loads row.
    Proposed->HourlyReports().Add("L\tBUILDING\t1,2");
    Proposed->HourlyReports().Add("S\tZONE\t5,6");
    Rows({{"A", "[KWH]"}, {"B", "[KWH]"}, {"C", "[KWH]"}, {"D", "[KWH]"}});
    Files({"CEC1_01.DAT", "CEC2_01.DAT", "CEC2_02.DAT"});
    Proposed->ReadHourlyFiles();
    const TXJHourlyReports& hr = Proposed->HourlyReports();
    ASSERT_EQ(hr.Results.size(), 4u);
    const double expected[4] = {At(0, 47), At(1, 47), At(0, 47), At(0, 47)};
    for (std::size_t k = 0; k < 4; ++k) {
        ASSERT_EQ(hr.Results[k].values.size(), 48u) << k;
        EXPECT_NEAR(hr.Results[k].values[47], expected[k], 1e-12) << k;
    }
    // A missing file is passed over: the next one takes its rows.
    std::remove((Dir.Path() + "/CEC2_01.DAT").c_str());
    Rows({{"A", "[KWH]"}, {"B", "[KWH]"}, {"C", "[KWH]"}});
    Files({"CEC1_01.DAT", "CEC2_02.DAT"});
    Proposed->ReadHourlyFiles();
    EXPECT_NEAR(Proposed->HourlyReports().Results[2].values[0], At(0, 0), 1e-12);
}

TEST_F(TDoe22HourlyFileTest, UnitsAreConvertedByTitleAndOnlyTitledOnTheStoredPath)
{
    struct TCase {
        std::string Meter, Unit;
        int Conversion;
        std::string NewUnit;
    };
    const std::vector<TCase> cases = {
        {"M-ELEC|TOTAL|USAGE", "[KWH]", 0, "[kW]"},
        {"SYST-1", "[BTU/HR]", 6, "[kW]"},
        {"M-NGAS|TOTAL|USAGE", "[BTU]", 2, "[m³]"},
        {"M-PROP|TOTAL|USAGE", "[BTU]", 3, "[L]"},
        {"M-MAZO|TOTAL|USAGE", "[BTU]", 4, "[L]"},
        {"M-ELEC|TOTAL|USAGE", "[BTU]", -1, "[BTU]"},
        {"SYST-1", "[F]", -1, "[F]"},
    };
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        std::vector<std::pair<std::string, std::string>> titles;
        for (const TCase& c : cases) titles.push_back({c.Meter, c.Unit});
        Rows(titles);
        std::vector<rHourlyReportResults>& rows = Proposed->HourlyReports().Results;
        for (auto& r : rows) r.values.assign(48, 2.5);
        Proposed->ConvertHourlyReports(stored);
        const int last = Proposed->HourlyReports().NbTitles() - 1;
        for (std::size_t k = 0; k < cases.size(); ++k) {
            const TCase& c = cases[k];
            EXPECT_EQ(rows[k].title[static_cast<std::size_t>(last)], c.NewUnit) << k;
            const double value =
                stored || c.Conversion < 0 ? 2.5 : TXJHourlyReports::ConvertReportValue(c.Conversion, 0, 2.5);
            EXPECT_DOUBLE_EQ(rows[k].values[0], value) << k;
        }
    }
}

}   // namespace
