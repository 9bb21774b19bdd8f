#include "Plat.XmlBinding.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.Text.h"
#include "Plat.XmlDocument.Native.h"
#include "Plat.XmlKeys.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define MOR_ARENA_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define MOR_ARENA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define MOR_ARENA_POISON(p, n) ((void)(p), (void)(n))
#define MOR_ARENA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace plat {

struct TXMLNode::Extra {
    std::vector<std::pair<std::string, TXMLNodeClass>> registrations;   // run-time, few
    std::vector<std::shared_ptr<TXMLNode>> views;
    TXMLNode* viewOwner = nullptr;   // of a list view: the element's own binding, until detached
};

// Kept out of the object (views are few, bound elements many): a list view's owner.
inline TXMLNode* TXMLNode::ViewOwner() const { return FIsView ? FExtra->viewOwner : nullptr; }

namespace {

using NodePtr = pugi::xml_node_struct*;

inline NodePtr Raw(TXMLNativeNode* n) { return reinterpret_cast<NodePtr>(n); }
inline TXMLNativeNode* Opaque(NodePtr n) { return reinterpret_cast<TXMLNativeNode*>(n); }

const TFormatSettings& PointSettings()
{
    static const TFormatSettings fs = TFormatSettings::Invariant();
    return fs;
}

// The element's name (a terminated text) is `want`; never reads past the name's end, even when `want` holds
// a NUL (which no name does).
bool NameIs(const char* name, std::string_view want)
{
    if (want.size() > 16) {
        if (std::memchr(want.data(), '\0', want.size())) return false;
        return std::strncmp(name, want.data(), want.size()) == 0 && name[want.size()] == '\0';
    }
    for (const char c : want) {   // a short name is compared in place, without a call
        if (*name != c || c == '\0') return false;
        ++name;
    }
    return *name == '\0';
}

// The name as a terminated text on the stack, for the parser's own look-ups (one call instead of one per
// sibling); false for a long name or one holding a NUL, which the callers then look up themselves.
struct ShortName {
    char text[64];
    bool Set(std::string_view name)
    {
        if (name.size() >= sizeof text || name.find('\0') != std::string_view::npos) return false;
        std::memcpy(text, name.data(), name.size());
        text[name.size()] = '\0';
        return true;
    }
};

// Siblings lie in the parser's memory in document order, mostly a fixed distance apart: a walk over a long
// list of them asks early for the one a few siblings ahead (the processor's own prefetching stops at page
// ends). Asking never faults, whatever the address.
struct SiblingPrefetch {
    const char* previous = nullptr;
    void operator()(const void* node)
    {
        const char* at = static_cast<const char*>(node);
        if (previous && at > previous && at - previous < 4096) __builtin_prefetch(at + 8 * (at - previous));
        previous = at;
    }
};

[[noreturn]] void RaiseIndex(int index)
{
    throw EListError("Index de liste hors limites (" + std::to_string(index) + ")");
}

pugi::xml_attribute FindAttribute(pugi::xml_node n, std::string_view name)
{
    ShortName key;
    if (key.Set(name)) return n.attribute(key.text);
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        if (NameIs(a.name(), name)) return a;
    return {};
}

pugi::xml_attribute FindOrAppendAttribute(pugi::xml_node n, std::string_view name)
{
    pugi::xml_attribute a = FindAttribute(n, name);
    return a ? a : n.append_attribute(std::string(name).c_str());
}

Variant TextOrNull(const char* s) { return *s ? Variant(std::string(s)) : Variant::Null(); }

bool IsText(pugi::xml_node c) { return c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata; }

void WriteText(pugi::xml_node n, std::string_view text)
{
    // The parser's texts end at a NUL.
    const std::size_t length = ::strnlen(text.data(), text.size());
    // A lone text node is rewritten in place (the usual case of a value); a CDATA section stays one.
    pugi::xml_node first = n.first_child();
    if (length > 0 && first && IsText(first) && !first.next_sibling()) {
        first.set_value(text.data(), length);
        return;
    }
    // The element keeps no empty text node, so an emptied value is written as an empty tag.
    pugi::xml_node_type kind = pugi::node_pcdata;
    for (pugi::xml_node c = n.first_child(); c;) {
        pugi::xml_node next = c.next_sibling();
        if (IsText(c)) {
            if (c.type() == pugi::node_cdata) kind = pugi::node_cdata;
            n.remove_child(c);
        }
        c = next;
    }
    if (length > 0) n.prepend_child(kind).set_value(text.data(), length);
}

struct StringWriter final : pugi::xml_writer {
    std::string& out;
    explicit StringWriter(std::string& o) : out(o) {}
    void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// The registration tables of the classes, one per class for the whole process, built when the first object
// of the class is bound. Guarded for documents bound on different threads.
//
// A table is read once per element bound (a class may register hundreds of tags, many alike but for a few
// letters): open addressing over a hash of every byte of the tag, slots of 24 bytes holding the hash, so a
// look-up reads one or two slots and compares one name.
class TagTable {
public:
    bool empty() const { return FTags.empty(); }
    void clear()
    {
        FSlots.clear();
        FTags.clear();
    }
    // The registration of the tag, by its position in registration order; -1 when the tag is not registered.
    int Find(std::string_view tag) const
    {
        if (FTags.empty()) return -1;
        const std::uint64_t h = Hash(tag);
        for (std::size_t i = h & (FSlots.size() - 1);; i = (i + 1) & (FSlots.size() - 1)) {
            const Slot& e = FSlots[i];
            if (e.tag < 0) return -1;
            const Tag& t = FTags[static_cast<std::size_t>(e.tag)];
            if (e.hash == h && t.size == tag.size() && std::memcmp(t.text.get(), tag.data(), tag.size()) == 0)
                return e.tag;
        }
    }
    // Whether the registration at that position is the one of the element name (a terminated text).
    bool Is(int at, const char* name) const
    {
        if (at < 0 || static_cast<std::size_t>(at) >= FTags.size()) return false;
        const Tag& t = FTags[static_cast<std::size_t>(at)];
        // A tag holding a NUL names no element; otherwise the comparison stops within the name (at its NUL,
        // which differs from every byte of the tag).
        if (t.nul) return false;
        const char* tag = t.text.get();
        for (std::size_t i = 0; i < t.size; ++i)
            if (name[i] != tag[i]) return false;
        return name[t.size] == '\0';
    }
    TXMLNodeClass ClassAt(int at) const { return FTags[static_cast<std::size_t>(at)].cls; }
    void Set(std::string_view tag, TXMLNodeClass cls)
    {
        if (const int at = Find(tag); at >= 0) {
            FTags[static_cast<std::size_t>(at)].cls = cls;
            return;
        }
        if ((FTags.size() + 1) * 3 > FSlots.size()) Rehash(FSlots.empty() ? 16 : FSlots.size() * 2);
        Tag& t = FTags.emplace_back();
        t.text = std::make_unique<char[]>(tag.size() + 1);   // terminated, for Is
        std::memcpy(t.text.get(), tag.data(), tag.size());
        t.size = tag.size();
        t.nul = tag.find('\0') != std::string_view::npos;
        t.cls = cls;
        Insert(Hash(tag), static_cast<int>(FTags.size() - 1));
    }

private:
    struct Tag {
        std::unique_ptr<char[]> text;
        std::size_t size = 0;
        bool nul = false;
        TXMLNodeClass cls = nullptr;
    };
    struct Slot {
        std::uint64_t hash = 0;
        int tag = -1;   // in FTags; -1: a free slot
    };
    std::vector<Slot> FSlots;
    std::vector<Tag> FTags;   // in registration order

    static std::uint64_t Mix(std::uint64_t x)
    {
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }
    static std::uint64_t Word(const char* p)
    {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    }
    static std::uint32_t Half(const char* p)
    {
        std::uint32_t w;
        std::memcpy(&w, p, 4);
        return w;
    }
    // Every byte counts, read by whole words: the last word overlaps the one before rather than being
    // gathered byte by byte.
    static std::uint64_t Hash(std::string_view t)
    {
        const char* p = t.data();
        const std::size_t n = t.size();
        std::uint64_t h = n * 0x9E3779B97F4A7C15ull;
        const auto step = [&h](std::uint64_t w) {
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
        };
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 < n; i += 8) step(Word(p + i));
            step(Word(p + n - 8));
        } else if (n >= 4) {
            step((std::uint64_t(Half(p)) << 32) | Half(p + n - 4));
        } else if (n > 0) {
            step((std::uint64_t(std::uint8_t(p[0])) << 16) | (std::uint64_t(std::uint8_t(p[n / 2])) << 8) |
                 std::uint8_t(p[n - 1]));
        }
        return Mix(h);   // every byte reaches the low bits, which choose the slot
    }
    void Insert(std::uint64_t h, int tag)
    {
        std::size_t i = h & (FSlots.size() - 1);
        while (FSlots[i].tag >= 0) i = (i + 1) & (FSlots.size() - 1);
        FSlots[i] = Slot{h, tag};
    }
    void Rehash(std::size_t n)
    {
        std::vector<Slot> old = std::exchange(FSlots, std::vector<Slot>(n));
        for (const Slot& e : old)
            if (e.tag >= 0) Insert(e.hash, e.tag);
    }
};

std::mutex& ClassesMutex()
{
    static std::mutex m;
    return m;
}

}   // namespace

struct XmlClassInfo final : TXMLRegistrations {
    TXMLNodeClass cls = nullptr;
    bool built = false;
    mutable TagTable table;
    std::vector<std::pair<std::string, TXMLNodeClass>> external;   // from RegisterChildClass

    void Add(std::string_view tag, TXMLNodeClass c) override { table.Set(tag, c); }
    TXMLNodeClass Find(std::string_view tag) const
    {
        const int at = table.Find(tag);
        return at >= 0 ? table.ClassAt(at) : nullptr;
    }
};

namespace {

std::unordered_map<TXMLNodeClass, std::unique_ptr<XmlClassInfo>>& Classes()
{
    static std::unordered_map<TXMLNodeClass, std::unique_ptr<XmlClassInfo>> classes;
    return classes;
}

XmlClassInfo& ClassEntry(TXMLNodeClass cls)
{
    auto& slot = Classes()[cls];
    if (!slot) {
        slot = std::make_unique<XmlClassInfo>();
        slot->cls = cls;
    }
    return *slot;
}

}   // namespace

void RegisterChildClass(TXMLNodeClass owner, std::string_view tag, TXMLNodeClass cls)
{
    std::lock_guard<std::mutex> lock(ClassesMutex());
    XmlClassInfo& info = ClassEntry(owner);
    bool known = false;
    for (auto& r : info.external)
        if (r.first == tag) {
            r.second = cls;
            known = true;
        }
    if (!known) info.external.emplace_back(std::string(tag), cls);
    if (info.built) info.Add(tag, cls);
}

std::string XmlValueToText(const Variant& v)
{
    switch (v.VarType()) {
    case varEmpty:
    case varNull: return {};
    default: return v.ToString(PointSettings());
    }
}

double XmlTextToDouble(std::string_view text, double def)
{
    // The usual text, a plain number with a point (no blanks, comma, leading '+'), is read where it stands.
    static constexpr auto kPlain = [] {
        std::array<bool, 256> t{};
        for (char c = '0'; c <= '9'; ++c) t[static_cast<unsigned char>(c)] = true;
        for (char c : {'.', '-', '+', 'e', 'E'}) t[static_cast<unsigned char>(c)] = true;
        return t;
    }();
    if (!text.empty() && text.size() < 80 && text.front() != '+') {
        bool plain = true;
        for (const char c : text) plain &= kPlain[static_cast<unsigned char>(c)];
        if (plain) {
            double d = 0;
            const auto r = std::from_chars(text.data(), text.data() + text.size(), d, std::chars_format::general);
            if (r.ptr != text.data() + text.size()) return def;
            if (r.ec == std::errc()) return d;
            // Out of range and the other failures: the full reading below decides.
        }
    }
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t' || text[b] == '\r' || text[b] == '\n')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r' || text[e - 1] == '\n')) --e;
    if (b == e) return def;
    text = text.substr(b, e - b);
    char buf[80];
    if (text.size() >= sizeof buf) return def;   // no number is written that long
    // Either separator, whatever the user's settings: a comma is the decimal separator when there is no point.
    const bool comma = text.find('.') == std::string_view::npos;
    std::size_t n = 0;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return def;
        buf[n++] = (c == ',' && comma) ? '.' : c;
    }
    buf[n] = '\0';
    const char* p = buf;
    if (*p == '+') ++p;
    if (p != buf && (*p == '+' || *p == '-')) return def;   // "+-1"
    double d = 0;
    const auto r = std::from_chars(p, buf + n, d, std::chars_format::general);
    if (r.ptr != buf + n) return def;
    if (r.ec == std::errc()) return d;
    if (r.ec != std::errc::result_out_of_range) return def;
    // Out of range: a tiny number is subnormal or zero; the largest double, written with fewer digits than it
    // takes, reads back as itself rather than as an overflow.
    char* end = nullptr;
    const long double ld = std::strtold(p, &end);
    if (std::isinf(ld) || std::isnan(ld)) return def;
    const long double limit = static_cast<long double>(DBL_MAX) * (1.0L + 1e-14L);
    if (ld > limit || ld < -limit) return def;
    if (ld > DBL_MAX) return DBL_MAX;
    if (ld < -DBL_MAX) return -DBL_MAX;
    return static_cast<double>(ld);
}

// ---------------------------------------------------------------------------------------------------------
// Memory of binding objects and of the binding map. Fresh memory costs a page fault per 4 KB page, which
// is much of the cost of binding a large document: a document's objects are bump-allocated in large
// blocks, and the blocks closed documents let go are kept for the next ones.

namespace {

constexpr std::size_t kLargestBlock = std::size_t(2) << 20;

// Straight from the allocator; see AllocateLarge. A whole block is asked aligned on its size: the C library
// then keeps returned blocks in its heap for the next ones, where a plain request of that size is mapped and
// unmapped each time (a million-cell document then faulted every page in again, slowing the whole process).
// No huge-page advice: faulting advised memory in makes the kernel compact memory on the spot, which stalled
// a large document's binding now and then for more than the advice saved.
void* AllocateFresh(std::size_t size)
{
    if (size < kLargestBlock) return ::operator new(size);
    void* p = std::aligned_alloc(kLargestBlock, size);
    if (!p) throw std::bad_alloc();
    return p;
}

void FreeFresh(void* p, std::size_t size) noexcept
{
    if (size < kLargestBlock)
        ::operator delete(p);
    else
        std::free(p);
}

// Blocks let go by closed documents, kept for the next bindings (the allocator would hand most of them back
// to the system, and the next document would fault every page in again): up to kPoolBytes in all.
struct BlockPool {
    static constexpr std::size_t kPoolBytes = std::size_t(64) << 20;
    std::mutex mutex;
    std::vector<std::pair<std::size_t, void*>> blocks;
    std::size_t bytes = 0;
};

BlockPool& Pool()
{
    static BlockPool* const pool = new BlockPool;   // never destroyed: documents may close at exit
    return *pool;
}

// A block of `size` bytes, its content undefined.
void* AllocateLarge(std::size_t size)
{
    {
        BlockPool& pool = Pool();
        std::lock_guard<std::mutex> lock(pool.mutex);
        for (auto it = pool.blocks.rbegin(); it != pool.blocks.rend(); ++it)
            if (it->first == size) {
                void* p = it->second;
                pool.blocks.erase(std::next(it).base());
                pool.bytes -= size;
                return p;
            }
    }
    return AllocateFresh(size);
}

void FreeLarge(void* p, std::size_t size) noexcept
{
    BlockPool& pool = Pool();
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        if (pool.bytes + size <= BlockPool::kPoolBytes) {
            try {
                pool.blocks.emplace_back(size, p);
                pool.bytes += size;
                return;
            } catch (...) {
                // No room to keep it: freed below.
            }
        }
    }
    FreeFresh(p, size);
}

thread_local XmlArena* tCurrentArena = nullptr;

}   // namespace

std::size_t XmlBindingPooledBytes()
{
    BlockPool& pool = Pool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    return pool.bytes;
}

// The arena of one document's binding objects: blocks of 64 KB doubling up to 2 MB, bump-allocated. While
// the document uses it, freed objects are kept by size and reused; once the document lets it go (closed,
// reloaded, destroyed), it lasts until its last object is released, then frees its blocks at once.
struct XmlArena {
    static constexpr std::size_t kAlign = 8;
    static constexpr std::size_t kMaxObject = 1024;   // larger objects come from the heap

    // While open, the arena is used on its document's thread only: live objects are counted without
    // atomic operations. Closing hands their count to `refs`, which any thread may then release.
    std::atomic<std::size_t> refs{1};   // the document's until closed, then one per live object
    std::size_t live = 0;   // objects allocated and not freed, while open
    bool open = true;   // the document still allocates from it
    struct Chunk {
        char* data;
        std::size_t size;
    };
    std::vector<Chunk> chunks;
    char* next = nullptr;
    char* end = nullptr;
    void* freed[kMaxObject / kAlign] = {};   // freed objects by size, while open

    XmlArena() = default;
    XmlArena(const XmlArena&) = delete;
    XmlArena& operator=(const XmlArena&) = delete;
    ~XmlArena()
    {
        for (const Chunk& c : chunks) {
            MOR_ARENA_UNPOISON(c.data, c.size);
            FreeLarge(c.data, c.size);
        }
    }

    void* Allocate(std::size_t size)
    {
        const std::size_t slot = (size - 1) / kAlign;
        size = (slot + 1) * kAlign;
        void* p = freed[slot];
        if (p) {
            MOR_ARENA_UNPOISON(p, size);
            freed[slot] = *static_cast<void**>(p);
        } else {
            if (static_cast<std::size_t>(end - next) < size) Grow();
            p = next;
            next += size;
            MOR_ARENA_UNPOISON(p, size);
        }
        ++live;
        return p;
    }

    void Free(void* p, std::size_t size) noexcept
    {
        if (open) {
            const std::size_t slot = (size - 1) / kAlign;
            *static_cast<void**>(p) = freed[slot];
            MOR_ARENA_POISON(static_cast<char*>(p) + sizeof(void*), (slot + 1) * kAlign - sizeof(void*));
            freed[slot] = p;
            --live;
            return;
        }
        MOR_ARENA_POISON(p, size);
        Release();
    }

    // The document lets the arena go: no more reuse; its objects still alive keep it.
    void Close() noexcept
    {
        open = false;
        refs.fetch_add(live, std::memory_order_relaxed);
        Release();
    }

    void Release() noexcept
    {
        if (refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }

private:
    void Grow()
    {
        const std::size_t size =
            chunks.empty() ? std::size_t(64) << 10 : std::min(chunks.back().size * 2, kLargestBlock);
        chunks.reserve(chunks.size() + 1);
        char* data = static_cast<char*>(AllocateLarge(size));
        MOR_ARENA_POISON(data, size);
        chunks.push_back({data, size});
        next = data;
        end = data + size;
    }
};

XmlArena* CurrentXmlArena() noexcept { return tCurrentArena; }

void* XmlArenaAllocate(XmlArena* arena, std::size_t size)
{
    if (!arena || size > XmlArena::kMaxObject) return ::operator new(size);
    return arena->Allocate(size);
}

void XmlArenaFree(XmlArena* arena, void* p, std::size_t size) noexcept
{
    if (!arena || size > XmlArena::kMaxObject)
        ::operator delete(p);
    else
        arena->Free(p, size);
}

// ---------------------------------------------------------------------------------------------------------
// The map from elements to their binding objects, in two levels: the parser's memory by blocks of 4 KB (a
// hashed directory), then a leaf of 64 entries per block, one per 64 bytes. The parser's node takes 64
// bytes, so two nodes of a block do not share an entry; should they (another build of the parser), the
// later one goes to an overflow table. Elements used together sit in the same few blocks, so a walk over a
// document reads one leaf after the other instead of a scattered slot per element, and no look-up probes
// further than its block's directory entry. The map does not own: each object holds its own reference
// while it is bound (TXMLNode::FSelf).

class BindingMap {
public:
    BindingMap() = default;
    BindingMap(BindingMap&& o) noexcept { Steal(o); }
    BindingMap& operator=(BindingMap&& o) noexcept
    {
        if (this != &o) {
            clear();
            Steal(o);
        }
        return *this;
    }
    ~BindingMap() { clear(); }

    std::size_t size() const { return FCount; }
    bool empty() const { return FCount == 0; }

    TXMLNode* Find(NodePtr key) const
    {
        if (FCount == 0) return nullptr;
        const Leaf* leaf = LeafOf(Block(key));
        if (leaf) {
            TXMLNode* b = leaf->at[Entry(key)];
            if (b && NodeOf(b) == key) return b;
        }
        if (!FOverflow.empty())
            if (const auto it = FOverflow.find(key); it != FOverflow.end()) return it->second;
        return nullptr;
    }

    // Records b (not null) for key, replacing what was recorded for it.
    void Set(NodePtr key, TXMLNode* b)
    {
        Leaf& leaf = LeafFor(Block(key));
        TXMLNode*& e = leaf.at[Entry(key)];
        if (!e) {
            e = b;
            ++leaf.used;
            ++FCount;
        } else if (NodeOf(e) == key || NodeOf(e) == nullptr) {
            e = b;
        } else {
            if (FOverflow.insert_or_assign(key, b).second) ++FCount;
        }
    }

    // Removes the entry and answers its object; none when there was no entry.
    TXMLNode* Take(NodePtr key)
    {
        if (FCount == 0) return nullptr;
        if (Leaf* leaf = LeafOf(Block(key))) {
            TXMLNode*& e = leaf->at[Entry(key)];
            if (e && NodeOf(e) == key) {
                --leaf->used;
                --FCount;
                return std::exchange(e, nullptr);
            }
        }
        if (!FOverflow.empty())
            if (const auto it = FOverflow.find(key); it != FOverflow.end()) {
                TXMLNode* b = it->second;
                FOverflow.erase(it);
                --FCount;
                return b;
            }
        return nullptr;
    }

    // Every object, leaves in the order they were made (about the document's order). f must not change the
    // map.
    template <class F>
    void ForEach(F f) const
    {
        std::size_t left = FCount - FOverflow.size();
        for (std::size_t c = 0; c < FChunks.size() && left > 0; ++c) {
            const std::size_t leaves = c + 1 == FChunks.size() ? FChunkUsed : kLeavesPerChunk;
            for (std::size_t l = 0; l < leaves && left > 0; ++l) {
                const Leaf& leaf = FChunks[c][l];
                if (leaf.used == 0) continue;
                for (TXMLNode* b : leaf.at)
                    if (b) {
                        f(b);
                        --left;
                    }
            }
        }
        for (const auto& [key, b] : FOverflow) f(b);
    }

    void clear()
    {
        for (Leaf* chunk : FChunks) FreeLarge(chunk, kChunkBytes);
        FChunks.clear();
        FChunkUsed = 0;
        if (FDir) FreeLarge(FDir, FDirSize * sizeof(DirSlot));
        FDir = nullptr;
        FDirSize = FDirMask = FDirCount = 0;
        ForgetRecent();
        FOverflow.clear();
        FCount = 0;
    }

private:
    struct Leaf {
        TXMLNode* at[64];
        std::size_t used;
    };
    struct DirSlot {
        std::uint64_t block;   // address / 4 KB, plus one (0: free)
        Leaf* leaf;
    };
    static constexpr std::size_t kLeavesPerChunk = 64;
    static constexpr std::size_t kChunkBytes = kLeavesPerChunk * sizeof(Leaf);

    DirSlot* FDir = nullptr;
    std::size_t FDirSize = 0, FDirMask = 0, FDirCount = 0;
    std::vector<Leaf*> FChunks;
    std::size_t FChunkUsed = 0;   // leaves used in the last chunk
    // The blocks last looked up, by the low bits of their number, with their leaf (none: the block has none
    // yet). A repair goes back and forth between a few places far apart (a zone, its companion in the other
    // building, their lists): the directory, a table the size of the document read at a random place, is read
    // again only for a block that is not among them. Leaves never move, and a block's leaf is recorded here
    // when it is made.
    struct Recent {
        std::uint64_t block = 0;   // 0: free (block numbers start at 1)
        Leaf* leaf = nullptr;
    };
    static constexpr std::size_t kRecent = 16;
    mutable Recent FRecent[kRecent];
    std::unordered_map<NodePtr, TXMLNode*> FOverflow;
    std::size_t FCount = 0;

    static NodePtr NodeOf(const TXMLNode* b) { return Raw(b->FNode); }
    static std::uint64_t Block(NodePtr key)
    {
        return (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) >> 12) + 1;
    }
    static std::size_t Entry(NodePtr key)
    {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) >> 6) & 63);
    }
    std::size_t Home(std::uint64_t block) const
    {
        return static_cast<std::size_t>((block * 0x9E3779B97F4A7C15ull) >> 24) & FDirMask;
    }

    void Steal(BindingMap& o) noexcept
    {
        FDir = std::exchange(o.FDir, nullptr);
        FDirSize = std::exchange(o.FDirSize, 0);
        FDirMask = std::exchange(o.FDirMask, 0);
        FDirCount = std::exchange(o.FDirCount, 0);
        FChunks = std::move(o.FChunks);
        o.FChunks.clear();
        FChunkUsed = std::exchange(o.FChunkUsed, 0);
        std::copy(std::begin(o.FRecent), std::end(o.FRecent), std::begin(FRecent));
        o.ForgetRecent();
        FOverflow = std::move(o.FOverflow);
        o.FOverflow.clear();
        FCount = std::exchange(o.FCount, 0);
    }

    void ForgetRecent() const
    {
        for (Recent& r : FRecent) r = Recent{};
    }

    Leaf* LeafOf(std::uint64_t block) const
    {
        Recent& recent = FRecent[block & (kRecent - 1)];
        if (recent.block == block) return recent.leaf;
        Leaf* leaf = nullptr;
        if (FDirCount > 0)
            for (std::size_t i = Home(block);; i = (i + 1) & FDirMask) {
                const DirSlot& d = FDir[i];
                if (d.block == block) {
                    leaf = d.leaf;
                    break;
                }
                if (d.block == 0) break;
            }
        recent = Recent{block, leaf};
        return leaf;
    }

    Leaf& LeafFor(std::uint64_t block)
    {
        if (Leaf* leaf = LeafOf(block)) return *leaf;
        if ((FDirCount + 1) * 2 > FDirSize) GrowDir();
        if (FChunks.empty() || FChunkUsed == kLeavesPerChunk) {
            FChunks.reserve(FChunks.size() + 1);
            auto* chunk = static_cast<Leaf*>(AllocateLarge(kChunkBytes));
            std::memset(static_cast<void*>(chunk), 0, kChunkBytes);
            FChunks.push_back(chunk);
            FChunkUsed = 0;
        }
        Leaf* leaf = &FChunks.back()[FChunkUsed++];
        Place(block, leaf);
        ++FDirCount;
        FRecent[block & (kRecent - 1)] = Recent{block, leaf};
        return *leaf;
    }

    void Place(std::uint64_t block, Leaf* leaf)
    {
        std::size_t i = Home(block);
        while (FDir[i].block) i = (i + 1) & FDirMask;
        FDir[i] = {block, leaf};
    }

    void GrowDir()
    {
        const std::size_t n = FDirSize == 0 ? 64 : FDirSize * 2;
        auto* fresh = static_cast<DirSlot*>(AllocateLarge(n * sizeof(DirSlot)));
        std::memset(static_cast<void*>(fresh), 0, n * sizeof(DirSlot));
        DirSlot* old = std::exchange(FDir, fresh);
        const std::size_t oldSize = std::exchange(FDirSize, n);
        FDirMask = n - 1;
        for (std::size_t i = 0; i < oldSize; ++i)
            if (old[i].block) Place(old[i].block, old[i].leaf);
        if (old) FreeLarge(old, oldSize * sizeof(DirSlot));
    }
};

// ---------------------------------------------------------------------------------------------------------
// The per-document state: the map of bindings, the scratch area of copies outside the tree, the positions
// of children and the detached objects still kept alive.

using Batch = std::vector<std::shared_ptr<TXMLNode>>;

// The first child element of each name under one parent, by a hash of the name: two arrays sorted by hash
// (12 bytes per name, where a hashed map takes about 40), the names compared only on equal hashes. Long
// lists of cells are where it is made, and a document holds hundreds of thousands of them.
class NameTable {
public:
    static std::uint32_t Hash(std::string_view name)
    {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
    }
    // Records n for its name unless a child of that name is recorded already (the first stays).
    void Add(std::string_view name, NodePtr n)
    {
        const std::uint32_t h = Hash(name);
        auto it = std::lower_bound(FHashes.begin(), FHashes.end(), h);
        std::size_t at = static_cast<std::size_t>(it - FHashes.begin());
        for (; at < FHashes.size() && FHashes[at] == h; ++at)
            if (pugi::xml_node(FNodes[at]).name() == name) return;
        FHashes.insert(FHashes.begin() + static_cast<std::ptrdiff_t>(at), h);
        FNodes.insert(FNodes.begin() + static_cast<std::ptrdiff_t>(at), n);
    }
    // Made at once from the children in document order: sorted once, later namesakes dropped.
    template <class Children>
    void Build(const Children& children)
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> order;   // hash, position in document order
        order.reserve(children.size());
        for (std::size_t i = 0; i < children.size(); ++i)
            order.emplace_back(Hash(pugi::xml_node(children[i]).name()), static_cast<std::uint32_t>(i));
        std::sort(order.begin(), order.end());
        FHashes.clear();
        FNodes.clear();
        FHashes.reserve(order.size());
        FNodes.reserve(order.size());
        std::size_t run = 0;   // first entry of the current hash
        for (const auto& [h, i] : order) {
            if (FHashes.empty() || FHashes.back() != h) run = FHashes.size();
            const NodePtr n = children[i];
            bool seen = false;
            for (std::size_t k = run; k < FNodes.size() && !seen; ++k)
                seen = std::strcmp(pugi::xml_node(FNodes[k]).name(), pugi::xml_node(n).name()) == 0;
            if (seen) continue;
            FHashes.push_back(h);
            FNodes.push_back(n);
        }
    }
    NodePtr Find(std::string_view name) const
    {
        const std::uint32_t h = Hash(name);
        auto it = std::lower_bound(FHashes.begin(), FHashes.end(), h);
        for (std::size_t at = static_cast<std::size_t>(it - FHashes.begin()); at < FHashes.size() && FHashes[at] == h;
             ++at)
            if (pugi::xml_node(FNodes[at]).name() == name) return FNodes[at];
        return nullptr;
    }

private:
    std::vector<std::uint32_t> FHashes;
    std::vector<NodePtr> FNodes;
};

struct XmlBindingState {
    XmlDocument* doc = nullptr;
    BindingMap map;
    std::string docTag;
    TXMLNodeClass docClass = nullptr;
    std::vector<std::unique_ptr<pugi::xml_document>> fragments;
    std::thread::id owner = std::this_thread::get_id();
    XmlArena* arena = nullptr;   // of the objects bound since the last open; see XmlArena
    bool closing = false;   // every binding is being detached (DetachAll): none reads as bound

    // Positions of child elements, and of the items of each tag, built on demand per parent: kept up to
    // date when an element is appended last, dropped when the parent's children change otherwise.
    struct Items {
        std::string tag;
        std::vector<NodePtr> nodes;
    };
    struct ChildIndex {
        bool elementsBuilt = false;
        bool namesBuilt = false;
        bool flagged = false;   // its parent's binding says so (TXMLNode::FIndexed)
        std::vector<NodePtr> elements;
        std::vector<Items> items;   // one per tag listed (usually one)
        NameTable names;   // the first child element of each name
    };
    // A large document keeps many of them, and most elements it removes, moves or appends to have none: the
    // parent's binding tells whether it has one (FIndexed), which spares a look-up in a table the size of the
    // document (a cache miss) for each of those elements. `unflagged` counts the entries of parents that had
    // no binding (none in practice): while there is one, every element is looked up.
    std::unordered_map<NodePtr, ChildIndex> index;
    std::size_t unflagged = 0;
    // The parents last asked for, by their address (a list read item after item asks for the same one, a
    // repair goes back and forth between a zone, its companion and their lists); an entry erased leaves.
    struct RecentIndex {
        NodePtr parent = nullptr;
        ChildIndex* index = nullptr;
    };
    static constexpr std::size_t kRecentIndexes = 8;
    RecentIndex recentIndexes[kRecentIndexes];
    static std::size_t RecentSlot(NodePtr n)
    {
        return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(n) >> 6) & (kRecentIndexes - 1);
    }
    ChildIndex* RecentIndexOf(NodePtr parent)
    {
        const RecentIndex& r = recentIndexes[RecentSlot(parent)];
        return r.parent == parent ? r.index : nullptr;
    }

    ChildIndex& IndexOf(NodePtr parent)
    {
        if (ChildIndex* ci = RecentIndexOf(parent)) return *ci;
        const auto [it, added] = index.try_emplace(parent);
        if (added) {
            if (TXMLNode* b = map.Find(parent)) {
                b->FIndexed = true;
                it->second.flagged = true;
            } else {
                ++unflagged;
            }
        }
        recentIndexes[RecentSlot(parent)] = RecentIndex{parent, &it->second};
        return it->second;
    }
    // Whether n may have an entry (false: it has none).
    bool MayBeIndexed(NodePtr n) const
    {
        if (index.empty()) return false;
        if (unflagged > 0) return true;
        const TXMLNode* b = map.Find(n);
        return b && b->FIndexed;
    }
    // Call before n's binding leaves the map: the flag is read from it.
    void DropIndex(NodePtr n)
    {
        if (!MayBeIndexed(n)) return;
        if (const auto it = index.find(n); it != index.end()) {
            if (!it->second.flagged)
                --unflagged;
            else if (TXMLNode* b = map.Find(n))
                b->FIndexed = false;
            index.erase(it);
        }
        if (RecentIndex& r = recentIndexes[RecentSlot(n)]; r.parent == n) r = RecentIndex{};
    }
    void ClearIndex()
    {
        index.clear();
        unflagged = 0;
        for (RecentIndex& r : recentIndexes) r = RecentIndex{};
    }

    // The registration tables of the classes bound here (a copy of the process-wide answers, read without
    // taking the lock).
    std::unordered_map<TXMLNodeClass, const XmlClassInfo*> classes;
    TXMLNodeClass lastClass = nullptr;
    const XmlClassInfo* lastInfo = nullptr;

    // Detached objects, in batches (one per removal), released oldest first once there are many, and all of
    // them when the document is cleared, reloaded or destroyed.
    std::deque<Batch> graveyard;
    std::size_t buried = 0;
    static constexpr std::size_t kKeptBatches = 256;
    static constexpr std::size_t kKeptObjects = 4096;

    pugi::xml_document& Doc() { return XmlNative(*doc); }

    // The map's entries: the object keeps the reference while it is recorded.
    static const std::shared_ptr<TXMLNode>* Found(const BindingMap& m, NodePtr key)
    {
        TXMLNode* b = m.Find(key);
        return b ? &b->FSelf : nullptr;
    }
    static void Record(BindingMap& m, NodePtr key, std::shared_ptr<TXMLNode> b)
    {
        TXMLNode* raw = b.get();
        m.Set(key, raw);   // may raise: nothing is recorded then
        raw->FSelf = std::move(b);
    }
    static std::shared_ptr<TXMLNode> Forget(BindingMap& m, NodePtr key)
    {
        TXMLNode* b = m.Take(key);
        return b ? std::move(b->FSelf) : nullptr;
    }
    static XmlBindingState& Of(const TXMLNode& n) { return n.State(); }

    void CheckThread() const
    {
#ifndef NDEBUG
        if (std::this_thread::get_id() != owner)
            throw EXmlError("Document XML utilisé hors du fil d'exécution qui l'a ouvert.");
#endif
    }

    // ---- positions of children ----

    // The parent's children changed otherwise than by a new empty element appended last.
    void Touch(pugi::xml_node parent)
    {
        KeysChangedAt(parent, true);
        DropIndex(parent.internal_object());
    }

    // ---- key stamps (Plat.XmlKeys.h) ----

    struct Watch {
        int depth;
        std::uint64_t stamp;
        std::vector<std::weak_ptr<TXMLKeyJournal>> journals;   // the indexes kept current on appends
    };
    std::unordered_map<NodePtr, Watch> watched;
    int deepestWatch = 0;

    Watch& WatchOf(pugi::xml_node n, int depth)
    {
        auto [it, added] = watched.try_emplace(n.internal_object(), Watch{depth, 0, {}});
        if (added || it->second.depth < depth) {
            it->second.depth = std::max(it->second.depth, depth);
            it->second.stamp = NextXmlKeyStamp();
            deepestWatch = std::max(deepestWatch, depth);
        }
        return it->second;
    }
    std::uint64_t KeyStamp(pugi::xml_node n, int depth)
    {
        return std::max(WatchOf(n, depth).stamp, LastXmlKeysChange());
    }
    std::uint64_t KeyWatch(pugi::xml_node n, const std::shared_ptr<TXMLKeyJournal>& journal)
    {
        Watch& w = WatchOf(n, journal->Depth);
        const auto same = [&](const std::weak_ptr<TXMLKeyJournal>& j) {
            return !j.owner_before(journal) && !journal.owner_before(j);
        };
        if (std::none_of(w.journals.begin(), w.journals.end(), same)) {
            journal->Broken = true;   // what happened before it was registered is not in it
            journal->Events.clear();
            w.journals.push_back(journal);
        }
        return LastXmlKeysChange();
    }
    static void Break(Watch& w, int level)
    {
        for (const auto& weak : w.journals)
            if (const auto j = weak.lock(); j && level <= j->Depth) {
                j->Broken = true;
                j->Events.clear();
            }
    }
    // Something changed at n (Children: among its children) otherwise than by an append with content or a
    // key written (`event` names the element then): every watched element above within its depth gets a new
    // stamp; its journals within their depth get the event, or break.
    void KeysChangedAt(pugi::xml_node n, bool Children, pugi::xml_node event = {})
    {
        if (watched.empty()) return;
        int level = Children ? 1 : 0;   // the level of what changed, below the ancestor looked at
        for (pugi::xml_node a = n; a && a.type() == pugi::node_element && level <= deepestWatch;
             a = a.parent(), ++level) {
            const auto it = watched.find(a.internal_object());
            if (it == watched.end() || level > it->second.depth) continue;
            Watch& w = it->second;
            w.stamp = NextXmlKeyStamp();
            if (!event) {
                Break(w, level);
                continue;
            }
            std::erase_if(w.journals, [](const std::weak_ptr<TXMLKeyJournal>& j) { return j.expired(); });
            for (const auto& weak : w.journals)
                if (const auto j = weak.lock(); j && level <= j->Depth && !j->Broken)
                    j->Events.push_back(TXMLKeyEvent{Opaque(event.internal_object()), level});
        }
    }
    void KeyTextWritten(pugi::xml_node n)
    {
        if (!watched.empty() && IsXmlKeyTag(n.name())) KeysChangedAt(n, false, n);
    }
    // A copy with its content appended last under parent.
    void CopyAppended(pugi::xml_node parent, pugi::xml_node copy) { KeysChangedAt(parent, true, copy); }
    void Unwatch(pugi::xml_node n)
    {
        if (watched.empty()) return;
        const auto it = watched.find(n.internal_object());
        if (it == watched.end()) return;
        Break(it->second, 0);
        watched.erase(it);
    }
    void UnwatchAll()
    {
        for (auto& [node, w] : watched) Break(w, 0);
        watched.clear();
    }

    // `child` was just appended as the last child of `parent`.
    void Appended(pugi::xml_node parent, pugi::xml_node child)
    {
        if (index.empty()) return;
        ChildIndex* found = RecentIndexOf(parent.internal_object());
        if (!found) {
            if (!MayBeIndexed(parent.internal_object())) return;
            const auto it = index.find(parent.internal_object());
            if (it == index.end()) return;
            found = &it->second;
        }
        ChildIndex& ci = *found;
        if (ci.elementsBuilt) ci.elements.push_back(child.internal_object());
        if (ci.namesBuilt) ci.names.Add(child.name(), child.internal_object());
        for (Items& items : ci.items)
            if (NameIs(child.name(), items.tag)) items.nodes.push_back(child.internal_object());
    }

    std::vector<NodePtr> scratch;
    const std::vector<NodePtr>& Elements(pugi::xml_node parent) { return Elements(parent.internal_object()); }
    const std::vector<NodePtr>& Elements(NodePtr parentNode)
    {
        ChildIndex& ci = IndexOf(parentNode);
        const pugi::xml_node parent(parentNode);
        if (!ci.elementsBuilt) {
            // Gathered in a list kept from one parent to the next, then copied at its size: one allocation.
            scratch.clear();
            SiblingPrefetch ahead;
            for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
                ahead(c.internal_object());
                if (c.type() == pugi::node_element) scratch.push_back(c.internal_object());
            }
            ci.elements.assign(scratch.begin(), scratch.end());
            ci.elementsBuilt = true;
        }
        return ci.elements;
    }

    const std::vector<NodePtr>& ItemsOf(pugi::xml_node parent, const std::string& tag)
    {
        ChildIndex& ci = IndexOf(parent.internal_object());
        for (Items& items : ci.items)
            if (items.tag == tag) return items.nodes;
        Items& items = ci.items.emplace_back();
        items.tag = tag;
        SiblingPrefetch ahead;
        for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
            ahead(c.internal_object());
            if (c.type() == pugi::node_element && NameIs(c.name(), tag)) items.nodes.push_back(c.internal_object());
        }
        return items.nodes;
    }

    void ForgetIndex(pugi::xml_node n)
    {
        if (index.empty()) return;
        DropIndex(n.internal_object());
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) ForgetIndex(c);
    }

    // The first child element of that name. The first children are compared in place (most elements have
    // few); past them, the parent's children are looked up in a table by name made once for the parent (one
    // comparison per child), kept like the positions: a look-up in a long list of cells compares no name
    // child by child again.
    pugi::xml_node Find(pugi::xml_node parent, std::string_view name)
    {
        constexpr int kCompared = 12;
        if (const ChildIndex* recent = RecentIndexOf(parent.internal_object()); recent && recent->namesBuilt)
            return Named(*recent, name);
        int compared = 0;
        pugi::xml_node c = parent.first_child();
        for (; c && compared < kCompared; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            if (NameIs(c.name(), name)) return c;
            ++compared;
        }
        if (!c) return {};
        ChildIndex& ci = IndexOf(parent.internal_object());
        if (!ci.namesBuilt) {
            scratch.clear();
            SiblingPrefetch ahead;
            for (pugi::xml_node e = parent.first_child(); e; e = e.next_sibling()) {
                ahead(e.internal_object());
                if (e.type() == pugi::node_element) scratch.push_back(e.internal_object());
            }
            ci.names.Build(scratch);
            ci.namesBuilt = true;
        }
        return Named(ci, name);
    }
    static pugi::xml_node Named(const ChildIndex& ci, std::string_view name)
    {
        return pugi::xml_node(ci.names.Find(name));
    }

    // The first child element of that name, appended when missing.
    pugi::xml_node FindOrAppend(pugi::xml_node parent, std::string_view name)
    {
        pugi::xml_node c = Find(parent, name);
        if (!c) {
            c = parent.append_child(std::string(name).c_str());
            Appended(parent, c);
        }
        return c;
    }

    // ---- classes ----

    const XmlClassInfo* InfoFor(TXMLNodeClass cls, const TXMLNode& sample)
    {
        if (cls == lastClass) return lastInfo;
        const XmlClassInfo* info = nullptr;
        if (const auto it = classes.find(cls); it != classes.end()) {
            info = it->second;
        } else {
            std::lock_guard<std::mutex> lock(ClassesMutex());
            XmlClassInfo& entry = ClassEntry(cls);
            if (!entry.built) {
                try {
                    sample.RegisterChildClasses(entry);
                } catch (...) {
                    entry.table.clear();
                    throw;
                }
                for (const auto& r : entry.external) entry.Add(r.first, r.second);
                entry.built = true;
            }
            info = &entry;
            classes.emplace(cls, info);
        }
        lastClass = cls;
        lastInfo = info;
        return info;
    }

    TXMLNodeClass ClassFor(pugi::xml_node n, TXMLNode* parentBinding)
    {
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
        return ChildClass(*parentBinding, n.name());
    }

    // The class of a child element of that name (terminated) under the element bound as parent (not the
    // document). Elements mostly come in the order their class registers them: the registration after the
    // last one found is tried first, by one comparison, before the hashed look-up.
    const XmlClassInfo* guessInfo = nullptr;
    int guessAt = -1;
    TXMLNodeClass ChildClass(TXMLNode& parent, const char* name)
    {
        if (parent.FExtra)
            for (const auto& r : parent.FExtra->registrations)
                if (NameIs(name, r.first)) return r.second;
        if (parent.FIsList) {
            const auto* list = CachedDynamicCast<TXMLNodeCollection>(&parent);
            if (list && NameIs(name, list->FItemTag)) return list->FItemClass;
        }
        const XmlClassInfo* info = parent.FClassInfo;
        if (!info) return XmlClass<TXMLNode>();
        const TagTable& table = info->table;
        int at = info == guessInfo ? guessAt + 1 : -1;
        if (!table.Is(at, name)) at = table.Find(name);
        if (at < 0) return XmlClass<TXMLNode>();
        guessInfo = info;
        guessAt = at;
        return table.ClassAt(at);
    }

    // ---- binding ----

    std::shared_ptr<TXMLNode> Create(pugi::xml_node n, TXMLNodeClass cls) { return Create(n.internal_object(), cls); }
    std::shared_ptr<TXMLNode> Create(NodePtr n, TXMLNodeClass cls)
    {
        CheckThread();
        if (!arena) arena = new XmlArena;
        struct CurrentArena {
            XmlArena* previous;
            explicit CurrentArena(XmlArena* a) : previous(std::exchange(tCurrentArena, a)) {}
            ~CurrentArena() { tCurrentArena = previous; }
        };
        std::shared_ptr<TXMLNode> b;
        {
            const CurrentArena current(arena);
            b = cls();   // a binding constructor may raise: nothing is recorded then
        }
        b->FClassInfo = cls == lastClass ? lastInfo : InfoFor(cls, *b);
        b->FState = this;
        b->FNode = Opaque(n);
        Record(map, n, b);
        try {
            b->AfterConstruction();
        } catch (...) {
            DropIndex(n);
            Forget(map, n);
            Batch dead;
            Unbind(*b, dead, false);
            throw;
        }
        return b;
    }

    std::shared_ptr<TXMLNode> Bind(pugi::xml_node n, TXMLNode* parentBinding)
    {
        if (!n) return nullptr;
        if (TXMLNode* b = map.Find(n.internal_object())) return b->FSelf;
        return Create(n, ClassFor(n, parentBinding));
    }

    // ---- detaching ----

    // Clears the object's links (and its views'); the objects go to `dead` for their hooks and their burial.
    static void Unbind(TXMLNode& b, Batch& dead, bool collect)
    {
        b.FNode = nullptr;
        b.FState = nullptr;
        if (b.FIsView) b.FExtra->viewOwner = nullptr;
        if (b.FExtra)
            for (auto& v : b.FExtra->views) {
                Unbind(*v, dead, false);
                if (collect) dead.push_back(v);
            }
    }

    // Detaches the bindings of n and of everything under it into `dead`.
    void DetachSubtree(pugi::xml_node n, Batch& dead)
    {
        if (n.type() != pugi::node_element) return;
        DropIndex(n.internal_object());
        Unwatch(n);
        if (std::shared_ptr<TXMLNode> b = Forget(map, n.internal_object())) {
            Unbind(*b, dead, true);
            dead.push_back(std::move(b));
        }
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) DetachSubtree(c, dead);
    }

    // Runs the hooks of detached objects, then keeps the objects alive a while.
    void Bury(Batch&& dead)
    {
        if (dead.empty()) return;
        for (const auto& b : dead) {
            try {
                b->Detached();
            } catch (...) {
                // A hook must not raise; nothing can be undone here.
            }
        }
        buried += dead.size();
        graveyard.push_back(std::move(dead));
        while (buried > kKeptObjects && graveyard.size() > kKeptBatches) {
            Batch oldest = std::move(graveyard.front());
            graveyard.pop_front();
            buried -= oldest.size();
        }
    }

    // The one routine that takes an element out: detach, remove, bury.
    void DetachAndRemove(pugi::xml_node parent, pugi::xml_node child)
    {
        Batch dead;
        DetachSubtree(child, dead);
        parent.remove_child(child);
        Touch(parent);
        Bury(std::move(dead));
    }

    void DetachAll()
    {
        BindingMap old = std::move(map);
        map.clear();
        ClearIndex();
        UnwatchAll();
        XmlKeysChanged();
        // Every object reads as detached from here on (`closing`), before the first hook runs; one pass over
        // the map, in its own order, then unbinds each, runs its hook and lets it go.
        struct Closing {
            bool& flag;
            explicit Closing(bool& f) : flag(f) { flag = true; }
            ~Closing() { flag = false; }
        } closingNow(closing);
        Batch views;
        auto frags = std::move(fragments);
        fragments.clear();
        const auto hook = [](TXMLNode& b) {
            try {
                b.Detached();
            } catch (...) {
            }
        };
        // An object released right after its hook may release others it held; those were visited already
        // (each object is visited once), or are still held by their own reference until visited. The views
        // stay held (by `views`) until their own hooks ran.
        old.ForEach([&](TXMLNode* b) {
            Unbind(*b, views, true);
            hook(*b);
            const std::shared_ptr<TXMLNode> last = std::move(b->FSelf);
        });
        for (const auto& v : views) hook(*v);
        auto graves = std::move(graveyard);
        graveyard.clear();
        buried = 0;
        // The objects still held elsewhere keep the arena; the next bindings start a new one.
        if (arena) std::exchange(arena, nullptr)->Close();
        old.clear();
    }

    // ---- copies outside the tree ----

    // The copy holding n, none when n is in the document's tree.
    pugi::xml_document* FragmentOf(pugi::xml_node n)
    {
        const pugi::xml_node r = n.root();
        if (r == Doc()) return nullptr;
        for (auto& f : fragments)
            if (r == *f) return f.get();
        return nullptr;
    }

    // Releases a copy: what is still bound in it is detached first.
    void ReleaseFragment(pugi::xml_document* f)
    {
        Batch dead;
        for (pugi::xml_node c = f->first_child(); c; c = c.next_sibling()) DetachSubtree(c, dead);
        ForgetIndex(*f);
        for (auto it = fragments.begin(); it != fragments.end(); ++it)
            if (it->get() == f) {
                auto keep = std::move(*it);   // freed after the hooks ran
                fragments.erase(it);
                Bury(std::move(dead));
                return;
            }
        Bury(std::move(dead));
    }

    // Moves the bindings of a subtree of `from`'s state onto its copy here (two trees of the same shape).
    void Rekey(XmlBindingState& source, pugi::xml_node from, pugi::xml_node to)
    {
        if (from.type() == pugi::node_element) {
            source.DropIndex(from.internal_object());
            if (std::shared_ptr<TXMLNode> b = Forget(source.map, from.internal_object())) {
                b->FNode = Opaque(to.internal_object());
                if (&source != this) {
                    b->FState = this;
                    if (b->FExtra)
                        for (auto& v : b->FExtra->views) v->FState = this;
                }
                Record(map, to.internal_object(), std::move(b));
            }
        }
        pugi::xml_node cb = to.first_child();
        for (pugi::xml_node ca = from.first_child(); ca && cb; ca = ca.next_sibling(), cb = cb.next_sibling())
            Rekey(source, ca, cb);
    }

    static bool HeldOutside(pugi::xml_node n, const XmlBindingState& s)
    {
        if (n.type() != pugi::node_element && n.type() != pugi::node_document) return false;
        if (const auto* b = Found(s.map, n.internal_object())) {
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
    void SweepFragments()
    {
        for (std::size_t i = fragments.size(); i-- > 0;) {
            pugi::xml_document& f = *fragments[i];
            if (!HeldOutside(f, *this)) ReleaseFragment(&f);
        }
    }

    // A copy of n outside this document's tree, bound as cls. A failure of the binding releases the copy and
    // detaches whatever its binding had bound.
    std::shared_ptr<TXMLNode> CopyOutside(pugi::xml_node n, TXMLNodeClass cls, bool deep)
    {
        CheckThread();
        SweepFragments();
        auto fragment = std::make_unique<pugi::xml_document>();
        pugi::xml_node copy;
        if (deep) {
            copy = fragment->append_copy(n);
        } else {
            copy = fragment->append_child(n.name());
            for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) copy.append_copy(a);
        }
        pugi::xml_document* raw = fragment.get();
        fragments.push_back(std::move(fragment));
        try {
            return Create(copy, cls ? cls : XmlClass<TXMLNode>());
        } catch (...) {
            ReleaseFragment(raw);
            throw;
        }
    }
};

XmlBindingState* XmlBindingStateNew(XmlDocument& doc)
{
    auto* s = new XmlBindingState;
    s->doc = &doc;
    return s;
}

void XmlBindingStateDelete(XmlBindingState* s)
{
    if (!s) return;
    s->DetachAll();
    delete s;
}

void XmlBindingStateDetachAll(XmlBindingState* s)
{
    if (s) s->DetachAll();
}

void XmlBindingStateSetDocument(XmlBindingState* s, XmlDocument& doc)
{
    if (s) s->doc = &doc;
}

// ---------------------------------------------------------------------------------------------------------
// TXMLNode

TXMLNode::TXMLNode() = default;

TXMLNode::~TXMLNode()
{
    if (FExtra)
        for (auto& v : FExtra->views)
            if (v->FIsView) v->FExtra->viewOwner = nullptr;
}

bool TXMLNode::IsBound() const
{
    if (const TXMLNode* owner = ViewOwner()) return owner->IsBound();
    return FNode != nullptr && !FState->closing;
}

std::shared_ptr<const TXMLNode> TXMLNode::shared_from_this() const
{
    if (FSelf) return FSelf;
    if (ViewOwner())
        if (const auto* view = dynamic_cast<const TXMLNodeCollection*>(this))
            if (auto self = view->FViewSelf.lock()) return self;
    RaiseDetached();
}

std::shared_ptr<TXMLNode> TXMLNode::shared_from_this()
{
    return std::const_pointer_cast<TXMLNode>(std::as_const(*this).shared_from_this());
}

TXMLNodeClass TXMLNode::NodeClass() const { return FClassInfo ? FClassInfo->cls : nullptr; }

void TXMLNode::RaiseDetached() const
{
    throw EXmlError("Nœud XML détaché : l'élément a été retiré de son document ou le document a été fermé.");
}

XmlBindingState& TXMLNode::State() const
{
    if (!FState || FState->closing) RaiseDetached();
    FState->CheckThread();
    return *FState;
}

TXMLNativeNode* TXMLNode::NativeNode() const
{
    if (const TXMLNode* owner = ViewOwner()) return owner->NativeNode();
    if (!FNode || FState->closing) RaiseDetached();
    return FNode;
}

namespace {
inline pugi::xml_node N(const TXMLNode& b) { return pugi::xml_node(Raw(b.NativeNode())); }
}   // namespace

bool TXMLNode::InDocumentTree() const { return State().FragmentOf(N(*this)) == nullptr; }

XmlDocument& TXMLNode::OwnerDocument() const { return *State().doc; }

std::string TXMLNode::NodeName() const { return N(*this).name(); }

std::string TXMLNode::LocalName() const
{
    const char* name = N(*this).name();
    const char* colon = std::strchr(name, ':');
    return colon ? std::string(colon + 1) : std::string(name);
}

Variant TXMLNode::NodeValue() const { return TextOrNull(N(*this).text().get()); }

void TXMLNode::SetNodeValue(const Variant& v)
{
    WriteText(N(*this), XmlValueToText(v));
    State().KeyTextWritten(N(*this));
}

std::string TXMLNode::Text() const { return N(*this).text().get(); }

void TXMLNode::SetText(std::string_view text)
{
    WriteText(N(*this), text);
    State().KeyTextWritten(N(*this));
}

namespace {
void RequireTextContent(pugi::xml_node n)
{
    const pugi::xml_node first = n.first_child();
    if (!first || (IsText(first) && !first.next_sibling())) return;
    throw EXmlError("L'élément XML \"" + std::string(n.name()) +
                    "\" ne peut pas être lu ni écrit comme un texte : il ne contient pas qu'un texte.");
}
}   // namespace

std::string TXMLNode::TextContent() const
{
    const pugi::xml_node n = N(*this);
    RequireTextContent(n);
    return n.first_child().value();
}

void TXMLNode::SetTextContent(std::string_view text)
{
    const pugi::xml_node n = N(*this);
    RequireTextContent(n);
    WriteText(n, text);
    State().KeyTextWritten(n);
}

bool TXMLNode::IsTextElement() const
{
    pugi::xml_node n = N(*this);
    if (!n.first_child()) return false;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (!IsText(c)) return false;
    return true;
}

bool TXMLNode::HasChildNodes() const { return static_cast<bool>(N(*this).first_child()); }

std::string TXMLNode::XML() const
{
    std::string out;
    StringWriter w(out);
    N(*this).print(w, "", pugi::format_raw, pugi::encoding_utf8);
    return out;
}

std::shared_ptr<TXMLNode> TXMLNode::ParentNode() const
{
    if (TXMLNode* owner = ViewOwner()) return owner->shared_from_this();
    const pugi::xml_node p = N(*this).parent();
    if (!p || p.type() != pugi::node_element) return nullptr;
    return State().Bind(p, nullptr);
}

TXMLNode& TXMLNode::RegistrationTarget()
{
    TXMLNode* owner = ViewOwner();
    return owner ? *owner : *this;
}

std::shared_ptr<TXMLNode> TXMLNode::ChildNode(std::string_view name)
{
    XmlBindingState& state = State();
    return state.Bind(state.FindOrAppend(N(*this), name), &RegistrationTarget());
}

std::shared_ptr<TXMLNode> TXMLNode::FindChildNode(std::string_view name) const
{
    const pugi::xml_node c = State().Find(N(*this), name);
    if (!c) return nullptr;
    TXMLNode* owner = ViewOwner();
    return State().Bind(c, owner ? owner : const_cast<TXMLNode*>(this));
}

bool TXMLNode::HasChild(std::string_view name) const { return static_cast<bool>(State().Find(N(*this), name)); }

int TXMLNode::ChildNodeCount() const { return static_cast<int>(State().Elements(N(*this)).size()); }

namespace {
pugi::xml_node ElementAt(XmlBindingState& state, pugi::xml_node parent, int index)
{
    const auto& elements = state.Elements(parent);
    if (index < 0 || index >= static_cast<int>(elements.size())) return {};
    return pugi::xml_node(elements[static_cast<std::size_t>(index)]);
}
}   // namespace

std::shared_ptr<TXMLNode> TXMLNode::ChildNodeAt(int index) const
{
    XmlBindingState& state = State();
    const auto& elements = state.Elements(Raw(NativeNode()));
    if (index < 0 || index >= static_cast<int>(elements.size())) RaiseIndex(index);
    const NodePtr c = elements[static_cast<std::size_t>(index)];
    if (TXMLNode* b = state.map.Find(c)) return b->FSelf;
    TXMLNode* owner = ViewOwner();
    return state.Create(c, state.ChildClass(owner ? *owner : *const_cast<TXMLNode*>(this), pugi::xml_node(c).name()));
}

int TXMLNode::IndexOfChild(const TXMLNode& child) const
{
    if (!child.IsBound()) return -1;
    const pugi::xml_node target(Raw(child.NativeNode()));
    int i = 0;
    for (pugi::xml_node c = N(*this).first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (c == target) return i;
        ++i;
    }
    return -1;
}

std::shared_ptr<TXMLNode> TXMLNode::AddChild(std::string_view name, int index)
{
    XmlBindingState& state = State();
    pugi::xml_node n = N(*this);
    pugi::xml_node c;
    const std::string tag(name);
    if (index == -1) {
        c = n.append_child(tag.c_str());
        state.Appended(n, c);
    } else {
        const pugi::xml_node before = ElementAt(state, n, index);
        if (before)
            c = n.insert_child_before(tag.c_str(), before);
        else if (index == ChildNodeCount())
            c = n.append_child(tag.c_str());
        else
            RaiseIndex(index);
        state.Touch(n);
    }
    return state.Bind(c, &RegistrationTarget());
}

namespace {

// Places `node` under `parent`, before `before` (none: last), and answers the binding now there. An element
// of this document, or a copy outside the tree of any document, is moved with its binding objects; an element
// in another document's tree is copied and the copy bound here.
std::shared_ptr<TXMLNode> PlaceNode(XmlBindingState& state, TXMLNode& parentBinding, pugi::xml_node parent,
                                    pugi::xml_node before, const std::shared_ptr<TXMLNode>& node)
{
    if (!node) throw EXmlError("Aucun nœud XML à insérer.");
    const pugi::xml_node src(Raw(node->NativeNode()));
    if (src == parent || (before && src == before)) {
        if (src == before) return node;   // already in place
        throw EXmlError("Un élément XML ne peut pas être placé sous lui-même.");
    }
    XmlBindingState& source = XmlBindingState::Of(*node);
    const bool sameState = &source == &state;
    if (sameState && src.root() == parent.root()) {
        const pugi::xml_node oldParent = src.parent();
        const pugi::xml_node moved = before ? parent.insert_move_before(src, before) : parent.append_move(src);
        if (!moved) throw EXmlError("Un élément XML ne peut pas être placé sous lui-même.");
        state.Touch(oldParent);
        state.Touch(parent);
        return node;
    }
    pugi::xml_document* fragment = source.FragmentOf(src);
    const pugi::xml_node copy = before ? parent.insert_copy_before(src, before) : parent.append_copy(src);
    if (!copy) throw EXmlError("Impossible de copier l'élément XML.");
    if (before) {
        state.Touch(parent);
    } else {
        state.Appended(parent, copy);
        state.CopyAppended(parent, copy);   // a copy brings its content, keys included
    }
    if (!sameState && !fragment) return state.Bind(copy, &parentBinding);
    // Between a tree and a copy outside it (of this document or of another): the bindings travel with the
    // element, and the element leaves where it was.
    state.Rekey(source, src, copy);
    const pugi::xml_node srcParent = src.parent();
    if (fragment && srcParent.type() == pugi::node_document)
        source.ReleaseFragment(fragment);
    else
        source.DetachAndRemove(srcParent, src);   // nothing left to detach: every binding moved
    return node;
}

}   // namespace

std::shared_ptr<TXMLNode> TXMLNode::InsertNode(int index, const std::shared_ptr<TXMLNode>& node)
{
    pugi::xml_node n = N(*this);
    pugi::xml_node before;
    if (index != -1) {
        before = ElementAt(State(), n, index);
        if (!before && index != ChildNodeCount()) RaiseIndex(index);
    }
    return PlaceNode(State(), RegistrationTarget(), n, before, node);
}

namespace {
pugi::xml_node RequireChild(pugi::xml_node n, const TXMLNode& child)
{
    const pugi::xml_node c(Raw(child.NativeNode()));
    if (c.parent() != n)
        throw EXmlError("L'élément XML \"" + std::string(c.name()) + "\" n'est pas un enfant de \"" + n.name() + "\".");
    return c;
}
}   // namespace

std::shared_ptr<TXMLNode> TXMLNode::ReplaceChild(const std::shared_ptr<TXMLNode>& node, const TXMLNode& child)
{
    pugi::xml_node n = N(*this);
    const pugi::xml_node c = RequireChild(n, child);
    if (node.get() == &child) return node;
    std::shared_ptr<TXMLNode> placed = PlaceNode(State(), RegistrationTarget(), n, c, node);
    State().DetachAndRemove(n, c);
    return placed;
}

void TXMLNode::RemoveChild(const TXMLNode& child)
{
    pugi::xml_node n = N(*this);
    State().DetachAndRemove(n, RequireChild(n, child));
}

void TXMLNode::DeleteChild(int index)
{
    pugi::xml_node n = N(*this);
    const pugi::xml_node c = ElementAt(State(), n, index);
    if (!c) RaiseIndex(index);
    State().DetachAndRemove(n, c);
}

bool TXMLNode::RemoveChildNamed(std::string_view name)
{
    pugi::xml_node n = N(*this);
    const pugi::xml_node c = State().Find(n, name);
    if (!c) return false;
    State().DetachAndRemove(n, c);
    return true;
}

Variant TXMLNode::ChildValue(std::string_view name)
{
    return TextOrNull(State().FindOrAppend(N(*this), name).text().get());
}

Variant TXMLNode::FindChildValue(std::string_view name) const
{
    return TextOrNull(State().Find(N(*this), name).text().get());
}

void TXMLNode::SetChildValue(std::string_view name, const Variant& v)
{
    const pugi::xml_node c = State().FindOrAppend(N(*this), name);
    WriteText(c, XmlValueToText(v));
    State().KeyTextWritten(c);
}

TXMLChildRef TXMLNode::ChildRef(std::string_view name)
{
    TXMLChildRef r;
    r.FNode = Opaque(State().FindOrAppend(N(*this), name).internal_object());
    return r;
}

TXMLChildRef TXMLNode::FindChildRef(std::string_view name) const
{
    TXMLChildRef r;
    r.FNode = Opaque(State().Find(N(*this), name).internal_object());
    return r;
}

std::string_view TXMLChildRef::Text() const { return pugi::xml_node(Raw(FNode)).text().get(); }

void TXMLChildRef::SetText(std::string_view text)
{
    const pugi::xml_node n(Raw(FNode));
    WriteText(n, text);
    if (IsXmlKeyTag(n.name())) XmlKeysChanged();   // the reference does not know its document: every stamp moves
}

bool TXMLChildRef::HasAttribute(std::string_view name) const
{
    return static_cast<bool>(FindAttribute(pugi::xml_node(Raw(FNode)), name));
}

Variant TXMLNode::AttributeValue(std::string_view name)
{
    pugi::xml_node n = N(*this);
    const pugi::xml_attribute a = FindAttribute(n, name);
    if (!a) {
        n.append_attribute(std::string(name).c_str());
        return Variant::Null();
    }
    return TextOrNull(a.value());
}

Variant TXMLNode::GetAttribute(std::string_view name) const
{
    const pugi::xml_attribute a = FindAttribute(N(*this), name);
    return a ? TextOrNull(a.value()) : Variant::Null();
}

bool TXMLNode::HasAttribute(std::string_view name) const { return static_cast<bool>(FindAttribute(N(*this), name)); }

namespace {
void WriteAttribute(pugi::xml_node n, std::string_view name, const Variant& v)
{
    if (v.IsNull()) {
        if (pugi::xml_attribute a = FindAttribute(n, name)) n.remove_attribute(a);
        return;
    }
    FindOrAppendAttribute(n, name).set_value(XmlValueToText(v).c_str());
}
}   // namespace

void TXMLNode::SetAttribute(std::string_view name, const Variant& v) { WriteAttribute(N(*this), name, v); }

void TXMLNode::SetAttributeText(std::string_view name, std::string_view text)
{
    FindOrAppendAttribute(N(*this), name).set_value(text.data(), ::strnlen(text.data(), text.size()));
}

bool TXMLNode::RemoveAttribute(std::string_view name)
{
    pugi::xml_node n = N(*this);
    pugi::xml_attribute a = FindAttribute(n, name);
    return a && n.remove_attribute(a);
}

int TXMLNode::AttributeCount() const
{
    int count = 0;
    for (pugi::xml_attribute a = N(*this).first_attribute(); a; a = a.next_attribute()) ++count;
    return count;
}

std::string TXMLNode::AttributeName(int index) const
{
    int i = 0;
    for (pugi::xml_attribute a = N(*this).first_attribute(); a; a = a.next_attribute())
        if (i++ == index) return a.name();
    RaiseIndex(index);
}

Variant TXMLNode::ChildAttribute(std::string_view child, std::string_view name)
{
    const pugi::xml_attribute a = FindAttribute(State().FindOrAppend(N(*this), child), name);
    return a ? TextOrNull(a.value()) : Variant::Null();
}

bool TXMLNode::ChildHasAttribute(std::string_view child, std::string_view name)
{
    return static_cast<bool>(FindAttribute(State().FindOrAppend(N(*this), child), name));
}

void TXMLNode::SetChildAttribute(std::string_view child, std::string_view name, const Variant& v)
{
    WriteAttribute(State().FindOrAppend(N(*this), child), name, v);
}

std::shared_ptr<TXMLNode> TXMLNode::CloneNode(bool deep) const { return CloneNodeAs(NodeClass(), deep); }

std::shared_ptr<TXMLNode> TXMLNode::CloneNodeAs(TXMLNodeClass cls, bool deep) const
{
    return State().CopyOutside(N(*this), cls, deep);
}

std::shared_ptr<TXMLNode> TXMLNode::ImportNode(XmlDocument& target, bool deep) const
{
    const pugi::xml_node n = N(*this);
    State();   // a detached source raises before anything is made
    return XmlBindingsOf(target).CopyOutside(n, NodeClass(), deep);
}

void TXMLNode::RegisterChildNode(std::string_view tag, TXMLNodeClass cls)
{
    if (TXMLNode* owner = ViewOwner()) {
        owner->RegisterChildNode(tag, cls);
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

void TXMLNode::AttachView(const std::shared_ptr<TXMLNode>& held, TXMLNodeCollection& view, std::string_view itemTag,
                          TXMLNodeClass itemClass)
{
    XmlBindingState& state = State();
    TXMLNode& owner = RegistrationTarget();
    view.FViewSelf = held;
    view.FState = &state;
    view.FIsView = true;
    if (!view.FExtra) view.FExtra = std::make_unique<Extra>();
    view.FExtra->viewOwner = &owner;
    view.FClassInfo = nullptr;
    view.FItemTag = std::string(itemTag);
    view.FItemClass = itemClass;
    if (!owner.FClassInfo || owner.FClassInfo->Find(itemTag) != itemClass) owner.RegisterChildNode(itemTag, itemClass);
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
        Batch dead;
        XmlBindingState::Unbind(view, dead, false);
        throw;
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXMLNodeCollection

namespace {
bool IsItem(pugi::xml_node c, const std::string& tag) { return c.type() == pugi::node_element && tag == c.name(); }
}   // namespace

void TXMLNodeCollection::SetItemTag(std::string_view tag, TXMLNodeClass itemClass)
{
    FItemTag = std::string(tag);
    FItemClass = itemClass;
    if (ViewOwner())
        RegisterChildNode(tag, itemClass);
    else
        FIsList = true;
}

int TXMLNodeCollection::Count() const { return static_cast<int>(State().ItemsOf(N(*this), FItemTag).size()); }

TXMLNativeNode* TXMLNodeCollection::ItemAt(int index) const
{
    const auto& items = State().ItemsOf(N(*this), FItemTag);
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return Opaque(items[static_cast<std::size_t>(index)]);
}

std::shared_ptr<TXMLNode> TXMLNodeCollection::Nodes(int index) const
{
    XmlBindingState& state = State();
    const auto& items = state.ItemsOf(N(*this), FItemTag);
    if (index < 0 || index >= static_cast<int>(items.size())) RaiseIndex(index);
    const NodePtr c = items[static_cast<std::size_t>(index)];
    if (TXMLNode* b = state.map.Find(c)) return b->FSelf;
    // An item carries the item tag: its class follows from the tag, without reading the element (a list
    // element without run-time registrations answers its item class).
    if (FIsList && !FExtra) return state.Create(c, FItemClass);
    TXMLNode* owner = ViewOwner();
    return state.Create(c, state.ChildClass(owner ? *owner : *const_cast<TXMLNodeCollection*>(this), FItemTag.c_str()));
}

std::shared_ptr<TXMLNode> TXMLNodeCollection::AddItem(int index)
{
    XmlBindingState& state = State();
    pugi::xml_node n = N(*this);
    pugi::xml_node before;
    if (index != -1) {
        before = pugi::xml_node(Raw(ItemAt(index)));
        if (!before && index != Count()) RaiseIndex(index);
    }
    pugi::xml_node c;
    if (before) {
        c = n.insert_child_before(FItemTag.c_str(), before);
        state.Touch(n);
    } else {
        c = n.append_child(FItemTag.c_str());
        state.Appended(n, c);
    }
    return state.Bind(c, &RegistrationTarget());
}

std::shared_ptr<TXMLNode> TXMLNodeCollection::InsertItem(int index, const std::shared_ptr<TXMLNode>& node)
{
    pugi::xml_node n = N(*this);
    pugi::xml_node before;
    if (index != -1) {
        before = pugi::xml_node(Raw(ItemAt(index)));
        if (!before && index != Count()) RaiseIndex(index);
    }
    return PlaceNode(State(), RegistrationTarget(), n, before, node);
}

void TXMLNodeCollection::Delete(int index)
{
    TXMLNativeNode* c = ItemAt(index);
    if (!c) RaiseIndex(index);
    State().DetachAndRemove(N(*this), pugi::xml_node(Raw(c)));
}

int TXMLNodeCollection::IndexOf(const TXMLNode& item) const
{
    if (!item.IsBound()) return -1;
    const NodePtr target = Raw(item.NativeNode());
    const auto& items = State().ItemsOf(N(*this), FItemTag);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == target) return static_cast<int>(i);
    return -1;
}

int TXMLNodeCollection::Remove(const TXMLNode& item)
{
    const int index = IndexOf(item);
    if (index >= 0) Delete(index);
    return index;
}

void TXMLNodeCollection::Clear()
{
    XmlBindingState& state = State();
    pugi::xml_node n = N(*this);
    Batch dead;
    for (pugi::xml_node c = n.first_child(); c;) {
        const pugi::xml_node next = c.next_sibling();
        if (IsItem(c, FItemTag)) {
            state.DetachSubtree(c, dead);
            n.remove_child(c);
        }
        c = next;
    }
    state.Touch(n);
    state.Bury(std::move(dead));
}

// ---------------------------------------------------------------------------------------------------------
// Document element

std::shared_ptr<TXMLNode> GetDocBinding(XmlDocument& doc, std::string_view tag, TXMLNodeClass cls)
{
    XmlBindingState& state = XmlBindingsOf(doc);
    state.CheckThread();
    state.docTag = std::string(tag);
    state.docClass = cls;
    pugi::xml_document& x = XmlNative(doc);
    pugi::xml_node el = x.document_element();
    if (!el) el = x.append_child(state.docTag.c_str());   // the document node has no position index
    if (!NameIs(el.name(), tag)) return state.Bind(el, nullptr);
    if (const auto* b = XmlBindingState::Found(state.map, el.internal_object())) {
        if ((*b)->NodeClass() == cls) return *b;
        state.DropIndex(el.internal_object());   // kept by the binding that goes
        Batch dead;
        std::shared_ptr<TXMLNode> old = XmlBindingState::Forget(state.map, el.internal_object());
        XmlBindingState::Unbind(*old, dead, true);
        dead.push_back(std::move(old));
        state.Bury(std::move(dead));
    }
    return state.Create(el, cls);
}

std::uint64_t XmlKeyStamp(const TXMLNode& Element, int Depth)
{
    return XmlBindingState::Of(Element).KeyStamp(N(Element), Depth);
}

std::uint64_t XmlKeyWatch(const TXMLNode& Element, const std::shared_ptr<TXMLKeyJournal>& Journal)
{
    return XmlBindingState::Of(Element).KeyWatch(N(Element), Journal);
}

std::shared_ptr<TXMLNode> XmlKeyEventElement(const TXMLNode& Owner, const TXMLKeyEvent& Event)
{
    return XmlBindingState::Of(Owner).Bind(pugi::xml_node(Raw(Event.Element)), nullptr);
}

bool XmlKeyEventItem(const TXMLNode& Owner, const TXMLKeyEvent& Event, int KeyLevel, std::string_view Tag,
                     std::shared_ptr<TXMLNode>& Item)
{
    Item = nullptr;
    if (Event.Level < KeyLevel - 1) return false;
    pugi::xml_node n(Raw(Event.Element));
    if (Event.Level == KeyLevel) {
        if (!NameIs(n.name(), Tag)) return true;   // beside the key: the item's key stays
        n = n.parent();
    }
    Item = XmlBindingState::Of(Owner).Bind(n, nullptr);
    return static_cast<bool>(Item);
}

std::shared_ptr<TXMLNode> DocumentElement(XmlDocument& doc)
{
    pugi::xml_node el = XmlNative(doc).document_element();
    if (!el) return nullptr;
    return XmlBindingsOf(doc).Bind(el, nullptr);
}

}   // namespace plat
