// Defaults of HVAC systems and zones from a small model library over the fixture document, fuel
// harmonisation, the standard regulation, and the building variant's reset and custom-value conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BuildingServicesTestSupport.h"
#include "Plat.Exceptions.h"
#include "XJ.EE.XML.Building.Defaults.h"

using plat::IntfCast;

namespace {

// Heating sources: none, electricity, hot water, natural gas (5/8 after inversion), propane, oil, heat pump.
const std::vector<std::string> Library = {
    "[== V.BUILDING ==]",
    "EFF_DEFO=0|1|1|1.6|1.25|3|0.3",
    "[== V.SYS14 ==]",
    "RF_EIR=0|0.341214163312794|0.5",
    "RECUP_EFF=0|0.7|0.6|0.65|0.5|0.4",
    "[== V.SYS3 ==]",
    "CH_EIR=0.3|0.25",
    "RF_EIR=0.28|0.22",
    "[== V.MNECB-A ==]",
    "OL-A.ROF1=0.5|0.4",
    "OL-A.EWALL=0.25|0.2",
    "OL-C.EWALL=0.125",
    "[== V.LOAD ==]",
    "LIGHT_REG=0|0.5|0.5",
    "SR_REP=0.5|0.5",
    "LIGHT_REP0=0|0|0|0|0|0|0|0",
    "LIGHT_REP1=0|0|0|0|0|0|0|0",
    "LIGHT_REP2=0|0|0|0|0|0|0|0",
};

// Fixture over the shared test document; SetUp keeps the reference system s-1, and the helpers
// write cells, find zones by id and set the new-construction flag.
class DefaultsTest : public TBuildingServicesTest {
protected:
    void SetUp() override
    {
        TBuildingServicesTest::SetUp();
        system = ref->Get_CVC()->Get_Data()->FindSystemById("s-1");
        // Every test here reads or writes this system, so a document without s-1 stops the test at
        // once.
        ASSERT_TRUE(system);
    }
    // Writes through the NoMod setter; where a test needs the modified mark, as the fuel test
    // does, it sets that mark separately.
    static void Put(const IXMLElementCoquillePtr& Cell, double Number) { Cell->Set_ValueDoubleNoMod(Number); }
    IXMLZonePtr Zone(const IXMLVocationPtr& v, const std::string& Id)
    {
        return v->Get_Zones()->Get_ZoneCategoryData()->FindZoneById(Id);
    }
    void SetNew(bool New)
    {
        // Sets both vocations so that the reference and proposed zones agree on new versus
        // existing construction.
        for (auto v : {ref, prop}) v->Get_Etude()->Get_New()->Set_ValueBoolean(New);
    }

    IXMLCVCPtr system;
};

}   // namespace

// ---- HVAC efficiencies ---------------------------------------------------------------------------------------

TEST_F(DefaultsTest, EfficiencyRoundingDiffersBetweenTheBurners)
{
    // Natural gas's EFF_DEFO entry 1.6 inverts to 100/1.6 = 62.5: the heating and per-energy
    // lookups keep 62.5 while preheating and the humidifier report 62, and the humidifier code
    // 1092 answers as the gas does.
    UseModel(Library);
    Put(system->Get_CVCCentralPreheatingEnergy(), 1031);
    Put(system->Get_CVCCentralAirHumidifierEnergy(), 1092);
    Put(system->Get_CVCCentralHeatingEnergy(), 1031);
    EXPECT_DOUBLE_EQ(GetDefaultPreheatingEfficiency(system), 62);
    EXPECT_DOUBLE_EQ(GetDefaultHumidifierEfficiency(system), 62);
    EXPECT_DOUBLE_EQ(GetDefaultHeatingEfficiency(system), 62.5);
    EXPECT_DOUBLE_EQ(GetDefaultEfficiencyOfEnergy(system, 1092), 62.5);
    Put(system->Get_CVCCentralHeatingEnergy(), 1034);
    // 3.33 is 1/0.3, the last EFF_DEFO entry, given as a ratio rather than a percentage and kept
    // to two decimals; 1030 gives 100 from the entry 1.
    EXPECT_DOUBLE_EQ(GetDefaultHeatingEfficiency(system), 3.33);
    Put(system->Get_CVCCentralHeatingEnergy(), 1030);
    EXPECT_DOUBLE_EQ(GetDefaultHeatingEfficiency(system), 100);
    // An energy code outside the table gives 0 rather than a sentinel.
    EXPECT_DOUBLE_EQ(GetDefaultEfficiencyOfEnergy(system, 1050), 0);
    EXPECT_DOUBLE_EQ(GetDefaultCoolingEfficiency(system), 10);
}

TEST_F(DefaultsTest, WithoutAModelTheDefaultsAreMissing)
{
    // With no model loaded the getter returns -100, and the Try form gives no value for the gas,
    // while 1050 still answers 0.
    Put(system->Get_CVCCentralHeatingEnergy(), 1031);
    EXPECT_DOUBLE_EQ(GetDefaultHeatingEfficiency(system), -100);
    EXPECT_FALSE(TryDefaultEfficiencyOfEnergy(system, 1031).has_value());
    EXPECT_DOUBLE_EQ(*TryDefaultEfficiencyOfEnergy(system, 1050), 0);
    // Nothing applied rather than -100 %.
    Put(system->Get_CVCCentralHeatingEfficiency(), 80);
    // All four flags are on, yet the heating cell keeps 80 because there is no default to write.
    ApplyDefaultEfficiencies(system, true, true, true, true);
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralHeatingEfficiency()->Get_ValueDouble(), 80);
}

TEST_F(DefaultsTest, ApplyDefaultEfficienciesWritesBothValueSets)
{
    UseModel(Library);
    Put(system->Get_CVCCentralHeatingEnergy(), 1032);
    Put(system->Get_CVCCentralPreheatingEnergy(), 1030);
    // Heating and cooling are written here, heating's 80 being 100/1.25, into both the value and
    // the second (PEBC) value; preheating stays 0.
    ApplyDefaultEfficiencies(system, false, true, true, false);
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralHeatingEfficiency()->Get_ValueDouble(), 80);
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralHeatingEfficiency()->Get_PEBCValueDouble(), 80);
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralCoolingEfficiency()->Get_ValueDouble(), 10);
    EXPECT_DOUBLE_EQ(system->Get_CVCCentralPreheatingEfficiency()->Get_ValueDouble(), 0);   // not asked
}

TEST_F(DefaultsTest, FindEfficiencyOfEnergyLooksAtHeatingThenPreheatingThenHumidifier)
{
    UseModel(Library);
    Put(system->Get_CVCCentralHeatingEnergy(), 1032);
    Put(system->Get_CVCCentralPreheatingEnergy(), 1031);
    Put(system->Get_CVCCentralPreheatingEfficiency(), 71);
    system->Get_CVCCentralPreheatingEfficiency()->Set_PEBCValueDoubleNoMod(72);
    Put(system->Get_CVCCentralAirHumidifierEnergy(), 1092);
    double value = 0, second = 0;
    IXMLElementCoquillePtr cell;
    // The humidifier's 1092 does not match heating's 1032 but does match preheating's 1031, so the
    // search stops there and hands back that cell with 71 as value and 72 as second value.
    EXPECT_TRUE(FindEfficiencyOfEnergy(system, 1092, value, second, cell));
    EXPECT_EQ(cell, IXMLElementCoquillePtr(system->Get_CVCCentralPreheatingEfficiency()));
    EXPECT_DOUBLE_EQ(value, 71);
    EXPECT_DOUBLE_EQ(second, 72);
    // On no match the cell comes back null and both outputs are set to 100, overwriting the
    // earlier 71 and 72.
    EXPECT_FALSE(FindEfficiencyOfEnergy(system, 1033, value, second, cell));
    EXPECT_EQ(cell, nullptr);
    EXPECT_DOUBLE_EQ(value, 100);
    EXPECT_DOUBLE_EQ(second, 100);
}

// ---- Pressures and intake -------------------------------------------------------------------------------------

TEST_F(DefaultsTest, StaticPressuresByTypeAndSimplicity)
{
    struct Case {
        int Type, Preheating, Cooling;
        double Supply, Return;
    };
    // Each case sets type, preheating energy and cooling system: 2001 gives 1.3/0.6 unless cooling
    // is 2, which raises it to 2/1; 2004 gives 3/0.6; 2003 with preheating, and 2005 with or
    // without it, give 4/1; 1211 gives no pressures.
    for (Case c :
         {Case{2001, 0, 0, 1.3, 0.6}, Case{2001, 0, 1, 1.3, 0.6}, Case{2001, 0, 2, 2, 1}, Case{2003, 1031, 0, 4, 1},
          Case{2004, 0, 0, 3, 0.6}, Case{2005, 1030, 0, 4, 1}, Case{2005, 0, 0, 4, 1}, Case{1211, 0, 0, 0, 0}}) {
        Put(system->Get_SystemType(), c.Type);
        Put(system->Get_CVCCentralPreheatingEnergy(), c.Preheating);
        Put(system->Get_CVCCentralCoolingSystem(), c.Cooling);
        // A type argument of 0 makes the lookup use the system's own type.
        EXPECT_DOUBLE_EQ(GetDefaultStaticPressure(system, 0), c.Supply) << c.Type;
        EXPECT_DOUBLE_EQ(GetDefaultReturnStaticPressure(system, 0), c.Return) << c.Type;
    }
    // After the loop, preheating and cooling are both 0, so type 2003 gets 3 instead of the 4 it
    // had with preheating 1031.
    EXPECT_DOUBLE_EQ(GetDefaultStaticPressure(system, 2003), 3);   // a given type, this system's simplicity
}

TEST_F(DefaultsTest, IntakeDefaultFollowsTheUserUnlessChanged)
{
    Put(system->Get_SystemType(), 2006);
    auto intake = system->Get_CVCCentralHeatingIntakeTemperature();
    // For type 2006 the applied default 65 becomes the value.
    ApplyDefaultPressuresAndIntake(system);
    EXPECT_DOUBLE_EQ(intake->Get_ValueDouble(), 65);
    intake->Set_ValueDouble(70);
    Put(system->Get_SystemType(), 2001);
    ApplyDefaultPressuresAndIntake(system);
    // Switching to 2001 moves the default to 110, but the user's 70 stays because it was set as a
    // change.
    EXPECT_DOUBLE_EQ(intake->Get_DefaultValueDouble(), 110);
    EXPECT_DOUBLE_EQ(intake->Get_ValueDouble(), 70);
}

// ---- Fuel harmonisation ------------------------------------------------------------------------------------------

TEST_F(DefaultsTest, HarmonizeFuelSwitchesTheOtherBurnersToTheChosenGas)
{
    Put(system->Get_CVCCentralHeatingEnergy(), 1032);
    Put(system->Get_CVCCentralPreheatingEnergy(), 1032);
    Put(system->Get_CVCCentralAirHumidifierEnergy(), 1093);
    system->Get_CVCCentralPreheatingEnergy()->Set_Modified(true);
    // Kind 1 harmonises to heating's 1031: preheating is rewritten to 1031 along with its list
    // text, and the humidifier goes from 1093 to its counterpart 1092.
    HarmonizeFuel(system, 1, 1031, 0, 0);
    EXPECT_EQ(system->Get_CVCCentralHeatingEnergy()->ValueAsInteger(0), 1032);   // the chosen burner's own cell
    EXPECT_EQ(system->Get_CVCCentralPreheatingEnergy()->ValueAsInteger(0), 1031);
    EXPECT_EQ(system->Get_CVCCentralPreheatingEnergy()->Get_Value(), "Gaz naturel");
    EXPECT_TRUE(system->Get_CVCCentralPreheatingEnergy()->Get_Modified());   // raw write: mark kept
    EXPECT_EQ(system->Get_CVCCentralAirHumidifierEnergy()->ValueAsInteger(0), 1092);

    // Kind 2 starts from the humidifier's code 1093: heating and preheating both become 1032, and
    // the humidifier cell itself is not rewritten.
    HarmonizeFuel(system, 2, 1093, 0, 0);
    EXPECT_EQ(system->Get_CVCCentralHeatingEnergy()->ValueAsInteger(0), 1032);
    EXPECT_EQ(system->Get_CVCCentralPreheatingEnergy()->ValueAsInteger(0), 1032);
    EXPECT_EQ(system->Get_CVCCentralAirHumidifierEnergy()->ValueAsInteger(0), 1092);   // its own, left alone
}

TEST_F(DefaultsTest, HarmonizeFuelRefusesABadKindAndAMissingListWithNothingWritten)
{
    Put(system->Get_CVCCentralPreheatingEnergy(), 1032);
    // Kind 3 throws a range error, and preheating still holds 1032 afterwards.
    EXPECT_THROW(HarmonizeFuel(system, 3, 1031, 0, 0), plat::ERangeError);
    EXPECT_EQ(system->Get_CVCCentralPreheatingEnergy()->ValueAsInteger(0), 1032);
    // Removes the heating-energy list from the host so that looking up the text for 1031 cannot
    // succeed.
    std::erase_if(host.Lists, [](const auto& l) { return l->Name() == "CVCCentralHeatingEnergy"; });
    try {
        // The missing list raises a platform exception that names the list, and preheating still
        // holds 1032 afterwards, so nothing was written before the failure.
        HarmonizeFuel(system, 1, 1031, 0, 0);
        FAIL() << "no exception";
    } catch (const plat::Exception& e) {
        EXPECT_STREQ(e.what(), "Liste CVCCentralHeatingEnergy non existante");
    }
    EXPECT_EQ(system->Get_CVCCentralPreheatingEnergy()->ValueAsInteger(0), 1032);
    HarmonizeFuel(system, 1, 1033, 0, 0);   // hot water: nothing to look up
}

// ---- Standard regulation -----------------------------------------------------------------------------------------

TEST_F(DefaultsTest, ResetRegulationGivesTheStandardSettings)
{
    UseModel(Library);
    auto regulation = system->Get_CVCCentralRegulation();
    struct Case {
        int Type;
        bool SetPointReset;
    };
    for (Case c : {Case{1222, true}, Case{1219, false}, Case{1211, true}}) {
        Put(system->Get_SystemType(), c.Type);
        // Seeds the regulation with bits 3, 5, 11 and 17 set so that the reset visibly clears
        // them.
        regulation->Set_Value(std::to_string((1 << 11) | (1 << 5) | (1 << 3) | (1 << 17)));
        ResetRegulation(system);
        // Whatever flags were set, the reset gives a bypass fan curve, no option bit 11, no CO2
        // sensor and constant input air; only the set-point reset varies, on for 1222 and 1211 and
        // off for 1219.
        EXPECT_EQ(regulation->Get_SetPointReset(), c.SetPointReset) << c.Type;
        EXPECT_EQ(regulation->Get_FanCurveType(), vcByPass);
        EXPECT_FALSE(regulation->Get_OptionBit11());
        EXPECT_FALSE(regulation->Get_CO2Sensor());
        EXPECT_EQ(regulation->Get_InputAirTemperatureMode(), iatmConstant);
    }
    auto recovery = system->Get_CVCCentralAirHeatRecoveryType();
    // The reset also sets heat recovery to 1166, with its list text.
    EXPECT_EQ(recovery->ValueAsInteger(0), 1166);
    EXPECT_EQ(recovery->Get_Value(), "Aucune récupération");
}

TEST_F(DefaultsTest, ResetRegulationTurnsTheResetOffForAPackagedSystemOfAPool)
{
    Put(system->Get_SystemType(), 1213);   // packaged, monozone
    Zone(ref, "z-bureau")->Set_CVC("");
    Zone(ref, "z-piscine")->Set_CVC("s-1");
    // RefreshZoneLists lets the system see the reassigned zones before ResetRegulation reads them
    // to detect the pool.
    system->RefreshZoneLists();
    ResetRegulation(system);
    EXPECT_FALSE(system->Get_CVCCentralRegulation()->Get_SetPointReset());
    Zone(ref, "z-piscine")->Set_CVC("");
    Zone(ref, "z-bureau")->Set_CVC("s-1");
    system->RefreshZoneLists();
    ResetRegulation(system);
    // When it serves only the office, the same packaged type keeps the reset on.
    EXPECT_TRUE(system->Get_CVCCentralRegulation()->Get_SetPointReset());
}

// ---- Zones -------------------------------------------------------------------------------------------------------

TEST_F(DefaultsTest, ZoneInsulationDefaultsTakeTheirCitiesFromDifferentTables)
{
    // Each default is a library value inverted with one shared factor: the roof's 0.5 gives 11.36
    // and the wall's 0.25 gives 22.71, twice as much; OL-C's 0.125 gives 45.43 for station 15; -1
    // means no value.
    UseModel(Library);
    SetNew(false);
    auto zone = Zone(ref, "z-bureau");
    Put(zone->Get_ZonesRoofType(), 3300);   // type I
    // 1411 picks the first value of each list, just as the later 1412 picks the second.
    Put(zone->Get_ZonesCVCMainEnergyType(), 1411);
    struct Case {
        int Station;
        double Roof, Wall;
    };
    // Station 16: the roof's own table gives no city (no value), the converter gives Sainte-Agathe (region A).
    for (Case c : {Case{1, 11.36, 22.71}, Case{16, -1, 22.71}, Case{2, -1, 22.71}, Case{15, -1, 45.43}}) {
        Put(ref->Get_Etude()->Get_WeatherData(), c.Station);
        EXPECT_DOUBLE_EQ(GetDefaultRoofIsolation(zone), c.Roof) << c.Station;
        EXPECT_DOUBLE_EQ(GetDefaultWallIsolation(zone), c.Wall) << c.Station;
    }
    // A new construction reads the weather region of the second value set.
    SetNew(true);
    ref->Get_Etude()->Get_WeatherData()->Set_PEBCValueDoubleNoMod(4051);
    Put(zone->Get_ZonesCVCMainEnergyType(), 1412);   // natural gas: index 1
    // 1412 takes the second entries, 0.4 and 0.2, which give 14.2 and 28.39 by the same inversion.
    EXPECT_DOUBLE_EQ(GetDefaultRoofIsolation(zone), 14.2);
    EXPECT_DOUBLE_EQ(GetDefaultWallIsolation(zone), 28.39);
}

TEST_F(DefaultsTest, ApplyDefaultInsulationRespectsPropChangedUnlessForced)
{
    UseModel(Library);
    SetNew(false);
    Put(ref->Get_Etude()->Get_WeatherData(), 1);
    auto zone = Zone(ref, "z-bureau");
    Put(zone->Get_ZonesRoofType(), 3300);
    Put(zone->Get_ZonesCVCMainEnergyType(), 1411);
    auto roof = zone->Get_ZonesRoofIsolation();
    Put(roof, 5);
    roof->Set_PropChanged(true);
    // When not forced, the call reports true yet leaves the user's 5, because the cell is marked
    // PropChanged; when forced, it overwrites it with 11.36.
    EXPECT_TRUE(ApplyDefaultRoofIsolation(zone, false));
    EXPECT_DOUBLE_EQ(roof->Get_ValueDouble(), 5);
    EXPECT_TRUE(ApplyDefaultRoofIsolation(zone, true));
    EXPECT_DOUBLE_EQ(roof->Get_ValueDouble(), 11.36);
    // Without a model value the wall keeps its number rather than -1.
    Put(ref->Get_Etude()->Get_WeatherData(), 4);   // region B: not in the library
    Put(zone->Get_ZonesWallIsolation(), 7);
    // The forced call still reports true although nothing was written.
    EXPECT_TRUE(ApplyDefaultWallIsolation(zone, true));
    EXPECT_DOUBLE_EQ(zone->Get_ZonesWallIsolation()->Get_ValueDouble(), 7);
}

TEST_F(DefaultsTest, TerminalEfficienciesByTerminalType)
{
    UseModel(Library);
    auto zone = Zone(ref, "z-bureau");
    struct Case {
        int Type, Energy, HeatPumps;
        double Heating, Cooling;
    };
    // Type 0 has no terminal and gives -1 for both; 1440 on gas matches the central 62.5; for type
    // 1442 the study's heat-pump type, 1630 or 1631, chooses between 3.3/12.19 and 4/15.51.
    for (Case c : {Case{0, 1411, 0, -1, -1}, Case{1440, 1412, 0, 62.5, 10}, Case{1444, 1416, 0, 3.3, 6.82},
                   Case{1442, 1411, 1630, 3.3, 12.19}, Case{1442, 1411, 1631, 4, 15.51}}) {
        Put(zone->Get_ZonesCVCTerminalHeatingType(), c.Type);
        Put(zone->Get_ZonesCVCTerminalHeatingEnergy(), c.Energy);
        Put(ref->Get_Etude()->Get_HeatPumpsType(), c.HeatPumps);
        double heating = 0, cooling = 0;
        // The getter reports true in every case, including the -1 one.
        EXPECT_TRUE(GetDefaultTerminalEfficiencies(zone, heating, cooling));
        EXPECT_DOUBLE_EQ(heating, c.Heating) << c.Type;
        EXPECT_DOUBLE_EQ(cooling, c.Cooling) << c.Type;
    }
    // Type 0: -1 as default and second value of both cells.
    Put(zone->Get_ZonesCVCTerminalHeatingType(), 0);
    SetTerminalEfficiencyDefaults(zone);
    // The -1 is written both as the default and as the second (PEBC) value.
    EXPECT_DOUBLE_EQ(zone->Get_ZonesCVCTerminalHeatingEfficiency()->Get_DefaultValueDouble(), -1);
    EXPECT_DOUBLE_EQ(zone->Get_ZonesCVCTerminalCoolingEfficiency()->Get_PEBCValueDouble(), -1);
}

TEST_F(DefaultsTest, TerminalEfficiencyDefaultsWithoutAModelLeaveTheCellsAlone)
{
    auto zone = Zone(ref, "z-bureau");
    Put(zone->Get_ZonesCVCTerminalHeatingType(), 1440);
    Put(zone->Get_ZonesCVCTerminalHeatingEnergy(), 1412);
    SetTerminalEfficiencyDefaults(zone);   // rather than -100 % and a negative ratio
    // Without a model neither cell gets a default at all.
    EXPECT_FALSE(zone->Get_ZonesCVCTerminalHeatingEfficiency()->HasDefaultValueDouble());
    EXPECT_FALSE(zone->Get_ZonesCVCTerminalCoolingEfficiency()->HasDefaultValueDouble());
    double heating = 0, cooling = 0;
    GetDefaultTerminalEfficiencies(zone, heating, cooling);
    EXPECT_DOUBLE_EQ(heating, -100);   // the getter answers as the model does
}

TEST_F(DefaultsTest, ProposedCookingPowerOnlyForAnExistingBuilding)
{
    UseModel(Library);
    auto r = Zone(ref, "z-bureau");
    auto p = Zone(prop, "z-bureau");
    Put(r->Get_ZonesCookingElectricPower(), 20);
    Put(r->Get_ZonesCookingElectricInductionPct(), 50);
    Put(r->Get_ZonesCookingElectricForcedConvPct(), 50);
    Put(p->Get_ZonesCookingElectricPower(), 1);
    SetNew(true);
    // For a new construction nothing is computed and the proposed 1 is kept.
    EXPECT_FALSE(UpdateProposedCookingPower(p));
    EXPECT_DOUBLE_EQ(p->Get_ZonesCookingElectricPower()->Get_ValueDouble(), 1);
    SetNew(false);
    p->Get_ZonesCookingElectricInduction()->Set_ValueBoolean(true);   // a = 0.25
    // Called with the reference zone, it still updates the proposed zone: with proposed induction
    // on, 20 becomes 15, a quarter less.
    EXPECT_TRUE(UpdateProposedCookingPower(r));
    EXPECT_DOUBLE_EQ(p->Get_ZonesCookingElectricPower()->Get_ValueDouble(), 15);
    // Old shares removing the whole load: the power carries over as it was.
    Put(r->Get_ZonesCookingElectricInductionPct(), 100);
    Put(r->Get_ZonesCookingElectricForcedConvPct(), 100);
    r->Get_ZonesCookingElectricInduction()->Set_ValueBoolean(true);
    r->Get_ZonesCookingElectricForcedConv()->Set_ValueBoolean(true);
    Put(r->Get_ZonesCookingElectricPower(), 20.04);
    // The reference 20.04 comes out as 20.
    EXPECT_TRUE(UpdateProposedCookingPower(p));
    EXPECT_DOUBLE_EQ(p->Get_ZonesCookingElectricPower()->Get_ValueDouble(), 20);
    // The range-hood flow has nothing to update here and reports false.
    EXPECT_FALSE(UpdateProposedRangeHoodFlow(p));
}

// The cells the computation reads and finds missing are added in the zone's order of cells, whichever order a
// compiler gives to a call's arguments: the document's bytes are the same everywhere.
TEST_F(DefaultsTest, ProposedCookingPowerAddsTheCellsItReadsInTheZoneOrder)
{
    UseModel(Library);
    SetNew(false);
    auto r = Zone(ref, "z-bureau");
    auto p = Zone(prop, "z-bureau");
    // Collects, in document order, the names of the zone's child cells that start with
    // ZonesCookingElectric, leaving out the power cell; rfind at position 0 acts as a prefix test.
    auto shares = [](const IXMLZonePtr& Z) {
        std::vector<std::string> names;
        for (int i = 0; i < Z->ChildNodeCount(); ++i) {
            const std::string name = Z->ChildNodeAt(i)->NodeName();
            if (name.rfind("ZonesCookingElectric", 0) == 0 && name != "ZonesCookingElectricPower")
                names.push_back(name);
        }
        return names;
    };
    // Neither fixture zone has any share cell before the update.
    ASSERT_EQ(shares(r), std::vector<std::string>{});
    ASSERT_EQ(shares(p), std::vector<std::string>{});
    EXPECT_TRUE(UpdateProposedCookingPower(p));
    // The reference zone gains each flag followed by its percentage; the proposed zone gains only
    // the two flags, in the same order.
    EXPECT_EQ(shares(r),
              (std::vector<std::string>{"ZonesCookingElectricInduction", "ZonesCookingElectricInductionPct",
                                        "ZonesCookingElectricForcedConv", "ZonesCookingElectricForcedConvPct"}));
    EXPECT_EQ(shares(p), (std::vector<std::string>{"ZonesCookingElectricInduction", "ZonesCookingElectricForcedConv"}));
}

TEST_F(DefaultsTest, LightingDensityOfBothZonesFromTheReferenceDefault)
{
    UseModel(Library);
    SetNew(false);
    auto r = Zone(ref, "z-bureau");
    auto p = Zone(prop, "z-bureau");
    // Sets the reference density's default to 2 directly, through the Def attribute of its
    // ValueDouble child.
    r->Get_ZonesLightingDensity()->SetChildAttribute("ValueDouble", "Def", "2");
    Put(p->Get_ZonesLightingCtrlsType(), 1481);   // central control: 0.5 of the controlled part
    Put(p->Get_ZonesLightingCtrlsFraction(), 50);
    Put(p->Get_ZonesPresentT12Repartition(), 60);
    Put(p->Get_ZonesPresentT8Repartition(), 40);
    // The proposed density is 2 × (1 − 0.5 × 50 / 100) = 1.5: half the load is under control, and
    // that half is reduced by 0.5.
    EXPECT_TRUE(UpdateProposedLightingDensity(p));
    EXPECT_DOUBLE_EQ(r->Get_ZonesLightingDensity()->Get_ValueDouble(), 2);
    EXPECT_DOUBLE_EQ(p->Get_ZonesLightingDensity()->Get_ValueDouble(), 1.5);
    // The final shares are the model's, not zeros.
    EXPECT_DOUBLE_EQ(r->Get_ZonesFinalIncandescentRepartition()->Get_ValueDouble(), 100);
    // The proposed final shares copy its present 60/40 split, while the reference ends fully
    // incandescent.
    EXPECT_DOUBLE_EQ(p->Get_ZonesFinalT12Repartition()->Get_ValueDouble(), 60);
    EXPECT_DOUBLE_EQ(p->Get_ZonesFinalT8Repartition()->Get_ValueDouble(), 40);
    SetNew(true);
    // For a new construction the update is refused and reports false.
    EXPECT_FALSE(UpdateProposedLightingDensity(r));
    EXPECT_DOUBLE_EQ(GetLightingControlReduction(p), 0.5);
}

TEST_F(DefaultsTest, WindowUFactors)
{
    auto zone = Zone(ref, "z-bureau");
    Put(zone->Get_ZonesWindowTypeN(), 1310);
    EXPECT_DOUBLE_EQ(GetWindowUN(zone), 0.556508180436128);
    Put(zone->Get_ZonesWindowTypeE(), 1399);
    // The custom type 1399 returns the U entered in the zone.
    Put(zone->Get_ZonesWindowUE(), 0.42);
    EXPECT_DOUBLE_EQ(GetWindowUE(zone), 0.42);
    Put(zone->Get_ZonesWindowTypeS(), 1300);
    // Type 1300 has no U and gives -1.
    EXPECT_DOUBLE_EQ(GetWindowUS(zone), -1);
    Put(ref->Get_Etude()->Get_WeatherData(), 15);
    Put(zone->Get_ZonesWindowsMountType(), 3401);
    // For this mount type the reference U depends on the weather station: 15 gives 0.335 and 3
    // gives 0.395.
    EXPECT_DOUBLE_EQ(GetReferenceWindowU(zone), 0.33507351);
    Put(ref->Get_Etude()->Get_WeatherData(), 3);
    EXPECT_DOUBLE_EQ(GetReferenceWindowU(zone), 0.39467392);
}

TEST_F(DefaultsTest, RepairNewAirWithoutOccupantsGivesNoPerAreaAir)
{
    auto zone = Zone(ref, "z-bureau");
    Put(zone->Get_ZonesOccupationDensity(), 0);   // below 10000: per occupant by default
    zone->Get_ZonesNewAirIsPerOccupant()->Set_Value("0");
    zone->Get_ZonesNewAirIsPerSurface()->Set_Value("1");
    // With no occupants and per-surface air chosen, the repair gives 0 per area while keeping its
    // default a finite number, and the plugs-load default comes out as 1.
    RepairNewAir(zone);
    EXPECT_DOUBLE_EQ(zone->Get_ZonesNewAirPerSurface()->Get_ValueDouble(), 0);
    EXPECT_TRUE(std::isfinite(zone->Get_ZonesNewAirPerSurface()->Get_DefaultValueDouble()));
    EXPECT_DOUBLE_EQ(zone->Get_ZonesPlugsLoad()->Get_DefaultValueDouble(), 1);
}

// ---- The building variant --------------------------------------------------------------------------------------

TEST_F(DefaultsTest, ResetToDefaultsResetsStudyZonesAndSystems)
{
    UseModel(Library);
    auto study = ref->Get_Etude();
    study->Get_ExtLightingRegulationCentralized()->Set_ValueBoolean(true);
    // Seeds plant regulation with bits 2, 3, 10 and 15 so that the reset can be seen keeping only
    // bit 2.
    study->Get_PlantRegulation()->Set_Value(std::to_string((1 << 2) | (1 << 3) | (1 << 10) | (1 << 15)));
    auto zone = Zone(ref, "z-bureau");
    Put(zone->Get_ZonesLightingCtrlsType(), 1485);
    zone->Get_ZonesCookingElectricInduction()->Set_ValueBoolean(true);
    Put(system->Get_CVCCentralAirHeatRecoveryType(), 1161);

    // One call resets the study, the zone and the system together.
    ref->ResetToDefaults();
    EXPECT_FALSE(study->Get_ExtLightingRegulationCentralized()->Get_ValueBoolean());
    EXPECT_EQ(study->Get_PlantRegulation()->Get_Flags(), 1 << 2);
    EXPECT_EQ(zone->Get_ZonesLightingCtrlsType()->ValueAsInteger(0), 0);
    EXPECT_EQ(zone->Get_ZonesLightingCtrlsType()->Get_Value(), "Aucun");
    EXPECT_FALSE(zone->Get_ZonesCookingElectricInduction()->Get_ValueBoolean());
    // The reset turns exhaust device type 1 on.
    EXPECT_TRUE(zone->Get_ZonesCookingExhaustDevicesType1()->Get_ValueBoolean());
    EXPECT_EQ(system->Get_CVCCentralAirHeatRecoveryType()->ValueAsInteger(0), 1166);
}

TEST_F(DefaultsTest, ConvertToCustomValuesKeepsTheModelValuesInTheNumericCells)
{
    // Only the two thermal-factor lists are loaded; the converted basement wall reads the second
    // UGWA_TF value, 0.5.
    UseModel({"[== V.LOAD ==]", "UGFL_TF=0.9|0.8", "UGWA_TF=0.6|0.5"});
    auto zone = Zone(ref, "z-bureau");
    Put(zone->Get_ZonesWindowTypeN(), 1399);
    zone->Get_ZonesWindowTypeN()->Set_Value("Personnalisé");
    Put(zone->Get_ZonesWindowTypeS(), 1310);
    zone->Get_ZonesWindowTypeS()->Set_Value("Double");
    Put(zone->Get_ZonesSlabOnGradeIsolation(), 1681);
    Put(zone->Get_ZonesBasementWallIsolation(), 1571);
    // Windows not yet custom, like S, become 1399 with empty text, and the basement wall becomes
    // 1599 with its thermal factor written.
    ref->ConvertToCustomValues(true, false, true, true);
    EXPECT_EQ(zone->Get_ZonesWindowTypeN()->Get_Value(), "Personnalisé");   // already custom
    EXPECT_EQ(zone->Get_ZonesWindowTypeS()->ValueAsInteger(0), 1399);
    EXPECT_EQ(zone->Get_ZonesWindowTypeS()->Get_Value(), "");
    EXPECT_EQ(zone->Get_ZonesSlabOnGradeIsolation()->ValueAsInteger(0), 1681);   // its flag was false
    EXPECT_EQ(zone->Get_ZonesBasementWallIsolation()->ValueAsInteger(0), 1599);
    EXPECT_DOUBLE_EQ(zone->Get_ZonesBasementWallThermalFactor()->Get_ValueDouble(), 0.5);
    // The conversion also sets the new air per occupant and clears per surface.
    EXPECT_TRUE(zone->Get_ZonesNewAirIsPerOccupant()->Get_ValueBoolean());
    EXPECT_FALSE(zone->Get_ZonesNewAirIsPerSurface()->Get_ValueBoolean());
}
