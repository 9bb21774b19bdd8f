// The writing of an HVAC system: which hooks each kind of system runs, what the hooks of the base class
// change, the baseboard ratings and terminal temperature difference of multi-zone systems, the adjustment
// of the components, the header and the logic fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HvacWriteTestSupport.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Links.h"

namespace {

using hvacwrite::TZone;

// A system that records the hooks ExecuteKinds runs, in order, and runs none of them.
class TSpySystem : public TXJHvacCustomSystem {
public:
    using TXJHvacCustomSystem::TXJHvacCustomSystem;
    // Each override only appends its own name, so after ExecuteKinds the vector holds the hooks it
    // dispatched, in call order, and none of the real hooks' work is done.
    std::vector<std::string> Calls;
    void ExecuteZonal() override { Calls.push_back("Zonal"); }
    void ExecuteSys1() override { Calls.push_back("Sys1"); }
    void ExecuteSys2() override { Calls.push_back("Sys2"); }
    void ExecuteSys3() override { Calls.push_back("Sys3"); }
    void ExecuteMultiZoneConstant() override { Calls.push_back("MultiZoneConstant"); }
    void ExecuteMultiZoneVariable() override { Calls.push_back("MultiZoneVariable"); }
    void ExecuteBuiltUp() override { Calls.push_back("BuiltUp"); }
    void ExecuteSingleZone() override { Calls.push_back("SingleZone"); }
    void ExecuteMultiZone() override { Calls.push_back("MultiZone"); }
    void ExecuteDualDuct() override { Calls.push_back("DualDuct"); }
    void ExecuteAirMakeUp() override { Calls.push_back("AirMakeUp"); }
};

class THvacSystemWriteTest : public hvacwrite::THvacWriteTest {};

TEST_F(THvacSystemWriteTest, EachKindRunsItsHooksInOrder)
{
    struct TCase {
        TXJHvacSystemType Type, SubType;
        std::vector<std::string> Calls;
    };
    // Order matters because the vectors are compared element by element. sys0 with subtype sys5
    // puts BuiltUp between AirMakeUp and MultiZone, sys12 and sys13 dispatch like sys2, and sysNil
    // falls through to SingleZone like sys4.
    const std::vector<TCase> cases{
        {sys0, sysNil, {"AirMakeUp", "MultiZone"}},
        {sys0, sys5, {"AirMakeUp", "BuiltUp", "MultiZone"}},
        {sys1, sysNil, {"Zonal", "Sys1"}},
        {sys2, sysNil, {"Zonal", "Sys2"}},
        {sys3, sysNil, {"Zonal", "Sys3"}},
        {sys4, sysNil, {"SingleZone"}},
        {sys5, sysNil, {"SingleZone", "BuiltUp"}},
        {sys6, sysNil, {"MultiZone", "MultiZoneConstant"}},
        {sys7, sysNil, {"MultiZone", "MultiZoneVariable"}},
        {sys8, sysNil, {"BuiltUp", "MultiZone", "MultiZoneConstant"}},
        {sys9, sysNil, {"BuiltUp", "MultiZone", "MultiZoneVariable"}},
        {sys10, sysNil, {"BuiltUp", "MultiZone", "MultiZoneConstant", "DualDuct"}},
        {sys11, sysNil, {"BuiltUp", "MultiZone", "MultiZoneVariable", "DualDuct"}},
        {sys12, sysNil, {"Zonal", "Sys2"}},
        {sys13, sysNil, {"Zonal", "Sys2"}},
        {sysNil, sysNil, {"SingleZone"}},
    };
    for (const TCase& c : cases) {
        // Each case builds its own spy directly, subtype before type, and outside the fixture's
        // AddSystem. SetSystemFlags runs before ExecuteKinds so the kind flags are in place when
        // the hooks are chosen.
        auto s = XJCreate<TSpySystem>(Building.get(), c.SubType, c.Type);
        s->SetSystemFlags();
        s->ExecuteKinds();
        EXPECT_EQ(s->Calls, c.Calls) << "type " << static_cast<int>(c.Type);
    }
}

TEST_F(THvacSystemWriteTest, ZonalSystemsKeepOrLoseTheirCooling)
{
    struct TCase {
        TXJHvacSystemType Type;
        bool Cooling;
    };
    // With cooling enabled beforehand, ExecuteKinds keeps it for sys12 and sys2 and drops it for
    // sys13 and sys1.
    for (const TCase& c : {TCase{sys12, true}, TCase{sys2, true}, TCase{sys13, false}, TCase{sys1, false}}) {
        TXJHvacCustomSystem* s = AddSystem(c.Type);
        Cooling(s).SetEnabled(true);
        s->ExecuteKinds();
        EXPECT_EQ(s->HasCooling(), c.Cooling) << "type " << static_cast<int>(c.Type);
        // ExecuteZonal: reset on, fixed outside air
        EXPECT_TRUE(s->VentilationSystem().SetPointReset());
        EXPECT_EQ(s->VentilationSystem().OutsideAirSystem().Control(), oacFixed);
    }
}

TEST_F(THvacSystemWriteTest, BaseboardSystemHeatsItsAirWithTheBaseboardsSource)
{
    TXJHvacCustomSystem* s = AddSystem(sys1);
    Heating(s).BaseBoard()->Source().SetTypeOf(hsPropane);
    Heating(s).Ventilation()->Source().SetNominalPower(5);
    // The nominal power of 5 is set only to show that the hook overwrites it.
    s->ExecuteKinds();
    const TXJCustomSource& vent = Heating(s).Ventilation()->Source();
    // ExecuteKinds on a baseboard system copies the baseboard source's type onto the ventilation
    // source, so propane replaces the default, and it resets the nominal power to -1.
    EXPECT_EQ(vent.TypeOf(), hsPropane);
    EXPECT_DOUBLE_EQ(vent.NominalPower(), -1.0);
}

TEST_F(THvacSystemWriteTest, BaseboardRatingsFedByAMakeUpSystemAddOnEachWrite)
{
    TXJHvacCustomSystem* am = AddSystem(sys0);
    TXJHvacCustomSystem* s = AddSystem(sys1);
    // am feeds s with outside air; the make-up system's cooling limit of 55 is the supply
    // temperature subtracted from the zone's 70 in the formula below.
    am->AddOutSideAirto(s);
    Cooling(am).SetLimitTemp(55);
    TXJBaseBoardHeating& bb = *Heating(s).BaseBoard();
    bb.Source().SetTypeOf(hsElectricity);
    bb.SetMultFactor(1.08);
    bb.SetAjustmentFactor(2);
    // The zone's first argument, 100, is its outside-air flow and serves as F; 1.08 is the
    // multiplier and 2 the adjustment factor.
    TZone* z = AddZone(s, 100, 500, 0);
    z->BuildingSpace()->SetHeatingSetPoint(70);
    z->SetBaseBoardRating(1000);
    // 1.08 x 100 x (70 - 55 + 2) = 1836, added to the rating in place
    s->ExecuteSys1();
    EXPECT_DOUBLE_EQ(z->BaseBoardRating(), 2836);
    // the base class adds again on the next write; the engine systems reset the ratings first
    s->ExecuteSys1();
    // 4672 = 2836 + 1836: the same increment is added again, so the rating depends on how many
    // times the hook has run.
    EXPECT_DOUBLE_EQ(z->BaseBoardRating(), 4672);
}

TEST_F(THvacSystemWriteTest, MakeUpAndSingleZoneHooks)
{
    // SystemView gives each type a list of values separated by '|', and a system reads the one at
    // its ValueIndex.
    SystemView(sys0, {"EFF_ALI_MEC=0.61|0.62", "RET_MEC_EFF=0.51|0.52"});
    SystemView(sys4, {"EFF_ALI_MEC=0.7|0.71|0.72|0.73", "RET_MEC_EFF=0.4|0.41|0.42|0.43"});
    TXJHvacCustomSystem* am = AddSystem(sys0, sys5);   // built-up: the values of index 1
    TXJHvacCustomSystem* fed = AddSystem(sys7);
    am->AddOutSideAirto(fed);
    AddZone(am, 0, 100, 0);
    Cooling(am).SetEnabled(true);
    Cooling(am).SetSupplyTemp(58);
    Heating(am).SetSupplyTemp(64);
    Heating(am).Ventilation()->Source().SetTypeOf(hsHotWater);
    am->ExecuteKinds();
    EXPECT_EQ(am->VentilationSystem().OutsideAirSystem().Control(), oacFixed);
    EXPECT_EQ(Field("pump_case"), "3");   // cooling of a water-control system, hot-water air heating
    // The space's set points are crossed: the heating set point takes the cooling supply of 58 and
    // the cooling set point takes the heating supply of 64.
    EXPECT_DOUBLE_EQ(am->BuildingSpaces().Items(0)->HeatingSetPoint(), 58);
    EXPECT_DOUBLE_EQ(am->BuildingSpaces().Items(0)->CoolingSetPoint(), 64);
    // Index 1 of the sys0 lists gives 0.62 for the supply fan and 0.52 for the return fan.
    EXPECT_DOUBLE_EQ(am->VentilationSystem().MechEfficiency(), 0.62);
    EXPECT_DOUBLE_EQ(am->VentilationSystem().ReturnAirSystem().MechEfficiency(), 0.52);

    // An indirect single-zone supplier reads index 2.
    TXJHvacCustomSystem* mono = AddSystem(sys4);
    mono->AddOutSideAirto(AddSystem(sys6));
    mono->SetSystemFlags();
    ASSERT_EQ(mono->ValueIndex(), 2);
    mono->ExecuteKinds();
    // The supplier's input air temperature mode is set to constant, and the mechanical
    // efficiencies come from index 2, 0.72 and 0.42.
    EXPECT_EQ(mono->VentilationSystem().InputAirTemperatureMode(), iatmConstant);
    EXPECT_DOUBLE_EQ(mono->VentilationSystem().MechEfficiency(), 0.72);
    EXPECT_DOUBLE_EQ(mono->VentilationSystem().ReturnAirSystem().MechEfficiency(), 0.42);
}

TEST_F(THvacSystemWriteTest, HeatPumpSystemNamesItsCurvesAfterTheHeatPumpLoop)
{
    SystemView(sys3, {"RF_CAP_FT=cap"});
    TXJHvacCustomSystem* s = AddSystem(sys3);
    // The library holds a curve whose header starts with SYS3-RF-W. ExecuteSys3 gives cooling
    // curve 2 that prefix, while curve 1 takes the view's RF_CAP_FT value.
    Input().AddLib(List({"[== SYS3-RF-W-EIR-FT ==]", "curve"}), "");
    s->ExecuteSys3();
    EXPECT_EQ(Cooling(s).Curves().PeekCurve(2), "SYS3-RF-W");
    EXPECT_EQ(Cooling(s).Curves().PeekCurve(1), "cap");
}

// ---- Multi-zone computations

// A multi-zone system of 1000 cfm heated at 70 °F against a cooling coil set at 55 °F; its two zones share
// the cooling peak 3 to 1 and the second needs 400 cfm of outside air: F = 750 and 400.
class TMultiZoneTest : public THvacSystemWriteTest {
protected:
    // Builds the shared case: M = 0.01, baseboard adjustment 1 (ΔT2 = 70 - 55 + 1 = 16) and
    // terminal adjustment 3 (ΔT3 = 18). Peaks 300 and 100 split the 1000 cfm as 750 and 250. Zone
    // 2's 400 cfm of outside air exceeds its 250, so its F is 400. The flags choose which heat
    // sources are electric.
    TXJHvacCustomSystem* Make(TXJHvacSystemType Type, bool Baseboard, bool Terminal)
    {
        TXJHvacCustomSystem* s = AddSystem(Type);
        s->VentilationSystem().SetFlow(1000);
        Cooling(s).SetSetTemp(55);
        TXJHvacCustomHeatingSystem& h = Heating(s);
        h.BaseBoard()->SetMultFactor(0.01);
        h.BaseBoard()->SetAjustmentFactor(1);
        h.Terminal()->SetAjustmentFactor(3);
        if (Baseboard) h.BaseBoard()->Source().SetTypeOf(hsElectricity);
        if (Terminal) h.Terminal()->Source().SetTypeOf(hsElectricity);
        Z1 = AddZone(s, 0, 1000, 300);
        Z2 = AddZone(s, 400, 1000, 100);
        for (TZone* z : {Z1, Z2}) z->BuildingSpace()->SetHeatingSetPoint(70);
        return s;
    }
    // Reads back the ΔT that the multi-zone hooks write into the terminal.
    static double TerminalDeltaT(TXJHvacCustomSystem* s) { return Heating(s).Terminal()->DeltaT(); }

    // Each call to Make overwrites these with the zones of the system it just built, and the tests
    // rely on this when they call Make several times.
    TZone* Z1 = nullptr;
    TZone* Z2 = nullptr;
};

TEST_F(TMultiZoneTest, ConstantVolumeWithoutBaseboards)
{
    TXJHvacCustomSystem* s = Make(sys6, false, true);
    Z1->SetBaseBoardRating(0.5);
    Z2->SetBaseBoardRating(2.5);
    s->ExecuteMultiZoneConstant();
    // 750 x 0.01 x 18 + 0.5 = 135.5 and 400 x 0.01 x 18 + 2.5 = 74.5: halves to the even neighbour
    EXPECT_DOUBLE_EQ(Z1->BaseBoardRating(), 136);
    EXPECT_DOUBLE_EQ(Z2->BaseBoardRating(), 74);
    // r = 136 / 7.5 and 74 / 4: the largest
    EXPECT_DOUBLE_EQ(TerminalDeltaT(s), 18.5);
    // The rating adds on each write.
    s->ExecuteMultiZoneConstant();
    // The second pass adds 135 and 72 again to the rounded 136 and 74.
    EXPECT_DOUBLE_EQ(Z1->BaseBoardRating(), 271);
    EXPECT_DOUBLE_EQ(Z2->BaseBoardRating(), 146);
}

TEST_F(TMultiZoneTest, ConstantVolumeCapsAt100AndSpacesWithoutFlowGiveNothing)
{
    TXJHvacCustomSystem* s = Make(sys6, false, true);
    Z2->SetBaseBoardRating(400);   // (72 + 400) / 4 = 118
    s->ExecuteMultiZoneConstant();
    // The largest ratio, 118, is capped at 100.
    EXPECT_DOUBLE_EQ(TerminalDeltaT(s), 100);

    // F = 0 (no peak share, no outside air) and M = 0 both give r = 0.
    TXJHvacCustomSystem* idle = Make(sys6, false, true);
    Z1->Peak = 0;
    Z2->Peak = 0;
    Z2->BuildingSpace()->SetHeatingSetPoint(0);
    // The cast reaches the test space's OA field so that zone 2 needs no outside air, which leaves
    // both zones with F = 0.
    static_cast<hvactest::TTestSpace*>(Z2->BuildingSpace())->OA = 0;
    Z1->SetBaseBoardRating(10);
    idle->ExecuteMultiZoneConstant();
    EXPECT_DOUBLE_EQ(TerminalDeltaT(idle), 0);
    // With no flow nothing is added, so the rating stays at 10.
    EXPECT_DOUBLE_EQ(Z1->BaseBoardRating(), 10);
    TXJHvacCustomSystem* noMult = Make(sys6, false, true);
    // A multiplier of 0 makes M = 0, which gives r = 0 and adds nothing, even though the zones
    // have flow.
    Heating(noMult).BaseBoard()->SetMultFactor(0);
    Z1->SetBaseBoardRating(10);
    noMult->ExecuteMultiZoneConstant();
    EXPECT_DOUBLE_EQ(TerminalDeltaT(noMult), 0);
    EXPECT_DOUBLE_EQ(Z1->BaseBoardRating(), 10);
}

TEST_F(TMultiZoneTest, ConstantVolumeWithBaseboards)
{
    // Both: r = ΔT3 = 70 - 55 + 3, the ratings untouched.
    TXJHvacCustomSystem* both = Make(sys6, true, true);
    Z1->SetBaseBoardRating(7);
    both->ExecuteMultiZoneConstant();
    EXPECT_DOUBLE_EQ(TerminalDeltaT(both), 18);
    EXPECT_DOUBLE_EQ(Z1->BaseBoardRating(), 7);

    // Baseboards alone: R += F x M x ΔT2 (750 x 0.01 x 16 = 120, 400 x 0.01 x 16 = 64); no value.
    TXJHvacCustomSystem* alone = Make(sys6, true, false);
    // The preset 9 shows that the hook writes 0 rather than leaving the old value.
    Heating(alone).Terminal()->SetDeltaT(9);
    Z1->SetBaseBoardRating(7);
    alone->ExecuteMultiZoneConstant();
    // 7 + 120: the existing rating plus the increment.
    EXPECT_DOUBLE_EQ(Z1->BaseBoardRating(), 127);
    EXPECT_DOUBLE_EQ(Z2->BaseBoardRating(), 64);
    EXPECT_DOUBLE_EQ(TerminalDeltaT(alone), 0);

    // A dual-duct system leaves the ratings alone.
    TXJHvacCustomSystem* dual = Make(sys10, true, false);
    // Even with an electric baseboard, the dual-duct sys10 keeps the rating at 7.
    Z1->SetBaseBoardRating(7);
    dual->ExecuteMultiZoneConstant();
    EXPECT_DOUBLE_EQ(Z1->BaseBoardRating(), 7);
}

TEST_F(TMultiZoneTest, WithoutSpacesTheTerminalDifferenceIsZero)
{
    // With no zones, the preset ΔT of 12 is overwritten with 0 for both the constant and the
    // variable kind.
    for (TXJHvacSystemType type : {sys6, sys7}) {
        TXJHvacCustomSystem* s = AddSystem(type);
        Heating(s).Terminal()->SetDeltaT(12);
        s->ExecuteKinds();
        EXPECT_DOUBLE_EQ(Heating(s).Terminal()->DeltaT(), 0) << static_cast<int>(type);
    }
}

TEST_F(TMultiZoneTest, VariableVolumeBoxRatiosAndReverseAction)
{
    TXJHvacCustomSystem* s = Make(sys7, false, true);
    // The area minimum flow fraction of 0.5 produces the 1000 x 0.5 numerator used below.
    s->VentilationSystem().SetAreaMinFlow(0.5);
    s->VentilationSystem().SetVavBoxMinAperture(0.3);
    Z1->SetBaseBoardRating(50);
    // An electric terminal makes the thermostat reverse action; the case below without a terminal
    // gets proportional.
    ASSERT_EQ(s->ThermostatType(), ztReserveAction);
    s->ExecuteMultiZoneVariable();
    // zone 1: 1000 x 0.5 / 750 = 0.66667 -> 0.6667; zone 2: 400 / 400 = 1
    EXPECT_DOUBLE_EQ(Z1->VavBoxRatio(), 0.6667);
    EXPECT_DOUBLE_EQ(Z2->VavBoxRatio(), 1);
    // reverse action: Fh = Fmin = 500.025; r = (50 + 0.01 x 18 x Fh) / (0.01 x Fh); the rating unchanged
    EXPECT_DOUBLE_EQ(TerminalDeltaT(s), (50 + 0.01 * 18 * 500.025) / (0.01 * 500.025));
    EXPECT_DOUBLE_EQ(Z1->BaseBoardRating(), 50);

    // Proportional (no terminal): Fh = F.
    TXJHvacCustomSystem* p = Make(sys7, false, false);
    p->VentilationSystem().SetVavBoxMinAperture(0.3);
    Z1->SetBaseBoardRating(50);
    ASSERT_EQ(p->ThermostatType(), ztProportional);
    p->ExecuteMultiZoneVariable();
    // Without an area minimum flow, the ratio falls back to the minimum aperture, 0.3.
    EXPECT_DOUBLE_EQ(Z1->VavBoxRatio(), 0.3);
    EXPECT_DOUBLE_EQ(TerminalDeltaT(p), (50 + 0.01 * 18 * 750) / (0.01 * 750));
}

TEST_F(TMultiZoneTest, VariableVolumeBaseboardsAndZeroFlow)
{
    TXJHvacCustomSystem* s = Make(sys7, true, false);
    s->VentilationSystem().SetVavBoxMinAperture(0.3);
    // 225 is zone 1's F of 750 at the 0.3 aperture. Zone 2's increment uses its full 400, and the
    // 0.5 is rounded away as the expected 86 shows.
    Z1->SetBaseBoardRating(50.5);
    s->ExecuteMultiZoneVariable();
    // R + 0.01 x 16 x 225 = 50.5 + 36 = 86.5 -> 86; zone 2: 0 + 0.01 x 16 x 400 = 64
    EXPECT_DOUBLE_EQ(Z1->BaseBoardRating(), 86);
    EXPECT_DOUBLE_EQ(Z2->BaseBoardRating(), 64);

    // F = 0: the ratio is the minimum opening and r is 0.
    TXJHvacCustomSystem* idle = Make(sys7, false, true);
    idle->VentilationSystem().SetVavBoxMinAperture(0.25);
    Z1->Peak = 0;
    Z2->Peak = 0;
    static_cast<hvactest::TTestSpace*>(Z2->BuildingSpace())->OA = 0;
    Z2->BuildingSpace()->SetHeatingSetPoint(0);
    idle->ExecuteMultiZoneVariable();
    // With F = 0, the ratio is the minimum aperture itself, 0.25.
    EXPECT_DOUBLE_EQ(Z1->VavBoxRatio(), 0.25);
    EXPECT_DOUBLE_EQ(TerminalDeltaT(idle), 0);
}

// ---- Adjustment, header, logic

TEST_F(THvacSystemWriteTest, AdjustComponentsByKind)
{
    TXJHvacCustomSystem* packaged = AddSystem(sys6);
    Heating(packaged).PreHeat()->Source().SetTypeOf(hsElectricity);
    packaged->VentilationSystem().SetFanCurve(vcANYvsd);
    Cooling(packaged).SetLimitTemp(52);
    Cooling(packaged).SetDefaultLimitTemp(54);
    Heating(packaged).SetLimitTemp(110);
    Heating(packaged).SetDefaultLimitTemp(100);
    // For the packaged sys6, this drops the preheat and clears the variable-speed fan curve to
    // vcUndefined.
    packaged->AdjustComponents();
    EXPECT_FALSE(packaged->HasPreheat());
    EXPECT_EQ(packaged->VentilationSystem().FanCurve(), vcUndefined);
    // the supply temperatures take the limits before these are bounded (no loop: the coil's default)
    EXPECT_DOUBLE_EQ(Cooling(packaged).SupplyTemp(), 52);
    EXPECT_DOUBLE_EQ(Heating(packaged).SupplyTemp(), 110);
    // After the supply temperatures are copied, the limits move to the defaults: cooling rises
    // from 52 to 54 and heating falls from 110 to 100.
    EXPECT_DOUBLE_EQ(Cooling(packaged).LimitTemp(), 54);
    EXPECT_DOUBLE_EQ(Heating(packaged).LimitTemp(), 100);

    TXJHvacCustomSystem* dual = AddSystem(sys11);
    Heating(dual).Terminal()->Source().SetTypeOf(hsElectricity);
    Heating(dual).PreHeat()->Source().SetTypeOf(hsElectricity);
    dual->VentilationSystem().SetFanCurve(vcANYvsd);
    dual->AdjustComponents();
    // The electric terminal of the dual-duct sys11 is removed, while its preheat and
    // variable-volume fan curve remain.
    EXPECT_FALSE(dual->HasZoneHeat());
    EXPECT_TRUE(dual->HasPreheat());   // built-up
    EXPECT_EQ(dual->VentilationSystem().FanCurve(), vcANYvsd);   // variable volume
}

TEST_F(THvacSystemWriteTest, HeaderFields)
{
    TXJHvacCustomSystem* am = AddSystem(sys4);
    am->VentilationSystem().SetSupply(-1);
    am->SetSystemFlags();
    ASSERT_TRUE(am->IsSysAmMonoZone());
    am->SetName("Toit nord");
    TXJHvacCustomSystem* s = AddSystem(sys7);
    am->AddOutSideAirto(s);
    s->SetName("Bureaux");
    Heating(s).Ventilation()->Source().SetTypeOf(hsElectricity);

    // The language chooses the text of TIT_SYS; the French title below belongs to the
    // variable-volume sys7.
    CurrentLanguage = lgFrench;
    s->ExecuteHeader();
    // TAG_SYS and NO_SYS follow the system's position, 2, while ID_SYS is its type, 7.
    EXPECT_EQ(Field("TAG_SYS"), "SYST-2");
    EXPECT_EQ(Field("NO_SYS"), "2");
    EXPECT_EQ(Field("ID_SYS"), "7");
    EXPECT_EQ(Field("TIT_SYS"), "Unité de toiture polyzone autonome à débit d’air variable");
    EXPECT_EQ(Field("SNAME"), "Bureaux");
    // SYS_AM names the tag of the system feeding s with outside air.
    EXPECT_EQ(Field("SYS_AM"), "SYST-1");
    EXPECT_EQ(Field("DIM_RATIO"), "1");
    // no fuel: efficiency 0 and its inverse taken as 1
    EXPECT_EQ(Field("CH_HIR"), "0");
    EXPECT_EQ(Field("CH_EFF"), "1");
    EXPECT_EQ(Field("MONO_AIR_MAKEUP"), " ");
    EXPECT_EQ(Field("EC_EF_CTRL"), "");   // no engine

    CurrentLanguage = lgEnglish;
    s->SetSizingRatio(1.25);
    // am's header is written in English and the language is switched back only afterwards, so
    // TIT_SYS reads "sys4". The 1.25 set on s leaves am's DIM_RATIO at 1.
    am->ExecuteHeader();
    CurrentLanguage = lgFrench;
    EXPECT_EQ(Field("TIT_SYS"), "sys4");
    EXPECT_EQ(Field("MONO_AIR_MAKEUP"), "{Air Make-up}");
    EXPECT_EQ(Field("DIM_RATIO"), "1");

    s->ExecuteHeader();
    // Once s itself is written, its own sizing ratio of 1.25 appears.
    EXPECT_EQ(Field("DIM_RATIO"), "1.25");
    // A multi-zone make-up system writes a blank too.
    TXJHvacCustomSystem* poly = AddSystem(sys0);
    poly->ExecuteHeader();
    EXPECT_EQ(Field("MONO_AIR_MAKEUP"), " ");
}

TEST_F(THvacSystemWriteTest, HeaderFuelEfficiencyAndPumpControlByEngine)
{
    TXJHvacCustomSystem* s = AddSystem(sys8);
    TXJCustomSource& src = Heating(s).Ventilation()->Source();
    src.SetTypeOf(hsNaturalGas);
    src.SetFuelEfficiency(0.8);
    TXJCalculationType engine = ctUndefined;
    // The lambda captures engine by reference, so each loop pass changes the engine the building
    // reports before the header is written.
    ModelLinks().BuildingCalculationType = [&engine](const TXJCustomBuilding*) { return engine; };
    struct TCase {
        TXJCalculationType Engine;
        const char* Keyword;
    };
    for (const TCase& c : {TCase{ctDOE2, "ONE-SPEED-PUMP"}, TCase{ctDOE22, "ONE-SPEED-PUMP"}, TCase{ctEPlus, ""}}) {
        engine = c.Engine;
        s->ExecuteHeader();
        EXPECT_EQ(Field("EC_EF_CTRL"), c.Keyword) << static_cast<int>(c.Engine);
    }
    // CH_HIR is the fuel efficiency of 0.8 and CH_EFF is its inverse, 1 / 0.8 = 1.25.
    EXPECT_EQ(Field("CH_HIR"), "0.8");
    EXPECT_EQ(Field("CH_EFF"), "1.25");
}

TEST_F(THvacSystemWriteTest, LogicFieldsAndTypeFlags)
{
    TXJHvacCustomSystem* s = AddSystem(sys9);
    Cooling(s).SetEnabled(true);
    Cooling(s).SetCapacity(12000);
    Heating(s).Terminal()->Source().SetTypeOf(hsElectricity);
    s->VentilationSystem().ReturnAirSystem().SetEnabled(true);
    s->ExecuteLogic();
    const std::vector<std::pair<std::string, std::string>> expected{{"outside_air", "0"},
                                                                    {"air_makeup", "0"},
                                                                    {"heating", "0"},
                                                                    {"baseboard_heating", "0"},
                                                                    {"dehumidification", "0"},
                                                                    {"exhaust", "1"},
                                                                    {"humidification", "0"},
                                                                    {"preheat", "0"},
                                                                    {"zone_heat", "1"},
                                                                    {"recovery", "0"},
                                                                    {"cooling", "1"},
                                                                    {"return_air", "1"},
                                                                    {"refrigeration", "0"},
                                                                    {"antifogging", "0"},
                                                                    {"hotwater", "0"},
                                                                    {"central", "1"},
                                                                    {"zonal", "0"},
                                                                    {"singlezone", "0"},
                                                                    {"multizone", "1"},
                                                                    {"packaged", "0"},
                                                                    {"builtup", "1"},
                                                                    {"simpleduct", "1"},
                                                                    {"dualduct", "0"},
                                                                    {"indirect", "0"},
                                                                    {"makeupair", "0"},
                                                                    {"variable", "1"},
                                                                    {"constant", "0"},
                                                                    {"multizoneAM", "0"},
                                                                    {"multizoneAM0", "1"},
                                                                    {"singlezoneAM", "0"},
                                                                    {"singlezoneAM0", "0"},
                                                                    {"rf_havcap", "1"},
                                                                    {"ch_havcap", "0"}};
    // Every logic flag is written as "0" or "1"; sys9 is a built-up, variable, single-duct
    // multi-zone system with return air, exhaust and zone heat.
    for (const auto& [name, value] : expected) EXPECT_EQ(Field(name), value) << name;
    // Exactly one of sys0 to sys14 is "1", the one matching the type.
    for (int n = 0; n <= 14; ++n) EXPECT_EQ(Field("sys" + std::to_string(n)), n == 9 ? "1" : "0") << n;

    // single-zone flags of an indirect supplier and of a make-up system
    TXJHvacCustomSystem* indirect = AddSystem(sys5);
    indirect->AddOutSideAirto(AddSystem(sys6));
    indirect->SetSystemFlags();
    indirect->ExecuteLogic();
    // An indirect supplier writes singlezoneAM0 as "0", while the plain sys4 below writes "1".
    EXPECT_EQ(Field("singlezoneAM0"), "0");
    EXPECT_EQ(Field("indirect"), "1");
    EXPECT_EQ(Field("outside_air"), "1");
    TXJHvacCustomSystem* plain = AddSystem(sys4);
    plain->ExecuteLogic();
    EXPECT_EQ(Field("singlezoneAM0"), "1");
    EXPECT_EQ(Field("sys4"), "1");
    EXPECT_EQ(Field("sys9"), "0");
    TXJHvacCustomSystem* none = AddSystem(sysNil);
    none->ExecuteLogic();
    // A system with type sysNil sets the sys14 flag.
    EXPECT_EQ(Field("sys14"), "1");
}

TEST_F(THvacSystemWriteTest, ResetLogicAndScheduleLinks)
{
    // "pool" is set to 1 first so the test shows ExecuteResetLogic writing "0" over it.
    Input().addText("pool", "1");
    TXJHvacCustomSystem* s = AddSystem(sys4);
    s->ExecuteResetLogic();
    for (const char* f : {"pool", "counter", "coldroom", "night_vent", "deshum"}) EXPECT_EQ(Field(f), "0") << f;

    // Called with no space, LinkSchedules must not fail; it links nothing.
    s->LinkSchedules();   // no space: nothing to link
    TZone* z = AddZone(s, 0, 100, 0);
    AddZone(s, 0, 100, 0);
    s->LinkSchedules();
    TXJCustomBuildingSpace* first = z->BuildingSpace();
    // Only the first space is linked: its heating schedule to the outside-air schedule AN and its
    // cooling schedule to the cooling coil's schedule. The second space stays unlinked.
    EXPECT_EQ(first->HeatingSchedule().LinkedSchedule(), &s->VentilationSystem().OutsideAirSystem().ScheduleAN());
    EXPECT_EQ(first->CoolingSchedule().LinkedSchedule(), &Cooling(s).Schedule());
    EXPECT_EQ(s->BuildingSpaces().Items(1)->HeatingSchedule().LinkedSchedule(), nullptr);

    // Multi-zone systems link nothing.
    TXJHvacCustomSystem* m = AddSystem(sys6);
    TZone* mz = AddZone(m, 0, 100, 0);
    // The multi-zone sys6 leaves even its first space unlinked.
    m->LinkSchedules();
    EXPECT_EQ(mz->BuildingSpace()->HeatingSchedule().LinkedSchedule(), nullptr);
}

}   // namespace
