// Heat rejections of the plant and of the heat-pump loop: heads, the tower's derived values, the fields the
// tower, its free cooling and the ground exchanger write, the tower's curve names by engine, and the dumps.
#include <gtest/gtest.h>

#include <string>

#include "WaterLoopsTestSupport.h"

namespace {

using namespace looptest;

class THeatRejectionTest : public TLoopBuildingTest {
protected:
    void SetUp() override
    {
        TLoopBuildingTest::SetUp();
        // The view is filled before both InitVar calls, so the values the tests expect come from
        // these entries. TWR_EIR gives 0 for the open tower and 0.25 for the closed one. Of
        // TWR_T_MIN, only the second value, 12, reaches the heat-pump loop's tower.
        // GEO_FAC_AJUST's second factor, 0.01, applies to open ground loops only, and GEO_DIM's
        // 1.25 is added to every ground head.
        PlantView({"TWR_DELTA_P=2", "TWR_FAC_AJUST=1|4|7|5|0|1.5", "TWR_EIR=0|0.25", "TWR_T_MIN=3|12",
                   "TWR_VENT_MIN=0.3", "TWR_CELL=2", "TWR_CTRL_CELL=MIN-CELLS", "TWR_RANGE=10", "GEO_DELTA_P=0.02",
                   "GEO_FAC_AJUST=0|0.01|0|0|0|0", "GEO_DIM=1.25", "FRC_FAC_CONV_KW_TON=0.1", "FRC_EF=ECO",
                   "FRC_T_MAX_EF=50", "FRC_T_MAX_EXT=45", "FRC_EFF=0.6"});
        Plant().InitVar();
        Assignment().InitVar();
    }
    // Both helpers dereference the plant's pointers without a check, so they rely on the plant
    // having built its tower and ground exchanger.
    TXJCoolingTower& Tower() { return *Plant().GetCoolingTower(); }
    TXJGeothermalExchange& Ground() { return *Plant().GetGeoThermalExchange(); }
};

TEST_F(THeatRejectionTest, HeadsOfTowersAndGroundLoops)
{
    // Open tower: 1 * 2 * 3 * 1.5 = 9 for the storeys, 4 + 5 + 1.5 * 3 = 13.5 of its own.
    struct TTowerCase {
        TXJCoolingTowerType Type;
        double Head, HeadHP;
    };
    // Closed tower: factors 7 and 5 plus the 9 for the storeys give 21 for both heads. Open tower:
    // only the full head adds the storeys, so 13.5 + 9 = 22.5. An undefined type gives 0 for both.
    const TTowerCase towers[] = {{cttOpened, 22.5, 13.5}, {cttClosed, 7 + 5 + 9, 7 + 5 + 9}, {cttUndefined, 0, 0}};
    // The storey count is set once and stays 3 for every type in the loop.
    Tower().SetStories(3);
    for (const TTowerCase& c : towers) {
        Tower().SetTypeOf(c.Type);
        EXPECT_DOUBLE_EQ(Tower().GetHeadPressure(), c.Head) << int(c.Type);
        EXPECT_DOUBLE_EQ(Tower().GetHeadPressureHP(), c.HeadHP) << int(c.Type);
    }
    // Ground loops 300 deep: closed 0.02 * 300 = 6, open (0.01 + 0.02) * 300 = 9; the loop adds 1.25.
    struct TGroundCase {
        TXJGeothermalLoopType Type;
        double HeadHP;
    };
    // Both closed layouts share the same per-metre factor, so they give the same 6.
    const TGroundCase grounds[] = {{gltClosedVertical, 6}, {gltClosedHorizontal, 6}, {gltOpened, 9}, {gltUndefined, 0}};
    Ground().SetWellDepth(300);
    for (const TGroundCase& c : grounds) {
        Ground().SetTypeOf(c.Type);
        EXPECT_DOUBLE_EQ(Ground().GetHeadPressureHP(), c.HeadHP) << int(c.Type);
        // The 1.25 is added even for an undefined loop, so its full head is 0 + 1.25 = 1.25.
        EXPECT_DOUBLE_EQ(Ground().GetHeadPressure(), c.HeadHP + 1.25) << int(c.Type);
    }
}

TEST_F(THeatRejectionTest, TowerWritesItsFields)
{
    // This temperature is what the tower writes as FRC_T_MIN_EF, 44.
    Loop(wltChilled).SetTemperature(44);
    struct TCase {
        TXJCoolingTowerType Type;
        bool Drive;
        const char *Eir, *Cop, *CapCtrl, *VentMin, *TowerType, *Pressure, *KwTon;
    };
    // The pump pressure is the tower's full head with three decimals, 22.5 or 21 from the heads
    // test. The kW/ton is that head times FRC_FAC_CONV_KW_TON: 22.5 * 0.1 = 2.25 and 21 * 0.1 =
    // 2.1. A variable-speed drive switches to the variable-speed fan and to TWR_VENT_MIN's 0.3,
    // where a one-speed fan writes 1. COP is 1 / 0.25 = 4.
    const TCase cases[] = {
        {cttOpened, false, "0", "1", "ONE-SPEED-FAN", "1", "OPEN", "22.500", "2.25"},   // efficiency 0: COP 1
        {cttClosed, true, "0.25", "4", "VARIABLE-SPEED-FAN", "0.3", "CLOSE", "21.000", "2.1"},
    };
    Tower().SetStories(3);
    Tower().SetRegulationMode(wtrWetBulbReset);
    for (const TCase& c : cases) {
        Tower().SetTypeOf(c.Type);
        Tower().SetVariableSpeedDrive(c.Drive);
        // The list is cleared before each Execute, so Field reads only what this pass wrote.
        Input().ListVal.Clear();
        Tower().Execute();
        const std::pair<const char*, const char*> fields[] = {
            {"TWR_LOOP", "ER-LOOP"},
            {"TWR_NAME", "TWR-ER"},
            {"TWR_FLO_CTRL", "FIXED-FLOW"},
            {"TWR_POMPE_PRES", c.Pressure},
            {"TWR_CTRL_TWB", "WETBULB-RESET"},
            {"TWR_CTRL_CAP", c.CapCtrl},
            {"TWR_CTRL_CELL", "MIN-CELLS"},
            {"TWR_TYPE", c.TowerType},
            {"TWR_CELL", "2"},
            {"TWR_RANGE", "10"},
            {"TWR_VENT_MIN", c.VentMin},
            {"TWR_POMPE_MEFF", "0.9"},
            {"TWR_EIR", c.Eir},
            {"TWR_COP", c.Cop},
            {"TWR_T_MIN", "0"},   // the plant's tower has no minimum
            {"TWR_PRIO", "1"},
            {"FRC_KW_TON", c.KwTon},
            {"FRC_EF", "ECO"},
            {"FRC_T_MAX_EF", "50"},
            {"FRC_T_MIN_EF", "44"},
            {"FRC_T_MAX_EXT", "45"},
            {"FRC_EFF", "0.6"},
        };
        // Each mismatch names the field and the tower type, so one failing case shows which of the
        // two rows broke.
        for (const auto& [name, value] : fields) EXPECT_EQ(Field(name), value) << name << " type " << int(c.Type);
    }
    // The heat-pump loop's tower reads its minimum leaving temperature.
    TXJCoolingTower& hpTower = *Assignment().GetCoolingTower();
    EXPECT_EQ(hpTower.GetMinExitTemp(), 12);
    Input().ListVal.Clear();
    hpTower.Execute();
    EXPECT_EQ(Field("TWR_NAME"), "TWR-EM");
    EXPECT_EQ(Field("TWR_LOOP"), "EM-LOOP");
    EXPECT_EQ(Field("TWR_T_MIN"), "12");
}

TEST_F(THeatRejectionTest, EnabledTowerNamesItsCurvesByEngine)
{
    struct TCase {
        TXJCalculationType Engine;
        bool Enabled;
        const char* Name;
    };
    const TCase cases[] = {
        {ctDOE2, true, "TWR"}, {ctDOE22, true, "TWR-OPEN"}, {ctEPlus, true, "KEPT"}, {ctDOE2, false, "KEPT"}};
    Tower().SetTypeOf(cttOpened);
    for (const TCase& c : cases) {
        // Engine is read by Execute, so it must be set before the call.
        Engine = c.Engine;
        // The tower counts as enabled only through the first chiller: enabled and condensed by a
        // cooling tower. The ASSERT stops the case if that link does not hold.
        Plant().Chillers().Items(0)->SetEnabled(c.Enabled);
        Plant().Chillers().Items(0)->SetCondensationType(csctCoolingTower);
        ASSERT_EQ(Tower().Enabled(), c.Enabled);
        // Curves 9 to 11 are preset to KEPT before each Execute. DOE2 and DOE22 overwrite them
        // with their own names, while EnergyPlus and a disabled tower leave them.
        for (int i = 9; i <= 11; ++i) Tower().Curves().SetCurve(i, "KEPT");
        Tower().Execute();
        for (int i = 9; i <= 11; ++i) EXPECT_EQ(Tower().Curves().PeekCurve(i), c.Name) << int(c.Engine) << " " << i;
    }
    // After the last case, a disabled tower, the stored name is still KEPT, and CapFwb reads it
    // with its suffix appended.
    EXPECT_EQ(Tower().Curves().CapFwb(), "KEPT-CAP-FWB");
}

TEST_F(THeatRejectionTest, GroundLoopRecordsItsTemperatureSchedule)
{
    struct TCase {
        TXJGeothermalLoopType Type;
        const char *Schedule, *Pressure;
    };
    // The pump pressures are the heads plus GEO_DIM: 6 + 1.25 = 7.25 for closed loops and 9 + 1.25
    // = 10.25 for the open one.
    const TCase cases[] = {{gltClosedVertical, "SY-GEO-V", "7.250"},
                           {gltClosedHorizontal, "SY-GEO-H", "7.250"},
                           {gltOpened, "SY-GEO-O", "10.250"}};
    Ground().SetWellDepth(300);
    Loop(wltCooledGeo).SetVariableSpeedDrive(true);
    for (const TCase& c : cases) {
        Ground().SetTypeOf(c.Type);
        Input().ListVal.Clear();
        // The schedule list is cleared too, so the count checked below comes from this Execute
        // alone.
        Input().ListSCH.Clear();
        Ground().Execute();
        EXPECT_EQ(Field("GEO_T_BOUCLE"), c.Schedule);
        EXPECT_EQ(Input().ListSCH.Values(c.Schedule), "1") << "counted in the totals";
        EXPECT_EQ(Field("GEO_POMPE_PRES"), c.Pressure);
        EXPECT_EQ(Field("GEO_LOOP"), "ERG-LOOP");
        EXPECT_EQ(Field("GEO_NAME"), "GEO-ERG");
        EXPECT_EQ(Field("GEO_FLO_CTRL"), "VARIABLE-FLOW") << "the loop's variable-speed pump";
    }
    // The exchanger's drive follows the loop's variable-speed setting.
    EXPECT_TRUE(Ground().GetVariableSpeedDrive()) << "the loop's drive";
    Loop(wltCooledGeo).SetVariableSpeedDrive(false);
    Ground().SetVariableSpeedDrive(true);
    // Setting the exchanger's own drive to true does not override the loop's false.
    EXPECT_FALSE(Ground().GetVariableSpeedDrive());
}

TEST_F(THeatRejectionTest, LogicFlagsAndTheListWriteOnlyWhatIsInUse)
{
    Tower().SetTypeOf(cttOpened);
    Ground().SetTypeOf(gltClosedVertical);
    CondensedChiller(csctCoolingTower);
    // The ground type is set, yet no chiller uses it, so only the tower flag is 1.
    Plant().HeatRejections().AddLogic();
    EXPECT_EQ(Field("tower"), "1");
    EXPECT_EQ(Field("geothermal"), "0");
    EXPECT_EQ(Field("free_cooling"), "0");
    Tower().FreeCooling().SetEnabled(true);
    // Free cooling enabled after the first AddLogic shows up only once the tower's AddLogic runs
    // again.
    Tower().AddLogic();
    EXPECT_EQ(Field("free_cooling"), "1");

    Input().ListVal.Clear();
    // Executing the whole list writes the tower's fields and none of the unused ground loop's.
    Plant().HeatRejections().Execute();
    EXPECT_EQ(Field("TWR_NAME"), "TWR-ER");
    EXPECT_FALSE(HasField("GEO_NAME")) << "the ground loop is not in use";
}

TEST_F(THeatRejectionTest, DumpsNameEachRejectionAndChangeNothing)
{
    Tower().SetTypeOf(cttOpened);
    Tower().SetStories(3);
    Ground().SetTypeOf(gltClosedVertical);
    struct TCase {
        TXJCustomHeatRejection* Rejection;
        const char* Name;
    };
    // The cases cover the plant's and the heat-pump loop's tower and ground exchanger, each with
    // its own name.
    const TCase cases[] = {{&Tower(), "TWR-ER"},
                           {&Ground(), "GEO-ERG"},
                           {Assignment().GetCoolingTower(), "TWR-EM"},
                           {Assignment().GetGeoThermalExchange(), "GEO-EM"}};
    for (const TCase& c : cases) {
        EXPECT_EQ(c.Rejection->Name(), c.Name);
        const std::string dump = Dump(*c.Rejection);
        EXPECT_NE(dump.find(std::string("Name=") + c.Name), std::string::npos) << c.Name;
        // A second dump equal to the first shows that dumping changes no state it prints.
        EXPECT_EQ(Dump(*c.Rejection), dump) << c.Name;
    }
    const std::string tower = Dump(Tower());
    // The tower dumps with TypeOfHR 1 and the ground exchanger with 2. Enumerations appear as
    // bracketed indices.
    for (const char* line : {"CapControlMode=[2]", "TagType=OPEN", "PumpMinSpeed=", "PumpPowerRatio=", "TypeOfHR=[1]",
                             "AjustmentFactor[5]=", "COP="})
        EXPECT_NE(tower.find(line), std::string::npos) << line;
    const std::string ground = Dump(Ground());
    for (const char* line : {"TempSchedule=SY-GEO-V", "TypeOf=[1]", "TypeOfHR=[2]"})
        EXPECT_NE(ground.find(line), std::string::npos) << line;
    // No Execute ran in this test, so an empty value list shows the dumps wrote no fields.
    EXPECT_EQ(Input().ListVal.Count(), 0);
    // Curve 9 is still empty, so dumping the tower did not name its curves.
    EXPECT_EQ(Tower().Curves().PeekCurve(9), "");
}

}   // namespace
