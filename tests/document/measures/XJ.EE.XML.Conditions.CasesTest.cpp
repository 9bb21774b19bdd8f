// The building-object condition kinds case by case: the study's heat pumps, the counters and walk-in coolers
// served by their system, and every step of the counter and cooler comparisons, on the building fixture.
#include <gtest/gtest.h>

#include "ConditionsTestSupport.h"
#include "Plat.Exceptions.h"

namespace {

using NodePtr = std::shared_ptr<plat::TXMLNode>;

class ConditionCasesTest : public TConditionsTestBase {
protected:
    ConditionCasesTest() : TConditionsTestBase(3000) {}
    // A compared cell: the flags are read from their text, the others from their number.
    static void Put(const NodePtr& X, const std::string& Tag, double Value)
    {
        if (Tag == "MechanicUnderCooling" || Tag == "CoolingLightingRegulation" || Tag == "CoolerLightingRegulation")
            SetBool(X, Tag, Value != 0);
        else
            Set(X, Tag, Value);
    }
    // The heat a class of refrigeration recovers counts only when the reference recovers it with 2505.
    void ExpectRecoveryCountsOnlyWith2505(const std::string& Compare, const NodePtr& Ref, const NodePtr& Prop,
                                          const NodePtr& RefClass, const NodePtr& PropClass)
    {
        for (double type : {2501.0, 2505.0}) {
            Set(RefClass, "CoolingRecoveryType", type);
            Set(PropClass, "CoolingRecoveryType", type);
            Set(RefClass, "CoolingRecoveryValue", 100);
            Set(PropClass, "CoolingRecoveryValue", 250);
            EXPECT_EQ(Eval(Compare, Ref, Prop), type == 2505) << Compare << " " << type;
            Set(PropClass, "CoolingRecoveryValue", 100);
        }
    }
};

TEST_F(ConditionCasesTest, HeatPumpsTypeOfTheStudies)
{
    struct TCase {
        int RefType;
        bool RefHeatPumpZone;
        bool PropHeatPumpZone;
        int PropType, PropGeo;
        bool Expected;
    };
    const TCase cases[] =
        {
            {1631, true, true, 1631, 1, false},   // the reference already runs geothermal heat pumps
            {1631, false, true, 1631, 1, true},   // a geothermal type without heat-pump zones does not count
            {1630, true, true, 1631, 1, true},
            {1630, true, false, 1631, 1, false},   // no heat-pump zone in the proposed building
            {1630, false, true, 1630, 1, false},
            {1630, false, true, 1631, 1643, false},
            {1630, false, true, 1631, 0, true},
        };
    auto refZone = Zone(ref, "z-bureau");
    auto propZone = Zone(prop, "z-bureau");
    for (const auto& c : cases) {
        Set(ref->Get_Etude(), "HeatPumpsType", c.RefType);
        Set(refZone, "ZonesCVCTerminalHeatingType", c.RefHeatPumpZone ? 1442 : 1445);
        Set(propZone, "ZonesCVCTerminalHeatingType", c.PropHeatPumpZone ? 1442 : 1445);
        Set(prop->Get_Etude(), "HeatPumpsType", c.PropType);
        Set(prop->Get_Etude(), "GeoType", c.PropGeo);
        EXPECT_EQ(Eval("HeatPumpsType", ref->Get_Etude(), prop->Get_Etude()), c.Expected)
            << c.RefType << " " << c.RefHeatPumpZone << " " << c.PropHeatPumpZone << " " << c.PropType << " "
            << c.PropGeo;
    }
    // The zones are walked without adding the terminal cell to a zone that lacks it.
    auto school = Zone(prop, "z-ecole");
    school->RemoveChildNamed("ZonesCVCTerminalHeatingType");
    Set(propZone, "ZonesCVCTerminalHeatingType", 1445);
    EXPECT_FALSE(Eval("HeatPumpsType", ref->Get_Etude(), prop->Get_Etude()));
    EXPECT_FALSE(school->FindChildNode("ZonesCVCTerminalHeatingType"));
    EXPECT_THROW(Eval("HeatPumpsType", refZone, propZone), plat::EIntfCastError);
}

// Counters and coolers count as served when their zone's system is a packaged single-zone system that is not
// indirect, and they hold a length (counters) or an area (coolers).
TEST_F(ConditionCasesTest, PresenceNeedsBothSidesServed)
{
    struct TCase {
        const char* Compare;
        int RefSystemType, PropSystemType;
        bool EmptyReference;
        bool Expected;
    };
    const TCase cases[] = {
        {"ChilledCounterPresent", 1213, 1213, false, true},
        {"ChilledCounterPresent", 1218, 1213, false, false},   // multizone in the reference building
        {"ChilledCounterPresent", 1213, 1214, false, false},   // indirect in the proposed building
        {"ChilledCounterPresent", 1213, 1213, true, false},   // no counter length in the reference
        {"WalkInCoolerPresent", 1213, 1213, false, true},
        {"WalkInCoolerPresent", 1213, 1218, false, false},
        {"WalkInCoolerPresent", 1214, 1213, false, false},
        {"WalkInCoolerPresent", 1213, 1213, true, false},   // no cooler area in the reference
    };
    auto r = Zone(ref, "z-epicerie");
    auto p = Zone(prop, "z-epicerie");
    auto rCounters = r->Get_ZonesChilledCounters();
    auto rCoolers = r->Get_ZonesWalkInCoolers();
    const IXMLChilledCounterTypePtr counterClasses[] = {rCounters->Get_LowTempChilledCounter(),
                                                        rCounters->Get_MidTempChilledCounter(),
                                                        rCounters->Get_HighTempChilledCounter()};
    const IXMLWalkInCoolerTypePtr coolerClasses[] = {rCoolers->Get_LowTempWalkInCooler(),
                                                     rCoolers->Get_MidTempWalkInCooler()};
    for (const auto& c : cases) {
        // A new type takes the system off its zones: the grocery is given back to it.
        Set(System(ref, "s-2"), "SystemType", c.RefSystemType);
        Set(System(prop, "s-2"), "SystemType", c.PropSystemType);
        r->Set_CVC("s-2");
        p->Set_CVC("s-2");
        const bool counters = std::string(c.Compare) == "ChilledCounterPresent";
        // The reference emptied for the case, put back afterwards.
        std::vector<IXMLElementCoquillePtr> emptied;
        if (c.EmptyReference) {
            if (counters)
                for (const auto& cls : counterClasses) {
                    auto list = cls->Get_ChilledCounter()->Get_Data();
                    for (int i = 0; i < list->Count(); ++i)   // position 0 holds a counter too
                        emptied.push_back(list->Get_Item(i)->ChildAs<IXMLElementCoquille>("ChilledCounterLength"));
                }
            else
                for (const auto& cls : coolerClasses)
                    emptied.push_back(cls->ChildAs<IXMLElementCoquille>("CoolerArea"));
        }
        std::vector<double> kept;
        for (const auto& cell : emptied) {
            kept.push_back(cell->Get_ValueDouble());
            cell->Set_ValueDouble(0);
        }
        const NodePtr refObject = counters ? NodePtr(rCounters) : NodePtr(rCoolers);
        const NodePtr propObject =
            counters ? NodePtr(p->Get_ZonesChilledCounters()) : NodePtr(p->Get_ZonesWalkInCoolers());
        EXPECT_EQ(Eval(c.Compare, refObject, propObject), c.Expected)
            << c.Compare << " " << c.RefSystemType << " -> " << c.PropSystemType << " " << c.EmptyReference;
        for (std::size_t i = 0; i < emptied.size(); ++i) emptied[i]->Set_ValueDouble(kept[i]);
    }
    // The zones themselves are not the counters' element.
    EXPECT_THROW(Eval("ChilledCounterPresent", Zone(ref, "z-epicerie"), Zone(prop, "z-epicerie")),
                 plat::EIntfCastError);
    EXPECT_THROW(Eval("WalkInCoolerPresent", Zone(ref, "z-epicerie"), Zone(prop, "z-epicerie")), plat::EIntfCastError);
}

// Each cell the counter kinds compare, in each temperature class: equal on both sides the kind is false, a
// proposed change makes it true.
TEST_F(ConditionCasesTest, EveryCounterChangeCounts)
{
    struct TCell {
        const char* Tag;
        double Same, Changed;
        bool Counter;   // a cell of the first counter rather than of the class
    };
    const TCell cells[] = {
        {"DefrostingType", 2301, 2302, false},           {"DefrostingControlType", 2400, 2401, false},
        {"AntiCondensationControlType", 0, 2801, false}, {"Efficiency", 10, 12.5, false},
        {"MechanicUnderCooling", 0, 1, false},           {"CoolingLightingRegulation", 0, 1, false},
        {"CoolingRecoveryType", 2501, 2505, false},      {"ChilledCounterLength", 10, 12, true},
        {"ChilledCounterAirFlow", 1, 2, true},           {"ChilledCounterLightingDensity", 5, 6, true},
        {"ChilledCounterAntiCondensation", 0, 1, true},
    };
    struct TKind {
        const char* Compare;
        IXMLChilledCounterTypePtr (IXMLZonesChilledCounters::*Class)();
    };
    const TKind kinds[] = {{"ChilledCounterLow", &IXMLZonesChilledCounters::Get_LowTempChilledCounter},
                           {"ChilledCounterMid", &IXMLZonesChilledCounters::Get_MidTempChilledCounter},
                           {"ChilledCounterHigh", &IXMLZonesChilledCounters::Get_HighTempChilledCounter}};
    auto r = Zone(ref, "z-epicerie")->Get_ZonesChilledCounters();
    auto p = Zone(prop, "z-epicerie")->Get_ZonesChilledCounters();
    for (const auto& k : kinds) {
        auto rc = ((*r).*k.Class)();
        auto pc = ((*p).*k.Class)();
        ASSERT_GT(rc->GetTotalLength(), 0) << k.Compare;
        for (const auto& c : cells) {
            NodePtr refTarget = rc, propTarget = pc;
            if (c.Counter) {
                refTarget = rc->Get_ChilledCounter()->Get_Data()->Get_Item(1);
                propTarget = pc->Get_ChilledCounter()->Get_Data()->Get_Item(1);
            }
            Put(refTarget, c.Tag, c.Same);
            Put(propTarget, c.Tag, c.Same);
            EXPECT_FALSE(Eval(k.Compare, r, p)) << k.Compare << " " << c.Tag;
            Put(propTarget, c.Tag, c.Changed);
            EXPECT_TRUE(Eval(k.Compare, r, p)) << k.Compare << " " << c.Tag;
            Put(propTarget, c.Tag, c.Same);
        }
        ExpectRecoveryCountsOnlyWith2505(k.Compare, r, p, rc, pc);
    }
}

TEST_F(ConditionCasesTest, EveryWalkInCoolerChangeCounts)
{
    struct TCell {
        const char* Tag;
        double Same, Changed;
    };
    const TCell cells[] = {
        {"DefrostingType", 2301, 2302},
        {"DefrostingControlType", 2400, 2401},
        {"Efficiency", 2, 2.5},
        {"MechanicUnderCooling", 0, 1},
        {"CoolingRecoveryType", 2501, 2505},
        {"CoolerAirFlow", 3, 4},
        {"CoolerLightingRegulation", 0, 1},
        {"CoolerLighting", 8, 6},
    };
    auto r = Zone(ref, "z-epicerie")->Get_ZonesWalkInCoolers();
    auto p = Zone(prop, "z-epicerie")->Get_ZonesWalkInCoolers();
    const std::pair<const char*, IXMLWalkInCoolerTypePtr (IXMLZonesWalkInCoolers::*)()> kinds[] = {
        {"WalkInCoolerLow", &IXMLZonesWalkInCoolers::Get_LowTempWalkInCooler},
        {"WalkInCoolerMid", &IXMLZonesWalkInCoolers::Get_MidTempWalkInCooler}};
    for (const auto& [compare, get] : kinds) {
        auto rc = ((*r).*get)();
        auto pc = ((*p).*get)();
        for (const auto& c : cells) {
            Put(rc, c.Tag, c.Same);
            Put(pc, c.Tag, c.Same);
            EXPECT_FALSE(Eval(compare, r, p)) << compare << " " << c.Tag;
            Put(pc, c.Tag, c.Changed);
            EXPECT_TRUE(Eval(compare, r, p)) << compare << " " << c.Tag;
            Put(pc, c.Tag, c.Same);
        }
        ExpectRecoveryCountsOnlyWith2505(compare, r, p, rc, pc);
        // The cooler area itself is not compared.
        Set(pc, "CoolerArea", 99);
        EXPECT_FALSE(Eval(compare, r, p)) << compare;
    }
}

TEST_F(ConditionCasesTest, CountersAndCoolersNeedTheirCategoryOption)
{
    auto r = Zone(ref, "z-epicerie");
    auto p = Zone(prop, "z-epicerie");
    Set(p->Get_ZonesChilledCounters()->Get_LowTempChilledCounter(), "DefrostingType", 2303);
    Set(p->Get_ZonesWalkInCoolers()->Get_LowTempWalkInCooler(), "DefrostingType", 2303);
    ASSERT_TRUE(Eval("ChilledCounterLow", r->Get_ZonesChilledCounters(), p->Get_ZonesChilledCounters()));
    ASSERT_TRUE(Eval("WalkInCoolerLow", r->Get_ZonesWalkInCoolers(), p->Get_ZonesWalkInCoolers()));
    // Only the proposed category loses its options.
    p->GetZoneCategory()->Set_Options("WALK_IN_COOLER=1");
    EXPECT_FALSE(Eval("ChilledCounterLow", r->Get_ZonesChilledCounters(), p->Get_ZonesChilledCounters()));
    EXPECT_TRUE(Eval("WalkInCoolerLow", r->Get_ZonesWalkInCoolers(), p->Get_ZonesWalkInCoolers()));
    p->GetZoneCategory()->Set_Options("CHILLED_COUNTER=1");
    EXPECT_FALSE(Eval("WalkInCoolerLow", r->Get_ZonesWalkInCoolers(), p->Get_ZonesWalkInCoolers()));
}

// Reading the counters adds nothing to either building, even where the proposed class has no counter list.
TEST_F(ConditionCasesTest, CounterComparisonAddsNoElement)
{
    auto r = Zone(ref, "z-epicerie")->Get_ZonesChilledCounters();
    auto p = Zone(prop, "z-epicerie")->Get_ZonesChilledCounters();
    auto pc = p->Get_HighTempChilledCounter();
    pc->RemoveChildNamed("ChilledCounter");
    const std::string before = prop->XML();
    const std::string refBefore = ref->XML();
    EXPECT_TRUE(Eval("ChilledCounterHigh", r, p));   // every reference counter lacks its companion
    EXPECT_FALSE(pc->FindChildNode("ChilledCounter"));
    EXPECT_EQ(prop->XML(), before);
    EXPECT_EQ(ref->XML(), refBefore);
}

TEST_F(ConditionCasesTest, SystemsGroupsAndStudiesBothWays)
{
    // A system only the proposed building holds, serving the pool.
    auto added = prop->Get_CVC()->Get_Data()->Add();
    added->Set_Id("s-neuf");
    auto pool = Zone(prop, "z-piscine");
    pool->Set_CVC("s-neuf");
    EXPECT_TRUE(Eval("IsUniqueCVC", nullptr, added));
    EXPECT_FALSE(Eval("IsUniqueCVC", nullptr, System(prop, "s-1")));
    Set(pool, "ZonesPoolArea", 50);
    EXPECT_FALSE(Eval("NotPoolPresent", nullptr, added));
    Set(pool, "ZonesPoolArea", 0);
    EXPECT_TRUE(Eval("NotPoolPresent", nullptr, added));
    EXPECT_TRUE(Eval("NotDessiccantSystemPresent", nullptr, added));   // the pool category has no counters

    Zone(prop, "z-epicerie")->GetZoneCategory()->Set_Options("CHILLED_COUNTER=1|NO_CENTRAL_COMMAND=1");
    EXPECT_FALSE(Eval("NotZoneNoCentralCommand", nullptr, System(prop, "s-2")));
    EXPECT_TRUE(Eval("NotZoneNoCentralCommand", nullptr, System(prop, "s-1")));

    // Groups without chillers or boilers: present no more, active no more.
    auto chillers = prop->Get_Refroidisseur()->Get_Data();
    for (int i = 1; i < chillers->Count(); ++i) Set(chillers->Get_Item(i), "ChillersNumber", 0);
    EXPECT_TRUE(Eval("ChillersPresent", nullptr, prop->Get_Etude()));   // the model group counts too
    Set(chillers->Get_Item(0), "ChillersNumber", 0);
    EXPECT_FALSE(Eval("ChillersPresent", nullptr, prop->Get_Etude()));
    EXPECT_FALSE(Eval("ChillerIsActive", nullptr, chillers->Get_Item(1)));
    EXPECT_TRUE(Eval("ChillersPresent", nullptr, ref->Get_Etude()));
    auto boilers = prop->Get_Chaudiere()->Get_Data();
    EXPECT_FALSE(Eval("BoilerIsActive", nullptr, boilers->FindGroupById("b-ro")));
    for (int i = 1; i < boilers->Count(); ++i) Set(boilers->Get_Item(i), "BoilersNumber", 0);
    EXPECT_FALSE(Eval("BoilersPresent", nullptr, prop->Get_Etude()));
    // A ground-source heat pump already in the reference building is no new one.
    Set(prop->Get_Chaudiere()->Get_Data()->FindGroupById("b-1"), "BoilersType", 3803);
    Set(ref->Get_Chaudiere()->Get_Data()->FindGroupById("b-2"), "BoilersType", 3803);
    EXPECT_FALSE(Eval("NewBoilerHeatPump", ref->Get_Etude(), prop->Get_Etude()));
}

// The conditions read a cell as its own readers do, without adding its "Value" or "ValueDouble" child.
TEST_F(ConditionCasesTest, CellReadsAgreeWithTheCellAndAddNothing)
{
    struct TCase {
        const char* Value;
        const char* ValueDouble;
    };
    const TCase cases[] = {{"1", "2.5"}, {"0", "0"},   {"0.5", "3.5"}, {"0,6", "-1,5"}, {"2.5", ""},
                           {"", "7"},    {"abc", "x"}, {"-1", "1e12"}, {"1e12", "4.4"}, {"", ""}};
    auto zone = Zone(prop, "z-ecole");
    for (const auto& c : cases) {
        auto cell = zone->ChildAs<IXMLElementCoquille>("ZonesNbPlace");
        cell->RemoveChildNamed("Value");
        cell->RemoveChildNamed("ValueDouble");
        if (*c.Value) cell->SetChildValue("Value", std::string(c.Value));
        if (*c.ValueDouble) cell->SetChildValue("ValueDouble", std::string(c.ValueDouble));
        const std::string before = cell->XML();
        const double number = ReadCellNumber(zone, tags::zone::ZonesNbPlace);
        const int integer = ReadCellInteger(zone, tags::zone::ZonesNbPlace);
        const bool flag = ReadCellBoolean(zone, tags::zone::ZonesNbPlace);
        EXPECT_EQ(cell->XML(), before) << c.Value << " " << c.ValueDouble;
        EXPECT_EQ(number, cell->ValueAsDouble(0)) << c.Value << " " << c.ValueDouble;
        EXPECT_EQ(integer, cell->ValueAsInteger(0)) << c.Value << " " << c.ValueDouble;
        EXPECT_EQ(flag, cell->ValueAsBoolean(false)) << c.Value << " " << c.ValueDouble;
    }
    EXPECT_EQ(ReadCellNumber(zone, tags::zone::ZonesWallAreaS), 0);
    EXPECT_FALSE(ReadCellBoolean(nullptr, tags::zone::ZonesWallAreaS));
    EXPECT_FALSE(zone->FindChildNode("ZonesWallAreaS"));

    // Evaluations on the kitchen, whose heating type reads 0, leave both zones as they were.
    auto r = Zone(ref, "z-cuisine");
    auto p = Zone(prop, "z-cuisine");
    const std::string refBefore = r->XML(), propBefore = p->XML();
    for (const char* compare : {"IsElectric", "EfficiencyValue", "DiffCVCAPeripheral", "3lamps", "Rezoning"})
        Eval(compare, r, p);
    EXPECT_EQ(r->XML(), refBefore);
    EXPECT_EQ(p->XML(), propBefore);
}

// A kind reads only the side it names: the other side may be missing; a kind that needs a missing side is false.
TEST_F(ConditionCasesTest, KindsOfOneSideDoWithoutTheOther)
{
    struct TCase {
        const char* Compare;
        double After;
        bool WithRef, WithProp;
        bool Expected;
    };
    const TCase cases[] = {
        {"BitNotInExisting", 4, true, false, true}, {"NotExTrue", 0, true, false, true},
        {"IsInProp", 3, true, false, true},         {"IsNotInProp", 5, true, false, true},
        {"NotNull", 0, false, true, true},          {"PropTrue", 0, false, true, true},
        {"Value", 0, false, true, false},           {"Bit", 3, true, false, false},
        {"SameDouble", 0, true, false, false},      {"Exact", 3, false, true, false},
    };
    auto r = Zone(ref, "z-ecole");
    auto p = Zone(prop, "z-ecole");
    Set(r, "ZonesNbPlace", 3);
    Set(p, "ZonesNbPlace", 3);
    r->ChildAs<IXMLElementCoquille>("ZonesNbPlace")->Set_Value("0");
    p->ChildAs<IXMLElementCoquille>("ZonesNbPlace")->Set_Value("1");
    for (const auto& c : cases) {
        auto item = catalogue->Get_Mesure()->Add();
        item->Set_ID(++nextId);
        auto condition = item->Get_Condition()->Add();
        condition->Set_Compare(c.Compare);
        condition->Set_Field("Zone_ZonesNbPlace");
        condition->Set_ElementIDAfter(c.After);
        condition->Set_ElementIDBefore(3);
        EXPECT_EQ(
            catalogue->EvaluateConditions(c.WithRef ? NodePtr(r) : nullptr, c.WithProp ? NodePtr(p) : nullptr, item),
            c.Expected)
            << c.Compare;
    }
}

}   // namespace
