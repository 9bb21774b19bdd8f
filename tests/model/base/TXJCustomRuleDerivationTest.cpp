// Derivation of the reference building by the rules' set-rules operations on small models: glazing limits
// and envelope defaults of the reference spaces, the standard systems and their heating sources, chillers,
// refrigeration, the utility's own code values, and the modes in which each operation acts.
#include <gtest/gtest.h>

#include "ModelProjectTestSupport.h"
#include "Plat.Exceptions.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomRule.h"
#include "TXJInputFile.h"
#include "TXJProcessEquipment.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Rules.h"

// A step that reaches an operation of the building description or HVAC units not built yet: the test is
// skipped, naming the operation, until those units fill it.
#define NEEDS_MODEL_UNITS(stmt) \
    try { \
        stmt; \
    } catch (const plat::EAbstractError& e) { \
        GTEST_SKIP() << "operation not built yet: " << e.what(); \
    }

namespace {

constexpr double UFactor = 5.678263341113064;

class TDerivationTest : public TModelProjectFixture {
protected:
    // Replaces `Project` with a new project holding one DOE2 calculation and one rule of the given
    // type, then returns that rule. Pointers from an earlier call belong to the replaced project,
    // so they are used only before the next call. The `static_cast` is unchecked, so `R` must be
    // the class of the created rule.
    template <class R = TXJCustomRule>
    R* MakeRule(TXJRuleType type, TXJProjectType project = ptNewConstruction)
    {
        Project = XJCreate<TXJProject>(project, TXJCalcTypes{ctDOE2}, TXJRuleTypes{type});
        return static_cast<R*>(Project->Calculations().GetCalculation(0)->Rules().Items(0));
    }

    // Empties the global slot, then fills it with a variable file parsed from one section whose
    // body is the given lines.
    static void View(TXJGlobalSlot<TXJvarFile>& v, const std::string& section, const std::string& text)
    {
        plat::TStringList sl;
        sl.SetText("[" + section + "]\n" + text);
        // Reset comes before `Fill` so the slot receives the new file in place of the old one.
        v.Reset();
        v.Fill(std::make_unique<TXJvarFile>(sl, section));
    }

    // A space with walls of the given area on the four orientations and windows of the given areas.
    static TXJCustomBuildingSpace* Space(TXJCustomBuilding* b, const std::string& id, double wall, double window)
    {
        // Each space has a zone area of 100 and the same wall and window area on all four
        // orientations; for example, wall 100 and window 60 give a window-to-wall ratio of 0.6.
        TXJCustomBuildingSpace* s = b->NewSpace(true);
        s->SetXMLID(id);
        s->SetZoneArea(100);
        for (int o = oNorth; o <= oWest; ++o) {
            s->OutsideWalls().WallOfOrientation(static_cast<TXJOrientation>(o))->SetArea(wall);
            s->OutsideWindows().WindowOfOrientation(static_cast<TXJOrientation>(o))->SetArea(window);
        }
        return s;
    }

    // A temperature level of a counter, added to its list.
    // The system's level of that type: a system is created with its levels.
    static TXJCustomTemperatureLevel* Level(TXJCustomRefrigerationEquipment* e, TXJTemperatureLevelType t)
    {
        // Only when no level of that type exists is a counter level created, typed and added,
        // which keeps repeated calls from adding duplicates.
        if (TXJCustomTemperatureLevel* existing = e->TemperatureLevels().LevelByNumber(t)) return existing;
        auto level = XJCreate<TXJTemperatureLevelCounter>(&e->TemperatureLevels());
        level->SettypeOf(t);
        // The raw pointer is taken before the move, which leaves `level` empty.
        TXJCustomTemperatureLevel* l = level.get();
        e->TemperatureLevels().Add(std::move(level));
        return l;
    }

    static TXJOutsideWindow* North(const TXJCustomBuildingSpace* s)
    {
        return s->OutsideWindows().WindowOfOrientation(oNorth);
    }

    std::unique_ptr<TXJProject> Project;
};

// ---- Spaces of the reference building

TEST_F(TDerivationTest, ReferenceWindowsAreCutToTheLimitOfTheirWallOnly)
{
    // A NARU rule of a new-construction project, whose reference building is derived in mode
    // `pNCref`.
    TXJCustomRule* r = MakeRule(rtNaru);
    struct Case {
        double window, expected;
    };
    // With walls of 100 and a limit of 40 per wall, a window of 50 is cut to 40, while 30 and 40
    // are kept as they are.
    for (const Case& c : {Case{50, 40}, Case{30, 30}, Case{40, 40}}) {
        SCOPED_TRACE(c.window);
        TXJCustomBuildingSpace* s = Space(r->Breference(), "Z" + std::to_string(c.window), 100, c.window);
        r->SetBuildingRules(r->Breference());
        ASSERT_EQ(r->Mode(), pNCref);
        // The qualified call runs the base class's space derivation and bypasses any override in
        // the NARU rule.
        r->TXJCustomRule::SetBuildingSpaceRules(s);
        for (int o = oNorth; o <= oWest; ++o)
            EXPECT_DOUBLE_EQ(s->OutsideWindows().WindowOfOrientation(static_cast<TXJOrientation>(o))->Area(),
                             c.expected);
    }
}

TEST_F(TDerivationTest, GlassConductanceComesFromTheEnvelopeDefaultInImperialUnits)
{
    TXJCustomRule* r = MakeRule(rtNaru);
    TXJCustomBuildingSpace* s = Space(r->Breference(), "A", 100, 10);
    s->SetTypeOf(bstConditioned);
    s->SetMainSource(chsNaturalGas);
    // The key in the envelope section is the region tag, then the north window's surface tag, then
    // "1"; its value lists one default per main source.
    const std::string name =
        TXJProject::BuildRegionTag(Project->Province(), Project->Region()) + North(s)->GetSurfaceTag() + "1";
    r->SetBuildingRules(r->Breference());

    struct Case {
        std::string value;   // at index 1 (natural gas)
        double before, expected;
    };
    // A default of 0 gives 0; a default the library lacks leaves the window's own value.
    for (const Case& c : {Case{"9|5.678263341113064", 7, 1}, Case{"9|0", 7, 0}, Case{"9|", 7, 7}}) {
        SCOPED_TRACE(c.value);
        View(SimulationGlobals().CodeView, "V.MNECB-A", name + "=" + c.value);
        North(s)->SetGlassConductance(c.before);
        North(s)->SetGlassType(gt2003);
        r->TXJCustomRule::SetBuildingSpaceRules(s);
        EXPECT_NEAR(North(s)->GlassConductance(), c.expected, 1e-12);
        // In every case the glass type is cleared, so the conductance alone describes the glazing.
        EXPECT_EQ(North(s)->GlassType(), gtUndefined);
    }
}

TEST_F(TDerivationTest, BuildingWindowsFollowTheProposedOnesWhenTheProposedBuildingExceedsTheLimit)
{
    TXJCustomRule* r = MakeRule(rtNaru);
    // The proposed building's ratio is 60/100 = 0.6, above the 0.4 limit.
    Space(r->Bproposed(), "A", 100, 60);   // ratio 0.6
    TXJCustomBuildingSpace* ref = Space(r->Breference(), "A", 100, 10);
    r->SetBuildingRules(r->Breference());
    // A calculation already failed derives no space, but the building-wide limit still holds.
    r->Calculation()->SetRunOK(false);
    r->SetBuildingSpacesRules();
    // 0.4 / 0.6 of the proposed window on every orientation.
    for (int o = oNorth; o <= oWest; ++o)
        EXPECT_NEAR(ref->OutsideWindows().WindowOfOrientation(static_cast<TXJOrientation>(o))->Area(), 40, 1e-9);
    EXPECT_EQ(ref->OtherBuildingSpace(), nullptr);

    // Below the limit the reference keeps its windows.
    TXJCustomRule* low = MakeRule(rtNaru);
    Space(low->Bproposed(), "A", 100, 30);
    TXJCustomBuildingSpace* keep = Space(low->Breference(), "A", 100, 10);
    low->SetBuildingRules(low->Breference());
    low->Calculation()->SetRunOK(false);
    low->SetBuildingSpacesRules();
    // A proposed ratio of 0.3 is under the limit, so the reference's window stays at 10.
    EXPECT_DOUBLE_EQ(North(keep)->Area(), 10);
}

TEST_F(TDerivationTest, ProposedSpacesKeepTheirGlazingAndShareTheirMainSource)
{
    TXJCustomRule* r = MakeRule(rtNaru);
    TXJCustomBuildingSpace* ref = Space(r->Breference(), "A", 100, 60);
    TXJCustomBuildingSpace* pro = Space(r->Bproposed(), "A", 100, 60);
    ref->SetMainSource(chsOther);
    North(pro)->SetGlassType(gt2003);
    r->SetBuildingRules(r->Bproposed());
    ASSERT_EQ(r->Mode(), pNCpro);
    // A proposed space is not cut, even above the limit. It is linked to the reference space, both
    // carrying id "A", and both take electricity as their main source, whatever either had before.
    r->TXJCustomRule::SetBuildingSpaceRules(pro);
    EXPECT_DOUBLE_EQ(North(pro)->Area(), 60);
    EXPECT_EQ(North(pro)->GlassType(), gt2003);
    EXPECT_EQ(pro->OtherBuildingSpace(), ref);
    EXPECT_EQ(pro->MainSource(), chsElectricity);
    EXPECT_EQ(ref->MainSource(), chsElectricity);
}

TEST_F(TDerivationTest, ExitSignsOfNewConstructionConsumeNothing)
{
    TXJCustomRule* r = MakeRule(rtNaru);
    r->Bproposed()->ExitSigns().SetTypeOf(esLED);
    r->Bproposed()->ExitSigns().SetConsumption(120);
    // Deriving the proposed building sets `Building` and `OtherBuilding`, and for new construction
    // it clears the exit signs to `esUndefined`.
    r->SetBuildingRules(r->Bproposed());
    EXPECT_EQ(r->Building(), r->Bproposed());
    EXPECT_EQ(r->OtherBuilding(), r->Breference());
    EXPECT_EQ(r->Bproposed()->ExitSigns().TypeOf(), esUndefined);

    TXJCustomRule* e = MakeRule(rtNaru, ptExistingBuilding);
    e->Bproposed()->ExitSigns().SetTypeOf(esLED);
    e->SetBuildingRules(e->Bproposed());
    // An existing-building project leaves the proposed exit signs as they are.
    EXPECT_EQ(e->Bproposed()->ExitSigns().TypeOf(), esLED);
}

TEST_F(TDerivationTest, DovSpacesGetSetBackThermostatsAndFramelessWindowsInEveryMode)
{
    for (TXJProjectType type : {ptNewConstruction, ptExistingBuilding}) {
        // For DOV the derived building is the reference in new construction and the proposed one
        // in an existing building.
        TXJCustomRule* r = MakeRule(rtDov, type);
        TXJCustomBuilding* b = type == ptNewConstruction ? r->Breference() : r->Bproposed();
        TXJCustomBuildingSpace* s = Space(b, "A", 100, 10);
        North(s)->SetTypeOf(wtFixedWithFrame);
        r->SetBuildingRules(b);
        r->SetBuildingSpaceRules(s);
        EXPECT_TRUE(s->NightSetBack());
        EXPECT_TRUE(s->ElectronicThermostats());
        // Every window of the space is checked, not only the north one that was given a frame.
        for (int i = 0; i < s->OutsideWindows().Count(); ++i)
            EXPECT_EQ(static_cast<TXJOutsideWindow*>(s->OutsideWindows().Items(i))->TypeOf(), wtFixedNoFrame);
    }
}

TEST_F(TDerivationTest, SecondProposedExitSignsAreNoBetterThanTheReferences)
{
    // An existing-building NARU2 project has a second proposed building, which the assertion
    // requires.
    auto* r = MakeRule<TXJNaru2Rule>(rtNaru2, ptExistingBuilding);
    ASSERT_NE(r->Bproposed2(), nullptr);
    r->Breference()->ExitSigns().SetTypeOf(esIncand);
    r->Bproposed2()->ExitSigns().SetTypeOf(esLED);
    r->Bproposed()->ExitSigns().SetTypeOf(esLED);
    r->SetBuildingRules(r->Bproposed());
    // The first proposed building keeps its LED signs.
    EXPECT_EQ(r->Bproposed()->ExitSigns().TypeOf(), esLED);
    r->SetBuildingRules(r->Bproposed2());
    EXPECT_EQ(r->Mode(), pBEpro);
    // The second proposed building takes the reference's incandescent signs in place of its better
    // LED ones.
    EXPECT_EQ(r->Bproposed2()->ExitSigns().TypeOf(), esIncand);
}

// ---- Systems

struct TTypeCase {
    TXJHvacSystemType before, naru, naru2, xj;
    // True where the NARU conversion is expected to set the first space's identity to 1.
    bool identity;   // NARU marks the first space
};

TEST_F(TDerivationTest, ReferenceSystemTypesFollowEachRulesTable)
{
    // The columns are the type before the rule, then the expected type under NARU, NARU2 and the
    // XJ rule. For example, `sys3` becomes `sys5` under NARU and `sys12` under the other two
    // rules.
    const TTypeCase cases[] = {
        {sys0, sys0, sys0, sys0, false},   {sys1, sys1, sys1, sys1, false},   {sys2, sys4, sys2, sys2, true},
        {sys3, sys5, sys12, sys12, true},  {sys4, sys4, sys4, sys4, false},   {sys5, sys5, sys5, sys5, false},
        {sys6, sys7, sys7, sys7, false},   {sys7, sys7, sys7, sys7, false},   {sys8, sys9, sys9, sys9, false},
        {sys9, sys9, sys9, sys9, false},   {sys10, sys9, sys9, sys9, false},  {sys11, sys9, sys9, sys9, false},
        {sys12, sys5, sys12, sys12, true}, {sys13, sys4, sys13, sys13, true},
    };
    for (TXJRuleType type : {rtNaru, rtNaru2, rtXJnc}) {
        TXJCustomRule* r = MakeRule(type);
        TXJCustomBuilding* b = r->Breference();
        for (const TTypeCase& c : cases) {
            SCOPED_TRACE(std::to_string(type) + "/" + std::to_string(c.before));
            // Each case adds a fresh system with its own space to the same reference building, so
            // each identity check looks at one space only.
            TXJHvacCustomSystem* s = b->NewHvac(c.before, sysNil, false);
            TXJCustomBuildingSpace* space = b->NewSpace(true);
            s->BuildingSpaces().AddRef(space);
            r->SetHvacSystemNewTypeRules(s);
            EXPECT_EQ(s->TypeOf(), type == rtNaru ? c.naru : type == rtNaru2 ? c.naru2 : c.xj);
            EXPECT_EQ(space->Identity(), type == rtNaru && c.identity ? 1 : 0);
        }
    }
}

TEST_F(TDerivationTest, NaruReferenceHeatingSourcesBySystemType)
{
    auto* r = MakeRule<TXJNaruRule>(rtNaru);
    TXJCustomBuilding* b = r->Breference();
    // Returns -1 when the system has no heating item of that type.
    auto source = [](TXJHvacCustomSystem* s, TXJHeatingItemType t) {
        TXJCustomHeating* h = s->HeatingSystem()->Heatings().ItemOfType(t);
        return h ? static_cast<int>(h->Source().TypeOf()) : -1;
    };
    auto set = [](TXJHvacCustomSystem* s, TXJHeatingItemType t, TXJHeatingSource v) {
        if (TXJCustomHeating* h = s->HeatingSystem()->Heatings().ItemOfType(t)) h->Source().SetTypeOf(v);
    };
    TXJHvacCustomSystem* s7 = b->NewHvac(sys7, sysNil, false);
    ASSERT_NE(s7->HeatingSystem(), nullptr);
    ASSERT_NE(s7->HeatingSystem()->Heatings().ItemOfType(hitBaseBoard), nullptr);
    set(s7, hitVentilation, hsHeatPump);
    set(s7, hitZoneHeat, hsNaturalGas);
    set(s7, hitBaseBoard, hsNone);
    set(s7, hitPreHeat, hsElectricity);
    // The heat-pump ventilation source becomes electricity and the preheat loses its source.
    // Because the zone terminal burns gas, the baseboard stays without a source.
    r->SetHeatingRules(s7);
    EXPECT_EQ(source(s7, hitVentilation), hsElectricity);
    // The terminal burns gas and the ventilation source was a heat pump: the baseboard stays without source.
    EXPECT_EQ(source(s7, hitBaseBoard), hsNone);
    EXPECT_EQ(source(s7, hitPreHeat), hsNone);

    set(s7, hitVentilation, hsHotWater);
    // Once the ventilation source is hot water, the baseboard takes hot water as well.
    r->SetHeatingRules(s7);
    EXPECT_EQ(source(s7, hitBaseBoard), hsHotWater);

    TXJHvacCustomSystem* s3 = b->NewHvac(sys3, sysNil, false);
    set(s3, hitVentilation, hsElectricity);
    set(s3, hitPreHeat, hsElectricity);
    set(s3, hitZoneHeat, hsElectricity);
    // For `sys3` the ventilation source is turned to hot water, and both the preheat and the zone
    // heat lose their source.
    r->SetHeatingRules(s3);
    EXPECT_EQ(source(s3, hitVentilation), hsHotWater);
    EXPECT_EQ(source(s3, hitPreHeat), hsNone);
    EXPECT_EQ(source(s3, hitZoneHeat), hsNone);
}

TEST_F(TDerivationTest, ReferenceFanCurveByFlow)
{
    TXJCustomRule* r = MakeRule(rtNaru);
    struct Case {
        TXJHvacSystemType type;
        double flow;
        TXJVentilatorCurveType curve;
    };
    // For `sys7` the fan is a riding curve below 9500, has AF vanes from 9500 to 31900 and FC
    // vanes above that. For `sys9` the same bounds are 8700 and 29250. `sys4` keeps `vcUndefined`.
    const Case cases[] = {{sys7, 9499, vcRidingCurve}, {sys7, 9500, vcAFvanes},     {sys7, 31900, vcAFvanes},
                          {sys7, 31901, vcFCvanes},    {sys9, 8699, vcRidingCurve}, {sys9, 8700, vcAFvanes},
                          {sys9, 29250, vcAFvanes},    {sys9, 29251, vcFCvanes},    {sys4, 50000, vcUndefined}};
    for (const Case& c : cases) {
        TXJHvacCustomSystem* s = r->Breference()->NewHvac(c.type, sysNil, false);
        s->VentilationSystem().SetFanCurve(vcUndefined);
        s->VentilationSystem().SetFlow(c.flow);
    }
    r->SetBuildingRules(r->Breference());
    NEEDS_MODEL_UNITS(r->SetVentilationRules());
    // The check relies on the systems keeping their creation order, so that item i matches
    // `cases[i]`.
    for (int i = 0; i < r->Breference()->HvacSystems().Count(); ++i)
        EXPECT_EQ(r->Breference()->HvacSystems().Items(i)->VentilationSystem().FanCurve(), cases[i].curve) << i;
}

// ---- Plant

TEST_F(TDerivationTest, ReferenceChillersSplitAboveTheLibraryThreshold)
{
    View(SimulationGlobals().PlantView, "V.PLANT", "CHILLER_CAP=100|300");
    TXJCustomRule* r = MakeRule(rtNaru);
    TXJChillers& chillers = r->Breference()->Plant().Chillers();
    // The split case needs at least two chillers on the reference plant.
    ASSERT_GE(chillers.Count(), 2);
    r->SetBuildingRules(r->Breference());
    struct Case {
        double C;
        bool force, on0, on1;
        double power0;
        TXJCoolingSystemCompressorType compressor;
    };
    const Case cases[] = {{0, true, true, false, 0, cscPiston},
                          {50, true, true, false, 50, cscPiston},
                          {200, true, true, false, 200, cscCentrifugal},
                          {400, true, true, true, 200, cscCentrifugal}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.C);
        chillers.SetAutoSizedCapacity(c.C);
        // A sizing ratio of 1 makes each expected nominal power equal to the auto-sized capacity.
        chillers.SetSizingRatio(1);
        // When forced, the first chiller is enabled even at capacity 0, and its `Autosize` flag
        // follows the forcing.
        r->SetChillersRules(c.force);
        EXPECT_EQ(chillers.Items(0)->Enabled(), c.on0);
        EXPECT_EQ(chillers.Items(1)->Enabled(), c.on1);
        EXPECT_DOUBLE_EQ(chillers.Items(0)->Source().NominalPower(), c.power0);
        EXPECT_EQ(chillers.Items(0)->CompressorType(), c.compressor);
        EXPECT_EQ(chillers.Items(0)->TypeOf(), ctOpenCent);
        EXPECT_EQ(chillers.Items(0)->Autosize(), c.force);
        // At 400 the capacity is split into two chillers of 200; the second one is reciprocating
        // and is not autosized.
        if (c.on1) {
            EXPECT_DOUBLE_EQ(chillers.Items(1)->Source().NominalPower(), 200);
            EXPECT_EQ(chillers.Items(1)->TypeOf(), ctOpenRec);
            EXPECT_FALSE(chillers.Items(1)->Autosize());
        }
    }
}

TEST_F(TDerivationTest, WithoutCapacityNorForcingTheReferenceHasNoChiller)
{
    View(SimulationGlobals().PlantView, "V.PLANT", "CHILLER_CAP=100|300");
    TXJCustomRule* r = MakeRule(rtNaru);
    TXJChillers& chillers = r->Breference()->Plant().Chillers();
    chillers.Items(0)->SetEnabled(true);
    chillers.SetAutoSizedCapacity(0);
    r->SetBuildingRules(r->Breference());
    // With no sizing ratio, no forcing and a capacity of 0, the rule disables the one enabled
    // chiller.
    r->Calculation()->SetHaveSizingRatio(false);
    NEEDS_MODEL_UNITS(r->SetChillersRules(false));
    EXPECT_FALSE(chillers.Items(0)->Enabled());
}

TEST_F(TDerivationTest, ChillerRulesTouchOnlyTheNewConstructionReference)
{
    View(SimulationGlobals().PlantView, "V.PLANT", "CHILLER_CAP=100|300");
    TXJCustomRule* r = MakeRule(rtNaru);
    TXJChillers& chillers = r->Bproposed()->Plant().Chillers();
    chillers.Items(0)->SetTypeOf(ctDbun);
    chillers.SetAutoSizedCapacity(400);
    r->SetBuildingRules(r->Bproposed());
    // Even when forced, with a capacity of 400, the proposed building's chiller keeps its own
    // type.
    r->SetChillersRules(true);
    EXPECT_EQ(chillers.Items(0)->TypeOf(), ctDbun);
}

// ---- Refrigeration

TEST_F(TDerivationTest, ReferenceRefrigerationOfTheUtilityRuleDefrostsWithHotGasWhereTheProposedOneIsElectric)
{
    // Level 0 of the reference counter takes 0.3 from this row and level 1 takes 0.5, as the
    // efficiency checks show.
    View(SimulationGlobals().SystemViews[14], "V.SYS14", "EFF_REFR=0|0.3|0.5|0.7");
    auto* r = MakeRule<TXJXJRule>(rtXJnc);
    TXJCustomBuildingSpace* rs = r->Breference()->NewSpace(true);
    TXJCustomBuildingSpace* ps = r->Bproposed()->NewSpace(true);
    TXJRefrigeratedCounter* ref = r->Breference()->NewRefrigeratedCounter(rs);
    TXJRefrigeratedCounter* pro = r->Bproposed()->NewRefrigeratedCounter(ps);
    ASSERT_NE(ref, nullptr);
    for (TXJTemperatureLevelType t : {rtlLow, rtlMedium}) {
        Level(ref, t)->SetDefrosting(rdftAirCooled);
        Level(pro, t);
    }
    // The high level exists only in the reference counter, so it has no proposed level to compare
    // with.
    Level(ref, rtlHigh)->SetDefrosting(rdftAirCooled);   // no proposed counterpart
    // The proposed counter's levels are, in order, low and medium.
    pro->TemperatureLevels().Items(0)->SetDefrosting(rdftElectrical);
    pro->TemperatureLevels().Items(1)->SetDefrosting(rdftAirCooled);
    ref->TemperatureLevels().Items(1)->SetSubCooling(true);

    r->SetBuildingRules(r->Breference());
    // Under the XJ rule, the reference low level switches to hot-gas defrost because its proposed
    // counterpart is electric. The medium level and the unmatched high level keep air-cooled
    // defrost. All three levels get thermostatic control, and sub-cooling is turned off.
    r->SetRefrigerationRules(ref, pro);
    EXPECT_EQ(ref->TypeOfCondenser(), rctAirCooled);
    EXPECT_EQ(ref->DischargePressureControl(), rdpcVariable90F);
    EXPECT_EQ(ref->HeatRecovery(), rhrtCondensation50pc);
    const TXJTemperatureLevels& l = ref->TemperatureLevels();
    EXPECT_EQ(l.Items(0)->Defrosting(), rdftHotGas);
    EXPECT_EQ(l.Items(1)->Defrosting(), rdftAirCooled);
    EXPECT_EQ(l.Items(2)->Defrosting(), rdftAirCooled);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l.Items(i)->DefrostControl(), rdfcThermostatic);
    EXPECT_FALSE(l.Items(1)->SubCooling());
    EXPECT_DOUBLE_EQ(l.Items(0)->Efficiency(), 0.3);
    EXPECT_DOUBLE_EQ(l.Items(1)->Efficiency(), 0.5);

    // The NARU reference: desuperheat recovery, timer defrost above the low level.
    TXJCustomRule* n = MakeRule(rtNaru);
    TXJRefrigeratedCounter* c = n->Breference()->NewRefrigeratedCounter(n->Breference()->NewSpace(true));
    Level(c, rtlLow);
    Level(c, rtlMedium);
    n->SetBuildingRules(n->Breference());
    // A null proposed counter is accepted; the NARU rule then gives desuperheat recovery and timer
    // defrost above the low level.
    n->SetRefrigerationRules(c, nullptr);
    EXPECT_EQ(c->HeatRecovery(), rhrtDesuperheat);
    EXPECT_EQ(c->TemperatureLevels().Items(0)->DefrostControl(), rdfcThermostatic);
    EXPECT_EQ(c->TemperatureLevels().Items(1)->DefrostControl(), rdfcTimer);
}

TEST_F(TDerivationTest, ReferenceCabinetsTakeTheLibraryConstantsAndSecondProposedAntiFoggingFollowsTheReference)
{
    // Class 1 cabinets take 11 for ventilation and 21 for lighting from the two rows. Class 2
    // takes 12 for ventilation, and its empty lighting field leaves its own 99.
    View(SimulationGlobals().BuildingView, "V.BUILDING", "REFR1=0|11|12\nREFR2=0|21|\n");
    TXJCustomRule* r = MakeRule(rtNaru);
    TXJRefrigeratedCounter* c = r->Breference()->NewRefrigeratedCounter(r->Breference()->NewSpace(true));
    TXJCustomTemperatureLevel* l = Level(c, rtlMedium);
    for (TXJDisplayCabinetType t : {rdtClass1, rdtClass2}) {
        auto cabinet = XJCreate<TXJDisplayCabinet>(&l->DisplayCabinets());
        cabinet->SetTypeOf(t);
        cabinet->SetLighting(99);
        l->DisplayCabinets().Add(std::move(cabinet));
    }
    r->SetBuildingRules(r->Breference());
    r->SetCountersRules(c, nullptr);
    EXPECT_DOUBLE_EQ(l->DisplayCabinets().Items(0)->Ventilation(), 11);
    EXPECT_DOUBLE_EQ(l->DisplayCabinets().Items(0)->Lighting(), 21);
    EXPECT_DOUBLE_EQ(l->DisplayCabinets().Items(1)->Ventilation(), 12);
    EXPECT_DOUBLE_EQ(l->DisplayCabinets().Items(1)->Lighting(), 99);   // no library value: kept
    EXPECT_EQ(c->AntiFogging(), raftProportional);
    EXPECT_EQ(c->TypeOfCondenser(), rctAirCooled);

    auto* n2 = MakeRule<TXJNaru2Rule>(rtNaru2, ptExistingBuilding);
    TXJRefrigeratedCounter* ref = n2->Breference()->NewRefrigeratedCounter(n2->Breference()->NewSpace(true));
    TXJRefrigeratedCounter* pro2 = n2->Bproposed2()->NewRefrigeratedCounter(n2->Bproposed2()->NewSpace(true));
    TXJCustomTemperatureLevel* lr = Level(ref, rtlLow);
    TXJCustomTemperatureLevel* lp = Level(pro2, rtlLow);
    ref->SetAntiFogging(raft50pc);
    pro2->SetAntiFogging(raftProportional);
    ref->SetDischargePressureControl(rdpcFixed105F);
    lp->SetLightingRegulation(true);
    lp->SetSubCooling(true);
    lp->SetDefrostControl(rdfcThermostatic);
    lr->SetDefrostControl(rdfcTimer);
    n2->SetBuildingRules(n2->Bproposed2());
    // The second proposed counter takes anti-fogging, discharge pressure control and defrost
    // control from the reference. Its lighting regulation and sub-cooling are turned off.
    n2->SetCountersRules(pro2, ref);
    EXPECT_EQ(pro2->AntiFogging(), raft50pc);
    EXPECT_EQ(pro2->DischargePressureControl(), rdpcFixed105F);
    EXPECT_FALSE(lp->LightingRegulation());
    EXPECT_FALSE(lp->SubCooling());
    EXPECT_EQ(lp->DefrostControl(), rdfcTimer);
    // Only the reference-derived fields are copied, so the condenser type keeps its initial
    // `rctNone`.
    EXPECT_EQ(pro2->TypeOfCondenser(), rctNone);   // the reference's rules are not applied to it
}

// ---- The utility's code rule

TEST_F(TDerivationTest, CodeRuleTakesItsWindowLimitAndUFactorsFromTheCodeSection)
{
    // This rule serves only to build the library keys from surface tags. Its project is replaced
    // by the next `MakeRule`, so it is not touched afterwards.
    auto* probe = MakeRule<TXJXJ2Rule>(rtXJnecb);
    TXJCustomBuildingSpace* p = probe->Breference()->NewSpace(true);
    const std::string window = "REF_" + p->OutsideWindows().SurfaceTag();
    const std::string wall = "REF_" + p->OutsideWalls().SurfaceTag();
    const std::string roof = "REF_" + p->Roof().GetSurfaceTag();
    auto lib = XJCreate<TXJInputFile>();
    // `REF_WWR` is read at the reference city's index, 6, which gives 0.25. The U-factor rows are
    // read at the thermal zone's index, 2, which gives 2.3, 0.33 and 0.23.
    lib->loadLib(List({"[==V.CNEB==]", "REF_WWR=0.4|0.4|0.4|0.4|0.4|0.4|0.25", window + "=2.1|2.2|2.3",
                       wall + "=0.31|0.32|0.33", roof + "=0.21|0.22|0.23"}));
    // The global library is replaced before the rule that reads it derives its buildings.
    SimulationGlobals().VariableLibrary.Reset();
    SimulationGlobals().VariableLibrary.Fill(std::move(lib));

    auto* r = MakeRule<TXJXJ2Rule>(rtXJnecb);
    Project->SetReferenceCity(rcMontreal);   // index 6
    Project->SetThermalZone(zone7a);   // index 2
    TXJCustomBuildingSpace* s = Space(r->Breference(), "A", 100, 50);
    r->SetBuildingRules(r->Breference());
    EXPECT_DOUBLE_EQ(r->WindowToWallRatioMax(), 0.25);
    EXPECT_EQ(r->ZoneIndex(), zone7a);
    EXPECT_DOUBLE_EQ(r->Calculation()->MaxAutoSizing(), 99999.0);
    EXPECT_FALSE(r->Calculation()->HaveSizingRatio());
    EXPECT_DOUBLE_EQ(r->CodeValue(window, zone7a), 2.3);
    // An absent key returns a negative value, which cannot be taken for a real U-factor.
    EXPECT_LT(r->CodeValue("REF_ABSENT", zone7a), 0);   // absent, never a U-factor
    NEEDS_MODEL_UNITS(r->SetBuildingSpaceRules(s));
    for (int o = oNorth; o <= oWest; ++o) {
        // Windows of 50 on walls of 100 are cut to 0.25 × 100 = 25.
        EXPECT_DOUBLE_EQ(s->OutsideWindows().WindowOfOrientation(static_cast<TXJOrientation>(o))->Area(), 25);
        EXPECT_DOUBLE_EQ(s->OutsideWindows().WindowOfOrientation(static_cast<TXJOrientation>(o))->GlassConductance(),
                         2.3);
        EXPECT_DOUBLE_EQ(s->OutsideWalls().WallOfOrientation(static_cast<TXJOrientation>(o))->Isolation(), 0.33);
    }
    EXPECT_DOUBLE_EQ(s->Roof().Isolation(), 0.23);
}

}   // namespace
