/*
 * Keeps a schedule as day profiles of 24 hourly values, weeks that give a day to each of 8 day
 * types, and dated periods ending on an MMDD code that hold a week, an inline day or a constant
 * value. ParseFinal reads these from the text kept in FstFinal, and BuildFinal rewrites that text
 * from them; Save, Save2 and SaveLibrary hand a name or text to the building's calculation or the
 * template input file. TXJScheduleExpand flattens the owner's profiles into 8 slots per period
 * end, with ends gathered over several schedules, so that MergeSchedules can combine a system's
 * space schedules and Compress can rebuild days, weeks and periods from the result. The derived
 * lists choose in Execute which schedules to merge, link, adjust or merely reference. The counts
 * nbDays, nbWeeks and nbPeriods mirror the vectors and bound most loops and checks, so each push
 * or erase is followed by SyncCounts.
 */
#include "TXJscheduleList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>

#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJInputFile.h"
#include "TXJScheduleEdit.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJscheduleList

namespace {

// The hour range written before each day's values and before each inline or constant period's
// content.
const std::string HourRange = "(1,24)";
// Starting values of MinV and MaxV. Any value replaces them, so a schedule with no day and no
// constant period returns them unchanged.
constexpr double NoMin = 999999999.0;
constexpr double NoMax = -999999999.0;

std::string MonthCode(int Month)
{
    // Months outside 1 to 12 have no code and are written as an empty word.
    return Month >= 1 && Month <= 12 ? std::string(MonthCodes[static_cast<std::size_t>(Month - 1)]) : std::string();
}

bool IsAll(const std::string& s) { return plat::SameText(s, "ALL"); }

// Uses exact comparison: a day is flat only if all 24 values equal v.
bool IsFlat(const rSchDay& d, double v)
{
    return std::all_of(d.Values.begin(), d.Values.end(), [v](double x) { return x == v; });
}

// The schedule's calculation writes the text in its engine's syntax; without one, the text goes to the
// global input file as it stands (the base transform).
void TransformText(const TXJscheduleList& s, const std::string& Field, const std::string& SchName,
                   const std::string& Section, const std::string& Title)
{
    // When the schedule has neither a calculation nor a template library, the text is written
    // nowhere.
    if (TXJCustomCalculation* calc = s.GetCalculation())
        calc->TransformSchedule(Field, SchName, Section, Title);
    else if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get())
        input->AddSchedule2(Field, SchName, Section);
}

}   // namespace

TXJscheduleList::TXJscheduleList(TXJHvacCustomSystem* cHvacSystem, TXJPlantAssignment* cPlantAssign,
                                 TXJScheduleType cTypeOf, std::int32_t cDigits, std::int32_t cMode, std::int32_t cLines)
    : TXJCustomReport(nullptr, std::string()), FExpand(XJCreate<TXJScheduleExpand>(this))
{
    // Every constructor ends here. The id is rewritten from the type, so an id missing from the
    // type table becomes the code of stOC, the fallback of ScheduleTypeOfId. FsTag2 "00" and
    // FsTag3 equal to the id are the defaults that Save2 puts into the written name.
    FHvacSystem = cHvacSystem;
    FPlantAssign = cPlantAssign;
    FtypeOf = cTypeOf;
    FnbDigits = cDigits;
    Fmode = cMode;
    FNbLines = cLines;
    FID = std::string(ScheduleTypeCodes[cTypeOf]);
    FsTag2 = "00";
    FsTag3 = FID;
}

TXJscheduleList::TXJscheduleList(TXJHvacCustomSystem* cHvacSystem, const std::string& cID, std::int32_t cDigits,
                                 std::int32_t cMode, std::int32_t cLines)
    : TXJscheduleList(cHvacSystem, nullptr, ScheduleTypeOfId(cID), cDigits, cMode, cLines)
{}

TXJscheduleList::TXJscheduleList(const std::string& cID, std::int32_t cDigits, std::int32_t cMode, std::int32_t cLines)
    : TXJscheduleList(nullptr, cID, cDigits, cMode, cLines)
{}

// Defaults are 2 decimals, mode 1, and values written on 3 lines of 8.
TXJscheduleList::TXJscheduleList(const std::string& cID) : TXJscheduleList(cID, 2, 1, 3) {}

TXJscheduleList::TXJscheduleList() : TXJscheduleList(std::string()) {}

TXJscheduleList::TXJscheduleList(TXJPlantAssignment* cPlantAssign, std::int32_t cDigits, std::int32_t cMode,
                                 std::int32_t cLines, TXJScheduleType cTypeOf)
    : TXJscheduleList(nullptr, cPlantAssign, cTypeOf, cDigits, cMode, cLines)
{}

TXJscheduleList::~TXJscheduleList() = default;

TXJScheduleType TXJscheduleList::ScheduleTypeOfId(const std::string& cID)
{
    // An id missing from ScheduleTypeCodes reads as stOC.
    return static_cast<TXJScheduleType>(IndexOfText(ScheduleTypeCodes, cID, stOC));
}

std::string TXJscheduleList::ExtractShortId(const std::string& Name)
{
    // Quotes are dropped first. A name whose first dash is its third character, such as SD-01-OC,
    // gives what lies between that dash and the next (01), or nothing without a second dash. Any
    // other name loses its first four and last two characters, so SD0501OC gives 01, and a name of
    // six characters or fewer gives nothing.
    const std::string s = plat::StringReplace(Name, "\"", "", plat::rfReplaceAll);
    if (s.find('-') == 2) {
        const std::string rest = plat::Copy(s, 4, 80);
        const std::size_t dash = rest.find('-');
        return dash == std::string::npos ? std::string() : rest.substr(0, dash);
    }
    const auto len = static_cast<std::ptrdiff_t>(plat::CharLength(s));
    return len > 6 ? plat::Copy(s, 5, len - 6) : std::string();
}

// ---- Naming and loading

void TXJscheduleList::SetName(const std::string& cTag, const std::string& cID)
{
    const std::string tag = cTag;   // either may be one of our own fields
    FID = cID;
    SetTag(tag);
    // The name is "SY-tag-id" only when both parts are present; otherwise it is empty and no
    // section can be found for it. The type always follows the id.
    FName = tag.empty() || FID.empty() ? std::string() : "SY-" + tag + "-" + FID;
    FtypeOf = ScheduleTypeOfId(FID);
}

void TXJscheduleList::SetName(const std::string& Value)
{
    FName = Value;
    // Reads a name of the SY-tag-id form back. The id is the last two characters without a leading
    // dash; the tag runs from the third character to the third from last, without dashes at either
    // end. SY-AB-OC gives tag AB and id OC.
    std::string id = plat::RightStr(Value, 2);
    if (plat::StartsStr("-", id)) id.erase(0, 1);
    const auto len = static_cast<std::ptrdiff_t>(plat::CharLength(Value));
    std::string tag = len > 4 ? plat::Copy(Value, 3, len - 4) : std::string();
    if (plat::StartsStr("-", tag)) tag.erase(0, 1);
    if (plat::EndsStr("-", tag)) tag.pop_back();
    FID = id;
    SetTag(tag);
    FtypeOf = ScheduleTypeOfId(FID);
}

bool TXJscheduleList::Exists(const std::string& sName)
{
    const TXJSimulationGlobals& g = SimulationGlobals();
    // The template library is asked first, then the schedule editor.
    if (g.TemplateLibrary && g.TemplateLibrary->SectionExists(sName)) return true;
    return g.ScheduleEdit && g.ScheduleEdit->SectionExists(sName);
}

void TXJscheduleList::LoadSch(const std::string& cTag) { LoadSch(cTag, std::string(FID)); }

void TXJscheduleList::LoadSch(const std::string& cTag, const std::string& cID)
{
    // The name is set even when no section is found, and then the profiles loaded before stay as
    // they were.
    SetName(cTag, cID);
    const TXJSimulationGlobals& g = SimulationGlobals();
    std::unique_ptr<plat::TStringList> lines;
    if (g.TemplateLibrary && g.TemplateLibrary->SectionExists(FName))
        lines = g.TemplateLibrary->GetStrings(FName);
    else if (g.ScheduleEdit && g.ScheduleEdit->SectionExists(FName))
        lines = g.ScheduleEdit->GetStrings(FName);
    if (lines) LoadStrings(*lines);
}

void TXJscheduleList::LoadText(const std::string& Text)
{
    // ParseFinal rebuilds days, weeks and periods from the text now kept in FstFinal, which is
    // also what Save writes when no section of that name exists.
    ClearProfiles();
    FstFinal.SetText(Text);
    ParseFinal();
}

void TXJscheduleList::LoadStrings(const plat::TStringList& Lines)
{
    ClearProfiles();
    FstFinal.Assign(Lines);
    ParseFinal();
}

void TXJscheduleList::Clear()
{
    // Unlike ClearProfiles, this also empties the expansion, the titles, the kept text and the
    // date.
    ClearProfiles();
    FExpand->Clear();
    Ftitle.clear();
    Ftitle2.clear();
    FstFinal.Clear();
    FModifDate = 0;
}

void TXJscheduleList::ClearProfiles()
{
    Days.clear();
    Weeks.clear();
    Periods.clear();
    SyncCounts();
}

void TXJscheduleList::SyncCounts()
{
    // Called after each push or erase so that loops and index checks bounded by these counts match
    // the vectors' sizes.
    nbDays = static_cast<std::int32_t>(Days.size());
    nbWeeks = static_cast<std::int32_t>(Weeks.size());
    nbPeriods = static_cast<std::int32_t>(Periods.size());
}

TXJCustomCalculation* TXJscheduleList::GetCalculation() const
{
    // The building comes from the first link present, in the order system, space, plant
    // assignment; with none set there is no calculation.
    const TXJCustomBuilding* building = FHvacSystem ? FHvacSystem->Building()
        : FBuildingSpace                            ? FBuildingSpace->Building()
        : FPlantAssign                              ? FPlantAssign->Building()
                                                    : nullptr;
    return building ? building->Calculation() : nullptr;
}

std::string TXJscheduleList::GetTagSys() const
{
    // The system's reference number as a two-character code, or empty without a system.
    return FHvacSystem ? IntToCodeStr(FHvacSystem->RefNo(), 2, false) : std::string();
}

bool TXJscheduleList::GetIsCustom() const
{
    // Only the first space the system serves is asked.
    if (!FHvacSystem || FHvacSystem->BuildingSpaces().Count() == 0) return false;
    const TXJCustomBuildingSpace* space = FHvacSystem->BuildingSpaces().Items(0);
    return space && space->GetHaveCustomSchedule(FtypeOf);
}

// ---- Profiles

int TXJscheduleList::AddDay(const std::string& cId, const tSchValues& cValues)
{
    rSchDay d;
    d.Enabled = true;
    d.Id = cId;
    d.Values = cValues;
    Days.push_back(std::move(d));
    SyncCounts();
    // Returns the new day's index. An empty id marks a profile read inline in a period, which
    // DayOfShortId never finds.
    return nbDays - 1;
}

int TXJscheduleList::AddWeek(const std::string& cId, std::int32_t cSameDaysIdx)
{
    rSchWeek w;
    w.Enabled = true;
    w.Id = cId;
    // A SameDaysIdx of 0 or more gives every day type that day; -1 leaves the choice to DaysIdx,
    // one entry per day type, as GetHourValue reads it.
    w.SameDaysIdx = cSameDaysIdx;
    Weeks.push_back(std::move(w));
    SyncCounts();
    return nbWeeks - 1;
}

void TXJscheduleList::SetWeekDay(int iWeek, int DayType, std::int32_t iDay)
{
    // Day types run from 0 to 7, and indices outside that range are ignored.
    if (iWeek < 0 || iWeek >= nbWeeks || DayType < 0 || DayType > 7) return;
    Weeks[static_cast<std::size_t>(iWeek)].DaysIdx[static_cast<std::size_t>(DayType)] = iDay;
}

void TXJscheduleList::SetPeriodContent(int iPer, std::int32_t cWeekIdx, std::int32_t cDayIdx, double cValue)
{
    if (iPer < 0 || iPer >= nbPeriods) return;
    // Week, day and value are set together. GetHourValue reads the week when WeekIdx is 0 or more,
    // otherwise the day, otherwise Value.
    rSchPeriod& p = Periods[static_cast<std::size_t>(iPer)];
    p.WeekIdx = cWeekIdx;
    p.DayIdx = cDayIdx;
    p.Value = cValue;
}

int TXJscheduleList::DayOfShortId(const std::string& Id) const
{
    // An empty short id names nothing: the profiles read inline in a period have no id.
    if (Id.empty()) return -1;
    for (int i = 0; i < nbDays; ++i)
        if (Days[static_cast<std::size_t>(i)].Id == Id) return i;
    return -1;
}

int TXJscheduleList::WeekOfShortId(const std::string& Id) const
{
    if (Id.empty()) return -1;
    for (int i = 0; i < nbWeeks; ++i)
        if (Weeks[static_cast<std::size_t>(i)].Id == Id) return i;
    return -1;
}

// ---- Periods

int TXJscheduleList::NewPeriod(std::int32_t Month, std::int32_t Day, double Value)
{
    rSchPeriod p;
    p.Enabled = true;
    p.Value = Value;
    // Appended unsorted; AddPeriod and ModifPeriodDate sort afterwards.
    Periods.push_back(std::move(p));
    SyncCounts();
    SetPeriodDate(nbPeriods - 1, Month, Day);
    return nbPeriods - 1;
}

void TXJscheduleList::SetPeriodDate(int Index, std::int32_t Month, std::int32_t Day)
{
    if (Index < 0 || Index >= nbPeriods) return;
    rSchPeriod& p = Periods[static_cast<std::size_t>(Index)];
    p.month = Month;
    p.Day = Day;
    // The code is the month followed by the day, so month 3 day 15 gives 0315 and text order is
    // date order. Per is the THRU text of the same date.
    p.Code = IntToCodeStr(Month, 2, false) + IntToCodeStr(Day, 2, false);
    p.Per = "THRU " + MonthCode(Month) + " " + plat::IntToStr(Day);
}

void TXJscheduleList::SortPeriods()
{
    // Bubble sort by code that never swaps equal codes, so periods of the same date keep their
    // order. Indices change, so callers look the period up again by date; WeekIdx and DayIdx point
    // at weeks and days and are unaffected.
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 1; i < Periods.size(); ++i)
            if (Periods[i].Code < Periods[i - 1].Code) {
                std::swap(Periods[i], Periods[i - 1]);
                exchanged = true;
            }
    }
}

int TXJscheduleList::AddPeriod(std::int32_t newMonth, std::int32_t newDay)
{
    // A date already present is not refused. It gives a second period, and the index returned is
    // that of the first period with this date.
    NewPeriod(newMonth, newDay, 0.0);
    SortPeriods();
    return PeriodIndex(newMonth, newDay);
}

int TXJscheduleList::PeriodIndex(std::int32_t Month, std::int32_t Day) const
{
    for (int i = 0; i < nbPeriods; ++i) {
        const rSchPeriod& p = Periods[static_cast<std::size_t>(i)];
        if (p.month == Month && p.Day == Day) return i;
    }
    return -1;
}

int TXJscheduleList::ModifPeriodDate(int iPer, std::int32_t NewMonth, std::int32_t NewDay)
{
    // Returns -1 when the list is empty, the new date is taken, or the index is out of range or
    // above 255; otherwise returns the period's index after sorting.
    if (nbPeriods == 0 || PeriodExists(NewMonth, NewDay) || iPer < 0 || iPer >= nbPeriods || iPer > 255) return -1;
    SetPeriodDate(iPer, NewMonth, NewDay);
    SortPeriods();
    return PeriodIndex(NewMonth, NewDay);
}

int TXJscheduleList::ModifPeriodDate(std::int32_t Month, std::int32_t Day, std::int32_t NewMonth, std::int32_t NewDay)
{
    return ModifPeriodDate(PeriodIndex(Month, Day), NewMonth, NewDay);
}

void TXJscheduleList::DeletePeriod(int iPer)
{
    // The last period is never deleted, so a list that has periods keeps at least one; indices
    // above 255 are refused too.
    if (iPer < 0 || iPer > nbPeriods - 2 || iPer > 255) return;
    Periods.erase(Periods.begin() + iPer);
    SyncCounts();
}

void TXJscheduleList::DeletePeriod(std::int32_t Month, std::int32_t Day) { DeletePeriod(PeriodIndex(Month, Day)); }

std::unique_ptr<plat::TStringList> TXJscheduleList::PeriodsDates() const
{
    auto sl = std::make_unique<plat::TStringList>();
    for (const rSchPeriod& p : Periods) {
        plat::TDateTime dt = 0;
        // A month and day that make no calendar date are listed by their THRU text instead.
        sl->Add(plat::TryEncodeDate(2007, p.month, p.Day, dt) ? plat::FormatDateTime("d mmmm", dt, UserFormatSettings)
                                                              : p.Per);
    }
    return sl;
}

// ---- Lookup and extremes

double TXJscheduleList::GetHourValue(int Period, int DayType, int Hour) const
{
    if (Period < 0 || Period >= nbPeriods || Hour < 0 || Hour > 23) return 0;
    const rSchPeriod& p = Periods[static_cast<std::size_t>(Period)];
    // Resolves period, then week, then day. A week with a shared day gives that day for any day
    // type, otherwise the day of the given type; a period with no week but a day gives that day,
    // and one with neither gives its constant Value. For example, a period on week 2 whose
    // SameDaysIdx is 5 returns Days[5] at Hour for any DayType, while missing weeks or days give
    // 0.
    int day = -1;
    if (p.WeekIdx >= 0) {
        if (p.WeekIdx >= nbWeeks) return 0;
        const rSchWeek& w = Weeks[static_cast<std::size_t>(p.WeekIdx)];
        if (w.SameDaysIdx >= 0)
            day = w.SameDaysIdx;
        else if (DayType >= 0 && DayType <= 7)
            day = w.DaysIdx[static_cast<std::size_t>(DayType)];
    } else if (p.DayIdx >= 0) {
        day = p.DayIdx;
    } else {
        return p.Value;
    }
    if (day < 0 || day >= nbDays) return 0;
    return Days[static_cast<std::size_t>(day)].Values[static_cast<std::size_t>(Hour)];
}

// Only constant periods give their Value: the parser stores -1 in the periods of an inline profile, which
// must not read as a set point.
double TXJscheduleList::MaxV() const
{
    double r = NoMax;
    for (const rSchPeriod& p : Periods)
        if (p.WeekIdx == -1 && p.DayIdx == -1) r = std::max(r, p.Value);
    for (const rSchDay& d : Days)
        for (double v : d.Values) r = std::max(r, v);
    return r;
}

double TXJscheduleList::MinV() const
{
    double r = NoMin;
    for (const rSchPeriod& p : Periods)
        if (p.WeekIdx == -1 && p.DayIdx == -1) r = std::min(r, p.Value);
    for (const rSchDay& d : Days)
        for (double v : d.Values) r = std::min(r, v);
    return r;
}

// ---- Reading

void TXJscheduleList::ParseFinal()
{
    // Reads FstFinal back into profiles with a state machine over the lines that GetLine yields,
    // whose fields StringAt and ValueAt read. State 0 waits for a block header, states 1 to 23
    // read a block's lines, the same states plus 100 act again on the current line, and -1 skips
    // to the next ".." or "$" line.
    ClearProfiles();
    slReport.Assign(FstFinal);
    Reset();
    // An empty text leaves the lists empty and the title and date as they were.
    if (!GetLine()) return;
    // The title line: "$ " + optional date and "|" + title.
    const std::string text = plat::Trim(plat::Copy(FPline, 2, 255));
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos) {
        FModifDate = 0;
        Ftitle = text;
    } else {
        plat::TDateTime dt = 0;
        FModifDate = plat::TryStrToDateTime(plat::Trim(text.substr(0, bar)), dt, UserFormatSettings) ? dt : 0;
        Ftitle = text.substr(bar + 1);
    }

    // c is the field where the content of a period line starts, id the short id of the block being
    // read, and day, week and period the profiles being filled.
    int state = 0;
    int c = 0;
    int hour = 0;
    int day = -1;
    int week = -1;
    int period = -1;
    std::string id;
    for (;;) {
        // States below 100 fetch the next line and reset c first; states of 100 and above act
        // again on the line just read.
        if (state < 100) {
            if (!GetLine()) break;
            c = 0;
        }
        // A "$" line or a ".." line ends any block, and state 0 then waits for the next header.
        if (plat::StartsStr("$", FPline) || StringAt(0) == "..") {
            state = 0;
            continue;
        }
        switch (state) {
        case 0: {
            // A header is "name = kind". Kinds 0, 1 and 2 (day, week and the whole schedule, as
            // BuildFinal writes them) lead to states 1, 2 and 3, and an unknown kind reads as 0. A
            // name under 6 characters skips the block; otherwise its short id names the profile
            // the block defines.
            const int kind = IndexOfText(ScheduleKindKeywords, StringAt(1), 0);
            if (plat::CharLength(StringAt(0)) < 6) {
                state = -1;
            } else {
                id = ExtractShortId(StringAt(0));
                state = kind + 1;
            }
            break;
        }
        case 1:
        case 101: {
            // On a day block's first line, exactly three numbers make a flat day of the third and
            // close the block; otherwise the hours are read from the lines that follow. States 101
            // and 111 take the same steps for a profile read inline in a period.
            day = AddDay(id, tSchValues{});
            if (FPnbValues == 3) {
                Days[static_cast<std::size_t>(day)].Values.fill(ValueAt(2));
                state = 0;
            } else {
                hour = 0;
                state = state == 1 ? 11 : 111;
            }
            break;
        }
        case 11:
        case 21:
        case 111: {
            // Values beyond the 24th hour have no hour: they are ignored.
            for (int i = 0; i < FPnbValues && hour < 24; ++i, ++hour)
                if (day >= 0 && day < nbDays)
                    Days[static_cast<std::size_t>(day)].Values[static_cast<std::size_t>(hour)] = ValueAt(i);
            // A named day stays in state 11 and takes lines until its ".." ends it. An inline day
            // moves to 21 while hours remain and to 3 once all 24 are set, so its block goes on
            // with the next period line.
            if (state != 11) state = hour < 24 ? 21 : 3;
            break;
        }
        // The first line after a week header creates the week and falls into 12, which each
        // further line of the block repeats. ALL and a day name give one day for every type;
        // otherwise fields pair a day-type code with a day name. Days are found by short id among
        // those already read, so a week must follow its days. An unknown code reads as type 0, and
        // names under 5 characters or with unknown ids are skipped.
        case 2: week = AddWeek(id, -1); [[fallthrough]];
        case 12: {
            state = 12;
            if (week < 0) break;
            rSchWeek& w = Weeks[static_cast<std::size_t>(week)];
            if (IsAll(StringAt(c))) {
                const int d = DayOfShortId(ExtractShortId(StringAt(c + 1)));
                if (d >= 0) w.SameDaysIdx = d;
            } else {
                for (int k = 0; 2 * k + 1 < FPnbStrings; ++k) {
                    const int dayType = IndexOfText(ScheduleDayCodes, StringAt(2 * k), 0);
                    const std::string ref = StringAt(2 * k + 1);
                    if (plat::CharLength(ref) < 5) continue;
                    const int d = DayOfShortId(ExtractShortId(ref));
                    if (d >= 0) w.DaysIdx[static_cast<std::size_t>(dayType)] = d;
                }
            }
            break;
        }
        case 3: {
            // On a period line, the month is looked up by code, with an unknown code reading as
            // the first month, and the day is the first number, or 0 outside plus or minus 1000.
            // With more than three fields the content follows on the same line (113); otherwise it
            // is on the next (13).
            const int month = IndexOfText(MonthCodes, StringAt(1), 0) + 1;
            const double v = ValueAt(0);
            const int d = v > -1000 && v < 1000 ? static_cast<int>(v) : 0;
            period = NewPeriod(month, d, -1.0);
            c = 3;
            state = FPnbStrings > 3 ? 113 : 13;
            break;
        }
        case 13:
        case 113: {
            // ALL at the content field is skipped along with the next two fields; fields left on
            // the line are read there (123), otherwise on the next line (23). Any other content is
            // a week name in the first field, which once found becomes the period's week, and
            // state 3 waits for the next period. In state 13 an unknown name leaves the state as
            // it is, so the next line is tried.
            if (IsAll(StringAt(c))) {
                c += 3;
                state = FPnbStrings > c ? 123 : 23;
            } else if (plat::CharLength(StringAt(0)) < 5) {
                state = -1;
            } else {
                const int w = WeekOfShortId(ExtractShortId(StringAt(0)));
                if (w >= 0 && period >= 0) {
                    Periods[static_cast<std::size_t>(period)].WeekIdx = w;
                    state = 3;
                } else if (state == 113) {
                    state = -1;   // a line that names no week: the parser moves on
                }
            }
            break;
        }
        case 23:
        case 123: {
            // A single field left is the constant value, with an unreadable one reading as 0. More
            // fields are an inline profile: the period points at the day about to be added (index
            // nbDays), and clearing id leaves that day without a short id, so only this period
            // refers to it and BuildFinal writes it there.
            if (period < 0) {
                state = -1;
            } else if (c + 1 == FPnbStrings) {
                Periods[static_cast<std::size_t>(period)].Value =
                    plat::StrToFloatDef(StringAt(c), 0, FileFormatSettings);
                state = 3;
            } else {
                id.clear();
                Periods[static_cast<std::size_t>(period)].DayIdx = nbDays;
                state = 101;
            }
            break;
        }
        default:   // -1: up to the next ".." or comment line
            break;
        }
    }
}

// ---- Writing

std::string TXJscheduleList::Picture() const
{
    // 0 digits give a whole-number picture; n or -n digits give n decimals, so 2 gives 0.00.
    if (FnbDigits == 0) return "0";
    return "0." + std::string(static_cast<std::size_t>(std::abs(FnbDigits)), '0');
}

std::string TXJscheduleList::FormatDayValue(int Day, int Hour) const
{
    double v = Day >= 0 && Day < nbDays && Hour >= 0 && Hour < 24
        ? Days[static_cast<std::size_t>(Day)].Values[static_cast<std::size_t>(Hour)]
        : 0.0;
    // With conversion on and a first period whose first hour exceeds 1, each value v is written as
    // (v - 32) / 1.8, so 68 gives 20. Schedules whose first value is at most 1 are written
    // unchanged.
    if (FConvert && nbPeriods > 0 && GetHourValue(0, 0, 0) > 1.0) v = (v - 32) / 1.8;
    // Negative digits write whole numbers without decimals: with -2, 3 gives 3 and 0.5 gives 0.50.
    if (FnbDigits < 0 && v == std::trunc(v)) return plat::FormatFloat("0", v, FileFormatSettings);
    return plat::FormatFloat(Picture(), v, FileFormatSettings);
}

void TXJscheduleList::AddValueLines(int Day, bool PeriodProfile)
{
    // A number of lines that does not divide 24 writes one line: no hour is lost.
    const int lines = FNbLines > 0 && 24 % FNbLines == 0 ? FNbLines : 1;
    // 3 lines give 8 values each, while 5 lines, which do not divide 24, give one line of 24. The
    // first line opens with "(", the others are indented two blanks, and the 24th value closes
    // with ")".
    const int perLine = 24 / lines;
    const std::string picture = Picture();
    for (int j = 0; j < lines; ++j) {
        std::string line = j == 0 ? "( " : "  ";
        for (int k = 0; k < perLine; ++k) {
            const int h = j * perLine + k;
            // An inline period profile uses the plain picture, without conversion and without the
            // whole-number form of negative digits.
            line += PeriodProfile
                ? plat::FormatFloat(picture, Days[static_cast<std::size_t>(Day)].Values[static_cast<std::size_t>(h)],
                                    FileFormatSettings)
                : FormatDayValue(Day, h);
            line += h == 23 ? " )" : ", ";
        }
        FstFinal.Add(line);
    }
}

void TXJscheduleList::BuildFinal(bool convert)
{
    // The text is rebuilt whole: the title line, then either one line for a uniform schedule or
    // day blocks, week blocks and the schedule block, each ended by ".." and a blank line. Day and
    // week names are SD or SW followed by FsTag1, the short id and FsTag3, while the schedule
    // block carries FName.
    FConvert = convert;
    FstFinal.Clear();
    const std::string picture = Picture();
    // An index with no day gives a name with an empty id.
    auto dayId = [this](int i) { return i >= 0 && i < nbDays ? Days[static_cast<std::size_t>(i)].Id : std::string(); };
    auto dayName = [&](int i) { return "SD" + FsTag1 + dayId(i) + FsTag3; };

    FstFinal.Add("$ " + (FModifDate != 0 ? plat::DateTimeToStr(FModifDate, UserFormatSettings) + " |" : std::string()) +
                 Ftitle);
    FstFinal.Add(" ");

    // Uniform: every enabled day profile, named or inline, and every enabled constant period holds the first
    // value (constant periods that differ must not collapse into one yearly value).
    bool uniform = nbDays > 0;
    if (uniform) {
        const double first = Days[0].Values[0];
        for (const rSchDay& d : Days)
            if (d.Enabled && !IsFlat(d, first)) uniform = false;
        for (const rSchPeriod& p : Periods)
            if (p.Enabled && p.WeekIdx == -1 && p.DayIdx == -1 && p.Value != first) uniform = false;
    }
    // The compressed form has a single period through DEC 31 for all days, holding the first
    // value.
    if (uniform && FCompressOnSave) {
        FstFinal.Add(FName + " = " + std::string(ScheduleKindKeywords[2]));
        FstFinal.Add("THRU DEC 31");
        FstFinal.Add("(ALL) " + HourRange + " (" + FormatDayValue(0, 0) + ")");
    } else {
        for (int i = 0; i < nbDays; ++i) {
            const rSchDay& d = Days[static_cast<std::size_t>(i)];
            // Disabled days and inline days (those with no id) get no block of their own; inline
            // ones are written within their period.
            if (!d.Enabled || d.Id.empty()) continue;
            FstFinal.Add(dayName(i) + " = " + std::string(ScheduleKindKeywords[0]));
            // When compression is on, a flat day is written as one value after the hour range.
            if (FCompressOnSave && IsFlat(d, d.Values[0])) {
                FstFinal.Add(HourRange + " (" + FormatDayValue(i, 0) + ")");
            } else {
                FstFinal.Add(HourRange);
                AddValueLines(i, false);
            }
            FstFinal.Add("..");
            FstFinal.Add(" ");
        }
        for (const rSchWeek& w : Weeks) {
            if (!w.Enabled) continue;
            FstFinal.Add("SW" + FsTag1 + w.Id + FsTag3 + " = " + std::string(ScheduleKindKeywords[1]));
            const bool shared = w.SameDaysIdx >= 0;
            // A week is common when it shares one day, or when all 8 day types name days with the
            // same id; ids are compared, not indices.
            const int common = shared ? w.SameDaysIdx : w.DaysIdx[0];
            bool isCommon = shared;
            if (!shared) {
                isCommon = true;
                for (int t = 1; t < 8; ++t)
                    if (dayId(w.DaysIdx[static_cast<std::size_t>(t)]) != dayId(common)) isCommon = false;
            }
            if (isCommon && FCompressOnSave) {
                FstFinal.Add("(ALL) " + dayName(common) + "  ");
            } else {
                // Four lines of two day types each: "(code) name  (code) name  ".
                for (int j = 0; j < 4; ++j) {
                    std::string line;
                    for (int t = 2 * j; t <= 2 * j + 1; ++t) {
                        const int d = shared ? w.SameDaysIdx : w.DaysIdx[static_cast<std::size_t>(t)];
                        line +=
                            "(" + std::string(ScheduleDayCodes[static_cast<std::size_t>(t)]) + ") " + dayName(d) + "  ";
                    }
                    FstFinal.Add(line);
                }
            }
            FstFinal.Add("..");
            FstFinal.Add(" ");
        }
        FstFinal.Add(FName + " = " + std::string(ScheduleKindKeywords[2]));
        for (const rSchPeriod& p : Periods) {
            if (!p.Enabled) continue;
            const std::string head = "THRU " + MonthCode(p.month) + " " + plat::IntToStr(p.Day) + " ";
            // A week period writes its head and then the week's name on the next line. An inline
            // day writes its values after the head, and a constant period writes its value in the
            // picture.
            if (p.WeekIdx >= 0) {
                FstFinal.Add(head);
                FstFinal.Add("SW" + FsTag1 +
                             (p.WeekIdx < nbWeeks ? Weeks[static_cast<std::size_t>(p.WeekIdx)].Id : std::string()) +
                             FsTag3);
            } else if (p.DayIdx >= 0 && p.DayIdx < nbDays) {
                FstFinal.Add(head + "(ALL) " + HourRange + " ");
                AddValueLines(p.DayIdx, true);
            } else {
                FstFinal.Add(head + "(ALL) " + HourRange + " (" +
                             plat::FormatFloat(picture, p.Value, FileFormatSettings) + ")");
            }
        }
    }
    // Also ends the compressed form.
    FstFinal.Add("..");
    FstFinal.Add(" ");
}

void TXJscheduleList::Save(const std::string& tag1) { Save(tag1, std::string(FID), std::string(FID)); }

void TXJscheduleList::Save(const std::string& tag1, const std::string& tag2) { Save(tag1, tag2, std::string(FID)); }

void TXJscheduleList::Save(const std::string& tag1, const std::string& tag2, const std::string& tag3)
{
    // The field is chosen from tag3 before SetName makes tag2 the id and rebuilds the name from
    // tag1 and tag2.
    const std::string field = SystemTag(tag3);
    SetName(tag1, tag2);
    const TXJSimulationGlobals& g = SimulationGlobals();
    // A library section goes through AddSchedule by name, an editor section is passed on as it
    // stands, and otherwise this object's own text is used.
    if (g.TemplateLibrary && g.TemplateLibrary->SectionExists(FName))
        g.TemplateLibrary->AddSchedule(field, FName, true);
    else if (g.ScheduleEdit && g.ScheduleEdit->SectionExists(FName))
        TransformText(*this, field, FName, g.ScheduleEdit->GetSection(FName), std::string());
    else
        TransformText(*this, field, FName, FstFinal.Text(), std::string());
}

void TXJscheduleList::SaveLibrary(const std::string& name)
{
    SetName(name, std::string(FID));
    // Only the field and the library schedule's name are passed; no text is built.
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) input->AddSchedulePP(SystemTag(FID), FName);
}

void TXJscheduleList::ExecuteOFF()
{
    // The field names SY-OFF, and no text is written.
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) input->AddSchedulePP(SystemTag(FID), "SY-OFF");
}

void TXJscheduleList::Save2()
{
    const std::string tagSys = GetTagSys();
    // The written name is SY followed by the system tag, FsTag2 and FsTag3; the title is completed
    // with the system tag and Ftitle2.
    const std::string complement = SimulationGlobals().ResultsCaption(16) + tagSys + Ftitle2;
    Save2(SystemTag(FID), "SY" + tagSys + FsTag2 + FsTag3, complement);
}

void TXJscheduleList::Save2(const std::string& Field, const std::string& Sname) { Save2(Field, Sname, std::string()); }

void TXJscheduleList::Save2(const std::string& Field, const std::string& Sname, const std::string& AddTitle)
{
    // Anything from "PEBC" on is cut from the title before the addition.
    const std::size_t pebc = Ftitle.find("PEBC");
    if (pebc != std::string::npos) Ftitle.erase(pebc);
    if (!AddTitle.empty()) Ftitle += " - " + AddTitle;
    FName = Sname;
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    // A name already listed in ListSCH2input is written once; later calls only point the field at
    // it.
    if (input && input->ListSCH2input.IndexOf(Sname) >= 0) {
        input->addText(Field, FName);
        return;
    }
    // The system tag goes into FsTag1 so that day and week names carry it.
    FsTag1 = GetTagSys();
    BuildFinal(false);
    TransformText(*this, Field, Sname, FstFinal.Text(), Ftitle);
}

void TXJscheduleList::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    if (FHvacSystem) sl.addFmt("HvacSystem", FHvacSystem->Name());
    if (FBuildingSpace) sl.addFmt("BuildingSpace", FBuildingSpace->Name());
    // The calculation's name is its engine's, asked through the links: the dump never reads the calculation.
    if (GetCalculation()) {
        const TXJCustomBuilding* building = FHvacSystem ? FHvacSystem->Building()
            : FBuildingSpace                            ? FBuildingSpace->Building()
                                                        : FPlantAssign->Building();
        sl.addFmt("Calculation", std::string(CalculationTypeNames(XJBuildingCalculationType(building))));
    }
    if (FLinkedSchedule) sl.addFmt("LinkedSchedule", FLinkedSchedule->Name());
    sl.addFmt("TagSys", GetTagSys());
    sl.addFmt("StripHoursMode", static_cast<int>(FStripHoursMode));
    sl.addFmt("GoStripHours", FGoStripHours, "", "");
    sl.addFmt("GoCO2sensor", FGoCO2sensor, "", "");
    sl.addFmt("TypeOf", std::string(ScheduleTypeCodes[FtypeOf]));
    sl.addFmt("Title", Ftitle);
    sl.addFmt("NbDigits", static_cast<int>(FnbDigits));
    sl.addFmt("Name", FName);
    sl.addFmt("Mode", static_cast<int>(Fmode));
    sl.addFmt("NbLines", static_cast<int>(FNbLines));
    sl.addFmt("sTag1", FsTag1);
    sl.addFmt("sTag2", FsTag2);
    sl.addFmt("sTag3", FsTag3);
    sl.addFmt("IsCustom", GetIsCustom(), "", "");
    sl.addFmt("PeriodsDates", static_cast<int>(nbPeriods));
    sl.addFmt("stFinal", FstFinal.Count());
    if (FModifDate != 0) sl.addFmt("ModifDate", plat::DateTimeToStr(FModifDate, UserFormatSettings));
    // Sorting is turned off so that the fields keep this order.
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

// ---- Merging and compression

void TXJscheduleList::MergeSchedules(const std::vector<std::string>& Names)
{
    // Works in two passes. The first gathers the period ends of all schedules into the expansion,
    // so that each schedule is expanded on the same periods; the second loads each schedule, fills
    // its source slots and combines them into the working slots. Ends are not cleared here, so
    // ends gathered before the call, as MergeSchedulesWithPeriodsOf does, split the result too.
    // Finish, Deduplicate and Compress with 2-digit ids then rebuild the profiles.
    ClearProfiles();
    // A single schedule lends its name as the second tag; several give "00".
    FsTag2 = Names.size() == 1 ? Names[0] : std::string("00");
    for (const std::string& name : Names) {
        LoadSch(name);
        FExpand->CollectPeriodEnds();
    }
    for (std::size_t i = 0; i < Names.size(); ++i) {
        LoadSch(Names[i]);
        // The working slots are cleared once, before the first schedule.
        if (i == 0) FExpand->ResetValues();
        FExpand->FillFromSchedule();
        // In mode 2 every schedule, the first included, is added onto the cleared slots weighted
        // by its space's flow. In other modes the first is copied and the later ones are combined
        // with it.
        if (Fmode == 2 || i > 0)
            FExpand->Combine(static_cast<int>(i), Fmode);
        else
            FExpand->CopyToValues();
    }
    FExpand->Finish(Fmode);
    FExpand->Deduplicate();
    Compress(2);
}

void TXJscheduleList::MergeSchedulesOfType(const std::vector<std::string>& Names, TXJScheduleType TypeOf)
{
    // Loading names the schedule after the id read: both the id and the type come back afterwards.
    const std::string id = FID;
    const TXJScheduleType type = FtypeOf;
    // LoadSch(name) builds SY-name-id from FID, so FID takes the merged type's code for the
    // duration of the merge.
    FID = std::string(ScheduleTypeCodes[TypeOf]);
    MergeSchedules(Names);
    FID = id;
    FtypeOf = type;
}

void TXJscheduleList::MergeSchedulesWithPeriodsOf(const std::vector<std::string>& Names,
                                                  const std::vector<std::string>& OtherNames, TXJScheduleType TypeOf,
                                                  TXJScheduleType OtherTypeOf)
{
    const std::string id = FID;
    const TXJScheduleType type = FtypeOf;
    // The other type's period ends are gathered first, so the merge of Names is split on them as
    // well as on its own ends.
    FID = std::string(ScheduleTypeCodes[OtherTypeOf]);
    for (const std::string& name : OtherNames) {
        LoadSch(name);
        FExpand->CollectPeriodEnds();
    }
    FID = id;
    FtypeOf = type;
    MergeSchedulesOfType(Names, TypeOf);
}

void TXJscheduleList::Compress(int nbDigID)
{
    // Rebuilds the profiles from the working slots: one week and one period per period end, with
    // each slot a day. Periods with equal weeks are then merged, and weeks whose day types all
    // match are condensed.
    TXJScheduleExpand& x = *FExpand;
    if (FCompressOnSave) x.Deduplicate();
    ClearProfiles();
    const int ends = x.NbOfPeriods();
    // The day profile of each expanded day; a repeat takes the profile of the day it repeats.
    std::vector<int> dayOf(x.Values.size(), -1);
    for (int j = 0; j < ends; ++j) {
        // Week j is added with period j, so period and week indices match in the loop below.
        const int week = AddWeek(IntToCodeStr(j, nbDigID, false), -1);
        const int per = NewPeriod(x.GetPeriodDatePart(j, 0), x.GetPeriodDatePart(j, 1), 0.0);
        SetPeriodContent(per, week, -1, 0.0);
        for (int d = 0; d < 8; ++d) {
            const std::size_t e = static_cast<std::size_t>(j * 8 + d);
            const int ref = x.Values[e].Indx;
            if (ref < 0 || static_cast<std::size_t>(ref) >= e || dayOf[static_cast<std::size_t>(ref)] < 0) {
                dayOf[e] = AddDay(IntToCodeStr(nbDays, nbDigID, false), x.Values[e].v);
                x.Values[e].Indx = dayOf[e];
            } else {
                dayOf[e] = dayOf[static_cast<std::size_t>(ref)];
            }
            SetWeekDay(week, d, dayOf[e]);
        }
    }
    // Runs of periods with the same week become one period; a week met again later is shared.
    for (int j = 0; j < nbPeriods; ++j) {
        rSchPeriod& pj = Periods[static_cast<std::size_t>(j)];
        if (!pj.Enabled) continue;
        bool consecutive = true;
        for (int k = j + 1; k < nbPeriods; ++k) {
            rSchPeriod& pk = Periods[static_cast<std::size_t>(k)];
            // Period j's week is week j here. With weeks A, A, B, A, period 0 takes period 1's end
            // and period 1 is disabled, while period 3 keeps its dates but uses week 0; the weeks
            // of periods 1 and 3 are disabled.
            const bool equal = Weeks[static_cast<std::size_t>(j)].DaysIdx == Weeks[static_cast<std::size_t>(k)].DaysIdx;
            consecutive = consecutive && equal;
            if (consecutive) {
                // The end date moves; the code stays, as the expansion still reads the periods by it.
                pj.month = pk.month;
                pj.Day = pk.Day;
                pj.Per = pk.Per;
            }
            if (equal) {
                Weeks[static_cast<std::size_t>(k)].Enabled = false;
                if (consecutive)
                    pk.Enabled = false;
                else
                    pk.WeekIdx = pj.WeekIdx;
            }
        }
    }
    for (rSchWeek& w : Weeks)
        if (std::all_of(w.DaysIdx.begin(), w.DaysIdx.end(), [&w](std::int32_t d) { return d == w.DaysIdx[0]; })) {
            w.SameDaysIdx = w.DaysIdx[0];
            w.DaysIdx.fill(-1);
        }
}

void TXJscheduleList::LoadExpand(const std::string& ScheduleName) { LoadExpand(ScheduleName, std::string()); }

void TXJscheduleList::LoadExpand(const std::string& ScheduleName, const std::string& Section)
{
    // SetName splits the full name into tag and id, which the expansion then loads by.
    SetName(ScheduleName);
    // A fresh expansion: the schedule editor condenses every section through one list, and the period ends
    // of a schedule loaded before must not split this one into periods of their own.
    FExpand->Clear();
    FExpand->LoadSch(GetTag(), std::string(FID), Section);
}

void TXJscheduleList::Condense() { Condense(GetTag(), std::string(FID)); }

void TXJscheduleList::Condense(const std::string& cTag, const std::string& cID)
{
    // For example, tag AB and id OC with day id 03 give the day name SD-AB03-OC.
    SetName(cTag, cID);
    Compress(2);
    FsTag1 = "-" + GetTag();
    FsTag3 = "-" + FID;
    BuildFinal(false);
}

// ---- System schedules

namespace {

void AddName(std::vector<std::string>& Names, const std::string& Name)
{
    // Empty and repeated names are skipped, and the order is kept.
    if (!Name.empty() && std::find(Names.begin(), Names.end(), Name) == Names.end()) Names.push_back(Name);
}

// The schedule name of each space the system serves, one per space (a merge by flow reads the spaces by
// their index).
std::vector<std::string> SpaceNames(const TXJHvacCustomSystem* System, TXJScheduleType TypeOf)
{
    std::vector<std::string> names;
    // Null spaces are skipped; empty names are kept here and filtered out by AddName.
    if (!System) return names;
    const TXJBuildingSpaces& spaces = System->BuildingSpaces();
    for (int i = 0; i < spaces.Count(); ++i)
        if (const TXJCustomBuildingSpace* s = spaces.Items(i)) names.push_back(s->GetIndScheduleIdx(TypeOf));
    return names;
}

std::string FirstSpaceName(const TXJHvacCustomSystem* System, TXJScheduleType TypeOf)
{
    const std::vector<std::string> names = SpaceNames(System, TypeOf);
    return names.empty() ? std::string() : names.front();
}

bool RuleLink(const std::function<bool(const TXJCustomRule*)>& Link, const char* Name, const TXJCustomRule* Rule)
{
    // An unset link raises the abstract error with its name instead of being called.
    if (!Link) plat::RaiseAbstractError("TXJBuildingLinks", Name);
    return Link(Rule);
}

// A DOV rule or one of the utility's own rules, asked of the rule through the building's links.
bool IsDovOrXJ(const TXJHvacCustomSystem* System)
{
    const TXJCustomBuilding* building = System ? System->Building() : nullptr;
    const TXJCustomRule* rule = building ? building->Rule() : nullptr;
    if (!rule) return false;
    // RuleIsXJ is asked only when RuleIsDov answers no.
    return RuleLink(BuildingLinks().RuleIsDov, "RuleIsDov", rule) ||
        RuleLink(BuildingLinks().RuleIsXJ, "RuleIsXJ", rule);
}

}   // namespace

void TXJscheduleList::Execute()
{
    // Gathers the distinct schedule names of the spaces served (except for IsSysAm systems) and of
    // the spaces of each system this one supplies outside air to.
    std::vector<std::string> names;
    if (FHvacSystem) {
        if (!FHvacSystem->IsSysAm())
            for (const std::string& n : SpaceNames(FHvacSystem, FtypeOf)) AddName(names, n);
        const TXJHvacSystems& receivers = FHvacSystem->sysOutsideAirTo();
        for (int i = 0; i < receivers.Count(); ++i)
            for (const std::string& n : SpaceNames(receivers.Items(i), FtypeOf)) AddName(names, n);
    }
    // A merge takes place when stripping or the sensor flag is set, or when the mode is not -1 and
    // there are zero or several names. Otherwise no names lead to ExecuteOFF, and a single name is
    // loaded and saved as it stands.
    if (FGoStripHours || FGoCO2sensor || (Fmode != -1 && names.size() != 1)) {
        MergeSchedules(names);
        if (FGoStripHours) {
            StripHours();
            // The working values follow the stripped profiles too, not only the source values: the outside-air
            // schedule linked to this one reads the working values, and would otherwise see the unstripped hours.
            FExpand->FillFromSchedule();
            FExpand->CopyToValues();
        }
        Save2();
    } else if (names.empty()) {
        ExecuteOFF();
    } else {
        LoadSch(names[0]);
        Save(names[0]);
    }
}

void TXJscheduleList::StripHours()
{
    // Modes 0, 1, 10 and 11, which Combine merges by min or max, take the day's minimum as the off
    // level; other modes take 0.
    const bool lowIsMin = Fmode == 0 || Fmode == 1 || Fmode == 10 || Fmode == 11;
    for (rSchDay& d : Days) {
        if (!d.Enabled) continue;
        tSchValues& v = d.Values;
        const double low = lowIsMin ? *std::min_element(v.begin(), v.end()) : 0.0;
        int shift = 0;
        // The day is rotated to start at its first off hour, so an on-run that crosses midnight
        // becomes one run. On hours 22 to 5 with hour 6 off become positions 16 to 23. A day with
        // no off hour is not rotated.
        if (v[0] != low)
            for (int h = 1; h < 24; ++h)
                if (v[static_cast<std::size_t>(h)] == low) {
                    shift = h;
                    break;
                }
        if (shift != 0) std::rotate(v.begin(), v.begin() + shift, v.end());
        // The first and last on-hours of the run are stripped, each working inward.
        for (int h = 0; h < 24; ++h)
            if (v[static_cast<std::size_t>(h)] != low) {
                StripHour(v, h, +1, low);
                break;
            }
        for (int h = 23; h >= 0; --h)
            if (v[static_cast<std::size_t>(h)] != low) {
                StripHour(v, h, -1, low);
                break;
            }
        // Rotating by 24 - shift restores the day's order.
        if (shift != 0) std::rotate(v.begin(), v.begin() + (24 - shift), v.end());
    }
}

void TXJscheduleList::StripHour(tSchValues& cValues, int Hour, int Direction, double Low) const
{
    // at clamps, so writes that reach past the day land on hour 0 or 23.
    auto at = [&cValues](int h) -> double& { return cValues[static_cast<std::size_t>(std::clamp(h, 0, 23))]; };
    int h = std::clamp(Hour, 0, 23);
    // Modes 1 and 3 turn the edge hour off and step one hour inward; modes 2 and 3 then set that
    // hour and the one two further inward to 0.01. In mode 3 with on-hours from 8, hour 8 goes to
    // Low and hours 9 and 11 go to 0.01.
    if (FStripHoursMode == 1 || FStripHoursMode == 3) {
        at(h) = Low;
        // An on-hour at either end of the day stays within it.
        h = std::clamp(h + Direction, 0, 23);
    }
    if (FStripHoursMode == 2 || FStripHoursMode == 3) {
        at(h) = 0.01;
        at(h + 2 * Direction) = 0.01;
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleExpand

TXJScheduleExpand::TXJScheduleExpand(TXJscheduleList* cOwner) : FOwner(cOwner) { EndPer.SetSorted(true); }

// EndPer is sorted from construction, so the periods are the distinct end codes in ascending
// order, and an insertion shifts the indices after it.
int TXJScheduleExpand::NbOfPeriods() const { return EndPer.Count(); }

bool TXJScheduleExpand::IsValidPeriod(int Period) const
{
    // Indices above 255 are refused.
    return Period >= 0 && Period < NbOfPeriods() && Period <= 255;
}

std::string TXJScheduleExpand::PeriodCode(int Period) const
{
    return Period >= 0 && Period < NbOfPeriods() ? EndPer.Get(Period) : std::string();
}

std::unique_ptr<plat::TStringList> TXJScheduleExpand::PeriodsDates() const
{
    auto sl = std::make_unique<plat::TStringList>();
    for (int p = 0; p < NbOfPeriods(); ++p) {
        plat::TDateTime dt = 0;
        const int month = GetPeriodDatePart(p, 0), day = GetPeriodDatePart(p, 1);
        // A month and day that make no calendar date are listed by their code.
        sl->Add(plat::TryEncodeDate(2007, month, day, dt) ? plat::FormatDateTime("d mmmm", dt, UserFormatSettings)
                                                          : EndPer.Get(p));
    }
    return sl;
}

bool TXJScheduleExpand::IsValidSlot(int Period, int DayType, int Hour) const
{
    return IsValidPeriod(Period) && DayType >= 0 && DayType <= 7 && Hour >= 0 && Hour <= 23;
}

int TXJScheduleExpand::GetPeriodDatePart(int Period, int Part) const
{
    if (!IsValidPeriod(Period) || Part < 0 || Part > 1) return -1;
    // Part 0 is the month and part 1 the day of the MMDD code, so 0315 gives 3 and 15; a bad
    // period, part or code gives -1.
    return plat::StrToIntDef(EndPer.Get(Period).substr(static_cast<std::size_t>(Part * 2), 2), -1);
}

int TXJScheduleExpand::GetSlotRef(int Period, int DayType) const
{
    // The slot of period p and day type d is p * 8 + d.
    return IsValidSlot(Period, DayType, 0) ? GetRefAt(Period * 8 + DayType) : -1;
}

void TXJScheduleExpand::SetSlotRef(int Period, int DayType, int Value)
{
    const std::size_t e = static_cast<std::size_t>(Period * 8 + DayType);
    if (IsValidSlot(Period, DayType, 0) && e < Values.size()) Values[e].Indx = Value;
}

int TXJScheduleExpand::GetRefAt(int Index) const
{
    if (Index < 0 || Index >= NbOfPeriods() * 8 || static_cast<std::size_t>(Index) >= Values.size()) return -1;
    return Values[static_cast<std::size_t>(Index)].Indx;
}

tSchValues TXJScheduleExpand::GetSlotValues(int Period, int DayType) const
{
    tSchValues r{};
    const std::size_t e = static_cast<std::size_t>(Period * 8 + DayType);
    if (!IsValidSlot(Period, DayType, 0) || e >= Values.size()) {
        // An invalid slot returns 24 values of -1.
        r.fill(-1.0);
        return r;
    }
    return Values[e].v;
}

void TXJScheduleExpand::CollectPeriodEnds()
{
    // Adds each of the owner's end codes not already present. The sorted list keeps them in date
    // order, so calls over several schedules give the union: ends 0630 and 1231 with 0331 and 1231
    // give 0331, 0630 and 1231.
    for (const rSchPeriod& p : FOwner->PeriodsList())
        if (EndPer.IndexOf(p.Code) < 0) EndPer.Add(p.Code);
}

void TXJScheduleExpand::ResetValues()
{
    // Both slot arrays get 8 default slots per end, dropping what they held.
    const std::size_t n = static_cast<std::size_t>(NbOfPeriods()) * 8;
    Values.assign(n, rSchExpand{});
    Values0.assign(n, rSchExpand{});
}

void TXJScheduleExpand::Clear()
{
    EndPer.Clear();
    ResetValues();
}

void TXJScheduleExpand::FillFromSchedule()
{
    // Fills the source slots of each end from the owner's period that contains it, namely the
    // first whose code is at or after the end. With ends 0331, 0630 and 1231 and owner periods
    // ending 0630 and 1231, the first two ends take the first period and 1231 takes the second.
    const TXJscheduleList& o = *FOwner;
    const std::vector<rSchPeriod>& periods = o.PeriodsList();
    const std::vector<rSchDay>& days = o.DaysList();
    const std::vector<rSchWeek>& weeks = o.WeeksList();
    auto dayValues = [&days](int Index) {
        tSchValues v{};   // a day type without profile: 24 zeros
        if (Index >= 0 && static_cast<std::size_t>(Index) < days.size())
            v = days[static_cast<std::size_t>(Index)].Values;
        return v;
    };
    // Too few source slots for the ends resets both arrays.
    if (Values0.size() < static_cast<std::size_t>(NbOfPeriods()) * 8) ResetValues();
    std::size_t i = 0;
    for (int j = 0; j < NbOfPeriods(); ++j) {
        while (i < periods.size() && EndPer.Get(j) > periods[i].Code) ++i;
        if (i >= periods.size()) break;   // ends after the last period keep what they held
        const rSchPeriod& p = periods[i];
        for (int d = 0; d < 8; ++d) {
            rSchExpand& e = Values0[static_cast<std::size_t>(j * 8 + d)];
            e.Indx = -1;
            // A constant period fills all hours with its value and a day period gives its day. A
            // week gives its shared day or the day type's day, and a week index out of range gives
            // 24 zeros.
            if (p.WeekIdx < 0 && p.DayIdx < 0) {
                e.v.fill(p.Value);
            } else if (p.WeekIdx < 0) {
                e.v = dayValues(p.DayIdx);
            } else if (static_cast<std::size_t>(p.WeekIdx) < weeks.size()) {
                const rSchWeek& w = weeks[static_cast<std::size_t>(p.WeekIdx)];
                e.v = dayValues(w.SameDaysIdx >= 0 ? w.SameDaysIdx : w.DaysIdx[static_cast<std::size_t>(d)]);
            } else {
                e.v = tSchValues{};
            }
        }
    }
}

// The source slots become the working ones.
void TXJScheduleExpand::CopyToValues() { Values = Values0; }

void TXJScheduleExpand::ExpandLoaded()
{
    // Ends already present stay, so the expansion covers them too.
    CollectPeriodEnds();
    ResetValues();
    FillFromSchedule();
    CopyToValues();
}

void TXJScheduleExpand::LoadSch(const std::string& cTag, const std::string& cID) { LoadSch(cTag, cID, std::string()); }

void TXJScheduleExpand::LoadSch(const std::string& cTag, const std::string& cID, const std::string& cSection)
{
    // Without section text the owner loads by name; with it, the given text is parsed directly.
    if (cSection.empty()) {
        FOwner->LoadSch(cTag, cID);
    } else {
        FOwner->SetName(cTag, cID);
        FOwner->LoadText(cSection);
    }
    ExpandLoaded();
}

void TXJScheduleExpand::Combine(int Space, int Mode)
{
    // Values holds the result so far and Values0 the schedule just filled.
    double flow = 0;
    if (Mode == 2) {
        // A merge position beyond the system's spaces, or without a system, adds nothing.
        const TXJHvacCustomSystem* sys = FOwner->HvacSystem();
        const TXJCustomBuildingSpace* space =
            sys && Space >= 0 && Space < sys->BuildingSpaces().Count() ? sys->BuildingSpaces().Items(Space) : nullptr;
        flow = space ? space->OutsideAirFlow() : 0.0;
    }
    const std::size_t n = std::min(Values.size(), Values0.size());
    for (std::size_t e = 0; e < n; ++e)
        for (std::size_t h = 0; h < 24; ++h) {
            double& w = Values[e].v[h];
            const double src = Values0[e].v[h];
            // Modes 0 and 10 keep the lower value and modes 1 and 11 the higher. Mode 2 adds the
            // space's outside-air flow times the source value, with any value above 0.5 counting
            // as 1, so flow 200 adds 60 for 0.3 and 200 for 0.8. Other modes leave the working
            // values as they are.
            switch (Mode) {
            case 0:
            case 10: w = std::min(src, w); break;
            case 1:
            case 11: w = std::max(src, w); break;
            case 2: w += flow * (src > 0.5 ? 1.0 : src); break;
            default: break;
            }
        }
}

int TXJScheduleExpand::FirstEndNotBelow(const std::string& Code) const
{
    // Returns -1 when every end is earlier.
    for (int p = 0; p < NbOfPeriods(); ++p)
        if (EndPer.Get(p) >= Code) return p;
    return -1;
}

void TXJScheduleExpand::Finish(int Mode)
{
    // Mode 2 turns the summed flows into fractions of the system flow, hour by hour, wherever the
    // linked schedule is on: min(sum / flow, 1), raised to at least the exhaust ratio and to 0.01.
    // Hours where it is off become 0. With flow 1000 and ratio 0.3, a sum of 400 gives 0.4 and 100
    // gives 0.3. Each end reads the linked period that ends with or after it, or the first when
    // none does.
    switch (Mode) {
    case 2: {
        const TXJHvacCustomSystem* sys = FOwner->HvacSystem();
        TXJscheduleList* linked = FOwner->LinkedSchedule();
        if (!sys || !linked) return;
        TXJScheduleExpand& lx = linked->Expand();
        // A linked schedule written by name was loaded but never expanded.
        if (lx.NbOfPeriods() == 0 && linked->NbPeriods() > 0) lx.ExpandLoaded();
        if (lx.NbOfPeriods() == 0) return;
        const double flow = sys->VentilationSystem().Flow();
        const double ratio = sys->ExhaustToSupplyRatio();
        for (int p = 0; p < NbOfPeriods(); ++p) {
            int lp = lx.FirstEndNotBelow(EndPer.Get(p));
            if (lp < 0) lp = 0;
            for (int d = 0; d < 8; ++d) {
                const std::size_t e = static_cast<std::size_t>(p * 8 + d);
                const std::size_t le = static_cast<std::size_t>(lp * 8 + d);
                if (e >= Values.size() || le >= lx.Values.size()) continue;
                for (std::size_t h = 0; h < 24; ++h) {
                    double& w = Values[e].v[h];
                    if (lx.Values[le].v[h] > 0) {
                        const double fraction = flow > 0 ? std::min(w / flow, 1.0) : 1.0;
                        w = std::max(std::max(fraction, ratio), 0.01);
                    } else {
                        w = 0;
                    }
                }
            }
        }
        break;
    }
    // Mode 3 keeps two levels: Fniv1 at or below FLim and Fniv2 above it. Mode 4 gives each slot
    // FLim for all 24 hours unless its values sum to 0.
    case 3:
        for (rSchExpand& e : Values)
            for (double& w : e.v) w = w <= FLim ? Fniv1 : Fniv2;
        break;
    case 4:
        for (rSchExpand& e : Values) {
            double sum = 0;
            for (double w : e.v) sum += w;
            e.v.fill(sum == 0 ? 0.0 : FLim);
        }
        break;
    default: break;
    }
}

void TXJScheduleExpand::Deduplicate()
{
    // Each slot not yet marked points at the earliest slot with equal values; slot 0 is never
    // marked.
    for (std::size_t i = 1; i < Values.size(); ++i) {
        if (Values[i].Indx != -1) continue;
        for (std::size_t j = 0; j < i; ++j)
            if (Values[j].v == Values[i].v) {
                Values[i].Indx = static_cast<std::int32_t>(j);
                break;
            }
    }
}

// ---- Editing of the period ends

namespace {

std::string EndCode(std::int32_t Month, std::int32_t Day)
{
    // Month 3, day 15 gives 0315.
    return IntToCodeStr(Month, 2, false) + IntToCodeStr(Day, 2, false);
}

// Moves the 8 expanded days of period From to period To, the others keeping their order.
void MoveDays(std::vector<rSchExpand>& v, int From, int To)
{
    if (From == To) return;
    const auto f = static_cast<std::ptrdiff_t>(From) * 8, t = static_cast<std::ptrdiff_t>(To) * 8;
    if (f + 8 > static_cast<std::ptrdiff_t>(v.size()) || t + 8 > static_cast<std::ptrdiff_t>(v.size())) return;
    // When From is below To, the block moves to the end of the range up to To: blocks A, B, C
    // moved from 0 to 2 give B, C, A. The other rotation moves a block back down.
    if (From < To)
        std::rotate(v.begin() + f, v.begin() + f + 8, v.begin() + t + 8);
    else
        std::rotate(v.begin() + t, v.begin() + f, v.begin() + f + 8);
}

}   // namespace

int TXJScheduleExpand::PeriodIndex(std::int32_t Month, std::int32_t Day) const
{
    return EndPer.IndexOf(EndCode(Month, Day));
}

int TXJScheduleExpand::AddPeriod(std::int32_t newMonth, std::int32_t newDay)
{
    // An existing end returns its index. A new end takes its sorted place, and 8 empty slots are
    // inserted there in both arrays so the slots after it keep their periods; arrays too short for
    // that place are reset whole.
    const std::string code = EndCode(newMonth, newDay);
    const int found = EndPer.IndexOf(code);
    if (found >= 0) return found;
    const int index = EndPer.Add(code);
    const auto at = static_cast<std::ptrdiff_t>(index) * 8;
    if (at <= static_cast<std::ptrdiff_t>(Values.size()) && at <= static_cast<std::ptrdiff_t>(Values0.size())) {
        Values.insert(Values.begin() + at, 8, rSchExpand{});
        Values0.insert(Values0.begin() + at, 8, rSchExpand{});
    } else {
        ResetValues();
    }
    return index;
}

void TXJScheduleExpand::DeletePeriod(int iPer)
{
    // The last end is never deleted, nor any above 255; the period's 8 slots go with it.
    if (iPer < 0 || iPer > NbOfPeriods() - 2 || iPer > 255) return;
    EndPer.Delete(iPer);
    for (std::vector<rSchExpand>* v : {&Values, &Values0}) {
        const auto at = static_cast<std::ptrdiff_t>(iPer) * 8;
        if (at + 8 <= static_cast<std::ptrdiff_t>(v->size())) v->erase(v->begin() + at, v->begin() + at + 8);
    }
}

void TXJScheduleExpand::DeletePeriod(std::int32_t Month, std::int32_t Day) { DeletePeriod(PeriodIndex(Month, Day)); }

int TXJScheduleExpand::ModifPeriodDate(int iPer, std::int32_t NewMonth, std::int32_t NewDay)
{
    // The end is removed and added again at its sorted place, and its slots follow. Ends 0331,
    // 0630 and 1231 with period 0 moved to 0731 give 0630, 0731 and 1231, with the old slots of
    // period 0 now at index 1.
    if (NbOfPeriods() == 0 || PeriodExists(NewMonth, NewDay) || !IsValidPeriod(iPer)) return -1;
    EndPer.Delete(iPer);
    const int index = EndPer.Add(EndCode(NewMonth, NewDay));
    MoveDays(Values, iPer, index);
    MoveDays(Values0, iPer, index);
    return index;
}

int TXJScheduleExpand::ModifPeriodDate(std::int32_t Month, std::int32_t Day, std::int32_t NewMonth, std::int32_t NewDay)
{
    return ModifPeriodDate(PeriodIndex(Month, Day), NewMonth, NewDay);
}

void TXJScheduleExpand::CopyDays(int Period, int FromDayType, const std::vector<int>& DayTypes)
{
    // Whole slots are copied, marks included.
    if (!IsValidSlot(Period, FromDayType, 0)) return;
    const std::size_t from = static_cast<std::size_t>(Period * 8 + FromDayType);
    if (from >= Values.size()) return;
    for (int d : DayTypes)
        if (IsValidSlot(Period, d, 0)) Values[static_cast<std::size_t>(Period * 8 + d)] = Values[from];
}

void TXJScheduleExpand::CopyPeriod(int SrcPer, int DestPer)
{
    if (!IsValidPeriod(SrcPer) || !IsValidPeriod(DestPer)) return;
    for (int d = 0; d < 8; ++d) {
        const std::size_t s = static_cast<std::size_t>(SrcPer * 8 + d), t = static_cast<std::size_t>(DestPer * 8 + d);
        if (s < Values.size() && t < Values.size()) Values[t] = Values[s];
    }
}

void TXJScheduleExpand::SetDaysValues(int Period, const std::vector<int>& DayTypes, const tSchValues& cValues)
{
    for (int d : DayTypes) {
        const std::size_t e = static_cast<std::size_t>(Period * 8 + d);
        // Only the values change; the slots' marks stay.
        if (IsValidSlot(Period, d, 0) && e < Values.size()) Values[e].v = cValues;
    }
}

void TXJScheduleExpand::SwapPeriodSlots(int a, int b)
{
    // Swaps only the values, not the marks.
    if (!IsValidPeriod(a) || !IsValidPeriod(b)) return;
    for (int d = 0; d < 8; ++d) {
        const std::size_t x = static_cast<std::size_t>(a * 8 + d), y = static_cast<std::size_t>(b * 8 + d);
        if (x < Values.size() && y < Values.size()) std::swap(Values[x].v, Values[y].v);
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListVN

TXJScheduleListVN::TXJScheduleListVN(TXJHvacCustomSystem* cHvacSystem) : TXJscheduleList(cHvacSystem, "VN", 0, 1, 2)
{
    // Stripping turns only the edge hours off.
    FStripHoursMode = 1;
}

void TXJScheduleListVN::Execute()
{
    if (FHvacSystem) {
        const TXJHvacVentilationSystem& vent = FHvacSystem->VentilationSystem();
        // Stripping follows centralized control, and the sensor flag follows the outside-air CO2
        // sensor; both are set only when a system is linked.
        FGoStripHours = vent.CentralizedControl();
        FGoCO2sensor = vent.OutsideAirSystem().CO2Sensor();
    }
    TXJscheduleList::Execute();
}

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListOA

TXJScheduleListOA::TXJScheduleListOA(TXJHvacCustomSystem* cHvacSystem, const std::string& cID)
    : TXJscheduleList(cHvacSystem, cID, 0, 0, 3)
{}

void TXJScheduleListOA::Execute()
{
    if (!FHvacSystem) {
        TXJscheduleList::Execute();
        return;
    }
    if (FHvacSystem->HasPoolOA()) {
        // Dehumidification by outside air: every day with an occupied hour is wholly at the limit level.
        const std::string name = FirstSpaceName(FHvacSystem, FtypeOf);
        // The limit set here is the level that mode 4 writes into every slot whose values do not
        // sum to 0.
        FExpand->SetLim(-999.0);
        Fmode = 4;
        MergeSchedules({name});
        // Saved under the name SystemScheduleName gives for the space's schedule and DN, with a
        // fixed title suffix.
        Save2(SystemTag(FID), SystemScheduleName(name, "DN"), "Déshumidification : A/N");
        return;
    }
    const TXJHvacVentilationSystem& vent = FHvacSystem->VentilationSystem();
    const bool central = vent.CentralizedControl();
    const bool co2 = vent.OutsideAirSystem().CO2Sensor();
    if (IsDovOrXJ(FHvacSystem)) {
        // Here stripping needs centralized control without a sensor; without a sensor, the base
        // Execute merges as usual.
        FGoStripHours = central && !co2;
        FStripHoursMode = 1;
        if (!co2) {
            TXJscheduleList::Execute();
            return;
        }
        // The first space's schedule is loaded for its title, which the merge's own loads would
        // overwrite. The flow merge (mode 2) of the spaces' stOC schedules is then also cut at the
        // period ends of their stVN schedules.
        LoadSch(FirstSpaceName(FHvacSystem, FtypeOf));
        const std::string title = Ftitle;
        FnbDigits = 2;
        Fmode = 2;
        MergeSchedulesWithPeriodsOf(SpaceNames(FHvacSystem, stOC), SpaceNames(FHvacSystem, stVN), stOC, stVN);
        Ftitle = title;
        Save2();
        return;
    }
    FGoStripHours = central || co2;
    // Stripping uses mode 1 for centralized control, 2 for a sensor and 3 for both. With a sensor,
    // negative digits write whole values without decimals.
    FStripHoursMode = (central ? 1 : 0) + (co2 ? 2 : 0);
    if (co2) FnbDigits = -2;
    TXJscheduleList::Execute();
}

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListDA

TXJScheduleListDA::TXJScheduleListDA(TXJHvacCustomSystem* cHvacSystem, const std::string& cID)
    : TXJscheduleList(cHvacSystem, nullptr, stAN, 0, 3, 2)
{
    // The given id replaces the stAN code the constructor set. Mode 3 with these levels writes 1
    // where an hour is at or below the limit and 0 elsewhere.
    FID = cID;
    FExpand->SetLim(-999.0);
    FExpand->SetNiv1(1.0);
    FExpand->SetNiv2(0.0);
}

void TXJScheduleListDA::Execute()
{
    // Only systems with pool outside air get this schedule; MergeSchedulesOfType restores FID
    // after the merge.
    if (!FHvacSystem || !FHvacSystem->HasPoolOA()) return;
    const std::string name = FirstSpaceName(FHvacSystem, stAN);
    FsTag3 = FID;
    MergeSchedulesOfType({name}, stAN);
    Save2(SystemTag(FID), "SY-" + name + "-" + FID, "besoins en A/N");
}

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListSpace

TXJScheduleListSpace::TXJScheduleListSpace(TXJCustomBuildingSpace* cBuildingSpace, std::int32_t cMode,
                                           const std::string& cID)
    : TXJscheduleList(cID, 1, cMode, 2)
{
    // Uses 1 decimal and writes values on 2 lines.
    FBuildingSpace = cBuildingSpace;
}

std::string TXJScheduleListSpace::SpaceScheduleName() const
{
    // The space's schedule name for this type, or empty without a space.
    return FBuildingSpace ? FBuildingSpace->GetIndScheduleIdx(FtypeOf) : std::string();
}

void TXJScheduleListSpace::LoadSch() { LoadSch(SpaceScheduleName()); }

void TXJScheduleListSpace::Execute()
{
    const std::string name = SpaceScheduleName();
    const TXJHvacCustomSystem* sys = FBuildingSpace ? FBuildingSpace->HvacSystem() : nullptr;
    // An indirect supplier's schedule follows the linked schedule and goes through Save2. A custom
    // schedule goes through Save; otherwise the field only names the library schedule.
    if (sys && sys->IsIndirectSupplier()) {
        TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
        if (input && input->ListSCH2input.IndexOf(FName) >= 0) {
            // Written already: the field still names it.
            input->addText(SystemTag(FID), FName);
            return;
        }
        ExecuteLink(name);
        Save2();
    } else if (GetIsCustom()) {
        Save(name);
    } else {
        SaveLibrary(name);
    }
}

std::string TXJScheduleListSpace::GetTagSys() const
{
    const TXJHvacCustomSystem* sys = FBuildingSpace ? FBuildingSpace->HvacSystem() : nullptr;
    // Without a system the tag is "00" rather than empty.
    return sys ? IntToCodeStr(sys->RefNo(), 2, false) : std::string("00");
}

bool TXJScheduleListSpace::GetIsCustom() const
{
    return FBuildingSpace && FBuildingSpace->GetHaveCustomSchedule(FtypeOf);
}

void TXJScheduleListSpace::ExecuteLink(const std::string& IdxSchedule)
{
    // Loads the space's schedule, then rewrites every day that a week period uses: each hour takes
    // the high or low level according to whether the linked schedule is on then.
    LoadSch(IdxSchedule);
    const TXJscheduleList* linked = FLinkedSchedule;
    if (!linked || linked->NbPeriods() == 0) return;
    // Modes beyond 0 and 1 in their last digit read as 1.
    const int m = std::clamp(Fmode % 10, 0, 1);
    std::array<double, 2> L{};
    // With m = 1, on-hours get the maximum and off-hours the minimum; m = 0 is the reverse. L2
    // lies midway between them.
    L[static_cast<std::size_t>(1 - m)] = MinV();
    L[static_cast<std::size_t>(m)] = MaxV();
    const double L2 = L[0] + (L[1] - L[0]) / 2;
    // Check marks days already rewritten, so a day shared by several periods is rewritten once,
    // from the first of them.
    for (rSchDay& d : Days) d.Check = false;
    const std::vector<rSchPeriod>& linkedPeriods = linked->PeriodsList();
    std::string lastEnd;   // the previous period's end: this one begins after it
    for (const rSchPeriod& p : Periods) {
        const std::string previousEnd = std::exchange(lastEnd, p.Code);
        if (p.WeekIdx < 0 || p.WeekIdx >= nbWeeks) continue;
        const rSchWeek& w = Weeks[static_cast<std::size_t>(p.WeekIdx)];
        // The last linked period that ends by this period's end (the first when none does).
        int f = 0;
        while (f < linked->NbPeriods() && linkedPeriods[static_cast<std::size_t>(f)].Code <= p.Code) ++f;
        f = std::max(f - 1, 0);
        // One that ended before this period began says nothing of it: the next one then holds the whole period.
        if (f + 1 < linked->NbPeriods() && linkedPeriods[static_cast<std::size_t>(f)].Code <= previousEnd) ++f;
        for (int j = 0; j < 8; ++j) {
            const int di = w.SameDaysIdx >= 0 ? w.SameDaysIdx : w.DaysIdx[static_cast<std::size_t>(j)];
            if (di < 0 || di >= nbDays) continue;
            rSchDay& day = Days[static_cast<std::size_t>(di)];
            if (day.Check) continue;
            day.Check = true;
            auto ind = [&](int h) {
                // The linked value counts as on from 1 in absolute value: 0.5 reads as off, while
                // 2 and -1 read as on.
                return static_cast<int>(std::min(std::trunc(std::fabs(linked->GetHourValue(f, j, h))), 1.0));
            };
            int prev = ind(0);
            for (int h = 0; h < 24; ++h) {
                const int cur = ind(h);
                day.Values[static_cast<std::size_t>(h)] =
                    Fmode >= 10 && cur != prev && cur == m ? L2 : L[static_cast<std::size_t>(cur)];
                prev = cur;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListSpaceHT

TXJScheduleListSpaceHT::TXJScheduleListSpaceHT(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJScheduleListSpace(cBuildingSpace, 11, "PC")
{}

void TXJScheduleListSpaceHT::Execute()
{
    const std::string name = SpaceScheduleName();
    const TXJHvacCustomSystem* sys = FBuildingSpace ? FBuildingSpace->HvacSystem() : nullptr;
    // IsSysAm systems only reference the library schedule.
    if (sys && sys->IsSysAm()) {
        SaveLibrary(name);
        return;
    }
    const bool indirect = sys && sys->IsIndirectSupplier();
    const bool scr = FBuildingSpace && FBuildingSpace->SCRRegulators();
    const bool floor = FBuildingSpace && FBuildingSpace->RadiantFloor();
    const bool setBack = !FBuildingSpace || FBuildingSpace->NightSetBack();
    // A direct supply with nothing to adjust, or a custom schedule, is saved as it stands;
    // otherwise the schedule is linked or loaded and adjusted below.
    if (!indirect && !((scr || floor || !setBack) && !GetIsCustom())) {
        Save(name);
        return;
    }
    if (indirect)
        ExecuteLink(name);
    else
        LoadSch(name);
    if (setBack) {
        Ftitle2.clear();
    } else {
        if (nbDays > 0) {
            // Without night setback every day becomes flat at the highest of the days' minimum
            // values: days with minima 16 and 18 become 18 everywhere.
            double level = NoMax;
            for (const rSchDay& d : Days) level = std::max(level, *std::min_element(d.Values.begin(), d.Values.end()));
            for (rSchDay& d : Days) d.Values.fill(level);
        }
        Ftitle2 = " sans RN";
    }
    if (scr || floor) {
        // Lowered by 1 for SCRRegulators and by 2 for RadiantFloor, with both together capped at
        // 2. Periods with WeekIdx -1 and every day value are lowered alike.
        const double dT = std::min(2, (scr ? 1 : 0) + (floor ? 2 : 0));
        for (rSchPeriod& p : Periods)
            if (p.WeekIdx == -1) p.Value -= dT;
        for (rSchDay& d : Days)
            for (double& v : d.Values) v -= dT;
        Ftitle2 += std::string(" avec ") + (scr ? "SCR " : "") + (scr && floor ? "et " : "") +
            (floor ? "Plancher radiant" : "");
    }
    // The space's schedule name becomes the second tag of the written name.
    FsTag2 = name;
    Save2();
}

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListSpaceCL

TXJScheduleListSpaceCL::TXJScheduleListSpaceCL(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJScheduleListSpace(cBuildingSpace, 0, "PR")
{}

bool TXJScheduleListSpaceCL::GetNeedFunction() const
{
    const TXJHvacCustomSystem* sys = FBuildingSpace ? FBuildingSpace->HvacSystem() : nullptr;
    // Without a system no function is needed, and a space whose schedule index is one of the
    // twelve listed never needs one. Otherwise one is needed only when the system has neither
    // cooling nor the anti-fogging function.
    if (!sys) return false;
    static constexpr std::array<std::string_view, 12> NoFunction{"AM", "A3", "A4", "C2", "C3", "C4",
                                                                 "D2", "D4", "F2", "G2", "G3", "J2"};
    const std::string& idx = FBuildingSpace->ScheduleIdx();
    if (std::any_of(NoFunction.begin(), NoFunction.end(),
                    [&idx](std::string_view s) { return plat::SameText(idx, std::string(s)); }))
        return false;
    return !sys->HasCooling() && !sys->NeedAntiFoggingFunction();
}

void TXJScheduleListSpaceCL::Execute()
{
    TXJScheduleListSpace::Execute();
    // After the schedule, the coolfunc field is written as 1 or 0.
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get())
        input->addText("coolfunc", GetNeedFunction() ? "1" : "0");
}

void TXJScheduleListSpaceCL::Vlist(TXJvarList& sl)
{
    // Opens a node for this class around the base dump, adds NeedFunction, then closes the node.
    sl.AddNodeAndTitle(ClassName());
    TXJscheduleList::Vlist(sl);
    sl.addFmt("NeedFunction", GetNeedFunction(), "", "");
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListSpaceEC

TXJScheduleListSpaceEC::TXJScheduleListSpaceEC(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJScheduleListSpace(cBuildingSpace, 3, "EC")
{}
