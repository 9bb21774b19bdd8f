#pragma once
// Typed access to variable lines: a name, "=" and a value, the value possibly followed by a "//" comment
// and made of items separated by "|" (numbered from 0). The lines come from sections of a template library
// or from a text of the file's own, divided into sections by "[name]" header lines.
//
// Items are kept whole whatever their length: a long value list is never cut.
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "XJ.basics.h"

namespace plat {
class TStringList;
}   // namespace plat
class TXJCustomInputFile;
class TXJvarList;

class TXJCustomVarFile : public TXJObject0 {
public:
    // A view on sections of a library (not owned, may be absent): the lines of the first section, overridden
    // by name by the lines of the later ones.
    TXJCustomVarFile(TXJCustomInputFile* pointer, const std::vector<std::string>& SectionNames);
    TXJCustomVarFile(TXJCustomInputFile* pointer, std::initializer_list<std::string> SectionNames);
    TXJCustomVarFile(TXJCustomInputFile* pointer, const std::string& SectionName);
    // A text of its own; the lines of SectionName, blank lines left out, become the current lines.
    TXJCustomVarFile(const plat::TStringList& sl, const std::string& SectionName);
    TXJCustomVarFile();
    ~TXJCustomVarFile() override;

    TXJCustomInputFile* VarLib() const { return FvarLib; }
    void SetVarLib(TXJCustomInputFile* v) { FvarLib = v; }

    // The current variable lines (name lookups ignore case).
    TXJvarList& vl() { return *Fvl; }
    const TXJvarList& vl() const { return *Fvl; }
    // The file's own text and the index of its headers (section name=line number of the header).
    plat::TStringList& slVar() { return *FslVar; }
    const plat::TStringList& IndexLib() const { return *FIndexLib; }

    // Filling.
    // The lines of a section of VarLib; none when the section or the library is absent.
    void GetStrings(const std::string& SectionName);
    // A copy of sl becomes the file's own text; its headers are indexed.
    void LoadLib(const plat::TStringList& sl);
    // The lines of a section of the own text (blank lines left out with Trimm); none when it is absent.
    void SetVL(const std::string& SectionName, bool Trimm);
    // The current lines become the file's own text.
    void UpdateLib();
    // The current lines replace the library's lines (nothing without a library).
    void UpdateVarLib();

    // Reading.
    // The value of the first line named Name: before a "//" comment, trimmed; otherwise as written. Empty
    // when no line has that name.
    std::string GetLine(std::string_view Name) const;
    // A line of that name exists (its value may be empty).
    bool HasVar(std::string_view Name) const;
    // Item Indx of S ("|"-separated): S itself when it holds no "|", the last item beyond the last.
    std::string GetVar(const std::string& S, int Indx) const;
    std::string GetVarS(const std::string& Name, int Indx) const;
    // Numbers with the decimal point; -1 when the item is not one.
    double GetVarF(const std::string& Name, int Indx) const;
    // The item trimmed, as an integer; -1 when it is not one.
    int GetVarI(const std::string& Name, int Indx) const;
    double GetVarFL(const std::string& S, int Indx) const;
    // Not trimmed: a trailing blank makes it no integer.
    int GetVarIL(const std::string& S, int Indx) const;
    // Element i := GetVarFL(GetLine(Name), i) for every element.
    void GetVarFA(const std::string& Name, std::span<double> Values) const;

protected:
    // Field of S split at Sep. Selector First takes field 0; any other selector v takes field v - First, and
    // at least field 1; a field beyond the last gives the last. S itself when it holds no separator.
    static std::string_view SelectField(std::string_view S, std::string_view Sep, int Selector, int First);
    // The conversions of the typed getters.
    static double ToFloat(std::string_view S);
    static int ToInteger(std::string_view S);

private:
    // The first line with an empty name (one that begins with "="); the name index leaves those out.
    int EmptyNameLine() const;

    TXJCustomInputFile* FvarLib = nullptr;
    std::unique_ptr<TXJvarList> Fvl;
    std::unique_ptr<plat::TStringList> FslVar;
    std::unique_ptr<plat::TStringList> FIndexLib;
};
