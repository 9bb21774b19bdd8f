// The flow a ventilation runs with and the supply that sets it.
#include <gtest/gtest.h>

#include <memory>

#include "HvacTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"

namespace {

// SetUp builds a fresh building from three null arguments for each test, and TearDown destroys it
// before the globals are reset again.
class TVentilationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        Building.reset();
        InitSimulationGlobals();
    }
    // Creates a system with no subtype and hands its ownership to the building's system list. It
    // then numbers the system by the list's count, so the first system added gets RefNo 1, and
    // links it back to that list.
    TXJHvacCustomSystem* AddSystem(TXJHvacSystemType Type)
    {
        auto s = XJCreate<TXJHvacCustomSystem>(Building.get(), sysNil, Type);
        // The raw pointer is taken before the move, since s is empty afterwards.
        TXJHvacCustomSystem* p = s.get();
        Building->HvacSystems().Add(std::move(s));
        p->SetRefNo(Building->HvacSystems().Count());
        p->SetHvacSystems(&Building->HvacSystems());
        return p;
    }

    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    std::unique_ptr<TXJCustomBuilding> Building;
};

TEST_F(TVentilationTest, StoredFlowIsKeptWithinItsBounds)
{
    struct TCase {
        double Stored, Expected;
    };
    // Stored flows read back clamped to the range 10 to 9999999: -5, 0 and 9.99 give 10, 9499
    // stays as it is, and 1e9 gives 9999999.
    const TCase cases[] = {{-5, 10}, {0, 10}, {9.99, 10}, {10, 10}, {9499, 9499}, {9999999, 9999999}, {1e9, 9999999}};
    TXJHvacCustomSystem* s = AddSystem(sys7);
    s->SetSystemFlags();
    // A type-7 system supplies no other system, so Flow reads its own stored value rather than a
    // computed one.
    ASSERT_FALSE(s->IsAirSupplier());
    for (const TCase& c : cases) {
        s->VentilationSystem().SetFlow(c.Stored);
        EXPECT_DOUBLE_EQ(s->VentilationSystem().Flow(), c.Expected) << c.Stored;
    }
}

TEST_F(TVentilationTest, SupplySetsTheStoredFlowToo)
{
    TXJHvacCustomSystem* s = AddSystem(sys4);
    s->VentilationSystem().SetFlow(5000);
    // The supply is set after the flow of 5000, and both then read 1200, so setting the supply
    // overwrites the stored flow.
    s->VentilationSystem().SetSupply(1200);
    s->SetSystemFlags();
    EXPECT_DOUBLE_EQ(s->VentilationSystem().Supply(), 1200);
    EXPECT_DOUBLE_EQ(s->VentilationSystem().Flow(), 1200);
}

// The flows of air suppliers, from spaces whose outside air the test sets.
class TSupplierTest : public hvactest::THvacBuildingTest {};

TEST_F(TSupplierTest, SupplierFeedsItsOwnSpacesAndThoseOfItsReceivers)
{
    struct TCase {
        TXJHvacSystemType Type, SubType;
        double Supply;   // a negative supply makes types 4 and 5 make-up air systems
        double Expected;   // own spaces 100 + 20, receivers' 300
    };
    // Flow adds 0.05 to the summed outside air. The single-zone supplier takes 100 + 20 + 300 +
    // 0.05 = 420.05, and the multi-zone one takes only its receiver's 300 + 0.05 = 300.05.
    const TCase cases[] = {
        {sys4, sysNil, -1, 420.05},   // single-zone make-up air: its own spaces too
        {sys0, sys4, 0, 300.05},   // multi-zone make-up air: its receivers only
    };
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* supplier = AddSystem(c.Type, c.SubType);
        TXJHvacCustomSystem* receiver = AddSystem(sys6);
        AddSpace(supplier, 100, 50);
        AddSpace(supplier, 20, 10);
        AddSpace(receiver, 300, 100);
        // Linking the receiver is what brings its space's 300 into the supplier's flow.
        supplier->AddOutSideAirto(receiver);
        supplier->VentilationSystem().SetSupply(c.Supply);
        // A stored flow of 5000 is set last, yet a supplier still never reads it back.
        supplier->VentilationSystem().SetFlow(5000);
        supplier->SetSystemFlags();
        ASSERT_TRUE(supplier->IsAirSupplier()) << int(c.Type);
        EXPECT_DOUBLE_EQ(supplier->VentilationSystem().FlowTo(), c.Expected) << int(c.Type);
        EXPECT_DOUBLE_EQ(supplier->VentilationSystem().Flow(), c.Expected) << "never the stored flow";
        EXPECT_TRUE(supplier->VentilationSystem().Autosize());
    }
}

TEST_F(TSupplierTest, FlowOfSpacesWithoutOutsideAirStaysAtTheFloor)
{
    TXJHvacCustomSystem* s = AddSystem(sys4);
    // A space with no outside air leaves the sum at 0.05, so the floor of 10 applies to all three
    // flows.
    AddSpace(s, 0, 0);
    s->VentilationSystem().SetSupply(-1);
    s->SetSystemFlags();
    EXPECT_DOUBLE_EQ(s->VentilationSystem().FlowTo(), 10) << "the 0.05 margin never lifts it above 10";
    EXPECT_DOUBLE_EQ(s->VentilationSystem().FlowToRec(), 10);
    EXPECT_DOUBLE_EQ(s->VentilationSystem().Flow(), 10);
}

TEST_F(TSupplierTest, MakeUpAirWithRecoveryRunsWithTheRecoveredAirAndCorrectsItsPressures)
{
    // The static-pressure link answers 0.5 for the return fan and 2.0 for the supply fan, whatever
    // the system.
    ModelLinks().BuildingDefaultStaticPressure = [](const TXJCustomBuilding*, TXJHvacSystemType, int, bool Return) {
        return Return ? 0.5 : 2.0;
    };
    TXJHvacCustomSystem* makeUp = AddSystem(sys0, sys4);
    TXJHvacCustomSystem* receiver = AddSystem(sys6);
    AddSpace(receiver, 800, 400);
    makeUp->AddOutSideAirto(receiver);
    TXJHvacVentilationSystem& vent = makeUp->VentilationSystem();
    vent.RecoverySystem().SetEnabled(true);
    vent.SetMaxStaticPressure(3);
    vent.ReturnAirSystem().SetMaxStaticPressure(0.9);
    // With recovery but no return fan, the flow is the receiver's first value, 800 + 0.05, and the
    // supply pressure stays at the link's 2.0.
    makeUp->SetSystemFlags();
    ASSERT_FALSE(makeUp->IsSysAmAndHasRecovery()) << "the recovery runs only with the return fan";
    EXPECT_DOUBLE_EQ(vent.Flow(), 800.05);
    EXPECT_DOUBLE_EQ(vent.CorrectedStaticPressure(), 2.0);

    vent.ReturnAirSystem().SetEnabled(true);
    ASSERT_TRUE(makeUp->IsSysAmAndHasRecovery());
    EXPECT_TRUE(makeUp->IsAirSupplierAndHasRecovery());
    // With the return fan on, the flow falls to the second value, 400 + 0.05, and both pressures
    // scale by 800.05 / 400.05, about 2.0. The supply's 4.0 is then held at its maximum of 3, and
    // the return's 1.0 at its 0.9.
    const double ratio = 800.05 / 400.05;
    EXPECT_DOUBLE_EQ(vent.FlowAmRatio(), ratio);
    EXPECT_DOUBLE_EQ(vent.Flow(), 400.05);
    EXPECT_DOUBLE_EQ(vent.CorrectedStaticPressure(), 2.0 * ratio);
    EXPECT_DOUBLE_EQ(vent.ComputedStaticPressure(), 3) << "kept under its maximum";
    EXPECT_DOUBLE_EQ(vent.ReturnAirSystem().CorrectedStaticPressure(), 0.5 * ratio);
    EXPECT_DOUBLE_EQ(vent.ReturnAirSystem().ComputedStaticPressure(), 0.9);
    // The receiver sees a type-0, subtype-4 make-up supplier with recovery, so
    // IsConnectedToPolyAirMakeUp holds and IsConnectedToMonoAirMakeUp does not.
    EXPECT_TRUE(receiver->HasAirMakeUpAndRecovery());
    EXPECT_TRUE(receiver->IsConnectedToPolyAirMakeUp());
    EXPECT_FALSE(receiver->IsConnectedToMonoAirMakeUp());
}

TEST_F(TSupplierTest, FanHeatNeedsAnEfficiency)
{
    TXJHvacCustomSystem* s = AddSystem(sys7);
    TXJHvacVentilationSystem& vent = s->VentilationSystem();
    vent.SetStaticPressure(1.5);
    // With either efficiency at 0 the delta T reads 0 instead of dividing by zero. With both set
    // it is 1.5 / (0.6 × 0.9) × 0.363, about 1.008.
    EXPECT_EQ(vent.ComputedDeltaT(), 0) << "efficiency 0";
    vent.SetMechEfficiency(0.6);
    EXPECT_EQ(vent.ComputedDeltaT(), 0) << "motor efficiency still 0";
    vent.SetMotorEfficiency(0.9);
    EXPECT_DOUBLE_EQ(vent.ComputedDeltaT(), 1.5 / (0.6 * 0.9) * 0.363);
}

TEST_F(TSupplierTest, EngineWordsFollowTheCalculation)
{
    TXJCalculationType engine = ctUndefined;
    // The link reads engine by reference, so each case switches the calculation type just by
    // assigning it.
    ModelLinks().BuildingCalculationType = [&engine](const TXJCustomBuilding*) { return engine; };
    TXJHvacCustomSystem* s = AddSystem(sys7);
    TXJHvacVentilationSystem& vent = s->VentilationSystem();
    vent.SetFanCurve(vcANYvsd);
    vent.OutsideAirSystem().SetControl(oacTemp);
    vent.RecoverySystem().SetMode(hrmtSensible);
    struct TCase {
        TXJCalculationType Engine;
        bool Reset;
        const char *Night, *Fan, *Economizer;
    };
    // An undefined engine gives empty words. For DOE2 only the set-point reset picks the night
    // cycle: CYCLE-ON-ANY with it and STAY-OFF without it. DOE22 differs from DOE2 only in the
    // economizer word, OA-TEMP.
    const TCase cases[] = {{ctUndefined, true, "", "", ""},
                           {ctDOE2, true, "CYCLE-ON-ANY", "ANY-FAN-W-VSD", "TEMP"},
                           {ctDOE2, false, "STAY-OFF", "ANY-FAN-W-VSD", "TEMP"},
                           {ctDOE22, false, "STAY-OFF", "ANY-FAN-W-VSD", "OA-TEMP"},
                           {ctEPlus, true, "CycleOnAny", "VariableSpeedMotor", "DifferentialDryBulb"}};
    for (const TCase& c : cases) {
        engine = c.Engine;
        vent.SetSetPointReset(c.Reset);
        EXPECT_EQ(vent.NightCycleTag(), c.Night) << int(c.Engine);
        EXPECT_EQ(vent.FanCurveTag(), c.Fan) << int(c.Engine);
        EXPECT_EQ(vent.OutsideAirSystem().ControlTag(), c.Economizer) << int(c.Engine);
    }
    engine = ctUndefined;
    EXPECT_EQ(vent.RecoverySystem().ModeTag(), "");
}

TEST_F(TSupplierTest, SimulatedFlowNeedsResults)
{
    TXJHvacCustomSystem* s = AddSystem(sys7);
    EXPECT_EQ(s->VentilationSystem().SimulatedFlow(), 0);
    // Once a simulated system with a flow of 4321 is attached, the flow is read from it.
    hvactest::TTestSimulated simulated(&Building->SimulatedHvacSystems(), Building.get());
    simulated.Flow = 4321;
    s->SetSimulatedSystem(&simulated);
    EXPECT_EQ(s->VentilationSystem().SimulatedFlow(), 4321);
    // The simulated system is detached before the local goes out of scope, so the system keeps no
    // pointer to it.
    s->SetSimulatedSystem(nullptr);
}

TEST_F(TSupplierTest, PowerFlowRatioOfAnUndefinedBuildingReadsAsMissing)
{
    plat::TStringList sl;
    sl.SetText("[V.SYS2]\nRATIO_KW_CFM=0.4|0.6");
    // The type-2 library view gets RATIO_KW_CFM = 0.4|0.6 from a var file with a single section.
    SimulationGlobals().SystemViews[sys2].Fill(std::make_unique<TXJvarFile>(sl, std::string("V.SYS2")));
    TXJHvacCustomSystem* s = AddSystem(sys2);
    s->CoolingSystem()->SetEnabled(true);   // supply correction 0.5
    // Scaled by the 0.5 correction, a proposed building takes the second value, 0.6 × 0.5 = 0.3,
    // and a reference building takes the first, 0.4 × 0.5 = 0.2. An undefined building gives -0.5.
    EXPECT_EQ(s->VentilationSystem().PowerFlowRatio(), -0.5) << "building type undefined";
    Building->SetTypeOf(buProposed);
    EXPECT_DOUBLE_EQ(s->VentilationSystem().PowerFlowRatio(), 0.3);
    Building->SetTypeOf(buReference);
    EXPECT_DOUBLE_EQ(s->VentilationSystem().PowerFlowRatio(), 0.2);
}

}   // namespace
