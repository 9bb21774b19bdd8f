/*
 * Checks how drawn spaces and surfaces name themselves and what they hand to their building
 * spaces. Tags are built from level, section, surface type and count, and construction names from
 * type, orientation and position. A building space finds its geometric space by reference number,
 * and areas and heights are converted to feet. The fixture builds a building without calculation,
 * and its Space helper creates a geometric space with a building space and a thermal space whose
 * reference number is their running count, so the n-th of each belong together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomThermalSpace.h"
#include "TXJFenestrationSurface.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"

namespace {

// A building without a calculation whose drawn geometry holds hand-made spaces, each with its building space
// and thermal space at the same position.
class TSurfaceNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        ModelFactories().SetGeometry(bgtRectangle, [] {
            return std::unique_ptr<TXJCustomBuildingGeometry>(XJCreate<TXJCustomBuildingGeometry>());
        });
        // No calculation, so tags take the plain ZC form the first test checks.
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
        Geometry = Building->NewGeometry(bgtRectangle);
    }
    void TearDown() override
    {
        Building.reset();
        InitSimulationGlobals();
    }

    // Level and section are given 1-based and passed 0-based; the new building space takes the
    // running count as RefNo, which ties it to the geometric space created at the same position.
    TXJGeometricSpace* Space(int level, int section, bool plenum)
    {
        const aTXJxyzValues square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        TXJGeometricSpace* g =
            Geometry->CreateGeometricSpace(level - 1, section - 1, 4, plenum, false, {}, 0, square, {});
        auto bs = XJCreate<TXJCustomBuildingSpace>(Building.get());
        TXJCustomBuildingSpace* space = bs.get();
        Building->BuildingSpaces().Add(std::move(bs));
        space->SetRefNo(Building->BuildingSpaces().Count());
        auto ts = XJCreate<TXJCustomThermalSpace>();
        ts->SetBuildingSpace(space);
        Building->ThermalSpaces().Add(std::move(ts));
        return g;
    }

    TXJScopedBuildingLinks FLinks;
    TXJScopedModelLinks FModelLinks;
    TXJScopedFactory FFactory;
    std::unique_ptr<TXJCustomBuilding> Building;
    TXJCustomBuildingGeometry* Geometry = nullptr;
};

TEST_F(TSurfaceNamesTest, TagsOfSpacesSurfacesAndWindows)
{
    TXJGeometricSpace* g = Space(1, 2, false);
    EXPECT_EQ(g->GetTag(), "ZC-1-2") << "no calculation";
    EXPECT_EQ(g->GetAltName(), "ZC-1-2");
    TXJCustomBuildingSurface* third = nullptr;
    for (int edge = 1; edge <= 3; ++edge) {
        // Three exterior walls on edges 1 to 3; the third gets the count 3 in its tag.
        third = g->NewWall(estExtWall);
        third->AddVertices(edge, 3);
        third->ExecuteSum();
    }
    EXPECT_EQ(third->GetTag(), "ZC-1-2-EW-3");
    EXPECT_EQ(third->Name(), third->GetTag());
    // A window's tag extends its wall's tag with WD and its count.
    TXJFenestrationSurface* wd = third->NewWindow(5.0);
    ASSERT_NE(wd, nullptr);
    EXPECT_EQ(wd->GetTag(), "ZC-1-2-EW-3-WD-1");
    // An adiabatic wall adds .0 to its tag; lookups by tag and by alternative name ignore case, as
    // the lowercase queries show.
    third->SetIsAdiabatic(true);
    EXPECT_EQ(third->GetTag(), "ZC-1-2-EW-3.0");
    EXPECT_EQ(Geometry->Surfaces().FindItem("zc-1-2-ew-3.0"), third);
    EXPECT_EQ(Geometry->GeometricSpaces().FindSpaceFromAltNAme("zc-1-2"), g);

    TXJCustomBuildingSurface* floor = g->NewBuildingSurface(estFloor);
    // With a surface boundary the name comes from the boundary surface; with a zone boundary it
    // comes from the alternative name set on the floor, given in lowercase and returned as ZC-1-2.
    floor->SetOutsideBoundaryCondition(bctSurface);
    floor->SetOutsideBoundaryObject(third);
    EXPECT_EQ(floor->GetOutsideBoundaryName(), "ZC-1-2-EW-3.0") << "through the boundary surface's alternative name";
    floor->SetOutsideBoundaryObjectAltName("zc-1-2");
    floor->SetOutsideBoundaryCondition(bctZone);
    EXPECT_EQ(floor->GetOutsideBoundaryName(), "ZC-1-2");
}

TEST_F(TSurfaceNamesTest, ConstructionNames)
{
    TXJGeometricSpace* zone = Space(1, 1, false);
    // Section 0 is passed on as -1; this plenum lies on the same level as the zone.
    TXJGeometricSpace* plenum = Space(1, 0, true);
    Geometry->ExecuteSum0();
    const aTXJxyzValues square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

    // A wall running north-west at 30 degrees from north faces north-east, east the larger share; at 60
    // degrees north is.
    auto diagonal = [&](double dx, double dy) {
        TXJCustomBuildingSurface* w = zone->NewWall(estExtWall);
        for (const rTXJxyzValues& p : {rTXJxyzValues{0, 0, 3}, {0, 0, 0}, {dx, dy, 0}, {dx, dy, 3}})
            w->Vertices().AddNew(p);
        w->ExecuteSum();
        return w;
    };
    EXPECT_EQ(diagonal(-5, 8.660254037844386)->GetConstructionName(), "CST-EW-E.1");
    TXJCustomBuildingSurface* north = diagonal(-8.660254037844386, 5);
    EXPECT_EQ(north->GetConstructionName(), "CST-EW-N.1");
    north->SetIsAdiabatic(true);
    // Adiabatic drops the orientation from the name and ends it in .0.
    EXPECT_EQ(north->GetConstructionName(), "CST-EW.0");

    // Suffixes in these cases: zone floor .1, plenum floor .2, zone ceiling .2 under the plenum,
    // plenum ceiling .1, interior wall .0 and roof over the plenum .2.
    EXPECT_EQ(zone->NewFloorOrCeiling(estFloor, 0, 4, square)->GetConstructionName(), "CST-FL.1");
    EXPECT_EQ(plenum->NewFloorOrCeiling(estFloor, 3, 4, square)->GetConstructionName(), "CST-FL.2");
    EXPECT_EQ(zone->NewFloorOrCeiling(estCeiling, 3, 4, square)->GetConstructionName(), "CST-CL.2")
        << "a plenum lies above on its level";
    EXPECT_EQ(plenum->NewFloorOrCeiling(estCeiling, 3.6, 4, square)->GetConstructionName(), "CST-CL.1");
    EXPECT_EQ(zone->NewWall(estIntWall)->GetConstructionName(), "CST-IW.0");
    EXPECT_EQ(plenum->NewFloorOrCeiling(estRoof, 3.6, 4, square)->GetConstructionName(), "CST-RO.2");
    EXPECT_EQ(zone->NewFloorOrCeiling(estSoilFloor, 0, 4, square)->GetConstructionName(), "CST-UF.1")
        << "no EnergyPlus calculation: no number";
    EXPECT_EQ(zone->NewWall(estUgWall)->GetConstructionName(), "CST-UW.1");

    TXJCustomBuildingSurface* given = zone->NewWall(estExtWall);
    given->SetConstructionName("Mur donné");
    EXPECT_EQ(given->GetConstructionName(), "Mur donné");
    // A surface made on its own belongs to no space, so it has no building space to name it from.
    auto alone = XJCreate<TXJCustomBuildingSurface>();
    alone->SetTypeOfSurface(estExtWall);
    EXPECT_EQ(alone->GetConstructionName(), "") << "no building space";
}

TEST_F(TSurfaceNamesTest, BuildingSpaceExtentIsItsGeometricSpace)
{
    TXJGeometricSpace* g = Space(1, 1, false);
    TXJCustomBuildingSpace* bs = Building->BuildingSpaces().Items(0);
    // RefNo 1 finds the first geometric space; after RefNo 5 nothing matches, and the extent falls
    // back to 0.
    EXPECT_EQ(bs->GeometricSpace(), g);
    EXPECT_DOUBLE_EQ(bs->GetLength(), 10);
    EXPECT_DOUBLE_EQ(bs->GetWidth(), 10);
    bs->SetRefNo(5);
    EXPECT_EQ(bs->GeometricSpace(), nullptr);
    EXPECT_DOUBLE_EQ(bs->GetLength(), 0) << "no geometric space at its position";
}

TEST_F(TSurfaceNamesTest, SpaceValuesHandedOverInFeet)
{
    // Metres to feet and square metres to square feet.
    constexpr double ft = 3.280839895013, ft2 = 10.763910416708912862;
    Geometry->SetWallsHeight(3);
    Geometry->SetUnderGroundHeight(2);
    Geometry->SetWindowToWallRatio(oSouth, 0.5);
    const aTXJxyzValues square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (bool underGround : {false, true}) {
        // One space above ground on level 1, then one under ground whose height is the 2 m
        // underground height; all four edges are exterior.
        TXJGeometricSpace* g = Space(underGround ? 0 : 1, 1, false);
        g->SetIsUnderGround(underGround);
        g->Boundary = {-3, -2, -1, -4};
        g->AddWallsAndWindows();
        g->NewFloorOrCeiling(estSoilFloor, 0, 4, square);
        g->NewFloorOrCeiling(estRoof, underGround ? 2 : 3, 4, square);
        g->ExecuteSum();
        const int no = Building->BuildingSpaces().Count() - 1;
        TXJCustomBuildingSpace* bs = Building->BuildingSpaces().Items(no);
        // The geometric space writes its values, in feet, to the building space at this index.
        g->SetBuildingSpace(no);
        EXPECT_TRUE(bs->ForceSingleZone());
        // The floor is 100 m²; under ground there are 4 walls × 10 m × 2 m = 80 m² of underground
        // wall and no outside wall; above ground the south wall is 10 × 3 = 30 m² and its window
        // half of that, 15 m².
        EXPECT_DOUBLE_EQ(bs->ZoneArea(), 100 * ft2);
        EXPECT_DOUBLE_EQ(bs->Height(), (underGround ? 2 : 3) * ft);
        EXPECT_DOUBLE_EQ(bs->UnderGround().Area(), underGround ? 100 * ft2 : 0);
        EXPECT_DOUBLE_EQ(bs->UnderGround().WallArea(), underGround ? 80 * ft2 : 0);
        EXPECT_DOUBLE_EQ(bs->UnderGround().WallHeight(), underGround ? bs->Height() : 0);
        EXPECT_DOUBLE_EQ(bs->OutsideWalls().Height(), underGround ? 0 : bs->Height());
        EXPECT_DOUBLE_EQ(bs->OutsideWalls().WallOfOrientation(oSouth)->Area(), underGround ? 0 : 30 * ft2);
        EXPECT_NEAR(bs->OutsideWindows().WindowOfOrientation(oSouth)->Area(), underGround ? 0 : 15 * ft2, 1e-9);

        TXJCustomThermalSpace* ts = Building->ThermalSpaces().Items(no);
        // The thermal space takes its zone type from the geometric space; the underground one
        // becomes oInternal, the other oNESW.
        g->SetThermalSpace(ts);
        EXPECT_EQ(ts->TypeOfZone(), g->TypeOfZone());
        EXPECT_EQ(ts->TypeOf(), underGround ? oInternal : oNESW);
    }
    // A dummy space takes nothing; a number beyond the list does nothing.
    TXJCustomBuildingSpace* dummy = Building->BuildingSpaces().Items(0);
    dummy->SetTypeOf(bstDummy);
    dummy->SetZoneArea(1);
    Geometry->GeometricSpaces().Items(0)->SetBuildingSpace(0);
    EXPECT_DOUBLE_EQ(dummy->ZoneArea(), 1);
    Geometry->GeometricSpaces().Items(0)->SetBuildingSpace(7);
}

TEST_F(TSurfaceNamesTest, EnvelopeSectionNamedAfterTheDrawnSurface)
{
    const TempDir dir{"envelope-section"};
    // The RO1 section writes the roof's name, type and GEOM value.
    std::ofstream(dir / "lib.txt") << "[==RO1==]\nR <#NAME_RO> <#TYPE_RO> <#GEOM_RO>\n";
    TXJInputFile& input = SimulationGlobals().LoadTemplateLibrary(dir / "lib.txt");
    const aTXJxyzValues square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    TXJGeometricSpace* g = Space(1, 1, false);
    // A second space without a roof; its building space is the second one.
    Space(1, 2, false);
    g->NewFloorOrCeiling(estRoof, 3, 4, square);
    // The drawn roof names the section; a space whose geometric space has no roof falls back on the tag.
    Building->BuildingSpaces().Items(0)->Roof().ExecuteSection("-x");
    // The suffix passed to ExecuteSection is added to RO in the fallback name, as RO-x below
    // shows.
    EXPECT_EQ(input.ListInput.Get(input.ListInput.Count() - 1), "R ZC-1-1-RO-1 ROOF 0");
    Building->BuildingSpaces().Items(1)->Roof().ExecuteSection("-x");
    EXPECT_EQ(input.ListInput.Get(input.ListInput.Count() - 1), "R RO-x ROOF 0");
}

}   // namespace
