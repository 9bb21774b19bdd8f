// Key stamps and look-ups by name in long lists of children: what moves a stamp and what leaves it, and the
// first child of a name through every kind of change to its parent.
#include <gtest/gtest.h>

#include <string>

#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "Plat.XmlKeys.h"

using namespace plat;

namespace {

// <Root><List><Item><Key>a</Key><Deep><Key>x</Key></Deep></Item>...</List></Root>: keys at level 2 below the
// list, a deeper one at level 3.
const char* kKeys = "<Root><List><Item><Key>a</Key><Deep><Key>x</Key></Deep></Item>"
                    "<Item><Key>b</Key></Item></List></Root>";

// Fixture for key stamps and journals: every test starts from the two-item document in kKeys, with
// root bound to its Root element and list to the List below it.
struct KeyStampTest : ::testing::Test {
    XmlDocument doc;
    std::shared_ptr<TXMLNode> root, list;
    void SetUp() override
    {
        // Key is registered as a key tag before the first load, so every stamp and journal asked
        // for later counts Key elements.
        RegisterXmlKeyTag("Key");
        Load();
    }
    void Load()
    {
        // Loading replaces the whole document, so root and list are bound again here; each test
        // case calls Load to start from the same content.
        doc.LoadFromBytes(kKeys);
        root = GetDocBinding(doc, "Root", XmlClass<TXMLNode>());
        list = root->FindChildNode("List");
    }
    // Index 0 is whatever child of List is first at the time of the call, so after an insertion at
    // 0 it is the new empty Item.
    std::shared_ptr<TXMLNode> Item(int i) { return list->ChildNodeAt(i); }
};

}   // namespace

// Depth counts from List: Item is level 1, a Key directly under an Item is level 2, and the Key
// under Deep is level 3, out of reach of a stamp at level 2.
TEST_F(KeyStampTest, MovesForChangesWithinItsDepthOnly)
{
    struct Case {
        const char* Change;
        bool Moves;
        void (*Do)(KeyStampTest&);
    };
    const Case cases[] = {
        {"a value beside the keys written", false, [](KeyStampTest& t) { t.Item(0)->SetChildValue("Name", "n"); }},
        {"an empty element appended", false, [](KeyStampTest& t) { t.list->AddChild("Item"); }},
        {"a key below the depth written", false,
         [](KeyStampTest& t) { t.Item(0)->FindChildNode("Deep")->SetChildValue("Key", "y"); }},
        {"a key written", true, [](KeyStampTest& t) { t.Item(1)->SetChildValue("Key", "c"); }},
        {"a key written through a reference", true, [](KeyStampTest& t) { t.Item(1)->ChildRef("Key").SetText("d"); }},
        {"an element inserted before", true, [](KeyStampTest& t) { t.list->AddChild("Item", 0); }},
        {"a copy appended", true, [](KeyStampTest& t) { t.list->AppendNode(t.Item(0)->CloneNode(true)); }},
        {"an item moved", true, [](KeyStampTest& t) { t.list->AppendNode(t.Item(0)); }},
        {"a key removed", true, [](KeyStampTest& t) { t.Item(0)->RemoveChildNamed("Key"); }},
        {"the document reloaded", true, [](KeyStampTest& t) { t.Load(); }},
    };
    // Load at the start of each case keeps the changes from adding up, so each before/after pair
    // sees one change only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Change);
        Load();
        const std::uint64_t before = XmlKeyStamp(*list, 2);
        c.Do(*this);
        const std::uint64_t after = XmlKeyStamp(*list, 2);
        EXPECT_EQ(after != before, c.Moves);
        // Reading the stamp twice with nothing changed in between must give the same number, so
        // reading alone never moves it.
        EXPECT_EQ(XmlKeyStamp(*list, 2), after);   // asking again changes nothing
    }
}

// A journal watching level 2 records the changes it can follow as events and marks itself Broken
// for those it cannot.
TEST_F(KeyStampTest, AJournalGetsAppendsWithContentAndKeyWritesAndBreaksOnAnythingElse)
{
    struct Case {
        const char* Change;
        int Level;   // of the one event journaled; 0: none
        bool Breaks;
        void (*Do)(KeyStampTest&);
    };
    // Where the stamp moved, the journal either gets one event or breaks: an appended copy gives a
    // level-1 event for the new Item and a written key a level-2 event for the Key, while an
    // insertion before, a move, a removal or a reload breaks it with no event.
    const Case cases[] = {
        {"a value beside the keys written", 0, false, [](KeyStampTest& t) { t.Item(0)->SetChildValue("Name", "n"); }},
        {"an empty element appended", 0, false, [](KeyStampTest& t) { t.list->AddChild("Item"); }},
        {"a key below the depth written", 0, false,
         [](KeyStampTest& t) { t.Item(0)->FindChildNode("Deep")->SetChildValue("Key", "y"); }},
        {"a key written", 2, false, [](KeyStampTest& t) { t.Item(1)->SetChildValue("Key", "c"); }},
        {"a copy appended", 1, false, [](KeyStampTest& t) { t.list->AppendNode(t.Item(0)->CloneNode(true)); }},
        {"an element inserted before", 0, true, [](KeyStampTest& t) { t.list->AddChild("Item", 0); }},
        {"an item moved", 0, true, [](KeyStampTest& t) { t.list->AppendNode(t.Item(0)); }},
        {"a key removed", 0, true, [](KeyStampTest& t) { t.Item(0)->RemoveChildNamed("Key"); }},
        {"the watched element removed", 0, true, [](KeyStampTest& t) { t.root->RemoveChild(*t.list); }},
        {"the document reloaded", 0, true, [](KeyStampTest& t) { t.Load(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Change);
        Load();
        // The journal watches level 2, the same depth as the stamps of the test above.
        auto journal = std::make_shared<TXMLKeyJournal>(2);
        XmlKeyWatch(*list, journal);
        EXPECT_TRUE(journal->Broken);   // registered now: what came before is not in it
        // Broken is reset so that after the change it reflects only that change.
        journal->Broken = false;
        // Load reassigns list, so the pointer watched before the change is kept for checking the
        // event's ancestry.
        auto watched = list;
        c.Do(*this);
        EXPECT_EQ(journal->Broken, c.Breaks);
        ASSERT_EQ(journal->Events.size(), c.Level ? 1u : 0u);
        if (!c.Level) continue;
        EXPECT_EQ(journal->Events[0].Level, c.Level);
        // The event is resolved against the watched element it was journaled for, not against the
        // current list.
        const auto element = XmlKeyEventElement(*watched, journal->Events[0]);
        EXPECT_EQ(element->NodeName(), c.Level == 1 ? "Item" : "Key");
        // A level-1 event names an Item whose parent is the watched list; a level-2 event names a
        // Key one step further down.
        EXPECT_EQ(c.Level == 1 ? element->ParentNode() : element->ParentNode()->ParentNode(), watched);
    }
}

// Builds Zone with 30 children C0 to C29, then compares FindChildNode and HasChild with a plain
// front-to-back scan after appends, insertions, removals and a move.
TEST(XmlChildrenByName, TheFirstOfANameInALongListThroughEveryChange)
{
    std::string xml = "<Zone>";
    for (int i = 0; i < 30; ++i)
        xml += "<C" + std::to_string(i) + ">" + std::to_string(i) + "</C" + std::to_string(i) + ">";
    xml += "</Zone>";
    XmlDocument doc;
    doc.LoadFromBytes(xml);
    auto zone = GetDocBinding(doc, "Zone", XmlClass<TXMLNode>());
    // The scan the table replaces: the first child element of the name, in document order.
    auto scan = [&](const std::string& Name) -> std::shared_ptr<TXMLNode> {
        // The scan restarts at index 0 and returns on the first match, so with duplicate names it
        // gives the earliest in document order.
        for (int i = 0; i < zone->ChildNodeCount(); ++i)
            if (zone->ChildNodeAt(i)->NodeName() == Name) return zone->ChildNodeAt(i);
        return nullptr;
    };
    auto check = [&](const char* Step) {
        SCOPED_TRACE(Step);
        // New, Dup and Absent are missing at first; Absent is never added, so the check also
        // covers a name that is never found.
        for (const char* name : {"C0", "C11", "C12", "C20", "C29", "New", "Dup", "Absent"}) {
            EXPECT_EQ(zone->FindChildNode(name), scan(name)) << name;
            EXPECT_EQ(zone->HasChild(name), scan(name) != nullptr) << name;
        }
    };
    check("as read");
    zone->ChildNode("New")->SetText("n");   // appended last
    zone->AddChild("Dup");
    check("appended");
    zone->AddChild("Dup", 3);   // before the first
    // This C20 now comes before the original one, so the first C20 must become the one inserted at
    // index 1.
    zone->AddChild("C20", 1);
    check("inserted before");
    // Removing the Dup inserted at 3 leaves the appended Dup as the first of that name.
    zone->RemoveChild(*scan("Dup"));
    zone->RemoveChildNamed("C20");
    check("removed");
    // C0 moved to the end is still the only C0, so a look-up must find it at its new place.
    zone->AppendNode(scan("C0"));
    check("moved last");
    // After all the changes C29 is still the element read at first, with its text 29.
    EXPECT_EQ(zone->FindChildNode("C29")->Text(), "29");
}
