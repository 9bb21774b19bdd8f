#pragma once
// A hashed index of the names of a string list's name=value lines (the text before the list's separator),
// answering as plat::TStringList::IndexOfName: the first line of a name, ASCII letter case ignored unless the
// list is case-sensitive. The index follows the list's version: any change made behind its back is seen at
// the next look-up, and an owner that appends, rewrites or moves a line tells the index, which follows it.
// While the list keeps changing behind its back between look-ups (values being written and read in turn) it
// answers by the list's own scan; it is built once the list stays the same for two look-ups, so a list
// loaded once and then read is scanned once and hashed from then on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plat.StringList.h"

class TXJNameIndex {
public:
    // The first line named Name; -1 when none or when Name is empty. BuildNow: an owner that keeps the
    // index current through Appended and Rewritten has it built at once.
    int Find(const plat::TStringList& List, std::string_view Name, bool BuildNow = false);

    // The owner appended one line to List, whose version was Before just before: an index that was current
    // then takes the new line instead of being rebuilt. Any other case leaves it to the version check.
    // Name: the line's name when the owner knows it (else it is read from the line).
    void Appended(const plat::TStringList& List, const plat::TStringList::TVersion& Before,
                  std::string_view Name = std::string_view());
    // The owner rewrote a line in place without changing its name.
    void Rewritten(const plat::TStringList& List, const plat::TStringList::TVersion& Before);
    // The owner moved line From to To (the lines between shift by one toward From's place) and may have
    // rewritten it there, its name unchanged: the index follows the lines that moved instead of being
    // rebuilt. A list whose names are not all different is left to the version check.
    void Moved(const plat::TStringList& List, const plat::TStringList::TVersion& Before, int From, int To);
    // For an owner about to append the line of Name when it is missing: Find (with the index built at
    // once), and when the name is missing it is entered for the line List.Count() in the same look-up. The
    // owner must append that line at once and call Appended.
    int FindOrEnter(const plat::TStringList& List, std::string_view Name);
    // True when the hashed index is current (for tests and benchmarks).
    bool IsBuilt(const plat::TStringList& List) const;

private:
    // Open addressing over the names' hashes; a slot keeps the line, whose text holds the name, so no name
    // is copied.
    struct TSlot {
        std::uint32_t Hash = 0;
        std::int32_t Line = -1;   // -1: free
    };

    void Build(const plat::TStringList& List);
    bool Current(const plat::TStringList& List) const;
    std::uint32_t HashOf(std::string_view Name) const;
    bool LineIsNamed(const plat::TStringList& List, int Line, std::string_view Name) const;
    // The slot of Name: its line's, or the free one where it would go.
    TSlot& SlotOf(const plat::TStringList& List, std::string_view Name, std::uint32_t Hash);
    void Enter(TSlot& Slot, std::uint32_t Hash, int Line);
    void Grow();
    static bool NameOfLine(const plat::TStringList& List, const std::string& Line, std::string_view& Name);

    // Rebuilds FSlotOfLine from the slots.
    void MapLines(std::size_t Lines);

    std::vector<TSlot> FSlots;   // a power of two, at most half used
    std::size_t FUsed = 0;
    // The slot of each line of the list, -1 for a line whose name is not indexed (none, or a later line of
    // a name): a moved line takes its slot along.
    std::vector<std::int32_t> FSlotOfLine;
    bool FDuplicates = false;   // some name stands on more than one line
    std::int32_t FEnteredSlot = -1;
    plat::TStringList::TVersion FVersion;   // the list's version the index stands for
    std::string FSeparator;
    bool FCaseSensitive = false;
    bool FBuilt = false;
    bool FEntered = false;   // FindOrEnter entered the name of the line being appended
    // The version of the last look-up answered by a scan: a second one at that version builds the index.
    plat::TStringList::TVersion FScannedAt;
    bool FScanned = false;
};
