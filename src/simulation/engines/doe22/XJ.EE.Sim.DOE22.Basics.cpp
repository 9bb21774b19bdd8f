#include "XJ.EE.Sim.DOE22.Basics.h"

#include <array>
#include <string_view>

#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.DOE22.Types.h"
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

void TXJDoe22HvacSystem::Execute() { XJ_ABSTRACT(TXJDoe22HvacSystem, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22HvacCoolingSystem

TXJDoe22HvacCoolingSystem::TXJDoe22HvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJDoe2HvacCoolingSystem(cHvacSystem)
{}

void TXJDoe22HvacCoolingSystem::Execute() { XJ_ABSTRACT(TXJDoe22HvacCoolingSystem, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22Plant

TXJDoe22Plant::TXJDoe22Plant(TXJCustomBuilding* cBuilding) : TXJCustomPlant(cBuilding) {}

bool TXJDoe22Plant::GetNeedFreeChiller() const { XJ_ABSTRACT(TXJDoe22Plant, GetNeedFreeChiller); }

void TXJDoe22Plant::Execute() { XJ_ABSTRACT(TXJDoe22Plant, Execute); }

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
void TXJDoe22Building::ExecuteSectionHead(TXJDoe2SectionType /*Section*/) { XJ_DOE22B(ExecuteSectionHead); }
void TXJDoe22Building::ExecuteRun() { XJ_DOE22B(ExecuteRun); }
void TXJDoe22Building::ReadHourlyFiles() { XJ_DOE22B(ReadHourlyFiles); }
void TXJDoe22Building::ConvertHourlyReports(bool /*Flag*/) { XJ_DOE22B(ConvertHourlyReports); }
bool TXJDoe22Building::CheckRunMessage(const std::string& /*Text*/) { XJ_DOE22B(CheckRunMessage); }
bool TXJDoe22Building::CheckRunMessages() { XJ_DOE22B(CheckRunMessages); }
void TXJDoe22Building::InitAutoSize() { XJ_DOE22B(InitAutoSize); }
void TXJDoe22Building::LoadFileGeometry(const std::string& /*FileName*/) { XJ_DOE22B(LoadFileGeometry); }
double TXJDoe22Building::GetSimulatedBoilerSize() const { XJ_DOE22B(GetSimulatedBoilerSize); }
double TXJDoe22Building::GetSimulatedBoilerLoad() const { XJ_DOE22B(GetSimulatedBoilerLoad); }
double TXJDoe22Building::GetSimulatedPlantValue(const std::string& /*Text*/, int /*Index*/) const
{
    XJ_DOE22B(GetSimulatedPlantValue);
}
double TXJDoe22Building::GetSimulatedLoopRatedValue(TXJWaterLoopType /*LoopType*/,
                                                    TXJEnergyTransfertMode /*Mode*/) const
{
    XJ_DOE22B(GetSimulatedLoopRatedValue);
}
double TXJDoe22Building::GetDhwCorrection(TXJEnergyType /*Energy*/) const { XJ_DOE22B(GetDhwCorrection); }
double TXJDoe22Building::GetOverLoadedHours(TXJEnergyTransfertMode /*Mode*/) const { XJ_DOE22B(GetOverLoadedHours); }
bool TXJDoe22Building::GetCoolingTowerDualUse() const { XJ_DOE22B(GetCoolingTowerDualUse); }
void TXJDoe22Building::ExecuteGeometryInput() { XJ_DOE22B(ExecuteGeometryInput); }
void TXJDoe22Building::ExecuteAutoSizeRuns() { XJ_DOE22B(ExecuteAutoSizeRuns); }
void TXJDoe22Building::ExecuteSystemsInput(bool /*WithPlant*/, bool /*WithEconomics*/)
{
    XJ_DOE22B(ExecuteSystemsInput);
}
void TXJDoe22Building::ExecuteSectionEnd(TXJDoe2SectionType /*Section*/) { XJ_DOE22B(ExecuteSectionEnd); }

#undef XJ_DOE22B
