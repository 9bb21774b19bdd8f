// The envelope of a space: material tags, defaults from the project's tables, ratios, glazing values, and the
// material, layer, construction and section fields each surface writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SpaceWritersTestSupport.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJvarList.h"

namespace {

class TEnvelopeTest : public TSpaceWritersTest {
protected:
    TXJOutsideWall& Wall(TXJOrientation o) { return *Space->OutsideWalls().WallOfOrientation(o); }
    TXJOutsideWindow& Window(TXJOrientation o) { return *Space->OutsideWindows().WindowOfOrientation(o); }
};

// Each surface class builds its material tag from its kind plus, where it has one, a direction:
// walls and windows add their orientation letter, a window of undefined orientation keeps the bare
// kind, and a floor given a tag direction appends it. ClassName in the failure message tells which
// case broke.
TEST_F(TEnvelopeTest, MaterialTagOfEverySurface)
{
    // A second floor on the same space, told apart only by the tag direction "A", which shows up
    // as the "-A" suffix.
    TXJFloor second(Space.get());
    second.SetTagDir("A");
    const std::pair<const TXJCustomOutsideSurface*, const char*> cases[] = {
        {&Wall(oNorth), "EW-N"}, {&Window(oWest), "WD-W"}, {&Window(oUndefined), "WD"},   {&Space->Roof(), "RO"},
        {&Space->Floor(), "UF"}, {&second, "UF-A"},        {&Space->UnderGround(), "UW"},
    };
    for (const auto& [surface, tag] : cases) EXPECT_EQ(surface->TagMat(), tag) << surface->ClassName();
}

// The default transmittance comes from the project's table and depends on the insulation type. A
// dump must read it without storing it: the dump shows 0.3 for type 1, yet switching to type 2
// still gives 0.2. Only the first getter call stores the value, so switching back to type 0 still
// gives 0.2.
TEST_F(TEnvelopeTest, TransmittanceFetchedOnceWhenNotEntered)
{
    TXJOutsideWall& north = Wall(oNorth);
    north.SetIsolationType(1);
    // A dump shows the default without keeping it: the insulation type still decides afterwards.
    TXJvarList sl;
    north.Vlist(sl);
    EXPECT_DOUBLE_EQ(sl.GetVarF("ThermTransFac", -1), 0.3);
    north.SetIsolationType(2);
    EXPECT_DOUBLE_EQ(north.ThermTransFac(), 0.2);
    north.SetIsolationType(0);
    EXPECT_DOUBLE_EQ(north.ThermTransFac(), 0.2) << "kept once fetched";
    TXJOutsideWall& east = Wall(oEast);
    east.SetThermTransFac(0.7);
    EXPECT_DOUBLE_EQ(east.ThermTransFac(), 0.7) << "an entered value stays";
    // A building space with no parent project has no table to read, so its roof reports 0.
    TXJCustomBuildingSpace alone(nullptr);
    EXPECT_EQ(alone.Roof().ThermTransFac(), 0) << "no project, no default";
}

// AreaRatio divides a surface's area by the summed area of its list, so the north wall gives 100 /
// (100 + 300) = 0.25. The roof is in no list, so it divides by the zone area instead: 0 while that
// area is unset, then 50 / 200 = 0.25.
TEST_F(TEnvelopeTest, AreaRatioOverTheListElseTheZone)
{
    Wall(oNorth).SetArea(100);
    Wall(oEast).SetArea(300);
    Space->Roof().SetArea(50);
    EXPECT_DOUBLE_EQ(Wall(oNorth).AreaRatio(), 0.25);
    EXPECT_EQ(Space->Roof().AreaRatio(), 0) << "no list and no zone area";
    Space->SetZoneArea(200);
    EXPECT_DOUBLE_EQ(Space->Roof().AreaRatio(), 0.25);
    // With both walls at 0 the list total is 0, so the ratio falls back on the zone area. The
    // north wall's own area is 0, so the result is 0 rather than a division by zero.
    Wall(oNorth).SetArea(0);
    Wall(oEast).SetArea(0);
    EXPECT_EQ(Wall(oNorth).AreaRatio(), 0) << "an empty list falls back on the zone area";
}

// With a wall area of 400 and a height of 8, the wall length is 400 / 8 = 50. The expected
// perimeter resistance is 400 / (50 × 0.1) = 80.
TEST_F(TEnvelopeTest, UndergroundDefaultTransmittance)
{
    TXJUnderGround& ug = Space->UnderGround();
    ug.SetArea(1000);
    ug.SetWallArea(400);
    ug.SetWallHeight(8);
    EXPECT_DOUBLE_EQ(ug.PerimeterResistance(), 400 / (50 * 0.1));
    // A zero floor area also zeroes the derived wall area and length. Both resistances then take
    // 1000, the same value the thermal space tests expect for a space without walls.
    ug.SetArea(0);
    EXPECT_EQ(ug.WallArea(), 0);
    EXPECT_EQ(ug.WallLength(), 0);
    EXPECT_EQ(ug.PerimeterResistance(), 1000);
    EXPECT_EQ(ug.MaterialResistance(), 1000);   // no films or materials loaded
}

TEST_F(TEnvelopeTest, GlazingConductanceAndShading)
{
    struct TCase {
        TXJGlassType Glass;
        double Entered, AirFilm, Expected;
    };
    // While no glass type is chosen, the computed value is 1 / (1 / entered − film): 0.25 gives 1
    // / (4 − 1) = 1/3, and 2 gives 1 / (0.5 − 1) = −2, which stays negative. An entered 0, or a
    // film that uses up the whole glazing resistance, gives 0. A typed glass replaces the entered
    // value with the project's value.
    const TCase cases[] = {
        {gt2003, 9, 1, 1},   // the project's 0.5 for the glass: R 2, less 1
        {gtUndefined, 0.25, 1, 1.0 / 3},
        {gtUndefined, 0, 1, 0},   // no conductance, whatever the films
        {gtUndefined, 1, 1, 0},   // films equal to the glazing
        {gtUndefined, 2, 1, -2},   // films beyond the glazing
    };
    TXJOutsideWindow& north = Window(oNorth);
    // The window type is set once; each row changes only the glass, the conductance and the film.
    north.SetTypeOf(wtFixedNoFrame);
    for (const TCase& c : cases) {
        north.SetGlassType(c.Glass);
        north.SetGlassConductance(c.Entered);
        // The air film resistance belongs to the windows list, not to the window, so each row sets
        // it on the list.
        Space->OutsideWindows().SetAirFilmRes(c.AirFilm);
        EXPECT_NEAR(north.GetComputedGlassConductance(), c.Expected, 1e-12) << c.Glass << " " << c.Entered;
    }
    // While the glass type is undefined, the shading coefficient is the list's factor times the
    // window's own coefficient. Once a typed glass is chosen, the glass value (0.5, as in the
    // conductance rows) replaces the entered 0.6.
    Space->OutsideWindows().SetShadingCoefFactor(0.8);
    north.SetCarsCoeff(0.6);
    EXPECT_DOUBLE_EQ(north.GetShadingCoeff(), 0.8 * 0.6);
    north.SetGlassType(gt2003);
    EXPECT_DOUBLE_EQ(north.GetShadingCoeff(), 0.8 * 0.5);
}

// One writer's record: the sections it emits and some of its fields; a field named with no value must be
// absent.
struct TWriterCase {
    // Printed with every failure so that the broken case can be found.
    const char* Name;
    // Runs exactly one writer against the cleared record.
    std::function<void()> Write;
    // Compared as a whole, in order, so a missing or extra section fails.
    std::vector<std::string> Sections;
    std::vector<std::pair<std::string, std::string>> Fields;
    // Field names that the writer must not emit at all.
    std::vector<std::string> Absent;
};

TEST_F(TEnvelopeTest, MaterialWritersOfEachClass)
{
    // The two film values show up as RES_FILM: 0.61 for walls and floors, 0.68 for the roof and
    // the underground part.
    Space->AirFilmRes().SetValues(0.61, 0.68);
    Space->MatRes().SetValues(1.1, 0.3, 1.2);
    Space->OutsideWalls().SetHeight(10);
    // With this setting the north wall's material of 12.5 gives an EP_MAT of 0.1500. The east
    // wall's 25 gives 0.0000, held at zero rather than written negative.
    Space->OutsideWalls().SetIsolation(20);
    TXJOutsideWall& north = Wall(oNorth);
    north.SetArea(100);
    north.SetMaterial(12.5, 0.02, 35, 0.29);
    TXJOutsideWall& east = Wall(oEast);
    east.SetArea(100);
    east.SetMaterial(25, 0.02, 35, 0.29);   // already past its target: no insulation
    Space->Roof().SetArea(50);
    Space->Floor().SetArea(80);
    Space->Floor().SetMaterialResistance(2.5);
    Space->UnderGround().SetArea(40);
    // The second floor, tagged "A", is written later with both flags set, which changes its
    // section name and drops its material fields.
    TXJFloor second(Space.get());
    second.SetTagDir("A");
    Window(oNorth).SetArea(10);
    Window(oNorth).SetGlassConductance(2);
    Space->OutsideWindows().SetAirFilmRes(1);

    // Walls emit MAT2 and LAY4EW, the roof emits MAT2 and LAY3RO, the floor and the underground
    // part emit MAT1 and a three-layer section, and the window emits only GLA1. The south wall was
    // never given an area, so it writes nothing unless the first argument forces it.
    const TWriterCase cases[] = {
        {"north wall",
         [&] { north.ExecuteMat(false, false); },
         {"MAT2", "LAY4EW"},
         {{"MAT", "MAT-EW-N.3"},
          {"EP_MAT", "0.1500"},
          {"CO_MAT", "0.02"},
          {"DE_MAT", "35"},
          {"SH_MAT", "0.29"},
          {"LAY_4", "LAY-EW-N.3"},
          {"RES_FILM", "0.61"},
          {"LAY_3_MAT", "MAT-EW-N.3"}},
         {}},
        {"insulation thickness below 0",
         [&] { east.ExecuteMat(false, false); },
         {"MAT2", "LAY4EW"},
         {{"EP_MAT", "0.0000"}},
         {}},
        {"disabled wall", [&] { Wall(oSouth).ExecuteMat(false, false); }, {}, {}, {"MAT"}},
        {"disabled wall forced",
         [&] { Wall(oSouth).ExecuteMat(true, false); },
         {"MAT2", "LAY4EW"},
         {{"MAT", "MAT-EW-S.3"}},
         {}},
        {"roof",
         [&] { Space->Roof().ExecuteMat(false, false); },
         {"MAT2", "LAY3RO"},
         {{"LAY_3", "LAY-RO.3"}, {"RES_FILM", "0.68"}, {"LAY_2_MAT", "MAT-RO.3"}},
         {}},
        {"floor",
         [&] { Space->Floor().ExecuteMat(false, false); },
         {"MAT1", "LAY3UF"},
         {{"MAT", "MAT-UF.3"},
          {"RES_MAT", "2.5"},
          {"LAY_3", "LAY-UF.3"},
          {"RES_FILM", "0.61"},
          {"LAY_1_MAT", "MAT-UF.3"},
          {"LAY_2_MAT", "MAT-B"}},
         {}},
        {"floor, second form",
         [&] { second.ExecuteMat(true, true); },
         {"LAY3UF.2"},
         {{"LAY_3", "LAY-UF-A.3"}, {"LAY_1_MAT", "MAT-UF-A.3"}},
         {"MAT", "RES_MAT"}},
        {"underground",
         [&] { Space->UnderGround().ExecuteMat(false, false); },
         {"MAT1", "LAY3UW"},
         {{"MAT", "MAT-UW.3"}, {"RES_MAT", "997.02"}, {"RES_FILM", "0.68"}, {"LAY_2_MAT", "MAT-B"}},
         {}},
        {"north window",
         [&] { Window(oNorth).ExecuteMat(false, false); },
         {"GLA1"},
         {{"GLA_1", "GLA-N.3"}, {"GLA_GCON", "2.0000"}, {"GLA_COND", "0.0000"}, {"GLA_SC", "0.0000"}},
         {"MAT"}},
    };
    for (const TWriterCase& c : cases) {
        // Clearing before each case stops sections and field values from earlier cases from
        // showing up in this one.
        ClearRecord();
        c.Write();
        EXPECT_EQ(Sections(), c.Sections) << c.Name;
        for (const auto& [name, value] : c.Fields) EXPECT_EQ(Field(name), value) << c.Name << " " << name;
        for (const auto& name : c.Absent) EXPECT_FALSE(HasField(name)) << c.Name << " " << name;
    }
}

// Only the north and west walls have an area, so the list writes one CONST1 section for each of
// them. Field returns the value written last, which is why the expected names are the west wall's.
TEST_F(TEnvelopeTest, ConstructionsAndDoe2Sections)
{
    Space->OutsideWalls().SetHeight(10);
    Wall(oNorth).SetArea(100);
    Wall(oWest).SetArea(60);
    ClearRecord();
    Space->OutsideWalls().ExecuteConst();
    EXPECT_EQ(Sections(), (std::vector<std::string>{"CONST1", "CONST1"})) << "the two enabled walls";
    EXPECT_EQ(Field("CONST_1"), "CST-EW-W.3");
    EXPECT_EQ(Field("CONST_1_LAY"), "LAY-EW-W.3");

    ClearRecord();
    // With no arguments, the list's material writer covers the same two enabled walls, two
    // sections each.
    Space->OutsideWalls().ExecuteMat();
    EXPECT_EQ(Sections(), (std::vector<std::string>{"MAT2", "LAY4EW", "MAT2", "LAY4EW"}));

    ClearRecord();
    // The suffix passed in becomes part of the surface name, "EW3.1". The same call appends one
    // "name = type" line to the input's ListInput.
    Wall(oNorth).ExecuteSection("3.1");
    EXPECT_EQ(Sections(), std::vector<std::string>{"EW1"});
    EXPECT_EQ(Field("TAGSU"), "EW");
    EXPECT_EQ(Field("NAME_EW"), "EW3.1");
    EXPECT_EQ(Field("TYPE_EW"), "EXTERIOR-WALL");
    EXPECT_EQ(Field("GEOM_EW"), "0");
    EXPECT_EQ(Field("CONS_EW"), "CST-EW-N.3");
    ASSERT_EQ(Input().ListInput.Count(), 1);
    EXPECT_EQ(Input().ListInput.Get(0), "EW3.1 = EXTERIOR-WALL");
}

// The east wall is the only wall with an area, so Length is its area over the wall height: 200 /
// 10 = 20. The "TypeOf " key is looked up with its trailing space as given. PerimeterResistance is
// the no-wall value 1000, formatted with a thousands separator and four decimals.
TEST_F(TEnvelopeTest, DumpsOfTheEnvelope)
{
    Space->SetName("Bureaux");
    Space->OutsideWalls().SetHeight(10);
    Wall(oEast).SetArea(200);
    Window(oEast).SetArea(20);
    Space->UnderGround().SetArea(30);
    TXJvarList sl;
    Space->OutsideWalls().Vlist(sl);
    Space->OutsideWindows().Vlist(sl);
    Space->Roof().Vlist(sl);
    Space->UnderGround().Vlist(sl);
    const std::string once = sl.Text();
    EXPECT_DOUBLE_EQ(sl.GetVarF("Length", -1), 20) << "the east wall, the only one enabled";
    EXPECT_EQ(sl.GetVarS("BuildingSpace", ""), "Bureaux");
    EXPECT_EQ(sl.GetVarS("TypeOf ", ""), std::string(WindowTypeNames(wtUndefined)));
    EXPECT_EQ(sl.GetVarS("PerimeterResistance", ""), "1,000.0000");
    EXPECT_NE(once.find("*Total*"), std::string::npos);
    // Dumping again finds every value as it was.
    TXJvarList again;
    Space->OutsideWalls().Vlist(again);
    Space->OutsideWindows().Vlist(again);
    Space->Roof().Vlist(again);
    Space->UnderGround().Vlist(again);
    EXPECT_EQ(again.Text(), once);
}

}   // namespace
