#include "Plat.XmlBinding.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.Text.h"
#include "Plat.XmlDocument.Native.h"

namespace plat {

struct TXMLNode::Extra {
    std::vector<std::pair<std::string, TXMLNodeClass>> registrations;
    std::vector<std::shared_ptr<TXMLNode>> views;
};

namespace {

const TFormatSettings& PointSettings() {
    static const TFormatSettings fs = TFormatSettings::Invariant();
    return fs;
}

bool NameIs(const char* name, std::string_view want) {
    return std::strncmp(name, want.data(), want.size()) == 0 && name[want.size()] == '\0';
}

// The name as a terminated text on the stack, for the parser's own look-ups (one call instead of one per
// sibling); false for a long name or one holding a NUL, which the callers then look up themselves.
struct ShortName {
    char text[64];
    bool Set(std::string_view name) {
        if (name.size() >= sizeof text || name.find('\0') != std::string_view::npos) return false;
        std::memcpy(text, name.data(), name.size());
        text[name.size()] = '\0';
        return true;
    }
};

pugi::xml_node FindElement(pugi::xml_node parent, std::string_view name) {
    ShortName key;
    if (key.Set(name)) {
        // The parser's first node of that name is the answer when it is an element (instructions have names too).
        const pugi::xml_node c = parent.child(key.text);
        if (!c || c.type() == pugi::node_element) return c;
    }
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && NameIs(c.name(), name)) return c;
    return {};
}


std::string Name(std::string_view s) { return std::string(s); }

[[noreturn]] void RaiseIndex(int index) {
    throw EListError("Index de liste hors limites (" + std::to_string(index) + ")");
}

pugi::xml_attribute FindAttribute(pugi::xml_node n, std::string_view name) {
    ShortName key;
    if (key.Set(name)) return n.attribute(key.text);
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        if (NameIs(a.name(), name)) return a;
    return {};
}

Variant TextOrNull(const char* s) { return *s ? Variant(std::string(s)) : Variant::Null(); }

void WriteText(pugi::xml_node n, std::string_view text) {
    // The parser's texts end at a NUL.
    const std::size_t length = ::strnlen(text.data(), text.size());
    // A lone text node is rewritten in place (the usual case of a value).
    pugi::xml_node first = n.first_child();
    if (!text.empty() && first && first.type() == pugi::node_pcdata && !first.next_sibling()) {
        first.set_value(text.data(), length);
        return;
    }
    // The element keeps no empty text node, so an emptied value is written as an empty tag.
    for (pugi::xml_node c = n.first_child(); c;) {
        pugi::xml_node next = c.next_sibling();
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) n.remove_child(c);
        c = next;
    }
    if (!text.empty()) n.prepend_child(pugi::node_pcdata).set_value(text.data(), length);
}

struct StringWriter final : pugi::xml_writer {
    std::string& out;
    explicit StringWriter(std::string& o) : out(o) {}
    void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

} // namespace

std::string XmlValueToText(const Variant& v) {
    switch (v.VarType()) {
    case varEmpty:
    case varNull: return {};
    default: return v.ToString(PointSettings());
    }
}

double XmlTextToDouble(std::string_view text, double def) {
    std::string s = Trim(text);
    if (s.empty()) return def;
    if (s.find('.') == std::string::npos) s = StringReplace(s, ",", ".");
    double d = 0;
    TFormatSettings fs = PointSettings();
    fs.ThousandSeparator.clear();
    return TryStrToFloat(s, d, fs) ? d : def;
}

// ---------------------------------------------------------------------------------------------------------
// The map from elements to their binding objects: open addressing with linear probing, so that a look-up
// usually reads one slot (a node-based hash map reads a bucket, then a node, each a cache miss on a large
// document).

class BindingMap {
public:
    std::size_t size() const { return FCount; }
    bool empty() const { return FCount == 0; }

    std::shared_ptr<TXMLNode>* Find(pugi::xml_node_struct* key) {
        if (FCount == 0) return nullptr;
        for (std::size_t i = Home(key);; i = (i + 1) & FMask) {
            Slot& s = FSlots[i];
            if (s.key == key) return &s.value;
            if (!s.key) return nullptr;
        }
    }
    const std::shared_ptr<TXMLNode>* Find(pugi::xml_node_struct* key) const {
        return const_cast<BindingMap*>(this)->Find(key);
    }

    void Set(pugi::xml_node_struct* key, std::shared_ptr<TXMLNode> value) {
        if ((FCount + 1) * 2 > FSlots.size()) Grow();
        std::size_t i = Home(key);
        while (FSlots[i].key && FSlots[i].key != key) i = (i + 1) & FMask;
        if (!FSlots[i].key) ++FCount;
        FSlots[i].key = key;
        FSlots[i].value = std::move(value);
    }

    // Removes the entry and hands its object over; none when there was no entry.
    std::shared_ptr<TXMLNode> Take(pugi::xml_node_struct* key) {
        if (FCount == 0) return nullptr;
        std::size_t i = Home(key);
        while (FSlots[i].key != key) {
            if (!FSlots[i].key) return nullptr;
            i = (i + 1) & FMask;
        }
        std::shared_ptr<TXMLNode> out = std::move(FSlots[i].value);
        // Backward shift: later entries of the run move up so that no look-up stops early at the hole.
        for (std::size_t j = (i + 1) & FMask; FSlots[j].key; j = (j + 1) & FMask) {
            const std::size_t home = Home(FSlots[j].key);
            const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (stays) continue;
            FSlots[i].key = FSlots[j].key;
            FSlots[i].value = std::move(FSlots[j].value);
            i = j;
        }
        FSlots[i].key = nullptr;
        FSlots[i].value.reset();
        --FCount;
        return out;
    }

    template <class F>
    void ForEach(F f) {
        for (Slot& s : FSlots)
            if (s.key) f(s.key, s.value);
    }

    void clear() {
        FSlots.clear();
        FMask = 0;
        FCount = 0;
    }

private:
    struct Slot {
        pugi::xml_node_struct* key = nullptr;
        std::shared_ptr<TXMLNode> value;
    };
    std::vector<Slot> FSlots;
    std::size_t FMask = 0;
    std::size_t FCount = 0;

    std::size_t Home(pugi::xml_node_struct* key) const {
        // Blocks of 4 KB of the parser's memory are scattered (Fibonacci hashing), while the nodes of one
        // block keep neighbouring slots: elements near each other in the document are usually near each
        // other in memory and are used together, so their slots share cache lines.
        const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        const std::uint64_t block = ((a >> 12) * 0x9E3779B97F4A7C15ull) >> 32;
        return static_cast<std::size_t>((block << 6) + ((a >> 6) & 63)) & FMask;
    }

    void Grow() {
        std::vector<Slot> old = std::move(FSlots);
        const std::size_t n = old.empty() ? 64 : old.size() * 2;
        FSlots = std::vector<Slot>(n);
        FMask = n - 1;
        FCount = 0;
        for (Slot& s : old)
            if (s.key) Set(s.key, std::move(s.value));
    }
};

// ---------------------------------------------------------------------------------------------------------
// The per-document state: the map of bindings and the scratch area of copies outside the tree.

struct XmlBindingState {
    XmlDocument* doc = nullptr;
    BindingMap map;
    std::string docTag;
    TXMLNodeClass docClass = nullptr;
    std::vector<std::unique_ptr<pugi::xml_document>> fragments;

    // Positions of child elements, built on demand per parent and dropped when that parent's children
    // change, so that walks by position stay linear.
    struct ChildIndex {
        bool elementsBuilt = false;
        std::vector<pugi::xml_node_struct*> elements;
        bool itemsBuilt = false;
        std::string itemTag;
        std::vector<pugi::xml_node_struct*> items;
    };
    std::unordered_map<pugi::xml_node_struct*, ChildIndex> index;

    pugi::xml_document& Doc() { return XmlNative(*doc); }

    void Touch(pugi::xml_node parent) {
        if (!index.empty()) index.erase(parent.internal_object());
    }

    const std::vector<pugi::xml_node_struct*>& Elements(pugi::xml_node parent) {
        ChildIndex& ci = index[parent.internal_object()];
        if (!ci.elementsBuilt) {
            ci.elements.clear();
            for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_element) ci.elements.push_back(c.internal_object());
            ci.elementsBuilt = true;
        }
        return ci.elements;
    }

    const std::vector<pugi::xml_node_struct*>& Items(pugi::xml_node parent, const std::string& tag) {
        ChildIndex& ci = index[parent.internal_object()];
        if (!ci.itemsBuilt || ci.itemTag != tag) {
            ci.items.clear();
            for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_element && tag == c.name()) ci.items.push_back(c.internal_object());
            ci.itemTag = tag;
            ci.itemsBuilt = true;
        }
        return ci.items;
    }

    void ForgetIndex(pugi::xml_node n) {
        if (index.empty()) return;
        index.erase(n.internal_object());
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) ForgetIndex(c);
    }

    static void DetachObject(TXMLNode& b) {
        b.FNode = nullptr;
        b.FState = nullptr;
        b.FViewOwner = nullptr;
        if (b.FExtra)
            for (auto& v : b.FExtra->views) DetachObject(*v);
    }

    TXMLNodeClass ClassFor(pugi::xml_node n, TXMLNode* parentBinding) {
        const pugi::xml_node p = n.parent();
        if (!p || p.type() == pugi::node_document) {
            if (p == Doc() && docClass && NameIs(n.name(), docTag)) return docClass;
            return XmlClass<TXMLNode>();
        }
        std::shared_ptr<TXMLNode> held;
        if (!parentBinding) {
            held = Bind(p, nullptr);
            parentBinding = held.get();
        }
        if (parentBinding->FExtra) {
            const char* name = n.name();
            for (const auto& r : parentBinding->FExtra->registrations)
                if (r.first == name) return r.second;
        }
        return XmlClass<TXMLNode>();
    }

    std::shared_ptr<TXMLNode> Create(pugi::xml_node n, TXMLNodeClass cls) {
        std::shared_ptr<TXMLNode> b = cls();   // a binding constructor may raise: nothing is recorded then
        b->FState = this;
        b->FNode = n.internal_object();
        b->FClass = cls;
        map.Set(b->FNode, b);
        try {
            b->AfterConstruction();
        } catch (...) {
            map.Take(n.internal_object());
            DetachObject(*b);
            throw;
        }
        return b;
    }

    std::shared_ptr<TXMLNode> Bind(pugi::xml_node n, TXMLNode* parentBinding) {
        if (!n) return nullptr;
        if (const auto* b = map.Find(n.internal_object())) return *b;
        return Create(n, ClassFor(n, parentBinding));
    }

    // Detaches the bindings of n and of everything under it; the objects are handed to `dead` so that they
    // are released only once the caller is done (one of them may be running the caller).
    void DetachSubtree(pugi::xml_node n, std::vector<std::shared_ptr<TXMLNode>>& dead) {
        if (n.type() != pugi::node_element) return;
        index.erase(n.internal_object());
        if (std::shared_ptr<TXMLNode> b = map.Take(n.internal_object())) {
            DetachObject(*b);
            dead.push_back(std::move(b));
        }
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) DetachSubtree(c, dead);
    }

    void DetachAll() {
        BindingMap old = std::move(map);
        map.clear();
        index.clear();
        old.ForEach([](pugi::xml_node_struct*, std::shared_ptr<TXMLNode>& b) { DetachObject(*b); });
        auto frags = std::move(fragments);
        fragments.clear();
        old.clear();
    }

    // The copy holding n, none when n is in the document's tree.
    pugi::xml_document* FragmentOf(pugi::xml_node n) {
        const pugi::xml_node r = n.root();
        if (r == Doc()) return nullptr;
        for (auto& f : fragments)
            if (r == *f) return f.get();
        return nullptr;
    }

    void ReleaseFragment(pugi::xml_document* f) {
        ForgetIndex(*f);
        for (auto it = fragments.begin(); it != fragments.end(); ++it)
            if (it->get() == f) {
                fragments.erase(it);
                return;
            }
    }

    // Moves the bindings of a subtree onto its copy (two trees of the same shape).
    void Rekey(pugi::xml_node from, pugi::xml_node to) {
        if (from.type() == pugi::node_element) {
            index.erase(from.internal_object());
            if (std::shared_ptr<TXMLNode> b = map.Take(from.internal_object())) {
                b->FNode = to.internal_object();
                map.Set(to.internal_object(), std::move(b));
            }
        }
        pugi::xml_node cb = to.first_child();
        for (pugi::xml_node ca = from.first_child(); ca && cb; ca = ca.next_sibling(), cb = cb.next_sibling())
            Rekey(ca, cb);
    }

    static bool HeldOutside(pugi::xml_node n, const XmlBindingState& s) {
        if (n.type() != pugi::node_element && n.type() != pugi::node_document) return false;
        if (const auto* b = s.map.Find(n.internal_object())) {
            if (b->use_count() > 1) return true;
            if ((*b)->FExtra)
                for (const auto& v : (*b)->FExtra->views)
                    if (v.use_count() > 1) return true;
        }
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (HeldOutside(c, s)) return true;
        return false;
    }

    // Copies that no reference reaches any more cannot be used again: release them.
    void SweepFragments(std::vector<std::shared_ptr<TXMLNode>>& dead) {
        for (std::size_t i = fragments.size(); i-- > 0;) {
            pugi::xml_document& f = *fragments[i];
            if (HeldOutside(f, *this)) continue;
            for (pugi::xml_node c = f.first_child(); c; c = c.next_sibling()) DetachSubtree(c, dead);
            fragments.erase(fragments.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
};

XmlBindingState* XmlBindingStateNew(XmlDocument& doc) {
    auto* s = new XmlBindingState;
    s->doc = &doc;
    return s;
}

void XmlBindingStateDelete(XmlBindingState* s) {
    if (!s) return;
    s->DetachAll();
    delete s;
}

void XmlBindingStateDetachAll(XmlBindingState* s) {
    if (s) s->DetachAll();
}

void XmlBindingStateSetDocument(XmlBindingState* s, XmlDocument& doc) {
    if (s) s->doc = &doc;
}

// ---------------------------------------------------------------------------------------------------------
// TXMLNode

TXMLNode::TXMLNode() = default;

TXMLNode::~TXMLNode() {
    if (FExtra)
        for (auto& v : FExtra->views) v->FViewOwner = nullptr;
}

void TXMLNode::RaiseDetached() const {
    throw EXmlError("Nœud XML détaché : l'élément a été retiré de son document ou le document a été fermé.");
}

XmlBindingState& TXMLNode::State() const {
    if (!FState) RaiseDetached();
    return *FState;
}

pugi::xml_node_struct* TXMLNode::NativeNode() const {
    if (FViewOwner) return FViewOwner->NativeNode();
    if (!FNode) RaiseDetached();
    return FNode;
}

namespace {
inline pugi::xml_node N(const TXMLNode& b) { return pugi::xml_node(b.NativeNode()); }
} // namespace

bool TXMLNode::InDocumentTree() const { return State().FragmentOf(N(*this)) == nullptr; }

XmlDocument& TXMLNode::OwnerDocument() const { return *State().doc; }

std::string TXMLNode::NodeName() const { return N(*this).name(); }

std::string TXMLNode::LocalName() const {
    const char* name = N(*this).name();
    const char* colon = std::strchr(name, ':');
    return colon ? std::string(colon + 1) : std::string(name);
}

Variant TXMLNode::NodeValue() const { return TextOrNull(N(*this).text().get()); }

void TXMLNode::SetNodeValue(const Variant& v) { WriteText(N(*this), XmlValueToText(v)); }

std::string TXMLNode::Text() const { return N(*this).text().get(); }

void TXMLNode::SetText(std::string_view text) { WriteText(N(*this), text); }

bool TXMLNode::IsTextElement() const {
    pugi::xml_node n = N(*this);
    if (!n.first_child()) return false;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() != pugi::node_pcdata && c.type() != pugi::node_cdata) return false;
    return true;
}

bool TXMLNode::HasChildNodes() const { return static_cast<bool>(N(*this).first_child()); }

std::string TXMLNode::XML() const {
    std::string out;
    StringWriter w(out);
    N(*this).print(w, "", pugi::format_raw, pugi::encoding_utf8);
    return out;
}

std::shared_ptr<TXMLNode> TXMLNode::ParentNode() const {
    if (FViewOwner) return FViewOwner->shared_from_this();
    const pugi::xml_node p = N(*this).parent();
    if (!p || p.type() != pugi::node_element) return nullptr;
    return State().Bind(p, nullptr);
}

TXMLNode& TXMLNode::RegistrationTarget() { return FViewOwner ? *FViewOwner : *this; }

std::shared_ptr<TXMLNode> TXMLNode::ChildNode(std::string_view name) {
    pugi::xml_node n = N(*this);
    pugi::xml_node c = FindElement(n, name);
    if (!c) {
        c = n.append_child(Name(name).c_str());
        State().Touch(n);
    }
    return State().Bind(c, &RegistrationTarget());
}

std::shared_ptr<TXMLNode> TXMLNode::FindChildNode(std::string_view name) const {
    const pugi::xml_node c = FindElement(N(*this), name);
    if (!c) return nullptr;
    return State().Bind(c, FViewOwner ? FViewOwner : const_cast<TXMLNode*>(this));
}

bool TXMLNode::HasChild(std::string_view name) const { return static_cast<bool>(FindElement(N(*this), name)); }

int TXMLNode::ChildNodeCount() const { return static_cast<int>(State().Elements(N(*this)).size()); }

namespace {
pugi::xml_node ElementAt(XmlBindingState& state, pugi::xml_node parent, int index) {
    const auto& elements = state.Elements(parent);
    if (index < 0 || index >= static_cast<int>(elements.size())) return {};
    return pugi::xml_node(elements[static_cast<std::size_t>(index)]);
}
} // namespace

std::shared_ptr<TXMLNode> TXMLNode::ChildNodeAt(int index) const {
    const pugi::xml_node c = ElementAt(State(), N(*this), index);
    if (!c) RaiseIndex(index);
    return State().Bind(c, FViewOwner ? FViewOwner : const_cast<TXMLNode*>(this));
}

int TXMLNode::IndexOfChild(const TXMLNode& child) const {
    if (!child.IsBound()) return -1;
    const pugi::xml_node target(child.NativeNode());
    int i = 0;
    for (pugi::xml_node c = N(*this).first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (c == target) return i;
        ++i;
    }
    return -1;
}

std::shared_ptr<TXMLNode> TXMLNode::AddChild(std::string_view name, int index) {
    pugi::xml_node n = N(*this);
    pugi::xml_node c;
    if (index == -1) {
        c = n.append_child(Name(name).c_str());
    } else {
        const pugi::xml_node before = ElementAt(State(), n, index);
        if (before)
            c = n.insert_child_before(Name(name).c_str(), before);
        else if (index == ChildNodeCount())
            c = n.append_child(Name(name).c_str());
        else
            RaiseIndex(index);
    }
    State().Touch(n);
    return State().Bind(c, &RegistrationTarget());
}

namespace {

// Places `node` under `parent`, before `before` (none: last), and answers the binding now there.
std::shared_ptr<TXMLNode> PlaceNode(XmlBindingState& state, TXMLNode& parentBinding, pugi::xml_node parent,
                                    pugi::xml_node before, const std::shared_ptr<TXMLNode>& node) {
    if (!node) throw EXmlError("Aucun nœud XML à insérer.");
    const pugi::xml_node src(node->NativeNode());
    if (src == parent || (before && src == before)) {
        if (src == before) return node;   // already in place
        throw EXmlError("Un élément XML ne peut pas être placé sous lui-même.");
    }
    const bool sameState = node->IsBound() && &node->OwnerDocument() == state.doc;
    if (sameState && src.root() == parent.root()) {
        const pugi::xml_node oldParent = src.parent();
        const pugi::xml_node moved = before ? parent.insert_move_before(src, before) : parent.append_move(src);
        if (!moved) throw EXmlError("Un élément XML ne peut pas être placé sous lui-même.");
        state.Touch(oldParent);
        state.Touch(parent);
        return node;
    }
    const pugi::xml_node copy = before ? parent.insert_copy_before(src, before) : parent.append_copy(src);
    if (!copy) throw EXmlError("Impossible de copier l'élément XML.");
    state.Touch(parent);
    if (!sameState) return state.Bind(copy, &parentBinding);
    // Between the tree and a copy outside it: the bindings travel with the element.
    pugi::xml_document* fragment = state.FragmentOf(src);
    state.Rekey(src, copy);
    const pugi::xml_node srcParent = src.parent();
    if (fragment && srcParent.type() == pugi::node_document)
        state.ReleaseFragment(fragment);
    else {
        std::vector<std::shared_ptr<TXMLNode>> dead;
        state.DetachSubtree(src, dead);   // nothing left to detach: every binding moved
        pugi::xml_node(srcParent).remove_child(src);
        state.Touch(srcParent);
    }
    return node;
}

} // namespace

std::shared_ptr<TXMLNode> TXMLNode::InsertNode(int index, const std::shared_ptr<TXMLNode>& node) {
    pugi::xml_node n = N(*this);
    pugi::xml_node before;
    if (index != -1) {
        before = ElementAt(State(), n, index);
        if (!before && index != ChildNodeCount()) RaiseIndex(index);
    }
    return PlaceNode(State(), RegistrationTarget(), n, before, node);
}

void TXMLNode::RemoveChild(const TXMLNode& child) {
    pugi::xml_node n = N(*this);
    const pugi::xml_node c(child.NativeNode());
    if (c.parent() != n) throw EXmlError("L'élément XML \"" + std::string(c.name()) + "\" n'est pas un enfant de \"" +
                                         n.name() + "\".");
    std::vector<std::shared_ptr<TXMLNode>> dead;
    State().DetachSubtree(c, dead);
    pugi::xml_node(n).remove_child(c);
    State().Touch(n);
}

void TXMLNode::DeleteChild(int index) {
    pugi::xml_node n = N(*this);
    const pugi::xml_node c = ElementAt(State(), n, index);
    if (!c) RaiseIndex(index);
    std::vector<std::shared_ptr<TXMLNode>> dead;
    State().DetachSubtree(c, dead);
    pugi::xml_node(n).remove_child(c);
    State().Touch(n);
}

bool TXMLNode::RemoveChildNamed(std::string_view name) {
    pugi::xml_node n = N(*this);
    const pugi::xml_node c = FindElement(n, name);
    if (!c) return false;
    std::vector<std::shared_ptr<TXMLNode>> dead;
    State().DetachSubtree(c, dead);
    pugi::xml_node(n).remove_child(c);
    State().Touch(n);
    return true;
}

Variant TXMLNode::ChildValue(std::string_view name) {
    pugi::xml_node n = N(*this);
    pugi::xml_node c = FindElement(n, name);
    if (!c) {
        pugi::xml_node(n).append_child(Name(name).c_str());
        State().Touch(n);
        return Variant::Null();
    }
    return TextOrNull(c.text().get());
}

void TXMLNode::SetChildValue(std::string_view name, const Variant& v) {
    pugi::xml_node n = N(*this);
    pugi::xml_node c = FindElement(n, name);
    if (!c) {
        c = pugi::xml_node(n).append_child(Name(name).c_str());
        State().Touch(n);
    }
    WriteText(c, XmlValueToText(v));
}

TXMLChildRef TXMLNode::ChildRef(std::string_view name) {
    pugi::xml_node n = N(*this);
    pugi::xml_node c = FindElement(n, name);
    if (!c) {
        c = pugi::xml_node(n).append_child(Name(name).c_str());
        State().Touch(n);
    }
    TXMLChildRef r;
    r.FNode = c.internal_object();
    return r;
}

TXMLChildRef TXMLNode::FindChildRef(std::string_view name) const {
    TXMLChildRef r;
    r.FNode = FindElement(N(*this), name).internal_object();
    return r;
}

std::string_view TXMLChildRef::Text() const { return pugi::xml_node(FNode).text().get(); }

void TXMLChildRef::SetText(std::string_view text) { WriteText(pugi::xml_node(FNode), text); }

bool TXMLChildRef::HasAttribute(std::string_view name) const {
    return static_cast<bool>(FindAttribute(pugi::xml_node(FNode), name));
}

Variant TXMLNode::AttributeValue(std::string_view name) {
    pugi::xml_node n = N(*this);
    const pugi::xml_attribute a = FindAttribute(n, name);
    if (!a) {
        pugi::xml_node(n).append_attribute(Name(name).c_str());
        return Variant::Null();
    }
    return TextOrNull(a.value());
}

Variant TXMLNode::GetAttribute(std::string_view name) const {
    const pugi::xml_attribute a = FindAttribute(N(*this), name);
    return a ? TextOrNull(a.value()) : Variant::Null();
}

bool TXMLNode::HasAttribute(std::string_view name) const { return static_cast<bool>(FindAttribute(N(*this), name)); }

void TXMLNode::SetAttribute(std::string_view name, const Variant& v) {
    pugi::xml_node n = N(*this);
    pugi::xml_attribute a = FindAttribute(n, name);
    if (v.IsNull()) {
        if (a) n.remove_attribute(a);
        return;
    }
    if (!a) a = n.append_attribute(Name(name).c_str());
    a.set_value(XmlValueToText(v).c_str());
}

void TXMLNode::SetAttributeText(std::string_view name, std::string_view text) {
    pugi::xml_node n = N(*this);
    pugi::xml_attribute a = FindAttribute(n, name);
    if (!a) a = n.append_attribute(Name(name).c_str());
    a.set_value(text.data(), ::strnlen(text.data(), text.size()));
}

bool TXMLNode::RemoveAttribute(std::string_view name) {
    pugi::xml_node n = N(*this);
    pugi::xml_attribute a = FindAttribute(n, name);
    return a && n.remove_attribute(a);
}

int TXMLNode::AttributeCount() const {
    int count = 0;
    for (pugi::xml_attribute a = N(*this).first_attribute(); a; a = a.next_attribute()) ++count;
    return count;
}

std::string TXMLNode::AttributeName(int index) const {
    int i = 0;
    for (pugi::xml_attribute a = N(*this).first_attribute(); a; a = a.next_attribute())
        if (i++ == index) return a.name();
    RaiseIndex(index);
}

namespace {
pugi::xml_node ChildFor(XmlBindingState& state, const TXMLNode& b, std::string_view child) {
    pugi::xml_node n = N(b);
    pugi::xml_node c = FindElement(n, child);
    if (!c) {
        c = pugi::xml_node(n).append_child(std::string(child).c_str());
        state.Touch(n);
    }
    return c;
}
} // namespace

Variant TXMLNode::ChildAttribute(std::string_view child, std::string_view name) {
    const pugi::xml_attribute a = FindAttribute(ChildFor(State(), *this, child), name);
    return a ? TextOrNull(a.value()) : Variant::Null();
}

bool TXMLNode::ChildHasAttribute(std::string_view child, std::string_view name) {
    return static_cast<bool>(FindAttribute(ChildFor(State(), *this, child), name));
}

void TXMLNode::SetChildAttribute(std::string_view child, std::string_view name, const Variant& v) {
    pugi::xml_node c = ChildFor(State(), *this, child);
    pugi::xml_attribute a = FindAttribute(c, name);
    if (v.IsNull()) {
        if (a) c.remove_attribute(a);
        return;
    }
    if (!a) a = c.append_attribute(std::string(name).c_str());
    a.set_value(XmlValueToText(v).c_str());
}

std::shared_ptr<TXMLNode> TXMLNode::CloneNode(bool deep) const { return CloneNodeAs(FClass, deep); }

std::shared_ptr<TXMLNode> TXMLNode::CloneNodeAs(TXMLNodeClass cls, bool deep) const {
    pugi::xml_node n = N(*this);
    XmlBindingState& state = State();
    std::vector<std::shared_ptr<TXMLNode>> dead;
    state.SweepFragments(dead);
    auto fragment = std::make_unique<pugi::xml_document>();
    pugi::xml_node copy;
    if (deep) {
        copy = fragment->append_copy(n);
    } else {
        copy = fragment->append_child(n.name());
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) copy.append_copy(a);
    }
    pugi::xml_document* raw = fragment.get();
    state.fragments.push_back(std::move(fragment));
    try {
        return state.Create(copy, cls ? cls : XmlClass<TXMLNode>());
    } catch (...) {
        state.ReleaseFragment(raw);
        throw;
    }
}

void TXMLNode::RegisterChildNode(std::string_view tag, TXMLNodeClass cls) {
    if (FViewOwner) {
        FViewOwner->RegisterChildNode(tag, cls);
        return;
    }
    if (!FExtra) FExtra = std::make_unique<Extra>();
    for (auto& r : FExtra->registrations)
        if (r.first == tag) {
            r.second = cls;
            return;
        }
    FExtra->registrations.emplace_back(std::string(tag), cls);
}

void TXMLNode::AttachView(TXMLNodeCollection& view, std::string_view itemTag, TXMLNodeClass itemClass) {
    XmlBindingState& state = State();
    TXMLNode& owner = RegistrationTarget();
    std::shared_ptr<TXMLNode> held = view.shared_from_this();
    view.FState = &state;
    view.FViewOwner = &owner;
    view.FClass = nullptr;
    view.FItemTag = std::string(itemTag);
    view.FItemClass = itemClass;
    owner.RegisterChildNode(itemTag, itemClass);
    if (!owner.FExtra) owner.FExtra = std::make_unique<Extra>();
    owner.FExtra->views.push_back(held);
    try {
        view.AfterConstruction();
    } catch (...) {
        auto& views = owner.FExtra->views;
        for (auto it = views.begin(); it != views.end(); ++it)
            if (it->get() == held.get()) {
                views.erase(it);
                break;
            }
        XmlBindingState::DetachObject(view);
        throw;
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXMLNodeCollection

namespace {
bool IsItem(pugi::xml_node c, const std::string& tag) {
    return c.type() == pugi::node_element && tag == c.name();
}
} // namespace

void TXMLNodeCollection::SetItemTag(std::string_view tag, TXMLNodeClass itemClass) {
    FItemTag = std::string(tag);
    FItemClass = itemClass;
    RegisterChildNode(tag, itemClass);
}

int TXMLNodeCollection::Count() const { return static_cast<int>(State().Items(N(*this), FItemTag).size()); }

pugi::xml_node_struct* TXMLNodeCollection::ItemBefore(int index) const {
    const auto& items = State().Items(N(*this), FItemTag);
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(index)];
}

std::shared_ptr<TXMLNode> TXMLNodeCollection::Nodes(int index) const {
    pugi::xml_node_struct* c = ItemBefore(index);
    if (!c) RaiseIndex(index);
    return State().Bind(pugi::xml_node(c), FViewOwner ? FViewOwner : const_cast<TXMLNodeCollection*>(this));
}

std::shared_ptr<TXMLNode> TXMLNodeCollection::AddItem(int index) {
    pugi::xml_node n = N(*this);
    pugi::xml_node before;
    if (index != -1) {
        before = pugi::xml_node(ItemBefore(index));
        if (!before && index != Count()) RaiseIndex(index);
    }
    const pugi::xml_node c =
        before ? n.insert_child_before(FItemTag.c_str(), before) : n.append_child(FItemTag.c_str());
    State().Touch(n);
    return State().Bind(c, &RegistrationTarget());
}

std::shared_ptr<TXMLNode> TXMLNodeCollection::InsertItem(int index, const std::shared_ptr<TXMLNode>& node) {
    pugi::xml_node n = N(*this);
    pugi::xml_node before;
    if (index != -1) {
        before = pugi::xml_node(ItemBefore(index));
        if (!before && index != Count()) RaiseIndex(index);
    }
    return PlaceNode(State(), RegistrationTarget(), n, before, node);
}

void TXMLNodeCollection::Delete(int index) {
    pugi::xml_node_struct* c = ItemBefore(index);
    if (!c) RaiseIndex(index);
    std::vector<std::shared_ptr<TXMLNode>> dead;
    State().DetachSubtree(pugi::xml_node(c), dead);
    N(*this).remove_child(pugi::xml_node(c));
    State().Touch(N(*this));
}

int TXMLNodeCollection::IndexOf(const TXMLNode& item) const {
    if (!item.IsBound()) return -1;
    const pugi::xml_node target(item.NativeNode());
    int i = 0;
    for (pugi::xml_node c = N(*this).first_child(); c; c = c.next_sibling()) {
        if (!IsItem(c, FItemTag)) continue;
        if (c == target) return i;
        ++i;
    }
    return -1;
}

int TXMLNodeCollection::Remove(const TXMLNode& item) {
    const int index = IndexOf(item);
    if (index >= 0) Delete(index);
    return index;
}

void TXMLNodeCollection::Clear() {
    for (int i = Count() - 1; i >= 0; --i) Delete(i);
}

// ---------------------------------------------------------------------------------------------------------
// Document element

std::shared_ptr<TXMLNode> GetDocBinding(XmlDocument& doc, std::string_view tag, TXMLNodeClass cls) {
    XmlBindingState& state = XmlBindingsOf(doc);
    state.docTag = std::string(tag);
    state.docClass = cls;
    pugi::xml_document& x = XmlNative(doc);
    pugi::xml_node el = x.document_element();
    if (!el) el = x.append_child(state.docTag.c_str());   // the document node has no position index
    if (!NameIs(el.name(), tag)) return state.Bind(el, nullptr);
    if (const auto* b = state.map.Find(el.internal_object())) {
        if ((*b)->NodeClass() == cls) return *b;
        std::shared_ptr<TXMLNode> old = state.map.Take(el.internal_object());
        XmlBindingState::DetachObject(*old);
    }
    return state.Create(el, cls);
}

std::shared_ptr<TXMLNode> DocumentElement(XmlDocument& doc) {
    pugi::xml_node el = XmlNative(doc).document_element();
    if (!el) return nullptr;
    return XmlBindingsOf(doc).Bind(el, nullptr);
}

} // namespace plat
