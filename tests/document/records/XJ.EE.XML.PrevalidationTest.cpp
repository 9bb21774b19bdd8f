// Prevalidation items and required documents: the lookups and what they create, validity, acceptance,
// visibility and satisfaction through nested items, the parents and the root above a nested container.
#include <gtest/gtest.h>

#include "RecordsTestSupport.h"
#include "XJ.EE.XML.Prevalidation.h"

using records_test::TDoc;

namespace {

// An item (or document) as text: "<tag>" children given as "Name=Value;..."; nested ones in Nested.
std::string Item(const char* Tag, const char* Fields, const std::string& Nested = "", const char* Container = "")
{
    // Fields is split on ';' and each piece on its first '=', so "ID=3;Valid=0;Approved=1" becomes
    // "<ID>3</ID><Valid>0</Valid><Approved><Value>1</Value></Approved>"; an empty Fields adds no
    // child.
    std::string xml = std::string("<") + Tag + ">";
    std::string f = Fields;
    std::size_t start = 0;
    while (start < f.size()) {
        std::size_t end = f.find(';', start);
        if (end == std::string::npos) end = f.size();
        const std::string pair = f.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        const std::string name = pair.substr(0, eq), value = pair.substr(eq + 1);
        // Approved and Confirmed hold their answer in a Value child, the shape that
        // Get_Approved()->Get_Value() reads in these tests; every other field is plain text.
        if (name == "Approved" || name == "Confirmed")
            xml += "<" + name + "><Value>" + value + "</Value></" + name + ">";
        else
            xml += "<" + name + ">" + value + "</" + name + ">";
        // After the last pair, end equals f.size(), so start passes the size and the loop stops.
        start = end + 1;
    }
    // Nested children are written after the fields inside one Container element, so that container
    // is the item's last child.
    if (!Nested.empty()) xml += std::string("<") + Container + ">" + Nested + "</" + Container + ">";
    return xml + "</" + Tag + ">";
}
// A prevalidation item, whose nested items sit in a PrevalidationItems container.
std::string Finding(const char* Fields, const std::string& Nested = "")
{
    return Item("PrevalidationItem", Fields, Nested, "PrevalidationItems");
}
// A required document, whose nested documents sit in a RequiredDocuments container.
std::string Document(const char* Fields, const std::string& Nested = "")
{
    return Item("RequiredDocument", Fields, Nested, "RequiredDocuments");
}

}   // namespace

// ---- Prevalidation items ----------------------------------------------------------------------------------

TEST(PrevalidationItems, ValidityAcceptanceAndInvalidCountThroughNestedItems)
{
    // Items 0 to 4 carry IDs 1 to 5; item 0 is valid itself but holds the failing item 12, and
    // item 3 fails itself though its nested item 41 passes.
    TDoc d("<Root><PrevalidationItems>" +
           Finding("ID=1;Valid=1", Finding("ID=11;Valid=1") + Finding("ID=12;Valid=0")) +   // own 1, one child fails
           Finding("ID=2;Valid=") +   // empty: not valid
           Finding("ID=3;Valid=0;Approved=1") +   // failed, approved
           Finding("ID=4;Valid=0", Finding("ID=41;Valid=1")) +   // own 0 wins
           Finding("ID=5;Valid=1") + "</PrevalidationItems></Root>");
    auto items = d.Root->Get_PrevalidationItems();
    auto list = items->Get_PrevalidationItem();
    // Each row gives a top-level index with the Get_Valid and IsAccepted results the test expects
    // for it.
    struct Case {
        int Index;
        bool Valid, Accepted;
    } cases[] = {{0, false, false}, {1, false, false}, {2, false, true}, {3, false, true}, {4, true, true}};
    for (const Case& c : cases) {
        // Streaming the index labels a failed check with the row that caused it.
        EXPECT_EQ(list->Get_Item(c.Index)->Get_Valid(), c.Valid) << c.Index;
        EXPECT_EQ(list->Get_Item(c.Index)->IsAccepted(), c.Accepted) << c.Index;
    }
    // 1 (nested 12) + 1 (item 2) + 1 (item 3, approved but failed) + 0 (item 4: its nested item is valid)
    EXPECT_EQ(list->InvalidCount(), 3);

    // Reset marks every item valid, nested ones included, so the count drops to zero, while the
    // Approved answer of item 2 is left as it was.
    items->ResetValidity();
    EXPECT_EQ(list->InvalidCount(), 0);
    EXPECT_TRUE(list->Get_Item(0)->Get_Valid());
    EXPECT_EQ(list->Get_Item(2)->Get_Approved()->Get_Value(), "1");   // the user's answer stays
}

TEST(PrevalidationItems, LookupsAndWhatTheyCreate)
{
    TDoc d("<Root><PrevalidationItems>" + Finding("ID=7;UID=M1;Name=Fenêtres") + "</PrevalidationItems></Root>");
    auto items = d.Root->Get_PrevalidationItems();
    auto list = items->Get_PrevalidationItem();

    // Found by its numeric ID, so nothing is added.
    EXPECT_EQ(items->FindOrAddByID(7, false)->Get_Name(), "Fenêtres");
    auto byId = items->FindOrAddByID(8, false);   // appended whatever Create says
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(byId->Get_ID(), 8);
    EXPECT_EQ(items->FindOrAddByUID("M1", false)->Get_ID(), 7);
    // The UID match is case-sensitive: "m1" does not find "M1", so a third item is appended with
    // the UID as given.
    auto byUid = items->FindOrAddByUID("m1", false);
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(byUid->Get_UID(), "m1");
    // The name match is case-sensitive too, and with false a miss returns null without adding
    // anything.
    EXPECT_EQ(items->FindByName("fenêtres", false), nullptr);
    EXPECT_EQ(list->Count(), 3);
    // With true a miss appends an item holding only its Name, which is why it has exactly one
    // child node.
    auto byName = items->FindByName("Murs", true);
    EXPECT_EQ(list->Count(), 4);
    EXPECT_EQ(byName->ChildNodeCount(), 1);
    EXPECT_EQ(byName->Get_Name(), "Murs");

    // AddNamed sets the name, then the message type (3) and the ID (21).
    auto named = list->AddNamed("Toit", 3, 21);
    EXPECT_EQ(named->Get_MessageType(), 3);
    EXPECT_EQ(named->Get_ID(), 21);

    // With no PrevalidationItems element, the getter still returns an object; its lookups miss and
    // its list is empty.
    TDoc empty("<Root/>");
    auto none = empty.Root->Get_PrevalidationItems();
    EXPECT_EQ(none->FindByName("x", false), nullptr);
    EXPECT_EQ(none->Get_PrevalidationItem()->Count(), 0);
}

TEST(PrevalidationItems, ParentsAndRoot)
{
    TDoc d("<Root><PrevalidationItems>" + Finding("ID=1;Valid=1", Finding("ID=11;Valid=1")) +
           "</PrevalidationItems></Root>");
    auto top = d.Root->Get_PrevalidationItems()->Get_PrevalidationItem()->Get_Item(0);
    // A top-level item has no parent item; a nested one reports the item that holds its container.
    EXPECT_EQ(top->Get_ParentItem(), nullptr);
    auto nestedItems = top->Get_PrevalidationItems();
    auto child = nestedItems->Get_PrevalidationItem()->Get_Item(0);
    EXPECT_TRUE(plat::SameNode(child->Get_ParentItem().get(), top.get()));
    // The vocation container of a nested container is the document root, the same one the
    // top-level container reports.
    EXPECT_TRUE(plat::SameNode(nestedItems->Get_VocationContainer().get(), d.Root.get()));
    EXPECT_TRUE(plat::SameNode(d.Root->Get_PrevalidationItems()->Get_VocationContainer().get(), d.Root.get()));

    // The nested container is the item's last child; a new one is created there.
    auto fresh = d.Root->Get_PrevalidationItems()->Get_PrevalidationItem()->Add();
    // The Name is written first, so the container created next lands after it.
    fresh->Set_Name("x");
    fresh->Get_PrevalidationItems();
    EXPECT_EQ(fresh->ChildNodeAt(fresh->ChildNodeCount() - 1)->LocalName(), "PrevalidationItems");
}

TEST(PrevalidationItems, TheAlertsReadsAndAnswers)
{
    // The comma in "0,62" is plain text, not a field separator; only ';' splits fields.
    TDoc d("<Root><PrevalidationItems>" + Finding("Description=Ratio 0,62;Solution=Vérifiez;MessageType=2") +
           "</PrevalidationItems></Root>");
    auto item = d.Root->Get_PrevalidationItems()->Get_PrevalidationItem()->Get_Item(0);
    EXPECT_EQ(item->Get_Description(), "Ratio 0,62");
    EXPECT_EQ(item->Get_Solution(), "Vérifiez");
    EXPECT_EQ(item->Get_MessageType(), 2);
    // Setting Approved to "1" is enough to make this item, which has no Valid field, accepted.
    item->Get_Approved()->Set_Value("1");
    item->Get_Comments()->Set_Value("Justifié");
    EXPECT_TRUE(item->IsAccepted());
    EXPECT_EQ(item->Get_Comments()->Get_Value(), "Justifié");
}

// ---- Required documents -----------------------------------------------------------------------------------

TEST(RequiredDocuments, SatisfactionAndVisibleCountThroughNestedDocuments)
{
    // Document 0 is hidden and unconfirmed, 1 is visible and confirmed, 2 is visible with an empty
    // confirmation, and 3 is hidden but holds the visible 41.
    TDoc d("<Root><RequiredDocuments>" + Document("ID=1;Visible=0") +   // hidden, unconfirmed
           Document("ID=2;Visible=1;Confirmed=1") + Document("ID=3;Visible=1;Confirmed=") +   // visible, unconfirmed
           Document("ID=4;Visible=0", Document("ID=41;Visible=1") + Document("ID=42;Visible=0")) +
           "</RequiredDocuments></Root>");
    auto docs = d.Root->Get_RequiredDocuments();
    auto list = docs->Get_RequiredDocument();
    // Expected IsSatisfied per index: hidden or confirmed counts as satisfied, a visible
    // unconfirmed document does not, and neither does document 3 through its visible child 41.
    const bool satisfied[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list->Get_Item(i)->IsSatisfied(), satisfied[i]) << i;
    EXPECT_EQ(list->VisibleCount(), 3);   // 2, 3 and the nested 41

    // HideAll also reaches nested documents, so 41 turns hidden and document 3 becomes satisfied.
    docs->HideAll();
    EXPECT_EQ(list->VisibleCount(), 0);
    auto nested = list->Get_Item(3)->Get_RequiredDocuments()->Get_RequiredDocument();
    EXPECT_FALSE(nested->Get_Item(0)->Get_Visible());
    EXPECT_TRUE(list->Get_Item(3)->IsSatisfied());
    EXPECT_TRUE(plat::SameNode(nested->Get_Item(0)->Get_ParentDocument().get(), list->Get_Item(3).get()));
    EXPECT_EQ(list->Get_Item(0)->Get_ParentDocument(), nullptr);
}

TEST(RequiredDocuments, LookupsAndWhatTheyCreate)
{
    TDoc d("<Root><RequiredDocuments>" + Document("ID=5;UID=U1;Name=Plans") + "</RequiredDocuments></Root>");
    auto docs = d.Root->Get_RequiredDocuments();
    auto list = docs->Get_RequiredDocument();
    // ID 6 is missing, so it is appended even with false.
    EXPECT_EQ(docs->FindOrAddByID(6, false)->Get_ID(), 6);
    EXPECT_EQ(list->Count(), 2);
    // UID and name lookups are case-sensitive; with false, misses add nothing, so the count stays
    // at 2.
    EXPECT_EQ(docs->FindByUID("u1", false), nullptr);
    EXPECT_EQ(docs->FindByName("plans", false), nullptr);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(docs->FindByUID("U1", false)->Get_ID(), 5);
    // With true, a missed UID or name is appended carrying the key that was searched.
    EXPECT_EQ(docs->FindByUID("U2", true)->Get_UID(), "U2");
    EXPECT_EQ(docs->FindByName("Factures", true)->Get_Name(), "Factures");
    EXPECT_EQ(list->Count(), 4);
    // This AddNamed takes the name and the ID only.
    auto named = list->AddNamed("Rapport", 9);
    EXPECT_EQ(named->Get_ID(), 9);
    EXPECT_TRUE(plat::SameNode(docs->Get_VocationContainer().get(), d.Root.get()));
}
