// Thermal spaces of a drawn footprint: each geometric space makes the thermal space of its building space, the
// two are linked, and the thermal space reads its values from the geometric space in feet.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomThermalSpace.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Geom.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// A building space that can be switched off; its thermal space comes from its geometric space (the drawn
// branch of the building space's own AddThermalSpaces).
class TDrawnSpace : public TXJCustomBuildingSpace {
public:
    using TXJCustomBuildingSpace::TXJCustomBuildingSpace;
    // Set by a test to make GetEnabled report false, so the building skips this space.
    bool Disabled = false;
    bool GetEnabled() const override { return !Disabled; }
    void InitVar() override {}
};

// Makes FreeBuildingSpace callable from the tests.
class TTestBuilding : public TXJCustomBuilding {
public:
    using TXJCustomBuilding::FreeBuildingSpace;
    using TXJCustomBuilding::TXJCustomBuilding;
};

// A building with a DOE-2 calculation, five building spaces and a 30 m × 20 m rectangle of one storey in
// perimeter-and-core layout: four perimeter zones 3 m deep and a core.
class TGeometricThermalSpaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSimulationGlobals();
        InitFootprintTables();
        RegisterModelFactories();
        RegisterBuildingFactories();
        RegisterCalculationFactories();
        RegisterBuildingModelLinks();
        RegisterProjectLinks();
        ModelFactories().SetSpace(ctDOE2, [](TXJCustomBuilding* b) {
            return std::unique_ptr<TXJCustomBuildingSpace>(XJCreate<TDrawnSpace>(b));
        });
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{}, TXJRuleTypes{});
        Calc = XJCreate<TXJCustomCalculation>();
        Calc->SetTypeOf(ctDOE2);
        Building = std::make_unique<TTestBuilding>(Project.get(), Calc.get(), nullptr);
        // Five building spaces, one for each zone the perimeter-and-core footprint gives.
        for (int i = 0; i < 5; ++i) Spaces.push_back(dynamic_cast<TDrawnSpace*>(Building->NewSpace(false)));
        plat::TStringList sl;
        for (const char* line : {"GTYP=RECT", "GLAY=MAX", "GLEN1=30", "GWID1=20", "GWALH=3"}) sl.Add(line);
        // Made after the spaces exist; GLAY=MAX selects perimeter and core on a 30 × 20 m
        // footprint with 3 m walls.
        Geometry = Building->NewGeometry(sl);
    }
    void TearDown() override
    {
        // The building is destroyed before the footprint tables are freed.
        Building.reset();
        FreeFootprintTables();
        InitSimulationGlobals();
    }

    TXJGeometricSpace* Gs(int i) const { return Geometry->GeometricSpaces().Items(i); }

    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    std::unique_ptr<TXJProject> Project;
    std::unique_ptr<TXJCustomCalculation> Calc;
    std::unique_ptr<TTestBuilding> Building;
    std::vector<TDrawnSpace*> Spaces;
    TXJCustomBuildingGeometry* Geometry = nullptr;
};

TEST_F(TGeometricThermalSpaceTest, RectangleFootprintMakesOneThermalSpacePerZone)
{
    ASSERT_NE(Geometry, nullptr);
    Building->ExecuteGeometry();
    ASSERT_EQ(Geometry->GeometricSpaces().Count(), 5);
    const TXJThermalSpaces& list = Building->ThermalSpaces();
    ASSERT_EQ(list.Count(), 5);
    // With 3 m perimeter depth, south and north are trapezoids of (30 + 24) / 2 × 3 = 81 m², east
    // and west (20 + 14) / 2 × 3 = 51 m², and the core 24 × 14 = 336 m²; together 600 = 30 × 20.
    const double areas[] = {81, 51, 81, 51, 336};   // m²
    const double walls[] = {30, 20, 30, 20, 0};   // m of exterior wall
    for (int i = 0; i < 5; ++i) {
        const TXJCustomThermalSpace* ts = list.Items(i);
        EXPECT_EQ(ts->BuildingSpace(), Spaces[static_cast<std::size_t>(i)]) << i;
        // Square metres to square feet.
        EXPECT_NEAR(ts->GetArea(), areas[i] * 10.763910416708912862, 1e-6) << i;
        // Metres to feet.
        EXPECT_NEAR(ts->WallLength(), walls[i] * 3.280839895013, 1e-6) << i;
        EXPECT_EQ(ts->IsInternal(), i == 4) << i;
        EXPECT_EQ(ts->TypeOfZone(), tstWithFloorRoof) << "one storey: floor and roof";
        // On one storey every zone has roof and soil floor equal to its own area, and the roof
        // dimension is the square root of that area.
        EXPECT_NEAR(ts->GetRoofArea(), ts->GetArea(), 1e-6) << i;
        EXPECT_NEAR(ts->GetSoilFloorArea(), ts->GetArea(), 1e-6) << i;
        EXPECT_NEAR(ts->GetRoofDim(), std::sqrt(ts->GetArea()), 1e-9) << i;
        EXPECT_DOUBLE_EQ(ts->GetUnderGroundArea(), 0);
        EXPECT_NEAR(ts->GetHeight(), Gs(i)->Height() * 3.280839895013, 1e-9);
        EXPECT_GT(ts->GetHeight(), 0);
        EXPECT_NEAR(Spaces[static_cast<std::size_t>(i)]->ZoneArea(), ts->GetArea(), 1e-6) << "the space got its values";
    }
    // The core's 24 m × 14 m, in feet.
    EXPECT_NEAR(list.Items(4)->GetLengthIP(), 24 * 3.280839895013, 1e-6);
    EXPECT_NEAR(list.Items(4)->GetWidthIP(), 14 * 3.280839895013, 1e-6);
    ASSERT_EQ(Geometry->GeometricSpaces().Count(), 5);
}

TEST_F(TGeometricThermalSpaceTest, DrawnSpacesTakeTheirNamesFromTheGeometricSpace)
{
    Building->ExecuteGeometry();
    TXJCustomThermalSpace* ts = Building->ThermalSpaces().Items(2);
    const TXJGeometricSpace* gs = Gs(2);
    EXPECT_EQ(ts->GetGeometricSpace(), gs);
    EXPECT_EQ(gs->ThermalSpace(), ts);
    // Load and system names are the geometric space's suffix with the prefixes SP and ZC.
    EXPECT_EQ(ts->GetName(), "SP" + gs->GetSuffix());
    EXPECT_EQ(ts->GetTagLoads(), "SP" + gs->GetSuffix());
    EXPECT_EQ(ts->GetTagSystems(), "ZC" + gs->GetSuffix());
    EXPECT_FALSE(ts->IsUnderGround());
    EXPECT_FALSE(ts->IsNonGeometric());
    EXPECT_EQ(ts->GetSuf(), "3");

    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    ts->ExecuteLoad();
    // ExecuteLoad writes the tag but leaves the alternative name empty.
    EXPECT_EQ(input.ListVal.Values("ALTNAME"), "") << "a drawn space writes no alternative name";
    EXPECT_EQ(input.ListVal.Values("TAG"), "SP" + gs->GetSuffix());

    // A dummy building space keeps the zone-split tag.
    Spaces[2]->SetTypeOf(bstDummy);
    // A dummy building space switches to a tag built from its orientation code.
    EXPECT_EQ(ts->GetTagLoads(), "SP-3-" + std::string(OrientationCodes[ts->TypeOf()]) + "3");
}

TEST_F(TGeometricThermalSpaceTest, ASkippedSpaceShiftsNoThermalSpaceOntoTheWrongZone)
{
    // With the second building space disabled there are only four thermal spaces, and each must
    // still link to its own zone: 0, 2, 3, 4.
    Spaces[1]->Disabled = true;
    Building->ExecuteGeometry();
    const TXJThermalSpaces& list = Building->ThermalSpaces();
    ASSERT_EQ(list.Count(), 4);
    const int zone[] = {0, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list.Items(i)->GetGeometricSpace(), Gs(zone[i])) << i;
        EXPECT_EQ(Gs(zone[i])->ThermalSpace(), list.Items(i)) << i;
    }
    // The fourth thermal space must hold the core's 336 m² in square feet.
    EXPECT_NEAR(list.Items(3)->GetArea(), 336 * 10.763910416708912862, 1e-6) << "the core's area, not the west's";
}

TEST_F(TGeometricThermalSpaceTest, EachSideForgetsTheOtherWhenFreed)
{
    Building->ExecuteGeometry();
    const TXJCustomThermalSpace* first = Building->ThermalSpaces().Items(0);
    // Freeing the first building space must clear the geometric space's link to its thermal space.
    Building->FreeBuildingSpace(Spaces[0]);
    EXPECT_NE(Gs(0)->ThermalSpace(), first);

    TXJCustomThermalSpace* core = Building->ThermalSpaces().Items(3);
    const TXJGeometricSpace* coreZone = Gs(4);
    ASSERT_EQ(core->GetGeometricSpace(), coreZone);
    // Deleting the core zone clears the thermal space's link to it; the thermal space at index 3
    // then falls back to the geometric space at the same index.
    Geometry->GeometricSpaces().Delete(4);
    EXPECT_NE(core->GetGeometricSpace(), coreZone);
    EXPECT_EQ(core->GetGeometricSpace(), Gs(3)) << "back to the position rule";
}

TEST_F(TGeometricThermalSpaceTest, UndergroundZonesGiveUndergroundThermalSpaces)
{
    // Five more building spaces, since GUDGH=2.5 adds an underground storey and so five more
    // zones.
    for (int i = 0; i < 5; ++i) Spaces.push_back(dynamic_cast<TDrawnSpace*>(Building->NewSpace(false)));
    plat::TStringList sl;
    for (const char* line : {"GTYP=RECT", "GLAY=MAX", "GLEN1=30", "GWID1=20", "GWALH=3", "GUDGH=2.5"}) sl.Add(line);
    Geometry = Building->NewGeometry(sl);
    Building->ExecuteGeometry();
    ASSERT_EQ(Building->ThermalSpaces().Count(), 10);
    int underground = 0;
    for (int i = 0; i < 10; ++i) {
        const TXJCustomThermalSpace* ts = Building->ThermalSpaces().Items(i);
        const TXJGeometricSpace* gs = ts->GetGeometricSpace();
        ASSERT_NE(gs, nullptr);
        EXPECT_EQ(ts->IsUnderGround(), gs->IsUnderGround()) << i;
        if (!gs->IsUnderGround()) continue;
        ++underground;
        // Underground thermal spaces have an empty suffix, count their whole area as underground
        // and have no roof.
        EXPECT_EQ(ts->GetSuf(), "") << i;
        EXPECT_NEAR(ts->GetUnderGroundArea(), ts->GetArea(), 1e-6) << i;
        EXPECT_GT(ts->GetArea(), 0);
        EXPECT_DOUBLE_EQ(ts->GetRoofArea(), 0);
        EXPECT_EQ(ts->GetName(), "SP" + gs->GetSuffix());
    }
    EXPECT_EQ(underground, 5);
}

}   // namespace
