/*
 * Tests for the registry of model factories and of what a building object asks through the model
 * links. The fixture registers the model's own factories and answers the building's engine from
 * its Engine field, so each test chooses the engine. The engine-specific roles are checked before
 * and after RegisterEngineFactories: geometries, result indexes, simulated systems and input
 * files. Teardown clears the registry so that no registration carries into the next test. Scoped
 * factories are checked to restore the registry, and a missing link is checked to raise the
 * abstract error.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "Plat.Exceptions.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEplusBuildingGeometry.h"
#include "TXJEplusExpandFile.h"
#include "TXJEplusSimulatedHvacSystem.h"
#include "TXJKalBuildingGeometry.h"
#include "XJ.EE.Sim.Basics.h"
#include "XJ.EE.Sim.DOE22.Basics.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Geom.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.Results.h"

namespace {

// A building the model objects only pass to the links: its engine is what the test says.
class TRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before the links are set, so each test starts with only the model's roles
        // registered.
        RegisterModelFactories();
        // Captures this, so an Engine set in the test body applies to every object created after
        // it, and objects built directly ask through this link too.
        ModelLinks().BuildingCalculationType = [this](const TXJCustomBuilding*) { return Engine; };
        // Gives no water loop of any type, so nothing created here gets one.
        ModelLinks().BuildingWaterLoop = [](const TXJCustomBuilding*, TXJWaterLoopType) -> TXJCustomWaterLoop* {
            return nullptr;
        };
    }
    // The registry is shared across tests: without clearing it, the engine factories one test
    // registers would appear in the next test's "absent before registration" checks.
    void TearDown() override { ModelFactories().Clear(); }
    // No building is ever constructed in the storage; the address only serves as an identity that
    // the links receive and the equality checks compare.
    TXJCustomBuilding* Building() { return reinterpret_cast<TXJCustomBuilding*>(&FStorage); }

    // A fixture member, so its scope spans SetUp, the test body and TearDown.
    TXJScopedModelLinks Links;
    TXJCalculationType Engine = ctUndefined;

private:
    alignas(16) unsigned char FStorage[16] = {};
};

// Runs every engine-role test once per engine listed in the instantiation below.
class TRegistryEngineTest : public TRegistryTest, public ::testing::WithParamInterface<TXJCalculationType> {};

TEST_P(TRegistryEngineTest, EveryRegisteredRoleCreatesItsObject)
{
    Engine = GetParam();
    const TXJModelFactories& f = ModelFactories();
    auto space = f.NewSpace(Engine, Building());
    ASSERT_TRUE(space);
    EXPECT_EQ(space->Building(), Building());
    EXPECT_TRUE(f.NewPlenumSpace(Engine, Building()));
    EXPECT_TRUE(f.NewThermalSpace(Engine));
    // The third and fourth arguments are the type and then the subtype, as
    // NewHvacPassesTypeThenSubType checks.
    auto system = f.NewHvac(Engine, Building(), sys9, sys5);
    ASSERT_TRUE(system);
    // The coil specs come from the building's engine through the link: under ctUndefined the same
    // checks fail.
    EXPECT_TRUE(system->HasCoolingSpec());
    EXPECT_TRUE(system->HasHeatingSpec());
    EXPECT_EQ(system->HeatingSystem()->Heatings().Count(), 5);
    EXPECT_TRUE(f.NewCoolingSpec(Engine, system.get()));
    EXPECT_TRUE(f.NewHeatingSpec(Engine, system.get()));
    auto plant = f.NewPlant(Engine, Building());
    ASSERT_TRUE(plant);
    EXPECT_EQ(plant->Building(), Building());
    // The assignment asks the links for the building's engine, and a defined engine gives it a
    // domestic hot water object.
    TXJPlantAssignment assignment(Building());
    ASSERT_NE(assignment.DomesticHotWater(), nullptr);
    EXPECT_TRUE(f.NewDomesticHotWater(Engine, &assignment));
    EXPECT_TRUE(f.NewExtractor(Engine, Building()));
}

// ctUndefined is left out: it is the case where every role yields nothing.
INSTANTIATE_TEST_SUITE_P(Engines, TRegistryEngineTest, ::testing::Values(ctDOE2, ctEPlus, ctDOE22));

TEST_F(TRegistryTest, UndefinedEngineGivesNoCoilSpecsAndNoDomesticHotWater)
{
    Engine = ctUndefined;
    const TXJModelFactories& f = ModelFactories();
    // Built directly rather than through a factory: the constructor still asks the link, which
    // answers ctUndefined here.
    TXJHvacCustomSystem system(Building(), sys5, sys4);
    EXPECT_FALSE(system.HasCoolingSpec());
    EXPECT_FALSE(system.HasHeatingSpec());
    EXPECT_FALSE(f.NewCoolingSpec(ctUndefined, &system));
    EXPECT_FALSE(f.NewHeatingSpec(ctUndefined, &system));
    TXJPlantAssignment assignment(Building());
    EXPECT_EQ(assignment.DomesticHotWater(), nullptr);
    EXPECT_FALSE(f.NewDomesticHotWater(ctUndefined, &assignment));
    EXPECT_FALSE(f.NewSpace(ctUndefined, Building()));
    EXPECT_FALSE(f.NewHvac(ctUndefined, Building(), sys0, sys4));
}

TEST_F(TRegistryTest, NewHvacPassesTypeThenSubType)
{
    // A null building keeps the constructor from asking the links (see the last test), so the
    // factory result depends only on its arguments.
    auto system = ModelFactories().NewHvac(ctDOE2, nullptr, sys0, sys4);
    ASSERT_TRUE(system);
    EXPECT_EQ(system->TypeOf(), sys0);
    EXPECT_EQ(system->SubType(), sys4);
}

TEST_F(TRegistryTest, GeometryRoleIsKeyedByFootprintType)
{
    // Each footprint type maps to the class whose dynamic type the factory must produce once the
    // engines have registered.
    const std::pair<TXJBuildingGeometryType, const std::type_info*> cases[] = {
        {bgtUndefined, &typeid(TXJKalBuildingGeometry)},       {bgtRectangle, &typeid(TXJRectangleBuildingGeometry)},
        {bgtCourtYard, &typeid(TXJCourtYardBuildingGeometry)}, {bgtHshape, &typeid(TXJHshapeBuildingGeometry)},
        {bgtLshape, &typeid(TXJLshapeBuildingGeometry)},       {bgtSshape, &typeid(TXJSshapeBuildingGeometry)},
        {bgtTshape, &typeid(TXJTshapeBuildingGeometry)},       {bgtUshape, &typeid(TXJUshapeBuildingGeometry)},
        {bgtWshape, &typeid(TXJWshapeBuildingGeometry)},       {bgtYshape, &typeid(TXJYshapeBuildingGeometry)},
        {bgtPlusShape, &typeid(TXJPlusShapeBuildingGeometry)}, {bgtCutRect, &typeid(TXJCutRectangleBuildingGeometry)},
        {bgtTrapeze, &typeid(TXJTrapezeBuildingGeometry)},     {bgtEplus, &typeid(TXJEplusBuildingGeometry)},
        {bgtDoe22, &typeid(TXJDoe22BuildingGeometry)}};
    // The box geometry and the geometries read from an input are the engines': the model alone has none.
    for (TXJBuildingGeometryType type : {bgtUndefined, bgtEplus, bgtDoe22}) {
        // The int cast lets the failure message show the type as a number.
        EXPECT_FALSE(ModelFactories().Has(frGeometry, type)) << int(type);
        EXPECT_FALSE(ModelFactories().NewGeometry(type)) << int(type);
    }
    // Adds the engine roles on top of the model ones from SetUp; TearDown clears both.
    RegisterEngineFactories();
    for (const auto& [type, cls] : cases) {
        auto g = ModelFactories().NewGeometry(type);
        ASSERT_TRUE(g) << int(type);
        // typeid on the dereferenced object gives its dynamic type, so a base-class result fails
        // here.
        EXPECT_EQ(typeid(*g), *cls) << int(type);
        EXPECT_EQ(g->Tag(), "GEOM_");
        EXPECT_EQ(g->TypeOf(), bgtUndefined);   // the project sets it
    }
}

// The model asks the factories for the engine's listing index, simulated systems and input block file: none
// until the engines register theirs, then each engine's own class (DOE-2.2 shares the DOE-2.1E system and
// block file), and none under an undefined engine.
TEST_F(TRegistryTest, ResultAndInputRolesAreTheEnginesOwn)
{
    // One row per engine: the dynamic type expected from each of the three roles.
    struct TCase {
        TXJCalculationType Engine;
        const std::type_info* Index;
        const std::type_info* System;
        const std::type_info* Input;
    };
    const TCase cases[] = {
        {ctDOE2, &typeid(TXJDoe2SimulationReport), &typeid(TXJDoe2SimulatedHvacSystem), &typeid(TXJDoe2ExpandFile)},
        {ctDOE22, &typeid(TXJDoe22SimulationReport), &typeid(TXJDoe2SimulatedHvacSystem), &typeid(TXJDoe2ExpandFile)},
        {ctEPlus, &typeid(TXJEplusSimulationReport), &typeid(TXJEplusSimulatedHvacSystem), &typeid(TXJEplusExpandFile)},
    };
    // Owners with null arguments: the test only checks that the created objects point back to
    // them.
    TXJSimulatedHvacSystems systems(nullptr);
    TXJCustomExtractor extractor(nullptr);
    for (const TCase& c : cases) {
        // Before registration each role yields nothing for each of the three engines.
        EXPECT_FALSE(ModelFactories().NewSimulationReport(c.Engine, &extractor)) << c.Engine;
        EXPECT_FALSE(ModelFactories().NewSimulatedSystem(c.Engine, &systems, nullptr)) << c.Engine;
        EXPECT_FALSE(ModelFactories().NewExpandFile(c.Engine, nullptr)) << c.Engine;
    }
    RegisterEngineFactories();
    for (const TCase& c : cases) {
        const auto index = ModelFactories().NewSimulationReport(c.Engine, &extractor);
        ASSERT_TRUE(index) << c.Engine;
        EXPECT_EQ(typeid(*index), *c.Index) << c.Engine;
        // The extractor handed to the factory becomes the index's extractor.
        EXPECT_EQ(index->Extractor(), &extractor);
        const auto system = ModelFactories().NewSimulatedSystem(c.Engine, &systems, nullptr);
        ASSERT_TRUE(system) << c.Engine;
        EXPECT_EQ(typeid(*system), *c.System) << c.Engine;
        EXPECT_EQ(system->Systems(), &systems);
        const auto input = ModelFactories().NewExpandFile(c.Engine, nullptr);
        ASSERT_TRUE(input) << c.Engine;
        EXPECT_EQ(typeid(*input), *c.Input) << c.Engine;
    }
    // Registering the engines never adds an entry for ctUndefined.
    for (TXJFactoryRole role : {frSimulationReport, frSimulatedSystem, frExpandFile})
        EXPECT_FALSE(ModelFactories().Has(role, ctUndefined)) << int(role);
}

// These roles take no engine argument: the model's registration alone provides them.
TEST_F(TRegistryTest, SpaceEquipmentWhateverTheEngine)
{
    // A space with no building is enough, since each piece of equipment only stores its space.
    auto space = XJCreate<TXJCustomBuildingSpace>(nullptr);
    auto pool = ModelFactories().NewPool(space.get());
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->BuildingSpace(), space.get());
    EXPECT_EQ(pool->Tag(), "POOL_");
    EXPECT_EQ(pool->TagLogic(), "pool");
    EXPECT_EQ(pool->Tag2(), "DESH");
    auto counter = ModelFactories().NewRefrigeratedCounter(space.get());
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->Tag2(), "REFR");
    EXPECT_EQ(counter->TagLogic(), "counter");
    EXPECT_EQ(counter->TemperatureLevels().Tag(), "TL_");
    auto room = ModelFactories().NewColdRoom(space.get());
    ASSERT_TRUE(room);
    EXPECT_EQ(room->Tag2(), "COLD");
    EXPECT_EQ(room->Tag(), "REFR_");
}

// No engine value has a calculation or building creator after the model registration alone.
TEST_F(TRegistryTest, CalculationAndBuildingRolesAreLeftToTheProject)
{
    for (TXJCalculationType e : {ctUndefined, ctDOE2, ctEPlus, ctDOE22}) {
        EXPECT_EQ(ModelFactories().CalculationCreator(e), nullptr);
        EXPECT_EQ(ModelFactories().BuildingCreator(e), nullptr);
    }
}

// A space double that records its creation.
class TSpaceDouble : public TXJCustomBuildingSpace {
public:
    using TXJCustomBuildingSpace::TXJCustomBuildingSpace;
    // The override gives the double a distinct dynamic type, which is how the test tells it apart
    // from the registered space.
    bool GetIsReal() const override { return false; }
};

TEST_F(TRegistryTest, ScopedRegistrationIsUndoneAtTheEndOfItsScope)
{
    {
        // Whatever is registered inside this block is undone when the scope ends, as the checks
        // after the block show.
        TXJScopedFactory scope;
        ModelFactories().SetSpace(ctDOE2, [](TXJCustomBuilding* b) { return XJCreate<TSpaceDouble>(b); });
        // Registering a null creator removes the role, so NewPlant yields nothing for EnergyPlus
        // inside the scope.
        ModelFactories().SetPlant(ctEPlus, nullptr);
        auto s = ModelFactories().NewSpace(ctDOE2, nullptr);
        EXPECT_NE(dynamic_cast<TSpaceDouble*>(s.get()), nullptr);
        EXPECT_FALSE(ModelFactories().NewPlant(ctEPlus, nullptr));
    }
    auto s = ModelFactories().NewSpace(ctDOE2, nullptr);
    EXPECT_EQ(dynamic_cast<TSpaceDouble*>(s.get()), nullptr);
    // After the scope the registry creates the plain model space again.
    EXPECT_EQ(typeid(*s), typeid(TXJCustomBuildingSpace));
    EXPECT_TRUE(ModelFactories().NewPlant(ctEPlus, nullptr));
}

TEST_F(TRegistryTest, AQuestionNoLinkAnswersRaisesTheAbstractError)
{
    // Without this link nothing can say which engine the building uses.
    ModelLinks().BuildingCalculationType = nullptr;
    // Passing a building makes the constructor ask the missing link, which raises
    // plat::EAbstractError.
    EXPECT_THROW(TXJHvacCustomSystem(Building(), sys4, sys4), plat::EAbstractError);
    // A null building means the question is never asked, so no error is raised.
    EXPECT_NO_THROW(TXJHvacCustomSystem(nullptr, sys4, sys4));
}

}   // namespace
