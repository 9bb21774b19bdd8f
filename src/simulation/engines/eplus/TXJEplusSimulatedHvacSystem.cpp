/*
 * Gives a system's design capacities and flows from an EnergyPlus run, looked up by its tag in the
 * building's first extractor. Each value comes from the sizing file when that gives a non-zero
 * one, else from the Equipment Summary, and is converted to inch-pound units. Without an extractor
 * every value is 0.
 */
#include "TXJEplusSimulatedHvacSystem.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusExtractor.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEplusSimulatedHvacSystem

namespace {

// EnergyPlus flows are in m³/s; dividing by this gives cfm, so 0.4719474432 m³/s is 1000 cfm.
constexpr double CubicMetresPerSecondPerCfm = 0.0004719474432;

}   // namespace

TXJEplusSimulatedHvacSystem::TXJEplusSimulatedHvacSystem(TXJSimulatedHvacSystems* cSystems,
                                                         TXJCustomBuilding* cBuilding)
    : TXJSimulatedHvacSystem(cSystems, cBuilding), FEplusBuilding(dynamic_cast<TXJEplusBuilding*>(cBuilding))
{}

TXJEplusExtractor* TXJEplusSimulatedHvacSystem::Extractor() const
{
    return FEplusBuilding ? FEplusBuilding->Ex1() : nullptr;
}

double TXJEplusSimulatedHvacSystem::GetDesignHCcapacity(TXJEnergyTransfertMode Mode) const
{
    const TXJEplusExtractor* ex = Extractor();
    if (!ex) return 0;
    double watts = ex->Eio() ? ex->Eio()->GetCoilValue(GetTag(), Mode) : 0;
    // A zero from the sizing file falls back on the Equipment Summary; the watts become Btu/h.
    if (watts == 0 && ex->EquSum()) watts = ex->EquSum()->GetCoilValue(GetTag(), Mode);
    return watts * BtuhPerW;
}

// Kind 0 the supply flow, 1 the return flow: the sizing file's, else the Equipment Summary's.
double TXJEplusSimulatedHvacSystem::Flow(int Kind) const
{
    const TXJEplusExtractor* ex = Extractor();
    if (!ex) return 0;
    double flow = ex->Eio() ? ex->Eio()->GetFanValue(GetTag(), Kind) : 0;
    if (flow == 0 && ex->EquSum())
        flow = Kind == 0 ? ex->EquSum()->GetFlowValue(GetTag()) : ex->EquSum()->GetReturnFlowValue(GetTag());
    // Kind 1 reads the return fan, any other kind the supply.
    return flow / CubicMetresPerSecondPerCfm;
}

double TXJEplusSimulatedHvacSystem::GetVentilationFlow() const { return Flow(0); }

double TXJEplusSimulatedHvacSystem::GetVentilationReturnFlow() const { return Flow(1); }
