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

// The list is tied to no geometry: the building may replace its geometry while the space lives.
TXJEplusBuildingSpace::TXJEplusBuildingSpace(TXJCustomBuilding* cBuilding)
    : TXJCustomBuildingSpace(cBuilding), FGeometricSpaces(XJCreate<TXJGeometricSpaces>(nullptr))
{
    FGeometricSpaces->SetOwnsObjects(false);
}

TXJEplusBuildingSpace::~TXJEplusBuildingSpace()
{
    auto* box = dynamic_cast<TXJKalBuildingGeometry*>(FBuilding ? FBuilding->Geometry() : nullptr);
    if (box && box->BuildingSpace() == this) box->SetBuildingSpace(nullptr);
}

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

#include <array>
#include <cmath>
#include <vector>

#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJCustomOutsideSurface.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

namespace {

const std::string EndOfMaterialsMark = "!***EOF MAT";

double IdfNumber(const std::string& s) { return plat::StrToFloatDef(plat::Trim(s), 0, FileFormatSettings); }

bool IdfIsInteger(const std::string& s, int& out) { return plat::TryStrToInt(plat::Trim(s), out); }

int IdfInteger(const std::string& s, int def)
{
    int v = 0;
    return IdfIsInteger(s, v) ? v : def;
}

// The first name of a table equal to the text, case ignored; 0 when none is.
template <std::size_t N>
int IdfIndexIn(const std::array<std::string_view, N>& table, const std::string& s)
{
    return IndexOfText(std::span<const std::string_view>(table), plat::Trim(s), 0);
}

// The items of a value, split at its commas.
std::vector<std::string> IdfItems(const std::string& value) { return plat::SplitText(value, ","); }

// A surface's other name: the text after the first "]" in the name of the block's first item; its value
// without one.
std::string IdfSurfaceAltName(const TXJInputExpandFile& exp)
{
    const std::string name = exp.GetName(0);
    const std::size_t close = name.find(']');
    return close == std::string::npos ? exp.GetValue(0) : plat::Trim(std::string_view(name).substr(close + 1));
}

}   // namespace

TXJEplusBuildingGeometry::TXJEplusBuildingGeometry()
{
    SetExp(XJCreate<TXJEplusExpandFile>(nullptr));
    SetTypeOfCalc(ctEPlus);
}

int TXJEplusBuildingGeometry::ZoneNamingState(const std::string& cName)
{
    const std::vector<std::string> parts = plat::SplitText(cName, "-");
    if (parts.size() != 3 || !(plat::SameText(parts[0], "ZC") || plat::SameText(parts[0], "SP"))) return 2;
    int n = 0;
    return IdfIsInteger(parts[2], n) ? 1 : 0;
}

TXJEplusBuildingGeometry::TZoneName TXJEplusBuildingGeometry::ReadZoneName(int cState, const std::string& cName)
{
    TZoneName z;
    z.State = cState;
    const std::vector<std::string> parts = plat::SplitText(cName, "-");
    auto part = [&](std::size_t i) { return i < parts.size() ? plat::Trim(parts[i]) : std::string(); };
    if (cState == 0) {
        const std::string third = part(2);
        const std::string last = third.empty() ? std::string() : third.substr(third.size() - 1);
        z.RefNo = IdfInteger(last, 0);
        const std::string code = third.empty() ? std::string() : third.substr(0, third.size() - 1);
        z.Orientation =
            static_cast<TXJOrientation>(IndexOfText(std::span<const std::string_view>(OrientationCodes), code, 0));
        z.LevelNo = 1;
        z.SectionNo = IdfInteger(part(1), 1) - 1;
    } else if (cState == 1) {
        z.LevelNo = IdfInteger(part(1), 1);
        z.SectionNo = IdfInteger(part(2), 1);
        if (z.LevelNo == 0)
            z.IsUnderGround = true;
        else if (z.SectionNo == 0)
            z.IsPlenum = true;
    }
    return z;
}

double TXJEplusBuildingGeometry::FindFloorHeight(int level, int section) const
{
    if (section == -1) return FindFloorHeight(level, 0) + FindFloorHeight(level, 1);
    if (level < 0 || level >= static_cast<int>(FloorsDim.size())) return 0;
    const rFloorDimValues& f = FloorsDim[static_cast<std::size_t>(level)];
    return section != 0 ? f.Height : f.PlenumHeight;
}

double TXJEplusBuildingGeometry::FindFloorLevel(int level, int section, bool top) const
{
    double z = 0;
    if (level >= 0 && level < static_cast<int>(FloorsDim.size())) {
        const rFloorDimValues& f = FloorsDim[static_cast<std::size_t>(level)];
        z = section != 0 ? f.Level : f.PlenumLevel;
    }
    return top ? z + FindFloorHeight(level, section) : z;
}

void TXJEplusBuildingGeometry::Load(const plat::TStringList& sl)
{
    TXJFileBuildingGeometry::Load(sl);
    if (!Exp) return;
    int naming = -1;

    if (ImportMaterials()) {
        for (const char* title : {"WindowMaterial*", "Material*", "Construction*"})
            AddBlocks(*Exp->FindBlocks(title, ""));
        slOutIdf.Add(EndOfMaterialsMark);
    }

    // The first block of a class, made current and copied; false when there is none.
    auto first = [&](const std::string& title) {
        const auto found = Exp->FindBlocks(title, "");
        if (found->Count() == 0) return false;
        AddBlocks(*found, 0);
        return true;
    };
    if (first("Version")) {
        std::string v = plat::Trim(Exp->GetValue(0));
        const std::size_t dot = v.find('.');
        if (dot != std::string::npos && v.find('.', dot + 1) != std::string::npos) v.resize(v.find('.', dot + 1));
        double number = 0;
        // A version beyond any integer reads as none.
        const bool ok =
            plat::TryStrToFloat(v, number, FileFormatSettings) && std::isfinite(number) && std::fabs(number) < 1e9;
        FVersionIdf = ok ? static_cast<std::int32_t>(std::trunc(number)) : 5;
    }
    if (first("Building")) FAzimuth = IdfNumber(Exp->GetValue(1));
    if (first("GlobalGeometryRules")) FWorldCoordinates = !plat::SameText(plat::Trim(Exp->GetValue(2)), "Relative");

    ReadZones(naming);
    ReadSurfaces();
    ReadWindows(naming);

    if (naming == 0) {
        for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
            TXJGeometricSpace* g = FGeometricSpaces->Items(i);
            g->SetSectionNo(i + 1);
            g->SetRefNo(i + 1);
            g->SetLevelNo(1);
        }
        FNbOfFloors = 1;
        FOKLoad = FGoPelkor;
    } else if (naming > 0 && FGeometricSpaces->Count() > 0) {
        NumberLevels();
        FOKLoad = true;
    }
}

void TXJEplusBuildingGeometry::ReadZones(int& naming)
{
    const auto zones = Exp->FindBlocks("Zone", "");
    AddBlocks(*zones);
    for (int i = 0; i < zones->Count(); ++i) {
        Exp->GetBlock(*zones, i);
        const std::string name = Exp->GetValue(0);
        if (naming < 0) {
            naming = ZoneNamingState(name);
            FIsNonGeometric = naming == 0;
        }
        const TZoneName z = ReadZoneName(naming, name);
        TXJGeometricSpace* g = NewGeometricSpace();
        g->SetTypeZ(naming);
        g->SetName(name);
        const std::string info = Exp->GetInfoBlok();
        g->SetAltName(info.empty() ? name : info);
        if (naming == 0) {
            g->SetRefNo(z.RefNo);
            g->SetOrientation(z.Orientation);
        }
        if (naming <= 1) {
            g->SetLevelNo(z.LevelNo);
            g->SetSectionNo(z.SectionNo);
            if (z.IsUnderGround) g->SetIsUnderGround(true);
            if (z.IsPlenum) g->SetIsPlenum(true);
        }
        g->SetAzimuth(IdfNumber(Exp->GetValue(1)));
        rTXJxyzValues origin;
        const std::vector<std::string> xyz = IdfItems(Exp->GetValue(2));
        if (xyz.size() <= 1) {
            origin = {IdfNumber(Exp->GetValue(2)), IdfNumber(Exp->GetValue(3)), IdfNumber(Exp->GetValue(4))};
            g->SetMultiplier(IdfNumber(Exp->GetValue(6)));
        } else {
            origin = {IdfNumber(xyz[0]), IdfNumber(xyz[1]), xyz.size() > 2 ? IdfNumber(xyz[2]) : 0};
            g->SetMultiplier(IdfNumber(Exp->GetValue(3)));
        }
        g->Vertices().Origin = origin;
        g->Vertices().SetRotation(g->Azimuth() + FAzimuth);
    }
}

void TXJEplusBuildingGeometry::ReadSurfaces()
{
    const auto surfaces = Exp->FindBlocks("BuildingSurface:Detailed", "");
    AddBlocks(*surfaces);
    for (int i = 0; i < surfaces->Count(); ++i) {
        Exp->GetBlock(*surfaces, i);
        TXJGeometricSpace* g = FGeometricSpaces->FindSpaceFromName(plat::Trim(Exp->GetValue(3)));
        if (!g) continue;
        const std::string boundary = plat::Trim(Exp->GetValue(4));
        auto t = static_cast<TXJEnveloppeSurfaceType>(IdfIndexIn(EplusSurfaceTypeNames, Exp->GetValue(1)));
        if (t == estRoof && plat::SameText(boundary, "Surface"))
            t = estCeiling;
        else if (t == estSoilFloor && plat::SameText(boundary, "Surface"))
            t = estFloor;
        else if (t == estCeiling && plat::SameText(boundary, "Outdoors"))
            t = estRoof;
        if (t == estExtWall) {
            if (plat::SameText(boundary, "Surface") || plat::SameText(boundary, "Zone") ||
                plat::SameText(boundary, "Adiabatic"))
                t = estIntWall;
            else if (plat::SameText(boundary, "GroundFCfactorMethod"))
                t = estUgWall;
        }
        const bool wall = t == estExtWall || t == estIntWall || t == estUgWall;
        TXJCustomBuildingSurface* s = wall ? g->NewWall(t) : g->NewBuildingSurface(t);
        s->SetAltName(IdfSurfaceAltName(*Exp));
        s->SetIsAdiabatic(boundary == "Adiabatic");
        s->SetOutsideBoundaryObjectAltName(plat::Trim(Exp->GetValue(5)));
        s->SetOutsideBoundaryCondition(
            static_cast<TXJBoundaryConditionType>(IdfIndexIn(BoundaryConditionKeywords, boundary)));
        FinishSurface(*s);
    }
}

void TXJEplusBuildingGeometry::ReadWindows(int naming)
{
    const auto windows = Exp->FindBlocks("FenestrationSurface:Detailed", "");
    AddBlocks(*windows);
    for (int i = 0; i < windows->Count(); ++i) {
        Exp->GetBlock(*windows, i);
        const std::string host = plat::Trim(Exp->GetValue(3));
        TXJCustomBuildingSurface* parent = Fsurfaces->FindItemByAltName(host);
        if (!parent) parent = Fsurfaces->FindItem(host);
        if (!parent) continue;
        const auto t = naming == 2 && !ImportMaterials()
            ? estWindow
            : static_cast<TXJEnveloppeSurfaceType>(IdfIndexIn(EplusSurfaceTypeNames, Exp->GetValue(1)));
        TXJFenestrationSurface* w = parent->NewWindow(t);
        if (!w) continue;
        w->SetAltName(IdfSurfaceAltName(*Exp));
        const std::string other = plat::Trim(Exp->GetValue(4));
        w->SetOutsideBoundaryObjectAltName(other);
        if (!other.empty()) w->SetOutsideBoundaryCondition(bctSurface);
        FinishSurface(*w);
    }
}

void TXJEplusBuildingGeometry::FinishSurface(TXJCustomBuildingSurface& s)
{
    if (ImportMaterials() || FGoPelkor) s.SetConstructionName(Exp->GetValue(2));
    // Windows of version 9 and later have lost their shading control field: their count comes one earlier.
    const int count = s.IsWindow() && FVersionIdf >= 9 ? 8 : 9;
    // The count only says when to stop: the points come from the values the block holds.
    int n = IdfInteger(Exp->GetValue(count), 0);
    std::vector<double> pending;
    for (int k = count + 1; n > 0 && k < Exp->NbLinesBlok(); ++k)
        for (const std::string& item : IdfItems(Exp->GetValue(k))) {
            pending.push_back(IdfNumber(item));
            if (pending.size() < 3) continue;
            const rTXJxyzValues p{pending[0], pending[1], pending[2]};
            pending.clear();
            if (s.IsHorizontal())
                s.Vertices().AddPoint(p);
            else
                s.Vertices().AddNew(p);
            --n;
        }
    s.ExecuteSum();
}

void TXJEplusBuildingGeometry::NumberLevels()
{
    constexpr double Same = 0.01;
    // The distinct floor levels and roof tops, ascending.
    std::vector<double> levels;
    auto addLevel = [&](double z) {
        auto it = levels.begin();
        for (; it != levels.end(); ++it) {
            if (std::fabs(*it - z) <= Same) return;
            if (*it > z) break;
        }
        levels.insert(it, z);
    };
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        g->Surfaces().ExecuteSum();
        addLevel(g->GetFloorLevel());
        if (g->Surfaces().NbOfItems(estRoof) > 0) addLevel(g->GetFloorLevel() + g->SpaceHeight());
    }
    const int m = static_cast<int>(levels.size());
    std::vector<bool> plenum(static_cast<std::size_t>(m), false);
    for (int i = 0; i + 1 < m; ++i)
        plenum[static_cast<std::size_t>(i)] =
            levels[static_cast<std::size_t>(i) + 1] - levels[static_cast<std::size_t>(i)] < 1.52;
    // The topmost level (no roof or floor above it) takes the last floor number.
    const int numbered = std::max(0, m - 2);
    std::vector<int> floorNo(static_cast<std::size_t>(m), 0);
    int current = 0;
    bool counting = false;
    bool countingKind = false;
    for (int i = 0; i <= numbered && i < m; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (levels[k] < 0) {
            floorNo[k] = 0;
        } else if (!counting) {
            counting = true;
            countingKind = plenum[k];
            current = 1;
            floorNo[k] = current;
        } else {
            if (plenum[k] == countingKind) ++current;
            floorNo[k] = current;
        }
    }
    FNbOfFloors = m > 0 ? std::max(0, floorNo[static_cast<std::size_t>(numbered)]) : 0;
    for (int i = numbered + 1; i < m; ++i) floorNo[static_cast<std::size_t>(i)] = FNbOfFloors;
    FloorsDim.assign(static_cast<std::size_t>(FNbOfFloors) + 1, rFloorDimValues{});

    std::vector<int> sections(static_cast<std::size_t>(FNbOfFloors) + 1, 0);
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        const double z = g->GetFloorLevel();
        std::size_t level = 0;
        for (int k = 1; k < m; ++k)
            if (std::fabs(levels[static_cast<std::size_t>(k)] - z) <= Same) {
                level = static_cast<std::size_t>(k);
                break;
            }
        const int floor = m > 0 ? floorNo[level] : 0;
        const bool isPlenum = m > 0 && plenum[level];
        g->SetLevelNo(floor);
        g->SetIsPlenum(isPlenum);
        rFloorDimValues& dims = FloorsDim[static_cast<std::size_t>(floor)];
        if (isPlenum) {
            dims.PlenumLevel = z;
            dims.PlenumHeight = g->SpaceHeight();
        } else {
            dims.Level = z;
            dims.Height = g->SpaceHeight();
        }
        if (!isPlenum && z < 0) g->SetIsUnderGround(true);
        g->SetSectionNo(isPlenum ? 0 : ++sections[static_cast<std::size_t>(floor)]);
    }

    TXJGeometricLevel* previous = nullptr;
    for (int s = 0; s <= FNbOfFloors; ++s) {
        aTXJxyzValues points;
        const int found = FindPerimeter(s, points);
        if (s == 0 && found == 0) continue;
        TXJGeometricLevel* level = NewLevel(s);
        if (found > 0) {
            for (const rTXJxyzValues& p : points) level->AddNew(p);
        } else if (previous) {
            for (int k = 0; k < previous->Count(); ++k) level->AddNew(previous->Items(k)->Pt.Start);
        }
        previous = level;
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJKalBuildingGeometry

namespace {

// Per orientation 1..4 (north, east, south, west): the wall's start corner on a square of side L and its
// direction, as coefficients of L (first and seventh) and of the wall's length (second and eighth).
constexpr std::array<TXJCoefRow, 4> BoxWalls = {{
    {1, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0},
}};

// The gap between two boxes, in metres.
constexpr double BoxGap = 5;

bool BoxUnderGroundZone(TXJThermalSpaceType z) { return z == tstUnderGround || z == tstSplitUnderGround; }

}   // namespace

// The box of a building without footprint: nothing of it is drawn, the spaces are zoned from their totals.
TXJKalBuildingGeometry::TXJKalBuildingGeometry() { SetIsNonGeometric(true); }

void TXJKalBuildingGeometry::Execute()
{
    if (!FBuildingSpace) return;
    ExecuteGeom();
    FGeometricSpaces->ExecuteSum();
}

void TXJKalBuildingGeometry::GetVertexFromCoefs(const TXJCoefRow& row, rTXJxyzValues& pt) const
{
    pt = {GetLength1() * row[0], GetLength1() * row[6], 0};
}

double TXJKalBuildingGeometry::GetArea() const
{
    return FBuildingSpace ? FBuildingSpace->GetArea() * M2PerSquareFoot : 0;
}

void TXJKalBuildingGeometry::Execute0()
{
    const auto n = static_cast<std::size_t>(std::max(1, FNbOfFloors + 1));
    NbOfSections.assign(n, 1);
    NbOfPlenumSections.assign(n, 0);
    HavePlenumOnLevel.assign(n, false);
}

void TXJKalBuildingGeometry::ExecuteSum()
{
    Execute0();
    Fsurfaces->ExecuteSum();
    LinkSpacesToLevels();
}

void TXJKalBuildingGeometry::ClearAll()
{
    TXJCustomBuildingGeometry::ClearAll();
    origin = {0, 0, 0};
    if (!FBuilding || FBuilding->Geometry() != this) return;
    TXJBuildingSpaces& spaces = FBuilding->BuildingSpaces();
    for (int i = 0; i < spaces.Count(); ++i)
        if (auto* bs = dynamic_cast<TXJEplusBuildingSpace*>(spaces.Items(i))) bs->GeometricSpaces().Clear();
}

TXJCustomBuildingSurface* TXJKalBuildingGeometry::AddFloorOrRoof(TXJGeometricSpace& g, TXJEnveloppeSurfaceType t,
                                                                 double x, TXJThermalSpaceType z)
{
    FLength1 = std::max(FLength1, x);
    TXJCustomBuildingSurface* s = g.NewBuildingSurface(t);
    bool adiabatic;
    if (t == estSoilFloor)
        adiabatic = !(z == tstWithFloor || z == tstWithFloorRoof || BoxUnderGroundZone(z));
    else
        adiabatic = !(z == tstWithRoof || z == tstWithFloorRoof || z == tstSplitUnderGround);
    if (x == 0) {
        adiabatic = true;
        x = GetLength1();
    }
    s->SetIsAdiabatic(adiabatic);
    const double h = t == estSoilFloor
        ? 0
        : (z != tstUnderGround ? FWallsHeight : 0) + (BoxUnderGroundZone(z) ? FUnderGroundHeight : 0);
    // The roof runs anticlockwise seen from above, the floor clockwise.
    const rTXJxyzValues corners[4] = {{0, 0, h}, {x, 0, h}, {x, x, h}, {0, x, h}};
    for (int k = 0; k < 4; ++k) s->Vertices().AddNew(corners[t == estSoilFloor ? 3 - k : k]);
    s->ExecuteSum();
    return s;
}

void TXJKalBuildingGeometry::AddWall(TXJGeometricSpace& g, TXJEnveloppeSurfaceType t, int r,
                                     const TXJCustomThermalSpace& ts)
{
    TXJCustomBuildingSurface* wall = g.NewWall(t);
    wall->SetOutsideBoundaryIndex(-r);
    const TXJCoefRow& row = BoxWalls[static_cast<std::size_t>(r - 1)];
    rTXJxyzValues start;
    GetVertexFromCoefs(row, start);
    double length, height, base;
    bool adiabatic;
    if (t == estUgWall) {
        const TXJUnderGround& ug = FBuildingSpace->UnderGround();
        adiabatic = ug.GetWallArea() == 0;
        length = adiabatic ? std::sqrt(std::max(0.0, ug.Area())) * MetresPerFoot : ug.WallLength() / 4 * MetresPerFoot;
        height = FUnderGroundHeight;
        base = 0;
    } else {
        length = ts.GetWallLengthDir(static_cast<TXJOrientation>(r));
        adiabatic = length == 0;
        if (adiabatic) length = GetLength1();
        height = FWallsHeight;
        base = ts.TypeOfZone() == tstSplitUnderGround ? FUnderGroundHeight : 0;
    }
    wall->SetIsAdiabatic(adiabatic);
    const rTXJxyzValues end{start.x + row[1] * length, start.y + row[7] * length, start.z};
    wall->Vertices().AddNew(start.x, start.y, start.z + base + height);
    wall->Vertices().AddNew(start.x, start.y, start.z + base);
    wall->Vertices().AddNew(end.x, end.y, end.z + base);
    wall->Vertices().AddNew(end.x, end.y, end.z + base + height);
    wall->ExecuteSum();
    if (t == estExtWall && !adiabatic)
        wall->NewWindow(wall->Area() * FBuildingSpace->GetWindowToWallRatio(static_cast<TXJOrientation>(r)));
}

void TXJKalBuildingGeometry::ExecuteGeom()
{
    TXJEplusBuildingSpace* bs = FBuildingSpace;
    if (!bs) return;
    // Laid out once: its thermal spaces are made once too.
    if (bs->GeometricSpaces().Count() > 0) return;
    FWorldCoordinates = false;
    TXJGeometricLevel* level = FLevels->Count() > 0 ? FLevels->Items(0) : NewLevel(0);
    FWallsHeight = bs->OutsideWalls().Height() * MetresPerFoot;
    if (bs->IsUnderGround()) FUnderGroundHeight = bs->UnderGround().WallHeight() * MetresPerFoot;
    FPlenumHeight = 0;
    for (int o = oNorth; o <= oWest; ++o) FWindowToWallRatio[static_cast<std::size_t>(o)] = 0;
    double widest = 0;

    TXJThermalSpaces& list = bs->ThermalSpaces();
    for (int i = 0; i < list.Count(); ++i) {
        const TXJCustomThermalSpace& ts = *list.Items(i);
        const TXJThermalSpaceType z = ts.TypeOfZone();
        TXJGeometricSpace& g = *NewGeometricSpace();
        bs->GeometricSpaces().AddRef(&g);
        g.SetArea(ts.GetArea());
        g.SetTypeOfZone(z);
        g.SetOrientation(ts.ThermalZone() ? ts.ThermalZone()->TypeOf() : ts.TypeOf());
        g.SetSectionNo(ts.GlobalIdex() + 1);
        g.SetLevelNo(BoxUnderGroundZone(z) ? 0 : 1);
        g.Vertices().Origin = {origin.x, origin.y, FindFloorLevel(g.LevelNo(), 1, false)};
        g.SetLevel(level);
        g.SetIsConvex(true);

        FLength1 = 0;
        AddFloorOrRoof(g, estSoilFloor, std::sqrt(std::max(0.0, ts.GetArea())), z);
        AddFloorOrRoof(g, estRoof, ts.GetRoofDim(), z);
        std::vector<TXJEnveloppeSurfaceType> kinds;
        if (z == tstUnderGround || (z == tstSplitUnderGround && FWallsHeight == 0))
            kinds = {estUgWall};
        else if (z == tstSplitUnderGround)
            kinds = {estExtWall, estUgWall};
        else
            kinds = {estExtWall};
        for (const TXJEnveloppeSurfaceType t : kinds)
            for (int r = oNorth; r <= oWest; ++r) AddWall(g, t, r, ts);

        g.ExecuteSum();
        // A wall longer than the box reaches below its origin: the box moves back into its column.
        const TXJBuildingSurfaces& surfaces = g.Surfaces();
        const double dx = std::max(origin.x - surfaces.VminAbs.x, 0.0);
        const double dy = std::max(origin.y - surfaces.VminAbs.y, 0.0);
        if (dx > 0 || dy > 0) {
            g.Vertices().Origin.x += dx;
            g.Vertices().Origin.y += dy;
            for (int k = 0; k < surfaces.Count(); ++k) surfaces.Items(k)->ExecuteSum();
            g.Surfaces().ExecuteSum();
        }
        widest = std::max(widest, surfaces.Length());
        origin.y += surfaces.Width() + BoxGap;
    }

    level->Vmax.x += widest + BoxGap;
    level->Vmax.y = std::max(level->Vmax.y, origin.y);
    level->Delta = level->Vmax;
    level->VmaxAbs = level->Vmax;
    origin.y = 0;
    origin.x += widest + BoxGap;
}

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
