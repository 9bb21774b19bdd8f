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

// A coil specification of an HVAC system: heating ("CH") or cooling ("RF").
class TXJHvacCustomSpec : public TXJObject {
public:
    TXJHvacCustomSpec(TXJHvacCustomSystem* cHvacSystem, TXJEnergyTransfertMode cTypeOf);
    ~TXJHvacCustomSpec() override;

    TXJEnergyTransfertMode TypeOf() const { return FTypeOf; }
    TXJHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    TXJHvacAirMixing& AirMixing() const { return *FAirMixing; }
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
    std::string GetTag() const override;
    virtual void AssignTo(TXJHvacCustomSpec* Dest) const;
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
    TXJHvacCustomSystem* FHvacSystem;
    TXJscheduleList* Fschedule = nullptr;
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
    double FSizingRatio = 0;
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
    double SetPoint() const { return FSetPoint; }
    void SetSetPoint(double v) { FSetPoint = v; }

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
    TXJCoolingSourceType TypeOfSource() const { return FTypeOfSource; }
    void SetTypeOfSource(TXJCoolingSourceType v) { FTypeOfSource = v; }

    double GetSetTemp() const override;
    bool UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const override;
    double GetEfficiency() override;
    TXJCustomWaterLoop* GetWaterLoop() const override;

protected:
    std::unique_ptr<TXJHvacDehumidificationSystem> FDehumidificationSystem;
    TXJCoolingSourceType FTypeOfSource = cstNone;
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
    bool GetEnabled() const override;
    double GetSetTemp() const override;
    bool UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const override;
    TXJCustomWaterLoop* GetWaterLoop() const override;
    int GetLimitMode() const override;

protected:
    std::unique_ptr<TXJHeatings> FHeatings;
};
