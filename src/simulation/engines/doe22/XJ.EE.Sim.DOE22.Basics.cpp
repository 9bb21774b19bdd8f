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

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "Plat.Format.h"
#include "Plat.Text.h"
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
void TXJDoe22Building::LoadFileGeometry(const std::string& FileName)
{
    TXJDoe2Building::LoadFileGeometry(FileName);
    if (TXJCustomBuildingGeometry* geometry = NewGeometry(bgtDoe22)) {
        geometry->SetFileName(FileName);
        geometry->SetGoPelkor(true);
        geometry->Execute();
    }
}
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
