#pragma once
// A calculation: the simulation of the project with one engine. It holds the rules (each with its pair of
// buildings), the run state, the names of the run files, the run period, the lock file "lock" that marks a
// calculation in progress in the results folder, the run-information file, the engine keywords, and the
// running of an engine program as a child process (RunProcess). The engine classes give the file
// extensions, the engine files and the run itself (Run). TXJCalculations is the project's list of them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

namespace plat {
class TStringList;
}   // namespace plat
class TXJProject;
class TXJCustomRule;
class TXJCustomBuilding;
class TXJRules;
class TXJCalculations;

using TXJRunPeriodValues = std::array<double, 4>;

class TXJCustomCalculation : public TXJObjectOfList {
public:
    // Size of the environment block handed to an engine, its closing zero bytes included.
    static constexpr std::size_t EnvironmentBlockSize = 8192;
    // Size of one read of the engine's output.
    static constexpr std::size_t ReadBufferSize = 8192;
    // The engine output kept in memory by default (the rest is read and dropped).
    static constexpr std::size_t DefaultMaxRunOutput = 64u * 1024u * 1024u;
    // Run error of an engine that ended with a non-zero exit code or was ended by a signal.
    static constexpr int AbnormalEndError = 998;
    // Run error of an internal error found in the engine output.
    static constexpr int InternalErrorCode = 999;

    TXJCustomCalculation();
    ~TXJCustomCalculation() override;

    // Links set by the project when it adds the calculation (none owned).
    TXJCalculations* Calculations() const { return FCalculations; }
    void SetCalculations(TXJCalculations* v);
    TXJProject* Project() const { return FProject; }
    void SetProject(TXJProject* v) { FProject = v; }
    TXJCustomRule* Rule() const { return FRule; }
    void SetRule(TXJCustomRule* v) { FRule = v; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TXJCustomBuilding* v) { FBuilding = v; }
    TXJRules& Rules() const { return *FRules; }

    TXJCalculationType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJCalculationType v) { FTypeOf = v; }
    const std::string& Abrev() const { return FAbrev; }
    void SetAbrev(const std::string& v) { FAbrev = v; }
    double MinKwh() const { return FMinKwh; }
    void SetMinKwh(double v) { FMinKwh = v; }

    plat::TStringList& slInput() const { return *FslInput; }
    plat::TStringList& slInterm() const { return *FslInterm; }
    plat::TStringList& slOutput() const { return *FslOutput; }
    const std::string& Version() const { return FVersion; }
    std::uint32_t ErrorCode() const { return FErrorCode; }
    const std::string& InternalError() const { return FInternalError; }
    std::int32_t RunIndex() const { return FRunIndex; }
    const std::string& BaseName() const { return FBaseName; }
    std::int32_t RunMode() const { return FRunMode; }
    double MaxAutoSizing() const { return FMaxAutoSizing; }
    void SetMaxAutoSizing(double v) { FMaxAutoSizing = v; }
    const std::string& ExtMet() const { return FExtMet; }
    bool CustomWeatherFile() const { return FCustomWeatherFile; }
    void SetCustomWeatherFile(bool v) { FCustomWeatherFile = v; }
    const std::string& InputFileExt() const { return FInputFileExt; }
    const std::string& IntermFileExt() const { return FIntermFileExt; }
    const std::string& OutputFileExt() const { return FOutputFileExt; }
    std::string FileName() const { return GetFileName(); }
    const std::string& RunError() const { return FRunError; }
    void SetRunError(const std::string& v) { FRunError = v; }
    bool RunOK() const { return FRunOK; }
    void SetRunOK(bool v) { FRunOK = v; }
    bool RunStop() const { return FRunStop; }
    void SetRunStop(bool v) { FRunStop = v; }
    const std::string& TagSpace() const { return FTagSpace; }
    const std::string& TagZone() const { return FTagZone; }
    bool PlenumEnabled() const { return FPlenumEnabled; }
    bool HaveSizingRatio() const { return FHaveSizingRatio; }
    void SetHaveSizingRatio(bool v) { FHaveSizingRatio = v; }
    std::size_t MaxRunOutput() const { return FMaxRunOutput; }
    void SetMaxRunOutput(std::size_t v) { FMaxRunOutput = v; }

    // Rules
    TXJCustomRule* AddRule(TXJRuleType TypeOf);

    // Settings and input
    void InitSettings();
    void InitInputFile(bool cClearTot);

    // Run frame
    void BeginCalc();
    void Execute() override;
    void ClearRunFiles();
    void SaveRunInfo();
    void SaveRunCosts();
    void LoadInfo();
    void SaveFiles();

    // Engine runs
    void BeginRun(std::int32_t cRunMode);
    // Runs Folder + Program with Folder as working folder and the environment text (entries of a name, "=",
    // a value and a NUL character). The outcome is in RunOK, RunStop, ErrorCode, InternalError and the run
    // errors of the current building.
    void RunProcess(const std::string& Folder, const std::string& Program, const std::string& Environment);
    void AddRunError(int Code, const std::string& Text);
    // In the results folder, the files FileName + "*" + ".tmp", except (unless All) those named in Keep.
    void DeleteTempFiles(bool All, const std::vector<std::string>& Keep);

    // Names and folders
    std::string GetPathExecute() const;
    std::string GetPathResults() const;
    std::string GetIniFileName() const;
    std::string GetModifFileName() const;
    std::string GetName() const;
    std::string Name() const { return GetName(); }
    std::string PathExecute() const { return GetPathExecute(); }
    std::string PathResults() const { return GetPathResults(); }
    std::string PathMET() const { return GetPathMET(); }
    std::string IniFileName() const { return GetIniFileName(); }
    std::string ModifFileName() const { return GetModifFileName(); }

    // Predicates
    bool GetIsDoe21() const { return FTypeOf == ctDOE2; }
    bool GetIsDoe22() const { return FTypeOf == ctDOE22; }
    bool GetIsEplus() const { return FTypeOf == ctEPlus; }
    bool GetIsDoe() const { return GetIsDoe21() || GetIsDoe22(); }
    bool GetRunGO() const { return FRunOK && !FRunStop; }
    bool RunGO() const { return GetRunGO(); }
    bool GetIsValid() const;
    bool IsValid() const { return GetIsValid(); }
    std::int32_t TotalRuns() const { return GetTotalRuns(); }

    // Run period
    double GetRunPeriodDate(int i) const;
    void SetRunPeriodDate(int i, double Value);
    double GetStartDate() const { return FDatesRunPeriod[0]; }
    double GetEndDate() const { return FDatesRunPeriod[3]; }
    int RunPeriodYear(int k) const;
    bool GetHaveSplitYear() const;
    bool GetHaveFeb29() const;
    std::string GetRunPeriodDatePart(int i, int Part) const;
    std::string GetRunPeriodDayName(int i) const;
    std::int64_t GetNbOfHours() const;

    // Engine keywords
    std::string GetPumpKeyword(int Control) const;
    std::string GetFlowKeyword(TXJWaterLoopType LoopType, int Control) const;
    std::string GetHeatSourceKeyword(TXJHeatingSource Source, TXJHeatingItemType HeatingItem) const;
    std::string GetFuelKeyword(TXJHeatingSource Source) const;
    std::string GetFuelTypeKeyword(TXJHeatingSource Source) const;

    // Virtual slots
    virtual void CopyFiles();
    virtual void DeleteSimFiles(bool Flag);
    virtual void LoadVar(plat::TStringList& sl);
    virtual void LoadRunOptions();
    virtual void InitRunPeriod();
    virtual void BuildInput();
    virtual void EndCalc();
    virtual std::string GetFileName() const;
    virtual std::int32_t GetTotalRuns() const;
    virtual std::string GetRunPeriod(int idx) const;
    virtual std::string GetPathMET() const;
    virtual std::string GetTotalItemKeyword(int i) const;
    virtual std::string GetUsageItemKeyword(TXJUsageID u) const;
    virtual std::string GetHourlyItemKeyword(int i) const;
    virtual std::string GetMeterKeyword(TXJHeatingSource Source) const;
    virtual std::string FindInternalError(const plat::TStringList& sl);
    // One chunk of output into progress: a chunk without progress leaves RunNo and SecondsLeft as they were.
    virtual void ParseRunOutput(const std::string& S, int& RunNo, int& SecondsLeft, std::string& Msg);
    virtual void Run(std::int32_t cRunMode);
    virtual void TransformSchedule(const std::string& Field, const std::string& SchName, const std::string& Section,
                                   const std::string& Title);
    virtual void TransformSchedule(const std::string& SchName, const std::string& Section);
    virtual void TransformCurve(const std::string& CrvName);
    virtual void SaveInputFile();
    virtual std::string GetModifyFileName(int autoSizeMode, const std::string& suffix) const;
    // The DOE-2 economics and hourly-report modes (0 no, 1 yes, other: the rule decides); 0 for other engines.
    virtual int GetEconomicsMode() const;
    virtual int GetHrReportsMode() const;
    // Slot 26 with the schedule's system tag, no section and no title.
    void TransformSchedule(const std::string& SchName);

    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    // True once Field names the schedule without a conversion: a schedule already written in this input (the
    // field only) or a library one (listed for the input); false for a system schedule ("SY…") to convert.
    bool SetScheduleWithoutConversion(const std::string& Field, const std::string& SchName);

    std::string FFileName;
    TXJCalculationType FTypeOf = ctUndefined;
    std::string FOutputFileExt;
    std::string FInputFileExt;
    std::string FIntermFileExt;
    std::string FTagSpace = "SP";
    std::string FTagZone = "ZC";
    std::string FNameSep;
    bool FPlenumEnabled = false;
    bool FHaveSizingRatio = true;
    // Progress of a run, for the engine classes.
    double FRunStartTime = 0;
    double FRunUpdateTime = 0;
    std::int32_t FRunUpdateNo = 0;
    std::uint16_t FRunUpdateMonth = 0;

private:
    std::unique_ptr<TXJRules> FRules;
    TXJCalculations* FCalculations = nullptr;
    std::unique_ptr<plat::TStringList> FslInterm;
    std::unique_ptr<plat::TStringList> FslOutput;
    std::unique_ptr<plat::TStringList> FslInput;
    bool FRunStop = false;
    std::string FRunError;
    bool FRunOK = true;
    std::int32_t FRunMode = -1;
    TXJCustomBuilding* FBuilding = nullptr;
    TXJProject* FProject = nullptr;
    TXJCustomRule* FRule = nullptr;
    double FMaxAutoSizing = 0;
    bool FCustomWeatherFile = false;
    TXJRunPeriodValues FDatesRunPeriod{};
    std::string FVersion;
    std::string FInternalError;
    std::uint32_t FErrorCode = 0;
    std::string FExtMet;
    std::string FBaseName;
    std::int32_t FRunIndex = 0;
    std::string FAbrev;
    double FMinKwh = 0;
    std::size_t FMaxRunOutput = DefaultMaxRunOutput;
};

class TXJCalculations : public TXJObjectList {
public:
    explicit TXJCalculations(TXJProject* cProject);
    TXJProject* Project() const { return FProject; }

    int Add(std::unique_ptr<TXJCustomCalculation> Calculation);
    TXJCustomCalculation* GetCalculation(int i) const;
    TXJCustomCalculation* Items(int i) const { return GetCalculation(i); }
    TXJCustomCalculation* CalculationOfType(TXJCalculationType TypeOf) const;

    // Enabled calculations in order, each only while the previous ones may go on.
    void Execute() override;
    void InitRunPeriods();
    void InitSettings();
    void ClearRunFiles();
    void LoadVar(plat::TStringList& sl);
    void ExportValues(plat::TStringList& sl) const;
    bool GetIsValid() const;
    bool GetRunOk() const;
    bool GetRunStop() const;
    bool IsValid() const { return GetIsValid(); }
    bool RunOk() const { return GetRunOk(); }
    bool RunStop() const { return GetRunStop(); }
    void Vlist(TXJvarList& sl) override;

private:
    TXJProject* FProject;
};

// What lets the window framework process its pending events between two wait steps of an engine run (none:
// nothing is done). Set by the application at start-up.
void SetEngineRunMessageHandler(std::function<void()> Handler);

// The calculation role of the model registry: the base calculation for the three engines, until the engine
// adapters register their own. Call after RegisterModelFactories (which clears the registry).
void RegisterCalculationFactories();
