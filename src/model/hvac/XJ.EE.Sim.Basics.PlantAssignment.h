#pragma once
// The plant assignment of a building and its domestic hot water.
#include <memory>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

namespace plat {
class TStringList;
}   // namespace plat
class TXJCustomBuilding;
class TXJCustomDomesticHotWater;
class TXJExteriorLighting;
class TXJBoilerHPloop;
class TXJHeatRejections;
class TXJCustomWaterLoop;
class TXJCoolingTower;
class TXJGeothermalExchange;
class TXJCurveFit;
class TXJCustomSource;
class TXJscheduleList;

// The plant assignment of a building: domestic hot water of the engine's class (none under an undefined
// engine), exterior lighting, the heat-pump-loop boiler and its heat rejections.
class TXJPlantAssignment : public TXJObject {
public:
    explicit TXJPlantAssignment(TXJCustomBuilding* cBuilding);
    ~TXJPlantAssignment() override;

    TXJExteriorLighting& ExteriorLighting() const { return *FExteriorLighting; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    TXJBoilerHPloop& BoilerHP() const { return *FBoilerHP; }
    TXJHeatRejections& HeatRejections() const { return *FHeatRejections; }

    TXJCustomDomesticHotWater* DomesticHotWater() const;
    TXJCustomWaterLoop* HotWaterLoop() const;
    TXJCustomWaterLoop* HotLtWaterLoop() const;
    TXJCustomWaterLoop* ChilledWaterLoop() const;
    TXJCustomWaterLoop* HpWaterLoop() const;
    TXJCoolingTower* GetCoolingTower() const;
    TXJGeothermalExchange* GetGeoThermalExchange() const;
    bool NeedCoolingTower() const;
    bool NeedGeoThermalExchange() const;
    bool NeedAutoSizing() const;
    void AddLogic();
    bool GetIsValid();
    // The same verdict without messages (the dumps).
    bool PeekIsValid() const;
    void InitVar();
    void LoadVarList(const plat::TStringList& sl);
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    std::unique_ptr<TXJCustomDomesticHotWater> FDomesticHotWater;
    std::unique_ptr<TXJExteriorLighting> FExteriorLighting;
    TXJCustomBuilding* FBuilding;
    std::unique_ptr<TXJBoilerHPloop> FBoilerHP;
    std::unique_ptr<TXJHeatRejections> FHeatRejections;
};

// The domestic hot water of a building; enabled once its source has a type.
class TXJCustomDomesticHotWater : public TXJObject {
public:
    explicit TXJCustomDomesticHotWater(TXJPlantAssignment* cPlantAssign);
    ~TXJCustomDomesticHotWater() override;

    TXJPlantAssignment* PlantAssign() const { return FPlantAssign; }
    double Consumption() const { return FConsumption; }
    void SetConsumption(double v) { FConsumption = v; }
    const std::string& ScheduleIdx() const { return FScheduleIdx; }
    // The code goes into schedule names of the engine input: cleaned like every engine name.
    void SetScheduleIdx(const std::string& v);
    TXJCustomSource& Source() const { return *Fsource; }
    TXJCurveFit& Curves() const { return *FCurves; }

    double DeltaT() const;
    double Capacity() const;
    std::string DemandScheduleName() const;
    std::string Name() const;
    std::string LoopName() const;
    std::string GetSourceTag() const;
    double GetElectricEfficiency() const;
    TXJscheduleList& DemandSchedule() const { return *FDemandSchedule; }
    // Variable-list values: the source type of DHW_TYPE and DHW_COMPTEUR, the schedule, consumption,
    // efficiency.
    void LoadVarList(const plat::TStringList& sl);
    // Temperatures, losses and temperature schedules from the plant-assignment view.
    void InitVar();
    double Losses() const { return FLosses; }
    const std::string& WaterTempInSchedule() const { return FWaterTempInSchedule; }
    const std::string& WaterTempOutSchedule() const { return FWaterTempOutSchedule; }
    virtual double GetTankVolume() const;
    virtual double GetDemand() const;
    virtual double GetTemperatureIn() const;
    virtual double GetTemperatureOut() const;
    bool GetEnabled() const override;
    bool GetIsValid();
    bool PeekIsValid() const;
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    TXJPlantAssignment* FPlantAssign;
    double FConsumption = 0;
    double FElectricEfficiency = 0;
    double FLosses = 0;
    double FTemperatureIn = 0;
    double FTemperatureOut = 0;
    std::unique_ptr<TXJCurveFit> FCurves;
    std::unique_ptr<TXJCustomSource> Fsource;
    std::string FScheduleIdx;
    std::unique_ptr<TXJscheduleList> FDemandSchedule;
    std::string FWaterTempInSchedule;
    std::string FWaterTempOutSchedule;
};
