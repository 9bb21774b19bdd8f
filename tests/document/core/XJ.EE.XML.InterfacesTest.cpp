// Test data: a project document of three building variants written here; every element that a lookup can
// answer carries a cell "Mark" naming its variant.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.Mesures.h"

using plat::IntfCast;
using plat::TXMLNode;
using plat::XmlClass;
using NodePtr = std::shared_ptr<TXMLNode>;

namespace {

// The root class with what the tests need beside the variants.
class TTestRoot : public TXMLVocationContainer {
protected:
    // Keeps what the base class registers and adds the three element names the tests cast under
    // the root: "Mesure" (the element SetUp places between the second and third variants), "Cell"
    // (EmptyElements) and "Item" (the measure item lists).
    void AfterConstruction() override
    {
        TXMLVocationContainer::AfterConstruction();
        RegisterChildNode("Mesure", XmlClass<TXMLMesure>());
        RegisterChildNode("Cell", XmlClass<TXMLElementCoquille>());
        RegisterChildNode("Item", XmlClass<TXMLMesureItem>());
    }
};

// Builds one VocationItem in which every list starts with an unmarked item 0 and holds its marked
// item later; withBoiler false leaves the boiler list with only its unmarked "B1", so that variant
// has no marked boiler group to answer.
std::string VariantXml(const std::string& mark, bool withBoiler)
{
    // Every element a lookup may answer gets this cell, so MarkOf reads "v1", "v2" or "v3" from
    // it.
    const std::string m = "<Mark><Value>" + mark + "</Value></Mark>";
    // The marked counter is item 1, with class 3101 and Id "c-" plus the mark, so its Id differs
    // in each variant while its class is shared; item 0 has class 3102 and no Mark.
    const std::string counters = "<ZonesChilledCounters>" + m + "<MidTempChilledCounter>" + m +
        "<ChilledCounter><Data><DataItem><ChilledCounterClass><ValueDouble>3102</ValueDouble>"
        "</ChilledCounterClass><Id>other</Id></DataItem><DataItem><ChilledCounterClass>"
        "<ValueDouble>3101</ValueDouble></ChilledCounterClass><Id>c-" +
        mark + "</Id>" + m + "</DataItem></Data></ChilledCounter></MidTempChilledCounter></ZonesChilledCounters>";
    const std::string coolers =
        "<ZonesWalkInCoolers>" + m + "<MidTempWalkInCooler>" + m + "</MidTempWalkInCooler></ZonesWalkInCoolers>";
    // Zone category item 0 (Index 0) holds two unmarked "Z1" zones and no Mark; category item 1
    // (Index 100001) is marked and holds "Z1", then "z1" in v1 or "zz" elsewhere, then the marked
    // "Z1" carrying the counters and coolers.
    return "<VocationItem><Index>100</Index>"
           "<Etude>" +
        m + "<HeatPumpWaterTower>" + m +
        "</HeatPumpWaterTower></Etude>"
        "<Zones><ZoneCategoryData>"
        "<ZoneCategoryDataItem><Index>0</Index><Data><DataItem><Id>Z1</Id></DataItem>"
        "<DataItem><Id>Z1</Id></DataItem></Data></ZoneCategoryDataItem>"
        "<ZoneCategoryDataItem><Index>100001</Index>" +
        m +
        "<Data><DataItem><Id>Z1</Id></DataItem>"
        "<DataItem><Id>" +
        (mark == "v1" ? "z1" : "zz") + "</Id></DataItem><DataItem><Id>Z1</Id>" + m + counters + coolers +
        "</DataItem></Data>"
        "</ZoneCategoryDataItem></ZoneCategoryData></Zones>"
        "<CVC>" +
        m + "<Data><DataItem><Id>S1</Id></DataItem><DataItem><Id>S1</Id>" + m +
        "</DataItem></Data></CVC>"
        "<Chaudiere>" +
        m + "<Data><DataItem><Id>B1</Id></DataItem>" +
        (withBoiler ? "<DataItem><Id>B1</Id>" + m + "</DataItem>" : std::string()) +
        "</Data></Chaudiere>"
        "<Refroidisseur>" +
        m + "<Data><DataItem/><DataItem><Id>R1</Id>" + m +
        "</DataItem></Data></Refroidisseur>"
        "</VocationItem>";
}

// The document reads v1, v2, a Mesure element, then v3, so the variant list has to skip a foreign
// element between its items.
struct ProjectTest : ::testing::Test {
    plat::XmlDocument doc;
    IXMLVocationContainerPtr root;
    // v[i] carries the mark "v" followed by i + 1.
    std::vector<IXMLVocationPtr> v;   // the three variants

    void SetUp() override
    {
        RegisterBuildingDocumentClasses();
        doc.LoadFromBytes("<Root>" + VariantXml("v1", true) + VariantXml("v2", true) + "<Mesure><Cost/></Mesure>" +
                          VariantXml("v3", false) + "</Root>");
        // Binding with TTestRoot lets the tests cast the "Mesure", "Cell" and "Item" children.
        root = GetVocationRoot(doc, XmlClass<TTestRoot>());
        for (int i = 0; i < 3; ++i) v.push_back(root->Get_VocationItem()->Get_Item(i));
    }

    static IXMLZonePtr Zone(const IXMLVocationPtr& voc)
    {
        // Category item 1 is the marked one; its data item 2 is the marked "Z1" holding the
        // counters and coolers, while items 0 and 1 carry no Mark.
        return voc->Get_Zones()->Get_ZoneCategoryData()->Get_Item(1)->Get_Data()->Get_Item(2);
    }
    static IXMLChilledCounterTypePtr Mid(const IXMLVocationPtr& voc)
    {
        // The mid-temperature counter group under that zone, marked in each variant.
        return Zone(voc)->Get_ZonesChilledCounters()->Get_MidTempChilledCounter();
    }
    // The variant an answer belongs to: the "Mark" of the element or of the nearest element above holding one.
    static std::string MarkOf(const NodePtr& node)
    {
        // A lookup that answers null gives "none", which matches no expected mark.
        if (!node) return "none";
        if (node->HasChild("Mark")) return node->ChildNode("Mark")->ChildValue("Value").ToString({});
        // Climbs until a Mark or a null parent is reached; for example the empty "Nouvelle" cell
        // in FindCompanionOfACell has no Mark and takes the mark of its CVC item.
        return MarkOf(node->ParentNode());
    }
};

TEST_F(ProjectTest, RootBindingAndVariantList)
{
    EXPECT_TRUE(plat::Supports<TTestRoot>(root));
    // Three, although the Mesure element lies between the second and third VocationItem.
    EXPECT_EQ(root->Get_VocationItem()->Count(), 3);
    // Each call answers the same list object.
    EXPECT_EQ(root->Get_VocationItem(), root->Get_VocationItem());
    // Indexes past either end answer null instead of raising.
    EXPECT_EQ(root->Get_VocationItem()->Get_Item(3), nullptr);
    EXPECT_EQ(root->Get_VocationItem()->Get_Item(-1), nullptr);
    EXPECT_EQ(v[0]->Get_Index(), 100);
    // IndexOf counts variants only, so v3 is 2 although it is the fourth child of the root.
    EXPECT_EQ(root->Get_VocationItem()->IndexOf(v[2]), 2);
    // A second binding of the same document answers the same objects.
    EXPECT_EQ(GetVocationRoot(doc, XmlClass<TTestRoot>()), root);
    // Repeated walks reach the same bound zone object.
    EXPECT_EQ(Zone(v[1]), Zone(v[1]));
    // Bound to a class without the root interface: the cast fails.
    plat::XmlDocument other;
    other.LoadFromBytes("<Root/>");
    EXPECT_THROW(GetVocationRoot(other, XmlClass<TXMLNode>()), plat::EIntfCastError);
    plat::XmlDocument empty;
    // Binding an unloaded document still answers a root and creates its element, named "Root" as
    // the next check shows.
    EXPECT_TRUE(GetVocationRoot(empty, XmlClass<TXMLVocationContainer>()));
    EXPECT_EQ(empty.DocumentElementName(), "Root");
}

TEST_F(ProjectTest, CompanionLookupsAcrossThreeVariants)
{
    using Lookup = std::function<NodePtr(const IXMLVocationPtr& from, const IXMLVocationPtr& target)>;
    struct Case {
        const char* name;
        Lookup lookup;
    };
    // Each case starts from the marked element of one kind in the "from" variant, and MarkOf
    // identifies the answer only by the variant it lands in, not by which item.
    const std::vector<Case> cases = {
        {"Etude", [](auto& f, auto& t) { return FindCompanionEtude(f->Get_Etude(), t); }},
        {"ZoneCategory",
         [](auto& f, auto& t) {
             // Category item 1, the marked one with Index 100001.
             return FindCompanionZoneCategory(f->Get_Zones()->Get_ZoneCategoryData()->Get_Item(1), t);
         }},
        {"Zone", [](auto& f, auto& t) { return FindCompanionZone(Zone(f), t); }},
        {"ZoneList",
         [](auto& f, auto& t) {
             return FindCompanionZoneList(f->Get_Zones()->Get_ZoneCategoryData()->Get_Item(1)->Get_Data(), t);
         }},
        {"CVC", [](auto& f, auto& t) { return FindCompanionCVC(f->Get_CVC()->Get_Data()->Get_Item(1), t); }},
        {"CVCList", [](auto& f, auto& t) { return FindCompanionCVCList(f->Get_CVC()->Get_Data(), t); }},
        {"CVCListOfCVC",
         [](auto& f, auto& t) { return FindCompanionCVCListOfCVC(f->Get_CVC()->Get_Data()->Get_Item(1), t); }},
        {"ChaudiereList",
         [](auto& f, auto& t) { return FindCompanionChaudiereList(f->Get_Chaudiere()->Get_Data(), t); }},
        {"Refroidisseur",
         [](auto& f, auto& t) {
             return FindCompanionRefroidisseur(f->Get_Refroidisseur()->Get_Data()->Get_Item(1), t);
         }},
        {"RefroidisseurList",
         [](auto& f, auto& t) { return FindCompanionRefroidisseurList(f->Get_Refroidisseur()->Get_Data(), t); }},
        {"ZonesChilledCounters",
         [](auto& f, auto& t) { return FindCompanionZonesChilledCounters(Zone(f)->Get_ZonesChilledCounters(), t); }},
        {"ChilledCounterType", [](auto& f, auto& t) { return FindCompanionChilledCounterType(Mid(f), t); }},
        {"ChilledCounter",
         [](auto& f, auto& t) {
             // The counter of class 3101, whose Id is "c-v1", "c-v2" or "c-v3", so the answer's Id
             // always differs from the starting one.
             return FindCompanionChilledCounter(Mid(f)->Get_ChilledCounter()->Get_Data()->Get_Item(1), t);
         }},
        {"ZonesWalkInCoolers",
         [](auto& f, auto& t) { return FindCompanionZonesWalkInCoolers(Zone(f)->Get_ZonesWalkInCoolers(), t); }},
        {"WalkInCoolerType",
         [](auto& f, auto& t) {
             return FindCompanionWalkInCoolerType(Zone(f)->Get_ZonesWalkInCoolers()->Get_MidTempWalkInCooler(), t);
         }},
        {"WaterTower",
         [](auto& f, auto& t) {
             // HeatPumpWaterTower exists, marked, in each variant's Etude.
             return FindCompanionWaterTower(IntfCast<IXMLWaterTower>(f->Get_Etude()->ChildNode("HeatPumpWaterTower")),
                                            t);
         }},
    };
    // From the first variant to the second, from the second and third to the first, and to a given variant.
    const struct {
        int from;
        int target;
        const char* expected;
    } routes[] = {{0, -1, "v2"}, {1, -1, "v1"}, {2, -1, "v1"}, {0, 2, "v3"}, {1, 1, "v2"}};
    for (const auto& c : cases)
        for (const auto& r : routes) {
            // The trace names the case and the 1-based starting variant, e.g. "Zone from 3".
            SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(r.from + 1));
            EXPECT_EQ(MarkOf(c.lookup(v[r.from], r.target < 0 ? nullptr : v[r.target])), r.expected);
        }
    // The boiler group is missing from the third variant.
    auto group = v[0]->Get_Chaudiere()->Get_Data()->Get_Item(1);
    // Without a target, v1's boiler group goes to v2, which has its marked "B1".
    EXPECT_EQ(MarkOf(FindCompanionChaudiere(group)), "v2");
    // v3 holds only the unmarked item 0 with Id "B1", and that item is not answered, so the result
    // is null.
    EXPECT_EQ(FindCompanionChaudiere(group, v[2]), nullptr);
    // v3's item 0 is the empty DataItem, which has no Id to match.
    EXPECT_EQ(FindCompanionRefroidisseur(v[2]->Get_Refroidisseur()->Get_Data()->Get_Item(0)), nullptr);   // no "Id"
}

TEST_F(ProjectTest, LookupsGiveNoneWhenAStepFindsNothing)
{
    // A null start answers null rather than raising.
    EXPECT_EQ(FindCompanionZone(nullptr), nullptr);
    EXPECT_EQ(FindCompanionEtude(nullptr), nullptr);
    EXPECT_EQ(FindCompanion(nullptr), nullptr);
    // A zone whose "Id" differs only by case from another's has no companion: "z1" is only in the first.
    auto lower = v[0]->Get_Zones()->Get_ZoneCategoryData()->Get_Item(1)->Get_Data()->Get_Item(1);
    // v2 holds "zz" where v1 holds "z1", and v2's "Z1" zones differ only in case, so null shows
    // the Id comparison keeps case.
    EXPECT_EQ(FindCompanionZone(lower), nullptr);
    // Model zones and the model category are never answered.
    auto model = v[0]->Get_Zones()->Get_ZoneCategoryData()->Get_Item(0)->Get_Data()->Get_Item(1);
    // Starts from an unmarked "Z1" in v1's model category; a model zone of v2 would give "none",
    // since category 0 and everything above it lack a Mark, so "v2" proves the answer lies in
    // category 100001.
    auto zoneOfModel = FindCompanionZone(model);
    EXPECT_EQ(MarkOf(zoneOfModel), "v2");   // the real zone "Z1" of the companion, not its model zones
    EXPECT_EQ(FindCompanionZoneCategory(v[0]->Get_Zones()->Get_ZoneCategoryData()->Get_Item(0)), nullptr);
    // A category missing from the companion.
    v[1]->Get_Zones()->Get_ZoneCategoryData()->Get_Item(1)->Set_Index(7);
    EXPECT_EQ(FindCompanionZoneCategory(v[0]->Get_Zones()->Get_ZoneCategoryData()->Get_Item(1)), nullptr);
    EXPECT_EQ(FindCompanionZoneList(v[0]->Get_Zones()->Get_ZoneCategoryData()->Get_Item(1)->Get_Data()), nullptr);
    // A variant without a second one has no companion.
    root->Get_VocationItem()->Delete(2);
    root->Get_VocationItem()->Delete(1);
    EXPECT_EQ(FindCompanionEtude(v[0]->Get_Etude()), nullptr);
    // With only v1 left there is no companion variant.
    EXPECT_EQ(CompanionVocation(v[0]), nullptr);
    // A copy outside the tree has no variant.
    auto copy = IntfCast<IXMLZone>(Zone(v[0])->CloneNode(true));
    EXPECT_EQ(copy->GetVocation(), nullptr);
    EXPECT_EQ(FindCompanionZone(copy), nullptr);
    EXPECT_FALSE(IsReferenceZone(*copy));
}

TEST_F(ProjectTest, ACompanionTowerIsCreatedWhenMissing)
{
    // The written XML has no ChillerWaterTower in any variant; ChildNode answers one in v1's
    // Etude.
    auto tower = IntfCast<IXMLWaterTower>(v[0]->Get_Etude()->ChildNode("ChillerWaterTower"));
    // Checks v2 has none before the lookup.
    EXPECT_FALSE(v[1]->Get_Etude()->HasChild("ChillerWaterTower"));
    auto companion = FindCompanionWaterTower(tower);
    ASSERT_TRUE(companion);
    // The created tower is a child of v2's Etude, the default companion of v1.
    EXPECT_EQ(companion->ParentNode().get(), static_cast<TXMLNode*>(v[1]->Get_Etude().get()));
    EXPECT_EQ(companion->LocalName(), "ChillerWaterTower");
}

TEST_F(ProjectTest, FindCompanionOfACell)
{
    // The Mark cell of v3's zone; v3's companion is v1.
    auto cell = Zone(v[2])->ChildNode("Mark");
    auto companion = FindCompanion(cell);
    // The answer is the Mark of v1's matching zone, not a Mark elsewhere in v1.
    EXPECT_EQ(companion->ParentNode().get(), static_cast<TXMLNode*>(Zone(v[0]).get()));
    EXPECT_EQ(companion->ChildValue("Value").ToString({}), "v1");
    // A companion element that lacks the cell gets it, empty.
    auto fresh = FindCompanion(v[0]->Get_CVC()->Get_Data()->Get_Item(1)->ChildNode("Nouvelle"));
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->ChildValue("Value").IsNull());
    // The new cell has no Mark, so MarkOf takes the mark of its parent, v2's CVC item.
    EXPECT_EQ(MarkOf(fresh), "v2");
    // Every kind of element of the list.
    const std::vector<std::function<NodePtr()>> elements = {
        [&] { return NodePtr(v[0]->Get_Etude()); },
        [&] { return NodePtr(v[0]->Get_Chaudiere()->Get_Data()->Get_Item(1)); },
        [&] { return NodePtr(v[0]->Get_Refroidisseur()->Get_Data()->Get_Item(1)); },
        [&] { return NodePtr(Mid(v[0])); },
        [&] { return NodePtr(Mid(v[0])->Get_ChilledCounter()->Get_Data()->Get_Item(1)); },
        [&] { return NodePtr(Zone(v[0])->Get_ZonesChilledCounters()); },
        [&] { return NodePtr(Zone(v[0])->Get_ZonesWalkInCoolers()); },
        [&] { return NodePtr(Zone(v[0])->Get_ZonesWalkInCoolers()->Get_MidTempWalkInCooler()); },
        [&] { return v[0]->Get_Etude()->ChildNode("HeatPumpWaterTower"); },
    };
    for (std::size_t i = 0; i < elements.size(); ++i) {
        SCOPED_TRACE(i);
        // Each start is the element's Mark cell, whose companion is the Mark of the matching
        // element in v2.
        auto found = FindCompanion(elements[i]()->ChildNode("Mark"));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->ChildValue("Value").ToString({}), "v2");
    }
    // Measures have no companion; other kinds raise with the element's name.
    EXPECT_EQ(FindCompanion(root->ChildNode("Mesure")->ChildNode("Cost")), nullptr);
    try {
        // Zones is not a kind FindCompanion handles, though it is a variant child with a Mark.
        FindCompanion(v[0]->Get_Zones()->ChildNode("Mark"));
        FAIL() << "no exception";
    } catch (const plat::Exception& e) {
        // The message ends with "->>" and the element's name, here Zones.
        EXPECT_STREQ(e.what(), "FindCompanion(Node: IXMLNode):IXMLNode ->>Zones");
    }
    // No companion element: none.
    auto lower = v[0]->Get_Zones()->Get_ZoneCategoryData()->Get_Item(1)->Get_Data()->Get_Item(1);
    // The "z1" zone has no companion zone, so its cell has none either.
    EXPECT_EQ(FindCompanion(lower->ChildNode("Mark")), nullptr);
}

TEST_F(ProjectTest, ReferenceTests)
{
    // The reference is the first variant in the list: its Etude tests true, those of v2 and v3
    // false.
    EXPECT_TRUE(IsChildOfReferenceVocation(*v[0]->Get_Etude()));
    EXPECT_FALSE(IsChildOfReferenceVocation(*v[1]->Get_Etude()));
    EXPECT_FALSE(IsChildOfReferenceVocation(*v[2]->Get_Etude()));
    EXPECT_TRUE(IsReferenceZone(*Zone(v[0])));
    EXPECT_FALSE(IsReferenceZone(*Zone(v[1])));
    EXPECT_TRUE(IsReferenceCVC(*v[0]->Get_CVC()->Get_Data()->Get_Item(1)));
    EXPECT_FALSE(IsReferenceCVC(*v[1]->Get_CVC()->Get_Data()->Get_Item(1)));
    EXPECT_TRUE(IsReferenceChaudiere(*v[0]->Get_Chaudiere()->Get_Data()->Get_Item(1)));
    EXPECT_FALSE(IsReferenceChaudiere(*v[1]->Get_Chaudiere()->Get_Data()->Get_Item(1)));
    EXPECT_TRUE(IsReferenceRefroidisseur(*v[0]->Get_Refroidisseur()->Get_Data()->Get_Item(1)));
    // v3 is used here, so a non-first variant other than v2 is also shown not to be the reference.
    EXPECT_FALSE(IsReferenceRefroidisseur(*v[2]->Get_Refroidisseur()->Get_Data()->Get_Item(1)));
    // Placed elsewhere than a variant's child: the step's cast fails.
    EXPECT_THROW(IsChildOfReferenceVocation(*Zone(v[0])), plat::EIntfCastError);
    // Moving the second variant first makes it the reference.
    root->Get_VocationItem()->InsertItem(0, v[1]);
    EXPECT_TRUE(IsReferenceZone(*Zone(v[1])));
    EXPECT_FALSE(IsReferenceZone(*Zone(v[0])));
    // With v2 first, its zone's companion is in v1.
    EXPECT_EQ(MarkOf(FindCompanionZone(Zone(v[1]))), "v1");
}

TEST_F(ProjectTest, EmptyElements)
{
    // Reloading replaces the fixture's document, so the root is bound again below.
    doc.LoadFromBytes("<Root><Cell>abc</Cell><Zones a=\"1\"></Zones><Plain>abc</Plain>"
                      "<VocationItem><Zones a=\"1\"/><Etude><Cell/></Etude></VocationItem></Root>");
    root = GetVocationRoot(doc, XmlClass<TTestRoot>());
    EXPECT_TRUE(IsEmptyElement(*root->ChildNode("Cell")));   // a cell holding text only
    EXPECT_TRUE(IsEmptyElement(*root->ChildNode("Zones")));   // attributes do not count
    EXPECT_FALSE(IsEmptyElement(*root->ChildNode("Plain")));   // text only, but not a cell
    auto voc = root->Get_VocationItem()->Get_Item(0);
    EXPECT_TRUE(IsEmptyElement(*voc->Get_Zones()));
    // The Etude holds a Cell child, and an element child makes it non-empty even when that cell is
    // itself empty.
    EXPECT_FALSE(IsEmptyElement(*voc->Get_Etude()));
    auto cell = IntfCast<IXMLElementCoquille>(root->ChildNode("Cell"));
    cell->Set_NameDisplay("x");   // now it holds an element
    EXPECT_FALSE(IsEmptyElement(*cell));
}

TEST(MesureItemList, HoldsOneReferencePerItem)
{
    plat::XmlDocument doc;
    doc.LoadFromBytes("<Root><Item/><Item/><Item/></Root>");
    auto root = GetVocationRoot(doc, XmlClass<TTestRoot>());
    std::vector<IXMLMesureItemPtr> items;
    for (int i = 0; i < 3; ++i) items.push_back(IntfCast<IXMLMesureItem>(root->ChildNodeAt(i)));
    TMesureItemList list;
    // First on an empty list raises EListError.
    EXPECT_THROW(list.First(), plat::EListError);
    // Add answers the new item's index.
    EXPECT_EQ(list.Add(items[0]), 0);
    EXPECT_EQ(list.Add(items[2]), 1);
    // Inserting at 1 places items[1] between the other two, in document order.
    list.Insert(1, items[1]);
    // With three items, index 4 is beyond the end and raises.
    EXPECT_THROW(list.Insert(4, items[1]), plat::EListError);
    EXPECT_EQ(list.First(), items[0]);
    EXPECT_EQ(list.Last(), items[2]);
    EXPECT_EQ(list.IndexOf(items[1]), 1);
    // use_count counts the shared pointers holding items[1]; removing it from the list drops
    // exactly one, so the list held one reference.
    const long before = items[1].use_count();
    // Remove answers the index the item had.
    EXPECT_EQ(list.Remove(items[1]), 1);
    EXPECT_EQ(items[1].use_count(), before - 1);
    EXPECT_EQ(list.Remove(items[1]), -1);   // not there: nothing changes
    EXPECT_EQ(list.Count(), 2);
    // Extract answers the item and takes it out; a second Extract answers null.
    auto extracted = list.Extract(items[2]);
    EXPECT_EQ(extracted, items[2]);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Extract(items[2]), nullptr);
    // Only index 0 remains after the extraction, so index 1 raises.
    EXPECT_THROW(list.Items(1), plat::EListError);
}

TEST(MeasureCompare, FiftyThreeKindsInOrder)
{
    // The enumerators are fixed at these positions, 0 to 52, which makes 53 kinds.
    EXPECT_EQ(mcValue, 0);
    EXPECT_EQ(mcIsUniqueBoiler, 14);
    EXPECT_EQ(mcWalkInCoolerLow, 27);
    EXPECT_EQ(mcOilOnAutonomousNetworkOnly, 48);
    EXPECT_EQ(mcDummy, 52);
}

// Walks and look-ups read "Id", "Index" and the counter classes without adding them: the saved document is
// the one that was opened.
TEST_F(ProjectTest, WalkingAndLookingUpLeaveTheDocumentUnchanged)
{
    // Items without "Id" or "Index", and a counter without its class cell.
    plat::XmlDocument bare;
    // In bare both zone categories and every item lack Index and Id, the counter lacks its class
    // cell, and the second VocationItem is empty.
    bare.LoadFromBytes("<Root><VocationItem><Zones><ZoneCategoryData><ZoneCategoryDataItem><Data><DataItem/>"
                       "<DataItem><ZonesChilledCounters><LowTempChilledCounter><ChilledCounter><Data><DataItem/>"
                       "</Data></ChilledCounter></LowTempChilledCounter></ZonesChilledCounters></DataItem></Data>"
                       "</ZoneCategoryDataItem><ZoneCategoryDataItem><Data><DataItem/><DataItem/></Data>"
                       "</ZoneCategoryDataItem></ZoneCategoryData></Zones><CVC><Data><DataItem/><DataItem/></Data>"
                       "</CVC><Chaudiere><Data><DataItem/><DataItem/></Data></Chaudiere><Refroidisseur><Data>"
                       "<DataItem/><DataItem/></Data></Refroidisseur></VocationItem><VocationItem/></Root>");
    // Each document is saved before and after the walk, and the two texts must match.
    for (plat::XmlDocument* d : {&doc, &bare}) {
        std::string before;
        d->SaveToBytes(before, false);
        auto r = GetVocationRoot(*d, XmlClass<TTestRoot>());
        auto list = r->Get_VocationItem();
        for (int i = 0; i < list->Count(); ++i) {
            auto voc = list->Get_Item(i);
            // bare's second variant has no Zones and is skipped, so the walk does not add one.
            if (!voc->HasChild("Zones")) continue;
            // An absent Index still reads as 0 or more.
            EXPECT_GE(voc->Get_Index(), 0);
            auto categories = voc->Get_Zones()->Get_ZoneCategoryData();
            EXPECT_EQ(categories->FindZoneById("absent"), nullptr);
            EXPECT_EQ(categories->FindCategoryByIndex(42), nullptr);
            for (int c = 0; c < categories->Count(); ++c) {
                auto category = categories->Get_Item(c);
                // Getter results are discarded; only the read matters here.
                category->Get_Index();
                auto zones = category->Get_Data();
                for (int z = 0; z < zones->Count(); ++z) {
                    auto zone = zones->Get_Item(z);
                    zone->Get_Id();
                    FindCompanionZone(zone, nullptr);
                    if (!zone->HasChild("ZonesChilledCounters")) continue;
                    auto counters = zone->Get_ZonesChilledCounters();
                    // FindChildNode is used instead of ChildNode so a missing counter group is not
                    // created.
                    for (const auto& type : {counters->FindChildNode("LowTempChilledCounter"),
                                             counters->FindChildNode("MidTempChilledCounter")}) {
                        if (!type) continue;
                        auto data = IntfCast<IXMLChilledCounterType>(type)->Get_ChilledCounter()->Get_Data();
                        // No counter has class 99; in bare the only counter has no class at all.
                        EXPECT_EQ(data->FindCounterByClass(99), nullptr);
                        for (int k = 0; k < data->Count(); ++k) FindCompanionChilledCounter(data->Get_Item(k), nullptr);
                    }
                }
            }
            for (int s = 0; s < voc->Get_CVC()->Get_Data()->Count(); ++s) {
                voc->Get_CVC()->Get_Data()->Get_Item(s)->Get_Id();
                FindCompanionCVC(voc->Get_CVC()->Get_Data()->Get_Item(s), nullptr);
            }
            // Lookups by an Id nobody carries answer null in both documents.
            EXPECT_EQ(voc->Get_CVC()->Get_Data()->FindSystemById("absent"), nullptr);
            EXPECT_EQ(voc->Get_Chaudiere()->Get_Data()->FindGroupById("absent"), nullptr);
            EXPECT_EQ(voc->Get_Refroidisseur()->Get_Data()->FindGroupById("absent"), nullptr);
        }
        std::string after;
        d->SaveToBytes(after, false);
        // Any element added by a read or lookup would change the saved text.
        EXPECT_EQ(after, before);
    }
}

// The three plant lists share one shape: item 0 is never found, "Id" is exact, three steps up to the variant.
TEST_F(ProjectTest, PlantListsFindTheirItemsById)
{
    struct Case {
        const char* name;
        std::function<NodePtr(const IXMLVocationPtr&, const std::string&)> find;
        std::function<NodePtr(const IXMLVocationPtr&, int)> item;
        std::function<IXMLVocationPtr(const NodePtr&)> vocation;
        std::string id;
    };
    const std::vector<Case> cases = {
        {"CVC", [](auto& v, auto& id) { return NodePtr(v->Get_CVC()->Get_Data()->FindSystemById(id)); },
         [](auto& v, int i) { return NodePtr(v->Get_CVC()->Get_Data()->Get_Item(i)); },
         [](auto& n) { return IntfCast<IXMLCVC>(n)->GetVocation(); }, "S1"},
        {"Chaudiere", [](auto& v, auto& id) { return NodePtr(v->Get_Chaudiere()->Get_Data()->FindGroupById(id)); },
         [](auto& v, int i) { return NodePtr(v->Get_Chaudiere()->Get_Data()->Get_Item(i)); },
         [](auto& n) { return IntfCast<IXMLChaudiere>(n)->GetVocation(); }, "B1"},
        {"Refroidisseur",
         [](auto& v, auto& id) { return NodePtr(v->Get_Refroidisseur()->Get_Data()->FindGroupById(id)); },
         [](auto& v, int i) { return NodePtr(v->Get_Refroidisseur()->Get_Data()->Get_Item(i)); },
         [](auto& n) { return IntfCast<IXMLRefroidisseur>(n)->GetVocation(); }, "R1"},
    };
    for (const auto& c : cases) {
        // In CVC and Chaudiere both items 0 and 1 carry the Id, yet the find answers item 1; the
        // Refroidisseur item 0 has no Id.
        EXPECT_EQ(c.find(v[1], c.id), c.item(v[1], 1)) << c.name;
        // An empty Id matches nothing, not even the Refroidisseur item without an Id.
        EXPECT_EQ(c.find(v[1], ""), nullptr) << c.name;
        // A trailing space is enough to miss, so the match is exact.
        EXPECT_EQ(c.find(v[1], std::string(c.id) + " "), nullptr) << c.name;
        // GetVocation from item 1 climbs back to v2.
        EXPECT_EQ(c.vocation(c.item(v[1], 1)), v[1]) << c.name;
    }
    // "CVC" and "Chaudiere" have their model item carrying the same Id: never found.
    v[0]->Get_CVC()->Get_Data()->Get_Item(1)->Set_Id("autre");
    EXPECT_EQ(v[0]->Get_CVC()->Get_Data()->FindSystemById("S1"), nullptr);
}

// A list of catalogue measures lets go of the measures whose element is gone.
TEST(MesureItemList, SkipsMeasuresNoLongerInTheirDocument)
{
    plat::XmlDocument doc;
    doc.LoadFromBytes("<Root><Item/><Item/><Item/></Root>");
    auto root = GetVocationRoot(doc, XmlClass<TTestRoot>());
    std::vector<IXMLMesureItemPtr> items;
    for (int i = 0; i < 3; ++i) items.push_back(IntfCast<IXMLMesureItem>(root->ChildNodeAt(i)));
    TMesureItemList list;
    for (const auto& item : items) list.Add(item);
    // Only the element is removed from the document; the list drops the measure without Remove
    // being called.
    root->RemoveChild(*items[1]);
    EXPECT_EQ(list.Count(), 2);
    // The remaining items close up, so index 1 is now items[2].
    EXPECT_EQ(list.Items(1), items[2]);
    EXPECT_EQ(list.IndexOf(items[1]), -1);
    EXPECT_EQ(list.Remove(items[1]), -1);
    // Clearing the document removes the other elements too, leaving the list empty.
    doc.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.First(), plat::EListError);
}

}   // namespace
