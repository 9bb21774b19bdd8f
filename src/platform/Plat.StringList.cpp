/*
 * Implements a growable list of text lines, each with an untyped object slot, over one vector of
 * items. Every change to the lines bumps a change counter, and that counter together with a number
 * unique to each instance forms the version readers compare to spot changes; object slots and the
 * public settings are not counted. On a sorted list, adding goes through the binary search in Find
 * and the Duplicates policy, while Put, Insert and Move raise. Text, delimited text and name=value
 * access are all built on the item vector, and every comparison goes through the virtual
 * CompareStrings, so case sensitivity or a subclass decides equality and order.
 */
#include "Plat.StringList.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <utility>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Text.h"

namespace plat {

namespace {

[[noreturn]] void IndexError(int index)
{
    throw EListError("Index de liste hors limites (" + std::to_string(index) + ")");
}

[[noreturn]] void SortedError() { throw EListError("Opération non autorisée sur une liste triée"); }

int CompareByList(const TStringList& list, int i, int j);

// Shared by all lists so that every origin number is distinct; relaxed ordering suffices because
// only the uniqueness of the numbers matters.
std::atomic<std::uint64_t> NextOrigin{1};

}   // namespace

TStringList::TOrigin::TOrigin() : Value(NextOrigin.fetch_add(1, std::memory_order_relaxed)) {}

// Assignment takes a fresh number instead of the source's, so a list assigned from another never
// reports the same version as it.
TStringList::TOrigin& TStringList::TOrigin::operator=(const TOrigin&)
{
    Value = NextOrigin.fetch_add(1, std::memory_order_relaxed);
    return *this;
}

int TStringList::Count() const { return int(FItems.size()); }

const std::string& TStringList::Get(int index) const
{
    if (index < 0 || index >= Count()) IndexError(index);
    return FItems[std::size_t(index)].s;
}

void TStringList::Put(int index, const std::string& s)
{
    if (FSorted) SortedError();
    if (index < 0 || index >= Count()) IndexError(index);
    FItems[std::size_t(index)].s = s;
    ++FChanges;
}

void* TStringList::Objects(int index) const
{
    if (index < 0 || index >= Count()) IndexError(index);
    return FItems[std::size_t(index)].obj;
}

void TStringList::PutObject(int index, void* obj)
{
    if (index < 0 || index >= Count()) IndexError(index);
    // The object slot is not part of the version, so no change is counted here.
    FItems[std::size_t(index)].obj = obj;
}

int TStringList::Add(std::string s) { return AddObject(std::move(s), nullptr); }

// Unsorted lists append at the end; sorted ones insert where Find places the line, and the
// returned index is where it landed. Under dupAccept a line equal to existing ones goes in before
// them: adding "b" to [a, b, c] inserts at index 1.
int TStringList::AddObject(std::string s, void* obj)
{
    if (!FSorted) {
        FItems.push_back(Item{std::move(s), obj});
        ++FChanges;
        return Count() - 1;
    }
    int index;
    if (Find(s, index)) {
        // Under dupIgnore the index of the existing line is returned, and nothing is added or
        // counted.
        if (Duplicates == dupIgnore) return index;
        if (Duplicates == dupError) throw EListError("Liste triée : doublons interdits");
    }
    FItems.insert(FItems.begin() + index, Item{std::move(s), obj});
    ++FChanges;
    return index;
}

void TStringList::Insert(int index, const std::string& s)
{
    if (FSorted) SortedError();
    // The index may equal Count, which appends.
    if (index < 0 || index > Count()) IndexError(index);
    FItems.insert(FItems.begin() + index, Item{s, nullptr});
    ++FChanges;
}

void TStringList::Delete(int index)
{
    if (index < 0 || index >= Count()) IndexError(index);
    FItems.erase(FItems.begin() + index);
    ++FChanges;
}

void TStringList::Clear()
{
    FItems.clear();
    ++FChanges;
}

void TStringList::SetCapacity(int Lines)
{
    // Zero or negative sizes are ignored, and reserve never shrinks the vector.
    if (Lines > 0) FItems.reserve(static_cast<std::size_t>(Lines));
}

void TStringList::Exchange(int i, int j)
{
    if (i < 0 || i >= Count()) IndexError(i);
    if (j < 0 || j >= Count()) IndexError(j);
    std::swap(FItems[std::size_t(i)], FItems[std::size_t(j)]);
    ++FChanges;
}

void TStringList::Move(int from, int to)
{
    // A move onto itself returns before any check, so it succeeds even on a sorted list or with an
    // index out of range.
    if (from == to) return;
    if (FSorted) SortedError();
    if (from < 0 || from >= Count()) IndexError(from);
    if (to < 0 || to >= Count()) IndexError(to);
    // to was checked against the full count, and the list is one shorter after the erase, so the
    // insert position is at most the new end: Move(0, 2) on [a, b, c] gives [b, c, a].
    Item it = std::move(FItems[std::size_t(from)]);
    FItems.erase(FItems.begin() + from);
    FItems.insert(FItems.begin() + to, std::move(it));
    ++FChanges;
}

int TStringList::IndexOf(const std::string& s) const
{
    if (FSorted) {
        int index;
        return Find(s, index) ? index : -1;
    }
    // Linear scan with the list's comparison; the first equal line wins.
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(FItems[std::size_t(i)].s, s) == 0) return i;
    return -1;
}

int TStringList::IndexOfName(std::string_view name) const
{
    // Runs for every variable of a template and every default value: no copies, and names of another
    // length are passed over (they never compare equal).
    const std::string_view sep = NameValueSeparator;
    const std::size_t n = name.size();
    for (const auto& it : FItems) {
        const std::string_view s = it.s;
        // Both branches accept a line only when its first separator sits at offset n, which is
        // where Names splits it: with name "a=b" and separator "=", the line "a=b=c" is skipped
        // because its name is "a".
        if (sep.size() == 1) {
            // The first separator must stand right after the name: a line without one there is passed over.
            if (s.size() <= n || s[n] != sep[0] || s.substr(0, n).find(sep[0]) != std::string_view::npos) continue;
        } else if (s.find(sep) != n) {
            continue;
        }
        // The name part is compared with the list's own comparison, and the index is taken from
        // the item's address in the vector.
        if (CompareStrings(s.substr(0, n), name) == 0) return int(&it - FItems.data());
    }
    return -1;
}

bool TStringList::Find(const std::string& s, int& index) const
{
    // Binary search; with duplicates accepted it lands on the first equal line.
    bool found = false;
    int lo = 0, hi = Count() - 1;
    while (lo <= hi) {
        int i = (lo + hi) / 2;
        int c = CompareStrings(FItems[std::size_t(i)].s, s);
        if (c < 0) {
            lo = i + 1;
        } else {
            hi = i - 1;
            if (c == 0) {
                found = true;
                // On a match under dupIgnore or dupError, setting lo = i while hi = i - 1 ends the
                // loop at once, so index is that match.
                if (Duplicates != dupAccept) lo = i;
            }
        }
    }
    // Without a match, lo is where the line would be inserted: finding "b" in [a, c] moves lo to 1
    // past "a" and hi to 0 below "c", giving index 1.
    index = lo;
    return found;
}

void TStringList::Sort() { CustomSort(CompareByList); }

void TStringList::CustomSort(int (*compare)(const TStringList&, int, int))
{
    // A list already marked sorted is left alone; SetSorted sorts before it sets the flag, and
    // SetCaseSensitive clears the flag around its call.
    if (FSorted || Count() < 2) return;
    // Quicksort around the middle line (the pivot index follows that line when it is swapped). Not stable: lines
    // that compare equal may change places, but always the same way for the same lines and comparison.
    auto quick = [&](auto&& self, int l, int r) -> void {
        int i, j;
        do {
            i = l;
            j = r;
            // compare takes indexes rather than strings, so the pivot is named by its index p;
            // when the swap below moves that line, p moves with it.
            int p = (l + r) / 2;
            do {
                while (compare(*this, i, p) < 0) ++i;
                while (compare(*this, j, p) > 0) --j;
                if (i <= j) {
                    if (i != j) std::swap(FItems[std::size_t(i)], FItems[std::size_t(j)]);
                    if (p == i)
                        p = j;
                    else if (p == j)
                        p = i;
                    ++i;
                    --j;
                }
            } while (i <= j);
            // The left part is sorted by recursion and the right part by the outer loop, with l
            // moved up to i.
            if (l < j) self(self, l, j);
            l = i;
        } while (i < r);
    };
    quick(quick, 0, Count() - 1);
    // One change is counted for the whole sort, even when no line moved.
    ++FChanges;
}

void TStringList::Assign(const TStringList& other)
{
    if (&other == this) return;
    // The origin is not copied and the change count is bumped, so the resulting version differs
    // from other's.
    FItems = other.FItems;
    ++FChanges;
    FSorted = other.FSorted;
    FCaseSensitive = other.FCaseSensitive;
    Duplicates = other.Duplicates;
    NameValueSeparator = other.NameValueSeparator;
    LineBreak = other.LineBreak;
    Delimiter = other.Delimiter;
    QuoteChar = other.QuoteChar;
    StrictDelimiter = other.StrictDelimiter;
    WriteBOM = other.WriteBOM;
}

void TStringList::AddStrings(const TStringList& other)
{
    if (&other != this && !FSorted) {
        // Appended in their order: one copy of each line, room made once.
        FItems.insert(FItems.end(), other.FItems.begin(), other.FItems.end());
        ++FChanges;
        return;
    }
    // The sorted path adds line by line through AddObject, so each line is placed in order and the
    // Duplicates policy applies; copying first keeps the source stable while this list grows.
    std::vector<Item> copy = other.FItems;   // other may be this list
    for (const auto& it : copy) AddObject(it.s, it.obj);
}

std::string TStringList::Names(int index) const
{
    const std::string& s = Get(index);
    // The name ends at the first separator, and a line without one has an empty name; an index out
    // of range raises through Get.
    std::size_t p = s.find(NameValueSeparator);
    return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TStringList::ValueFromIndex(int index) const
{
    // A negative index, which IndexOfName returns for a missing name, yields an empty value; an
    // index past the end still raises.
    if (index < 0) return std::string();
    const std::string& s = Get(index);
    std::size_t p = s.find(NameValueSeparator);
    return p == std::string::npos ? std::string() : s.substr(p + NameValueSeparator.size());
}

std::string TStringList::Values(const std::string& name) const
{
    int i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStringList::SetValue(const std::string& name, const std::string& value)
{
    int i = IndexOfName(name);
    if (value.empty()) {
        if (i >= 0) Delete(i);
        return;
    }
    std::string line = name + NameValueSeparator + value;
    if (i < 0) {
        Add(line);
    } else if (FSorted) {
        // The new line may belong elsewhere in the order: take it out and add it back.
        void* obj = FItems[std::size_t(i)].obj;
        Delete(i);
        AddObject(line, obj);
    } else {
        // Unsorted lists keep the line, and its object, at the same index.
        FItems[std::size_t(i)].s = line;
        ++FChanges;
    }
}

std::string TStringList::Text() const
{
    // Every line, the last one included, is followed by LineBreak; an empty list gives an empty
    // string.
    std::string r;
    for (const auto& it : FItems) {
        r += it.s;
        r += LineBreak;
    }
    return r;
}

std::size_t MaxLineCount(std::string_view text)
{
    // Eight bytes at a time, not a call per line: a byte of x ^ LF is zero where x holds a LF, and
    // (b & 0x7F) + 0x7F | b sets the high bit of every byte but a zero one, no carry crossing a byte.
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full, high = 0x8080808080808080ull, lf = 0x0A0A0A0A0A0A0A0Aull;
    const char* const p = text.data();
    const std::size_t n = text.size();
    std::size_t lines = 1, i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x;
        std::memcpy(&x, p + i, sizeof x);
        x ^= lf;
        // One bit per LF at the bottom of its byte, the bytes summed by a multiplication (no popcount
        // instruction is assumed).
        const std::uint64_t ones = (~(((x & low7) + low7) | x) & high) >> 7;
        lines += std::size_t((ones * 0x0101010101010101ull) >> 56);
    }
    for (; i < n; ++i) lines += p[i] == '\n';
    return lines;
}

void TStringList::SetText(std::string_view text)
{
    Clear();
    // Room for every line at once (a text of lone CRs grows as it goes): a listing of a million lines is not
    // moved again and again as it grows.
    FItems.reserve(MaxLineCount(text));
    // Each line goes through Add, so a sorted list places it in order and applies Duplicates.
    ForEachTextLine(text,
                    [&](std::size_t start, std::size_t end) { Add(std::string(text.substr(start, end - start))); });
}

std::string TStringList::DelimitedText() const
{
    // A single empty line is written as two quote characters, because an empty text would read
    // back as no lines at all; an empty line among others is written as nothing between two
    // delimiters.
    if (Count() == 1 && FItems[0].s.empty()) return std::string(2, QuoteChar);
    std::string r;
    bool first = true;
    for (const auto& it : FItems) {
        const std::string& s = it.s;
        bool quote = false;
        for (char c : s) {
            unsigned char u = (unsigned char)c;
            // Without StrictDelimiter, any byte from 1 up to the space forces quotes, because such
            // bytes split items when the text is read back: ["a b", "c"] is written as a b in
            // quotes followed by ,c.
            if (c == QuoteChar || c == Delimiter || (!StrictDelimiter && u >= 1 && u <= ' ')) {
                quote = true;
                break;
            }
        }
        if (!first) r += Delimiter;
        first = false;
        if (quote) {
            r += QuoteChar;
            for (char c : s) {
                r += c;
                if (c == QuoteChar) r += QuoteChar;
            }
            r += QuoteChar;
        } else {
            r += s;
        }
    }
    return r;
}

void TStringList::SetDelimitedText(std::string_view text)
{
    Clear();
    auto blank = [](char c) { return (unsigned char)c >= 1 && (unsigned char)c <= ' '; };
    std::size_t p = 0, n = text.size();
    // Leading blanks are skipped only when blanks act as delimiters.
    if (!StrictDelimiter)
        while (p < n && blank(text[p])) ++p;
    while (p < n) {
        std::string s;
        if (text[p] == QuoteChar) {
            // Quoted item: doubled quotes stand for one; an unclosed quote runs to the end.
            ++p;
            while (p < n) {
                if (text[p] == QuoteChar) {
                    if (p + 1 < n && text[p + 1] == QuoteChar) {
                        s += QuoteChar;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                s += text[p++];
            }
        } else {
            std::size_t start = p;
            while (p < n && text[p] != Delimiter && (StrictDelimiter || (unsigned char)text[p] > ' ')) ++p;
            s.assign(text.substr(start, p - start));
        }
        Add(s);
        if (!StrictDelimiter)
            while (p < n && blank(text[p])) ++p;
        if (p < n && text[p] == Delimiter) {
            // A delimiter that ends the text still stands for an empty last item: "a," reads as
            // "a" and "". Two delimiters in a row also give an empty item, because the next
            // unquoted scan stops at once.
            if (p + 1 == n) Add(std::string());
            do {
                ++p;
            } while (!StrictDelimiter && p < n && blank(text[p]));
        }
    }
}

std::string TStringList::CommaText() const
{
    // The delimiter, quote and strictness are switched to the comma settings, DelimitedText reads
    // them, and the caller's values are put back before returning.
    TStringList& self = const_cast<TStringList&>(*this);
    const char d = Delimiter, q = QuoteChar;
    const bool strict = StrictDelimiter;
    self.Delimiter = ',';
    self.QuoteChar = '"';
    self.StrictDelimiter = false;
    std::string r = DelimitedText();
    self.Delimiter = d;
    self.QuoteChar = q;
    self.StrictDelimiter = strict;
    return r;
}

void TStringList::SetCommaText(std::string_view text)
{
    const char d = Delimiter, q = QuoteChar;
    const bool strict = StrictDelimiter;
    Delimiter = ',';
    QuoteChar = '"';
    StrictDelimiter = false;
    // The caller's settings are restored whether parsing succeeds or raises.
    try {
        SetDelimitedText(text);
    } catch (...) {
        Delimiter = d;
        QuoteChar = q;
        StrictDelimiter = strict;
        throw;
    }
    Delimiter = d;
    QuoteChar = q;
    StrictDelimiter = strict;
}

void TStringList::SetSorted(bool v)
{
    if (v == FSorted) return;
    // Sort runs while FSorted is still false, because CustomSort skips a list already marked
    // sorted; clearing the flag leaves the lines as they are.
    if (v) Sort();
    FSorted = v;
}

void TStringList::SetCaseSensitive(bool v)
{
    if (v == FCaseSensitive) return;
    // A change of case sensitivity counts as a change of version, because lookups and order depend
    // on it.
    FCaseSensitive = v;
    ++FChanges;
    if (FSorted) {
        // The flag is cleared around Sort so that CustomSort does not skip the list; afterwards
        // the lines are in the order of the new comparison.
        FSorted = false;
        Sort();
        FSorted = true;
    }
}

void TStringList::LoadFromFile(const std::string& fileName) { SetText(ReadTextFile(fileName)); }

void TStringList::SaveToFile(const std::string& fileName) const
{
    // The byte-order mark is written only when WriteBOM is set, and Text supplies the line breaks.
    std::string bytes = WriteBOM ? std::string("\xEF\xBB\xBF") : std::string();
    bytes += Text();
    AtomicWriteFile(fileName, bytes);
}

std::vector<std::string> TStringList::ToVector() const
{
    std::vector<std::string> r;
    r.reserve(FItems.size());
    for (const auto& it : FItems) r.push_back(it.s);
    return r;
}

int TStringList::CompareStrings(std::string_view a, std::string_view b) const
{
    // CompareStr compares raw bytes, while CompareText folds only the ASCII letters.
    return FCaseSensitive ? CompareStr(a, b) : CompareText(a, b);
}

namespace {

int CompareByList(const TStringList& list, int i, int j)
{
    // A local subclass may name the protected CompareStrings. The member pointer is called on
    // list, so the call is virtual and a subclass's override decides the order Sort produces.
    struct Access : TStringList {
        static int Cmp(const TStringList& l, std::string_view a, std::string_view b)
        {
            return (l.*(&Access::CompareStrings))(a, b);
        }
    };
    return Access::Cmp(list, list.Get(i), list.Get(j));
}

}   // namespace

}   // namespace plat
