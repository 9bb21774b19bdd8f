/*
 * Keeps one list of variable names per library section in a single map of the process, filled by
 * RegisterLibraryVariables and read by the other functions. MissingLibraryVariables walks a
 * section's list and checks each name against a variable file through HasVar.
 */
#include "XJ.EE.Sim.LibraryCheck.h"

#include <algorithm>
#include <map>

#include "TXJCustomVarFile.h"

namespace {

std::map<std::string, std::vector<std::string>>& Tables()
{
    // A function-local static is built on first use, so registrations made from any start-up code
    // find the map already constructed.
    static std::map<std::string, std::vector<std::string>> tables;
    return tables;
}

}   // namespace

void RegisterLibraryVariables(const std::string& Section, std::initializer_list<std::string_view> Names)
{
    std::vector<std::string>& table = Tables()[Section];
    for (std::string_view name : Names)
        if (std::find(table.begin(), table.end(), name) == table.end()) table.emplace_back(name);
}

std::vector<std::string> LibraryVariables(const std::string& Section)
{
    const auto it = Tables().find(Section);
    // Uses find rather than operator[], so asking for an unknown section returns an empty list
    // without adding an empty table to the map.
    return it == Tables().end() ? std::vector<std::string>() : it->second;
}

std::vector<std::string> LibraryVariableSections()
{
    std::vector<std::string> sections;
    for (const auto& [section, names] : Tables()) sections.push_back(section);
    return sections;
}

std::vector<std::string> MissingLibraryVariables(const std::string& Section, const TXJCustomVarFile* View)
{
    std::vector<std::string> missing;
    for (const std::string& name : LibraryVariables(Section))
        if (!View || !View->HasVar(name)) missing.push_back(name);
    return missing;
}

void ClearLibraryVariables() { Tables().clear(); }
