// DOE-2.2 schedules: the value kind of a schedule, its DOE-2.2 commands (values, weeks, the period groups),
// the periods one schedule cannot hold; the calculation's conversion of system schedules and library curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../../model/base/ModelProjectTestSupport.h"
#include "../../../model/hvac/ScheduleTestSupport.h"
#include "Plat.Text.h"
#include "TXJCustomRule.h"
#include "TXJInputFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.DOE22.Basics.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

using scheduletest::Flat;

// The template library of the tests: a DOE-2 library schedule and curve, and the DOE-2.2 schedule sections.
// Test data, hand-written for this project.
std::vector<std::string> Library()
{
    // The VALUES line of the DOE-2.2 day template gets one placeholder per hour, VLR0 to VLR23,
    // with a comma before each but the first; the closing " )" is added in the return list.
    std::string values = "   VALUES = ( ";
    for (int h = 0; h < 24; ++h) values += (h > 0 ? ", <#VLR" : "<#VLR") + std::to_string(h) + ">";
    std::string days = "   DAY-SCHEDULES = ( ";
    // Eight day slots, TAGD0 to TAGD7, each a quoted name "SD-<#TAGDn>-<#ID>"; the expected week
    // commands with eight identical day references rest on this count.
    for (int d = 0; d < 8; ++d) days += (d > 0 ? ", \"SD-<#TAGD" : "\"SD-<#TAGD") + std::to_string(d) + ">-<#ID>\"";
    // Sections start at a [==name==] header. SY-01-OC and EIR-FPLR are DOE-2 library entries that
    // the conversion tests look up by name. The 22.SCH sections are DOE-2.2 templates whose <#...>
    // fields are filled in; the tests read those field values back from Input->ListVal, for
    // example MONTH, WEEKS0 and NBWEEKS.
    return {
        "[==SY-01-OC==]",
        "$ Bureaux",
        "SD-01-OC = DAY-SCHEDULE",
        "(1,24) (0.5)",
        "..",
        "SW-01-OC = WEEK-SCHEDULE",
        "(ALL) SD-01-OC",
        "..",
        "SY-01-OC = SCHEDULE",
        "THRU DEC 31",
        "SW-01-OC",
        "..",
        "[==EIR-FPLR==]",
        "$ Courbe",
        "\"EIR-FPLR\" = CURVE-FIT",
        "TYPE = CUBIC",
        "COEF = (0.1, 0.2, 0.3, 0.4)",
        "..",
        "[==22.SCH.0==]",
        "$ <#TITLE>",
        "[==22.SCH.SD0==]",
        "\"SD-<#TAGD>-<#ID>\" = DAY-SCHEDULE-PD",
        "   TYPE = <#TYPE>",
        values + " )",
        "   ..",
        "[==22.SCH.SW0==]",
        "\"SW-<#TAGW>-<#ID>\" = WEEK-SCHEDULE-PD",
        "   TYPE = <#TYPE>",
        days + " )",
        "   ..",
        "[==22.SCH.SY0==]",
        "\"<#SCHNAME>\" = SCHEDULE-PD",
        "   TYPE = <#TYPE>",
        "   MONTH = ( <#MONTH> )",
        "   DAY = ( <#DAY> )",
        "   WEEK-SCHEDULES = ( <#WEEKS0>",
        "                      <#WEEKS1>",
        "                      <#WEEKS2> )",
        "   $ <#NBWEEKS> groupes",
        "   ..",
    };
}

class TDoe22ScheduleTest : public TModelProjectFixture {
protected:
    // The library file is written before LoadTemplateLibrary reads it. The loaded input is kept as
    // Input, and the tests inspect its lists directly.
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        RegisterEngineFactories();
        WriteFile(Dir / "doelib.txt", Library());
        Input = &SimulationGlobals().LoadTemplateLibrary(Dir / "doelib.txt");
        // The project has the DOE-2.2 calculation type only, so calculation 0 is expected to be
        // the DOE-2.2 one. The dynamic_cast plus ASSERT_NE stop the test if it is not.
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE22}, TXJRuleTypes{rtNaru2});
        Project->SetPathDATA(Dir / "donnees/");
        Project->SetPathEXE(Dir / "prog/");
        Calc = dynamic_cast<TXJDOE22Calculation*>(Project->Calculations().GetCalculation(0));
        ASSERT_NE(Calc, nullptr);
        Calc->Rules().Items(0)->MakeCurrent();
        // The input file is bound to the calculation: DOE-2.2 sections, conversions by the calculation.
        Calc->InitInputFile(true);
        // The prefix check shows that InitInputFile switched the input to the "22." sections,
        // which the 22.SCH template names match.
        ASSERT_EQ(Input->PrefixSection(), "22.");
    }

    // A schedule of type Id named "SY-01-" + Id: one day profile, one week per period, the periods ending on
    // the first of the months 2 .. Periods + 1 (December 31 for the last).
    std::unique_ptr<TXJDoe22ScheduleList> Schedule(const std::string& Id, int Periods, const tSchValues& Day)
    {
        auto s = XJCreate<TXJDoe22ScheduleList>(Id, Calc);
        s->SetName("01", Id);
        s->AddDay("00", Day);
        for (int p = 0; p < Periods; ++p) {
            const bool last = p == Periods - 1;
            // Week ids are two digits, zero padded below 10: p = 3 gives "03" and p = 12 gives
            // "12". With SetName("01", Id) this yields names such as SW-0100-OC and SW-0104-OC, as
            // the expected lines show.
            const int week = s->AddWeek((p < 10 ? "0" : "") + std::to_string(p), 0);
            // Period ends, traced for two periods: p = 0 ends on month 2, day 1, and the last ends
            // on December 31. The expected command therefore has MONTH = ( 2, 12 ) and DAY = ( 1,
            // 31 ). With one period, only December 31 is used.
            s->SetPeriodContent(s->NewPeriod(last ? 12 : p + 2, last ? 31 : 1, 0), week, -1, 0);
        }
        return s;
    }

    // The value of "name = value" in Lines; empty when absent.
    static std::string ValueOf(const std::vector<std::string>& Lines, const std::string& Name)
    {
        // A line matches only when its trimmed text starts with the name followed by " = ", with
        // one space on each side. The first matching line wins, so "VALUES" yields "( 0.50, ..."
        // from the first day command.
        for (const std::string& l : Lines) {
            const std::string t = plat::Trim(l);
            if (t.rfind(Name + " = ", 0) == 0) return t.substr(Name.size() + 3);
        }
        return std::string();
    }

    // Input points into SimulationGlobals() and is not deleted by the fixture. Calc points into
    // Project's calculations, so it is valid only while Project lives.
    TXJInputFile* Input = nullptr;
    std::unique_ptr<TXJProject> Project;
    TXJDOE22Calculation* Calc = nullptr;
};

TEST_F(TDoe22ScheduleTest, ValueKindFollowsTheTypeAndAFractionAboveOneIsATemperature)
{
    struct TCase {
        const char* Id;
        double Max;
        const char* Kind;
    };
    // Only OC changes kind with its peak: FRACTION at 1.0 and TEMPERATURE at 1.5. VN stays ON/OFF
    // at 1.5, and PR is TEMPERATURE even at 0.5.
    const TCase cases[] = {
        {"OC", 1.0, "FRACTION"},    {"OC", 1.5, "TEMPERATURE"}, {"ES", 1.5, "TEMPERATURE"}, {"VN", 1.5, "ON/OFF"},
        {"PR", 0.5, "TEMPERATURE"}, {"AN", 0.5, "FRAC/DESIGN"}, {"CH", 1.0, "ON/OFF"},      {"EQ", 0.2, "FRACTION"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Id) + " " + std::to_string(c.Max));
        tSchValues day = Flat(0.2);
        // The peak sits at hour 12 of a day otherwise flat at 0.2, so the day's maximum is c.Max;
        // EQ's 0.2 gives a fully flat day.
        day[12] = c.Max;
        const auto s = Schedule(c.Id, 1, day);
        EXPECT_EQ(s->TypeOfValue(), c.Kind);
    }
    // The listing of the schedule names the kind.
    const auto s = Schedule("OC", 1, Flat(1.5));
    TXJvarList sl;
    // Vlist writes the schedule's fields as name=value text, which is searched for the kind.
    s->Vlist(sl);
    EXPECT_NE(sl.Text().find("TypeOfValue=TEMPERATURE"), std::string::npos) << sl.Text();
}

TEST_F(TDoe22ScheduleTest, ValuesAreWrittenWithTheScheduleDigits)
{
    tSchValues day = Flat(1.0);
    day[1] = 0.25;
    struct TCase {
        int Digits;
        const char* Values;
    };
    // With -2 digits, 1 and 0.25 are written unpadded. With 2 digits both are padded to two
    // decimals. With 0 digits, 0.25 rounds to 0. Only the first three values and the comma after
    // them are checked.
    const TCase cases[] = {{-2, "1, 0.25, 1"}, {2, "1.00, 0.25, 1.00"}, {0, "1, 0, 1"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Digits);
        const auto s = Schedule("OC", 1, day);
        // The digits are set before BuildDoe22Text, because they take effect when the values are
        // written.
        s->SetNbDigits(c.Digits);
        const auto lines = s->BuildDoe22Text("SY0100OC")->ToVector();
        EXPECT_EQ(ValueOf(lines, "VALUES").rfind(std::string("( ") + c.Values + ",", 0), 0u)
            << ValueOf(lines, "VALUES");
    }
}

TEST_F(TDoe22ScheduleTest, DayWeekAndScheduleCommandsAreWrittenIntoTheInput)
{
    const auto s = Schedule("OC", 2, Flat(0.5));
    // The input size is taken first, so that only the lines this build adds are compared against
    // its result.
    const int before = Input->ListInput.Count();
    const std::vector<std::string> lines = s->BuildDoe22Text("SY0100OC")->ToVector();
    // The flat 0.5 is written as 0.50 by default. The day is SD-0100-OC, from name "01" and day
    // "00". There are two weeks, one per period. The WEEKS1 and WEEKS2 template lines become 22
    // spaces and a bare close because both groups are empty, and "1 groupes" counts the one group
    // in use.
    const std::vector<std::string> expected = {
        "\"SD-0100-OC\" = DAY-SCHEDULE-PD",
        "   TYPE = FRACTION",
        "   VALUES = ( 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, "
        "0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50 )",
        "   ..",
        "\"SW-0100-OC\" = WEEK-SCHEDULE-PD",
        "   TYPE = FRACTION",
        "   DAY-SCHEDULES = ( \"SD-0100-OC\", \"SD-0100-OC\", \"SD-0100-OC\", \"SD-0100-OC\", \"SD-0100-OC\", "
        "\"SD-0100-OC\", \"SD-0100-OC\", \"SD-0100-OC\" )",
        "   ..",
        "\"SW-0101-OC\" = WEEK-SCHEDULE-PD",
        "   TYPE = FRACTION",
        "   DAY-SCHEDULES = ( \"SD-0100-OC\", \"SD-0100-OC\", \"SD-0100-OC\", \"SD-0100-OC\", \"SD-0100-OC\", "
        "\"SD-0100-OC\", \"SD-0100-OC\", \"SD-0100-OC\" )",
        "   ..",
        "\"SY0100OC\" = SCHEDULE-PD",
        "   TYPE = FRACTION",
        "   MONTH = (  2, 12 )",
        "   DAY = (  1, 31 )",
        "   WEEK-SCHEDULES = ( \"SW-0100-OC\", \"SW-0101-OC\"",
        std::string(22, ' '),
        "                       )",
        "   $ 1 groupes",
        "   ..",
    };
    EXPECT_EQ(lines, expected);
    // The same lines went into the input.
    const std::vector<std::string> input = Input->ListInput.ToVector();
    EXPECT_EQ(std::vector<std::string>(input.begin() + before, input.end()), lines);
}

TEST_F(TDoe22ScheduleTest, WeeksGoByGroupsOfFourUpToTwelvePeriods)
{
    struct TCase {
        int Periods;
        std::size_t Refs[3];
        const char* NbWeeks;
    };
    // A group holds up to four week references. Four periods fill group 0; five give 4 and then 1;
    // twelve fill all three groups. NBWEEKS counts the groups that are not empty.
    const TCase cases[] = {{4, {4, 0, 0}, "1"}, {5, {4, 1, 0}, "2"}, {12, {4, 4, 4}, "3"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Periods);
        const auto s = Schedule("OC", c.Periods, Flat(0.5));
        s->BuildDoe22Text("SY0100OC");
        const std::string months = Input->ListVal.Values("MONTH");
        // MONTH holds one entry per period, so its commas number Periods - 1, for example 11 for
        // 12 periods.
        EXPECT_EQ(std::count(months.begin(), months.end(), ','), c.Periods - 1) << months;
        for (int g = 0; g < 3; ++g) {
            const std::string group = Input->ListVal.Values("WEEKS" + std::to_string(g));
            // Each reference is quoted, so half the quote count is the number of references.
            EXPECT_EQ(static_cast<std::size_t>(std::count(group.begin(), group.end(), '"')) / 2, c.Refs[g]) << group;
            // Every reference after the first of the schedule follows ", ", the first of a group included.
            if (g > 0 && c.Refs[g] > 0) {
                EXPECT_EQ(group.rfind(", \"SW-01", 0), 0u) << group;
            }
        }
        EXPECT_EQ(Input->ListVal.Values("NBWEEKS"), c.NbWeeks);
    }
    // The last schedule built in the loop has 12 periods, so its second group holds weeks 04 to
    // 07.
    EXPECT_EQ(Input->ListVal.Values("WEEKS1"), ", \"SW-0104-OC\", \"SW-0105-OC\", \"SW-0106-OC\", \"SW-0107-OC\"");
}

TEST_F(TDoe22ScheduleTest, ThirteenPeriodsWithWeeksAreRefused)
{
    // Thirteen periods need a fourth group, beyond the three the template offers.
    const auto s = Schedule("OC", 13, Flat(0.5));
    const int before = Input->ListInput.Count();
    try {
        s->BuildDoe22Text("SY0100OC");
        FAIL() << "accepted";
    } catch (const EXJDoe22ScheduleError& e) {
        // The error message names the schedule between « » marks.
        EXPECT_NE(std::string(e.what()).find("« SY0100OC »"), std::string::npos) << e.what();
    }
    // Nothing of it reached the input.
    EXPECT_EQ(Input->ListInput.Count(), before);
}

// ---------------------------------------------------------------------------------------------------------
// The calculation's conversions.

TEST_F(TDoe22ScheduleTest, SystemScheduleIsConvertedOnceThenNamedOnly)
{
    // Test data, hand-written for this project: a system schedule in DOE-2 text, two periods.
    const std::string text = "$ Bureaux \"PEBC\" $ ..\n"
                             "SD0100OC = DAY-SCHEDULE\n(1,24) (0.5)\n..\n"
                             "SD0101OC = DAY-SCHEDULE\n(1,24) (1)\n..\n"
                             "SW0100OC = WEEK-SCHEDULE\n(ALL) SD0100OC\n..\n"
                             "SW0101OC = WEEK-SCHEDULE\n(ALL) SD0101OC\n..\n"
                             "SY0100OC = SCHEDULE\nTHRU JUN 30\nSW0100OC\nTHRU DEC 31\nSW0101OC\n..\n";
    // The title argument is empty here, so the title line comes from the first line of the text.
    Calc->TransformSchedule("SY_OC", "SY0100OC", text, std::string());
    std::vector<std::string> lines = Input->ListInput.ToVector();
    // The title line, cleaned; the two days, the two weeks, the schedule of two periods.
    ASSERT_FALSE(lines.empty());
    // Traced from "$ Bureaux \"PEBC\" $ ..": the leading "$ " is kept, both quotes and the second
    // $ become "_", and the second period of ".." becomes "_".
    EXPECT_EQ(lines.front(), "$ Bureaux _PEBC_ _ ._");
    // Day names are rebuilt with a two-digit day index: SD0100OC becomes SD-010000-OC and SD0101OC
    // becomes SD-010001-OC.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\"SD-010000-OC\" = DAY-SCHEDULE-PD"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\"SD-010001-OC\" = DAY-SCHEDULE-PD"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\"SY0100OC\" = SCHEDULE-PD"), 1);
    // THRU JUN 30 and THRU DEC 31 become months 6 and 12.
    EXPECT_EQ(ValueOf(lines, "MONTH"), "(  6, 12 )");
    EXPECT_EQ(ValueOf(lines, "WEEK-SCHEDULES"), "( \"SW-010000-OC\", \"SW-010001-OC\"");
    // ListVal maps the field SY_OC to the schedule name, and ListSCH2input records that this
    // schedule was converted.
    EXPECT_EQ(Input->ListVal.Values("SY_OC"), "SY0100OC");
    EXPECT_GE(Input->ListSCH2input.IndexOf("SY0100OC"), 0);
    // Its totals: the DOE-2 text under the schedule's tag, and the DOE-2.2 text.
    EXPECT_EQ(Input->ListSCHtotIdx.IndexOfName("SY0100OC"), 0);
    const std::string doe2 = Input->ListSCHtotGra.Text();
    // The DOE-2 totals hold the days under the same two-digit index, as SD010000OC.
    EXPECT_NE(doe2.find("SD010000OC = DAY-SCHEDULE"), std::string::npos) << doe2;
    EXPECT_NE(Input->ListSCHtotTxt.Text().find("\"SY0100OC\" = SCHEDULE-PD"), std::string::npos);

    // The second time only the field is set.
    const int count = Input->ListInput.Count();
    // The same schedule comes back under another field and with a title. The input does not grow,
    // the totals index keeps its single entry, and only SY_EC is set.
    Calc->TransformSchedule("SY_EC", "SY0100OC", text, "Autre");
    EXPECT_EQ(Input->ListInput.Count(), count);
    EXPECT_EQ(Input->ListVal.Values("SY_EC"), "SY0100OC");
    EXPECT_EQ(Input->ListSCHtotIdx.Count(), 1);
}

TEST_F(TDoe22ScheduleTest, ExteriorLightingScheduleIsAFraction)
{
    // Test data, hand-written for this project: the exterior lighting's system schedule, on at night.
    const std::string text = "SD0200EX = DAY-SCHEDULE\n(1,6) (1) (7,18) (0) (19,24) (1)\n..\n"
                             "SW0200EX = WEEK-SCHEDULE\n(ALL) SD0200EX\n..\n"
                             "SY0200EX = SCHEDULE\nTHRU DEC 31\nSW0200EX\n..\n";
    // The title is given, and the day holds only the values 0 and 1.
    Calc->TransformSchedule("SY_EX", "SY0200EX", text, "Eclairage extérieur");
    const std::vector<std::string> lines = Input->ListInput.ToVector();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\"SY0200EX\" = SCHEDULE-PD"), 1);
    // ValueOf returns the first TYPE line, the one of the day command, which reads FRACTION.
    EXPECT_EQ(ValueOf(lines, "TYPE"), "FRACTION");
    EXPECT_EQ(Input->ListVal.Values("SY_EX"), "SY0200EX");
}

TEST_F(TDoe22ScheduleTest, LibraryScheduleIsLoadedByNameAndOtherNamesAreListed)
{
    // A DOE-2 library schedule without DOE-2.2 form: read from the library and converted, titled.
    Calc->TransformSchedule("SY_OC", "SY-01-OC", std::string(), "Titre donné");
    const std::vector<std::string> lines = Input->ListInput.ToVector();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "$ Titre donné");
    EXPECT_EQ(ValueOf(lines, "VALUES").rfind("( 0.50, 0.50", 0), 0u);

    // A name that is no system schedule's goes to the schedule list as it stands.
    Calc->TransformSchedule("SY_EQ", "BUREAU-EQ", std::string(), std::string());
    EXPECT_EQ(Input->ListVal.Values("SY_EQ"), "BUREAU-EQ");
    EXPECT_EQ(Input->ListSCH.Values("BUREAU-EQ"), "1");
}

TEST_F(TDoe22ScheduleTest, SystemScheduleWithoutTypeIsRefused)
{
    // Each name starts with SY, yet each is refused: "SY" ends after the prefix, "SY01O" has one
    // letter where the accepted names have two, and "SY01XX" has a code the calculation does not
    // accept.
    for (const char* name : {"SY", "SY01XX", "SY01O"}) {
        SCOPED_TRACE(name);
        try {
            Calc->TransformSchedule("SY_OC", name, std::string(), std::string());
            FAIL() << "accepted";
        } catch (const EXJDoe22ScheduleError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("« ") + name + " »"), std::string::npos) << e.what();
        }
    }
    // None of the three refusals leaves any line in the input.
    EXPECT_EQ(Input->ListInput.Count(), 0);
}

TEST_F(TDoe22ScheduleTest, LibraryCurveIsWrittenOnceInDoe22Form)
{
    // In each of two rounds the same curve is referenced under two fields, four references in all,
    // yet one CURVE-FIT is expected.
    for (int round = 0; round < 2; ++round) {
        Input->AddCurve("CRV", "EIR-FPLR");
        Input->AddCurve("CRV2", "EIR-FPLR");
        Input->addList();
    }
    Calc->TransformCurve("EIR-FPLR");
    const std::vector<std::string> lines = Input->ListInput.ToVector();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\"EIR-FPLR\" = CURVE-FIT"), 1) << Input->ListInput.Text();
    // The DOE-2 COEF keyword appears in DOE-2.2 form as COEFFICIENTS.
    EXPECT_NE(Input->ListInput.Text().find("COEFFICIENTS"), std::string::npos) << Input->ListInput.Text();
    EXPECT_EQ(Input->ListCrvtotIdx.Count(), 1);
    EXPECT_NE(Input->ListCRVtot.Text().find("CURVE-FIT"), std::string::npos);

    // A new input writes it again.
    Input->clearCS();
    Calc->TransformCurve("EIR-FPLR");
    const std::vector<std::string> again = Input->ListInput.ToVector();
    EXPECT_EQ(std::count(again.begin(), again.end(), "\"EIR-FPLR\" = CURVE-FIT"), 2);
}

}   // namespace
