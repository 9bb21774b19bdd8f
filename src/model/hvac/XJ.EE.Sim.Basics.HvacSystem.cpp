#include "XJ.EE.Sim.Basics.HvacSystem.h"

#include <array>
#include <vector>

#include "Plat.Format.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomThermalSpace.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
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

bool TXJHvacCustomSystem::IsAirSupplierAndHasRecovery() const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, GetIsAirSupplierAndHasRecovery);
}

bool TXJHvacCustomSystem::HasPool() const { XJ_ABSTRACT(TXJHvacCustomSystem, GetHasPool); }

bool TXJHvacCustomSystem::HasRefrigeratedCounter() const
{
    return FBuilding && FBuilding->RefrigeratedCounters().EquipmentOfSystem(this);
}

bool TXJHvacCustomSystem::HasColdRoom() const { return FBuilding && FBuilding->ColdRooms().EquipmentOfSystem(this); }

TXJHeatingSource TXJHvacCustomSystem::CommonSourceTypeOf() const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, GetCommonSourceTypeOf);
}

TXJHvacCustomSystem* TXJHvacCustomSystem::OtherSystem() const { XJ_ABSTRACT(TXJHvacCustomSystem, GetOtherSystem); }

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

void TXJHvacCustomSystem::AddBuildingSpace(int /*Index*/) { XJ_ABSTRACT(TXJHvacCustomSystem, AddBuildingSpace); }

void TXJHvacCustomSystem::Assign(TXJHvacCustomSystem* /*Ptr*/, bool /*Links*/) const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, Assign);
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
    XJ_ABSTRACT(TXJHvacCustomSystem, GetThermostatType);
}

TXJCustomBuildingSpace* TXJHvacCustomSystem::NewAirMakeUpSpace() { return nullptr; }
