// The flow a ventilation runs with and the supply that sets it.
#include <gtest/gtest.h>

#include <memory>

#include "Plat.Exceptions.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"

namespace {

class TVentilationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        Building.reset();
        InitSimulationGlobals();
    }
    TXJHvacCustomSystem* AddSystem(TXJHvacSystemType Type)
    {
        auto s = XJCreate<TXJHvacCustomSystem>(Building.get(), sysNil, Type);
        TXJHvacCustomSystem* p = s.get();
        Building->HvacSystems().Add(std::move(s));
        p->SetRefNo(Building->HvacSystems().Count());
        p->SetHvacSystems(&Building->HvacSystems());
        return p;
    }

    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    std::unique_ptr<TXJCustomBuilding> Building;
};

TEST_F(TVentilationTest, StoredFlowIsKeptWithinItsBounds)
{
    struct TCase {
        double Stored, Expected;
    };
    const TCase cases[] = {{-5, 10}, {0, 10}, {9.99, 10}, {10, 10}, {9499, 9499}, {9999999, 9999999}, {1e9, 9999999}};
    TXJHvacCustomSystem* s = AddSystem(sys7);
    s->SetSystemFlags();
    ASSERT_FALSE(s->IsAirSupplier());
    for (const TCase& c : cases) {
        s->VentilationSystem().SetFlow(c.Stored);
        EXPECT_DOUBLE_EQ(s->VentilationSystem().Flow(), c.Expected) << c.Stored;
    }
}

TEST_F(TVentilationTest, SupplySetsTheStoredFlowToo)
{
    TXJHvacCustomSystem* s = AddSystem(sys4);
    s->VentilationSystem().SetFlow(5000);
    s->VentilationSystem().SetSupply(1200);
    s->SetSystemFlags();
    EXPECT_DOUBLE_EQ(s->VentilationSystem().Supply(), 1200);
    EXPECT_DOUBLE_EQ(s->VentilationSystem().Flow(), 1200);
}

TEST_F(TVentilationTest, AirSupplierNeverRunsWithItsStoredFlow)
{
    // A single-zone make-up air system sizes its flow on the outside air it feeds, which the spaces do not give
    // yet: it must not answer the stored flow instead.
    TXJHvacCustomSystem* s = AddSystem(sys4);
    s->VentilationSystem().SetSupply(-1);
    s->SetSystemFlags();
    ASSERT_TRUE(s->IsAirSupplier());
    EXPECT_THROW(s->VentilationSystem().Flow(), plat::EAbstractError);
}

}   // namespace
