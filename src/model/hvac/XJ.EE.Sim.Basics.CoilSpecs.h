#pragma once
// Coil specifications of an HVAC system: the common specification, its air mixing, the cooling coil with its
// dehumidification, and the heating specification with its heating items.
#include <memory>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJHvacCustomSystem;
class TXJHvacCustomCoolingSystem;
class TXJscheduleList;
class TXJCustomWaterLoop;
class TXJHvacAirMixing;
class TXJHeatings;
class TXJVentilationHeating;
class TXJPreHeating;
class TXJTerminalHeating;
class TXJBaseBoardHeating;
class TXJHumidifyingSystem;
class TXJHvacDehumidificationSystem;
class TXJCurveFit;

// A coil specification of an HVAC system: heating ("CH") or cooling ("RF").
class TXJHvacCustomSpec : public TXJObject {
public:
    TXJHvacCustomSpec(TXJHvacCustomSystem* cHvacSystem, TXJEnergyTransfertMode cTypeOf);
    ~TXJHvacCustomSpec() override;

    TXJEnergyTransfertMode TypeOf() const { return FTypeOf; }
    TXJHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    TXJHvacAirMixing& AirMixing() const { return *FAirMixing; }
    TXJCurveFit& Curves() const { return *FCurves; }
    TXJscheduleList& Schedule() const { return *Fschedule; }
    double ControlMinTemp() const { return FControlMinTemp; }
    void SetControlMinTemp(double v) { FControlMinTemp = v; }
    double ControlMaxTemp() const { return FControlMaxTemp; }
    void SetControlMaxTemp(double v) { FControlMaxTemp = v; }
    double SupplyTemp() const { return FSupplyTemp; }
    void SetSupplyTemp(double v) { FSupplyTemp = v; }
    double DefaultLimitTemp() const { return FDefaultLimitTemp; }
    void SetDefaultLimitTemp(double v) { FDefaultLimitTemp = v; }
    double PeekEfficiency() const { return FEfficiency; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool v) { FAutoSize = v; }
    double CoilCapacity() const { return FCoilCapacity; }
    double AutoSizedCoilCapacity() const { return FAutoSizedCoilCapacity; }
    void SetAutoSizedCoilCapacity(double v) { FAutoSizedCoilCapacity = v; }
    double Capacity() const { return FCapacity; }
    void SetCapacity(double v) { FCapacity = v; }
    double SizingRatio() const { return FSizingRatio; }
    void SetSizingRatio(double v) { FSizingRatio = v; }
    double SetTemp() const { return FSetTemp; }
    void SetSetTemp(double v) { FSetTemp = v; }
    double LimitTemp() const { return FLimitTemp; }
    void SetLimitTemp(double v) { FLimitTemp = v; }

    void SetCoilCapacity(double v);
    void SetEfficiency(double v);
    double Efficiency();
    // 1 / efficiency; an efficiency of 0 gives 1.
    double COP();
    // The building auto-sizes its systems and the coil asks for it.
    bool GoAutoSize() const { return GetGoAutoSize(); }
    // The power written for the coil (W), or "autosize".
    std::string CoilPower() const;
    std::string TemperatureControlTag() const;
    // Names the coil's curves from the library sections of the system type, else from its variables;
    // a suffix names a variant (SYS3-RF-suffix).
    void GetCurves(const std::string& suf);
    // The logic field ch_havcap or rf_havcap: a capacity is given.
    void HavCapLogic() const;
    std::string GetTag() const override;
    virtual void AssignTo(TXJHvacCustomSpec* Dest);
    virtual int GetTemperatureControl() const;
    virtual double GetSetTemp() const;
    virtual bool UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const;
    virtual double GetEfficiency();
    virtual TXJCustomWaterLoop* GetWaterLoop() const;
    virtual int GetLimitMode() const;
    virtual bool GetGoAutoSize() const;
    virtual double SimulatedCoilCapacity() const;
    virtual void InitVar();
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    TXJEnergyTransfertMode FTypeOf;
    double FEfficiency = 0;
    double FCoilCapacity = 0;
    std::unique_ptr<TXJCurveFit> FCurves;
    TXJHvacCustomSystem* FHvacSystem;
    std::unique_ptr<TXJscheduleList> Fschedule;
    double FSetTemp = 0;
    double FLimitTemp = 0;
    std::unique_ptr<TXJHvacAirMixing> FAirMixing;
    double FControlMinTemp = 0;
    double FControlMaxTemp = 0;
    bool FAutoSize = false;
    double FSupplyTemp = 0;
    double FDefaultLimitTemp = 0;
    double FAutoSizedCoilCapacity = 0;
    double FCapacity = 0;
    double FSizingRatio = 1.0;
};

// The air-mixing temperatures of a coil specification.
class TXJHvacAirMixing : public TXJObject {
public:
    explicit TXJHvacAirMixing(TXJHvacCustomSpec* cHvacSpec);

    double SupplyHiTemp() const { return FSupplyHiTemp; }
    void SetSupplyHiTemp(double v) { FSupplyHiTemp = v; }
    double SupplyLoTemp() const { return FSupplyLoTemp; }
    void SetSupplyLoTemp(double v) { FSupplyLoTemp = v; }
    double OutsideHiTemp() const { return FOutsideHiTemp; }
    void SetOutsideHiTemp(double v) { FOutsideHiTemp = v; }
    double OutsideLoTemp() const { return FOutsideLoTemp; }
    void SetOutsideLoTemp(double v) { FOutsideLoTemp = v; }
    TXJHvacCustomSpec* HvacSpec() const { return FHvacSpec; }

    // Never under EnergyPlus; else for a reset temperature control of a multi-zone system that is not a
    // make-up air system.
    bool GetEnabled() const override;
    void InitVar();
    // Supply high above supply low and outside high above outside low; else error 100094 naming the duct.
    bool IsValid() const;

protected:
    double FSupplyHiTemp = 0;
    double FSupplyLoTemp = 0;
    double FOutsideHiTemp = 0;
    double FOutsideLoTemp = 0;
    TXJHvacCustomSpec* FHvacSpec;
};

// The dehumidification of a cooling coil.
class TXJHvacDehumidificationSystem : public TXJObject {
public:
    explicit TXJHvacDehumidificationSystem(TXJHvacCustomCoolingSystem* cCoolingSystem);

    TXJDehumificatorType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJDehumificatorType v) { FTypeOf = v; }
    TXJHvacCustomCoolingSystem* CoolingSystem() const { return FCoolingSystem; }
    double PeekSetPoint() const { return FSetPoint; }
    void SetSetPoint(double v) { FSetPoint = v; }

    // The stored set point, else the library's DESH_MAX of the type.
    double SetPoint() const;
    // Only EnergyPlus has words for the type.
    std::string TypeOfDehumTag() const;
    // Enabling the dehumidification enables the cooling coil.
    void SetEnabled(bool Value) override;

protected:
    TXJDehumificatorType FTypeOf = dhtUndefined;
    TXJHvacCustomCoolingSystem* FCoolingSystem;
    double FSetPoint = 0;
};

// The cooling coil specification.
class TXJHvacCustomCoolingSystem : public TXJHvacCustomSpec {
public:
    explicit TXJHvacCustomCoolingSystem(TXJHvacCustomSystem* cHvacSystem);
    ~TXJHvacCustomCoolingSystem() override;

    TXJHvacDehumidificationSystem& DehumidificationSystem() const { return *FDehumidificationSystem; }
    TXJHvacDehumidificationSystem& DeHumidificationSystem() const { return *FDehumidificationSystem; }
    // By system type: none for types 1 and 13, the stored source for type 2, DX for the others (stored).
    TXJCoolingSourceType TypeOfSource() const;
    void SetTypeOfSource(TXJCoolingSourceType v) { FTypeOfSource = v; }
    TXJCoolingSourceType PeekTypeOfSource() const { return FTypeOfSource; }

    void AssignTo(TXJHvacCustomSpec* Dest) override;
    double GetSetTemp() const override;
    bool UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const override;
    double GetEfficiency() override;
    TXJCustomWaterLoop* GetWaterLoop() const override;
    // The coil, then its water loop and its dehumidification.
    void Execute() override;

protected:
    std::unique_ptr<TXJHvacDehumidificationSystem> FDehumidificationSystem;
    mutable TXJCoolingSourceType FTypeOfSource = cstNone;
};

// The heating specification with its five heating items.
class TXJHvacCustomHeatingSystem : public TXJHvacCustomSpec {
public:
    explicit TXJHvacCustomHeatingSystem(TXJHvacCustomSystem* cHvacSystem);
    ~TXJHvacCustomHeatingSystem() override;

    TXJHeatings& Heatings() const { return *FHeatings; }

    TXJVentilationHeating* Ventilation() const;
    TXJPreHeating* PreHeat() const;
    TXJTerminalHeating* Terminal() const;
    TXJBaseBoardHeating* BaseBoard() const;
    TXJHumidifyingSystem* Humidifier() const;
    bool HasHotWater() const;
    bool HasHotLtWater() const;
    bool VentIsHeatPump() const;
    void AssignTo(TXJHvacCustomSpec* Dest) override;
    bool GetEnabled() const override;
    double GetSetTemp() const override;
    bool UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const override;
    TXJCustomWaterLoop* GetWaterLoop() const override;
    int GetLimitMode() const override;
    // The part-load curve named by the fuel, the coil, its heating items, then its water loop.
    void Execute() override;

protected:
    std::unique_ptr<TXJHeatings> FHeatings;
};
