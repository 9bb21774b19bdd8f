#include "XJ.EE.Sim.DOE2.Basics.h"

#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2BuildingSpace

TXJDoe2BuildingSpace::TXJDoe2BuildingSpace(TXJCustomBuilding* cBuilding) : TXJCustomBuildingSpace(cBuilding) {}

bool TXJDoe2BuildingSpace::CheckUnderSizing()
{
    XJ_ABSTRACT(TXJDoe2BuildingSpace, CheckUnderSizing);
}

double TXJDoe2BuildingSpace::GetUnderSizingHours(TXJEnergyTransfertMode /*Mode*/) const
{
    XJ_ABSTRACT(TXJDoe2BuildingSpace, GetUnderSizingHours);
}

void TXJDoe2BuildingSpace::Execute()
{
    XJ_ABSTRACT(TXJDoe2BuildingSpace, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2ThermalSpace

TXJDoe2ThermalSpace::TXJDoe2ThermalSpace() {}

double TXJDoe2ThermalSpace::GetOutsideWindowsArea(TXJOrientation /*Orientation*/) const
{
    XJ_ABSTRACT(TXJDoe2ThermalSpace, GetOutsideWindowsArea);
}

double TXJDoe2ThermalSpace::GetSimulatedPeakLoad(TXJEnergyTransfertMode /*Mode*/) const
{
    XJ_ABSTRACT(TXJDoe2ThermalSpace, GetSimulatedPeakLoad);
}

double TXJDoe2ThermalSpace::GetThrottlingRange() const
{
    XJ_ABSTRACT(TXJDoe2ThermalSpace, GetThrottlingRange);
}

void TXJDoe2ThermalSpace::ExecuteLoad()
{
    XJ_ABSTRACT(TXJDoe2ThermalSpace, ExecuteLoad);
}

void TXJDoe2ThermalSpace::ExecuteSystem()
{
    XJ_ABSTRACT(TXJDoe2ThermalSpace, ExecuteSystem);
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2HvacSystem

TXJDoe2HvacSystem::TXJDoe2HvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys, TXJHvacSystemType SType)
    : TXJHvacCustomSystem(cBuilding, TypeOfSys, SType)
{}

void TXJDoe2HvacSystem::Execute()
{
    XJ_ABSTRACT(TXJDoe2HvacSystem, Execute);
}

TXJCustomBuildingSpace* TXJDoe2HvacSystem::NewAirMakeUpSpace()
{
    XJ_ABSTRACT(TXJDoe2HvacSystem, NewAirMakeUpSpace);
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2HvacCoolingSystem

TXJDoe2HvacCoolingSystem::TXJDoe2HvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomCoolingSystem(cHvacSystem)
{}

void TXJDoe2HvacCoolingSystem::Execute()
{
    XJ_ABSTRACT(TXJDoe2HvacCoolingSystem, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2HvacHeatingSystem

TXJDoe2HvacHeatingSystem::TXJDoe2HvacHeatingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomHeatingSystem(cHvacSystem)
{}

void TXJDoe2HvacHeatingSystem::Execute()
{
    XJ_ABSTRACT(TXJDoe2HvacHeatingSystem, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2Extractor

TXJDoe2Extractor::TXJDoe2Extractor(TXJCustomBuilding* cBuilding) : TXJCustomExtractor(cBuilding) {}

void TXJDoe2Extractor::Execute()
{
    XJ_ABSTRACT(TXJDoe2Extractor, Execute);
}

void TXJDoe2Extractor::FreeReports()
{
    XJ_ABSTRACT(TXJDoe2Extractor, FreeReports);
}
