// The schedules of HVAC systems and building spaces: a system's merge of its spaces' schedules, the
// stripping of on-hours, the ventilation and outside-air schedules, the heating and cooling set points of a
// space (night setback, SCR regulators, radiant floor, the link to the system's operation) and the cooling
// function.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "HvacTestSupport.h"
#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "ScheduleTestSupport.h"
#include "TXJCustomEquipment.h"
#include "TXJInputFile.h"
#include "TXJScheduleEdit.h"
#include "TXJscheduleList.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.typesunit.h"

namespace {

using scheduletest::Flat;
using scheduletest::List;

using hvactest::TTestSpace;

// Off everywhere but from hour index From to To (included), at On.
tSchValues OnFrom(int From, int To, double On = 1.0, double Off = 0.0)
{
    // Starts from a flat day at Off and raises the hours From through To, both included, to On.
    // For example, OnFrom(6, 21, 21, 15) gives 21 from hour 6 to hour 21 and 15 at every other
    // hour. From and To must lie in 0..23 because nothing checks the index.
    tSchValues r = Flat(Off);
    for (int h = From; h <= To; ++h) r[static_cast<std::size_t>(h)] = On;
    return r;
}

// Writes the eight values from hour From onward as one line of a DAY-SCHEDULE. Only the line
// starting at hour 0 opens with "( ", and only hour 23 closes with " )". The values are formatted
// with the invariant settings, so the locale that SetUp installs does not change the text.
std::string ValuesLine(const tSchValues& v, int From)
{
    // Section calls this with From set to 0, 8 and 16, so three calls cover the 24 hours of a day.
    std::string s = From == 0 ? "( " : "  ";
    for (int h = From; h < From + 8; ++h)
        s += plat::FloatToStr(v[static_cast<std::size_t>(h)], plat::TFormatSettings::Invariant()) +
            (h == 23 ? " )" : ", ");
    return s;
}

// One period of a test schedule: its end and its weekday and weekend profiles.
struct TPeriod {
    // The periods must be listed in calendar order, because Section writes them as successive THRU
    // lines.
    std::string End;   // "JUN 30"
    tSchValues Week;
    tSchValues WeekEnd;
};

// Test data: a library section in the form the writer writes.
std::vector<std::string> Section(const std::string& Name, const std::string& Title, const std::vector<TPeriod>& Ps)
{
    std::vector<std::string> l{"[== " + Name + " ==]", "$ " + Title};
    // The last two characters of the name tag every day and week schedule of the section; for
    // example, "SY-A3-OC" gives names such as "SD-1-OC" and "SW-1-OC".
    const std::string id = Name.substr(Name.size() - 2);
    for (std::size_t p = 0; p < Ps.size(); ++p)
        for (int k = 0; k < 2; ++k) {
            // Period p gets day schedules numbered p*2+1 for its weekday profile and p*2+2 for its
            // weekend profile. For example, the second period (p = 1) gets SD-3 and SD-4.
            l.push_back("SD-" + std::to_string(p * 2 + k + 1) + "-" + id + " = DAY-SCHEDULE");
            l.push_back("(1,24)");
            for (int from : {0, 8, 16}) l.push_back(ValuesLine(k == 0 ? Ps[p].Week : Ps[p].WeekEnd, from));
            l.push_back("..");
        }
    for (std::size_t p = 0; p < Ps.size(); ++p) {
        const std::string wd = "SD-" + std::to_string(p * 2 + 1) + "-" + id;
        const std::string we = "SD-" + std::to_string(p * 2 + 2) + "-" + id;
        // Monday to Friday take the weekday day schedule, while Saturday, Sunday and holidays take
        // the weekend one.
        l.push_back("SW-" + std::to_string(p + 1) + "-" + id + " = WEEK-SCHEDULE");
        l.push_back("(MON) " + wd + "  (TUE) " + wd);
        l.push_back("(WED) " + wd + "  (THU) " + wd);
        l.push_back("(FRI) " + wd + "  (SAT) " + we);
        l.push_back("(SUN) " + we + "  (HOL) " + we);
        l.push_back("..");
    }
    // The schedule itself pairs each period's end with that period's week schedule, in order.
    l.push_back(Name + " = SCHEDULE");
    for (std::size_t p = 0; p < Ps.size(); ++p) {
        l.push_back("THRU " + Ps[p].End);
        l.push_back("SW-" + std::to_string(p + 1) + "-" + id);
    }
    l.push_back("..");
    return l;
}

// A rule the building's links answer for.
struct TFakeRule {
    // The link lambdas installed in SetUp return these fields, so a test can change the rule's
    // answers after SetUp.
    bool Dov = false;
    bool XJ = false;
};

class TSpaceSchedulesTest : public hvactest::THvacBuildingTest {
protected:
    void SetUp() override
    {
        THvacBuildingTest::SetUp();
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        // The lambdas ignore the rule pointer they receive and read Rule through this each time
        // they are called.
        BuildingLinks().RuleIsDov = [this](const TXJCustomRule*) { return Rule.Dov; };
        BuildingLinks().RuleIsXJ = [this](const TXJCustomRule*) { return Rule.XJ; };
        Building.reset();
        // The building is given Rule's address as its rule.
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, reinterpret_cast<TXJCustomRule*>(&Rule));

        std::vector<std::string> lib;
        auto add = [&lib](const std::vector<std::string>& s) { lib.insert(lib.end(), s.begin(), s.end()); };
        // Offices: occupied at 1 on weekdays from 8 to 16 and unoccupied all weekend. Commerce
        // (B3) is at 0.6 from 6 to 10 on every day.
        add(Section("SY-A3-OC", "Bureaux", {{"DEC 31", OnFrom(8, 16), Flat(0)}}));
        add(Section("SY-B3-OC", "Commerce", {{"DEC 31", OnFrom(6, 10, 0.6), OnFrom(6, 10, 0.6)}}));
        // The A3 fan has two periods: on 6..19 through June 30, then on 10..15 through December
        // 31.
        add(Section("SY-A3-VN", "Ventilation",
                    {{"JUN 30", OnFrom(6, 19), OnFrom(6, 19)}, {"DEC 31", OnFrom(10, 15), OnFrom(10, 15)}}));
        add(Section("SY-B3-VN", "Ventilation B", {{"DEC 31", OnFrom(6, 19), OnFrom(6, 19)}}));
        add(Section("SY-A3-AN", "Air neuf", {{"DEC 31", OnFrom(7, 18), OnFrom(7, 18)}}));
        // Heating: on weekdays 21 from 6 to 21 and a setback of 15 otherwise; on weekends 20 from
        // 8 to 20 and 16 otherwise. Cooling: on weekdays 24 from 6 to 21 and 30 otherwise; a flat
        // 30 on weekends.
        add(Section("SY-A3-PC", "Chauffage", {{"DEC 31", OnFrom(6, 21, 21, 15), OnFrom(8, 20, 20, 16)}}));
        add(Section("SY-A3-PR", "Climatisation", {{"DEC 31", OnFrom(6, 21, 24, 30), Flat(30)}}));
        add(Section("SY-B3-PC", "Chauffage B", {{"DEC 31", OnFrom(6, 21, 21, 15), OnFrom(8, 20, 20, 16)}}));
        add(Section("SY-B3-PR", "Climatisation B", {{"DEC 31", OnFrom(6, 21, 24, 30), Flat(30)}}));
        // Fan and set points whose period ends do not line up.
        add(Section("SY-C3-VN", "Ventilation C",
                    {{"MAR 31", OnFrom(6, 19), OnFrom(6, 19)}, {"DEC 31", OnFrom(10, 15), OnFrom(10, 15)}}));
        // These two are templates with a blank end; the periods lambda copies them once for each
        // end it is given.
        const TPeriod heat{"", OnFrom(6, 21, 21, 15), OnFrom(8, 20, 20, 16)}, cool{"", OnFrom(6, 21, 24, 30), Flat(30)};
        auto periods = [](TPeriod p, const std::vector<std::string>& ends) {
            std::vector<TPeriod> ps;
            for (const std::string& e : ends) ps.push_back({e, p.Week, p.WeekEnd});
            return ps;
        };
        // The C3 set points end on June 30 and December 31, and the D3 set points on March 31,
        // June 30 and December 31. The C3 fan above ends on March 31 and December 31.
        add(Section("SY-C3-PC", "Chauffage C", periods(heat, {"JUN 30", "DEC 31"})));
        add(Section("SY-C3-PR", "Climatisation C", periods(cool, {"JUN 30", "DEC 31"})));
        add(Section("SY-D3-PC", "Chauffage D", periods(heat, {"MAR 31", "JUN 30", "DEC 31"})));
        add(Section("SY-D3-PR", "Climatisation D", periods(cool, {"MAR 31", "JUN 30", "DEC 31"})));
        // The off schedule is written directly in one-line form: every day, every hour, at 0.
        add({"[== SY-OFF ==]", "$ Arrêt", "SY-OFF = SCHEDULE", "THRU DEC 31 (ALL) (1,24) (0)", ".."});
        // Input() reads the template library, so the library must be filled before any of the
        // loads below.
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
        Input().loadLib(List(lib));
        // A custom K1 heating schedule (20 on weekdays, 18 on weekends) goes through the schedule
        // editor rather than the library. The custom-schedule tests rely on it.
        SimulationGlobals().LoadScheduleEdit(List(Section("SY-K1-PC", "Client", {{"DEC 31", Flat(20), Flat(18)}})));
        SimulationGlobals().Strings = std::make_unique<plat::TStringList>();
        // Only index 16 holds "Système "; the outside-air title expected later, "Air neuf -
        // Système 01", carries that text.
        for (int i = 0; i < 20; ++i) SimulationGlobals().Strings->Add(i == 16 ? "Système " : "ligne");
    }

    static TXJInputFile& Input() { return *SimulationGlobals().TemplateLibrary.Get(); }
    // True once a schedule name has been queued in ListSCH2input; several tests clear that list
    // between cases so that earlier names do not leak into later checks.
    static bool Written(const std::string& Name) { return Input().ListSCH2input.IndexOf(Name) >= 0; }
    // Reads the value of a field of the input file, such as SY_PC. Each Execute that sets a field
    // overwrites its value.
    static std::string Field(const std::string& Name) { return Input().ListVal.Values(Name); }

    TTestSpace* Space(TXJHvacCustomSystem* System, const std::string& Idx, double OA = 0)
    {
        // Night setback is on by default; cases that need it off turn it off after this call.
        TTestSpace* s = AddSpace(System, OA);
        s->SetScheduleIdx(Idx);
        s->SetNightSetBack(true);
        return s;
    }

    // The value of a day type and hour on a date (month, day), through the schedule's periods.
    static double ValueAt(const TXJscheduleList& s, int Month, int Day, int DayType, int Hour)
    {
        // Four digits plus the terminating null character, for example "0301" for March 1.
        char code[5];
        std::snprintf(code, sizeof code, "%02d%02d", Month, Day);
        // Takes the first period whose Code is not below the date's MMDD text, compared as
        // strings, and returns -1 when the date falls after every period. For example, "0301"
        // falls in a period coded "0630", while "0901" skips past it.
        for (int p = 0; p < s.NbPeriods(); ++p)
            if (s.PeriodsList()[static_cast<std::size_t>(p)].Code >= code) return s.GetHourValue(p, DayType, Hour);
        return -1;
    }

    TFakeRule Rule;
};

// ---- System schedules

TEST_F(TSpaceSchedulesTest, SystemScheduleWritesOneNameByItsOwnOrMergesSeveral)
{
    TXJHvacCustomSystem* sys = AddSystem(sys7);
    Space(sys, "A3");
    Space(sys, "A3");
    // Two spaces with the same index give a single name, so the system's schedule is the library
    // one. It is counted in ListSCH and no merged schedule is written.
    auto s = XJCreate<TXJscheduleList>(sys, "OC", 2, 1, 3);
    s->Execute();
    EXPECT_EQ(s->Name(), "SY-A3-OC");
    EXPECT_EQ(Field("SY_OC"), "SY-A3-OC");
    EXPECT_EQ(Input().ListSCH.Values("SY-A3-OC"), "1");
    EXPECT_FALSE(Written("SY0100OC"));

    // A second, different index forces a merge. The merged schedule is named from the system's tag
    // "00" and is written.
    Space(sys, "B3");
    s->Execute();
    EXPECT_EQ(s->Name(), "SY0100OC");
    EXPECT_EQ(s->sTag2(), "00");
    EXPECT_TRUE(Written("SY0100OC"));
    EXPECT_EQ(Field("SY_OC"), "SY0100OC");
    for (int h = 0; h < 24; ++h) {
        // The weekday expectation is the hourly maximum of the two sources: at h = 9 it is max(1,
        // 0.6) = 1, and at h = 7 it is 0.6. Day type 6 expects only B3's values, because A3's
        // weekend profile is a flat 0.
        const double a = h >= 8 && h <= 16 ? 1.0 : 0.0, b = h >= 6 && h <= 10 ? 0.6 : 0.0;
        EXPECT_DOUBLE_EQ(ValueAt(*s, 3, 1, 2, h), std::max(a, b)) << h;
        EXPECT_DOUBLE_EQ(ValueAt(*s, 3, 1, 6, h), b) << h;
    }
}

TEST_F(TSpaceSchedulesTest, SystemScheduleWithoutNames)
{
    TXJHvacCustomSystem* sys = AddSystem(sys7);
    // Mode -1 without a name: the off schedule.
    auto off = XJCreate<TXJscheduleList>(sys, "VN", 0, -1, 2);
    off->Execute();
    EXPECT_EQ(Field("SY_VN"), "SY-OFF");
    // Any other mode: an empty merge, saved all the same.
    auto empty = XJCreate<TXJscheduleList>(sys, "OC", 2, 1, 3);
    empty->Execute();
    EXPECT_EQ(empty->Name(), "SY0100OC");
    EXPECT_EQ(empty->NbPeriods(), 0);
    EXPECT_TRUE(Written("SY0100OC"));
}

TEST_F(TSpaceSchedulesTest, MakeUpAirSystemCollectsTheSpacesOfTheSystemsItSupplies)
{
    TXJHvacCustomSystem* am = AddSystem(sys0);
    TXJHvacCustomSystem* served = AddSystem(sys7);
    am->AddOutSideAirto(served);
    ASSERT_TRUE(am->IsSysAm());
    Space(am, "A3");
    Space(served, "B3");
    // Only the served system's B3 space decides the name; if the make-up-air system's own A3 space
    // were merged in too, the name would be a merged one instead of "SY-B3-OC".
    auto s = XJCreate<TXJscheduleList>(am, "OC", 2, 1, 3);
    s->Execute();
    EXPECT_EQ(s->Name(), "SY-B3-OC");
}

// ---- On-hour stripping

struct TStripCase {
    const char* Name;
    int StripMode;
    int Mode;
    tSchValues In;
    tSchValues Out;
};

// Copies v and overwrites the listed hours with their values.
tSchValues With(tSchValues v, std::vector<std::pair<int, double>> Set)
{
    for (auto [h, x] : Set) v[static_cast<std::size_t>(h)] = x;
    return v;
}

TEST_F(TSpaceSchedulesTest, StripHoursTrimsOrMarksTheEndsOfEachOnPeriod)
{
    // The on period from 20 to 23 continues past midnight into hours 0..5, so it is one period
    // that wraps around the end of the day.
    const tSchValues night = With(OnFrom(0, 5), {{20, 1}, {21, 1}, {22, 1}, {23, 1}});
    // In strip mode 1, the first and last on-hour of each period are removed: 3..6 becomes 4..5;
    // the wrapped period loses hours 20 and 5; and a single on-hour is removed entirely. In mode
    // 2, hours 3, 5, 8 and 10 of a 3..10 period are set to 0.01. Mode 3 first trims the period to
    // 4..9, then marks hours 4, 6, 7 and 9. With a 0.2 low level, the low level counts as off.
    const std::vector<TStripCase> cases{
        {"on 3..6", 1, 1, OnFrom(3, 6), OnFrom(4, 5)},
        {"across midnight", 1, 1, night, With(OnFrom(0, 4), {{21, 1}, {22, 1}, {23, 1}})},
        {"on-hour at 23", 1, 1, OnFrom(23, 23), Flat(0)},
        {"on-hour at 0", 1, 1, OnFrom(0, 0), Flat(0)},
        {"low level is the minimum", 1, 1, OnFrom(8, 12, 1.0, 0.2), OnFrom(9, 11, 1.0, 0.2)},
        {"low flow", 2, 1, OnFrom(3, 10), With(OnFrom(3, 10), {{3, 0.01}, {5, 0.01}, {8, 0.01}, {10, 0.01}})},
        {"both", 3, 1, OnFrom(3, 10), With(OnFrom(4, 9), {{4, 0.01}, {6, 0.01}, {7, 0.01}, {9, 0.01}})},
        {"low flow at midnight", 2, 2, OnFrom(0, 23, 0.5),
         With(OnFrom(0, 23, 0.5), {{0, 0.01}, {2, 0.01}, {21, 0.01}, {23, 0.01}})},
        {"nothing", 0, 1, OnFrom(3, 10), OnFrom(3, 10)},
    };
    // Each case uses a new schedule holding a single day "00", which is stripped in place and
    // compared as a whole.
    for (const TStripCase& c : cases) {
        auto s = XJCreate<TXJscheduleList>("VN", 0, c.Mode, 2);
        s->SetStripHoursMode(c.StripMode);
        s->AddDay("00", c.In);
        s->StripHours();
        EXPECT_EQ(s->DaysList()[0].Values, c.Out) << c.Name;
    }
}

struct TVentCase {
    bool Central, CO2;
};

TEST_F(TSpaceSchedulesTest, VentilationScheduleTakesItsFlagsFromTheVentilation)
{
    // The four cases cover every combination of centralized control and CO2 sensor.
    for (const TVentCase& c : std::vector<TVentCase>{{false, false}, {true, false}, {false, true}, {true, true}}) {
        // Each case gets a new building with no rule, so its system is again the first one and the
        // names carry "01".
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
        TXJHvacCustomSystem* sys = AddSystem(sys7);
        Space(sys, "A3");
        TXJHvacVentilationSystem& vent = sys->VentilationSystem();
        vent.SetCentralizedControl(c.Central);
        vent.OutsideAirSystem().SetCO2Sensor(c.CO2);
        TXJScheduleListVN& vn = vent.Schedule();
        vn.Execute();
        EXPECT_EQ(vn.GoStripHours(), c.Central);
        EXPECT_EQ(vn.GoCO2sensor(), c.CO2);
        if (!c.Central && !c.CO2) {
            EXPECT_EQ(vn.Name(), "SY-A3-VN");   // the library schedule by name
        } else {
            EXPECT_EQ(vn.Name(), "SY01A3VN");   // merged from its one source
            // Stripped with centralized control: on from 7 to 18 before June 30.
            EXPECT_EQ(ValueAt(vn, 3, 1, 0, 6), c.Central ? 0.0 : 1.0);
            EXPECT_EQ(ValueAt(vn, 3, 1, 0, 7), 1.0);
            EXPECT_EQ(ValueAt(vn, 3, 1, 0, 19), c.Central ? 0.0 : 1.0);
        }
        Input().ListSCH2input.Clear();
    }
}

// ---- Outside air

TEST_F(TSpaceSchedulesTest, OutsideAirOfADovRuleWithCO2SensorFollowsOccupancyAndTheFan)
{
    Rule.Dov = true;
    TXJHvacCustomSystem* sys = AddSystem(sys7);
    Space(sys, "A3", 300);
    // The B3 space's fan schedule is overridden to A3, so both spaces share the A3 fan while
    // keeping their own occupancy.
    Space(sys, "B3", 200)->SetOverrideScheduleIdx(stVN, "A3");
    TXJHvacVentilationSystem& vent = sys->VentilationSystem();
    vent.SetFlow(1000);
    vent.OutsideAirSystem().SetCO2Sensor(true);
    vent.Schedule().Execute();
    TXJScheduleListOA& oa = vent.OutsideAirSystem().ScheduleAN();
    oa.Execute();
    EXPECT_EQ(oa.Mode(), 2);
    EXPECT_EQ(oa.NbDigits(), 2);
    EXPECT_EQ(oa.StripHoursMode(), 1);
    EXPECT_FALSE(oa.GoStripHours());
    EXPECT_EQ(oa.Name(), "SY0100AN");
    EXPECT_EQ(oa.Title(), "Air neuf - Système 01");
    EXPECT_TRUE(Written("SY0100AN"));
    // The fan's period ends break the outside air too.
    EXPECT_EQ(oa.Expand().NbOfPeriods(), 2);
    for (int h = 0; h < 24; ++h) {
        // The outside-air fraction at an hour is the sum of the outside air of the spaces occupied
        // at that hour, divided by the fan flow, with a floor of 0.01 while the fan runs. B3
        // counts its full 200 even at 0.6 occupancy. For example, at h = 9: (300 + 200) / 1000 =
        // 0.5; at h = 7: 0.2; at h = 18: 0.01; at h = 20, with the fan off: 0.
        const double flow = (h >= 8 && h <= 16 ? 300.0 : 0.0) + (h >= 6 && h <= 10 ? 200.0 : 0.0);
        const double on = std::max(flow / 1000, 0.01);
        EXPECT_DOUBLE_EQ(ValueAt(oa, 3, 1, 1, h), h >= 6 && h <= 19 ? on : 0.0) << h;
        EXPECT_DOUBLE_EQ(ValueAt(oa, 9, 1, 1, h), h >= 10 && h <= 15 ? on : 0.0) << h;
    }
}

struct TOACase {
    bool Dov, XJ, Central, CO2;
    int StripMode;
    bool GoStrip;
    int Digits;
    const char* Name;
};

TEST_F(TSpaceSchedulesTest, OutsideAirStripModesByRule)
{
    // Only the case with neither a rule flag, centralized control nor a CO2 sensor gives strip
    // mode 0. Centralized control alone gives mode 1, the CO2 sensor alone gives mode 2 with -2
    // digits, and both together give mode 3. The Dov rule with centralized control gives mode 1
    // and strips. The XJ rule gives mode 1, does not strip, and keeps the library name.
    const std::vector<TOACase> cases{
        {true, false, true, false, 1, true, 0, "SY01A3AN"},    {false, true, false, false, 1, false, 0, "SY-A3-AN"},
        {false, false, false, false, 0, false, 0, "SY-A3-AN"}, {false, false, true, false, 1, true, 0, "SY01A3AN"},
        {false, false, false, true, 2, true, -2, "SY01A3AN"},  {false, false, true, true, 3, true, -2, "SY01A3AN"},
    };
    for (const TOACase& c : cases) {
        Rule.Dov = c.Dov;
        Rule.XJ = c.XJ;
        // The building is rebuilt with Rule so that each case's flags are read by the new
        // building's rule.
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, reinterpret_cast<TXJCustomRule*>(&Rule));
        TXJHvacCustomSystem* sys = AddSystem(sys7);
        Space(sys, "A3", 100);
        TXJHvacVentilationSystem& vent = sys->VentilationSystem();
        vent.SetCentralizedControl(c.Central);
        vent.OutsideAirSystem().SetCO2Sensor(c.CO2);
        TXJScheduleListOA& oa = vent.OutsideAirSystem().ScheduleAN();
        oa.Execute();
        const std::string what = std::string(c.Name) + " " + std::to_string(c.StripMode);
        EXPECT_EQ(oa.StripHoursMode(), c.StripMode) << what;
        EXPECT_EQ(oa.GoStripHours(), c.GoStrip) << what;
        EXPECT_EQ(oa.NbDigits(), c.Digits) << what;
        EXPECT_EQ(oa.Name(), c.Name) << what;
        // May 5 falls in the single period of the A3 outside air, which is on 7..18. Strip mode 1
        // turns hour 7 off, while mode 2 lowers hours 7 and 9 to 0.01 and leaves hour 8 at 1.
        if (c.GoStrip && c.StripMode == 1) {
            EXPECT_EQ(ValueAt(oa, 5, 5, 0, 7), 0.0) << what;   // the first on-hour is stripped
            EXPECT_EQ(ValueAt(oa, 5, 5, 0, 8), 1.0) << what;
        }
        if (c.StripMode == 2) {
            EXPECT_EQ(ValueAt(oa, 5, 5, 0, 7), 0.01) << what;   // low flow at the ends
            EXPECT_EQ(ValueAt(oa, 5, 5, 0, 8), 1.0) << what;
            EXPECT_EQ(ValueAt(oa, 5, 5, 0, 9), 0.01) << what;
        }
        Input().ListSCH2input.Clear();
    }
}

// ---- Heating set points

struct THeatCase {
    const char* Name;
    bool SetBack, SCR, Floor;
    // The number of degrees subtracted from every hour of the library profile.
    double Minus;   // -1: written by its library name
    const char* Title2;
};

TEST_F(TSpaceSchedulesTest, HeatingSetPointsFollowSetbackRegulatorsAndFloor)
{
    // SCR regulators subtract 1 and the radiant floor subtracts 2; with both, only the floor's 2
    // applies. For example, with setback and SCR, a weekday gives 20 at hour 6 and 14 at night.
    // Setback with neither device keeps the library schedule.
    const std::vector<THeatCase> cases{
        {"sans RN", false, false, false, 0, " sans RN"},
        {"SCR et plancher", true, true, true, 2, " avec SCR et Plancher radiant"},
        {"SCR", true, true, false, 1, " avec SCR "},
        {"plancher", true, false, true, 2, " avec Plancher radiant"},
        {"sans RN avec SCR", false, true, false, 1, " sans RN avec SCR "},
        {"bibliothèque", true, false, false, -1, ""},
    };
    for (const THeatCase& c : cases) {
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
        TXJHvacCustomSystem* sys = AddSystem(sys7);
        TTestSpace* space = Space(sys, "A3");
        space->SetNightSetBack(c.SetBack);
        space->SetSCRRegulators(c.SCR);
        space->SetRadiantFloor(c.Floor);
        TXJScheduleListSpaceHT& ht = space->HeatingSchedule();
        ht.Execute();
        // In the library case, the schedule is written by name and counted in ListSCH. It is the
        // last case, so skipping the Clear at the end of the loop affects no other case.
        if (c.Minus < 0) {
            EXPECT_EQ(Field("SY_PC"), "SY-A3-PC") << c.Name;
            EXPECT_EQ(Input().ListSCH.Values("SY-A3-PC"), "1") << c.Name;
            continue;
        }
        EXPECT_EQ(ht.Name(), "SY01A3PC") << c.Name;
        EXPECT_EQ(ht.Title2(), c.Title2) << c.Name;
        EXPECT_EQ(Field("SY_PC"), "SY01A3PC") << c.Name;
        EXPECT_TRUE(Written("SY01A3PC")) << c.Name;
        for (int h = 0; h < 24; ++h) {
            // Without setback: flat at the largest daily minimum (16, the weekend's).
            const double week = c.SetBack ? (h >= 6 && h <= 21 ? 21.0 : 15.0) : 16.0;
            const double weekEnd = c.SetBack ? (h >= 8 && h <= 20 ? 20.0 : 16.0) : 16.0;
            EXPECT_DOUBLE_EQ(ValueAt(ht, 1, 1, 0, h), week - c.Minus) << c.Name << " " << h;
            EXPECT_DOUBLE_EQ(ValueAt(ht, 1, 1, 7, h), weekEnd - c.Minus) << c.Name << " " << h;
        }
        Input().ListSCH2input.Clear();
    }
}

TEST_F(TSpaceSchedulesTest, HeatingOfACustomScheduleOrAMakeUpAirSystem)
{
    // A custom schedule is written as drawn, even without setback.
    TTestSpace* custom = Space(AddSystem(sys7), "K1");
    custom->SetNightSetBack(false);
    EXPECT_TRUE(custom->HeatingSchedule().GetIsCustom());
    custom->HeatingSchedule().Execute();
    EXPECT_EQ(Field("SY_PC"), "SY-K1-PC");
    EXPECT_TRUE(Written("SY-K1-PC"));
    EXPECT_EQ(custom->HeatingSchedule().Title2(), "");

    // A multi-zone make-up-air system: the library schedule through the page producer.
    TTestSpace* am = Space(AddSystem(sys0), "A3");
    am->SetNightSetBack(false);
    am->HeatingSchedule().Execute();
    EXPECT_EQ(Field("SY_PC"), "SY-A3-PC");
    EXPECT_TRUE(Written("SY-A3-PC"));
    // Unlike the library case of the heating test, the make-up-air system's schedule is written
    // but not counted in ListSCH.
    EXPECT_EQ(Input().ListSCH.IndexOfName("SY-A3-PC"), -1);
}

// ---- Set points linked to the system's operation

TEST_F(TSpaceSchedulesTest, IndirectSupplierSetPointsFollowTheLinkedOperation)
{
    TXJHvacCustomSystem* supplier = AddSystem(sys4);
    supplier->AddOutSideAirto(AddSystem(sys7));
    ASSERT_TRUE(supplier->IsIndirectSupplier());
    TTestSpace* space = Space(supplier, "A3");
    auto fan = XJCreate<TXJscheduleList>("VN");
    // This fan stands alone and is not attached to any system; the set points below read it only
    // through SetLinkedSchedule.
    fan->LoadSch("A3");   // on 6..19 until June 30, 10..15 after
    TXJScheduleListSpaceHT& ht = space->HeatingSchedule();
    TXJScheduleListSpaceCL& cl = space->CoolingSchedule();
    ht.SetLinkedSchedule(fan.get());
    cl.SetLinkedSchedule(fan.get());
    ht.Execute();
    cl.Execute();
    EXPECT_EQ(ht.Name(), "SY01A3PC");
    // Heating is named after the space's index, while cooling carries "00" in its place.
    EXPECT_EQ(cl.Name(), "SY0100PR");
    EXPECT_TRUE(Written("SY01A3PC"));
    EXPECT_TRUE(Written("SY0100PR"));
    for (int d : {0, 6})
        for (int h = 0; h < 24; ++h) {
            // The schedules end on December 31: the fan's second period.
            const bool on = h >= 10 && h <= 15;
            // On both day types, even where the library's weekend profile is 20/16, heating
            // follows the fan: 18 at the fan's first on-hour (10), 21 while the fan runs, and 15
            // otherwise. Cooling is 24 while the fan runs and 30 otherwise.
            EXPECT_DOUBLE_EQ(ht.GetHourValue(0, d, h), h == 10 ? 18.0 : on ? 21.0 : 15.0) << d << " " << h;
            EXPECT_DOUBLE_EQ(cl.GetHourValue(0, d, h), on ? 24.0 : 30.0) << d << " " << h;
        }

    // Without a linked schedule the profiles stay as loaded.
    ht.SetLinkedSchedule(nullptr);
    // With the link cleared, the loaded library profiles stay as they are: 21 at weekday hour 6,
    // and 16 at hour 7 on day type 6, before the weekend's on-hours start at 8.
    ht.ExecuteLink("A3");
    EXPECT_EQ(ht.GetHourValue(0, 0, 6), 21.0);
    EXPECT_EQ(ht.GetHourValue(0, 6, 7), 16.0);
}

TEST_F(TSpaceSchedulesTest, LinkedSetPointPeriodsReadTheFanPeriodThatEndsLastWithinThem)
{
    // Each set-point period reads the last fan period that ends by its own end; when none ends within it, the
    // fan period that holds it.
    struct TOn {
        int From, To;
    };
    struct TCase {
        const char* Fan;
        const char* SetPoints;
        std::vector<TOn> On;   // the fan's on-hours each set-point period reads
    };
    // These are the two on-ranges of the C3 and A3 fans: 6..19 in the early period and 10..15 in
    // the late one.
    const TOn early{6, 19}, late{10, 15};
    const std::vector<TCase> cases{
        {"C3", "C3", {early, late}},   // set points to JUN 30 and DEC 31, fan to MAR 31 and DEC 31
        {"C3", "D3", {early, late, late}},   // to MAR 31, JUN 30 and DEC 31: no fan period ends in the second
        {"A3", "A3", {late}},   // one period to DEC 31, fan to JUN 30 and DEC 31
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string("fan ") + c.Fan + ", set points " + c.SetPoints);
        // The building is not rebuilt, so systems accumulate across cases; only the values are
        // checked, never the numbered names.
        TXJHvacCustomSystem* supplier = AddSystem(sys4);
        supplier->AddOutSideAirto(AddSystem(sys7));
        TTestSpace* space = Space(supplier, c.SetPoints);
        auto fan = XJCreate<TXJscheduleList>("VN");
        fan->LoadSch(c.Fan);
        TXJScheduleListSpaceHT& ht = space->HeatingSchedule();
        TXJScheduleListSpaceCL& cl = space->CoolingSchedule();
        ht.SetLinkedSchedule(fan.get());
        cl.SetLinkedSchedule(fan.get());
        // ExecuteLink loads the given index and applies the link directly.
        ht.ExecuteLink(c.SetPoints);
        cl.ExecuteLink(c.SetPoints);
        // The result keeps the set points' own periods, not the fan's.
        ASSERT_EQ(ht.NbPeriods(), static_cast<int>(c.On.size()));
        for (int p = 0; p < ht.NbPeriods(); ++p)
            for (int d : {0, 6})
                for (int h = 0; h < 24; ++h) {
                    const TOn& on = c.On[static_cast<std::size_t>(p)];
                    const bool running = h >= on.From && h <= on.To;
                    // In every period and on both day types, heating is 18 at the first on-hour of
                    // the fan period it reads, 21 for the rest of that fan's on-hours, and 15
                    // otherwise.
                    EXPECT_DOUBLE_EQ(ht.GetHourValue(p, d, h),
                                     h == on.From  ? 18.0
                                         : running ? 21.0
                                                   : 15.0)
                        << p << " " << d << " " << h;
                    EXPECT_DOUBLE_EQ(cl.GetHourValue(p, d, h), running ? 24.0 : 30.0) << p << " " << d << " " << h;
                }
    }
}

// ---- Cooling function and the space's side

struct TCoolCase {
    const char* Idx;
    bool System, Cooling, Need;
};

TEST_F(TSpaceSchedulesTest, CoolingFunctionIsNeededBySystemsWithoutCooling)
{
    // Only "Z9" in a system without cooling needs the function; the same index with cooling, or
    // with no system at all, does not, and neither do "A3", "j2" or "AM". The building's spaces
    // and the system's spaces must agree with the space itself.
    const std::vector<TCoolCase> cases{
        {"Z9", true, false, true},  {"Z9", true, true, false},  {"Z9", false, false, false},
        {"A3", true, false, false}, {"j2", true, false, false}, {"AM", true, false, false},
    };
    for (const TCoolCase& c : cases) {
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
        // When there is no system, the space is added with a null system.
        TXJHvacCustomSystem* sys = c.System ? AddSystem(sys7) : nullptr;
        if (sys) sys->CoolingSystem()->SetEnabled(c.Cooling);
        TTestSpace* space = Space(sys, c.Idx);
        EXPECT_EQ(space->CoolingSchedule().GetNeedFunction(), c.Need) << c.Idx << c.System << c.Cooling;
        EXPECT_EQ(Building->BuildingSpaces().NeedCoolingFunction(), c.Need) << c.Idx;
        if (sys) {
            EXPECT_EQ(sys->BuildingSpaces().NeedCoolingFunction(), c.Need) << c.Idx;
        }
    }
}

TEST_F(TSpaceSchedulesTest, SpaceSchedulesTagAndCustomState)
{
    TTestSpace* alone = Space(nullptr, "A3");
    // A space with no system is tagged "00".
    EXPECT_EQ(alone->HeatingSchedule().GetTagSys(), "00");
    EXPECT_FALSE(alone->CoolingSchedule().GetIsCustom());
    // This first system takes tag 01, so the space's system below is tagged "02".
    AddSystem(sys7);
    TTestSpace* served = Space(AddSystem(sys7), "K1");
    EXPECT_EQ(served->CoolingSchedule().GetTagSys(), "02");
    EXPECT_TRUE(served->HeatingSchedule().GetIsCustom());
    EXPECT_TRUE(served->HeatingSchedule().IsCustom());
}

TEST_F(TSpaceSchedulesTest, SpaceWritesItsSetPointSchedulesAndTheCoolingFunction)
{
    TXJHvacCustomSystem* sys = AddSystem(sys7);
    // With cooling off, whether the cooling function is needed depends on the space's index alone.
    sys->CoolingSystem()->SetEnabled(false);
    TTestSpace* space = Space(sys, "A3");
    // Writes both set-point fields and the cooling-function field.
    space->ExecuteSystem();
    EXPECT_EQ(Field("SY_PC"), "SY-A3-PC");
    EXPECT_EQ(Field("SY_PR"), "SY-A3-PR");
    EXPECT_EQ(Field("coolfunc"), "0");   // "A3" never needs it

    // Changing the index and dropping the setback makes heating derived and named by system and
    // index, while cooling keeps the library name.
    space->SetScheduleIdx("B3");
    space->SetNightSetBack(false);
    space->ExecuteSystem();
    EXPECT_EQ(Field("SY_PC"), "SY01B3PC");
    EXPECT_EQ(Field("SY_PR"), "SY-B3-PR");
    EXPECT_EQ(Field("coolfunc"), "1");

    TXJvarList sl;
    space->CoolingSchedule().Vlist(sl);
    const std::string dump = sl.Text();
    EXPECT_NE(dump.find("TXJScheduleListSpaceCL"), std::string::npos) << dump;
    EXPECT_NE(dump.find("NeedFunction="), std::string::npos) << dump;
    EXPECT_NE(dump.find("TagSys=01"), std::string::npos) << dump;

    // The space's dump holds both set-point schedules.
    TXJvarList all;
    space->Vlist(all);
    const std::string spaceDump = all.Text();
    EXPECT_NE(spaceDump.find("TXJScheduleListSpaceHT"), std::string::npos);
    EXPECT_NE(spaceDump.find("NeedFunction="), std::string::npos);
    EXPECT_NE(spaceDump.find("Name=SY01B3PC"), std::string::npos);
}

// ---- Pools dehumidified by outside air

class TPoolSchedulesTest : public TSpaceSchedulesTest {
protected:
    void SetUp() override
    {
        // The base fixture must load first, because AddLib adds to the library that the base SetUp
        // filled.
        TSpaceSchedulesTest::SetUp();
        // Test data: outside air on weekdays only, and needs marked by the dehumidification level -999.
        std::vector<std::string> lib = Section("SY-P1-AN", "Piscine", {{"DEC 31", OnFrom(9, 17), Flat(0)}});
        const std::vector<std::string> needs =
            Section("SY-P2-AN", "Besoins", {{"DEC 31", OnFrom(9, 17, -999.0, 0.0), Flat(0)}});
        lib.insert(lib.end(), needs.begin(), needs.end());
        Input().AddLib(List(lib), "");
    }
    // A sys4 system whose space has a pool; the system dehumidifies by outside air when asked.
    TXJHvacCustomSystem* PoolSystem(const std::string& Idx, bool OutsideAir)
    {
        // Each call adds another sys4 system to the same building, with a 40 m² pool in its space
        // and a space outside air of 100.
        TXJHvacCustomSystem* sys = AddSystem(sys4);
        TTestSpace* space = Space(sys, Idx, 100);
        TXJPool* pool = Building->NewPool(space);
        pool->SetTypeOfDehum(dhtDx);
        pool->SetArea(40);
        // The pool's own dehumidification type stays DX; only the system's dehumidification type
        // decides whether the pool uses outside air.
        sys->CoolingSystem()->DehumidificationSystem().SetTypeOf(OutsideAir ? dhtOutsideAir : dhtDx);
        return sys;
    }
};

TEST_F(TPoolSchedulesTest, OutsideAirOfAPoolIsAtTheLimitAllDayOnDaysWithOccupiedHours)
{
    TXJHvacCustomSystem* sys = PoolSystem("P1", true);
    ASSERT_TRUE(sys->HasPoolOA());
    TXJScheduleListOA& oa = sys->VentilationSystem().OutsideAirSystem().ScheduleAN();
    oa.Execute();
    // Pool outside air switches to mode 4 and a "-DN" name derived from the space's index.
    EXPECT_EQ(oa.Mode(), 4);
    EXPECT_EQ(oa.Name(), "SY-P1-DN");
    EXPECT_TRUE(Written("SY-P1-DN"));
    EXPECT_EQ(Field("SY_AN"), "SY-P1-DN");
    EXPECT_NE(oa.Title().find("Déshumidification : A/N"), std::string::npos) << oa.Title();
    // On a weekday, every hour is at -999, including hours outside 9..17. Saturday's profile has
    // no occupied hour, so it stays at 0.
    for (int h : {0, 9, 23}) {
        EXPECT_EQ(ValueAt(oa, 6, 1, 0, h), -999.0) << h;   // a weekday
        EXPECT_EQ(ValueAt(oa, 6, 1, 5, h), 0.0) << h;   // a Saturday
    }

    // Without outside-air dehumidification the schedule is the library's.
    TXJHvacCustomSystem* dx = PoolSystem("P1", false);
    TXJScheduleListOA& plain = dx->VentilationSystem().OutsideAirSystem().ScheduleAN();
    plain.Execute();
    // The second pool system dehumidifies by DX, so neither mode 4 nor the "-DN" name is expected.
    EXPECT_NE(plain.Mode(), 4);
    EXPECT_NE(plain.Name(), "SY-P1-DN");
}

TEST_F(TPoolSchedulesTest, DamperScheduleMarksTheHoursOfOutsideAirNeeds)
{
    TXJHvacCustomSystem* dx = PoolSystem("P2", false);
    TXJScheduleListDA& none = dx->VentilationSystem().OutsideAirSystem().ScheduleDA();
    none.Execute();
    // Without pool outside air, nothing is written and the field stays empty.
    EXPECT_FALSE(Written("SY-P2-DA")) << "only with pool outside air";
    EXPECT_EQ(Field("SY_DA"), "");

    TXJHvacCustomSystem* sys = PoolSystem("P2", true);
    TXJScheduleListDA& da = sys->VentilationSystem().OutsideAirSystem().ScheduleDA();
    da.Execute();
    EXPECT_EQ(da.Name(), "SY-P2-DA");
    EXPECT_TRUE(Written("SY-P2-DA"));
    EXPECT_EQ(Field("SY_DA"), "SY-P2-DA");
    EXPECT_NE(da.Title().find("besoins en A/N"), std::string::npos) << da.Title();
    // The damper is at 1 on the weekday hours that the library marks with -999 (9..17) and at 0
    // elsewhere. Day type 6 has no marked hour, so it stays at 0.
    for (int h = 0; h < 24; ++h) {
        EXPECT_EQ(ValueAt(da, 6, 1, 0, h), h >= 9 && h <= 17 ? 1.0 : 0.0) << h;
        EXPECT_EQ(ValueAt(da, 6, 1, 6, h), 0.0) << h;
    }
}

}   // namespace
