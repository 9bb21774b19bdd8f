#include "Plat.XmlKeys.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

#include "Plat.Exceptions.h"

namespace plat {

namespace {

constexpr int kMaxTags = 8;
constexpr std::size_t kMaxLength = 32;

// Written under the lock at start-up, read without it: a tag is complete before the count covers it.
char Tags[kMaxTags][kMaxLength] = {};
std::atomic<int> TagCount{0};
std::mutex TagsLock;
std::atomic<std::uint64_t> Stamps{1};
std::atomic<std::uint64_t> LastChange{1};

}   // namespace

void RegisterXmlKeyTag(std::string_view tag)
{
    if (tag.empty() || tag.size() >= kMaxLength || tag.find('\0') != std::string_view::npos)
        throw EArgumentError("Nom de clé XML invalide : " + std::string(tag));
    std::lock_guard<std::mutex> lock(TagsLock);
    const int n = TagCount.load(std::memory_order_relaxed);
    for (int i = 0; i < n; ++i)
        if (tag == Tags[i]) return;
    if (n == kMaxTags) throw EInvalidOperation("Trop de clés XML enregistrées.");
    std::memcpy(Tags[n], tag.data(), tag.size());
    Tags[n][tag.size()] = '\0';
    TagCount.store(n + 1, std::memory_order_release);
    XmlKeysChanged();   // an index built before knew nothing of this key's writes
}

bool IsXmlKeyTag(const char* name) noexcept
{
    const int n = TagCount.load(std::memory_order_acquire);
    for (int i = 0; i < n; ++i)
        if (std::strcmp(name, Tags[i]) == 0) return true;
    return false;
}

std::uint64_t NextXmlKeyStamp() noexcept { return Stamps.fetch_add(1, std::memory_order_acq_rel) + 1; }

void XmlKeysChanged() noexcept { LastChange.store(NextXmlKeyStamp(), std::memory_order_release); }

std::uint64_t LastXmlKeysChange() noexcept { return LastChange.load(std::memory_order_acquire); }

}   // namespace plat
