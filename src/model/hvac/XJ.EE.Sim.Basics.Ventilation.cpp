#include "XJ.EE.Sim.Basics.Ventilation.h"

#include <algorithm>

#include "TXJscheduleList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Links.h"

// ---------------------------------------------------------------------------------------------------------
// TXJHvacVentilationExhaustSystem

TXJHvacVentilationExhaustSystem::TXJHvacVentilationExhaustSystem(TXJHvacVentilationSystem* cVentilationSystem)
    : TXJObject("EVAC"), FVentilationSystem(cVentilationSystem)
{}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacVentilationRecoverySystem

TXJHvacVentilationRecoverySystem::TXJHvacVentilationRecoverySystem(TXJHvacVentilationSystem* cVentilationSystem)
    : TXJObject("RECUP"), FVentilationSystem(cVentilationSystem)
{
    SetEnabled(false);
}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacVentilationReturnAirSystem

TXJHvacVentilationReturnAirSystem::TXJHvacVentilationReturnAirSystem(TXJHvacVentilationSystem* cVentilationSystem)
    : TXJObject("RET"), FVentilationSystem(cVentilationSystem)
{
    SetEnabled(false);
}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacVentilationOutsideAirSystem

TXJHvacVentilationOutsideAirSystem::TXJHvacVentilationOutsideAirSystem(TXJHvacVentilationSystem* cVentilationSystem)
    : TXJObject("AN"),
      FScheduleAN(XJCreate<TXJScheduleListOA>(cVentilationSystem ? cVentilationSystem->HvacSystem() : nullptr, "AN")),
      FScheduleDA(XJCreate<TXJScheduleListDA>(cVentilationSystem ? cVentilationSystem->HvacSystem() : nullptr, "DA")),
      FVentilationSystem(cVentilationSystem)
{
    // the outside-air schedule follows the ventilation schedule
    if (cVentilationSystem) FScheduleAN->SetLinkedSchedule(&cVentilationSystem->Schedule());
}

TXJHvacVentilationOutsideAirSystem::~TXJHvacVentilationOutsideAirSystem() = default;

// ---------------------------------------------------------------------------------------------------------
// TXJHvacVentilationSystem

TXJHvacVentilationSystem::TXJHvacVentilationSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJObject("VENT"), FExhaustSystem(XJCreate<TXJHvacVentilationExhaustSystem>(this)),
      FRecoverySystem(XJCreate<TXJHvacVentilationRecoverySystem>(this)),
      FReturnAirSystem(XJCreate<TXJHvacVentilationReturnAirSystem>(this)), FHvacSystem(cHvacSystem),
      FSchedule(XJCreate<TXJScheduleListVN>(cHvacSystem)),
      FOutsideAirSystem(XJCreate<TXJHvacVentilationOutsideAirSystem>(this))
{}

TXJHvacVentilationSystem::~TXJHvacVentilationSystem() = default;

void TXJHvacVentilationSystem::SetSupply(double Value)
{
    FSupply = Value;
    FFlow = Value;
}

bool TXJHvacVentilationSystem::Autosize() const { return (FHvacSystem && FHvacSystem->IsAirSupplier()) || FAutosize; }

bool TXJHvacVentilationSystem::GoAutosize() const { XJ_ABSTRACT(TXJHvacVentilationSystem, GoAutosize); }

double TXJHvacVentilationSystem::SimulatedFlow() const { XJ_ABSTRACT(TXJHvacVentilationSystem, SimulatedFlow); }

double TXJHvacVentilationSystem::Flow() const
{
    // An air supplier runs with the outside air of the spaces it feeds; their flows are not in the model yet.
    if (FHvacSystem && FHvacSystem->IsAirSupplier()) {
        if (FHvacSystem->IsSysAm() && FRecoverySystem->Enabled() && FReturnAirSystem->Enabled())
            XJ_ABSTRACT(TXJHvacVentilationSystem, FlowToRec);
        XJ_ABSTRACT(TXJHvacVentilationSystem, FlowTo);
    }
    return std::clamp(FFlow, 10.0, 9999999.0);
}

TXJHumidifyingSystem* TXJHvacVentilationSystem::HumidifyingSystem() const
{
    XJ_ABSTRACT(TXJHvacVentilationSystem, HumidifyingSystem);
}

void TXJHvacVentilationSystem::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJHvacVentilationSystem, Vlist); }

void TXJHvacVentilationSystem::Execute() { XJ_ABSTRACT(TXJHvacVentilationSystem, Execute); }

// ---------------------------------------------------------------------------------------------------------
// Static pressures

namespace {

double ResolvedPressure(double Entered, const TXJHvacCustomSystem* System, bool Return)
{
    if (Entered >= 0 || !System) return std::max(Entered, 0.0);
    return XJBuildingDefaultStaticPressure(System->Building(), System->TypeOf(), System->ValueIndex(), Return);
}

double Corrected(double Pressure, const TXJHvacCustomSystem* System)
{
    // The make-up air flow ratio of a multi-zone make-up air system with recovery needs its flows.
    if (System && System->IsSysAm() && System->VentilationSystem().RecoverySystem().Enabled())
        XJ_ABSTRACT(TXJHvacVentilationSystem, FlowAmRatio);
    return Pressure;
}

}   // namespace

double TXJHvacVentilationSystem::GetStaticPressure() const
{
    return ResolvedPressure(FStaticPressure, FHvacSystem, false);
}

double TXJHvacVentilationSystem::CorrectedStaticPressure() const { return Corrected(GetStaticPressure(), FHvacSystem); }

double TXJHvacVentilationReturnAirSystem::GetStaticPressure() const
{
    return ResolvedPressure(FStaticPressure, FVentilationSystem ? FVentilationSystem->HvacSystem() : nullptr, true);
}

double TXJHvacVentilationReturnAirSystem::CorrectedStaticPressure() const
{
    return Corrected(GetStaticPressure(), FVentilationSystem ? FVentilationSystem->HvacSystem() : nullptr);
}
