// Schedule expansion: merging library schedules, compression back into days, weeks and periods, the final
// transformations, editing of the period ends, and condensing a schedule into the library's form.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "ScheduleTestSupport.h"
#include "TXJInputFile.h"
#include "TXJScheduleEdit.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TempDir.h"
#include "XJ.typesunit.h"

namespace {

using scheduletest::Flat;
using scheduletest::List;

// The eight day-type indexes of the expansion; the loops below run d over the same 0 to 7.
const std::vector<int> AllDays{0, 1, 2, 3, 4, 5, 6, 7};

// Test data: a schedule with a working-day profile until June 30 and a flat 0.2 for the rest of the year
// and the weekends; the same text under a second name; a constant schedule.
std::vector<std::string> TwoSeasons(const std::string& Name)
{
    // The section header comes first, and the SCHEDULE under Name comes last, after the day and
    // week schedules it uses. Every copy reuses the same SD and SW names.
    return {"[== " + Name + " ==]",
            "$ Deux saisons",
            "SD-01-OC = DAY-SCHEDULE",
            "(1,24)",
            "( 0, 0, 0, 0, 0, 0, 0.3, 0.8,",
            "  1, 1, 1, 1, 0.6, 1, 1, 1,",
            "  1, 0.8, 0.3, 0, 0, 0, 0, 0 )",
            "..",
            "SD-02-OC = DAY-SCHEDULE",
            "(1,24) (0.2)",
            "..",
            "SW-01-OC = WEEK-SCHEDULE",
            "(MON) SD-01-OC  (TUE) SD-01-OC",
            "(WED) SD-01-OC  (THU) SD-01-OC",
            "(FRI) SD-01-OC  (SAT) SD-02-OC",
            "(SUN) SD-02-OC  (HOL) SD-02-OC",
            "..",
            "SW-02-OC = WEEK-SCHEDULE",
            "(ALL) SD-02-OC",
            "..",
            Name + " = SCHEDULE",
            "THRU JUN 30",
            "SW-01-OC",
            "THRU DEC 31",
            "SW-02-OC",
            ".."};
}

class TScheduleExpandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        InitSimulationGlobals();
        // The library ends up with four sections: three copies of the two-season text (A1, B1 and
        // B2) and the constant A2 at 0.5.
        std::vector<std::string> lib = TwoSeasons("SY-A1-OC");
        for (const std::string& l : TwoSeasons("SY-B1-OC")) lib.push_back(l);
        for (const std::string& l : TwoSeasons("SY-B2-OC")) lib.push_back(l);
        for (const char* l :
             {"[== SY-A2-OC ==]", "$ Constant", "SY-A2-OC = SCHEDULE", "THRU DEC 31 (ALL) (1,24) (0.5)", ".."})
            lib.push_back(l);
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
        SimulationGlobals().TemplateLibrary->loadLib(List(lib));
    }
    void TearDown() override { InitSimulationGlobals(); }

    static std::unique_ptr<TXJscheduleList> Loaded(const std::string& Tag)
    {
        // Used as the reference: tests pass short tags such as "A1" and compare its hourly values
        // with a merged or rebuilt schedule.
        auto s = XJCreate<TXJscheduleList>("OC");
        s->LoadSch(Tag);
        return s;
    }

    // The value of a date (month, day) for a day type and hour, through the schedule's periods.
    static double ValueAt(const TXJscheduleList& s, int Month, int Day, int DayType, int Hour)
    {
        // The date becomes a zero-padded MMDD code, so string order is date order. July 1 gives
        // "0701", which passes the "0630" end and stops at "1231".
        const std::string code =
            (Month < 10 ? "0" : "") + std::to_string(Month) + (Day < 10 ? "0" : "") + std::to_string(Day);
        // Periods are scanned in list order; the first end not before the date holds it, and -1
        // means a date after every end.
        for (int p = 0; p < s.NbPeriods(); ++p)
            if (s.PeriodsList()[static_cast<std::size_t>(p)].Code >= code) return s.GetHourValue(p, DayType, Hour);
        return -1;
    }

    // Week lists may hold disabled entries, so only the enabled ones are counted.
    static int Enabled(const std::vector<rSchWeek>& w)
    {
        int n = 0;
        for (const auto& x : w) n += x.Enabled ? 1 : 0;
        return n;
    }
};

// Dates on both sides of the June 30 end, plus one early and one late in the year.
const std::vector<std::pair<int, int>> Dates{{1, 15}, {6, 30}, {7, 1}, {12, 31}};

TEST_F(TScheduleExpandTest, MergeWithMode1TakesTheHourlyMaximumOnEachRange)
{
    // With more than one name the source tag reads "00", and the two periods follow A1's two ends.
    // On day type 0, A1 gives 1 at hour 10, so max(1, 0.5) = 1; it gives 0 at hour 0, raised to
    // 0.5; and it gives 0.2 after June, raised to 0.5.
    auto m = XJCreate<TXJscheduleList>("OC", 2, 1, 3);
    m->MergeSchedules({"A1", "A2"});
    auto a1 = Loaded("A1");
    EXPECT_EQ(m->sTag2(), "00");
    ASSERT_EQ(m->Expand().NbOfPeriods(), 2);
    for (const auto& [month, day] : Dates)
        for (int d = 0; d < 8; ++d)
            for (int h = 0; h < 24; ++h)
                EXPECT_DOUBLE_EQ(ValueAt(*m, month, day, d, h), std::max(ValueAt(*a1, month, day, d, h), 0.5))
                    << month << "/" << day << " " << d << " " << h;

    // Mode 0: the minimum; one name keeps its name as the source.
    auto low = XJCreate<TXJscheduleList>("OC", 2, 0, 3);
    low->MergeSchedules({"A1", "A2"});
    // With the minimum, March 1 gives min(1, 0.5) = 0.5 at hour 10 and 0 at hour 0, and September
    // 1 gives min(0.2, 0.5) = 0.2.
    EXPECT_DOUBLE_EQ(ValueAt(*low, 3, 1, 0, 10), 0.5);
    EXPECT_DOUBLE_EQ(ValueAt(*low, 3, 1, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(ValueAt(*low, 9, 1, 0, 10), 0.2);
    auto one = XJCreate<TXJscheduleList>("OC", 2, 1, 3);
    one->MergeSchedules({"A2"});
    EXPECT_EQ(one->sTag2(), "A2");
}

TEST_F(TScheduleExpandTest, IdenticalSchedulesMergeIntoTheProfilesOfEither)
{
    auto m = XJCreate<TXJscheduleList>("OC", 2, 1, 3);
    m->MergeSchedules({"B1", "B2"});
    // Merging two identical schedules must give what merging B1 alone gives, hour for hour.
    EXPECT_EQ(m->sTag2(), "00");
    auto single = XJCreate<TXJscheduleList>("OC", 2, 1, 3);
    single->MergeSchedules({"B1"});
    auto b1 = Loaded("B1");
    // Two distinct days, two weeks (one of them shared by all day types), two periods.
    EXPECT_EQ(m->NbDays(), 2);
    EXPECT_EQ(Enabled(m->WeeksList()), 2);
    EXPECT_EQ(m->NbPeriods(), 2);
    EXPECT_EQ(m->WeeksList()[1].SameDaysIdx, 1);
    EXPECT_EQ(m->NbDays(), single->NbDays());
    for (const auto& [month, day] : Dates)
        for (int d = 0; d < 8; ++d)
            for (int h = 0; h < 24; ++h) {
                EXPECT_DOUBLE_EQ(ValueAt(*m, month, day, d, h), ValueAt(*b1, month, day, d, h));
                EXPECT_DOUBLE_EQ(ValueAt(*single, month, day, d, h), ValueAt(*b1, month, day, d, h));
            }
}

TEST_F(TScheduleExpandTest, AMergeWithoutNamesGivesAnEmptySchedule)
{
    auto m = XJCreate<TXJscheduleList>("OC", 2, 1, 3);
    // An empty name list leaves no periods and no days, and the expansion has no periods either.
    m->MergeSchedules({});
    EXPECT_EQ(m->NbPeriods(), 0);
    EXPECT_EQ(m->NbDays(), 0);
    EXPECT_EQ(m->Expand().NbOfPeriods(), 0);
}

// Three period ends (MAR 31, JUN 30, DEC 31) whose weeks are A or B.
struct TCompressCase {
    std::string Weeks;
    // The enabled periods: end month, day and the week's position among the ends.
    std::vector<std::vector<int>> Periods;
    // How many weeks stay enabled after Compress.
    int EnabledWeeks;
};

TEST_F(TScheduleExpandTest, CompressMakesOnePeriodPerRunAndSharesWeeksMetAgain)
{
    tSchValues work = Flat(0);
    for (int h = 8; h < 17; ++h) work[static_cast<std::size_t>(h)] = 1;
    // The week string reads in end order, MAR 31 first, and "ABA" reuses week 0 for its last
    // period. A period's WeekIdx is the position of the first end that had that week, as the 2 in
    // "AAB" shows.
    const std::vector<TCompressCase> cases{
        {"AAB", {{6, 30, 0}, {12, 31, 2}}, 2},
        {"ABA", {{3, 31, 0}, {6, 30, 1}, {12, 31, 0}}, 2},
        {"AAA", {{12, 31, 0}}, 1},
        {"ABB", {{3, 31, 0}, {12, 31, 1}}, 2},
    };
    for (const TCompressCase& c : cases) {
        auto s = XJCreate<TXJscheduleList>("OC", 2, 1, 3);
        TXJScheduleExpand& x = s->Expand();
        // Ends are added out of order; the expansion keeps them sorted, which the p loop below
        // relies on when it takes p = 0 as MAR 31.
        x.AddPeriod(12, 31);
        x.AddPeriod(3, 31);
        x.AddPeriod(6, 30);
        for (int p = 0; p < 3; ++p) {
            // A: working days and a free weekend; B: flat.
            if (c.Weeks[static_cast<std::size_t>(p)] == 'A') {
                x.SetDaysValues(p, {0, 1, 2, 3, 4}, work);
                x.SetDaysValues(p, {5, 6, 7}, Flat(0));
            } else {
                x.SetDaysValues(p, AllDays, Flat(0.4));
            }
        }
        // Consecutive ends with the same week collapse into the later end, so "AAB" keeps only JUN
        // 30 and DEC 31.
        s->Compress(2);
        std::vector<std::vector<int>> periods;
        for (const rSchPeriod& p : s->PeriodsList())
            if (p.Enabled) periods.push_back({p.month, p.Day, p.WeekIdx});
        EXPECT_EQ(periods, c.Periods) << c.Weeks;
        EXPECT_EQ(Enabled(s->WeeksList()), c.EnabledWeeks) << c.Weeks;
        // Week A brings two day profiles, the working one and the flat 0, and week B adds a third,
        // the flat 0.4.
        EXPECT_EQ(s->NbDays(), c.Weeks.find('B') == std::string::npos ? 2 : 3) << c.Weeks;
        EXPECT_EQ(s->WeeksList()[0].Id, "00");
        EXPECT_EQ(s->DaysList()[0].Id, "00");
    }
}

TEST_F(TScheduleExpandTest, AWeekOfOneProfileIsWrittenAll)
{
    // A single profile on all eight days compresses to one week whose SameDaysIdx is 0. The final
    // text then writes it in the (ALL) form rather than day by day.
    auto s = XJCreate<TXJscheduleList>("OC", 2, 1, 3);
    s->SetName(std::string("SY-T1-OC"));
    s->Expand().AddPeriod(12, 31);
    tSchValues v = Flat(0.1);
    v[10] = 0.9;
    s->Expand().SetDaysValues(0, AllDays, v);
    s->Compress(2);
    ASSERT_EQ(s->NbWeeks(), 1);
    EXPECT_EQ(s->WeeksList()[0].SameDaysIdx, 0);
    s->BuildFinal(false);
    EXPECT_GE(s->stFinal().IndexOf("(ALL) SD00OC  "), 0) << s->stFinal().Text();
}

TEST_F(TScheduleExpandTest, FinalTransformationsGiveTwoLevelsOrWholeDays)
{
    // Finish(3) maps each value at or below the limit to Niv1 and every other value to Niv2. So
    // -999 and -1000 become 1, while 0.5, -998 and 0 become 0.
    auto s = XJCreate<TXJscheduleList>("AN", 0, 3, 2);
    TXJScheduleExpand& x = s->Expand();
    x.SetLim(-999.0);
    x.SetNiv1(1.0);
    x.SetNiv2(0.0);
    x.AddPeriod(12, 31);
    tSchValues v = Flat(0.0);
    v[0] = -999.0;
    v[1] = -1000.0;
    v[2] = 0.5;
    v[3] = -998.0;
    x.SetDaysValues(0, {0}, v);
    x.Finish(3);
    const tSchValues r = x.GetSlotValues(0, 0);
    EXPECT_EQ(r[0], 1.0);
    EXPECT_EQ(r[1], 1.0);
    EXPECT_EQ(r[2], 0.0);
    EXPECT_EQ(r[3], 0.0);
    EXPECT_EQ(r[4], 0.0);

    tSchValues busy = Flat(0.0);
    busy[13] = 0.05;
    x.SetDaysValues(0, {0}, busy);
    x.SetDaysValues(0, {1}, Flat(0.0));
    // Finish(4) turns a day with any nonzero hour, here 0.05 at hour 13, into a whole day at the
    // limit, -999, and leaves an all-zero day at 0.
    x.Finish(4);
    EXPECT_EQ(x.GetSlotValues(0, 0), Flat(-999.0));
    EXPECT_EQ(x.GetSlotValues(0, 1), Flat(0.0));
    // Other modes change nothing.
    x.Finish(7);
    EXPECT_EQ(x.GetSlotValues(0, 0), Flat(-999.0));
}

TEST_F(TScheduleExpandTest, EditingThePeriodEndsKeepsEachPeriodsDays)
{
    auto s = XJCreate<TXJscheduleList>("OC");
    TXJScheduleExpand& x = s->Expand();
    // ModifPeriodDate returns the period's new index, or -1 when there is no such period or the
    // target date is taken.
    EXPECT_EQ(x.ModifPeriodDate(0, 5, 5), -1);   // no period yet
    x.AddPeriod(1, 31);
    x.AddPeriod(6, 30);
    x.AddPeriod(11, 30);
    for (int p = 0; p < 3; ++p) x.SetDaysValues(p, AllDays, Flat(p + 1.0));
    // Adding an existing end adds nothing and returns that end's index.
    EXPECT_EQ(x.AddPeriod(6, 30), 1);   // an existing end
    EXPECT_EQ(x.NbOfPeriods(), 3);

    // The first end moved after the last takes its days along.
    EXPECT_EQ(x.ModifPeriodDate(1, 31, 12, 15), 2);
    // After the move the ends are 0630 with values 2, 1130 with 3 and 1215 with 1, as the checks
    // below show.
    EXPECT_EQ(x.PeriodCode(0), "0630");
    EXPECT_EQ(x.PeriodCode(2), "1215");
    EXPECT_EQ(x.GetSlotValues(0, 3), Flat(2.0));
    EXPECT_EQ(x.GetSlotValues(1, 7), Flat(3.0));
    EXPECT_EQ(x.GetSlotValues(2, 0), Flat(1.0));
    // And back to the front.
    EXPECT_EQ(x.ModifPeriodDate(2, 1, 1), 0);
    // Moving index 2 to JAN 1 makes it index 0 again: the ends are 0101, 0630 and 1130, with
    // values 1, 2 and 3.
    EXPECT_EQ(x.GetSlotValues(0, 5), Flat(1.0));
    EXPECT_EQ(x.GetSlotValues(2, 5), Flat(3.0));
    EXPECT_EQ(x.ModifPeriodDate(0, 6, 30), -1);   // taken
    EXPECT_EQ(x.ModifPeriodDate(3, 2, 2), -1);   // no such period
    EXPECT_EQ(x.GetPeriodDatePart(2, 0), 11);
    EXPECT_EQ(x.GetPeriodDatePart(2, 1), 30);
    EXPECT_EQ(x.GetPeriodDatePart(3, 0), -1);

    // A new end gets zero days in its sorted place.
    EXPECT_EQ(x.AddPeriod(8, 15), 2);
    EXPECT_EQ(x.GetSlotValues(2, 0), Flat(0.0));
    // A new period's slots have no reference, read as -1, and the old third period moves to index
    // 3.
    EXPECT_EQ(x.GetSlotRef(2, 0), -1);
    EXPECT_EQ(x.GetSlotValues(3, 0), Flat(3.0));

    // The last end is never deleted.
    x.DeletePeriod(3);
    EXPECT_EQ(x.NbOfPeriods(), 4);
    // Deleting by date removes the AUG 15 period, and index 2 again holds the values 3.
    x.DeletePeriod(8, 15);
    EXPECT_EQ(x.NbOfPeriods(), 3);
    EXPECT_EQ(x.GetSlotValues(2, 0), Flat(3.0));

    // Slots outside the expansion.
    EXPECT_EQ(x.GetSlotValues(3, 0), Flat(-1.0));
    // Out-of-range periods or days read as a flat -1 day, and out-of-range references as -1. The
    // third argument of IsValidSlot is the hour, so 24 is out.
    EXPECT_EQ(x.GetSlotValues(0, 8), Flat(-1.0));
    EXPECT_EQ(x.GetSlotRef(-1, 0), -1);
    EXPECT_EQ(x.GetRefAt(24), -1);
    EXPECT_FALSE(x.IsValidSlot(0, 0, 24));
    EXPECT_TRUE(x.IsValidSlot(2, 7, 23));

    // Copies and exchanges.
    x.SetSlotRef(0, 0, 5);
    x.CopyDays(0, 0, {6, 9});
    // The day's reference goes with its values, so day 6 of period 0 gets reference 5 and the flat
    // 1.
    EXPECT_EQ(x.GetSlotRef(0, 6), 5);
    EXPECT_EQ(x.GetSlotValues(0, 6), Flat(1.0));
    x.CopyPeriod(2, 1);
    EXPECT_EQ(x.GetSlotValues(1, 3), Flat(3.0));
    x.SetDaysValues(1, AllDays, Flat(7.0));
    x.SwapPeriodSlots(0, 1);
    // Swapping moves the values, so period 0 now holds the 7 set on period 1.
    EXPECT_EQ(x.GetSlotValues(0, 2), Flat(7.0));
    EXPECT_EQ(x.GetSlotRef(0, 0), 5);   // references stay

    // The dates follow the fr_CA locale set in SetUp, hence the French month names.
    const auto dates = x.PeriodsDates();
    EXPECT_EQ(dates->ToVector(), (std::vector<std::string>{"1 janvier", "30 juin", "30 novembre"}));
}

TEST_F(TScheduleExpandTest, CondenseWritesTheLibraryFormThatReadsBackTheSame)
{
    auto s = XJCreate<TXJscheduleList>();
    // Loaded by its full section name; A1's two ends make two periods.
    s->LoadExpand("SY-A1-OC");
    EXPECT_EQ(s->Expand().NbOfPeriods(), 2);
    // Condense gives the days and weeks numbered ids and writes values with two decimals. It uses
    // the (1,24) (v) form for a flat day and (ALL) for a week of one profile, and puts a " " line
    // after each block.
    s->Condense();
    EXPECT_EQ(s->stFinal().ToVector(),
              (std::vector<std::string>{"$ Deux saisons",
                                        " ",
                                        "SD-A100-OC = DAY-SCHEDULE",
                                        "(1,24)",
                                        "( 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.30, 0.80, ",
                                        "  1.00, 1.00, 1.00, 1.00, 0.60, 1.00, 1.00, 1.00, ",
                                        "  1.00, 0.80, 0.30, 0.00, 0.00, 0.00, 0.00, 0.00 )",
                                        "..",
                                        " ",
                                        "SD-A101-OC = DAY-SCHEDULE",
                                        "(1,24) (0.20)",
                                        "..",
                                        " ",
                                        "SW-A100-OC = WEEK-SCHEDULE",
                                        "(MON) SD-A100-OC  (TUE) SD-A100-OC  ",
                                        "(WED) SD-A100-OC  (THU) SD-A100-OC  ",
                                        "(FRI) SD-A100-OC  (SAT) SD-A101-OC  ",
                                        "(SUN) SD-A101-OC  (HOL) SD-A101-OC  ",
                                        "..",
                                        " ",
                                        "SW-A101-OC = WEEK-SCHEDULE",
                                        "(ALL) SD-A101-OC  ",
                                        "..",
                                        " ",
                                        "SY-A1-OC = SCHEDULE",
                                        "THRU JUN 30 ",
                                        "SW-A100-OC",
                                        "THRU DEC 31 ",
                                        "SW-A101-OC",
                                        "..",
                                        " "}));
    auto back = XJCreate<TXJscheduleList>();
    // Reading the condensed text back must give A1's value at every checked date, day type and
    // hour.
    back->LoadStrings(s->stFinal());
    auto a1 = Loaded("A1");
    for (const auto& [month, day] : Dates)
        for (int d = 0; d < 8; ++d)
            for (int h = 0; h < 24; ++h)
                EXPECT_DOUBLE_EQ(ValueAt(*back, month, day, d, h), ValueAt(*a1, month, day, d, h));

    // A section text given is read instead of the library.
    auto given = XJCreate<TXJscheduleList>();
    // Lines are separated by "\n". The given text is read instead of the library section of the
    // same name, so one constant period of 0.7 results.
    given->LoadExpand("SY-A1-OC", "$ Autre\nSY-A1-OC = SCHEDULE\nTHRU DEC 31 (ALL) (1,24) (0.7)\n..");
    EXPECT_EQ(given->Expand().NbOfPeriods(), 1);
    EXPECT_EQ(given->Expand().GetSlotValues(0, 4), Flat(0.7));
}

TEST_F(TScheduleExpandTest, CompressAllCondensesTheEditorsOwnSections)
{
    // The editor works on a file in a temporary directory, which CompressALL writes, as the last
    // check shows.
    TempDir dir;
    auto e = XJCreate<TXJScheduleEdit>(dir / "horaires.txt");
    // Test data: SY-A1-OC is also a template; the user's version must be the one condensed.
    e->LoadText(List({"[== SY-A1-OC ==]", "$ Client", "SY-A1-OC = SCHEDULE", "THRU DEC 31 (ALL) (1,24) (0.3)", "..",
                      "[== SY-C1-OC ==]", "$ Client 2", "SY-C1-OC = SCHEDULE", "THRU JUN 30 (ALL) (1,24) (0.1)",
                      "THRU DEC 31 (ALL) (1,24) (0.1)", ".."}));
    // Each condensed section is then read back through GetStrings, so the checks see the written
    // text, not the loaded one.
    e->CompressALL();
    auto a1 = XJCreate<TXJscheduleList>();
    a1->LoadStrings(*e->GetStrings("SY-A1-OC"));
    EXPECT_EQ(a1->Title(), "Client");
    EXPECT_EQ(a1->MinV(), 0.3);
    EXPECT_EQ(a1->MaxV(), 0.3);
    // Two equal periods condensed into the short form of one value.
    const std::vector<std::string> c1 = e->GetStrings("SY-C1-OC")->ToVector();
    // The short form takes two lines after the header, so at least three lines from the header are
    // asserted before at[1] and at[2] are read.
    const auto at = std::find(c1.begin(), c1.end(), "SY-C1-OC = SCHEDULE");
    ASSERT_NE(at, c1.end());
    ASSERT_GE(c1.end() - at, 3);
    EXPECT_EQ(at[1], "THRU DEC 31");
    EXPECT_EQ(at[2], "(ALL) (1,24) (0.10)");
    EXPECT_TRUE(plat::FileExists(dir / "horaires.txt"));
}

}   // namespace
