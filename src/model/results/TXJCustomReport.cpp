#include "TXJCustomReport.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>

#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.typesunit.h"

namespace {

// Byte offsets of the characters of a UTF-8 text, and of its end: fixed widths count characters. Filled in
// the caller's vector, whose room serves line after line.
void CharStarts(std::string_view s, std::vector<std::size_t>& starts)
{
    starts.clear();
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(s.size());
}

// The delimiters: control characters, the blank and ( ) , / : = [ ].
constexpr bool IsDelimiter(unsigned char c)
{
    if (c <= 32) return true;
    switch (c) {
    case '(':
    case ')':
    case ',':
    case '/':
    case ':':
    case '=':
    case '[':
    case ']': return true;
    default: return false;
    }
}

// The characters that neither delimit a field nor open or close a quote.
constexpr std::array<bool, 256> PlainChars = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c) t[std::size_t(c)] = c != '"' && !IsDelimiter(static_cast<unsigned char>(c));
    return t;
}();

std::string_view KeyView(std::string_view Entry) { return Entry.substr(0, Entry.find('=')); }

// The high bit of each of the eight bytes at p that is above 32 (a byte of 128 and more counts as above).
// A listing's pages are indented by dozens of blanks: eight of them are passed at a time.
inline std::uint64_t AboveBlank(const char* p)
{
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full, high = 0x8080808080808080ull;
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    // (b & 0x7F) + 0x5F sets the high bit for 33 to 127; x itself for 128 and more. No carry crosses a byte.
    return (((x & low7) + 0x5F5F5F5F5F5F5F5Full) | x) & high;
}

// Where the first character above 32 stands in s; its size when none.
inline std::size_t FirstAboveBlank(std::string_view s)
{
    const char* const p = s.data();
    const std::size_t e = s.size();
    std::size_t b = 0;
    for (; e - b >= 8; b += 8)
        if (const std::uint64_t m = AboveBlank(p + b))
            return b + std::size_t(std::countr_zero(m)) / 8;   // bytes in memory order: the lowest first
    while (b < e && static_cast<unsigned char>(p[b]) <= 32) ++b;
    return b;
}

// The text without the blanks and control characters (0 to 32) at its ends, as plat::Trim, without a copy.
inline std::string_view Trimmed(std::string_view s)
{
    const char* const p = s.data();
    const std::size_t b = FirstAboveBlank(s);
    std::size_t e = s.size();
    for (; e - b >= 8; e -= 8)
        if (const std::uint64_t m = AboveBlank(p + e - 8)) {
            e -= std::size_t(std::countl_zero(m)) / 8;
            break;
        }
    while (e > b && static_cast<unsigned char>(p[e - 1]) <= 32) --e;
    return s.substr(b, e - b);
}

int LineOf(const std::string& Entry)
{
    int n = 0;
    const std::size_t eq = Entry.find('=');
    if (eq == std::string::npos || !plat::TryStrToInt(std::string_view(Entry).substr(eq + 1), n))
        throw EXJReportError("Index de listage invalide : " + Entry);
    return n;
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJTextHash, TXJTextEqual

std::size_t TXJTextHash::operator()(std::string_view s) const noexcept
{
    // FNV-1a over the bytes, ASCII letters in upper case.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        h = (h ^ (u >= 'a' && u <= 'z' ? u - 32 : u)) * 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}

bool TXJTextEqual::operator()(std::string_view a, std::string_view b) const noexcept { return plat::SameText(a, b); }

// ---------------------------------------------------------------------------------------------------------
// TXJListingLines

namespace {

// From two large pages on, a block is mapped apart, in large pages where the system grants them: a reader that
// goes from report to report across a listing of some megabytes would otherwise miss the processor's table of
// addresses at each report, in pages of 4 KB.
constexpr std::size_t kLargeBlock = std::size_t(4) << 20;
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kPage = 4096;

// The large blocks handed out (with the size mapped) and those freed since, kept for the next listing: a
// listing read again (a run's results read once more, the next run's) then finds its room mapped, where a
// fresh mapping costs a fault and a cleared page for each of its pages. A kept block is given back to the
// system lazily (MADV_FREE): the system takes its pages when it needs them, and nothing is paid otherwise.
struct TLargeBlocks {
    static constexpr std::size_t MostKept = 4;   // the text and line table of two listings
    std::mutex Lock;
    std::vector<std::pair<void*, std::size_t>> Live, Kept;   // Kept: the most recent last
};

TLargeBlocks& LargeBlocks()
{
    static auto* blocks = new TLargeBlocks;   // never destroyed: blocks may be freed by static destructors
    return *blocks;
}

}   // namespace

void* XJListingBlockAlloc(std::size_t Bytes)
{
    if (Bytes < kLargeBlock) return ::operator new(Bytes);
    TLargeBlocks& blocks = LargeBlocks();
    {
        // The smallest kept block that holds Bytes, if it is not more than twice as large.
        const std::lock_guard<std::mutex> lock(blocks.Lock);
        auto best = blocks.Kept.end();
        for (auto it = blocks.Kept.begin(); it != blocks.Kept.end(); ++it)
            if (it->second >= Bytes && it->second / 2 <= Bytes &&
                (best == blocks.Kept.end() || it->second < best->second))
                best = it;
        if (best != blocks.Kept.end()) {
            void* const block = best->first;
            blocks.Live.push_back(*best);
            blocks.Kept.erase(best);
            return block;
        }
    }
    // Mapped at a boundary of the system's large pages, so that all of it can stand in them.
    const std::size_t mapped = (Bytes + kPage - 1) / kPage * kPage;
    char* const raw = static_cast<char*>(
        ::mmap(nullptr, mapped + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (raw == MAP_FAILED) throw std::bad_alloc();
    char* const block = raw + (kHugePage - reinterpret_cast<std::uintptr_t>(raw) % kHugePage) % kHugePage;
    if (block > raw) ::munmap(raw, static_cast<std::size_t>(block - raw));
    if (raw + kHugePage > block) ::munmap(block + mapped, static_cast<std::size_t>(raw + kHugePage - block));
#ifdef MADV_HUGEPAGE
    ::madvise(block, mapped, MADV_HUGEPAGE);   // a wish: the system may keep pages of 4 KB
#endif
    const std::lock_guard<std::mutex> lock(blocks.Lock);
    blocks.Live.emplace_back(block, mapped);
    return block;
}

void XJListingBlockFree(void* Block, std::size_t Bytes) noexcept
{
    if (Bytes < kLargeBlock) {
        ::operator delete(Block);
        return;
    }
    TLargeBlocks& blocks = LargeBlocks();
    std::pair<void*, std::size_t> dropped{nullptr, 0};
    {
        const std::lock_guard<std::mutex> lock(blocks.Lock);
        const auto it =
            std::find_if(blocks.Live.begin(), blocks.Live.end(), [&](const auto& b) { return b.first == Block; });
        std::size_t mapped = Bytes;
        if (it != blocks.Live.end()) {
            mapped = it->second;
            blocks.Live.erase(it);
        }
#ifdef MADV_FREE
        if (::madvise(Block, mapped, MADV_FREE) == 0) {
            blocks.Kept.emplace_back(Block, mapped);
            if (blocks.Kept.size() > TLargeBlocks::MostKept) {
                dropped = blocks.Kept.front();
                blocks.Kept.erase(blocks.Kept.begin());
            }
        } else
#endif
            dropped = {Block, mapped};
    }
    if (dropped.first) ::munmap(dropped.first, dropped.second);
}

void XJListingIndexError(int index)
{
    throw plat::EListError("Index de liste hors limites (" + std::to_string(index) + ")");
}

const std::string& TXJListingLines::Get(int index) const
{
    const std::string_view line = View(index);
    auto it = FMade.find(index);
    if (it == FMade.end()) it = FMade.emplace(index, std::string(line)).first;
    return it->second;
}

void TXJListingLines::Clear()
{
    // The room of a large listing goes back with it.
    decltype(FText)().swap(FText);
    decltype(FLines)().swap(FLines);
    FMade.clear();
}

void TXJListingLines::SetText(std::string_view Text)
{
    Clear();
    FText.assign(Text.begin(), Text.end());
    Split();
}

void TXJListingLines::LoadFromFile(const std::string& FileName)
{
    Clear();
    // A regular file of the size it says is read straight into the listing's room; anything else (no file, a
    // folder, a file that changes while read) as the string list reads it, with its errors.
    bool read = false;
    if (const int fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            FText.resize(static_cast<std::size_t>(st.st_size));
            std::size_t got = 0;
            for (ssize_t n = 1; got < FText.size() && n > 0;) {
                n = ::read(fd, FText.data() + got, FText.size() - got);
                if (n > 0) got += static_cast<std::size_t>(n);
                if (n < 0 && errno == EINTR) n = 1;
            }
            char more = 0;
            read = got == FText.size() && ::read(fd, &more, 1) == 0;
        }
        ::close(fd);
    }
    if (!read) {
        const std::string text = plat::ReadTextFile(FileName);
        FText.assign(text.begin(), text.end());
    } else if (const std::string_view bytes(FText.data(), FText.size());
               bytes.starts_with("\xEF\xBB\xBF") || !plat::IsValidUtf8(bytes)) {
        // UTF-8 without a mark is the text as it stands; anything else decoded as the string list decodes it.
        const std::string text = plat::DecodeFileText(bytes);
        FText.assign(text.begin(), text.end());
    }
    Split();
}

void TXJListingLines::AddStrings(const plat::TStringList& Lines)
{
    std::size_t size = FText.size();
    for (int i = 0; i < Lines.Count(); ++i) size += Lines.Get(i).size();
    FText.reserve(size);
    FLines.reserve(FLines.size() + static_cast<std::size_t>(Lines.Count()) + 1);
    // The lines follow one another without a break; the closing entry moves to the new end.
    if (!FLines.empty()) FLines.pop_back();
    for (int i = 0; i < Lines.Count(); ++i) {
        FLines.push_back(std::uint64_t(FText.size()) << 2);
        const std::string& line = Lines.Get(i);
        FText.insert(FText.end(), line.begin(), line.end());
    }
    if (!FLines.empty()) FLines.push_back(std::uint64_t(FText.size()) << 2);
}

std::vector<std::string> TXJListingLines::ToVector() const
{
    std::vector<std::string> v;
    v.reserve(FLines.size());
    for (int i = 0; i < Count(); ++i) v.emplace_back(View(i));
    return v;
}

void TXJListingLines::Prefetch(int First, int Last, bool Text) const noexcept
{
    First = std::max(First, 0);
    Last = std::min(Last, Count() - 1);
    if (First > Last) return;
    // Each cache line of [from, to), at most 64 (a report's worth: 4 KB).
    const auto bring = [](const void* from, const void* to) {
        constexpr std::uintptr_t cacheLine = 64;
        const auto end = reinterpret_cast<std::uintptr_t>(to);
        auto at = reinterpret_cast<std::uintptr_t>(from) & ~(cacheLine - 1);
        for (int n = 0; at < end && n < 64; at += cacheLine, ++n) __builtin_prefetch(reinterpret_cast<const void*>(at));
    };
    bring(FLines.data() + First, FLines.data() + Last + 2);
    if (Text)
        bring(FText.data() + BeginOf(static_cast<std::size_t>(First)),
              FText.data() + EndOf(static_cast<std::size_t>(Last)));
    // The compiler finds no effect in a prefetch and would drop the calls of a function that only prefetches.
    asm volatile("");
}

void TXJListingLines::Split()
{
    // Room for lines of 16 bytes on average (a listing's run longer) without a pass to count them: room the
    // table does not reach costs nothing.
    const std::string_view text(FText.data(), FText.size());
    FLines.reserve(text.size() / 16 + 64);
    std::size_t lastEnd = 0;
    plat::ForEachTextLine(text, [&](std::size_t start, std::size_t end) {
        if (!FLines.empty()) FLines.back() |= start - lastEnd;
        FLines.push_back(std::uint64_t(start) << 2);
        lastEnd = end;
    });
    if (FLines.empty()) return;
    FLines.back() |= text.size() - lastEnd;
    FLines.push_back(std::uint64_t(text.size()) << 2);
}

// ---------------------------------------------------------------------------------------------------------
// TXJReportLines

const std::string& TXJReportLines::Get(int index) const
{
    if (index < 0 || index >= FCount) XJListingIndexError(index);
    return FListing ? FListing->Get(FFirst + index) : FLines->Get(FFirst + index);
}

void TXJReportLines::Clear()
{
    FLines = nullptr;
    FListing = nullptr;
    FFirst = 0;
    FCount = 0;
    FOwn.reset();
}

void TXJReportLines::SetRange(const plat::TStringList& Lines, int First, int Count)
{
    FOwn.reset();
    FLines = &Lines;
    FListing = nullptr;
    FFirst = std::max(First, 0);
    FCount = std::max(Count, 0);
}

void TXJReportLines::SetRange(const TXJListingLines& Lines, int First, int Count)
{
    FOwn.reset();
    FLines = nullptr;
    FListing = &Lines;
    FFirst = std::max(First, 0);
    FCount = std::max(Count, 0);
}

void TXJReportLines::Assign(const plat::TStringList& Lines)
{
    auto own = std::make_shared<plat::TStringList>();
    own->Assign(Lines);
    FLines = own.get();
    FListing = nullptr;
    FFirst = 0;
    FCount = own->Count();
    FOwn = std::move(own);
}

void TXJReportLines::SetText(std::string_view Text)
{
    auto own = std::make_shared<plat::TStringList>();
    own->SetText(Text);
    FLines = own.get();
    FListing = nullptr;
    FFirst = 0;
    FCount = own->Count();
    FOwn = std::move(own);
}

std::vector<std::string> TXJReportLines::ToVector() const
{
    std::vector<std::string> v;
    v.reserve(static_cast<std::size_t>(FCount));
    for (int i = 0; i < FCount; ++i) v.emplace_back(View(i));
    return v;
}

// ---------------------------------------------------------------------------------------------------------
// TXJNameRows

bool TXJNameRows::Usable(const plat::TStringList& List) const
{
    // The look-ups of a sorted or case-sensitive list, or of another separator, stay the list's own.
    return !List.Sorted() && !List.CaseSensitive() && List.NameValueSeparator == "=";
}

void TXJNameRows::Enter(const std::string& Line, int Row) const
{
    FWhole.try_emplace(Line, Row);
    if (const std::size_t eq = Line.find('='); eq != std::string::npos) FNames.try_emplace(Line.substr(0, eq), Row);
}

void TXJNameRows::Sync(const plat::TStringList& List) const
{
    if (FBuilt && FVersion == List.Version()) return;
    FWhole.clear();
    FNames.clear();
    for (int i = 0; i < List.Count(); ++i) Enter(List.Get(i), i);
    FVersion = List.Version();
    FBuilt = true;
}

int TXJNameRows::IndexOf(const plat::TStringList& List, std::string_view Name) const
{
    if (!Usable(List)) return List.IndexOf(std::string(Name));
    Sync(List);
    const auto it = FWhole.find(Name);
    return it == FWhole.end() ? -1 : it->second;
}

int TXJNameRows::IndexOfName(const plat::TStringList& List, std::string_view Name) const
{
    if (!Usable(List)) return List.IndexOfName(Name);
    // A name holding the separator is the name of no line.
    if (Name.find('=') != std::string_view::npos) return -1;
    Sync(List);
    const auto it = FNames.find(Name);
    return it == FNames.end() ? -1 : it->second;
}

int TXJNameRows::Add(plat::TStringList& List, std::string Line)
{
    const bool inStep = FBuilt && FVersion == List.Version() && Usable(List);
    const int row = List.Add(std::move(Line));
    if (inStep) {
        Enter(List.Get(row), row);
        FVersion = List.Version();
    }
    return row;
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomSimulationReport

TXJCustomSimulationReport::TXJCustomSimulationReport(TXJCustomExtractor* cExtractor) : FExtractor(cExtractor) {}

void TXJCustomSimulationReport::Clear()
{
    ReportsList.Clear();
    NamesList.Clear();
    slFile.Clear();
    ListeRap.Clear();
    Report.Clear();
    FReportName.clear();
    FInfoLine = -1;
}

const std::string& TXJCustomSimulationReport::InfoReport() const
{
    if (FInfoLine >= 0 && FInfoLine < slFile.Count())
        FInfoReport.assign(slFile.View(FInfoLine));
    else
        FInfoReport.clear();
    return FInfoReport;
}

void TXJCustomSimulationReport::Execute()
{
    FDefined = false;
    ReportsList.Clear();
    NamesList.Clear();
    FLookup.Clear(0);
    if (slFile.Count() == 0) return;
    std::string prefix;   // of the hourly pages, from the last "HOURLY DATA FILE" line
    // The first characters of the titles, in capitals (titles are found in either case): most lines begin
    // with none of them. A title "" would mark every line. Then their first two: of the lines that begin with
    // a title's first character, most go no further. A title of one character lets every such line through.
    const auto upper = [](char c) { return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c); };
    std::array<bool, 256> opens{};
    bool anyLine = false;
    std::vector<std::pair<unsigned char, unsigned char>> heads;
    bool anyHead = false;
    for (int t = 0; t < Title.Count() && !anyLine; ++t) {
        const std::string& title = Title.Get(t);
        if (title.empty()) {
            anyLine = true;
            opens.fill(true);
            continue;
        }
        opens[upper(title[0])] = true;
        if (title.size() == 1)
            anyHead = true;
        else
            heads.emplace_back(upper(title[0]), upper(title[1]));
    }
    const auto mayOpen = [&](std::string_view line, std::size_t b) {
        if (anyHead || anyLine) return true;
        if (b + 1 >= line.size()) return false;
        const std::pair<unsigned char, unsigned char> head(upper(line[b]), upper(line[b + 1]));
        return std::find(heads.begin(), heads.end(), head) != heads.end();
    };
    try {
        // The title lines first (line, title), the entries then made with their lists' room known.
        std::vector<std::pair<int, int>> titles;
        const int count = slFile.Count();
        for (int L = 0; L < count; ++L) {
            const std::string_view line = slFile.View(L);
            // The first character past the leading blanks decides most lines; the whole trim only then.
            const std::size_t b = FirstAboveBlank(line);
            if (b == line.size() ? !anyLine : !opens[upper(line[b])] || !mayOpen(line, b)) continue;
            const std::string_view S = Trimmed(line);
            for (int t = 0; t < Title.Count(); ++t)
                if (plat::StartsText(Title.Get(t), S)) {
                    titles.emplace_back(L, t);
                    break;
                }
        }
        ReportsList.SetCapacity(static_cast<int>(titles.size()) + 1);
        NamesList.SetCapacity(static_cast<int>(titles.size()) + 1);
        // The look-up tables follow the entries as they are made.
        FLookup.Lines.reserve(titles.size() + 1);
        for (const auto& [L, j] : titles) {
            const std::string_view line = slFile.View(L);
            const std::string_view S = Trimmed(line);
            const std::string& title = Title.Get(j);
            std::string_view key = S;
            if (j <= 1) {
                key = Trimmed(S.substr(title.size()));
                key = key.substr(0, key.find(' '));
            } else if (j <= 4)
                key = title;
            if (ReportsList.Count() == 0 && L > 0) {
                ReportsList.Add("info=0");
                NamesList.Add("info");
                FLookup.Enter("info=0", "info", 0);
            }
            std::string name;
            if (j == 0) {
                // The last word before "WEATHER".
                const std::string_view head = Trimmed(line.substr(0, line.find("WEATHER")));
                name = std::string(Trimmed(head.substr(head.rfind(' ') + 1)));
                if (name.empty()) name = "?";
            } else if (j == 1) {
                if (L < 3) throw EXJReportError("Page horaire sans en-tête à la ligne " + std::to_string(L + 1));
                const std::string above = plat::Trim(slFile.View(L - 3));
                if (above.find("HOURLY DATA FILE") != std::string::npos)
                    prefix = plat::Trim(plat::Copy(above, 17, 4)) + plat::RightStr(above, 1);
                std::string page = "PAGE";
                if (const std::size_t p = plat::Pos("PAGE", line); p > 0)
                    page = plat::Trim(plat::Copy(line, static_cast<std::ptrdiff_t>(p) + 5, 80));
                name = prefix + " " + page;
            } else if (j <= 4)
                name = title;
            const int start = j == 2 ? L - 1 : L;
            std::array<char, 16> digits;
            const char* const last = std::to_chars(digits.data(), digits.data() + digits.size(), start).ptr;
            std::string entry;
            entry.reserve(key.size() + 1 + static_cast<std::size_t>(last - digits.data()));
            entry.append(key).append(1, '=').append(digits.data(), static_cast<std::size_t>(last - digits.data()));
            const std::string_view entryKey = KeyView(entry);
            FLookup.Enter(entry, entryKey, entryKey.size() == key.size() ? start : TLookup::NoLine);
            ReportsList.Add(std::move(entry));
            // Kept parallel to the entries, also for titles that name nothing.
            NamesList.Add(std::move(name));
        }
        FDefined = slFile.Count() > 1;
    } catch (const EXJReportError&) {
        FDefined = false;
    }
    FLookup.Version = ReportsList.Version();
    FLookup.Built = FLookup.Lines.size() == static_cast<std::size_t>(ReportsList.Count());
}

void TXJCustomSimulationReport::TLookup::Clear(int Entries)
{
    Keys.clear();
    Lines.clear();
    Lines.reserve(static_cast<std::size_t>(Entries));
    Built = false;
}

void TXJCustomSimulationReport::TLookup::Enter(std::string_view Entry, std::string_view Key, int Line)
{
    const int row = static_cast<int>(Lines.size());
    if (Line == NoLine && Key.size() < Entry.size()) {
        int parsed = 0;
        if (plat::TryStrToInt(Entry.substr(Key.size() + 1), parsed)) Line = parsed;
    }
    Lines.push_back(Line);
    auto it = Keys.find(Key);
    if (it == Keys.end()) it = Keys.emplace(std::string(Key), TKeyRows()).first;
    TKeyRows& of = it->second;
    of.Ordered =
        of.Ordered && Line != NoLine && (of.Rows.empty() || Lines[static_cast<std::size_t>(of.Rows.back())] <= Line);
    of.Rows.push_back(row);
}

const TXJCustomSimulationReport::TLookup& TXJCustomSimulationReport::Lookup() const
{
    if (FLookup.Built && FLookup.Version == ReportsList.Version()) return FLookup;
    FLookup.Clear(ReportsList.Count());
    for (int i = 0; i < ReportsList.Count(); ++i) {
        const std::string& entry = ReportsList.Get(i);
        FLookup.Enter(entry, KeyView(entry), TLookup::NoLine);
    }
    FLookup.Version = ReportsList.Version();
    FLookup.Built = true;
    return FLookup;
}

int TXJCustomSimulationReport::EntryRow(const std::string& Name) const
{
    const TLookup& lookup = Lookup();
    if (Name.find('=') == std::string::npos) {
        const auto it = lookup.Keys.find(std::string_view(Name));
        return it == lookup.Keys.end() ? -1 : it->second.Rows.front();
    }
    // A whole entry is one of its key's: found by its start line where the key's entries hold theirs in order
    // (as the index makes them), else by a walk over the key's entries. The first equal entry, any case.
    const auto it = lookup.Keys.find(KeyView(Name));
    if (it == lookup.Keys.end()) return -1;
    const std::vector<int>& rows = it->second.Rows;
    const auto same = [&](int i) { return plat::SameText(ReportsList.Get(i), Name); };
    int line = 0;
    if (it->second.Ordered && plat::TryStrToInt(std::string_view(Name).substr(KeyView(Name).size() + 1), line)) {
        const auto lineAt = [&](int i) { return lookup.Lines[static_cast<std::size_t>(i)]; };
        auto at = std::lower_bound(rows.begin(), rows.end(), line, [&](int i, int l) { return lineAt(i) < l; });
        for (; at != rows.end() && lineAt(*at) == line; ++at)
            if (same(*at)) return *at;
        return -1;
    }
    for (const int i : rows)
        if (same(i)) return i;
    return -1;
}

bool TXJCustomSimulationReport::GetListe(const std::string& Name)
{
    ListeRap.Clear();
    FListeRows.clear();
    const TLookup& lookup = Lookup();
    if (const auto it = lookup.Keys.find(std::string_view(Name)); it != lookup.Keys.end()) {
        for (int i : it->second.Rows) ListeRap.Add(ReportsList.Get(i));
        FListeRows = it->second.Rows;
    }
    FListeRowsOf = ListeRap.Version();
    FListeRowsIn = ReportsList.Version();
    return ListeRap.Count() > 0;
}

std::unique_ptr<plat::TStringList> TXJCustomSimulationReport::GetListeSL(const std::string& Name) const
{
    auto sl = std::make_unique<plat::TStringList>();
    const TLookup& lookup = Lookup();
    if (const auto it = lookup.Keys.find(std::string_view(Name)); it != lookup.Keys.end())
        for (int i : it->second.Rows) sl->Add(ReportsList.Get(i));
    return sl;
}

bool TXJCustomSimulationReport::GetReport(const std::string& cName)
{
    // A whole entry, else the first entry of the key.
    const int row = EntryRow(cName);
    return row >= 0 && ExtractEntry(row);
}

bool TXJCustomSimulationReport::GetReport(int no)
{
    if (no < 0 || no >= ListeRap.Count()) return false;
    if (!(FListeRowsOf == ListeRap.Version() && FListeRowsIn == ReportsList.Version())) {
        // ListeRap was filled otherwise than by GetListe: each line found as GetReport by name finds it.
        FListeRows.assign(static_cast<std::size_t>(ListeRap.Count()), -1);
        for (int i = 0; i < ListeRap.Count(); ++i) FListeRows[static_cast<std::size_t>(i)] = EntryRow(ListeRap.Get(i));
        FListeRowsOf = ListeRap.Version();
        FListeRowsIn = ReportsList.Version();
    }
    // The next occurrence's text and the one after's places brought near while this one is read.
    if (const std::size_t next = static_cast<std::size_t>(no) + 1; next < FListeRows.size()) {
        PrefetchEntry(FListeRows[next], true);
        if (next + 1 < FListeRows.size()) PrefetchEntry(FListeRows[next + 1], false);
    }
    const int row = FListeRows[static_cast<std::size_t>(no)];
    return row >= 0 && ExtractEntry(row);
}

std::unique_ptr<plat::TStringList> TXJCustomSimulationReport::CopyListe()
{
    auto copy = std::make_unique<plat::TStringList>(ListeRap);
    FListeFrom = copy->Version();
    FListeKept = ListeRap.Version();
    return copy;
}

void TXJCustomSimulationReport::KeepListe(const plat::TStringList& List)
{
    if (FListeFrom == List.Version() && FListeKept == ListeRap.Version()) return;
    // Lines equal already (as GetListe left them) are kept, with what is known of them.
    bool same = ListeRap.Count() == List.Count();
    for (int i = 0; same && i < List.Count(); ++i) same = ListeRap.Get(i) == List.Get(i);
    if (!same) ListeRap.Assign(List);
    FListeFrom = List.Version();
    FListeKept = ListeRap.Version();
}

bool TXJCustomSimulationReport::ExtractEntry(int Index)
{
    if (Index < NamesList.Count())
        FReportName.assign(NamesList.Get(Index));
    else
        FReportName.clear();
    const int count = slFile.Count();
    // The start lines read once per index (an entry that holds none raises its error here, as it is reached).
    const std::vector<int>& lines = Lookup().Lines;
    const auto lineOf = [&](int i) {
        const int l = lines[static_cast<std::size_t>(i)];
        return l == TLookup::NoLine ? LineOf(ReportsList.Get(i)) : l;
    };
    const int S = lineOf(Index) + (Index > 0 ? FOfsBeg : 0);
    const int E = Index + 1 < ReportsList.Count() ? lineOf(Index + 1) - FOfsEnd : count;
    const int first = std::max(S, 0);
    Report.SetRange(slFile, first, std::min(count - 1, std::max(S, E)) - first + 1);
    FInfoLine = S >= 3 && S - 3 < count ? S - 3 : -1;
    return true;
}

void TXJCustomSimulationReport::PrefetchEntry(int Index, bool Text) const noexcept
{
    const std::vector<int>& lines = FLookup.Lines;
    if (!FLookup.Built || Index < 0 || static_cast<std::size_t>(Index) >= lines.size()) return;
    const int first = lines[static_cast<std::size_t>(Index)];
    const int next = static_cast<std::size_t>(Index) + 1 < lines.size() ? lines[static_cast<std::size_t>(Index) + 1]
                                                                        : slFile.Count();
    if (first == TLookup::NoLine || next == TLookup::NoLine) return;
    slFile.Prefetch(first, next - 1, Text);
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomReport

TXJCustomReport::TXJCustomReport(TXJCustomExtractor* cExtractor, const std::string& cID)
    : FID(cID), FExtractor(cExtractor)
{}

TXJCalculationType TXJCustomReport::TypeOfCalc() const { return FExtractor ? FExtractor->TypeOfCalc() : ctUndefined; }

TXJCustomSimulationReport* TXJCustomReport::Index() const { return FExtractor ? FExtractor->SimReport() : nullptr; }

int TXJCustomReport::NbReports() const { return Index() ? Index()->ListeRap.Count() : 0; }

std::string TXJCustomReport::ReportName() const { return Index() ? Index()->ReportName() : std::string(); }

void TXJCustomReport::ReadReport()
{
    const TXJCalculationType calc = TypeOfCalc();
    FDefined = calc == ctDOE22;
    TXJCustomSimulationReport* index = Index();
    if (!index || !index->GetListe(FID)) return;
    FIsDoe21 = calc == ctDOE2;
    try {
        // A reader may look further into the index: the occurrences are taken from a copy.
        const std::unique_ptr<plat::TStringList> list = index->CopyListe();
        for (int i = 0; i < list->Count(); ++i) {
            index->KeepListe(*list);
            GetReport(i);
            if (FIsDoe21)
                Execute21();
            else
                Execute22();
        }
        FDefined = true;
    } catch (const EXJReportError&) {
        // what was read stays; the report counts as not read
    }
}

void TXJCustomReport::Execute21()
{
    // the DOE-2.1E layout: nothing here
}

void TXJCustomReport::Execute22()
{
    // the DOE-2.2 layout: nothing here
}

bool TXJCustomReport::GetReport(const std::string& Name)
{
    slReport.Clear();
    Reset();
    TXJCustomSimulationReport* index = Index();
    if (!index || !index->GetReport(Name)) return false;
    slReport = index->Report;
    return true;
}

bool TXJCustomReport::GetReport(int no)
{
    slReport.Clear();
    Reset();
    TXJCustomSimulationReport* index = Index();
    if (!index || !index->GetReport(no)) return false;
    slReport = index->Report;
    FReportNo = no;
    return true;
}

void TXJCustomReport::ClearFields()
{
    FPnbStrings = 0;
    FPnbValues = 0;
    FPdebValue = -1;
    FPstrings.clear();
    FPvalues.clear();
    FPvalueFields.clear();
    if (!FPadded.empty()) FPadded.clear();
}

void TXJCustomReport::Reset()
{
    FPptr = 0;
    FPptrFinSec = 0;
    FPline = {};
    ClearFields();
}

bool TXJCustomReport::AtEnd() const { return FPptr >= slReport.Count(); }

bool TXJCustomReport::AtSectionEnd() const { return FPptr >= FPptrFinSec; }

void TXJCustomReport::AddString(const std::string& s, bool zero)
{
    FPadded.push_back(s);
    AddField(FPadded.back(), zero);
}

void TXJCustomReport::AddField(std::string_view s, bool zero)
{
    // Most fields come cut at blanks already.
    const bool trimmed =
        !s.empty() && static_cast<unsigned char>(s.front()) > 32 && static_cast<unsigned char>(s.back()) > 32;
    const std::string_view field = trimmed ? s : Trimmed(s);
    FPstrings.push_back(field);
    ++FPnbStrings;
    double v = 0;
    bool number = false;
    const char first = field.empty() ? '\0' : field[0];
    const std::string& sep = FileFormatSettings.DecimalSeparator;
    const char mark = sep.empty() ? '.' : sep[0];
    if (zero && first == '*')
        number = true;   // an overflow mark of the engine
    else if ((first >= '0' && first <= '9') || first == '-' || first == '+' || first == mark) {
        // Only these begin a number: words, most of a report's fields, are not handed to the converter; plain
        // decimals, most of its numbers, are read here.
        const char* const end = field.data() + field.size();
        const bool sign = first == '-' || first == '+';
        double plain = 0;
        if (sep.size() <= 1 && plat::ReadPlainDecimal(field.data() + sign, end, mark, plain) == end) {
            v = first == '-' ? -plain : plain;
            number = true;
        } else
            number = plat::TryStrToFloat(field, v, FileFormatSettings);
    }
    if (!number) return;
    FPvalues.push_back(v);
    FPvalueFields.push_back(FPnbStrings - 1);
    ++FPnbValues;
    if (FPdebValue < 0) FPdebValue = FPnbStrings - 1;
}

bool TXJCustomReport::GetLine(int lstr0, int lstr1, bool TrimL)
{
    ClearFields();
    if (lstr1 == 0) lstr1 = lstr0;
    while (FPnbStrings == 0 && !AtEnd()) {
        const std::string_view raw = slReport.View(FPptr++);
        FPline = TrimL ? Trimmed(raw) : raw;
        // A line of ASCII, as the engines write them, needs no table of character offsets.
        const bool ascii = plat::IsAscii(FPline);
        if (ascii && lstr0 == 0 && lstr1 == 0) {
            SplitDelimited(!TrimL);
            continue;
        }
        std::vector<std::size_t>& at = FPcharStarts;
        if (!ascii) CharStarts(FPline, at);
        const std::size_t len = ascii ? FPline.size() : at.size() - 1;
        auto off = [&](std::size_t k) { return ascii ? k : at[k]; };
        auto field = [&](std::size_t from, std::size_t to) {   // characters [from, to)
            return FPline.substr(off(from), off(std::min(to, len)) - off(from));
        };
        int width = lstr0;
        bool quoted = false;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= len; ++i) {
            const std::size_t n = i - start;
            // The end of the text reads as a NUL, a delimiter.
            const unsigned char c = i < len && (ascii || at[i + 1] - at[i] == 1)
                ? static_cast<unsigned char>(FPline[off(i)])
                : i < len ? 0x80
                          : 0;
            if (width > 0 && n + 1 == static_cast<std::size_t>(width)) {
                AddField(field(start, i + 1), !TrimL);
                width = lstr1;
                start = i + 1;
            } else if ((c != 0x80 && IsDelimiter(c) && width == 0 && !quoted) || c == '"') {
                if (c == '"') quoted = !quoted;
                if (n > 0) {
                    AddField(field(start, i), !TrimL);
                    width = lstr1;
                }
                start = i + 1;
            } else if (i == len && n > 0) {
                AddField(field(start, i), !TrimL);
                width = lstr1;
            }
        }
    }
    return FPnbStrings > 0;
}

// Flattened: the field reader is taken in, a call per field costs as much as most fields' reading.
[[gnu::flatten]] void TXJCustomReport::SplitDelimited(bool zero)
{
    // As the loop of GetLine splits a line without widths: a field ends at a delimiter outside quotes and at
    // each quote; runs of plain characters are passed at once.
    const char* const p = FPline.data();
    const std::size_t len = FPline.size();
    const auto plainRunEnd = [&](std::size_t i) {
        for (; i + 4 <= len; i += 4)
            if (!(PlainChars[static_cast<unsigned char>(p[i])] && PlainChars[static_cast<unsigned char>(p[i + 1])] &&
                  PlainChars[static_cast<unsigned char>(p[i + 2])] && PlainChars[static_cast<unsigned char>(p[i + 3])]))
                break;
        while (i < len && PlainChars[static_cast<unsigned char>(p[i])]) ++i;
        return i;
    };
    if (FPline.find('"') == std::string_view::npos) {
        // Without quotes, the fields are the runs of plain characters.
        for (std::size_t i = 0; i < len;) {
            if (!PlainChars[static_cast<unsigned char>(p[i])]) {
                ++i;
                continue;
            }
            const std::size_t end = plainRunEnd(i);
            AddField(FPline.substr(i, end - i), zero);
            i = end;
        }
        return;
    }
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0;; ++i) {
        i = plainRunEnd(i);
        if (i == len) {
            if (i > start) AddField(FPline.substr(start, i - start), zero);
            return;
        }
        const bool quote = p[i] == '"';
        if (!quote && quoted) continue;   // a delimiter inside quotes belongs to the field
        if (quote) quoted = !quoted;
        if (i > start) AddField(FPline.substr(start, i - start), zero);
        start = i + 1;
    }
}

bool TXJCustomReport::GetStrings(bool reset, bool OkEmptyLine)
{
    ClearFields();
    while (!AtEnd()) {
        const std::string_view line = slReport.View(FPptr++);
        FPline = Trimmed(line);
        if (!FPline.empty()) {
            std::vector<std::size_t>& at = FPcharStarts;
            CharStarts(line, at);
            const std::size_t len = at.size() - 1;
            if (reset) {
                PosStrg.clear();
                for (std::size_t i = 0; i < len; ++i) {
                    const bool blank = at[i + 1] - at[i] == 1 && line[at[i]] == ' ';
                    const bool afterBlank = i == 0 || (at[i] - at[i - 1] == 1 && line[at[i - 1]] == ' ');
                    if (!blank && afterBlank) PosStrg.push_back(static_cast<std::int32_t>(i + 1));
                }
                FNbPosStrg = static_cast<std::int32_t>(PosStrg.size());
                PosStrg.push_back(static_cast<std::int32_t>(len + 1));
            }
            for (std::int32_t i = 0; i < FNbPosStrg && i + 1 < static_cast<std::int32_t>(PosStrg.size()); ++i) {
                const auto from = static_cast<std::size_t>(PosStrg[static_cast<std::size_t>(i)]);
                const auto next = static_cast<std::size_t>(PosStrg[static_cast<std::size_t>(i) + 1]);
                if (next > len + 1 || from > next) continue;
                AddField(line.substr(at[from - 1], at[next - 1] - at[from - 1]), false);
            }
        }
        if (FPnbStrings > 0 || OkEmptyLine) break;
    }
    return FPnbStrings > 0;
}

void TXJCustomReport::GetLineOnly()
{
    if (!AtEnd()) FPline = Trimmed(slReport.View(FPptr++));
}

void TXJCustomReport::TrashLine(int nb)
{
    int passed = 0;
    while (passed < nb && !AtEnd()) {
        FPline = Trimmed(slReport.View(FPptr++));
        if (!FPline.empty()) ++passed;
    }
}

void TXJCustomReport::PassLinesNotOpeningWith(std::string_view Field, bool AnyCase)
{
    // GetLine() cuts a line of ASCII without quotes at the runs of plain characters: its first field is the
    // first run, which is found without cutting the others.
    for (; !AtEnd(); ++FPptr) {
        const std::string_view line = slReport.View(FPptr);
        if (line.find('"') != std::string_view::npos || !plat::IsAscii(line)) return;
        const auto plain = [&](std::size_t i) { return PlainChars[static_cast<unsigned char>(line[i])]; };
        std::size_t b = 0;
        while (b < line.size() && !plain(b)) ++b;
        std::size_t e = b;
        while (e < line.size() && plain(e)) ++e;
        const std::string_view first = line.substr(b, e - b);
        if (!first.empty() && (AnyCase ? plat::SameText(first, Field) : first == Field)) return;
    }
}

std::string TXJCustomReport::StringAt(int index) const
{
    return index >= 0 && index < FPnbStrings ? std::string(FPstrings[static_cast<std::size_t>(index)]) : std::string();
}

double TXJCustomReport::ValueAt(int index) const
{
    return index >= 0 && index < FPnbValues ? FPvalues[static_cast<std::size_t>(index)] : -1;
}

int TXJCustomReport::FieldOfValue(int index) const
{
    return index >= 0 && index < FPnbValues ? FPvalueFields[static_cast<std::size_t>(index)] : -1;
}

int TXJCustomReport::GetIdxName(const std::string& cName) const
{
    const int i = RowOfName(cName);
    return i >= 0 ? i : FNameRows.IndexOfName(slNames, cName);
}

double TXJCustomReport::Cell(int Row, int indexV, int month) const
{
    if (Row < 0 || Row >= static_cast<int>(Values.size()) || month < 0 || month > 12) return 0;
    const auto& columns = Values[static_cast<std::size_t>(Row)];
    if (indexV < 0 || indexV >= static_cast<int>(columns.size())) return 0;
    return columns[static_cast<std::size_t>(indexV)][static_cast<std::size_t>(month)];
}

int TXJCustomReport::RowOfNameOrAdd(const std::string& Name)
{
    const int row = RowOfName(Name);
    return row >= 0 ? row : FNameRows.Add(slNames, Name);
}

double TXJCustomReport::GetValue(const std::string& Name, int indexV, int month) const
{
    return Cell(RowOfName(Name), indexV, month);
}

double TXJCustomReport::GetTotalValue(int indexV, int month) const
{
    // One pass over the rows. A name listed twice adds the row a look-up by that name finds, its first,
    // each time.
    double sum = 0;
    for (int row = 0; row < slNames.Count(); ++row) sum += Cell(RowOfName(slNames.Get(row)), indexV, month);
    return sum;
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomExtractor

TXJCustomExtractor::TXJCustomExtractor(TXJCustomBuilding* cBuilding, const std::string& cSimFile)
    : FSimFile(cSimFile), FBuilding(cBuilding)
{
    // The engine's own index, as its layer registered it.
    FSimReport = ModelFactories().NewSimulationReport(TypeOfCalc(), this);
}

// The engine extractors free their readers in their own destructors.
TXJCustomExtractor::~TXJCustomExtractor() = default;

TXJCalculationType TXJCustomExtractor::TypeOfCalc() const { return XJBuildingCalculationType(FBuilding); }

bool TXJCustomExtractor::RunOK() const { return FErrCode == 0; }

std::string TXJCustomExtractor::ErrMsg() const
{
    std::string s;
    for (std::size_t bit = 0; bit < DOE2ReportCodes.size(); ++bit)
        if (FErrCode & (1u << bit)) s += std::string(DOE2ReportCodes[bit]) + " ";
    return s;
}

std::string TXJCustomExtractor::MissingReports() const
{
    if (FErrCode == 0) return std::string();
    const std::string codes = plat::Trim(ErrMsg());
    return "Listage de simulation incomplet" + (codes.empty() ? std::string() : " : rapports " + codes);
}

void TXJCustomExtractor::Execute()
{
    FDefined = false;
    FErrCode = 0;
    AddErr(1, FSimReport && FSimReport->Defined());
}

void TXJCustomExtractor::FreeReports()
{
    // no reader here
}

void TXJCustomExtractor::ClearReports()
{
    if (FSimReport) FSimReport->Clear();
    FreeReports();
}

void TXJCustomExtractor::AddErr(int idx, bool etaOK)
{
    if (!etaOK && idx >= 0 && idx < 32) FErrCode |= 1u << idx;
}

void TXJCustomExtractor::Extract(const plat::TStringList& sFile, std::int32_t cMode, const std::string& cFileName,
                                 bool GoExecute)
{
    Fmode = cMode;
    FSimFile = cFileName;
    ClearReports();
    if (FSimReport) {
        FSimReport->slFile.AddStrings(sFile);
        FSimReport->Execute();
    }
    if (GoExecute) Execute();
}

void TXJCustomExtractor::Extract(const std::string& cFileName, std::int32_t cMode, bool GoExecute)
{
    if (!plat::FileExists(cFileName)) {
        Fmode = cMode;
        FSimFile = cFileName;
        ClearReports();
        FDefined = false;
        FErrCode = 0;
        AddErr(0, false);
        AddErr(1, false);
        return;
    }
    // The lines go straight into the index: a listing may run to hundreds of megabytes.
    Fmode = cMode;
    FSimFile = cFileName;
    ClearReports();
    if (FSimReport) {
        FSimReport->slFile.LoadFromFile(cFileName);
        FSimReport->Execute();
    }
    if (GoExecute) Execute();
}

void TXJCustomExtractor::Extract(std::int32_t cMode)
{
    Fmode = cMode;
    FSimFile.clear();
    ClearReports();
    Execute();
}

void TXJCustomExtractor::Extract() { Extract(FSimFile, Fmode, false); }
