// Refrigerated counters and cold rooms: their levels and cabinets, the engine input they write and the
// variable lists they read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../hvac/HvacTestSupport.h"
#include "Brel.ValEdit.h"
#include "Plat.StringList.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJInputFile.h"
#include "TXJMsgValidationList.h"
#include "TXJProject.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.utils.h"

namespace {

// Builds a string list holding the given literal lines, in order.
plat::TStringList Lines(std::initializer_list<const char*> L)
{
    plat::TStringList sl;
    for (const char* l : L) sl.Add(l);
    return sl;
}

// A space whose engine reports give fixed unmet heating hours.
class TSizedSpace : public hvactest::TTestSpace {
public:
    using TTestSpace::TTestSpace;
    // The unmet heating hours that the override reports for heating; every other mode reports 0.
    double Heating = 0;
    double GetUnderSizingHours(TXJEnergyTransfertMode Mode) const override { return Mode == etmHeating ? Heating : 0; }
};

// Each test gets one building whose calculation type it can change, with one space on a system.
// SetUp fills the building variables that the refrigeration reads and the template library that
// ExecuteSystem writes into.
class TRefrigerationTest : public hvactest::THvacBuildingTest {
protected:
    void SetUp() override
    {
        THvacBuildingTest::SetUp();
        RegisterProjectLinks();
        // Spaces of undefined type are created as TSizedSpace, so tests can set their unmet hours
        // and cast back to it.
        ModelFactories().SetSpace(ctUndefined, [](TXJCustomBuilding* b) { return XJCreate<TSizedSpace>(b); });
        // Test data: the building variables the refrigeration reads ("|" separates the values by index).
        SimulationGlobals().BuildingView.Fill(std::make_unique<TXJvarFile>(
            Lines({"[V.BUILDING]", "REFR_CFPR=0.01", "REFR_DPR=0.2", "COLD_CFPR=0.02", "COLD_DPR=0.3", "TL_T=24",
                   "REFR_SUBC=1|1.1", "TL_NLR=0.5", "TL_EVAP=0|-30|-10|0", "TL_COND=0|40|35|30",
                   "REFR_PREC=0|0.1|0.5|0.8|1", "REFR_TCON=40|41|42|43|44|45", "REFR_ASW=1|2|3|4|5|6",
                   "REFR_DESH=0|50|55|60|65|70", "COLD0=0|0|2|3|4|5", "REFR_HUMD=H0|H1|H2", "REFR_CTRL=C0|C1|C2",
                   "REFR_HUM0=Z0|Z1|Z2"}),
            std::string("V.BUILDING")));
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
        // REFR.0 and REFR.2 repeat per cabinet, while REFR.1 and REFR.3 frame the numbered list
        // once per level that has cabinets. The expected output shows SEP as "," between items and
        // ";" after the last.
        Input().loadLib(Lines({"[==REFR.0==]", "cab <#REFR_NAME>", "[==REFR.1==]", "head", "[==REFR.2==]",
                               "<#NO> <#REFR_NAME><#SEP>", "[==REFR.3==]", "tail", "[==SY-ON==]", "on",
                               // The space's occupancy: half all year.
                               "[== SY-12-OC ==]", "SY-12-OC = SCHEDULE", "THRU DEC 31 (ALL) (1,24) (0.5)", ".."}));
        // The first building uses an undefined calculation type; DOE-2 tests call UseCalculation
        // again, which replaces this building.
        UseCalculation(ctUndefined);
    }
    void TearDown() override
    {
        // The shared editor pointer is cleared before FEditor is destroyed along with the fixture.
        SharedValueListEditor = nullptr;
        // Building is reset before FCalc because the building was constructed with FCalc's raw
        // pointer.
        Building.reset();
        FCalc.reset();
        THvacBuildingTest::TearDown();
    }
    // A fresh building whose calculation is of that type, with one space served by a system of Type.
    void UseCalculation(TXJCalculationType Type, TXJHvacSystemType SystemType = sys4)
    {
        // The old building is dropped before its calculation is replaced, for the same reason as
        // in TearDown.
        Building.reset();
        FCalc = XJCreate<TXJCustomCalculation>();
        FCalc->SetTypeOf(Type);
        Building = std::make_unique<TXJCustomBuilding>(nullptr, FCalc.get(), nullptr);
        System = AddSystem(SystemType);
        Space = AddSpace(System);
    }
    static TXJInputFile& Input() { return *SimulationGlobals().TemplateLibrary.Get(); }
    // Returns the value written under Name in the template library's value list.
    static std::string Field(const std::string& Name) { return Input().ListVal.Values(Name); }
    static void ClearRecord()
    {
        // All three stores are emptied so each check sees only what the next write produces.
        Input().clear();
        Input().ListSECTinput.Clear();
        Input().ListInput.Clear();
    }
    TXJRefrigeratedCounter* Counter() { return Building->NewRefrigeratedCounter(Space); }
    TXJColdRoom* ColdRoom() { return Building->NewColdRoom(Space); }
    // Adds one row per key to FEditor and publishes FEditor as the shared editor. The texts that
    // LoadVarList reads below are items of these lists.
    void PickLists(std::initializer_list<std::pair<const char*, const char*>> Lists)
    {
        for (const auto& [key, items] : Lists) {
            // Each row is added as "key=" with an empty value, and its name and pick list are set
            // through the returned row index.
            const int row = FEditor.Strings().Add(std::string(key) + "=");
            FEditor.Strings().ItemProps(row).SetName(key);
            FEditor.Strings().ItemProps(row).PickList().SetText(items);
        }
        SharedValueListEditor = &FEditor;
    }

    std::unique_ptr<TXJCustomCalculation> FCalc;
    TXJHvacCustomSystem* System = nullptr;
    hvactest::TTestSpace* Space = nullptr;
    TBrelValueListEditor FEditor;
};

TEST_F(TRefrigerationTest, EnabledFromACabinetLengthThroughTheLevelToASys4System)
{
    TXJRefrigeratedCounter* c = Counter();
    TXJCustomTemperatureLevel* low = c->TemperatureLevels().Items(0);
    // A cabinet of length 0 is not enabled, and neither are its level and its counter.
    TXJDisplayCabinet* cab = low->NewCabinet(rdtClass1, 0, 10, 20, 5, 100);
    EXPECT_FALSE(cab->GetEnabled());
    EXPECT_FALSE(low->GetEnabled());
    EXPECT_FALSE(c->GetEnabled()) << "no cabinet with a length";
    EXPECT_EQ(Building->RefrigeratedCounters().CounterOfSpace(Space), nullptr) << "a disabled counter is skipped";
    // A length of 2 enables the cabinet, and through it the level and the counter.
    cab->SetLength(2);
    EXPECT_TRUE(low->GetEnabled());
    EXPECT_TRUE(c->GetEnabled());
    EXPECT_EQ(Building->RefrigeratedCounters().CounterOfSpace(Space), c);
    EXPECT_EQ(Building->RefrigeratedCounters().CounterOfSystem(System), c);

    // This is a fresh building on a sys1 system, where a cabinet of length 2 still leaves the
    // counter disabled.
    UseCalculation(ctUndefined, sys1);
    TXJRefrigeratedCounter* other = Counter();
    other->TemperatureLevels().Items(0)->NewCabinet(rdtClass1, 2, 10, 20, 5, 100);
    EXPECT_FALSE(other->GetEnabled()) << "only a sys4 system serves refrigeration";
    EXPECT_EQ(Building->RefrigeratedCounters().CounterOfSpace(Space), nullptr);
}

TEST_F(TRefrigerationTest, LevelValues)
{
    TXJRefrigeratedCounter* c = Counter();
    TXJCustomTemperatureLevel* low = c->TemperatureLevels().Items(0);
    // 150 kW of fans, lighting and anti-fogging: the auxiliary power stops at 100 kW.
    low->NewCabinet(rdtClass1, 10, 5000, 5000, 5000, 1000);
    EXPECT_DOUBLE_EQ(low->GetAuxiliairyPower(), 100);
    EXPECT_DOUBLE_EQ(low->GetTotalPower(), 100 * 3412.969 + 10000);
    // Efficiency 0: EER 1, COP 1 / 3.41214163312794, no recovered power.
    EXPECT_DOUBLE_EQ(low->GetEnergyEfficiencyRatio(), 1);
    EXPECT_DOUBLE_EQ(low->GetCOP(), 1 / 3.41214163312794);
    EXPECT_DOUBLE_EQ(low->GetTotalPowerRecup(), 0);
    // With sub-cooling, an efficiency of 2 is multiplied by position 1 of REFR_SUBC, 1.1, giving
    // 2.2.
    low->SetEfficiency(2);
    low->SetSubCooling(true);
    EXPECT_DOUBLE_EQ(low->GetEnergyEfficiencyRatio(), 2.2) << "REFR_SUBC at index 1 with sub-cooling";
    EXPECT_DOUBLE_EQ(low->GetTotalPowerRecup(), low->GetTotalPower() * (3.41214163312794 / 2 + 1));
    EXPECT_EQ(low->Name(), "-REFR-BT");
    EXPECT_EQ(low->RefNo(), 1);
    // The low level reads position 1 of TL_EVAP, -30, and the ambient temperature comes from TL_T,
    // 24.
    EXPECT_DOUBLE_EQ(low->GetEvapTemp(), -30);
    EXPECT_DOUBLE_EQ(low->AmbientTemperature(), 24);
    // Lighting regulation without lighting: no schedule and a ratio of 1.
    TXJCustomTemperatureLevel* high = c->TemperatureLevels().Items(2);
    // The fourth argument, lighting, is 0, so lighting regulation has nothing to regulate.
    high->NewCabinet(rdtClass2, 3, 100, 0, 50, 10);
    high->SetLightingRegulation(true);
    EXPECT_FALSE(high->GetNeedLightingSchedule());
    EXPECT_DOUBLE_EQ(high->GetNoLightingRatio(), 1);
}

TEST_F(TRefrigerationTest, LevelByNumber)
{
    TXJRefrigeratedCounter* c = Counter();
    const struct {
        int n;
        TXJCustomTemperatureLevel* level;
    } cases[] = {{0, nullptr},
                 {1, c->TemperatureLevels().Items(0)},
                 {3, c->TemperatureLevels().Items(2)},
                 {4, nullptr},
                 {200, nullptr}};
    // Level numbers are 1-based: 1 and 3 give the first and third levels, while 0, 4 and 200 give
    // null.
    for (const auto& k : cases) EXPECT_EQ(c->TemperatureLevels().LevelByNumber(k.n), k.level) << k.n;
    EXPECT_EQ(c->TemperatureLevels().Items(0)->typeOf(), rtlLow);
}

TEST_F(TRefrigerationTest, CondenserPowersAndHeatRecovery)
{
    TXJRefrigeratedCounter* c = Counter();
    // 1,200,000 BTU/h of load on the low level, nothing else.
    c->TemperatureLevels().Items(0)->NewCabinet(rdtClass1, 1, 0, 0, 0, 1200000);
    EXPECT_DOUBLE_EQ(c->TemperatureLevels().GetCondenserFanPower(), 0.0105);
    EXPECT_DOUBLE_EQ(c->TemperatureLevels().GetCondenserPumpPower(), 0.042);
    // Custom recovery with a power of 0 recovers nothing. No level gets a heat recovery unit, so
    // REC_BT and REC_HT read NO. The fan and pump powers are written with six decimals.
    c->SetHeatRecovery(rhrtCustomValue);
    c->SetHeatRecoveryPower(0);
    EXPECT_DOUBLE_EQ(c->HeatRecPower(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(c->TemperatureLevels().Items(i)->GetHTrecUnit());
    c->ExecuteSystem();
    EXPECT_EQ(Field("REFR_FAN_KW"), "0.010500");
    EXPECT_EQ(Field("REFR_PUMP_KW"), "0.042000");
    EXPECT_EQ(Field("REC_BT"), "NO");
    EXPECT_EQ(Field("REC_HT"), "NO");
}

TEST_F(TRefrigerationTest, ColdRoomUnderDoe2)
{
    UseCalculation(ctDOE2);
    TXJColdRoom* room = ColdRoom();
    // Cold-room levels are TXJTemperatureLevelColdRoom, so the cast reaches SetArea and the load
    // values.
    auto* low = static_cast<TXJTemperatureLevelColdRoom*>(room->TemperatureLevels().Items(0));
    ASSERT_EQ(low->DisplayCabinets().Count(), 1);
    // Under DOE-2 the built-in cabinet is 3.280839895013 long; otherwise it is 1.0, as the next
    // test shows.
    EXPECT_DOUBLE_EQ(low->DisplayCabinets().Items(0)->Length(), 3.280839895013);
    EXPECT_FALSE(low->GetEnabled());
    low->SetArea(100);
    EXPECT_TRUE(low->GetEnabled());
    // The low level reads c = 2 (position 2) and a = 3 (position 3) of COLD0.
    EXPECT_NEAR(low->GetLoadValue(), 10 * 3 + 100 * 2, 1e-9);
    low->SetAreaVentilation(2);
    // 2 × the area of 100 = 200.
    EXPECT_NEAR(low->GetVentilationValue(), 200, 1e-9);
}

TEST_F(TRefrigerationTest, ColdRoomCabinetIsOneFootLongOtherwise)
{
    TXJColdRoom* room = ColdRoom();
    // A cold room has two levels, each with one built-in cabinet.
    EXPECT_EQ(room->TemperatureLevels().Count(), 2);
    EXPECT_DOUBLE_EQ(room->TemperatureLevels().Items(1)->DisplayCabinets().Items(0)->Length(), 1.0);
    EXPECT_EQ(room->Tag2(), "COLD");
    EXPECT_EQ(room->TagLogic(), "coldroom");
}

TEST_F(TRefrigerationTest, WritingFieldsSectionsAndLastingChanges)
{
    TXJRefrigeratedCounter* c = Counter();
    TXJCustomTemperatureLevel* low = c->TemperatureLevels().Items(0);
    // Three cabinets of lengths 1, 2 and 3 go on the low level only.
    for (double len : {1.0, 2.0, 3.0}) low->NewCabinet(rdtClass1, len, 10, 0, 0, 100);
    c->SetTypeOfDehum(dhtDesiccant);
    System->VentilationSystem().OutsideAirSystem().SetCO2Sensor(true);
    EXPECT_EQ(c->CondenserControl(), rcctUndefined);
    TXJvarList dump;
    c->Vlist(dump);
    // Vlist leaves the condenser control undefined.
    EXPECT_EQ(c->CondenserControl(), rcctUndefined) << "a dump changes nothing";
    // ExecuteSystem changes state for good. The condenser control becomes two-speed and the CO2
    // sensor is switched off. Dehumidification is enabled at REFR_DESH position 4, which is 65.
    c->ExecuteSystem();
    EXPECT_EQ(Field("REFR_COND_CTRL"), "TWO-SPEED-FANS");
    EXPECT_EQ(c->CondenserControl(), rcctTwoSpeed);
    EXPECT_FALSE(System->VentilationSystem().OutsideAirSystem().CO2Sensor());
    ASSERT_NE(System->CoolingSystem(), nullptr);
    EXPECT_TRUE(System->CoolingSystem()->DehumidificationSystem().Enabled());
    EXPECT_DOUBLE_EQ(System->CoolingSystem()->DehumidificationSystem().PeekSetPoint(), 65) << "REFR_DESH at index 4";
    EXPECT_EQ(Field("deshum"), "5");
    EXPECT_EQ(Field("REFR_HUMD"), "H0");
    const std::vector<std::string> out = Input().ListInput.ToVector();
    // Each cabinet writes a cab line first. The level then writes head, one numbered line per
    // cabinet ending in "," or, for the last, ";", and then tail.
    const std::vector<std::string> expected{"cab -REFR-BT-1", "cab -REFR-BT-1", "cab -REFR-BT-1", "head",
                                            "1 -REFR-BT-1,",  "2 -REFR-BT-1,",  "3 -REFR-BT-1;",  "tail"};
    std::vector<std::string> refr;
    // Keeps only the refrigeration lines: cab lines, head, tail, and numbered lines whose second
    // character is a space.
    for (const auto& l : out)
        if (l.rfind("cab", 0) == 0 || l == "head" || l == "tail" || (l.size() > 1 && l[1] == ' ')) refr.push_back(l);
    EXPECT_EQ(refr, expected) << "the medium and high levels have no cabinet section";
}

TEST_F(TRefrigerationTest, LoadVarListCutsCountsAndDoesNotDuplicate)
{
    PickLists({{"C0_DEFR", "Aucun\nElectrique\nAir\nGaz chaud\n"}, {"C3_TCON", "Air\nEau\nEvaporatif\n"}});
    TXJRefrigeratedCounter* c = Counter();
    // C0_NB=2 with L0/T0 and L1/T1 describes two cabinets. COUNT=7 is more than there are levels,
    // and no C3_RECP is given.
    const plat::TStringList sl = Lines({"COUNT=7", "C0_NB=2", "C0_L0=2", "C0_T0=4a", "C0_L1=3", "C0_T1=8C",
                                        "C0_DEFR=Gaz chaud", "C0_EFF=1.5", "C0_SUBC=1", "C3_TCON=Eau"});
    c->LoadVarList(sl);
    // The list is read twice; the second reading must reuse the two cabinets, not add more.
    c->LoadVarList(sl);
    TXJCustomTemperatureLevel* low = c->TemperatureLevels().Items(0);
    ASSERT_EQ(low->DisplayCabinets().Count(), 2) << "a second reading adds no cabinet";
    // T0=4a gives class 4a, and T1=8C is kept as the tag.
    EXPECT_EQ(low->DisplayCabinets().Items(0)->TypeOf(), rdtClass4a);
    EXPECT_EQ(low->DisplayCabinets().Items(1)->GetTag(), "8C");
    EXPECT_EQ(low->Defrosting(), rdftHotGas);
    EXPECT_DOUBLE_EQ(low->Efficiency(), 1.5);
    EXPECT_TRUE(low->SubCooling());
    EXPECT_EQ(c->TypeOfCondenser(), rctWaterCooled);
    // Without C3_RECP the counter's recovery power is 1.0; the cold room below reads 0.
    EXPECT_DOUBLE_EQ(c->HeatRecoveryPower(), 1.0) << "C3_RECP missing";

    TXJColdRoom* room = ColdRoom();
    // F1_AREA sets the area of the second level, Items(1).
    room->LoadVarList(Lines({"CROOM=5", "F1_AREA=50"}));
    EXPECT_DOUBLE_EQ(static_cast<TXJTemperatureLevelColdRoom*>(room->TemperatureLevels().Items(1))->Area(), 50);
    EXPECT_DOUBLE_EQ(room->HeatRecoveryPower(), 0);
}

TEST_F(TRefrigerationTest, SystemFieldsInOrderAndDisabledLevelsWithoutCabinets)
{
    UseCalculation(ctDOE2);
    TXJRefrigeratedCounter* c = Counter();
    // The only cabinet is on the medium level, Items(1).
    c->TemperatureLevels().Items(1)->NewCabinet(rdtClass1, 2, 10, 0, 0, 100);
    c->SetTypeOfCondenser(rctWaterCooled);
    c->SetDischargePressureControl(rdpcVariable90F);
    c->ExecuteSystem();
    const std::vector<std::string> order{"counter",        "deshum",         "REFR_COND",      "REFR_REC_PUI",
                                         "REFR_COND_TEMP", "REFR_COND_TYPE", "REFR_COND_CTRL", "REFR_SETP_CTRL",
                                         "REFR_FAN_KW",    "REFR_PUMP_KW",   "REFR_ASW_LO",    "REFR_ASW_HI",
                                         "condwc",         "PUI_BT"};
    int last = -1;
    for (const auto& name : order) {
        const int at = Input().ListVal.IndexOfName(name);
        // Each field must come after the previous one in the value list. A missing field reads -1
        // and fails this comparison.
        EXPECT_GT(at, last) << name;
        last = at;
    }
    EXPECT_EQ(Field("condwc"), "1");
    EXPECT_EQ(Field("REFR_COND"), "2");
    EXPECT_EQ(Field("REFR_SETP_CTRL"), "VARIABLE");
    EXPECT_EQ(Field("REFR_COND_TYPE"), "WATER");
    // Water cooling writes condwc 1 and REFR_COND 2. REFR_COND_TEMP reads position (2 − 1) × 2 = 2
    // of REFR_TCON, which is 42.
    EXPECT_EQ(Field("REFR_COND_TEMP"), "42") << "index (2 - 1) * 2 of REFR_TCON";
    // Every level writes its fields; the last one written is the high level, which has no cabinet.
    EXPECT_EQ(Field("TL_NAME"), "-REFR-HT");
    // KW_BT is 0 because the low level has no cabinet.
    EXPECT_EQ(Field("KW_BT"), "0");
    const std::vector<std::string> out = Input().ListInput.ToVector();
    EXPECT_EQ(std::count(out.begin(), out.end(), std::string("head")), 1) << "only the medium level has cabinets";
    // DOE-2: the sensible and latent schedules and one "on" schedule per level without lighting schedule.
    const std::string ids = IntToCodeStr(System->RefNo(), 2, false);
    // IDS holds the system's RefNo coded by IntToCodeStr to two characters.
    EXPECT_EQ(Field("IDS"), ids);
    // No level has a lighting schedule, so each of BT, MT and HT gets an "on" schedule next to SEN
    // and LAT.
    for (const std::string& name : {"SEN" + ids, "LAT" + ids, "BT" + ids, "MT" + ids, "HT" + ids})
        EXPECT_GE(Input().ListSCH2input.IndexOf(name), 0) << name;
}

TEST_F(TRefrigerationTest, TerminalHeatingFollowsTheBaseboard)
{
    TXJRefrigeratedCounter* c = Counter();
    TXJHvacCustomHeatingSystem* heating = System->HeatingSystem();
    ASSERT_NE(heating, nullptr);
    ASSERT_NE(heating->Terminal(), nullptr);
    ASSERT_NE(heating->BaseBoard(), nullptr);
    const struct {
        TXJHeatingSource baseboard, terminal;
    } cases[] = {{hsNone, hsElectricity}, {hsElectricity, hsElectricity}, {hsHotWater, hsHotWater}};
    for (const auto& k : cases) {
        heating->BaseBoard()->Source().SetTypeOf(k.baseboard);
        // ExecuteSys runs after each change, because that is where the terminal source is set.
        c->ExecuteSys();
        EXPECT_EQ(heating->Terminal()->Source().TypeOf(), k.terminal) << static_cast<int>(k.baseboard);
    }
    // Dryotron is not one of the types that enable the system's dehumidification.
    c->SetTypeOfDehum(dhtDryotron);
    c->ExecuteSys();
    ASSERT_NE(System->CoolingSystem(), nullptr);
    EXPECT_FALSE(System->CoolingSystem()->DehumidificationSystem().Enabled()) << "only Dx and desiccant";
}

TEST_F(TRefrigerationTest, HeatingUnderSizingOfASys4ServingRefrigeration)
{
    // The fixture's factory makes the space a TSizedSpace, so this cast holds.
    auto* space = static_cast<TSizedSpace*>(Space);
    space->Heating = 150;
    space->SetZoneArea(100);
    System->VentilationSystem().SetSetPointReset(false);
    TXJRefrigeratedCounter* c = Counter();
    c->TemperatureLevels().Items(0)->NewCabinet(rdtClass1, 2, 10, 0, 0, 100);
    ASSERT_TRUE(System->HasRefrigeration());
    space->CheckUnderSizing();
    // Exactly one error is logged: 150 unmet hours on a sys4 system that serves refrigeration.
    ASSERT_EQ(Building->Errors().Count(), 1);
    EXPECT_EQ(Building->Errors().Codes(0), 100078) << "serves refrigeration";
}

TEST_F(TRefrigerationTest, DumpsChangeNothing)
{
    TXJRefrigeratedCounter* c = Counter();
    c->TemperatureLevels().Items(0)->NewCabinet(rdtClass1, 2, 10, 5, 1, 100);
    TXJColdRoom* room = ColdRoom();
    static_cast<TXJTemperatureLevelColdRoom*>(room->TemperatureLevels().Items(0))->SetArea(10);
    TXJvarList sl;
    sl.Init("dump");
    c->Vlist(sl);
    room->Vlist(sl);
    // The dump reports the two-speed tag that the system write would set, while the counter's own
    // control stays undefined.
    EXPECT_EQ(c->CondenserControl(), rcctUndefined);
    EXPECT_EQ(sl.GetVarS("AirCondenserControlTag", ""), "TWO-SPEED-FANS");
    EXPECT_EQ(sl.GetVarS("Equipment", ""), "counter");
}

TEST_F(TRefrigerationTest, LightingScheduleAndAntiFoggingFunctionSchedule)
{
    UseCalculation(ctDOE2);
    Space->SetScheduleIdx("12");
    TXJRefrigeratedCounter* c = Counter();
    TXJCustomTemperatureLevel* low = c->TemperatureLevels().Items(0);
    // The arguments are length 2, fans 300, lighting 500, anti-fogging 200 and load 100.
    low->NewCabinet(rdtClass1, 2, 300, 500, 200, 100);
    low->SetLightingRegulation(true);
    c->SetAntiFogging(raft50pc);
    ASSERT_TRUE(low->GetNeedLightingSchedule());
    // Fans and anti-fogging are half of the auxiliary power, times TL_NLR.
    EXPECT_DOUBLE_EQ(low->GetNoLightingRatio(), 0.5 * 0.5);
    c->ExecuteSystem();
    const std::string ids = IntToCodeStr(System->RefNo(), 2, false);
    EXPECT_EQ(Field("SY_BT" + ids), "SY-BT" + ids);
    // The cabinet uses its level's lighting schedule SY-BT plus IDS, and anti-fogging adds SY-X
    // plus IDS. REFR_HEAT is written with two decimals.
    EXPECT_EQ(Field("SY_REFR"), "SY-BT" + ids) << "the cabinet follows its level's lighting schedule";
    EXPECT_EQ(Field("SY_X" + ids), "SY-X" + ids) << "DOE-2.1E with anti-fogging";
    EXPECT_EQ(Field("REFR_HEAT"), "100.00");
    // A level with a lighting schedule gets no "on" schedule.
    EXPECT_EQ(Input().ListSCH2input.IndexOf("BT" + ids), -1) << "no \"on\" schedule for a lit level";
}

TEST_F(TRefrigerationTest, CondenserTemperatureAntiSweatAndHeatRecoveryByChoice)
{
    TXJRefrigeratedCounter* c = Counter();
    c->TemperatureLevels().Items(0)->NewCabinet(rdtClass1, 1, 0, 0, 0, 1000);
    c->TemperatureLevels().Items(0)->SetEfficiency(2);
    // With an efficiency of 2 and a load of 1000 on a length of 1, the full recovery is 1000 ×
    // (3.41214163312794 / 2 + 1).
    const double recup = 1000 * (3.41214163312794 / 2 + 1);
    const struct {
        TXJDischargePressureControl control;
        TXJCondenserType condenser;
        TXJAntiFoggingControlType anti;
        TXJHeatRecoveryType recovery;
        double temp, asLo, asHi, recPower;
        const char* setPoint;
    } cases[] = {
        // Without control the index is -2: the lookup reads position 1.
        {rdpcNone, rctAirCooled, raftNone, rhrtNone, 41, 1, 2, 0, "x"},
        {rdpcFixed105F, rctAirCooled, raft50pc, rhrtDesuperheat, 40, 3, 4, 0.1 * recup, "FIXED"},
        {rdpcVariable60F, rctEvaporative, raftProportional, rhrtCondensation100pc, 45, 5, 6, recup, "VARIABLE"},
    };
    for (const auto& k : cases) {
        // Each failure is labelled with the discharge control of its case.
        SCOPED_TRACE(static_cast<int>(k.control));
        c->SetDischargePressureControl(k.control);
        c->SetTypeOfCondenser(k.condenser);
        c->SetAntiFogging(k.anti);
        c->SetHeatRecovery(k.recovery);
        EXPECT_DOUBLE_EQ(c->GetCondenserTemp(), k.temp);
        EXPECT_DOUBLE_EQ(c->GetAntiSweatLimit(0), k.asLo);
        EXPECT_DOUBLE_EQ(c->GetAntiSweatLimit(1), k.asHi);
        EXPECT_NEAR(c->HeatRecPower(), k.recPower, 1e-9);
        EXPECT_EQ(c->SetPointControlKeyword(), k.setPoint);
    }
}

TEST_F(TRefrigerationTest, CabinetDefrostPowerAndRatios)
{
    TXJRefrigeratedCounter* c = Counter();
    TXJCustomTemperatureLevel* low = c->TemperatureLevels().Items(0);
    TXJCustomTemperatureLevel* mid = c->TemperatureLevels().Items(1);
    // The arguments are length 2, fans 100, lighting 50, anti-fogging 50 and a load of 3412.969,
    // which is 1000 W. The capacity is 1000 + 200 = 1200 per length and 2400 for the whole
    // cabinet.
    TXJDisplayCabinet* cab = low->NewCabinet(rdtClass1, 2, 100, 50, 50, 3412.969);
    mid->NewCabinet(rdtClass2, 1, 0, 0, 0, 1000);
    EXPECT_DOUBLE_EQ(cab->LoadW(), 1000);
    EXPECT_DOUBLE_EQ(cab->TotalCapacity(), 1200);
    EXPECT_DOUBLE_EQ(cab->CabTotalCapacity(), 2400);
    EXPECT_DOUBLE_EQ(cab->DefrostPower(), 0) << "no defrost with termination";
    low->SetDefrosting(rdftHotGas);
    // Hot gas defrost gives 1150 × 0.2 = 230; air-cooled defrost gives 0.
    EXPECT_DOUBLE_EQ(cab->DefrostPower(), 1150 * 0.2);
    low->SetDefrosting(rdftAirCooled);
    EXPECT_DOUBLE_EQ(cab->DefrostPower(), 0);
    // The anti-fogging ratio is 50 × 2 over the auxiliary 200 × 2: 100 / 400 = 0.25.
    EXPECT_DOUBLE_EQ(low->GetAntiFoggingRatio(), 100.0 / 400);
    // The defrost ratios are split across the levels with cabinets, so low and medium together
    // give 1.
    EXPECT_DOUBLE_EQ(low->GetDefrostRatio() + mid->GetDefrostRatio(), 1);
    // The list's capacity sums the enabled cabinets without their lengths, the condenser fans use it.
    EXPECT_DOUBLE_EQ(low->GetCondenserFanPower(), 0.01 * 1200);
    EXPECT_EQ(cab->Name(), "-REFR-BT-1");
}

}   // namespace
