/*
 * Tests the model base classes: titles read as the most derived class's name, tags built from a
 * prefix, what owning and non-owning lists free, reference numbers, enabled state and Execute
 * derived from the items, dumps into a TXJvarList and a tree view, and azimuth sectors. TTestItem
 * and TTestItems record destructions and Execute order through counters and logs owned by each
 * test. These must outlive the items that write to them.
 */
#include <string>
#include <vector>

#include "ModelBaseTestSupport.h"
#include "Plat.Exceptions.h"
#include "TXJvarList.h"
#include "XJ.basics.h"

namespace {

// Runs every test in the model base test fixture.
class XJbasicsTest : public TModelBaseFixture {};

// An item that counts its destructions and records the order of Execute calls.
class TTestItem : public TXJObjectOfList {
public:
    // log and freed are borrowed, may be null, and must outlive the item.
    TTestItem(TXJObjectList* list, std::string id, std::vector<std::string>* log = nullptr, int* freed = nullptr)
        : TXJObjectOfList(list), FId(std::move(id)), FLog(log), FFreed(freed)
    {}
    // Counts each destruction, so tests can tell whether a list freed an item or only handed it
    // out.
    ~TTestItem() override
    {
        if (FFreed) ++*FFreed;
    }
    // Records the id, so tests see which items a list ran and in what order.
    void Execute() override
    {
        if (FLog) FLog->push_back(FId);
    }
    using TXJObjectOfList::Vlist;
    // Base lines first, then Id. Turning sorting off keeps insertion order, so dumps compare line
    // by line.
    void Vlist(TXJvarList& sl) override
    {
        TXJObjectOfList::Vlist(sl);
        sl.addFmt("Id", FId);
        sl.SetGoSort(false);
    }

private:
    std::string FId;
    std::vector<std::string>* FLog;
    int* FFreed;
};

class TTestItems : public TXJObjectList {
public:
    using TXJObjectList::TXJObjectList;
    // Creates the item through XJCreate so its title resolves, gives ownership to the list, and
    // returns a raw pointer that is valid only while the list holds it.
    TTestItem* Add(const std::string& id, std::vector<std::string>* log = nullptr, int* freed = nullptr)
    {
        auto item = XJCreate<TTestItem>(this, id, log, freed);
        TTestItem* p = item.get();
        TXJObjectList::Add(std::move(item));
        return p;
    }
};

TEST_F(XJbasicsTest, ClassVersionTextAndAssign)
{
    TXJClassVersion v;
    EXPECT_EQ(v.GetVersion(), "0.0");
    v.SetID(3);
    v.SetMajor(1);
    v.SetMinor(2);
    v.SetDate("2013-04-30");
    v.SetName("Bâtiment");
    // A nonzero ID is put before the version with ":"; ID 0 drops it, as the next check shows.
    EXPECT_EQ(v.GetVersion(), "3:1.2");
    v.SetID(0);
    EXPECT_EQ(v.GetVersion(), "1.2");

    TXJClassVersion copy;
    copy.Assign(&v);
    EXPECT_EQ(copy.GetVersion(), "1.2");
    EXPECT_EQ(copy.Date(), "2013-04-30");
    EXPECT_EQ(copy.Name(), "Bâtiment");
    // Assigning from null leaves every field as it was.
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Name(), "Bâtiment");
}

TEST_F(XJbasicsTest, SecondConstructionStepReachesTheSubclass)
{
    // Constructed without the factory, the title still reads as the most derived class's name.
    TTestItem bare(nullptr, "x");
    EXPECT_EQ(bare.ObjectTitle(), "TTestItem");
    EXPECT_EQ(std::make_unique<TTestItems>()->ObjectTitle(), "TTestItems");
    EXPECT_EQ(TXJObjectListList().ObjectTitle(), "TXJObjectListList");
    EXPECT_EQ(TXJObject("Titre", "T").ObjectTitle(), "Titre");
    bare.SetObjectTitle("Zone");
    EXPECT_EQ(bare.ObjectTitle(), "Zone");
    bare.SetObjectTitle("");   // an empty title reads as the class name again
    EXPECT_EQ(bare.ObjectTitle(), "TTestItem");
    // A dump reads the title the same way.
    TXJvarList dump;
    bare.Vlist(dump);
    ASSERT_GT(dump.Count(), 0);
    EXPECT_EQ(dump.Get(0), "--- TTestItem ---=");
    auto item = XJCreate<TTestItem>(nullptr, "x");
    EXPECT_EQ(item->ObjectTitle(), "TTestItem");
    EXPECT_EQ(XJCreate<TXJObject0>()->ObjectTitle(), "TXJObject0");
    EXPECT_EQ(XJCreate<TXJObject0>("Mon titre")->ObjectTitle(), "Mon titre");
    // With one text, TXJObject takes it as the tag prefix, so the title falls back to the class
    // name.
    EXPECT_EQ(XJCreate<TXJObject>("SYS1")->ObjectTitle(), "TXJObject");   // one text is the tag prefix

    auto list = XJCreate<TTestItems>();
    EXPECT_EQ(list->ObjectTitle(), "TTestItems");
    EXPECT_EQ(TXJObjectList::CreateTitle("Systèmes")->ObjectTitle(), "Systèmes");
    EXPECT_EQ(XJCreate<TXJObjectListList>()->ObjectTitle(), "TXJObjectListList");
    EXPECT_TRUE(item->Enabled());
}

TEST_F(XJbasicsTest, TagsFromThePrefix)
{
    struct TCase {
        std::string tag0;
        bool logic;
        std::string tag, tagLogic;
    };
    // With logic on, the logic tag is the lower-case prefix with "_". With logic off, the "_" is
    // dropped. An empty prefix gives empty tags either way.
    const std::vector<TCase> cases = {
        {"SYS1", true, "SYS1_", "sys1_"},
        {"SYS1", false, "SYS1_", "sys1"},
        {"", true, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        TXJObject o("Title", "OLD");
        o.InitTags(c.tag0, c.logic);
        EXPECT_EQ(o.Tag0(), c.tag0);
        EXPECT_EQ(o.Tag(), c.tag) << c.tag0 << c.logic;
        EXPECT_EQ(o.TagLogic(), c.tagLogic) << c.tag0 << c.logic;
    }
    // A list's logic tag is the prefix in lower case, without "_".
    TXJObjectList l("T", "ZN");
    EXPECT_EQ(l.Tag(), "ZN_");
    EXPECT_EQ(l.TagLogic(), "zn");
    l.InitTags("");
    EXPECT_EQ(l.Tag(), "");
    EXPECT_EQ(l.TagLogic(), "");
}

// Trace: a b c d, then Delete(0) frees a (1). Extract hands b out unfreed. Remove(d) returns its
// index 1 and frees it (2). The extracted b is not found (-1), and c is left. kept.reset frees b
// (3), and the list frees c at scope end (4).
TEST_F(XJbasicsTest, OwningListFreesWhatItHolds)
{
    int freed = 0;
    {
        auto list = XJCreate<TTestItems>();
        for (const char* id : {"a", "b", "c", "d"}) list->Add(id, nullptr, &freed);
        list->Delete(0);
        EXPECT_EQ(freed, 1);
        std::unique_ptr<TXJObject0> kept = list->Extract(0);
        EXPECT_EQ(freed, 1);
        EXPECT_EQ(list->Remove(list->Items(1)), 1);
        EXPECT_EQ(freed, 2);
        EXPECT_EQ(list->Remove(kept.get()), -1);
        EXPECT_EQ(list->Count(), 1);
        kept.reset();
        EXPECT_EQ(freed, 3);
    }
    EXPECT_EQ(freed, 4);

    // A list that does not own its objects leaves them to their owner.
    TTestItem owned(nullptr, "x", nullptr, &freed);
    {
        TXJObjectList refs;
        refs.SetOwnsObjects(false);
        refs.AddRef(&owned);
        refs.Delete(0);
        refs.AddRef(&owned);
        // A non-owning list refuses ownership, and an owning list refuses bare references.
        EXPECT_THROW(refs.Add(std::make_unique<TXJObject0>()), plat::EInvalidOperation);
    }
    EXPECT_EQ(freed, 4);
    TXJObjectList owning;
    EXPECT_THROW(owning.AddRef(&owned), plat::EInvalidOperation);
}

TEST_F(XJbasicsTest, ListIndexErrors)
{
    TXJObjectList list;
    list.Add(XJCreate<TXJObject0>());
    // With one item only index 0 is valid.
    for (int bad : {-1, 1, 5}) {
        EXPECT_THROW(list.Items(bad), plat::EListError) << bad;
        EXPECT_THROW(list.Delete(bad), plat::EListError) << bad;
    }
    // Index 2 is past the end of a one-item list; index 0 inserts before the existing item.
    EXPECT_THROW(list.Insert(2, XJCreate<TXJObject0>()), plat::EListError);
    list.Insert(0, XJCreate<TXJObject0>("first"));
    EXPECT_EQ(list.Items(0)->ObjectTitle(), "first");
}

TEST_F(XJbasicsTest, ReferenceNumbers)
{
    auto list = XJCreate<TTestItems>();
    TTestItem* a = list->Add("a");
    TTestItem* b = list->Add("b");
    TTestItem* c = list->Add("c");
    EXPECT_EQ(a->RefNo(), 0);   // the index in the owner list, from 0
    EXPECT_EQ(c->RefNo(), 2);
    // RefNo follows the current index, so swapping the items swaps their numbers.
    list->Exchange(0, 2);
    EXPECT_EQ(a->RefNo(), 2);
    EXPECT_EQ(c->RefNo(), 0);

    std::unique_ptr<TXJObject0> out = list->Extract(list->IndexOf(b));
    EXPECT_EQ(b->RefNo(), -1);   // no longer in its owner list
    TTestItem alone(nullptr, "z");
    alone.SetRefNo(7);
    EXPECT_EQ(alone.RefNo(), 7);

    TXJObjectListList lists;
    // Created with lists as owner, but RefNo stays -1 until it is actually added; it then reads
    // its index 1.
    auto first = XJCreate<TXJObjectList>(&lists);
    auto second = XJCreate<TXJObjectList>(&lists);
    TXJObjectList* secondPtr = second.get();
    lists.Add(std::move(first));
    EXPECT_EQ(secondPtr->RefNo(), -1);
    lists.Add(std::move(second));
    EXPECT_EQ(secondPtr->RefNo(), 1);
    TXJObjectList loose;
    // An object in no list keeps the number set on it.
    loose.SetRefNo(4);
    EXPECT_EQ(loose.RefNo(), 4);
}

// A class that numbers its objects its own way (as building spaces are numbered from 1 in their building).
class TNumberedItem : public TXJObjectOfList {
public:
    // Switches to its own numbering, starting at 0.
    explicit TNumberedItem(TXJObjectList* list) : TXJObjectOfList(list) { NumberOwnWay(0); }
};

TEST_F(XJbasicsTest, OwnNumberingUsesTheOneStoredNumber)
{
    TTestItems list;
    list.Add("a");
    auto owned = XJCreate<TNumberedItem>(&list);
    TNumberedItem* n = owned.get();
    // Qualified because TTestItems::Add hides the base overloads.
    list.TXJObjectList::Add(std::move(owned));
    EXPECT_TRUE(n->NumbersOwnWay());
    EXPECT_EQ(n->RefNo(), 0);   // its own first number, not its index (1)
    n->SetRefNo(5);
    EXPECT_EQ(n->RefNo(), 5);
    list.Exchange(0, 1);   // moving in the list does not renumber it
    EXPECT_EQ(n->RefNo(), 5);
    // The list was n a after the exchange; extracting index 0 removes n.
    std::unique_ptr<TXJObject0> out = list.Extract(0);
    EXPECT_EQ(n->RefNo(), 5);   // nor does leaving it

    // Objects whose class says nothing keep the list's index, from 0; the stored number stays unread.
    TTestItem* b = list.Add("b");
    EXPECT_FALSE(b->NumbersOwnWay());
    b->SetRefNo(9);
    // b sits at index 1 (after a), and the stored 9 is ignored.
    EXPECT_EQ(b->RefNo(), 1);
}

TEST_F(XJbasicsTest, EnabledCountAndExecuteFollowTheItems)
{
    std::vector<std::string> log;
    TTestItems list;
    // An empty list reads as disabled, counts 0, and Execute does nothing.
    EXPECT_FALSE(list.Enabled());
    EXPECT_EQ(list.NbActives(), 0);
    list.Execute();

    TTestItem* a = list.Add("a", &log);
    TTestItem* b = list.Add("b", &log);
    TTestItem* c = list.Add("c", &log);
    b->SetEnabled(false);
    EXPECT_EQ(list.NbActives(), 2);
    list.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));

    // The list's own flag is overridden by its items: one enabled item makes it enabled, so it
    // turns false only once a and c are off too.
    list.SetEnabled(false);   // lasts only until the next read
    EXPECT_TRUE(list.Enabled());
    a->SetEnabled(false);
    c->SetEnabled(false);
    EXPECT_FALSE(list.Enabled());

    TXJObjectListList lists;
    EXPECT_FALSE(lists.Enabled());
    EXPECT_EQ(lists.NbActives(), 0);
    lists.Execute();
    auto l1 = std::make_unique<TTestItems>();
    l1->Add("x", &log);
    auto l2 = std::make_unique<TTestItems>();
    // l2's only item is disabled, so l2 counts as a disabled list and is skipped by NbActives and
    // Execute.
    l2->Add("y", &log)->SetEnabled(false);
    lists.Add(std::move(l1));
    lists.Add(std::move(l2));
    EXPECT_TRUE(lists.Enabled());
    EXPECT_EQ(lists.NbActives(), 1);
    log.clear();
    lists.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"x"}));
}

TEST_F(XJbasicsTest, ModelObjectDumpHead)
{
    TXJvarList v;
    // The tag lines come after the Area line the caller adds, and Enabled is written in the
    // current language ("Oui" first, "No" after switching to English).
    TXJObject o("Mon objet", "SYS1");
    o.Vlist(v, "Système");
    v.addFmt("Area", 12.5, 1, 15);
    v.SetGoSort(false);
    EXPECT_EQ(Lines(v),
              (std::vector<std::string>{"--- Système ---=", "ClassName=TXJObject", "Enabled=Oui", "Area=12.5",
                                        "Tag0=SYS1", "Tag=SYS1_", "TagLogic=sys1_"}));

    SimulationGlobals().SetLanguage(lgEnglish);
    TXJvarList w;
    o.SetEnabled(false);
    o.Vlist(w, "TXJObject");   // the class name is not repeated
    w.SetGoSort(false);
    EXPECT_EQ(w[0], "--- TXJObject ---=");
    EXPECT_EQ(w[1], "Enabled=No");
}

TEST_F(XJbasicsTest, ListDumpWritesEnabledItemsUnderItsNode)
{
    TRecordingTreeView tv;
    TXJvarList v(&tv);
    v.Init("Projet");
    auto list = XJCreate<TTestItems>("Zones", "ZN");
    list->Add("a");
    list->Add("b")->SetEnabled(false);
    list->Add("c");
    // The title line carries the count of enabled items (2). The disabled b is left out entirely,
    // and each enabled item gets its own node under the list node.
    list->Vlist(v);
    EXPECT_EQ(Lines(v),
              (std::vector<std::string>{"--- Zones ---=2", "--- TTestItem ---=", "ClassName=TTestItem", "Enabled=Oui",
                                        "Id=a", "--- TTestItem ---=", "ClassName=TTestItem", "Enabled=Oui", "Id=c"}));
    EXPECT_EQ(v.Ptr(), 0);   // every level closed again
    // Four nodes: the root, the list and the two enabled items.
    ASSERT_EQ(tv.Nodes.size(), 4u);
    EXPECT_EQ(tv.Path(1), "Projet/Zones (2)");
    EXPECT_EQ(tv.Path(3), "Projet/Zones (2)/TTestItem");

    // All items disabled: the count 0 on the title line and a node without a count.
    TXJvarList w(&tv);
    w.Init("P");
    auto off = XJCreate<TTestItems>("Vides", "");
    off->Add("a")->SetEnabled(false);
    off->Vlist(w);
    // Nothing is written for the disabled item, and the node text has no "(0)".
    EXPECT_EQ(Lines(w), (std::vector<std::string>{"--- Vides ---=0"}));
    EXPECT_EQ(tv.Nodes.back().Text, "Vides");

    // A list of lists dumps its enabled lists only.
    TXJvarList x;
    TXJObjectListList lists("Réfrigération");
    auto on = std::make_unique<TTestItems>("Comptoirs", "");
    on->Add("k");
    lists.Add(std::move(on));
    lists.Add(std::move(off));
    lists.Vlist(x);
    EXPECT_EQ(x[0], "--- Réfrigération ---=1");
    EXPECT_EQ(x[1], "--- Comptoirs ---=1");
    // Six lines: the list-of-lists title, Comptoirs, and k's four lines; the all-disabled list
    // adds none.
    EXPECT_EQ(x.Count(), 6);
}

TEST_F(XJbasicsTest, BaseObjectDumpOpensAndClosesItsNode)
{
    TRecordingTreeView tv;
    TXJvarList v(&tv);
    v.Init("R");
    auto o = XJCreate<TXJObject0>();
    o->Vlist(v);
    // The bare object writes no lines but still opens its node and closes it.
    EXPECT_EQ(v.Count(), 0);
    EXPECT_EQ(tv.Path(1), "R/TXJObject0");
    EXPECT_EQ(v.Ptr(), 0);
    // From level 2, the flag makes the dump close one level beyond its own, leaving 1.
    v.IncLevel(2);
    o->Vlist(v, true);   // closes one more level
    EXPECT_EQ(v.Ptr(), 1);
}

TEST_F(XJbasicsTest, AzimuthSectors)
{
    struct TCase {
        double azimuth;
        std::int64_t sector;
    };
    // Sectors are 22.5 degrees wide, counted by whole steps: 90 / 22.5 = 4, and 360 gives 16
    // rather than wrapping to 0.
    for (const TCase& c : std::vector<TCase>{{0, 0}, {22.4, 0}, {22.5, 1}, {90, 4}, {180, 8}, {359.9, 15}, {360, 16}})
        EXPECT_EQ(AzimuthSector(c.azimuth), c.sector) << c.azimuth;
}

}   // namespace
