#include "XJ.EE.Sim.Doe2.ExtractClass.h"

#include <algorithm>
#include <cmath>

#include "Plat.Debug.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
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

// Energy reports: PS-B, PS-D, PS-E, PS-F, PS-H, BEPS, BEPU.

namespace {

bool EnergyReportCell(int Index, std::size_t Count) { return Index >= 0 && static_cast<std::size_t>(Index) < Count; }

// A listing wider or longer than the reader's fixed tables: the extra is not read.
void EnergyReportOverflow(const std::string& Report, const std::string& What)
{
    plat::DebugOutput("Rapport " + Report + " : " + What + " au-delà du tableau, ignoré");
}

// The six-line cycle of the DOE-2.2 monthly tables: a month code, the values, the peaks, the peaks' days and
// hours, two more lines. A line with a number where a month code is due opens the year block (month 12).
struct TXJDoe22MonthCycle {
    int State = 0;
    int Month = 0;
    std::array<bool, 13> Marks{};   // the columns whose peak the current block raised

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
        return s;
    }
};

}   // namespace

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
    GetLine();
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
    GetLine();
    for (std::size_t i = 0; i < columns; ++i) FMeters[FListFuels[i]] = StringAt(static_cast<int>(i));
    GetLine();
    for (std::size_t i = 0; i < columns; ++i)
        for (int j = 0; j < 2; ++j)
            FUnits[FListFuels[i]][static_cast<std::size_t>(j)] = StringAt(3 + 2 * static_cast<int>(i) + j);
    TrashLine(1);
    while (GetLine()) {
        if (StringAt(0).find("----") != std::string::npos) {
            TrashLine(1);
            GetLine();
            const bool all = PnbValues() == FNbOfFuels;
            for (std::size_t i = 0; i < columns; ++i) {
                const double v = all ? ValueAt(static_cast<int>(i)) : -1;
                FEnergyConsumption[FListFuels[i]][mTot] = v == -1 ? sums[i] : v;
            }
            GetLine();
            for (std::size_t i = 0; i < columns; ++i) FPeakDemand[FListFuels[i]][mTot] = ValueAt(static_cast<int>(i));
            continue;
        }
        const auto m = static_cast<std::size_t>(MonthIndexOfCode(StringAt(0)));
        GetLine();
        for (std::size_t i = 0; i < columns; ++i) {
            FEnergyConsumption[FListFuels[i]][m] = ValueAt(static_cast<int>(i));
            sums[i] += ValueAt(static_cast<int>(i));
        }
        GetLine();
        for (std::size_t i = 0; i < columns; ++i) FPeakDemand[FListFuels[i]][m] = ValueAt(static_cast<int>(i));
        GetLine();
        for (std::size_t i = 0; i < columns; ++i)
            for (int k = 0; k < 2; ++k)
                FPeakDayHour[FListFuels[i]][m][static_cast<std::size_t>(k)] = ValueAt(2 * static_cast<int>(i) + k);
    }
}

void TXJDOE2rapportPSB::Execute22()
{
    FNbOfFuels = 4;
    for (int i = 0; i < 4; ++i) {
        FListFuels[static_cast<std::size_t>(i)] = static_cast<TXJEnergyType>(etElectricity + i);
        FFuelsDefined[static_cast<std::size_t>(etElectricity + i)] = true;
    }
    TrashLine(4);
    while (GetLine()) {
        const TXJEnergyType e = EnergyTypeOfDOE2Name(StringAt(1));
        FMeters[e] = StringAt(0);
        GetLine();
        if (PdebValue() == 1) FUnits[e][0] = StringAt(0);
        for (int m = 0; m <= 12; ++m) FEnergyConsumption[e][static_cast<std::size_t>(m)] = ValueAt(m);
        GetLine();
        if (PdebValue() == 2) FUnits[e][1] = StringAt(1);
        for (int m = 0; m <= 12; ++m) FPeakDemand[e][static_cast<std::size_t>(m)] = ValueAt(m);
        GetLine();
        for (int m = 0; m <= 12; ++m)
            for (int k = 0; k < 2; ++k)
                FPeakDayHour[e][static_cast<std::size_t>(m)][static_cast<std::size_t>(k)] = ValueAt(2 * m + k);
    }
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
    while (GetLine()) {
        TXJElectricalOrFuel kind;
        if (plat::SameText(StringAt(0), "ELECTRICAL"))
            kind = uElectrical;
        else if (plat::SameText(StringAt(0), "FUEL"))
            kind = uFuel;
        else
            continue;
        TXJMonthlyValue sums{};
        TrashLine(2);
        while (GetLine(14, 9, false)) {
            if (StringAt(1).find("===") != std::string::npos) {
                GetLine();
                FEndUsesDefined[kind][ueTotal] = true;
                for (std::size_t m = 0; m < 13; ++m)
                    if (PnbValues() > 12)
                        FEnergyEndUses[kind][ueTotal][m] = ValueAt(static_cast<int>(m));
                    else
                        FEnergyEndUses[kind][ueTotal][m] += sums[m];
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
            GetLine();
            if (listed)
                for (std::size_t m = 0; m < 13; ++m) FPeakUsage[kind][use][m] = ValueAt(static_cast<int>(m));
            GetLine();
            if (listed)
                for (std::size_t m = 0; m < 12; ++m)
                    for (int k = 0; k < 2; ++k)
                        FPeakDayHour[kind][use][m][static_cast<std::size_t>(k)] = ValueAt(2 * static_cast<int>(m) + k);
        }
    }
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
    if (Pline().find("CONTINUED") == std::string::npos) TrashLine(3);
    TXJDoe22MonthCycle cycle;
    while (GetLine()) {
        const int state = cycle.Line(PnbValues() > 0, StringAt(0));
        const auto m = static_cast<std::size_t>(cycle.Month);
        for (std::size_t c = 0; c < DOE22PSEEndUses.size(); ++c) {
            const TXJUsageID use = DOE22PSEEndUses[c];
            const double v = ValueAt(static_cast<int>(c));
            if (state == 1) {
                FEnergyEndUses[kind][use][m] += v;
                // Defined by any meter that uses it: a later meter without it keeps the earlier ones' values.
                if (m == mTot && v != 0) FEndUsesDefined[kind][use] = true;
            } else if (state == 2 && v > FPeakUsage[kind][use][m]) {
                FPeakUsage[kind][use][m] = v;
                cycle.Marks[c] = true;
            } else if (state == 3 && cycle.Marks[c])
                for (int k = 0; k < 2; ++k)
                    FPeakDayHour[kind][use][m][static_cast<std::size_t>(k)] = ValueAt(2 * static_cast<int>(c) + k);
        }
    }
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
    while (GetLine()) {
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
        GetLine();
        for (std::size_t m = 0; m < 12; ++m) FPeakDemand[e][m] = ValueAt(static_cast<int>(m));
        GetLine();
        for (std::size_t m = 0; m < 12; ++m)
            for (int k = 0; k < 2; ++k)
                FPeakDayHour[e][m][static_cast<std::size_t>(k)] = ValueAt(2 * static_cast<int>(m) + k);
        TrashLine(2);
        while (GetLine(14, 9, false)) {
            const std::string name = StringAt(0);
            const TXJUsageID use = UsageIDOfDOE2Name(plat::Trim(name.substr(0, name.find(':'))));
            std::array<double, 12> first{};
            for (std::size_t m = 0; m < 12; ++m) first[m] = ValueAt(static_cast<int>(m));
            GetLine(14, 9, false);
            for (std::size_t m = 0; m < 12; ++m) {
                FEnergyEndUses[e][use][m] = {0, first[m], ValueAt(static_cast<int>(m))};
            }
        }
    }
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
    if (Pline().find("CONTINUED") == std::string::npos) TrashLine(3);
    TXJDoe22MonthCycle cycle;
    while (GetLine()) {
        const int state = cycle.Line(PnbValues() > 0, StringAt(0));
        const auto m = static_cast<std::size_t>(cycle.Month);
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
}

// PS-H

double TXJDOE2rapportPSH::GetUnitLoad(const std::string& Name, int Column) const
{
    const int row = GetIdxName(Name);
    if (row < 0 || !EnergyReportCell(row, FUnitLoad.size()) || !EnergyReportCell(Column, 2)) return 0;
    return FUnitLoad[static_cast<std::size_t>(row)][static_cast<std::size_t>(Column)];
}

void TXJDOE2rapportPSH::Execute22()
{
    while (GetLine())
        if (plat::SameText(StringAt(0), "YR") && PnbValues() > 0) {
            slNames.Add(ReportName());
            FUnitLoad.push_back({std::abs(ValueAt(0)), std::abs(ValueAt(1))});
            return;
        }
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

// A "TOTAL", "PERCENT" or "HOURS" line of the summary; any other is passed.
void TXJDOE2rapportBEP::ReadTotalLine()
{
    if (plat::SameText(StringAt(0), "TOTAL")) {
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
    GetLine();
    FNbOfFuels = std::max(PnbStrings() - 2, 0);
    if (FNbOfFuels > static_cast<std::int32_t>(FListFuels.size())) {
        EnergyReportOverflow(FID, "colonnes");
        FNbOfFuels = static_cast<std::int32_t>(FListFuels.size());
    }
    const auto columns = static_cast<std::size_t>(FNbOfFuels);
    for (std::size_t i = 0; i < columns; ++i) FListFuels[i] = EnergyTypeOfDOE2Name(StringAt(static_cast<int>(i) + 2));
    GetLine();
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
    if (!more || !GetLine()) return;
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
    TrashLine(5);
    bool summary = false;
    while (GetLine()) {
        if (summary) {
            ReadTotalLine();
            continue;
        }
        if (PnbStrings() != 2 || StringAt(0).rfind('M', 0) != 0) continue;
        const TXJEnergyType e = EnergyTypeOfDOE2Name(StringAt(1));
        if (!GetLine()) break;
        const int columns = std::min(static_cast<int>(DOE22PSEEndUses.size()), PnbValues());
        for (int c = 0; c < columns; ++c) {
            const TXJUsageID use = DOE22PSEEndUses[static_cast<std::size_t>(c)];
            FAnnualBuildingEnergy[e][use] = ValueAt(c);
            FEnergyDefined[e][use] = ValueAt(c) != 0;
        }
        if (PdebValue() == 1) FUnits[e] = StringAt(0);
        summary = e == etMazoutOil;
    }
}
