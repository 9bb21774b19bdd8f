#include "XJ.EE.Sim.Basics.HvacSystem.h"

#include "TXJCustomBuildingSpace.h"
#include "TXJCustomThermalSpace.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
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

bool TXJHvacCustomSystem::HasCoolingSpec() const
{
    return FCoolingSystem != nullptr;
}

bool TXJHvacCustomSystem::HasHeatingSpec() const
{
    return FHeatingSystem != nullptr;
}

void TXJHvacCustomSystem::SetName(const std::string& Value)
{
    FName = CleanObjectName(Value);
}

std::string TXJHvacCustomSystem::SystemTag() const
{
    return "SYS" + std::to_string(static_cast<int>(FTypeOf));
}

bool TXJHvacCustomSystem::IsBaseBoard() const
{
    return FTypeOf == sys1;
}

bool TXJHvacCustomSystem::IsHP() const
{
    return FTypeOf == sys3;
}

bool TXJHvacCustomSystem::IsPTAC() const
{
    return FTypeOf == sys2 || FTypeOf == sys13;
}

bool TXJHvacCustomSystem::IsTrueHVAC() const
{
    return FsysCentral;
}

bool TXJHvacCustomSystem::IsSingleZone() const
{
    return FsysCentral && !FsysMultiZone;
}

bool TXJHvacCustomSystem::IsSysAm() const
{
    return FsysMakeUpAir && FsysMultiZone;
}

bool TXJHvacCustomSystem::IsSysAmMonoZone() const
{
    return IsSingleZone() && FsysMakeUpAir;
}

bool TXJHvacCustomSystem::HasOutsideAirTo() const
{
    return FsysOutsideAirTo && FsysOutsideAirTo->Count() > 0;
}

bool TXJHvacCustomSystem::IsIndirectSupplier() const
{
    return IsSingleZone() && HasOutsideAirTo();
}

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

bool TXJHvacCustomSystem::HasCooling() const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, GetHasCooling);
}

bool TXJHvacCustomSystem::IsAirSupplierAndHasRecovery() const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, GetIsAirSupplierAndHasRecovery);
}

bool TXJHvacCustomSystem::HasPool() const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, GetHasPool);
}

bool TXJHvacCustomSystem::HasRefrigeratedCounter() const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, GetHasRefrigeratedCounter);
}

bool TXJHvacCustomSystem::HasColdRoom() const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, GetHasColdRoom);
}

TXJHeatingSource TXJHvacCustomSystem::CommonSourceTypeOf() const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, GetCommonSourceTypeOf);
}

TXJHvacCustomSystem* TXJHvacCustomSystem::OtherSystem() const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, GetOtherSystem);
}

void TXJHvacCustomSystem::SetSystemFlags()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, SetSystemFlags);
}

void TXJHvacCustomSystem::AddOutSideAirto(TXJHvacCustomSystem* /*Sys*/)
{
    XJ_ABSTRACT(TXJHvacCustomSystem, AddOutSideAirto);
}

void TXJHvacCustomSystem::AddBuildingSpace(int /*Index*/)
{
    XJ_ABSTRACT(TXJHvacCustomSystem, AddBuildingSpace);
}

void TXJHvacCustomSystem::Assign(TXJHvacCustomSystem* /*Ptr*/, bool /*Links*/) const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, Assign);
}

bool TXJHvacCustomSystem::UsesLoop(TXJWaterLoopType /*LoopType*/, TXJLoopUtilizationType /*Utilization*/) const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, UsesLoop);
}

void TXJHvacCustomSystem::InitVar()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, InitVar);
}

void TXJHvacCustomSystem::LoadVarList(const plat::TStringList& /*sl*/)
{
    XJ_ABSTRACT(TXJHvacCustomSystem, LoadVarList);
}

bool TXJHvacCustomSystem::IsValid()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, GetIsValid);
}

bool TXJHvacCustomSystem::GetEnabled() const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, GetEnabled);
}

std::string TXJHvacCustomSystem::GetTag() const
{
    return GetTag0() + "-" + std::to_string(RefNo());
}

void TXJHvacCustomSystem::Vlist(TXJvarList& /*sl*/)
{
    XJ_ABSTRACT(TXJHvacCustomSystem, Vlist);
}

void TXJHvacCustomSystem::Execute()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, Execute);
}

void TXJHvacCustomSystem::ExecuteHeader()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteHeader);
}

void TXJHvacCustomSystem::AdjustComponents()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, AdjustComponents);
}

void TXJHvacCustomSystem::ExecuteEnd()
{
    // the last step of the component writing
}

void TXJHvacCustomSystem::ExecuteExpanded()
{
    // the EnergyPlus system writes its expand templates
}

void TXJHvacCustomSystem::ExecuteZonal()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteZonal);
}

void TXJHvacCustomSystem::ExecuteSys1()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteSys1);
}

void TXJHvacCustomSystem::ExecuteSys2()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteSys2);
}

void TXJHvacCustomSystem::ExecuteSys3()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteSys3);
}

void TXJHvacCustomSystem::ExecuteMultiZoneConstant()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteMultiZoneConstant);
}

void TXJHvacCustomSystem::ExecuteMultiZoneVariable()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteMultiZoneVariable);
}

void TXJHvacCustomSystem::ExecuteBuiltUp()
{
    // nothing here
}

void TXJHvacCustomSystem::ExecuteSingleZone()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteSingleZone);
}

void TXJHvacCustomSystem::ExecuteMultiZone()
{
    // nothing here
}

void TXJHvacCustomSystem::ExecuteDualDuct()
{
    // nothing here
}

void TXJHvacCustomSystem::ExecuteAirMakeUp()
{
    XJ_ABSTRACT(TXJHvacCustomSystem, ExecuteAirMakeUp);
}

std::string TXJHvacCustomSystem::GetNameSection() const
{
    return std::to_string(static_cast<int>(FTypeOf));
}

bool TXJHvacCustomSystem::GetGoAutoSize() const
{
    return true;
}

TXJZoneThermostatType TXJHvacCustomSystem::GetThermostatType() const
{
    XJ_ABSTRACT(TXJHvacCustomSystem, GetThermostatType);
}

TXJCustomBuildingSpace* TXJHvacCustomSystem::NewAirMakeUpSpace()
{
    return nullptr;
}
