/*
 * Keeps a process-wide record of the arguments, the start folder, the program file name and the
 * named resources, in globals that these functions set and read. SetProgramArguments(argc, argv)
 * must run before the current folder changes, since ArgumentPath resolves relative names from the
 * start folder it records. Resources live in a map ordered by plat::CompareText, so names that
 * differ only in letter case reach the same entry.
 */
#include "Brel.ProgramInfo.h"

#include <filesystem>
#include <map>
#include <string_view>
#include <system_error>

#include "Plat.Files.h"
#include "Plat.Text.h"

namespace {

// Keys that differ only in letter case are equivalent. Registering "Logo" after "logo" replaces
// the bytes of that entry, which keeps its first spelling.
struct TNoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const { return plat::CompareText(a, b) < 0; }
};

std::vector<std::string> gArguments;
std::string gStartFolder;   // "" when not recorded
std::string gProgramFile;   // "" for the running program
std::map<std::string, std::string, TNoCaseLess> gResources;

}   // namespace

void SetProgramArguments(int argc, const char* const* argv)
{
    std::vector<std::string> args;
    // Starts at 1 to skip the program name; a null entry becomes an empty string.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    gArguments = std::move(args);
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);
    // If the current folder cannot be read, the start folder is "" and ArgumentPath then leaves
    // names unchanged.
    SetStartFolder(ec ? std::string() : current.string());
}

// This form leaves the start folder as it was.
void SetProgramArguments(std::vector<std::string> Args) { gArguments = std::move(Args); }

const std::vector<std::string>& ProgramArguments() { return gArguments; }

void SetStartFolder(std::string Folder)
{
    // The trailing delimiter lets ArgumentPath join a name to the folder directly.
    gStartFolder = Folder.empty() ? std::string() : plat::IncludeTrailingPathDelimiter(Folder);
}

const std::string& StartFolder() { return gStartFolder; }

std::string ArgumentPath(const std::string& Name)
{
    // Empty names, absolute names, or an unrecorded start folder are returned as given.
    if (Name.empty() || Name[0] == '/' || gStartFolder.empty()) return Name;
    std::string_view rest = Name;
    while (rest.size() > 2 && rest.substr(0, 2) == "./") rest.remove_prefix(2);   // "./x" is "x"
    // With start folder "/home/u/", the name "././a.txt" gives "/home/u/a.txt". A bare "./" is not
    // stripped, since it is only 2 long.
    return gStartFolder + std::string(rest);
}

void SetProgramFileName(std::string FileName) { gProgramFile = std::move(FileName); }

// While no name is set, the platform is asked on every call.
std::string ProgramFileName() { return gProgramFile.empty() ? plat::GetAppFileName() : gProgramFile; }

std::string ProgramFolder() { return plat::ExtractFilePath(ProgramFileName()); }

bool IsPathArgument(const std::string& Arg)
{
    if (Arg.empty()) return false;
    const std::string path = ArgumentPath(Arg);
    // Existence is tested on the start-folder path, not on the current folder.
    return plat::FileExists(path) || plat::DirectoryExists(path);
}

void RegisterProgramResource(const std::string& Name, std::string Bytes) { gResources[Name] = std::move(Bytes); }

void UnregisterProgramResource(const std::string& Name) { gResources.erase(Name); }

bool FindProgramResource(const std::string& Name, std::string& Bytes)
{
    auto it = gResources.find(Name);
    if (it == gResources.end()) return false;
    // Bytes is left untouched when the name is not found.
    Bytes = it->second;
    return true;
}

void ClearProgramResources() { gResources.clear(); }
