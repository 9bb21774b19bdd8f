/*
 * Reads typed values from variable lines ("name=value", items split by "|") taken either from
 * sections of a library object or from the object's own text. LoadLib copies a text and indexes
 * its "[name]" headers by line number, SetVL copies one section's lines into the current list, and
 * every getter reads only that current list through GetLine and SelectField. UpdateLib and
 * UpdateVarLib push the current lines back, into the own text or into the library.
 */
#include "TXJCustomVarFile.h"

#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomInputFile.h"
#include "TXJvarList.h"
#include "XJ.typesunit.h"

namespace {

// Name of a "[name]" header line, false for any other line (a line with "=" is a variable, not a header).
bool HeaderName(const std::string& line, std::string& name)
{
    if (line.find('=') != std::string::npos) return false;
    const std::size_t open = line.find('[');
    if (open == std::string::npos) return false;
    const std::size_t close = line.find(']');
    // The first "]" must come after the first "[": "x]y[" is no header, while "  [Walls] " gives
    // the name "Walls".
    if (close == std::string::npos || close < open) return false;
    name = plat::Trim(std::string_view(line).substr(open + 1, close - open - 1));
    return true;
}

}   // namespace

TXJCustomVarFile::TXJCustomVarFile(TXJCustomInputFile* pointer, const std::vector<std::string>& SectionNames)
    : FvarLib(pointer), Fvl(std::make_unique<TXJvarList>()), FslVar(std::make_unique<plat::TStringList>()),
      FIndexLib(std::make_unique<plat::TStringList>())
{
    // Without a library the current list stays empty.
    if (FvarLib) Fvl->Assign(*FvarLib->GetStrings(SectionNames));
}

TXJCustomVarFile::TXJCustomVarFile(TXJCustomInputFile* pointer, std::initializer_list<std::string> SectionNames)
    : TXJCustomVarFile(pointer, std::vector<std::string>(SectionNames))
{}

TXJCustomVarFile::TXJCustomVarFile(TXJCustomInputFile* pointer, const std::string& SectionName)
    : TXJCustomVarFile(pointer, std::vector<std::string>{SectionName})
{}

TXJCustomVarFile::TXJCustomVarFile(const plat::TStringList& sl, const std::string& SectionName)
    : Fvl(std::make_unique<TXJvarList>()), FslVar(std::make_unique<plat::TStringList>()),
      FIndexLib(std::make_unique<plat::TStringList>())
{
    // LoadLib must come first, because SetVL looks the section up in the index that LoadLib
    // builds.
    LoadLib(sl);
    SetVL(SectionName, true);
}

// The empty section name makes SetVL leave the current lines empty.
TXJCustomVarFile::TXJCustomVarFile() : TXJCustomVarFile(plat::TStringList(), std::string()) {}

TXJCustomVarFile::~TXJCustomVarFile() = default;

void TXJCustomVarFile::GetStrings(const std::string& SectionName)
{
    if (FvarLib)
        Fvl->Assign(*FvarLib->GetStrings(SectionName));
    else
        Fvl->Clear();
}

void TXJCustomVarFile::LoadLib(const plat::TStringList& sl)
{
    // The copy is skipped when sl already is the own text, as when slVar() is passed in.
    if (&sl != FslVar.get()) FslVar->Assign(sl);
    FIndexLib->Clear();
    std::string name;
    for (int i = 0; i < FslVar->Count(); ++i)
        if (HeaderName(FslVar->Get(i), name)) FIndexLib->Add(name + "=" + plat::IntToStr(i));
}

void TXJCustomVarFile::SetVL(const std::string& SectionName, bool Trimm)
{
    Fvl->Clear();
    if (SectionName.empty()) return;
    const int entry = FIndexLib->IndexOfName(SectionName);
    if (entry < 0) return;
    const int first = plat::StrToIntDef(FIndexLib->ValueFromIndex(entry), -1) + 1;
    const int last = entry + 1 < FIndexLib->Count() ? plat::StrToIntDef(FIndexLib->ValueFromIndex(entry + 1), 0) - 1
                                                    : FslVar->Count() - 1;
    for (int i = first; i <= last && i < FslVar->Count(); ++i) {
        const std::string& line = FslVar->Get(i);
        if (Trimm && plat::Trim(line).empty()) continue;
        Fvl->Add(line);
    }
}

// The index is rebuilt from the current lines, so afterwards SetVL can select only headers found
// among them.
void TXJCustomVarFile::UpdateLib() { LoadLib(*Fvl); }

void TXJCustomVarFile::UpdateVarLib()
{
    if (FvarLib) FvarLib->loadLib(*Fvl);
}

std::string TXJCustomVarFile::GetLine(std::string_view Name) const
{
    // A line's name is the text before its first "=": a name holding "=" names no line. The look-up goes
    // through the lines' hashed index, built once per load.
    if (Name.find('=') != std::string_view::npos) return std::string();
    const int i = Name.empty() ? EmptyNameLine() : Fvl->IndexOfKey(Name);
    if (i < 0) return std::string();
    // The line found starts with Name and "=", so its value begins Name.size() + 1 characters in:
    // for "U=1.5|2 // wall" the result is "1.5|2".
    const std::string_view value = std::string_view(Fvl->Get(i)).substr(Name.size() + 1);
    const std::size_t comment = value.find("//");
    if (comment == std::string_view::npos) return std::string(value);
    return plat::Trim(value.substr(0, comment));
}

int TXJCustomVarFile::EmptyNameLine() const
{
    for (int i = 0; i < Fvl->Count(); ++i)
        if (!Fvl->Get(i).empty() && Fvl->Get(i)[0] == '=') return i;
    return -1;
}

std::string_view TXJCustomVarFile::SelectField(std::string_view S, std::string_view Sep, int Selector, int First)
{
    std::size_t p = S.find(Sep);
    // With S = "a|b|c" and First 0, selector 0 gives "a", 1 gives "b", 2 gives "c", 5 stops at the
    // last field "c", and a negative selector gives field 1, "b".
    if (p == std::string_view::npos) return S;
    if (Selector == First) return S.substr(0, p);
    const int field = Selector - First > 1 ? Selector - First : 1;
    S.remove_prefix(p + Sep.size());
    for (int k = 1; k < field; ++k) {
        p = S.find(Sep);
        if (p == std::string_view::npos) break;   // beyond the last field: the last one
        S.remove_prefix(p + Sep.size());
    }
    p = S.find(Sep);
    return p == std::string_view::npos ? S : S.substr(0, p);
}

double TXJCustomVarFile::ToFloat(std::string_view S)
{
    double v = 0;
    // A value written as -1 reads the same as an unreadable one.
    return plat::TryStrToFloat(S, v, FileFormatSettings) ? v : -1;
}

int TXJCustomVarFile::ToInteger(std::string_view S)
{
    // Leading blanks are read past, trailing ones make the text no integer.
    if (S.empty() || static_cast<unsigned char>(S.back()) <= ' ') return -1;
    int v = 0;
    return plat::TryStrToInt(S, v) ? v : -1;
}

std::string TXJCustomVarFile::GetVar(const std::string& S, int Indx) const
{
    return std::string(SelectField(S, "|", Indx, 0));
}

bool TXJCustomVarFile::HasVar(std::string_view Name) const
{
    // An empty name is reported absent here, although GetLine reads the line beginning with "="
    // for it.
    return !Name.empty() && Name.find('=') == std::string_view::npos && Fvl->IndexOfKey(Name) >= 0;
}

std::string TXJCustomVarFile::GetVarS(const std::string& Name, int Indx) const { return GetVar(GetLine(Name), Indx); }

double TXJCustomVarFile::GetVarF(const std::string& Name, int Indx) const { return ToFloat(GetVarS(Name, Indx)); }

int TXJCustomVarFile::GetVarI(const std::string& Name, int Indx) const
{
    // Trimmed first, so that ToInteger's trailing-blank rule does not reject a padded item.
    return ToInteger(plat::Trim(GetVarS(Name, Indx)));
}

double TXJCustomVarFile::GetVarFL(const std::string& S, int Indx) const
{
    return ToFloat(SelectField(S, "|", Indx, 0));
}

int TXJCustomVarFile::GetVarIL(const std::string& S, int Indx) const { return ToInteger(SelectField(S, "|", Indx, 0)); }

void TXJCustomVarFile::GetVarFA(const std::string& Name, std::span<double> Values) const
{
    const std::string line = GetLine(Name);
    // The line is looked up once; elements past its last item all receive the last item, as
    // SelectField gives.
    for (std::size_t i = 0; i < Values.size(); ++i) Values[i] = GetVarFL(line, static_cast<int>(i));
}
