#pragma once
// Water loops of a building and their list.
#include <array>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
class TXJCoolingTower;
class TXJGeothermalExchange;
class TXJCustomHeatRejection;
class TXJBoilers;
class TXJChillers;
class TXJBoilerHPloop;

// One water loop of a building. Its enabled state is never stored: it follows what uses the loop when asked.
class TXJCustomWaterLoop : public TXJObjectOfList {
public:
    TXJCustomWaterLoop(TXJWaterLoopType cTypeOf, TXJEnergyTransfertMode cMode, TXJCustomBuilding* cBuilding);

    TXJWaterLoopType TypeOf() const { return FTypeOf; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    TXJEnergyTransfertMode Mode() const { return Fmode; }
    bool HavePump() const { return FHavePump; }
    void SetHavePump(bool v) { FHavePump = v; }
    bool VariableSpeedDrive() const { return GetVariableSpeedDrive(); }
    void SetVariableSpeedDrive(bool v) { FVariableSpeedDrive = v; }
    bool TempReset() const { return GetTempReset(); }
    void SetTempReset(bool v) { FTempReset = v; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& v) { FName = v; }
    const std::string& PumpName() const { return FPumpName; }
    const std::string& Tag1() const { return FTag1; }
    const std::string& PumpTag() const { return FPumpTag; }
    // The loop's type word ("HW", "CHW", ...) and its code (Tag0).
    std::string TypeTag() const;
    std::string IdTag() const { return GetTag0(); }

    double DeltaP() const { return FDeltaP; }
    double DeltaT() const { return FDeltaT; }
    double DeltaTlim() const { return FDeltaTlim; }
    double Temperature() const { return FTemperature; }
    void SetTemperature(double v) { FTemperature = v; }
    double MotorEfficiency() const { return FMotorEfficiency; }
    void SetMotorEfficiency(double v) { FMotorEfficiency = v; }
    double ImpellerEfficiency() const { return FImpellerEfficiency; }
    // The entered pump flow (0: none) and the head entered with it.
    double PumpFlow() const { return FPumpFlow; }
    void SetPumpFlow(double v) { FPumpFlow = v; }
    double EnteredHeadPressure() const { return FHeadPressure; }
    void SetHeadPressure(double v) { FHeadPressure = v; }
    TXJStartStopPumpControlType PumpStartingMode() const { return FPumpStartingMode; }
    void SetPumpStartingMode(TXJStartStopPumpControlType v) { FPumpStartingMode = v; }
    double AjustmentFactor(int i) const { return FAjustmentFactor.at(static_cast<std::size_t>(i)); }
    double Tdesign(TXJEnergyTransfertMode Mode) const { return FTdesign.at(Mode); }
    double TsetPt(TXJEnergyTransfertMode Mode) const { return FTsetPt.at(Mode); }
    double Tlimit(int i) const { return FTlimit.at(static_cast<std::size_t>(i)); }
    double MaxHead(int i) const { return FMaxHead.at(static_cast<std::size_t>(i)); }

    bool IsValid() const { return GetIsValid(); }
    TXJCoolingTower* CoolingTower() const { return GetCoolingTower(); }
    TXJGeothermalExchange* GeoThermalExchange() const { return GetGeoThermalExchange(); }
    bool UseGeothermalExchange() const { return GetUseGeothermalExchange(); }
    bool UseCoolingTower() const { return GetUseCoolingTower(); }
    double AutoSizedCapacity() const { return GetAutoSizedCapacity(); }
    double SimulatedPumpFlowRate() const { return GetSimulatedPumpFlowRate(); }

    // Derived values.
    TXJWaterPumpControlType GetPumpControl() const;
    bool GetPumpVariable() const { return GetPumpControl() == wpcVariable; }
    std::string GetPumpTypeTag() const;
    std::string GetFlowControlTag() const;
    std::string GetPumpStartingModeTag() const;
    // 2 with a temperature reset, 1 without.
    int GetSupplyReset() const { return GetTempReset() ? 2 : 1; }
    std::string GetSupplyResetTag() const;
    // 1 (two-way) with a variable-speed drive, 2 (three-way) without.
    int GetValveType() const { return GetVariableSpeedDrive() ? 1 : 2; }
    std::string GetValveTag() const;
    double GetPumpMinSpeed() const;
    bool GetPumpFlowAutoSized() const { return FPumpFlow > 0; }
    // The floor area of the building's systems served through the loop type: 0 peripheral, 1 central, 2 total.
    double GetSystemsArea(int i) const;
    // The tower when the loop uses one, else the ground exchanger when it uses one, else none.
    TXJCustomHeatRejection* GetHeatRejection() const;

    virtual bool GetIsValid() const;
    virtual bool GetVariableSpeedDrive() const;
    virtual bool GetTempReset() const;
    virtual bool GetUseGeothermalExchange() const;
    virtual bool GetUseCoolingTower() const;
    virtual double GetAutoSizedCapacity() const;
    virtual double GetHeadPressure() const;
    virtual TXJCoolingTower* GetCoolingTower() const;
    virtual TXJGeothermalExchange* GetGeoThermalExchange() const;
    virtual double GetSimulatedPumpFlowRate() const;
    virtual void AddLogic();
    virtual void InitVar();
    virtual void ExecuteTalim();
    bool GetEnabled() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    double FDeltaP = 0;
    std::array<double, 6> FAjustmentFactor = {};
    std::array<double, 2> FMaxHead = {};
    TXJStartStopPumpControlType FPumpStartingMode = sspcUndefined;
    double FTemperature = 0;
    double FMotorEfficiency = 0;
    double FImpellerEfficiency = 0;
    bool FTempReset = false;
    bool FVariableSpeedDrive = false;
    double FPumpFlow = 0;
    double FHeadPressure = 0;
    TXJWaterLoopType FTypeOf;
    double FDeltaTlim = 0;
    TXJCustomBuilding* FBuilding;
    double FDeltaT = 0;
    std::string FName;
    bool FHavePump = true;
    std::string FPumpName;
    std::array<double, 2> FTdesign = {};
    std::array<double, 2> FTsetPt = {};
    std::array<double, 2> FTlimit = {};
    std::string FTag1;
    std::string FPumpTag;
    TXJEnergyTransfertMode Fmode;

    // The design and set points of both modes and the limit (0 minimum, 1 maximum) take the supply temperature.
    void WriteSupplyTemperature(int Limit);
};

// A hot-water loop.
class TXJHotWaterLoop : public TXJCustomWaterLoop {
public:
    TXJHotWaterLoop(TXJWaterLoopType cTypeOf, TXJCustomBuilding* cBuilding);

    // The plant's boilers; none without a plant.
    TXJBoilers* Boilers() const;

    void AddLogic() override;
    double GetHeadPressure() const override;
    void ExecuteTalim() override;
};

// A chilled-water loop.
class TXJChilledWaterLoop : public TXJCustomWaterLoop {
public:
    TXJChilledWaterLoop(TXJWaterLoopType cTypeOf, TXJCustomBuilding* cBuilding);

    // The plant's chillers; none without a plant.
    TXJChillers* Chillers() const;

    bool GetUseGeothermalExchange() const override;
    bool GetUseCoolingTower() const override;
    double GetHeadPressure() const override;
    void ExecuteTalim() override;
    void Execute() override;
};

// The heat-pump water loop.
class TXJHpWaterLoop : public TXJCustomWaterLoop {
public:
    explicit TXJHpWaterLoop(TXJCustomBuilding* cBuilding);

    double FluidVolume() const { return FFluidVolume; }
    void SetFluidVolume(double v) { FFluidVolume = v; }
    double WaterFlow() const { return FWaterFlow; }
    void SetWaterFlow(double v) { FWaterFlow = v; }
    TXJHeatRejectionType CoolingLoopType() const { return FCoolingLoopType; }
    void SetCoolingLoopType(TXJHeatRejectionType v) { FCoolingLoopType = v; }
    // The plant assignment's heat-pump-loop boiler; none without one.
    TXJBoilerHPloop* Boiler() const;
    // "G" when the loop is cooled by the ground, else "W".
    std::string Suffix() const { return GetUseGeothermalExchange() ? "G" : "W"; }
    std::string GetIsolationValveTag() const { return GetVariableSpeedDrive() ? "YES" : "NO"; }
    std::string GetCoolingLoopTag() const { return GetUseGeothermalExchange() ? "FROM-GROUND" : "FROM-SYSTEMS"; }
    double GetTempMinFluid() const;

    bool GetIsValid() const override;
    bool GetUseGeothermalExchange() const override;
    bool GetUseCoolingTower() const override;
    double GetAutoSizedCapacity() const override;
    double GetHeadPressure() const override;
    TXJCoolingTower* GetCoolingTower() const override;
    TXJGeothermalExchange* GetGeoThermalExchange() const override;
    void InitVar() override;
    using TXJCustomWaterLoop::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    double FFluidVolume = 0;
    double FWaterFlow = 0;
    TXJHeatRejectionType FCoolingLoopType = hwltUndefined;
};

// The domestic hot-water loop.
class TXJDHWaterLoop : public TXJCustomWaterLoop {
public:
    explicit TXJDHWaterLoop(TXJCustomBuilding* cBuilding);

    // In use while the domestic hot water is.
    bool GetEnabled() const override;
};

// A cooled (condenser) water loop.
class TXJCooledWaterLoop : public TXJCustomWaterLoop {
public:
    TXJCooledWaterLoop(TXJWaterLoopType cTypeOf, TXJCustomBuilding* cBuilding);

    bool GetTempReset() const override;
    bool GetUseGeothermalExchange() const override;
    bool GetUseCoolingTower() const override;
    double GetHeadPressure() const override;
    // In use while it cools by a tower or by the ground.
    bool GetEnabled() const override;
};

// The water loops of a building: with GoLoops, one loop of each type, owned; without, an empty list that
// refers to loops owned elsewhere.
class TXJWaterLoops : public TXJTypedList<TXJCustomWaterLoop> {
public:
    TXJWaterLoops(TXJCustomBuilding* cBuilding, bool GoLoops);

    TXJCustomBuilding* Building() const { return FBuilding; }

    TXJCustomWaterLoop* LoopOfType(TXJWaterLoopType LoopType) const;
    double GetAutoSizedCapacity() const;
    double AutoSizedCapacity() const { return GetAutoSizedCapacity(); }
    void AddLogic();
    void InitVar();
    // At least one loop is enabled.
    bool IsValid() const;
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJCustomBuilding* FBuilding;
};
