// The typed cells of an HVAC system and of a zone's terminal heating over the fixture document, with a small
// model library written by the tests (and without one).
#include <gtest/gtest.h>

#include "BuildingServicesTestSupport.h"
#include "Plat.Exceptions.h"
#include "TXMLEC_CVC.h"
#include "XJ.EE.XML.Building.Defaults.h"

using plat::IntfCast;

namespace {

// Heating sources in the model's order: none, electricity, hot water, natural gas, propane, oil, heat pump.
// Natural gas 1.6 is the ratio 5/8 whose rounding tells the two efficiency rules apart.
const std::vector<std::string> Library = {"[== V.BUILDING ==]", "EFF_DEFO=0|1|1|1.6|1.25|3|0.3", "[== V.SYS14 ==]",
                                          "RF_EIR=0|0.341214163312794|0.5", "RECUP_EFF=0|0.7|0.6|0.65|0.5|0.4"};

// Fixture over the reference building, bound to its system "s-1". The accessors below call the
// system's getters on every use, so a test reaches whatever cell the system holds at that moment.
class CVCCellsTest : public TBuildingServicesTest {
protected:
    void SetUp() override
    {
        TBuildingServicesTest::SetUp();
        // Ends the test inside SetUp when the fixture has no "s-1", so no test body runs with a
        // null system.
        system = ref->Get_CVC()->Get_Data()->FindSystemById("s-1");
        ASSERT_TRUE(system);
    }
    // A value stored as a file would hold it: no typed rule runs.
    static void Put(const IXMLElementCoquillePtr& Cell, double Number) { Cell->Set_ValueDoubleNoMod(Number); }
    IXMLElementCoquillePtr Heating() { return system->Get_CVCCentralHeatingEnergy(); }
    IXMLElementCoquillePtr Preheating() { return system->Get_CVCCentralPreheatingEnergy(); }
    IXMLElementCoquillePtr Humidifier() { return system->Get_CVCCentralAirHumidifierEnergy(); }
    IXMLElementCoquillePtr HeatingEff() { return system->Get_CVCCentralHeatingEfficiency(); }
    IXMLElementCoquillePtr PreheatingEff() { return system->Get_CVCCentralPreheatingEfficiency(); }
    IXMLElementCoquillePtr HumidifierEff() { return system->Get_CVCCentralAirHumidifierEfficiency(); }
    // Looks a zone up by ID in the reference building's zone category data. A zone's Get_CVC is
    // the ID of the system it names.
    IXMLZonePtr Zone(const std::string& Id) { return ref->Get_Zones()->Get_ZoneCategoryData()->FindZoneById(Id); }

    IXMLCVCPtr system;
};

}   // namespace

// ---- System type and cooling system ------------------------------------------------------------------------

TEST_F(CVCCellsTest, SystemTypeChangeDetachesItsZonesAndRefreshesDefaults)
{
    auto type = system->Get_SystemType();
    type->Set_ValueDouble(1211);   // the type it holds: nothing happens
    EXPECT_EQ(Zone("z-bureau")->Get_CVC(), "s-1");
    EXPECT_FALSE(system->Get_CVCCentralHeatingIntakeTemperature()->HasDefaultValueDouble());

    // A new type detaches every zone naming "s-1" and recomputes the type's defaults: 2006 gives
    // an intake of 65, a static pressure of 1.3 and a return pressure of 0.6.
    type->Set_ValueDouble(2006);
    EXPECT_EQ(Zone("z-bureau")->Get_CVC(), "");
    EXPECT_EQ(Zone("z-epicerie")->Get_CVC(), "s-2");   // another system's zone stays
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralHeatingIntakeTemperature()->Get_DefaultValueDouble(), 65);
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralStaticPressure()->Get_DefaultValueDouble(), 1.3);   // simple
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralReturnStaticPressure()->Get_DefaultValueDouble(), 0.6);

    // Each type change recomputes the defaults, so 2001 replaces the 65 with 110.
    type->Set_ValueDouble(2001);
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralHeatingIntakeTemperature()->Get_DefaultValueDouble(), 110);
}

TEST_F(CVCCellsTest, CoolingSystemWriteRefreshesPressuresEvenUnchanged)
{
    // Put stores the type without its rules, so no zone is detached and no default is refreshed
    // here. Only the cooling writes below recompute the pressures.
    Put(system->Get_SystemType(), 2002);
    auto cooling = system->Get_CVCCentralCoolingSystem();
    // Writing the cooling cell recomputes the pressure defaults from the type in place and the
    // cooling value: type 2002 with cooling 2 gives a static pressure of 2.
    cooling->Set_ValueDouble(2);   // no longer simple
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralStaticPressure()->Get_DefaultValueDouble(), 2);
    // The type changes silently again. The next cooling write stores the number already there, yet
    // it is what moves the defaults to 2003's 4 and 1.
    Put(system->Get_SystemType(), 2003);
    cooling->Set_ValueDouble(2);   // same number: defaults still follow the type
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralStaticPressure()->Get_DefaultValueDouble(), 4);
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralReturnStaticPressure()->Get_DefaultValueDouble(), 1);
}

// ---- Energies --------------------------------------------------------------------------------------------------

TEST_F(CVCCellsTest, HeatingSwitchedToAFuelInUseTakesThatEfficiencyDefaultAndMark)
{
    // Efficiency defaults come from the model library. Without UseModel the energy rules have no
    // default to give.
    UseModel(Library);
    Put(Heating(), 1030);
    Put(Humidifier(), 1092);
    // The humidifier efficiency gets a default of 80 and then a user value of 82, which marks it
    // modified.
    HumidifierEff()->Set_DefaultValueDouble(80);
    HumidifierEff()->Set_ValueDouble(82);   // the user's value: marked
    ASSERT_TRUE(HumidifierEff()->Get_Modified());

    // Heating moves to 1031, a fuel the humidifier's 1092 already burns. The heating efficiency
    // therefore copies the humidifier's value, default and mark instead of taking the model's
    // default.
    Heating()->Set_ValueDouble(1031);
    EXPECT_DOUBLE_EQ(HeatingEff()->Get_ValueDouble(), 82);
    EXPECT_DOUBLE_EQ(HeatingEff()->Get_DefaultValueDouble(), 80);
    EXPECT_TRUE(HeatingEff()->Get_Modified());
}

TEST_F(CVCCellsTest, PropaneTakesTheNaturalGasEfficiencyAndTheOtherBurnersFollow)
{
    UseModel(Library);
    Put(Heating(), 1030);
    // The preheating burner's 70 is the value the heating takes once it turns to propane.
    Put(Preheating(), 1031);
    Put(PreheatingEff(), 70);
    Put(Humidifier(), 0);   // none: no propane burner anywhere

    // Heating goes to propane (1032). Its efficiency becomes the preheating's 70, and the
    // preheating burner is switched to 1032 as well, its text reading "Propane". The humidifier at
    // 0 has no burner and stays at 0.
    Heating()->Set_ValueDouble(1032);
    EXPECT_DOUBLE_EQ(HeatingEff()->Get_ValueDouble(), 70);
    EXPECT_EQ(Preheating()->ValueAsInteger(0), 1032);
    EXPECT_EQ(Preheating()->Get_Value(), "Propane");
    EXPECT_EQ(Humidifier()->ValueAsInteger(0), 0);
}

TEST_F(CVCCellsTest, AnUnusedFuelGetsTheModelDefaultUnmarked)
{
    UseModel(Library);
    Put(Heating(), 1031);
    // A marked user value of 55, which the switch below must drop.
    HeatingEff()->Set_DefaultValueDouble(50);
    HeatingEff()->Set_ValueDouble(55);
    ASSERT_TRUE(HeatingEff()->Get_Modified());

    // No other burner uses this source, so the model default is taken unmarked. Its ratio 0.3
    // gives 1/0.3 = 3.333..., stored as 3.33, and IsHeatPump becomes true.
    Heating()->Set_ValueDouble(1034);   // heat pump: a coefficient
    EXPECT_FALSE(HeatingEff()->Get_Modified());
    EXPECT_DOUBLE_EQ(HeatingEff()->Get_DefaultValueDouble(), 3.33);
    EXPECT_DOUBLE_EQ(HeatingEff()->Get_ValueDouble(), 3.33);
    EXPECT_TRUE(IntfCast<IXMLEC_CVC_HEATING_EFFICIENCY>(HeatingEff())->IsHeatPump());

    // Electricity's ratio of 1 gives 100 / 1 = 100 percent, and the energy now reads as electric.
    Heating()->Set_ValueDouble(1030);
    EXPECT_DOUBLE_EQ(HeatingEff()->Get_ValueDouble(), 100);
    EXPECT_TRUE(IntfCast<IXMLEC_CVC_ENERGY>(Heating())->IsElectric());
}

TEST_F(CVCCellsTest, WithoutAModelTheEfficiencyKeepsNoDefault)
{
    Put(Heating(), 1031);
    Put(HeatingEff(), 85);
    // No model is loaded, so the switch sets no default. The stored 85 stays, and the cell stays
    // unmarked.
    Heating()->Set_ValueDouble(1033);
    EXPECT_FALSE(HeatingEff()->HasDefaultValueDouble());   // rather than -100 %
    EXPECT_DOUBLE_EQ(HeatingEff()->Get_ValueDouble(), 85);
    EXPECT_FALSE(HeatingEff()->Get_Modified());
}

TEST_F(CVCCellsTest, EnergyOutsideTheIntegerRangeStoresNothing)
{
    Put(Heating(), 1031);
    // 3e9 is more than a 32-bit int holds, so the write throws ERangeError and the cell keeps
    // 1031.
    EXPECT_THROW(Heating()->Set_ValueDouble(3e9), plat::ERangeError);
    EXPECT_EQ(Heating()->ValueAsInteger(0), 1031);
    // The humidifier's empty cell reads as -1: 0 (no humidifier) is a change.
    UseModel(Library);
    // With the model loaded, writing 0 is a real change and runs the energy rule. The humidifier's
    // efficiency ends unmarked.
    Humidifier()->Set_ValueDouble(0);
    EXPECT_EQ(Humidifier()->Get_ValueDouble(), 0);
    EXPECT_FALSE(HumidifierEff()->Get_Modified());
}

// ---- Efficiencies ----------------------------------------------------------------------------------------------

TEST_F(CVCCellsTest, EfficiencyCarriesOverToBurnersOfTheSameFuelWithItsMark)
{
    struct Case {
        bool HeatingModified;
    };
    // The two rounds swap which of the two same-fuel efficiencies starts marked. The numbers
    // written differ between rounds (86, then 85), so each write is a change.
    for (Case c : {Case{false}, Case{true}}) {
        // Heating and preheating share 1031. The humidifier's 1093 is another fuel and keeps its
        // 60 throughout.
        Put(Heating(), 1031);
        Put(Preheating(), 1031);
        Put(Humidifier(), 1093);
        Put(HumidifierEff(), 60);
        HeatingEff()->Set_Modified(c.HeatingModified);
        PreheatingEff()->Set_Modified(!c.HeatingModified);

        // The number and the writer's mark both go to the other 1031 burner. Preheating ends with
        // heating's number and heating's Modified flag, whichever way round the flags started.
        HeatingEff()->Set_ValueDouble(c.HeatingModified ? 85 : 86);
        EXPECT_DOUBLE_EQ(PreheatingEff()->Get_ValueDouble(), c.HeatingModified ? 85 : 86);
        EXPECT_EQ(PreheatingEff()->Get_Modified(), c.HeatingModified);
        EXPECT_DOUBLE_EQ(HumidifierEff()->Get_ValueDouble(), 60);   // propane: another fuel

        // The PEBC number follows the same pairing. Preheating reads 77, while the humidifier,
        // never written, still reads 0.
        HeatingEff()->Set_PEBCValueDouble(77);
        EXPECT_DOUBLE_EQ(PreheatingEff()->Get_PEBCValueDouble(), 77);
        EXPECT_DOUBLE_EQ(HumidifierEff()->Get_PEBCValueDouble(), 0);
    }
}

TEST_F(CVCCellsTest, HumidifierEfficiencyReachesTheHeatingOfItsFuelPair)
{
    // No model is loaded, and the copy between burners needs none. Heating at 1032 and humidifier
    // at 1093 pair as one fuel, so the humidifier's 81 is written to the heating efficiency too.
    Put(Heating(), 1032);
    Put(Humidifier(), 1093);
    HumidifierEff()->Set_ValueDouble(81);
    EXPECT_DOUBLE_EQ(HeatingEff()->Get_ValueDouble(), 81);
}

// ---- Heat recovery ---------------------------------------------------------------------------------------------

TEST_F(CVCCellsTest, RecoveryTypeSetsTheRecoveryEfficiencyDefault)
{
    UseModel(Library);
    // 1161 gives RECUP_EFF's 0.7 as 70 percent, and 1166 gives 0, so the default follows every
    // change of recovery type.
    system->Get_CVCCentralAirHeatRecoveryType()->Set_ValueDouble(1161);
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralAirHeatRecoveryEfficiency()->Get_DefaultValueDouble(), 70);
    system->Get_CVCCentralAirHeatRecoveryType()->Set_ValueDouble(1166);   // none
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralAirHeatRecoveryEfficiency()->Get_DefaultValueDouble(), 0);
}

// ---- Zone terminals --------------------------------------------------------------------------------------------

TEST_F(CVCCellsTest, TerminalAllowedFollowsTheSystemTypeSets)
{
    // Each case stores the type raw and sets the zone's indirect flag. 1214 is allowed only with
    // the flag, 1211 is allowed, and 1222, 2005 and 2003 are refused.
    auto zone = Zone("z-bureau");
    auto terminal = zone->Get_ZonesCVCTerminalHeatingType();
    struct Case {
        int Type;
        int Indirect;
        bool Allowed;
    };
    for (Case c : {Case{1211, 0, true}, Case{1222, 0, false}, Case{2005, 1, false}, Case{1214, 0, false},
                   Case{1214, 1, true}, Case{2003, 0, false}}) {
        Put(system->Get_SystemType(), c.Type);
        zone->Set_IsIndirectCVC(c.Indirect);
        EXPECT_EQ(terminal->TerminalAllowed(), c.Allowed) << c.Type << " " << c.Indirect;
    }
    // A "CVC" naming no system of the building counts as no system.
    zone->Set_CVC("disparu");
    // The zone now names no existing system, so the terminal is allowed even though "s-1" holds
    // the refusing type 1222.
    Put(system->Get_SystemType(), 1222);
    EXPECT_TRUE(terminal->TerminalAllowed());
    // Terminal type 1443 counts as standalone only while the zone names no existing system.
    // Reattaching the zone to "s-1" ends that.
    Put(terminal, 1443);
    EXPECT_TRUE(terminal->IsStandaloneTerminal());
    zone->Set_CVC("s-1");
    EXPECT_FALSE(terminal->IsStandaloneTerminal());
}

TEST_F(CVCCellsTest, TerminalTestsReadTheZoneEnergy)
{
    auto zone = Zone("z-bureau");
    auto terminal = zone->Get_ZonesCVCTerminalHeatingType();
    auto energy = zone->Get_ZonesCVCTerminalHeatingEnergy();
    // The terminal's tests read the zone's terminal heating energy cell, so writing only the
    // energy changes what the terminal answers.
    Put(terminal, 1444);
    Put(energy, 1411);
    EXPECT_TRUE(terminal->IsTerminal1442Or1444());
    EXPECT_FALSE(terminal->IsTerminal1442Or1444With1416());
    EXPECT_TRUE(energy->IsEnergy1411());
    Put(energy, 1416);
    EXPECT_TRUE(terminal->IsTerminal1442Or1444With1416());
    Put(energy, 1414);
    EXPECT_TRUE(energy->IsEnergy1412To1414());
    EXPECT_FALSE(energy->IsEnergy1414OnAutonomousNetwork());   // no project open
    // With terminal type 0 the zone has no terminal. The energy's range test then answers false,
    // although the energy still holds 1414.
    Put(terminal, 0);
    EXPECT_FALSE(energy->IsEnergy1412To1414());   // no terminal, no terminal energy
    EXPECT_FALSE(terminal->HasTerminal());
}

TEST_F(CVCCellsTest, TerminalEnergyAcrossTheFuelGroupClearsTheEfficiencyMark)
{
    auto zone = Zone("z-bureau");
    auto energy = zone->Get_ZonesCVCTerminalHeatingEnergy();
    auto efficiency = zone->Get_ZonesCVCTerminalHeatingEfficiency();
    struct Case {
        int From, To;
        bool Cleared;
    };
    // The cases put 1411 with 1416 and 1412 with 1414 in the same group. Only a move across groups
    // clears the efficiency's mark, which is set again before each write.
    for (Case c : {Case{1411, 1412, true}, Case{1412, 1414, false}, Case{1413, 1416, true}, Case{1411, 1416, false}}) {
        Put(energy, c.From);
        efficiency->Set_Modified(true);
        energy->Set_ValueDouble(c.To);
        EXPECT_EQ(efficiency->Get_Modified(), !c.Cleared) << c.From << " -> " << c.To;
    }
    // -3e9 is below the smallest 32-bit int, so the write throws ERangeError.
    EXPECT_THROW(energy->Set_ValueDouble(-3e9), plat::ERangeError);
}
