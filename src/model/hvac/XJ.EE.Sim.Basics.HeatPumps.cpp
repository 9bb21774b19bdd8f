#include "XJ.EE.Sim.Basics.HeatPumps.h"

#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJHeatPump

TXJHeatPump::TXJHeatPump(TXJHeatPumps* cHeatPumps, TXJHeatPumpType cTypeOf, TXJEnergyTransfertMode cMode)
    : TXJObjectOfList(nullptr), FHeatPumps(cHeatPumps), FMode(cMode), FTypeOf(cTypeOf)
{
    NumberOwnWay(0);
    InitTags("HP", true);
}

void TXJHeatPump::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJHeatPump, Vlist); }

void TXJHeatPump::Execute() { XJ_ABSTRACT(TXJHeatPump, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJHeatPumps

TXJHeatPumps::TXJHeatPumps(TXJCustomBuilding* cBuilding, TXJHeatPumpType cTypeOf, TXJEnergyTransfertMode cMode)
    : TXJObjectList(std::string(), "HP"), FBuilding(cBuilding), FMode(cMode), FTypeOf(cTypeOf)
{}

TXJHeatPump* TXJHeatPumps::Items(int i) const { return static_cast<TXJHeatPump*>(Get(i)); }

void TXJHeatPumps::Execute() { XJ_ABSTRACT(TXJHeatPumps, Execute); }

void TXJHeatPumps::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJHeatPumps, Vlist); }
