#include "XJ.EE.Sim.Doe2.ExtractClass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Plat.Debug.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.utils.h"

// Columns: the extractor, the listing, PS-B, PS-E, BEPS, BEPU, LV-B, LS-B, LS-A, header, messages, SS-F, PS-D,
// SV-A, PV-A, SS-P, SS-D, ES-E, ES-D, HR, LV-D, SS-B, PS-F, SS-A, LS-C, REFG, SS-H, PS-H.
constinit const std::array<std::array<std::int32_t, DOE2ReportBits>, 11> DOE2ExtractionModes{{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},   // everything
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},   // loads
    {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1},   // systems and plant
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0},   // systems
    {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 1},   // with economics
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0},   // systems, sizing
    {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1},   // with hourly reports
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0},   // loads, hourly
    {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1},   // economics, hourly
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},   // header alone
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1},   // systems with PV-A, PS-H
}};

TXJDoe2SimulationReport::TXJDoe2SimulationReport(TXJCustomExtractor* cExtractor) : TXJCustomSimulationReport(cExtractor)
{
    FOfsEnd = 3;
    for (const char* t : {"REPORT-", "HOURLY REPORT- REPORT-", "MESSAGE LIST FROM", "CURINV:", "*** FUNCTION ERROR"})
        Title.Add(t);
}

TXJDoe22SimulationReport::TXJDoe22SimulationReport(TXJCustomExtractor* cExtractor)
    : TXJCustomSimulationReport(cExtractor)
{
    FOfsEnd = 3;
    for (const char* t : {"REPORT-", "HOURLY REPORT- REPORT-"}) Title.Add(t);
}

TXJEnergyType EnergyTypeOfDOE2Name(std::string_view Name)
{
    for (std::size_t i = DOE2EnergyNames.size() - 1; i >= 1; --i)
        if (plat::SameText(DOE2EnergyNames[i], Name)) return static_cast<TXJEnergyType>(i);
    return etOther;
}

TXJUsageID UsageIDOfDOE2Name(std::string_view Name)
{
    for (std::size_t i = DOE2EndUseNames.size() - 1; i >= 1; --i)
        if (plat::SameText(DOE2EndUseNames[i], Name)) return static_cast<TXJUsageID>(i);
    return ueUnknown;
}

std::string WordsOf(std::string_view Text)
{
    std::string words;
    bool gap = false;
    for (const char c : Text)
        if (static_cast<unsigned char>(c) <= ' ')
            gap = !words.empty();
        else {
            if (gap) words += ' ';
            gap = false;
            words += c;
        }
    return words;
}

// Energy reports: PS-B, PS-D, PS-E, PS-F, PS-H, BEPS, BEPU.

namespace {

bool EnergyReportCell(int Index, std::size_t Count) { return Index >= 0 && static_cast<std::size_t>(Index) < Count; }

// Word Index (from 0) of a line, words parted by blanks and control characters: a unit as printed, which the
// fields cut at its "/" ("THERM/HR").
std::string WordOfLine(std::string_view Line, int Index)
{
    std::size_t i = 0;
    for (int w = 0;; ++w) {
        while (i < Line.size() && static_cast<unsigned char>(Line[i]) <= ' ') ++i;
        const std::size_t start = i;
        while (i < Line.size() && static_cast<unsigned char>(Line[i]) > ' ') ++i;
        if (start == i) return std::string();
        if (w == Index) return std::string(Line.substr(start, i - start));
    }
}

// A listing wider or longer than the reader's fixed tables: the extra is not read.
void EnergyReportOverflow(const std::string& Report, const std::string& What)
{
    plat::DebugOutput("Rapport " + Report + " : " + What + " au-delà du tableau, ignoré");
}

// A rule of Mark ("=========="): the line holds nothing else but blanks.
bool RuleOf(std::string_view Line, char Mark)
{
    const char marks[] = {Mark, ' ', '\t', '\0'};
    return Line.find(Mark) != std::string_view::npos && Line.find_first_not_of(marks) == std::string_view::npos;
}

// A page head: the line that names the engine ("DOE-2.2-48r"), with the run's date and time.
bool PageHead(std::string_view Line) { return Line.find("DOE-2.") != std::string_view::npos; }

// The rule under a continued page's title: "(CONTINUED)" among dashes.
bool ContinuedRule(std::string_view Line)
{
    static constexpr std::string_view Mark = "(CONTINUED)";
    const std::size_t at = Line.find(Mark);
    if (at == std::string_view::npos) return false;
    return Line.substr(0, at).find_first_not_of("- \t") == std::string_view::npos &&
        Line.substr(at + Mark.size()).find_first_not_of("- \t") == std::string_view::npos;
}

// The six-line cycle of the DOE-2.2 monthly tables: a month code, the values, the peaks, the peaks' days and
// hours, two more lines. A line with a number where a month code is due opens the year block (month 12).
// The year block closes the table: what the engine prints below it (an electric meter's transformer losses)
// opens no block.
struct TXJDoe22MonthCycle {
    int State = 0;
    int Month = 0;
    bool Closed = false;   // the year block's last line was read
    std::array<bool, 13> Marks{};   // the columns whose peak the current block raised

    // The numbers a line of each state holds when whole: the twelve end uses and the total, the peaks, a day and
    // an hour per column, then the two lines of the peak's shares (the total column left blank).
    static constexpr std::array<int, 6> Values{0, 13, 13, 26, 12, 12};

    // The state of this line.
    int Line(bool HasNumber, const std::string& First)
    {
        int s = State;
        if (s == 0) {
            // A peak raised in the last month must not take the year block's day and hour.
            Marks.fill(false);
            if (HasNumber) {
                Month = 12;
                s = 1;
            } else
                Month = MonthIndexOfCode(First);
        }
        State = (s + 1) % 6;
        if (s == 5 && Month == 12) Closed = true;
        return s;
    }
};

}   // namespace

// A report cut short

void TXJDoe2WholeReport::ReadReport()
{
    FCut = false;
    FEndPending = false;
    FNoProjectMeter = false;
    FEngineMeters.clear();
    TXJCustomReport::ReadReport();
    // A last page that never reached the end of its layout: the continued page never came.
    if (FEndPending) FCut = true;
    if (FCut || FNoProjectMeter) FDefined = false;
}

void TXJDoe2WholeReport::ReportCut()
{
    FCut = true;
    throw EXJReportError("Rapport " + FID + " interrompu");
}

void TXJDoe2WholeReport::NeedLine(int lstr0, int lstr1, bool TrimL)
{
    if (!GetLine(lstr0, lstr1, TrimL)) ReportCut();
}

bool TXJDoe2WholeReport::HoldsEntry(const std::string& /*Name*/) const { return false; }

// PS-B

double TXJDOE2rapportPSB::GetEnergyConsumption(TXJEnergyType Energy, TXJMonth Month) const
{
    if (!FuelDefined(Energy) || !EnergyReportCell(Month, 13)) return -1;
    return FEnergyConsumption[Energy][Month];
}

double TXJDOE2rapportPSB::GetPeakDemand(TXJEnergyType Energy, TXJMonth Month) const
{
    if (!FuelDefined(Energy) || !EnergyReportCell(Month, 13)) return -1;
    return FPeakDemand[Energy][Month];
}

double TXJDOE2rapportPSB::GetPeakDayHour(TXJEnergyType Energy, TXJMonth Month, int Index) const
{
    if (!FuelDefined(Energy) || !EnergyReportCell(Month, 13) || !EnergyReportCell(Index, 2)) return -1;
    return FPeakDayHour[Energy][Month][static_cast<std::size_t>(Index)];
}

bool TXJDOE2rapportPSB::FuelDefined(TXJEnergyType Energy) const
{
    return EnergyReportCell(Energy, DOE2Energies) && FFuelsDefined[Energy];
}

TXJEnergyType TXJDOE2rapportPSB::GetListFuel(int Column) const
{
    return Column >= 0 && Column < FNbOfFuels ? FListFuels[static_cast<std::size_t>(Column)] : etOther;
}

std::string TXJDOE2rapportPSB::GetMeter(TXJEnergyType Energy) const
{
    return EnergyReportCell(Energy, DOE2Energies) ? FMeters[Energy] : std::string();
}

std::string TXJDOE2rapportPSB::GetUnit(TXJEnergyType Energy, int Index) const
{
    return EnergyReportCell(Energy, DOE2Energies) && EnergyReportCell(Index, 2)
        ? FUnits[Energy][static_cast<std::size_t>(Index)]
        : std::string();
}

void TXJDOE2rapportPSB::Execute21()
{
    TrashLine(2);
    NeedLine();
    FNbOfFuels = PnbStrings();
    if (FNbOfFuels > static_cast<std::int32_t>(FListFuels.size())) {
        EnergyReportOverflow(FID, "colonnes");
        FNbOfFuels = static_cast<std::int32_t>(FListFuels.size());
    }
    const auto columns = static_cast<std::size_t>(FNbOfFuels);
    for (std::size_t i = 0; i < columns; ++i) {
        FListFuels[i] = EnergyTypeOfDOE2Name(StringAt(static_cast<int>(i)));
        FFuelsDefined[FListFuels[i]] = true;
    }
    std::array<double, 11> sums{};
    NeedLine();
    for (std::size_t i = 0; i < columns; ++i) FMeters[FListFuels[i]] = StringAt(static_cast<int>(i));
    NeedLine();
    for (std::size_t i = 0; i < columns; ++i)
        for (int j = 0; j < 2; ++j)
            FUnits[FListFuels[i]][static_cast<std::size_t>(j)] = StringAt(3 + 2 * static_cast<int>(i) + j);
    TrashLine(1);
    bool year = false;
    while (GetLine()) {
        if (StringAt(0).find("----") != std::string::npos) {
            TrashLine(1);
            NeedLine();
            const bool all = PnbValues() == FNbOfFuels;
            for (std::size_t i = 0; i < columns; ++i) {
                const double v = all ? ValueAt(static_cast<int>(i)) : -1;
                FEnergyConsumption[FListFuels[i]][mTot] = v == -1 ? sums[i] : v;
            }
            NeedLine();
            for (std::size_t i = 0; i < columns; ++i) FPeakDemand[FListFuels[i]][mTot] = ValueAt(static_cast<int>(i));
            year = true;
            continue;
        }
        const auto m = static_cast<std::size_t>(MonthIndexOfCode(StringAt(0)));
        NeedLine();
        for (std::size_t i = 0; i < columns; ++i) {
            FEnergyConsumption[FListFuels[i]][m] = ValueAt(static_cast<int>(i));
            sums[i] += ValueAt(static_cast<int>(i));
        }
        NeedLine();
        for (std::size_t i = 0; i < columns; ++i) FPeakDemand[FListFuels[i]][m] = ValueAt(static_cast<int>(i));
        NeedLine();
        for (std::size_t i = 0; i < columns; ++i)
            for (int k = 0; k < 2; ++k)
                FPeakDayHour[FListFuels[i]][m][static_cast<std::size_t>(k)] = ValueAt(2 * static_cast<int>(i) + k);
    }
    // The year block closes the table: without it the months that follow it are missing.
    if (!year) ReportCut();
}

void TXJDOE2rapportPSB::Execute22()
{
    FNbOfFuels = 4;
    for (int i = 0; i < 4; ++i) {
        FListFuels[static_cast<std::size_t>(i)] = static_cast<TXJEnergyType>(etElectricity + i);
        FFuelsDefined[static_cast<std::size_t>(etElectricity + i)] = true;
    }
    TrashLine(4);
    int meters = 0;
    while (GetLine()) {
        const TXJEnergyType e = EnergyTypeOfDOE2Name(StringAt(1));
        FMeters[e] = StringAt(0);
        NeedLine();
        // The twelve months and the year, each meter.
        if (PnbValues() < 13) ReportCut();
        // The units stand before the numbers, the demand's after its "MAX".
        if (PdebValue() >= 1) FUnits[e][0] = WordOfLine(Pline(), 0);
        for (int m = 0; m <= 12; ++m) FEnergyConsumption[e][static_cast<std::size_t>(m)] = ValueAt(m);
        NeedLine();
        if (PnbValues() < 13) ReportCut();
        if (PdebValue() >= 2) FUnits[e][1] = WordOfLine(Pline(), 1);
        for (int m = 0; m <= 12; ++m) FPeakDemand[e][static_cast<std::size_t>(m)] = ValueAt(m);
        NeedLine();
        // A day and an hour for each month and the year.
        if (PnbValues() < 26) ReportCut();
        for (int m = 0; m <= 12; ++m)
            for (int k = 0; k < 2; ++k)
                FPeakDayHour[e][static_cast<std::size_t>(m)][static_cast<std::size_t>(k)] = ValueAt(2 * m + k);
        ++meters;
    }
    if (meters == 0) ReportCut();
}

// PS-D

double TXJDOE2rapportPSD::GetLoadValue(const std::string& Label, TXJEnergyTransfertMode Mode) const
{
    if (!EnergyReportCell(Mode, 2)) return 0;
    const int i = slNames.IndexOfName(std::string(EnergyTransferModeKeywords[Mode]) + "." + Label);
    double v = 0;
    if (i < 0 || !plat::TryStrToFloat(slNames.ValueFromIndex(i), v, FileFormatSettings)) return 0;
    return v;
}

double TXJDOE2rapportPSD::GetLoopOverLoad(TXJWaterLoopType Loop) const
{
    return EnergyReportCell(Loop, FLoopOverLoad.size()) ? FLoopOverLoad[Loop] : 0;
}

double TXJDOE2rapportPSD::GetOverLoaded(TXJEnergyTransfertMode Mode) const
{
    return EnergyReportCell(Mode, 2) ? FOverLoaded[Mode] : 0;
}

void TXJDOE2rapportPSD::Execute21()
{
    if (FReportNo == 0) {
        TrashLine(2);
        TXJEnergyTransfertMode mode = etmHeating;
        while (GetLine()) {
            if (PnbStrings() > 1 && StringAt(1) == "LOADS") {
                if (StringAt(0) == EnergyTransferModeKeywords[etmHeating]) mode = etmHeating;
                if (StringAt(0) == EnergyTransferModeKeywords[etmCooling]) mode = etmCooling;
            }
            if (PnbValues() == 2)
                slNames.Add(std::string(EnergyTransferModeKeywords[mode]) + "." + StringAt(0) + "=" + StringAt(1));
            if (mode == etmCooling && StringAt(0) == "TOTAL") break;
        }
    } else if (FReportNo == 1) {
        TrashLine(7);
        while (GetLine())
            for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling})
                if (plat::SameText(StringAt(0), EnergyTransferModeKeywords[mode])) FOverLoaded[mode] = ValueAt(4);
    }
}

void TXJDOE2rapportPSD::Execute22()
{
    TrashLine(6);
    TXJWaterLoopType loop = wltUndefined;
    while (GetLine()) {
        if (PnbStrings() == 1) {
            slNames.Add(StringAt(0));
            for (int t = wltHot; t <= wltCooledGeo; ++t)
                if (plat::SameText(StringAt(0),
                                   std::string(WaterLoopTypeShortCodes[static_cast<std::size_t>(t)]) + "-LOOP"))
                    loop = static_cast<TXJWaterLoopType>(t);
        } else if (StringAt(0) == "SUM") {
            if (slNames.Count() > 0)
                slNames.Put(slNames.Count() - 1, slNames.Get(slNames.Count() - 1) + "=" + StringAt(3));
        } else if (StringAt(0) == "Hours")
            FLoopOverLoad[loop] = ValueAt(0);
    }
}

// PS-E

bool TXJDOE2rapportPSE::EndUseDefined(TXJElectricalOrFuel Kind, TXJUsageID EndUse) const
{
    return EnergyReportCell(Kind, Kinds) && EnergyReportCell(EndUse, DOE2EndUses) && FEndUsesDefined[Kind][EndUse];
}

double TXJDOE2rapportPSE::GetEnergyEndUse(TXJElectricalOrFuel Kind, TXJUsageID EndUse, TXJMonth Month) const
{
    return EndUseDefined(Kind, EndUse) && EnergyReportCell(Month, 13) ? FEnergyEndUses[Kind][EndUse][Month] : 0;
}

double TXJDOE2rapportPSE::GetPeakUsage(TXJElectricalOrFuel Kind, TXJUsageID EndUse, TXJMonth Month) const
{
    return EndUseDefined(Kind, EndUse) && EnergyReportCell(Month, 13) ? FPeakUsage[Kind][EndUse][Month] : 0;
}

double TXJDOE2rapportPSE::GetPeakDayHour(TXJElectricalOrFuel Kind, TXJUsageID EndUse, TXJMonth Month, int Index) const
{
    return EndUseDefined(Kind, EndUse) && EnergyReportCell(Month, 13) && EnergyReportCell(Index, 2)
        ? FPeakDayHour[Kind][EndUse][Month][static_cast<std::size_t>(Index)]
        : 0;
}

std::int32_t TXJDOE2rapportPSE::GetNbOfEndUses(TXJElectricalOrFuel Kind) const
{
    return EnergyReportCell(Kind, Kinds) ? FNbOfEndUses[Kind] : 0;
}

TXJUsageID TXJDOE2rapportPSE::GetListEndUse(TXJElectricalOrFuel Kind, int Row) const
{
    return Row >= 0 && Row < GetNbOfEndUses(Kind) ? FListEndUses[Kind][static_cast<std::size_t>(Row)] : ueUnknown;
}

void TXJDOE2rapportPSE::Execute21()
{
    TrashLine(2);
    int blocks = 0;
    while (GetLine()) {
        TXJElectricalOrFuel kind;
        if (plat::SameText(StringAt(0), "ELECTRICAL"))
            kind = uElectrical;
        else if (plat::SameText(StringAt(0), "FUEL"))
            kind = uFuel;
        else
            continue;
        ++blocks;
        TXJMonthlyValue sums{};
        TrashLine(2);
        // Each block closes on its total line.
        bool closed = false;
        while (GetLine(14, 9, false)) {
            if (StringAt(1).find("===") != std::string::npos) {
                NeedLine();
                FEndUsesDefined[kind][ueTotal] = true;
                for (std::size_t m = 0; m < 13; ++m)
                    if (PnbValues() > 12)
                        FEnergyEndUses[kind][ueTotal][m] = ValueAt(static_cast<int>(m));
                    else
                        FEnergyEndUses[kind][ueTotal][m] += sums[m];
                closed = true;
                break;
            }
            const TXJUsageID use = UsageIDOfDOE2Name(StringAt(0));
            const bool listed = FNbOfEndUses[kind] < static_cast<std::int32_t>(FListEndUses[kind].size());
            if (listed) {
                FListEndUses[kind][static_cast<std::size_t>(FNbOfEndUses[kind]++)] = use;
                FEndUsesDefined[kind][use] = true;
                for (std::size_t m = 0; m < 13; ++m) {
                    FEnergyEndUses[kind][use][m] = ValueAt(static_cast<int>(m));
                    sums[m] += ValueAt(static_cast<int>(m));
                }
            } else
                EnergyReportOverflow(FID, "ligne " + StringAt(0));
            NeedLine();
            if (listed)
                for (std::size_t m = 0; m < 13; ++m) FPeakUsage[kind][use][m] = ValueAt(static_cast<int>(m));
            NeedLine();
            if (listed)
                for (std::size_t m = 0; m < 12; ++m)
                    for (int k = 0; k < 2; ++k)
                        FPeakDayHour[kind][use][m][static_cast<std::size_t>(k)] = ValueAt(2 * static_cast<int>(m) + k);
        }
        if (!closed) ReportCut();
    }
    if (blocks == 0) ReportCut();
}

void TXJDOE2rapportPSE::Execute22()
{
    for (std::size_t k = 0; k < Kinds; ++k) {
        FNbOfEndUses[k] = static_cast<std::int32_t>(DOE22PSEEndUses.size());
        std::copy(DOE22PSEEndUses.begin(), DOE22PSEEndUses.end(), FListEndUses[k].begin());
    }
    GetLine();
    const TXJElectricalOrFuel kind = Pline().find("Electric") != std::string::npos ? uElectrical : uFuel;
    GetLine();
    const bool continued = Pline().find("CONTINUED") != std::string::npos;
    if (!continued) TrashLine(3);
    // The page before lacks its year block, and this one does not continue it.
    if (FEndPending && !continued) ReportCut();
    TXJDoe22MonthCycle cycle;
    bool year = false;
    while (!cycle.Closed && GetLine()) {
        const int state = cycle.Line(PnbValues() > 0, StringAt(0));
        // A line cut short: the end uses after the cut would read as zeros.
        if (PnbValues() < TXJDoe22MonthCycle::Values[static_cast<std::size_t>(state)]) ReportCut();
        const auto m = static_cast<std::size_t>(cycle.Month);
        if (state == 1 && m == mTot) year = true;
        for (std::size_t c = 0; c < DOE22PSEEndUses.size(); ++c) {
            const TXJUsageID use = DOE22PSEEndUses[c];
            const double v = ValueAt(static_cast<int>(c));
            if (state == 1) {
                FEnergyEndUses[kind][use][m] += v;
                // Defined by any meter that uses it: the meters are summed, and a later meter without the end use
                // must not hide (read as 0) the energy and peaks the earlier ones added.
                if (m == mTot && v != 0) FEndUsesDefined[kind][use] = true;
            } else if (state == 2 && v > FPeakUsage[kind][use][m]) {
                FPeakUsage[kind][use][m] = v;
                cycle.Marks[c] = true;
            } else if (state == 3 && cycle.Marks[c])
                for (int k = 0; k < 2; ++k)
                    FPeakDayHour[kind][use][m][static_cast<std::size_t>(k)] = ValueAt(2 * static_cast<int>(c) + k);
        }
    }
    // A block of six lines left part-way: the listing ended inside it.
    if (cycle.State != 0) ReportCut();
    FEndPending = !year;
}

// PS-F

double TXJDOE2rapportPSF::GetEndUseValue(TXJEnergyType Energy, TXJUsageID EndUse, int Index, TXJMonth Month) const
{
    if (!EnergyReportCell(Energy, Energies) || !EnergyReportCell(EndUse, DOE2EndUses) || !EnergyReportCell(Index, 3) ||
        !EnergyReportCell(Month, 13))
        return 0;
    return FEnergyEndUses[Energy][EndUse][Month][static_cast<std::size_t>(Index)];
}

double TXJDOE2rapportPSF::GetPeakDemand(TXJEnergyType Energy, TXJMonth Month) const
{
    return EnergyReportCell(Energy, Energies) && EnergyReportCell(Month, 13) ? FPeakDemand[Energy][Month] : 0;
}

double TXJDOE2rapportPSF::GetPeakDayHour(TXJEnergyType Energy, TXJMonth Month, int Index) const
{
    return EnergyReportCell(Energy, Energies) && EnergyReportCell(Month, 13) && EnergyReportCell(Index, 2)
        ? FPeakDayHour[Energy][Month][static_cast<std::size_t>(Index)]
        : 0;
}

void TXJDOE2rapportPSF::Execute21()
{
    TrashLine(2);
    bool meter = false;
    while (GetLine()) {
        meter = true;
        std::size_t e = 0;
        for (std::size_t i = 0; i < DOE2EnergyNames.size(); ++i)
            if (plat::SameText(DOE2EnergyNames[i], StringAt(1))) {
                e = i;
                break;
            }
        if (e >= Energies) {
            EnergyReportOverflow(FID, "énergie " + StringAt(1));
            return;
        }
        TrashLine(3);
        NeedLine();
        for (std::size_t m = 0; m < 12; ++m) FPeakDemand[e][m] = ValueAt(static_cast<int>(m));
        NeedLine();
        for (std::size_t m = 0; m < 12; ++m)
            for (int k = 0; k < 2; ++k)
                FPeakDayHour[e][m][static_cast<std::size_t>(k)] = ValueAt(2 * static_cast<int>(m) + k);
        TrashLine(2);
        while (GetLine(14, 9, false)) {
            const std::string name = StringAt(0);
            const TXJUsageID use = UsageIDOfDOE2Name(plat::Trim(name.substr(0, name.find(':'))));
            std::array<double, 12> first{};
            for (std::size_t m = 0; m < 12; ++m) first[m] = ValueAt(static_cast<int>(m));
            NeedLine(14, 9, false);
            for (std::size_t m = 0; m < 12; ++m) {
                FEnergyEndUses[e][use][m] = {0, first[m], ValueAt(static_cast<int>(m))};
            }
        }
    }
    if (!meter) ReportCut();
}

void TXJDOE2rapportPSF::Execute22()
{
    // Each meter's peak days and hours stay: a later meter replaces them only where it raises the peak.
    std::size_t e = 0;
    for (std::size_t i = etElectricity; i <= etMazoutOil && e == 0; ++i)
        if (ReportName().find(EnergyTypeCodes[i]) != std::string::npos) e = i;
    if (e == 0) return;
    TrashLine(1);
    GetLine();
    const bool continued = Pline().find("CONTINUED") != std::string::npos;
    if (!continued) TrashLine(3);
    if (FEndPending && !continued) ReportCut();
    TXJDoe22MonthCycle cycle;
    bool year = false;
    while (!cycle.Closed && GetLine()) {
        const int state = cycle.Line(PnbValues() > 0, StringAt(0));
        if (PnbValues() < TXJDoe22MonthCycle::Values[static_cast<std::size_t>(state)]) ReportCut();
        const auto m = static_cast<std::size_t>(cycle.Month);
        if (state == 1 && m == mTot) year = true;
        for (std::size_t c = 0; c < DOE22PSEEndUses.size(); ++c) {
            std::array<double, 3>& cell = FEnergyEndUses[e][DOE22PSEEndUses[c]][m];
            const double v = ValueAt(static_cast<int>(c));
            if (state == 1)
                cell[0] = v;
            else if (state == 2 && v > cell[1]) {
                cell[1] = v;
                cycle.Marks[c] = true;
            } else if (state == 3 && cycle.Marks[c])
                for (int k = 0; k < 2; ++k)
                    FPeakDayHour[e][m][static_cast<std::size_t>(k)] = ValueAt(2 * static_cast<int>(c) + k);
            else if (state == 5 && v > cell[2])
                cell[2] = v;
        }
    }
    if (cycle.State != 0) ReportCut();
    FEndPending = !year;
}

// PS-H

double TXJDOE2rapportPSH::GetUnitLoad(const std::string& Name, int Column) const
{
    const int row = GetIdxName(Name);
    if (row < 0 || !EnergyReportCell(row, FUnitLoad.size()) || !EnergyReportCell(Column, 2)) return 0;
    return FUnitLoad[static_cast<std::size_t>(row)][static_cast<std::size_t>(Column)];
}

bool TXJDOE2rapportPSH::HoldsEntry(const std::string& Name) const { return GetIdxName(Name) >= 0; }

void TXJDOE2rapportPSH::Execute22()
{
    // A page without a year line adds nothing, unless it is the last one read: its year line was due on a
    // continued page that never came.
    while ((PassLinesNotOpeningWith("YR", true), GetLine()))
        if (plat::SameText(StringAt(0), "YR") && PnbValues() > 0) {
            // Both columns, or the line was cut short.
            if (PnbValues() < 2) ReportCut();
            slNames.Add(ReportName());
            FUnitLoad.push_back({std::abs(ValueAt(0)), std::abs(ValueAt(1))});
            FEndPending = false;
            return;
        }
    FEndPending = true;
}

// BEPS, BEPU

double TXJDOE2rapportBEP::GetAnnualEnergy(TXJEnergyType Energy, TXJUsageID EndUse) const
{
    return EnergyDefined(Energy, EndUse) ? FAnnualBuildingEnergy[Energy][EndUse] : -1;
}

bool TXJDOE2rapportBEP::EnergyDefined(TXJEnergyType Energy, TXJUsageID EndUse) const
{
    return EnergyReportCell(Energy, DOE2Energies) && EnergyReportCell(EndUse, DOE2EndUses) &&
        FEnergyDefined[Energy][EndUse];
}

TXJEnergyType TXJDOE2rapportBEP::GetListFuel(int Column) const
{
    return Column >= 0 && Column < FNbOfFuels ? FListFuels[static_cast<std::size_t>(Column)] : etOther;
}

TXJUsageID TXJDOE2rapportBEP::GetListEndUse(int Row) const
{
    return Row >= 0 && Row < FNBOfEndUses ? FListEndUses[static_cast<std::size_t>(Row)] : ueUnknown;
}

TXJEnergyType TXJDOE2rapportBEP::GetListTotalEnergy(int Row) const
{
    return Row >= 0 && Row < FNbOfTotalEnergy ? FListTotalEnergy[static_cast<std::size_t>(Row)] : etOther;
}

double TXJDOE2rapportBEP::GetTotalEnergy(TXJEnergyType Energy, int Index) const
{
    return EnergyReportCell(Energy, DOE2Energies) && EnergyReportCell(Index, 3)
        ? FTotalEnergy[Energy][static_cast<std::size_t>(Index)]
        : 0;
}

double TXJDOE2rapportBEP::GetPercent(int Index) const
{
    return EnergyReportCell(Index, 2) ? FPercent[static_cast<std::size_t>(Index)] : 0;
}

double TXJDOE2rapportBEP::GetHours(int Index) const
{
    return EnergyReportCell(Index, 2) ? FHours[static_cast<std::size_t>(Index)] : 0;
}

std::string TXJDOE2rapportBEP::GetUnit(TXJEnergyType Energy) const
{
    return EnergyReportCell(Energy, DOE2Energies) ? FUnits[Energy] : std::string();
}

// A "TOTAL", "PERCENT" or "HOURS" line of the summary; any other is passed. A whole DOE-2.2 total gives the
// energy and its two ratios to the areas, the others their figure after "=".
void TXJDOE2rapportBEP::ReadTotalLine(bool Whole)
{
    const bool total = plat::SameText(StringAt(0), "TOTAL");
    if (Whole && (total || plat::SameText(StringAt(0), "PERCENT") || plat::SameText(StringAt(0), "HOURS")) &&
        PnbValues() < (total ? 3 : 1))
        ReportCut();
    if (total) {
        if (FNbOfTotalEnergy >= static_cast<std::int32_t>(FListTotalEnergy.size())) {
            EnergyReportOverflow(FID, "total " + StringAt(1));
            return;
        }
        const TXJEnergyType e = EnergyTypeOfDOE2Name(StringAt(1));
        FListTotalEnergy[static_cast<std::size_t>(FNbOfTotalEnergy++)] = e;
        for (int k = 0; k < 3 && k < PnbValues(); ++k) FTotalEnergy[e][static_cast<std::size_t>(k)] = ValueAt(k);
        FEnergyDefined[e][ueTotal] = true;
    } else if (plat::SameText(StringAt(0), "PERCENT")) {
        if (FNbPercent < 2)
            FPercent[static_cast<std::size_t>(FNbPercent++)] = ValueAt(0);
        else
            EnergyReportOverflow(FID, "ligne PERCENT");
    } else if (plat::SameText(StringAt(0), "HOURS")) {
        if (FNbHours < 2)
            FHours[static_cast<std::size_t>(FNbHours++)] = ValueAt(0);
        else
            EnergyReportOverflow(FID, "ligne HOURS");
    }
}

void TXJDOE2rapportBEP::Execute21()
{
    TrashLine(2);
    NeedLine();
    FNbOfFuels = std::max(PnbStrings() - 2, 0);
    if (FNbOfFuels > static_cast<std::int32_t>(FListFuels.size())) {
        EnergyReportOverflow(FID, "colonnes");
        FNbOfFuels = static_cast<std::int32_t>(FListFuels.size());
    }
    const auto columns = static_cast<std::size_t>(FNbOfFuels);
    for (std::size_t i = 0; i < columns; ++i) FListFuels[i] = EnergyTypeOfDOE2Name(StringAt(static_cast<int>(i) + 2));
    NeedLine();
    const bool site = plat::SameText(StringAt(0), "SITE");
    for (std::size_t i = 0; i < columns; ++i) FUnits[FListFuels[i]] = StringAt(site ? static_cast<int>(i) + 2 : 1);
    TrashLine(2);
    bool more = false;
    while ((more = GetLine()) && StringAt(0).find("---") == std::string::npos) {
        std::string name;
        const int words = PdebValue() < 0 ? PnbStrings() : PdebValue();
        for (int w = 0; w < words; ++w) name += StringAt(w) + " ";
        const TXJUsageID use = UsageIDOfDOE2Name(plat::Trim(name));
        if (FNBOfEndUses >= static_cast<std::int32_t>(FListEndUses.size())) {
            EnergyReportOverflow(FID, "ligne " + plat::Trim(name));
            continue;
        }
        FListEndUses[static_cast<std::size_t>(FNBOfEndUses++)] = use;
        for (std::size_t i = 0; i < columns; ++i) {
            FAnnualBuildingEnergy[FListFuels[i]][use] = ValueAt(static_cast<int>(i));
            FEnergyDefined[FListFuels[i]][use] = true;
        }
    }
    // The end-use rows close on a rule and the line of their totals.
    if (!more) ReportCut();
    NeedLine();
    for (std::size_t i = 0; i < columns; ++i) {
        FAnnualBuildingEnergy[FListFuels[i]][ueTotal] = ValueAt(static_cast<int>(i));
        FEnergyDefined[FListFuels[i]][ueTotal] = true;
    }
    while (GetLine()) ReadTotalLine();
}

void TXJDOE2rapportBEP::Execute22()
{
    FNbOfFuels = 4;
    for (std::size_t i = 0; i < 4; ++i) FListFuels[i] = static_cast<TXJEnergyType>(etElectricity + i);
    FNBOfEndUses = static_cast<std::int32_t>(DOE22PSEEndUses.size());
    std::copy(DOE22PSEEndUses.begin(), DOE22PSEEndUses.end(), FListEndUses.begin());
    if (FReportNo == 0) {
        FProjectMeters = 0;
        FRowDue = -1;
    }
    // The first page passes its title, its rule and its column headings. A continued page goes on under its
    // title and "(CONTINUED)" rule with the rows or the summary; the headings, where the engine prints them
    // again, give no row.
    TrashLine(2);
    const bool continued = ContinuedRule(Pline());
    if (!continued) TrashLine(3);
    // A meter named at the foot of the page before: its row opens the continued page, or the listing lost it.
    int due = std::exchange(FRowDue, -1);
    if (due >= 0 && !continued) ReportCut();
    bool summary = false;
    bool note = false;
    const auto readRow = [&](TXJEnergyType e) {
        // A row cut short: the end uses after the cut and the meter's total would read as zeros.
        if (PnbValues() < static_cast<int>(DOE22PSEEndUses.size())) ReportCut();
        ++FProjectMeters;
        const int columns = static_cast<int>(DOE22PSEEndUses.size());
        for (int c = 0; c < columns; ++c) {
            const TXJUsageID use = DOE22PSEEndUses[static_cast<std::size_t>(c)];
            FAnnualBuildingEnergy[e][use] = ValueAt(c);
            FEnergyDefined[e][use] = ValueAt(c) != 0;
        }
        if (PdebValue() == 1) FUnits[e] = StringAt(0);
        summary = e == etMazoutOil;
    };
    while (!note && GetLine()) {
        if (due >= 0) {
            if (PnbValues() == 0 && PnbStrings() != 2) continue;   // a heading line
            readRow(static_cast<TXJEnergyType>(std::exchange(due, -1)));
            continue;
        }
        // Nothing under the summary is read: the note below it ends the reading.
        if (plat::SameText(StringAt(0), "NOTE")) {
            note = true;
            break;
        }
        // The engine prints only the meters that exist: the summary follows the last of them, whichever it is.
        summary = summary || plat::SameText(StringAt(0), "TOTAL") || plat::SameText(StringAt(0), "PERCENT") ||
            plat::SameText(StringAt(0), "HOURS");
        if (summary) {
            ReadTotalLine(true);
            continue;
        }
        if (PnbStrings() != 2) continue;
        const TXJEnergyType e = EnergyTypeOfDOE2Name(StringAt(1));
        if (StringAt(0).rfind('M', 0) != 0) {
            // A meter the engine named itself ("EM1"): the project names its own.
            if (e != etOther) FEngineMeters.push_back(StringAt(0));
            continue;
        }
        if (!GetLine()) {
            FRowDue = e;
            break;
        }
        readRow(e);
    }
    if (due >= 0) FRowDue = due;   // the continued page ended before it
    if (FRowDue >= 0) {
        FEndPending = true;
        return;
    }
    if (FProjectMeters == 0) {
        // Whole, or holding the engine's meters: the report lacks the project's meters, not its end.
        if (summary || note || !FEngineMeters.empty()) {
            FNoProjectMeter = true;
            throw EXJReportError("Rapport " + FID + " sans compteur aux noms du projet");
        }
        // No row yet: they come on the continued page, or the listing ended before them.
        FEndPending = true;
        return;
    }
    // The summary ends on its two PERCENT and two HOURS lines, each with its figure: short of them it goes on
    // on a continued page, or the listing ended inside it. What the engine prints below them is not needed.
    FEndPending =
        FNbPercent < static_cast<std::int32_t>(FPercent.size()) || FNbHours < static_cast<std::int32_t>(FHours.size());
}

// System, plant and economics reports, hourly report titles, listing header and messages: SV-A, PV-A, SS-A,
// SS-B, SS-D, SS-F, SS-H, SS-P, REFG, ES-D, ES-E, HR, header, messages.

namespace {

// Reads every occurrence of the reader's key through Read; false when the index has none. The occurrences
// are taken from a copy, so that a reader may look further into the index.
template <class F>
bool ForEachOccurrence(TXJCustomReport& R, const std::string& Key, F&& Read)
{
    TXJCustomExtractor* ex = R.Extractor();
    TXJCustomSimulationReport* index = ex ? ex->SimReport() : nullptr;
    if (!index || !index->GetListe(Key)) return false;
    const std::unique_ptr<plat::TStringList> list = index->CopyListe();
    for (int i = 0; i < list->Count(); ++i) {
        index->KeepListe(*list);
        R.GetReport(i);
        Read(i, list->Count());
    }
    return true;
}

using TColumns = std::vector<std::array<double, 13>>;

bool HasText(std::string_view S, std::string_view Sub) { return S.find(Sub) != std::string::npos; }

// The month lines of a table up to its "----" line, column k summed from value first + 2k, then the year
// line, column k from value total + k.
void ReadMonthColumns(TXJCustomReport& R, TColumns& c, int columns, int first, int total)
{
    while (R.GetLine() && !HasText(R.StringAt(0), "----")) {
        const auto m = static_cast<std::size_t>(MonthIndexOfCode(R.StringAt(0)));
        for (int k = 0; k < columns; ++k) c[static_cast<std::size_t>(k)][m] += R.ValueAt(first + 2 * k);
    }
    if (R.GetLine())
        for (int k = 0; k < columns; ++k) c[static_cast<std::size_t>(k)][mTot] = R.ValueAt(total + k);
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// SV-A

void TXJDOE2rapportSVA::ReadReport()
{
    FDefined = false;
    FCut = false;
    try {
        std::string previous;
        TColumns* sys = nullptr;
        const bool found = ForEachOccurrence(*this, FID, [&](int, int) {
            const std::string name = ReportName();
            if (!sys || name != previous) {
                previous = name;
                slNames.Add(name);
                ++FNbOfSystems;
                Values.emplace_back(12);
                FTypeOf.emplace_back();
                sys = &Values.back();
                TColumns& c = *sys;
                // The type line, the supply fan's line and the line after it (the return fan or the zones' heads)
                // are always printed: a listing that ends before them was cut.
                TrashLine(5);
                NeedLine();
                FTypeOf.back() = StringAt(0);
                for (int k = 0; k < 4; ++k) c[static_cast<std::size_t>(k)][mTot] = ValueAt(k + 1);
                c[4][mTot] = ValueAt(6);
                TrashLine(3);
                NeedLine();
                c[5][mTot] = ValueAt(0);
                c[7][mTot] = ValueAt(0) * c[2][mTot];
                NeedLine();
                if (PnbStrings() > 1 && StringAt(0) == "RETURN") c[6][mTot] = ValueAt(0);
                TrashLine(2);
            } else
                TrashLine(2);
            TColumns& c = *sys;
            while (GetLine()) {
                if (!HasText(StringAt(0), "ZC-")) continue;
                if (PnbValues() > 1) c[8][mTot] += ValueAt(1);
                if (PnbValues() > 2 && ValueAt(2) > 0.01) c[9][mTot] += ValueAt(2);
                if (PnbValues() > 5) c[10][mTot] += ValueAt(5);
                if (PnbValues() >= 9) c[11][mTot] += ValueAt(8);
            }
        });
        FDefined = found;
    } catch (const EXJReportError&) {
        FDefined = false;
    }
}

double TXJDOE2rapportSVA::GetSystemValue(const std::string& Name, int Column) const
{
    return GetValue(Name, Column, mTot);
}

double TXJDOE2rapportSVA::GetSystemCapacity(const std::string& Name, TXJEnergyTransfertMode Mode) const
{
    return std::fabs(GetSystemValue(Name, 4 - Mode)) * 1000;
}

double TXJDOE2rapportSVA::GetZoneCapacity(const std::string& Name, TXJEnergyTransfertMode Mode) const
{
    return std::fabs(GetSystemValue(Name, 11 - Mode)) * 1000;
}

std::string TXJDOE2rapportSVA::GetSystemType(const std::string& Name) const
{
    const int i = RowOfName(Name);
    return i >= 0 && i < static_cast<int>(FTypeOf.size()) ? FTypeOf[static_cast<std::size_t>(i)] : std::string();
}

double TXJDOE2rapportSVA::TotalOutsideAirRatio() const
{
    const double supply = TotalSupply();
    return supply == 0 ? 0 : TotalOutsideAir() / supply;
}

double TXJDOE2rapportSVA::TotalOutsideAirByPers() const
{
    const double people = TotalPeople();
    return people == 0 ? 0 : TotalOutsideAir() / people;
}

// ---------------------------------------------------------------------------------------------------------
// SS-A, SS-B, SS-H, SS-F

void TXJDOE2rapportSSA::ReadReport()
{
    FDefined = false;
    try {
        FDefined = ForEachOccurrence(*this, FID, [&](int, int) {
            slNames.Add(ReportName());
            Values.emplace_back(2);
            TColumns& c = Values.back();
            TrashLine(7);
            while (GetLine() && !HasText(StringAt(0), "----")) {
                const auto m = static_cast<std::size_t>(MonthIndexOfCode(StringAt(0)));
                double cooling = 0, heating = 0;
                if (PnbValues() == 8) {
                    if (ValueAt(0) != 0)
                        cooling = ValueAt(3);
                    else
                        heating = ValueAt(5);
                } else if (PnbValues() == 10) {
                    cooling = ValueAt(3);
                    heating = ValueAt(7);
                }
                c[1][m] = std::max(c[1][m], cooling);
                c[1][mTot] = std::max(c[1][mTot], c[1][m]);
                c[0][m] = std::min(c[0][m], heating);
                c[0][mTot] = std::min(c[0][mTot], c[0][m]);
            }
        });
    } catch (const EXJReportError&) {
        FDefined = false;
    }
}

void TXJDOE2rapportSSB::ReadReport()
{
    FDefined = false;
    try {
        FDefined = ForEachOccurrence(*this, FID, [&](int, int) {
            slNames.Add(ReportName());
            Values.emplace_back(3);
            TColumns& c = Values.back();
            TrashLine(8);
            ReadMonthColumns(*this, c, 3, 2, 1);
        });
    } catch (const EXJReportError&) {
        FDefined = false;
    }
}

double TXJDOE2rapportSSB::GetSystemLoad(const std::string& Name, int Index, int Month) const
{
    return Index >= 2 && Index <= 4 ? GetValue(Name, Index - 2, Month) : 0;
}

void TXJDOE2rapportSSH::ReadReport()
{
    FDefined = false;
    try {
        FDefined = ForEachOccurrence(*this, FID, [&](int, int) {
            slNames.Add(ReportName());
            Values.emplace_back(2);
            TColumns& c = Values.back();
            TrashLine(7);
            ReadMonthColumns(*this, c, 2, 6, 3);
        });
    } catch (const EXJReportError&) {
        FDefined = false;
    }
}

void TXJDOE2rapportSSF::ReadReport()
{
    FDefined = false;
    try {
        FDefined = ForEachOccurrence(*this, FID, [&](int, int count) {
            FNbOfSpaces = count;
            slNames.Add(ReportName());
            Values.emplace_back(2);
            TColumns& c = Values.back();
            TrashLine(7);
            while (GetLine()) {
                const int m = MonthIndexOfCode(StringAt(0));
                if (m >= 12) continue;
                for (int k = 0; k < 2; ++k) {
                    c[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)] += ValueAt(k + 6);
                    c[static_cast<std::size_t>(k)][mTot] += ValueAt(k + 6);
                }
            }
        });
    } catch (const EXJReportError&) {
        FDefined = false;
    }
}

// ---------------------------------------------------------------------------------------------------------
// SS-D, SS-P

void TXJDOE2rapportSSD::ReadReport()
{
    TXJCustomReport::ReadReport();
    if (!FDefined) return;
    // The lines of the last occurrence are still those of the reader.
    Reset();
    TrashLine(7);
    bool found = false;
    while (!found && GetLine())
        if (StringAt(0) == "MAX") {
            FMaxLoad = {ValueAt(1), ValueAt(0)};
            found = true;
        }
    FDefined = found;
}

double TXJDOE2rapportSSD::GetMaxLoad(TXJEnergyTransfertMode Mode) const
{
    return Mode <= etmCooling ? FMaxLoad[Mode] : 0;
}

void TXJDOE2rapportSSP::Execute21()
{
    const int n = FReportNo;
    if (n == 0) {
        const int count = std::max(NbReports(), 1);
        FUnitLoad.assign(static_cast<std::size_t>(count), 0);
        FsizeValues.assign(static_cast<std::size_t>(count), {});
        slNames.Clear();
        for (int i = 0; i < count; ++i) slNames.Add(std::to_string(i));
    }
    if (n < 0 || n >= slNames.Count()) return;
    GetLine();
    const std::string title(DOE22PerformanceTitles[FIsDoe21 ? 1 : 0]);
    const std::size_t at = Pline().find(title);
    if (at == std::string::npos) return;
    const std::string after = plat::Copy(plat::TrimLeft(Pline().substr(at + title.size())), 1, 80);
    const std::size_t blank = after.find(' ');
    if (blank == std::string::npos) return;
    const std::string kind = plat::UpperCase(after.substr(0, blank));
    std::string name = kind;
    if (FIsDoe21) {
        const std::size_t forAt = Pline().find("FOR ");
        if ((kind == "HEATING" || kind == "COOLING") && forAt != std::string::npos) {
            const std::string rest(Pline().substr(forAt + 4));
            name = rest.substr(0, rest.find(' ')) + "=" + kind;
        }
    } else
        name = kind + "=" + plat::UpperCase(StringAt(2));
    slNames.Put(n, name);
    TrashLine(1);
    GetLine();
    auto& size = FsizeValues[static_cast<std::size_t>(n)];
    for (int i = 0; i < std::min(5, PnbValues()); ++i) size[static_cast<std::size_t>(i)] = ValueAt(i);
    while ((PassLinesNotOpeningWith("YR", false), GetLine()))
        if (StringAt(0) == "YR" && PnbValues() > 0) {
            FUnitLoad[static_cast<std::size_t>(n)] = std::fabs(ValueAt(0));
            break;
        }
}

double TXJDOE2rapportSSP::GetSizeValue(const std::string& Name, int Column) const
{
    const int i = GetIdxName(Name);
    if (i < 0 || i >= static_cast<int>(FsizeValues.size()) || Column < 0 || Column > 4) return 0;
    return FsizeValues[static_cast<std::size_t>(i)][static_cast<std::size_t>(Column)];
}

double TXJDOE2rapportSSP::GetUnitLoad(const std::string& Name) const
{
    const int i = GetIdxName(Name);
    return i >= 0 && i < static_cast<int>(FUnitLoad.size()) ? FUnitLoad[static_cast<std::size_t>(i)] : 0;
}

double TXJDOE2rapportSSP::GetModeUnitLoad(const std::string& Name, TXJEnergyTransfertMode Mode) const
{
    // The first line "name=mode" (any case); a name holding "=" is the name of no line.
    if (Name.find('=') != std::string::npos) return 0;
    const int i = RowOfName(Name + "=" + std::string(EnergyTransferModeKeywords[Mode]));
    return i >= 0 && i < static_cast<int>(FUnitLoad.size()) ? FUnitLoad[static_cast<std::size_t>(i)] : 0;
}

// ---------------------------------------------------------------------------------------------------------
// PV-A

void TXJDOE2rapportPVA::ReadReport()
{
    FWidths.clear();
    TXJCustomReport::ReadReport();
    // Every row takes the width of the last line read; a row keeps only the columns that every line from its
    // own on had (a narrower line cut the others, a wider one added them back empty). Done once here, not at
    // each line for every row.
    const std::size_t rows = std::min(FWidths.size(), Values.size());
    std::size_t kept = std::numeric_limits<std::size_t>::max();
    for (std::size_t r = rows; r-- > 0;) {
        kept = std::min(kept, FWidths[r]);
        Values[r].resize(kept);
        Values[r].resize(FWidths.back());
    }
}

void TXJDOE2rapportPVA::Execute21()
{
    TrashLine(3);
    while (GetLine() && !HasText(StringAt(0), "---")) {
    }
    while (GetLine()) {
        slNames.Add(StringAt(0));
        const auto width = static_cast<std::size_t>(PnbValues());
        Values.emplace_back(width);
        FWidths.push_back(width);
        for (std::size_t i = 0; i < width; ++i) Values.back()[i][mTot] = ValueAt(static_cast<int>(i));
    }
}

bool TXJDOE2rapportPVA::Lists(const std::string& Name) const
{
    const std::string name = plat::UpperCase(WordsOf(Name));
    return !name.empty() && std::find(FComponentLines.begin(), FComponentLines.end(), name) != FComponentLines.end();
}

void TXJDOE2rapportPVA::Execute22()
{
    FListed = true;
    // Each component's name stands alone on its line above its figures, in whatever table: a line is a name
    // whole, never a part of it (other columns name loops and other components). The title names nothing.
    for (int i = 1; i < slReport.Count(); ++i)
        if (std::string words = plat::UpperCase(WordsOf(slReport.View(i))); !words.empty())
            FComponentLines.push_back(std::move(words));
    TrashLine(2);
    while (GetLine() && !(PnbStrings() >= 3 && StringAt(1) == "PRIMARY" && StringAt(2) == "EQUIPMENT")) {
    }
    TrashLine(2);
    while (GetLine()) {
        if (PnbStrings() > 1 && HasText(StringAt(1), "-LOOP")) {
            for (std::size_t t = 0; t < WaterLoopTypeShortCodes.size(); ++t)
                if (plat::SameText(StringAt(1), std::string(WaterLoopTypeShortCodes[t]) + "-LOOP")) {
                    // Both values take the first number: the report gives no second one per loop.
                    FLoopRatedValues[t][0] += ValueAt(0);
                    FLoopRatedValues[t][1] += ValueAt(0);
                    break;
                }
        } else if (HasText(Pline(), "***"))
            break;
    }
}

double TXJDOE2rapportPVA::GetLoopRatedValue(TXJWaterLoopType Loop, int Index) const
{
    if (Loop >= FLoopRatedValues.size() || Index < 0 || Index > 1) return 0;
    return FLoopRatedValues[Loop][static_cast<std::size_t>(Index)];
}

// ---------------------------------------------------------------------------------------------------------
// REFG

void TXJDOE2rapportREFG::ReadReport()
{
    FDefined = true;
    try {
        ForEachOccurrence(*this, FID, [&](int, int) {
            GetLine();
            const std::size_t in = Pline().find("IN");
            const std::size_t forAt = in == std::string::npos ? in : Pline().find("FOR", in + 2);
            if (forAt == std::string::npos)
                throw EXJReportError("Rapport REFG sans nom de système : " + std::string(Pline()));
            FListSystems.Add(plat::Trim(Pline().substr(in + 2, forAt - in - 2)));
            ++FNbOfSystems;
            Values.emplace_back(2);
            TColumns& c = Values.back();
            TrashLine(5);
            while (GetLine()) {
                if (HasText(StringAt(0), "----")) {
                    GetLine();
                    for (int k = 0; k < 2; ++k) c[static_cast<std::size_t>(k)][mTot] = ValueAt(2 * k + 5);
                    break;
                }
                const auto m = static_cast<std::size_t>(MonthIndexOfCode(StringAt(0)));
                for (int k = 0; k < 2; ++k) c[static_cast<std::size_t>(k)][m] += ValueAt(2 * k + 5);
            }
        });
    } catch (const EXJReportError&) {
        FDefined = false;
    }
}

double TXJDOE2rapportREFG::GetSystemValue(const std::string& Name, int Month, int Column) const
{
    const int i = FSystemRows.IndexOf(FListSystems, Name);
    if (i < 0 || i >= static_cast<int>(Values.size()) || Month < 0 || Month > 12 || Column < 0 || Column > 1) return 0;
    return Values[static_cast<std::size_t>(i)][static_cast<std::size_t>(Column)][static_cast<std::size_t>(Month)];
}

// ---------------------------------------------------------------------------------------------------------
// ES-D, ES-E

namespace {

// The energy of a resource word the engine prints (OTHER-FUEL .. METHANOL, any case); -1 for any other word.
int ResourceOf(std::string_view Word)
{
    for (std::size_t i = etOther; i <= etMethanol; ++i)
        if (plat::SameText(DOE2EnergyNames[i], Word)) return static_cast<int>(i);
    return -1;
}

// A field the engine filled with asterisks: a figure it could not print.
bool Unprinted(std::string_view Field) { return !Field.empty() && Field.front() == '*'; }

}   // namespace

void TXJDOE2rapportESD::ReadReport()
{
    FResourceColumn = -1;
    FTotalRead = false;
    FRulePassed = false;
    TXJDoe2WholeReport::ReadReport();
    if (FIsDoe21) {
        if (FDefined) ReadLastPage21();
        return;
    }
    // A whole report ends on its total, or another report follows its last page; a listing that ends inside it
    // short of its total lost its end.
    TXJCustomSimulationReport* index = Index();
    if (FCut || FTotalRead || !index || !index->GetListe(FID) || index->ReportsList.Count() == 0) return;
    if (index->ListeRap.Get(index->ListeRap.Count() - 1) == index->ReportsList.Get(index->ReportsList.Count() - 1)) {
        FCut = true;
        FDefined = false;
    }
}

void TXJDOE2rapportESD::ReadLastPage21()
{
    Reset();
    TrashLine(6);
    while (GetLine()) {
        // A line gives the rate's name (any number of words), its resource, its meters, then the metered energy
        // with its unit, the charge and the rate. The resource is the last fuel the line names: a rate's name
        // may hold a fuel's word ("Electricity Rate"), the meters and units are codes. A line naming no fuel
        // is none of the charges (headings, the total, the costs per area).
        int resource = -1;
        for (int k = PnbStrings() - 1; k >= 1 && resource < 0; --k)
            if (const TXJEnergyType e = EnergyTypeOfDOE2Name(StringAt(k)); e >= etElectricity && e <= etMethanol)
                resource = k;
        if (resource < 0) continue;
        int figures = 0;
        for (int v = 0; v < PnbValues(); ++v) figures += FieldOfValue(v) > resource ? 1 : 0;
        // The energy, the charge and the rate end the line: fewer, and it was cut short.
        if (figures < 3) {
            FCut = true;
            break;
        }
        ReadRateLine(resource);
    }
    FDefined = !FCut;
}

void TXJDOE2rapportESD::Execute22()
{
    TrashLine(1);   // the title
    // A page that does not continue the one before (its rule without "(CONTINUED)", or nothing after its
    // title) opens the report printed again, which needs a total of its own.
    const int top = FPptr;
    if (!GetLine() || !ContinuedRule(Pline())) FTotalRead = false;
    FPptr = top;
    const auto rulePassed = [this](int From, int To) {
        for (int i = From; i < To; ++i)
            if (RuleOf(slReport.View(i), '=')) return true;
        return false;
    };
    int from = FPptr;
    for (; GetLine(); from = FPptr) {
        // The total's rule gives no field: it is among the lines passed. A page break may part it from its
        // figure, which is then the first figure of a line naming no resource on the continued page, under
        // its head, title, rule and column headings, whichever of them the engine prints.
        FRulePassed = FRulePassed || rulePassed(from, FPptr - 1);
        // A page head's date and run number are no figure, nor its words a rate's.
        if (PageHead(Pline())) continue;
        const std::string_view raw = slReport.View(FPptr - 1);
        const auto columnOf = [&](int k) { return FPstrings[static_cast<std::size_t>(k)].data() - raw.data(); };
        bool headings = false;
        for (int k = 0; k < PnbStrings(); ++k) headings = headings || StringAt(k) == "UTILITY-RATE";
        if (headings) {
            // The column headings tell where the resource stands; a continued page keeps the first page's.
            for (int k = 1; k < PnbStrings(); ++k)
                if (StringAt(k) == "RESOURCE") FResourceColumn = columnOf(k);
            continue;
        }
        int resource = -1;
        if (FResourceColumn >= 0) {
            // The first field in the RESOURCE column: the name stands left of it, the meters right of it.
            int k = 1;
            while (k < PnbStrings() && columnOf(k) < FResourceColumn) ++k;
            if (k < PnbStrings() && ResourceOf(StringAt(k)) >= 0) resource = k;
        } else
            // Without headings, the last resource word after the name: a name may hold one ("Steam Rate").
            for (int k = PnbStrings() - 1; k >= 1 && resource < 0; --k)
                if (ResourceOf(StringAt(k)) >= 0) resource = k;
        // A rate line after a total (the report printed again) needs a total of its own; after a rule whose
        // figure never came, it is a rate line all the same.
        if (resource >= 0) {
            ReadRateLine(resource);
            FTotalRead = false;
            FRulePassed = false;
            continue;
        }
        // The figure under the total's rule ends the report; the costs per area follow it. Lines naming no
        // resource and holding no figure (headings, rules, a meter's own line) are passed.
        if (FRulePassed && (PnbValues() > 0 || Unprinted(StringAt(0)))) {
            FRulePassed = false;
            FTotalRead = true;
            return;
        }
    }
    // A rule at the page's foot: its figure opens the continued page.
    FRulePassed = FRulePassed || rulePassed(from, slReport.Count());
}

void TXJDOE2rapportESD::ReadRateLine(int Resource)
{
    std::string rate = StringAt(0);
    for (int k = 1; k < Resource; ++k) rate += " " + StringAt(k);
    // A rate read again (the report printed twice) takes its later figures, listed once.
    const bool again = std::find(FRates.begin(), FRates.end(), rate) != FRates.end();
    if (!again) FRates.push_back(rate);
    const int e = ResourceOf(StringAt(Resource));
    if (e < etElectricity) return;   // a resource whose charge the family keeps no record of
    const auto energy = static_cast<TXJEnergyType>(e);
    // The figures follow the resource (its meters and units are words): the metered energy, the charge and the
    // rate end the line, each a number or a field of asterisks.
    std::vector<int> values;   // the number of each figure; -1 for asterisks
    for (int k = Resource + 1, v = 0; k < PnbStrings(); ++k) {
        while (v < PnbValues() && FieldOfValue(v) < k) ++v;
        if (v < PnbValues() && FieldOfValue(v) == k)
            values.push_back(v);
        else if (Unprinted(StringAt(k)))
            values.push_back(-1);
    }
    if (!again) {
        if (FNbOfFuels >= static_cast<int>(FListFuels.size())) {   // the list holds 11 energies
            EnergyReportOverflow(FID, "ligne " + rate);
            return;
        }
        FListFuels[static_cast<std::size_t>(FNbOfFuels++)] = energy;
    }
    std::erase(FUnprintedCharges, rate);
    FFuelsDefined[energy] = true;
    const std::size_t n = values.size();
    const auto figure = [&](std::size_t FromEnd, double& Into) {
        if (n < 3 || values[n - FromEnd] < 0) return false;
        Into = ValueAt(values[n - FromEnd]);
        return true;
    };
    if (!figure(3, FMeteredEnergy[energy])) FMeteredEnergy[energy] = 0;
    if (!figure(1, FVirtualRate[energy])) FVirtualRate[energy] = 0;
    FChargePrinted[energy] = figure(2, FTotalCharge[energy]);
    if (!FChargePrinted[energy]) FUnprintedCharges.push_back(rate);
}

bool TXJDOE2rapportESD::HoldsEntry(const std::string& Rate) const
{
    const std::string rate = WordsOf(Rate);
    return std::any_of(FRates.begin(), FRates.end(), [&](const std::string& r) { return plat::SameText(r, rate); });
}

double TXJDOE2rapportESD::GetTotalCharge(TXJEnergyType Energy) const
{
    return FFuelsDefined[Energy] && FChargePrinted[Energy] ? FTotalCharge[Energy] : -1;
}

void TXJDOE2rapportESE::Execute21()
{
    int energy = -1;
    for (int e = etElectricity; e <= etMazoutOil; ++e)
        if (plat::SameText(ReportName(), EnergyTypeCodes[static_cast<std::size_t>(e)])) energy = e;
    if (energy < 0) return;   // an energy this report does not keep
    bool month = false;
    while (!month && GetLine()) month = StringAt(0) == "MONTH";
    if (!month) return;   // a page without the table adds nothing
    const auto k = static_cast<std::size_t>(energy - etElectricity);
    FEnergyDefined[k] = true;
    auto& v = FValues[k];
    v = {};
    TrashLine(1);
    for (std::size_t m = 0; m < 12; ++m) {
        // Every month and its thirteen columns, or the listing ended inside the table.
        if (!GetLine() || PnbValues() < 13) ReportCut();
        for (std::size_t c = 0; c < 13; ++c) {
            v[m][c] = ValueAt(static_cast<int>(c));
            v[mTot][c] += v[m][c];
        }
    }
}

double TXJDOE2rapportESE::GetRateValue(TXJEnergyType Energy, int Month, int Column) const
{
    if (Energy < etElectricity || Energy > etMazoutOil || Month < 0 || Month > 12 || Column < 0 || Column > 12)
        return 0;
    return FValues[Energy - etElectricity][static_cast<std::size_t>(Month)][static_cast<std::size_t>(Column)];
}

double TXJDOE2rapportESE::GetTotalRateValue(int Column) const
{
    double sum = 0;
    for (int e = etElectricity; e <= etMazoutOil; ++e)
        if (EnergyDefined(static_cast<TXJEnergyType>(e)))
            sum += GetAnnualRateValue(static_cast<TXJEnergyType>(e), Column);
    return sum;
}

bool TXJDOE2rapportESE::EnergyDefined(TXJEnergyType Energy) const
{
    return Energy >= etElectricity && Energy <= etMazoutOil && FEnergyDefined[Energy - etElectricity];
}

// ---------------------------------------------------------------------------------------------------------
// HR

int TXJDOE2rapportHR::GetNbOfValues(int Section) const
{
    return Section >= 0 && Section < 3 ? FNbOfValues[static_cast<std::size_t>(Section)] : 0;
}

void TXJDOE2rapportHR::SetNbOfValues(int Section, int Count)
{
    if (Section < 0 || Section >= 3) return;
    Count = std::max(Count, 0);
    FNbOfValues[static_cast<std::size_t>(Section)] = Count;
    Values[static_cast<std::size_t>(Section)].resize(static_cast<std::size_t>(Count));
}

namespace {

// A variable number beyond any integer (a damaged listing) reads as none, as a missing one does.
std::int32_t HourlyVariableNumber(double Value)
{
    return std::isfinite(Value) && std::fabs(Value) < 1e9 ? static_cast<std::int32_t>(std::trunc(Value)) : -1;
}

}   // namespace

void TXJDOE2rapportHR::ReadPage(int Section)
{
    constexpr int LastRow = rHourlyReportResults::NbTitleLines - 1;
    auto& vars = Values[static_cast<std::size_t>(Section)];
    TrashLine(2);
    if (!GetStrings(true)) throw EXJReportError("Page horaire sans en-tête");
    const int nv = PnbStrings() - 1;
    const std::size_t first = vars.size();
    SetNbOfValues(Section, static_cast<int>(first) + std::max(nv, 0));
    for (int m = 0; m < nv; ++m) vars[first + static_cast<std::size_t>(m)].title[0] = StringAt(m + 1);
    int r = 1;
    bool dropped = false;
    for (;; ++r) {
        if (AtEnd()) throw EXJReportError("Page horaire sans ligne de séparation");
        GetStrings(false, r > 1);
        if (plat::Trim(StringAt(1)).starts_with("---")) break;
        if (PnbStrings() < nv) continue;
        // The last title row gives its place to the index and moves down as the unit.
        if (r > LastRow - 1) {
            dropped = true;
            continue;
        }
        for (int m = 0; m < nv; ++m) {
            std::string t = StringAt(m + 1);
            if (t.starts_with("-")) t.erase(0, 1);
            vars[first + static_cast<std::size_t>(m)].title[static_cast<std::size_t>(r)] = t;
        }
    }
    if (dropped)
        plat::DebugOutput("En-tête horaire de plus de " + std::to_string(LastRow + 1) + " lignes : lignes ignorées");
    const int last = std::min(r - 1, LastRow - 1);   // the last title row
    const int T = last + 1;
    SetPptr(Pptr() - 1);
    GetLine();
    for (int m = 0; m < nv; ++m) {
        rHourlyReportResults& v = vars[first + static_cast<std::size_t>(m)];
        v.index = HourlyVariableNumber(ValueAt(m));
        const std::string unit = v.title[static_cast<std::size_t>(last)];
        v.title[static_cast<std::size_t>(T)] = unit.empty() ? std::string() : "[" + unit + "]";
        v.title[static_cast<std::size_t>(T - 1)] = "(" + std::to_string(v.index) + ")";
        v.vStats[0][mTot] = 999999999;
        v.vStats[1][mTot] = -999999999;
        v.vStats[2][mTot] = 0;
        v.vStats[3][mTot] = 0;
    }
    FNbTitles = std::max(FNbTitles, T + 1);
}

void TXJDOE2rapportHR::ReadReport()
{
    FDefined = true;
    try {
        for (int s = 0; s < 3; ++s) {
            SetNbOfValues(s, 0);
            ForEachOccurrence(*this, "HR" + std::to_string(s), [&](int, int) {
                const TXJCustomSimulationReport* index = Extractor()->SimReport();
                if (ReportName().ends_with("1") && !index->InfoReport().starts_with("HOURLY")) return;
                ReadPage(s);
            });
        }
        for (auto& section : Values)
            for (rHourlyReportResults& v : section) {
                if (FNbTitles < 2) continue;
                auto& t = v.title;
                const auto lastRow = static_cast<std::size_t>(FNbTitles - 1);
                if (t[lastRow].empty())
                    for (int row = FNbTitles - 2; row >= 2; --row)
                        if (t[static_cast<std::size_t>(row)].starts_with("[")) {
                            t[lastRow] = t[static_cast<std::size_t>(row)];
                            t[static_cast<std::size_t>(row)].clear();
                        }
                v.titles.clear();
                for (std::size_t row = 0; row < lastRow; ++row) v.titles += t[row] + " ";
            }
    } catch (const EXJReportError&) {
        FDefined = false;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Listing header

void TXJDOE2Info::ReadReport()
{
    FDefined = false;
    TXJCustomExtractor* ex = Extractor();
    TXJCustomSimulationReport* index = ex ? ex->SimReport() : nullptr;
    if (!index) return;
    slReport.SetRange(index->slFile, 0, index->slFile.Count());
    Reset();
    while (GetLine()) {
        if (!HasText(Pline(), "DOE-2.")) continue;
        int i = PnbStrings();
        for (int k = 0; k < PnbStrings(); ++k)
            if (HasText(StringAt(k), "DOE-2.")) {
                i = k;
                break;
            }
        if (PnbStrings() >= i + 3) {
            std::string month = StringAt(i + 1);
            while (month.size() < 2) month.insert(0, "0");
            FDate = StringAt(i + 2) + "-" + month + "-" + StringAt(i + 3);
        }
        const std::string header(Pline());
        const std::string engine = StringAt(i);
        if (PnbStrings() >= i + 4) {
            // The time as printed: the fields are cut at its colons.
            FHeure = StringAt(i + 4);
            const std::size_t at = engine.empty() ? std::string::npos : header.find(engine);
            if (at != std::string::npos)
                for (const std::string& word :
                     plat::SplitText(std::string_view(header).substr(at + engine.size()), " "))
                    if (HasText(word, ":")) {
                        FHeure = word;
                        break;
                    }
        }
        GetLine(40);
        if (const std::size_t p = Pline().find("WEATHER FILE-"); p != std::string::npos && !engine.empty()) {
            // DOE-2.2: the run's title, the engine, the date and the time on one line, then the report's title
            // with the weather at its right.
            const std::size_t at = std::min(header.find(engine), header.size());
            FCoquille.clear();
            FCalcul = plat::Trim(std::string_view(header).substr(0, at));
            FVersion = engine;
            FMeteo = plat::Trim(Pline().substr(p + 13));
        } else {
            FCoquille.clear();
            FCalcul.clear();
            FVersion.clear();
            if (PnbStrings() == 3) FCoquille = StringAt(1);
            FCalcul = StringAt(PnbStrings() - 2);
            FVersion = StringAt(PnbStrings() - 1);
            GetLine();
            if (const std::size_t w = Pline().find("WEATHER FILE-"); w != std::string::npos)
                FMeteo = plat::Trim(Pline().substr(w + 13));
        }
        if (FHeure.size() > 1 && FHeure[1] == ':') FHeure.insert(0, "0");
        break;
    }
    FDefined = true;
}

// ---------------------------------------------------------------------------------------------------------
// Messages

void TXJDOE2messages::ReadReport()
{
    for (std::size_t k = 0; k < DOE2MessageTitles.size(); ++k)
        FlgList[k] = static_cast<std::int32_t>(DOE2MessageTitles[k].size());
    FDefined = true;
    switch (TypeOfCalc()) {
    case ctDOE2:
        FIsDoe21 = true;
        Execute21();
        break;
    case ctDOE22: Execute22(); break;
    default: break;
    }
}

plat::TStringList* TXJDOE2messages::ListOfKind(int Kind)
{
    switch (Kind) {
    case 1: return &Warnings;
    case 2: return &Errors;
    case 3: return &Cautions;
    case 4: return &Internals;
    case 5: return &FunctErr;
    default: return nullptr;
    }
}

const plat::TStringList& TXJDOE2messages::AllMessages(int Kind) const
{
    return Kind >= 1 && Kind <= 5 ? FAll[static_cast<std::size_t>(Kind - 1)] : FNone;
}

void TXJDOE2messages::AddMessage(int Kind, const std::string& Text)
{
    plat::TStringList* list = ListOfKind(Kind);
    if (Text.empty() || !list) return;
    FAll[static_cast<std::size_t>(Kind - 1)].Add(Text);
    if (list->Count() < MaxShown)
        list->Add(Text);
    else if (list->Count() == MaxShown)
        list->Add(SimulationGlobals().ResultsCaption(4) + "=1");
    else {
        int n = 0;
        plat::TryStrToInt(list->ValueFromIndex(MaxShown), n);
        list->Put(MaxShown, list->Names(MaxShown) + "=" + std::to_string(n + 1));
    }
}

namespace {

// The kind (1 to 5) of the first message title in the line and where it starts; 0 when none.
int MessageKindOf(std::string_view Line, std::size_t& At)
{
    for (std::size_t k = 0; k < DOE2MessageTitles.size(); ++k)
        if ((At = Line.find(DOE2MessageTitles[k])) != std::string::npos) return static_cast<int>(k) + 1;
    return 0;
}

}   // namespace

void TXJDOE2messages::Execute21()
{
    TXJCustomSimulationReport* index = Extractor() ? Extractor()->SimReport() : nullptr;
    if (!index) return;
    plat::TStringList entries;
    for (const char* key : {"MESSAGE LIST FROM", "CURINV:", "*** FUNCTION ERROR"})
        entries.AddStrings(*index->GetListeSL(key));
    if (entries.Count() == 0) return;
    FDefined = false;
    try {
        for (int e = 0; e < entries.Count(); ++e) {
            if (!GetReport(entries.Get(e))) continue;
            int kind = 0;
            std::string text;
            for (int l = 0; l < slReport.Count(); ++l) {
                const std::string line = plat::Trim(slReport.View(l));
                if (line.empty()) continue;
                std::size_t at = 0;
                if (const int k = MessageKindOf(line, at); k > 0) {
                    AddMessage(kind, text);
                    kind = k;
                    const std::string_view title = DOE2MessageTitles[static_cast<std::size_t>(k - 1)];
                    text = k == 4 ? line : plat::Trim(plat::Copy(line.substr(at + title.size()), 1, 80));
                    if (k != 5 && !text.empty() && text.front() == '*' && text.back() == '*') text.clear();
                } else
                    text += (text.empty() ? "" : "\n") + line;
            }
            AddMessage(kind, text);
        }
        FDefined = true;
    } catch (const EXJReportError&) {
        FDefined = false;
    }
}

void TXJDOE2messages::Execute22()
{
    if (!GetReport(std::string("ATTN"))) return;
    FDefined = false;
    TrashLine(2);
    int kind = 0;
    std::string text;
    while (GetLine()) {
        std::size_t at = 0;
        const int k = HasText(Pline(), "FATAL DESIGN") ? 5 : MessageKindOf(Pline(), at);
        if (k == 0) {
            std::string words;
            for (int i = 0; i < PnbStrings(); ++i) words += StringAt(i) + " ";
            text += (text.empty() ? "" : "\n") + words;
            continue;
        }
        if (kind != 0) AddMessage(kind, text);
        text = Pline().starts_with("*") ? std::string() : std::string(Pline());
        kind = k;
    }
    AddMessage(kind, text);
    FDefined = true;
}

// Loads reports: LS-A, LS-B, LS-C, LV-B, LV-D.

namespace {

// A cell of an array sized from the listing: past its end the report is malformed.
template <class T, class V>
void StoreAt(std::vector<T>& Cells, std::size_t i, V&& Value, const char* Report)
{
    if (i >= Cells.size())
        throw EXJReportError(std::string("Rapport ") + Report + " : case " + std::to_string(i) + " hors du tableau");
    Cells[i] = std::forward<V>(Value);
}

// A date of the reference year; a day that does not exist in the month makes the report malformed.
plat::TDateTime LoadsReportDate(int Month, double Day)
{
    plat::TDateTime date = 0;
    const double day = std::trunc(Day);
    if (!(day >= 1 && day <= 31) || !plat::TryEncodeDate(2007, Month, static_cast<int>(day), date))
        throw EXJReportError("Rapport LS-C : date de pointe invalide");
    return date;
}

// 1 to 12 for a month code, January for anything else.
int LoadsReportMonth(const std::string& Code)
{
    const int m = MonthIndexOfCode(Code);
    return m < 12 ? m + 1 : 1;
}

bool Holds(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string::npos; }

}   // namespace

bool IsDesignDayReport(const TXJCustomExtractor* Extractor, bool Systems)
{
    const TXJCustomSimulationReport* index = Extractor ? Extractor->SimReport() : nullptr;
    if (!index) return false;
    const std::string key = Systems ? "SS-J" : "LS-B";
    for (int i = 0; i < index->ReportsList.Count(); ++i) {
        if (!plat::SameText(index->ReportsList.Names(i), key)) continue;
        int line = 0;
        if (!plat::TryStrToInt(index->ReportsList.ValueFromIndex(i), line)) continue;
        // The occurrence starts where the index's extraction starts it.
        if (i > 0) line += index->OfsBeg();
        if (line >= 0 && line < index->slFile.Count() && Holds(index->slFile.View(line), "DESIGN DAY")) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// LV-B

void TXJDOE2rapportLVB::Size(std::size_t N)
{
    for (auto* v : {&FAirChanges, &FArea, &FAzimuth, &FEquip, &FLighting, &FMultiplier, &FPeople, &FVolume})
        v->assign(N, 0);
    FInfiltration.assign(N, std::string());
    FName.assign(N, std::string());
    FTypeExt.assign(N, false);
}

void TXJDOE2rapportLVB::ReadSpace(std::size_t i)
{
    const int k = 1 - FPdebValue;   // 1 when the name itself reads as a number
    const bool exterior = StringAt(2) == "EXT";
    StoreAt(FName, i, StringAt(0), "LV-B");
    StoreAt(FMultiplier, i, ValueAt(k), "LV-B");
    StoreAt(FTypeExt, i, exterior, "LV-B");
    StoreAt(FAzimuth, i, ValueAt(k + 1), "LV-B");
    StoreAt(FLighting, i, ValueAt(k + 2), "LV-B");
    StoreAt(FPeople, i, ValueAt(k + 3), "LV-B");
    StoreAt(FEquip, i, ValueAt(k + 4), "LV-B");
    StoreAt(FInfiltration, i, StringAt(7), "LV-B");
    StoreAt(FAirChanges, i, ValueAt(k + 5), "LV-B");
    StoreAt(FArea, i, ValueAt(k + 6), "LV-B");
    StoreAt(FVolume, i, ValueAt(k + 7), "LV-B");
    ++FNbOfSpaces;
    ++(exterior ? FNbOfSpacesExt : FNbOfSpacesInt);
    FTotalArea += ValueAt(k + 6);
    FTotalPeople += ValueAt(k + 3);
    FTotalVolume += ValueAt(k + 7);
}

void TXJDOE2rapportLVB::ReadReport()
{
    FDefined = false;
    TXJCustomSimulationReport* index = Index();
    if (!index || !index->GetListe(FID)) return;
    const int occurrences = index->ListeRap.Count();
    try {
        // One space a line at most: the printed count is never trusted beyond the report's lines.
        double lines = 0;
        for (int i = 0; i < occurrences; ++i) {
            GetReport(i);
            lines += slReport.Count();
        }
        std::size_t N = 0;
        std::size_t read = 0;
        for (int i = 0; i < occurrences; ++i) {
            GetReport(i);
            TrashLine(2);
            if (i == 0) {
                GetLine();
                const double printed = std::trunc(ValueAt(0));
                if (!(printed >= 0)) throw EXJReportError("Rapport LV-B : nombre d'espaces illisible");
                if (printed > lines)
                    plat::DebugOutput("Rapport LV-B : " + StringAt(FPdebValue) + " espaces annoncés, " +
                                      std::to_string(static_cast<long long>(lines)) + " lignes lues au plus");
                N = static_cast<std::size_t>(std::min(printed, lines));
                Size(N);
                FNbOfSpaces = 0;
                FNbOfSpacesExt = 0;
                FNbOfSpacesInt = 0;
                TrashLine(3);
            }
            while (read < N && GetLine())
                if (FPdebValue <= 1 && FPnbValues >= 8 && !Holds(StringAt(0), "-AM-")) ReadSpace(read++);
        }
        FDefined = true;
    } catch (const EXJReportError&) {
        // what was read stays; the report counts as not read
    }
}

// ---------------------------------------------------------------------------------------------------------
// LV-D

void TXJDOE2rapportLVD::ReadReport()
{
    FDefined = false;
    TXJCustomSimulationReport* index = Index();
    if (!index || !index->GetListe(FID)) return;
    try {
        GetReport(index->ListeRap.Count() - 1);
        // The engine indents some rows of the summary and not others, their values staying in the same
        // columns: a row is read by its words, the label being those before its first number.
        while (GetLine()) {
            std::string label;
            const int words = FPdebValue < 0 ? FPnbStrings : FPdebValue;
            for (int w = 0; w < words; ++w) label += (w > 0 ? " " : "") + StringAt(w);
            if (label == "ROOF")
                FUvalues[estRoof] = ValueAt(1);
            else if (label == "UNDERGRND")
                FUvalues[estUgWall] = ValueAt(1);
            else if (label == "ALL WALLS") {
                FUvalues[estWindow] = ValueAt(0);
                FUvalues[estExtWall] = ValueAt(1);
            }
        }
        FDefined = true;
    } catch (const EXJReportError&) {
        // the report counts as not read
    }
}

double TXJDOE2rapportLVD::GetUValue(TXJEnveloppeSurfaceType SurfaceType) const
{
    return SurfaceType < FUvalues.size() ? FUvalues[SurfaceType] : 0;
}

// ---------------------------------------------------------------------------------------------------------
// LS-A

void TXJDOE2rapportLSA::ReadReport()
{
    FDefined = false;
    TXJCustomSimulationReport* index = Index();
    if (!index || !index->GetListe(FID)) return;
    const int occurrences = index->ListeRap.Count();
    FCut = false;
    try {
        // Each run (the design days', the year's) ends its last page on the sum and the building's peak, so
        // the last page read must hold them.
        bool closed = false;
        for (int i = 0; i < occurrences; ++i) {
            GetReport(i);
            TrashLine(i == 0 ? 4 : 2);
            closed = false;
            while (GetLine()) {
                if (StringAt(0) == "SUM" && FPnbValues == 2) {
                    FTotalLoadValues = {ValueAt(1), ValueAt(0)};
                    NeedLine();
                    FPeakLoadValues = {ValueAt(3), ValueAt(0)};
                    closed = true;
                } else if (FPnbValues >= 4 && FPnbStrings >= 10) {
                    const int k = FPdebValue;
                    slNames.Add(StringAt(0));
                    FLoadValues.push_back({ValueAt(6 - k), ValueAt(3 - k)});
                    ++FNbOfSpaces;
                }
            }
        }
        if (!closed) ReportCut();
        FDefined = true;
    } catch (const EXJReportError&) {
        // what was read stays; the report counts as not read
    }
}

double TXJDOE2rapportLSA::GetPeakLoad(TXJEnergyTransfertMode Mode) const
{
    return Mode < FPeakLoadValues.size() ? FPeakLoadValues[Mode] : 0;
}

// ---------------------------------------------------------------------------------------------------------
// LS-B

void TXJDOE2rapportLSB::ReadSpace()
{
    FArea.push_back(0);
    FVolume.push_back(0);
    FTotalValues.push_back(TXJEnergyGainValue{});
    const std::size_t i = FTotalValues.size() - 1;
    ++FNbOfSpaces;
    TrashLine(1);
    GetLine();
    slNames.Add(StringAt(1));
    TrashLine(2);
    GetLine();
    StoreAt(FArea, i, ValueAt(0), "LS-B");
    GetLine();
    StoreAt(FVolume, i, ValueAt(0), "LS-B");
    TrashLine(20);
    do
        if (!GetLine()) throw EXJReportError("Rapport LS-B : ligne TOTAL absente");
    while (StringAt(0) != "TOTAL");
    TXJEnergyGainValue& totals = FTotalValues[i];
    totals[etmCooling][0] = ValueAt(0);
    totals[etmCooling][1] = ValueAt(2);
    totals[etmHeating][0] = ValueAt(4);
}

void TXJDOE2rapportLSB::ReadReport()
{
    FDefined = false;
    FNbOfSpaces = 0;
    TXJCustomSimulationReport* index = Index();
    if (!index || !index->GetListe(FID)) return;
    const int occurrences = index->ListeRap.Count();
    const bool designDays = IsDesignDayReport(FExtractor, false);
    try {
        for (int i = 0; i < occurrences; ++i) {
            GetReport(i);
            GetLine();
            if (!designDays || Holds(FPline, "DESIGN DAY")) ReadSpace();
        }
        FDefined = true;
    } catch (const EXJReportError&) {
        // what was read stays; the report counts as not read
    }
}

double TXJDOE2rapportLSB::GetTotalLoad(const std::string& Name, TXJEnergyTransfertMode Mode, int Column) const
{
    const int row = RowOfName(Name);
    if (row < 0 || static_cast<std::size_t>(row) >= FTotalValues.size() || Mode > etmCooling || Column < 0 ||
        Column > 1)
        return 0;
    return FTotalValues[static_cast<std::size_t>(row)][Mode][static_cast<std::size_t>(Column)];
}

// ---------------------------------------------------------------------------------------------------------
// LS-C

void TXJDOE2rapportLSC::ReadReport()
{
    FDefined = false;
    TXJCustomSimulationReport* index = Index();
    if (!index || !index->GetListe(FID)) return;
    const int occurrences = index->ListeRap.Count();
    try {
        for (int i = 0; i < occurrences; ++i) {
            GetReport(i);
            if (slReport.Count() > 0 && Holds(slReport.View(0), "DESIGN DAY")) break;
        }
        plat::TDateTime candidate = LoadsReportDate(1, 15);
        bool time = false;
        while (!time && GetLine()) time = StringAt(0) == "TIME";
        if (!time) return;
        // One peak date only: whether it is the cooling or the heating peak is told by the totals below.
        const bool single = FPnbStrings < 7;
        if (single) {
            FPeakDate[etmHeating] = LoadsReportDate(1, 15);
            FPeakDate[etmCooling] = LoadsReportDate(8, 15);
        } else {
            FPeakDate[etmCooling] = LoadsReportDate(LoadsReportMonth(StringAt(1)), ValueAt(0));
            FPeakDate[etmHeating] = LoadsReportDate(LoadsReportMonth(StringAt(4)), ValueAt(1));
        }
        if (FPnbStrings >= 4) candidate = LoadsReportDate(LoadsReportMonth(StringAt(1)), ValueAt(0));
        TrashLine(8);
        for (TXJEnergyGainValue& row : FPeakLoad) {
            GetLine();
            if (FPnbValues > 4) row = {{{ValueAt(4), 0}, {ValueAt(0), ValueAt(2)}}};
        }
        TrashLine(1);
        GetLine();
        if (single && FPnbValues >= 5) FPeakDate[ValueAt(0) + ValueAt(2) != 0 ? etmCooling : etmHeating] = candidate;
        FDefined = true;
    } catch (const EXJReportError&) {
        // the report counts as not read
    }
}

plat::TDateTime TXJDOE2rapportLSC::GetPeakDate(TXJEnergyTransfertMode Mode) const
{
    return Mode < FPeakDate.size() ? FPeakDate[Mode] : 0;
}

double TXJDOE2rapportLSC::GetMonthPeakLoad(int Month, TXJEnergyTransfertMode Mode, int Column) const
{
    if (Month < 0 || Month > 11 || Mode > etmCooling || Column < 0 || Column > 1) return 0;
    return FPeakLoad[static_cast<std::size_t>(Month)][Mode][static_cast<std::size_t>(Column)];
}
