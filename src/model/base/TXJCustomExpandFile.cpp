/*
 * Keeps a text file as lines split into numbered blocks, and lets callers pick one block, read and
 * edit its name=value lines and write them back. slFile holds every line of the file. slList names
 * each block as "Name", "Title" or "Name=Title", and BegBlk/EndBlk at the same index give that
 * block's first and last line in slFile. GetBlock copies one block's non-blank, normalized lines
 * into slBlok and makes it current (FNoBlok); the getters and setters work on slBlok only, while
 * ModifBlock and the delete, insert and add calls change slFile, which Save then writes out. The
 * page producer expands template tags in the current block and its title.
 */
#include "TXJCustomExpandFile.h"

#include <algorithm>

#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJPageProducer.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

namespace {

// Engine inputs are Windows-1252 text with CR LF line ends; made again at every run, they are not synced.
void WriteLinesFile(const std::string& fileName, const plat::TStringList& lines)
{
    // Every line, the last included, gets CR LF after it: lines "A" and "B" give "A\r\nB\r\n", and
    // an empty list gives an empty file.
    std::string text;
    for (int i = 0; i < lines.Count(); ++i) {
        text += lines.Get(i);
        text += "\r\n";
    }
    plat::AtomicWriteFileNoSync(fileName, plat::Utf8ToCp1252(text));
}

// Both options are on here, while SetValue asks GetNameOfPair for the name with both off when it
// rebuilds a line.
std::string NameOf(const std::string& item) { return GetNameOfPair(item, '=', true, true); }

std::string ValueOf(const std::string& item) { return GetValueOfPair(item, '=', true); }

}   // namespace

// FPtrBlok starts as one -1, the same state SetPtrBlok leaves for an empty block. The page
// producer sends each template tag back through TXJTemplateHandler::HandleTag with this object, so
// tags are resolved against this file's state.
TXJCustomExpandFile::TXJCustomExpandFile()
    : FPtrBlok{-1},
      FPP(std::make_unique<TXJPageProducer>([this](const std::string& TagName, const std::vector<std::string>& Params) {
          return TXJTemplateHandler::HandleTag(*this, TagName, Params);
      }))
{}

// The lines are only copied here; splitting them into blocks is left to AfterConstruction through
// FExtractOnCreate.
TXJCustomExpandFile::TXJCustomExpandFile(const plat::TStringList& cStrings) : TXJCustomExpandFile()
{
    slFile.Assign(cStrings);
    FExtractOnCreate = true;
}

TXJCustomExpandFile::~TXJCustomExpandFile() = default;

void TXJCustomExpandFile::AfterConstruction()
{
    TXJObject0::AfterConstruction();
    // The flag is cleared before extract, so a later AfterConstruction call does not extract
    // again.
    if (FExtractOnCreate) {
        FExtractOnCreate = false;
        extract();
    }
}

// --- virtual operations ---------------------------------------------------------------------------------

void TXJCustomExpandFile::Execute()
{
    // The exact name is tried first, then a case-insensitive search for the file name in its
    // folder. With an empty name or no file found, slFile keeps its current lines and extract
    // still runs on them.
    const std::string name = GetFileName();
    std::string found;
    if (!name.empty()) {
        found = plat::FileExists(name) ? name
                                       : plat::FindFileNoCase(plat::ExtractFilePath(name), plat::ExtractFileName(name));
    }
    if (!found.empty() && plat::FileExists(found)) slFile.SetText(plat::DecodeTextBytes(plat::ReadFileBytes(found)));
    extract();
}

std::string TXJCustomExpandFile::GetFileName() { return FFileName; }

void TXJCustomExpandFile::SetBlockTitle(int /*index*/, const std::string& /*title*/) {}

std::string TXJCustomExpandFile::NormalizeLine(const std::string& line) { return plat::Trim(line); }

int TXJCustomExpandFile::GetHeaderLineCount(const std::string& /*line*/) { return 0; }

std::vector<std::string> TXJCustomExpandFile::GetBlockLines(bool /*withoutEnd*/) { return slBlok.ToVector(); }

// Gives the longest name, counted by plat::CharLength, among the lines that have a value. For
// "AB=1" and "LONGNAME=", the result is 2, because the second line has an empty value.
int TXJCustomExpandFile::GetNamesLengthBlok()
{
    std::size_t longest = 0;
    for (int i = 0; i < slBlok.Count(); ++i)
        if (!GetValue(i).empty()) longest = std::max(longest, plat::CharLength(GetName(i)));
    return static_cast<int>(longest);
}

// The base version only empties the block list and the current block; slFile and BegBlk/EndBlk
// stay as they are.
void TXJCustomExpandFile::extract()
{
    slList.Clear();
    slBlok.Clear();
}

int TXJCustomExpandFile::FindBlock(const std::string& Blkname, const std::string& TitleName)
{
    // Only an exact entry matches: ("W1", "WALL") looks for "W1=WALL", and ("W1", "") for "W1".
    return slList.IndexOf(TitleName.empty() ? Blkname : Blkname + "=" + TitleName);
}

std::string TXJCustomExpandFile::GetInfoBlok() { return std::string(); }

// --- files ----------------------------------------------------------------------------------------------

void TXJCustomExpandFile::extract(const plat::TStringList& cStrings)
{
    // Skips the copy when the caller passes slFile itself.
    if (&cStrings != &slFile) slFile.Assign(cStrings);
    extract();
}

void TXJCustomExpandFile::LoadStrings(const plat::TStringList& cStrings)
{
    extract(cStrings);
    // Block 0 becomes current when it exists; otherwise GetBlock leaves no block selected.
    GetBlock(0);
}

void TXJCustomExpandFile::Save()
{
    // The lines are written first and then all state is dropped. BegBlk/EndBlk are cut to one
    // entry each rather than emptied, and ValidBlock still rejects every index while slList is
    // empty.
    WriteLinesFile(GetFileName(), slFile);
    slFile.Clear();
    slBlok.Clear();
    slList.Clear();
    BegBlk.resize(1);
    EndBlk.resize(1);
}

void TXJCustomExpandFile::SaveList(const std::string& Name)
{
    plat::TStringList lines;
    // Each line is index, first line, last line and entry, tab-separated, for example
    // "3\t10\t14\tW1=WALL"; a missing range shows -1.
    for (int i = 0; i < NbBlocks(); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const std::int32_t first = k < BegBlk.size() ? BegBlk[k] : -1;
        const std::int32_t last = k < EndBlk.size() ? EndBlk[k] : -1;
        lines.Add(plat::IntToStr(i) + "\t" + plat::IntToStr(first) + "\t" + plat::IntToStr(last) + "\t" +
                  slList.Get(i));
    }
    WriteLinesFile(Name, lines);
}

void TXJCustomExpandFile::AppendStrings(const plat::TStringList& cStrings, const std::string& cName,
                                        const std::string& cTitle)
{
    // The new lines go at the end of slFile and become one more block. With 20 lines already there
    // and 5 added, the block spans 20..24. An empty cStrings gives an empty range, with the end
    // one below the start.
    const int first = slFile.Count();
    slFile.AddStrings(cStrings);
    const std::size_t n = static_cast<std::size_t>(slList.Count());
    if (cName.empty())
        slList.Add(cTitle);
    else if (cTitle.empty())
        slList.Add(cName);
    else
        slList.Add(cName + "=" + cTitle);
    // The range arrays are set to exactly one entry per list entry, which drops any extra entries
    // they had.
    BegBlk.resize(n + 1);
    EndBlk.resize(n + 1);
    BegBlk[n] = first;
    EndBlk[n] = slFile.Count() - 1;
}

// --- finding blocks -------------------------------------------------------------------------------------

TXJCustomExpandFile::TEntry TXJCustomExpandFile::SplitEntry(const std::string& Entry)
{
    // An entry without '=' serves as both name and title. A title such as "WALL.EXT" is then split
    // at its first dot: "W1=WALL.EXT" gives name "W1", title "WALL" and section "EXT".
    TEntry e;
    if (Entry.find('=') == std::string::npos) {
        e.Name = plat::Trim(Entry);
        e.Title = e.Name;
    } else {
        SplitNameValue(Entry, '=', true, true, e.Name, e.Title);
    }
    const std::size_t dot = e.Title.find('.');
    if (dot != std::string::npos) {
        e.Section = plat::Trim(std::string_view(e.Title).substr(dot + 1));
        e.Title = plat::Trim(std::string_view(e.Title).substr(0, dot));
    }
    return e;
}

bool TXJCustomExpandFile::TitleMatches(const std::string& Title, const std::string& TitleName)
{
    // Without '*' the titles must be equal. Otherwise only the text before '*' must start the
    // title, and anything after '*' is ignored. "WALL*" matches "WALL" and "WALLS", "W*X" matches
    // "WABC", and a pattern starting with '*' matches nothing.
    const std::size_t star = TitleName.find('*');
    if (star == std::string::npos) return Title == TitleName;
    if (star == 0) return false;
    return Title.compare(0, star, TitleName, 0, star) == 0;
}

bool TXJCustomExpandFile::ExistsBlock(const std::string& Blkname, const std::string& TitleName)
{
    return FindBlock(Blkname, TitleName) >= 0;
}

std::unique_ptr<plat::TStringList> TXJCustomExpandFile::FindBlocks(const std::string& TitleName,
                                                                   const std::string& SectionName) const
{
    // Each match becomes "Section.Name=index" or "Name=index", the form BlockOfListLine reads back
    // for GetBlock and DeleteBlock. With a section given, only blocks in that section are kept,
    // and always with the section prefix.
    auto found = std::make_unique<plat::TStringList>();
    for (int i = 0; i < slList.Count(); ++i) {
        const TEntry e = SplitEntry(slList.Get(i));
        if (!TitleMatches(e.Title, TitleName)) continue;
        std::string number = "=";   // built in two steps: GCC 12 warns falsely on "=" + a temporary
        number += plat::IntToStr(i);
        if (!SectionName.empty()) {
            if (e.Section == SectionName) found->Add(e.Section + "." + e.Name + number);
        } else {
            found->Add((e.Section.empty() ? e.Name : e.Section + "." + e.Name) + number);
        }
    }
    return found;
}

bool TXJCustomExpandFile::ExistsBlockType(const std::string& TitleName) const
{
    for (int i = 0; i < slList.Count(); ++i)
        if (TitleMatches(SplitEntry(slList.Get(i)).Title, TitleName)) return true;
    return false;
}

std::string TXJCustomExpandFile::FindTitleBlock(const std::string& TitleName) const
{
    for (int i = 0; i < slList.Count(); ++i)
        if (TitleMatches(SplitEntry(slList.Get(i)).Title, TitleName)) return NameOf(slList.Get(i));
    return std::string();
}

bool TXJCustomExpandFile::FindAndGetTitleBlock(const std::string& TitleName)
{
    // Of several blocks with a matching title, only the first in list order is selected.
    for (int i = 0; i < slList.Count(); ++i)
        if (TitleMatches(SplitEntry(slList.Get(i)).Title, TitleName)) {
            GetBlock(i);
            return true;
        }
    return false;
}

// --- selecting the current block ------------------------------------------------------------------------

bool TXJCustomExpandFile::ValidBlock(int No) const
{
    // Checks the range arrays as well as the list, because they can be shorter than slList, for
    // example after Save.
    return No >= 0 && No < NbBlocks() && static_cast<std::size_t>(No) < BegBlk.size() &&
        static_cast<std::size_t>(No) < EndBlk.size();
}

int TXJCustomExpandFile::GetBlock(int no)
{
    // The current block is cleared before any check, so an invalid number leaves no block
    // selected; the number is still returned unchanged.
    NewBlock();
    if (!ValidBlock(no)) return no;
    FNoBlok = no;
    const int first = BegBlk[static_cast<std::size_t>(no)];
    const int last = std::min(EndBlk[static_cast<std::size_t>(no)], slFile.Count() - 1);
    if (first < 0 || first >= slFile.Count()) return no;
    const int h = GetHeaderLineCount(slFile.Get(first));
    for (int i = first + std::max(h, 0); i <= last; ++i) {
        const std::string& line = slFile.Get(i);
        if (!plat::Trim(line).empty()) slBlok.Add(NormalizeLine(line));
    }
    return no;
}

int TXJCustomExpandFile::GetBlock(const std::string& Blkname, const std::string& TitleName)
{
    const int n = FindBlock(Blkname, TitleName);
    if (n >= 0) GetBlock(n);
    return n;
}

// Reads the block index after '=' in line no of a list such as FindBlocks returns. A line outside
// the list, or one without a number, gives -1.
int TXJCustomExpandFile::BlockOfListLine(const plat::TStringList& sl, int no)
{
    if (no < 0 || no >= sl.Count()) return -1;
    return plat::StrToIntDef(sl.ValueFromIndex(no), -1);
}

int TXJCustomExpandFile::GetBlock(const plat::TStringList& sl, int no)
{
    const int n = BlockOfListLine(sl, no);
    if (n >= 0) GetBlock(n);
    // Any negative number read from the list comes back as -1.
    return n < 0 ? -1 : n;
}

bool TXJCustomExpandFile::FindAndGetBlock(const std::string& Blkname, const std::string& TitleName)
{
    if (FindBlock(Blkname, TitleName) < 0) return false;
    GetBlock(Blkname, TitleName);
    return true;
}

bool TXJCustomExpandFile::FindAndGetBlock(int no)
{
    if (no < 0 || no >= NbBlocks()) return false;
    GetBlock(no);
    return true;
}

void TXJCustomExpandFile::GetAndSetPtrBlock(int no)
{
    GetBlock(no);
    SetPtrBlok();
}

void TXJCustomExpandFile::NextBlock()
{
    // Stops at the last block. With no block selected (FNoBlok -1), it moves to block 0.
    if (FNoBlok < NbBlocks() - 1) GetBlock(FNoBlok + 1);
}

void TXJCustomExpandFile::NewBlock()
{
    slBlok.Clear();
    FTitleBlok.clear();
    FNoBlok = -1;
}

void TXJCustomExpandFile::SetPtrBlok()
{
    FPtrBlok.clear();
    // For each line of the current block, gives the index of the block whose entry equals the
    // line's value, or -1. An empty block still leaves one -1, so FPtrBlok is never empty.
    for (int i = 0; i < slBlok.Count(); ++i) FPtrBlok.push_back(FindBlock(GetValue(i), std::string()));
    if (FPtrBlok.empty()) FPtrBlok.push_back(-1);
}

// --- reading the current block --------------------------------------------------------------------------

std::string TXJCustomExpandFile::GetString(int no) const
{
    // Out-of-range numbers, -1 from a failed search included, give an empty string in these three
    // getters.
    return no >= 0 && no < slBlok.Count() ? slBlok.Get(no) : std::string();
}

std::string TXJCustomExpandFile::GetName(int no) const
{
    return no >= 0 && no < slBlok.Count() ? NameOf(slBlok.Get(no)) : std::string();
}

std::string TXJCustomExpandFile::GetValue(int No) const
{
    return No >= 0 && No < slBlok.Count() ? ValueOf(slBlok.Get(No)) : std::string();
}

int TXJCustomExpandFile::GetLineNo(const std::string& ValueName) const
{
    // Names must match exactly, and the first such line wins.
    for (int i = 0; i < slBlok.Count(); ++i)
        if (NameOf(slBlok.Get(i)) == ValueName) return i;
    return -1;
}

bool TXJCustomExpandFile::ValueNameExists(const std::string& ValueName) const { return GetLineNo(ValueName) != -1; }

std::string TXJCustomExpandFile::GetValue(const std::string& ValueName) const { return GetValue(GetLineNo(ValueName)); }

std::string TXJCustomExpandFile::GetValue(const std::string& ValueName, const std::vector<std::string>& Removed) const
{
    // Each non-empty string in Removed becomes a space before the trim. With removals "(", ")" and
    // "\"", the value ("A","B") turns into A  ,  B.
    std::string v = GetValue(ValueName);
    for (const std::string& r : Removed)
        if (!r.empty()) v = plat::StringReplace(v, r, " ");
    return plat::Trim(v);
}

std::string TXJCustomExpandFile::GetValueString(const std::string& ValueName) const
{
    return plat::Trim(plat::StringReplace(GetValue(ValueName), "\"", " "));
}

std::unique_ptr<plat::TStringList> TXJCustomExpandFile::GetValues(const std::string& ValueName) const
{
    // The cleaned value is split at commas into parts, as SplitString gives them.
    return SplitString(GetValue(ValueName, {"(", ")", "\""}), ",");
}

double TXJCustomExpandFile::GetFloat(int No, double defo) const
{
    // An empty or unreadable value gives defo, read with the file number format rather than the
    // user's locale.
    return plat::StrToFloatDef(GetValue(No), defo, FileFormatSettings);
}

double TXJCustomExpandFile::GetFloat(const std::string& ValueName, double defo) const
{
    return plat::StrToFloatDef(GetValue(ValueName), defo, FileFormatSettings);
}

// An empty or unreadable value gives 0.
int TXJCustomExpandFile::GetInteger(int No) const { return plat::StrToIntDef(GetValue(No), 0); }

int TXJCustomExpandFile::GetInteger(const std::string& ValueName) const
{
    return plat::StrToIntDef(GetValue(ValueName), 0);
}

int TXJCustomExpandFile::FindValueName(const std::string& vName) const
{
    // Matches on a part of the name, so "AREA" also finds "FLOOR AREA"; the first line in block
    // order wins.
    for (int i = 0; i < slBlok.Count(); ++i)
        if (NameOf(slBlok.Get(i)).find(vName) != std::string::npos) return i;
    return -1;
}

// An item named "Name1 Name2"; else, among the items whose names list several names (",") and contain Name1,
// the first name beginning with Name2 in upper case: its item and element; else the first item whose name
// contains Name1, whole.
void TXJCustomExpandFile::FindCompound(const std::string& Name1, const std::string& Name2, int& Item,
                                       int& Element) const
{
    // With an empty Name2, the trim makes this a search for Name1 alone.
    Item = FindValueName(plat::Trim(Name1 + " " + Name2));
    Element = -1;
    if (Item >= 0) return;
    const int first = FindValueName(Name1);
    // When no name contains Name1 at all, Item stays -1.
    if (first < 0) return;
    const std::string upper = plat::UpperCase(Name2);
    for (int i = 0; i < slBlok.Count(); ++i) {
        const std::string name = NameOf(slBlok.Get(i));
        if (name.find(Name1) == std::string::npos) continue;
        const auto parts = SplitString(name, ",");
        if (parts->Count() < 2) continue;
        for (int j = 0; j < parts->Count(); ++j)
            if (plat::StartsStr(upper, plat::Trim(parts->Get(j)))) {
                Item = i;
                Element = j;
                return;
            }
    }
    Item = first;
}

int TXJCustomExpandFile::FindValueName(const std::string& Name1, const std::string& Name2,
                                       const std::string& /*value*/) const
{
    int item = -1, element = -1;
    FindCompound(Name1, Name2, item, element);
    // Packs the item and element into one number: item 4, element 1 gives 41. A name found whole
    // gives the item alone.
    return element < 0 ? item : item * 10 + element;
}

int TXJCustomExpandFile::FindValue(const std::string& vValue) const
{
    // Matches on a part of the value; the first line wins.
    for (int i = 0; i < slBlok.Count(); ++i)
        if (GetValue(i).find(vValue) != std::string::npos) return i;
    return -1;
}

std::unique_ptr<plat::TStringList> TXJCustomExpandFile::GetStringsBlok()
{
    auto sl = std::make_unique<plat::TStringList>();
    // Gives the lines in the form GetBlockLines builds, not the name=value form of the numbered
    // and named overloads below.
    for (const std::string& line : GetBlockLines(false)) sl->Add(line);
    return sl;
}

std::unique_ptr<plat::TStringList> TXJCustomExpandFile::GetNamesValuesBlok() const
{
    auto lines = std::make_unique<plat::TStringList>();
    for (int i = 0; i < slBlok.Count(); ++i) {
        std::string name = GetName(i);
        // Quotes are stripped from names only when FNameHaveQuotes is set, matching the quotes
        // AddValue puts around new names.
        if (FNameHaveQuotes) name = plat::StringReplace(name, "\"", "");
        lines->Add(name + "=" + GetValue(i));
    }
    return lines;
}

std::unique_ptr<plat::TStringList> TXJCustomExpandFile::GetNamesValuesBlok(int no)
{
    // A number out of range gives an empty list and leaves the current block as it was.
    if (!FindAndGetBlock(no)) return std::make_unique<plat::TStringList>();
    return GetNamesValuesBlok();
}

std::unique_ptr<plat::TStringList> TXJCustomExpandFile::GetNamesValuesBlok(const std::string& Blkname,
                                                                           const std::string& TitleName)
{
    if (!FindAndGetBlock(Blkname, TitleName)) return std::make_unique<plat::TStringList>();
    return GetNamesValuesBlok();
}

std::unique_ptr<plat::TStringList> TXJCustomExpandFile::GetStringsBlok(int no) { return GetNamesValuesBlok(no); }

std::unique_ptr<plat::TStringList> TXJCustomExpandFile::GetStringsBlok(const std::string& Blkname,
                                                                       const std::string& TitleName)
{
    return GetNamesValuesBlok(Blkname, TitleName);
}

std::string TXJCustomExpandFile::GetValue(const std::string& BlkName, const std::string& ValueName,
                                          const std::string& TitleName, const std::string& defoValue)
{
    // Reads straight from slFile without selecting the block, so the current block is untouched.
    // It skips exactly the block's first line, whatever GetHeaderLineCount says, and returns the
    // first name that contains ValueName.
    const int n = FindBlock(BlkName, TitleName);
    if (!ValidBlock(n)) return defoValue;
    const int last = std::min(EndBlk[static_cast<std::size_t>(n)], slFile.Count() - 1);
    for (int i = std::max(BegBlk[static_cast<std::size_t>(n)] + 1, 0); i <= last; ++i) {
        const std::string item = NormalizeLine(slFile.Get(i));
        if (NameOf(item).find(ValueName) != std::string::npos) return ValueOf(item);
    }
    return defoValue;
}

// --- changing the current block -------------------------------------------------------------------------

bool TXJCustomExpandFile::SetValue(int No, const std::string& value)
{
    if (No < 0 || No >= slBlok.Count()) return false;
    // Only the value is replaced, and the name part is kept. A failed search passes -1, which is
    // rejected here.
    slBlok.Put(No, GetNameOfPair(slBlok.Get(No), '=', false, false) + "=" + value);
    return true;
}

bool TXJCustomExpandFile::SetValue(int No, int idex, const std::string& value)
{
    if (No < 0 || No >= slBlok.Count()) return false;
    const std::string& item = slBlok.Get(No);
    // Replaces one comma-separated element: "A=1,2,3" with idex 1 and "9" gives "A=1,9,3". An idex
    // outside the list rewrites the line with the same parts and still returns true.
    const auto parts = SplitString(GetValueOfPair(item, '=', false), ",");
    if (idex >= 0 && idex < parts->Count()) parts->Put(idex, value);
    slBlok.Put(No, GetNameOfPair(item, '=', false, false) + "=" + plat::JoinText(parts->ToVector(), ","));
    return true;
}

bool TXJCustomExpandFile::SetValue(const std::string& Name, const std::string& value)
{
    return SetValue(FindValueName(Name), value);
}

bool TXJCustomExpandFile::SetValue(const std::string& Name1, int idex, const std::string& value)
{
    return SetValue(FindValueName(Name1), idex, value);
}

bool TXJCustomExpandFile::SetValue(int No, double Value, int nbDig)
{
    return SetValue(No, FormatFloatFile(15, nbDig, false, Value));
}

bool TXJCustomExpandFile::SetValue(const std::string& Name, double Value, int nbDig)
{
    return SetValue(Name, FormatFloatFile(15, nbDig, false, Value));
}

// An item found under the compound name takes the value whole; an element of a list of names takes the
// element of the same rank in the value.
bool TXJCustomExpandFile::SetValue(const std::string& Name1, const std::string& Name2, const std::string& value)
{
    int item = -1, element = -1;
    FindCompound(Name1, Name2, item, element);
    return element < 0 ? SetValue(item, value) : SetValue(item, element, value);
}

bool TXJCustomExpandFile::ChangeValue(const std::string& OldValue, const std::string& NewValue)
{
    // The whole value of the first line containing OldValue is replaced, not just the matching
    // text. "SCH-1 X" with ("SCH-1", "SCH-2") becomes "SCH-2".
    const int n = FindValue(OldValue);
    if (n < 0) return false;
    SetValue(n, NewValue);
    return true;
}

void TXJCustomExpandFile::AddValue(const std::string& Name, const std::string& value)
{
    // Adds the line at the end of the current block; slFile changes only through ModifBlock or
    // AddBlock.
    slBlok.Add((FNameHaveQuotes ? "\"" + Name + "\"" : Name) + "=" + value);
}

void TXJCustomExpandFile::AddValue(const std::string& Name, double Value, int nbDig)
{
    AddValue(Name, FormatFloatFile(15, nbDig, false, Value));
}

// Nothing checks the index here; the list itself handles a bad position.
void TXJCustomExpandFile::InsertValue(int no, const std::string& Value) { slBlok.Insert(no, Value); }

void TXJCustomExpandFile::InsertValue(int no, const std::string& Name, const std::string& Value)
{
    slBlok.Insert(no, Name + "=" + Value);
}

void TXJCustomExpandFile::InsertValue(int no, const plat::TStringList& Value)
{
    if (no < 0 || no > slBlok.Count()) {
        slBlok.Insert(no, std::string());   // raises the list's index error, nothing inserted
        return;
    }
    // Each line goes at no + i, so the inserted lines keep their order.
    for (int i = 0; i < Value.Count(); ++i) slBlok.Insert(no + i, Value.Get(i));
}

void TXJCustomExpandFile::DeleteValue(int no, int nb)
{
    if (nb == 0) return;
    // A positive nb removes nb lines starting at no; a negative nb removes lines ending at no, so
    // no 5 with nb -2 removes 4 and 5. The range is clipped to the block and deleted from the end
    // down, so earlier indexes stay valid.
    int first = nb > 0 ? no : no + nb + 1;
    int last = nb > 0 ? no + nb - 1 : no;
    first = std::max(first, 0);
    last = std::min(last, slBlok.Count() - 1);
    for (int i = last; i >= first; --i) slBlok.Delete(i);
}

void TXJCustomExpandFile::DeleteValue(const std::string& Value, int nb)
{
    const int n = FindValue(Value);
    if (n >= 0) DeleteValue(n, nb);
}

// --- writing back to the file ---------------------------------------------------------------------------

void TXJCustomExpandFile::InsertFileLines(int At, const std::vector<std::string>& Lines)
{
    if (Lines.empty()) return;
    // Insertion points beyond the file are clamped to its start or end.
    At = std::clamp(At, 0, slFile.Count());
    for (std::size_t i = 0; i < Lines.size(); ++i) slFile.Insert(At + static_cast<int>(i), Lines[i]);
    const auto n = static_cast<std::int32_t>(Lines.size());
    for (std::size_t k = 0; k < BegBlk.size() && k < EndBlk.size(); ++k) {
        if (BegBlk[k] >= At) BegBlk[k] += n;
        if (EndBlk[k] >= At) EndBlk[k] += n;   // a block that holds the place grows with it
    }
}

// Writes the block's lines into its own range, starting at the first line, which GetBlock skips as
// header when GetHeaderLineCount is above zero. So GetBlockLines has to give the block header
// included. Leftover lines become empty strings, which GetBlock ignores: a 5-line range with 3
// lines gets 2 blank lines.
void TXJCustomExpandFile::ModifBlock(int No)
{
    if (!ValidBlock(No)) return;
    const std::size_t k = static_cast<std::size_t>(No);
    const int first = BegBlk[k];
    // A start equal to the line count is allowed: the range is then empty, and all lines are
    // inserted at the end.
    if (first < 0 || first > slFile.Count()) return;
    const int last = std::min(EndBlk[k], slFile.Count() - 1);
    const int room = std::max(last - first + 1, 0);
    const std::vector<std::string> lines = GetBlockLines(false);
    const int n = static_cast<int>(lines.size());
    for (int i = 0; i < room; ++i) slFile.Put(first + i, i < n ? lines[static_cast<std::size_t>(i)] : std::string());
    if (n > room) {
        // The block grew: its extra lines go in before the next block, which moves down.
        const std::vector<std::string> extra(lines.begin() + room, lines.end());
        InsertFileLines(first + room, extra);
        BegBlk[k] = first;   // a block with an empty range starts where its lines went in
        // The end is set by hand because it lay before the insertion point, so InsertFileLines did
        // not move it. A 5-line range at 10 that now holds 7 lines ends at 16.
        EndBlk[k] = first + n - 1;
    }
}

void TXJCustomExpandFile::ModifBlock() { ModifBlock(FNoBlok); }

bool TXJCustomExpandFile::FindGetChangeSaveBlock(const std::string& Blkname, const std::string& TitleName,
                                                 const std::string& OldValue, const std::string& NewValue)
{
    // The block is written back even when no value changed, and the result only tells whether
    // ChangeValue found OldValue.
    if (!FindAndGetBlock(Blkname, TitleName)) return false;
    const bool changed = ChangeValue(OldValue, NewValue);
    ModifBlock();
    return changed;
}

bool TXJCustomExpandFile::FindGetSetSaveBlock(const std::string& Blkname, const std::string& TitleName, int no,
                                              const std::string& Value)
{
    // Returns true once the block is found, whether or not SetValue found the line.
    if (!FindAndGetBlock(Blkname, TitleName)) return false;
    SetValue(no, Value);
    ModifBlock();
    return true;
}

bool TXJCustomExpandFile::FindGetSetSaveBlock(const std::string& Blkname, const std::string& TitleName,
                                              const std::string& Name, const std::string& Value)
{
    if (!FindAndGetBlock(Blkname, TitleName)) return false;
    SetValue(Name, Value);
    ModifBlock();
    return true;
}

void TXJCustomExpandFile::DeleteBlock(int No)
{
    if (!ValidBlock(No)) return;
    const std::size_t k = static_cast<std::size_t>(No);
    // No line or entry is removed: each line of the range gets FDelStrg in front, the first also
    // "@ ". Ranges and block numbers stay valid after a delete.
    const int first = BegBlk[k];
    const int last = std::min(EndBlk[k], slFile.Count() - 1);
    for (int i = std::max(first, 0); i <= last; ++i)
        slFile.Put(i, FDelStrg + (i == first ? "@ " : " ") + slFile.Get(i));
}

void TXJCustomExpandFile::DeleteBlock() { DeleteBlock(FNoBlok); }

void TXJCustomExpandFile::DeleteBlock(const std::string& BlkName) { DeleteBlock(FindBlock(BlkName, std::string())); }

void TXJCustomExpandFile::DeleteBlock(const std::string& BlkName, const std::string& TitleName)
{
    DeleteBlock(FindBlock(BlkName, TitleName));
}

void TXJCustomExpandFile::DeleteBlock(const plat::TStringList& sl, int no) { DeleteBlock(BlockOfListLine(sl, no)); }

// The value of line No in the current block names the block to mark, the same link SetPtrBlok
// follows.
void TXJCustomExpandFile::DeleteBlockOfValue(int No) { DeleteBlock(GetValue(No)); }

void TXJCustomExpandFile::AddBlock()
{
    // A blank separator line and the current block's lines go at the end of slFile, with no entry
    // in slList or the range arrays, so block searches do not see them.
    slFile.Add(std::string());
    for (const std::string& line : GetBlockLines(false)) slFile.Add(line);
}

void TXJCustomExpandFile::AddBlock(const std::string& title)
{
    // The title is stored before the lines are taken, so a GetBlockLines that reads FTitleBlok
    // sees it.
    FTitleBlok = title;
    AddBlock();
}

void TXJCustomExpandFile::InsertBlock(int No, const plat::TStringList& cStrings)
{
    if (!ValidBlock(No)) return;
    std::vector<std::string> lines = cStrings.ToVector();
    lines.emplace_back();
    // The lines and a blank line go in before block No, which moves down with all later blocks;
    // the new lines get no entry of their own.
    InsertFileLines(BegBlk[static_cast<std::size_t>(No)], lines);
}

void TXJCustomExpandFile::InsertBlock(const plat::TStringList& cStrings) { InsertBlock(FNoBlok, cStrings); }

void TXJCustomExpandFile::InsertBlock(int No)
{
    // The lines are built before the check, but nothing changes in slFile when No is invalid.
    std::vector<std::string> lines = GetBlockLines(false);
    if (!ValidBlock(No)) return;
    lines.emplace_back();
    InsertFileLines(BegBlk[static_cast<std::size_t>(No)], lines);
}

void TXJCustomExpandFile::ReplaceBlock(int No)
{
    // The old block is only marked deleted and the current lines are appended at the end; slBlok
    // is still the current block when AddBlock reads it.
    DeleteBlock(No);
    AddBlock();
}

void TXJCustomExpandFile::ReplaceBlock() { ReplaceBlock(FNoBlok); }

// --- templates ------------------------------------------------------------------------------------------

void TXJCustomExpandFile::ClearList() { ListVal.Clear(); }

void TXJCustomExpandFile::AddListVal(const std::string& name, const std::string& value)
{
    // Stores a value for the template tags under this name.
    ListVal.SetValue(name, value);
}

void TXJCustomExpandFile::AddListVal(const std::string& name, int value) { AddListVal(name, plat::IntToStr(value)); }

void TXJCustomExpandFile::AddListVal(const std::string& name, double value, int nbdig)
{
    AddListVal(name, FormatFloatFile(15, nbdig, false, value));
}

void TXJCustomExpandFile::ProduceBlock()
{
    // The whole block passes through the page producer as one text and is split into lines again,
    // so a tag may expand to several lines or to none.
    const std::string text = FPP->ContentFromString(slBlok.Text());
    slBlok.SetText(text);
    FTitleBlok = FPP->ContentFromString(FTitleBlok);
}

void TXJCustomExpandFile::AddBlockPP(bool HaveTitle, bool EndSection)
{
    ProduceBlock();
    // The expanded lines, after an optional blank line, go at the end of slFile without a block
    // entry. GetBlockLines is asked to leave the end out unless EndSection is set.
    if (HaveTitle) slFile.Add(std::string());
    for (const std::string& line : GetBlockLines(!EndSection)) slFile.Add(line);
}
