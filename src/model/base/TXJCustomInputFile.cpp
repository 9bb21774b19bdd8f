/*
 * Builds engine input text from a library of template sections and collects the result for
 * writing. Library lines live in listLib; InitIndexLib enters each "[== name ==]" line in indexLib
 * and each "{== name ==}" line in indexLib2 as name=line number, and a section runs from after its
 * marker to just before the next entry of the same index. Template values set by addText and
 * addValue sit in ListVal, and ExpandText runs text through the page producer, whose tag handler
 * is the template language. AddSection and its variants expand sections into ListInput; schedules
 * and curves named on the way are queued, and addList emits them before save aligns and writes
 * ListInput. The schedule and curve totals outlive InitAll unless it is told to clear them.
 */
#include "TXJCustomInputFile.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <utility>

#include "Plat.Debug.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Memory.h"
#include "Plat.Text.h"
#include "TXJPageProducer.h"
#include "TXJvarList.h"
#include "XJ.typesunit.h"

namespace {

const std::string CRLF = "\r\n";

// The name between the first open and the first close mark of a line, trimmed; false when the line lacks
// either mark.
bool MarkerName(const std::string& line, const char* open, const char* close, std::string& name)
{
    const std::size_t o = line.find(open);
    if (o == std::string::npos) return false;
    const std::size_t c = line.find(close);
    if (c == std::string::npos) return false;
    // Both marks are three characters long, so the name starts just after the open mark. The close
    // mark is searched from the line's start: when it comes before the open mark the name is
    // empty, yet the line still counts as a marker. Example "[== Wall ==]": o 0, start 3, c 9,
    // name "Wall".
    const std::size_t start = o + 3;
    name = c > start ? plat::Trim(std::string_view(line).substr(start, c - start)) : std::string();
    return true;
}

bool SectionMarker(const std::string& line, std::string& name) { return MarkerName(line, "[==", "==]", name); }

bool GroupMarker(const std::string& line, std::string& name) { return MarkerName(line, "{==", "==}", name); }

// The first line named Name (text before the first "="), letter case ignored.
int IndexOfKey(const plat::TStringList& sl, std::string_view name)
{
    return TXJTemplateHandler::IndexOfVariable(sl, name);
}

// True for the empty string and for lines made only of spaces or control bytes.
bool IsBlankLine(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// Every run of consecutive CR LF pairs becomes one.
std::string RemoveEmptyLines(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    // Example "a\r\n\r\n\r\nb" gives "a\r\nb"; a lone "\n" is left as it is, because only CR LF
    // pairs are merged.
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            if (!(out.size() >= 2 && out[out.size() - 2] == '\r' && out.back() == '\n')) out += CRLF;
            i += 2;
        } else {
            out += s[i++];
        }
    }
    return out;
}

// Plain text in Windows-1252 with CR LF, written whole through a temporary file renamed over the target. An
// engine input or a run's side file, made again at every run: not synced.
void WriteAnsiFile(const std::string& fileName, const plat::TStringList& sl)
{
    // One buffer of the text's size: an input of tens of megabytes is neither regrown nor copied again.
    std::size_t size = 0;
    // Two bytes per line for CR LF, so the reserved size is exact before any transcoding.
    for (int i = 0; i < sl.Count(); ++i) size += sl.Get(i).size() + 2;
    std::string text;
    text.reserve(size);
    plat::AdviseLargeBlock(text.data(), text.capacity());
    for (int i = 0; i < sl.Count(); ++i) {
        text += sl.Get(i);
        text += CRLF;
    }
    // Text that is pure ASCII reads the same in Windows-1252, so it is only converted when some
    // byte is not ASCII.
    if (!plat::IsAscii(text)) text = plat::Utf8ToCp1252(text);
    plat::AtomicWriteFileNoSync(fileName, text);
}

void AddTextLines(plat::TStringList& sl, const std::string& text)
{
    // An empty text still adds one empty line under its marker.
    if (text.empty()) {
        sl.Add(std::string());
        return;
    }
    plat::TStringList lines;
    lines.SetText(text);
    sl.AddStrings(lines);
}

std::string ReadLibraryText(std::istream& s)
{
    // The whole stream is read as bytes and then decoded, so a library given as a stream is
    // decoded the same way as one read from a file.
    const std::string bytes{std::istreambuf_iterator<char>(s), std::istreambuf_iterator<char>()};
    return plat::DecodeTextBytes(bytes);
}

}   // namespace

// Construction

TXJCustomInputFile::TXJCustomInputFile(const std::string& FileName)
    : FPP(std::make_unique<TXJPageProducer>()), FLibToLoad(FileName)
{
    // The producer keeps the inner quotes of tag parameters; the handler is the template language.
    FPP->OnHTMLTag = [this](const std::string& name, const std::vector<std::string>& params) {
        // The handler is given this object as the template owner, so tags read ListVal and the
        // library of this instance.
        return TXJTemplateHandler::HandleTag(*this, name, params);
    };
}

TXJCustomInputFile::~TXJCustomInputFile() = default;

void TXJCustomInputFile::AfterConstruction()
{
    TXJObject0::AfterConstruction();
    // The pending name is cleared before loading, so the library is read only once even if this
    // step runs again.
    if (!FLibToLoad.empty()) {
        const std::string name = FLibToLoad;
        FLibToLoad.clear();
        loadLib(name);
    }
}

// Loading

void TXJCustomInputFile::loadLib(const std::string& FileName)
{
    std::string path;
    if (!FileName.empty()) {
        // When the exact path does not exist, the name is looked up in its directory with letter
        // case ignored.
        path = plat::FileExists(FileName)
            ? FileName
            : plat::FindFileNoCase(plat::ExtractFileDir(FileName), plat::ExtractFileName(FileName));
    }
    // When no file is found, listLib keeps the previous library and only a debug message is
    // written; the indexes are still rebuilt, from the unchanged lines.
    if (!path.empty() && plat::FileExists(path)) {
        FLibFileName = path;
        listLib.SetText(plat::DecodeTextBytes(plat::ReadFileBytes(path)));
    } else if (!FileName.empty()) {
        plat::DebugOutput("Bibliothèque introuvable, la précédente est gardée : " + FileName);
    }
    InitIndexLib();
}

void TXJCustomInputFile::loadLib(const plat::TStringList& Tsl)
{
    // Replaces the whole library and rebuilds both indexes from it.
    listLib.Assign(Tsl);
    InitIndexLib();
}

void TXJCustomInputFile::loadLib(std::istream& LibStream)
{
    listLib.SetText(ReadLibraryText(LibStream));
    InitIndexLib();
}

void TXJCustomInputFile::AddLib(std::istream& LibStream, const std::string& cPrefixSection)
{
    plat::TStringList sl;
    sl.SetText(ReadLibraryText(LibStream));
    AddLib(sl, cPrefixSection);
}

void TXJCustomInputFile::AddLib(const plat::TStringList& sl, const std::string& cPrefixSection)
{
    SetPrefixSection(cPrefixSection);
    const int base = listLib.Count();
    std::string name;
    for (int i = 0; i < sl.Count(); ++i)
        if (SectionMarker(sl.Get(i), name)) indexLib.Add(cPrefixSection + name + "=" + plat::IntToStr(base + i));
    listLib.AddStrings(sl);
}

void TXJCustomInputFile::InitIndexLib()
{
    // A line that bears both kinds of marker is entered only as a section, since the section test
    // runs first.
    indexLib.Clear();
    indexLib2.Clear();
    std::string name;
    for (int i = 0; i < listLib.Count(); ++i) {
        const std::string& line = listLib.Get(i);
        if (SectionMarker(line, name))
            indexLib.Add(name + "=" + plat::IntToStr(i));
        else if (GroupMarker(line, name))
            indexLib2.Add(name + "=" + plat::IntToStr(i));
    }
}

// Reading

int TXJCustomInputFile::EntryOf(const plat::TStringList& index, const std::string& name) const
{
    // The two library indexes are searched through their own finders; any other list is searched
    // by name with letter case ignored.
    if (&index == &indexLib) return FSectionIndex.Find(index, name);
    if (&index == &indexLib2) return FGroupIndex.Find(index, name);
    return IndexOfKey(index, name);
}

bool TXJCustomInputFile::SectionRange(const plat::TStringList& index, const std::string& name, int& first,
                                      int& last) const
{
    const int i = EntryOf(index, name);
    if (i < 0) return false;
    first = plat::StrToIntDef(index.ValueFromIndex(i), -1) + 1;
    last = i + 1 < index.Count() ? plat::StrToIntDef(index.ValueFromIndex(i + 1), 0) - 1 : listLib.Count() - 1;
    // An index left stale by an editor never reads past the library.
    last = std::min(last, listLib.Count() - 1);
    first = std::max(first, 0);
    return true;
}

std::unique_ptr<plat::TStringList> TXJCustomInputFile::SectionLines(const plat::TStringList& index,
                                                                    const std::string& name) const
{
    auto sl = std::make_unique<plat::TStringList>();
    int first = 0, last = -1;
    if (SectionRange(index, name, first, last))
        for (int l = first; l <= last; ++l) sl->Add(listLib.Get(l));
    return sl;
}

bool TXJCustomInputFile::SectionExists(const std::string& SectionName) const
{
    return EntryOf(indexLib, SectionName) >= 0;
}

std::string TXJCustomInputFile::GetSection(const std::string& SectionName) const
{
    int first = 0, last = -1;
    // A missing section yields a visible placeholder text rather than an empty one.
    if (!SectionRange(indexLib, SectionName, first, last)) return "Section \"" + SectionName + "\" ??? ***";
    std::string r;
    for (int l = first; l <= last; ++l) {
        const std::string& line = listLib.Get(l);
        // Without a delimiter, blank lines after the section's first line are dropped; the first
        // line is kept even when blank.
        if (FDelimiter == 0 && l != first && IsBlankLine(line)) continue;
        r += line;
        r += CRLF;
    }
    // The joined text carries no final CR LF.
    if (!r.empty()) r.resize(r.size() - CRLF.size());
    return r;
}

std::string TXJCustomInputFile::GetSection(const std::string& SectionName1, const std::string& SectionName2) const
{
    // The lines of group SectionName1 become the library of a temporary object, so its own section
    // markers are indexed and SectionName2 is found only inside that group.
    TXJCustomInputFile group;
    group.loadLib(*GetStrings2(SectionName1));
    return group.GetSection(SectionName2);
}

std::unique_ptr<plat::TStringList> TXJCustomInputFile::GetStrings(const std::string& SectionName) const
{
    return SectionLines(indexLib, SectionName);
}

std::unique_ptr<plat::TStringList> TXJCustomInputFile::GetStrings(const std::vector<std::string>& SectionNames) const
{
    // Later sections override earlier ones by name. Example: A "x=1","y=2" and B "x=5","y=" give
    // "x=5": a name with a value replaces the earlier value, a name with an empty value deletes
    // the line, and other lines are appended.
    if (SectionNames.empty()) return std::make_unique<plat::TStringList>();
    auto sl = GetStrings(SectionNames[0]);
    for (std::size_t k = 1; k < SectionNames.size(); ++k) {
        const auto more = GetStrings(SectionNames[k]);
        for (int j = 0; j < more->Count(); ++j) {
            const std::string& line = more->Get(j);
            const std::size_t eq = line.find('=');
            const int i = eq == std::string::npos ? -1 : IndexOfKey(*sl, std::string_view(line).substr(0, eq));
            if (i < 0) {
                sl->Add(line);
                continue;
            }
            const std::string value = line.substr(eq + 1);
            if (value.empty())
                sl->Delete(i);
            else
                sl->Put(i, sl->Names(i) + "=" + value);
        }
    }
    return sl;
}

std::unique_ptr<plat::TStringList> TXJCustomInputFile::GetStrings(const std::string& SectionName1,
                                                                  const std::string& SectionName2) const
{
    TXJCustomInputFile group;
    group.loadLib(*GetStrings2(SectionName1));
    return group.GetStrings(SectionName2);
}

std::unique_ptr<plat::TStringList> TXJCustomInputFile::GetStrings2(const std::string& SectionName) const
{
    return SectionLines(indexLib2, SectionName);
}

std::unique_ptr<plat::TStringList> TXJCustomInputFile::GetLines(const std::string& SectionName) const
{
    auto sl = GetStrings(SectionName);
    for (int i = 0; i < sl->Count(); ++i) {
        // Each line is cut at its first "//"; the text before it, spaces included, stays.
        const std::size_t p = sl->Get(i).find("//");
        if (p != std::string::npos) sl->Put(i, sl->Get(i).substr(0, p));
    }
    return sl;
}

void TXJCustomInputFile::SetStrings(TXJvarList& sl, const std::string& SectionName) const
{
    // The target's previous lines are discarded.
    sl.Clear();
    sl.AddStrings(*GetStrings(SectionName));
}

void TXJCustomInputFile::SetStrings2(TXJvarList& sl, const std::string& SectionName) const
{
    sl.Clear();
    sl.AddStrings(*GetStrings2(SectionName));
}

std::string TXJCustomInputFile::ExpandText(const std::string& text)
{
    std::string r = FPP->ContentFromString(text);
    // Without a delimiter, expansion leaves runs of empty lines, which are merged into one.
    if (FDelimiter == 0) r = RemoveEmptyLines(r);
    return r;
}

std::string TXJCustomInputFile::GetSectionPP(const std::string& SectionName)
{
    return ExpandText(GetSection(SectionName));
}

// Template values

void TXJCustomInputFile::clear() { ListVal.Clear(); }

void TXJCustomInputFile::addText(const std::string& Field, const std::string& value)
{
    // An empty field name is never stored.
    if (Field.empty()) return;
    std::string line;
    line.reserve(Field.size() + 1 + value.size());
    line.append(Field).append(1, '=').append(value);
    const plat::TStringList::TVersion before = ListVal.Version();
    // Only a name without "=" in an unsorted list goes through FindOrEnter and is then reported to
    // the index when appended; any other name uses a plain Find.
    const bool plainName = Field.find('=') == std::string::npos && !ListVal.Sorted();
    const int i = plainName ? FValueIndex.FindOrEnter(ListVal, Field) : FValueIndex.Find(ListVal, Field);
    if (i < 0) {
        const plat::TStringList::TVersion beforeAdd = ListVal.Version();
        ListVal.Add(std::move(line));
        if (plainName) FValueIndex.Appended(ListVal, beforeAdd, Field);
        return;
    }
    // In a sorted list the new line is deleted and added again, so the list places it itself.
    if (ListVal.Sorted()) {
        ListVal.Delete(i);
        ListVal.Add(std::move(line));
        return;
    }
    // The line moves last with its new value (a new line in its place, as a delete and an append would
    // leave it); the index follows the move.
    const int last = ListVal.Count() - 1;
    ListVal.Move(i, last);
    ListVal.Put(last, line);
    // The moved line is rewritten with its new value, and its object is cleared.
    ListVal.PutObject(last, nullptr);
    FValueIndex.Moved(ListVal, before, i, last);
}

int TXJCustomInputFile::TemplateFind(std::string_view Name)
{
    // An empty name is never found.
    return Name.empty() ? -1 : FValueIndex.Find(ListVal, Name);
}

void TXJCustomInputFile::addValue(const std::string& Field, const std::string& value)
{
    // The suffix is appended after a dot; Fsuf is 0 after InitAll, so "Wall" gives "Wall.0".
    addText(Field, value + "." + plat::IntToStr(Fsuf));
}

void TXJCustomInputFile::addValue(const std::string& field, double value)
{
    // General format with 8 significant digits, using FileFormatSettings for the decimal
    // separator.
    addText(field, plat::FloatToStrF(value, plat::ffGeneral, 8, 3, FileFormatSettings));
}

void TXJCustomInputFile::addValue(const std::string& field, double value, int digits)
{
    // Fixed format with exactly digits decimals.
    addText(field, plat::FloatToStrF(value, plat::ffFixed, 15, digits, FileFormatSettings));
}

void TXJCustomInputFile::addValue(const std::string& field, int value) { addText(field, plat::IntToStr(value)); }

void TXJCustomInputFile::addValue(const std::string& field, std::int64_t value)
{
    addText(field, plat::IntToStr(value));
}

// Booleans are written as 1 and 0.
void TXJCustomInputFile::addValue(const std::string& field, bool value) { addText(field, value ? "1" : "0"); }

void TXJCustomInputFile::addValue(const std::string& field, bool value, const std::string& sT, const std::string& sF)
{
    addText(field, value ? sT : sF);
}

// Emitting text

void TXJCustomInputFile::InitAll(const std::string& cFileName, const std::string& cPrefixSection, char cDelimiter,
                                 bool ClearTot)
{
    FFileName = cFileName;
    FPrefixSection = cPrefixSection;
    FDelimiter = cDelimiter;
    Fsuf = 0;
    clearAll();
    // Without ClearTot the totals keep growing over several InitAll calls, so one SaveTot can
    // cover them all.
    if (ClearTot) {
        ListSCHtotIdx.Clear();
        ListSCHtotGra.Clear();
        ListSCHtotTxt.Clear();
        ListCrvtotIdx.Clear();
        ListCRVtot.Clear();
    }
}

void TXJCustomInputFile::clearAll()
{
    // Empties the emitted input, the emission records and the template values.
    ListInput.Clear();
    clearCS();
    clear();
}

void TXJCustomInputFile::clearCS()
{
    ListSECTinput.Clear();
    ListCRV.Clear();
    ListCRVinput.Clear();
    ListSCH.Clear();
    ListSCHinput.Clear();
    ListSCH2.Clear();
    ListSCH2input.Clear();
}

bool TXJCustomInputFile::WasEmitted(const std::string& Name)
{
    // A sorted or case-sensitive list is searched with its own rules; otherwise an upper-cased set
    // is used, so names match with letter case ignored.
    if (ListSECTinput.Sorted() || ListSECTinput.CaseSensitive()) return ListSECTinput.IndexOf(Name) >= 0;
    // The set is rebuilt whenever the list's version differs from the one it was built at.
    if (!FEmittedValid || !(FEmittedVersion == ListSECTinput.Version())) {
        FEmitted.clear();
        for (int i = 0; i < ListSECTinput.Count(); ++i) FEmitted.insert(plat::UpperCase(ListSECTinput.Get(i)));
        FEmittedVersion = ListSECTinput.Version();
        FEmittedValid = true;
    }
    return FEmitted.count(plat::UpperCase(Name)) > 0;
}

void TXJCustomInputFile::NoteEmitted(const std::string& Name)
{
    // The set is updated in place only when it was current before the Add; otherwise it is left
    // for WasEmitted to rebuild.
    const bool current = FEmittedValid && FEmittedVersion == ListSECTinput.Version();
    ListSECTinput.Add(Name);
    if (!current || ListSECTinput.Sorted()) return;
    FEmitted.insert(plat::UpperCase(Name));
    FEmittedVersion = ListSECTinput.Version();
}

std::unique_ptr<plat::TStringList> TXJCustomInputFile::AddSectionSL(const std::string& SectionName, bool Trimm)
{
    // The name is recorded without the prefix, but the section is read with FPrefixSection in
    // front.
    NoteEmitted(SectionName);
    return AddStringSL(GetSection(FPrefixSection + SectionName), Trimm ? 1 : 0);
}

std::unique_ptr<plat::TStringList> TXJCustomInputFile::AddStringSL(const std::string& sLines, int TrimMode)
{
    auto sl = std::make_unique<plat::TStringList>();
    sl->SetText(ExpandText(sLines));
    // Mode 0 reduces each run of blank lines to one: "a","","  ","b" gives "a","","b". Mode 1
    // removes every blank line except the first and last lines. Any other mode keeps the lines as
    // they are.
    if (TrimMode == 0) {
        int i = 0;
        while (i < sl->Count() - 1) {
            if (IsBlankLine(sl->Get(i)) && IsBlankLine(sl->Get(i + 1)))
                sl->Delete(i + 1);
            else
                ++i;
        }
    } else if (TrimMode == 1) {
        int i = 1;
        while (i < sl->Count() - 1) {
            if (IsBlankLine(sl->Get(i)))
                sl->Delete(i);
            else
                ++i;
        }
    }
    // The trimmed lines go to ListInput; the returned list lets the caller read what was added.
    ListInput.AddStrings(*sl);
    // A large input's lines fill the heap: its growth in huge pages, not page by page.
    plat::AdviseHeapGrowth();
    return sl;
}

std::string TXJCustomInputFile::AddSection(const std::string& SectionName, bool Trimm)
{
    return AddSectionSL(SectionName, Trimm)->Text();
}

std::string TXJCustomInputFile::AddSection(const plat::TStringList& SectionLines)
{
    // The list's text is expanded like a section, with mode 0 trimming.
    return AddStringSL(SectionLines.Text(), 0)->Text();
}

std::string TXJCustomInputFile::AddSectionString(const std::string& sLines) { return AddStringSL(sLines, 0)->Text(); }

void TXJCustomInputFile::addSectionOnce(const std::string& SectionName)
{
    // The check follows WasEmitted, so names differing only in letter case count as emitted once
    // the list is unsorted and case-insensitive.
    if (!WasEmitted(SectionName)) AddSection(SectionName, false);
}

void TXJCustomInputFile::addSectionCond(const std::string& SectionName, bool LoadOnce)
{
    if (LoadOnce)
        addSectionOnce(SectionName);
    else
        AddSection(SectionName, false);
}

// The lines are appended as they are, with no template expansion.
void TXJCustomInputFile::AddStrings(const plat::TStringList& sl) { ListInput.AddStrings(sl); }

void TXJCustomInputFile::save()
{
    Align(ListInput);
    WriteAnsiFile(FFileName, ListInput);
}

void TXJCustomInputFile::Align(plat::TStringList& sl) const
{
    // Without a delimiter the lines are written as they are.
    if (FDelimiter == 0) return;
    std::vector<int> rows;
    std::size_t width = 0;
    for (int i = 0; i < sl.Count(); ++i) {
        const std::string t = plat::Trim(sl.Get(i));
        const std::size_t p = t.find(FDelimiter);
        // Lines are tested trimmed, so a delimiter after leading spaces still counts as being at
        // the first position.
        if (p == std::string::npos || p == 0) continue;   // no delimiter, or a comment line
        rows.push_back(i);
        width = std::max(width, plat::CharLength(plat::Trim(std::string_view(t).substr(0, p))));
    }
    for (const int i : rows) {
        const std::string& line = sl.Get(i);
        const std::size_t p = line.find(FDelimiter);
        const std::string before = plat::Trim(std::string_view(line).substr(0, p));
        // Each aligned line loses its indentation: the text before the delimiter is trimmed and
        // padded to the widest, then one space. Delimiter ',' with "A, 1" and "Long,2" gives "A
        // , 1" and "Long ,2".
        sl.Put(i, before + std::string(width - plat::CharLength(before), ' ') + " " + line.substr(p));
    }
}

// Schedules and curves

void TXJCustomInputFile::AddCurve(const std::string& field, const std::string& name)
{
    addText(field, name);
    // The curve is queued only when named; addList emits its section later.
    if (!name.empty()) ListCRV.Add(name);
}

void TXJCustomInputFile::AddSchedule(const std::string& field, const std::string& name, bool addTotal)
{
    addText(field, name);
    // The value 1 or 0 tells AddSchedules whether to record the schedule in the totals.
    if (!name.empty()) ListSCH.Add(name + "=" + (addTotal ? "1" : "0"));
}

void TXJCustomInputFile::AddScheduleIdx(const std::string& field, const std::string& idx, bool addTotal)
{
    if (idx.empty()) return;
    // The name joins the field's first two characters, the index and its last two characters, as
    // "SC-3-OC". An empty index leaves the field unset.
    AddSchedule(field, plat::LeftStr(field, 2) + "-" + idx + "-" + plat::RightStr(field, 2), addTotal);
}

void TXJCustomInputFile::AddSchedulePP(const std::string& field, const std::string& name)
{
    AddSchedulePP(field, name, name);
}

void TXJCustomInputFile::AddSchedulePP(const std::string& field, const std::string& name, const std::string& section)
{
    addText(field, name);
    // The schedule's body is the expanded section under the prefix, not a section emitted through
    // ListInput.
    AddSchedule2(field, name, GetSectionPP(FPrefixSection + section));
}

void TXJCustomInputFile::AddSchedule2(const std::string& field, const std::string& name, const std::string& schedule)
{
    // An empty name sets nothing; a known name sets the field but adds its body only once.
    if (name.empty()) return;
    addText(field, name);
    if (ListSCH2input.IndexOf(name) >= 0) return;
    ListSCH2input.Add(name);
    plat::TStringList lines;
    lines.SetText(schedule);
    // The body waits in ListSCH2 until addList appends it after the sections.
    ListSCH2.AddStrings(lines);
    AddScheduleTot(name, schedule);
}

void TXJCustomInputFile::AddSchedules()
{
    for (int i = 0; i < ListSCH.Count(); ++i) {
        const std::string name = ListSCH.Names(i);
        // When a name is queued twice, only its first entry is emitted, with that entry's total
        // flag.
        if (ListSCHinput.IndexOf(name) >= 0) continue;
        const bool total = ListSCH.ValueFromIndex(i) == "1";
        AddSection(name);
        ListSCHinput.Add(name);
        if (total) AddScheduleTot(name);
    }
}

void TXJCustomInputFile::AddCurves()
{
    for (int i = 0; i < ListCRV.Count(); ++i) {
        const std::string name = ListCRV.Get(i);
        // A curve is skipped when already emitted or when SectionExists finds no entry under its
        // name.
        if (ListCRVinput.IndexOf(name) >= 0 || !SectionExists(name)) continue;
        AddSection(name);
        ListCRVinput.Add(name);
        AddCurveTot(name);
    }
}

void TXJCustomInputFile::addList()
{
    // Schedules, then curves, then inline schedule bodies. The queues are emptied, but the records
    // of what was emitted stay until clearCS, so a later addList repeats none of them.
    AddSchedules();
    AddCurves();
    ListInput.AddStrings(ListSCH2);
    ListCRV.Clear();
    ListSCH.Clear();
    ListSCH2.Clear();
}

void TXJCustomInputFile::AddScheduleTot(const std::string& name, const std::string& sectionGra,
                                        const std::string& SectionTxt)
{
    // Each name is recorded once, found with letter case ignored.
    if (name.empty() || IndexOfKey(ListSCHtotIdx, name) >= 0) return;
    // The description runs from after the first "$" to the next "$", else to the end of that line.
    std::string description;
    // Example "Sch, $Office hours$, ..." gives "Office hours". With one "$" the description runs
    // to the line's end; with none it is the first line, and a single line without "$" leaves it
    // empty.
    const std::size_t d1 = sectionGra.find('$');
    const std::size_t from = d1 == std::string::npos ? 0 : d1 + 1;
    std::size_t to = sectionGra.find('$', from);
    if (to == std::string::npos) to = sectionGra.find_first_of("\r\n", from);
    if (to != std::string::npos) description = sectionGra.substr(from, to - from);
    ListSCHtotIdx.Add(name + "=" + description);
    ListSCHtotGra.Add("[==" + name + "==]");
    AddTextLines(ListSCHtotGra, sectionGra);
    // The text part gets a marker only when a text is given.
    if (!SectionTxt.empty()) {
        ListSCHtotTxt.Add("[==" + name + "==]");
        AddTextLines(ListSCHtotTxt, SectionTxt);
    }
}

void TXJCustomInputFile::AddScheduleTot(const std::string& name, const std::string& section)
{
    AddScheduleTot(name, section, std::string());
}

// The section is taken as stored, unexpanded and without the prefix.
void TXJCustomInputFile::AddScheduleTot(const std::string& name) { AddScheduleTot(name, GetSection(name)); }

void TXJCustomInputFile::AddCurveTot(const std::string& name, const std::string& section)
{
    if (name.empty() || IndexOfKey(ListCrvtotIdx, name) >= 0) return;
    // Each curve is recorded once, with the value 1.
    ListCrvtotIdx.Add(name + "=1");
    ListCRVtot.Add("[==" + name + "==]");
    AddTextLines(ListCRVtot, section);
}

void TXJCustomInputFile::AddCurveTot(const std::string& name)
{
    // The curve's section is read under the prefix and expanded.
    AddCurveTot(name, GetSectionPP(FPrefixSection + name));
}

void TXJCustomInputFile::SaveTot(const std::string& cFileName) const
{
    // Five files named by appending a suffix to cFileName: schedule index, graphs and texts, then
    // curve index and texts.
    WriteAnsiFile(cFileName + "si.txt", ListSCHtotIdx);
    WriteAnsiFile(cFileName + "ss.txt", ListSCHtotGra);
    WriteAnsiFile(cFileName + "st.txt", ListSCHtotTxt);
    WriteAnsiFile(cFileName + "ci.txt", ListCrvtotIdx);
    WriteAnsiFile(cFileName + "ct.txt", ListCRVtot);
}
