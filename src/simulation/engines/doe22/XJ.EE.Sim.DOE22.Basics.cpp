#include "XJ.EE.Sim.DOE22.Basics.h"

#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22ThermalSpace

TXJDoe22ThermalSpace::TXJDoe22ThermalSpace() {}

std::string TXJDoe22ThermalSpace::GetTag2() const
{
    XJ_ABSTRACT(TXJDoe22ThermalSpace, GetTag2);
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22HvacSystem

TXJDoe22HvacSystem::TXJDoe22HvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys,
                                       TXJHvacSystemType SType)
    : TXJHvacCustomSystem(cBuilding, TypeOfSys, SType)
{}

void TXJDoe22HvacSystem::Execute()
{
    XJ_ABSTRACT(TXJDoe22HvacSystem, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22HvacCoolingSystem

TXJDoe22HvacCoolingSystem::TXJDoe22HvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomCoolingSystem(cHvacSystem)
{}

void TXJDoe22HvacCoolingSystem::Execute()
{
    XJ_ABSTRACT(TXJDoe22HvacCoolingSystem, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22Plant

TXJDoe22Plant::TXJDoe22Plant(TXJCustomBuilding* cBuilding) : TXJCustomPlant(cBuilding) {}

bool TXJDoe22Plant::GetNeedFreeChiller() const
{
    XJ_ABSTRACT(TXJDoe22Plant, GetNeedFreeChiller);
}

void TXJDoe22Plant::Execute()
{
    XJ_ABSTRACT(TXJDoe22Plant, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe22BuildingGeometry

TXJDoe22BuildingGeometry::TXJDoe22BuildingGeometry() {}

void TXJDoe22BuildingGeometry::Load()
{
    XJ_ABSTRACT(TXJDoe22BuildingGeometry, Load);
}
