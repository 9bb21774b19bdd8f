#include "Brel.Debug.h"

#include "Brel.ProgramInfo.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "Plat.UIServices.h"

namespace {

std::unique_ptr<TBrelDebugInfo> gDebugInfo;

const char* const OutputName = "BrelDebug.Output";
const char* const MarkerName = "BrelDebug.ini";
const std::string BDPathSwitch = "/BDPATH";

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
        plat::UI().ShowDialog(r);
    } catch (...) {
        // Start-up may come before any user interface; the log is off either way.
    }
}

}   // namespace

TBrelDebugInfo::TBrelDebugInfo()
{
    FFolder = ProgramFolder();
    FActive = plat::FileExists(FFolder + MarkerName);
    for (const std::string& arg : ProgramArguments()) {
        if (!plat::SameText(plat::LeftStr(arg, BDPathSwitch.size()), BDPathSwitch) || IsPathArgument(arg)) continue;
        FActive = true;
        if (arg.size() > BDPathSwitch.size() && arg[BDPathSwitch.size()] == ':') {
            const std::string folder = arg.substr(BDPathSwitch.size() + 1);
            if (plat::DirectoryExists(ArgumentPath(folder))) {
                FFolder = plat::IncludeTrailingPathDelimiter(ArgumentPath(folder));
            } else {
                DebugMessageBox("Dossier pour debuggage (" + folder + ") inexistant !\n\nDebuggage désactivé");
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
    for (int i = 0; i < FUnitList.Count(); ++i) text += FUnitList[i] + "\r\n";
    try {
        plat::AtomicWriteFile(OutputFileName(), text);
    } catch (...) {
    }
}

TBrelDebugInfo& GetDebugInfo()
{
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

void InitializeBrelDebug() { GetDebugInfo().LogUnitUsed(UnitVersionLine("Brel.Debug.cpp")); }

void FinalizeBrelDebug()
{
    if (!gDebugInfo) return;
    gDebugInfo->WriteOutput();
    gDebugInfo.reset();
}
