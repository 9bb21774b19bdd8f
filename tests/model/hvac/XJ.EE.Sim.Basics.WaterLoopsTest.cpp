// Water loops of a building: names and tags, pump heads, auto-sized capacities, engine words, the fields and
// sections each loop writes, the loops' dumps, and the loop-facing values of the systems and heating items.
#include <gtest/gtest.h>

#include <string>

#include "Plat.Exceptions.h"
#include "Plat.Text.h"
#include "WaterLoopsTestSupport.h"

namespace {

using namespace looptest;

class TWaterLoopsTest : public TLoopBuildingTest {};

TEST_F(TWaterLoopsTest, EachLoopNamesItselfFromItsCode)
{
    struct TCase {
        TXJWaterLoopType Type;
        const char *Code, *Tag1, *Word;
        TXJEnergyTransfertMode Mode;
    };
    // Every name derives from the code. IdTag is the code itself, Name and PumpName add -LOOP and
    // -PUMP, and PumpTag adds _POMPE_. Tag1 is the code's last letter (EFY gives Y), and the logic
    // tag is the lower-cased code plus an underscore (ec_). Chilled and cooled loops run in
    // cooling mode, and the rest in heating mode.
    const TCase cases[] = {
        {wltUndefined, "x", "x", "x", etmHeating},   {wltHot, "EC", "C", "HW", etmHeating},
        {wltChilled, "EF", "F", "CHW", etmCooling},  {wltHeatPump, "EM", "M", "WLHP", etmHeating},
        {wltHotLT, "EB", "B", "HW", etmHeating},     {wltDHW, "ES", "S", "DHW", etmHeating},
        {wltCooled, "ER", "R", "CW", etmCooling},    {wltChilledDummy, "EFY", "Y", "CHW", etmCooling},
        {wltCooledGeo, "ERG", "G", "CW", etmCooling}};
    for (const TCase& c : cases) {
        const TXJCustomWaterLoop& loop = Loop(c.Type);
        const std::string code = c.Code;
        EXPECT_EQ(loop.IdTag(), code);
        EXPECT_EQ(loop.Name(), code + "-LOOP");
        EXPECT_EQ(loop.PumpName(), code + "-PUMP");
        EXPECT_EQ(loop.PumpTag(), code + "_POMPE_");
        EXPECT_EQ(loop.Tag1(), c.Tag1);
        EXPECT_EQ(loop.TypeTag(), c.Word);
        EXPECT_EQ(loop.GetTagLogic(), plat::LowerCase(code) + "_");
        EXPECT_EQ(loop.Mode(), c.Mode) << code;
    }
}

TEST_F(TWaterLoopsTest, HeadOfHotAndChilledLoopsFromTheServedArea)
{
    // Peripheral terms sqrt(400) * 1 * 0.5 = 10, central ones sqrt(100) * 3 * 0.5 = 15.
    AssignmentView({"EC_DELTA_P=0.5", "EC_FAC_AJUST=1|3|0|0|0|0", "EC_MAXH=12|50", "EF_DELTA_P=0.5",
                    "EF_FAC_AJUST=1|3|0|0|0|0", "EF_MAXH=20|50", "EB_DELTA_P=0.5", "EB_FAC_AJUST=1|3|0|0|0|0",
                    "EB_MAXH=20|50"});
    // The false flag puts 400 on the peripheral side and true puts 100 on the central side, as the
    // area checks below confirm. The chilled loop serves 100.
    AddHotWaterHeated(400, false);
    AddHotWaterHeated(100, true);
    AddChilledWaterCooled(100);
    Building->WaterLoops().InitVar();
    TXJCustomWaterLoop& hot = Loop(wltHot);
    TXJCustomWaterLoop& chilled = Loop(wltChilled);
    EXPECT_DOUBLE_EQ(hot.GetSystemsArea(lutPeripheral), 400);
    EXPECT_DOUBLE_EQ(hot.GetSystemsArea(lutCentral), 100);
    EXPECT_DOUBLE_EQ(hot.GetSystemsArea(lutBoth), 500);

    struct TCase {
        TXJCustomWaterLoop* Loop;
        double PumpFlow, EnteredHead;
        const char* Pressure;
    };
    // Without a pump flow, the hot loop sizes by area and is cut to its first maximum of 12. An
    // entered flow of 120 makes it write the entered 40 instead. The chilled loop writes its area
    // head of 15 either way, under its cap of 20.
    const TCase cases[] = {
        {&hot, 0, 40, "12.000"},   // 15 capped by the first maximum
        {&hot, 120, 40, "40.000"},   // an entered flow brings its head
        {&chilled, 0, 40, "15.000"},   // below its cap
        {&chilled, 120, 40, "15.000"},   // a chilled loop always sizes by area
    };
    for (const TCase& c : cases) {
        c.Loop->SetPumpFlow(c.PumpFlow);
        c.Loop->SetHeadPressure(c.EnteredHead);
        // The list is cleared before each run so that Field reads only what this Execute wrote.
        Input().ListVal.Clear();
        c.Loop->Execute();
        EXPECT_EQ(Field(c.Loop->PumpTag() + "PRES"), c.Pressure) << c.Loop->IdTag() << " flow " << c.PumpFlow;
    }
    // Without any served area the head is 0; a library without the loop's values gives its -1 cap as read.
    EXPECT_EQ(Loop(wltHotLT).GetHeadPressure(), 0);
    EXPECT_EQ(Loop(wltChilledDummy).GetHeadPressure(), -1);
}

TEST_F(TWaterLoopsTest, HeatPumpLoopHeadAddsItsRejectionsOwnHead)
{
    // Loop term sqrt(100) * 2 * 1 = 20; open tower 4 + 5 + 1.5 * 3 = 13.5; closed vertical ground 0.02 * 300 = 6.
    AssignmentView({"EM_DELTA_P=1", "EM_FAC_AJUST=2|0|0|0|0|0", "EM_MAXH=50|50"});
    PlantView({"TWR_DELTA_P=2", "TWR_FAC_AJUST=1|4|0|5|0|1.5", "GEO_DELTA_P=0.02", "GEO_DIM=1.25"});
    Assignment().InitVar();
    TXJHpWaterLoop& hp = HpLoop();
    TXJCoolingTower& tower = *Assignment().GetCoolingTower();
    tower.SetTypeOf(cttOpened);
    tower.SetStories(3);
    TXJGeothermalExchange& ground = *Assignment().GetGeoThermalExchange();
    ground.SetTypeOf(gltClosedVertical);
    ground.SetWellDepth(300);

    hp.SetCoolingLoopType(hwltCoolingTower);
    // With the tower chosen but no served area the head is 0, so the rejection's head is not added
    // on its own.
    EXPECT_EQ(hp.GetHeadPressure(), 0) << "no area served through the loop";
    AddServed(sys3, 100);
    struct TCase {
        TXJHeatRejectionType Cooling;
        double Head;
        bool Valid;
    };
    // The loop's 20 plus the tower's 13.5 gives 33.5, and plus the ground's 6 gives 26. With no
    // rejection chosen, the head is 0 and the loop is not valid.
    const TCase cases[] = {{hwltUndefined, 0, false}, {hwltCoolingTower, 33.5, true}, {hwltGeothermic, 26, true}};
    for (const TCase& c : cases) {
        hp.SetCoolingLoopType(c.Cooling);
        EXPECT_DOUBLE_EQ(hp.GetHeadPressure(), c.Head) << int(c.Cooling);
        EXPECT_EQ(hp.GetIsValid(), c.Valid) << int(c.Cooling);
    }
    // The loop's own term is capped.
    AssignmentView({"EM_DELTA_P=1", "EM_FAC_AJUST=2|0|0|0|0|0", "EM_MAXH=15|50"});
    // InitVar re-reads the view, so the new cap of 15 replaces the loop term of 20, giving 15 +
    // 13.5 = 28.5.
    hp.InitVar();
    hp.SetCoolingLoopType(hwltCoolingTower);
    EXPECT_DOUBLE_EQ(hp.GetHeadPressure(), 15 + 13.5);
}

TEST_F(TWaterLoopsTest, CooledLoopsTakeTheHeadOfTheirRejection)
{
    PlantView({"TWR_DELTA_P=2", "TWR_FAC_AJUST=1|4|0|5|0|1.5", "GEO_DELTA_P=0.02", "GEO_DIM=1.25"});
    Plant().InitVar();
    TXJCoolingTower& tower = *Plant().GetCoolingTower();
    tower.SetTypeOf(cttOpened);
    tower.SetStories(3);
    TXJGeothermalExchange& ground = *Plant().GetGeoThermalExchange();
    ground.SetTypeOf(gltClosedVertical);
    ground.SetWellDepth(300);
    TXJCustomWaterLoop& cooled = Loop(wltCooled);
    TXJCustomWaterLoop& geo = Loop(wltCooledGeo);

    // Cooled by nothing: not in use, and its head and listing still read.
    EXPECT_FALSE(cooled.Enabled());
    // With no chiller condensing through it, the cooled loop has no rejection, and both cooled
    // loops read a head of 0.
    EXPECT_EQ(cooled.GetHeatRejection(), nullptr);
    EXPECT_EQ(cooled.GetHeadPressure(), 0);
    EXPECT_EQ(geo.GetHeadPressure(), 0);
    EXPECT_NO_THROW(Dump(cooled));

    // A tower-condensed chiller turns on the tower loop alone and gives it the tower's head. A
    // ground-condensed chiller turns on the geothermal loop, whose head adds GEO_DIM to the well
    // term: 6 + 1.25.
    CondensedChiller(csctCoolingTower, 0);
    EXPECT_TRUE(cooled.Enabled());
    EXPECT_FALSE(geo.Enabled());
    EXPECT_EQ(cooled.GetHeatRejection(), &tower);
    EXPECT_DOUBLE_EQ(cooled.GetHeadPressure(), 22.5);
    CondensedChiller(csctGeothermal, 1);
    EXPECT_TRUE(geo.Enabled());
    EXPECT_EQ(geo.GetHeatRejection(), &ground);
    EXPECT_DOUBLE_EQ(geo.GetHeadPressure(), 6 + 1.25);
    EXPECT_FALSE(geo.GetUseCoolingTower()) << "only the tower loop uses the tower";
}

TEST_F(TWaterLoopsTest, CooledLoopResetsWithAVariableSpeedWetBulbTower)
{
    TXJCoolingTower& tower = *Plant().GetCoolingTower();
    struct TCase {
        TXJWaterTowerRegulation Regulation;
        bool Drive, Reset;
    };
    // Only a wet-bulb reset with a variable-speed drive resets the cooled loop. The supply reset
    // then reads 2, and 1 otherwise.
    const TCase cases[] = {{wtrWetBulbReset, true, true},
                           {wtrWetBulbReset, false, false},
                           {wtrFixedTemperature, true, false},
                           {wtrUndefined, true, false}};
    for (const TCase& c : cases) {
        tower.SetRegulationMode(c.Regulation);
        tower.SetVariableSpeedDrive(c.Drive);
        EXPECT_EQ(Loop(wltCooled).GetTempReset(), c.Reset) << int(c.Regulation) << c.Drive;
        EXPECT_EQ(Loop(wltCooled).TempReset(), c.Reset) << "the property reads the tower too";
        EXPECT_EQ(Loop(wltCooled).GetSupplyReset(), c.Reset ? 2 : 1);
    }
}

TEST_F(TWaterLoopsTest, ExecuteWritesThePumpTheLoopAndItsTemperatures)
{
    // Each loop's temperatures come as six values. The hot loop writes the fifth of its EC_T
    // values, 120, as its minimum.
    AssignmentView({"EC_T=180|44|200|42|120|220", "EC_T_ALIM=170", "EC_DT=20", "EC_POMPE_IEFF=0.7",
                    "EC_POMPE_CTRL=Standby", "EC_POMPE_MIN_SPEED=0.1|0.3", "EF_T=40|45|41|46|38|60", "EF_T_ALIM=44",
                    "ER_T=70|85|71|86|65|95", "ER_T_ALIM=85"});
    AddHotWaterHeated(100, true);
    Building->WaterLoops().InitVar();
    TXJCustomWaterLoop& hot = Loop(wltHot);
    // With the drive on, the hot loop writes the variable-speed pump, variable flow, a two-way
    // valve and the second minimum speed, 0.3.
    hot.SetVariableSpeedDrive(true);
    hot.Execute();
    const std::pair<const char*, const char*> fields[] = {
        {"ec_loop", "1"},
        {"ec_geo", "0"},
        {"ec_twr", "0"},
        {"ec_boiler", "0"},
        {"hot_water_gpm", "0"},
        {"TAGP", "EC_POMPE_"},
        {"TAL", "ec_"},
        {"TAG", "EC_"},
        {"EC_TAGP", "EC_POMPE_"},
        {"EC_TAG", "EC_"},
        {"ec_havePump", "1"},
        {"ec_pumpvar", "1"},
        {"ec_treset", "0"},
        {"EC_NAME", "EC-LOOP"},
        {"EC_TYPE", "HW"},
        {"EC_ID", "EC"},
        {"EC_POMPE_NAME", "EC-PUMP"},
        {"EC_POMPE_IEFF", "0.7"},
        {"EC_POMPE_MEFF", "0.9"},
        {"EC_POMPE_MIN_SPEED", "0.3"},
        {"EC_POMPE_GPM", "0"},
        {"EC_POMPE_CAP_CTRL", "VAR-SPEED-PUMP"},
        {"EC_POMPE_FLO_CTRL", "VARIABLE-FLOW"},
        {"EC_POMPE_CTRL", "STANDBY"},
        {"EC_RESET", "NO-RESET"},
        {"EC_VALVE", "TWO-WAY"},
        {"EC_T_ALIM", "170"},
        {"EC_DT", "20"},
        {"EC_TMIN", "120"},
        // the supply temperature replaces the maximum, design and set points of a hot-water loop
        {"EC_TMAX", "170"},
        {"EC_CH_DESIGN", "170"},
        {"EC_CH_SET", "170"},
        {"EC_RF_DESIGN", "170"},
        {"EC_RF_SET", "170"},
    };
    for (const auto& [name, value] : fields) EXPECT_EQ(Field(name), value) << name;
    EXPECT_TRUE(SectionAsked("PUMP"));
    EXPECT_TRUE(SectionAsked("LOOP"));

    // Without a drive, with a reset asked: the constant-pump words; a chilled loop replaces its minimum, a
    // loop of another class writes the library's values; a cooled loop's reset follows its tower only.
    struct TCase {
        TXJWaterLoopType Type;
        const char *Min, *Max, *HeatDesign, *CoolSet, *Reset, *ResetFlag;
    };
    // The chilled loop writes its supply 44 as its minimum, design and set point, and keeps its
    // sixth value, 60, as its maximum. The cooled loop takes 65 and 95, its fifth and sixth
    // values, and writes NO-RESET because its tower has no wet-bulb reset.
    const TCase cases[] = {{wltChilled, "44", "60", "44", "44", "LOAD-RESET", "1"},
                           {wltCooled, "65", "95", "71", "85", "NO-RESET", "0"}};
    for (const TCase& c : cases) {
        TXJCustomWaterLoop& loop = Loop(c.Type);
        loop.SetTempReset(true);
        Input().ListVal.Clear();
        loop.Execute();
        const std::string tag = loop.GetTag();
        EXPECT_EQ(Field(tag + "TMIN"), c.Min) << tag;
        EXPECT_EQ(Field(tag + "TMAX"), c.Max) << tag;
        EXPECT_EQ(Field(tag + "CH_DESIGN"), c.HeatDesign) << tag;
        EXPECT_EQ(Field(tag + "RF_SET"), c.CoolSet) << tag;
        EXPECT_EQ(Field(loop.PumpTag() + "CAP_CTRL"), "ONE-SPEED-PUMP");
        EXPECT_EQ(Field(loop.PumpTag() + "FLO_CTRL"), "FIXED-FLOW");
        EXPECT_EQ(Field(loop.PumpTag() + "MIN_SPEED"), "-1") << "not in the library";
        EXPECT_EQ(Field(tag + "VALVE"), "THREE-WAY");
        EXPECT_EQ(Field(tag + "RESET"), c.Reset);
        EXPECT_EQ(Field(loop.GetTagLogic() + "treset"), c.ResetFlag);
    }
}

TEST_F(TWaterLoopsTest, EngineWordsFollowTheBuildingsEngine)
{
    TXJCustomWaterLoop& hot = Loop(wltHot);
    hot.SetPumpStartingMode(sspcDemandOnly);
    struct TCase {
        TXJCalculationType Engine;
        const char *PumpType, *Flow, *StartStop, *Reset;
    };
    // DOE2 and DOE22 share the pump type but differ in their flow, start-stop and reset words. An
    // undefined engine writes none of them.
    const TCase cases[] = {{ctDOE2, "ONE-SPEED-PUMP", "FIXED-FLOW", "DEMAND-ONLY", "NO-RESET"},
                           {ctDOE22, "ONE-SPEED-PUMP", "CONSTANT-FLOW", "DEMAND", "FIXED"},
                           {ctUndefined, "", "", "", ""}};
    for (const TCase& c : cases) {
        Engine = c.Engine;
        EXPECT_EQ(hot.GetPumpTypeTag(), c.PumpType) << int(c.Engine);
        EXPECT_EQ(hot.GetFlowControlTag(), c.Flow) << int(c.Engine);
        EXPECT_EQ(hot.GetPumpStartingModeTag(), c.StartStop) << int(c.Engine);
        EXPECT_EQ(hot.GetSupplyResetTag(), c.Reset) << int(c.Engine);
    }
    Engine = ctEPlus;
    EXPECT_EQ(hot.GetPumpTypeTag(), "") << "EnergyPlus has no pump-type word";
}

TEST_F(TWaterLoopsTest, DomesticHotWaterLoopWritesNoPump)
{
    // The domestic hot-water loop writes its loop section and its name but no pump: its pump flag
    // is 0 and its pressure is 0.000.
    TXJCustomWaterLoop& dhw = Loop(wltDHW);
    dhw.Execute();
    EXPECT_EQ(Field("es_havePump"), "0");
    EXPECT_EQ(Field("ES_NAME"), "ES-LOOP");
    EXPECT_EQ(Field("ES_POMPE_PRES"), "0.000");
    EXPECT_FALSE(SectionAsked("PUMP"));
    EXPECT_TRUE(SectionAsked("LOOP"));
}

TEST_F(TWaterLoopsTest, TheLastHotLoopSetsTheSharedFlowFlag)
{
    struct TCase {
        double HotFlow, HotLtFlow;
        const char* Expected;
    };
    // AddLogic writes the shared flag from each hot loop in turn, so the low-temperature loop's
    // answer is the one that stands. A flow of 120 on the hot loop with none on the low one still
    // gives 0, and 50 on the low one gives 1.
    const TCase cases[] = {{120, 0, "0"}, {0, 50, "1"}, {0, 0, "0"}};
    for (const TCase& c : cases) {
        Loop(wltHot).SetPumpFlow(c.HotFlow);
        Loop(wltHotLT).SetPumpFlow(c.HotLtFlow);
        Building->WaterLoops().AddLogic();
        EXPECT_EQ(Field("hot_water_gpm"), c.Expected) << c.HotFlow << " " << c.HotLtFlow;
    }
    // Every loop writes its flags, used or not.
    EXPECT_EQ(Field("erg_loop"), "0");
    EXPECT_EQ(Field("x_loop"), "0");
}

TEST_F(TWaterLoopsTest, ChilledLoopsRunTheirTowerInUseOrNot)
{
    // The tower is written with the ER loop's names by either chilled loop, even while the tower
    // is disabled.
    for (TXJWaterLoopType type : {wltChilled, wltChilledDummy}) {
        Input().ListVal.Clear();
        ASSERT_FALSE(Plant().GetCoolingTower()->Enabled());
        Loop(type).Execute();
        EXPECT_EQ(Field("TWR_NAME"), "TWR-ER") << int(type);
        EXPECT_EQ(Field("TWR_LOOP"), "ER-LOOP") << int(type);
    }
    Input().ListVal.Clear();
    Loop(wltHot).Execute();
    EXPECT_FALSE(HasField("TWR_NAME")) << "only chilled loops run the tower";
}

TEST_F(TWaterLoopsTest, HeatPumpLoopWritesItsBoiler)
{
    AssignmentView({"EM_T_MIN=5|10", "EM_VOLUME=500", "EM_DIM=3"});
    AddServed(sys3, 100);
    TXJHpWaterLoop& hp = HpLoop();
    hp.InitVar();
    hp.SetCoolingLoopType(hwltCoolingTower);
    ASSERT_TRUE(hp.Enabled());
    // The loop writes its boiler with it.
    hp.Execute();
    // The boiler is named from the loop's code with index 0 and sits on EM-LOOP. The tower flag is
    // 1 because the tower rejection was chosen above.
    EXPECT_EQ(Field("EM_BOIL_NAME"), "EQU-EM-0");
    EXPECT_EQ(Field("EM_BOIL_LOOP"), "EM-LOOP");
    EXPECT_EQ(Field("EM_NAME"), "EM-LOOP");
    EXPECT_EQ(Field("em_twr"), "1");
    EXPECT_EQ(Field("em_boiler"), "1");
    EXPECT_TRUE(SectionAsked("LOOP"));

    struct TCase {
        TXJHeatRejectionType Cooling;
        bool Drive;
        const char *Suffix, *Valve, *CoolingTag;
        double TempMin;
    };
    // The tower rejection writes suffix W and FROM-SYSTEMS and keeps the second EM_T_MIN value,
    // 10. The ground rejection writes G and FROM-GROUND with the first value, 5. The drive is
    // switched along with the rejection, and the valve word reads NO without it and YES with it.
    const TCase cases[] = {{hwltCoolingTower, false, "W", "NO", "FROM-SYSTEMS", 10},
                           {hwltGeothermic, true, "G", "YES", "FROM-GROUND", 5}};
    for (const TCase& c : cases) {
        hp.SetCoolingLoopType(c.Cooling);
        hp.SetVariableSpeedDrive(c.Drive);
        EXPECT_EQ(hp.Suffix(), c.Suffix);
        EXPECT_EQ(hp.GetIsolationValveTag(), c.Valve);
        EXPECT_EQ(hp.GetCoolingLoopTag(), c.CoolingTag);
        EXPECT_EQ(hp.GetTempMinFluid(), c.TempMin);
    }
    // The loops hand out the plant items they use rather than their own. The heat-pump loop gives
    // the assignment's boiler and tower, the cooled loop the plant's tower, and the hot and
    // chilled loops the plant's boiler and chiller lists.
    EXPECT_EQ(hp.Boiler(), &Assignment().BoilerHP());
    EXPECT_EQ(hp.GetCoolingTower(), Assignment().GetCoolingTower());
    EXPECT_EQ(Loop(wltCooled).GetCoolingTower(), Plant().GetCoolingTower());
    EXPECT_EQ(static_cast<TXJHotWaterLoop&>(Loop(wltHot)).Boilers(), &Plant().Boilers());
    EXPECT_EQ(static_cast<TXJChilledWaterLoop&>(Loop(wltChilled)).Chillers(), &Plant().Chillers());
}

TEST_F(TWaterLoopsTest, AutoSizedCapacitiesAskTheBuilding)
{
    Sized->HeatingMaxLoad = 100;
    Sized->CoolingMaxLoad = 200;
    Sized->BoilerSize = 30;
    struct TCase {
        TXJWaterLoopType Type;
        double Capacity;
    };
    // The hot loop takes the heating maximum load, the chilled loop the cooling maximum load, the
    // heat-pump loop the boiler size, and the others 0. The list sums them: 100 + 200 + 30 = 330.
    const TCase cases[] = {{wltHot, 100}, {wltChilled, 200}, {wltHeatPump, 30}, {wltHotLT, 0}, {wltCooled, 0}};
    for (const TCase& c : cases) EXPECT_EQ(Loop(c.Type).AutoSizedCapacity(), c.Capacity) << int(c.Type);
    EXPECT_EQ(Building->WaterLoops().AutoSizedCapacity(), 330);
}

TEST_F(TWaterLoopsTest, ListIsValidWithOneLoopInUse)
{
    // No loop is in use at first. One system heated by low-temperature water makes the whole list
    // and the heating list valid, but not the cooling list.
    EXPECT_FALSE(Building->WaterLoops().IsValid());
    AddHotWaterHeated(100, false, hsHotLtWater);
    EXPECT_TRUE(Building->WaterLoops().IsValid());
    EXPECT_TRUE(Building->GetEtmWaterLoops(etmHeating).IsValid());
    EXPECT_FALSE(Building->GetEtmWaterLoops(etmCooling).IsValid());
}

TEST_F(TWaterLoopsTest, DumpsListTheLoopsAndChangeNothing)
{
    AssignmentView({"EB_DELTA_P=0.5", "EM_T_MIN=5|10"});
    PlantView({"TWR_DELTA_P=2"});
    Building->PlantAssign().InitVar();
    Plant().InitVar();
    AddHotWaterHeated(100, true, hsHotLtWater);
    AddServed(sys3, 80);
    HpLoop().SetCoolingLoopType(hwltGeothermic);
    CondensedChiller(csctCoolingTower);
    TXJCustomWaterLoop& low = Loop(wltHotLT);
    ASSERT_TRUE(low.Enabled());

    // Each dump is a text listing, searched for the lines it must hold.
    const std::string loop = Dump(low);
    for (const char* line : {"PumpTag=EB_POMPE_", "Name=EB-LOOP", "TypeOf=[4]", "DeltaP=", "IdTag=EB", "Mode=CH",
                             "SystemsArea[Central]=", "WaterPumpControlTag[MAX]=", "Tdesign[RF]="})
        EXPECT_NE(loop.find(line), std::string::npos) << line;
    const std::string hp = Dump(HpLoop());
    for (const char* line : {"Suffix =G", "CoolingLoopTag=FROM-GROUND", "CoolingLoopType=[2]", "GEO-EM"})
        EXPECT_NE(hp.find(line), std::string::npos) << line;
    EXPECT_NE(Dump(Loop(wltCooled)).find("TWR-ER"), std::string::npos) << "the tower's listing follows its loop";

    const std::string list = Dump(Building->WaterLoops());
    EXPECT_NE(list.find("*Total*"), std::string::npos);
    EXPECT_NE(list.find("EB-LOOP"), std::string::npos);
    // The disabled domestic hot-water loop is left out of the list's dump.
    EXPECT_EQ(list.find("ES-LOOP"), std::string::npos) << "only enabled loops are listed";

    // Nothing written, nothing changed.
    EXPECT_EQ(Input().ListVal.Count(), 0);
    EXPECT_EQ(Dump(Building->WaterLoops()), list);
    EXPECT_EQ(Plant().GetCoolingTower()->Curves().PeekCurve(9), "");
}

TEST_F(TWaterLoopsTest, SystemsAndHeatingItemsReachTheirLoops)
{
    TXJHvacCustomSystem* s = AddHotWaterHeated(100, true);
    // The heating source is reached through the heating system's ventilation, and it names the hot
    // loop it finds.
    TXJCustomSource& source = s->HeatingSystem()->Ventilation()->Source();
    EXPECT_EQ(s->HeatingSystem()->GetWaterLoop(), &Loop(wltHot));
    EXPECT_EQ(source.Loop(), &Loop(wltHot));
    EXPECT_EQ(source.LoopName(), "EC-LOOP");

    struct TCase {
        bool Drive;
        TXJWaterPumpControlType Control;
        const char* Valve;
    };
    // The drive sets both the system's pump control and the source's valve: constant and three-way
    // without it, variable and two-way with it.
    const TCase cases[] = {{false, wpcConstant, "THREE-WAY"}, {true, wpcVariable, "TWO-WAY"}};
    for (const TCase& c : cases) {
        Loop(wltHot).SetVariableSpeedDrive(c.Drive);
        EXPECT_EQ(s->WaterPumpControl(), c.Control);
        Input().ListVal.Clear();
        source.Execute();
        EXPECT_EQ(Field(source.GetTag() + "LOOP"), "EC-LOOP");
        EXPECT_EQ(Field(source.GetTag() + "VALVE"), c.Valve);
    }
    TXJHvacCustomSystem* cooled = AddChilledWaterCooled(50);
    EXPECT_EQ(cooled->CoolingSystem()->GetWaterLoop()->Name(), "EF-LOOP");
    // Disabling the cooling makes the cooled system point at the dummy chilled loop, EFY-LOOP,
    // instead of EF-LOOP.
    cooled->CoolingSystem()->SetEnabled(false);
    EXPECT_EQ(cooled->CoolingSystem()->GetWaterLoop()->Name(), "EFY-LOOP");
}

// Each input asks the building again: a system added between two inputs brings its loops in, for the
// building, for the loop, and for the next input's answers, while one input's answers hold for its whole part.
TEST_F(TWaterLoopsTest, LoopNeedsFollowTheBuildingFromOneInputToTheNext)
{
    // A single type-7 system needs neither the hot nor the chilled loop at first.
    AddServed(sys7, 100);
    TXJCustomWaterLoop& hot = Loop(wltHot);
    TXJCustomWaterLoop& chilled = Loop(wltChilled);
    {
        const TXJLoopNeedsScope first(*Building);
        EXPECT_FALSE(Building->GetNeedWaterLoop(wltHot));
        EXPECT_FALSE(hot.Enabled());
        EXPECT_FALSE(chilled.Enabled());
        // A scope nested inside an open one answers as the outer one does.
        const TXJLoopNeedsScope nested(*Building);
        EXPECT_FALSE(Building->GetNeedWaterLoop(wltHot));
    }
    AddHotWaterHeated(100, true);
    AddChilledWaterCooled(50);
    // Outside any scope, the building answers at once for systems just added.
    EXPECT_TRUE(Building->GetNeedWaterLoop(wltHot)) << "between two inputs";
    EXPECT_TRUE(chilled.Enabled()) << "between two inputs";
    {
        const TXJLoopNeedsScope second(*Building);
        // A scope opened after the additions sees them too.
        EXPECT_TRUE(hot.Enabled());
        EXPECT_TRUE(Building->GetNeedWaterLoop(wltChilled));
        EXPECT_FALSE(Building->GetNeedWaterLoop(wltHeatPump));
    }
}

// A dual-duct system's terminals are taken off their hot-water source as the system is written: the loop
// needs the building answers within the part follow it, as they do with no scope open.
TEST_F(TWaterLoopsTest, LoopNeedsFollowASystemAdjustedWithinThePart)
{
    TXJHvacCustomSystem* dual = AddHotWaterHeated(100, false);
    dual->SetsysDualDuct(true);
    const TXJLoopNeedsScope part(*Building);
    ASSERT_TRUE(Building->GetNeedWaterLoop(wltHot));
    // AdjustComponents takes the dual-duct terminals off hot water, and the open scope's answer
    // changes with it.
    dual->AdjustComponents();
    EXPECT_FALSE(Building->GetNeedWaterLoop(wltHot));
}

}   // namespace
