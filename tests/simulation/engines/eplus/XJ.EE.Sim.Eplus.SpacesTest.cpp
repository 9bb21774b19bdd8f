// The EnergyPlus forms of the building description: the zoning zone and the domestic hot water in SI units.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomThermalSpace.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Eplus.Basics.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// A building space of a given area.
class TAreaSpace : public TXJCustomBuildingSpace {
public:
    using TXJCustomBuildingSpace::TXJCustomBuildingSpace;
    double Area = 0;
    double GetArea() const override { return Area; }
};

class TEplusSpacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterEngineFactories();
        RegisterBuildingModelLinks();
        BuildingLinks().CalculationType = [](const TXJCustomCalculation* c) { return c ? c->TypeOf() : ctUndefined; };
        ModelFactories().SetSpace(ctEPlus, [](TXJCustomBuilding* b) { return XJCreate<TAreaSpace>(b); });
        Calculation = XJCreate<TXJEplusCalculation>();
        Calculation->SetTypeOf(ctEPlus);
        Building = XJCreate<TXJEplusBuilding>(nullptr, Calculation.get(), nullptr);
    }
    void TearDown() override
    {
        Building.reset();
        Calculation.reset();
        InitSimulationGlobals();
    }
    // The plant-assignment view holding these lines.
    static void AssignmentView(std::initializer_list<const char*> Lines)
    {
        plat::TStringList view;
        view.Add("[V.PLANT_ASSIGNMENT]");
        for (const char* l : Lines) view.Add(l);
        SimulationGlobals().PlantAssignmentView.Reset();
        SimulationGlobals().PlantAssignmentView.Fill(std::make_unique<TXJvarFile>(view, "V.PLANT_ASSIGNMENT"));
    }

    TXJScopedFactory Factory;
    TXJScopedModelLinks ModelLinksScope;
    TXJScopedBuildingLinks BuildingLinksScope;
    std::unique_ptr<TXJEplusCalculation> Calculation;
    std::unique_ptr<TXJEplusBuilding> Building;
};

TEST_F(TEplusSpacesTest, EnergyPlusRolesMakeTheEnergyPlusZoneAndHotWater)
{
    auto space = XJCreate<TXJCustomBuildingSpace>(nullptr);
    auto zone = ModelFactories().NewThermalZone(ctEPlus, space.get(), oNorth);
    ASSERT_TRUE(zone);
    EXPECT_EQ(typeid(*zone), typeid(TXJEplusThermalZone));
    EXPECT_EQ(zone->TypeOf(), oNorth);
    auto doe2Zone = ModelFactories().NewThermalZone(ctDOE2, space.get(), oNorth);
    EXPECT_NE(typeid(*doe2Zone), typeid(TXJEplusThermalZone));
    // The building's plant assignment made its hot water through the role.
    ASSERT_NE(Building->PlantAssign().DomesticHotWater(), nullptr);
    EXPECT_EQ(typeid(*Building->PlantAssign().DomesticHotWater()), typeid(TXJEplusDomesticHotWater));
}

TEST_F(TEplusSpacesTest, HotWaterInSiUnits)
{
    static_cast<TAreaSpace*>(Building->NewSpace(ctEPlus, false))->Area = 1000;
    TXJCustomDomesticHotWater& dhw = *Building->PlantAssign().DomesticHotWater();
    dhw.SetConsumption(0.5);
    struct Case {
        const char* In;
        const char* Out;
        double TempIn, TempOut, Demand;
    };
    const Case cases[] = {
        // 50 °F and 140 °F: 10 °C and 60 °C; 500 W over 50 K.
        {"DHW_TIN=50", "DHW_TOUT=140", 10, 60, 500 / (50 * 4180000.0)},
        {"DHW_TIN=32", "DHW_TOUT=212", 0, 100, 500 / (100 * 4180000.0)},
        // No temperature rise: no demand, no tank.
        {"DHW_TIN=60", "DHW_TOUT=60", 15.555555555555555, 15.555555555555555, 0},
    };
    for (const Case& c : cases) {
        // No DHW_FDEM: EnergyPlus needs no demand factor.
        AssignmentView({c.In, c.Out});
        dhw.InitVar();
        EXPECT_NEAR(dhw.GetTemperatureIn(), c.TempIn, 1e-12) << c.In;
        EXPECT_NEAR(dhw.GetTemperatureOut(), c.TempOut, 1e-12) << c.Out;
        EXPECT_DOUBLE_EQ(dhw.Capacity(), 500);
        EXPECT_DOUBLE_EQ(dhw.GetDemand(), c.Demand) << c.In;
        // The tank holds an hour of the demand.
        EXPECT_DOUBLE_EQ(dhw.GetTankVolume(), 3600 * c.Demand) << c.In;
    }
}

}   // namespace
