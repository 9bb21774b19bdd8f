#include "TXJCustomBuildingSpace.h"

#include <string>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomThermalSpace.h"
#include "TXJInputFile.h"
#include "TXJProcessEquipment.h"
#include "TXJScheduleEdit.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJRair

TXJRair::TXJRair() {}

void TXJRair::SetValues(double cHorizontal, double cVertical)
{
    FHorizontal = cHorizontal;
    FVertical = cVertical;
}

void TXJRair::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(ClassName());
    sl.addFmt("Horizontal", FHorizontal, 4, 15);
    sl.addFmt("Vertical", FVertical, 4, 15);
}

// ---------------------------------------------------------------------------------------------------------
// TXJRMaterial

TXJRMaterial::TXJRMaterial() {}

void TXJRMaterial::SetValues(double cWall12inCon, double cFloor4inCon, double cSoil12in)
{
    FWall12inCon = cWall12inCon;
    FFloor4inCon = cFloor4inCon;
    FSoil12in = cSoil12in;
}

void TXJRMaterial::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(ClassName());
    sl.addFmt("Floor4inCon", FFloor4inCon, 4, 15);
    sl.addFmt("Soil12in", FSoil12in, 4, 15);
    sl.addFmt("Wall12inCon", FWall12inCon, 4, 15);
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomBuildingSpace

TXJCustomBuildingSpace::TXJCustomBuildingSpace(TXJCustomBuilding* cBuilding, TXJHvacCustomSystem* cSystem)
    : TXJObjectOfList(nullptr), FAirFilmRes(XJCreate<TXJRair>()), FBuilding(cBuilding),
      FCookingSpec(XJCreate<TXJCookingSpec>(this)), FElectricalLoad(XJCreate<TXJElectricalLoad>(this)),
      FFloor(XJCreate<TXJFloor>(this)), FHvacSystem(cSystem), FMatRes(XJCreate<TXJRMaterial>()),
      Foccupancy(XJCreate<TXJProcessEquipment>(this, pidOccupancy)),
      FInfiltration(XJCreate<TXJProcessEquipment>(this, pidInfiltration)),
      FOutsideWalls(XJCreate<TXJOutsideWalls>(this)), FOutsideWindows(XJCreate<TXJOutsideWindows>(this)),
      FRoof(XJCreate<TXJRoof>(this)), FUnderGround(XJCreate<TXJUnderGround>(this)),
      FHeatingSchedule(XJCreate<TXJScheduleListSpaceHT>(this)),
      FCoolingSchedule(XJCreate<TXJScheduleListSpaceCL>(this)), FExhaustSpec(XJCreate<TXJExhaustSpec>(this)),
      FThermalSpaces(XJCreate<TXJThermalSpaces>(this)), FThermalZones(XJCreate<TXJThermalZones>(this)),
      FProcess(XJCreate<TXJProcessEquipment>(this, pidProcess))
{
    NumberOwnWay(0);
}

TXJCustomBuildingSpace::TXJCustomBuildingSpace(TXJCustomBuilding* cBuilding)
    : TXJCustomBuildingSpace(cBuilding, nullptr)
{}

TXJCustomBuildingSpace::TXJCustomBuildingSpace() : TXJCustomBuildingSpace(nullptr, nullptr) {}

// Freed in the original's order; the thermal spaces themselves belong to the building's list.
TXJCustomBuildingSpace::~TXJCustomBuildingSpace()
{
    FRoof.reset();
    FFloor.reset();
    FOutsideWalls.reset();
    FOutsideWindows.reset();
    FUnderGround.reset();
    FElectricalLoad.reset();
    FAirFilmRes.reset();
    FMatRes.reset();
    Foccupancy.reset();
    FInfiltration.reset();
    FThermalSpaces.reset();
    FThermalZones.reset();
    FCookingSpec.reset();
    FHeatingSchedule.reset();
    FCoolingSchedule.reset();
    FExhaustSpec.reset();
    FProcess.reset();
}

void TXJCustomBuildingSpace::SetName(const std::string& Value) { FName = CleanObjectName(Value); }

void TXJCustomBuildingSpace::SetHVAC(TXJHvacCustomSystem* HvacSys)
{
    FHvacSystem = HvacSys;
    if (HvacSys) HvacSys->BuildingSpaces().AddRef(this);
}

std::string TXJCustomBuildingSpace::Suffix() const { return "." + std::to_string(RefNo()); }

bool TXJCustomBuildingSpace::GetKindOf() const { return FIdentity != 0; }

bool TXJCustomBuildingSpace::IsOk() const { return GetIsReal() && GetArea() > 0; }

TXJGeometricSpace* TXJCustomBuildingSpace::GeometricSpace() const
{
    const TXJCustomBuildingGeometry* geometry = FBuilding ? FBuilding->Geometry() : nullptr;
    if (!geometry) return nullptr;
    const TXJGeometricSpaces& gs = geometry->GeometricSpaces();
    const int index = RefNo() - 1;
    return index >= 0 && index < gs.Count() ? gs.Items(index) : nullptr;
}

bool TXJCustomBuildingSpace::IsPlenum() const
{
    if (!FBuilding || !GetIsReal()) return false;
    // Only a drawn geometry has plenums.
    const TXJCustomBuildingGeometry* geometry = FBuilding->Geometry();
    if (!geometry || !geometry->GetIsDefined()) return false;
    const TXJGeometricSpace* gs = GeometricSpace();
    return gs && gs->IsPlenum();
}

bool TXJCustomBuildingSpace::HasCooking() const { return FCookingSpec->Enabled(); }

bool TXJCustomBuildingSpace::HasProcess() const { return FProcess->Enabled(); }

double TXJCustomBuildingSpace::GetWindowToWallRatio(TXJOrientation Orientation) const
{
    const TXJOutsideWall* wall = FOutsideWalls->WallOfOrientation(Orientation);
    const TXJOutsideWindow* window = FOutsideWindows->WindowOfOrientation(Orientation);
    if (!wall || !window || wall->Area() == 0) return 0;
    return window->Area() / wall->Area();
}

std::string TXJCustomBuildingSpace::GetOverrideScheduleIdx(TXJScheduleType TypeOf) const
{
    return FOverrideScheduleIdx.at(TypeOf);
}

void TXJCustomBuildingSpace::SetScheduleIdx(const std::string& v) { FScheduleIdx = CleanEngineText(v); }

void TXJCustomBuildingSpace::SetOverrideScheduleIdx(TXJScheduleType TypeOf, const std::string& Index)
{
    FOverrideScheduleIdx.at(TypeOf) = CleanEngineText(Index);
}

bool TXJCustomBuildingSpace::GetHaveOverrideSchedule(TXJScheduleType TypeOf) const
{
    return !FOverrideScheduleIdx.at(TypeOf).empty();
}

std::string TXJCustomBuildingSpace::GetIndScheduleIdx(TXJScheduleType TypeOf) const
{
    return GetHaveOverrideSchedule(TypeOf) ? GetOverrideScheduleIdx(TypeOf) : FScheduleIdx;
}

std::string TXJCustomBuildingSpace::GetScheduleSectionName(TXJScheduleType TypeOf) const
{
    return SystemScheduleName(GetIndScheduleIdx(TypeOf), std::string(ScheduleTypeCodes[TypeOf]));
}

bool TXJCustomBuildingSpace::GetHaveCustomSchedule(TXJScheduleType TypeOf) const
{
    // A schedule the engine templates lack was drawn in the project's schedule editor.
    const std::string name = GetScheduleSectionName(TypeOf);
    if (name.empty()) return false;
    const TXJInputFile* library = SimulationGlobals().TemplateLibrary.Get();
    return !library || !library->SectionExists(name);
}

bool TXJCustomBuildingSpace::GetCustomScheduleExists(TXJScheduleType TypeOf) const
{
    const TXJScheduleEdit* editor = SimulationGlobals().ScheduleEdit.Get();
    return editor && editor->SectionExists(GetScheduleSectionName(TypeOf));
}

TXJCustomThermalZone* TXJCustomBuildingSpace::NewThermalZone(TXJOrientation /*Dir*/)
{
    XJ_ABSTRACT(TXJCustomBuildingSpace, NewThermalZone);
}

TXJCustomThermalSpace* TXJCustomBuildingSpace::NewThermalSpace()
{
    XJ_ABSTRACT(TXJCustomBuildingSpace, NewThermalSpace);
}

void TXJCustomBuildingSpace::LoadVarList(const plat::TStringList& /*sl*/)
{
    XJ_ABSTRACT(TXJCustomBuildingSpace, LoadVarList);
}

bool TXJCustomBuildingSpace::GetEnabled() const { return IsPlenum() || (GetArea() > 0 && FHvacSystem); }

void TXJCustomBuildingSpace::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomBuildingSpace, Vlist); }

void TXJCustomBuildingSpace::Execute() { XJ_ABSTRACT(TXJCustomBuildingSpace, Execute); }

bool TXJCustomBuildingSpace::CheckUnderSizing()
{
    if (!GetIsReal()) return true;
    XJ_ABSTRACT(TXJCustomBuildingSpace, CheckUnderSizing);
}

void TXJCustomBuildingSpace::AddThermalSpaces() { XJ_ABSTRACT(TXJCustomBuildingSpace, AddThermalSpaces); }

bool TXJCustomBuildingSpace::GetIsValid() { XJ_ABSTRACT(TXJCustomBuildingSpace, GetIsValid); }

bool TXJCustomBuildingSpace::GetIsReal() const { return true; }

double TXJCustomBuildingSpace::GetArea() const { return FZoneArea + FUnderGround->Area(); }

double TXJCustomBuildingSpace::GetUnderSizingHours(TXJEnergyTransfertMode Mode) const { return 0; }

bool TXJCustomBuildingSpace::ProcessUsesLoop(TXJWaterLoopType LoopType) const
{
    switch (LoopType) {
    case wltHot: return FProcess->Enabled() && FProcess->EnergySource() == hsHotWater;
    case wltHotLT: return FProcess->Enabled() && FProcess->EnergySource() == hsHotLtWater;
    default: return false;
    }
}

double TXJCustomBuildingSpace::GetLength() const
{
    const TXJGeometricSpace* g = GeometricSpace();
    return g ? g->Length() : 0;
}

double TXJCustomBuildingSpace::GetWidth() const
{
    const TXJGeometricSpace* g = GeometricSpace();
    return g ? g->Width() : 0;
}

double TXJCustomBuildingSpace::GetCoolingSetPoint() const { return FCoolingSetPoint; }

// Air flows the serving HVAC system sums.
double TXJCustomBuildingSpace::OutsideAirFlow() const { XJ_ABSTRACT(TXJCustomBuildingSpace, OutsideAirFlow); }
double TXJCustomBuildingSpace::OutsideAirFlowRec() const { XJ_ABSTRACT(TXJCustomBuildingSpace, OutsideAirFlowRec); }
double TXJCustomBuildingSpace::ExhaustFlow() const { XJ_ABSTRACT(TXJCustomBuildingSpace, ExhaustFlow); }

void TXJCustomBuildingSpace::ExecuteSystem2()
{
    // a hook for the engine spaces
}

void TXJCustomBuildingSpace::ExecuteMat() { XJ_ABSTRACT(TXJCustomBuildingSpace, ExecuteMat); }

void TXJCustomBuildingSpace::InitVar()
{
    // Every value from the load view of the variable library; a variable it lacks (or a library not
    // loaded) reads as -1.
    const TXJvarFile* view = SimulationGlobals().LoadView.Get();
    auto var = [view](const std::string& name) { return view ? view->GetVarF(name, 0) : -1.0; };
    const double a = var("RES_" + FOutsideWalls->SurfaceTag());
    const double b = var("MAT_CO");
    const double c = var("MAT_DE");
    const double d = var("MAT_SH");
    FOutsideWalls->SetInfiltrationFactor(var(FOutsideWalls->SurfaceTag() + "_INF"));
    // The variable holds an RSI value: the factor gives the inch-pound resistance.
    FOutsideWindows->SetAirFilmRes(var(FOutsideWindows->SurfaceTag() + "_RSIAIR") * RPerRsi);
    FOutsideWindows->SetShadingCoefFactor(var(FOutsideWindows->SurfaceTag() + "_CARSF"));
    for (int i = 0; i < FOutsideWalls->Count(); ++i) FOutsideWalls->Items(i)->SetMaterial(a, b, c, d);
    FRoof->SetMaterial(var("RES_" + FRoof->SurfaceTag()), b, c, d);
    FRoof->SetTypeOf(rTypeIII);
    FAirFilmRes->SetValues(var("RES_FILM_H"), var("RES_FILM_V"));
    FMatRes->SetValues(var("RES_W_12"), var("RES_FL_4"), var("RES_SO_12"));
    for (TXJProcessEquipment* load :
         {Foccupancy.get(), static_cast<TXJProcessEquipment*>(FCookingSpec.get()), &FElectricalLoad->OutletsSpec()}) {
        load->HeatGain().Setlatent(var("CH_LAT" + load->GetTag()));
        load->HeatGain().Setsensible(var("CH_SENS" + load->GetTag()));
    }
    TXJLightingSpec& lighting = FElectricalLoad->LightingSpec();
    lighting.SetPowerFraction(var("FRAC" + lighting.GetTag()));
}

void TXJCustomBuildingSpace::loadVar(const plat::TStringList& /*sl*/) { XJ_ABSTRACT(TXJCustomBuildingSpace, loadVar); }

void TXJCustomBuildingSpace::AddSchedule(TXJScheduleType TypeOf)
{
    if (GetHaveCustomSchedule(TypeOf)) {
        // The editor's schedule, written in the engine's form by the calculation.
        const std::string name = GetScheduleSectionName(TypeOf);
        const TXJScheduleEdit* editor = SimulationGlobals().ScheduleEdit.Get();
        TXJCustomCalculation* calculation = FBuilding ? FBuilding->Calculation() : nullptr;
        if (!calculation)
            if (TXJInputFile* library = SimulationGlobals().TemplateLibrary.Get()) calculation = library->Calculation();
        if (calculation) calculation->TransformSchedule(name, editor ? editor->GetSection(name) : std::string());
        return;
    }
    TXJCustomBuilding::InputFile().AddScheduleIdx(SystemTag(std::string(ScheduleTypeCodes[TypeOf])),
                                                  GetIndScheduleIdx(TypeOf), true);
}

// ---------------------------------------------------------------------------------------------------------
// TXJBuildingSpaces

TXJBuildingSpaces::TXJBuildingSpaces(TXJCustomBuilding* cBuilding) { FBuilding = cBuilding; }

TXJBuildingSpaces::TXJBuildingSpaces(TXJHvacCustomSystem* cHvacSystem)
{
    FHvacSystem = cHvacSystem;
    SetOwnsObjects(false);
}

TXJBuildingSpaces::TXJBuildingSpaces(TXJCustomThermalSpace* cThermalSpace)
{
    FThermalSpace = cThermalSpace;
    SetOwnsObjects(false);
}

TXJCustomBuildingSpace* TXJBuildingSpaces::Items(int i) const { return static_cast<TXJCustomBuildingSpace*>(Get(i)); }

void TXJBuildingSpaces::ResetValues()
{
    FWallsArea = {};
    FWindowsArea = {};
    FFloorArea = FRoofArea = FArea = FUgFloorArea = FUgWallsArea = FPlenumsArea = 0;
    FCookingPower = {};
    FProcessPower = {};
}

double TXJBuildingSpaces::Area()
{
    if (FArea == 0) FArea = PeekArea();
    return FArea;
}

double TXJBuildingSpaces::PeekArea() const
{
    if (FArea != 0) return FArea;
    double a = 0;
    for (int i = 0; i < Count(); ++i) {
        const TXJCustomBuildingSpace* s = Items(i);
        if (s->GetIsReal() && !s->IsPlenum()) a += s->GetArea();
    }
    return a;
}

double TXJBuildingSpaces::RoofArea()
{
    if (FRoofArea == 0)
        for (int i = 0; i < Count(); ++i) FRoofArea += Items(i)->Roof().Area();
    return FRoofArea;
}

double TXJBuildingSpaces::FloorArea()
{
    if (FFloorArea == 0)
        for (int i = 0; i < Count(); ++i) FFloorArea += Items(i)->Floor().Area();
    return FFloorArea;
}

double TXJBuildingSpaces::UGFloorArea()
{
    if (FUgFloorArea == 0)
        for (int i = 0; i < Count(); ++i) FUgFloorArea += Items(i)->UnderGround().Area();
    return FUgFloorArea;
}

double TXJBuildingSpaces::UGWallsArea()
{
    if (FUgWallsArea == 0)
        for (int i = 0; i < Count(); ++i) FUgWallsArea += Items(i)->UnderGround().WallArea();
    return FUgWallsArea;
}

double TXJBuildingSpaces::PlenumsArea()
{
    if (FPlenumsArea == 0)
        for (int i = 0; i < Count(); ++i)
            if (Items(i)->IsPlenum()) FPlenumsArea += Items(i)->GetArea();
    return FPlenumsArea;
}

double TXJBuildingSpaces::TotalFloorArea() { return FloorArea() + UGFloorArea(); }

double TXJBuildingSpaces::GetDirWallsArea(int Orientation)
{
    if (Orientation < oNorth || Orientation > oWest) return 0;
    double& v = FWallsArea[static_cast<std::size_t>(Orientation)];
    if (v == 0)
        for (int i = 0; i < Count(); ++i)
            if (const auto* w = Items(i)->OutsideWalls().WallOfOrientation(static_cast<TXJOrientation>(Orientation)))
                v += w->Area();
    return v;
}

double TXJBuildingSpaces::GetDirWindowsArea(int Orientation)
{
    if (Orientation < oNorth || Orientation > oWest) return 0;
    double& v = FWindowsArea[static_cast<std::size_t>(Orientation)];
    if (v == 0)
        for (int i = 0; i < Count(); ++i)
            if (const auto* w =
                    Items(i)->OutsideWindows().WindowOfOrientation(static_cast<TXJOrientation>(Orientation)))
                v += w->Area();
    return v;
}

double TXJBuildingSpaces::WallsArea()
{
    double a = 0;
    for (int o = 1; o <= 4; ++o) a += GetDirWallsArea(o);
    return a;
}

double TXJBuildingSpaces::WindowsArea()
{
    double a = 0;
    for (int o = 1; o <= 4; ++o) a += GetDirWindowsArea(o);
    return a;
}

double TXJBuildingSpaces::WindowToWallRatio()
{
    const double walls = WallsArea();
    return walls == 0 ? 0 : WindowsArea() / walls;
}

double TXJBuildingSpaces::GetDirWindowToWallRatio(int Orientation)
{
    const double walls = GetDirWallsArea(Orientation);
    return walls == 0 ? 0 : GetDirWindowsArea(Orientation) / walls;
}

double TXJBuildingSpaces::AreaToFloorRatio()
{
    const double floor = TotalFloorArea();
    return floor > 0 ? Area() / floor : 0;
}

double TXJBuildingSpaces::RoofToFloorRatio()
{
    const double floor = TotalFloorArea();
    return floor > 0 ? RoofArea() / floor : 0;
}

double TXJBuildingSpaces::GetCookingPower(int Source)
{
    if (Source < 0 || Source > 2) return 0;
    double& v = FCookingPower[static_cast<std::size_t>(Source)];
    if (v == 0)
        for (int i = 0; i < Count(); ++i) {
            const TXJCookingSpec& cooking = Items(i)->CookingSpec();
            if (cooking.Enabled()) v += cooking.GetPower(Source);
        }
    return v;
}

double TXJBuildingSpaces::GetProcessPower(int Source)
{
    if (Source < hsElectricity || Source > hsMazoutOil) return 0;
    double& v = FProcessPower[static_cast<std::size_t>(Source)];
    if (v == 0)
        for (int i = 0; i < Count(); ++i) {
            const TXJProcessEquipment& process = Items(i)->Process();
            if (process.Enabled() && process.EnergySource() == Source) v += process.PowerBTUH();
        }
    return v;
}

void TXJBuildingSpaces::SetCookingPower(int Source, double Value)
{
    if (Source >= 0 && Source <= 2) FCookingPower[static_cast<std::size_t>(Source)] = Value;
}

void TXJBuildingSpaces::SetProcessPower(int Source, double Value)
{
    if (Source >= hsElectricity && Source <= hsMazoutOil) FProcessPower[static_cast<std::size_t>(Source)] = Value;
}

void TXJBuildingSpaces::SetDirWallsArea(int Orientation, double Value)
{
    if (Orientation >= oNorth && Orientation <= oWest) FWallsArea[static_cast<std::size_t>(Orientation)] = Value;
}

void TXJBuildingSpaces::SetDirWindowsArea(int Orientation, double Value)
{
    if (Orientation >= oNorth && Orientation <= oWest) FWindowsArea[static_cast<std::size_t>(Orientation)] = Value;
}

double TXJBuildingSpaces::TotalProcessPower()
{
    double p = 0;
    for (int s = 1; s <= 5; ++s) p += GetProcessPower(s);
    return p;
}

TXJCustomBuildingSpace* TXJBuildingSpaces::ItemByXMLID(const std::string& XMLID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->XMLID() == XMLID) return Items(i);
    return nullptr;
}

bool TXJBuildingSpaces::ProcessUsesLoop(TXJWaterLoopType LoopType) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->ProcessUsesLoop(LoopType)) return true;
    return false;
}

void TXJBuildingSpaces::AddThermalSpaces()
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) Items(i)->AddThermalSpaces();
}

void TXJBuildingSpaces::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJBuildingSpaces, Vlist); }
