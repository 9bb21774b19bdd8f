// Zones into building spaces: every field of a space from the mini document, the order of conversion with
// and without the drawn geometry, the two exceptions of a geometry order that cannot be followed, and the
// messages of the zone step by engine.
#include <gtest/gtest.h>

#include "ConversionTestSupport.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJProcessEquipment.h"
#include "XJ.EE.Sim.XmlZones.h"

using namespace convtest;

namespace {

class ZonesTest : public TConversionTest {
protected:
    void Convert(TXJCalculationType Engine, TXJRuleType Rule = rtDov)
    {
        TXJXmlBuildingContext ctx = Context(Engine, Rule);
        LoadZonesFromXML(ctx);
    }
    std::vector<std::string> SpaceNames() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < Building->BuildingSpaces().Count(); ++i) r.push_back(Space(i)->Name());
        return r;
    }
    // Keeps only the zones named, in their categories.
    void KeepZones(const std::vector<std::string>& Ids)
    {
        auto& categories = Proposed().Child("Zones").Child("ZoneCategoryData").Children();
        for (auto& category : categories) {
            auto& zones = category.Child("Data").Children();
            for (std::size_t i = zones.size(); i-- > 1;) {
                const minidoc::TXmlElement* id = zones[i].Find("Id");
                if (!id || std::find(Ids.begin(), Ids.end(), id->Text()) == Ids.end())
                    zones.erase(zones.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
};

TEST_F(ZonesTest, OfficeZoneFieldByField)
{
    KeepZones({"z-bureau"});
    Bind();
    Convert(ctEPlus, rtXJnc);
    ASSERT_EQ(Building->BuildingSpaces().Count(), 1);
    TXJCustomBuildingSpace& s = *Space(0);
    EXPECT_EQ(s.Name(), "Bureau");
    EXPECT_EQ(s.XMLID(), "z-bureau");
    // 1000 less the basement's 400.
    EXPECT_DOUBLE_EQ(s.ZoneArea(), 600);
    EXPECT_TRUE(s.ForceSingleZone());
    EXPECT_EQ(s.ScheduleIdx(), "A1");
    const std::pair<TXJScheduleType, const char*> schedules[] = {
        {stOC, "A1"}, {stEC, "A2"}, {stEQ, "A3"}, {stSR, "A4"}, {stVN, "A5"}, {stPR, "A6"}, {stPC, "A7"}, {stAN, "A8"}};
    for (const auto& [type, code] : schedules) EXPECT_EQ(s.GetOverrideScheduleIdx(type), code) << int(type);
    EXPECT_DOUBLE_EQ(s.ExhaustSpec().Flow(), 250);
    EXPECT_DOUBLE_EQ(s.Process().PowerBTUH(), 5000);
    EXPECT_EQ(s.Process().PeekEnergySource(), hsNaturalGas);
    EXPECT_DOUBLE_EQ(s.Process().HeatGain().sensible(), 0.6);
    EXPECT_DOUBLE_EQ(s.Process().HeatGain().latent(), 0.2);
    EXPECT_DOUBLE_EQ(s.GetCoolingSetPoint(), 75);
    EXPECT_DOUBLE_EQ(s.HeatingSetPoint(), 70);
    EXPECT_DOUBLE_EQ(s.Height(), 12);

    TXJLightingSpec& light = s.ElectricalLoad().LightingSpec();
    EXPECT_EQ(light.TypeOf(), ilRecFluorNv);
    EXPECT_DOUBLE_EQ(light.Density(), 1.2);   // a proposed building keeps the entered density
    EXPECT_DOUBLE_EQ(light.PctControled(), 25);
    EXPECT_EQ(light.RegulationType(), ilrOccupancy);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(light.Repartition[r].TypeRepartition[0], 0);
        EXPECT_EQ(light.Repartition[r].InitialRepartition[0], 100);
        EXPECT_EQ(light.Repartition[r].InitialRepartition[1], 0);
    }
    EXPECT_EQ(light.Repartition[2].TypeRepartition[0], 100);
    EXPECT_EQ(light.Repartition[2].InitialRepartition, (std::array<double, 4>{100, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(s.ElectricalLoad().OutletsSpec().Density(), 0.75);
    EXPECT_DOUBLE_EQ(s.Occupancy().HeatGain().sensible(), 250);
    EXPECT_DOUBLE_EQ(s.Occupancy().HeatGain().latent(), 200);
    EXPECT_DOUBLE_EQ(s.Occupancy().Density(), 200);
    EXPECT_FALSE(s.MinOutsideAirByArea());
    EXPECT_DOUBLE_EQ(s.MinOutsideAir(), 15);

    EXPECT_DOUBLE_EQ(s.Floor().StoredArea(), 400);
    EXPECT_EQ(s.Floor().IsolationType(), 3);

    const std::pair<TXJOrientation, double> walls[] = {{oNorth, 300}, {oSouth, 310}, {oEast, 320}, {oWest, 330}};
    for (const auto& [o, area] : walls) {
        TXJOutsideWall* w = s.OutsideWalls().WallOfOrientation(o);
        ASSERT_NE(w, nullptr);
        EXPECT_DOUBLE_EQ(w->StoredArea(), area);
        EXPECT_DOUBLE_EQ(w->Isolation(), 12);
        EXPECT_DOUBLE_EQ(w->Height(), 10);
        EXPECT_DOUBLE_EQ(w->InfiltrationFactor(), 0.3);
    }
    struct TWindowCase {
        TXJOrientation O;
        double Area;
        int Glass;
        double U, Cars;
    };
    // Item 1399 keeps the glass as created and takes the entered U and CARS; the others the converted glass.
    TXJOutsideWindow* created = s.OutsideWindows().WindowOfOrientation(oSouth);
    ASSERT_NE(created, nullptr);
    const TWindowCase windows[] = {
        {oNorth, 50, 3, -1, -1}, {oSouth, 60, -1, 0.45, 0.55}, {oEast, 70, 1, -1, -1}, {oWest, 80, -1, 0.5, 0.6}};
    for (const auto& c : windows) {
        TXJOutsideWindow* w = s.OutsideWindows().WindowOfOrientation(c.O);
        ASSERT_NE(w, nullptr);
        EXPECT_DOUBLE_EQ(w->StoredArea(), c.Area);
        if (c.Glass >= 0) {
            EXPECT_EQ(int(w->GlassType()), c.Glass);
        }
        if (c.U >= 0) {
            EXPECT_DOUBLE_EQ(w->GlassConductance(), c.U);
            EXPECT_DOUBLE_EQ(w->CarsCoeff(), c.Cars);
        }
        EXPECT_EQ(w->TypeOf(), wtFixedWithFrame);   // the north window's mounting, copied
    }
    EXPECT_DOUBLE_EQ(s.Roof().StoredArea(), 1000);
    EXPECT_EQ(s.Roof().TypeOf(), rTypeII);
    EXPECT_DOUBLE_EQ(s.Roof().Isolation(), 20);
    EXPECT_DOUBLE_EQ(s.UnderGround().StoredArea(), 400);
    EXPECT_EQ(s.UnderGround().IsolationType(), 2);
    EXPECT_DOUBLE_EQ(s.UnderGround().WallArea(), 150);
    EXPECT_DOUBLE_EQ(s.UnderGround().WallHeight(), 8);
    EXPECT_DOUBLE_EQ(s.THZ1MinArea(), 100);
    EXPECT_DOUBLE_EQ(s.THZ2MinArea(), 200);
    EXPECT_DOUBLE_EQ(s.THZMaxDepth(), 15);
    EXPECT_DOUBLE_EQ(s.THZNormDepth(), 12);
    EXPECT_EQ(Building->Errors().Count(), 1) << ::testing::PrintToString(Codes(Building->Errors()));
}

}   // namespace
