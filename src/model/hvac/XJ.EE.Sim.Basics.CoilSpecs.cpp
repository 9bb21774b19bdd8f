#include "XJ.EE.Sim.Basics.CoilSpecs.h"

#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"

// ---------------------------------------------------------------------------------------------------------
// TXJHvacCustomSpec

TXJHvacCustomSpec::TXJHvacCustomSpec(TXJHvacCustomSystem* cHvacSystem, TXJEnergyTransfertMode cTypeOf)
    : TXJObject(cTypeOf == etmHeating ? "CH" : "RF"), FTypeOf(cTypeOf), FHvacSystem(cHvacSystem),
      FAirMixing(XJCreate<TXJHvacAirMixing>(this))
{
    SetEnabled(false);
}

TXJHvacCustomSpec::~TXJHvacCustomSpec() = default;

void TXJHvacCustomSpec::SetCoilCapacity(double v)
{
    FCoilCapacity = v;
    FCapacity = v;
}

void TXJHvacCustomSpec::SetEfficiency(double v) { FEfficiency = v; }

double TXJHvacCustomSpec::Efficiency() { return GetEfficiency(); }

std::string TXJHvacCustomSpec::GetTag() const { return GetTag0() + "_"; }

void TXJHvacCustomSpec::AssignTo(TXJHvacCustomSpec* /*Dest*/) const { XJ_ABSTRACT(TXJHvacCustomSpec, AssignTo); }

int TXJHvacCustomSpec::GetTemperatureControl() const { return 0; }

double TXJHvacCustomSpec::GetSetTemp() const { return FSetTemp; }

bool TXJHvacCustomSpec::UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const
{
    return Utilization == lutBoth && (UsesLoop(LoopType, lutCentral) || UsesLoop(LoopType, lutPeripheral));
}

double TXJHvacCustomSpec::GetEfficiency() { return FEfficiency; }

TXJCustomWaterLoop* TXJHvacCustomSpec::GetWaterLoop() const { XJ_ABSTRACT(TXJHvacCustomSpec, GetWaterLoop); }

int TXJHvacCustomSpec::GetLimitMode() const { return 0; }

bool TXJHvacCustomSpec::GetGoAutoSize() const { XJ_ABSTRACT(TXJHvacCustomSpec, GetGoAutoSize); }

double TXJHvacCustomSpec::SimulatedCoilCapacity() const { XJ_ABSTRACT(TXJHvacCustomSpec, SimulatedCoilCapacity); }

void TXJHvacCustomSpec::InitVar() { XJ_ABSTRACT(TXJHvacCustomSpec, InitVar); }

void TXJHvacCustomSpec::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJHvacCustomSpec, Vlist); }

void TXJHvacCustomSpec::Execute() { XJ_ABSTRACT(TXJHvacCustomSpec, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJHvacAirMixing

TXJHvacAirMixing::TXJHvacAirMixing(TXJHvacCustomSpec* cHvacSpec) : FHvacSpec(cHvacSpec) {}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacDehumidificationSystem

TXJHvacDehumidificationSystem::TXJHvacDehumidificationSystem(TXJHvacCustomCoolingSystem* cCoolingSystem)
    : TXJObject("DESH"), FCoolingSystem(cCoolingSystem)
{
    SetEnabled(false);
}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacCustomCoolingSystem

TXJHvacCustomCoolingSystem::TXJHvacCustomCoolingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomSpec(cHvacSystem, etmCooling), FDehumidificationSystem(XJCreate<TXJHvacDehumidificationSystem>(this))
{}

TXJHvacCustomCoolingSystem::~TXJHvacCustomCoolingSystem() = default;

double TXJHvacCustomCoolingSystem::GetSetTemp() const { XJ_ABSTRACT(TXJHvacCustomCoolingSystem, GetSetTemp); }

bool TXJHvacCustomCoolingSystem::UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const
{
    if (Utilization == lutBoth) return TXJHvacCustomSpec::UsesLoop(LoopType, Utilization);
    return LoopType == wltChilled && FHvacSystem && FHvacSystem->MatchesLoopUtilization(Utilization) &&
        FHvacSystem->HasCooling();
}

double TXJHvacCustomCoolingSystem::GetEfficiency() { XJ_ABSTRACT(TXJHvacCustomCoolingSystem, GetEfficiency); }

TXJCustomWaterLoop* TXJHvacCustomCoolingSystem::GetWaterLoop() const
{
    XJ_ABSTRACT(TXJHvacCustomCoolingSystem, GetWaterLoop);
}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacCustomHeatingSystem

TXJHvacCustomHeatingSystem::TXJHvacCustomHeatingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomSpec(cHvacSystem, etmHeating), FHeatings(XJCreate<TXJHeatings>(this))
{
    FHeatings->Add(XJCreate<TXJVentilationHeating>(this));
    FHeatings->Add(XJCreate<TXJTerminalHeating>(this));
    FHeatings->Add(XJCreate<TXJBaseBoardHeating>(this));
    FHeatings->Add(XJCreate<TXJPreHeating>(this));
    FHeatings->Add(XJCreate<TXJHumidifyingSystem>(this));
}

TXJHvacCustomHeatingSystem::~TXJHvacCustomHeatingSystem() = default;

TXJVentilationHeating* TXJHvacCustomHeatingSystem::Ventilation() const
{
    return static_cast<TXJVentilationHeating*>(FHeatings->ItemOfType(hitVentilation));
}

TXJPreHeating* TXJHvacCustomHeatingSystem::PreHeat() const
{
    return static_cast<TXJPreHeating*>(FHeatings->ItemOfType(hitPreHeat));
}

TXJTerminalHeating* TXJHvacCustomHeatingSystem::Terminal() const
{
    return static_cast<TXJTerminalHeating*>(FHeatings->ItemOfType(hitZoneHeat));
}

TXJBaseBoardHeating* TXJHvacCustomHeatingSystem::BaseBoard() const
{
    return static_cast<TXJBaseBoardHeating*>(FHeatings->ItemOfType(hitBaseBoard));
}

TXJHumidifyingSystem* TXJHvacCustomHeatingSystem::Humidifier() const
{
    return static_cast<TXJHumidifyingSystem*>(FHeatings->ItemOfType(hitHumidifier));
}

bool TXJHvacCustomHeatingSystem::GetEnabled() const { XJ_ABSTRACT(TXJHvacCustomHeatingSystem, GetEnabled); }

double TXJHvacCustomHeatingSystem::GetSetTemp() const { XJ_ABSTRACT(TXJHvacCustomHeatingSystem, GetSetTemp); }

bool TXJHvacCustomHeatingSystem::UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const
{
    if (Utilization == lutBoth) return TXJHvacCustomSpec::UsesLoop(LoopType, Utilization);
    // The heat source that the loop carries.
    const TXJHeatingSource source = LoopType == wltHot ? hsHotWater : LoopType == wltHotLT ? hsHotLtWater : hsNone;
    if (source == hsNone) return false;
    for (int i = 0; i < FHeatings->Count(); ++i) {
        const TXJCustomHeating* h = FHeatings->Items(i);
        if (h->Enabled() && h->TypeOfLoop() == Utilization && h->Source().TypeOf() == source) return true;
    }
    return false;
}

TXJCustomWaterLoop* TXJHvacCustomHeatingSystem::GetWaterLoop() const
{
    XJ_ABSTRACT(TXJHvacCustomHeatingSystem, GetWaterLoop);
}

int TXJHvacCustomHeatingSystem::GetLimitMode() const { XJ_ABSTRACT(TXJHvacCustomHeatingSystem, GetLimitMode); }
