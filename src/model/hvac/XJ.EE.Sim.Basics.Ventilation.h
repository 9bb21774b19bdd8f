#pragma once
// The ventilation of an HVAC system and its parts.
#include <memory>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJHvacCustomSystem;
class TXJHvacVentilationSystem;
class TXJScheduleListVN;
class TXJScheduleListOA;
class TXJScheduleListDA;
class TXJHumidifyingSystem;

// The exhaust fan of a ventilation.
class TXJHvacVentilationExhaustSystem : public TXJObject {
public:
    explicit TXJHvacVentilationExhaustSystem(TXJHvacVentilationSystem* cVentilationSystem);

    double PowerFlowRatio() const { return FPowerFlowRatio; }
    void SetPowerFlowRatio(double v) { FPowerFlowRatio = v; }
    TXJHvacVentilationSystem* VentilationSystem() const { return FVentilationSystem; }

protected:
    double FPowerFlowRatio = 0;
    TXJHvacVentilationSystem* FVentilationSystem;
};

// The heat recovery of a ventilation.
class TXJHvacVentilationRecoverySystem : public TXJObject {
public:
    explicit TXJHvacVentilationRecoverySystem(TXJHvacVentilationSystem* cVentilationSystem);

    TXJHvacRecoveryType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJHvacRecoveryType v) { FTypeOf = v; }
    double efficiency() const { return Fefficiency; }
    void Setefficiency(double v) { Fefficiency = v; }
    TXJHvacRecoveryModeType Mode() const { return FMode; }
    void SetMode(TXJHvacRecoveryModeType v) { FMode = v; }
    TXJHvacVentilationSystem* VentilationSystem() const { return FVentilationSystem; }
    // The recovery's own flag, whatever the return fan does.
    bool PeekEnabled() const { return TXJObject::GetEnabled(); }

    // Its own flag, and only while the return fan runs.
    bool GetEnabled() const override;
    // The entered efficiency for hrtOther, else the project's default of the type.
    double Efficiency() const;
    std::string ModeTag() const;

protected:
    TXJHvacRecoveryType FTypeOf = hrtUndefined;
    double Fefficiency = 0;
    TXJHvacVentilationSystem* FVentilationSystem;
    TXJHvacRecoveryModeType FMode = hrmtSensible;
};

// The return fan of a ventilation; a static pressure of -1 takes the project default.
class TXJHvacVentilationReturnAirSystem : public TXJObject {
public:
    explicit TXJHvacVentilationReturnAirSystem(TXJHvacVentilationSystem* cVentilationSystem);

    double MechEfficiency() const { return FMechEfficiency; }
    void SetMechEfficiency(double v) { FMechEfficiency = v; }
    double StaticPressure() const { return FStaticPressure; }
    void SetStaticPressure(double v) { FStaticPressure = v; }
    double MotorEfficiency() const { return FMotorEfficiency; }
    void SetMotorEfficiency(double v) { FMotorEfficiency = v; }
    double MaxStaticPressure() const { return FMaxStaticPressure; }
    void SetMaxStaticPressure(double v) { FMaxStaticPressure = v; }
    TXJHvacVentilationSystem* VentilationSystem() const { return FVentilationSystem; }
    // The entered pressure when >= 0, else the project's default return pressure of the system.
    double GetStaticPressure() const;
    double CorrectedStaticPressure() const;
    double ComputedStaticPressure() const;
    double Efficiency() const { return FMechEfficiency * FMotorEfficiency; }

protected:
    double FMechEfficiency = 0;
    double FStaticPressure = -1.0;
    TXJHvacVentilationSystem* FVentilationSystem;
    double FMotorEfficiency = 0;
    double FMaxStaticPressure = 0;
};

// The outside air of a ventilation, with its outside-air and damper schedules.
class TXJHvacVentilationOutsideAirSystem : public TXJObject {
public:
    explicit TXJHvacVentilationOutsideAirSystem(TXJHvacVentilationSystem* cVentilationSystem);
    ~TXJHvacVentilationOutsideAirSystem() override;

    double MaxFraction() const { return FMaxFraction; }
    void SetMaxFraction(double v) { FMaxFraction = v; }
    TXJScheduleListOA& ScheduleAN() const { return *FScheduleAN; }
    TXJScheduleListDA& ScheduleDA() const { return *FScheduleDA; }
    TXJOutsideAirControlType Control() const { return FControl; }
    void SetControl(TXJOutsideAirControlType v) { FControl = v; }
    bool CO2Sensor() const { return FCO2Sensor; }
    void SetCO2Sensor(bool v) { FCO2Sensor = v; }
    bool NoLocalOutsideAir() const { return FNoLocalOutsideAir; }
    void SetNoLocalOutsideAir(bool v) { FNoLocalOutsideAir = v; }
    double OutsideMaximumTemp() const { return FOutsideMaximumTemp; }
    void SetOutsideMaximumTemp(double v) { FOutsideMaximumTemp = v; }
    double OutsideMinimumTemp() const { return FOutsideMinimumTemp; }
    void SetOutsideMinimumTemp(double v) { FOutsideMinimumTemp = v; }
    TXJHvacVentilationSystem* VentilationSystem() const { return FVentilationSystem; }
    std::string ControlTag() const;

protected:
    double FMaxFraction = 0;
    std::unique_ptr<TXJScheduleListOA> FScheduleAN;
    std::unique_ptr<TXJScheduleListDA> FScheduleDA;
    TXJOutsideAirControlType FControl = oacUndefined;
    bool FCO2Sensor = false;
    TXJHvacVentilationSystem* FVentilationSystem;
    bool FNoLocalOutsideAir = false;
    double FOutsideMaximumTemp = 0;
    double FOutsideMinimumTemp = 0;
};

// The ventilation of an HVAC system: supply fan, exhaust, heat recovery, return air and outside air.
class TXJHvacVentilationSystem : public TXJObject {
public:
    explicit TXJHvacVentilationSystem(TXJHvacCustomSystem* cHvacSystem);
    ~TXJHvacVentilationSystem() override;

    TXJHvacVentilationExhaustSystem& ExhaustSystem() const { return *FExhaustSystem; }
    TXJHvacVentilationRecoverySystem& RecoverySystem() const { return *FRecoverySystem; }
    TXJHvacVentilationReturnAirSystem& ReturnAirSystem() const { return *FReturnAirSystem; }
    TXJHvacVentilationOutsideAirSystem& OutsideAirSystem() const { return *FOutsideAirSystem; }
    TXJScheduleListVN& Schedule() const { return *FSchedule; }
    TXJHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    // Writes the stored flow; Flow reads the flow the system runs with.
    void SetFlow(double v) { FFlow = v; }
    double PeekFlow() const { return FFlow; }
    double Supply() const { return FSupply; }
    double MechEfficiency() const { return FMechEfficiency; }
    void SetMechEfficiency(double v) { FMechEfficiency = v; }
    double MotorEfficiency() const { return FMotorEfficiency; }
    void SetMotorEfficiency(double v) { FMotorEfficiency = v; }
    double PeekDeltaT() const { return FDeltaT; }
    void SetDeltaT(double v) { FDeltaT = v; }
    const std::string& MotorPlacement() const { return FMotorPlacement; }
    void SetMotorPlacement(const std::string& v) { FMotorPlacement = v; }
    double PeekStaticPressure() const { return FStaticPressure; }
    double CrankcaseHeat() const { return FCrankcaseHeat; }
    void SetCrankcaseHeat(double v) { FCrankcaseHeat = v; }
    TXJVentilationFanControlType FanControl() const { return FFanControl; }
    void SetFanControl(TXJVentilationFanControlType v) { FFanControl = v; }
    TXJVentilationLowSpeedRatiosType LowSpeedRatios() const { return FLowSpeedRatios; }
    void SetLowSpeedRatios(TXJVentilationLowSpeedRatiosType v) { FLowSpeedRatios = v; }
    double AreaMinFlow() const { return FAreaMinFlow; }
    void SetAreaMinFlow(double v) { FAreaMinFlow = v; }
    double VavBoxMinAperture() const { return FVavBoxMinAperture; }
    void SetVavBoxMinAperture(double v) { FVavBoxMinAperture = v; }
    bool PeekAutosize() const { return FAutosize; }
    TXJInputAirTemperatureMode InputAirTemperatureMode() const { return FInputAirTemperatureMode; }
    void SetInputAirTemperatureMode(TXJInputAirTemperatureMode v) { FInputAirTemperatureMode = v; }
    double FlowAutoSized() const { return FFlowAutoSized; }
    void SetFlowAutoSized(double v) { FFlowAutoSized = v; }
    double SizingRatio() const { return FSizingRatio; }
    void SetSizingRatio(double v) { FSizingRatio = v; }
    TXJVentilatorCurveType FanCurve() const { return FFanCurve; }
    void SetFanCurve(TXJVentilatorCurveType v) { FFanCurve = v; }
    bool CentralizedControl() const { return FCentralizedControl; }
    void SetCentralizedControl(bool v) { FCentralizedControl = v; }
    bool SetPointReset() const { return FSetPointReset; }
    void SetSetPointReset(bool v) { FSetPointReset = v; }
    void SetAutosize(bool v) { FAutosize = v; }
    void SetStaticPressure(double v) { FStaticPressure = v; }
    double MaxStaticPressure() const { return FMaxStaticPressure; }
    void SetMaxStaticPressure(double v) { FMaxStaticPressure = v; }
    // The entered pressure when >= 0, else the project's default pressure of the system.
    double GetStaticPressure() const;
    // Scaled by the make-up air flow ratio for a multi-zone make-up air system with recovery.
    double CorrectedStaticPressure() const;
    double ComputedStaticPressure() const;
    double Efficiency() const { return FMechEfficiency * FMotorEfficiency; }
    // The fan heat; none without efficiency.
    double ComputedDeltaT() const;
    double DeltaT() const;
    double PowerFlowRatio() const;
    double MinFanRatio() const;
    int NightCycle() const { return FSetPointReset ? 1 : 2; }
    std::string NightCycleTag() const;
    std::string FanCurveTag() const;
    // The outside air of the spaces the system feeds (its own unless it is a multi-zone make-up air
    // system, and those of the systems it supplies), plus a margin, at least 10 cfm.
    double FlowTo() const;
    // The same with the spaces' outside air under recovery.
    double FlowToRec() const;
    double FlowAmRatio() const;
    // Copies the settings another system's ventilation takes over (HVAC system Assign).
    void AssignTo(TXJHvacVentilationSystem& Dest) const;

    // Sets the supply and the stored flow together.
    void SetSupply(double Value);
    // An air supplier always sizes its flow; other systems when asked to.
    bool Autosize() const;
    bool GetAutosize() const { return Autosize(); }
    virtual bool GoAutosize() const;
    bool GetGoAutosize() const { return GoAutosize(); }
    virtual double SimulatedFlow() const;
    // The stored flow, or the outside air a supplier feeds, kept within [10, 9999999].
    virtual double Flow() const;
    double GetFlow() const { return Flow(); }
    TXJHumidifyingSystem* HumidifyingSystem() const;
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    std::unique_ptr<TXJHvacVentilationExhaustSystem> FExhaustSystem;
    double FFlow = 0;
    double FSupply = 0;
    TXJInputAirTemperatureMode FInputAirTemperatureMode = iatmUndefined;
    std::unique_ptr<TXJHvacVentilationRecoverySystem> FRecoverySystem;
    std::unique_ptr<TXJHvacVentilationReturnAirSystem> FReturnAirSystem;
    TXJHvacCustomSystem* FHvacSystem;
    std::unique_ptr<TXJScheduleListVN> FSchedule;
    std::unique_ptr<TXJHvacVentilationOutsideAirSystem> FOutsideAirSystem;
    double FMechEfficiency = 0;
    double FMotorEfficiency = 0;
    double FDeltaT = 0;
    std::string FMotorPlacement;
    double FStaticPressure = -1.0;   // -1: the project default
    double FCrankcaseHeat = 0;
    TXJVentilationFanControlType FFanControl = vfcUndefined;
    TXJVentilationLowSpeedRatiosType FLowSpeedRatios = vlsrUndefined;
    TXJVentilatorCurveType FFanCurve = vcUndefined;
    bool FSetPointReset = false;
    bool FCentralizedControl = false;
    double FAreaMinFlow = 0;
    double FVavBoxMinAperture = 0;
    double FSizingRatio = 1.0;
    bool FAutosize = false;
    double FMaxStaticPressure = 0;
    double FFlowAutoSized = 0;
};
