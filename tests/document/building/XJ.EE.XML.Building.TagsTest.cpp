// Every registered tag of the building elements binds to the class its table gives and answers the interface
// its reader promises; the tables hold the numbers of tags the elements are known to register.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "TXMLCVCContainer.h"
#include "TXMLCVCDuct.h"
#include "TXMLChaudiereContainer.h"
#include "TXMLEC_Building.h"
#include "TXMLEC_CVC.h"
#include "TXMLEC_Plant.h"
#include "TXMLEtudeContainer.h"
#include "TXMLFinancialAidDetails.h"
#include "TXMLRefroidisseurContainer.h"
#include "TXMLWaterTower.h"
#include "TXMLZone.h"
#include "TXMLZoneCategoryContainer.h"
#include "TXMLZonesChilledCounters.h"
#include "TXMLZonesWalkInCoolers.h"
#include "XJ.EE.XML.Building.h"

namespace {

// The class that a registered tag is expected to bind to, and a check that the bound child answers
// the interface given for that tag. Offers is always built from plat::Supports with the row's
// interface.
struct TExpected {
    const std::type_info* Class;
    std::function<bool(const std::shared_ptr<plat::TXMLNode>&)> Offers;
};

// Order has one entry per registration, repeats included, so its size is the registration count.
// Last is keyed by tag, so a later row for the same tag overwrites the earlier one.
struct TTable {
    std::vector<std::string> Order;   // every registration, in table order
    std::map<std::string, TExpected> Last;
};

// Rows are dispatched on their Kind by token pasting, and the Default argument is dropped. For
// example, a row (Reg, Foo, TXMLX, IXMLX, 0) expands to XJ_TEST_ROW_Reg(Foo, TXMLX, IXMLX).
#define XJ_TEST_ROW(Kind, Tag, Class, Intf, Default) XJ_TEST_ROW_##Kind(Tag, Class, Intf)
// A cell row appends its tag to Order and replaces the tag's entry in Last. This is why a tag
// registered twice counts twice but is checked only against its final class.
#define XJ_TEST_ROW_Cell(Tag, Class, Intf) \
    t.Order.push_back(#Tag); \
    t.Last[#Tag] = {&typeid(Class), [](const std::shared_ptr<plat::TXMLNode>& n) { return plat::Supports<Intf>(n); }};
// Fill, Known, Reg and Again rows all behave exactly as cell rows.
#define XJ_TEST_ROW_Fill(Tag, Class, Intf) XJ_TEST_ROW_Cell(Tag, Class, Intf)
#define XJ_TEST_ROW_Known(Tag, Class, Intf) XJ_TEST_ROW_Cell(Tag, Class, Intf)
#define XJ_TEST_ROW_Reg(Tag, Class, Intf) XJ_TEST_ROW_Cell(Tag, Class, Intf)
#define XJ_TEST_ROW_Again(Tag, Class, Intf) XJ_TEST_ROW_Cell(Tag, Class, Intf)
// Int, Text and Bool rows expand to nothing. They add nothing to Order or Last, so they are
// neither counted nor checked.
#define XJ_TEST_ROW_Int(Tag, Class, Intf)
#define XJ_TEST_ROW_Text(Tag, Class, Intf)
#define XJ_TEST_ROW_Bool(Tag, Class, Intf)

// An immediately invoked lambda. The table macro Name receives XJ_TEST_ROW and expands each of its
// rows into statements on t, and the filled table is returned as a value.
#define XJ_TABLE(Name) \
    []() { \
        TTable t; \
        Name(XJ_TEST_ROW) return t; \
    }()

// An element of the given tag bound as Class, alone in its document.
template <class Class>
std::shared_ptr<plat::TXMLNode> Element(plat::XmlDocument& doc, const char* tag)
{
    // The document holds a single empty element named tag, which GetDocBinding then binds as
    // Class.
    doc.LoadFromBytes(std::string("<") + tag + "/>");
    return plat::GetDocBinding(doc, tag, plat::XmlClass<Class>());
}

void CheckTable(const TTable& t, plat::TXMLNode& element)
{
    // Only Last is walked, so each tag is checked once, against its last registration.
    for (const auto& [tag, expected] : t.Last) {
        SCOPED_TRACE(tag);
        auto child = element.ChildNode(tag);
        // typeid of the dereferenced child compares exact dynamic types, so a subclass of the
        // expected class would fail this check.
        EXPECT_EQ(typeid(*child), *expected.Class);
        EXPECT_TRUE(expected.Offers(child));
    }
}

}   // namespace

TEST(BuildingTagTables, EveryRegisteredTagBindsItsClassAndInterface)
{
    // The building classes must be registered before any element is bound, or the bindings would
    // not produce them.
    RegisterBuildingDocumentClasses();
    struct Case {
        const char* name;
        TTable table;
        std::function<std::shared_ptr<plat::TXMLNode>(plat::XmlDocument&)> make;
        size_t registrations;   // -1 when the element's description gives no number
    };
    const std::vector<Case> cases = {
        {"zone", XJ_TABLE(XJ_ZONE_TAGS), [](auto& d) { return Element<TXMLZone>(d, "DataItem"); }, 164},
        {"study", XJ_TABLE(XJ_ETUDE_TAGS), [](auto& d) { return Element<TXMLEtudeContainer>(d, "Etude"); }, 259},
        {"system", XJ_TABLE(XJ_CVC_TAGS), [](auto& d) { return Element<TXMLCVC>(d, "DataItem"); }, 44},
        {"duct", XJ_TABLE(XJ_CVC_DUCT_TAGS), [](auto& d) { return Element<TXMLCVCDuct>(d, "CVCCentralDuct1"); }, 4},
        {"boiler", XJ_TABLE(XJ_CHAUDIERE_TAGS), [](auto& d) { return Element<TXMLChaudiere>(d, "DataItem"); },
         size_t(-1)},
        {"chiller", XJ_TABLE(XJ_REFROIDISSEUR_TAGS), [](auto& d) { return Element<TXMLRefroidisseur>(d, "DataItem"); },
         size_t(-1)},
        {"counters", XJ_TABLE(XJ_ZONES_CHILLED_COUNTERS_TAGS),
         [](auto& d) { return Element<TXMLZonesChilledCounters>(d, "ZonesChilledCounters"); }, 9},
        {"counter class", XJ_TABLE(XJ_CHILLED_COUNTER_TYPE_TAGS),
         [](auto& d) { return Element<TXMLChilledCounterMidTemperature>(d, "MidTempChilledCounter"); }, 9},
        {"counter", XJ_TABLE(XJ_CHILLED_COUNTER_TAGS),
         [](auto& d) { return Element<TXMLChilledCounter>(d, "DataItem"); }, 5},
        {"coolers", XJ_TABLE(XJ_ZONES_WALK_IN_COOLERS_TAGS),
         [](auto& d) { return Element<TXMLZonesWalkInCoolers>(d, "ZonesWalkInCoolers"); }, 7},
        {"cooler class", XJ_TABLE(XJ_WALK_IN_COOLER_TYPE_TAGS),
         [](auto& d) { return Element<TXMLWalkInCoolerType>(d, "LowTempWalkInCooler"); }, 10},
        {"tower", XJ_TABLE(XJ_WATER_TOWER_TAGS),
         [](auto& d) { return Element<TXMLHeatPumpWaterTower>(d, "HeatPumpWaterTower"); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For example, the zone table must expand to exactly 164 counted rows. The boiler and
        // chiller cases carry size_t(-1) and skip this check, while their tags are still checked.
        if (c.registrations != size_t(-1)) {
            EXPECT_EQ(c.table.Order.size(), c.registrations);
        }
        // Each case gets a fresh document, so the element built by make is alone in it.
        plat::XmlDocument doc;
        auto element = c.make(doc);
        CheckTable(c.table, *element);
    }
}

TEST(BuildingTagTables, TypedCellsAndSubElementsWhereTheDescriptionsPlaceThem)
{
    RegisterBuildingDocumentClasses();
    plat::XmlDocument doc;
    // The interface cast gives access to the typed readers of the zone.
    auto zone = plat::IntfCast<IXMLZone>(Element<TXMLZone>(doc, "DataItem"));
    // Registered first as a cell, then as the counters element: the later registration wins.
    EXPECT_TRUE(plat::Supports<TXMLZonesChilledCounters>(zone->Get_ZonesChilledCounters()));
    EXPECT_TRUE(plat::Supports<TXMLEC_ZonesWindowType>(zone->Get_ZonesWindowTypeE()));
    EXPECT_TRUE(plat::Supports<TXMLEC_CVCA_TERMINAL>(zone->Get_ZonesCVCTerminalHeatingType()));

    plat::XmlDocument sdoc;
    auto study = plat::IntfCast<IXMLEtudeContainer>(Element<TXMLEtudeContainer>(sdoc, "Etude"));
    EXPECT_TRUE(plat::Supports<TXMLEC_WindowType>(study->Get_WindowTypeW()));
    EXPECT_TRUE(plat::Supports<TXMLChillerWaterTower>(study->Get_ChillerWaterTower()));
    EXPECT_TRUE(plat::Supports<TXMLHeatPumpWaterTower>(study->Get_HeatPumpWaterTower()));
    EXPECT_TRUE(plat::Supports<TXMLFinancialAidDetails>(study->Get_FinancialAidDetails()));
    // The two readers must return the same object.
    EXPECT_EQ(study->Get_PlantRegulation(), study->Get_RegulationChaudiereAjustementTempExt());

    plat::XmlDocument cdoc;
    auto system = plat::IntfCast<IXMLCVC>(Element<TXMLCVC>(cdoc, "DataItem"));
    EXPECT_TRUE(plat::Supports<TXMLEC_CVC_SystemType>(system->Get_SystemType()));
    EXPECT_TRUE(plat::Supports<IXMLEC_CVC_ENERGY>(system->Get_CVCCentralAirHumidifierEnergy()));
    // The two duct readers must return distinct objects.
    EXPECT_NE(system->Get_CVCCentralDuct1(), system->Get_CVCCentralDuct2());
}
