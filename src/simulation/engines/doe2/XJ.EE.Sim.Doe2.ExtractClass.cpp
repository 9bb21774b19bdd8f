#include "XJ.EE.Sim.Doe2.ExtractClass.h"

#include "Plat.Text.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"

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

// System, plant and economics reports, hourly report titles, listing header and messages: SV-A, PV-A, SS-A,
// SS-B, SS-D, SS-F, SS-H, SS-P, REFG, ES-D, ES-E, HR, header, messages.
#include <algorithm>
#include <cmath>

#include "Plat.Debug.h"
#include "Plat.Format.h"
#include "TXJSimulationGlobals.h"
#include "XJ.utils.h"

namespace {

// Reads every occurrence of the reader's key through Read; false when the index has none. The occurrences
// are taken from a copy, so that a reader may look further into the index.
template <class F>
bool ForEachOccurrence(TXJCustomReport& R, const std::string& Key, F&& Read)
{
    TXJCustomExtractor* ex = R.Extractor();
    TXJCustomSimulationReport* index = ex ? ex->SimReport() : nullptr;
    if (!index || !index->GetListe(Key)) return false;
    const std::unique_ptr<plat::TStringList> list = index->GetListeSL(Key);
    for (int i = 0; i < list->Count(); ++i) {
        index->ListeRap.Assign(*list);
        R.GetReport(i);
        Read(i, list->Count());
    }
    return true;
}

using TColumns = std::vector<std::array<double, 13>>;

bool HasText(const std::string& S, std::string_view Sub) { return S.find(Sub) != std::string::npos; }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// SV-A

void TXJDOE2rapportSVA::ReadReport()
{
    FDefined = false;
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
                TrashLine(5);
                GetLine();
                FTypeOf.back() = StringAt(0);
                for (int k = 0; k < 4; ++k) c[static_cast<std::size_t>(k)][mTot] = ValueAt(k + 1);
                c[4][mTot] = ValueAt(6);
                TrashLine(3);
                GetLine();
                c[5][mTot] = ValueAt(0);
                c[7][mTot] = ValueAt(0) * c[2][mTot];
                GetLine();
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
    const int i = slNames.IndexOf(Name);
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
            while (GetLine() && !HasText(StringAt(0), "----")) {
                const auto m = static_cast<std::size_t>(MonthIndexOfCode(StringAt(0)));
                for (int k = 0; k < 3; ++k) c[static_cast<std::size_t>(k)][m] += ValueAt(2 * k + 2);
            }
            if (GetLine())
                for (int k = 0; k < 3; ++k) c[static_cast<std::size_t>(k)][mTot] = ValueAt(k + 1);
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
            while (GetLine() && !HasText(StringAt(0), "----")) {
                const auto m = static_cast<std::size_t>(MonthIndexOfCode(StringAt(0)));
                for (int k = 0; k < 2; ++k) c[static_cast<std::size_t>(k)][m] += ValueAt(2 * k + 6);
            }
            if (GetLine())
                for (int k = 0; k < 2; ++k) c[static_cast<std::size_t>(k)][mTot] = ValueAt(k + 3);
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
            const std::string rest = Pline().substr(forAt + 4);
            name = rest.substr(0, rest.find(' ')) + "=" + kind;
        }
    } else
        name = kind + "=" + plat::UpperCase(StringAt(2));
    slNames.Put(n, name);
    TrashLine(1);
    GetLine();
    auto& size = FsizeValues[static_cast<std::size_t>(n)];
    for (int i = 0; i < std::min(5, PnbValues()); ++i) size[static_cast<std::size_t>(i)] = ValueAt(i);
    while (GetLine())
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
    const std::string mode(EnergyTransferModeKeywords[Mode]);
    for (int i = 0; i < slNames.Count() && i < static_cast<int>(FUnitLoad.size()); ++i)
        if (plat::SameText(slNames.Names(i), Name) && plat::SameText(slNames.ValueFromIndex(i), mode))
            return FUnitLoad[static_cast<std::size_t>(i)];
    return 0;
}

// ---------------------------------------------------------------------------------------------------------
// PV-A

void TXJDOE2rapportPVA::Execute21()
{
    TrashLine(3);
    while (GetLine() && !HasText(StringAt(0), "---")) {
    }
    while (GetLine()) {
        slNames.Add(StringAt(0));
        const auto width = static_cast<std::size_t>(PnbValues());
        Values.emplace_back(width);
        // Every row takes the width of the last line read.
        for (TColumns& row : Values) row.resize(width);
        for (std::size_t i = 0; i < width; ++i) Values.back()[i][mTot] = ValueAt(static_cast<int>(i));
    }
}

void TXJDOE2rapportPVA::Execute22()
{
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
            if (forAt == std::string::npos) throw EXJReportError("Rapport REFG sans nom de système : " + Pline());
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
    const int i = FListSystems.IndexOf(Name);
    if (i < 0 || i >= static_cast<int>(Values.size()) || Month < 0 || Month > 12 || Column < 0 || Column > 1) return 0;
    return Values[static_cast<std::size_t>(i)][static_cast<std::size_t>(Column)][static_cast<std::size_t>(Month)];
}

// ---------------------------------------------------------------------------------------------------------
// ES-D, ES-E

void TXJDOE2rapportESD::ReadReport()
{
    TXJCustomReport::ReadReport();
    if (!FDefined) return;
    Reset();
    TrashLine(6);
    while (GetLine()) {
        if (PnbStrings() < 2) continue;
        const TXJEnergyType e = EnergyTypeOfDOE2Name(StringAt(1));
        if (e == etOther) continue;
        if (FNbOfFuels >= static_cast<int>(FListFuels.size())) break;   // the list holds 11 energies
        FListFuels[static_cast<std::size_t>(FNbOfFuels++)] = e;
        FFuelsDefined[e] = true;
        const int n = PnbValues();
        FMeteredEnergy[e] = ValueAt(n - 3);
        FTotalCharge[e] = ValueAt(n - 2);
        FVirtualRate[e] = ValueAt(n - 1);
    }
    FDefined = true;
}

double TXJDOE2rapportESD::GetTotalCharge(TXJEnergyType Energy) const
{
    return FFuelsDefined[Energy] ? FTotalCharge[Energy] : -1;
}

void TXJDOE2rapportESE::Execute21()
{
    int energy = -1;
    for (int e = etElectricity; e <= etMazoutOil; ++e)
        if (plat::SameText(ReportName(), EnergyTypeCodes[static_cast<std::size_t>(e)])) energy = e;
    if (energy < 0) return;   // an energy this report does not keep
    bool month = false;
    while (!month && GetLine()) month = StringAt(0) == "MONTH";
    if (!month) return;
    const auto k = static_cast<std::size_t>(energy - etElectricity);
    FEnergyDefined[k] = true;
    auto& v = FValues[k];
    v = {};
    TrashLine(1);
    for (std::size_t m = 0; m < 12; ++m) {
        GetLine();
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
        v.index = static_cast<std::int32_t>(std::trunc(ValueAt(m)));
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
    slReport.Assign(index->slFile);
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
        if (PnbStrings() >= i + 4) {
            FHeure = StringAt(i + 4);
            if (FHeure.size() > 1 && FHeure[1] == ':') FHeure.insert(0, "0");
        }
        GetLine(40);
        FCoquille.clear();
        FCalcul.clear();
        FVersion.clear();
        if (PnbStrings() == 3) FCoquille = StringAt(1);
        FCalcul = StringAt(PnbStrings() - 2);
        FVersion = StringAt(PnbStrings() - 1);
        GetLine();
        if (const std::size_t p = Pline().find("WEATHER FILE-"); p != std::string::npos)
            FMeteo = plat::Trim(Pline().substr(p + 13));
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
int MessageKindOf(const std::string& Line, std::size_t& At)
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
                const std::string line = plat::Trim(slReport.Get(l));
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
        text = Pline().starts_with("*") ? std::string() : Pline();
        kind = k;
    }
    AddMessage(kind, text);
    FDefined = true;
}
