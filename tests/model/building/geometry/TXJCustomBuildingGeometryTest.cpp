/*
 * Exercises TXJCustomBuildingGeometry from end to end. It covers LoadVar parsing of key=value
 * lines, storey levels and heights, per-level section counts after ExecuteSum0, and wall and
 * window totals. It also covers level summing and ClearAll, collinear edge tests, material import,
 * space look-ups and the derived values of a single space. The fixture reinitialises the
 * simulation globals around every test and builds a new geometry for each one. The two material
 * tests first load a small template library from a temporary file, because ExecuteMaterials
 * appends the imported lines to that library's ListInput.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"

namespace {

// Calling InitSimulationGlobals in both SetUp and TearDown means each test starts with freshly
// initialised globals, whatever the previous test loaded into them.
class TGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { InitSimulationGlobals(); }
    void TearDown() override { InitSimulationGlobals(); }

    // Builds the list LoadVar reads, with one entry per argument, kept in argument order.
    static plat::TStringList Lines(std::initializer_list<const char*> lines)
    {
        plat::TStringList sl;
        for (const char* l : lines) sl.Add(l);
        return sl;
    }

    std::unique_ptr<TXJCustomBuildingGeometry> Geometry = XJCreate<TXJCustomBuildingGeometry>();
};

TEST_F(TGeometryTest, LoadVarReadsTheGeometryVariables)
{
    // Keys the geometry recognises become settings. The three lines it does not recognise (A, B,
    // C) are kept in slOutIdf in their order, and the last checks of this block read them back.
    Geometry->LoadVar(
        Lines({"GIP=1", "GTYP=rect", "GLAY=max", "GMODE=3", "GOFF=1", "GLEN1=100", "GWALH=10", "GPLEB=1", "GWTWN=40",
               "GWTWE=150", "GWTWW=-5", "GFIC=plan.inp", "GMAT=1", "GIDF=1", "A=1", "B=2", "C=3"}));
    EXPECT_TRUE(Geometry->DimensionsIP());
    // With GIP=1, GLEN1=100 and GWALH=10 go through the same scaling, so the expected length is
    // exactly ten times the expected wall height.
    EXPECT_DOUBLE_EQ(Geometry->GetLength1(), 30.480000000001145);
    EXPECT_DOUBLE_EQ(Geometry->WallsHeight(), 3.0480000000001145);
    EXPECT_EQ(Geometry->TypeOf(), bgtRectangle) << "keywords in any case";
    EXPECT_EQ(Geometry->ZoneLayout(), bzlPerimeterAndCore);
    EXPECT_EQ(Geometry->Mode22(), 3);
    EXPECT_TRUE(Geometry->WorldCoordinates());
    EXPECT_EQ(Geometry->NbOfFloors(), 1) << "absent";
    // Window-to-wall values are read as percentages: 40 gives 0.4, 150 is capped at 1 and -5 is
    // raised to 0.
    EXPECT_DOUBLE_EQ(Geometry->GetWindowToWallRatio(oNorth), 0.4);
    EXPECT_DOUBLE_EQ(Geometry->GetWindowToWallRatio(oEast), 1) << "never above the wall";
    EXPECT_DOUBLE_EQ(Geometry->GetWindowToWallRatio(oWest), 0);
    EXPECT_EQ(Geometry->FileName(), "plan.inp");
    EXPECT_FALSE(Geometry->ImportMaterials()) << "only for a geometry from a file";
    ASSERT_EQ(Geometry->slOutIdf.Count(), 3);
    EXPECT_EQ(Geometry->slOutIdf.Get(0), "A=1");
    EXPECT_EQ(Geometry->slOutIdf.Get(2), "C=3");

    // Settings missing from a later LoadVar fall back to their defaults rather than keeping the
    // first call's values. GLEN1 and GMODE are absent here, so the length returns to 0 and Mode22
    // to -1. An unknown GTYP gives bgtUndefined, GLAY matches MIN in upper case, 500 floors is
    // capped at 200, and a name that climbs to the parent directory is refused.
    Geometry->LoadVar(Lines({"GTYP=nothing", "GLAY=MIN", "GNBFL=500", "GFIC=../plan.inp", "GIDF=0", "D=4"}));
    EXPECT_EQ(Geometry->TypeOf(), bgtUndefined);
    EXPECT_EQ(Geometry->ZoneLayout(), bzlMinimum);
    EXPECT_EQ(Geometry->Mode22(), -1);
    EXPECT_EQ(Geometry->NbOfFloors(), 200);
    EXPECT_EQ(Geometry->FileName(), "") << "a plain file name only";
    EXPECT_DOUBLE_EQ(Geometry->GetLength1(), 0);
    EXPECT_EQ(Geometry->slOutIdf.Count(), 3) << "GIDF 0 leaves the text";

    struct TCase {
        const char* Floors;
        int Expected;
    };
    // An absent GNBFL gives 1 floor, and so do a negative count and a non-number, but an explicit
    // 0 is kept as 0.
    for (const TCase& c : {TCase{"GNBFL=-2", 1}, {"GNBFL=0", 0}, {"GNBFL=x", 1}, {"GNBFL=4", 4}}) {
        Geometry->LoadVar(Lines({c.Floors}));
        EXPECT_EQ(Geometry->NbOfFloors(), c.Expected) << c.Floors;
    }
    // GFIC accepts only a bare name. An absolute path, either dot entry, or any name containing a
    // slash leaves FileName empty.
    for (const char* file : {"GFIC=/tmp/plan.inp", "GFIC=.", "GFIC=..", "GFIC=a/b.inp"}) {
        Geometry->LoadVar(Lines({file}));
        EXPECT_EQ(Geometry->FileName(), "") << file;
    }
}

TEST_F(TGeometryTest, FloorLevelsAndHeights)
{
    struct TCase {
        double Plenum, UnderGround;
        bool Bottom;
        int Level, Section;
        bool Top;
        double Expected;
    };
    // Walls 3 m; with a plenum of 0.6 m a storey is 3.6 m.
    const TCase cases[] = {
        {0.6, 2.5, false, 2, 1, false, 3.6},  {0.6, 2.5, true, 2, 1, false, 4.2},  {0.6, 2.5, false, 2, 0, false, 6.6},
        {0.6, 2.5, true, 2, 0, false, 3.6},   {0.6, 2.5, false, 2, 1, true, 6.6},  {0.6, 2.5, false, 2, 0, true, 7.2},
        {0.6, 2.5, false, 0, 0, false, -0.6}, {0.6, 2.5, true, 0, 0, false, -3.1}, {0.6, 2.5, false, 0, 1, false, -3.1},
        {0.6, 2.5, true, 0, 1, false, -2.5},  {0.6, 2.5, false, 0, 1, true, -0.6}, {0.6, 0, false, 0, 0, false, 0},
        {0.6, 0, false, 0, 1, false, 0},      {0, 2.5, false, 2, 1, false, 3},     {0, 2.5, true, 2, 0, false, 3},
        {0, 2.5, false, 0, 0, false, -2.5},   {0, 0, false, 1, 1, false, 0},
    };
    Geometry->SetWallsHeight(3);
    // Level 1 starts at 0, and each level above adds one storey of walls plus plenum, so level 2
    // starts at 3.6. Its plenum, section 0, sits on top of the 3 m zone at 6.6. With a bottom
    // plenum it sits under the zone at 3.6, which lifts the zone to 4.2. Level 0 is underground:
    // its 2.5 m zone spans -3.1 to -0.6 with the plenum above it. With no underground height,
    // level 0 starts at 0.
    for (const TCase& c : cases) {
        Geometry->SetPlenumHeight(c.Plenum);
        Geometry->SetUnderGroundHeight(c.UnderGround);
        Geometry->SetHaveBottomPlenum(c.Bottom);
        EXPECT_NEAR(Geometry->FindFloorLevel(c.Level, c.Section, c.Top), c.Expected, 1e-12)
            << c.Plenum << " " << c.UnderGround << " " << c.Bottom << " level " << c.Level << " section " << c.Section
            << " top " << c.Top;
    }
    Geometry->SetPlenumHeight(0.6);
    Geometry->SetUnderGroundHeight(2.5);
    EXPECT_DOUBLE_EQ(Geometry->LevelHeight(), 3.6);
    // Section -1 asks for the whole level. Level 0 gives 2.5 underground plus the 0.6 plenum, and
    // level 2 gives a full 3.6 storey. Section 0 gives only the plenum, and a zone section only
    // its own height (2.5 underground, 3 above ground).
    EXPECT_DOUBLE_EQ(Geometry->FindFloorHeight(0, -1), 3.1);
    EXPECT_DOUBLE_EQ(Geometry->FindFloorHeight(2, -1), 3.6);
    EXPECT_DOUBLE_EQ(Geometry->FindFloorHeight(2, 0), 0.6);
    EXPECT_DOUBLE_EQ(Geometry->FindFloorHeight(0, 1), 2.5);
    EXPECT_DOUBLE_EQ(Geometry->FindFloorHeight(1, 1), 3);
    // Without a plenum, a storey is the wall height alone.
    Geometry->SetPlenumHeight(0);
    EXPECT_DOUBLE_EQ(Geometry->LevelHeight(), 3);
}

TEST_F(TGeometryTest, SectionCountsByLevel)
{
    Geometry->SetTypeOf(bgtRectangle);
    Geometry->SetNbOfFloors(2);
    Geometry->SetWallsHeight(3);
    const aTXJxyzValues square = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    struct TSpace {
        int Level, Section;
        bool Plenum;
    };
    // CreateGeometricSpace takes zero-based level and section numbers and stores them one higher,
    // so the fourth space, (1, 0), reads back below as level 2, section 1. The per-level vectors
    // hold one slot per floor plus slot 0. The space on level 4 therefore lies beyond the two
    // floors and appears in none of them.
    for (const TSpace& s : {TSpace{0, 0, false},
                            {0, 1, false},
                            {0, 0, true},
                            {1, 0, false},
                            {1, 0, true},
                            {1, 1, true},
                            {1, 2, true},
                            {4, 0, false}})
        Geometry->CreateGeometricSpace(s.Level, s.Section, 4, s.Plenum, false, {}, 0, square, {-1, 0, 12, -4});
    // ExecuteSum0 fills the per-level counts and FloorsDim that every check below reads.
    Geometry->ExecuteSum0();
    EXPECT_EQ(Geometry->NbOfSections, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Geometry->NbOfPlenumSections, (std::vector<int>{0, 0, 3})) << "one plenum counts 0, three count 3";
    EXPECT_EQ(Geometry->HavePlenumOnLevel, (std::vector<bool>{false, true, true}));
    // A level with no plenum at all reports -1.
    EXPECT_EQ(Geometry->GetPlenumSectionNo(1), 0);
    EXPECT_EQ(Geometry->GetPlenumSectionNo(2), 2);
    EXPECT_EQ(Geometry->GetPlenumSectionNo(0), -1);
    EXPECT_EQ(Geometry->GetSectionBeginNo(0), 1);
    EXPECT_EQ(Geometry->GetSectionBeginNo(1), 0);
    EXPECT_EQ(Geometry->GetSectionBeginNo(2), 1);
    // A level past the end gives 0 instead of failing.
    EXPECT_EQ(Geometry->GetSectionBeginNo(9), 0);
    // Level 2 holds one zone and three plenum sections: 1 + 3 = 4.
    EXPECT_EQ(Geometry->GetNbOfTotalSections(2), 4);
    // Level 1 does have a plenum, as HavePlenumOnLevel shows, but only a single one, and that
    // counts as no plenum sections.
    EXPECT_FALSE(Geometry->HavePlenumSections(1));
    ASSERT_EQ(Geometry->FloorsDim.size(), 3u);
    // Level 2 starts one 3 m storey above level 1, which starts at 0.
    EXPECT_DOUBLE_EQ(Geometry->FloorsDim[2].Level, 3);
    EXPECT_DOUBLE_EQ(Geometry->FloorsDim[2].Height, 3);

    const TXJGeometricSpace* g = Geometry->GeometricSpaces().Items(3);
    EXPECT_EQ(g->LevelNo(), 2);
    EXPECT_EQ(g->SectionNo(), 1);
    EXPECT_EQ(g->RefNo(), 4);
    EXPECT_DOUBLE_EQ(g->Area(), 16);
    EXPECT_TRUE(g->IsConvex());
    EXPECT_EQ(g->Boundary, (std::vector<int>{-1, 0, 12, -4}));
    // NewGeometricSpace gives a space on level 1, section 1, which the comparisons below use as
    // the lower one.
    const TXJGeometricSpace* first = Geometry->NewGeometricSpace();
    EXPECT_EQ(first->LevelNo(), 1);
    EXPECT_EQ(first->SectionNo(), 1);
    EXPECT_EQ(first->Vertices().Count(), 1);
    // Both spaces are in section 1, so the level decides: the level-2 space compares as 1 against
    // the level-1 space, -1 the other way round, and 0 against itself.
    EXPECT_EQ(TXJCustomBuildingGeometry::CompareGeometricSpaces(*g, *first), 1);
    EXPECT_EQ(TXJCustomBuildingGeometry::CompareGeometricSpaces(*first, *g), -1);
    EXPECT_EQ(TXJCustomBuildingGeometry::CompareGeometricSpaces(*first, *first), 0);
}

TEST_F(TGeometryTest, WallAndWindowTotals)
{
    Geometry->LoadVar(Lines({"GLEN1=20", "GWID1=10", "GWALH=3", "GWTWN=50", "GWTWS=25"}));
    // GLEN1 lies on the north and south faces and GWID1 on the east and west ones. Walls come to 2
    // × (20 + 10) × 3 = 180 and windows to 60 × 0.5 + 60 × 0.25 = 45. The ratio is 45 / 180 =
    // 0.25, and the east wall alone is 10 × 3 = 30.
    EXPECT_DOUBLE_EQ(Geometry->GetTotals(0), 180);
    EXPECT_DOUBLE_EQ(Geometry->GetTotals(1), 45);
    EXPECT_DOUBLE_EQ(Geometry->GetTotals(2), 60);
    EXPECT_DOUBLE_EQ(Geometry->GetTotals(3), 0.25);
    EXPECT_DOUBLE_EQ(Geometry->GetWallsArea(oEast), 30);
    Geometry->SetWallsHeight(0);
    EXPECT_DOUBLE_EQ(Geometry->TotalWindowToWallRatio(), 0) << "no walls";
    EXPECT_DOUBLE_EQ(Geometry->GetTotals(7), 0);
}

TEST_F(TGeometryTest, SumsLevelsLinksSpacesAndClears)
{
    TXJGeometricLevel* level = Geometry->NewLevel(1);
    EXPECT_EQ(level->ObjectTitle(), "Level 1");
    ASSERT_EQ(Geometry->Levels2().Count(), 1);
    // (5, 0, 0) lies on the edge from (0, 0, 0) to (10, 0, 0). Summing therefore leaves the four
    // corners of the 10 × 6 rectangle, with an area of 60.
    for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 6, 0}, {0, 6, 0}})
        level->AddNew(p);
    const aTXJxyzValues square = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    TXJGeometricSpace* g = Geometry->CreateGeometricSpace(0, 0, 4, false, false, {}, 0, square, {});
    TXJCustomBuildingSurface* wall = g->NewWall(estExtWall);
    // AddVertices(1, 3) raises a 3 m wall on the space's first edge, the 4 m side of the square.
    wall->AddVertices(1, 3);
    wall->ExecuteSum();
    // Summing twice checks that a repeated ExecuteSum neither drops more points nor puts the
    // midpoint back.
    Geometry->ExecuteSum();
    Geometry->ExecuteSum();
    EXPECT_EQ(Geometry->Levels2().Items(0)->Count(), 4) << "the true corners, once";
    EXPECT_DOUBLE_EQ(Geometry->Levels2().Items(0)->Area(), 60);
    // The space was made on zero-based level 0, so the sum links it to the level numbered 1.
    EXPECT_EQ(g->Level(), level);
    // The geometry's surface list holds only that wall, so its summed length is the 4 m edge.
    EXPECT_DOUBLE_EQ(Geometry->Surfaces().Length(), 4);

    // ClearAll empties the surfaces, the spaces and both level lists in one call.
    Geometry->ClearAll();
    EXPECT_EQ(Geometry->Surfaces().Count(), 0);
    EXPECT_EQ(Geometry->GeometricSpaces().Count(), 0);
    EXPECT_EQ(Geometry->Levels().Count(), 0);
    EXPECT_EQ(Geometry->Levels2().Count(), 0);
}

TEST_F(TGeometryTest, EdgesOnEdges)
{
    TXJVerticesPolygon e;
    const TXJGeometricVertice& a = *e.AddNew({0, 0, 0}, {10, 0, 0});
    const TXJGeometricVertice& inside = *e.AddNew({8, 0, 0}, {3, 0, 0});
    const TXJGeometricVertice& over = *e.AddNew({8, 0, 0}, {12, 0, 0});
    const TXJGeometricVertice& off = *e.AddNew({0, 1, 0}, {10, 1, 0});
    const TXJGeometricVertice& across = *e.AddNew({5, -1, 0}, {5, 1, 0});
    // EdgeOnEdge holds when one edge lies on the same line within the other's span, in either
    // argument order and whatever its direction. Reaching past an end, running parallel one unit
    // away, or crossing the line all fail.
    EXPECT_TRUE(TXJCustomBuildingGeometry::EdgeOnEdge(a, inside));
    EXPECT_TRUE(TXJCustomBuildingGeometry::EdgeOnEdge(inside, a));
    EXPECT_FALSE(TXJCustomBuildingGeometry::EdgeOnEdge(a, over));
    EXPECT_FALSE(TXJCustomBuildingGeometry::EdgeOnEdge(a, off));
    EXPECT_FALSE(TXJCustomBuildingGeometry::EdgeOnEdge(a, across));
    // Direction counts here: inside runs from 8 back to 3, against a, while off lies on another
    // line but runs the same way as a.
    EXPECT_FALSE(TXJCustomBuildingGeometry::SameEdgeDirection(a, inside, false));
    EXPECT_TRUE(TXJCustomBuildingGeometry::SameEdgeDirection(a, off, false));
}

TEST_F(TGeometryTest, ImportedMaterialsUpToTheirEnd)
{
    const TempDir dir{"geom-materials"};
    std::ofstream(dir / "lib.txt") << "[==HEAD.3==]\nEND\n";
    TXJInputFile& input = SimulationGlobals().LoadTemplateLibrary(dir / "lib.txt");
    Geometry->SetTypeOf(bgtEplus);
    // Only the two lines of the Material object are written. The end marker and the Zone line
    // after it are not.
    Geometry->LoadVar(Lines({"GTYP=EPLUS", "GMAT=1", "GIDF=1", "Material,", "  Brique;", "!***EOF MAT", "Zone,"}));
    const int before = input.ListInput.Count();
    Geometry->ExecuteMaterials();
    // The imported lines are appended to the end of the library's ListInput, in their order.
    ASSERT_EQ(input.ListInput.Count(), before + 2);
    EXPECT_EQ(input.ListInput.Get(before + 1), "  Brique;");
    // Index 2 of slOutIdf is the !***EOF MAT line, so the second call runs on text without its end
    // marker.
    Geometry->slOutIdf.Delete(2);
    Geometry->ExecuteMaterials();
    EXPECT_EQ(input.ListInput.Count(), before + 2) << "nothing without the end line";
}

TEST_F(TGeometryTest, ImportedTextKeepsOnlyMaterialsAndConstructions)
{
    const TempDir dir{"geom-imported"};
    std::ofstream(dir / "lib.txt") << "[==HEAD.3==]\nEND\n";
    TXJInputFile& input = SimulationGlobals().LoadTemplateLibrary(dir / "lib.txt");
    struct TCase {
        TXJBuildingGeometryType Type;
        std::vector<const char*> Text;
        std::vector<const char*> Written;
    };
    // The EPLUS text keeps comments and the Material, Construction and WindowMaterial objects with
    // their continuation lines, and drops the Output:Variable and Zone objects. The
    // Material:NoMass line, left open before the marker, is not written either. The DOE22 text
    // keeps the $ comment and the MATERIAL, LAYERS and GLASS-TYPE commands, and drops
    // REPORT-BLOCK.
    const std::vector<TCase> cases = {
        {bgtEplus,
         {"! walls", "Material,", "  Brique, 0.2;", "Output:Variable, *, Zone Temp, hourly;",
          "Construction, Mur,  ! outer first", "  Brique;", "WindowMaterial:Glazing, V;", "Zone, Z1,", "  0;",
          "Material:NoMass, Isolant", "!***EOF MAT"},
         {"! walls", "Material,", "  Brique, 0.2;", "Construction, Mur,  ! outer first", "  Brique;",
          "WindowMaterial:Glazing, V;"}},
        {bgtDoe22,
         {"$ layers", "\"Brique\" = MATERIAL THICKNESS = 0.3 ..", "\"M\" = LAYERS", "  MATERIAL = (\"Brique\") ..",
          "\"R1\" = REPORT-BLOCK ..", "\"G\" = GLASS-TYPE ..", "!***EOF MAT"},
         {"$ layers", "\"Brique\" = MATERIAL THICKNESS = 0.3 ..", "\"M\" = LAYERS", "  MATERIAL = (\"Brique\") ..",
          "\"G\" = GLASS-TYPE .."}},
    };
    for (const TCase& c : cases) {
        plat::TStringList sl;
        // GTYP selects which of the two syntaxes ExecuteMaterials filters by.
        sl.Add(c.Type == bgtEplus ? "GTYP=EPLUS" : "GTYP=DOE22");
        sl.Add("GMAT=1");
        sl.Add("GIDF=1");
        for (const char* l : c.Text) sl.Add(l);
        Geometry->LoadVar(sl);
        const int before = input.ListInput.Count();
        Geometry->ExecuteMaterials();
        ASSERT_EQ(input.ListInput.Count(), before + static_cast<int>(c.Written.size())) << c.Type;
        for (std::size_t i = 0; i < c.Written.size(); ++i)
            EXPECT_EQ(input.ListInput.Get(before + static_cast<int>(i)), c.Written[i]) << c.Type;
    }
}

TEST_F(TGeometryTest, SpacesFoundByNumbersAndPoints)
{
    Geometry->SetNbOfFloors(2);
    const aTXJxyzValues west = {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}};
    const aTXJxyzValues east = {{5, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 5, 0}};
    // Level 1: one plenum (section 0) over two zones; level 2: three zones and two plenum sections (4, 5).
    TXJGeometricSpace* p1 = Geometry->CreateGeometricSpace(0, -1, 4, true, false, {}, 0, west, {});
    TXJGeometricSpace* z11 = Geometry->CreateGeometricSpace(0, 0, 4, false, false, {}, 0, west, {});
    TXJGeometricSpace* z12 = Geometry->CreateGeometricSpace(0, 1, 4, false, false, {}, 0, east, {});
    // Sections are stored one higher than given. p1's -1 becomes 0, the plenum; these three zones
    // become sections 1 to 3, and the two plenums below become 4 and 5.
    for (int s = 0; s < 3; ++s) Geometry->CreateGeometricSpace(1, s, 4, false, false, {}, 0, west, {});
    Geometry->CreateGeometricSpace(1, 3, 4, true, false, {}, 0, west, {});
    TXJGeometricSpace* p25 = Geometry->CreateGeometricSpace(1, 4, 4, true, false, {}, 0, east, {});
    Geometry->ExecuteSum0();
    const TXJGeometricSpaces& gs = Geometry->GeometricSpaces();
    // With a plenum flag, the last number counts within that kind, from 0, so the second plenum of
    // level 2 is index 1. Level -1 matches every level, so the second zone overall, z12, is index
    // 1.
    EXPECT_EQ(gs.FindSpaceFromNos(1, true, 0), p1) << "a single plenum is section 0";
    EXPECT_EQ(gs.FindSpaceFromNos(2, true, 1), p25) << "plenum sections follow the three zones";
    EXPECT_EQ(gs.FindSpaceFromNos(-1, false, 1), z12);
    // The two-argument form takes a level and a stored section number. A level without spaces
    // gives nullptr.
    EXPECT_EQ(gs.FindSpaceFromNos(1, 1), z11);
    EXPECT_EQ(gs.FindSpaceFromNos(3, 1), nullptr);
    // FindSpaceFromXY returns the first space of the level whose polygon holds the point. p1 was
    // created before z11 on the same square, so (2, 2) finds the plenum.
    EXPECT_EQ(gs.FindSpaceFromXY(1, 7, 2), z12);
    EXPECT_EQ(gs.FindSpaceFromXY(1, rTXJxyzValues{2, 2, 0}), p1) << "the first holding the point";
    EXPECT_EQ(gs.FindSpaceFromXY(1, 12, 2), nullptr);
    // These match each space's place among its level's zones or among its plenums, counted from 0.
    EXPECT_EQ(z12->DrawPolygonNo(), 1);
    EXPECT_EQ(p1->DrawPolygonNo(), 0);
    EXPECT_EQ(p25->DrawPolygonNo(), 1);
}

TEST_F(TGeometryTest, DerivedValuesOfASpace)
{
    const aTXJxyzValues rect = {{0, 0, 0}, {8, 0, 0}, {8, 5, 0}, {0, 5, 0}};
    TXJGeometricSpace* g = Geometry->CreateGeometricSpace(0, 0, 4, false, false, {}, 0, rect, {});
    // Length runs along x (8) and Width along y (5). AreaIP scales the 8 × 5 = 40 floor area.
    EXPECT_DOUBLE_EQ(g->Length(), 8);
    EXPECT_DOUBLE_EQ(g->Width(), 5);
    EXPECT_DOUBLE_EQ(g->Direction(), 90);
    EXPECT_DOUBLE_EQ(g->AreaIP(), 40 * 10.763910416708912862);
    struct TCase {
        TXJThermalSpaceType Type;
        bool Roof, SoilFloor;
    };
    // Only the roof types report a roof and only the floor types a soil floor, each with the
    // polygon's 40 as its area. tstSplitUnderGround counts as having a roof; tstUnderGround has
    // neither.
    for (const TCase& c : {TCase{tstNoFloorRoof, false, false},
                           {tstWithFloor, false, true},
                           {tstWithRoof, true, false},
                           {tstWithFloorRoof, true, true},
                           {tstUnderGround, false, false},
                           {tstSplitUnderGround, true, false}}) {
        g->SetTypeOfZone(c.Type);
        EXPECT_EQ(g->HaveRoof(), c.Roof) << static_cast<int>(c.Type);
        EXPECT_EQ(g->HaveSoilFloor(), c.SoilFloor) << static_cast<int>(c.Type);
        EXPECT_DOUBLE_EQ(g->RoofArea(), c.Roof ? 40 : 0);
        EXPECT_DOUBLE_EQ(g->SoilFloorArea(), c.SoilFloor ? 40 : 0);
    }
    // The space has no surfaces yet, so it has no walls, and a space without walls is not
    // internal.
    EXPECT_DOUBLE_EQ(g->UnderGroundArea(), 0);
    EXPECT_FALSE(g->HaveWalls());
    EXPECT_FALSE(g->IsInternal());
    TXJCustomBuildingSurface* inner = g->NewWall(estIntWall);
    for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 2.5}, {0, 0, 0}, {8, 0, 0}, {8, 0, 2.5}})
        inner->Vertices().AddNew(p);
    inner->ExecuteSum();
    // A space whose only walls are interior ones counts as internal. Adding any exterior wall, as
    // below, ends that.
    EXPECT_TRUE(g->IsInternal());
    EXPECT_DOUBLE_EQ(g->SpaceHeight(), 2.5) << "the surfaces are not summed yet: the first wall";
    // SetHeight with no argument takes SpaceHeight, which gives a volume of 40 × 2.5 = 100.
    g->SetHeight();
    EXPECT_DOUBLE_EQ(g->Height(), 2.5);
    EXPECT_DOUBLE_EQ(g->Volume(), 100);
    g->SetHeight(3);
    g->SetHeight();
    EXPECT_DOUBLE_EQ(g->Height(), 3) << "a height is kept";
    g->NewWall(estExtWall);
    EXPECT_FALSE(g->IsInternal());
    EXPECT_FALSE(g->HaveRoofOrCeiling());
    // A ceiling is enough for HaveRoofOrCeiling, while the floor check still finds nothing.
    g->NewFloorOrCeiling(estCeiling, 3, 4, rect);
    EXPECT_TRUE(g->HaveRoofOrCeiling());
    EXPECT_FALSE(g->HaveSoilFloorOrFloor());

    g->SetOutsideWallsArea(oSouth, 20);
    g->SetOutsideWindowsArea(oSouth, 5);
    // 5 m² of window on 20 m² of wall gives 0.25. A direction with no wall area gives 0 rather
    // than a division by zero.
    EXPECT_DOUBLE_EQ(g->WindowToWallRatio(oSouth), 0.25);
    EXPECT_DOUBLE_EQ(g->WindowToWallRatio(oNorth), 0);
    // For a non-geometric building, Length comes from the south wall length and Width from the
    // west one, both through one scaling, so 20 gives exactly twice what 10 gives.
    Geometry->SetIsNonGeometric(true);
    g->SetWallLengthDir(oSouth, 10);
    g->SetWallLengthDir(oWest, 20);
    EXPECT_DOUBLE_EQ(g->Length(), 3.0480000000001145);
    EXPECT_DOUBLE_EQ(g->Width(), 6.096000000000229);
}

}   // namespace
