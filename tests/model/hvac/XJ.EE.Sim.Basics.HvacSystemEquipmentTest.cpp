// What an HVAC system answers of the pools, refrigerated counters and cold rooms of its spaces: the
// queries of the system and of the building's lists, the anti-fogging and cooling functions, the hot-gas
// defrost adjustment of its refrigeration energy, and dumps that leave everything as it was.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "HvacTestSupport.h"
#include "Plat.StringList.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"

namespace {

using hvactest::TTestSpace;

// Simulated refrigeration energies of a system, the same every month.
class TRefrigerationResults : public TXJSimulatedHvacSystem {
public:
    using TXJSimulatedHvacSystem::TXJSimulatedHvacSystem;
    double Defrost = 0, Total = 0;
    double GetRefgDefrostEnergy(int) const override { return Defrost; }
    double GetRefgTotalEnergy(int) const override { return Total; }
    double GetVentilationFlow() const override { return 0; }
    double GetVentilationReturnFlow() const override { return 0; }
};

class THvacSystemEquipmentTest : public hvactest::THvacBuildingTest {
protected:
    void SetUp() override
    {
        THvacBuildingTest::SetUp();
        // Test data: the building variable of the levels' efficiency ratio (no sub-cooling: 1).
        plat::TStringList sl;
        for (const char* l : {"[V.BUILDING]", "REFR_SUBC=1|1.1", "COLD_SUBC=1|1.1"}) sl.Add(l);
        SimulationGlobals().BuildingView.Fill(std::make_unique<TXJvarFile>(sl, std::string("V.BUILDING")));
    }
    void TearDown() override
    {
        for (int i = 0; i < Building->HvacSystems().Count(); ++i)
            Building->HvacSystems().Items(i)->SetSimulatedSystem(nullptr);
        FResults.clear();
        THvacBuildingTest::TearDown();
    }
    // A system of the type serving one new space.
    TXJHvacCustomSystem* Served(TXJHvacSystemType Type, TTestSpace** Space = nullptr)
    {
        TXJHvacCustomSystem* s = AddSystem(Type);
        TTestSpace* space = AddSpace(s);
        if (Space) *Space = space;
        return s;
    }
    // A counter of the space with a cabinet of that length and load on each of the first two levels.
    TXJRefrigeratedCounter* Counter(TXJCustomBuildingSpace* Space, double Length = 2)
    {
        TXJRefrigeratedCounter* c = Building->NewRefrigeratedCounter(Space);
        c->TemperatureLevels().Items(0)->NewCabinet(rdtClass1, Length, 0, 0, 0, 300);
        c->TemperatureLevels().Items(1)->NewCabinet(rdtClass1, 1, 0, 0, 0, 200);
        return c;
    }
    TXJPool* Pool(TXJCustomBuildingSpace* Space, TXJDehumificatorType Type, double Area = 50)
    {
        TXJPool* p = Building->NewPool(Space);
        p->SetTypeOfDehum(Type);
        p->SetArea(Area);
        return p;
    }
    TRefrigerationResults& Results(TXJHvacCustomSystem* s)
    {
        FResults.push_back(std::make_unique<TRefrigerationResults>(&Building->SimulatedHvacSystems(), Building.get()));
        s->SetSimulatedSystem(FResults.back().get());
        return *FResults.back();
    }

    std::vector<std::unique_ptr<TRefrigerationResults>> FResults;
};

TEST_F(THvacSystemEquipmentTest, PoolsServedAndTheirOutsideAir)
{
    TTestSpace* space = nullptr;
    TXJHvacCustomSystem* s = Served(sys4, &space);
    EXPECT_FALSE(s->HasPool());
    TXJPool* pool = Pool(space, dhtUndefined);
    EXPECT_FALSE(s->HasPool()) << "a pool without dehumidifier is off";
    pool->SetTypeOfDehum(dhtDx);
    EXPECT_TRUE(s->HasPool());
    EXPECT_EQ(Building->Pools().PoolOfSystem(s), pool);
    // The outside-air test reads the system's own dehumidification, not the pool's.
    EXPECT_FALSE(s->HasPoolOA());
    pool->SetTypeOfDehum(dhtOutsideAir);
    EXPECT_FALSE(s->HasPoolOA());
    s->CoolingSystem()->DehumidificationSystem().SetTypeOf(dhtOutsideAir);
    EXPECT_TRUE(s->HasPoolOA());

    // Only a sys4 system carries a pool; another system's pool is not this one's.
    TTestSpace* other = nullptr;
    TXJHvacCustomSystem* s7 = Served(sys7, &other);
    Pool(other, dhtDx);
    s7->CoolingSystem()->DehumidificationSystem().SetTypeOf(dhtOutsideAir);
    EXPECT_FALSE(s7->HasPool());
    EXPECT_FALSE(s7->HasPoolOA());
    EXPECT_EQ(Building->Pools().PoolOfSystem(s7), nullptr);
    EXPECT_FALSE(Served(sys4)->HasPool());
}

TEST_F(THvacSystemEquipmentTest, RefrigerationServedCountersFirst)
{
    TTestSpace* space = nullptr;
    TXJHvacCustomSystem* s = Served(sys4, &space);
    EXPECT_FALSE(s->HasRefrigeration());
    EXPECT_EQ(s->RefrigerationEquipment(), nullptr);
    EXPECT_FALSE(s->HasWaterCooledRefrigeration());

    TXJColdRoom* room = Building->NewColdRoom(space);
    EXPECT_FALSE(s->HasColdRoom()) << "a room without area is off";
    static_cast<TXJTemperatureLevelColdRoom*>(room->TemperatureLevels().Items(0))->SetArea(20);
    EXPECT_TRUE(s->HasColdRoom());
    EXPECT_TRUE(s->HasRefrigeration());
    EXPECT_EQ(s->RefrigerationEquipment(), room);
    EXPECT_EQ(Building->ColdRooms().ColdRoomOfSystem(s), room);

    TXJRefrigeratedCounter* counter = Counter(space);
    EXPECT_TRUE(s->HasRefrigeratedCounter());
    EXPECT_EQ(s->RefrigerationEquipment(), counter) << "the counters before the rooms";
    EXPECT_EQ(Building->RefrigeratedCounters().CounterOfSystem(s), counter);
    room->SetTypeOfCondenser(rctWaterCooled);
    EXPECT_FALSE(s->HasWaterCooledRefrigeration()) << "the counter's condenser decides";
    counter->SetTypeOfCondenser(rctWaterCooled);
    EXPECT_TRUE(s->HasWaterCooledRefrigeration());

    // A counter of a space whose system is not a sys4 system is off.
    TTestSpace* other = nullptr;
    TXJHvacCustomSystem* s7 = Served(sys7, &other);
    Counter(other);
    EXPECT_FALSE(s7->HasRefrigeration());
    EXPECT_EQ(Building->RefrigeratedCounters().CounterOfSystem(s7), nullptr);
}

TEST_F(THvacSystemEquipmentTest, AntiFoggingOfTheCounterServedAndTheCoolingFunction)
{
    TTestSpace* space = nullptr;
    TXJHvacCustomSystem* s = Served(sys4, &space);
    space->SetScheduleIdx("Z9");
    s->CoolingSystem()->SetEnabled(false);
    EXPECT_FALSE(s->NeedAntiFoggingFunction()) << "no counter";
    EXPECT_TRUE(space->CoolingSchedule().GetNeedFunction()) << "no cooling and no anti-fogging";
    EXPECT_TRUE(Building->BuildingSpaces().NeedCoolingFunction());

    // A first counter, of another system, asks for the function: it is not this system's.
    TTestSpace* other = nullptr;
    TXJHvacCustomSystem* first = Served(sys4, &other);
    Counter(other)->SetAntiFogging(raftProportional);
    TXJRefrigeratedCounter* counter = Counter(space);
    ASSERT_EQ(Building->RefrigeratedCounters().Items(0)->HvacSystem(), first);
    EXPECT_TRUE(first->NeedAntiFoggingFunction());
    EXPECT_FALSE(s->NeedAntiFoggingFunction());
    EXPECT_TRUE(space->CoolingSchedule().GetNeedFunction());

    counter->SetAntiFogging(raft50pc);
    EXPECT_TRUE(s->NeedAntiFoggingFunction());
    EXPECT_FALSE(space->CoolingSchedule().GetNeedFunction()) << "the anti-fogging function takes its place";
    EXPECT_FALSE(s->BuildingSpaces().NeedCoolingFunction());
    s->CoolingSystem()->SetEnabled(true);
    counter->SetAntiFogging(raftNone);
    EXPECT_FALSE(space->CoolingSchedule().GetNeedFunction()) << "the system cools";
}

TEST_F(THvacSystemEquipmentTest, HotGasDefrostAdjustsTheRefrigerationEnergy)
{
    // Level powers 2 x 300 = 600 and 1 x 200 = 200: defrost ratios 0.75 and 0.25.
    struct TCase {
        TXJDefrostingType Low, Medium, High;
        double LowEfficiency;
        double Correction;   // kind 3 for a defrost energy of 100
    };
    const TCase cases[] = {
        {rdftElectrical, rdftElectrical, rdftNone, 10, 0},   // no hot gas
        {rdftHotGas, rdftElectrical, rdftNone, 10, 100 * (0.75 * 3.412969 / 10 + 0.25) - 100},
        {rdftHotGas, rdftHotGas, rdftNone, 10, 100 * (0.75 * 3.412969 / 10 + 0.25 * 3.412969 / 5) - 100},
        // A level without a ratio of efficiency works at a ratio of 1.
        {rdftHotGas, rdftElectrical, rdftNone, 0, 100 * (0.75 * 3.412969 + 0.25) - 100},
        // Hot gas on the level without cabinets: its ratio is 0, the others keep theirs.
        {rdftNone, rdftAirCooled, rdftHotGas, 10, 0},
    };
    for (const TCase& c : cases) {
        TTestSpace* space = nullptr;
        TXJHvacCustomSystem* s = Served(sys4, &space);
        TXJTemperatureLevels& levels = Counter(space)->TemperatureLevels();
        ASSERT_EQ(levels.Count(), 3);
        levels.Items(0)->SetDefrosting(c.Low);
        levels.Items(0)->SetEfficiency(c.LowEfficiency);
        levels.Items(1)->SetDefrosting(c.Medium);
        levels.Items(1)->SetEfficiency(5);
        levels.Items(2)->SetDefrosting(c.High);
        ASSERT_DOUBLE_EQ(levels.Items(0)->GetDefrostRatio(), 0.75);
        EXPECT_EQ(s->GetRefrigerationEnergy(4, 2), 0) << "no simulated results";
        TRefrigerationResults& r = Results(s);
        r.Defrost = 100;
        r.Total = 1000;
        const std::string what = std::to_string(c.Low) + std::to_string(c.Medium) + std::to_string(c.High);
        EXPECT_EQ(s->GetRefrigerationEnergy(4, 0), 100) << what;
        EXPECT_EQ(s->GetRefrigerationEnergy(4, 1), 1000) << what;
        EXPECT_NEAR(s->GetRefrigerationEnergy(4, 2), 1000 + c.Correction, 1e-9) << what;
        EXPECT_NEAR(s->GetRefrigerationEnergy(12, 3), c.Correction, 1e-9) << what;
        EXPECT_EQ(s->GetRefrigerationEnergy(4, 4), 0) << what;
    }
}

TEST_F(THvacSystemEquipmentTest, TheListAddsTheRefrigerationCorrections)
{
    TTestSpace* a = nullptr;
    TTestSpace* b = nullptr;
    TXJHvacCustomSystem* hotGas = Served(sys4, &a);
    TXJHvacCustomSystem* electric = Served(sys4, &b);
    Counter(a)->TemperatureLevels().Items(0)->SetDefrosting(rdftHotGas);
    Counter(b)->TemperatureLevels().Items(0)->SetDefrosting(rdftElectrical);
    for (TXJHvacCustomSystem* s : {hotGas, electric}) {
        TRefrigerationResults& r = Results(s);
        r.Defrost = 100;
        r.Total = 1000;
    }
    TXJHvacSystems& list = Building->HvacSystems();
    list.SetCorrRefgKwh(3, 7);
    // The hot-gas level has no efficiency entered: a ratio of 1.
    const double correction = 100 * (0.75 * 3.412969 + 0.25) - 100;
    EXPECT_NEAR(list.GetCorrRefgKwh(3), 7 + correction, 1e-9);
    EXPECT_NEAR(list.GetCorrRefgKwh(12), correction, 1e-9);
}

TEST_F(THvacSystemEquipmentTest, DumpsLeaveTheSystemsAsTheyWere)
{
    TTestSpace* space = nullptr;
    TXJHvacCustomSystem* s = Served(sys4, &space);
    space->SetScheduleIdx("Z9");
    TXJRefrigeratedCounter* counter = Counter(space);
    counter->SetAntiFogging(raft50pc);
    counter->SetTypeOfCondenser(rctAirCooled);
    Pool(space, dhtOutsideAir);
    s->CoolingSystem()->SetEnabled(false);
    const TXJRefrCondenserControlType control = counter->CondenserControl();
    const double efficiency = s->CoolingSystem()->PeekEfficiency();

    TXJvarList schedule;
    space->CoolingSchedule().Vlist(schedule);
    EXPECT_NE(schedule.Text().find("NeedFunction=Non"), std::string::npos) << schedule.Text();
    TXJvarList equipment;
    counter->Vlist(equipment);
    Building->Pools().Items(0)->Vlist(equipment);
    EXPECT_NE(equipment.Text().find("NeedFunction=True"), std::string::npos) << equipment.Text();
    EXPECT_NE(equipment.Text().find("HvacSystemTag=" + s->GetTag()), std::string::npos) << equipment.Text();

    EXPECT_EQ(counter->CondenserControl(), control);
    EXPECT_EQ(s->CoolingSystem()->PeekEfficiency(), efficiency);
    EXPECT_FALSE(s->HasCooling());
    EXPECT_TRUE(s->NeedAntiFoggingFunction());
    EXPECT_EQ(s->RefrigerationEquipment(), counter);
}

}   // namespace
