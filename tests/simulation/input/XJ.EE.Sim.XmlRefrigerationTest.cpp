// Pools, cold rooms and refrigerated counters of a zone: made only when the zone's system can carry them
// (otherwise a warning), with every field from the mini document, and their messages by engine.
#include <gtest/gtest.h>

#include "ConversionTestSupport.h"
#include "XJ.EE.Sim.XmlZones.h"

using namespace convtest;

namespace {

class RefrigerationTest : public TConversionTest {
protected:
    // Converts the variant's zones, the systems being whatever the test made.
    void Convert(TXJCalculationType Engine)
    {
        // The context is built anew on each call from the engine given, so every conversion in a
        // test runs under the engine that test passes in.
        TXJXmlBuildingContext ctx = Context(Engine);
        LoadZonesFromXML(ctx);
    }
    TXJCustomBuildingSpace* SpaceOf(const std::string& Name) const { return SpaceNamed(Name); }
};

// The unchanged mini document converted for DOE-2: the pool is tied to the "Piscine" space with
// the document's 300 of pool area and a DX dehumidifier, and warning 200019 is not raised.
TEST_F(RefrigerationTest, PoolOfAZoneServedByAPackagedSingleZoneSystem)
{
    Bind();
    Convert(ctDOE2);
    ASSERT_EQ(Building->Pools().Count(), 1);
    TXJPool* pool = Building->Pools().Items(0);
    EXPECT_EQ(pool->BuildingSpace(), SpaceOf("Piscine"));
    EXPECT_DOUBLE_EQ(pool->Area(), 300);
    EXPECT_EQ(pool->TypeOfDehum(), dhtDx);
    EXPECT_FALSE(HasCode(Building->Warnings(), 200019));
}

TEST_F(RefrigerationTest, PoolLeftOutWithoutASuitableSystem)
{
    // Each case is a label for the trace plus one change applied to the proposed variant before
    // converting.
    struct TCase {
        const char* Case;
        std::function<void(minidoc::TXmlElement& Variant)> Change;
    };
    // The first two cases change system s-2001 in place; the others point the pool zone's CVC at
    // another document system, at nothing, or at an id that names no system.
    const TCase cases[] = {
        {"heat-pump cooling", [](auto& v) { minidoc::SystemById(v, "s-2001").Id("CVCCentralCoolingSystem", 2); }},
        {"preheating", [](auto& v) { minidoc::SystemById(v, "s-2001").Id("CVCCentralPreheatingEnergy", 1031); }},
        {"no system", [](auto& v) { minidoc::ZoneById(v, "z-piscine").Scalar("CVC", ""); }},
        {"unknown system", [](auto& v) { minidoc::ZoneById(v, "z-piscine").Scalar("CVC", "s-x"); }},
        {"polyzone", [](auto& v) { minidoc::ZoneById(v, "z-piscine").Scalar("CVC", "s-2004"); }},
        {"make-up air", [](auto& v) { minidoc::ZoneById(v, "z-piscine").Scalar("CVC", "s-2002"); }},
        {"indirect", [](auto& v) { minidoc::ZoneById(v, "z-piscine").Scalar("CVC", "s-2003"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The document is rebuilt for each case, so no earlier case's change carries into the
        // next.
        Root = minidoc::MiniFamilyDocument();
        c.Change(Proposed());
        // Bind runs after the document is changed and before Convert, the order every test here
        // keeps.
        Bind();
        Convert(ctDOE2);
        EXPECT_EQ(Building->Pools().Count(), 0);
        // The message is the code, a colon, then key=value pairs joined by semicolons, here the
        // space name and the zone's XML id.
        EXPECT_EQ(MessageOf(Building->Warnings(), 200019), "200019:SpaceName=Piscine;XMLID=z-piscine");
    }
    // Type 1213 carries it.
    Root = minidoc::MiniFamilyDocument();
    // Starting again from a fresh document, only the zone's system changes, to s-1213.
    minidoc::ZoneById(Proposed(), "z-piscine").Scalar("CVC", "s-1213");
    Bind();
    Convert(ctDOE2);
    EXPECT_EQ(Building->Pools().Count(), 1);
    // No pool area: nothing, not even a warning.
    minidoc::ZoneById(Proposed(), "z-piscine").Scalar("CVC", "").Num("ZonesPoolArea", 0);
    Bind();
    Convert(ctDOE2);
    EXPECT_EQ(Building->Pools().Count(), 0);
    EXPECT_FALSE(HasCode(Building->Warnings(), 200019));
}

TEST_F(RefrigerationTest, PoolMessagesByEngine)
{
    struct TCase {
        int Dehum;
        TXJCalculationType Engine;
        TXJDehumificatorType Type;
        int Error;
    };
    // Outside-air (2201) and Dryotron (2203) dehumidification give errors 402003 and 402004 only
    // under DOE-2.2; the same items under DOE-2 or EnergyPlus, and DX (2202) under DOE-2.2, give
    // neither.
    const TCase cases[] = {{2201, ctDOE22, dhtOutsideAir, 402003},
                           {2203, ctDOE22, dhtDryotron, 402004},
                           {2201, ctDOE2, dhtOutsideAir, 0},
                           {2203, ctEPlus, dhtDryotron, 0},
                           {2202, ctDOE22, dhtDx, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Dehum) + "/" + std::to_string(c.Engine));
        Zone("z-piscine").Id("ZonesPoolDeshumidificationType", c.Dehum);
        Bind();
        Convert(c.Engine);
        ASSERT_EQ(Building->Pools().Count(), 1);   // made all the same
        EXPECT_EQ(Building->Pools().Items(0)->TypeOfDehum(), c.Type);
        // Both codes are checked in every case, so a case expecting 402003 also proves that 402004
        // is absent, and a case with Error 0 proves that both are absent.
        for (int code : {402003, 402004}) EXPECT_EQ(HasCode(Building->Errors(), code), code == c.Error);
        if (c.Error) {
            EXPECT_EQ(MessageOf(Building->Errors(), c.Error),
                      std::to_string(c.Error) + ":SpaceName=Piscine;XMLID=z-piscine");
        }
    }
    // A pool larger than its space.
    Zone("z-piscine").Num("ZonesPoolArea", 900);
    Bind();
    Convert(ctDOE2);
    EXPECT_TRUE(HasCode(Building->Errors(), 100072));
}

TEST_F(RefrigerationTest, ColdRoomFieldByField)
{
    Bind();
    Convert(ctEPlus);
    ASSERT_EQ(Building->ColdRooms().Count(), 1);
    // The cast checks that the item really is a cold room, and the ASSERT stops the test before a
    // null pointer is used.
    auto* room = dynamic_cast<TXJColdRoom*>(Building->ColdRooms().Items(0));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->BuildingSpace(), SpaceOf("Chambre froide"));
    EXPECT_EQ(room->TypeOfCondenser(), rctWaterCooled);
    EXPECT_EQ(room->DischargePressureControl(), rdpcVariable90F);
    EXPECT_EQ(room->HeatRecovery(), rhrtCustomValue);
    EXPECT_DOUBLE_EQ(room->HeatRecoveryPower(), 12000);
    struct TLevel {
        double Area, Lighting, Air, Efficiency;
        bool SubCooling;
        TXJDefrostingType Defrost;
        TXJDefrostingControlType Control;
        bool Regulation;
    };
    // The table is read as levels[n - 1] because LevelByNumber counts levels from 1.
    const TLevel levels[] = {{100, 0.5, 1000, 70, true, rdftElectrical, rdfcTimer, false},
                             {50, 1.5, 1100, 71, false, rdftAirCooled, rdfcThermostatic, true}};
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const TLevel& l = levels[n - 1];
        auto* level = dynamic_cast<TXJTemperatureLevelColdRoom*>(room->TemperatureLevels().LevelByNumber(n));
        ASSERT_NE(level, nullptr);
        EXPECT_DOUBLE_EQ(level->Area(), l.Area);
        EXPECT_DOUBLE_EQ(level->AreaLighting(), l.Lighting);
        EXPECT_DOUBLE_EQ(level->AreaVentilation(), l.Air);
        EXPECT_DOUBLE_EQ(level->Efficiency(), l.Efficiency);
        EXPECT_EQ(level->SubCooling(), l.SubCooling);
        EXPECT_EQ(level->Defrosting(), l.Defrost);
        EXPECT_EQ(level->DefrostControl(), l.Control);
        EXPECT_EQ(level->LightingRegulation(), l.Regulation);
    }
    // Error 100074 is the one raised further on, once the space is made smaller than its coolers,
    // so here the two levels (100 and 50) fit.
    EXPECT_FALSE(HasCode(Building->Errors(), 100074));
}

TEST_F(RefrigerationTest, ColdRoomsWithoutAreaOrSystem)
{
    // The reference stays valid across the Bind calls below, so the later area changes are made on
    // the same cooler elements.
    auto& coolers = Zone("z-froid").Child("ZonesWalkInCoolers");
    coolers.Child("LowTempWalkInCooler").Num("CoolerArea", 0);
    coolers.Child("MidTempWalkInCooler").Num("CoolerArea", 0);
    Zone("z-froid").Scalar("CVC", "");
    Bind();
    Convert(ctDOE2);
    EXPECT_EQ(Building->ColdRooms().Count(), 0);
    // With both cooler areas at zero and no system, nothing is made and no warning of any kind is
    // raised.
    EXPECT_EQ(Building->Warnings().Count(), 0);
    // One level with an area is enough to need a system, so now the missing one gives warning
    // 200012 instead of silence.
    coolers.Child("MidTempWalkInCooler").Num("CoolerArea", 10);
    Bind();
    Convert(ctDOE2);
    EXPECT_EQ(Building->ColdRooms().Count(), 0);
    EXPECT_EQ(MessageOf(Building->Warnings(), 200012), "200012:SpaceName=Chambre froide;XMLID=z-froid");
    // Served, but the coolers outgrow the space.
    Zone("z-froid").Scalar("CVC", "s-1213").Num("ZonesArea", 5);
    Bind();
    Convert(ctDOE2);
    EXPECT_EQ(Building->ColdRooms().Count(), 1);
    EXPECT_TRUE(HasCode(Building->Errors(), 100074));
}

TEST_F(RefrigerationTest, CountersFromPositionZeroOfEachLevel)
{
    Bind();
    Convert(ctDOE22);
    ASSERT_EQ(Building->RefrigeratedCounters().Count(), 1);
    auto* counter = dynamic_cast<TXJRefrigeratedCounter*>(Building->RefrigeratedCounters().Items(0));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->BuildingSpace(), SpaceOf("Comptoirs"));
    EXPECT_EQ(counter->TypeOfCondenser(), rctAirCooled);
    EXPECT_EQ(counter->DischargePressureControl(), rdpcVariable60F);
    EXPECT_EQ(counter->TypeOfDehum(), dhtDx);
    EXPECT_EQ(counter->HeatRecovery(), rhrtCustomValue);
    EXPECT_DOUBLE_EQ(counter->HeatRecoveryPower(), 8000);
    EXPECT_EQ(counter->AntiFogging(), raftProportional);
    // Low: two counters (classes 1 and 2), mid: one (class 4a), high: none.
    const std::vector<std::vector<TXJDisplayCabinetType>> classes = {{rdtClass1, rdtClass2}, {rdtClass4a}, {}};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        TXJCustomTemperatureLevel* level = counter->TemperatureLevels().LevelByNumber(n);
        ASSERT_NE(level, nullptr);
        TXJDisplayCabinets& cabinets = level->DisplayCabinets();
        ASSERT_EQ(cabinets.Count(), static_cast<int>(classes[n - 1].size()));
        for (int j = 0; j < cabinets.Count(); ++j) {
            EXPECT_EQ(cabinets.Items(j)->TypeOf(), classes[n - 1][j]);
            // The values grow with the cabinet's position j: the second low-level cabinet has
            // length 9, ventilation 101, lighting 11 and anti-fogging 6.
            EXPECT_DOUBLE_EQ(cabinets.Items(j)->Length(), 8 + j);
            EXPECT_DOUBLE_EQ(cabinets.Items(j)->Ventilation(), 100 + j);
            EXPECT_DOUBLE_EQ(cabinets.Items(j)->Lighting(), 10 + j);
            EXPECT_DOUBLE_EQ(cabinets.Items(j)->AntiFogging(), 5 + j);
        }
        // The efficiency is 60, 61 and 62 for levels 1 to 3; sub-cooling is on only at level 2, no
        // defrosting only at level 3, and lighting regulation only at level 1.
        EXPECT_DOUBLE_EQ(level->Efficiency(), 59 + n);
        EXPECT_EQ(level->SubCooling(), n == 2);
        EXPECT_EQ(level->Defrosting(), n == 3 ? rdftNone : rdftHotGas);
        EXPECT_EQ(level->DefrostControl(), rdfcThermostatic);
        EXPECT_EQ(level->LightingRegulation(), n == 1);
    }
}

TEST_F(RefrigerationTest, CountersWithoutLengthOrSystemAndTheDesiccantWarning)
{
    // System s-2004, which cannot serve the counters, gives warning 200011 in place of a counter.
    Zone("z-comptoir").Scalar("CVC", "s-2004");
    Bind();
    Convert(ctDOE2);
    EXPECT_EQ(Building->RefrigeratedCounters().Count(), 0);
    EXPECT_EQ(MessageOf(Building->Warnings(), 200011), "200011:SpaceName=Comptoirs;XMLID=z-comptoir");

    // A desiccant counter on a system with outside-air control by CO2.
    struct TCase {
        int Dehum;
        bool CO2;
        bool Warning;
    };
    // Warning 200010 comes only when item 3201 and the CO2 sensor are both present; item 3200 with
    // the sensor gives none.
    const TCase cases[] = {{3201, true, true}, {3201, false, false}, {3200, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Dehum) + (c.CO2 ? " CO2" : ""));
        Root = minidoc::MiniFamilyDocument();
        Zone("z-comptoir").Scalar("CVC", "s-2001");
        Zone("z-comptoir").Child("ZonesChilledCounters").Id("ChilledCountersDehumidification", c.Dehum);
        minidoc::SystemById(Proposed(), "s-2001").Flag("CVCCentralOutSideAirCO2Sensor", c.CO2);
        Bind();
        Convert(ctDOE2);
        ASSERT_EQ(Building->RefrigeratedCounters().Count(), 1);
        EXPECT_EQ(HasCode(Building->Warnings(), 200010), c.Warning);
        if (c.Warning) {
            EXPECT_EQ(MessageOf(Building->Warnings(), 200010), "200010:HvacSystemName=Unizone;XMLID=s-2001");
        }
    }

    // A packaged system of the regulated types keeps its CO2 control in its regulation word (bit 5).
    for (int word : {0, 32, 1 << 11}) {
        SCOPED_TRACE(word);
        Root = minidoc::MiniFamilyDocument();
        Zone("z-comptoir").Child("ZonesChilledCounters").Id("ChilledCountersDehumidification", 3201);
        // The counters' zone keeps the system of the fresh document, which the expected message
        // names as s-1213.
        minidoc::SystemById(Proposed(), "s-1213").Num("CVCCentralRegulation", word);
        Bind();
        Convert(ctDOE2);
        ASSERT_EQ(Building->RefrigeratedCounters().Count(), 1);
        EXPECT_EQ(MessageOf(Building->Warnings(), 200010),
                  word == 32 ? "200010:HvacSystemName=Monobloc;XMLID=s-1213" : "");
    }

    // No counter length: nothing at all.
    Root = minidoc::MiniFamilyDocument();
    Zone("z-comptoir").Scalar("CVC", "");
    for (const char* level : {"LowTempChilledCounter", "MidTempChilledCounter", "HighTempChilledCounter"})
        Zone("z-comptoir").Child("ZonesChilledCounters").Child(level).Child("ChilledCounter").Remove("Data");
    Bind();
    Convert(ctDOE2);
    EXPECT_EQ(Building->RefrigeratedCounters().Count(), 0);
    // With no length, the missing system does not give warning 200011.
    EXPECT_FALSE(HasCode(Building->Warnings(), 200011));
}

TEST_F(RefrigerationTest, CategoriesWithoutTheOptionsMakeNoEquipment)
{
    // The same cells in the offices category: no option, no equipment.
    auto& office = Zone("z-bureau");
    office.Scalar("CVC", "s-1213").Num("ZonesPoolArea", 50);
    // The walk-in coolers of z-froid and the chilled counters of z-comptoir are put under the
    // office zone, which s-1213 serves.
    office.Children().push_back(*Zone("z-froid").Find("ZonesWalkInCoolers"));
    office.Children().push_back(*Zone("z-comptoir").Find("ZonesChilledCounters"));
    // The original zones lose their systems, the pool area and, below, their own equipment
    // elements, so any equipment made could only come from the office zone.
    for (const char* id : {"z-piscine", "z-froid", "z-comptoir"}) Zone(id).Scalar("CVC", "");
    Zone("z-piscine").Num("ZonesPoolArea", 0);
    // For each of the two zones the conditional picks the one element it holds: the coolers for
    // z-froid, the counters for z-comptoir.
    for (auto* list : {&Zone("z-froid"), &Zone("z-comptoir")})
        list->Remove(list == &Zone("z-froid") ? "ZonesWalkInCoolers" : "ZonesChilledCounters");
    Bind();
    Convert(ctDOE2);
    EXPECT_EQ(Building->Pools().Count(), 0);
    EXPECT_EQ(Building->ColdRooms().Count(), 0);
    EXPECT_EQ(Building->RefrigeratedCounters().Count(), 0);
    // Even with a system and a pool area, the office category raises no warning at all.
    EXPECT_EQ(Building->Warnings().Count(), 0);
}

}   // namespace
