// Zones into building spaces: every field of a space from the mini document, the order of conversion with
// and without the drawn geometry, the two exceptions of a geometry order that cannot be followed, and the
// messages of the zone step by engine.
#include <gtest/gtest.h>

#include "ConversionTestSupport.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJProcessEquipment.h"
#include "XJ.EE.Sim.XmlZones.h"

using namespace convtest;

namespace {

class ZonesTest : public TConversionTest {
protected:
    // Builds a fresh context for the engine and rule (rtDov when no rule is given) and runs the
    // zone step, which fills Building's spaces and leaves its messages in Building's Errors and
    // Warnings.
    void Convert(TXJCalculationType Engine, TXJRuleType Rule = rtDov)
    {
        TXJXmlBuildingContext ctx = Context(Engine, Rule);
        LoadZonesFromXML(ctx);
    }
    // Names come back in the order of BuildingSpaces, so the ordering tests compare the conversion
    // order directly.
    std::vector<std::string> SpaceNames() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < Building->BuildingSpaces().Count(); ++i) r.push_back(Space(i)->Name());
        return r;
    }
    // Keeps only the zones named, in their categories.
    void KeepZones(const std::vector<std::string>& Ids)
    {
        // Every category under Zones/ZoneCategoryData has its Data children trimmed the same way.
        auto& categories = Proposed().Child("Zones").Child("ZoneCategoryData").Children();
        for (auto& category : categories) {
            auto& zones = category.Child("Data").Children();
            // The loop runs backwards from the last index down to 1, so erasing never shifts an
            // index still to be visited. Element 0 of each Data is never looked at and always
            // stays. With three children, i takes 2 and then 1, and the loop ends before 0.
            for (std::size_t i = zones.size(); i-- > 1;) {
                // A zone with no Id element is removed like one whose Id is not listed. The match
                // is exact, case included.
                const minidoc::TXmlElement* id = zones[i].Find("Id");
                if (!id || std::find(Ids.begin(), Ids.end(), id->Text()) == Ids.end())
                    zones.erase(zones.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
};

// Keeps only the office zone and converts it under EnergyPlus with rtXJnc, then checks every field
// of the resulting space against the mini document.
TEST_F(ZonesTest, OfficeZoneFieldByField)
{
    KeepZones({"z-bureau"});
    Bind();
    Convert(ctEPlus, rtXJnc);
    ASSERT_EQ(Building->BuildingSpaces().Count(), 1);
    TXJCustomBuildingSpace& s = *Space(0);
    EXPECT_EQ(s.Name(), "Bureau");
    EXPECT_EQ(s.XMLID(), "z-bureau");
    // 1000 less the basement's 400.
    EXPECT_DOUBLE_EQ(s.ZoneArea(), 600);
    EXPECT_TRUE(s.ForceSingleZone());
    EXPECT_EQ(s.ScheduleIdx(), "A1");
    // The eight override schedule types, each with the code the document gives it. On a failure
    // the loop prints the type's number.
    const std::pair<TXJScheduleType, const char*> schedules[] = {
        {stOC, "A1"}, {stEC, "A2"}, {stEQ, "A3"}, {stSR, "A4"}, {stVN, "A5"}, {stPR, "A6"}, {stPC, "A7"}, {stAN, "A8"}};
    for (const auto& [type, code] : schedules) EXPECT_EQ(s.GetOverrideScheduleIdx(type), code) << int(type);
    EXPECT_DOUBLE_EQ(s.ExhaustSpec().Flow(), 250);
    EXPECT_DOUBLE_EQ(s.Process().PowerBTUH(), 5000);
    EXPECT_EQ(s.Process().PeekEnergySource(), hsNaturalGas);
    EXPECT_DOUBLE_EQ(s.Process().HeatGain().sensible(), 0.6);
    EXPECT_DOUBLE_EQ(s.Process().HeatGain().latent(), 0.2);
    EXPECT_DOUBLE_EQ(s.GetCoolingSetPoint(), 75);
    EXPECT_DOUBLE_EQ(s.HeatingSetPoint(), 70);
    EXPECT_DOUBLE_EQ(s.Height(), 12);

    TXJLightingSpec& light = s.ElectricalLoad().LightingSpec();
    EXPECT_EQ(light.TypeOf(), ilRecFluorNv);
    EXPECT_DOUBLE_EQ(light.Density(), 1.2);   // a proposed building keeps the entered density
    EXPECT_DOUBLE_EQ(light.PctControled(), 25);
    EXPECT_EQ(light.RegulationType(), ilrOccupancy);
    // The first two repartition entries both expect type 0 with all of the initial share in the
    // first slot. The third expects type 100 and exactly {100, 0, 0, 0}.
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(light.Repartition[r].TypeRepartition[0], 0);
        EXPECT_EQ(light.Repartition[r].InitialRepartition[0], 100);
        EXPECT_EQ(light.Repartition[r].InitialRepartition[1], 0);
    }
    EXPECT_EQ(light.Repartition[2].TypeRepartition[0], 100);
    EXPECT_EQ(light.Repartition[2].InitialRepartition, (std::array<double, 4>{100, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(s.ElectricalLoad().OutletsSpec().Density(), 0.75);
    EXPECT_DOUBLE_EQ(s.Occupancy().HeatGain().sensible(), 250);
    EXPECT_DOUBLE_EQ(s.Occupancy().HeatGain().latent(), 200);
    EXPECT_DOUBLE_EQ(s.Occupancy().Density(), 200);
    EXPECT_FALSE(s.MinOutsideAirByArea());
    EXPECT_DOUBLE_EQ(s.MinOutsideAir(), 15);

    // The floor's 400 is the same basement area that was subtracted from ZoneArea.
    EXPECT_DOUBLE_EQ(s.Floor().StoredArea(), 400);
    EXPECT_EQ(s.Floor().IsolationType(), 3);

    // Every orientation must have its wall. ASSERT_NE ends the test before a missing wall would be
    // dereferenced.
    const std::pair<TXJOrientation, double> walls[] = {{oNorth, 300}, {oSouth, 310}, {oEast, 320}, {oWest, 330}};
    for (const auto& [o, area] : walls) {
        TXJOutsideWall* w = s.OutsideWalls().WallOfOrientation(o);
        ASSERT_NE(w, nullptr);
        EXPECT_DOUBLE_EQ(w->StoredArea(), area);
        EXPECT_DOUBLE_EQ(w->Isolation(), 12);
        EXPECT_DOUBLE_EQ(w->Height(), 10);
        EXPECT_DOUBLE_EQ(w->InfiltrationFactor(), 0.3);
    }
    // A negative Glass or U marks a field left unchecked for that orientation. North and east
    // check the glass type; south and west check the conductance and CARS.
    struct TWindowCase {
        TXJOrientation O;
        double Area;
        int Glass;
        double U, Cars;
    };
    // Item 1399 keeps the glass as created and takes the entered U and CARS; the others the converted glass.
    TXJOutsideWindow* created = s.OutsideWindows().WindowOfOrientation(oSouth);
    ASSERT_NE(created, nullptr);
    const TWindowCase windows[] = {
        {oNorth, 50, 3, -1, -1}, {oSouth, 60, -1, 0.45, 0.55}, {oEast, 70, 1, -1, -1}, {oWest, 80, -1, 0.5, 0.6}};
    for (const auto& c : windows) {
        TXJOutsideWindow* w = s.OutsideWindows().WindowOfOrientation(c.O);
        ASSERT_NE(w, nullptr);
        EXPECT_DOUBLE_EQ(w->StoredArea(), c.Area);
        if (c.Glass >= 0) {
            EXPECT_EQ(int(w->GlassType()), c.Glass);
        }
        if (c.U >= 0) {
            EXPECT_DOUBLE_EQ(w->GlassConductance(), c.U);
            EXPECT_DOUBLE_EQ(w->CarsCoeff(), c.Cars);
        }
        EXPECT_EQ(w->TypeOf(), wtFixedWithFrame);   // the north window's mounting, copied
    }
    EXPECT_DOUBLE_EQ(s.Roof().StoredArea(), 1000);
    EXPECT_EQ(s.Roof().TypeOf(), rTypeII);
    EXPECT_DOUBLE_EQ(s.Roof().Isolation(), 20);
    EXPECT_DOUBLE_EQ(s.UnderGround().StoredArea(), 400);
    EXPECT_EQ(s.UnderGround().IsolationType(), 2);
    EXPECT_DOUBLE_EQ(s.UnderGround().WallArea(), 150);
    EXPECT_DOUBLE_EQ(s.UnderGround().WallHeight(), 8);
    EXPECT_DOUBLE_EQ(s.THZ1MinArea(), 100);
    EXPECT_DOUBLE_EQ(s.THZ2MinArea(), 200);
    EXPECT_DOUBLE_EQ(s.THZMaxDepth(), 15);
    EXPECT_DOUBLE_EQ(s.THZNormDepth(), 12);
    // Exactly one error is expected for this zone. On a failure every error code is printed.
    EXPECT_EQ(Building->Errors().Count(), 1) << ::testing::PrintToString(Codes(Building->Errors()));
}

}   // namespace

namespace {

class ZoneOrderTest : public ZonesTest {
protected:
    // Zones of the offices category, then one plenum zone when asked, each with its geometry index.
    void Zones(const std::vector<std::pair<std::string, int>>& Offices, int PlenumIndex = -2, int Plenum2 = -2)
    {
        // Clears every zone of the proposed document, then adds the office zones in the order
        // given, each with area 100 and its ZonesGeometryIndex written as text.
        minidoc::ClearZones(Proposed());
        for (const auto& [name, index] : Offices)
            minidoc::AddZone(Proposed(), minidoc::mcOffices, "z-" + name, name, 100)
                .Scalar("ZonesGeometryIndex", std::to_string(index));
        // A plenum argument of -2 means no plenum. n counts only the plenums actually added, so
        // Zones({}, 0, 1) gives P1 at index 0 and P2 at index 1.
        int n = 0;
        for (int index : {PlenumIndex, Plenum2})
            if (index != -2) {
                const std::string p = std::to_string(++n);
                minidoc::AddZone(Proposed(), minidoc::mcPlenum, "z-p" + p, "P" + p, 50)
                    .Scalar("ZonesGeometryIndex", std::to_string(index));
            }
    }
    // BldgZoneGeoMode 1 makes the step order zones by their geometry indexes; the order test sets
    // it back to 0 to show that the indexes are then ignored.
    void GeometryMode() { Proposed().Child("Etude").Num("BldgZoneGeoMode", 1); }
};

// With the document unchanged and no geometry mode, all three engines give the same order:
// category by category, then zone by zone.
TEST_F(ZoneOrderTest, WithoutGeometryEveryZoneInCategoryThenZoneOrder)
{
    for (TXJCalculationType engine : {ctDOE2, ctEPlus, ctDOE22}) {
        SCOPED_TRACE(int(engine));
        Bind();
        Convert(engine);
        EXPECT_EQ(SpaceNames(),
                  (std::vector<std::string>{"Bureau", "Atelier", "Corridor", "Piscine", "Chambre froide", "Comptoirs",
                                            "Plénum"}));
        // Plenum zones become plenum spaces whatever the engine; without geometry none is left out.
        EXPECT_EQ(SpaceNamed("Plénum")->TypeOf(), bstPlenum);
        EXPECT_EQ(SpaceNamed("Bureau")->TypeOf(), bstConditioned);
        // 100202 is the warning that DOE-2.1E gives for plenums it leaves out in geometry mode.
        EXPECT_FALSE(HasCode(Building->Warnings(), 100202));
    }
}

TEST_F(ZoneOrderTest, GeometryModeFollowsTheIndexesInPasses)
{
    GeometryMode();
    // Document order is C, B, A with indexes 2, 1, 0, so the expected A, B, C can only come from
    // the indexes.
    Zones({{"C", 2}, {"B", 1}, {"A", 0}});
    Bind();
    Convert(ctEPlus);
    EXPECT_EQ(SpaceNames(), (std::vector<std::string>{"A", "B", "C"}));
    // One pass converts the zones that continue the sequence in document order.
    Zones({{"A", 0}, {"C", 2}, {"B", 1}, {"D", 3}});
    Bind();
    Convert(ctDOE22);
    EXPECT_EQ(SpaceNames(), (std::vector<std::string>{"A", "B", "C", "D"}));
    // Outside geometry mode the indexes are not read.
    Proposed().Child("Etude").Num("BldgZoneGeoMode", 0);
    Zones({{"C", 2}, {"B", 1}, {"A", 0}});
    Bind();
    Convert(ctEPlus);
    // Without the mode the spaces keep document order, whatever the indexes say.
    EXPECT_EQ(SpaceNames(), (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(ZoneOrderTest, AnOrderTheGeometryCannotFollowEndsWithAnException)
{
    GeometryMode();
    struct TCase {
        TXJCalculationType Engine;
        const char* Message;
    };
    // Two zones of index 0 and none of index 1: the second pass places nothing.
    const TCase cases[] = {{ctDOE2, "Erreur avec Géométrie... Zone #1 introuvable !"},
                           {ctEPlus, "Ne devrait jamais arriver !"},
                           {ctDOE22, "Ne devrait jamais arriver !"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Engine));
        // The zones are rebuilt for each engine because the second check of the previous pass
        // changed zone A.
        Zones({{"A", 0}, {"B", 0}});
        Bind();
        try {
            Convert(c.Engine);
            // ADD_FAILURE does not stop the test, unlike FAIL, so the second check still runs when
            // no exception comes.
            ADD_FAILURE() << "pas d'exception";
        } catch (const EXJZoneOrderError& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
        // A zone whose index cannot be read never continues the sequence.
        Zones({{"A", 0}});
        // The text "x" is not a number, so no zone holds index 0 and the very first pass places
        // nothing.
        minidoc::ZoneById(Proposed(), "z-A").Scalar("ZonesGeometryIndex", "x");
        Bind();
        EXPECT_THROW(Convert(c.Engine), EXJZoneOrderError);
    }
}

TEST_F(ZoneOrderTest, PlenumOfTheGeometryUnderDoe21IsLeftOutAndSaidOnce)
{
    GeometryMode();
    // A is at 0, P1 at 1, P2 at 2 and B at 3. Under DOE-2.1E both plenums are left out, yet B is
    // still reached, so the indexes of the skipped plenums still count in the sequence.
    Zones({{"A", 0}, {"B", 3}}, 1, 2);
    Bind();
    Convert(ctDOE2);
    EXPECT_EQ(SpaceNames(), (std::vector<std::string>{"A", "B"}));
    // Two plenums are left out but only one warning is given.
    EXPECT_EQ(Codes(Building->Warnings()), std::vector<int>{100202});
    EXPECT_EQ(MessageOf(Building->Warnings(), 100202), "100202:Feature=Plénums");
    // Only plenums in the geometry: no space, no exception under DOE-2.1E.
    Zones({}, 0, 1);
    Bind();
    EXPECT_NO_THROW(Convert(ctDOE2));
    EXPECT_EQ(Building->BuildingSpaces().Count(), 0);
    // The other engines take the plenum.
    Zones({{"A", 0}}, 1);
    Bind();
    Convert(ctEPlus);
    EXPECT_EQ(SpaceNames(), (std::vector<std::string>{"A", "P1"}));
    EXPECT_EQ(Space(1)->TypeOf(), bstPlenum);
    EXPECT_EQ(Building->Warnings().Count(), 0);
}

TEST_F(ZoneOrderTest, AVariantWithoutZonesMakesNoSpace)
{
    Zones({});
    Bind();
    EXPECT_NO_THROW(Convert(ctDOE2));
    EXPECT_EQ(Building->BuildingSpaces().Count(), 0);
    // Nor without any zone tree at all.
    Proposed().Remove("Zones");
    Bind();
    EXPECT_NO_THROW(Convert(ctEPlus));
    EXPECT_EQ(Building->BuildingSpaces().Count(), 0);
}

TEST_F(ZonesTest, BasementAreaAgainstTheZoneArea)
{
    struct TCase {
        double Basement;
        double ZoneArea;
        bool Error;
    };
    // A basement of 120 on a 100 zone raises 100013 and leaves the area at 100. A basement of 40
    // gives 100 − 40 = 60. A basement equal to the area gives 0 with no error, so only a larger
    // basement is refused.
    const TCase cases[] = {{120, 100, true}, {40, 60, false}, {100, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Basement);
        // Root is reset to a fresh mini document so that each case starts from the original zones.
        Root = minidoc::MiniFamilyDocument();
        KeepZones({"z-bureau"});
        Zone("z-bureau").Num("ZonesArea", 100).Num("ZonesBasementFloorArea", c.Basement);
        Bind();
        Convert(ctDOE2);
        EXPECT_DOUBLE_EQ(Space(0)->ZoneArea(), c.ZoneArea);
        EXPECT_EQ(HasCode(Building->Errors(), 100013), c.Error);
        if (c.Error) {
            EXPECT_EQ(MessageOf(Building->Errors(), 100013), "100013:SpaceName=Bureau;XMLID=z-bureau");
        }
    }
    // The thermal factor instead of the insulation index for item 1599.
    Zone("z-bureau").Id("ZonesBasementWallIsolation", 1599);
    Bind();
    // The document is the one left by the last case above, with its basement of 100.
    Convert(ctDOE2);
    EXPECT_DOUBLE_EQ(Space(0)->UnderGround().ThermTransFac(), 0.7);
}

TEST_F(ZonesTest, LightingDensityOfTheReferenceBuildingUnderTheProgrammeRules)
{
    KeepZones({"z-bureau"});
    struct TCase {
        TXJBuildingType Kind;
        TXJRuleType Rule;
        double Density;
    };
    // Under rtXJnc and rtXJnecb the reference building's density becomes 1.0. Under rtDov it keeps
    // the entered 1.2, and a proposed building keeps 1.2 under rtXJnc as well.
    const TCase cases[] = {
        {buReference, rtXJnc, 1.0}, {buReference, rtXJnecb, 1.0}, {buReference, rtDov, 1.2}, {buProposed, rtXJnc, 1.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Rule));
        // Bind takes the kind of building to convert, proposed or reference.
        Bind(c.Kind);
        Convert(ctEPlus, c.Rule);
        EXPECT_DOUBLE_EQ(Space(0)->ElectricalLoad().LightingSpec().Density(), c.Density);
    }
}

// Under rtDov every window is wtFixedNoFrame and the roof is rTypeIII. The rtXJnc conversion of
// the first test instead copied the north window's wtFixedWithFrame and kept roof type II.
TEST_F(ZonesTest, WindowMountingAndRoofTypeOnlyUnderTheProgrammeRules)
{
    KeepZones({"z-bureau"});
    Bind();
    Convert(ctEPlus, rtDov);
    for (TXJOrientation o : {oNorth, oSouth, oEast, oWest})
        EXPECT_EQ(Space(0)->OutsideWindows().WindowOfOrientation(o)->TypeOf(), wtFixedNoFrame);
    EXPECT_EQ(Space(0)->Roof().TypeOf(), rTypeIII);   // as the new space set it, not the document's type II
}

TEST_F(ZonesTest, ProcessAndSlabMessagesByEngine)
{
    struct TCase {
        int Energy;
        TXJCalculationType Engine;
        TXJHeatingSource Source;
        int Warning;   // 0: none
    };
    // Codes 3 and 4 under EnergyPlus both read as natural gas, with warnings 403014 and 403015.
    // Code 3 under ctDOE2 reads hsPropane and code 4 under ctDOE22 reads hsMazoutOil, both without
    // a warning. Code 1 reads electricity.
    const TCase cases[] = {{3, ctEPlus, hsNaturalGas, 403014},
                           {4, ctEPlus, hsNaturalGas, 403015},
                           {3, ctDOE2, hsPropane, 0},
                           {4, ctDOE22, hsMazoutOil, 0},
                           {1, ctEPlus, hsElectricity, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Energy) + "/" + std::to_string(c.Engine));
        Root = minidoc::MiniFamilyDocument();
        KeepZones({"z-bureau"});
        Zone("z-bureau").Id("ZonesProcessEnergy", c.Energy);
        Bind();
        Convert(c.Engine);
        EXPECT_EQ(Space(0)->Process().PeekEnergySource(), c.Source);
        // The expected list is exact, so no other warning may appear.
        EXPECT_EQ(Codes(Building->Warnings()), c.Warning ? std::vector<int>{c.Warning} : std::vector<int>{});
        if (c.Warning) {
            EXPECT_EQ(MessageOf(Building->Warnings(), c.Warning),
                      std::to_string(c.Warning) + ":SpaceName=Bureau;XMLID=z-bureau");
        }
    }
    // Gains above 100 % and a slab larger than the space; no process power reads no process cell.
    Zone("z-bureau").Num("ZonesProcessHeatGainSens", 80).Num("ZonesProcessHeatGainLat", 21);
    // Item 1699 as the slab's insulation gives the floor a thermal factor of 0.5.
    Zone("z-bureau").Num("ZonesSlabOnGradeArea", 1200).Id("ZonesSlabOnGradeIsolation", 1699);
    Bind();
    Convert(ctDOE2);
    EXPECT_TRUE(HasCode(Building->Errors(), 100103));
    EXPECT_TRUE(HasCode(Building->Errors(), 100073));
    EXPECT_DOUBLE_EQ(Space(0)->Floor().ThermTransFac(), 0.5);
    // The gains stay at 80 and 21, yet 100103 is gone, and energy 3 under EnergyPlus no longer
    // gives 403014.
    Zone("z-bureau").Num("ZonesProcessPower", 0).Id("ZonesProcessEnergy", 3);
    Bind();
    Convert(ctEPlus);
    EXPECT_FALSE(HasCode(Building->Errors(), 100103));
    EXPECT_FALSE(HasCode(Building->Warnings(), 403014));
}

TEST_F(ZonesTest, PlenumSpaceTakesNoSchedulesNorSetPointsAndServesItsSystems)
{
    KeepZones({"z-plenum"});
    // Schedules and set points written on the plenum zone, all expected to be dropped.
    Zone("z-plenum").Str("ZonesScheduleIdx", "B1").Id("ZonesScheduleOccupation", 400);
    Zone("z-plenum").Num("ZonesCoolingSetPoint", 99).Num("ZonesHeatingSetPoint", 11);
    Bind();
    // Central systems are added after Bind and before Convert. The sys7 system s-2004 is linked to
    // the plenum; the sys4 system s-2001 is not.
    TXJHvacCustomSystem* multizone = AddCentral("s-2004", sys7);
    TXJHvacCustomSystem* other = AddCentral("s-2001", sys4);
    Convert(ctEPlus);
    TXJCustomBuildingSpace* plenum = Space(0);
    EXPECT_EQ(plenum->TypeOf(), bstPlenum);
    EXPECT_EQ(plenum->ScheduleIdx(), "");
    EXPECT_EQ(plenum->GetOverrideScheduleIdx(stOC), "");
    // EXPECT_NE only shows that the entered values are not taken; it does not pin the values that
    // are used.
    EXPECT_NE(plenum->GetCoolingSetPoint(), 99);
    EXPECT_NE(plenum->HeatingSetPoint(), 11);
    // "Z-PLENUM" names the zone "z-plenum", case ignored.
    EXPECT_EQ(multizone->PlenumBuildingSpace(), plenum);
    EXPECT_EQ(other->PlenumBuildingSpace(), nullptr);
}

TEST_F(ZonesTest, EachPlenumZoneServesTheSystemsWhoseExhaustGoesThroughIt)
{
    KeepZones({"z-plenum"});
    // A second plenum zone, P2 with Id z-p2, sits after the kept plenum.
    minidoc::AddZone(Proposed(), minidoc::mcPlenum, "z-p2", "P2", 50);
    // "s-2004" names "Z-PLENUM" already.
    minidoc::SystemById(Proposed(), "s-2001").Scalar("CVCCentralExhaustAirPlenumID", "z-p2");
    minidoc::SystemById(Proposed(), "s-2003").Scalar("CVCCentralExhaustAirPlenumID", "Z-P2");
    minidoc::SystemById(Proposed(), "s-2005").Scalar("CVCCentralExhaustAirPlenumID", "z-plenum");
    Bind();
    // The model systems with the document system each was made from, and the plenum space that takes them.
    struct TCase {
        const char* XmlId;
        int Plenum;   // position of the plenum space, -1: none
    };
    // The two s-2004 entries show that every model system made from one document system gets the
    // plenum. "S-2001" gets none although s-2001 is linked, so the system Id must match exactly.
    // s-2002 names no plenum.
    const TCase cases[] = {
        {"s-2004", 0},  {"s-2004", 0},   // every model system of the document system
        {"S-2001", -1},   // the model system's Id is taken as it is written
        {"s-2001", 1},  {"s-2003", 1}, {"s-2005", 0}, {"s-2002", -1},
    };
    std::vector<TXJHvacCustomSystem*> systems;
    // Every model system here is sys7. Index i in systems matches case i.
    for (const TCase& c : cases) systems.push_back(AddCentral(c.XmlId, sys7));
    Convert(ctDOE22);
    ASSERT_EQ(SpaceNames(), (std::vector<std::string>{"Plénum", "P2"}));
    for (std::size_t i = 0; i < systems.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(systems[i]->PlenumBuildingSpace(), cases[i].Plenum >= 0 ? Space(cases[i].Plenum) : nullptr);
    }
}

// In geometry mode the wall height of 10 from the document is not applied, while the basement is
// still subtracted from the area (600).
TEST_F(ZonesTest, WallHeightOnlyOutsideGeometryMode)
{
    KeepZones({"z-bureau"});
    Proposed().Child("Etude").Num("BldgZoneGeoMode", 1);
    Bind();
    Convert(ctEPlus);
    EXPECT_NE(Space(0)->OutsideWalls().WallOfOrientation(oNorth)->Height(), 10);
    EXPECT_DOUBLE_EQ(Space(0)->ZoneArea(), 600);
}

TEST_F(ZonesTest, TheConversionOnlyReadsTheDocument)
{
    Bind();
    TTestSystem* central = AddCentral("s-2004", sys7);
    AddCentral("s-2001", sys4);
    AddCentral("s-1213", sys4);
    // The document's bytes are taken before the conversion and compared after it.
    const std::string before = Doc->Bytes();
    // Every zone with its refrigeration and zone system, and a document system whose cells are missing.
    Convert(ctDOE22, rtXJnc);
    EXPECT_EQ(Building->BuildingSpaces().Count(), 7);
    // s-2004 serves two of the seven spaces.
    EXPECT_EQ(central->BuildingSpaces().Count(), 2);
    EXPECT_EQ(Doc->Bytes(), before);
}

}   // namespace
