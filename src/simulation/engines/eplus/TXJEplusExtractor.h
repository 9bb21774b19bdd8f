#pragma once
// The result extractor of EnergyPlus: the readers of the engine's files, each none until a mode creates it;
// they live until the next extraction.
#include <memory>
#include <string>

#include "TXJCustomReport.h"

class TXJCustomBuilding;

class TXJEplusMeterReport;
class TXJEplusResultsReport;
class TXJEplusAbupReport;
class TXJEplusSysSumReport;
class TXJEplusExEioReport;
class TXJEplusEquipSumReport;

class TXJEplusExtractor : public TXJCustomExtractor {
public:
    explicit TXJEplusExtractor(TXJCustomBuilding* cBuilding);
    ~TXJEplusExtractor() override;

    TXJEplusMeterReport* Meter() const { return FMeter.get(); }
    TXJEplusResultsReport* Res() const { return FRes.get(); }
    TXJEplusResultsReport* ResM() const { return FResM.get(); }
    TXJEplusAbupReport* Abup() const { return FAbup.get(); }
    TXJEplusSysSumReport* SysSum() const { return FSysSum.get(); }
    TXJEplusExEioReport* Eio() const { return FEio.get(); }
    TXJEplusEquipSumReport* EquSum() const { return FEquSum.get(); }

    // Indexes the tabular file; false when it is missing (the index then stays empty).
    bool ExtractFile(const std::string& cFileName);
    // What the last extraction lacks of the files of the run its mode needs, in French; empty when it lacks
    // nothing. Mode 0 needs the sizing file; mode 1 also the results, the monthly meters (with at least one
    // month) and the tabular file.
    std::string MissingFiles() const;
    // Mode 0 the sizing reader; mode 1 also the meters, the results and the tabular reports; mode 2 the
    // meters and the tabular reports.
    void Execute() override;
    void FreeReports() override;

private:
    std::unique_ptr<TXJEplusMeterReport> FMeter;
    std::unique_ptr<TXJEplusResultsReport> FRes;
    std::unique_ptr<TXJEplusResultsReport> FResM;
    std::unique_ptr<TXJEplusAbupReport> FAbup;
    std::unique_ptr<TXJEplusSysSumReport> FSysSum;
    std::unique_ptr<TXJEplusExEioReport> FEio;
    std::unique_ptr<TXJEplusEquipSumReport> FEquSum;
};
