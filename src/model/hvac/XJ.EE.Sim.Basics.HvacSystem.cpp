#include "XJ.EE.Sim.Basics.HvacSystem.h"

#include <array>
#include <vector>

#include "Plat.Format.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomThermalSpace.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HeatPumps.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Results.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJHvacCustomSystem

TXJHvacCustomSystem::TXJHvacCustomSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys,
                                         TXJHvacSystemType SType)
    : TXJObjectOfList(nullptr), FBuilding(cBuilding), FTypeOf(SType), FSubType(TypeOfSys)
{
    NumberOwnWay(0);
    InitTags("SYST", true);
    FVentilationSystem = XJCreate<TXJHvacVentilationSystem>(this);
    // The coil specifications follow the building's engine; none under an undefined one.
    const TXJCalculationType engine = XJBuildingCalculationType(FBuilding);
    FCoolingSystem = ModelFactories().NewCoolingSpec(engine, this);
    FHeatingSystem = ModelFactories().NewHeatingSpec(engine, this);
    FsysOutsideAirTo = XJCreate<TXJHvacSystems>(FBuilding, false);
    FThermalSpaces = XJCreate<TXJThermalSpaces>(this);
    FBuildingSpaces = XJCreate<TXJBuildingSpaces>(this);
}

TXJHvacCustomSystem::~TXJHvacCustomSystem() = default;

bool TXJHvacCustomSystem::HasCoolingSpec() const { return FCoolingSystem != nullptr; }

bool TXJHvacCustomSystem::HasHeatingSpec() const { return FHeatingSystem != nullptr; }

void TXJHvacCustomSystem::SetName(const std::string& Value) { FName = CleanObjectName(Value); }

std::string TXJHvacCustomSystem::SystemTag() const { return "SYS" + std::to_string(static_cast<int>(FTypeOf)); }

bool TXJHvacCustomSystem::IsBaseBoard() const { return FTypeOf == sys1; }

bool TXJHvacCustomSystem::IsHP() const { return FTypeOf == sys3; }

bool TXJHvacCustomSystem::IsPTAC() const { return FTypeOf == sys2 || FTypeOf == sys13; }

bool TXJHvacCustomSystem::IsTrueHVAC() const { return FsysCentral; }

bool TXJHvacCustomSystem::IsSingleZone() const { return FsysCentral && !FsysMultiZone; }

bool TXJHvacCustomSystem::IsSysAm() const { return FsysMakeUpAir && FsysMultiZone; }

bool TXJHvacCustomSystem::IsSysAmMonoZone() const { return IsSingleZone() && FsysMakeUpAir; }

bool TXJHvacCustomSystem::HasOutsideAirTo() const { return FsysOutsideAirTo && FsysOutsideAirTo->Count() > 0; }

bool TXJHvacCustomSystem::IsIndirectSupplier() const { return IsSingleZone() && HasOutsideAirTo(); }

bool TXJHvacCustomSystem::IsAirSupplier() const
{
    return ((IsSysAm() || IsSingleZone()) && HasOutsideAirTo()) || IsSysAmMonoZone();
}

bool TXJHvacCustomSystem::MatchesLoopUtilization(TXJLoopUtilizationType Utilization) const
{
    switch (Utilization) {
    case lutPeripheral: return FTypeOf == sys12;
    case lutCentral: return FsysBuiltUp;
    case lutBoth: return FTypeOf == sys12 || FsysBuiltUp;
    }
    return false;
}

bool TXJHvacCustomSystem::HasCooling() const { return FCoolingSystem && FCoolingSystem->Enabled(); }

void TXJHvacCustomSystem::SetsysMakeUpAir(bool v)
{
    FsysMakeUpAir = v;
    FsysIndirect = false;
    FsysVariable = false;
}

void TXJHvacCustomSystem::SetsysIndirect(bool v)
{
    FsysIndirect = v;
    FsysMakeUpAir = false;
    FsysVariable = false;
}

void TXJHvacCustomSystem::SetsysVariable(bool v)
{
    FsysVariable = v;
    FsysIndirect = false;
    FsysMakeUpAir = false;
}

void TXJHvacCustomSystem::SetsysConstant(bool v)
{
    FsysVariable = !v;
    FsysIndirect = false;
    FsysMakeUpAir = false;
}

namespace {

bool ItemEnabled(const TXJCustomHeating* Item) { return Item && Item->Enabled(); }

}   // namespace

bool TXJHvacCustomSystem::HasHeating() const { return FHeatingSystem && ItemEnabled(FHeatingSystem->Ventilation()); }

bool TXJHvacCustomSystem::HasBaseboardHeating() const
{
    return FHeatingSystem && ItemEnabled(FHeatingSystem->BaseBoard());
}

bool TXJHvacCustomSystem::HasZoneHeat() const { return FHeatingSystem && ItemEnabled(FHeatingSystem->Terminal()); }

bool TXJHvacCustomSystem::HasPreheat() const { return FHeatingSystem && ItemEnabled(FHeatingSystem->PreHeat()); }

bool TXJHvacCustomSystem::HasHumidification() const
{
    return FHeatingSystem && ItemEnabled(FHeatingSystem->Humidifier());
}

bool TXJHvacCustomSystem::HasDehumidification() const
{
    return FCoolingSystem && FCoolingSystem->DehumidificationSystem().Enabled();
}

bool TXJHvacCustomSystem::HasRecovery() const { return FVentilationSystem->RecoverySystem().Enabled(); }

bool TXJHvacCustomSystem::HasReturnAir() const { return FVentilationSystem->ReturnAirSystem().Enabled(); }

bool TXJHvacCustomSystem::HasExhaust() const { return FVentilationSystem->ExhaustSystem().Enabled(); }

bool TXJHvacCustomSystem::HasHotWater() const
{
    if (!FHeatingSystem) return false;
    const TXJCustomWaterLoop* loop = FHeatingSystem->GetWaterLoop();
    return loop && loop->Enabled();
}

bool TXJHvacCustomSystem::IsAirSupplierAndHasRecovery() const { return IsAirSupplier() && HasRecovery(); }

bool TXJHvacCustomSystem::HasPool() const { return FBuilding && FBuilding->Pools().EquipmentOfSystem(this); }

bool TXJHvacCustomSystem::HasPoolOA() const
{
    return FCoolingSystem && FCoolingSystem->DehumidificationSystem().TypeOf() == dhtOutsideAir && HasPool();
}

bool TXJHvacCustomSystem::HasRefrigeratedCounter() const
{
    return FBuilding && FBuilding->RefrigeratedCounters().EquipmentOfSystem(this);
}

bool TXJHvacCustomSystem::HasColdRoom() const { return FBuilding && FBuilding->ColdRooms().EquipmentOfSystem(this); }

TXJCustomEquipment* TXJHvacCustomSystem::RefrigerationEquipment() const
{
    if (!FBuilding) return nullptr;
    if (TXJCustomEquipment* e = FBuilding->RefrigeratedCounters().EquipmentOfSystem(this)) return e;
    return FBuilding->ColdRooms().EquipmentOfSystem(this);
}

bool TXJHvacCustomSystem::HasWaterCooledRefrigeration() const
{
    const auto* e = static_cast<const TXJCustomRefrigerationEquipment*>(RefrigerationEquipment());
    return e && e->TypeOfCondenser() == rctWaterCooled;
}

bool TXJHvacCustomSystem::NeedAntiFoggingFunction() const
{
    if (!HasRefrigeratedCounter()) return false;
    // The counters' levels decide; their function test belongs to the refrigeration unit.
    XJ_ABSTRACT(TXJHvacCustomSystem, NeedAntiFoggingFunction);
}

TXJCustomSource* TXJHvacCustomSystem::CommonSource() const
{
    if (!FHeatingSystem) return nullptr;
    for (TXJCustomHeating* item : {static_cast<TXJCustomHeating*>(FHeatingSystem->Ventilation()),
                                   static_cast<TXJCustomHeating*>(FHeatingSystem->PreHeat()),
                                   static_cast<TXJCustomHeating*>(FHeatingSystem->Humidifier())})
        if (item && item->Source().IsFuel()) return &item->Source();
    return nullptr;
}

TXJHeatingSource TXJHvacCustomSystem::CommonSourceTypeOf() const
{
    const TXJCustomSource* source = CommonSource();
    return source ? source->TypeOf() : hsNone;
}

double TXJHvacCustomSystem::FuelEfficiency() const
{
    const TXJCustomSource* source = CommonSource();
    return source ? source->FuelEfficiency() : 0;
}

TXJWaterPumpControlType TXJHvacCustomSystem::WaterPumpControl() const
{
    const TXJHvacSystems* systems = FHvacSystems ? FHvacSystems : (FBuilding ? &FBuilding->HvacSystems() : nullptr);
    for (TXJWaterLoopType type : {wltHot, wltChilled}) {
        const TXJCustomWaterLoop* loop = XJBuildingWaterLoop(FBuilding, type);
        if (loop && loop->GetVariableSpeedDrive() && systems && systems->LoopInUse(type)) return wpcVariable;
    }
    return wpcConstant;
}

int TXJHvacCustomSystem::WaterControlType() const
{
    const TXJVentilationHeating* vent = FHeatingSystem ? FHeatingSystem->Ventilation() : nullptr;
    return (HasCooling() && FSubType == sys5 ? 1 : 0) + (vent && vent->Source().TypeOf() == hsHotWater ? 2 : 0);
}

double TXJHvacCustomSystem::SupplyCorrection() const
{
    if (FTypeOf != sys2) return 1;
    const TXJVentilationHeating* vent = FHeatingSystem ? FHeatingSystem->Ventilation() : nullptr;
    const bool cooling = HasCooling();
    const bool heatPump = vent && vent->Source().TypeOf() == hsHeatPump;
    if (cooling && heatPump) return 0;
    return cooling || heatPump ? 0.5 : 1;
}

double TXJHvacCustomSystem::ExhaustToSupplyRatio() const
{
    const double supply = FVentilationSystem->Supply();
    if (supply == 0) return 0;
    double exhaust = 0;
    for (int i = 0; i < FBuildingSpaces->Count(); ++i) exhaust += FBuildingSpaces->Items(i)->ExhaustFlow();
    return exhaust / supply;
}

bool TXJHvacCustomSystem::HasNoFlow() const
{
    return FsysCentral && !IsAirSupplier() && FVentilationSystem->Supply() == 0 && !FVentilationSystem->Autosize();
}

bool TXJHvacCustomSystem::IsUnderFlow() const
{
    return FsysCentral && !IsAirSupplier() && !FVentilationSystem->Autosize() && ExhaustToSupplyRatio() > 1;
}

bool TXJHvacCustomSystem::HasHotWaterHeating() const
{
    if (!FHeatingSystem) return false;
    const TXJHeatings& items = FHeatingSystem->Heatings();
    for (int i = 0; i < items.Count(); ++i) {
        const TXJCustomHeating* item = items.Items(i);
        if (item->TypeOf() != hitHumidifier && item->Source().IsHotWater()) return true;
    }
    return false;
}

bool TXJHvacCustomSystem::HasInternalZones() const
{
    for (int i = 0; i < FThermalSpaces->Count(); ++i)
        if (FThermalSpaces->Items(i)->IsInternal()) return true;
    return false;
}

TXJHvacCustomSystem* TXJHvacCustomSystem::OtherSystem() const
{
    const TXJCustomBuilding* other = FBuilding ? FBuilding->OtherBuilding() : nullptr;
    return other ? other->HvacSystems().ItemByXMLID(FXMLID) : nullptr;
}

bool TXJHvacCustomSystem::HasSameSpaces() const
{
    const TXJHvacCustomSystem* other = OtherSystem();
    if (!other || other->BuildingSpaces().Count() != FBuildingSpaces->Count()) return false;
    for (int i = 0; i < FBuildingSpaces->Count(); ++i) {
        const TXJCustomBuildingSpace* twin = FBuildingSpaces->Items(i)->OtherBuildingSpace();
        if (!twin || !twin->HvacSystem() || twin->HvacSystem()->XMLID() != FXMLID) return false;
    }
    return true;
}

TXJHeatPump* TXJHvacCustomSystem::HeatPump() const
{
    if (!FBuilding || FBuilding->HeatPumpsAA().Count() == 0) return nullptr;
    return FBuilding->HeatPumpsAA().Items(0);
}

double TXJHvacCustomSystem::HeatingCapacity() const
{
    return FSimulatedSystem ? FSimulatedSystem->GetHCcapacity(etmHeating) : 0;
}

double TXJHvacCustomSystem::SizingRatio() const
{
    if (FsysCentral || IsBaseBoard() || !FsysAirMakeUp) return FSizingRatio;
    return FvSyst ? FvSyst->GetVarF("DIM_RAT", FsysAirMakeUp->IsSysAm() ? 0 : 1) : -1;
}

void TXJHvacCustomSystem::DetachLinks()
{
    for (int i = 0; i < FBuildingSpaces->Count(); ++i)
        if (FBuildingSpaces->Items(i)->HvacSystem() == this) FBuildingSpaces->Items(i)->SetHvacSystem(nullptr);
    for (int i = 0; i < FThermalSpaces->Count(); ++i)
        if (FThermalSpaces->Items(i)->Spaces() == FThermalSpaces.get()) FThermalSpaces->Items(i)->SetSpaces(nullptr);
    if (FsysAirMakeUp)
        while (FsysAirMakeUp->sysOutsideAirTo().Remove(this) >= 0) {
        }
    FsysAirMakeUp = nullptr;
    for (int i = 0; i < FsysOutsideAirTo->Count(); ++i)
        if (FsysOutsideAirTo->Items(i)->sysAirMakeUp() == this) FsysOutsideAirTo->Items(i)->SetsysAirMakeUp(nullptr);
    FsysOutsideAirTo->Clear();
    if (FSimulatedSystem && FSimulatedSystem->HvacSystem() == this) FSimulatedSystem->SetHvacSystem(nullptr);
    FSimulatedSystem = nullptr;
    if (!FBuilding) return;
    // Whatever else of the building refers to the system or to one of its schedules.
    const TXJBuildingSpaces& spaces = FBuilding->BuildingSpaces();
    for (int i = 0; i < spaces.Count(); ++i) {
        TXJCustomBuildingSpace* space = spaces.Items(i);
        if (space->HvacSystem() == this) space->SetHvacSystem(nullptr);
        for (TXJscheduleList* sch : {static_cast<TXJscheduleList*>(&space->HeatingSchedule()),
                                     static_cast<TXJscheduleList*>(&space->CoolingSchedule())})
            if (sch->LinkedSchedule() && sch->LinkedSchedule()->HvacSystem() == this) sch->SetLinkedSchedule(nullptr);
    }
    const TXJThermalSpaces& thermal = FBuilding->ThermalSpaces();
    for (int i = 0; i < thermal.Count(); ++i)
        if (thermal.Items(i)->Spaces() == FThermalSpaces.get()) thermal.Items(i)->SetSpaces(nullptr);
    const TXJHvacSystems& systems = FBuilding->HvacSystems();
    for (int i = 0; i < systems.Count(); ++i) {
        TXJHvacCustomSystem* other = systems.Items(i);
        if (other == this) continue;
        if (other->sysAirMakeUp() == this) other->SetsysAirMakeUp(nullptr);
        while (other->sysOutsideAirTo().Remove(this) >= 0) {
        }
        const TXJHvacVentilationSystem& vent = other->VentilationSystem();
        for (TXJscheduleList* sch : {static_cast<TXJscheduleList*>(&vent.Schedule()),
                                     static_cast<TXJscheduleList*>(&vent.OutsideAirSystem().ScheduleAN()),
                                     static_cast<TXJscheduleList*>(&vent.OutsideAirSystem().ScheduleDA())})
            if (sch->LinkedSchedule() && sch->LinkedSchedule()->HvacSystem() == this) sch->SetLinkedSchedule(nullptr);
    }
    const TXJSimulatedHvacSystems& simulated = FBuilding->SimulatedHvacSystems();
    for (int i = 0; i < simulated.Count(); ++i)
        if (simulated.Items(i)->HvacSystem() == this) simulated.Items(i)->SetHvacSystem(nullptr);
}

void TXJHvacCustomSystem::SetSystemFlags()
{
    // Central, multi-zone, built-up, dual duct, variable by type: 0 .. 13, then sysNil.
    struct TKind {
        bool Central, MultiZone, BuiltUp, DualDuct, Variable;
    };
    static constexpr std::array<TKind, 15> Kinds{{{true, true, false, false, false},
                                                  {false, false, false, false, false},
                                                  {false, false, false, false, false},
                                                  {false, false, false, false, false},
                                                  {true, false, false, false, false},
                                                  {true, false, true, false, false},
                                                  {true, true, false, false, false},
                                                  {true, true, false, false, true},
                                                  {true, true, true, false, false},
                                                  {true, true, true, false, true},
                                                  {true, true, true, true, false},
                                                  {true, true, true, true, true},
                                                  {false, false, false, false, false},
                                                  {false, false, false, false, false},
                                                  {true, false, false, false, false}}};
    const TKind& k = Kinds.at(FTypeOf);
    FsysCentral = k.Central;
    FsysMultiZone = k.MultiZone;
    // Type 0 is built-up only in its water-control variant.
    FsysBuiltUp = FTypeOf == sys0 ? FSubType == sys5 : k.BuiltUp;
    FsysDualDuct = k.DualDuct;
    FsysVariable = k.Variable;
    const bool packagedOrBuiltUp = FTypeOf == sys4 || FTypeOf == sys5;
    FsysMakeUpAir = FTypeOf == sys0 || (packagedOrBuiltUp && FVentilationSystem->Supply() < 0);
    FsysIndirect = packagedOrBuiltUp && HasOutsideAirTo();
    FvSyst = SimulationGlobals().SystemViews.at(FTypeOf).Get();
}

void TXJHvacCustomSystem::AddOutSideAirto(TXJHvacCustomSystem* Sys)
{
    if (!Sys) return;
    FsysOutsideAirTo->AddRef(Sys);
    Sys->SetsysAirMakeUp(this);
}

int TXJHvacCustomSystem::ValueIndex() const
{
    if (IsSysAm()) return FsysBuiltUp ? 1 : 0;
    return (IsSysAmMonoZone() ? 1 : 0) + (IsIndirectSupplier() ? 2 : 0);
}

bool TXJHvacCustomSystem::CheckSystemStaticPressure()
{
    auto check = [this](int WarningNo, double Pressure, double Max) {
        if (Pressure > Max && FBuilding)
            FBuilding->Warnings().AddError(WarningNo,
                                           {"HvacSystemName=" + FName, "XMLID=" + FXMLID,
                                            "Value=" + plat::FloatToStr(Pressure, FileFormatSettings),
                                            "MaxValue=" + plat::FloatToStr(Max, FileFormatSettings)},
                                           FXMLID);
    };
    const TXJHvacVentilationSystem& vent = *FVentilationSystem;
    check(200079, vent.CorrectedStaticPressure(), vent.MaxStaticPressure());
    const TXJHvacVentilationReturnAirSystem& ret = vent.ReturnAirSystem();
    check(200080, ret.CorrectedStaticPressure(), ret.MaxStaticPressure());
    return true;
}

void RegisterHvacSystemLinks()
{
    BuildingLinks().SystemCheckStaticPressure = [](TXJHvacCustomSystem* s) {
        return !s || s->CheckSystemStaticPressure();
    };
}

bool TXJHvacCustomSystem::HasNoBuildingSpaces() const
{
    return IsSysAm() ? FsysOutsideAirTo->Count() == 0 : FBuildingSpaces->Count() == 0;
}

void TXJHvacCustomSystem::AddBuildingSpace(int Index)
{
    if (!FBuilding) return;
    TXJBuildingSpaces& spaces = FBuilding->BuildingSpaces();
    auto serve = [this](TXJCustomBuildingSpace* space) {
        FBuildingSpaces->AddRef(space);
        space->SetHvacSystem(this);
    };
    const TXJCustomBuildingGeometry* geometry = FBuilding->Geometry();
    if (!geometry || !geometry->GetIsDefined()) {
        serve(spaces.Items(Index));
        return;
    }
    // Drawn geometry: the building spaces follow the geometric spaces position by position; the first
    // plenum of the level numbered like the system is its return plenum.
    const TXJGeometricSpaces& geometric = geometry->GeometricSpaces();
    for (int i = 0; i < geometric.Count(); ++i) {
        const TXJGeometricSpace* gs = geometric.Items(i);
        if (gs->IsPlenum()) {
            if (!FPlenumBuildingSpace && gs->LevelNo() == RefNo()) FPlenumBuildingSpace = spaces.Items(i);
        } else if (gs->IdxSpace() == Index)
            serve(spaces.Items(i));
    }
}

void TXJHvacCustomSystem::Assign(TXJHvacCustomSystem* Ptr, bool Links) const
{
    if (!Ptr) return;
    Ptr->SetXMLID(FXMLID);
    if (Links) {
        Ptr->SetsysAirMakeUp(FsysAirMakeUp);
        for (int i = 0; i < FsysOutsideAirTo->Count(); ++i) Ptr->sysOutsideAirTo().AddRef(FsysOutsideAirTo->Items(i));
    }
    FVentilationSystem->AssignTo(Ptr->VentilationSystem());
    if (FCoolingSystem && Ptr->CoolingSystem()) FCoolingSystem->AssignTo(Ptr->CoolingSystem());
    if (FHeatingSystem && Ptr->HeatingSystem()) FHeatingSystem->AssignTo(Ptr->HeatingSystem());
}

bool TXJHvacCustomSystem::UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const
{
    switch (LoopType) {
    case wltHot:
    case wltHotLT: return FHeatingSystem && FHeatingSystem->UsesLoop(LoopType, Utilization);
    case wltChilled:
    case wltChilledDummy: return FCoolingSystem && FCoolingSystem->UsesLoop(LoopType, Utilization);
    case wltHeatPump: return IsHP();
    default: return false;
    }
}

void TXJHvacCustomSystem::InitVar() { XJ_ABSTRACT(TXJHvacCustomSystem, InitVar); }

void TXJHvacCustomSystem::LoadVarList(const plat::TStringList& /*sl*/)
{
    XJ_ABSTRACT(TXJHvacCustomSystem, LoadVarList);
}

bool TXJHvacCustomSystem::IsValid()
{
    SetSystemFlags();
    const std::vector<std::string> values{"HvacSystemName=" + FName, "XMLID=" + FXMLID};
    if (IsIndirectSupplier() && HasNoBuildingSpaces()) {
        if (FBuilding) FBuilding->Errors().AddError(100048, values, FXMLID);
        return false;
    }
    if (HasNoBuildingSpaces()) {
        if (FBuilding) FBuilding->Warnings().AddError(200006, values, FXMLID);
        // The building's check takes the system out of its list.
        throw XJEx_DeleteHVAC("Système sans espace desservi : " + FName);
    }
    return IsValidComponents();
}

bool TXJHvacCustomSystem::IsValidComponents() { XJ_ABSTRACT(TXJHvacCustomSystem, IsValidComponents); }

bool TXJHvacCustomSystem::GetEnabled() const { return FBuildingSpaces->Count() > 0; }

double TXJHvacCustomSystem::GetRefrigerationEnergy(int Month, int Kind) const
{
    // Every kind is 0 without simulated results (the defrost adjustment scales the defrost energy) and
    // for a system that serves no refrigeration.
    if (!FSimulatedSystem || !FBuilding) return 0;
    const TXJCustomEquipment* served = FBuilding->RefrigeratedCounters().EquipmentOfSystem(this);
    if (!served) served = FBuilding->ColdRooms().EquipmentOfSystem(this);
    if (!served) return 0;
    const double total = FSimulatedSystem->GetRefgTotalEnergy(Month);
    switch (Kind) {
    case 0: return FSimulatedSystem->GetRefgDefrostEnergy(Month);
    case 1: return total;
    default: break;
    }
    // The adjustment is 0 unless a level defrosts by hot gas; the hot-gas share needs the levels' defrost
    // ratios and efficiencies, which the refrigeration unit computes.
    const TXJTemperatureLevels& levels =
        static_cast<const TXJCustomRefrigerationEquipment*>(served)->TemperatureLevels();
    for (int i = 0; i < levels.Count(); ++i)
        if (levels.Items(i)->Defrosting() == rdftHotGas) XJ_ABSTRACT(TXJHvacCustomSystem, GetRefrigerationEnergy);
    return Kind == 2 ? total : 0;
}

double TXJHvacCustomSystem::GetSpaceHeatCorrection(int Month) const
{
    if (!IsPTAC() || !FSimulatedSystem || !FHeatingSystem) return 0;
    const TXJBaseBoardHeating* baseBoard = FHeatingSystem->BaseBoard();
    if (!baseBoard || baseBoard->Source().TypeOf() != hsElectricity) return 0;
    constexpr double kWhPerKBtu = 1000 / 3.412969;
    double c = FSimulatedSystem->GetSystemLoad(3, Month) * kWhPerKBtu;
    if (const TXJVentilationHeating* vent = FHeatingSystem->Ventilation())
        if (vent->Source().TypeOf() == hsElectricity || vent->Source().TypeOf() == hsHeatPump)
            c += FSimulatedSystem->GetSystemLoad(2, Month) * kWhPerKBtu;
    return c - FSimulatedSystem->GetSystemUtility(0, Month);
}

std::string TXJHvacCustomSystem::GetTag() const { return GetTag0() + "-" + std::to_string(RefNo()); }

void TXJHvacCustomSystem::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJHvacCustomSystem, Vlist); }

void TXJHvacCustomSystem::Execute() { XJ_ABSTRACT(TXJHvacCustomSystem, Execute); }

void TXJHvacCustomSystem::ExecuteHeader() { XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteHeader); }

void TXJHvacCustomSystem::AdjustComponents() { XJ_ABSTRACT(TXJHvacCustomSystem, AdjustComponents); }

void TXJHvacCustomSystem::ExecuteEnd()
{
    // the last step of the component writing
}

void TXJHvacCustomSystem::ExecuteExpanded()
{
    // the EnergyPlus system writes its expand templates
}

void TXJHvacCustomSystem::ExecuteZonal() { XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteZonal); }

void TXJHvacCustomSystem::ExecuteSys1() { XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteSys1); }

void TXJHvacCustomSystem::ExecuteSys2() { XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteSys2); }

void TXJHvacCustomSystem::ExecuteSys3() { XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteSys3); }

void TXJHvacCustomSystem::ExecuteMultiZoneConstant() { XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteMultiZoneConstant); }

void TXJHvacCustomSystem::ExecuteMultiZoneVariable() { XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteMultiZoneVariable); }

void TXJHvacCustomSystem::ExecuteBuiltUp()
{
    // nothing here
}

void TXJHvacCustomSystem::ExecuteSingleZone() { XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteSingleZone); }

void TXJHvacCustomSystem::ExecuteMultiZone()
{
    // nothing here
}

void TXJHvacCustomSystem::ExecuteDualDuct()
{
    // nothing here
}

void TXJHvacCustomSystem::ExecuteAirMakeUp() { XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteAirMakeUp); }

std::string TXJHvacCustomSystem::GetNameSection() const { return std::to_string(static_cast<int>(FTypeOf)); }

bool TXJHvacCustomSystem::GetGoAutoSize() const { return true; }

TXJZoneThermostatType TXJHvacCustomSystem::GetThermostatType() const
{
    return HasBaseboardHeating() || !HasZoneHeat() ? ztProportional : ztReserveAction;
}

TXJCustomBuildingSpace* TXJHvacCustomSystem::NewAirMakeUpSpace() { return nullptr; }
