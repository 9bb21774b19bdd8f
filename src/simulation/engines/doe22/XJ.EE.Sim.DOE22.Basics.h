#pragma once
// The DOE-2.2 classes of the model: thermal space, HVAC system and cooling coil, plant, imported geometry.
#include "TXJCustomBuildingGeometry.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.DOE2.Basics.h"

// The thermal space of DOE-2.2.
class TXJDoe22ThermalSpace : public TXJDoe2ThermalSpace {
public:
    TXJDoe22ThermalSpace();

    std::string GetTag2() const override;
};

// The HVAC system of DOE-2.2.
class TXJDoe22HvacSystem : public TXJHvacCustomSystem {
public:
    TXJDoe22HvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys, TXJHvacSystemType SType);

    void Execute() override;
};

// The cooling coil of DOE-2.2.
class TXJDoe22HvacCoolingSystem : public TXJHvacCustomCoolingSystem {
public:
    explicit TXJDoe22HvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem);

    void Execute() override;
};

// The plant of DOE-2.2.
class TXJDoe22Plant : public TXJCustomPlant {
public:
    explicit TXJDoe22Plant(TXJCustomBuilding* cBuilding);

    bool GetNeedFreeChiller() const override;
    void Execute() override;
};

// A geometry read from a DOE-2.2 input.
class TXJDoe22BuildingGeometry : public TXJFileBuildingGeometry {
public:
    TXJDoe22BuildingGeometry();

    void Load() override;
};
