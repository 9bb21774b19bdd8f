// The custom schedules in EnergyPlus form: day profiles in the file's number format (temperatures in °C), the
// weeks, the yearly schedule's periods and their separators, and the calculation writing a custom schedule once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Plat.DateTime.h"
#include "Plat.StringList.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusScheduleList.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"

namespace {

// Tests how an EnergyPlus schedule list turns day profiles, weeks and yearly periods into input
// lines built from templates, and how the calculation registers a converted schedule. The fixture
// loads four small templates into a fresh template library. Each schedule build fills them and
// appends the results to the library's input list, which Lines then filters by prefix. Tests that
// loop over cases call SetUp and TearDown themselves, so each case sees only its own lines.
// NewPeriod is given an end month and day, so each period's start follows from the previous end
// and the run period's year.
plat::TStringList ListOf(const std::vector<std::string>& Lines)
{
    plat::TStringList sl;
    for (const auto& l : Lines) sl.Add(l);
    return sl;
}

// A schedule whose periods can be switched off, as the compression leaves them.
class TTestSchedule : public TXJEplusScheduleList {
public:
    using TXJEplusScheduleList::TXJEplusScheduleList;
    // k is the zero-based index in the order NewPeriod was called and must name an existing
    // period.
    void DisablePeriod(int k) { Periods[static_cast<std::size_t>(k)].Enabled = false; }
};

class TEplusScheduleListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSimulationGlobals();
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
        // The day template shows only hours 0, 1 and 23, and the week template only day types 0, 5
        // and 7, so the expected lines below carry just those values. SY1 ends in the separator
        // the build picks for each period.
        Input().loadLib(ListOf({"[==SCH.SD0==]", "SD <#TAGD> <#ID> <#VLR0> <#VLR1> <#VLR23>", "[==SCH.SW0==]",
                                "SW <#TAGW> <#TAGD0> <#TAGD5> <#TAGD7>", "[==SCH.SY0==]", "SY <#SCHNAME> <#TITLE>",
                                "[==SCH.SY1==]", "SY1 <#NO> <#TAGW> <#DAT0>/<#DAT1> <#DAT2>/<#DAT3><#SEP>"}));
        Calculation = XJCreate<TXJEplusCalculation>();
        // The run period's start year decides whether a period may start on 2/29.
        Calculation->SetRunPeriodDate(0, plat::EncodeDate(2009, 1, 1));
        Schedule = XJCreate<TTestSchedule>("OC", Calculation.get());
        Schedule->SetName("SY-01-OC");
    }
    void TearDown() override
    {
        Schedule.reset();
        Calculation.reset();
        InitSimulationGlobals();
    }
    static TXJInputFile& Input() { return *SimulationGlobals().TemplateLibrary.Get(); }
    static std::vector<std::string> Lines(const std::string& Start)
    {
        std::vector<std::string> r;
        // rfind at position 0 is a prefix test: it only matches Start at the beginning of each
        // line.
        for (const std::string& l : Input().ListInput.ToVector())
            if (l.rfind(Start, 0) == 0) r.push_back(l);
        return r;
    }
    // One day profile of the values given (the rest 0), one week of it, one period to the year's end.
    void OneDay(std::vector<double> Values, int Digits)
    {
        tSchValues v{};
        for (std::size_t h = 0; h < Values.size(); ++h) v[h] = Values[h];
        const int day = Schedule->AddDay("00", v);
        const int week = Schedule->AddWeek("00", day);
        Schedule->SetPeriodContent(Schedule->NewPeriod(12, 31, 0), week, -1, 0);
        Schedule->SetNbDigits(Digits);
        // The empty title leaves the yearly head as "SY SY-01-OC " with a trailing space.
        Input().addText("TITLE", "");
    }

    std::unique_ptr<TXJEplusCalculation> Calculation;
    std::unique_ptr<TTestSchedule> Schedule;
};

TEST_F(TEplusScheduleListTest, DayValuesInTheFileFormat)
{
    struct TCase {
        const char* What;
        std::vector<double> Values;
        int Digits;
        const char* Line;
    };
    // Positive digits give fixed decimals, -2 drops them for whole values only, and 0 rounds
    // everything (0.4 → 0). In the first case the values are read as °F and converted: (2−32)×5/9
    // = −16.7, (68−32)×5/9 = 20.0, and the unset hour 23 gives (0−32)×5/9 = −17.8.
    const TCase cases[] = {
        {"a first value above 1 makes temperatures in °C", {2, 68}, 1, "SD 0100 OC -16.7 20.0 -17.8"},
        {"whole values without decimals, the others with two", {1, 0.5}, -2, "SD 0100 OC 1 0.50 0"},
        {"-999 stands for on", {-999, 0.25}, 2, "SD 0100 OC 1.00 0.25 0.00"},
        {"no decimals", {1, 0.4}, 0, "SD 0100 OC 1 0 0"},
    };
    for (const TCase& c : cases) {
        // Rebuilding the fixture for each case keeps earlier cases' lines out of Lines.
        SetUp();
        OneDay(c.Values, c.Digits);
        const auto lines = Schedule->BuildEplusText("SY-01-OC");
        EXPECT_EQ(Lines("SD "), (std::vector<std::string>{c.Line})) << c.What;
        // The day and week objects are the schedule's text; the yearly head is not.
        ASSERT_EQ(lines->Count(), 3) << c.What;
        EXPECT_EQ(lines->Get(0), c.Line) << c.What;
        EXPECT_EQ(lines->Get(1), "SW 0100 0100 0100 0100") << c.What;
        // The single period starts on 1/1 and, being the last, ends with ';'.
        EXPECT_EQ(lines->Get(2), "SY1 1 0100 1/1 12/31;") << c.What;
        EXPECT_EQ(Lines("SY "), (std::vector<std::string>{"SY SY-01-OC "})) << c.What;
        TearDown();
    }
}

TEST_F(TEplusScheduleListTest, PeriodsRunFromTheDayAfterTheLastEnd)
{
    struct TCase {
        const char* What;
        int Year;
        std::vector<std::string> Expected;
    };
    const TCase cases[] = {
        {"2009", 2009, {"SY1 1 0100 1/1 2/28,", "SY1 2 0101 3/1 6/30,", "SY1 3 0100 7/1 12/31;"}},
        {"a leap year", 2008, {"SY1 1 0100 1/1 2/28,", "SY1 2 0101 2/29 6/30,", "SY1 3 0100 7/1 12/31;"}},
    };
    for (const TCase& c : cases) {
        SetUp();
        // 2008 is a leap year, so the day after 2/28 is 2/29 rather than 3/1.
        Calculation->SetRunPeriodDate(0, plat::EncodeDate(c.Year, 1, 1));
        tSchValues on{}, off{};
        on.fill(1);
        const int d0 = Schedule->AddDay("00", off), d1 = Schedule->AddDay("01", on);
        const int w0 = Schedule->AddWeek("00", d0), w1 = Schedule->AddWeek("01", -1);
        // Day types 0 to 4 get the on day and 5 to 7 the off day. The week template shows types 0,
        // 5 and 7, giving 0101 0100 0100 after the week's own tag.
        for (int t = 0; t < 8; ++t) Schedule->SetWeekDay(w1, t, t < 5 ? d1 : d0);
        Schedule->SetPeriodContent(Schedule->NewPeriod(2, 28, 0), w0, -1, 0);
        Schedule->SetPeriodContent(Schedule->NewPeriod(6, 30, 0), w1, -1, 0);
        Schedule->SetPeriodContent(Schedule->NewPeriod(12, 31, 0), w0, -1, 0);
        Schedule->BuildEplusText("SY-01-OC");
        EXPECT_EQ(Lines("SY1 "), c.Expected) << c.What;
        EXPECT_EQ(Lines("SW 0101"), (std::vector<std::string>{"SW 0101 0101 0100 0100"})) << c.What;
        TearDown();
    }
    // A period the compression switched off writes nothing; the last one written closes the list.
    SetUp();
    tSchValues v{};
    const int w = Schedule->AddWeek("00", Schedule->AddDay("00", v));
    Schedule->SetPeriodContent(Schedule->NewPeriod(6, 30, 0), w, -1, 0);
    Schedule->SetPeriodContent(Schedule->NewPeriod(12, 31, 0), w, -1, 0);
    // With the second period off, the first becomes the last one written, so it closes with ';'
    // and keeps its 6/30 end.
    Schedule->DisablePeriod(1);
    Schedule->BuildEplusText("SY-01-OC");
    EXPECT_EQ(Lines("SY1 "), (std::vector<std::string>{"SY1 1 0100 1/1 6/30;"}));
}

TEST_F(TEplusScheduleListTest, CalculationWritesACustomScheduleOnce)
{
    // test data, hand-written for this project: a DOE-2 schedule whose title would break an EnergyPlus field.
    const std::string section = "$ Bureau; Output:X,!\nSY-07-OC = SCHEDULE\nTHRU DEC 31\n(ALL) (1,24) (0.5)\n";
    // The section sets SY-07-OC to 0.5 for all days and hours through December 31. Converting it
    // sets the SY_OC field to that name, records the name as converted, and adds the schedule text
    // under a [==SY-07-OC==] header.
    Calculation->TransformSchedule("SY_OC", "SY-07-OC", section, std::string());
    EXPECT_EQ(Input().ListVal.Values("SY_OC"), "SY-07-OC");
    EXPECT_GE(Input().ListSCH2input.IndexOf("SY-07-OC"), 0);
    EXPECT_EQ(Input().ListSCHtotTxt.IndexOf("[==SY-07-OC==]"), 0);
    const auto head = Lines("SY ");
    ASSERT_EQ(head.size(), 1u);
    // The head keeps the title word from the section's comment line but drops the ';', ',' and '!'
    // that the title contains.
    EXPECT_EQ(head[0].rfind("SY SY-07-OC Bureau", 0), 0u) << head[0];
    EXPECT_EQ(head[0].find_first_of(";,!"), std::string::npos) << head[0];
    EXPECT_FALSE(Lines("SD ").empty());
    // The last 14 characters hold hours 0, 1 and 23, each 0.5 written with two decimals.
    EXPECT_EQ(Lines("SD ").at(0).substr(Lines("SD ").at(0).size() - 14), "0.50 0.50 0.50");

    // Named again: the field only.
    const int lines = Input().ListInput.Count();
    Calculation->TransformSchedule("SY_EC", "SY-07-OC", section, std::string());
    EXPECT_EQ(Input().ListVal.Values("SY_EC"), "SY-07-OC");
    EXPECT_EQ(Input().ListInput.Count(), lines);
}

}   // namespace
