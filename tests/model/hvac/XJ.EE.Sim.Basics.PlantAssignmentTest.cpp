// The central plant and the plant assignment: needs, simulated capacities, variable lists, writing order and
// the domestic hot water.
#include <algorithm>

#include "Brel.ValEdit.h"
#include "PlantTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.UIServices.h"
#include "TXJProcessEquipment.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Results.h"
#include "XJ.EE.Sim.Utils.h"

namespace {

// A simulated system whose heating unit load is 4.
class TUnitLoad : public TXJSimulatedHvacSystem {
public:
    using TXJSimulatedHvacSystem::TXJSimulatedHvacSystem;
    // The heating unit load is fixed at 4, so the heat-pump case below expects the electric total
    // to rise from 10 to 14; any other mode reads 0.
    double GetUnitLoad(TXJEnergyTransfertMode Mode) const override { return Mode == etmHeating ? 4 : 0; }
    // Zero ventilation flows leave the heating unit load as this system's only nonzero value.
    double GetVentilationFlow() const override { return 0; }
    double GetVentilationReturnFlow() const override { return 0; }
};

// Adds to the shared plant fixture the pick lists, the variable lists and the assignment view that
// the tests below load.
class TCentralPlantTest : public planttest::TPlantFixture {
protected:
    void TearDown() override
    {
        // SharedValueListEditor points at FEditor, a member that is destroyed with the fixture, so
        // it is cleared before the base teardown runs.
        SharedValueListEditor = nullptr;
        planttest::TPlantFixture::TearDown();
    }
    // The shared editor with one pick list per key.
    void PickLists(std::initializer_list<std::pair<const char*, const char*>> Lists)
    {
        // Each key gets a row "KEY=" whose item properties carry the name and the
        // newline-separated pick list, so LoadVarList can read a text value such as
        // BOIL1_KIND=Condensation through that list.
        for (const auto& [key, items] : Lists) {
            const int row = FEditor.Strings().Add(std::string(key) + "=");
            FEditor.Strings().ItemProps(row).SetName(key);
            FEditor.Strings().ItemProps(row).PickList().SetText(items);
        }
        // From here on, every loader in the test reads pick lists from FEditor; TearDown resets
        // the global.
        SharedValueListEditor = &FEditor;
    }
    // One line per entry, in the given order, in the KEY=value form that LoadVarList reads.
    static plat::TStringList Vars(std::initializer_list<const char*> Lines)
    {
        plat::TStringList sl;
        for (const char* l : Lines) sl.Add(l);
        return sl;
    }
    TXJPlantAssignment& Assignment() { return B->PlantAssign(); }
    // The plant-assignment view holding these lines.
    static void AssignmentView(std::initializer_list<const char*> Lines)
    {
        plat::TStringList view;
        view.Add("[V.PLANT_ASSIGNMENT]");
        for (const char* l : Lines) view.Add(l);
        // The view is reset before each fill; DomesticHotWaterDemandAndWriting calls this several
        // times and expects only the latest lines to count, for example DHW_FDEM missing in the
        // last view.
        SimulationGlobals().PlantAssignmentView.Reset();
        SimulationGlobals().PlantAssignmentView.Fill(std::make_unique<TXJvarFile>(view, "V.PLANT_ASSIGNMENT"));
    }
    // Dereferences the assignment's hot-water object; AnAssignmentWithoutEngineRunsEveryOperation
    // shows that it is null when Engine is ctUndefined, so that test goes through the assignment
    // directly.
    TXJCustomDomesticHotWater& Dhw() { return *Assignment().DomesticHotWater(); }

private:
    // Owned by the fixture; the global points at it only between PickLists and TearDown.
    TBrelValueListEditor FEditor;
};

TEST_F(TCentralPlantTest, NeedsFollowTheLoopsAndTheEquipment)
{
    // The dummy-chiller need comes from UsedLoops containing wltChilledDummy, not from any
    // equipment.
    EXPECT_FALSE(Plant().GetNeedDummyChiller());
    UsedLoops = {wltChilledDummy};
    EXPECT_TRUE(Plant().GetNeedDummyChiller());
    EXPECT_FALSE(Plant().GetNeedAutoSizing());
    // Enable takes the boiler, its entered quantity and its per-unit size; here that is one unit
    // of size 1.
    Enable(Boiler(0), 1, 1.0);
    Boiler(1)->SetAutosize(true);   // disabled: does not count
    EXPECT_FALSE(Plant().GetNeedAutoSizing());
    // Only an enabled, autosized boiler makes the plant need auto-sizing; the assignment's need
    // stays false because it is computed separately.
    Boiler(0)->SetAutosize(true);
    EXPECT_TRUE(Plant().GetNeedAutoSizing());
    EXPECT_FALSE(Assignment().NeedAutoSizing());
}

TEST_F(TCentralPlantTest, SimulatedBoilerCapacitiesByGroup)
{
    // With no equipment simulated, the electric ratio is 0 while the combined ratio is still 1.
    EXPECT_EQ(Plant().GetSimulatedBoilersCapacityRatio(uElectrical), 0) << "nothing simulated";
    EXPECT_EQ(Plant().GetSimulatedBoilersCapacityRatio(uBoth), 1);
    Enable(Boiler(0), 1, 1.0);
    Boiler(0)->Source().SetTypeOf(hsElectricity);
    Boiler(0)->SetTypeOf(btHotWater);
    Enable(Boiler(1), 1, 1.0);
    Boiler(1)->Source().SetTypeOf(hsPropane);
    Enable(Chiller(0), 1, 1.0);
    Chiller(0)->SetTypeOf(ctOpenCent);
    Assignment().BoilerHP().Source().SetTypeOf(hsElectricity);
    B->BoilerLoad = 1;
    B->Values = {{"ELEC-HW-BOILER/0", 7}, {"STM-BOILER/0", 3}, {"OPEN-CENT-CHLR/0", 2}};
    // The values are keyed by engine word and unit index; the electric hot-water boiler's 7 is
    // counted in the electric group and the 3 in the fuel group.
    EXPECT_DOUBLE_EQ(Plant().GetSimulatedBoilersCapacity(uElectrical), 10);
    EXPECT_DOUBLE_EQ(Plant().GetSimulatedBoilersCapacity(uFuel), 3);
    EXPECT_DOUBLE_EQ(Plant().GetSimulatedBoilersCapacity(uBoth), 13);
    // Fuel over both groups gives 3 / 13, and both over both stays 1.
    EXPECT_DOUBLE_EQ(Plant().GetSimulatedBoilersCapacityRatio(uFuel), 3.0 / 13);
    EXPECT_DOUBLE_EQ(Plant().GetSimulatedBoilersCapacityRatio(uBoth), 1);

    // The heat pumps' simulated heating load counts with the electric group.
    ModelFactories().SetSystem(ctUndefined, [](TXJCustomBuilding* b, TXJHvacSystemType Type, TXJHvacSystemType Sub) {
        // Lets NewHvac build a plain TXJHvacCustomSystem, so the heat pump below can carry a
        // simulated system.
        return XJCreate<TXJHvacCustomSystem>(b, Sub, Type);
    });
    TXJHvacCustomSystem* heatPump = B->NewHvac(sys3, sysNil, false);
    heatPump->SetSystemFlags();
    // The simulated system lives on the stack of this test, so its pointer is cleared at the end.
    TUnitLoad simulated(&B->SimulatedHvacSystems(), B.get());
    heatPump->SetSimulatedSystem(&simulated);
    // TUnitLoad's heating load of 4 is added to the electric group only; the fuel group stays at
    // 3.
    EXPECT_DOUBLE_EQ(Plant().GetSimulatedBoilersCapacity(uElectrical), 10 + 4);
    EXPECT_DOUBLE_EQ(Plant().GetSimulatedBoilersCapacity(uFuel), 3);
    heatPump->SetSimulatedSystem(nullptr);
}

TEST_F(TCentralPlantTest, WritingOrderOfThePlantAndTheAssignment)
{
    Clear();
    // Execute0 writes a single P0 line from the HV_M0 and HV_M3 fields.
    Plant().Execute0();
    EXPECT_EQ(Field("HV_M0"), "3412.969");
    EXPECT_EQ(Field("HV_M3"), "36975");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"P0 3412.969 36975"}));

    Enable(Boiler(0), 1, 1.0);
    Clear();
    // With one enabled boiler, Execute writes the plant line, the boilers' load assignment LA0 to
    // LA2, and then LM.
    Plant().Execute();
    EXPECT_EQ(Field("dummy_chiller"), "0");
    EXPECT_EQ(Field("boilers"), "1");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"P", "LA0 RUN-NEEDED HEATING", "LA1 EQU-EC-1 1", "LA2", "LM"}));

    // Not auto-sized: one blank, never an empty text.
    ModelFactories().SetSystem(ctUndefined, [](TXJCustomBuilding* b, TXJHvacSystemType Type, TXJHvacSystemType Sub) {
        return XJCreate<TXJHvacCustomSystem>(b, Sub, Type);
    });
    B->NewHvac(sys7, sysNil, false);
    B->NewHvac(sys7, sysNil, false);
    Clear();
    Assignment().Execute();
    const std::string systems = B->HvacSystems().ListTags();
    // ListTags pads every tag with a space on each side, so two systems give " T1 T2 ".
    EXPECT_EQ(systems, " " + B->HvacSystems().Items(0)->GetTag() + " " + B->HvacSystems().Items(1)->GetTag() + " ");
    EXPECT_EQ(Lines().back(), "PA " + systems + "| |");
    EXPECT_EQ(Field("domestic_hot_water"), "0");
}

TEST_F(TCentralPlantTest, PlantVariableList)
{
    // The placeholder "x" first in GEO_TYPE puts Vertical and Horizontal at indexes 1 and 2.
    PickLists({{"BOIL1_KIND", "Commune\nCondensation\n"},
               {"CHIL1_CTRL", "Constant\nVariable\n"},
               {"TWR_CTRL_CAP", "Non\nOui\n"},
               {"GEO_TYPE", "x\nVertical\nHorizontal\n"}});
    // Boiler4 has no "Boiler4=1" line, so it stays disabled and its BOIL4_DIM is not read.
    Plant().LoadVarList(Vars({"Boiler1=1",
                              "BOIL1_KIND=Condensation",
                              "BOIL1_TYPE=HW",
                              "BOIL1_COMB_METER=M2",
                              "BOIL1_PRIO=2",
                              "BOIL1_NBRE=3",
                              "BOIL1_DIM=1.5",
                              "BOIL1_AS=1",
                              "BOIL1_MOD=1",
                              "BOIL1_XMLID=b1",
                              "Boiler2=1",
                              "BOIL2_TYPE=ELEC-HW",
                              "Boiler3=1",
                              "BOIL3_TYPE=NONE",
                              "BOIL4_DIM=9",
                              "Chiller1=1",
                              "CHIL1_TYPE=dbun-chlr",
                              "CHIL1_TYPE_COMP=SCREW",
                              "CHIL1_TYPE_COND=AIR",
                              "CHIL1_CTRL=Variable",
                              "CHIL1_HW_TYPE=EB",
                              "TWR_TYPE=close",
                              "TWR_CTRL_TWB=WETBULB-RESET",
                              "TWR_CTRL_CAP=Oui",
                              "TWR_STORIES=4",
                              "TWR_FREE=1",
                              "GEO_TYPE=Horizontal",
                              "GEO_WELL_DEPTH=120"}));
    TXJBoiler* b = Boiler(0);
    EXPECT_TRUE(b->Enabled());
    EXPECT_EQ(b->KindOf(), bkCondensation);
    // The meter M2 gives this hot-water boiler a propane source; the meters tried at the end of
    // this test throw instead.
    EXPECT_EQ(b->Source().TypeOf(), hsPropane);
    EXPECT_EQ(b->Priority(), 2);
    EXPECT_EQ(b->EnteredQuantity(), 3);
    EXPECT_EQ(b->Source().PeekNominalPower(), 1.5);
    EXPECT_TRUE(b->Autosize() && b->Modulation());
    EXPECT_EQ(b->XMLID(), "b1");
    EXPECT_EQ(Boiler(1)->Source().TypeOf(), hsElectricity);
    // BOIL3_TYPE=NONE leaves the boiler with no heating source.
    EXPECT_EQ(Boiler(2)->Source().TypeOf(), hsNone);
    EXPECT_FALSE(Boiler(3)->Enabled());
    EXPECT_EQ(Boiler(3)->Source().PeekNominalPower(), 0) << "a disabled boiler reads nothing more";
    TXJChiller* c = Chiller(0);
    EXPECT_EQ(c->TypeOf(), ctDbun);
    EXPECT_EQ(c->CompressorType(), cscScrew);
    EXPECT_EQ(c->CondensationType(), csctAirCondenser);
    // "Variable" is read through the CHIL1_CTRL pick list and turns on the variable speed drive.
    EXPECT_TRUE(c->VariableSpeedDrive());
    // CHIL1_HW_TYPE=EB puts heat recovery on the low-temperature hot-water loop.
    EXPECT_EQ(c->HotWaterLoopType(), wltHotLT);
    const TXJCoolingTower& tower = *Plant().GetCoolingTower();
    EXPECT_EQ(tower.TypeOf(), cttClosed);
    EXPECT_EQ(tower.RegulationMode(), wtrWetBulbReset);
    EXPECT_EQ(tower.Stories(), 4);
    EXPECT_TRUE(tower.FreeCooling().Enabled());
    EXPECT_EQ(Plant().GetGeoThermalExchange()->TypeOf(), gltClosedHorizontal);
    EXPECT_EQ(Plant().GetGeoThermalExchange()->WellDepth(), 120);

    // A fuel meter that names no fuel is refused, with a French message.
    for (const char* meter : {"MX", "M0", "M4", ""})
        EXPECT_THROW(Plant().LoadVarList(
                         Vars({"Boiler1=1", "BOIL1_TYPE=HW", (std::string("BOIL1_COMB_METER=") + meter).c_str()})),
                     plat::EConvertError)
            << meter;
}

TEST_F(TCentralPlantTest, TowerConflictIsShownOnceAndStopsTheLoading)
{
    // Every dialog is answered OK and recorded, so the test can count it and read its text.
    plat::ScriptedUI ui;
    ui.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
    plat::SetUI(&ui);
    // DualUse with an enabled chiller and tower settings produces the conflict when TWR_STORIES is
    // reached.
    B->DualUse = true;
    Plant().LoadVarList(Vars({"Chiller1=1", "CHIL1_NBRE=2", "TWR_STORIES=4"}));
    // The UI is uninstalled before the assertions, because a failing ASSERT returns early and
    // would leave a pointer to the local ui installed.
    plat::SetUI(nullptr);
    ASSERT_EQ(ui.Dialogs.size(), 1u);
    EXPECT_EQ(
        ui.Dialogs[0].Instruction,
        "La tour d'eau ne peut pas être assignée en même temps \nà la boucle d'eau mitigée et aux refroidisseurs");
    EXPECT_EQ(Chiller(0)->EnteredQuantity(), 2) << "what was read before stays";
    EXPECT_EQ(Plant().GetCoolingTower()->Stories(), 0) << "nothing after";
}

TEST_F(TCentralPlantTest, AssignmentVariableList)
{
    // "x" shifts Tour and Géothermie to indexes 1 and 2; EX_TYP=C sits at index 2 and reads back
    // as type 3.
    PickLists({{"EC_CAP_CTRL", "Constant\nVariable\n"},
               {"EM_COOL", "x\nTour\nGéothermie\n"},
               {"EM_BOIL_KIND", "Commune\nCondensation\n"},
               {"EX_TYP", "A\nB\nC\n"}});
    Assignment().LoadVarList(
        Vars({"DHW_TYPE=heat-pump", "DHW_SCH=Bureau$2", "DHW_PUIS=0.5", "DHW_HIR=1.25", "EC_CAP_CTRL=Variable",
              "EC_T_ALIM=180", "EM_COOL=Géothermie", "EM_BOIL_TYPE=FUEL-BOILER", "EM_BOIL_COMB_METER=M3",
              "EM_BOIL_DIM=2", "EM_BOIL_AS=1", "EX_KW=12", "EX_TYP=C", "EX_CC=1"}));
    EXPECT_EQ(Dhw().Source().TypeOf(), hsHeatPump) << "the heat pump, not the shifted ordinal";
    // The "$" in the schedule name is stored as "_".
    EXPECT_EQ(Dhw().ScheduleIdx(), "Bureau_2");
    EXPECT_EQ(Dhw().Consumption(), 0.5);
    const TXJCustomWaterLoop& hot = *B->WaterLoops().LoopOfType(wltHot);
    EXPECT_TRUE(hot.VariableSpeedDrive());
    EXPECT_EQ(hot.Temperature(), 180);
    // EM_COOL=Géothermie makes the heat-pump loop's cooling geothermal.
    EXPECT_EQ(static_cast<TXJHpWaterLoop*>(B->WaterLoops().LoopOfType(wltHeatPump))->CoolingLoopType(), hwltGeothermic);
    TXJBoilerHPloop& boiler = Assignment().BoilerHP();
    // The meter M3 gives the loop boiler fuel oil.
    EXPECT_EQ(boiler.Source().TypeOf(), hsMazoutOil);
    EXPECT_EQ(boiler.KindOf(), bkCommon) << "first entry or absent: 0, plus 1";
    EXPECT_TRUE(boiler.Autosize());
    EXPECT_EQ(Assignment().ExteriorLighting().NominalPower(), 12);
    EXPECT_EQ(Assignment().ExteriorLighting().TypeOf(), static_cast<TXJExteriorLightingType>(3));
    EXPECT_TRUE(Assignment().ExteriorLighting().CentralizedControl());
    // M7 names no fuel, so the load throws just as the boiler meters above do.
    EXPECT_THROW(Assignment().LoadVarList(Vars({"DHW_TYPE=GAS", "DHW_COMPTEUR=M7"})), plat::EConvertError);
}

TEST_F(TCentralPlantTest, DomesticHotWaterDemandAndWriting)
{
    // The capacity below comes from this area: consumption 0.5 × area 1000 = 500.
    auto* space = static_cast<planttest::TAreaSpace*>(B->NewSpace(ctUndefined, false));
    space->Area = 1000;
    AssignmentView({"DHW_FDEM=8.33", "DHW_EIR=0|0.95|0|0.8", "DHW_TIN=50", "DHW_TOUT=140", "DHW_SY_TIN=EAU-FROIDE",
                    "DHW_SY_TOUT="});
    TXJCustomDomesticHotWater& dhw = Dhw();
    // Set before InitVar, which reads the view and computes capacity, demand and tank volume.
    dhw.SetConsumption(0.5);
    dhw.Source().SetTypeOf(hsNaturalGas);
    dhw.InitVar();
    EXPECT_EQ(dhw.WaterTempInSchedule(), "EAU-FROIDE");
    // 90 is the rise DHW_TOUT 140 − DHW_TIN 50, and 8.33 is DHW_FDEM; so the demand is 500 ×
    // 3.412969 / (90 × 8.33).
    const double demand = 500 * 3.412969 / (90 * 8.33);
    EXPECT_DOUBLE_EQ(dhw.Capacity(), 500);
    EXPECT_DOUBLE_EQ(dhw.GetDemand(), demand);
    // The tank holds 60 times the demand.
    EXPECT_DOUBLE_EQ(dhw.GetTankVolume(), 60 * demand);
    EXPECT_EQ(dhw.Name(), "DHW-ES");

    dhw.SetScheduleIdx("DOM");
    std::vector<std::string> written;
    // Records each schedule name that is handed to the calculation to be transformed.
    ModelLinks().TransformSchedule = [&written](TXJCustomCalculation*, const std::string&, const std::string& Name,
                                                const std::string&, const std::string&) { written.push_back(Name); };
    Clear();
    dhw.Execute();
    EXPECT_EQ(Field("DHW_HIR_FPLR"), "DHW4-HIR-FPLR") << "gas: the heat input curve, under the utility's rule";
    EXPECT_EQ(Field("DHW_EIR_FPLR"), "");
    EXPECT_EQ(Field("DHW_SOURCE"), dhw.GetSourceTag());
    EXPECT_EQ(Field("DHW_CAP"), "500");
    EXPECT_EQ(Field("DHW_EIR"), "0.8");
    // A schedule the templates lack goes to the calculation to be written in its engine's form.
    EXPECT_NE(std::find(written.begin(), written.end(), "EAU-FROIDE"), written.end());
    // DHW_SY_TOUT is empty in the view, so no outlet schedule field is written.
    EXPECT_EQ(Input().ListVal.IndexOfName("DHW_SY_OUT"), -1) << "no outlet schedule given";
    // The demand schedule name wraps the index "DOM" as SY-DOM-ES.
    EXPECT_EQ(dhw.DemandScheduleName(), "SY-DOM-ES");
    dhw.Source().SetTypeOf(hsElectricity);
    Clear();
    dhw.Execute();
    EXPECT_EQ(Field("DHW_HIR_FPLR"), "");
    EXPECT_EQ(Field("DHW_EIR_FPLR"), "DHW1-EIR-FPLR");
    // The loop's name only while the hot-water loop is in use, which follows the hot water.
    EXPECT_EQ(dhw.LoopName(), "ES-LOOP");
    dhw.Source().SetTypeOf(hsNone);
    EXPECT_EQ(dhw.LoopName(), "");
    dhw.Source().SetTypeOf(hsElectricity);

    // No temperature rise, or no demand factor: no demand.
    AssignmentView({"DHW_TIN=60", "DHW_TOUT=60", "DHW_FDEM=8.33"});
    dhw.InitVar();
    EXPECT_EQ(dhw.GetDemand(), 0);
    AssignmentView({"DHW_TIN=50", "DHW_TOUT=140"});
    dhw.InitVar();
    EXPECT_EQ(dhw.GetDemand(), 0) << "DHW_FDEM missing reads -1";
    EXPECT_EQ(dhw.GetTankVolume(), 0);
}

TEST_F(TCentralPlantTest, AnAssignmentWithoutEngineRunsEveryOperation)
{
    // Make rebuilds the building under no engine, which leaves the assignment without a hot-water
    // object.
    Engine = ctUndefined;
    Make();
    TXJPlantAssignment& a = B->PlantAssign();
    ASSERT_EQ(a.DomesticHotWater(), nullptr);
    Clear();
    a.AddLogic();
    EXPECT_EQ(Field("domestic_hot_water"), "0");
    a.Execute();
    // Each call below must run with the hot-water object null.
    a.LoadVarList(Vars({"DHW_TYPE=GAS", "DHW_COMPTEUR=M1"}));
    a.InitVar();
    TXJvarList sl(false, true);
    a.Vlist(sl);
    EXPECT_TRUE(a.GetIsValid());
}

TEST_F(TCentralPlantTest, DumpsLeaveTheModelAndTheMessagesAlone)
{
    // An enabled boiler on a loop the building does not use: the check would switch it off.
    Enable(Boiler(0), 1, 0);
    Dhw().Source().SetTypeOf(hsNaturalGas);
    TXJvarList sl(false, true);
    // Vlist only dumps the variables: the boiler stays enabled and neither list gains a message.
    Plant().Vlist(sl);
    Assignment().Vlist(sl);
    EXPECT_TRUE(Boiler(0)->Enabled());
    EXPECT_EQ(B->Errors().Count(), 0);
    EXPECT_EQ(B->Warnings().Count(), 0);
    // GetIsValid runs the check itself: the plant stays valid, but the boiler is switched off and
    // one warning is added.
    EXPECT_TRUE(Plant().GetIsValid());
    EXPECT_FALSE(Boiler(0)->Enabled());
    EXPECT_EQ(B->Warnings().Count(), 1);
    // The hot-water object has a source but no demand schedule, so the assignment is invalid and
    // one error is added.
    EXPECT_FALSE(Assignment().GetIsValid()) << "no demand schedule";
    EXPECT_EQ(B->Errors().Count(), 1);
}

}   // namespace
