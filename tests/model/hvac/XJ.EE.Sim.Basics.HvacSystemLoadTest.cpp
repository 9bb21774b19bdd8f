// An HVAC system's defaults from the variable view of its type, and a system read from its value list:
// served spaces, coil values, heat sources with their meters, the ventilation's choices from the "G.SYS"
// pick lists and the flags.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "Brel.ValEdit.h"
#include "HvacTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.StringList.h"
#include "TXJCustomInputFile.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Utils.h"

namespace {

// MOR_TEST_FIXTURES is given at build time. The file holds the value-list editor configuration
// whose "G.SYS" group gives the pick lists used by THvacSystemPickTest.
const std::string ConfigFile = std::string(MOR_TEST_FIXTURES) + "/model/ValuesEditor.sys.test.xml";

// Keeps the order of the texts; the result serves both as a view's lines and as a system's value
// list.
plat::TStringList Lines(std::initializer_list<const char*> L)
{
    plat::TStringList sl;
    for (const char* l : L) sl.Add(l);
    return sl;
}

class THvacSystemLoadTest : public hvactest::THvacBuildingTest {
protected:
    void SetUp() override
    {
        THvacBuildingTest::SetUp();
        // Every motor efficiency falls back to this building default. This is why the supply and
        // return fans read 0.9 below, though the view gives no motor efficiency.
        ModelLinks().BuildingDefaultMotorEfficiency = [](const TXJCustomBuilding*) { return 0.9; };
    }
    // The view of a type, in place of the one loaded before.
    static void SystemView(TXJHvacSystemType Type, std::initializer_list<const char*> L)
    {
        // The section header must carry the same name that TXJvarFile is given, or the view's
        // variables are not found under it.
        const std::string name = "V.SYS" + std::to_string(static_cast<int>(Type));
        plat::TStringList sl = Lines(L);
        sl.Insert(0, "[" + name + "]");
        // Dropping the view loaded before lets Fill install the new file for this type only; the
        // views of other types stay as they were.
        SimulationGlobals().SystemViews[Type].Reset();
        SimulationGlobals().SystemViews[Type].Fill(std::make_unique<TXJvarFile>(sl, name));
    }
    // A system of the type read from the list, after the defaults of an empty view.
    TXJHvacCustomSystem* Loaded(TXJHvacSystemType Type, std::initializer_list<const char*> L)
    {
        // AddSystem first builds the system with the type's defaults. LoadVarList then reads the
        // list over them, and some absent keys reset values rather than keeping them.
        TXJHvacCustomSystem* s = AddSystem(Type);
        s->LoadVarList(Lines(L));
        return s;
    }
    static TXJHvacCustomHeatingSystem& Heating(TXJHvacCustomSystem* s) { return *s->HeatingSystem(); }
};

// Test data: a view of a built-up variable-volume system (type 9).
TEST_F(THvacSystemLoadTest, InitVarTakesEveryDefaultFromTheViewOfTheType)
{
    SystemView(sys9,
               {"RF_TEMP_SET=55",
                "RF_TEMP_LIMIT=52",
                "CH_TEMP_SET=95",
                "CH_TEMP_LIMIT=105",
                "CH_SHI=70",
                "TYPE_CTRL=outdoor-reset",
                "CHBB_DT=3",
                "CHBB_RC=SY-RESET",
                "CHBB_MULTF=1.5",
                "CHZH_DT=4",
                "VENT_CTRL=Cycling",
                "VENT_CTRL_RAT=(0.5, 1.0, 0.5, 0.5)",
                "VENT_EMPLACEMENT=DRAW-THROUGH",
                "VENT_DT=1.2",
                "PUIS_CH_BLOC=0.05",
                "OUV_MIN_SUP=0.4",
                "PCOUV_MIN_MAX=0.3",
                "EFF_ALI_MEC=0.65",
                "PRES_STAT_MAX=4",
                "RET_MEC_EFF=0.55",
                "RET_STAT_MAX=2",
                "HUMD_DIM=2.5",
                "EVAC_KW_CFM_Z=0.0003",
                "AN_MAX=0.8",
                "AN_TMIN=-10",
                "AN_TMAX=70"});
    // The view must be in place before NewHvac, because the defaults are read from it while the
    // system is built.
    TXJHvacCustomSystem* s = Building->NewHvac(sys9, sysNil, true);
    // The flags and the view come first: the coils read the view of the type.
    EXPECT_TRUE(s->sysVariable());
    EXPECT_EQ(s->vSyst(), SimulationGlobals().SystemViews[sys9].Get());
    EXPECT_EQ(s->CoolingSystem()->SetTemp(), 55);
    EXPECT_EQ(s->CoolingSystem()->LimitTemp(), 52);
    // A built-up system's heating limit is its set temperature (limit mode 1).
    EXPECT_EQ(s->HeatingSystem()->LimitTemp(), 95);
    EXPECT_EQ(s->HeatingSystem()->DefaultLimitTemp(), 105);
    EXPECT_EQ(s->HeatingSystem()->AirMixing().SupplyHiTemp(), 70);

    const TXJBaseBoardHeating& bb = *Heating(s).BaseBoard();
    EXPECT_EQ(bb.ControlType(), bbcOutdoorReset) << "compared without regard to case";
    EXPECT_EQ(bb.AjustmentFactor(), 3);
    EXPECT_EQ(bb.ResetSchedule(), "SY-RESET");
    EXPECT_EQ(bb.MultFactor(), 1.5);
    EXPECT_EQ(Heating(s).Terminal()->AjustmentFactor(), 4);
    EXPECT_EQ(Heating(s).Humidifier()->Source().PeekNominalPower(), 2.5);

    const TXJHvacVentilationSystem& vent = s->VentilationSystem();
    EXPECT_EQ(vent.FanControl(), vfcCycling);
    // The whole ratio text is matched to one enumerator, and DRAW-THROUGH is kept as text.
    EXPECT_EQ(vent.LowSpeedRatios(), vlsrHFHH);
    EXPECT_EQ(vent.MotorPlacement(), "DRAW-THROUGH");
    EXPECT_EQ(vent.PeekDeltaT(), 1.2);
    EXPECT_EQ(vent.CrankcaseHeat(), 0.05);
    EXPECT_EQ(vent.AreaMinFlow(), 0.4);
    EXPECT_EQ(vent.VavBoxMinAperture(), 0.3);
    EXPECT_EQ(vent.MechEfficiency(), 0.65);
    EXPECT_EQ(vent.MaxStaticPressure(), 4);
    EXPECT_EQ(vent.MotorEfficiency(), 0.9);
    EXPECT_EQ(vent.ReturnAirSystem().MechEfficiency(), 0.55);
    EXPECT_EQ(vent.ReturnAirSystem().MaxStaticPressure(), 2);
    EXPECT_EQ(vent.ReturnAirSystem().MotorEfficiency(), 0.9);
    EXPECT_EQ(vent.ExhaustSystem().PowerFlowRatio(), 0.0003);
    EXPECT_EQ(vent.OutsideAirSystem().MaxFraction(), 0.8);
    EXPECT_EQ(vent.OutsideAirSystem().OutsideMinimumTemp(), -10);
    EXPECT_EQ(vent.OutsideAirSystem().OutsideMaximumTemp(), 70);
}

TEST_F(THvacSystemLoadTest, InitVarWithoutTheVariablesReadsThemAsMissing)
{
    // Neither text is in its list, so both controls read undefined. The variables left out of this
    // view read -1 for numbers and "" for text.
    SystemView(sys4, {"TYPE_CTRL=SANS-CONTROLE", "VENT_CTRL=VARIABLE"});
    TXJHvacCustomSystem* s = Building->NewHvac(sys4, sysNil, true);
    EXPECT_EQ(Heating(s).BaseBoard()->ControlType(), bbcUndefined) << "a text not listed";
    EXPECT_EQ(s->VentilationSystem().FanControl(), vfcUndefined);
    EXPECT_EQ(s->VentilationSystem().LowSpeedRatios(), vlsrUndefined) << "absent";
    EXPECT_EQ(Heating(s).BaseBoard()->MultFactor(), -1);
    EXPECT_EQ(Heating(s).BaseBoard()->ResetSchedule(), "");
    EXPECT_EQ(s->VentilationSystem().MaxStaticPressure(), -1);
    EXPECT_EQ(s->VentilationSystem().OutsideAirSystem().MaxFraction(), -1);
}

TEST_F(THvacSystemLoadTest, HeatSourceFromKeywordAndMeter)
{
    struct TCase {
        const char* Keyword;
        int Meter;
        TXJHeatingSource Source;
    };
    // Keywords are matched without regard to case. FURNACE takes its fuel from the meter: 1
    // natural gas, 2 propane, 3 mazout oil. An empty or blank keyword gives hsNone, and a keyword
    // outside the list gives hsHotLtWater.
    const TCase cases[] = {
        {"", 1, hsNone},
        {"  ", 2, hsNone},
        {"NONE", 1, hsNone},
        {"electric", 1, hsElectricity},
        {"HOT-WATER", 1, hsHotWater},
        {"FURNACE", 1, hsNaturalGas},
        {"FURNACE", 2, hsPropane},
        {"Furnace", 3, hsMazoutOil},
        {"HEAT-PUMP", 2, hsHeatPump},
        {"PROCESS", 1, hsProcess},
        {"STEAM", 1, hsHotLtWater},   // not in the list
        // A meter outside 1 .. 3 counts as 1, like a meter that is not a number.
        {"FURNACE", 0, hsNaturalGas},
        {"FURNACE", 4, hsNaturalGas},
        {"FURNACE", -2, hsNaturalGas},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(GetHeatSourceFromKeyword(c.Keyword, c.Meter), c.Source) << '"' << c.Keyword << "\" " << c.Meter;
}

TEST_F(THvacSystemLoadTest, ZonesAddTheSpacesOfTheirPositions)
{
    for (int i = 0; i < 5; ++i) AddSpace(nullptr);
    // Zone numbers count from 1 and the empty entry is skipped, so 3 and 5 give positions 2 and 4.
    // In the name, '$' becomes '_', and SYS_AM=2 is stored as the zero-based 1.
    TXJHvacCustomSystem* s = Loaded(sys7, {"ZONES=3,,5", "SNAME=Toit $1", "XMLID=abc", "SYS_AM=2"});
    const TXJBuildingSpaces& served = s->BuildingSpaces();
    ASSERT_EQ(served.Count(), 2);
    EXPECT_EQ(served.Items(0), Building->BuildingSpaces().Items(2));
    EXPECT_EQ(served.Items(1), Building->BuildingSpaces().Items(4));
    EXPECT_EQ(Building->BuildingSpaces().Items(4)->HvacSystem(), s);
    EXPECT_EQ(s->Name(), "Toit _1");
    EXPECT_EQ(s->XMLID(), "abc");
    EXPECT_EQ(s->IdxAirMakeUp(), 1);
    EXPECT_EQ(Loaded(sys7, {})->IdxAirMakeUp(), -1) << "no make-up air system";

    // A text that is not a number counts as space 1.
    TXJHvacCustomSystem* first = Loaded(sys7, {"ZONES= x , 2"});
    ASSERT_EQ(first->BuildingSpaces().Count(), 2);
    EXPECT_EQ(first->BuildingSpaces().Items(0), Building->BuildingSpaces().Items(0));
}

TEST_F(THvacSystemLoadTest, ZoneNumberOutsideTheSpacesRaisesTheListIndexError)
{
    AddSpace(nullptr);
    AddSpace(nullptr);
    // With two spaces, 3, 0 and -1 are all outside 1 .. 2. Unlike a text that is not a number,
    // they are not brought back to 1 and raise plat::EListError.
    for (const char* zones : {"ZONES=1,3", "ZONES=0", "ZONES=-1"}) {
        TXJHvacCustomSystem* s = AddSystem(sys7);
        EXPECT_THROW(s->LoadVarList(Lines({zones})), plat::EListError) << zones;
    }
}

TEST_F(THvacSystemLoadTest, AtMostAHundredSpaceNumbers)
{
    std::string zones = "ZONES=";
    // Builds one hundred "1" entries and then "9". Served becomes 100 long, so the duplicate
    // numbers of space 1 are not merged.
    for (int i = 0; i < 101; ++i) zones += (i == 100 ? "9" : "1") + std::string(",");
    AddSpace(nullptr);   // space 9 does not exist: the 101st number is never read
    TXJHvacCustomSystem* s = AddSystem(sys7);
    EXPECT_NO_THROW(s->LoadVarList(Lines({zones.c_str()})));
    EXPECT_EQ(s->BuildingSpaces().Count(), 100);
}

TEST_F(THvacSystemLoadTest, CoilValuesKeepTheDefaultSetTemperatureUnlessGiven)
{
    struct TCase {
        const char* Set;   // nullptr: absent
        double Expected;
    };
    // RF_TEMP_SET replaces the set temperature only when it is above 0: absent, 0 and -3 keep the
    // 55 set before the load, and 57.5 replaces it.
    const TCase cases[] = {{nullptr, 55}, {"RF_TEMP_SET=0", 55}, {"RF_TEMP_SET=-3", 55}, {"RF_TEMP_SET=57.5", 57.5}};
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* s = AddSystem(sys7);
        s->CoolingSystem()->SetSetTemp(55);
        s->CoolingSystem()->SetLimitTemp(50);
        s->LoadVarList(c.Set ? Lines({c.Set}) : Lines({}));
        EXPECT_EQ(s->CoolingSystem()->SetTemp(), c.Expected) << (c.Set ? c.Set : "absent");
        // The limit was set to 50 before the load, yet an absent RF_TEMP_LIMIT leaves 0. The limit
        // is always read from the list.
        EXPECT_EQ(s->CoolingSystem()->LimitTemp(), 0) << "an absent limit reads 0";
    }

    // RF_COIL_CAP fills both the coil capacity and the capacity, and RF_COIL_AS=1 turns
    // auto-sizing on while CH_COIL_AS=true does not. RF_TYP=HP gives the heat-pump source.
    TXJHvacCustomSystem* s = Loaded(sys8,
                                    {"RF_TEMP_LIMIT=54.5", "RF_EIR=0.31", "RF_COIL_CAP=120000", "RF_COIL_AS=1",
                                     "RF_SHI=65", "RF_SLO=55", "RF_OHI=80", "RF_OLO=50", "CH_COIL_CAP=90000",
                                     "CH_COIL_AS=true", "CH_EIR=1.25", "cooling=1", "RF_TYP=HP"});
    const TXJHvacCustomCoolingSystem& rf = *s->CoolingSystem();
    EXPECT_EQ(rf.LimitTemp(), 54.5);
    EXPECT_EQ(rf.PeekEfficiency(), 0.31);
    EXPECT_EQ(rf.CoilCapacity(), 120000);
    EXPECT_EQ(rf.Capacity(), 120000);
    EXPECT_TRUE(rf.AutoSize());
    EXPECT_EQ(rf.AirMixing().SupplyHiTemp(), 65);
    EXPECT_EQ(rf.AirMixing().SupplyLoTemp(), 55);
    EXPECT_EQ(rf.AirMixing().OutsideHiTemp(), 80);
    EXPECT_EQ(rf.AirMixing().OutsideLoTemp(), 50);
    EXPECT_EQ(rf.PeekTypeOfSource(), cstHeatPump);
    EXPECT_EQ(s->HeatingSystem()->CoilCapacity(), 90000);
    EXPECT_FALSE(s->HeatingSystem()->AutoSize()) << "a flag is the text \"1\"";
    EXPECT_EQ(s->HeatingSystem()->PeekEfficiency(), 1.25);
}

TEST_F(THvacSystemLoadTest, CoolingAndDehumidificationFlags)
{
    struct TCase {
        const char* Cooling;
        const char* Dehum;
        bool HasCooling, HasDehum;
    };
    // dehumidification=1 turns cooling on even with cooling=0. Any text but exactly "1" leaves
    // cooling off, even though it was enabled before the load.
    const TCase cases[] = {
        {"cooling=1", "dehumidification=0", true, false},
        {"cooling=0", "dehumidification=1", true, true},   // the dehumidification needs the coil
        {"cooling=yes", "dehumidification=", false, false},
        {"cooling= 1", "x=1", false, false},   // texts are compared exactly
    };
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* s = AddSystem(sys4);
        s->CoolingSystem()->SetEnabled(true);
        s->LoadVarList(Lines({c.Cooling, c.Dehum}));
        EXPECT_EQ(s->HasCooling(), c.HasCooling) << c.Cooling << " " << c.Dehum;
        EXPECT_EQ(s->HasDehumidification(), c.HasDehum) << c.Cooling << " " << c.Dehum;
    }
    struct TSource {
        const char* Line;
        TXJCoolingSourceType Source;
    };
    // RF_TYP is compared with case: "dx", an unknown text and an empty one all replace the heat
    // pump set before with cstNone.
    for (const TSource& c : {TSource{"RF_TYP=DX", cstDx}, TSource{"RF_TYP=dx", cstNone}, TSource{"RF_TYP=x", cstNone},
                             TSource{"RF_TYP=", cstNone}}) {
        TXJHvacCustomSystem* s = AddSystem(sys2);
        s->CoolingSystem()->SetTypeOfSource(cstHeatPump);
        s->LoadVarList(Lines({c.Line}));
        EXPECT_EQ(s->CoolingSystem()->PeekTypeOfSource(), c.Source) << c.Line;
    }
}

TEST_F(THvacSystemLoadTest, HeatSourcesTakeTheMeterOfTheirFuel)
{
    // The number at the end of CH_COMB_METER (2 here) picks the fuel of FURNACE for ventilation
    // and preheat, and CH_REND_SYS is shared by them and by the humidifier. The zone sources take
    // no meter, and the humidifier reads HUMD_METER (3).
    TXJHvacCustomSystem* s =
        Loaded(sys8,
               {"CH_COMB_METER=METER-2", "SRCE_CH1=FURNACE", "CH_REND_SYS=0.82", "SRCE_CH2=furnace", "PRECHAUF_T=45",
                "SRCE_CH1_Z=ELECTRIC", "SRCE_CH2_Z=VAPEUR", "HUMD_METER=M3", "HUMD_TYPE=FURNACE", "HUMD_MIN=30"});
    TXJHvacCustomHeatingSystem& ch = Heating(s);
    EXPECT_EQ(ch.Ventilation()->Source().TypeOf(), hsPropane);
    EXPECT_EQ(ch.Ventilation()->Source().PeekFuelEfficiency(), 0.82);
    EXPECT_EQ(ch.PreHeat()->Source().TypeOf(), hsPropane);
    EXPECT_EQ(ch.PreHeat()->PeekSetPoint(), 45);
    EXPECT_EQ(ch.PreHeat()->Source().PeekFuelEfficiency(), 0.82);
    EXPECT_EQ(ch.BaseBoard()->Source().TypeOf(), hsElectricity);
    EXPECT_EQ(ch.Terminal()->Source().TypeOf(), hsHotLtWater) << "a keyword not listed";
    // The humidifier has a meter of its own.
    EXPECT_EQ(ch.Humidifier()->Source().TypeOf(), hsMazoutOil);
    EXPECT_EQ(ch.Humidifier()->MinSetPoint(), 30);
    EXPECT_EQ(ch.Humidifier()->Source().PeekFuelEfficiency(), 0.82);

    struct TMeter {
        const char* Line;
        TXJHeatingSource Source;
    };
    // M3 gives meter 3. MX, M0, M4 and an empty text all fall back to meter 1, as a meter outside
    // 1 .. 3 does for GetHeatSourceFromKeyword.
    for (const TMeter& c : {TMeter{"CH_COMB_METER=M3", hsMazoutOil}, TMeter{"CH_COMB_METER=MX", hsNaturalGas},
                            TMeter{"CH_COMB_METER=M0", hsNaturalGas}, TMeter{"CH_COMB_METER=M4", hsNaturalGas},
                            TMeter{"CH_COMB_METER=", hsNaturalGas}}) {
        TXJHvacCustomSystem* t = Loaded(sys8, {c.Line, "SRCE_CH1=FURNACE", "SRCE_CH2="});
        EXPECT_EQ(Heating(t).Ventilation()->Source().TypeOf(), c.Source) << c.Line;
        EXPECT_EQ(Heating(t).PreHeat()->Source().TypeOf(), hsNone) << "empty keyword";
    }
}

TEST_F(THvacSystemLoadTest, VentilationValuesAndFlags)
{
    // DEBIT_VENT fills both the supply and the flow, and each flag is on only for the text "1".
    TXJHvacCustomSystem* s = Loaded(sys7,
                                    {"DEBIT_VENT=2500", "EFF_ALI_MOT=0.88", "EFF_ALI_MEC=0.6", "PRES_STAT_ALI=2.5",
                                     "DEBIT_AS=1", "central=1", "reset=1", "return_air=1", "RET_MEC_EFF=0.5",
                                     "RET_PRES_STAT=0.75", "exhaust=1", "recovery=1", "co2=1", "noLocalOA=1"});
    const TXJHvacVentilationSystem& vent = s->VentilationSystem();
    EXPECT_EQ(vent.Supply(), 2500);
    EXPECT_EQ(vent.PeekFlow(), 2500);
    EXPECT_EQ(vent.MotorEfficiency(), 0.88);
    EXPECT_EQ(vent.MechEfficiency(), 0.6);
    EXPECT_EQ(vent.PeekStaticPressure(), 2.5);
    EXPECT_TRUE(vent.PeekAutosize());
    EXPECT_TRUE(vent.CentralizedControl());
    EXPECT_TRUE(vent.SetPointReset());
    EXPECT_TRUE(s->HasReturnAir());
    EXPECT_EQ(vent.ReturnAirSystem().MechEfficiency(), 0.5);
    EXPECT_EQ(vent.ReturnAirSystem().StaticPressure(), 0.75);
    EXPECT_TRUE(s->HasExhaust());
    EXPECT_TRUE(vent.RecoverySystem().PeekEnabled());
    EXPECT_TRUE(vent.OutsideAirSystem().CO2Sensor());
    EXPECT_TRUE(vent.OutsideAirSystem().NoLocalOutsideAir());

    // Absent: the supply pressure takes the project default (-1), the return pressure 0, every flag off.
    TXJHvacCustomSystem* bare = AddSystem(sys7);
    // These are switched on before loading an empty list. Their being off afterwards shows that an
    // absent flag clears them rather than leaving them.
    bare->VentilationSystem().ReturnAirSystem().SetEnabled(true);
    bare->VentilationSystem().ExhaustSystem().SetEnabled(true);
    bare->VentilationSystem().SetAutosize(true);
    bare->LoadVarList(Lines({}));
    EXPECT_EQ(bare->VentilationSystem().PeekStaticPressure(), -1);
    EXPECT_EQ(bare->VentilationSystem().ReturnAirSystem().StaticPressure(), 0);
    EXPECT_FALSE(bare->HasReturnAir());
    EXPECT_FALSE(bare->HasExhaust());
    EXPECT_FALSE(bare->VentilationSystem().PeekAutosize());
}

class THvacSystemPickTest : public THvacSystemLoadTest {
protected:
    void SetUp() override
    {
        THvacSystemLoadTest::SetUp();
        // Loads the "G.SYS" group so that the pick lists of the system's choices exist before any
        // value list is read.
        SimulationGlobals().LoadValueListConfig(ConfigFile).LoadConfig("G.SYS");
    }
};

TEST_F(THvacSystemPickTest, ChoicesAreTheirPickListPositionsWithTheirOffsets)
{
    ASSERT_NE(SharedValueListEditor, nullptr);
    ASSERT_NE(SharedValueListEditor->GetPickListOfName("FAN_EIR"), nullptr);
    // Each choice is stored as its position in its pick list plus an offset of its own: 0 for
    // T_ALIM, 1 for FAN_EIR and AN_CTRL.
    TXJHvacCustomSystem* s = Loaded(
        sys9, {"T_ALIM=Saisonnière", "FAN_EIR=Aubes avant", "RECUP_TYPE=Caloduc", "RECUP_EFF=0.7", "AN_CTRL=Fixe"});
    const TXJHvacVentilationSystem& vent = s->VentilationSystem();
    EXPECT_EQ(vent.InputAirTemperatureMode(), iatmSeason) << "offset 0";
    EXPECT_EQ(vent.FanCurve(), vcFCvanes) << "offset 1";
    EXPECT_EQ(vent.RecoverySystem().TypeOf(), hrtCaloduc);
    EXPECT_EQ(vent.RecoverySystem().efficiency(), 0) << "only the other type reads its efficiency";
    EXPECT_EQ(vent.OutsideAirSystem().Control(), oacFixed) << "offset 1";

    struct TCase {
        const char* Recovery;
        TXJHvacRecoveryType Type;
        double Efficiency;
    };
    // The recovery efficiency is read only for hrtOther. A listed text past the enumeration's end,
    // an unlisted text and an empty one all give hrtUndefined and efficiency 0.
    const TCase cases[] = {
        {"RECUP_TYPE=Autre", hrtOther, 0.7},
        {"RECUP_TYPE=Inconnue", hrtUndefined, 0},   // beyond the enumeration: its first value
        {"RECUP_TYPE=Échangeur", hrtUndefined, 0},   // not listed
        {"RECUP_TYPE=", hrtUndefined, 0},
    };
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* t = Loaded(sys9, {c.Recovery, "RECUP_EFF=0.7"});
        EXPECT_EQ(t->VentilationSystem().RecoverySystem().TypeOf(), c.Type) << c.Recovery;
        EXPECT_EQ(t->VentilationSystem().RecoverySystem().efficiency(), c.Efficiency) << c.Recovery;
    }
    TXJHvacCustomSystem* none = Loaded(sys9, {});
    EXPECT_EQ(none->VentilationSystem().FanCurve(), vcUndefined) << "absent: 0 whatever the offset";
    EXPECT_EQ(none->VentilationSystem().OutsideAirSystem().Control(), oacUndefined);
    // The last entries of the pick lists reach the last enumerators, so the offsets do not run
    // past the enumerations.
    TXJHvacCustomSystem* last = Loaded(sys9, {"FAN_EIR=Dérivation", "AN_CTRL=Enthalpie", "T_ALIM=Selon les zones"});
    EXPECT_EQ(last->VentilationSystem().FanCurve(), vcByPass);
    EXPECT_EQ(last->VentilationSystem().OutsideAirSystem().Control(), oacEnthalpy);
    EXPECT_EQ(last->VentilationSystem().InputAirTemperatureMode(), iatmSpaces);
}

// The building's loader reads each system from the "G.SYS" group after loading that group's pick lists.
class THvacSystemLoaderTest : public THvacSystemPickTest {
protected:
    // Test data: the group library's sections of a building of two spaces and one system.
    static void Groups(const char* Zones)
    {
        // Replaces the report library with a fresh input file. loadLib then reads the three groups
        // in order: two spaces and one system, then the system's section.
        SimulationGlobals().ReportAnalysisLibrary.Fill(XJCreate<TXJCustomInputFile>());
        SimulationGlobals().ReportAnalysisLibrary->loadLib(
            Lines({"[== G.BUILDING ==]", "NB_ZONES=2", "NB_SYST=1", "[== G.LOAD ==]", "NAME=Bureau", "[== G.SYS ==]",
                   "IDX_SYS=7", "SNAME=Toiture", Zones, "FAN_EIR=Vitesse variable", "AN_CTRL=Température"}));
    }
};

TEST_F(THvacSystemLoaderTest, TheLoaderReadsTheSystemWithItsPickLists)
{
    // Another group leaves the editor without the system's lists: the loader loads "G.SYS" itself.
    SharedValueListEditor->LoadConfig("G.BUILDING");
    ASSERT_EQ(SharedValueListEditor->GetPickListOfName("FAN_EIR"), nullptr);
    Groups("ZONES=2");
    // LoadVarFiles builds both spaces and then the system. ZONES=2 gives position 1, and the pick
    // lists are found although the editor was loaded with "G.BUILDING".
    Building->LoadVarFiles();
    ASSERT_EQ(Building->HvacSystems().Count(), 1);
    const TXJHvacCustomSystem& s = *Building->HvacSystems().Items(0);
    EXPECT_EQ(s.TypeOf(), sys7);
    EXPECT_EQ(s.Name(), "Toiture");
    ASSERT_EQ(s.BuildingSpaces().Count(), 1);
    EXPECT_EQ(s.BuildingSpaces().Items(0), Building->BuildingSpaces().Items(1));
    EXPECT_EQ(s.VentilationSystem().FanCurve(), vcANYvsd);
    EXPECT_EQ(s.VentilationSystem().OutsideAirSystem().Control(), oacTemp);
}

TEST_F(THvacSystemLoaderTest, ASpaceNumberBeyondTheSpacesReachesTheLoaderAsTheListIndexError)
{
    Groups("ZONES=1,3");
    // The system's list index error is not caught on the way through LoadVarFiles, so it reaches
    // the caller unchanged.
    EXPECT_THROW(Building->LoadVarFiles(), plat::EListError);
}

}   // namespace
