/*
 * Keeps an INI file as an ordered list of sections, each a name and a TStringList of its lines.
 * Text comes in through SetStrings (from the constructor, Rename and SetText), which parses it
 * into sections. The Read and Write methods find a section by name and a key by IndexOfName within
 * that section's lines, and GetStrings rebuilds the text for Text and UpdateFile. Sections are
 * only created through AddSection, so each name appears at most once.
 */
#include "Plat.IniFile.h"

#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"

namespace plat {

struct TMemIniFile::Section {
    std::string Name;
    TStringList Lines;
};

// An empty name or a missing file leaves the store empty; nothing is written before UpdateFile.
TMemIniFile::TMemIniFile(std::string fileName) : FFileName(std::move(fileName))
{
    if (!FFileName.empty() && FileExists(FFileName)) {
        TStringList lines;
        lines.LoadFromFile(FFileName);
        SetStrings(lines);
    }
}

// Defined here rather than in the header because destroying the unique_ptr<Section> elements needs
// the full definition of Section, which only this file has.
TMemIniFile::~TMemIniFile() = default;

// Without reload the sections stay as they are, and only the target of the next UpdateFile
// changes. With reload the store is cleared first, so a missing new file leaves it empty.
void TMemIniFile::Rename(const std::string& fileName, bool reload)
{
    FFileName = fileName;
    if (reload) {
        Clear();
        if (FileExists(FFileName)) {
            TStringList lines;
            lines.LoadFromFile(FFileName);
            SetStrings(lines);
        }
    }
}

TMemIniFile::Section* TMemIniFile::FindSection(const std::string& name) const
{
    for (const auto& s : FSections)
        if (SameText(s->Name, name)) return s.get();
    return nullptr;
}

// A name matching an existing section without regard to case returns that section, so a repeated
// "[name]" header or a write adds to the first section and keeps its spelling.
TMemIniFile::Section& TMemIniFile::AddSection(const std::string& name)
{
    if (Section* s = FindSection(name)) return *s;
    FSections.push_back(std::make_unique<Section>());
    FSections.back()->Name = name;
    return *FSections.back();
}

std::string TMemIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& def) const
{
    if (const Section* s = FindSection(section)) {
        int i = s->Lines.IndexOfName(ident);
        if (i >= 0) return s->Lines.ValueFromIndex(i);
    }
    return def;
}

// An existing key's line is replaced where it stands. A new key is appended at the end of its
// section, and a missing section is created at the end of the store.
void TMemIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value)
{
    Section& s = AddSection(section);
    int i = s.Lines.IndexOfName(ident);
    std::string line = ident + "=" + value;
    if (i >= 0)
        s.Lines.Put(i, line);
    else
        s.Lines.Add(line);
}

int TMemIniFile::ReadInteger(const std::string& section, const std::string& ident, int def) const
{
    // An absent key reads as the empty string, which falls to def through StrToIntDef, as any
    // other text that is not an integer does.
    return StrToIntDef(Trim(ReadString(section, ident, std::string())), def);
}

void TMemIniFile::WriteInteger(const std::string& section, const std::string& ident, int value)
{
    WriteString(section, ident, IntToStr(value));
}

bool TMemIniFile::ReadBool(const std::string& section, const std::string& ident, bool def) const
{
    // The default goes in as 1 or 0, so an absent or non-integer value gives def back, and any
    // other integer, such as "2" or "-1", reads as true.
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TMemIniFile::WriteBool(const std::string& section, const std::string& ident, bool value)
{
    WriteString(section, ident, value ? "1" : "0");
}

double TMemIniFile::ReadFloat(const std::string& section, const std::string& ident, double def) const
{
    std::string s = Trim(ReadString(section, ident, std::string()));
    if (s.empty()) return def;
    const TFormatSettings fs = TFormatSettings::Invariant();
    double v;
    if (TryStrToFloat(s, v, fs)) return v;
    // Files written by a French installation carry a decimal comma.
    if (s.find('.') == std::string::npos && s.find(',') != std::string::npos) {
        for (char& c : s)
            if (c == ',') c = '.';
        if (TryStrToFloat(s, v, fs)) return v;
    }
    return def;
}

void TMemIniFile::WriteFloat(const std::string& section, const std::string& ident, double value)
{
    WriteString(section, ident, FloatToStr(value, TFormatSettings::Invariant()));
}

void TMemIniFile::ReadSection(const std::string& section, TStringList& keys) const
{
    keys.Clear();
    for (const auto& k : SectionKeys(section)) keys.Add(k);
}

void TMemIniFile::ReadSections(TStringList& sections) const
{
    sections.Clear();
    for (const auto& s : FSections) sections.Add(s->Name);
}

void TMemIniFile::ReadSectionValues(const std::string& section, TStringList& lines) const
{
    lines.Clear();
    if (const Section* s = FindSection(section))
        for (int i = 0; i < s->Lines.Count(); ++i) lines.Add(s->Lines[i]);
}

std::vector<std::string> TMemIniFile::SectionNames() const
{
    std::vector<std::string> r;
    for (const auto& s : FSections) r.push_back(s->Name);
    return r;
}

std::vector<std::string> TMemIniFile::SectionKeys(const std::string& section) const
{
    std::vector<std::string> r;
    if (const Section* s = FindSection(section))
        for (int i = 0; i < s->Lines.Count(); ++i)
            if (s->Lines[i].find('=') != std::string::npos) r.push_back(s->Lines.Names(i));
    return r;
}

void TMemIniFile::EraseSection(const std::string& section)
{
    for (auto it = FSections.begin(); it != FSections.end(); ++it)
        if (SameText((*it)->Name, section)) {
            // Only the first match is erased, and it is the only one, since AddSection never
            // creates a second section of the same name.
            FSections.erase(it);
            return;
        }
}

void TMemIniFile::DeleteKey(const std::string& section, const std::string& ident)
{
    if (Section* s = FindSection(section)) {
        int i = s->Lines.IndexOfName(ident);
        if (i >= 0) s->Lines.Delete(i);
    }
}

bool TMemIniFile::SectionExists(const std::string& section) const { return FindSection(section) != nullptr; }

bool TMemIniFile::ValueExists(const std::string& section, const std::string& ident) const
{
    const Section* s = FindSection(section);
    return s && s->Lines.IndexOfName(ident) >= 0;
}

void TMemIniFile::Clear() { FSections.clear(); }

void TMemIniFile::GetStrings(TStringList& lines) const
{
    lines.Clear();
    for (const auto& s : FSections) {
        lines.Add("[" + s->Name + "]");
        for (int i = 0; i < s->Lines.Count(); ++i) lines.Add(s->Lines[i]);
        // The blank line after each section keeps sections apart in the written file, and
        // SetStrings skips it when reading back.
        lines.Add(std::string());
    }
}

void TMemIniFile::SetStrings(const TStringList& lines)
{
    Clear();
    Section* current = nullptr;
    for (int i = 0; i < lines.Count(); ++i) {
        std::string s = Trim(lines[i]);
        if (s.empty() || s[0] == ';') continue;
        // The empty check above comes first, so front and back always have a character to read.
        // "[]" gives a section with an empty name, and "[ a ]" one named "a".
        if (s.front() == '[' && s.back() == ']' && s.size() >= 2) {
            current = &AddSection(Trim(s.substr(1, s.size() - 2)));
            continue;
        }
        if (!current) continue;   // lines before the first section belong to none
        std::size_t p = s.find('=');
        // Blanks around the first "=" go: " a = b " arrives trimmed as "a = b" and is stored as
        // "a=b". Any later "=" stays in the stored line, so "k=x=y" is kept whole.
        if (p != std::string::npos)
            current->Lines.Add(Trim(s.substr(0, p)) + "=" + TrimLeft(s.substr(p + 1)));
        else
            current->Lines.Add(s);
    }
}

std::string TMemIniFile::Text() const
{
    TStringList lines;
    GetStrings(lines);
    return lines.Text();
}

void TMemIniFile::SetText(const std::string& text)
{
    TStringList lines;
    lines.SetText(text);
    SetStrings(lines);
}

// The file is written from the sections as they now stand, so comments and lines before the first
// section, which reading dropped, are not written back.
void TMemIniFile::UpdateFile() const
{
    TStringList lines;
    GetStrings(lines);
    lines.SaveToFile(FFileName);
}

}   // namespace plat
