#pragma once
// Test data: a program "installed" in a temporary folder of its own, with given arguments and scripted
// user-interface services; everything is put back when the object goes.
#include <string>
#include <vector>

#include "Brel.ProgramInfo.h"
#include "Plat.Files.h"
#include "Plat.UIServices.h"

class TFrameTestInstall {
public:
    explicit TFrameTestInstall(std::vector<std::string> args = {}) : FFolder(plat::CreateUniqueTempFolder("brelinst"))
    {
        plat::AtomicWriteFile(FFolder + "mor", "");   // the program file itself
        SetProgramFileName(FFolder + "mor");
        SetProgramArguments(std::move(args));
        SetStartFolder(std::string());
        plat::SetUI(&UI);
    }
    ~TFrameTestInstall()
    {
        plat::SetUI(nullptr);
        SetProgramFileName(std::string());
        SetProgramArguments(std::vector<std::string>());
        SetStartFolder(std::string());
        ClearProgramResources();
        plat::DeleteTree(FFolder);
    }
    TFrameTestInstall(const TFrameTestInstall&) = delete;
    TFrameTestInstall& operator=(const TFrameTestInstall&) = delete;

    const std::string& Folder() const { return FFolder; }   // with trailing "/"
    void SetArgs(std::vector<std::string> args) { SetProgramArguments(std::move(args)); }
    void WriteFile(const std::string& name, const std::string& bytes)
    {
        plat::ForceDirectories(plat::ExtractFilePath(FFolder + name));
        plat::AtomicWriteFile(FFolder + name, bytes);
    }

    // Whether a dialog shown so far holds the text, in its instruction or its content.
    bool Shown(const std::string& Text) const
    {
        for (const auto& d : UI.Dialogs)
            if ((d.Instruction + d.Content).find(Text) != std::string::npos) return true;
        return false;
    }

    plat::ScriptedUI UI;

private:
    std::string FFolder;
};
