// The DOE-2.2 HVAC system, cooling coil and plant: their classes, the shared section "99", the thermostat and
// system-type words, the multi-zone settings, the coil's loops and the engine's dummy and free-cooling chillers.
#include <gtest/gtest.h>

#include <typeinfo>

#include "../../../model/base/ModelProjectTestSupport.h"
#include "Plat.Debug.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomRule.h"
#include "TXJCustomThermalSpace.h"
#include "TXJInputFile.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.DOE22.Basics.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// Checks the DOE-2.2 engine's HVAC system, cooling coil and plant classes inside a project made
// with one DOE-2.2 calculation and one rule. SetUp builds that project and keeps its proposed
// building, and each test adds systems, spaces and zones to it. Tests make systems through
// NewSystem and switch heating items on or off through Use. They then set flags, views and
// settings before checking the system's words, thermostat, terminal temperature difference,
// baseboard ratings, coil loop use and written text. Each zone a test adds by reference is taken
// out again before the test ends. The plant tests check the free-chiller need, the variable-speed
// counts and the engine's own chillers placed in slots 2 and 3.
class TDoe22HvacPlantTest : public TModelProjectFixture {
protected:
    // The engine factories are registered before the project is built, since the tests expect its
    // calculation, plant and systems to be the engine's classes. A missing calculation or proposed
    // building ends the test at its ASSERT.
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        RegisterEngineFactories();
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE22}, TXJRuleTypes{rtNaru2});
        Calc = Project->Calculations().GetCalculation(0);
        ASSERT_NE(Calc, nullptr);
        TXJCustomRule* rule = Calc->Rules().Items(0);
        // The first rule is made current before its proposed building is taken; the written-system
        // test repeats this order after rebuilding the project.
        rule->MakeCurrent();
        Building = rule->Bproposed();
        ASSERT_NE(Building, nullptr);
    }

    // Adds a system to the proposed building, passing false as the third argument. SubType stays
    // sysNil except in the make-up-air cases, where sys0 takes its word from it.
    TXJHvacCustomSystem* NewSystem(TXJHvacSystemType Type, TXJHvacSystemType SubType = sysNil)
    {
        return Building->NewHvac(Type, SubType, false);
    }

    // A heating item in use, or not.
    static void Use(TXJCustomHeating* Item, bool Used)
    {
        // A fatal failure here returns from this helper only, so the calling test goes on with its
        // next step.
        ASSERT_NE(Item, nullptr);
        // Whether an item is used rests on its source type alone: electricity when used, hsNone
        // when not.
        Item->Source().SetTypeOf(Used ? hsElectricity : hsNone);
    }

    std::unique_ptr<TXJProject> Project;
    TXJCustomCalculation* Calc = nullptr;
    // Building points into Project, so a test that replaces Project must take Building again, as
    // the written-system test does.
    TXJCustomBuilding* Building = nullptr;
};

TEST_F(TDoe22HvacPlantTest, TheEngineCreatesItsSystemCoilsPlantAndThermalSpace)
{
    TXJHvacCustomSystem* s = NewSystem(sys5);
    ASSERT_NE(s, nullptr);
    // typeid on the dereferenced pointer compares the exact dynamic type, so a subclass of the
    // expected class would fail.
    EXPECT_EQ(typeid(*s), typeid(TXJDoe22HvacSystem));
    ASSERT_TRUE(s->HasCoolingSpec() && s->HasHeatingSpec());
    EXPECT_EQ(typeid(*s->CoolingSystem()), typeid(TXJDoe22HvacCoolingSystem));
    EXPECT_EQ(typeid(*s->HeatingSystem()), typeid(TXJDoe2HvacHeatingSystem));
    EXPECT_EQ(s->TypeOf(), sys5);
    ASSERT_NE(Building->PlantOrNone(), nullptr);
    EXPECT_EQ(typeid(*Building->PlantOrNone()), typeid(TXJDoe22Plant));
    // The thermal space comes from the model factories for ctDOE22 alone, outside any building,
    // and the unique_ptr frees it when the test ends.
    const std::unique_ptr<TXJCustomThermalSpace> ts = ModelFactories().NewThermalSpace(ctDOE22);
    ASSERT_NE(ts, nullptr);
    EXPECT_EQ(typeid(*ts), typeid(TXJDoe22ThermalSpace));
}

TEST_F(TDoe22HvacPlantTest, EverySystemWritesTheSharedSection)
{
    // Six types, sys0 among them, all name section "99"; the type streamed into the message tells
    // which one failed.
    for (TXJHvacSystemType type : {sys1, sys2, sys4, sys9, sys12, sys0})
        EXPECT_EQ(NewSystem(type)->NameSection(), "99") << static_cast<int>(type);
}

TEST_F(TDoe22HvacPlantTest, ThermostatIsReverseActionWithZoneHeatOrForVariableDualDuct)
{
    struct TCase {
        TXJHvacSystemType Type;
        bool ZoneHeat;
        bool Baseboard;
        TXJZoneThermostatType Expected;
    };
    // Reverse action follows zone heat (the terminal in use), or a system that is both dual duct
    // and variable, as sys11 is set below.
    const TCase cases[] = {
        {sys4, false, false, ztProportional},   {sys4, true, false, ztReserveAction},
        {sys4, true, true, ztReserveAction},   // the baseboards do not change it, unlike the base rule
        {sys10, false, false, ztProportional},   // constant dual duct
        {sys11, false, false, ztReserveAction},   // variable dual duct
        {sys9, false, false, ztProportional},   // variable, single duct
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        TXJHvacCustomSystem* s = NewSystem(c.Type);
        // InitVar runs before the sys11 flags and the heating items are set, so these are the last
        // settings made before ThermostatType reads them.
        s->InitVar();
        if (c.Type == sys11) {
            s->SetsysDualDuct(true);
            s->SetsysVariable(true);
        }
        Use(s->HeatingSystem()->Terminal(), c.ZoneHeat);
        Use(s->HeatingSystem()->BaseBoard(), c.Baseboard);
        EXPECT_EQ(s->ThermostatType(), c.Expected);
    }
}

TEST_F(TDoe22HvacPlantTest, MakeUpAirSystemsAreNamedByTheirSubType)
{
    struct TCase {
        TXJHvacSystemType Type;
        TXJHvacSystemType SubType;
        bool MakeUpAir;
        const char* Word;
    };
    // With make-up air and multi-zone both set, sys0 takes its subtype's word: sys4 gives PSZ,
    // sys8 VAVS, sys12 FC. Without them sys0 gives SysAM, plain types give their own word and
    // sysNil gives NONE.
    const TCase cases[] = {
        {sys0, sys4, true, "PSZ"},    {sys0, sys8, true, "VAVS"},      {sys0, sys12, true, "FC"},
        {sys0, sys4, false, "SysAM"}, {sys1, sysNil, false, "UVT"},    {sys8, sysNil, false, "VAVS"},
        {sys12, sysNil, false, "FC"}, {sysNil, sysNil, false, "NONE"},
    };
    for (const TCase& c : cases) {
        // Doe2Type is a member of the DOE-2.2 class, so the base pointer is cast. A null result
        // means the factory made another class.
        auto* s = dynamic_cast<TXJDoe22HvacSystem*>(NewSystem(c.Type, c.SubType));
        ASSERT_NE(s, nullptr);
        if (c.MakeUpAir) {
            s->SetsysMakeUpAir(true);
            s->SetsysMultiZone(true);
        }
        EXPECT_EQ(s->Doe2Type(), c.Word) << static_cast<int>(c.Type) << " " << static_cast<int>(c.SubType);
    }
}

TEST_F(TDoe22HvacPlantTest, MultiZoneSettingsAreTheVentilationsOwn)
{
    TXJHvacCustomSystem* s = NewSystem(sys9);
    TXJCustomBuildingSpace* space = Building->NewSpace(true);
    space->SetHVAC(s);
    auto ts = XJCreate<TXJDoe2ThermalSpace>();
    // Seven is a marker rating: both runs must leave it unchanged.
    ts->SetBaseBoardRating(7);
    s->ThermalSpaces().AddRef(ts.get());
    TXJHvacVentilationSystem& vent = s->VentilationSystem();
    // These two values reach the zone only in the variable run: the box aperture becomes
    // VavBoxRatio and the area minimum flow becomes AreaVavBoxRatio.
    vent.SetVavBoxMinAperture(0.3);
    vent.SetAreaMinFlow(0.15);

    s->ExecuteMultiZoneConstant();
    EXPECT_EQ(vent.FanControl(), vfcConstantVolume);
    EXPECT_EQ(ts->BaseBoardRating(), 7);   // no baseboard sizing of its own

    s->ExecuteMultiZoneVariable();
    EXPECT_EQ(vent.FanControl(), vfcEirFplr);
    EXPECT_EQ(ts->VavBoxRatio(), 0.3);
    EXPECT_EQ(ts->AreaVavBoxRatio(), 0.15);
    EXPECT_EQ(ts->BaseBoardRating(), 7);
    s->ThermalSpaces().Remove(ts.get());
}

TEST_F(TDoe22HvacPlantTest, TerminalTemperatureDifferenceComesFromTheSystemView)
{
    TXJHvacCustomSystem* s = NewSystem(sys9);
    TXJTerminalHeating* terminal = s->HeatingSystem()->Terminal();
    ASSERT_NE(terminal, nullptr);
    plat::TStringList view;
    // The view's DT line carries three values. 10 is taken with a baseboard only, 20 with a
    // baseboard and zone heat, and 30 is the cap for zone heat alone.
    view.SetText("[V.SYS9]\n" + terminal->GetTag() + "DT=10|20|30");
    SimulationGlobals().SystemViews[sys9].Fill(std::make_unique<TXJvarFile>(view, std::string("V.SYS9")));
    s->SetSystemFlags();
    // The default limit is set before MaxHeatingLimitTemp is read, so spans are measured from a
    // known value. A cooling limit of heatingLimit - 12 gives a span of 12, below the cap. A limit
    // of heatingLimit - 50 gives 50, which is capped to 30.
    s->HeatingSystem()->SetDefaultLimitTemp(100);
    const double heatingLimit = s->MaxHeatingLimitTemp();
    struct TCase {
        bool Baseboard, ZoneHeat;
        double CoolingLimit;
        double Expected;
    };
    const TCase cases[] = {
        {true, true, 0, 20},
        {true, false, 0, 10},
        {false, true, heatingLimit - 12, 12},   // the coils' span is the smaller
        {false, true, heatingLimit - 50, 30},
        {false, false, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Baseboard << c.ZoneHeat << c.CoolingLimit);
        Use(s->HeatingSystem()->BaseBoard(), c.Baseboard);
        Use(terminal, c.ZoneHeat);
        s->CoolingSystem()->SetLimitTemp(c.CoolingLimit);
        // DeltaT is reset to -1 before each run, so a value left by the previous case cannot pass.
        // The last case shows the run writes 0.
        terminal->SetDeltaT(-1);
        s->ExecuteMultiZone();
        EXPECT_DOUBLE_EQ(terminal->DeltaT(), c.Expected);
    }
}

TEST_F(TDoe22HvacPlantTest, LoadsSizingGivesEveryZoneAmpleBaseboards)
{
    TXJHvacCustomSystem* s = NewSystem(sys4);
    auto ts = XJCreate<TXJDoe2ThermalSpace>();
    s->ThermalSpaces().AddRef(ts.get());
    for (int mode : {0, 2}) {
        Building->SetAutoSizeMode(mode);
        // The rating is reset to 5 on each pass so the second result cannot be left from the
        // first: mode 0 gives every zone 1000 and mode 2 gives 0.
        ts->SetBaseBoardRating(5);
        s->AdjustComponents();
        // Outside the loads sizing run, the engine sizes them from each zone's simulated peak (none here).
        EXPECT_EQ(ts->BaseBoardRating(), mode == 0 ? 1000 : 0) << mode;
    }
    s->ThermalSpaces().Remove(ts.get());
}

TEST_F(TDoe22HvacPlantTest, TheCoolingCoilUsesTheChilledLoopOnlyWhenItCools)
{
    struct TCase {
        TXJHvacSystemType Type;
        bool BuiltUp;
        bool Cools;
        TXJWaterLoopType Loop;
        TXJLoopUtilizationType Utilization;
        bool Uses;
    };
    // A built-up central sys8 uses the chilled loop when it cools and the dummy loop when it does
    // not, and only with central or both utilization. The sys12 rows use the loop even with
    // peripheral utilization; sys4, not built up, does not use it.
    const TCase cases[] = {
        {sys8, true, true, wltChilled, lutCentral, true},      {sys8, true, true, wltChilledDummy, lutCentral, false},
        {sys8, true, false, wltChilled, lutCentral, false},    {sys8, true, false, wltChilledDummy, lutCentral, true},
        {sys8, true, true, wltChilled, lutBoth, true},         {sys8, true, true, wltChilled, lutPeripheral, false},
        {sys12, false, true, wltChilled, lutPeripheral, true}, {sys12, false, false, wltChilledDummy, lutBoth, true},
        {sys4, false, true, wltChilled, lutBoth, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.Type) << c.Cools << " " << static_cast<int>(c.Loop) << " "
                                        << static_cast<int>(c.Utilization));
        TXJHvacCustomSystem* s = NewSystem(c.Type);
        s->SetsysCentral(true);
        s->SetsysBuiltUp(c.BuiltUp);
        s->CoolingSystem()->SetEnabled(c.Cools);
        // HasCooling must follow the coil's enabled flag, or the loop checks below would test the
        // wrong case.
        ASSERT_EQ(s->HasCooling(), c.Cools);
        EXPECT_EQ(s->CoolingSystem()->UsesLoop(c.Loop, c.Utilization), c.Uses);
    }
}

// A calculation that leaves schedules and curves as they are named: their conversion is not what is tested.
class TPlainCalculation : public TXJDOE22Calculation {
public:
    // Writes the schedule under its field in the template library, exactly as named, when a
    // library is loaded; the last two arguments are not used.
    void TransformSchedule(const std::string& Field, const std::string& SchName, const std::string&,
                           const std::string&) override
    {
        if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) input->addText(Field, SchName);
    }
    // Nothing is written for curves.
    void TransformCurve(const std::string&) override {}
};

// A zone under the engine's names, whose own system part is a marker line.
class TNamedZone : public TXJDoe2ThermalSpace {
public:
    // SP-1 and ZC-1 are the tags the written section is checked for.
    std::string GetTagLoads() const override { return "SP-1"; }
    std::string GetTagSystems() const override { return "ZC-1"; }
    // Each call appends one ZONE PART line to the building's input list, so its place in the
    // joined text shows it follows the system's section.
    void ExecuteSystem() override { TXJCustomBuilding::InputFile().ListInput.Add("ZONE PART"); }
};

TEST_F(TDoe22HvacPlantTest, AWrittenSystemNamesItsZonesInTheSharedSection)
{
    // The calculation factory is replaced before the project is rebuilt, so the new project's
    // DOE-2.2 calculation is a TPlainCalculation.
    ModelFactories().SetCalculation(
        ctDOE22, [] { return std::unique_ptr<TXJCustomCalculation>(XJCreate<TPlainCalculation>()); });
    Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE22}, TXJRuleTypes{rtNaru2});
    Project->Calculations().GetCalculation(0)->Rules().Items(0)->MakeCurrent();
    Building = Project->Calculations().GetCalculation(0)->Rules().Items(0)->Bproposed();
    // The library holds the shared system section under 22.SYS99 and a pool section under
    // 22.POOL.1; the prefix set next matches their common 22. start.
    WriteFile(Dir / "doelib.txt", {"[==22.SYS99==]", "SYSTEM<#ZONES>ZONE <#TAG_ZN>", "[==22.POOL.1==]", "POOL"});
    TXJInputFile& input = SimulationGlobals().LoadTemplateLibrary(Dir / "doelib.txt");
    input.SetPrefixSection("22.");
    for (bool singleZone : {true, false}) {
        SCOPED_TRACE(singleZone);
        TXJHvacCustomSystem* s = NewSystem(singleZone ? sys4 : sys9);
        s->InitVar();
        ASSERT_EQ(s->IsSingleZone(), singleZone);
        TXJCustomBuildingSpace* space = Building->NewSpace(true);
        space->SetHVAC(s);
        auto zone = XJCreate<TNamedZone>();
        space->ThermalSpaces().AddRef(zone.get());
        s->ThermalSpaces().AddRef(zone.get());
        // Both the input and its list are cleared so the joined text holds only this pass's lines.
        input.clear();
        input.ListInput.Clear();
        s->Execute();
        std::string text;
        // Lines are joined with | so their order can be checked with a single find.
        for (int i = 0; i < input.ListInput.Count(); ++i) text += input.ListInput.Get(i) + "|";
        // The section, then the zones' system part; a multi-zone system names no zone of its own (the library
        // marks the missing value); no pool without a pool's outside air.
        EXPECT_NE(
            text.find(singleZone ? "SYSTEM SP-1 ZONE ZC-1|ZONE PART|" : "SYSTEM SP-1 ZONE TAG_ZN ??? ***|ZONE PART|"),
            std::string::npos)
            << text;
        EXPECT_EQ(text.find("POOL"), std::string::npos) << text;
        space->ThermalSpaces().Remove(zone.get());
        s->ThermalSpaces().Remove(zone.get());
    }
}

// ---- Plant

// A plant that needs the engine's chillers as the test says.
class TChillerPlant : public TXJDoe22Plant {
public:
    using TXJDoe22Plant::TXJDoe22Plant;
    // Both start false, so the first Execute0 in the chiller test needs neither engine chiller;
    // the overrides return them as set.
    bool Dummy = false, Free = false;
    bool GetNeedDummyChiller() const override { return Dummy; }
    bool GetNeedFreeChiller() const override { return Free; }
};

TEST_F(TDoe22HvacPlantTest, FreeChillerAndVariableSpeedCountFollowTheTowersFreeCooling)
{
    auto* plant = dynamic_cast<TXJDoe22Plant*>(Building->PlantOrNone());
    ASSERT_NE(plant, nullptr);
    TXJCoolingTower* tower = plant->GetCoolingTower();
    ASSERT_NE(tower, nullptr);
    TXJChillers& chillers = plant->Chillers();
    struct TCase {
        bool TowerChiller;   // an enabled chiller cooled by the tower
        bool FreeCooling;
        bool Vsd0, Vsd1;
        bool NeedFree;
        int Vsd;
    };
    // A free chiller is needed only when an enabled tower-cooled chiller meets enabled free
    // cooling. The cooling VSD count falls from 5 to 4 only in the first row, where that need
    // meets two chillers with drives. The heating count stays 5.
    const TCase cases[] = {
        {true, true, true, true, true, 4},
        {true, true, true, false, true, 5},
        {true, false, true, true, false, 5},
        {false, true, true, true, false, 5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.TowerChiller << c.FreeCooling << c.Vsd0 << c.Vsd1);
        tower->SetTypeOf(cttOpened);
        tower->FreeCooling().SetEnabled(c.FreeCooling);
        // Only the first two chiller slots are set, and both are enabled in every row.
        for (int i = 0; i < 2; ++i) {
            TXJChiller* ch = chillers.Items(i);
            ch->SetEnabled(true);
            ch->SetCondensationType(c.TowerChiller ? csctCoolingTower : csctAirCondenser);
            ch->SetVariableSpeedDrive(i == 0 ? c.Vsd0 : c.Vsd1);
        }
        EXPECT_EQ(plant->GetNeedFreeChiller(), c.NeedFree);
        EXPECT_EQ(plant->GetNbOfEquipmentsVSD(etmCooling), c.Vsd);
        EXPECT_EQ(plant->GetNbOfEquipmentsVSD(etmHeating), 5);
    }
}

TEST_F(TDoe22HvacPlantTest, TheEngineChillersTakeTheirSlotsWithTheirFields)
{
    // This plant is made on the building directly, apart from the building's own plant, so its
    // Dummy and Free flags can be set.
    auto plant = XJCreate<TChillerPlant>(Building);
    std::vector<std::string> debug;
    // The sink collects every debug message; the previous sink is put back after the three runs.
    const plat::TDebugSink previous = plat::SetDebugSink([&](const std::string& t) { debug.push_back(t); });
    // The document's chiller of the third slot gives way, and the debug output tells it.
    TXJChiller* third = plant->Chillers().Items(2);
    third->SetEnabled(true);
    third->SetXMLID("Ref-3");
    plant->Execute0();
    EXPECT_TRUE(debug.empty());   // nothing needed: nothing replaced
    EXPECT_EQ(third->XMLID(), "Ref-3");

    // With both needed, the engine's dummy chiller takes slot 2, so the document's Ref-3 gives way
    // and one message names both.
    plant->Dummy = plant->Free = true;
    plant->Execute0();
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_NE(debug[0].find("Ref-3"), std::string::npos) << debug[0];
    EXPECT_NE(debug[0].find("Dummy666"), std::string::npos) << debug[0];
    // Written again (each sizing run): the engine's own chillers replace nothing.
    plant->Execute0();
    EXPECT_EQ(debug.size(), 1u);
    plat::SetDebugSink(previous);

    struct TExpected {
        int Index;
        const char* XMLID;
        bool Autosize;
        int Priority;
        bool Dummy, Free;
        TXJWaterLoopType Loop;
        TXJCoolingSystemCompressorType Compressor;
        TXJCoolingSystemCondensationType Condensation;
    };
    // Slot 2 holds the autosized dummy at priority 3: a piston with an air condenser on the dummy
    // loop. Slot 3 holds the free chiller at priority 4: tower-cooled on the chilled loop and not
    // autosized.
    const TExpected expected[] = {
        {2, "Dummy666", true, 3, true, false, wltChilledDummy, cscPiston, csctAirCondenser},
        {3, "Free666", false, 4, false, true, wltChilled, cscUndefined, csctCoolingTower},
    };
    for (const TExpected& e : expected) {
        SCOPED_TRACE(e.XMLID);
        const TXJChiller* c = plant->Chillers().Items(e.Index);
        EXPECT_TRUE(c->Enabled());
        EXPECT_EQ(c->EnteredQuantity(), 1);
        EXPECT_EQ(c->TypeOf(), ctOpenCent);
        EXPECT_EQ(c->Autosize(), e.Autosize);
        EXPECT_EQ(c->Priority(), e.Priority);
        EXPECT_EQ(c->XMLID(), e.XMLID);
        EXPECT_EQ(c->IsDummy(), e.Dummy);
        EXPECT_EQ(c->IsFree(), e.Free);
        EXPECT_EQ(c->Source().PeekNominalPower(), 1.0);
        EXPECT_FALSE(c->VariableSpeedDrive());
        EXPECT_EQ(c->HotWaterLoopType(), wltHot);
        ASSERT_NE(c->WaterLoop(), nullptr);
        EXPECT_EQ(c->WaterLoop(), Building->WaterLoops().LoopOfType(e.Loop));
        EXPECT_EQ(c->CompressorType(), e.Compressor);
        EXPECT_EQ(c->CondensationType(), e.Condensation);
        // The efficiency is the project's value for that compressor and condensation pair.
        EXPECT_DOUBLE_EQ(c->ElectricEfficiency(), Project->GetChillerEfficiency(e.Compressor, e.Condensation));
    }
    // The document's first two chillers keep their slots.
    EXPECT_FALSE(plant->Chillers().Items(0)->IsDummy() || plant->Chillers().Items(1)->IsFree());
}

}   // namespace
