#pragma once
// The plant of EnergyPlus; the inherited Execute writes it. Before the input is written it sets the dummy
// chiller and the tower that stands for a ground-cooled condenser; between the two runs of a step it rebuilds
// the expanded input's loops for a heat-pump loop sharing its tower and, in the final run, for ground-source
// equipment. Patches the expanded input cannot take are left out and said on the debug output.
#include "XJ.EE.Sim.Basics.Plant.h"

class TXJCustomBuilding;

class TXJEplusPlant : public TXJCustomPlant {
public:
    explicit TXJEplusPlant(TXJCustomBuilding* cBuilding);

    // The tower kind: an enabled chiller cooled by a tower or by the ground (the tower stands for the ground
    // until the final run); another kind: an enabled chiller without condensation type.
    bool GetNeedHeatRejection(TXJHeatRejectionType Kind) const override;
    // The dummy loop is enabled and the chilled-water loop is not.
    bool GetNeedDummyChiller() const override;
    // The sizing file's rated pump flow of the loop; 0 before it is read.
    double GetSimulatedLoopPumpRatedFlowRate(TXJWaterLoopType LoopType) const override;
    void Execute0() override;
    void ExecuteExpanded() override;
};
