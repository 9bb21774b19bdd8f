/*
 * Turns each zone of the variant into a building space. ConvertZone makes a plenum or ordinary
 * space, names it, sets its area and schedules, and then, in order, writes the loads, the
 * refrigeration, the HVAC link, the envelope, the basement check of a direct system and, for
 * plenums, the plenum links of central systems. SetEnvelope records the basement and takes it out
 * of the zone area, so the basement check must follow it. LoadZonesFromXML drives the conversion.
 * Without a drawn geometry one walk over the categories converts every zone; with one, it repeats
 * walks that convert zones only in geometry-index order, and throws EXJZoneOrderError when a walk
 * makes no progress.
 */
#include "XJ.EE.Sim.XmlZones.h"

#include <array>
#include <string>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJProcessEquipment.h"
#include "TXMLZoneCategoryContainer.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.XmlBuildings.h"
#include "XJ.EE.Sim.XmlCells.h"
#include "XJ.EE.Sim.XmlRefrigeration.h"
#include "XJ.EE.Sim.XmlZoneSystems.h"

namespace {

// Window type and basement and slab insulation items that mean "values entered by hand".
constexpr int CustomWindowType = 1399;
constexpr int CustomBasementIsolation = 1599;
constexpr int CustomSlabIsolation = 1699;

// Truncates a cell's integer to the 16-bit item ID the converters take.
std::uint16_t Id16(int Value) { return static_cast<std::uint16_t>(Value); }

// Pairs each schedule-override cell with the schedule type it overrides; ConvertZone stores each
// cell's ID as two base-36 characters.
struct TScheduleCell {
    TXmlTag Tag;
    TXJScheduleType Type;
};
constexpr std::array<TScheduleCell, 8> ScheduleCells{{
    {tags::zone::ZonesScheduleOccupation, stOC},
    {tags::zone::ZonesScheduleLighting, stEC},
    {tags::zone::ZonesSchedulePlugsLoad, stEQ},
    {tags::zone::ZonesScheduleProcess, stSR},
    {tags::zone::ZonesScheduleVentilation, stVN},
    {tags::zone::ZonesScheduleCoolingSetPoint, stPR},
    {tags::zone::ZonesScheduleHeatingSetPoint, stPC},
    {tags::zone::ZonesScheduleNewAir, stAN},
}};

// The four orientations in the order the zone's cells are read, with their cells.
struct TSide {
    TXJOrientation Orientation;
    TXmlTag WallArea, WindowArea, WindowType, WindowU, WindowCARS;
};
// Read in this order, north, south, east, west, by both the wall and window loops.
constexpr std::array<TSide, 4> Sides{{
    {oNorth, tags::zone::ZonesWallAreaN, tags::zone::ZonesWindowAreaN, tags::zone::ZonesWindowTypeN,
     tags::zone::ZonesWindowUN, tags::zone::ZonesWindowCARSN},
    {oSouth, tags::zone::ZonesWallAreaS, tags::zone::ZonesWindowAreaS, tags::zone::ZonesWindowTypeS,
     tags::zone::ZonesWindowUS, tags::zone::ZonesWindowCARSS},
    {oEast, tags::zone::ZonesWallAreaE, tags::zone::ZonesWindowAreaE, tags::zone::ZonesWindowTypeE,
     tags::zone::ZonesWindowUE, tags::zone::ZonesWindowCARSE},
    {oWest, tags::zone::ZonesWallAreW, tags::zone::ZonesWindowAreaW, tags::zone::ZonesWindowTypeW,
     tags::zone::ZonesWindowUW, tags::zone::ZonesWindowCARSW},
}};

// Only under these rules are the lighting default of the reference building, the window mount type
// and the roof type taken from the zone.
bool IsXJRule(TXJRuleType Rule) { return Rule == rtXJnc || Rule == rtXJnecb; }

// The zone's cells are read in place: one the zone lacks reads as an empty cell and is not added.
void SetLoads(TXJXmlBuildingContext& Ctx, IXMLZone& Zone, TXJCustomBuildingSpace& Space, bool Plenum)
{
    const plat::TXMLNode* z = &Zone;
    Space.ExhaustSpec().SetFlow(CellDouble(z, tags::zone::ZonesEshaustDevicesFlow));

    TXJProcessEquipment& process = Space.Process();
    process.SetPowerBTUH(CellDouble(z, tags::zone::ZonesProcessPower));
    // The energy and heat-gain shares are read only when process power is positive; a zone without
    // a process load leaves them untouched.
    if (process.PowerBTUH() > 0) {
        const double sensible = CellDouble(z, tags::zone::ZonesProcessHeatGainSens);
        const double latent = CellDouble(z, tags::zone::ZonesProcessHeatGainLat);
        // Shares summing over 100, such as 70 sensible and 40 latent, post an error yet are still
        // stored as fractions 0.7 and 0.4.
        if (sensible + latent > 100) AddBuildingError(*Ctx.Building, 100103, SpaceValues(Space));
        TXJHeatingSource source = GetHeatingSourceFromProcessEnergyID(Id16(CellId(z, tags::zone::ZonesProcessEnergy)));
        // EnergyPlus runs replace propane and fuel oil with natural gas, posting a different
        // warning code for each.
        if (Ctx.Engine == ctEPlus && (source == hsPropane || source == hsMazoutOil)) {
            AddBuildingWarning(*Ctx.Building, source == hsPropane ? 403014 : 403015, SpaceValues(Space));
            source = hsNaturalGas;
        }
        process.SetEnergySource(source);
        process.HeatGain().Setsensible(sensible / 100);
        process.HeatGain().Setlatent(latent / 100);
    }

    // Plenum spaces keep their set points; only conditioned spaces read them.
    if (!Plenum) Space.SetCoolingSetPoint(CellDouble(z, tags::zone::ZonesCoolingSetPoint));

    TXJLightingSpec& lighting = Space.ElectricalLoad().LightingSpec();
    lighting.SetTypeOf(GetInteriorLightingTypeFromID(Id16(CellInteger(z, tags::zone::ZonesLightingType))));
    // The reference building of the programme's rules takes the cell's default, whatever the user entered.
    const bool useDefault = Ctx.Building->TypeOf() == buReference && IsXJRule(Ctx.RuleType);
    lighting.SetDensity(useDefault ? CellDefault(z, tags::zone::ZonesLightingDensity)
                                   : CellDouble(z, tags::zone::ZonesLightingDensity));
    // Records 0 and 1 get a type share of 0 and 100 in their first initial slot; record 2 gets a
    // type share of 100 and initial shares 100, 0, 0, 0.
    for (int r = 0; r < 2; ++r) {
        rInteriorLighting& record = lighting.Repartition[static_cast<std::size_t>(r)];
        record.TypeRepartition[0] = 0;
        record.InitialRepartition[0] = 100;
        record.InitialRepartition[1] = 0;
        record.InitialRepartition[2] = 0;
    }
    rInteriorLighting& third = lighting.Repartition[2];
    third.TypeRepartition[0] = 100;
    third.InitialRepartition = {100, 0, 0, 0};
    lighting.SetPctControled(CellDouble(z, tags::zone::ZonesLightingCtrlsFraction));
    lighting.SetRegulationType(GetLightingRegulationFromID(Id16(CellInteger(z, tags::zone::ZonesLightingCtrlsType))));

    Space.ElectricalLoad().OutletsSpec().SetDensity(CellDouble(z, tags::zone::ZonesPlugsLoad));
    Space.Occupancy().HeatGain().Setsensible(CellDouble(z, tags::zone::ZonesPeopleHeatGainSens));
    Space.Occupancy().HeatGain().Setlatent(CellDouble(z, tags::zone::ZonesPeopleHeatGainLat));

    if (CellBoolean(z, tags::zone::ZonesSoilContactSlab)) {
        TXJFloor& floor = Space.Floor();
        floor.SetArea(CellDouble(z, tags::zone::ZonesSlabOnGradeArea));
        // A slab larger than the space posts an error, but its area is kept.
        if (Space.GetArea() < floor.Area()) AddBuildingError(*Ctx.Building, 100073, SpaceValues(Space));
        const int isolation = CellId(z, tags::zone::ZonesSlabOnGradeIsolation);
        // The custom insulation item takes the entered thermal factor; any other item is mapped to
        // an insulation index.
        if (isolation != CustomSlabIsolation)
            floor.SetIsolationType(
                GetSlabOnGradeIsolationIndex(Id16(CellInteger(z, tags::zone::ZonesSlabOnGradeIsolation))));
        else
            floor.SetThermTransFac(CellDouble(z, tags::zone::ZonesSlabOnGradeThermalFactor));
    }

    if (!Plenum) Space.SetHeatingSetPoint(CellDouble(z, tags::zone::ZonesHeatingSetPoint));
    Space.SetHeight(CellDouble(z, tags::zone::ZonesHeight));
}

void SetEnvelope(TXJXmlBuildingContext& Ctx, IXMLZone& Zone, TXJCustomBuildingSpace& Space)
{
    const plat::TXMLNode* z = &Zone;
    Space.SetMinOutsideAirByArea(CellBoolean(z, tags::zone::ZonesNewAirIsPerSurface));
    const double density = CellDouble(z, tags::zone::ZonesOccupationDensity);
    // Per-occupant mode takes the rate as entered; otherwise the per-area rate is multiplied by
    // occupant density, e.g. 2.5 × 0.1 = 0.25.
    Space.SetMinOutsideAir(CellBoolean(z, tags::zone::ZonesNewAirIsPerOccupant)
                               ? CellDouble(z, tags::zone::ZonesNewAirPerOccupant)
                               : CellDouble(z, tags::zone::ZonesNewAirPerSurface) * density);
    Space.Occupancy().SetDensity(density);

    TXJOutsideWalls& walls = Space.OutsideWalls();
    const double wallIsolation = CellDouble(z, tags::zone::ZonesWallIsolation);
    // In geometry mode the drawn geometry gives the walls their height.
    if (!Ctx.GeometryMode) walls.SetHeight(CellDouble(z, tags::zone::ZonesWallHeight));
    // The same insulation value goes to the wall group and to each oriented wall.
    walls.SetIsolation(wallIsolation);
    walls.SetInfiltrationFactor(CellDouble(z, tags::zone::ZonesWallInfiltration));
    for (const TSide& side : Sides)
        if (TXJOutsideWall* wall = walls.WallOfOrientation(side.Orientation)) {
            wall->SetArea(CellDouble(z, side.WallArea));
            wall->SetIsolation(wallIsolation);
        }

    TXJOutsideWindows& windows = Space.OutsideWindows();
    for (const TSide& side : Sides) {
        TXJOutsideWindow* window = windows.WindowOfOrientation(side.Orientation);
        if (!window) continue;
        window->SetArea(CellDouble(z, side.WindowArea));
        const int type = CellId(z, side.WindowType);
        // A catalogue window type sets the glass from its index; the custom type takes the entered
        // U value and CARS coefficient instead.
        if (type != CustomWindowType) {
            window->SetGlassType(static_cast<TXJGlassType>(GetGlassIndexFromWindowTypeID(Id16(type))));
        } else {
            window->SetGlassConductance(CellDouble(z, side.WindowU));
            window->SetCarsCoeff(CellDouble(z, side.WindowCARS));
        }
    }
    // Outside the XJ rules every window gets a fixed frameless mount whatever the cell holds, set
    // in a second pass over the same windows.
    const TXJWindowType mount = IsXJRule(Ctx.RuleType)
        ? GetWindowTypeFromID(Id16(CellId(z, tags::zone::ZonesWindowsMountType)))
        : wtFixedNoFrame;
    for (const TSide& side : Sides)
        if (TXJOutsideWindow* window = windows.WindowOfOrientation(side.Orientation)) window->SetTypeOf(mount);

    TXJRoof& roof = Space.Roof();
    roof.SetArea(CellDouble(z, tags::zone::ZonesRoofArea));
    if (IsXJRule(Ctx.RuleType)) roof.SetTypeOf(GetRoofTypeFromID(Id16(CellInteger(z, tags::zone::ZonesRoofType))));
    roof.SetIsolation(CellDouble(z, tags::zone::ZonesRoofIsolation));

    if (CellBoolean(z, tags::zone::ZonesSoilContactBasement)) {
        TXJUnderGround& basement = Space.UnderGround();
        const double area = CellDouble(z, tags::zone::ZonesBasementFloorArea);
        basement.SetArea(area);
        // A basement larger than the zone posts an error and leaves the zone area whole; otherwise
        // it is taken out, so 300 with a basement of 100 leaves 200.
        if (area > Space.ZoneArea())
            AddBuildingError(*Ctx.Building, 100013, SpaceValues(Space));
        else
            Space.SetZoneArea(Space.ZoneArea() - area);
        const int isolation = CellId(z, tags::zone::ZonesBasementWallIsolation);
        if (isolation != CustomBasementIsolation)
            basement.SetIsolationType(
                GetBasementWallIsolationIndex(Id16(CellInteger(z, tags::zone::ZonesBasementWallIsolation))));
        else
            basement.SetThermTransFac(CellDouble(z, tags::zone::ZonesBasementWallThermalFactor));
        basement.SetWallArea(CellDouble(z, tags::zone::ZonesBasementWallArea));
        basement.SetWallHeight(CellDouble(z, tags::zone::ZonesBasementWallHeight));
    }

    Space.SetTHZ1MinArea(CellDouble(z, tags::zone::ZonesTHZ1MinArea));
    Space.SetTHZ2MinArea(CellDouble(z, tags::zone::ZonesTHZ2MinArea));
    Space.SetTHZMaxDepth(CellDouble(z, tags::zone::ZonesTHZMaxDepth));
    Space.SetTHZNormDepth(CellDouble(z, tags::zone::ZonesTHZNormDepth));
}

// The central systems whose exhaust air goes through this plenum zone take the plenum's space.
void LinkPlenum(TXJXmlBuildingContext& Ctx, IXMLZone& Zone, TXJCustomBuildingSpace& Space)
{
    auto systems = SystemsOfVariant(Ctx.Vocation);
    if (!systems) return;
    TXJHvacSystems& model = Ctx.Building->HvacSystems();
    // One document system may have made several model systems, and each of them takes the plenum
    // space.
    for (const std::string& itemId : Ctx.ExhaustPlenums.SystemsThrough(*systems, Zone.Get_Id()))
        for (const int s : Ctx.ModelSystems.AllOf(model, itemId)) model.Items(s)->SetPlenumBuildingSpace(&Space);
}

void ConvertZone(TXJXmlBuildingContext& Ctx, IXMLZoneContainer& Category, IXMLZone& Zone)
{
    const plat::TXMLNode* z = &Zone;
    const bool plenum = Category.Get_PLENUM();
    TXJCustomBuilding& building = *Ctx.Building;
    TXJCustomBuildingSpace* space = plenum ? building.NewPlenumSpace(true) : building.NewSpace(true);
    // No space was made, so the zone is skipped, though LoadZonesFromXML still counts it as taken.
    if (!space) return;
    space->SetName(Zone.Get_DisplayName());
    space->SetXMLID(Zone.Get_Id());
    // In every mode, not only with a drawn geometry: without a drawing the zone's area is the space's only
    // above-ground area (a space without it is disabled and fails its area check), and the basement is taken
    // out of it.
    space->SetZoneArea(CellDouble(z, tags::zone::ZonesArea));
    auto study = Ctx.Vocation->FindChildNode(tags::vocation::Etude);
    // An input mode of 2 or above forces single-zone spaces.
    space->SetForceSingleZone(CellInteger(study.get(), tags::etude::BldgZoneInputMode) >= 2);
    if (!plenum) {
        // Plenums take no schedules.
        space->SetScheduleIdx(CellString(z, tags::zone::ZonesScheduleIdx));
        for (const TScheduleCell& cell : ScheduleCells)
            space->SetOverrideScheduleIdx(cell.Type, IntToBase36Pad2(CellId(z, cell.Tag)));
    }
    SetLoads(Ctx, Zone, *space, plenum);
    LoadZoneRefrigerationFromXML(Ctx, Category, Zone, *space);
    // Answers only a directly linked central system; it is null for zone systems, borrowed systems
    // or no system.
    TXJHvacCustomSystem* direct = LoadZoneSystemsFromXML(Ctx, Category, Zone, *space);
    // Must come before the basement check, which reads the basement area written here.
    SetEnvelope(Ctx, Zone, *space);
    if (direct) CheckBasementOfDirectSystem(Ctx, *space, *direct);
    if (plenum) LinkPlenum(Ctx, Zone, *space);
}

}   // namespace

void LoadZonesFromXML(TXJXmlBuildingContext& Ctx)
{
    auto categories = ZoneCategoriesOf(Ctx.Vocation);
    if (!categories) return;
    const int total = categories->GetZoneCount();
    int n = 0;
    bool plenumWarned = false;
    // n counts zones taken, converted or skipped plenums; with a geometry it is also the index of
    // the next zone expected.
    while (n < total) {
        const int passStart = n;
        const int spacesBefore = Ctx.Building->NbOfBuildingSpaces();
        WalkZones(*categories, [&](IXMLZoneContainer& Category, const IXMLZonePtr& Zone) {
            if (Ctx.GeometryMode) {
                // A walk takes the indexes it meets in rising order: zones met as 1, 0, 2 give 0
                // in the first walk and 1 then 2 in the second.
                if (Zone->Get_ZonesGeometryIndex() != n) return false;
                if (Category.Get_PLENUM() && Ctx.Engine == ctDOE2) {
                    // DOE-2.1E takes no plenum: the geometry's plenum zone is left out, said once.
                    if (!plenumWarned) {
                        AddBuildingWarning(*Ctx.Building, 100202, {"Feature=Plénums"});
                        plenumWarned = true;
                    }
                    // The skipped plenum still counts, so the next index can be taken.
                    ++n;
                    return false;
                }
            }
            ConvertZone(Ctx, Category, *Zone);
            ++n;
            return false;
        });
        // A walk that adds no space throws, except under DOE-2, where a walk may only skip
        // plenums.
        if (Ctx.Building->NbOfBuildingSpaces() == spacesBefore && Ctx.Engine != ctDOE2)
            throw EXJZoneOrderError("Ne devrait jamais arriver !");
        // n did not advance, so no zone has index n, and walking again would never end.
        if (n == passStart)
            throw EXJZoneOrderError("Erreur avec Géométrie... Zone #" + std::to_string(n) + " introuvable !");
        // Without the geometry one pass takes every zone.
        if (!Ctx.GeometryMode) break;
    }
}
