#include "XJ.EE.Sim.Eplus.Basics.h"

#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEplusBuildingSpace

TXJEplusBuildingSpace::TXJEplusBuildingSpace(TXJCustomBuilding* cBuilding) : TXJCustomBuildingSpace(cBuilding) {}

void TXJEplusBuildingSpace::Execute()
{
    XJ_ABSTRACT(TXJEplusBuildingSpace, Execute);
}

double TXJEplusBuildingSpace::GetUnderSizingHours(TXJEnergyTransfertMode /*Mode*/) const
{
    XJ_ABSTRACT(TXJEplusBuildingSpace, GetUnderSizingHours);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEPlusThermalSpace

TXJEPlusThermalSpace::TXJEPlusThermalSpace() {}

double TXJEPlusThermalSpace::GetArea() const
{
    XJ_ABSTRACT(TXJEPlusThermalSpace, GetArea);
}

void TXJEPlusThermalSpace::ExecuteLoad()
{
    XJ_ABSTRACT(TXJEPlusThermalSpace, ExecuteLoad);
}

void TXJEPlusThermalSpace::ExecuteSystem()
{
    XJ_ABSTRACT(TXJEPlusThermalSpace, ExecuteSystem);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusThermalZone

TXJEplusThermalZone::TXJEplusThermalZone(TXJCustomBuildingSpace* cBuildingSpace, TXJOrientation cTypeOf)
    : TXJCustomThermalZone(cBuildingSpace, cTypeOf)
{}

void TXJEplusThermalZone::ExecuteLoad()
{
    XJ_ABSTRACT(TXJEplusThermalZone, ExecuteLoad);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacSystem

TXJEplusHvacSystem::TXJEplusHvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys,
                                       TXJHvacSystemType SType)
    : TXJHvacCustomSystem(cBuilding, TypeOfSys, SType)
{}

void TXJEplusHvacSystem::Execute()
{
    XJ_ABSTRACT(TXJEplusHvacSystem, Execute);
}

void TXJEplusHvacSystem::ExecuteExpanded()
{
    XJ_ABSTRACT(TXJEplusHvacSystem, ExecuteExpanded);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacCoolingSystem

TXJEplusHvacCoolingSystem::TXJEplusHvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomCoolingSystem(cHvacSystem)
{}

void TXJEplusHvacCoolingSystem::Execute()
{
    XJ_ABSTRACT(TXJEplusHvacCoolingSystem, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusHvacHeatingSystem

TXJEplusHvacHeatingSystem::TXJEplusHvacHeatingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomHeatingSystem(cHvacSystem)
{}

void TXJEplusHvacHeatingSystem::Execute()
{
    XJ_ABSTRACT(TXJEplusHvacHeatingSystem, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusPlant

TXJEplusPlant::TXJEplusPlant(TXJCustomBuilding* cBuilding) : TXJCustomPlant(cBuilding) {}

void TXJEplusPlant::Execute()
{
    XJ_ABSTRACT(TXJEplusPlant, Execute);
}

void TXJEplusPlant::ExecuteExpanded()
{
    XJ_ABSTRACT(TXJEplusPlant, ExecuteExpanded);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusDomesticHotWater

TXJEplusDomesticHotWater::TXJEplusDomesticHotWater(TXJPlantAssignment* cPlantAssign)
    : TXJCustomDomesticHotWater(cPlantAssign)
{}

void TXJEplusDomesticHotWater::Execute()
{
    XJ_ABSTRACT(TXJEplusDomesticHotWater, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusExtractor

TXJEplusExtractor::TXJEplusExtractor(TXJCustomBuilding* cBuilding) : TXJCustomExtractor(cBuilding) {}

void TXJEplusExtractor::Execute()
{
    XJ_ABSTRACT(TXJEplusExtractor, Execute);
}

void TXJEplusExtractor::FreeReports()
{
    XJ_ABSTRACT(TXJEplusExtractor, FreeReports);
}

// ---------------------------------------------------------------------------------------------------------
// TXJEplusBuildingGeometry

TXJEplusBuildingGeometry::TXJEplusBuildingGeometry() {}

void TXJEplusBuildingGeometry::Load()
{
    XJ_ABSTRACT(TXJEplusBuildingGeometry, Load);
}

// ---------------------------------------------------------------------------------------------------------
// TXJKalBuildingGeometry

TXJKalBuildingGeometry::TXJKalBuildingGeometry() {}

void TXJKalBuildingGeometry::ExecuteSum()
{
    XJ_ABSTRACT(TXJKalBuildingGeometry, ExecuteSum);
}
