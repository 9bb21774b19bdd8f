// Test data: a small library document bound by classes of its own.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"

using namespace plat;

namespace {

class IBook : public virtual TXMLNode {
public:
    virtual std::string Get_Title() = 0;
    virtual void Set_Title(const std::string& t) = 0;
    int Marks = 0;   // state of the binding object itself
};

class TBook : public virtual IBook {
public:
    std::string Get_Title() override { return Text(); }
    void Set_Title(const std::string& t) override { SetText(t); }
};

class IShelf : public virtual TXMLNodeCollection {};

class TShelf : public virtual IShelf {
protected:
    void AfterConstruction() override { SetItemTag("Book", XmlClass<TBook>()); }
};

class TSpecialShelf : public TShelf {};

// A container whose items are containers of the same kind.
class TFolder : public virtual TXMLNodeCollection {
protected:
    void AfterConstruction() override { SetItemTag("Folder", XmlClass<TFolder>()); }
};

class TBookList : public virtual TXMLNodeCollection {};

class TBroken : public virtual TXMLNode {
public:
    TBroken() { throw EArgumentError("construction refusée"); }
};

class TBrokenLater : public virtual TXMLNode {
protected:
    void AfterConstruction() override { throw EArgumentError("initialisation refusée"); }
};

class TLibrary : public virtual TXMLNode {
public:
    std::shared_ptr<TBookList> Books;
    std::shared_ptr<TBookList> Shelves;   // a second view over the same children
    std::shared_ptr<IShelf> Get_Shelf() { return ChildAs<IShelf>("Shelf"); }

protected:
    void AfterConstruction() override
    {
        RegisterChildNode("Shelf", XmlClass<TShelf>());
        RegisterChildNode("Folder", XmlClass<TFolder>());
        RegisterChildNode("Broken", XmlClass<TBroken>());
        RegisterChildNode("BrokenLater", XmlClass<TBrokenLater>());
        Books = CreateCollection<TBookList>("Book", XmlClass<TBook>());
        Shelves = CreateCollection<TBookList>("Shelf", XmlClass<TShelf>());
    }
};

// Binding classes derive from each other; the later registration of a tag wins.
class TBigLibrary : public TLibrary {
protected:
    void AfterConstruction() override
    {
        TLibrary::AfterConstruction();
        RegisterChildNode("Shelf", XmlClass<TSpecialShelf>());
    }
};

const char* kLibrary = "<Library><Name>Centrale</Name><Book>A</Book><Shelf><Book>S1</Book><Book>S2</Book></Shelf>"
                       "<Book>B</Book><Folder><Folder><Folder/></Folder></Folder></Library>";

struct Fixture : ::testing::Test {
    std::unique_ptr<XmlDocument> doc = std::make_unique<XmlDocument>();
    std::shared_ptr<TLibrary> root;
    void SetUp() override
    {
        doc->LoadFromBytes(kLibrary);
        root = IntfCast<TLibrary>(GetDocBinding(*doc, "Library", XmlClass<TLibrary>()));
    }
    std::string Xml() { return root->XML(); }
};

TEST_F(Fixture, OneBindingObjectPerElementWhateverThePath)
{
    auto shelf = root->Get_Shelf();
    ASSERT_TRUE(shelf);
    EXPECT_EQ(shelf.get(), root->Get_Shelf().get());
    EXPECT_EQ(static_cast<TXMLNode*>(shelf.get()), root->ChildNodeAt(2).get());
    EXPECT_EQ(static_cast<TXMLNode*>(shelf.get()), root->FindChildNode("Shelf").get());
    auto s1 = IntfCast<IBook>(shelf->Nodes(0));
    EXPECT_EQ(s1->ParentNode().get(), static_cast<TXMLNode*>(shelf.get()));
    EXPECT_EQ(root->ParentNode(), nullptr);
    EXPECT_EQ(DocumentElement(*doc).get(), static_cast<TXMLNode*>(root.get()));
    // State kept in the object survives later look-ups.
    s1->Marks = 7;
    EXPECT_EQ(IntfCast<IBook>(root->Get_Shelf()->Nodes(0))->Marks, 7);
    // The same element reached first from below gets its class from its parent's registration.
    auto folderLeaf = root->ChildNode("Folder")->ChildNode("Folder")->ChildNode("Folder");
    EXPECT_TRUE(Supports<TFolder>(folderLeaf));
    EXPECT_TRUE(Supports<TFolder>(folderLeaf->ParentNode()));
}

TEST_F(Fixture, AnObjectsOwnReferenceSharesTheDocumentsAndEndsWithIt)
{
    auto shelf = root->ChildNode("Shelf");
    const auto self = shelf->shared_from_this();
    EXPECT_EQ(self.get(), shelf.get());
    EXPECT_FALSE(self.owner_before(shelf) || shelf.owner_before(self));   // one ownership, not a second one
    const std::shared_ptr<const TXMLNode> constSelf = std::as_const(*shelf).shared_from_this();
    EXPECT_EQ(constSelf.get(), shelf.get());
    // A list view is in no document's map: it answers its own reference.
    const auto books = root->Books->shared_from_this();
    EXPECT_EQ(books.get(), static_cast<TXMLNode*>(root->Books.get()));
    EXPECT_FALSE(books.owner_before(root->Books) || root->Books.owner_before(books));
    // A detached object has no reference of its own any more; the caller's keeps it alive.
    root->RemoveChild(*shelf);
    EXPECT_THROW(shelf->shared_from_this(), EXmlError);
    doc->Clear();
    EXPECT_THROW(root->Books->shared_from_this(), EXmlError);
}

// A binding class aligned beyond what the document's arena gives its objects.
class TAligned : public virtual TXMLNode {
public:
    alignas(32) double Wide[4] = {};
};
class TAlignedParent : public virtual TXMLNode {
protected:
    void RegisterChildClasses(TXMLRegistrations& r) const override { r.Add("A", XmlClass<TAligned>()); }
};

TEST(XmlBindingMemory, AnOveralignedClassGetsItsAlignment)
{
    XmlDocument doc;
    doc.LoadFromBytes("<P><A/><A/><A/></P>");
    auto root = GetDocBinding(doc, "P", XmlClass<TAlignedParent>());
    for (int i = 0; i < 3; ++i) {
        auto a = IntfCast<TAligned>(root->ChildNodeAt(i));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a->Wide) % 32, 0u);
        a->Wide[3] = i;
        EXPECT_EQ(IntfCast<TAligned>(root->ChildNodeAt(i))->Wide[3], i);
    }
}

TEST_F(Fixture, ClassesComeFromRegistrationAndCastsRaise)
{
    EXPECT_TRUE(Supports<IShelf>(root->ChildNode("Shelf")));
    EXPECT_FALSE(Supports<TSpecialShelf>(root->ChildNode("Shelf")));
    EXPECT_FALSE(Supports<IBook>(root->ChildNode("Name")));   // not registered: a plain node
    EXPECT_TRUE(Supports<IBook>(root->Books->Nodes(0)));
    EXPECT_THROW(IntfCast<IBook>(root->ChildNode("Shelf")), EIntfCastError);
    EXPECT_EQ(IntfCast<IBook>(std::shared_ptr<TXMLNode>()), nullptr);
    EXPECT_FALSE(Supports<IBook>(std::shared_ptr<TXMLNode>()));

    // A derived root class replaces the shelf's registration.
    XmlDocument other;
    other.LoadFromBytes(kLibrary);
    auto big = GetDocBinding(other, "Library", XmlClass<TBigLibrary>());
    EXPECT_TRUE(Supports<TSpecialShelf>(big->ChildNode("Shelf")));
    EXPECT_TRUE(Supports<TFolder>(big->ChildNode("Folder")));
}

TEST_F(Fixture, RebindingTheRootDetachesTheOldObject)
{
    auto big = GetDocBinding(*doc, "Library", XmlClass<TBigLibrary>());
    EXPECT_TRUE(Supports<TBigLibrary>(big));
    EXPECT_FALSE(root->IsBound());
    EXPECT_EQ(GetDocBinding(*doc, "Library", XmlClass<TBigLibrary>()), big);
    // An empty document gets its element created.
    XmlDocument empty;
    auto made = GetDocBinding(empty, "Library", XmlClass<TLibrary>());
    EXPECT_EQ(empty.DocumentElementName(), "Library");
    EXPECT_TRUE(Supports<TLibrary>(made));
}

TEST_F(Fixture, AccessCreatesMissingNodesLastAndLookUpsDoNot)
{
    EXPECT_EQ(root->FindChildNode("Missing"), nullptr);
    EXPECT_FALSE(root->HasChild("Missing"));
    EXPECT_TRUE(root->GetAttribute("Id").IsNull());
    EXPECT_FALSE(root->HasAttribute("Id"));
    EXPECT_EQ(Xml(), kLibrary);

    auto made = root->ChildNode("Missing");
    EXPECT_EQ(root->ChildNodeAt(root->ChildNodeCount() - 1), made);
    EXPECT_TRUE(root->ChildValue("Other").IsNull());
    EXPECT_TRUE(root->AttributeValue("Id").IsNull());
    EXPECT_TRUE(root->HasAttribute("Id"));
    EXPECT_TRUE(root->ChildAttribute("Third", "Def").IsNull());   // the child is created, not the attribute
    EXPECT_FALSE(root->ChildHasAttribute("Third", "Def"));
    EXPECT_EQ(Xml(),
              "<Library Id=\"\"><Name>Centrale</Name><Book>A</Book><Shelf><Book>S1</Book><Book>S2</Book>"
              "</Shelf><Book>B</Book><Folder><Folder><Folder/></Folder></Folder><Missing/><Other/>"
              "<Third/></Library>");
}

TEST_F(Fixture, EmptyReadsAsNullAndNumbersUsePoint)
{
    root->SetChildValue("E1", "");
    root->SetAttribute("A", "");
    root->SetChildValue("N", 1.5);
    root->SetAttribute("Max", 1.7e308);
    root->SetChildValue("I", 42);
    EXPECT_TRUE(root->ChildValue("E1").IsNull());
    EXPECT_TRUE(root->AttributeValue("A").IsNull());
    EXPECT_EQ(root->ChildValue("Name"), Variant(std::string("Centrale")));
    EXPECT_EQ(root->ChildNode("N")->Text(), "1.5");
    EXPECT_EQ(root->GetAttribute("Max"), Variant(std::string("1.7E308")));
    EXPECT_EQ(root->ChildValue("I"), Variant(std::string("42")));
    root->SetAttribute("A", Variant::Null());   // Null removes
    EXPECT_FALSE(root->HasAttribute("A"));
    root->ChildNode("Name")->SetNodeValue(Variant::Null());
    EXPECT_EQ(root->ChildNode("Name")->XML(), "<Name/>");

    struct Case {
        const char* text;
        double expected;
    };
    const std::vector<Case> cases = {{"1.5", 1.5}, {"1,5", 1.5},  {" -2 ", -2},
                                     {"", -999},   {"abc", -999}, {"1E3", 1000}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(XmlTextToDouble(c.text, -999), c.expected) << c.text;
}

TEST_F(Fixture, TextElementsAndXml)
{
    EXPECT_TRUE(root->ChildNode("Name")->IsTextElement());
    EXPECT_FALSE(root->ChildNode("Shelf")->IsTextElement());
    EXPECT_FALSE(root->ChildNode("Empty")->IsTextElement());
    EXPECT_FALSE(root->ChildNode("Empty")->HasChildNodes());
    EXPECT_EQ(root->ChildNode("Shelf")->LocalName(), "Shelf");
}

TEST_F(Fixture, ListViewBesideOtherChildren)
{
    auto& books = *root->Books;
    ASSERT_EQ(books.Count(), 2);
    EXPECT_EQ(IntfCast<IBook>(books.Nodes(1))->Get_Title(), "B");
    EXPECT_EQ(books.ParentNode().get(), static_cast<TXMLNode*>(root.get()));
    EXPECT_THROW(books.Nodes(2), EListError);
    EXPECT_THROW(books.Nodes(-1), EListError);

    IntfCast<IBook>(books.AddItem(-1))->Set_Title("C");   // appended after every other child
    IntfCast<IBook>(books.AddItem(0))->Set_Title("Z");   // before the first item
    EXPECT_THROW(books.AddItem(9), EListError);
    EXPECT_EQ(Xml(),
              "<Library><Name>Centrale</Name><Book>Z</Book><Book>A</Book><Shelf><Book>S1</Book>"
              "<Book>S2</Book></Shelf><Book>B</Book><Folder><Folder><Folder/></Folder></Folder>"
              "<Book>C</Book></Library>");
    auto b = books.Nodes(2);
    EXPECT_EQ(books.IndexOf(b), 2);
    EXPECT_EQ(books.IndexOf(root->ChildNode("Name")), -1);
    EXPECT_EQ(books.Remove(*b), 2);
    EXPECT_EQ(books.Remove(*root->ChildNode("Name")), -1);
    books.Delete(0);
    EXPECT_EQ(books.Count(), 2);
    books.Clear();
    EXPECT_EQ(books.Count(), 0);
    EXPECT_EQ(Xml(),
              "<Library><Name>Centrale</Name><Shelf><Book>S1</Book><Book>S2</Book></Shelf>"
              "<Folder><Folder><Folder/></Folder></Folder></Library>");
}

TEST_F(Fixture, ListElementAndNestedContainers)
{
    auto shelf = root->Get_Shelf();
    EXPECT_EQ(shelf->Count(), 2);
    auto added = shelf->AddItem(1);
    EXPECT_TRUE(Supports<IBook>(added));
    EXPECT_EQ(shelf->IndexOf(added), 1);

    auto top = IntfCast<TFolder>(root->ChildNode("Folder"));
    auto inner = IntfCast<TFolder>(top->Nodes(0));
    auto leaf = IntfCast<TFolder>(inner->Nodes(0));
    EXPECT_EQ(leaf->Count(), 0);
    auto deeper = leaf->AddItem();
    EXPECT_TRUE(Supports<TFolder>(deeper));
    EXPECT_EQ(IntfCast<TFolder>(leaf->Nodes(0)), deeper);
}

TEST_F(Fixture, MovingKeepsTheBindingObject)
{
    auto& books = *root->Books;
    auto last = books.Nodes(1);
    IntfCast<IBook>(last)->Marks = 3;
    EXPECT_EQ(books.InsertItem(0, last), last);
    EXPECT_TRUE(last->IsBound());
    EXPECT_EQ(books.Nodes(0), last);
    EXPECT_EQ(IntfCast<IBook>(books.Nodes(0))->Get_Title(), "B");
    // Into another parent, then back.
    auto shelf = root->Get_Shelf();
    EXPECT_EQ(shelf->InsertItem(-1, last), last);
    EXPECT_EQ(shelf->Count(), 3);
    EXPECT_EQ(books.Count(), 1);
    EXPECT_EQ(last->ParentNode().get(), static_cast<TXMLNode*>(shelf.get()));
    EXPECT_EQ(IntfCast<IBook>(shelf->Nodes(2))->Marks, 3);
    EXPECT_EQ(root->InsertNode(0, last), last);
    EXPECT_EQ(root->ChildNodeAt(0), last);
    // Never under itself.
    auto folder = root->ChildNode("Folder");
    EXPECT_THROW(folder->ChildNode("Folder")->AppendNode(folder), EXmlError);
}

TEST_F(Fixture, RemovalDetachesTheSubtreeAndUseRaises)
{
    auto shelf = root->Get_Shelf();
    auto s1 = shelf->Nodes(0);
    auto book = root->Books->Nodes(0);
    root->Books->Delete(0);
    EXPECT_FALSE(book->IsBound());
    EXPECT_THROW(book->Text(), EXmlError);
    EXPECT_THROW(IntfCast<IBook>(book)->Get_Title(), EXmlError);
    root->RemoveChild(*shelf);
    EXPECT_FALSE(shelf->IsBound());
    EXPECT_FALSE(s1->IsBound());   // everything under it
    EXPECT_THROW(shelf->Count(), EXmlError);
    EXPECT_THROW(s1->ChildNode("X"), EXmlError);
    EXPECT_THROW(root->RemoveChild(*shelf), EXmlError);
    EXPECT_EQ(root->Books->IndexOf(book), -1);
    // A new element of the same tag gets a new object.
    auto again = root->Get_Shelf();
    EXPECT_NE(static_cast<TXMLNode*>(again.get()), static_cast<TXMLNode*>(shelf.get()));
    EXPECT_TRUE(root->RemoveChildNamed("Name"));
    EXPECT_FALSE(root->RemoveChildNamed("Name"));
}

TEST_F(Fixture, ClosingReloadingOrDestroyingTheDocumentDetaches)
{
    auto books = root->Books;
    auto shelf = root->Get_Shelf();
    EXPECT_TRUE(books->IsBound());   // a live list view is bound
    EXPECT_TRUE(shelf->IsBound());
    doc->LoadFromBytes(kLibrary);   // new content: the old objects are gone
    EXPECT_FALSE(root->IsBound());
    EXPECT_FALSE(books->IsBound());
    EXPECT_THROW(books->Count(), EXmlError);
    EXPECT_THROW(shelf->Nodes(0), EXmlError);

    root = IntfCast<TLibrary>(GetDocBinding(*doc, "Library", XmlClass<TLibrary>()));
    shelf = root->Get_Shelf();
    doc->Clear();
    EXPECT_THROW(root->ChildNode("Name"), EXmlError);

    doc->LoadFromBytes(kLibrary);
    root = IntfCast<TLibrary>(GetDocBinding(*doc, "Library", XmlClass<TLibrary>()));
    auto clone = root->CloneNode(true);
    shelf = root->Get_Shelf();
    doc.reset();
    EXPECT_THROW(shelf->AddItem(), EXmlError);
    EXPECT_THROW(clone->XML(), EXmlError);
    EXPECT_THROW(root->OwnerDocument(), EXmlError);
}

TEST_F(Fixture, MovingTheDocumentKeepsBindings)
{
    auto shelf = root->Get_Shelf();
    XmlDocument moved(std::move(*doc));
    EXPECT_EQ(&shelf->OwnerDocument(), &moved);
    EXPECT_EQ(shelf->Count(), 2);
}

TEST_F(Fixture, ConstructorsAndInitialisersMayRaise)
{
    EXPECT_THROW(root->ChildNode("Broken"), EArgumentError);
    EXPECT_THROW(root->ChildNode("Broken"), EArgumentError);   // the element stays, unbound
    EXPECT_TRUE(root->HasChild("Broken"));
    EXPECT_THROW(root->ChildNode("BrokenLater"), EArgumentError);
    EXPECT_THROW(root->ChildNodeAt(root->ChildNodeCount() - 1), EArgumentError);
    EXPECT_EQ(root->ChildNode("Name")->Text(), "Centrale");
}

TEST_F(Fixture, CopiesOutsideTheTreeAndTheirInsertion)
{
    auto shelf = root->Get_Shelf();
    auto copy = IntfCast<IShelf>(shelf->CloneNode(true));
    EXPECT_NE(static_cast<TXMLNode*>(copy.get()), static_cast<TXMLNode*>(shelf.get()));
    EXPECT_FALSE(copy->InDocumentTree());
    EXPECT_TRUE(shelf->InDocumentTree());
    EXPECT_EQ(copy->ParentNode(), nullptr);
    EXPECT_EQ(&copy->OwnerDocument(), doc.get());
    auto inCopy = IntfCast<IBook>(copy->Nodes(1));   // re-bound by registration
    EXPECT_NE(inCopy.get(), IntfCast<IBook>(shelf->Nodes(1)).get());
    inCopy->Set_Title("S2 copie");
    inCopy->Marks = 5;
    EXPECT_EQ(IntfCast<IBook>(shelf->Nodes(1))->Get_Title(), "S2");

    // Inserted: the copy's objects come along.
    EXPECT_EQ(root->AppendNode(copy).get(), static_cast<TXMLNode*>(copy.get()));
    EXPECT_TRUE(copy->InDocumentTree());
    EXPECT_EQ(copy->ParentNode().get(), static_cast<TXMLNode*>(root.get()));
    EXPECT_EQ(copy->Nodes(1).get(), static_cast<TXMLNode*>(inCopy.get()));
    EXPECT_EQ(inCopy->Marks, 5);
    EXPECT_EQ(root->ChildNodeAt(root->ChildNodeCount() - 1)->XML(),
              "<Shelf><Book>S1</Book><Book>S2 copie</Book></Shelf>");

    // A shallow copy bound as another class.
    auto special = shelf->CloneNodeAs(XmlClass<TSpecialShelf>(), false);
    EXPECT_TRUE(Supports<TSpecialShelf>(special));
    EXPECT_EQ(IntfCast<TSpecialShelf>(special)->Count(), 0);
    // Moving part of the tree into a copy keeps its object too.
    auto s1 = shelf->Nodes(0);
    IntfCast<TSpecialShelf>(special)->InsertItem(-1, s1);
    EXPECT_EQ(IntfCast<TSpecialShelf>(special)->Nodes(0), s1);
    EXPECT_FALSE(s1->InDocumentTree());
    EXPECT_EQ(shelf->Count(), 1);
}

TEST_F(Fixture, CopiesFromAnotherDocumentAreReboundByRegistration)
{
    XmlDocument other;
    other.LoadFromBytes("<Library><Shelf><Book>X</Book></Shelf></Library>");
    auto foreignShelf = GetDocBinding(other, "Library", XmlClass<TLibrary>())->ChildNode("Shelf");
    auto placed = root->AppendNode(foreignShelf);
    EXPECT_NE(placed, foreignShelf);
    EXPECT_TRUE(foreignShelf->IsBound());   // the source stays where it was
    EXPECT_TRUE(Supports<IShelf>(placed));
    EXPECT_EQ(IntfCast<IBook>(IntfCast<IShelf>(placed)->Nodes(0))->Get_Title(), "X");
    // Under a plain parent the copy is a plain node.
    auto plain = root->ChildNode("Name")->AppendNode(foreignShelf);
    EXPECT_FALSE(Supports<IShelf>(plain));
}

TEST_F(Fixture, CopiesNobodyHoldsAreReleased)
{
    std::weak_ptr<TXMLNode> dropped;
    std::shared_ptr<TXMLNode> kept = root->Get_Shelf()->CloneNode(true);
    {
        auto c = root->Get_Shelf()->CloneNode(true);
        dropped = c;
    }
    ASSERT_FALSE(dropped.expired());   // still in the document's map
    EXPECT_TRUE(dropped.lock()->IsBound());
    auto third = root->CloneNode(false);
    // Released with its copy: detached (the object itself is let go a little later).
    ASSERT_FALSE(dropped.expired());
    EXPECT_FALSE(dropped.lock()->IsBound());
    EXPECT_TRUE(kept->IsBound());
    EXPECT_EQ(IntfCast<IShelf>(kept)->Count(), 2);
}

TEST_F(Fixture, ChildReferencesReadAndWriteOneChild)
{
    EXPECT_FALSE(root->FindChildRef("Count"));
    EXPECT_FALSE(root->HasChild("Count"));   // the look-up creates nothing
    TXMLChildRef name = root->ChildRef("Name");
    EXPECT_EQ(name.Text(), "Centrale");
    name.SetText("Nord");
    EXPECT_EQ(root->ChildValue("Name"), Variant(std::string("Nord")));
    name.SetText("");
    EXPECT_TRUE(root->ChildValue("Name").IsNull());
    EXPECT_EQ(name.Text(), "");
    EXPECT_NE(Xml().find("<Name/>"), std::string::npos);   // no empty text node left

    TXMLChildRef count = root->ChildRef("Count");   // created empty, last
    EXPECT_TRUE(count);
    EXPECT_EQ(count.Text(), "");
    count.SetText("12");
    EXPECT_EQ(Xml().substr(Xml().size() - std::string("<Count>12</Count></Library>").size()),
              "<Count>12</Count></Library>");
    EXPECT_EQ(root->FindChildRef("Count").Text(), "12");

    root->SetChildAttribute("Count", "Unit", Variant(std::string()));   // present though empty
    EXPECT_TRUE(count.HasAttribute("Unit"));
    EXPECT_FALSE(count.HasAttribute("Other"));
    root->SetAttributeText("Kind", "x");
    root->SetAttributeText("Kind", "y");
    EXPECT_EQ(root->GetAttribute("Kind"), Variant(std::string("y")));
    EXPECT_EQ(root->AttributeCount(), 1);

    auto shelf = root->Get_Shelf();
    root->RemoveChild(*shelf);
    EXPECT_THROW(shelf->ChildRef("Book"), EXmlError);
    EXPECT_THROW(shelf->FindChildRef("Book"), EXmlError);
    EXPECT_THROW(shelf->SetAttributeText("Kind", "z"), EXmlError);
}

// Many elements bound, removed, added and moved: every element keeps its one object, removed ones are
// detached (the map of bindings grows, and closes the gaps its removals leave).
// Look-ups by name in a long list of cells (past the first few children they answer from a table made
// for the parent): always the first child of the name in document order, through appends and removals.
TEST(XmlBindingMany, ChildByNameIsTheFirstOfItsNameInALongList)
{
    std::string xml = "<Cells>";
    for (int i = 0; i < 40; ++i)
        xml += "<C" + std::to_string(i) + ">" + std::to_string(i) + "</C" + std::to_string(i) + ">";
    xml += "<C30>second</C30><Dup>a</Dup><Dup>b</Dup></Cells>";
    XmlDocument doc;
    doc.LoadFromBytes(xml);
    auto root = GetDocBinding(doc, "Cells", XmlClass<TXMLNode>());
    EXPECT_EQ(root->ChildValue("C30"), Variant(std::string("30")));
    EXPECT_EQ(root->ChildValue("Dup"), Variant(std::string("a")));
    EXPECT_EQ(root->ChildValue("C39"), Variant(std::string("39")));
    EXPECT_FALSE(root->HasChild("C40"));

    root->AddChild("New")->SetText("n");   // appended once the table exists
    root->AddChild("Dup")->SetText("c");   // an appended namesake never hides the first
    EXPECT_EQ(root->ChildValue("New"), Variant(std::string("n")));
    EXPECT_EQ(root->ChildValue("Dup"), Variant(std::string("a")));

    ASSERT_TRUE(root->RemoveChildNamed("C30"));   // the next namesake takes its place
    EXPECT_EQ(root->ChildValue("C30"), Variant(std::string("second")));
    ASSERT_TRUE(root->RemoveChildNamed("Dup"));
    EXPECT_EQ(root->ChildValue("Dup"), Variant(std::string("b")));
    EXPECT_EQ(root->ChildValue("C5"), Variant(std::string("5")));
}

TEST(XmlBindingMany, ObjectsSurviveGrowthRemovalsAndMoves)
{
    XmlDocument doc;
    doc.LoadFromBytes("<Library/>");
    auto root = IntfCast<TLibrary>(GetDocBinding(doc, "Library", XmlClass<TLibrary>()));
    std::vector<std::shared_ptr<TXMLNode>> held;
    for (int i = 0; i < 3000; ++i) {
        held.push_back(root->Books->AddItem());
        IntfCast<IBook>(held.back())->Set_Title(std::to_string(i));
    }
    for (int i = 0; i < 3000; i += 3) root->RemoveChild(*held[std::size_t(i)]);
    for (int i = 0; i < 500; ++i) held.push_back(root->Books->AddItem());
    // The last one to the front, the first one to the end: moved, same objects.
    root->Books->InsertItem(0, held.back());
    root->Books->InsertItem(-1, held[1]);
    std::vector<TXMLNode*> expected;
    expected.push_back(held.back().get());
    for (std::size_t i = 2; i + 1 < held.size(); ++i)
        if (i >= 3000 || i % 3 != 0) expected.push_back(held[i].get());
    expected.push_back(held[1].get());
    ASSERT_EQ(root->Books->Count(), int(expected.size()));
    for (int i = 0; i < root->Books->Count(); ++i)
        EXPECT_EQ(root->Books->Nodes(i).get(), expected[std::size_t(i)]) << i;
    for (std::size_t i = 0; i < 3000; ++i) EXPECT_EQ(held[i]->IsBound(), i % 3 != 0) << i;
    EXPECT_EQ(IntfCast<IBook>(root->Books->Nodes(1))->Get_Title(), "2");
}

// The positions and names of an element's children, kept for the element while it is bound, follow the
// element: they stay right when another object comes to stand for it (the document element bound again as
// another class) and when a copy whose children were read outside the tree is put in the tree and changed.
TEST(XmlBindingMany, PositionsFollowTheElementWhenItsObjectChanges)
{
    std::string xml = "<Library>";
    for (int i = 0; i < 30; ++i) xml += "<Book>" + std::to_string(i) + "</Book>";
    xml += "<Shelf>";
    for (int i = 0; i < 30; ++i) xml += "<Book>s" + std::to_string(i) + "</Book>";
    xml += "</Shelf><Name>n</Name></Library>";
    XmlDocument doc;
    doc.LoadFromBytes(xml);
    auto root = IntfCast<TLibrary>(GetDocBinding(doc, "Library", XmlClass<TLibrary>()));
    ASSERT_EQ(root->ChildNodeCount(), 32);
    ASSERT_EQ(root->Books->Count(), 30);
    EXPECT_EQ(root->ChildValue("Name"), Variant(std::string("n")));   // past the first children: by name

    auto big = IntfCast<TLibrary>(GetDocBinding(doc, "Library", XmlClass<TBigLibrary>()));
    ASSERT_FALSE(root->IsBound());
    big->DeleteChild(0);
    ASSERT_TRUE(big->RemoveChildNamed("Name"));
    EXPECT_EQ(big->ChildNodeCount(), 30);
    EXPECT_EQ(big->Books->Count(), 29);
    EXPECT_EQ(big->ChildNodeAt(0)->Text(), "1");
    EXPECT_FALSE(big->HasChild("Name"));

    auto shelf = big->Get_Shelf();
    auto copy = IntfCast<IShelf>(shelf->CloneNode(true));
    ASSERT_EQ(copy->Count(), 30);
    EXPECT_EQ(copy->ChildNodeCount(), 30);
    big->AppendNode(copy);
    copy->Delete(0);
    copy->AddItem()->SetText("dernier");
    ASSERT_EQ(copy->Count(), 30);
    EXPECT_EQ(copy->Nodes(0)->Text(), "s1");
    EXPECT_EQ(copy->ChildNodeAt(29)->Text(), "dernier");
    EXPECT_EQ(big->ChildNodeCount(), 31);
    EXPECT_EQ(shelf->Count(), 30);   // the original is untouched
}

// A document's objects share its memory: objects held past a reload or the document's end stay usable
// (they raise), removed objects' memory serves new ones without disturbing the objects still bound, and each
// reload binds afresh.
TEST(XmlBindingMany, ObjectsOutliveReloadsAndTheirDocument)
{
    auto doc = std::make_unique<XmlDocument>();
    std::vector<std::shared_ptr<TXMLNode>> kept;
    for (int round = 0; round < 3; ++round) {
        doc->LoadFromBytes("<Library/>");
        auto root = IntfCast<TLibrary>(GetDocBinding(*doc, "Library", XmlClass<TLibrary>()));
        std::vector<std::shared_ptr<TXMLNode>> books;
        for (int i = 0; i < 2000; ++i) {
            books.push_back(root->Books->AddItem());
            IntfCast<IBook>(books.back())->Set_Title(std::to_string(round * 10000 + i));
        }
        for (int i = 0; i < 2000; i += 2) root->RemoveChild(*books[std::size_t(i)]);
        for (int i = 0; i < 1000; ++i) IntfCast<IBook>(root->Books->AddItem())->Set_Title("n" + std::to_string(i));
        ASSERT_EQ(root->Books->Count(), 2000);
        for (int i = 1; i < 2000; i += 2) {
            EXPECT_TRUE(books[std::size_t(i)]->IsBound());
            EXPECT_EQ(IntfCast<IBook>(books[std::size_t(i)])->Get_Title(), std::to_string(round * 10000 + i));
        }
        EXPECT_EQ(IntfCast<IBook>(root->Books->Nodes(1000))->Get_Title(), "n0");
        for (int i = 0; i < 2000; i += 97) kept.push_back(books[std::size_t(i)]);
        kept.push_back(root);
    }
    doc.reset();
    for (const auto& b : kept) {
        EXPECT_FALSE(b->IsBound());
        EXPECT_THROW(b->Text(), EXmlError);
    }
}

// A closed document's memory serves the next one: its elements get objects of their own, never one left
// over from the closed document.
TEST(XmlBindingMany, TheNextDocumentBindsAfreshInTheMemoryOfAClosedOne)
{
    std::string text = "<Library>";
    for (int i = 0; i < 5000; ++i) text += "<Book>" + std::to_string(i) + "</Book>";
    text += "</Library>";
    for (int round = 0; round < 3; ++round) {
        XmlDocument doc;
        doc.LoadFromBytes(text);
        auto root = IntfCast<TLibrary>(GetDocBinding(doc, "Library", XmlClass<TLibrary>()));
        ASSERT_EQ(root->Books->Count(), 5000);
        // Every other book bound first, then all: the ones bound late must not find a stale object.
        for (int i = 0; i < 5000; i += 2) IntfCast<IBook>(root->Books->Nodes(i))->Marks = round + 1;
        for (int i = 0; i < 5000; ++i) {
            auto book = IntfCast<IBook>(root->Books->Nodes(i));
            ASSERT_TRUE(book->IsBound());
            ASSERT_EQ(book->Get_Title(), std::to_string(i));
            ASSERT_EQ(book->Marks, i % 2 == 0 ? round + 1 : 0) << i;
            ASSERT_EQ(book->ParentNode().get(), root.get());
        }
    }
}

// The interface casts remember their last answer per class: objects of different classes, and failures,
// in turn.
TEST(XmlBindingCasts, AlternatingClassesAndFailures)
{
    XmlDocument small, big;
    small.LoadFromBytes(kLibrary);
    big.LoadFromBytes(kLibrary);
    auto a = IntfCast<TLibrary>(GetDocBinding(small, "Library", XmlClass<TLibrary>()));
    auto b = IntfCast<TLibrary>(GetDocBinding(big, "Library", XmlClass<TBigLibrary>()));
    for (int round = 0; round < 3; ++round) {
        for (const auto& root : {a, b}) {
            const std::shared_ptr<TXMLNode> shelfNode = root->ChildNode("Shelf");
            const auto shelf = IntfCast<IShelf>(shelfNode);
            EXPECT_EQ(shelf, std::dynamic_pointer_cast<IShelf>(shelfNode));
            EXPECT_EQ(IntfCast<TXMLNodeCollection>(shelf), std::dynamic_pointer_cast<TXMLNodeCollection>(shelfNode));
            EXPECT_THROW(IntfCast<IBook>(shelfNode), EIntfCastError);
            EXPECT_FALSE(Supports<IBook>(shelfNode));
            const auto book = IntfCast<IBook>(root->Books->Nodes(0));   // from a temporary
            EXPECT_EQ(book, std::dynamic_pointer_cast<IBook>(root->Books->Nodes(0)));
            EXPECT_EQ(book->Get_Title(), "A");
            EXPECT_EQ(book.use_count(), 2);   // the map and this one
        }
        EXPECT_NE(typeid(*a->ChildNode("Shelf")), typeid(*b->ChildNode("Shelf")));
    }
    EXPECT_EQ(IntfCast<IBook>(std::shared_ptr<TXMLNode>()), nullptr);
}

TEST(XmlBindingDocument, Windows1252IsReadAndUtf8IsSavedWithTheDeclaration)
{
    XmlDocument doc;
    doc.LoadFromBytes(
        std::string("<?xml version=\"1.0\" encoding=\"windows-1252\"?><Library><Name>Biblioth\xE8que</Name>"
                    "</Library>"));
    auto root = GetDocBinding(doc, "Library", XmlClass<TLibrary>());
    EXPECT_EQ(root->ChildNode("Name")->Text(), "Biblioth\xC3\xA8que");
    root->ChildNode("Note")->SetText("\xC3\xA9t\xC3\xA9");
    std::string out;
    doc.SaveToBytes(out, false);
    EXPECT_EQ(out,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Library><Name>Biblioth\xC3\xA8que</Name>"
              "<Note>\xC3\xA9t\xC3\xA9</Note></Library>");
    EXPECT_EQ(doc.SaveToBytes().rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
}

// ---- Registration tables, identity across documents, detaching ---------------------------------------------

// A class registering its children once for the class; counts how often it is asked.
int gCatalogueAsked = 0;
class TCatalogue : public virtual TXMLNode {
protected:
    void RegisterChildClasses(TXMLRegistrations& r) const override
    {
        ++gCatalogueAsked;
        r.Add("Shelf", XmlClass<TShelf>());
        r.Add("Book", XmlClass<TBook>());
    }
};
class TBigCatalogue : public TCatalogue {
protected:
    void RegisterChildClasses(TXMLRegistrations& r) const override
    {
        TCatalogue::RegisterChildClasses(r);
        r.Add("Shelf", XmlClass<TSpecialShelf>());   // the derived class's registration wins
    }
};
class TCatalogueList : public virtual TXMLNodeCollection {
protected:
    void AfterConstruction() override { SetItemTag("Catalogue", XmlClass<TCatalogue>()); }
};
// Registered from outside the class, as a higher folder does at start-up.
class TAnnex : public virtual TXMLNode {};
class TAnnexOwner : public virtual TXMLNode {};

TEST(XmlBindingRegistration, OneTablePerClassWithRunTimeAndStartUpAdditions)
{
    std::string text = "<Catalogues>";
    for (int i = 0; i < 50; ++i) text += "<Catalogue><Shelf/><Book>T</Book><Other/></Catalogue>";
    text += "</Catalogues>";
    XmlDocument a, b;
    a.LoadFromBytes(text);
    b.LoadFromBytes(text);
    gCatalogueAsked = 0;
    for (XmlDocument* d : {&a, &b}) {
        auto list = IntfCast<TCatalogueList>(GetDocBinding(*d, "Catalogues", XmlClass<TCatalogueList>()));
        for (int i = 0; i < list->Count(); ++i) {
            auto c = list->Nodes(i);
            EXPECT_TRUE(Supports<IShelf>(c->ChildNode("Shelf")));
            EXPECT_FALSE(Supports<TSpecialShelf>(c->ChildNode("Shelf")));
            EXPECT_TRUE(Supports<IBook>(c->ChildNode("Book")));
            EXPECT_FALSE(Supports<IBook>(c->ChildNode("Other")));
        }
    }
    EXPECT_EQ(gCatalogueAsked, 1);   // built once for the class, shared by 100 objects in two documents

    // A run-time registration counts for its object only, and wins over the class's.
    XmlDocument c;
    c.LoadFromBytes("<Catalogues><Catalogue/><Catalogue/></Catalogues>");
    auto list = IntfCast<TCatalogueList>(GetDocBinding(c, "Catalogues", XmlClass<TCatalogueList>()));
    list->Nodes(0)->RegisterChildNode("Book", XmlClass<TShelf>());
    list->Nodes(0)->RegisterChildNode("Other", XmlClass<TBook>());
    EXPECT_TRUE(Supports<IShelf>(list->Nodes(0)->ChildNode("Book")));
    EXPECT_TRUE(Supports<IBook>(list->Nodes(0)->ChildNode("Other")));
    EXPECT_TRUE(Supports<IBook>(list->Nodes(1)->ChildNode("Book")));
    EXPECT_FALSE(Supports<IBook>(list->Nodes(1)->ChildNode("Other")));

    // Derived classes build their own table from their base's.
    XmlDocument d;
    d.LoadFromBytes("<Catalogue><Shelf/><Book/></Catalogue>");
    auto big = GetDocBinding(d, "Catalogue", XmlClass<TBigCatalogue>());
    EXPECT_TRUE(Supports<TSpecialShelf>(big->ChildNode("Shelf")));
    EXPECT_TRUE(Supports<IBook>(big->ChildNode("Book")));

    // Children out of the registration order, repeated, or named like a registered tag but for a letter
    // get the class of their own name, by position as by name.
    XmlDocument order;
    order.LoadFromBytes("<Catalogue><Book/><Shelf/><Books/><Shel/><Book/><Shelf/><Boo/></Catalogue>");
    auto cat = GetDocBinding(order, "Catalogue", XmlClass<TCatalogue>());
    const bool book[] = {true, false, false, false, true, false, false};
    const bool shelf[] = {false, true, false, false, false, true, false};
    ASSERT_EQ(cat->ChildNodeCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Supports<IBook>(cat->ChildNodeAt(i)), book[i]) << i;
        EXPECT_EQ(Supports<IShelf>(cat->ChildNodeAt(i)), shelf[i]) << i;
    }

    // A run-time registration of a list's own item tag wins over its item class.
    XmlDocument f;
    f.LoadFromBytes("<Catalogues><Catalogue><Shelf/></Catalogue></Catalogues>");
    auto items = IntfCast<TCatalogueList>(GetDocBinding(f, "Catalogues", XmlClass<TCatalogueList>()));
    items->RegisterChildNode("Catalogue", XmlClass<TBigCatalogue>());
    EXPECT_TRUE(Supports<TSpecialShelf>(items->Nodes(0)->ChildNode("Shelf")));

    RegisterChildClass(XmlClass<TAnnexOwner>(), "Annex", XmlClass<TAnnex>());
    RegisterChildClass(XmlClass<TAnnexOwner>(), "Annex", XmlClass<TAnnex>());   // again: no change
    XmlDocument e;
    e.LoadFromBytes("<Owner><Annex/></Owner>");
    EXPECT_TRUE(Supports<TAnnex>(GetDocBinding(e, "Owner", XmlClass<TAnnexOwner>())->ChildNode("Annex")));
}

TEST_F(Fixture, CopiesIntoAnotherDocumentLiveThereAndWritesLandThere)
{
    XmlDocument target;
    target.LoadFromBytes("<Library><Name>Annexe</Name></Library>");
    auto targetRoot = IntfCast<TLibrary>(GetDocBinding(target, "Library", XmlClass<TLibrary>()));

    // A copy of this document made outside its tree, then inserted in the other document: the object the
    // caller holds is the one in the target, and what is written through it is there.
    auto copy = IntfCast<IShelf>(root->Get_Shelf()->CloneNode(true));
    auto inCopy = IntfCast<IBook>(copy->Nodes(0));
    inCopy->Marks = 4;
    EXPECT_EQ(targetRoot->AppendNode(copy).get(), static_cast<TXMLNode*>(copy.get()));
    EXPECT_EQ(&copy->OwnerDocument(), &target);
    EXPECT_TRUE(copy->InDocumentTree());
    EXPECT_EQ(copy->ParentNode().get(), static_cast<TXMLNode*>(targetRoot.get()));
    inCopy->Set_Title("S1 annexe");
    EXPECT_EQ(copy->Nodes(0).get(), static_cast<TXMLNode*>(inCopy.get()));
    EXPECT_EQ(inCopy->Marks, 4);
    EXPECT_EQ(targetRoot->XML(),
              "<Library><Name>Annexe</Name><Shelf><Book>S1 annexe</Book><Book>S2</Book></Shelf>"
              "</Library>");
    EXPECT_EQ(Xml(), kLibrary);   // the source document is as it was

    // The same straight into the other document's scratch area.
    auto imported = IntfCast<TFolder>(root->ChildNode("Folder")->ImportNode(target, true));
    EXPECT_EQ(&imported->OwnerDocument(), &target);
    EXPECT_FALSE(imported->InDocumentTree());
    auto placed = targetRoot->InsertNode(0, imported);
    EXPECT_EQ(placed.get(), static_cast<TXMLNode*>(imported.get()));
    imported->AddItem()->SetAttribute("Neuf", 1);
    EXPECT_EQ(targetRoot->ChildNodeAt(0)->XML(), "<Folder><Folder><Folder/></Folder><Folder Neuf=\"1\"/></Folder>");
    EXPECT_EQ(Xml(), kLibrary);

    // A node of the other document's tree is copied: the answer is the copy's binding, here.
    auto name = targetRoot->ChildNode("Name");
    auto copied = root->ReplaceChild(name, *root->ChildNode("Name"));
    EXPECT_NE(copied, name);
    EXPECT_EQ(&copied->OwnerDocument(), doc.get());
    copied->SetText("Copie");
    EXPECT_EQ(name->Text(), "Annexe");
    EXPECT_EQ(root->ChildNodeAt(0)->Text(), "Copie");
}

TEST_F(Fixture, ReplaceChildPutsTheNodeInPlaceAndDetachesTheOld)
{
    auto name = root->ChildNode("Name");
    auto book = root->Books->Nodes(1);
    IntfCast<IBook>(book)->Marks = 8;
    EXPECT_EQ(root->ReplaceChild(book, *name), book);   // moved, same object
    EXPECT_FALSE(name->IsBound());
    EXPECT_EQ(root->ChildNodeAt(0), book);
    EXPECT_EQ(IntfCast<IBook>(root->Books->Nodes(0))->Marks, 8);
    EXPECT_EQ(Xml(),
              "<Library><Book>B</Book><Book>A</Book><Shelf><Book>S1</Book><Book>S2</Book></Shelf>"
              "<Folder><Folder><Folder/></Folder></Folder></Library>");
    EXPECT_EQ(root->ReplaceChild(book, *book), book);   // by itself: nothing changes
    EXPECT_THROW(root->ReplaceChild(book, *root->Get_Shelf()->Nodes(0)), EXmlError);   // not a child
    auto copy = root->Get_Shelf()->CloneNode(true);
    EXPECT_EQ(root->ReplaceChild(copy, *root->Get_Shelf()), copy);
    EXPECT_TRUE(copy->InDocumentTree());
}

TEST_F(Fixture, QueriesAddNothing)
{
    EXPECT_TRUE(root->FindChildValue("Missing").IsNull());
    EXPECT_EQ(root->FindChildValue("Name"), Variant(std::string("Centrale")));
    EXPECT_FALSE(root->FindChildRef("Missing"));
    EXPECT_EQ(Xml(), kLibrary);
}

// A binding that keeps references to other bindings and drops them when it is detached.
int gDetachedHooks = 0;
bool gWatcherDestroyed = false;
class TWatcher : public virtual TXMLNode {
public:
    std::vector<std::shared_ptr<TXMLNode>> Watched;
    ~TWatcher() override { gWatcherDestroyed = true; }
    // Removes its own element, then goes on using itself.
    bool RemoveSelfThenCheck()
    {
        ParentNode()->RemoveChild(*this);
        const bool alive = !gWatcherDestroyed;
        Watched.clear();
        return alive && !IsBound();
    }

protected:
    void Detached() override
    {
        ++gDetachedHooks;
        Watched.clear();
    }
};
class TWatchers : public virtual TXMLNode {
protected:
    void RegisterChildClasses(TXMLRegistrations& r) const override { r.Add("W", XmlClass<TWatcher>()); }
};

TEST(XmlBindingDetach, HooksRunOnRemovalClearReloadAndClose)
{
    auto doc = std::make_unique<XmlDocument>();
    const char* text = "<Ws><W><Y/></W><W/><X/></Ws>";
    doc->LoadFromBytes(text);
    auto root = GetDocBinding(*doc, "Ws", XmlClass<TWatchers>());
    auto w0 = IntfCast<TWatcher>(root->ChildNodeAt(0));
    auto w1 = IntfCast<TWatcher>(root->ChildNodeAt(1));
    auto x = root->ChildNode("X");
    w0->Watched = {x, w1};
    w1->Watched = {w0};
    gDetachedHooks = 0;
    root->RemoveChild(*w0);
    EXPECT_EQ(gDetachedHooks, 1);
    EXPECT_TRUE(w0->Watched.empty());   // it let go of the others
    EXPECT_EQ(w1->Watched.size(), 1u);

    doc->LoadFromBytes(text);   // reload: every binding detached
    EXPECT_EQ(gDetachedHooks, 2);
    EXPECT_TRUE(w1->Watched.empty());

    root = GetDocBinding(*doc, "Ws", XmlClass<TWatchers>());
    IntfCast<TWatcher>(root->ChildNodeAt(1))->Watched = {root};
    doc->Clear();
    EXPECT_EQ(gDetachedHooks, 3);

    doc->LoadFromBytes(text);
    root = GetDocBinding(*doc, "Ws", XmlClass<TWatchers>());
    auto held = IntfCast<TWatcher>(root->ChildNodeAt(0));
    held->Watched = {root};
    doc.reset();   // closed
    EXPECT_EQ(gDetachedHooks, 4);
    EXPECT_TRUE(held->Watched.empty());
}

// When the document closes, each hook finds every other binding detached already, whatever the order the
// objects are visited in; and the objects are released with the document.
std::vector<std::pair<bool, bool>> gSeenAtClose;   // (this one bound, the watched one bound)
class TCloseWatcher : public virtual TXMLNode {
public:
    std::shared_ptr<TXMLNode> Other;

protected:
    void Detached() override
    {
        gSeenAtClose.emplace_back(IsBound(), Other && Other->IsBound());
        if (Other) {
            EXPECT_THROW(Other->NodeName(), EXmlError);
        }
        Other.reset();
    }
};
class TCloseWatchers : public virtual TXMLNode {
protected:
    void RegisterChildClasses(TXMLRegistrations& r) const override { r.Add("W", XmlClass<TCloseWatcher>()); }
};

TEST(XmlBindingDetach, AtCloseEveryHookFindsEveryBindingDetached)
{
    std::weak_ptr<TXMLNode> first;
    {
        XmlDocument doc;
        doc.LoadFromBytes("<Ws><W/><W/><W/></Ws>");
        auto root = GetDocBinding(doc, "Ws", XmlClass<TCloseWatchers>());
        std::vector<std::shared_ptr<TCloseWatcher>> w;
        for (int i = 0; i < 3; ++i) w.push_back(IntfCast<TCloseWatcher>(root->ChildNodeAt(i)));
        // Each watches the next and the last the first: some hooks run before the watched object's visit.
        for (int i = 0; i < 3; ++i) w[std::size_t(i)]->Other = w[std::size_t((i + 1) % 3)];
        first = w[0];
        w.clear();
        gSeenAtClose.clear();
    }
    ASSERT_EQ(gSeenAtClose.size(), 3u);
    for (const auto& [self, other] : gSeenAtClose) {
        EXPECT_FALSE(self);
        EXPECT_FALSE(other);
    }
    EXPECT_TRUE(first.expired());
}

TEST(XmlBindingDetach, ABindingThatRemovesItsOwnElementFinishesItsMethod)
{
    XmlDocument doc;
    doc.LoadFromBytes("<Ws><W/><W/></Ws>");
    auto root = GetDocBinding(doc, "Ws", XmlClass<TWatchers>());
    TWatcher* raw = IntfCast<TWatcher>(root->ChildNodeAt(0)).get();   // only the document holds it now
    gWatcherDestroyed = false;
    EXPECT_TRUE(raw->RemoveSelfThenCheck());
    EXPECT_EQ(root->ChildNodeCount(), 1);
}

// A class whose initialiser binds a child, then refuses copies marked so.
std::weak_ptr<TXMLNode> gBoundByInit;
class TPicky : public virtual TXMLNode {
protected:
    void AfterConstruction() override
    {
        gBoundByInit = ChildNode("Part");
        if (HasAttribute("Copie")) throw EArgumentError("copie refusée");
    }
};

TEST(XmlBindingCopies, AFailedCopyDetachesWhatItBound)
{
    XmlDocument doc;
    doc.LoadFromBytes("<Picky Copie=\"1\"><Part/></Picky>");
    auto root = GetDocBinding(doc, "Other", XmlClass<TXMLNode>());   // a plain root: the element is not refused
    EXPECT_THROW(root->CloneNodeAs(XmlClass<TPicky>(), true), EArgumentError);
    ASSERT_FALSE(gBoundByInit.expired());
    EXPECT_FALSE(gBoundByInit.lock()->IsBound());   // its copy is gone: the binding must not point into it
}

TEST_F(Fixture, TwoViewsOverOneParentAndItsOwnChildren)
{
    // Two lists over the root's children, of two tags, used in turn, appended to and cleared.
    auto folders = root->ChildNodeAt(0);   // a plain node: walk by position beside the lists
    auto& books = *root->Books;
    auto shelves = root->Shelves;
    for (int i = 0; i < 20; ++i) {
        IntfCast<IBook>(books.AddItem())->Set_Title("N" + std::to_string(i));
        shelves->AddItem();
        EXPECT_EQ(books.Count(), 3 + i);
        EXPECT_EQ(shelves->Count(), 2 + i);
        EXPECT_EQ(IntfCast<IBook>(books.Nodes(2 + i))->Get_Title(), "N" + std::to_string(i));
        EXPECT_EQ(root->ChildNodeCount(), 7 + 2 * i);
        EXPECT_EQ(root->ChildNodeAt(root->ChildNodeCount() - 1), shelves->Nodes(1 + i));
    }
    books.Delete(0);
    EXPECT_EQ(IntfCast<IBook>(books.Nodes(0))->Get_Title(), "B");
    books.Clear();
    EXPECT_EQ(books.Count(), 0);
    EXPECT_EQ(shelves->Count(), 21);
    EXPECT_EQ(folders->Text(), "Centrale");
}

TEST_F(Fixture, ReadOnlyFlagMovesWithTheNodeAndIsNeitherCopiedNorSaved)
{
    auto shelf = root->Get_Shelf();
    shelf->SetReadOnly(true);
    EXPECT_TRUE(shelf->ReadOnly());
    EXPECT_FALSE(root->ReadOnly());
    root->InsertNode(0, shelf);
    EXPECT_TRUE(root->ChildNodeAt(0)->ReadOnly());
    EXPECT_FALSE(shelf->CloneNode(true)->ReadOnly());
    XmlDocument other;
    auto imported = shelf->ImportNode(other, true);
    EXPECT_FALSE(imported->ReadOnly());
    EXPECT_EQ(Xml().find("ReadOnly"), std::string::npos);
    std::string saved;
    doc->SaveToBytes(saved, false);
    XmlDocument again;
    again.LoadFromBytes(saved);
    EXPECT_FALSE(GetDocBinding(again, "Library", XmlClass<TLibrary>())->ChildNodeAt(0)->ReadOnly());
}

TEST(XmlBindingText, CdataStaysCdataAndStrictTextRaisesOnOtherContent)
{
    XmlDocument doc;
    doc.LoadFromBytes("<R><Lib><![CDATA[a < b]]></Lib><Plain>x</Plain><Mixed>t<B/></Mixed><Empty/></R>");
    auto root = DocumentElement(doc);
    auto lib = root->ChildNode("Lib");
    EXPECT_EQ(lib->TextContent(), "a < b");
    lib->SetTextContent("c & d < e");
    EXPECT_EQ(lib->XML(), "<Lib><![CDATA[c & d < e]]></Lib>");
    lib->SetText("");
    lib->SetText("f");   // emptied then written: a text node again
    root->ChildNode("Plain")->SetTextContent("y < z");
    EXPECT_EQ(root->ChildNode("Plain")->XML(), "<Plain>y &lt; z</Plain>");
    EXPECT_EQ(root->ChildNode("Empty")->TextContent(), "");
    root->ChildNode("Empty")->SetTextContent("w");
    EXPECT_EQ(root->ChildNode("Empty")->Text(), "w");
    EXPECT_THROW(root->ChildNode("Mixed")->TextContent(), EXmlError);
    EXPECT_THROW(root->ChildNode("Mixed")->SetTextContent("v"), EXmlError);
    EXPECT_EQ(root->ChildNode("Mixed")->XML(), "<Mixed>t<B/></Mixed>");
    try {
        root->TextContent();
        FAIL();
    } catch (const EXmlError& e) {
        EXPECT_NE(std::string(e.what()).find("\"R\""), std::string::npos) << e.what();
    }
}

TEST(XmlBindingDocument, ACalculationRefusesClosingAndReloading)
{
    XmlDocument doc;
    doc.LoadFromBytes("<R><A>1</A></R>");
    auto a = DocumentElement(doc)->ChildNode("A");
    {
        TXmlCalculationGuard guard(doc);
        EXPECT_TRUE(doc.InCalculation());
        {
            TXmlCalculationGuard nested(doc);
        }
        EXPECT_THROW(doc.Clear(), EXmlError);
        EXPECT_THROW(doc.LoadFromBytes("<R/>"), EXmlError);
        EXPECT_TRUE(a->IsBound());
        EXPECT_EQ(a->Text(), "1");
    }
    EXPECT_FALSE(doc.InCalculation());
    doc.LoadFromBytes("<R/>");
    EXPECT_FALSE(a->IsBound());
}

#ifndef NDEBUG
TEST(XmlBindingDocument, BindingsAreUsedOnTheThreadThatOpenedThem)
{
    XmlDocument doc;
    doc.LoadFromBytes("<R><A>1</A></R>");
    auto root = DocumentElement(doc);
    bool raised = false;
    std::thread([&] {
        try {
            root->ChildNode("A");
        } catch (const EXmlError&) {
            raised = true;
        }
    }).join();
    EXPECT_TRUE(raised);
    EXPECT_EQ(root->ChildNode("A")->Text(), "1");
}
#endif

TEST(XmlBindingNumbers, EitherSeparatorAndTheLargestDouble)
{
    struct Case {
        const char* text;
        double expected;
    };
    const std::vector<Case> cases = {{"1,5", 1.5},
                                     {"1.5", 1.5},
                                     {"+2", 2},
                                     {"-0,25", -0.25},
                                     {"1,234.5", -9},
                                     {"1 234", -9},
                                     {"+-1", -9},
                                     {"1.79769313486232E308", DBL_MAX},
                                     {"-1.79769313486232E308", -DBL_MAX},
                                     {"1.8E308", -9},
                                     {"4.94065645841247E-324", 4.94065645841247E-324},
                                     {"12.25", 12.25},
                                     {"1e-2", 0.01},
                                     {"1e", -9},
                                     {"1.2.3", -9},
                                     {"--1", -9},
                                     {".", -9},
                                     {"-", -9},
                                     {"2-", -9},
                                     {"1e400", -9}};
    for (const auto& c : cases) EXPECT_EQ(XmlTextToDouble(c.text, -9), c.expected) << c.text;
}

}   // namespace
