/*
 * Implements the base calculation object, which prepares one simulation engine's input, launches
 * the engine and records its results, along with the list that holds a project's calculations. A
 * calculation's Execute runs BeginCalc (lock file, clearing old run files, run info and costs in
 * an ini file), then its rules, then EndCalc, which removes the lock and the simulation files.
 * RunProcess starts an engine as a child process with its own environment, polls its merged
 * output, logs each step and passes output chunks to ParseRunOutput and the project's progress
 * callback. It then turns internal errors, signals, non-zero exit codes and launch failures into
 * run errors. State is shared through SimulationGlobals (template library, project view) and the
 * owning project; TXJCalculations executes the enabled calculations in order while each reports
 * GetRunGO.
 */
#include "TXJCustomCalculation.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "Brel.ValEdit.h"
#include "Plat.Clock.h"
#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Process.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBillingDates.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomRule.h"
#include "TXJEnergyRates.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.EE.Sim.Doe2.Types.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Rules.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

namespace {

// Run files may or may not be there: only those that are get deleted.
void DeleteIfExists(const std::string& FileName)
{
    if (plat::FileExists(FileName)) plat::DeleteFile(FileName);
}

// The handler lives in a function-local static, so it exists before first use; it starts empty,
// and ProcessMessages does nothing until SetEngineRunMessageHandler installs one.
std::function<void()>& MessageHandler()
{
    static std::function<void()> handler;
    return handler;
}

void ProcessMessages()
{
    if (MessageHandler()) MessageHandler()();
}

// The log of one run: every line flushed at once, so it can be read while the engine works.
class TRunLog {
public:
    // The file is opened in binary mode and truncated, so each run starts a fresh log and the
    // explicit CRLF endings are written as given.
    explicit TRunLog(const std::string& FileName) : FFile(FileName, std::ios::binary | std::ios::trunc)
    {
        if (!FFile) throw plat::EFCreateError("Impossible de créer le journal d'exécution « " + FileName + " »");
    }
    void Line(const std::string& Text)
    {
        // Ordinary lines carry only the time of day; FirstLine carries the full date and time, so
        // the date appears once at the top of the log.
        FFile << plat::TimeToStr(plat::Clock().Now(), UserFormatSettings) << Text << "\r\n";
        FFile.flush();
    }
    void FirstLine(const std::string& Text)
    {
        FFile << plat::DateTimeToStr(plat::Clock().Now(), UserFormatSettings) << Text << "\r\n";
        FFile.flush();
    }

private:
    std::ofstream FFile;
};

// The entries of an environment text (name=value, each ended by NUL) as the child's environment; PATH is
// added from this process when the text has none, as every program here needs it.
std::vector<std::string> EnvironmentEntries(const std::string& Environment)
{
    std::vector<std::string> entries;
    bool hasPath = false;
    std::size_t start = 0;
    while (start < Environment.size()) {
        // An entry with no closing NUL runs to the end of the text. Empty entries, such as those
        // between two NULs, are skipped. For example, "A=1\0\0B=2" gives the entries A=1 and B=2
        // and then PATH.
        std::size_t end = Environment.find('\0', start);
        if (end == std::string::npos) end = Environment.size();
        std::string e = Environment.substr(start, end - start);
        if (!e.empty()) {
            if (plat::StartsStr("PATH=", e)) hasPath = true;
            entries.push_back(std::move(e));
        }
        start = end + 1;
    }
    if (!hasPath) {
        // When this process has no PATH or an empty one, a fixed list of standard folders is used
        // instead.
        const char* path = std::getenv("PATH");
        entries.push_back(std::string("PATH=") + (path && *path ? path : "/usr/local/bin:/usr/bin:/bin"));
    }
    return entries;
}

}   // namespace

// Installs the callback that RunProcess calls between polls of the engine; an empty function turns
// those calls off.
void SetEngineRunMessageHandler(std::function<void()> Handler) { MessageHandler() = std::move(Handler); }

// ---- TXJCustomCalculation

TXJCustomCalculation::TXJCustomCalculation()
    : TXJObjectOfList(), FslInterm(std::make_unique<plat::TStringList>()),
      FslOutput(std::make_unique<plat::TStringList>()), FslInput(std::make_unique<plat::TStringList>())
{
    // FRules is created in the constructor and used without a null check by every method below.
    FRules = XJCreate<TXJRules>(this);
}

TXJCustomCalculation::~TXJCustomCalculation()
{
    // The template library is told to forget this calculation before the members are released, so
    // that it keeps no pointer to a destroyed object.
    if (TXJInputFile* library = SimulationGlobals().TemplateLibrary.Get()) library->ForgetCalculation(this);
    FslInterm.reset();
    FslOutput.reset();
    FslInput.reset();
    FRules.reset();
}

void TXJCustomCalculation::SetCalculations(TXJCalculations* v)
{
    // Both the typed owner and the base-class list pointer are set, so that either view of the
    // owner reaches the same list.
    FCalculations = v;
    FList = v;
}

TXJCustomRule* TXJCustomCalculation::AddRule(TXJRuleType TypeOf)
{
    std::unique_ptr<TXJCustomRule> r;
    switch (TypeOf) {
    case rtNaru: r = XJCreate<TXJNaruRule>(this); break;
    case rtNaru2: r = XJCreate<TXJNaru2Rule>(this); break;
    case rtDov: r = XJCreate<TXJDovRule>(this); break;
    case rtXJnc: r = XJCreate<TXJXJRule>(this); break;
    case rtDovAS: r = XJCreate<TXJDovAsRule>(this); break;
    case rtFile: r = XJCreate<TXJInputFileRule>(this); break;
    case rtXJnecb: r = XJCreate<TXJXJ2Rule>(this); break;
    case rtUndefined:
    // These types have no rule class; the caller gets nullptr and nothing is added to FRules.
    case rtDovCL: return nullptr;
    }
    if (!r) return nullptr;
    // FRules takes ownership; the returned pointer stays valid only as long as the rule remains in
    // that list.
    TXJCustomRule* raw = r.get();
    FRules->Add(std::move(r));
    return raw;
}

void TXJCustomCalculation::InitSettings()
{
    SimulationGlobals().CurrentCalculationType = FTypeOf;
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) input->SetPrefixSection(FAbrev);
    const TXJvarFile* view = SimulationGlobals().ProjectView.Get();
    // Without a project view, FMaxAutoSizing falls back to -1 and the version and extension fields
    // become empty.
    FMaxAutoSizing = view ? view->GetVarF("AUTO_SIZE", 0) : -1;
    FVersion = view ? view->GetVarS("VERS_CALC", 0) : std::string();
    FExtMet = view ? view->GetVarS("MET_EXT", 0) : std::string();
    FRules->InitVar();
}

void TXJCustomCalculation::InitInputFile(bool cClearTot)
{
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) {
        const std::string file = FBuilding ? FBuilding->FileName() + FInputFileExt : std::string();
        input->InitAll(this, file, TXJInputFile::SectionPrefixOf(FTypeOf), TXJInputFile::DelimiterOf(FTypeOf),
                       cClearTot);
    }
    // FRunOK is reset even when there is no template library, so a new input build starts from a
    // successful state.
    FRunOK = true;
}

void TXJCustomCalculation::BeginCalc()
{
    // The files of a run (the lock, the run information, the inputs and their run copies) are made again at
    // every run and hold none of the user's data: written whole, not synced.
    plat::AtomicWriteFileNoSync(GetPathResults() + "lock", std::string());
    // Clearing also deletes the ini file, which is why it comes before SaveRunInfo writes that
    // file again.
    ClearRunFiles();
    CopyFiles();
    if (FProject) FProject->SetCalculation(this);
    SimulationGlobals().CurrentCalculationType = FTypeOf;
    FRunIndex = 0;
    LoadRunOptions();
    // SaveRunCosts reloads the ini written here and appends to it, so this order must be kept; the
    // other way round, the costs would be overwritten.
    SaveRunInfo();
    SaveRunCosts();
    // Index 0 announces the calculation as a whole; BeginRun later announces runs 1, 2 and so on.
    if (FProject && FProject->OnCalcRunStart) FProject->OnCalcRunStart(this, 0, GetTotalRuns());
}

void TXJCustomCalculation::Execute()
{
    BeginCalc();
    try {
        // If a rule throws, EndCalc is skipped; only the lock is removed before the exception is
        // passed on.
        FRules->Execute();
    } catch (...) {
        // The lock marks a calculation in progress: it must not outlive a calculation that failed.
        DeleteIfExists(GetPathResults() + "lock");
        throw;
    }
    EndCalc();
}

void TXJCustomCalculation::EndCalc()
{
    DeleteSimFiles(false);
    DeleteIfExists(GetPathResults() + "lock");
    // When the project does not keep its files, the inputs, the ini file and the rule result files
    // of this run are removed as well.
    if (FProject && FProject->EraseFiles()) ClearRunFiles();
}

void TXJCustomCalculation::ClearRunFiles()
{
    FslInput->Clear();
    FslInterm->Clear();
    FslOutput->Clear();
    DeleteIfExists(GetIniFileName());
    DeleteSimFiles(true);
    // Besides emptying the in-memory lists, the ini file, the simulation files and every rule
    // result file are removed from disk.
    FRules->DeleteResultFiles();
}

void TXJCustomCalculation::SaveRunInfo()
{
    plat::TStringList sl;
    if (FProject) FProject->SaveInfo(sl);
    FRules->ExecuteInfo(sl);
    plat::AtomicWriteFileNoSync(GetIniFileName(), sl.Text());
}

void TXJCustomCalculation::SaveRunCosts()
{
    plat::TStringList sl;
    // A missing ini file leaves the list empty, so costs are then written alone.
    if (plat::FileExists(GetIniFileName())) sl.LoadFromFile(GetIniFileName());
    if (FProject) FProject->SaveCosts(sl);
    FRules->ExecuteInfoFinAid(sl);
    plat::AtomicWriteFileNoSync(GetIniFileName(), sl.Text());
}

void TXJCustomCalculation::LoadInfo()
{
    // Without an ini file, both the project and the rules keep their current values.
    if (!plat::FileExists(GetIniFileName())) return;
    plat::TStringList sl;
    sl.LoadFromFile(GetIniFileName());
    if (FProject) FProject->LoadInfo(sl);
    FRules->LoadInfo(sl);
}

void TXJCustomCalculation::SaveFiles()
{
    // Nothing is written when there is no building or when the project erases its files; the three
    // lists go to the building's file name with each extension.
    if (!FBuilding || (FProject && FProject->EraseFiles())) return;
    const std::string base = FBuilding->FileName();
    FslInput->SaveToFile(base + FInputFileExt);
    FslInterm->SaveToFile(base + FIntermFileExt);
    FslOutput->SaveToFile(base + FOutputFileExt);
}

// ---- Engine runs

void TXJCustomCalculation::BeginRun(std::int32_t cRunMode)
{
    // Every run starts with a cleared stop flag, error code and internal error, so nothing left
    // over from the previous run reaches the new one.
    FRunMode = cRunMode;
    FRunStop = false;
    FRunOK = true;
    FErrorCode = 0;
    FInternalError.clear();
    const std::string file = FBuilding ? FBuilding->FileName() : std::string();
    FBaseName = plat::ExtractFileName(file);
    if (!file.empty() && plat::FileExists(file + FInputFileExt))
        plat::CopyFileNoSync(file + FInputFileExt, file + "run" + FInputFileExt);
    ++FRunIndex;
    // A project without simulation still counts the run, but skips the weather check and the start
    // notification.
    if (FProject && FProject->NoSimulation()) return;
    const std::string weather = FRule ? FRule->WeatherFile() : std::string();
    if (!plat::FileExists(weather)) {
        // A missing weather file is recorded on the building with its path and marks the run as
        // failed, but does not stop later steps.
        if (FBuilding) FBuilding->Errors().AddError(300006, {"WeatherFile=" + weather}, std::string());
        FRunOK = false;
    }
    if (FProject && FProject->OnCalcRunStart) FProject->OnCalcRunStart(this, FRunIndex, GetTotalRuns());
}

void TXJCustomCalculation::RunProcess(const std::string& Folder, const std::string& Program,
                                      const std::string& Environment)
{
    // A process is skipped once the run was stopped or a previous launch failed, so only the first
    // failure of a run is reported.
    if (FRunStop || FErrorCode != 0) return;
    int RunNo = 0;
    int SecondsLeft = 0;
    bool Stop = false;
    std::string Msg;
    FRunStartTime = 0;
    FRunUpdateTime = 0;
    FRunUpdateNo = 0;
    FRunUpdateMonth = 0;
    const std::string program = Folder + Program;
    const std::string commandLine = "\"" + program + "\"";

    try {
        // The block holds the entries and at least one closing zero byte behind the last one.
        const std::string ansi = plat::Utf8ToCp1252(Environment);
        // The size counts one closing zero byte when the text already ends with one, and two
        // otherwise: "A=1\0" (4 bytes) and "A=1" (3 bytes) both need 5.
        const std::size_t needed = ansi.size() + (!ansi.empty() && ansi.back() == '\0' ? 1 : 2);
        if (needed > EnvironmentBlockSize) {
            // An environment larger than the block is refused without starting the process and is
            // reported later as a run error carrying this errno code.
            FErrorCode = E2BIG;
        } else {
            plat::TProcessOptions options;
            options.Args = {program};
            options.WorkingFolder = Folder;
            options.InheritEnvironment = false;
            options.Environment = EnvironmentEntries(Environment);
            options.MergeErrorIntoOutput = true;   // one pipe for both, as the engines expect
            options.MaxCapture = FMaxRunOutput;
            plat::TChildProcess proc;
            try {
                proc.Start(options);
            } catch (const plat::EOSError&) {
                // A failed start is told apart by whether the program file exists: present means
                // access denied, absent means not found.
                FErrorCode = plat::FileExists(program) ? EACCES : ENOENT;
            }
            if (FErrorCode == 0) {
                ProcessMessages();
                Msg.clear();
                const std::string path = GetPathResults();
                TRunLog log(path + FBaseName + ".Process.log");
                log.FirstLine("\tRunning " + commandLine);
                std::size_t consumed = 0;
                bool ended = false;
                do {
                    log.Line("\tWaiting for ...");
                    // Each pass waits up to a fixed time, then hands on whatever output has
                    // arrived. The loop ends only when the process has ended, even after a stop
                    // request.
                    ended = proc.WaitFor(500, 500);
                    log.Line("\tWait for ...");
                    const std::string& out = proc.StdOut();
                    if (consumed < out.size()) {
                        // At most ReadBufferSize bytes are taken per pass; consumed marks how far
                        // the captured output has been handed out.
                        const std::size_t n = std::min(ReadBufferSize, out.size() - consumed);
                        Msg = out.substr(consumed, n);
                        consumed += n;
                        log.Line("\tReadfile (" + std::to_string(n) + ")");
                        log.Line("\tMSG=(" + Msg + ")");
                        // The chunk is passed as a copy: a parser that rewrites Msg first still reads it.
                        const std::string chunk = Msg;
                        ParseRunOutput(chunk, RunNo, SecondsLeft, Msg);
                    } else {
                        log.Line("\tReadFile Failed =(" + std::string(std::strerror(EAGAIN)) + ")");
                        Msg.clear();
                        // A pass with no new output reports run -1 and an empty message to the
                        // progress callback.
                        RunNo = -1;
                    }
                    if (FProject && FProject->OnCalcRunCalculating)
                        FProject->OnCalcRunCalculating(this, Msg, Stop, RunNo, SecondsLeft);
                    FRunStop = Stop;
                    // A stop request from the callback ends the whole process tree; the loop then
                    // keeps polling until the process is gone.
                    if (Stop && !ended) KillProcessTree(proc);
                    ProcessMessages();
                } while (!ended);
                ProcessMessages();
                std::size_t lastRead = 0;
                // After the process ends, the remaining output is only counted in ReadBufferSize
                // steps, not parsed. With 10 bytes left and a buffer of 4, the steps are 4, 4 and
                // 2. A stop request skips this, so the unread tail is left out of the saved log.
                for (;;) {
                    log.Line("\tReadfile2 (" + std::to_string(lastRead) + ")");
                    if (FRunStop) break;
                    const std::string& out = proc.StdOut();
                    if (consumed >= out.size()) break;
                    lastRead = std::min(ReadBufferSize, out.size() - consumed);
                    consumed += lastRead;
                    if (lastRead == 0) break;
                }
                if (proc.OutputTruncated()) log.Line("\tOutput truncated (" + std::to_string(FMaxRunOutput) + ")");
                log.Line("\tComplete.. closing files");
                log.Line("\tDone");

                plat::TStringList lines;
                // Only the consumed part of the output is saved to the .exe.log file and searched
                // for an internal error.
                lines.SetText(std::string_view(proc.StdOut()).substr(0, consumed));
                lines.SaveToFile(path + FBaseName + ".exe.log");
                if (lines.Count() > 0) {
                    FInternalError = FindInternalError(lines);
                    if (!FInternalError.empty()) {
                        AddRunError(InternalErrorCode, FInternalError);
                        FRunOK = false;
                    }
                }
                // An engine that failed or was ended from outside has not run, whatever it printed.
                if (!FRunStop) {
                    if (proc.Signaled()) {
                        // The signal number is the exit code less 128; an exit code of 137 is
                        // reported as Signal=9.
                        AddRunError(AbnormalEndError, "Signal=" + std::to_string(proc.ExitCode() - 128));
                        FRunOK = false;
                    } else if (proc.ExitCode() != 0) {
                        AddRunError(AbnormalEndError, "ExitCode=" + std::to_string(proc.ExitCode()));
                        FRunOK = false;
                    }
                }
            }
        }
    } catch (const std::exception&) {
        // An exception during the launch or the logging marks the run as failed without adding a
        // run error text.
        FRunOK = false;
    }
    if (FErrorCode > 1 && !FRunStop) {
        // The errno value stored above becomes the error code of the run error, unless the user
        // stopped the run.
        AddRunError(static_cast<int>(FErrorCode), "Process=" + std::to_string(FErrorCode));
        FRunOK = false;
    }
}

void TXJCustomCalculation::AddRunError(int Code, const std::string& Text)
{
    // When the project erases its files, only the numeric code is kept as the message, not the
    // text.
    const std::string msg = FProject && FProject->EraseFiles() ? std::to_string(Code) : Text;
    FRunError = msg;
    if (FBuilding) FBuilding->AddRunError(msg);
}

void TXJCustomCalculation::DeleteTempFiles(bool All, const std::vector<std::string>& Keep)
{
    const std::string folder = GetPathResults();
    // Only files in the results folder named after this calculation and ending in .tmp are
    // considered; Keep is compared by name, ignoring case, and All ignores it.
    for (const std::string& name : plat::FindFiles(folder, FileName() + "*.tmp")) {
        if (!All &&
            std::any_of(Keep.begin(), Keep.end(), [&](const std::string& k) { return plat::SameText(k, name); }))
            continue;
        plat::DeleteFile(folder + name);
    }
}

// ---- Names and folders

std::string TXJCustomCalculation::GetPathExecute() const
{
    return FProject ? FProject->GetPathCAL(FTypeOf) : std::string();
}

std::string TXJCustomCalculation::GetPathResults() const
{
    return FProject ? FProject->GetPathRES(FTypeOf) : std::string();
}

// The ini file sits in the results folder and is named after the calculation's file name.
std::string TXJCustomCalculation::GetIniFileName() const { return GetPathResults() + GetFileName() + ".ini"; }

std::string TXJCustomCalculation::GetModifFileName() const
{
    // The switches file is in the project data folder: "f" followed by the engine's tag for this
    // calculation type.
    return (FProject ? FProject->PathDATA() : std::string()) + "f" + std::string(EngineTags[FTypeOf]);
}

std::string TXJCustomCalculation::GetName() const { return std::string(CalculationTypeNames(FTypeOf)); }

bool TXJCustomCalculation::GetIsValid() const { return FRules->GetIsValid(); }

// ---- Run period

double TXJCustomCalculation::GetRunPeriodDate(int i) const { return FDatesRunPeriod.at(static_cast<std::size_t>(i)); }

void TXJCustomCalculation::SetRunPeriodDate(int i, double Value)
{
    FDatesRunPeriod.at(static_cast<std::size_t>(i)) = Value;
}

// Run period k takes its year from date 3*k: k=0 uses date 0 and k=1 uses date 3.
int TXJCustomCalculation::RunPeriodYear(int k) const { return plat::YearOf(GetRunPeriodDate(3 * k)); }

bool TXJCustomCalculation::GetHaveSplitYear() const
{
    return plat::YearOf(GetStartDate()) != plat::YearOf(GetEndDate());
}

bool TXJCustomCalculation::GetHaveFeb29() const
{
    int ys = 0, ms = 0, ds = 0, ye = 0, me = 0, de = 0;
    plat::DecodeDate(GetStartDate(), ys, ms, ds);
    plat::DecodeDate(GetEndDate(), ye, me, de);
    // A period that starts or ends on 29 February contains it, whatever the shifted years are.
    if ((ms == 2 && ds == 29) || (me == 2 && de == 29)) return GetEndDate() >= GetStartDate();
    // The real day span is compared with the span between the same month and day, starting in 2005
    // and with the same number of years. For 2024-01-01 to 2024-12-31 it is 365 against 364, so
    // true; for 2023 it is 364 against 364, so false.
    const auto first = plat::Trunc(GetEndDate() - GetStartDate());
    const double s = plat::EncodeDate(2005, ms, ds);
    const double e = plat::EncodeDate(2005 + ye - ys, me, de);
    return first != plat::Trunc(e - s);
}

std::string TXJCustomCalculation::GetRunPeriodDatePart(int i, int Part) const
{
    int y = 0, m = 0, d = 0;
    plat::DecodeDate(GetRunPeriodDate(i), y, m, d);
    return std::to_string(Part == 0 ? y : Part == 1 ? m : d);
}

std::string TXJCustomCalculation::GetRunPeriodDayName(int i) const
{
    // DayOfWeek counts from 1, so it is shifted to the 0-based index of the English day names.
    return std::string(DayNames(static_cast<std::size_t>(plat::DayOfWeek(GetRunPeriodDate(i)) - 1), lgEnglish));
}

std::int64_t TXJCustomCalculation::GetNbOfHours() const
{
    if (!FProject) return 0;
    const TXJBillingDates& b = FProject->BillingDates();
    // Both billing dates count as whole days: a first and last date on the same day give (0 + 1) *
    // 24 = 24 hours.
    return plat::Trunc((b.LastDate() - b.FirstDate() + 1) * 24);
}

// ---- Engine keywords

std::string TXJCustomCalculation::GetPumpKeyword(int Control) const
{
    return std::string(PumpTypeKeyword(FTypeOf, Control));
}

std::string TXJCustomCalculation::GetFlowKeyword(TXJWaterLoopType LoopType, int Control) const
{
    return std::string(LoopFlowKeyword(FTypeOf, LoopType, Control));
}

std::string TXJCustomCalculation::GetHeatSourceKeyword(TXJHeatingSource Source, TXJHeatingItemType HeatingItem) const
{
    return std::string(HeatSourceKeyword(FTypeOf, Source, HeatingItem == hitHumidifier));
}

std::string TXJCustomCalculation::GetFuelKeyword(TXJHeatingSource Source) const
{
    return std::string(FuelKeyword(FTypeOf, Source));
}

std::string TXJCustomCalculation::GetFuelTypeKeyword(TXJHeatingSource Source) const
{
    return std::string(FuelTypeKeyword(FTypeOf, Source));
}

// ---- Virtual slots

void TXJCustomCalculation::CopyFiles() {}

// The flag is ignored here; the base calculation removes only the hourly analysis workbook from
// the results folder.
void TXJCustomCalculation::DeleteSimFiles(bool /*Flag*/) { DeleteIfExists(GetPathResults() + "AnalyseSimHoraire.xls"); }

void TXJCustomCalculation::LoadVar(plat::TStringList& sl) { FRules->LoadVar(sl); }

void TXJCustomCalculation::LoadRunOptions()
{
    if (FProject) FProject->LoadRunSwitches(GetModifFileName());
}

void TXJCustomCalculation::InitRunPeriod()
{
    if (!FProject) return;
    // The four run-period dates are copied from the project's billing dates; without a project
    // they keep their previous values.
    for (int i = 0; i < 4; ++i)
        FDatesRunPeriod[static_cast<std::size_t>(i)] = FProject->BillingDates().RunPeriodDate(i);
}

void TXJCustomCalculation::BuildInput()
{
    // Input file mode 2 keeps the input already built; any other mode, or no project, rebuilds
    // settings, input file and the loads section.
    if (!FProject || FProject->InputFileMode() != 2) {
        InitSettings();
        InitInputFile(true);
        if (FBuilding) FBuilding->ExecuteSectionHead(dstLOADS);
    }
    if (FProject) {
        if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get())
            input->ListInput.AddStrings(FProject->slInputFile());
        // The project's input lines are cleared after being added, so a second build does not add
        // them twice.
        FProject->slInputFile().Clear();
    }
}

std::string TXJCustomCalculation::GetFileName() const { return FFileName; }

// The base calculation makes one run; it is the total passed to the progress callbacks.
std::int32_t TXJCustomCalculation::GetTotalRuns() const { return 1; }

std::string TXJCustomCalculation::GetRunPeriod(int idx) const
{
    return plat::DateToStr(GetRunPeriodDate(idx), UserFormatSettings);
}

std::string TXJCustomCalculation::GetPathMET() const
{
    // In any input file mode above 0 the weather folder is the results folder; otherwise it is
    // "meteo" under the execution folder.
    if (FProject && FProject->InputFileMode() > 0) return GetPathResults();
    return GetPathExecute() + "meteo" + plat::PathDelim;
}

std::string TXJCustomCalculation::GetTotalItemKeyword(int i) const
{
    // Items are numbered from 1 to 4 and read from index i-1 of the plant table; any other number
    // gives an empty keyword.
    if (i < 1 || i > 4) return std::string();
    return std::string(DOE2PlantHourlyVariables[static_cast<std::size_t>(i - 1)]);
}

std::string TXJCustomCalculation::GetUsageItemKeyword(TXJUsageID u) const
{
    return std::string(DOE2EndUseHourlyVariables[u]);
}

std::string TXJCustomCalculation::GetHourlyItemKeyword(int i) const
{
    // Hourly items are numbered from 0 to 4 and read at the same index; outside that range the
    // keyword is empty.
    if (i < 0 || i > 4) return std::string();
    return std::string(HourlyReportsItemKeywords[static_cast<std::size_t>(i)]);
}

std::string TXJCustomCalculation::GetMeterKeyword(TXJHeatingSource Source) const
{
    // One entry per heating source, read by its position in the enumeration; the source is not
    // range-checked.
    static const char* const meters[] = {"x", "M1", "x", "M1", "M2", "M3", "x", "M1", "x"};
    return meters[Source];
}

// The base class finds no internal error, so RunProcess fails a run only on signals, exit codes or
// launch errors.
std::string TXJCustomCalculation::FindInternalError(const plat::TStringList& /*sl*/) { return std::string(); }

void TXJCustomCalculation::ParseRunOutput(const std::string& /*S*/, int& RunNo, int& SecondsLeft, std::string& Msg)
{
    // An engine without a progress parser reports no run and no message.
    RunNo = -1;
    SecondsLeft = 0;
    Msg.clear();
}

// Each engine must provide its own run; calling this base version reports it as abstract.
void TXJCustomCalculation::Run(std::int32_t /*cRunMode*/) { XJ_ABSTRACT(TXJCustomCalculation, Run); }

void TXJCustomCalculation::TransformSchedule(const std::string& Field, const std::string& SchName,
                                             const std::string& Section, const std::string& /*Title*/)
{
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) input->AddSchedule2(Field, SchName, Section);
}

void TXJCustomCalculation::TransformSchedule(const std::string& SchName, const std::string& Section)
{
    // The field is taken from the system tag that matches the schedule name's suffix.
    TransformSchedule(SystemTagOfSuffix(SchName), SchName, Section, std::string());
}

void TXJCustomCalculation::TransformSchedule(const std::string& SchName)
{
    TransformSchedule(SystemTagOfSuffix(SchName), SchName, std::string(), std::string());
}

bool TXJCustomCalculation::SetScheduleWithoutConversion(const std::string& Field, const std::string& SchName)
{
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    // Without a template library the schedule counts as handled.
    if (!input) return true;
    if (input->ListSCH2input.IndexOf(SchName) >= 0) {
        input->addText(Field, SchName);
        return true;
    }
    // A schedule not yet listed is added with conversion unless its name starts with "SY"; only
    // that case returns false.
    if (!plat::StartsStr("SY", SchName)) {
        input->AddSchedule(Field, SchName, true);
        return true;
    }
    return false;
}

void TXJCustomCalculation::TransformCurve(const std::string& CrvName)
{
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) input->ListCRV.Add(CrvName);
}

void TXJCustomCalculation::SaveInputFile()
{
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) {
        input->save();
        // After the library writes its input, FslInput copies its lines so that SaveFiles can
        // store them with the building.
        FslInput->Assign(input->ListInput);
    }
}

std::string TXJCustomCalculation::GetModifyFileName(int /*autoSizeMode*/, const std::string& /*suffix*/) const
{
    // Both arguments are ignored here; the name is always the calculation's file name.
    return FFileName;
}

int TXJCustomCalculation::GetEconomicsMode() const { return 0; }

int TXJCustomCalculation::GetHrReportsMode() const { return 0; }

void TXJCustomCalculation::Vlist(TXJvarList& sl)
{
    TXJObjectOfList::Vlist(sl);
    // A disabled calculation lists only its base-class variables.
    if (!Enabled()) return;
    // Sorting applies only to this calculation's own variables and is turned off before the rules
    // add theirs.
    sl.SetGoSort(true);
    sl.addFmt("MaxAutoSizing", FMaxAutoSizing, 4, 15);
    sl.addFmt("HaveSplitYear", GetHaveSplitYear(), "", "");
    sl.addFmt("HaveSizingRatio", FHaveSizingRatio, "", "");
    for (int i = 0; i < 4; ++i) {
        const std::string ix = "[" + std::to_string(i) + "]";
        sl.addFmt("Dates" + ix, plat::DateToStr(GetRunPeriodDate(i), UserFormatSettings));
        sl.addFmt("PeriodDayOfWeek" + ix, GetRunPeriodDayName(i));
        sl.addFmt("YearOfPeriod" + ix, GetRunPeriodDatePart(i, 0));
        sl.addFmt("MonthOfPeriod" + ix, GetRunPeriodDatePart(i, 1));
        sl.addFmt("DayOfPeriod" + ix, GetRunPeriodDatePart(i, 2));
    }
    for (int k = 0; k < 2; ++k) {
        const std::string ix = "[" + std::to_string(k) + "]";
        sl.addFmt("YearDates" + ix, RunPeriodYear(k));
        // Run periods are listed by the dates at indexes 0 and 3, matching RunPeriodYear.
        sl.addFmt("RunPeriod" + ix, GetRunPeriod(3 * k));
    }
    sl.addFmt("RunMode", static_cast<int>(FRunMode));
    sl.addFmt("Tag", Tag());
    sl.addFmt("TypeOf", GetName());
    sl.addFmt("Version", FVersion);
    sl.addFmt("ErrorCode", static_cast<int>(FErrorCode));
    sl.addFmt("InternalError", FInternalError);
    sl.addFmt("RunIndex", static_cast<int>(FRunIndex));
    sl.addFmt("Name", GetName());
    sl.addFmt("IsValid", GetIsValid(), "", "");
    sl.addFmt("IniFileName", GetIniFileName());
    sl.addFmt("PathExecute", GetPathExecute());
    sl.addFmt("PathMET", GetPathMET());
    sl.addFmt("PathResults", GetPathResults());
    sl.addFmt("ModifFileName", GetModifFileName());
    sl.addFmt("TotalRuns", static_cast<int>(GetTotalRuns()));
    sl.addFmt("CustomWeatherFile", FCustomWeatherFile, "", "");
    sl.addFmt("InputFileExt", FInputFileExt);
    sl.addFmt("IntermFileExt", FIntermFileExt);
    sl.addFmt("OutputFileExt", FOutputFileExt);
    sl.addFmt("FileName", GetFileName());
    sl.addFmt("BaseName", FBaseName);
    sl.addFmt("RunError", FRunError);
    sl.addFmt("RunOK", FRunOK, "", "");
    sl.addFmt("RunStop", FRunStop, "", "");
    sl.addFmt("RunGO", GetRunGO(), "", "");
    sl.addFmt("IsDoe21", GetIsDoe21(), "", "");
    sl.addFmt("IsDoe22", GetIsDoe22(), "", "");
    sl.addFmt("IsDoe", GetIsDoe(), "", "");
    sl.addFmt("IsEplus", GetIsEplus(), "", "");
    sl.addFmt("HaveFeb29", GetHaveFeb29(), "", "");
    sl.addFmt("StartDate", plat::DateToStr(GetStartDate(), UserFormatSettings));
    sl.addFmt("EndDate", plat::DateToStr(GetEndDate(), UserFormatSettings));
    sl.addFmt("NbOfHours", static_cast<int>(GetNbOfHours()));
    sl.addFmt("TagSpace", FTagSpace);
    sl.addFmt("TagZone", FTagZone);
    sl.addFmt("Abrev", FAbrev);
    sl.addFmt("MinKwh", FMinKwh, 4, 15);
    sl.addFmt("PlenumEnabled", FPlenumEnabled, "", "");
    for (TXJUsageID u : ReportedEndUses)
        sl.addFmt("UsageItem[" + std::string(EndUseCaptions(u)) + "]", GetUsageItemKeyword(u));
    for (int i = 1; i <= 4; ++i)
        sl.addFmt("TotalItem[" + std::string(RateIdentifiers[static_cast<std::size_t>(i - 1)]) + "]",
                  GetTotalItemKeyword(i));
    for (int i = 0; i <= 4; ++i)
        sl.addFmt("HourlyItem[" + std::string(HourlyReportsItemNames(static_cast<std::size_t>(i))) + "]",
                  GetHourlyItemKeyword(i));
    sl.SetGoSort(false);
    FRules->Vlist(sl);
}

// ---- TXJCalculations

TXJCalculations::TXJCalculations(TXJProject* cProject) : TXJObjectList(), FProject(cProject) {}

int TXJCalculations::Add(std::unique_ptr<TXJCustomCalculation> Calculation)
{
    // The owner is set before the list takes the calculation, since the unique_ptr is moved away
    // afterwards.
    Calculation->SetCalculations(this);
    return TXJObjectList::Add(std::move(Calculation));
}

TXJCustomCalculation* TXJCalculations::GetCalculation(int i) const
{
    // The cast holds because Add accepts only TXJCustomCalculation objects.
    return static_cast<TXJCustomCalculation*>(TXJObjectList::Get(i));
}

TXJCustomCalculation* TXJCalculations::CalculationOfType(TXJCalculationType TypeOf) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetCalculation(i)->TypeOf() == TypeOf) return GetCalculation(i);
    return nullptr;
}

void TXJCalculations::Execute()
{
    bool go = true;
    for (int i = 0; i < Count(); ++i) {
        TXJCustomCalculation* c = GetCalculation(i);
        // Disabled calculations are skipped and do not change go.
        if (!c->Enabled()) continue;
        if (!go) continue;
        c->Execute();
        // Once a calculation reports GetRunGO false, every later enabled calculation is skipped.
        go = c->GetRunGO();
    }
}

void TXJCalculations::InitRunPeriods()
{
    for (int i = 0; i < Count(); ++i) GetCalculation(i)->InitRunPeriod();
}

void TXJCalculations::InitSettings()
{
    for (int i = 0; i < Count(); ++i)
        if (GetCalculation(i)->Enabled()) GetCalculation(i)->InitSettings();
}

void TXJCalculations::ClearRunFiles()
{
    for (int i = 0; i < Count(); ++i) GetCalculation(i)->ClearRunFiles();
}

void TXJCalculations::LoadVar(plat::TStringList& sl)
{
    if (SharedValueListEditor && !SharedValueListEditor->ConfigFileName().empty())
        SharedValueListEditor->LoadConfig("G.CALCUL");
    // A varCalc.txt in the project library folder takes precedence over the G.CALCUL strings of
    // the report analysis library.
    const std::string file = FProject ? FProject->PathLIB() + "varCalc.txt" : std::string();
    if (!file.empty() && plat::FileExists(file)) {
        plat::TStringList lines;
        lines.LoadFromFile(file);
        sl.AddStrings(lines);
    } else if (SimulationGlobals().ReportAnalysisLibrary) {
        sl.AddStrings(*SimulationGlobals().ReportAnalysisLibrary->GetStrings2("G.CALCUL"));
    }
    for (int i = 0; i < Count(); ++i)
        if (GetCalculation(i)->Enabled()) GetCalculation(i)->LoadVar(sl);
}

void TXJCalculations::ExportValues(plat::TStringList& sl) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetCalculation(i)->Enabled()) GetCalculation(i)->Rules().WriteResultsTable(sl);
}

bool TXJCalculations::GetIsValid() const
{
    // Disabled calculations are ignored; an empty list, or one with only disabled calculations,
    // counts as valid, run OK and not stopped.
    for (int i = 0; i < Count(); ++i)
        if (GetCalculation(i)->Enabled() && !GetCalculation(i)->GetIsValid()) return false;
    return true;
}

bool TXJCalculations::GetRunOk() const
{
    for (int i = 0; i < Count(); ++i)
        if (GetCalculation(i)->Enabled() && !GetCalculation(i)->RunOK()) return false;
    return true;
}

bool TXJCalculations::GetRunStop() const
{
    for (int i = 0; i < Count(); ++i)
        if (GetCalculation(i)->Enabled() && GetCalculation(i)->RunStop()) return true;
    return false;
}

void TXJCalculations::Vlist(TXJvarList& sl)
{
    TXJObjectList::Vlist(sl);
    sl.Add("-" + ClassName() + "-");
    sl.addFmt("IsValid", GetIsValid(), "", "");
    sl.addFmt("RunOk", GetRunOk(), "", "");
    sl.addFmt("RunStop", GetRunStop(), "", "");
    sl.DecLevel(1);
}

void RegisterCalculationFactories()
{
    // The three engine types get the same factory, which creates the base calculation.
    for (TXJCalculationType engine : {ctDOE2, ctEPlus, ctDOE22})
        ModelFactories().SetCalculation(engine, [] { return XJCreate<TXJCustomCalculation>(); });
}
