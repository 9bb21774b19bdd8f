#include "Brel.ProgramInfo.h"

#include <map>

#include "Plat.Files.h"
#include "Plat.Text.h"

namespace {

struct TNoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const { return plat::CompareText(a, b) < 0; }
};

std::vector<std::string> gArguments;
std::string gProgramFile;   // "" for the running program
std::map<std::string, std::string, TNoCaseLess> gResources;

}   // namespace

void SetProgramArguments(int argc, const char* const* argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    gArguments = std::move(args);
}

void SetProgramArguments(std::vector<std::string> Args) { gArguments = std::move(Args); }

const std::vector<std::string>& ProgramArguments() { return gArguments; }

void SetProgramFileName(std::string FileName) { gProgramFile = std::move(FileName); }

std::string ProgramFileName() { return gProgramFile.empty() ? plat::GetAppFileName() : gProgramFile; }

std::string ProgramFolder() { return plat::ExtractFilePath(ProgramFileName()); }

bool IsPathArgument(const std::string& Arg)
{
    return !Arg.empty() && (plat::FileExists(Arg) || plat::DirectoryExists(Arg));
}

void RegisterProgramResource(const std::string& Name, std::string Bytes) { gResources[Name] = std::move(Bytes); }

void UnregisterProgramResource(const std::string& Name) { gResources.erase(Name); }

bool FindProgramResource(const std::string& Name, std::string& Bytes)
{
    auto it = gResources.find(Name);
    if (it == gResources.end()) return false;
    Bytes = it->second;
    return true;
}

void ClearProgramResources() { gResources.clear(); }
