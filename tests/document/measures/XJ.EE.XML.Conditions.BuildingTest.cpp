// The condition kinds that inspect the building objects, on the reference and proposed buildings of the
// building fixture.
#include <gtest/gtest.h>

#include "ConditionsTestSupport.h"
#include "Plat.Exceptions.h"

namespace {

// Measures added by these tests are numbered from 2001 up.
class BuildingConditionsTest : public TConditionsTestBase {
protected:
    BuildingConditionsTest() : TConditionsTestBase(2000) {}
};

TEST_F(BuildingConditionsTest, SystemServingNoZone)
{
    // Take s-1 off every proposed zone.
    auto categories = prop->Get_Zones()->Get_ZoneCategoryData();
    // Both loops start at index 1, so the first category and the first zone of each category keep
    // their system.
    for (int c = 1; c < categories->Count(); ++c)
        for (int z = 1; z < categories->Get_Item(c)->Get_Data()->Count(); ++z) {
            auto zone = categories->Get_Item(c)->Get_Data()->Get_Item(z);
            if (zone->Get_CVC() == "s-1") zone->Set_CVC("");
        }
    auto s1 = System(prop, "s-1");
    EXPECT_TRUE(Eval("NotPoolPresent", nullptr, s1));
    EXPECT_FALSE(Eval("NotDessiccantSystemPresent", nullptr, s1));
    EXPECT_TRUE(Eval("NotZoneNoCo2", nullptr, s1));
    // Even with no zone served, s-1 is not unique, because another system stays with it.
    EXPECT_FALSE(Eval("IsUniqueCVC", nullptr, s1));   // s-1 has its companion
}

TEST_F(BuildingConditionsTest, SystemOfAnOptionCategory)
{
    auto s2 = System(prop, "s-2");
    EXPECT_TRUE(Eval("NotZoneNoCo2", nullptr, s2));
    auto epicerie = Zone(prop, "z-epicerie");
    // Adding NO_CO2 to the category options turns "NotZoneNoCo2" false for s-2, which serves that
    // zone.
    epicerie->GetZoneCategory()->Set_Options("CHILLED_COUNTER=1|WALK_IN_COOLER=1|NO_CO2=1");
    EXPECT_FALSE(Eval("NotZoneNoCo2", nullptr, s2));
    EXPECT_TRUE(Eval("NotZoneNoCentralCommand", nullptr, s2));
    // The counters zone of s-2 holds counters: the dehumidification decides.
    EXPECT_TRUE(Eval("NotDessiccantSystemPresent", nullptr, s2));
    Set(epicerie->Get_ZonesChilledCounters(), "ChilledCountersDehumidification", 3201);
    EXPECT_FALSE(Eval("NotDessiccantSystemPresent", nullptr, s2));
    // Options are matched without regard to case, so "no_co2" finds "NO_CO2".
    EXPECT_TRUE(Eval("ZoneHasOption", epicerie, nullptr, "no_co2"));
    EXPECT_FALSE(Eval("NotZoneHasOption", epicerie, nullptr, "NO_CO2"));
}

TEST_F(BuildingConditionsTest, ChillerGroups)
{
    auto r1 = Chiller(ref, 1);
    auto p1 = Chiller(prop, 1);
    // Uniqueness of the proposed chiller depends on the reference chiller's count: 0 makes p1
    // unique, and 1 does not.
    Set(r1, "ChillersNumber", 0);
    EXPECT_TRUE(Eval("IsUniqueChiller", nullptr, p1));
    Set(r1, "ChillersNumber", 1);
    EXPECT_FALSE(Eval("IsUniqueChiller", nullptr, p1));
    EXPECT_TRUE(Eval("ChillerIsActive", nullptr, p1));

    Set(r1, "ChillersCondenserType", 1621);
    Set(p1, "ChillersCondenserType", 1623);
    // Reference 1621 and proposed 1623 count as no change, but the reverse does. A different
    // capacity also counts as a change, and a proposed count of 0 cancels the change.
    EXPECT_FALSE(Eval("ChillerChanged", r1, p1));
    Set(r1, "ChillersCondenserType", 1623);
    Set(p1, "ChillersCondenserType", 1621);
    EXPECT_TRUE(Eval("ChillerChanged", r1, p1));
    Set(p1, "ChillersCondenserType", 1623);
    Set(p1, "ChillerCapacity", 250);
    EXPECT_TRUE(Eval("ChillerChanged", r1, p1));
    Set(p1, "ChillersNumber", 0);
    EXPECT_FALSE(Eval("ChillerChanged", r1, p1));
}

TEST_F(BuildingConditionsTest, ZoneTerminals)
{
    auto r = Zone(ref, "z-bureau");
    auto p = Zone(prop, "z-bureau");
    struct TCase {
        double Type, Energy, Perim;
        bool Expected;
    };
    // Each case sets the proposed zone's heating type, energy and perimeter type, then checks the
    // expected answer.
    for (const TCase& c : {TCase{0, 1411, 0, false}, TCase{1442, 0, 0, true}, TCase{1444, 1416, 0, true},
                           TCase{1444, 1411, 0, true}, TCase{1445, 1412, 0, false}, TCase{0, 0, 1471, true}}) {
        Set(p, "ZonesCVCTerminalHeatingType", c.Type);
        Set(p, "ZonesCVCTerminalHeatingEnergy", c.Energy);
        Set(p, "ZonesCVCTerminalPerimHeatingType", c.Perim);
        EXPECT_EQ(Eval("IsElectric", nullptr, p), c.Expected) << c.Type << " " << c.Energy << " " << c.Perim;
    }

    // Heating enabled only in Ref: cooling alone decides.
    SetBool(r, "ZonesCVCTerminalHeatingEnabled", true);
    SetBool(p, "ZonesCVCTerminalHeatingEnabled", false);
    Set(r, "ZonesCVCTerminalHeatingEfficiency", 0.5);
    Set(p, "ZonesCVCTerminalHeatingEfficiency", 0.9);
    SetBool(r, "ZonesCVCTerminalCoolingEnabled", true);
    SetBool(p, "ZonesCVCTerminalCoolingEnabled", true);
    Set(r, "ZonesCVCTerminalCoolingEfficiency", 3);
    Set(p, "ZonesCVCTerminalCoolingEfficiency", 3);
    // Equal cooling efficiencies, 3 and 3, give false, while 3.01 gives true. The heating
    // difference, 0.5 against 0.9, is ignored because heating is enabled only in the reference.
    EXPECT_FALSE(Eval("EfficiencyValue", r, p));
    Set(p, "ZonesCVCTerminalCoolingEfficiency", 3.01);
    EXPECT_TRUE(Eval("EfficiencyValue", r, p));

    EXPECT_FALSE(Eval("ExtWallExist", nullptr, p));
    // A wall area of 4 is enough for the zone to have an exterior wall.
    Set(p, "ZonesWallAreW", 4);
    EXPECT_TRUE(Eval("ExtWallExist", nullptr, p));
}

TEST_F(BuildingConditionsTest, RezoningNeedsTheSystemInTheReferenceBuilding)
{
    auto r = Zone(ref, "z-bureau");
    auto p = Zone(prop, "z-bureau");
    // Moving z-bureau to s-2, a system both buildings hold, counts as rezoning.
    EXPECT_FALSE(Eval("Rezoning", r, p));   // same system
    p->Set_CVC("s-2");
    EXPECT_TRUE(Eval("Rezoning", r, p));
    // A system that only the proposed building holds.
    auto added = prop->Get_CVC()->Get_Data()->Add();
    added->Set_Id("s-neuf");
    p->Set_CVC("s-neuf");
    EXPECT_FALSE(Eval("Rezoning", r, p));
}

TEST_F(BuildingConditionsTest, CountersAndWalkInCoolers)
{
    auto r = Zone(ref, "z-epicerie")->Get_ZonesChilledCounters();
    auto p = Zone(prop, "z-epicerie")->Get_ZonesChilledCounters();
    EXPECT_FALSE(Eval("ChilledCounterLow", r, p));
    // A proposed counter without companion.
    p->Get_LowTempChilledCounter()->Get_ChilledCounter()->Get_Data()->AddCounter("Nouveau", false, false);
    EXPECT_TRUE(Eval("ChilledCounterLow", r, p));
    // No reference length: false whatever the proposed class holds.
    auto refCounters = r->Get_LowTempChilledCounter()->Get_ChilledCounter()->Get_Data();
    for (int i = 0; i < refCounters->Count(); ++i) Set(refCounters->Get_Item(i), "ChilledCounterLength", 0);
    // With every reference length at 0, the new proposed counter no longer makes the condition
    // true.
    EXPECT_FALSE(Eval("ChilledCounterLow", r, p));

    auto rc = Zone(ref, "z-epicerie")->Get_ZonesWalkInCoolers();
    auto pc = Zone(prop, "z-epicerie")->Get_ZonesWalkInCoolers();
    EXPECT_FALSE(Eval("WalkInCoolerMid", rc, pc));
    // A proposed mid-temperature airflow of 3 makes the condition true, and a reference area of 0
    // makes it false again.
    Set(pc->Get_MidTempWalkInCooler(), "CoolerAirFlow", 3);
    EXPECT_TRUE(Eval("WalkInCoolerMid", rc, pc));
    Set(rc->Get_MidTempWalkInCooler(), "CoolerArea", 0);
    EXPECT_FALSE(Eval("WalkInCoolerMid", rc, pc));
}

TEST_F(BuildingConditionsTest, WrongObjectsRaise)
{
    auto s1 = System(prop, "s-1");
    // A system passed where a zone is expected fails the interface cast.
    EXPECT_THROW(Eval("IsElectric", nullptr, s1), plat::EIntfCastError);
    try {
        // A chiller on the reference side raises an error that names its node, DataItem.
        Eval("OilOnAutonomousNetworkOnly", Chiller(ref, 1), nullptr);
        FAIL() << "no exception";
    } catch (const plat::Exception& e) {
        EXPECT_STREQ(e.what(), "Vocation.CompareAutonomousNetwork - Type de node non prévu : DataItem");
    }
    auto study = ref->Get_Etude();
    // Both a zone and the study are accepted. A network value of 18 gives true and 21 gives false.
    Set(study, "DistributionNetwork", 18);
    EXPECT_TRUE(Eval("OilOnAutonomousNetworkOnly", Zone(ref, "z-bureau"), nullptr));
    Set(study, "DistributionNetwork", 21);
    EXPECT_FALSE(Eval("OilOnAutonomousNetworkOnly", study, nullptr));
}

TEST_F(BuildingConditionsTest, StudiesAndPresence)
{
    EXPECT_TRUE(Eval("ChillersPresent", nullptr, prop->Get_Etude()));
    EXPECT_TRUE(Eval("BoilersPresent", nullptr, prop->Get_Etude()));
    EXPECT_FALSE(Eval("NewBoilerHeatPump", ref->Get_Etude(), prop->Get_Etude()));
    // Setting the proposed boiler at index 2 to type 3803 makes "NewBoilerHeatPump" true.
    Set(prop->Get_Chaudiere()->Get_Data()->Get_Item(2), "BoilersType", 3803);
    EXPECT_TRUE(Eval("NewBoilerHeatPump", ref->Get_Etude(), prop->Get_Etude()));
}

TEST_F(BuildingConditionsTest, LampsBallastsPerimeterAndGroups)
{
    auto r = Zone(ref, "z-bureau");
    auto p = Zone(prop, "z-bureau");
    // The kind is parsed whatever its case. The T5 reflector counts only once a T5 share of 0.5
    // remains.
    EXPECT_FALSE(Eval("3lamps", nullptr, p));
    Set(p, "ZonesAddedReflectorOnT5", 1);
    EXPECT_FALSE(Eval("3Lamps", nullptr, p));   // no T5 tubes left
    Set(p, "ZonesFinalT5Repartition", 0.5);
    EXPECT_TRUE(Eval("3LAMPS", nullptr, p));
    EXPECT_FALSE(Eval("LowFactBallast", nullptr, p));
    // The low-factor ballast needs both the ballast flag and a T8 share.
    Set(p, "ZonesAddedLowFactBallastOnT8", 1);
    Set(p, "ZonesFinalT8Repartition", 0.5);
    EXPECT_TRUE(Eval("LowFactBallast", nullptr, p));

    EXPECT_FALSE(Eval("DiffCVCAPeripheral", r, p));
    // A radiant perimeter in the proposed zone alone makes the two zones differ.
    SetBool(p, "ZonesCVCTerminalPerimRadiant", true);
    EXPECT_TRUE(Eval("DiffCVCAPeripheral", r, p));

    EXPECT_TRUE(Eval("CVCIsUsed", nullptr, System(prop, "s-1")));
    auto b1 = prop->Get_Chaudiere()->Get_Data()->Get_Item(2);
    EXPECT_TRUE(Eval("BoilerIsActive", nullptr, b1));
    EXPECT_FALSE(Eval("IsUniqueBoiler", nullptr, b1));
    // The proposed boiler becomes unique once the reference boiler at the same index has a count
    // of 0.
    Set(ref->Get_Chaudiere()->Get_Data()->Get_Item(2), "BoilersNumber", 0);
    EXPECT_TRUE(Eval("IsUniqueBoiler", nullptr, b1));
}

}   // namespace
