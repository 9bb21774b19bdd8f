#include "XJ.EE.Sim.DOE22.Basics.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "Plat.Exceptions.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomInputFile.h"
#include "TXJGeometricVertices.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.DOE22.Types.h"
#include "XJ.EE.Sim.Types.h"

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22ThermalSpace

TXJDoe22ThermalSpace::TXJDoe22ThermalSpace() {}

std::string TXJDoe22ThermalSpace::GetTag2() const
{
    if (const TXJGeometricSpace* gs = GetGeometricSpace()) return gs->GetSuffix();
    return TXJDoe2ThermalSpace::GetTag2();
}

void TXJDoe22ThermalSpace::ExecuteFloorPolygon()
{
    if (!IsGeometric()) return;
    auto* building = dynamic_cast<TXJDoe22Building*>(Doe2Building());
    const TXJGeometricSpace* gs = GetGeometricSpace();
    if (!building || !gs || !building->Geometry()) return;
    const TXJCustomBuildingGeometry& geometry = *building->Geometry();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const int level = gs->LevelNo();
    if (level < 0) throw plat::ERangeError("Niveau hors limites pour l'espace " + gs->GetTag());
    // A level beyond the geometry's floor count (several floors below grade in an imported input) still
    // gets its one FLOOR command.
    std::vector<bool>& defined = building->FloorDefined;
    const auto l = static_cast<std::size_t>(level);
    if (l >= defined.size()) defined.resize(l + 1, false);
    if (!defined[l]) {
        defined[l] = true;
        const rFloorDimValues dims = l < geometry.FloorsDim.size() ? geometry.FloorsDim[l] : rFloorDimValues{};
        input.addValue(geometry.Tag() + "LVNO", level);
        input.addValue("FLR_POLY", gs->Level() ? static_cast<int>(gs->Level()->LevelNo()) : level);
        input.addValue("FLR_Z", dims.Level * FeetPerMetre, 2);
        input.addValue("FLR_FH", geometry.FindFloorHeight(level, -1) * FeetPerMetre, 2);
        input.addValue("FLR_SH", dims.Height * FeetPerMetre, 2);
        input.addValue("FLR_MUL", gs->Multiplier(), 0);
        input.AddSection("FLR");
    }
    const TXJGeometricVertices& vertices = gs->Vertices();
    building->AddPolygon(GetTagLoads(), vertices.Points22);
    input.addValue("VX_GS", vertices.Count());
    input.addValue("H_GS", gs->Height() * FeetPerMetre, 2);
    input.addValue("A_GS", vertices.Area(), 2);
    input.addValue("X_GS", vertices.Origin22.x * FeetPerMetre, 2);
    input.addValue("Y_GS", vertices.Origin22.y * FeetPerMetre, 2);
    input.addValue("Z_GS", vertices.Origin22.z * FeetPerMetre, 2);
}

namespace {

// The geometric space on the other side of an indoor surface; none when it is not known.
const TXJGeometricSpace* OtherSide(const TXJCustomBuildingSurface& Surface)
{
    if (const TXJCustomBuildingSurface* other = Surface.OutsideBoundaryObject())
        if (other->GeometricSpace()) return other->GeometricSpace();
    return Surface.NextToSpace();
}

// A template geometry draws each shared surface from both spaces: only one side writes it.
bool WrittenFromThisSide(const TXJCustomBuildingSurface& Surface, int Section)
{
    const TXJGeometricSpace* other = OtherSide(Surface);
    switch (Surface.TypeOfSurface()) {
    case estFloor: return Section > 0;
    case estCeiling: return Section > 0 && other && other->SectionNo() == 0;
    case estIntWall: return other && Section < other->SectionNo();
    default: return false;
    }
}

}   // namespace

void TXJDoe22ThermalSpace::ExecuteInteriorSurfaces()
{
    if (!IsGeometric()) return;
    const TXJGeometricSpace* gs = GetGeometricSpace();
    if (!gs) return;
    const TXJCustomBuildingGeometry* geometry = gs->Geometry();
    const bool isTemplate = geometry && geometry->IsTemplate();
    const TXJBuildingSurfaces& surfaces = gs->Surfaces();
    for (int i = 0; i < surfaces.Count(); ++i) {
        TXJCustomBuildingSurface* surface = surfaces.Items(i);
        if (!surface->IsIndoors()) continue;
        if (isTemplate && !WrittenFromThisSide(*surface, gs->SectionNo())) continue;
        surface->ExecuteEnvelop();
    }
}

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
void TXJDoe22Building::ExecuteAutoSizeRuns() { XJ_DOE22B(ExecuteAutoSizeRuns); }
void TXJDoe22Building::ExecuteSystemsInput(bool /*WithPlant*/, bool /*WithEconomics*/)
{
    XJ_DOE22B(ExecuteSystemsInput);
}
void TXJDoe22Building::ExecuteSectionEnd(TXJDoe2SectionType /*Section*/) { XJ_DOE22B(ExecuteSectionEnd); }

#undef XJ_DOE22B

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22Building: the geometry part of the loads input

void TXJDoe22Building::AddPolygon(const std::string& cTag, const std::vector<rTXJxyzValues>& Points)
{
    TXJCustomInputFile& input = InputFile();
    input.addText("POLY_TAG", cTag);
    input.AddSection("POLYGON.0");
    int number = 0;
    for (const rTXJxyzValues& p : Points) {
        input.addValue("VNO", ++number);
        input.addValue("VTX", p.x * FeetPerMetre, 2);
        input.addValue("VTY", p.y * FeetPerMetre, 2);
        input.addValue("VTZ", p.z * FeetPerMetre, 2);
        input.AddSection("POLYGON.1");
    }
    input.AddSection("POLYGON.2");
}

namespace {

// The construction layers written for the indoor surfaces of a geometry whose materials are not imported.
constexpr std::array<std::pair<TXJEnveloppeSurfaceType, int>, 5> Doe22LayerSurfaces = {
    {{estIntWall, 0}, {estFloor, 1}, {estCeiling, 1}, {estFloor, 2}, {estCeiling, 2}}};

// A plenum's document identity matches the plenum a system returns its air through.
bool SamePlenum(const TXJCustomBuildingSpace* SystemPlenum, const TXJCustomBuildingSpace& Plenum)
{
    if (!SystemPlenum) return false;
    return SystemPlenum == &Plenum || (!Plenum.XMLID().empty() && SystemPlenum->XMLID() == Plenum.XMLID());
}

}   // namespace

void TXJDoe22Building::ExecuteGeometryInput()
{
    TXJCustomInputFile& input = InputFile();
    FloorDefined.clear();
    if (!FGeometry || !FGeometry->GetIsDefined()) {
        if (FGeometry) {
            FGeometry->SetMode22(0);
            FGeometry->ExecuteInput();
        }
        input.AddSection("FLR");
        return;
    }
    FloorDefined.assign(static_cast<std::size_t>(std::max(FGeometry->NbOfFloors(), 0)) + 1, false);
    const TXJGeometricLevels& levels = FGeometry->Levels();
    for (int i = 0; i < levels.Count(); ++i) {
        TXJGeometricLevel* level = levels.Items(i);
        if (level->Enabled()) AddPolygon("FLR-" + std::to_string(level->LevelNo()), level->Points22);
    }
    if (!FGeometry->ImportMaterials())
        for (const auto& [type, layer] : Doe22LayerSurfaces) {
            const std::string t(SurfaceTypeShortCodes[type]);
            const std::string n = std::to_string(layer);
            input.addText("LAY_2", TagLayer() + "-" + t + "." + n);
            input.AddSection("LAY2" + t + n);
            ExecuteConstruction(t, layer);
        }
    // Every plenum is served by the system that returns its air through it, else by the first system
    // that is not an air make-up system.
    for (int i = 0; i < FBuildingSpaces->Count(); ++i) {
        TXJCustomBuildingSpace* plenum = FBuildingSpaces->Items(i);
        if (!plenum->IsPlenum()) continue;
        TXJHvacCustomSystem* served = nullptr;
        TXJHvacCustomSystem* first = nullptr;
        for (int k = 0; k < FHvacSystems->Count() && !served; ++k) {
            TXJHvacCustomSystem* sys = FHvacSystems->Items(k);
            if (sys->IsSysAm()) continue;
            if (!first) first = sys;
            if (SamePlenum(sys->PlenumBuildingSpace(), *plenum)) served = sys;
        }
        if (!served) served = first;
        if (served) plenum->SetHVAC(served);
    }
}
