#pragma once
// Look-ups by key (an element found among many by the text of one of its children, such as a zone by its
// "Id") may be answered from an index kept beside the documents instead of a scan. The key tags are
// registered at start-up. The key version changes whenever the answer of such a scan could: an element
// placed, moved or removed (a new empty element appended last does not count: it holds no key), a document
// loaded, cleared or closed, or the text of an element named as a key written. An index built at one version
// answers exactly as the scan would for as long as the version stays.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace plat {

// Registers a key tag (at most eight, each shorter than 32 characters; registering one again does nothing).
void RegisterXmlKeyTag(std::string_view tag);
// Whether an element of that name is a key (the name as the parser holds it, terminated).
bool IsXmlKeyTag(const char* name) noexcept;
// The version of every document's keys (one count for all documents).
std::uint64_t XmlKeyVersion() noexcept;
// Called by the binding layer when keys may have changed.
void XmlKeysChanged() noexcept;

// The items of one list (or tree) by key, kept by the binding that answers the look-up: filled on the first
// look-up and again on the first one after the key version moved. It answers the first item filled under a
// key (fill in document order for the scan's first match) and none for a key no item holds. Hold it in a
// binding and Clear it in the binding's Detached hook.
template <class Key, class Item>
class TXMLKeyIndex {
public:
    // Tag: the key's element name, registered on the first look-up. Fill(Add) calls Add(Key, Item) per item.
    template <class Fill>
    std::shared_ptr<Item> Find(std::string_view Tag, const Key& Wanted, Fill&& FillIndex)
    {
        if (!FRegistered) {
            RegisterXmlKeyTag(Tag);
            FRegistered = true;
        }
        const std::uint64_t version = XmlKeyVersion();
        if (!FBuilt || version != FVersion) {
            FBuilt = false;
            FItems.clear();
            FillIndex([this](Key K, std::shared_ptr<Item> I) { FItems.try_emplace(std::move(K), std::move(I)); });
            FVersion = version;   // taken before the fill: a change made meanwhile rebuilds at the next look-up
            FBuilt = true;
        }
        const auto it = FItems.find(Wanted);
        return it == FItems.end() ? nullptr : it->second;
    }
    void Clear()
    {
        FItems.clear();
        FBuilt = false;
    }

private:
    std::unordered_map<Key, std::shared_ptr<Item>> FItems;
    std::uint64_t FVersion = 0;
    bool FBuilt = false;
    bool FRegistered = false;
};

}   // namespace plat
