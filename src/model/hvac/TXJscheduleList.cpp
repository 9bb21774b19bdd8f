#include "TXJscheduleList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Plat.DateTime.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJInputFile.h"
#include "TXJScheduleEdit.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleExpand

TXJScheduleExpand::TXJScheduleExpand(TXJscheduleList* cOwner) : FOwner(cOwner) { EndPer.SetSorted(true); }

int TXJScheduleExpand::NbOfPeriods() const { return EndPer.Count(); }

void TXJScheduleExpand::Clear()
{
    Values.clear();
    Values0.clear();
    EndPer.Clear();
}

std::unique_ptr<plat::TStringList> TXJScheduleExpand::PeriodsDates() const
{
    XJ_ABSTRACT(TXJScheduleExpand, PeriodsDates);
}

// ---------------------------------------------------------------------------------------------------------
// TXJscheduleList

namespace {

const std::string HourRange = "(1,24)";
constexpr double NoMin = 999999999.0;
constexpr double NoMax = -999999999.0;

std::string MonthCode(int Month)
{
    return Month >= 1 && Month <= 12 ? std::string(MonthCodes[static_cast<std::size_t>(Month - 1)]) : std::string();
}

bool IsAll(const std::string& s) { return plat::SameText(s, "ALL"); }

bool IsFlat(const rSchDay& d, double v)
{
    return std::all_of(d.Values.begin(), d.Values.end(), [v](double x) { return x == v; });
}

// The schedule's calculation writes the text in its engine's syntax; without one, the text goes to the
// global input file as it stands (the base transform).
void TransformText(const TXJscheduleList& s, const std::string& Field, const std::string& SchName,
                   const std::string& Section, const std::string& Title)
{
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

TXJscheduleList::TXJscheduleList(const std::string& cID) : TXJscheduleList(cID, 2, 1, 3) {}

TXJscheduleList::TXJscheduleList() : TXJscheduleList(std::string()) {}

TXJscheduleList::TXJscheduleList(TXJPlantAssignment* cPlantAssign, std::int32_t cDigits, std::int32_t cMode,
                                 std::int32_t cLines, TXJScheduleType cTypeOf)
    : TXJscheduleList(nullptr, cPlantAssign, cTypeOf, cDigits, cMode, cLines)
{}

TXJscheduleList::~TXJscheduleList() = default;

TXJScheduleType TXJscheduleList::ScheduleTypeOfId(const std::string& cID)
{
    return static_cast<TXJScheduleType>(IndexOfText(ScheduleTypeCodes, cID, stOC));
}

std::string TXJscheduleList::ExtractShortId(const std::string& Name)
{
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
    FName = tag.empty() || FID.empty() ? std::string() : "SY-" + tag + "-" + FID;
    FtypeOf = ScheduleTypeOfId(FID);
}

void TXJscheduleList::SetName(const std::string& Value)
{
    FName = Value;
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
    if (g.TemplateLibrary && g.TemplateLibrary->SectionExists(sName)) return true;
    return g.ScheduleEdit && g.ScheduleEdit->SectionExists(sName);
}

void TXJscheduleList::LoadSch(const std::string& cTag) { LoadSch(cTag, std::string(FID)); }

void TXJscheduleList::LoadSch(const std::string& cTag, const std::string& cID)
{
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
    nbDays = static_cast<std::int32_t>(Days.size());
    nbWeeks = static_cast<std::int32_t>(Weeks.size());
    nbPeriods = static_cast<std::int32_t>(Periods.size());
}

TXJCustomCalculation* TXJscheduleList::GetCalculation() const
{
    const TXJCustomBuilding* building = FHvacSystem ? FHvacSystem->Building()
        : FBuildingSpace                            ? FBuildingSpace->Building()
        : FPlantAssign                              ? FPlantAssign->Building()
                                                    : nullptr;
    return building ? building->Calculation() : nullptr;
}

std::string TXJscheduleList::GetTagSys() const
{
    return FHvacSystem ? IntToCodeStr(FHvacSystem->RefNo(), 2, false) : std::string();
}

bool TXJscheduleList::GetIsCustom() const
{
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
    return nbDays - 1;
}

int TXJscheduleList::AddWeek(const std::string& cId, std::int32_t cSameDaysIdx)
{
    rSchWeek w;
    w.Enabled = true;
    w.Id = cId;
    w.SameDaysIdx = cSameDaysIdx;
    Weeks.push_back(std::move(w));
    SyncCounts();
    return nbWeeks - 1;
}

void TXJscheduleList::SetWeekDay(int iWeek, int DayType, std::int32_t iDay)
{
    if (iWeek < 0 || iWeek >= nbWeeks || DayType < 0 || DayType > 7) return;
    Weeks[static_cast<std::size_t>(iWeek)].DaysIdx[static_cast<std::size_t>(DayType)] = iDay;
}

void TXJscheduleList::SetPeriodContent(int iPer, std::int32_t cWeekIdx, std::int32_t cDayIdx, double cValue)
{
    if (iPer < 0 || iPer >= nbPeriods) return;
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
    p.Code = IntToCodeStr(Month, 2, false) + IntToCodeStr(Day, 2, false);
    p.Per = "THRU " + MonthCode(Month) + " " + plat::IntToStr(Day);
}

void TXJscheduleList::SortPeriods()
{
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
    ClearProfiles();
    slReport.Assign(FstFinal);
    Reset();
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

    int state = 0;
    int c = 0;
    int hour = 0;
    int day = -1;
    int week = -1;
    int period = -1;
    std::string id;
    for (;;) {
        if (state < 100) {
            if (!GetLine()) break;
            c = 0;
        }
        if (plat::StartsStr("$", FPline) || StringAt(0) == "..") {
            state = 0;
            continue;
        }
        switch (state) {
        case 0: {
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
            if (state != 11) state = hour < 24 ? 21 : 3;
            break;
        }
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
    if (FnbDigits == 0) return "0";
    return "0." + std::string(static_cast<std::size_t>(std::abs(FnbDigits)), '0');
}

std::string TXJscheduleList::FormatDayValue(int Day, int Hour) const
{
    double v = Day >= 0 && Day < nbDays && Hour >= 0 && Hour < 24
        ? Days[static_cast<std::size_t>(Day)].Values[static_cast<std::size_t>(Hour)]
        : 0.0;
    if (FConvert && nbPeriods > 0 && GetHourValue(0, 0, 0) > 1.0) v = (v - 32) / 1.8;
    if (FnbDigits < 0 && v == std::trunc(v)) return plat::FormatFloat("0", v, FileFormatSettings);
    return plat::FormatFloat(Picture(), v, FileFormatSettings);
}

void TXJscheduleList::AddValueLines(int Day, bool PeriodProfile)
{
    // A number of lines that does not divide 24 writes one line: no hour is lost.
    const int lines = FNbLines > 0 && 24 % FNbLines == 0 ? FNbLines : 1;
    const int perLine = 24 / lines;
    const std::string picture = Picture();
    for (int j = 0; j < lines; ++j) {
        std::string line = j == 0 ? "( " : "  ";
        for (int k = 0; k < perLine; ++k) {
            const int h = j * perLine + k;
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
    FConvert = convert;
    FstFinal.Clear();
    const std::string picture = Picture();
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
    if (uniform && FCompressOnSave) {
        FstFinal.Add(FName + " = " + std::string(ScheduleKindKeywords[2]));
        FstFinal.Add("THRU DEC 31");
        FstFinal.Add("(ALL) " + HourRange + " (" + FormatDayValue(0, 0) + ")");
    } else {
        for (int i = 0; i < nbDays; ++i) {
            const rSchDay& d = Days[static_cast<std::size_t>(i)];
            if (!d.Enabled || d.Id.empty()) continue;
            FstFinal.Add(dayName(i) + " = " + std::string(ScheduleKindKeywords[0]));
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
    FstFinal.Add("..");
    FstFinal.Add(" ");
}

void TXJscheduleList::Save(const std::string& tag1) { Save(tag1, std::string(FID), std::string(FID)); }

void TXJscheduleList::Save(const std::string& tag1, const std::string& tag2) { Save(tag1, tag2, std::string(FID)); }

void TXJscheduleList::Save(const std::string& tag1, const std::string& tag2, const std::string& tag3)
{
    const std::string field = SystemTag(tag3);
    SetName(tag1, tag2);
    const TXJSimulationGlobals& g = SimulationGlobals();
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
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) input->AddSchedulePP(SystemTag(FID), FName);
}

void TXJscheduleList::ExecuteOFF()
{
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) input->AddSchedulePP(SystemTag(FID), "SY-OFF");
}

void TXJscheduleList::Save2()
{
    const std::string tagSys = GetTagSys();
    const std::string complement = SimulationGlobals().ResultsCaption(16) + tagSys + Ftitle2;
    Save2(SystemTag(FID), "SY" + tagSys + FsTag2 + FsTag3, complement);
}

void TXJscheduleList::Save2(const std::string& Field, const std::string& Sname) { Save2(Field, Sname, std::string()); }

void TXJscheduleList::Save2(const std::string& Field, const std::string& Sname, const std::string& AddTitle)
{
    const std::size_t pebc = Ftitle.find("PEBC");
    if (pebc != std::string::npos) Ftitle.erase(pebc);
    if (!AddTitle.empty()) Ftitle += " - " + AddTitle;
    FName = Sname;
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (input && input->ListSCH2input.IndexOf(Sname) >= 0) {
        input->addText(Field, FName);
        return;
    }
    FsTag1 = GetTagSys();
    BuildFinal(false);
    TransformText(*this, Field, Sname, FstFinal.Text(), Ftitle);
}

void TXJscheduleList::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    if (FHvacSystem) sl.addFmt("HvacSystem", FHvacSystem->Name());
    if (FBuildingSpace) sl.addFmt("BuildingSpace", FBuildingSpace->Name());
    if (const TXJCustomCalculation* calc = GetCalculation()) sl.addFmt("Calculation", calc->Name());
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
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

void TXJscheduleList::LoadExpand(const std::string& /*ScheduleName*/) { XJ_ABSTRACT(TXJscheduleList, LoadExpand); }

void TXJscheduleList::Condense() { XJ_ABSTRACT(TXJscheduleList, Condense); }

void TXJscheduleList::Execute() { XJ_ABSTRACT(TXJscheduleList, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListVN

TXJScheduleListVN::TXJScheduleListVN(TXJHvacCustomSystem* cHvacSystem) : TXJscheduleList(cHvacSystem, "VN", 0, 1, 2)
{
    FStripHoursMode = 1;
}

void TXJScheduleListVN::Execute() { XJ_ABSTRACT(TXJScheduleListVN, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListOA

TXJScheduleListOA::TXJScheduleListOA(TXJHvacCustomSystem* cHvacSystem, const std::string& cID)
    : TXJscheduleList(cHvacSystem, cID, 0, 0, 3)
{}

void TXJScheduleListOA::Execute() { XJ_ABSTRACT(TXJScheduleListOA, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListDA

TXJScheduleListDA::TXJScheduleListDA(TXJHvacCustomSystem* cHvacSystem, const std::string& cID)
    : TXJscheduleList(cHvacSystem, nullptr, stAN, 0, 3, 2)
{
    FID = cID;
    FLim = -999.0;
    Fniv1 = 1.0;
    Fniv2 = 0.0;
}

void TXJScheduleListDA::Execute() { XJ_ABSTRACT(TXJScheduleListDA, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListSpace

TXJScheduleListSpace::TXJScheduleListSpace(TXJCustomBuildingSpace* cBuildingSpace, std::int32_t cMode,
                                           const std::string& cID)
    : TXJscheduleList(cID, 1, cMode, 2)
{
    FBuildingSpace = cBuildingSpace;
}

void TXJScheduleListSpace::Execute() { XJ_ABSTRACT(TXJScheduleListSpace, Execute); }

std::string TXJScheduleListSpace::GetTagSys() const { XJ_ABSTRACT(TXJScheduleListSpace, GetTagSys); }

bool TXJScheduleListSpace::GetIsCustom() const { XJ_ABSTRACT(TXJScheduleListSpace, GetIsCustom); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListSpaceHT

TXJScheduleListSpaceHT::TXJScheduleListSpaceHT(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJScheduleListSpace(cBuildingSpace, 11, "PC")
{}

void TXJScheduleListSpaceHT::Execute() { XJ_ABSTRACT(TXJScheduleListSpaceHT, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListSpaceCL

TXJScheduleListSpaceCL::TXJScheduleListSpaceCL(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJScheduleListSpace(cBuildingSpace, 0, "PR")
{}

void TXJScheduleListSpaceCL::Execute() { XJ_ABSTRACT(TXJScheduleListSpaceCL, Execute); }

void TXJScheduleListSpaceCL::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJScheduleListSpaceCL, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJScheduleListSpaceEC

TXJScheduleListSpaceEC::TXJScheduleListSpaceEC(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJScheduleListSpace(cBuildingSpace, 3, "EC")
{}
