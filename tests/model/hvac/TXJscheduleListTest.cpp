// Engine schedules: construction and naming, loading from the template and custom libraries, the reader of
// the DOE-2 schedule text (and its behaviour on broken text), period editing, lookup and extremes, the
// writer, and the routing of a schedule into the engine input.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Plat.DateTime.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "ScheduleTestSupport.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJInputFile.h"
#include "TXJScheduleEdit.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.typesunit.h"

namespace {

using scheduletest::Flat;
using scheduletest::List;

// The day profile of the example: off at night, a dip at noon.
const tSchValues Office{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.1, 0.5, 0.9, 0.9, 0.9, 0.9,
                        0.5, 0.9, 0.9, 0.9, 0.9, 0.5, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0};

// Builds the text "from+1 from+2 ... from+count " with a trailing blank, so ValuesLine(8, 8) gives
// "9 10 11 12 13 14 15 16 ". Three calls of eight cover hours 1 to 24, which lets a test check
// that hour h holds h + 1.
std::string ValuesLine(int from, int count)
{
    std::string s;
    for (int h = from; h < from + count; ++h) s += plat::IntToStr(h + 1) + " ";
    return s;
}

// The writer's lines of the example (the fixture without its comment line).
std::vector<std::string> ExampleLines()
{
    plat::TStringList sl;
    // The fixture's first line is a comment that the writer does not produce, so it is removed
    // below before the lines are compared with the writer's output.
    sl.SetText(plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/model/ScheduleExample.test.txt"));
    std::vector<std::string> v = sl.ToVector();
    // Assumes the fixture holds at least one line; on an empty file, erase on begin() is
    // undefined.
    v.erase(v.begin());
    return v;
}

// Every test starts from fresh globals. The template library holds SY-01-OC (day, week and year),
// SY-04-OC and SY-OFF. The custom library holds SY-02-OC and its own SY-04-OC, so one name exists
// in both and tests can check which library wins.
class TScheduleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The French-Canadian settings decide the month names that PeriodsDates returns, for
        // example "15 septembre".
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        InitSimulationGlobals();
        TXJSimulationGlobals& g = SimulationGlobals();
        // The template library's input file must exist before loadLib fills it. Input() later
        // returns it, and the Save tests read what was routed into it.
        g.TemplateLibrary.Fill(XJCreate<TXJInputFile>());
        g.TemplateLibrary->loadLib(List({
            "[== SY-01-OC ==]",
            "$ Bibliothèque",
            "SD-01-OC = DAY-SCHEDULE",
            "(1,24) (0.5)",
            "..",
            "SW-01-OC = WEEK-SCHEDULE",
            "(ALL) SD-01-OC",
            "..",
            "SY-01-OC = SCHEDULE",
            "THRU DEC 31",
            "SW-01-OC",
            "..",   //
            "[== SY-04-OC ==]",
            "$ Modèle",
            "SY-04-OC = SCHEDULE",
            "THRU DEC 31 (ALL) (1,24) (0.75)",
            "..",
            "[== SY-OFF ==]",
            "$ Arrêt",
            "SY-OFF = SCHEDULE",
            "THRU DEC 31 (ALL) (1,24) (0)",
            "..",
        }));
        // The custom library's SY-04-OC holds 0.1 against the template's 0.75, so a lookup
        // returning 0.75 shows the template was chosen.
        g.LoadScheduleEdit(List({
            "[== SY-02-OC ==]",
            "$ Horaire du client",
            "SY-02-OC = SCHEDULE",
            "THRU DEC 31 (ALL) (1,24) (0.25)",
            "..",   //
            "[== SY-04-OC ==]",
            "$ Horaire du client 4",
            "SY-04-OC = SCHEDULE",
            "THRU DEC 31 (ALL) (1,24) (0.1)",
            "..",
        }));
        // The numbered strings of "V.STRG-F": line 16 starts the complement of a system schedule's title.
        g.Strings = std::make_unique<plat::TStringList>();
        // Only entry 16 matters. Save2 builds a title as "<title> - " + entry 16 + system tag +
        // second title, and the Save2 tests expect "Système " to appear there.
        for (int i = 0; i < 20; ++i) g.Strings->Add(i == 16 ? "Système " : "ligne " + plat::IntToStr(i));
    }
    // Resetting the globals again keeps the libraries and strings of one test out of the next.
    void TearDown() override
    {
        InitSimulationGlobals();
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
    }

    // The input file that Save, SaveLibrary, ExecuteOFF and Save2 write into: ListVal maps a field
    // to a schedule name, ListSCH marks template schedules, and ListSCH2 and ListSCH2input hold
    // copied text and names.
    static TXJInputFile& Input() { return *SimulationGlobals().TemplateLibrary.Get(); }

    // Each call starts from an empty list, so results come only from the given lines.
    static std::unique_ptr<TXJscheduleList> Parse(const std::vector<std::string>& Lines)
    {
        auto s = XJCreate<TXJscheduleList>();
        s->LoadStrings(List(Lines));
        return s;
    }

    // The schedule of the example, built from its profiles.
    static std::unique_ptr<TXJscheduleList> Example()
    {
        // The arguments are the id, the number of digits, the mode and the number of lines per
        // profile, in the order the constructor test checks. With sTag1 "01" and the name
        // SY0100OC, writing gives the fixture's lines. Week "00" passes day 0 as the profile
        // shared by all day types, and the single period through December 31 points at week 0 with
        // no direct day.
        auto s = XJCreate<TXJscheduleList>("OC", 2, 1, 3);
        s->SetsTag1("01");
        s->SetName(std::string("SY0100OC"));
        s->SetTitle("Exemple");
        s->AddDay("00", Office);
        s->AddWeek("00", 0);
        s->SetPeriodContent(s->NewPeriod(12, 31, 0), 0, -1, 0);
        return s;
    }
};

// ---- Construction and naming

TEST_F(TScheduleTest, ConstructorsSetTypeIdDigitsModeLinesAndNameParts)
{
    // Exposes the protected Expand() levels so the DA case can check them; the other cases do not
    // use it.
    struct TProbe : TXJScheduleListDA {
        using TXJScheduleListDA::TXJScheduleListDA;
        std::vector<double> Levels() const { return {Expand().Lim(), Expand().Niv1(), Expand().Niv2()}; }
    };
    // These addresses are only compared with the owner getters below; the test never builds real
    // objects behind them.
    auto* sys = reinterpret_cast<TXJHvacCustomSystem*>(0x10);
    auto* space = reinterpret_cast<TXJCustomBuildingSpace*>(0x20);
    auto* plant = reinterpret_cast<TXJPlantAssignment*>(0x30);
    // Each case names a constructor and the ID, type, digits, mode, lines, strip-hours mode and
    // third tag it should set.
    struct TCase {
        const char* name;
        std::function<std::unique_ptr<TXJscheduleList>()> make;
        std::string id;
        TXJScheduleType type;
        int digits, mode, lines, strip;
        std::string tag3;
    };
    // A lower-case id is stored upper-cased ("es" gives ES), an unknown id falls back to OC, and
    // the bare-id and default forms get 2 digits, mode 1 and 3 lines. The DA list keeps the ID
    // "DA" but takes the type and third tag AN, and only the VN list has strip-hours mode 1.
    const std::vector<TCase> cases{
        {"full", [&] { return XJCreate<TXJscheduleList>(sys, plant, stPC, 1, 11, 2); }, "PC", stPC, 1, 11, 2, 0, "PC"},
        {"system+id", [&] { return XJCreate<TXJscheduleList>(sys, "VN", 0, 1, 2); }, "VN", stVN, 0, 1, 2, 0, "VN"},
        {"id", [] { return XJCreate<TXJscheduleList>("es", 2, 0, 3); }, "ES", stES, 2, 0, 3, 0, "ES"},
        {"id only", [] { return XJCreate<TXJscheduleList>("EQ"); }, "EQ", stEQ, 2, 1, 3, 0, "EQ"},
        {"unknown id", [] { return XJCreate<TXJscheduleList>("ZZ"); }, "OC", stOC, 2, 1, 3, 0, "OC"},
        {"default", [] { return XJCreate<TXJscheduleList>(); }, "OC", stOC, 2, 1, 3, 0, "OC"},
        {"plant", [&] { return XJCreate<TXJscheduleList>(plant, 1, 2, 3, stIN); }, "IN", stIN, 1, 2, 3, 0, "IN"},
        {"VN", [&] { return XJCreate<TXJScheduleListVN>(sys); }, "VN", stVN, 0, 1, 2, 1, "VN"},
        {"OA", [&] { return XJCreate<TXJScheduleListOA>(sys, "AN"); }, "AN", stAN, 0, 0, 3, 0, "AN"},
        {"DA", [&] { return XJCreate<TProbe>(sys, "DA"); }, "DA", stAN, 0, 3, 2, 0, "AN"},
        {"space", [&] { return XJCreate<TXJScheduleListSpace>(space, 5, "EQ"); }, "EQ", stEQ, 1, 5, 2, 0, "EQ"},
        {"HT", [&] { return XJCreate<TXJScheduleListSpaceHT>(space); }, "PC", stPC, 1, 11, 2, 0, "PC"},
        {"CL", [&] { return XJCreate<TXJScheduleListSpaceCL>(space); }, "PR", stPR, 1, 0, 2, 0, "PR"},
        {"EC", [&] { return XJCreate<TXJScheduleListSpaceEC>(space); }, "EC", stEC, 1, 3, 2, 0, "EC"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = c.make();
        EXPECT_EQ(s->ID(), c.id);
        EXPECT_EQ(s->TypeOf(), c.type);
        EXPECT_EQ(s->NbDigits(), c.digits);
        EXPECT_EQ(s->Mode(), c.mode);
        EXPECT_EQ(s->NbLines(), c.lines);
        EXPECT_EQ(s->StripHoursMode(), c.strip);
        // Whatever the constructor, a new list has an empty first tag, second tag "00", a third
        // tag equal to its type code, no name, compression on and no days, weeks or periods.
        EXPECT_EQ(s->sTag1(), "");
        EXPECT_EQ(s->sTag2(), "00");
        EXPECT_EQ(s->sTag3(), c.tag3);
        EXPECT_EQ(s->Name(), "");
        EXPECT_TRUE(s->CompressOnSave());
        EXPECT_EQ(s->NbDays() + s->NbWeeks() + s->NbPeriods(), 0);
        const std::string n = c.name;
        // Only the constructors given a system keep it; the plant and the space are kept only by
        // the forms that take them, and every other owner stays null.
        const bool bySystem = n == "full" || n == "system+id" || n == "VN" || n == "OA" || n == "DA";
        EXPECT_EQ(s->HvacSystem(), bySystem ? sys : nullptr);
        EXPECT_EQ(s->PlantAssign(), n == "full" || n == "plant" ? plant : nullptr);
        const bool bySpace = n == "space" || n == "HT" || n == "CL" || n == "EC";
        EXPECT_EQ(s->BuildingSpace(), bySpace ? space : nullptr);
        if (n == "DA") {
            // The DA list's expanded limit and two levels come out as -999, 1 and 0.
            EXPECT_EQ(static_cast<TProbe&>(*s).Levels(), (std::vector<double>{-999.0, 1.0, 0.0}));
        }
    }
}

TEST_F(TScheduleTest, SetNameSplitsAFullNameAndBuildsOneFromItsParts)
{
    struct TCase {
        std::string name, tag, id;
        TXJScheduleType type;
    };
    // The name is split into tag and id whether or not it has dashes ("SY0100VN" gives tag
    // "0100"). The id is kept as written, so "es" stays lower-case while the type becomes ES. An
    // unknown id such as XX resets the type to OC rather than keeping the PR the list was built
    // with, and the one-letter "S" gives an empty tag and id "S".
    for (const TCase& c : std::vector<TCase>{{"SY-01-OC", "01", "OC", stOC},
                                             {"SY-A7-PC", "A7", "PC", stPC},
                                             {"SY-BUREAU-es", "BUREAU", "es", stES},
                                             {"SY0100VN", "0100", "VN", stVN},
                                             {"SY-01-XX", "01", "XX", stOC},
                                             {"S", "", "S", stOC}}) {
        SCOPED_TRACE(c.name);
        auto s = XJCreate<TXJscheduleList>("PR");
        s->SetName(c.name);
        EXPECT_EQ(s->Name(), c.name);
        EXPECT_EQ(s->Tag(), c.tag);
        EXPECT_EQ(s->ID(), c.id);
        EXPECT_EQ(s->TypeOf(), c.type);
    }
    auto s = XJCreate<TXJscheduleList>();
    // The two-part form joins its parts with dashes and also sets the type from the id.
    s->SetName("07", "PC");
    EXPECT_EQ(s->Name(), "SY-07-PC");
    EXPECT_EQ(s->TypeOf(), stPC);
    // An empty tag gives an empty name, not "SY--PC".
    s->SetName("", "PC");
    EXPECT_EQ(s->Name(), "");
}

TEST_F(TScheduleTest, LoadSchTakesTheTemplateThenTheCustomLibraryAndKeepsItsContentOtherwise)
{
    // Exists finds a name in the template library (SY-01-OC) or the custom one (SY-02-OC) and
    // fails when neither holds it.
    EXPECT_TRUE(TXJscheduleList::Exists("SY-01-OC"));
    EXPECT_TRUE(TXJscheduleList::Exists("SY-02-OC"));
    EXPECT_FALSE(TXJscheduleList::Exists("SY-03-OC"));

    auto s = XJCreate<TXJscheduleList>();
    // With no id given, OC is used. The template's full day, week and year text is read, so
    // Thursday (day type 3) at noon holds the day profile's 0.5.
    s->LoadSch("01");
    EXPECT_EQ(s->Name(), "SY-01-OC");
    EXPECT_EQ(s->Title(), "Bibliothèque");
    EXPECT_EQ(s->GetHourValue(0, 3, 12), 0.5);

    // SY-02-OC is only in the custom library, so its title and constant period are taken from
    // there.
    s->LoadSch("02", "OC");
    EXPECT_EQ(s->Title(), "Horaire du client");
    ASSERT_EQ(s->NbPeriods(), 1);
    EXPECT_EQ(s->GetHourValue(0, 0, 0), 0.25);

    s->LoadSch("04");   // in both: the template wins
    EXPECT_EQ(s->GetHourValue(0, 0, 0), 0.75);

    // The name is always rebuilt, but when neither library holds the schedule the title and values
    // stay those of the last load, here "Modèle" and 0.75 from SY-04-OC.
    s->LoadSch("03");
    EXPECT_EQ(s->Name(), "SY-03-OC");
    EXPECT_EQ(s->Title(), "Modèle");
    EXPECT_EQ(s->GetHourValue(0, 0, 0), 0.75);

    // With the custom library emptied, SY-02-OC is no longer found, so the previous content stays.
    SimulationGlobals().ScheduleEdit.Reset();   // no custom library: it holds nothing
    s->LoadSch("02");
    EXPECT_EQ(s->GetHourValue(0, 0, 0), 0.75);
}

// ---- Reading

TEST_F(TScheduleTest, ParserReadsTheFormsTheWriterWrites)
{
    // One period whose 24 values follow on the next line, then a constant period; threeLines
    // splits the same 24 values eight to a line.
    std::vector<std::string> oneLine{
        "$ T", "SY-01-OC = SCHEDULE", "THRU JUN 30 (ALL) (1,24) ", ValuesLine(0, 24), "THRU DEC 31 (ALL) (1,24) (0.5)",
        ".."};
    std::vector<std::string> threeLines{"$ T",
                                        "SY-01-OC = SCHEDULE",
                                        "THRU JUN 30 (ALL) (1,24)",
                                        ValuesLine(0, 8),
                                        ValuesLine(8, 8),
                                        ValuesLine(16, 8),
                                        "THRU DEC 31 (ALL) (1,24) (0.5)",
                                        ".."};
    struct TCase {
        const char* name;
        std::vector<std::string> text;
        std::function<void(const TXJscheduleList&)> check;
    };
    const std::vector<TCase> cases{
        {"constant day",
         {"$ Titre", "SD-01-OC = DAY-SCHEDULE", "(1,24) (0.5)", ".."},
         [](const TXJscheduleList& s) {
             // A day read on its own creates no period; the short id "01" comes from the day's
             // name "SD-01-OC".
             ASSERT_EQ(s.NbDays(), 1);
             EXPECT_EQ(s.DaysList()[0].Id, "01");
             EXPECT_EQ(s.DaysList()[0].Values, Flat(0.5));
             EXPECT_EQ(s.NbPeriods(), 0);
             EXPECT_EQ(s.Title(), "Titre");
         }},
        {"24 values on three lines",
         {"$ T", "SD-01-OC = DAY-SCHEDULE", "(1,24) 99 99 99", ValuesLine(0, 8), ValuesLine(8, 8), ValuesLine(16, 8),
          ".."},
         [](const TXJscheduleList& s) {
             ASSERT_EQ(s.NbDays(), 1);
             // The three 99s on the head line are not kept: each hour h holds h + 1 from the three
             // following lines.
             for (int h = 0; h < 24; ++h) EXPECT_EQ(s.DaysList()[0].Values[static_cast<std::size_t>(h)], h + 1);
         }},
        {"week by day type",
         {"$ T", "SD-01-OC = DAY-SCHEDULE", "(1,24) (0.1)", "..", "SD-02-OC = DAY-SCHEDULE", "(1,24) (0.2)", "..",
          "SW-01-OC = WEEK-SCHEDULE", "(MON) SD-01-OC  (TUE) SD-02-OC", ".."},
         [](const TXJscheduleList& s) {
             ASSERT_EQ(s.NbWeeks(), 1);
             const rSchWeek& w = s.WeeksList()[0];
             EXPECT_EQ(w.Id, "01");
             EXPECT_EQ(w.SameDaysIdx, -1);
             // The eight slots run from MON, with TUE in slot 1; day types the text does not name
             // stay -1, and SameDaysIdx stays -1 because no (ALL) was given.
             EXPECT_EQ(w.DaysIdx, (std::array<std::int32_t, 8>{0, 1, -1, -1, -1, -1, -1, -1}));
         }},
        {"week for all days",
         {"$ T", "SD-01-OC = DAY-SCHEDULE", "(1,24) (0.1)", "..", "SW-01-OC = WEEK-SCHEDULE", "(ALL) SD-01-OC", ".."},
         [](const TXJscheduleList& s) {
             ASSERT_EQ(s.NbWeeks(), 1);
             // (ALL) sets SameDaysIdx to the day's index instead of filling the eight slots.
             EXPECT_EQ(s.WeeksList()[0].SameDaysIdx, 0);
         }},
        {"periods with weeks",
         {"$ T", "SD-01-OC = DAY-SCHEDULE", "(1,24) (0.1)", "..", "SD-02-OC = DAY-SCHEDULE", "(1,24) (0.2)", "..",
          "SW-01-OC = WEEK-SCHEDULE", "(ALL) SD-01-OC", "..", "SW-02-OC = WEEK-SCHEDULE", "(ALL) SD-02-OC", "..",
          "SY-01-OC = SCHEDULE", "THRU JAN 31", "SW-01-OC", "THRU DEC 31", "SW-02-OC", ".."},
         [](const TXJscheduleList& s) {
             ASSERT_EQ(s.NbPeriods(), 2);
             // The code is month and day as MMDD, while Per keeps the period's text as read.
             EXPECT_EQ(s.PeriodsList()[0].Code, "0131");
             EXPECT_EQ(s.PeriodsList()[0].Per, "THRU JAN 31");
             EXPECT_EQ(s.PeriodsList()[0].WeekIdx, 0);
             EXPECT_EQ(s.PeriodsList()[1].WeekIdx, 1);
             // The arguments are period, day type and hour; period 0 uses week 0, whose (ALL) day
             // holds 0.1.
             EXPECT_EQ(s.GetHourValue(0, 5, 10), 0.1);
             EXPECT_EQ(s.GetHourValue(1, 5, 10), 0.2);
         }},
        {"constant period",
         {"$ T", "SY-01-OC = SCHEDULE", "THRU DEC 31 (ALL) (1,24) (0.5)", ".."},
         [](const TXJscheduleList& s) {
             ASSERT_EQ(s.NbPeriods(), 1);
             const rSchPeriod& p = s.PeriodsList()[0];
             EXPECT_EQ(p.month, 12);
             EXPECT_EQ(p.Day, 31);
             EXPECT_EQ(p.WeekIdx, -1);
             EXPECT_EQ(p.DayIdx, -1);
             // A constant period refers to no week and no day and keeps its value itself, so no
             // day profile is created.
             EXPECT_EQ(p.Value, 0.5);
             EXPECT_EQ(s.NbDays(), 0);
         }},
        {"inline profile on one line", oneLine,
         [](const TXJscheduleList& s) {
             ASSERT_EQ(s.NbDays(), 1);
             // An inline profile becomes an unnamed day (empty Id), and its period points at it
             // through DayIdx.
             EXPECT_EQ(s.DaysList()[0].Id, "");
             ASSERT_EQ(s.NbPeriods(), 2);
             EXPECT_EQ(s.PeriodsList()[0].DayIdx, 0);
             for (int h = 0; h < 24; ++h) EXPECT_EQ(s.GetHourValue(0, 0, h), h + 1);
             EXPECT_EQ(s.PeriodsList()[1].Value, 0.5);
         }},
        {"inline profile on three lines", threeLines,
         [](const TXJscheduleList& s) {
             ASSERT_EQ(s.NbPeriods(), 2);
             // Day type 7 gets the same values as type 0, since an inline profile serves every day
             // type.
             for (int h = 0; h < 24; ++h) EXPECT_EQ(s.GetHourValue(0, 7, h), h + 1);
             EXPECT_EQ(s.PeriodsList()[1].Value, 0.5);
         }},
        {"dated title",
         {"$ 2013-04-30 |Bureaux", "SD-01-OC = DAY-SCHEDULE", "(1,24) (1)", ".."},
         [](const TXJscheduleList& s) {
             EXPECT_EQ(s.Title(), "Bureaux");
             // Text before the bar is read as the modification date and the rest as the title.
             EXPECT_EQ(s.ModifDate(), plat::EncodeDate(2013, 4, 30));
         }},
        {"title without a bar",
         {"$ Bureaux 2013-04-30", "SD-01-OC = DAY-SCHEDULE", "(1,24) (1)", ".."},
         [](const TXJscheduleList& s) {
             EXPECT_EQ(s.Title(), "Bureaux 2013-04-30");
             // Without a bar the whole line is the title, and the date set before loading (1000)
             // is reset to 0.
             EXPECT_EQ(s.ModifDate(), 0);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = XJCreate<TXJscheduleList>();
        s->SetModifDate(1000);
        s->LoadStrings(List(c.text));
        c.check(*s);
    }
}

TEST_F(TScheduleTest, TitleIsCutToItsFirst255Characters)
{
    std::string title;
    for (int i = 0; i < 300; ++i) title += "é";
    auto s = Parse({"$ " + title});
    // 300 two-byte characters are cut by character, not by byte, so the result stays valid UTF-8.
    EXPECT_EQ(plat::CharLength(s->Title()), 254u);   // 255 from the blank after "$", which the trim takes
    EXPECT_TRUE(plat::IsValidUtf8(s->Title()));
}

// Broken text: every run ends, and what cannot be used is skipped or left unset.
TEST_F(TScheduleTest, ParserMovesOnOverTextItCannotUse)
{
    const std::string day1 = "SD-01-OC = DAY-SCHEDULE";
    const std::string week1 = "SW-01-OC = WEEK-SCHEDULE";
    struct TCase {
        const char* name;
        std::vector<std::string> text;
        std::function<void(const TXJscheduleList&)> check;
    };
    // Each case loads after a day schedule titled "garde", so a check can tell whether the broken
    // text replaced that content.
    const std::vector<TCase> cases{
        {"unknown kind",
         {"$ T", "SD-01-OC = MONTH-SCHEDULE", "(1,24) (0.5)", ".."},
         [](const TXJscheduleList& s) {
             ASSERT_EQ(s.NbDays(), 1);   // read as a day schedule
             EXPECT_EQ(s.DaysList()[0].Values, Flat(0.5));
         }},
        {"unknown day type",
         {"$ T", day1, "(1,24) (0.5)", "..", week1, "(XYZ) SD-01-OC  (WED) SD-01-OC", ".."},
         [](const TXJscheduleList& s) {
             ASSERT_EQ(s.NbWeeks(), 1);
             EXPECT_EQ(s.WeeksList()[0].DaysIdx[0], 0);   // taken as Monday
             EXPECT_EQ(s.WeeksList()[0].DaysIdx[2], 0);
         }},
        {"unknown month",
         {"$ T", "SY-01-OC = SCHEDULE", "THRU XYZ 15 (ALL) (1,24) (0.5)", ".."},
         [](const TXJscheduleList& s) {
             // An unknown month falls back to January; the day 15 is kept, giving code "0115".
             ASSERT_EQ(s.NbPeriods(), 1);
             EXPECT_EQ(s.PeriodsList()[0].Code, "0115");
         }},
        {"missing references",
         {"$ T", day1, "(1,24) (0.5)", "..", week1, "(ALL) SD-09-OC", "(MON) SD-09-OC", "..", "SY-01-OC = SCHEDULE",
          "THRU DEC 31", "SW-09-OC", ".."},
         [](const TXJscheduleList& s) {
             // References to day SD-09 and week SW-09 that were never defined leave -1, yet the
             // week and the period are still created.
             ASSERT_EQ(s.NbWeeks(), 1);
             EXPECT_EQ(s.WeeksList()[0].SameDaysIdx, -1);
             EXPECT_EQ(s.WeeksList()[0].DaysIdx[0], -1);
             ASSERT_EQ(s.NbPeriods(), 1);
             EXPECT_EQ(s.PeriodsList()[0].WeekIdx, -1);
         }},
        {"30 values in a day",
         {"$ T", day1, "(1,24)", ValuesLine(0, 15), ValuesLine(15, 15), "31 32", ".."},
         [](const TXJscheduleList& s) {
             ASSERT_EQ(s.NbDays(), 1);
             // Values past the 24th are dropped: hour 23 holds 24, not a later value.
             EXPECT_EQ(s.DaysList()[0].Values[23], 24);
         }},
        {"30 values inline",
         {"$ T", "SY-01-OC = SCHEDULE", "THRU JUN 30 (ALL) (1,24)", ValuesLine(0, 30), "THRU DEC 31 (ALL) (1,24) (0.5)",
          ".."},
         [](const TXJscheduleList& s) {
             ASSERT_EQ(s.NbPeriods(), 2);
             // The inline form also drops values past the 24th, and the next THRU line still
             // starts a new period.
             EXPECT_EQ(s.GetHourValue(0, 0, 23), 24);
             EXPECT_EQ(s.PeriodsList()[1].Value, 0.5);
         }},
        {"period line that names no week",
         {"$ T", "SY-01-OC = SCHEDULE", "THROUGH JAN 31 XYZ", "THRU DEC 31 (ALL) (1,24) (0.5)", "..",
          "SD-01-OC = DAY-SCHEDULE", "(1,24) (0.5)", ".."},
         [](const TXJscheduleList& s) {
             ASSERT_EQ(s.NbPeriods(), 1);   // the rest of that schedule is skipped
             EXPECT_EQ(s.NbDays(), 1);   // and reading goes on after it
         }},
        {"week on the THRU line",
         {"$ T", day1, "(1,24) (0.5)", "..", week1, "(ALL) SD-01-OC", "..", "SY-01-OC = SCHEDULE",
          "THRU JAN 31 SW-01-OC", ".."},
         [](const TXJscheduleList& s) {
             ASSERT_EQ(s.NbPeriods(), 1);
             // A week name on the same line as THRU is not read; the week must be on the line
             // after it.
             EXPECT_EQ(s.PeriodsList()[0].WeekIdx, -1);
         }},
        {"short head",
         {"$ T", "SD = DAY-SCHEDULE", "(1,24) (0.5)", ".."},
         [](const TXJscheduleList& s) { EXPECT_EQ(s.NbDays(), 0); }},
        {"empty text",
         {},
         [](const TXJscheduleList& s) {
             // Empty text clears the days, weeks and periods loaded earlier but leaves the earlier
             // title "garde".
             EXPECT_EQ(s.NbDays() + s.NbWeeks() + s.NbPeriods(), 0);
             EXPECT_EQ(s.Title(), "garde");
         }},
        {"blank lines only",
         {"", "   ", "\t"},
         [](const TXJscheduleList& s) { EXPECT_EQ(s.NbDays() + s.NbWeeks() + s.NbPeriods(), 0); }},
        {"no closing line",
         {"$ T", "SY-01-OC = SCHEDULE", "THRU DEC 31 (ALL) (1,24)", "0.5 0.5"},
         [](const TXJscheduleList& s) {
             // Without "..", the inline profile is still stored as a day. The two values fill
             // hours 0 and 1, and hours from 2 on stay 0.
             ASSERT_EQ(s.NbDays(), 1);
             EXPECT_EQ(s.DaysList()[0].Values[1], 0.5);
             EXPECT_EQ(s.DaysList()[0].Values[2], 0);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = XJCreate<TXJscheduleList>();
        // The day schedule loaded here, with title "garde", is what later loads either replace or
        // keep.
        s->LoadText("$ garde\nSD-05-OC = DAY-SCHEDULE\n(1,24) (9)\n..");
        s->LoadStrings(List(c.text));
        c.check(*s);
    }
}

TEST_F(TScheduleTest, ShortIdsOfDayAndWeekNames)
{
    struct TCase {
        std::string name, id;
    };
    // In the undashed form the two leading letters, the next two characters and the last two are
    // dropped: "SW01AB7PC" gives "AB7" and "SD0100OC" gives "00". When nothing is left ("SD01OC")
    // or a part is missing ("SD-01"), the id is empty, and quotes around a name are ignored.
    for (const TCase& c : std::vector<TCase>{{"SD-01-OC", "01"},
                                             {"\"SD-01-OC\"", "01"},
                                             {"SD-01", ""},
                                             {"SD0100OC", "00"},
                                             {"SW01AB7PC", "AB7"},
                                             {"SD01OC", ""},
                                             {"", ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TXJscheduleList::ExtractShortId(c.name), c.id);
    }
}

// ---- Periods, lookup and extremes

TEST_F(TScheduleTest, PeriodEditingKeepsThePeriodsSortedAndRefusesWhatItCannotDo)
{
    auto s = XJCreate<TXJscheduleList>();
    // With no periods, changing a date fails with -1.
    EXPECT_EQ(s->ModifPeriodDate(0, 5, 1), -1);   // no period
    s->NewPeriod(12, 31, 1.0);
    // AddPeriod returns the index where the period ends up after sorting by date, so both inserts
    // return 0 because each comes before the existing ones.
    EXPECT_EQ(s->AddPeriod(6, 30), 0);
    EXPECT_EQ(s->AddPeriod(3, 1), 0);
    auto codes = [&] {
        std::vector<std::string> v;
        for (const rSchPeriod& p : s->PeriodsList()) v.push_back(p.Code);
        return v;
    };
    EXPECT_EQ(codes(), (std::vector<std::string>{"0301", "0630", "1231"}));
    EXPECT_EQ(s->ModifPeriodDate(0, 6, 30), -1);   // a period already ends then
    // The four-argument form finds the period by its old date; it returns the new index, 1, after
    // re-sorting and rebuilds the Per text from the new date.
    EXPECT_EQ(s->ModifPeriodDate(3, 1, 9, 15), 1);
    EXPECT_EQ(codes(), (std::vector<std::string>{"0630", "0915", "1231"}));
    EXPECT_EQ(s->PeriodsList()[1].Per, "THRU SEP 15");
    EXPECT_EQ(s->ModifPeriodDate(7, 7, 8, 8), -1);   // no such period

    s->DeletePeriod(2);   // the last one stays
    EXPECT_EQ(s->NbPeriods(), 3);
    // Deleting by date removes the period ending June 30; the December period keeps its value 1.0
    // from NewPeriod.
    s->DeletePeriod(6, 30);
    EXPECT_EQ(codes(), (std::vector<std::string>{"0915", "1231"}));
    EXPECT_EQ(s->PeriodsList()[1].Value, 1.0);

    const auto dates = s->PeriodsDates();
    // The dates use the month names of the French-Canadian settings from SetUp.
    EXPECT_EQ(dates->ToVector(), (std::vector<std::string>{"15 septembre", "31 décembre"}));

    // Indexes above 255 are refused.
    auto big = XJCreate<TXJscheduleList>();
    // Dates run from January 1 onward in steps of one day, with 28 days per month, so the 300
    // periods end in November and indexes reach 299.
    for (int i = 0; i < 300; ++i) big->NewPeriod(1 + i / 28, 1 + i % 28, 0);
    // Index 256 is refused by both change and delete, while 255 is accepted, so only indexes up to
    // 255 can be edited.
    EXPECT_EQ(big->ModifPeriodDate(256, 12, 31), -1);
    big->DeletePeriod(256);
    EXPECT_EQ(big->NbPeriods(), 300);
    EXPECT_GE(big->ModifPeriodDate(255, 12, 31), 0);
    big->DeletePeriod(255);
    EXPECT_EQ(big->NbPeriods(), 299);
}

TEST_F(TScheduleTest, HourValuesComeFromTheWeekTheDayProfileOrTheConstant)
{
    auto s = XJCreate<TXJscheduleList>();
    // AddDay and AddWeek return the index of the new entry. A week given a day index shares it
    // across all day types, while -1 leaves every day type to be set one by one.
    const int a = s->AddDay("01", Flat(1));
    const int b = s->AddDay("02", Flat(2));
    const int shared = s->AddWeek("01", a);
    const int byDay = s->AddWeek("02", -1);
    // Day type 6 of the second week gets day b; the week's other day types stay without a profile.
    s->SetWeekDay(byDay, 6, b);
    s->SetPeriodContent(s->NewPeriod(3, 31, 0), shared, -1, 0);
    s->SetPeriodContent(s->NewPeriod(6, 30, 0), byDay, -1, 0);
    // This period points straight at a day profile, with no week.
    s->SetPeriodContent(s->NewPeriod(9, 30, 0), -1, b, 0);
    s->NewPeriod(12, 31, 7.5);
    struct TCase {
        int period, dayType, hour;
        double value;
    };
    // A negative period, a period past the last, hour 24, or a day type with no profile each give
    // 0. The direct day of period 2 applies to any day type, so day type 3 at hour 23 gives 2.
    for (const TCase& c : std::vector<TCase>{{-1, 0, 0, 0},
                                             {0, 6, 5, 1},
                                             {1, 6, 5, 2},
                                             {1, 0, 5, 0},   // that day type has no profile
                                             {2, 3, 23, 2},
                                             {3, 0, 0, 7.5},
                                             {4, 0, 0, 0},
                                             {0, 0, 24, 0}}) {
        // period * 100 + hour keeps each trace unique for these cases.
        SCOPED_TRACE(c.period * 100 + c.hour);
        EXPECT_EQ(s->GetHourValue(c.period, c.dayType, c.hour), c.value);
    }
}

TEST_F(TScheduleTest, ExtremesCountConstantPeriodsAndEveryHourOfTheProfiles)
{
    auto empty = XJCreate<TXJscheduleList>();
    // With nothing to scan, the minimum and maximum keep their start values and end up crossed.
    EXPECT_EQ(empty->MinV(), 999999999.0);
    EXPECT_EQ(empty->MaxV(), -999999999.0);

    // An inline profile: its period holds -1, which is no set point.
    auto s = Parse({"$ T", "SY-01-OC = SCHEDULE", "THRU DEC 31 (ALL) (1,24)", "( 15 18 21 21 21 21 21 21",
                    "  21 21 21 21 21 21 21 21", "  21 21 21 21 21 21 21 15 )", ".."});
    // The 24 hours in parentheses run from 15 to 21, so those are the extremes.
    EXPECT_EQ(s->MinV(), 15);
    EXPECT_EQ(s->MaxV(), 21);

    auto c =
        Parse({"$ T", "SY-01-OC = SCHEDULE", "THRU JUN 30 (ALL) (1,24) (12)", "THRU DEC 31 (ALL) (1,24) (30)", ".."});
    // Both constant periods count, giving 12 and 30.
    EXPECT_EQ(c->MinV(), 12);
    EXPECT_EQ(c->MaxV(), 30);
}

// ---- Writing

TEST_F(TScheduleTest, ExampleIsWrittenByteExactAndReadsBackToTheSameProfiles)
{
    const std::vector<std::string> expected = ExampleLines();
    auto s = Example();
    // false writes the values as stored; true converts them, as the Celsius test shows.
    s->BuildFinal(false);
    EXPECT_EQ(s->stFinal().ToVector(), expected);

    auto back = XJCreate<TXJscheduleList>();
    back->LoadStrings(List(expected));
    EXPECT_EQ(back->Title(), "Exemple");
    ASSERT_EQ(back->NbDays(), 1);
    // The day's short id "00" is read from the day name the writer built from the name SY0100OC.
    EXPECT_EQ(back->DaysList()[0].Id, "00");
    EXPECT_EQ(back->DaysList()[0].Values, Office);
    ASSERT_EQ(back->NbWeeks(), 1);
    EXPECT_EQ(back->WeeksList()[0].SameDaysIdx, 0);
    ASSERT_EQ(back->NbPeriods(), 1);
    EXPECT_EQ(back->PeriodsList()[0].Code, "1231");
    EXPECT_EQ(back->PeriodsList()[0].WeekIdx, 0);

    // Reading gives back the title and the profiles but not the first tag or the name, so both are
    // set again before the second write is compared.
    back->SetsTag1("01");
    back->SetName(std::string("SY0100OC"));
    back->BuildFinal(false);
    EXPECT_EQ(back->stFinal().ToVector(), expected);
}

TEST_F(TScheduleTest, ConstantAndInlinePeriodsRoundTrip)
{
    tSchValues ramp{};
    // Each hour h holds h * 0.5, so every hour is different and no uniform short form can hide a
    // misread value.
    for (int h = 0; h < 24; ++h) ramp[static_cast<std::size_t>(h)] = h * 0.5;
    // Each profile layout from one to five lines, plus 0, must read back to the same periods and
    // hour values.
    for (int lines : {1, 2, 3, 4, 5, 0}) {
        SCOPED_TRACE(lines);
        auto s = XJCreate<TXJscheduleList>("OC", 1, 1, lines);
        s->SetName(std::string("SY-01-OC"));
        s->SetTitle("Aller-retour");
        s->SetModifDate(plat::EncodeDateTime(2020, 2, 3, 14, 30, 0, 0));
        const int d = s->AddDay("", ramp);
        s->NewPeriod(3, 31, 0.5);
        // -1 for the week and day d make this an inline profile, between two constant periods.
        s->SetPeriodContent(s->NewPeriod(9, 30, 0), -1, d, -1);
        s->NewPeriod(12, 31, 2.5);
        s->BuildFinal(false);

        auto back = XJCreate<TXJscheduleList>();
        back->LoadStrings(s->stFinal());
        EXPECT_EQ(back->Title(), "Aller-retour");
        // The modification stamp written in the title line must read back equal.
        EXPECT_EQ(back->ModifDate(), s->ModifDate());
        ASSERT_EQ(back->NbPeriods(), 3);
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(back->PeriodsList()[static_cast<std::size_t>(p)].Code,
                      s->PeriodsList()[static_cast<std::size_t>(p)].Code);
            for (int h = 0; h < 24; ++h) EXPECT_EQ(back->GetHourValue(p, 2, h), s->GetHourValue(p, 2, h));
        }
    }
}

TEST_F(TScheduleTest, DayValuesFollowTheDigitsAndTheWholeNumberRule)
{
    struct TCase {
        int digits;
        double value;
        std::string text;
    };
    // With -2 digits, whole numbers are written bare ("1") and others with two decimals (0.25 and
    // 0.50). With 0 digits, 0.6 is rounded to "1", and with 1 digit, 21 becomes "21.0".
    for (const TCase& c : std::vector<TCase>{
             {-2, 1.0, "1"}, {-2, 0.25, "0.25"}, {-2, 0.5, "0.50"}, {0, 0.6, "1"}, {2, 0.5, "0.50"}, {1, 21, "21.0"}}) {
        SCOPED_TRACE(c.text);
        auto s = XJCreate<TXJscheduleList>("OC", c.digits, 1, 3);
        s->AddDay("01", Flat(c.value));
        // The arguments are the day index and the hour.
        EXPECT_EQ(s->FormatDayValue(0, 0), c.text);
    }
}

TEST_F(TScheduleTest, ConversionToCelsiusAppliesToDayProfilesOnly)
{
    auto s = XJCreate<TXJscheduleList>("PC", 2, 11, 3);
    s->SetName(std::string("SY-01-PC"));
    tSchValues v = Flat(70);
    v[1] = 68;
    const int d = s->AddDay("01", v);
    const int inl = s->AddDay("", Flat(68));
    s->SetPeriodContent(s->NewPeriod(3, 31, 0), s->AddWeek("01", d), -1, 0);
    s->SetPeriodContent(s->NewPeriod(6, 30, 0), -1, inl, 0);
    s->NewPeriod(12, 31, 68);

    // true converts only the named day profiles: 70 becomes (70 - 32) * 5 / 9 = 21.11 and 68
    // becomes 20.00. The inline profile and the constant period stay at 68.00.
    s->BuildFinal(true);
    const std::string text = s->stFinal().Text();
    EXPECT_NE(text.find("( 21.11, 20.00, 21.11"), std::string::npos) << text;
    EXPECT_NE(text.find("( 68.00, 68.00"), std::string::npos) << text;   // inline profile
    EXPECT_NE(text.find("THRU DEC 31 (ALL) (1,24) (68.00)"), std::string::npos) << text;

    s->BuildFinal(false);
    // Without conversion the same day is written as stored.
    EXPECT_NE(s->stFinal().Text().find("( 70.00, 68.00, 70.00"), std::string::npos);
}

TEST_F(TScheduleTest, UniformSchedulesAreWrittenShortOnlyWhenEverythingHoldsTheFirstValue)
{
    // Each build starts from one day of 0.5 used by one week for all days through December 31,
    // then applies the edit before writing.
    auto build = [](const std::function<void(TXJscheduleList&)>& edit) {
        auto s = XJCreate<TXJscheduleList>("OC", 2, 1, 3);
        s->SetsTag1("01");
        s->SetName(std::string("SY-01-OC"));
        s->SetTitle("U");
        const int d = s->AddDay("01", Flat(0.5));
        s->SetPeriodContent(s->NewPeriod(12, 31, 0), s->AddWeek("01", d), -1, 0);
        edit(*s);
        s->BuildFinal(false);
        return s->stFinal().ToVector();
    };
    // When every hour of every profile equals the first value, the whole schedule is written as
    // one constant period with no day or week sections.
    const std::vector<std::string> shortForm{"$ U", " ", "SY-01-OC = SCHEDULE", "THRU DEC 31", "(ALL) (1,24) (0.50)",
                                             "..",  " "};
    EXPECT_EQ(build([](TXJscheduleList&) {}), shortForm);

    const auto full = build([](TXJscheduleList& s) { s.SetCompressOnSave(false); });
    // With compression off the day and week are written out in full: 24 values, eight to a line,
    // and the week as day-type pairs, two to a line. Names join the prefix, the first tag, the
    // short id and the type code with no dashes.
    ASSERT_EQ(full.size(), 21u);
    EXPECT_EQ(full[2], "SD0101OC = DAY-SCHEDULE");
    EXPECT_EQ(full[4], "( 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, ");
    EXPECT_EQ(full[9], "SW0101OC = WEEK-SCHEDULE");
    EXPECT_EQ(full[10], "(MON) SD0101OC  (TUE) SD0101OC  ");
    EXPECT_EQ(full[13], "(SUN) SD0101OC  (HOL) SD0101OC  ");
    EXPECT_EQ(full[18], "SW0101OC");

    // A second profile differing at hour 1 only.
    const auto differs = build([](TXJscheduleList& s) {
        tSchValues v = Flat(0.5);
        v[1] = 0.25;
        s.SetWeekDay(s.AddWeek("02", -1), 0, s.AddDay("02", v));
    });
    EXPECT_EQ(differs[2], "SD0101OC = DAY-SCHEDULE");
    // One profile that differs stops the short form for the whole schedule; a profile that is
    // uniform on its own is still written as "(1,24) (0.50)".
    EXPECT_EQ(differs[3], "(1,24) (0.50)");
    EXPECT_EQ(differs[6], "SD0102OC = DAY-SCHEDULE");
    EXPECT_EQ(differs[8], "( 0.50, 0.25, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, ");

    // A constant period with another value keeps its own value.
    const auto constant = build([](TXJscheduleList& s) { s.NewPeriod(12, 31, 0.25); });
    // The extra period's line comes third from the end, before ".." and the trailing blank line.
    ASSERT_GE(constant.size(), 3u);
    EXPECT_EQ(constant[constant.size() - 3], "THRU DEC 31 (ALL) (1,24) (0.25)");
}

TEST_F(TScheduleTest, AScheduleWithoutProfilesStillGetsItsFrame)
{
    auto s = XJCreate<TXJscheduleList>();
    s->SetName(std::string("SY-01-OC"));
    s->SetTitle("Vide");
    s->BuildFinal(false);
    // With no periods or profiles, the writer still gives the title, a blank line, the head, ".."
    // and a blank line.
    EXPECT_EQ(s->stFinal().ToVector(), (std::vector<std::string>{"$ Vide", " ", "SY-01-OC = SCHEDULE", "..", " "}));
}

// ---- Routing into the engine input

TEST_F(TScheduleTest, SaveRefersToTheTemplateTransformsACustomSectionOrTheBuiltText)
{
    TXJInputFile& in = Input();
    auto s = XJCreate<TXJscheduleList>();

    // A template schedule is only referred to: the field SY_OC gets its name, ListSCH marks it
    // with "1", and no text is copied.
    s->Save("01");
    EXPECT_EQ(in.ListVal.Values("SY_OC"), "SY-01-OC");
    EXPECT_EQ(in.ListSCH.Values("SY-01-OC"), "1");
    EXPECT_EQ(in.ListSCH2input.Count(), 0);

    // The third argument picks the field. A schedule found only in the custom library has its
    // section copied into ListSCH2, title first, and its name listed in ListSCH2input.
    s->Save("02", "OC", "PR");
    EXPECT_EQ(in.ListVal.Values("SY_PR"), "SY-02-OC");
    EXPECT_EQ(in.ListSCH2input.ToVector(), (std::vector<std::string>{"SY-02-OC"}));
    EXPECT_EQ(in.ListSCH2.Get(0), "$ Horaire du client");

    // Tag 05 is in neither library, so the text held from LoadText is copied. It goes after what
    // is already in ListSCH2, and the name is not marked in ListSCH.
    s->LoadText("$ Texte\nSD-01-OC = DAY-SCHEDULE\n(1,24) (0.5)\n..");
    const int before = in.ListSCH2.Count();
    s->Save("05", "OC");
    EXPECT_EQ(in.ListVal.Values("SY_OC"), "SY-05-OC");
    EXPECT_EQ(in.ListSCH2input.IndexOf("SY-05-OC"), 1);
    EXPECT_EQ(in.ListSCH2.Get(before), "$ Texte");
    EXPECT_EQ(in.ListSCH.IndexOfName("SY-05-OC"), -1);
}

TEST_F(TScheduleTest, LibraryAndOffSchedulesGoThroughThePageProducer)
{
    TXJInputFile& in = Input();
    auto oc = XJCreate<TXJscheduleList>("OC");
    // SaveLibrary sets the list's name and, unlike Save on the same template schedule, lists it in
    // ListSCH2input.
    oc->SaveLibrary("01");
    EXPECT_EQ(oc->Name(), "SY-01-OC");
    EXPECT_EQ(in.ListVal.Values("SY_OC"), "SY-01-OC");
    EXPECT_EQ(in.ListSCH2input.IndexOf("SY-01-OC"), 0);

    auto off = XJCreate<TXJscheduleList>("VN");
    // ExecuteOFF points the list's field at SY-OFF without renaming the list itself.
    off->ExecuteOFF();
    EXPECT_EQ(in.ListVal.Values("SY_VN"), "SY-OFF");
    EXPECT_GE(in.ListSCH2input.IndexOf("SY-OFF"), 0);
    EXPECT_EQ(off->Name(), "");
}

TEST_F(TScheduleTest, Save2WritesOnceCutsThePebcTitleAndAddsTheComplement)
{
    TXJInputFile& in = Input();
    auto s = XJCreate<TXJscheduleList>("OC", 2, 1, 3);
    s->LoadText("$ Bureaux PEBC 2012\nSD-01-OC = DAY-SCHEDULE\n(1,24) (0.5)\n..");
    s->SetTitle2(" sans RN");
    // The title loses its PEBC part, leaving "Bureaux ", then gets " - ", string 16 "Système ", an
    // empty system tag and " sans RN": "Bureaux  - Système  sans RN".
    s->Save2();
    EXPECT_EQ(s->Name(), "SY00OC");   // no system: no system tag
    EXPECT_EQ(s->Title(), "Bureaux  - Système  sans RN");
    EXPECT_EQ(in.ListVal.Values("SY_OC"), "SY00OC");
    EXPECT_EQ(in.ListSCH2input.ToVector(), (std::vector<std::string>{"SY00OC"}));
    EXPECT_EQ(in.ListSCH2.Get(0), "$ Bureaux  - Système  sans RN");
    const int lines = in.ListSCH2.Count();

    auto again = XJCreate<TXJscheduleList>("OC", 2, 1, 3);
    // SY00OC is already in ListSCH2input, so only the field SY_PC is set; nothing is added to
    // ListSCH2 and this list builds no text.
    again->Save2("SY_PC", "SY00OC");
    EXPECT_EQ(in.ListSCH2.Count(), lines);
    EXPECT_EQ(in.ListVal.Values("SY_PC"), "SY00OC");
    EXPECT_EQ(again->stFinal().Count(), 0);
}

// A building with a calculation that records what it is asked to write.
class TScheduleOwnerTest : public TScheduleTest {
protected:
    // Overrides the four-argument TransformSchedule to keep each call's field, name, section and
    // title, so tests can see what an owned schedule sends to its calculation.
    class TRecordingCalc : public TXJCustomCalculation {
    public:
        std::vector<std::vector<std::string>> Calls;
        void TransformSchedule(const std::string& Field, const std::string& SchName, const std::string& Section,
                               const std::string& Title) override
        {
            Calls.push_back({Field, SchName, Section, Title});
        }
        using TXJCustomCalculation::TransformSchedule;
    };

    void SetUp() override
    {
        TScheduleTest::SetUp();
        // The factories and links are registered before the building is made, and the calculation
        // type hook answers ctDOE2 for any calculation.
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        BuildingLinks().CalculationType = [](const TXJCustomCalculation*) { return ctDOE2; };
        Calc = std::make_unique<TRecordingCalc>();
        Building = std::make_unique<TXJCustomBuilding>(nullptr, Calc.get(), nullptr);
        // The building's first HVAC system gives owned schedules the system tag "01" in the test
        // below.
        System = Building->NewHvac(sys7, sysNil, false);
    }
    void TearDown() override
    {
        // The building was given Calc.get(), so it is destroyed first and never outlives the
        // calculation it points to.
        Building.reset();
        Calc.reset();
        TScheduleTest::TearDown();
    }

    // Members are destroyed in reverse order, so these three scoped objects end after Building and
    // Calc.
    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    std::unique_ptr<TRecordingCalc> Calc;
    std::unique_ptr<TXJCustomBuilding> Building;
    TXJHvacCustomSystem* System = nullptr;
};

TEST_F(TScheduleOwnerTest, AnOwnedScheduleIsWrittenByItsBuildingsCalculation)
{
    ASSERT_NE(System, nullptr);
    auto s = XJCreate<TXJscheduleList>(System, "OC", 2, 1, 3);
    // The system's tag is "01", and the calculation is reached through the system's building.
    EXPECT_EQ(s->GetTagSys(), "01");
    EXPECT_FALSE(s->GetIsCustom());   // the system serves no space
    EXPECT_EQ(s->GetCalculation(), Calc.get());

    s->LoadText("$ Bureaux\nSD-01-OC = DAY-SCHEDULE\n(1,24) (0.5)\n..");
    // With a calculation, Save2 hands the text to TransformSchedule instead of writing the input
    // directly. The name gains the system tag (SY + 01 + 00 + OC), and the title is "Bureaux" + "
    // - " + "Système " + "01".
    s->Save2();
    ASSERT_EQ(Calc->Calls.size(), 1u);
    EXPECT_EQ(Calc->Calls[0][0], "SY_OC");
    EXPECT_EQ(Calc->Calls[0][1], "SY0100OC");
    EXPECT_EQ(Calc->Calls[0][3], "Bureaux - Système 01");
    EXPECT_EQ(s->sTag1(), "01");
    EXPECT_NE(Calc->Calls[0][2].find("SY0100OC = SCHEDULE"), std::string::npos);
    EXPECT_EQ(Input().ListSCH2input.Count(), 0);   // the calculation writes it, not the base transform

    // A custom-library section goes through the same calculation, with an empty title.
    s->Save("02");   // a custom section, through the calculation too, without a title
    ASSERT_EQ(Calc->Calls.size(), 2u);
    EXPECT_EQ(Calc->Calls[1][1], "SY-02-OC");
    EXPECT_EQ(Calc->Calls[1][3], "");
    EXPECT_NE(Calc->Calls[1][2].find("(0.25)"), std::string::npos);

    // A list with no system has no calculation and no system tag.
    auto none = XJCreate<TXJscheduleList>("OC");
    EXPECT_EQ(none->GetCalculation(), nullptr);
    EXPECT_EQ(none->GetTagSys(), "");
    EXPECT_FALSE(none->GetIsCustom());
}

TEST_F(TScheduleOwnerTest, VlistListsTheScheduleAndChangesNothing)
{
    auto linked = XJCreate<TXJscheduleList>("VN");
    linked->SetName(std::string("SY-02-VN"));
    // The linked schedule only needs a name, since Vlist shows it as LinkedSchedule=SY-02-VN.
    auto s = XJCreate<TXJscheduleList>(System, "OC", 2, 1, 3);
    s->SetLinkedSchedule(linked.get());
    s->LoadText("$ 2013-04-30 |Bureaux\nSY-01-OC = SCHEDULE\nTHRU DEC 31 (ALL) (1,24) (0.5)\n..");
    s->SetName(std::string("SY-01-OC"));
    // After LoadText, stFinal holds the four loaded lines; they are saved here to show that Vlist
    // leaves them unchanged.
    const std::vector<std::string> text = s->stFinal().ToVector();

    TXJvarList sl;
    s->Vlist(sl);
    const std::string dump = sl.Text();
    // Each property appears as "key=value". List-valued properties show their line count
    // (PeriodsDates=1, stFinal=4), and the date comes from the bar form of the title line.
    for (const char* key : {"HvacSystem=",
                            "Calculation=",
                            "LinkedSchedule=SY-02-VN",
                            "TagSys=01",
                            "StripHoursMode=0",
                            "GoStripHours=",
                            "GoCO2sensor=",
                            "TypeOf=OC",
                            "Title=Bureaux",
                            "NbDigits=2",
                            "Name=SY-01-OC",
                            "Mode=1",
                            "NbLines=3",
                            "sTag1=",
                            "sTag2=00",
                            "sTag3=OC",
                            "IsCustom=",
                            "PeriodsDates=1",
                            "stFinal=4",
                            "ModifDate=2013-04-30"})
        EXPECT_NE(dump.find(key), std::string::npos) << key << "\n" << dump;
    // This list has no space, and its dump carries no BuildingSpace entry at all.
    EXPECT_EQ(dump.find("BuildingSpace="), std::string::npos);
    // Vlist only reads: the text, name, title and periods are the same as before the dump.
    EXPECT_EQ(s->stFinal().ToVector(), text);
    EXPECT_EQ(s->Name(), "SY-01-OC");
    EXPECT_EQ(s->Title(), "Bureaux");
    EXPECT_EQ(s->NbPeriods(), 1);
}

}   // namespace
