/*
 * Builds the one debug-info object on first use. At construction it decides whether the log is
 * active from the marker file and the "/BDPATH" arguments. Each unit appends its version line
 * through LogUnitUsed, and FinalizeBrelDebug writes the lines when active, then frees the object.
 * Switches are read here without the application object, which may not exist yet.
 */
#include "Brel.Debug.h"

#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

#include "Brel.ProgramInfo.h"
#include "Plat.Debug.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "Plat.UIServices.h"

namespace {

std::unique_ptr<TBrelDebugInfo> gDebugInfo;

const char* const OutputName = "BrelDebug.Output";
const char* const MarkerName = "BrelDebug.ini";
const std::string BDPathSwitch = "/BDPATH";
const std::string StartupCheckSwitch = "StartupCheck";

// "-name" or "/name", optionally ":value", letter case ignored: the application's own reading of a switch,
// needed here before the application exists.
bool IsSwitch(const std::string& Arg, const std::string& Name)
{
    if (IsPathArgument(Arg)) return false;
    std::string_view s = Arg;
    if (!s.empty() && s.back() == '\n') s.remove_suffix(1);
    if (s.empty() || (s[0] != '-' && s[0] != '/') || s.find('\n') != std::string_view::npos) return false;
    s.remove_prefix(1);
    // Follows the application's parsing rules, but compares the name with letter case ignored.
    // Example: "-startupcheck" matches "StartupCheck".
    return plat::SameText(std::string(s.substr(0, s.find(':'))), Name);
}

// A plain message box without owner: no icon, one OK button.
void DebugMessageBox(const std::string& text)
{
    plat::TDialogRequest r;
    r.DlgType = plat::mtCustom;
    r.ShowIcon = false;
    r.Title = "DEBUG";
    r.Instruction = text;
    r.Buttons = {plat::mbOK};
    try {
        // Any failure of the dialog is swallowed, so a start-up without a user interface goes on.
        plat::UI().ShowDialog(r);
    } catch (...) {
        // Start-up may come before any user interface; the log is off either way.
    }
}

}   // namespace

TBrelDebugInfo::TBrelDebugInfo()
{
    FFolder = ProgramFolder();
    // The marker file alone turns the log on; arguments below can still change that.
    FActive = plat::FileExists(FFolder + MarkerName);
    // Under the start-up check nobody answers a box: its text goes to standard error instead.
    const std::vector<std::string>& args = ProgramArguments();
    const bool unattended =
        std::any_of(args.begin(), args.end(), [](const std::string& a) { return IsSwitch(a, StartupCheckSwitch); });
    for (const std::string& arg : args) {
        // Only the prefix is compared, letter case ignored, and only with "/". So "/bdpath" and
        // "/BDPATHX" both activate the log, while "-BDPATH" does not.
        if (!plat::SameText(plat::LeftStr(arg, BDPathSwitch.size()), BDPathSwitch) || IsPathArgument(arg)) continue;
        FActive = true;
        // Example: "/BDPATH:logs" takes "logs", resolves it with ArgumentPath and, when the folder
        // exists, uses it with a trailing delimiter as FFolder.
        if (arg.size() > BDPathSwitch.size() && arg[BDPathSwitch.size()] == ':') {
            const std::string folder = arg.substr(BDPathSwitch.size() + 1);
            if (plat::DirectoryExists(ArgumentPath(folder))) {
                FFolder = plat::IncludeTrailingPathDelimiter(ArgumentPath(folder));
            } else {
                const std::string missing = "Dossier pour debuggage (" + folder + ") inexistant !";
                const std::string disabled = "Debuggage désactivé";
                if (unattended)
                    std::cerr << missing << ' ' << disabled << std::endl;
                else
                    DebugMessageBox(missing + "\n\n" + disabled);
                // A missing folder turns the log off even when the marker file exists. A later
                // "/BDPATH" argument in the loop can turn it on again.
                FActive = false;
            }
        }
    }
}

TBrelDebugInfo::~TBrelDebugInfo() = default;

void TBrelDebugInfo::LogUnitUsed(const std::string& aStr) { FUnitList.Add(aStr); }

std::string TBrelDebugInfo::OutputFileName() const { return FFolder + OutputName; }

void TBrelDebugInfo::WriteOutput() const
{
    if (!FActive) return;
    std::string text;
    // Each line ends with CR LF, the last one included.
    for (int i = 0; i < FUnitList.Count(); ++i) text += FUnitList[i] + "\r\n";
    try {
        plat::AtomicWriteFile(OutputFileName(), text);
    } catch (...) {
    }
}

TBrelDebugInfo& GetDebugInfo()
{
    // Any unit calling GetDebugInfo before InitializeBrelDebug creates the instance, with its
    // reading of the marker and arguments.
    if (!gDebugInfo) gDebugInfo = std::make_unique<TBrelDebugInfo>();
    return *gDebugInfo;
}

bool DebugInfoExists() { return gDebugInfo != nullptr; }

std::string UnitVersionLine(const char* UnitFile)
{
    return std::string("$Header: ") + UnitFile + ",v " + std::to_string(MOR_VERSION_MAJOR) + "." +
        std::to_string(MOR_VERSION_MINOR) + "." + std::to_string(MOR_VERSION_PATCH) + "." +
        std::to_string(MOR_VERSION_TWEAK) + " $";
}

void InitializeBrelDebug()
{
    GetDebugInfo().LogUnitUsed(UnitVersionLine("Brel.Debug.cpp"));
    // Standard-error output follows Active as it stands at this call.
    plat::SetDebugToStandardError(GetDebugInfo().Active());
}

void FinalizeBrelDebug()
{
    // Turned off first, whether or not an instance exists; without one, nothing is written.
    plat::SetDebugToStandardError(false);
    if (!gDebugInfo) return;
    gDebugInfo->WriteOutput();
    gDebugInfo.reset();
}
