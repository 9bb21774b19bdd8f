// The DOE-2.1E HVAC system and coils: their classes per engine, the DOE-2 system type and header fields, the
// library section, the sizing by rule mode, the fan curve of multi-zone systems and the supply-temperature
// controls.
#include <gtest/gtest.h>

#include <typeinfo>

#include "../../../model/base/ModelProjectTestSupport.h"
#include "TXJCustomRule.h"
#include "TXJEplusHvacSystem.h"
#include "TXJInputFile.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.DOE2.Basics.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// The DOE-2 header fields alone, without the base header (written elsewhere).
class TDoe2SystemProbe : public TXJDoe2HvacSystem {
public:
    using TXJDoe2HvacSystem::ExecuteDoe2HeaderFields;
    using TXJDoe2HvacSystem::TXJDoe2HvacSystem;
};

// Each test starts from this fixture. It loads a one-section template library, then builds a
// new-construction DOE-2 project with a single Naru2 rule and makes that rule current. The fields
// written by the systems under test are then read back from the loaded library.
class TDoe2HvacSystemTest : public TModelProjectFixture {
protected:
    // The engine factories are registered before any project is created here or in a test, because
    // the engine class test compares the classes that XJCreate and NewHvac produce.
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        RegisterEngineFactories();
        // The library holds only the section header "[==SYS.0==]" and a SYSTEM line, which is
        // enough to load it. Input keeps the loaded file so that later assertions can read its
        // ListVal and ListCRV.
        WriteFile(Dir / "doelib.txt", {"[==SYS.0==]", "SYSTEM"});
        Input = &SimulationGlobals().LoadTemplateLibrary(Dir / "doelib.txt");
        MakeProject(ptNewConstruction);
    }

    // MakeProject replaces the owned project, which releases the previous one, and then re-reads
    // Calc and Rule from the new project. A test that calls it again must therefore drop any
    // pointer taken from the old project.
    void MakeProject(TXJProjectType Type)
    {
        Project = XJCreate<TXJProject>(Type, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
        Calc = dynamic_cast<TXJDOE2Calculation*>(Project->Calculations().GetCalculation(0));
        ASSERT_NE(Calc, nullptr);
        Rule = Calc->Rules().Items(0);
        Rule->MakeCurrent();
    }

    // A system of the building, of a type and a sub-type.
    TXJHvacCustomSystem* NewSystem(TXJCustomBuilding* Building, TXJHvacSystemType Type,
                                   TXJHvacSystemType SubType = sysNil)
    {
        return Building->NewHvac(Type, SubType, false);
    }

    // Input is returned by SimulationGlobals and is not owned by the fixture. Calc and Rule point
    // into Project and are refreshed only by MakeProject.
    TXJInputFile* Input = nullptr;
    std::unique_ptr<TXJProject> Project;
    TXJDOE2Calculation* Calc = nullptr;
    TXJCustomRule* Rule = nullptr;
};

// Each engine gets its own project. A sys5 system is created in the proposed building, and the
// dynamic types of the system and of both coils are compared with the expected classes. A null
// expectation skips that comparison, so ctDOE22 checks only its heating class.
TEST_F(TDoe2HvacSystemTest, EnginesGetTheirSystemAndCoilClasses)
{
    // None: another adapter's class, not checked here.
    struct TCase {
        TXJCalculationType Engine;
        const std::type_info* System;
        const std::type_info* Cooling;
        const std::type_info* Heating;
    };
    const TCase cases[] = {
        {ctDOE2, &typeid(TXJDoe2HvacSystem), &typeid(TXJDoe2HvacCoolingSystem), &typeid(TXJDoe2HvacHeatingSystem)},
        {ctDOE22, nullptr, nullptr, &typeid(TXJDoe2HvacHeatingSystem)},
        {ctEPlus, &typeid(TXJEplusHvacSystem), &typeid(TXJEplusHvacCoolingSystem), &typeid(TXJEplusHvacHeatingSystem)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Engine));
        auto project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{c.Engine}, TXJRuleTypes{rtNaru2});
        TXJCustomBuilding* b = project->Calculations().GetCalculation(0)->Rules().Items(0)->Bproposed();
        TXJHvacCustomSystem* s = b->NewHvac(sys5, sysNil, false);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->HasCoolingSpec() && s->HasHeatingSpec());
        const std::pair<const std::type_info*, const std::type_info*> checks[] = {
            {c.System, &typeid(*s)},
            {c.Cooling, &typeid(*s->CoolingSystem())},
            {c.Heating, &typeid(*s->HeatingSystem())}};
        // The typeid of the pointed-to object gives the dynamic class, and the name is printed
        // when the comparison fails.
        for (const auto& [expected, actual] : checks)
            if (expected) {
                EXPECT_EQ(*actual, *expected) << actual->name();
            }
        EXPECT_EQ(s->TypeOf(), sys5);
        EXPECT_EQ(s->SubType(), sysNil);
    }
}

// A sys0 system with a sub-type reports the sub-type's DOE-2 name only when both the make-up air
// flag and the multi-zone flag are set. For example, sub-type sys4 gives "PSZ" and sub-type sys5
// gives "SZRH", while the same sys4 pair without the flags gives "SysAM". No type at all gives
// "NONE".
TEST_F(TDoe2HvacSystemTest, Doe2TypeIsTheSubTypeOfAnAirMakeUpSystem)
{
    struct TCase {
        TXJHvacSystemType Type;
        TXJHvacSystemType SubType;
        bool MakeUpAir;
        const char* Doe2Type;
    };
    const TCase cases[] = {
        {sys0, sys4, true, "PSZ"},      {sys0, sys5, true, "SZRH"},      {sys0, sys4, false, "SysAM"},
        {sys8, sysNil, false, "RHFS"},  {sys7, sysNil, false, "PVAVS"},  {sys11, sysNil, false, "DDS"},
        {sys13, sysNil, false, "PTAC"}, {sysNil, sysNil, false, "NONE"},
    };
    TXJCustomBuilding* b = Rule->Bproposed();
    for (const TCase& c : cases) {
        // All cases share the proposed building. The cast checks that the DOE-2 class was created.
        auto* s = dynamic_cast<TXJDoe2HvacSystem*>(NewSystem(b, c.Type, c.SubType));
        ASSERT_NE(s, nullptr);
        if (c.MakeUpAir) {
            s->SetsysMakeUpAir(true);
            s->SetsysMultiZone(true);
        }
        EXPECT_EQ(s->Doe2Type(), c.Doe2Type) << int(c.Type) << " " << int(c.SubType);
    }
}

// The probe exposes the protected header writer. It is called once per heating source, and each
// call overwrites CH_METER. Natural gas, propane and oil give M1, M2 and M3, while hot water and
// electricity give "x".
TEST_F(TDoe2HvacSystemTest, HeaderFieldsNameTheTypesThermostatAndHeatingMeter)
{
    auto s = XJCreate<TDoe2SystemProbe>(Rule->Bproposed(), sys4, sys0);
    s->SetsysMakeUpAir(true);
    s->SetsysMultiZone(true);
    const std::pair<TXJHeatingSource, const char*> meters[] = {
        {hsNaturalGas, "M1"}, {hsPropane, "M2"}, {hsMazoutOil, "M3"}, {hsHotWater, "x"}, {hsElectricity, "x"}};
    for (const auto& [source, meter] : meters) {
        s->HeatingSystem()->Ventilation()->Source().SetTypeOf(source);
        s->ExecuteDoe2HeaderFields();
        EXPECT_EQ(Input->ListVal.Values("CH_METER"), meter) << int(source);
    }
    // These values come from the last header call. The system is set up like the first make-up air
    // case, so both the type and the sub-type are written as PSZ.
    EXPECT_EQ(Input->ListVal.Values("TYPE_SYS"), "PSZ");
    EXPECT_EQ(Input->ListVal.Values("SUB_SYS"), "PSZ");
    // Without baseboard and without zone heat.
    EXPECT_EQ(s->ThermostatType(), ztProportional);
    EXPECT_EQ(Input->ListVal.Values("TYPE_THERMOSTAT"), "PROPORTIONAL");
}

// Each system is named after its type number until the calculation's DoCommonSys flag is set.
// After that, only the central system moves to the shared section "99".
TEST_F(TDoe2HvacSystemTest, CentralSystemsShareTheirSectionOnDemand)
{
    TXJCustomBuilding* b = Rule->Bproposed();
    TXJHvacCustomSystem* central = NewSystem(b, sys6);
    central->SetsysCentral(true);
    TXJHvacCustomSystem* zonal = NewSystem(b, sys2);
    zonal->SetsysCentral(false);
    EXPECT_EQ(central->NameSection(), "6");
    EXPECT_EQ(zonal->NameSection(), "2");
    Calc->SetDoCommonSys(true);
    EXPECT_EQ(central->NameSection(), "99");
    EXPECT_EQ(zonal->NameSection(), "2");
}

// A system is sized automatically unless it is the proposed system of an existing building and the
// other building holds a twin with the same XMLID. The fourth case shows this: existing building,
// proposed, twin present, so the result is false. The same case without the twin gives true.
TEST_F(TDoe2HvacSystemTest, SizingFollowsTheRuleMode)
{
    struct TCase {
        TXJProjectType Project;
        bool Reference;
        bool Twin;
        bool GoAutoSize;
    };
    const TCase cases[] = {
        {ptNewConstruction, false, true, true},   {ptNewConstruction, true, true, true},
        {ptExistingBuilding, true, true, true},   {ptExistingBuilding, false, true, false},
        {ptExistingBuilding, false, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.Project)) + (c.Reference ? " référence" : " proposé") +
                     (c.Twin ? " jumeau" : ""));
        // A fresh project is made for each case, and the rule is pointed at the building under
        // test.
        MakeProject(c.Project);
        TXJCustomBuilding* b = c.Reference ? Rule->Breference() : Rule->Bproposed();
        Rule->SetBuilding(b);
        TXJHvacCustomSystem* s = NewSystem(b, sys4);
        s->SetXMLID("S1");
        // The twin is matched only through the shared XMLID "S1".
        if (c.Twin) NewSystem(b->OtherBuilding(), sys4)->SetXMLID("S1");
        EXPECT_EQ(s->GoAutoSize(), c.GoAutoSize);
    }
    // Without a building, hence without rule.
    EXPECT_FALSE(TXJDoe2HvacSystem(nullptr, sysNil, sys4).GoAutoSize());
}

// ExecuteMultiZone writes the fan curve's name into FAN_EIR. It also registers that name as the
// first entry of ListCRV, the library's curve list.
TEST_F(TDoe2HvacSystemTest, MultiZoneSystemWritesItsFanCurve)
{
    TXJHvacCustomSystem* s = NewSystem(Rule->Bproposed(), sys9);
    s->VentilationSystem().SetFanCurve(vcANYvsd);
    s->ExecuteMultiZone();
    EXPECT_EQ(Input->ListVal.Values("FAN_EIR"), "ANY-FAN-W-VSD");
    EXPECT_EQ(Input->ListCRV.IndexOf("ANY-FAN-W-VSD"), 0);
}

// In these cases, the cooling code follows the air temperature mode alone: constant 1, season 4,
// spaces 3, undefined 0. The heating code is 4, 2 or 0 for sys4 depending on the mode, but 2 for
// sys5, sys6, sys7 and sys9.
TEST_F(TDoe2HvacSystemTest, SupplyTemperatureControlOfTheCoils)
{
    struct TCase {
        TXJHvacSystemType Type;
        TXJInputAirTemperatureMode Mode;
        int Heating;
        int Cooling;
    };
    const TCase cases[] = {
        {sys4, iatmConstant, 4, 1},  {sys4, iatmSeason, 4, 4}, {sys4, iatmSpaces, 2, 3},
        {sys4, iatmUndefined, 0, 0}, {sys5, iatmSpaces, 2, 3}, {sys6, iatmUndefined, 2, 0},
        {sys7, iatmConstant, 2, 1},  {sys9, iatmSeason, 2, 4}, {sys10, iatmConstant, 4, 1},
    };
    TXJCustomBuilding* b = Rule->Bproposed();
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.Type)) + " " + std::to_string(int(c.Mode)));
        TXJHvacCustomSystem* s = NewSystem(b, c.Type);
        s->VentilationSystem().SetInputAirTemperatureMode(c.Mode);
        EXPECT_EQ(s->HeatingSystem()->GetTemperatureControl(), c.Heating);
        EXPECT_EQ(s->CoolingSystem()->GetTemperatureControl(), c.Cooling);
    }
    // The code picks the engine's keyword: COLDEST for a variable-volume system's heating.
    TXJHvacCustomSystem* s = NewSystem(b, sys7);
    // This sys7 system keeps its default mode.
    EXPECT_EQ(s->HeatingSystem()->TemperatureControlTag(), "COLDEST");
}

// NewAirMakeUpSpace appends a dummy building space with the "AM" schedule and links it to the
// system. It also appends one pseudo thermal space, whose name and loads tag carry the system's
// RefNo. For example, RefNo 3 gives "Zone Air-MakeUp #3" and a loads tag ending in "-3-AM".
TEST_F(TDoe2HvacSystemTest, AirMakeUpSystemGetsItsPseudoZone)
{
    TXJCustomBuilding* b = Rule->Bproposed();
    TXJHvacCustomSystem* s = NewSystem(b, sys0, sys4);
    // The counts are taken first because the new items are appended, so they are found at the old
    // counts.
    const int spaces = b->BuildingSpaces().Count();
    const int thermal = b->ThermalSpaces().Count();
    TXJCustomBuildingSpace* space = s->NewAirMakeUpSpace();
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(b->BuildingSpaces().Count(), spaces + 1);
    EXPECT_EQ(b->BuildingSpaces().Items(spaces), space);
    EXPECT_EQ(space->Name(), "Air Make-Up - " + s->GetTag());
    EXPECT_EQ(space->TypeOf(), bstDummy);
    EXPECT_EQ(space->ScheduleIdx(), "AM");
    EXPECT_EQ(space->HvacSystem(), s);
    ASSERT_EQ(s->BuildingSpaces().Count(), 1);
    EXPECT_EQ(s->BuildingSpaces().Items(0), space);

    // One thermal space, owned by the building, listed by its zone, its space and the system.
    ASSERT_EQ(b->ThermalSpaces().Count(), thermal + 1);
    TXJCustomThermalSpace* pseudo = b->ThermalSpaces().Items(thermal);
    EXPECT_NE(dynamic_cast<TXJDummyDoe2Space*>(pseudo), nullptr);
    const std::string number = std::to_string(s->RefNo());
    EXPECT_EQ(pseudo->GetName(), "Zone Air-MakeUp #" + number);
    EXPECT_EQ(pseudo->GetTagLoads(), Calc->TagSpace() + "-" + number + "-AM");
    EXPECT_EQ(pseudo->BuildingSpace(), space);
    EXPECT_EQ(pseudo->Building(), b);
    ASSERT_NE(pseudo->ThermalZone(), nullptr);
    EXPECT_EQ(pseudo->ThermalZone()->TypeOf(), oUndefined);
    EXPECT_EQ(pseudo->ThermalZone()->BuildingSpace(), space);
    // The same pseudo space must be the only entry of the zone's list, the space's list and the
    // system's list.
    for (const TXJThermalSpaces* list :
         {&pseudo->ThermalZone()->ThermalSpaces(), &space->ThermalSpaces(), &s->ThermalSpaces()}) {
        ASSERT_EQ(list->Count(), 1);
        EXPECT_EQ(list->Items(0), pseudo);
    }
}

}   // namespace
