/*
 * Holds the hourly result series of a building, with one value per hour and a month index per hour
 * in Months. Add parses tab-separated definition lines into ListRep, checking spaces and systems
 * against the building. IsNeeded and HasSectionReports later filter those definitions by section.
 * ExecuteStats fills each series' vStats with rows min, max, average and sum, and columns months
 * 0-11 plus a total column 12. Execute writes both hourly file forms, then the statistics, the
 * monthly file and the date-period statistics of FStatsDates. Load reads the text form back, or
 * else the spreadsheet form, then recomputes the same statistics.
 */
#include "TXJHourlyReports.h"

#include <algorithm>
#include <cmath>

#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBillingDates.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomThermalSpace.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.typesunit.h"

// The tag "hr" names the object; both helper objects are created with this as their owner.
TXJHourlyReports::TXJHourlyReports(TXJCustomBuilding* cBuilding)
    : TXJObject("hr"), FBuilding(cBuilding), FStatsDates(XJCreate<TXJHourlyReportsDates>(this)),
      FFilterValues(XJCreate<TXJHourlyReportsFilterStats>(this))
{}

TXJHourlyReports::~TXJHourlyReports() = default;

int TXJHourlyReports::NbTitles() const
{
    // The count is capped at NbTitleLines, so indexing title[i] for i below it stays inside each
    // series' title array.
    return std::min(XJBuildingNbOfTitlesHourlyReports(FBuilding), rHourlyReportResults::NbTitleLines);
}

std::string TXJHourlyReports::GetTag() const { return "hr"; }

std::string TXJHourlyReports::GetHourlyFilename(bool TextForm) const
{
    // For a building file name "X", this gives "Xhr.txt" in text form and "Xhr.xls" otherwise.
    return XJBuildingFileName(FBuilding) + GetTag() + (TextForm ? ".txt" : ".xls");
}

// The hour count comes from Months, not from the value vectors; later loops check each series' own
// size before reading.
void TXJHourlyReports::SetResults(std::vector<rHourlyReportResults> cResults, std::vector<std::int32_t> cMonths)
{
    Results = std::move(cResults);
    Months = std::move(cMonths);
    FNbResults = static_cast<std::int32_t>(Results.size());
    FNbValues = static_cast<std::int32_t>(Months.size());
}

void TXJHourlyReports::ExecuteStats()
{
    // hours[m] counts the hours of month m; index 12 counts hours whose month is 12, which go
    // straight into the total column.
    std::array<int, 13> hours{};
    int allHours = 0;
    for (auto& r : Results)
        for (int p = 0; p < 13; ++p) {
            // StatMinStart and StatMaxStart are starting sentinels, so the first value read
            // replaces each of them.
            r.vStats[0][p] = StatMinStart;
            r.vStats[1][p] = StatMaxStart;
            r.vStats[2][p] = 0;
            r.vStats[3][p] = 0;
        }
    const int nbHours = std::min<int>(FNbValues, static_cast<int>(Months.size()));
    for (int h = 0; h < nbHours; ++h) {
        const int m = Months[static_cast<std::size_t>(h)];
        // Hours with a month outside 0..12 are skipped and are not counted in allHours.
        if (m < 0 || m > 12) continue;
        ++hours[static_cast<std::size_t>(m)];
        ++allHours;
        for (auto& r : Results) {
            if (h >= static_cast<int>(r.values.size())) continue;
            const double v = r.values[static_cast<std::size_t>(h)];
            r.vStats[0][m] = std::min(r.vStats[0][m], v);
            r.vStats[1][m] = std::max(r.vStats[1][m], v);
            r.vStats[3][m] += v;
        }
    }
    for (auto& r : Results) {
        // Example: a month with 744 hours and a sum of 1488 gets an average of 2; a month with no
        // hours keeps an average of 0.
        for (int m = 0; m < 12; ++m) {
            if (hours[static_cast<std::size_t>(m)] > 0)
                r.vStats[2][m] = r.vStats[3][m] / hours[static_cast<std::size_t>(m)];
            r.vStats[3][12] += r.vStats[3][m];
            r.vStats[0][12] = std::min(r.vStats[0][12], r.vStats[0][m]);
            r.vStats[1][12] = std::max(r.vStats[1][12], r.vStats[1][m]);
        }
        // The total average divides by every counted hour, including those with month 12.
        if (allHours > 0) r.vStats[2][12] = r.vStats[3][12] / allHours;
        // A minimum or maximum still equal in magnitude to StatMinStart was never reached by a
        // value and is written as 0.
        for (int p = 0; p < 13; ++p)
            for (int k = 0; k < 2; ++k)
                if (std::abs(r.vStats[k][p]) == StatMinStart) r.vStats[k][p] = 0;
    }
}

// Statistics over hours First..Last of each series named by index in Series. Accum gathers min,
// max and sum across successive periods and is reset only when FirstPeriod is true.
void TXJHourlyReports::ExecuteStats(bool FirstPeriod, int First, int Last, const std::vector<std::int32_t>& Series,
                                    std::vector<TXJStatsValue>& Stats, std::vector<TXJStatsValue>& Accum) const
{
    // The range is clipped to the last hour, so e.g. First 8000 and Last 9000 with 8760 hours
    // reads hours 8000..8759.
    Last = std::min(Last, FNbValues - 1);
    // The vectors only ever grow, so slots beyond Series.size() keep their earlier contents.
    Stats.resize(std::max(Stats.size(), Series.size()));
    Accum.resize(std::max(Accum.size(), Series.size()));
    if (FirstPeriod)
        for (auto& a : Accum) a = {StatMinStart, StatMaxStart, 0, 0};
    // Example: First 24 and Last 47 give 24 hours, and the average is Sum/24.
    const int nbRead = Last >= First ? Last - First + 1 : 0;
    for (std::size_t k = 0; k < Series.size(); ++k) {
        TXJStatsValue s{StatMinStart, StatMaxStart, 0, 0};
        const int idx = Series[k];
        const bool known = idx >= 0 && idx < static_cast<int>(Results.size());
        for (int h = std::max(First, 0); known && h <= Last; ++h) {
            const auto& values = Results[static_cast<std::size_t>(idx)].values;
            if (h >= static_cast<int>(values.size())) break;
            const double v = values[static_cast<std::size_t>(h)];
            s.Min = std::min(s.Min, v);
            s.Max = std::max(s.Max, v);
            s.Sum += v;
        }
        // A series index outside Results also yields all-zero statistics and leaves its
        // accumulator unchanged.
        if (nbRead == 0 || !known) {
            // an empty period has statistics of 0 and leaves the totals alone
            Stats[k] = {};
            continue;
        }
        s.Avg = s.Sum / nbRead;
        Stats[k] = s;
        Accum[k].Min = std::min(Accum[k].Min, s.Min);
        Accum[k].Max = std::max(Accum[k].Max, s.Max);
        Accum[k].Sum += s.Sum;
    }
}

namespace {

// Column 0 holds the French name and column 1 the English one, picked by Language(). The row order
// matches vStats rows 0..3.
constexpr std::array<std::array<const char*, 2>, 4> StatNames{
    {{"Min", "Min"}, {"Max", "Max"}, {"Moy", "Avg"}, {"Som", "Sum"}}};
// Thirteen periods: twelve months and a Total row, matching vStats column 12.
constexpr std::array<std::array<const char*, 2>, 13> PeriodNames{{{"Janvier", "January"},
                                                                  {"Février", "February"},
                                                                  {"Mars", "March"},
                                                                  {"Avril", "April"},
                                                                  {"Mai", "May"},
                                                                  {"Juin", "June"},
                                                                  {"Juillet", "July"},
                                                                  {"Août", "August"},
                                                                  {"Septembre", "September"},
                                                                  {"Octobre", "October"},
                                                                  {"Novembre", "November"},
                                                                  {"Décembre", "December"},
                                                                  {"Total", "Total"}}};

// Empty fields are kept: "a\t\tb" gives "a", "", "b", a trailing tab adds an empty last field, and
// an empty line gives one empty field.
std::vector<std::string> SplitTabs(const std::string& Line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = Line.find('\t', start);
        fields.push_back(Line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

std::string Number10(double v, const plat::TFormatSettings& fs)
{
    // General format with 10 significant digits.
    return plat::FloatToStrF(v, plat::ffGeneral, 10, 0, fs);
}

int Language() { return CurrentLanguage == lgEnglish ? 1 : 0; }

}   // namespace

// Expects kind, object and a comma-separated list of variable numbers, separated by tabs.
void TXJHourlyReports::Add(const std::string& Line)
{
    const std::vector<std::string> fields = SplitTabs(Line);
    if (fields.size() < 3) return;
    const std::string kindText = plat::UpperCase(plat::Trim(fields[0]));
    static constexpr std::string_view kinds = "LSP-";
    // Only the first letter counts: L gives 0, S gives 1, P gives 2 and '-' gives 3. Any other
    // letter drops the line.
    const std::size_t kind = kindText.empty() ? std::string_view::npos : kinds.find(kindText[0]);
    if (kind == std::string_view::npos) return;
    std::string object = plat::UpperCase(plat::Trim(fields[1]));
    // A space or a system must be one of this building's.
    if (object.starts_with("SP") || object.starts_with("ZC")) {
        // Space and system tags that this building lacks drop the line, as does a missing
        // building. Other objects pass unchecked.
        if (!FBuilding || !FBuilding->ThermalSpaces().FindSpaceFromTag(object)) return;
    } else if (object.starts_with("SYST")) {
        if (!FBuilding || !FBuilding->HvacSystems().FindHvacFromTag(object)) return;
    }
    rHourlyReport r;
    // Kinds S and '-' both go to the systems section; '-' also sets CheckPlant.
    r.TypeOf = kind == 0 ? dstLOADS : kind == 2 ? dstPLANT : dstSYSTEMS;
    r.CheckPlant = kind == 3;
    r.CheckMeter = 0;
    // A last character from 0 to 3 picks a heating source, e.g. "METER-1" picks hsNaturalGas. The
    // object is replaced by the calculation's meter keyword only when both the calculation and the
    // link function exist.
    if (object.starts_with("METER-") && !object.empty()) {
        const char last = object.back();
        if (last >= '0' && last <= '3') {
            static constexpr std::array<TXJHeatingSource, 4> meters{hsElectricity, hsNaturalGas, hsPropane,
                                                                    hsMazoutOil};
            TXJCustomCalculation* calc = FBuilding ? FBuilding->Calculation() : nullptr;
            const auto& keyword = BuildingLinks().CalculationMeterKeyword;
            if (calc && keyword) object = keyword(calc, meters[static_cast<std::size_t>(last - '0')]);
        }
    }
    r.VarType = object;
    for (const std::string& item : plat::SplitText(fields[2], ",")) {
        int no = 0;
        // Non-integers and zeros are skipped. Negatives stay signed in VarNo but appear unsigned
        // in VarList, so "3,-5,x,0" gives VarNo {3,-5} and VarList "3,5".
        if (!plat::TryStrToInt(plat::Trim(item), no) || no == 0) continue;
        // A number an earlier definition of the same section and object already asks for.
        const bool known = std::any_of(ListRep.begin(), ListRep.end(), [&](const rHourlyReport& e) {
            return e.TypeOf == r.TypeOf && e.VarType == r.VarType &&
                std::find(e.VarNo.begin(), e.VarNo.end(), no) != e.VarNo.end();
        });
        if (known) continue;
        r.VarNo.push_back(no);
        r.VarList += (r.VarList.empty() ? "" : ",") + std::to_string(std::abs(no));
    }
    r.VarNb = static_cast<std::int32_t>(r.VarNo.size());
    // The count goes up even when no number is left, so NbVar counts definitions, not variables.
    ++FnbVar[r.TypeOf];
    ListRep.push_back(std::move(r));
}

bool TXJHourlyReports::IsNeeded(const rHourlyReport& Report) const
{
    switch (Report.TypeOf) {
    case dstLOADS: return true;
    case dstSYSTEMS:
        if (!FBuilding) return true;
        // Systems reports marked with '-' are dropped when the building needs a plant.
        if (Report.CheckPlant && FBuilding->NeedPlant()) return false;
        // A negative CheckMeter is always needed. Otherwise the meter at CheckMeter+1, capped at
        // 4, must not be disabled; Add sets 0, so index 1 is checked.
        return Report.CheckMeter < 0 ||
            !FBuilding->GetDisableMeter(static_cast<TXJEnergyType>(std::min(Report.CheckMeter + 1, 4)));
    // Plant reports are needed only when a building exists and needs a plant.
    case dstPLANT: return FBuilding && FBuilding->NeedPlant();
    default: return false;
    }
}

bool TXJHourlyReports::HasSectionReports(TXJDoe2SectionType Section) const
{
    if (Section == dstECONOMICS) return false;
    return std::any_of(ListRep.begin(), ListRep.end(),
                       [&](const rHourlyReport& r) { return r.TypeOf == Section && r.VarNb > 0 && IsNeeded(r); });
}

// A section beyond FnbVar's size counts as 0.
int TXJHourlyReports::NbVar(TXJDoe2SectionType Section) const { return Section < FnbVar.size() ? FnbVar[Section] : 0; }

void TXJHourlyReports::WriteTable(plat::TStringList& Lines) const
{
    Lines.Add("Hourly Reports\t" + std::to_string(FNbResults));
    const int titles = NbTitles();
    for (int k = 0; k < FNbResults && k < static_cast<int>(Results.size()); ++k) {
        std::string line;
        for (int i = 0; i < titles; ++i)
            line += Results[static_cast<std::size_t>(k)].title[static_cast<std::size_t>(i)] + " ";
        Lines.Add(line);
    }
    Lines.Add("");
}

void TXJHourlyReports::ResetResults(bool ResetTitle)
{
    // The series are kept, but each one's values shrink to a single -1 placeholder, and its day
    // values to one zeroed day.
    FNbValues = 0;
    for (auto& r : Results) {
        r.nbValues = 0;
        if (ResetTitle) {
            r.title = {};
            r.titles.clear();
        }
        r.values.assign(1, -1.0);
        r.nbDDvalues = 0;
        r.DDvalues.assign(1, std::array<double, 24>{});
    }
}

std::string TXJHourlyReports::MonthlyStatsFilename() const
{
    return XJBuildingFileName(FBuilding) + GetTag() + "m.xls";
}

void TXJHourlyReports::SaveHourlyFile(bool TextForm) const
{
    // The text form uses the file format settings and the spreadsheet form uses the user's.
    // LoadHourlyFile picks the same settings so that dates and numbers parse back.
    const plat::TFormatSettings& fs = TextForm ? FileFormatSettings : UserPlainFormatSettings;
    plat::TStringList sl;
    const int titles = NbTitles();
    for (int i = 0; i < titles; ++i) {
        // Every title row starts with one cell, so the titles line up above their value columns.
        // Only the first row says "Date".
        std::string line = i == 0 ? "Date\t" : "x\t";
        for (int k = 0; k < FNbResults; ++k)
            line += Results[static_cast<std::size_t>(k)].title[static_cast<std::size_t>(i)] + "\t";
        sl.Add(line);
    }
    const TXJBillingDates* billing = XJBuildingBillingDates(FBuilding);
    const double first = billing ? billing->FirstDate() : 0;
    for (int h = 0; h < FNbValues; ++h) {
        // Hour h falls h/24 days after the first billing date, e.g. h=36 gives the second day at
        // 12:00.
        const double when = first + h / 24.0;
        std::string line = plat::DateToStr(when, fs) + " " + plat::TimeToStr(when, fs) + "\t";
        for (int k = 0; k < FNbResults; ++k) {
            const auto& values = Results[static_cast<std::size_t>(k)].values;
            // A series with fewer values than the hour count gets -1 in the missing cells.
            line +=
                Number10(h < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(h)] : -1.0, fs) + "\t";
        }
        sl.Add(line);
    }
    sl.SaveToFile(GetHourlyFilename(TextForm));
}

void TXJHourlyReports::SaveMonthlyFile() const
{
    const plat::TFormatSettings& fs = UserPlainFormatSettings;
    plat::TStringList sl;
    const int titles = NbTitles();
    for (int i = 0; i < titles; ++i) {
        // Each series spans four columns (min, max, average, sum), hence the three extra tabs
        // after each title.
        std::string line = i == 0 ? "Mois\t" : "\t";
        for (int k = 0; k < FNbResults; ++k)
            line += Results[static_cast<std::size_t>(k)].title[static_cast<std::size_t>(i)] + "\t\t\t\t";
        sl.Add(line);
    }
    std::string names = "\t";
    for (int k = 0; k < FNbResults; ++k)
        for (const auto& n : StatNames) names += std::string(n[static_cast<std::size_t>(Language())]) + "\t";
    sl.Add(names);
    for (std::size_t p = 0; p < 13; ++p) {
        std::string line = std::string(PeriodNames[p][static_cast<std::size_t>(Language())]) + "\t";
        for (int k = 0; k < FNbResults; ++k)
            for (std::size_t kind = 0; kind < 4; ++kind)
                line += Number10(Results[static_cast<std::size_t>(k)].vStats[kind][p], fs) + "\t";
        sl.Add(line);
    }
    sl.SaveToFile(MonthlyStatsFilename());
}

bool TXJHourlyReports::LoadHourlyFile(bool TextForm)
{
    const std::string name = GetHourlyFilename(TextForm);
    if (!plat::FileExists(name)) return false;
    plat::TStringList sl;
    sl.LoadFromFile(name);
    const int titles = NbTitles();
    // The file must hold at least all the title rows; a file of exactly that many rows loads with
    // zero hours.
    if (titles <= 0 || sl.Count() < titles) return false;
    const plat::TFormatSettings& fs = TextForm ? FileFormatSettings : UserPlainFormatSettings;
    std::vector<std::string> head = SplitTabs(sl.Get(0));
    // The series count is the header's fields less the date column, less the empty field left by a
    // trailing tab. For example, "Date\tA\tB\t" gives 4 fields, then 3, then 2.
    int series = static_cast<int>(head.size()) - 1;
    if (!head.empty() && plat::Trim(head.back()).empty()) --series;
    series = std::max(series, 0);
    FNbValues = sl.Count() - titles;
    Results.assign(static_cast<std::size_t>(series), rHourlyReportResults());
    for (int k = 0; k < series; ++k) Results[static_cast<std::size_t>(k)].index = k;
    for (int i = 0; i < titles; ++i) {
        const std::vector<std::string> fields = SplitTabs(sl.Get(i));
        for (int k = 0; k < series; ++k) {
            auto& r = Results[static_cast<std::size_t>(k)];
            const std::size_t f = static_cast<std::size_t>(k) + 1;
            r.title[static_cast<std::size_t>(i)] = f < fields.size() ? fields[f] : std::string();
            r.titles += (i == 0 ? "" : " ") + r.title[static_cast<std::size_t>(i)];
        }
    }
    // Each hour starts in month 12, so an unreadable date only feeds the total column.
    Months.assign(static_cast<std::size_t>(FNbValues), 12);
    for (auto& r : Results) {
        r.nbValues = FNbValues;
        r.values.assign(static_cast<std::size_t>(FNbValues), -1.0);
    }
    for (int h = 0; h < FNbValues; ++h) {
        const std::vector<std::string> fields = SplitTabs(sl.Get(titles + h));
        // The month of the date, else the number before "/" less one, else 12.
        int month = 12;
        plat::TDateTime when = 0;
        // SplitTabs always returns at least one field, so fields[0] exists even on an empty row.
        const std::string date = plat::Trim(fields[0]);
        // A full date and time is tried first, then only the part before the first space as a
        // date.
        if (plat::TryStrToDateTime(date, when, fs) || plat::TryStrToDate(date.substr(0, date.find(' ')), when, fs)) {
            int y = 0, m = 0, d = 0;
            plat::DecodeDate(when, y, m, d);
            // DecodeDate gives months 1..12; Months stores 0..11.
            month = m - 1;
        } else if (int n = 0; plat::TryStrToInt(plat::Trim(date.substr(0, date.find('/'))), n) && n >= 1 && n <= 12)
            month = n - 1;
        Months[static_cast<std::size_t>(h)] = month;
        for (int k = 0; k < series; ++k) {
            const std::size_t f = static_cast<std::size_t>(k) + 1;
            double v = -1.0;
            // Missing or unparsable cells become -1.
            if (f >= fields.size() || !plat::TryStrToFloat(plat::Trim(fields[f]), v, fs)) v = -1.0;
            Results[static_cast<std::size_t>(k)].values[static_cast<std::size_t>(h)] = v;
        }
    }
    FNbResults = series;
    return true;
}

void TXJHourlyReports::Load()
{
    ResetResults(false);
    FNbResults = 0;
    // The text form is tried first and the spreadsheet form only if that fails.
    if (!LoadHourlyFile(true) && !LoadHourlyFile(false)) {
        FNbValues = 0;
        return;
    }
    // The statistics are computed before the date periods are added and executed.
    ExecuteStats();
    FStatsDates->AddDates();
    for (int i = 0; i < FStatsDates->Count(); ++i) FStatsDates->Items(i)->Execute();
}

void TXJHourlyReports::Execute()
{
    // Nothing is written when there are no series.
    if (FNbResults <= 0) return;
    // Both hourly forms are written first. The monthly file needs ExecuteStats to have run, since
    // it prints vStats.
    SaveHourlyFile(false);
    SaveHourlyFile(true);
    ExecuteStats();
    SaveMonthlyFile();
    for (int i = 0; i < FStatsDates->Count(); ++i) FStatsDates->Items(i)->Execute();
    FStatsDates->SaveFiles();
}
