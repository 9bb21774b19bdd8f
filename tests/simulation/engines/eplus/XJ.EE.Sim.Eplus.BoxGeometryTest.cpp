// The box geometry of an EnergyPlus building without a drawn footprint: one box per thermal space, laid out
// from the areas and lengths the thermal spaces give in metres.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEplusBuildingSpace.h"
#include "TXJInputFile.h"
#include "TXJKalBuildingGeometry.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// A thermal space that answers in SI units, as the EnergyPlus one does.
class TSiThermalSpace : public TXJCustomThermalSpace {
public:
    // Set directly by NewThermal and returned unchanged, in square metres.
    double AreaM2 = 0;
    double RoofDimM = 0;
    // Wall length for each orientation, in metres; at() throws on an orientation outside the
    // array.
    TXJDirValues WallsM = {};
    double GetArea() const override { return AreaM2; }
    double GetRoofDim() const override { return RoofDimM; }
    double GetWallLengthDir(TXJOrientation o) const override { return WallsM.at(o); }
};

class TBoxSpace : public TXJEplusBuildingSpace {
public:
    using TXJEplusBuildingSpace::TXJEplusBuildingSpace;
    void InitVar() override {}
};

// Makes the protected FreeBuildingSpace and the base constructors usable from the tests.
class TTestBuilding : public TXJCustomBuilding {
public:
    using TXJCustomBuilding::FreeBuildingSpace;
    using TXJCustomBuilding::TXJCustomBuilding;
};

class TBoxGeometryTest : public ::testing::Test {
protected:
    // Resets the globals, then registers the factories and links. The three factories set
    // afterwards make an EnergyPlus calculation's building use TBoxSpace and TSiThermalSpace, and
    // make a building without a drawn footprint use the box geometry.
    void SetUp() override
    {
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingFactories();
        RegisterCalculationFactories();
        RegisterBuildingModelLinks();
        RegisterProjectLinks();
        // The box, as the engines register it for a building without a drawn footprint.
        ModelFactories().SetGeometry(bgtUndefined, [] {
            return std::unique_ptr<TXJCustomBuildingGeometry>(XJCreate<TXJKalBuildingGeometry>());
        });
        ModelFactories().SetSpace(ctEPlus, [](TXJCustomBuilding* b) {
            return std::unique_ptr<TXJCustomBuildingSpace>(XJCreate<TBoxSpace>(b));
        });
        ModelFactories().SetThermalSpace(
            ctEPlus, [] { return std::unique_ptr<TXJCustomThermalSpace>(XJCreate<TSiThermalSpace>()); });
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{}, TXJRuleTypes{});
        Calc = XJCreate<TXJCustomCalculation>();
        // Typed ctEPlus, so the building created from this calculation gets the spaces registered
        // above.
        Calc->SetTypeOf(ctEPlus);
        Building = std::make_unique<TTestBuilding>(Project.get(), Calc.get(), nullptr);
        // Null when the building's geometry is not the box; the first test asserts it is not null.
        Box = dynamic_cast<TXJKalBuildingGeometry*>(Building->Geometry());
    }
    void TearDown() override
    {
        // The building is destroyed before the globals are reset.
        // ZoneTypesChooseAdiabaticSurfacesAndWallKinds calls TearDown and SetUp itself, so each of
        // its cases starts from a fresh building.
        Building.reset();
        InitSimulationGlobals();
    }

    // A building space with walls of the height given in feet.
    TBoxSpace* NewSpace(double WallHeightFt)
    {
        auto* bs = dynamic_cast<TBoxSpace*>(Building->NewSpace(false));
        // The height is given in feet; the box turns it into metres with MetresPerFoot.
        bs->OutsideWalls().SetHeight(WallHeightFt);
        return bs;
    }
    // A thermal space of a zone facing o; walls of the same length north to west.
    TSiThermalSpace* NewThermal(TBoxSpace* bs, TXJThermalSpaceType z, double area, double roof, double walls,
                                TXJOrientation o = oNorth)
    {
        auto* ts = dynamic_cast<TSiThermalSpace*>(bs->NewThermalSpace());
        ts->SetTypeOfZone(z);
        ts->AreaM2 = area;
        ts->RoofDimM = roof;
        // Each orientation from oNorth to oWest gets the same length; a test may change one of
        // them afterwards.
        for (int r = oNorth; r <= oWest; ++r) ts->WallsM.at(static_cast<std::size_t>(r)) = walls;
        ts->SetThermalZone(bs->NewThermalZone(o));
        return ts;
    }
    // A wall's window share is windowFt2 / wallFt2; for example, 25 / 100 puts a window of 0.25 of
    // the wall's area on the box wall facing o.
    static void SetWindowRatio(TBoxSpace* bs, TXJOrientation o, double wallFt2, double windowFt2)
    {
        bs->OutsideWalls().WallOfOrientation(o)->SetArea(wallFt2);
        bs->OutsideWindows().WindowOfOrientation(o)->SetArea(windowFt2);
    }
    void Lay(TBoxSpace* bs)
    {
        // The box lays out only the building space set here; Execute without a space lays out
        // nothing.
        Box->SetBuildingSpace(bs);
        Box->Execute();
    }
    // Returns the surfaces of type t in the box's own order, which for walls is north, east,
    // south, west.
    static std::vector<TXJCustomBuildingSurface*> Of(const TXJGeometricSpace& g, TXJEnveloppeSurfaceType t)
    {
        std::vector<TXJCustomBuildingSurface*> found;
        for (int i = 0; i < g.Surfaces().Count(); ++i)
            if (g.Surfaces().Items(i)->TypeOfSurface() == t) found.push_back(g.Surfaces().Items(i));
        return found;
    }
    // Vertex k's absolute start point. Pt, by contrast, is measured from the box's own origin.
    static rTXJxyzValues Abs(const TXJCustomBuildingSurface& s, int k) { return s.Vertices().Items(k)->PtAbs.Start; }

    // These scoped objects restore the factories and links when each test ends.
    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    std::unique_ptr<TXJProject> Project;
    std::unique_ptr<TXJCustomCalculation> Calc;
    std::unique_ptr<TTestBuilding> Building;
    TXJKalBuildingGeometry* Box = nullptr;
};

void ExpectPoint(const rTXJxyzValues& p, double x, double y, double z, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
    EXPECT_NEAR(p.z, z, 1e-9) << what;
}

TEST_F(TBoxGeometryTest, HundredSquareMetreSpaceMakesAClosedBox)
{
    ASSERT_NE(Box, nullptr);
    TBoxSpace* bs = NewSpace(10);
    SetWindowRatio(bs, oNorth, 100, 25);
    SetWindowRatio(bs, oSouth, 100, 40);
    // 100 m² with a 10 m roof side and 10 m walls gives a 10 by 10 m box; the zone faces east.
    NewThermal(bs, tstWithFloorRoof, 100, 10, 10, oEast);
    Lay(bs);

    const double h = 10 * MetresPerFoot;
    EXPECT_DOUBLE_EQ(Box->WallsHeight(), h);
    ASSERT_EQ(Box->GeometricSpaces().Count(), 1);
    ASSERT_EQ(bs->GeometricSpaces().Count(), 1);
    const TXJGeometricSpace& g = *Box->GeometricSpaces().Items(0);
    EXPECT_EQ(bs->GeometricSpaces().Items(0), &g) << "the building space refers to its box";
    EXPECT_EQ(g.LevelNo(), 1);
    EXPECT_EQ(g.SectionNo(), 1);
    // In square metres, as the thermal space gives it.
    EXPECT_DOUBLE_EQ(g.Area(), 100);
    EXPECT_TRUE(g.IsConvex());
    ASSERT_EQ(Box->Levels().Count(), 1);
    EXPECT_EQ(g.Level(), Box->Levels().Items(0));

    const auto floors = Of(g, estSoilFloor);
    const auto roofs = Of(g, estRoof);
    ASSERT_EQ(floors.size(), 1u);
    ASSERT_EQ(roofs.size(), 1u);
    EXPECT_FALSE(floors[0]->IsAdiabatic());
    EXPECT_FALSE(roofs[0]->IsAdiabatic());
    EXPECT_NEAR(floors[0]->Area(), 100, 1e-9);
    EXPECT_NEAR(roofs[0]->Area(), 100, 1e-9);
    // The floor runs clockwise seen from above, the roof anticlockwise at the wall height.
    ExpectPoint(Abs(*floors[0], 0), 0, 10, 0, "floor c3");
    ExpectPoint(Abs(*floors[0], 1), 10, 10, 0, "floor c2");
    ExpectPoint(Abs(*floors[0], 3), 0, 0, 0, "floor c0");
    ExpectPoint(Abs(*roofs[0], 0), 0, 0, h, "roof c0");
    ExpectPoint(Abs(*roofs[0], 1), 10, 0, h, "roof c1");

    const auto walls = Of(g, estExtWall);
    ASSERT_EQ(walls.size(), 4u);
    const TXJOrientation faces[] = {oNorth, oEast, oSouth, oWest};
    // The window shares come from SetWindowRatio: 25/100 on the north wall and 40/100 on the south
    // wall.
    const double windows[] = {0.25, 0, 0.4, 0};
    for (int r = 0; r < 4; ++r) {
        const TXJCustomBuildingSurface& w = *walls[static_cast<std::size_t>(r)];
        EXPECT_EQ(w.Direction(), faces[r]) << r;
        // Outside boundaries are numbered -1 to -4, in the same north, east, south, west order.
        EXPECT_EQ(w.OutsideBoundaryIndex(), -(r + 1)) << r;
        EXPECT_FALSE(w.IsAdiabatic()) << r;
        EXPECT_NEAR(w.Length(), 10, 1e-9) << r;
        EXPECT_NEAR(w.Height(), h, 1e-9) << r;
        ASSERT_EQ(w.Windows().Count(), windows[r] > 0 ? 1 : 0) << r;
        if (windows[r] > 0) {
            // For the north wall: 10 m × h × 0.25.
            EXPECT_NEAR(w.Windows().Items(0)->Area(), 10 * h * windows[r], 1e-9) << r;
        }
    }
    // The four walls close the square: each ends where the one after it, clockwise, starts.
    ExpectPoint(Abs(*walls[0], 1), 10, 10, 0, "north wall starts at the north-east corner");
    for (std::size_t r = 0; r < 4; ++r) {
        const rTXJxyzValues end = Abs(*walls[r], 2);
        // For r = 0, the north wall's end (vertex 2) is compared with the west wall's start
        // (vertex 1), taken at floor level.
        ExpectPoint(Abs(*walls[(r + 3) % 4], 1), end.x, end.y, 0, "corner");
    }
    // The box's area follows the building space's area, scaled by this factor.
    EXPECT_NEAR(Box->GetArea(), bs->GetArea() * 0.09290304000000699, 1e-12);

    // The next building space starts a column 5 m beyond the box.
    ExpectPoint(Box->Origin(), 15, 0, 0, "next column");
    const TXJGeometricLevel& level = *Box->Levels().Items(0);
    // The level's extents include the 5 m gap: 10 + 5 = 15 in x and again in y.
    EXPECT_DOUBLE_EQ(level.Vmax.x, 15);
    EXPECT_DOUBLE_EQ(level.Vmax.y, 15);
    EXPECT_DOUBLE_EQ(level.Delta.x, 15);
}

TEST_F(TBoxGeometryTest, ZoneTypesChooseAdiabaticSurfacesAndWallKinds)
{
    struct TCase {
        TXJThermalSpaceType Zone;
        double WallHeightFt;
        bool FloorAdiabatic;
        bool RoofAdiabatic;
        int ExtWalls;
        int UgWalls;
        double RoofZ;   // above the box's floor, m
    };
    // Heights in metres: 10 ft of wall above ground and 8 ft underground.
    const double h = 10 * MetresPerFoot, ug = 8 * MetresPerFoot;
    const TCase cases[] = {
        {tstNoFloorRoof, 10, true, true, 4, 0, h},        {tstWithFloor, 10, false, true, 4, 0, h},
        {tstWithRoof, 10, true, false, 4, 0, h},          {tstUnderGround, 10, false, true, 0, 4, ug},
        {tstSplitUnderGround, 0, false, false, 0, 4, ug}, {tstSplitUnderGround, 10, false, false, 4, 4, h + ug},
    };
    for (const TCase& c : cases) {
        TearDown();
        SetUp();
        TBoxSpace* bs = NewSpace(c.WallHeightFt);
        // An underground part of 400 ft² with 8 ft walls and no wall area.
        bs->UnderGround().SetEnabled(true);
        bs->UnderGround().SetWallHeight(8);
        bs->UnderGround().SetArea(400);
        bs->UnderGround().SetWallArea(0);
        NewThermal(bs, c.Zone, 100, 10, 10);
        Lay(bs);
        ASSERT_EQ(Box->GeometricSpaces().Count(), 1);
        const TXJGeometricSpace& g = *Box->GeometricSpaces().Items(0);
        const int zone = static_cast<int>(c.Zone);
        // Underground and split spaces lie on level 0; the others lie on level 1.
        EXPECT_EQ(g.LevelNo(), c.Zone == tstUnderGround || c.Zone == tstSplitUnderGround ? 0 : 1) << zone;
        EXPECT_EQ(Of(g, estSoilFloor)[0]->IsAdiabatic(), c.FloorAdiabatic) << zone;
        EXPECT_EQ(Of(g, estRoof)[0]->IsAdiabatic(), c.RoofAdiabatic) << zone;
        // For a split space with 10 ft walls, the roof stands 8 ft plus 10 ft above the box's
        // floor. With no wall height, it stands at 8 ft only.
        EXPECT_NEAR(Of(g, estRoof)[0]->Vertices().Items(0)->Pt.Start.z, c.RoofZ, 1e-9) << zone;
        const auto ext = Of(g, estExtWall);
        const auto ugWalls = Of(g, estUgWall);
        EXPECT_EQ(static_cast<int>(ext.size()), c.ExtWalls) << zone;
        ASSERT_EQ(static_cast<int>(ugWalls.size()), c.UgWalls) << zone;
        for (const TXJCustomBuildingSurface* w : ext) {
            // Above the underground part of a split space.
            const double base = c.Zone == tstSplitUnderGround ? ug : 0;
            EXPECT_NEAR(w->Vertices().Items(1)->Pt.Start.z, base, 1e-9) << zone;
        }
        for (const TXJCustomBuildingSurface* w : ugWalls) {
            // Without underground wall area: adiabatic, as long as the side of the underground area.
            EXPECT_TRUE(w->IsAdiabatic()) << zone;
            // The side of a 400 ft² square is 20 ft, converted to metres.
            EXPECT_NEAR(w->Length(), std::sqrt(400.0) * MetresPerFoot, 1e-9) << zone;
            EXPECT_NEAR(w->Height(), ug, 1e-9) << zone;
            EXPECT_EQ(w->Windows().Count(), 0) << zone;
        }
    }
}

TEST_F(TBoxGeometryTest, UndergroundWallsShareTheWallLengthOfTheSpace)
{
    TBoxSpace* bs = NewSpace(10);
    bs->UnderGround().SetEnabled(true);
    bs->UnderGround().SetWallHeight(8);
    bs->UnderGround().SetArea(400);
    bs->UnderGround().SetWallArea(640);   // 80 ft of wall, 20 ft a side
    NewThermal(bs, tstUnderGround, 100, 10, 10);
    Lay(bs);
    const auto walls = Of(*Box->GeometricSpaces().Items(0), estUgWall);
    ASSERT_EQ(walls.size(), 4u);
    for (const TXJCustomBuildingSurface* w : walls) {
        // With a wall area given, the underground walls are not adiabatic.
        EXPECT_FALSE(w->IsAdiabatic());
        EXPECT_NEAR(w->Length(), 20 * MetresPerFoot, 1e-9);
    }
    // The 8 ft underground wall height, in metres.
    EXPECT_DOUBLE_EQ(Box->UnderGroundHeight(), 8 * MetresPerFoot);
    // The underground box lies below the ground floor.
    EXPECT_NEAR(Box->GeometricSpaces().Items(0)->Vertices().Origin.z, -8 * MetresPerFoot, 1e-9);
}

TEST_F(TBoxGeometryTest, OrientationWithoutWallsGetsAnAdiabaticWallOfTheBoxSide)
{
    TBoxSpace* bs = NewSpace(10);
    SetWindowRatio(bs, oEast, 100, 25);
    // 64 m² gives an 8 m box side; the roof side is 0 and the walls are 8 m.
    TSiThermalSpace* ts = NewThermal(bs, tstNoFloorRoof, 64, 0, 8);
    ts->WallsM.at(oEast) = 0;
    Lay(bs);
    const TXJGeometricSpace& g = *Box->GeometricSpaces().Items(0);
    // A roof side of 0 is adiabatic and as wide as the floor.
    EXPECT_TRUE(Of(g, estRoof)[0]->IsAdiabatic());
    EXPECT_NEAR(Of(g, estRoof)[0]->Area(), 64, 1e-9);
    // Index 1 is the east wall, in the order north, east, south, west.
    const TXJCustomBuildingSurface& east = *Of(g, estExtWall)[1];
    EXPECT_TRUE(east.IsAdiabatic());
    // The wall takes the box's side, 8 m, instead of the 0 given for east.
    EXPECT_NEAR(east.Length(), 8, 1e-9);
    EXPECT_EQ(east.Windows().Count(), 0) << "an adiabatic wall takes no window";
}

TEST_F(TBoxGeometryTest, BoxesStackAlongYAndBuildingSpacesStartNewColumns)
{
    TBoxSpace* first = NewSpace(10);
    NewThermal(first, tstWithFloorRoof, 100, 10, 10);
    NewThermal(first, tstWithFloorRoof, 36, 6, 6);
    TBoxSpace* second = NewSpace(10);
    NewThermal(second, tstWithFloorRoof, 16, 4, 4);
    TBoxSpace* empty = NewSpace(10);
    Lay(first);
    // The column's width is the widest box, 10 m, plus the 5 m gap: 15.
    ExpectPoint(Box->Origin(), 15, 0, 0, "beyond the widest box");
    Lay(second);
    // 15 + 4 + 5 = 24.
    ExpectPoint(Box->Origin(), 24, 0, 0, "beyond the second column");
    Lay(empty);
    ExpectPoint(Box->Origin(), 29, 0, 0, "a space without thermal spaces still moves on by 5 m");

    ASSERT_EQ(Box->GeometricSpaces().Count(), 3);
    ExpectPoint(Box->GeometricSpaces().Items(0)->Vertices().Origin, 0, 0, 0, "first box");
    // The 6 m box sits at 10 + 5 = 15 along y.
    ExpectPoint(Box->GeometricSpaces().Items(1)->Vertices().Origin, 0, 15, 0, "5 m beyond the first along y");
    ExpectPoint(Box->GeometricSpaces().Items(2)->Vertices().Origin, 15, 0, 0, "second column");
    // Section numbers run on across building spaces: 1, 2, 3.
    EXPECT_EQ(Box->GeometricSpaces().Items(1)->SectionNo(), 2);
    EXPECT_EQ(Box->GeometricSpaces().Items(2)->SectionNo(), 3);
    EXPECT_EQ(first->GeometricSpaces().Count(), 2);
    EXPECT_EQ(second->GeometricSpaces().Count(), 1);
    EXPECT_EQ(empty->GeometricSpaces().Count(), 0);
    const TXJGeometricLevel& level = *Box->Levels().Items(0);
    EXPECT_DOUBLE_EQ(level.Vmax.x, 29);
    // The first column is the tallest: 15 + the 6 m box + the 5 m gap = 26.
    EXPECT_DOUBLE_EQ(level.Vmax.y, 15 + 6 + 5);
}

TEST_F(TBoxGeometryTest, LongWallsMoveTheBoxBackIntoItsColumn)
{
    TBoxSpace* bs = NewSpace(10);
    TSiThermalSpace* ts = NewThermal(bs, tstWithFloorRoof, 100, 10, 10);
    ts->WallsM.at(oNorth) = 14;   // runs 4 m west of the box's corner
    ts->WallsM.at(oWest) = 13;   // runs 3 m south of it
    Lay(bs);
    const TXJGeometricSpace& g = *Box->GeometricSpaces().Items(0);
    // The north wall reaches 14 − 10 = 4 m past the box and the west wall 13 − 10 = 3 m, so the
    // box shifts by (4, 3) and its extent starts at 0.
    ExpectPoint(g.Vertices().Origin, 4, 3, 0, "moved by what reached below the origin");
    EXPECT_NEAR(g.Surfaces().VminAbs.x, 0, 1e-9);
    EXPECT_NEAR(g.Surfaces().VminAbs.y, 0, 1e-9);
    ExpectPoint(Abs(*Of(g, estSoilFloor)[0], 3), 4, 3, 0, "the floor moved with it");
}

TEST_F(TBoxGeometryTest, WithoutBuildingSpaceNothingIsLaidOut)
{
    // No building space is set, so nothing is laid out.
    Box->Execute();
    EXPECT_EQ(Box->GeometricSpaces().Count(), 0);
    EXPECT_EQ(Box->Levels().Count(), 0);
    EXPECT_DOUBLE_EQ(Box->GetArea(), 0);
    ExpectPoint(Box->Origin(), 0, 0, 0, "origin kept");
}

TEST_F(TBoxGeometryTest, ABuildingSpaceIsLaidOutOnceAndForgottenWhenFreed)
{
    TBoxSpace* bs = NewSpace(10);
    NewThermal(bs, tstWithFloorRoof, 100, 10, 10);
    Lay(bs);
    // Laying out the same space a second time adds no box and no column.
    Lay(bs);
    EXPECT_EQ(Box->GeometricSpaces().Count(), 1) << "its thermal spaces are made once, its boxes too";
    ExpectPoint(Box->Origin(), 15, 0, 0, "one column");

    // ExecuteSum fills the per-level counters. Here there are two entries: one section at index 0,
    // and no plenum at index 1.
    Box->ExecuteSum();
    ASSERT_EQ(Box->NbOfSections.size(), 2u);
    EXPECT_EQ(Box->NbOfSections[0], 1);
    EXPECT_EQ(Box->NbOfPlenumSections[1], 0);
    EXPECT_FALSE(Box->HavePlenumOnLevel[1]);
    EXPECT_DOUBLE_EQ(Box->Levels().Items(0)->Vmax.x, 15) << "the level keeps the extent of the boxes";

    // Freeing the space clears the box's link to it. The next Execute lays out nothing new and
    // keeps the one box already made.
    Building->FreeBuildingSpace(bs);
    EXPECT_EQ(Box->BuildingSpace(), nullptr) << "a freed space is no longer laid out";
    Box->Execute();
    EXPECT_EQ(Box->GeometricSpaces().Count(), 1);
}

TEST_F(TBoxGeometryTest, ClearingTheBoxesEmptiesTheBuildingSpacesLists)
{
    TBoxSpace* bs = NewSpace(10);
    NewThermal(bs, tstWithFloorRoof, 100, 10, 10);
    Lay(bs);
    ASSERT_EQ(bs->GeometricSpaces().Count(), 1);
    // ClearAll removes the boxes, empties each building space's list of them and sets the origin
    // back to 0.
    Box->ClearAll();
    EXPECT_EQ(Box->GeometricSpaces().Count(), 0);
    EXPECT_EQ(bs->GeometricSpaces().Count(), 0) << "no reference outlives the boxes";
    ExpectPoint(Box->Origin(), 0, 0, 0, "a new layout starts over");
}

}   // namespace
