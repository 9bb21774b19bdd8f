/*
 * Checks the values building surfaces and spaces hand to the simulation input for each calculation
 * engine. A small template library is written to a temporary file and loaded, and a one-space
 * building is drawn. Each test then runs a surface or space step and compares the lines appended
 * to ListInput or the named values left in ListVal. The fixture builds the building with or
 * without a calculation of a given engine and a Mode22 value, so the same drawn space yields
 * engine-specific fields.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomThermalSpace.h"
#include "TXJFenestrationSurface.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"

namespace {

// Records the polygons a building that takes them would write.
class TPolygonBuilding : public TXJCustomBuilding {
public:
    using TXJCustomBuilding::TXJCustomBuilding;
    // Records each call as the tag and the point count, so a test can tell whether a floor was
    // handed over as a polygon and with how many points; a square floor gives "<tag>:4".
    void AddPolygon(const std::string& cTag, const std::vector<rTXJxyzValues>& Points) override
    {
        Polygons.push_back(cTag + ":" + std::to_string(Points.size()));
    }
    std::vector<std::string> Polygons;
};

// Counter-clockwise 10 m square seen from above; its edges run south, east, north and west in that
// order, the order the boundary codes given to CreateGeometricSpace follow.
const aTXJxyzValues Square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

class TSurfaceEngineFieldsTest : public ::testing::Test {
protected:
    // Globals are reset and factories and links registered before each test; the rectangle
    // geometry is made to create the base geometry class, so spaces are drawn by hand rather than
    // from a footprint.
    void SetUp() override
    {
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        RegisterProjectLinks();
        ModelFactories().SetGeometry(bgtRectangle, [] {
            return std::unique_ptr<TXJCustomBuildingGeometry>(XJCreate<TXJCustomBuildingGeometry>());
        });
    }
    // The building goes before the calculation because it was given a raw pointer to it; resetting
    // the globals lets the next test start without this test's template library.
    void TearDown() override
    {
        Building.reset();
        Calculation.reset();
        InitSimulationGlobals();
    }

    // A building of that engine (none: without calculation) with one drawn space of walls, a floor and a roof.
    TXJGeometricSpace* Make(TXJCalculationType engine, int mode22)
    {
        // ctUndefined leaves Calculation empty, so the building is given a null calculation, as in
        // the first two tests.
        if (engine != ctUndefined) {
            Calculation = XJCreate<TXJCustomCalculation>();
            Calculation->SetTypeOf(engine);
        }
        Building = std::make_unique<TPolygonBuilding>(nullptr, Calculation.get(), nullptr);
        Geometry = Building->NewGeometry(bgtRectangle);
        Geometry->SetMode22(mode22);
        Geometry->SetWallsHeight(3);
        // Boundary codes per edge: -3 south, -2 east and -4 west make exterior walls, while 21
        // makes the north edge an interior wall facing edge 1 of section 2, a space that is never
        // created.
        TXJGeometricSpace* g = Geometry->CreateGeometricSpace(0, 0, 4, false, false, {}, 0, Square, {-3, -2, 21, -4});
        // Walls come from the boundary codes, the floor at 0 and the roof at 3 m close the 10 × 10
        // × 3 space, and ExecuteSum runs last so its totals include every surface.
        g->AddWallsAndWindows();
        g->NewFloorOrCeiling(estFloor, 0, 4, Square);
        g->NewFloorOrCeiling(estRoof, 3, 4, Square);
        g->ExecuteSum();
        return g;
    }

    // The building space and thermal space at the first space's position.
    TXJCustomBuildingSpace* AddBuildingSpace()
    {
        // RefNo 1 ties this building space to the first geometric space, and a thermal space is
        // attached to it; the window and soil floor tests read glass type and floor transmittance
        // from it.
        auto bs = XJCreate<TXJCustomBuildingSpace>(Building.get());
        TXJCustomBuildingSpace* space = bs.get();
        Building->BuildingSpaces().Add(std::move(bs));
        space->SetRefNo(1);
        auto ts = XJCreate<TXJCustomThermalSpace>();
        ts->SetBuildingSpace(space);
        Building->ThermalSpaces().Add(std::move(ts));
        return space;
    }

    TXJInputFile& Library(const std::string& text)
    {
        // The text is written to the temporary directory and loaded as the global template
        // library; the returned input file is where the surface steps append their lines.
        std::ofstream(Dir / "lib.txt") << text;
        return SimulationGlobals().LoadTemplateLibrary(Dir / "lib.txt");
    }

    // Returns the first surface of the given type in creation order, or null if the space has
    // none.
    TXJCustomBuildingSurface* First(TXJGeometricSpace* g, TXJEnveloppeSurfaceType t)
    {
        for (int i = 0; i < g->Surfaces().Count(); ++i)
            if (g->Surfaces().Items(i)->TypeOfSurface() == t) return g->Surfaces().Items(i);
        return nullptr;
    }

    // Declared before the building members, so these registrations are destroyed after them.
    TXJScopedBuildingLinks FLinks;
    TXJScopedModelLinks FModelLinks;
    TXJScopedFactory FFactory;
    TempDir Dir{"surface-fields"};
    std::unique_ptr<TXJCustomCalculation> Calculation;
    std::unique_ptr<TPolygonBuilding> Building;
    TXJCustomBuildingGeometry* Geometry = nullptr;
};

TEST_F(TSurfaceEngineFieldsTest, EnergyPlusSurfacesWithTheirVertices)
{
    // Each bracketed header names a template section and each <#...> marker a field to fill; the
    // south wall uses BSURF and one VERTI line per vertex, and LAY2IW serves the interior wall.
    TXJInputFile& input = Library("[==BSURF==]\nB <#TAG> <#TYPE> <#OBCOND> <#SUNEX> <#WINDEX> <#NBVERT> <#ALTNAME>\n"
                                  "[==VERTI==]\nV <#VNO> <#VTX> <#VTZ><#SEP>\n[==LAY2IW==]\nL2\n");
    TXJGeometricSpace* g = Make(ctUndefined, -1);
    TXJCustomBuildingSurface* south = First(g, estExtWall);
    // The comma, semicolon and newline in this alternative name come out as underscores, as the
    // expected line shows.
    south->SetAltName("a,b;c\nd");
    // A surface list holding the south wall alone, so ExecuteLoad writes only its lines after the
    // count taken just before.
    auto only = XJCreate<TXJBuildingSurfaces>(Geometry, false);
    only->AddRef(south);
    const int before = input.ListInput.Count();
    only->ExecuteLoad();
    // Vertices start at the top of the wall's first end and go down and along it, each giving the
    // position along the wall and the height with three decimals; the last one ends in ';' instead
    // of ','.
    const std::vector<std::string> expected = {"B ZC-1-1-EW-1 Wall Outdoors SunExposed WindExposed 4 a_b_c_d",
                                               "V 0 0.000 3.000,", "V 1 0.000 0.000,", "V 2 10.000 0.000,",
                                               "V 3 10.000 3.000;"};
    ASSERT_EQ(input.ListInput.Count(), before + static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(input.ListInput.Get(before + static_cast<int>(i)), expected[i]) << i;
    only->Clear();

    // An interior wall gets its layer section once; the neighbour's side is named.
    TXJCustomBuildingSurface* inner = First(g, estIntWall);
    EXPECT_EQ(inner->OutsideBoundaryIndex(), 21);
    // Called twice, yet the checks below show one L2 line, directly after the last vertex line.
    inner->ExecuteLayers();
    inner->ExecuteLayers();
    EXPECT_EQ(input.ListInput.Get(input.ListInput.Count() - 1), "L2");
    EXPECT_EQ(input.ListInput.Get(input.ListInput.Count() - 2), "V 3 10.000 3.000;") << "once";
}

TEST_F(TSurfaceEngineFieldsTest, EnergyPlusZoneFields)
{
    // XORIG and ZORIG take the x and z of the level origin; MULTI, AREA, plenum and addarea come
    // from the space.
    TXJInputFile& input = Library("[==ZONE==]\nZ <#XORIG> <#ZORIG> <#MULTI> <#AREA> <#plenum> <#addarea>\n");
    TXJGeometricSpace* walled = Make(ctUndefined, -1);
    TXJGeometricLevel* level = Geometry->NewLevel(1);
    level->Origin = {100, 0, 3};
    walled->SetLevel(level);
    walled->Execute();
    // ListVal keeps the named values of the last step, so a HEIGHT entry shows whether the zone
    // had to be given a height.
    EXPECT_EQ(input.ListVal.IndexOfName("HEIGHT"), -1) << "walls and a flat roof";
    EXPECT_EQ(input.ListInput.Get(0), "Z 100.000 3.000 1 100 0 1");

    // A plenum space at section index 1 with no boundary codes and so no walls: its zone line gets
    // a HEIGHT value, plenum 1 and addarea 0.
    TXJGeometricSpace* bare = Geometry->CreateGeometricSpace(0, 1, 4, true, false, {}, 0, Square, {});
    bare->ExecuteSum();
    bare->Execute();
    EXPECT_EQ(input.ListVal.Values("HEIGHT"), input.ListVal.Values("VOLUME"));
    EXPECT_NE(input.ListVal.IndexOfName("HEIGHT"), -1) << "no wall";
    EXPECT_EQ(input.ListVal.Values("plenum"), "1");
    EXPECT_EQ(input.ListVal.Values("addarea"), "0");
}

TEST_F(TSurfaceEngineFieldsTest, DoeEnvelopeFieldsByEngineAndMode)
{
    struct TCase {
        TXJCalculationType Engine;
        int Mode22;
        int FloorMode, InnerMode;
        bool RoofSize;
    };
    // Each case gives the engine, Mode22, the GEOM values expected for floor and interior wall,
    // and whether the roof gets H_RO; Mode22 2 gives -1 for both, and ctDOE2 gives the modes of
    // ctDOE22 with Mode22 1 but no roof size.
    for (const TCase& c : {TCase{ctDOE22, 1, 3, 1, true}, {ctDOE22, 2, -1, -1, true}, {ctDOE2, 1, 3, 1, false}}) {
        // The library is reloaded and cleared each round, so values left by the previous engine
        // cannot pass the checks.
        TXJInputFile& input = Library("[==EW1==]\n[==FL1==]\n[==IW1==]\n[==RO1==]\n");
        input.clear();
        TXJGeometricSpace* g = Make(c.Engine, c.Mode22);
        TXJCustomBuildingSurface* wall = First(g, estExtWall);
        wall->ExecuteEnvelop();
        EXPECT_EQ(input.ListVal.Values("TAGSU"), "EW");
        EXPECT_EQ(input.ListVal.Values("TYPE_EW"), "EXTERIOR-WALL");
        EXPECT_EQ(input.ListVal.Values("GEOM_EW"), "-1");
        EXPECT_EQ(input.ListVal.Values("LOC_EW"), "SPACE-V1");
        // The 10 m wall in feet: 10 × 3.2808 = 32.808, written as 32.81.
        EXPECT_EQ(input.ListVal.Values("W_EW"), "32.81") << "feet, 2 decimals";
        EXPECT_EQ(input.ListVal.IndexOfName("NEXT_EW"), -1) << "no neighbour";

        First(g, estFloor)->ExecuteEnvelop();
        EXPECT_EQ(input.ListVal.Values("GEOM_FL"), std::to_string(c.FloorMode));
        EXPECT_EQ(input.ListVal.Values("LOC_FL"), "BOTTOM");
        // Only floor mode 3 makes the floor hand its polygon to the building; the square floor
        // gives its tag with 4 points.
        EXPECT_EQ(Building->Polygons.size(), c.FloorMode == 3 ? 1u : 0u);
        if (!Building->Polygons.empty()) {
            EXPECT_EQ(Building->Polygons[0], First(g, estFloor)->GetTag() + ":4");
        }

        TXJCustomBuildingSurface* inner = First(g, estIntWall);
        // The interior wall is made to face its own space, so NEXT_IW has a known tag to compare
        // with.
        inner->SetNextToSpace(g);
        inner->ExecuteEnvelop();
        EXPECT_EQ(input.ListVal.Values("GEOM_IW"), std::to_string(c.InnerMode));
        EXPECT_EQ(input.ListVal.Values("NEXT_IW"), g->GetTag());

        First(g, estRoof)->ExecuteEnvelop();
        EXPECT_EQ(input.ListVal.Values("LOC_RO"), "TOP");
        EXPECT_EQ(input.ListVal.IndexOfName("H_RO") >= 0, c.RoofSize) << c.Engine;
        // Released in this order each round because the building holds the calculation by raw
        // pointer; the next Make builds both anew.
        Building.reset();
        Calculation.reset();
    }
}

TEST_F(TSurfaceEngineFieldsTest, WindowConstructionsByEngineAndGlass)
{
    struct TCase {
        TXJCalculationType Engine;
        TXJGlassType Glass;
        std::string Expected;
    };
    // EnergyPlus with a glass type gives a glazing name and without one falls back on a CST-WD
    // construction; both DOE engines give GLA-S.1 in these cases.
    for (const TCase& c : {TCase{ctEPlus, gt2004, "Dbl Clr 6mm/13mm Air"},
                           {ctEPlus, gtUndefined, "CST-WD-S.1"},
                           {ctDOE22, gt2004, "GLA-S.1"},
                           {ctDOE2, gtUndefined, "GLA-S.1"}}) {
        Make(c.Engine, -1);
        // The 0.3 south ratio lets NewWindow on the south wall create a window; its glass type is
        // read from the south window of the building space added next.
        Geometry->SetWindowToWallRatio(oSouth, 0.3);
        TXJGeometricSpace* g = Geometry->GeometricSpaces().Items(0);
        TXJCustomBuildingSpace* bs = AddBuildingSpace();
        bs->OutsideWindows().WindowOfOrientation(oSouth)->SetGlassType(c.Glass);
        TXJCustomBuildingSurface* window = First(g, estExtWall)->NewWindow(6.0);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetConstructionName(), c.Expected) << c.Engine << " " << c.Glass;
        window->SetConstructionName("Vitrage, clair");
        EXPECT_EQ(window->GetConstructionName(), "Vitrage, clair") << "a name given is kept";
        Building.reset();
        Calculation.reset();
    }
}

TEST_F(TSurfaceEngineFieldsTest, SoilFloorLayerAtTheLeastAreaTheMethodAccepts)
{
    TXJInputFile& input = Library("[==LAY3UF.2==]\nL3 <#LAY_3> <#SAREA> <#PERIM>\n");
    // The soil floor is added to the space already drawn, so ExecuteSum runs again to take it into
    // the totals.
    TXJGeometricSpace* g = Make(ctEPlus, -1);
    TXJCustomBuildingSpace* bs = AddBuildingSpace();
    TXJCustomBuildingSurface* soil = g->NewFloorOrCeiling(estSoilFloor, 0, 4, Square);
    g->ExecuteSum();
    // The exposed perimeter is the south, east and west walls, 3 × 10 m; the north edge is
    // interior.
    ASSERT_DOUBLE_EQ(soil->ExternalPerimeter(), 30) << "the interior wall is not exposed";
    struct TCase {
        double Transmittance;
        const char* Line;
    };
    // k = F x 30 x 1.730734666371327: 0.5 gives 25.96 (area kept), 10 gives 519.22 (area raised to 0.242 k).
    for (const TCase& c : {TCase{0.5, "L3 CST-UF-1.1 100.00 30.00"}, {10, "L3 CST-UF-1.1 125.65 30.00"}}) {
        // The floor factor of the building space feeds k; the LAY3UF.2 line gives construction,
        // area and perimeter with two decimals.
        bs->Floor().SetThermTransFac(c.Transmittance);
        soil->ExecuteLayers();
        EXPECT_EQ(input.ListInput.Get(input.ListInput.Count() - 1), c.Line);
    }
    soil->SetIsAdiabatic(true);
    const int before = input.ListInput.Count();
    soil->ExecuteLayers();
    EXPECT_EQ(input.ListInput.Count(), before) << "an adiabatic soil floor has no layer";
}

}   // namespace
