#include "XJ.EE.Sim.Basics.Heatings.h"

#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCustomSource

TXJCustomSource::TXJCustomSource(TXJCustomHeating* cHeating, const std::string& cTag) : FHeating(cHeating)
{
    SetTag(cTag);
}

bool TXJCustomSource::IsHotWater() const { return FTypeOf == hsHotWater || FTypeOf == hsHotLtWater; }

bool TXJCustomSource::MustHave100pcEfficiency() const
{
    if (HeatingSourceToHeatingType(FTypeOf) != htFuel) return true;
    // a fuel source asks the project by its source type
    XJ_ABSTRACT(TXJCustomSource, MustHave100pcEfficiency);
}

void TXJCustomSource::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomSource, Vlist); }

void TXJCustomSource::Execute() { XJ_ABSTRACT(TXJCustomSource, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJCustomHeating

TXJCustomHeating::TXJCustomHeating(TXJHvacCustomSpec* cHeatingSystem, TXJHeatingItemType cTypeOf,
                                   const std::string& cTagPrefix, TXJLoopUtilizationType cTypeOfLoop)
    : TXJObjectOfList(nullptr), FtypeOf(cTypeOf), FHeatingSystem(cHeatingSystem), FTypeOfLoop(cTypeOfLoop)
{
    InitTags(cTagPrefix, true);
    FSource = XJCreate<TXJCustomSource>(this, GetTag());
}

TXJCustomHeating::~TXJCustomHeating() = default;

bool TXJCustomHeating::GetEnabled() const
{
    // A baseboard system heats its air whatever the ventilation item's source says.
    if (FtypeOf == hitVentilation && FHeatingSystem && FHeatingSystem->HvacSystem() &&
        FHeatingSystem->HvacSystem()->TypeOf() == sys1)
        return true;
    return FSource->TypeOf() != hsNone;
}

void TXJCustomHeating::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomHeating, Vlist); }

void TXJCustomHeating::Execute() { XJ_ABSTRACT(TXJCustomHeating, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJVentilationHeating

TXJVentilationHeating::TXJVentilationHeating(TXJHvacCustomSpec* cHeatingSystem)
    : TXJCustomHeating(cHeatingSystem, hitVentilation, HeatingItemPrefix(cHeatingSystem, "VN"), lutCentral)
{}

// ---------------------------------------------------------------------------------------------------------
// TXJTerminalHeating

TXJTerminalHeating::TXJTerminalHeating(TXJHvacCustomSpec* cHeatingSystem)
    : TXJCustomHeating(cHeatingSystem, hitZoneHeat, HeatingItemPrefix(cHeatingSystem, "ZH"), lutPeripheral)
{}

// ---------------------------------------------------------------------------------------------------------
// TXJBaseBoardHeating

TXJBaseBoardHeating::TXJBaseBoardHeating(TXJHvacCustomSpec* cHeatingSystem)
    : TXJCustomHeating(cHeatingSystem, hitBaseBoard, HeatingItemPrefix(cHeatingSystem, "BB"), lutPeripheral)
{}

// ---------------------------------------------------------------------------------------------------------
// TXJPreHeating

TXJPreHeating::TXJPreHeating(TXJHvacCustomSpec* cHeatingSystem)
    : TXJCustomHeating(cHeatingSystem, hitPreHeat, HeatingItemPrefix(cHeatingSystem, "PH"), lutCentral)
{}

// ---------------------------------------------------------------------------------------------------------
// TXJHumidifyingSystem

TXJHumidifyingSystem::TXJHumidifyingSystem(TXJHvacCustomSpec* cHeatingSystem)
    : TXJCustomHeating(cHeatingSystem, hitHumidifier, "HUMD", lutCentral)
{
    FSource->SetNominalPower(1.0);
}

// ---------------------------------------------------------------------------------------------------------
// TXJHeatings

TXJHeatings::TXJHeatings(TXJHvacCustomSpec* cHeatingSystem) : FHeatingSystem(cHeatingSystem) {}

TXJCustomHeating* TXJHeatings::Items(int i) const { return static_cast<TXJCustomHeating*>(Get(i)); }

TXJCustomHeating* TXJHeatings::ItemOfType(TXJHeatingItemType Type) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOf() == Type) return Items(i);
    return nullptr;
}

bool TXJHeatings::IsValid() const { return true; }

void TXJHeatings::Assign(const TXJHeatings& /*Source*/) { XJ_ABSTRACT(TXJHeatings, Assign); }

std::string HeatingItemPrefix(const TXJHvacCustomSpec* HeatingSystem, const std::string& Code)
{
    return (HeatingSystem ? HeatingSystem->GetTag0() : std::string("CH")) + Code;
}
