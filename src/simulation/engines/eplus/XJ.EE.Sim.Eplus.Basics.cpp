#include "XJ.EE.Sim.Eplus.Basics.h"

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "TXJBuildingLinks.h"
#include "TXJEplusExpandFile.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Links.h"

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

#define XJ_EPC(op) XJ_ABSTRACT(TXJEplusCalculation, op)

void TXJEplusCalculation::DeleteSimFiles(bool /*Flag*/) { XJ_EPC(DeleteSimFiles); }
void TXJEplusCalculation::BuildInput() { XJ_EPC(BuildInput); }
std::int32_t TXJEplusCalculation::GetTotalRuns() const { XJ_EPC(GetTotalRuns); }
std::string TXJEplusCalculation::GetRunPeriod(int /*idx*/) const { XJ_EPC(GetRunPeriod); }
std::string TXJEplusCalculation::GetTotalItemKeyword(int /*i*/) const { XJ_EPC(GetTotalItemKeyword); }
std::string TXJEplusCalculation::GetUsageItemKeyword(TXJUsageID /*u*/) const { XJ_EPC(GetUsageItemKeyword); }
std::string TXJEplusCalculation::GetHourlyItemKeyword(int /*i*/) const { XJ_EPC(GetHourlyItemKeyword); }
std::string TXJEplusCalculation::FindInternalError(const plat::TStringList& /*sl*/) { XJ_EPC(FindInternalError); }
void TXJEplusCalculation::ParseRunOutput(const std::string& /*S*/, int& /*RunNo*/, int& /*SecondsLeft*/,
                                         std::string& /*Msg*/)
{
    XJ_EPC(ParseRunOutput);
}
void TXJEplusCalculation::Run(std::int32_t /*cRunMode*/) { XJ_EPC(Run); }
void TXJEplusCalculation::TransformSchedule(const std::string& /*Field*/, const std::string& /*SchName*/,
                                            const std::string& /*Section*/, const std::string& /*Title*/)
{
    XJ_EPC(TransformSchedule);
}

#undef XJ_EPC

// ---------------------------------------------------------------------------------------------------------
// TXJEplusBuilding

TXJEplusBuilding::TXJEplusBuilding(TXJProject* cProject, TXJCustomCalculation* cCalculation, TXJCustomRule* cRule)
    : TXJCustomBuilding(cProject, cCalculation, cRule)
{}

TXJEplusExtractor* TXJEplusBuilding::Ex1() const { return dynamic_cast<TXJEplusExtractor*>(Extractor1()); }

#define XJ_EPB(op) XJ_ABSTRACT(TXJEplusBuilding, op)

void TXJEplusBuilding::WriteAndRun(int /*a*/) { XJ_EPB(WriteAndRun); }
void TXJEplusBuilding::PatchExpandedInput() { XJ_EPB(PatchExpandedInput); }
void TXJEplusBuilding::ExecuteGeothermalHeatPumps() { XJ_EPB(ExecuteGeothermalHeatPumps); }
void TXJEplusBuilding::ExecuteBuilding() { XJ_EPB(ExecuteBuilding); }
void TXJEplusBuilding::ExecuteSimulation() { XJ_EPB(ExecuteSimulation); }
void TXJEplusBuilding::ExecuteHead() { XJ_EPB(ExecuteHead); }
void TXJEplusBuilding::ExecuteHeadEnd() { XJ_EPB(ExecuteHeadEnd); }
void TXJEplusBuilding::ExecuteInput() { XJ_EPB(ExecuteInput); }
void TXJEplusBuilding::ExecuteSwitches(int /*Mode*/) { XJ_EPB(ExecuteSwitches); }
void TXJEplusBuilding::ExecuteSectionHead(TXJDoe2SectionType /*Section*/) { XJ_EPB(ExecuteSectionHead); }
void TXJEplusBuilding::RunCalculation(int /*Mode*/) { XJ_EPB(RunCalculation); }
void TXJEplusBuilding::ReadHourlyFiles() { XJ_EPB(ReadHourlyFiles); }
void TXJEplusBuilding::ConvertHourlyReports(bool /*Flag*/) { XJ_EPB(ConvertHourlyReports); }
void TXJEplusBuilding::DeleteResultFiles() { XJ_EPB(DeleteResultFiles); }
void TXJEplusBuilding::ExecuteSimulatedSystems() { XJ_EPB(ExecuteSimulatedSystems); }
void TXJEplusBuilding::InitAutoSize() { XJ_EPB(InitAutoSize); }
void TXJEplusBuilding::LoadFileGeometry(const std::string& /*FileName*/) { XJ_EPB(LoadFileGeometry); }
double TXJEplusBuilding::GetSimulatedPlantEquipmentsMaxLoad(TXJEnergyTransfertMode /*Mode*/) const
{
    XJ_EPB(GetSimulatedPlantEquipmentsMaxLoad);
}
double TXJEplusBuilding::GetSimulatedBoilerSize() const { XJ_EPB(GetSimulatedBoilerSize); }
double TXJEplusBuilding::GetComputedArea() const { XJ_EPB(GetComputedArea); }
double TXJEplusBuilding::GetMonthlyConsumption(TXJEnergyType /*Energy*/, int /*Month*/) const
{
    XJ_EPB(GetMonthlyConsumption);
}
double TXJEplusBuilding::GetMonthlyDemand(TXJEnergyType /*Energy*/, int /*Month*/) const { XJ_EPB(GetMonthlyDemand); }
double TXJEplusBuilding::GetUsageConsumption(TXJElectricalOrFuel /*Group*/, TXJUsageID /*EndUse*/, int /*Month*/) const
{
    XJ_EPB(GetUsageConsumption);
}
double TXJEplusBuilding::GetEnergyYearUsage(TXJEnergyType /*Energy*/, TXJUsageID /*EndUse*/) const
{
    XJ_EPB(GetEnergyYearUsage);
}
double TXJEplusBuilding::GetUnderSizingHours(TXJEnergyTransfertMode /*Mode*/) const { XJ_EPB(GetUnderSizingHours); }
std::string TXJEplusBuilding::GetTagLayer() const { XJ_EPB(GetTagLayer); }
std::string TXJEplusBuilding::GetTagConst() const { XJ_EPB(GetTagConst); }
double TXJEplusBuilding::GetFlowToAreaRatio() const { XJ_EPB(GetFlowToAreaRatio); }
int TXJEplusBuilding::Load(const std::string& /*cPath*/, const std::string& /*cFileName*/, bool /*CheckIni*/,
                           std::string& /*oName*/, std::string& /*ErrMsg*/)
{
    XJ_EPB(Load);
}

#undef XJ_EPB
