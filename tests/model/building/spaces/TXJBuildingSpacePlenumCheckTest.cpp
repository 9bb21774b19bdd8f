// A plenum of a drawn geometry is valid whatever it lacks, while an ordinary space in the same state fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJMsgValidationList.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"

namespace {

// The footprint itself is not drawn: only its geometric spaces matter.
class TPlainGeometry : public TXJCustomBuildingGeometry {
public:
    // Empty override: the test geometry has nothing of its own to clear, and its geometric spaces
    // are added by AddSpace.
    void ClearAll() override {}
};

class TPlenumCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        // Registers a maker for bgtRectangle, so the test's NewGeometry(bgtRectangle) builds a
        // TPlainGeometry rather than a drawn footprint.
        ModelFactories().SetGeometry(
            bgtRectangle, [] { return std::unique_ptr<TXJCustomBuildingGeometry>(XJCreate<TPlainGeometry>()); });
        // Test data: a window limit of 40 %.
        plat::TStringList view;
        view.Add("[V.BUILDING]");
        view.Add("GLA_MAX=0.4");
        SimulationGlobals().BuildingView.Fill(std::make_unique<TXJvarFile>(view, std::string("V.BUILDING")));
        // The building is made only after the building view holds GLA_MAX, so the limit is in
        // place before any space is checked.
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        // The building goes first, while the globals it was built with still exist; then the
        // globals are reset for the next test.
        Building.reset();
        InitSimulationGlobals();
    }

    TXJCustomBuildingSpace* AddSpace(bool Plenum)
    {
        auto s = XJCreate<TXJCustomBuildingSpace>(Building.get());
        TXJCustomBuildingSpace* p = s.get();
        Building->BuildingSpaces().Add(std::move(s));
        // RefNo is the space's 1-based position, so the first space gets 1 and the second gets 2.
        p->SetRefNo(Building->BuildingSpaces().Count());
        // Dereferences Geometry(), so NewGeometry must have run first; the plenum flag lives on
        // this geometric space, and the test asserts that the building space reports it.
        auto g = XJCreate<TXJGeometricSpace>(&Building->Geometry()->GeometricSpaces());
        g->SetIsPlenum(Plenum);
        Building->Geometry()->GeometricSpaces().Add(std::move(g));
        // No system, no area, and a north facade far over the window limit.
        p->SetName(Plenum ? "Plénum" : "Bureau");
        p->SetXMLID(Plenum ? "P1" : "Z1");
        // A window ratio of 90 / 100 = 0.9, far over the 0.4 limit.
        p->OutsideWalls().WallOfOrientation(oNorth)->SetArea(100);
        p->OutsideWindows().WindowOfOrientation(oNorth)->SetArea(90);
        return p;
    }

    TXJScopedBuildingLinks FLinks;
    TXJScopedModelLinks FModelLinks;
    TXJScopedFactory FFactory;
    std::unique_ptr<TXJCustomBuilding> Building;
};

TEST_F(TPlenumCheckTest, APlenumIsValidWithoutSystemOrAreaAndAddsNoMessage)
{
    ASSERT_NE(Building->NewGeometry(bgtRectangle), nullptr);
    TXJCustomBuildingSpace* office = AddSpace(false);
    TXJCustomBuildingSpace* plenum = AddSpace(true);
    ASSERT_TRUE(plenum->IsPlenum());

    // The plenum is checked first, so zero errors and warnings here show its check added nothing
    // despite the 0.9 ratio and missing system and area.
    EXPECT_TRUE(plenum->GetIsValid());
    EXPECT_EQ(Building->Errors().Count(), 0);
    EXPECT_EQ(Building->Warnings().Count(), 0);

    // The office, in the same state, fails with exactly one error, coded 100006, and still no
    // warning.
    EXPECT_FALSE(office->GetIsValid());
    ASSERT_EQ(Building->Errors().Count(), 1);
    EXPECT_EQ(Building->Errors().Codes(0), 100006);
    EXPECT_EQ(Building->Warnings().Count(), 0);
}

}   // namespace
