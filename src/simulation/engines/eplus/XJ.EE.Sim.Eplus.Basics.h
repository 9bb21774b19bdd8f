#pragma once
// The EnergyPlus classes of the model: building space, thermal space and zone, HVAC system and coils, plant,
// domestic hot water, extractor, imported geometry and the box geometry.
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"

// The building space of EnergyPlus.
class TXJEplusBuildingSpace : public TXJCustomBuildingSpace {
public:
    explicit TXJEplusBuildingSpace(TXJCustomBuilding* cBuilding);

    void Execute() override;
    double GetUnderSizingHours(TXJEnergyTransfertMode Mode) const override;
};

// The thermal space of EnergyPlus.
class TXJEPlusThermalSpace : public TXJCustomThermalSpace {
public:
    TXJEPlusThermalSpace();

    double GetArea() const override;
    void ExecuteLoad() override;
    void ExecuteSystem() override;
};

// The thermal zone of EnergyPlus.
class TXJEplusThermalZone : public TXJCustomThermalZone {
public:
    TXJEplusThermalZone(TXJCustomBuildingSpace* cBuildingSpace, TXJOrientation cTypeOf);

    void ExecuteLoad() override;
};

// The HVAC system of EnergyPlus.
class TXJEplusHvacSystem : public TXJHvacCustomSystem {
public:
    TXJEplusHvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys, TXJHvacSystemType SType);

    void Execute() override;
    void ExecuteExpanded() override;
};

// The cooling coil of EnergyPlus.
class TXJEplusHvacCoolingSystem : public TXJHvacCustomCoolingSystem {
public:
    explicit TXJEplusHvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem);

    void Execute() override;
};

// The heating specification of EnergyPlus.
class TXJEplusHvacHeatingSystem : public TXJHvacCustomHeatingSystem {
public:
    explicit TXJEplusHvacHeatingSystem(TXJHvacCustomSystem* cHvacSystem);

    void Execute() override;
};

// The plant of EnergyPlus.
class TXJEplusPlant : public TXJCustomPlant {
public:
    explicit TXJEplusPlant(TXJCustomBuilding* cBuilding);

    void Execute() override;
    void ExecuteExpanded() override;
};

// The domestic hot water of EnergyPlus.
class TXJEplusDomesticHotWater : public TXJCustomDomesticHotWater {
public:
    explicit TXJEplusDomesticHotWater(TXJPlantAssignment* cPlantAssign);

    void Execute() override;
};

// The result extractor of EnergyPlus.
class TXJEplusExtractor : public TXJCustomExtractor {
public:
    explicit TXJEplusExtractor(TXJCustomBuilding* cBuilding);

    void Execute() override;
    void FreeReports() override;
};

// A geometry read from an EnergyPlus input.
class TXJEplusBuildingGeometry : public TXJFileBuildingGeometry {
public:
    TXJEplusBuildingGeometry();

    void Load() override;
};

// The box geometry built from the space areas, for a building without a drawn footprint.
class TXJKalBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJKalBuildingGeometry();

    void ExecuteSum() override;
};
