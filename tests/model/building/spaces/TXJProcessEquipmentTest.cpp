// The loads a building reads for its run information and totals: exit signs, cooking and process, and the
// spaces' cooking and process powers built on them.
#include <gtest/gtest.h>

#include <memory>

#include "SpaceWritersTestSupport.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJProcessEquipment.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"

namespace {

// Each test in this fixture starts from freshly initialised globals with the model factories and
// building links registered. It also gets a stubbed exit-sign power table that answers per sign
// and per type.
class TLoadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals are reset before the factories and links are registered, so nothing from an
        // earlier test is seen. TearDown resets them again after the test.
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        // One sign of each type: incandescent 0.04 kW, LED 0.002 kW.
        BuildingLinks().ProjectExitSignsPower = [](const TXJProject*, TXJExitSignsType t) {
            return t == esIncand ? 0.04 : t == esLED ? 0.002 : -1.0;
        };
    }
    void TearDown() override { InitSimulationGlobals(); }

    // A project handle the links answer for; never dereferenced.
    TXJProject* Project() { return reinterpret_cast<TXJProject*>(&FProject); }
    // The new space goes into the building's list and is numbered by its 1-based position: the
    // first space gets RefNo 1, the third gets 3. The raw pointer is taken before the move,
    // because the unique_ptr is empty after it.
    TXJCustomBuildingSpace* AddSpace(TXJCustomBuilding& b)
    {
        auto s = XJCreate<TXJCustomBuildingSpace>(&b);
        TXJCustomBuildingSpace* p = s.get();
        b.BuildingSpaces().Add(std::move(s));
        p->SetRefNo(b.BuildingSpaces().Count());
        return p;
    }

    TXJScopedBuildingLinks FLinks;
    TXJScopedModelLinks FModelLinks;
    TXJScopedFactory FFactory;

private:
    // Only this member's address is used: Project() reinterprets it as the project handle passed
    // to the links.
    int FProject = 0;
};

TEST_F(TLoadsTest, ExitSignsConsumption)
{
    struct TCase {
        double Stored;
        TXJExitSignsType Type;
        int Count;
        double Expected;
    };
    // Expected is the per-sign power × count × 8.76. Four LED signs give 0.002 × 35.04, and 35.04
    // is 4 × 8.76. For 300 000 signs, 300 000 × 8760 = 2 628 000 000, which is above 2 147 483
    // 647.
    const TCase cases[] = {
        {0, esLED, 4, 0.002 * 35.04},
        {10, esLED, 4, 10},   // a stored value wins whatever the type
        {0, esIncand, 1, 0.04 * 8.76},
        {0, esUndefined, 4, 0},
        {0, esIncand, 0, 0},
        // 300 000 signs: the sign-hours exceed a 32-bit count and must not wrap round to a negative.
        {0, esLED, 300000, 0.002 * 2628000},
    };
    TXJCustomBuilding b(Project(), nullptr, nullptr);
    for (const TCase& c : cases) {
        TXJExitSignsSpec& signs = b.ExitSigns();
        signs.SetConsumption(c.Stored);
        signs.SetTypeOf(c.Type);
        signs.SetNbOfItems(c.Count);
        // The same spec is reused for every case. Each case sets the stored value, the type and
        // the count before reading, so no case depends on the order of the others.
        EXPECT_NEAR(signs.GetConsumption(), c.Expected, 1e-9) << c.Type << " x" << c.Count;
        // Enabled follows the result: an undefined type or zero signs gives 0 and a disabled spec,
        // even though the type or the count alone is set.
        EXPECT_EQ(signs.Enabled(), c.Expected > 0);
    }
    // The computed value is not kept.
    EXPECT_EQ(b.ExitSigns().GetConsumption(), 0.002 * 2628000);
    // The count changes after the last case and the result follows it: one LED sign now gives
    // 0.002 × 8.76. The 300 000-sign value was therefore computed on each call and not stored.
    b.ExitSigns().SetNbOfItems(1);
    EXPECT_NEAR(b.ExitSigns().GetConsumption(), 0.002 * 8.76, 1e-12);

    // Without a project nothing is computed.
    TXJCustomBuilding alone(nullptr, nullptr, nullptr);
    alone.ExitSigns().SetTypeOf(esLED);
    alone.ExitSigns().SetNbOfItems(4);
    // This building has a null project, so it reads 0 even with a type and a count set.
    EXPECT_EQ(alone.ExitSigns().GetConsumption(), 0);

    TXJvarList sl;
    b.ExitSigns().Vlist(sl);
    // The dump names both inputs that the consumption is computed from.
    EXPECT_NE(sl.Text().find("NbOfItems"), std::string::npos);
    EXPECT_NE(sl.Text().find("TypeOf"), std::string::npos);
}

TEST_F(TLoadsTest, CookingSourceIsTheDominantOne)
{
    struct TCase {
        double Kw, Gas, Propane;
        TXJHeatingSource Expected;
    };
    // The gas and propane shares compare against kW × 3412.969. 10 kW gives 34129.69, an exact tie
    // that natural gas wins over electricity and electricity wins over propane. 1 kW gives
    // 3412.969, which is above 3412 but below 3413. All zero falls back to natural gas.
    const TCase cases[] = {
        {10, 34129.69, 0, hsNaturalGas},   // a tie with natural gas: natural gas
        {10, 0, 34129.69, hsElectricity},   // electricity against propane: electricity
        {0, 0, 0, hsNaturalGas},          {0, 5, 6, hsPropane}, {1, 0, 3412, hsElectricity}, {1, 0, 3413, hsPropane},
    };
    TXJCustomBuildingSpace space(nullptr);
    TXJCookingSpec& cooking = space.CookingSpec();
    for (const TCase& c : cases) {
        cooking.SetRepartition(0, c.Kw);
        cooking.SetRepartition(1, c.Gas);
        cooking.SetRepartition(2, c.Propane);
        EXPECT_EQ(cooking.EnergySource(), c.Expected) << c.Kw << " " << c.Gas << " " << c.Propane;
    }
    // Only the electric share changes here. Propane still holds 3413 from the last case, so the
    // nominal power is 2 × 3412.969 + 3413 = 10238.938.
    cooking.SetRepartition(0, 2);
    EXPECT_DOUBLE_EQ(cooking.GetPower(0), 2 * 3412.969);
    EXPECT_DOUBLE_EQ(cooking.GetNominalPower(), 2 * 3412.969 + 3413);
    // A cooking set to the process source keeps it.
    cooking.SetEnergySource(hsProcess);
    // A source set explicitly to process is not replaced by the dominance rule.
    EXPECT_EQ(cooking.EnergySource(), hsProcess);
}

TEST_F(TLoadsTest, CookingElectricalPowerComesFromTheOtherSpace)
{
    // These fields record each argument the project link receives. The -1 defaults show whether
    // the link was called at all.
    struct TArgs {
        double Power = -1, Plates = -1, Ranges = -1;
        bool OldPlate = false, OldRange = false, NewPlate = false, NewRange = false;
    } seen;
    BuildingLinks().ProjectComputedElectricalCookingPower = [&seen](const TXJProject*, double Power, double Plates,
                                                                    double Ranges, bool OldPlate, bool OldRange,
                                                                    bool NewPlate, bool NewRange) {
        seen = {Power, Plates, Ranges, OldPlate, OldRange, NewPlate, NewRange};
        return 7.5;
    };
    // The two buildings each hold one space; the twin in the other building supplies the old
    // values.
    TXJCustomBuilding proposed(Project(), nullptr, nullptr);
    TXJCustomBuilding other(Project(), nullptr, nullptr);
    TXJCookingSpec& cooking = AddSpace(proposed)->CookingSpec();
    TXJCustomBuildingSpace* twin = AddSpace(other);
    cooking.SetRepartition(0, 4);
    cooking.SetDensity(3);
    cooking.SetPlatesRepartition(20);
    cooking.SetRangesRepartition(30);
    cooking.SetElectricInductionPlate(false);
    cooking.SetElectricForcedConvectionRange(true);
    twin->CookingSpec().SetRepartition(0, 12);
    twin->CookingSpec().SetElectricInductionPlate(true);
    twin->CookingSpec().SetElectricForcedConvectionRange(false);

    // Without an other space: its own electric power; the density is kept as the original either way.
    EXPECT_DOUBLE_EQ(cooking.GetComputedElectricalPower(), 4);
    // OriginalDensity takes the density at the time of the computation: 3 here, and 5 after the
    // change below.
    EXPECT_DOUBLE_EQ(cooking.OriginalDensity(), 3);
    EXPECT_DOUBLE_EQ(seen.Power, -1) << "the project is not asked";

    // With one: the other's power and equipment are the old ones, this space's shares and equipment the new.
    cooking.BuildingSpace()->SetOtherBuildingSpace(twin);
    // The density changes before the second computation, so the test sees OriginalDensity
    // refreshed instead of left at 3.
    cooking.SetDensity(5);
    EXPECT_DOUBLE_EQ(cooking.GetComputedElectricalPower(), 7.5);
    EXPECT_DOUBLE_EQ(cooking.OriginalDensity(), 5);
    // The power 12 and the old flags (induction true, forced convection false) come from the twin.
    // The shares 20 and 30 and the new flags (false, true) come from this space.
    EXPECT_DOUBLE_EQ(seen.Power, 12);
    EXPECT_DOUBLE_EQ(seen.Plates, 20);
    EXPECT_DOUBLE_EQ(seen.Ranges, 30);
    EXPECT_TRUE(seen.OldPlate);
    EXPECT_FALSE(seen.OldRange);
    EXPECT_FALSE(seen.NewPlate);
    EXPECT_TRUE(seen.NewRange);
}

TEST_F(TLoadsTest, LightingResetKeepsOrClearsTheTypeShare)
{
    TXJCustomBuildingSpace space(nullptr);
    TXJLightingSpec& lighting = space.ElectricalLoad().LightingSpec();
    // Flag 0 keeps the type share at 40 and sets the initial share to 100; flag 1 clears both. The
    // replacement value is cleared either way.
    for (int flag : {0, 1}) {
        // Every entry is dirtied again before each reset, so each pass checks that pass's reset
        // and not what the previous one left.
        for (rInteriorLighting& r : lighting.Repartition) {
            r.TypeRepartition[0] = 40;
            r.ReductionRatio[0] = 0.5;
            r.Remplacement2[1] = 9;
        }
        lighting.ResetRepartition(flag);
        for (const rInteriorLighting& r : lighting.Repartition) {
            EXPECT_DOUBLE_EQ(r.Remplacement2[1], 0) << flag;
            EXPECT_DOUBLE_EQ(r.TypeRepartition[0], flag ? 0 : 40) << flag;
            EXPECT_DOUBLE_EQ(r.InitialRepartition[0], flag ? 0 : 100) << flag;
        }
    }
}

TEST_F(TLoadsTest, ProcessLoadNeedsASourceAndAPower)
{
    TXJCustomBuildingSpace space(nullptr);
    TXJProcessEquipment& process = space.Process();
    // 3412.14163312794 BTU/h gives a nominal power of exactly 1, but a power alone does not enable
    // the process.
    process.SetPowerBTUH(3412.14163312794);
    EXPECT_FALSE(process.Enabled()) << "power without source";
    process.SetEnergySource(hsPropane);
    EXPECT_TRUE(process.Enabled());
    EXPECT_DOUBLE_EQ(process.GetNominalPower(), 1);
    process.SetPowerBTUH(0);
    EXPECT_FALSE(process.Enabled()) << "source without power";
}

TEST_F(TLoadsTest, SpacesCookingAndProcessPowersAreKeptOnceComputed)
{
    // No project is needed: the space totals are summed from the spaces alone.
    TXJCustomBuilding b(nullptr, nullptr, nullptr);
    for (int i = 0; i < 3; ++i) {
        TXJCustomBuildingSpace* s = AddSpace(b);
        s->CookingSpec().SetRepartition(0, 1);   // 1 kW
        s->CookingSpec().SetRepartition(1, 1000);
        s->CookingSpec().SetEnergySource(hsNaturalGas);
        // A power of 0 disables the third cooking, so only two spaces count. Index 0 gives 2 ×
        // 3412.969, index 1 gives 2 × 1000, and index 2 (propane) gives nothing.
        s->CookingSpec().SetPowerBTUH(i == 2 ? 0 : 1);   // the third cooking is not enabled
        // Process does not depend on the cooking: one natural-gas space at 100 and two oil spaces
        // at 100 each give 100, 200 and a total of 300.
        s->Process().SetEnergySource(i == 0 ? hsNaturalGas : hsMazoutOil);
        s->Process().SetPowerBTUH(100);
    }
    TXJBuildingSpaces& spaces = b.BuildingSpaces();
    EXPECT_DOUBLE_EQ(spaces.GetCookingPower(0), 2 * 3412.969);
    EXPECT_DOUBLE_EQ(spaces.GetCookingPower(1), 2000);
    EXPECT_DOUBLE_EQ(spaces.GetCookingPower(2), 0);
    EXPECT_DOUBLE_EQ(spaces.GetProcessPower(hsNaturalGas), 100);
    EXPECT_DOUBLE_EQ(spaces.GetProcessPower(hsMazoutOil), 200);
    EXPECT_DOUBLE_EQ(spaces.TotalProcessPower(), 300);
    // Cooking indexes outside 0 to 2 read 0. For process, source values 0 and 6 also read 0.
    for (int outside : {-1, 3}) EXPECT_EQ(spaces.GetCookingPower(outside), 0);
    for (int outside : {0, 6}) EXPECT_EQ(spaces.GetProcessPower(outside), 0);

    // A kept value stands until the values are reset, whatever the spaces hold now.
    spaces.SetCookingPower(1, 7);
    spaces.SetProcessPower(hsMazoutOil, 9);
    spaces.SetCookingPower(3, 99);   // outside: ignored
    EXPECT_EQ(spaces.GetCookingPower(1), 7);
    EXPECT_EQ(spaces.GetProcessPower(hsMazoutOil), 9);
    // After the reset the sums are recomputed from the unchanged spaces.
    spaces.ResetValues();
    EXPECT_DOUBLE_EQ(spaces.GetCookingPower(1), 2000);
    EXPECT_DOUBLE_EQ(spaces.GetProcessPower(hsMazoutOil), 200);

    spaces.SetDirWallsArea(oSouth, 12);
    spaces.SetDirWindowsArea(oWest, 3);
    // Direction 5 is outside the range, so this set is ignored and the matching get below returns
    // 0.
    spaces.SetDirWallsArea(5, 99);
    spaces.SetFloorArea(1);
    spaces.SetRoofArea(2);
    spaces.SetUGFloorArea(3);
    spaces.SetUGWallsArea(4);
    spaces.SetPlenumsArea(5);
    EXPECT_EQ(spaces.GetDirWallsArea(oSouth), 12);
    EXPECT_EQ(spaces.GetDirWindowsArea(oWest), 3);
    EXPECT_EQ(spaces.GetDirWallsArea(5), 0);
    // 1 + 2 + 3 + 4 = 10, so each area kept its own value.
    EXPECT_EQ(spaces.FloorArea() + spaces.RoofArea() + spaces.UGFloorArea() + spaces.UGWallsArea(), 10);
    EXPECT_EQ(spaces.PlenumsArea(), 5);
}

TEST_F(TLoadsTest, PlenumOnlyInADrawnGeometry)
{
    // The footprint itself is not drawn here: only its geometric spaces matter.
    class TPlainGeometry : public TXJCustomBuildingGeometry {
    public:
        // Only ClearAll is overridden, as a no-op; everything else comes from the base geometry.
        void ClearAll() override {}
    };
    // Both geometry types are registered; NewGeometry below asks for the rectangle.
    for (TXJBuildingGeometryType t : {bgtUndefined, bgtRectangle})
        ModelFactories().SetGeometry(
            t, [] { return std::unique_ptr<TXJCustomBuildingGeometry>(XJCreate<TPlainGeometry>()); });
    TXJCustomBuilding b(nullptr, nullptr, nullptr);
    TXJCustomBuildingSpace* office = AddSpace(b);
    TXJCustomBuildingSpace* plenum = AddSpace(b);
    TXJCustomBuildingSpace* extra = AddSpace(b);
    plenum->SetZoneArea(40);
    office->SetZoneArea(100);
    // Without a geometry no space is a plenum, whatever its area.
    EXPECT_FALSE(plenum->IsPlenum()) << "no drawn geometry";

    ASSERT_NE(b.NewGeometry(bgtRectangle), nullptr);
    TXJGeometricSpaces& gs = b.Geometry()->GeometricSpaces();
    // Geometric spaces match building spaces by position. The office gets the first one (not a
    // plenum), the plenum space gets the second, and extra gets none.
    for (bool isPlenum : {false, true}) {
        auto g = XJCreate<TXJGeometricSpace>(&gs);
        g->SetIsPlenum(isPlenum);
        gs.Add(std::move(g));
    }
    EXPECT_FALSE(office->IsPlenum());
    EXPECT_TRUE(plenum->IsPlenum());
    EXPECT_FALSE(extra->IsPlenum()) << "no geometric space at its position";
    // The 40 of the plenum goes to PlenumsArea and stays out of Area, which reads the office's
    // 100.
    EXPECT_DOUBLE_EQ(b.BuildingSpaces().PlenumsArea(), 40);
    EXPECT_DOUBLE_EQ(b.BuildingSpaces().Area(), 100) << "the plenum is not part of the area";
}

TEST_F(TLoadsTest, ProcessServedByAHotWaterLoop)
{
    struct TCase {
        TXJHeatingSource Source;
        TXJWaterLoopType Loop;
        bool Expected;
    };
    // Hot water matches only the hot loop, and low-temperature hot water matches only the
    // low-temperature loop. A chilled loop or a fuel source never matches.
    const TCase cases[] = {
        {hsHotWater, wltHot, true},    {hsHotWater, wltHotLT, false},   {hsHotLtWater, wltHotLT, true},
        {hsHotLtWater, wltHot, false}, {hsHotWater, wltChilled, false}, {hsNaturalGas, wltHot, false},
    };
    TXJCustomBuildingSpace space(nullptr);
    // A non-zero power keeps the process enabled while only the source changes.
    space.Process().SetPowerBTUH(10);
    for (const TCase& c : cases) {
        space.Process().SetEnergySource(c.Source);
        EXPECT_EQ(space.ProcessUsesLoop(c.Loop), c.Expected) << c.Source << " " << c.Loop;
    }
    space.Process().SetEnergySource(hsHotWater);
    space.Process().SetPowerBTUH(0);
    EXPECT_FALSE(space.ProcessUsesLoop(wltHot)) << "a disabled process uses no loop";
}

}   // namespace

namespace {

// The loads' fields, computed values and dumps, with the project's tables.
class TLoadWritersTest : public TSpaceWritersTest {};

TEST_F(TLoadWritersTest, ProcessLoadFieldsAndSchedule)
{
    // Schedule index 12 gives the written schedule name SY-12-EQ.
    Space->SetScheduleIdx("12");
    TXJProcessEquipment& outlets = Space->ElectricalLoad().OutletsSpec();
    outlets.SetDensity(1.5);
    outlets.SetPowerBTUH(3412.5);
    outlets.SetEnergySource(hsElectricity);
    outlets.HeatGain().Setsensible(3);
    outlets.HeatGain().Setlatent(1);
    // The record is cleared so that Field reads only what Execute writes.
    ClearRecord();
    outlets.Execute();
    // SHF is sensible over total: 3 / (3 + 1) = 0.75, and the total is 4. TYPE_EQ is the
    // calculation's fuel keyword for electricity.
    const std::pair<const char*, std::string> fields[] = {
        {"DENS_EQ", "1.5"},  {"PUIS_EQ", "3412.5"}, {"TYPE_EQ", Calc->GetFuelKeyword(hsElectricity)},
        {"CH_SENS_EQ", "3"}, {"CH_LAT_EQ", "1"},    {"CH_SHF_EQ", "0.75"},
        {"CH_TOT_EQ", "4"},  {"SY_EQ", "SY-12-EQ"},
    };
    for (const auto& [name, value] : fields) EXPECT_EQ(Field(name), value) << name;
    EXPECT_FALSE(Field("TYPE_EQ").empty());
    // The library schedule is also counted in the schedule list with a value of 1.
    EXPECT_EQ(Input().ListSCH.Values("SY-12-EQ"), "1") << "the library schedule counts in the totals";

    outlets.HeatGain().Setsensible(0);
    outlets.HeatGain().Setlatent(0);
    outlets.Execute();
    // With sensible and latent both at 0, the fraction is written as 0 and no division takes
    // place.
    EXPECT_EQ(Field("CH_SHF_EQ"), "0") << "no total, no fraction";
}

TEST_F(TLoadWritersTest, LightingEndsWithTheFixtureKeyword)
{
    Space->SetScheduleIdx("12");
    TXJLightingSpec& lighting = Space->ElectricalLoad().LightingSpec();
    lighting.SetEnergySource(hsElectricity);
    lighting.SetTypeOf(ilIncand);
    lighting.SetPowerFraction(0.8);
    ClearRecord();
    // The electrical load's Execute writes the lighting fields first and then the outlets' fields,
    // such as DENS_EQ.
    Space->ElectricalLoad().Execute();
    EXPECT_EQ(Field("TYPE_EC"), "INCAND");
    EXPECT_EQ(Field("FRAC_EC"), "0.8");
    EXPECT_EQ(Field("SY_EC"), "SY-12-EC");
    EXPECT_TRUE(HasField("DENS_EQ")) << "then the outlets";

    // Worked value: 10 × (1 − 0.4 × 50 %) = 10 × 0.8 = 8.
    lighting.SetDensity(10);
    lighting.SetRegulationType(ilrCentral);   // the table's 0.4
    lighting.SetPctControled(50);
    // PeekComputedDensity returns the same 8 as ComputedDensity but leaves OriginalDensity at 0;
    // only ComputedDensity records the 10.
    EXPECT_DOUBLE_EQ(lighting.PeekComputedDensity(), 8);
    EXPECT_EQ(lighting.OriginalDensity(), 0) << "a peek copies nothing";
    EXPECT_DOUBLE_EQ(lighting.ComputedDensity(), 8);
    EXPECT_EQ(lighting.OriginalDensity(), 10);
    // Without repartition the density is not reduced and stays at 10.
    lighting.SetGoRepartition(false);
    EXPECT_DOUBLE_EQ(lighting.ComputedDensity(), 10);
}

TEST_F(TLoadWritersTest, RangeHoodsFromTheOtherSpacesRawFlow)
{
    TXJRangeHoods& hoods = Space->CookingSpec().RangeHoods();
    hoods.SetTypeOf(rhtDualSpeed);   // the table's 0.5
    EXPECT_EQ(hoods.ComputedFlow(), 0) << "no other space";
    TXJCustomBuildingSpace other(Building.get());
    other.CookingSpec().RangeHoods().SetFlow(500);
    other.CookingSpec().RangeHoods().SetFudgeFactor(2);
    other.CookingSpec().RangeHoods().SetTypeOf(rhtStandard);   // 0.2
    // ComputedFlow reads the other space's raw flow of 500, not the 1000 that Flow() reports after
    // the fudge factor of 2: 0.5 × 500 / 0.8 = 312.5.
    Space->SetOtherBuildingSpace(&other);
    EXPECT_EQ(other.CookingSpec().RangeHoods().Flow(), 1000);
    EXPECT_DOUBLE_EQ(hoods.ComputedFlow(), 0.5 * 500 / 0.8);
}

TEST_F(TLoadWritersTest, CookingPowersBySource)
{
    TXJCookingSpec& cooking = Space->CookingSpec();
    // The shares are: electricity 2 kW, natural gas 3412.969 and propane 2 × 3412.969. Each
    // 3412.969 becomes 1000 W.
    cooking.SetRepartition(0, 2);
    cooking.SetRepartition(1, 3412.969);
    cooking.SetRepartition(2, 2 * 3412.969);
    cooking.SetDensity(6);
    EXPECT_DOUBLE_EQ(cooking.PeekPowerW(0), 2000);
    EXPECT_EQ(cooking.OriginalDensity(), 0);
    // GetPowerW(0) goes through the computed electrical power, which also records the density 6.
    // PeekPowerW gives the same watts without that side effect.
    EXPECT_DOUBLE_EQ(cooking.GetPowerW(0), 2000);
    EXPECT_EQ(cooking.OriginalDensity(), 6) << "through the computed electrical power";
    EXPECT_DOUBLE_EQ(cooking.GetPowerW(1), 1000);
    EXPECT_DOUBLE_EQ(cooking.GetPowerWef(htElectric), 2000);
    // Fuel sums natural gas and propane: 1000 + 2000 = 3000 W. htNone matches no source.
    EXPECT_DOUBLE_EQ(cooking.GetPowerWef(htFuel), 3000);
    EXPECT_EQ(cooking.GetPowerWef(htNone), 0);
    // Electricity and propane tie at 2000 W each, and electricity wins the tie.
    EXPECT_EQ(cooking.GetCookingSource(), 0) << "electricity wins its tie with propane";
    EXPECT_EQ(TXJCookingSpec::GetHeatingSource(2), hsPropane);
    EXPECT_EQ(TXJCookingSpec::GetHeatingTypeSource(1), htFuel);
}

TEST_F(TLoadWritersTest, ExteriorLighting)
{
    struct TCase {
        double Regulation;
        bool Centralized;
        const char *Cc, *Schedule;
    };
    // EX_CC is 1 − regulation / 100 with two decimals: 25 gives 0.75, 0 gives 1.00 and 100 gives
    // 0.00. Centralised control picks SY-02-EX, otherwise SY-01-EX.
    const TCase cases[] = {
        {25, true, "0.75", "SY-02-EX"}, {0, false, "1.00", "SY-01-EX"}, {100, false, "0.00", "SY-01-EX"}};
    TXJExteriorLighting light(&Building->PlantAssign());
    // Without a nominal power the light is disabled; 2.5 kW enables it and is written as 2500 W.
    EXPECT_FALSE(light.Enabled());
    light.SetNominalPower(2.5);
    EXPECT_TRUE(light.Enabled());
    for (const TCase& c : cases) {
        light.SetRegulationPourcentage(c.Regulation);
        light.SetCentralizedControl(c.Centralized);
        ClearRecord();
        light.Execute();
        EXPECT_EQ(Field("EX_TAG"), "EX-1");
        EXPECT_EQ(Field("EX_KW"), "2.5");
        EXPECT_EQ(Field("EX_W"), "2500");
        EXPECT_EQ(Field("EX_CC"), c.Cc) << c.Regulation;
        EXPECT_EQ(Field("SY_EX"), c.Schedule);
        EXPECT_EQ(light.OperationSchedule(), c.Schedule);
    }
    // Without an other building the computed power is 0.
    EXPECT_EQ(light.ComputedPower(), 0) << "no other building";
    TXJCustomBuilding reference(Project.get(), Calc.get(), nullptr);
    reference.PlantAssign().ExteriorLighting().SetNominalPower(10);
    reference.PlantAssign().ExteriorLighting().SetTypeOf(elMercuryVapor);
    // The reference building's 10 kW is the base, reduced by this light's type factor and
    // replacement share: 10 × (1 − 0.3 × 0.5) = 8.5.
    Building->SetOtherBuilding(&reference);
    light.SetTypeOf(elHighPressureSodium);   // the table's 0.3 for 1 x 3
    light.SetReplacementPourcentage(50);
    EXPECT_DOUBLE_EQ(light.ComputedPower(), 10 * (1 - 0.3 * 0.5));
    // The link is removed before the local reference goes out of scope.
    Building->SetOtherBuilding(nullptr);
}

TEST_F(TLoadWritersTest, DumpsKeepWhatTheGettersWouldStore)
{
    TXJCookingSpec& cooking = Space->CookingSpec();
    cooking.SetRepartition(0, 10);   // electricity dominates
    cooking.SetDensity(4);
    TXJLightingSpec& lighting = Space->ElectricalLoad().LightingSpec();
    lighting.SetDensity(7);
    TXJvarList sl;
    cooking.Vlist(sl);
    Space->ElectricalLoad().Vlist(sl);
    Space->Occupancy().Vlist(sl);
    Space->ExhaustSpec().Vlist(sl);
    // The dump lists propane's keyword under index 2 and electricity as the dominant source.
    EXPECT_EQ(sl.GetVarS("HeatingSource.2", ""), "PROP");
    EXPECT_EQ(sl.GetVarS("EnergySource", ""), Calc->GetFuelKeyword(hsElectricity));
    EXPECT_EQ(sl.GetVarS("CookingSource", ""), "0");
    // Dumping ran none of the density-recording getters.
    EXPECT_EQ(cooking.OriginalDensity(), 0);
    EXPECT_EQ(lighting.OriginalDensity(), 0);
    TXJvarList again;
    cooking.Vlist(again);
    Space->ElectricalLoad().Vlist(again);
    Space->Occupancy().Vlist(again);
    Space->ExhaustSpec().Vlist(again);
    // A second dump must match the first exactly, so the first one left no state behind.
    EXPECT_EQ(again.Text(), sl.Text());
    // The getters keep their stated effects for their callers.
    EXPECT_EQ(cooking.EnergySource(), hsElectricity);
    EXPECT_DOUBLE_EQ(cooking.ComputedElectricalPower(), 10);
    EXPECT_EQ(cooking.OriginalDensity(), 4);
}

}   // namespace
