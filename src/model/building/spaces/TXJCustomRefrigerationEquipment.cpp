#include "TXJCustomRefrigerationEquipment.h"

#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCustomRefrigerationEquipment

TXJCustomRefrigerationEquipment::TXJCustomRefrigerationEquipment(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJCustomEquipment(cBuildingSpace), FTemperatureLevels(XJCreate<TXJTemperatureLevels>(this))
{
    InitTags("REFR");
}

TXJCustomRefrigerationEquipment::~TXJCustomRefrigerationEquipment() = default;

bool TXJCustomRefrigerationEquipment::GetEnabled() const { XJ_ABSTRACT(TXJCustomRefrigerationEquipment, GetEnabled); }

void TXJCustomRefrigerationEquipment::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomRefrigerationEquipment, Vlist); }

void TXJCustomRefrigerationEquipment::ExecuteSystem() { XJ_ABSTRACT(TXJCustomRefrigerationEquipment, ExecuteSystem); }

TXJCustomTemperatureLevel* TXJCustomRefrigerationEquipment::NewTemperatureLevel(TXJTemperatureLevelType /*Type*/)
{
    XJ_ABSTRACT(TXJCustomRefrigerationEquipment, NewTemperatureLevel);
}

void TXJCustomRefrigerationEquipment::LoadVarList(const plat::TStringList& /*sl*/)
{
    XJ_ABSTRACT(TXJCustomRefrigerationEquipment, LoadVarList);
}

void TXJCustomRefrigerationEquipment::ExecuteSys() { XJ_ABSTRACT(TXJCustomRefrigerationEquipment, ExecuteSys); }

// ---------------------------------------------------------------------------------------------------------
// TXJRefrigeratedCounter

TXJRefrigeratedCounter::TXJRefrigeratedCounter(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJCustomRefrigerationEquipment(cBuildingSpace)
{
    Ftag2 = "REFR";
    SetTagLogic("counter");
}

void TXJRefrigeratedCounter::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJRefrigeratedCounter, Vlist); }

TXJCustomTemperatureLevel* TXJRefrigeratedCounter::NewTemperatureLevel(TXJTemperatureLevelType /*Type*/)
{
    XJ_ABSTRACT(TXJRefrigeratedCounter, NewTemperatureLevel);
}

void TXJRefrigeratedCounter::LoadVarList(const plat::TStringList& /*sl*/)
{
    XJ_ABSTRACT(TXJRefrigeratedCounter, LoadVarList);
}

void TXJRefrigeratedCounter::ExecuteSys() { XJ_ABSTRACT(TXJRefrigeratedCounter, ExecuteSys); }

// ---------------------------------------------------------------------------------------------------------
// TXJColdRoom

TXJColdRoom::TXJColdRoom(TXJCustomBuildingSpace* cBuildingSpace) : TXJCustomRefrigerationEquipment(cBuildingSpace)
{
    Ftag2 = "COLD";
    SetTagLogic("coldroom");
}

void TXJColdRoom::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJColdRoom, Vlist); }

TXJCustomTemperatureLevel* TXJColdRoom::NewTemperatureLevel(TXJTemperatureLevelType /*Type*/)
{
    XJ_ABSTRACT(TXJColdRoom, NewTemperatureLevel);
}

void TXJColdRoom::LoadVarList(const plat::TStringList& /*sl*/) { XJ_ABSTRACT(TXJColdRoom, LoadVarList); }

// ---------------------------------------------------------------------------------------------------------
// TXJTemperatureLevels

TXJTemperatureLevels::TXJTemperatureLevels(TXJCustomEquipment* cEquipment) : TXJObjectList("TL"), FEquipment(cEquipment)
{}

TXJCustomTemperatureLevel* TXJTemperatureLevels::Items(int i) const
{
    return static_cast<TXJCustomTemperatureLevel*>(Get(i));
}

void TXJTemperatureLevels::Execute() { XJ_ABSTRACT(TXJTemperatureLevels, Execute); }

void TXJTemperatureLevels::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJTemperatureLevels, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJCustomTemperatureLevel

TXJCustomTemperatureLevel::TXJCustomTemperatureLevel(TXJTemperatureLevels* cTempLevels)
    : TXJObjectOfList(nullptr), FTempLevels(cTempLevels), FDisplayCabinets(XJCreate<TXJDisplayCabinets>(this))
{}

TXJCustomTemperatureLevel::~TXJCustomTemperatureLevel() = default;

bool TXJCustomTemperatureLevel::GetEnabled() const { XJ_ABSTRACT(TXJCustomTemperatureLevel, GetEnabled); }

void TXJCustomTemperatureLevel::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomTemperatureLevel, Vlist); }

void TXJCustomTemperatureLevel::Execute() { XJ_ABSTRACT(TXJCustomTemperatureLevel, Execute); }

std::int32_t TXJCustomTemperatureLevel::GetRefNo() const { return static_cast<std::int32_t>(FtypeOf); }

// ---------------------------------------------------------------------------------------------------------
// TXJTemperatureLevelCounter

TXJTemperatureLevelCounter::TXJTemperatureLevelCounter(TXJTemperatureLevels* cTempLevels)
    : TXJCustomTemperatureLevel(cTempLevels)
{}

void TXJTemperatureLevelCounter::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJTemperatureLevelCounter, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJTemperatureLevelColdRoom

TXJTemperatureLevelColdRoom::TXJTemperatureLevelColdRoom(TXJTemperatureLevels* cTempLevels)
    : TXJCustomTemperatureLevel(cTempLevels)
{}

void TXJTemperatureLevelColdRoom::SetArea(double /*Value*/) { XJ_ABSTRACT(TXJTemperatureLevelColdRoom, SetArea); }

void TXJTemperatureLevelColdRoom::SetAreaLighting(double /*Value*/)
{
    XJ_ABSTRACT(TXJTemperatureLevelColdRoom, SetAreaLighting);
}

void TXJTemperatureLevelColdRoom::SetAreaVentilation(double /*Value*/)
{
    XJ_ABSTRACT(TXJTemperatureLevelColdRoom, SetAreaVentilation);
}

bool TXJTemperatureLevelColdRoom::GetEnabled() const { XJ_ABSTRACT(TXJTemperatureLevelColdRoom, GetEnabled); }

void TXJTemperatureLevelColdRoom::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJTemperatureLevelColdRoom, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJDisplayCabinets

TXJDisplayCabinets::TXJDisplayCabinets(TXJCustomTemperatureLevel* cTempLevel)
    : TXJObjectList("REFR"), FTempLevel(cTempLevel)
{}

TXJDisplayCabinet* TXJDisplayCabinets::Items(int i) const { return static_cast<TXJDisplayCabinet*>(Get(i)); }

void TXJDisplayCabinets::Execute() { XJ_ABSTRACT(TXJDisplayCabinets, Execute); }

void TXJDisplayCabinets::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJDisplayCabinets, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJDisplayCabinet

TXJDisplayCabinet::TXJDisplayCabinet(TXJDisplayCabinets* cCabinets) : TXJObjectOfList(nullptr), FCabinets(cCabinets) {}

bool TXJDisplayCabinet::GetEnabled() const { return FLength > 0; }

std::string TXJDisplayCabinet::GetTag() const { return std::string(DisplayCabinetCodes[FTypeOf]); }

void TXJDisplayCabinet::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJDisplayCabinet, Vlist); }

void TXJDisplayCabinet::Execute() { XJ_ABSTRACT(TXJDisplayCabinet, Execute); }
