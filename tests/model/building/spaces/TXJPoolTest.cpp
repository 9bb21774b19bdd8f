// Pools: when they are written, what they change in their space's process load and in their system.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SpaceWritersTestSupport.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomThermalSpace.h"
#include "TXJProcessEquipment.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.LibraryCheck.h"

namespace {

class TPoolTest : public TSpaceWritersTest {
protected:
    void SetUp() override
    {
        TSpaceWritersTest::SetUp();
        // Test data: the writers' tables with the pool's values, and a type-4 system table whose dehumidifier
        // set points differ by type.
        // Loaded globals are replaced, not reloaded.
        SimulationGlobals().LoadView.Reset();
        SimulationGlobals().BuildingView.Reset();
        // Pool values in the tables: CH_LAT_POOL and CH_SENS_POOL become the process heat gains.
        // POOL_MULT 15 times the pool area gives the process power. POOL_RECVRY is written as
        // POOL_EFF, POOL_DT becomes the terminal delta T, and POOL_DESIGN 20 times the area gives
        // POOL_W.
        SimulationGlobals().LoadView.Fill(std::make_unique<TXJvarFile>(
            ListOf({"[V.LOAD]", "EWALL_TF=0.5|0.3|0.2", "ROF_TF=0.04", "UGWA_TF=0.1",
                    "GLA_COND1=0|2.8391316705565320|0", "GLA_CARS1=0|0.5|0", "EXHAUST_REP=0|0.2|0.5",
                    "LIGHT_REG=0|0.4|0.8", "SR_REP=0.3|0.2", "CH_LAT_POOL=1200", "CH_SENS_POOL=300"}),
            std::string("V.LOAD")));
        SimulationGlobals().BuildingView.Fill(
            std::make_unique<TXJvarFile>(ListOf({"[V.BUILDING]", "EXT_LIGHT=0|0.5|0.4|0.3|0.2|0.1|0.6", "POOL_MULT=15",
                                                 "POOL_RECVRY=0.6", "POOL_DT=4", "POOL_DESIGN=20"}),
                                         std::string("V.BUILDING")));
        // The tests expect the set point for dehumidifier code c to be 55 − 5 × (c − 2).
        SimulationGlobals().SystemViews.at(sys4).Fill(
            std::make_unique<TXJvarFile>(ListOf({"[V.SYS4]", "DESH_MAX=0|55|50|45|40|35"}), std::string("V.SYS4")));
        System = NewSystem(sys4);
        // A pool needs its space to be served by a type 4 system, so the fixture sets this up from
        // the start.
        Space->SetHVAC(System);
        Space->SetZoneArea(1000);
    }
    void TearDown() override
    {
        // The pools and the system refer to the fixture's space, freed first.
        Building->Pools().Clear();
        Space->SetHVAC(nullptr);
        TSpaceWritersTest::TearDown();
    }

    TXJHvacCustomSystem* NewSystem(TXJHvacSystemType Type)
    {
        TXJHvacCustomSystem* s = Building->NewHvac(Type, sysNil, false);
        // System flags are set right after creation, before any pool checks the system.
        s->SetSystemFlags();
        return s;
    }
    // A pool of Space (the fixture's space by default) read from the building table, enabled when the system is
    // of type 4.
    TXJPool* NewPool(double Area = 100, TXJDehumificatorType Dehum = dhtDx, TXJCustomBuildingSpace* In = nullptr)
    {
        TXJPool* p = Building->NewPool(In ? In : Space.get());
        p->SetArea(Area);
        p->SetTypeOfDehum(Dehum);
        return p;
    }
    TXJCustomBuildingSpace* NewSpace(TXJHvacCustomSystem* Sys)
    {
        TXJCustomBuildingSpace* s = Building->NewSpace(false);
        s->SetHVAC(Sys);
        s->SetZoneArea(500);
        return s;
    }
    TXJHvacCustomHeatingSystem& Heating() const { return *System->HeatingSystem(); }
    TXJHvacDehumidificationSystem& Dehumidifier() const { return System->CoolingSystem()->DehumidificationSystem(); }
    static double Number(const std::string& Name) { return std::stod(Field(Name)); }

    TXJHvacCustomSystem* System = nullptr;
};

// A pool is enabled only when its space is served, the system is type 4, a dehumidifier type is
// set and the area is above 0. Each row empties the pools and resets the energy source, because
// writing an enabled pool switches the space's process to hsProcess for good.
TEST_F(TPoolTest, APoolNeedsATypeFourSystemADehumidifierAndAnArea)
{
    struct TCase {
        const char* Why;
        TXJHvacSystemType Type;
        bool Served;
        TXJDehumificatorType Dehum;
        double Area;
        bool Enabled;
    };
    const TCase cases[] = {
        {"type 4, Dx, area", sys4, true, dhtDx, 100, true},
        {"type 4, dual, area", sys4, true, dhtDual, 1, true},
        {"type 3", sys3, true, dhtDx, 100, false},
        {"type 5", sys5, true, dhtDx, 100, false},
        {"no system", sys4, false, dhtDx, 100, false},
        {"no dehumidifier", sys4, true, dhtUndefined, 100, false},
        {"area 0", sys4, true, dhtDx, 0, false},
        {"negative area", sys4, true, dhtDx, -5, false},
    };
    for (const TCase& c : cases) {
        Building->Pools().Clear();
        Space->Process().SetEnergySource(hsNone);
        TXJHvacCustomSystem* sys = NewSystem(c.Type);
        Space->SetHVAC(c.Served ? sys : nullptr);
        TXJPool* pool = NewPool(c.Area, c.Dehum);
        EXPECT_EQ(pool->Enabled(), c.Enabled) << c.Why;
        // A system's pool lookup returns only an enabled pool.
        EXPECT_EQ(Building->Pools().PoolOfSystem(sys), c.Enabled ? pool : nullptr) << c.Why;

        // A disabled pool is written on neither side.
        ClearRecord();
        Building->Pools().ExecuteLoad(Space.get());
        Building->Pools().ExecuteSystem(sys);
        EXPECT_EQ(HasField("pool"), c.Enabled) << c.Why;
        EXPECT_EQ(HasField("POOL_W"), c.Enabled) << c.Why;
        EXPECT_EQ(Space->Process().PeekEnergySource() == hsProcess, c.Enabled) << c.Why;
    }
}

TEST_F(TPoolTest, OnlyTheFirstPoolOfASpaceAndOfASystemIsWritten)
{
    // The disabled pool comes first, so the lookups must skip it and settle on the next one.
    TXJPool* disabled = NewPool(0);
    TXJPool* first = NewPool(100);
    NewPool(300);
    TXJCustomBuildingSpace* other = NewSpace(System);
    NewPool(700, dhtDx, other);
    EXPECT_FALSE(disabled->Enabled());

    ClearRecord();
    Building->Pools().ExecuteLoad(Space.get());
    // Only this space's first enabled pool counts: 15 × 100, not the 300 pool.
    EXPECT_EQ(Space->Process().PowerBTUH(), 15 * 100);
    EXPECT_EQ(other->Process().PeekEnergySource(), hsNone) << "the other space's pool is not this space's";

    Building->Pools().ExecuteLoad(other);
    // The other space's pool is written only when that space is passed, giving 15 × 700.
    EXPECT_EQ(other->Process().PowerBTUH(), 15 * 700);

    ClearRecord();
    EXPECT_EQ(Building->Pools().PoolOfSystem(System), first);
    Building->Pools().ExecuteSystem(System);
    // POOL_W is the first enabled pool's area times the design value: 100 × 20.
    EXPECT_DOUBLE_EQ(Number("POOL_W"), 100 * 20);
}

TEST_F(TPoolTest, TheLoadSideReplacesTheProcessLoadForGood)
{
    Space->Process().SetEnergySource(hsNaturalGas);
    Space->Process().SetPowerBTUH(99);
    TXJPool* pool = NewPool(120);
    ClearRecord();
    Building->Pools().ExecuteLoad(Space.get());
    EXPECT_EQ(Field("pool"), "1");
    EXPECT_FALSE(HasField("deshum")) << "the system side is not written with the load";

    // Once the pool is written, the process load keeps its values even when the pool no longer is.
    pool->SetArea(0);
    Building->Pools().ExecuteLoad(Space.get());
    TXJProcessEquipment& process = Space->Process();
    EXPECT_EQ(process.PeekEnergySource(), hsProcess);
    EXPECT_DOUBLE_EQ(process.PowerBTUH(), 15 * 120);
    EXPECT_EQ(process.HeatGain().latent(), 1200);
    EXPECT_EQ(process.HeatGain().sensible(), 300);
}

TEST_F(TPoolTest, HeatGainsMissingFromTheLibraryReadMinusOne)
{
    // The load table is replaced by one without the pool heat gains, so both gains read −1.
    SimulationGlobals().LoadView.Reset();
    SimulationGlobals().LoadView.Fill(
        std::make_unique<TXJvarFile>(ListOf({"[V.LOAD]", "CH_LAT_OC=1"}), std::string("V.LOAD")));
    NewPool();
    Building->Pools().ExecuteLoad(Space.get());
    EXPECT_EQ(Space->Process().HeatGain().latent(), -1);
    EXPECT_EQ(Space->Process().HeatGain().sensible(), -1);
}

TEST_F(TPoolTest, TheSpaceWritesThePoolExceptUnderEnergyPlus)
{
    struct TCase {
        TXJCalculationType Engine;
        bool Written;
    };
    // The space's own writer emits the pool under both DOE-2 engines but not under EnergyPlus, and
    // the process changes only when the pool is written.
    for (const TCase& c : {TCase{ctDOE2, true}, TCase{ctDOE22, true}, TCase{ctEPlus, false}}) {
        Building->Pools().Clear();
        Space->Process().SetEnergySource(hsNone);
        Calc->SetTypeOf(c.Engine);
        NewPool(100);
        ClearRecord();
        Space->Execute();
        EXPECT_EQ(HasField("pool"), c.Written) << c.Engine;
        EXPECT_EQ(Space->Process().PeekEnergySource() == hsProcess, c.Written) << c.Engine;
    }
}

TEST_F(TPoolTest, TheDehumidifierFollowsThePool)
{
    struct TCase {
        TXJDehumificatorType Dehum;
        int Deshum;
        bool Enabled;
        bool FixedOutsideAir;
    };
    // Codes 2 to 6 follow the pool's dehumidifier type. Only Dx and Dryotron leave the system's
    // dehumidifier enabled, and only Dryotron switches outside air control to fixed.
    const TCase cases[] = {
        {dhtDx, 2, true, false},         {dhtDryotron, 3, true, true}, {dhtOutsideAir, 4, false, false},
        {dhtDesiccant, 5, false, false}, {dhtDual, 6, false, false},
    };
    for (const TCase& c : cases) {
        Building->Pools().Clear();
        // The enabled flag starts as the opposite of the expected result, so the check sees the
        // write rather than a leftover.
        Dehumidifier().SetEnabled(!c.Enabled);
        Dehumidifier().SetTypeOf(dhtUndefined);
        System->VentilationSystem().OutsideAirSystem().SetControl(oacTemp);
        NewPool(100, c.Dehum);
        ClearRecord();
        Building->Pools().ExecuteSystem(System);
        EXPECT_EQ(Field("pool"), "1") << c.Deshum;
        EXPECT_EQ(Field("deshum"), std::to_string(c.Deshum));
        EXPECT_EQ(Dehumidifier().TypeOf(), c.Dehum);
        EXPECT_EQ(Dehumidifier().Enabled(), c.Enabled) << c.Deshum;
        EXPECT_EQ(System->VentilationSystem().OutsideAirSystem().Control(), c.FixedOutsideAir ? oacFixed : oacTemp)
            << c.Deshum;
        // The system's table gives the set point of the type the pool left.
        EXPECT_EQ(Dehumidifier().SetPoint(), 55 - 5 * (c.Deshum - 2)) << c.Deshum;
    }

    // An equipment without dehumidifier type writes the first code.
    auto equipment = XJCreate<TXJCustomEquipment>(Space.get());
    ClearRecord();
    equipment->ExecuteSystem();
    EXPECT_EQ(Field("deshum"), "1");
}

TEST_F(TPoolTest, TheTerminalHeatingTakesTheDeltaTAndASource)
{
    struct TCase {
        TXJHeatingSource Ventilation;
        TXJHeatingSource Baseboard;
        TXJHeatingSource Terminal;
    };
    // A terminal fed by electricity or hot water takes the ventilation source. Otherwise it takes
    // hot water when the baseboard uses hot water, and electricity in every other case.
    const TCase cases[] = {
        {hsElectricity, hsHotWater, hsElectricity},
        {hsHotWater, hsElectricity, hsHotWater},
        {hsNaturalGas, hsHotWater, hsHotWater},
        {hsNaturalGas, hsNaturalGas, hsElectricity},
        {hsNaturalGas, hsElectricity, hsElectricity},
        {hsPropane, hsNone, hsElectricity},
        {hsNone, hsHotWater, hsHotWater},
    };
    NewPool();
    for (const TCase& c : cases) {
        Heating().Ventilation()->Source().SetTypeOf(c.Ventilation);
        Heating().BaseBoard()->Source().SetTypeOf(c.Baseboard);
        // Source and delta T are reset before each write, so the 4 from POOL_DT and the chosen
        // source must come from the pool each time.
        Heating().Terminal()->Source().SetTypeOf(hsNaturalGas);
        Heating().Terminal()->SetDeltaT(0);
        Building->Pools().ExecuteSystem(System);
        EXPECT_EQ(Heating().Terminal()->Source().TypeOf(), c.Terminal) << c.Ventilation << " " << c.Baseboard;
        EXPECT_EQ(Heating().Terminal()->DeltaT(), 4);
    }
}

TEST_F(TPoolTest, TheSystemSideWritesTheEfficiencyAndTheDesignPower)
{
    NewPool(250);
    ClearRecord();
    Building->Pools().ExecuteSystem(System);
    // 0.6 comes from POOL_RECVRY, and 250 × 20 from POOL_DESIGN.
    EXPECT_DOUBLE_EQ(Number("POOL_EFF"), 0.6);
    EXPECT_DOUBLE_EQ(Number("POOL_W"), 250 * 20);
    EXPECT_EQ(Space->Process().PeekEnergySource(), hsNone) << "the load side is the space's";
}

TEST_F(TPoolTest, TheOutsideAirRatioNeverExceedsOne)
{
    struct TCase {
        double MinOutsideAir;
        double Flow;
        double Ratio;
    };
    // Area 1000 and density 10: the space's outside air is 100 × the minimum.
    const TCase cases[] = {
        {2, 400, 0.5}, {2, 200, 1}, {2, 100, 1}, {40, 10, 1}, {0, 400, 0},
    };
    Space->Occupancy().SetDensity(10);
    TXJPool* pool = NewPool();
    for (const TCase& c : cases) {
        Space->SetMinOutsideAir(c.MinOutsideAir);
        System->VentilationSystem().SetFlow(c.Flow);
        EXPECT_DOUBLE_EQ(pool->GetRatioOA(), c.Ratio) << c.MinOutsideAir << " / " << c.Flow;
    }
}

TEST_F(TPoolTest, NamesAndDumpOfAPool)
{
    TXJPool* pool = NewPool(40, dhtDryotron);
    // With no thermal space the tag is empty, and the name is the bare "-POOL" suffix.
    EXPECT_EQ(pool->ThermalSpace(), nullptr);
    EXPECT_EQ(pool->ThermalSpaceTag(), "");
    EXPECT_EQ(pool->Name(), "-POOL");
    TXJCustomThermalSpace* ts = Space->NewThermalSpace();
    ts->SetTypeOf(oNorth);
    ts->SetRefNo(1);
    Space->NewThermalSpace()->SetTypeOf(oSouth);
    // The pool takes the first thermal space of its space; the south space added after it changes
    // nothing.
    EXPECT_EQ(pool->ThermalSpace(), ts);
    EXPECT_EQ(pool->ThermalSpaceTag(), "SP-3-N1");
    EXPECT_EQ(pool->Name(), "SP-3-N1-POOL");
    EXPECT_EQ(pool->HvacSystemTag(), System->GetTag());
    Space->SetHVAC(nullptr);
    // Without a system serving the space, the system tag is empty.
    EXPECT_EQ(pool->HvacSystemTag(), "");
    Space->SetHVAC(System);

    Space->SetName("Piscine");
    Dehumidifier().SetEnabled(false);
    TXJvarList sl;
    pool->Vlist(sl);
    EXPECT_EQ(sl.GetVarS("Tag2", "?"), "DESH");
    EXPECT_EQ(sl.GetVarS("TypeOfDehum", "?"), "[2]");
    EXPECT_EQ(sl.GetVarS("Name", "?"), "SP-3-N1-POOL");
    EXPECT_EQ(sl.GetVarS("BuildingSpace", "?"), "Piscine");
    // 40 × 20 from POOL_DESIGN, and 15 from POOL_MULT.
    EXPECT_DOUBLE_EQ(sl.GetVarF("DesignLevel", -999), 800);
    EXPECT_DOUBLE_EQ(sl.GetVarF("MultFactor", -999), 15);
    EXPECT_GE(sl.IndexOfKey("RatioOA"), 0);
    EXPECT_FALSE(Dehumidifier().Enabled()) << "a dump changes nothing";
    EXPECT_EQ(Space->Process().PeekEnergySource(), hsNone);
}

TEST_F(TPoolTest, EmptyRefrigerationListsFindNothingAndWriteNothing)
{
    NewPool();
    // Every refrigeration lookup finds nothing when its list is empty, even for a space and system
    // that have a pool.
    EXPECT_EQ(Building->RefrigeratedCounters().CounterOfSpace(Space.get()), nullptr);
    EXPECT_EQ(Building->RefrigeratedCounters().CounterOfSystem(System), nullptr);
    EXPECT_EQ(Building->ColdRooms().ColdRoomOfSpace(Space.get()), nullptr);
    EXPECT_EQ(Building->ColdRooms().ColdRoomOfSystem(System), nullptr);
    ClearRecord();
    Building->RefrigerationEquipments().Execute();
    EXPECT_EQ(Input().ListVal.Count(), 0);
    EXPECT_TRUE(Sections().empty());
}

TEST(TPoolLibraryTest, ThePoolNamesAreInTheCompletenessCheck)
{
    // The registry is emptied before and after, so the check neither sees nor leaves other
    // registrations.
    ClearLibraryVariables();
    RegisterSpaceLibraryVariables();
    const std::vector<std::string> building = LibraryVariables("V.BUILDING");
    const std::vector<std::string> load = LibraryVariables("V.LOAD");
    for (const char* name : {"POOL_MULT", "POOL_RECVRY", "POOL_DT", "POOL_DESIGN"})
        EXPECT_NE(std::find(building.begin(), building.end(), name), building.end()) << name;
    for (const char* name : {"CH_LAT_POOL", "CH_SENS_POOL"})
        EXPECT_NE(std::find(load.begin(), load.end(), name), load.end()) << name;
    ClearLibraryVariables();
}

}   // namespace
