// The writing of an HVAC system's components: its ventilation (flow against the spaces served, path,
// auto-sizing, schedules) and its coil specifications (efficiencies, power, air-mixing schedule, water
// loop, dehumidification, the heating coil's part-load curve).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HvacWriteTestSupport.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Links.h"

namespace {

using hvacwrite::TZone;

class TVentilationWriteTest : public hvacwrite::THvacWriteTest {};

TEST_F(TVentilationWriteTest, FlowOfSuppliersAndOthers)
{
    // A single-zone make-up air system supplies the outside air of the spaces it serves, plus 0.05.
    TXJHvacCustomSystem* am = AddSystem(sys4);
    am->VentilationSystem().SetSupply(-1);
    am->SetSystemFlags();
    ASSERT_TRUE(am->IsAirSupplier());
    AddZone(am, 1000.2, 100, 0);
    AddZone(am, 234.2, 100, 0);
    am->VentilationSystem().Execute();
    EXPECT_EQ(Field("VENT_FLOW"), "1234");   // 1234.45

    struct TCase {
        double Stored;
        const char* Written;
    };
    TXJHvacCustomSystem* s = AddSystem(sys6);
    for (const TCase& c : {TCase{0, "10"}, TCase{20000000, "9999999"}, TCase{2500.4, "2500"}, TCase{2500.5, "2501"}}) {
        s->VentilationSystem().SetFlow(c.Stored);
        s->VentilationSystem().Execute();
        EXPECT_EQ(Field("VENT_FLOW"), c.Written) << c.Stored;
    }
}

TEST_F(TVentilationWriteTest, FieldsOfTheFanAndItsParts)
{
    ModelLinks().BuildingCalculationType = [](const TXJCustomBuilding*) { return ctDOE2; };
    TXJHvacCustomSystem* s = AddSystem(sys6);
    AddZone(s, 0, 100, 0);
    TXJHvacVentilationSystem& v = s->VentilationSystem();
    v.SetFanControl(vfcCycling);
    v.SetLowSpeedRatios(vlsrHFHH);
    v.SetMotorPlacement("IN-AIRFLOW");
    v.SetMechEfficiency(0.5);
    v.SetMotorEfficiency(0.8);
    v.SetCrankcaseHeat(0.25);
    v.SetSetPointReset(true);
    v.ExhaustSystem().SetPowerFlowRatio(0.0003);
    v.ReturnAirSystem().SetMechEfficiency(0.6);
    v.ReturnAirSystem().SetMotorEfficiency(0.5);
    v.ReturnAirSystem().SetStaticPressure(1.5);
    v.ReturnAirSystem().SetMaxStaticPressure(1.2);
    v.RecoverySystem().SetTypeOf(hrtOther);
    v.RecoverySystem().Setefficiency(0.65);
    v.Execute();
    EXPECT_EQ(Field("VENT_CTRL"), "CYCLING");
    EXPECT_EQ(Field("VENT_CTRL_RAT"), "(0.5, 1.0, 0.5, 0.5)");
    EXPECT_EQ(Field("VENT_OPT_NUIT"), "CYCLE-ON-ANY");
    EXPECT_EQ(Field("VENT_EMPLACEMENT"), "IN-AIRFLOW");
    EXPECT_EQ(Field("VENT_PATH"), "DUCT");
    EXPECT_EQ(Field("EFF_ALI_MEC"), "0.5");
    EXPECT_EQ(Field("EFF_ALI_MOT"), "0.8");
    EXPECT_EQ(Field("EFF_ALI"), "0.4");
    EXPECT_EQ(Field("PUIS_CH_BLOC"), "0.25");
    EXPECT_EQ(Field("EVAC_KW_CFM_Z"), "0.0003");
    EXPECT_EQ(Field("RET_EFF"), "0.3");
    EXPECT_EQ(Field("RET_PRES_STAT"), "1.2");   // at most its maximum
    // the recovery writes while disabled too
    EXPECT_FALSE(v.RecoverySystem().Enabled());
    EXPECT_EQ(Field("RECUP_EFF"), "0.65");
    EXPECT_EQ(Field("RECUP_MODE"), "SENSIBLE");
    // The outside air writes when enabled only.
    EXPECT_TRUE(HasField("AN_MAX"));
    ClearInput();
    v.OutsideAirSystem().SetEnabled(false);
    v.Execute();
    EXPECT_FALSE(HasField("AN_MAX"));
    EXPECT_FALSE(HasField("AN_CTRL"));

    s->SetPlenumBuildingSpace(s->BuildingSpaces().Items(0));
    v.Execute();
    EXPECT_EQ(Field("VENT_PATH"), "PLENUM-ZONES");
    s->SetPlenumBuildingSpace(nullptr);
}

TEST_F(TVentilationWriteTest, AutosizeAndSchedules)
{
    TXJHvacCustomSystem* s = AddSystem(sys6);
    AddZone(s, 0, 100, 0);
    TXJHvacVentilationSystem& v = s->VentilationSystem();
    v.SetAutosize(true);
    v.Execute();
    // the logic tag "vent_" and "_autosize": no clash with VENT_AUTOSIZE, the lookups ignoring case
    EXPECT_EQ(Field("VENT_AUTOSIZE"), "");   // the building does not size its systems
    EXPECT_EQ(Field("vent__autosize"), "0");
    EXPECT_EQ(Field("SY_VN"), "SY-12-VN");
    Building->SetAutoSizeMode(1);
    v.Execute();
    EXPECT_EQ(Field("VENT_AUTOSIZE"), "$");
    EXPECT_EQ(Field("vent__autosize"), "1");
    v.SetAutosize(false);
    v.Execute();
    EXPECT_EQ(Field("VENT_AUTOSIZE"), "");

    v.SetEnabled(false);
    v.Execute();
    EXPECT_EQ(Field("SY_VN"), "SY-OFF");
}

// ---- Coils

// A cooling coil whose supply temperature is reset by the outside air (code 4), so that a multi-zone
// system mixes its air.
class TResetCooling : public TXJHvacCustomCoolingSystem {
public:
    using TXJHvacCustomCoolingSystem::TXJHvacCustomCoolingSystem;
    int GetTemperatureControl() const override { return 4; }
};

class TResetHeating : public TXJHvacCustomHeatingSystem {
public:
    using TXJHvacCustomHeatingSystem::TXJHvacCustomHeatingSystem;
    int GetTemperatureControl() const override { return 4; }
};

class TCoilWriteTest : public hvacwrite::THvacWriteTest {};

TEST_F(TCoilWriteTest, EfficiencyPowerAndTemperatures)
{
    TXJHvacCustomSystem* s = AddSystem(sys4);
    AddZone(s, 0, 100, 0);
    TXJHvacCustomCoolingSystem& c = Cooling(s);
    c.SetEnabled(true);
    c.SetEfficiency(0.3);
    c.SetCoilCapacity(12000);
    c.SetSetTemp(50);
    c.SetLimitTemp(55);
    c.Execute();
    EXPECT_EQ(Field("RF_EIR"), "0.3000");
    EXPECT_EQ(Field("RF_COP"), "3.3333");
    EXPECT_EQ(Field("RF_COIL_W"), "3517");   // 12000 Btu/h in W
    EXPECT_EQ(Field("RF_COIL_CAP"), "12000");
    EXPECT_EQ(Field("RF_TEMP_SET"), "55");   // not below the limit
    EXPECT_EQ(Field("RF_AUTOSIZE"), "");
    EXPECT_EQ(Field("SY_RF"), "SY-12-RF");
    EXPECT_FALSE(HasField("RF_TAG"));   // a single-zone system mixes no air

    c.SetAutoSize(true);
    Building->SetAutoSizeMode(1);
    c.Execute();
    EXPECT_EQ(Field("RF_COIL_W"), "autosize");
    EXPECT_EQ(Field("RF_AUTOSIZE"), "$");

    // A disabled coil writes "autosize" and the off schedule; an efficiency of 0 gives a COP of 1.
    TXJHvacCustomHeatingSystem& h = Heating(s);
    h.SetCoilCapacity(5000);
    h.Execute();
    EXPECT_EQ(Field("CH_EIR"), "0.0000");
    EXPECT_EQ(Field("CH_COP"), "1.0000");
    EXPECT_EQ(Field("CH_COIL_W"), "autosize");
    EXPECT_EQ(Field("SY_CH"), "SY-OFF");
}

TEST_F(TCoilWriteTest, AirMixingScheduleOfAMultiZoneSystem)
{
    ModelFactories().SetCoolingSpec(ctUndefined, [](TXJHvacCustomSystem* s) { return XJCreate<TResetCooling>(s); });
    ModelFactories().SetHeatingSpec(ctUndefined, [](TXJHvacCustomSystem* s) { return XJCreate<TResetHeating>(s); });
    AddSystem(sys6);
    AddSystem(sys6);
    TXJHvacCustomSystem* s = AddSystem(sys6);
    TXJHvacAirMixing& m = Cooling(s).AirMixing();
    ASSERT_TRUE(m.Enabled());
    m.SetSupplyHiTemp(60);
    m.SetSupplyLoTemp(55);
    m.SetOutsideHiTemp(80);
    m.SetOutsideLoTemp(60);
    Cooling(s).Execute();
    EXPECT_EQ(Field("NO_SYS"), "03");
    EXPECT_EQ(Field("RF_TAG"), "03-RR");
    EXPECT_EQ(Field("RF_SHI"), "60");
    EXPECT_EQ(Field("RF_OLO"), "60");
    EXPECT_EQ(Field("RY_RR"), "SY-03-RR");
    EXPECT_GE(Input().ListSCH2input.IndexOf("SY-03-RR"), 0);

    TXJHvacAirMixing& h = Heating(s).AirMixing();
    h.SetSupplyHiTemp(95);
    Heating(s).Execute();
    EXPECT_EQ(Field("CH_TAG"), "03-RC");
    EXPECT_EQ(Field("CH_SHI"), "95");
    EXPECT_EQ(Field("RY_RC"), "SY-03-RC");
    // the expanded text waits for the input's list of schedules
    EXPECT_GE(Input().ListSCH2.IndexOf("SY-03-RC = SCHEDULE THRU DEC 31 (ALL) (1,24) (95) .."), 0);
    // A single-zone system mixes no air.
    EXPECT_FALSE(Cooling(AddSystem(sys4)).AirMixing().Enabled());
}

TEST_F(TCoilWriteTest, CoolingLoopAndDehumidification)
{
    TXJHvacCustomSystem* s = AddSystem(sys8);
    TXJHvacCustomCoolingSystem& c = Cooling(s);
    c.SetEnabled(true);
    c.DehumidificationSystem().SetSetPoint(48);
    c.Execute();
    const TXJCustomWaterLoop* loop = c.GetWaterLoop();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->TypeOf(), wltChilled);
    EXPECT_EQ(Field("RF_TAGLP"), loop->GetTag());
    EXPECT_EQ(Field("RF_LOOP"), loop->Name());
    EXPECT_EQ(Field("DESH_MAX"), "48");
    EXPECT_EQ(Field("DESH_TYPE"), "");   // only EnergyPlus names the type
}

TEST_F(TCoilWriteTest, HeatingCurveByFuelItemsAndLoop)
{
    TXJHvacCustomSystem* s = AddSystem(sys8);
    TXJHvacCustomHeatingSystem& h = Heating(s);
    h.Ventilation()->Source().SetTypeOf(hsHotWater);
    h.PreHeat()->Source().SetTypeOf(hsNaturalGas);
    h.Execute();
    // The fuel of the preheat is the system's common source: no rule asks more of it, code 0.
    EXPECT_EQ(h.Curves().PeekCurve(4), "CH0");
    EXPECT_EQ(Field("CH_HIR_FPLR"), "CH0-HIR-FPLR");
    // the items, then the loop
    EXPECT_EQ(Field("CHPH_T"), "0");
    EXPECT_TRUE(HasField("CHVN_LOOP"));
    const TXJCustomWaterLoop* loop = h.GetWaterLoop();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->TypeOf(), wltHot);
    EXPECT_EQ(Field("CH_LOOP"), loop->Name());

    // Without fuel, the curve is not named.
    h.PreHeat()->Source().SetTypeOf(hsElectricity);
    h.Execute();
    EXPECT_EQ(h.Curves().PeekCurve(4), "");
}

}   // namespace
