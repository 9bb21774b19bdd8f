#include "XJ.EE.Sim.Basics.Ventilation.h"

#include "TXJscheduleList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"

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
    if (cVentilationSystem)
        FScheduleAN->SetLinkedSchedule(&cVentilationSystem->Schedule());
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
}

bool TXJHvacVentilationSystem::Autosize() const
{
    return (FHvacSystem && FHvacSystem->IsAirSupplier()) || FAutosize;
}

bool TXJHvacVentilationSystem::GoAutosize() const
{
    XJ_ABSTRACT(TXJHvacVentilationSystem, GoAutosize);
}

double TXJHvacVentilationSystem::SimulatedFlow() const
{
    XJ_ABSTRACT(TXJHvacVentilationSystem, SimulatedFlow);
}

double TXJHvacVentilationSystem::Flow() const
{
    XJ_ABSTRACT(TXJHvacVentilationSystem, Flow);
}

TXJHumidifyingSystem* TXJHvacVentilationSystem::HumidifyingSystem() const
{
    XJ_ABSTRACT(TXJHvacVentilationSystem, HumidifyingSystem);
}

void TXJHvacVentilationSystem::Vlist(TXJvarList& /*sl*/)
{
    XJ_ABSTRACT(TXJHvacVentilationSystem, Vlist);
}

void TXJHvacVentilationSystem::Execute()
{
    XJ_ABSTRACT(TXJHvacVentilationSystem, Execute);
}
