// The writing of a building's HVAC system list: the on and off schedules, the loops in use, the enabled
// systems, the function sections and the pseudo zones of make-up air systems; then one small building
// written through its systems, plant assignment and plant.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HvacWriteTestSupport.h"
#include "Plat.Exceptions.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Links.h"

namespace {

using hvacwrite::TZone;

// Builds systems and zones through the shared write fixture, then calls the system list's writers:
// Execute, ExecuteExpanded, AddDummySpace, AddFunction and Vlist. It reads back what reached the
// template library's input: the section names, the current value of each field, and the non-empty
// lines in order. A field keeps only its last written value, so assertions on fields describe the
// last system written. Several tests replace the system factory to record the systems made and
// observe the calls they receive. CountOf turns a section list into occurrence counts by exact
// string match.
int CountOf(const std::vector<std::string>& v, const std::string& s)
{
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

// Adds an engine choice and LOOP and PUMP template sections to the base write fixture.
class THvacSystemsWriteTest : public hvacwrite::THvacWriteTest {
protected:
    void SetUp() override
    {
        THvacWriteTest::SetUp();
        // The lambda captures this and reads Engine on every call, so a test can change Engine
        // between writes without registering the link again.
        ModelLinks().BuildingCalculationType = [this](const TXJCustomBuilding*) { return Engine; };
        // Appended to the library the base fixture loaded, so LOOP and PUMP sections resolve
        // beside the system sections.
        Input().AddLib(List({"[== LOOP ==]", "LOOP <#TAG>", "[== PUMP ==]", "PUMP <#TAGP>"}), "");
    }
    // Defaults to ctDOE2, under which the loop sections come out with the systems; the first test
    // later switches it to ctDOE22.
    TXJCalculationType Engine = ctDOE2;
};

TEST_F(THvacSystemsWriteTest, ExecuteWritesTheEnabledSystemsAndTheLoopsInUse)
{
    TXJHvacCustomSystem* s = AddSystem(sys6);
    AddZone(s, 0, 500, 0, "Z1");
    // A hot-water source for ventilation heating, so the hot loop is in use as asserted below.
    Heating(s).Ventilation()->Source().SetTypeOf(hsHotWater);
    TXJHvacCustomSystem* idle = AddSystem(sys7);   // no space: not written
    ASSERT_FALSE(idle->Enabled());
    ASSERT_TRUE(Building->HvacSystems().LoopInUse(wltHot));

    // Executing twice separates what is written once overall, the on and off schedules (count 1),
    // from what is written on each call, the loop and the system (count 2).
    Building->HvacSystems().Execute();
    Building->HvacSystems().Execute();
    const std::vector<std::string> sections = Sections();
    EXPECT_EQ(CountOf(sections, "SY-ON"), 1);
    EXPECT_EQ(CountOf(sections, "SY-OFF"), 1);
    // The schedules are also registered in the schedule input list, not only emitted as sections.
    EXPECT_GE(Input().ListSCHinput.IndexOf("SY-ON"), 0);
    EXPECT_GE(Input().ListSCHinput.IndexOf("SY-OFF"), 0);
    // SY_TAG holds its last written value, OFF.
    EXPECT_EQ(Field("SY_TAG"), "OFF");
    EXPECT_EQ(CountOf(sections, "LOOP"), 2);   // the hot-water loop, on each write
    EXPECT_EQ(CountOf(sections, "SYS6"), 2);
    EXPECT_EQ(CountOf(sections, "SYS7"), 0);
    // The loops go before the systems; the schedules the systems used are emitted after them.
    const auto loop = std::find(sections.begin(), sections.end(), "LOOP");
    const auto sys = std::find(sections.begin(), sections.end(), "SYS6");
    EXPECT_LT(loop, sys);
    // The zone's schedule index, 12, set by AddZone, becomes the SY-12-VN schedule name.
    EXPECT_EQ(Field("SY_VN"), "SY-12-VN");
    const std::vector<std::string> lines = Lines();
    // Searching by line position shows that the SY-12-VN schedule body follows the system line
    // that names it.
    const auto sysLine =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("SYS6"); });
    const auto schLine =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("SY-12-VN ="); });
    ASSERT_NE(sysLine, lines.end());
    ASSERT_NE(schLine, lines.end());
    EXPECT_LT(sysLine, schLine);

    // DOE-2.2 writes its loops with its plant.
    ClearInput();
    // Engine is read through the link at call time, so this switch applies to the next Execute;
    // ClearInput just before means the counts start from zero.
    Engine = ctDOE22;
    Building->HvacSystems().Execute();
    EXPECT_EQ(CountOf(Sections(), "LOOP"), 0);
    EXPECT_EQ(CountOf(Sections(), "SYS6"), 1);
}

TEST_F(THvacSystemsWriteTest, ExpandedWritingReachesOnlyEnabledSystems)
{
    // Counts ExecuteExpanded calls so the test can tell which systems the list reaches.
    struct TExpanded : TXJHvacCustomSystem {
        using TXJHvacCustomSystem::TXJHvacCustomSystem;
        int Calls = 0;
        void ExecuteExpanded() override { ++Calls; }
    };
    int made = 0;
    std::vector<TExpanded*> systems;
    // Replaces the system factory for this test, records each system in creation order and counts
    // them; Sub is passed before Type to XJCreate, the same order the base fixture uses.
    ModelFactories().SetSystem(ctUndefined, [&](TXJCustomBuilding* b, TXJHvacSystemType Type, TXJHvacSystemType Sub) {
        auto s = XJCreate<TExpanded>(b, Sub, Type);
        systems.push_back(s.get());
        ++made;
        return s;
    });
    // Only the first system gets a zone and so is enabled; the second has none and must receive no
    // call.
    AddZone(AddSystem(sys4), 0, 100, 0);
    AddSystem(sys4);
    // Both systems came through the replacement factory, so systems[0] and systems[1] index them
    // in order.
    ASSERT_EQ(made, 2);
    Building->HvacSystems().ExecuteExpanded();
    EXPECT_EQ(systems[0]->Calls, 1);
    EXPECT_EQ(systems[1]->Calls, 0);
}

// A multi-zone make-up air system whose engine gives it a pseudo zone.
class TZoneMakingSystem : public TXJHvacCustomSystem {
public:
    using TXJHvacCustomSystem::TXJHvacCustomSystem;
    // Set per test; while empty, NewAirMakeUpSpace returns nullptr, like a system that makes no
    // space.
    std::function<TXJCustomBuildingSpace*()> Make;
    TXJCustomBuildingSpace* NewAirMakeUpSpace() override { return Make ? Make() : nullptr; }
};

TEST_F(THvacSystemsWriteTest, DummySpacesOfMakeUpSystems)
{
    std::vector<TZoneMakingSystem*> systems;
    // Collects every system in creation order, so systems[0], [1] and [2] are am, other and mono.
    ModelFactories().SetSystem(ctUndefined, [&](TXJCustomBuilding* b, TXJHvacSystemType Type, TXJHvacSystemType Sub) {
        auto s = XJCreate<TZoneMakingSystem>(b, Sub, Type);
        systems.push_back(s.get());
        return s;
    });
    TXJHvacCustomSystem* am = AddSystem(sys0);
    TXJHvacCustomSystem* other = AddSystem(sys0);   // returns no space
    TXJHvacCustomSystem* mono = AddSystem(sys4);   // not a multi-zone make-up system
    ASSERT_TRUE(am->IsSysAm());
    ASSERT_TRUE(other->IsSysAm());
    // The space is created only when AddDummySpace calls Make, and is attached to am through
    // AddZone, so its tag and name are what TAG and TZNAME read back.
    systems[0]->Make = [this, am]() -> TXJCustomBuildingSpace* {
        TZone* z = AddZone(am, 0, 0, 0, "AM-1");
        z->BuildingSpace()->SetName("Air Make-Up - SYST-1");
        return z->BuildingSpace();
    };
    int monoCalls = 0;
    // monoCalls records whether AddDummySpace asks a system that is not a multi-zone make-up
    // system for a space; it must stay 0.
    systems[2]->Make = [&monoCalls]() -> TXJCustomBuildingSpace* {
        ++monoCalls;
        return nullptr;
    };
    (void)mono;
    Building->HvacSystems().AddDummySpace();
    // One LOAD.Z3 section only, because the second make-up system's null space produces none.
    EXPECT_EQ(CountOf(Sections(), "LOAD.Z3"), 1);
    EXPECT_EQ(Field("TAG"), "AM-1");
    EXPECT_EQ(Field("TZNAME"), "Air Make-Up - SYST-1");
    // The dummy zone's line is the last non-empty input line.
    EXPECT_EQ(Lines().back(), "Z3 AM-1 Air Make-Up - SYST-1");
    EXPECT_EQ(monoCalls, 0);
}

TEST_F(THvacSystemsWriteTest, FunctionsOfAnEmptyListWriteNothing)
{
    // With no systems in the list, AddFunction emits no section at all.
    Building->HvacSystems().AddFunction();
    EXPECT_TRUE(Sections().empty());
}

TEST_F(THvacSystemsWriteTest, CoolingFunctionAndPoolDehumidifiedByOutsideAir)
{
    // The view's RF_FCT value 58|85 yields the limits RF_SET 58 and RF_MAX 85 checked below.
    SystemView(sys4, {"RF_FCT=58|85"});
    // The first system added gets a zone but never has cooling enabled; s, added second, carries
    // the pool.
    TXJHvacCustomSystem* first = AddSystem(sys4);
    TXJHvacCustomSystem* s = AddSystem(sys4);
    TZone* z = AddZone(s, 0, 100, 0);
    AddZone(first, 0, 100, 0);
    Cooling(s).SetEnabled(true);
    Cooling(s).DehumidificationSystem().SetTypeOf(dhtOutsideAir);
    Cooling(s).DehumidificationSystem().SetSetPoint(55);
    // A 100-unit pool dehumidified by outside air in z's space, which makes HasPoolOA true.
    TXJPool* pool = Building->NewPool(z->BuildingSpace());
    pool->SetArea(100);
    pool->SetTypeOfDehum(dhtOutsideAir);
    ASSERT_TRUE(s->HasPoolOA());
    // A known DA schedule name lets SY_DA be compared verbatim.
    s->VentilationSystem().OutsideAirSystem().ScheduleDA().SetName("SY-12-DA");
    Building->HvacSystems().AddFunction();
    // 2 matches the pool's system being the second one added.
    EXPECT_EQ(Field("IDX_DSYS"), "2");
    EXPECT_EQ(Field("DESH_MAX"), "55");
    EXPECT_EQ(Field("SY_DA"), "SY-12-DA");
    EXPECT_FALSE(Field("POURC_AN").empty());
    // POOL.2 appears once and COUNTER.2 never, since this building has no refrigerated counter.
    EXPECT_EQ(CountOf(Sections(), "POOL.2"), 1);
    EXPECT_EQ(CountOf(Sections(), "COUNTER.2"), 0);
    // The first system does not cool: its space asks for the cooling function, with the first system's limits.
    ASSERT_TRUE(Building->HvacSystems().NeedCoolingFunction());
    EXPECT_EQ(Field("RF_SET"), "58");
    EXPECT_EQ(Field("RF_MAX"), "85");
    // COOLING.1 is the first section written, ahead of the pool section.
    EXPECT_EQ(Sections().front(), "COOLING.1");
}

TEST_F(THvacSystemsWriteTest, AntiFoggingOfRefrigeratedCounters)
{
    SystemView(sys4, {"RF_FCT=58|85"});
    TXJHvacCustomSystem* s = AddSystem(sys4);
    TZone* z = AddZone(s, 0, 100, 0);
    TXJRefrigeratedCounter* counter = Building->NewRefrigeratedCounter(z->BuildingSpace());
    counter->SetAntiFogging(raftProportional);
    TXJTemperatureLevels& levels = counter->TemperatureLevels();
    ASSERT_GE(levels.Count(), 2);
    // A cabinet on the first level only, leaving the second level empty.
    levels.Items(0)->NewCabinet(rdtClass1, 2, 10, 20, 5, 100);
    ASSERT_TRUE(s->NeedAntiFoggingFunction());
    Building->HvacSystems().AddFunction();
    // The only system's index, written on two digits.
    EXPECT_EQ(Field("IDS"), "01");
    EXPECT_EQ(Field("RF_SET"), "58");
    const std::string on = levels.Items(0)->Tag(), off = levels.Items(1)->Tag();
    // Proportional control gives the level with a cabinet flags blank and c, and the empty level c
    // and c.
    EXPECT_EQ(Field(on + "1"), " ");
    EXPECT_EQ(Field(on + "2"), "c");
    EXPECT_EQ(Field(off + "1"), "c");
    EXPECT_EQ(Field(off + "2"), "c");
    EXPECT_FALSE(Field("RAC_" + on).empty());
    EXPECT_FALSE(Field("RNL_" + on).empty());
    EXPECT_EQ(CountOf(Sections(), "COUNTER.2"), 1);
}

TEST_F(THvacSystemsWriteTest, EachSystemWritesTheLevelsOfItsOwnCounter)
{
    SystemView(sys4, {"RF_FCT=58|85"});
    struct TCase {
        TXJAntiFoggingControlType Control;
        const char* Proportional;   // level tag + "1" of the first level
        const char* Half;   // level tag + "2"
    };
    // Under 50% control the cabinet level's flags reverse: c then blank.
    const TCase cases[] = {{raftProportional, " ", "c"}, {raft50pc, "c", " "}};
    std::vector<TXJRefrigeratedCounter*> counters;
    // Each pass adds its own system, zone and counter, so counter i belongs to system i + 1.
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* s = AddSystem(sys4);
        TXJRefrigeratedCounter* counter = Building->NewRefrigeratedCounter(AddZone(s, 0, 100, 0)->BuildingSpace());
        counter->SetAntiFogging(c.Control);
        counter->TemperatureLevels().Items(0)->NewCabinet(rdtClass1, 2, 10, 20, 5, 100);
        ASSERT_TRUE(s->NeedAntiFoggingFunction());
        counters.push_back(counter);
    }
    const std::string tag = counters[0]->TemperatureLevels().Items(0)->Tag();
    // Both first levels share one tag, so each written line can show its own control only if each
    // system writes its own counter's levels.
    ASSERT_EQ(tag, counters[1]->TemperatureLevels().Items(0)->Tag());
    // Test data: the function sections with the first level's flags.
    Input().loadLib(List(
        {"[== COOLING.1 ==]", "COOLING1", "[== COUNTER.2 ==]", "COUNTER2 <#IDS> [<#" + tag + "1>] [<#" + tag + "2>]"}));
    Building->HvacSystems().AddFunction();
    std::vector<std::string> written;
    for (const std::string& l : Lines())
        if (l.starts_with("COUNTER2")) written.push_back(l);
    ASSERT_EQ(written.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TCase& c = cases[i];
        // Expected lines: COUNTER2 01 [ ] [c] for proportional control and COUNTER2 02 [c] [ ] for
        // 50%.
        EXPECT_EQ(written[static_cast<std::size_t>(i)],
                  "COUNTER2 0" + std::to_string(i + 1) + " [" + c.Proportional + "] [" + c.Half + "]");
    }
}

TEST_F(THvacSystemsWriteTest, DumpOfTheList)
{
    TXJHvacCustomSystem* s = AddSystem(sys6);
    AddZone(s, 0, 500, 0);
    Heating(s).Ventilation()->Source().SetTypeOf(hsHotWater);
    s->VentilationSystem().SetSupply(1200);
    TXJvarList sl;
    // Vlist fills sl with the list's variables; the test only checks that each key name appears
    // somewhere in its text.
    Building->HvacSystems().Vlist(sl);
    const std::string text = sl.Text();
    for (const char* key : {"*Total*", "Supply", "NeedCoolingFunction", "HasHotWaterHeating", "NeedWaterLoop[",
                            "AreaWaterLoop[", "NeedChiller[", "IsPolyzone"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
}

// ---- A small building

// Two spaces, a multi-zone system and a single-zone system, the plant assignment and the plant, written as
// the building writes its systems pass, over a template library of a few lines.
class TSmallBuildingWriteTest : public THvacSystemsWriteTest {
protected:
    // Registers a plant factory, then rebuilds the building so the new building is made with that
    // factory in place.
    void SetUp() override
    {
        THvacSystemsWriteTest::SetUp();
        ModelFactories().SetPlant(ctUndefined, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomPlant>(b); });
        Building.reset();
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
        // PA writes the SYSTS field; PLANT and LM are bare one-word lines matched by head in the
        // test.
        Input().AddLib(List({"[== Plant_Assignment ==]", "PA <#SYSTS>", "[== PLANT ==]", "PLANT",
                             "[== LOAD-MANAGEMENT ==]", "LM"}),
                       "");
    }
};

TEST_F(TSmallBuildingWriteTest, SystemsAssignmentAndPlantInOrder)
{
    TXJHvacCustomSystem* multi = AddSystem(sys6);
    multi->SetName("Bureaux");
    multi->VentilationSystem().SetFlow(1500);
    Heating(multi).Terminal()->Source().SetTypeOf(hsElectricity);
    Heating(multi).BaseBoard()->SetMultFactor(1);
    Cooling(multi).SetEnabled(true);
    Cooling(multi).SetSetTemp(55);
    TZone* z1 = AddZone(multi, 150, 2000, 0, "Z1");
    z1->BuildingSpace()->SetHeatingSetPoint(70);
    TXJHvacCustomSystem* single = AddSystem(sys4);
    single->SetName("Hall");
    // The fractional flow 800.4 comes out as 800 in VENT_FLOW and in the SYS4 line.
    single->VentilationSystem().SetFlow(800.4);
    AddZone(single, 60, 1000, 0, "Z2");

    TXJHvacSystems& systems = Building->HvacSystems();
    systems.Execute();
    // the single-zone system was written last: its fields stand
    EXPECT_EQ(Field("TAG_SYS"), "SYST-2");
    EXPECT_EQ(Field("SNAME"), "Hall");
    EXPECT_EQ(Field("VENT_FLOW"), "800");
    const std::string zones1 = multi->ThermalSpaces().ListTags(), zones2 = single->ThermalSpaces().ListTags();
    EXPECT_NE(zones2.find("Z2"), std::string::npos);
    EXPECT_EQ(Field("ZONES"), zones2);
    EXPECT_EQ(Field("singlezone"), "1");
    EXPECT_EQ(Field("sys4"), "1");
    EXPECT_EQ(Field("sys6"), "0");
    // the multi-zone system: F = its outside air, 150; R = 150 x 1 x (70 - 55); r = R / F
    EXPECT_DOUBLE_EQ(z1->BaseBoardRating(), 2250);
    EXPECT_DOUBLE_EQ(Heating(multi).Terminal()->DeltaT(), 15);
    // the single-zone system linked its space's heating schedule to the outside-air schedule
    EXPECT_EQ(single->BuildingSpaces().Items(0)->HeatingSchedule().LinkedSchedule(),
              &single->VentilationSystem().OutsideAirSystem().ScheduleAN());

    // The calls follow the building's pass: systems, plant assignment, functions, then plant; the
    // heads check below confirms this order in the output.
    Building->PlantAssign().Execute();
    systems.AddFunction();
    Building->Plant().Execute();

    const std::vector<std::string> lines = Lines();
    std::vector<std::string> heads;
    for (const std::string& l : lines)
        for (const char* head : {"SY-ON", "SY-OFF", "SYS6", "SYS4", "PA", "COOLING1", "PLANT", "LM"})
            if (l.starts_with(std::string(head) + " ") || l == head) heads.push_back(head);
    EXPECT_EQ(heads, (std::vector<std::string>{"SY-ON", "SY-OFF", "SYS6", "SYS4", "PA", "COOLING1", "PLANT", "LM"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SYS6 SYST-1 Bureaux " + zones1 + " 1500"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SYS4 SYST-2 Hall " + zones2 + " 800"), lines.end());
    // SYSTS is expected to hold a leading space and each tag followed by a space, which gives two
    // spaces after PA and a trailing space.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "PA  SYST-1 SYST-2 "), lines.end());
}

}   // namespace
