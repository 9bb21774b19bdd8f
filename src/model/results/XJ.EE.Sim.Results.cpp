/*
 * Computes, keeps and writes the results a building derives after a simulation run.
 * TXJEstimatedDemand places each month's electric demand on a percentile curve whose coefficients
 * come from the building view. TXJCookingSimulation keeps a 3 x 3 table of cooking powers and
 * rebuilds the row totals whenever SetPower or LoadInfo writes it. The hourly analysis and
 * influence objects read a file name, a separator code and titles from the view, then write their
 * file whole through AtomicWriteFile. TXJSimulatedHvacSystems recreates its engine-specific
 * systems on each Execute and links each one both ways to a building HVAC system.
 */
#include "XJ.EE.Sim.Results.h"

#include <algorithm>
#include <cmath>

#include "Plat.Debug.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomThermalSpace.h"
#include "TXJHourlyReports.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

namespace {

// A number of the run-information list: either decimal separator; 0 when it does not read.
double InfoNumber(const plat::TStringList& sl, const std::string& Key, bool& Read)
{
    std::string s = plat::Trim(sl.Values(Key));
    // Commas become points so a value written with a comma decimal separator still parses with
    // FileFormatSettings; for example "12,5" reads as 12.5.
    std::replace(s.begin(), s.end(), ',', '.');
    double v = 0;
    // Read is false for an absent, blank or unparsable value, which lets a caller tell a written 0
    // from a missing one.
    Read = !s.empty() && plat::TryStrToFloat(s, v, FileFormatSettings);
    return Read ? v : 0;
}
// This overload is for callers that treat a missing value and a written 0 alike.
double InfoNumber(const plat::TStringList& sl, const std::string& Key)
{
    bool read = false;
    return InfoNumber(sl, Key, read);
}

// Index k of FStatisticalMarker holds percentile MarkerPercentiles[k], and the info keys embed the
// number, so "BPP503" is the median marker of month index 3.
constexpr std::array<int, 3> MarkerPercentiles{25, 50, 75};

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJEstimatedDemand

TXJEstimatedDemand::TXJEstimatedDemand(TXJCustomBuilding* cBuilding) : TXJObject("BPP"), FBuilding(cBuilding) {}

void TXJEstimatedDemand::ExecuteInfo(plat::TStringList& sl) const
{
    // The flag is written as exactly 1 or 0 because LoadInfo accepts only 1.
    sl.Add(std::string("BPPOK=") + (FHaveResults ? "1" : "0"));
    // This writes 36 marker lines, months outer and markers inner; LoadInfo reads them back by
    // key, so their order does not matter to it.
    for (int m = 0; m < 12; ++m)
        for (std::size_t k = 0; k < MarkerPercentiles.size(); ++k)
            sl.Add("BPP" + std::to_string(MarkerPercentiles[k]) + std::to_string(m) + "=" +
                   plat::FloatToStrF(FStatisticalMarker[k][static_cast<std::size_t>(m)], plat::ffFixed, 15, 2,
                                     FileFormatSettings));
}

void TXJEstimatedDemand::LoadInfo(const plat::TStringList& sl)
{
    int ok = 0;
    // A missing value, a non-integer or any value other than 1 all leave the object without
    // results.
    FHaveResults = plat::TryStrToInt(plat::Trim(sl.Values("BPPOK")), ok) && ok == 1;
    for (int m = 0; m < 12; ++m)
        for (std::size_t k = 0; k < MarkerPercentiles.size(); ++k)
            FStatisticalMarker[k][static_cast<std::size_t>(m)] =
                InfoNumber(sl, "BPP" + std::to_string(MarkerPercentiles[k]) + std::to_string(m));
}

double TXJEstimatedDemand::GetPercentile(int Month) const
{
    return Month >= 0 && Month < 12 ? FPercentile[static_cast<std::size_t>(Month)] : 0;
}

double TXJEstimatedDemand::GetStatisticalMarker(int Index, int Month) const
{
    if (Index < 0 || Index > 2 || Month < 0 || Month >= 12) return 0;
    return FStatisticalMarker[static_cast<std::size_t>(Index)][static_cast<std::size_t>(Month)];
}

void TXJEstimatedDemand::Execute()
{
    // The flag is cleared first so an early return below reports no results, though both arrays
    // keep their previous values.
    FHaveResults = false;
    const TXJvarFile* view = SimulationGlobals().BuildingView.Get();
    if (!view || !FBuilding) return;
    const auto& vocationOf = BuildingLinks().ProjectBuildingVocation;
    // Without a project or a vocation callback, bvUndefined is used to pick the coefficient set.
    const TXJBuildingVocation vocation =
        FBuilding->Project() && vocationOf ? vocationOf(FBuilding->Project()) : bvUndefined;
    // BPP_IDXV maps the vocation to a coefficient set; -1 means that vocation has no curve.
    const int idx = view->GetVarI("BPP_IDXV", vocation);
    if (idx == -1) return;
    // Element 0 of BPP_NBC gives the number of coefficient rows, and element 1 the number of
    // polynomial terms per row.
    const int rows = view->GetVarI("BPP_NBC", 0);
    const int cols = view->GetVarI("BPP_NBC", 1);
    // The curve needs four rows of coefficients; a shorter table gives no result rather than reading past it.
    if (rows < 4 || cols < 1) return;
    std::vector<std::vector<double>> c(static_cast<std::size_t>(rows),
                                       std::vector<double>(static_cast<std::size_t>(cols)));
    // Row r of set idx sits in the variable "BPP_b" followed by r and idx, with one value per
    // term.
    for (int r = 1; r <= rows; ++r)
        for (int j = 0; j < cols; ++j)
            c[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(j)] =
                view->GetVarF("BPP_b" + std::to_string(r) + std::to_string(idx), j);
    // This evaluates row r as a polynomial in p, c[r][0] + c[r][1]·p + c[r][2]·p² and so on. With
    // coefficients {1, 0.5} and p = 50 it gives 26.
    auto poly = [&c](std::size_t r, double p) {
        double v = 0;
        for (std::size_t j = 0; j < c[r].size(); ++j) v += c[r][j] * std::pow(p, static_cast<double>(j));
        return v;
    };
    for (int m = 0; m < 12; ++m) {
        // The percentile sought is where the curve, scaled by the month's mean, reaches the
        // month's actual electric demand.
        const double mean = FBuilding->GetMeanDemand(etElectricity, m);
        const double demand = FBuilding->GetMonthlyDemand(etElectricity, m);
        // The demand of the curve at a percentile: 0 without consumption, -1 when it cannot be computed.
        auto f = [&](double p) {
            if (mean <= 0) return 0.0;
            const double b = std::log10(mean);
            // The curve is (P0 + P1·b + P2/a)·mean, with b = log10(mean), a = exp(P3·b) and Pr the
            // value of row r at p. Only rows 0 to 3 are read. For example, mean 100 gives b = 2;
            // with P0 = 1.2 and P1 = P2 = P3 = 0 the curve gives 120.
            const double a = std::exp(poly(3, p) * b);
            // An a that underflows to 0 would make P2/a divide by zero, so the curve returns 0
            // instead.
            if (a == 0) return 0.0;
            const double v = (poly(0, p) + poly(1, p) * b + poly(2, p) / a) * mean;
            return std::isfinite(v) ? v : -1.0;
        };
        double percentile = 0;
        // Without consumption the curve is 0 everywhere and places no demand: the percentile stays 0.
        if (mean <= 0 || f(0) > demand)
            percentile = 0;
        else if (f(100) < demand)
            percentile = 100;
        else {
            // Bisection assumes the curve rises with p: a point above the demand lowers the upper
            // bound, and a point below raises the lower bound.
            double low = 0, high = 100, middle = 50;
            // The percentile stays -1 if 100 halvings never come within 0.1 of the demand.
            percentile = -1;
            for (int step = 0; step < 100; ++step) {
                const double d = f(middle) - demand;
                // The tolerance is 0.1 in demand units; for example, demand 500 and f(50) = 500.05
                // stop the search at percentile 50.
                if (std::fabs(d) <= 0.1) {
                    percentile = middle;
                    break;
                }
                if (d > 0)
                    high = middle;
                else if (d < 0)
                    low = middle;
                middle = low + (high - low) / 2;
            }
        }
        FPercentile[static_cast<std::size_t>(m)] = percentile;
        // The markers are the curve's values at 25, 50 and 75, computed even when the percentile
        // came from the 0 or 100 branch.
        for (std::size_t k = 0; k < MarkerPercentiles.size(); ++k)
            FStatisticalMarker[k][static_cast<std::size_t>(m)] = f(MarkerPercentiles[k]);
    }
    FHaveResults = true;
}

// ---------------------------------------------------------------------------------------------------------
// TXJCookingSimulation

TXJCookingSimulation::TXJCookingSimulation(TXJCustomBuilding* cBuilding) : FBuilding(cBuilding) {}

double TXJCookingSimulation::Power(int i, int j) const
{
    // at() throws std::out_of_range when i or j lies outside 0 to 2.
    return FPower.at(static_cast<std::size_t>(i)).at(static_cast<std::size_t>(j));
}

void TXJCookingSimulation::SetPower(int i, int j, double Value)
{
    auto& row = FPower.at(static_cast<std::size_t>(i));
    row.at(static_cast<std::size_t>(j)) = Value;
    // The total is rebuilt from the whole row, so it equals the row sum after every call.
    FTotalPower[static_cast<std::size_t>(i)] = row[0] + row[1] + row[2];
}

double TXJCookingSimulation::GetTotalPower(int i) const { return FTotalPower.at(static_cast<std::size_t>(i)); }

bool TXJCookingSimulation::HasPower() const
{
    // Only a strictly positive power counts, so a table of zeros and negatives gives false.
    for (const auto& row : FPower)
        for (double p : row)
            if (p > 0) return true;
    return false;
}

double TXJCookingSimulation::CookingPower() const { return FTotalPower[0] + FTotalPower[1] + FTotalPower[2]; }

void TXJCookingSimulation::Reset()
{
    // Both arrays are zeroed; LoadInfo relies on this before its earlier-form branch fills only
    // row 1.
    FPower = {};
    FTotalPower = {};
}

double TXJCookingSimulation::GetRatio(int i, int j) const
{
    double total = GetTotalPower(i);
    // Rows 1 and 2 share one denominator. For example, totals of 300 and 100 with power (1,0) = 60
    // give 60 / 400 = 0.15, while row 0 uses only its own total.
    if (i == 1)
        total += FTotalPower[2];
    else if (i == 2)
        total += FTotalPower[1];
    return total == 0 ? 0 : Power(i, j) / total;
}

double TXJCookingSimulation::GetEnergyRatio(int a, int b) const
{
    // An a of 1 selects rows 1 and 2 and any other value selects row 0, and b works the same way
    // for columns. So a = 1, b = 0 sums powers (1,0) and (2,0) over the totals of rows 1 and 2.
    const std::vector<int> rows = a == 1 ? std::vector<int>{1, 2} : std::vector<int>{0};
    const std::vector<int> cols = b == 1 ? std::vector<int>{1, 2} : std::vector<int>{0};
    double sum = 0, totals = 0;
    for (int i : rows) {
        totals += GetTotalPower(i);
        for (int j : cols) sum += Power(i, j);
    }
    // When the selected totals are not positive, the totals themselves are returned, which is 0
    // for empty rows.
    return totals > 0 ? sum / totals : totals;
}

void TXJCookingSimulation::ExecuteInfo(plat::TStringList& sl) const
{
    // Nine keys, P11 to P33, are counted from 1, and their values are truncated to whole numbers,
    // so fractions of a BTU/h do not survive a round trip through LoadInfo.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            sl.Add("P" + std::to_string(i + 1) + std::to_string(j + 1) + "=" +
                   std::to_string(plat::Trunc(Power(i, j))));
}

void TXJCookingSimulation::LoadInfo(const plat::TStringList& sl)
{
    // Clearing first makes any key absent from the list read as 0.
    Reset();
    // The current form has only two-digit keys, so "P1" is absent, InfoNumber returns 0 and the
    // nine-key branch runs instead.
    if (const double p1 = InfoNumber(sl, "P1"); p1 > 0) {
        // The earlier form: the natural-gas row only, split between propane, gas and the rest.
        const double p3 = InfoNumber(sl, "P3"), p4 = InfoNumber(sl, "P4");
        // Column 0 gets P1 less P3 and P4; for example, P1 = 1000, P3 = 200 and P4 = 100 give
        // {700, 200, 100}.
        FPower[1] = {p1 - p3 - p4, p3, p4};
    } else
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j)
                FPower[i][j] = InfoNumber(sl, "P" + std::to_string(i + 1) + std::to_string(j + 1));
    // Both branches write FPower directly rather than through SetPower, so the totals are rebuilt
    // here.
    for (std::size_t i = 0; i < 3; ++i) FTotalPower[i] = FPower[i][0] + FPower[i][1] + FPower[i][2];
}

void TXJCookingSimulation::WriteTable(plat::TStringList& sl) const
{
    const TXJSimulationGlobals& g = SimulationGlobals();
    for (int i = 0; i < 3; ++i) {
        // Each of the three rows gets one line, labelled from two results captions and the row's
        // energy name, followed by its three powers separated by tabs.
        std::string line = g.ResultsCaption(47) + " -" + g.ResultsCaption(54) + "- " +
            std::string(CookingEnergyNames(static_cast<std::size_t>(i))) + " [BTU/H]\t";
        for (int j = 0; j < 3; ++j) line += FormatFloatTab(2, 15, Power(i, j));
        sl.Add(line);
    }
    sl.Add("");
}

void TXJCookingSimulation::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    sl.addFmt("HasPower", std::string(YesNoTexts(HasPower() ? 1 : 0)));
    sl.addFmt("CookingPower", CookingPower(), 4, 15);
    for (int i = 0; i < 3; ++i) {
        sl.addFmt("TotalPower." + std::to_string(i), GetTotalPower(i), 4, 15);
        for (int j = 0; j < 3; ++j) {
            sl.addFmt("Power." + std::to_string(i) + std::to_string(j), Power(i, j), 4, 15);
            sl.addFmt("Ratio." + std::to_string(i) + std::to_string(j), GetRatio(i, j), 4, 15);
        }
    }
    // EnergyRatio is listed for a and b from 0 to 2, but only 1 selects both fuels, so 0 and 2
    // give the same electricity rows or columns.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            sl.addFmt("EnergyRatio." + std::to_string(i) + std::to_string(j), GetEnergyRatio(i, j), 4, 15);
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------------------------------------
// TXJHourlyReportAnalysisFile

TXJHourlyReportAnalysisFile::TXJHourlyReportAnalysisFile(TXJCustomBuilding* cBuilding)
    : TXJObject("ASH"), FBuilding(cBuilding)
{}

void TXJHourlyReportAnalysisFile::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    sl.addFmt("Separator", FSeparator);
    sl.addFmt("FileName", FFileName);
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

namespace {

// A file of the results folder: no folder part, not the folder itself or its parent.
bool IsPlainFileName(const std::string& s)
{
    // The three-character string_view includes the NUL character, which a plain literal would stop
    // at, so a name with a slash, backslash or NUL is refused.
    return !s.empty() && s != "." && s != ".." && s.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

}   // namespace

void TXJHourlyReportAnalysisFile::Execute()
{
    // Everything is cleared first so a refused name leaves no stale file name, separator, titles
    // or columns.
    FFileName.clear();
    FSeparator.clear();
    Titles.Clear();
    ItemIndx.clear();
    const TXJvarFile* view = SimulationGlobals().BuildingView.Get();
    if (!FBuilding || !view) return;
    const std::string tag = GetTag();
    // The name is the view line keyed by this object's tag followed by "FIC".
    const std::string name = plat::Trim(view->GetLine(tag + "FIC"));
    if (!IsPlainFileName(name)) {
        plat::DebugOutput("Analyse horaire non écrite : nom de fichier invalide « " + name + " »");
        return;
    }
    // The name is joined to the building's results path; the check above keeps any folder part out
    // of the name.
    FFileName = FBuilding->PathRES() + name;
    const int code = view->GetVarI(tag + "SEP", 0);
    // A character of the code page; anything else (absent, 0, negative, too large) is a tab.
    FSeparator = code >= 1 && code <= 255 ? plat::Cp1252ToUtf8(std::string(1, static_cast<char>(code))) : "\t";
    // The titles are the TIT line split on "|", and their count sets how many columns each row
    // has.
    if (const std::string titles = view->GetLine(tag + "TIT"); !titles.empty())
        for (const std::string& t : plat::SplitText(titles, "|")) Titles.Add(t);

    const TXJHourlyReports& reports = FBuilding->HourlyReports();
    // The first six titles take, in order, year, month, day, hour, electricity and outside
    // temperature. Any later title maps to -1, and its column is written as -1.
    const std::array<int, 6> columns{reports.FindItem(hriYear),       reports.FindItem(hriMonth),
                                     reports.FindItem(hriDay),        reports.FindItem(hriHour),
                                     reports.FindItem(etElectricity), reports.FindItem(hriExtTemp)};
    for (int j = 0; j < Titles.Count(); ++j)
        ItemIndx.push_back(j < static_cast<int>(columns.size()) ? columns[static_cast<std::size_t>(j)] : -1);

    // The old file is deleted before the checks below, so having no titles or no results leaves no
    // file at all.
    if (plat::FileExists(FFileName)) plat::DeleteFile(FFileName);
    if (Titles.Count() == 0 || reports.NbResults() == 0) return;
    std::string text = plat::JoinText(Titles.ToVector(), FSeparator) + "\r\n";
    // One row is written per hourly value; an unmatched item, or an hour beyond an item's values,
    // writes -1.
    for (int h = 0; h < reports.NbValues(); ++h) {
        for (std::size_t j = 0; j < ItemIndx.size(); ++j) {
            double v = -1;
            if (const int k = ItemIndx[j]; k >= 0 && k < static_cast<int>(reports.Results.size())) {
                const auto& values = reports.Results[static_cast<std::size_t>(k)].values;
                if (h < static_cast<int>(values.size())) v = values[static_cast<std::size_t>(h)];
            }
            // Values use general format with 12 significant digits and FileFormatSettings; the
            // separator precedes every value but the first.
            text += (j == 0 ? "" : FSeparator) + plat::FloatToStrF(v, plat::ffGeneral, 12, 0, FileFormatSettings);
        }
        text += "\r\n";
    }
    plat::AtomicWriteFile(FFileName, text);
}

// ---------------------------------------------------------------------------------------------------------
// TXJInfluenceResults

TXJInfluenceResults::TXJInfluenceResults(TXJCustomBuilding* cBuilding) : TXJObject("INFLU"), FBuilding(cBuilding) {}

namespace {

// This is both the number of table rows and the Row range of GetInfluence.
constexpr int InfluenceRows = 7;

// The suffix joins the building's own name: a folder part or an empty text would put the table elsewhere.
bool IsPlainSuffix(const std::string& s)
{
    // Unlike IsPlainFileName, "." and ".." pass here, since appended to the name they form no
    // folder part.
    return !s.empty() && s.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::string InfluenceSuffix(const std::string& Tag0)
{
    const TXJvarFile* view = SimulationGlobals().BuildingView.Get();
    // The suffix is element 0 of the tag's FIC variable; without a view it is empty, which Execute
    // refuses.
    return view ? view->GetVarS(Tag0 + "FIC", 0) : std::string();
}

}   // namespace

std::string TXJInfluenceResults::FileName() const
{
    return (FBuilding ? FBuilding->GetFileName() : std::string()) + InfluenceSuffix(GetTag0());
}

bool TXJInfluenceResults::IncludeColumn(TXJEnergyType Energy, TXJEnergyTransfertMode Mode)
{
    // Execute therefore builds five columns: electricity heating, electricity cooling, and heating
    // for each of the three fuels.
    return Energy == etElectricity || Mode == etmHeating;
}

TXJUsageID TXJInfluenceResults::GetEndUseOfMode(TXJEnergyTransfertMode Mode)
{
    // Any mode other than cooling counts as space heating.
    return Mode == etmCooling ? ueSpaceCool : ueSpaceHeat;
}

double TXJInfluenceResults::GetInfluence(TXJEnergyType Energy, TXJEnergyTransfertMode Mode, int Row) const
{
    if (!FBuilding) return 0;
    // The row's peak component is summed over both of its parts, selected by a third argument of 0
    // and 1.
    const double s =
        FBuilding->GetSimulatedPeakComponent(Row, Mode, 0) + FBuilding->GetSimulatedPeakComponent(Row, Mode, 1);
    const int month = FBuilding->GetPeakMonth(Mode);
    const double f = FBuilding->GetSimulatedModeMonthlyLoad(Mode, month);
    const double g = FBuilding->GetPeakBreakDownPourcentage(Energy, GetEndUseOfMode(Mode), month);
    // The influence is the end use's peak-month share g times the component s, over the mode's
    // load f in that month. For example, g = 0.6, s = 20 and f = 40 give 0.3; a zero load skips
    // the division.
    const double h = f != 0 ? g * s / f : g * s;
    // Magnitudes below 0.01 are written as 0.
    return std::fabs(h) < 0.01 ? 0 : h;
}

void TXJInfluenceResults::Execute()
{
    if (!FBuilding) return;
    const std::string suffix = InfluenceSuffix(GetTag0());
    if (!IsPlainSuffix(suffix)) {
        plat::DebugOutput("Table d'influence non écrite : suffixe de fichier invalide « " + suffix + " »");
        return;
    }
    const TXJvarFile* view = SimulationGlobals().BuildingView.Get();
    // Without a view the code is -1, which falls to a tab below.
    const int code = view ? view->GetVarI(GetTag0() + "SEP", 0) : -1;
    // A character of the code page; anything else (absent, 0, negative, too large) is a tab.
    const std::string sep =
        code >= 1 && code <= 255 ? plat::Cp1252ToUtf8(std::string(1, static_cast<char>(code))) : "\t";

    // Columns follow the loops, energies outer and modes inner, and the header line and each row
    // use this same order.
    std::vector<std::pair<TXJEnergyType, TXJEnergyTransfertMode>> columns;
    for (TXJEnergyType e : {etElectricity, etNaturalGas, etPropane, etMazoutOil})
        for (TXJEnergyTransfertMode m : {etmHeating, etmCooling})
            if (IncludeColumn(e, m)) columns.emplace_back(e, m);

    std::string text = "Influence";
    for (const auto& [e, m] : columns)
        text += sep + std::string(EnergyCaptions(e)) + " " + std::string(EnergyTransferModeNames(m));
    text += "\r\n";
    for (int row = 0; row < InfluenceRows; ++row) {
        text += std::string(InfluenceNames(static_cast<std::size_t>(row)));
        for (const auto& [e, m] : columns) text += sep + FormatFloatUserPlain(15, 2, false, GetInfluence(e, m, row));
        text += "\r\n";
    }
    // The text is built in UTF-8 and converted once, at write time, replacing the whole file.
    plat::AtomicWriteFile(FBuilding->GetFileName() + suffix, plat::Utf8ToCp1252(text));
}

// ---------------------------------------------------------------------------------------------------------
// TXJSimulatedHvacSystem

TXJSimulatedHvacSystem::TXJSimulatedHvacSystem(TXJSimulatedHvacSystems* cSystems, TXJCustomBuilding* cBuilding)
    : TXJObjectOfList(cSystems), FBuilding(cBuilding), FSystems(cSystems)
{
    InitTags("SHS", true);
}

// These base getters return 0 or an empty string; an engine's subclass overrides the ones it
// reports.
double TXJSimulatedHvacSystem::GetSystemLoad(int /*Index*/, int /*Month*/) const { return 0; }

double TXJSimulatedHvacSystem::GetSystemUtility(int /*Index*/, int /*Month*/) const { return 0; }

double TXJSimulatedHvacSystem::GetDeservedArea() const { return 0; }

double TXJSimulatedHvacSystem::GetRefgDefrostEnergy(int /*Month*/) const { return 0; }

double TXJSimulatedHvacSystem::GetRefgTotalEnergy(int /*Month*/) const { return 0; }

// Passing mTot as the month asks GetSystemLoad for the annual value of the same load index.
double TXJSimulatedHvacSystem::GetAnnualSystemLoad(int Index) const { return GetSystemLoad(Index, mTot); }

double TXJSimulatedHvacSystem::GetExhaustAirFlow() const { return 0; }

double TXJSimulatedHvacSystem::GetFanValue() const { return 0; }

double TXJSimulatedHvacSystem::GetMaxPeople() const { return 0; }

double TXJSimulatedHvacSystem::GetOutsideAirRatio() const { return 0; }

std::string TXJSimulatedHvacSystem::GetTypeOf() const { return std::string(); }

double TXJSimulatedHvacSystem::GetUnitLoad(TXJEnergyTransfertMode /*Mode*/) const { return 0; }

double TXJSimulatedHvacSystem::GetHCcapacity(TXJEnergyTransfertMode /*Mode*/) const { return 0; }

double TXJSimulatedHvacSystem::GetDesignHCcapacity(TXJEnergyTransfertMode /*Mode*/) const { return 0; }

// The two ventilation flows have no default value here, unlike the getters above; they go through
// XJ_ABSTRACT, and Vlist calls both.
double TXJSimulatedHvacSystem::GetVentilationFlow() const { XJ_ABSTRACT(TXJSimulatedHvacSystem, GetVentilationFlow); }

double TXJSimulatedHvacSystem::GetVentilationReturnFlow() const
{
    XJ_ABSTRACT(TXJSimulatedHvacSystem, GetVentilationReturnFlow);
}

void TXJSimulatedHvacSystem::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, GetTag());
    sl.addFmt("VentilationFlow", GetVentilationFlow(), 4, 15);
    sl.addFmt("VentilationReturnFlow", GetVentilationReturnFlow(), 4, 15);
    sl.addFmt("DeservedArea", GetDeservedArea(), 4, 15);
    sl.addFmt("RefgDefrostEnergy[mTot]", GetRefgDefrostEnergy(mTot), 4, 15);
    sl.addFmt("RefgTotalEnergy[mTot]", GetRefgTotalEnergy(mTot), 4, 15);
    sl.addFmt("TypeOf", GetTypeOf());
    sl.addFmt("ExhaustAirFlow", GetExhaustAirFlow(), 4, 15);
    sl.addFmt("OutsideAirRatio", GetOutsideAirRatio(), 4, 15);
    sl.addFmt("MaxPeople", GetMaxPeople(), 4, 15);
    sl.addFmt("FanValue", GetFanValue(), 4, 15);
    for (TXJEnergyTransfertMode m : {etmHeating, etmCooling}) {
        // Mode-specific keys are suffixed with the mode's code in brackets.
        const std::string code = "[" + std::string(EnergyTransferModeCodes[m]) + "]";
        sl.addFmt("UnitLoad" + code, GetUnitLoad(m), 4, 15);
        sl.addFmt("DesignHCcapacity" + code, GetDesignHCcapacity(m), 4, 15);
        sl.addFmt("HCcapacity" + code, GetHCcapacity(m), 4, 15);
    }
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------------------------------------
// TXJSimulatedHvacSystems

TXJSimulatedHvacSystems::TXJSimulatedHvacSystems(TXJCustomBuilding* cBuilding) : FBuilding(cBuilding) {}

// The building frees its simulated systems before its HVAC systems.
TXJSimulatedHvacSystems::~TXJSimulatedHvacSystems()
{
    // With no building or no simulated systems there is nothing to unlink.
    if (!FBuilding || Count() == 0) return;
    const TXJHvacSystems& systems = FBuilding->HvacSystems();
    for (int i = 0; i < systems.Count(); ++i)
        if (TXJHvacCustomSystem* sys = systems.Items(i); IndexOf(sys->SimulatedSystem()) >= 0)
            sys->SetSimulatedSystem(nullptr);
}

void TXJSimulatedHvacSystems::ReleaseHvacSystems()
{
    if (!FBuilding) return;
    const TXJHvacSystems& systems = FBuilding->HvacSystems();
    // Unlike the destructor, this unlinks every HVAC system of the building, whatever it points
    // to.
    for (int i = 0; i < systems.Count(); ++i) systems.Items(i)->SetSimulatedSystem(nullptr);
}

void TXJSimulatedHvacSystems::Execute()
{
    // This must precede Clear, which frees the simulated systems the HVAC systems may still point
    // to.
    ReleaseHvacSystems();
    Clear();
    if (!FBuilding) return;
    const TXJHvacSystems& systems = FBuilding->HvacSystems();
    if (systems.Count() == 0) return;
    const TXJCalculationType engine = XJBuildingCalculationType(FBuilding);
    // A count beyond the names has no tag to read by.
    const int count = std::min<int>(FNumberOf, FNames.Count());
    for (int k = 0; k < count; ++k) {
        // The engine's own class, as its layer registered it.
        std::unique_ptr<TXJSimulatedHvacSystem> created = ModelFactories().NewSimulatedSystem(engine, this, FBuilding);
        // If the factory has no class for this engine, the loop stops and only the systems already
        // made remain.
        if (!created) return;
        TXJSimulatedHvacSystem* simulated = created.get();
        simulated->SetTag(FNames.Get(k));
        // The list now owns the object; the raw pointer stays valid while the list holds it.
        Add(std::move(created));
        const std::string tag = simulated->GetTag();
        for (int i = 0; i < systems.Count(); ++i) {
            TXJHvacCustomSystem* sys = systems.Items(i);
            const TXJThermalSpaces& spaces = sys->ThermalSpaces();
            // An HVAC system matches by its own tag or, if it has spaces, by its first space's
            // system tag; the first match wins and later systems are not checked.
            if (sys->GetTag() != tag && (spaces.Count() == 0 || spaces.Items(0)->GetTagSystems() != tag)) continue;
            simulated->SetHvacSystem(sys);
            simulated->SetName(sys->Name());
            // The link goes both ways, and Execute's next call or the destructor undoes the HVAC
            // side.
            sys->SetSimulatedSystem(simulated);
            break;
        }
    }
}
