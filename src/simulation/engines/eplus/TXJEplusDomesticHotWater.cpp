#include "TXJEplusDomesticHotWater.h"

#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.UnitConversion.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEplusDomesticHotWater

TXJEplusDomesticHotWater::TXJEplusDomesticHotWater(TXJPlantAssignment* cPlantAssign)
    : TXJCustomDomesticHotWater(cPlantAssign)
{}

// An hour of the demand fills the tank.
double TXJEplusDomesticHotWater::GetTankVolume() const { return GetDemand() * 3600; }

// The water flow that carries the capacity (W) over the temperature rise.
double TXJEplusDomesticHotWater::GetDemand() const
{
    const double dt = DeltaT();
    if (dt == 0) return 0;
    return Capacity() / (dt * WaterJPerM3K);
}

double TXJEplusDomesticHotWater::GetTemperatureIn() const
{
    return FahrenheitToCelsius(TXJCustomDomesticHotWater::GetTemperatureIn());
}

double TXJEplusDomesticHotWater::GetTemperatureOut() const
{
    return FahrenheitToCelsius(TXJCustomDomesticHotWater::GetTemperatureOut());
}
