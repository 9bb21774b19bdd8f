// The space's checks, air flows, variable readers and writers, and the list's look-ups and dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Debug.h"
#include "Plat.StringList.h"
#include "SpaceWritersTestSupport.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomRule.h"
#include "TXJMsgValidationList.h"
#include "TXJProcessEquipment.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.LibraryCheck.h"

namespace {

// A space whose engine reports give fixed unmet hours (heating, cooling).
class TSizedSpace : public TXJCustomBuildingSpace {
public:
    using TXJCustomBuildingSpace::TXJCustomBuildingSpace;
    // Unmet heating hours returned by GetUnderSizingHours for the heating mode; zero until a test
    // sets it.
    double Heating = 0;
    // Unmet hours returned for any mode other than etmHeating.
    double Cooling = 0;
    // Ignores the engine and answers from the two fields, so CheckUnderSizing can be driven by
    // chosen hour counts.
    double GetUnderSizingHours(TXJEnergyTransfertMode Mode) const override
    {
        return Mode == etmHeating ? Heating : Cooling;
    }
};

// Each finding as "code:values joined by |".
std::vector<std::string> Findings(const TXJMsgValidationList& list)
{
    std::vector<std::string> out;
    // Pairs the code and the text at each index in list order, so vectors of these strings compare
    // both the findings and their order.
    for (int i = 0; i < list.Count(); ++i) out.push_back(std::to_string(list.Codes(i)) + ":" + list[i]);
    return out;
}

// Adds an HVAC system of type sys7 and a space named "Bureau" with XMLID "Z1" and 1000 of zone
// area, which the expected message values below rely on.
class TSpaceChecksTest : public TSpaceWritersTest {
protected:
    void SetUp() override
    {
        TSpaceWritersTest::SetUp();
        // Replaces message wording with the raw values joined by "|", appended to whatever text is
        // already there; values {"SpaceName=Bureau", "XMLID=Z1"} give "SpaceName=Bureau|XMLID=Z1".
        Project->OnBuildingError = [](TXJMsgValidationList*, int, const std::vector<std::string>& values,
                                      const std::string&, std::string& text) {
            for (const auto& v : values) text += (text.empty() ? "" : "|") + v;
        };
        System = std::make_unique<TXJHvacCustomSystem>(Building.get(), sys7, sys7);
        Space->SetName("Bureau");
        Space->SetXMLID("Z1");
        Space->SetZoneArea(1000);
    }
    void TearDown() override
    {
        // The space is released before the system it may be attached to, and only then does the
        // base fixture reset the building and the globals.
        Space.reset();
        System.reset();
        TSpaceWritersTest::TearDown();
    }
    // Test data: the building view with a window limit of 40 %.
    static void SetWindowLimit(bool present)
    {
        // The view is rebuilt from nothing, so after this call the building view holds only
        // GLA_MAX (or nothing) and the EXT_LIGHT row of the base fixture is gone.
        std::vector<std::string> lines{"[V.BUILDING]"};
        if (present) lines.push_back("GLA_MAX=0.4");
        SimulationGlobals().BuildingView.Reset();
        SimulationGlobals().BuildingView.Fill(std::make_unique<TXJvarFile>(ListOf(lines), std::string("V.BUILDING")));
    }
    void SetFacade(TXJOrientation o, double wall, double window) const
    {
        // Only the north facade changes; the other orientations keep their areas, so every case
        // leaves them as the fixture set them.
        Space->OutsideWalls().WallOfOrientation(o)->SetArea(wall);
        Space->OutsideWindows().WindowOfOrientation(o)->SetArea(window);
    }

    std::unique_ptr<TXJHvacCustomSystem> System;
};

TEST_F(TSpaceChecksTest, ValidityCodesAndValues)
{
    struct Case {
        const char* name;
        bool hvac;
        double zoneArea, ugArea;
        bool limit;
        double wall, window;   // north facade
        bool valid;
        std::vector<std::string> errors, warnings;
    };
    // WindowLimitPct=40 is the 0.4 of GLA_MAX shown as a percentage.
    const std::string ratio = "100012:SpaceName=Bureau|Orientation=NORD|WindowLimitPct=40|XMLID=Z1";
    const std::string missing = "100012:Espace « Bureau » : la limite du rapport fenêtres-murs (variable GLA_MAX "
                                "de la section V.BUILDING) manque dans la bibliothèque des variables ; la "
                                "fenestration ne peut être vérifiée.";
    // Over limit: 41 of window on 100 of wall is 0.41 > 0.4, an error; 40 on 100 is exactly 0.4
    // and passes, so the limit is inclusive. Windows on a zero wall can give no ratio and only
    // warn. Zero zone area with 200 underground passes the area check.
    const std::vector<Case> cases{
        {"no system", false, 1000, 0, true, 0, 0, false, {"100006:SpaceName=Bureau|XMLID=Z1"}, {}},
        {"no area", true, 0, 0, true, 0, 0, false, {"100005:SpaceName=Bureau|XMLID=Z1"}, {}},
        {"underground only", true, 0, 200, true, 0, 0, true, {}, {}},
        {"ratio within limit", true, 1000, 0, true, 100, 40, true, {}, {}},
        {"ratio over limit", true, 1000, 0, true, 100, 41, false, {ratio}, {}},
        {"windows without wall", true, 1000, 0, true, 0, 10, true, {}, {ratio}},
        // A library without the limit fails the space in words, whatever its windows.
        {"missing limit", true, 1000, 0, false, 100, 90, false, {missing}, {}},
        {"missing limit, no windows", true, 1000, 0, false, 100, 0, false, {missing}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GetIsValid appends to these lists, so each case starts them empty to compare only its
        // own findings.
        Building->Errors().Clear();
        Building->Warnings().Clear();
        SetWindowLimit(c.limit);
        // The "no system" case leaves the space without HVAC, which yields code 100006 whatever
        // the other values.
        Space->SetHvacSystem(c.hvac ? System.get() : nullptr);
        Space->SetZoneArea(c.zoneArea);
        Space->UnderGround().SetArea(c.ugArea);
        SetFacade(oNorth, c.wall, c.window);
        EXPECT_EQ(Space->GetIsValid(), c.valid);
        EXPECT_EQ(Findings(Building->Errors()), c.errors);
        EXPECT_EQ(Findings(Building->Warnings()), c.warnings);
    }
}

TEST_F(TSpaceChecksTest, MissingCustomScheduleFailsExceptHotWater)
{
    SetWindowLimit(true);
    Space->SetHvacSystem(System.get());
    // Indexes the template library lacks and no schedule editor holds.
    Space->SetOverrideScheduleIdx(stES, "77");
    EXPECT_TRUE(Space->GetIsValid());
    EXPECT_EQ(Building->Errors().Count(), 0);
    Space->SetOverrideScheduleIdx(stOC, "77");
    EXPECT_FALSE(Space->GetIsValid());
    EXPECT_EQ(Findings(Building->Errors()),
              std::vector<std::string>{"100092:SpaceName=Bureau|ScheduleName=Occupation|ScheduleID=77|XMLID=Z1"});
}

TEST(TSpaceUnderSizingTest, HeatingByTypeResetZoneHeatAndRule)
{
    struct Case {
        TXJHvacSystemType type;
        bool reset, zoneHeat, dov;
        int code;   // 0: no message
    };
    // Codes below 200000 land in Errors and make CheckUnderSizing fail; codes from 200000 land in
    // Warnings and let it pass; sys1 produces nothing at 150 hours.
    const std::vector<Case> cases{
        {sys4, true, false, false, 100051},  {sys4, false, false, true, 200052},  {sys5, false, false, false, 100052},
        {sys7, false, false, false, 100054}, {sys7, true, false, true, 200053},   {sys8, true, true, false, 100055},
        {sys9, false, true, true, 200056},   {sys10, true, false, false, 100057}, {sys11, false, false, true, 200058},
        {sys1, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.dov ? " dov" : ""));
        // Each case rebuilds the globals, factories and links from scratch, registering only the
        // model factories and the two link sets, so no state from the previous case or system type
        // carries over.
        InitSimulationGlobals();
        TXJScopedFactory factory;
        TXJScopedModelLinks modelLinks;
        TXJScopedBuildingLinks links;
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        RegisterProjectLinks();
        auto calc = XJCreate<TXJCustomCalculation>();
        calc->SetTypeOf(ctDOE2);
        // rtDov is chosen only for the dov cases; the rest use an undefined rule.
        TXJCustomRule rule(calc.get(), c.dov ? rtDov : rtUndefined);
        // The building has no project, so the findings stay in its own lists without the fixture's
        // formatting handler.
        TXJCustomBuilding building(nullptr, calc.get(), &rule);
        TXJHvacCustomSystem system(&building, c.type, c.type);
        system.VentilationSystem().SetSetPointReset(c.reset);
        // Zone heat exists only once the heating terminal's source is electricity; the ASSERT
        // below keeps the table's zoneHeat column consistent with the system built.
        if (c.zoneHeat && system.HeatingSystem() && system.HeatingSystem()->Terminal())
            system.HeatingSystem()->Terminal()->Source().SetTypeOf(hsElectricity);
        ASSERT_EQ(system.HasZoneHeat(), c.zoneHeat);
        TSizedSpace space(&building);
        space.SetHvacSystem(&system);
        space.Heating = 150;
        // A case fails only when it expects an error code, that is, a nonzero code under 200000.
        const bool failing = c.code != 0 && c.code < 200000;
        EXPECT_EQ(space.CheckUnderSizing(), !failing);
        // The cast gives both branches of the conditional the same reference type.
        const TXJMsgValidationList& list =
            c.code >= 200000 ? static_cast<TXJMsgValidationList&>(building.Warnings()) : building.Errors();
        if (c.code == 0) {
            EXPECT_EQ(building.Errors().Count() + building.Warnings().Count(), 0);
        } else {
            ASSERT_EQ(list.Count(), 1);
            EXPECT_EQ(list.Codes(0), c.code);
        }
        // Below the limit nothing is said.
        building.Errors().Clear();
        space.Heating = 99.9;
        EXPECT_TRUE(space.CheckUnderSizing());
        // Only Errors was cleared above, so the second check is judged on errors alone; any
        // warning from the first check may remain.
        EXPECT_EQ(building.Errors().Count(), 0);
    }
    InitSimulationGlobals();
}

TEST_F(TSpaceChecksTest, CoolingUnderSizingOnlyWarnsAndNeverForAnAirSupplier)
{
    TSizedSpace space(Building.get());
    space.SetName("Cuisine");
    space.SetXMLID("Z2");
    // 250.7 hours appear as NbHours=250 in the warning, so the fraction is dropped rather than
    // rounded.
    space.Cooling = 250.7;
    space.SetHvacSystem(System.get());
    // Cooling shortfalls only warn, so the check still returns true.
    EXPECT_TRUE(space.CheckUnderSizing());
    EXPECT_EQ(Findings(Building->Warnings()),
              std::vector<std::string>{"200005:SpaceName=Cuisine|NbHours=250|XMLID=Z2"});
    EXPECT_EQ(Building->Errors().Count(), 0);

    Building->Warnings().Clear();
    TXJHvacCustomSystem supplier(Building.get(), sys4, sys4);
    supplier.SetsysMakeUpAir(true);
    // The make-up-air part runs only when this setting makes the system an air supplier; otherwise
    // the test ends after the first part.
    if (supplier.IsAirSupplier()) {
        space.SetHvacSystem(&supplier);
        EXPECT_TRUE(space.CheckUnderSizing());
        EXPECT_EQ(Building->Warnings().Count(), 0);
    }
}

TEST_F(TSpaceChecksTest, OutsideAirAndExhaustFlows)
{
    Space->ExhaustSpec().SetFlow(300);
    // No occupancy density: the occupants ask nothing, the exhaust sets the outside air.
    EXPECT_EQ(Space->OAflow(), 0);
    // Outside air takes the larger of the occupants' demand (0) and the exhaust (300); IsUnderFlow
    // holds while the occupants ask less than the exhaust.
    EXPECT_EQ(Space->OutsideAirFlow(), 300);
    EXPECT_TRUE(Space->IsUnderFlow());
    // Without an HVAC system no recovery applies and the recovered flow is 0.
    EXPECT_EQ(Space->OutsideAirFlowRec(), 0);

    Space->Occupancy().SetDensity(100);   // ft² per occupant
    Space->SetMinOutsideAir(50);   // cfm per occupant
    // 1000 of area at 100 ft² per occupant gives 10 occupants, and 10 × 50 cfm = 500, now above
    // the 300 of exhaust.
    EXPECT_DOUBLE_EQ(Space->OAflow(), 500);
    EXPECT_DOUBLE_EQ(Space->OutsideAirFlow(), 500);
    EXPECT_FALSE(Space->IsUnderFlow());

    // With a make-up-air system recovering 60 %: (500 - 300) × 0.4 + 300.
    TXJHvacCustomSystem makeUp(Building.get(), sys4, sys4);
    makeUp.VentilationSystem().RecoverySystem().SetTypeOf(hrtOther);
    makeUp.VentilationSystem().RecoverySystem().Setefficiency(0.6);
    System->SetsysAirMakeUp(&makeUp);
    Space->SetHvacSystem(System.get());
    EXPECT_NEAR(Space->OutsideAirFlowRec(), 380, 1e-9);
    // The make-up system is a local that dies at the end of the test, so the pointer to it is
    // cleared before that.
    System->SetsysAirMakeUp(nullptr);
}

TEST_F(TSpaceChecksTest, SetPointDifferences)
{
    Space->SetHeatingSetPoint(70);
    // Without a system the first difference is the heating set point minus zero, and the other two
    // are 0.
    EXPECT_EQ(Space->GetDeltaT1(), 70);
    EXPECT_EQ(Space->GetDeltaT2(), 0);
    EXPECT_EQ(Space->GetDeltaT3(), 0);
    Space->SetHvacSystem(System.get());
    ASSERT_NE(System->HeatingSystem(), nullptr);
    System->HeatingSystem()->BaseBoard()->SetAjustmentFactor(2);
    System->HeatingSystem()->Terminal()->SetAjustmentFactor(5);
    // With a system the difference is taken against the cooling system's set temperature; the
    // baseboard and terminal adjustment factors are added on top for DeltaT2 and DeltaT3.
    const double t1 = 70 - System->CoolingSystem()->GetSetTemp();
    EXPECT_DOUBLE_EQ(Space->GetDeltaT1(), t1);
    EXPECT_DOUBLE_EQ(Space->GetDeltaT2(), t1 + 2);
    EXPECT_DOUBLE_EQ(Space->GetDeltaT3(), t1 + 5);
}

TEST_F(TSpaceChecksTest, SetHvacListsTheSpaceOnceWithOneSystem)
{
    TXJHvacCustomSystem other(Building.get(), sys4, sys4);
    // The second identical call must not list the space twice, moving to another system takes it
    // off the first list, and nullptr detaches it entirely.
    Space->SetHVAC(System.get());
    Space->SetHVAC(System.get());
    EXPECT_EQ(System->BuildingSpaces().Count(), 1);
    Space->SetHVAC(&other);
    EXPECT_EQ(System->BuildingSpaces().Count(), 0);
    EXPECT_EQ(other.BuildingSpaces().Count(), 1);
    Space->SetHVAC(nullptr);
    EXPECT_EQ(other.BuildingSpaces().Count(), 0);
}

TEST_F(TSpaceChecksTest, VariableListsFillTheSpace)
{
    // Test data: a space variable list without pick lists (every choice reads "custom").
    const plat::TStringList sl = ListOf({
        "NAME=Salle $1",    "XMLID=Z9",       "ZONE_AREA=1200.5", "ZONE_HEIGHT=12", "FLOR_AREA=800",
        "UGFL_ISO=R10",     "UGFL_TF=0.07",   "ROF_AREA=900",     "ROF_RES=25",     "EWALL_HEIGHT=10",
        "EWALL_AREA_N=300", "EWALL_RES_N=15", "EWALL_AREA_S=200", "GLA_AREA_S=40",  "GLA_TYP_S=Double",
        "GLA_U_S=0.45",     "GLA_SC_S=0.6",   "UGWA_AREA=50",     "UGWA_TF=0.2",    "SINGLE=1",
        "MAX_AREA=15",      "DENS_OC=200",    "TYPE_SR=ngas",     "PUIS_SR=5000",   "EVAC_CFM_Z_TOT=120",
        "FRAC_EC=0.7",      "SY_SY=12",       "SY_EC=07",         "PC_T_H=70",      "PC_T_C=75",
        "Q_CFM_AN=20",      "U_CFM_AN=1",     "REG_SCR=yes",      "COUNTERS=true",  "COLDROOMS=0",
    });
    // LoadVarList and loadVar are both fed the same list; the expectations below are read after
    // both have run.
    Space->LoadVarList(sl);
    Space->loadVar(sl);
    // "$" in the name is stored as "_".
    EXPECT_EQ(Space->Name(), "Salle _1");
    EXPECT_EQ(Space->XMLID(), "Z9");
    EXPECT_EQ(Space->ZoneArea(), 1200.5);
    EXPECT_EQ(Space->Floor().Area(), 800);
    // Choice fields read "custom" here and come back as -1, here with "R10".
    EXPECT_EQ(Space->Floor().IsolationType(), -1);
    EXPECT_EQ(Space->Floor().ThermTransFac(), 0.07);
    EXPECT_EQ(Space->Roof().Area(), 900);
    EXPECT_EQ(Space->OutsideWalls().WallOfOrientation(oNorth)->Area(), 300);
    const TXJOutsideWindow& south = *Space->OutsideWindows().WindowOfOrientation(oSouth);
    EXPECT_EQ(south.Area(), 40);
    EXPECT_EQ(south.GlassConductance(), 0.45);
    EXPECT_EQ(south.CarsCoeff(), 0.6);
    EXPECT_EQ(Space->UnderGround().IsolationType(), -1);
    EXPECT_TRUE(Space->ForceSingleZone());
    EXPECT_EQ(Space->THZMaxDepth(), 15);
    EXPECT_EQ(Space->Process().PeekEnergySource(), hsNaturalGas);
    EXPECT_EQ(Space->Process().PowerBTUH(), 5000);
    EXPECT_EQ(Space->ExhaustSpec().Flow(), 120);
    // SY_SY sets the space schedule; SY_EC overrides lighting with "07", while occupancy falls
    // back to "12".
    EXPECT_EQ(Space->ScheduleIdx(), "12");
    EXPECT_EQ(Space->GetIndScheduleIdx(stEC), "07");
    EXPECT_EQ(Space->GetIndScheduleIdx(stOC), "12");
    // U_CFM_AN=1 sets outside air by area; REG_SCR=yes reads as false.
    EXPECT_TRUE(Space->MinOutsideAirByArea());
    EXPECT_FALSE(Space->SCRRegulators());
    // Only "1" asks for equipment.
    EXPECT_EQ(Building->Pools().Count(), 0);

    // An unknown fuel ("charbon") gives hsNone, and a zero pool area creates no pool.
    Space->loadVar(ListOf({"TYPE_SR=charbon", "POOL_AREA=0"}));
    EXPECT_EQ(Space->Process().PeekEnergySource(), hsNone);
    EXPECT_EQ(Building->Pools().Count(), 0);
    // A positive pool area adds one pool to the building, linked back to this space.
    Space->loadVar(ListOf({"POOL_AREA=450"}));
    ASSERT_EQ(Building->Pools().Count(), 1);
    EXPECT_EQ(Building->Pools().Items(0)->Area(), 450);
    EXPECT_EQ(Building->Pools().Items(0)->BuildingSpace(), Space.get());
}

TEST_F(TSpaceChecksTest, ExecuteWritesTheLoadFields)
{
    Space->SetName("Hall \"A\"");
    Space->SetHeatingSetPoint(70);
    Space->SetCoolingSetPoint(76);
    Space->SetTypeOf(bstPlenum);
    Space->SetMainSource(chsElectricity);
    // Clearing first means the fields and sections checked come from this Execute alone.
    ClearRecord();
    Space->Execute();
    // suf stays at the 3 set in the base fixture, and REFNO carries the space number 3.
    EXPECT_EQ(Input().suf(), 3);
    EXPECT_EQ(Field("REFNO"), "3");
    EXPECT_EQ(Field("ZONE_TYPE"), "PLENUM");
    EXPECT_EQ(Field("MAIN_SRC"), "Electricité");
    EXPECT_EQ(Field("outsideAirArea"), "0");
    // The double quotes of the name are kept out of BZNAME.
    EXPECT_EQ(Field("BZNAME").find('"'), std::string::npos);
    const std::vector<std::string> sections = Sections();
    // MATB must be emitted exactly once per Execute.
    EXPECT_EQ(std::count(sections.begin(), sections.end(), "MATB"), 1);

    CurrentLanguage = lgEnglish;
    ClearRecord();
    Space->Execute();
    // The language global is put back to French before the assertion, so a failing check cannot
    // leave later tests in English.
    CurrentLanguage = lgFrench;
    EXPECT_EQ(Field("MAIN_SRC"), "Electricity");
}

TEST_F(TSpaceChecksTest, MissingLibraryValuesAreWrittenAsZero)
{
    // -1 stands for a value the library lacks; the writers emit "0" for it and also for the totals
    // and ratio derived from it (CH_TOT_OC, CH_SHF_OC).
    Space->Occupancy().HeatGain().Setsensible(-1);
    Space->Occupancy().HeatGain().Setlatent(-1);
    Space->ElectricalLoad().LightingSpec().SetPowerFraction(-1);
    ClearRecord();
    Space->Occupancy().HeatGain().Execute();
    Space->ElectricalLoad().LightingSpec().Execute();
    for (const char* field : {"CH_SENS_OC", "CH_LAT_OC", "CH_TOT_OC", "CH_SHF_OC", "FRAC_EC"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(Field(field), "0");
    }
}

TEST_F(TSpaceChecksTest, EquipmentNeedsAServedSpaceAndWritesItsDehumidifier)
{
    TXJCustomEquipment equipment(Space.get());
    // Equipment is enabled only once its space has an HVAC system.
    EXPECT_FALSE(equipment.Enabled());
    Space->SetHvacSystem(System.get());
    EXPECT_TRUE(equipment.Enabled());
    equipment.SetTypeOfDehum(dhtDual);
    ClearRecord();
    equipment.ExecuteSystem();
    // dhtDual is written as "6" and is also pushed onto the system's cooling dehumidification.
    EXPECT_EQ(Field("deshum"), "6");
    ASSERT_NE(System->CoolingSystem(), nullptr);
    EXPECT_EQ(System->CoolingSystem()->DehumidificationSystem().TypeOf(), dhtDual);
}

TEST_F(TSpaceChecksTest, DumpsChangeNothing)
{
    SetWindowLimit(true);
    // With no system and a window limit present, the dumps must add no finding even though the
    // space itself would fail validation.
    Space->SetHvacSystem(nullptr);
    TXJvarList sl;
    Space->Vlist(sl);
    Building->BuildingSpaces().Vlist(sl);
    EXPECT_EQ(Building->Errors().Count(), 0);
    EXPECT_EQ(Building->Warnings().Count(), 0);
    // The dump lists the validity and per-schedule entries such as AreaWaterLoop[EC].
    EXPECT_NE(sl.Text().find("IsValid"), std::string::npos);
    EXPECT_NE(sl.Text().find("AreaWaterLoop[EC]"), std::string::npos);
}

TEST_F(TSpaceChecksTest, ListTotalsForgetOnAddAndRemoveAndFindByName)
{
    TXJBuildingSpaces list(System.get());
    auto other = XJCreate<TXJCustomBuildingSpace>(Building.get());
    other->SetName("Atelier");
    other->SetZoneArea(500);
    // The list's area is the sum of its spaces' zone areas: 1000, then 1500 after adding 500, then
    // 500 after removing "Bureau".
    list.AddRef(Space.get());
    EXPECT_EQ(list.Area(), 1000);
    list.AddRef(other.get());
    EXPECT_EQ(list.Area(), 1500);
    list.Remove(Space.get());
    EXPECT_EQ(list.Area(), 500);
    // Name lookup ignores case, and a removed space is no longer found.
    EXPECT_EQ(list.FindSpaceFromName("ATELIER"), other.get());
    EXPECT_EQ(list.FindSpaceFromName("Bureau"), nullptr);
}

TEST_F(TSpaceChecksTest, ProcessFuelRatios)
{
    TXJBuildingSpaces list(System.get());
    list.SetProcessPower(hsNaturalGas, 600);
    list.SetProcessPower(hsPropane, 300);
    list.SetProcessPower(hsMazoutOil, 100);
    // Of 1000 in total, propane is 0.3 and oil 0.1; natural gas reads -0.4, not its 0.6 share,
    // which matches both 0.6 − 1 and minus the other two shares. A fuel with no power reads 0.
    EXPECT_DOUBLE_EQ(list.ProcessFuelRatio(hsNaturalGas), -0.4);
    EXPECT_DOUBLE_EQ(list.ProcessFuelRatio(hsPropane), 0.3);
    EXPECT_DOUBLE_EQ(list.ProcessFuelRatio(hsMazoutOil), 0.1);
    EXPECT_EQ(list.ProcessFuelRatio(hsElectricity), 0);
}

}   // namespace

namespace {

class TLibraryCheckTest : public TSpaceWritersTest {
protected:
    void SetUp() override
    {
        TSpaceWritersTest::SetUp();
        // The registered library names are cleared and the space ones registered again, so each
        // test checks the same name set; TearDown clears them again.
        ClearLibraryVariables();
        RegisterSpaceLibraryVariables();
        // Debug output is captured into Lines, and the previous sink is restored in TearDown
        // before the names are cleared.
        FPrevious = plat::SetDebugSink([this](const std::string& line) { Lines.push_back(line); });
    }
    void TearDown() override
    {
        plat::SetDebugSink(FPrevious);
        ClearLibraryVariables();
        TSpaceWritersTest::TearDown();
    }
    // The mini library of the fixtures, or none.
    void LoadMiniLibrary(bool present)
    {
        TXJSimulationGlobals& g = SimulationGlobals();
        // All three views and the library are emptied before the optional fixture load, and
        // InitVar makes the project read them again.
        g.LoadView.Reset();
        g.BuildingView.Reset();
        g.VariableLibrary.Reset();
        if (present) g.LoadVariableLibrary(std::string(MOR_TEST_FIXTURES) + "/model/VariableLibrary.space.test.txt");
        Project->InitVar();
    }

    std::vector<std::string> Lines;

private:
    plat::TDebugSink FPrevious;
};

TEST_F(TLibraryCheckTest, MissingVariablesAreReportedOnceAndReadMinusOne)
{
    LoadMiniLibrary(true);
    // Loading twice still reports the missing name once and writes one debug line.
    LoadMiniLibrary(true);
    EXPECT_EQ(Project->MissingVariables(), std::vector<std::string>{"V.LOAD RES_W_12"});
    ASSERT_EQ(Lines.size(), 1u);
    EXPECT_NE(Lines[0].find("RES_W_12"), std::string::npos);

    TXJCustomBuildingSpace* space = Building->NewSpace(ctDOE2, true);
    ASSERT_NE(space, nullptr);
    // A variable missing from the library reads -1, while present ones keep their library values
    // (0.3 and 0.68).
    EXPECT_EQ(space->MatRes().Wall12inCon(), -1);
    EXPECT_EQ(space->MatRes().Floor4inCon(), 0.3);
    EXPECT_EQ(space->AirFilmRes().Vertical(), 0.68);
}

TEST_F(TLibraryCheckTest, WithoutLibraryEveryNameIsReported)
{
    LoadMiniLibrary(false);
    const std::vector<std::string>& missing = Project->MissingVariables();
    // With no library, every registered name of both sections is missing, and each produces one
    // debug line.
    EXPECT_EQ(missing.size(), LibraryVariables("V.LOAD").size() + LibraryVariables("V.BUILDING").size());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "V.BUILDING GLA_MAX"), missing.end());
    EXPECT_EQ(Lines.size(), missing.size());
}

}   // namespace
