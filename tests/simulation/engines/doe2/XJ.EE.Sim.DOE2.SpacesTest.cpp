// The DOE-2 building and thermal spaces: the walls and windows of a space without drawn geometry, the
// plenum of each engine, the pseudo zone of an air make-up system, the system section and the factories.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>

#include "../../../model/building/spaces/SpaceWritersTestSupport.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomThermalSpace.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.DOE2.Basics.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// Each test starts from a conditioned DOE-2 building space with reference number 3, named
// "Bureau", whose outside walls are 10 high.
class TDoe2SpacesTest : public TSpaceWritersTest {
protected:
    void SetUp() override
    {
        TSpaceWritersTest::SetUp();
        // Section names appear in the library as "[==NAME==]"; the tests count how often each
        // section is written.
        Input().loadLib(ListOf({"[==LOAD.Z1==]", "zone", "[==EW1==]", "mur <#NAME_EW>", "[==WD1==]",
                                "fenetre <#NAME_WD>", "[==Z4==]", "systeme"}));
        Doe2Space = XJCreate<TXJDoe2BuildingSpace>(Building.get());
        Doe2Space->SetRefNo(3);
        Doe2Space->SetTypeOf(bstConditioned);
        Doe2Space->SetName("Bureau");
        Doe2Space->OutsideWalls().SetHeight(10);
    }
    // Thermal points at Doe2Space, so it is released first, and both are released before the base
    // fixture tears down the building.
    void TearDown() override
    {
        Thermal.reset();
        Doe2Space.reset();
        TSpaceWritersTest::TearDown();
    }
    // A thermal space with only outside walls, 40 ft long to the north.
    TXJDoe2ThermalSpace& NorthSpace()
    {
        // Each call replaces any earlier thermal space with a new one.
        Thermal = XJCreate<TXJDoe2ThermalSpace>();
        Thermal->SetBuildingSpace(Doe2Space.get());
        Thermal->SetBuilding(Building.get());
        Thermal->SetTypeOfZone(tstNoFloorRoof);
        Thermal->SetWallLengthDir(oNorth, 40);
        return *Thermal;
    }
    void SetNorthRatio(double Ratio)
    {
        // The north wall is given an area of 400 and its window 400 times Ratio, so a ratio of 4
        // gives a window larger than the wall.
        Doe2Space->OutsideWalls().WallOfOrientation(oNorth)->SetArea(400);
        Doe2Space->OutsideWindows().WindowOfOrientation(oNorth)->SetArea(400 * Ratio);
    }
    static int CountSection(const std::string& Name)
    {
        const auto s = Sections();
        return static_cast<int>(std::count(s.begin(), s.end(), Name));
    }

    std::unique_ptr<TXJDoe2BuildingSpace> Doe2Space;
    std::unique_ptr<TXJDoe2ThermalSpace> Thermal;
};

TEST_F(TDoe2SpacesTest, WindowsTakeTheRatioOfTheWallOnBothSides)
{
    struct TCase {
        double Ratio;
        const char* Height;
        const char* Width;
    };
    // With a wall 40 wide and 10 high, ratio 0.25 scales each side by 0.5, giving 5 by 20 (area
    // 100). Ratio 4 would give 20 by 80, but the window is held to the wall's 10 by 40.
    const TCase cases[] = {{0.25, "5.00", "20.00"}, {4.0, "10.00", "40.00"}};
    for (const TCase& c : cases) {
        TXJDoe2ThermalSpace& ts = NorthSpace();
        SetNorthRatio(c.Ratio);
        ClearRecord();
        ts.ExecuteLoad();
        EXPECT_EQ(CountSection("LOAD.Z1"), 1);
        EXPECT_EQ(CountSection("EW1"), 1);
        ASSERT_EQ(CountSection("WD1"), 1) << c.Ratio;
        EXPECT_EQ(Field("H_EW"), "10.00");
        EXPECT_EQ(Field("W_EW"), "40.00");
        EXPECT_EQ(Field("A_EW"), "0");
        EXPECT_EQ(Field("H_WD"), c.Height) << c.Ratio;
        EXPECT_EQ(Field("W_WD"), c.Width) << c.Ratio;
        EXPECT_EQ(Field("CONS_WD"), "GLA-N");
        EXPECT_EQ(Field("CONS_EW"), Building->TagConst() + "-EW-N");
    }
}

TEST_F(TDoe2SpacesTest, NoWallHeightMeansNoWallNorWindow)
{
    TXJDoe2ThermalSpace& ts = NorthSpace();
    SetNorthRatio(0.25);
    // A wall height of zero writes neither the wall nor the window, and the window area drops to
    // 0.
    Doe2Space->OutsideWalls().SetHeight(0);
    ClearRecord();
    ts.ExecuteLoad();
    EXPECT_EQ(CountSection("LOAD.Z1"), 1);
    EXPECT_EQ(CountSection("EW1"), 0);
    EXPECT_EQ(CountSection("WD1"), 0);
    EXPECT_EQ(ts.GetOutsideWindowsArea(oNorth), 0);
}

TEST_F(TDoe2SpacesTest, WindowAreaIsTheWallAreaTimesTheSpaceRatio)
{
    TXJDoe2ThermalSpace& ts = NorthSpace();
    SetNorthRatio(0.25);
    // 400 times 0.25 gives 100; the south side has no wall, so its window area is 0.
    EXPECT_DOUBLE_EQ(ts.GetOutsideWindowsArea(oNorth), 100);
    EXPECT_DOUBLE_EQ(ts.GetOutsideWindowsArea(oSouth), 0);
}

TEST_F(TDoe2SpacesTest, PlenumIsNoZoneOfDoe21Only)
{
    // Under DOE-2.1E a plenum writes no section and no BZNAME field; under DOE-2.2 the same space
    // writes BZNAME with its name.
    Doe2Space->SetTypeOf(bstPlenum);
    ClearRecord();
    Doe2Space->Execute();
    EXPECT_TRUE(Sections().empty());
    EXPECT_FALSE(HasField("BZNAME"));
    EXPECT_TRUE(Doe2Space->CheckUnderSizing());

    Calc->SetTypeOf(ctDOE22);
    ClearRecord();
    Doe2Space->Execute();
    EXPECT_EQ(Field("BZNAME"), "Bureau");
}

TEST_F(TDoe2SpacesTest, DummyAndUndefinedSpacesAreNotReal)
{
    EXPECT_TRUE(Doe2Space->GetIsReal());
    Doe2Space->SetTypeOf(bstDummy);
    EXPECT_FALSE(Doe2Space->GetIsReal());
    // A dummy space counts as having no area and writes nothing.
    EXPECT_EQ(Doe2Space->GetArea(), 0);
    EXPECT_TRUE(Doe2Space->CheckUnderSizing());
    ClearRecord();
    Doe2Space->Execute();
    EXPECT_TRUE(Sections().empty());
    Doe2Space->SetTypeOf(bstUndefined);
    EXPECT_FALSE(Doe2Space->IsDefined());
    EXPECT_FALSE(Doe2Space->GetIsReal());
    // Without an SS-F report nothing is under-sized.
    EXPECT_EQ(Doe2Space->GetUnderSizingHours(etmCooling), 0);
}

TEST_F(TDoe2SpacesTest, PseudoZoneIsNamedAfterItsSystem)
{
    auto system = XJCreate<TXJHvacCustomSystem>(Building.get(), sys0, sys4);
    system->SetRefNo(7);
    Doe2Space->SetHvacSystem(system.get());
    TXJDummyDoe2Space dummy;
    dummy.SetBuildingSpace(Doe2Space.get());
    dummy.SetBuilding(Building.get());
    // The system's reference number 7 goes into the pseudo zone's name, its tags and the "-AM"
    // suffix.
    EXPECT_EQ(dummy.GetName(), "Zone Air-MakeUp #7");
    EXPECT_EQ(dummy.GetTag2(), "7");
    EXPECT_EQ(dummy.GetSuf(), "-AM");
    EXPECT_EQ(dummy.GetTagLoads(), Calc->TagSpace() + "-7-AM");
    EXPECT_EQ(dummy.GetTagSystems(), Calc->TagZone() + "-7-AM");
    EXPECT_EQ(dummy.GetGeometricSpace(), nullptr);
    // The system is destroyed at the end of the test, while Doe2Space lives on until TearDown, so
    // the link is cleared first.
    Doe2Space->SetHvacSystem(nullptr);
}

TEST_F(TDoe2SpacesTest, SystemSideNamesTheSystemSection)
{
    TXJDoe2ThermalSpace& ts = NorthSpace();
    ClearRecord();
    ts.ExecuteSystem();
    EXPECT_EQ(CountSection("Z4"), 0);   // no system serves the space
    // The meter fields are written even when no system serves the space.
    EXPECT_TRUE(HasField("SRC_METER"));
    EXPECT_TRUE(HasField("SRE_METER"));
    auto system = XJCreate<TXJHvacCustomSystem>(Building.get(), sys4, sys4);
    Doe2Space->SetHvacSystem(system.get());
    ClearRecord();
    ts.ExecuteSystem();
    // Once a system serves the space, the section written is "Z" followed by the system's section
    // name.
    EXPECT_EQ(CountSection("Z" + system->GetNameSection()), 1);
    Doe2Space->SetHvacSystem(nullptr);
}

TEST(TDoe2SpaceFactoriesTest, EachDoe2EngineCreatesItsSpaces)
{
    TXJScopedFactory factory;
    RegisterModelFactories();
    RegisterEngineFactories();
    for (TXJCalculationType engine : {ctDOE2, ctDOE22}) {
        const auto space = ModelFactories().NewSpace(engine, nullptr);
        const auto plenum = ModelFactories().NewPlenumSpace(engine, nullptr);
        ASSERT_TRUE(space && plenum);
        // Both engines give the same building-space class for ordinary spaces and plenums; a
        // plenum differs only by its type.
        EXPECT_EQ(typeid(*space), typeid(TXJDoe2BuildingSpace)) << int(engine);
        EXPECT_EQ(typeid(*plenum), typeid(TXJDoe2BuildingSpace)) << int(engine);
    }
    const auto thermal = ModelFactories().NewThermalSpace(ctDOE2);
    ASSERT_TRUE(thermal);
    EXPECT_EQ(typeid(*thermal), typeid(TXJDoe2ThermalSpace));
}

}   // namespace
