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
#include <string_view>
#include <unordered_map>
#include <utility>

namespace plat {

class TXMLNode;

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

template <class Key, class Item>
class TXMLKeyIndex {
public:
    // Owner: the element the items are read under, to Depth levels (see XmlKeyStamp); Tag: the key's element
    // name, registered on the first look-up. Fill(Add) calls Add(Key, Item) per item.
    template <class Fill>
    std::shared_ptr<Item> Find(const TXMLNode& Owner, int Depth, std::string_view Tag, const Key& Wanted,
                               Fill&& FillIndex)
    {
        if (!FRegistered) {
            RegisterXmlKeyTag(Tag);
            FRegistered = true;
        }
        const std::uint64_t version = XmlKeyStamp(Owner, Depth);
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
