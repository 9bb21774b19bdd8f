// The condition kinds on a pair of zones, systems, groups and studies of the building fixture: value tests,
// the evaluation loop, and the kinds that inspect the building objects.
#include <gtest/gtest.h>

#include "ConditionsTestSupport.h"
#include "Plat.Exceptions.h"

namespace {

// Test data: a catalogue written for these tests; measures are added by each test.
const char* const Catalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<Root><Version>3.0</Version><Mesures>
  <Mesure><ID>900</ID><DisplayName>Effet bas</DisplayName><Effect>1</Effect>
    <Condition><Compare>Dummy</Compare><Field>Zone_ZonesWallIsolation</Field><ElementIDAfter>1520</ElementIDAfter></Condition></Mesure>
  <Mesure><ID>901</ID><DisplayName>Effet haut</DisplayName><Effect>5</Effect>
    <Condition><Compare>Dummy</Compare><Field>Zone_ZonesWallIsolation</Field><ElementIDAfter>1521</ElementIDAfter></Condition></Mesure>
  <Mesure><ID>902</ID><DisplayName>Autre préfixe</DisplayName><Effect>99</Effect>
    <Condition><Compare>Dummy</Compare><Field>Zones_ZonesWallIsolation</Field><ElementIDAfter>1520</ElementIDAfter></Condition></Mesure>
</Mesures></Root>)";

// One condition as the measure stores it; After, Before and TextParam default to 0, 0 and empty,
// so a case can give only the kind and the field.
struct TCond {
    TCond(std::string C, std::string F, double A = 0, double B = 0, std::string T = std::string())
        : Compare(std::move(C)), Field(std::move(F)), After(A), Before(B), TextParam(std::move(T))
    {}
    std::string Compare;
    std::string Field;
    double After;
    double Before;
    std::string TextParam;
};

// The catalogue given to the base holds measures 900 to 902, whose Effect values 1, 5 and 99 the
// Effect and NotMesure tests look up.
class ConditionsTest : public TConditionsTestBase {
protected:
    ConditionsTest() : TConditionsTestBase(1000, Catalogue) {}

    // A new catalogue measure with these conditions, in order.
    IXMLMesureItemPtr Measure(int ID, const std::vector<TCond>& Conditions)
    {
        // Every call adds a new measure to the shared catalogue and keeps the conditions in the
        // order given, which is the order the evaluation loop walks them.
        auto item = catalogue->Get_Mesure()->Add();
        item->Set_ID(ID);
        for (const auto& c : Conditions) {
            auto condition = item->Get_Condition()->Add();
            condition->Set_Compare(c.Compare);
            condition->Set_Field(c.Field);
            condition->Set_ElementIDAfter(c.After);
            condition->Set_ElementIDBefore(c.Before);
            condition->Set_TextParam(c.TextParam);
        }
        return item;
    }
    // Each call adds a fresh one-condition measure under the next nextId, so no two calls share an
    // ID and a NotMesure condition naming 900 or 77 never meets these measures by accident.
    bool Eval(const TCond& C, const std::shared_ptr<plat::TXMLNode>& Ref, const std::shared_ptr<plat::TXMLNode>& Prop)
    {
        return catalogue->EvaluateConditions(Ref, Prop, Measure(++nextId, {C}));
    }
};

// Round2 rounds to two decimals with halves away from zero, as the negative case shows; RoundParam
// rounds halves to even (2.5 gives 2, 3.5 gives 4) and raises a range error at 2^32.
TEST(ConditionRounding, TwoDecimalsHalvesAwayAndParametersInRange)
{
    EXPECT_EQ(ConditionRound2(1.006), 1.01);
    EXPECT_EQ(ConditionRound2(1.004), 1.0);
    EXPECT_EQ(ConditionRound2(-1.006), -1.01);
    EXPECT_EQ(ConditionRound2(1.005), 1.0);   // the stored double lies just below the half (x86-64 extended)
    EXPECT_EQ(ConditionRoundParam(2.5), 2);
    EXPECT_EQ(ConditionRoundParam(3.5), 4);
    EXPECT_THROW(ConditionRoundParam(4294967296.0), plat::ERangeError);
}

// Every case writes ZonesWallIsolation on both office zones and evaluates one condition. The kind
// name is matched without regard to letter case. For Value, 1.004 and 1.006 round to 1.00 and
// 1.01, which differ, so it holds; 1.004 and 1.005 both round to 1.00, so it does not.
TEST_F(ConditionsTest, ValueKindsOnTwoZones)
{
    struct TCase {
        const char* Compare;
        double After, Before, Ref, Prop;
        bool Expected;
    };
    const TCase cases[] = {
        {"Value", 0, 0, 1.004, 1.006, true},
        {"value", 0, 0, 1.001, 1.004, false},
        {"VALUE", 0, 0, 1.004, 1.005, false},
        {"InvValue", 0, 0, 1.006, 1.004, true},
        {"InvValue", 0, 0, 1.004, 1.006, false},
        {"NotNull", 0, 0, 0, 2, true},
        {"NotNull", 0, 0, 2, 0, false},
        {"Bit", 6, 0, 2, 7, true},
        {"Bit", 6, 0, 6, 7, false},
        {"Bit", 0, 0, 2, 7, false},
        {"BitNotInExisting", 4, 0, 5, 0, false},
        {"BitNotInExisting", 4, 0, 3, 0, true},
        {"Exact", 1521, 1520, 1520, 1521, true},
        {"Exact", 1521, 1520, 1521, 1521, false},
        {"Is", 3, 0, 2, 3, true},
        {"Is", 3, 0, 3, 3, false},
        {"Better", 3, 0, 2, 3, true},
        {"Better", 3, 0, 4, 3, false},
        {"Diff", 0, 0, 1, 2, true},
        {"DiffSystem", 0, 0, 2, 2, false},
        {"SameDouble", 0, 0, 2.5, 2.5, true},
        {"PropTrue", 0, 0, 0, 1, true},
        {"NotExTrue", 0, 0, 1, 0, false},
        {"IsInProp", 7, 0, 7, 0, true},
        {"IsNotInProp", 7, 0, 7, 0, false},
        {"BasementWallIsolation", 0, 0, 1570, 1576, true},
        {"BasementWallIsolation", 0, 0, 1576, 1570, false},
        {"BasementWallIsolation", 0, 0, 1570, 1582, false},
        {"Dummy", 0, 0, 0, 0, true},
    };
    auto r = Zone(ref, "z-bureau");
    auto p = Zone(prop, "z-bureau");
    for (const auto& c : cases) {
        // Only PropTrue and NotExTrue contain "True"; their cells are written as booleans, the
        // others as numbers.
        if (std::string(c.Compare).find("True") != std::string::npos) {   // boolean cells
            r->ChildAs<IXMLElementCoquille>("ZonesWallIsolation")->Set_ValueBoolean(c.Ref != 0);
            p->ChildAs<IXMLElementCoquille>("ZonesWallIsolation")->Set_ValueBoolean(c.Prop != 0);
        } else {
            Set(r, "ZonesWallIsolation", c.Ref);
            Set(p, "ZonesWallIsolation", c.Prop);
        }
        // The case's Before goes into the condition; only Exact gives it a value other than 0
        // here.
        EXPECT_EQ(Eval({c.Compare, "Zone_ZonesWallIsolation", c.After, c.Before}, r, p), c.Expected)
            << c.Compare << " " << c.Ref << " -> " << c.Prop;
    }
}

// Effect looks up the catalogue measures whose Field is the whole field text and whose
// ElementIDAfter is each side's value. Here Ref 1520 finds measure 900 with Effect 1 and Prop 1521
// finds 901 with Effect 5.
TEST_F(ConditionsTest, EffectComparesTheWholeFieldAndNeedsAChangedChoice)
{
    auto r = Zone(ref, "z-bureau");
    auto p = Zone(prop, "z-bureau");
    Set(r, "ZonesWallIsolation", 1520);
    Set(p, "ZonesWallIsolation", 1521);
    EXPECT_TRUE(Eval({"Effect", "Zone_ZonesWallIsolation", 1521}, r, p));   // 1 < 5
    EXPECT_FALSE(Eval({"Effect", "Zone_ZonesWallIsolation", 1520}, r, p));   // Prop is not After
    // Same cell under another prefix: E(1520) of 99 belongs to the other "Field" only, so 0 < 0 fails.
    EXPECT_FALSE(Eval({"Effect", "Zones_ZonesWallIsolation", 1521}, r, p));
    // With both sides at 1521 the choice is unchanged, so even a higher Effect on Prop cannot make
    // it hold.
    Set(r, "ZonesWallIsolation", 1521);
    EXPECT_FALSE(Eval({"Effect", "Zone_ZonesWallIsolation", 1521}, r, p));   // Prop equal to Ref
}

TEST_F(ConditionsTest, LoopStopsAtTheFirstFalseCondition)
{
    auto r = Zone(ref, "z-bureau");
    auto p = Zone(prop, "z-bureau");
    // A measure with no conditions, or no measure at all, is false rather than vacuously true.
    EXPECT_FALSE(catalogue->EvaluateConditions(r, p, Measure(1, {})));
    EXPECT_FALSE(catalogue->EvaluateConditions(r, p, nullptr));
    // The second condition would raise the range error; the first one is false.
    auto stops = Measure(2, {{"SameDouble", "Zone_ZonesArea"}, {"Bit", "Zone_ZonesArea", 1e12}});
    // Areas 1 and 2 differ, so SameDouble is false and the loop returns before the Bit condition
    // with its out-of-range mask.
    Set(r, "ZonesArea", 1);
    Set(p, "ZonesArea", 2);
    EXPECT_FALSE(catalogue->EvaluateConditions(r, p, stops));
    EXPECT_THROW(Eval({"Bit", "Zone_ZonesArea", 1e12}, r, p), plat::ERangeError);
    // Dummy holds even with an empty field, and NotNull holds on the proposed area 2, so both
    // conditions pass and the measure applies.
    auto both = Measure(3, {{"Dummy", ""}, {"NotNull", "Zone_ZonesArea"}});
    EXPECT_TRUE(catalogue->EvaluateConditions(r, p, both));
}

TEST_F(ConditionsTest, NotMesureMissingOrMetAgainDoesNotApply)
{
    auto r = Zone(ref, "z-bureau");
    auto p = Zone(prop, "z-bureau");
    EXPECT_TRUE(Eval({"NotMesure", "", 4242}, r, p));   // no such measure
    EXPECT_FALSE(Eval({"NotMesure", "", 900}, r, p));   // 900 holds (Dummy)
    EXPECT_FALSE(Eval({"NotMesure", "", 900}, nullptr, p));
    // A measure that names itself: met again, it does not apply, so its own test holds once.
    EXPECT_TRUE(catalogue->EvaluateConditions(r, p, Measure(77, {{"NotMesure", "", 77}})));
}

TEST_F(ConditionsTest, MissingCellsReadEmptyAndAreNotCreated)
{
    // The office zone has no ZonesWallAreaS cell; this test relies on that.
    auto r = Zone(ref, "z-bureau");
    auto p = Zone(prop, "z-bureau");
    ASSERT_FALSE(r->FindChildNode("ZonesWallAreaS"));
    EXPECT_FALSE(Eval({"NotNull", "Zone_ZonesWallAreaS"}, r, p));
    // Both missing cells read as 0, so they compare equal, while NotNull sees no nonzero proposed
    // value.
    EXPECT_TRUE(Eval({"SameDouble", "Zone_ZonesWallAreaS"}, r, p));
    EXPECT_FALSE(r->FindChildNode("ZonesWallAreaS"));
    EXPECT_FALSE(p->FindChildNode("ZonesWallAreaS"));
    EXPECT_FALSE(Eval({"Value", "Zone_ZonesArea"}, nullptr, p));   // a kind that needs Ref
}

TEST_F(ConditionsTest, ChoiceTestsThroughTheModel)
{
    // Test data, not the product's library: round factors by regulation and recovery type.
    UseModel({"[== V.SYS ==]", "RECUP_EFF=0|0.5|0.6|0.7|0.8", "[== V.LOAD ==]",
              "LIGHT_REG=0.10|0.20|0.30|0.40|0.50|0.60|0.70|0.80|0.90"});
    // The model's V.SYS and V.LOAD lines give the factors these two kinds compare through the
    // chosen codes.
    auto r = Zone(ref, "z-bureau");
    auto p = Zone(prop, "z-bureau");
    struct TCase {
        const char* Compare;
        double After, Ref, Prop;
        bool Expected;
    };
    const TCase cases[] = {
        {"HVACRecoverySystem", 1161, 1165, 1161, true},   // 1165 reads as undefined: 0 < 0.5
        {"HVACRecoverySystem", 1165, 1161, 1165, false},    {"HVACRecoverySystem", 1164, 1163, 1164, true},
        {"HVACRecoverySystem", 1161, 1161, 1161, false},   // unchanged choice
        {"IntLightingRegulation", 1482, 1481, 1482, true},  {"IntLightingRegulation", 1481, 1482, 1481, false},
        {"IntLightingRegulation", 1482, 1481, 1483, false},   // Prop is not After
    };
    // The codes are written into ZonesWallIsolation because the condition's field names that cell;
    // the kind only turns the code into a model factor.
    for (const auto& c : cases) {
        Set(r, "ZonesWallIsolation", c.Ref);
        Set(p, "ZonesWallIsolation", c.Prop);
        // After is the choice Prop must hold; a Prop code other than After, as in the last case,
        // makes the condition false whatever the factors.
        EXPECT_EQ(Eval({c.Compare, "Zone_ZonesWallIsolation", c.After}, r, p), c.Expected)
            << c.Compare << " " << c.Ref << " -> " << c.Prop;
    }
}

}   // namespace
