#include "XJ.EE.Sim.DOE22.Basics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCurveDescription.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomRule.h"
#include "TXJCustomThermalSpace.h"
#include "TXJGeometricVertices.h"
#include "TXJHourlyReports.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.DOE22.Types.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.EE.Sim.Doe2.Types.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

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

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJFenestrationSurface.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Doe2.Types.h"
#include "XJ.Geometry.h"

namespace {

constexpr std::array<std::string_view, 4> Doe22MaterialCommands = {"MATERIAL", "LAYERS", "CONSTRUCTION", "GLASS-TYPE"};
constexpr std::string_view Doe22PolygonCommand = "POLYGON";
constexpr std::string_view Doe22FloorCommand = "FLOOR";
constexpr std::string_view Doe22SpaceCommand = "SPACE";
const std::string Doe22EndOfMaterials = "!***EOF MAT";

// The command of a block entry (name "=" command ["." section]), read as the block finder reads it.
std::string Doe22EntryCommand(const std::string& entry)
{
    const std::size_t eq = entry.find('=');
    std::string command = plat::Trim(eq == std::string::npos ? entry : entry.substr(eq + 1));
    const std::size_t dot = command.find('.');
    if (dot != std::string::npos) command = plat::Trim(std::string_view(command).substr(0, dot));
    return command;
}

// The surface type a command names (1 to 6), 0 for any other command.
TXJEnveloppeSurfaceType Doe22SurfaceType(const std::string& command)
{
    for (int t = estExtWall; t <= estFloor; ++t)
        if (DOE2SurfaceTypeNames[static_cast<std::size_t>(t)] == command)
            return static_cast<TXJEnveloppeSurfaceType>(t);
    return estUndefined;
}

// Names are looked up as the block finder does, case ignored.
std::string Doe22NameKey(const std::string& name) { return plat::UpperCase(plat::Trim(name)); }

// A vertex reference of a location ("FLOOR-V3", "SPACE-V2"): the number at that character, -1 when there is
// none or when it lies outside a polygon of Count vertices.
int Doe22VertexReference(const std::string& location, std::size_t first, std::size_t length, int Count)
{
    const std::string digits = plat::Trim(location.size() > first ? location.substr(first, length) : std::string());
    int e = plat::StrToIntDef(digits, -1);
    return e >= 0 && e <= Count ? e : -1;
}

}   // namespace

// What the reading of the collected blocks carries from one block to the next.
struct TXJDoe22BuildingGeometry::TLoadState {
    // Polygon blocks by name.
    std::unordered_map<std::string, int> Polygons;
    bool BelowGrade = false;
    int FloorCounter = -1;
    int k = -1;
    TXJGeometricLevel* Level = nullptr;
    int LevelNo = -1;
    TXJGeometricSpace* Space = nullptr;
    TXJCustomBuildingSurface* Parent = nullptr;
    // Plenum bookkeeping of the current floor.
    int Plenums = 0;
    bool BeginsWithPlenum = false;
    bool Irregular = false;
    int SectionBase = 1;
};

TXJDoe22BuildingGeometry::TXJDoe22BuildingGeometry() : slPoly(std::make_unique<plat::TStringList>())
{
    SetExp(XJCreate<TXJDoe2ExpandFile>(nullptr));
    SetTypeOfCalc(ctDOE22);
}

TXJDoe22BuildingGeometry::~TXJDoe22BuildingGeometry() = default;

bool TXJDoe22BuildingGeometry::LoadBlocks()
{
    FNbBlc = 0;
    IdxBlc.clear();
    TypBlc.clear();
    slPoly = Exp->FindBlocks(std::string(Doe22PolygonCommand), "");
    if (slPoly->Count() == 0) return false;

    if (ImportMaterials()) {
        for (std::string_view command : Doe22MaterialCommands) AddBlocks(*Exp->FindBlocks(std::string(command), ""));
        slOutIdf.Add(Doe22EndOfMaterials);
    }
    AddBlocks(*slPoly);

    // The floors by height, lowest first; floors of one height keep the order of the file.
    const auto floors = Exp->FindBlocks(std::string(Doe22FloorCommand), "");
    std::vector<std::pair<double, int>> byHeight;
    for (int i = 0; i < floors->Count(); ++i) {
        const int no = Exp->GetBlock(*floors, i);
        if (no >= 0) byHeight.emplace_back(Exp->GetFloat("Z", 0) * MetresPerFoot, no);
    }
    std::stable_sort(byHeight.begin(), byHeight.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    auto collect = [&](int no, int kind) {
        IdxBlc.push_back(no);
        TypBlc.push_back(kind);
        ++FNbBlc;
        Exp->GetBlock(no);
        AddBlocks();
    };
    for (const auto& floor : byHeight) {
        collect(floor.second, 1);
        bool afterSpace = false;
        for (int no = floor.second + 1; no < Exp->NbBlocks(); ++no) {
            const std::string command = Doe22EntryCommand(Exp->slList.Get(no));
            if (command == Doe22FloorCommand) break;
            if (command == Doe22SpaceCommand) {
                collect(no, 2);
                afterSpace = true;
            } else if (afterSpace && Doe22SurfaceType(command) != estUndefined) {
                collect(no, 3);
            }
        }
    }
    return true;
}

bool TXJDoe22BuildingGeometry::ReadPolygon(const TLoadState& st, const std::string& cName, aTXJxyzValues& Points)
{
    Points.clear();
    const auto found = st.Polygons.find(Doe22NameKey(cName));
    if (cName.empty() || found == st.Polygons.end()) return false;
    const int current = Exp->NoBlok();
    Exp->GetBlock(found->second);
    // The items between the command line and the "..".
    const int n = Exp->NbLinesBlok() - 2;
    for (int b = 1; b <= n; ++b) {
        const auto values = Exp->GetValues("V" + std::to_string(b));
        // A vertex written without its two values is not one.
        if (values->Count() < 2) continue;
        Points.push_back({plat::StrToFloatDef(plat::Trim(values->Get(0)), 0, FileFormatSettings) * MetresPerFoot,
                          plat::StrToFloatDef(plat::Trim(values->Get(1)), 0, FileFormatSettings) * MetresPerFoot, 0});
    }
    Exp->GetBlock(current);
    return true;
}

void TXJDoe22BuildingGeometry::Load(const plat::TStringList& sl)
{
    TXJFileBuildingGeometry::Load(sl);
    if (!Exp || !LoadBlocks()) return;
    TLoadState st;
    for (int i = 0; i < slPoly->Count(); ++i) {
        const int no = plat::StrToIntDef(plat::Trim(slPoly->ValueFromIndex(i)), -1);
        if (no < 0 || no >= Exp->NbBlocks()) continue;
        const std::string& entry = Exp->slList.Get(no);
        st.Polygons.emplace(Doe22NameKey(entry.substr(0, entry.find('='))), no);
    }
    for (int i = 0; i < FNbBlc; ++i) {
        Exp->GetBlock(IdxBlc[static_cast<std::size_t>(i)]);
        switch (TypBlc[static_cast<std::size_t>(i)]) {
        case 1: ReadFloor(st); break;
        case 2: ReadSpace(st); break;
        default: ReadSurface(st); break;
        }
    }
    FinishSections(st);
    FOKLoad = FGeometricSpaces->Count() > 0;
}

void TXJDoe22BuildingGeometry::ReadFloor(TLoadState& st)
{
    if (st.FloorCounter >= 0) FinishSections(st);
    st.Plenums = 0;
    st.BeginsWithPlenum = false;
    st.Irregular = false;
    st.SectionBase = 1;
    ++st.FloorCounter;
    st.k = -1;

    const double z = Exp->GetFloat("Z", 0) * MetresPerFoot;
    const bool belowGrade = z < 0;
    st.BelowGrade = st.BelowGrade || belowGrade;
    // Floors above grade are numbered from 1 in height order, every floor below grade is level 0: a second
    // floor below grade must not push the others past the floor table.
    if (!belowGrade) ++FNbOfFloors;
    st.LevelNo = belowGrade ? 0 : FNbOfFloors;

    st.Level = nullptr;
    for (int i = 0; i < FLevels->Count() && !st.Level; ++i)
        if (FLevels->Items(i)->LevelNo() == st.LevelNo) st.Level = FLevels->Items(i);
    if (!st.Level) st.Level = NewLevel(st.LevelNo);
    st.Level->Origin.z = z;

    FloorsDim.resize(static_cast<std::size_t>(FNbOfFloors) + 1);
    rFloorDimValues& dim = FloorsDim[static_cast<std::size_t>(st.LevelNo)];
    dim.Level = z;
    dim.Height = Exp->GetFloat("SPACE-HEIGHT", 0) * MetresPerFoot;
    dim.PlenumLevel = dim.Level + dim.Height;
    dim.PlenumHeight = Exp->GetFloat("FLOOR-HEIGHT", 0) * MetresPerFoot - dim.Height;

    aTXJxyzValues points;
    ReadPolygon(st, Exp->GetValueString(std::string(Doe22PolygonCommand)), points);
    // A level met again (a second floor below grade) takes the outline of its last floor.
    st.Level->ClearAll();
    for (const rTXJxyzValues& p : points) st.Level->AddNew(p);
    st.Level->ExecuteSum();
}

void TXJDoe22BuildingGeometry::ReadSpace(TLoadState& st)
{
    if (plat::SameText(plat::Trim(Exp->GetValue("SHAPE")), "NO-SHAPE")) return;
    st.Parent = nullptr;
    ++st.k;
    const std::string name = Exp->GetName(0);
    TXJGeometricSpace* g = NewGeometricSpace();
    st.Space = g;
    g->SetTypeZ(2);
    g->SetName(name);
    const std::string title = Exp->GetInfoBlok();
    const std::size_t close = title.find(']');
    g->SetAltName(
        close == std::string::npos ? name : plat::LeftStr(plat::Trim(std::string_view(title).substr(close + 1)), 80));

    const std::string zoneType = plat::Trim(Exp->GetValue("ZONE-TYPE"));
    bool plenum = plat::SameText(zoneType, BuildingSpaceKeywords[bstPlenum]) ||
        plat::SameText(zoneType, BuildingSpaceKeywords[bstUnConditioned]);

    const TXJGeometricVertices* level = st.Level;
    const int levelVertices = level ? level->Count() : 0;
    rTXJxyzValues O{};
    double A = 0;
    int e = -1;
    const std::string location = plat::Trim(Exp->GetValue("LOCATION"));
    if (location.empty()) {
        A = Exp->GetFloat("AZIMUTH", 0);
        O = {Exp->GetFloat("X", 0) * MetresPerFoot, Exp->GetFloat("Y", 0) * MetresPerFoot, 0};
    } else if (plat::SameText(location, "PLENUM-SPACE")) {
        plenum = true;
        e = 0;
    } else {
        // "FLOOR-V" and the vertex number; a vertex the floor does not have is no reference.
        e = Doe22VertexReference(location, 7, std::string::npos, levelVertices);
    }

    const double levelZ = level ? level->Origin.z : 0;
    const double z = levelZ + (Exp->ValueNameExists("Z") ? Exp->GetFloat("Z", 0) * MetresPerFoot : 0);
    if (plenum && Exp->ValueNameExists("HEIGHT")) g->SetHeight(Exp->GetFloat("HEIGHT", 0) * MetresPerFoot);

    if (plenum) {
        ++st.Plenums;
        if (st.k == 0) {
            st.BeginsWithPlenum = true;
            st.SectionBase = 0;
        } else {
            st.Irregular = true;
        }
    } else if (st.Plenums > 1) {
        st.Irregular = true;
    }
    g->SetIsPlenum(plenum);
    g->SetIsUnderGround(levelZ < 0);
    g->SetLevelNo(st.LevelNo);
    g->SetLevel(st.Level);
    g->SetSectionNo(st.SectionBase + st.k);

    aTXJxyzValues points;
    ReadPolygon(st, Exp->GetValueString(std::string(Doe22PolygonCommand)), points);
    if (e > 0) {
        const TXJGeometricVertice* v = level->Items(e - 1);
        O = v->Pt.Start;
        O.z = 0;
        A = v->Azimuth() - level->Items(0)->Azimuth();
    }
    TXJGeometricVertices& vertices = g->Vertices();
    vertices.ClearAll();
    g->Boundary.clear();
    for (const rTXJxyzValues& p : points) {
        rTXJxyzValues r;
        RotatePointZ(p, O, r, true, true, A);
        vertices.AddNew(r);
        g->Boundary.push_back(0);
    }
    vertices.Origin.z = z;
    g->ExecuteSum();
}

void TXJDoe22BuildingGeometry::ReadSurface(TLoadState& st)
{
    // The surfaces of a space without shape go to the last space made; before any, nowhere.
    TXJGeometricSpace* g = st.Space;
    TXJEnveloppeSurfaceType t = Doe22SurfaceType(plat::Trim(Exp->GetValue(0)));
    if (!g || t == estUndefined) return;

    const std::string location = plat::Trim(Exp->GetValue("LOCATION"));
    const bool located = !location.empty();
    const double tilt = Exp->GetFloat("TILT", 90);
    // "SPACE-V" and the vertex number; a vertex the space does not have is no reference.
    const int e =
        plat::PosText("SPACE", location) > 0 ? Doe22VertexReference(location, 7, 3, g->Vertices().Count()) : -1;
    const bool top = plat::SameText(location, "TOP");
    if (t == estUgWall && plat::SameText(location, "BOTTOM"))
        t = estSoilFloor;
    else if (t == estExtWall && (top || (!located && tilt == 0)))
        t = estRoof;
    else if (t == estFloor) {
        if (top || (!located && tilt == 0))
            t = estCeiling;
        else if (e > 0 || (!located && tilt == 90))
            t = estIntWall;
    }

    TXJCustomBuildingSurface* s = nullptr;
    if (t == estWindow) {
        if (!st.Parent) return;
        s = st.Parent->NewWindow(estWindow);
        if (!s) return;
    } else {
        s = t == estExtWall || t == estUgWall ? g->NewWall(t) : g->NewBuildingSurface(t);
        st.Parent = s;
    }
    if (ImportMaterials() || FGoPelkor)
        s->SetConstructionName(Exp->GetValueString(s->IsWindow() ? "GLASS-TYPE" : "CONSTRUCTION"));

    rTXJxyzValues O{};
    double A = 0;
    double width = 0;
    double height = 0;
    if (!located) {
        A = Exp->GetFloat("AZIMUTH", 0);
        width = Exp->GetFloat("WIDTH", 0) * MetresPerFoot;
        height = Exp->GetFloat("HEIGHT", 0) * MetresPerFoot;
        O = {Exp->GetFloat("X", 0) * MetresPerFoot, Exp->GetFloat("Y", 0) * MetresPerFoot,
             Exp->GetFloat("Z", 0) * MetresPerFoot};
    }
    if (s->IsIndoors()) s->SetNextToSpaceName(Exp->GetValueString("NEXT-TO"));

    if (s->IsWindow()) {
        st.Parent->AddVertices(static_cast<TXJFenestrationSurface*>(s), O, width, height);
    } else if (located) {
        if (e < 1)
            s->AddVertices();
        else
            s->AddVertices(e, g->GetFloorHeight());
    } else {
        aTXJxyzValues points;
        if (ReadPolygon(st, Exp->GetValueString(std::string(Doe22PolygonCommand)), points)) {
            // A polygon lies in the surface's own plane: tilted as a rectangle is.
            for (const rTXJxyzValues& p : points) {
                rTXJxyzValues q = p;
                if (tilt > 0 && tilt <= 90) RotatePointXOrigin(p, q, true, -tilt);
                s->Vertices().AddNew(q);
            }
        } else {
            s->AddVertices(rTXJxyzValues{}, width, height, tilt);
        }
        // Tilted once above: turned and moved only.
        s->ModifVertices(O, A, 0);
    }
    s->ExecuteSum();
    s->Vertices().Origin22 = O;
    s->Vertices().SetAzimuth22(A);
}

void TXJDoe22BuildingGeometry::FinishSections(const TLoadState& st)
{
    if (st.Plenums == 0 || (st.Plenums == 1 && st.BeginsWithPlenum) || !st.Irregular || !st.Level) return;
    // The plenums follow the occupied spaces of their own level.
    int occupied = 0;
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        const TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        if (g->Level() == st.Level && !g->IsPlenum()) ++occupied;
    }
    int plenumNo = st.Plenums == 1 ? 0 : occupied + 1;
    int sectionNo = 1;
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        if (g->Level() != st.Level) continue;
        g->SetSectionNo(g->IsPlenum() ? plenumNo++ : sectionNo++);
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJDOE22Calculation

TXJDOE22Calculation::TXJDOE22Calculation()
{
    FTagSpace = "SP";
    FPlenumEnabled = true;
}

namespace {

// The same folder on disk (or the same text): the engine's own folder is never cleaned as a results folder.
bool Doe22SameFolder(const std::string& a, const std::string& b)
{
    if (a == b) return true;
    return plat::SameFile(plat::ExcludeTrailingPathDelimiter(a), plat::ExcludeTrailingPathDelimiter(b));
}

// Only a plain file goes: a link or a folder of that name is left as it is.
void DeletePlainFile(const std::string& FileName)
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(FileName, ec))) plat::DeleteFile(FileName);
}

std::string Doe22Name(std::string_view Name) { return std::string(Name); }

// The header commands that the input holds once.
constexpr std::array<std::string_view, 5> DOE22HeaderCommands = {"TITLE", "SAVE-FILES ON", "INPUT", "ABORT ERRORS",
                                                                 "DIAGNOSTIC CAUTIONS"};
constexpr std::array<std::string_view, 4> DOE22SectionNames = {"LOADS", "SYSTEMS", "PLANT", "ECONOMICS"};

// A block's name and command from its entry in the block list: "name=command ..." or the command line alone.
// The DOE-2.2 input has a single "INPUT" block: entries carry no section.
struct TDoe22Entry {
    std::string Name;
    std::string Command;
};

TDoe22Entry SplitDoe22Entry(const std::string& Entry)
{
    TDoe22Entry e;
    const std::size_t eq = Entry.find('=');
    if (eq == std::string::npos) {
        e.Command = plat::Trim(Entry);
    } else {
        e.Name = plat::Trim(std::string_view(Entry).substr(0, eq));
        e.Command = plat::Trim(std::string_view(Entry).substr(eq + 1));
    }
    return e;
}

// The text is Command itself or begins with it followed by a blank (a command line with its values).
bool IsDoe22Command(const std::string& Text, std::string_view Command)
{
    if (!plat::StartsStr(Command, Text)) return false;
    return Text.size() == Command.size() || Text[Command.size()] == ' ' || Text[Command.size()] == '\t';
}

// The block is of that command: its command word, or, for a command without name whose keywords take "="
// ("TITLE LINE-1 = ..."), the text before the "=".
bool CarriesDoe22Command(const TDoe22Entry& e, std::string_view Command)
{
    if (IsDoe22Command(e.Command, Command)) return true;
    return e.Name.find_first_of(" \t") != std::string::npos && IsDoe22Command(e.Name, Command);
}

std::vector<int> Doe22BlocksOf(const TXJDoe2ExpandFile& File, std::string_view Command)
{
    std::vector<int> blocks;
    for (int i = 0; i < File.NbBlocks(); ++i)
        if (CarriesDoe22Command(SplitDoe22Entry(File.slList.Get(i)), Command)) blocks.push_back(i);
    return blocks;
}

// The block of that name and command; -1 when none.
int Doe22NamedBlock(const TXJDoe2ExpandFile& File, const std::string& Name, std::string_view Command)
{
    if (Name.empty()) return -1;
    for (int i = 0; i < File.NbBlocks(); ++i) {
        const TDoe22Entry e = SplitDoe22Entry(File.slList.Get(i));
        if (e.Name == Name && IsDoe22Command(e.Command, Command)) return i;
    }
    return -1;
}

// A value of the current block without its quotes.
std::string Doe22Value(const TXJDoe2ExpandFile& File, const std::string& Name)
{
    return plat::Trim(plat::StringReplace(File.GetValue(Name), "\"", "", plat::rfReplaceAll));
}

// The names of a list value of the current block ("(A, B)"), quotes and blanks removed.
std::vector<std::string> Doe22ValueList(const TXJDoe2ExpandFile& File, const std::string& Name)
{
    std::vector<std::string> names;
    const auto values = File.GetValues(Name);
    for (int i = 0; i < values->Count(); ++i)
        if (std::string v = plat::Trim(values->Get(i)); !v.empty()) names.push_back(std::move(v));
    return names;
}

}   // namespace

void TXJDOE22Calculation::CopyFiles()
{
    TXJProject* p = Project();
    if (!p || p->NoSimulation() || p->SamePath()) return;
    const std::string exe = GetPathExecute();
    const std::string res = GetPathResults();
    if (exe.empty() || res.empty() || Doe22SameFolder(exe, res)) return;
    std::vector<std::string> names;
    for (int i = 0; i <= rDOE22FIC.nb; ++i) names.push_back(Doe22Name(rDOE22FIC.B[static_cast<std::size_t>(i)]));
    for (int i = 0; i <= rDOE22FIC.np; ++i)
        names.push_back(Doe22Name(rDOE22FIC.P[static_cast<std::size_t>(i)]) + ".exe");
    // Copied under the names the run looks for (exec bits kept), each left writable for the next copy; made
    // again at every run, not synced.
    for (const std::string& name : names) {
        const std::string source = plat::FindFileNoCase(exe, name);
        if (source.empty() || !plat::CopyFileNoSync(source, res + name)) continue;
        std::error_code ec;
        std::filesystem::permissions(res + name,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ec);
    }
}

void TXJDOE22Calculation::DeleteSimFiles(bool Flag)
{
    const std::string res = GetPathResults();
    // Without a results folder the names would be those of the process's own folder; the engine's folder
    // keeps its files.
    if (res.empty() || Doe22SameFolder(res, GetPathExecute())) return;
    // The DOE-2.1E files first, then the DOE-2.2 ones: each a plain file of a fixed name (a link or a folder
    // that bears one is left as it is).
    TXJCustomCalculation::DeleteSimFiles(Flag);
    const auto each = [&res](const auto& Names, int Last, const std::string& Suffix) {
        for (int i = 0; i <= Last; ++i) DeletePlainFile(res + Doe22Name(Names[static_cast<std::size_t>(i)]) + Suffix);
    };
    TXJProject* p = Project();
    const bool samePath = p && p->SamePath();
    const bool data = Flag || (p && p->EraseDataFiles());
    each(rDOE2FIC.T, rDOE2FIC.nt, std::string());
    if (!samePath) {
        each(rDOE2FIC.B, rDOE2FIC.nb, std::string());
        each(rDOE2FIC.P, rDOE2FIC.np, ".exe");
    }
    if (data)
        for (const std::string& name : plat::FindFiles(res, rDOE2FIC.D, plat::fkFiles)) DeletePlainFile(res + name);
    each(rDOE22FIC.T, rDOE22FIC.nt, std::string());
    each(rDOE22FIC.U, rDOE22FIC.nu, std::string());
    if (data) each(rDOE22FIC.F, rDOE22FIC.nf, std::string());
    if (!samePath) {
        each(rDOE22FIC.B, rDOE22FIC.nb, std::string());
        each(rDOE22FIC.P, rDOE22FIC.np, ".exe");
    }
    // The run's weather copy, named after the calculation's file name (a bare name only).
    const std::string weather = GetFileName() + Doe22Name(rDOE22FIC.W);
    if (plat::ExtractFileName(weather) == weather) DeletePlainFile(res + weather);
}

void TXJDOE22Calculation::BuildInput()
{
    TXJDOE2Calculation::BuildInput();
    TXJProject* p = Project();
    if (p && p->InputFileMode() == 2) return;
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (!input) return;
    auto file = XJCreate<TXJDoe2ExpandFile>(this, input->ListInput);
    file->SetBuilding(Building());
    TXJCustomBuilding* building = Building();
    // A block named by two lists (a schedule shared by two reports) is commented out once.
    std::vector<bool> deleted(static_cast<std::size_t>(file->NbBlocks()), false);
    const auto erase = [&](int b) {
        if (b < 0 || b >= file->NbBlocks() || deleted[static_cast<std::size_t>(b)]) return;
        deleted[static_cast<std::size_t>(b)] = true;
        file->DeleteBlock(b);
    };

    // A header command written twice: the second goes.
    for (std::string_view command : DOE22HeaderCommands)
        if (const std::vector<int> blocks = Doe22BlocksOf(*file, command); blocks.size() >= 2) erase(blocks[1]);

    // Meters: the electric meter and the fuel meters the input names, the others disabled.
    std::array<std::string, 4> meters = {"M0", "M1", "M2", "M3"};
    for (int e = etElectricity; e <= etMazoutOil; ++e)
        if (building) building->SetDisableMeter(static_cast<TXJEnergyType>(e), true);
    if (const std::vector<int> elec = Doe22BlocksOf(*file, "ELEC-METER"); !elec.empty()) {
        meters[0] = SplitDoe22Entry(file->slList.Get(elec.front())).Name;
        if (building) building->SetDisableMeter(etElectricity, false);
    }
    for (int b : Doe22BlocksOf(*file, "FUEL-METER")) {
        file->GetBlock(b);
        const std::string type = Doe22Value(*file, "TYPE");
        for (TXJEnergyType e : {etNaturalGas, etPropane, etMazoutOil}) {
            if (!plat::SameText(type, DOE2EnergyNames[e])) continue;
            meters[static_cast<std::size_t>(e - 1)] = SplitDoe22Entry(file->slList.Get(b)).Name;
            if (building) building->SetDisableMeter(e, false);
        }
    }

    // Report blocks become the building's hourly report definitions; a meter's is read as its slot.
    plat::TStringList definitions;
    for (int b : Doe22BlocksOf(*file, "REPORT-BLOCK")) {
        file->GetBlock(b);
        std::string type = Doe22Value(*file, "VARIABLE-TYPE");
        for (std::size_t k = 0; k < meters.size(); ++k)
            if (!type.empty() && type == meters[k]) {
                type = "METER-" + std::to_string(k);
                break;
            }
        std::string list = file->GetValue(std::string("VARIABLE-LIST"));
        std::replace(list.begin(), list.end(), '(', ' ');
        std::replace(list.begin(), list.end(), ')', ' ');
        if (!type.empty() && !plat::Trim(list).empty()) definitions.Add("S\t" + type + "\t" + list);
        erase(b);
    }
    if (building) building->SetHourlyReports(definitions);

    // The sections' own report commands.
    for (std::string_view section : DOE22SectionNames) {
        const std::vector<int> blocks = Doe22BlocksOf(*file, std::string(section) + "-REPORT");
        if (!blocks.empty()) erase(blocks.front());
    }

    // Hourly reports, with their schedule, its weeks and their days.
    for (int b : Doe22BlocksOf(*file, "HOURLY-REPORT")) {
        file->GetBlock(b);
        const std::string schedule = Doe22Value(*file, "REPORT-SCHEDULE");
        erase(b);
        const int s = Doe22NamedBlock(*file, schedule, "SCHEDULE-PD");
        if (s < 0) continue;
        file->GetBlock(s);
        const std::vector<std::string> weeks = Doe22ValueList(*file, "WEEK-SCHEDULES");
        erase(s);
        for (const std::string& week : weeks) {
            const int w = Doe22NamedBlock(*file, week, "WEEK-SCHEDULE-PD");
            if (w < 0) continue;
            file->GetBlock(w);
            const std::vector<std::string> days = Doe22ValueList(*file, "DAY-SCHEDULES");
            erase(w);
            for (const std::string& day : days) erase(Doe22NamedBlock(*file, day, "DAY-SCHEDULE-PD"));
        }
    }

    // The hourly report requests of LOADS and SYSTEMS, then the report section, before END.
    if (const std::vector<int> ends = Doe22BlocksOf(*file, "END"); !ends.empty()) {
        const int end = ends.front();
        file->InsertBlock(end, plat::TStringList());
        input->ListInput.Clear();
        if (auto* doe2 = dynamic_cast<TXJDoe2Building*>(building)) {
            doe2->ExecuteHourlyReports(dstLOADS);
            doe2->ExecuteHourlyReports(dstSYSTEMS);
        }
        if (input->ListInput.Count() > 0) file->InsertBlock(end, input->ListInput);
        if (file->GetSectionPP("REPORT.0")) file->InsertBlock(end);
    }
    input->ListInput.Assign(file->slFile);
}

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

// Only the first two programs run; the third is the weather converter.
void TXJDOE22Calculation::Run(std::int32_t cRunMode)
{
    TRunNames names;
    names.Programs = {Doe22Name(rDOE22FIC.P[0]), Doe22Name(rDOE22FIC.P[1])};
    names.Input = Doe22Name(rDOE22FIC.I);
    names.Weather = Doe22Name(rDOE22FIC.W);
    names.Kept[0] = Doe22Name(rDOE22FIC.A[0]);
    names.Kept[1] = Doe22Name(rDOE22FIC.A[1]);
    names.RunName = "DOE22calculation.run";
    RunPrograms(cRunMode, names);
}

namespace {
// The code of the exterior lighting's system schedules ("SY-01-EX").
constexpr const char* ExteriorLightingScheduleCode = "EX";
}   // namespace

void TXJDOE22Calculation::TransformSchedule(const std::string& Field, const std::string& SchName,
                                            const std::string& Section, const std::string& Title)
{
    if (SetScheduleWithoutConversion(Field, SchName)) return;
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    // The type is the name's last two letters: a name that gives none is refused rather than read as
    // occupancy. The exterior lighting's schedules carry its own code and are fractions, read as the base
    // reads them.
    const std::string id = plat::CharLength(SchName) < 3 ? std::string() : plat::RightStr(SchName, 2);
    if (id.empty() || (IndexOfText(ScheduleTypeCodes, id, -1) < 0 && id != ExteriorLightingScheduleCode))
        throw EXJDoe22ScheduleError("Le type de l'horaire « " + SchName +
                                    " » ne se lit pas dans son nom : il ne peut pas être écrit pour DOE-2.2.");
    auto schedule = XJCreate<TXJDoe22ScheduleList>(id, this);
    schedule->LoadExpand(SchName, Section);
    schedule->Compress(2);
    schedule->CheckDoe22Periods(SchName);
    // Outside text: no quote, comment or block end of the title may reach the input.
    input->addText("TITLE", CleanEngineText(Title.empty() ? schedule->Title() : Title));
    input->AddSection("SCH.0");
    const auto doe22 = schedule->BuildDoe22Text(SchName);
    input->addText(Field, SchName);
    input->ListSCH2input.Add(SchName);
    schedule->SetsTag1(schedule->GetTag());
    schedule->BuildFinal(false);
    input->Align(*doe22);
    input->AddScheduleTot(SchName, schedule->stFinal().Text(), doe22->Text());
}

void TXJDOE22Calculation::TransformCurve(const std::string& CrvName)
{
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    // Once per input, however often the writers name it.
    if (!input || input->ListCRVinput.IndexOf(CrvName) >= 0) return;
    TXJDOE2Calculation::TransformCurve(CrvName);
    input->ListCRVinput.Add(CrvName);
    plat::TStringList lines;
    lines.SetText(input->GetSectionPP(CrvName));
    auto curve = XJCreate<TXJCurveDescription>(ctDOE2);
    curve->Load(lines);
    const std::string text = curve->Save(ctDOE22);
    input->AddSectionString(text);
    input->AddCurveTot(CrvName, text);
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22ScheduleList

namespace {

// The DOE-2.2 value kind of each schedule type (index into DOE22ScheduleValueTypes).
constexpr std::array<int, 12> DOE22ScheduleValueKinds = {1, 1, 1, 1, 1, 2, 4, 2, 4, 2, 3, 1};
constexpr int Doe22FractionKind = 1;
constexpr int Doe22TemperatureKind = 4;

// A month or a day in the DOE-2.2 lists: one digit takes a leading blank.
std::string Doe22DatePart(int Value) { return (Value < 10 ? " " : "") + std::to_string(Value); }

}   // namespace

TXJDoe22ScheduleList::TXJDoe22ScheduleList(const std::string& cId, TXJCustomCalculation* cCalculation)
    : TXJscheduleList(cId), Fcalculation(cCalculation)
{}

std::string TXJDoe22ScheduleList::TypeOfValue() const
{
    int kind = DOE22ScheduleValueKinds[static_cast<std::size_t>(FtypeOf)];
    if (kind == Doe22FractionKind && MaxV() > 1.0) kind = Doe22TemperatureKind;
    return std::string(DOE22ScheduleValueTypes[static_cast<std::size_t>(kind)]);
}

void TXJDoe22ScheduleList::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(ClassName());
    TXJscheduleList::Vlist(sl);
    sl.addFmt("TypeOfValue", TypeOfValue());
    sl.DecLevel(1);
}

std::string TXJDoe22ScheduleList::FormatDoe22Value(double Value) const
{
    if (FnbDigits < 0 && Value == std::trunc(Value)) return plat::FormatFloat("0", Value, FileFormatSettings);
    const std::string picture =
        FnbDigits == 0 ? std::string("0") : "0." + std::string(static_cast<std::size_t>(std::abs(FnbDigits)), '0');
    return plat::FormatFloat(picture, Value, FileFormatSettings);
}

void TXJDoe22ScheduleList::CheckDoe22Periods(const std::string& SchName) const
{
    // A week past the twelfth period would have no group while its month and day are written: the engine
    // would read lists of different lengths.
    int j = 0;
    for (int i = 0; i < nbPeriods; ++i) {
        const rSchPeriod& period = Periods[static_cast<std::size_t>(i)];
        if (!period.Enabled) continue;
        ++j;
        if (period.WeekIdx >= 0 && period.WeekIdx < nbWeeks && j > MaxWeekPeriods)
            throw EXJDoe22ScheduleError("L'horaire « " + SchName + " » a plus de " + std::to_string(MaxWeekPeriods) +
                                        " périodes : DOE-2.2 n'en accepte pas davantage.");
    }
}

std::unique_ptr<plat::TStringList> TXJDoe22ScheduleList::BuildDoe22Text(const std::string& SchName) const
{
    CheckDoe22Periods(SchName);
    auto result = std::make_unique<plat::TStringList>();
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (!input) return result;
    const std::string tag = GetTag();
    const auto dayId = [this](int Day) {
        return Day >= 0 && Day < nbDays ? Days[static_cast<std::size_t>(Day)].Id : std::string();
    };

    input->addText("ID", FID);
    input->addText("TYPE", TypeOfValue());
    for (int d = 0; d < nbDays; ++d) {
        const rSchDay& day = Days[static_cast<std::size_t>(d)];
        if (!day.Enabled || day.Id.empty()) continue;
        input->addText("TAGD", tag + day.Id);
        for (std::size_t h = 0; h < day.Values.size(); ++h)
            input->addText("VLR" + std::to_string(h), FormatDoe22Value(day.Values[h]));
        result->AddStrings(*input->AddSectionSL("SCH.SD0"));
    }
    for (int w = 0; w < nbWeeks; ++w) {
        const rSchWeek& week = Weeks[static_cast<std::size_t>(w)];
        if (!week.Enabled) continue;
        input->addText("TAGW", tag + week.Id);
        for (std::size_t d = 0; d < week.DaysIdx.size(); ++d)
            input->addText("TAGD" + std::to_string(d),
                           tag + dayId(week.SameDaysIdx >= 0 ? week.SameDaysIdx : week.DaysIdx[d]));
        result->AddStrings(*input->AddSectionSL("SCH.SW0"));
    }

    std::string months, days;
    std::array<std::string, 3> groups;
    int j = 0;
    for (int i = 0; i < nbPeriods; ++i) {
        const rSchPeriod& period = Periods[static_cast<std::size_t>(i)];
        if (!period.Enabled) continue;
        ++j;
        if (period.WeekIdx < 0 || period.WeekIdx >= nbWeeks) continue;
        const std::string sep = j > 1 ? ", " : "";
        months += sep + Doe22DatePart(period.month);
        days += sep + Doe22DatePart(period.Day);
        const std::string reference =
            "\"SW-" + tag + Weeks[static_cast<std::size_t>(period.WeekIdx)].Id + "-" + FID + "\"";
        for (std::size_t g = 0; g < groups.size(); ++g)
            if (4 * static_cast<int>(g) + 4 >= j) {
                groups[g] += sep + reference;
                break;
            }
    }
    input->addText("SCHNAME", SchName);
    input->addText("MONTH", months);
    input->addText("DAY", days);
    for (std::size_t g = 0; g < groups.size(); ++g) input->addText("WEEKS" + std::to_string(g), groups[g]);
    input->addText("NBWEEKS", std::to_string((j - 1) / 4 + 1));
    result->AddStrings(*input->AddSectionSL("SCH.SY0"));
    return result;
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22ReportRequests, TXJDoe22InputNames

namespace {

// The report command of a report code: its letters before the dash tell the section.
std::string_view ReportCommandOf(std::string_view Code)
{
    if (Code.starts_with("LS-") || Code.starts_with("LV-")) return "LOADS-REPORT";
    if (Code.starts_with("SS-") || Code.starts_with("SV-")) return "SYSTEMS-REPORT";
    if (Code.starts_with("ES-")) return "ECONOMICS-REPORT";
    return "PLANT-REPORT";
}

struct TBdlWord {
    std::string Text;   // upper case unless quoted
    bool Quoted = false;
    bool Macro = false;   // a macro line ("##if", "##set1"...), which ends the command before it
    // Inside a conditional block, which the engine may have left out, or a macro's body, a template it copies
    // where the macro is called: whether the run holds it as written is not known here.
    bool Uncertain = false;
};

// A macro line: its first non-blank characters are "##". Its word after them, lower case ("if", "endif"...).
std::optional<std::string> MacroOf(std::string_view Line)
{
    const std::size_t at = Line.find_first_not_of(" \t");
    if (at == std::string_view::npos || Line.substr(at, 2) != "##") return std::nullopt;
    std::string word;
    for (std::size_t k = at + 2; k < Line.size() && std::isalnum(static_cast<unsigned char>(Line[k])); ++k)
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(Line[k])));
    return word;
}

// Whether the "##def1" on line At opens a body that an "##enddef" closes: one comes before any other macro's
// definition. Otherwise the definition is its own line alone, and nothing after it is taken into it.
bool Def1OpensBody(const plat::TStringList& Input, int At)
{
    for (int i = At + 1; i < Input.Count(); ++i) {
        const std::optional<std::string> macro = MacroOf(Input.Get(i));
        if (macro && *macro == "enddef") return true;
        if (macro && macro->starts_with("def")) return false;
    }
    return false;
}

// The words of an input, in order. Blanks and the signs of a list ("(", ")", ",") part them; "=" and the end
// of a command ("..", also written against the last value) are words of their own; a quoted name is one word
// without its quotes, its blanks and case kept; comments ("$" to the next "$" or the end of the line) are left
// out. A macro line is one word of its own; the words between "##if" (or "##ifdef", "##ifndef") and its
// "##endif", either branch, and those of a macro's body, "##def" (or "##def1") to its "##enddef", are
// uncertain: which branch the engine took, and where the macro is called, are not known here; an included file
// is not read. The two kinds of block nest in each other, each counted apart.
std::vector<TBdlWord> BdlWords(const plat::TStringList& Input)
{
    std::vector<TBdlWord> words;
    int conditional = 0, body = 0;   // the depths of the conditional blocks and of the macros' bodies
    for (int i = 0; i < Input.Count(); ++i) {
        const std::string& line = Input.Get(i);
        if (const std::optional<std::string> macro = MacroOf(line)) {
            if (macro->starts_with("if"))
                ++conditional;
            else if (*macro == "endif" && conditional > 0)
                --conditional;
            else if ((*macro == "def" || (*macro == "def1" && Def1OpensBody(Input, i))) &&
                     plat::LowerCase(line).find("##enddef") == std::string::npos)
                ++body;   // unless the body ends on the line that opens it
            else if (*macro == "enddef" && body > 0)
                --body;
            words.push_back({"##" + *macro, false, true, conditional > 0 || body > 0});
            continue;
        }
        bool comment = false;
        std::string word;
        const auto add = [&](std::string Text, bool Quoted) {
            words.push_back({std::move(Text), Quoted, false, conditional > 0 || body > 0});
        };
        const auto endWord = [&] {
            if (word.empty()) return;
            std::string w = plat::UpperCase(word);
            word.clear();
            const bool end = w.ends_with("..");
            if (end) w.resize(w.size() - 2);
            if (!w.empty()) add(std::move(w), false);
            if (end) add("..", false);
        };
        for (std::size_t k = 0; k < line.size(); ++k) {
            const char c = line[k];
            if (c == '$') {
                endWord();
                comment = !comment;
            } else if (comment)
                continue;
            else if (c == '"') {
                endWord();
                const std::size_t close = line.find('"', k + 1);
                const std::size_t stop = close == std::string::npos ? line.size() : close;
                add(line.substr(k + 1, stop - k - 1), true);
                k = stop;
            } else if (c == '=') {
                endWord();
                add("=", false);
            } else if (static_cast<unsigned char>(c) <= ' ' || c == '(' || c == ')' || c == ',')
                endWord();
            else
                word += c;
        }
        endWord();
    }
    return words;
}

// The end of a command: its ".." or a macro line.
bool EndsCommand(const TBdlWord& W) { return W.Macro || (W.Text == ".." && !W.Quoted); }

// A name without regard to case or to the blanks between its words.
std::string NameKey(std::string_view Name) { return plat::UpperCase(WordsOf(Name)); }

}   // namespace

TXJDoe22ReportRequests::TXJDoe22ReportRequests(const plat::TStringList& Input)
{
    static constexpr std::array<std::string_view, 4> Commands{"LOADS-REPORT", "SYSTEMS-REPORT", "PLANT-REPORT",
                                                              "ECONOMICS-REPORT"};
    std::string command;   // the report command being read; empty outside one
    for (const TBdlWord& w : BdlWords(Input)) {
        if (EndsCommand(w))
            command.clear();
        else if (w.Quoted || w.Uncertain)   // a name; a request the run may not hold
            continue;
        else if (std::find(Commands.begin(), Commands.end(), w.Text) != Commands.end())
            command = w.Text;
        else if (!command.empty() && w.Text != "=") {
            if (w.Text == "ALL-SUMMARY" || w.Text == "ALL-REPORTS")
                FAllOf.push_back(command);
            else
                FCodes.push_back(w.Text);
        }
    }
}

bool TXJDoe22ReportRequests::Asks(std::string_view Code) const
{
    const std::string code = plat::UpperCase(std::string(Code));
    return std::find(FCodes.begin(), FCodes.end(), code) != FCodes.end() ||
        std::find(FAllOf.begin(), FAllOf.end(), ReportCommandOf(code)) != FAllOf.end();
}

TXJDoe22InputNames::TXJDoe22InputNames(const plat::TStringList& Input)
{
    const std::vector<TBdlWord> words = BdlWords(Input);
    // A command opens the input or follows the end of the last one: "name = TYPE". One inside a conditional block
    // or a macro's body may not be in the run.
    bool start = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool opens = start;
        start = EndsCommand(words[i]);
        if (!opens || start || words[i].Uncertain || i + 2 >= words.size() || words[i + 1].Quoted ||
            words[i + 1].Text != "=" || EndsCommand(words[i + 2]) || words[i + 2].Quoted)
            continue;
        FCommands.push_back({words[i].Text, words[i + 2].Text});
    }
}

bool TXJDoe22InputNames::Defines(std::string_view Name) const
{
    const std::string key = NameKey(Name);
    return std::any_of(FCommands.begin(), FCommands.end(), [&](const TCommand& c) { return NameKey(c.Name) == key; });
}

std::vector<std::string> TXJDoe22InputNames::NamesOf(std::string_view Type) const
{
    std::vector<std::string> names;
    for (const TCommand& c : FCommands)
        if (plat::SameText(c.Type, Type)) names.push_back(c.Name);
    return names;
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22Building

TXJDoe22Building::TXJDoe22Building(TXJProject* cProject, TXJCustomCalculation* cCalculation, TXJCustomRule* cRule)
    : TXJDoe2Building(cProject, cCalculation, cRule)
{}

void TXJDoe22Building::LoadFileGeometry(const std::string& FileName)
{
    TXJDoe2Building::LoadFileGeometry(FileName);
    if (TXJCustomBuildingGeometry* geometry = NewGeometry(bgtDoe22)) {
        geometry->SetFileName(FileName);
        geometry->SetGoPelkor(true);
        geometry->Execute();
    }
}

namespace {

// The sections whose hourly reports close the plant part.
constexpr std::array<TXJDoe2SectionType, 3> HourlySections{dstLOADS, dstSYSTEMS, dstPLANT};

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
        // A listing without the reports of the step, or cut inside one, sizes nothing.
        if (CalcRunOK() && ex2) CheckListing(*ex2);
        if (CalcRunOK() && FRule) FRule->SetSystemsPlantRules();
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
    {
        // Each system asks for the loops it uses: worked out once for the part, not once per system.
        const TXJLoopNeedsScope loopNeeds(*this);
        FHvacSystems->Execute();
    }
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
    return ok;
}

void TXJDoe22Building::NeedFinalReports(TXJDoe2Extractor& Ex) const
{
    // Every consumption stands on these: without them it would read as zero.
    Ex.NeedReports({"PS-B", "BEPS", "BEPU"});
    const plat::TStringList& input = *InputListing();
    const TXJDoe22ReportRequests asked(input);
    for (std::string_view key : {"PS-E", "PS-F"})
        if (asked.Asks(key)) Ex.NeedReports({key});
    const TXJDoe22InputNames defined(input);
    // The engine prints a PS-H page for each plant component of the run, after the summaries: a page is needed
    // for each one the building reads. The run's design parameters list its components; without them, the
    // input's commands tell. A run without any prints no page, whatever the input asks.
    if (asked.Asks("PS-H")) {
        const TXJDOE2rapportPVA* pva = Ex.PVA();
        std::vector<std::string> pages;
        for (const std::string& name : PlantComponentsRead())
            if (pva && pva->Listed() ? pva->Lists(name) : defined.Defines(name)) pages.push_back(name);
        Ex.NeedEntries("PS-H", pages);
    }
    // The charges exist when the input defines a utility rate. ES-D reads whole by its own end: a rate without a
    // line there has no charge. A charge the engine printed as asterisks is lost.
    if (!defined.NamesOf("UTILITY-RATE").empty())
        for (std::string_view key : {"ES-E", "ES-D"})
            if (asked.Asks(key)) Ex.NeedReports({key});
    if (const TXJDOE2rapportESD* esd = Ex.ESD(); esd && esd->Defined())
        Ex.NeedPrintedFigures("ES-D", esd->UnprintedCharges());
}

std::vector<std::string> TXJDoe22Building::PlantComponentsRead() const
{
    std::vector<std::string> names;
    const auto add = [&names](const TXJPlantEquipment& e) {
        for (int q = 0; q < e.Quantity(); ++q) names.push_back(e.FindNameCodeQ(q));
    };
    if (const TXJCustomPlant* plant = PlantOrNone()) {
        for (int i = 0; i < plant->Boilers().Count(); ++i) add(*plant->Boilers().Items(i));
        for (int i = 0; i < plant->Chillers().Count(); ++i) add(*plant->Chillers().Items(i));
    }
    names.push_back(FPlantAssign->BoilerHP().NameCode());
    return names;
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
