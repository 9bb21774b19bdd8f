#pragma once
// The XML data binding: typed objects over the elements of an XmlDocument.
//
// Ownership and identity (read this before using the layer):
// - Each XmlDocument keeps one map from its elements to their binding objects. The map holds a shared_ptr to
//   every binding object it has created, so an element has exactly one binding object for its whole life:
//   every look-up (by name, by position, by parent, from a list) answers that same object, and state kept
//   in it (event handlers of value cells, flags) survives between look-ups.
// - Callers receive std::shared_ptr references. Keeping one keeps the object alive, never the element: when
//   the element is removed from its document, or the document is cleared, reloaded or destroyed, the map
//   lets go and the object is detached; every later use raises EXmlError instead of touching freed memory.
// - The class of a binding object is chosen once, when the object is first needed: the document-element
//   class for the document element (GetDocBinding), otherwise the class its parent registered for the tag,
//   otherwise TXMLNode. A class registers its children once for all its objects (RegisterChildClasses, one
//   hashed table per class, completed at start-up by RegisterChildClass); RegisterChildNode adds a
//   registration to one object only (a run-time registration), and a list's item tag counts for its items.
// - Moving an element (AppendNode / InsertNode / ReplaceChild of an element already in the tree, the list
//   operations) keeps its binding object. Copies (CloneNode, ImportNode, or inserting an element of another
//   document's tree) get new binding objects, chosen by registration under their new parent.
// - A copy made by CloneNode or ImportNode lives outside the tree (in a scratch area of its document) until
//   it is inserted somewhere; its binding objects then move with it, into another document too: the object
//   handed back lives where the element now is. A copy that nobody holds any more is released the next
//   time a copy is made, or with the document.
// - Detaching calls each object's Detached hook (objects keeping lists of other bindings drop them there).
//   A detached object is kept alive by its document for a while (at least until the next removal and
//   usually much longer), so a binding whose own method removes its element can finish that method.
// - Interfaces of the documents derive virtually from TXMLNode (IXMLNode), so a binding class implements its
//   interface and inherits the node core once; IntfCast / Supports are the interface casts.
//
// Values: an empty element or attribute reads as Null. Numbers are written with "." as decimal separator.
// Names are compared with case. A document's bindings are used on the thread that first bound it (checked
// in debug builds).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Variant.h"

namespace plat {

class XmlDocument;
class TXMLNode;
class TXMLNodeCollection;
struct XmlBindingState;
struct TXMLNativeNode;   // the parser's element, opaque outside the platform
struct XmlClassInfo;   // a class and its registrations

// A class reference: the factory of a binding class.
using TXMLNodeClass = std::shared_ptr<TXMLNode> (*)();

// The memory of binding objects. A document binds its objects from an arena of its own (large blocks, kept
// together, so that binding a large document costs few page faults and closing it frees few blocks); an
// object made outside a binding (no arena is current) comes from the heap. An object may outlive its
// document: the arena lasts until its last object is released.
struct XmlArena;
XmlArena* CurrentXmlArena() noexcept;
void* XmlArenaAllocate(XmlArena* arena, std::size_t size);
void XmlArenaFree(XmlArena* arena, void* p, std::size_t size) noexcept;

template <class T>
struct XmlBindingAllocator {
    using value_type = T;
    XmlArena* arena = nullptr;
    explicit XmlBindingAllocator(XmlArena* a) noexcept : arena(a) {}
    template <class U>
    XmlBindingAllocator(const XmlBindingAllocator<U>& o) noexcept : arena(o.arena)
    {}
    T* allocate(std::size_t n) { return static_cast<T*>(XmlArenaAllocate(arena, n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { XmlArenaFree(arena, p, n * sizeof(T)); }
    template <class U>
    bool operator==(const XmlBindingAllocator<U>& o) const noexcept
    {
        return arena == o.arena;
    }
};

template <class T>
std::shared_ptr<TXMLNode> MakeXmlBinding()
{
    if constexpr (alignof(T) > 8)
        return std::make_shared<T>();   // the arena aligns on 8 bytes
    else
        return std::allocate_shared<T>(XmlBindingAllocator<T>(CurrentXmlArena()));
}
template <class T>
constexpr TXMLNodeClass XmlClass()
{
    return &MakeXmlBinding<T>;
}

// dynamic_cast<I*>(p), remembering the last answer per thread: the interfaces derive virtually from TXMLNode,
// which makes each cast a walk of the class hierarchy, while a document's look-ups cast objects of the same
// few classes over and over. The answer depends only on the object's class and on which of its subobjects p
// is (its offset from the whole object), so those two are the key.
template <class I, class F>
I* CachedDynamicCast(F* p)
{
    struct Last {
        const std::type_info* type = nullptr;
        std::ptrdiff_t top = 0;   // p's offset in the whole object
        std::ptrdiff_t offset = 0;   // the answer's offset from p
        bool found = false;
    };
    static thread_local Last last;
    const std::type_info* type = &typeid(*p);
    char* const self = reinterpret_cast<char*>(p);
    const std::ptrdiff_t top = static_cast<char*>(dynamic_cast<void*>(p)) - self;
    if (last.type == type && last.top == top) return last.found ? reinterpret_cast<I*>(self + last.offset) : nullptr;
    I* r = dynamic_cast<I*>(p);
    last.type = type;
    last.top = top;
    last.found = r != nullptr;
    last.offset = r ? reinterpret_cast<char*>(r) - self : 0;
    return r;
}

// The interface cast: none gives none, an object without the interface raises EIntfCastError.
template <class I, class F>
std::shared_ptr<I> IntfCast(const std::shared_ptr<F>& p)
{
    if (!p) return nullptr;
    I* r = CachedDynamicCast<I>(p.get());
    if (!r) throw EIntfCastError("Interface non prise en charge");
    return std::shared_ptr<I>(p, r);
}
template <class I, class F>
std::shared_ptr<I> IntfCast(std::shared_ptr<F>&& p)
{   // a temporary hands its reference over
    if (!p) return nullptr;
    I* r = CachedDynamicCast<I>(p.get());
    if (!r) throw EIntfCastError("Interface non prise en charge");
    return std::shared_ptr<I>(std::move(p), r);
}
// Type tests: does this object offer the interface? None answers false.
template <class I, class F>
bool Supports(const std::shared_ptr<F>& p)
{
    return p && dynamic_cast<I*>(p.get()) != nullptr;
}
template <class I, class F>
bool Supports(const std::shared_ptr<F>& p, std::shared_ptr<I>& out)
{
    out = std::dynamic_pointer_cast<I>(p);
    return static_cast<bool>(out);
}

// The registrations of one binding class: the class of each child tag. Filled once per class by its
// RegisterChildClasses; a later Add of a tag replaces the earlier one.
class TXMLRegistrations {
public:
    virtual void Add(std::string_view tag, TXMLNodeClass cls) = 0;

protected:
    virtual ~TXMLRegistrations() = default;
};

// A registration made from another unit for every object of the class `owner` (a folder registering its
// classes under a lower one's element, without the lower one including it). Call at start-up, before
// documents are bound; it wins over the class's own registration of the tag.
void RegisterChildClass(TXMLNodeClass owner, std::string_view tag, TXMLNodeClass cls);

// The text the layer writes for a value: Null and Empty give "", numbers use "." decimals.
std::string XmlValueToText(const Variant& v);
// A text of the layer read as a number, "." or "," as decimal separator; the default when empty or unreadable.
double XmlTextToDouble(std::string_view text, double def);

// A child element reached once for several reads and writes of one operation, without binding it. It holds
// the element, not a binding object: use it only while nothing else can run in between (no event handler, no
// call that may remove or move elements); it is not a reference to keep.
class TXMLChildRef {
public:
    explicit operator bool() const { return FNode != nullptr; }
    // The element's text; empty when it has none (the text that reads as Null).
    std::string_view Text() const;
    // Writes the text as SetChildValue does: "" leaves the element without text.
    void SetText(std::string_view text);
    bool HasAttribute(std::string_view name) const;

private:
    friend class TXMLNode;
    TXMLNativeNode* FNode = nullptr;
};

// The binding of one element. Concrete: an element without a registered class is bound as TXMLNode.
class TXMLNode {
public:
    TXMLNode();
    virtual ~TXMLNode();
    TXMLNode(const TXMLNode&) = delete;
    TXMLNode& operator=(const TXMLNode&) = delete;

    // False once the element was removed or its document closed; every other member then raises EXmlError.
    // A list view is bound while the element it lists from is.
    bool IsBound() const;
    // The object's own reference, as std::enable_shared_from_this answers it: the document's reference while
    // the object is bound, a list view's own. A detached object has none any more (EXmlError). Not derived
    // from std::enable_shared_from_this: its weak count made every binding's creation and release cost
    // atomic operations, a large share of binding a document.
    std::shared_ptr<TXMLNode> shared_from_this();
    std::shared_ptr<const TXMLNode> shared_from_this() const;
    // False for a copy outside the tree.
    bool InDocumentTree() const;
    XmlDocument& OwnerDocument() const;
    TXMLNodeClass NodeClass() const;

    // A flag of the loaded node only: it moves with the element, is neither copied nor saved. The layer does
    // not enforce it; the operations that must respect it test it.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }

    std::string NodeName() const;
    std::string LocalName() const;   // the name without its namespace prefix
    // The element's text, Null when empty. Setting Null or "" leaves the element without text.
    Variant NodeValue() const;
    void SetNodeValue(const Variant& v);
    std::string Text() const;
    void SetText(std::string_view text);
    // The text content of an element holding one text or CDATA node, or nothing; other content (child
    // elements, several nodes) raises EXmlError. Writing keeps a CDATA section a CDATA section.
    std::string TextContent() const;
    void SetTextContent(std::string_view text);
    bool IsTextElement() const;   // it has content and all of it is text
    bool HasChildNodes() const;   // any content, text included
    std::string XML() const;   // the element as written, without indentation

    // Parent binding; none for the document element and for the top of a copy outside the tree.
    std::shared_ptr<TXMLNode> ParentNode() const;

    // Child elements by name. ChildNode creates a missing one, empty, as the last child; FindChildNode does not.
    std::shared_ptr<TXMLNode> ChildNode(std::string_view name);
    std::shared_ptr<TXMLNode> FindChildNode(std::string_view name) const;
    bool HasChild(std::string_view name) const;
    template <class I>
    std::shared_ptr<I> ChildAs(std::string_view name)
    {
        return IntfCast<I>(ChildNode(name));
    }
    // Child elements by position (text and comments are not counted); EListError out of range.
    int ChildNodeCount() const;
    std::shared_ptr<TXMLNode> ChildNodeAt(int index) const;
    int IndexOfChild(const TXMLNode& child) const;   // -1 when it is not a child element

    // A new child element; index among the child elements, -1 appends.
    std::shared_ptr<TXMLNode> AddChild(std::string_view name, int index = -1);
    // Puts an element under this one (index among the child elements, -1 appends): an element of the same
    // document is moved and keeps its binding; one of another document is copied. Answers the binding now here.
    std::shared_ptr<TXMLNode> AppendNode(const std::shared_ptr<TXMLNode>& node) { return InsertNode(-1, node); }
    std::shared_ptr<TXMLNode> InsertNode(int index, const std::shared_ptr<TXMLNode>& node);
    // Puts the node where the child is (as InsertNode does) and removes the child; answers the binding now
    // there.
    std::shared_ptr<TXMLNode> ReplaceChild(const std::shared_ptr<TXMLNode>& node, const TXMLNode& child);
    // Removal detaches the bindings of the element and of everything under it.
    void RemoveChild(const TXMLNode& child);
    void DeleteChild(int index);
    bool RemoveChildNamed(std::string_view name);   // the first child of that name; false when none

    // Text values of child elements, without binding them. ChildValue creates a missing child; FindChildValue
    // does not (Null when the child is missing), for reads that must add nothing.
    Variant ChildValue(std::string_view name);
    Variant FindChildValue(std::string_view name) const;
    void SetChildValue(std::string_view name, const Variant& v);
    // The child element for several reads and writes (see TXMLChildRef), created when missing as ChildValue
    // does; FindChildRef does not create it and answers an empty reference then.
    TXMLChildRef ChildRef(std::string_view name);
    TXMLChildRef FindChildRef(std::string_view name) const;

    // Attributes. AttributeValue creates a missing attribute, empty; GetAttribute does not. Setting Null
    // removes the attribute.
    Variant AttributeValue(std::string_view name);
    Variant GetAttribute(std::string_view name) const;
    bool HasAttribute(std::string_view name) const;
    void SetAttribute(std::string_view name, const Variant& v);
    void SetAttributeText(std::string_view name, std::string_view text);   // as SetAttribute with a text
    bool RemoveAttribute(std::string_view name);
    int AttributeCount() const;
    std::string AttributeName(int index) const;

    // Attributes of a child element, the child created when missing, the attribute only when written.
    Variant ChildAttribute(std::string_view child, std::string_view name);
    bool ChildHasAttribute(std::string_view child, std::string_view name);
    void SetChildAttribute(std::string_view child, std::string_view name, const Variant& v);

    // Copies outside the tree: bound as this object's class, or as the given one. Children are bound by
    // registration when reached.
    std::shared_ptr<TXMLNode> CloneNode(bool deep) const;
    std::shared_ptr<TXMLNode> CloneNodeAs(TXMLNodeClass cls, bool deep) const;
    // A copy outside the tree of another (or the same) document, bound as this object's class: inserting it
    // there moves it, with its binding objects.
    std::shared_ptr<TXMLNode> ImportNode(XmlDocument& target, bool deep) const;

    // The class of this object's children with this tag, for children not bound yet (a run-time
    // registration: it wins over the class's registrations); a later registration of a tag replaces the
    // earlier one.
    void RegisterChildNode(std::string_view tag, TXMLNodeClass cls);

    // Internal: the element under this binding (for the platform's own units).
    TXMLNativeNode* NativeNode() const;

protected:
    // The registrations of the class (once for all its objects): a class derived from a registering class
    // calls its base's first. It must only call Add.
    virtual void RegisterChildClasses(TXMLRegistrations& /*r*/) const {}
    // Runs once the object is bound to its element: create list views, run-time registrations. May raise:
    // the element then stays unbound.
    virtual void AfterConstruction() {}
    // Runs when the object is detached (its element removed, the document cleared, reloaded or closed): drop
    // references to other bindings here. It must not raise (what it raises is dropped); the object is
    // already detached.
    virtual void Detached() {}

    // A list over those of this element's children that carry the item tag, beside other children. Created
    // once (in AfterConstruction) and kept by the caller; it follows this object's life.
    template <class C>
    std::shared_ptr<C> CreateCollection(std::string_view itemTag, TXMLNodeClass itemClass)
    {
        auto view = std::make_shared<C>();
        AttachView(view, *view, itemTag, itemClass);
        return view;
    }

private:
    friend struct XmlBindingState;
    friend class TXMLNodeCollection;
    friend class BindingMap;
    struct Extra;

    XmlBindingState* FState = nullptr;
    TXMLNativeNode* FNode = nullptr;
    const XmlClassInfo* FClassInfo = nullptr;   // the class and its registrations; none on a list view
    std::unique_ptr<Extra> FExtra;   // run-time registrations and views, a view's owner; when needed
    std::shared_ptr<TXMLNode> FSelf;   // the document's reference, while the object is in its map
    bool FReadOnly = false;
    bool FIsList = false;   // a list element with its own item tag
    bool FIsView = false;   // a list view over its owner's children (see ViewOwner)
    bool FIndexed = false;   // its document keeps the positions of its children (XmlBindingState::index)

    void AttachView(const std::shared_ptr<TXMLNode>& self, TXMLNodeCollection& view, std::string_view itemTag,
                    TXMLNodeClass itemClass);
    TXMLNode& RegistrationTarget();
    TXMLNode* ViewOwner() const;   // a list view's owner; none otherwise, or once the view is detached
    [[noreturn]] void RaiseDetached() const;
    XmlBindingState& State() const;
};

using IXMLNode = TXMLNode;

// A list of the elements that carry the item tag: either the element's own children (a list element) or
// a view created by CreateCollection over a parent's children. Positions count items only.
class TXMLNodeCollection : public virtual TXMLNode {
public:
    const std::string& ItemTag() const { return FItemTag; }
    TXMLNodeClass ItemClass() const { return FItemClass; }

    int Count() const;
    std::shared_ptr<TXMLNode> Nodes(int index) const;   // EListError out of range
    // A new item before the item at index; -1 (or Count) appends it after the element's other children.
    std::shared_ptr<TXMLNode> AddItem(int index = -1);
    // An existing element as item at index (-1 appends): moved within its document, else copied.
    std::shared_ptr<TXMLNode> InsertItem(int index, const std::shared_ptr<TXMLNode>& node);
    void Delete(int index);
    int Remove(const TXMLNode& item);   // its former position, -1 when it is not an item of this list
    void Clear();
    int IndexOf(const TXMLNode& item) const;
    int IndexOf(const std::shared_ptr<TXMLNode>& item) const { return item ? IndexOf(*item) : -1; }

protected:
    // For a list element: the tag and class of its items (call in AfterConstruction).
    void SetItemTag(std::string_view tag, TXMLNodeClass itemClass);

private:
    friend class TXMLNode;
    friend struct XmlBindingState;
    std::string FItemTag;
    TXMLNodeClass FItemClass = nullptr;
    std::weak_ptr<TXMLNode> FViewSelf;   // a list view's own reference (a view is in no document's map)
    TXMLNativeNode* ItemAt(int index) const;
};

using IXMLNodeCollection = TXMLNodeCollection;

// The document element bound as cls: registers cls for an element of that tag, creates the element when the
// document has none, and rebinds an element already bound as another class (the old object is detached).
// An element of another name keeps its binding.
std::shared_ptr<TXMLNode> GetDocBinding(XmlDocument& doc, std::string_view tag, TXMLNodeClass cls);
// The binding of the document element; none when the document has no element.
std::shared_ptr<TXMLNode> DocumentElement(XmlDocument& doc);

// Two references to the same binding object (whatever interfaces they are held as).
inline bool SameNode(const TXMLNode* a, const TXMLNode* b) { return a == b; }

}   // namespace plat
