// The geometry imported from an EnergyPlus input: zones become geometric spaces, surfaces and windows are read
// with their boundaries, and the levels are found from the floors and roofs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJEplusBuildingGeometry.h"
#include "XJ.basics.h"

namespace {

// The fixture folder comes from the MOR_TEST_FIXTURES build definition and ends with a slash, so
// the tests append a bare file name such as "drawn-spaces.idf".
const std::string Fixtures = std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/geometry/";

// Builds an import geometry whose variable list always starts with "GTYP=EPLUS", followed by any
// extra variables such as "GMAT=1". The type is set to bgtEplus after the variables are loaded.
std::unique_ptr<TXJEplusBuildingGeometry> NewImport(const std::vector<std::string>& vars = {})
{
    auto g = XJCreate<TXJEplusBuildingGeometry>();
    plat::TStringList sl;
    sl.Add("GTYP=EPLUS");
    for (const std::string& v : vars) sl.Add(v);
    g->LoadVar(sl);
    g->SetTypeOf(bgtEplus);
    return g;
}

// Turns literal lines into a string list, one entry per element and in order, so a test can hand
// an inline input to Load instead of a fixture file.
plat::TStringList Text(const std::vector<std::string>& lines)
{
    plat::TStringList sl;
    for (const std::string& l : lines) sl.Add(l);
    return sl;
}

// Prefix test on every line: rfind(start, 0) == 0 only when the line begins with start. An empty
// list gives false.
bool HasLine(const plat::TStringList& sl, const std::string& start)
{
    for (int i = 0; i < sl.Count(); ++i)
        if (sl.Get(i).rfind(start, 0) == 0) return true;
    return false;
}

// Looks a space up by its name and returns null when there is none, so tests assert non-null
// before dereferencing.
TXJGeometricSpace* Space(const TXJCustomBuildingGeometry& g, const std::string& name)
{
    return g.GeometricSpaces().FindSpaceFromName(name);
}

// Looks a surface up by its other name rather than its name; the orphan test expects null here.
TXJCustomBuildingSurface* Surface(const TXJCustomBuildingGeometry& g, const std::string& altName)
{
    return g.Surfaces().FindItemByAltName(altName);
}

// Three naming forms, judged from the cases. State 1 is "SP-level-section", in either case, with
// level 0 underground and section 0 a plenum. State 0 is "ZC-level-<orientation><number>". State 2
// covers every other name and gives level 1, section 0.
TEST(TXJEplusBuildingGeometry, ZoneNamesTellLevelSectionAndKind)
{
    struct TCase {
        const char* Name;
        int State;   // decided by this name as the first zone
        int LevelNo;
        int SectionNo;
        bool UnderGround;
        bool Plenum;
        TXJOrientation Orientation;
        int RefNo;
    };
    // ZC-3-SE7 is expected at level 1 and section 2, not at the 3 its name shows. The state-2
    // names (Office, SP-1, AB-1-2, SP-1-2-3) all fall back to level 1, section 0.
    const TCase cases[] = {
        {"SP-2-3", 1, 2, 3, false, false, oUndefined, 0},   {"SP-0-1", 1, 0, 1, true, false, oUndefined, 0},
        {"SP-1-0", 1, 1, 0, false, true, oUndefined, 0},    {"zc-4-2", 1, 4, 2, false, false, oUndefined, 0},
        {"ZC-1-N2", 0, 1, 0, false, false, oNorth, 2},      {"ZC-3-SE7", 0, 1, 2, false, false, oSE, 7},
        {"ZC-x-Q", 0, 1, 0, false, false, oUndefined, 0},   {"Office", 2, 1, 0, false, false, oUndefined, 0},
        {"SP-1", 2, 1, 0, false, false, oUndefined, 0},     {"AB-1-2", 2, 1, 0, false, false, oUndefined, 0},
        {"SP-1-2-3", 2, 1, 0, false, false, oUndefined, 0},
    };
    // ASSERT on the state stops the loop at the first mismatch, because the reading below takes
    // that state as input.
    for (const TCase& c : cases) {
        ASSERT_EQ(TXJEplusBuildingGeometry::ZoneNamingState(c.Name), c.State) << c.Name;
        // ReadZoneName is given the state explicitly instead of deriving it again from the name.
        const auto z = TXJEplusBuildingGeometry::ReadZoneName(c.State, c.Name);
        EXPECT_EQ(z.LevelNo, c.LevelNo) << c.Name;
        EXPECT_EQ(z.SectionNo, c.SectionNo) << c.Name;
        EXPECT_EQ(z.IsUnderGround, c.UnderGround) << c.Name;
        EXPECT_EQ(z.IsPlenum, c.Plenum) << c.Name;
        EXPECT_EQ(z.Orientation, c.Orientation) << c.Name;
        EXPECT_EQ(z.RefNo, c.RefNo) << c.Name;
    }
    // A later zone is read under the state the first one decided, whatever its own form.
    EXPECT_EQ(TXJEplusBuildingGeometry::ReadZoneName(1, "Hall").LevelNo, 1);
    // Under state 1 a name of no known form defaults to level 1 and section 1. The state-2 rows
    // above default to section 0.
    EXPECT_EQ(TXJEplusBuildingGeometry::ReadZoneName(1, "Hall").SectionNo, 1);
    EXPECT_EQ(TXJEplusBuildingGeometry::ReadZoneName(0, "Hall").Orientation, oUndefined);
}

// The major number is read whether the value sits on the object's line or on the next line after a
// comment. An empty value, a word, or a number too large to convert gives 5. An input without a
// Version object gives 0.
TEST(TXJEplusBuildingGeometry, VersionIsTheMajorNumber)
{
    struct TCase {
        std::vector<std::string> Lines;
        int Version;
    };
    const TCase cases[] = {
        {{"Version,8.9.0;"}, 8}, {{"Version,", "  9.4;  !- Version Identifier"}, 9},
        {{"Version,;"}, 5},      {{"Version,huit;"}, 5},
        {{"Version,1e300;"}, 5}, {{"Timestep,4;"}, 0},
    };
    // A fresh import for each case. None of these inputs has a Zone, so the load always fails even
    // though the version was read.
    for (const TCase& c : cases) {
        auto g = NewImport();
        g->Load(Text(c.Lines));
        // The first line of each case identifies a failing case in the message.
        EXPECT_EQ(g->VersionIdf(), c.Version) << c.Lines[0];
        EXPECT_FALSE(g->GetOKLoad()) << "no zone, nothing loaded";
    }
}

// The drawn fixture has five named spaces, one of them a plenum and one underground, on floors at
// -3, 0, 3.0 and 4.2.
TEST(TXJEplusBuildingGeometry, DrawnSpacesFindTheirLevelsFromFloorsAndRoofs)
{
    auto g = NewImport();
    g->Load(Fixtures + "drawn-spaces.idf");
    ASSERT_TRUE(g->GetOKLoad()) << g->LoadError();
    EXPECT_EQ(g->VersionIdf(), 5) << "an empty version";
    EXPECT_FALSE(g->IsNonGeometric());
    EXPECT_FALSE(g->WorldCoordinates()) << "relative coordinates";
    // Levels -3, 0 (and 0.005), 3.0, 4.2 and the roof at 7.2: the plenum level 3.0 shares floor 1.
    EXPECT_EQ(g->NbOfFloors(), 2);

    struct TCase {
        const char* Name;
        int LevelNo;
        int SectionNo;
        bool Plenum;
        bool UnderGround;
    };
    // SP-2-3 is expected in section 1, not the 3 its name shows, while SP-1-2 keeps section 2.
    const TCase spaces[] = {
        {"SP-2-3", 2, 1, false, false}, {"SP-0-1", 0, 1, false, true},  {"SP-1-1", 1, 1, false, false},
        {"SP-1-0", 1, 0, true, false},  {"SP-1-2", 1, 2, false, false},
    };
    // The count must be exactly 5: none of the fixture's orphan surfaces makes a space.
    ASSERT_EQ(g->GeometricSpaces().Count(), 5);
    for (const TCase& c : spaces) {
        const TXJGeometricSpace* s = Space(*g, c.Name);
        ASSERT_NE(s, nullptr) << c.Name;
        // TypeZ matches the naming state of the first zone: 1 here, 0 for the automatic zoning and
        // 2 for plain names in the tests below.
        EXPECT_EQ(s->TypeZ(), 1) << c.Name;
        EXPECT_EQ(s->LevelNo(), c.LevelNo) << c.Name;
        EXPECT_EQ(s->SectionNo(), c.SectionNo) << c.Name;
        EXPECT_EQ(s->IsPlenum(), c.Plenum) << c.Name;
        EXPECT_EQ(s->IsUnderGround(), c.UnderGround) << c.Name;
    }
    // The other name comes from the file and may hold non-ASCII text. SP-1-1's other name is its
    // own name.
    EXPECT_EQ(Space(*g, "SP-2-3")->AltName(), "Bureau étage");
    EXPECT_EQ(Space(*g, "SP-1-1")->AltName(), "SP-1-1");

    // Each row is {PlenumLevel, Level, PlenumHeight, Height} for levels 0 to 2. Row 1 is level 0
    // of height 3 with a plenum at 3.0 of 1.2. The 0.006 tolerance absorbs the floor at 0.005 next
    // to the one at 0.
    ASSERT_EQ(g->FloorsDim.size(), 3u);
    const double dims[3][4] = {{0, -3, 0, 3}, {3.0, 0, 1.2, 3}, {0, 4.2, 0, 3}};
    for (std::size_t l = 0; l < 3; ++l) {
        EXPECT_NEAR(g->FloorsDim[l].PlenumLevel, dims[l][0], 1e-9) << l;
        EXPECT_NEAR(g->FloorsDim[l].Level, dims[l][1], 0.006) << l;
        EXPECT_NEAR(g->FloorsDim[l].PlenumHeight, dims[l][2], 1e-9) << l;
        EXPECT_NEAR(g->FloorsDim[l].Height, dims[l][3], 0.006) << l;
    }
    // 7.2 is level 2's 4.2 plus its height 3, which is the roof. 3.0 is the plenum level of floor
    // 1.
    EXPECT_NEAR(g->FindFloorLevel(2, 1, true), 7.2, 1e-9);
    EXPECT_NEAR(g->FindFloorLevel(1, 0, false), 3.0, 1e-9);
    // The height across floor 1 including its plenum is 3 + 1.2 = 4.2.
    EXPECT_NEAR(g->FindFloorHeight(1, -1), 4.2, 0.006);
    // A level past the three rows of the table gives 0 rather than failing.
    EXPECT_DOUBLE_EQ(g->FindFloorHeight(7, 1), 0) << "off the floor table";

    // One level object per row of FloorsDim, numbered from 0. Each holds at least four points of
    // outline.
    ASSERT_EQ(g->Levels().Count(), 3);
    for (int l = 0; l < 3; ++l) {
        EXPECT_EQ(g->Levels().Items(l)->LevelNo(), l);
        EXPECT_GE(g->Levels().Items(l)->Count(), 4) << "an outline for level " << l;
    }
}

// The surface type and the outside boundary are rechecked against the file's boundary data: a
// ceiling facing outdoors becomes a roof, and a wall facing another zone or adiabatic becomes an
// interior wall.
TEST(TXJEplusBuildingGeometry, BoundaryConditionsCorrectTheSurfaceTypes)
{
    auto g = NewImport();
    g->Load(Fixtures + "drawn-spaces.idf");
    struct TCase {
        const char* AltName;
        TXJEnveloppeSurfaceType Type;
        TXJBoundaryConditionType Boundary;
        bool Adiabatic;
    };
    const TCase cases[] = {
        {"Toit", estRoof, bctOutDoors, false},   // a ceiling outdoors
        {"SP-0-1 Top", estCeiling, bctSurface, false},   // a roof over another zone
        {"SP-1-1 Floor", estFloor, bctSurface, false},   // names compared without case
        {"SP-1-2 Floor", estSoilFloor, bctGround, false},
        {"SP-1-1 East Wall", estIntWall, bctZone, false},
        {"SP-1-2 West Wall", estIntWall, bctAdiabatic, true},
        {"SP-0-1 South Wall", estUgWall, bctFCfactorMethod, false},
        {"SP-2-3 North Wall", estExtWall, bctOutDoors, false},
    };
    for (const TCase& c : cases) {
        const TXJCustomBuildingSurface* s = Surface(*g, c.AltName);
        ASSERT_NE(s, nullptr) << c.AltName;
        EXPECT_EQ(s->TypeOfSurface(), c.Type) << c.AltName;
        EXPECT_EQ(s->OutsideBoundaryCondition(), c.Boundary) << c.AltName;
        EXPECT_EQ(s->IsAdiabatic(), c.Adiabatic) << c.AltName;
        EXPECT_TRUE(s->ConstructionName().empty()) << "materials are not imported";
    }
    // A zone-bounded surface records the other name of the zone it faces.
    EXPECT_EQ(Surface(*g, "SP-1-1 East Wall")->OutsideBoundaryObjectAltName(), "SP-1-2");
    // Each surface points back to the space of its zone.
    EXPECT_EQ(Surface(*g, "SP-1-1 Floor")->GeometricSpace(), Space(*g, "SP-1-1"));
}

TEST(TXJEplusBuildingGeometry, VerticesAndOrphansAreBoundedByTheFile)
{
    auto g = NewImport();
    g->Load(Fixtures + "drawn-spaces.idf");
    // Every complete point of a value is read, even past the count; a count beyond the block stops there.
    EXPECT_EQ(Surface(*g, "Mur sud")->Vertices().Count(), 4);
    EXPECT_EQ(Surface(*g, "SP-1-2 West Wall")->Vertices().Count(), 4);
    // The 15 m² wall hosts the 6 m² window checked below.
    EXPECT_NEAR(Surface(*g, "Mur sud")->Area(), 15, 1e-9);
    // Horizontal surfaces get their outline from their points.
    EXPECT_NEAR(Surface(*g, "Toit")->Area(), 100, 1e-9);

    const TXJCustomBuildingSurface& wall = *Surface(*g, "Mur sud");
    ASSERT_EQ(wall.Windows().Count(), 1) << "the window found by its host's other name";
    // The window's area is its own and is not subtracted from the wall's 15.
    EXPECT_NEAR(wall.Windows().Items(0)->Area(), 6, 1e-9);
    EXPECT_EQ(wall.Windows().Items(0)->TypeOfSurface(), estWindow);

    // The orphans are skipped but kept in the imported text.
    EXPECT_EQ(Surface(*g, "Orphan Wall"), nullptr);
    // Fourteen surfaces are read; the orphans are not counted.
    EXPECT_EQ(g->Surfaces().Count(), 14);
    // slOutIdf keeps the text of the classes read, even for objects the geometry skipped.
    EXPECT_TRUE(HasLine(g->slOutIdf, "Orphan Wall,"));
    EXPECT_TRUE(HasLine(g->slOutIdf, "Orphan Window,"));
    // Only the classes read are kept.
    for (const char* kept : {"Version,", "Building,", "GlobalGeometryRules,", "Zone,", "BuildingSurface:Detailed,",
                             "FenestrationSurface:Detailed,"})
        EXPECT_TRUE(HasLine(g->slOutIdf, kept)) << kept;
    // Without GMAT the material classes and the end-of-materials mark are dropped from the kept
    // text.
    for (const char* left : {"Timestep", "Material", "!***EOF MAT"}) EXPECT_FALSE(HasLine(g->slOutIdf, left)) << left;

    // A second load reads the kept text and finds the same geometry.
    g->Load();
    EXPECT_TRUE(g->GetOKLoad());
    EXPECT_EQ(g->GeometricSpaces().Count(), 5);
    EXPECT_EQ(g->Surfaces().Count(), 14);
    EXPECT_EQ(g->NbOfFloors(), 2);

    // Built as any geometry: the spaces sorted by level and section, the heights from the first of each kind.
    g->Execute();
    ASSERT_TRUE(g->GetOKLoad());
    ASSERT_EQ(g->GeometricSpaces().Count(), 5);
    // Sorted by level, then section: SP-0-1 (0,1), SP-1-0 (1,0), SP-1-1 (1,1), SP-1-2 (1,2),
    // SP-2-3 (2,1).
    const char* sorted[] = {"SP-0-1", "SP-1-0", "SP-1-1", "SP-1-2", "SP-2-3"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g->GeometricSpaces().Items(i)->Name(), sorted[i]) << i;
    // 1.2 is the plenum height of floor row 1, and 3 is the height of the level at -3.
    EXPECT_NEAR(g->PlenumHeight(), 1.2, 1e-9);
    EXPECT_NEAR(g->UnderGroundHeight(), 3, 1e-9);
    EXPECT_GT(g->GetFloorsArea(), 0);
}

TEST(TXJEplusBuildingGeometry, ASpaceOnTheTopmostLevelTakesTheLastFloor)
{
    auto g = NewImport();
    std::vector<std::string> lines;
    // Each zone is written as two lines, "Zone," and its name ending in ";".
    for (const char* zone : {"SP-1-1", "SP-2-1"}) lines.insert(lines.end(), {"Zone,", std::string(zone) + ";"});
    // Floors at 0 and 3 and no roof: level 3 is the topmost listed, not numbered by the count.
    for (const auto& [zone, z] : {std::pair<const char*, const char*>{"SP-1-1", "0"}, {"SP-2-1", "3"}}) {
        // The fields of BuildingSurface:Detailed in order: name, type Floor, construction Slab,
        // zone, Ground boundary, empty boundary object, NoSun, NoWind, view factor 0 and a count
        // of 4 vertices.
        lines.insert(lines.end(),
                     {"BuildingSurface:Detailed,", std::string(zone) + " Floor,  !- Name", "Floor,", "Slab,",
                      std::string(zone) + ",", "Ground,", ",", "NoSun,", "NoWind,", "0,", "4,"});
        const std::string zz = z;
        // The four vertices form a 10 by 10 square at height z: 100 m² on each of the two floors.
        lines.push_back("0,10," + zz + ", 10,10," + zz + ", 10,0," + zz + ", 0,0," + zz + ";");
    }
    g->Load(Text(lines));
    ASSERT_TRUE(g->GetOKLoad());
    EXPECT_EQ(g->NbOfFloors(), 1);
    EXPECT_EQ(Space(*g, "SP-1-1")->LevelNo(), 1);
    EXPECT_EQ(Space(*g, "SP-2-1")->LevelNo(), 1);
    EXPECT_EQ(Space(*g, "SP-2-1")->SectionNo(), 2);
    EXPECT_FALSE(Space(*g, "SP-2-1")->IsPlenum());
}

// The same zoned file is loaded without and with the report analysis (pelkor). The spaces and
// floors are read either way.
TEST(TXJEplusBuildingGeometry, ZonesOfAnAutomaticZoningMakeNoDrawnPlan)
{
    for (const bool pelkor : {false, true}) {
        auto g = NewImport();
        g->SetGoPelkor(pelkor);
        g->Load(Fixtures + "zoned-spaces.idf");
        EXPECT_EQ(g->VersionIdf(), 8);
        EXPECT_TRUE(g->IsNonGeometric());
        EXPECT_EQ(g->NbOfFloors(), 1);
        EXPECT_EQ(g->GetOKLoad(), pelkor) << "loaded only for the report analysis";
        ASSERT_EQ(g->GeometricSpaces().Count(), 3);
        // The zoned names give north, then east, then no orientation, with sections and reference
        // numbers 1, 2 and 3.
        const TXJOrientation faces[] = {oNorth, oEast, oUndefined};
        for (int i = 0; i < 3; ++i) {
            const TXJGeometricSpace* s = g->GeometricSpaces().Items(i);
            EXPECT_EQ(s->TypeZ(), 0);
            EXPECT_EQ(s->SectionNo(), i + 1);
            EXPECT_EQ(s->RefNo(), i + 1);
            EXPECT_EQ(s->LevelNo(), 1);
            EXPECT_EQ(s->Orientation(), faces[i]) << i;
        }
        // The construction name of the first surface is read only under pelkor.
        const TXJCustomBuildingSurface* wall = g->Surfaces().Items(0);
        EXPECT_EQ(wall->ConstructionName(), pelkor ? "Ext Wall" : "");
    }
}

// Plain names fall back to level 1 and section 1. The zone origin, north, multiplier and the
// building azimuth still come from the file, and the coordinates are world ones.
TEST(TXJEplusBuildingGeometry, PlainNamesTakeNothingFromTheNames)
{
    auto g = NewImport();
    g->Load(Fixtures + "plain-names.idf");
    ASSERT_TRUE(g->GetOKLoad());
    EXPECT_EQ(g->VersionIdf(), 9);
    EXPECT_TRUE(g->WorldCoordinates());
    EXPECT_DOUBLE_EQ(g->Azimuth(), 30);
    ASSERT_EQ(g->GeometricSpaces().Count(), 2);
    const TXJGeometricSpace& office = *Space(*g, "Office");
    EXPECT_EQ(office.TypeZ(), 2);
    EXPECT_EQ(office.AltName(), "Bureaux");
    EXPECT_EQ(office.LevelNo(), 1);
    EXPECT_EQ(office.SectionNo(), 1);
    EXPECT_DOUBLE_EQ(office.Multiplier(), 3);
    EXPECT_DOUBLE_EQ(office.Vertices().Origin.x, 10);
    EXPECT_DOUBLE_EQ(office.Vertices().Origin.y, 20);
    EXPECT_DOUBLE_EQ(office.Vertices().Rotation(), 45) << "the zone's north and the building's";
    EXPECT_EQ(Space(*g, "Office-Core")->TypeZ(), 2);

    // Without imported materials a glass door of plain names is a window; version 9 windows have no shading
    // control field.
    const TXJCustomBuildingSurface& wall = *Surface(*g, "Office South Wall");
    ASSERT_EQ(wall.Windows().Count(), 1);
    EXPECT_EQ(wall.Windows().Items(0)->TypeOfSurface(), estWindow);
    EXPECT_EQ(wall.Windows().Items(0)->Vertices().Count(), 4);
    // The plain-names window is read with its four points and 2.1 m² area.
    EXPECT_NEAR(wall.Windows().Items(0)->Area(), 2.1, 1e-9);
    // Site:Location is not among the kept classes.
    EXPECT_FALSE(HasLine(g->slOutIdf, "Site:Location"));
}

TEST(TXJEplusBuildingGeometry, ImportedMaterialsComeFirstInTheImportedText)
{
    // GMAT=1 turns on the import of materials, checked through ImportMaterials before loading.
    auto g = NewImport({"GMAT=1"});
    ASSERT_TRUE(g->ImportMaterials());
    g->Load(Fixtures + "plain-names.idf");
    ASSERT_TRUE(g->GetOKLoad());
    const plat::TStringList& out = g->slOutIdf;
    ASSERT_GE(out.Count(), 1);
    // The materials lead the kept text, starting with a WindowMaterial:Glazing object.
    EXPECT_EQ(out.Get(0), "WindowMaterial:Glazing,");
    // The loop keeps the last occurrence of the mark, and a value above 0 proves material lines
    // precede it.
    int mark = -1;
    for (int i = 0; i < out.Count(); ++i)
        if (out.Get(i) == "!***EOF MAT") mark = i;
    ASSERT_GT(mark, 0);
    EXPECT_TRUE(HasLine(out, "Material,"));
    EXPECT_TRUE(HasLine(out, "Construction,"));
    // From the mark to the end no line is "Material,", so all materials sit before the mark.
    for (int i = mark; i < out.Count(); ++i) {
        EXPECT_NE(out.Get(i), "Material,") << "materials before the mark only";
    }
    const TXJCustomBuildingSurface& wall = *Surface(*g, "Office South Wall");
    // With materials imported, constructions are read. The same window seen as estWindow above is
    // now a glass door with its glazing construction.
    EXPECT_EQ(wall.ConstructionName(), "Partition");
    ASSERT_EQ(wall.Windows().Count(), 1);
    EXPECT_EQ(wall.Windows().Items(0)->TypeOfSurface(), estGlassDoor);
    EXPECT_EQ(wall.Windows().Items(0)->ConstructionName(), "Clear 3mm");
}

// A missing file leaves version 0 and no spaces; the load reports failure instead of throwing.
TEST(TXJEplusBuildingGeometry, AMissingFileLoadsNothing)
{
    auto g = NewImport();
    g->Load(Fixtures + "absent.idf");
    EXPECT_FALSE(g->GetOKLoad());
    EXPECT_EQ(g->VersionIdf(), 0);
    EXPECT_EQ(g->GeometricSpaces().Count(), 0);
}

}   // namespace
