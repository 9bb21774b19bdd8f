// The geometry imported from a DOE-2.2 input: floors become levels in height order, spaces geometric spaces
// placed on their floor, and the surfaces after each space its walls, roofs, floors and windows, all in metres.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuildingGeometry.h"
#include "TempDir.h"
#include "XJ.EE.Sim.DOE22.Basics.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.basics.h"

namespace {

// Checks the DOE-2.2 geometry import. A BDL input, read from a fixture file or from lines built
// here, is loaded into a TXJDoe22BuildingGeometry, and its levels, spaces, surfaces and imported
// text slOutIdf are then examined. The helpers build inputs as blocks of a quoted name line,
// indented items and a closing "..", with two polygons always ahead of the given blocks. NewImport
// prepares each geometry from var lines that start with GTYP=DOE22. Input distances are feet, and
// Ft turns each expected value into metres. Later tests read the imported text back with Load(),
// run Execute, and load a file through a building made after the factories and links are
// registered.
const std::string Fixtures = std::string(MOR_TEST_FIXTURES) + "/simulation/doe22/geometry/";
// Feet to metres: the 100 x 50 ft floor becomes 30.48 x 15.24 m, so its 5000 square feet are 5000
// * Ft * Ft, about 464.5 square metres.
constexpr double Ft = 0.3048;

// Loads GTYP=DOE22 and then the extra var lines, such as GMAT=1 for materials, and also sets the
// type to bgtDoe22.
std::unique_ptr<TXJDoe22BuildingGeometry> NewImport(const std::vector<std::string>& vars = {})
{
    auto g = XJCreate<TXJDoe22BuildingGeometry>();
    plat::TStringList sl;
    sl.Add("GTYP=DOE22");
    for (const std::string& v : vars) sl.Add(v);
    g->LoadVar(sl);
    g->SetTypeOf(bgtDoe22);
    return g;
}

// A BDL command: its first line, its items, and the "..".
std::vector<std::string> Block(const std::string& name, const std::string& command,
                               const std::vector<std::string>& items = {})
{
    // For example, Block("F", "WINDOW", {"WIDTH = 2"}) gives "F" = WINDOW, then "   WIDTH = 2",
    // then "   ..".
    std::vector<std::string> lines{"\"" + name + "\" = " + command};
    for (const std::string& item : items) lines.push_back("   " + item);
    lines.push_back("   ..");
    return lines;
}

// A small input: the polygons "Plancher" (100 x 50 ft) and "Carre" (20 x 20 ft), then the blocks given.
plat::TStringList Input(const std::vector<std::vector<std::string>>& blocks)
{
    std::vector<std::vector<std::string>> all{
        Block("Plancher", "POLYGON", {"V1 = ( 0, 0 )", "V2 = ( 100, 0 )", "V3 = ( 100, 50 )", "V4 = ( 0, 50 )"}),
        Block("Carre", "POLYGON", {"V1 = ( 0, 0 )", "V2 = ( 20, 0 )", "V3 = ( 20, 20 )", "V4 = ( 0, 20 )"})};
    // The polygons come before the given blocks, so every FLOOR and SPACE names a polygon already
    // in the text; INPUT and END wrap the whole input.
    all.insert(all.end(), blocks.begin(), blocks.end());
    plat::TStringList sl;
    sl.Add("INPUT ..");
    for (const auto& b : all)
        for (const std::string& line : b) sl.Add(line);
    sl.Add("END ..");
    return sl;
}

std::vector<std::string> Floor(const std::string& name, double z)
{
    // Z is written through to_string, so 10 becomes 10.000000. Every floor takes Plancher, a floor
    // height of 10 ft and a space height of 8 ft.
    return Block(name, "FLOOR",
                 {"Z = " + std::to_string(z), "POLYGON = \"Plancher\"", "FLOOR-HEIGHT = 10", "SPACE-HEIGHT = 8"});
}

std::vector<std::string> Space(const std::string& name, const std::vector<std::string>& items = {})
{
    // Every space takes Carre first, then any items given, such as a location or a zone type.
    std::vector<std::string> all{"POLYGON = \"Carre\""};
    all.insert(all.end(), items.begin(), items.end());
    return Block(name, "SPACE", all);
}

TXJGeometricSpace* SpaceNamed(const TXJCustomBuildingGeometry& g, const std::string& name)
{
    return g.GeometricSpaces().FindSpaceFromName(name);
}

bool HasLine(const plat::TStringList& sl, const std::string& start)
{
    // rfind starting at position 0 matches only at the start, so this tests for a prefix.
    for (int i = 0; i < sl.Count(); ++i)
        if (sl.Get(i).rfind(start, 0) == 0) return true;
    return false;
}

// The first line of a command of that name, however its "=" is aligned.
int BlockLine(const plat::TStringList& sl, const std::string& name, const std::string& command)
{
    // For example, a line "Rez"    = FLOOR is found for Rez and FLOOR: it starts with the quoted
    // name, and the text after its first = trims to FLOOR. Returns -1 when no line matches.
    for (int i = 0; i < sl.Count(); ++i) {
        const std::string& line = sl.Get(i);
        const std::size_t eq = line.find('=');
        if (line.rfind("\"" + name + "\"", 0) == 0 && eq != std::string::npos &&
            plat::Trim(line.substr(eq + 1)) == command)
            return i;
    }
    return -1;
}

void ExpectPoint(const rTXJxyzValues& got, double x, double y, const std::string& what)
{
    // Only x and y are checked, to 1e-9 metres; z is not.
    EXPECT_NEAR(got.x, x, 1e-9) << what;
    EXPECT_NEAR(got.y, y, 1e-9) << what;
}

TEST(TXJDoe22BuildingGeometry, FloorsAreLevelsInHeightOrder)
{
    struct TCase {
        std::vector<double> Heights;   // in the order of the file, feet
        std::vector<int> Levels;   // level of each, in the same order
        int NbOfFloors;
    };
    // Levels follow height, not file order. In {10, 0, -12} the floor at 0 ft is level 1, the one
    // above is level 2 and the one below is level 0. NbOfFloors counts only the levels above 0,
    // and FloorsDim has one more entry for level 0.
    const TCase cases[] = {
        {{10, 0, -12}, {2, 1, 0}, 2},
        {{0, 10}, {1, 2}, 2},
        {{10, 0}, {2, 1}, 2},
        // Every floor below grade is the underground level; those above keep their numbers.
        {{0, -12, -24}, {1, 0, 0}, 1},
    };
    for (const TCase& c : cases) {
        std::vector<std::vector<std::string>> blocks;
        for (std::size_t i = 0; i < c.Heights.size(); ++i) {
            blocks.push_back(Floor("F" + std::to_string(i), c.Heights[i]));
            blocks.push_back(Space("S" + std::to_string(i)));
        }
        auto g = NewImport();
        g->Load(Input(blocks));
        const std::string what = "first floor at " + std::to_string(c.Heights[0]);
        ASSERT_TRUE(g->GetOKLoad()) << what;
        EXPECT_EQ(g->NbOfFloors(), c.NbOfFloors) << what;
        ASSERT_EQ(g->FloorsDim.size(), static_cast<std::size_t>(c.NbOfFloors) + 1) << what;
        for (std::size_t i = 0; i < c.Heights.size(); ++i) {
            const TXJGeometricSpace* s = SpaceNamed(*g, "S" + std::to_string(i));
            ASSERT_NE(s, nullptr) << what;
            const double z = c.Heights[i] * Ft;
            EXPECT_EQ(s->LevelNo(), c.Levels[i]) << what << " floor " << i;
            EXPECT_EQ(s->IsUnderGround(), z < 0) << what << " floor " << i;
            ASSERT_NE(s->Level(), nullptr);
            EXPECT_EQ(s->Level()->LevelNo(), c.Levels[i]);
            EXPECT_NEAR(s->Vertices().Origin.z, z, 1e-9) << "the space stands on its floor";
            // In the last row two floors share level 0, and its entry holds the floor at -12 ft,
            // so the floor at -24 ft is not checked against it.
            if (c.Heights[i] > -24) {
                EXPECT_NEAR(g->FloorsDim[static_cast<std::size_t>(c.Levels[i])].Level, z, 1e-9) << what;
            }
        }
    }
}

TEST(TXJDoe22BuildingGeometry, ABuildingIsReadInMetres)
{
    auto g = NewImport();
    g->Load(Fixtures + "building.inp");
    ASSERT_TRUE(g->GetOKLoad()) << g->LoadError();
    EXPECT_EQ(g->NbOfFloors(), 2);
    EXPECT_EQ(g->NbBlc(), 14);

    // Per level: top of the space, floor, plenum height, space height.
    ASSERT_EQ(g->FloorsDim.size(), 3u);
    // The top of each space is its floor plus its space height: 10 + 8 = 18 ft on level 2, 0 + 10
    // = 10 ft on level 1, and -12 + 12 = 0 on level 0.
    const double dims[3][4] = {{0, -12 * Ft, 0, 12 * Ft}, {10 * Ft, 0, 0, 10 * Ft}, {18 * Ft, 10 * Ft, 2 * Ft, 8 * Ft}};
    for (std::size_t l = 0; l < 3; ++l) {
        EXPECT_NEAR(g->FloorsDim[l].PlenumLevel, dims[l][0], 1e-9) << l;
        EXPECT_NEAR(g->FloorsDim[l].Level, dims[l][1], 1e-9) << l;
        EXPECT_NEAR(g->FloorsDim[l].PlenumHeight, dims[l][2], 1e-9) << l;
        EXPECT_NEAR(g->FloorsDim[l].Height, dims[l][3], 1e-9) << l;
    }
    ASSERT_EQ(g->Levels().Count(), 3);
    for (int l = 0; l < 3; ++l) {
        const TXJGeometricLevel& level = *g->Levels().Items(l);
        EXPECT_EQ(level.LevelNo(), l);
        EXPECT_NEAR(level.Area(), 5000 * Ft * Ft, 1e-9) << "100 x 50 ft";
        EXPECT_NEAR(level.Origin.z, dims[l][1], 1e-9);
    }

    struct TCase {
        const char* Name;
        const char* AltName;
        int LevelNo;
        int SectionNo;
        bool Plenum;
        bool UnderGround;
        double Area;   // square feet
    };
    // Only the plenum takes section 0 and only the basement is underground. E2 Bureau takes its
    // alternate name from a comment in the file; the other spaces keep their own name.
    const TCase spaces[] = {
        {"SS Cave", "SS Cave", 0, 1, false, true, 5000},
        {"R Hall", "R Hall", 1, 1, false, false, 5000},
        {"E2 Bureau", "Bureau est", 2, 1, false, false, 2500},
        {"E2 Plenum", "E2 Plenum", 2, 0, true, false, 2500},
    };
    ASSERT_EQ(g->GeometricSpaces().Count(), 4);
    for (const TCase& c : spaces) {
        const TXJGeometricSpace* s = SpaceNamed(*g, c.Name);
        ASSERT_NE(s, nullptr) << c.Name;
        EXPECT_EQ(s->TypeZ(), 2) << c.Name;
        EXPECT_EQ(s->AltName(), c.AltName) << c.Name;
        EXPECT_EQ(s->LevelNo(), c.LevelNo) << c.Name;
        EXPECT_EQ(s->SectionNo(), c.SectionNo) << c.Name;
        EXPECT_EQ(s->IsPlenum(), c.Plenum) << c.Name;
        EXPECT_EQ(s->IsUnderGround(), c.UnderGround) << c.Name;
        EXPECT_NEAR(s->Vertices().Area(), c.Area * Ft * Ft, 1e-9) << c.Name;
    }
    const TXJGeometricSpace& plenum = *SpaceNamed(*g, "E2 Plenum");
    EXPECT_NEAR(plenum.Height(), 2 * Ft, 1e-9);
    EXPECT_NEAR(plenum.Vertices().Origin.z, 18 * Ft, 1e-9) << "the floor's height and its own Z";

    struct TSurface {
        const char* Space;
        int Index;
        TXJEnveloppeSurfaceType Type;
        double Area;   // square feet
    };
    // The areas follow from the spaces. E2 Bureau's wall is 50 ft by its 8 ft space, the basement
    // wall is 100 ft by its 12 ft space, and the slab, ceiling and roof each cover their space's
    // full outline.
    const TSurface surfaces[] = {
        {"E2 Bureau", 0, estExtWall, 50 * 8},  {"E2 Bureau", 1, estWindow, 10 * 4},
        {"E2 Bureau", 2, estCeiling, 50 * 50}, {"E2 Plenum", 0, estRoof, 50 * 50},
        {"SS Cave", 0, estUgWall, 100 * 12},   {"SS Cave", 1, estSoilFloor, 100 * 50},
        {"R Hall", 0, estExtWall, 100 * 10},
    };
    EXPECT_EQ(g->Surfaces().Count(), 7) << "the wall before the first space and the door are not read";
    for (const TSurface& c : surfaces) {
        const TXJGeometricSpace& s = *SpaceNamed(*g, c.Space);
        ASSERT_LT(c.Index, s.Surfaces().Count()) << c.Space;
        const TXJCustomBuildingSurface& su = *s.Surfaces().Items(c.Index);
        EXPECT_EQ(su.TypeOfSurface(), c.Type) << c.Space << " " << c.Index;
        EXPECT_NEAR(su.Area(), c.Area * Ft * Ft, 1e-6) << c.Space << " " << c.Index;
        EXPECT_TRUE(su.ConstructionName().empty()) << "materials neither imported nor read for the analysis";
    }
    const TXJCustomBuildingSurface& wall = *SpaceNamed(*g, "E2 Bureau")->Surfaces().Items(0);
    ASSERT_EQ(wall.Windows().Count(), 1) << "the window goes to the surface before it";
    EXPECT_EQ(SpaceNamed(*g, "E2 Bureau")->Surfaces().Items(2)->NextToSpaceName(), "E2 Plenum");
    EXPECT_EQ(SpaceNamed(*g, "R Hall")->Surfaces().Items(0)->Direction(), oNorth) << "the edge from V3";
    // The ceiling and the roof stand at the top of their space.
    EXPECT_NEAR(SpaceNamed(*g, "E2 Bureau")->Surfaces().Items(2)->Vertices().VminAbs.z, 18 * Ft, 1e-9);
    EXPECT_NEAR(SpaceNamed(*g, "E2 Plenum")->Surfaces().Items(0)->Vertices().VminAbs.z, 20 * Ft, 1e-9);
}

TEST(TXJDoe22BuildingGeometry, OnlyTheNamedCommandsAreImported)
{
    for (const bool materials : {false, true}) {
        // GMAT=1 asks for the material blocks; without it they are neither imported nor named on
        // the surfaces.
        auto g = materials ? NewImport({"GMAT=1"}) : NewImport();
        ASSERT_EQ(g->ImportMaterials(), materials);
        g->Load(Fixtures + "building.inp");
        ASSERT_TRUE(g->GetOKLoad());
        const plat::TStringList& out = g->slOutIdf;
        // The polygons, then the floors in height order, each followed by its spaces and their surfaces.
        const std::pair<const char*, const char*> kept[] = {
            {"Plancher", "POLYGON"},
            {"Moitie", "POLYGON"},
            {"Sous-sol", "FLOOR"},
            {"SS Cave", "SPACE"},
            {"SS Mur", "UNDERGROUND-WALL"},
            {"SS Dalle", "UNDERGROUND-WALL"},
            {"Rez", "FLOOR"},
            {"R Hall", "SPACE"},
            {"R Mur nord", "EXTERIOR-WALL"},
            {"Etage 2", "FLOOR"},
            {"E2 Bureau", "SPACE"},
            {"E2 Mur sud", "EXTERIOR-WALL"},
            {"E2 Fenetre", "WINDOW"},
            {"E2 Cloison", "INTERIOR-WALL"},
            {"E2 Plenum", "SPACE"},
            {"E2 Toit", "ROOF"},
        };
        // Each kept block must come after the one before it; a missing block gives -1 and fails at
        // once.
        int previous = -1;
        for (const auto& [name, command] : kept) {
            const int line = BlockLine(out, name, command);
            EXPECT_GT(line, previous) << name;
            previous = line;
        }
        // None of these commands, nor the INPUT and END lines, are carried into the imported text.
        for (const char* left : {"TITLE", "\"Horaire\"", "\"Perdu\"", "\"E2 Porte\"", "\"Systeme\"", "END", "INPUT"})
            EXPECT_FALSE(HasLine(out, left)) << left;
        const std::pair<const char*, const char*> materialBlocks[] = {
            {"Brique", "MATERIAL"}, {"Couches mur", "LAYERS"}, {"Mur ext", "CONSTRUCTION"}, {"Double", "GLASS-TYPE"}};
        previous = -1;
        for (const auto& [name, command] : materialBlocks) {
            const int line = BlockLine(out, name, command);
            // The material blocks are present only with GMAT=1, and then in this order. Without it
            // each lookup gives -1 and the order is not checked.
            EXPECT_EQ(line >= 0, materials) << name;
            if (materials) {
                EXPECT_GT(line, previous) << name;
            }
            previous = line;
        }
        // The !***EOF MAT line closes the materials and comes before the first polygon.
        EXPECT_EQ(HasLine(out, "!***EOF MAT"), materials);
        if (materials) {
            EXPECT_LT(out.IndexOf("!***EOF MAT"), BlockLine(out, "Plancher", "POLYGON"));
        }
        const TXJCustomBuildingSurface& wall = *SpaceNamed(*g, "E2 Bureau")->Surfaces().Items(0);
        EXPECT_EQ(wall.ConstructionName(), materials ? "Mur ext" : "");
        EXPECT_EQ(wall.Windows().Items(0)->ConstructionName(), materials ? "Double" : "");
    }
}

TEST(TXJDoe22BuildingGeometry, TheImportedTextReadsBackToTheSameGeometry)
{
    auto g = NewImport();
    // With GoPelkor on, reading the text back also reads construction names, as the Mur ext check
    // below shows.
    g->SetGoPelkor(true);
    g->Load(Fixtures + "building.inp");
    ASSERT_TRUE(g->GetOKLoad());
    const int lines = g->slOutIdf.Count();
    // Load with no file reads the imported text back, which must give the same line count, spaces
    // and surfaces.
    g->Load();
    ASSERT_TRUE(g->GetOKLoad());
    EXPECT_EQ(g->slOutIdf.Count(), lines);
    EXPECT_EQ(g->GeometricSpaces().Count(), 4);
    EXPECT_EQ(g->Surfaces().Count(), 7);
    EXPECT_EQ(SpaceNamed(*g, "E2 Bureau")->AltName(), "Bureau est") << "the comment title is kept";
    EXPECT_EQ(SpaceNamed(*g, "E2 Bureau")->Surfaces().Items(0)->ConstructionName(), "Mur ext")
        << "names read for the analysis";

    // Built as any geometry: spaces sorted by level and section, mirrors for the space beside.
    g->Execute();
    ASSERT_TRUE(g->GetOKLoad());
    // Spaces are sorted by level, then section: SS Cave on level 0, R Hall on level 1, then on
    // level 2 E2 Plenum at section 0 before E2 Bureau at section 1.
    const char* sorted[] = {"SS Cave", "R Hall", "E2 Plenum", "E2 Bureau"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g->GeometricSpaces().Items(i)->Name(), sorted[i]) << i;
    const TXJGeometricSpace& plenum = *SpaceNamed(*g, "E2 Plenum");
    EXPECT_EQ(plenum.Surfaces().Items(plenum.Surfaces().Count() - 1)->TypeOfSurface(), estFloor)
        << "the ceiling under it mirrored";
    EXPECT_NEAR(g->PlenumHeight(), 2 * Ft, 1e-9);
}

TEST(TXJDoe22BuildingGeometry, AFileWithoutPolygonMakesNothing)
{
    // A file without polygons and a missing file both fail the load and leave no block, level,
    // space or text.
    for (const std::string& file : {std::string("no-polygon.inp"), std::string("absent.inp")}) {
        auto g = NewImport();
        g->Load(Fixtures + file);
        EXPECT_FALSE(g->GetOKLoad()) << file;
        EXPECT_EQ(g->NbBlc(), 0) << file;
        EXPECT_EQ(g->Levels().Count(), 0) << file;
        EXPECT_EQ(g->GeometricSpaces().Count(), 0) << file;
        EXPECT_EQ(g->slOutIdf.Count(), 0) << file;
    }
}

TEST(TXJDoe22BuildingGeometry, SurfacesGoToTheLastSpaceMadeAndWindowsToTheLastSurface)
{
    // The wall is located at its space's first vertex. Vide has no shape and never becomes a
    // space.
    const auto wall = Block("Mur", "EXTERIOR-WALL", {"LOCATION = SPACE-V1"});
    const auto noShape = Space("Vide", {"SHAPE = NO-SHAPE"});
    struct TCase {
        const char* What;
        std::vector<std::vector<std::string>> Blocks;
        std::vector<std::pair<std::string, int>> Spaces;   // name, section
        const char* Owner;   // of the wall, none when it is skipped
    };
    // A surface goes to the last space made, even across floors, and is skipped when no space was
    // made before it. Vide takes no section, so B is 2. A window with no wall before it in its
    // space is skipped.
    const TCase cases[] = {
        {"first on its floor", {Floor("R", 0), noShape, wall, Space("A")}, {{"A", 1}}, nullptr},
        {"after a space", {Floor("R", 0), Space("A"), noShape, wall, Space("B")}, {{"A", 1}, {"B", 2}}, "A"},
        {"a window before any wall of its space",
         {Floor("R", 0), Space("A"), Block("F", "WINDOW", {"WIDTH = 2", "HEIGHT = 2"})},
         {{"A", 1}},
         nullptr},
        {"first on the floor above", {Floor("R", 0), Space("A"), Floor("E", 10), noShape, wall}, {{"A", 1}}, "A"},
    };
    for (const TCase& c : cases) {
        auto g = NewImport();
        g->Load(Input(c.Blocks));
        ASSERT_TRUE(g->GetOKLoad()) << c.What;
        EXPECT_EQ(SpaceNamed(*g, "Vide"), nullptr) << c.What;
        ASSERT_EQ(g->GeometricSpaces().Count(), static_cast<int>(c.Spaces.size())) << c.What;
        for (const auto& [name, section] : c.Spaces) EXPECT_EQ(SpaceNamed(*g, name)->SectionNo(), section) << c.What;
        ASSERT_EQ(g->Surfaces().Count(), c.Owner ? 1 : 0) << c.What;
        if (c.Owner) {
            EXPECT_EQ(g->Surfaces().Items(0)->GeometricSpace(), SpaceNamed(*g, c.Owner)) << c.What;
        }
    }
}

TEST(TXJDoe22BuildingGeometry, LocationAndTiltCorrectTheSurfaceTypes)
{
    struct TCase {
        const char* Command;
        std::vector<std::string> Items;
        TXJEnveloppeSurfaceType Type;
        int Vertices;
    };
    // TOP gives a roof, or a ceiling for an interior wall, and BOTTOM gives a soil floor or a
    // floor. A tilt of 0 also gives a roof or a ceiling. A valid vertex location keeps the
    // command's wall type, and every row has four vertices.
    const TCase cases[] = {
        {"EXTERIOR-WALL", {"LOCATION = TOP"}, estRoof, 4},
        {"EXTERIOR-WALL", {"TILT = 0", "WIDTH = 10", "HEIGHT = 10"}, estRoof, 4},
        {"EXTERIOR-WALL", {"LOCATION = SPACE-V2"}, estExtWall, 4},
        {"EXTERIOR-WALL", {"WIDTH = 10", "HEIGHT = 8"}, estExtWall, 4},
        {"UNDERGROUND-WALL", {"LOCATION = BOTTOM"}, estSoilFloor, 4},
        {"UNDERGROUND-WALL", {"LOCATION = SPACE-V3"}, estUgWall, 4},
        {"UNDERGROUND-FLOOR", {"LOCATION = BOTTOM"}, estSoilFloor, 4},
        {"ROOF", {"LOCATION = TOP"}, estRoof, 4},
        {"INTERIOR-WALL", {"LOCATION = TOP"}, estCeiling, 4},
        {"INTERIOR-WALL", {"LOCATION = BOTTOM"}, estFloor, 4},
        {"INTERIOR-WALL", {"LOCATION = SPACE-V4"}, estIntWall, 4},
        {"INTERIOR-WALL", {"WIDTH = 10", "HEIGHT = 8"}, estIntWall, 4},
        {"INTERIOR-WALL", {"TILT = 0", "WIDTH = 10", "HEIGHT = 8"}, estCeiling, 4},
        {"INTERIOR-WALL", {"TILT = 45", "WIDTH = 10", "HEIGHT = 8"}, estFloor, 4},
        // A vertex the space does not have is no reference: the surface takes the space's outline.
        {"INTERIOR-WALL", {"LOCATION = SPACE-V5"}, estFloor, 4},
        {"EXTERIOR-WALL", {"LOCATION = SPACE-V99"}, estExtWall, 4},
    };
    for (const TCase& c : cases) {
        const std::string what = std::string(c.Command) + " " + c.Items[0];
        auto g = NewImport();
        g->Load(Input({Floor("R", 0), Space("A"), Block("S", c.Command, c.Items)}));
        ASSERT_EQ(g->Surfaces().Count(), 1) << what;
        const TXJCustomBuildingSurface& s = *g->Surfaces().Items(0);
        EXPECT_EQ(s.TypeOfSurface(), c.Type) << what;
        EXPECT_EQ(s.Vertices().Count(), c.Vertices) << what;
    }
}

TEST(TXJDoe22BuildingGeometry, ASurfaceWithoutLocationIsPlacedByItsOwnValues)
{
    struct TCase {
        const char* What;
        std::vector<std::string> Items;
        double Tilt;   // of the surface read
        double Rise;   // height of the surface's highest point above its lowest, feet
        double Area;   // square feet
    };
    // A 10 ft height tilted 30 degrees rises 10 * sin 30 = 5 ft, while the area stays 20 x 10 =
    // 200 square feet. The upright Carre rises its full 20 ft. The tilt read stays 90 in every
    // row.
    const TCase cases[] = {
        {"no tilt: vertical", {"WIDTH = 20", "HEIGHT = 10"}, 90, 10, 200},
        {"tilted once", {"TILT = 30", "WIDTH = 20", "HEIGHT = 10"}, 90, 5, 200},
        {"polygon upright", {"POLYGON = \"Carre\""}, 90, 20, 400},
    };
    for (const TCase& c : cases) {
        // Every row shares the origin at X 10, Y 5, Z 2 ft and azimuth 180, so each surface's
        // lowest corner is there.
        std::vector<std::string> items{"X = 10", "Y = 5", "Z = 2", "AZIMUTH = 180"};
        items.insert(items.end(), c.Items.begin(), c.Items.end());
        auto g = NewImport();
        g->Load(Input({Floor("R", 0), Space("A"), Block("Mur", "EXTERIOR-WALL", items)}));
        ASSERT_EQ(g->Surfaces().Count(), 1) << c.What;
        const TXJCustomBuildingSurface& s = *g->Surfaces().Items(0);
        EXPECT_EQ(s.TypeOfSurface(), estExtWall) << c.What;
        EXPECT_DOUBLE_EQ(s.Tilt(), c.Tilt) << c.What;
        EXPECT_NEAR(s.Vertices().Delta.z, c.Rise * Ft, 1e-9) << c.What;
        EXPECT_NEAR(s.Area(), c.Area * Ft * Ft, 1e-9) << c.What;
        // Facing south (azimuth 180): the wall runs east from its origin.
        EXPECT_NEAR(s.Vertices().Vmin.x, 10 * Ft, 1e-9) << c.What;
        EXPECT_NEAR(s.Vertices().Vmin.y, 5 * Ft, 1e-9) << c.What;
        EXPECT_NEAR(s.Vertices().Vmin.z, 2 * Ft, 1e-9) << c.What;
        EXPECT_EQ(s.Direction(), oSouth) << c.What;
    }
}

TEST(TXJDoe22BuildingGeometry, ASpaceLocatedAtAFloorVertexTurnsWithItsEdge)
{
    struct TCase {
        std::vector<std::string> Items;
        rTXJxyzValues Corners[3];   // the space's first three vertices, feet
    };
    // A FLOOR-Vn location puts the space's first vertex on that floor vertex and turns the space's
    // first edge along the floor's edge from there: at V2, (20, 0) becomes (0, 20). Without a
    // location, azimuth 90 turns (20, 0) clockwise to (0, -20), starting from (40, 10).
    const TCase cases[] = {
        // V2: the edge from (100, 0) runs north, a quarter turn left of the first edge.
        {{"LOCATION = FLOOR-V2"}, {{100, 0, 0}, {100, 20, 0}, {80, 20, 0}}},
        // V3: the edge from (100, 50) runs west, a half turn.
        {{"LOCATION = FLOOR-V3"}, {{100, 50, 0}, {80, 50, 0}, {80, 30, 0}}},
        {{"LOCATION = FLOOR-V1"}, {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}}},
        // Outside the floor's polygon, or no number: no reference, the space stays where it is drawn.
        {{"LOCATION = FLOOR-V5", "X = 40", "AZIMUTH = 90"}, {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}}},
        {{"LOCATION = FLOOR-Vx"}, {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}}},
        {{"LOCATION = PLENUM-SPACE"}, {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}}},
        // Without location: moved to X, Y and turned clockwise by its azimuth.
        {{"X = 40", "Y = 10", "AZIMUTH = 90"}, {{40, 10, 0}, {40, -10, 0}, {60, -10, 0}}},
    };
    for (const TCase& c : cases) {
        auto g = NewImport();
        g->Load(Input({Floor("R", 0), Space("A", c.Items)}));
        ASSERT_EQ(g->GeometricSpaces().Count(), 1) << c.Items[0];
        const TXJGeometricVertices& v = SpaceNamed(*g, "A")->Vertices();
        ASSERT_EQ(v.Count(), 4) << c.Items[0];
        for (int i = 0; i < 3; ++i)
            ExpectPoint(v.Items(i)->Pt.Start, c.Corners[i].x * Ft, c.Corners[i].y * Ft,
                        c.Items[0] + " vertex " + std::to_string(i + 1));
        // Turning or moving the space keeps its 20 x 20 ft area.
        EXPECT_NEAR(v.Area(), 400 * Ft * Ft, 1e-9);
    }
}

TEST(TXJDoe22BuildingGeometry, PlenumsAfterTheOfficesAreRenumbered)
{
    const auto office = [](const std::string& name) { return Space(name); };
    const auto plenum = [](const std::string& name) { return Space(name, {"ZONE-TYPE = PLENUM"}); };
    struct TCase {
        const char* What;
        std::vector<std::vector<std::string>> Spaces;   // of each of two floors
        std::vector<int> Sections;   // of the spaces of one floor, in order
    };
    // Occupied spaces are numbered from 1 in file order, and a single plenum takes 0. Two plenums
    // are numbered after the occupied spaces: with A first, P and Q become 2 and 3.
    const TCase cases[] = {
        {"plenum first", {plenum("P"), office("A"), office("B")}, {0, 1, 2}},
        {"plenum after", {office("A"), office("B"), plenum("P")}, {1, 2, 0}},
        {"no plenum", {office("A"), office("B")}, {1, 2}},
        {"unconditioned is a plenum", {office("A"), Space("P", {"ZONE-TYPE = UNCONDITIONED"})}, {1, 0}},
        {"located as a plenum", {Space("P", {"LOCATION = PLENUM-SPACE"}), office("A")}, {0, 1}},
        // Several plenums follow the occupied spaces of their floor.
        {"two plenums after", {office("A"), plenum("P"), plenum("Q")}, {1, 2, 3}},
        {"two plenums first", {plenum("P"), plenum("Q"), office("A")}, {2, 3, 1}},
    };
    for (const TCase& c : cases) {
        std::vector<std::vector<std::string>> blocks;
        for (const char* floor : {"R", "E"}) {
            // R at 0 ft and E at 10 ft give levels 1 and 2.
            blocks.push_back(Floor(floor, floor[0] == 'R' ? 0 : 10));
            for (const auto& s : c.Spaces) {
                auto renamed = s;
                // The floor's letter goes after the opening quote, so P on floor R becomes RP; the
                // plenum check reads that second character.
                renamed[0] = "\"" + std::string(floor) + renamed[0].substr(1);
                blocks.push_back(renamed);
            }
        }
        auto g = NewImport();
        g->Load(Input(blocks));
        ASSERT_EQ(g->GeometricSpaces().Count(), static_cast<int>(2 * c.Sections.size())) << c.What;
        for (int level : {1, 2})
            for (std::size_t i = 0; i < c.Sections.size(); ++i) {
                const TXJGeometricSpace* s =
                    g->GeometricSpaces().Items((level - 1) * static_cast<int>(c.Sections.size()) + static_cast<int>(i));
                EXPECT_EQ(s->LevelNo(), level) << c.What;
                EXPECT_EQ(s->SectionNo(), c.Sections[i]) << c.What << " level " << level << " space " << i;
                EXPECT_EQ(s->IsPlenum(), s->Name().substr(1, 1) == "P" || s->Name().substr(1, 1) == "Q") << c.What;
            }
    }
}

TEST(TXJDoe22BuildingGeometry, AnAccentedZoneNameSurvivesTheEngineEncoding)
{
    const std::vector<std::string> lines{
        "INPUT ..",
        "\"Plancher\" = POLYGON",
        "   V1 = ( 0, 0 )",
        "   V2 = ( 10, 0 )",
        "   V3 = ( 10, 10 )",
        "   ..",
        "\"Rez\" = FLOOR",
        "   POLYGON = \"Plancher\"",
        "   ..",
        "$ [1] Salle à manger d'été",
        "\"Séjour\" = SPACE",
        "   POLYGON = \"Plancher\"",
        "   ..",
    };
    std::string text;
    // Each line ends in CR LF.
    for (const std::string& l : lines) text += l + "\r\n";
    TempDir dir;
    // Engine inputs are written in Windows-1252; a UTF-8 file reads the same.
    for (const bool ansi : {true, false}) {
        const std::string file = dir / (ansi ? "ansi.inp" : "utf8.inp");
        // The same text is written once in Windows-1252 and once in UTF-8, and both must read to
        // the same names.
        plat::AtomicWriteFile(file, ansi ? plat::Utf8ToCp1252(text) : text);
        auto g = NewImport();
        g->Load(file);
        ASSERT_TRUE(g->GetOKLoad()) << file;
        ASSERT_EQ(g->GeometricSpaces().Count(), 1);
        const TXJGeometricSpace& s = *g->GeometricSpaces().Items(0);
        EXPECT_EQ(s.Name(), "Séjour") << file;
        // The comment line before the space gives its alternate name.
        EXPECT_EQ(s.AltName(), "Salle à manger d'été") << file;
        // The triangle spans 10 x 10 ft, so its area is half of 100 square feet.
        EXPECT_NEAR(s.Vertices().Area(), 50 * Ft * Ft, 1e-9) << "three vertices";
        g->Load();
        EXPECT_EQ(g->GeometricSpaces().Items(0)->AltName(), "Salle à manger d'été") << "kept in the imported text";
    }
}

class TDoe22BuildingGeometryFile : public ::testing::Test {
protected:
    // The model and engine factories and the building links are registered before the building is
    // created.
    void SetUp() override
    {
        RegisterModelFactories();
        RegisterEngineFactories();
        RegisterBuildingModelLinks();
        Building = XJCreate<TXJDoe22Building>(nullptr, nullptr, nullptr);
    }
    void TearDown() override { Building.reset(); }

    // The scoped members are declared before Building, so they are destroyed after it; TearDown
    // also releases the building first.
    TXJScopedFactory Factory;
    TXJScopedModelLinks ModelLinksScope;
    TXJScopedBuildingLinks BuildingLinksScope;
    std::unique_ptr<TXJDoe22Building> Building;
};

TEST_F(TDoe22BuildingGeometryFile, LoadingTheFileGeometryBuildsTheBuildingsGeometry)
{
    // Loading a file gives the building a DOE-2.2 geometry tied to that file, with GoPelkor on, so
    // construction names are read.
    Building->LoadFileGeometry(Fixtures + "building.inp");
    auto* g = dynamic_cast<TXJDoe22BuildingGeometry*>(Building->Geometry());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->TypeOf(), bgtDoe22);
    EXPECT_EQ(g->Building(), Building.get());
    EXPECT_EQ(g->FileName(), Fixtures + "building.inp");
    EXPECT_TRUE(g->GoPelkor());
    ASSERT_TRUE(g->GetOKLoad());
    EXPECT_EQ(g->GeometricSpaces().Count(), 4);
    EXPECT_EQ(g->NbOfFloors(), 2);
    // The floors area counts only levels 1 and 2, at 5000 square feet each; the basement's 5000
    // square feet are the underground area.
    EXPECT_NEAR(g->GetFloorsArea(), 2 * 5000 * Ft * Ft, 1e-9) << "the two levels above grade";
    EXPECT_NEAR(g->GetUnderGroundArea(), 5000 * Ft * Ft, 1e-9);
    EXPECT_EQ(SpaceNamed(*g, "R Hall")->Surfaces().Items(0)->ConstructionName(), "") << "none in the file";
    EXPECT_EQ(SpaceNamed(*g, "E2 Bureau")->Surfaces().Items(0)->ConstructionName(), "Mur ext");

    // A file without polygons leaves the building a geometry with nothing in it.
    Building->LoadFileGeometry(Fixtures + "no-polygon.inp");
    ASSERT_NE(Building->Geometry(), nullptr);
    EXPECT_FALSE(Building->Geometry()->GetOKLoad());
    EXPECT_EQ(Building->Geometry()->GeometricSpaces().Count(), 0);
}

}   // namespace
