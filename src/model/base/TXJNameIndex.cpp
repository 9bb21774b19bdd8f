/*
 * Implements the name index as an open-addressed hash table of line numbers, plus an array that
 * maps each line back to its slot. Find answers by the list's own scan until the list stays
 * unchanged across two look-ups; Build then hashes every line once. Appended, Rewritten and Moved
 * let an owner keep the table current without a rebuild. Any case they cannot follow clears FBuilt
 * or leaves the stored version behind, so the next look-up rebuilds. FindOrEnter reserves a slot
 * for a line not yet appended, and Appended then maps that line.
 */
#include "TXJNameIndex.h"

#include <algorithm>
#include <cstring>

namespace {

// Only ASCII letters are folded, the same way in HashOf and LineIsNamed; other bytes compare as
// they are.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

}   // namespace

bool TXJNameIndex::NameOfLine(const plat::TStringList& List, const std::string& Line, std::string_view& Name)
{
    // Only the first separator splits. A line without one has no name and is never indexed.
    const std::size_t p = Line.find(List.NameValueSeparator);
    if (p == std::string::npos) return false;
    Name = std::string_view(Line).substr(0, p);
    return true;
}

std::uint32_t TXJNameIndex::HashOf(std::string_view Name) const
{
    // FNV-1a over the name's bytes, upper-cased first unless the list is case-sensitive, so names
    // that differ only in ASCII case hash alike.
    std::uint64_t h = 0xCBF29CE484222325ull;
    if (FCaseSensitive)
        for (char c : Name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    else
        for (char c : Name) h = (h ^ static_cast<unsigned char>(AsciiUpper(c))) * 0x100000001B3ull;
    // FNV alone leaves the low bits, which choose the slot, to the last letters: mix them all in.
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    // Folded to 32 bits. Slots store only this value, so an equal hash still needs LineIsNamed to
    // confirm the name.
    return static_cast<std::uint32_t>(h ^ (h >> 31));
}

// The line's name (the text before its first separator) is Name.
bool TXJNameIndex::LineIsNamed(const plat::TStringList& List, int Line, std::string_view Name) const
{
    if (Line >= List.Count()) return false;   // the line FindOrEnter entered, not appended yet
    const std::string& s = List.Get(Line);
    const std::size_t n = Name.size();
    // The separator must follow the name directly. For example, with "=" the name "AB" matches
    // "ab=1" case-insensitively but not "ABC=1".
    if (s.size() < n + FSeparator.size() || s.compare(n, FSeparator.size(), FSeparator) != 0) return false;
    if (FCaseSensitive) {
        if (s.compare(0, n, Name) != 0) return false;
    } else {
        for (std::size_t i = 0; i < n; ++i)
            if (AsciiUpper(s[i]) != AsciiUpper(Name[i])) return false;
    }
    // The separator after the name is the line's first one.
    return std::string_view(s).substr(0, n).find(FSeparator) == std::string_view::npos;
}

TXJNameIndex::TSlot& TXJNameIndex::SlotOf(const plat::TStringList& List, std::string_view Name, std::uint32_t Hash)
{
    // The size is a power of two, so the mask wraps the probe. Since the table is at most half
    // used, probing ends at the name's slot or at a free one.
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t i = Hash & mask;; i = (i + 1) & mask) {
        TSlot& s = FSlots[i];
        if (s.Line < 0 || (s.Hash == Hash && LineIsNamed(List, s.Line, Name))) return s;
    }
}

void TXJNameIndex::Enter(TSlot& Slot, std::uint32_t Hash, int Line)
{
    Slot.Hash = Hash;
    Slot.Line = Line;
    ++FUsed;
}

void TXJNameIndex::Grow()
{
    // Doubles the table (16 when empty) and reinserts entries by their stored hash alone; the
    // entries are already distinct, so no name is compared.
    std::vector<TSlot> old(FSlots.empty() ? 16 : FSlots.size() * 2);
    old.swap(FSlots);
    const std::size_t mask = FSlots.size() - 1;
    for (const TSlot& s : old) {
        if (s.Line < 0) continue;
        std::size_t i = s.Hash & mask;
        while (FSlots[i].Line >= 0) i = (i + 1) & mask;
        FSlots[i] = s;
    }
    // Slot numbers changed, so the line-to-slot map is rebuilt at its current length.
    MapLines(FSlotOfLine.size());
}

void TXJNameIndex::MapLines(std::size_t Lines)
{
    // Lines at or past Lines stay unmapped, including a line FindOrEnter entered; Appended pushes
    // that line's entry.
    FSlotOfLine.assign(Lines, -1);
    for (std::size_t i = 0; i < FSlots.size(); ++i) {
        const std::int32_t line = FSlots[i].Line;
        if (line >= 0 && static_cast<std::size_t>(line) < Lines)
            FSlotOfLine[static_cast<std::size_t>(line)] = static_cast<std::int32_t>(i);
    }
}

bool TXJNameIndex::Current(const plat::TStringList& List) const
{
    // Separator or case rule changes alter every name and hash, so either makes the index stale.
    return FBuilt && FVersion == List.Version() && FSeparator == List.NameValueSeparator &&
        FCaseSensitive == List.CaseSensitive();
}

bool TXJNameIndex::IsBuilt(const plat::TStringList& List) const { return Current(List); }

void TXJNameIndex::Build(const plat::TStringList& List)
{
    FSeparator = List.NameValueSeparator;
    FCaseSensitive = List.CaseSensitive();
    std::size_t size = 16;
    while (size < static_cast<std::size_t>(List.Count()) * 2 + 2) size *= 2;
    FSlots.assign(size, TSlot());
    FUsed = 0;
    FDuplicates = false;
    std::string_view name;
    for (int i = 0; i < List.Count(); ++i) {
        if (!NameOfLine(List, List.Get(i), name)) continue;
        const std::uint32_t h = HashOf(name);
        TSlot& s = SlotOf(List, name, h);
        if (s.Line < 0)
            Enter(s, h, i);   // the first line of a name stays
        else
            FDuplicates = true;
    }
    MapLines(static_cast<std::size_t>(List.Count()));
    FVersion = List.Version();
    FBuilt = true;
}

int TXJNameIndex::Find(const plat::TStringList& List, std::string_view Name, bool BuildNow)
{
    if (Name.empty()) return -1;
    if (!Current(List)) {
        const plat::TStringList::TVersion now = List.Version();
        // The first look-up at a version scans and remembers that version; a second look-up at the
        // same version, or BuildNow, builds. A list written between every read therefore never
        // builds.
        if (!BuildNow && !(FScanned && FScannedAt == now)) {
            FScanned = true;
            FScannedAt = now;
            return List.IndexOfName(Name);
        }
        Build(List);
    }
    // A free slot's Line is -1, which is also the not-found answer.
    return SlotOf(List, Name, HashOf(Name)).Line;
}

int TXJNameIndex::FindOrEnter(const plat::TStringList& List, std::string_view Name)
{
    if (Name.empty()) return -1;
    if (!Current(List)) Build(List);
    // Grows before probing so that the slot reference taken next stays valid and the table stays
    // at most half used after the entry.
    if ((FUsed + 1) * 2 > FSlots.size()) Grow();
    const std::uint32_t h = HashOf(Name);
    TSlot& s = SlotOf(List, Name, h);
    if (s.Line >= 0) return s.Line;
    // Returns -1 so the caller appends. FEnteredSlot lets Appended map the new line without
    // probing again.
    Enter(s, h, List.Count());
    FEntered = true;
    FEnteredSlot = static_cast<std::int32_t>(&s - FSlots.data());
    return -1;
}

void TXJNameIndex::Appended(const plat::TStringList& List, const plat::TStringList::TVersion& Before,
                            std::string_view Name)
{
    const bool entered = FEntered;
    FEntered = false;
    // Dropping the index also discards any name FindOrEnter entered. A sorted list may have placed
    // the line somewhere other than the end.
    if (!FBuilt || !(FVersion == Before) || List.Sorted() || List.Count() == 0) {
        FBuilt = false;   // a name entered for a line that went elsewhere must not stand
        return;
    }
    std::int32_t slot = entered ? FEnteredSlot : -1;
    // Without a FindOrEnter entry, the name, given or read from the last line, is entered unless
    // already present. A line without a name maps to -1.
    if (!entered && (!Name.empty() || NameOfLine(List, List.Get(List.Count() - 1), Name))) {
        if ((FUsed + 1) * 2 > FSlots.size()) Grow();
        const std::uint32_t h = HashOf(Name);
        TSlot& s = SlotOf(List, Name, h);
        if (s.Line < 0) {
            Enter(s, h, List.Count() - 1);
            slot = static_cast<std::int32_t>(&s - FSlots.data());
        } else {
            FDuplicates = true;
        }
    }
    // One map entry for each appended line keeps FSlotOfLine the same length as the list.
    FSlotOfLine.push_back(slot);
    FVersion = List.Version();
}

void TXJNameIndex::Rewritten(const plat::TStringList& List, const plat::TStringList::TVersion& Before)
{
    // The name and the line number are unchanged, so only the version moves forward; an index that
    // was not current stays behind.
    if (FBuilt && FVersion == Before) FVersion = List.Version();
}

void TXJNameIndex::Moved(const plat::TStringList& List, const plat::TStringList::TVersion& Before, int From, int To)
{
    const std::size_t lines = FSlotOfLine.size();
    // With duplicate names, a move could change which line of a name comes first, and the map does
    // not record that.
    if (!FBuilt || !(FVersion == Before) || FDuplicates || List.Sorted() || lines != std::size_t(List.Count()) ||
        From < 0 || To < 0 || std::size_t(From) >= lines || std::size_t(To) >= lines) {
        FBuilt = false;
        return;
    }
    // The lines from the lower place to the higher one turn by one; each indexed one takes its new number.
    const auto at = FSlotOfLine.begin();
    if (From < To)
        std::rotate(at + From, at + From + 1, at + To + 1);
    else
        std::rotate(at + To, at + From, at + From + 1);
    // Every indexed slot in the turned range takes the line number it now stands at.
    for (int k = std::min(From, To); k <= std::max(From, To); ++k) {
        const std::int32_t slot = FSlotOfLine[static_cast<std::size_t>(k)];
        if (slot >= 0) FSlots[static_cast<std::size_t>(slot)].Line = k;
    }
    FVersion = List.Version();
}
