#pragma once
// A system of an EnergyPlus run, read by its tag from the sizing file, else from the Equipment Summary, of
// the building's first extractor; only its design capacities and flows are known.
#include "XJ.EE.Sim.Results.h"

class TXJCustomBuilding;
class TXJEplusBuilding;
class TXJEplusExtractor;

class TXJEplusSimulatedHvacSystem : public TXJSimulatedHvacSystem {
public:
    TXJEplusSimulatedHvacSystem(TXJSimulatedHvacSystems* cSystems, TXJCustomBuilding* cBuilding);

    // None when the building is not an EnergyPlus building.
    TXJEplusBuilding* EplusBuilding() const { return FEplusBuilding; }

    // In Btu/h.
    double GetDesignHCcapacity(TXJEnergyTransfertMode Mode) const override;
    // In cubic feet per minute.
    double GetVentilationFlow() const override;
    double GetVentilationReturnFlow() const override;

protected:
    TXJEplusBuilding* FEplusBuilding;

private:
    TXJEplusExtractor* Extractor() const;
    double Flow(int Kind) const;
};
