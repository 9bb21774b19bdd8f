#pragma once
// Look-ups by key (an element found among many by the text of one of its children, such as a zone by its
// "Id") may be answered from an index kept beside the document instead of a scan. The key tags are
// registered (RegisterXmlKeyTag). The key stamp of an element to a depth changes whenever the answer of such
// a scan below it could: an element within that depth placed, moved or removed (a new empty element appended
// last does not count: it holds no key), the text of a key element within that depth written, or the
// document loaded, cleared or closed. An index built at one stamp answers exactly as the scan would for as
// long as the stamp stays.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plat {

class TXMLNode;
struct TXMLNativeNode;

// Registers a key tag (at most eight, each shorter than 32 characters; registering one again does nothing).
void RegisterXmlKeyTag(std::string_view tag);
// Whether an element of that name is a key (the name as the parser holds it, terminated).
bool IsXmlKeyTag(const char* name) noexcept;
// The key stamp of Element: Depth counts the levels below it that the look-up reads (a zone's "Id" under
// categories, their zone list and the zone: 4). The element is watched from the first call on.
std::uint64_t XmlKeyStamp(const TXMLNode& Element, int Depth);

// For the binding layer: a fresh stamp; keys changed where the layer cannot say where (every stamp moves);
// the stamp of the last such change.
std::uint64_t NextXmlKeyStamp() noexcept;
void XmlKeysChanged() noexcept;
std::uint64_t LastXmlKeysChange() noexcept;

// What an index kept current on appends is told (see XmlKeyWatch): an element placed last with its content,
// or a key element whose text was written; Level counts from the watched element (its children: 1).
struct TXMLKeyEvent {
    TXMLNativeNode* Element;
    int Level;
};
// An index's journal: the events within Depth since it was last read. Broken when anything else changed
// within Depth (the index is made again then); the index clears both once it has caught up.
struct TXMLKeyJournal {
    explicit TXMLKeyJournal(int D) : Depth(D) {}
    int Depth;
    bool Broken = true;
    std::vector<TXMLKeyEvent> Events;
};
// Watches Element to the journal's depth, the journal registered the first time (broken then). Answers the
// stamp of the changes no element can say (a load, a key tag registered): a new one breaks every index.
std::uint64_t XmlKeyWatch(const TXMLNode& Element, const std::shared_ptr<TXMLKeyJournal>& Journal);
// The binding of an event's element, in Owner's document.
std::shared_ptr<TXMLNode> XmlKeyEventElement(const TXMLNode& Owner, const TXMLKeyEvent& Event);
// The element whose key an event of a journal of KeyLevel may have changed: the element placed (one level
// above the keys), or the parent of a key element Tag; Item stays empty for an element beside the keys.
// False when the event needs the index made again (items arrived inside a new container).
bool XmlKeyEventItem(const TXMLNode& Owner, const TXMLKeyEvent& Event, int KeyLevel, std::string_view Tag,
                     std::shared_ptr<TXMLNode>& Item);

// An index of the items under an element by key, answering as the scan it replaces: the first item in
// document order that holds the key. Kept current through the journal as items are appended or their keys
// written; made again, whole, after any other change within its depth. Items are bound elements one level
// above their key element (the key's element name is Tag, KeyLevel levels below the owner).
template <class Key, class Item>
class TXMLKeyIndex {
public:
    // Fill(Visit) calls Visit(item) for each item in document order, as the scan visits them; ItemOf(element)
    // answers the element as one of those items, none when the scan would not visit it (it reads keys no
    // more than the scan would); KeyOf(item) the item's key, none when the scan skips it.
    template <class Fill, class ItemOf, class KeyOf>
    std::shared_ptr<Item> Find(const TXMLNode& Owner, int KeyLevel, std::string_view Tag, const Key& Wanted,
                               Fill&& FillIndex, ItemOf&& AsItem, KeyOf&& KeyOfItem)
    {
        if (!FJournal) {
            RegisterXmlKeyTag(Tag);
            FJournal = std::make_shared<TXMLKeyJournal>(KeyLevel);
        }
        const std::uint64_t version = XmlKeyWatch(Owner, FJournal);
        if (!FBuilt || version != FVersion || FJournal->Broken || !CatchUp(Owner, Tag, AsItem, KeyOfItem)) {
            Clear();
            FJournal->Broken = false;
            FJournal->Events.clear();
            FillIndex([&](std::shared_ptr<Item> I) {
                if (auto key = KeyOfItem(*I)) Insert(std::move(*key), std::move(I), true);
            });
            FVersion = version;
            FBuilt = true;
        }
        auto it = FItems.find(Wanted);
        if (it == FItems.end()) return nullptr;
        if (it->second.Unsure) {   // two items hold it, the first one unknown: ask the scan's order again
            Clear();
            return Find(Owner, KeyLevel, Tag, Wanted, FillIndex, AsItem, KeyOfItem);
        }
        return it->second.First;
    }
    void Clear()
    {
        FItems.clear();
        FKeys.clear();
        FBuilt = false;
    }

private:
    struct Entry {
        std::shared_ptr<Item> First;   // a holder of the key; the first one unless Unsure
        int Count = 0;   // the items holding the key
        bool Unsure = false;
    };
    std::unordered_map<Key, Entry> FItems;
    std::unordered_map<const Item*, Key> FKeys;   // the key each indexed item was filed under
    std::shared_ptr<TXMLKeyJournal> FJournal;
    std::uint64_t FVersion = 0;
    bool FBuilt = false;

    // InOrder: items come in document order (the fill); otherwise a second holder leaves the first unknown.
    void Insert(Key K, std::shared_ptr<Item> I, bool InOrder)
    {
        FKeys.insert_or_assign(I.get(), K);
        auto [it, added] = FItems.try_emplace(std::move(K));
        Entry& e = it->second;
        if (added)
            e.First = std::move(I);
        else if (!InOrder)
            e.Unsure = true;
        ++e.Count;
    }
    void Withdraw(const Item& I)
    {
        const auto k = FKeys.find(&I);
        if (k == FKeys.end()) return;
        const auto it = FItems.find(k->second);
        FKeys.erase(k);
        Entry& e = it->second;
        if (--e.Count == 0) {
            FItems.erase(it);
        } else if (e.First.get() == &I) {
            e.First = nullptr;   // the next holder is not known here
            e.Unsure = true;
        } else if (e.Count == 1 && e.First) {
            e.Unsure = false;   // the one holder left is the first
        }
    }
    // The item's key read again: filed under its new key, or withdrawn.
    template <class KeyOf>
    void Refile(const std::shared_ptr<Item>& I, KeyOf& KeyOfItem)
    {
        auto key = KeyOfItem(*I);
        const auto k = FKeys.find(I.get());
        if (k != FKeys.end() && key && k->second == *key) return;
        Withdraw(*I);
        if (key) Insert(std::move(*key), I, false);
    }
    // The journal's events applied; false when one needs the index made again.
    template <class ItemOf, class KeyOf>
    bool CatchUp(const TXMLNode& Owner, std::string_view Tag, ItemOf& AsItem, KeyOf& KeyOfItem)
    {
        if (FJournal->Events.empty()) return true;
        const int keyLevel = FJournal->Depth;
        // Taken out first: reading keys and binding elements add nothing, but the list must not move under us.
        std::vector<TXMLKeyEvent> events;
        events.swap(FJournal->Events);
        for (const TXMLKeyEvent& event : events) {
            std::shared_ptr<TXMLNode> element;
            if (!XmlKeyEventItem(Owner, event, keyLevel, Tag, element)) return false;
            if (!element) continue;
            if (auto item = AsItem(*element)) Refile(item, KeyOfItem);
        }
        return true;
    }
};

}   // namespace plat
