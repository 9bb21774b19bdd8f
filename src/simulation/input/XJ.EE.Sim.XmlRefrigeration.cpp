/*
 * Reads a zone's pool, walk-in coolers and refrigerated counters into new equipment of its model
 * space. The zone's category flags choose which readers run. Each reader first checks that the
 * zone has some equipment (area or counter length above zero), then stops with a warning when the
 * zone's central system cannot serve it. Otherwise it asks the building for a new object on the
 * space and fills it. SetLevel fills a temperature level from one of two TLevelCells tag sets,
 * SetCondenser fills the condensing unit, and an equipment area larger than the space's adds an
 * error.
 */
#include "XJ.EE.Sim.XmlRefrigeration.h"

#include <cstdint>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.XmlBuildings.h"
#include "XJ.EE.Sim.XmlCells.h"

namespace {

// The ID converters take 16-bit ids, so every cell id is narrowed here before conversion.
std::uint16_t Id16(int Value) { return static_cast<std::uint16_t>(Value); }

// The level's settings shared by cold rooms and counters, whose classes name their cells alike but for the
// lighting regulation. A class, or a cell, the zone lacks reads as an empty one and is not added.
struct TLevelCells {
    // The tag of each level cell within its class. SetLevel reads them all in this order.
    TXmlTag Efficiency, MechanicUnderCooling, DefrostingType, DefrostingControlType, LightingRegulation;
};
constexpr TLevelCells ColdRoomLevel{tags::walkInCoolerType::Efficiency, tags::walkInCoolerType::MechanicUnderCooling,
                                    tags::walkInCoolerType::DefrostingType,
                                    tags::walkInCoolerType::DefrostingControlType,
                                    tags::walkInCoolerType::CoolerLightingRegulation};
constexpr TLevelCells CounterLevel{tags::chilledCounterType::Efficiency, tags::chilledCounterType::MechanicUnderCooling,
                                   tags::chilledCounterType::DefrostingType,
                                   tags::chilledCounterType::DefrostingControlType,
                                   tags::chilledCounterType::CoolingLightingRegulation};

// Cells is null when the zone lacks the level's class, and then every setting reads as an empty
// cell.
void SetLevel(TXJCustomTemperatureLevel& Level, const plat::TXMLNode* Cells, const TLevelCells& Tags)
{
    Level.SetEfficiency(CellDouble(Cells, Tags.Efficiency));
    Level.SetSubCooling(CellBoolean(Cells, Tags.MechanicUnderCooling));
    Level.SetDefrosting(GetDefrostingTypeFromID(Id16(CellInteger(Cells, Tags.DefrostingType))));
    Level.SetDefrostControl(GetDefrostingControlFromID(Id16(CellId(Cells, Tags.DefrostingControlType))));
    Level.SetLightingRegulation(CellBoolean(Cells, Tags.LightingRegulation));
}

// The condensing unit of the cold rooms or of the counters of a zone.
void SetCondenser(TXJCustomRefrigerationEquipment& Equipment, const plat::TXMLNode* Cells, TXmlTag CondensingType,
                  TXmlTag PressureControl)
{
    // The cold rooms and counters pass their own condensing-type and pressure-control tags from
    // their classes.
    Equipment.SetTypeOfCondenser(GetCondenserTypeFromID(Id16(CellId(Cells, CondensingType))));
    Equipment.SetDischargePressureControl(GetDischargePressureControlFromID(Id16(CellId(Cells, PressureControl))));
}

void LoadPool(TXJXmlBuildingContext& Ctx, IXMLZone& Zone, TXJCustomBuildingSpace& Space, bool CanServe)
{
    const double area = CellDouble(&Zone, tags::zone::ZonesPoolArea);
    // Also false for NaN. A zone with no pool area returns silently, without the warning below.
    if (!(area > 0)) return;
    TXJCustomBuilding& building = *Ctx.Building;
    // Warning 200019 is added only when there is a pool to leave out.
    if (!CanServe) {
        AddBuildingWarning(building, 200019, SpaceValues(Space));
        return;
    }
    TXJPool* pool = building.NewPool(&Space);
    // A null from NewPool ends the read with no message.
    if (!pool) return;
    pool->SetArea(area);
    pool->SetTypeOfDehum(GetPoolDehumidifierFromID(Id16(CellId(&Zone, tags::zone::ZonesPoolDeshumidificationType))));
    // Example: a pool of 60 in a space of 50 adds error 100072. The pool is still kept.
    if (Space.GetArea() < area) AddBuildingError(building, 100072, SpaceValues(Space));
    // Under DOE22, two dehumidifier types are errors, each tested on the value just set.
    if (Ctx.Engine == ctDOE22) {
        if (pool->TypeOfDehum() == dhtOutsideAir) AddBuildingError(building, 402003, SpaceValues(Space));
        if (pool->TypeOfDehum() == dhtDryotron) AddBuildingError(building, 402004, SpaceValues(Space));
    }
}

void LoadColdRoom(TXJXmlBuildingContext& Ctx, IXMLZone& Zone, TXJCustomBuildingSpace& Space, bool CanServe)
{
    using namespace tags::zonesWalkInCoolers;
    auto coolers = FindChildAs<plat::TXMLNode>(&Zone, tags::zone::ZonesWalkInCoolers);
    auto low = FindChildAs<plat::TXMLNode>(coolers, LowTempWalkInCooler);
    auto mid = FindChildAs<plat::TXMLNode>(coolers, MidTempWalkInCooler);
    // The summed area of both levels, where a missing level reads 0. Low 20 and mid 0 give 20, so
    // a room is still made.
    const double area = CellDouble(low.get(), tags::walkInCoolerType::CoolerArea) +
        CellDouble(mid.get(), tags::walkInCoolerType::CoolerArea);
    if (!(area > 0)) return;
    TXJCustomBuilding& building = *Ctx.Building;
    if (!CanServe) {
        AddBuildingWarning(building, 200012, SpaceValues(Space));
        return;
    }
    TXJColdRoom* room = building.NewColdRoom(&Space);
    if (!room) return;
    SetCondenser(*room, coolers.get(), CompressorCondensingType, PressureControl);
    // Heat recovery is always a custom value, taken from the coolers' cell.
    room->SetHeatRecovery(rhrtCustomValue);
    room->SetHeatRecoveryPower(CellDouble(coolers.get(), CoolingRecoveryValue));
    const plat::TXMLNode* levels[] = {low.get(), mid.get()};
    // Level 1 reads the low class and level 2 the mid class. A level not of the cold-room class is
    // skipped.
    for (int n = 1; n <= 2; ++n) {
        auto* level = dynamic_cast<TXJTemperatureLevelColdRoom*>(room->TemperatureLevels().LevelByNumber(n));
        if (!level) continue;
        const plat::TXMLNode* cells = levels[n - 1];
        level->SetArea(CellDouble(cells, tags::walkInCoolerType::CoolerArea));
        level->SetAreaLighting(CellDouble(cells, tags::walkInCoolerType::CoolerLighting));
        level->SetAreaVentilation(CellDouble(cells, tags::walkInCoolerType::CoolerAirFlow));
        SetLevel(*level, cells, ColdRoomLevel);
    }
    // Compares the summed level area once the room is built.
    if (Space.GetArea() < area) AddBuildingError(building, 100074, SpaceValues(Space));
}

void LoadCounters(TXJXmlBuildingContext& Ctx, IXMLZone& Zone, TXJCustomBuildingSpace& Space, const IXMLCVCPtr& System,
                  bool CanServe)
{
    using namespace tags::zonesChilledCounters;
    auto counters = FindChildAs<IXMLZonesChilledCounters>(&Zone, tags::zone::ZonesChilledCounters);
    // A counters element is required, and its total length must be above zero.
    if (!counters || !(counters->GetTotalCounterLength() > 0)) return;
    TXJCustomBuilding& building = *Ctx.Building;
    if (!CanServe) {
        AddBuildingWarning(building, 200011, SpaceValues(Space));
        return;
    }
    TXJRefrigeratedCounter* counter = building.NewRefrigeratedCounter(&Space);
    if (!counter) return;
    const plat::TXMLNode* cells = counters.get();
    SetCondenser(*counter, cells, CompressorCondensingType, PressureControl);
    // Set before the CO2 test below, which reads it back. A null System skips the test.
    counter->SetTypeOfDehum(GetCounterDehumidifierFromID(Id16(CellId(cells, ChilledCountersDehumidification))));
    // A desiccant dehumidifier fights the outside-air control by CO2 of the zone's system.
    if (counter->TypeOfDehum() == dhtDesiccant && System && SystemHasCO2Sensor(*System))
        AddBuildingWarning(building, 200010, SystemValues(*System));
    counter->SetHeatRecovery(rhrtCustomValue);
    counter->SetHeatRecoveryPower(CellDouble(cells, CoolingRecoveryValue));
    counter->SetAntiFogging(GetAntiFoggingControlFromID(Id16(CellId(cells, AntiCondensationControlType))));
    // Levels 1 to 3 map to the low, mid and high classes by index.
    const TXmlTag classes[] = {LowTempChilledCounter, MidTempChilledCounter, HighTempChilledCounter};
    for (int n = 1; n <= 3; ++n) {
        TXJCustomTemperatureLevel* level = counter->TemperatureLevels().LevelByNumber(n);
        if (!level) continue;
        auto type = FindChildAs<plat::TXMLNode>(cells, classes[n - 1]);
        auto list = FindChildAs<plat::TXMLNode>(type, tags::chilledCounterType::ChilledCounter);
        // Every counter from position 0, as the document's own totals count them.
        if (auto data = FindChildAs<IXMLChilledCounterContainerData>(list, tags::chilledCounterContainer::Data))
            for (int j = 0; j < data->Count(); ++j) {
                using namespace tags::chilledCounter;
                auto item = data->Get_Item(j);
                const plat::TXMLNode* c = item.get();
                // Cabinet class, length, air flow, lighting density and anti-condensation are
                // passed in NewCabinet's order.
                level->NewCabinet(GetDisplayCabinetTypeFromID(Id16(CellId(c, ChilledCounterClass))),
                                  CellDouble(c, ChilledCounterLength), CellDouble(c, ChilledCounterAirFlow),
                                  CellDouble(c, ChilledCounterLightingDensity),
                                  CellDouble(c, ChilledCounterAntiCondensation));
            }
        // The level's settings are read from the class element after its cabinets. A missing class
        // reads as empty.
        SetLevel(*level, type.get(), CounterLevel);
    }
}

}   // namespace

void LoadZoneRefrigerationFromXML(TXJXmlBuildingContext& Ctx, IXMLZoneContainer& Category, IXMLZone& Zone,
                                  TXJCustomBuildingSpace& Space)
{
    // One system look-up per zone, shared by all three readers so they agree on whether equipment
    // is served.
    const IXMLCVCPtr system = CentralSystemOfZone(Ctx.Vocation, Zone);
    const bool canServe = CanServeEquipment(system);
    // The flags are independent, so one zone can get a pool, cold rooms and counters together.
    if (Category.Get_POOL()) LoadPool(Ctx, Zone, Space, canServe);
    if (Category.Get_WALK_IN_COOLER()) LoadColdRoom(Ctx, Zone, Space, canServe);
    if (Category.Get_CHILLED_COUNTER()) LoadCounters(Ctx, Zone, Space, system, canServe);
}
