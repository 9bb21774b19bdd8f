#include "TXJEplusExtractor.h"

#include <memory>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomReport.h"
#include "TXJFileBuildingGeometry.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Links.h"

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
    FSimFile = cFileName;
    if (!FSimReport) return false;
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
    const auto& extension = BuildingLinks().CalculationListingExtension;
    if (!extension) plat::RaiseAbstractError("TXJBuildingLinks", "CalculationListingExtension");
    return XJBuildingFileName(Building) + extension(Building ? Building->Calculation() : nullptr, rlOutput);
}

}   // namespace

void TXJEplusExtractor::Execute()
{
    FreeReports();
    TXJCustomExtractor::Execute();
    if (Fmode == 0 || Fmode == 1) CreateEplusReader(FEio, this);
    if (Fmode == 1 || Fmode == 2) {
        FMeter = XJCreate<TXJEplusMeterReport>(this);
        FMeter->SetKeepLines(Fmode == 1);
        FMeter->ReadReport();
        if (Fmode == 1) {
            CreateEplusReader(FRes, this, std::string());
            // The meter file is read once: its hourly columns from the meter reader's lines.
            FResM = XJCreate<TXJEplusResultsReport>(this, std::string("Meter"));
            if (FResM->FileName() == FMeter->FileName())
                FResM->ReadReport(FMeter->TakeLines());
            else
                FResM->ReadReport();
        }
        if (ExtractFile(TabularFileName(FBuilding))) {
            CreateEplusReader(FAbup, this);
            CreateEplusReader(FSysSum, this);
            CreateEplusReader(FEquSum, this);
        }
    }
}

std::string TXJEplusExtractor::MissingFiles() const
{
    std::vector<std::string> lacks;
    const auto file = [&lacks](const TXJEplusExtractReport* Report, const std::string& FileName) {
        if (!Report || !Report->Defined())
            lacks.push_back("fichier " + plat::ExtractFileName(Report ? Report->FileName() : FileName) +
                            " absent ou vide");
    };
    if (Fmode == 0 || Fmode == 1) file(FEio.get(), std::string());
    if (Fmode == 1) {
        file(FRes.get(), std::string());
        if (!FMeter || !FMeter->Defined())
            file(FMeter.get(), std::string());
        else if (FMeter->NbValues() == 0 || FMeter->NbRows() == 0)
            lacks.push_back("fichier " + plat::ExtractFileName(FMeter->FileName()) + " sans relevé mensuel");
        if (!FSimReport || !FSimReport->Defined())
            lacks.push_back("fichier " + plat::ExtractFileName(FSimFile) + " absent ou vide");
    }
    if (lacks.empty()) return std::string();
    std::string text = "Résultats de simulation incomplets : ";
    for (std::size_t i = 0; i < lacks.size(); ++i) text += (i > 0 ? " ; " : "") + lacks[i];
    return text;
}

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
