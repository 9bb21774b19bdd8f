/*
 * Tests a building geometry that is read from block text. Two test helpers carry this: an expand
 * file that splits the text into blank-line-separated blocks, and a geometry subclass that turns
 * each ZONE block into a rectangular space with walls, windows, floor and top. Each test builds
 * the geometry in one of two ways: from a fixture file through Execute, or from text made with
 * Zone() and passed to Build. It then checks the spaces, surfaces, level outlines, areas, window
 * ratios and the kept text in slOutIdf. TBoxesGeometry::Load queries blocks only after the base
 * Load has run, because it reads everything through Exp.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJFileBuildingGeometry.h"
#include "TXJInputExpandFile.h"
#include "TXJSimulationGlobals.h"

namespace {

// The tests that read this fixture expect two stacked 20 x 10 x 3 boxes named Bas and Haut, and a
// MATERIAL block Brique.
const std::string Fixture = std::string(MOR_TEST_FIXTURES) + "/model/FileGeometry.test.txt";

// The block syntax of the test data: a header line "KIND name" and the "key=value" lines under it, up to a
// blank line; lines starting with ";" between blocks are comments. A block is entered as name "=" KIND.
class TTestExpandFile : public TXJInputExpandFile {
public:
    TTestExpandFile() : TXJInputExpandFile(nullptr) {}

    void extract() override
    {
        // All four lists are emptied first so that a repeated extract does not append to the
        // blocks of an earlier read.
        slList.Clear();
        slBlok.Clear();
        BegBlk.clear();
        EndBlk.clear();
        // A value of -1 means no block is open; any other value is the line that holds the open
        // block's header.
        int first = -1;
        // Splits the header at its first space into kind and name. A header with no space uses the
        // kind as the name too, so "ZONE" alone is listed as "ZONE=ZONE".
        auto close = [&](int last) {
            const std::string header = plat::Trim(slFile.Get(first));
            const std::size_t blank = header.find(' ');
            const std::string kind = header.substr(0, blank);
            const std::string name = blank == std::string::npos ? kind : plat::Trim(header.substr(blank + 1));
            slList.Add(name + "=" + kind);
            BegBlk.push_back(first);
            EndBlk.push_back(last);
            first = -1;
        };
        for (int i = 0; i < slFile.Count(); ++i) {
            const std::string line = plat::Trim(slFile.Get(i));
            // Only a blank line closes a block; further blank lines do nothing while no block is
            // open. A ";" line only counts as a comment outside a block; inside one, it stays
            // among the block's lines.
            if (line.empty()) {
                if (first >= 0) close(i - 1);
            } else if (first < 0 && line[0] != ';') {
                first = i;
            }
        }
        // The last block needs no trailing blank line: it is closed at the file's last line.
        if (first >= 0) close(slFile.Count() - 1);
    }
    // Records the trimmed header as the block title and reports a header one line long.
    int GetHeaderLineCount(const std::string& line) override
    {
        SetTitleBlok(plat::Trim(line));
        return 1;
    }
    // Returns the title first, then the block's lines from slBlok; the flag is not used.
    std::vector<std::string> GetBlockLines(bool /*withoutEnd*/) override
    {
        std::vector<std::string> lines{TitleBlok()};
        for (int i = 0; i < slBlok.Count(); ++i) lines.push_back(slBlok.Get(i));
        return lines;
    }
};

// An engine geometry whose input holds boxes: a ZONE block is one rectangular space with its walls (per
// edge south, east, north, west: E exterior, U underground, I interior), windows on the exterior walls, and
// optional floor and top surfaces; MATERIAL blocks are kept before the end-of-materials mark.
class TBoxesGeometry : public TXJFileBuildingGeometry {
public:
    using TXJFileBuildingGeometry::Load;

    // The base Load runs first. Then the MATERIAL blocks and the mark are written, then each zone
    // is built and its text kept after the mark. Next FloorsDim is filled from the spaces, and
    // last one outline is built per level. Levels below 1 are only visited when a zone at level 0
    // or lower exists.
    void Load(const plat::TStringList& sl) override
    {
        TXJFileBuildingGeometry::Load(sl);
        // Copies every MATERIAL block into slOutIdf ahead of the mark, which gives the kept layout
        // "MATERIAL Brique", "Conductivity=0.8", "", "!***EOF MAT".
        AddBlocks(*Exp->FindBlocks("MATERIAL", ""));
        slOutIdf.Add("!***EOF MAT");
        const auto zones = Exp->FindBlocks("ZONE", "");
        int lowest = 1;
        for (int i = 0; i < zones->Count(); ++i) {
            // Makes zone i the current block, so that every GetInteger, GetFloat and GetValue call
            // in AddBox reads that zone's keys.
            Exp->GetBlock(*zones, i);
            const int level = Exp->GetInteger("Level");
            lowest = std::min(lowest, level);
            // The floor count becomes the highest level seen: a cellar at level 0 leaves it
            // unchanged, while zones at levels 1 and 2 give 2.
            SetNbOfFloors(std::max(NbOfFloors(), level));
            AddBox(zones->Names(i), level);
            AddBlocks(*zones, i);
        }
        // assign replaces every entry, so heights from an earlier read cannot remain. The size
        // NbOfFloors + 1 only covers LevelNo values from 0 to NbOfFloors.
        FloorsDim.assign(static_cast<std::size_t>(NbOfFloors() + 1), rFloorDimValues{});
        for (int i = 0; i < GeometricSpaces().Count(); ++i) {
            const TXJGeometricSpace* g = GeometricSpaces().Items(i);
            // A plenum sets the plenum level and height of its entry; any other space sets the
            // plain level and height.
            rFloorDimValues& f = FloorsDim[static_cast<std::size_t>(g->LevelNo())];
            (g->IsPlenum() ? f.PlenumLevel : f.Level) = g->Vertices().Origin.z;
            (g->IsPlenum() ? f.PlenumHeight : f.Height) = g->Height();
        }
        for (int n = lowest; n <= NbOfFloors(); ++n) {
            aTXJxyzValues points;
            // FindPerimeter returns 0 for a level with no outline, and such a level gets no
            // TXJGeometricLevel.
            if (FindPerimeter(n, points) == 0) continue;
            TXJGeometricLevel* outline = NewLevel(n);
            for (const rTXJxyzValues& p : points) outline->AddNew(p);
        }
        // OKLoad is true only when at least one ZONE block was read; materials alone do not count.
        FOKLoad = zones->Count() > 0;
    }

private:
    // Builds the floor rectangle in the box's own frame, with one corner at the origin, Length
    // along x and Width along y; Length=20 and Width=10 give a 200 m² floor. The space is placed
    // at X, Y, Z.
    void AddBox(const std::string& name, int level)
    {
        const double length = Exp->GetFloat("Length", 0), width = Exp->GetFloat("Width", 0);
        const double height = Exp->GetFloat("Height", 0);
        const aTXJxyzValues rect = {{0, 0, 0}, {length, 0, 0}, {length, width, 0}, {0, width, 0}};
        const rTXJxyzValues origin{Exp->GetFloat("X", 0), Exp->GetFloat("Y", 0), Exp->GetFloat("Z", 0)};
        // The space gets one less than the block's Level and Section, and it is marked underground
        // only for level 0.
        TXJGeometricSpace* g = CreateGeometricSpace(level - 1, Exp->GetInteger("Section") - 1, 4,
                                                    Exp->GetInteger("Plenum") == 1, level == 0, origin, 0, rect, {});
        g->SetName(name);
        g->SetHeight(height);
        const std::string walls = Exp->GetValue("Walls");
        const double ratio = Exp->GetFloat("Windows", 0);
        // Walls holds one letter per edge in the order south, east, north, west, and at most four
        // are read. A shorter string leaves the remaining edges without a wall, and any letter
        // other than E or U makes an interior wall.
        for (int edge = 1; edge <= 4 && edge <= static_cast<int>(walls.size()); ++edge) {
            const char kind = walls[static_cast<std::size_t>(edge - 1)];
            TXJCustomBuildingSurface* w = g->NewWall(kind == 'E' ? estExtWall : (kind == 'U' ? estUgWall : estIntWall));
            w->AddVertices(edge, height);
            // The wall area is read for the window only after ExecuteSum. A south wall of 20 x 3
            // with Windows=0.4 gets a 24 m² window.
            w->ExecuteSum();
            if (kind == 'E' && ratio > 0) w->NewWindow(ratio * w->Area());
        }
        const std::string floor = Exp->GetValue("Floor");
        // "soil" makes a soil floor, and any other non-empty value makes a plain floor at height
        // 0. An empty or absent key adds no floor.
        if (!floor.empty())
            Describe(g->NewFloorOrCeiling(floor == "soil" ? estSoilFloor : estFloor, 0, 4, rect), "Floor");
        const std::string top = Exp->GetValue("Top");
        // "roof" makes a roof, and any other non-empty value makes a ceiling, both at the box's
        // height.
        if (!top.empty()) Describe(g->NewFloorOrCeiling(top == "roof" ? estRoof : estCeiling, height, 4, rect), "Top");
    }

    // Reads three optional keys built from the prefix: for key "Top" these are TopName, TopFacing
    // and TopNextTo.
    void Describe(TXJCustomBuildingSurface* s, const std::string& key)
    {
        s->SetAltName(Exp->GetValue(key + "Name"));
        s->SetOutsideBoundaryObjectAltName(Exp->GetValue(key + "Facing"));
        s->SetNextToSpaceName(Exp->GetValue(key + "NextTo"));
    }
};

// A zone block written "key=value;key=value": a 20 x 10 box 3 m high on level 1 with exterior walls, but
// for the values given (the first line of a key is the one read).
std::string Zone(const std::string& name, const std::string& values)
{
    // The given values come before the defaults. For example, Zone("Haut", "Level=2;Z=3") lists
    // Level=2 and Z=3 ahead of Level=1 and Z=0, and empty items such as those from "" are dropped.
    std::string block = "ZONE " + name + "\n";
    for (const std::string& v : {values, std::string("Level=1;Section=1;Z=0;Height=3;Length=20;Width=10;Walls=EEEE")}) {
        plat::TStringList items;
        items.SetText(plat::StringReplace(v, ";", "\n"));
        for (int i = 0; i < items.Count(); ++i)
            if (!items.Get(i).empty()) block += items.Get(i) + "\n";
    }
    // The trailing blank line closes the block, so that zones joined with + stay separate blocks.
    return block + "\n";
}

class TFileGeometryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Globals are reset both before and after each test, so no test sees the state left by
        // another.
        InitSimulationGlobals();
        Geometry->SetTypeOf(bgtEplus);
        // Each test gets a fresh TTestExpandFile, and every block query of the geometry goes
        // through it.
        Geometry->SetExp(XJCreate<TTestExpandFile>());
    }
    void TearDown() override { InitSimulationGlobals(); }

    // Builds the geometry from a text, as the engine building does after setting the kept text.
    void Build(const std::string& text)
    {
        Geometry->slOutIdf.SetText(text);
        Geometry->Execute();
    }

    TXJGeometricSpace* Space(const std::string& name) const
    {
        return Geometry->GeometricSpaces().FindSpaceFromName(name);
    }

    // Collects g's surfaces of type t in the order g holds them; the vector is empty when there
    // are none.
    static std::vector<TXJCustomBuildingSurface*> OfType(const TXJGeometricSpace& g, TXJEnveloppeSurfaceType t)
    {
        std::vector<TXJCustomBuildingSurface*> r;
        for (int i = 0; i < g.Surfaces().Count(); ++i)
            if (g.Surfaces().Items(i)->TypeOfSurface() == t) r.push_back(g.Surfaces().Items(i));
        return r;
    }

    // Google Test makes a new fixture object for each test, so every test starts from a new
    // geometry.
    std::unique_ptr<TBoxesGeometry> Geometry = XJCreate<TBoxesGeometry>();
};

TEST_F(TFileGeometryTest, ReadsTwoStackedBoxesFromAFile)
{
    Geometry->SetFileName(Fixture);
    Geometry->Execute();
    ASSERT_TRUE(Geometry->GetOKLoad()) << Geometry->LoadError();
    EXPECT_EQ(Geometry->Mode22(), 1) << "a geometry from a file";
    ASSERT_EQ(Geometry->GeometricSpaces().Count(), 2);
    EXPECT_EQ(Geometry->NbOfFloors(), 2);
    EXPECT_DOUBLE_EQ(Geometry->WallsHeight(), 3);
    EXPECT_DOUBLE_EQ(Geometry->PlenumHeight(), 0) << "no plenum read";
    EXPECT_DOUBLE_EQ(Geometry->UnderGroundHeight(), 0);
    // With two 20 x 10 boxes, one level has an area of 200, the two levels together have 400, and
    // the volume is 2 x 200 x 3 = 1200.
    EXPECT_DOUBLE_EQ(Geometry->GetArea(), 200);
    EXPECT_DOUBLE_EQ(Geometry->GetFloorsArea(), 400);
    EXPECT_DOUBLE_EQ(Geometry->GetUnderGroundArea(), 0);
    EXPECT_DOUBLE_EQ(Geometry->TotalArea(), 400);
    EXPECT_DOUBLE_EQ(Geometry->GetVolume(), 1200);
    EXPECT_DOUBLE_EQ(Geometry->GetLength1(), 20);
    EXPECT_DOUBLE_EQ(Geometry->GetWidth1(), 10);

    // Each level's outline comes from its walls' bottom edges: world points, counter-clockwise.
    ASSERT_EQ(Geometry->Levels().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TXJGeometricLevel* level = Geometry->Levels().Items(i);
        EXPECT_EQ(level->LevelNo(), i + 1);
        ASSERT_EQ(level->Count(), 4);
        EXPECT_DOUBLE_EQ(level->Area(), 200);
        // Level i + 1 lies at height 3 x i: the lower box stands at 0 and the upper box at 3.
        EXPECT_NEAR(level->Items(0)->Pt.Start.z, 3.0 * i, 1e-9) << "at the floor of its spaces";
    }

    // The kept text: the materials, the mark that ends them, then the blocks read.
    const std::vector<std::string> kept = Geometry->slOutIdf.ToVector();
    // At least the four material lines and the first zone header are needed before indexing.
    ASSERT_GE(kept.size(), 5u);
    EXPECT_EQ(kept[0], "MATERIAL Brique");
    EXPECT_EQ(kept[1], "Conductivity=0.8");
    EXPECT_EQ(kept[2], "");
    EXPECT_EQ(kept[3], "!***EOF MAT");
    EXPECT_EQ(kept[4], "ZONE Bas");
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "ZONE Haut"), 1);
    EXPECT_EQ(kept.back(), "") << "an empty line after each block";
}

TEST_F(TFileGeometryTest, MirrorsAreMadeOnceAndFloorlessSpacesStandOnAdiabaticSoil)
{
    Geometry->SetFileName(Fixture);
    // The same object is executed twice, and the second pass must not add a second mirror or soil
    // floor.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        Geometry->Execute();
        TXJGeometricSpace* bas = Space("Bas");
        TXJGeometricSpace* haut = Space("Haut");
        ASSERT_TRUE(bas && haut);
        // The upper floor names the space below: the space below gets the ceiling it lacked.
        const auto ceilings = OfType(*bas, estCeiling);
        const auto floors = OfType(*haut, estFloor);
        ASSERT_EQ(ceilings.size(), 1u);
        ASSERT_EQ(floors.size(), 1u) << "the mirror is not mirrored back";
        EXPECT_TRUE(OfType(*haut, estCeiling).empty());
        TXJCustomBuildingSurface* mirror = ceilings[0];
        EXPECT_EQ(floors[0]->NextToSpace(), bas);
        EXPECT_EQ(mirror->NextToSpace(), haut);
        EXPECT_EQ(mirror->NextToSpaceName(), haut->GetTag());
        EXPECT_EQ(mirror->OutsideBoundaryObject(), floors[0]);
        EXPECT_EQ(floors[0]->OutsideBoundaryObject(), mirror);
        // The floor's points last first, at the height of the space below.
        const TXJGeometricVertices& from = floors[0]->Vertices();
        ASSERT_EQ(mirror->Vertices().Count(), from.Count());
        for (int k = 0; k < from.Count(); ++k) {
            const rTXJxyzValues& p = mirror->Vertices().Items(k)->Pt.Start;
            // The mirror's point k matches the floor's point n - 1 - k; with four points, 0 pairs
            // with 3 and 1 with 2.
            const rTXJxyzValues& q = from.Items(from.Count() - 1 - k)->Pt.Start;
            EXPECT_DOUBLE_EQ(p.x, q.x);
            EXPECT_DOUBLE_EQ(p.y, q.y);
            EXPECT_DOUBLE_EQ(p.z, 3);
        }
        EXPECT_DOUBLE_EQ(mirror->Area(), 200);
        EXPECT_DOUBLE_EQ(mirror->Vertices().VminAbs.z, 3) << "the ceiling of the lower box";

        // The space below had no floor at all.
        const auto soil = OfType(*bas, estSoilFloor);
        ASSERT_EQ(soil.size(), 1u);
        EXPECT_TRUE(soil[0]->IsAdiabatic());
        EXPECT_DOUBLE_EQ(soil[0]->Area(), 200) << "the space's floor polygon";
        EXPECT_EQ(soil[0]->Vertices().Count(), 4);
        EXPECT_TRUE(OfType(*haut, estSoilFloor).empty()) << "a floor is enough";
        EXPECT_EQ(bas->TypeOfZone(), tstWithFloor);
        // The expected count is the same on both passes, so the second Execute must add no
        // surfaces.
        EXPECT_EQ(Geometry->Surfaces().Count(), 2 * 4 + 2 * 4 + 1 + 1 + 1 + 1);
    }
}

TEST_F(TFileGeometryTest, AMirrorMadeInALaterSpaceIsNotMirroredBack)
{
    // Bas's ceiling names "haut" in lower case, and Haut comes later in the text. Haut gains a
    // mirror floor, but that floor adds no ceiling back to Bas.
    Build(Zone("Bas", "Top=ceiling;TopNextTo=haut") + Zone("Haut", "Level=2;Z=3;Top=roof"));
    TXJGeometricSpace* bas = Space("Bas");
    TXJGeometricSpace* haut = Space("Haut");
    ASSERT_TRUE(bas && haut);
    EXPECT_EQ(OfType(*bas, estCeiling).size(), 1u);
    EXPECT_TRUE(OfType(*bas, estFloor).empty());
    const auto floors = OfType(*haut, estFloor);
    ASSERT_EQ(floors.size(), 1u);
    EXPECT_EQ(floors[0]->NextToSpace(), bas) << "the name is found whatever its case";
    // Points are expected in the space's own frame (z 0), while VminAbs gives the world height 3
    // that comes from Haut's Z=3.
    EXPECT_DOUBLE_EQ(floors[0]->Vertices().Items(0)->Pt.Start.z, 0) << "a mirror floor lies at its space's floor";
    EXPECT_DOUBLE_EQ(floors[0]->Vertices().VminAbs.z, 3);
    EXPECT_EQ(OfType(*bas, estSoilFloor).size(), 1u);
    EXPECT_TRUE(OfType(*haut, estSoilFloor).empty()) << "the mirror floor came first";

    // A name that finds no space links nothing and mirrors nothing.
    Build(Zone("Bas", "Top=ceiling;TopNextTo=Grenier"));
    bas = Space("Bas");
    ASSERT_NE(bas, nullptr);
    ASSERT_EQ(OfType(*bas, estCeiling).size(), 1u);
    EXPECT_EQ(OfType(*bas, estCeiling)[0]->NextToSpace(), nullptr);
    // 4 walls + 1 ceiling + 1 soil floor = 6.
    EXPECT_EQ(Geometry->Surfaces().Count(), 4 + 1 + 1) << "walls, ceiling, soil floor";
}

TEST_F(TFileGeometryTest, SurfacesFacingEachOtherLinkByName)
{
    // The Facing names differ in case from the Name values they match ("HAUT-SOL" and "Haut-Sol").
    // Annexe faces "Cave", which no surface is named.
    const std::string text = Zone("Bas", "Top=ceiling;TopName=Bas-Plafond;TopFacing=HAUT-SOL") +
        Zone("Haut", "Level=2;Z=3;Floor=floor;FloorName=Haut-Sol;FloorFacing=bas-plafond") +
        Zone("Annexe", "Section=2;X=20;Floor=floor;FloorName=Annexe-Sol;FloorFacing=Cave");
    Build(text);
    TXJGeometricSpace* bas = Space("Bas");
    TXJGeometricSpace* haut = Space("Haut");
    TXJGeometricSpace* annexe = Space("Annexe");
    ASSERT_TRUE(bas && haut && annexe);
    TXJCustomBuildingSurface* ceiling = OfType(*bas, estCeiling).at(0);
    TXJCustomBuildingSurface* floor = OfType(*haut, estFloor).at(0);
    EXPECT_EQ(ceiling->OutsideBoundaryObject(), floor);
    EXPECT_EQ(floor->OutsideBoundaryObject(), ceiling);
    EXPECT_EQ(OfType(*bas, estCeiling).size(), 1u) << "linked by name, not mirrored";
    EXPECT_EQ(OfType(*haut, estCeiling).size(), 0u);
    EXPECT_EQ(OfType(*annexe, estFloor).at(0)->OutsideBoundaryObject(), nullptr) << "no surface of that name";

    // With imported materials: links only, no mirror and no soil floor.
    plat::TStringList vars;
    // GTYP=EPLUS with GMAT=1 is the pair of settings that the next assertion expects to switch
    // ImportMaterials on.
    vars.Add("GTYP=EPLUS");
    vars.Add("GMAT=1");
    Geometry->LoadVar(vars);
    ASSERT_TRUE(Geometry->ImportMaterials());
    // Grenier at level 3 names HAUT. With imported materials, the link is expected but Haut gains
    // no mirror ceiling.
    Build(text + Zone("Grenier", "Level=3;Z=6;Floor=floor;FloorNextTo=HAUT"));
    haut = Space("Haut");
    TXJGeometricSpace* grenier = Space("Grenier");
    ASSERT_TRUE(haut && grenier);
    EXPECT_EQ(OfType(*grenier, estFloor).at(0)->NextToSpace(), haut);
    EXPECT_TRUE(OfType(*haut, estCeiling).empty());
    EXPECT_EQ(OfType(*haut, estFloor).at(0)->OutsideBoundaryObject(), OfType(*Space("Bas"), estCeiling).at(0));
    for (int i = 0; i < Geometry->GeometricSpaces().Count(); ++i)
        EXPECT_TRUE(OfType(*Geometry->GeometricSpaces().Items(i), estSoilFloor).empty());
}

TEST_F(TFileGeometryTest, PerimeterFromWallsThenFromFloors)
{
    struct TCase {
        const char* What;
        std::string Text;
        double Area;
    };
    // Every box is 10 wide, so the outline's x values can only be 0 or Area / 10: 200 gives 20 and
    // 400 gives 40.
    const TCase cases[] = {
        // Two boxes side by side: the shared edge and the points on the straight sides go.
        {"walls", Zone("Ouest", "Length=10;Walls=EIEE") + Zone("Est", "Section=2;Length=10;X=10;Walls=EEEI"), 200},
        // Walls of one box only: fewer than three edges, the floors give the outline.
        {"floors", Zone("A", "Walls=IIEI;Floor=soil") + Zone("B", "Section=2;Walls=IIII;X=20;Floor=soil"), 400},
        // A plenum's walls never count.
        {"plenum", Zone("A", "Walls=IIII;Floor=soil") + Zone("P", "Section=0;Plenum=1;Z=3;Length=40"), 200},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Build(c.Text);
        ASSERT_TRUE(Geometry->GetOKLoad());
        aTXJxyzValues points;
        ASSERT_EQ(Geometry->FindPerimeter(1, points), 4);
        ASSERT_EQ(points.size(), 4u);
        EXPECT_NEAR(PolygonArea(points, false), c.Area, 1e-9) << "counter-clockwise";
        for (const rTXJxyzValues& p : points) EXPECT_TRUE(p.x == 0 || p.x == c.Area / 10) << p.x;
        EXPECT_DOUBLE_EQ(Geometry->GetArea(), c.Area);
        // For a level with no space, the result is 0 and the points list is emptied.
        EXPECT_EQ(Geometry->FindPerimeter(5, points), 0) << "no space on that level";
        EXPECT_TRUE(points.empty());
    }
}

TEST_F(TFileGeometryTest, RatiosCountPlenumWindowsButNotPlenumWalls)
{
    // Walls of the box 60 m² south and north, 30 m² east and west; the plenum's 40 and 20.
    Build(Zone("Bas", "Windows=0.4") + Zone("Plenum", "Section=0;Plenum=1;Z=3;Height=2;Windows=0.2;Top=roof"));
    ASSERT_TRUE(Geometry->GetOKLoad());
    EXPECT_DOUBLE_EQ(Geometry->PlenumHeight(), 2);
    EXPECT_DOUBLE_EQ(Geometry->WallsHeight(), 3);
    // South: the box window is 0.4 x 60 = 24 and the plenum window is 0.2 x 40 = 8. Both count
    // above the line, but only the box's 60 m² of wall counts below it. East follows the same
    // rule: (12 + 4) / 30.
    EXPECT_NEAR(Geometry->GetWindowToWallRatio(oSouth), (24.0 + 8.0) / 60, 1e-9);
    EXPECT_NEAR(Geometry->GetWindowToWallRatio(oNorth), (24.0 + 8.0) / 60, 1e-9);
    EXPECT_NEAR(Geometry->GetWindowToWallRatio(oEast), (12.0 + 4.0) / 30, 1e-9);
    EXPECT_DOUBLE_EQ(Geometry->GetWindowToWallRatio(oUndefined), 0);

    // Without exterior walls the ratio is 0, and a new read starts from 0.
    Build(Zone("Bas", "Walls=EIII;Windows=0.5"));
    EXPECT_NEAR(Geometry->GetWindowToWallRatio(oSouth), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(Geometry->GetWindowToWallRatio(oEast), 0);
    EXPECT_DOUBLE_EQ(Geometry->PlenumHeight(), 0) << "no plenum in this read";
}

// Expected order: level first (the cellar at 0, then level 1, then level 2), then section within a
// level. B1 and B1bis share level and section and keep their input order.
TEST_F(TFileGeometryTest, SpacesSortedByLevelAndSection)
{
    // An L of three boxes on level 1, a cellar under it and one box above.
    Build(Zone("Haut", "Level=2;Z=3;Floor=soil") + Zone("B2", "Section=2;X=20;Walls=EEEI;Floor=soil") +
          Zone("Cave", "Level=0;Z=-2.5;Height=2.5;Walls=UUUU;Floor=soil") + Zone("B1", "Walls=EIIE;Floor=soil") +
          Zone("B1bis", "Y=10;Walls=IEEE;Floor=soil"));
    ASSERT_TRUE(Geometry->GetOKLoad());
    std::vector<std::string> order;
    for (int i = 0; i < Geometry->GeometricSpaces().Count(); ++i)
        order.push_back(Geometry->GeometricSpaces().Items(i)->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Cave", "B1", "B1bis", "B2", "Haut"}))
        << "equal numbers keep their order";
    // The cellar gives 200 underground. Level 1 has three boxes (600) and Haut adds 200, so the
    // floors total 800; the total of 1000 also counts the cellar.
    EXPECT_DOUBLE_EQ(Geometry->UnderGroundHeight(), 2.5);
    EXPECT_DOUBLE_EQ(Geometry->WallsHeight(), 3);
    EXPECT_TRUE(Geometry->HaveUnderGround());
    EXPECT_DOUBLE_EQ(Geometry->GetUnderGroundArea(), 200);
    EXPECT_DOUBLE_EQ(Geometry->GetArea(), 600) << "the first level above ground";
    EXPECT_DOUBLE_EQ(Geometry->GetFloorsArea(), 800);
    EXPECT_DOUBLE_EQ(Geometry->TotalArea(), 1000);
}

TEST_F(TFileGeometryTest, ReloadsFromTheKeptTextWithTheMaterialsMarkEmptied)
{
    // The fixture is copied to a temporary file that is deleted after the first read, so any later
    // read can only use the kept text.
    const std::string file = plat::CreateUniqueTempFile("filegeometry", ".txt");
    ASSERT_TRUE(plat::CopyFile(Fixture, file));
    Geometry->SetFileName(file);
    Geometry->Execute();
    ASSERT_TRUE(Geometry->GetOKLoad());
    const std::vector<std::string> kept = Geometry->slOutIdf.ToVector();
    ASSERT_TRUE(plat::DeleteFile(file));

    // The second read comes from the kept text: the mark would otherwise swallow the block after it.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // Pass 0 runs Execute again with the file gone, and pass 1 calls Load directly. Both must
        // give the same spaces, levels and kept text.
        if (pass == 0)
            Geometry->Execute();
        else
            Geometry->Load();   // straight, without clearing first
        ASSERT_TRUE(Geometry->GetOKLoad());
        EXPECT_EQ(Geometry->GeometricSpaces().Count(), 2);
        EXPECT_NE(Space("Bas"), nullptr);
        EXPECT_EQ(Geometry->Levels().Count(), 2);
        EXPECT_EQ(Geometry->slOutIdf.ToVector(), kept);
    }
    // Text handed over straight may be the kept text itself.
    Geometry->slOutIdf.SetText(plat::ReadFileBytes(Fixture));
    // The list handed to Load is the same object as slOutIdf, which Load resets and then fills
    // again.
    Geometry->Load(Geometry->slOutIdf);
    EXPECT_EQ(Geometry->GeometricSpaces().Count(), 2);
    EXPECT_EQ(Geometry->slOutIdf.ToVector(), kept);
}

TEST_F(TFileGeometryTest, AMissingOrRefusedFileLeavesOKLoadFalse)
{
    const std::string folder = plat::CreateUniqueTempFolder("filegeometry");
    const std::string large = folder + "/large.txt";
    plat::AtomicWriteFile(large, "ZONE Bas\n");
    // Sparse: as large as that on disk costs nothing.
    std::filesystem::resize_file(large, TXJFileBuildingGeometry::MaxInputBytes + 1);
    const std::string pipe = folder + "/pipe";
    // Makes a named pipe, readable and writable only by its owner, as a file that is not a regular
    // file.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct TCase {
        const char* What;
        std::string FileName;
    };
    for (const TCase& c : {TCase{"missing", folder + "/none.txt"},
                           {"no name", ""},
                           {"folder", folder},
                           {"too large", large},
                           {"pipe", pipe},
                           {"device", "/dev/zero"}}) {
        SCOPED_TRACE(c.What);
        // A good read comes first each time, so each failing read must also clear the spaces and
        // levels left from it.
        Geometry->SetFileName(Fixture);
        Geometry->slOutIdf.Clear();
        Geometry->Execute();
        ASSERT_TRUE(Geometry->GetOKLoad());
        Geometry->slOutIdf.Clear();
        Geometry->SetFileName(c.FileName);
        Geometry->Execute();
        EXPECT_FALSE(Geometry->GetOKLoad());
        EXPECT_FALSE(Geometry->LoadError().empty());
        EXPECT_EQ(Geometry->GeometricSpaces().Count(), 0);
        EXPECT_EQ(Geometry->Levels().Count(), 0);
    }
    // Removes the temporary folder with the large file and the pipe.
    plat::DeleteTree(folder);
}

TEST_F(TFileGeometryTest, AddBlocksByNumber)
{
    // The base class, without TBoxesGeometry's zone handling, is given values that its Load is
    // expected to reset.
    auto plain = XJCreate<TXJFileBuildingGeometry>();
    plain->SetExp(XJCreate<TTestExpandFile>());
    plain->slOutIdf.Add("old");
    plain->SetWallsHeight(3);
    plain->SetWindowToWallRatio(oNorth, 0.5);
    plain->Load([] {
        plat::TStringList sl;
        sl.SetText("ZONE A\nLevel=1\n\nZONE B\nLevel=2\n");
        return sl;
    }());
    EXPECT_EQ(plain->slOutIdf.Count(), 0) << "emptied by the reset";
    EXPECT_DOUBLE_EQ(plain->WallsHeight(), 0);
    EXPECT_DOUBLE_EQ(plain->GetWindowToWallRatio(oNorth), 0);
    EXPECT_EQ(plain->NbOfFloors(), 0);
    EXPECT_FALSE(plain->GetOKLoad()) << "the base reading sets nothing";
    plat::TStringList numbers;
    // Each item's value is read as a block index counted from 0: 1 gives ZONE B and 0 gives ZONE
    // A, while x, 7 and -1 each add a single empty line.
    for (const char* line : {"B=1", "X=x", "Y=7", "Z=-1", "A=0"}) numbers.Add(line);
    plain->AddBlocks(numbers);
    // A value that is not a block leaves the current block empty: only the empty line.
    EXPECT_EQ(plain->slOutIdf.ToVector(),
              (std::vector<std::string>{"ZONE B", "Level=2", "", "", "", "", "ZONE A", "Level=1", ""}));
    // The index 9 is past the list's five items, and the count grows from 9 to 10: one line added.
    plain->AddBlocks(numbers, 9);
    EXPECT_EQ(plain->slOutIdf.Count(), 10);

    // Without an expand file the reading only resets.
    auto bare = XJCreate<TXJFileBuildingGeometry>();
    bare->SetNbOfFloors(3);
    bare->Load(numbers);
    EXPECT_EQ(bare->NbOfFloors(), 0);
    bare->AddBlocks(numbers);
    EXPECT_EQ(bare->slOutIdf.Count(), numbers.Count());
}

}   // namespace
