// Whether the central plant is auto-sized in the current run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Plat.Exceptions.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"

namespace {

// Each test builds a TXJCustomBuilding directly. SetUp registers a plant factory for ctUndefined
// that returns a plain TXJCustomPlant, and points the rule-mode link at the fixture's Mode. A case
// therefore picks the rule's project type by setting Mode before it builds.
class TPlantAutoSizeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        ModelFactories().SetPlant(ctUndefined, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomPlant>(b); });
        // The lambda captures this and reads Mode on each call, so a later change of Mode is seen
        // without setting the link again.
        BuildingLinks().RuleMode = [this](const TXJCustomRule*) { return Mode; };
    }
    void TearDown() override { InitSimulationGlobals(); }

    // A rule handle the mode link answers for; never dereferenced.
    TXJCustomRule* Rule() { return reinterpret_cast<TXJCustomRule*>(&FRule); }

    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    TXJProjectBuildingType Mode = pUndefined;

private:
    // Only its address is used, as a non-null rule handle distinct from nullptr.
    int FRule = 0;
};

TEST_F(TPlantAutoSizeTest, NewConstructionReferenceSizesItsPlantApartFromItsSystems)
{
    // Auto-size modes: 0 loads and systems, 1 and 2 systems and plant, 3 plant only, -1 none.
    struct TCase {
        bool WithRule;
        TXJProjectBuildingType Mode;
        // Indexed by auto-size mode plus one: mode -1 reads Expected[0] and mode 3 reads
        // Expected[4].
        bool Expected[5];   // modes -1, 0, 1, 2, 3
    };
    const TCase cases[] = {
        {true, pNCref, {false, false, false, false, true}}, {true, pNCpro, {false, false, true, true, true}},
        {true, pBEref, {false, false, true, true, true}},   {true, pUndefined, {false, false, true, true, true}},
        {false, pNCref, {false, false, true, true, true}},   // no rule: no mode to ask
    };
    for (const TCase& c : cases) {
        Mode = c.Mode;
        // Only pNCref with a rule limits the plant to mode 3. The same pNCref without a rule
        // auto-sizes in modes 1 to 3, like every other case.
        TXJCustomBuilding b(nullptr, nullptr, c.WithRule ? Rule() : nullptr);
        for (int m = -1; m <= 3; ++m) {
            b.SetAutoSizeMode(m);
            EXPECT_EQ(b.Plant().GetIsAutoSize(), c.Expected[m + 1])
                << "mode " << c.Mode << " rule " << c.WithRule << " auto-size " << m;
        }
    }
}

TEST_F(TPlantAutoSizeTest, RuleWithoutItsModeLinkIsAnError)
{
    BuildingLinks().RuleMode = nullptr;
    TXJCustomBuilding b(nullptr, nullptr, Rule());
    b.SetAutoSizeMode(3);
    EXPECT_THROW(b.Plant().GetIsAutoSize(), plat::EAbstractError);
}

}   // namespace
