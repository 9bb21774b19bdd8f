#include "XJ.EE.Sim.DOE22.Basics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "Plat.Debug.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomRule.h"
#include "TXJCustomThermalSpace.h"
#include "TXJHourlyReports.h"
#include "TXJProject.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.DOE22.Types.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Types.h"

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22ThermalSpace

TXJDoe22ThermalSpace::TXJDoe22ThermalSpace() {}

std::string TXJDoe22ThermalSpace::GetTag2() const { XJ_ABSTRACT(TXJDoe22ThermalSpace, GetTag2); }

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22HvacSystem

TXJDoe22HvacSystem::TXJDoe22HvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys,
                                       TXJHvacSystemType SType)
    : TXJDoe2HvacSystem(cBuilding, TypeOfSys, SType)
{}

void TXJDoe22HvacSystem::Execute()
{
    ExecuteComponents();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    if (HasPoolOA()) input.AddSection("POOL.1");
    input.addList();
    // A single-zone or make-up air system names the zone it conditions.
    if (IsSingleZone() || IsSysAm()) {
        const TXJCustomBuildingSpace* space = BuildingSpaces().Count() > 0 ? BuildingSpaces().Items(0) : nullptr;
        const TXJThermalSpaces* zones = space ? &space->ThermalSpaces() : nullptr;
        input.addText("TAG_ZN", zones && zones->Count() > 0 ? zones->Items(0)->GetTagSystems() : std::string());
    }
    input.addText("ZONES", ThermalSpaces().ListTags());
    input.AddSection("SYS" + GetNameSection());
    BuildingSpaces().ExecuteSystem();
}

void TXJDoe22HvacSystem::AdjustComponents()
{
    TXJDoe2HvacSystem::AdjustComponents();
    // The loads sizing run gives every zone ample baseboards.
    if (FBuilding && FBuilding->GetAutoSize(dstLOADS)) ThermalSpaces().SetBaseBoardHeating(1000);
}

void TXJDoe22HvacSystem::ExecuteMultiZoneConstant() { VentilationSystem().SetFanControl(vfcConstantVolume); }

void TXJDoe22HvacSystem::ExecuteMultiZoneVariable()
{
    TXJHvacVentilationSystem& vent = VentilationSystem();
    vent.SetFanControl(vfcEirFplr);
    for (int i = 0; i < ThermalSpaces().Count(); ++i) {
        TXJCustomThermalSpace* ts = ThermalSpaces().Items(i);
        ts->SetVavBoxRatio(vent.VavBoxMinAperture());
        ts->SetAreaVavBoxRatio(vent.AreaMinFlow());
    }
}

void TXJDoe22HvacSystem::ExecuteMultiZone()
{
    TXJDoe2HvacSystem::ExecuteMultiZone();
    TXJTerminalHeating* terminal = HeatingSystem() ? HeatingSystem()->Terminal() : nullptr;
    if (!terminal) return;
    auto variable = [&](int Index) { return FvSyst ? FvSyst->GetVarF(terminal->GetTag() + "DT", Index) : 0.0; };
    double deltaT = 0;
    if (HasBaseboardHeating())
        deltaT = variable(HasZoneHeat() ? 1 : 0);
    else if (HasZoneHeat())
        deltaT = std::min(MaxHeatingLimitTemp() - (CoolingSystem() ? CoolingSystem()->LimitTemp() : 0.0), variable(2));
    terminal->SetDeltaT(deltaT);
}

std::string TXJDoe22HvacSystem::GetNameSection() const { return "99"; }

TXJZoneThermostatType TXJDoe22HvacSystem::GetThermostatType() const
{
    return HasZoneHeat() || (sysDualDuct() && sysVariable()) ? ztReserveAction : ztProportional;
}

std::string TXJDoe22HvacSystem::GetDoe2Type() const
{
    return std::string(DOE22SystemTypeNames[IsSysAm() ? SubType() : TypeOf()]);
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22HvacCoolingSystem

TXJDoe22HvacCoolingSystem::TXJDoe22HvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJDoe2HvacCoolingSystem(cHvacSystem)
{}

// A built-up system without cooling still circulates the dummy chilled water.
bool TXJDoe22HvacCoolingSystem::UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const
{
    const TXJHvacCustomSystem* sys = HvacSystem();
    if (!sys || !sys->MatchesLoopUtilization(Utilization)) return false;
    return LoopType == wltChilled ? sys->HasCooling() : !sys->HasCooling();
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22Plant

TXJDoe22Plant::TXJDoe22Plant(TXJCustomBuilding* cBuilding) : TXJCustomPlant(cBuilding) {}

bool TXJDoe22Plant::GetNeedFreeChiller() const
{
    const TXJCoolingTower* tower = GetCoolingTower();
    return GetNeedCoolingTower() && tower && tower->FreeCooling().Enabled();
}

int TXJDoe22Plant::GetNbOfEquipmentsVSD(TXJEnergyTransfertMode Mode) const
{
    const TXJCoolingTower* tower = GetCoolingTower();
    if (Mode == etmCooling && tower && tower->Enabled() && tower->FreeCooling().Enabled() && FEquipments->Count() > 1) {
        const TXJCustomPlantEquipments* list = FEquipments->Items(1);
        bool vsd = list->Count() >= 2;
        for (int i = 0; i < 2 && vsd; ++i) vsd = list->Items(i)->Enabled() && list->Items(i)->VariableSpeedDrive();
        if (vsd) return 4;
    }
    return TXJCustomPlant::GetNbOfEquipmentsVSD(Mode);
}

void TXJDoe22Plant::SetEngineChiller(int Index, const char* XMLID)
{
    if (Index >= FChillers->Count()) return;
    TXJChiller* c = FChillers->Items(Index);
    // The document may fill this slot too: the engine's chiller takes it.
    if (c->Enabled() && !c->IsDummy() && !c->IsFree())
        plat::DebugOutput("Le refroidisseur " + c->XMLID() + " du document cède la place " + std::to_string(Index) +
                          " à " + XMLID);
    c->SetEnabled(true);
    c->SetQuantity(1);
    c->SetTypeOf(ctOpenCent);
    c->SetVariableSpeedDrive(false);
    c->SetHotWaterLoopType(wltHot);
    c->SetXMLID(XMLID);
    c->Source().SetNominalPower(1.0);
}

void TXJDoe22Plant::Execute0()
{
    if (FBuilding) {
        TXJPlantAssignment& assignment = FBuilding->PlantAssign();
        assignment.AddLogic();
        if (assignment.ExteriorLighting().Enabled()) assignment.ExteriorLighting().Execute();
    }
    TXJCustomPlant::Execute0();
    const TXJProject* project = FBuilding ? FBuilding->Project() : nullptr;
    auto efficiency = [&](TXJCoolingSystemCompressorType Compressor, TXJCoolingSystemCondensationType Condensation) {
        return project ? project->GetChillerEfficiency(Compressor, Condensation) : 0.0;
    };
    if (GetNeedDummyChiller() && FChillers->Count() > 2) {
        SetEngineChiller(2, "Dummy666");
        TXJChiller* c = FChillers->Items(2);
        c->SetAutosize(true);
        c->SetPriority(3);
        c->SetIsDummy(true);
        c->SetWaterLoop(XJBuildingWaterLoop(FBuilding, wltChilledDummy));
        c->SetCompressorType(cscPiston);
        c->SetCondensationType(csctAirCondenser);
        c->SetElectricEfficiency(efficiency(cscPiston, csctAirCondenser));
    }
    if (GetNeedFreeChiller() && FChillers->Count() > 3) {
        SetEngineChiller(3, "Free666");
        TXJChiller* c = FChillers->Items(3);
        c->SetAutosize(false);
        c->SetPriority(4);
        c->SetIsFree(true);
        c->SetWaterLoop(XJBuildingWaterLoop(FBuilding, wltChilled));
        c->SetCompressorType(cscUndefined);
        c->SetCondensationType(csctCoolingTower);
        c->SetElectricEfficiency(efficiency(cscUndefined, csctCoolingTower));
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22BuildingGeometry

TXJDoe22BuildingGeometry::TXJDoe22BuildingGeometry() {}

void TXJDoe22BuildingGeometry::Load() { XJ_ABSTRACT(TXJDoe22BuildingGeometry, Load); }

// ---------------------------------------------------------------------------------------------------------
// TXJDOE22Calculation

TXJDOE22Calculation::TXJDOE22Calculation()
{
    FTagSpace = "SP";
    FPlenumEnabled = true;
}

#define XJ_DOE22C(op) XJ_ABSTRACT(TXJDOE22Calculation, op)

void TXJDOE22Calculation::CopyFiles() { XJ_DOE22C(CopyFiles); }
void TXJDOE22Calculation::DeleteSimFiles(bool /*Flag*/) { XJ_DOE22C(DeleteSimFiles); }
void TXJDOE22Calculation::BuildInput() { XJ_DOE22C(BuildInput); }
#undef XJ_DOE22C

namespace {
// Meter suffixes by heat source; only the fuels own a meter of their own.
constexpr std::array<std::string_view, 9> DOE22MeterWords = {"x",    "ELEC", "HOTW", "NGAS", "PROP",
                                                             "MAZO", "HP",   "PROC", "HWHT"};
}   // namespace

// The plant hourly variable of an energy: its meter's total usage.
std::string TXJDOE22Calculation::GetTotalItemKeyword(int i) const
{
    const auto energy = static_cast<TXJEnergyType>(i);
    return GetMeterKeyword(EnergyTypeToHeatingSource(energy)) + "|TOTAL|USAGE";
}

// An end use is read on the electric meter; the total is the electric meter's usage.
std::string TXJDOE22Calculation::GetUsageItemKeyword(TXJUsageID u) const
{
    if (u == ueTotal) return GetTotalItemKeyword(etElectricity);
    return GetMeterKeyword(hsElectricity) + "|" + std::string(DOE22EndUseNames[u]) + "|END USE";
}

std::string TXJDOE22Calculation::GetMeterKeyword(TXJHeatingSource Source) const
{
    int s = Source;
    if (Source != hsNaturalGas && Source != hsPropane && Source != hsMazoutOil) s = (s >= 1 && s <= 6) ? 1 : 3;
    return "M-" + std::string(DOE22MeterWords[static_cast<std::size_t>(s)]);
}

#define XJ_DOE22C(op) XJ_ABSTRACT(TXJDOE22Calculation, op)

void TXJDOE22Calculation::Run(std::int32_t /*cRunMode*/) { XJ_DOE22C(Run); }
void TXJDOE22Calculation::TransformSchedule(const std::string& /*Field*/, const std::string& /*SchName*/,
                                            const std::string& /*Section*/, const std::string& /*Title*/)
{
    XJ_DOE22C(TransformSchedule);
}
void TXJDOE22Calculation::TransformCurve(const std::string& /*CrvName*/) { XJ_DOE22C(TransformCurve); }

#undef XJ_DOE22C

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22Building

TXJDoe22Building::TXJDoe22Building(TXJProject* cProject, TXJCustomCalculation* cCalculation, TXJCustomRule* cRule)
    : TXJDoe2Building(cProject, cCalculation, cRule)
{}

#define XJ_DOE22B(op) XJ_ABSTRACT(TXJDoe22Building, op)

void TXJDoe22Building::AddPolygon(const std::string& /*cTag*/, const std::vector<rTXJxyzValues>& /*Points*/)
{
    XJ_DOE22B(AddPolygon);
}
void TXJDoe22Building::LoadFileGeometry(const std::string& /*FileName*/) { XJ_DOE22B(LoadFileGeometry); }
void TXJDoe22Building::ExecuteGeometryInput() { XJ_DOE22B(ExecuteGeometryInput); }

#undef XJ_DOE22B
namespace {

// The sections whose hourly reports close the plant part.
constexpr std::array<TXJDoe2SectionType, 3> HourlySections{dstLOADS, dstSYSTEMS, dstPLANT};

// A final run needs these reports: without them its consumptions would read as zeros.
struct TFinalReport {
    int Bit;
    const char* Key;
};
constexpr std::array<TFinalReport, 2> FinalReports{{{2, "PS-B"}, {4, "BEPS"}}};

// The meters of the fuels billed by volume, with their conversion (the energy's number) and unit.
struct TFuelMeter {
    TXJHeatingSource Source;
    int Conversion;
    const char* Unit;
};
constexpr std::array<TFuelMeter, 3> VolumeMeters{
    {{hsNaturalGas, etNaturalGas, "m³"}, {hsPropane, etPropane, "L"}, {hsMazoutOil, etMazoutOil, "L"}}};

}   // namespace

void TXJDoe22Building::ExecuteSectionHead(TXJDoe2SectionType Section)
{
    TXJCustomInputFile& input = InputFile();
    input.addText("SECTION", std::string(Doe2SectionKeywords[Section]));
    if (Section == dstLOADS) {
        ExecuteHead();
        input.AddSection("HEAD.1");
    }
    input.AddSection("HEAD.4");
}

// The loads part is kept for the runs that follow: one input holds every section, so no engine runs here.
void TXJDoe22Building::ExecuteRun()
{
    SaveRunFiles(true);
    SetCalcRunOK(true);
    if (!FRule) return;
    if (GetNeedWaterLoop(wltChilled)) FRule->SetChillersRules(true);
    if (GetNeedWaterLoop(wltHot)) FRule->SetBoilersRules(true);
}

void TXJDoe22Building::RestoreLoadsInput()
{
    TagInputTitle();
    InputFile().ListInput.Assign(*FslInput);
}

void TXJDoe22Building::ExecuteAutoSizeRuns()
{
    if (GetGoAutoSize(dstLOADS)) ExecuteSizingStep(0);
    const bool ncRef = FRule && FRule->Mode() == pNCref;
    if (CalcRunOK() && GetGoAutoSize(dstSYSTEMS) && ncRef) ExecuteSizingStep(1);
    if (CalcRunOK() && GetGoAutoSize(dstSYSTEMS) && !ncRef) ExecuteSizingStep(2);
    if (CalcRunOK() && GetGoAutoSize(dstPLANT) && FCalculation && FCalculation->HaveSizingRatio()) ExecuteSizingStep(3);
    SetAutoSizeMode(-1);
    ExecuteInfo();
    RestoreLoadsInput();
}

void TXJDoe22Building::ExecuteSizingStep(int Mode)
{
    SetAutoSizeMode(Mode);
    RestoreLoadsInput();
    ExecuteSystemsInput(false, false);
    SaveRunFiles(false);
    // A run that did not go leaves an earlier listing: its messages must not make the run valid again.
    if (!(FProject && FProject->NoSimulation()) && CalcRunOK()) {
        TXJDoe2Extractor* ex1 = Ex1();
        TXJDoe2Extractor* ex2 = Ex2();
        if (ex1) ex1->Extract(*OutputListing(), 1, std::string(), true);
        if (ex2) ex2->Extract(*OutputListing(), 10, std::string(), true);
        ExecuteSimulatedSystems();
        if (ex2 && ex2->MessOK()) SetCalcRunOK(CheckRunMessages());
        if (CalcRunOK() && FRule) FRule->SetSystemsPlantRules();
        if (ex2 && !ex2->RunOK() && CalcRunOK()) {
            AddRunError(*ex2);
            SetCalcRunOK(false);
        }
    }
    ExecuteInfo();
}

// The plant and systems parts follow the loads part in the same input.
void TXJDoe22Building::ExecuteSystemsInput(bool /*WithPlant*/, bool /*WithEconomics*/)
{
    InputFile().clearCS();
    ExecuteSectionHead(dstPLANT);
    ExecuteModeAndRule();
    if (FPlant) FPlant->Execute0();
    FPlantAssign->Execute();
    if (FPlant) FPlant->Execute();
    ExecuteSectionHead(dstSYSTEMS);
    FHvacSystems->Execute();
    ExecuteSectionEnd(dstPLANT);
    if (FCalculation) FCalculation->SaveInputFile();
    if (CalcRunOK()) RunCalculation(1);
}

void TXJDoe22Building::ExecuteSectionEnd(TXJDoe2SectionType Section)
{
    if (Section != dstPLANT) return;
    TXJCustomInputFile& input = InputFile();
    bool hourly = false;
    for (TXJDoe2SectionType s : HourlySections) hourly = hourly || HasHourlyReports(s);
    input.addValue("hourly_reports", hourly);
    input.AddSection("REPORT.0");
    for (TXJDoe2SectionType s : HourlySections)
        if (HasHourlyReports(s)) ExecuteHourlyReports(s);
    input.AddSection("FIN.0");
}

void TXJDoe22Building::ExecuteSimulation()
{
    TXJDoe2Building::ExecuteSimulation();
    // A listing the readers could not read (none, cut short, unreadable) fails the run: its results would
    // read as zeros.
    const TXJDoe2Extractor* ex2 = Ex2();
    if (!ex2 || !CalcRunOK() || (FProject && FProject->NoSimulation()) || ex2->RunOK()) return;
    AddRunError(plat::Trim(ex2->ErrMsg()));
}

bool TXJDoe22Building::CheckRunMessage(const std::string& Text)
{
    const bool erase = FProject && FProject->EraseFiles();
    FErrors->AddError(100060, {"ErrorCode=" + (erase ? std::string() : Text)}, std::string());
    return false;
}

bool TXJDoe22Building::CheckRunMessages()
{
    bool ok = true;
    if (const TXJDoe2Extractor* ex = Ex2(); ex && ex->Mess()) {
        const TXJDOE2messages& m = *ex->Mess();
        // The errors, and the fatal design errors that end the engine's run.
        for (int kind : {2, 5}) {
            const plat::TStringList& all = m.AllMessages(kind);
            for (int i = 0; i < all.Count(); ++i) ok = CheckRunMessage(all.Get(i)) && ok;
        }
        const plat::TStringList& warnings = m.AllMessages(1);
        for (int i = 0; i < warnings.Count(); ++i) ok = CheckRunWarning(warnings.Get(i)) && ok;
    }
    return CheckFinalReports() && ok;
}

bool TXJDoe22Building::CheckFinalReports()
{
    TXJDoe2Extractor* ex = Ex2();
    const TXJCustomSimulationReport* index = ex ? ex->SimReport() : nullptr;
    if (!index || ex->Mode() < 0 || ex->Mode() >= static_cast<int>(DOE2ExtractionModes.size())) return true;
    const auto& wanted = DOE2ExtractionModes[static_cast<std::size_t>(ex->Mode())];
    std::string missing;
    for (const TFinalReport& r : FinalReports) {
        if (wanted[static_cast<std::size_t>(r.Bit)] != 1) continue;
        const TXJCustomReport* reader = r.Bit == 2 ? static_cast<const TXJCustomReport*>(ex->PSB())
                                                   : static_cast<const TXJCustomReport*>(ex->BEPS());
        if (index->GetListeSL(r.Key)->Count() > 0 && reader && reader->Defined()) continue;
        ex->AddErr(r.Bit, false);
        missing += (missing.empty() ? "" : " ") + std::string(DOE2ReportCodes[static_cast<std::size_t>(r.Bit)]);
    }
    if (missing.empty()) return true;
    FErrors->AddError(100060, {"ErrorCode=" + missing}, std::string());
    return false;
}

void TXJDoe22Building::InitAutoSize()
{
    TXJDoe2Building::InitAutoSize();
    // The engine sizes the baseboards from a loads run of its own.
    for (int i = 0; i < FHvacSystems->Count(); ++i) {
        const TXJHvacCustomSystem* sys = FHvacSystems->Items(i);
        if (sys->Enabled() && sys->HasBaseboardHeating() &&
            (sys->sysZonal() || sys->IsSingleZone() || sys->sysDualDuct())) {
            FGoAutoSize[dstLOADS] = true;
            break;
        }
    }
}

// The hourly data files: the first holds the loads columns only.
int TXJDoe22Building::LoadsHourlyRows() const
{
    for (const TXJDoe2Extractor* ex : {Ex1(), Ex2()}) {
        const TXJDOE2rapportHR* hr = ex ? ex->HR() : nullptr;
        if (hr && hr->Defined() && hr->HasValues(dstLOADS))
            return static_cast<int>(
                std::min<std::ptrdiff_t>(hr->GetNbOfValues(dstLOADS), std::ssize(hr->Values[dstLOADS])));
    }
    int columns = 0;
    for (const rHourlyReport& r : FHourlyReports->ListRep)
        if (r.TypeOf == dstLOADS && FHourlyReports->IsNeeded(r)) columns += r.VarNb;
    return columns;
}

void TXJDoe22Building::ReadHourlyFiles()
{
    FHourlyRow = 0;
    for (std::size_t i = 0; i < rDOE22FIC.F.size(); ++i) {
        const std::string file = PathRES() + std::string(rDOE22FIC.F[i]);
        if (!plat::FileExists(file)) continue;
        ReadHourlyFile(file, FHourlyRow, i == 0 ? LoadsHourlyRows() : 999);
    }
    ConvertHourlyReports(false);
}

void TXJDoe22Building::ConvertHourlyReports(bool Flag)
{
    TXJHourlyReports& hr = *FHourlyReports;
    const int titles = hr.NbTitles();
    // On the stored-run path the values are converted already: only the unit titles are set.
    auto convert = [&](int k, int no, const std::string& u) { hr.ConvertValues(k, Flag ? 0 : no, false, u); };
    if (const int k = hr.FindItem(hriExtTemp); k >= 0) convert(k, 1, "C");
    for (int k = 0; k < static_cast<int>(hr.Results.size()); ++k) {
        const rHourlyReportResults& row = hr.Results[static_cast<std::size_t>(k)];
        const std::string unit = titles > 0 ? row.title[static_cast<std::size_t>(titles - 1)] : std::string();
        if (plat::SameText(unit, "[KWH]"))
            convert(k, 0, "kW");
        else if (plat::SameText(unit, "[BTU/HR]"))
            convert(k, 6, "kW");
        else if (plat::SameText(unit, "[BTU]") && FCalculation)
            for (const TFuelMeter& m : VolumeMeters) {
                const std::string meter = FCalculation->GetMeterKeyword(m.Source);
                const bool named = std::any_of(row.title.begin(), row.title.end(), [&](const std::string& t) {
                    return t.find(meter) != std::string::npos;
                });
                if (!named) continue;
                convert(k, m.Conversion, m.Unit);
                break;
            }
    }
}

double TXJDoe22Building::GetSimulatedBoilerSize() const { return GetSimulatedLoopRatedValue(wltHeatPump, etmHeating); }

double TXJDoe22Building::GetSimulatedBoilerLoad() const
{
    const TXJDoe2Extractor* ex = Ex2();
    if (!ex || !ex->PSH()) return 0;
    return ex->PSH()->GetUnitLoad(FPlantAssign->BoilerHP().NameCode(), 0);
}

// A chiller's heating side (heat recovery) is the report's second column.
double TXJDoe22Building::GetSimulatedPlantValue(const std::string& Text, int Index) const
{
    const TXJDoe2Extractor* ex = Ex2();
    if (!ex || !ex->PSH()) return 0;
    const bool chillerHeat = Text.starts_with("EQU-EF") && Index == etmHeating;
    return ex->PSH()->GetUnitLoad(Text, chillerHeat ? 1 : 0);
}

double TXJDoe22Building::GetSimulatedLoopRatedValue(TXJWaterLoopType LoopType, TXJEnergyTransfertMode Mode) const
{
    const TXJDoe2Extractor* ex = Ex2();
    return ex && ex->PVA() ? std::fabs(ex->PVA()->GetLoopRatedValue(LoopType, Mode)) : 0;
}

double TXJDoe22Building::GetDhwCorrection(TXJEnergyType /*Energy*/) const { return 0; }

double TXJDoe22Building::GetOverLoadedHours(TXJEnergyTransfertMode Mode) const
{
    const TXJDoe2Extractor* ex = Ex2();
    if (!ex || !ex->PSD()) return 0;
    double hours = 0;
    const TXJWaterLoops& loops = GetEtmWaterLoops(Mode);
    for (int i = 0; i < loops.Count(); ++i)
        hours = std::max(hours, ex->PSD()->GetLoopOverLoad(loops.Items(i)->TypeOf()));
    return hours;
}

bool TXJDoe22Building::GetCoolingTowerDualUse() const { return false; }
