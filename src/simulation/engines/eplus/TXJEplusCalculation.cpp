/*
 * Drives EnergyPlus runs for the common calculation. The constructor sets the file names and
 * extensions, BuildInput keeps a single Version object in the template library, and Run builds an
 * environment block, copies the batch wrapper into the results folder, runs it and then checks the
 * error and log files. ParseRunOutput turns the engine's "Simulation at" lines into a run number,
 * an estimate of seconds left and a date message; it keeps its state in FRunStartTime and
 * FRunUpdateMonth between calls. DeleteSimFiles clears engine outputs unless the results folder is
 * the engine's own, and TransformSchedule writes custom schedules in EnergyPlus form.
 */
#include "TXJEplusCalculation.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Plat.Clock.h"
#include "Plat.DateTime.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomReport.h"
#include "TXJCustomRule.h"
#include "TXJEplusExpandFile.h"
#include "TXJEplusScheduleList.h"
#include "TXJFileBuildingGeometry.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEplusCalculation

TXJEplusCalculation::TXJEplusCalculation()
{
    FFileName = "Moteur";
    FInputFileExt = ".idf";
    FIntermFileExt = ".expidf";
    FOutputFileExt = "table.tab";
    // Spaces and zones share one tag under EnergyPlus.
    FTagSpace = FTagZone;
    FPlenumEnabled = true;
    // The expand file receives this calculation and is owned through FExpand.
    FExpand = XJCreate<TXJEplusExpandFile>(this);
}

TXJEplusCalculation::~TXJEplusCalculation() = default;

std::string TXJEplusCalculation::GetModifyFileName(int autoSizeMode, const std::string& suffix) const
{
    return (autoSizeMode >= 0 ? "AutoSize" : "Moteur") + suffix;
}

namespace {

// The plain files directly in Folder whose names match one of the masks; folders and links are left alone.
void DeletePlainFiles(const std::string& Folder, const std::vector<std::string_view>& Masks)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> doomed;
    // A listing error ends the scan quietly. Matches are gathered first and removed only after the
    // iteration, because the standard leaves unspecified whether entries removed during iteration
    // are still visited.
    for (fs::directory_iterator it(fs::path(Folder), ec), end; !ec && it != end; it.increment(ec)) {
        // symlink_status judges a link as itself, not its target, so a link to a matching file is
        // never removed.
        const fs::file_status st = it->symlink_status(ec);
        if (ec || !fs::is_regular_file(st)) continue;
        const std::string name = it->path().filename().string();
        if (std::any_of(Masks.begin(), Masks.end(), [&](std::string_view m) { return plat::MatchesMask(name, m); }))
            doomed.push_back(it->path());
    }
    // A file that cannot be removed stays; the error is overwritten and not reported.
    for (const fs::path& p : doomed) fs::remove(p, ec);
}

// Two folder texts that name the same folder (a missing one names none).
bool SameFolder(const std::string& a, const std::string& b)
{
    // Texts are compared first, with trailing delimiters made equal. equivalent then catches
    // different spellings of one folder, and any error, such as a missing path, gives false.
    if (plat::IncludeTrailingPathDelimiter(a) == plat::IncludeTrailingPathDelimiter(b)) return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

void AddEnvironmentEntry(std::string& Block, std::string_view Name, const std::string& Value)
{
    Block.append(Name);
    Block += '=';
    Block += Value;
    // Each entry is Name=Value ended by its own NUL, so entries can be appended one after another
    // into one block.
    Block += '\0';
}

}   // namespace

void TXJEplusCalculation::DeleteSimFiles(bool Flag)
{
    TXJCustomCalculation::DeleteSimFiles(Flag);
    const std::string folder = GetPathResults();
    // The engine's own folder holds the wrappers and the engine: nothing of it goes.
    if (folder.empty() || SameFolder(folder, GetPathExecute())) return;
    // When the project erases earlier files, the copied batch wrappers are removed too, each name
    // in rEplusFic.R taken as a mask. Engine outputs are removed in every case.
    if (Project() && Project()->EraseBeforeFiles())
        for (std::string_view batch : rEplusFic.R) DeletePlainFiles(folder, {batch});
    DeletePlainFiles(folder, {"eplusout*", "expanded*", "in.*"});
}

void TXJEplusCalculation::BuildInput()
{
    TXJCustomCalculation::BuildInput();
    // Input mode 2 leaves the template library untouched and also skips the building's switches.
    if (Project() && Project()->InputFileMode() == 2) return;
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) {
        // Every template section may open with the engine's version object; the engine takes only one.
        auto text = XJCreate<TXJEplusExpandFile>(this, input->ListInput);
        const auto versions = text->FindBlocks("Version", std::string());
        // The first Version found stays; the edited text then replaces the library's input list.
        if (versions->Count() > 1) text->DeleteBlock(*versions, 1);
        input->ListInput.Assign(text->slFile);
    }
    if (Building()) Building()->ExecuteSwitches(1);
}

std::int32_t TXJEplusCalculation::GetTotalRuns() const
{
    // One run per day with both ends counted: a start and end two days apart give Trunc(2) + 1 = 3
    // runs.
    return static_cast<std::int32_t>(plat::Trunc(GetEndDate() - GetStartDate())) + 1;
}

std::string TXJEplusCalculation::GetRunPeriod(int idx) const
{
    // Indexes 0 and 1 give the start month and day, 2 and 3 the end month and day, and any other
    // index gives "0". A start of 15 March gives "3" for index 0 and "15" for index 1.
    if (idx < 0 || idx > 3) return "0";
    int y = 0, m = 0, d = 0;
    plat::DecodeDate(idx < 2 ? GetStartDate() : GetEndDate(), y, m, d);
    return std::to_string(idx % 2 == 0 ? m : d);
}

std::string TXJEplusCalculation::GetTotalItemKeyword(int i) const
{
    // Only electricity and natural gas have a facility total; any other energy gives an empty
    // keyword.
    if (i == etElectricity) return "Electricity|Facility";
    if (i == etNaturalGas) return "Gas|Facility";
    return std::string();
}

std::string TXJEplusCalculation::GetUsageItemKeyword(TXJUsageID u) const
{
    std::string s(EplusEndUseNames[u]);
    // Usage 4 adds the interior-equipment part, and every usage is read on the electricity fuel.
    if (u == 4) s += "|InteriorEquipment";
    return s + "|" + std::string(EplusFuelNames[etElectricity]);
}

std::string TXJEplusCalculation::GetHourlyItemKeyword(int i) const
{
    if (i == hriExtTemp) return "Environment|Outdoor|Dry|Bulb";
    return TXJCustomCalculation::GetHourlyItemKeyword(i);
}

std::string TXJEplusCalculation::FindInternalError(const plat::TStringList& sl)
{
    for (int i = 0; i < sl.Count(); ++i) {
        const std::string& line = sl.Get(i);
        if (line.find("forrtl: error") == std::string::npos) continue;
        const std::size_t gap = line.find("  ");
        // Only the first error line is examined: without a double blank it yields an empty text,
        // and later lines are not searched.
        if (gap == std::string::npos) return std::string();
        // The cut is measured on the whole line and applied to what follows the first ":".
        const std::string rest = line.substr(line.find(':') + 1);
        return rest.substr(0, std::min(gap, rest.size()));
    }
    return std::string();
}

void TXJEplusCalculation::ParseRunOutput(const std::string& S, int& RunNo, int& SecondsLeft, std::string& Msg)
{
    static constexpr std::string_view Marker = "Simulation at";
    const std::size_t at = S.find(Marker);
    if (at == std::string::npos) {
        Msg.clear();
        return;
    }
    const double now = plat::Clock().Now();
    // The text after the marker and one further character is read, and the token runs to the first
    // blank. "Simulation at 07/21 for" gives the token "07/21": month 7, day 21. A missing blank,
    // a missing slash or an unreadable part falls back to 1.
    const std::string rest = S.substr(std::min(S.size(), at + Marker.size() + 1));
    const std::size_t blank = rest.find(' ');
    const std::string token = blank == std::string::npos ? std::string() : plat::Trim(rest.substr(0, blank + 1));
    const std::size_t slash = token.find('/');
    const int month = plat::StrToIntDef(slash == std::string::npos ? std::string() : token.substr(0, slash), 1);
    const int day = slash == std::string::npos ? 1 : plat::StrToIntDef(token.substr(slash + 1, 2), 1);
    if (month < FRunUpdateMonth && FRunUpdateMonth != 12) {
        // The engine began a new pass (sizing, then the run period): the estimate starts again.
        FRunUpdateMonth = 0;
        FRunStartTime = 0;
    }
    const double first = GetStartDate();
    // After a reset FRunUpdateMonth is 0, so the year steps forward only when the last month seen
    // was December and the month fell. For example, start year Y, last month 12 and month 1 give
    // year Y + 1.
    const int year = plat::YearOf(first) + (month < FRunUpdateMonth ? 1 : 0);
    double date = 0;
    // A date the engine cannot have meant is no progress.
    if (!plat::TryEncodeDate(year, month, day, date)) {
        Msg.clear();
        return;
    }
    Msg = plat::FormatDateTime("d mmmm yyyy", date, UserFormatSettings);
    // The first valid line after a reset only starts the clock, giving run 0 and no estimate.
    if (FRunStartTime == 0) {
        RunNo = 0;
        SecondsLeft = 0;
        FRunStartTime = now;
        FRunUpdateMonth = 0;
    } else {
        // Later lines estimate from the mean time per run so far. Run 10 of 365 after 20 seconds
        // gives 355 × 2 = 710 seconds left. The minimum of 1 keeps the division defined.
        RunNo = std::max<int>(1, static_cast<int>(plat::Round(date - first)));
        SecondsLeft =
            static_cast<int>(plat::Round((GetTotalRuns() - RunNo) * ((now - FRunStartTime) * 86400.0 / RunNo)));
    }
    // The highest month seen is kept so that a fall can be detected on later lines.
    if (month > FRunUpdateMonth) FRunUpdateMonth = static_cast<std::uint16_t>(month);
    FRunUpdateTime = now;
    FRunUpdateNo = RunNo;
}

void TXJEplusCalculation::Run(std::int32_t cRunMode)
{
    // cRunMode / 2 goes to BeginRun, and the mode's parity selects the wrapper, an odd mode being
    // an engine run. Mode 3 is the only one for which the end message is read.
    BeginRun(cRunMode / 2);
    const std::string F = Building() ? Building()->FileName() : std::string();
    const bool engineRun = cRunMode % 2 == 1;
    // When the project asks for no simulation on an engine run, or the run is already failed, the
    // current expanded input is only copied beside the building file with the intermediate
    // extension.
    if ((Project() && Project()->NoSimulation() && engineRun) || !RunOK()) {
        const std::string current = FExpand->GetFileName();
        if (!F.empty() && plat::FileExists(current)) plat::CopyFileNoSync(current, F + FIntermFileExt);
        return;
    }
    try {
        std::string environment;
        // The input and output entries both carry the building's file name, the path entry the
        // engine folder and the weather entry the rule's weather file. The fixed entries of
        // rEplusFic.T follow.
        AddEnvironmentEntry(environment, rEplusFic.I, F);
        AddEnvironmentEntry(environment, rEplusFic.O, F);
        AddEnvironmentEntry(environment, rEplusFic.P, GetPathExecute());
        AddEnvironmentEntry(environment, rEplusFic.W, Rule() ? Rule()->WeatherFile() : std::string());
        for (std::string_view entry : rEplusFic.T) {
            environment.append(entry);
            environment += '\0';
        }
        const std::string batch(rEplusFic.R[static_cast<std::size_t>(cRunMode % 2)]);
        const std::string folder = GetPathResults();
        // The wrapper runs from the results folder: a stale copy there must never run in its place.
        if (!SameFolder(folder, GetPathExecute()) && !plat::CopyFileNoSync(GetPathExecute() + batch, folder + batch))
            throw plat::EFOpenError("Impossible de copier « " + GetPathExecute() + batch + " » dans « " + folder +
                                    " »");
        // The completion line the building asks of the final run must be this run's: not one left by the
        // sizing run or by the other building.
        if (cRunMode == 3 && plat::FileExists(folder + "eplusout.end")) plat::DeleteFile(folder + "eplusout.end");
        RunProcess(folder, batch, environment);
        // A stopped run is marked failed, and its error and log files are not examined.
        if (RunStop()) {
            SetRunOK(false);
        } else {
            if (plat::FileExists(F + ".err")) {
                plat::TStringList err;
                err.LoadFromFile(F + ".err");
                // The error file is scanned from its end, and only the last line containing
                // "Fatal" is reported.
                for (int i = err.Count() - 1; i >= 0; --i)
                    if (err.Get(i).find("Fatal") != std::string::npos) {
                        AddRunError(FatalErrorCode, err.Get(i));
                        SetRunOK(false);
                        break;
                    }
            }
            const std::string log = F + ".log";
            const std::string exeLog = F + ".exe.log";
            // The executable's log is appended to the run log if one exists; otherwise it becomes
            // the run log by renaming.
            if (plat::FileExists(exeLog)) {
                if (plat::FileExists(log))
                    AppendTextFile(log, exeLog, true);
                else
                    plat::RenameFile(exeLog, log);
            }
        }
    } catch (const std::exception&) {
        // Any standard exception while preparing, copying or running becomes a single run error,
        // and the end notice below is still given.
        AddRunError(RunFailureCode, "EplusCalculation.run");
        SetRunOK(false);
    }
    // The notice is sent even after a failure, with an empty message when the end file is missing
    // or empty.
    if (cRunMode == 3 && Project() && Project()->OnCalcRunEnd) {
        std::string message;
        const std::string end = GetPathResults() + "eplusout.end";
        if (plat::FileExists(end)) {
            plat::TStringList lines;
            lines.LoadFromFile(end);
            if (lines.Count() > 0) message = EndMessageText(lines.Get(0));
        }
        Project()->OnCalcRunEnd(this, message);
    }
}

std::string TXJEplusCalculation::EndMessageText(const std::string& Line)
{
    std::string s;
    for (char c : Line) {
        // Each "-" is replaced by the two characters "\n" then "\r", and every other character is
        // kept as is.
        if (c == '-')
            s += "\n\r";
        else
            s += c;
    }
    return s;
}

void TXJEplusCalculation::TransformSchedule(const std::string& Field, const std::string& SchName,
                                            const std::string& Section, const std::string& Title)
{
    // A schedule that needs no conversion is set directly, and nothing further is written.
    if (SetScheduleWithoutConversion(Field, SchName)) return;
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    // A custom schedule ("SY-" index "-" type): compressed from its expansion and written in EnergyPlus form.
    auto schedule = XJCreate<TXJEplusScheduleList>(plat::RightStr(SchName, 2), this);
    schedule->LoadExpand(SchName, Section);
    schedule->Compress(2);
    // An empty Title falls back to the schedule's own title.
    input->addText("TITLE", CleanEngineText(Title.empty() ? schedule->Title() : Title));
    std::unique_ptr<plat::TStringList> lines = schedule->BuildEplusText(SchName);
    input->addText(Field, CleanEngineText(SchName));
    // The name is recorded in ListSCH2input. The tag is copied into tag1 before the final text is
    // built, and the EnergyPlus lines are aligned before both texts are stored under the name.
    input->ListSCH2input.Add(SchName);
    schedule->SetsTag1(schedule->GetTag());
    schedule->BuildFinal(true);
    input->Align(*lines);
    input->AddScheduleTot(SchName, schedule->stFinal().Text(), lines->Text());
}
