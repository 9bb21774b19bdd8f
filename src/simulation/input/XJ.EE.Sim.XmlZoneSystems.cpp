/*
 * Decides how one zone's space gets its HVAC system, then fills in that system's terminal items.
 * LoadZoneSystemsFromXML finds the zone's central system by its 1-based position in the building's
 * list. It then links the space to that system directly, or to a system the central one already
 * supplies with outside air, or to a new zone system. A new zone system is chosen by the terminal
 * heating type, with a baseboard system as the fallback, and on an indirect link the central
 * system becomes its supplier. SetTerminalUnits then writes the zone's terminal, baseboard,
 * ventilation-heating and cooling choices into the chosen system, with efficiencies only for
 * systems made here. Along the way it sets Ctx.HeatPumpLoopUsed, clears Ctx.NoHotWaterHeating and
 * posts building errors without stopping the load.
 */
#include "XJ.EE.Sim.XmlZoneSystems.h"

#include <cstdint>
#include <string>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomOutsideSurface.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.XmlBuildings.h"
#include "XJ.EE.Sim.XmlCells.h"

namespace {

// Terminal heating types of a zone.
constexpr int TerminalNone = 0;
constexpr int TerminalElectric = 1440;
constexpr int TerminalHotWater = 1441;
constexpr int TerminalHeatPump = 1442;
constexpr int TerminalUnitHeater = 1443;
constexpr int TerminalFanCoil = 1444;
constexpr int TerminalInduction = 1445;
// Perimeter heating types, and the terminal energies that matter here.
constexpr int PerimeterNone = 0;
constexpr int PerimeterHotWater = 1470;
constexpr int PerimeterElectric = 1471;
constexpr int EnergyElectric = 1411;
constexpr int EnergyHotWater = 1415;
// Bit 21 of the "SystemType" value: the type is meant for corridors only (above the 16-bit item ID).
constexpr int CorridorTypeFlag = 1 << 21;

constexpr double BtuPerWh = 3.41214163312794;

// Keeps only the low 16 bits, so any flag bits above the item ID are dropped before the ID reaches
// a converter.
std::uint16_t Id16(int Value) { return static_cast<std::uint16_t>(Value); }

// The model system at a central index; the list's index error when there is none.
TXJHvacCustomSystem* SystemAt(const TXJHvacSystems& Systems, int CentralIndex)
{
    // Central indexes count from 1, so index 3 reads list item 2; an index of 0 or -1 gives a
    // negative position and the list raises.
    return Systems.Items(CentralIndex - 1);
}

// One row per terminal heating type that gets a zone system of its own: the system kind to create
// and the suffix added to the space's name.
struct TZoneSystemKind {
    int Terminal;
    TXJHvacSystemType Type;
    const char* Suffix;
};
// The none, electric and hot-water terminals have no row, so such zones get no zone system from
// this table; only a perimeter heater can still give them one.
constexpr TZoneSystemKind ZoneSystemKinds[] = {
    {TerminalHeatPump, sys3, " PAC"},
    {TerminalUnitHeater, sys13, " Aero"},
    {TerminalFanCoil, sys2, " Unit"},
    {TerminalInduction, sys12, " VC"},
};

TXJHvacCustomSystem* NewZoneSystem(TXJCustomBuilding& Building, TXJHvacSystemType Type, const std::string& Name)
{
    // A null answer means no system was made; the name is then skipped and callers read null as
    // "nothing made".
    TXJHvacCustomSystem* system = Building.NewHvac(Type, sysNil, true);
    if (system) system->SetName(Name);
    return system;
}

// The zone's terminal units into the system S that serves it (direct central system or a zone system made
// here).
void SetTerminalUnits(TXJXmlBuildingContext& Ctx, IXMLZone& Zone, TXJHvacCustomSystem& S, bool MadeHere)
{
    const plat::TXMLNode* z = &Zone;
    // Set-point reset is switched on only for a zone system made here; a directly linked central
    // system keeps its own setting.
    if (MadeHere) S.VentilationSystem().SetSetPointReset(true);
    TXJHvacCustomHeatingSystem* heating = S.HeatingSystem();
    TXJHvacCustomCoolingSystem* cooling = S.CoolingSystem();
    // The heating part may be absent, so all three items can be null and every write below checks
    // for that.
    TXJVentilationHeating* ventilation = heating ? heating->Ventilation() : nullptr;
    TXJTerminalHeating* terminal = heating ? heating->Terminal() : nullptr;
    TXJBaseBoardHeating* baseboard = heating ? heating->BaseBoard() : nullptr;

    const int type = CellId(z, tags::zone::ZonesCVCTerminalHeatingType);
    const bool heatingEnabled = CellBoolean(z, tags::zone::ZonesCVCTerminalHeatingEnabled);
    const bool coolingEnabled = CellBoolean(z, tags::zone::ZonesCVCTerminalCoolingEnabled);
    const int energyId = CellId(z, tags::zone::ZonesCVCTerminalHeatingEnergy);
    auto setVentilation = [&](TXJHeatingSource Source) {
        if (ventilation) ventilation->Source().SetTypeOf(Source);
    };
    auto setCoolingEnabled = [&] {
        if (cooling) cooling->SetEnabled(coolingEnabled);
    };
    auto setTerminal = [&](TXJHeatingSource Source) {
        if (terminal) terminal->Source().SetTypeOf(Source);
    };
    // Zone-system terminals set the ventilation heating source, while the none, electric and
    // hot-water terminals set the terminal heater's source instead.
    switch (type) {
    case TerminalUnitHeater: setVentilation(GetHeatingSourceFromZoneHeatingID(Id16(energyId))); break;
    case TerminalFanCoil: {
        const TXJHeatingSource energy = GetHeatingSourceFromZoneHeatingID(Id16(energyId));
        setVentilation(heatingEnabled ? energy : hsNone);
        setCoolingEnabled();
        // Heat-pump energy gives a heat-pump cooling source and any other energy a DX one, even
        // when heating is disabled.
        if (cooling) cooling->SetTypeOfSource(energy == hsHeatPump ? cstHeatPump : cstDx);
        break;
    }
    case TerminalInduction:
        if (heatingEnabled) {
            // Checked only for systems made here under EnergyPlus; the error is posted but the
            // electric source is still set.
            if (Ctx.Engine == ctEPlus && MadeHere && energyId == EnergyElectric)
                AddBuildingError(*Ctx.Building, 403012,
                                 {"SpaceName=" + Zone.Get_DisplayName(), "XMLID=" + Zone.Get_Id()});
            setVentilation(GetHeatingSourceFromZoneHeatingID(Id16(energyId)));
        } else {
            setVentilation(hsNone);
        }
        setCoolingEnabled();
        break;
    case TerminalHeatPump:
        setVentilation(hsHeatPump);
        setCoolingEnabled();
        break;
    case TerminalNone: setTerminal(hsNone); break;
    case TerminalElectric: setTerminal(hsElectricity); break;
    case TerminalHotWater: setTerminal(hsHotWater); break;
    default: break;
    }
    // Written for every terminal type, including those the switch gave no source.
    if (terminal) terminal->Source().SetNominalPower(CellDouble(z, tags::zone::ZonesCVCTerminalHeatingPower));

    if (baseboard) {
        switch (CellId(z, tags::zone::ZonesCVCTerminalPerimHeatingType)) {
        case PerimeterNone: baseboard->Source().SetTypeOf(hsNone); break;
        case PerimeterHotWater: baseboard->Source().SetTypeOf(hsHotWater); break;
        case PerimeterElectric: baseboard->Source().SetTypeOf(hsElectricity); break;
        default: break;
        }
        baseboard->Source().SetNominalPower(CellDouble(z, tags::zone::ZonesCVCTerminalPerimHeatingPower));
    }

    // A directly linked central system keeps its own efficiencies; only zone systems made here
    // take the zone's.
    if (!MadeHere) return;
    // An efficiency of 0 leaves the model's default (the coil reads 0 as "take the project's").
    const double e = CellDouble(z, tags::zone::ZonesCVCTerminalHeatingEfficiency);
    if (e > 0 && ventilation && ventilation->Source().IsFuel()) {
        // A fuel source reads the cell as a percentage and stores its inverse: 80 gives 1 / 0.8 =
        // 1.25.
        ventilation->Source().SetFuelEfficiency(1 / (e / 100));
    } else if (heating) {
        // Other sources take the plain inverse, so 2.5 gives 0.4; this branch also runs for e of 0
        // and then writes 0.
        heating->SetEfficiency(e > 0 ? 1 / e : 0);
    }
    const double c = CellDouble(z, tags::zone::ZonesCVCTerminalCoolingEfficiency);
    // The cell is divided by Btu per Wh to get a W/W ratio, then inverted: 12 gives 12 / 3.412 ≈
    // 3.517, stored as about 0.284, while 0 stays 0.
    if (cooling) cooling->SetEfficiency(c > 0 ? 1 / (c / BtuPerWh) : 0);
}

}   // namespace

void CheckBasementOfDirectSystem(TXJXmlBuildingContext& Ctx, TXJCustomBuildingSpace& Space,
                                 const TXJHvacCustomSystem& System)
{
    const double basement = Space.UnderGround().Area();
    // A space with no basement, or one entirely below ground, passes; a basement of 50 in a space
    // of 200 linked to a sys4 or sys5 system posts the error.
    if (basement > 0 && basement != Space.GetArea() && (System.TypeOf() == sys4 || System.TypeOf() == sys5))
        AddBuildingError(*Ctx.Building, 100044, SpaceValues(Space));
}

TXJHvacCustomSystem* LoadZoneSystemsFromXML(TXJXmlBuildingContext& Ctx, IXMLZoneContainer& Category, IXMLZone& Zone,
                                            TXJCustomBuildingSpace& Space)
{
    TXJCustomBuilding& building = *Ctx.Building;
    TXJHvacSystems& systems = building.HvacSystems();
    const plat::TXMLNode* z = &Zone;

    const IXMLCVCPtr item = CentralSystemOfZone(Ctx.Vocation, Zone);
    // Stays 0 when the zone names no central system, so the zone then goes to the zone-system
    // branch.
    int central = 0;
    bool indirect = false;
    if (item) {
        central = Ctx.ModelSystems.LastOf(systems, item->Get_Id());
        // Each read is guarded: a position that names no model system reads as not indirect.
        try {
            indirect = Zone.Get_IsIndirectCVC() == 1;
        } catch (const std::exception&) {
            indirect = false;
        }
        if (!indirect) {
            try {
                // A central system of kind sys0 makes the link indirect even when the zone's flag
                // does not; with central 0 or -1 the list raises and the link stays direct.
                indirect = SystemAt(systems, central)->TypeOf() == sys0;
            } catch (const std::exception&) {
                indirect = false;
            }
        }
    }

    TXJHvacCustomSystem* served = nullptr;
    bool madeHere = false;
    // A zone whose central system made no model system (central -1) and is not flagged indirect is
    // treated like one without a central system.
    if (central > 0 && !indirect) {
        served = SystemAt(systems, central);
        // A pool zone with pool area needs a central system able to serve equipment; otherwise the
        // error is posted and the link is still made.
        if (Category.Get_POOL() && !CanServeEquipment(item) && CellDouble(z, tags::zone::ZonesPoolArea) > 0)
            AddBuildingError(building, 100046, SpaceValues(Space));
        // A corridor-only central system serving a zone outside a corridor category posts the
        // error, yet the space is still linked.
        if ((CellInteger(item.get(), tags::cvc::SystemType) & CorridorTypeFlag) != 0 && !Category.Get_CORRIDOR())
            AddBuildingError(
                building, 100047,
                {"SpaceName=" + Space.Name(), "HvacSystemName=" + item->Get_DisplayName(), "XMLID=" + Space.XMLID()});
        Space.SetHVAC(served);
    } else {
        // Not guarded: an indirect link to a document system that made no model system raises here.
        if (indirect) {
            TXJHvacCustomSystem* supplier = SystemAt(systems, central);
            // The space borrows the first system the supplier already feeds with outside air, so
            // zones of one indirect supplier share one zone system; a sys0 or sys4 supplier, or
            // one feeding none yet, falls through to making a new system.
            if (supplier->TypeOf() != sys0 && supplier->TypeOf() != sys4 && supplier->sysOutsideAirTo().Count() > 0) {
                Space.SetHVAC(supplier->sysOutsideAirTo().Items(0));
                // Null skips the caller's basement check, and no terminal units are written into
                // the borrowed system.
                return nullptr;
            }
        }
        const int type = CellId(z, tags::zone::ZonesCVCTerminalHeatingType);
        const bool centralIs2006 = item && CellId(item.get(), tags::cvc::SystemType) == 2006;
        // These terminal types have no row in ZoneSystemKinds, so the error is posted; a perimeter
        // heater may still give the space a system below.
        if (type == TerminalElectric || type == TerminalHotWater)
            AddBuildingError(building, 100039, SpaceValues(Space));
        // Terminal values are distinct, so at most one row matches and at most one system is made.
        for (const TZoneSystemKind& kind : ZoneSystemKinds) {
            if (kind.Terminal != type) continue;
            // Under EnergyPlus these errors are posted, but the zone system is still made.
            if (Ctx.Engine == ctEPlus && centralIs2006) {
                if (type == TerminalHeatPump) AddBuildingError(building, 403004, SystemValues(*item));
                if (type == TerminalInduction) AddBuildingError(building, 403005, SpaceValues(Space));
            }
            served = NewZoneSystem(building, kind.Type, Space.Name() + kind.Suffix);
            if (!served) break;
            served->VentilationSystem().OutsideAirSystem().SetNoLocalOutsideAir(
                CellBoolean(z, tags::zone::ZonesCVCTerminalLocalNewAir));
            // A heat-pump terminal marks the heat-pump loop as used; any other system made with
            // hot-water energy marks hot-water heating as present.
            if (type == TerminalHeatPump)
                Ctx.HeatPumpLoopUsed = true;
            else if (CellId(z, tags::zone::ZonesCVCTerminalHeatingEnergy) == EnergyHotWater)
                Ctx.NoHotWaterHeating = false;
        }
        if (!served) {
            const int perimeter = CellId(z, tags::zone::ZonesCVCTerminalPerimHeatingType);
            if (perimeter == PerimeterHotWater || perimeter == PerimeterElectric)
                served = NewZoneSystem(building, sys1, Space.Name() + " Plinthes");
        }
        // Neither a terminal nor a perimeter system: the space keeps no HVAC link and nothing more
        // is written.
        if (!served) return nullptr;
        madeHere = true;
        Space.SetHVAC(served);
        // On an indirect link, the central system supplies outside air to the new system, which is
        // what later zones find at the sysOutsideAirTo check.
        if (indirect) SystemAt(systems, central)->AddOutSideAirto(served);
    }
    SetTerminalUnits(Ctx, Zone, *served, madeHere);
    // Only a direct central system is answered, so ConvertZone runs the basement check only then.
    return madeHere ? nullptr : served;
}
