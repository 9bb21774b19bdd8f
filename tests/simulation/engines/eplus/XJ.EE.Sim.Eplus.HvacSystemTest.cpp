// The EnergyPlus HVAC system: when it is written, its section name, cooling coil kind and air flow fields, its
// kind hooks and coil specifications, and its adjustments of hand-written expanded inputs, read back as objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../model/hvac/HvacWriteTestSupport.h"
#include "Plat.Debug.h"
#include "Plat.StringList.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExpandFile.h"
#include "TXJEplusHvacSystem.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

using hvacwrite::TZone;

const std::string Marker = "! test data, hand-written for this project";

// Fixture for the EnergyPlus HVAC system. SetUp makes every system a TXJEplusHvacSystem with
// EnergyPlus cooling and heating specifications, gives the building an EnergyPlus calculation,
// adds library templates, and captures debug output in Log so tests can check what was skipped.
class TEplusHvacSystemTest : public hvacwrite::THvacWriteTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the links and factories set below replace what it
        // installed.
        THvacWriteTest::SetUp();
        RegisterEngineFactories();
        // Every building reports the EnergyPlus engine, and each calculation reports its own type
        // and input extension, or ctUndefined and an empty extension when there is none.
        ModelLinks().BuildingCalculationType = [](const TXJCustomBuilding*) { return ctEPlus; };
        BuildingLinks().CalculationType = [](const TXJCustomCalculation* c) { return c ? c->TypeOf() : ctUndefined; };
        BuildingLinks().CalculationInputExtension = [](const TXJCustomCalculation* c) {
            return c ? c->InputFileExt() : std::string();
        };
        // A building without engine makes the EnergyPlus system too.
        TXJModelFactories& f = ModelFactories();
        // The factories are keyed on ctUndefined, so a building built without a calculation also
        // gets EnergyPlus systems and coils.
        f.SetSystem(ctUndefined, [](TXJCustomBuilding* b, TXJHvacSystemType Type, TXJHvacSystemType SubType) {
            return std::unique_ptr<TXJHvacCustomSystem>(XJCreate<TXJEplusHvacSystem>(b, SubType, Type));
        });
        f.SetCoolingSpec(ctUndefined, [](TXJHvacCustomSystem* s) {
            return std::unique_ptr<TXJHvacCustomCoolingSystem>(XJCreate<TXJEplusHvacCoolingSystem>(s));
        });
        f.SetHeatingSpec(ctUndefined, [](TXJHvacCustomSystem* s) {
            return std::unique_ptr<TXJHvacCustomHeatingSystem>(XJCreate<TXJEplusHvacHeatingSystem>(s));
        });
        Calculation = XJCreate<TXJEplusCalculation>();
        Calculation->SetTypeOf(ctEPlus);
        Building = std::make_unique<TXJCustomBuilding>(nullptr, Calculation.get(), nullptr);
        // Library templates for the make-up air section SYS05 and the per-zone Z4i line; the
        // writer fills the <#...> tags, so tests can compare the output with exact strings.
        Input().AddLib(
            List({"[== SYS05 ==]", "SYS05 <#TAG_SYS>", "[== Z4i ==]", "Z4i <#TAG_ZNI> <#TAG_ZN> <#FLOW_ZNI>"}), "");
        // Two cooling set-point schedules, SY-13-PR at 75 and SY-14-PR at 80. AddZoneOn picks them
        // by the ids "13" and "14".
        for (const auto& [id, level] : {std::pair<const char*, const char*>{"13", "75"}, {"14", "80"}})
            Input().AddLib(List(CoolingSchedule(id, level)), "");
        // The previous sink is kept so that TearDown can restore it; until then every debug line
        // goes into Log.
        FPrevious = plat::SetDebugSink([this](const std::string& line) { Log.push_back(line); });
    }
    void TearDown() override
    {
        // The sink is restored first, so the building's destruction is no longer written into this
        // test's Log.
        plat::SetDebugSink(FPrevious);
        Building.reset();
        THvacWriteTest::TearDown();
    }

    // Test data: a cooling set-point schedule at one level all year, in the form the writer writes.
    static std::vector<std::string> CoolingSchedule(const std::string& Id, const std::string& Level)
    {
        // For Id "13" and Level "75" this gives the section SY-13-PR: a day schedule at 75 for
        // hours 1 to 24, a week schedule using it on all days, and a yearly schedule through
        // December 31.
        const std::string name = "SY-" + Id + "-PR";
        return {"[== " + name + " ==]",
                "$ " + name,
                "SD-1-PR = DAY-SCHEDULE",
                "(1,24) (" + Level + ")",
                "..",
                "SW-1-PR = WEEK-SCHEDULE",
                "(ALL) SD-1-PR",
                "..",
                name + " = SCHEDULE",
                "THRU DEC 31",
                "SW-1-PR",
                ".."};
    }
    // The spaces then write their schedules as they stand, without the EnergyPlus calculation.
    void UseBuildingWithoutEngine() { Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr); }
    // Adds a system through the factory and casts it to the EnergyPlus type. The check is
    // non-fatal, so a null result still reaches the caller, and tests that go on to use it start
    // with ASSERT_NE.
    TXJEplusHvacSystem* Add(TXJHvacSystemType Type, TXJHvacSystemType SubType = sysNil)
    {
        auto* s = dynamic_cast<TXJEplusHvacSystem*>(AddSystem(Type, SubType));
        EXPECT_NE(s, nullptr) << "the EnergyPlus system of the factory";
        // no return fan: its rebuilding is tested on its own
        if (s) s->VentilationSystem().ReturnAirSystem().SetEnabled(false);
        return s;
    }
    // The expanded input of the calculation holds the fixture.
    void LoadExpanded(const std::string& Name)
    {
        // Reads a fixture IDF from the test fixtures tree into the calculation's expanded input.
        plat::TStringList sl;
        sl.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/hvac/" + Name);
        // Its first line must be the marker, so only hand-written fixtures are used. If it is not,
        // this ASSERT only returns from LoadExpanded, and the calling test goes on with the
        // failure recorded.
        ASSERT_EQ(sl.Get(0), Marker);
        Calculation->Expand().LoadStrings(sl);
    }
    // The patched input read again; the current block is the object found, none when it is missing.
    std::unique_ptr<TXJEplusExpandFile> Reparse() const
    {
        // Builds a fresh expand file from the patched lines, so the checks see the text exactly as
        // the system left it, not its in-memory blocks.
        return XJCreate<TXJEplusExpandFile>(nullptr, Calculation->Expand().slFile);
    }
    // Returns the values of every line of the block with this name and class, or an empty vector
    // when no such block exists. A missing object therefore compares unequal to any expected list
    // without crashing.
    static std::vector<std::string> Items(TXJEplusExpandFile& F, const std::string& Name, const std::string& Class)
    {
        std::vector<std::string> v;
        if (!F.FindAndGetBlock(Name, Class)) return v;
        for (int i = 0; i < F.NbLinesBlok(); ++i) v.push_back(F.GetValue(i));
        return v;
    }
    bool Logged(const std::string& Text) const
    {
        for (const std::string& l : Log)
            if (l.find(Text) != std::string::npos) return true;
        return false;
    }
    // A zone of the system on a schedule of the fixture library.
    TZone* AddZoneOn(TXJHvacCustomSystem* s, const std::string& Tag, const std::string& Schedule)
    {
        // The zone gets the given tag on a space whose schedule id is "13" or "14" for the SetUp
        // schedules; any other id names no library schedule.
        TZone* z = AddZone(s, 100, 500, 0, Tag);
        z->BuildingSpace()->SetScheduleIdx(Schedule);
        return z;
    }

    // Owned here and passed by raw pointer to the building. Tests that replace Building reuse this
    // same calculation.
    std::unique_ptr<TXJEplusCalculation> Calculation;
    std::vector<std::string> Log;
    plat::TDebugSink FPrevious;
};

// --- writing ---------------------------------------------------------------------------------------------

TEST_F(TEplusHvacSystemTest, TheFactoryMakesTheEnergyPlusSystemAndCoils)
{
    // The first system a building gets is tagged SYST-1, the name every fixture IDF uses.
    TXJEplusHvacSystem* s = Add(sys6);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(dynamic_cast<TXJEplusHvacCoolingSystem*>(s->CoolingSystem()), nullptr);
    EXPECT_NE(dynamic_cast<TXJEplusHvacHeatingSystem*>(s->HeatingSystem()), nullptr);
    EXPECT_EQ(s->GetTag(), "SYST-1") << "the name the fixtures use";
}

// A system is written only when it serves spaces or supplies make-up air. The building has no
// calculation here, so output goes through the library templates.
TEST_F(TEplusHvacSystemTest, OnlySystemsWithSpacesOrFeedingOthersAreWritten)
{
    UseBuildingWithoutEngine();
    TXJEplusHvacSystem* idle = Add(sys4);
    TXJEplusHvacSystem* served = Add(sys4);
    AddZone(served, 0, 500, 0, "Z1");
    // A make-up air system is type sys0 carrying the real type as its sub-type, here sys4.
    TXJEplusHvacSystem* makeUp = Add(sys0, sys4);
    EXPECT_FALSE(idle->Enabled());
    EXPECT_TRUE(served->Enabled());
    EXPECT_TRUE(makeUp->Enabled()) << "a multi-zone make-up air system without space of its own";

    // A flow of 1000 cfm is written in m³/s as 0.47194744 at the end of the SYS4 line.
    served->VentilationSystem().SetFlow(1000);
    Building->HvacSystems().Execute();
    const std::vector<std::string> lines = Lines();
    // the library's SYS4 echoes the tag and, last, the flow in m³/s
    const auto written = [&lines](const std::string& Start) {
        // Counts the written lines that begin with Start; rfind at position 0 is a prefix test.
        return std::count_if(lines.begin(), lines.end(),
                             [&Start](const std::string& l) { return l.rfind(Start, 0) == 0; });
    };
    EXPECT_EQ(written("SYS4 " + served->GetTag() + " "), 1) << testing::PrintToString(lines);
    EXPECT_EQ(written("SYS4 " + idle->GetTag() + " "), 0);
    // Any line that begins with "SYS4 " must end with the converted flow, including a make-up air
    // line if one is written.
    for (const std::string& l : lines) EXPECT_TRUE(l.rfind("SYS4 ", 0) != 0 || l.ends_with(" 0.47194744")) << l;
}

// Systems fed by a make-up air system leave the system section to it but still write their spaces.
TEST_F(TEplusHvacSystemTest, SystemsFedByAMultiZoneMakeUpAirSystem)
{
    UseBuildingWithoutEngine();
    TXJEplusHvacSystem* makeUp = Add(sys0, sys5);
    TXJEplusHvacSystem* baseboard = Add(sys1);
    TXJEplusHvacSystem* ptac = Add(sys2);
    makeUp->AddOutSideAirto(baseboard);
    makeUp->AddOutSideAirto(ptac);
    TZone* b = AddZone(baseboard, 0, 500, 0, "ZB");
    TZone* p = AddZone(ptac, 0, 500, 0, "ZP");

    // The baseboard system is fed, so executing it writes neither sections nor lines.
    baseboard->Execute();
    EXPECT_TRUE(Sections().empty()) << "the make-up air system writes its spaces";
    EXPECT_TRUE(Lines().empty());

    ptac->Execute();
    for (const std::string& s : Sections()) EXPECT_NE(s.rfind("SYS", 0), 0u) << s;
    EXPECT_TRUE(HasField("CH_T")) << "its spaces write their system part";
    // The fed PTAC's space is switched to bstBis while the PTAC writes only its system part, such
    // as CH_T.
    EXPECT_EQ(p->BuildingSpace()->TypeOf(), bstBis);
    EXPECT_EQ(ptac->sysAirMakeUp(), makeUp) << "the link comes back";

    ClearInput();
    // The baseboard's space is set to bstBis here so the next step shows the make-up air run
    // setting it back.
    b->BuildingSpace()->SetTypeOf(bstBis);
    // Executing the make-up air system turns every fed space back to conditioned. It writes one
    // SYS05 section: "0" and the sub-type 5, with SYS in front.
    makeUp->Execute();
    EXPECT_EQ(b->BuildingSpace()->TypeOf(), bstConditioned);
    EXPECT_EQ(p->BuildingSpace()->TypeOf(), bstConditioned);
    const std::vector<std::string> sections = Sections();
    EXPECT_EQ(std::count(sections.begin(), sections.end(), "SYS05"), 1) << "the inherited name and the sub-type";
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SYS05 " + makeUp->GetTag()), 1);
}

TEST_F(TEplusHvacSystemTest, SectionNames)
{
    // Each case builds a system, optionally switches its air heating to a heat pump, and
    // optionally feeds it from a make-up air system of the given sub-type.
    struct TCase {
        const char* What;
        TXJHvacSystemType Type, SubType;
        bool HeatPumpAir;
        TXJHvacSystemType MakeUpSubType;   // sysNil: not fed
        bool MakeUpHeatPump;
        const char* Expected;
    };
    // Expected names: the type number; "W" for a type-3 heat pump; "hp" for a heat pump on any
    // other type. A fed system takes "0" and the make-up sub-type, and "hp" when the make-up
    // system is a heat pump, e.g. sys12 fed by a heat-pump sys4 gives "04hp".
    const TCase cases[] = {
        {"packaged single zone", sys4, sysNil, false, sysNil, false, "4"},
        {"heat pump, water loop", sys3, sysNil, true, sysNil, false, "3W"},
        {"heat-pump air of another type", sys4, sysNil, true, sysNil, false, "4hp"},
        {"make-up air", sys0, sys5, false, sysNil, false, "05"},
        {"fed by make-up air", sys2, sysNil, false, sys4, false, "04"},
        {"fed by heat-pump make-up air", sys12, sysNil, false, sys4, true, "04hp"},
    };
    for (const TCase& c : cases) {
        TXJEplusHvacSystem* s = Add(c.Type, c.SubType);
        if (c.HeatPumpAir) Heating(s).Ventilation()->Source().SetTypeOf(hsHeatPump);
        if (c.MakeUpSubType != sysNil) {
            TXJEplusHvacSystem* am = Add(sys0, c.MakeUpSubType);
            if (c.MakeUpHeatPump) Heating(am).Ventilation()->Source().SetTypeOf(hsHeatPump);
            am->AddOutSideAirto(s);
        }
        EXPECT_EQ(s->GetNameSection(), c.Expected) << c.What;
    }
}

TEST_F(TEplusHvacSystemTest, CoolingCoilTypes)
{
    struct TCase {
        TXJHvacSystemType Type;
        bool Cooling, HeatPumpAir;
        const char* Expected;
    };
    // Expected results: sys9 uses chilled water even without cooling, and sys13 single-speed DX.
    // Types 1 and 12 report "None", and sys6 without cooling reports an empty string. With
    // cooling, sys6 is two-speed unless its air heating is a heat pump.
    const TCase cases[] = {
        {sys2, true, false, "SingleSpeedDX"}, {sys6, true, true, "SingleSpeedDX"},
        {sys4, true, false, "SingleSpeedDX"}, {sys6, true, false, "TwoSpeedDX"},
        {sys9, true, false, "ChilledWater"},  {sys6, false, false, ""},
        {sys9, false, false, "ChilledWater"}, {sys13, false, false, "SingleSpeedDX"},
        {sys1, false, false, "None"},         {sys12, false, false, "None"},
    };
    for (const TCase& c : cases) {
        TXJEplusHvacSystem* s = Add(c.Type);
        Cooling(s).SetEnabled(c.Cooling);
        if (c.HeatPumpAir) Heating(s).Ventilation()->Source().SetTypeOf(hsHeatPump);
        EXPECT_EQ(s->CoolingCoilType(), c.Expected) << "type " << static_cast<int>(c.Type) << " cooling " << c.Cooling;
    }
}

TEST_F(TEplusHvacSystemTest, AirFlowFields)
{
    // 1000 cfm is 0.47194744 m³/s, the flow every case sets.
    const std::string flow = "0.47194744";   // 1000 cfm in m³/s
    struct TCase {
        const char* What;
        TXJHvacSystemType Type;
        bool BuildingAutoSizes, VentAutoSize, CO2;
        const char *Flow, *Flow2, *Outside;
    };
    // Auto-sizing of the building (mode 2) or of the ventilation turns all three fields to
    // autosize. Baseboards write 0 as the second flow. Multi-zone writes a fifth of the flow,
    // 0.094389489, as the second flow. A CO2 sensor on a single-zone system writes the full flow
    // as outside air.
    const TCase cases[] = {
        {"systems auto-sized in this run", sys6, true, false, true, "autosize", "autosize", "autosize"},
        {"ventilation auto-sized", sys6, false, true, false, "autosize", "autosize", "autosize"},
        {"baseboards", sys1, false, false, false, "autosize", "0", "autosize"},
        {"multi-zone", sys6, false, false, false, "0.47194744", "0.094389489", "autosize"},
        {"single zone", sys4, false, false, false, "0.47194744", "autosize", "autosize"},
        {"CO2 sensor", sys4, false, false, true, "0.47194744", "autosize", "0.47194744"},
    };
    UseBuildingWithoutEngine();
    for (const TCase& c : cases) {
        // Input is cleared each round so Field reads only this system's values.
        ClearInput();
        Building->SetAutoSizeMode(c.BuildingAutoSizes ? 2 : -1);
        TXJEplusHvacSystem* s = Add(c.Type);
        s->VentilationSystem().SetFlow(1000);
        s->VentilationSystem().SetAutosize(c.VentAutoSize);
        s->VentilationSystem().OutsideAirSystem().SetCO2Sensor(c.CO2);
        s->ExecuteEnd();
        EXPECT_EQ(Field("VENT_FLOW"), c.Flow) << c.What;
        EXPECT_EQ(Field("VENT_FLOW2"), c.Flow2) << c.What;
        EXPECT_EQ(Field("AN_VENT"), c.Outside) << c.What;
        // The cooling coil kind is also written under the cooling spec's tag followed by TYPE.
        EXPECT_EQ(Field(Cooling(s).GetTag() + "TYPE"), s->CoolingCoilType()) << c.What;
    }
}

TEST_F(TEplusHvacSystemTest, ZonesFedByAnIndirectSupplierWriteTheirPiece)
{
    // A sys4 supplies the outside air of a sys6; SetSystemFlags makes the link visible, so the
    // sys6 counts as connected to a single-zone indirect supplier.
    TXJEplusHvacSystem* supplier = Add(sys4);
    TXJEplusHvacSystem* s = Add(sys6);
    supplier->AddOutSideAirto(s);
    supplier->SetSystemFlags();
    AddZone(supplier, 0, 500, 0, "ZS");
    AddZone(s, 0, 500, 0, "Z1");
    AddZone(s, 0, 500, 0, "Z2");
    ASSERT_TRUE(s->IsConnectedToMonoIndirect());
    s->ExecuteEnd();
    const std::string flow = Field("FLOW_ZNI");
    EXPECT_DOUBLE_EQ(std::stod(flow), supplier->VentilationSystem().Flow()) << "in cfm";
    // One Z4i line per zone of the fed system, in zone order: the supplier's zone tag, the zone's
    // tag and the supplier flow.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Z4i ZS Z1 " + flow, "Z4i ZS Z2 " + flow}));
}

// --- kind hooks and coil specifications ------------------------------------------------------------------

TEST_F(TEplusHvacSystemTest, BaseboardsHeatWithoutAirAndWithoutHotWater)
{
    // The system view sets the static pressure to 1.25. ExecuteSys1 disables heating and
    // ventilation and sets the ventilation source to electricity, overriding hot water.
    SystemView(sys1, {"PRES_STAT_ALI=1.25"});
    TXJEplusHvacSystem* s = Add(sys1);
    Heating(s).Ventilation()->Source().SetTypeOf(hsHotWater);
    Heating(s).BaseBoard()->Source().SetTypeOf(hsHotWater);
    s->ExecuteSys1();
    EXPECT_FALSE(s->HeatingSystem()->Enabled());
    EXPECT_FALSE(s->VentilationSystem().Enabled());
    EXPECT_DOUBLE_EQ(s->VentilationSystem().GetStaticPressure(), 1.25);
    EXPECT_EQ(Heating(s).Ventilation()->Source().TypeOf(), hsElectricity);
}

TEST_F(TEplusHvacSystemTest, ZonalOutsideAirAndHeatPumpControl)
{
    struct TCase {
        TXJHvacSystemType Type;
        bool HeatPumpAir, OutsideAir;
    };
    // Outside air is enabled for sys12, and for sys2 with a heat pump. It stays off for sys2
    // without one and for sys13.
    for (const TCase& c :
         {TCase{sys12, false, true}, TCase{sys2, true, true}, TCase{sys2, false, false}, TCase{sys13, true, false}}) {
        TXJEplusHvacSystem* s = Add(c.Type);
        if (c.HeatPumpAir) Heating(s).Ventilation()->Source().SetTypeOf(hsHeatPump);
        s->ExecuteSys2();
        EXPECT_EQ(s->VentilationSystem().OutsideAirSystem().Enabled(), c.OutsideAir) << static_cast<int>(c.Type);
    }
    TXJEplusHvacSystem* hp = Add(sys3);
    hp->ExecuteSys3();
    // A water-loop heat pump's outside air is controlled on temperature.
    EXPECT_EQ(hp->VentilationSystem().OutsideAirSystem().Control(), oacTemp);
}

TEST_F(TEplusHvacSystemTest, SourcesTakenFromTheVentilationAndTheFedSystem)
{
    struct TCase {
        TXJHeatingSource Vent, Terminal;
    };
    // A single-zone sys5 gives its terminal an electric source when the ventilation burns gas. It
    // keeps hot water when the ventilation uses hot water. Supply air temperature is constant in
    // both cases.
    for (const TCase& c : {TCase{hsNaturalGas, hsElectricity}, TCase{hsHotWater, hsHotWater}}) {
        TXJEplusHvacSystem* s = Add(sys5);
        Heating(s).Ventilation()->Source().SetTypeOf(c.Vent);
        s->ExecuteSingleZone();
        EXPECT_EQ(Heating(s).Terminal()->Source().TypeOf(), c.Terminal);
        EXPECT_EQ(s->VentilationSystem().InputAirTemperatureMode(), iatmConstant);
    }
    TXJEplusHvacSystem* am = Add(sys0, sys4);
    TXJEplusHvacSystem* fed = Add(sys1);
    am->AddOutSideAirto(fed);
    Heating(fed).BaseBoard()->Source().SetTypeOf(hsPropane);
    // The make-up air system takes its baseboard source from the system it feeds.
    am->ExecuteAirMakeUp();
    EXPECT_EQ(Heating(am).BaseBoard()->Source().TypeOf(), hsPropane);
}

TEST_F(TEplusHvacSystemTest, AutoSizingAndCoilSpecifications)
{
    struct TCase {
        TXJHvacSystemType Type;
        bool GoAutoSize;
    };
    // Types 7, 9, 1 and 3 auto-size; 6 and 4 do not.
    for (const TCase& c : {TCase{sys7, true}, TCase{sys9, true}, TCase{sys1, true}, TCase{sys3, true},
                           TCase{sys6, false}, TCase{sys4, false}})
        EXPECT_EQ(Add(c.Type)->GetGoAutoSize(), c.GoAutoSize) << static_cast<int>(c.Type);

    TXJEplusHvacSystem* s = Add(sys9);
    struct TModeCase {
        TXJInputAirTemperatureMode Mode;
        int Heating, Cooling;
    };
    // Temperature-control codes by supply mode: season gives 4 for both coils; spaces gives 1 for
    // heating and 3 for cooling; constant gives 1 for both.
    for (const TModeCase& c :
         {TModeCase{iatmSeason, 4, 4}, TModeCase{iatmSpaces, 1, 3}, TModeCase{iatmConstant, 1, 1}}) {
        s->VentilationSystem().SetInputAirTemperatureMode(c.Mode);
        EXPECT_EQ(Heating(s).GetTemperatureControl(), c.Heating);
        EXPECT_EQ(Cooling(s).GetTemperatureControl(), c.Cooling);
    }

    Heating(s).Ventilation()->Source().SetTypeOf(hsElectricity);
    // Read before the baseboard system is added, so it reflects the sys9 with electric air
    // heating.
    const bool heats = Heating(s).Enabled();
    TXJEplusHvacSystem* baseboard = Add(sys1);
    Heating(baseboard).Ventilation()->Source().SetTypeOf(hsElectricity);
    Heating(baseboard).BaseBoard()->Source().SetTypeOf(hsElectricity);
    EXPECT_FALSE(Heating(baseboard).Enabled()) << "heated by its baseboards";
    EXPECT_TRUE(heats);

    // The built-up system matches central loops: the chilled loop while it cools, the others while not.
    Cooling(s).SetEnabled(true);
    EXPECT_TRUE(Cooling(s).UsesLoop(wltChilled, lutCentral));
    EXPECT_FALSE(Cooling(s).UsesLoop(wltChilledDummy, lutCentral));
    EXPECT_FALSE(Cooling(s).UsesLoop(wltChilled, lutPeripheral));
    Cooling(s).SetEnabled(false);
    EXPECT_FALSE(Cooling(s).UsesLoop(wltChilled, lutCentral));
    // Without cooling the dummy chilled loop matches with lutBoth as well.
    EXPECT_TRUE(Cooling(s).UsesLoop(wltChilledDummy, lutBoth));
}

// --- the expanded input ----------------------------------------------------------------------------------

TEST_F(TEplusHvacSystemTest, MultiZoneSetPointsFromTheLimitsAndTheWarmestSpace)
{
    TXJEplusHvacSystem* s = Add(sys6);
    // Z1 on 75 and Z2 on 80. The warmest manager's maximum becomes 80 °F, 26.7 °C, and its minimum
    // the 55 °F cooling limit, 12.8 °C.
    AddZoneOn(s, "Z1", "13");
    AddZoneOn(s, "Z2", "14");
    // A schedule no library holds: no set point.
    AddZoneOn(s, "Z3", "99");   // a schedule no library holds: no set point
    Cooling(s).SetLimitTemp(55);
    Heating(s).SetLimitTemp(95);
    LoadExpanded("setpoints.idf");
    // The heating limit of 95 does not show in the heating manager, which is a copy of the cooling
    // one with only its name and node changed.
    s->ExecuteExpanded();

    auto F = Reparse();
    const std::vector<std::string> cooling =
        Items(*F, "SYST-1 Cooling Supply Air Temp Manager", "SetpointManager:Warmest");
    EXPECT_EQ(cooling,
              (std::vector<std::string>{"SYST-1 Cooling Supply Air Temp Manager", "Temperature", "SYST-1", "12.8",
                                        "26.7", "MaximumTemperature", "SYST-1 Supply Outlet"}))
        << "the cooling limit and the largest of the smallest set points, 80 °F";
    const std::vector<std::string> heating =
        Items(*F, "SYST-1 Heating Supply Air Temp Manager", "SetpointManager:Warmest");
    EXPECT_EQ(heating,
              (std::vector<std::string>{"SYST-1 Heating Supply Air Temp Manager", "Temperature", "SYST-1", "12.8",
                                        "26.7", "MaximumTemperature", "SYST-1 Heating Coil Outlet"}))
        << "the cooling manager's copy on the scheduled manager's node";
    // The scheduled heating manager's node is reused and the object itself is removed.
    EXPECT_FALSE(F->ExistsBlock("SYST-1 Heating Supply Air Temp Manager", "SetpointManager:Scheduled")) << "retired";
}

TEST_F(TEplusHvacSystemTest, WithoutTheWarmestManagerTheScheduledOneStays)
{
    TXJEplusHvacSystem* s = Add(sys6);
    AddZoneOn(s, "Z1", "13");
    plat::TStringList sl;
    sl.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/hvac/setpoints.idf");
    // The warmest manager is of another class.
    sl.Put(3, "SetpointManager:MixedAir,");   // the warmest manager is of another class
    Calculation->Expand().LoadStrings(sl);
    s->ExecuteExpanded();
    auto F = Reparse();
    EXPECT_TRUE(F->ExistsBlock("SYST-1 Heating Supply Air Temp Manager", "SetpointManager:Scheduled"));
    // The lookup failure names the class and the object sought.
    EXPECT_TRUE(Logged("SetpointManager:Warmest « SYST-1 Cooling Supply Air Temp Manager »"));
}

TEST_F(TEplusHvacSystemTest, OutdoorAirResetOfTheCoolingCoil)
{
    TXJEplusHvacSystem* s = Add(sys4);
    TXJHvacAirMixing& mixing = Cooling(s).AirMixing();
    // Supply 60 °F at outside 32 °F, and 55 °F at outside 70 °F. These are written as 15.6 at 0.0
    // and 12.8 at 21.1 °C, in the order supply high, outside low, supply low, outside high.
    mixing.SetSupplyHiTemp(60);
    mixing.SetOutsideLoTemp(32);
    mixing.SetSupplyLoTemp(55);
    mixing.SetOutsideHiTemp(70);
    LoadExpanded("outdoorairreset.idf");
    s->ExecuteExpanded();
    auto F = Reparse();
    EXPECT_EQ(Items(*F, "SYST-1 cooling Supply Air Temp Manager", "SetpointManager:OutdoorAirReset"),
              (std::vector<std::string>{"SYST-1 cooling Supply Air Temp Manager", "Temperature", "15.6", "0.0", "12.8",
                                        "21.1", "SYST-1 Supply Outlet"}));
}

TEST_F(TEplusHvacSystemTest, HumidistatsDehumidifyAtOneHundredPercent)
{
    TXJEplusHvacSystem* first = Add(sys4);
    TXJEplusHvacSystem* second = Add(sys4);
    LoadExpanded("humidistat.idf");
    // Both systems patch the same expanded input, SYST-1 and SYST-2 in turn.
    first->ExecuteExpanded();
    second->ExecuteExpanded();
    auto F = Reparse();
    struct TCase {
        const char *Humidistat, *Humidifying, *Dehumidifying;
    };
    // Each humidistat keeps its humidifying schedule. Its dehumidifying schedule is replaced by
    // one at 100.00 all year, named "SYST-1 100" for the first and "100" for the second.
    for (const TCase& c : {TCase{"SYST-1 Humidistat", "SYST-1 Humidity 30", "SYST-1 100"},
                           TCase{"SYST-2 Humidistat", "Humidite", "100"}}) {
        const std::vector<std::string> h = Items(*F, c.Humidistat, "ZoneControl:Humidistat");
        ASSERT_EQ(h.size(), 4u) << c.Humidistat;
        EXPECT_EQ(h[2], c.Humidifying);
        EXPECT_EQ(h[3], c.Dehumidifying) << "the first word of the schedule's name, and 100";
        EXPECT_EQ(Items(*F, c.Dehumidifying, "Schedule:Compact"),
                  (std::vector<std::string>{c.Dehumidifying, "Humidity", "Through: 12/31", "For: AllDays",
                                            "Until: 24:00", "100.00"}));
        EXPECT_EQ(Items(*F, c.Humidifying, "Schedule:Compact").size(), 6u) << "the humidifying schedule stays";
    }
}

TEST_F(TEplusHvacSystemTest, SingleZoneManagersTakeTheLimitsAndShortObjectsKeepTheirItems)
{
    TXJEplusHvacSystem* s = Add(sys4);
    // 55 °F and 104 °F become 12.8 and 40.0 °C in items 2 and 3 of the reheat and heating
    // managers.
    Cooling(s).SetLimitTemp(55);
    Heating(s).SetLimitTemp(104);
    LoadExpanded("singlezone.idf");
    s->ExecuteExpanded();
    auto F = Reparse();
    for (const auto& [name, cls] :
         {std::pair<const char*, const char*>{"SYST-1 Supply Air Temp Manager", "SetpointManager:SingleZone:Reheat"},
          {"SYST-1 Heating Supply Air Temp Manager", "SetpointManager:SingleZone:Heating"}}) {
        const std::vector<std::string> m = Items(*F, name, cls);
        ASSERT_EQ(m.size(), 8u) << name;
        EXPECT_EQ(m[2], "12.8") << name;
        EXPECT_EQ(m[3], "40.0") << name;
    }
    // The cooling manager has only three items. The limit goes into item 2, and no item is added
    // for the missing one.
    EXPECT_EQ(Items(*F, "SYST-1 Cooling Supply Air Temp Manager", "SetpointManager:SingleZone:Cooling"),
              (std::vector<std::string>{"SYST-1 Cooling Supply Air Temp Manager", "Temperature", "12.8"}))
        << "no fourth item is made up";
    for (const std::string& line : Calculation->Expand().slFile.ToVector())
        EXPECT_EQ(line.find("???"), std::string::npos) << line;
    // The missing field 3 is logged with the object's name and class.
    EXPECT_TRUE(Logged(
        "objet « SYST-1 Cooling Supply Air Temp Manager » (SetpointManager:SingleZone:Cooling) : pas de champ 3"));
}

TEST_F(TEplusHvacSystemTest, SystemAndZoneSizing)
{
    struct TCase {
        const char* What;
        TXJHvacSystemType Type;
        TXJInputAirTemperatureMode Mode;
        const char *SystemHeating, *ZoneHeating;
    };
    // System heating item: 10.0 for constant supply; 26.7 (the warmest set point, 80 °F) when
    // supply follows the spaces; 40.0 (the 104 °F limit) by season and for single zone. Zones use
    // the 40.0 limit, except the seasonal multi-zone case, which uses the 100 °F default, 37.8.
    const TCase cases[] = {
        {"multi-zone, constant supply", sys6, iatmConstant, "10.0", "40.0"},
        {"multi-zone, supply from the spaces", sys6, iatmSpaces, "26.7", "40.0"},
        {"multi-zone, supply by season", sys6, iatmSeason, "40.0", "37.8"},
        {"single zone", sys4, iatmConstant, "40.0", "40.0"},
    };
    for (const TCase& c : cases) {
        // A new building each round restarts the tags at SYST-1, which the fixture expects.
        Building = std::make_unique<TXJCustomBuilding>(nullptr, Calculation.get(), nullptr);
        TXJEplusHvacSystem* s = Add(c.Type);
        AddZoneOn(s, "Z1", "14");
        AddZoneOn(s, "Z2", "13");
        Cooling(s).SetLimitTemp(55);
        Heating(s).SetLimitTemp(104);
        Heating(s).SetDefaultLimitTemp(100);
        s->VentilationSystem().SetInputAirTemperatureMode(c.Mode);
        // Reloading the fixture each round discards the previous round's patches.
        LoadExpanded("sizing.idf");
        s->ExecuteExpanded();
        auto F = Reparse();
        const std::vector<std::string> system = Items(*F, "SYST-1", "Sizing:System");
        ASSERT_EQ(system.size(), 11u) << c.What;
        // Items 8 and 9 of Sizing:System hold the cooling and heating supply temperatures; 12.8 is
        // the 55 °F cooling limit.
        EXPECT_EQ(system[8], "12.8") << c.What;
        EXPECT_EQ(system[9], c.SystemHeating) << c.What;
        for (const char* zone : {"Z1", "Z2"}) {
            const std::vector<std::string> z = Items(*F, zone, "Sizing:Zone");
            ASSERT_EQ(z.size(), 9u) << c.What;
            // Zone items 2 and 5 hold the cooling and heating supply temperatures.
            EXPECT_EQ(z[2], "12.8") << c.What;
            EXPECT_EQ(z[5], c.ZoneHeating) << c.What;
        }
    }
}

TEST_F(TEplusHvacSystemTest, HeatingCoilCapacityOfABuiltUpSystem)
{
    for (const bool autoSize : {false, true}) {
        Building = std::make_unique<TXJCustomBuilding>(nullptr, Calculation.get(), nullptr);
        TXJEplusHvacSystem* s = Add(sys9);
        // The capacity of 12345.4 W, scaled by BtuhPerW, is written back in W rounded to 12345, or
        // as autosize.
        Heating(s).SetCoilCapacity(BtuhPerW * 12345.4);
        Heating(s).SetAutoSize(autoSize);
        LoadExpanded("heatingcoil.idf");
        s->ExecuteExpanded();
        auto F = Reparse();
        const std::vector<std::string> electric = Items(*F, "SYST-1 Heating Coil", "Coil:Heating:Electric");
        ASSERT_EQ(electric.size(), 6u);
        EXPECT_EQ(electric[3], autoSize ? "autosize" : "12345") << "in W, whole";
        // Two coils share the name, and only the electric one, found first, is patched.
        EXPECT_EQ(Items(*F, "SYST-1 Heating Coil", "Coil:Heating:Gas")[3], "autosize") << "only the first coil found";
    }
}

TEST_F(TEplusHvacSystemTest, MissingObjectsAreSkippedAndLogged)
{
    TXJEplusHvacSystem* s = Add(sys9);
    AddZoneOn(s, "Z1", "13");
    LoadExpanded("outdoorairreset.idf");
    const std::vector<std::string> before = Calculation->Expand().slFile.ToVector();
    Cooling(s).AirMixing().SetSupplyHiTemp(60);
    // Removing block 0 and re-extracting gives the state the system patches from; before and
    // retired must differ for the check to mean anything.
    Calculation->Expand().DeleteBlock(0);
    Calculation->Expand().extract();
    const std::vector<std::string> retired = Calculation->Expand().slFile.ToVector();
    s->ExecuteExpanded();
    // With the objects missing, ExecuteExpanded writes nothing and leaves the lines exactly as
    // they were.
    EXPECT_EQ(Calculation->Expand().slFile.ToVector(), retired) << "nothing to patch, nothing written";
    EXPECT_NE(retired, before);
    // Each skipped object is logged with its class and name, or just its name for the heating
    // coil.
    for (const char* name : {"SetpointManager:Warmest « SYST-1 Cooling Supply Air Temp Manager »",
                             "Sizing:System « SYST-1 »", "Sizing:Zone « Z1 »", "« SYST-1 Heating Coil »"})
        EXPECT_TRUE(Logged(name)) << name;
}

}   // namespace
