#pragma once
// The EnergyPlus calculation. The engine's GetPlantHourlyVariable is the calculation's GetTotalItemKeyword,
// GetEndUseHourlyVariable its GetUsageItemKeyword, ParseRunProgress its ParseRunOutput.
#include <cstdint>
#include <memory>
#include <string>

#include "Plat.StringList.h"
#include "TXJCustomCalculation.h"

class TXJEplusExpandFile;

class TXJEplusCalculation : public TXJCustomCalculation {
public:
    // Run error of a fatal error in the engine's error file.
    static constexpr int FatalErrorCode = 777;
    // Run error of a failure while preparing, running or checking a run.
    static constexpr int RunFailureCode = 888;

    TXJEplusCalculation();
    ~TXJEplusCalculation() override;

    // The EnergyPlus input of the runs (owned).
    TXJEplusExpandFile& Expand() const { return *FExpand; }

    void DeleteSimFiles(bool Flag) override;
    void BuildInput() override;
    std::int32_t GetTotalRuns() const override;
    std::string GetRunPeriod(int idx) const override;
    std::string GetTotalItemKeyword(int i) const override;
    std::string GetUsageItemKeyword(TXJUsageID u) const override;
    std::string GetHourlyItemKeyword(int i) const override;
    std::string FindInternalError(const plat::TStringList& sl) override;
    void ParseRunOutput(const std::string& S, int& RunNo, int& SecondsLeft, std::string& Msg) override;
    void Run(std::int32_t cRunMode) override;
    using TXJCustomCalculation::TransformSchedule;
    void TransformSchedule(const std::string& Field, const std::string& SchName, const std::string& Section,
                           const std::string& Title) override;
    // "AutoSize" + suffix for a sizing run (mode 0 or more), else "Moteur" + suffix.
    std::string GetModifyFileName(int autoSizeMode, const std::string& suffix) const override;

    // The engine's closing message as shown: each "-" becomes a line break.
    static std::string EndMessageText(const std::string& Line);

private:
    std::unique_ptr<TXJEplusExpandFile> FExpand;
};
