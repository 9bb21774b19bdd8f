#include "TXJNameIndex.h"

namespace {

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

} // namespace

bool TXJNameIndex::NameOfLine(const plat::TStringList& List, const std::string& Line, std::string_view& Name)
{
    const std::size_t p = Line.find(List.NameValueSeparator);
    if (p == std::string::npos) return false;
    Name = std::string_view(Line).substr(0, p);
    return true;
}

const std::string& TXJNameIndex::Key(std::string_view Name)
{
    FKey.assign(Name);
    if (!FCaseSensitive)
        for (char& c : FKey) c = AsciiUpper(c);
    return FKey;
}

bool TXJNameIndex::Current(const plat::TStringList& List) const
{
    return FBuilt && FVersion == List.Version() && FSeparator == List.NameValueSeparator &&
           FCaseSensitive == List.CaseSensitive();
}

bool TXJNameIndex::IsBuilt(const plat::TStringList& List) const
{
    return Current(List);
}

void TXJNameIndex::Build(const plat::TStringList& List)
{
    FFirst.clear();
    FSeparator = List.NameValueSeparator;
    FCaseSensitive = List.CaseSensitive();
    FFirst.reserve(static_cast<std::size_t>(List.Count()));
    std::string_view name;
    for (int i = 0; i < List.Count(); ++i)
        if (NameOfLine(List, List.Get(i), name)) FFirst.emplace(Key(name), i);   // the first line of a name stays
    FVersion = List.Version();
    FBuilt = true;
}

int TXJNameIndex::Find(const plat::TStringList& List, std::string_view Name, bool BuildNow)
{
    if (Name.empty()) return -1;
    if (!Current(List)) {
        const plat::TStringList::TVersion now = List.Version();
        if (!BuildNow && !(FScanned && FScannedAt == now)) {
            FScanned = true;
            FScannedAt = now;
            return List.IndexOfName(Name);
        }
        Build(List);
    }
    const auto it = FFirst.find(Key(Name));
    return it == FFirst.end() ? -1 : it->second;
}

int TXJNameIndex::FindOrEnter(const plat::TStringList& List, std::string_view Name)
{
    if (Name.empty()) return -1;
    if (!Current(List)) Build(List);
    const auto [it, entered] = FFirst.try_emplace(Key(Name), List.Count());
    if (!entered) return it->second;
    FEntered = true;
    return -1;
}

void TXJNameIndex::Appended(const plat::TStringList& List, const plat::TStringList::TVersion& Before,
                            std::string_view Name)
{
    const bool entered = FEntered;
    FEntered = false;
    if (!FBuilt || !(FVersion == Before) || List.Sorted() || List.Count() == 0) {
        FBuilt = false;   // a name entered for a line that went elsewhere must not stand
        return;
    }
    if (!entered && (!Name.empty() || NameOfLine(List, List.Get(List.Count() - 1), Name)))
        FFirst.emplace(Key(Name), List.Count() - 1);
    FVersion = List.Version();
}

void TXJNameIndex::Rewritten(const plat::TStringList& List, const plat::TStringList::TVersion& Before)
{
    if (FBuilt && FVersion == Before) FVersion = List.Version();
}
