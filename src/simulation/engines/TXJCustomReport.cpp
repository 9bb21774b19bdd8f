#include "TXJCustomReport.h"

#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Links.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCustomSimulationReport

TXJCustomSimulationReport::TXJCustomSimulationReport(TXJCustomExtractor* cExtractor) : FExtractor(cExtractor) {}

void TXJCustomSimulationReport::LoadLines(const plat::TStringList& /*Lines*/)
{
    XJ_ABSTRACT(TXJCustomSimulationReport, LoadLines);
}

int TXJCustomSimulationReport::GetListe(const std::string& /*Key*/)
{
    XJ_ABSTRACT(TXJCustomSimulationReport, GetListe);
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomReport

TXJCustomReport::TXJCustomReport(TXJCustomExtractor* cExtractor, const std::string& cID)
    : FID(cID), FExtractor(cExtractor)
{}

void TXJCustomReport::Execute21()
{
    // the DOE-2.1E layout: nothing here
}

void TXJCustomReport::Execute22()
{
    // the DOE-2.2 layout: nothing here
}

bool TXJCustomReport::GetLine() { XJ_ABSTRACT(TXJCustomReport, GetLine); }

// ---------------------------------------------------------------------------------------------------------
// TXJCustomExtractor

TXJCustomExtractor::TXJCustomExtractor(TXJCustomBuilding* cBuilding)
    : FSimReport(XJCreate<TXJCustomSimulationReport>(this)), FBuilding(cBuilding)
{}

TXJCustomExtractor::~TXJCustomExtractor() = default;

TXJCalculationType TXJCustomExtractor::TypeOfCalc() const { return XJBuildingCalculationType(FBuilding); }

bool TXJCustomExtractor::RunOK() const { return FErrCode == 0; }

std::string TXJCustomExtractor::ErrMsg() const { XJ_ABSTRACT(TXJCustomExtractor, ErrMsg); }

void TXJCustomExtractor::Execute() { XJ_ABSTRACT(TXJCustomExtractor, Execute); }

void TXJCustomExtractor::FreeReports() { XJ_ABSTRACT(TXJCustomExtractor, FreeReports); }
