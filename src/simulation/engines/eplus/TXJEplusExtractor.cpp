/*
 * Reads the output files of an EnergyPlus run and says what they lack. TXJEplusRunPeriod counts
 * the days, months and hours of the run period in a year of 365 days. Execute frees the previous
 * readers, runs the base extraction, and then creates the readers that Fmode calls for; each
 * reader reads its file when it is created. The tabular readers come only after ExtractFile has
 * loaded the tabular file into FSimReport. MissingFiles and IncompleteFiles build French summaries
 * from the readers that exist, from what they read, and from the completion line of the run's end
 * file.
 */
#include "TXJEplusExtractor.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomReport.h"
#include "TXJFileBuildingGeometry.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Links.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEplusRunPeriod

namespace {

constexpr std::array<int, 12> MonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The day of a year without 29 February, from 0; a day past its month's end is the month's last.
int DayOfYear(int Month, int Day)
{
    // For example, DayOfYear(3, 1) is 31 + 28 + 1 - 1 = 59. DayOfYear(2, 29) is clamped to 58, the
    // same day as 28 February.
    int n = 0;
    for (int m = 1; m < Month; ++m) n += MonthDays[static_cast<std::size_t>(m - 1)];
    return n + std::min(Day, MonthDays[static_cast<std::size_t>(Month - 1)]) - 1;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}   // namespace

// Only the ranges are checked; a day past its month's end is clamped later by DayOfYear.
bool TXJEplusRunPeriod::Valid() const
{
    return FirstMonth >= 1 && FirstMonth <= 12 && LastMonth >= 1 && LastMonth <= 12 && FirstDay >= 1 &&
        FirstDay <= 31 && LastDay >= 1 && LastDay <= 31;
}

int TXJEplusRunPeriod::Days() const
{
    // An invalid period counts 0 days, so Hours is 0 as well.
    if (!Valid()) return 0;
    const int first = DayOfYear(FirstMonth, FirstDay);
    const int last = DayOfYear(LastMonth, LastDay);
    // For example, from 1 November (day 304) to 31 January (day 30), the period wraps: 365 - 304 +
    // 30 + 1 = 92 days, that is 30 + 31 + 31.
    return last >= first ? last - first + 1 : 365 - first + last + 1;
}

int TXJEplusRunPeriod::Months() const
{
    if (!Valid()) return 0;
    // The same period counts 11 - 1 + 1 = 1, plus 12 for the wrap, which gives 3 months. A period
    // from 15 March to 10 March counts 13, because March is touched twice.
    const bool wraps = DayOfYear(LastMonth, LastDay) < DayOfYear(FirstMonth, FirstDay);
    return LastMonth - FirstMonth + 1 + (wraps ? 12 : 0);
}

std::string TXJEplusRunPeriod::Text() const
{
    // Each day and month has two digits.
    return "du " + TwoDigits(FirstDay) + "/" + TwoDigits(FirstMonth) + " au " + TwoDigits(LastDay) + "/" +
        TwoDigits(LastMonth);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusExtractor

TXJEplusExtractor::TXJEplusExtractor(TXJCustomBuilding* cBuilding) : TXJCustomExtractor(cBuilding)
{
    // Made before the engines put their indexes in the factories: the index of its own engine.
    if (!FSimReport && TypeOfCalc() == ctEPlus) FSimReport = XJCreate<TXJEplusSimulationReport>(this);
}

// The base destructor cannot reach this class's readers.
TXJEplusExtractor::~TXJEplusExtractor() { TXJEplusExtractor::FreeReports(); }

bool TXJEplusExtractor::ExtractFile(const std::string& cFileName)
{
    // FSimFile is kept even when nothing is read, so that MissingFileList can name the file.
    FSimFile = cFileName;
    if (!FSimReport) return false;
    // The index is cleared before the file is checked, so a missing file leaves it empty.
    FSimReport->Clear();
    if (!plat::FileExists(cFileName)) return false;
    FSimReport->slFile.LoadFromFile(cFileName);
    FSimReport->Execute();
    return true;
}

namespace {

// A reader, read as soon as it exists.
template <class R, class... A>
void CreateEplusReader(std::unique_ptr<R>& Field, A&&... Args)
{
    Field = XJCreate<R>(std::forward<A>(Args)...);
    Field->ReadReport();
}

// The tabular file of the building's run: its file name and the calculation's output extension.
std::string TabularFileName(const TXJCustomBuilding* Building)
{
    // Without the link, the extraction stops on an abstract error. Without a building, the
    // extension function receives a null calculation.
    const auto& extension = BuildingLinks().CalculationListingExtension;
    if (!extension) plat::RaiseAbstractError("TXJBuildingLinks", "CalculationListingExtension");
    return XJBuildingFileName(Building) + extension(Building ? Building->Calculation() : nullptr, rlOutput);
}

}   // namespace

void TXJEplusExtractor::Execute()
{
    // Readers from an earlier extraction never outlive this call, whatever the mode.
    FreeReports();
    TXJCustomExtractor::Execute();
    if (Fmode == 0 || Fmode == 1) CreateEplusReader(FEio, this);
    if (Fmode == 1 || Fmode == 2) {
        FMeter = XJCreate<TXJEplusMeterReport>(this);
        // The meter reader keeps its lines only in mode 1, where FResM may take them.
        FMeter->SetKeepLines(Fmode == 1);
        FMeter->ReadReport();
        if (Fmode == 1) {
            CreateEplusReader(FRes, this, std::string());
            // The meter file is read once: its hourly columns from the meter reader's lines.
            FResM = XJCreate<TXJEplusResultsReport>(this, std::string("Meter"));
            // When both readers name the same file, the lines are handed over and the file is read
            // only once.
            if (FResM->FileName() == FMeter->FileName())
                FResM->ReadReport(FMeter->TakeLines());
            else
                FResM->ReadReport();
        }
        // The tabular readers exist only when the tabular file was found, and never in mode 0.
        if (ExtractFile(TabularFileName(FBuilding))) {
            CreateEplusReader(FAbup, this);
            CreateEplusReader(FSysSum, this);
            CreateEplusReader(FEquSum, this);
        }
    }
}

std::vector<std::string> TXJEplusExtractor::MissingFileList() const
{
    std::vector<std::string> lacks;
    // A reader that does not exist has no name of its own, so the name passed in is used instead.
    const auto file = [&lacks](const TXJEplusExtractReport* Report, const std::string& FileName) {
        if (!Report || !Report->Defined())
            lacks.push_back("fichier " + plat::ExtractFileName(Report ? Report->FileName() : FileName) +
                            " absent ou vide");
    };
    if (Fmode == 0 || Fmode == 1) file(FEio.get(), std::string());
    if (Fmode == 1) {
        file(FRes.get(), std::string());
        // A meter file that is present but has no values or rows is reported separately from one
        // that is absent.
        if (!FMeter || !FMeter->Defined())
            file(FMeter.get(), std::string());
        else if (FMeter->NbValues() == 0 || FMeter->NbRows() == 0)
            lacks.push_back("fichier " + plat::ExtractFileName(FMeter->FileName()) + " sans relevé mensuel");
        // The tabular file is checked only in mode 1, even though mode 2 also reads it.
        if (!FSimReport || !FSimReport->Defined())
            lacks.push_back("fichier " + plat::ExtractFileName(FSimFile) + " absent ou vide");
    }
    return lacks;
}

std::string TXJEplusExtractor::Incomplete(const std::vector<std::string>& Lacks)
{
    if (Lacks.empty()) return std::string();
    std::string text = "Résultats de simulation incomplets : ";
    for (std::size_t i = 0; i < Lacks.size(); ++i) text += (i > 0 ? " ; " : "") + Lacks[i];
    return text;
}

std::string TXJEplusExtractor::MissingFiles() const { return Incomplete(MissingFileList()); }

namespace {

// "fichier X coupé : ..." when the file's last line was cut short.
void AddCut(std::vector<std::string>& Lacks, const std::string& FileName, const TXJEplusFileEnd& End)
{
    // A file with fewer fields than header columns is reported as short of columns. Otherwise the
    // last line is reported as lacking a line break.
    if (!End.Cut()) return;
    std::string text = "fichier " + plat::ExtractFileName(FileName) + " coupé : sa dernière ligne (ligne " +
        std::to_string(End.Line) + ")";
    if (End.Fields < End.Columns)
        text += " n'a que " + std::to_string(End.Fields) + " colonne" + (End.Fields > 1 ? "s" : "") + " sur les " +
            std::to_string(End.Columns) + " de l'en-tête";
    else
        text += " n'est pas terminée par un saut de ligne";
    Lacks.push_back(text);
}

// "0 mois relevé", "3 mois relevés": a number and its words, plural from 2.
std::string Counted(int N, const char* One, const char* Many) { return std::to_string(N) + " " + (N > 1 ? Many : One); }

}   // namespace

std::string TXJEplusExtractor::IncompleteFiles(const TXJEplusRunPeriod& Period, const std::string& EndFile) const
{
    std::vector<std::string> lacks = MissingFileList();
    // Modes other than 1 stop at the missing files.
    if (Fmode != 1) return Incomplete(lacks);
    const std::string period = " sur la période de simulation " + Period.Text();
    if (FMeter && FMeter->Defined() && FMeter->NbValues() > 0) {
        const std::size_t before = lacks.size();
        AddCut(lacks, FMeter->FileName(), FMeter->FileEnd());
        // The count is compared only when the file is not cut. For example, a run from 1 November
        // to 31 January expects 3 months, so a meter file with 2 gives "2 mois relevés pour 3
        // attendus".
        if (lacks.size() == before && Period.Valid() && FMeter->NbMonths() < Period.Months())
            lacks.push_back("fichier " + plat::ExtractFileName(FMeter->FileName()) +
                            " incomplet : " + Counted(FMeter->NbMonths(), "mois relevé", "mois relevés") + " pour " +
                            Counted(Period.Months(), "attendu", "attendus") + period);
    }
    if (FRes && FRes->Defined()) {
        const std::size_t before = lacks.size();
        AddCut(lacks, FRes->FileName(), FRes->FileEnd());
        // The same period expects 92 × 24 = 2208 hours of results.
        if (lacks.size() == before && Period.Valid() && FRes->NbValues() > 0 && FRes->NbHours() < Period.Hours())
            lacks.push_back("fichier " + plat::ExtractFileName(FRes->FileName()) +
                            " incomplet : " + Counted(FRes->NbHours(), "heure relevée", "heures relevées") + " pour " +
                            Counted(Period.Hours(), "attendue", "attendues") + period);
    }
    if (const std::string end = CompletionLack(EndFile); !end.empty()) lacks.push_back(end);
    return Incomplete(lacks);
}

std::string TXJEplusExtractor::CompletionLack(const std::string& EndFile)
{
    static constexpr std::string_view Completed = "EnergyPlus Completed Successfully";
    const std::string name = plat::ExtractFileName(EndFile);
    const std::string lack = "le moteur n'a pas signalé la fin de la simulation : ";
    if (!plat::FileExists(EndFile)) return lack + "fichier " + name + " absent";
    plat::TStringList lines;
    lines.LoadFromFile(EndFile);
    // A file with no lines and one whose first line is blank are both reported as empty.
    const std::string first = lines.Count() > 0 ? plat::Trim(lines.Get(0)) : std::string();
    if (first.empty()) return lack + "fichier " + name + " vide";
    // Only the start of the first line is compared, so text after the completion phrase is
    // accepted.
    if (first.compare(0, Completed.size(), Completed) == 0) return std::string();
    return lack + name + " indique « " + first + " »";
}

// FSimReport is not freed here: it lives as long as the extractor, and ExtractFile clears it.
void TXJEplusExtractor::FreeReports()
{
    FMeter.reset();
    FRes.reset();
    FResM.reset();
    FAbup.reset();
    FSysSum.reset();
    FEio.reset();
    FEquSum.reset();
}
