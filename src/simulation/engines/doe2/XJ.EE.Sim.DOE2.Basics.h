#pragma once
// The DOE-2.1E classes of the model: building space, thermal space, HVAC system and coils, extractor.
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"

// The building space of the DOE-2 engines.
class TXJDoe2BuildingSpace : public TXJCustomBuildingSpace {
public:
    explicit TXJDoe2BuildingSpace(TXJCustomBuilding* cBuilding);

    bool CheckUnderSizing() override;
    double GetUnderSizingHours(TXJEnergyTransfertMode Mode) const override;
    void Execute() override;
};

// The thermal space of DOE-2.1E.
class TXJDoe2ThermalSpace : public TXJCustomThermalSpace {
public:
    TXJDoe2ThermalSpace();

    double GetOutsideWindowsArea(TXJOrientation Orientation) const override;
    double GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const override;
    double GetThrottlingRange() const override;
    void ExecuteLoad() override;
    void ExecuteSystem() override;
};

// The HVAC system of DOE-2.1E.
class TXJDoe2HvacSystem : public TXJHvacCustomSystem {
public:
    TXJDoe2HvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys, TXJHvacSystemType SType);

    void Execute() override;
    TXJCustomBuildingSpace* NewAirMakeUpSpace() override;
};

// The cooling coil of DOE-2.1E.
class TXJDoe2HvacCoolingSystem : public TXJHvacCustomCoolingSystem {
public:
    explicit TXJDoe2HvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem);

    void Execute() override;
};

// The heating specification of the DOE-2 engines.
class TXJDoe2HvacHeatingSystem : public TXJHvacCustomHeatingSystem {
public:
    explicit TXJDoe2HvacHeatingSystem(TXJHvacCustomSystem* cHvacSystem);

    void Execute() override;
};

// The result extractor of the DOE-2 engines.
class TXJDoe2Extractor : public TXJCustomExtractor {
public:
    explicit TXJDoe2Extractor(TXJCustomBuilding* cBuilding);

    void Execute() override;
    void FreeReports() override;
};
