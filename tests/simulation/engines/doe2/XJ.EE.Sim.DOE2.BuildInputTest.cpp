// The DOE-2.1E calculation's rework of the written input: header commands written twice, report blocks
// turned into hourly report definitions, the sections' own report commands, the hourly report requests
// before each END.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../../model/base/ModelProjectTestSupport.h"
#include "Plat.Files.h"
#include "TXJCustomRule.h"
#include "TXJHourlyReports.h"
#include "TXJInputFile.h"
#include "XJ.EE.Sim.DOE2.Basics.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// A building whose whole input is a given text.
class TTextBuilding : public TXJCustomBuilding {
public:
    using TXJCustomBuilding::TXJCustomBuilding;
    // The section is ignored: the whole text is appended to the template library's ListInput each
    // time.
    void ExecuteSectionHead(TXJDoe2SectionType /*Section*/) override
    {
        SimulationGlobals().TemplateLibrary.Get()->ListInput.AddStrings(Text);
    }
    plat::TStringList Text;
};

// A DOE-2.1E building whose whole input is a given text: its own hourly report requests are written.
class TTextDoe2Building : public TXJDoe2Building {
public:
    using TXJDoe2Building::TXJDoe2Building;
    // It is the same as TTextBuilding, but as a DOE-2.1E building, so the building's own hourly
    // report requests are also written.
    void ExecuteSectionHead(TXJDoe2SectionType /*Section*/) override
    {
        SimulationGlobals().TemplateLibrary.Get()->ListInput.AddStrings(Text);
    }
    plat::TStringList Text;
};

class TDoe2BuildInputTest : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        RegisterEngineFactories();
        // REPORT.0 fills <#SECTION> with the section name and <#RFRQ> with HOURLY. The expected
        // input shows it written with aligned '=' and a bare "..".
        WriteFile(Dir / "doelib.txt",
                  {"[==REPORT.0==]", "REPORT-<#SECTION> = HOURLY-REPORT", "   REPORT-FREQUENCY = <#RFRQ>", "   .."});
        // Input points into the shared template library, whose ListInput BuildInput rewrites.
        Input = &SimulationGlobals().LoadTemplateLibrary(Dir / "doelib.txt");
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
        Project->SetPathDATA(Dir / "donnees/");
        Project->SetPathEXE(Dir / "prog/");
        // GetCalculation(0) must be the DOE-2.1E class, or the test stops here.
        Calc = dynamic_cast<TXJDOE2Calculation*>(Project->Calculations().GetCalculation(0));
        ASSERT_NE(Calc, nullptr);
        Rule = Calc->Rules().Items(0);
        Rule->MakeCurrent();
        Building = XJCreate<TTextBuilding>(Project.get(), Calc, Rule);
        Calc->SetBuilding(Building.get());
        // The whole BDL below becomes the building's text, so BuildInput sees it as written.
        Building->Text = List(Bdl);
    }

    // Test data, hand-written for this project.
    const std::vector<std::string> Bdl = {
        "INPUT LOADS ..",
        "TITLE LINE-1 *PREMIER* ..",
        "ABORT ERRORS ..",
        "INPUT LOADS ..",
        "TITLE LINE-1 *SECOND* ..",
        "ABORT ERRORS ..",
        "LOADS-REPORT",
        "   SUMMARY = (LS-A)",
        "   ..",
        "HR-SCH = SCHEDULE THRU DEC 31 (ALL) (1,24) (1) ..",
        "HR1 = HOURLY-REPORT",
        "   REPORT-SCHEDULE = HR-SCH",
        "   REPORT-BLOCK = (RB1)",
        "   ..",
        "RB1 = REPORT-BLOCK",
        "   VARIABLE-TYPE = GLOBAL",
        "   VARIABLE-LIST = (1,2,3)",
        "   ..",
        "KEEP-SCH = SCHEDULE THRU DEC 31 (ALL) (1,24) (0) ..",
        "END ..",
        "COMPUTE LOADS ..",
        "INPUT SYSTEMS ..",
        "RB2 = REPORT-BLOCK",
        "   VARIABLE-TYPE = S1",
        "   VARIABLE-LIST = (4)",
        "   ..",
        "END ..",
        "COMPUTE SYSTEMS ..",
        "INPUT PLANT ..",
        "RB3 = REPORT-BLOCK",
        "   VARIABLE-TYPE = PLANT",
        "   VARIABLE-LIST = (7,8)",
        "   ..",
        "RB4 = REPORT-BLOCK",
        "   VARIABLE-TYPE = PLANT",
        "   ..",
        "END ..",
        "COMPUTE PLANT ..",
        "STOP ..",
    };

    TXJInputFile* Input = nullptr;
    std::unique_ptr<TXJProject> Project;
    TXJDOE2Calculation* Calc = nullptr;
    TXJCustomRule* Rule = nullptr;
    std::unique_ptr<TTextBuilding> Building;
};

TEST_F(TDoe2BuildInputTest, InputIsReworkedForTheEngine)
{
    // Of the doubled header, the first TITLE and ABORT and the second INPUT LOADS are turned into
    // comments, so one INPUT LOADS with the second title stays active. Commented blocks get "$@ "
    // on their first line and "$ " before each following line. KEEP-SCH is no report schedule and
    // stays. Each section's report command is framed by blank lines before END.
    Calc->BuildInput();
    const std::vector<std::string> expected = {
        "INPUT LOADS ..",
        "$@ TITLE LINE-1 *PREMIER* ..",
        "$@ ABORT ERRORS ..",
        "$@ INPUT LOADS ..",
        "TITLE LINE-1 *SECOND* ..",
        "ABORT ERRORS ..",
        "$@ LOADS-REPORT",
        "$    SUMMARY = (LS-A)",
        "$    ..",
        "$@ HR-SCH = SCHEDULE THRU DEC 31 (ALL) (1,24) (1) ..",
        "$@ HR1 = HOURLY-REPORT",
        "$    REPORT-SCHEDULE = HR-SCH",
        "$    REPORT-BLOCK = (RB1)",
        "$    ..",
        "$@ RB1 = REPORT-BLOCK",
        "$    VARIABLE-TYPE = GLOBAL",
        "$    VARIABLE-LIST = (1,2,3)",
        "$    ..",
        "KEEP-SCH = SCHEDULE THRU DEC 31 (ALL) (1,24) (0) ..",
        "",
        "REPORT-LOADS     = HOURLY-REPORT",
        "REPORT-FREQUENCY = HOURLY",
        "..",
        "",
        "END ..",
        "COMPUTE LOADS ..",
        "INPUT SYSTEMS ..",
        "$@ RB2 = REPORT-BLOCK",
        "$    VARIABLE-TYPE = S1",
        "$    VARIABLE-LIST = (4)",
        "$    ..",
        "",
        "REPORT-SYSTEMS   = HOURLY-REPORT",
        "REPORT-FREQUENCY = HOURLY",
        "..",
        "",
        "END ..",
        "COMPUTE SYSTEMS ..",
        "INPUT PLANT ..",
        "$@ RB3 = REPORT-BLOCK",
        "$    VARIABLE-TYPE = PLANT",
        "$    VARIABLE-LIST = (7,8)",
        "$    ..",
        "$@ RB4 = REPORT-BLOCK",
        "$    VARIABLE-TYPE = PLANT",
        "$    ..",
        "",
        "REPORT-PLANT     = HOURLY-REPORT",
        "REPORT-FREQUENCY = HOURLY",
        "..",
        "",
        "END ..",
        "COMPUTE PLANT ..",
        "STOP ..",
    };
    EXPECT_EQ(Input->ListInput.ToVector(), expected);

    // The report blocks with a type and a list became definitions, one per section here (the PLANT block
    // without list is none); one of PLANT asks for the plant.
    const TXJHourlyReports& reports = Building->HourlyReports();
    // RB1, RB2 and RB3 give one definition each for LOADS, SYSTEMS and PLANT. RB4 has no
    // VARIABLE-LIST and gives none.
    for (TXJDoe2SectionType s : {dstLOADS, dstSYSTEMS, dstPLANT}) EXPECT_EQ(reports.NbVar(s), 1) << s;
    // RB3's PLANT variable type raises the plant flag.
    EXPECT_TRUE(Building->NeedPlantFlag());
}

TEST_F(TDoe2BuildInputTest, DoeTwoTwoInputIsLeftAsWritten)
{
    // Under the DOE-2.2 type the text passes through unchanged, and no flag is set.
    Calc->SetTypeOf(ctDOE22);
    Calc->BuildInput();
    EXPECT_EQ(Input->ListInput.ToVector(), Bdl);
    EXPECT_FALSE(Building->NeedPlantFlag());
}

TEST_F(TDoe2BuildInputTest, HourlyReportRequestsGoBeforeTheEndOfTheirSection)
{
    // REPORT.1 to REPORT.3 add the building's requests: HR<#RSEC> for the section and
    // RB<#RSEC><#IDEX> for each block.
    WriteFile(Dir / "doelib.txt",
              {"[==REPORT.0==]", "REPORT-<#SECTION> = HOURLY-REPORT", "   ..", "[==REPORT.1==]",
               "HR<#RSEC> = HOURLY-REPORT ..", "[==REPORT.2==]", "RB<#RSEC><#IDEX> = REPORT-BLOCK <#TYPE> (<#VAR>) ..",
               "[==REPORT.3==]", "$ blocs<#BLOCKS>"});
    SimulationGlobals().LoadTemplateLibrary(Dir / "doelib.txt");
    auto b = XJCreate<TTextDoe2Building>(Project.get(), Calc, Rule);
    b->Text = List(Bdl);
    // The DOE-2.1E text building replaces the fixture's, which stays alive but is no longer used.
    Calc->SetBuilding(b.get());
    Calc->BuildInput();
    const std::vector<std::string> lines = Input->ListInput.ToVector();
    // The first line from From that begins with Text; the count of lines when none.
    const auto at = [&lines](const std::string& Text, std::size_t From) {
        for (std::size_t i = From; i < lines.size(); ++i)
            if (lines[i].rfind(Text, 0) == 0) return i;
        return lines.size();
    };
    std::size_t from = 0;
    const std::pair<std::string, std::string> sections[] = {{"0", "LOADS"}, {"1", "SYSTEMS"}, {"2", "PLANT"}};
    for (const auto& [number, name] : sections) {
        SCOPED_TRACE(name);
        // Each END is searched after the previous section's, so the sections are checked in order.
        const std::size_t end = at("END ..", from);
        ASSERT_LT(end, lines.size());
        // The building's requests, then the section's report command, then END.
        const std::size_t request = at("HR" + number + " = HOURLY-REPORT ..", from);
        // The first block definition, with index 0, follows its request directly.
        EXPECT_EQ(at("RB" + number + "0 = REPORT-BLOCK ", from), request + 1);
        EXPECT_LT(request, at("REPORT-" + name + " ", from));
        EXPECT_LT(at("REPORT-" + name + " ", from), end);
        // A blank line always stands just before END.
        EXPECT_EQ(lines[end - 1], "");
        from = end + 1;
    }
}

}   // namespace
