#pragma once
// Report lines and fields: the index of an engine listing, the reader of one report and the extractor that
// drives the readers of a building. The engine adapters derive their own.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.StringList.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
class TXJCustomExtractor;

// A report or a listing that does not read as its layout says: ends the reading of that report (or the
// indexing) and goes no further.
class EXJReportError : public plat::Exception {
public:
    using Exception::Exception;
};

// Room for the large blocks of a listing. A block of 4 MB and more (the text of a listing of some megabytes,
// its line table) gets a mapping of its own, at a boundary of 2 MB, asked for in huge pages: the system then
// fills it in a few faults, where pages of 4 KB take one fault each, tens of thousands per listing, and a
// reader that goes from report to report finds each in the processor's table of addresses. Smaller blocks
// come from the heap.
void* XJListingBlockAlloc(std::size_t Bytes);
void XJListingBlockFree(void* Block, std::size_t Bytes) noexcept;
template <class T>
struct TXJListingAllocator {
    using value_type = T;
    TXJListingAllocator() = default;
    template <class U>
    TXJListingAllocator(const TXJListingAllocator<U>&) noexcept
    {}
    T* allocate(std::size_t n) { return static_cast<T*>(XJListingBlockAlloc(n * sizeof(T))); }
    // Made without a value, an element is left as it is: a listing's text is read over its room at once.
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    void deallocate(T* p, std::size_t n) noexcept { XJListingBlockFree(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const TXJListingAllocator<U>&) const noexcept
    {
        return true;
    }
};

// Raises the string list's range error for a line index out of a listing or report.
[[noreturn]] void XJListingIndexError(int index);

// The lines of an engine listing: its text in one buffer and where each line starts and ends, split as the
// string list splits a text (at CR LF, LF or CR). A listing runs to millions of lines: a string of its own
// for each would cost an allocation per line, and as much again to free them.
class TXJListingLines {
public:
    int Count() const { return FLines.empty() ? 0 : static_cast<int>(FLines.size() - 1); }
    std::string_view View(int index) const   // EListError out of range
    {
        if (index < 0 || index >= Count()) XJListingIndexError(index);
        const std::size_t begin = BeginOf(static_cast<std::size_t>(index));
        return std::string_view(FText.data() + begin, EndOf(static_cast<std::size_t>(index)) - begin);
    }
    // The line as a string, made on the first ask and kept until the listing changes.
    const std::string& Get(int index) const;   // EListError out of range
    void Clear();
    void SetText(std::string_view Text);
    // As the string list reads a text file (its encoding found), the bytes kept as they are read.
    void LoadFromFile(const std::string& FileName);   // EFOpenError
    void AddStrings(const plat::TStringList& Lines);
    std::vector<std::string> ToVector() const;
    // Whether the last line has its line break: a file whose writer stopped midway ends without one.
    bool LastLineEnded() const { return Count() > 0 && (FLines[FLines.size() - 2] & 3) != 0; }
    // Asks the processor to bring the lines First to Last near (their places, and their text if Text is set):
    // a reader that goes from report to report across a large listing then finds the next one waiting.
    void Prefetch(int First, int Last, bool Text) const noexcept;

private:
    std::vector<char, TXJListingAllocator<char>> FText;
    // For each line its start in the text, shifted left by two, and the length of the break after it (0 to 2)
    // in the two low bits; then the end of the text (shifted): a line ends where the next begins, less its
    // break. Eight bytes a line, where a start and an end took sixteen: the table is read whole by the index and
    // runs to tens of megabytes.
    std::vector<std::uint64_t, TXJListingAllocator<std::uint64_t>> FLines;
    mutable std::unordered_map<int, std::string> FMade;   // the lines asked for as strings

    std::size_t BeginOf(std::size_t i) const { return static_cast<std::size_t>(FLines[i] >> 2); }
    std::size_t EndOf(std::size_t i) const { return static_cast<std::size_t>((FLines[i + 1] >> 2) - (FLines[i] & 3)); }
    void Split();
};

// The lines of one report: a range of the listing's lines, which are not copied, or lines of its own. A range
// reads the listing as it stands: a line it no longer holds raises the list's range error.
class TXJReportLines {
public:
    int Count() const { return FCount; }
    const std::string& Get(int index) const;   // EListError out of range
    const std::string& operator[](int index) const { return Get(index); }
    // The line without a copy.
    std::string_view View(int index) const   // EListError out of range
    {
        if (index < 0 || index >= FCount) XJListingIndexError(index);
        return FListing ? FListing->View(FFirst + index) : std::string_view(FLines->Get(FFirst + index));
    }
    void Clear();
    // Lines First .. First + Count - 1 of Lines, which must outlive the range.
    void SetRange(const plat::TStringList& Lines, int First, int Count);
    void SetRange(const TXJListingLines& Lines, int First, int Count);
    // Lines of its own: a copy, or a text split as the string list splits it.
    void Assign(const plat::TStringList& Lines);
    void SetText(std::string_view Text);
    std::vector<std::string> ToVector() const;

private:
    const plat::TStringList* FLines = nullptr;
    const TXJListingLines* FListing = nullptr;
    int FFirst = 0;
    int FCount = 0;
    std::shared_ptr<const plat::TStringList> FOwn;   // shared by the copies of these lines
};

// Texts hashed and compared as the string lists compare them (ASCII case ignored), found from a view without a
// copy.
struct TXJTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept;
};
struct TXJTextEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};
template <class V>
using TXJTextMap = std::unordered_map<std::string, V, TXJTextHash, TXJTextEqual>;

// The rows of a list of names found in constant time, as the list's IndexOf (the whole line) and IndexOfName
// (the part before "=") find them, ASCII case ignored. Made again when the list has changed since, except for
// the lines appended through Add.
class TXJNameRows {
public:
    int IndexOf(const plat::TStringList& List, std::string_view Name) const;
    int IndexOfName(const plat::TStringList& List, std::string_view Name) const;
    // Appends the line to the list; its row.
    int Add(plat::TStringList& List, std::string Line);

private:
    bool Usable(const plat::TStringList& List) const;
    void Sync(const plat::TStringList& List) const;
    void Enter(const std::string& Line, int Row) const;

    mutable bool FBuilt = false;
    mutable plat::TStringList::TVersion FVersion;
    mutable TXJTextMap<int> FWhole;
    mutable TXJTextMap<int> FNames;
};

// The index of an engine listing: one entry per report occurrence, keyed by the report's code.
class TXJCustomSimulationReport : public TXJObject {
public:
    explicit TXJCustomSimulationReport(TXJCustomExtractor* cExtractor);

    bool Defined() const { return FDefined; }
    std::int32_t OfsBeg() const { return FOfsBeg; }
    void SetOfsBeg(std::int32_t v) { FOfsBeg = v; }
    std::int32_t OfsEnd() const { return FOfsEnd; }
    void SetOfsEnd(std::int32_t v) { FOfsEnd = v; }
    const std::string& ReportName() const { return FReportName; }
    // The line three above the report last extracted, as the listing holds it now ("" when none).
    const std::string& InfoReport() const;
    TXJCustomExtractor* Extractor() const { return FExtractor; }

    // Empties everything but the titles.
    void Clear();
    // Indexes slFile.
    void Execute() override;
    // ListeRap := the entries of the key (any case), in listing order; true when there is one.
    bool GetListe(const std::string& Name);
    std::unique_ptr<plat::TStringList> GetListeSL(const std::string& Name) const;
    // A copy of ListeRap, which KeepListe then knows ListeRap to hold: the list a walk over the occurrences
    // left by GetListe keeps.
    std::unique_ptr<plat::TStringList> CopyListe();
    // Report := the lines of one occurrence: a whole entry ("KEY=line"), the first of a key, or entry no of
    // ListeRap. False when there is none.
    bool GetReport(const std::string& cName);
    bool GetReport(int no);
    // ListeRap := List, unless it holds List still since the last call: a walk over the occurrences of a key
    // puts them back before each one (a reader may have looked further into the index) at no cost.
    void KeepListe(const plat::TStringList& List);

    plat::TStringList Title;   // the titles that mark a report, in order
    TXJListingLines slFile;   // the listing's lines
    plat::TStringList ReportsList;   // key=start line, in listing order
    plat::TStringList NamesList;   // the object name of each entry
    plat::TStringList ListeRap;   // the entries of one key
    TXJReportLines Report;   // the lines of the report last extracted (a range of slFile)

protected:
    bool FDefined = false;
    std::int32_t FOfsBeg = 0;
    std::int32_t FOfsEnd = 1;
    TXJCustomExtractor* FExtractor;
    std::string FReportName;
    int FInfoLine = -1;   // made into FInfoReport when asked: few readers ask
    mutable std::string FInfoReport;

private:
    bool ExtractEntry(int Index);
    void PrefetchEntry(int Index, bool Text) const noexcept;

    // Where the entries of each key stand in ReportsList (any case), made with the index or when ReportsList
    // has changed since.
    struct TLookup {
        bool Built = false;
        plat::TStringList::TVersion Version;
        struct TKeyRows {
            std::vector<int> Rows;   // in ReportsList order
            bool Ordered = true;   // their start lines all known and never falling
        };
        TXJTextMap<TKeyRows> Keys;
        static constexpr int NoLine = INT32_MIN;
        std::vector<int> Lines;   // the start line of each entry; NoLine where it names none
        void Clear(int Entries);
        // The next entry, its key (up to its first "=") and its start line (NoLine: read from the entry).
        void Enter(std::string_view Entry, std::string_view Key, int Line);
    };
    mutable TLookup FLookup;
    const TLookup& Lookup() const;
    // The entry GetReport by name extracts; -1 when none.
    int EntryRow(const std::string& Name) const;
    plat::TStringList::TVersion FListeFrom, FListeKept;
    // The entry of each line of ListeRap (-1: none), known while ListeRap and ReportsList stay as they were.
    std::vector<int> FListeRows;
    plat::TStringList::TVersion FListeRowsOf, FListeRowsIn;
};

// The reader of one engine report: its lines, the current line split into string and number fields.
class TXJCustomReport : public TXJObject {
public:
    // A reader of the report cID (none: the schedule lists, which use the tokenizer alone).
    TXJCustomReport(TXJCustomExtractor* cExtractor, const std::string& cID);

    std::int32_t Pptr() const { return FPptr; }
    void SetPptr(std::int32_t v) { FPptr = v; }
    std::int32_t PptrFinSec() const { return FPptrFinSec; }
    void SetPptrFinSec(std::int32_t v) { FPptrFinSec = v; }
    std::string_view Pline() const { return FPline; }   // valid while the report's lines stay
    std::int32_t PnbStrings() const { return FPnbStrings; }
    std::int32_t PnbValues() const { return FPnbValues; }
    std::int32_t PdebValue() const { return FPdebValue; }
    std::int32_t NbValues() const { return FNbValues; }
    const std::string& ID() const { return FID; }
    bool Defined() const { return FDefined; }
    std::int32_t ReportNo() const { return FReportNo; }
    bool IsDoe21() const { return FIsDoe21; }
    void SetIsDoe21(bool v) { FIsDoe21 = v; }
    TXJCustomExtractor* Extractor() const { return FExtractor; }
    int NbReports() const;
    std::string ReportName() const;

    // The reading step of a new reader: every occurrence of its key, in listing order, through Execute21 or
    // Execute22. Defined when all were read; a DOE-2.2 reader counts as defined even without its report.
    virtual void ReadReport();
    virtual void Execute21();
    virtual void Execute22();

    // The lines of a report of the index into slReport; false without extractor or without that report.
    bool GetReport(const std::string& Name);
    bool GetReport(int no);
    void Reset();
    bool AtEnd() const;
    bool AtSectionEnd() const;
    // The next line that gives a field, split: widths 0 for delimited fields; lstr1 0 is lstr0. Without
    // TrimL the line keeps its blanks and a field of asterisks reads as 0. False at the end.
    bool GetLine(int lstr0 = 0, int lstr1 = 0, bool TrimL = true);
    // The next non-blank line (or the next line with OkEmptyLine) cut at column starts: recorded from this
    // line with reset, else those of the last header.
    bool GetStrings(bool reset, bool OkEmptyLine = false);
    void GetLineOnly();
    // Passes nb non-blank lines.
    void TrashLine(int nb);
    // Passes the lines whose first field, as GetLine() reads it, is not Field (in any case with AnyCase), and
    // those that give none, without cutting their fields: a reader that looks for one line of a report calls
    // it before each GetLine(). Stops before a line that may open with Field (lines with quotes or beyond
    // ASCII are left to GetLine).
    void PassLinesNotOpeningWith(std::string_view Field, bool AnyCase);
    std::string StringAt(int index) const;   // "" outside the fields
    double ValueAt(int index) const;   // -1 outside the numbers
    int FieldOfValue(int index) const;   // the field that gives number index; -1 outside the numbers
    void AddString(const std::string& s, bool zero);
    int GetIdxName(const std::string& cName) const;
    double GetValue(const std::string& Name, int indexV, int month) const;   // 0 when absent or outside
    double GetTotalValue(int indexV, int month) const;

    TXJReportLines slReport;
    plat::TStringList slNames;

protected:
    bool FDefined = false;
    std::string FID;
    std::int32_t FPdebValue = -1;
    std::string_view FPline;   // the current line, in the report's lines
    std::int32_t FPnbStrings = 0;
    std::int32_t FPnbValues = 0;
    std::vector<std::string_view> FPstrings;   // the current line's fields, in its text (or in FPadded)
    std::deque<std::string> FPadded;   // the fields given by AddString
    std::vector<double> FPvalues;
    std::vector<std::int32_t> FPvalueFields;   // the field of each number
    std::vector<std::size_t> FPcharStarts;   // of the current line's characters (kept for its capacity)
    std::int32_t FPptr = 0;
    std::int32_t FNbPosStrg = 0;
    TXJCustomExtractor* FExtractor;
    std::int32_t FNbValues = 0;
    std::int32_t FPptrFinSec = 0;
    std::int32_t FReportNo = 0;
    bool FIsDoe21 = false;
    std::vector<std::int32_t> PosStrg;
    // [row][column][month]: the twelve months then the year.
    std::vector<std::vector<std::array<double, 13>>> Values;

    TXJCalculationType TypeOfCalc() const;
    TXJCustomSimulationReport* Index() const;
    void ClearFields();
    // The row of slNames whose whole line is Name (any case), as slNames.IndexOf finds it; -1 when none.
    int RowOfName(std::string_view Name) const { return FNameRows.IndexOf(slNames, Name); }
    // That row, else a new row of slNames for Name.
    int RowOfNameOrAdd(const std::string& Name);
    // The cell [Row][indexV][month] of Values; 0 outside the rows, the row's columns or the months.
    double Cell(int Row, int indexV, int month) const;

private:
    TXJNameRows FNameRows;

    void AddField(std::string_view s, bool zero);
    // Fields of the current line of ASCII, cut at delimiters and quotes.
    void SplitDelimited(bool zero);
};

// The result extractor of a building: its listing index and the readers of its reports.
class TXJCustomExtractor : public TXJObject {
public:
    explicit TXJCustomExtractor(TXJCustomBuilding* cBuilding, const std::string& cSimFile = std::string());
    ~TXJCustomExtractor() override;

    // Bit set of the reports asked for and not found: bit 0 the extractor, bit 1 the listing index.
    std::uint32_t ErrCode() const { return FErrCode; }
    void SetErrCode(std::uint32_t v) { FErrCode = v; }
    bool Defined() const { return FDefined; }
    const std::string& SimFile() const { return FSimFile; }
    void SetSimFile(const std::string& v) { FSimFile = v; }
    std::int32_t Mode() const { return Fmode; }
    void SetMode(std::int32_t v) { Fmode = v; }
    // None for a building without a calculation type.
    TXJCustomSimulationReport* SimReport() const { return FSimReport.get(); }
    TXJCustomBuilding* Building() const { return FBuilding; }

    TXJCalculationType TypeOfCalc() const;
    bool RunOK() const;
    // The codes of the missing reports, each followed by a blank; bits beyond the codes are not shown.
    virtual std::string ErrMsg() const;
    // What the last extraction lacks, in French, naming its reports; empty when it lacks nothing it needs.
    virtual std::string MissingReports() const;
    // Error code 0, bit 1 when the listing is not indexed; the engine's extractors then create their readers.
    void Execute() override;
    virtual void FreeReports();
    void ClearReports();
    void AddErr(int idx, bool etaOK);
    static bool ReportExists(const TXJCustomReport* Report) { return Report != nullptr; }

    void Extract(const plat::TStringList& sFile, std::int32_t cMode, const std::string& cFileName, bool GoExecute);
    // A missing listing frees the readers and sets bits 0 and 1, so that nothing earlier is read again.
    void Extract(const std::string& cFileName, std::int32_t cMode, bool GoExecute);
    void Extract(std::int32_t cMode);
    void Extract();

protected:
    std::uint32_t FErrCode = 0;
    bool FDefined = false;
    std::string FSimFile;
    std::int32_t Fmode = 0;
    std::unique_ptr<TXJCustomSimulationReport> FSimReport;
    TXJCustomBuilding* FBuilding;
};
