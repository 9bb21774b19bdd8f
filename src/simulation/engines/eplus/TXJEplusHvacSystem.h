#pragma once
// The HVAC system of EnergyPlus, its cooling coil and heating specification.
#include <optional>
#include <string>

#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"

class TXJCustomBuilding;
class TXJEplusExpandFile;

// The HVAC system of EnergyPlus. It writes its template fields and library section with the input, then
// patches the engine's expanded input between the two runs of a step.
class TXJEplusHvacSystem : public TXJHvacCustomSystem {
public:
    TXJEplusHvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys, TXJHvacSystemType SType);

    // The engine's cooling coil kind, an entry of EplusCoolingCoilNames.
    std::string CoolingCoilType() const;

    bool GetEnabled() const override;
    void Execute() override;
    void AdjustComponents() override;
    void ExecuteEnd() override;
    void ExecuteExpanded() override;
    void ExecuteSys1() override;
    void ExecuteSys2() override;
    void ExecuteSys3() override;
    void ExecuteSingleZone() override;
    void ExecuteDualDuct() override;
    void ExecuteAirMakeUp() override;
    std::string GetNameSection() const override;
    bool GetGoAutoSize() const override;

private:
    // The adjustments of the expanded input after the configurations.
    void PatchMultiZoneSetPoints();
    void PatchOutdoorAirReset();
    void PatchHumidistat();
    // The object's cooling item takes the cooling limit, its heating item the value given (°C), else the
    // heating limit.
    void PatchLimits(const std::string& Name, const std::string& Class, int CoolItem, int HeatItem,
                     std::optional<double> HeatC);
    void PatchHeatingCoilCapacity();
    // The largest of the smallest cooling set points of the spaces served, directly or with outside air
    // (°F); 0 when no space has a cooling schedule.
    double ComputeCoolMax() const;
    // The input being patched: the expanded input of the building's EnergyPlus calculation; none without it.
    TXJEplusExpandFile* Expand() const;
    double CoolingLimitC() const;
    double HeatingLimitC() const;

    // Set by ExecuteExpanded before the configurations run (°F).
    double FCoolMax = 0;

    // The configurations the library sections cannot express, rebuilt in the expanded input.
    void PatchPool();
    void PatchReturnFanAndRecovery();
    void PatchPtacOnMakeUpAir();
    void PatchDualDuct();
    void PatchBuiltUpSingleZone();
    void PatchWaterCooledRefrigeration();

    // The tests reach the patches one by one.
    friend class TEplusHvacPatchesAccess;
};

// The cooling coil of EnergyPlus.
class TXJEplusHvacCoolingSystem : public TXJHvacCustomCoolingSystem {
public:
    explicit TXJEplusHvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem);

    int GetTemperatureControl() const override;
    // The chilled-water loop serves a matching system that cools; the other loops a matching system that
    // does not.
    bool UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const override;
};

// The heating specification of EnergyPlus.
class TXJEplusHvacHeatingSystem : public TXJHvacCustomHeatingSystem {
public:
    explicit TXJEplusHvacHeatingSystem(TXJHvacCustomSystem* cHvacSystem);

    bool GetEnabled() const override;
    int GetTemperatureControl() const override;
};
