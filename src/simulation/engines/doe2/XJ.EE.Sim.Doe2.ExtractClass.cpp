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

// Loads reports: LS-A, LS-B, LS-C, LV-B, LV-D.
#include <cmath>

#include "Plat.Debug.h"
#include "Plat.Format.h"
#include "XJ.utils.h"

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

bool Holds(const std::string& Text, std::string_view Part) { return Text.find(Part) != std::string::npos; }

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
        if (line >= 0 && line < index->slFile.Count() && Holds(index->slFile.Get(line), "DESIGN DAY")) return true;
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
        while (GetLine(15)) {
            const std::string label = StringAt(0);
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
    try {
        for (int i = 0; i < occurrences; ++i) {
            GetReport(i);
            TrashLine(i == 0 ? 4 : 2);
            while (GetLine()) {
                if (StringAt(0) == "SUM" && FPnbValues == 2) {
                    FTotalLoadValues = {ValueAt(1), ValueAt(0)};
                    GetLine();
                    FPeakLoadValues = {ValueAt(3), ValueAt(0)};
                } else if (FPnbValues >= 4 && FPnbStrings >= 10) {
                    const int k = FPdebValue;
                    slNames.Add(StringAt(0));
                    FLoadValues.push_back({ValueAt(6 - k), ValueAt(3 - k)});
                    ++FNbOfSpaces;
                }
            }
        }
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
    const int row = slNames.IndexOf(Name);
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
            if (slReport.Count() > 0 && Holds(slReport.Get(0), "DESIGN DAY")) break;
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
