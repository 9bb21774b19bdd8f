#include "XJ.EE.Sim.Eplus.Basics.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "Plat.Clock.h"
#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBillingDates.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomRule.h"
#include "TXJCustomThermalSpace.h"
#include "TXJDesignDays.h"
#include "TXJEplusExpandFile.h"
#include "TXJHourlyReports.h"
#include "TXJInputFile.h"
#include "TXJProcessEquipment.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HeatPumps.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEplusBuildingSpace

TXJEplusBuildingSpace::TXJEplusBuildingSpace(TXJCustomBuilding* cBuilding) : TXJCustomBuildingSpace(cBuilding) {}

void TXJEplusBuildingSpace::Execute() { XJ_ABSTRACT(TXJEplusBuildingSpace, Execute); }

double TXJEplusBuildingSpace::GetUnderSizingHours(TXJEnergyTransfertMode /*Mode*/) const
{
    XJ_ABSTRACT(TXJEplusBuildingSpace, GetUnderSizingHours);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEPlusThermalSpace

TXJEPlusThermalSpace::TXJEPlusThermalSpace() {}

double TXJEPlusThermalSpace::GetArea() const { XJ_ABSTRACT(TXJEPlusThermalSpace, GetArea); }

void TXJEPlusThermalSpace::ExecuteLoad() { XJ_ABSTRACT(TXJEPlusThermalSpace, ExecuteLoad); }

void TXJEPlusThermalSpace::ExecuteSystem() { XJ_ABSTRACT(TXJEPlusThermalSpace, ExecuteSystem); }

// ---------------------------------------------------------------------------------------------------------
// TXJEplusThermalZone

TXJEplusThermalZone::TXJEplusThermalZone(TXJCustomBuildingSpace* cBuildingSpace, TXJOrientation cTypeOf)
    : TXJCustomThermalZone(cBuildingSpace, cTypeOf)
{}

void TXJEplusThermalZone::ExecuteLoad() { XJ_ABSTRACT(TXJEplusThermalZone, ExecuteLoad); }

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacSystem

TXJEplusHvacSystem::TXJEplusHvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys,
                                       TXJHvacSystemType SType)
    : TXJHvacCustomSystem(cBuilding, TypeOfSys, SType)
{}

void TXJEplusHvacSystem::Execute() { XJ_ABSTRACT(TXJEplusHvacSystem, Execute); }

void TXJEplusHvacSystem::ExecuteExpanded() { XJ_ABSTRACT(TXJEplusHvacSystem, ExecuteExpanded); }

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacCoolingSystem

TXJEplusHvacCoolingSystem::TXJEplusHvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomCoolingSystem(cHvacSystem)
{}

void TXJEplusHvacCoolingSystem::Execute() { XJ_ABSTRACT(TXJEplusHvacCoolingSystem, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacHeatingSystem

TXJEplusHvacHeatingSystem::TXJEplusHvacHeatingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomHeatingSystem(cHvacSystem)
{}

void TXJEplusHvacHeatingSystem::Execute() { XJ_ABSTRACT(TXJEplusHvacHeatingSystem, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJEplusPlant

TXJEplusPlant::TXJEplusPlant(TXJCustomBuilding* cBuilding) : TXJCustomPlant(cBuilding) {}

void TXJEplusPlant::Execute() { XJ_ABSTRACT(TXJEplusPlant, Execute); }

void TXJEplusPlant::ExecuteExpanded() { XJ_ABSTRACT(TXJEplusPlant, ExecuteExpanded); }

// ---------------------------------------------------------------------------------------------------------
// TXJEplusDomesticHotWater

TXJEplusDomesticHotWater::TXJEplusDomesticHotWater(TXJPlantAssignment* cPlantAssign)
    : TXJCustomDomesticHotWater(cPlantAssign)
{}

void TXJEplusDomesticHotWater::Execute() { XJ_ABSTRACT(TXJEplusDomesticHotWater, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJEplusExtractor

TXJEplusExtractor::TXJEplusExtractor(TXJCustomBuilding* cBuilding) : TXJCustomExtractor(cBuilding) {}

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
        CreateEplusReader(FMeter, this);
        if (Fmode == 1) {
            CreateEplusReader(FRes, this, std::string());
            CreateEplusReader(FResM, this, std::string("Meter"));
        }
        if (ExtractFile(TabularFileName(FBuilding))) {
            CreateEplusReader(FAbup, this);
            CreateEplusReader(FSysSum, this);
            CreateEplusReader(FEquSum, this);
        }
    }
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

// ---------------------------------------------------------------------------------------------------------
// TXJEplusSimulatedHvacSystem

namespace {

constexpr double BtuhPerWatt = 3.41214163312794;
constexpr double CubicMetresPerSecondPerCfm = 0.0004719474432;

}   // namespace

TXJEplusSimulatedHvacSystem::TXJEplusSimulatedHvacSystem(TXJSimulatedHvacSystems* cSystems,
                                                         TXJCustomBuilding* cBuilding)
    : TXJSimulatedHvacSystem(cSystems, cBuilding), FEplusBuilding(dynamic_cast<TXJEplusBuilding*>(cBuilding))
{}

TXJEplusExtractor* TXJEplusSimulatedHvacSystem::Extractor() const
{
    return FEplusBuilding ? FEplusBuilding->Ex1() : nullptr;
}

double TXJEplusSimulatedHvacSystem::GetDesignHCcapacity(TXJEnergyTransfertMode Mode) const
{
    const TXJEplusExtractor* ex = Extractor();
    if (!ex) return 0;
    double watts = ex->Eio() ? ex->Eio()->GetCoilValue(GetTag(), Mode) : 0;
    if (watts == 0 && ex->EquSum()) watts = ex->EquSum()->GetCoilValue(GetTag(), Mode);
    return watts * BtuhPerWatt;
}

// Kind 0 the supply flow, 1 the return flow: the sizing file's, else the Equipment Summary's.
double TXJEplusSimulatedHvacSystem::Flow(int Kind) const
{
    const TXJEplusExtractor* ex = Extractor();
    if (!ex) return 0;
    double flow = ex->Eio() ? ex->Eio()->GetFanValue(GetTag(), Kind) : 0;
    if (flow == 0 && ex->EquSum())
        flow = Kind == 0 ? ex->EquSum()->GetFlowValue(GetTag()) : ex->EquSum()->GetReturnFlowValue(GetTag());
    return flow / CubicMetresPerSecondPerCfm;
}

double TXJEplusSimulatedHvacSystem::GetVentilationFlow() const { return Flow(0); }

double TXJEplusSimulatedHvacSystem::GetVentilationReturnFlow() const { return Flow(1); }

// ---------------------------------------------------------------------------------------------------------
// TXJEplusBuildingGeometry

TXJEplusBuildingGeometry::TXJEplusBuildingGeometry() {}

void TXJEplusBuildingGeometry::Load() { XJ_ABSTRACT(TXJEplusBuildingGeometry, Load); }

// ---------------------------------------------------------------------------------------------------------
// TXJKalBuildingGeometry

// The box of a building without footprint: nothing of it is drawn, the spaces are zoned from their totals.
TXJKalBuildingGeometry::TXJKalBuildingGeometry() { SetIsNonGeometric(true); }

void TXJKalBuildingGeometry::ExecuteSum() { XJ_ABSTRACT(TXJKalBuildingGeometry, ExecuteSum); }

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
    FExpand = XJCreate<TXJEplusExpandFile>(this);
}

TXJEplusCalculation::~TXJEplusCalculation() = default;

std::string TXJEplusCalculation::GetModifyFileName(int autoSizeMode, const std::string& suffix) const
{
    return (autoSizeMode >= 0 ? "AutoSize" : "Moteur") + suffix;
}

namespace {

// The words of a result name: its ":" are blanks.
std::vector<std::string> SplitWords(std::string Name)
{
    std::replace(Name.begin(), Name.end(), ':', ' ');
    std::vector<std::string> words;
    for (const std::string& w : plat::SplitText(Name, " "))
        if (!w.empty()) words.push_back(w);
    return words;
}

// The plain files directly in Folder whose names match one of the masks; folders and links are left alone.
void DeletePlainFiles(const std::string& Folder, const std::vector<std::string_view>& Masks)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(fs::path(Folder), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status st = it->symlink_status(ec);
        if (ec || !fs::is_regular_file(st)) continue;
        const std::string name = it->path().filename().string();
        if (std::any_of(Masks.begin(), Masks.end(), [&](std::string_view m) { return plat::MatchesMask(name, m); }))
            doomed.push_back(it->path());
    }
    for (const fs::path& p : doomed) fs::remove(p, ec);
}

// Two folder texts that name the same folder (a missing one names none).
bool SameFolder(const std::string& a, const std::string& b)
{
    if (plat::IncludeTrailingPathDelimiter(a) == plat::IncludeTrailingPathDelimiter(b)) return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

void AddEnvironmentEntry(std::string& Block, std::string_view Name, const std::string& Value)
{
    Block.append(Name);
    Block += '=';
    Block += Value;
    Block += '\0';
}

}   // namespace

void TXJEplusCalculation::DeleteSimFiles(bool Flag)
{
    TXJCustomCalculation::DeleteSimFiles(Flag);
    const std::string folder = GetPathResults();
    // The engine's own folder holds the wrappers and the engine: nothing of it goes.
    if (folder.empty() || SameFolder(folder, GetPathExecute())) return;
    if (Project() && Project()->EraseBeforeFiles())
        for (std::string_view batch : rEplusFic.R) DeletePlainFiles(folder, {batch});
    DeletePlainFiles(folder, {"eplusout*", "expanded*", "in.*"});
}

void TXJEplusCalculation::BuildInput()
{
    TXJCustomCalculation::BuildInput();
    if (Project() && Project()->InputFileMode() == 2) return;
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) {
        // Every template section may open with the engine's version object; the engine takes only one.
        auto text = XJCreate<TXJEplusExpandFile>(this, input->ListInput);
        const auto versions = text->FindBlocks("Version", std::string());
        if (versions->Count() > 1) text->DeleteBlock(*versions, 1);
        input->ListInput.Assign(text->slFile);
    }
    if (Building()) Building()->ExecuteSwitches(1);
}

std::int32_t TXJEplusCalculation::GetTotalRuns() const
{
    return static_cast<std::int32_t>(plat::Trunc(GetEndDate() - GetStartDate())) + 1;
}

std::string TXJEplusCalculation::GetRunPeriod(int idx) const
{
    if (idx < 0 || idx > 3) return "0";
    int y = 0, m = 0, d = 0;
    plat::DecodeDate(idx < 2 ? GetStartDate() : GetEndDate(), y, m, d);
    return std::to_string(idx % 2 == 0 ? m : d);
}

std::string TXJEplusCalculation::GetTotalItemKeyword(int i) const
{
    if (i == etElectricity) return "Electricity|Facility";
    if (i == etNaturalGas) return "Gas|Facility";
    return std::string();
}

std::string TXJEplusCalculation::GetUsageItemKeyword(TXJUsageID u) const
{
    std::string s(EplusEndUseNames[u]);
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
    const int year = plat::YearOf(first) + (month < FRunUpdateMonth ? 1 : 0);
    double date = 0;
    // A date the engine cannot have meant is no progress.
    if (!plat::TryEncodeDate(year, month, day, date)) {
        Msg.clear();
        return;
    }
    Msg = plat::FormatDateTime("d mmmm yyyy", date, UserFormatSettings);
    if (FRunStartTime == 0) {
        RunNo = 0;
        SecondsLeft = 0;
        FRunStartTime = now;
        FRunUpdateMonth = 0;
    } else {
        RunNo = std::max<int>(1, static_cast<int>(plat::Round(date - first)));
        SecondsLeft =
            static_cast<int>(plat::Round((GetTotalRuns() - RunNo) * ((now - FRunStartTime) * 86400.0 / RunNo)));
    }
    if (month > FRunUpdateMonth) FRunUpdateMonth = static_cast<std::uint16_t>(month);
    FRunUpdateTime = now;
    FRunUpdateNo = RunNo;
}

void TXJEplusCalculation::Run(std::int32_t cRunMode)
{
    BeginRun(cRunMode / 2);
    const std::string F = Building() ? Building()->FileName() : std::string();
    const bool engineRun = cRunMode % 2 == 1;
    if ((Project() && Project()->NoSimulation() && engineRun) || !RunOK()) {
        const std::string current = FExpand->GetFileName();
        if (!F.empty() && plat::FileExists(current)) CopyFileTo(current, F + FIntermFileExt);
        return;
    }
    try {
        std::string environment;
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
        if (!SameFolder(folder, GetPathExecute()) && !CopyFileTo(GetPathExecute() + batch, folder + batch))
            throw plat::EFOpenError("Impossible de copier « " + GetPathExecute() + batch + " » dans « " + folder +
                                    " »");
        RunProcess(folder, batch, environment);
        if (RunStop()) {
            SetRunOK(false);
        } else {
            if (plat::FileExists(F + ".err")) {
                plat::TStringList err;
                err.LoadFromFile(F + ".err");
                for (int i = err.Count() - 1; i >= 0; --i)
                    if (err.Get(i).find("Fatal") != std::string::npos) {
                        AddRunError(FatalErrorCode, err.Get(i));
                        SetRunOK(false);
                        break;
                    }
            }
            const std::string log = F + ".log";
            const std::string exeLog = F + ".exe.log";
            if (plat::FileExists(exeLog)) {
                if (plat::FileExists(log))
                    AppendTextFile(log, exeLog, true);
                else
                    plat::RenameFile(exeLog, log);
            }
        }
    } catch (const std::exception&) {
        AddRunError(RunFailureCode, "EplusCalculation.run");
        SetRunOK(false);
    }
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
        if (c == '-')
            s += "\n\r";
        else
            s += c;
    }
    return s;
}

void TXJEplusCalculation::TransformSchedule(const std::string& Field, const std::string& SchName,
                                            const std::string& /*Section*/, const std::string& /*Title*/)
{
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (!input) return;
    if (input->ListSCH2input.IndexOf(SchName) >= 0) {
        input->addText(Field, SchName);
        return;
    }
    if (!plat::StartsStr("SY", SchName)) {
        input->AddSchedule(Field, SchName, true);
        return;
    }
    // The custom schedules are written by the EnergyPlus schedule list, which this program does not have yet.
    XJ_ABSTRACT(TXJEplusScheduleList, BuildEplusText);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusBuilding

namespace {

constexpr double SquareFeetPerSquareMetre = 10.763910416708912862;

// Watts to millions of BTU per hour.
double WattsToMBtuh(double Watts) { return Watts / 1000 * 3412.14163312794 / 1000000; }

template <class T>
T Need(const T& Link, const char* Name)
{
    if (!Link) plat::RaiseAbstractError("TXJBuildingLinks", Name);
    return Link;
}

}   // namespace

#define XJ_LINK(name) Need(BuildingLinks().name, #name)

TXJEplusBuilding::TXJEplusBuilding(TXJProject* cProject, TXJCustomCalculation* cCalculation, TXJCustomRule* cRule)
    : TXJCustomBuilding(cProject, cCalculation, cRule)
{}

TXJEplusExtractor* TXJEplusBuilding::Ex1() const { return dynamic_cast<TXJEplusExtractor*>(Extractor1()); }

TXJEplusCalculation& TXJEplusBuilding::EplusCalculation() const
{
    auto* calculation = dynamic_cast<TXJEplusCalculation*>(FCalculation);
    if (!calculation)
        throw plat::EInvalidOperation("Le bâtiment EnergyPlus « " + GetTag() + " » n'a pas de calcul EnergyPlus.");
    return *calculation;
}

bool TXJEplusBuilding::CalculationRunOK() const { return FCalculation && XJ_LINK(CalculationRunOK)(FCalculation); }

int TXJEplusBuilding::InputFileMode() const { return FProject ? XJ_LINK(ProjectInputFileMode)(FProject) : 0; }

void TXJEplusBuilding::ExecuteBuilding()
{
    TXJCustomBuilding::ExecuteBuilding();
    InitAutoSize();
    // Geothermal equipment is sized from the pre-run's heat pumps, whatever the systems ask.
    if (FGoAutoSize[dstSYSTEMS] || (FPlant && FPlant->Equipments().HaveGeothermy())) SetAutoSizeMode(2);
    if (FCalculation) XJ_LINK(CalculationInitInputFile)(FCalculation, this);
    if (FRule) {
        FRule->SetBuildingRules(this);
        FRule->SetHvacSystemsTypeRules();
        FRule->SetBuildingSpacesRules();
        FRule->SetHvacSystemsRules();
        FRule->SetPlantAssignmentRules();
        FRule->SetPlantRules();
    }
    ExecuteGeometry();
    if (FPlant) FPlant->Execute0();
    if (IsAutoSize()) {
        WriteAndRun(0);
        if (TXJEplusExtractor* ex = Ex1()) ex->Extract(0);
        ExecuteSimulatedSystems();
        if (!CalculationRunOK()) return;
        if (FRule) FRule->SetSystemsPlantRules();
        SetAutoSizeMode(-1);
        if (FCalculation) XJ_LINK(CalculationInitInputFile)(FCalculation, this);
    }
    WriteAndRun(1);
}

void TXJEplusBuilding::WriteAndRun(int a)
{
    ExecuteHead();
    ExecuteHeadDates();
    ExecuteHeadEnd();
    ExecuteInput();
    FHvacSystems->Execute();
    FPlantAssign->Execute();
    if (FPlant) FPlant->Execute();
    FindEnergies(true);
    SetHourlyReports();
    ExecuteSwitches(0);
    EplusCalculation().SaveInputFile();
    InputFile().SaveTot(FileName());
    RunCalculation(a);
}

void TXJEplusBuilding::RunCalculation(int Mode)
{
    if (!FCalculation) return;
    XJ_LINK(CalculationRun)(FCalculation, 2 * Mode);
    if (InputFileMode() == 0) PatchExpandedInput();
    XJ_LINK(CalculationRun)(FCalculation, 2 * Mode + 1);
    // The expanded input that was simulated becomes the input; the generated one stays beside it.
    // Without a simulated input (a failed run) the generated one stays the input.
    const std::string F = FileName();
    if (plat::FileExists(F + ".expidf")) {
        if (plat::FileExists(F + ".idf")) plat::RenameFile(F + ".idf", F + "tem.idf");
        plat::RenameFile(F + ".expidf", F + ".idf");
    }
    if (plat::FileExists(F + "run.idf")) plat::DeleteFile(F + "run.idf");
}

void TXJEplusBuilding::PatchExpandedInput()
{
    TXJEplusExpandFile& expand = EplusCalculation().Expand();
    expand.SetBuilding(this);
    expand.Execute();
    for (int i = 0; i < FHvacSystems->Count(); ++i)
        if (TXJHvacCustomSystem* sys = FHvacSystems->Items(i); sys->Enabled()) sys->ExecuteExpanded();
    ExecuteGeothermalHeatPumps();
    if (FPlant) FPlant->ExecuteExpanded();
    expand.Save();
}

void TXJEplusBuilding::ExecuteHead()
{
    TXJCustomBuilding::ExecuteHead();
    TXJCustomInputFile& input = InputFile();
    input.addText("plant", NeedPlant() || FHvacSystems->LoopInUse(wltHeatPump) ? "Yes" : "No");
    input.addText("wfile", FAutoSizeMode >= 0 ? "No" : "Yes");
    input.addValue("wcoord", FGeometry && FGeometry->WorldCoordinates());
    input.AddSection("HEAD.1");
}

void TXJEplusBuilding::ExecuteHeadEnd()
{
    TXJCustomInputFile& input = InputFile();
    TXJDesignDays* days = FProject ? XJ_LINK(ProjectDesignDays)(FProject) : nullptr;
    for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling}) {
        if (days) days->ExecuteMode(input, mode);
        input.AddSection("HEAD.3");
    }
}

void TXJEplusBuilding::ExecuteInput()
{
    if (FBuildingSpaces->Count() > 0 && FGeometry) {
        TXJCustomBuildingSpace* first = FBuildingSpaces->Items(0);
        if (FGeometry->Surfaces().HasAdiabatic(estRoof)) first->Roof().ExecuteMat(true, false);
        if (FGeometry->Surfaces().HasAdiabatic(estExtWall))
            if (TXJOutsideWall* north = first->OutsideWalls().WallOfOrientation(oNorth)) {
                north->SetOrientation(oUndefined);
                north->ExecuteMat(true, false);
                north->SetOrientation(oNorth);
            }
        if (FGeometry->Surfaces().HasAdiabatic(estUgWall)) {
            first->UnderGround().SetTagDir(std::string());
            first->UnderGround().ExecuteMat(true, false);
        }
        if (FGeometry->Surfaces().HasAdiabatic(estSoilFloor)) {
            first->Floor().SetMaterialResistance(1.0);
            first->Floor().SetTagDir(std::string());
            first->Floor().ExecuteMat(true, false);
        }
    }
    if (FGeometry) FGeometry->ExecuteMaterials();
    for (int i = 0; i < FBuildingSpaces->Count(); ++i) FBuildingSpaces->Items(i)->Execute();
}

void TXJEplusBuilding::ExecuteSwitches(int Mode)
{
    TXJCustomInputFile& input = InputFile();
    input.addValue("ALLON", Mode == 1);
    input.addValue("ZONE_ON", NbOfBuildingSpaces() < 6);
    input.addValue("humidifier", HasElectricalHumidifier() || HasHotWaterHumidifier());
    input.addValue("refrigeration", HasRefrigeration());
    const TXJCoolingTower* plantTower = FPlant ? FPlant->GetCoolingTower() : nullptr;
    const TXJCoolingTower* loopTower = FPlantAssign->GetCoolingTower();
    input.addValue("tower", (plantTower && plantTower->Enabled()) || (loopTower && loopTower->Enabled()));
    const TXJExteriorLighting& lighting = FPlantAssign->ExteriorLighting();
    input.addValue(lighting.Tag() + "ON", lighting.Enabled());
    input.addValue("pumps", HasPumps());
    input.addValue("process", HasProcess());
    input.addValue("cooling", HasCooling());
    input.addValue("ELEC", GetHasEnergy(etElectricity));
    input.addValue("NGAS", GetHasEnergy(etNaturalGas));
    input.addValue("PROP", GetHasEnergy(etPropane));
    input.addValue("MAZO", GetHasEnergy(etMazoutOil));
    if (FPlant) {
        const TXJBoilers& boilers = FPlant->Boilers();
        for (int i = 0; i < boilers.Count(); ++i) {
            const TXJBoiler* b = boilers.Items(i);
            bool counts = i == 0;
            // A second boiler of the first one's source adds nothing to the engine's output.
            if (i == 1) {
                const TXJBoiler* b0 = boilers.Items(0);
                counts = !b0->Enabled() || b0->Source().TypeOf() != b->Source().TypeOf();
            }
            input.addValue(b->Tag() + "ON", b->Enabled() && counts);
            input.addText(b->Tag() + "E", std::string(EplusEquipmentFuelNames[b->Source().TypeOf()]));
        }
        input.addValue("chillers", FPlant->Chillers().Enabled());
    } else {
        input.addValue("chillers", false);
    }
    if (const TXJCustomDomesticHotWater* dhw = FPlantAssign->DomesticHotWater()) {
        const TXJHeatingSource source = dhw->Source().TypeOf();
        input.addValue(dhw->Tag() + "ON", dhw->Enabled());
        input.addText(dhw->Tag() + "E", std::string(EplusEquipmentFuelNames[source]));
        input.addText(dhw->Tag() + "EM",
                      Mode == 1 ? std::string("*") : std::string(EplusFuelNames[HeatingSourceToEnergyType(source)]));
    }
    if (Mode == 0) input.AddSection("OUTPUT.0");
    input.AddSection("OUTPUT.VAR");
    input.AddSection("OUTPUT.MTR");
}

void TXJEplusBuilding::ExecuteSectionHead(TXJDoe2SectionType /*Section*/) { ExecuteHead(); }

void TXJEplusBuilding::ExecuteSimulation()
{
    if (TXJEplusExtractor* ex = Ex1()) ex->Extract(1);
    ExecuteSimulatedSystems();
    if (FCalculation) {
        const bool valid = ValidPostProcessing();
        XJ_LINK(CalculationSetRunOK)(FCalculation, CalculationRunOK() && valid);
    }
    SetBuildingConsumption();
    LoadHourlyResults();
    if (FRule && XJ_LINK(RuleDoEstDemand)(FRule)) FEstimatedDemand->Execute();
    if (FRule) FRule->SetSystemsPlantRules();
}

void TXJEplusBuilding::ReadHourlyFiles()
{
    TXJEplusExtractor* ex = Ex1();
    const int n = FillHourlyResults(ex ? ex->Res() : nullptr, 0);
    FillHourlyResults(ex ? ex->ResM() : nullptr, n);
    ConvertHourlyReports(false);
}

int TXJEplusBuilding::FillHourlyResults(TXJEplusResultsReport* Report, int Start)
{
    if (!Report || !Report->Defined() || Report->ColIndex.empty()) return 0;
    TXJHourlyReports& reports = *FHourlyReports;
    const int columns = static_cast<int>(Report->ColIndex.size());
    const int rows = Report->slValues.Count();
    const bool first = Start == 0;
    const int lead = first ? 4 : 0;
    std::vector<rHourlyReportResults> results = reports.Results;
    std::vector<std::int32_t> months = reports.Months;
    results.resize(static_cast<std::size_t>(Start + lead + columns));
    months.resize(static_cast<std::size_t>(rows));
    for (std::size_t r = static_cast<std::size_t>(Start); r < results.size(); ++r) {
        // Nothing of an earlier reading stays in a column that is read again.
        results[r] = rHourlyReportResults{};
        results[r].index = static_cast<std::int32_t>(r);
        results[r].nbValues = rows;
        results[r].values.assign(static_cast<std::size_t>(rows), 0.0);
    }
    const int T = reports.NbTitles();
    auto title = [&](rHourlyReportResults& r, int j) -> std::string& {
        static std::string none;
        none.clear();
        return j >= 0 && j < T ? r.title[static_cast<std::size_t>(j)] : none;
    };
    if (first)
        for (int g = 0; g < 4; ++g) {
            rHourlyReportResults& r = results[static_cast<std::size_t>(g)];
            const std::vector<std::string> parts =
                plat::SplitText(std::string(HourlyReportsItemKeywords[static_cast<TXJHourlyReportsItem>(g)]), "|");
            r.titles.clear();
            for (std::size_t j = 0; j < parts.size(); ++j) {
                title(r, static_cast<int>(j)) = parts[j];
                r.titles += parts[j] + " ";
            }
        }
    for (int k = 0; k < columns && k < Report->slTitle.Count(); ++k) {
        rHourlyReportResults& r = results[static_cast<std::size_t>(Start + lead + k)];
        std::string name = Report->slTitle.Names(k);
        title(r, T - 1) = Report->slTitle.ValueFromIndex(k);
        r.titles = name;
        std::vector<std::string> words = SplitWords(name);
        if (T - 1 >= static_cast<int>(words.size())) {
            for (std::size_t j = 0; j < words.size(); ++j) title(r, static_cast<int>(j)) = words[j];
            continue;
        }
        int c = 0;
        if (const std::size_t colon = name.find(':'); colon != std::string::npos) {
            std::string key = plat::Trim(name.substr(0, colon));
            std::string node, prefix;
            std::size_t at = key.find("INLET");
            const std::size_t pipe = key.find("PIPE");
            if (at == 0 || at == std::string::npos || (pipe != std::string::npos && pipe < at)) at = key.find("OUTLET");
            if (at != std::string::npos && at > 0) {
                node = plat::Trim(key.substr(at));
                key = plat::Trim(key.substr(0, at));
                if (const std::size_t blank = key.find(' '); blank != std::string::npos) {
                    prefix = key.substr(0, blank);
                    key = plat::Trim(key.substr(blank + 1));
                }
            }
            if (!prefix.empty()) title(r, c++) = prefix;
            title(r, c++) = key;
            if (!node.empty()) title(r, c++) = node;
            name = plat::Trim(name.substr(colon + 1));
        }
        if (name == "System Node Temp") {
            title(r, c) = name;
            continue;
        }
        words = SplitWords(name);
        for (int j = c; j <= T - 3; ++j)
            title(r, j) = j < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(j)] : std::string();
        std::string last;
        for (std::size_t j = static_cast<std::size_t>(std::max(T - 2, 0)); j < words.size(); ++j)
            last += words[j] + " ";
        title(r, T - 2) = plat::Trim(last);
    }
    const TXJBillingDates* billing = FProject ? XJ_LINK(ProjectBillingDates)(FProject) : nullptr;
    const double firstDate = billing ? billing->FirstDate() : 0;
    for (int i = 0; i < rows; ++i) {
        const std::vector<std::string> fields = plat::SplitText(Report->slValues.Get(i), ",");
        if (first) {
            months[static_cast<std::size_t>(i)] =
                fields.empty() ? 0 : MonthIndexOfDateText(fields[0], UserPlainFormatSettings);
            // Each row is one hour after the first billing date, counted from the row's index.
            const double d = firstDate + i / 24.0;
            int y = 0, m = 0, dd = 0;
            plat::DecodeDate(d, y, m, dd);
            const std::array<double, 4> lead4{double(y), double(m), double(dd), double(i % 24 + 1)};
            for (std::size_t g = 0; g < 4; ++g) results[g].values[static_cast<std::size_t>(i)] = lead4[g];
        }
        for (int k = 0; k < columns; ++k) {
            const std::size_t field = static_cast<std::size_t>(Report->ColIndex[static_cast<std::size_t>(k)]);
            double v = 0;
            if (field < fields.size() && !plat::TryStrToFloat(plat::Trim(fields[field]), v, FileFormatSettings)) v = 0;
            results[static_cast<std::size_t>(Start + lead + k)].values[static_cast<std::size_t>(i)] = v;
        }
    }
    reports.SetResults(std::move(results), std::move(months));
    Report->slValues.Clear();
    return lead + columns;
}

void TXJEplusBuilding::ConvertHourlyReports(bool Flag)
{
    TXJHourlyReports& reports = *FHourlyReports;
    const int T = reports.NbTitles();
    if (T <= 0) return;
    for (int i = 0; i < static_cast<int>(reports.Results.size()); ++i) {
        rHourlyReportResults& r = reports.Results[static_cast<std::size_t>(i)];
        const std::string unit = r.title[static_cast<std::size_t>(T - 1)];
        std::vector<std::pair<int, std::string>> conversions;
        if (unit == "[W]") {
            conversions.push_back({8, "kW"});
        } else if (unit == "[J]") {
            if (r.titles.find("Gas") != std::string::npos) conversions.push_back({22, "m³"});
            if (r.titles.find("Propane") != std::string::npos) conversions.push_back({23, "L"});
            if (r.titles.find("FuelOil#2") != std::string::npos) conversions.push_back({24, "L"});
            if (conversions.empty()) conversions.push_back({7, "kW"});
        }
        for (const auto& [code, untg] : conversions) {
            // The stored results were converted when they were read: only their unit titles are set again.
            if (Flag)
                r.title[static_cast<std::size_t>(T - 1)] = "[" + untg + "]";
            else
                reports.ConvertValues(i, code, false, untg);
        }
    }
}

void TXJEplusBuilding::DeleteResultFiles()
{
    FAutoSizeMode = 1;
    TXJCustomBuilding::DeleteResultFiles();
    FAutoSizeMode = -1;
    TXJCustomBuilding::DeleteResultFiles();
}

void TXJEplusBuilding::ExecuteSimulatedSystems()
{
    const TXJEplusExtractor* ex = Ex1();
    if (ex && ex->Eio()) {
        FSimulatedHvacSystems->SetNumberOf(ex->Eio()->slSystNames.Count());
        FSimulatedHvacSystems->SetNames(ex->Eio()->slSystNames);
    } else {
        FSimulatedHvacSystems->SetNumberOf(0);
        FSimulatedHvacSystems->SetNames(plat::TStringList());
    }
    TXJCustomBuilding::ExecuteSimulatedSystems();
}

void TXJEplusBuilding::InitAutoSize()
{
    TXJCustomBuilding::InitAutoSize();
    FGoAutoSize[dstPLANT] = (FPlant && FPlant->GetNeedAutoSizing()) || FPlantAssign->NeedAutoSizing();
}

void TXJEplusBuilding::LoadFileGeometry(const std::string& FileName)
{
    TXJCustomBuilding::LoadFileGeometry(FileName);
    if (TXJCustomBuildingGeometry* geometry = NewGeometry(bgtEplus)) {
        geometry->SetFileName(FileName);
        geometry->SetGoPelkor(true);
        geometry->Execute();
    }
}

double TXJEplusBuilding::GetSimulatedPlantEquipmentsMaxLoad(TXJEnergyTransfertMode Mode) const
{
    const TXJEplusExtractor* ex = Ex1();
    if (!ex) return 0;
    double watts = ex->Eio() ? ex->Eio()->GetPlantEquipmentValue(Mode) : 0;
    if (watts == 0 && ex->EquSum()) watts = ex->EquSum()->GetAutosizedPower(Mode);
    return WattsToMBtuh(watts);
}

double TXJEplusBuilding::GetSimulatedBoilerSize() const
{
    const TXJEplusExtractor* ex = Ex1();
    if (!ex) return 0;
    double watts = ex->Eio() ? ex->Eio()->EmBoilerValue() : 0;
    if (watts == 0 && ex->EquSum()) watts = ex->EquSum()->AutoSizedBoilerPower();
    return WattsToMBtuh(watts);
}

double TXJEplusBuilding::GetComputedArea() const
{
    const TXJEplusExtractor* ex = Ex1();
    return ex && ex->Abup() ? ex->Abup()->BuildingArea() * SquareFeetPerSquareMetre : 0;
}

double TXJEplusBuilding::GetMonthlyConsumption(TXJEnergyType Energy, int Month) const
{
    const TXJEplusExtractor* ex = Ex1();
    return ex && ex->Meter() ? ex->Meter()->GetMeterValue(Energy, ueTotal, Month) : 0;
}

double TXJEplusBuilding::GetMonthlyDemand(TXJEnergyType Energy, int Month) const
{
    const int idx = FHourlyReports->FindItem(Energy);
    if (idx < 0) return 0;
    return std::max(0.0, FHourlyReports->GetStat(idx, Month, 1));
}

double TXJEplusBuilding::GetUsageConsumption(TXJElectricalOrFuel Group, TXJUsageID EndUse, int Month) const
{
    const TXJEplusExtractor* ex = Ex1();
    if (!ex || !ex->Meter()) return 0;
    double v = ex->Meter()->GetUsageValue(Group, EndUse, Month);
    if (EndUse == ueSpaceHeat) v += ex->Meter()->GetUsageValue(Group, ueSupplmtHeat, Month);
    return v;
}

double TXJEplusBuilding::GetEnergyYearUsage(TXJEnergyType Energy, TXJUsageID EndUse) const
{
    const TXJEplusExtractor* ex = Ex1();
    if (!ex || !ex->Meter()) return 0;
    double v = ex->Meter()->GetMeterValue(Energy, EndUse, 12);
    if (EndUse == ueSpaceHeat) v += ex->Meter()->GetMeterValue(Energy, ueSupplmtHeat, 12);
    return v;
}

double TXJEplusBuilding::GetUnderSizingHours(TXJEnergyTransfertMode Mode) const
{
    const TXJEplusExtractor* ex = Ex1();
    return ex && ex->SysSum() ? ex->SysSum()->GetHoursNotMet(Mode, "Facility") : 0;
}

std::string TXJEplusBuilding::GetTagLayer() const
{
    // Drawn surfaces name their layers as the constructions they belong to.
    if (!FGeometry || FGeometry->IsNonGeometric()) return TXJCustomBuilding::GetTagLayer();
    return TXJCustomBuilding::GetTagConst();
}

std::string TXJEplusBuilding::GetTagConst() const { return GetTagLayer(); }

double TXJEplusBuilding::GetFlowToAreaRatio() const
{
    const double area = GetComputedArea();
    if (area == 0) return 0;
    double flow = 0;
    for (int i = 0; i < FHvacSystems->Count(); ++i) {
        const TXJHvacCustomSystem* sys = FHvacSystems->Items(i);
        if (!sys->IsBaseBoard() && sys->SimulatedSystem()) flow += sys->SimulatedSystem()->GetVentilationFlow();
    }
    return flow / area;
}

int TXJEplusBuilding::Load(const std::string& cPath, const std::string& cFileName, bool CheckIni, std::string& oName,
                           std::string& ErrMsg)
{
    oName.clear();
    ErrMsg.clear();
    if (const int code = TXJCustomBuilding::Load(cPath, cFileName, CheckIni, oName, ErrMsg); code != 0) return code;
    SetEnabled(false);
    if (CheckIni && FBuildingSpaces->Count() == 0) return 0;
    const std::string input = oName + ".idf";
    if (!plat::FileExists(input)) return 0;
    if (TXJEplusExtractor* ex = Ex1()) ex->Extract(input, 1, true);
    LoadFileGeometry(input);
    ExecuteResults();
    if (FGeometry) FNbOfThermalSpaces = FGeometry->GeometricSpaces().Count();
    return 0;
}

void TXJEplusBuilding::ExecuteGeothermalHeatPumps()
{
    TXJCustomWaterLoop* loop = HpWaterLoop();
    if (!loop || !loop->IsValid() || !loop->UseGeothermalExchange()) return;
    static constexpr std::array<const char*, 2> CoilPrefixes{"HP ", ""};
    static constexpr std::array<const char*, 3> LoopSides{"Heating", "Cooling", "Condenser"};
    static constexpr std::array<double, 2> WaterToWaterCop{3.0, 4.57};
    static constexpr std::array<double, 2> Geo7Exp17{100.0, 98.0};
    static constexpr std::array<double, 2> Geo8Exp17{10.0, 1.0};
    static constexpr std::array<double, 2> Geo6Exp21{55.0, 7.9};
    static constexpr std::array<double, 3> Geo7Exp22{55.0, 7.6, 29.4};
    static constexpr std::array<double, 3> Geo8Exp22{11.0, 3.67, 5.6};

    TXJEplusExpandFile& E = EplusCalculation().Expand();
    E.ClearList();
    const TXJEplusExtractor* ex = Ex1();
    const TXJEplusExEioReport* eio = ex ? ex->Eio() : nullptr;
    const bool sized = eio != nullptr;
    std::array<double, 2> power{}, flow{};
    std::vector<TXJHvacCustomSystem*> heatPumps;
    for (int i = 0; i < FHvacSystems->Count(); ++i)
        if (FHvacSystems->Items(i)->IsHP()) heatPumps.push_back(FHvacSystems->Items(i));
    auto zoneTag = [](const TXJHvacCustomSystem* sys) {
        return sys->ThermalSpaces().Count() > 0 ? sys->ThermalSpaces().Items(0)->GetTagSystems() : std::string();
    };

    for (TXJHvacCustomSystem* sys : heatPumps) {
        for (std::size_t k = 0; k < 2; ++k) E.DeleteBlock(sys->Tag() + " " + CoilPrefixes[k] + LoopSides[k] + " Coil");
        E.DeleteBlock(sys->Tag() + " Heat Pump");
    }
    E.extract();
    for (TXJHvacCustomSystem* sys : heatPumps) {
        const std::string name = sys->Tag();
        E.AddListVal("TAG", name);
        E.AddListVal("TAG_ZN", zoneTag(sys));
        E.AddStringsPP("SYS3.EXP.0", false);
        E.FindGetSetSaveBlock(name + " Main Branch", std::string(), 8, "AirLoopHVAC:UnitaryHeatPump:WaterToAir");
        E.FindGetSetSaveBlock(zoneTag(sys), "Sizing:Zone", 7, "0.0008");
        E.FindGetSetSaveBlock(name, "Sizing:System", 13, "0.0008");
    }
    E.AddListVal("GEO3", loop->Tag());
    for (TXJHvacCustomSystem* sys : heatPumps) {
        const std::string name = sys->Tag();
        E.AddListVal("TAG", name);
        const int row = sized ? eio->slSystNames.IndexOf(name) : -1;
        for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling}) {
            TXJHeatPumps& wa = GetHeatPumpsOf(hptWaterToAir, mode);
            E.AddListVal("GEO2", plat::LowerCase(wa.SMode()));
            if (!sized) {
                wa.SetWAvalues(-1, -1, -1, -1, wa.NominalCOP());
            } else {
                TXJHvacCustomSpec* coil = mode == etmHeating ? static_cast<TXJHvacCustomSpec*>(sys->HeatingSystem())
                                                             : static_cast<TXJHvacCustomSpec*>(sys->CoolingSystem());
                const double cop = coil ? coil->COP() : wa.NominalCOP();
                wa.SetWAvalues(eio->GetWAHPValue(row, mode, 0), eio->GetWAHPValue(row, mode, 1),
                               eio->GetWAHPValue(row, mode, 2), eio->GetWAHPValue(row, mode, 3), cop);
            }
            wa.ExecuteWA();
            if (sized) {
                power[mode] += wa.HpPower(0);
                flow[mode] += wa.RatedWaterFlowRate();
            }
            wa.ExecuteExpandedWA(E, name);
            E.AddStringsPP("SYS3.EXP.6", false);
        }
    }
    const double B = sized ? std::max(flow[0], flow[1]) : -1;
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddStringsPP("SYS3.EXP.7", false);
    }
    E.AddStringsPP("SYS3.EXP.8", false);
    // An object opened from its first section, one piece per heat pump, closed by its last section.
    auto pieces = [&](const std::string& Section, int Counter, bool WithCloseNext) {
        if (E.GetSection(Section + ".0", false)) E.AddBlockPP(true, false);
        for (TXJHvacCustomSystem* sys : heatPumps) {
            E.AddListVal("GEO1", sys->Tag());
            E.AddListVal("GEO6", Counter++);
            if (E.GetSection(Section + ".1", true)) E.AddBlockPP(false, false);
        }
        E.AddListVal("GEO6", Counter);
        if (WithCloseNext) E.AddListVal("GEO7", Counter + 1);
        if (E.GetSection(Section + ".2", true)) E.AddBlockPP(false, true);
    };
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        pieces("SYS3.EXP.9", 2, true);
        E.AddStringsPP("SYS3.EXP.10", false);
        pieces("SYS3.EXP.11", 1, false);
    }
    E.AddStringsPP("SYS3.EXP.12", false);
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        pieces("SYS3.EXP.13", 1, false);
        E.AddStringsPP("SYS3.EXP.14", false);
    }
    E.AddStringsPP("SYS3.EXP.15", false);
    for (std::size_t s = 0; s < 3; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        if (s == 2)
            E.AddListVal("GEO4", B, 6);
        else
            E.AddListVal("GEO4", "autosize");
        E.AddStringsPP("SYS3.EXP.16", false);
    }
    for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling}) {
        TXJHeatPumps& ww = GetHeatPumpsOf(hptWaterToWater, mode);
        if (sized)
            ww.SetWWvalues(0, power[mode], WaterToWaterCop[mode], B);
        else
            ww.SetWWvalues(0, 1.0, ww.NominalCOP(), 0);
        ww.ExecuteWW(1);
        ww.ExecuteExpandedWW(E, loop->Tag() + " " + LoopSides[mode], 0, 0);
    }
    const std::string ghx = loop->Tag() + " GHX";
    GetHeatPumpsOf(hptWaterToWater, etmCooling).ExecuteExpandedGHX(E, ghx, B);
    E.AddListVal("GEO5", ghx);
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddListVal("GEO7", Geo7Exp17[s], 1);
        E.AddListVal("GEO8", Geo8Exp17[s], 1);
        E.AddStringsPP("SYS3.EXP.17", false);
    }
    E.AddStringsPP("SYS3.EXP.18", false);
    for (std::size_t s = 0; s < 3; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddStringsPP("SYS3.EXP.19", false);
    }
    E.AddStringsPP("SYS3.EXP.20", false);
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddListVal("GEO6", Geo6Exp21[s], 2);
        E.AddStringsPP("SYS3.EXP.21", false);
    }
    for (std::size_t s = 0; s < 3; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddListVal("GEO7", Geo7Exp22[s], 1);
        E.AddListVal("GEO8", Geo8Exp22[s], 1);
        E.AddStringsPP("SYS3.EXP.22", false);
    }
    E.AddStringsPP("SYS3.EXP.23", false);
}

#undef XJ_LINK
