// What an HVAC system serves and what it is linked to: served spaces with and without drawn geometry, the
// copy into another system, its twin in the other building, its thermostat and common source, and its
// removal, which must leave nothing pointing at it.
#include <gtest/gtest.h>

#include "HvacTestSupport.h"
#include "TXJscheduleList.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"

namespace {

using namespace hvactest;

// Adds nothing to the shared building fixture; each test builds its own systems and spaces through
// AddSystem, AddSpace and AddThermalSpace.
class THvacSystemLinksTest : public THvacBuildingTest {};

TEST_F(THvacSystemLinksTest, AddBuildingSpaceWithoutDrawnGeometryTakesTheSpaceAtTheIndex)
{
    // The building has no geometry, so AddBuildingSpace takes a zero-based position in the
    // building's space list: position 1 is the second space added, and no plenum is picked.
    TXJHvacCustomSystem* s = AddSystem(sys7);
    AddSpace(nullptr);
    TTestSpace* second = AddSpace(nullptr);
    s->AddBuildingSpace(1);
    ASSERT_EQ(s->BuildingSpaces().Count(), 1);
    EXPECT_EQ(s->BuildingSpaces().Items(0), second);
    EXPECT_EQ(second->HvacSystem(), s);
    EXPECT_EQ(s->PlenumBuildingSpace(), nullptr);
}

TEST_F(THvacSystemLinksTest, AddBuildingSpaceWithDrawnGeometryFollowsTheGeometricSpaces)
{
    // Positions: 0 plenum of level 1, 1 space of index 4, 2 plenum of level 2, 3 plenum of level 2, 4 space of
    // index 4 again, 5 space of index 5.
    struct TGeo {
        bool Plenum;
        int Level, Index;
    };
    // Only the two spaces with index 4 share an index; the two plenums of level 2 let the test
    // check which plenum is chosen.
    const TGeo geo[] = {{true, 1, 0}, {false, 2, 4}, {true, 2, 0}, {true, 2, 0}, {false, 2, 4}, {false, 2, 5}};
    TXJCustomBuildingGeometry* g = Building->NewGeometry(bgtRectangle);
    ASSERT_NE(g, nullptr);
    for (const TGeo& t : geo) {
        TXJGeometricSpace* gs = g->NewGeometricSpace();
        gs->SetIsPlenum(t.Plenum);
        gs->SetLevelNo(t.Level);
        gs->SetIdxSpace(t.Index);
        // Each geometric space is paired with one building space added at the same step, so
        // position n names the same space in both lists.
        AddSpace(nullptr);
    }
    AddSystem(sys4);
    TXJHvacCustomSystem* s = AddSystem(sys7);   // number 2: the plenums of level 2 are its own
    ASSERT_EQ(s->RefNo(), 2);
    // The argument is an index, not a position. Both geometric spaces of index 4 (positions 1 and
    // 4) join, in position order. The plenum taken is position 2, the first plenum whose level
    // equals the system's number 2; position 3 is passed over.
    s->AddBuildingSpace(4);
    TXJBuildingSpaces& spaces = Building->BuildingSpaces();
    EXPECT_EQ(s->PlenumBuildingSpace(), spaces.Items(2)) << "the first plenum of the level";
    ASSERT_EQ(s->BuildingSpaces().Count(), 2);
    EXPECT_EQ(s->BuildingSpaces().Items(0), spaces.Items(1));
    EXPECT_EQ(s->BuildingSpaces().Items(1), spaces.Items(4));
    EXPECT_EQ(spaces.Items(4)->HvacSystem(), s);
    EXPECT_EQ(spaces.Items(2)->HvacSystem(), nullptr) << "a plenum is not served";
    // Index 5 matches only position 5, so the count goes from 2 to 3 and the plenum already set
    // stays as it was.
    s->AddBuildingSpace(5);
    EXPECT_EQ(s->PlenumBuildingSpace(), spaces.Items(2)) << "kept once set";
    EXPECT_EQ(s->BuildingSpaces().Count(), 3);
}

TEST_F(THvacSystemLinksTest, AssignCopiesTheSettingsAndTheLinksOnlyWhenAsked)
{
    // Builds a chain: makeUp feeds src, and src feeds fed. Only the links variant of Assign below
    // carries this chain to the copy.
    TXJHvacCustomSystem* makeUp = AddSystem(sys0, sys4);
    TXJHvacCustomSystem* src = AddSystem(sys5);
    TXJHvacCustomSystem* fed = AddSystem(sys6);
    makeUp->AddOutSideAirto(src);
    src->AddOutSideAirto(fed);
    src->SetXMLID("SRC");
    src->VentilationSystem().SetSupply(1200);
    src->VentilationSystem().ReturnAirSystem().SetEnabled(true);
    src->VentilationSystem().RecoverySystem().SetEnabled(true);
    src->CoolingSystem()->SetEfficiency(0.3);
    src->CoolingSystem()->SetCoilCapacity(90000);
    src->CoolingSystem()->DehumidificationSystem().SetEnabled(true);
    src->HeatingSystem()->Ventilation()->Source().SetTypeOf(hsElectricity);
    // The stored set point is -60, but the copy is made through the reader. The expectation below
    // shows that the reader gives -50, so the copy holds -50.
    src->HeatingSystem()->PreHeat()->SetSetPoint(-60);

    // The same source is copied twice into new systems. With links false only the settings move.
    // With links true, dst also takes src's make-up air system and its one outside-air target.
    for (bool links : {false, true}) {
        TXJHvacCustomSystem* dst = AddSystem(sys5);
        src->Assign(dst, links);
        EXPECT_EQ(dst->XMLID(), "SRC");
        EXPECT_EQ(dst->VentilationSystem().Supply(), 1200);
        EXPECT_TRUE(dst->HasRecovery());
        EXPECT_TRUE(dst->HasCooling());
        EXPECT_TRUE(dst->HasDehumidification());
        EXPECT_EQ(dst->CoolingSystem()->PeekEfficiency(), 0.3);
        EXPECT_EQ(dst->CoolingSystem()->CoilCapacity(), 90000);
        EXPECT_EQ(dst->CoolingSystem()->Capacity(), 0) << "the capacity used for writing is not copied";
        EXPECT_TRUE(dst->HasHeating());
        EXPECT_EQ(dst->HeatingSystem()->PreHeat()->PeekSetPoint(), -50) << "copied as read";
        EXPECT_EQ(dst->HeatingSystem()->Ventilation()->HeatingSystem(), dst->HeatingSystem())
            << "the item stays in its own specification";
        EXPECT_EQ(dst->sysAirMakeUp(), links ? makeUp : nullptr) << links;
        EXPECT_EQ(dst->sysOutsideAirTo().Count(), links ? 1 : 0) << links;
    }
}

TEST_F(THvacSystemLinksTest, OtherSystemIsTheTwinByXmlIdInAnyCase)
{
    // The other building lives on the stack and is destroyed at the end of the test, while
    // Building lives until TearDown. This is why the link is cleared again on the last line.
    TXJCustomBuilding other(nullptr, nullptr, nullptr);
    TXJHvacCustomSystem* s = AddSystem(sys7);
    s->SetXMLID("Sys-A");
    EXPECT_EQ(s->OtherSystem(), nullptr) << "no other building";
    Building->SetOtherBuilding(&other);
    TXJHvacCustomSystem* decoy = AddSystemTo(other, sys7);
    decoy->SetXMLID("Sys-B");
    EXPECT_TRUE(s->IsNew());
    // The twin's XML id differs from "Sys-A" only in case, while the decoy differs in a letter.
    // The lookup therefore ignores case, and IsNew turns false only once a twin exists.
    TXJHvacCustomSystem* twin = AddSystemTo(other, sys7);
    twin->SetXMLID("SYS-a");
    EXPECT_EQ(s->OtherSystem(), twin);
    EXPECT_FALSE(s->IsNew());
    Building->SetOtherBuilding(nullptr);
}

TEST_F(THvacSystemLinksTest, ThermostatFollowsTheBaseboardsAndTheTerminal)
{
    struct TCase {
        TXJHeatingSource BaseBoard, Terminal;
        TXJZoneThermostatType Expected;
    };
    // Reserve action is chosen only when there is no baseboard source and the terminal is hot
    // water. Any baseboard source, or no terminal source, keeps the thermostat proportional.
    const TCase cases[] = {{hsNone, hsNone, ztProportional},
                           {hsElectricity, hsNone, ztProportional},
                           {hsElectricity, hsHotWater, ztProportional},
                           {hsNone, hsHotWater, ztReserveAction}};
    TXJHvacCustomSystem* s = AddSystem(sys8);
    for (const TCase& c : cases) {
        s->HeatingSystem()->BaseBoard()->Source().SetTypeOf(c.BaseBoard);
        s->HeatingSystem()->Terminal()->Source().SetTypeOf(c.Terminal);
        EXPECT_EQ(s->ThermostatType(), c.Expected) << int(c.BaseBoard) << "/" << int(c.Terminal);
    }
}

TEST_F(THvacSystemLinksTest, CommonSourceIsTheFirstFuelOfVentilationPreheatAndHumidifier)
{
    struct TCase {
        TXJHeatingSource Vent, Preheat, Humidifier, Expected;
    };
    // The rows are taken in order ventilation, preheat, humidifier, and the first fuel wins.
    // Electricity, hot water and heat pump are passed over: electricity, hot water, electricity
    // gives hsNone, and heat pump, none, natural gas gives hsNaturalGas.
    const TCase cases[] = {{hsNone, hsNone, hsNone, hsNone},
                           {hsElectricity, hsHotWater, hsElectricity, hsNone},
                           {hsElectricity, hsPropane, hsNaturalGas, hsPropane},
                           {hsMazoutOil, hsPropane, hsNaturalGas, hsMazoutOil},
                           {hsHeatPump, hsNone, hsNaturalGas, hsNaturalGas}};
    TXJHvacCustomSystem* s = AddSystem(sys8);
    TXJHvacCustomHeatingSystem& h = *s->HeatingSystem();
    for (const TCase& c : cases) {
        h.Ventilation()->Source().SetTypeOf(c.Vent);
        h.PreHeat()->Source().SetTypeOf(c.Preheat);
        h.Humidifier()->Source().SetTypeOf(c.Humidifier);
        EXPECT_EQ(s->CommonSourceTypeOf(), c.Expected) << int(c.Vent) << int(c.Preheat) << int(c.Humidifier);
    }
    h.Ventilation()->Source().SetFuelEfficiency(0.8);
    h.Ventilation()->Source().SetTypeOf(hsNaturalGas);
    EXPECT_EQ(s->FuelEfficiency(), 0.8) << "no project: the entered efficiency";
}

TEST_F(THvacSystemLinksTest, WithoutCoilSpecificationsEveryComponentIsOff)
{
    // Clearing both specifications makes AddSystem build a system without a cooling object. Every
    // query below then has to fall back instead of reading through a null coil.
    ModelFactories().SetCoolingSpec(ctUndefined, nullptr);
    ModelFactories().SetHeatingSpec(ctUndefined, nullptr);
    TXJHvacCustomSystem* s = AddSystem(sys2);
    ASSERT_EQ(s->CoolingSystem(), nullptr);
    EXPECT_FALSE(s->HasHeating() || s->HasBaseboardHeating() || s->HasZoneHeat() || s->HasPreheat() ||
                 s->HasHumidification() || s->HasCooling() || s->HasDehumidification() || s->HasHotWater() ||
                 s->HasHotWaterHeating() || s->HasPoolOA());
    EXPECT_EQ(s->CommonSourceTypeOf(), hsNone);
    EXPECT_EQ(s->FuelEfficiency(), 0);
    EXPECT_EQ(s->ThermostatType(), ztProportional);
    EXPECT_EQ(s->SupplyCorrection(), 1);
    EXPECT_EQ(s->WaterControlType(), 0);
}

TEST_F(THvacSystemLinksTest, SupplyCorrectionOfAWindowUnit)
{
    struct TCase {
        TXJHvacSystemType Type;
        bool Cooling;
        TXJHeatingSource Vent;
        double Expected;
    };
    // A sys2 system starts at 1 and loses 0.5 when cooling is on and 0.5 when its ventilation
    // heating is a heat pump, so both together give 0. A sys4 system keeps 1.
    const TCase cases[] = {{sys2, false, hsElectricity, 1},
                           {sys2, true, hsElectricity, 0.5},
                           {sys2, false, hsHeatPump, 0.5},
                           {sys2, true, hsHeatPump, 0},
                           {sys4, true, hsHeatPump, 1}};
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* s = AddSystem(c.Type);
        s->CoolingSystem()->SetEnabled(c.Cooling);
        s->HeatingSystem()->Ventilation()->Source().SetTypeOf(c.Vent);
        EXPECT_EQ(s->SupplyCorrection(), c.Expected) << int(c.Type) << c.Cooling << int(c.Vent);
    }
}

TEST_F(THvacSystemLinksTest, InternalZonesAndExhaustAgainstSupply)
{
    TXJHvacCustomSystem* s = AddSystem(sys7);
    // Links a thermal space to the served space so that HasInternalZones can reach its Internal
    // flag through the system.
    TTestSpace* space = AddSpace(s);
    TTestThermalSpace* ts = AddThermalSpace(space);
    EXPECT_FALSE(s->HasInternalZones());
    ts->Internal = true;
    EXPECT_TRUE(s->HasInternalZones());

    // With an exhaust of 600 and a supply of 0, the ratio reads 0 rather than dividing by zero.
    // With a supply of 500 it is 600 / 500 = 1.2, so the fan supplies less than is exhausted.
    space->Exhaust = 600;
    EXPECT_EQ(s->ExhaustToSupplyRatio(), 0) << "no supply";
    EXPECT_TRUE(s->HasNoFlow());
    s->VentilationSystem().SetSupply(500);
    EXPECT_DOUBLE_EQ(s->ExhaustToSupplyRatio(), 1.2);
    EXPECT_FALSE(s->HasNoFlow());
    EXPECT_TRUE(s->IsUnderFlow());
    s->VentilationSystem().SetAutosize(true);
    EXPECT_FALSE(s->IsUnderFlow()) << "an auto-sized fan follows the exhaust";
}

TEST_F(THvacSystemLinksTest, KindSettersKeepMakeUpAirIndirectAndVariableExclusive)
{
    using TSetter = void (TXJHvacCustomSystem::*)(bool);
    struct TCase {
        TSetter Set;
        bool MakeUp, Indirect, Variable;
    };
    const TCase cases[] = {{&TXJHvacCustomSystem::SetsysMakeUpAir, true, false, false},
                           {&TXJHvacCustomSystem::SetsysIndirect, false, true, false},
                           {&TXJHvacCustomSystem::SetsysVariable, false, false, true},
                           {&TXJHvacCustomSystem::SetsysConstant, false, false, false}};
    TXJHvacCustomSystem* s = AddSystem(sys11);   // variable to start with
    for (const TCase& c : cases) {
        // Before each setter, both make-up air and variable are set, so each row shows what that
        // setter clears. Make-up air, indirect and variable exclude one another, and
        // SetsysConstant(true) clears all three.
        s->SetsysMakeUpAir(true);
        s->SetsysVariable(true);
        (s->*c.Set)(true);
        EXPECT_EQ(s->sysMakeUpAir(), c.MakeUp);
        EXPECT_EQ(s->sysIndirect(), c.Indirect);
        EXPECT_EQ(s->sysVariable(), c.Variable);
    }
    EXPECT_TRUE(s->sysConstant());
    // Zonal and central are one choice, and constant is reported only for a central system.
    // Packaged and built-up are likewise one choice.
    s->SetsysZonal(true);
    EXPECT_FALSE(s->sysCentral());
    EXPECT_FALSE(s->sysConstant()) << "only a central system is constant";
    s->SetsysPackaged(true);
    EXPECT_FALSE(s->sysBuiltUp());
}

TEST_F(THvacSystemLinksTest, DeletingALinkedSystemLeavesNothingPointingAtIt)
{
    TXJHvacCustomSystem* makeUp = AddSystem(sys0, sys4);
    TXJHvacCustomSystem* s = AddSystem(sys7);
    TXJHvacCustomSystem* fed = AddSystem(sys6);
    makeUp->AddOutSideAirto(s);
    s->AddOutSideAirto(fed);
    TTestSpace* space = AddSpace(s);
    TTestThermalSpace* ts = AddThermalSpace(space);
    // These schedules of the space and of fed point into schedules owned by s. Removing s must
    // clear each link, as checked below.
    space->HeatingSchedule().SetLinkedSchedule(&s->VentilationSystem().OutsideAirSystem().ScheduleAN());
    space->CoolingSchedule().SetLinkedSchedule(&s->CoolingSystem()->Schedule());
    fed->VentilationSystem().Schedule().SetLinkedSchedule(&s->VentilationSystem().Schedule());
    // The simulated system and s point at each other. Removal must clear the simulated side too,
    // because the object outlives the system.
    TTestSimulated simulated(&Building->SimulatedHvacSystems(), Building.get());
    simulated.SetHvacSystem(s);
    s->SetSimulatedSystem(&simulated);

    TXJHvacSystems& list = Building->HvacSystems();
    const int removed = list.ofsNo();
    // Remove gives 1 while the list holds s and -1 once it is gone, and each removal adds one to
    // ofsNo.
    EXPECT_EQ(list.Remove(s), 1);
    EXPECT_EQ(list.Remove(s), -1) << "no longer held";
    EXPECT_EQ(list.ofsNo(), removed + 1);
    // Every read below would touch freed memory if a link were left (AddressSanitizer).
    EXPECT_EQ(space->HvacSystem(), nullptr);
    EXPECT_EQ(ts->Spaces(), nullptr);
    EXPECT_EQ(makeUp->sysOutsideAirTo().Count(), 0);
    EXPECT_EQ(fed->sysAirMakeUp(), nullptr);
    EXPECT_FALSE(fed->HasAirMakeUp());
    EXPECT_EQ(space->HeatingSchedule().LinkedSchedule(), nullptr);
    EXPECT_EQ(space->CoolingSchedule().LinkedSchedule(), nullptr);
    EXPECT_EQ(fed->VentilationSystem().Schedule().LinkedSchedule(), nullptr);
    EXPECT_EQ(simulated.HvacSystem(), nullptr);
    // Reads through the make-up links that would reach the freed system.
    EXPECT_DOUBLE_EQ(makeUp->VentilationSystem().FlowTo(), 10);
    EXPECT_FALSE(fed->IsConnectedToPolyAirMakeUp());

    // The same through the position; a new system is numbered after the removals.
    TXJHvacCustomSystem* next = AddSystem(sys4);
    // Three systems were added and one removed, yet the new one is number 4, so numbers of removed
    // systems are not reused.
    EXPECT_EQ(next->RefNo(), 4);
    makeUp->AddOutSideAirto(next);
    // DeleteAt(0) removes makeUp by position, so next loses its make-up link. fed and next are the
    // two systems left.
    list.DeleteAt(0);
    EXPECT_EQ(next->sysAirMakeUp(), nullptr);
    EXPECT_FALSE(next->IsConnectedToMonoAirMakeUp());
    EXPECT_EQ(list.Count(), 2);
}

}   // namespace
