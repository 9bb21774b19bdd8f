// The DOE-2.1E calculation's rework of the written input: header commands written twice, report blocks
// turned into hourly report definitions, the sections' own report commands, the hourly report requests
// before each END.
#include <gtest/gtest.h>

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
        WriteFile(Dir / "doelib.txt",
                  {"[==REPORT.0==]", "REPORT-<#SECTION> = HOURLY-REPORT", "   REPORT-FREQUENCY = <#RFRQ>", "   .."});
        Input = &SimulationGlobals().LoadTemplateLibrary(Dir / "doelib.txt");
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
        Project->SetPathDATA(Dir / "donnees/");
        Project->SetPathEXE(Dir / "prog/");
        Calc = dynamic_cast<TXJDOE2Calculation*>(Project->Calculations().GetCalculation(0));
        ASSERT_NE(Calc, nullptr);
        TXJCustomRule* rule = Calc->Rules().Items(0);
        rule->MakeCurrent();
        Building = XJCreate<TTextBuilding>(Project.get(), Calc, rule);
        Calc->SetBuilding(Building.get());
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
    std::unique_ptr<TTextBuilding> Building;
};

TEST_F(TDoe2BuildInputTest, InputIsReworkedForTheEngine)
{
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
    for (TXJDoe2SectionType s : {dstLOADS, dstSYSTEMS, dstPLANT}) EXPECT_EQ(reports.NbVar(s), 1) << s;
    EXPECT_TRUE(Building->NeedPlantFlag());
}

TEST_F(TDoe2BuildInputTest, DoeTwoTwoInputIsLeftAsWritten)
{
    Calc->SetTypeOf(ctDOE22);
    Calc->BuildInput();
    EXPECT_EQ(Input->ListInput.ToVector(), Bdl);
    EXPECT_FALSE(Building->NeedPlantFlag());
}

}   // namespace
