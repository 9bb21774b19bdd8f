/*
 * Exercises the HVAC model classes: systems and their heating and cooling items, water loops,
 * plants, plant assignments, heat pumps and sources, plus the defaults they read from the plant
 * views in the simulation globals. Every test runs on THvacTest. Its SetUp registers the model
 * factories and points the model links at the fixture's engine value and water-loop list, and it
 * gives out a building pointer over zeroed storage. TearDown clears the factories again.
 * TPlantDefaultsTest also resets the simulation globals around each test and fixes the motor
 * efficiency. Its tests fill a plant view from a section built by View before objects call
 * InitVar.
 */
#include <gtest/gtest.h>

#include "Plat.Exceptions.h"
#include "Plat.StringList.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomThermalSpace.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Basics.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"

namespace {

// Shared fixture: model objects built in a test take this building pointer and get its engine and
// water loops through the links installed in SetUp, so changing Engine or Loops changes what
// later-built objects see.
class THvacTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must run before any factory call such as NewHvac; TearDown clears the registry so no
        // registration carries into the next test.
        RegisterModelFactories();
        // The lambda captures this and reads Engine on each call, not once here, so a test that
        // assigns Engine afterwards (the last test sets ctUndefined) changes the answer. The
        // building argument is ignored.
        ModelLinks().BuildingCalculationType = [this](const TXJCustomBuilding*) { return Engine; };
        // Every building resolves to the fixture's own loop list, so tests can compare the loop
        // pointers of a plant or assignment directly with Loops.LoopOfType.
        ModelLinks().BuildingWaterLoop = [this](const TXJCustomBuilding*, TXJWaterLoopType t) {
            return Loops.LoopOfType(t);
        };
    }
    void TearDown() override { ModelFactories().Clear(); }
    // Gives model objects a non-null building pointer over the fixture's zeroed, 16-byte aligned
    // storage; the links installed in SetUp answer without reading it.
    TXJCustomBuilding* Building() { return reinterpret_cast<TXJCustomBuilding*>(&FStorage); }

    TXJScopedModelLinks Links;
    TXJCalculationType Engine = ctDOE2;
    // Built with no building, which is why loop values that depend on one, such as motor
    // efficiency, stay at 0; the true flag makes this the full list, holding one loop of each of
    // the nine types.
    TXJWaterLoops Loops{nullptr, true};

private:
    alignas(16) unsigned char FStorage[16] = {};
};

// The system is built through the factory for engine ctDOE2. The tag comes from the ref number (3
// gives SYST-3), names are cleaned and shortened, and the ventilation chain links its schedules.
TEST_F(THvacTest, SystemCreatesItsComponentsAndNamesItself)
{
    auto system = ModelFactories().NewHvac(ctDOE2, Building(), sys7, sysNil);
    ASSERT_TRUE(system);
    system->SetRefNo(3);
    EXPECT_EQ(system->GetTag(), "SYST-3");
    EXPECT_EQ(system->SystemTag(), "SYS7");
    EXPECT_EQ(system->GetNameSection(), "7");
    // The name is 8 + 80 = 88 characters with a '$'; the stored name is cut to 70 and the '$'
    // becomes '_'.
    system->SetName(std::string("Syst$me ") + std::string(80, 'x'));
    EXPECT_EQ(system->Name().size(), 70u);
    EXPECT_EQ(system->Name().substr(0, 6), "Syst_m");
    EXPECT_EQ(system->VentilationSystem().Tag0(), "VENT");
    EXPECT_EQ(system->VentilationSystem().OutsideAirSystem().ScheduleAN().ID(), "AN");
    EXPECT_EQ(system->VentilationSystem().OutsideAirSystem().ScheduleDA().ID(), "DA");
    // AN is a link rather than its own schedule: it must point at the ventilation system's
    // schedule object.
    EXPECT_EQ(system->VentilationSystem().OutsideAirSystem().ScheduleAN().LinkedSchedule(),
              &system->VentilationSystem().Schedule());
    EXPECT_FALSE(system->VentilationSystem().RecoverySystem().Enabled());
    // Starts at -1, the same unset marker the defaults tests read when no library value exists.
    EXPECT_EQ(system->VentilationSystem().ReturnAirSystem().StaticPressure(), -1.0);
    // The system's space lists and outside-air list are non-owning, so destroying the system must
    // not destroy the spaces they refer to.
    EXPECT_FALSE(system->BuildingSpaces().OwnsObjects());
    EXPECT_FALSE(system->ThermalSpaces().OwnsObjects());
    EXPECT_FALSE(system->sysOutsideAirTo().OwnsObjects());
}

// The system is built directly, not through the factory. Its heating specification holds
// ventilation, terminal, baseboard, preheat and humidifier items, each with its own tag prefix.
// The cooling system exists but starts disabled.
TEST_F(THvacTest, HeatingSpecificationHoldsItsFiveItemsWithTheirTags)
{
    TXJHvacCustomSystem system(Building(), sys5, sys5);
    TXJHvacCustomHeatingSystem& h = *system.HeatingSystem();
    EXPECT_EQ(h.GetTag(), "CH_");
    EXPECT_EQ(system.CoolingSystem()->GetTag(), "RF_");
    EXPECT_FALSE(system.CoolingSystem()->Enabled());
    EXPECT_EQ(h.Ventilation()->GetTag(), "CHVN_");
    EXPECT_EQ(h.Terminal()->GetTag(), "CHZH_");
    EXPECT_EQ(h.BaseBoard()->GetTag(), "CHBB_");
    EXPECT_EQ(h.PreHeat()->GetTag(), "CHPH_");
    EXPECT_EQ(h.Humidifier()->GetTag(), "HUMD_");
    // The ventilation item's source carries the item's own tag, and the humidifier's source starts
    // at nominal power 1.0.
    EXPECT_EQ(h.Ventilation()->Source().GetTag(), "CHVN_");
    EXPECT_EQ(h.Humidifier()->Source().PeekNominalPower(), 1.0);
    // Ventilation uses the central loop and the zone terminal uses the peripheral one.
    EXPECT_EQ(h.Ventilation()->TypeOfLoop(), lutCentral);
    EXPECT_EQ(h.Terminal()->TypeOfLoop(), lutPeripheral);
}

// sys1 gives a baseboard system, sys3 a heat pump. sys12 matches peripheral and "both" loop use
// but not central, so lutBoth counts as a match for a peripheral system.
TEST_F(THvacTest, SystemKindFromTheType)
{
    TXJHvacCustomSystem baseboard(Building(), sysNil, sys1);
    EXPECT_TRUE(baseboard.IsBaseBoard());
    EXPECT_FALSE(baseboard.IsHP());
    TXJHvacCustomSystem hp(Building(), sysNil, sys3);
    EXPECT_TRUE(hp.IsHP());
    TXJHvacCustomSystem fanCoil(Building(), sysNil, sys12);
    EXPECT_TRUE(fanCoil.MatchesLoopUtilization(lutPeripheral));
    EXPECT_TRUE(fanCoil.MatchesLoopUtilization(lutBoth));
    EXPECT_FALSE(fanCoil.MatchesLoopUtilization(lutCentral));
}

// The full list holds nine loops indexed by type 0 to 8, each tagged as in tags[t] and reporting
// its own type. A list built with false holds only what AddRef gives it and answers nullptr for
// other types.
TEST_F(THvacTest, WaterLoopsOfEachTypeOwnedOnlyByTheFullList)
{
    ASSERT_EQ(Loops.Count(), 9);
    const char* tags[] = {"x", "EC", "EF", "EM", "EB", "ES", "ER", "EFY", "ERG"};
    for (int t = 0; t < 9; ++t) {
        const TXJCustomWaterLoop* loop = Loops.LoopOfType(static_cast<TXJWaterLoopType>(t));
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(loop->Tag0(), tags[t]);
        EXPECT_EQ(loop->TypeOf(), t);
    }
    // The DHW loop has no pump, and the chilled loop runs in cooling mode.
    EXPECT_FALSE(Loops.LoopOfType(wltDHW)->HavePump());
    EXPECT_EQ(Loops.LoopOfType(wltChilled)->Mode(), etmCooling);
    TXJWaterLoops heating(nullptr, false);
    // AddRef stores the same pointer, so the look-up returns the fixture's loop object itself and
    // not a copy.
    heating.AddRef(Loops.LoopOfType(wltHot));
    EXPECT_EQ(heating.LoopOfType(wltHot), Loops.LoopOfType(wltHot));
    EXPECT_EQ(heating.LoopOfType(wltChilled), nullptr);
}

// A new plant builds four boilers, five chillers and two heat rejections, with ref numbers counted
// from 1 and chillers disabled. Each is bound to the fixture's loop of the matching type through
// the BuildingWaterLoop link.
TEST_F(THvacTest, PlantCreatesItsEquipmentDisabledOnTheBuildingsLoops)
{
    TXJCustomPlant plant(Building());
    ASSERT_EQ(plant.Boilers().Count(), 4);
    EXPECT_EQ(plant.Boilers().Items(0)->TypeOf(), btHotWater);
    EXPECT_EQ(plant.Boilers().Items(1)->TypeOf(), btSteam);
    EXPECT_EQ(plant.Boilers().Items(0)->WaterLoop(), Loops.LoopOfType(wltHot));
    EXPECT_EQ(plant.Boilers().Items(2)->WaterLoop(), Loops.LoopOfType(wltHotLT));
    EXPECT_EQ(plant.Boilers().Items(3)->RefNo(), 4);
    ASSERT_EQ(plant.Chillers().Count(), 5);
    EXPECT_EQ(plant.Chillers().Items(4)->RefNo(), 5);
    EXPECT_EQ(plant.Chillers().Items(0)->WaterLoop(), Loops.LoopOfType(wltChilled));
    for (int i = 0; i < plant.Chillers().Count(); ++i) EXPECT_FALSE(plant.Chillers().Items(i)->Enabled());
    ASSERT_EQ(plant.HeatRejections().Count(), 2);
    EXPECT_EQ(plant.HeatRejections().Items(0)->TypeOfHR(), hwltCoolingTower);
    EXPECT_EQ(plant.HeatRejections().Items(0)->WaterLoop(), Loops.LoopOfType(wltCooled));
    EXPECT_EQ(plant.HeatRejections().Items(1)->WaterLoop(), Loops.LoopOfType(wltCooledGeo));
    EXPECT_EQ(plant.Equipments().Count(), 2);
    EXPECT_EQ(plant.Boilers().Tag0(), "BOILER");
    EXPECT_EQ(plant.Chillers().TagLogic(), "Chillers");
    // XML IDs are matched without regard to case: set as "b-2", found as "B-2".
    plant.Boilers().Items(1)->SetXMLID("b-2");
    EXPECT_EQ(plant.Boilers().ItemByXMLID("B-2"), plant.Boilers().Items(1));
}

TEST_F(THvacTest, PlantAssignmentBoilerAndRejectionsOnTheHeatPumpLoop)
{
    // The DHW item exists only while the engine is known (the last test gets nullptr under
    // ctUndefined), and it stays disabled until its source is given a fuel type.
    TXJPlantAssignment assignment(Building());
    ASSERT_NE(assignment.DomesticHotWater(), nullptr);
    EXPECT_EQ(assignment.DomesticHotWater()->Tag(), "DHW_");
    EXPECT_FALSE(assignment.DomesticHotWater()->Enabled());
    assignment.DomesticHotWater()->Source().SetTypeOf(hsNaturalGas);
    EXPECT_TRUE(assignment.DomesticHotWater()->Enabled());
    // The index "07" is placed inside the demand schedule name, giving SY-07-ES.
    assignment.DomesticHotWater()->SetScheduleIdx("07");
    EXPECT_EQ(assignment.DomesticHotWater()->DemandScheduleName(), "SY-07-ES");
    // The heat-pump boiler sits on the heat-pump loop and carries three tag forms: EM_BOIL_, B and
    // BOILER_.
    EXPECT_EQ(assignment.BoilerHP().WaterLoop(), Loops.LoopOfType(wltHeatPump));
    EXPECT_EQ(assignment.BoilerHP().Tag(), "EM_BOIL_");
    EXPECT_EQ(assignment.BoilerHP().Tag1(), "B");
    EXPECT_EQ(assignment.BoilerHP().Tag2(), "BOILER_");
    ASSERT_EQ(assignment.HeatRejections().Count(), 2);
    // OfType finds the geothermal rejection, which sits on the heat-pump loop here rather than on
    // the cooled geothermal loop as in the plant.
    EXPECT_EQ(assignment.HeatRejections().OfType(hwltGeothermic)->WaterLoop(), Loops.LoopOfType(wltHeatPump));
    EXPECT_TRUE(assignment.HeatRejections().IsForPlantAssignment());
}

// The owning list "all" holds the pump, and "kind", with ownership off, only refers to it through
// AddRef. The ref number is taken from kind.Count() before adding, so the first referenced pump
// gets 0.
TEST_F(THvacTest, HeatPumpListsOwnOrReferTo)
{
    TXJHeatPumps all(Building(), hptUndefined, etmHeating);
    TXJHeatPumps kind(Building(), hptWaterToAir, etmCooling);
    kind.SetOwnsObjects(false);
    // p is taken before the move, because the moved-from unique_ptr is empty afterwards.
    auto pump = XJCreate<TXJHeatPump>(&all, hptWaterToAir, etmCooling);
    TXJHeatPump* p = pump.get();
    all.Add(std::move(pump));
    p->SetRefNo(kind.Count());
    kind.AddRef(p);
    EXPECT_EQ(kind.Items(0)->RefNo(), 0);
    EXPECT_EQ(p->Tag(), "HP_");
}

}   // namespace

namespace {

// A cooling tower is needed only for a chiller that is both enabled and tower-condensed: setting
// the condensation type alone is not enough. The tower and the geothermal exchange are the plant's
// first and second heat rejections.
TEST_F(THvacTest, PlantNeedsTheHeatRejectionOfItsEnabledChillers)
{
    TXJCustomPlant plant(Building());
    EXPECT_FALSE(plant.GetNeedCoolingTower());
    TXJChiller* c = plant.Chillers().Items(2);
    c->SetCondensationType(csctCoolingTower);
    EXPECT_FALSE(plant.GetNeedCoolingTower());   // still disabled
    c->SetEnabled(true);
    EXPECT_TRUE(plant.GetNeedCoolingTower());
    EXPECT_FALSE(plant.GetNeedGeoThermalExchange());
    EXPECT_EQ(plant.GetCoolingTower(), plant.HeatRejections().Items(0));
    EXPECT_EQ(plant.GetGeoThermalExchange(), plant.HeatRejections().Items(1));
}

// No source, electricity, hot water and heat pump always need 100% efficiency. For natural gas the
// source would ask the project, and a source with no owner has none, so the answer is false.
TEST_F(THvacTest, OnlyFuelSourcesAskTheProjectForFullEfficiency)
{
    TXJCustomSource source(nullptr, "CHVN_");
    for (TXJHeatingSource s : {hsNone, hsElectricity, hsHotWater, hsHeatPump}) {
        source.SetTypeOf(s);
        EXPECT_TRUE(source.MustHave100pcEfficiency()) << int(s);
    }
    source.SetTypeOf(hsNaturalGas);
    EXPECT_FALSE(source.MustHave100pcEfficiency()) << "no project to ask";
    // The low-temperature hot-water source still counts as hot water.
    source.SetTypeOf(hsHotLtWater);
    EXPECT_TRUE(source.IsHotWater());
}

}   // namespace

namespace {

// Builds a var-file view from an INI-style section, a [section] header followed by key=value
// lines, and hands the list and section name to TXJvarFile.
std::unique_ptr<TXJvarFile> View(const std::string& section, std::initializer_list<const char*> lines)
{
    plat::TStringList sl;
    sl.Add("[" + section + "]");
    for (const char* l : lines) sl.Add(l);
    return std::make_unique<TXJvarFile>(sl, section);
}

// Globals are reset before and after each test, so a view filled in one test cannot feed the next.
// The extra link answers 0.9 for every building.
class TPlantDefaultsTest : public THvacTest {
protected:
    void SetUp() override
    {
        // The base setup runs first so factories and links exist; then the globals are reset and
        // one more link is added.
        THvacTest::SetUp();
        InitSimulationGlobals();
        ModelLinks().BuildingDefaultMotorEfficiency = [](const TXJCustomBuilding*) { return 0.9; };
    }
    void TearDown() override
    {
        // Teardown reverses setup order: the globals are cleared before the base fixture clears
        // the factories.
        InitSimulationGlobals();
        THvacTest::TearDown();
    }
};

// InitVar carries V.PLANT values onto the plant lists, items and cooling tower. Control words map
// to pump-control values regardless of case ("demand-only" gives sspcDemandOnly). The
// '|'-separated TWR_FAC_AJUST fills an array whose index 5 reads 6, and the tower's motor
// efficiency comes from the 0.9 link.
TEST_F(TPlantDefaultsTest, PlantDefaultsFromThePlantView)
{
    SimulationGlobals().PlantView.Fill(
        View("V.PLANT",
             {"BOILER_CTRL=demand-only", "CHILLER_CTRL=STANDBY", "CHILLER_BANDE_T=4.5", "CHILLER_T_AIR=95",
              "BOILER_OPE_RAT=0.7", "CHILLER_T_MAX_REC=140", "TWR_DELTA_P=12", "TWR_FAC_AJUST=1|2|3|4|5|6",
              "TWR_CELL=3", "TWR_CTRL_CELL=MAX-CELLS", "FRC_EFF=0.6", "GEO_DIM=1.25"}));
    TXJCustomPlant plant(Building());
    plant.InitVar();
    EXPECT_EQ(plant.Boilers().Tag(), "BOILER_");
    EXPECT_EQ(plant.Boilers().WaterPumpControl(), sspcDemandOnly);
    EXPECT_EQ(plant.Chillers().WaterPumpControl(), sspcStandBy);
    EXPECT_EQ(plant.Chillers().ThrottlingRange(), 4.5);
    EXPECT_EQ(plant.Chillers().AirCondenserTemp(), 95);
    EXPECT_EQ(plant.Boilers().Items(3)->OpeRatio(), 0.7);
    EXPECT_EQ(plant.Chillers().Items(0)->RecupTmax(), 140);
    EXPECT_EQ(plant.Chillers().Items(0)->DbunWaterFlow(), -1);   // not in the library
    const TXJCoolingTower* tower = plant.GetCoolingTower();
    EXPECT_EQ(tower->Tag(), "TWR_");
    EXPECT_EQ(tower->DeltaP(), 12);
    EXPECT_EQ(tower->AjustmentFactor(5), 6);
    EXPECT_EQ(tower->NumberOfCells(), 3);
    EXPECT_EQ(tower->CellControl(), "MAX-CELLS");
    EXPECT_EQ(tower->MotorEfficiency(), 0.9);
    EXPECT_EQ(tower->FreeCooling().Efficiency(), 0.6);
    EXPECT_EQ(plant.GetGeoThermalExchange()->DimFactor(), 1.25);
}

// EC_ and EM_ keys land on the fixture's hot and heat-pump loops. DeltaT is DHW_TOUT minus
// DHW_TIN, 60 - 10 = 50. The six EC_T values read as heating/cooling pairs for set point, design
// and limit, giving TsetPt(heating) 180, Tdesign(cooling) 42 and Tlimit(1) 220.
TEST_F(TPlantDefaultsTest, AssignmentDefaultsReachTheBuildingsLoops)
{
    SimulationGlobals().PlantAssignmentView.Fill(
        View("V.PLANT_ASSIGNMENT",
             {"DHW_TIN=10", "DHW_TOUT=60", "DHW_PERTE=2", "DHW_SY_TIN=EAU-FROIDE", "EC_DELTA_P=20",
              "EC_T=180|44|200|42|120|220", "EC_POMPE_CTRL=Standby", "EC_MAXH=40|60", "EM_VOLUME=500", "EM_DIM=3"}));
    TXJPlantAssignment assignment(Building());
    assignment.InitVar();
    const TXJCustomDomesticHotWater& dhw = *assignment.DomesticHotWater();
    EXPECT_EQ(dhw.GetTemperatureIn(), 10);
    EXPECT_EQ(dhw.DeltaT(), 50);
    EXPECT_EQ(dhw.Losses(), 2);
    EXPECT_EQ(dhw.WaterTempInSchedule(), "EAU-FROIDE");
    const TXJCustomWaterLoop& hot = *Loops.LoopOfType(wltHot);
    EXPECT_EQ(hot.DeltaP(), 20);
    EXPECT_EQ(hot.TsetPt(etmHeating), 180);
    EXPECT_EQ(hot.Tdesign(etmCooling), 42);
    EXPECT_EQ(hot.Tlimit(1), 220);
    EXPECT_EQ(hot.MaxHead(1), 60);
    EXPECT_EQ(hot.PumpStartingMode(), sspcStandBy);
    EXPECT_EQ(hot.MotorEfficiency(), 0);   // the fixture's loops belong to no building
    const auto& hp = static_cast<const TXJHpWaterLoop&>(*Loops.LoopOfType(wltHeatPump));
    EXPECT_EQ(hp.FluidVolume(), 500);
    EXPECT_EQ(hp.WaterFlow(), 3);
    // No key touches the chilled loop, so its pressure drop stays at the unset -1.
    EXPECT_EQ(Loops.LoopOfType(wltChilled)->DeltaP(), -1);
}

// With empty views, InitVar must not throw and leaves -1 or sspcUndefined. Once Engine is
// ctUndefined, a new assignment has no DHW item, and InitVar must still run without throwing.
TEST_F(TPlantDefaultsTest, WithoutLibrariesEveryDefaultReadsMinusOne)
{
    TXJCustomPlant plant(Building());
    EXPECT_NO_THROW(plant.InitVar());
    EXPECT_EQ(plant.Chillers().ThrottlingRange(), -1);
    EXPECT_EQ(plant.Boilers().WaterPumpControl(), sspcUndefined);
    Engine = ctUndefined;
    TXJPlantAssignment assignment(Building());
    EXPECT_EQ(assignment.DomesticHotWater(), nullptr);
    EXPECT_NO_THROW(assignment.InitVar());
}

}   // namespace
