#pragma once
// A list of texts: name=value lines, sorted mode with a duplicates policy, delimited text with quoting, one
// object slot per line, loading and saving with byte-order-mark detection.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The number of lines a text may hold at most (its line feeds plus one), to reserve room for them at once.
std::size_t MaxLineCount(std::string_view text);

// Calls onLine(start, end) for each line of the text as a string list splits it: at CR LF, LF or a lone CR,
// with no line after a final break. Line ends are searched with memchr, not byte by byte.
template <class OnLine>
void ForEachTextLine(std::string_view text, OnLine&& onLine)
{
    const char* const p = text.data();
    const std::size_t n = text.size();
    // Most texts hold no CR at all: their lines need no search for one.
    const bool anyCR = n > 0 && std::memchr(p, '\r', n) != nullptr;
    std::size_t i = 0;
    while (i < n) {
        const std::size_t start = i;
        const void* lf = std::memchr(p + i, '\n', n - i);
        i = lf ? std::size_t(static_cast<const char*>(lf) - p) : n;
        if (anyCR)
            if (const void* cr = std::memchr(p + start, '\r', i - start))
                i = std::size_t(static_cast<const char*>(cr) - p);
        onLine(start, i);
        if (i < n && p[i] == '\r') ++i;
        if (i < n && p[i] == '\n') ++i;
    }
}

enum TDuplicates : std::uint8_t { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    TStringList() = default;
    virtual ~TStringList() = default;

    int Count() const;
    const std::string& Get(int index) const;   // EListError out of range
    const std::string& operator[](int index) const { return Get(index); }
    void Put(int index, const std::string& s);
    void* Objects(int index) const;   // non-owning slot
    void PutObject(int index, void* obj);

    int Add(std::string s);   // sorted lists insert in place; see Duplicates
    int AddObject(std::string s, void* obj);
    void Insert(int index, const std::string& s);   // EListError on a sorted list
    void Delete(int index);
    void Clear();
    // Room for Lines lines: a list whose size is known ahead grows without moving its lines.
    void SetCapacity(int Lines);
    void Exchange(int i, int j);
    void Move(int from, int to);
    int IndexOf(const std::string& s) const;   // case-insensitive unless CaseSensitive
    int IndexOfName(std::string_view name) const;
    bool Find(const std::string& s, int& index) const;   // binary search on a sorted list
    void Sort();
    void CustomSort(int (*compare)(const TStringList&, int, int));
    void Assign(const TStringList& other);
    void AddStrings(const TStringList& other);

    // name=value lines
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    std::string Values(const std::string& name) const;
    void SetValue(const std::string& name, const std::string& value);   // empty value deletes the line
    std::string NameValueSeparator = "=";

    // Text with line breaks; Text() joins with LineBreak after every line (a trailing one included)
    std::string Text() const;
    void SetText(std::string_view text);   // splits at CR LF, LF or CR
    std::string LineBreak = "\r\n";

    // Delimited text: items holding the delimiter, the quote or a blank are quoted, inner quotes doubled
    std::string DelimitedText() const;
    void SetDelimitedText(std::string_view text);
    std::string CommaText() const;   // delimiter ',' and quote '"'
    void SetCommaText(std::string_view text);
    char Delimiter = ',';
    char QuoteChar = '"';
    bool StrictDelimiter = false;   // when false, blanks delimit too

    bool Sorted() const { return FSorted; }
    void SetSorted(bool v);
    TDuplicates Duplicates = dupIgnore;
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool v);

    // Files: reads UTF-8 (with or without BOM), UTF-16 with BOM, else Windows-1252; writes UTF-8 without BOM
    // unless WriteBOM, through a temporary file renamed over the target.
    void LoadFromFile(const std::string& fileName);   // EFOpenError
    void SaveToFile(const std::string& fileName) const;   // EFCreateError
    bool WriteBOM = false;

    std::vector<std::string> ToVector() const;

    // Equal versions mean the same lines in the same order and the same case sensitivity (a copy of a list
    // gets a version of its own); the objects and the public fields are not counted. Lets an index kept
    // beside a list know when to rebuild.
    struct TVersion {
        std::uint64_t Origin = 0;
        std::uint64_t Changes = 0;
        bool operator==(const TVersion&) const = default;
    };
    TVersion Version() const { return TVersion{FOrigin.Value, FChanges}; }

protected:
    virtual int CompareStrings(std::string_view a, std::string_view b) const;

private:
    struct Item {
        std::string s;
        void* obj = nullptr;
    };
    std::vector<Item> FItems;
    bool FSorted = false;
    bool FCaseSensitive = false;
    // A number taken afresh by every list and every copy, and a count of the changes made to this one.
    struct TOrigin {
        TOrigin();
        TOrigin(const TOrigin&) : TOrigin() {}
        TOrigin& operator=(const TOrigin&);
        std::uint64_t Value;
    };
    TOrigin FOrigin;
    std::uint64_t FChanges = 0;
};

}   // namespace plat
