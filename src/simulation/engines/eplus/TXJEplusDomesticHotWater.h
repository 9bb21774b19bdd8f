#pragma once
// The domestic hot water of EnergyPlus: temperatures in °C, demand in m³/s, tank volume in m³.
#include "XJ.EE.Sim.Basics.PlantAssignment.h"

class TXJEplusDomesticHotWater : public TXJCustomDomesticHotWater {
public:
    explicit TXJEplusDomesticHotWater(TXJPlantAssignment* cPlantAssign);

    double GetTankVolume() const override;
    double GetDemand() const override;
    double GetTemperatureIn() const override;
    double GetTemperatureOut() const override;
};
