#pragma once
// One HVAC system of a simulated building, independent of the engine.
#include <memory>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

namespace plat {
class TStringList;
}   // namespace plat
class TXJCustomBuilding;
class TXJHvacCustomCoolingSystem;
class TXJHvacCustomHeatingSystem;
class TXJHvacSystems;
class TXJBuildingSpaces;
class TXJThermalSpaces;
class TXJHvacVentilationSystem;
class TXJvarFile;
class TXJSimulatedHvacSystem;
class TXJCustomBuildingSpace;
class TXJCustomEquipment;
class TXJCustomSource;
class TXJHeatPump;

// One HVAC system of a simulated building. Its Create takes (building, sub-type, type) in the order the
// building's NewHvac passes them; its reference number is the object's RefNo, set by the building.
class TXJHvacCustomSystem : public TXJObjectOfList {
public:
    TXJHvacCustomSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys, TXJHvacSystemType SType);
    ~TXJHvacCustomSystem() override;

    TXJCustomBuilding* Building() const { return FBuilding; }
    // The coil specifications; none for a system of a building without engine.
    TXJHvacCustomCoolingSystem* CoolingSystem() const { return FCoolingSystem.get(); }
    TXJHvacCustomHeatingSystem* HeatingSystem() const { return FHeatingSystem.get(); }
    TXJHvacVentilationSystem& VentilationSystem() const { return *FVentilationSystem; }
    TXJBuildingSpaces& BuildingSpaces() const { return *FBuildingSpaces; }
    TXJThermalSpaces& ThermalSpaces() const { return *FThermalSpaces; }
    TXJHvacSystems& sysOutsideAirTo() const { return *FsysOutsideAirTo; }
    const std::string& XMLID() const { return FXMLID; }
    void SetXMLID(const std::string& v) { FXMLID = v; }
    const std::string& Name() const { return FName; }
    TXJHvacSystemType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJHvacSystemType v) { FTypeOf = v; }
    TXJHvacSystemType SubType() const { return FSubType; }
    void SetSubType(TXJHvacSystemType v) { FSubType = v; }
    TXJHvacCustomSystem* sysAirMakeUp() const { return FsysAirMakeUp; }
    void SetsysAirMakeUp(TXJHvacCustomSystem* v) { FsysAirMakeUp = v; }
    TXJHvacSystems* HvacSystems() const { return FHvacSystems; }
    void SetHvacSystems(TXJHvacSystems* v) { FHvacSystems = v; }
    std::int32_t IdxAirMakeUp() const { return FIdxAirMakeUp; }
    void SetIdxAirMakeUp(std::int32_t v) { FIdxAirMakeUp = v; }
    TXJvarFile* vSyst() const { return FvSyst; }
    TXJSimulatedHvacSystem* SimulatedSystem() const { return FSimulatedSystem; }
    void SetSimulatedSystem(TXJSimulatedHvacSystem* v) { FSimulatedSystem = v; }
    TXJCustomBuildingSpace* PlenumBuildingSpace() const { return FPlenumBuildingSpace; }
    void SetPlenumBuildingSpace(TXJCustomBuildingSpace* v) { FPlenumBuildingSpace = v; }

    bool HasCoolingSpec() const;
    bool HasHeatingSpec() const;
    void SetName(const std::string& Value);
    std::string SystemTag() const;

    // The kind flags; each setter of a derived kind keeps the flags exclusive.
    bool sysCentral() const { return FsysCentral; }
    void SetsysCentral(bool v) { FsysCentral = v; }
    bool sysMultiZone() const { return FsysMultiZone; }
    void SetsysMultiZone(bool v) { FsysMultiZone = v; }
    bool sysBuiltUp() const { return FsysBuiltUp; }
    void SetsysBuiltUp(bool v) { FsysBuiltUp = v; }
    bool sysDualDuct() const { return FsysDualDuct; }
    void SetsysDualDuct(bool v) { FsysDualDuct = v; }
    bool sysMakeUpAir() const { return FsysMakeUpAir; }
    void SetsysMakeUpAir(bool v);
    bool sysIndirect() const { return FsysIndirect; }
    void SetsysIndirect(bool v);
    bool sysVariable() const { return FsysVariable; }
    void SetsysVariable(bool v);
    bool sysZonal() const { return !FsysCentral; }
    void SetsysZonal(bool v) { FsysCentral = !v; }
    bool sysSingleZone() const { return FsysCentral && !FsysMultiZone; }
    void SetsysSingleZone(bool v) { FsysMultiZone = !v; }
    bool sysPackaged() const { return FsysCentral && !FsysBuiltUp; }
    void SetsysPackaged(bool v) { FsysBuiltUp = !v; }
    bool sysSimpleDuct() const { return FsysCentral && !FsysDualDuct; }
    void SetsysSimpleDuct(bool v) { FsysDualDuct = !v; }
    bool sysConstant() const { return FsysCentral && !FsysVariable && !FsysIndirect && !FsysMakeUpAir; }
    void SetsysConstant(bool v);

    bool IsBaseBoard() const;
    bool IsHP() const;
    bool IsPTAC() const;
    bool IsTrueHVAC() const;
    bool IsSingleZone() const;
    bool IsSysAm() const;
    bool IsSysAmMonoZone() const;
    bool IsPolyzone() const { return FsysMultiZone && !FsysMakeUpAir; }
    bool HasOutsideAirTo() const;
    bool IsIndirectSupplier() const;
    bool IsAirSupplier() const;
    bool IsSysAmAndHasRecovery() const { return IsSysAm() && HasRecovery(); }
    bool HasAirMakeUp() const { return FsysAirMakeUp != nullptr; }
    bool HasAirMakeUpAndRecovery() const { return FsysAirMakeUp && FsysAirMakeUp->IsSysAmAndHasRecovery(); }
    bool IsConnectedToPolyAirMakeUp() const { return FsysAirMakeUp && FsysAirMakeUp->IsSysAm(); }
    bool IsConnectedToMonoAirMakeUp() const { return FsysAirMakeUp && FsysAirMakeUp->IsSingleZone(); }
    bool IsConnectedToMonoIndirect() const { return FsysAirMakeUp && FsysAirMakeUp->IsIndirectSupplier(); }
    bool MatchesLoopUtilization(TXJLoopUtilizationType Utilization) const;

    // The enabled state of each component; no heating item is enabled without coil specifications.
    bool HasHeating() const;
    bool HasBaseboardHeating() const;
    bool HasZoneHeat() const;
    bool HasPreheat() const;
    bool HasHumidification() const;
    bool HasCooling() const;
    bool HasDehumidification() const;
    bool HasRecovery() const;
    bool HasReturnAir() const;
    bool HasExhaust() const;
    bool HasHotWater() const;

    bool IsAirSupplierAndHasRecovery() const;
    bool HasPool() const;
    // Tests the dehumidification type before the building's pools.
    bool HasPoolOA() const;
    bool HasRefrigeratedCounter() const;
    bool HasColdRoom() const;
    bool HasRefrigeration() const { return HasRefrigeratedCounter() || HasColdRoom(); }
    // The counters served, else the cold rooms served, else none.
    TXJCustomEquipment* RefrigerationEquipment() const;
    bool HasWaterCooledRefrigeration() const;
    bool NeedAntiFoggingFunction() const;
    // The first fuel source of the ventilation heating, the preheat and the humidifier, in that order.
    TXJCustomSource* CommonSource() const;
    TXJHeatingSource CommonSourceTypeOf() const;
    double FuelEfficiency() const;
    TXJWaterPumpControlType WaterPumpControl() const;
    int WaterControlType() const;
    TXJZoneThermostatType ThermostatType() const { return GetThermostatType(); }
    std::string NameSection() const { return GetNameSection(); }
    bool GoAutoSize() const { return GetGoAutoSize(); }
    double SupplyCorrection() const;
    double ExhaustToSupplyRatio() const;
    bool HasNoFlow() const;
    bool IsUnderFlow() const;
    bool HasHotWaterHeating() const;
    bool HasInternalZones() const;
    // The twin of the system (same XMLID in any case) in the building's other building.
    TXJHvacCustomSystem* OtherSystem() const;
    bool IsNew() const { return OtherSystem() == nullptr; }
    bool HasSameSpaces() const;
    TXJHeatPump* HeatPump() const;
    double HeatingCapacity() const;
    double SizingRatio() const;
    void SetSizingRatio(double v) { FSizingRatio = v; }
    // The coil limits the water loops allow: the hot loop's supply less its margin and the fan heat, to the
    // tenth below; the chilled loop's plus both, to the tenth above; else the coil's default limit.
    double MaxHeatingLimitTemp() const;
    double MinCoolingLimitTemp() const;
    // Takes the system out of every object that refers to it: spaces, thermal spaces, make-up links,
    // schedules and simulated results. The owning list calls it before it frees the system.
    void DetachLinks();
    // The kind flags from the type (and the sub-type, the ventilation supply and the outside-air links),
    // and the variable view of the type.
    void SetSystemFlags();
    // Sys takes its outside air from this system.
    void AddOutSideAirto(TXJHvacCustomSystem* Sys);
    // A multi-zone make-up-air system counts the systems it feeds, any other its spaces.
    bool HasNoBuildingSpaces() const;
    // Picks the variant of the library values: a multi-zone make-up air system 0 packaged, 1 built-up;
    // else 1 for a single-zone make-up air system plus 2 for an indirect supplier.
    int ValueIndex() const;
    // After a sizing run: warnings 200079 and 200080 for a supply or return fan pressure above its maximum.
    // Always true: the findings are warnings.
    bool CheckSystemStaticPressure();
    // Month 0..11, 12 for the year; kind 0 defrost, 1 total, 2 total with the hot-gas defrost adjustment,
    // 3 the correction (2 - 1).
    virtual double GetRefrigerationEnergy(int Month, int Kind) const;
    virtual double GetSpaceHeatCorrection(int Month) const;
    void AddBuildingSpace(int Index);
    void Assign(TXJHvacCustomSystem* Ptr, bool Links) const;
    bool UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const;
    virtual void InitVar();
    virtual void LoadVarList(const plat::TStringList& sl);
    // Before a run: a system without spaces is reported and raises XJEx_DeleteHVAC so that the building
    // removes it; the components are then checked by IsValidComponents.
    virtual bool IsValid();
    bool GetEnabled() const override;
    std::string GetTag() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;
    virtual void ExecuteHeader();
    virtual void AdjustComponents();
    virtual void ExecuteEnd();
    virtual void ExecuteExpanded();
    virtual void ExecuteZonal();
    virtual void ExecuteSys1();
    virtual void ExecuteSys2();
    virtual void ExecuteSys3();
    virtual void ExecuteMultiZoneConstant();
    virtual void ExecuteMultiZoneVariable();
    virtual void ExecuteBuiltUp();
    virtual void ExecuteSingleZone();
    virtual void ExecuteMultiZone();
    virtual void ExecuteDualDuct();
    virtual void ExecuteAirMakeUp();
    virtual std::string GetNameSection() const;
    virtual bool GetGoAutoSize() const;
    virtual TXJZoneThermostatType GetThermostatType() const;
    virtual TXJCustomBuildingSpace* NewAirMakeUpSpace();

    // The steps of the writing; the engine systems call them from their own Execute.
    void ExecuteComponents();
    void ExecuteKinds();
    void ExecuteResetLogic();
    void ExecuteLogic();
    void LinkSchedules();

protected:
    // The same-fuel, flow, capacity, cooling-limit and air-mixing checks of the components.
    virtual bool IsValidComponents();

    TXJCustomBuilding* FBuilding;
    std::unique_ptr<TXJHvacCustomCoolingSystem> FCoolingSystem;
    std::unique_ptr<TXJHvacCustomHeatingSystem> FHeatingSystem;
    std::string FXMLID;
    std::string FName;
    TXJHvacCustomSystem* FsysAirMakeUp = nullptr;
    std::unique_ptr<TXJHvacSystems> FsysOutsideAirTo;
    TXJHvacSystems* FHvacSystems = nullptr;
    std::unique_ptr<TXJBuildingSpaces> FBuildingSpaces;
    std::unique_ptr<TXJThermalSpaces> FThermalSpaces;
    TXJHvacSystemType FTypeOf;
    std::unique_ptr<TXJHvacVentilationSystem> FVentilationSystem;
    double FSizingRatio = 1.0;
    std::int32_t FIdxAirMakeUp = -1;
    TXJHvacSystemType FSubType;
    TXJvarFile* FvSyst = nullptr;
    bool FsysCentral = false;
    bool FsysMultiZone = false;
    bool FsysBuiltUp = false;
    bool FsysDualDuct = false;
    bool FsysMakeUpAir = false;
    bool FsysIndirect = false;
    bool FsysVariable = false;
    TXJSimulatedHvacSystem* FSimulatedSystem = nullptr;
    TXJCustomBuildingSpace* FPlenumBuildingSpace = nullptr;
};

// A heat source of a value list: "FURNACE" burns the fuel of its meter (1 natural gas, 2 propane, 3 oil; any
// other meter counts as 1), a keyword not listed is low-temperature hot water, an empty one none.
TXJHeatingSource GetHeatSourceFromKeyword(const std::string& Keyword, int Meter);

// Fills the building's link to the systems' static-pressure check. Called at start-up with the other
// registrations.
void RegisterHvacSystemLinks();
