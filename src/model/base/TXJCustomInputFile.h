#pragma once
// The builder of a simulation engine's input text from a sectioned template library, and the plain holder
// of such a library (the engine templates, the variable library, the rates library).
//
// Library text: a line holding "[==" and "==]" starts a section named by the text between them; a line
// holding "{==" and "==}" (and no section marker) starts a group, itself a small library. A section runs to
// the line before the next section marker; a group to the line before the next group marker.
//
// Model objects fill template values (addText, addValue), then emit sections (AddSection): each section's
// tags are filled by the template language (TXJTemplateHandler) and the result is appended to the input
// text. Schedules and curves used by the text are collected and emitted once (addList), with copies kept as
// totals for side files (SaveTot). Construct with XJCreate: the library file given to the constructor is
// loaded by the second construction step, so that a subclass's loadLib is the one that runs.
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Plat.StringList.h"
#include "TXJNameIndex.h"
#include "TXJTemplateHandler.h"
#include "XJ.basics.h"

class TXJPageProducer;
class TXJvarList;

class TXJCustomInputFile : public TXJObject0, protected IXJTemplateOwner {
public:
    // Empty names, suffix 0, no prefix, no delimiter; FileName is the library to load.
    explicit TXJCustomInputFile(const std::string& FileName = std::string());
    ~TXJCustomInputFile() override;

    // Second construction step: loads the library given to the constructor, when one was.
    void AfterConstruction() override;

    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& v) { FFileName = v; }
    const std::string& LibFileName() const { return FLibFileName; }
    std::int32_t suf() const { return Fsuf; }
    void Setsuf(std::int32_t v) { Fsuf = v; }
    const std::string& PrefixSection() const { return FPrefixSection; }
    void SetPrefixSection(const std::string& v) { FPrefixSection = v; }
    // The engine's comment character; 0 = none.
    char Delimiter() const { return FDelimiter; }
    void SetDelimiter(char v) { FDelimiter = v; }
    TXJPageProducer& PP() { return *FPP; }

    // Loading. A missing file keeps the library as it was; the name is found whatever its letter case.
    // Texts with a byte-order mark follow it; others are UTF-8 when they read as such, else Windows-1252.
    virtual void loadLib(const std::string& FileName);
    void loadLib(const plat::TStringList& Tsl);
    void loadLib(std::istream& LibStream);
    // Appends a library whose sections are indexed under the prefix (the EnergyPlus and DOE-2.2 dialects).
    void AddLib(std::istream& LibStream, const std::string& cPrefixSection);
    void AddLib(const plat::TStringList& sl, const std::string& cPrefixSection);
    void InitIndexLib();

    // Reading the library (no prefix is added).
    bool SectionExists(const std::string& SectionName) const;
    std::string GetSection(const std::string& SectionName) const;
    std::string GetSection(const std::string& SectionName1, const std::string& SectionName2) const;
    std::unique_ptr<plat::TStringList> GetStrings(const std::string& SectionName) const;
    // Later sections override the name=value lines of earlier ones.
    std::unique_ptr<plat::TStringList> GetStrings(const std::vector<std::string>& SectionNames) const;
    std::unique_ptr<plat::TStringList> GetStrings(std::initializer_list<std::string> SectionNames) const
    {
        return GetStrings(std::vector<std::string>(SectionNames));
    }
    std::unique_ptr<plat::TStringList> GetStrings(const std::string& SectionName1,
                                                  const std::string& SectionName2) const;
    std::unique_ptr<plat::TStringList> GetStrings2(const std::string& SectionName) const;
    // The section's lines, each cut before its first "//".
    std::unique_ptr<plat::TStringList> GetLines(const std::string& SectionName) const;
    void SetStrings(TXJvarList& sl, const std::string& SectionName) const;
    void SetStrings2(TXJvarList& sl, const std::string& SectionName) const;
    // The section with its tags filled.
    std::string GetSectionPP(const std::string& SectionName);

    // Template values.
    void clear();
    void addText(const std::string& Field, const std::string& value);
    // value "." suf
    void addValue(const std::string& Field, const std::string& value);
    void addValue(const std::string& Field, const char* value) { addValue(Field, std::string(value)); }
    // General format, 8 significant digits, at least 3 exponent digits, decimal point.
    void addValue(const std::string& field, double value);
    // Fixed format with that many decimals, decimal point.
    void addValue(const std::string& field, double value, int digits);
    void addValue(const std::string& field, int value);
    void addValue(const std::string& field, std::int64_t value);
    // "1" or "0".
    void addValue(const std::string& field, bool value);
    void addValue(const std::string& field, bool value, const std::string& sT, const std::string& sF);
    // True when the values' index is current (for tests and benchmarks).
    bool ValuesIndexed() const { return FValueIndex.IsBuilt(ListVal); }

    // Emitting text.
    void InitAll(const std::string& cFileName, const std::string& cPrefixSection, char cDelimiter, bool ClearTot);
    void clearAll();
    void clearCS();
    // The section PrefixSection + SectionName expanded and appended; the produced lines (the caller's).
    std::unique_ptr<plat::TStringList> AddSectionSL(const std::string& SectionName, bool Trimm = false);
    // Expands a text and appends it. TrimMode 0 shrinks runs of blank lines to one, 1 removes every blank
    // line between the first and the last; other modes change nothing.
    std::unique_ptr<plat::TStringList> AddStringSL(const std::string& sLines, int TrimMode);
    // As AddSectionSL, the lines as one text, each followed by CR LF.
    std::string AddSection(const std::string& SectionName, bool Trimm = false);
    std::string AddSectionTrim(const std::string& SectionName) { return AddSection(SectionName, true); }
    std::string AddSection(const plat::TStringList& SectionLines);
    std::string AddSectionString(const std::string& sLines);
    void addSectionOnce(const std::string& SectionName);
    void addSectionCond(const std::string& SectionName, bool LoadOnce);
    void AddStrings(const plat::TStringList& sl);
    // Aligns the input text and writes it to FileName (Windows-1252, CR LF; the old file stays on failure).
    void save();
    // Puts the delimiter of every line that holds one (comment lines aside) in one column.
    void Align(plat::TStringList& sl) const;

    // Schedules and curves.
    void AddCurve(const std::string& field, const std::string& name);
    void AddSchedule(const std::string& field, const std::string& name, bool addTotal);
    void AddScheduleIdx(const std::string& field, const std::string& idx, bool addTotal);
    void AddSchedulePP(const std::string& field, const std::string& name);
    virtual void AddSchedulePP(const std::string& field, const std::string& name, const std::string& section);
    void AddSchedule2(const std::string& field, const std::string& name, const std::string& schedule);
    virtual void AddSchedules();
    virtual void AddCurves();
    void addList();
    void AddScheduleTot(const std::string& name, const std::string& sectionGra, const std::string& SectionTxt);
    void AddScheduleTot(const std::string& name, const std::string& section);
    void AddScheduleTot(const std::string& name);
    void AddCurveTot(const std::string& name, const std::string& section);
    void AddCurveTot(const std::string& name);
    // The five totals files: cFileName followed by "si", "ss", "st", "ci", "ct" and ".txt".
    void SaveTot(const std::string& cFileName) const;

    // The lists (owned; name lookups ignore case).
    plat::TStringList ListVal;   // template values, name=value
    plat::TStringList listLib;   // library lines
    plat::TStringList indexLib;   // section name=line of its marker
    plat::TStringList indexLib2;   // group name=line of its marker
    plat::TStringList ListInput;   // the input text being built
    plat::TStringList ListSECTinput;   // sections emitted
    plat::TStringList ListSCH;   // schedules used since the last addList: name=1 (totalled) or 0
    plat::TStringList ListSCHinput;   // schedules emitted
    plat::TStringList ListSCH2;   // lines of schedules supplied expanded, waiting for addList
    plat::TStringList ListSCH2input;   // names of those schedules
    plat::TStringList ListCRV;   // curves used since the last addList
    plat::TStringList ListCRVinput;   // curves emitted
    plat::TStringList ListSCHtotIdx;   // schedule totals: name=description
    plat::TStringList ListSCHtotGra;   // schedule totals: marker and schedule text
    plat::TStringList ListSCHtotTxt;   // schedule totals: marker and second text
    plat::TStringList ListCrvtotIdx;   // curve totals: name=1
    plat::TStringList ListCRVtot;   // curve totals: marker and expanded curve text

protected:
    // The template language's view of the builder.
    plat::TStringList& TemplateValues() override { return ListVal; }
    TXJPageProducer& TemplateProducer() override { return *FPP; }
    bool TemplateHasLibrary() const override { return true; }
    std::string TemplatePrefixSection() const override { return FPrefixSection; }
    std::string TemplateSection(const std::string& SectionName) override { return GetSection(SectionName); }
    void TemplateEmitOnce(const std::string& SectionName) override { addSectionOnce(SectionName); }
    void TemplateSetValue(const std::string& Name, const std::string& Value) override { addText(Name, Value); }
    // Through the index of the values, which the writes keep current.
    int TemplateFind(std::string_view Name) override;
    void TemplateAddInputLine(const std::string& Line) override { ListInput.Add(Line); }

    std::string FFileName;
    std::string FLibFileName;
    std::int32_t Fsuf = 0;
    std::string FPrefixSection;
    char FDelimiter = 0;

private:
    // Lines [first, last] of the library range that starts after the marker of entry i of an index.
    bool SectionRange(const plat::TStringList& index, const std::string& name, int& first, int& last) const;
    // A copy of those lines; empty when the index has no such entry.
    std::unique_ptr<plat::TStringList> SectionLines(const plat::TStringList& index, const std::string& name) const;
    // The first entry of that name in indexLib or indexLib2 (as IndexOfName), through a name index rebuilt
    // whenever the list has changed since it was built.
    int EntryOf(const plat::TStringList& index, const std::string& name) const;
    std::string ExpandText(const std::string& text);
    // ListSECTinput.IndexOf (Name) >= 0, answered from the set of the names emitted.
    bool WasEmitted(const std::string& Name);
    // ListSECTinput.Add (Name), the set following.
    void NoteEmitted(const std::string& Name);

    // Name look-ups of the section and group indexes (a library holds a thousand sections or more, and every
    // emitted section looks its name up) and of the template values (written by the thousand per run).
    mutable TXJNameIndex FSectionIndex;
    mutable TXJNameIndex FGroupIndex;
    TXJNameIndex FValueIndex;
    // The sections emitted, in capitals (the list compares names without regard to the case of ASCII
    // letters), for the version of ListSECTinput they were taken from: every section emitted is noted, and
    // addSectionOnce asks for each space.
    std::unordered_set<std::string> FEmitted;
    plat::TStringList::TVersion FEmittedVersion;
    bool FEmittedValid = false;

    std::unique_ptr<TXJPageProducer> FPP;
    std::string FLibToLoad;   // the constructor's library, loaded by AfterConstruction
};
