#pragma once
// The result extractor of EnergyPlus: the readers of the engine's files, each none until a mode creates it;
// they live until the next extraction.
#include <memory>
#include <string>
#include <vector>

#include "TXJCustomReport.h"

class TXJCustomBuilding;

class TXJEplusMeterReport;
class TXJEplusResultsReport;
class TXJEplusAbupReport;
class TXJEplusSysSumReport;
class TXJEplusExEioReport;
class TXJEplusEquipSumReport;

// The run period as the engine's RunPeriod object gives it: months and days without a year. The engine then
// runs a year without 29 February: a period that ends on it ends on the 28th. A last day before the first runs
// on into the next year.
struct TXJEplusRunPeriod {
    int FirstMonth = 1;
    int FirstDay = 1;
    int LastMonth = 12;
    int LastDay = 31;

    bool Valid() const;
    // The months it touches, the first and the last ones whole or not: the engine reports each on a line.
    int Months() const;
    int Days() const;
    int Hours() const { return 24 * Days(); }
    // "du 01/01 au 31/12"
    std::string Text() const;
};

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
    // The same for the final run (mode 1), and what its files lack of the run period: a meter file with fewer
    // months or a results file with fewer hours than the period, a file cut midway, an engine that did not
    // write its completion line in EndFile (its file "eplusout.end").
    std::string IncompleteFiles(const TXJEplusRunPeriod& Period, const std::string& EndFile) const;
    // What the engine's completion line lacks, in French; empty when EndFile begins with it.
    static std::string CompletionLack(const std::string& EndFile);
    // Mode 0 the sizing reader; mode 1 also the meters, the results and the tabular reports; mode 2 the
    // meters and the tabular reports.
    void Execute() override;
    void FreeReports() override;

private:
    std::vector<std::string> MissingFileList() const;
    static std::string Incomplete(const std::vector<std::string>& Lacks);

    std::unique_ptr<TXJEplusMeterReport> FMeter;
    std::unique_ptr<TXJEplusResultsReport> FRes;
    std::unique_ptr<TXJEplusResultsReport> FResM;
    std::unique_ptr<TXJEplusAbupReport> FAbup;
    std::unique_ptr<TXJEplusSysSumReport> FSysSum;
    std::unique_ptr<TXJEplusExEioReport> FEio;
    std::unique_ptr<TXJEplusEquipSumReport> FEquSum;
};
